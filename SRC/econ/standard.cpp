// The new-house standard: the window and hot-water pass tests, the rating
// summary of the text report and the standard's three default checks.
#include "rt/std_common.h"

#include <cmath>
#include <string>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/blocks/rating_figure.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/services.h"
#include "qor/windows.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace {

// Minimum energy rating by window class (1, 2) and climate zone (1..3).
constexpr float kErLimits[2][3] = {{-18.0f, -13.0f, -10.0f}, {-10.0f, -3.0f, 0.0f}};
// Upper heating degree-days of zones 1 and 2 (a third entry is not used).
constexpr float kZoneLimits[3] = {3500.0f, 6800.0f, 1000000.0f};

// Kept for the whole process rather than per report, so the disk is searched for the flag file
// once and not at each summary.
struct StandardState {
    bool flag_checked = false;  // "NoRound.Qor" looked for
};
StandardState& sstate() {
    static StandardState s;
    return s;
}

// A conversion factor that is zero, negative or NaN gives way to the literal fallback, so the
// tests still work with sane factors when the constants block is not filled.
float f_or(float v, float fallback) { return v > 0 ? v : fallback; }

// A real cut toward zero to a whole number, kept within the int range (a
// damaged value must not make the conversion undefined).
int whole(float v) {
    // The negated comparison also catches NaN, which gives 0; real values at or below -1e9 are
    // pinned there. In range the fraction is dropped, so -2.9 gives -2.
    if (!(v > -1e9f)) return v != v ? 0 : -1000000000;
    if (v > 1e9f) return 1000000000;
    return int(v);
}

}  // namespace

namespace econ {
// Makes the next ECSUM look for the flag file again. LSWTCH(11) is not touched, so a switch
// already set stays set.
void reset_standard_state() { sstate() = StandardState{}; }
}  // namespace econ

// --------------------------------------------------------------- ASTERPASS
rt::int32 ASTERPASS(rt::TextRef code, const rt::int32& length, const rt::real4& rating, rt::real4& limit,
                    rt::int32& status) {
    status = 1;
    const float hdd = PARM.DEGDAY;
    int zone = 1;
    // The bounds belong to the lower zone: 3500 degree-days is zone 1, 3501 is zone 2, 6800 is
    // still zone 2.
    if (hdd > kZoneLimits[0]) zone = hdd > kZoneLimits[1] ? 3 : 2;  // NaN compares false: zone 1

    rt::FText<32> c;
    c = code.view();  // always 32 characters, blank-padded
    int type = 0;
    if (c[0] == '0') {
        // A leading '0' marks a user-defined code, whose type comes from the user table. One that
        // is not in the table keeps type 2 and so gets the class 1 limits.
        type = 2;
        const int n = CALDAT.NUMUSRWCD < 0 ? 0 : (CALDAT.NUMUSRWCD > 32 ? 32 : CALDAT.NUMUSRWCD);
        for (int p = 1; p <= n; ++p)
            if (CALDATC.USRWCD(p).view() == c.view()) {
                type = CALDAT.UWCINT(p);
                break;
            }
    } else {
        // The fifth character gives the type as its digit plus one: '0' gives 1 and '3' gives 4.
        type = int(static_cast<unsigned char>(c[4])) - 47;
    }
    // Types 2 to 4 take the lower minimums of class 1. Type 5 and above are still rated against
    // class 2, but status 0 tells the caller not to count the result as a failure.
    int klass = 2;
    if (type >= 2 && type <= 4) klass = 1;
    if (type >= 5) status = 0;

    // The rating is cut toward zero and, if still negative, raised by one before the comparison.
    // Against a limit of -13, a rating of -14.9 becomes -13 and passes, while -15.0 becomes -14
    // and fails.
    int used = whole(rating);
    if (used < 0) used += 1;
    limit = kErLimits[klass - 1][zone - 1];
    return float(used) >= limit ? 1 : 0;
}

