// The range checks of the standard's batch export: the range file
// "Dat\EFTRange.Dat" (lowest efficiencies, earliest years, lowest and
// highest value of each export variable for three check sets) and the
// checks of one house against it.  A house's failures are listed in one
// message; a range file that could not be loaded is said once and its
// checks are skipped.
#include "rt/std_common.h"

#include <cmath>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/export.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "range_check.h"
#include "state.h"

namespace qor {
namespace exportst {

// One object serves the loader and the checks. It is built with all values 0 on the first call, so
// an entry the range file does not give stays 0.
RangeTables& range_tables() {
    static RangeTables t;
    return t;
}

std::vector<std::string>& last_check_failures() {
    static std::vector<std::string> v;
    return v;
}

namespace {

// A field of `width` columns of `line` from column `from` (1-based): blanks
// count as nothing, an all-blank field is 0; with `implied` a field
// without a decimal point is read as tenths.  False for anything else.
bool read_real(const std::string& line, int from, int width, bool implied, float& out) {
    // substr throws when its start lies beyond the text, so a field that begins after the end of a
    // short line is taken as blank.
    std::string f = from - 1 < int(line.size()) ? line.substr(std::size_t(from - 1), std::size_t(width)) : "";
    std::string digits;
    for (char c : f)
        if (c != ' ' && c != '\r') digits += c;
    if (digits.empty()) {
        out = 0;
        return true;
    }
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(digits, &used);
    } catch (...) {
        return false;
    }
    // used shows how far stod got: "12x" stops after 2 of 3 characters and is refused. The finite
    // test turns away "nan" and "inf", which stod accepts.
    if (used != digits.size() || !std::isfinite(v)) return false;
    // With implied, "785" becomes 78.5, while "78.5" and "7e1" are kept as written.
    if (implied && digits.find('.') == std::string::npos && digits.find_first_of("eEdD") == std::string::npos) v /= 10;
    out = float(v);
    return true;
}

// A point or an exponent is refused first, as read_real would accept it and the conversion would
// cut 1.5 to 1. A blank field gives 0, the limit of 1e9 keeps the conversion within int, and out
// is untouched on failure.
bool read_int(const std::string& line, int from, int width, int& out) {
    float v = 0;
    std::string f = from - 1 < int(line.size()) ? line.substr(std::size_t(from - 1), std::size_t(width)) : "";
    for (char c : f)
        if (c == '.' || c == 'e' || c == 'E') return false;
    if (!read_real(line, from, width, false, v) || std::fabs(v) > 1e9f) return false;
    out = int(v);
    return true;
}

}  // namespace

int GET_TSV_CHECK_DATA(const std::string& text) {
    auto& t = range_tables();
    const std::vector<std::string> lines = rt::text_lines(text);
    int lineno = 0;
    // Captures lineno by reference, so lineno must be set before each read for the message to name
    // the right line.
    auto fail = [&](int status) {
        const std::string msg = " File: EFTRange.Dat @ position" + rt::fwrite("(I4)", {lineno}) + "  Read Error #" +
                                rt::fwrite("(I5)", {status}) + "  TSV Checker data problem";
        WINMSG(msg);
        WINMB(msg);
        return 0;
    };
    auto line = [&](int k) -> const std::string* { return k <= int(lines.size()) ? &lines[std::size_t(k - 1)] : nullptr; };
    // Four blocks of efficiencies, each after its title line.
    for (int block = 0; block < 4; ++block) {
        for (int f = 1; f <= 5; ++f) {
            lineno = block * 6 + 1 + f;
            const std::string* l = line(lineno);
            if (!l) return 1;  // the end of the file keeps the values read so far
            for (int ty = 1; ty <= 10; ++ty) {
                float v = 0;
                if (!read_real(*l, 1 + 8 * (ty - 1), 8, true, v)) return fail(5006);
                // The blocks alternate between the two tables and change mode after two: 0 and 1
                // fill mode 1 of HS_MINEFF and DHW_MINEF, 2 and 3 fill mode 2.
                const int mode = block < 2 ? 1 : 2;
                if (block % 2 == 0) t.HS_MINEFF(mode, f, ty) = v;
                else t.DHW_MINEF(mode, f, ty) = v;
            }
        }
    }
    lineno = 25;
    if (const std::string* l = line(lineno)) {
        for (int c = 1; c <= 3; ++c)
            if (!read_int(*l, 1 + 5 * (c - 1), 5, t.IYEARS(c))) return fail(5006);
    } else {
        return 1;
    }
    // A variable number of 0 or less ends the list, and so does a blank line, whose first field
    // reads as 0.
    for (int r = 1; r <= 64; ++r) {
        lineno = 25 + r;
        const std::string* l = line(lineno);
        int v = 0;
        if (!l) break;
        if (!read_int(*l, 1, 5, v)) return fail(5006);
        if (v <= 0) break;
        // The six values are read before one is stored, so a row with a bad field changes nothing
        // in the table.
        float vals[6];
        for (int k = 0; k < 6; ++k)
            if (!read_real(*l, 6 + 10 * k, 10, false, vals[k])) return fail(5006);
        if (v > 512) continue;
        for (int c = 1; c <= 3; ++c) {
            // The values come in pairs, lowest then highest: vals[0] and vals[1] for set 1,
            // vals[4] and vals[5] for set 3.
            t.TSV_RANGE(c, 1, v) = vals[2 * (c - 1)];
            t.TSV_RANGE(c, 2, v) = vals[2 * (c - 1) + 1];
        }
    }
    WINMSG(" Get_TSV_Check_Data Done at" + rt::fwrite("(I5)", {lineno - 25}));
    return 1;
}

int RANGE_CHECK(int itype, int ivar, int imin, int imax, float rmin, float rmax, int ival, float rval, int unit,
                std::string& message) {
    const int v = std::abs(ivar);
    const bool prefix = ivar < 0;
    std::string name = v >= 1 && v <= 512 ? AUDECM.VARLIST(v).trimmed() : std::string("?");
    if (name.empty()) name = " ";
    if (itype == 1) {
        if (ival >= imin && ival <= imax) return 0;
        message = fill_numbered(1582, {std::string_view(name), ival, imin, imax});
        return 1;
    }
    // A real value may overstep its limit by the tolerance: with rmax 12, 12.0005 passes and 12.01
    // fails, while from 100 upwards about 0.1 is let through.
    const float tol = rval < 100.0f ? 0.001f : 0.1f;
    const float below = rmin - rval, above = rval - rmax;
    if (!(below > tol || above > tol)) return 0;
    // The first three characters of the variable's name give way to "Ast"; the cut to the earlier
    // length drops the padding again.
    if (prefix) {
        std::string full(AUDECM.VARLIST(v).view());
        full.replace(0, 3, "Ast");
        name = full.substr(0, name.size());
    }
    GETSTR(1583);
    std::string fmt = reqstr();
    // Below 100 the tolerance is 0.001, and one decimal could show a failing value equal to its
    // limit. The first three ".1" of the format therefore become ".3", so F8.1 turns into F8.3.
    // The test uses the values before unit conversion.
    if (rval < 100.0f && rmin < 100.0f && rmax < 100.0f) {
        std::size_t from = 0;
        for (int k = 0; k < 3; ++k) {
            const std::size_t p = fmt.find(".1", from);
            if (p == std::string::npos) break;
            fmt[p + 1] = '3';
            from = p + 2;
        }
    }
    // Conversion comes after the comparison and touches only the copies shown in the message. Code
    // -16 needs an offset besides the factor: 21 becomes 69.8.
    if (unit != 0 && DEVICE.IODFLT(27) > 1) {
        if (unit == -16) {
            rmin = rmin * 1.8f + 32;
            rmax = rmax * 1.8f + 32;
            rval = rval * 1.8f + 32;
        } else if (unit > 0 && unit <= 24) {
            const float f = CONDAT.CVRT(2, unit);
            rmin *= f;
            rmax *= f;
            rval *= f;
        }
    }
    message = rt::fwrite(fmt, {std::string_view(name), rval, rmin, rmax});
    return 1;
}

}  // namespace exportst

