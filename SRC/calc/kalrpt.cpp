// One calculation run of the house: units to metric, the house checks, the
// balance with the garage iteration, the fuel-source energies, the optional
// monthly heat-pump file, the batch export and the text report, and the
// house back in its own units.
#include "rt/std_common.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/check.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/files.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace {

bool diag() { return DEVICE.LSWTCH(10) != 0; }

std::string house_letter() { return std::string(1, RAWCHR.CHSW(1)[0]); }

int unit_index(char c) {
    switch (c) {
        case 'I': return 2;
        case 'U': return 3;
        default: return 1;
    }
}

// The monthly heat-pump and cooling file asked for by "Pendix.QOR" in the
// data folder: 13 records, skipped silently when it cannot be written.
void write_pendix(const std::string& folder) {
    const std::string flag = folder + "Pendix.QOR";
    if (!rt::file_exists(flag)) return;
    std::string out = flag;
    out.replace(out.size() - 3, 3, "DAT");
    constexpr int unit = 23;
    // Through a temporary of its own, renamed over the file when complete.
    const std::string target = rt::resolve_path(out);
    if (!rt::save_target_problem(target, rt::protected_folder()).empty()) return;
    const std::string temp = rt::make_temporary_beside(target);
    if (temp.empty()) return;
    rt::OpenSpec how;
    how.file = temp;
    how.status = rt::OpenStatus::Replace;
    how.action = rt::Action::Write;
    if (rt::unit_open(unit, how) != 0) {
        ::unlink(temp.c_str());
        return;
    }
    if (diag()) WINMSG(calc::text_line(5035, {out}));
    auto& H = HEATPM;
    auto& C = COOLCM;
    int st = rt::unit_write(unit, "(2(F10.1,F10.3))",
                            {H.HPcap * 1000.0f, H.Cop, C.el_r4(568 / 4), C.el_r4(576 / 4)});
    for (int m = 1; m <= 12 && st == 0; ++m)
        st = rt::unit_write(unit, "(I3,2X,4F10.1)",
                            {m, H.ESPHR(m) * 3.6f, C.ACSCL(m) * 3.6f, C.ACLCL(m) * 3.6f,
                             (C.ACSCL(m) + C.ACLCL(m)) * 3.6f});
    if (rt::unit_close(unit) == 0 && st == 0) rt::replace_file(temp, target);
    else ::unlink(temp.c_str());
}

// The fan powers a run finished with, and the inputs they were worked out
// from.  The checks give the fans their powers from the heating capacity,
// and a run that sizes the capacity gives them theirs again from the sized
// one; a report pass only checks the house, whose capacity is by then the
// sized one, and so would give the report the checks' powers rather than
// the run's.  The report pass takes the run's back when the inputs are
// still the run's.
struct RunFanPowers {
    bool held = false;
    rt::real4 capacity = 0, heatPumpCapacity = 0;
    rt::int16 fanMode = 0, fanControl = 0, reducedFan = 0;
    rt::real4 lowSpeed = 0, highSpeed = 0, lowFan = 0;
};
RunFanPowers& run_fan_powers() {
    static RunFanPowers f;
    return f;
}
// Equal but for what a house in feet gains or loses in the conversion to
// metric and back between the run and its report.
bool near(rt::real4 a, rt::real4 b) { return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(a)); }
bool same_fan_inputs(const RunFanPowers& f) {
    return near(f.capacity, RAWDAT.SHCAP) && near(f.heatPumpCapacity, HEATPM.HPcap) && f.fanMode == HEATPM.FANMODE &&
           f.fanControl == RAWDAT.GENDES(104) && f.reducedFan == RAWDAT.GENDES(122);
}
void keep_run_fan_powers() {
    RunFanPowers& f = run_fan_powers();
    f.held = true;
    f.capacity = RAWDAT.SHCAP, f.heatPumpCapacity = HEATPM.HPcap;
    f.fanMode = HEATPM.FANMODE, f.fanControl = RAWDAT.GENDES(104), f.reducedFan = RAWDAT.GENDES(122);
    f.lowSpeed = HEATPM.QFFAN, f.highSpeed = HEATPM.QHPFAN, f.lowFan = RAWDAT.GENDAT(97);
}
void restore_run_fan_powers() {
    const RunFanPowers& f = run_fan_powers();
    if (!f.held || !same_fan_inputs(f)) return;
    HEATPM.QFFAN = f.lowSpeed, HEATPM.QHPFAN = f.highSpeed, RAWDAT.GENDAT(97) = f.lowFan;
}

}  // namespace

void reset_run_fan_powers() { run_fan_powers() = RunFanPowers{}; }

rt::real4 elapsed_run_time(rt::real4 start, rt::real4 end) {
    float elapsed = end - start;
    if (elapsed < 0) elapsed += 86400.0f;
    return elapsed;
}

