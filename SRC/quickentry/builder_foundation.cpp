// The foundation of a quick-entry house (BUILDFND): crawl space, slab on
// grade or basement in foundation 1 with its components (walkouts are
// handed to WALKFND), the slab insulation step, the floor-header code check
// and the choice of the foundation configuration (PICKFND).
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "builder_internal.h"
#include "qor/services.h"

namespace qor {

// Builds foundation 1 from the quick-entry answers and writes it to the core's shared records.
// BUILDFND derives length, width, area and perimeter from the house plan, lets entered figures
// override them, and passes them to the crawl space, slab or basement routine. That routine fills
// its foundation slots, goes through the insulation step and then has PICKFND choose the
// configuration number. The order matters, because the insulation step may reset answers that
// PICKFND reads. The steps share the global arrays of answers and values, so a slot written by one
// is often the input of the next.
void CHECK_HEADER_CODE(rt::TextRef code, rt::int32& status) {
    status = 0;
    // The verdict rests on the fifth character alone. A shorter code is tested as a blank, which
    // is not in the list, so it is refused.
    const char c = code.n >= 5 ? code.p[4] : ' ';
    if (std::string_view("012345678BCDGHI").find(c) != std::string_view::npos) {
        status = 1;
        return;
    }
    WINMSG("FAIL Check_Header_Code=" + code.trimmed());
    const std::string c10(code.view().substr(0, std::min<std::size_t>(10, code.n)));
    WINMB(qem::numbered_line(1578, {c10, std::string(1, c)}));
    // This changes the caller's own buffer, while status stays 0. The message has to be built
    // first, as it shows the code as it came.
    if (code.n >= 5) code.p[4] = '0';
}

namespace qembuild {
namespace {

// Indexed by answer O(7) less one. Kind 1 is a crawl space, 2 a slab, 3 and 4 are basements, and 5
// to 8 go to WALKFND. Answers 7 to 9 give kind 1 and answer 10 gives kind 2, so O(7) < 7 means a
// basement or a walkout.
constexpr rt::int32 BTYPE[10] = {4, 3, 5, 6, 7, 8, 1, 1, 1, 2};
constexpr std::string_view FSTCHAR = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

}  // namespace

std::string foundation_label() {
    rt::FText<64> t;
    rt::int32 item = 4;
    GETTGL(954, item, t);
    std::string s = t.trimmed() + " - 1";
    // The cut comes after the suffix is added, so a list text longer than 12 characters loses part
    // or all of " - 1".
    return s.substr(0, 16);
}

namespace {

// The three callers of the slab insulation step: the crawl space's, the
// slab's, and the basement's after its wall and header insulation.
enum class SlabVariant { kCrawl, kSlab, kBasement };

// Turns the slab answers O(51) and O(52) into the code CFND5, its label and the RSI in R(71). For
// a level from the list the answers go to the work slots O(50) and O(42), QEMFUN(13) is called and
// the result is fetched from R(94). Level 12 keeps the R(71) already there.
float slab_insulation(SlabVariant variant) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& C5 = BSMT96C.CFND5(1);
    const bool crawl = variant == SlabVariant::kCrawl;
    const rt::int32 k = O(52);
    float rsi = 0;
    if (k < 2 || k > 5) {
        // Outside 2 to 5 there is no slab insulation. PICKFND reads O(52), O(53) and O(68)
        // afterwards, so they are put back to plain values; O(52) = 1 selects the first row of its
        // table. k keeps the old answer, so the branches below are skipped and rsi stays 0.
        O(52) = 1, O(51) = 1, O(53) = 2, O(68) = 2;
        if (variant == SlabVariant::kSlab) R(71) = 0;
    }
    // A basement slab whose RSI was entered directly takes the entered
    // value: level 12, no code.
    if (variant == SlabVariant::kBasement && QEM001.QEMRFLG(71) != 0) {
        O(51) = 12;
        QEM002.QEMCHR(10) = "00000";
    }
    // Out-of-list answers move to the nearest end, 0 to 1 and 15 to 12. This has to follow the
    // override above, which relies on its 12 coming through.
    const rt::int32 n = std::clamp(O(51), 1, 12);
    rt::int32 st = 0;
    if (k == 4 || k == 5) {
        if (crawl) {
            O(50) = n, O(42) = k;
        } else {
            O(51) = n;
            if (n < 12) O(50) = n, O(42) = k;
        }
        if (n < 12) {
            QEMFUN(13, st);
            R(71) = R(94);
        }
        const int level = n == 12 ? 1 : n;
        // The level becomes the third character of the code, shifted by 4: level 2 gives "00600"
        // and level 6 gives "00A00". Levels 1 and 12 both give "00000".
        const char ch = level == 1 ? '0' : FSTCHAR[std::size_t(std::min(level + 4, 31))];
        C5 = std::string("00") + ch + "00";
    } else if (k == 2 || k == 3) {
        O(50) = n, O(42) = k;
        QEM002.QEMCHR(6) = QEM002.QEMCHR(10);
        if (n < 11) {
            QEMFUN(13, st);
            R(71) = R(94);
        }
        // Level 1 takes the first five characters of the full code in QEMCHR(10). The other levels
        // use the shifted character again, so level 7 gives "00B00".
        if (n == 1) {
            C5 = QEM002.QEMCHR(10).view().substr(0, 5);
        } else {
            const char ch = n == 12 ? '0' : FSTCHAR[std::size_t(std::min(n + 4, 31))];
            C5 = std::string("00") + ch + "00";
        }
    }
    if (k >= 2 && k <= 5) {
        BSMT96.RFNDATN(1, 14) = R(71);
        rsi = R(71);
    }
    BSMT96C.FNDLABEL(1, 4) = C5.trimmed() + " Vorpex";
    // The reset above sets O(68) to 2, so this is reached with an insulated slab only. PICKFND
    // tests O(68) before O(53) and takes column 0 here.
    if (O(68) == 1) {
        BSMT96.RFNDATN(1, 9) = rsi;
        O(53) = 2;
    }
    return rsi;
}

// PICKFND takes overlap by reference: it goes in as the height offered and comes out as the
// overlap chosen, which is what gets stored. The kind in IFNDATN(1, 1) must be set before this
// call, because the label depends on it.
void configuration(int mode, float overlap) {
    rt::int32 cfg = 0;
    PICKFND(mode, cfg, overlap);
    BSMT96.IFNDATN(1, 11) = cfg;
    BSMT96.RFNDATN(1, 17) = overlap;
    // An open crawl space (the core's kind 6) has no interior wall, and so
    // no label of it (a house file keeps it so).
    BSMT96C.FNDLABEL(1, 2) = BSMT96.IFNDATN(1, 1) == 6 ? std::string(" ") : foundation_label();
}

void crawl_space(float P, float A, int corners, const std::string& lintel) {
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    const float h = R(178);
    b.RQEMREL(52) = P, b.RQEMREL(46) = A, b.RQEMREL(40) = P * h;
    // O(7) is 7, 8 or 9 here, which gives the core's kinds 6, 5 and 4.
    BSMT96.IFNDATN(1, 1) = 13 - O(7);
    BSMT96.IFNDATN(1, 2) = 1;
    BSMT96.IFNDATN(1, 3) = corners;
    BSMT96.IFNDATN(1, 12) = 2;
    BSMT96.RFNDATN(1, 1) = h;
    BSMT96.RFNDATN(1, 3) = P + 0.001f;
    BSMT96.RFNDATN(1, 5) = A;
    RAWDAT.GENDAT(1) = A * h;
    BSMT96C.CFND3(1) = lintel;
    BSMT96C.FNDDETCH(1, 1) = "Crawl Lintel";
    // A set flag 107 means the RSI was entered directly, so the code becomes "no code". R(107) is
    // then stored for a zero code, while a real code is stored with RSI 0.
    std::string code = QEM001.QEMRFLG(107) != 0 ? std::string(qem::kZero10) : QEM002.QEMCHR(4).trimmed();
    BSMT96.RFNDATN(1, 15) = qem::is_zero(code) ? R(107) : 0.0f;
    BSMT96C.CFND10(1, 2) = code;
    BSMT96C.FNDLABEL(1, 3) = code;
    if (O(29) == 1) {
        RAWCHR.CSBSMT(1) = "H";
        RAWDAT.TCRAWL = R(8);
    } else {
        RAWCHR.CSBSMT(1) = "U";
    }
    code = QEM001.QEMRFLG(88) != 0 ? std::string(qem::kZero10) : QEM002.QEMCHR(8).trimmed();
    BSMT96C.FNDLABEL(1, 1) = code;
    BSMT96C.FNDLABEL(1, 5) = code;
    BSMT96.RFNDATN(1, 16) = R(88);
    slab_insulation(SlabVariant::kCrawl);
    configuration(2, 0);
}

// A slab has no height, corners or lintel to store. Its number for the core is 3, not the 2 of
// BTYPE.
void slab(float P, float A) {
    auto& b = builder();
    b.RQEMREL(53) = P, b.RQEMREL(47) = A;
    BSMT96.IFNDATN(1, 1) = 3;
    BSMT96.IFNDATN(1, 2) = 1;
    BSMT96.IFNDATN(1, 12) = 2;
    BSMT96.RFNDATN(1, 3) = P + 0.001f;
    BSMT96.RFNDATN(1, 5) = A;
    slab_insulation(SlabVariant::kSlab);
    configuration(2, 0);
}

}  // namespace

// Works through interior wall, exterior wall, floor header and slab in turn. The QEMFUN steps
// share the work slots O(42) and O(50) and the result slot R(94), so each must load its answers
// and fetch its result before the next one starts.
void SETFNDINS(rt::int32& status) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& C = QEM002.QEMCHR;
    status = 1;
    rt::int32 st = 0;
    // Interior wall insulation, for a basement or a walkout.
    if (O(7) < 7) {
        // The wall answers and code are copied to the work slots, and what QEMFUN(10) leaves there
        // is copied back. Without the copy back, CFND7 below would be built from the old C(4).
        O(50) = O(22), O(42) = O(21), O(43) = O(72);
        C(6) = C(4);
        QEMFUN(10, st);
        C(4) = C(6);
        O(22) = O(50), O(21) = O(42);
        const std::string code = QEM001.QEMRFLG(107) != 0 ? std::string(qem::kZero10) : C(4).str();
        float rsi = 0;
        // A code carries its own layers; "00" leaves the RSI entered.
        if (code.compare(0, 2, "00") != 0)
            R(107) = R(94);
        else
            rsi = R(107);
        // Six characters are kept and the seventh is set to '0': "2132049" becomes "2132040".
        BSMT96C.CFND7(1) = code.substr(0, 6) + "0";
        // The long form of the wall code, which the house pages read first.
        BSMT96C.CFND10(1, 1) = BSMT96C.CFND7(1).str();
        BSMT96C.FNDLABEL(1, 3) = BSMT96C.CFND7(1).str();
        BSMT96.RFNDATN(1, 15) = rsi;
    }
    // Exterior wall insulation: a level character of FSTCHAR, or the RSI
    // entered directly.
    O(42) = O(73);
    // These starting values are the result when there is no exterior insulation, O(73) being 1 or
    // less.
    char level = '0';
    float ext = 0;
    if (O(73) > 1) {
        if (O(74) < 2 || QEM001.QEMRFLG(89) != 0) {
            ext = R(89);
        } else if (O(74) > 2) {
            // The list's third item is the first level: O(74) = 3 gives '1' and O(74) = 12 gives
            // 'A'.
            level = FSTCHAR[std::size_t(std::min(O(74) - 2, 31))];
            O(50) = O(74);
            QEMFUN(15, st);
            ext = R(94);
        }
    }
    // The braces make a two-character string such as "10". Parentheses would turn the first
    // argument into a count, '1' giving 49 zeros.
    BSMT96C.CFND2(1, 2) = std::string{level, '0'};
    BSMT96.RFNDATN(1, 19) = ext;
    // Floor header: the code given, none (RSI entered), or one derived from
    // the main wall's code.
    if (QEM001.QEMRFLG(72) != 0) O(54) = 3;
    // Held locally until the code is settled, so a refused one does not reach WCFCOD or AGNAME.
    rt::FText<10> header;
    if (O(54) < 2) {
        header = C(17);
        CALDAT.ELRVAL(14, 1) = R(72);
    } else if (O(54) == 3) {
        header = qem::kZero10;
        CALDAT.ELRVAL(14, 1) = R(72);
    } else if (O(54) == 5) {
        std::string wall = QEM001.QEMRFLG(106) != 0 ? std::string(qem::kZero10) : C(3).str();
        wall.resize(10, ' ');
        // A main wall with '6' as second character lends its whole code, with the fourth and
        // seventh characters cleared: "1611304560" gives "1610300560".
        if (C(3).view().size() >= 2 && C(3).view()[1] == '6') {
            std::string code = C(3).str();
            code.resize(10, ' ');
            code[3] = '0', code[6] = '0';
            header = code;
        } else if (qem::is_zero(wall)) {
            header = qem::kZero10;
            CALDAT.ELRVAL(14, 1) = R(106);
        } else {
            std::string code = "1800000000";
            // Other walls lend four characters to a fixed pattern: "1211304560" gives
            // "1800300560". The padding to ten characters above keeps these indexes inside the
            // string.
            code[4] = wall[4], code[5] = wall[5], code[7] = wall[7], code[8] = wall[8];
            header = code;
            CHECK_HEADER_CODE(header, status);
            // The interior and exterior results are already stored and stay; the header code and
            // the slab step are skipped.
            if (status == 0) return;
        }
        C(27) = header;
    } else {
        header = C(27);
    }
    RAWCHR.WCFCOD(14, 1) = header;
    RAWCHR.AGNAME(5, 1, 1) = numbered_name("BWhdr", 1);
    RAWCHR.AGNAME(5, 2, 1) = header;
    slab_insulation(SlabVariant::kBasement);
}

