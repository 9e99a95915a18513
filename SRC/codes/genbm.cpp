// GENBM1 and GENBM2: the layer lists of a basement wall code and of a
// basement floor code, in the layer-list form of the standard codes.
#include "rt/std_common.h"

#include <string>

#include "layers.h"
#include "qor/blocks/condat.h"
#include "qor/blocks/device.h"
#include "qor/blocks/texts.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"
#include "qor/services.h"

namespace qor {

namespace {
using namespace codes_detail;

// The basement insulation table: material code and thickness (mm) of rows
// 1..16.  Rows 1..5 repeat digit-table entries 32..36.
struct BasementRow {
    const char* code;
    rt::real4 thick;
};
// Sheet and floor-fill digits index this table directly, while the exterior digit of a wall starts
// at row 6.
constexpr BasementRow kBasementTable[17] = {
    {"", 0},                                                              // (unused)
    {"MLB10", 65}, {"MLB13", 89}, {"MLB15", 152}, {"MLB16", 140}, {"MLB17", 202},
    {"MLB32", 50}, {"MLB33", 38}, {"MLB33", 76}, {"MLB34", 19}, {"MLB34", 38},
    {"MLB34", 64}, {"MLB30", 25}, {"MLB35", 19}, {"MLB31", 50}, {"MLB33", 50},
    {"     ", 0},
};

// Row r of the table; rows past 16 read as row 16 (a blank material of no
// thickness), so no digit reads outside the table.
const BasementRow& row(int r) { return kBasementTable[r >= 1 && r <= 16 ? r : 16]; }

// Material ids are eight characters wide, so shorter table codes are padded with blanks and longer
// ones cut.
std::string pad8(std::string_view s) {
    std::string r(s.substr(0, 8));
    r.resize(8, ' ');
    return r;
}

rt::real4 rsi_of(const std::string& code8) {
    // Starting from zero gives a defined result even if MLVAL assigns nothing; the thickness it
    // returns is dropped.
    rt::real4 r = 0, t = 0;
    MLVAL(code8, r, t);
    return r;
}

// Holds one code while its layers are written to one slot. Layers are appended in call order, so
// the order of the calls in GENBM1 and GENBM2 is the order of the list.
struct Builder {
    int s;
    SlotWriter w;
    std::string code;  // characters 1..10
    int dig[11] = {};
    bool wall;
    Builder(int slot, std::string_view c, bool is_wall) : s(slot), w(slot), wall(is_wall) {
        code = std::string(c.substr(0, 10));
        code.resize(10, ' ');
        // Positions count from 1 as in the code descriptions. A blank or unknown character becomes
        // -1, so a short code fails the "> 0" tests and adds no layer for the absent positions.
        for (int i = 1; i <= 10; ++i) dig[i] = digit_value(code[std::size_t(i - 1)]);
    }
    int D(int p) const { return dig[p]; }

    void sheet(int kind, const std::string& material, rt::real4 t) {
        w.add();
        const std::string m = pad8(material);
        w.I(1) = rt::int16(kind);
        w.id(1, m);
        w.R(2) = t;
        w.R(1) = rsi_of(m);
    }
    void table_sheet(int e) { sheet(5, table_material(e), CONDAT.LAYTHK(e)); }

    void framed() {
        // Digits start at 0 but list items at 1, so digit 1 reads item 2.
        rt::int32 group = 669, item = D(3) + 1;
        GETTGL(group, item, rt::TextRef(REPTCHC.DUM64C));
        float width = 0, depth = 0;
        if (!read_fixed_number(REPTCHC.DUM64C.view(), 4, 6, width) ||
            !read_fixed_number(REPTCHC.DUM64C.view(), 9, 12, depth)) {
            // An unreadable list text falls back to a 38 by 89 member, with a message, so the
            // layer is still complete.
            width = 38;
            depth = 89;
            WINMB(numbered_line(1066, {std::string_view(code32(code)), group, item}));
        }
        w.add();
        w.R(2) = depth;
        w.R(3) = width;
        if (D(2) == 3) {
            w.I(1) = 3;
            w.I(3) = 4;
            w.R(7) = 1.0f;
        } else {
            w.I(1) = 2;
            w.I(3) = 1;
            w.I(4) = 1;
            w.id(1, "MLC15   ");
            w.R(1) = rsi_of("MLC15   ");
        }
        // Digit 0 stores 3. framed_fraction takes one off each of these three fields, giving 2.
        // Floors leave them unset.
        if (wall) w.I(5) = w.I(6) = w.I(7) = rt::int16(D(10) + 3);

        rt::int32 sgroup = 405, sitem = D(4) + 1;
        GETTGL(sgroup, sitem, rt::TextRef(REPTCHC.DUM64C));
        float spacing = 0;
        if (!read_fixed_number(REPTCHC.DUM64C.view(), 4, 7, spacing)) {
            spacing = 406;
            WINMB(numbered_line(1065, {std::string_view(code32(code)), sgroup, sitem}));
        }
        w.R(4) = spacing;

        std::string fill;
        rt::real4 fr, ft;
        const int d = D(5);
        // An unfilled cavity still gets a second material, with tiny nonzero resistance and
        // thickness.
        if (d <= 0) {
            fill = "UserDef ";
            fr = 0.000001f;
            ft = 0.01f;
        } else if (wall) {
            const int e = CONDAT.LAYPTR(4) + d;
            fill = table_material(e);
            ft = CONDAT.LAYTHK(e);
            // A table thickness near zero means the fill takes the full member depth.
            if (ft < 0.01f) ft = depth;
            fr = rsi_of(fill);
            // Fill cannot be deeper than its framing: a 140 fill in an 89 member counts as 89.
            if (depth < ft) ft = depth;
        } else {
            fill = pad8(row(d).code);
            ft = row(d).thick;
            fr = rsi_of(fill);
            // The same limit for floors, where digit 4 reads row 4 and its 140 becomes 89 in an 89
            // member.
            if (depth < ft) ft = depth;
        }
        w.id(2, fill);
        w.R(5) = fr;
        w.R(6) = ft;
    }

