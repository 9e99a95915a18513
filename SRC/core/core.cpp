#include "rt/std_common.h"

#include "qor/core.h"

#include "qor/blocks.h"
#include "qor/calc/balance.h"
#include "qor/calc/control.h"
#include "qor/check/garage.h"
#include "qor/check/house_check.h"
#include "qor/econ.h"
#include "qor/export.h"
#include "qor/runs.h"
#include "qor/house.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/hvac.h"
#include "qor/legacy.h"
#include "qor/legacy_batch.h"
#include "qor/quickentry.h"
#include "qor/report/page1.h"
#include "qor/weather.h"
#include "qor/windows.h"

namespace qor {
namespace {

// The calculation run that the quick-entry model starts.
void quick_entry_calculation(const rt::int32& mode) {
    rt::int32 m = mode;
    CALRPT(m);
}

// The quick-entry model's fuel-cost loading: a name without a file part
// (the library folder alone, when the house names no fuel-cost file) is
// not a file to try; the program's default library is loaded instead.
rt::int32 quick_entry_fuel_loader(rt::TextRef name) {
    std::string n(name.view());
    while (!n.empty() && (n.back() == ' ' || n.back() == '\0')) n.pop_back();
    if (n.empty() || n.back() == '\\' || n.back() == '/') {
        rt::FText<256> library;
        library = FILNAM.FUELLIB.view();
        return load_fuel_file_or_library(library);
    }
    return load_fuel_file_or_library(name);
}

// The calculation's base-loads step: the base loads of the equipment area,
// which take the dryer's venting code by reference (an illegal code is
// mended there), so the step passes a copy.
void base_loads_step(const rt::int32& occupants, const rt::int32& fuel1, const rt::int32& fuel2,
                     const rt::int32& dryer, rt::real4& total, rt::real4& lights, rt::real4& appliances,
                     rt::real4& other, rt::real4& exterior, rt::real4& energy1, rt::real4& energy2) {
    rt::int32 vent = dryer;
    BASELOADS(occupants, fuel1, fuel2, vent, total, lights, appliances, other, exterior, energy1, energy2);
}

}  // namespace

void install_core_steps() {
    // Each area installs its own steps, one call per area.
    install_weather_steps();
    install_check_steps();
    install_econ_steps();
    install_quick_entry_steps();
    set_quick_entry_calculation(&quick_entry_calculation);
    set_quick_entry_fuel_loader(&quick_entry_fuel_loader);
    install_calc_steps();
    set_base_loads(&base_loads_step);
    install_report_steps();
    install_legacy_steps();
    install_legacy_batch_steps();
    // The garage-mode balance and the attached-garage step of the run.
    set_garage_zone_balance(&ANNCAL2);
    set_garage_check(&GARAGEMAN);
    // The user export after each calculation and the house description
    // export after each run.
    install_export_steps();
    // The quick-entry model's copies and upgrade measures (MEMTRAN).
    install_runs_steps();
}

void reset_core_steps() {
    set_air_leakage_check(nullptr);
    set_after_house_load(nullptr);
    set_before_house_save(nullptr);
    set_new_house_reset(nullptr);
    set_fuel_cost_loader(nullptr);
    set_default_fuel_rates(nullptr);
    set_quick_entry_steps(QuickEntrySteps{});
    set_quick_entry_calculation(nullptr);
    set_quick_entry_fuel_loader(nullptr);
    set_garage_zone_balance(nullptr);
    set_garage_check(nullptr);
    set_base_loads(nullptr);
    set_user_export(nullptr);
    set_batch_export(nullptr);
}

}  // namespace qor
