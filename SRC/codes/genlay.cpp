// GENLAY: a standard above-grade construction code expanded digit by digit
// into its layer list: outer finish, sheathing, continuous insulation, the
// structure (framed, solid, and the fixed families 7 and 8) and the inner
// finish, from the digit table of CONDAT and the member sizes, spacings
// and panel values of the language files' lists.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "layers.h"
#include "qor/blocks/condat.h"
#include "qor/blocks/device.h"
#include "qor/blocks/texts.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"
#include "qor/services.h"
#include "state.h"

namespace qor {

namespace codes_detail {
// An entry outside 1..128 yields eight blanks instead of reading past the table, so callers may
// pass a base plus digit unchecked.
std::string table_material(int entry) {
    std::string s = entry >= 1 && entry <= 128 ? std::string(CONDATC.MLNAME(entry).view()) : std::string(5, ' ');
    s.resize(8, ' ');
    return s;
}
}  // namespace codes_detail

namespace {
using namespace codes_detail;

// Values kept between calls. Only `first` and `ptr` carry meaning from one expansion to the next;
// the digits are rewritten by each one. Element 0 of both arrays is unused, so indexes match the
// 1-based digit positions and groups.
struct GenlayState {
    bool first = true;
    int ptr[7] = {};      // copies of the group bases LAYPTR(1..6)
    int dig[11] = {};     // CODDIG(1..10)
    std::string material = std::string(8, ' ');
    rt::real4 rsi = 0, thick = 0, fill = 0;
    bool diag = false;
};
GenlayState gs;

// One expansion in progress.
struct Expansion {
    int s;
    SlotWriter w;
    std::string code;  // the code as 32 characters
    bool floor = false;
    Expansion(int slot, std::string_view c) : s(slot), w(slot), code(code32(c)) {}

    // Reads the shared digits, so GENLAY must decode the code before it runs any step below.
    int D(int p) const { return gs.dig[p]; }

    // A table layer of kind k from digit-table entry e.
    void table_layer(int k, int e) {
        // Must come first: the writes through `w` go to the newest layer, and after the tenth they
        // go nowhere.
        w.add();
        gs.material = table_material(e);
        w.id(1, gs.material);
        w.I(1) = rt::int16(k);
        gs.thick = e >= 1 && e <= 128 ? CONDAT.LAYTHK(e) : 0;
        w.R(2) = gs.thick;
        // MLVAL may replace gs.thick with a material's standard thickness. R(2) is stored before
        // the call, so the layer keeps the table's thickness.
        MLVAL(gs.material, gs.rsi, gs.thick);
        w.R(1) = gs.rsi;
    }
    // A layer of kind k of material m and thickness t.
    void material_layer(int k, const std::string& m, rt::real4 t) {
        w.add();
        gs.material = m;
        gs.material.resize(8, ' ');
        w.id(1, gs.material);
        gs.thick = t;
        MLVAL(gs.material, gs.rsi, gs.thick);
        w.R(1) = gs.rsi;
        w.I(1) = rt::int16(k);
        // Stores `t`, not gs.thick, which MLVAL may have changed by now.
        w.R(2) = t;
    }
    // Member material "MLC15" of a framed layer.
    void wood_members() {
        rt::real4 r = 0, t = 0;
        w.id(1, "MLC15");
        MLVAL("MLC15   ", r, t);
        w.R(1) = r;
    }
    // The fill of a framed or strapping layer.
    void set_fill(const std::string& m, rt::real4 rsi, rt::real4 t) {
        w.id(2, m);
        w.R(5) = rsi;
        w.R(6) = t;
    }
    // Gives RSI per mm, not the resistance of a whole layer; the standard thickness MLVAL may
    // return is discarded.
    static rt::real4 rsi_of(const std::string& m) {
        rt::real4 r = 0, t = 0;
        std::string c = m;
        c.resize(8, ' ');
        MLVAL(c, r, t);
        return r;
    }

