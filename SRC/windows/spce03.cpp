// Equipment-efficiency service of the editors and the core's checks:
// hot-water editor rules, natural-air inputs, steady-state efficiency and
// AFUE, seasonal ratings and COP, and the energy factor of combination
// systems.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/services.h"
#include "qor/windows.h"

namespace qor {

using namespace windows_internal;

namespace {

// The air-leakage check that function 2 runs; installed from above (see
// set_air_leakage_check).
AirLeakageCheck air_leakage_check = nullptr;

using IntArgs = rt::FArray<rt::int32, 16>;
using RealArgs = rt::FArray<rt::real4, 16>;

// AFUE lines per (fuel column k, equipment p, plane q): slope and
// intercept, first index fastest.
constexpr rt::real4 kSlope[2][6][3] = {
    {{1.0f, 0.402f, 1.0f}, {0.548f, 0.402f, 0.547f}, {1.0f, 1.0f, 1.0f},
     {0.548f, 0.402f, 0.547f}, {0.703f, 0.402f, 0.719f}, {1.0f, 0.402f, 1.0f}},
    {{0.758f, 0.866f, 0.732f}, {0.863f, 1.0f, 0.87f}, {1.0f, 0.402f, 1.0f},
     {0.863f, 0.402f, 0.87f}, {0.863f, 0.402f, 0.87f}, {1.0f, 1.0f, 1.0f}}};
// Indexed exactly like kSlope, so the two tables must be changed together. A slope of 1 is paired
// with an intercept of 0, which makes the line return its input.
constexpr rt::real4 kIntercept[2][6][3] = {
    {{0, 50.77f, 0}, {38.31f, 50.77f, 38.43f}, {0, 0, 0},
     {38.31f, 50.77f, 38.43f}, {29.63f, 50.77f, 28.26f}, {0, 50.77f, 0}},
    {{21.0f, 12.46f, 23.16f}, {12.07f, 0, 11.51f}, {0, 50.77f, 0},
     {12.07f, 50.77f, 11.51f}, {12.07f, 50.77f, 11.51f}, {0, 0, 0}}};

constexpr rt::real4 kComboGasEf[5] = {0.56f, 0.60f, 0.60f, 0.61f, 0.82f};
constexpr rt::real4 kComboOilEf[5] = {0.55f, 0.57f, 0.59f, 0.60f, 0.72f};
// Row of the energy-factor lines for each gas item; oil uses row 16 for every item.
constexpr int kComboGasRow[5] = {7, 6, 11, 13, 15};

constexpr rt::int32 kTankVolumeList = 512;
constexpr int kUserVolume = 1;  // item typed by the user
constexpr int kNoVolume = 7;    // item "no tank volume"

// Litres per unit of the caller's volume.
rt::real4 volume_unit(rt::int32 code) {
    if (code == 2) return 4.54609f;
    if (code == 3) return 3.78541f;
    return 1.0f;
}

// Energy factor of V litres on row j of the energy-factor lines.
rt::real4 energy_factor(rt::real4 litres, int row) {
    // Row 0 is what hot_water holds when no tank row applies, so it must give 0 and never reach
    // the table. Above 500 litres the factor stays at its 500-litre value.
    if (row < 1 || row > 17) return 0;
    return CONDAT.DHWEFQ(1, row) * (1.0f - std::min(litres, 500.0f) * CONDAT.DHWEFQ(2, row));
}

// Item of the tank-volume list read as litres (0 when it is not a number).
rt::real4 list_litres(rt::int32 item) {
    rt::FText<64> text;
    text.blank();
    GETTGL(kTankVolumeList, item, rt::TextRef(text));
    rt::real4 v = 0;
    // A failed read may leave v in any state, so it is set to 0 again.
    if (rt::fread_from(text.view(), "*", {v}) != 0) v = 0;
    return v;
}

void alert(rt::int32 n) {
    // Batch runs have nobody to answer, so the message is skipped there; the answer is not passed
    // on in either case.
    if (DEVICE.BATCHSW() != 0) return;
    rt::int32 answer = 1;
    ALERT(n, 10007, answer);
}

void log_args(const std::string& label, const IntArgs& iv, const RealArgs& rv) {
    if (!diagnostics_on()) return;
    WINMSG(label);
    WINMSG(rt::fwrite("(9I6)", {iv(1), iv(2), iv(3), iv(4), iv(5), iv(6), iv(7), iv(8), iv(9)}));
    WINMSG(rt::fwrite("(4G14.6)", {rv(1), rv(2), rv(3), rv(4)}));
}

// Works in place on the caller's arrays. iv(1) picks the step, iv(2) is the source, iv(3) the tank
// type, iv(4) the volume item and iv(9) the unit; iv(6) to iv(8) hold the source, tank and volume
// item to compare with or return to. rv(1) is the volume in the caller's unit and rv(2) the energy
// factor, which is recomputed from the volume while iv(5) is 1. The locals s, t and v keep the
// values on entry even after iv is rewritten.
void hot_water(IntArgs& iv, RealArgs& rv) {
    log_args("inSpCe03 - DHW", iv, rv);
    const rt::real4 u = volume_unit(iv(9));
    const int sub = iv(1), s = iv(2), t = iv(3), v = iv(4);
    const bool source_ok = s >= 1 && s <= 6;
    const bool valid = source_ok && t >= 2 && t <= CONDAT.NUMDHW(s);
    // Default volume item and energy-factor row of the tank (valid
    // combinations of sources 1-4 only).
    int def_item = kNoVolume, row = 0;
    if (valid && s < 5) {
        // DHWTOS holds both the start positions and the items they lead to, and sources 2 and 4
        // share one start. With a start of 5, tank type 3 reads its default item from position 7
        // and uses row 4.
        const int base = (s == 2 || s == 4) ? CONDAT.DHWTOS(2) : CONDAT.DHWTOS(s);
        if (base + t - 1 >= 1 && base + t - 1 <= 20) def_item = CONDAT.DHWTOS(base + t - 1);
        row = base + t - 4;
    }
    // Puts back the earlier volume item after a refused choice. For a user volume rv(1) is left
    // alone, since the list has no number to restore it from.
    auto reset_volume = [&]() {
        const int back = iv(8);
        iv(4) = back;
        if (back == kNoVolume) rv(1) = 0;
        else if (back != kUserVolume) rv(1) = list_litres(back) / u;
    };

    switch (sub) {
        case 2:
            if (s == iv(6)) break;
            if (!source_ok) {
                rv(1) = 0;
                rv(2) = 0;
                iv(4) = kNoVolume;
                iv(3) = 1;
            } else {
                int item = kNoVolume, tank = 2;
                rt::real4 vol = 0;
                // Sources 5 and 6 keep the "no tank volume" item and a volume of 0.
                if (s <= 4) {
                    item = s == 1 ? 4 : 3;
                    vol = list_litres(item) / u;
                    tank = (s == 2 || s == 4) ? 7 : 2;
                }
                iv(3) = tank;
                iv(4) = item;
                rv(1) = vol;
                iv(5) = 1;
                rv(2) = CONDAT.DHWEFF(s);
            }
            break;
        case 3: {
            if (!source_ok) {
                alert(177);
                break;
            }
            if (t == iv(7)) break;
            int j = 1, item = kNoVolume;
            rt::real4 ef = 0;
            if (t == 1) {
                ef = 0;
            } else if (s < 5) {
                item = def_item;
                j = row;
            } else {
                ef = CONDAT.DHWEFF(s);
            }
            // A tank without a default volume counts as 0 litres, which reduces the energy factor
            // to the first coefficient of its row.
            const rt::real4 raw = item == kNoVolume ? 0.0f : list_litres(item);
            if (s < 5) ef = energy_factor(raw, j);
            iv(4) = item;
            rv(1) = raw / u;
            // A factor that is not being computed (iv(5) other than 1) survives a change of tank,
            // except for source 6 or tank type 1, which force it back to the computed one.
            if (iv(5) == 1 || s == 6 || t == 1) {
                iv(5) = 1;
                rv(2) = ef;
            }
            break;
        }
        case 4: {
            if (!valid) {
                alert(500);
                break;
            }
            const int d = s >= 5 ? kNoVolume : def_item;
            // Choosing the user item changes nothing yet; the typed number is handled by step 5.
            if (v == kUserVolume) break;
            if (v < kNoVolume && d == kNoVolume) {
                alert(516);
                reset_volume();
            } else if (v == kNoVolume && d != kNoVolume) {
                alert(517);
                reset_volume();
            } else if (v != kNoVolume) {
                const rt::real4 litres = list_litres(v);
                rv(1) = litres / u;
                if (iv(5) == 1 && s < 5) rv(2) = energy_factor(litres, row);
            }
            break;
        }
        case 5: {
            if (!valid) {
                alert(500);
                break;
            }
            const int d = s >= 5 ? kNoVolume : def_item;
            if (v < kNoVolume && d == kNoVolume) {
                alert(516);
            } else if (v == kUserVolume) {
                const rt::real4 litres = rv(1) * u;
                // The test above has already turned away tanks without a default volume, so the
                // source is below 5 here and row belongs to the tank.
                if (iv(5) == 1) rv(2) = energy_factor(litres, row);
            } else {
                alert(518);
            }
            break;
        }
        case 7:
            if (!valid) alert(500);
            else if (iv(5) == 1) alert(518);
            break;
        // Silent refresh without alerts: a listed volume is written again in the caller's unit,
        // while a user volume keeps its number and is read in the current unit.
        case 8: {
            const int d = s >= 5 ? kNoVolume : def_item;
            if (!valid || (v < kNoVolume && d == kNoVolume) || v == kNoVolume) break;
            rt::real4 litres;
            if (v == kUserVolume) {
                litres = rv(1) * u;
            } else {
                litres = list_litres(v);
                rv(1) = litres / u;
            }
            if (iv(5) == 1 && s < 5) rv(2) = energy_factor(litres, row);
            break;
        }
        case 9: {
            const int m = iv(9) < 2 ? 1 : 2;
            const rt::real4 f = m == 1 ? 1.0f : CONDAT.CVRT(2, 5);
            if (s >= 6) {
                rv(3) = rv(4) = 0;
            } else if (s % 2 != 0) {
                rv(3) = 0;
                rv(4) = s == 1 ? 0.0f : (s == 3 ? CONDAT.DHWFD(11) : CONDAT.DHWFD(12)) * f;
            } else {
                // Tank types 2 to 11 map to entries 1 to 10; other types leave both results at 0.
                const int r = t - 1;
                rv(3) = rv(4) = 0;
                if (r >= 1 && r <= 10) {
                    if (CONDAT.H2ODAT(1, r) > 0) rv(3) = CONDAT.PIDFLT(m + 2);
                    if (CONDAT.H2ODAT(2, r) > 0) rv(4) = CONDAT.DHWFD(r) * f;
                }
            }
            break;
        }
        default:
            break;
    }

    // The system as the sub-function left it must be a valid one.
    const int s_out = iv(2), t_out = iv(3);
    const bool source_out = s_out >= 1 && s_out <= 6;
    if (!source_out || t_out < 2 || t_out > CONDAT.NUMDHW(s_out)) {
        if (diagnostics_on())
            box_and_log(rt::fwrite("(' SpCe03: energy source',I6,' tank type',I6,' types of the source',I6)",
                                   {s_out, t_out, source_out ? CONDAT.NUMDHW(s_out) : 0}));
        iv(2) = 7;
        iv(3) = 1;
        iv(4) = 1;
        iv(5) = 1;
        rv(1) = 0;
        rv(2) = 0;
    }
    log_args("SpCe03 - Leaving DHW", iv, rv);
}

// Copies the inputs into the shared house blocks, where the installed check works on them, and
// then copies the results back. The blocks keep the new values after the return, so a call changes
// the house data as well as the arrays.
void natural_air(IntArgs& iv, RealArgs& rv) {
    log_args("inSpCe03 - natural air", iv, rv);
    RAWDAT.HSEVOL = rv(1);
    RAWDAT.AIR50P = rv(2);
    RAWDAT.LEAKAR = rv(3);
    RAWCHR.HSETYP() = std::string(1, char(iv(5) & 0xFF));
    RAWDAT.GENDES(58) = rt::int16(iv(4));
    RAWDAT.GENDES(103) = rt::int16(iv(7));
    RAWCHR.BSMINS(1) = iv(1) == 1 ? "I" : " ";
    RAWCHR.CSBSMT(1) = iv(2) == 1 ? "H" : "U";
    RAWCHR.CSBSMT(2) = iv(3) == 1 ? "O" : "C";
    const char letter = iv(9) == 2 ? 'I' : iv(9) == 3 ? 'U' : 'M';
    RAWCHR.IUNITS() = std::string(1, letter);
    const rt::int32 metric = letter == 'M' ? 1 : 0;
    METSET(metric, letter);
    // Check 10 recomputes the air change and the leakage area in place; its
    // alert code (0 passed) goes back to the caller.
    const rt::int32 check = 10;
    rt::int32 status = 1, alert_code = 0;
    if (air_leakage_check) {
        air_leakage_check(check, status, alert_code);
    } else {
        alert_code = kNoAirLeakageCheck;
        if (diagnostics_on()) WINMSG(" SpCe03: no air-leakage check installed; values returned as given");
    }
    // Compares the house-type character code with 69, the ASCII code of 'E'. This changes the
    // caller's iv(4) after GENDES(58) has taken the value passed in.
    if (iv(5) < 69) iv(4) = 1;
    rv(2) = RAWDAT.AIR50P;
    rv(3) = RAWDAT.LEAKAR;
    iv(6) = alert_code;
}

// Converts rv(1) in place: iv(4) of 1 goes from AFUE to steady state, 2 goes back, and other
// values just clamp it to 0 to 100. Fuel codes outside 2 to 4 leave rv(1) untouched.
void steady_state_afue(IntArgs& iv, RealArgs& rv) {
    const int code = iv(1);
    if (code < 2 || code > 4) return;
    const rt::real4 x = std::clamp(rv(1), 0.0f, 100.0f);
    const int k = code - 1;
    const int p = std::clamp<int>(iv(2), 1, 6);
    const int q = std::clamp<int>(iv(3), 1, 2);
    const rt::real4 a = kSlope[q - 1][p - 1][k - 1], b = kIntercept[q - 1][p - 1][k - 1];
    rt::real4 y = x;
    if (iv(4) == 1) {
        // With slope 0.548 and intercept 38.31, an AFUE of 80 gives 82.15. An AFUE of 90 would
        // give 87.63, so the result is raised to 90: steady state is never below AFUE.
        y = a * x + b;
        if (diagnostics_on())
            WINMSG(rt::fwrite(x > y ? "(' AFUE  > SS',2F10.3)" : "(' AFUE <= SS',2F10.3)", {x, y}));
        if (x > y) y = x;
    } else if (iv(4) == 2) {
        // Inverse of the same line, held at or below the steady-state value: 82.15 returns to 80,
        // while 90 would give 94.3 and stays 90.
        y = (x - b) / a;
        if (x < y) {
            if (diagnostics_on()) WINMSG(rt::fwrite("(' SS to AFUE',2F10.3)", {x, y}));
            y = x;
        }
    }
    rv(1) = std::clamp(y, 0.0f, 100.0f);
}

void rating_and_cop(rt::int32 function, IntArgs& iv, RealArgs& rv) {
    const rt::real4 x = std::clamp(rv(1), 0.3f, 20.0f);
    rt::real4 a = 0.115f, b = 1.428f;
    if (function == 4) {
        a = iv(2) == 2 ? 0.282f : 0.376f;
        b = iv(2) == 2 ? 1.108f : 0.78f;
    }
    rt::real4 y = x;
    if (iv(1) == 1) y = a * x + b;
    else if (iv(1) == 2) y = (x - b) / a;
    rv(1) = std::clamp(y, 0.3f, 20.0f);
}

void combination(IntArgs& iv, RealArgs& rv) {
    log_args("inSpCe03 - combination", iv, rv);
    int i = iv(3);
    if (i < 1 || i > 5) i = 1;
    const bool oil = iv(2) == 3;
    const int row = oil ? 16 : kComboGasRow[i - 1];
    const rt::real4 rated = oil ? kComboOilEf[i - 1] : kComboGasEf[i - 1];
    // The row's line is scaled to pass through the rated factor at 151.4 litres. A volume of 40 in
    // unit 3 is about 151.4 litres, so gas item 1 returns about 0.56; larger or smaller tanks
    // follow the slope of the row.
    const rt::real4 e_ref = energy_factor(151.4f, row);
    const rt::real4 e = energy_factor(rv(1) * volume_unit(iv(9)), row);
    rv(2) = e * (rated / e_ref);
}

}  // namespace

// Passing null removes the check, after which function 2 returns kNoAirLeakageCheck as its alert
// code.
void set_air_leakage_check(AirLeakageCheck check) { air_leakage_check = check; }

// The arrays carry both inputs and results, and the meaning of a slot depends on the function. An
// unknown function number leaves them unchanged.
void SPCE03(const rt::int32& function, rt::FArray<rt::int32, 16>& intval,
            rt::FArray<rt::real4, 16>& realval) {
    switch (function) {
        case 1: hot_water(intval, realval); break;
        case 2: natural_air(intval, realval); break;
        case 3: steady_state_afue(intval, realval); break;
        case 4:
        case 5: rating_and_cop(function, intval, realval); break;
        case 6: combination(intval, realval); break;
        default: break;
    }
}

}  // namespace qor
