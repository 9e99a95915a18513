// User-defined window codes: overall resistance and SHGC from the house's
// table of user windows.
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

// NUL characters in positions 1-6 become blanks; each one is reported with
// `what` and the code up to that position.
void mend_nuls(char* text, std::size_t n, const std::string& what) {
    for (std::size_t i = 0; i < std::min<std::size_t>(6, n); ++i) {
        if (text[i] != '\0') continue;
        text[i] = ' ';
        box_and_log("Program ERROR/BUG" + what + rt::fwrite("(I3)", {int(i + 1)}) +
                    " First part of code is =" + std::string(text, i + 1));
    }
}

}  // namespace

void DEFUWD(const rt::int32& metric, rt::TextRef code, const rt::real4& height,
            const rt::real4& width, rt::real4& resistance, rt::real4& shgc, rt::int32& type) {
    resistance = -1.0f;
    type = 1;

    // The code as a 32-character field; the caller's text gets the mended
    // characters.
    mend_nuls(code.p, code.n, " : DEFUWD window code# has a NULL in position");
    rt::FText<32> key;
    key = code.view();

    const int count = std::clamp<int>(CALDAT.NUMUSRWCD, 0, 32);
    int found = 0;
    for (int i = 1; i <= count && found == 0; ++i) {
        rt::FText<32> entry = CALDATC.USRWCD(i);
        mend_nuls(entry.data(), entry.size(),
                  " : User defined window code#" + rt::fwrite("(I3)", {i}) + "  has a NULL in position");
        if (entry == key) found = i;
    }
    if (found == 0) {
        box_and_log("DEFUWD code NOT found ?" "?=" + key.str() +
                    rt::fwrite("(I4,2F8.2)", {int(CALDAT.NUMUSRWCD), height, width}));
        box_and_log("# of window codes defined=" + rt::fwrite("(I3)", {int(CALDAT.NUMUSRWCD)}) +
                    "  Code#1=" + CALDATC.USRWCD(1).str());
        return;
    }

    const int k = found;
    // Values below 0.001 are raised in the table itself, so that no
    // resistance divides by zero.
    for (int j = 1; j <= 5; ++j)
        if (!(CALDAT.UWCVAL(j, k) >= 0.001f)) CALDAT.UWCVAL(j, k) = 0.001f;

    const rt::real4 to_mm = (metric == 0 ? 0.3048f : 1.0f) * 1000.0f;
    rt::real4 h = height * to_mm, w = width * to_mm;
    type = CALDAT.UWCINT(k);
    rt::real4 ffr, fcg, feg;
    AREAFR(type, h, w, CALDAT.UWCVAL(4, k), ffr, fcg, feg);
    if (ffr < 0) return;

    const rt::real4 rcg = CALDAT.UWCVAL(1, k), reg = CALDAT.UWCVAL(2, k), rfr = CALDAT.UWCVAL(3, k);
    const rt::real4 rsi = 1.0f / (fcg / rcg + feg / reg + ffr / rfr);
    shgc = CALDAT.UWCVAL(5, k) * (fcg + feg) + 0.0135f * ffr / rfr;
    resistance = metric == 0 ? rsi * kRsiToR : rsi;

    if (diagnostics_on()) {
        WINMSG(rt::fwrite("(' Area fractions',3F9.4)", {ffr, feg, fcg}));
        WINMSG(key.trimmed() + "   Rcg,Reg,Rfr, Hfr,    Rvalue, SHGC");
        WINMSG(rt::fwrite("(6F10.4)", {rcg, reg, rfr, CALDAT.UWCVAL(4, k), rsi, shgc}));
        WINMSG("DEFUWD =" + key.str() +
               rt::fwrite("(I3,2F8.2,2F9.4,I3)", {metric, height, width, resistance, shgc, type}));
    }
}

}  // namespace qor