    // Reads width and depth (columns 4-6 and 9-12) of item `item` of list
    // `group`; the fallback 38 x 89 after message `msg`.
    void member_size(rt::int32 group, rt::int32 item, rt::int32 msg, bool also_log, rt::real4& width,
                     rt::real4& depth) {
        GETTGL(group, item, rt::TextRef(REPTCHC.DUM64C));
        const std::string_view txt = REPTCHC.DUM64C.view();
        float wv = 0, dv = 0;
        // Both numbers must read. If either fails, both are replaced, so a width from the list is
        // never paired with a fallback depth.
        if (read_fixed_number(txt, 4, 6, wv) && read_fixed_number(txt, 9, 12, dv)) {
            width = wv;
            depth = dv;
            return;
        }
        width = 38;
        depth = 89;
        const std::string m = numbered_line(msg, {std::string_view(code), group, item});
        if (also_log) log(m);
        WINMB(m);
    }
    rt::real4 spacing() {
        // List items count from 1 and digits from 0, so digit 2 reads item 3. An unreadable text
        // gives 406 after a message.
        rt::int32 group = 405, item = D(4) + 1;
        GETTGL(group, item, rt::TextRef(REPTCHC.DUM64C));
        float v = 0;
        if (read_fixed_number(REPTCHC.DUM64C.view(), 4, 7, v)) return v;
        WINMB(numbered_line(1065, {std::string_view(code), group, item}));
        return 406;
    }

