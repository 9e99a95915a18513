// The spreadsheet row writers: for each selected export variable, in
// selection order, the value (or values) from the core's blocks handed to
// the value formatter.  EXPSS1 knows the numbers 1 to 470, EXPRTS (the
// file export) the numbers 1 to 243 with its own differences.
//
// The holders are reset for every variable, so that a variable whose format
// names a holder its case did not set writes the start value (" Undefined",
// -1.0, -1), never a value another variable left.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "qor/blocks/all.h"
#include "qor/export.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "state.h"

namespace qor {
namespace {
using exportst::pad;
using exportst::st;

// Reads a float at a byte offset of a block, for values reached by position and not by member
// name. memcpy makes alignment irrelevant, and an offset whose four bytes do not fit in the block
// gives 0 and reads nothing.
template <class B>
float rb4(B& b, std::size_t off) {
    float v = 0;
    if (off + 4 <= sizeof(B)) std::memcpy(&v, reinterpret_cast<const char*>(&b) + off, 4);
    return v;
}
// The same for a 16-bit integer. It is widened with its sign, so a stored -1 comes back as -1.
template <class B>
int ib2(B& b, std::size_t off) {
    rt::int16 v = 0;
    if (off + 2 <= sizeof(B)) std::memcpy(&v, reinterpret_cast<const char*>(&b) + off, 2);
    return v;
}
template <class B>
int ib4(B& b, std::size_t off) {
    rt::int32 v = 0;
    if (off + 4 <= sizeof(B)) std::memcpy(&v, reinterpret_cast<const char*>(&b) + off, 4);
    return v;
}
// Gives exactly len characters in every case. A stretch that does not fit wholly in the block
// becomes blanks; it is not cut to the part that would fit.
template <class B>
std::string tb(B& b, std::size_t off, std::size_t len) {
    if (off + len > sizeof(B)) return std::string(len, ' ');
    return std::string(reinterpret_cast<const char*>(&b) + off, len);
}

// Strips NUL bytes as well as blanks, since the fixed-width texts of the blocks may end in either.
std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

bool metric() { return RAWCHR.IUNITS()[0] == 'M'; }

// Item l of numbered list g (the item after the list's own out-of-range
// replacement comes back in l).
std::string item(int g, int l, int* back = nullptr) {
    rt::FText<64> t;
    // GETTGL takes the number by reference and may replace it, so it works on a copy. A caller
    // that has to write the number matching the text asks for it through back.
    rt::int32 it = l;
    GETTGL(g, it, t);
    if (back) *back = it;
    return rtrim(std::string(t.view()));
}

// The state of one row while it is written. run sets the number, format and type and resets the
// holders; then a case either fills holders and leaves the one formatter call to run, or sends its
// values itself through mr, mi, mt or ar. The pointers ix and rx are borrowed and must outlive the
// run.
struct Writer {
    ValueFormatter f;
    bool file;          // the file export's differences
    std::size_t width;  // CVAL's width: 512, or 128 in the file export
    const IExtra* ix;
    const RExtra* rx;
    std::string caller;
    std::string wcode;

    int n = 0;
    std::string cval;
    float rval = -1;
    int ival = -1;
    int ifmt = 1, itype = 1;
    // True while the variable still waits for its one formatter call. The multi-value helpers
    // clear it, as otherwise run would send the last value a second time.
    bool single = true;

