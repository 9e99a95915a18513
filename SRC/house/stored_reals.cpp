// Every real the house data file's records hold, as the records describe
// them (records.h, the one description the reader and the writer run): each
// finite and within its field's range, the sizes of a house in its own
// units where a field has them, a bound no house's value comes near else.
// A stored 1e25, infinity or NaN passes every "below" and "above" test of
// the steps after it and gives figures that look like results; it is
// refused, naming its record and field, when a file is read and before
// anything is derived from it.
#include "rt/std_common.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "records.h"

namespace qor {

namespace {

// No real of a house description, in any of its units (a capacity in
// Btu/h, an area in square feet, a volume in cubic feet), comes near this.
constexpr double kLargest = 1e9;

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

// The name of element k of a member of type T: the member itself for a
// scalar, its element by its indexes for an array (one stored by its first
// index keeps that index last).
template <class T>
struct Namer {
    static std::string of(const char* name, std::size_t) { return name; }
};
template <class T, int... D>
struct Namer<rt::FArray<T, D...>> {
    static std::string of(const char* name, std::size_t k) {
        return element_name(name, indexes_of(k, rt::FArray<T, D...>::extents));
    }
};
template <class T, int F, int... D>
struct Namer<rt::FArrayByFirst<T, F, D...>> {
    static std::string of(const char* name, std::size_t k) {
        using A = rt::FArrayByFirst<T, F, D...>;
        const auto stored = indexes_of(k, A::Storage::extents);
        std::array<std::size_t, A::rank> at{};
        at[0] = stored[A::rank - 1];
        for (std::size_t d = 1; d < std::size_t(A::rank); ++d) at[d] = stored[d - 1];
        return element_name(name, at);
    }
};

// A named member of a block: where it lies and how its elements are named.
struct Member {
    const char* name;
    const char* at;
    std::size_t bytes;
    std::size_t width;
    std::string (*of)(const char*, std::size_t);
};
template <class M>
Member member(const char* name, const M& m) {
    return {name, reinterpret_cast<const char*>(&m), sizeof(M), hdf::RealWidth<M>::value, &Namer<M>::of};
}
#define QOR_MEMBER(B, F) member(#B "." #F, B.F)

// The members of the blocks that the messages name by their own names.
const std::vector<Member>& members() {
    static const std::vector<Member> m = {
        QOR_MEMBER(RAWDAT, SECTAD), QOR_MEMBER(RAWDAT, ROOFSL), QOR_MEMBER(RAWDAT, WCFREL),
        QOR_MEMBER(RAWDAT, WINDOW), QOR_MEMBER(RAWDAT, ATTREL), QOR_MEMBER(RAWDAT, DHWDAT),
        QOR_MEMBER(RAWDAT, DHWMDAT), QOR_MEMBER(RAWDAT, AIM2R), QOR_MEMBER(RAWDAT, GENDAT),
        QOR_MEMBER(RAWDAT, SCHEDULE), QOR_MEMBER(RAWDAT, RADREL), QOR_MEMBER(RAWDAT, SUPREL),
        QOR_MEMBER(RAWDAT, DT1REL), QOR_MEMBER(RAWDAT, DT2REL), QOR_MEMBER(RAWDAT, RFOSEQP),
        QOR_MEMBER(RAWDAT, SPDWEF), QOR_MEMBER(RAWDAT, OCCFRC), QOR_MEMBER(RAWDAT, TMAIN),
        QOR_MEMBER(RAWDAT, TBSMNT), QOR_MEMBER(RAWDAT, TCRAWL), QOR_MEMBER(RAWDAT, RDR4),
        QOR_MEMBER(RAWDAT, HSEVOL), QOR_MEMBER(RAWDAT, VNTFLO), QOR_MEMBER(RAWDAT, VNTACH),
        QOR_MEMBER(RAWDAT, RDR8), QOR_MEMBER(RAWDAT, BASTOT), QOR_MEMBER(RAWDAT, HOTWAT),
        QOR_MEMBER(RAWDAT, SHCAP), QOR_MEMBER(RAWDAT, RDR12), QOR_MEMBER(RAWDAT, AIR50P),
        QOR_MEMBER(RAWDAT, LEAKAR), QOR_MEMBER(RAWDAT, CSIA), QOR_MEMBER(RAWDAT, SplitGn),
        QOR_MEMBER(RAWDAT, EXTELC), QOR_MEMBER(BSMT96, RFNDATN), QOR_MEMBER(BSMT96, RATTACHTO),
        QOR_MEMBER(BSMT96, RSPECEXPOSED), QOR_MEMBER(CALDAT, ARNET), QOR_MEMBER(CALDAT, AREA),
        QOR_MEMBER(CALDAT, RVALUE), QOR_MEMBER(CALDAT, ELAREA), QOR_MEMBER(CALDAT, ELRVAL),
        QOR_MEMBER(CALDAT, Q), QOR_MEMBER(CALDAT, QCOMP), QOR_MEMBER(CALDAT, THRMLD),
        QOR_MEMBER(CALDAT, INTGN), QOR_MEMBER(CALDAT, SOLGN), QOR_MEMBER(CALDAT, AUXHT),
        QOR_MEMBER(CALDAT, TMPCS), QOR_MEMBER(CALDAT, TOTSG), QOR_MEMBER(CALDAT, YUCON),
        QOR_MEMBER(CALDAT, ABHTR), QOR_MEMBER(CALDAT, AACHR), QOR_MEMBER(CALDAT, DSGNHL),
        QOR_MEMBER(CALDAT, AUXANN), QOR_MEMBER(CALDAT, IGNANN), QOR_MEMBER(CALDAT, SGNANN),
        QOR_MEMBER(CALDAT, GHLANN), QOR_MEMBER(CALDAT, IGNFRC), QOR_MEMBER(CALDAT, SGNFRC),
        QOR_MEMBER(CALDAT, C8VAL), QOR_MEMBER(CALDAT, FLOCOF), QOR_MEMBER(CALDAT, FLOEXN),
        QOR_MEMBER(CALDAT, VNTRQ2), QOR_MEMBER(CALDAT, VNTRQ1), QOR_MEMBER(CALDAT, Sarea),
        QOR_MEMBER(CALDAT, EffMF), QOR_MEMBER(ROOMDAT, RSECTAD), QOR_MEMBER(ROOMDAT, RROOFSL),
        QOR_MEMBER(ROOMDAT, RWCFREL), QOR_MEMBER(ROOMDAT, RWINDOW), QOR_MEMBER(ROOMDAT, RAREA),
        QOR_MEMBER(ROOMDAT, RARNET), QOR_MEMBER(ROOMDAT, RELAREA), QOR_MEMBER(ROOMDAT, RELRVAL),
        QOR_MEMBER(ROOMDAT, RELANET), QOR_MEMBER(ROOMDAT, ROOMSUMMARY), QOR_MEMBER(ROOMDAT, RROOMDIM),
    };
    return m;
}
#undef QOR_MEMBER

// The blocks the records read and write, for a real of a member without a
// name of its own: named by its 4-byte element of the block (0-based, as
// the main program numbers a block's elements).
struct Block {
    const char* name;
    const char* at;
    std::size_t bytes;
};
template <class B>
Block block(const char* name, const B& b) {
    return {name, reinterpret_cast<const char*>(&b), sizeof(B)};
}
#define QOR_BLOCK(B) block(#B, B)
const std::vector<Block>& blocks() {
    static const std::vector<Block> b = {
        QOR_BLOCK(RAWDAT), QOR_BLOCK(CALDAT), QOR_BLOCK(ROOMDAT), QOR_BLOCK(BSMT96),
        QOR_BLOCK(HEATPM), QOR_BLOCK(COOLCM), QOR_BLOCK(HRVDAT), QOR_BLOCK(SUMMR1),
        QOR_BLOCK(PARM),   QOR_BLOCK(FUELC01), QOR_BLOCK(GARAGEDAT), QOR_BLOCK(QEM001),
        QOR_BLOCK(METER01), QOR_BLOCK(CODAT1), QOR_BLOCK(LIBREC1), QOR_BLOCK(ORBDAT),
        QOR_BLOCK(CONDAT),  QOR_BLOCK(MCP001), QOR_BLOCK(QEM006), QOR_BLOCK(WIZARD),
        QOR_BLOCK(DEVICE),  QOR_BLOCK(JUSTIFYDLG), QOR_BLOCK(ECODAT), QOR_BLOCK(CMPDAT),
    };
    return b;
}
#undef QOR_BLOCK

// The values a calculation derives that the records carry beside the
// description (the results, the totals and sizes the check derives): no
// part of what a check before the calculation looks at, where a figure of
// the last calculation, made from a value since mended, would refuse the
// mended house.  (The entries' areas and resistances and the mass
// fraction are the description's, set by the desktop's records.)
bool derived(const char* p) {
    auto in = [p](const auto& m) {
        const char* at = reinterpret_cast<const char*>(&m);
        return p >= at && p < at + sizeof m;
    };
    if (in(CALDAT)) return !in(CALDAT.ELAREA) && !in(CALDAT.ELRVAL) && !in(CALDAT.EffMF);
    return in(SUMMR1) || in(ROOMDAT.ROOMSUMMARY) || in(ROOMDAT.RAREA) || in(ROOMDAT.RARNET) ||
           in(ROOMDAT.RELANET) || in(COOLCM.CCR6);
}

std::string name_of(const char* p) {
    for (const Member& m : members())
        if (p >= m.at && p < m.at + m.bytes) return m.of(m.name, std::size_t(p - m.at) / m.width);
    for (const Block& b : blocks())
        if (p >= b.at && p < b.at + b.bytes) return std::string(b.name) + " element " + std::to_string((p - b.at) / 4);
    return "a real";
}

std::string number_text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "infinity" : "-infinity";
    char b[40];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// The range of the field at p: the sizes the air-leakage model and the
// volume checks take from the house, in the house's units; the largest
// value of a house else.
struct Range {
    double lo = -kLargest, hi = kLargest;
    const char* unit = "";
};
Range range_of(const char* p) {
    const char letter = RAWCHR.CHSW(1)[0];
    const bool metric = letter != 'I' && letter != 'U';
    const double m = metric ? 1.0 : 3.28084;     // metres in the house's length unit
    const double m3 = metric ? 1.0 : 35.314667;  // cubic metres in its volume unit
    auto is = [p](const rt::real4& f) { return p == reinterpret_cast<const char*>(&f); };
    if (is(RAWDAT.AIM2R(1)) || is(RAWDAT.AIM2R(2))) return {0, 1000 * m, metric ? "m" : "ft"};
    if (is(RAWDAT.HSEVOL)) return {0, 1e7 * m3, metric ? "m3" : "ft3"};
    if (is(RAWDAT.AIR50P)) return {0, 1000, "/h"};
    return {};
}

// The writer's walk over the records, looking at every real as it goes
// (the items point into the blocks, and at the writer's own values, which
// are looked at while they live).
struct Look {
    static constexpr bool reading = false;
    const hdf::Context* c = nullptr;
    bool description_only = false;
    StoredRealProblem found;
    int transfer(const hdf::Items& it) {
        const char* lo = reinterpret_cast<const char*>(c);
        for (const hdf::Item& i : it.items()) {
            if (!found.field.empty()) return 1;
            const char* p = static_cast<const char*>(i.p);
            if (i.real == 0 || (p >= lo && p < lo + sizeof *c)) continue;
            for (std::size_t k = 0; k + i.real <= i.n; k += i.real) {
                double v = 0;
                if (i.real == 4) {
                    float f;
                    std::memcpy(&f, p + k, 4);
                    v = f;
                } else {
                    std::memcpy(&v, p + k, 8);
                }
                if (description_only && derived(p + k)) continue;
                const Range r = range_of(p + k);
                // (Written so that NaN fails it.)
                if (std::isfinite(v) && v >= r.lo && v <= r.hi) continue;
                found.field = name_of(p + k);
                found.value = number_text(v);
                found.range = number_text(r.lo) + " .. " + number_text(r.hi) + (*r.unit ? " " : "") + r.unit;
                found.record = c->errloc;
                return 1;
            }
        }
        return 0;
    }
    static bool stops(int st) { return st > 0; }
};

}  // namespace

StoredRealProblem stored_real_problem(bool description_only) {
    hdf::Context c;
    Look look;
    look.c = &c;
    look.description_only = description_only;
    // The records of the results follow a house's results mark: left out
    // of a description.
    const rt::int32 results = RAWDAT.GENDES(13);
    if (description_only) RAWDAT.GENDES(13) = 0;
    hdf::house_records(look, c);
    RAWDAT.GENDES(13) = results;
    return look.found;
}

}  // namespace qor
