// The wizard answers file of the headless house wizard.
#include "rt/std_common.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <system_error>
#include <tuple>
#include <utility>

#include "builder_internal.h"
#include "internal.h"
#include "qor/calc.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/numbered_format.h"
#include "qor/run_outcome.h"
#include "qor/services.h"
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

// Whether a text is written as a whole number (a sign and digits), of any size.
bool whole_form(const std::string& s) {
    const std::size_t d = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    return s.size() > d && s.find_first_not_of("0123456789", d) == std::string::npos;
}

// A real answer: 1 read, 0 not a number, -1 a number outside the range
// the answers take (more than 1e7 either way).
int real(const std::string& s, float& out) {
    if (s.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0' || std::isnan(v)) return 0;
    if (errno == ERANGE || !(v >= -1e7 && v <= 1e7)) return -1;
    out = float(v);
    return 1;
}

// A refusal's words: numbered text n in the language of the run, its
// values texts.  The answers file's keywords (i, r, library, name), the
// element numbers and the figures stay as the file writes them.
std::string said(rt::int32 n, std::initializer_list<rt::OutItem> values = {}) {
    return numbered_format(n, values, "\n");
}
// A name that goes into them: numbered text n as it stands.
std::string name_of(rt::int32 n) {
    GETSTR(n);
    return reqstr();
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

// Whether every letter of a UTF-8 text is one of Windows-1252, the code
// page of the house file that a house the wizard builds is converted to.
bool windows_1252_letters(const std::string& t) {
    // The letters and signs that code page holds at 0x80 to 0x9F.
    static constexpr char32_t high[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                        0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t u = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (std::size_t k = 1; k < n && i + k < t.size(); ++k) u = (u << 6) | (t[i + k] & 0x3F);
        i += n;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) continue;
        if (std::find(std::begin(high), std::end(high), u) == std::end(high)) return false;
    }
    return true;
}

}  // namespace

