// The text report's steps into the areas above the report library: the
// calculation report driver for the calculation, the rating summary of the
// economics area, the weather report and the heating system's shortfall for
// the results page.
#include "rt/std_common.h"

#include "qor/calc/control.h"
#include "qor/core.h"
#include "qor/econ.h"
#include "qor/hvac.h"
#include "qor/report.h"
#include "qor/report/page1.h"
#include "qor/report/page2.h"
#include "qor/report/results.h"
#include "qor/weather.h"

namespace qor {
namespace {

void rating_summary(std::string_view lead, bool metric) {
    rt::FText<1> cc;
    cc = lead.empty() ? std::string_view(" ") : lead.substr(0, 1);
    const rt::int32 length = 1, m = metric ? 1 : 0;
    ECSUM(cc, length, m);
}
void weather_report() {
    rt::int32 status = 0;
    WTHAND(6, status);
}
float heating_shortfall_of_year(std::string& months) {
    months = heating_shortfall_month_names();
    return heating_shortfall(13);
}

}  // namespace

void install_report_steps() {
    set_report_pages(&REPTHC);
    set_report_page(1, &REPPG1);
    set_report_page(2, &REPPG2);
    set_report_page(3, &REPPG3);
    set_rating_summary(&rating_summary);
    set_weather_report(&weather_report);
    set_heating_shortfall(&heating_shortfall_of_year);
}

}  // namespace qor
