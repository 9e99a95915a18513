// Quick-entry defaults taken from the library record (QEMDFLT) and the check
// of the record's construction codes (CHKDFLT).
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "builder_internal.h"
#include "qor/blocks.h"
#include "qor/services.h"

namespace qor {
namespace {

// How record values 1 to 20 change with the unit system: -1 is a temperature, 0 leaves the value
// alone and a positive number is the column of CONDAT.CVRT.
constexpr rt::int32 IPTRUN[20] = {-1, -1, -1, 4, 0, 0, 4, 0, 0, 0, 0, 4, 4, 0, 0, 4, 0, 0, 0, 0};
// Target slot in QEMCHR for each record string; 0 means that the string is not copied by the loop
// in QEMDFLT.
constexpr rt::int32 LOCQEM[20] = {1, 2, 3, 13, 14, 15, 0, 16, 5, 0, 18, 12, 8, 9, 0, 0, 23, 24, 25, 0};
// The length that each record string must have, by position, and next to it in CHKC1 the first
// character required of a ten-character code.
constexpr rt::int32 ICHKC1[24] = {10, 10, 10, 3, 10, 10, 10, 3, 6, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0, 0, 0, 0};
constexpr std::string_view CHKC1 = "221 341  1133333331     ";
constexpr std::string_view kAllowed = "0123456789ABCDEFGH";

// Working copies, so the unit conversions don't alter the library record, which may be applied
// again.
struct Working {
    float XFRREL[71]{};   // 1-based
    float XRLIBFND[6][6]{};  // [kind][item], 1-based
};

// Copies type, code choice, thermal value, slope and heel of one ceiling. With blank_code set and
// code choice 2, the string in the library record itself becomes the zero code. That must happen
// before QEMDFLT copies the strings, since the builder takes the typed value when it finds that
// code.
void ceiling_defaults(int which, const Working& w, bool blank_code) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& L = LIBREC1.LIBINT;
    if (which == 1) {
        O(15) = L(3);
        O(16) = L(4);
        if (blank_code && L(4) == 2) LIBREC2.LIBSTR(1) = qem::kZero10;
        R(104) = w.XFRREL[4];
        R(120) = w.XFRREL[5];
        R(121) = w.XFRREL[6];
    } else {
        O(39) = L(5);
        O(40) = L(6);
        if (blank_code && L(6) == 2) LIBREC2.LIBSTR(2) = qem::kZero10;
        R(105) = w.XFRREL[7];
        R(122) = w.XFRREL[8];
        R(123) = w.XFRREL[9];
    }
}

// Choice 10 reads row 5 of the record, 7 to 9 read row 4, the rest one of the rows 1 to 3. It
// relies on option 6 and the working copy being converted already.
void foundation_defaults(const Working& w) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& C = QEM002.QEMCHR;
    auto& I = LIBREC1.ILIBFND;
    auto& S = LIBREC2.SLIBFND;
    const rt::int32 f = O(7);
    // 0.6 m, or the same height in feet, about 1.97, when the house is in imperial units.
    const float ponyR = QEM001.QEMOPT(6) == 2 || QEM001.QEMOPT(6) == 3 ? 0.6f / 0.3048f : 0.6f;
    R(96) = 0;
    if (f == 10) {
        O(52) = I(5, 10), O(51) = I(5, 11), O(68) = I(5, 9), O(53) = I(5, 8);
        R(71) = R(174) = w.XRLIBFND[5][5];
        C(10) = S(5, 4);
    } else if (f >= 7 && f <= 9) {
        O(21) = I(4, 1), O(22) = I(4, 2);
        R(107) = R(170) = w.XRLIBFND[4][1];
        C(4) = S(4, 1);
        O(52) = I(4, 10), O(51) = I(4, 11), O(68) = I(4, 9), O(53) = I(4, 8);
        R(71) = R(174) = w.XRLIBFND[4][5];
        C(10) = S(4, 4);
        O(71) = I(4, 12);
        R(88) = R(171) = w.XRLIBFND[4][2];
        C(8) = S(4, 2);
    } else {
        // Basement rows 1..3; any other choice (walkouts, or a choice
        // outside the list) reads row 3.
        const int r = (f >= 1 && f <= 3) ? f : 3;
        O(72) = I(r, 1), O(69) = I(r, 2), O(21) = I(r, 3), O(22) = I(r, 4);
        R(107) = R(170) = w.XRLIBFND[r][1];
        C(4) = S(r, 1);
        O(73) = I(r, 5), O(74) = I(r, 6);
        R(89) = R(171) = w.XRLIBFND[r][2];
        // The part that R(96) gives a height is present for row 3 with option 81 at 2, or when
        // option 83 is 2. Otherwise its thermal values, code and height are reset, so nothing of
        // an earlier choice remains.
        if ((r == 3 && O(81) == 2) || O(83) == 2) {
            O(75) = I(r, 7), O(76) = I(r, 8);
            R(90) = R(172) = w.XRLIBFND[r][3];
            C(11) = S(r, 2);
            R(96) = ponyR;
        } else {
            O(75) = O(76) = 1;
            R(90) = R(172) = 0;
            C(11) = qem::kZero10;
            R(96) = 0;
        }
        O(54) = I(r, 9);
        R(72) = R(173) = w.XRLIBFND[r][4];
        C(27) = S(r, 3);
        C(17) = S(r, 3);
        O(52) = I(r, 10), O(51) = I(r, 11);
        O(68) = 2, O(53) = 2;
        R(71) = R(174) = w.XRLIBFND[r][5];
        C(10) = S(r, 4);
    }
}

}  // namespace