// --------------------------------------------------------------- DHWCOMPLY
rt::int32 DHWCOMPLY(const rt::int32& fuel, const rt::int32& type, const rt::real4& energy_factor,
                    const rt::real4& volume, const rt::real4& insulation, const rt::int32& units,
                    rt::real4& standby_loss, rt::real4& allowed_loss) {
    const auto& K = CONDAT;
    float v = volume;
    float r = insulation;
    // The formulas below work in litres and RSI. US gallons are converted as imperial ones and
    // then divided by 1.20095, so 40 US gallons become 181.8 and then 151.4 L.
    if (units == 2 || units == 3) {
        v *= f_or(K.CVRT(1, 9), 4.54609f);
        r *= f_or(K.CVRT(1, 4), 0.1761101f);
        if (units == 3) v /= 1.20095f;
    }
    float loss = 0, allowed = 0;
    int pass = 0;
    if (fuel == 1) {
        // These two electric types pass without a calculation, and both losses are returned as 0.
        if (type == 4 || type == 5) {
            pass = 1;
        } else {
            // With no real volume both losses stay 0, and the comparison below then passes the
            // heater.
            if (v > 0.1f) {
                // The heat loss coefficient is derived from the energy factor: 0.90 gives 0.1111 *
                // 15.2543 = 1.69, a loss of 63.1 W. A tank of 151.4 L is allowed 61.3 W, so
                // without added insulation it fails.
                float ua = (1.0f / energy_factor - 1.0f) * 15.2543f;
                WINMSG(rt::fwrite("(A,2F12.4)", {" UA", energy_factor, ua}));
                if (r > 0.01f) {
                    const float d = std::sqrt(v * 0.001f / 1.28f);
                    const float a = f_or(K.PI, 3.1415927f) * d * (d + 2.56f);
                    // The added insulation acts in series with the tank's own resistance a / ua.
                    // For the same tank a is 3.14, so 1.85 + 1.76 (R 10) brings ua down to 0.87
                    // and the loss to about 32 W, which passes.
                    ua = a / (a / ua + r);
                    WINMSG(rt::fwrite("(A,2F12.4)", {" UA", a, ua}));
                }
                loss = ua * 37.2f;
                allowed = 0.157895f * v + 37.368f;
                WINMSG(rt::fwrite("(A,2F12.4)", {" Stand-by loss", loss, allowed}));
            }
            pass = allowed >= loss ? 1 : 0;
        }
    } else if (fuel == 2 || fuel == 4) {
        // For these fuels only the energy factor counts, and the losses go back as 0. A fuel
        // outside 1 to 4 matches no branch and fails.
        pass = energy_factor >= 0.58f ? 1 : 0;
    } else if (fuel == 3) {
        pass = energy_factor >= 0.57f ? 1 : 0;
    }
    // Done after the test, so the verdict rests on watts whatever units the caller uses.
    if (units == 2 || units == 3) {
        const float w2b = f_or(K.CVRT(2, 7), 3.412141f);
        loss *= w2b;
        allowed *= w2b;
    }
    standby_loss = loss;
    allowed_loss = allowed;

    const bool ill = fuel > 6 || type > 12;
    if (econ::diag() || ill) {
        const std::string line = rt::fwrite("(A,4I5,3F10.3,2F10.2)",
                                            {ill ? " ill Arguments in Call to DHWCOMPLY" : " DHWCOMPLY", pass,
                                             int(fuel), int(type), int(units), energy_factor, volume, insulation,
                                             loss, allowed});
        WINMSG(line);
        if (fuel > 6 || type > 9) WINMB(line);
    }
    return pass;
}

