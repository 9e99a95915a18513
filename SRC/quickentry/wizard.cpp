// The house wizard entries QORWIZARD and QORWIZ: the wizard's answers and a
// library record become a quick-entry model, which is checked and built;
// the detail and summary values come back in RWIZARD.
#include "rt/std_common.h"

#include <cmath>

#include "internal.h"
#include "qor/calc/control.h"
#include "qor/services.h"

namespace qor {
namespace {

constexpr rt::int32 IINT[22] = {36, 9, 24, 6, 3, 5, 4, 7, 27, 37, 10, 11, 12, 13, 79, 38, 14, 33, 34, 35, 0, 8};
constexpr rt::int32 INST[7] = {1, 2, 2, 3, 4, 4, 5};
constexpr rt::int32 ISUMMARY[15] = {21, 23, 45, 26, 22, 25, 114, 24, 27, 28, 29, 30, 31, 32, 33};
constexpr float kFoot = 0.3048f;

rt::int32 idetail(int i) {
    static constexpr rt::int32 tail[11] = {177, 178, 180, 181, 182, 176, 59, 57, 58, 62, 63};
    return i <= 23 ? 33 + i : tail[i - 24];
}

std::string items_line(std::string_view label, std::initializer_list<float> values) {
    std::string s(label);
    for (float v : values) s += rt::fwrite("(G12.5)", {v});
    return s;
}

// The ceiling-type answer and its storey options.
void storey_options() {
    auto& O = QEM001.QEMOPT;
    rt::int32 k = WIZARD.IWIZARD(5);
    if (k < 1 || k > 7) k = 1;
    O(135) = k;
    O(136) = (k == 2 || k == 5) ? 1 : (k == 3 || k == 6) ? 2 : 0;
    O(3) = INST[k - 1];
}

// The foundation switches from the answers; with heights also the
// foundation heights and the walkout geometry.
void foundation_rule(bool heights, bool imperial) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& RW = WIZARD.RWIZARD;
    const rt::int32 f = O(7);
    const rt::int32 w = WIZARD.IWIZARD(25) == 1 ? 2 : 1;
    if (heights) O(80) = WIZARD.IWIZARD(24) == 2 ? 1 : 0;
    if (f >= 7 && f <= 9) {
        O(29) = 2;
    } else if (f < 3) {
        O(83) = w;
        if (!heights) return;
        float h1 = f < 2 ? RW(11) : RW(69);
        float h2 = f < 2 ? RW(12) : RW(70);
        if (imperial) {
            h1 /= kFoot;
            h2 /= kFoot;
            if (w == 2) h2 -= 0.01f;
        }
        R(176) = h1 - h2;
        R(177) = h1;
        if (w == 2) RW(88) = imperial ? 0.6f / kFoot : 0.6f;
    } else if (f <= 6) {
        O(81) = w;
        O(82) = 2;
        O(84) = WIZARD.IWIZARD(24) == 2 ? 1 : 2;
        if (!heights) return;
        WINMSG(items_line(" Walkout Assumed", {float(w), 2.0f, float(O(84))}));
        // The plan's length and width as computed from the answers: a plan
        // given by perimeter and area leaves RWIZARD(1) and (2) at 0.
        const float a = R(2) / 3;
        const float b = imperial ? 2.6f / kFoot : 2.6f;
        R(230) = R(2);
        R(231) = R(1);
        R(232) = R(233) = a;
        R(234) = b;
        R(236) = R(237) = 0;
        R(235) = R(238) = b / 2;
        // The pony wall as high as a basement's (0.6 m): with half the
        // wall below grade, a pony wall of the other half would leave the
        // walkout no concrete above grade, which a house file refuses.
        R(239) = w == 1 ? 0 : (imperial ? 0.6f / kFoot : 0.6f);
    }
}

// QORWIZ's built-in library record (no library file needed).
void builtin_record() {
    auto& L = LIBREC1;
    auto& RW = WIZARD.RWIZARD;
    LIBREC2.LIBNAME = "QorWizard March, 2001";
    for (int i = 2; i <= 21; ++i) L.LIBINT(i) = 1;
    L.LIBINT(1) = 1999;
    L.LIBINT(7) = 4;
    L.LIBINT(10) = 2;
    L.LIBINT(15) = 7;
    L.LIBINT(19) = 2;
    const rt::int32 u = WIZARD.IWIZARD(21);
    const bool imp = u == 2 || u == 3;
    L.LIBINT(20) = imp ? u : 1;
    auto& R = L.LIBREL;
    for (int i = 1; i <= 67; ++i) R(i) = 0;
    R(5) = RW(7);
    R(8) = RW(8);
    R(19) = RW(33);
    R(20) = RW(34);
    for (int i = 41; i <= 50; ++i) R(i) = 1.0f;
    R(65) = RW(16);
    R(66) = RW(17);
    R(67) = RW(9);
    R(10) = 0.84f;
    R(11) = 0.5f;
    R(58) = 4, R(59) = 4, R(60) = 1, R(61) = 4, R(62) = 4, R(63) = 1;
    R(1) = R(2) = imp ? 69.8f : 21;
    R(3) = imp ? 75.2f : 25;
    R(6) = R(9) = imp ? 0.4f : 0.13f;
    R(14) = imp ? 6.79f : 2.07f;
    R(15) = imp ? 2.657f : 0.81f;
    R(17) = imp ? RW(31) / 12 : RW(31) / 1000;
    R(18) = imp ? RW(32) / 12 : RW(32) / 1000;
    R(51) = imp ? RW(18) * 12 : RW(18) * 1000;
    R(52) = imp ? RW(19) * 12 : RW(19) * 1000;
    static constexpr const char* codes[19] = {
        "2401591000", "2421590000", "1211321120", "000",        "3231106620", "4231000661", "1610000000",
        "000",        "313212",     "1800550330", "1800550330", "3231006700", "3600000000", "3600000000",
        "3600000000", "3600000000", "3600000000", "3600000000", "1201201000"};
    for (int i = 1; i <= 19; ++i) LIBREC2.LIBSTR(i) = codes[i - 1];
    for (int k = 1; k <= 3; ++k) LIBREC2.SLIBFND(k, 3) = "1800550330";
}

// The heights and dimensions of the built-in record, after the foundation
// heights are known.  The wizard's values are in the record's units
// already: they are stored once, not converted again.
void builtin_record_heights() {
    auto& R = LIBREC1.LIBREL;
    auto& RW = WIZARD.RWIZARD;
    R(21) = RW(10);
    R(22) = RW(70);
    R(23) = RW(11);
    for (int i = 24; i <= 28; ++i) R(i) = RW(i - 11);
    R(29) = RW(69) - RW(70);
    R(30) = RW(11) - RW(12);
    R(31) = RW(20);
    R(32) = R(33) = R(39) = R(40) = RW(21);
    R(34) = RW(22);
    R(35) = R(37) = RW(23);
    R(36) = R(38) = RW(24);
    WINMSG(items_line(" QorWiz LibRel 21,22,29,30=", {R(21), R(22), R(29), R(30)}));
}

void function1(bool qorwiz, rt::int32& status) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& IW = WIZARD.IWIZARD;
    auto& RW = WIZARD.RWIZARD;
    if (DEVICE.DIAGON() != 0) {
        std::string s = "iWizard";
        for (int i = 1; i <= 28; ++i) s += rt::fwrite("(I5)", {IW(i)});
        WINMSG(s);
        WINMSG(items_line("rWizard", {1, 5, RW(1), RW(2), RW(3), RW(4), RW(5), RW(71), RW(72)}));
        std::string t = "rWizard (10..19)";
        for (int i = 10; i <= 19; ++i) t += rt::fwrite("(G12.5)", {RW(i)});
        WINMSG(t);
    }
    QEMFUN(4, status);
    if (qorwiz) builtin_record();
    RW(69) = RW(11);
    RW(70) = RW(11) - 2 * (RW(11) - RW(12));
    WINMSG(items_line("rWizard (69..70)", {RW(69), RW(70)}));
    if (qorwiz) builtin_record_heights();

