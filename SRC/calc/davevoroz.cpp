// The rating reruns: the house as a base case without its mechanical
// ventilation and, when its lowest heating-season air change stays below
// the target, with added ventilation sized to make up the difference.  The
// house goes to an image of a house data file before the runs (written by
// the house-file writer into memory, under the temporary file's name) and
// comes back from it for the added case, read by the house-file reader;
// a failed run puts the house back as it was.
#include "rt/std_common.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/blocks/rating_figure.h"
#include "qor/calc/control.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"

namespace qor {
namespace {

bool diag() { return DEVICE.LSWTCH(10) != 0; }

}  // namespace

void rerun_target(rt::real4& target, const rt::real4& volume, rt::real4& flow) {
    flow = target * volume / 3.6f;
    if (volume <= 0) return;  // no volume: nothing to bound against
    const float low = target * 25.0f / 0.3f;
    const float high = target * 100.0f / 0.3f;
    if (flow < low || flow > high) {
        flow = flow < low ? low : high;
        target = flow * 3.6f / volume;
        if (diag()) WINMSG(calc::text_line(2093, {flow, target}));
    }
}

rt::real4 rerun_fan_power(int type, rt::real4 flow) { return type == 2 ? 2.0f * flow : std::max(flow + 15.0f, 40.0f); }

int heating_season(rt::real4 dd, int months[7]) {
    static const int short_season[5] = {11, 12, 1, 2, 3};
    static const int long_season[7] = {10, 11, 12, 1, 2, 3, 4};
    if (dd < 3500.0f) {
        std::copy(short_season, short_season + 5, months);
        return 5;
    }
    std::copy(long_season, long_season + 7, months);
    return 7;
}

LowestMonthAirChanges lowest_month_air_changes(rt::real4 tie) {
    int season[7];
    const int n = heating_season(PARM.DEGDAY, season);
    LowestMonthAirChanges low;
    float lowest = 999.0f;
    for (int i = 0; i < n; ++i) {
        const int m = season[i];
        if (i == 0 || CALDAT.AACHR(2, m) < lowest - tie) {
            lowest = CALDAT.AACHR(2, m);
            low.month = m;
        }
    }
    low.natural = CALDAT.AACHR(1, low.month);
    low.total = CALDAT.AACHR(2, low.month);
    return low;
}

void DAVEVOROZ(rt::TextRef house_name, const rt::int32& value1, const rt::int32& value2, rt::TextRef second_name,
               rt::TextRef name_part, std::string_view unit_text, rt::int32& success) {
    auto& R = RAWDAT;
    auto& V = HRVDAT;
    const bool metric = RAWCHR.CHSW(1) == "M";
    DEVICE.IODFLT(10) = 0;
    R.GENDES(13) = 0;
    int marker = 2;
    success = 0;
    const float power1 = V.HRVPW1, power2 = V.HRVPW2, test = V.HRVPRE, saved_flow = V.VNTSUP;
    // Saved values of one call.
    const std::string keep_house(house_name.view()), keep_second(second_name.view()), keep_part(name_part.view());

    FIXPATH(FILNAM.HFILES(7));
    const std::string temp = FILNAM.HFILES(7).trimmed() + "TMideTmp-" + std::to_string(::getpid()) + ".HDF";
    rt::FArray<rt::real4, 5> eodata;
    eodata(1) = V.VNTOEX;
    for (int k = 2; k <= 4; ++k) eodata(k) = V.EXHFLO(1, k);
    eodata(5) = V.HVR15;
    const rt::int16 g91 = R.GENDES(91);

    // The bytes the temporary house file would hold.
    std::string image;
    auto restore_names = [&] {
        FILNAM.HFILES(1) = keep_house;
        DEVICE.RUNST2 = value1;
        DEVICE.RUNST1 = value2;
        FILNAM.HFILE1 = keep_second;
        FILNAM.HFILN = keep_part;
    };
    auto put_back_flows = [&] {
        V.VNTOEX = eodata(1);
        for (int k = 2; k <= 4; ++k) V.EXHFLO(1, k) = eodata(k);
        V.HVR15 = eodata(5);
        R.GENDES(91) = g91;
    };
    bool saved = false;
    // The house description as it enters: a failed run puts it back (the
    // file keeps only what the house file carries).
    const RAWDAT_t raw_before = R;
    const HRVDAT_t vent_before = V;
    // A failed run: the message, the house as it was before the reruns and
    // the names back.
    auto fail = [&](const std::string& text, rt::int32 st) {
        WINMB(text + rt::fwrite("(I7)", {st}));
        success = 0;
        if (saved) {
            FILNAM.HFILE1 = temp;
            rt::int32 ld = 0;
            load_house_image(image, ld);
        }
        R = raw_before;
        V = vent_before;
        R.GENDES(13) = 0;
        restore_names();
        put_back_flows();
    };

    // A name the file-name field would cut is an error, never a file of a
    // cut name that nothing removes.
    if (temp.size() > FILNAM.HFILE1.width) {
        fail("TMH calculations failed: the data folder's name is too long for " + temp, 9998);
        return;
    }
    FILNAM.HFILE1 = temp;
    {
        rt::int32 st = 0;
        save_house_image(image, st);
        if (st == 0) {
            fail("TMH calculations failed", 9999);
            return;
        }
        saved = true;
    }

    // Base case.
    R.VNTTYP = 1;
    V.VNTOEX = 0;
    for (int k = 2; k <= 4; ++k) V.EXHFLO(1, k) = 0;
    V.HVR15 = 0;
    R.GENDES(91) = 1;
    rt::int32 mode = 3, st = 0;
    KALRPT(mode, st);
    if (st != 0) {
        fail("TMH calculations failed", st);
        return;
    }
    float rating = R.GENDAT(71);
    float consumption = R.GENDAT(69);

    int season[7];
    const int nseason = heating_season(PARM.DEGDAY, season);
    float totalach[13] = {};
    for (int i = 0; i < nseason; ++i) totalach[season[i]] = CALDAT.AACHR(2, season[i]);
    const LowestMonthAirChanges low = lowest_month_air_changes();
    const float low_tot = low.total, low_nat = low.natural;
    const float lowest = std::clamp(low.total, 0.0f, 99.0f);

    float target = R.GENDAT(145);
    const float volume = metric ? R.HSEVOL : R.HSEVOL * 0.02831685f;
    float flow = 0;
    rerun_target(target, volume, flow);
    float dach = target - lowest;
    float added = dach * volume / 3.6f;
    const bool add_case = lowest < target;
    std::string case_name = " Base case";

    if (add_case) {
        FILNAM.HFILE1 = temp;
        rt::int32 ld = 0;
        load_house_image(image, ld);
        if (ld == 0) {
            fail("TMH calculations failed", 9998);
            return;
        }
    }
    V.VNTOEX = 0;
    for (int k = 2; k <= 4; ++k) V.EXHFLO(1, k) = 0;
    V.HVR15 = 0;
    R.GENDES(91) = 1;

    if (add_case) {
        marker = 1;
        dach = target - lowest;
        added = dach * volume / 3.6f;
        const int type = R.VNTTYP;
        const float power = rerun_fan_power(type, added);
        if (!metric) added *= 2.11888f;
        for (int m = 1; m <= 12; ++m) R.SCHEDULE(1, m) = 0;
        R.GENDES(42) = 2;
        for (int i = 0; i < nseason; ++i) {
            const int m = season[i];
            if (totalach[m] < target) R.SCHEDULE(1, m) = (target - totalach[m]) * 100.0f / dach;
        }
        V.VNTSUP = added;
        V.VNTEXH = added;
        R.VNTACH = dach;
        V.HRVTST(1, 4) = dach;
        V.HRVTST(2, 4) = dach;
        std::string failure;
        if (type == 2) {
            case_name = " Case 2.2 - HRV";
            if (test > 1 && saved_flow != 0) {
                const float r = added / saved_flow;
                V.HRVPW1 = power1 * r;
                V.HRVPW2 = power2 * r;
            } else {
                V.HRVPW1 = V.HRVPW2 = power;
            }
            failure = "TMH calculations 2.2 failed";
        } else {
            case_name = type >= 2 ? " Case 2.3 - Fans, No heat recovery" : " Case 2.1 - No central ventilation system";
            if (diag()) WINMSG(case_name);
            R.VNTTYP = 3;
            V.HRVPW1 = power;
            failure = "TMH calculations 2.13failed";
        }
        mode = 3;
        st = 0;
        KALRPT(mode, st);
        if (st != 0) {
            fail(failure, st);
            return;
        }
        rating = R.GENDAT(71);
        consumption = R.GENDAT(69);
    } else if (diag()) {
        WINMSG(" NO additional ventilation required: Base case");
    }
    if (diag()) WINMSG(case_name + rt::fwrite("(F10.2)", {added}) + " " + std::string(unit_text));
    success = R.GENDES(13) >= 1 ? 1 : 0;
    restore_names();
    if (success == 1) {
        R.GENDAT(123) = rating;
        R.GENDAT(78) = rating_figure::stored(rating, DEVICE.LSWTCH(11) != 0);
        if (diag()) WINMSG(" TM rating=" + rt::fwrite("(2F10.2)", {rating, R.GENDAT(78)}));
        R.GENDAT(79) = add_case ? added : 0.0f;
        R.GENDES(88) = rt::int16(marker);
        R.GENDAT(71) = R.GENDAT(78);
        R.GENDAT(69) = consumption;
        for (int i = 1; i <= 6; ++i) {
            R.GENDAT(81 + i) = R.GENDAT(71 + i);
            R.GENDAT(87 + i) = FUELC01.FCOSTA(i);
        }
        R.GENDAT(94) = low_nat;
        R.GENDAT(95) = low_tot;
        R.GENDAT(62) = target;
        if (diag())
            WINMSG("Davevoroz ACH 62 94 95" + rt::fwrite("(3F10.3)", {R.GENDAT(62), R.GENDAT(94), R.GENDAT(95)}));
    }
    put_back_flows();
}

}  // namespace qor
