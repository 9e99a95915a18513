// Room totals: the air-leakage and ventilation shares of the rooms, their
// total loads and supply air flows, and the house design totals.
#include "rt/std_common.h"

#include <algorithm>

#include "qor/rooms.h"
#include "rooms_internal.h"

namespace qor {

using rooms::diagline;

// Builds the house totals in ROOMTOTALS from loads already present in ROOMSUMMARY and RFNDATN.
// Bare room loads are summed first, because the leakage and ventilation load is shared out in
// proportion to them; the completed room loads are then joined with the foundation loads, and the
// house sums fix the factors that turn loads into air flows. Cooling gains must already be in
// columns 8 and 9 of the rooms and 49 and 50 of the foundations.
void ROOMSUM(const rt::int32& no_rooms) {
    auto& S = ROOMDAT.ROOMSUMMARY;
    auto& T = ROOMDAT.ROOMTOTALS;
    auto& F = BSMT96.RFNDATN;
    const int nrooms = std::min<int>(ROOMDAT.NROOMS, 32);

    rt::real4 fhl = 0.0f, fcl = 0.0f;
    for (int f = 1; f <= 24; ++f) {
        fhl += F(f, 39);
        fcl += F(f, 40);
    }
    diagline(" FoundationHL", F(1, 39), F(2, 39), fhl);
    diagline(" FoundationCL", F(1, 40), F(2, 40), fcl);
    T(2) = fhl;
    T(3) = fcl;

    rt::real4 area = RAWDAT.GENDAT(119), bh = 0.0f, bc = 0.0f;
    for (int r = 1; r <= nrooms; ++r) {
        area += S(r, 1);
        bh += std::max(0.0f, S(r, 2));
        bc += std::max(0.0f, S(r, 3));
    }
    T(1) = area;
    diagline(" ROOMSUM Bare load", bh, bc);

    const rt::real4 v = CALDAT.VolHse;
    // Share of the house volume left after GENDAT(2), at least 0.01: 500 with 100 taken off gives
    // 0.8.
    const rt::real4 fv = v > 0.0f ? std::max(0.01f, (v - RAWDAT.GENDAT(2)) / v) : 0.01f;
    // Load per unit of bare load. Rooms of 2000 and 3000 sharing 1000 get a factor of 0.2, so 400
    // and 600. A negligible sum gives 0 instead of a division by almost nothing.
    const rt::real4 fh = bh >= 0.1f ? fv * ROOMDAT.RVNTHTR(1) / bh : 0.0f;
    const rt::real4 fc = bc >= 0.1f ? fv * ROOMDAT.RVNTHTR(2) / bc : 0.0f;

    rt::real4 h = 0.0f, c = 0.0f;
    for (int r = 1; r <= nrooms; ++r) {
        S(r, 10) = std::max(0.0f, fh * S(r, 2));
        S(r, 4) = std::max(0.0f, S(r, 10) + S(r, 2));
        S(r, 11) = std::max(0.0f, fc * S(r, 3));
        S(r, 5) = std::max(0.0f, S(r, 9) + S(r, 8) + S(r, 11) + S(r, 3));
        h += S(r, 4);
        c += S(r, 5);
        diagline(" Heat Inf/Vent", r, S(r, 10), S(r, 4));
        diagline(" Cool Inf/Vent", r, S(r, 3), S(r, 11), S(r, 8), S(r, 9), S(r, 5));
    }

    rt::real4 nh = 0.0f, nc = 0.0f;
    for (int f = 1; f <= 24; ++f) {
        const rt::int32 t = BSMT96.IFNDATN(f, 1);
        if (t <= 1 || t >= 8) continue;
        if (t == 2 || t == 7) {
            // The gains are added in place, so column 52 must be freshly computed before each
            // call.
            if (no_rooms == 0) F(f, 52) += F(f, 50) + F(f, 49);
            nh += F(f, 51);
            nc += F(f, 52);
        } else {
            nh += F(f, 43);
            nc += F(f, 44);
        }
    }
    T(10) = nh;
    T(11) = nc;
    diagline(" RoomTotals(4)", h, nh, h + nh);
    h += nh;
    c += nc;
    T(4) = h;
    T(5) = c;

    const rt::real4 kh = 0.0253f;
    const rt::real4 latent = RAWDAT.GENDAT(114);
    rt::real4 dts = 9.5f;
    // The sensible share picks the temperature difference: 3000 sensible with 1000 latent is 0.75,
    // hence 11.5. A zero sum keeps 9.5 and avoids the division.
    if (latent + c != 0.0f) {
        const rt::real4 shr = c / (latent + c);
        dts = shr < 0.8f ? 11.5f : shr < 0.85f ? 10.5f : 9.5f;
    }
    const rt::real4 kc = 1.0f / (dts * 1.2f);
    for (int r = 1; r <= nrooms; ++r) {
        S(r, 6) = S(r, 4) * kh;
        S(r, 7) = S(r, 5) * kc;
    }
    for (int f = 1; f <= 24; ++f) {
        const rt::int32 t = BSMT96.IFNDATN(f, 1);
        if (t != 2 && t != 7) continue;
        F(f, 41) = std::max(0.0f, F(f, 51) * kh);
        F(f, 42) = std::max(0.0f, F(f, 52) * kc);
    }
    T(6) = kh * h;
    T(7) = kc * c;
    T(8) = latent + c;
    diagline(" RoomTotals(8)", nc, c, latent, T(8));
    T(9) = T(7);
    for (int f = 1; f <= 24; ++f) {
        // Both totals are added to without being cleared here, so they need to be zero on entry.
        T(12) += F(f, 51);
        T(13) += F(f, 52);
    }
    std::string s = " RoomSummary(i,5";
    for (int r = 1; r <= nrooms; ++r) s += rooms::line("", S(r, 5));
    WINMSG(s);
}

}  // namespace qor
