// The envelope schedules of the full house report: the windows by
// orientation with their code schedule and the user window codes; the
// ceilings, main walls, exposed floors and doors with the codes they use and
// the user-defined structure codes; and the description of a construction
// code, character by character.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "qor/report/page1.h"
#include "qor/windows.h"
#include "reports/tech_reports.h"
#include "rt/host.h"
#include "section_util.h"

using namespace reports;
using namespace reports::sect;

namespace reports {

// The holding component of a window or door location code: its letter and
// number (one digit when the third character is blank, else two); 0 when
// the code holds no number.
struct Location {
    // These defaults stand for a location that could not be read: number 0 makes LocationText give
    // a blank whatever the letter is.
    char letter = ' ';
    int number = 0;
};
Location ReadLocation(std::string_view code) {
    Location l;
    if (code.size() < 2) return l;
    // The letter is kept even when no number follows. "C5 " gives C and 5, "M12" gives M and 12,
    // while "C1X" keeps C with number 0 because its third character is neither blank nor a digit.
    l.letter = code[0];
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digit(code[1])) return l;
    if (code.size() < 3 || code[2] == ' ' || code[2] == '\0')
        l.number = code[1] - '0';
    else if (digit(code[2]))
        l.number = (code[1] - '0') * 10 + (code[2] - '0');
    return l;
}

// The name of the component a location code names.  A number beyond the
// core's 64 entries shows the message `what` and gives a blank: the entry is
// not looked up.
std::string LocationText(const Location& l, const char* what, const std::string& name) {
    using namespace qor;
    // This test has to come before the lookups below. Two digits can give up to 99, so 65 to 99
    // end here with a message, and 64 still passes.
    if (l.number - 1 > 63) {
        char buf[256];
        // The first letter of `what` picks the word for the item, so callers must pass "Window"
        // for windows; other text is reported as a door. A long name is cut to fit the buffer.
        std::snprintf(buf, sizeof buf, "INTERNAL ERROR: %s location index (%d) referred to in %s %s out of range.",
                      what, l.number, what[0] == 'W' ? "window" : "door", name.c_str());
        host::message_box(buf, "Ruvovar");
        return " ";
    }
    // An unreadable code or a number of zero is not an error: it gives a blank without a message,
    // and the entries are numbered from 1.
    if (l.number < 1) return " ";
    // The letter picks the first index of AGNAME, the same group numbers the component schedules
    // use for ceilings (1), main walls (2) and doors (3).
    switch (l.letter) {
    case 'C': return cell(RAWCHR.AGNAME(1, 1, l.number).view());
    case 'M': return cell(RAWCHR.AGNAME(2, 1, l.number).view());
    case 'D': return cell(RAWCHR.AGNAME(3, 1, l.number).view());
    case 'P': return cell(RAWCHR.AGNAME(6, 1, l.number).view());
    case 'B':
    // B and V share one label table with a lower limit than the 64 tested above, so numbers 25 to
    // 64 give a blank without a message.
    case 'V': return l.number <= 24 ? cell(BSMT96C.FNDLABEL(l.number, 1).view()) : std::string(" ");
    default: return " ";
    }
}

}  // namespace reports

