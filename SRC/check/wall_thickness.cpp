// Wall thicknesses estimated from construction codes: the main and
// crawl-space walls from their layer lists, the basement walls from their
// basement wall code (or resistance) plus a structural allowance.
#include "rt/std_common.h"

#include <algorithm>

#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/check/envelope.h"
#include "qor/codes.h"
#include "qor/foundation.h"

namespace qor {

namespace {
// Sum of the layer thicknesses (mm) of layer-list slot k.
rt::real4 layer_sum(int k) {
    rt::real4 sum = 0;
    const int layers = std::min<int>(CODAT1.NUMLAY(k), 10);
    for (int l = 1; l <= layers; ++l) sum += CODAT1.UCODREL(k, l, 2);
    return sum;
}
}  // namespace

namespace check_detail {

std::string basement_wall_code(std::string_view wall7) {
    std::string z(wall7.substr(0, 7));
    z.resize(7, ' ');
    std::string code = "1000000000";
    code[1] = z[0] > '7' ? '3' : z[0] == '0' ? '0' : '2';
    code[2] = z[0];
    code[3] = z[1];
    code[4] = z[3];
    code[5] = z[4];
    code[6] = z[5];
    code[9] = z[2];
    return code;
}

rt::real4 wall_layer_thickness(rt::real4 rsi) { return std::min(rsi, kModelMostRsi) / 15.0f; }

}  // namespace check_detail

void MWALLTHICK(std::string_view code, rt::real4& thickness) {
    std::string c(code.substr(0, 32));
    c.resize(32, ' ');
    int slot = 0;
    if (c != "0000000000" + std::string(22, ' ')) {
        if (c[1] == '1') {
            const int n = std::clamp<int>(CODAT1.NUMUCD(), 0, 32);
            for (int k = 1; k <= n; ++k) {
                if (CODAT1.NUMLAY(k) > 0 && CODAT2.USTRCD(k).view() == std::string_view(c)) {
                    slot = k;
                    break;
                }
            }
        } else {
            GENLAY(32, c);
            slot = 32;
        }
    }
    const rt::real4 mm = slot < 1 ? 600.0f : layer_sum(slot);
    thickness = mm / 1000.0f;
}

void FWALLTHICK(const rt::int32& i, rt::real4& thickness) {
    if (i < 1 || i > 24) {
        thickness = 0.2f;
        return;
    }
    rt::real4 part;
    if (BSMT96C.CFND7(i) == std::string_view("0000000")) {
        part = check_detail::wall_layer_thickness(BSMT96.RFNDATN(i, 15));
    } else {
        GENBM1(32, check_detail::basement_wall_code(BSMT96C.CFND7(i).view()));
        part = layer_sum(32) / 1000.0f;
        // A coded wall past the model's resistance (its resistance inside the
        // exterior layer, which the check has stored) is computed as that
        // wall at the model's resistance: its layers count in that share.
        const rt::real4 r = BSMT96.RFNDATN(i, 15);
        if (r > kModelMostRsi) part *= kModelMostRsi / r;
    }
    const rt::int32 c = BSMT96.IFNDATN(i, 11);
    const bool thin = c >= 1 && c <= 256 && PARM.IFNDFLAG(c, 4) == 1;
    thickness = part + (thin ? 0.05f : 0.2f);
}

}  // namespace qor
