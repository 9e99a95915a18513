// The export tables: interning of the variables' format codes and the
// selections built from the numbered lists or the user's selection file.
#include "rt/std_common.h"

#include <cctype>
#include <string>

#include "qor/blocks/all.h"
#include "qor/export.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "range_check.h"
#include "state.h"

namespace qor {
namespace exportst {

// The one State of the process, built on first use. Callers share it by reference, and a reset
// assigns over it, so references already taken stay valid.
State& st() {
    static State s;
    return s;
}

// An empty resolved path stays empty: adding the separator to it would turn it into the root
// folder.
std::string data_folder() {
    std::string f = FILNAM.HFILES(7).trimmed();
    std::string native = rt::resolve_path(f);
    if (!native.empty() && native.back() != '/') native += '/';
    return native;
}

// The name is joined to HFILES(7) with no separator added, so the stored folder must already end
// in one.
std::string find_in_data_folder(const std::string& name) {
    const std::string stored = FILNAM.HFILES(7).trimmed() + name;
    if (!rt::file_exists(stored)) return "";
    return rt::resolve_path(stored);
}

}  // namespace exportst

namespace {
using exportst::st;

std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

// The selection text rules: blanks removed, empty fields dropped, a comma
// at the end.
std::string compress(std::string_view line) {
    // First pass: blanks, line ends and NULs go wherever they stand, also inside a name, so "AB C"
    // is read as "ABC".
    std::string out;
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0') out += c;
    // Second pass: a comma is written only after a field that has characters. "A,,B" becomes
    // "A,B," and a line of commas alone becomes empty, which the callers skip.
    std::string r;
    bool field = false;
    for (char c : out) {
        if (c == ',') {
            if (field) r += ',';
            field = false;
        } else {
            r += c;
            field = true;
        }
    }
    // The closing comma is what take_names relies on. Without it find would return npos, and npos
    // + 1 wraps to 0, so the line would be read again from its start.
    if (field) r += ',';
    return r;
}

// Outcome of taking the names of one work line.
enum class Take { more, endselect, stop };

// Takes the names of one compressed line into the selection.  `end` gets
// 235 (bad length), 234 (not found, ENDSELECT included) or 236 (over 512
// names); `name_out` the name that ended it.
Take take_names(const std::string& work, rt::int32& end, std::string& name_out) {
    auto& M = MCP002;
    std::size_t at = 0;
    while (at < work.size()) {
        const std::size_t p = work.find(',', at);
        const std::string name = work.substr(at, p - at);
        at = p + 1;
        name_out = name;
        // Names are compared in a 16-column field, but a name may have at most 15 characters.
        if (name.empty() || name.size() > 15) {
            end = 235;
            return Take::stop;
        }
        // Variables are numbered from 1, so 0 means not found. The first match wins; a name listed
        // twice in the selection is added twice.
        int found = 0;
        for (int v = 1; v <= M.NumVar && v <= 512; ++v)
            if (AUDECM.VARLIST(v).view() == exportst::pad(name, 16)) {
                found = v;
                break;
            }
        // ENDSELECT is looked for only after the variable search has failed, and by its first nine
        // characters. It sets `end` to 234 like an unknown name, so callers must tell the two
        // apart by the returned Take.
        if (found == 0) {
            end = 234;
            return name.compare(0, 9, "ENDSELECT") == 0 ? Take::endselect : Take::stop;
        }
        // Tested after the lookup, so that ENDSELECT is still accepted when 512 names are already
        // selected; only a 513th variable fails.
        if (M.nSelect >= 512) {
            end = 236;
            return Take::stop;
        }
        ++M.nSelect;
        M.IWANT(M.nSelect) = found;
    }
    return Take::more;
}

}  // namespace

bool export_tables_ready() { return st().tables_ready; }

// Gives each distinct format code one entry in FMTSPC and points every variable at its entry
// through FMTPTR, then derives width and type per entry. The ready flag is cleared first and set
// only at the end, so a failed call leaves the tables marked unusable.
bool INISTR() {
    auto& M = MCP002;
    st().tables_ready = false;
    M.NumFmp = 0;
    if (M.NumVar < 0 || M.NumVar > 512) {
        WINMB(" The export tables hold" + rt::fwrite("(I6)", {M.NumVar}) +
              " variables, more than 512: the exports are not available");
        M.NumVar = 0;
        return false;
    }
    // For the codes F8.2, I4, F8.2 the pointers become 1, 2, 1 and NumFmp becomes 2.
    for (int i = 1; i <= M.NumVar; ++i) {
        int j = 0;
        for (int k = 1; k <= M.NumFmp; ++k)
            if (M.FMTSPC(k).view().substr(0, 8) == M.FMTS(i).view()) {
                j = k;
                break;
            }
        if (j == 0) {
            if (M.NumFmp >= 32) {
                WINMB(" The export variables use more than 32 distinct formats (variable" +
                      rt::fwrite("(I4)", {i}) + "): the exports are not available");
                M.NumFmp = 0;
                return false;
            }
            ++M.NumFmp;
            M.FMTSPC(M.NumFmp) = M.FMTS(i).view();
            j = M.NumFmp;
        }
        M.FMTPTR(i) = j;
    }
    // A separate loop, because the search above compares raw codes and this one replaces them with
    // parenthesised formats.
    for (int j = 1; j <= M.NumFmp; ++j) {
        const std::string c(M.FMTSPC(j).view().substr(0, 8));
        const char letter = c[0];
        std::string wt = c.substr(1, 4);
        int n = int(rtrim(wt).size());
        if (n < 1) n = 1;
        int width = 0, type = 0;
        if (letter == 'A' || letter == 'I') {
            // At most two characters are read as the width: "A16" gives 16, "I4" gives 4. Another
            // character than a digit or blank makes the width -1, which leads to the text fallback
            // below.
            const std::string digits = wt.substr(0, n == 1 ? 1 : 2);
            for (char d : digits)
                if (std::isdigit(static_cast<unsigned char>(d))) width = width * 10 + (d - '0');
                else if (d != ' ') { width = -1; break; }
            type = letter == 'A' ? 1 : 3;
        } else if (letter == 'F') {
            type = 2;
            // Only the part before the point counts: "F10.2" gives width 10.
            for (char d : wt) {
                if (d == '.' || d == ' ') break;
                if (!std::isdigit(static_cast<unsigned char>(d))) { width = -1; break; }
                width = width * 10 + (d - '0');
            }
        }
        if (type == 0 || width <= 0) {
            // A code that is no format: its values are written as texts of
            // 16 characters so that the row stays readable.
            BYEQOR(9032);
            M.FMTWID(j) = 16;
            M.VTYPES(j) = 1;
            M.FMTSPC(j) = "(A16,a1)";
            continue;
        }
        M.FMTWID(j) = width;
        M.VTYPES(j) = type;
        const std::string cut = rtrim(c);
        // "A16" becomes "(A16,a1)" and "F8.2" becomes "(F8.2)"; only text formats take a second
        // item.
        M.FMTSPC(j) = type == 1 ? "(" + cut + ",a1)" : "(" + cut + ")";
    }
    WINMSG(" End   INISTR, NumVar, NumFmp=" + rt::fwrite("(2I5)", {M.NumVar, M.NumFmp}));
    st().tables_ready = true;
    return true;
}

// Builds the selection from numbered lists, starting at list `res`, and returns 0 only when
// ENDSELECT was reached, else 99. After a failure the names already taken remain in IWANT, so the
// result must be checked before the selection is used.
rt::int32 INISEL(const rt::int32& res) {
    auto& M = MCP002;
    rt::int32 err = 99, end = 0;
    M.nSelect = 0;
    int count = 0, item = 0, list = res;
    WINMSG(" Start INISEL, Res=" + rt::fwrite("(2I5)", {res, M.NumVar}));
    std::string last;
    while (end == 0) {
        ++count;
        ++item;
        // A list supplies items 1 to 15, then reading goes on in the next one: with res = 3, the
        // 17th pass reads item 2 of list 4.
        if (item == 16) {
            ++list;
            item = 1;
        }
        // The list's own count: a list that ends before item 15 ends the
        // selection text (it is not read again from its first item).
        rt::int32 items = 0;
        rt::FText<64> blank;
        GETTGL(-list, items, blank);
        // Running out of items before ENDSELECT leaves err at 99, so it is reported below as an
        // error.
        if (item > items) {
            end = 236;
            break;
        }
        rt::FText<64> text;
        // GETTGL gets a copy, so the call cannot move the loop's own position.
        rt::int32 it = item;
        GETTGL(list, it, text);
        const std::string used = text.trimmed();
        if (used.empty()) continue;
        WINMSG(rt::fwrite("(I6,2I3,2X,A)", {list, count, item, std::string_view(used)}));
        const std::string work = compress(used);
        if (work.empty()) continue;
        const Take t = take_names(work, end, last);
        if (t == Take::endselect) err = 0;
        else if (t == Take::stop && end == 235)
            WINMSG("Selection ill= undefined      " + rt::fwrite("(2I4)", {int(last.size()), 0}));
        else if (t == Take::stop && end == 234)
            WINMB(" IniSel-Selection not in list " + exportst::pad(last, 16) +
                  rt::fwrite("(4I6)", {count, item, list, 0}));
        else if (t == Take::stop && end == 236)
            WINMB(" Max selections" + rt::fwrite("(I5)", {M.nSelect}) + "  " + exportst::pad(last, 16) +
                  " Unable to create EXPORT list in IniSel");
    }
    if (err != 0) {
        const std::string msg = " Spreadsheet variable Selection error" + rt::fwrite("(2I5)", {err, end});
        WINMSG(msg);
        WINMB(msg);
        BYEQOR(0);
    }
    return err;
}

// Builds the same shared selection as INISEL, but from the text of a file. Reading stops at
// ENDSELECT or the first bad name, and whatever follows is ignored; ierr is 0 only for ENDSELECT.
void GET_EXPORT_VARS(std::string_view text, rt::int32& ierr) {
    auto& M = MCP002;
    ierr = 99;
    // This discards any selection INISEL or an earlier call left in the shared table, which is why
    // the user export copies its own out.
    M.nSelect = 0;
    std::size_t at = 0;
    rt::int32 end = 0;
    std::string last_line, name;
    bool stopped = false;
    while (at < text.size() && !stopped) {
        std::size_t nl = text.find('\n', at);
        if (nl == std::string_view::npos) nl = text.size();
        std::string line(text.substr(at, nl - at));
        at = nl + 1;
        // The cut comes before blanks are removed, so leading blanks use up columns and a name
        // crossing column 80 is shortened.
        if (line.size() > 80) line.resize(80);
        last_line = line;
        const std::string work = compress(line);
        if (work.empty()) continue;
        const Take t = take_names(work, end, name);
        if (t == Take::endselect) {
            ierr = 0;
            stopped = true;
        } else if (t == Take::stop) {
            stopped = true;
            if (end == 234) {
                const std::string msg = " GET_EXPORT_VARS-Selection not in list " + name;
                WINMSG(msg);
                WINMB(msg);
            } else if (end == 236) {
                const std::string msg = " Max selections" + rt::fwrite("(I5)", {M.nSelect}) + "  " +
                                        exportst::pad(name, 16) +
                                        " Unable to create EXPORT list in GET_EXPORT_VARS";
                WINMSG(msg);
                WINMB(msg);
            }
        }
    }
    // The text ended without ENDSELECT: ierr is still 99, even if every name was found.
    if (!stopped) {
        WINMB(" GET_EXPORT_VARS error   -1  " + last_line);
        WINMSG(" " + last_line);
    }
    if (ierr != 0) {
        WINMB(" Spreadsheet variable Selection error" + rt::fwrite("(I5)", {ierr}));
        BYEQOR(0);
    }
}

// Restores the first-call flags, so the next user export looks for its selection file again, and
// clears tables_ready, so INISTR runs again before that selection is built. The shared MCP002
// tables are not cleared here.
void reset_export_state() {
    st() = exportst::State{};
    exportst::range_tables() = exportst::RangeTables{};
    exportst::last_check_failures().clear();
}

}  // namespace qor
