// Insulation values of the quick-entry constructions (functions 8 to 19,
// 28 to 31 and 39 of the dispatcher): the code a selection stands for, and
// its effective RSI (R-value for imperial answers) for the question screens.
#include "rt/std_common.h"

#include <cmath>
#include <string>

#include "internal.h"
#include "qor/services.h"
#include "qor/windows.h"

namespace qor {
namespace qem {

namespace {

// Indexed by selection minus 3. interior_insulation limits the selection to 13 for this table and
// to 9 for CODE654, which keeps the index inside their 11 and 7 entries, so a change of table
// length needs the matching limit changed too.
constexpr const char* CODE652[11] = {"000000", "210101", "210K01", "210201", "210211", "210221",
                                     "210291", "2102C1", "210271", "210261", "210281"};
constexpr const char* CODE654[7] = {"411001", "411101", "411K01", "411201", "411301", "411221", "411501"};
// Indexed by selection minus 4. Entry 1 is not read, because floor_header builds selection 5 from
// the entry wall; it keeps selections 6 to 10 at entries 2 to 6.
constexpr const char* FHI[7] = {"1800000000", "1800000000", "1800100220", "1800200220",
                                "1800300220", "1800400220", "1800500220"};
// Floor codes of selections 4 to 12, at selection minus 4; CSCEIL is indexed the same way for
// function 14.
constexpr const char* FLI[9] = {"3231004700", "3231104700", "3231K04700", "3231204700", "3231304700",
                                "3231404700", "3231504700", "3231904700", "3231E04700"};
constexpr const char* CSCEIL[9] = {"3231000600", "3231100600", "3231K00600", "3231200600", "3231300600",
                                   "3231294600", "3231500600", "3231900600", "3231E00600"};
// RSI values shared by two functions with different offsets: slab_insulation reads entry selection
// minus 2, exterior_insulation entry selection minus 3. Entry 0 is thus selection 2 of a slab but
// selection 3 of a wall.
constexpr rt::real4 REXTLAY[10] = {1.285f, 1.0526f, 2.1052f, 0.6593f, 1.3186f,
                                   2.2208f, 0.7625f, 0.7771f, 1.5f, 1.4035f};

// R-value per unit of RSI: RSI 2 is given as about R 11.36.
constexpr rt::real4 kToR = 5.678263f;

// A zero byte anywhere in a fixed-width code is taken to mean that no code was stored, and the
// callers then put a default code in its place.
bool has_nul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

// Conversions between the user's units and the metric layer calculations. len() and area() are
// factors to multiply an answer by on the way in (1000 ft2 gives 92.9 m2); out() converts a
// finished RSI on the way back, so it must be applied once only.
struct Units {
    bool metric;
    rt::real4 len() const { return metric ? 1.0f : 0.3048f; }
    rt::real4 area() const { return metric ? 1.0f : 0.09290304f; }
    rt::real4 out(rt::real4 rsi) const { return metric ? rsi : rsi * kToR; }
};

// Inner area (m2) and perimeter (m) of the plan less the frame allowance.
struct Plan {
    rt::real4 A, P;
};
// The allowance comes off each side in the user's units, before conversion. A metric plan of 10 by
// 8 gives 9.8 by 7.8, so A is 76.44 and P is 35.2.
Plan inner_plan(const Units& u) {
    const rt::real4 t = u.metric ? 0.2f : 0.7f;
    const rt::real4 L = QEM001.QEMREL(1) - t, W = QEM001.QEMREL(2) - t;
    return {L * W * u.area(), 2 * (L + W) * u.len()};
}

// Sets elements 1 to 7 of the shared INTVAL, which counts from 1. Zeros are written too, so
// nothing from an earlier calculation remains in those seven.
void set_ints(int a, int b, int c, int d, int e, int f, int g) {
    auto& I = state().INTVAL;
    const int v[7] = {a, b, c, d, e, f, g};
    for (int k = 0; k < 7; ++k) I(k + 1) = v[k];
}

// RSI of a code through the layer calculation; below 0.01 counts as 0.
rt::real4 layer_value(std::string_view code) {
    // INTVAL and REALVAL are inputs the caller must have filled beforehand. The RSI comes back in
    // REALVAL(3), which ceiling_value reads again for its log line.
    auto& s = state();
    rt::FText<32> c32, opt, blank;
    c32 = code;
    opt = "000";
    NCALLAY(s.INTVAL, s.REALVAL, 0, c32.view(), opt.view(), blank.view());
    rt::real4 v = s.REALVAL(3);
    if (v < 0.01f) v = 0;
    return v;
}

// The value of a code: the zero code gives `zero` as it stands, a blank code
// 0, any other code its layer value in the user's units.
template <class Setup>
rt::real4 code_or_zero(std::string_view code, rt::real4 zero, const Units& u, Setup setup) {
    // `zero` is returned without conversion, so callers must pass it in the user's units already.
    // `setup` runs only for a real code; otherwise the shared calculation arrays are left as they
    // were.
    if (is_zero(code)) return zero;
    if (rt::len_trim(code) == 0) return 0;
    setup();
    return u.out(layer_value(code));
}

void wall_reals(rt::real4 h, rt::real4 area_in, const Units& u) {
    auto& R = state().REALVAL;
    rt::real4 area = area_in * u.area();
    // An area under 5 m2 counts as not given, and the wall is estimated from the plan's perimeter.
    // For a metric 10 by 8 plan and a height of 2.5 this is (18 - 0.3) * 2 * 2.5 = 88.5 m2, and
    // R(5) becomes a length of 35.4 m. The height divides below, so it must not be 0.
    if (area < 5) area = (QEM001.QEMREL(1) * u.len() + QEM001.QEMREL(2) * u.len() - 0.3f) * 2 * h;
    R(1) = R(2) = area;
    R(4) = h;
    R(5) = area / h;
    R(6) = R(7) = 0;
}

void floor_reals(const Plan& p) {
    auto& R = state().REALVAL;
    R(1) = R(2) = p.A;
    R(5) = p.P;
    // Side of the square that has the plan's area.
    R(6) = std::sqrt(p.A);
    R(7) = 0;
}

// The entry wall of the floor header and of entry 3 of the lists.
void entry_wall(rt::FText<10>& code, rt::real4& value) {
    // Code and value must come from the same source: the library record when the word is positive,
    // the quick-entry model otherwise.
    if (DEVICE.IODFLT(24) > 0) {
        code = LIBREC2.LIBSTR(3);
        value = LIBREC1.LIBREL(12);
    } else {
        code = QEM002.QEMCHR(3);
        value = QEM001.QEMREL(106);
    }
}

// Function 11: floor header.
void floor_header(const Units& u, rt::int32& status) {
    auto& Q = QEM001;
    auto& C = QEM002;
    rt::int32 s = Q.QEMOPT(50);
    // The flag marks a value entered directly. Selection 3 gives the zero code, for which
    // code_or_zero hands back QEMREL(72) unchanged.
    if (Q.QEMRFLG(72) != 0) s = 3;
    rt::FText<10> code;
    rt::FText<10> wall;
    rt::real4 wall_value = 0;
    entry_wall(wall, wall_value);
    if (s <= 1) {
        C.QEMCHR(27) = C.QEMCHR(17);
        Q.QEMOPT(54) = 1;
        if (has_nul(C.QEMCHR(27).view())) C.QEMCHR(27) = "1800000000";
        code = C.QEMCHR(27);
    } else if (s == 2) {
        code = C.QEMCHR(27);
        // A second character other than 8 only brings up a message; the code is still calculated
        // and stored.
        if (code[1] != '8') WINMB(numbered_line(1580, {code}));
    } else if (s == 3) {
        code = kZero10;
    } else if (s == 5) {
        if (wall[1] == '6') {
            // The wall's code serves as the header's, with its fourth and seventh characters set
            // to 0.
            code = wall;
            code[3] = '0';
            code[6] = '0';
        } else if (!is_zero(wall.view())) {
            // Only the 5th, 6th, 8th and 9th characters come from the wall. A wall code of
            // 1234567890 would give 1800560890, which must then pass CHECK_HEADER_CODE.
            code = "1800000000";
            code[4] = wall[4];
            code[5] = wall[5];
            code[7] = wall[7];
            code[8] = wall[8];
            rt::int32 ok = 0;
            CHECK_HEADER_CODE(code, ok);
            if (ok == 0) return;  // refused: nothing stored, status stays 11
        } else {
            code = kZero10;
            // A wall with the zero code has a value but no layers. The value has to be in
            // QEMREL(72) before code_or_zero runs below, because that element is what a zero code
            // returns.
            Q.QEMREL(72) = wall_value;
            Q.QEMREL(94) = wall_value;
        }
    } else if (s == 4 || (s >= 6 && s <= 10)) {
        code = FHI[s - 4];
    } else {
        // Selection 11 would read one past the table of header codes, and
        // selections above 11 have none: no code.
        code = kZero10;
    }
    rt::int32 k = 5;
    const rt::int32 word = DEVICE.IODFLT(24);
    // The word replaces the foundation choice only when it names one; the
    // wizard mark (234) is not a foundation choice.
    const rt::int32 f = (word >= 1 && word <= 10) ? word : Q.QEMOPT(7);
    // First INTVAL word by foundation: choices up to 6 give 10, choice 10 gives 9, and 7 to 9 keep
    // 5.
    if (f <= 6)
        k = 10;
    else if (f == 10)
        k = 9;
    const Plan p = inner_plan(u);
    const rt::real4 v = code_or_zero(code.view(), Q.QEMREL(72), u, [&] {
        set_ints(k, 1, 2, 0, 0, 2, 1);
        auto& R = state().REALVAL;
        R(1) = R(2) = p.A;
        R(4) = RAWDAT.el_r4(8996 / 4);
        R(5) = p.P;
        R(6) = std::sqrt(p.A);
        R(7) = 0;
    });
    // QEMREL(94) is the common result element of the question screens. QEMREL(72) is refreshed
    // only for the default selection, so a directly entered value is not overwritten.
    Q.QEMREL(94) = v;
    if (s < 2) Q.QEMREL(72) = v;
    // Stored last, so that selection 2 of a later call finds the code used here.
    C.QEMCHR(27) = code;
    status = 0;
}

// Functions 12 (floor) and 14 (crawl-space ceiling).
void floor_or_crawl_ceiling(const rt::int32& function, const Units& u) {
    auto& Q = QEM001;
    auto& C = QEM002;
    rt::int32 s = Q.QEMOPT(50);
    rt::FText<10> code;
    if (function == 12) {
        // As in the floor header, a directly entered value forces selection 3, and the zero code
        // then lets the value already in QEMREL(94) stand.
        if (Q.QEMRFLG(73) != 0) s = 3;
        if (s <= 1) {
            Q.QEMOPT(77) = 1;
            if (has_nul(C.QEMCHR(14).view())) C.QEMCHR(14) = "3231004700";
            code = C.QEMCHR(14);
        } else if (s == 2) {
            code = C.QEMCHR(28);
        } else if (s >= 4 && s <= 12) {
            code = FLI[s - 4];
        } else {
            code = kZero10;
        }
    } else {
        if (s <= 1) {
            code = C.QEMCHR(12);
            // The default is used for this calculation only; QEMCHR(12) itself is not filled,
            // unlike QEMCHR(14) for the floor.
            if (has_nul(code.view())) code = "3231004700";
        } else if (s == 2) {
            code = C.QEMCHR(6);
        } else if (s >= 4 && s <= 12) {
            code = CSCEIL[s - 4];
        } else {
            code = kZero10;
        }
    }
    const Plan p = inner_plan(u);
    // Selection 3 and those above 12 arrive here with the zero code and return QEMREL(94) as it
    // was before the call.
    const rt::real4 v = code_or_zero(code.view(), Q.QEMREL(94), u, [&] {
        set_ints(function == 12 ? 4 : 6, 1, 3, 0, 0, 2, 1);
        floor_reals(p);
    });
    Q.QEMREL(94) = v;
    if (function == 12) {
        if (s < 2) Q.QEMREL(73) = v;
        C.QEMCHR(28) = code;
    } else {
        C.QEMCHR(6) = code;
    }
}

// Functions 16 and 17: ceiling 1 or 2.
void ceiling_value(int l, const Units& u) {
    auto& Q = QEM001;
    // Ceiling 1 keeps its type and selection in options 15 and 16, ceiling 2 in 39 and 40. Code,
    // area and result follow the same l: QEMCHR(l), QEMREL(64 + l) and QEMREL(103 + l).
    const rt::int32 sel = Q.QEMOPT(l == 1 ? 16 : 40);
    const rt::int32 type = Q.QEMOPT(l == 1 ? 15 : 39);
    if (sel == 2) return;  // the stored value stands
    const rt::FText<10> code = QEM002.QEMCHR(l);
    const Plan p = inner_plan(u);
    rt::real4 before = 0;
    const rt::real4 v = code_or_zero(code.view(), 0, u, [&] {
        set_ints(1, 1, 1, 0, type, 2, 1);
        auto& R = state().REALVAL;
        rt::real4 area = Q.QEMREL(64 + l) * u.area();
        // Compared after conversion to m2; a smaller area counts as not given and the whole inner
        // plan is used.
        if (area < 5) area = p.A;
        R(1) = R(2) = area;
        R(6) = std::sqrt(area);
        // Missing heel heights and slopes get 0.13 and 0.25. Types from 4 up have no heel height,
        // and type 5 has no slope either.
        rt::real4 heel = Q.QEMREL(121);
        if (heel <= 0.001f) heel = 0.13f;
        R(4) = type < 4 ? heel : 0;
        rt::real4 slope = RAWDAT.ROOFSL(l);
        if (slope < 0.001f) slope = 0.25f;
        R(8) = type == 5 ? 0 : slope;
        R(7) = 0;
    });
    if (!zero_or_blank(code.view())) {
        // REALVAL(3) still holds the RSI from layer_value, before any conversion to R, so the log
        // shows the metric figure whatever the user's units are. Nothing may reuse REALVAL between
        // the calculation and this line.
        before = state().REALVAL(3) < 0.01f ? 0 : state().REALVAL(3);
        std::string line = " Ceil R" + rt::fwrite("(I5)", {l}) + "  " + code.str();
        for (int k = 1; k <= 7; ++k) line += rt::fwrite("(I3)", {int(state().INTVAL(k))});
        for (int k = 1; k <= 5; ++k) line += rt::fwrite("(F8.2)", {state().REALVAL(k)});
        line += rt::fwrite("(F8.4)", {before});
        WINMSG(line);
    }
    Q.QEMREL(103 + l) = v;
}

// Functions 18, 19 (main and foundation walls) and 39 (pony walls).
void wall_value(const rt::int32& function, const Units& u) {
    auto& Q = QEM001;
    if (function == 39) {
        rt::real4 h = Q.QEMREL(96);
        // A height below 0.1 counts as not given; this also keeps the division in wall_reals away
        // from 0.
        if (h < 0.1f) h = 0.6f;
        Q.QEMREL(90) = code_or_zero(QEM002.QEMCHR(11).view(), Q.QEMREL(90), u, [&] {
            set_ints(10, 1, 2, 0, 0, 1, 1);
            wall_reals(h, Q.QEMREL(91), u);
        });
        return;
    }
    const int l = function == 18 ? 1 : 2;
    const rt::real4 h = l == 1 ? 2.5f : 0.6f;
    // Main walls use code 3, area 67 and value 106; foundation walls use code 4, area 68 and value
    // 107. With the zero code the stored value is returned, so a value typed by the user survives
    // the call.
    Q.QEMREL(105 + l) = code_or_zero(QEM002.QEMCHR(l == 1 ? 3 : 4).view(), Q.QEMREL(105 + l), u, [&] {
        set_ints(l == 1 ? 2 : 5, 1, 2, 0, 0, 1, 1);
        wall_reals(h, Q.QEMREL(66 + l), u);
    });
}

// Functions 28, 29: library ceilings.
void library_ceiling(int l, const Units& u) {
    auto& I = LIBREC1.LIBINT;
    const rt::int32 sel = I(l == 1 ? 4 : 6);
    const rt::int32 type = I(l == 1 ? 3 : 5);
    // A reference into the library record, so each assignment to `out` changes the record at once.
    // Selection 2 returns before any assignment and keeps its value.
    rt::real4& out = LIBREC1.LIBREL(l == 1 ? 4 : 7);
    if (sel == 2) return;
    // Selections 3 to 15 replace the record's code from the table, selection 1 calculates the code
    // already there, and others give 0.
    if (sel >= 3 && sel <= 15)
        LIBREC2.LIBSTR(l) = QEM002.CECODE(type == 4 || type == 5 ? 2 : 1, sel);
    else if (sel != 1) {
        out = 0;
        return;
    }
    out = code_or_zero(LIBREC2.LIBSTR(l).view(), 0, u, [&] {
        set_ints(1, 1, 1, 0, type, 2, 1);
        auto& R = state().REALVAL;
        // A fixed ceiling of 25 m2 with side 5 takes the place of a house plan.
        R(1) = R(2) = 25;
        R(4) = type < 4 ? 0.13f : 0;
        R(6) = 5;
        R(7) = 0;
        R(8) = type == 5 ? 0 : 0.25f;
    });
}

// Functions 30, 31: library main or foundation walls.
void library_wall(int list, const Units& u) {
    auto& I = LIBREC1.LIBINT;
    auto& Q = QEM001;
    rt::int32& k0 = I(list == 1 ? 8 : 11);
    rt::int32& c0 = I(list == 1 ? 9 : 12);
    rt::FText<10>& code = LIBREC2.LIBSTR(list == 1 ? 3 : 7);
    rt::real4& out = LIBREC1.LIBREL(list == 1 ? 12 : 16);
    if (list == 2) WINMB(" Who calls LIB QEMFUN 31");
    // Working copies: the checks below correct k and c without changing the choices stored in the
    // record.
    rt::int32 k = k0, c = c0;
    // QEMLST(list, 1, 1) is the number of entries, and element k + 1 the number of sub-choices of
    // entry k. An entry beyond the list, or entry 1 without a code, falls to 0 and ends as the
    // zero code.
    if (k > Q.QEMLST(list, 1, 1) || k > 15) k = 0;
    if (k == 1 && zero_or_blank(code.view())) k = 0;
    if (k > 0 && !(c > 0 && c <= Q.QEMLST(list, 1, k + 1))) {
        code = kZero10;
        k = 1;
    }
    if (k == 0) {
        code = kZero10;
        k = 1;
    }
    // Entry 1 means the code held in `code` is used as it is, including a zero code set just
    // above. Other entries look theirs up; entry 3 of the foundation list borrows the main wall's
    // code.
    if (k != 1) {
        if (c < 1 || c > 12)
            code = kZero10;
        else if (list == 1)
            code = QEM002.MWCODE(k, c);
        else if (k == 3)
            code = LIBREC2.LIBSTR(3);
        else
            code = k <= 8 ? QEM002.FNCODE(k, c) : rt::FText<10>::of(kZero10);
    }
    // For the zero code the record's present value is passed in and comes straight back.
    out = code_or_zero(code.view(), out, u, [&] {
        set_ints(list == 1 ? 2 : 10, 1, 2, 0, 0, 1, 1);
        auto& R = state().REALVAL;
        R(1) = R(2) = 25;
        R(4) = 2.5f;
        R(5) = 10;
        R(6) = R(7) = 0;
    });
}

// Function 8: default window; function 9: door.
void window_or_door(const rt::int32& function, const Units& u) {
    auto& Q = QEM001;
    auto& C = QEM002;
    rt::FText<32> code;
    rt::real4 rsi = 0, shgc = 0;
    if (function == 8) {
        bool have = false;
        // Both answers must be above 1 for a code to be composed. Only the first six characters of
        // QEMCHR(5) are then replaced; otherwise the stored code is used, and without one the
        // value is 0.
        if (Q.QEMOPT(19) > 1 && Q.QEMOPT(20) > 1) {
            QEMCDE(2, 19, code);
            C.QEMCHR(5).set_sub(1, 6, code.sub(1, 6));
            have = true;
        } else {
            code = C.QEMCHR(5).sub(1, 6);
            have = !zero_or_blank(code.sub(1, 6));
        }
        rt::real4 v = 0;
        if (have) {
            WINPAR(code.view(), Q.DFLTD01(1, 12), Q.DFLTD01(2, 12), 0, rsi, shgc);
            v = rsi;
        }
        Q.QEMREL(101) = u.out(v);
        return;
    }
    code = C.QEMCHR(6).sub(1, 6);
    if (Q.QEMOPT(42) > 1 && Q.QEMOPT(43) > 1) {
        QEMCDE(2, -42, code);
        C.QEMCHR(6) = code.sub(1, 6);
    }
    const bool have = code.sub(1, 6) != kZero6 && rt::len_trim(code.view()) > 0;
    rt::real4 v = 0;
    // A door needs both dimensions as well as a code; if one is missing the result is 0 rather
    // than the earlier value.
    if (Q.QEMREL(60) > 0.01f && Q.QEMREL(61) > 0.01f && have) {
        // Factor to metres from millimetres or inches: 36 in gives 0.9144 m.
        const rt::real4 f = u.metric ? 0.001f : 0.3048f / 12;
        WINPAR(code.view(), Q.QEMREL(61) * f, Q.QEMREL(60) * f, 0, rsi, shgc);
        v = rsi;
    }
    Q.QEMREL(94) = u.out(v);
}

// Function 10: interior insulation of the foundation wall.
void interior_insulation(const Units& u) {
    auto& Q = QEM001;
    auto& C = QEM002;
    auto& s = state();
    rt::int32 sel = Q.QEMOPT(50);
    const rt::int32 kind = Q.QEMOPT(42);
    rt::int32 sub = Q.QEMOPT(43);
    // A directly entered value forces selection 2, which returns QEMREL(107) without calculating.
    if (Q.QEMRFLG(107) != 0) sel = 2;
    if (sub == 1) {
        if (sel < 1 || sel > 9) sel = 1;
    } else {
        if (sel < 1 || sel > 13) sel = 1;
        sub = 2;
    }
    // The corrected selection goes back to the model, so the screen and the tables agree.
    Q.QEMOPT(50) = sel;
    // Outside extents 2 to 4 there is no interior insulation: extent 1, selection 3, a zero code
    // and a zero value are stored together, and the entered-value flag is cleared.
    if (kind < 2 || kind > 4) {
        Q.QEMOPT(43) = sub;
        Q.QEMOPT(42) = 1;
        Q.QEMOPT(50) = 3;
        C.QEMCHR(6) = kZero6;
        Q.QEMREL(94) = 0;
        Q.QEMRFLG(107) = 0;
        return;
    }
    if (sel == 3) {
        C.QEMCHR(6) = kZero6;
        Q.QEMREL(94) = 0;
        Q.QEMRFLG(107) = 0;
        return;
    }
    if (sel == 2 || Q.QEMRFLG(107) != 0) {
        C.QEMCHR(6) = kZero6;
        Q.QEMREL(94) = Q.QEMREL(107);
        return;
    }
    std::string code6;
    if (sel == 1)
        code6 = std::string(C.QEMCHR(6).sub(1, 6));
    else
        code6 = sub == 2 ? CODE652[sel - 3] : CODE654[sel - 3];
    s.STRCODE(1) = code6 + "0";
    s.STRCODE(2) = "00";
    set_ints(2, 2, 4, 2, 1, 10, 0);
    auto& R = s.REALVAL;
    rt::real4 h = BSMT96.RFNDATN(1, 1) * u.len();
    // Tested in metres; a height under 0.5 counts as not given and becomes 2.5.
    if (h < 0.5f) h = 2.5f;
    const Plan p = inner_plan(u);
    R(1) = h;
    R(2) = p.P;
    R(3) = std::sqrt(h);
    for (int k = 4; k <= 7; ++k) R(k) = 0;
    // Wall area: a height of 2.5 on a perimeter of 35.2 gives 88 m2. NBSMLAY leaves its RSI in
    // R(10).
    R(8) = R(9) = h * p.P;
    NBSMLAY(s.INTVAL, s.REALVAL, s.STRCODE, 0);
    Q.QEMREL(94) = u.out(R(10));
    C.QEMCHR(6) = code6;
}

// Function 13: slab insulation.
void slab_insulation(const Units& u) {
    auto& Q = QEM001;
    auto& s = state();
    rt::int32 sel = Q.QEMOPT(50);
    const rt::int32 kind = Q.QEMOPT(42);
    // Selection 17 lies outside the table, so a directly entered value stays as the starting value
    // instead of being looked up.
    if (Q.QEMRFLG(71) != 0) sel = 17;
    const rt::real4 start = sel == 17 ? Q.QEMREL(71) : 0;
    rt::real4 v = start;
    // Selections 2 to 11, which map to entries 0 to 9 of REXTLAY.
    const bool table = sel - 1 >= 1 && sel - 1 <= 10;
    if (kind == 4 || kind == 5) {
        if (table) v = u.out(REXTLAY[sel - 2]);
    } else if (kind == 2 || kind == 3) {
        if (sel == 1) {
            // Selection 1 calculates the stored code from its layers, with the inner plan as the
            // slab's area; the RSI returns in R(10).
            s.STRCODE(3) = QEM002.QEMCHR(6);
            set_ints(3, 2, 4, 3, 1, 9, 0);
            const Plan p = inner_plan(u);
            auto& R = s.REALVAL;
            R(1) = 0;
            R(2) = p.P;
            R(3) = std::sqrt(p.A);
            for (int k = 4; k <= 7; ++k) R(k) = 0;
            R(8) = R(9) = p.A;
            NBSMLAY(s.INTVAL, s.REALVAL, s.STRCODE, 0);
            v = R(10);
        } else if (table) {
            v = REXTLAY[sel - 2];
        }
        v = u.out(v);
    }
    Q.QEMREL(94) = v;
}

// Function 15: exterior insulation of the foundation wall.
void exterior_insulation(const Units& u) {
    auto& Q = QEM001;
    rt::int32 sel = Q.QEMOPT(50);
    if (Q.QEMRFLG(89) != 0) sel = 1;
    if (Q.QEMOPT(42) < 1 || Q.QEMOPT(42) > 4) Q.QEMOPT(42) = 1;
    // Both the model and the local copy are corrected, because the table index below relies on 3
    // to 12 once 1 and 2 are handled.
    if (sel < 1 || sel > 12) Q.QEMOPT(50) = sel = 1;
    // No insulation, whether by extent or by selection: the model is left in one consistent state,
    // with selection 2, value 0 and the entered-value flag cleared.
    if (Q.QEMOPT(42) == 1 || sel == 2) {
        Q.QEMOPT(50) = 2;
        Q.QEMREL(94) = 0;
        Q.QEMRFLG(89) = 0;
    } else if (sel == 1) {
        Q.QEMREL(94) = Q.QEMREL(89);
    } else {
        Q.QEMREL(94) = u.out(REXTLAY[sel - 3]);
    }
}

}  // namespace

// QEMFUN sets status to the function number before calling, so leaving it alone reports failure.
// floor_header gets status itself and returns directly, since a refused header code must not reach
// the final zero.
void code_value(const rt::int32& function, bool metric, bool library_imperial, rt::int32& status) {
    const Units u{metric};
    // Library functions 28 to 31 take their units from the caller's request, not from the units of
    // the house.
    const Units lib{!library_imperial};
    switch (function) {
        case 8:
        case 9: window_or_door(function, u); break;
        case 10: interior_insulation(u); break;
        case 11: floor_header(u, status); return;
        case 12:
        case 14: floor_or_crawl_ceiling(function, u); break;
        case 13: slab_insulation(u); break;
        case 15: exterior_insulation(u); break;
        case 16:
        // The subtraction turns the function number into 1 or 2; functions 28 to 31 are numbered
        // the same way below.
        case 17: ceiling_value(function - 15, u); break;
        case 18:
        case 19:
        case 39: wall_value(function, u); break;
        case 28:
        case 29: library_ceiling(function - 27, lib); break;
        case 30:
        case 31: library_wall(function - 29, lib); break;
        default: return;
    }
    status = 0;
}

}  // namespace qem
}  // namespace qor