    void outer_face();
    void inner_finish(int d);
    void sheathing();
    void continuous_insulation(bool general);
    void floor_position10();
    void framed(bool general);
    void solid();
    void furring();
    void type7();
    void type8();
    void diag_line(const char* label, const std::string& m, int a, int b, int c, double t, double r) {
        if (gs.diag) log(line("%s%.5s%3d%3d%3d%10.4f%10.4f", label, m.c_str(), a, b, c, t, r));
    }
};

// A first digit of 4 takes the outer face from the inner finish group, so such a code runs
// inner_finish twice, here with digit 9 and at the end with digit 7.
void Expansion::outer_face() {
    const int d = D(9);
    if (d <= 0) return;
    if (D(1) != 4) {
        table_layer(5, gs.ptr[1] + d);
        // These two finishes carry a 12 mm air layer behind them. Its material follows the first
        // digit: 2 gives "MLA31", 3 gives "MLA32".
        if (d == 4 || d == 7) material_layer(5, air_material(D(1) - 1), 12);
    } else {
        inner_finish(d);
    }
}

// Appends one or two layers from group 5. Digits 2 and 3 give a strapping layer with a fill, then
// entry 1; digits 5 and 7 give entry 1, then their own entry; other positive digits give their own
// entry alone. Digit 5 thus appends b+1 and b+5.
void Expansion::inner_finish(int d) {
    const int b = gs.ptr[5];
    if (d <= 0) return;
    if (d == 2 || d == 3) {
        table_layer(4, b + 2);
        std::string fill;
        rt::real4 fr, ft;
        if (d == 2) {
            w.R(3) = 61;
            w.R(4) = 400;
            // A fill of almost no thickness and resistance stands for an empty cavity.
            fill = "UserDef ";
            fr = 0.000001f;
            ft = 0.01f;
        } else {
            fill = table_material(b + 3);
            fr = rsi_of(fill);
            ft = 64;
            // Replaces the table thickness that table_layer has just stored, so that depth and
            // fill agree at 64.
            w.R(2) = 64;
            w.R(3) = 38;
            w.R(4) = 600;
        }
        gs.fill = ft;
        set_fill(fill, fr, ft);
    }
    if (d == 2 || d == 3 || d == 5 || d == 7)
        table_layer(5, b + 1);
    else
        table_layer(5, b + d);
    if (d == 5 || d == 7) table_layer(5, b + d);
}

void Expansion::sheathing() {
    if (D(8) > 0) table_layer(5, gs.ptr[2] + D(8));
}

void Expansion::continuous_insulation(bool general) {
    int d = D(6), b = gs.ptr[3];
    // Digit 9 is not a table entry: it redirects to digit 5 and its group 4. If digit 5 is zero,
    // no layer is added.
    if (d == 9) {
        d = D(5);
        b = gs.ptr[4];
    }
    if (d <= 0) return;
    const int e = b + d;
    table_layer(6, e);
    if (general && gs.diag)
        log(line("IL2 code -->%-8.8s%4d%4d%8.2f%9.5f", gs.material.c_str(), D(2), w.count(),
                 double(e >= 1 && e <= 128 ? CONDAT.LAYTHK(e) : 0), double(gs.rsi)));
}

// With digit 10 set, the insulation of digit 5 becomes a layer of its own here. framed(false)
// tests the same digit and leaves its cavity empty, so the insulation is not counted twice.
void Expansion::floor_position10() {
    if (D(10) <= 0) return;
    material_layer(5, "MLA17", 6.35f);
    if (D(5) > 0) table_layer(6, gs.ptr[4] + D(5));
}

void Expansion::framed(bool general) {
    rt::real4 width = 0, depth = 0;
    // The second digit picks the list and the third the item: digits 2 and 3 read item 4 of list
    // 401.
    member_size(399 + D(2), D(3) + 1, 1066, general, width, depth);
    w.add();
    w.R(2) = depth;
    w.R(3) = width;
    if (D(2) == 3) {
        w.I(1) = 3;
        w.I(3) = general ? 4 : 3;
        w.R(7) = general ? 1.0f : 0.85f;
    } else {
        w.I(1) = 2;
        // Second digits 2, 4 and 5 give categories 1, 2 and 3. Only category 2 grades by the third
        // digit: 0 and 1 give 3, 2 and 3 give 2, 4 to 6 give 4, higher ones 5.
        const int cat = D(2) == 2 ? 1 : D(2) - 2;
        int grade = 1;
        if (cat == 2) {
            const int d3 = D(3);
            grade = d3 < 2 ? 3 : d3 <= 3 ? 2 : d3 <= 6 ? 4 : 5;
        }
        w.I(3) = rt::int16(cat);
        w.I(4) = rt::int16(grade);
        wood_members();
    }
    // Floor-style expansions skip this and keep the reset value 1 in these fields.
    if (general) w.I(5) = w.I(6) = w.I(7) = rt::int16(D(10) + 3);
    w.R(4) = spacing();

    if (D(5) <= 0 || (!general && D(10) > 0)) {
        gs.fill = 0.01f;
        set_fill("UserDef ", 0.000001f, 0.01f);
        return;
    }
    const int e = gs.ptr[4] + D(5);
    const std::string fill = table_material(e);
    rt::real4 t = CONDAT.LAYTHK(e);
    // A table thickness of practically zero means the fill takes the full member depth.
    if (t < 0.01f) t = depth;
    const rt::real4 r = rsi_of(fill);
    // A fill thicker than the member is cut to its depth, so 140 in an 89 member becomes 89. In
    // the general order a first digit of 2 keeps the full 140.
    if (t > depth && !(general && D(1) == 2)) t = depth;
    gs.fill = t;
    set_fill(fill, r, t);
}

// The structural layer is appended before k is checked, so it stays in the list even when the last
// branch reports an unknown k. Depending on k, furring, two insulation layers, or an air gap with
// a second structural layer follow.
void Expansion::solid() {
    const int k = D(3) + 1;
    const int e = gs.ptr[6] + k;
    table_layer(5, e);
    diag_line("Solid Str. Layer=", gs.material, e, k, w.count(), CONDAT.LAYTHK(e), gs.rsi);
    if ((k >= 0 && k <= 6) || (k >= 10 && k <= 15)) {
        furring();
    } else if (k >= 7 && k <= 9) {
        const std::string m = k == 7 ? "MLB34" : "MLB33";
        // The pairs are 50 and 50 for k 7, 65 and 50 for k 8, and 64 and 64 for k 9.
        const rt::real4 t1 = k == 7 ? 50 : k == 8 ? 65 : 64;
        const rt::real4 t2 = k == 9 ? 64 : 50;
        material_layer(6, m, t1);
        material_layer(6, m, t2);
    } else if (k == 16) {
        material_layer(5, air_material(D(1) - 1), 11.9f);
        // This is the entry already used for the first layer, since k is 16 here: two equal layers
        // with the 11.9 mm gap between them.
        const int e2 = gs.ptr[6] + 16;
        table_layer(5, e2);
        diag_line("Double Brick=", gs.material, e2, k, w.count(), CONDAT.LAYTHK(e2), gs.rsi);
        furring();
    } else {
        const std::string m =
            line("GenLay failed sanity check => QorCore8 - No Framing Layer: This is a BUG%3d%3d", e, k);
        log(m);
        WINMB(m);
    }
}

void Expansion::furring() {
    const int f = D(4) + 1;
    // No furring chosen: the insulation of digit 5, if present, becomes a plain layer instead of a
    // cavity fill.
    if (f <= 1) {
        if (D(5) > 0) table_layer(6, gs.ptr[4] + D(5));
        return;
    }
    rt::real4 width = 0, depth = 0;
    member_size(466, f, 1067, false, width, depth);
    w.add();
    w.R(2) = depth;
    w.R(3) = width;
    w.I(1) = 2;
    w.I(3) = 1;
    wood_members();
    w.I(5) = w.I(6) = w.I(7) = 4;
    w.R(4) = 600;
    diag_line("Solid Fr. Lay=", "MLC15", f, 0, w.count(), f <= 128 ? CONDAT.LAYTHK(f) : 0, w.R(1));

    std::string fill;
    rt::real4 t, r;
    if (D(5) > 0) {
        const int e = gs.ptr[4] + D(5);
        fill = table_material(e);
        t = CONDAT.LAYTHK(e);
        // Only a missing thickness is replaced by the depth; unlike in framed, a thicker fill is
        // not cut down.
        if (t < 0.01f) t = depth;
        r = rsi_of(fill);
        diag_line("SolidFrIL1=", fill, e, D(5), w.count(), CONDAT.LAYTHK(e), r);
    } else {
        // The air code stops at "MLA32", so first digits 3 and 4 share it.
        fill = air_material(std::min(D(1) - 1, 2));
        fill.resize(8, ' ');
        t = 19;
        r = rsi_of(fill);
    }
    gs.fill = t;
    set_fill(fill, r, t);
}

// The third digit picks a fixed build-up: k 1 is one 140 mm framed layer, k 2 two 38 mm framed
// layers around 63.5 mm of insulation. The rest put a core between two 9 mm boards, framed below k
// 6 and plain insulation from there on.
void Expansion::type7() {
    const int k = D(3) + 1;
    // Callers pass the depth again as fill thickness, so these cavities are completely filled.
    const auto framed_layer = [&](rt::real4 depth, rt::real4 width, const std::string& fill, rt::real4 ft) {
        w.add();
        w.I(1) = 2;
        w.I(3) = 1;
        wood_members();
        w.I(5) = w.I(6) = w.I(7) = 4;
        w.R(4) = 600;
        w.R(2) = depth;
        w.R(3) = width;
        std::string f = fill;
        f.resize(8, ' ');
        set_fill(f, rsi_of(f), ft);
    };
    if (k == 1) {
        framed_layer(140, 38, "MLB32", 140);
    } else if (k == 2) {
        framed_layer(38, 89, "MLB32", 38);
        material_layer(6, "MLB32", 63.5f);
        framed_layer(38, 89, "MLB32", 38);
    } else {
        material_layer(5, "MLA17", 9);
        if (k >= 6) {
            material_layer(6, "MLB33", k == 7 ? 140 : 89);
        } else {
            const rt::real4 d = k == 3 ? 82 : k == 4 ? 108 : 159;
            framed_layer(d, 38, "MLB35", d);
        }
        material_layer(5, "MLA17", 9);
    }
}

void Expansion::type8() {
    material_layer(5, "MLA18", 38);
    if (D(5) <= 0) return;
    const int e = gs.ptr[4] + D(5);
    const std::string fill = table_material(e);
    const rt::real4 r = rsi_of(fill);
    w.add();
    w.id(2, fill);
    w.R(5) = r;
    rt::int32 group = 406, item = D(5) + 1;
    GETTGL(group, item, rt::TextRef(REPTCHC.DUM64C));
    float R = 0;
    if (!read_fixed_number(REPTCHC.DUM64C.view(), 8, 12, R)) {
        R = 1.4f;
        WINMB(numbered_line(1068, {std::string_view(code), group, item}));
    }
    // Works backwards from the listed resistance to a thickness in mm: 1.4 at 0.028 per mm gives
    // 50. The result serves as both fill thickness and layer depth, and the test avoids dividing
    // by zero.
    const rt::real4 t = r > 0 ? rt::real4(R / r) : 0;
    gs.fill = t;
    w.R(6) = t;
    w.R(2) = t;
    wood_members();
    w.R(3) = 38;
    w.I(1) = 2;
    w.I(3) = 1;
    w.R(4) = 600;
}

}  // namespace

// Also makes the next GENLAY copy the group bases again.
void reset_genlay() { gs = GenlayState{}; }

void GENLAY(const rt::int32& slot, std::string_view code) {
    if (gs.first) {
        // Copied once, so CONDAT must be filled before the first call, and later changes to LAYPTR
        // go unseen until reset_genlay.
        for (int k = 1; k <= 6; ++k) gs.ptr[k] = CONDAT.LAYPTR(k);
        gs.first = false;
    }
    gs.diag = DEVICE.IODFLT(7) != 0;
    // Must precede the writer, which uses the slot as an array index without checking it.
    if (slot < 1 || slot > 32) {
        log(line(" GENLAY: layer slot %d is outside 1..32; nothing expanded", int(slot)));
        return;
    }

    Expansion x(slot, code);
    // The steps write only the fields they need and rely on the reset values, 1 for integers and 0
    // for reals, in the others.
    x.w.reset();
    // A blank, or a position beyond the end of a short code, decodes to -1. The optional layers
    // test for digits above zero, so they treat it as absent.
    for (int j = 1; j <= 10; ++j) gs.dig[j] = digit_value(char_at(code, std::size_t(j)));

    x.outer_face();
    const int D1 = gs.dig[1], D2 = gs.dig[2];
    // Layers are appended from the outside in. For these codes the sheathing lies inside the
    // framing, so it follows it; in the other branch it comes before the insulation and structure.
    if ((D1 == 3 || D1 == 4) && D2 <= 5) {
        x.continuous_insulation(false);
        x.floor_position10();
        x.framed(false);
        x.sheathing();
    } else {
        x.sheathing();
        x.continuous_insulation(true);
        if (D2 <= 5)
            x.framed(true);
        else if (D2 == 6)
            x.solid();
        else if (D2 == 7)
            x.type7();
        else if (D2 == 8)
            x.type8();
    }
    x.inner_finish(gs.dig[7]);

    // reset left NUMLAY at 0, so the slot counts as empty until this stores the number, limited to
    // ten.
    x.w.finish();
    if (x.w.dropped()) log(line(" GENLAY: more than ten layers for %s; the extra layers are dropped", x.code.c_str()));
    if (gs.diag) log(numbered_line(2029, {std::string_view(x.code), x.w.count(), rt::int32(slot)}));
}

}  // namespace qor
