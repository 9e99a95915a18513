// MLVAL: RSI per millimetre (and the standard thickness of a few solid
// materials) of a material code, from the material table of CONDAT.
#include "rt/std_common.h"

#include <string>

#include "qor/blocks/condat.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"

namespace qor {

namespace {
struct MlvalState {
    rt::int32 count = 0;     // materials in the table, found at the first call
    rt::int32 position = 0;  // last subgroup or table position computed
};
MlvalState mlval_state;
}  // namespace

void reset_mlval() { mlval_state = MlvalState{}; }

void MLVAL(std::string_view THECODE, rt::real4& rsi, rt::real4& thickness) {
    using namespace codes_detail;
    auto& st = mlval_state;

    if (st.count < 1) {
        // The table ends at its first value below 0.000001.
        rt::int32 k = 1;
        for (; k <= 128; ++k)
            if (CONDAT.RSIPMM(k) < 0.000001f) break;
        st.count = k - 1;
        st.position = k;
        log(line(" Max # of Material Codes =%4d", int(st.count)));
    }

    std::string code(THECODE.substr(0, 8));
    code.resize(8, ' ');

    const auto not_found = [&] {
        rsi = 0.000001f;
        log(line(" Material Code ?? =%s%3d", code.c_str(), int(st.position)));
    };

    if (code[0] != 'M' || code[1] != 'L') return not_found();
    const int group = int((unsigned char)code[2]) - 64;
    if (group < 1 || group > 3) return not_found();
    const int p4 = alphabet_position(code[3]);
    st.position = CONDAT.MLBPTR(group) + p4 - 1;
    if (st.position < 1 || st.position > 10) return not_found();
    const int p5 = alphabet_position(code[4]);
    st.position = CONDAT.MLPTRS(st.position) + p5;
    if (st.position < 1 || st.position > st.count) return not_found();

    rsi = CONDAT.RSIPMM(st.position);
    if (group == 1 && p4 - 1 == 2 && p5 >= 7 && p5 <= 13) thickness = CONDAT.THICKMM(p5 - 6);
}

}  // namespace qor
