// BSMCFGL and BSMCFG: the component lists of the basement insulation
// configurations (read from list texts 1060 on of the language files) and
// the configurations' descriptions.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "qor/blocks/device.h"
#include "qor/blocks/dirwth.h"
#include "qor/blocks/parm.h"
#include "qor/blocks/texts.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"
#include "qor/services.h"
#include "state.h"

namespace qor {

namespace {
using namespace codes_detail;

constexpr rt::int32 kFirstListText = 1060;
constexpr int kMaxSets = 256;

struct ConfigTable {
    rt::int32 ilist[kMaxSets + 1][9] = {};  // ILIST(set, component), 1-based
    rt::int32 language = -1;                // language option of the last rebuild
    bool built = false;
};
ConfigTable table;

// The number of parameter sets that the tables can hold.
int parameter_sets() { return std::clamp<int>(DIRWTH.NPARM, 0, kMaxSets); }

// Reads the component table from the list texts; the read error code of the
// last entry that failed, or 0.
rt::int32 rebuild() {
    rt::int32 status = 0;
    const int nparm = parameter_sets();
    const int numl = (nparm + 3) / 4;
    const int nums = (numl + 13) / 14;
    if (DEVICE.LSWTCH(10) != 0) log(line(" Nparm, NumL%5d%5d%5d", nparm, numl, nums));

    int next = 1;  // the next set to fill
    for (int g = 1; g <= nums; ++g) {
        const rt::int32 list = kFirstListText - 1 + g;
        const int items = g < nums ? 14 : numl - 14 * (nums - 1);
        for (int e = 1; e <= items; ++e) {
            rt::int32 item = e;
            GETTGL(list, item, rt::TextRef(REPTCHC.DUM64C));
            if (item != e) {
                // The list text holds fewer items than the sets need: what it
                // lacks stays as it was (the fetch would repeat item 1).
                log(line(" BSMCFGL list %d ends at item %d of %d", int(list), e - 1, items));
                break;
            }
            const std::string_view text = REPTCHC.DUM64C.view();
            rt::int32 code = 0;
            for (int f = 0; f < 32 && code == 0; ++f) {
                const int set = next + f / 8, comp = f % 8 + 1;
                int v = 0;
                if (!read_fixed_integer(text, 2 * f + 1, 2 * f + 2, v)) {
                    code = rt::IOSTAT_BAD_FIELD;
                    break;
                }
                if (set <= kMaxSets) table.ilist[set][comp] = v;
            }
            next += 4;
            if (code != 0) {
                log(" Dum64c=" + REPTCHC.DUM64C.trimmed() + "<--");
                log(line(" BSMCFGL NumS, i, j, m%5d%5d%5d%5d", nums, int(list), e, int(code)));
                status = code;
                break;
            }
        }
    }
    return status;
}
}  // namespace

void reset_bsmcfg() { table = ConfigTable{}; }

void BSMCFGL(const rt::int32& config, rt::int32& N, ConfigList& JLIST, rt::int32& status) {
    status = 0;
    if (!table.built || DEVICE.IODFLT(6) != table.language) {
        status = rebuild();
        table.built = true;
        table.language = DEVICE.IODFLT(6);
    }
    JLIST.fill(0);
    N = 0;
    if (status != 0 || config < 1 || config > parameter_sets()) return;
    for (int k = 1; k <= 8; ++k) {
        const rt::int32 v = table.ilist[config][k];
        if (v < 1 || v > 47) break;
        JLIST(k) = v;
        N = k;
    }
}

void BSMCFG(const rt::int32& config, rt::int32& N, ConfigLines& LINE, rt::int32& status) {
    status = 0;
    ConfigList list;
    rt::int32 count = 0, lstatus = 0;
    BSMCFGL(config, count, list, lstatus);
    int lines = 0;
    if (lstatus != 0) {
        N = 0;
        status = lstatus;
        return;
    }
    const int nparm = parameter_sets();
    if (config < 1 || config > nparm) {
        LINE(1) = "ERROR in call to BSMCFG";
        log(LINE(1).trimmed());
        LINE(2) = line(" Nparm, iBsm%5d%5d <--Bad iBsm", int(DIRWTH.NPARM), int(config));
        log(LINE(2).trimmed());
        lines = 1;
    } else {
        const std::string title = numbered_line(6001, {PARMCH.BSMNAM(config).view()});
        LINE(1) = title.empty() ? std::string(" ") : title;
        for (int i = 1; i <= count; ++i) {
            const rt::int32 c = list(i);
            if (c < 1 || c > 47) break;
            GETSTR(12000 + c);
            LINE(i + 1) = reqstr();
            lines = i;
        }
    }
    if (lines > 0) {
        ++lines;
    } else {
        status = std::max<rt::int32>(config, 234);
        log(line(" Nparm, iBsm%5d%5d%5d <--Bad iBsm", int(status), int(DIRWTH.NPARM), int(config)));
    }
    N = lines;
}

}  // namespace qor