WizardAnswers read_wizard_answers(const std::string& text) {
    WizardAnswers a;
    clear_wizard();
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& why) {
        a.error = said(5201, {std::to_string(n), why});
        a.key.clear();
        a.name.clear();
        a.number = 0;
        clear_wizard();
        return a;
    };
    int name_line = 0;
    // A file saved as UTF-16 (its byte-order mark, or the zero byte of its
    // first Latin letter) is no text of this reader's: said as such.
    if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0 ||
        (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'))) {
        n = 1;
        return fail(said(5309));
    }
    while (std::getline(in, line)) {
        ++n;
        // The byte-order mark an editor may write at the head of a UTF-8 file.
        if (n == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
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
                return fail(said(5202));
            a.key = rest.substr(s, bar - s);
            while (!a.key.empty() && (a.key.back() == ' ' || a.key.back() == '\t')) a.key.pop_back();
            std::string num = rest.substr(bar + 1);
            num.erase(0, num.find_first_not_of(" \t"));
            num.erase(num.find_last_not_of(" \t") + 1);
            if (a.key.empty() || !whole(num, 0, 99999, a.number)) return fail(said(5202));
            if (a.library_line) return fail(said(5203, {std::to_string(a.library_line), std::to_string(n)}));
            a.library_line = n;
        } else if (word == "name") {
            std::string rest;
            std::getline(ls, rest);
            rest.erase(0, rest.find_first_not_of(" \t"));
            rest.erase(rest.find_last_not_of(" \t") + 1);
            // A house's name holds 30 letters.
            constexpr long kNameLetters = 30;
            if (rest.empty()) return fail(said(5204, {std::to_string(kNameLetters)}));
            const long letters = utf8_letters(rest);
            if (letters < 0)
                return fail(said(5205));
            if (letters > kNameLetters)
                return fail(said(5206, {std::to_string(kNameLetters), std::to_string(letters)}));
            // A tab or another control character would be kept in the
            // house's name, where no window shows it as written.
            if (std::any_of(rest.begin(), rest.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
                return fail(said(5310));
            if (!windows_1252_letters(rest))
                return fail(said(5207));
            if (name_line) return fail(said(5208, {std::to_string(name_line), std::to_string(n)}));
            name_line = n;
            a.name = rest;
        } else if (word == "i" || word == "r") {
            std::string ns, vs, extra;
            ls >> ns >> vs;
            if (ls >> extra) return fail(said(5209));
            long k = 0;
            const long most = word == "i" ? 32 : 96;
            if (!whole(ns, 1, most, k)) return fail(said(5210, {word, ns, word, std::to_string(most)}));
            // An answer given twice would silently take the later one.
            const int earlier = word == "i" ? a.i_line[k] : a.r_line[k];
            if (earlier)
                return fail(said(5211, {word, std::to_string(k), std::to_string(earlier), std::to_string(n)}));
            if (word == "i") {
                long v = 0;
                if (!whole(vs, -99999, 99999, v))
                    return fail(whole_form(vs) ? said(5308, {std::to_string(k), vs}) : said(5212));
                WIZARD.IWIZARD(int(k)) = rt::int32(v);
                a.i_line[k] = n;
            } else {
                float v = 0;
                const int read = real(vs, v);
                if (read == 0) return fail(said(5213));
                if (read < 0)
                    return fail(said(5214, {std::to_string(k), vs}));
                WIZARD.RWIZARD(int(k)) = v;
                a.r_line[k] = n;
            }
        } else {
            return fail(said(5215, {word}));
        }
    }
    // Wood heating answered without its kind takes kind 3, the one the
    // wizard's page sends for wood: a kind of 0 would be read back from the
    // house file as kind 3, another house.
    if (WIZARD.IWIZARD(11) == 5 && !a.i_line[27]) WIZARD.IWIZARD(27) = 3;
    return a;
}

namespace {

// The choices of the integer answers (the lists of the wizard's pages).
struct Choice {
    int element;
    long lo, hi;
    rt::int32 what;  // the numbered text of its name
};
constexpr Choice kChoices[] = {
    {2, 1, 8, 5221},  // front orientation
    {3, 0, 20, 5222},  // occupants
    {4, 1, 3, 5223},  // units (1 metric, 2 imperial)
    {5, 1, 7, 5224},  // ceiling type
    {6, 0, 7, 5225},  // plan shape
    {7, 1, 4, 5226},  // attachment
    {8, 1, 10, 5227},  // foundation
    {9, 1, 12, 5228},  // ceiling split
    {10, 1, 7, 5229},  // window distribution
    {11, 1, 5, 5230},  // heating fuel
    {12, 1, 16, 5231},  // heating system
    {13, 1, 7, 5232},  // hot-water fuel
    {14, 1, 16, 5233},  // hot-water system
    {16, 1, 4, 5234},  // air conditioner
    {17, 1, 5, 5235},  // ventilation
    {18, 0, 3, 5236},  // garage type
    {19, 1, 2, 5237},  // garage placing (1 standing out from the house, 2 under living space)
    {20, 1, 7, 5238},  // garage attachment
    {22, 1, 2, 5239},  // garage (1 attached, 2 none)
    {24, 1, 2, 5240},  // plan form (1 length and width, 2 perimeter and area)
    {25, 1, 2, 5241},  // pony wall (1 yes, 2 no)
    {26, 1, 7, 5242},  // program mode
};

std::string fmt_value(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", double(v));
    return b;
}

// A value with the digits that tell it apart from `other` (up to nine).
std::string fmt_apart(float v, float other) {
    char b[40], o[40];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(b, sizeof b, "%.*g", digits, double(v));
        std::snprintf(o, sizeof o, "%.*g", digits, double(other));
        if (std::string(b) != o) break;
    }
    return b;
}

// A least value as a refusal shows it: an answer of that figure meets it.
float as_shown(float v) { return std::strtof(fmt_value(v).c_str(), nullptr); }

}  // namespace

