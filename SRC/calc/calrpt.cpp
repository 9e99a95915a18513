// The calculation entry: application mode, standard inputs, default fuels,
// base loads, one run or the rating reruns, the rating and air-change
// results, the user export, and every run-control setting put back.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor {
namespace {

bool diag() { return DEVICE.LSWTCH(10) != 0; }

// Keyword of HSEID2(3) that asks for the detailed input-check level in a
// run with diagnostics.
constexpr std::string_view DETAIL_KEYWORD = "CHKDET";

// The five fuel-source lines and a total line of the rating summary.
void log_sources(std::string_view total_label, std::string_view unit_label) {
    const auto& R = RAWDAT;
    const bool metric = RAWCHR.CHSW(1) == "M";
    const int iu = metric ? 1 : 2;
    for (int i = 1; i <= 5; ++i)
        WINMSG(std::string(" ").append(fuel_source_field(i)) + rt::fwrite("(F12.2)", {R.GENDAT(71 + i)}) + " " +
               REPTCHC.MIH(iu, 12 + i).trimmed() + rt::fwrite("(F10.2)", {FUELC01.FCOSTA(i)}));
    const std::string unit = metric ? std::string("GJ") : std::string(unit_label);
    WINMSG(std::string(total_label) + rt::fwrite("(F12.2)", {R.GENDAT(77)}) + " " + unit +
           rt::fwrite("(F10.2)", {FUELC01.FCOSTA(6)}));
}

}  // namespace

