// Calculation entry and run control, the rating reruns, the standard
// operating conditions, the ventilation-standard check and batch copies,
// the default fuel rates, the result reset and the annual summary with its
// targets, fuel consumption, costs and emissions.
//
// Every routine works on the global blocks of the one house in memory and
// takes its arguments by reference.  No routine ends the process.
#pragma once
#include <string>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// ---------------------------------------------------------------------------
// Calculation entry and run
// ---------------------------------------------------------------------------

// One calculation (mode 3, or any value but 2) or one report pass (mode 2)
// of the house in the blocks.  The outcome is GENDES(13) (> 0 valid
// results); a failed house check comes back in `mode` as its status.
void CALRPT(rt::int32& mode);

// One calculation run: mode 3 quiet, 2 report pass only, 1 calculate and
// report.  status 0, the house check's status, or 234 (no valid result).
void KALRPT(rt::int32& mode, rt::int32& status);

// Seconds between two times of day; a run across midnight adds a day.
rt::real4 elapsed_run_time(rt::real4 start, rt::real4 end);
// Report level of the report option (1..5 give 0, 1, 2, 4, 3; 0 gives -1;
// 6 and above pass through).
rt::int32 report_level(rt::int32 option);

// The monthly balance, repeated while an attached garage changes it.
void ANNUAL_CALCULATIONS();

// The rating reruns through the temporary house file; success 1 when the
// kept run has a valid result.
void DAVEVOROZ(rt::TextRef house_name, const rt::int32& value1, const rt::int32& value2,
               rt::TextRef second_name, rt::TextRef name_part, std::string_view unit_text,
               rt::int32& success);

// Pieces of the rating reruns: the target flow (L/s) for a target air
// change and a house volume (m3), bounded to target x 25/0.3 .. target x
// 100/0.3 L/s with the target following the bound; the fan power (W) of the
// added ventilation (type 2 heat-recovery ventilator).  The rating is
// rounded by qor::rating_figure::stored.
void rerun_target(rt::real4& target, const rt::real4& volume, rt::real4& flow);
rt::real4 rerun_fan_power(int type, rt::real4 flow);
// Heating-season months of the reruns (5 below 3500 degree days, else 7),
// in order from the first; the count comes back.
int heating_season(rt::real4 degree_days, int months[7]);
// The heating season's month of the fewest total air changes in the
// calculation's monthly figures (CALDAT.AACHR, the monthly table of the
// reports), with that month's natural and total air changes.  A month
// takes the place of an earlier one of the season only with fewer air
// changes by more than `tie`: the reports, whose figures show three
// decimals, take the first of the months that ventilation added to a
// target brings to the same air changes (their differences the rounding
// of the calculation), so that a house gives the same month in any units.
struct LowestMonthAirChanges {
    int month = 0;
    rt::real4 natural = 0, total = 0;
};
LowestMonthAirChanges lowest_month_air_changes(rt::real4 tie = 0);
// The tie of the reports' lowest month: half their last decimal.
inline constexpr rt::real4 kReportAirChangeTie = 0.0005f;

// The standard operating conditions of application mode `mode`.
void SETSTDIN(const rt::int32& mode);

// The values SETSTDIN writes in one application mode, read by SETSTDIN
// itself and by the pages that show what the calculation takes.  A pair
// holds the metric value first, the imperial one second; the daily hot
// water draw is in litres.  Loads are in kWh a day.
struct StandardConditions {
    int column;  // 0 modes 2 and 5, 1 modes 3 and 6, 2 mode 4
    rt::real4 hotWaterLitres;
    rt::real4 mainHeating[2], secondHeating[2], crawlSpace[2], tankTemperature[2];
    rt::real4 designHeating[2], designCooling[2], length[2];
    rt::int32 occupants[3];
    rt::real4 occupancyFractions[3];
    rt::real4 totalLoad, occupantGain, exteriorLoad;
    rt::real4 lighting, appliances, other;  // GENDAT(12), (13), (14)
    rt::int16 terrain;                      // int16 35128; 0 = unchanged
    rt::int16 terrainAtSite;                // int16 35130
    // int16 35132 and 35134, the shielding of the walls and of the flue:
    // written in the first column only on the host identity 2001.
    rt::int16 shielding[2];
};
// The conditions of an application mode, or null for a mode that writes
// none of them (1, 7 and any other value).
const StandardConditions* standard_conditions(rt::int32 mode);
// A daily hot water draw in litres in a house's unit letter: imperial
// gallons, US gallons for 'U'.
rt::real4 standard_draw(rt::real4 litres, char unit);

// The house checks in the ventilation-standard context; pass = F326OK.
void CHECKF326(rt::int32& pass);

// The batch copy of a report pass asked for by a keyword.
void LEGACYFILE();
// The two older-layout copies (".V71" then "V80"); status 1 success, 0 not.
void SAVEBATCH8(rt::TextRef name, rt::int32& status);

