// Design heat loss and heat gain of crawl spaces and slabs on grade.
#include "rt/std_common.h"

#include <algorithm>

#include "qor/rooms.h"
#include "rooms_internal.h"

namespace qor {

namespace {

// Indoor heating temperature, raised by radiant heating of surface `kind`
// (3 crawl spaces, 4 slabs).
rt::real4 heating_indoor(int kind) {
    rt::real4 ti = RAWDAT.GENDAT(10);
    // GENDES(62) equal to 2 turns the radiant adjustment on, and the share stored as a percentage
    // becomes a fraction. A surface temperature below 21 is replaced by 33. With ti 21, a share of
    // 50 and tr 33 the result is 21 + 0.5 * 12 = 27.
    if (RAWDAT.GENDES(62) == 2) {
        const rt::real4 fr = RAWDAT.RADREL(1, 2, kind) * 0.01f;
        if (fr > 0.0001f) {
            rt::real4 tr = RAWDAT.RADREL(1, 1, kind);
            if (tr < 21.0f) tr = 33.0f;
            ti += fr * (tr - ti);
        }
    }
    return ti;
}

int month_or(int m, int fallback) { return (m >= 1 && m <= 12) ? m : fallback; }

// Exposed perimeter of foundation i; pa and aa receive the attached
// perimeter and wall area.  Negative values show message `text` and give 0.
rt::real4 exposed_fraction(int i, rt::real4 p, rt::real4& pa, rt::real4& aa, rt::real4 wall_area, int text) {
    const auto& B = BSMT96;
    rt::real4 pe = p;
    pa = aa = 0.0f;
    // Mode 1 gives the exposed perimeter directly and derives the attached part; mode 2 sums the
    // attached lengths and areas over 24 slots and derives the exposed part. In any other mode the
    // whole perimeter counts as exposed.
    if (B.ISPECEXPOSED(i) == 1) {
        pe = B.RSPECEXPOSED(i, 1);
        pa = p - pe;
        aa = wall_area - pe * B.RFNDATN(i, 1);
    } else if (B.ISPECEXPOSED(i) == 2) {
        for (int k = 1; k <= 24; ++k)
            if (B.IATTACHTO(i, k) > 0) {
                pa += B.RATTACHTO(i, k, 3);
                aa += B.RATTACHTO(i, k, 1);
            }
        pe = p - pa;
    }
    if (pe < 0.0f) {
        const std::string msg = rooms::numbered(text, {i, pa, p});
        WINMSG(msg);
        WINMB(msg);
        pe = 0.0f;
    }
    // The division needs p above zero, which both callers ensure by raising the perimeter to at
    // least 1. The clamp also holds the fraction at 1 when the specified exposed length exceeds p.
    return std::clamp(pe / p, 0.0f, 1.0f);
}

}  // namespace

// Kind 6 exchanges heat straight with the outdoor air. The other kinds first solve for the
// temperature at which the space balances, then take the floor flow from it. The conductances
// found for heating are reused for cooling.
void CRAWL_DESIGN_HEAT_LOSS_GAIN(const rt::int32& i, FoundationLoads& loads, const rt::int32& diag) {
    auto& F = BSMT96.RFNDATN;
    const int t = BSMT96.IFNDATN(i, 1);
    const int mh = RAWDAT.GENDES(96) > 0 ? std::min<int>(RAWDAT.GENDES(96), 12) : 1;
    const rt::real4 tg = PARM.DGT;
    rt::real4 qh = 0.0f;
    rt::real4 ti = heating_indoor(3);
    rt::real4 r = F(i, 16);
    // A missing or tiny floor resistance becomes 0.1, so the division for uf cannot blow up.
    if (r < 0.01f) r = 0.1f;
    if (t == 6) r += 0.5f;
    const rt::real4 uf = F(i, 5) / r;
    rt::real4 qf = 0.0f, uwl = 0.0f, uw = 0.0f, uv = 0.0f, ug = 0.0f;
    if (t == 6) {
        qf = uf * (ti - PARM.DHDBT);
    } else {
        const rt::real4 p = std::max(F(i, 3), 1.0f);
        const int j = std::clamp<int>(BSMT96.IFNDATN(i, 10), 1, 64);
        rt::real4 pa = 0.0f, aa = 0.0f;
        const rt::real4 fe = exposed_fraction(i, p, pa, aa, CALDAT.ELAREA(5, j), 1557);
        rt::real4 aw = 0.0f;
        // Rows 18 to 25 hold windows by orientation, and CMPPTR numbers the same rows from 1. An
        // opening counts here when its host is kind 5 with this foundation's number; the
        // resistance test keeps zero out of the divisor.
        for (int k = 18; k <= 25; ++k)
            for (int n = 1; n <= std::clamp<int>(RAWDAT.NTRIES(k), 0, 64); ++n)
                if (SUMMR1.CMPPTR(k - 17, n, 1) == 5 && SUMMR1.CMPPTR(k - 17, n, 2) == i &&
                    CALDAT.ELRVAL(k, n) > 0.0f) {
                    uw += CALDAT.ELAREA(k, n) / CALDAT.ELRVAL(k, n);
                    aw += CALDAT.ELAREA(k, n);
                }
        const rt::real4 an = CALDAT.ELAREA(5, j) - aw - aa;
        if (an < 0.0f) {
            const std::string msg = rooms::numbered(1558, {i, std::string("\n"), CALDAT.ELAREA(5, j), aw, aa, an});
            WINMSG(msg);
            WINMB(msg);
        } else if (CALDAT.ELRVAL(5, j) > 0.0f) {
            uwl = an / CALDAT.ELRVAL(5, j);
        }
        // Floor area times height is the air volume, so this is the conductance of 0.5 air changes
        // for kind 5 and 0.1 for the others.
        uv = CONDAT.AIRCAP * (F(i, 5) * F(i, 1)) * (t == 5 ? 0.5f : 0.1f);
        const rt::real4 qb = PARM.FHLMON(1, i, mh) * fe;
        ug = F(i, 11) * fe;
        const rt::real4 out = uwl + uw + uv;
        const rt::real4 sum = out + ug + uf;
        // Solves uf * (ti - te) = qb + ug * (te - tg) + out * (te - outdoor) for te. With uf 50,
        // ti 20, out 50, outdoor -20 and no ground terms, te is 0.
        const rt::real4 te = sum > 0.0f ? (uf * ti - qb + ug * tg + out * PARM.DHDBT) / sum : ti;
        if (diag != 0) WINMSG(rooms::line(" C/S equiTemp", i, te, uf, uwl, uw, uv, ug, qb));
        rt::real4 tc = 15.0f;
        if (RAWCHR.CSBSMT(1) == std::string_view("H") && te < 15.0f) {
            // Holding the space at 15 takes its losses at 15 less what the floor above supplies.
            // In the example above that is 50 * 35 - 50 * 5 = 1500 W, and qf below becomes 250 W.
            qh = out * (15.0f - PARM.DHDBT) + qb + ug * (15.0f - tg) - uf * (ti - 15.0f);
            if (diag != 0) WINMSG(rooms::line(" C/S Heated", i, qh));
        } else {
            tc = te;
            if (diag != 0) WINMSG(rooms::line(" C/S UnHeated", i, tc));
        }
        qf = uf * (ti - tc);
    }
    F(i, 39) = qh;
    F(i, 43) = qf;
    loads(i, 1) = qh + qf;
    if (diag != 0) WINMSG(rooms::line(" Crawl Space HLR", i, qh, qf, loads(i, 1)));

    const int mc = month_or(RAWDAT.GENDES(12), 7);
    const rt::real4 tic = RAWDAT.GENDAT(11);
    rt::real4 g;
    if (t == 6) {
        // Gains are positive into the house, hence the minus sign: a floor colder than the outdoor
        // air gives a positive value.
        g = -uf * (tic - PARM.DCDBT);
    } else {
        const rt::real4 qb = PARM.FHLMON(1, i, mc);
        const rt::real4 out = uwl + uw + uv;
        const rt::real4 sum = out + ug + uf;
        const rt::real4 te = sum > 0.0f ? (uf * tic - qb + ug * tg + out * PARM.DCDBT) / sum : tic;
        g = -uf * (tic - te);
    }
    loads(i, 2) = g;
    F(i, 44) = g;
    if (diag != 0) WINMSG(rooms::line(" C/S Design HLR, HGR", i, loads(i, 1), g));
}

void SLAB_DESIGN_HEAT_LOSS_GAIN(const rt::int32& i, FoundationLoads& loads, const rt::int32& diag) {
    auto& F = BSMT96.RFNDATN;
    const int mh = RAWDAT.GENDES(96) > 0 ? std::min<int>(RAWDAT.GENDES(96), 12) : 1;
    const rt::real4 tg = PARM.DGT;
    const rt::real4 ti = heating_indoor(4);
    const rt::real4 p = std::max(F(i, 3), 1.0f);
    rt::real4 pa = 0.0f, aa = 0.0f;
    const rt::real4 fe = exposed_fraction(i, p, pa, aa, 0.0f, 1559);
    // The exposed fraction scales all three parts: the flow to outdoor air, the flow to the ground
    // at tg, and the monthly term.
    loads(i, 1) = F(i, 10) * (ti - PARM.DHDBT) * fe + (F(i, 11) * (ti - tg) + PARM.FHLMON(1, i, mh)) * fe;
    if (diag != 0) WINMSG(rooms::line(" Slab HLR", i, fe, loads(i, 1)));
    const int mc = month_or(RAWDAT.GENDES(12), 7);
    const rt::real4 tic = RAWDAT.GENDAT(11);
    const rt::real4 g =
        -(F(i, 10) * (tic - PARM.DCDBT) * fe) - ((F(i, 11) * (tic - tg) + PARM.FHLMON(1, i, mc)) * fe);
    loads(i, 2) = g;
    F(i, 44) = g;
    if (diag != 0) WINMSG(rooms::line(" Slab HGR", i, g));
}

}  // namespace qor