namespace {

// The pony wall comes first because its height h is taken off the foundation wall. SETFNDINS has
// to precede configuration(), and the summary at the end reads AREA(9), which the garage wall
// sets.
void basement(float P, float A, float Pexposed, int corners, bool attached, bool overhang, const std::string& lintel) {
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    const float g = overhang ? R(16) + R(15) : 0.0f;
    float h = 0;
    std::string pony_code = qem::kZero10.data();
    float pony_rsi = 0;
    if (O(83) == 2) {
        if (R(96) < 0.01f) R(96) = 0.6f;
        QEM001.QEMRFLG(96) = std::fabs(R(96) - R(186)) > 0.009f ? 1 : 0;
        h = R(96);
        const float a = h * b.pony_perimeter;
        R(91) = a;
        if (O(75) == 3) {
            // O(75) = 3 copies the main wall: its code, or its RSI R(106) when it has no code.
            pony_code = QEM002.QEMCHR(3).trimmed();
            if (qem::is_zero(pony_code)) R(90) = R(106);
            QEM002.QEMCHR(11) = pony_code.substr(0, 10);
            QEM001.QEMRFLG(90) = 0;
        } else {
            pony_code = QEM001.QEMRFLG(90) != 0 ? std::string(qem::kZero10) : QEM002.QEMCHR(11).trimmed();
        }
        rt::int32 st = 0;
        if (!qem::is_zero(pony_code)) QEMFUN(39, st);
        // Read after QEMFUN(39), which runs for a real code; without one, R(90) is the RSI as
        // entered or copied.
        pony_rsi = R(90);
        RAWDAT.WCFINT(15, 1, 1) = 1;
        RAWDAT.WCFINT(15, 2, 1) = rt::int16(corners);
        RAWDAT.WCFINT(15, 3, 1) = 2;
        RAWCHR.AGNAME(6, 1, 1) = numbered_name("PonyWall-", 1);
        RAWCHR.AGNAME(6, 2, 1) = pony_code;
        RAWDAT.WCFREL(15, 1, 1) = h;
        RAWDAT.WCFREL(15, 2, 1) = b.pony_perimeter;
        RAWCHR.WCFCOD(15, 1) = pony_code;
        CALDAT.ELAREA(15, 1) = a;
        CALDAT.AREA(15) = a;
        CALDAT.ELRVAL(15, 1) = pony_rsi;
        RAWDAT.LOCPONY(1) = 1;
        RAWCHR.LTLCOD(3, 1) = lintel;
        // A wall of next to no area is described but not counted.
        if (a > 0.1f) RAWDAT.NTRIES(15) = 1;
    }
    b.RQEMREL(51) = P;
    BSMT96.IFNDATN(1, 1) = 2;
    BSMT96.IFNDATN(1, 2) = 1;
    BSMT96.IFNDATN(1, 3) = corners;
    BSMT96.IFNDATN(1, 12) = 2;
    // The wall height excludes the pony wall: 2.4 with a pony wall of 0.6 leaves 1.8.
    BSMT96.RFNDATN(1, 1) = R(177) - h;
    BSMT96.RFNDATN(1, 2) = R(177) - R(176);
    BSMT96.RFNDATN(1, 3) = P + 0.001f;
    BSMT96.RFNDATN(1, 5) = A;
    // Floor header.
    RAWDAT.WCFINT(14, 1, 1) = 1;
    RAWDAT.WCFINT(14, 2, 1) = rt::int16(corners);
    RAWDAT.WCFINT(14, 3, 1) = 4;
    RAWDAT.WCFREL(14, 1, 1) = R(130);
    // An attached house counts the exposed length for its header, any other the whole perimeter.
    RAWDAT.WCFREL(14, 2, 1) = attached ? Pexposed : P;
    const float a14 = R(130) * RAWDAT.WCFREL(14, 2, 1);
    CALDAT.AREA(14) = CALDAT.ELAREA(14, 1) = a14;
    RAWDAT.NTRIES(14) = 1;
    RAWDAT.LOCBSMHEADER(1) = 1;
    rt::int32 insulated = 0;
    SETFNDINS(insulated);
    configuration(1, BSMT96.RFNDATN(1, 2));
    BSMT96C.CFND3(1) = lintel;
    BSMT96C.FNDDETCH(1, 1) = "Bsmnt Lintel";
    BSMT96C.FNDLABEL(1, 1) = QEM002.QEMCHR(15);
    BSMT96C.FNDLABEL(1, 5) = QEM002.QEMCHR(15);
    if (overhang) {
        // The wall along the garage is built like the pony wall when there
        // is one, otherwise like the main walls.
        std::string code = O(83) == 2 ? pony_code : QEM002.QEMCHR(3).trimmed();
        float rsi = O(83) == 2 ? pony_rsi : R(106);
        if (!qem::is_zero(code) && O(83) != 2) rsi = CALDAT.ELRVAL(2, 1);
        RAWCHR.WCFCOD(9, 1) = code;
        const float a9 = R(176) * g;
        CALDAT.AREA(9) = CALDAT.ELAREA(9, 1) = a9;
        CALDAT.ELRVAL(9, 1) = rsi;
        RAWDAT.NTRIES(9) = 1;
    }
    // The stored volume includes the header space: area 80 with heights 0.25 and 2.4 gives 20 +
    // 192 = 212. Slot 34 takes V2 alone.
    const float V1 = A * R(130), V2 = A * R(177);
    RAWDAT.GENDAT(2) = V1 + V2;
    b.RQEMREL(34) = V2;
    b.RQEMREL(45) = A;
    b.RQEMREL(27) = CALDAT.AREA(9) + BSMT96.RFNDATN(1, 3) * R(176);
    b.RQEMREL(28) = BSMT96.RFNDATN(1, 3) * BSMT96.RFNDATN(1, 2);
}

}  // namespace