    storey_options();
    O(7) = IW(8);
    O(6) = IW(4);
    // The ceiling split decides which ceiling defaults the library gives;
    // the reset model holds none, which would load no ceiling at all.
    O(27) = IW(9);
    foundation_rule(false, false);

    rt::int32 st = 1;
    QEMDFLT(1, st);
    R(11) = 0;
    R(12) = 0;
    RAWDAT.GENDES(56) = 1;
    if (st != 0) WINMB(" ILL QEMDFLT call =" + rt::fwrite("(I3)", {st}));

    const rt::int32 k = IW(1);
    if (k >= 1 && k <= DIRWTH.NSTATN && k <= 256) {
        RAWCHR.CTYNAM = DIRWTHC.NAMCTY(k);
        O(1) = DIRWTH.CTYPTR(k);
    }
    for (int i = 13; i <= 32; ++i) O(i) = 1;
    O(15) = 2, O(16) = 14, O(23) = 7, O(31) = 2, O(39) = 4, O(40) = 14;
    for (int i = 1; i <= 22; ++i)
        if (IINT[i - 1] > 0) O(IINT[i - 1]) = IW(i);
    // A house of one storey has no storey over its garage: a garage under
    // living space would take its area off the house's only floor, so it
    // is built standing out from the house.
    if (wizard_garage_stands_out_of_one_storey()) O(34) = 1;
    const bool imperial = IW(4) == 2 || IW(4) == 3;

