// Standard operating conditions of the rating, new-house standard and
// Brimlow modes, written over the occupant's own.
#include "rt/std_common.h"

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor {

namespace {
// The three columns of the standard's table.
constexpr StandardConditions kColumns[3] = {
    {0, 225.0f, {21, 69.8f}, {19, 66.2f}, {15, 59}, {55, 131}, {22, 71.6f}, {24, 75.2f}, {10, 32.808f},
     {2, 2, 0}, {50, 50, 0}, 24, 2.4f, 4, 3, 14, 3, 0, 7, {3, 2}},
    {1, 225.0f, {21, 69.8f}, {20, 68}, {15, 59}, {55, 131}, {22, 71.6f}, {24, 75.2f}, {10, 32.808f},
     {2, 2, 0}, {50, 50, 0}, 24, 2.4f, 4, 3, 14, 3, 3, 7, {3, 2}},
    {2, 112.5f, {21, 69.8f}, {20, 68}, {15, 59}, {55, 131}, {22, 71.6f}, {24, 75.2f}, {10, 32.808f},
     {2, 2, 0}, {50, 50, 0}, 12, 2.4f, 2, 1.5f, 7, 1.5f, 3, 7, {3, 2}},
};
}  // namespace

// The result points into the constant table and stays valid for the whole run. Any mode outside 2
// to 6 gives null, which callers must test.
const StandardConditions* standard_conditions(rt::int32 mode) {
    if (mode == 2 || mode == 5) return &kColumns[0];
    if (mode == 3 || mode == 6) return &kColumns[1];
    if (mode == 4) return &kColumns[2];
    return nullptr;
}

rt::real4 standard_draw(rt::real4 litres, char unit) {
    if (unit == 'M') return litres;
    rt::real4 draw = litres * 0.2199692f;
    if (unit == 'U') draw *= 1.20095f;
    return draw;
}

void SETSTDIN(const rt::int32& mode_in) {
    // mode_in is a reference, so the copy keeps the mode fixed even if the caller passes a field
    // that is overwritten below.
    const rt::int32 mode = mode_in;
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    const char unit = X.CHSW(1)[0];
    const bool metric = unit == 'M';
    const StandardConditions* c = standard_conditions(mode);
    if (mode == 3 || mode == 6) {
        const std::string msg = " SetSTDin BUG, Wrong App Mode" + rt::fwrite("(I6)", {mode});
        WINMB(msg);
        WINMSG(msg);
    }

    if (c) {
        const int col = c->column;
        // Each pair holds the metric value first. 'U' and the other non-metric letters share the
        // second one; only the hot water draw tells them apart.
        const int u = metric ? 0 : 1;
        R.HOTWAT = standard_draw(c->hotWaterLitres, unit);
        R.TMAIN = c->mainHeating[u];
        R.TBSMNT = c->secondHeating[u];
        R.TCRAWL = c->crawlSpace[u];
        // The tank temperature is replaced only while GENDES(132) is 0; otherwise the value
        // already there stays.
        if (R.GENDES(132) == 0) R.DHWDAT(2) = c->tankTemperature[u];
        R.GENDAT(10) = c->designHeating[u];
        R.GENDAT(11) = c->designCooling[u];
        R.AIM2R(1) = c->length[u];
        for (int i = 1; i <= 3; ++i) {
            R.NUMOCC(i) = c->occupants[i - 1];
            R.OCCFRC(i) = c->occupancyFractions[i - 1];
        }
        // The three groups add up to 2 + 2 + 0 = 4 people, and DHWDAT(1) must follow with the same
        // number.
        R.GENDES(32) = static_cast<rt::int16>(c->occupants[0] + c->occupants[1] + c->occupants[2]);
        R.DHWDAT(1) = static_cast<rt::real4>(R.GENDES(32));
        R.BASTOT = c->totalLoad;
        R.RDR12 = c->occupantGain;
        R.EXTELC = c->exteriorLoad;
        R.GENDAT(12) = c->lighting;
        R.GENDAT(13) = c->appliances;
        R.GENDAT(14) = c->other;
        // A terrain of 0, as in column 0, means that the house keeps its own value.
        if (c->terrain != 0) R.AIM2DES(1) = c->terrain;
        R.AIM2DES(2) = c->terrainAtSite;
        if (col != 0 || DEVICE.IODFLT(23) == 2001) {
            R.AIM2DES(3) = c->shielding[0];
            R.AIM2DES(4) = c->shielding[1];
        }
        if (col == 0) HRVDAT.F326SW = 0;
        // ISGAIN reads GENDES(15) as the mass level, so 2 selects the middle block of its curves.
        R.GENDES(15) = 2;
        R.GENDES(17) = 2;
        if (col != 0) R.GENDES(16) = 1;
        if (col == 0) {
            R.GENDES(18) = 1;
            R.GENDES(22) = 2;
            // With GENDES(42) at 1 the ventilation routines use the first month's schedule share
            // all year, with no temperature window.
            R.GENDES(42) = 1;
            R.GENDES(43) = 1;
        }
        if (mode == 2) {
            X.CHSW(6) = "N";
            COOLCM.el_r4(568 / 4) = 0;
            COOLCM.el_i2(696 / 2) = 4;
        }
    }
    // This happens for every mode, even one without a column.
    R.GENDES(26) = 0;
}

}  // namespace qor
