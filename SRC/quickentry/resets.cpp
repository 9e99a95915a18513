// Quick-entry resets and defaults: the data check with repair (function 2),
// the clearing of a new quick-entry house (4) and before a house file is
// read (6), the garage dimensions (7), the default heights (32), the
// default walkout (98) and the default quick-entry house (99).
#include "rt/std_common.h"

#include <algorithm>

#include "internal.h"
#include "qor/services.h"

namespace qor {
namespace qem {

namespace {

// Default and limits of options 1..38 (a default of 0: not checked).
constexpr rt::int32 ICHECK[38] = {0, 0, 1, 1, 1, 1, 1, 2, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
                                  1, 1, 1, 6, 4, 1, 0, 1, 1, 2, 2, 2, 2, 1, 1, 1, 0, 1, 4};
// Row i - 1 holds the inclusive low and high limit of option i. Rows 10 to 13 have limits too, but
// their default of 0 in ICHECK keeps data_check from using them.
constexpr rt::int32 ILIMIT[38][2] = {{0, 0}, {0, 0},  {1, 7}, {1, 4},  {1, 8},  {1, 3}, {1, 10}, {1, 2},
                                     {1, 8}, {1, 5},  {1, 6}, {1, 6},  {1, 11}, {1, 5}, {1, 5},  {1, 15},
                                     {1, 12}, {1, 10}, {1, 7}, {1, 14}, {1, 7},  {1, 10}, {1, 7}, {1, 9},
                                     {1, 2}, {0, 0},  {1, 13}, {1, 2}, {1, 2},  {1, 2}, {1, 2},  {1, 2},
                                     {1, 3}, {1, 2},  {1, 7}, {0, 0},  {1, 7},  {1, 4}};

constexpr rt::real4 DFLTD00[16][3] = {{0.6f, 0.61f, 1.0f},  {1.2f, 0.61f, 1.0f},  {1.9f, 0.61f, 1.0f},
                                      {2.46f, 0.61f, 1.0f}, {2.46f, 0.61f, 1.0f}, {2.46f, 0.61f, 1.0f},
                                      {1.3f, 0.61f, 0.75f}, {1.3f, 0.61f, 0.75f}, {1.3f, 0.61f, 0.0f},
                                      {0.6f, 0.61f, 0.0f},  {2.07f, 0.81f, 0.4f}, {1.22f, 0.61f, 0.1f},
                                      {0, 0, 0},            {0, 0, 0},            {0, 0, 0},
                                      {0, 0, 0}};

// Garage width and depth (m) by size; the share of each that counts by
// size, position (1..6) and dimension.
constexpr rt::real4 GARAGEWD[2][2] = {{3.048f, 6.096f}, {6.096f, 6.096f}};
// Position 7 has no row here, so garage_dimensions must test the position before it indexes this
// table.
constexpr rt::real4 GARAGEIN[6][2] = {{0, 1}, {0, 0.5f}, {1, 0}, {1, 1}, {1, 0.5f}, {0.5f, 1}};

}  // namespace

// Each checked option outside its limits is replaced by its default and logged; one within them is
// left alone. Option 23 at 9, outside 1..7, becomes 6. The status is 0 even after repairs, so a
// caller learns of them from the log alone.
void data_check(rt::int32& status) {
    auto& Q = QEM001;
    WINMSG(" QEMfun #2 - data check");
    for (int i = 1; i <= 38; ++i) {
        const rt::int32 def = ICHECK[i - 1];
        const rt::int32 lo = ILIMIT[i - 1][0], hi = ILIMIT[i - 1][1];
        if (def == 0) continue;
        const rt::int32 v = Q.QEMOPT(i);
        if (v >= lo && v <= hi) continue;
        WINMSG(rt::fwrite("(A,5I5)", {" Data fix", i, int(v), int(lo), int(hi), int(def)}));
        Q.QEMOPT(i) = def;
    }
    status = 0;
}

void clear_quick_entry(bool new_house) {
    auto& Q = QEM001;
    Q.QEMREL.fill(0);
    Q.QEMOPT.fill(0);
    Q.QEMRFLG.fill(0);
    Q.QEMIFLG.fill(0);
    // Codes are reset to zero codes of their own length, ten characters here and six for the
    // windows, not to blanks.
    for (auto& c : QEM002.QEMCHR) c = kZero10;
    Q.ECMFLAG.fill(0);
    Q.ECMDATA.fill(0);
    Q.IECMOPT.fill(0);
    Q.ECMRESULTS.fill(0);
    // This and the two options below differ from zero, so they have to follow the fills.
    if (new_house) Q.ECMFLAG(32) = 1;
    Q.QEMOPT(161) = -1;
    Q.QEMOPT(166) = 2;
    Q.QEMWINT.fill(0);
    Q.QEMWREL.fill(0);
    for (auto& c : QEM002.QEMWCHR) c = kZero6;
    // Meter data.
    METER01.MDATA.fill(0);
    METER01.MDATE.fill(0);
    METER01.MSPECS.fill(0);
    for (auto& n : METER02.MNAMES) n.blank();
}

// Builds on clear_quick_entry, then resets the texts, file names and flags that it leaves alone.
// The plan, station and construction answers stay at zero here; default_house is the routine that
// fills them.
void new_quick_entry_house() {
    auto& Q = QEM001;
    clear_quick_entry(true);
    QEM002.INFO1.blank();
    QEM002.INFO2.blank();
    QEM002.INFO3.blank();
    QEM002.INFO4.blank();
    QEM005.QEMTX1.blank();
    QEM005.QEMTX2.blank();
    QEM005.QEMTX3.blank();
    QEM005.INFO5.blank();
    QEM005.INFO6.blank();
    QEM005.HEATINGSYSTEMMODEL.blank();
    for (auto& t : RAWCHR.HSEID0) t.blank();
    // The table is stored by row and the common array by column, so the indexes swap: the first
    // row, 0.6, 0.61, 1.0, goes to DFLTD01(1..3, 1).
    for (int j = 1; j <= 16; ++j)
        for (int i = 1; i <= 3; ++i) Q.DFLTD01(i, j) = DFLTD00[j - 1][i - 1];
    for (auto& t : RAWCHR.HSEID1) t.blank();
    for (auto& t : RAWCHR.HSEID2) t.blank();
    // Null characters in both prefixes are replaced before the prefixes are copied into FileID and
    // HSEID0(15) below; later, the copies would still hold the nulls.
    for (std::size_t k = 0; k < CTLCHR.PREFID.size(); ++k)
        if (CTLCHR.PREFID[k] == '\0') CTLCHR.PREFID[k] = '~';
    for (std::size_t k = 0; k < CTLCHR.PREFNAME.size(); ++k)
        if (CTLCHR.PREFNAME[k] == '\0') CTLCHR.PREFNAME[k] = '\\';
    RAWCHR.FileID = CTLCHR.PREFID;
    RAWCHR.PreviousFileID.blank();
    // Has to come after the loop that blanks HSEID0, or the name would be lost.
    RAWCHR.HSEID0(15) = CTLCHR.PREFNAME;
    RAWCHR.RCT1.blank();
    JUSTIFYDLG.JUSTIFY_FLAG.fill(2);
    for (auto& t : JUSTIFYDLG.JUSTIFY_TXT) t.blank();
    RAWCHR.RCT5.blank();
    // Entry 12 is the exception to the fill with 2 above, so it is set afterwards.
    JUSTIFYDLG.JUSTIFY_FLAG(12) = 1;
    DEVICE.UNTITLED = 1;
    FILNAM.HFILN = "Untitled.Hdf";
    FILNAM.HFILE1 = "Untitled.Hdf";
    // Clears the flag alone; no temporary file is touched here.
    state().tmp_flag = 0;
    // Under the quick-entry edition the application mode follows the
    // application class; under the other editions the mode the house holds
    // is kept (the main program relies on it).
    if (DEVICE.IODFLT(23) == 2001) {
        const rt::int32 cls = DEVICE.IODFLT(17);
        // Classes 5, 10 and above give mode 2, the others mode 1: class 9 gives 1, class 10 gives
        // 2.
        const rt::int32 mode = (cls > 9 || cls == 5) ? 2 : 1;
        // The mode is held in two places, which must be set together.
        Q.QEMOPT(62) = mode;
        RAWDAT.GENDES(87) = rt::int16(mode);
    }
}

// Repairs the garage answers first, since size and position index the tables, then derives the
// dimensions (values 13 and 14) and the counted parts (15 and 16) from them.
void garage_dimensions(bool metric) {
    auto& Q = QEM001;
    if (Q.QEMOPT(8) == 1) {
        rt::int32 s = Q.QEMOPT(33);
        if (s < 1 || s > 3) Q.QEMOPT(33) = s = 1;
        // Size 3 has no table row: values 13 and 14 stay as they were entered.
        if (s <= 2) {
            // The table is in metres; the factor turns 3.048 into 10 feet and 6.096 into 20.
            const rt::real4 f = metric ? 1.0f : 3.28084f;
            Q.QEMREL(13) = GARAGEWD[s - 1][0] * f;
            Q.QEMREL(14) = GARAGEWD[s - 1][1] * f;
        }
        if (Q.QEMOPT(34) < 1 || Q.QEMOPT(34) > 2) Q.QEMOPT(34) = 2;
        rt::int32 p = Q.QEMOPT(35);
        if (p < 1 || p > 7) Q.QEMOPT(35) = p = 1;
        // Position 7 keeps values 15 and 16 as they stand. For size 1 at position 5 in metres, the
        // full width 3.048 and half the depth, 3.048, are stored.
        if (p <= 6) {
            // Both sizes share one table of shares; size 3 uses it too.
            Q.QEMREL(15) = GARAGEIN[p - 1][0] * Q.QEMREL(13);
            Q.QEMREL(16) = GARAGEIN[p - 1][1] * Q.QEMREL(14);
        }
    } else {
        // Any answer other than 1 is made 2, and the dependent answers get values that pass
        // data_check, so no old garage figures remain.
        Q.QEMOPT(8) = 2;
        Q.QEMOPT(32) = 2;
        Q.QEMOPT(33) = 1;
        Q.QEMOPT(34) = 2;
        Q.QEMOPT(35) = 1;
        for (int k = 13; k <= 16; ++k) Q.QEMREL(k) = 0;
    }
}

void default_heights_fn32() {
    auto& Q = QEM001;
    for (int k = 45; k <= 59; ++k) Q.QEMREL(k) = 0;
    // These flags carry the same numbers as the four values set below.
    Q.QEMRFLG(96) = Q.QEMRFLG(176) = Q.QEMRFLG(177) = Q.QEMRFLG(240) = 0;
    Q.QEMREL(96) = Q.QEMREL(186);
    Q.QEMREL(176) = Q.QEMREL(183);
    Q.QEMREL(177) = Q.QEMREL(184);
    rt::real4 d = 0;
    FOUNDATION_WALL_THICKNESS(Q.QEMOPT(7), d);
    // With value 98 at 10 and d at 0.25, choices 2 and 3 give 9.5 and choice 4 gives 19. Value 98
    // must be filled before the call.
    const rt::int32 a = Q.QEMOPT(4);
    if (a == 2 || a == 3)
        Q.QEMREL(240) = Q.QEMREL(98) - 2 * d;
    else if (a == 4)
        Q.QEMREL(240) = 2 * Q.QEMREL(98) - 4 * d;
    else
        Q.QEMREL(240) = 0;
}

void default_walkout() {
    auto& Q = QEM001;
    const rt::real4 v[10] = {18, 12, 2, 2, 2.24f, 1, 0.3f, 0.3f, 1, 0.3f};
    // Fills values 230 to 239 in order, so v[4] = 2.24 goes to 234.
    for (int k = 0; k < 10; ++k) Q.QEMREL(230 + k) = v[k];
    Q.QEMOPT(81) = 1;
    Q.QEMOPT(82) = 1;
    Q.QEMOPT(83) = 0;
}

void default_house() {
    auto& Q = QEM001;
    // Weather station: the station word when it names a station of the
    // loaded directory, else the 30th (or last) station.
    const rt::int32 nst = DIRWTH.NSTATN;
    rt::int32 n = DEVICE.IODFLT(9);
    if (n < 1 || n > nst) {
        // An empty directory gives n = 0; the lookup below is then skipped and r and m stay at 1.
        n = std::min<rt::int32>(nst, 30);
        DEVICE.IODFLT(9) = n;
    }
    rt::int32 r = 1, m = 1;
    if (n >= 1 && n <= 256) {
        r = DIRWTH.CTYPTR(n);
        int count = 0;
        // Counts the station's place among those with the same pointer: with pointers 1, 1, 2, 2,
        // 2 and n = 4, r is 2 and m is 2.
        for (int i = 1; i <= n; ++i)
            if (DIRWTH.CTYPTR(i) == r) ++count;
        m = std::max(count, 1);
    }
    // Keeps r within 1..64 before it serves as an index into REGONS.
    if (r < 1 || r > 64) r = 1;
    Q.QEMOPT(1) = r;
    Q.QEMOPT(26) = m;
    Q.QEMOPT(36) = n;
    Q.QEMOPT(149) = r;
    Q.QEMOPT(150) = r;
    const rt::int32 o2_16[15] = {0, 3, 1, 2, 1, 1, 2, 1, 2, 4, 2, 7, 1, 2, 9};
    for (int k = 0; k < 15; ++k) Q.QEMOPT(2 + k) = o2_16[k];
    const rt::int32 o17_25[9] = {4, 8, 3, 10, 4, 5, 7, 4, 1};
    for (int k = 0; k < 9; ++k) Q.QEMOPT(17 + k) = o17_25[k];
    const rt::int32 o27_41[15] = {1, 1, 1, 2, 2, 2, 1, 2, 1, 0, 2, 4, 1, 1, 2};
    // Option 36 already holds the station number; its place in the list is a filler that must not
    // be copied. Option 26 is likewise left out between the two lists.
    for (int k = 0; k < 15; ++k)
        if (27 + k != 36) Q.QEMOPT(27 + k) = o27_41[k];
    if (CONDAT.RUNSTATE() > 0) Q.QEMOPT(1) = Q.QEMOPT(26) = Q.QEMOPT(36) = Q.QEMOPT(149) = Q.QEMOPT(150) = 1;
    // Both names are read through option 149 before the loop below zeroes options 42 to 256; after
    // it the index would be 0.
    RAWCHR.HSEID1(2) = DIRWTHC.REGONS(Q.QEMOPT(149));
    RAWCHR.HSEID1(4) = DIRWTHC.REGONS(Q.QEMOPT(149));
    for (int k = 42; k <= 256; ++k) Q.QEMOPT(k) = 0;
    Q.QEMOPT(44) = 1;
    Q.QEMOPT(45) = 1;
    // Copies options 19 and 20, so it has to follow both their setting and the clearing of 60 and
    // 61.
    Q.QEMOPT(60) = Q.QEMOPT(19);
    Q.QEMOPT(61) = Q.QEMOPT(20);
    Q.QEMOPT(64) = 256;
    Q.QEMOPT(98) = 1;
    Q.QEMOPT(101) = 2;
    Q.QEMOPT(135) = 4;
    Q.QEMOPT(136) = 0;
    Q.QEMOPT(161) = -1;
    // Values 1 to 12 lie below the clearing loop that follows, so these six survive it; those
    // above 12 must be set after it.
    Q.QEMREL(1) = 12;
    Q.QEMREL(2) = 18;
    Q.QEMREL(7) = 21;
    Q.QEMREL(8) = 19;
    Q.QEMREL(11) = 81;
    Q.QEMREL(12) = 0.572f;
    for (int k = 13; k <= 256; ++k) Q.QEMREL(k) = 0;
    // The footprint of the 12 by 18 plan is kept: it is derived after the
    // values from 13 on are cleared, which would otherwise lose it.
    rt::real4 L = 12, W = 18, A = 0, P = 0;
    rt::int32 st = 0;
    DIMENSIONSF(1, L, W, A, P, st);
    Q.QEMREL(92) = A;
    Q.QEMREL(93) = P;
    // Codes 1 to 5 and those above 32 are not touched. The four codes set at the end fall inside
    // this range and so must come later.
    for (int k = 6; k <= 32; ++k) QEM002.QEMCHR(k) = kZero10;
    Q.QEMREL(102) = 50;
    Q.QEMREL(103) = 50;
    Q.QEMREL(110) = 16;
    Q.QEMREL(115) = 16;
    Q.QEMREL(120) = 0.333f;
    Q.QEMREL(121) = 0.13f;
    Q.QEMREL(122) = 0.333f;
    Q.QEMREL(123) = 0.13f;
    Q.QEMREL(130) = 0.25f;
    Q.QEMREL(131) = 0.2f;
    QEM002.QEMCHR(13) = "001";
    QEM002.QEMCHR(16) = "001";
    QEM002.QEMCHR(17) = "1800100000";
    QEM002.QEMCHR(18) = "1800100000";
}

}  // namespace qem
}  // namespace qor