    storey_options();
    O(62) = 3;
    O(5) = O(5) + 1;
    O(7) = 1;
    float L = 0, W = 0, A = 0, P = 0;
    rt::int32 dst = 0;
    if (IW(24) == 2) {
        A = RW(72);
        P = RW(71);
        DIMENSIONSF(2, L, W, A, P, dst);
    } else {
        L = RW(1);
        W = RW(2);
        DIMENSIONSF(1, L, W, A, P, dst);
    }
    R(1) = L, R(2) = W, R(92) = A, R(93) = P;
    O(7) = IW(8);
    O(2) = IW(23);
    for (int i = 13; i <= 16; ++i) R(i) = RW(i - 10);
    WINMSG(items_line(qorwiz ? " QorWiz Dimensions" : " QORWIZARD Dimensions",
                      {L, W, P, A, float(IW(8)), float(IW(23))}));
    foundation_rule(true, imperial);

    float r1 = 60, r2 = 10;
    if (imperial) r1 *= 2.11888f, r2 *= 2.11888f;
    const rt::int32 v = IW(17);
    float a = 0, b = 0;
    if (v == 2 || v == 3) a = r1, b = r1;
    else if (v == 4) a = 0, b = r2;
    else if (v == 5) a = r1, b = r1 + r2;
    R(102) = a;
    R(103) = b;
    if (!qorwiz) {
        O(156) = IW(27);
        O(157) = IW(28);
        WINMSG(items_line("QORWIZARD iWiz 26,27,28 =", {float(IW(26)), float(IW(27)), float(IW(28))}));
    }

    QEMFUN(2, status);
    if (status == 0) {
        QEMFUN(3, status);
        if (status == 0) {
            for (int i = 1; i <= 34; ++i) RW(34 + i) = R(idetail(i));
            RW(88) = R(96);
            RW(89) = R(240);
            RW(90) = R(64);
            for (int i = 1; i <= 15; ++i) RW(72 + i) = R(ISUMMARY[i - 1]);
        }
    }
    WINMSG(items_line("Wizard 18, 69, 70, Pony",
                      {RW(18), RW(69), RW(70), R(96), float(RAWDAT.NTRIES(15))}));
}