void PICKFND(const rt::int32& mode, rt::int32& cfg, float& overlap) {
    auto& O = QEM001.QEMOPT;
    const int f = O(70) > 0 ? 1 : 0;
    if (mode == 2) {
        const rt::int32 s = O(52);
        const int col = O(68) == 1 ? 0 : O(53) == 1 ? 1 : 2;
        // Rows follow O(52), columns O(68) and O(53). Every entry is even, so adding f gives the
        // odd number after it: O(52) = 4, O(68) = 2, O(53) = 1 and f = 1 give 38 + 1 = 39.
        static constexpr int table[4][3] = {{32, 30, 28}, {40, 38, 34}, {56, 54, 52}, {64, 62, 60}};
        const int row = s == 1 ? 0 : s == 4 ? 1 : s == 5 ? 2 : 3;
        cfg = table[row][col] + f;
        overlap = 0;
        return;
    }
    // overlap is both input and output, so the offered height is saved before the zero that most
    // branches leave in place.
    const float passed = overlap;
    overlap = 0;
    rt::int32 p = 0;
    // p decides which answers count: 0 uses none of a, b and c, 1 looks at a, 2 at b, and in the
    // last block any other value looks at both. c refines the choice.
    VRUTIL(1, p);
    const rt::int32 a = O(21), b = O(73), c = O(52);
    // Message n of the texts, to the log and (unless told not) in a box.
    auto msg = [](rt::int32 n, bool box = true) {
        GETSTR(n);
        const std::string m = reqstr();
        WINMSG(m);
        if (box) WINMBD(m);
    };
    // The two numbers stand in no fixed order, (9, 10) in one place and (4, 3) in another, so f
    // cannot simply be added as in mode 2.
    auto pair = [f](int without, int with) { return f ? with : without; };
    // This number stands when no branch assigns another, for instance in the last block with p = 1
    // and a outside 2 to 4.
    cfg = 22;
    if (O(72) == 1 && O(69) == 1) {
        if (p == 0) cfg = 13;
        else if (p == 1) {
            if (a == 2) {
                if (c < 2) cfg = 14;
                else if (c == 2 || c == 4) cfg = 102;
                else if (c == 3 || c == 5) cfg = 103;
                else cfg = 13, msg(1640);
            } else if (a == 3) cfg = 16;
        } else if (p == 2) cfg = b == 2 ? 17 : 18;
        else cfg = 13, msg(1641);
    } else if (O(72) == 1) {
        if (p == 0) cfg = 13;
        else if (p == 1) {
            if (a == 2) cfg = c < 2 ? 108 : c == 2 ? 111 : c == 3 ? 90 : c == 4 ? 112 : 113;
            else if (a == 3) {
                if (c < 2) cfg = 91;
                else if (c == 3 || c == 5) cfg = 80;
                else cfg = 13, msg(1642);
            } else cfg = 13, msg(1643);
        } else if (p == 2) {
            if (b == 2) cfg = c < 2 ? (f ? 5 : 88) : c == 2 ? 26 : 25;
            else if (b == 3) {
                cfg = c < 3 ? 89 : 120;
                if (c == 2) msg(1644);
            } else cfg = 13, msg(1645, false);
        } else cfg = 13, msg(1641);
    } else {
        if (p == 0) cfg = pair(9, 10);
        else if (p == 1) {
            if (a == 2) cfg = c == 1 ? 1 : c == 2 ? 121 : c == 4 ? 20 : c == 3 ? 72 : 19;
            else if (a == 3) cfg = c == 1 ? 2 : c == 2 ? pair(123, 122) : c == 4 ? pair(125, 124) : c == 3 ? 73 : pair(119, 118);
            else if (a == 4) {
                cfg = pair(4, 3);
                if (c != 1) msg(1646);
            }
        } else if (p == 2) {
            if (b == 2) cfg = c < 2 ? pair(6, 5) : c == 2 ? pair(129, 128) : c == 4 ? pair(100, 26) : c == 3 ? pair(71, 70) : pair(99, 25);
            else if (b == 3) cfg = c < 2 ? pair(110, 109) : c == 2 ? pair(131, 130) : c == 4 ? pair(127, 126) : c == 3 ? pair(98, 97) : pair(77, 76);
            else if (b == 4) {
                if (c == 4 || c < 3) {
                    cfg = pair(8, 7);
                    if (c > 1) msg(1647);
                } else cfg = pair(75, 74);
            }
        } else {
            if (a == 2 && b == 2) cfg = c < 2 ? 68 : c == 4 ? 92 : 69;
            else if (a == 2 && b == 3) {
                cfg = c < 2 ? 95 : c == 4 ? 115 : (c == 2 || c == 3) ? 93 : 114;
                overlap = 0.6f;
            } else if (a == 2) {
                if (c == 1 || c == 4) {
                    cfg = pair(11, 12);
                    if (c == 4) msg(1648);
                } else cfg = pair(117, 116);
                // The offered height is used unchanged here. For a = 3 with b = 2 it is cut by 0.2
                // but not below zero: 1.9 gives 1.7 and 0.1 gives 0.
                overlap = passed;
            } else if (a == 3 && b == 2) {
                if (c == 1 || c == 4) {
                    cfg = 96;
                    if (c == 4) msg(1649);
                } else cfg = 94;
                overlap = std::max(0.0f, passed - 0.2f);
            } else if (a == 3) {
                if (b == 3) msg(1650);
                if (c == 1 || c == 4) {
                    cfg = pair(11, 12);
                    if (c == 4) msg(1651);
                } else cfg = pair(117, 116);
                overlap = 0.6f;
            } else if (a == 4) {
                if (b != 4) msg(1652);
                if (c != 1) msg(1653);
                cfg = pair(11, 12);
                overlap = 0;
            }
        }
    }
}