rt::int32 report_level(rt::int32 option) {
    if (option >= 6) return option;
    rt::int32 level = option - 1;
    if (level == 3) return 4;
    if (level == 4) return 3;
    return level;
}

void ANNUAL_CALCULATIONS() {
    const int garages = GARAGEDAT.IGARAGEFLAGS(1);
    const bool garage = garages > 0;
    const bool zone = QEM005.INFO5.sub(1, 6) == "Garage";
    if (diag() || zone) WINMSG(" ANNUAL_CALCULATIONS" + rt::fwrite("(I4,2L3)", {garages, garage, zone}));
    float previous = 0;
    int count = 0;
    for (;;) {
        if (zone) calc::run_garage_balance();
        else calc::run_balance();
        float total = 0;
        for (int i = 1; i <= 22; ++i) total += SUMMR1.FULSUM(i);
        if (RAWDAT.GENDES(13) <= 0) break;
        ++count;
        if (diag()) WINMSG(" Iteration#" + rt::fwrite("(I4,F14.1)", {count, total}));
        if (count > 10) break;
        const float change = (previous - total) * 100.0f / std::max(total, 1.0f);
        if (std::fabs(previous - total) < 1.0f || std::fabs(change) < 0.1f) {
            if (diag()) WINMSG(" End?Iteration#" + rt::fwrite("(I4)", {count}));
            if (count > 1) break;
        }
        bool last = false;
        if (garage) {
            rt::int32 st = 0;
            calc::garage_check(1, st);
            if (st != 0) {
                last = true;
                if (diag()) {
                    const std::string msg = " Garage Failed Check, status =" + rt::fwrite("(I6)", {st});
                    WINMSG(msg);
                    WINMB(msg);
                }
            }
        } else {
            if (diag()) WINMSG(" No Garage ");
            last = true;
        }
        previous = total;
        if (last) break;
    }
}

