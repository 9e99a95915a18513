// Working data of the reconciliation against metered fuel use (MCP001
// numbers, MCP002 names), and after the names the tables of the user's
// export selection.
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

// Indexes: K year slot 1..4, j stored meter 1..5, s analysis meter 1..5,
// n reading 1..64, d day 1..1464.
struct MCP001_t {
    rt::FArray<rt::int32, 4, 5, 5> AMSPECS;    // descriptive words of stored meter j of slot K
    rt::FArray<rt::int32, 4, 5, 64> AMDATE;    // date of reading n
    rt::FArray<rt::real4, 4, 5, 64> AMDATA;    // value of reading n, meter units
    rt::FArray<rt::real4, 4, 6, 12> AHDATA;    // (K,e,m) calculated use on fuel e; e = 6 mean outdoor temperature
    rt::FArray<rt::real4, 1464> CTEMP;         // running sum of the daily mean outdoor temperatures
    rt::FArray<rt::int32, 5, 5> RAWINT;        // (s,k) 1 readings, 3 fuel, 4 unit, 5 reading kind
    rt::FArray<rt::real4, 5, 64> RAWRDG;       // value of reading n of meter s
    rt::FArray<rt::real4, 5, 64> RAWRAT;       // cleared only
    rt::FArray<rt::int32, 5, 64> RAWDTE;       // date of reading n of meter s
    rt::FArray<rt::int32, 5, 64> ANLDTE;       // date of the n-th usable reading
    rt::FArray<rt::real4, 5, 64> ANLRDG;       // accumulated use up to the n-th usable reading
    rt::FArray<rt::int32, 5> ANLINT;           // usable readings of meter s
    rt::FArray<rt::int32, 8> ANDATE;           // analysis dates
    rt::FArray<rt::int32, 5> GOODIN;           // good readings of meter s
    rt::FArray<rt::real4, 5, 64> METCOR;       // correction factor of the interval ending at good reading n
    rt::FArray<rt::real4, 5, 64> GOODMR;       // value of good reading n
    rt::FArray<rt::int32, 5, 64> GOODDT;       // date of good reading n
    rt::FArray<rt::real4, 5, 64> GOODRT;       // mended mean daily use of meter s in month n
    rt::FArray<rt::real4, 64> OBS;             // metered mean daily use of compared month n
    rt::FArray<rt::real4, 64> QOR;             // calculated mean daily use of month n
    rt::FArray<rt::real4, 8> RESREL;           // comparison results
    rt::FArray<rt::int32, 5> RESINT;           // year, first month, months, fuel, unit
    rt::FArray<rt::real4, 5, 64> FITDTA;       // observed mean daily use of fit point n
    rt::FArray<rt::real4, 5, 64> FITTMP;       // mean daily outdoor temperature of fit point n
    rt::FArray<rt::int32, 5, 64> FITDTE;       // date of fit point n; 0 after the last
    rt::FArray<rt::int32, 4> RUNTYP;           // weather source of slot K
    rt::FArray<rt::int32, 16> RUNOPT;          // run options
    rt::FArray<rt::int32, 5> FITOK;            // 1 when the fit of meter s was made
    rt::FArray<rt::real4, 5, 6> FITDAT;        // fit of meter s
    rt::FArray<rt::int32, 4, 10> AHIND;        // slot indicators
    rt::FArray<rt::int32, 16> ANFLAG;          // phase flags and windows
};

struct MCP002_t {
    rt::FArray<rt::FText<30>, 4, 8> AMNAMES;   // name of stored meter j of slot K
    rt::FArray<rt::FText<20>, 4, 2> WCITY;     // (K,1) station name, (K,2) region name
    rt::FArray<rt::FText<30>, 5> RAWNAM;       // name of analysis meter s
    rt::FArray<rt::FText<256>, 4> CTYFIL;      // weather or house file of slot K
    rt::FArray<rt::FText<8>, 4> RASNAM;        // short name of slot K
    rt::FArray<rt::FText<32>, 4> RASTTL;       // title of slot K
    rt::FArray<rt::FText<256>, 4> RSELST;      // file HFILE1 held after the calculation of slot K

    // Tables of the user's export selection (order chosen here).
    rt::int32 NumVar;                          // export variables loaded, 0..512
    rt::FArray<rt::FText<8>, 512> FMTS;        // format code of variable i
    rt::FArray<rt::int32, 512> ARRFMT;         // element-format list of a multi-value variable
    rt::FArray<rt::int32, 8, 16> ARRFL;        // element-format lists
    rt::int32 NumFmp;                          // distinct format codes, 0..32
    rt::FArray<rt::FText<16>, 32> FMTSPC;      // run-time format text of each distinct format
    rt::FArray<rt::int32, 512> FMTPTR;         // distinct-format index of variable i
    rt::FArray<rt::int32, 32> FMTWID;          // field width of each distinct format
    rt::FArray<rt::int32, 32> VTYPES;          // value type: 1 text, 2 real, 3 integer
    rt::int32 nSelect;                         // selected variables, 0..512
    rt::FArray<rt::int32, 512> IWANT;          // selected variable numbers in order
    rt::int32 CsvLen;                          // used length of CSVALS (AUDECM)
    rt::int32 CurVar;                          // variable being formatted
    rt::FArray<rt::int32, 3840> LOCLCS;        // value locators: first column, last column, type
    rt::int32 nLoc;                            // LOCLCS entries in use

    // Other names of the same storage.
    rt::int32& NCSV() { return CsvLen; }
};

static_assert(offsetof(MCP002_t, AMNAMES) == 0);

#pragma pack(pop)

extern MCP001_t MCP001;
extern MCP002_t MCP002;
}  // namespace qor
