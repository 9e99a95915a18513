// The results page of the calculation report (page 3) and the fuel data
// list, with the steps through which they reach areas above the report
// library (the rating summary of the economics area, the weather report).
#pragma once
#include <string>
#include <string_view>

#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// Page 3: hot water, photovoltaics, annual summaries, base loads,
// generation, fans, rating summary, fuel use and costs, the monthly tables,
// then the weather report and the fuel data list.  `pg` is the page-control
// letter ("p" for the main program's viewer, else a blank).
void REPPG3(std::string_view pg);

// The fuel-library entries the house's fuel costs used, by fuel source,
// written on the report unit LO.  A NUL in the report path (FILNAM.HFILE1)
// is replaced in place by "|".
void LIST_FUEL_DATA(std::string_view pg);
// Forget the unit names the list reads from the texts at its first call.
void reset_fuel_data_list();

// The rating summary lines (lead character, metric flag).  Default: none.
using RatingSummary = void (*)(std::string_view lead, bool metric);
void set_rating_summary(RatingSummary step);
// The weather report of the house's station on the report unit.  Default:
// none.
using WeatherReport = void (*)();
void set_weather_report(WeatherReport step);
// Runs the installed weather report (nothing without one).
void report_weather();
// The heat the space-heating system could not supply over the year (kWh)
// and the months, for the annual heating summary.  Default: none.
using HeatingShortfall = float (*)(std::string& months);
void set_heating_shortfall(HeatingShortfall step);

// A page of the calculation report (1 description, 2 ventilation and
// heating, 3 results), called with the page-control letter.  Page 3 is
// REPPG3 unless replaced; pages 1 and 2 are written by nothing until their
// writers are installed.
using ReportPage = void (*)(std::string_view pg);
void set_report_page(int page, ReportPage step);
ReportPage report_page(int page);

// A text for the report file, which is UTF-8: a text that is already valid
// UTF-8 is kept, any other is read as Windows-1252 (the weather directory's
// station and region names) and converted.
std::string report_text(std::string_view text);

// Forget the steps and the values the page and the fuel list keep.
void reset_results_page();

}  // namespace qor
