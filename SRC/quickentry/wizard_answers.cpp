// The wizard answers file of the headless house wizard.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "builder_internal.h"
#include "internal.h"
#include "qor/calc.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/run_outcome.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace qor {
namespace {

bool whole(const std::string& s, long lo, long hi, long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool real(const std::string& s, float& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || *end != '\0' || !(v > -1e7 && v < 1e7)) return false;
    out = float(v);
    return true;
}

void clear_wizard() {
    for (int i = 1; i <= 32; ++i) WIZARD.IWIZARD(i) = 0;
    for (int i = 1; i <= 96; ++i) WIZARD.RWIZARD(i) = 0;
}

// The letters of a UTF-8 text; -1 when it is not UTF-8.
long utf8_letters(const std::string& t) {
    long letters = 0;
    for (std::size_t i = 0; i < t.size(); ++letters) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > t.size()) return -1;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return -1;
        i += n;
    }
    return letters;
}

}  // namespace

WizardAnswers read_wizard_answers(const std::string& text) {
    WizardAnswers a;
    clear_wizard();
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& why) {
        a.error = "line " + std::to_string(n) + ": " + why;
        a.key.clear();
        a.name.clear();
        a.number = 0;
        clear_wizard();
        return a;
    };
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream ls(line.substr(first));
        std::string word;
        ls >> word;
        if (word == "library") {
            std::string rest;
            std::getline(ls, rest);
            const auto s = rest.find_first_not_of(" \t");
            const auto bar = rest.rfind('|');
            if (s == std::string::npos || bar == std::string::npos || bar <= s)
                return fail("library needs KEY|NUMBER");
            a.key = rest.substr(s, bar - s);
            while (!a.key.empty() && (a.key.back() == ' ' || a.key.back() == '\t')) a.key.pop_back();
            std::string num = rest.substr(bar + 1);
            num.erase(0, num.find_first_not_of(" \t"));
            num.erase(num.find_last_not_of(" \t") + 1);
            if (a.key.empty() || !whole(num, 0, 99999, a.number)) return fail("library needs KEY|NUMBER");
            a.library_line = n;
        } else if (word == "name") {
            std::string rest;
            std::getline(ls, rest);
            rest.erase(0, rest.find_first_not_of(" \t"));
            rest.erase(rest.find_last_not_of(" \t") + 1);
            if (rest.empty() || utf8_letters(rest) < 1 || utf8_letters(rest) > 30)
                return fail("name needs a text of 1 to 30 characters");
            a.name = rest;
        } else if (word == "i" || word == "r") {
            std::string ns, vs, extra;
            ls >> ns >> vs;
            if (ls >> extra) return fail("one element and one value per line");
            long k = 0;
            if (!whole(ns, 1, word == "i" ? 32 : 96, k)) return fail("element number out of range");
            if (word == "i") {
                long v = 0;
                if (!whole(vs, -99999, 99999, v)) return fail("a whole number is needed");
                WIZARD.IWIZARD(int(k)) = rt::int32(v);
                a.i_line[k] = n;
            } else {
                float v = 0;
                if (!real(vs, v)) return fail("a number is needed");
                WIZARD.RWIZARD(int(k)) = v;
                a.r_line[k] = n;
            }
        } else {
            return fail("unknown keyword \"" + word + "\"");
        }
    }
    return a;
}

namespace {

// The choices of the integer answers (the lists of the wizard's pages).
struct Choice {
    int element;
    long lo, hi;
    const char* what;
};
constexpr Choice kChoices[] = {
    {2, 1, 8, "front orientation"},
    {3, 0, 20, "occupants"},
    {4, 1, 3, "units (1 metric, 2 imperial)"},
    {5, 1, 7, "ceiling type"},
    {6, 0, 7, "plan shape"},
    {7, 1, 4, "attachment"},
    {8, 1, 10, "foundation"},
    {9, 1, 12, "ceiling split"},
    {10, 1, 7, "window distribution"},
    {11, 1, 5, "heating fuel"},
    {12, 1, 16, "heating system"},
    {13, 1, 6, "hot-water fuel"},
    {14, 1, 16, "hot-water system"},
    {16, 1, 4, "air conditioner"},
    {17, 1, 5, "ventilation"},
    {22, 1, 2, "garage (1 attached, 2 none)"},
    {24, 1, 2, "plan form (1 length and width, 2 perimeter and area)"},
    {25, 1, 2, "pony wall (1 yes, 2 no)"},
    {26, 1, 7, "program mode"},
};

std::string fmt_value(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", double(v));
    return b;
}

}  // namespace