    void reset() {
        cval = pad(" Undefined", width);
        rval = -1.0f;
        ival = -1;
    }
    void text(std::string_view s) { cval = pad(s, width); }
    // The holders go out together with type and format, so a case may fill both the text and a
    // number, and the format decides which is shown.
    void call() {
        const rt::int32 t = itype, i = ival, fm = ifmt;
        const rt::real4 r = rval;
        f(t, cval, r, i, fm);
    }
    // One value of a variable of several values, in its own format.
    void mr(float v) { rval = v; call(); single = false; }
    void mi(int v) { ival = v; call(); single = false; }
    void mt(std::string_view s) { text(s); call(); single = false; }
    // The k-th value in the format of the variable's element list.
    void arr(int k) {
        // Looks up the format of element k in the list assigned to this variable. When list,
        // position or format number is out of range, ifmt and itype keep what they had, which
        // after an earlier element is that element's format.
        const int list = MCP002.ARRFMT(n);
        if (list >= 1 && list <= 8 && k >= 1 && k <= 16) {
            const int fm = MCP002.ARRFL(list, k);
            if (fm >= 1 && fm <= MCP002.NumFmp) {
                ifmt = fm;
                itype = MCP002.VTYPES(fm);
            }
        }
    }
    // The format must be chosen before the value is sent, because mr calls the formatter at once.
    void ar(int k, float v) { arr(k); mr(v); }
    int IX(int k) const { return (*ix)(k); }
    float RX(int k) const { return (*rx)(k); }
};

// The name of a kind of wood (list 50): a kind of none of the four is wood
// of no kind said, which the calculation burns as the mixed wood (3).
std::string wood_name(int kind) { return item(50, kind >= 1 && kind <= 4 ? kind : 3); }

// The hot-water list rule: a pair (kind, entry).
struct Pair {
    // True when the entry counts as number 5 or higher of the list of kind 1. The variables for
    // hot-water efficiency use it to decide which column carries the value.
    bool list1_5plus = false;
    std::string text;
};
Pair hot_water_pair(int k, int s) {
    const auto& C = CONDAT;
    const int k0 = k >= 1 && k <= 6 ? k : 1;
    int t = k0;
    // An entry outside the count of its kind is treated as kind 1 for the flag. With 6 entries for
    // kind 2, the pair (2, 7) sets the flag and is named from the list of kind 1, whereas (2, 0)
    // leaves it clear and is looked up in the list of kind 2.
    if (s < 1 || s > C.NUMDHW(k0)) t = 1;
    Pair p;
    p.list1_5plus = t == 1 && s >= 5;
    p.text = item(p.list1_5plus ? C.DHWPUL(1) : C.DHWPUL(k0), s);
    return p;
}
// The space-heating override of variables 225, 282 and 283.
std::string override_text(const Pair& p) {
    // The text gives way to item 5 of list 42 only when the flag is clear, GENDES(132) is set and
    // the heating equipment number is 5. The index 48068 / 2 is a byte offset divided by the size
    // of a 16-bit element.
    if (!p.list1_5plus && RAWDAT.GENDES(132) != 0 && RAWDAT.el_i2(48068 / 2) == 5) return item(42, 5);
    return p.text;
}

// Text of the space-heating equipment (variable 220).
std::string heating_equipment(bool file) {
    auto& R = RAWDAT;
    int f = R.SPDWSQ(1);
    if (f < 1) f = 1;
    if (f > 5) f = 5;  // EQPTR holds five lists
    int l = R.el_i2(48068 / 2);
    int g = CONDAT.EQPTR(f);
    // The file export takes the fuel's own list and the stored number, without the variants below.
    if (file) return item(g, l);
    const int s = R.GENDES(111) == 2 ? 2 : 1;
    if (R.GENDES(132) == 0) {
        if (f == 2 || f == 4) {
            // List 394 holds two items for each equipment number, chosen by s: number 3 gives item
            // 5 for s = 1 and item 6 for s = 2.
            g = 394;
            l = 2 * l - 2 + s;
        } else if (f == 3) {
            g = 395;
            // In list 395 the numbers 1 to 5 fill items 1 to 10 in pairs, and number 6 has the
            // single item 11.
            l = l == 6 ? 11 : 2 * l - 2 + s;
        }
    } else {
        // With GENDES(132) set, the number is used unchanged in list 42 or 43. Fuels 1 and 5 keep
        // the list of EQPTR on both paths.
        if (f == 2 || f == 4) g = 42;
        else if (f == 3) g = 43;
    }
    return item(g, l);
}

// Variables 239 to 241: the element of component index c with the largest
// area over resistance.
std::string largest_loss(int c, float& rval_out, bool file) {
    const auto& K = CALDAT;
    std::string out = item(374, 1);
    // At most 64 elements are looked at. With none, the default text is returned and rval_out is
    // not touched.
    const int count = std::min<int>(RAWDAT.NTRIES(c), 64);
    if (count < 1) return out;
    // kept starts at 1, so the first element is described when none has a loss above 0.
    int kept = 1;
    float best = 0, rkept = 0;
    for (int e = 1; e <= count; ++e) {
        float r = K.ELRVAL(c, e);
        // The floor of 0.1 bounds the quotient; written as a negation, the test also catches a
        // NaN.
        if (!(r > 0.1f)) r = 0.1f;
        const float u = K.ELAREA(c, e) / r;
        rval_out = u;
        // The strict comparison keeps the first of equal elements. An area of 20 at resistance 4
        // gives 5 and loses to an area of 6 at resistance 1, which gives 6.
        if (u > best) {
            best = u;
            kept = e;
            rkept = r;
        }
    }
    std::string code(RAWCHR.WCFCOD(c, kept).view());
    // A code that begins with ten zeros names no construction, so the line shows the element's
    // resistance with its unit instead.
    if (code.compare(0, 10, "0000000000") == 0) {
        std::string label = item(4, 2);
        if (file && label.empty()) label = " ";
        // The effective resistance as the house holds it (RSI, or R in an
        // imperial house), under its own unit's label.
        const std::string unit = rtrim(std::string(REPTCHC.MIH(metric() ? 1 : 2, 5).view().substr(0, 3)));
        return rt::fwrite("(A,1X,A,' =',F8.2)", {std::string_view(label), std::string_view(unit), rkept});
    }
    // A 1 as second character sends the code to the list in CODAT2. The count read from the block
    // is held to 0 to 32 before it bounds the loop, and a code that is not found gives the default
    // text.
    if (code[1] == '1') {
        const int nu = std::clamp(ib4(CODAT1, 16704), 0, 32);
        for (int j = 1; j <= nu; ++j)
            if (CODAT2.USTRCD(j) == code) return std::string(CODAT2.UCODSTR(j).view());
        return out;
    }
    std::string line = out;
    ASTSTR(code, line);
    return line;
}

// Variable 245 (and the location of the house description): place and
// region names.
std::string place_region() {
    auto& R = RAWDAT;
    const int w = R.WTHRF;
    // WTHRF is used as an index only within 1 to 256; otherwise the names held with the house and
    // the program are used.
    if (w > 0 && w <= 256) {
        const std::string place = DIRWTHC.NAMCTY(w).trimmed();
        const int reg = DIRWTH.CTYPTR(w);
        const std::string region = reg >= 1 && reg <= 64 ? DIRWTHC.REGONS(reg).trimmed() : std::string("Other");
        // A region that is unknown or begins with "Other" is left out, so the result is then the
        // place alone, without a comma.
        if (region.compare(0, 5, "Other") == 0) return place;
        return place + "," + region;
    }
    return RAWCHR.CTYNAM.trimmed() + "," + FILNAM.USEPRV.trimmed();
}

// Halves move away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3.
float round_half_away(float x) { return x >= 0 ? std::trunc(x + 0.5f) : std::trunc(x - 0.5f); }

// Energy-unit selector of variables 451 and 454.
float by_selector(float v, int sel) { return sel == 1 ? v * 293.071f : sel == 3 ? v * 277.228f : v; }

// The line of variable 347 (air-conditioning type, 4 when none) and of
// variable 412, the lines variables 348, 349 and 414 test.
int line_347() {
    // A system number outside 1 to 4 is turned into 4, the same line as no air conditioning.
    int a = RAWCHR.AIRCON()[0] == 'Y' ? COOLCM.ACSys() : 4;
    if (a < 1 || a > 4) a = 4;
    return a;
}
int line_412() { return RAWDAT.DHWDAT(6) >= 0.1f || std::isnan(RAWDAT.DHWDAT(6)) ? 1 : 2; }

// Variables 1 to 224.
bool first_half(Writer& w) {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    const auto& K = CALDAT;
    const auto& H = HEATPM;
    const auto& C = COOLCM;
    const auto& V = HRVDAT;
    const auto& S = SUMMR1;
    const auto& P = PARM;
    const auto& F = FUELC01;
    const int n = w.n;
    // A case that only sets holders is sent once by run after the return. Loops over mr, mi, mt or
    // ar send one value per pass, so their bounds and nesting fix the number and order of the
    // values in the row.
    switch (n) {
    case 1: w.text(X.FileID.view()); return true;
    case 2: w.text(X.HSEID0(1).view()); return true;
    case 3: for (int i = 1; i <= 9; ++i) w.mi(R.GENDES(i)); return true;
    case 4: w.rval = R.TMAIN; return true;
    // A negative basement temperature is written as 21 in the spreadsheet row, while the file
    // export writes it as stored.
    case 5: w.rval = w.file || R.TBSMNT >= 0 ? R.TBSMNT : 21.0f; return true;
    case 6: w.rval = R.TCRAWL; return true;
    // el_r4 counts in 4-byte words, so the byte offset is divided by 4; el_i2 offsets are divided
    // by 2 for the same reason.
    case 7: w.rval = RAWDAT.el_r4(47256 / 4); return true;
    case 8: w.text(X.IUNITS().view()); return true;
    case 9: for (int i = 1; i <= 4; ++i) w.mt(X.BSMINS(i).view()); return true;
    case 10: w.text(tb(RAWCHR, 132116, 1)); return true;
    case 11: for (int i = 1; i <= 3; ++i) w.mt(X.CSBSMT(i).view()); return true;
    case 12: w.rval = R.HSEVOL; return true;
    case 13: for (int i = 1; i <= 6; ++i) w.mi(R.ROOMS(i)); return true;
    case 14: w.mi(R.NDHWTYP(1)); w.mi(R.NDHWTYP(2)); return true;
    case 15: w.ival = RAWDAT.el_i2(48068 / 2); return true;
    case 16:
        if (w.file) w.text(X.CHSW(2).view());
        else {
            // The fuel number picks one letter out of EGOPW: number 1 takes the character at
            // position 0. Outside 1 to 5 a blank is written, which also keeps the index within the
            // five letters.
            const int k = R.SPDWSQ(1);
            w.text(k >= 1 && k <= 5 ? std::string(1, CTLCHR.EGOPW[std::size_t(k - 1)]) : std::string(" "));
        }
        return true;
    case 17: w.text(X.HTPUMP().view()); return true;
    case 18: w.text(X.AIRCON().view()); return true;
    case 19: w.text(X.HSETYP().view()); return true;
    case 20: for (int i = 1; i <= 4; ++i) w.mi(R.AIM2DES(i)); return true;
    case 21: {
        // Element 3 of AIM2R is passed over. The position k + 1 in the row, not the element's own
        // index, selects the format.
        const int e[7] = {1, 2, 4, 5, 6, 7, 8};
        for (int k = 0; k < 7; ++k) w.ar(k + 1, R.AIM2R(e[k]));
        return true;
    }
    case 22: w.rval = R.AIR50P; return true;
    case 23: w.rval = R.LEAKAR; return true;
    case 24:
        // The place name table is used only in the file export, with IODFLT(6) at 1 and a station
        // number that fits the table.
        if (w.file && R.WTHRF > 0 && R.WTHRF <= 256 && DEVICE.IODFLT(6) == 1) w.text(DIRWTHC.FNAMCTY(R.WTHRF).view());
        else w.text(X.CTYNAM.view());
        return true;
    case 25: w.ival = R.WTHRF; return true;
    case 26: w.ival = RAWDAT.el_i2(48064 / 2); return true;
    case 27: w.mi(R.NUMOCC(1)); w.mi(R.NUMOCC(2)); return true;
    case 28: w.mr(R.OCCFRC(1)); w.mr(R.OCCFRC(2)); return true;
    case 29: w.rval = RAWDAT.el_r4(47276 / 4); return true;
    case 30: w.rval = RAWDAT.el_r4(47308 / 4); return true;
    case 31: w.rval = RAWDAT.el_r4(47280 / 4); return true;
    case 32: w.rval = RAWDAT.el_r4(47304 / 4); return true;
    case 33: w.rval = rb4(HRVDAT, 340); return true;
    case 34: w.ival = R.VNTTYP; return true;
    case 35: w.rval = rb4(HRVDAT, 288); return true;
    case 36: w.rval = rb4(HRVDAT, 292); return true;
    case 37: w.rval = rb4(HRVDAT, 280); return true;
    case 38: w.rval = rb4(HRVDAT, 284); return true;
    case 39: w.mr(V.HRVTST(1, 1)); w.mr(V.HRVTST(1, 2)); return true;
    case 40: w.mr(V.HRVTST(2, 1)); w.mr(V.HRVTST(2, 2)); return true;
    case 41: w.rval = rb4(HRVDAT, 336); return true;
    case 42: w.rval = rb4(HRVDAT, 300); return true;
    // 43 to 45 map to the second index 2 to 4.
    case 43: case 44: case 45: w.rval = V.EXHFLO(1, n - 41); return true;
    case 46: w.rval = rb4(HRVDAT, 344); return true;
    case 47: w.rval = rb4(HRVDAT, 348); return true;
    case 48: for (int i = 3; i <= 8; ++i) w.mi(R.NDHWTYP(i)); return true;
    case 49: w.mr(R.DHWDAT(9)); w.mr(R.DHWDAT(10)); return true;
    case 50: w.mr(R.DHWDAT(1)); return true;
    case 51: w.mr(R.DHWDAT(5)); w.mr(R.DHWDAT(6)); return true;
    case 52: w.rval = RAWDAT.el_r4(47300 / 4); return true;
    case 53: w.rval = R.SHCAP; return true;
    case 54: w.rval = RAWDAT.el_r4(47324 / 4); return true;
    case 55: w.rval = rb4(HEATPM, 444); return true;
    case 56: w.ival = HEATPM.FANMODE; return true;
    case 57: w.rval = H.QFFAN; return true;
    case 58: w.ival = ib2(HEATPM, 452); return true;
    case 59: w.ival = HEATPM.HPCUTTYPE; return true;
    case 60: w.ival = ib2(HEATPM, 448); return true;
    case 61: w.ival = ib2(HEATPM, 482); return true;
    case 62: w.rval = H.HPcap; return true;
    // Without a heat pump the spreadsheet row shows 0, whatever the block still holds; the file
    // export writes the stored figure.
    case 63: w.rval = w.file || X.HTPUMP()[0] == 'Y' ? H.Cop : 0.0f; return true;
    case 64: w.rval = rb4(HEATPM, 424); return true;
    case 65: w.rval = rb4(HEATPM, 420); return true;
    case 66: w.rval = rb4(HEATPM, 428); return true;
    case 67: w.rval = rb4(HEATPM, 432); return true;
    case 68: w.rval = rb4(HEATPM, 408); return true;
    case 69: w.rval = H.QHPFAN; return true;
    case 70: w.ival = COOLCM.ACTYPE; return true;
    case 71: w.ival = ib2(COOLCM, 692); return true;
    case 72: w.ival = ib2(COOLCM, 694); return true;
    case 73: w.ival = ib2(COOLCM, 688); return true;
    case 74: for (int i = 10; i <= 12; ++i) w.mi(R.GENDES(i)); return true;
    case 75: w.rval = C.COOLTS; return true;
    case 76: w.rval = rb4(COOLCM, 568); return true;
    case 77: w.rval = rb4(COOLCM, 576); return true;
    case 78: w.rval = rb4(COOLCM, 572); return true;
    case 79: w.rval = rb4(COOLCM, 580); return true;
    case 80: w.rval = rb4(COOLCM, 596); return true;
    case 81: w.rval = rb4(COOLCM, 636); return true;
    case 82: w.rval = rb4(COOLCM, 608); return true;
    case 83: w.rval = rb4(COOLCM, 600); return true;
    case 84: {
        const float cap = rb4(COOLCM, 588);
        // A capacity below 1 is replaced in the spreadsheet row by the figure from ROOMDAT.
        w.rval = !w.file && cap < 1.0f ? ROOMDAT.el_r4(1956160 / 4) : cap;
        return true;
    }
    case 85: w.rval = rb4(COOLCM, 592); return true;
    case 117: for (int k = 1; k <= 9; ++k) w.ar(k, 0.0f); return true;
    case 118: case 119: case 120: case 121: case 122: case 123: case 124:
        // Seven neighbouring words, 4 bytes apart: 118 reads byte 18472 and 121 reads byte 18484.
        w.rval = CALDAT.el_r4((18472 + 4 * (n - 118)) / 4);
        return true;
    // The hot-water tank temperature (degC); the word at byte 47288 that
    // stood here is the occupants' internal-gain input (kWh/day).
    case 125: w.rval = RAWDAT.DHWDAT(2); return true;
    // 0.09290304 is the number of square metres in a square foot; only the file export of a house
    // that is not metric applies it.
    case 126: w.rval = w.file && !metric() ? K.Sarea * 0.09290304f : K.Sarea; return true;
    case 127: w.rval = CALDAT.el_r4(18544 / 4); return true;
    case 128: w.rval = CALDAT.el_r4(18512 / 4); return true;
    case 129: w.rval = CALDAT.el_r4(18540 / 4); return true;
    case 130: w.rval = CALDAT.el_r4(18516 / 4); return true;
    case 131: w.rval = CALDAT.el_r4(18528 / 4); return true;
    case 132: w.rval = CALDAT.el_r4(18532 / 4); return true;
    case 133: w.rval = rb4(HRVDAT, 296); return true;
    case 134: w.rval = rb4(HRVDAT, 308); return true;
    case 135: case 136: case 137: case 138: w.rval = rb4(HRVDAT, 316 + 4 * std::size_t(n - 135)); return true;
    case 139: w.rval = CALDAT.el_r4(18536 / 4); return true;
    case 140: w.rval = CALDAT.el_r4(18464 / 4); return true;
    case 141: w.rval = w.file ? K.QCOMP(26) : K.QCOMP(27); return true;
    case 142: w.rval = SUMMR1.el_r4(14260 / 4); return true;
    case 143: w.rval = SUMMR1.el_r4(14268 / 4); return true;
    case 144: w.rval = K.EffMF; return true;
    case 145: w.rval = SUMMR1.el_r4(14220 / 4); return true;
    case 146: w.rval = SUMMR1.el_r4(14224 / 4); return true;
    case 147: w.rval = SUMMR1.el_r4(14228 / 4); return true;
    case 148: w.rval = S.DWCON; return true;
    case 149: w.rval = SUMMR1.el_r4(14256 / 4); return true;
    case 150: w.rval = S.SPCON; return true;
    // The totals are divided by 3.6 here; variables 384 and 385 write the same two undivided.
    case 151: w.rval = S.ASDHEC / 3.6f; return true;
    case 152: w.rval = S.ASTTAR / 3.6f; return true;
    case 153: w.rval = SUMMR1.el_r4(14288 / 4); return true;
    // Twelve values, the four of the first group before those of the second.
    case 154: for (int i = 1; i <= 3; ++i) for (int k = 1; k <= 4; ++k) w.mr(S.FANSUM(k, i)); return true;
    case 155: for (int m = 1; m <= 13; ++m) w.mr(V.HRVEFF(m)); return true;
    case 156: for (int m = 1; m <= 13; ++m) w.mr(V.HRVKWD(m)); return true;
    case 157: for (int m = 1; m <= 13; ++m) w.mr(V.HRVHDC(m)); return true;
    case 158: for (int m = 1; m <= 13; ++m) w.mr(H.COPMON(m)); return true;
    case 159: for (int m = 1; m <= 13; ++m) w.mr(H.HPMPEN(m)); return true;
    case 160: for (int m = 1; m <= 13; ++m) w.mr(H.FURNEN(m)); return true;
    case 161: for (int m = 1; m <= 13; ++m) w.mr(H.FANEN(m)); return true;
    case 162: for (int m = 1; m <= 13; ++m) w.mr(H.PILOTE(m)); return true;
    // Twelve values, whereas the neighbouring variables of this block write thirteen.
    case 163: for (int m = 1; m <= 12; ++m) w.mr(H.ESPHR(m)); return true;
    case 164: for (int m = 1; m <= 13; ++m) w.mr(C.ACSCL(m)); return true;
    case 165: for (int m = 1; m <= 13; ++m) w.mr(C.ACLCL(m)); return true;
    case 166: for (int m = 1; m <= 13; ++m) w.mr(C.ACACE(m)); return true;
    case 167: for (int m = 1; m <= 13; ++m) w.mr(C.ACIFE(m)); return true;
    case 168: for (int m = 1; m <= 13; ++m) w.mr(C.ACVE(m)); return true;
    case 169: for (int m = 1; m <= 13; ++m) w.mr(C.ACTEN(m)); return true;
    case 170: for (int m = 1; m <= 13; ++m) w.mr(C.ACMCOP(m)); return true;
    case 171: for (int m = 1; m <= 13; ++m) w.mr(C.ACRH(m)); return true;
    case 172: for (int m = 1; m <= 12; ++m) w.mr(K.THRMLD(m)); return true;
    case 173: for (int m = 1; m <= 12; ++m) w.mr(K.INTGN(m)); return true;
    case 174: for (int m = 1; m <= 12; ++m) w.mr(K.SOLGN(m)); return true;
    case 175: for (int m = 1; m <= 12; ++m) w.mr(K.AUXHT(m)); return true;
    case 176: for (int i = 1; i <= 5; ++i) for (int k = 1; k <= 5; ++k) w.mr(S.FULCON(k, i)); return true;
    case 177: {
        rt::FText<256> path, folder, name;
        path = FUELC02.FCFILN.view();
        // PARSEP splits the path, and only the name part is written. The file export shortens it
        // to 16 characters. An empty name becomes one blank, so the cell does not fall back to the
        // start value.
        PARSEP(path, folder, name);
        if (w.file) {
            std::string part = rtrim(std::string(name.view().substr(0, 16)));
            w.text(LENSTR(path) <= 1 || part.empty() ? " " : part);
        } else {
            const std::string part = rtrim(std::string(name.view()));
            w.text(part.empty() ? " " : part);
        }
        return true;
    }
    case 178: for (int k = 1; k <= 6; ++k) for (int m = 1; m <= 12; ++m) w.mr(F.FCOSTM(k, m)); return true;
    case 179: for (int k = 1; k <= 6; ++k) w.mr(F.FCOSTA(k)); return true;
    case 180: for (int k = 1; k <= 7; ++k) w.mi(F.DEVFT(k)); return true;
    case 181: for (int k = 1; k <= 7; ++k) for (int m = 1; m <= 12; ++m) w.mr(F.ECONMN(k, m)); return true;
    case 182: for (int k = 1; k <= 7; ++k) w.mr(F.ECONAN(k)); return true;
    case 183: for (int k = 1; k <= 16; ++k) w.mr(S.FULSUM(k)); return true;
    case 184: w.rval = P.DHDBT; return true;
    case 185: w.rval = PARM.el_r4(49084 / 4); return true;
    case 186: w.rval = P.DEGDAY; return true;
    case 187: w.rval = PARM.el_r4(49092 / 4); return true;
    case 188: w.rval = P.DCDBT; return true;
    case 189: w.rval = P.DCWBT; return true;
    case 190: w.rval = PARM.el_r4(49104 / 4); return true;
    case 191: for (int m = 1; m <= 12; ++m) w.mr(P.GLOBAL(m)); return true;
    case 192: for (int m = 1; m <= 12; ++m) w.mr(P.DIFUSE(m)); return true;
    case 193: for (int m = 1; m <= 12; ++m) w.mr(P.TEMP(m)); return true;
    case 194: for (int m = 1; m <= 12; ++m) w.mr(P.WIND(m)); return true;
    case 195: for (int m = 1; m <= 12; ++m) w.mr(P.STDTMP(m)); return true;
    case 196: for (int m = 1; m <= 12; ++m) w.mr(P.WBTEMP(m)); return true;
    case 197: for (int m = 1; m <= 12; ++m) w.mr(P.TMPAMP(m)); return true;
    case 198: case 199: case 200: case 201: case 202:
        // The first index runs from 1 for variable 198 to 5 for variable 202.
        for (int m = 1; m <= 12; ++m) w.mr(P.SOLDAT(n - 197, m));
        return true;
    case 203: w.text(X.HSEID0(2).view()); return true;
    case 204: w.text(X.HSEID1(1).view()); return true;
    case 205: w.text(X.HSEID2(3).view()); return true;
    case 206: w.text(X.RCT1.view()); return true;
    case 207: w.text(X.HSEID0(16).view()); return true;
    case 208: w.text(X.HSEID1(3).view()); return true;
    case 209: w.text(X.HSEID2(4).view()); return true;
    case 210: case 211: case 212: case 213: {
        // Each of these variables writes two neighbouring texts: 210 takes 3 and 4, 211 takes 7
        // and 8, 212 takes 9 and 10, 213 takes 11 and 12.
        const int j = n == 210 ? 3 : n == 211 ? 7 : n == 212 ? 9 : 11;
        w.mt(X.HSEID0(j).view());
        w.mt(X.HSEID0(j + 1).view());
        return true;
    }
    case 214: {
        const int fuel = R.SPDWSQ(1);
        // Fuel 5 is named by its kind of wood in the spreadsheet row; the file export keeps the
        // general name from list 96.
        if (!w.file && fuel == 5) w.text(wood_name(R.GENDES(157)));
        else w.text(item(96, fuel));
        return true;
    }
    case 215: {
        // The item of list 62 has three sources. The file export uses GENDES(1); with IODFLT(23)
        // at 2001 option 1 gives item 1, option 4 item 8 and others item 6; failing that,
        // GENDES(155) decides between GENDES(172) and GENDES(1).
        int k;
        if (w.file) k = R.GENDES(1);
        else if (DEVICE.IODFLT(23) == 2001) {
            const int t = QEM001.QEMOPT(4);
            k = t == 1 ? 1 : t == 4 ? 8 : 6;
        } else k = R.GENDES(155) == 1 ? R.GENDES(172) : R.GENDES(1);
        w.text(item(62, k));
        return true;
    }
    case 216: w.text(item(63, R.GENDES(2))); return true;
    case 217: w.text(item(34, R.GENDES(69))); return true;
    case 218: w.text(metric() ? "m3" : "ft3"); return true;
    case 219: {
        const float q = CALDAT.el_r4(18516 / 4);
        if (metric()) w.text(rt::fwrite("(F8.1,A)", {q, std::string_view(" L/s")}));
        else {
            w.rval = q * CONDAT.CVRT(2, 12);
            w.text(rt::fwrite("(F8.1,A)", {w.rval, std::string_view(" cfm")}));
        }
        return true;
    }
    case 220: w.text(heating_equipment(w.file)); return true;
    case 221:
        // Both the number and the text are set, so the variable can be given a format of either
        // type.
        w.rval = R.SHCAP;
        w.text(metric() ? rt::fwrite("(F8.1,A)", {R.SHCAP, std::string_view(" kW")})
                        : rt::fwrite("(F8.0,A)", {R.SHCAP, std::string_view(" BTU/hr")}));
        return true;
    case 222:
        // The stored number counts from 0 and the list from 1, so 0 shows item 1.
        if (X.HTPUMP()[0] == 'Y') w.text(item(17, ib2(HEATPM, 452) + 1));
        else w.text(w.file ? " " : "N/A {no Heat Pump} ");
        return true;
    case 223: {
        const int d = R.NDHWTYP(3);
        w.text(!w.file && d == 5 ? wood_name(R.GENDES(158)) : item(171, d));
        return true;
    }
    case 224:
        w.rval = R.DHWDAT(9);
        if (metric()) w.text(rt::fwrite("(F7.1,A)", {R.DHWDAT(9), std::string_view(" L")}));
        else w.text(rt::fwrite("(F7.1,1X,A)", {R.DHWDAT(9), REPTCHC.MIH(2, 12).view()}));
        return true;
    default: break;
    }
    // The component index is the number less 85: 86 is component 1 and 102 is component 17.
    // Variable 88 belongs here only in the file export; the next block handles it otherwise.
    if ((n >= 86 && n <= 102 && n != 88) || (w.file && n == 88)) {
        const int c = n - 85;
        w.ar(1, K.AREA(c));
        w.ar(2, K.ARNET(c));
        w.ar(3, K.RVALUE(c));
        w.ar(4, K.QCOMP(c));
        return true;
    }
    // Two zones of four values each. The second value comes from ARNET(3) for zone 1 and from
    // GENDAT(41) for zone 2, the others from ZONSUM.
    if (n == 88) {
        for (int z = 1; z <= 2; ++z) {
            w.ar(1, S.ZONSUM(z, 9, 1));
            w.ar(2, z == 1 ? K.ARNET(3) : R.GENDAT(41));
            w.ar(3, S.ZONSUM(z, 9, 2));
            w.ar(4, S.ZONSUM(z, 9, 3));
        }
        return true;
    }
    // The file export writes three values of components 18 to 25. The spreadsheet row writes nine,
    // three for each of three zones, with the same element formats 1 to 3 used again in each zone.
    if (n >= 103 && n <= 110) {
        if (w.file) {
            const int c = n - 85;
            w.ar(1, K.AREA(c));
            w.ar(2, K.RVALUE(c));
            w.ar(3, K.QCOMP(c));
        } else {
            const int q = n - 102;
            for (int z = 1; z <= 3; ++z)
                for (int t = 1; t <= 3; ++t) w.ar(t, S.ZONSUM(z, q, t));
        }
        return true;
    }
    if (n == 116) {
        for (int o = 1; o <= 8; ++o) w.mr(K.SHUTR(o));
        return true;
    }
    // run then asks second_half. Numbers 111 to 115 are handled in neither half, so their names
    // are written.
    return false;
}

// Variables 225 to 470 (the spreadsheet row writer only).
bool second_half(Writer& w) {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    const auto& K = CALDAT;
    const auto& S = SUMMR1;
    const auto& D = DEVICE;
    const int n = w.n;
    // Worked out once for the cases from 225 to 251 that need it; other numbers get an empty pair
    // and must not rely on first.
    const Pair first = n >= 225 && n <= 251 ? hot_water_pair(R.NDHWTYP(3), R.NDHWTYP(1)) : Pair{};
    switch (n) {
    case 225:
        if (w.file) {
            // The file export uses neither the flag nor the override: a kind outside 1 to 6
            // becomes 1, and the entry is looked up as stored.
            int d = R.NDHWTYP(3);
            if (d < 1 || d > 6) d = 1;
            w.text(item(CONDAT.DHWPUL(d), R.NDHWTYP(1)));
        } else w.text(override_text(first));
        return true;
    case 226:
        w.text(item(18, R.DHWDAT(5) >= 0.1f || std::isnan(R.DHWDAT(5)) ? 1 : 2));
        w.rval = R.DHWDAT(5);
        return true;
    // The efficiency goes to one of two places. With the flag clear it is written here and 250 and
    // 251 write 0 and a blank; with the flag set this is 0 and they carry it.
    case 227: w.rval = !w.file && first.list1_5plus ? 0.0f : R.DHWDAT(11); return true;
    case 228: w.ival = R.ROOMS(3) > 0 ? 1 : 0; return true;
    case 229: w.ival = std::max(R.ROOMS(3) - 1, 0); return true;
    // The sum is narrowed to 16 bits.
    case 230: w.ival = rt::int16(R.ROOMS(1) + R.ROOMS(4)); return true;
    case 231: w.ival = R.ROOMS(5); return true;
    case 232: w.ival = R.ROOMS(2); return true;
    case 233: w.ival = K.HtdBsm != 0 ? 1 : 0; return true;
    // Counts in steps of five from the second category on: a ROOMS(6) of 4 gives 15, and 1 or less
    // gives 0. An unheated basement gives 0 as well.
    case 234: w.ival = K.HtdBsm != 0 ? std::max(5 * R.ROOMS(6) - 5, 0) : 0; return true;
    case 235: case 236: case 237: case 238: {
        // The numbers 235, 236, 237 and 238 take the flows 1, 2, 6 and 4, so they do not follow
        // the order of the block.
        const int j = n == 235 ? 1 : n == 236 ? 2 : n == 237 ? 6 : 4;
        w.rval = HRVDAT.EXHFLO(2, j);
        if (!metric()) w.rval *= CONDAT.CVRT(1, 12);
        w.text("Ill235");
        return true;
    }
    case 239: case 240: case 241: {
        const int c = n == 239 ? 1 : n == 240 ? 2 : 4;
        w.text(largest_loss(c, w.rval, w.file));
        return true;
    }
    case 242: case 243: w.text(" "); return true;
    default: break;
    }
    // This line must stay between the two switches, since the cases above are shared with the file
    // export and those below are not.
    if (w.file) return false;  // the file export knows no number above 243
    switch (n) {
    case 244: {
        // A GENDES(6) above 1 stands for a period named in list 64; otherwise the year itself is
        // written in digits.
        std::string t = R.GENDES(6) > 1 ? item(64, R.GENDES(6)) : rt::fwrite("(I5)", {int(R.GENDES(7))});
        w.text(rtrim(t).empty() ? " " : rtrim(t));
        return true;
    }
    case 245: w.text(place_region()); return true;
    case 246: w.text(X.HSEID0(15).view()); return true;
    case 247: w.rval = R.HSEVOL / 2.5f; return true;
    case 248: {
        float s = 0;
        // The same nine components that TSV_CHECK adds up for variable 248; the two lists must
        // stay alike for the check to judge the value written.
        for (int c : {6, 7, 8, 9, 12, 13, 16, 17, 4}) s += K.AREA(c);
        w.rval = s;
        return true;
    }
    case 249: w.rval = K.RVALUE(1); return true;
    case 250: case 251:
        if (first.list1_5plus) {
            w.rval = R.DHWDAT(11);
            w.text(first.text);
        } else {
            w.rval = 0.0f;
            w.text(" ");
        }
        return true;
    case 252: {
        // Area-weighted mean resistance over five components, formed as fnd_avg in TSV_CHECK. The
        // start value of 0.001 avoids a division by zero and yields 0 for a house without these
        // areas.
        float s = 0.001f, t = 0;
        for (int c : {5, 10, 11, 14, 15}) {
            s += K.ARNET(c);
            t += K.ARNET(c) * K.RVALUE(c);
        }
        w.rval = t / s;
        return true;
    }
    case 253: w.rval = K.RVALUE(2); return true;
    case 254: w.ival = R.GENDES(32); return true;
    case 255: w.text(item(544, R.GENDES(68) < 1 ? 1 : R.GENDES(68))); return true;
    case 256: w.text(item(11, R.VNTTYP)); return true;
    case 258: w.text(FILNAM.APPNAME.trimmed() + " " + std::string(FILNAM.PRGVER.view())); return true;
    case 277: {
        // The rule of heating_equipment applied to the caller's run values: IX(2) is the fuel,
        // IX(1) the equipment, IX(11) the variant, and IX(23) takes the part of GENDES(132).
        // Equipment 4 in variant 1 gives item 7 of list 394.
        int k = w.IX(2);
        const int l0 = w.IX(1);
        const int v = w.IX(11) == 2 ? 2 : 1;
        int g = k >= 1 && k <= 5 ? CONDAT.EQPTR(k) : 0;
        int l = l0;
        if (w.IX(23) == 0) {
            if (k == 2 || k == 4) {
                g = 394;
                l = 2 * l0 - 2 + v;
            } else if (k == 3) {
                g = 395;
                l = l0 == 6 ? 11 : 2 * l0 - 2 + v;
            }
        } else {
            if (k == 2 || k == 4) g = 42;
            else if (k == 3) g = 43;
        }
        // g is still 0 for a fuel outside 1 to 5, in which case the default text of list 374 is
        // written.
        w.text(g > 0 ? item(g, l) : item(374, 1));
        return true;
    }
    case 278: w.rval = w.RX(1); return true;
    case 279: w.text(w.IX(2) == 5 ? wood_name(w.IX(9)) : item(96, w.IX(2))); return true;
    case 280: case 281:
        // Text and value are set together, so 280 and 281 share one case and differ only in the
        // format assigned to them.
        if (w.IX(6) == 1) {
            w.text(item(17, w.IX(7) + 1));
            w.rval = w.RX(2);
        } else {
            w.text("N/A {no Heat Pump} ");
            w.rval = 0.0f;
        }
        return true;
    case 282: case 283: {
        const Pair p = hot_water_pair(w.IX(5), w.IX(4));
        // With the flag clear both numbers carry the text and RX(3). With it set the value is 0,
        // and only 282 still names the equipment, while 283 stays blank; 285 and 286 then hold
        // RX(4).
        if (!p.list1_5plus) {
            w.text(override_text(p));
            w.rval = w.RX(3);
        } else {
            w.rval = 0.0f;
            w.text(n == 282 ? p.text : std::string(" "));
        }
        return true;
    }
    case 284: w.text(w.IX(5) == 5 ? wood_name(w.IX(10)) : item(171, w.IX(5))); return true;
    case 285: case 286: {
        const Pair p = hot_water_pair(w.IX(5), w.IX(4));
        if (p.list1_5plus) {
            w.rval = w.RX(4);
            w.text(p.text);
        } else {
            w.rval = 0.0f;
            w.text(" ");
        }
        return true;
    }
    case 307: case 308: {
        float v = w.RX(n == 307 ? 43 : 44);
        // Rounded to whole numbers unless st().noround is set. EXPSS1 settles that flag before the
        // first row.
        if (!st().noround) v = round_half_away(v);
        if (n == 307) {
            // The order matters: rounding comes first, so 0.4 becomes 0 and is replaced by
            // GENDAT(78), and the figure from GENDAT(123) overrides either. The replacements are
            // not rounded.
            if (std::fabs(v) < 0.1f && D.IODFLT(10) == 0) v = R.GENDAT(78);
            if (ib4(DEVICE, 228) != 0) v = R.GENDAT(123);
        }
        w.rval = v;
        return true;
    }
    case 309:
        if (D.IODFLT(23) == 2001) {
            int q = QEM001.QEMOPT(149);
            // Item 1 stands in for an option outside 2 to 64, which also keeps the index within
            // the region names.
            if (q < 2 || q > 64) q = 1;
            w.text(DIRWTHC.REGONS(q).view());
        } else w.text(X.HSEID1(2).view());
        return true;
    case 310:
        // Leading zeros are written: stored parts 5, 3 and 2001 give 05/03/2001.
        w.text(rt::fwrite("(I2.2,'/',I2.2,'/',I4.4)", {int(R.GENDES(67)), int(R.GENDES(66)), int(R.GENDES(65))}));
        return true;
    // The four texts of 311 to 314 lie one after another in the block: 5680 plus 64 is 5744, and
    // so on up to 5872, so a changed length shifts the offsets after it.
    case 311: w.text(tb(QEM002, 5680, 64)); return true;
    case 312: w.text(tb(QEM002, 5744, 64)); return true;
    case 313: w.text(tb(QEM002, 5808, 64)); return true;
    case 314: w.text(tb(QEM002, 5872, 256)); return true;
    case 321: w.text(item(11, w.IX(8))); return true;
    case 328: w.text(X.HSEID0(1).view()); return true;
    case 332: w.text(tb(QEM005, 0, 32)); return true;
    case 340: case 341: {
        const int m = n - 339;
        if (R.GENDES(23 + m) == 1) {
            const int s1 = R.SUPINT(m, 1);
            // The fuel chooses the list of equipment: below 2 list 339, 3 list 341, 5 list 342,
            // and the remaining ones list 340. 340 and 341 are the first and second supplementary
            // system, switched on by GENDES(24) and GENDES(25).
            const int g = s1 < 2 ? 339 : s1 == 3 ? 341 : s1 == 5 ? 342 : 340;
            w.text(item(g, R.SUPINT(m, 2)));
        } else w.text(item(20, 3));
        return true;
    }
    case 342: case 343: {
        const int m = n - 341;
        w.text(R.GENDES(23 + m) == 1 ? item(96, R.SUPINT(m, 1)) : item(20, 3));
        return true;
    }
    case 344: w.text(item(65, R.GENDES(8))); return true;
    case 345: w.text(item(65, R.GENDES(9))); return true;
    case 346: w.text("Normal"); return true;
    case 347: w.text(item(77, line_347())); return true;
    case 348: w.ival = line_347() == 1 ? R.GENDES(113) : 2; return true;
    case 349: w.ival = line_347() == 2 ? R.GENDES(111) : 1; return true;
    case 350: {
        const Pair p = hot_water_pair(R.NDHWTYP(4), R.NDHWTYP(2));
        w.text(p.list1_5plus ? std::string(" ") : p.text);
        return true;
    }
    case 351: {
        // Mean resistance over the window components 18 to 25, weighted by area. At most 64
        // elements of a component are read, whatever its count says.
        float s = 0, t = 0;
        for (int c = 18; c <= 25; ++c)
            for (int e = 1; e <= std::min<int>(R.NTRIES(c), 64); ++e) {
                s += K.ELAREA(c, e);
                t += K.ELAREA(c, e) * K.ELRVAL(c, e);
            }
        // A total area of 1 or less is divided as 1, so a house without windows gives 0.
        w.rval = t / (s <= 1 ? 1.0f : s);
        return true;
    }
    case 352: {
        const float base = 0.54f * R.GENDAT(24);
        float s = 0, t = 0;
        for (int c = 18; c <= 25; ++c)
            for (int e = 1; e <= std::min<int>(R.NTRIES(c), 64); ++e) {
                float a = K.ELAREA(c, e);
                // The floors on a and r keep both quotients below finite.
                if (!(a > 0.01f)) a = 0.01f;
                float r = K.ELRVAL(c, e);
                if (!(r > 0.01f)) r = 0.01f;  // a window without a resistance adds no loss term
                s += a;
                // As base / a is multiplied by a again, each element loses base once, whatever its
                // size. With base 5.4, an area of 2, a resistance of 0.5 and a WINDOW value of
                // 0.6, the bracket is 43.32 - 43.8 - 2.7 = -3.18 and the term -6.36.
                t += a * (72.2f * R.WINDOW(c - 17, 5, e) - 21.9f / r - base / a);
            }
        w.rval = t / (s <= 1 ? 1.0f : s);
        return true;
    }
    case 353: w.text(FAVORITEWINDOW()); return true;
    case 354: {
        int kept = 1;
        float largest = 0;
        // Only foundations of type 2 to 6 compete, and the first of equal sizes is kept. If none
        // qualifies, the type of the first entry is written.
        for (int f = 1; f <= 24; ++f)
            if (BSMT96.IFNDATN(f, 1) > 1 && BSMT96.IFNDATN(f, 1) < 7 && BSMT96.RFNDATN(f, 1) > largest) {
                largest = BSMT96.RFNDATN(f, 1);
                kept = f;
            }
        w.text(item(644, BSMT96.IFNDATN(kept, 1)));
        return true;
    }
    case 355: {
        const char t = X.HSETYP()[0];
        // A blank is ruled out before the search, so that it cannot match a blank within ABCD.
        const bool typed = t != ' ' && CTLCHR.ABCD.view().find(t) != std::string_view::npos;
        const float f = typed ? CALDAT.el_r4(18544 / 4) : R.LEAKAR;
        // The added 0.01 keeps the quotient defined when the area is 0.
        w.rval = f / (K.Sarea + 0.01f);
        return true;
    }
    case 356: w.text(R.GENDES(91) == 2 ? item(1054, 4) : item(20, 3)); return true;
    case 357: w.rval = HRVDAT.HRVTST(2, 1); return true;
    // The mode text names the house's own mode (1 to 4; 5 and 6 the
    // standard's runs, 3), also when the standard export writes the row in
    // the standard's mode.
    case 358: {
        const int h = st().house_mode == 5 || st().house_mode == 6 ? 3 : st().house_mode;
        // A mode outside 1 to 4 falls back on GENDES(87).
        w.text(item(37, h >= 1 && h <= 4 ? h : R.GENDES(87)));
        return true;
    }
    case 359: w.ival = R.GENDES(123); return true;
    case 360: {
        rt::FText<256> path, folder, name;
        path = PFILE1.FILELIST(1).view();
        PARSEP(path, folder, name);
        int len = std::min(LENSTR(name), 128);
        // Cuts a three-letter extension: "HOUSE1.HSE" has length 10 and a point at index 6, which
        // leaves "HOUSE1". At least one character is kept, and a name without a point in that
        // place stays whole.
        if (len - 3 >= 1 && name.c[len - 4] == '.') len = std::max(len - 4, 1);
        w.text(std::string(name.c, std::size_t(len)));
        return true;
    }
    case 361: w.rval = HRVDAT.HRVTST(1, 3); return true;
    case 362: w.rval = K.AREA(1); return true;
    case 363: {
        float s = 0;
        for (int c = 18; c <= 25; ++c) s += K.AREA(c);
        w.rval = s;
        return true;
    }
    case 364: w.rval = K.AREA(3); return true;
    case 365: w.rval = K.AREA(2) + K.AREA(5) + K.AREA(10) + K.AREA(14) + K.AREA(15); return true;
    case 366: w.rval = K.AREA(11) + K.AREA(12); return true;
    case 367: case 368: w.rval = 0.0f; return true;
    case 376: case 393: w.rval = R.GENDAT(103); return true;
    // 377 to 380 read the texts 7 to 10, which 211 and 212 write in pairs.
    case 377: case 378: case 379: case 380: w.text(X.HSEID0(n - 370).view()); return true;
    case 381: w.text(X.HSEID0(3).view()); return true;
    case 382: w.text(X.HSEID0(4).view()); return true;
    case 383: w.text(X.PreviousFileID.view()); return true;
    case 384: w.rval = S.ASDHEC; return true;
    case 385: w.rval = S.ASTTAR; return true;
    case 386: for (int k = 1; k <= 12; ++k) w.ar(k, R.DHWDAT(k)); return true;
    case 387: for (int k = 1; k <= 8; ++k) w.mi(R.NDHWTYP(k)); return true;
    case 388: w.rval = CALDAT.el_r4(18468 / 4); return true;
    case 389: for (int m = 1; m <= 12; ++m) w.mr(K.AACHR(1, m)); return true;
    case 390: for (int m = 1; m <= 12; ++m) w.mr(K.AACHR(2, m)); return true;
    case 391: w.text(tb(QEM005, 0, 32)); return true;
    case 392: w.text(tb(QEM005, 32, 10)); return true;
    case 394: w.rval = R.GENDAT(122); return true;
    case 395: w.rval = R.GENDAT(79); return true;
    case 396: w.text(X.HSEID0(16).view()); return true;
    case 397: w.text(X.HSEID1(3).view()); return true;
    case 398: w.text(X.HSEID1(4).view()); return true;
    case 399: w.text(X.HSEID2(4).view()); return true;
    case 400: w.text(tb(QEM005, 42, 32)); return true;
    case 401: w.text(item(44, R.GENDES(139) < 2 ? 1 : R.GENDES(139))); return true;
    case 402:
        // Two fixed figures mark the states 1 and 2 of GENDES(151). Otherwise the sign is forced:
        // both 5 and -5 are written as -5.
        w.rval = R.GENDES(151) == 1 ? -999.0f : R.GENDES(151) == 2 ? -888.0f : -std::fabs(R.GENDAT(126));
        return true;
    case 403: w.text(tb(QEM005, 74, 64)); return true;
    case 404: w.text(tb(QEM005, 138, 64)); return true;
    case 405: w.rval = R.SPDWEF(1); return true;
    case 410: w.text(R.NDHWTYP(4) == 5 ? wood_name(R.GENDES(158)) : item(171, R.NDHWTYP(4))); return true;
    case 411:
        w.text(metric() ? rt::fwrite("(F7.1,A)", {R.DHWDAT(10), std::string_view(" L")})
                        : rt::fwrite("(F7.1,1X,A)", {R.DHWDAT(10), REPTCHC.MIH(2, 12).view()}));
        return true;
    case 412:
        w.text(item(18, line_412()));
        w.rval = R.DHWDAT(6);
        return true;
    case 413: {
        const Pair p = hot_water_pair(R.NDHWTYP(4), R.NDHWTYP(2));
        w.rval = p.list1_5plus ? 0.0f : R.DHWDAT(12);
        return true;
    }
    case 414: w.ival = line_412() == 1 ? R.GENDES(114) : 2; return true;
    case 415: w.text(X.HSEID0(5).view()); return true;
    case 416: w.text(X.HSEID0(6).view()); return true;
    case 417: w.ival = w.IX(12); return true;
    case 418: w.text(w.caller); return true;
    case 419: w.ival = w.IX(13); return true;
    case 420: w.rval = w.RX(61); return true;
    case 421: {
        int l = w.IX(14);
        // l goes in as the stored number and comes back as the item shown, so the number written
        // always matches the text.
        w.text(item(58, l, &l));
        w.ival = l;
        return true;
    }
    case 422: case 424: {
        // An IX(14) of 1 replaces the equipment and the fuel alike by the first item of list 428;
        // 426 and 428 do the same for IX(17).
        if (w.IX(14) == 1) {
            w.ival = 1;
            w.text(item(428, 1));
        } else {
            int l = w.IX(n == 422 ? 15 : 16);
            w.text(item(n == 422 ? 59 : 96, l, &l));
            w.ival = l;
        }
        return true;
    }
    case 423: w.rval = w.RX(62); return true;
    case 425: w.rval = R.GENDAT(77); return true;
    case 426: case 428: {
        if (w.IX(17) == 1) {
            w.ival = 1;
            w.text(item(428, 1));
        } else {
            int l = w.IX(n == 426 ? 18 : 19);
            // Numbers outside the six types or five fuels are taken as 1 before the lookup.
            if (l < 1 || l > (n == 426 ? 6 : 5)) l = 1;
            w.text(item(n == 426 ? 59 : 96, l, &l));
            w.ival = l;
        }
        return true;
    }
    case 427: w.rval = w.RX(63); return true;
    case 429: w.text(R.GENDES(168) == 1 ? "OTC" : " "); return true;
    case 430:
        if (w.IX(21) == 2 && w.IX(22) != 1) {
            int l = R.GENDES(165) + 1;
            w.text(item(52, l, &l));
            w.ival = l;
        } else w.text(" ");
        return true;
    case 431: w.text(R.GENDES(162) == 1 ? tb(RAWCHR, 131108, 512) : std::string(" ")); return true;
    case 432: w.ival = w.IX(20); return true;
    case 437: {
        // The house's air-tightness category by name (list 16, items 2 to
        // 5, as the report writes it), not the label of the entry kind; a
        // house of a blower-door test gives the kind of test.
        const char t = X.HSETYP()[0];
        const std::size_t p = t == ' ' ? std::string_view::npos : CTLCHR.ABCD.view().find(t);
        // The position in ABCD counts from 0, so the first letter gives item 2 and the second item
        // 3. Any other house falls to list 1047, where GENDES(103) chooses the test.
        w.text(p != std::string_view::npos ? item(16, int(p) + 2) : item(1047, R.GENDES(103) == 1 ? 2 : 1));
        return true;
    }
    // Written as a negation, so that a NaN is also reported as 2. Above 1 the result is 0 or 1,
    // depending on the switch.
    case 438: w.ival = !(R.AIM2R(8) > 1.0f) ? 2 : R.GENDES(117) == 1 ? 0 : 1; return true;
    case 439: w.ival = !(R.GENDAT(23) > 1.0f) ? 2 : R.GENDES(169) == 1 ? 0 : 1; return true;
    case 440: w.ival = R.GENDES(71) == 1 ? 1 : 2; return true;
    case 449: case 450: case 451: {
        // k shifts the switch and the value together: 449 reads GENDES(140) with GENDAT(128), 451
        // reads GENDES(142) with GENDAT(130). Only 451 has a unit selector.
        const int k = n - 449;
        float v = R.GENDES(140 + k) == 1 ? R.GENDAT(128 + k) : 0.0f;
        if (n == 451 && R.GENDES(142) == 1) v = by_selector(v, R.GENDES(147));
        w.rval = v;
        return true;
    }
    case 452: w.rval = R.GENDES(49) == 1 ? R.GENDAT(48) : 0.0f; return true;
    case 453: w.rval = R.GENDES(156) == 1 ? R.GENDAT(127) / 3.6f : 0.0f; return true;
    case 454: {
        float s = 0;
        for (int m = 1; m <= 2; ++m)
            if (R.GENDES(144 + m) == 1) s += by_selector(R.GENDAT(132 + m), R.GENDES(147 + m));
        w.rval = s;
        return true;
    }
    case 455: w.text(w.wcode); return true;
    case 456: {
        int i = R.GENDES(152) == 1 ? 1 : 2;
        w.text(item(18, i, &i));
        w.ival = i;
        return true;
    }
    case 457:
        // The justification is written only for these two kinds of run; other rows carry the fixed
        // "TMH".
        if (w.IX(21) == 3 || w.IX(22) == 1) {
            int i = JUSTIFYDLG.JUSTIFY_FLAG(12);
            if (i < 1 || i > 3) i = 1;
            w.text(item(56, i, &i));
            w.ival = i;
        } else w.text("TMH");
        return true;
    case 458: w.rval = K.FLOEXN; return true;
    case 459: case 460:
        for (int k = 1; k <= 30; ++k) w.mr(LIBREC1.F280_LOADS(n - 458, k));
        return true;
    default: break;
    }
    // Run values of the caller.
    struct Span { int lo, hi, off; };
    // Each entry maps a closed span of variable numbers to the caller's rextra by an offset: 259
    // reads RX(9), 264 reads RX(14) and 470 reads RX(80). A number with a case in the switch above
    // never gets here, so a case takes precedence over a span.
    static const Span spans[] = {{259, 264, -250}, {265, 269, -245}, {270, 276, -239}, {287, 290, -282},
                                 {291, 295, -276}, {296, 301, -271}, {302, 306, -264}, {315, 320, -270},
                                 {322, 327, -271}, {406, 409, -349}, {433, 436, -369}, {441, 448, -373},
                                 {461, 465, -380}, {466, 470, -390}};
    for (const Span& s : spans)
        if (n >= s.lo && n <= s.hi) {
            float v = w.RX(n + s.off);
            // When these two are below 0.1 and IODFLT(10) is 0, the figure from GENDAT(94) or
            // GENDAT(95) is written instead.
            if ((n == 270 || n == 271) && v < 0.1f && D.IODFLT(10) == 0) v = R.GENDAT(n == 270 ? 94 : 95);
            w.rval = v;
            return true;
        }
    // Variables that write their own name in their own format.
    if ((n >= 329 && n <= 339) || (n >= 369 && n <= 375)) {
        w.text(AUDECM.VARLIST(n).view());
        return true;
    }
    return false;
}

void run(Writer& w, int limit) {
    auto& M = MCP002;
    // Bounds the walk to 512 selected entries, whatever nSelect holds.
    const int count = std::min<int>(M.nSelect, 512);
    for (int i = 1; i <= count; ++i) {
        const int n = M.IWANT(i);
        w.n = n;
        M.CurVar = n;
        // FMTPTR is read only for numbers it can hold; others start with format 8, and a format
        // outside 1 to 32 is replaced by 1 before it indexes VTYPES.
        w.ifmt = n >= 1 && n <= 512 ? M.FMTPTR(n) : 8;
        if (w.ifmt < 1 || w.ifmt > 32) w.ifmt = 1;
        w.itype = M.VTYPES(w.ifmt);
        w.single = true;
        // Must come before the case runs, as the holders still contain the previous variable's
        // values.
        w.reset();
        bool done = false;
        // second_half is tried only when first_half declines. A number above limit reaches neither
        // and gets its name written below.
        if (n >= 1 && n <= limit) done = first_half(w) || second_half(w);
        if (!done) {
            // A number no case handles writes its own name.
            w.ifmt = 8;
            w.itype = M.VTYPES(8);
            w.text(n >= 1 && n <= 512 ? AUDECM.VARLIST(n).view() : std::string_view(" "));
        }
        if (w.single) w.call();
        // Tested after each variable, so the remaining values of a variable in progress are still
        // sent, but no further variable is begun.
        if (row_failed()) return;
    }
}

}  // namespace

void EXPSS1(ValueFormatter formatter, const IExtra& iextra, const RExtra& rextra, std::string_view caller_text,
            std::string_view window_code) {
    // The search for the marker file is made once; later rows reuse the answer, so adding or
    // removing the file in between has no effect.
    if (!st().noround_decided) {
        st().noround_decided = true;
        st().noround = !exportst::find_in_data_folder("NoRound.Qor").empty();
    }
    WINMSG(" EXPSS1 nSelect=" + rt::fwrite("(I5)", {MCP002.nSelect}));
    // The two texts are padded to fixed widths, 512 and 6, before 418 and 455 write them.
    Writer w{formatter, false, 512, &iextra, &rextra, pad(caller_text, 512), pad(window_code, 6), 0, {}};
    run(w, 470);
}

void EXPRTS(ValueFormatter formatter) {
    // Writer keeps pointers to both arrays, so empty ones are supplied although the file export
    // stops before the numbers that read run values.
    static const IExtra none{};
    static const RExtra rnone{};
    Writer w{formatter, true, 128, &none, &rnone, std::string(512, ' '), std::string(6, ' '), 0, {}};
    run(w, 243);
}

}  // namespace qor
