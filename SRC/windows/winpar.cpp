// Window code properties: the area split of a window and the overall
// resistance and SHGC of a standard window code from the property tables.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/services.h"
#include "qor/windows.h"
#include "qor/windows_detail.h"

namespace qor {
using namespace windows_internal;

namespace windows_detail {

// Positions count from 1, so 0 is free to mean a missing or unknown character. In the fallback
// alphabet '2' gives 3 and 'A' gives 11.
void code_positions(std::string_view code, int pos[6]) {
    // The alphabet is initial data of CTLCHR; the constant stands in when
    // the block has not been filled.
    std::string_view alphabet = CTLCHR.CODALF.view();
    if (CTLCHR.CODALF.is_blank()) alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    for (int i = 0; i < 6; ++i) {
        pos[i] = 0;
        if (std::size_t(i) >= code.size()) continue;
        const std::size_t k = alphabet.find(code[std::size_t(i)]);
        if (k != std::string_view::npos) pos[i] = int(k) + 1;
    }
}

}  // namespace windows_detail

// Splits the window into frame, centre-of-glass and edge-of-glass fractions, with sizes in
// millimetres. d1 and d2 may come back swapped, so callers should pass copies.
void AREAFR(const rt::int32& type, rt::real4& d1, rt::real4& d2, const rt::real4& frame,
            rt::real4& ffr, rt::real4& fcg, rt::real4& feg) {
    // Without this, two negative sides of a very small window would multiply to a positive glass
    // area.
    auto pos = [](rt::real4 x) { return std::max(x, 0.0f); };
    rt::real4 area = d1 * d2;
    rt::real4 frame_area = 0, centre_area = 0;
    if (type < 3 || type == 6) {
        const rt::real4 g1 = pos(d1 - 2 * frame), g2 = pos(d2 - 2 * frame);
        frame_area = area - g1 * g2;
        // The edge band takes 63.5 mm on each side of the glass. For 1000 by 1000 with a 50 mm
        // frame the glass is 900 square, so the frame is 0.19, the centre 773 * 773 / 1000000 =
        // 0.5975 and the edge the remaining 0.2125.
        centre_area = pos(g1 - 127.0f) * pos(g2 - 127.0f);
    } else {
        // Two openings side by side along the longer dimension, with a
        // third frame member between them.
        if (d1 < d2) std::swap(d1, d2);
        const rt::real4 g1 = pos(d1 - 3 * frame), g2 = pos(d2 - 2 * frame);
        frame_area = area - g1 * g2;
        centre_area = pos(g1 - 254.0f) * pos(g2 - 127.0f);
    }
    // Written as a negation so that a NaN area is caught as well; the small replacement avoids
    // dividing by zero.
    if (!(area >= 0.0001f)) {
        WINMB(format_text(1064, {type, d1, d2}));
        area = 0.001f;
    }
    ffr = frame_area / area;
    fcg = centre_area / area;
    feg = 1.0f - fcg - ffr;
    if (!(feg > 0)) feg = 0;
    if (feg >= 1) feg = 1;
}

// Takes metres and returns SI values. The first two assignments are the failure result: a code or
// size that gives no window leaves rsi at -1 and shgc at 0.7, which callers detect by the negative
// resistance.
void WINPAR(std::string_view code, const rt::real4& height, const rt::real4& width,
            const rt::int32& horizontal, rt::real4& rsi, rt::real4& shgc) {
    shgc = 0.7f;
    rsi = -1.0f;

    int p[6];
    windows_detail::code_positions(code, p);
    // The first symbol of the alphabet becomes glass 0, which names no standard glazing and ends
    // the routine below, as do invalid codes.
    int glass = p[0] - 1;
    const int coating = p[1], space = p[2], spacer = p[3], type = p[4], frame = p[5];
    const bool invalid = std::find(p, p + 6, 0) != p + 6;
    // Characters of the alphabet beyond a table's bounds name nothing.
    const bool outside = glass > 8 || coating > 12 || space > 7 || spacer > 4 || frame > 7;
    if (invalid || outside) glass = 0;
    if (type > 7) {
        glass = 0;
        const std::string six(code.substr(0, std::min<std::size_t>(6, code.size())));
        box_and_log(" WINPAR: Illegal window type in Code=" + six + " Type=" +
                    rt::fwrite("(I5)", {type}));
    }
    if (glass <= 0) return;

    // The first index holds seven spaces for vertical glass followed by the same seven for
    // horizontal: space 3 reads entry 3 or 10.
    const rt::real4 ucg = PARM.CGUVAL(horizontal != 0 ? space + 7 : space, glass, coating);
    const rt::real4 ueg =
        PARM.EGUVAL(spacer, 1) + ucg * (PARM.EGUVAL(spacer, 2) + ucg * PARM.EGUVAL(spacer, 3));
    // Glazing wider than 26 uses the second pair of frame conductances and the second frame
    // height.
    const bool wide = PARM.GCAWID(space, glass) > 26.0f;
    const int k = wide ? 3 : 1;
    const rt::real4 u1 = PARM.FRAMEU(k, frame, type);
    const rt::real4 u2 = PARM.FRAMEU(k + 1, frame, type);
    const rt::real4 hfr = PARM.FRAMEH(wide ? 2 : 1, frame, type);
    rt::real4 ufr = u1;
    // Spacer 1 keeps u1. With u1 = 2 and u2 = 3 the others give 2.5, 3 and 2.85.
    switch (spacer) {
        case 2: ufr = (u1 + u2) * 0.5f; break;
        case 3: ufr = u2; break;
        case 4: ufr = 0.15f * u1 + 0.85f * u2; break;
        default: break;
    }

    // Local copies in millimetres, because AREAFR may swap them.
    rt::real4 d1 = height * 1000.0f, d2 = width * 1000.0f;
    rt::real4 ffr, fcg, feg;
    AREAFR(type, d1, d2, hfr, ffr, fcg, feg);
    if (ffr < 0) return;

    // Conductances are averaged by area and inverted afterwards; averaging resistances would give
    // a different result.
    const rt::real4 u = ucg * fcg + ueg * feg + ufr * ffr;
    // Tables that are not loaded (or hold no conductance) give no window.
    if (!(u > 0) || !std::isfinite(u)) return;
    const rt::real4 cgshgc = PARM.CGSHGC(glass, coating);
    rsi = 1.0f / u;
    shgc = cgshgc * (fcg + feg) + 0.0135f * ufr * ffr;

    if (diagnostics_on()) {
        WINMSG(rt::fwrite("(' Area fractions',3F9.4)", {ffr, feg, fcg}));
        rt::FText<32> field;
        field = code;
        WINMSG(" " + field.str() + "   Rcg,Reg,Rfr, Hfr, CGshgc,    Rvalue, SHGC");
        const rt::real4 rcg = ucg > 0 ? 1 / ucg : 0, reg = ueg > 0 ? 1 / ueg : 0,
                        rfr = ufr > 0 ? 1 / ufr : 0;
        WINMSG(rt::fwrite("(7F10.4)", {rcg, reg, rfr, hfr, cgshgc, rsi, shgc}));
    }
}

// Wrapper of WINPAR for sizes in millimetres or inches. The failure value is converted too, so
// test for a negative resistance and not for exactly -1.
void WINPARM(std::string_view code, const rt::int32& metric, const rt::real4& height,
             const rt::real4& width, const rt::int32& horizontal, rt::real4& resistance,
             rt::real4& shgc) {
    const rt::real4 f = metric != 0 ? 0.001f : 25.4f * 0.001f;
    const rt::real4 h = height * f, w = width * f;
    WINPAR(code, h, w, horizontal, resistance, shgc);
    if (metric == 0) resistance *= kRsiToR;
}

}  // namespace qor