// Default fuels of 50 $/GJ for every source without a library fuel; added(k)
// = k for each source added; status 1 done, 0 the blocks were full.
void PHONEYRATES(rt::FArray<rt::int32, 5>& added, rt::int32& status);

// ---------------------------------------------------------------------------
// Results
// ---------------------------------------------------------------------------

// Resets the result blocks of a calculation.
void CALZER();

// The annual summary after the twelve months of the balance; status 0, or
// 234 when an end use with energy has no valid fuel.
void ANNSUM(rt::int32& status);

// Emissions of the house and of the same house rated 68.
void GREENHOUSE_GAS(const rt::int32& heating_fuel);

// Working values of one annual summary that the targets, the rated
// consumption and the emissions share.
struct SummaryWork {
    rt::int32 htfuel = 1;
    rt::real4 qhtelec = 0, qhtfoss = 0, qdhwelec = 0, qdhwfoss = 0;
    rt::real4 pvused = 0;
    rt::real4 rmulti = 1, fuelf = 4.5f, httgt = 0, tgtheat = 0, tgtdhw = 0;
};
// The steps of the annual summary, each as the summary runs it.
void summary_targets(SummaryWork& w);        // multi-unit and fuel factors, targets, clears the Q values
void summary_credits(SummaryWork& w);        // lighting and other energy credits
void summary_total_target();                 // SUMMR1 total target
void summary_rated(SummaryWork& w);          // GENDAT(69), GENDAT(70)
void summary_consumption(rt::int32& status); // FULCON
void summary_heating_by_fuel();              // GENDAT(146..150)
void summary_costs();                        // FCOSTM, FCOSTA

// The target flag file is looked for once per process.
void reset_annual_summary();
// The fan powers the last run finished with, which a report pass of the
// same house shows (kept by KALRPT).
void reset_run_fan_powers();

// ---------------------------------------------------------------------------
// Steps: the monthly balance and the routines of areas that are built
// later, each replaceable (tests install fixed outputs); nullptr restores
// the default.
// ---------------------------------------------------------------------------
using CalcStep = void (*)();
// The monthly balance (default: ANNCAL).
void set_annual_balance(CalcStep step);
// The garage-zone balance (default: the monthly balance).
void set_garage_zone_balance(CalcStep step);
// The attached-garage check: flag, status (default: status 1, nothing to
// iterate).
using GarageCheck = void (*)(const rt::int32& flag, rt::int32& status);
void set_garage_check(GarageCheck step);
// The standard base loads (default: the values stay as entered).
using BaseLoads = void (*)(const rt::int32& occupants, const rt::int32& equip1, const rt::int32& equip2,
                           const rt::int32& dryer, rt::real4& total, rt::real4& load1, rt::real4& load2,
                           rt::real4& load3, rt::real4& load4, rt::real4& energy1, rt::real4& energy2);
void set_base_loads(BaseLoads step);
// The batch export and the user export after a calculation (default: none).
void set_batch_export(CalcStep step);
void set_user_export(CalcStep step);
// The pages of the text report (selection; default: none).
using ReportPages = void (*)(const rt::int32& selection);
void set_report_pages(ReportPages step);
// The older-layout writers of the batch copies (default: status 1, not
// written), and the test whether an existing file may be replaced by copy
// `which` (1 the ".V71" copy, 2 its "V80" companion; native path; default:
// only an empty file).
using OlderWriter = void (*)(const rt::int32& unit, rt::int32& status);
using OlderCopyCheck = bool (*)(int which, const std::string& path);
void set_older_writers(OlderWriter ouv40, OlderWriter savev80, OlderCopyCheck replaceable = nullptr);
// The listing of the fuel library into the report unit.
using FuelListing = void (*)(std::string_view flag);
void set_fuel_listing(FuelListing step);
// The rate conversion of the fuel library: mode 1 rate numbers to fuel
// codes, 2 codes to numbers (default: nothing), and the loading of a
// fuel-cost file (name, flag, status 1 loaded; default: status 0).
using RateConversion = void (*)(const rt::int32& mode, rt::int32& months);
using FuelFileLoader = void (*)(rt::TextRef name, const rt::int32& flag, rt::int32& status);
void set_fuel_rate_steps(RateConversion frload, FuelFileLoader fuelld);
void reset_calc_steps();

// Installs the calculation's steps into the lower areas: the result reset
// of a new house and the house file's fuel-rate steps around a load and a
// save.  Called from install_core_steps().
void install_calc_steps();

// The steps a house file runs: fuel codes to rate numbers after a load,
// rate numbers to codes before a save.
void fuel_rates_after_load();
void fuel_rates_before_save();

// Name of the temporary house file of the rating reruns, in the data
// folder.
inline constexpr const char* RERUN_FILE = "TMideTmp.HDF";
// A plain file name made from free text: folders, drive letters and ".."
// removed, characters outside letters, digits, blank, '-', '_' and '.'
// replaced by '_'; an empty result becomes "House".
std::string plain_file_name(std::string_view text);

}  // namespace qor