void function2(bool qorwiz, rt::int32& status) {
    auto& R = QEM001.QEMREL;
    auto& RW = WIZARD.RWIZARD;
    auto& G = RAWDAT.GENDES;
    for (int i = 1; i <= 34; ++i) R(idetail(i)) = RW(34 + i);
    R(96) = RW(88);
    R(240) = RW(89);
    R(64) = RW(90);
    for (int i = 1; i <= 15; ++i) R(ISUMMARY[i - 1]) = RW(72 + i);
    QEMFUN(3, status);
    // A walkout keeps the height and the depth its own builder gave it
    // (from the walkout geometry, with which it also worked out the
    // exposed areas); the basement heights would make a pony wall of
    // what is below grade.
    const rt::int32 f = QEM001.QEMOPT(7);
    if (RAWDAT.NTRIES(15) > 0 && !(f >= 3 && f <= 6)) {
        BSMT96.RFNDATN(1, 1) = R(177);
        BSMT96.RFNDATN(1, 2) = R(177) - R(176);
    }
    RAWDAT.GENDAT(80) = HEATPM.HTGREL()(3);
    RAWDAT.GENDAT(81) = COOLCM.ACRCOP;
    G(92) = 1;
    G(93) = 1;
    if (!qorwiz) G(105) = 2;
    RAWDAT.SplitGn = 0.15f;
    G(56) = 1;
    rt::int32 m = qorwiz ? G(87) : WIZARD.IWIZARD(26);
    if (m < 1 || m > 7) m = 1;
    // The mode word 5 is the new-house standard's run, which a house of
    // mode 3 calculates with: the house keeps the word 3, with the same
    // standard inputs (those of the run, 5).
    if (!qorwiz && m == 5) m = 3;
    if (!qorwiz) {
        G(87) = rt::int16(m);
        QEM001.QEMOPT(62) = m;
    }
    static constexpr rt::int16 rooms[6] = {3, 1, 3, 2, 2, 1};
    for (int i = 1; i <= 6; ++i) RAWDAT.ROOMS(i) = rooms[i - 1];
    if (m >= 2 && m <= 6) {
        const rt::int32 pass = (!qorwiz && m == 3) ? 5 : m;
        SETSTDIN(pass);
    } else {
        RAWDAT.BASTOT = 24;
        RAWDAT.RDR12 = 2.4f;
        // The shares of time at home that give that gain, the same for
        // every occupant (the house states its gain by its occupants, and
        // a house file keeps it that way).
        {
            const float weight = (0.16f * float(RAWDAT.NUMOCC(1)) +
                                  0.08f * float(RAWDAT.NUMOCC(2) + RAWDAT.NUMOCC(3))) / 10.0f;
            for (int k = 1; k <= 3; ++k)
                RAWDAT.OCCFRC(k) = weight > 0 && RAWDAT.NUMOCC(k) > 0 ? RAWDAT.RDR12 / weight : 0.0f;
        }
        RAWDAT.EXTELC = 4;
        RAWDAT.GENDAT(12) = 3;
        RAWDAT.GENDAT(13) = 14;
        RAWDAT.GENDAT(14) = 3;
        G(87) = 1;
    }
}

void wizard_entry(bool qorwiz, const rt::int32& function, rt::int32& status) {
    status = function;
    DEVICE.WIZMARK() = 234;
    const rt::int32 runmode = DEVICE.RUNMODE();
    DEVICE.RUNMODE() = 2001;
    if (function == 1) function1(qorwiz, status);
    else if (function == 2) function2(qorwiz, status);
    else WINMB((qorwiz ? " ILL QORWIZ call #" : " ILL QORWIZARD call #") + rt::fwrite("(I3)", {function}));

    RAWCHR.FileID = "";
    RAWCHR.PreviousFileID = "";
    RAWCHR.Company = "";
    RAWCHR.HSEID0(15) = "";
    rt::FText<10> date, time;
    WHEN(date, time);
    std::string note = qorwiz ? std::string("Wizard ") : "Wizard v" + std::string(FILNAM.PRGVER.view());
    note += "   " + std::string(date.view()) + "   " + std::string(time.view());
    QEM002.INFO1 = note;
    WINMSG(items_line(qorwiz ? " QorWIZ EXIT iFun, Nend =" : "QORWIZARD EXIT iFun, Nend =",
                      {float(function), float(status), float(RAWDAT.GENDES(87))}));
    DEVICE.WIZMARK() = 0;
    DEVICE.RUNMODE() = runmode;
}

}  // namespace

void QORWIZARD(const rt::int32& function, rt::int32& status) { wizard_entry(false, function, status); }
void QORWIZ(const rt::int32& function, rt::int32& status) { wizard_entry(true, function, status); }

}  // namespace qor
