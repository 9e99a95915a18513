// CRAWLHL: the crawl spaces of the house as one space between the house
// and the outdoors.  The set-up pass derives the conductances of the closed
// and vented crawl spaces and the resistance of the floor above the
// foundations; the monthly pass solves the crawl space's temperature in
// every bin and the heat the house loses through its floor.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/foundation.h"
#include "qor/services.h"

namespace qor {

namespace {

// What the set-up pass leaves for the monthly passes.
struct CrawlState {
    // Uf, Uo and Ug are the conductances from the crawl space to the house, the outdoors and the
    // ground. g19 is a part already inside Uo, kept apart so that its loss can be totalled
    // separately.
    bool heated = false, open = false, radiant = false;
    rt::real4 Uf = 0, Uo = 0, Ug = 0, g19 = 0, Fr = 0, Tr = 0;
};
// Written whole at the end of the set-up pass and only read by the monthly pass, so set-up has to
// run first.
CrawlState g_crawl;

// Sums the crawl spaces (types 4 and 5) into one set of conductances, and the floors of types 2 to
// 7 into one resistance. It reads fields 10 and 11, which BASESIMP fills, so that routine must
// already have run for each crawl space.
void setup_pass(bool show_floor_box) {
    CrawlState s;
    s.heated = RAWCHR.CSBSMT(1) == "H";
    s.open = RAWCHR.CSBSMT(2) == "O";
    rt::real4 vent = 0, uag = 0, ug = 0, af = 0, kf = 0, uw = 0;
    auto& F = BSMT96;
    RAWDAT.GENDAT(141) = RAWDAT.GENDAT(142) = 0.0f;

    for (int i = 1; i <= 24; ++i) {
        const int t = F.IFNDATN(i, 1);
        if (t < 2 || t > 7) continue;
        if (t == 4 || t == 5) {
            const int n = std::clamp<int>(F.IFNDATN(i, 10), 1, 64);
            rt::real4 P = F.RFNDATN(i, 3);
            // Written as a negation so that NaN also becomes 1; P divides E below.
            if (!(P > 1.0f)) P = 1.0f;
            rt::real4 La = 0.0f, Aa = 0.0f, E = P;
            // Exposed perimeter.
            if (F.ISPECEXPOSED(i) == 1) {
                // With P = 40, a typed 30, a wall area of 48 and a height of 1.2, La is 10 and Aa
                // is 48 - 36 = 12.
                E = F.RSPECEXPOSED(i, 1);
                La = P - E;
                Aa = CALDAT.ELAREA(5, n) - E * F.RFNDATN(i, 1);
            } else if (F.ISPECEXPOSED(i) == 2) {
                for (int j = 1; j <= 24; ++j) {
                    if (F.IATTACHTO(i, j) <= 0) continue;
                    La += F.RATTACHTO(i, j, 3);
                    Aa += F.RATTACHTO(i, j, 1);
                }
                E = P - La;
            }
            if (E < 0.0f) {
                fnd::warn(fnd::numbered(1557, {i, La, P}));
                E = 0.0f;
            }
            const rt::real4 fe = fnd::fraction01(E / P);
            // Windows in the crawl-space walls.
            rt::real4 Aw = 0.0f;
            for (int J = 1; J <= 8; ++J) {
                const int nq = std::clamp<int>(RAWDAT.NTRIES(J + 17), 0, 64);
                for (int q = 1; q <= nq; ++q)
                    if (SUMMR1.CMPPTR(J, q, 1) == 5 && SUMMR1.CMPPTR(J, q, 2) == i) Aw += CALDAT.ELAREA(J + 17, q);
            }
            // Walls.
            const rt::real4 Ag = CALDAT.ELAREA(5, n) - Aa;
            const rt::real4 An = Ag - Aw;
            if (s.heated) {
                RAWDAT.GENDAT(141) += Ag;
                RAWDAT.GENDAT(142) += An;
            }
            rt::real4 Uwi = 0.0f;
            // A negative net area adds no wall conductance, and fraction01 turns its exposed share
            // into 0.
            if (An < 0.0f) {
                fnd::warn(fnd::numbered(1558, {i, std::string("\n"), CALDAT.ELAREA(5, n), Aw, Aa, An}));
            } else if (CALDAT.ELRVAL(5, n) > 0.0f) {
                Uwi = An / CALDAT.ELRVAL(5, n);
            }
            uw += Uwi;
            const rt::real4 fw = fnd::fraction01(An / std::max(CALDAT.ELAREA(5, n), 1.0f));
            F.RFNDATN(i, 24) = fw;
            F.RFNDATN(i, 25) = fe;
            F.RFNDATN(i, 31) = 0.0f;
            // Ventilation: 0.1 air change per hour closed, 0.5 vented.
            const rt::real4 ach = t == 4 ? 0.1f : 0.5f;
            vent += F.RFNDATN(i, 26) * ach * CONDAT.AIRCAP;
            // Above-grade conductance shrinks with the exposed wall area, below-grade conductance
            // with the exposed perimeter.
            uag += F.RFNDATN(i, 10) * fw;
            ug += F.RFNDATN(i, 11) * fe;
            fnd::diag(" C/S setup", {double(i), P, E, La, Aa, Aw, Ag, An, Uwi, fw, fe});
        }
        // Floor above every foundation.
        af += F.RFNDATN(i, 5);
        const rt::real4 r16 = F.RFNDATN(i, 16);
        // Floors act in parallel, so conductances are summed and divided into the area later: 50
        // at resistance 2 and 50 at 4 give 100 / 37.5 = 2.67.
        kf += F.RFNDATN(i, 5) / (r16 > 0.1f ? r16 : 0.1f);
    }
    RAWDAT.GENDAT(141) += CALDAT.AREA(7);
    RAWDAT.GENDAT(142) += CALDAT.AREA(7);

    s.g19 = RAWDAT.GENDAT(19);
    s.Uo = uw + uag + s.g19 + vent;
    s.Ug = ug;
    CALDAT.RVALUE(7) = kf > 0.0001f ? af / kf : 0.0f;
    // Also reached when no foundation has floor area. The message is logged either way, the flag
    // governing only the box, and 0.1 then keeps the division for Uf finite.
    if (CALDAT.RVALUE(7) < 0.01f) {
        const std::string line =
            "QorCore ERROR in C/S Floor" + rt::fwrite("*", {CALDAT.RVALUE(7), CALDAT.ARNET(7), af, kf});
        WINMSG(line);
        if (show_floor_box) WINMB(line);
        CALDAT.RVALUE(7) = 0.1f;
    }
    // An open crawl space adds 0.5 to the floor's resistance: an area of 100 at resistance 2 gives
    // 50 closed and 40 open.
    s.Uf = CALDAT.ARNET(7) / (CALDAT.RVALUE(7) + (s.open ? 0.5f : 0.0f));

    s.radiant = RAWDAT.GENDES(62) == 2;
    if (s.radiant) {
        // A percentage becomes a fraction; a negligible one turns the radiant treatment off, and a
        // temperature under 21 is replaced by 33.
        s.Fr = RAWDAT.RADREL(1, 2, 3) * 0.01f;
        if (s.Fr > 0.0001f) {
            s.Tr = RAWDAT.RADREL(1, 1, 3);
            if (s.Tr < 21.0f) s.Tr = 33.0f;
        } else {
            s.radiant = false;
        }
    }
    RAWDAT.NTRIES(6) = 0;
    if (s.open) RAWDAT.NTRIES(5) = 0;
    g_crawl = s;
    fnd::diag(" C/S Uo, Ug, Uf", {s.Uo, s.Ug, s.Uf, vent, uw, uag, CALDAT.RVALUE(7)});
}

void monthly_pass(int m, rt::real4 qtank) {
    const CrawlState& s = g_crawl;
    auto& F = BSMT96;
    rt::real4 Gb = 0.0f;
    for (int i = 1; i <= 24; ++i) {
        const int t = F.IFNDATN(i, 1);
        // Field 25 is the exposed perimeter fraction stored during set-up, so attached lengths
        // lose no heat to the ground here.
        if (t == 4 || t == 5) Gb += PARM.FHLMON(1, i, m) * F.RFNDATN(i, 25);
    }
    const rt::real4 S = CALDAT.CRLSPC(3, m) + qtank;
    CALDAT.Q(m, 5) = CALDAT.Q(m, 6) = CALDAT.Q(m, 7) = 0.0f;
    // The floor path reaches the month's load through Q(m,7) and the
    // heating model's bin load line through CSHTR(b), bin by bin; the
    // linear terms of the month's free loss and loss coefficient carry
    // nothing of it, or the bin line would count it twice.
    CALDAT.CRLSPC(1, m) = CALDAT.CRLSPC(2, m) = 0.0f;
    const rt::real4 theat = RAWDAT.TIN();
    // A radiant floor warms the indoor side in proportion to the bin's SHSLF: theat 21, Fr 0.4,
    // SHSLF 0.5 and Tr 33 give 21 + 0.2 * 12 = 23.4.
    auto indoor = [&](int b) { return s.radiant ? theat + s.Fr * PARM.SHSLF(b) * (s.Tr - theat) : theat; };
    const int nbin = std::clamp<int>(AUDECM.NBINS, 0, 32);
    rt::real4 L = 0, C = 0, H = 0, V = 0, T = 0;

    // An open crawl space is taken to be at outdoor temperature, so there is no balance to solve.
    // This branch returns early and leaves SCTCH5 and TMPCS unwritten for the month.
    if (s.open) {
        PARM.SCTCH1(31) = s.Uf;
        for (int b = 1; b <= nbin; ++b) {
            const rt::real4 h = AUDECM.BINHRS(b);
            rt::real4 Qf = 0.0f, Qc = 0.0f;
            if (h > 0.001f) {
                const rt::real4 Tc = PARM.TOD(b);
                Qf = s.Uf * (indoor(b) - Tc);
                Qc = s.Uf * (PARM.TINDR(b) - Tc);
                L += Qf * h;
                C += Qc * h;
                H += h;
            }
            PARM.CSHTR(b) = Qf;
            PARM.COOLCS(b) = Qc;
        }
        CALDAT.Q(m, 7) = L;
        PARM.SCTCH1(32) = C / std::max(H, 0.001f);
        return;
    }

    PARM.SCTCH1(31) = 0.0f;
    const rt::real4 tcool = COOLCM.COOLTS;
    // Outdoor temperature above which a bin counts towards cooling, at least 2 above the heating
    // setpoint: with theat 21 and tcool 25, min(20, 23) is raised to 23.
    const rt::real4 Tk = std::max(std::min(tcool - 5.0f, (theat + tcool) / 2.0f), theat + 2.0f);
    const rt::real4 Tg = PARM.DGT, Th = RAWDAT.TCRAWL;
    const rt::real4 den = s.Uo + s.Ug + s.Uf;
    for (int b = 1; b <= nbin; ++b) {
        const rt::real4 h = AUDECM.BINHRS(b);
        if (!(h > 0.001f)) {
            PARM.CSHTR(b) = PARM.COOLCS(b) = 0.0f;
            continue;
        }
        const rt::real4 To = PARM.TOD(b), Ti = indoor(b);
        // Steady balance of the gains S against the losses to house, ground and outdoors. With Uf
        // 50, Uo 30, Ug 20, Ti 21, To -10, Tg 10 and no S or Gb, Tc = 950 / 100 = 9.5. With no
        // conductance at all it follows the outdoors.
        rt::real4 Tc = den > 0.0f ? (s.Uf * Ti + S - Gb + s.Ug * Tg + s.Uo * To) / den : To;
        rt::real4 Qh = 0.0f;
        // Heat is added only when the balance falls short of the setpoint. Qh is what closes the
        // same balance at Th: in the case above, Th = 15 needs 750 + 100 - 300 = 550.
        if (s.heated && Th > Tc) {
            Tc = Th;
            Qh = s.Uo * (Tc - To) + Gb + s.Ug * (Tc - Tg) - s.Uf * (Ti - Tc) - S;
        }
        const rt::real4 Qf = s.Uf * (Ti - Tc);
        // Already part of the Uo loss, so it is totalled for its own sake and must not be added to
        // Qt.
        const rt::real4 Qv = s.g19 * (Tc - To);
        const rt::real4 Qt = Qf + Qh;
        rt::real4 Qc = 0.0f;
        if (Tk < To) {
            Qc = s.Uf * (Tc - PARM.TINDR(b));
            C += Qc * h;
            H += h;
        }
        // The house's load is the floor loss plus the heat supplied to the crawl space. Totals are
        // weighted by bin hours, so T is in degree-hours.
        L += Qt * h;
        V += Qv * h;
        T += Tc * h;
        PARM.CSHTR(b) = Qt;
        PARM.COOLCS(b) = Qc;
    }
    CALDAT.Q(m, 7) = L;
    PARM.SCTCH5(34 + m) = V;
    PARM.SCTCH1(32) = C / std::max(H, 0.001f);
    CALDAT.TMPCS(m) = T;
    if (m == 1 || m == 7) fnd::diag(" C/S month", {double(m), Gb, S, L, V, T, PARM.SCTCH1(32)});
}

}  // namespace

// Modes -1, 0 and 1 run set-up, with the error box only for 1, which goes on to month 1. Modes 2
// to 12 reuse the stored state, so month 1 or a set-up call has to precede them.
void CRAWLHL(const rt::int32& MODE, rt::real4& QTANK) {
    if (std::abs(MODE) < 2) setup_pass(MODE > 0);
    if (MODE >= 1 && MODE <= 12) monthly_pass(MODE, QTANK);
}

// Clears what set-up stored, so that one run's conductances do not carry into the next; set-up
// must run again before any month.
void reset_foundation() { g_crawl = CrawlState{}; }

}  // namespace qor
