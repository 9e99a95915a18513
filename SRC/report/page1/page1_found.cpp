// Page 1 of the calculation report: the foundations (kind lines in full and
// identifier form, exposure, attachments and configuration), their code
// descriptions, pony walls and basement floor headers, and the lintels.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "page1_internal.h"
#include "qor/codes.h"
#include "qor/services.h"

namespace qor::page1 {
namespace {

// The lintel code of foundation i; "N/A" (no lintels) in the report's
// language.
std::string lintel_text(int i) {
    const std::string code = trim(BSMT96C.CFND3(i).view());
    // The test uses the trimmed code, but what is returned is the untrimmed field or NATXT, padded
    // to at least 32 columns. The resize never shortens a longer text.
    std::string t = code == "N/A" ? page().NATXT : BSMT96C.CFND3(i).str();
    t.resize(std::max<std::size_t>(t.size(), 32), ' ');  // the code's 32 columns
    return t;
}


// Both return references into the shared blocks, so an assignment through them would change the
// data of the whole program.
BSMT96_t& B() { return BSMT96; }
BSMT96C_t& BC() { return BSMT96C; }

// These four fetch the label texts that accompany the printed values. They are looked up afresh at
// each use, so nothing about them is kept between foundations.
std::string L() { return label(1, 2); }
std::string A() { return label(2, 3); }
std::string V() { return label(3, 3); }
std::string R() { return label(5, 3); }

// Writes a foundation whose IFNDATN(i, 2) is not 2. The last branch takes every t other than 2, 3
// and 7, which means 4 to 6 only because foundations() lets nothing outside 2..7 through. kind is
// passed by value since two branches replace it.
void full_form(int i, int t, const std::string& lab, std::string kind, const std::string& dtype) {
    auto r = [&](int k) { return B().RFNDATN(i, k); };
    // Chooses between two dimension lines: with 2 the line carries r(5) labelled A(), otherwise it
    // carries r(4) and r(18) labelled L(). Type 7 ignores it and goes by IFNDATN(i, 4).
    const bool pa = B().IFNDATN(i, 12) == 2;
    if (t == 2 || t == 7) {
        line(t == 2 ? 2153 : 2184, {lab, kind, r(26), V(), dtype, r(6), A(), r(7), R()});
        if (t == 2) {
            if (pa)
                line(2155, {r(1), L(), r(2), L(), r(3), L(), r(5), A()});
            else
                line(2154, {r(1), L(), r(2), L(), r(4), L(), r(18), L()});
        } else {
            // Each of the values 1 to 4 has its own message and its own set of dimensions, so
            // message and argument list must be changed together. Any other value writes no
            // dimension line.
            const int c = B().IFNDATN(i, 4);
            if (c == 1)
                line(2164, {r(1), L(), r(18), L(), r(2), L(), r(28), L(), r(3), L(), r(29), L(), r(4), L(), r(5), L()});
            else if (c == 2)
                line(2165, {r(1), L(), r(18), L(), r(2), L(), r(28), L(), r(29), L(), r(30), L(), r(5), L()});
            else if (c == 3)
                line(2203, {r(1), L(), r(18), L(), r(2), L(), r(28), L(), r(3), L(), r(29), L(), r(9), L()});
            else if (c == 4)
                line(2204, {r(1), L(), r(18), L(), r(2), L(), r(28), L(), r(29), L(), r(30), L(), r(9), L()});
        }
        const std::string ext = exterior_wall_text(i);
        const std::string slab = slab_text(i);
        line(2156, {BC().FNDLABEL(i, 2), r(15), R(), ext, r(19), R(), int(B().IFNDATN(i, 3)), lintel_text(i), slab,
                    r(14), R(), BC().FNDLABEL(i, 4), r(16), R()});
    } else if (t == 3) {
        // The list 644 name handed in by foundations() is dropped here in favour of item 3 of list
        // 501; identifier_form does the same.
        kind = item(501, 3);
        line(2161, {lab, kind, r(7), R(), dtype, r(9), R()});
        if (pa)
            line(2163, {r(3), L(), r(5), A()});
        else
            line(2162, {r(4), L(), r(18), L()});
        line(2166, {slab_text(i), r(14), R()});
    } else {
        kind = item(501, 2);
        // t is 4 to 6 here, so t - 3 picks FOUND(1) to FOUND(3); type 5, for example, prints
        // FOUND(2).
        line(2157, {lab, kind, r(26), V(), dtype, REPTCHC.FOUND(t - 3), r(7), R(), r(9), R()});
        if (pa)
            line(2159, {r(1), L(), r(3), L(), r(5), A()});
        else
            line(2158, {r(1), L(), r(4), L(), r(18), L()});
        line(2160, {BC().FNDLABEL(i, 2), r(15), R(), int(B().IFNDATN(i, 3)), lintel_text(i), slab_text(i), r(14), R(),
                    BC().FNDLABEL(i, 4), r(16), R()});
    }
    // These factors go to the message window and only while diagnostics are on. The report itself
    // shows r(10) to r(13) only for identifier foundations, in closing_lines().
    if (DEVICE.DIAGON() != 0) {
        WINMSG(rt::fwrite("(A,4F10.4)", {" Foundation", r(10), r(11), r(12), r(13)}));
        if ((t == 7 && B().IFNDATN(i, 4) == 2) || B().IFNDATN(i, 4) == 4)
            WINMSG(rt::fwrite("(A,4F10.4)", {" WalkoutSlab", r(20), r(21), r(22), r(23)}));
    }
}

// Writes a foundation whose IFNDATN(i, 2) is 2. It shares the dimension messages 2158, 2159, 2162
// to 2165 with full_form(), so a change to one of those texts shows in both forms.
void identifier_form(int i, int t, const std::string& lab, std::string kind, const std::string& dtype) {
    auto r = [&](int k) { return B().RFNDATN(i, k); };
    const bool pa = B().IFNDATN(i, 12) == 2;
    if (t == 2) {
        line(2177, {lab, kind, r(26), V(), dtype, r(6), A()});
        if (pa)
            line(2179, {r(1), L(), r(2), L(), r(3), L(), r(5), A()});
        else
            line(2178, {r(1), L(), r(2), L(), r(4), L(), r(18), L()});
        line(2180, {lintel_text(i), BC().FNDLABEL(i, 4), r(16), R()});
    } else if (t == 3) {
        kind = item(501, 3);
        line(2181, {lab, kind, dtype});
        if (pa)
            line(2163, {r(3), L(), r(5), A()});
        else
            line(2162, {r(4), L(), r(18), L()});
    } else if (t >= 4 && t <= 6) {
        kind = item(501, 2);
        line(2182, {lab, kind, r(26), V(), dtype, REPTCHC.FOUND(t - 3)});
        if (pa)
            line(2159, {r(1), L(), r(3), L(), r(5), A()});
        else
            line(2158, {r(1), L(), r(4), L(), r(18), L()});
        line(2183, {BC().FNDLABEL(i, 2), r(15), R(), lintel_text(i), BC().FNDLABEL(i, 4), r(16), R()});
    } else {
        // The notice does not end the entry: the type 7 lines below are still written after it.
        lit("(A)", {" USER DEFINED WALKOUTS NOT allowed"});
        line(2177, {lab, kind, r(26), V(), dtype, r(6), A()});
        const int c = B().IFNDATN(i, 4);
        if (c == 2 || c == 4)
            line(2165, {r(1), L(), r(8), L(), r(2), L(), r(9), L(), r(3), L(), r(4), L()});
        else
            line(2164, {r(1), L(), r(8), L(), r(2), L(), r(9), L(), r(3), L(), r(4), L(), r(5), L()});
        line(2180, {BC().FNDLABEL(i, 5), BC().FNDLABEL(i, 4), r(16), R()});
    }
}

// Runs after either form and adds up to three independent parts: the identifiers with their
// factors, the exposure, and the configuration text. The first and the last exclude each other,
// since both depend on IFNDATN(i, 2) being 2 or not.
void closing_lines(int i, int t) {
    Page& P = page();
    auto r = [&](int k) { return B().RFNDATN(i, k); };
    if (B().IFNDATN(i, 2) == 2)
        line(2142, {P.PG, BC().CFNDID(i, 1), BC().CFNDID(i, 2), r(10), r(11), r(12), r(13)});
    // 1 means typed exposure values and 2 a table of attachments; with any other value nothing is
    // written about exposure.
    const int exposure = B().ISPECEXPOSED(i);
    if (exposure == 1) {
        line(1919, {trim(BC().FNDLABEL(i, 1).view())});
        if (t == 7) {
            // The exposed areas the calculation uses: a typed area larger
            // than its wall (above grade, below grade, pony wall) is the
            // whole wall, and none is below 0.
            auto used = [&](int k, int wall) {
                // With a wall of 24, a typed 30 becomes 24 and a typed -2 becomes 0. The inner max
                // matters as well: a negative wall value would put the upper bound below the lower
                // one, which std::clamp does not allow.
                return std::clamp(B().RSPECEXPOSED(i, k), 0.0f, std::max(r(wall), 0.0f));
            };
            line(1921, {B().RSPECEXPOSED(i, 1), L(), used(2, 33), A(), used(3, 34), A()});
            // Below 3 there is no pony wall area to show, and a blank line takes the place of that
            // line.
            if (B().IFNDATN(i, 4) < 3)
                lit("(1X)");
            else
                line(1923, {used(4, 35), A()});
        } else {
            line(1920, {B().RSPECEXPOSED(i, 1), L()});
        }
    } else if (exposure == 2) {
        // The heading waits for the first j that is really attached, so a foundation without
        // attachments gets no empty table.
        bool firstj = true;
        for (int j = 1; j <= 24; ++j) {
            if (B().IATTACHTO(i, j) < 1) continue;
            if (firstj) line(1915, {trim(BC().FNDLABEL(i, 1).view()), A(), A(), L()});
            firstj = false;
            std::string name;
            if (j != i) {
                name = trim(BC().FNDLABEL(j, 1).view());
            } else {
                // An entry of the foundation with itself shows numbered string 10003 in place of
                // its own label. reqstr() returns what GETSTR fetched, so the two calls must stay
                // together.
                GETSTR(10003);
                name = trim(reqstr());
            }
            line(1916, {name, B().RATTACHTO(i, j, 1), B().RATTACHTO(i, j, 2), B().RATTACHTO(i, j, 3)});
        }
    }
    if (B().IFNDATN(i, 2) != 2) {
        rt::int32 n = 0, status = 0;
        ConfigLines lines{};
        BSMCFG(B().IFNDATN(i, 11), n, lines, status);
        // n comes from BSMCFG; at most 9 lines are written whatever it says. With n = 0 the loop
        // writes nothing.
        for (int l = 1; l <= n && l <= 9; ++l) {
            REPTCHC.ASTRING = lines(l).view();
            const std::string text = trim(REPTCHC.ASTRING.view());
            if (l == 1)
                lit("(/,A1,A)", {P.PG, text});
            else
                lit("(A)", {text});
        }
    }
}

bool is_zeros(std::string_view s, std::size_t n) { return rt::fields_equal(s, std::string(n, '0')); }

// The foundation code lists (standard codes, then user-defined ones).
void foundation_codes() {
    Page& P = page();
    // Rows 1 to 24 are the foundations and row 33 holds the column totals. Columns: 1 slab, 2
    // interior wall, 3 crawl space wall, 4 floor above. Index 0 is unused.
    int itype[34][5] = {};
    auto slab_listed = [&](int i) {
        rt::FText<5>& c = BC().CFND5(i);
        // A code with only its third character set, such as "00300", is not listed, because
        // slab_text() already prints its wording in the foundation's own lines.
        return !(c == "00000") && (c.at1(1) != '0' || c.at1(2) != '0' || c.at1(4) != '0' || c.at1(5) != '0');
    };
    bool any = false;
    for (int i = 1; i <= 24; ++i) {
        const int t = B().IFNDATN(i, 1);
        if (t < 2 || t > 7) continue;
        if (slab_listed(i)) itype[i][1] = 1;
        rt::FText<32>& floor = BC().CFND10(i, 2);
        // A '1' as second character marks a user-defined code. Those are left out here and picked
        // up by the second pass below.
        const bool floor_std = !is_zeros(floor.view(), 10) && floor.at1(2) != '1';
        if (t == 2 || t == 7) {
            const std::string_view w = BC().CFND7(i).view().substr(0, 6);
            if (w != "000000" && w != "      ") itype[i][2] = 1;
            if (floor_std) itype[i][4] = 1;
        } else if (t >= 4 && t <= 6) {
            rt::FText<32>& wall = BC().CFND10(i, 1);
            if (!is_zeros(wall.view(), 10) && wall.at1(2) != '1') itype[i][3] = 1;
            if (floor_std) itype[i][4] = 1;
        }
    }
    for (int j = 1; j <= 4; ++j) {
        itype[33][j] = 0;
        for (int i = 1; i <= 24; ++i) itype[33][j] += itype[i][j];
        if (itype[33][j] > 0) any = true;
    }
    if (any) line(2172, {P.PG});
    std::string mark = " ";
    for (int j = 1; j <= 4; ++j) {
        if (itype[33][j] < 1) continue;
        line(2172 + j, {mark});
        mark = P.PG;
        P.NCODE = 0;
        P.NLINE = 0;
        for (int i = 1; i <= 24; ++i) {
            if (itype[i][j] != 1) continue;
            rt::FText<32> code;
            std::string name;
            switch (j) {
                case 1: code = BC().CFND5(i).view(); name = first(BC().FNDLABEL(i, 3).view(), 16); break;
                case 2: code = BC().CFND7(i).view(); name = first(BC().FNDLABEL(i, 2).view(), 16); break;
                case 3: code = BC().CFND10(i, 1).view(); name = first(BC().FNDLABEL(i, 2).view(), 16); break;
                default: code = BC().CFND10(i, 2).view(); name = first(BC().FNDLABEL(i, 4).view(), 16); break;
            }
            bool found = false;
            // Entries are matched by name, not by code. Labels alike in their first 16 characters
            // share one entry, and it shows the code of the lowest-numbered foundation.
            for (int k = 1; k <= P.NCODE && !found; ++k) found = P.CODEL(k) == name;
            if (found) continue;
            // At most 24 foundations feed one list, so the cap of 96 is not reached here.
            P.NCODE = std::min(P.NCODE + 1, 96);
            P.CODEL(P.NCODE) = name;
            P.CODES(P.NCODE) = code;
            if (j == 1)
                BSMST5(code.view(), P.NLINE, P.LINE, 48);
            else if (j == 2)
                BSMST7(code.view(), P.NLINE, P.LINE, 48);
            else
                STRSTR(code.view(), P.NLINE, P.LINE, 48);
            P.NUMLI(P.NCODE) = P.NLINE;
        }
        int F = 1;
        for (int k = 1; k <= P.NCODE; ++k) {
            const int last = P.NUMLI(k);
            line(1501, {P.CODEL(k), P.CODES(k), first_line(F, last)});
            for (int m = F + 1; m <= last && m <= 480; ++m) line(1502, {trim(P.LINE(m).view())});
            F = last + 1;
        }
        if (P.LAYER && j >= 3 && P.NCODE >= 1) {
            lit(j == 3 ? "(//a1,'  *** Crawl Space Wall Code Layer Details demo Jan/2001 ***')"
                       : "(//a1,'  *** Floor Above Basement Code Layer Details demo Jan/2001 ***')",
                {P.LEAD});
            for (int k = 1; k <= P.NCODE; ++k) RPTLAY(P.CODES(k).view());
            line(1394);
        }
    }
    // User-defined codes.
    P.user_foundation_codes = 0;
    for (int i = 1; i <= 24; ++i) {
        // The table is used again for the user-defined codes. Columns 1 and 2 stay 0 in this pass,
        // as only crawl space walls and floors are looked at.
        for (int j = 1; j <= 4; ++j) itype[i][j] = 0;
        const int t = B().IFNDATN(i, 1);
        if (t < 2 || t > 7 || B().IFNDATN(i, 2) == 2) continue;
        if (t >= 4 && t <= 6 && BC().CFND10(i, 1).at1(2) == '1') itype[i][3] = 1;
        if (t != 3 && BC().CFND10(i, 2).at1(2) == '1') itype[i][4] = 1;
        // Kept in the page state because lintels() reads it later to decide on its closing rule.
        P.user_foundation_codes += itype[i][3] + itype[i][4];
    }
    for (int j = 1; j <= 4; ++j) {
        itype[33][j] = 0;
        for (int i = 1; i <= 24; ++i) itype[33][j] += itype[i][j];
    }
    if (P.user_foundation_codes < 1) return;
    line(1510, {P.PG});
    const int nudc = std::min(CODAT1.NUDC(), 32);
    for (int j = 3; j <= 4; ++j) {
        if (itype[33][j] < 1) continue;
        int used[33] = {};
        for (int i = 1; i <= 24; ++i) {
            if (itype[i][j] != 1) continue;
            rt::FText<32>& code = BC().CFND10(i, j == 3 ? 1 : 2);
            // Marks the table entry instead of printing at once, so a code shared by several
            // foundations appears once, in table order. A code not found in the table prints
            // nothing.
            for (int m = 1; m <= nudc; ++m)
                if (CODAT2.USTRCD(m) == code) {
                    used[m] = 1;
                    break;
                }
        }
        int n = 0;
        for (int m = 1; m <= nudc; ++m)
            if (used[m]) line(1511, {++n, CODAT2.USTRCD(m), CODAT2.UCODSTR(m)});
    }
}

// Pony walls (c = 15) and basement floor headers (c = 14).
void pony_or_headers(bool pony) {
    Page& P = page();
    RAWDAT_t& Rd = RAWDAT;
    RAWCHR_t& X = RAWCHR;
    const int c = pony ? 15 : 14, s = pony ? 6 : 5;
    bool firstk = true;
    for (int k = 1; k <= std::min<int>(Rd.NTRIES(c), 64); ++k) {
        // A pony wall counts when it names a foundation; a header counts when its area exceeds
        // 0.01.
        const bool holds = pony ? Rd.LOCPONY(k) >= 1 : CALDAT.ELAREA(14, k) > 0.01f;
        if (!holds) {
            // Overwrites the code in the shared block. The listing loop below accepts only codes
            // starting with '1', so a cleared slot cannot turn up there.
            X.WCFCOD(c, k) = "0000000000";
            continue;
        }
        if (firstk) {
            // marker comes from foundations() and is blank only until something has been printed
            // with it, so page control passes on to this heading.
            line(pony ? 1037 : 1049, {P.marker, L(), L(), A(), R()});
            P.marker = P.PG;
        }
        firstk = false;
        const int f = pony ? Rd.LOCPONY(k) : Rd.LOCBSMHEADER(k);
        const std::string fname = f >= 1 && f <= 24 ? trim(BC().FNDLABEL(f, 1).view()) : std::string(" ");
        const std::string lintel = pony ? lintel_column(X.LTLCOD(3, k).view(), P.NATXT) : first(P.NATXT, 3);
        line(1048, {X.AGNAME(s, 1, k), f, fname, first(X.AGNAME(s, 2, k).view(), 16), lintel,
                    item(449, Rd.WCFINT(c, 1, k)), int(Rd.WCFINT(c, 2, k)), int(Rd.WCFINT(c, 3, k)),
                    Rd.WCFREL(c, 1, k), Rd.WCFREL(c, 2, k), CALDAT.ELAREA(c, k), CALDAT.ELRVAL(c, k)});
    }
    P.NCODE = 0;
    P.NLINE = 0;
    for (int k = 1; k <= std::min<int>(Rd.NTRIES(c), 64); ++k) {
        rt::FText<32>& code = X.WCFCOD(c, k);
        // Only codes starting with '1' whose second character is not '1' get a description.
        if (code.at1(1) != '1' || code.at1(2) == '1') continue;
        const std::string name = first(X.AGNAME(s, 2, k).view(), 16);
        bool found = false;
        for (int j = 1; j <= P.NCODE && !found; ++j) found = P.CODEL(j) == name;
        if (found) continue;
        P.NCODE = std::min(P.NCODE + 1, 96);
        P.CODEL(P.NCODE) = name;
        P.CODES(P.NCODE) = code;
        STRSTR(code.view(), P.NLINE, P.LINE, 48);
        P.NUMLI(P.NCODE) = P.NLINE;
    }
    if (P.NCODE >= 1) {
        write_code_list(pony ? 1043 : 1050, P.LEAD);
        line(1394);
    }
    if (P.LAYER && P.NCODE >= 1) {
        lit(pony ? "(//a1,'  *** Pony Wall Code Layer Details demo Jan/2001 ***')"
                 : "(//a1,'  *** Basement Floor Header Code Layer Details Jan/2001 ***')",
            {P.LEAD});
        for (int k = 1; k <= P.NCODE; ++k) RPTLAY(P.CODES(k).view());
        line(1394);
    }
}

void lintels() {
    Page& P = page();
    RAWDAT_t& Rd = RAWDAT;
    int used[9] = {};
    P.NCODE = 0;
    P.NLINE = 0;
    // used has room for indexes 1 to 8, hence the upper limit.
    const int nl = std::clamp(CODAT1.NLINTEL(), 0, 8);
    auto take = [&](rt::FText<32>& code) {
        const char ch = code.at1(1);
        // A code starting with '0' to '2' is described character by character, while one starting
        // with 'L' is looked up among the named lintels. Anything else, such as "N/A", is passed
        // over.
        if (ch >= '0' && ch <= '2') {
            for (int k = 1; k <= P.NCODE; ++k)
                if (P.CODEL(k) == code) return;
            if (P.NCODE >= 96) return;  // the list holds 96 codes
            ++P.NCODE;
            P.CODEL(P.NCODE) = code;
            LTLSTR(code.view().substr(0, 3), P.NLINE, P.LINE);
            P.NUMLI(P.NCODE) = P.NLINE;
        } else if (ch == 'L') {
            for (int m = 1; m <= nl; ++m)
                if (CODAT2.LINTELNAME(m) == code) {
                    used[m] = 1;
                    return;
                }
        }
    };
    for (int k = 1; k <= std::min<int>(Rd.NTRIES(2), 64); ++k) take(RAWCHR.LTLCOD(1, k));
    for (int i = 1; i <= 24; ++i) {
        const int t = B().IFNDATN(i, 1);
        // Type 3 is skipped; its lines in full_form() and identifier_form() show no lintel either.
        if (t >= 2 && t <= 7 && t != 3) take(BC().CFND3(i));
    }
    // Pony walls keep their foundation's number, so the slots may have
    // gaps: an empty slot (foundation 0) holds no pony wall and is skipped.
    for (int k = 1; k <= std::min<int>(Rd.NTRIES(15), 64); ++k) {
        const int f = Rd.LOCPONY(k);
        if (f == 0) continue;
        // A negative number writes an error line and ends the pony wall scan, but the codes
        // gathered so far are still listed.
        if (f < 0) {
            lit("(A,3I4)", {"Error @Lintels in Pony walls", int(Rd.NTRIES(15)), k, f});
            break;
        }
        if (f <= 64) take(RAWCHR.LTLCOD(3, f));
    }
    int F = 1;
    for (int k = 1; k <= P.NCODE; ++k) {
        if (k == 1) line(1507, {P.PG});
        const int last = P.NUMLI(k);
        line(1508, {P.CODEL(k), first_line(F, last)});
        for (int m = F + 1; m <= last && m <= 480; ++m) line(1509, {trim(P.LINE(m).view())});
        F = last + 1;
    }
    int n = 0;
    for (int m = 1; m <= nl; ++m) n += used[m];
    if (n >= 1) {
        line(1512, {P.LEAD});
        for (int m = 1; m <= nl; ++m)
            if (used[m]) line(1513, {CODAT2.LINTELNAME(m), CODAT2.LCODSTR(m)});
    }
    if (P.user_foundation_codes >= 1) lit("(1X,T27,A)", {"--------------------------"});
}

}  // namespace

std::string exterior_wall_text(int i) {
    char c = BSMT96C.CFND2(i, 2).at1(1);
    // 'F' is read as 'A'. The position in the alphabet then selects the item: 2 to 11 name a wall
    // type of list 675, while a blank, an unknown character or position 1 gives the "Not
    // specified" text.
    if (c == 'F') c = 'A';
    const std::size_t p0 = c == ' ' ? std::string_view::npos : CTLCHR.CODALF.view().find(c);
    const int p = p0 == std::string_view::npos ? 0 : int(p0) + 1;
    return p >= 2 && p <= 11 ? item(675, p) : item(4, 2);
}

std::string slab_text(int i) {
    rt::FText<5>& c = BSMT96C.CFND5(i);
    // When only the third character can be set, the text comes from list 671; in every other case
    // the foundation's own slab label is used.
    if (c.at1(1) == '0' && c.at1(2) == '0' && c.at1(4) == '0' && c.at1(5) == '0') {
        const char ch = c.at1(3);
        const std::size_t p0 = ch == ' ' ? std::string_view::npos : CTLCHR.CODALF.view().find(ch);
        const int p = p0 == std::string_view::npos ? 0 : int(p0) + 1;
        if (p < 2) return page().NATXT;
        rt::FText<64> t;
        rt::int32 it = p;
        GETTGL(671, it, rt::TextRef(t));
        // The first four characters of the item are dropped. Holding m at 5 or more keeps the
        // range valid for a very short or empty item.
        const int m = std::max(5, t.used());
        return trim(t.sub(5, std::size_t(m)));
    }
    return trim(BSMT96C.FNDLABEL(i, 3).view());
}

// Writes all foundations first and the code lists after them. The parts below reuse the same
// NCODE, NLINE and LINE tables, each resetting them, so they cannot be interleaved.
// foundation_codes() must also come before lintels(), which reads its count of user-defined codes.
void foundations() {
    Page& P = page();
    int count = 0;
    P.marker.assign(1, ' ');
    for (int i = 1; i <= 24; ++i) {
        int t = B().IFNDATN(i, 1);
        rt::int32 d = B().IFNDATN(i, 2);
        if (t < 2 || t > 7) continue;
        if (++count == 1) line(1029, {P.LEAD});
        const std::string lab = trim(BC().FNDLABEL(i, 1).view());
        lit("(A1)", {P.marker});
        P.marker = P.PG;
        const std::string kind = item(644, t);
        rt::FText<64> dt;
        GETTGL(554, d, rt::TextRef(dt));
        const std::string dtype = trim(dt.view());
        if (d != 2)
            full_form(i, t, lab, kind, dtype);
        else
            identifier_form(i, t, lab, kind, dtype);
        closing_lines(i, t);
    }
    foundation_codes();
    pony_or_headers(true);
    pony_or_headers(false);
    lintels();
}

}  // namespace qor::page1
