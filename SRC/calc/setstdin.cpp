// Standard operating conditions of the rating, new-house standard and
// Brimlow modes, written over the occupant's own.
#include "rt/std_common.h"

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor {

void SETSTDIN(const rt::int32& mode_in) {
    const rt::int32 mode = mode_in;
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    const char unit = X.CHSW(1)[0];
    const bool metric = unit == 'M';
    // Column of the table: 0 modes 2 and 5, 1 modes 3 and 6, 2 mode 4.
    int col = -1;
    if (mode == 2 || mode == 5) col = 0;
    else if (mode == 3 || mode == 6) {
        const std::string msg = " SetSTDin BUG, Wrong App Mode" + rt::fwrite("(I6)", {mode});
        WINMB(msg);
        WINMSG(msg);
        col = 1;
    } else if (mode == 4) col = 2;

    if (col >= 0) {
        auto pick = [metric](float m, float i) { return metric ? m : i; };
        float draw = col == 2 ? 112.5f : 225.0f;
        if (!metric) {
            draw *= 0.2199692f;
            if (unit == 'U') draw *= 1.20095f;
        }
        R.HOTWAT = draw;
        R.TMAIN = pick(21, 69.8f);
        R.TBSMNT = col == 0 ? pick(19, 66.2f) : pick(20, 68);
        R.TCRAWL = pick(15, 59);
        if (R.GENDES(132) == 0) R.DHWDAT(2) = pick(55, 131);
        R.GENDAT(10) = pick(22, 71.6f);
        R.GENDAT(11) = pick(24, 75.2f);
        R.AIM2R(1) = pick(10, 32.808f);
        R.NUMOCC(1) = 2;
        R.NUMOCC(2) = 2;
        R.NUMOCC(3) = 0;
        R.OCCFRC(1) = 50;
        R.OCCFRC(2) = 50;
        R.OCCFRC(3) = 0;
        R.GENDES(32) = 4;
        R.DHWDAT(1) = 4;
        R.BASTOT = col == 2 ? 12 : 24;
        R.RDR12 = 2.4f;
        R.EXTELC = col == 2 ? 2 : 4;
        R.GENDAT(12) = col == 2 ? 1.5f : 3;
        R.GENDAT(13) = col == 2 ? 7 : 14;
        R.GENDAT(14) = col == 2 ? 1.5f : 3;
        if (col != 0) R.AIM2DES(1) = 3;
        R.AIM2DES(2) = 7;
        if (col != 0 || DEVICE.IODFLT(23) == 2001) {
            R.AIM2DES(3) = 3;
            R.AIM2DES(4) = 2;
        }
        if (col == 0) HRVDAT.F326SW = 0;
        R.GENDES(15) = 2;
        R.GENDES(17) = 2;
        if (col != 0) R.GENDES(16) = 1;
        if (col == 0) {
            R.GENDES(18) = 1;
            R.GENDES(22) = 2;
            R.GENDES(42) = 1;
            R.GENDES(43) = 1;
        }
        if (mode == 2) {
            X.CHSW(6) = "N";
            COOLCM.el_r4(568 / 4) = 0;
            COOLCM.el_i2(696 / 2) = 4;
        }
    }
    R.GENDES(26) = 0;
}

}  // namespace qor
