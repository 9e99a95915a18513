// The real values of the house description the check and the calculation
// read: every one finite and of a size a house can have.  A stored value
// of 1e25 or infinity passes every "below" and "above" test of the steps
// after it and gives figures that look like results; it is refused, naming
// its field, before anything is derived from it.
#include "rt/std_common.h"

#include <cmath>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "house_check_internal.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/check/house_check.h"

namespace qor {

namespace {

// No real of a house description, in any of its units (a capacity in
// Btu/h, an area in square feet, a volume in cubic feet), comes near this.
constexpr double kLargest = 1e9;

std::string number_text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "infinity" : "-infinity";
    char b[40];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// The indexes (1-based) of element k of storage of the extents given
// (first index fastest).
template <std::size_t R>
std::array<std::size_t, R> indexes_of(std::size_t k, const std::array<int, R>& extents) {
    std::array<std::size_t, R> at{};
    for (std::size_t d = 0; d < R; ++d) {
        at[d] = k % std::size_t(extents[d]) + 1;
        k /= std::size_t(extents[d]);
    }
    return at;
}

template <std::size_t R>
std::string element_name(const char* name, const std::array<std::size_t, R>& at) {
    std::string s = std::string(name) + "(";
    for (std::size_t d = 0; d < R; ++d) s += (d ? "," : "") + std::to_string(at[d]);
    return s + ")";
}

// The name of element k of an array's storage.
template <class T, int... D>
std::string element_name(const char* name, const rt::FArray<T, D...>&, std::size_t k) {
    return element_name(name, indexes_of(k, rt::FArray<T, D...>::extents));
}
// (An array stored by its first index keeps that index last.)
template <class T, int F, int... D>
std::string element_name(const char* name, const rt::FArrayByFirst<T, F, D...>&, std::size_t k) {
    using A = rt::FArrayByFirst<T, F, D...>;
    const auto stored = indexes_of(k, A::Storage::extents);
    std::array<std::size_t, A::rank> at{};
    at[0] = stored[A::rank - 1];
    for (std::size_t d = 1; d < std::size_t(A::rank); ++d) at[d] = stored[d - 1];
    return element_name(name, at);
}

struct Scan {
    HouseRealProblem found;
    bool done() const { return !found.field.empty(); }