namespace {
using exportst::range_tables;
using exportst::RANGE_CHECK;

float unit_factor(int code) { return code == 1 ? 293.071f : code == 3 ? 277.228f : 1.0f; }

// Index limits of the efficiency tables: a value outside is clamped and
// logged.
int clamp_logged(int v, int lo, int hi, const char* what) {
    if (v >= lo && v <= hi) return v;
    // The result is used as a table index: 12 with limits 1 and 10 becomes 10. The house does not
    // fail for it.
    const int c = v < lo ? lo : hi;
    WINMSG(std::string(" TSV_CHECK: ") + what + rt::fwrite("(I6)", {v}) + " taken as" + rt::fwrite("(I3)", {c}));
    return c;
}

bool load_range_file() {
    auto& s = exportst::st();
    // The range file is bundled data of the program folder.
    std::string path = rt::resolve_path(FILNAM.HOMEDIR.trimmed() + "\\Dat\\EFTRange.Dat");
    std::string text, err;
    if (!rt::read_regular_file(path, 1 << 20, text, &err)) {
        s.range_loaded = 0;
        return false;
    }
    s.range_loaded = exportst::GET_TSV_CHECK_DATA(text);
    return s.range_loaded == 1;
}

}  // namespace

void TSV_CHECK(rt::int32& status, IExtra& ix, RExtra& rx) {
    auto& s = exportst::st();
    if (ix(22) == -1) {
        status = load_range_file() ? 1 : 0;
        return;
    }
    // A negative range_loaded means not yet tried. A failed load leaves 0, so the file is not read
    // anew for each house.
    if (s.range_loaded < 0) load_range_file();
    if (s.range_loaded != 1) {
        if (!s.range_missing_said) {
            s.range_missing_said = true;
            WINMB(" The range file Dat\\EFTRange.Dat could not be loaded: the range checks are skipped");
        }
        status = 1;
        return;
    }
    auto& t = range_tables();
    auto& R = RAWDAT;
    auto& K = CALDAT;
    char kind = RAWCHR.FileID[4];
    UPRCH1(kind);
    // status brings the caller's choice in and takes the result out, so it is copied before it is
    // overwritten.
    const int flag = status;
    status = 1;
    int c, m;
    // c picks the check set and m the efficiency mode. An ix(22) of 1 gives set 2 and mode 2;
    // otherwise the mode is 1 and the incoming status chooses set 1 for 0, set 3 for anything
    // else.
    if (ix(22) == 1) c = 2, m = 2;
    else m = 1, c = flag == 0 ? 1 : 3;
    int failures = 0;
    std::vector<std::string> lines;
    rt::int32 year = 0, month = 0, day = 0;
    GET_DATE(year, month, day);
    auto lo = [&](int v) { return t.TSV_RANGE(c, 1, v); };
    auto hi = [&](int v) { return t.TSV_RANGE(c, 2, v); };
    auto real = [&](int v, float value, float rmin, float rmax, int unit) {
        std::string msg;
        if (RANGE_CHECK(2, v, 0, 0, rmin, rmax, 0, value, unit, msg)) {
            ++failures;
            lines.push_back(msg);
        }
    };
    auto range = [&](int v, float value, int unit) { real(v, value, lo(std::abs(v)), hi(std::abs(v)), unit); };
    auto integer = [&](int v, int value, int imin, int imax) {
        std::string msg;
        if (RANGE_CHECK(1, v, imin, imax, 0, 0, value, 0, 0, msg)) {
            ++failures;
            lines.push_back(msg);
        }
    };
    const int heat_fuel = clamp_logged(R.SPDWSQ(1) <= 0 ? 1 : R.SPDWSQ(1), 1, 5, "heating fuel");
    const int heat_type = clamp_logged(R.RDI2, 1, 10, "heating equipment type");
    integer(244, R.GENDES(7), t.IYEARS(c), year);
    range(247, R.HSEVOL / 2.5f, 2);
    {
        float a = 0;
        for (int k : {6, 7, 8, 9, 12, 13, 16, 17, 4}) a += K.AREA(k);
        range(248, a, 2);
    }
    // The house's space-heating efficiency in per cent, as entered
    // (SPDWEF(4)); SPDWEF(1) is the calculation's seasonal fraction.
    const float heat_eff = R.SPDWEF(4);
    real(54, heat_eff, t.HS_MINEFF(m, heat_fuel, heat_type), 100.0f, 0);
    if (RAWCHR.HTPUMP()[0] == 'Y') range(63, HEATPM.Cop, 0);
    // Hot-water efficiency against the lowest of its fuel and type.
    auto dhw = [&](int v, int f, int ty, float value) {
        if (f >= 6) return;
        if (f < 1) f = 1;
        if (ty < 1 || ty > CONDAT.NUMDHW(f)) ty = 1;
        // Types 1 and 2 share the first entry, and type 5 reads entry 4.
        const int idx = clamp_logged(std::max(ty - 1, 1), 1, 10, "hot-water type");
        const float upper = f == 1 && ty >= 5 ? 12.0f : 1.0f;
        real(v, value, t.DHW_MINEF(m, f, idx), upper, 0);
    };
    dhw(227, R.NDHWTYP(3), R.NDHWTYP(1), R.DHWDAT(11));
    range(249, K.RVALUE(1), 4);
    float fnd_avg = 0;
    {
        // The small start value keeps the division defined when the components have no area; the
        // average is then 0. An area of 60 at resistance 2 and one of 40 at 3 give 240 / 100.001,
        // about 2.4.
        float a = 0.001f, b = 0;
        for (int k : {5, 10, 11, 14, 15}) {
            a += K.ARNET(k);
            b += K.ARNET(k) * K.RVALUE(k);
        }
        fnd_avg = b / a;
        range(252, fnd_avg, 4);
    }
    range(253, K.RVALUE(2), 4);
    integer(216, R.GENDES(2), 1, 7);
    integer(254, R.GENDES(32), 1, R.GENDES(155) == 1 ? 30 : 16);
    range(5, R.TBSMNT, -16);
    range(4, R.TMAIN, -16);
    range(12, R.HSEVOL, 3);
    if (c == 1 || c == 2) range(22, R.AIR50P, 0);
    range(259, rx(9) + (rx(9) < 8759.9f ? rx(72) : 0.0f), 0);
    range(263, rx(13), 6);
    if (c == 1 || c == 2) range(269, rx(24), 0);
    if (c == 2 || c == 3) range(c == 3 ? -271 : 271, rx(32), 0);
    {
        // Only the lower limit follows the check set or the fixed 40; the upper one is taken from
        // set 1 in either case.
        float low = lo(307);
        if (c == 1 && R.GENDES(6) == 1 && R.GENDES(7) > 1980) low = 40.0f;
        real(307, rx(43), low, t.TSV_RANGE(1, 2, 307), 0);
    }
    if (kind == 'A' && c == 1) {
        const int f = clamp_logged(ix(2) <= 0 ? 1 : ix(2), 1, 5, "heating fuel of the run");
        const int ty = clamp_logged(ix(1), 1, 10, "heating type of the run");
        real(278, rx(1), t.HS_MINEFF(m, f, ty), 100.0f, 0);
        if (ix(6) == 1) range(281, rx(2), 0);
        if (ix(5) < 6) {
            const int f5 = ix(5) < 1 ? 1 : ix(5);
            const int t4 = ix(4);
            dhw(283, f5, t4, f5 == 1 && t4 >= 5 ? rx(4) : rx(3));
        }
    }
    if (kind == 'A' && (c == 1 || c == 2)) {
        range(288, rx(6), 4);
        range(289, rx(7), 4);
        range(290, rx(8), 4);
        range(291, rx(15) + (rx(15) < 8759.9f ? rx(74) : 0.0f), 0);
        range(295, rx(19), 6);
        range(300, rx(29), 0);
        range(301, rx(30), 0);
        range(308, rx(44), 0);
    }
    if (kind == 'A' && c == 1) range(323, rx(52), 0);
    if (c == 3) range(357, HRVDAT.HRVTST(2, 1), 0);
    for (int v = 445; v <= 448; ++v) range(v, rx(v - 373), 0);
    // The upper limits of 449 and 451 grow with e: a table entry of 0.05 and an e of 72000 allow
    // 0.05 * 72000 / 3.6 = 1000.
    const float e = SUMMR1.ASTTAR;
    if (heat_fuel == 1 && R.GENDES(140) == 1) real(449, R.GENDAT(128), lo(449), hi(449) * e / 3.6f, 0);
    // Row 450 is not a plain pair of limits: for a heating fuel other than 1 the upper limit
    // stands in the lowest-value place of set 2. The lower limit comes from set 1 whatever c is.
    if (R.GENDES(141) == 1)
        real(450, R.GENDAT(129), t.TSV_RANGE(1, 1, 450), heat_fuel == 1 ? t.TSV_RANGE(1, 2, 450) : t.TSV_RANGE(2, 1, 450), 0);
    if (R.GENDES(142) == 1)
        real(451, R.GENDAT(130) * unit_factor(R.GENDES(147)), lo(451), hi(451) * e / 3.6f, 0);
    {
        // Each of the two entries that is switched on adds its value and one upper limit, so both
        // together may reach twice hi(454).
        float sum = 0, upper = 0;
        for (int i = 1; i <= 2; ++i)
            if (R.GENDES(144 + i) == 1) {
                sum += R.GENDAT(132 + i) * unit_factor(R.GENDES(147 + i));
                upper += hi(454);
            }
        if (sum > 1.0f) real(454, sum, lo(454), upper, 0);
    }
    // Consistency checks of the check set.
    auto say = [&](int n, std::initializer_list<rt::OutItem> items) {
        ++failures;
        lines.push_back(fill_numbered(n, items));
    };
    const float rfac = DEVICE.IODFLT(27) > 1 ? CONDAT.CVRT(2, 4) : 1.0f;
    if (c == 2) {
        if (R.SPDWSQ(1) == 5) say(1603, {});
        if (R.NDHWTYP(3) == 5) say(1604, {});
        if (kind == 'N' && std::fabs(R.AIR50P - 5.5f) < 0.001f) say(1605, {5.5f});
    } else if (c == 3) {
        const float ratio = R.LEAKAR / std::max(K.Sarea, 10.0f);
        // An AIR50P of 1.5 gets message 1605 and, with a ratio above 0.7, 1607 as well; a higher
        // one gets either 1607 or 1606.
        if (std::fabs(R.AIR50P - 1.5f) < 0.001f) {
            say(1605, {1.5f});
            if (ratio > 0.7f) say(1607, {ratio});
        } else if (R.AIR50P > 1.501f) {
            if (ratio > 0.7f) say(1607, {ratio});
            else say(1606, {R.AIR50P});
        }
        if (SUMMR1.ASDHEC - SUMMR1.ASTTAR > 10.0f) say(1608, {});
    } else {
        auto fuel_name = [](int f) {
            rt::FText<64> tx;
            rt::int32 it = f;
            GETTGL(96, it, tx);
            return tx.trimmed();
        };
        // Efficiencies are compared only when both sides use the same fuel number. The name is
        // kept in a local because the message refers to it by view.
        if (R.SPDWSQ(1) == ix(2) && rx(1) < heat_eff) {
            const std::string nm = fuel_name(ix(2));
            say(1609, {std::string_view(nm), rx(1), heat_eff});
        }
        const float vv = rx(3) < 0.01f ? rx(4) : rx(3);
        if (R.NDHWTYP(3) == ix(5) && vv < R.DHWDAT(11)) {
            const std::string nm = fuel_name(ix(5));
            say(1610, {std::string_view(nm), vv, R.DHWDAT(11)});
        }
        // The comparison runs on the stored values with a slack of 0.001; rfac only scales the
        // figures shown.
        if (rx(6) - K.RVALUE(1) < -0.001f) say(1611, {rx(6) * rfac, K.RVALUE(1) * rfac});
        if (rx(8) - K.RVALUE(2) < -0.001f) say(1612, {rx(8) * rfac, K.RVALUE(2) * rfac});
        if (rx(56) - K.RVALUE(4) < -0.001f) say(1613, {rx(56) * rfac, K.RVALUE(4) * rfac});
        if (rx(7) - fnd_avg < -0.001f) say(1614, {rx(7) * rfac, fnd_avg * rfac});
        if (rx(44) - rx(43) < -0.001f) say(1616, {rx(44), rx(43)});
        if ((kind == 'B' || kind == 'C') && (R.GENDES(139) == 1 || R.GENDES(139) == 5)) {
            // These are the 32 characters that variable 400 of the row writer puts out; fewer than
            // 4 left after trimming raise the message.
            std::string q(reinterpret_cast<const char*>(&QEM005) + 42, 32);
            while (!q.empty() && q.back() == ' ') q.pop_back();
            if (q.size() < 4) say(R.GENDES(139) == 1 ? 1617 : 1618, {});
        }
    }
    // Stored even when empty, so that a house that passes clears the failures of the one before.
    exportst::last_check_failures() = lines;
    if (failures > 0) {
        status = 0;
        std::string all = fill_numbered(1635, {failures});
        for (const std::string& l : lines) all += "\n" + l;
        GETSTR(10004);
        WINMB2S(reqstr(), all);
    }
}

}  // namespace qor