// Status returns 0, or the number of the first bad string, at which the search stops.
void CHKDFLT(rt::int32& status) {
    status = 0;
    const auto& L = LIBREC1.LIBINT;
    bool check[25] = {};
    // Ceiling and wall strings are tested when the matching code choice calls for one; entries
    // left false, such as 4, 8, 9 and 20 to 24, are skipped.
    check[1] = L(4) == 12 || L(4) <= 0;
    check[2] = L(6) == 12 || L(6) <= 0;
    check[3] = L(8) < 2;
    check[5] = check[6] = true;
    check[7] = L(11) < 2;
    for (int i = 10; i <= 19; ++i) check[i] = true;
    for (int i = 1; i <= 24; ++i) {
        if (!check[i]) continue;
        const std::string_view code = LIBREC2.LIBSTR(i).view();
        // A blank string counts as length 1. Strings tested here need ten characters, so it fails
        // on its length.
        const int n = std::max(1, rt::len_trim(code));
        bool bad = n != ICHKC1[i - 1];
        if (!bad) {
            for (int c = n; c >= 1; --c)
                if (kAllowed.find(code[std::size_t(c - 1)]) == std::string_view::npos) bad = true;
            if (n == 10 && code[0] != CHKC1[std::size_t(i - 1)]) bad = true;
        }
        if (bad) {
            WINMB(rt::fwrite("(3I5)", {i, i, n}) + "  Bad LIBSTR = " + std::string(code));
            status = i;
            return;
        }
    }
}