std::string check_wizard_answers(const WizardAnswers& a, int stations) {
    const auto& IW = WIZARD.IWIZARD;
    const auto& RW = WIZARD.RWIZARD;
    auto at = [](int line) { return "line " + std::to_string(line) + ": "; };
    if (a.i_line[1] && (IW(1) < 1 || IW(1) > stations))
        return at(a.i_line[1]) + "weather station (i 1) must be 1.." + std::to_string(stations) + ", not " +
               std::to_string(IW(1));
    for (const Choice& c : kChoices) {
        const int line = a.i_line[c.element];
        const long v = IW(c.element);
        if (line && (v < c.lo || v > c.hi))
            return at(line) + c.what + " (i " + std::to_string(c.element) + ") must be " + std::to_string(c.lo) +
                   ".." + std::to_string(c.hi) + ", not " + std::to_string(v);
    }
    // Answers of which the builder makes no house that calculates: the
    // standard inputs of program mode 6 are not defined for a house the
    // wizard builds, and a solar water heater needs the solar system's
    // collector and tank, which the wizard has no page for.
    if (a.i_line[26] && IW(26) == 6)
        return at(a.i_line[26]) + "program mode (i 26) 6 cannot be built by the wizard; choose 1..5 or 7";
    if (a.i_line[13]) {
        const std::string solar = wizard_refusal_text(a, wizard_hot_water_reason());
        if (!solar.empty()) return solar;
    }
    // Combinations the quick-entry builder refuses: an attached house needs
    // a rectangular plan (plan shapes 0 and 1), and an attached garage
    // cannot stand beside a walkout.
    if (IW(7) >= 2 && IW(6) >= 2)
        return at(a.i_line[6] ? a.i_line[6] : a.i_line[7]) + "plan shape (i 6) " + std::to_string(IW(6)) +
               " is not rectangular, and an attached house (i 7 " + std::to_string(IW(7)) +
               ") needs a rectangular plan: plan shape 0 or 1";
    if (IW(22) == 1 && IW(8) >= 3)
        return at(a.i_line[22] ? a.i_line[22] : a.i_line[8]) + "an attached garage (i 22 1) goes only with a " +
               "basement (i 8 1 or 2), not with foundation " + std::to_string(IW(8)) +
               "; choose no garage (i 22 2) or a basement";
    // The hot-water systems of each fuel: the calculation takes no other.
    if (IW(13) >= 1 && IW(13) <= 5 && CONDAT.NUMDHW(IW(13)) > 0 && IW(14) > CONDAT.NUMDHW(IW(13)))
        return at(a.i_line[14] ? a.i_line[14] : a.i_line[13]) + "hot-water system (i 14) " + std::to_string(IW(14)) +
               " is not one of hot-water fuel " + std::to_string(IW(13)) + " (i 13): choose 1.." +
               std::to_string(CONDAT.NUMDHW(IW(13)));
    // The plan: each side at least one metre (3.28 ft), or a perimeter and
    // an area that a rectangle can have.
    const bool imperial = IW(4) == 2 || IW(4) == 3;
    const float least = imperial ? 3.2808f : 1.0f;
    const char* unit = imperial ? " ft" : " m";
    if (IW(24) == 2) {
        for (int k : {71, 72})
            if (!a.r_line[k]) return std::string(k == 71 ? "the plan perimeter" : "the plan area") + " (r " +
                                     std::to_string(k) + ") is missing";
        if (!(RW(71) >= 4 * least)) return at(a.r_line[71]) + "the plan perimeter must be at least " +
                                           fmt_value(4 * least) + unit + ", not " + fmt_value(RW(71));
        if (!(RW(72) >= least * least))
            return at(a.r_line[72]) + "the plan area must be at least " + fmt_value(least * least) + unit + "2, not " +
                   fmt_value(RW(72));
        if (double(RW(71)) * RW(71) < 16.0 * RW(72))
            return at(a.r_line[72]) + "no rectangle has a perimeter of " + fmt_value(RW(71)) + unit +
                   " and an area of " + fmt_value(RW(72)) + unit + "2";
    } else {
        for (int k : {1, 2}) {
            const char* side = k == 1 ? "the plan length" : "the plan width";
            if (!a.r_line[k]) return std::string(side) + " (r " + std::to_string(k) + ") is missing";
            if (!(RW(k) >= least))
                return at(a.r_line[k]) + side + " must be at least " + fmt_value(least) + unit + ", not " +
                       fmt_value(RW(k));
        }
    }
    for (int k = 3; k <= 6; ++k)
        if (a.r_line[k] && !(RW(k) >= 0))
            return at(a.r_line[k]) + "garage dimension (r " + std::to_string(k) + ") must not be negative";
    if (a.r_line[11] && !(RW(11) >= 0 && RW(11) <= 6))
        return at(a.r_line[11]) + "the basement wall height (r 11) must be 0..6 m, not " + fmt_value(RW(11));
    if (a.r_line[12] && !(RW(12) >= 0 && (RW(11) <= 0 || RW(12) <= RW(11))))
        return at(a.r_line[12]) + "the depth below grade (r 12) must be 0 up to the wall height, not " +
               fmt_value(RW(12));
    return {};
}