    void value(const std::string& field, double v, double lo, double hi, const std::string& unit) {
        if (done() || (std::isfinite(v) && v >= lo && v <= hi)) return;
        found.field = field;
        found.value = number_text(v);
        found.range = number_text(lo) + " .. " + number_text(hi) + (unit.empty() ? "" : " " + unit);
    }
    template <class A>
    void array(const char* name, const A& a) {
        for (std::size_t k = 0; k < A::size() && !done(); ++k) {
            const double v = a.data()[k];
            if (!std::isfinite(v) || std::fabs(v) > kLargest) value(element_name(name, a, k), v, -kLargest, kLargest, "");
        }
    }
    // An array of the rooms (stored room by room): the first `rooms` only,
    // the others being no part of the house.
    template <class T, int F, int... D>
    void rooms_array(const char* name, const rt::FArrayByFirst<T, F, D...>& a, int rooms) {
        using A = rt::FArrayByFirst<T, F, D...>;
        for (int r = 1; r <= rooms && !done(); ++r) {
            const T* g = a.group_data(r);
            for (std::size_t k = 0; k < A::group && !done(); ++k) {
                const double v = g[k];
                if (std::isfinite(v) && std::fabs(v) <= kLargest) continue;
                const auto rest = indexes_of(k, std::array<int, sizeof...(D)>{D...});
                std::array<std::size_t, A::rank> at{};
                at[0] = std::size_t(r);
                for (std::size_t d = 1; d < std::size_t(A::rank); ++d) at[d] = rest[d - 1];
                value(element_name(name, at), v, -kLargest, kLargest, "");
            }
        }
    }
    void scalar(const std::string& name, double v) { value(name, v, -kLargest, kLargest, ""); }
};

// A field with its meaning (item `k` of list 1197, in the user's language).
std::string named(const char* field, int k) {
    const std::string meaning = hsechk::list_item(1197, k);
    return meaning.empty() ? std::string(field) : std::string(field) + " (" + meaning + ")";
}

}  // namespace

HouseRealProblem house_real_problem() {
    const RAWDAT_t& d = RAWDAT;
    Scan s;
    // The sizes the air-leakage model and the volume checks take from the
    // house, in the house's units.
    const char letter = RAWCHR.CHSW(1)[0];
    const bool metric = letter != 'I' && letter != 'U';
    const double m = metric ? 1.0 : 3.28084;      // metres in the house's length unit
    const double m3 = metric ? 1.0 : 35.314667;   // cubic metres in its volume unit
    const char* length = metric ? "m" : "ft";
    s.value(named("RAWDAT.AIM2R(1)", 1), d.AIM2R(1), 0, 1000 * m, length);
    s.value(named("RAWDAT.AIM2R(2)", 2), d.AIM2R(2), 0, 1000 * m, length);
    s.value(named("RAWDAT.HSEVOL", 3), d.HSEVOL, 0, 1e7 * m3, metric ? "m3" : "ft3");
    s.value(named("RAWDAT.AIR50P", 4), d.AIR50P, 0, 1000, "/h");
    // Every other real of the description: finite and of a house's size.
    s.array("RAWDAT.SECTAD", d.SECTAD);
    s.array("RAWDAT.ROOFSL", d.ROOFSL);
    s.array("RAWDAT.WCFREL", d.WCFREL);
    s.array("RAWDAT.WINDOW", d.WINDOW);
    s.array("RAWDAT.ATTREL", d.ATTREL);
    s.array("RAWDAT.DHWDAT", d.DHWDAT);
    s.array("RAWDAT.DHWMDAT", d.DHWMDAT);
    s.array("RAWDAT.AIM2R", d.AIM2R);
    s.array("RAWDAT.GENDAT", d.GENDAT);
    s.array("RAWDAT.SCHEDULE", d.SCHEDULE);
    s.array("RAWDAT.RADREL", d.RADREL);
    s.array("RAWDAT.SUPREL", d.SUPREL);
    s.array("RAWDAT.DT1REL", d.DT1REL);
    s.array("RAWDAT.DT2REL", d.DT2REL);
    s.array("RAWDAT.RFOSEQP", d.RFOSEQP);
    s.array("RAWDAT.SPDWEF", d.SPDWEF);
    s.array("RAWDAT.OCCFRC", d.OCCFRC);
    s.scalar(named("RAWDAT.TMAIN", 5), d.TMAIN);
    s.scalar(named("RAWDAT.TBSMNT", 6), d.TBSMNT);
    s.scalar(named("RAWDAT.TCRAWL", 7), d.TCRAWL);
    s.scalar("RAWDAT.RDR4", d.RDR4);
    s.scalar(named("RAWDAT.VNTFLO", 8), d.VNTFLO);
    s.scalar("RAWDAT.VNTACH", d.VNTACH);
    s.scalar(named("RAWDAT.RDR8", 9), d.RDR8);
    s.scalar(named("RAWDAT.BASTOT", 10), d.BASTOT);
    s.scalar(named("RAWDAT.HOTWAT", 11), d.HOTWAT);
    s.scalar(named("RAWDAT.SHCAP", 12), d.SHCAP);
    s.scalar("RAWDAT.RDR12", d.RDR12);
    s.scalar(named("RAWDAT.LEAKAR", 13), d.LEAKAR);
    s.scalar("RAWDAT.CSIA", d.CSIA);
    s.scalar("RAWDAT.SplitGn", d.SplitGn);
    s.scalar(named("RAWDAT.EXTELC", 14), d.EXTELC);
    s.array("BSMT96.RFNDATN", BSMT96.RFNDATN);
    s.scalar("CALDAT.EffMF", CALDAT.EffMF);
    s.array("CALDAT.ELAREA", CALDAT.ELAREA);
    s.array("CALDAT.ELRVAL", CALDAT.ELRVAL);
    // The rooms' copies of the envelope, of the rooms the house has.
    const ROOMDAT_t& rooms = ROOMDAT;
    const int n = std::clamp<int>(rooms.NROOMS, 0, 32);
    s.rooms_array("ROOMDAT.RSECTAD", rooms.RSECTAD, n);
    s.rooms_array("ROOMDAT.RROOFSL", rooms.RROOFSL, n);
    s.rooms_array("ROOMDAT.RWCFREL", rooms.RWCFREL, n);
    s.rooms_array("ROOMDAT.RWINDOW", rooms.RWINDOW, n);
    s.rooms_array("ROOMDAT.RELAREA", rooms.RELAREA, n);
    s.rooms_array("ROOMDAT.RELRVAL", rooms.RELRVAL, n);
    s.rooms_array("ROOMDAT.RROOMDIM", rooms.RROOMDIM, n);
    return s.found;
}

std::string house_real_message(const HouseRealProblem& p) {
    std::string m = hsechk::format_text(1198, {p.field, p.value, p.range});
    while (!m.empty() && m.back() == ' ') m.pop_back();
    return m;
}

}  // namespace qor
