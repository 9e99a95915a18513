// Reconciliation of the house the core holds against the fuel readings of
// its meters, and the entries an outside host uses beside it.
//
// Entries for a host (arguments by reference, records with fixed
// little-endian layouts):
//   RECONCILE          1 set-up, 2 run, 3 comparison plot, 4 report
//   CHECK_DATE_STRING, EDATESTR, JGDATE, NDOM   dates
//   WTHFUN             monthly weather values of a station or user file
//   FCSTFUN            fuel-cost files
// The run: RECOPT (options 0, 2, 3, 4, 6) calculates the house once per
// weather year and hands the results to the meter analysis METCAL
// (803 temperatures, 804 meters, 805 fit and mending, 806 comparison,
// 807 comparison plot).  All working data lives in MCP001 / MCP002; the
// values the routines keep between calls are cleared by reset_reconcile.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

using rt::int32;
using rt::real4;

#pragma pack(push, 1)
// The host's record of RECONCILE.
struct THEDATA_t {
    real4 MEANMET;            // mean metered daily use over the compared months
    real4 MEANCAL;            // mean calculated daily use, meter unit
    real4 PCTDIF;             // bias, percent
    real4 RMSDIF;             // root-mean-square difference
    real4 PCTRMS;             // RMSDIF in percent of MEANMET
    char RSV20[44];           // not used
    int32 NYEARS;             // weather years to calculate, 1..4
    int32 STARTYR, STARTMO;   // first compared month
    int32 ENDYR, ENDMO;       // last compared month
    int32 NMONTHS;            // compared months
    char RSV88[40];           // not used
    char WTHFILE[256];        // weather file of the first year, NUL-ended
    char UNITLBL[16];         // unit label, blank-padded
    char STARTMN[4];          // "Jan " ...
    char ENDMN[4];
};
static_assert(offsetof(THEDATA_t, MEANMET) == 0);
static_assert(offsetof(THEDATA_t, MEANCAL) == 4);
static_assert(offsetof(THEDATA_t, PCTDIF) == 8);
static_assert(offsetof(THEDATA_t, RMSDIF) == 12);
static_assert(offsetof(THEDATA_t, PCTRMS) == 16);
static_assert(offsetof(THEDATA_t, NYEARS) == 64);
static_assert(offsetof(THEDATA_t, STARTYR) == 68);
static_assert(offsetof(THEDATA_t, STARTMO) == 72);
static_assert(offsetof(THEDATA_t, ENDYR) == 76);
static_assert(offsetof(THEDATA_t, ENDMO) == 80);
static_assert(offsetof(THEDATA_t, NMONTHS) == 84);
static_assert(offsetof(THEDATA_t, WTHFILE) == 128);
static_assert(offsetof(THEDATA_t, UNITLBL) == 384);
static_assert(offsetof(THEDATA_t, STARTMN) == 400);
static_assert(offsetof(THEDATA_t, ENDMN) == 404);
static_assert(sizeof(THEDATA_t) == 408);

// The host's weather record of WTHFUN.
struct WTHREC_t {
    rt::FArray<real4, 12> GLOBAL;
    rt::FArray<real4, 12> DIFUSE;
    rt::FArray<real4, 12> TEMP;
    rt::FArray<real4, 12> WBTEMP;
    rt::FArray<real4, 12> WIND;
    rt::FArray<real4, 12> STDTMP;
    rt::FArray<real4, 12> TMPAMP;
    rt::FArray<real4, 7> STNVAL;   // station values 1..7
    rt::FText<20> STATION;
    rt::FText<20> REGION;
    char UNIT;                     // 'M' metric, 'I' imperial
    char RSV405[3];
};
static_assert(offsetof(WTHREC_t, GLOBAL) == 0);
static_assert(offsetof(WTHREC_t, DIFUSE) == 48);
static_assert(offsetof(WTHREC_t, TEMP) == 96);
static_assert(offsetof(WTHREC_t, WBTEMP) == 144);
static_assert(offsetof(WTHREC_t, WIND) == 192);
static_assert(offsetof(WTHREC_t, STDTMP) == 240);
static_assert(offsetof(WTHREC_t, TMPAMP) == 288);
static_assert(offsetof(WTHREC_t, STNVAL) == 336);
static_assert(offsetof(WTHREC_t, STATION) == 364);
static_assert(offsetof(WTHREC_t, REGION) == 384);
static_assert(offsetof(WTHREC_t, UNIT) == 404);

// The host's fuel record of FCSTFUN.
struct FCSTREC_t {
    rt::FArray<real4, 80, 10> FUELDAT;
    rt::FArray<int32, 80> FUELUNT;
    rt::FArray<int32, 80> FUELTYP;
    int32 NUMFUEL;
    rt::FArray<rt::FText<8>, 80> FUELNAM;
    rt::FArray<rt::FText<30>, 80> FUELDOC;
};
static_assert(offsetof(FCSTREC_t, FUELDAT) == 0);
static_assert(offsetof(FCSTREC_t, FUELUNT) == 3200);
static_assert(offsetof(FCSTREC_t, FUELTYP) == 3520);
static_assert(offsetof(FCSTREC_t, NUMFUEL) == 3840);
static_assert(offsetof(FCSTREC_t, FUELNAM) == 3844);
static_assert(offsetof(FCSTREC_t, FUELDOC) == 4484);
static_assert(sizeof(FCSTREC_t) == 6884);
#pragma pack(pop)