namespace {

// The rules of check_wizard_answers: the text of the first refusal, with
// its facts in `why` where the wizard's pages word it their own way.
std::string check_answers(const WizardAnswers& a, int stations, WizardRefusal& why) {
    const auto& IW = WIZARD.IWIZARD;
    const auto& RW = WIZARD.RWIZARD;
    const auto num = [](long v) { return std::to_string(v); };
    // A refusal of the answer on `line`: "line N: " and the reason.
    const auto at = [](int line, const std::string& reason) { return said(5201, {std::to_string(line), reason}); };
    // The same where the answer may be missing (no line to name).
    const auto at_or_none = [&at](int line, const std::string& reason) { return line ? at(line, reason) : reason; };
    // The facts of a refusal the pages word: its kind and the answers to change.
    auto facts = [&why](WizardRefusal::Kind kind, int element, int real_element, float given = 0, float least = 0) {
        why.kind = kind;
        why.element = element;
        why.value = element ? int(WIZARD.IWIZARD(element)) : 0;
        why.real_element = real_element;
        why.given = given;
        why.least = least;
    };
    // An answer outside its range: its name, element, bounds and value.
    const auto out_of_range = [&](int line, rt::int32 name, int element, long lo, long hi, long v) {
        return at(line, said(5250, {name_of(name), num(element), num(lo), num(hi), num(v)}));
    };
    if (a.i_line[1] && (IW(1) < 1 || IW(1) > stations)) return out_of_range(a.i_line[1], 5220, 1, 1, stations, IW(1));
    for (const Choice& c : kChoices) {
        const int line = a.i_line[c.element];
        const long v = IW(c.element);
        if (line && (v < c.lo || v > c.hi)) return out_of_range(line, c.what, c.element, c.lo, c.hi, v);
    }
    // Answers of which the builder makes no house that calculates: the
    // standard inputs of program mode 6 are not defined for a house the
    // wizard builds, and a solar water heater needs the solar system's
    // collector and tank, which the wizard has no page for.
    if (a.i_line[26] && IW(26) == 6) return at(a.i_line[26], said(5251));
    if (a.i_line[13]) {
        const WizardRefusal solar = wizard_hot_water_reason();
        if (solar.kind != WizardRefusal::none) {
            why = solar;
            return wizard_refusal_text(a, solar);
        }
    }
    // Combinations the quick-entry builder refuses: an attached house needs
    // a rectangular plan (plan shapes 0 and 1), and an attached garage
    // cannot stand beside a walkout.
    if (IW(7) >= 2 && IW(6) >= 2) {
        facts(WizardRefusal::attached_plan, 6, 0);
        return at(a.i_line[6] ? a.i_line[6] : a.i_line[7], said(5253, {num(IW(6)), num(IW(7))}));
    }
    // The garage type and the garage answer name the same garage: a type
    // of none with an attached garage, or a garage type without one, would
    // build another house than the one answered.
    if (a.i_line[18] && ((IW(18) == 0 && IW(22) == 1) || (IW(18) >= 1 && IW(22) != 1))) {
        facts(WizardRefusal::answer, 22, 0);
        const int line = a.i_line[22] ? a.i_line[22] : a.i_line[18];
        return at(line, IW(18) == 0       ? said(5306)
                        : a.i_line[22] ? said(5307, {num(IW(18)), num(IW(22))})
                                       : said(5331, {num(IW(18))}));
    }
    if (IW(22) == 1 && IW(8) >= 3) {
        facts(WizardRefusal::garage_foundation, 22, 0);
        return at(a.i_line[22] ? a.i_line[22] : a.i_line[8], said(5254, {num(IW(8))}));
    }
    // The hot-water systems of each fuel: the calculation takes no other.
    if (IW(13) >= 1 && IW(13) <= 5 && CONDAT.NUMDHW(IW(13)) > 0 && IW(14) > CONDAT.NUMDHW(IW(13))) {
        facts(WizardRefusal::system_of_fuel, 14, 0, float(CONDAT.NUMDHW(IW(13))));
        return at(a.i_line[14] ? a.i_line[14] : a.i_line[13],
                  said(5255, {num(IW(14)), num(IW(13)), num(CONDAT.NUMDHW(IW(13)))}));
    }
    // The heating systems of each fuel the builder takes as answered: the
    // electric systems 1 to 4 and its three heat pumps (5 to 7), two
    // answers of gas, oil and propane for each of the fuel's systems (the
    // even one its variant), the kinds of wood heating.  Any other number
    // would be built as the fuel's default system.
    if (IW(11) >= 1 && IW(11) <= 5) {
        const int f = IW(11);
        const long systems = f == 1 ? 7 : f <= 4 ? 2L * CONDAT.NUMSYS(f) : CONDAT.NUMSYS(f);
        if (systems > 0 && (IW(12) < 1 || IW(12) > systems)) {
            facts(WizardRefusal::system_of_fuel, 12, 0, float(systems));
            return at(a.i_line[12] ? a.i_line[12] : a.i_line[11], said(5256, {num(IW(12)), num(f), num(systems)}));
        }
    }
    // The kind of wood (i 27 heating, i 28 hot water): 1 to 4 for a wood
    // fuel, nothing for another.  A wood fuel without it takes kind 3, the
    // kind the wizard's page sends for wood and the house file keeps.
    for (const auto& [kind, fuel, out, alone] : {std::tuple<int, int, rt::int32, rt::int32>{27, 11, 5257, 5259},
                                                 std::tuple<int, int, rt::int32, rt::int32>{28, 13, 5258, 5260}}) {
        if (!a.i_line[kind]) continue;
        if (IW(fuel) == 5 && (IW(kind) < 1 || IW(kind) > 4)) return at(a.i_line[kind], said(out, {num(IW(kind))}));
        if (IW(fuel) != 5 && IW(kind) != 0) return at(a.i_line[kind], said(alone, {num(IW(fuel))}));
    }
    // The plan: each side at least two metres (6.5617 ft), or a perimeter
    // and an area that a rectangle of such sides has.  The builder's walls
    // are 0.61 m thick on each side; on a narrower plan a walkout's parts
    // come out of no size and its floor has no area.
    const bool imperial = IW(4) == 2 || IW(4) == 3;
    const float least = imperial ? 6.5617f : 2.0f;
    // And at most 100 m a side (328.084 ft): longer than any detached or
    // row house, and within what every real of the house built holds.
    const float most = imperial ? 328.084f : 100.0f;
    const std::string unit = imperial ? "ft" : "m", area = unit + "2";
    why.imperial = imperial;
    why.least_side = least;
    // A dimension of the plan (its name a numbered text) missing, or
    // under its least.
    const auto missing = [&](rt::int32 name, int k) { return said(5261, {name_of(name), num(k)}); };
    const auto under = [&](rt::int32 name, int k, float lowest, const std::string& u) {
        return at(a.r_line[k], said(5266, {name_of(name), fmt_value(lowest), u, fmt_value(RW(k))}));
    };
    const auto over = [&](rt::int32 name, int k, float highest, const std::string& u) {
        facts(WizardRefusal::answer, 0, k, RW(k));
        return at(a.r_line[k], said(5311, {name_of(name), num(k), fmt_value(highest), u, fmt_value(RW(k))}));
    };
    if (IW(24) == 2) {
        for (int k : {71, 72})
            if (!a.r_line[k]) return missing(k == 71 ? 5262 : 5263, k);
        if (!(RW(71) >= as_shown(4 * least))) {
            facts(WizardRefusal::plan_perimeter, 0, 71, RW(71), 4 * least);
            return under(5262, 71, 4 * least, unit);
        }
        if (!(RW(72) >= as_shown(least * least))) {
            facts(WizardRefusal::plan_area, 0, 72, RW(72), least * least);
            return under(5263, 72, least * least, area);
        }
        if (!(RW(71) <= 4 * most)) return over(5262, 71, 4 * most, unit);
        if (!(RW(72) <= most * most)) return over(5263, 72, most * most, area);
        // The builder's own test of a rectangle (a square's perimeter and
        // area may miss each other by the last digit of a float).
        if (qem::plan_discriminant(RW(71), RW(72)) < 0) {
            facts(WizardRefusal::plan_no_rectangle, 0, 72, RW(72), float(double(RW(71)) * RW(71) / 16.0));
            return at(a.r_line[72], said(5267, {fmt_value(RW(71)), unit,
                                                 fmt_apart(RW(72), float(double(RW(71)) * RW(71) / 16.0)), area}));
        }
        // The rectangle of that perimeter and area: its narrower side at
        // least as long as a side given by its length.
        const auto narrow_of = [&](float A) {
            const double half = RW(71) / 4.0;
            return half - std::sqrt(std::max(half * half - A, 0.0));
        };
        const auto builds = [&](float A) {
            return qem::plan_discriminant(RW(71), A) >= 0 && !(narrow_of(A) < least - 1e-4);
        };
        const double half = RW(71) / 4.0, narrow = narrow_of(RW(72));
        if (narrow < least - 1e-4) {
            // The least area of that perimeter, shown with the digits that
            // make the figure shown one that builds.
            const float lowest = float(least * (2 * half - least));
            std::string shown = fmt_value(lowest);
            for (int digits = 6; digits <= 9; ++digits) {
                const double scale = std::pow(10.0, digits - 1 - std::floor(std::log10(double(lowest))));
                char b[40];
                std::snprintf(b, sizeof b, "%.*g", digits, std::ceil(double(lowest) * scale) / scale);
                if (builds(std::strtof(b, nullptr))) {
                    shown = b;
                    break;
                }
            }
            facts(WizardRefusal::plan_narrow, 0, 72, RW(72), std::strtof(shown.c_str(), nullptr));
            why.least_length = float(half + (half - narrow));
            why.least_width = float(narrow);
            return at(a.r_line[72], said(5268, {fmt_value(RW(71)), unit, fmt_value(RW(72)), area,
                                                 fmt_value(float(half + (half - narrow))), fmt_value(float(narrow)),
                                                 unit, fmt_value(least), unit, shown, area}));
        }
    } else {
        for (int k : {1, 2}) {
            const rt::int32 side = k == 1 ? 5264 : 5265;
            if (!a.r_line[k]) return missing(side, k);
            if (!(RW(k) >= as_shown(least))) {
                facts(WizardRefusal::plan_side, 0, k, RW(k), least);
                return under(side, k, least, unit);
            }
            if (!(RW(k) <= most)) return over(side, k, most, unit);
        }
    }
    why.least_side = 0;
    for (int k = 3; k <= 6; ++k)
        if (a.r_line[k] && !(RW(k) >= 0)) {
            facts(WizardRefusal::answer, 0, k, RW(k));
            return at(a.r_line[k], said(5269, {num(k)}));
        }
    if (a.r_line[11] && !(RW(11) >= 0 && RW(11) <= 6)) return at(a.r_line[11], said(5270, {fmt_value(RW(11))}));
    // The wall height and depth are a basement's: another foundation takes
    // its heights from the library record (an answer of 0 asks for that).
    if (IW(8) >= 3)
        for (int k : {11, 12})
            if (a.r_line[k] && RW(k) != 0) {
                facts(WizardRefusal::answer, 0, k, RW(k));
                return at(a.r_line[k], said(5305, {num(k), fmt_value(RW(k)), num(IW(8))}));
            }
    // A basement wall height given (r 11 above 0) takes its depth from
    // r 12, not from the library: the basement (i 8 1) is r 12 deep below
    // grade, the shallow basement (i 8 2) 2 x r 12 - r 11 (its wall stands
    // 2 x (r 11 - r 12) above grade).  The builder takes a wall that stands
    // less than 0.01 m above grade for one of no height given and builds
    // the library's instead, and a basement with no wall below grade has
    // no below-grade wall to build: the range of r 12 that builds the
    // basement described is refused outside, naming it.  An r 11 of 0
    // takes both heights from the library, and so does an r 12 of 0 with it.
    if ((IW(8) == 1 || IW(8) == 2) && a.r_line[12] && !(RW(11) > 0) && RW(12) != 0)
        return at(a.r_line[12], said(5271));
    if ((IW(8) == 1 || IW(8) == 2) && RW(11) > 0) {
        const bool shallow = IW(8) == 2;
        const std::string kind = name_of(shallow ? 5272 : 5273), height = fmt_value(RW(11));
        if (RW(11) < 0.03f) return at(a.r_line[11], said(5274, {kind, height}));
        // The bounds to the millimetre, within the range that builds (to a
        // tenth or a hundredth of one where no millimetre lies within it).
        const double h = RW(11);
        double lower = 0, upper = 0, scale = 1000;
        for (; scale <= 1e5; scale *= 10) {
            lower = shallow ? std::ceil((h + 0.01) / 2 * scale - 1e-3) / scale : 0.01;
            upper = std::floor((h - (shallow ? 0.01 : 0.02)) * scale + 1e-3) / scale;
            if (lower <= upper) break;
        }
        const double slack = 0.05 / std::min(scale, 1e5);
        const std::string from = fmt_value(float(lower)), to = fmt_value(float(upper));
        if (!a.r_line[12]) return said(5275, {kind, height, from, to});
        if (!(RW(12) >= lower - slack))
            return at(a.r_line[12], said(shallow ? 5277 : 5276, {fmt_value(RW(12)), kind, height, from, to}));
        if (!(RW(12) <= upper + slack))
            return at(a.r_line[12], said(shallow ? 5279 : 5278, {fmt_value(RW(12)), kind, height, from, to}));
    } else if (a.r_line[12] && !(RW(12) >= 0 && (RW(11) <= 0 || RW(12) <= RW(11)))) {
        return at(a.r_line[12], said(5280, {fmt_value(RW(12))}));
    }
    // An attached garage's attached part (r 5 its width, r 6 its depth)
    // lies within the garage (r 3, r 4) and along the plan.
    if (IW(22) == 1) {
        // Its attached part is answered, 0 where the garage meets the
        // house along one side only (none would be taken as 0 silently).
        // A garage beside the house (r 5 or r 6 of 0) shelters no part of
        // it: the house is built with its door and nothing taken off.
        for (int k : {5, 6})
            if (!a.r_line[k]) return at(a.i_line[22], said(k == 5 ? 5281 : 5282, {unit}));
        // The plan's sides as the builder's garage check reads them, in
        // the same floats: the length and width answered, or the shorter
        // and the longer side of the perimeter and area.
        float length = RW(1), width = RW(2);
        if (IW(24) == 2) qem::plan_sides(RW(71), RW(72), qem::plan_side_factor(IW(6) + 1), length, width);
        // The builder holds the attached width within both sides of the
        // plan: r 5 within the narrower one.
        const bool narrower_is_length = length <= width;
        const float narrower = std::min(length, width);
        struct Inside {
            int part, whole;
            float limit;
            rt::int32 what;  // the numbered text of the limit's name
        };
        // The builder compares the answers as given, and so does the
        // check: a value past its bound by any amount is refused here.
        const Inside inside[] = {{5, 3, RW(3), 5285},
                                 {5, 0, narrower, 5333},
                                 {6, 4, RW(4), 5287},
                                 {6, 0, IW(24) == 2 ? narrower : width, 5288}};
        for (const Inside& c : inside)
            if (RW(c.part) > c.limit) {
                facts(WizardRefusal::garage_part, 0, c.part, RW(c.part), c.limit);
                // The answer the limit comes from: the garage's side, the
                // plan's side, or the area of a plan by perimeter and area.
                why.limit_element = c.whole   ? c.whole
                                    : IW(24) == 2 ? 72
                                    : &c == &inside[1] ? (narrower_is_length ? 1 : 2)
                                                       : 2;
                const std::string given = c.whole && !a.r_line[c.whole] ? said(5289, {num(c.whole)}) : std::string();
                return at_or_none(a.r_line[c.part],
                                  said(5290, {name_of(c.part == 5 ? 5283 : 5284), fmt_apart(RW(c.part), c.limit), unit,
                                              name_of(c.what), fmt_apart(c.limit, RW(c.part)), unit, given}));
            }
    }
    // The answers the builder has no value of its own for: without a
    // station the house has no climate, without a ceiling split no ceiling.
    for (const auto& [element, what] : {std::pair<int, rt::int32>{1, 5291}, std::pair<int, rt::int32>{9, 5292}})
        if (!a.i_line[element]) return said(5293, {name_of(what), num(element), num(element)});
    return {};
}

}  // namespace

