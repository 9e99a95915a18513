// Page 1 of the calculation report: attic, building assemblies and the heat
// loss by zone.
#include "rt/std_common.h"

#include <string>

#include "page1_internal.h"
#include "qor/foundation.h"
#include "qor/services.h"

namespace qor::page1 {

// Runs when either attic part is present and flag 3 is set. The 2024 line belongs to the first
// part alone, while the roof and volume lines below are written for both.
void attic() {
    Page& P = page();
    RAWDAT_t& R = RAWDAT;
    if (!((R.ATTINT(1) >= 1 || R.ATTINT(2) >= 1) && DEVICE.RPTFLAG(3) == 1)) return;
    lit("(A)", {" "});
    line(1111, {P.PG});
    // The widths come from shared settings. The clamp to 1 to 8 keeps a zero or negative width
    // from turning into a huge size in the casts below.
    const int ls2 = std::clamp(JUSTIFYDLG.LSUNIT(2), 1, 8), ls3 = std::clamp(JUSTIFYDLG.LSUNIT(3), 1, 8),
              ls5 = std::clamp(JUSTIFYDLG.LSUNIT(5), 1, 8);
    const std::string area = first(label(2), std::size_t(ls2)), rsi = first(label(5), std::size_t(ls5));
    if (R.ATTINT(1) >= 1)
        line(2024, {R.ATTREL(1), area, item(486, R.ATTINT(3)), R.ATTREL(2), rsi, item(487, R.ATTINT(4)), R.ATTREL(3),
                    rsi});
    const std::string roof1 = item(486, R.ATTINT(5)), roof2 = item(488, R.ATTINT(6));
    line(2025, {R.ATTREL(4), area});
    line(2026, {roof1, R.ATTREL(5), rsi});
    line(2027, {roof2, R.ATTREL(6), rsi});
    line(2028, {R.ATTREL(8), first(label(3), std::size_t(ls3)), R.ATTREL(9)});
}

// Writes the assembly resistances in six groups: three of building components, then three of
// foundation parts. Without the results for it, text 2054 stands in place of the table.
void assemblies() {
    Page& P = page();
    RAWDAT_t& R = RAWDAT;
    if (DEVICE.RPTFLAG(20) != 1) return;
    if (!(R.GENDES(61) != 0 && R.GENDES(13) >= 1)) {
        line(2054, {P.PG});
        return;
    }
    lit("(A)", {" "});
    // Each pair holds the component number used for counts and names, and the row of its codes in
    // WCFCOD. The first pair is a filler so that groups count from 1.
    static const int groups[7][2] = {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {26, 18}, {5, 5}, {7, 7}};
    int sum = 0;
    for (int g = 1; g <= 6; ++g) {
        REPTCH.ROWCOL(1, g) = groups[g][0];
        REPTCH.ROWCOL(2, g) = groups[g][1];
        const int n = groups[g][0], r = groups[g][1];
        // A code of ten zeros stands for no code. This pass only counts real codes, so that the
        // main heading can be written before the first row.
        for (int j = 1; j <= std::min<int>(R.NTRIES(n), 64); ++j)
            if (!rt::fields_equal(RAWCHR.WCFCOD(r, j).view(), "0000000000")) ++sum;
    }
    if (sum >= 1) line(2045, {P.LEAD});
    std::string mark = " ";
    const bool imperial = P.IU != 1;
    for (int g = 1; g <= 6; ++g) {
        bool headed = false;
        // Writes the group heading with its first row, so a group without rows leaves none. The
        // first heading carries a blank mark and later ones the page mark.
        auto row = [&](std::string_view a, std::string_view b, rt::real4 r1, rt::real4 r2, rt::real4 r3) {
            if (!headed) {
                lit("(/, A1, 1X, A)", {mark, item(520, g)});
                mark = P.PG;
                line(2046, {label(5), label(5), label(5)});
                headed = true;
            }
            // r1 and r2 are converted here; r3 is printed as it is passed in.
            if (imperial) {
                r1 *= CONDAT.CVRT(2, 4);
                r2 *= CONDAT.CVRT(2, 4);
            }
            line(2048, {std::string(a), std::string(b), r1, r2, r3});
        };
        if (g <= 3) {
            const int n = REPTCH.ROWCOL(1, g), r = REPTCH.ROWCOL(2, g);
            for (int j = 1; j <= std::min<int>(R.NTRIES(n), 64); ++j)
                if (!rt::fields_equal(RAWCHR.WCFCOD(r, j).view(), "0000000000"))
                    row(RAWCHR.AGNAME(n, 1, j).view(), RAWCHR.AGNAME(n, 2, j).view(), SUMMR1.BLDASS(1, n, j),
                        SUMMR1.BLDASS(2, n, j), CALDAT.ELRVAL(n, j));
        } else {
            // One foundation can appear in several groups: type 4 gives a row in group 5 and
            // another in group 6. codek selects the code to test, k the label, rk the resistance
            // and b the row in BLDASS.
            for (int i = 1; i <= 24; ++i) {
                const int t = BSMT96.IFNDATN(i, 1);
                int codek = 0, k = 0, rk = 0, b = 0;
                if (g == 4 && (t == 2 || t == 7)) codek = 2, k = 4, rk = 16, b = 18;
                else if (g == 5 && (t == 4 || t == 5)) codek = 1, k = 2, rk = 15, b = 5;
                else if (g == 6 && t >= 4 && t <= 6) codek = 2, k = 4, rk = 16, b = 7;
                else continue;
                if (rt::fields_equal(BSMT96C.CFND10(i, codek).view(), "0000000000")) continue;
                row(BSMT96C.FNDLABEL(i, 1).view(), BSMT96C.FNDLABEL(i, k).view(), SUMMR1.BLDASS(1, b, i),
                    SUMMR1.BLDASS(2, b, i), BSMT96.RFNDATN(i, rk));
            }
        }
    }
}

// Writes the heat loss of up to three zones, with a total for each, and then the air change line.
// Apart from that last line, everything hangs on flag 2.
void zones() {
    Page& P = page();
    RAWDAT_t& R = RAWDAT;
    CALDAT_t& C = CALDAT;
    SUMMR1_t& S = SUMMR1;
    const rt::real4 divsr = P.DIVSR;
    // Gives the number as text of at most ten characters, because the formats take the loss as a
    // text column.
    auto qtxt = [](rt::real4 q) { return rt::fwrite("(F10.3)", {q}).substr(0, 10); };
    // Components 4 to 17 take items 1 to 14 of list 519; those below and above have their names in
    // COMPNM.
    auto name_of = [](int c) {
        if (c <= 3 || c >= 18) return trim(REPTCHC.COMPNM(c).view());
        return item(519, c - 3);
    };
    // Basement floor headers and pony walls take their names from COMPNM.
    auto row = [&](int c, int text, rt::real4 a, rt::real4 an, rt::real4 r, rt::real4 q) {
        const std::string name = text == 2070              ? item(519, c - 3)
                                 : c == 14 || c == 15 ? trim(REPTCHC.COMPNM(c).view())
                                                      : name_of(c);
        // Text 2070 has no resistance column, so r is left out; callers may pass 0 for it.
        if (text == 2070)
            line(2070, {name, a, an, qtxt(q), q / divsr});
        else
            line(text, {name, a, an, r, qtxt(q), q / divsr});
    };
    if (DEVICE.RPTFLAG(2) == 1) {
        lit("(A)", {" "});
        line(1260, {P.LEAD});
        line(1261, {label(2), label(5), P.ENUN});
        line(2035, {P.PG});
        rt::real4 total = 0;
        int rows = 0;
        // ZONCTL starts with three counts and three offsets, one of each per zone. The components
        // of zone 1 follow its offset, in print order.
        const int n1 = CONDAT.ZONCTL(1), off1 = CONDAT.ZONCTL(4);
        for (int k = 1; k <= n1; ++k) {
            const int c = CONDAT.ZONCTL(off1 + k);
            if (c < 1 || c > 25) continue;
            // Windows 18 to 25 use rows 1 to 8 of ZONSUM and component 3 uses row 9. For other
            // components w is not a valid row, and the tests below keep it from being used.
            const int w = c == 3 ? 9 : c - 17;
            const bool present = (c == 3 || c >= 18) ? S.ZONSUM(1, w, 1) > 0.01f : R.NTRIES(c) >= 1;
            if (!present) continue;
            rt::real4 a, an, r, q;
            // Component 3 and the windows can be spread over zones, so their values come from the
            // zone sums. The others are taken whole from the component results.
            if (c == 3) a = S.ZONSUM(1, 9, 1), an = C.ARNET(3), r = S.ZONSUM(1, 9, 2), q = S.ZONSUM(1, 9, 3);
            else if (c < 18) a = C.AREA(c), an = C.ARNET(c), r = C.RVALUE(c), q = C.QCOMP(c);
            else a = an = S.ZONSUM(1, w, 1), r = S.ZONSUM(1, w, 2), q = S.ZONSUM(1, w, 3);
            total += q;
            ++rows;
            const int text = c <= 3 ? 2038 : c >= 18 ? 2039 : (c == 8 ? 2070 : 2038);
            row(c, text, a, an, r, q);
        }
        if (rows >= 1) line(2040, {1, qtxt(total), total / divsr});

        if (C.HtdBsm != 0) {
            if (R.NTRIES(26) >= 1) line(1337, {C.AREA(26), C.ARNET(26), C.RVALUE(26), qtxt(R.GENDAT(22))});
            lit("(A)", {" "});
            // Raises small resistances in the shared results themselves, not in a copy. It must
            // come before the divisions below, which would otherwise meet a zero, and the rows
            // printed later show the raised values.
            for (int i = 10; i <= 15; ++i)
                if (C.RVALUE(i) < 0.01f) C.RVALUE(i) = i == 10 ? 0.346f : 0.01f;
            const rt::real4 atot = C.ARNET(10) + C.ARNET(14) + C.ARNET(15);
            // Area over resistance is the fallback; the parts from the basement calculation
            // replace all three values as soon as their sum is positive.
            rt::real4 u10 = C.ARNET(10) / C.RVALUE(10), u14 = C.ARNET(14) / C.RVALUE(14),
                      u15 = C.ARNET(15) / C.RVALUE(15);
            // The above-grade loss is shared by the conductances the basement
            // zone computed it with: the walls' share of the simplified
            // foundation model, the rim joists' and pony walls' own
            // resistances.  The entered wall resistance is not what the
            // walls lost through.
            {
                rt::real4 wall = 0, header = 0, pony = 0;
                basement_above_grade_parts(wall, header, pony);
                if (wall + header + pony > 0.0f) u10 = wall, u14 = header, u15 = pony;
            }
            rt::real4 q10 = 0, q14 = 0, q15 = 0;
            if (atot > 0.0f && u10 + u14 + u15 > 0.0f) {
                // With no net area the split has no result: the shares stay 0.
                rt::real4 reff = atot / (u10 + u14 + u15);
                if (reff < 0.01f) reff = 0.01f;
                // Scales the conductances so that the three shares add up to QCOMP(10), as long as
                // the 0.01 limit does not apply. Conductances 6, 3 and 1 with a loss of 50 give f
                // = 5 and shares of 30, 15 and 5.
                const rt::real4 f = C.QCOMP(10) / (atot / reff);
                q10 = f * u10, q14 = f * u14, q15 = f * u15;
            }
            line(2036, {P.PG});
            rt::real4 ztot = 0, other = 0;
            int present_n = 0;
            const int n2 = CONDAT.ZONCTL(2), off2 = CONDAT.ZONCTL(5);
            for (int k = 1; k <= n2; ++k) {
                const int c = CONDAT.ZONCTL(off2 + k);
                if (c < 1 || c > 25) continue;
                const int w = c == 3 ? 9 : c - 17;
                const bool present = (c == 3 || c >= 18) ? S.ZONSUM(2, w, 1) > 0.01f : R.NTRIES(c) >= 1;
                if (!present) continue;
                ++present_n;
                rt::real4 q = 0;
                if (c == 3) {
                    q = S.ZONSUM(2, 9, 3);
                    row(3, 2038, S.ZONSUM(2, 9, 1), R.GENDAT(41), S.ZONSUM(2, 9, 2), q);
                } else if (c == 10) {
                    q = q10;
                    row(10, 2070, R.GENDAT(136), R.GENDAT(137), 0, q);
                } else if (c == 14) {
                    q = q14;
                    row(14, 2038, C.AREA(14), C.ARNET(14), C.RVALUE(14), q);
                } else if (c == 15) {
                    q = q15;
                    row(15, 2038, R.GENDAT(138), R.GENDAT(139), C.RVALUE(15), q);
                } else if (c >= 18) {
                    q = S.ZONSUM(2, w, 3);
                    row(c, 2039, S.ZONSUM(2, w, 1), S.ZONSUM(2, w, 1), S.ZONSUM(2, w, 2), q);
                } else {
                    q = C.QCOMP(c);
                    // These four have no row of their own. They are gathered for the combined row
                    // after the loop and still count in the zone total.
                    if (c == 9 || c == 11 || c == 12 || c == 13) other += q;
                }
                ztot += q;
            }
            if (present_n >= 1) {
                line(2070, {item(519, 13), R.GENDAT(140), R.GENDAT(140), qtxt(other), other / divsr});
                line(2040, {2, qtxt(ztot), ztot / divsr});
            }
        }

        if (RAWCHR.BSMINS(1).at1(1) != ' ') {
            lit("(A)", {" "});
            line(2037, {P.PG});
            rt::real4 ztot = 0, other = 0;
            int present_n = 0, last = 0;
            const int n3 = CONDAT.ZONCTL(3), off3 = CONDAT.ZONCTL(6);
            for (int k = 1; k <= n3; ++k) {
                const int c = CONDAT.ZONCTL(off3 + k);
                if (c < 1 || c > 25) continue;
                // Set before the tests for presence, so it is the last valid component of the
                // zone's list whether or not the house has it. It names the combined row below.
                last = c;
                // In this zone all components below 18 are gathered into the combined row; windows
                // get rows of their own. Both count in ztot.
                if (c < 18) {
                    if (R.NTRIES(c) < 1) continue;
                    ++present_n;
                    other += C.QCOMP(c);
                    ztot += C.QCOMP(c);
                } else {
                    const int w = c - 17;
                    if (S.ZONSUM(3, w, 1) <= 0.01f) continue;
                    ++present_n;
                    const rt::real4 q = S.ZONSUM(3, w, 3);
                    row(c, 2039, S.ZONSUM(3, w, 1), S.ZONSUM(3, w, 1), S.ZONSUM(3, w, 2), q);
                    ztot += q;
                }
            }
            // The combined row is written even when its sum is zero, provided the zone has at
            // least one component.
            if (present_n >= 1) {
                line(2070, {item(519, last - 3), R.GENDAT(141), R.GENDAT(142), qtxt(other), other / divsr});
                line(2040, {3, qtxt(ztot), ztot / divsr});
            }
        }
    }
    // The air change line stands outside the zone block because flag 9 alone is enough to ask for
    // it.
    if (DEVICE.RPTFLAG(9) == 1 || DEVICE.RPTFLAG(2) == 1) {
        const std::string vtxt = rt::fwrite("(F9.1)", {R.HSEVOL}).substr(0, 9);
        line(1265, {P.PG, P.ENUN, vtxt, label(3), C.AACHR(2, 13), qtxt(C.QCOMP(27)), C.QCOMP(27) / divsr});
    }
}

}  // namespace qor::page1