// Function 1 checks the record and then applies it, 2 applies it unchecked, 3 fills in ceilings
// that have an area but no type, and 4 just shows a message. Status is nonzero when the check
// fails, and nothing has been changed by then.
void QEMDFLT(const rt::int32& function, rt::int32& status) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& D = QEM001.DFLTD01;
    const auto& LI = LIBREC1.LIBINT;
    const auto& LR = LIBREC1.LIBREL;
    status = 0;
    if (function == 1) {
        CHKDFLT(status);
        if (status != 0) {
            WINMB("Library failure - Load a good one");
            return;
        }
    }
    const int n = LIBREC2.LIBNAME.used();
    // The record's name goes into the house data if fewer than two characters are there, so a name
    // already entered stays.
    if (function == 1 && n > 2 && RAWCHR.HSEID0(15).used() < 2)
        RAWCHR.HSEID0(15) = LIBREC2.LIBNAME.view().substr(0, std::size_t(std::min(n, 30)));
    WINMSG(n > 0 && LIBREC2.LIBNAME.used() > 0 ? " QemDflt record " + LIBREC2.LIBNAME.trimmed()
                                               : std::string(" QemDflt record unNamed record"));

    Working w;
    for (int i = 1; i <= 67; ++i) w.XFRREL[i] = LR(i);
    for (int k = 1; k <= 5; ++k)
        for (int j = 1; j <= 5; ++j) w.XRLIBFND[k][j] = LIBREC1.RLIBFND(k, j);

    const bool house_imperial = O(6) == 2 || O(6) == 3;
    const bool record_imperial = LI(20) == 2 || LI(20) == 3;
    const float F1 = CONDAT.CVRT(1, 1), F2 = CONDAT.CVRT(1, 4);
    auto each_foundation = [&](auto op) {
        for (int k = 1; k <= 5; ++k)
            for (int j = 1; j <= 5; ++j) w.XRLIBFND[k][j] = op(w.XRLIBFND[k][j]);
    };
    // Lengths such as the ceiling heels are converted even if the house stays imperial, because
    // the builder works with them in metric. The other values are converted when the house isn't
    // imperial.
    if (record_imperial) {
        for (int i : {6, 9, 14, 15, 17, 18, 19, 20}) w.XFRREL[i] *= F1;
        for (int i = 21; i <= 40; ++i) w.XFRREL[i] *= F1;
        w.XFRREL[51] = w.XFRREL[51] * F1 / 12;
        w.XFRREL[52] = w.XFRREL[52] * F1 / 12;
        if (!house_imperial) {
            for (int i = 1; i <= 20; ++i) {
                if (IPTRUN[i - 1] == -1) {
                    const float t = w.XFRREL[i];
                    // A temperature near 0 means not given and must stay 0: converted, it would
                    // turn into about -17.8 and look like an entry. 68 becomes 20.
                    w.XFRREL[i] = std::fabs(t) < 0.02f ? 0 : (t - 32) / 1.8f;
                } else if (IPTRUN[i - 1] > 0) {
                    w.XFRREL[i] *= CONDAT.CVRT(1, IPTRUN[i - 1]);
                }
            }
            w.XFRREL[65] *= F1;
            w.XFRREL[66] *= F1;
            each_foundation([&](float v) { return v * F2; });
            // After this the house is metric, which foundation_defaults relies on when it chooses
            // the unit for R(96).
            O(6) = 1;
        }
    } else if (house_imperial) {
        for (int i = 1; i <= 20; ++i) {
            if (IPTRUN[i - 1] == -1) {
                const float t = w.XFRREL[i];
                // The same rule in the other direction: 20 becomes 68, and a missing value stays 0
                // instead of turning into 32.
                w.XFRREL[i] = std::fabs(t) < 0.02f ? 0 : 32 + 1.8f * t;
            } else if (IPTRUN[i - 1] > 0) {
                w.XFRREL[i] *= CONDAT.CVRT(2, IPTRUN[i - 1]);
            }
        }
        w.XFRREL[65] /= F1;
        w.XFRREL[66] /= F1;
        each_foundation([&](float v) { return v / F2; });
        w.XFRREL[51] *= 0.001f;
        w.XFRREL[52] *= 0.001f;
    } else {
        O(6) = 1;
        w.XFRREL[51] *= 0.001f;
        w.XFRREL[52] *= 0.001f;
    }

    if (function == 3) {
        // Just a split of 12 has typed areas, so with any other split there is no ceiling to
        // complete.
        if (O(27) != 12) return;
        rt::int32 m = 0;
        // A type below 2 with an area above 0.1 marks a ceiling that still lacks its construction.
        // If both are filled, the single message shown is the one for the second.
        if (O(15) < 2 && R(57) > 0.1f) ceiling_defaults(1, w, false), m = 942;
        if (O(39) < 2 && R(58) > 0.1f) ceiling_defaults(2, w, false), m = 943;
        if (m != 0) {
            rt::int32 answer = 12;
            ALERT(m, 10007, answer);
        }
        return;
    }
    if (function == 4) {
        WINMB("Library Default Function #4 is disabled - Who calls ?");
        return;
    }
    if (function != 1 && function != 2) return;

    // The test uses the raw record value, where 0 means not given, and then stores the converted
    // one. A missing temperature leaves the house's own setting alone.
    if (LR(1) > 0.1f) R(7) = w.XFRREL[1];
    if (LR(2) > 0.1f) R(8) = w.XFRREL[2];
    if (LR(3) > 0.1f) R(10) = w.XFRREL[3];
    O(108) = LI(2);
    rt::int32 k = O(27);
    const rt::int32 ct = O(135);
    if (k > 11 && !(ct == 2 || ct == 3 || ct == 5 || ct == 6)) {
        // A split above 11 needs typed areas. This must run before R(45) to R(59) are cleared near
        // the end, since R(57) and R(58) are among them.
        k = R(57) + R(58) < 0.2f ? 1 : 12;
        O(27) = k;
    }
    // A half storey has both ceilings (the flat one over it and the slope
    // beside it) whatever the split of the area: both take their defaults.
    const bool half = ct == 2 || ct == 3 || ct == 5 || ct == 6;
    // Follows the split as ordinary() reads it: 11 has no first ceiling and 1 no second.
    if ((k > 0 && k != 11) || half) ceiling_defaults(1, w, true);
    if (k != 1 || half) ceiling_defaults(2, w, true);
    // Knee wall height, ceiling height and roof slope, as half_storey() reads them.
    R(62) = w.XFRREL[65];
    R(63) = w.XFRREL[66];
    R(64) = w.XFRREL[67];
    O(48) = LI(21);
    O(17) = LI(8);
    O(18) = LI(9);
    // Code choice 2 means that the wall is given by its thermal value, so the string becomes the
    // zero code and R(106) counts.
    if (LI(8) == 2) LIBREC2.LIBSTR(3) = qem::kZero10;
    R(106) = w.XFRREL[12];
    O(41) = LI(10);
    R(116) = w.XFRREL[13];
    D(1, 11) = w.XFRREL[14];
    D(2, 11) = w.XFRREL[15];
    foundation_defaults(w);
    O(19) = LI(13);
    O(20) = LI(14);
    R(101) = w.XFRREL[16];
    D(1, 12) = w.XFRREL[18];
    D(2, 12) = w.XFRREL[17];
    D(3, 11) = w.XFRREL[19];
    D(3, 12) = w.XFRREL[20];
    float shares = 0;
    for (int i = 58; i <= 63; ++i) {
        // Percentages become fractions in R(124) to R(129). If option 37 is 7 but the shares add
        // up to nearly nothing, it is set to 2.
        R(i + 66) = w.XFRREL[i] * 0.01f;
        shares += R(i + 66);
    }
    if (O(37) == 7 && shares < 0.1f) O(37) = 2;
    // Record values 21 to 50 fill three rows of ten: row 2, column 3 comes from 10 + 20 + 3 = 33.
    // A value near zero leaves the existing default in place.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 10; ++j)
            if (w.XFRREL[10 + 10 * i + j] > 0.001f) D(i, j) = w.XFRREL[10 + 10 * i + j];
    // Derived from column 3, so it has to follow the loop that may replace that column.
    D(1, 13) = D(1, 3) - 0.6f;
    {
        std::string s = "Qem DFLTD01(1,1..13)";
        for (int j = 1; j <= 13; ++j) s += rt::fwrite("(F7.2)", {D(1, j)});
        WINMSG(s);
    }
    R(130) = w.XFRREL[51];
    R(131) = w.XFRREL[52];
    // Runs after the code choices above have put the zero code into the record where a typed value
    // applies; copied earlier, the old codes would reach the house.
    for (int i = 1; i <= 19; ++i)
        if (LOCQEM[i - 1] > 0) QEM002.QEMCHR(LOCQEM[i - 1]) = LIBREC2.LIBSTR(i);
    float t = 0;
    FOUNDATION_WALL_THICKNESS(O(7), t);
    const rt::int32 a = O(4);
    // Takes the foundation walls off the house depth. With R(2) = 8 and t = 0.25, choices 2 and 3
    // give 7.5 and choice 4 gives 15.
    R(240) = (a == 2 || a == 3) ? R(2) - 2 * t : a == 4 ? 2 * R(2) - 4 * t : 0;

    rt::int32 g = LI(15);
    // Choice 1 takes its number from the record and clears R(6) and R(4); a choice below 1 is
    // stored as 5.
    if (g == 1) {
        O(28) = 1;
        R(5) = w.XFRREL[64];
        R(6) = 0;
        R(4) = 0;
    } else if (g < 1) {
        g = 5;
    }
    O(23) = g;
    O(10) = LI(16);
    O(11) = LI(17);
    O(12) = LI(18);
    O(13) = LI(19);
    // Both efficiencies depend on options 10 to 13, which must therefore be set first.
    R(11) = qembuild::default_heating_efficiency(O(10), O(11));
    R(12) = qembuild::rounded_hot_water_efficiency(O(12), O(13));
    // Removes the marks of typed values, so the defaults just stored are not taken for entries
    // made by the user.
    for (int i = 1; i <= 256; ++i) QEM001.QEMRFLG(i) = 0, QEM001.QEMIFLG(i) = 0;
    for (int i = 45; i <= 59; ++i) R(i) = 0;
    // With both zero, CHECKMS finds no accepted plan and takes the next one without asking.
    R(132) = 0;
    R(133) = 0;
    rt::int32 st = 0;
    QEMCHK(12, st);
    st = 0;
    QEMFUN(37, st);
    O(65) = 1;
    O(63) = 1;
}

}  // namespace qor