// ------------------------------------------------------------------- ECSUM
void ECSUM(rt::TextRef cc, const rt::int32& length, const rt::int32& metric) {
    auto& st = sstate();
    // The file can only turn the unrounded rating line on; its absence leaves LSWTCH(11) as it
    // was.
    if (!st.flag_checked) {
        st.flag_checked = true;
        const std::string home = FILNAM.HFILES(7).trimmed();
        if (!home.empty() && rt::file_exists(home + (home.back() == '\\' || home.back() == '/' ? "" : "\\") + "NoRound.Qor"))
            DEVICE.LSWTCH(11) = 1;
    }
    const std::string c(1, cc.n > 0 ? cc.p[0] : ' ');
    const auto& R = RAWDAT;
    const auto& M = SUMMR1;
    // Mode 5 is the value the calculation gives the standard's mode 3
    // (both run the rating reruns and the standard's target lift); its
    // summary is the standard's.  The calculation computes no other rating
    // that a mode-5 page could show.
    const int mode = R.GENDES(87) == 5 ? 3 : R.GENDES(87);
    const float E = M.ASDHEC;
    const float F = M.ASTTAR;

    // Mode 6 shares the heading and the target line of mode 3, but not the default checks at the
    // end.
    const int n = (mode == 3 || mode == 6) ? 1302 : mode == 4 ? 1526 : mode == 2 ? 1524 : 1522;
    econ::put(n, {c});
    econ::put(1303, {M.SPCON, M.SPCON / 3.6f});
    // The energy lines print a value and then the value divided by 3.6. HVR9 is held in the second
    // of those units, so its first figure is multiplied instead.
    econ::put(1305, {HRVDAT.HVR9 * 3.6f, HRVDAT.HVR9});
    econ::put(1306, {M.DWCON, M.DWCON / 3.6f});
    switch (mode) {
        case 3:
        case 6:
            econ::put(1308, {E, E / 3.6f, F, F / 3.6f});
            break;
        case 4:
            econ::put(1527, {E, E / 3.6f});
            break;
        case 2: {
            econ::put(1523, {E, E / 3.6f});
            const int label = metric != 0 ? 1 : 2;
            // The rating's ventilation is held in the house's flow unit:
            // given in the report's (L/s or cfm).
            const bool houseMetric = RAWCHR.CHSW(1)[0] == 'M';
            float flow = R.GENDAT(79);
            // Converts only when house and report differ: CVRT(2,12) leads out of metric and
            // CVRT(1,12) into it.
            if (houseMetric && metric == 0) flow *= CONDAT.CVRT(2, 12);
            if (!houseMetric && metric != 0) flow *= CONDAT.CVRT(1, 12);
            econ::put(1525, {whole(rating_figure::stored(R.GENDAT(78))), flow, REPTCHC.MIH(label, 20).trimmed()});
            if (DEVICE.LSWTCH(11) != 0)
                econ::put_fmt("(A,A,F10.4)", {" Davevoroz", " Rating (not rounded) =", R.GENDAT(123)});
            break;
        }
        default:
            econ::put(1523, {E, E / 3.6f});
            break;
    }
    econ::put(1125, {R.GENDAT(103) * 0.001f});
    if (mode == 3) {
        // How much less this house emits than a house rated 68.
        econ::put(1629, {(R.GENDAT(122) - R.GENDAT(103)) * 0.001f});
        ASTDEFWINDOWS(metric);
        if (HRVDAT.F326OK == 0) {
            econ::put_fmt("(1X)", {});
            econ::put_fmt("(A)", {" The ventilation system fails to pass F326"});
        }
        ASTDEFDHWSYS();
        ASTDEFIAC(DEVICE.LO);
    }
}

// ----------------------------------------------------------- ASTDEFWINDOWS
void ASTDEFWINDOWS(const rt::int32& metric) {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    int tested = 0, failed = 0;
    // The first pass only counts, so that heading 1115 is written ahead of the list and only when
    // some window fails. The second pass calculates each window again and prints the failures.
    for (int pass = 1; pass <= 2; ++pass) {
        for (int o = 1; o <= 8; ++o) {
            const int n = R.NTRIES(17 + o) < 0 ? 0 : (R.NTRIES(17 + o) > 64 ? 64 : R.NTRIES(17 + o));
            for (int w = 1; w <= n; ++w) {
                rt::FText<32> code;
                code = X.WINCDE(o, w).view();
                const float k = metric != 0 ? 1000.0f : 12.0f;
                rt::real4 height = R.WINDOW(o, 6, w) * k;
                rt::real4 width = R.WINDOW(o, 3, w) * k;
                const float t = R.WINDOW(o, 1, w);
                rt::real4 tilt = t;
                // A tilt above 180 is a code, not an angle: 181 means 90 degrees and 182 means 0.
                // Other codes take the slope of the roof component the window sits in.
                if (t > 180.0f) {
                    const int kk = whole(t - 180.0f);
                    if (kk == 1) {
                        tilt = 90.0f;
                    } else if (kk == 2) {
                        tilt = 0.0f;
                    } else {
                        rt::int32 comp = 0;
                        // The component number is forced into 1 to 128 because it indexes ROOFSL.
                        GETCMPNUM(X.CMPLOC(o, w).view(), comp);
                        if (comp < 1) comp = 1;
                        if (comp > 128) comp = 128;
                        const char letter = X.CMPLOC(o, w)[0];
                        const std::size_t at = CTLCHR.LOCLET.view().find(letter);
                        int pos = at == std::string_view::npos ? 0 : int(at) + 1;
                        // A letter not found in LOCLET counts as the first one. Only that position
                        // uses the roof slope, where 0.5 gives atan(0.5) = 26.6 degrees; the other
                        // letters give 0.
                        if (pos < 2) pos = 1;
                        tilt = pos == 1 ? std::atan(R.ROOFSL(comp)) * f_or(CONDAT.RADDEG, 57.29578f) : 0.0f;
                    }
                }
                rt::real4 leakage = R.GENDAT(24);  // a copy: the house keeps its value
                rt::real4 resistance = 0, shgc = 0, rating = 0, limit = 0;
                rt::int32 status = 0;
                WINDOWCALC(code, metric, height, width, tilt, leakage, resistance, shgc, rating);
                const rt::int32 ok = ASTERPASS(code, 32, rating, limit, status);
                // Status 0 means the type is outside the known range, so such a window is counted
                // as tested but never listed as failed.
                const bool fails = ok == 0 && status != 0;
                if (pass == 1) {
                    ++tested;
                    if (fails) ++failed;
                } else {
                    if (fails)
                        econ::put_fmt("(1X,A10,' #',I3,2X,A16,2X,A32,2F7.1)",
                                      {REPTCHC.PRMT1()(17 + o).sub(1, 10), w, X.WINDOWNAME(o, 1, w).sub(1, 16),
                                       code.view(), rating, limit});
                    if (econ::diag())
                        econ::put_fmt("(2X,A32,F8.3,F8.4,2F7.1,2I4)",
                                      {code.view(), resistance, shgc, rating, limit, int(ok), int(status)});
                }
            }
        }
        if (pass == 1) {
            if (econ::diag())
                econ::put_fmt("(2X,A,I4,2X,A,I4)", {" Number of windows tested =", tested, "  Number that failed =", failed});
            if (failed > 0) econ::put(1115, {});
        }
    }
}

