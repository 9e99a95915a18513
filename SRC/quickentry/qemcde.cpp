// Construction codes composed from the quick-entry answers: windows,
// ceilings, main walls, foundation walls and foundation floors.
#include "rt/std_common.h"

#include <string>

#include "internal.h"
#include "qor/services.h"

namespace qor {

namespace {

// GLASSC, COATC, SPACEC and SPACERC are read with one index, so they must keep equal length and
// order.
constexpr std::string_view GLASSC = "122222222333";
constexpr std::string_view COATC = "000000033033";
constexpr std::string_view SPACEC = "000200014114";
constexpr std::string_view SPACERC = "020000000000";
constexpr std::string_view FRAMEC = "22460";
// Two runs of 11 characters end to end; QEMCDE adds 11 to the index to reach the second.
constexpr std::string_view CEILRV = "1222335778812223359999";
constexpr std::string_view MWCOD2 = "222266666";
constexpr std::string_view MWCOD3 = "001233999";
constexpr std::string_view MWCOD4 = "311311100";
constexpr std::string_view MWCOD5 = "001122341122335";
constexpr std::string_view MWCOD6 = "040000004545456";
constexpr std::string_view MWCOD8 = "911100000";

// An option read through a pointer n; a pointer outside the 256 options
// reads 0 (with a log line).
rt::int32 option(rt::int32 k) {
    if (k >= 1 && k <= 256) return QEM001.QEMOPT(k);
    WINMSG(" QEMCDE: option" + rt::fwrite("(I6)", {int(k)}) + " outside 1..256 read as 0");
    return 0;
}

// Index i into a table of `size` characters: kept within 1..size, an index
// beyond the table logged.
char pick(std::string_view table, rt::int32 i, const char* name) {
    if (i < 1) i = 1;
    if (i > rt::int32(table.size())) {
        WINMSG(std::string(" QEMCDE: index of ") + name + rt::fwrite("(I6)", {int(i)}) + " beyond the table, " +
               rt::fwrite("(I3)", {int(table.size())}) + " taken");
        i = rt::int32(table.size());
    }
    return table[std::size_t(i - 1)];
}

}  // namespace

// The meaning of n depends on kind: up to 2 it is a negated option pointer, for 3 a plain one, for
// kinds 6 to 9 and their companions a value compared with 10; the other kinds ignore it. Kinds up
// to 2 give six characters, the rest ten.
void QEMCDE(const rt::int32& kind, const rt::int32& n, rt::TextRef code) {
    std::string c;
    if (kind <= 2) {
        const rt::int32 p = n < -1 ? -n : 19;
        // The answers stand one above the table position, and 0 or 1 falls to the first entry.
        // Options 19 = 3 and 20 = 10 give b = 2 and a = 9, so kind 1 yields 234022.
        const rt::int32 b = std::max<rt::int32>(option(p) - 1, 1);
        const rt::int32 a = std::max<rt::int32>(option(p + 1) - 1, 1);
        c += pick(GLASSC, a, "GLASSC");
        c += pick(COATC, a, "COATC");
        c += pick(SPACEC, a, "SPACEC");
        c += pick(SPACERC, a, "SPACERC");
        c += kind == 1 ? (a == 7 ? '3' : '2') : '0';
        c += pick(FRAMEC, b, "FRAMEC");
    } else if (kind == 3) {
        const rt::int32 q = n > 15 ? n : 15;
        const rt::int32 t = option(q);
        rt::int32 r = option(q + 1);
        // With r = 9, t = 2 picks '7', while t = 4 moves the index to 20 and picks '9'.
        if (t == 4 || t == 5) r += 11;
        c = std::string("2223") + pick(CEILRV, r, "CEILRV") + "01000";
    } else if (kind == 4) {
        // Options 17 = 4 and 18 = 8 give 1223401111.
        const rt::int32 p = QEM001.QEMOPT(17), t = QEM001.QEMOPT(18);
        c = std::string("1") + pick(MWCOD2, p, "MWCOD2") + pick(MWCOD3, p, "MWCOD3") + pick(MWCOD4, p, "MWCOD4") +
            pick(MWCOD5, t, "MWCOD5") + pick(MWCOD6, t, "MWCOD6") + "1" + pick(MWCOD8, p, "MWCOD8") + "11";
    } else if (kind == 5 || kind == 10 || kind == 11 || kind == 14 || kind == 15) {
        const rt::int32 w = QEM001.QEMOPT(21), y = QEM001.QEMOPT(22);
        char c2 = '6', c3 = '1', c8 = '0';
        if (w == 2 || w == 4 || w == 5) {
            c3 = '3';
        } else if (w == 6) {
            c2 = '2';
            c8 = '6';
        }
        const bool wall = kind == 11 || kind == 15;
        char c4 = '0', c5 = '0', c6 = '0';
        // Left empty on purpose: 1 to 3 keep the zeros and must not reach the last branch; 3 is
        // marked through c7 below.
        if (y >= 1 && y <= 3) {
        } else if (y == 4 || y == 5) {
            if (!wall) c5 = '1', c4 = '1';
        } else if (y == 6) {
            if (!wall) c5 = '2', c4 = '2';
        } else if (y == 7) {
            c6 = '6';
        } else if (y == 8) {
            c5 = '2', c4 = '2';
        } else if (y == 9) {
            c5 = '3', c4 = w == 6 ? '1' : '2';
        } else {
            // Takes 10 and also any value outside 1..10, so an unanswered 0 lands here.
            c5 = '5', c4 = '2';
        }
        const char c7 = y == 3 ? '2' : '0';
        const char c10 = w == 6 ? '1' : '0';
        // Options 21 = 4 and 22 = 5 give 1631100000 for kind 5, but 1630000000 for kind 11, which
        // skips c4 and c5.
        c = {'1', c2, c3, c4, c5, c6, c7, c8, '0', c10};
    } else if (kind == 6 || kind == 7 || kind == 8 || kind == 9 || kind == 12 || kind == 13 || kind == 16 ||
               kind == 17) {
        const char c7 = n == 10 ? '8' : '0';
        // The year test is strict: kind 8 with n = 10 gives 3600058000 from 1988 on, and
        // 3600008000 for 1987.
        const char c6 = (n == 10 && QEM001.QEMOPT(2) > 1987 && (kind == 8 || kind == 12 || kind == 16)) ? '5' : '0';
        c = {'3', '6', '0', '0', '0', c6, c7, '0', '0', '0'};
    } else {
        c = "0000001000";
    }
    code = c;
}

}  // namespace qor