void KALRPT(rt::int32& mode, rt::int32& status) {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    auto& D = DEVICE;
    status = 0;
    // Report level from the report option; 3 and 4 exchanged.
    R.RPTKND = rt::int16(report_level(D.IODFLT(5)));
    if (D.IODFLT(4) < 1 || D.IODFLT(4) > 4) D.IODFLT(4) = 4;
    const std::string letter = house_letter();
    const std::string letters = "MIU" + letter;
    X.CHSW(5) = std::string_view(&letters[std::size_t(D.IODFLT(4) - 1)], 1);

    const bool convert_weather = D.LSWTCH(4) == 0;
    auto back_to_house_units = [&] {
        if (letter != "M") CVUNIT("M", letter);
    };
    auto weather_back = [&] {
        if (convert_weather) CNVRTW(2);
    };
    if (letter != "M") CVUNIT(letter, "M");
    if (convert_weather) {
        CNVRTW(1);
        if (diag()) {
            const std::string msg = " Weather data converted to Metric" +
                                    rt::fwrite("(3F10.2)", {PARM.DEGDAY, PARM.DGT, PARM.STDTMP(1)});
            WINMB(msg);
            WINMSG(msg);
        }
    }
    const bool quiet = mode == 3;
    const rt::int32 units = unit_index(letter[0]);
    R.GENDES(126) = rt::int16(units);
    {
        X.CHSW(1) = "M";
        rt::int32 st = units;
        const rt::int32 check_mode = quiet ? 1 : mode;
        if (mode != 2) run_fan_powers().held = false;
        HSECHK(check_mode, st);
        if (mode == 2 && st == 0) restore_run_fan_powers();
        X.CHSW(1) = letter;
        if (st != 0) {
            back_to_house_units();
            weather_back();
            mode = st;
            status = st;
            return;
        }
    }
    bool reportable = true;
    if (mode != 2) {
        const float equipment = R.SHCAP;
        if (!quiet) WINMSG(calc::text_line(10065, {}));
        rt::real4 t0 = 0;
        LOCALT(t0);
        ANNUAL_CALCULATIONS();
        if (diag())
            WINMSG(" KALRPT       GenDat 146,150= " +
                   rt::fwrite("(5F12.1)", {R.GENDAT(146), R.GENDAT(147), R.GENDAT(148), R.GENDAT(149), R.GENDAT(150)}));
        if (R.GENDES(13) < 1) {
            const std::string msg = calc::text_line(1082, {});
            WINMB(msg);
            WINMSG(msg);
            status = 234;
            back_to_house_units();
            weather_back();
            return;
        }
        keep_run_fan_powers();
        R.GENDAT(71) = 100.0f - R.GENDAT(69) / std::max(R.GENDAT(70), 100.0f) * 20.0f;
        rt::real4 t1 = 0;
        LOCALT(t1);
        const float elapsed = elapsed_run_time(t0, t1);
        R.GENDAT(68) = elapsed;

        const auto& S = SUMMR1;
        // The energy line, made only when it is shown or logged.
        const bool shown = X.HSEID2(4).sub(1, 6) == "KQV507";
        const bool logged = R.GENDES(87) != 2 && diag();
        if (shown || logged) {
            std::string line;
            if (letter == "M")
                line = " Annual Space Heat + DHW energy consumption =" + rt::fwrite("(F8.0)", {S.ASDHEC}) +
                       " MJ\r\r" + " Rudad Target =" + rt::fwrite("(F8.0)", {S.ASTTAR}) + " MJ" +
                       rt::fwrite("(F10.2)", {S.FULCON(1, 2)});
            else
                line = " Annual Space Heat + DHW energy consumption =" +
                       rt::fwrite("(F8.3)", {S.ASDHEC * 0.000947817f}) + " Mil.BTU\r\r" + " Rudad Target =" +
                       rt::fwrite("(F8.3)", {S.ASTTAR * 0.000947817f}) + " Mil.BTU";
            if (shown) WINMB(line);
            if (logged) {
                WINMSG(line);
                WINMSG(calc::text_line(1031, {elapsed}));
            }
        }

        if (std::fabs(equipment - R.SHCAP) > 0.01f * R.SHCAP && R.GENDES(71) != 2) {
            rt::int32 answer = 0;
            ALERT(522, 10007, answer);
            // (The run is in metric units: the capacities are in its unit.)
            const std::string unit = REPTCHC.MIH(1, 18).trimmed();
            WINMB(calc::text_line(1600, {R.GENDAT(55), unit, "\n", R.GENDAT(56), unit, "\n"}));
            reportable = false;
            R.GENDES(13) = -522;
        }
        R.GENDES(61) = 1;
        FIXPATH(FILNAM.HFILES(7));
        if (R.GENDES(13) >= 1) {
            const std::string folder = FILNAM.HFILES(7).trimmed();
            if (folder.size() > 1) {
                calc::batch_export();
                write_pendix(folder);
            }
            float total = 0;
            for (int i = 1; i <= 22; ++i) total += S.FULSUM(i);
            float src[6];
            for (int i = 1; i <= 5; ++i) src[i] = S.FULCON(i, 5);
            if (letter == "M") {
                total *= 0.001f;
            } else {
                total *= 0.000947817f;
                src[2] *= 0.1f * 0.35314661f;
                src[3] *= 0.2199692f;
                src[4] *= 0.2199692f;
                if (letter == "U") {
                    src[3] *= 1.20095f;
                    src[4] *= 1.20095f;
                }
                // The wood stays in cords: a cord is a volume of its own in
                // every unit system (never tonnes to short tons).
            }
            for (int i = 1; i <= 5; ++i) R.GENDAT(71 + i) = src[i];
            R.GENDAT(77) = total;
            if (diag()) {
                WINMSG("GenDat(72..77)" + rt::fwrite("(6F12.2)", {R.GENDAT(72), R.GENDAT(73), R.GENDAT(74),
                                                                  R.GENDAT(75), R.GENDAT(76), R.GENDAT(77)}));
                WINMSG("SPCON, FULCON(1,2), ASDHEC, ASTTAR" +
                       rt::fwrite("(4F12.1)", {S.SPCON, S.FULCON(1, 2), S.ASDHEC, S.ASTTAR}));
            }
        }
    }
    rt::int32 flag = reportable ? 1 : 0;
    if (reportable && !quiet) {
        FILNAM.HFILE1 = FILNAM.HFILES(1);
        D.IFDESC = 1;
        RPTDRV(1, FILNAM.HFILE1, flag);
    }
    if (R.RPTKND < 0 || flag == 0 || !reportable || quiet) {
        back_to_house_units();
        if (D.LO >= 1 && FILNAM.APPNAME.sub(1, 5) != "Batch" && rt::unit_is_open(D.LO)) {
            if (reportable && !quiet && flag != 0) settle_report_file();
            if (rt::unit_is_open(D.LO)) rt::unit_close(D.LO);
        }
    } else {
        const rt::FText<1> saved = X.CHSW(5);
        std::string rl(1, X.CHSW(5)[0]);
        if (X.HSEID2(3).sub(1, 6) == "METRIC") rl = "M";
        else if (X.HSEID2(3).sub(1, 8) == "IMPERIAL") rl = "I";
        if (rl != "M") CVUNIT("M", rl);
        calc::report_pages(D.UNITB);
        RPTDRV(2, FILNAM.HFILES(1), flag);
        if (rl != letter) CVUNIT(rl, letter);
        X.CHSW(5) = saved;
    }
    weather_back();
}

}  // namespace qor
