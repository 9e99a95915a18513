// The fuel data list: the fuel-library entries the house's fuel costs used,
// by fuel source, with their rate blocks.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "qor/blocks/all.h"
#include "qor/report/results.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace {

// Prints the fuel-library entries that were really used, grouped under the five fuel sources, as
// numbered texts on the report unit. LIST_FUEL_DATA fills the table of unit names on its first
// call and keeps it for later calls, until reset_fuel_data_list puts a fresh state in place and
// the next call reads the texts again. An entry counts as used when PARM.FPTRFT names it for its
// own source in at least one of twelve places.
struct FuelListState {
    bool first = true;
    rt::FText<8> funit[6][6];  // [unit][source], from texts 10136..10140
};
FuelListState& fl() {
    static FuelListState s;
    return s;
}

void put(int n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    rt::unit_write(DEVICE.LO, reqstr(), items);
}

}  // namespace

void LIST_FUEL_DATA(std::string_view pg_in) {
    auto& S = fl();
    auto& F = FUELC01;
    auto& C = FUELC02;
    const std::string pg = pg_in.empty() ? std::string(" ") : std::string(pg_in.substr(0, 1));
    if (S.first) {
        for (int s = 1; s <= 5; ++s) {
            GETSTR(10135 + s);
            std::string t = reqstr();
            // Padding to 40 characters gives five full columns of 8 even for a short text; unit 3,
            // for example, starts at offset 16.
            t.resize(40, ' ');
            for (int u = 1; u <= 5; ++u) S.funit[u][s] = std::string_view(t).substr(std::size_t(8 * (u - 1)), 8);
        }
        S.first = false;
    }
    GETSTR(1155);
    const std::string f1155 = reqstr();
    rt::FText<256>& path = FILNAM.HFILE1;
    const int n = LENSTR(path);
    for (int k = 1; k <= n; ++k)
        if (path.at1(std::size_t(k)) == '\0') path.at1(std::size_t(k)) = '|';
    rt::unit_write(DEVICE.LO, "(/)", {});
    // The library listed is the fuel-cost file read (the last file name
    // used may be another file, the house's); its native path.
    std::string shown = FUELC02.FCFILN.trimmed();
    if (shown.empty()) shown = std::string(path.sub(1, std::size_t(std::max(n, 1))));
    rt::unit_write(DEVICE.LO, f1155, {pg, "***", "***", report_text(rt::resolve_path(shown))});
    for (int s = 1; s <= 5; ++s) {
        // The section mark goes on the first line of a source only, be it an entry or the text
        // that none was used.
        char l = pg == "p" ? 's' : ' ';
        int ne = 0;
        for (int j = 1; j <= F.NUMFUEL && j <= 80; ++j) {
            if (F.FUELTYP(j) != s) continue;
            bool usedj = false;
            for (int m = 1; m <= 12; ++m)
                if (PARM.FPTRFT(s, m) == j) usedj = true;
            if (!usedj) continue;
            ++ne;
            const int u = F.FUELUNT(j);
            // A unit number outside 1 to 5 prints as eight blanks and never indexes the table.
            const std::string un = u >= 1 && u <= 5 ? S.funit[u][s].str() : std::string(8, ' ');
            rt::unit_write(DEVICE.LO, "(A)", {" "});
            put(1138, {std::string_view(&l, 1), j, fuel_source_field(s), C.FUELNAM(j), C.FUELDOC(j), un, un, F.FUELDAT(j, 1), F.FUELDAT(j, 2)});
            l = ' ';
            GETSTR(1139);
            const std::string f1139 = reqstr();
            // Rate blocks are pairs at 3, 5, 7 and 9, numbered 1 to 4 by k / 2; the first one
            // without a positive value ends the list.
            for (int k = 3; k <= 9; k += 2) {
                if (!(F.FUELDAT(j, k) > 0)) break;
                rt::unit_write(DEVICE.LO, f1139, {k / 2, F.FUELDAT(j, k), F.FUELDAT(j, k + 1)});
            }
        }
        if (ne == 0) put(1154, {std::string_view(&l, 1), fuel_source_field(s)});
    }
}

void reset_fuel_data_list() { fl() = FuelListState{}; }

}  // namespace qor