void CALRPT(rt::int32& mode) {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    auto& D = DEVICE;
    auto& F = FUELC01;
    auto& V = HRVDAT;
    const bool report_pass = mode == 2;

    // 1. Diagnostics.
    WINMSG(" CalRPT Units is=" + X.CHSW(1).str() + rt::fwrite("(I6)", {mode}) + " " + X.CTYNAM.trimmed() + " " +
           FILNAM.HFILES(6).trimmed());
    // 2. Default fuels.
    {
        rt::FArray<rt::int32, 5> added;
        rt::int32 st = 0;
        PHONEYRATES(added, st);
    }
    // 3. Mode keywords.
    bool tmnh = false;
    rt::int16 remembered = R.GENDES(87);
    const auto& key = QEM005.INFO6;
    if (key.sub(1, 4) == "TMNH") {
        tmnh = true;
        remembered = R.GENDES(87);
        R.GENDES(87) = 2;
        R.GENDES(166) = 1;
    } else if (key.sub(1, 5) == "GenVR" || R.GENDES(87) == 7) {
        if (key.sub(1, 5) == "GenVR") {
            rt::real4 ach = 0;
            if (rt::fread_from(key.view(), "(5X,F5.1)", {ach}) == 0 && ach > 0.01f && ach < 1.0f) {
                R.GENDAT(145) = ach;
                WINMSG(" CalRPT GenVR ACH=" + rt::fwrite("(F8.3)", {ach}));
            }
        }
        R.GENDES(87) = 7;
    }
    // 4.
    if (R.GENDAT(145) < 0.01f) R.GENDAT(145) = 0.3f;
    // 5.
    WINMSG(" CalRPT Client -->" + X.HSEID0(1).trimmed());
    // 6.
    const rt::int32 run_switch = CONDAT.RUNSTATE();
    CONDAT.RUNSTATE() = 0;
    const int iu = JUSTIFYDLG.IU >= 1 && JUSTIFYDLG.IU <= 2 ? JUSTIFYDLG.IU : 1;
    const std::string unit_label = REPTCHC.MIH(iu, 20).trimmed();
    // 7. Names that the reruns put back.
    rt::FText<256> house_name = FILNAM.HFILES(1);
    rt::FText<256> second_name = FILNAM.HFILES(1);
    FILNAM.CALHFN = FILNAM.HFILES(1);
    {
        rt::FText<256> full = FILNAM.HFILES(1);
        PARSEP(full, FILNAM.HPATH, FILNAM.HFILN);
    }
    rt::FText<256> name_part = FILNAM.HFILN;
    const rt::int32 value384 = D.RUNST1, value388 = D.RUNST2;
    // 8.
    if (R.GENDES(87) < 1 || R.GENDES(87) > 7) R.GENDES(87) = 1;
    if (diag()) WINMSG(" CalRPT GenDes 87, 42 =" + rt::fwrite("(2I6)", {R.GENDES(87), R.GENDES(42)}));
    // 9.
    const int run = R.GENDES(87) == 3 ? 5 : R.GENDES(87);
    const rt::int32 detail = D.IODFLT(7);
    if (X.HSEID2(3).sub(1, 6) == DETAIL_KEYWORD && diag()) D.IODFLT(7) = 7;
    // 10. Ventilation-standard check.
    rt::int16 f326 = V.F326SW;
    if ((V.F326SW != 0 || run == 5) && !report_pass) {
        V.F326SW = 1;
        f326 = 1;
        rt::int32 pass = 0;
        CHECKF326(pass);
        if (diag()) WINMSG("CALRPT-CHECKF326: Pass is" + rt::fwrite("(I4)", {pass}));
    }
    V.F326SW = 0;
    // 11.
    if (F.NMAXFUEL < F.NUMFUEL || F.NMAXFUEL < 1) {
        const std::string msg =
            " CALRPT-NUMFUEL,NMAXFUEL" + rt::fwrite("(4I10)", {F.NUMFUEL, F.NMAXFUEL, F.FUELUNT(1), F.FUELUNT(80)});
        WINMB(msg);
        WINMSG(msg);
    }
    // 12.
    const bool rating = run == 2;
    const bool direct = report_pass || run == 1;
    D.LSWTCH(15) = (!report_pass && (run == 1 || run == 4)) ? 1 : 0;
    // 13.
    const float x1 = R.VNTTYP != 1 ? std::max(V.VNTEXH, V.VNTSUP) : 0.0f;
    const float x2 = R.GENDES(91) == 2 ? std::max(R.GENDAT(63), V.VNTOEX) : 0.0f;
    const float x3 = V.EXHFLO(1, 1);
    auto air_change = [&] {
        const float div = std::max(CALDAT.VolHse, 1.0f) * JUSTIFYDLG.LS2CFM;
        const float t = div != 0 ? JUSTIFYDLG.VCON * 3.6f / div : 0.0f;
        R.GENDAT(95) = R.GENDAT(94) + (x1 + x2 + x3) * t;
    };
    // 14. Standard inputs.
    if (run != 1) {
        R.IFOSEQP(1, 1) = 1;
        R.IFOSEQP(1, 2) = 1;
        const rt::int16 g42 = R.GENDES(42);
        SETSTDIN(run);
        if (report_pass) R.GENDES(42) = g42;
        R.GENDES(88) = 2;
        for (int k = 82; k <= 93; ++k) R.GENDAT(k) = 0;
    }
    // 15. Base loads.
    if ((run == 1 || run == 4) && R.GENDES(125) == 1 && (R.IFOSEQP(1, 1) > 1 || R.IFOSEQP(1, 2) > 1)) {
        const rt::int32 occ = R.NUMOCC(1) + R.NUMOCC(2) + R.NUMOCC(3);
        const rt::int32 e1 = R.IFOSEQP(1, 1), e2 = R.IFOSEQP(1, 2), dryer = R.GENDES(27);
        rt::real4 en1 = R.RFOSEQP(1, 1) / 3.6f, en2 = R.RFOSEQP(1, 2) / 3.6f;
        calc::base_loads(occ, e1, e2, dryer, R.BASTOT, R.GENDAT(12), R.GENDAT(13), R.GENDAT(14), R.EXTELC, en1,
                         en2);
        R.RFOSEQP(1, 1) = en1 * 3.6f;
        R.RFOSEQP(1, 2) = en2 * 3.6f;
    }
    // 16.
    if (report_pass) LEGACYFILE();
    // 17. The run.
    if (direct) {
        rt::int32 st = 0;
        KALRPT(mode, st);
        // The rating figure of this run, not one left by an earlier rating.
        if (!report_pass && st == 0 && R.GENDES(13) > 0) R.GENDAT(123) = R.GENDAT(71);
    } else if (rating) {
        rt::int32 success = 0;
        DAVEVOROZ(house_name, value388, value384, second_name, name_part, unit_label, success);
        if (success == 1) {
            if (diag()) log_sources("Total-TM   ", unit_label);
            air_change();
            if (tmnh) R.GENDES(87) = remembered;
        }
    } else if (run == 4) {
        D.IODFLT(10) = 0;
        R.GENDES(13) = 0;
        rt::int32 m3 = 3, st = 0;
        KALRPT(m3, st);
        if (st == 0 && R.GENDES(13) > 0) R.GENDAT(123) = R.GENDAT(71);
        if (R.GENDES(13) > 0 && diag()) log_sources("Brimlow    ", unit_label);
    } else if (run == 5 || run == 7) {
        rt::int32 success = 0;
        DAVEVOROZ(house_name, value388, value384, second_name, name_part, unit_label, success);
        if (success == 1 && diag()) log_sources("Total      ", unit_label);
        auto& S = SUMMR1;
        if (S.ASTTAR < S.ASDHEC && R.GENDAT(78) >= 79.5f && R.GENDES(156) != 2) {
            R.GENDAT(127) = S.ASDHEC - S.ASTTAR;
            R.GENDAT(135) += R.GENDAT(127);
            S.ASTTAR = S.ASDHEC;
            WINMSG(" Davevoroz Rating" + rt::fwrite("(3F12.1)", {R.GENDAT(78), R.GENDAT(127), S.ASTTAR}));
        }
        air_change();
    } else {
        const std::string msg = " Program BUG, Wrong App Mode" + rt::fwrite("(I3)", {run});
        WINMB(msg);
        WINMSG(msg);
    }
    // 18. Export.
    // The user export converts an imperial house to metric for its row and
    // back, and only while it is on: a conversion there and back is not
    // exact, so a run without the export leaves the house as it was.
    // One line per house calculated: a report pass runs the house that was
    // just calculated once more and adds none.
    if (R.GENDES(13) > 0) {
        R.GENDAT(71) = R.GENDAT(78) = R.GENDAT(123);
        if (!report_pass) calc::user_export();
    }
    // 19.
    if (diag())
        WINMSG("CalRPT 62 94 95" +
               rt::fwrite("(4F10.3)", {R.GENDAT(62), R.GENDAT(94), R.GENDAT(95), R.el_r4(9012 / 4)}));
    // 20. Restore.
    D.IODFLT(10) = 1;
    CONDAT.RUNSTATE() = run_switch;
    R.GENDES(100) = 0;
    V.F326SW = f326;
    D.LSWTCH(15) = 0;
    D.IODFLT(7) = detail;
}

}  // namespace qor