// ------------------------------------------------------------ ASTDEFDHWSYS
void ASTDEFDHWSYS() {
    auto& R = RAWDAT;
    const int systems = R.SPDWSQ(2);
    if (systems < 1) return;
    // System indexes outside 1..2 would address other members of the house:
    // they count as the default indexes.
    int i1 = 1, i2 = 2;
    // SPDWSQ(3) and (4) give the order of the systems; without them system 1 comes first and
    // system 2 second.
    if (R.SPDWSQ(3) > 0) {
        i1 = R.SPDWSQ(3);
        i2 = R.SPDWSQ(4);
    }
    if (i1 < 1 || i1 > 2) i1 = 1;
    if (i2 < 1 || i2 > 2) i2 = 2;
    const rt::int32 units = DEVICE.IODFLT(4);
    // Runs DHWCOMPLY on system i and stores its loss in the house through `into`, whether or not
    // it passes. The slot follows the role and not the index: with the order 2, 1, GENDAT(104)
    // holds the loss of system 2.
    auto test = [&](int i, rt::real4& into) {
        const rt::int32 fuel = R.NDHWTYP(i + 2);
        const rt::int32 type = R.NDHWTYP(i);
        rt::real4 loss = 0, allowed = 0;
        const rt::int32 ok =
            DHWCOMPLY(fuel, type, R.DHWDAT(i + 10), R.DHWDAT(i + 8), R.GENDAT(i + 7), units, loss, allowed);
        into = loss;
        return std::pair<int, std::pair<float, float>>(ok, {loss, allowed});
    };
    if (R.NDHWTYP(i1 + 2) != 6) {
        const auto [ok, l] = test(i1, R.GENDAT(104));
        if (ok == 0) {
            // Only electric heaters have losses to print; other fuels get a message without
            // figures.
            if (R.NDHWTYP(i1 + 2) == 1) econ::put(1101, {l.first, l.second});
            else econ::put(1102, {});
        }
    }
    if (systems > 1) {
        const auto [ok, l] = test(i2, R.GENDAT(105));
        if (ok == 0) {
            if (R.NDHWTYP(i2 + 2) == 1) econ::put(1103, {l.first, l.second});
            else econ::put(1112, {});
        }
    }
}

// --------------------------------------------------------------- ASTDEFIAC
void ASTDEFIAC(const rt::int32& unit) {
    if (RAWCHR.CHSW(6)[0] != 'Y') return;
    rt::FArray<rt::int32, 16> iv;
    rt::FArray<rt::real4, 16> rv;
    iv.fill(0);
    rv.fill(0);
    // SPCE03 takes the COP in rv(1) and leaves its result in the same element, so the ratio must
    // be read after the call.
    iv(1) = 2;
    rv(1) = COOLCM.ACRCOP;
    SPCE03(5, iv, rv);
    const float ratio = rv(1);
    const float limit = RAWDAT.GENDES(101) == 1 ? 10.5f : 12.0f;
    // A ratio equal to the limit passes and writes nothing.
    if (ratio < limit) {
        GETSTR(1100);
        // Text 1100 is itself the run-time format for the two figures, so it is copied out of the
        // request string before the write.
        const std::string fmt = reqstr();
        rt::unit_write(unit, fmt, {ratio, limit});
    }
}

}  // namespace qor