// ---------------------------------------------------------------- entries
void RECONCILE(const int32& function, THEDATA_t& record, int32& status);
// text: 10 characters.
void CHECK_DATE_STRING(const char* text, int32& status);
// Mode 1: today's or the house's date into `text` (a 1024-byte buffer);
// other modes: `text` (10 characters) checked and stored with the house.
void EDATESTR(const int32& mode, int32& status, char* text);
void REDATE(std::string_view text, int32& day, int32& month, int32& year, int32& status);
void JGDATE(const int32& mode, int32& jd, int32& year, int32& month, int32& day);
int32 NDOM(const int32& year, const int32& month);
// name: 256 characters (ends at its first NUL or trailing blanks).
void WTHFUN(const int32& function, const char* name, WTHREC_t& record, const int32& recnum, int32& status);
void FCSTFUN(const int32& function, const char* name, FCSTREC_t& record, int32& status);

// ---------------------------------------------------------------- the run
void RECOPT(const int32& option, real4* spare, int32& status);
void MYSTYR(const int32& offset, std::string_view name, rt::FText<20>& newname, int32& year, int32& status);
void BILWTH(std::string_view name, rt::FText<20>& shown);
void METERF(const int32& K);
void METCAL(const int32& operation, int32& status, const int32& print);
void LSQFT(const int32& N, const real4* X, const real4* Y, real4* R);  // R: 16 reals, 0-based
void RMRPT(const int32& m, const int32& sw);
void FITMET(const int32& s, const int32& print);
void MENDIT(int32& status, const int32& print);
void STEPM(const int32& s, const int32& print, int32& K, const int32& D1, const int32& D2, real4& total,
           real4& mean_factor);
void COMPIT(const int32& mode, const int32& fuel, const int32& print);
void GETTMP(const int32& unit, const int32& K, std::string_view file, int32& status, const int32& print);
void GENTMP(const int32& K, const int32& year, std::string_view name, int32& status, const int32& print);
void METRPT(const int32& m);
void RECREP();

// ---------------------------------------------------------------- plots
void WAKEUP();
void FRAMIT(const int32& IX1, const int32& IY1, const int32& IX2, const int32& IY2);
// Y1, Y2: 64 reals, 0-based (month i at [i-1]); texts 70, 70 and 24 characters.
void PLTXZ(const int32& SY, const int32& SM, const int32& EY, const int32& EM, const real4* Y1, const real4* Y2,
           std::string_view TITLE, std::string_view YABL, std::string_view THEFILE, int32& STATUS);
void PLTXY(const int32& SY, const int32& SM, const int32& EY, const int32& EM, const real4* Y1, const real4* Y2,
           std::string_view TITLE, std::string_view YABL, std::string_view THEFILE, int32& STATUS);
// THEDTE, X, OBSM: 64 values, 0-based; RES: 16 reals, 0-based.
void PLTFIT(const int32& S, const int32& N, const int32& FIRST, const int32* THEDTE, const real4* X,
            const real4* OBSM, const real4* RES);
// The comparison plot's abscissas in counted form: X[0] = N, X[i] the
// serial day (Julian day - 2415386) of the 15th of month i; returns N.
int32 comparison_days(int32 SY, int32 SM, int32 EY, int32 EM, real4* X);
// The end points of the fitted line of PLTFIT (XX, YY: 2 values each).
void fit_line_ends(real4 A, real4 B, real4 YMAX, real4* XX, real4* YY);

// The fit points of meter s as the last fit left them (for a fit plot):
// N, the first reading's day and the points; false when s was not fitted.
struct FitPoints {
    int32 N = 0, first = 0;
    int32 dates[64] = {};
    real4 x[64] = {}, y[64] = {}, res[16] = {};
};
bool last_fit(int32 s, FitPoints& out);

// ---------------------------------------------------------------- listings
// The files the last run wrote into the data folder (native paths).
struct ListingFiles {
    std::string meter_doc, meterfit_doc, cmeter_doc, imeter_doc, meter_rpt;
    // The first listing that could not be written ("cannot write FILE:
    // reason"), "" when every one was; the run that wrote them then fails.
    std::string failure;
};
const ListingFiles& listing_files();
// The folder the listings are written into (native path; "": the data
// folder, FILNAM.HFILES(7)): the command line's run writes them in its
// working folder and puts them in place with its other outputs.
void set_listing_folder(const std::string& native);
// The file the last reconciliation could not read (the working copy of
// the house it reloads, a billing year's weather file) and the reason; ""
// when it read every one.  The reconciliation then fails.
struct UnreadFile {
    std::string file, why;
};
const UnreadFile& unread_file();

// The fuel the last meter analysis compared (its name) and the stored
// meters of other fuels it left out ("name (fuel)", comma separated; ""
// when none): the run says them.
struct MetersLeftOut {
    std::string fuel, meters;
};
const MetersLeftOut& meters_left_out();

// ---------------------------------------------------------------- meter files
// A readable file of meter readings (format in data/README.md) into
// METER01 / METER02.  False, with the line and reason in `error` (numbered
// texts in the language of the run: the core's texts are loaded), when the
// text is not such a file; METER01 / METER02 are then left as they were.
// A meter holds at most kMaxMeterReadings readings, what the analysis
// takes of one meter.  `notes`, when given, receives a line for every
// reading the analysis will take otherwise than as written: a reading of a
// cumulative meter below the one before it is taken as the meter rolling
// over.
inline constexpr int kMaxMeterReadings = 64;
bool read_meter_file(std::string_view text, std::string& error, std::vector<std::string>* notes = nullptr);

// Forgets every value the reconciliation keeps between calls.
void reset_reconcile();

}  // namespace qor
