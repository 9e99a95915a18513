// Page 2 of the calculation report: the summary table of the room-by-room
// design loads, one row per room and per heated foundation, then the house
// totals.
#include "rt/std_common.h"

#include <algorithm>
#include <string>
#include <vector>

#include "page2_internal.h"
#include "qor/blocks/all.h"
#include "qor/report/page2.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/units.h"

namespace qor {
namespace {

// A name up to its used length, at least one and at most 20 characters.
std::string name20(std::string_view s) {
    // Working back from the cut, a two-byte letter in bytes 20 and 21 is dropped whole, so 19
    // bytes remain. When trimming has already shortened the name, the byte after it is a blank or
    // NUL and nothing more is removed.
    std::size_t n = std::min<std::size_t>(s.size(), 20);
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    // A letter of several bytes is never cut apart.
    if (n < s.size())
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return n == 0 ? std::string(" ") : std::string(s.substr(0, n));
}
// A name up to its used length (at least one character).
std::string used_name(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    return n == 0 ? std::string(" ") : std::string(s.substr(0, n));
}
using page2_detail::put;
// The closing slash of the format ends the record and adds an empty one, so the line is followed
// by a gap.
void rule() { rt::unit_write(DEVICE.LO, "(1X, 79('_'), /)", {}); }

void equals_rule() { rt::unit_write(DEVICE.LO, "(1X, 79('='), /)", {}); }

// The location text of entry j of a ceiling, wall or door: "C7", "M12", "D3".
std::string location(char letter, int j) {
    std::string t = letter + std::to_string(j);
    // Padding to three characters matters because the result is compared whole with the stored
    // locations: entry 7 of a ceiling must read "C7" plus a blank. Two digits are enough, as
    // count() stops at 64.
    t.resize(3, ' ');
    return t;
}

// Writes the five-value rows of one detail table. The format text is held as a copy, so it stays
// usable for the whole table; i selects the room for component() and windows(), while row() does
// not use it.
struct Rows {
    std::string fmt;
    int i = 1;
    void row(std::string_view name, std::initializer_list<rt::OutItem> values) const {
        std::vector<rt::OutItem> v;
        // The output items refer to their text, so this copy has to live until the write below is
        // done.
        std::string n(name.substr(0, std::min<std::size_t>(name.size(), 32)));
        v.emplace_back(n);
        v.insert(v.end(), values.begin(), values.end());
        rt::unit_write(DEVICE.LO, fmt, std::span<const rt::OutItem>(v.data(), v.size()));
    }
    // Bounds a stored entry count before it drives a loop: a negative count gives no rows, and 70
    // gives 64.
    static int count(int n) { return std::clamp(n, 0, 64); }
    void component(int c, int j) const {
        auto& D = ROOMDAT;
        row(ROOMDATC.CAGNAME(i, c, 1, j).view(), {D.RELRVAL(i, c, j), D.RELAREA(i, c, j), D.RELANET(i, c, j),
                                                  D.RAGHTR(i, 1, c, j), D.RAGHTR(i, 2, c, j)});
    }
    // The windows of every orientation that sit in the component at `loc`.
    void windows(const std::string& loc) const {
        auto& D = ROOMDAT;
        for (int k = 18; k <= 25; ++k) {
            // The entry counts and the R-value and area arrays number the window groups 18 to 25,
            // while names, locations and heat values number them 1 to 8; k = 20 goes with w = 3.
            const int w = k - 17;
            for (int j = 1; j <= count(D.INTRIES(i, k)); ++j) {
                if (ROOMDATC.CCMPLOC(i, w, j).str() != loc) continue;
                // The same area fills both area columns, where component() writes two separate
                // values.
                row(ROOMDATC.CWINDOWNAME(i, w, 1, j).view(), {D.RELRVAL(i, k, j), D.RELAREA(i, k, j),
                                                              D.RELAREA(i, k, j), D.RWNDHTR(i, 1, w, j),
                                                              D.RWNDHTR(i, 2, w, j)});
            }
        }
    }
};

}  // namespace

namespace page2 {
// Makes the file-local helper callable from outside, so that both places build the same text.
std::string location_text(char letter, int j) { return location(letter, j); }
std::string room_name(std::string_view name) { return name20(name); }
}  // namespace page2

void ROOMRPT(bool METRIC, std::string_view PG) {
    auto& D = ROOMDAT;
    if (D.NROOMS < 1) return;
    // Each metric text is followed directly by its imperial twin, so adding m to the metric number
    // picks the right one.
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
    // Foundation types 4 and 5 get a row only when this holds; types 2 and 7 always get one, and
    // the remaining types never do.
    const bool heated_crawl = RAWCHR.CSBSMT(1) == std::string_view("H");
    for (int i = 1; i <= 24; ++i) {
        const int t = B.IFNDATN(i, 1);
        if (t < 2 || t == 3 || t == 6 || t > 7) continue;
        if ((t == 4 || t == 5) && !heated_crawl) continue;
        const std::string name = name20(BSMT96C.FNDLABEL(i, 1).view());
        // The values follow the column order of the room rows, since both use the same format: the
        // summed area, then the four results that ROOMDETAILS also writes at the end of a
        // foundation's table.
        rt::unit_write(DEVICE.LO, row,
                       {name, B.RFNDATN(i, 36) + B.RFNDATN(i, 37), B.RFNDATN(i, 51), B.RFNDATN(i, 52),
                        B.RFNDATN(i, 41), B.RFNDATN(i, 42)});
    }
    rule();
    put(1532 + m, {D.ROOMTOTALS(1), D.ROOMTOTALS(4), D.ROOMTOTALS(5), D.ROOMTOTALS(6), D.ROOMTOTALS(7)});
    put(1534 + m, {RAWDAT.GENDAT(114)});
    rule();
    // Repeats the first totals line with totals 8 and 9 in place of 5 and 7.
    put(1540 + m, {D.ROOMTOTALS(1), D.ROOMTOTALS(4), D.ROOMTOTALS(8), D.ROOMTOTALS(6), D.ROOMTOTALS(9)});
}

void ROOMDETAILS(bool METRIC, std::string_view PG) {
    auto& D = ROOMDAT;
    if (D.NROOMS < 1) return;
    const int m = METRIC ? 0 : 1;
    const std::string pg = PG.empty() ? std::string(" ") : std::string(PG.substr(0, 1));
    const std::string lead = pg[0] == 'p' ? "s" : " ";
    const std::string flowu = REPTCHC.MIH(m + 1, 20).str().substr(0, 3);
    put(1547, {lead});
    auto& B = BSMT96;
    const int nrooms = std::min(D.NROOMS, 32);
    for (int i = 1; i <= nrooms; ++i) {
        put(1542 + m);
        // The first room gets a blank instead of the page control because the heading was written
        // just before it; later rooms carry pg.
        rt::unit_write(DEVICE.LO, "(/, A1, A)", {i == 1 ? std::string(" ") : pg, name20(ROOMDATC.ROOMNAME(i).view())});
        GETSTR(1544 + m);
        Rows r{reqstr(), i};
        for (int j = 1; j <= Rows::count(D.INTRIES(i, 1)); ++j) {
            r.component(1, j);
            // Windows are listed directly under the component whose location they name, so the
            // order of these calls sets the order of the table.
            r.windows(location('C', j));
        }
        for (int j = 1; j <= Rows::count(D.INTRIES(i, 2)); ++j) {
            r.component(2, j);
            const std::string loc = location('M', j);
            r.windows(loc);
            for (int d = 1; d <= Rows::count(D.INTRIES(i, 3)); ++d) {
                // Doors keep their wall's location in group 9, after the eight window groups. A
                // matching door is written under that wall, followed by the windows set in the
                // door itself.
                if (ROOMDATC.CCMPLOC(i, 9, d).str() != loc) continue;
                r.row(ROOMDATC.CAGNAME(i, 3, 1, d).view(), {D.RELRVAL(i, 3, d), D.RELAREA(i, 3, d), D.RELAREA(i, 3, d),
                                                           D.RAGHTR(i, 1, 3, d), D.RAGHTR(i, 2, 3, d)});
                r.windows(location('D', d));
            }
        }
        for (int j = 1; j <= Rows::count(D.INTRIES(i, 4)); ++j) r.component(4, j);
        const int f = D.IROOMFLAGS(i, 3);
        // The flag is the number of the foundation belonging to the room; a value outside 1 to 24
        // adds no row.
        if (f >= 1 && f <= 24) {
            // Type 3 keeps the value for this column in slot 14, the other types in slot 16.
            const rt::real4 rv = B.IFNDATN(f, 1) == 3 ? B.RFNDATN(f, 14) : B.RFNDATN(f, 16);
            const rt::real4 a = B.RFNDATN(f, 36) + B.RFNDATN(f, 37);
            r.row(used_name(BSMT96C.FNDLABEL(f, 1).view()),
                  {rv, a, a, D.ROOMSUMMARY(i, 12), D.ROOMSUMMARY(i, 13)});
        }
        put(1546, {D.ROOMSUMMARY(i, 2), D.ROOMSUMMARY(i, 3), D.ROOMSUMMARY(i, 10), D.ROOMSUMMARY(i, 11),
                   D.ROOMSUMMARY(i, 8), D.ROOMSUMMARY(i, 9), D.ROOMSUMMARY(i, 4), D.ROOMSUMMARY(i, 5), flowu,
                   D.ROOMSUMMARY(i, 6), D.ROOMSUMMARY(i, 7)});
        equals_rule();
    }
    for (int f = 1; f <= 24; ++f) {
        const int t = B.IFNDATN(f, 1);
        // Narrower than the summary table: types 4 and 5 can have a row there but get no table of
        // their own here.
        if (t != 2 && t != 7) continue;
        if (f == 1) put(1547);
        put(1542 + m);
        rt::unit_write(DEVICE.LO, "(/, A1, A)", {pg, name20(BSMT96C.FNDLABEL(f, 1).view())});
        GETSTR(1544 + m);
        Rows r{reqstr(), 1};
        // The stored number plus three gives the rows, so 0 still writes three and -3 or less
        // writes none; 266 is the upper limit.
        const int n = std::clamp(B.IFNDDET(f) + 3, 0, 266);
        for (int j = 1; j <= n; ++j)
            r.row(BSMT96C.FNDDETCH(f, j).str().substr(0, 10), {B.RFNDDET(f, 1, j), B.RFNDDET(f, 2, j),
                                                               B.RFNDDET(f, 3, j), B.RFNDDET(f, 4, j),
                                                               B.RFNDDET(f, 5, j)});
        // Same closing text as for a room, so the foundation's values must keep the order used
        // there, with the flow unit in ninth place.
        put(1546, {B.RFNDATN(f, 45), B.RFNDATN(f, 46), B.RFNDATN(f, 47), B.RFNDATN(f, 48), B.RFNDATN(f, 49),
                   B.RFNDATN(f, 50), B.RFNDATN(f, 51), B.RFNDATN(f, 52), flowu, B.RFNDATN(f, 41),
                   B.RFNDATN(f, 42)});
        equals_rule();
    }
}

}  // namespace qor