WizardRefusal wizard_house_reason(const std::string& findings) {
    WizardRefusal r;
    if (findings.empty()) return r;
    r.findings = findings;
    const rt::int32 mode = WIZARD.IWIZARD(26);
    if (mode == 3 || mode == 5) {
        r.kind = WizardRefusal::mode_requirements;
        r.element = 26;
        r.value = mode;
    } else if (findings.find("doors and windows") != std::string::npos) {
        // Walls that hold less than their windows: the window distribution
        // put them there.
        r.kind = WizardRefusal::window_distribution;
        r.element = 10;
        r.value = WIZARD.IWIZARD(10);
    } else {
        r.kind = WizardRefusal::house_check;
    }
    return r;
}

WizardRefusal wizard_build_reason() {
    WizardRefusal r;
    const auto& b = qembuild::builder();
    if (!(b.low_ceiling > 0.0f)) return r;
    r.kind = WizardRefusal::half_storey_roof;
    r.element = 5;
    r.value = WIZARD.IWIZARD(5);
    r.imperial = WIZARD.IWIZARD(4) == 2 || WIZARD.IWIZARD(4) == 3;
    r.ridge = b.low_ridge;
    r.ceiling = b.low_ceiling;
    return r;
}

WizardRefusal wizard_cooling_reason() {
    WizardRefusal r;
    const rt::int32 kind = WIZARD.IWIZARD(16);
    if (kind < 1 || kind > 3) return r;
    const auto& C = COOLCM;
    if (C.ACBF >= 0.0f && C.ACBF <= 1.0f) return r;
    r.kind = WizardRefusal::cooling_bypass;
    r.element = 16;
    r.value = kind;
    r.station = RAWDAT.WTHRF;
    r.city = r.station >= 1 && r.station <= DIRWTH.NSTATN ? DIRWTHC.NAMCTY(r.station).trimmed() : "";
    r.load = C.ACDSEN;
    r.bypass = C.ACBF;
    return r;
}

WizardRefusal wizard_hot_water_reason() {
    WizardRefusal r;
    if (WIZARD.IWIZARD(13) != 6) return r;
    r.kind = WizardRefusal::solar_hot_water;
    r.element = 13;
    r.value = 6;
    return r;
}

WizardRefusal wizard_trial_reason(const std::string& hdf) {
    const rt::int32 kind = WIZARD.IWIZARD(16);
    if (kind < 1 || kind > 3) return {};
    // A copy of its own beside the house, so that no file of the user's is
    // overwritten or removed.
    const std::string scratch = rt::make_temporary_beside(hdf);
    if (scratch.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::copy_file(hdf, scratch, std::filesystem::copy_options::overwrite_existing, ec)) {
        std::filesystem::remove(scratch, ec);
        return {};
    }
    const rt::FText<256> house = FILNAM.HFILE1, first = FILNAM.HFILES(1);
    WizardRefusal refused;
    {
        host::ScopedScript quiet;
        reset_abnormal_ends();
        FILNAM.HFILE1 = rt::to_stored_path(scratch);
        rt::int32 st = 0;
        HSEHND(2, st);
        if (st == 1) {
            // A bypass factor left by an earlier run is not this house's.
            COOLCM.ACBF = 0.0f;
            FILNAM.HFILES(1) = FILNAM.HFILE1;
            rt::int32 mode = 3;
            CALRPT(mode);
            refused = wizard_cooling_reason();
        }
    }
    FILNAM.HFILE1 = house;
    FILNAM.HFILES(1) = first;
    std::filesystem::remove(scratch, ec);
    return refused;
}