// A code slot left without a code (a basement sets no floor-above code, a
// crawl space may have no wall code) holds "no code", not blanks: the code
// describers of the report refuse a blank code as one they cannot decode.
static void no_blank_codes() {
    for (int k = 1; k <= 2; ++k)
        if (BSMT96C.CFND10(1, k).is_blank()) BSMT96C.CFND10(1, k) = std::string(qem::kZero10);
}

// heated_area is added to, not set, so the caller passes its running total; of the kinds handled
// here, a basement adds its area.
void BUILDFND(const rt::int32& mode, float q, float r, int corners, float garage_area, int garage,
              float& heated_area, rt::int32& walkout, rt::int32& success) {
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    success = 0;
    walkout = 0;
    const bool overhang = garage != 0 && O(34) != 2 && garage_area > 0.1f;
    const bool attached = O(4) >= 2 && O(4) <= 4;
    // Keeps the BTYPE index valid.
    if (O(7) < 1 || O(7) > 10) O(7) = 1;
    const int kind = BTYPE[O(7) - 1];
    if (kind >= 5) {
        WALKFND(mode, corners, heated_area, walkout, success);
        no_blank_codes();
        RAWDAT.GENDES(128) = 2;
        RAWDAT.GENDES(129) = 1;
        return;
    }
    // base leads to the result slots: base + 26 is the perimeter (51 basement, 52 crawl space, 53
    // slab) and base + 20 the area (45, 46, 47), the slots the kind's own routine fills in
    // RQEMREL.
    const int col = kind == 1 ? 1 : kind == 2 ? 4 : kind - 1;
    const int base = kind == 1 ? 26 : kind == 2 ? 27 : 25;
    RAWCHR.BSMINS(kind) = "I";
    b.basement = kind == 3 || kind == 4;
    CALDAT.HtdBsm = b.basement ? 1 : 0;
    float t = 0;
    FOUNDATION_WALL_THICKNESS(O(7), t);
    // The square root turns a share of area into a factor for both sides; the wall thickness then
    // comes off twice. A share of 1, q = 10 and t = 0.2 give L = 9.6.
    const float s = std::sqrt(std::max(0.0f, QEM001.DFLTD01(3, col)));
    float L = s * q - 2 * t, W = s * r - 2 * t;
    float A = L * W, P = 2 * (L + W);
    if (garage != 0) {
        R(2 * base + 20) = 0;
        A = std::max(A - garage_area, 0.1f);
        auto keep_user = [&] {
            if (R(59) <= 0.05f) R(59) = 0, QEM001.QEMRFLG(59) = 0;
            else QEM001.QEMRFLG(59) = 1;
        };
        if (!overhang || garage_area <= 0.05f) {
            keep_user();
        } else if (R(59) <= 0.05f || std::fabs(R(59) - garage_area) <= 0.05f) {
            R(59) = garage_area;
            QEM001.QEMRFLG(59) = 0;
        } else {
            QEM001.QEMRFLG(59) = 1;
        }
        const float a = R(59);
        exposed_floor(a, "EXPFloor-");
        // The floor has been built by now, so a negligible area merely takes it out of the count.
        // The negated test also catches a NaN.
        if (!(a > 0.05f)) RAWDAT.NTRIES(4) = 0;
    }
    bool changed = false;
    // Decides whether R(k) is the user's figure. closing() leaves these slots rounded to one
    // decimal, so a calculated 86.43 comes back as 86.4; the 0.05 tolerance keeps that from
    // passing as an entry. A real entry replaces v.
    auto user = [&](int k, float& v) {
        if (R(k) <= 0.05f || std::fabs(R(k) - v) <= 0.05f) {
            QEM001.QEMRFLG(k) = 0;
        } else {
            v = R(k);
            QEM001.QEMRFLG(k) = 1;
            changed = true;
        }
    };
    user(base + 26, P);
    user(base + 20, A);
    if (changed) {
        rt::int32 st = 0;
        DIMENSIONSF(2, L, W, A, P, st);
    }
    // Both L and W are shortened by twice DFLTD01(2, 4), hence the 4.
    b.pony_perimeter = 2 * (L + W - 4 * QEM001.DFLTD01(2, 4));
    BSMT96.ISPECEXPOSED(1) = 1;
    // With L = 10 and W = 8 a detached house exposes 36. Otherwise the length R(240) comes off if
    // given; without it O(4) = 3 leaves 28 and O(4) = 4 leaves 20. The result is then held between
    // 0 and P, which may be an entered figure.
    float e;
    if (O(4) == 1) e = 2 * (L + W);
    else if (R(240) >= 0.01f) e = 2 * (L + W) - R(240);
    else e = O(4) < 4 ? 2 * L + W : 2 * L;
    BSMT96.RSPECEXPOSED(1, 1) = std::max(0.0f, std::min(P, e));
    if (b.basement) heated_area += A;
    const std::string lintel(QEM002.QEMCHR(16).view().substr(0, 3));
    if (kind == 1) crawl_space(P, A, corners, lintel);
    else if (kind == 2) slab(P, A);
    else basement(P, A, BSMT96.RSPECEXPOSED(1, 1), corners, attached, overhang, lintel);
    no_blank_codes();
    b.RQEMREL(39) = b.RQEMREL(27);
    b.RQEMREL(44) = b.RQEMREL(28);
    success = 1;
    RAWDAT.GENDES(128) = kind <= 2 ? 1 : 2;
    RAWDAT.GENDES(129) = 1;
}

}  // namespace qembuild
}  // namespace qor
