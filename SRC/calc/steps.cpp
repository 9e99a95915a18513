// The replaceable steps of the calculation and the steps it installs into
// the lower areas (the result reset of a new house, the fuel rates of a
// house file).
#include "rt/std_common.h"

#include <filesystem>
#include <string>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/house.h"
#include "qor/services.h"
#if defined(QOR_HAVE_ECON) && __has_include("qor/econ.h")
#include "qor/econ.h"
#define QOR_CALC_ECON 1
#endif

namespace qor {
namespace {

void default_garage_check(const rt::int32&, rt::int32& status) { status = 1; }
void default_older_writer(const rt::int32&, rt::int32& status) { status = 1; }
// Without the writers' own test only an empty file is replaced.
bool default_older_copy_check(int, const std::string& path) {
    std::error_code ec;
    return std::filesystem::file_size(path, ec) == 0 && !ec;
}

struct Steps {
    CalcStep balance = nullptr;
    CalcStep garage_balance = nullptr;
    GarageCheck garage_check = nullptr;
    BaseLoads base_loads = nullptr;
    CalcStep batch_export = nullptr;
    CalcStep user_export = nullptr;
    ReportPages report_pages = nullptr;
    OlderWriter ouv40 = nullptr;
    OlderWriter savev80 = nullptr;
    OlderCopyCheck copy_check = nullptr;
    FuelListing fuel_listing = nullptr;
    RateConversion frload = nullptr;
    FuelFileLoader fuelld = nullptr;
};
Steps& steps() {
    static Steps s;
    return s;
}

}  // namespace

void set_annual_balance(CalcStep step) { steps().balance = step; }
void set_garage_zone_balance(CalcStep step) { steps().garage_balance = step; }
void set_garage_check(GarageCheck step) { steps().garage_check = step; }
void set_base_loads(BaseLoads step) { steps().base_loads = step; }
void set_batch_export(CalcStep step) { steps().batch_export = step; }
void set_user_export(CalcStep step) { steps().user_export = step; }
void set_report_pages(ReportPages step) { steps().report_pages = step; }
void set_older_writers(OlderWriter ouv40, OlderWriter savev80, OlderCopyCheck replaceable) {
    steps().ouv40 = ouv40;
    steps().savev80 = savev80;
    steps().copy_check = replaceable;
}
void set_fuel_listing(FuelListing step) { steps().fuel_listing = step; }
void set_fuel_rate_steps(RateConversion frload, FuelFileLoader fuelld) {
    steps().frload = frload;
    steps().fuelld = fuelld;
}
void reset_calc_steps() { steps() = Steps{}; }

namespace calc {
void run_balance() {
    if (steps().balance) steps().balance();
    else ANNCAL();
}
void run_garage_balance() {
    if (steps().garage_balance) steps().garage_balance();
    else run_balance();
}
void garage_check(const rt::int32& flag, rt::int32& status) {
    if (flag == 0) {
        status = 0;
        return;
    }
    (steps().garage_check ? steps().garage_check : default_garage_check)(flag, status);
}
void base_loads(const rt::int32& occ, const rt::int32& e1, const rt::int32& e2, const rt::int32& dryer,
                rt::real4& total, rt::real4& l1, rt::real4& l2, rt::real4& l3, rt::real4& l4, rt::real4& en1,
                rt::real4& en2) {
    if (steps().base_loads) steps().base_loads(occ, e1, e2, dryer, total, l1, l2, l3, l4, en1, en2);
}
void batch_export() {
    if (steps().batch_export) steps().batch_export();
}
void user_export() {
    if (steps().user_export) steps().user_export();
}
void report_pages(const rt::int32& selection) {
    if (steps().report_pages) steps().report_pages(selection);
}
void ouv40(const rt::int32& unit, rt::int32& status) {
    (steps().ouv40 ? steps().ouv40 : default_older_writer)(unit, status);
}
void savev80(const rt::int32& unit, rt::int32& status) {
    (steps().savev80 ? steps().savev80 : default_older_writer)(unit, status);
}
bool older_copy_replaceable(int which, const std::string& path) {
    return (steps().copy_check ? steps().copy_check : default_older_copy_check)(which, path);
}
void fuel_listing(std::string_view flag) {
    if (steps().fuel_listing) steps().fuel_listing(flag);
}
void frload(const rt::int32& mode, rt::int32& months) {
    if (steps().frload) {
        steps().frload(mode, months);
        return;
    }
#ifdef QOR_CALC_ECON
    rt::int32 md = mode;
    FRLOAD(md, months);
#endif
}
void fuelld(rt::TextRef name, const rt::int32& flag, rt::int32& status) {
    status = 0;
    if (steps().fuelld) {
        steps().fuelld(name, flag, status);
        return;
    }
#ifdef QOR_CALC_ECON
    rt::int32 fl = flag;
    FUELLD(name, fl, status);
#endif
}
}  // namespace calc

// After a house file was read: its fuel-cost file loaded into the library
// and its fuel codes turned into rate numbers.
void fuel_rates_after_load() {
    auto& F = FUELC01;
    auto& N = FUELC02;
    if (F.FRSet == 0 || F.FCCalc == 0 || N.FCFILN.is_blank()) return;
    rt::FText<256> name = N.FCFILN;
    // The loader leaves the name of the file it found in HFILE1, which
    // names the house just read: that name is kept.
    const rt::FText<256> house = FILNAM.HFILE1;
    rt::int32 loaded = 0;
    calc::fuelld(name, 0, loaded);
    F.FCFLdd = loaded != 0 ? 1 : 0;
    const rt::FText<256> found = FILNAM.HFILE1;
    FILNAM.HFILE1 = house;
    if (loaded == 0) return;
    N.FCFILN = found;
    FILNAM.HFILES(4) = found;
    rt::int32 months = RAWDAT.GENDES(21);
    // The file always carries twelve months of codes; a blank code of a
    // later month is the rate of the first month (a year of one rate).
    auto& X = RAWCHR;
    for (int m = 2; m <= 12 && m <= months; ++m)
        for (int t = 1; t <= 5; ++t)
            if (X.FUELID(t, m).is_blank()) X.FUELID(t, m) = X.FUELID(t, 1);
    calc::frload(2, months);
    RAWDAT.GENDES(21) = rt::int16(months);
}

// Before a house file is written: the rate numbers turned into fuel codes.
// Codes are rewritten only from rate numbers set for this house (FRSet:
// derived from its own library at the load, or chosen since): a house whose
// rates were never set keeps the codes it was read with, however often it
// is saved, whatever library another house left loaded.
void fuel_rates_before_save() {
    const auto& F = FUELC01;
    if (F.NUMFUEL < 1 || RAWDAT.GENDES(21) <= 0 || F.FRSet == 0) return;
    rt::int32 months = RAWDAT.GENDES(21);
    calc::frload(1, months);
    // One rate for the year: the first month's codes stand for every month
    // of the file, which always carries twelve.
    if (months == 1)
        for (int m = 2; m <= 12; ++m)
            for (int t = 1; t <= 5; ++t) RAWCHR.FUELID(t, m) = RAWCHR.FUELID(t, 1);
}

void install_calc_steps() {
    set_new_house_reset(&CALZER);
    set_after_house_load(&fuel_rates_after_load);
    set_before_house_save(&fuel_rates_before_save);
#ifdef QOR_CALC_ECON
    // A fuel-cost load that leaves the library empty falls back on the
    // default rates of the calculation.
    set_default_fuel_rates(&PHONEYRATES);
#endif
}

std::string plain_file_name(std::string_view text) {
    std::string s(text);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    // Only the last part of a path counts.
    const auto cut = s.find_last_of("/\\:");
    if (cut != std::string::npos) s = s.substr(cut + 1);
    std::string out;
    for (char c : s) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                        c == '-' || c == '_' || c == '.';
        out += ok ? c : '_';
    }
    // No name made only of dots, no leading dot, no "..".
    std::size_t p;
    while ((p = out.find("..")) != std::string::npos) out.replace(p, 2, 1, '_');
    while (!out.empty() && (out.front() == '.' || out.front() == ' ')) out.erase(0, 1);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (out.empty()) out = "House";
    return out;
}

}  // namespace qor
