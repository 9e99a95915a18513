// Page 2 of the calculation report: the summary table of the room-by-room
// design loads, one row per room and per heated foundation, then the house
// totals.
#include <algorithm>
#include <string>

#include "qor/blocks/all.h"
#include "qor/report/page2.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/units.h"

namespace qor {
namespace {

// A name up to its used length, at least one and at most 20 characters.
std::string name20(std::string_view s) {
    std::size_t n = std::min<std::size_t>(s.size(), 20);
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    // A letter of several bytes is never cut apart.
    if (n < s.size())
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return n == 0 ? std::string(" ") : std::string(s.substr(0, n));
}
void put(int n, std::initializer_list<rt::OutItem> items = {}) {
    GETSTR(n);
    rt::unit_write(DEVICE.LO, reqstr(), items);
}
void rule() { rt::unit_write(DEVICE.LO, "(1X, 79('_'), /)", {}); }

}  // namespace

namespace page2 {
std::string room_name(std::string_view name) { return name20(name); }
}  // namespace page2

void ROOMRPT(bool METRIC, std::string_view PG) {
    auto& D = ROOMDAT;
    if (D.NROOMS < 1) return;
    const int m = METRIC ? 0 : 1;
    const std::string lead = (!PG.empty() && PG[0] == 'p') ? "s" : " ";
    put(1528 + m, {lead});
    GETSTR(1530 + m);
    const std::string row = reqstr();
    const int nrooms = std::min(D.NROOMS, 32);
    for (int i = 1; i <= nrooms; ++i) {
        const std::string name = name20(ROOMDATC.ROOMNAME(i).view());
        rt::unit_write(DEVICE.LO, row,
                       {name, D.ROOMSUMMARY(i, 1), D.ROOMSUMMARY(i, 4), D.ROOMSUMMARY(i, 5), D.ROOMSUMMARY(i, 6),
                        D.ROOMSUMMARY(i, 7)});
    }
    auto& B = BSMT96;
    const bool heated_crawl = RAWCHR.CSBSMT(1) == std::string_view("H");
    for (int i = 1; i <= 24; ++i) {
        const int t = B.IFNDATN(i, 1);
        if (t < 2 || t == 3 || t == 6 || t > 7) continue;
        if ((t == 4 || t == 5) && !heated_crawl) continue;
        const std::string name = name20(BSMT96C.FNDLABEL(i, 1).view());
        rt::unit_write(DEVICE.LO, row,
                       {name, B.RFNDATN(i, 36) + B.RFNDATN(i, 37), B.RFNDATN(i, 51), B.RFNDATN(i, 52),
                        B.RFNDATN(i, 41), B.RFNDATN(i, 42)});
    }
    rule();
    put(1532 + m, {D.ROOMTOTALS(1), D.ROOMTOTALS(4), D.ROOMTOTALS(5), D.ROOMTOTALS(6), D.ROOMTOTALS(7)});
    put(1534 + m, {RAWDAT.GENDAT(114)});
    rule();
    put(1540 + m, {D.ROOMTOTALS(1), D.ROOMTOTALS(4), D.ROOMTOTALS(8), D.ROOMTOTALS(6), D.ROOMTOTALS(9)});
}

}  // namespace qor