    void strapping_and_finish() {
        const int d = D(7);
        if (d <= 0) return;
        const int b = CONDAT.LAYPTR(5);
        if (d == 2 || d == 3) {
            w.add();
            w.I(1) = 4;
            const std::string m = table_material(b + 2);
            w.id(1, m);
            w.R(2) = CONDAT.LAYTHK(b + 2);
            w.R(1) = rsi_of(m);
            std::string fill;
            rt::real4 fr, ft;
            if (d == 2) {
                w.R(3) = 61;
                w.R(4) = 400;
                fill = "UserDef ";
                fr = 0.000001f;
                ft = 0.01f;
            } else {
                // Digit 3 overrides the table thickness set above with 64, so the strapping and
                // its fill have the same depth.
                w.R(2) = 64;
                w.R(3) = 38;
                w.R(4) = 600;
                fill = table_material(b + 3);
                fr = rsi_of(fill);
                ft = 64;
            }
            w.id(2, fill);
            w.R(5) = fr;
            w.R(6) = ft;
        }
        // Digits 2 and 3 cover their strapping with entry b + 1. Digit 7 uses that entry too,
        // followed by b + 7; any other digit picks its own entry, so 5 gives b + 5.
        table_sheet(d == 2 || d == 3 || d == 7 ? b + 1 : b + d);
        if (d == 7) table_sheet(b + 7);
    }

    void finish() {
        w.finish();
        if (DEVICE.IODFLT(7) != 0) log(numbered_line(2029, {std::string_view(code), w.count(), rt::int32(s)}));
    }
};

// Runs before the slot is reset, so a bad number leaves the stored layers alone. The callers
// return nothing, so the log line is the only sign.
bool slot_ok(int slot, const char* who) {
    if (slot >= 1 && slot <= 32) return true;
    log(line(" %s: layer slot %d is outside 1..32; nothing built", who, slot));
    return false;
}
}  // namespace

// Adds the exterior board first, then the sheet of digit 6, the framing and the finish. Codes made
// by basement_wall_code keep '0' in position 9, so they get no exterior board; FWALLTHICK builds
// them in slot 32 and sums that slot straight afterwards.
void GENBM1(const rt::int32& slot, std::string_view LAYCODE) {
    if (!slot_ok(slot, "GENBM1")) return;
    Builder b(slot, LAYCODE, true);
    b.w.reset();

    if (b.D(9) > 0) {
        // Digit 1 maps to row 6 and "A", worth 10, to row 15, the last row with a material.
        int r = b.D(9) + 5;
        if (r > 15) {
            // Digits above "A" have no row of their own: they take the last
            // exterior board, and the user is told.
            std::string m = "Problem #747 - Temporary fix";
            m += " The F will be set to A  -->";
            m += b.code[8];
            REPTCHC.ASTRING = m;
            WINMB(m);
            r = 15;
        }
        b.sheet(5, row(r).code, row(r).thick);
    }
    if (b.D(6) > 0) b.sheet(6, row(b.D(6)).code, row(b.D(6)).thick);
    if (b.D(3) > 0) b.framed();
    b.strapping_and_finish();
    b.finish();
}

// Digit 5 has two roles: with framing it is the cavity fill, limited to the member depth, and
// without framing it is a sheet of its own at full table thickness. Digit 4 thus gives 89 inside
// an 89 member but 140 alone.
void GENBM2(const rt::int32& slot, std::string_view LAYCODE) {
    if (!slot_ok(slot, "GENBM2")) return;
    Builder b(slot, LAYCODE, false);
    b.w.reset();

    if (b.D(3) > 0)
        b.framed();
    else if (b.D(5) > 0)
        b.sheet(5, row(b.D(5)).code, row(b.D(5)).thick);
    // This board goes in before the strapping, so it lies between the insulation and the finish.
    if (b.D(8) > 0) b.table_sheet(CONDAT.LAYPTR(2) + b.D(8));
    b.strapping_and_finish();
    b.finish();
}

}  // namespace qor