std::string wizard_refusal_text(const WizardAnswers& a, const WizardRefusal& r) {
    auto line = [](int n) { return "line " + std::to_string(n) + ": "; };
    switch (r.kind) {
        case WizardRefusal::none: return {};
        case WizardRefusal::mode_requirements:
            return line(a.i_line[26]) + "program mode (i 26) " + std::to_string(r.value) +
                   ": the house built does not meet the requirements of that mode (choose its systems and windows "
                   "in the desktop program, or another mode):\n" + r.findings;
        case WizardRefusal::window_distribution:
            return line(a.i_line[10]) + "window distribution (i 10) " + std::to_string(r.value) +
                   " puts more windows on a wall than the wall holds; choose another:\n" + r.findings;
        case WizardRefusal::house_check: return "the house built fails the check of its house file:\n" + r.findings;
        case WizardRefusal::solar_hot_water:
            return line(a.i_line[13]) + "hot-water fuel (i 13) 6, solar, cannot be built by the wizard; choose 1..5";
        case WizardRefusal::half_storey_roof: {
            char heights[96];
            std::snprintf(heights, sizeof heights, "%.2f%s, below its ceiling of %.2f%s", double(r.ridge),
                          r.imperial ? " ft" : " m", double(r.ceiling), r.imperial ? " ft" : " m");
            return line(a.i_line[5] ? a.i_line[5] : a.library_line) + "ceiling type (i 5) " +
                   std::to_string(r.value) +
                   ": the roof of the half storey, at the library record's slope over half the plan's narrower "
                   "side, has its ridge " + heights + " above the half-storey floor; choose a wider plan or a "
                   "ceiling type without a half storey (i 5 1, 4 or 7)";
        }
        case WizardRefusal::cooling_bypass: {
            char values[96];
            std::snprintf(values, sizeof values,
                          "%.0f W, and the air conditioner sized from it has a coil bypass factor of %.4g",
                          double(r.load), double(r.bypass));
            return line(a.i_line[16]) + "air conditioner (i 16) " + std::to_string(r.value) +
                   ": at weather station " + std::to_string(r.station) + (r.city.empty() ? "" : " (" + r.city + ")") +
                   " (i 1) the house's design sensible cooling load is " + values +
                   " at rating conditions, outside 0 to 1; choose no air conditioner (i 16 4)";
        }
    }
    return {};
}

std::string wizard_house_refusal(const WizardAnswers& a, const std::string& findings) {
    return wizard_refusal_text(a, wizard_house_reason(findings));
}

std::string wizard_build_refusal(const WizardAnswers& a) { return wizard_refusal_text(a, wizard_build_reason()); }

std::string wizard_cooling_refusal(const WizardAnswers& a) {
    return wizard_refusal_text(a, wizard_cooling_reason());
}

std::string wizard_trial_refusal(const WizardAnswers& a, const std::string& hdf) {
    return wizard_refusal_text(a, wizard_trial_reason(hdf));
}

bool name_wizard_fuel_rates() {
    rt::FText<256> name;
    name = FILNAM.FUELLIB.view();
    if (name.is_blank()) return false;
    const rt::FText<256> house = FILNAM.HFILE1;
    const rt::int32 loaded = load_fuel_file_or_library(name);
    FILNAM.HFILE1 = house;
    if (loaded == 0) return false;
    const int station = RAWDAT.WTHRF;
    const int region = station >= 1 && station <= DIRWTH.NSTATN ? DIRWTH.CTYPTR(station) : 1;
    for (int t = 1; t <= 5; ++t) {
        int of_type = 0;
        for (int i = 1; i <= FUELC01.NUMFUEL && i <= 80; ++i)
            if (FUELC01.FUELTYP(i) == t) ++of_type;
        if (of_type == 0) return false;
        const int rate = region >= 1 && region <= of_type ? region : 1;
        for (int m = 1; m <= 12; ++m) RAWDAT.FUELRT(t, m) = rt::int16(rate);
    }
    FUELC01.FRSet = 1;
    FUELC01.FCCalc = 1;
    RAWDAT.GENDES(21) = 1;
    FUELC02.FCFILN = FILNAM.FUELLIB.view();
    return true;
}

}  // namespace qor