namespace {
bool is_listed(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

// Walks the eight orientations once and fills two window tables side by side, adding a window's
// code to the code schedule when it is first met. The user code tables follow and do not depend on
// any window being present.
void CFullHouseReport::AddWindowSchedulesSection() {
    using namespace qor;
    trace_section("AddWindowSchedulesSection");
    CHTMLReport& rep = *m_pReport;
    // -1 means the block does not exist yet. Each block is made at its first use, so a house
    // without windows gets neither, and both are declared outside the loop so that the
    // orientations share them.
    long charBlock = -1, codeBlock = -1;
    std::vector<std::string> codes;
    for (int L = 1; L <= 8; ++L) {
        // Window counts stand in entries 18 to 25. The clamp keeps J within 1 to 64 below and
        // turns a negative count into an orientation that is skipped.
        const int count = std::clamp<int>(RAWDAT.NTRIES(17 + L), 0, 64);
        if (count == 0) continue;
        if (charBlock < 0) {
            charBlock = Block("WindowCharacteristics");
            Table t1{rep, charBlock, "WindowChar1Table"};
            const long h1 = t1.header();
            t1.header_key(h1, "Ch2", GetUnitLabel(0));
            t1.header_key(h1, "Ch3a", GetUnitLabel(4));
            Table t2{rep, charBlock, "WindowChar2Table"};
            const long h2 = t2.header();
            t2.header_key(h2, "Ch2", GetUnitLabel(0));
            t2.header_key(h2, "Ch3", GetUnitLabel(1));
            t2.header_key(h2, "Ch3a", GetUnitLabel(4));
        }
        // The tables are opened again on the same block for each orientation; the header rows were
        // written once above, so only a subheader with the orientation's name is added here.
        Table t1{rep, charBlock, "WindowChar1Table"}, t2{rep, charBlock, "WindowChar2Table"};
        const std::string orientation = cell(REPTCHC.COMPNM(17 + L).view());
        t1.row({"#CCCCCC", orientation}, "SubHeader");
        t2.row({"#CCCCCC", orientation}, "SubHeader");
        for (int J = 1; J <= count; ++J) {
            const int j = J - 1;
            const std::string name = CReportBase::FixedText(RAWCHR.WINDOWNAME(L, 1, J).view());
            const Location loc = ReadLocation(RAWCHR.CMPLOC(L, J).view());
            const std::string where = LocationText(loc, "Window", name);
            float slope = RAWDAT.WINDOW(L, 1, J);
            // A slope above 180 is a selector and not an angle: 181 means 90 degrees, 182 means 0,
            // and other values take the slope of the ceiling that holds the window. For a ROOFSL
            // of 0.333 (4/12) that gives about 18.4 degrees. Without a valid ceiling location the
            // result is 0.
            if (slope > 180) {
                const int k = int(slope - 180);
                if (k == 1)
                    slope = 90;
                else if (k == 2)
                    slope = 0;
                else if (loc.letter == 'C' && loc.number >= 1 && loc.number <= 64)
                    slope = float(std::atan(RAWDAT.ROOFSL(loc.number)) * 180.0 / 3.14159265358979);
                else
                    slope = 0;
            }
            t1.row({stripe(j), esc(name), where, I(RAWDAT.NUMWIN(L, J)), F("%.2f", RAWDAT.WINDOW(L, 7, J)),
                    F("%.2f", RAWDAT.WINDOW(L, 8, J)), F("%.1f", slope), F("%.2f", RAWDAT.WINDOW(L, 2, J)),
                    F("%.2f", RAWDAT.WINDOW(L, 4, J))});
            t2.row({stripe(j), esc(name), cell(RAWCHR.WINDOWNAME(L, 2, J).view()), I(RAWDAT.NUMWIN(L, J)),
                    F("%.2f", RAWDAT.WINDOW(L, 3, J)), F("%.2f", RAWDAT.WINDOW(L, 6, J)),
                    F("%.2f", CALDAT.ELAREA(17 + L, J)), F("%.3f", CALDAT.ELRVAL(17 + L, J)),
                    F("%.4f", RAWDAT.WINDOW(L, 5, J))});

            // The code schedule: each code once, the first time it is met.
            const std::string code = RAWCHR.WINCDE(L, J).trimmed();
            // The window's rows are already written, so `continue` leaves out only the schedule
            // entry. Since a code is listed once, the ER and resistance shown with it are those of
            // the first window that uses it, at that window's size and slope.
            if (is_listed(codes, code) || RAWCHR.WINCDE(L, J)[0] == '0') continue;
            if (codeBlock < 0) {
                codeBlock = Block("WindowCodeSchedule");
                rep.AddTableRow("WindowCodeTable", "Header", codeBlock, 0);
                Text("AirLeakType", GetListTextByCode(6668, 6669, unsigned(RAWDAT.GENDES(23))), codeBlock);
                Data("LeakageRate", FText("%.3f", RAWDAT.GENDAT(24)), codeBlock);
            }
            // The code joins the list before its row is written, so the stripe count starts at 1
            // here and at 0 in the window rows.
            codes.push_back(code);
            std::string text = " ";
            // One list for each character position, in code order; the fourth is 6527, so the
            // numbers do not simply rise. DescribeCode uses the same six for kind 3. A shorter
            // code gives fewer parts, and the comma after the last part leads into the ER text.
            static const int lists[6] = {6517, 6519, 6521, 6527, 6523, 6525};
            for (std::size_t p = 0; p < 6 && p < code.size(); ++p)
                text += GetListText(unsigned(lists[p]), code[p] - '0') + ", ";
            // The window routine takes its sizes in mm (metric) or inches.
            rt::FText<32> field;
            field = code;
            // m_units of 0 selects metric. A height of 1.2 is then passed as 1200, and otherwise a
            // height of 4 is passed as 48, so the flag and the factor must change together.
            const rt::int32 metric = m_units == 0 ? 1 : 0;
            const float toSmall = metric ? qor::unit_facts::kThousand<float> : qor::unit_facts::kInchesPerFoot<float>;
            const rt::real4 height = RAWDAT.WINDOW(L, 3, J) * toSmall, width = RAWDAT.WINDOW(L, 6, J) * toSmall;
            // The tilt is the resolved slope from above, never the selector value. The last three
            // start at zero and are arguments of the call; only rsi and rating are shown in the
            // row.
            rt::real4 tilt = slope, leak = RAWDAT.GENDAT(24), rsi = 0, shgc = 0, rating = 0;
            WINDOWCALC(rt::TextRef(field), metric, height, width, tilt, leak, rsi, shgc, rating);
            // The window routine gives the resistance in the units it took
            // the sizes in: RSI for metric, R otherwise.
            const std::string tail = "ER* = " + FText("%.2f", double(rating)) + ", Eff. " +
                                     report_label(*this, units::Quantity::Insulation) + "= " + FText("%.2f", double(rsi));
            Table{rep, codeBlock, "WindowCodeTable"}.row(
                {stripe(long(codes.size())), cell(RAWCHR.WINDOWNAME(L, 2, J).view()), esc(code), esc(text + tail)});
        }
    }
    // The clamp keeps k within the 32 entries read below; zero or a negative count leaves out both
    // user code blocks.
    const int users = std::clamp<int>(CALDAT.NUMUSRWCD, 0, 32);
    if (users > 0) {
        long b = Block("WindowUserCodeSchedule");
        Table t{rep, b, "WindowUserCodeTable"};
        t.header();
        for (int k = 1; k <= users; ++k)
            t.row({stripe(k - 1), cell(CALDATC.USRWCD(k).view()), cell(RAWCHR.UWCDES(k).view()),
                   esc(GetListText(6671, CALDAT.UWCINT(k)))});
        // The same codes are listed a second time in the same order, now with their five figures,
        // so a reader can match the two tables row by row.
        b = Block("WindowUserCodeData");
        Table d{rep, b, "WindowUserCodeDataTable"};
        d.header();
        for (int k = 1; k <= users; ++k)
            d.row({stripe(k - 1), cell(CALDATC.USRWCD(k).view()), F("%.3f", CALDAT.UWCVAL(1, k)),
                   F("%.3f", CALDAT.UWCVAL(2, k)), F("%.3f", CALDAT.UWCVAL(3, k)), F("%.1f", CALDAT.UWCVAL(4, k)),
                   F("%.3f", CALDAT.UWCVAL(5, k))});
    }
}

// ------------------------------------------------------------ components
namespace {
// The state of one code schedule while its components are walked: where it goes in the template,
// and which codes it already holds.
struct CodeSchedule {
    const char* block;
    const char* table;
    // Stays -1 until a code is accepted, so a schedule without codes never appears on the page.
    long index = -1;
    // Serves both to drop repeated codes and to count the rows for striping.
    std::vector<std::string> listed;
};
}  // namespace

// Ceilings, main walls, exposed floors and doors are handled in turn: each component gets a row,
// and for the first three its code is offered to a schedule of its own. Doors have no code
// schedule. Groups without entries are left out.
void CFullHouseReport::AddComponentSchedulesSection() {
    using namespace qor;
    trace_section("AddComponentSchedulesSection");
    CHTMLReport& rep = *m_pReport;
    auto entry = [&](CodeSchedule& s, std::string_view field, std::string_view name, int kind) {
        const std::string code = CReportBase::FixedText(field);
        // Left out are codes already listed, codes that start with a blank, the code of ten zeros,
        // and codes whose second character is '1'. So "2100000000" is dropped and "2200000000" is
        // listed.
        if (is_listed(s.listed, code) || code[0] == ' ' || code == "0000000000" || (code.size() > 1 && code[1] == '1'))
            return;
        // The block is made in the middle of the component rows. That does not disturb them, since
        // each table holds its own block index.
        if (s.index < 0) {
            s.index = Block(s.block);
            rep.AddTableRow(s.table, "Header", s.index, 0);
        }
        s.listed.push_back(code);
        Table{rep, s.index, s.table}.row(
            {stripe(long(s.listed.size())), cell(name), esc(code), esc(DescribeCode(code, kind))});
    };
    // Writes the header with its unit labels and returns the table, ready for rows. `length` is
    // false for exposed floors, whose rows carry area and resistance but no length.
    auto header = [&](long b, const char* table, bool length) {
        Table t{rep, b, table};
        const long h = t.header();
        if (length) t.header_key(h, "Ch2", GetUnitLabel(0));
        t.header_key(h, "Ch3", GetUnitLabel(1));
        t.header_key(h, "Ch3a", GetUnitLabel(4));
        return t;
    };
    Block("BuildingParameterDetails");
    const int ceilings = std::clamp<int>(RAWDAT.NTRIES(1), 0, 64);
    if (ceilings != 0) {
        Table t = header(Block("CeilingComponents"), "CeilingComponentsTable", true);
        CodeSchedule s{"CeilingCodeScehdule", "CeilingCodeScheTable", -1, {}};
        for (int k = 1; k <= ceilings; ++k) {
            // ROOFSL is rise over run, so 0.3333 is shown as "4.0/12".
            t.row({stripe(k - 1), cell(RAWCHR.AGNAME(1, 1, k).view()), esc(GetListText(6511, RAWDAT.WCFINT(1, 1, k))),
                   cell(RAWCHR.AGNAME(1, 2, k).view()), F("%.1f/12", RAWDAT.ROOFSL(k) * 12.0),
                   F("%.2f", RAWDAT.WCFREL(1, 1, k)), F("%.2f", CALDAT.ELAREA(1, k)), F("%.2f", CALDAT.ELRVAL(1, k))});
            entry(s, RAWCHR.WCFCOD(1, k).view(), RAWCHR.AGNAME(1, 2, k).view(), 1);
        }
    }
    const int walls = std::clamp<int>(RAWDAT.NTRIES(2), 0, 64);
    if (walls != 0) {
        Table t = header(Block("MainWallComponents"), "MainWallCompTable", true);
        CodeSchedule s{"WallCodeSchedule", "WallCodeScheTable", -1, {}};
        for (int k = 1; k <= walls; ++k) {
            t.row({stripe(k - 1), cell(RAWCHR.AGNAME(2, 1, k).view()), cell(RAWCHR.AGNAME(2, 2, k).view()),
                   esc(reports::Shown(FixedText(RAWCHR.LTLCOD(1, k).view()))), esc(CoreListItem(449, RAWDAT.WCFINT(2, 1, k))),
                   I(RAWDAT.WCFINT(2, 2, k)), I(RAWDAT.WCFINT(2, 3, k)), F("%.2f", RAWDAT.WCFREL(2, 1, k)),
                   F("%.2f", RAWDAT.WCFREL(2, 2, k)), F("%.2f", CALDAT.ELAREA(2, k)), F("%.2f", CALDAT.ELRVAL(2, k))});
            // The first two characters choose the kind for DescribeCode: "18" gives 19, anything
            // else 2. The kind matters only when the code is described character by character; 19
            // then has no list at steps 6 and 9, where 2 has one.
            const std::string_view code = RAWCHR.WCFCOD(2, k).view();
            entry(s, code, RAWCHR.AGNAME(2, 2, k).view(), code.substr(0, 2) == "18" ? 19 : 2);
        }
    }
    const int floors = std::clamp<int>(RAWDAT.NTRIES(4), 0, 64);
    if (floors != 0) {
        Table t = header(Block("ExposedFloors"), "ExposedFloorsTable", false);
        CodeSchedule s{"ExposedFloorSchedule", "FloorCodeScheTable", -1, {}};
        for (int k = 1; k <= floors; ++k) {
            t.row({stripe(k - 1), cell(RAWCHR.AGNAME(4, 1, k).view()), cell(RAWCHR.AGNAME(4, 2, k).view()),
                   F("%.2f", CALDAT.ELAREA(4, k)), F("%.2f", CALDAT.ELRVAL(4, k))});
            entry(s, RAWCHR.WCFCOD(4, k).view(), RAWCHR.AGNAME(4, 2, k).view(), 5);
        }
    }
    const int doors = std::clamp<int>(RAWDAT.NTRIES(3), 0, 64);
    if (doors != 0) {
        Table t = header(Block("Doors"), "DoorsTable", true);
        for (int k = 1; k <= doors; ++k) {
            const std::string name = CReportBase::FixedText(RAWCHR.AGNAME(3, 1, k).view());
            // Door locations stand in row 9 of CMPLOC, after the eight rows of the window
            // orientations.
            const std::string where = LocationText(ReadLocation(RAWCHR.CMPLOC(9, k).view()), "Door", name);
            t.row({stripe(k - 1), esc(name), where, esc(CoreListItem(267, RAWDAT.WCFINT(3, 1, k))),
                   F("%.2f", RAWDAT.WCFREL(3, 1, k)), F("%.2f", RAWDAT.WCFREL(3, 2, k)), F("%.2f", CALDAT.ELAREA(3, k)),
                   F("%.2f", CALDAT.ELRVAL(3, k))});
        }
    }
    const int users = std::clamp<int>(CODAT1.UCODCNT, 0, 32);
    if (users > 0) {
        const long b = Block("UserDefinedStuctureCodesSchedule");
        Table t{rep, b, "UserDefinedTable"};
        t.header();
        for (int k = 1; k <= users; ++k)
            t.row({stripe(k - 1), cell(CODAT2.USTRCD(k).view()), cell(CODAT2.UCODSTR(k).view())});
    }
}

// A code's description without the parts that do not apply: the layers a
// code leaves out are described as "N/A" (in French "S/O"), one part of the
// list each; a description of such parts alone stays as it is.
static std::string WithoutNotApplicable(const std::string& description) {
    // Both words are tested below, so parts marked "N/A" are dropped whatever word the report's
    // language uses.
    const std::string na = NotApplicable();
    std::string out;
    std::size_t at = 0;
    // The `<=` lets an empty last part be looked at too. "Wood, N/A, Brick" is cut at 0, 6 and 11
    // and gives "Wood, Brick"; the next start, 18, is past the end and stops the loop.
    while (at <= description.size()) {
        std::size_t end = description.find(", ", at);
        if (end == std::string::npos) end = description.size();
        const std::string part = description.substr(at, end - at);
        // Blanks are trimmed for the comparison only; a part that is kept goes out with its own
        // spacing.
        const std::size_t a = part.find_first_not_of(' '), z = part.find_last_not_of(' ');
        const std::string word = a == std::string::npos ? std::string() : part.substr(a, z - a + 1);
        if (word != "N/A" && word != na) out += (out.empty() ? "" : ", ") + part;
        at = end + 2;
    }
    return out.empty() ? description : out;
}

// The lists that describe the characters of a code, by kind and step; 0
// where the step has no list (it then shows "N/A").
std::string CFullHouseReport::DescribeCode(const std::string& text, int kind) const {
    // Trailing blanks must go first, because the length alone decides which describer is called
    // and where the reading by character starts.
    const std::string code = text.substr(0, std::size_t(rt::len_trim(text)));
    const int len = int(code.size());
    // A standard code is described by the calculation's own describers,
    // layer by layer, in the words of the text report.
    {
        auto lines = std::make_unique<qor::CodeLines>();
        // A code of another length calls no describer, so n stays 0, no line is read and the code
        // is described by character.
        rt::int32 n = 0;
        if (len == 10) qor::STRSTR(code, n, *lines, 64);
        else if (len == 7) qor::BSMST7(code, n, *lines, 64);
        else if (len == 5) qor::BSMST5(code, n, *lines, 64);
        std::string out;
        // Blank lines are skipped and the others joined with one space; the cap keeps the index
        // within 480 whatever count comes back.
        for (int i = 1; i <= std::min<int>(n, 480); ++i) {
            std::string l = CReportBase::FixedText((*lines)(i).view());
            const std::size_t b = l.find_first_not_of(' ');
            if (b == std::string::npos) continue;
            if (!out.empty()) out += ' ';
            out += l.substr(b);
        }
        // A code the describers cannot read (they say so in the lines) is
        // described character by character below.
        if (!out.empty() && out.find("ERROR") == std::string::npos) return WithoutNotApplicable(out);
    }
    const char c1 = len > 1 ? code[1] : ' ', c2 = len > 2 ? code[2] : ' ';
    auto in = [](char c, char a, char b) { return c >= a && c <= b; };
    // Gives the list number for a step. Kinds 3, 13, 15 and 18 have fixed lists; for the others
    // the choice also depends on the second and third characters of the code. Steps start at 1, so
    // entry 0 of the arrays is unused.
    auto list_of = [&](int step) -> int {
        switch (kind) {
        case 3: {
            static const int l[10] = {0, 6517, 6519, 6521, 6527, 6523, 6525, 0, 6493, 0};
            return l[step];
        }
        case 13: return step == 1 ? 6505 : step == 2 ? 6507 : step == 3 ? 6509 : 0;
        case 15: {
            static const int l[10] = {0, 6639, 6641, 6495, 6485, 6643, 6489, 0, 6493, 0};
            return l[step];
        }
        case 18: {
            static const int l[10] = {0, 6639, 6641, 6643, 6683, 6491, 0, 0, 6493, 0};
            return l[step];
        }
        default: break;
        }
        switch (step) {
        case 1: return (kind == 1 || kind == 2 || kind == 5 || kind == 14 || kind == 16 || kind == 17 || kind == 19) ? 6473 : 0;
        // In a ten-character code, step 1 describes the second character and this step the third,
        // so the second character decides which list explains the one after it.
        case 2:
            switch (c1) {
            case '2': return 6475;
            case '3': return 6477;
            case '4': return 6479;
            case '5': return 6481;
            case '6': return 6499;
            case '7': return 6503;
            default: return 0;
            }
        case 3:
            // With '6' as second character the third one decides whether a list applies. A '5'
            // there gives no list at this step but does at steps 4 and 5, whose range runs to '5'.
            if (c1 == '6') return in(c2, '0', '4') || in(c2, 'D', 'F') ? 6501 : 0;
            return c1 == '7' || c1 == '8' ? 0 : 6483;
        case 4:
            if (c1 == '6') return in(c2, '0', '5') || in(c2, 'D', 'F') ? 6501 : 0;
            return c1 == '7' ? 0 : 6485;
        case 5:
            if (c1 == '6') return in(c2, '0', '5') || in(c2, 'D', 'F') ? 6487 : 0;
            return c1 == '7' ? 0 : 6487;
        case 6: return kind == 19 ? 0 : 6489;
        case 7: return kind == 1 || kind == 14 ? 0 : 6491;
        case 8: return kind == 1 || kind == 14 ? 0 : kind == 16 ? 6683 : 6493;
        case 9: return kind == 2 || kind == 17 ? 6495 : kind == 5 || kind == 16 ? 6497 : 0;
        default: return 0;
        }
    };
    std::string out;
    // A ten-character code is read from its second character, so step 9 reaches the last one.
    // Other codes are read from the first: with seven characters, steps 8 and 9 fall past the end
    // and are skipped, not shown as not applicable.
    int p = len == 10 ? 1 : 0;
    bool first = true;
    for (int step = 1; step <= 9; ++step, ++p) {
        if (p >= len) continue;
        const int list = list_of(step);
        // The distance from '0' is the entry number in the list: '3' gives 3, and letters go on
        // above the digits, so 'D' gives 20.
        const std::string t = list == 0 ? reports::NotApplicable() : GetListText(unsigned(list), code[std::size_t(p)] - '0');
        // A flag is used and not a test for empty text, so an empty first description still gets
        // its comma and the parts keep their places.
        if (!first) out += ", ";
        out += t;
        first = false;
    }
    // Parts that do not apply stay in this text; only the describers' text above has them removed.
    return out;
}