bool wizard_garage_beside_house() {
    const auto& RW = WIZARD.RWIZARD;
    return WIZARD.IWIZARD(22) == 1 && !(RW(5) > 0 && RW(6) > 0);
}

bool wizard_garage_stands_out_of_one_storey() {
    const auto& IW = WIZARD.IWIZARD;
    return IW(22) == 1 && IW(19) == 2 && (IW(5) < 2 || IW(5) > 7);
}

std::string check_wizard_answers(const WizardAnswers& a, int stations, WizardRefusal* why) {
    WizardRefusal facts;
    const std::string text = check_answers(a, stations, facts);
    if (text.empty()) facts = WizardRefusal();
    else if (facts.kind == WizardRefusal::none) facts.kind = WizardRefusal::answer;
    facts.findings = text;
    if (why) *why = facts;
    return text;
}

WizardRefusal wizard_house_reason(const std::string& findings) {
    WizardRefusal r;
    if (findings.empty()) return r;
    r.findings = findings;
    const rt::int32 mode = WIZARD.IWIZARD(26);
    if (findings.find("doors and windows") != std::string::npos) {
        // Walls that hold less than their windows: the window distribution
        // put them there, in every program mode.
        r.kind = WizardRefusal::window_distribution;
        r.element = 10;
        r.value = WIZARD.IWIZARD(10);
    } else if (mode == 3 || mode == 5) {
        r.kind = WizardRefusal::mode_requirements;
        r.element = 26;
        r.value = mode;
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
    const rt::int32 kind = WIZARD.IWIZARD(16);
    const bool cooled = kind >= 1 && kind <= 3;
    WizardRefusal refused;
    {
        host::ScopedScript quiet;
        // One calculation of the house as `--calculate` runs it; `own` runs
        // it as a house of its own, without the runs of a standard's
        // reference house (which size an air conditioner of their own).
        auto calculates = [&scratch](bool own) {
            reset_abnormal_ends();
            FILNAM.HFILE1 = rt::to_stored_path(scratch);
            rt::int32 st = 0;
            HSEHND(2, st);
            if (st != 1) return false;
            if (own) RAWDAT.GENDES(87) = 1;
            // A bypass factor left by an earlier run is not this house's.
            COOLCM.ACBF = 0.0f;
            FILNAM.HFILES(1) = FILNAM.HFILE1;
            rt::int32 mode = 3;
            CALRPT(mode);
            return mode == 3 && RAWDAT.GENDES(13) >= 1 && abnormal_ends().count == 0;
        };
        if (!calculates(false)) {
            std::string shown;
            for (const host::Message& m : quiet.h.shown) shown += (shown.empty() ? "" : "\n") + m.text;
            // The air conditioner stops it when the house on its own sizes
            // one with a bypass factor outside 0 to 1 (the standard's later
            // runs size their own and leave a factor in range).
            if (cooled) {
                refused = wizard_cooling_reason();
                if (refused.kind == WizardRefusal::none) {
                    calculates(true);
                    refused = wizard_cooling_reason();
                }
            }
            if (refused.kind == WizardRefusal::none) {
                refused.kind = WizardRefusal::no_result;
                refused.findings = shown;
            }
        }
    }
    reset_abnormal_ends();
    FILNAM.HFILE1 = house;
    FILNAM.HFILES(1) = first;
    std::filesystem::remove(scratch, ec);
    return refused;
}

std::string wizard_refusal_text(const WizardAnswers& a, const WizardRefusal& r) {
    const auto line = [](int n, const std::string& reason) { return said(5201, {std::to_string(n), reason}); };
    // A refusal's words followed by the findings they name, on lines of their own.
    const auto with = [&r](const std::string& words) { return words + "\n" + r.findings; };
    switch (r.kind) {
        case WizardRefusal::none: return {};
        case WizardRefusal::mode_requirements:
            return with(line(a.i_line[26], said(5294, {std::to_string(r.value)})));
        case WizardRefusal::window_distribution:
            return with(line(a.i_line[10],
                             said(5295, {std::to_string(r.value),
                                         r.builds_with ? said(5296, {std::to_string(r.builds_with)}) : std::string()})));
        case WizardRefusal::plan_too_small: {
            const bool imperial = WIZARD.IWIZARD(4) == 2 || WIZARD.IWIZARD(4) == 3;
            const char* u = imperial ? "ft" : "m";
            const bool by_area = WIZARD.IWIZARD(24) == 2;
            // The plan's line to change: the narrower side's, or the area's.
            const int k = by_area ? 72 : WIZARD.RWIZARD(2) < WIZARD.RWIZARD(1) ? 2 : 1;
            std::string least;
            if (r.least_length > 0) {
                const float L = r.least_length, W = r.least_width;
                least = by_area ? said(5298, {fmt_value(L), fmt_value(W), u, fmt_value(2 * (L + W)), fmt_value(L * W)})
                                : said(5299, {fmt_value(L), fmt_value(W), u});
            }
            const std::string words = said(5297, {by_area ? "71, r 72" : "1, r 2", least});
            return with(a.r_line[k] ? line(a.r_line[k], words) : words);
        }
        case WizardRefusal::plan_side:
        case WizardRefusal::plan_perimeter:
        case WizardRefusal::plan_area:
        case WizardRefusal::plan_no_rectangle:
        case WizardRefusal::plan_narrow:
        case WizardRefusal::attached_plan:
        case WizardRefusal::garage_foundation:
        case WizardRefusal::garage_part:
        case WizardRefusal::system_of_fuel:
        case WizardRefusal::answer: return r.findings;  // the answers check's own wording
        case WizardRefusal::house_check: return with(said(5300));
        case WizardRefusal::no_result: return r.findings.empty() ? said(5301) : with(said(5302));
        case WizardRefusal::solar_hot_water: return line(a.i_line[13], said(5252));
        case WizardRefusal::half_storey_roof: {
            const auto metres = [](float v) {
                char b[32];
                std::snprintf(b, sizeof b, "%.2f", double(v));
                return std::string(b);
            };
            const char* u = r.imperial ? "ft" : "m";
            return line(a.i_line[5] ? a.i_line[5] : a.library_line,
                        said(5303, {std::to_string(r.value), metres(r.ridge), u, metres(r.ceiling), u}));
        }
        case WizardRefusal::cooling_bypass: {
            char load[32], bypass[32];
            std::snprintf(load, sizeof load, "%.0f", double(r.load));
            std::snprintf(bypass, sizeof bypass, "%.4g", double(r.bypass));
            return line(a.i_line[16], said(5304, {std::to_string(r.value), std::to_string(r.station),
                                                   r.city.empty() ? std::string() : " (" + r.city + ")", load, bypass}));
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
