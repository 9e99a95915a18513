/*
 * Reads the program's texts, dialogs, menus, toolbars, shortcut keys and picture names from
 * "*.en.txt" and "*.fr.txt" sources and looks them up by number. A folder is either loaded whole
 * by load_program_resources() or merely listed by open_program_resources(), after which the
 * lookups read a language's sources on first need. Both paths end in shared static maps:
 * program_sets() for entries by language, and modules(), where load_string() finds texts. Lookups
 * turn to English when the current language has nothing. Errors of a late read are kept in
 * opened() for read_program_texts() and program_resource_error() to report.
 */
#include "rt/std_common.h"

#include "docview/resources.h"

#include "rt/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include <dirent.h>
#include <sys/stat.h>

namespace dv {
namespace {

// Module name, then language, then the texts. The folder's texts are held under "program";
// register_strings() adds other modules beside it. The map lives inside the function, so it exists
// from the first call, even one made while other static objects are still being built.
std::map<std::string, std::map<int, StringTable>>& modules() {
    static std::map<std::string, std::map<int, StringTable>> m;
    return m;
}

Language& current_language() {
    static Language l = English;
    return l;
}

// Entries by language number, filled by register_resources() and emptied by reset_resources().
// Several find functions hand out pointers into these maps.
std::map<int, ResourceSet>& program_sets() {
    static std::map<int, ResourceSet> s;
    return s;
}

// Empty fields are kept: "a||b" gives three fields and an empty string gives one.
// parse_resources() counts on this, since f[0] must exist and an empty caption or control text
// still fills its place.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(std::count(s.begin(), s.end(), sep)) + 1);
    for (std::size_t at = 0;;) {
        const std::size_t end = s.find(sep, at);
        if (end == std::string::npos) {
            out.emplace_back(s, at);
            return out;
        }
        out.emplace_back(s, at, end - at);
        at = end + 1;
    }
}

// The words of a text separated by white space, as a stream reads them
// (one word after another with >>).
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (true) {
        while (at < s.size() && is_blank(s[at])) ++at;
        if (at == s.size()) return out;
        std::size_t end = at;
        while (end < s.size() && !is_blank(s[end])) ++end;
        out.emplace_back(s.substr(at, end - at));
        at = end;
    }
}

// "\n" and "\t" written out in a source become the characters.
std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Both characters are consumed together, so a written-out double backslash followed by n
        // gives one backslash and an n, not a line break. Any other backslash stays as it is, also
        // one at the very end.
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == 't' || s[i + 1] == '\\')) {
            out += s[i + 1] == 'n' ? '\n' : s[i + 1] == 't' ? '\t' : '\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The whole word must be a number within lo to hi: "12x" fails because only two of its three
// characters are used. stol throws on text without digits and on overflow, which also counts as
// failure; *v is written only on success.
bool to_int(const std::string& s, long lo, long hi, long* v) {
    if (s.empty()) return false;
    std::size_t used = 0;
    long n;
    try {
        n = std::stol(s, &used);
    } catch (...) {
        return false;
    }
    if (used != s.size() || n < lo || n > hi) return false;
    *v = n;
    return true;
}

// One table serves both directions, control_kind_name() and control_kind_from_name(), so a new
// kind needs just one row here to be readable from a source.
const std::pair<ControlKind, const char*> kKinds[] = {
    {ControlKind::Static, "static"},   {ControlKind::Picture, "picture"},   {ControlKind::Edit, "edit"},
    {ControlKind::Button, "button"},   {ControlKind::DefButton, "defbutton"}, {ControlKind::Check, "check"},
    {ControlKind::Check3, "check3"},   {ControlKind::Radio, "radio"},       {ControlKind::Group, "group"},
    {ControlKind::Combo, "combo"},     {ControlKind::List, "list"},         {ControlKind::ListCtrl, "listctrl"},
    {ControlKind::Tree, "tree"},       {ControlKind::Progress, "progress"}, {ControlKind::Spin, "spin"},
    {ControlKind::DateTime, "datetime"},
};

// Of a folder opened to be read as far as it is used: its texts of a
// language, and its other entries of a language, read when first needed.
void read_opened_texts(int lang);
void read_opened_entries(int lang);

// Looks in one map of ResourceSet, named by the member pointer, first in the current language and
// then in English. The choice is made per id: a French set without dialog 100 still gives the
// English one. The pointer returned leads into program_sets() and is good until reset_resources().
template <class T>
const T* lookup(const std::map<unsigned, T> ResourceSet::*member, unsigned id) {
    auto& sets = program_sets();
    for (int lang : {static_cast<int>(current_language()), static_cast<int>(English)}) {
        // Must come before the find, because this read may be what creates the language's set.
        // With French current, the English entries are read only after an id is missed in French.
        read_opened_entries(lang);
        auto s = sets.find(lang);
        if (s == sets.end()) continue;
        auto it = (s->second.*member).find(id);
        if (it != (s->second.*member).end()) return &it->second;
    }
    return nullptr;
}

}  // namespace

// Replaces the module's whole table for that language, where register_resources() merges id by id.
bool register_strings(const std::string& module, Language lang, const StringTable& table) {
    if (module.empty()) return false;
    modules()[module][lang] = table;
    return true;
}

void unregister_strings(const std::string& module) { modules().erase(module); }

// The fallback is used only for an id that is not found; a text that is present but empty is
// returned as empty.
std::string load_string_or(unsigned id, const char* fallback) {
    bool found = false;
    std::string t = load_string(id, &found);
    return found ? t : std::string(fallback);
}

// "%1 of %2" with "3" and "7" gives "3 of 7". A single digit is read, so "%10" is the first value
// followed by a 0, and "%0" stays as written. Inserted values are not scanned again, so a '%'
// inside one has no effect.
std::string fill_values(const std::string& t, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char d = i + 1 < t.size() ? t[i + 1] : '\0';
        if (t[i] == '%' && d >= '1' && d <= '9') {
            const std::size_t k = std::size_t(d - '1');
            // A marker with no value for it vanishes from the text.
            if (k < values.size()) out += values[k];
            ++i;
        } else {
            out += t[i];
        }
    }
    return out;
}

// Searches the modules in name order and returns the first text with this id, so an id shared
// between modules resolves to the earlier name. found may be null; an absent id gives an empty
// string.
std::string load_string(unsigned id, bool* found) {
    read_opened_texts(current_language());
    if (current_language() != English) {
        // A language without texts of its own reads as English.
        auto p = modules().find("program");
        if (p == modules().end() || !p->second.count(current_language())) read_opened_texts(English);
    }
    for (const auto& [name, langs] : modules()) {
        auto t = langs.find(current_language());
        // English stands in for a module's missing table, not for a missing id: a module that has
        // a French table is searched in French alone.
        if (t == langs.end()) t = langs.find(English);
        if (t == langs.end()) continue;
        auto s = t->second.find(id);
        if (s != t->second.end()) {
            if (found) *found = true;
            return s->second;
        }
    }
    if (found) *found = false;
    return {};
}

Language language() { return current_language(); }
// Loads no resources itself: an opened folder's sources of the new language are read at the next
// lookup. Pointers got earlier from the find functions still lead to the former language's
// entries.
void set_language(Language lang) {
    current_language() = lang;
    // The system's reasons and the platform's phrases in the messages
    // follow the windows' language.
    rt::set_reason_language(lang == French);
}

// The first variable that is set and not empty decides, even when it names neither language:
// LC_ALL=de_DE gives -1 though LANG says fr_FR. "fr_CA.UTF-8" counts as French by its first two
// letters.
int environment_language() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        if (!std::strncmp(v, "fr", 2)) return French;
        if (!std::strncmp(v, "en", 2)) return English;
        return -1;
    }
    return -1;
}

const char* control_kind_name(ControlKind k) {
    for (auto& [kind, name] : kKinds)
        if (kind == k) return name;
    return "static";
}

bool control_kind_from_name(const std::string& name, ControlKind* k) {
    for (auto& [kind, n] : kKinds)
        if (name == n) {
            *k = kind;
            return true;
        }
    return false;
}

bool ControlTemplate::HasStyle(const std::string& s) const {
    return std::find(styles.begin(), styles.end(), s) != styles.end();
}

const ControlTemplate* DialogTemplate::Find(unsigned cid) const {
    for (const auto& c : controls)
        if (c.id == cid) return &c;
    return nullptr;
}

// The kind is part of the key because numbers are unique only within a kind: dialog 100 and menu
// 100 are different entries.
std::vector<std::pair<std::string, unsigned>> ResourceSet::Keys() const {
    std::vector<std::pair<std::string, unsigned>> k;
    for (auto& [id, v] : strings) k.emplace_back("text", id);
    for (auto& [id, v] : dialogs) k.emplace_back("dialog", id);
    for (auto& [id, v] : menus) k.emplace_back("menu", id);
    for (auto& [id, v] : toolbars) k.emplace_back("toolbar", id);
    for (auto& [id, v] : accelerators) k.emplace_back("accel", id);
    for (auto& [id, v] : documents) k.emplace_back("document", id);
    for (auto& [id, v] : pictures) k.emplace_back("picture", id);
    for (auto& [id, v] : icons) k.emplace_back("icon", id);
    for (auto& [id, v] : tools) k.emplace_back("tool", id);
    return k;
}

// Goes line by line with the open entry held in kind and num. Entries are written into out as they
// are met, so after a failure out holds the part read so far. The error names the line where
// reading stopped; error may be null.
bool parse_resources(const std::string& text, ResourceSet& out, std::string* error) {
    // The entry kinds, by their index in the set of entries seen.
    static constexpr std::string_view kinds[] = {"text",     "dialog",  "menu", "toolbar", "accel",
                                                 "document", "picture", "icon", "tool"};
    int lineno = 0;
    std::string kind;  // the entry being read
    unsigned num = 0;
    bool text_pending = false;
    std::vector<std::vector<MenuItem>*> menu_stack;
    std::set<std::pair<std::size_t, unsigned>> seen;
    auto fail = [&](const std::string& what) {
        if (error) *error = "line " + std::to_string(lineno) + ": " + what;
        return false;
    };
    // Checks that the entry just read is complete. It runs at each '@' line, before kind and num
    // change, and once more at the end for the last entry.
    auto finish = [&]() -> bool {
        if (text_pending) return fail(kind + " " + std::to_string(num) + " has no \"|\" line");
        if (kind == "menu" && menu_stack.size() > 1) return fail("menu " + std::to_string(num) + " lacks an \"end\"");
        return true;
    };
    // Line by line, as a stream's getline splits the text: each '\n' ends
    // a line, a last line without one is a line too.
    const char* next = text.data();
    const char* const stop = next + text.size();
    while (next < stop) {
        const char* eol = static_cast<const char*>(std::memchr(next, '\n', std::size_t(stop - next)));
        if (!eol) eol = stop;
        std::string_view line(next, std::size_t(eol - next));
        next = eol + 1;
        // Counted before comments and blank lines are skipped, so the number matches the line in
        // the file.
        ++lineno;
        // Line ends of "\r\n" are accepted; otherwise the '\r' would become part of a text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '@') {
            if (!finish()) return false;
            // "@kind number|rest": the kind is the line's first word.
            std::size_t at = 1;
            while (at < line.size() && is_blank(line[at])) ++at;
            std::size_t end = at;
            while (end < line.size() && !is_blank(line[end])) ++end;
            kind.assign(line.substr(at, end - at));
            const std::string_view rest = line.substr(end);
            std::string_view numtext = rest, after;
            // "@picture 12|open.png" leaves " 12" as numtext and "open.png" as after. Without a
            // bar, the whole rest is searched for the number.
            const std::size_t bar = rest.find('|');
            if (bar != std::string_view::npos) numtext = rest.substr(0, bar), after = rest.substr(bar + 1);
            // The number: the first word before any '|'.
            std::size_t w = 0;
            while (w < numtext.size() && is_blank(numtext[w])) ++w;
            std::size_t we = w;
            while (we < numtext.size() && !is_blank(numtext[we])) ++we;
            long n = -1;
            if (!to_int(std::string(numtext.substr(w, we - w)), 0, 65535, &n))
                return fail("a number from 0 to 65535 is expected after @" + kind);
            num = static_cast<unsigned>(n);
            const std::size_t k = std::size_t(std::find(std::begin(kinds), std::end(kinds), kind) - std::begin(kinds));
            if (k == std::size(kinds)) return fail("unknown entry @" + kind);
            // A repeat within one source is refused here; parse_sources() makes the same check
            // between sources. The kind's index is in the key, so different kinds may share a
            // number.
            if (!seen.insert({k, num}).second) return fail(kind + " " + std::to_string(num) + " is defined twice");
            menu_stack.clear();
            text_pending = false;
            if (kind == "text" || kind == "document") {
                text_pending = true;
            } else if (kind == "dialog") {
                // Naming the entry creates it, so a dialog, menu, toolbar or key table without
                // further lines still exists and can be found.
                out.dialogs[num].id = num;
            } else if (kind == "menu") {
                menu_stack.push_back(&out.menus[num]);
            } else if (kind == "toolbar") {
                out.toolbars[num];
            } else if (kind == "accel") {
                out.accelerators[num];
            } else if (kind == "picture" || kind == "icon" || kind == "tool") {
                std::string file(after);
                while (!file.empty() && file.back() == ' ') file.pop_back();
                // Any ".." refuses the name, even within a longer word, and so does a leading '/',
                // because parse_sources() later joins the name to the folder.
                if (file.empty() || file.find("..") != std::string::npos || file[0] == '/')
                    return fail(kind + " " + std::to_string(num) + " needs a file name inside the folder");
                (kind == "picture" ? out.pictures : kind == "icon" ? out.icons : out.tools)[num] = file;
                // This entry is complete on its one line. Clearing kind makes a following content
                // line fail as outside any entry, unless it starts a new one with '@'.
                kind.clear();
            }
            continue;
        }
        if (kind.empty()) return fail("a line outside any entry");
        if (line[0] == '|') {
            // The first '|' line clears text_pending, so a second one for the same entry is
            // refused: a text is one line long.
            if (!text_pending) return fail("a \"|\" line without an @text or @document line");
            // A text is stored as written, escapes included, just as scan_texts() stores it; a
            // document is unescaped.
            if (kind == "text")
                out.strings[num] = std::string(line.substr(1));
            else
                out.documents[num] = unescape(std::string(line.substr(1)));
            text_pending = false;
            continue;
        }
        // No field can contain a '|', as there is no escape for it.
        std::vector<std::string> f = split(std::string(line), '|');
        if (kind == "dialog") {
            DialogTemplate& d = out.dialogs[num];
            long a, b, c, e;
            // The number of fields and the ranges are part of the conditions: "size|0|50" matches
            // no form and ends as an unexpected line.
            if (f[0] == "caption" && f.size() == 2) {
                d.caption = f[1];
            } else if (f[0] == "font" && f.size() == 3 && to_int(f[2], 4, 72, &a)) {
                d.font = f[1];
                d.point_size = static_cast<int>(a);
            } else if (f[0] == "size" && f.size() == 3 && to_int(f[1], 1, 2000, &a) && to_int(f[2], 1, 2000, &b)) {
                d.cx = static_cast<int>(a);
                d.cy = static_cast<int>(b);
            } else if (f[0] == "control") {
                if (f.size() != 9) return fail("a control line has 9 fields: control|id|kind|x|y|cx|cy|styles|text");
                ControlTemplate ct;
                long id;
                if (!to_int(f[1], 0, 65535, &id)) return fail("bad control id \"" + f[1] + "\"");
                if (!control_kind_from_name(f[2], &ct.kind)) return fail("unknown control kind \"" + f[2] + "\"");
                if (!to_int(f[3], 0, 2000, &a) || !to_int(f[4], 0, 2000, &b) || !to_int(f[5], 0, 2000, &c) ||
                    !to_int(f[6], 0, 2000, &e))
                    return fail("a control's position and size are whole dialog units from 0 to 2000");
                ct.id = static_cast<unsigned>(id);
                ct.x = static_cast<int>(a), ct.y = static_cast<int>(b);
                ct.cx = static_cast<int>(c), ct.cy = static_cast<int>(e);
                // The three known words set bits in style, and every word, known or not, also goes
                // into styles, where HasStyle() finds it.
                for (std::string& st : words(f[7])) {
                    if (st == "tabstop")
                        ct.style |= WS_TABSTOP;
                    else if (st == "group")
                        ct.style |= WS_GROUP;
                    else if (st == "disabled")
                        ct.style |= WS_DISABLED;
                    ct.styles.push_back(st);
                }
                ct.text = f[8];
                // 0xFFFF is the one id that several controls of a dialog may share. Other ids must
                // be unique, as Find() returns the first match.
                if (ct.id != 0xFFFF && d.Find(ct.id)) return fail("control " + f[1] + " is defined twice");
                d.controls.push_back(std::move(ct));
            } else {
                return fail("unexpected dialog line");
            }
        } else if (kind == "menu") {
            if (menu_stack.empty()) return fail("a line after the menu's last \"end\"");
            auto& items = *menu_stack.back();
            long id;
            if (f[0] == "popup" && f.size() == 2) {
                MenuItem m;
                m.text = f[1];
                items.push_back(m);
                // The lines that follow belong inside this popup until its "end". The pointer
                // stays good because only the innermost vector grows meanwhile; adding to the
                // outer one could move its elements, and that happens only after the pop.
                menu_stack.push_back(&items.back().items);
            } else if (f[0] == "item" && f.size() == 3 && to_int(f[1], 1, 65535, &id)) {
                MenuItem m;
                m.id = static_cast<unsigned>(id);
                m.text = unescape(f[2]);
                items.push_back(m);
            } else if (f[0] == "separator" && f.size() == 1) {
                MenuItem m;
                m.separator = true;
                items.push_back(m);
            } else if (f[0] == "end" && f.size() == 1) {
                // The bottom of the stack is the menu itself and must stay: an "end" closes popups
                // only.
                if (menu_stack.size() < 2) return fail("an \"end\" without a popup");
                menu_stack.pop_back();
            } else {
                return fail("unexpected menu line");
            }
        } else if (kind == "toolbar") {
            // A separator is stored as 0, which no button can have, since button ids start at 1.
            long id;
            if (f[0] == "button" && f.size() == 2 && to_int(f[1], 1, 65535, &id))
                out.toolbars[num].push_back(static_cast<unsigned>(id));
            else if (f[0] == "separator" && f.size() == 1)
                out.toolbars[num].push_back(0);
            else
                return fail("unexpected toolbar line");
        } else if (kind == "accel") {
            long id;
            if (f[0] == "key" && f.size() == 3 && !f[1].empty() && to_int(f[2], 1, 65535, &id))
                out.accelerators[num].push_back({f[1], static_cast<unsigned>(id)});
            else
                return fail("unexpected accelerator line");
        } else {
            return fail("unexpected line");
        }
    }
    ++lineno;
    return finish();
}

bool load_resource_file(const std::string& path, ResourceSet& out, std::string* error) {
    // Through the bounded reader (a resource file is text of at most a few
    // megabytes): a file that does not read is said with the reason, and a
    // program-folder file that is there but stops reading is told as lost.
    std::string bytes, why;
    // The shift gives a limit of 67108864 bytes, the same as in source_bytes().
    if (!rt::read_regular_file(path, std::size_t(64) << 20, bytes, &why)) {
        if (error) *error = "cannot open resources \"" + path + "\": " + why;
        return false;
    }
    std::string e;
    // On failure out may hold entries read before the bad line, so a caller has to discard it.
    if (!parse_resources(bytes, out, &e)) {
        if (error) *error = path + ": " + e;
        return false;
    }
    return true;
}

// Compares which entries exist, not what they say. The lines come sorted by kind and number, first
// those lacking in fr, then those lacking in en; an empty result means both define the same
// entries.
std::vector<std::string> compare_languages(const ResourceSet& en, const ResourceSet& fr, const std::string& en_name,
                                           const std::string& fr_name) {
    std::vector<std::string> out;
    auto a = en.Keys(), b = fr.Keys();
    std::set<std::pair<std::string, unsigned>> sa(a.begin(), a.end()), sb(b.begin(), b.end());
    for (auto& k : sa)
        if (!sb.count(k)) out.push_back(k.first + " " + std::to_string(k.second) + " is only in " + en_name);
    for (auto& k : sb)
        if (!sa.count(k)) out.push_back(k.first + " " + std::to_string(k.second) + " is only in " + fr_name);
    return out;
}

namespace {

// The sets of the folder parsed last, with the name and bytes of each
// source they were parsed from.  The program and its tests load the same
// folder again and again; a load whose sources are byte for byte those of
// the kept sets takes the kept sets instead of parsing every source again.
// Being keyed by the sources' bytes, the kept sets never stand for other
// sources and need no reset.
struct ParsedFolder {
    std::string folder;
    // Path and bytes, in the sorted order of list_sources(); the comparison in
    // load_program_resources() depends on that order.
    std::vector<std::pair<std::string, std::string>> sources;
    // Picture paths in here are already joined to the folder, so the sets are good for this folder
    // alone.
    std::map<int, ResourceSet> sets;
};
ParsedFolder& parsed_folder() {
    static ParsedFolder p;
    return p;
}

// Whether a source holds numbered entries: the first line that is not a
// comment or blank starts with '@'.
bool numbered_source(const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        const std::string_view line(bytes.data() + at, end - at);
        at = end + 1;
        // A lone "\r" is a blank line of a file with "\r\n" ends. A line of spaces is not blank
        // here: if it comes first, the source counts as not numbered and is passed over.
        if (line.empty() || line[0] == '#' || line == "\r") continue;
        return line[0] == '@';
    }
    return false;
}

// A resource source of a folder: "<name>.en.txt" or "<name>.fr.txt".
struct Source {
    std::string path;
    int lang = English;
    std::string bytes;
    bool read = false;  // bytes read (a source that cannot be read has none)
    std::string why;     // why it could not be read
};

// The sources of a folder, in name order; false when it cannot be listed.
// Read with the folder's own listing: a name it says is a regular file is
// one, a link (or a name of no stated kind) is followed.
bool list_sources(const std::string& folder, std::vector<Source>& out, std::string* error) {
    // An empty name is refused here, before folder.back() below could be called on it.
    DIR* d = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!d) {
        if (error) *error = "cannot read the resource folder \"" + folder + "\"";
        return false;
    }
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    out.clear();
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name(e->d_name);
        // Both endings are seven characters long, so a name needs at least one character in front
        // of them.
        if (name.size() <= 7) continue;
        const std::string_view tail = name.substr(name.size() - 7);
        if (tail != ".en.txt" && tail != ".fr.txt") continue;
        Source src;
        src.path = prefix + e->d_name;
        src.lang = tail == ".en.txt" ? English : French;
        bool regular = e->d_type == DT_REG, other = false;
        // stat() follows a link to its target. When it fails, known is false and the name is
        // neither regular nor other, so it is left out of the list.
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st {};
            const bool known = ::stat(src.path.c_str(), &st) == 0;
            regular = known && S_ISREG(st.st_mode);
            other = known && !regular && !S_ISDIR(st.st_mode);
        } else {
            other = e->d_type != DT_REG && e->d_type != DT_DIR;
        }
        if (other) {
            // A source's name on a pipe or a device is a damaged resource
            // folder, never passed over (its texts would be missing) nor
            // opened (a pipe waits for a writer).  A folder is no source.
            ::closedir(d);
            if (error) *error = src.path + ": not a regular file";
            return false;
        }
        if (regular) out.push_back(std::move(src));
    }
    ::closedir(d);
    // One prefix: the paths sort as their names do.
    std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return true;
}

// A source's bytes, read once through the bounded reader.  A source that
// was listed and cannot be read gives none, with the reason in `why`: the
// resources are then refused with it (never some texts silently missing).
const std::string* source_bytes(Source& src) {
    if (!src.read) {
        // Set before the attempt, so a source that failed is not tried again. The pointer returned
        // leads into src and lasts only as long as src keeps its bytes.
        src.read = true;
        if (!rt::read_regular_file(src.path, std::size_t(64) << 20, src.bytes, &src.why)) {
            // A reason in why is what marks the failure, so it must not stay empty.
            if (src.why.empty()) src.why = "cannot read " + src.path;
            src.bytes.clear();
        }
    }
    return src.why.empty() ? &src.bytes : nullptr;
}

// Parses the numbered sources of one language (all of them when lang is
// negative) into one set per language, pictures resolved against the
// folder; false with the first error.
bool parse_sources(const std::string& folder, std::vector<Source>& sources, int lang,
                   std::map<int, ResourceSet>& sets, std::string* error) {
    namespace fs = std::filesystem;
    for (Source& src : sources) {
        // With lang at -1 this test lets both languages through, which is how a folder is loaded
        // whole.
        if (lang >= 0 && src.lang != lang) continue;
        const std::string* bytes = source_bytes(src);
        if (!bytes && !src.why.empty()) {
            if (error) *error = src.why;
            return false;
        }
        if (!bytes || !numbered_source(*bytes)) continue;
        const std::string& path = src.path;
        // Each source gets a set of its own first, so that a number repeated across files can be
        // told from one repeated within a file.
        ResourceSet one;
        std::string e;
        if (!parse_resources(*bytes, one, &e)) {
            if (error) *error = path + ": " + e;
            return false;
        }
        ResourceSet& all = sets[src.lang];
        // The names in a source are relative; from here on they include the folder.
        for (auto& [k, v] : one.pictures) v = (fs::path(folder) / v).string();
        for (auto& [k, v] : one.icons) v = (fs::path(folder) / v).string();
        for (auto& [k, v] : one.tools) v = (fs::path(folder) / v).string();
        // Refuses a number that an earlier source of the language already gave: with dialog 100 in
        // both a.en.txt and b.en.txt the error names b.en.txt, as the sources come in path order.
        auto merge = [&](auto& to, auto& from, const char* what) {
            for (auto& [k, v] : from) {
                if (to.count(k)) {
                    if (error) *error = path + ": " + what + " " + std::to_string(k) + " is also defined in another file";
                    return false;
                }
                to[k] = std::move(v);
            }
            return true;
        };
        // The chain stops at the first clash. What was already moved into sets stays there, and
        // both callers drop sets on failure.
        if (!merge(all.strings, one.strings, "text") || !merge(all.dialogs, one.dialogs, "dialog") ||
            !merge(all.menus, one.menus, "menu") || !merge(all.toolbars, one.toolbars, "toolbar") ||
            !merge(all.accelerators, one.accelerators, "accel") || !merge(all.documents, one.documents, "document") ||
            !merge(all.pictures, one.pictures, "picture") || !merge(all.icons, one.icons, "icon") ||
            !merge(all.tools, one.tools, "tool"))
            return false;
    }
    return true;
}

// The texts of a source as parse_resources reads them ("@text N" and its
// "|" line), added to `table`; the other entries are passed over.  False
// with "line N: what" for a text entry parse_resources refuses, or a
// number another source of the language already gave a text.
bool scan_texts(const std::string& bytes, StringTable& table, std::string* error) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    int lineno = 0;
    bool pending = false;  // after "@text N", before its "|" line
    bool in_text = false;  // inside a text entry, after its "|" line
    unsigned num = 0;
    auto fail = [&](const std::string& what) {
        if (error) *error = "line " + std::to_string(lineno) + ": " + what;
        return false;
    };
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        if (!eol) eol = end;
        std::string_view line(p, std::size_t(eol - p));
        p = eol + 1;
        ++lineno;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '@') {
            if (pending) return fail("text " + std::to_string(num) + " has no \"|\" line");
            in_text = false;
            std::size_t at = 1;
            while (at < line.size() && is_blank(line[at])) ++at;
            std::size_t stop = at;
            while (stop < line.size() && !is_blank(line[stop])) ++stop;
            // Both flags are false here, so the lines of this entry are skipped unchecked.
            // Mistakes in them come up only when parse_sources() reads the same source.
            if (line.substr(at, stop - at) != "text") continue;
            // The number is the first word after the kind, before any '|'.
            at = stop;
            while (at < line.size() && is_blank(line[at])) ++at;
            // The word ends at a '|' too, so "@text 5|x" gives 5, as it does in parse_resources().
            stop = at;
            while (stop < line.size() && !is_blank(line[stop]) && line[stop] != '|') ++stop;
            long n = -1;
            if (!to_int(std::string(line.substr(at, stop - at)), 0, 65535, &n))
                return fail("a number from 0 to 65535 is expected after @text");
            num = static_cast<unsigned>(n);
            pending = true;
            continue;
        }
        if (pending) {
            if (line[0] != '|') return fail("unexpected line");
            // emplace() leaves an existing text alone and says so, which is how a repeat inside
            // the source is noticed.
            if (!table.emplace(num, std::string(line.substr(1))).second)
                return fail("text " + std::to_string(num) + " is defined twice");
            pending = false;
            in_text = true;
        } else if (in_text) {
            return fail(line[0] == '|' ? "a \"|\" line without an @text or @document line" : "unexpected line");
        }
    }
    ++lineno;
    if (pending) return fail("text " + std::to_string(num) + " has no \"|\" line");
    return true;
}

// The folder opened to be read as far as it is used, and what of it has
// been read.  A folder loaded whole counts as opened and wholly read.
struct OpenedFolder {
    std::string folder;  // empty: none
    // The bytes stay here after the first read, so reading the texts and later the entries reads
    // each file once.
    std::vector<Source> sources;
    // Indexed by language number; both read functions refuse numbers other than 0 and 1.
    bool texts_read[2] = {false, false};
    bool entries_read[2] = {false, false};
    std::string error;
};
OpenedFolder& opened() {
    static OpenedFolder o;
    return o;
}

void note_error(const std::string& e) {
    // Only the first error is kept; it stays until the folder is replaced or reset.
    if (opened().error.empty()) opened().error = e;
}

void read_opened_texts(int lang) {
    OpenedFolder& o = opened();
    // Reading the entries files the texts as well, through register_resources(), so entries_read
    // also rules out a read here.
    if (o.folder.empty() || lang < 0 || lang > 1 || o.texts_read[lang] || o.entries_read[lang]) return;
    // Set before reading, so a source that fails is not gone through again at every lookup.
    o.texts_read[lang] = true;
    StringTable table;
    bool any = false;
    for (Source& src : o.sources) {
        if (src.lang != lang) continue;
        const std::string* bytes = source_bytes(src);
        if (!bytes && !src.why.empty()) {
            note_error(src.why);
            return;
        }
        if (!bytes || !numbered_source(*bytes)) continue;
        any = true;
        StringTable one;
        std::string e;
        if (!scan_texts(*bytes, one, &e)) {
            note_error(src.path + ": " + e);
            return;
        }
        // merge() moves over the texts with new ids and leaves the clashing ones behind in one. If
        // two files both define text 7, then 7 remains there and is named in the error.
        table.merge(one);
        if (!one.empty()) {
            note_error(src.path + ": text " + std::to_string(one.begin()->first) + " is also defined in another file");
            return;
        }
    }
    // Without a numbered source no table may be made: a table, even an empty one, would keep
    // load_string() from turning to English for this module.
    if (!any) return;
    // Merged into what the language holds already, as register_resources
    // merges a set.
    StringTable& m = modules()["program"][lang];
    if (m.empty())
        m = std::move(table);
    else
        for (auto& [k, v] : table) m[k] = std::move(v);
}

void read_opened_entries(int lang) {
    OpenedFolder& o = opened();
    if (o.folder.empty() || lang < 0 || lang > 1 || o.entries_read[lang]) return;
    o.entries_read[lang] = true;
    std::map<int, ResourceSet> sets;
    std::string e;
    // Nothing is registered unless the language's sources all parse, so an error leaves the sets
    // as they were. Bytes already read for the texts are used again.
    if (!parse_sources(o.folder, o.sources, lang, sets, &e)) {
        note_error(e);
        return;
    }
    for (auto& [l, set] : sets) register_resources(static_cast<Language>(l), set);
}

}  // namespace

// Reads the bytes first, then either reuses the kept sets or parses both languages. Registering
// starts only after the whole folder has parsed, so a parse failure leaves the registered entries,
// the kept sets and the opened folder as they were.
bool load_program_resources(const std::string& folder, std::string* error) {
    std::vector<Source> sources;
    if (!list_sources(folder, sources, error)) return false;
    std::vector<std::pair<std::string, std::string>> kept_form;
    for (Source& src : sources)
        if (const std::string* bytes = source_bytes(src)) kept_form.emplace_back(src.path, *bytes);
    ParsedFolder& kept = parsed_folder();
    OpenedFolder& o = opened();
    // Marks both languages as read with an empty source list, so later lookups read no source.
    // Assigning a new OpenedFolder also drops any earlier error.
    auto wholly_read = [&] {
        o = OpenedFolder{};
        o.folder = folder;
        o.texts_read[0] = o.texts_read[1] = o.entries_read[0] = o.entries_read[1] = true;
    };
    if (kept.folder == folder && kept.sources == kept_form) {
        // Registering is needed even with kept sets, since reset_resources() may have emptied the
        // registered ones. It adds to what is there, so ids from an earlier folder stay unless
        // they are reset.
        for (auto& [lang, s] : kept.sets) register_resources(static_cast<Language>(lang), s);
        wholly_read();
        return true;
    }
    std::map<int, ResourceSet> sets;
    if (!parse_sources(folder, sources, -1, sets, error)) return false;
    for (auto& [lang, s] : sets) register_resources(static_cast<Language>(lang), s);
    kept.folder = folder;
    kept.sources = std::move(kept_form);
    kept.sets = std::move(sets);
    wholly_read();
    return true;
}

// Only lists the sources, so a mistake inside one shows up at the first lookup that reads it.
// Entries registered from an earlier folder stay until reset_resources().
bool open_program_resources(const std::string& folder, std::string* error) {
    if (!opened().folder.empty() && opened().folder == folder) return true;  // what was read stands
    std::vector<Source> sources;
    if (!list_sources(folder, sources, error)) return false;
    OpenedFolder& o = opened();
    // Clears the read flags and the error of the previous folder, so that lookups read from the
    // new one.
    o = OpenedFolder{};
    o.folder = folder;
    o.sources = std::move(sources);
    return true;
}

// Reads the current language only. The error reported may also stem from an earlier read of
// entries or of the other language, since the first one is kept.
bool read_program_texts(std::string* error) {
    read_opened_texts(current_language());
    if (!opened().error.empty()) {
        if (error) *error = opened().error;
        return false;
    }
    return true;
}

std::string program_resource_error() { return opened().error; }

// Merges id by id: a number already present takes the new value, and the others stay.
void register_resources(Language lang, const ResourceSet& set) {
    ResourceSet& s = program_sets()[lang];
    for (auto& [k, v] : set.strings) s.strings[k] = v;
    for (auto& [k, v] : set.dialogs) s.dialogs[k] = v;
    for (auto& [k, v] : set.menus) s.menus[k] = v;
    for (auto& [k, v] : set.toolbars) s.toolbars[k] = v;
    for (auto& [k, v] : set.accelerators) s.accelerators[k] = v;
    for (auto& [k, v] : set.documents) s.documents[k] = v;
    for (auto& [k, v] : set.pictures) s.pictures[k] = v;
    for (auto& [k, v] : set.icons) s.icons[k] = v;
    for (auto& [k, v] : set.tools) s.tools[k] = v;
    // Texts are stored twice: in the set, where Keys() lists them, and under "program", where
    // load_string() looks.
    StringTable& m = modules()["program"][lang];
    for (auto& [k, v] : set.strings) m[k] = v;
}

bool has_language_resources(Language lang) {
    // Only texts are read to answer this; dialogs and other entries count if they were registered
    // before. The lookups below use find(), because [] would create an empty table and so change
    // how load_string() turns to English.
    read_opened_texts(lang);
    auto p = modules().find("program");
    if (p != modules().end()) {
        auto t = p->second.find(lang);
        if (t != p->second.end() && !t->second.empty()) return true;
    }
    auto it = program_sets().find(lang);
    return it != program_sets().end() && !it->second.Keys().empty();
}

// Pointers got from the find functions are invalid after this. Texts of other modules, the current
// language and the kept sets of parsed_folder() remain. The opened folder is forgotten, so
// open_program_resources() lists it anew.
void reset_resources() {
    opened() = OpenedFolder{};
    program_sets().clear();
    unregister_strings("program");
}

// Null means that neither the current language nor English has the entry.
const DialogTemplate* find_dialog(unsigned id) { return lookup(&ResourceSet::dialogs, id); }
const std::vector<MenuItem>* find_menu(unsigned id) { return lookup(&ResourceSet::menus, id); }
const std::vector<unsigned>* find_toolbar(unsigned id) { return lookup(&ResourceSet::toolbars, id); }
const std::vector<Accelerator>* find_accelerators(unsigned id) { return lookup(&ResourceSet::accelerators, id); }
// Gives a copy, which outlives reset_resources(). An absent document and an empty one look the
// same to the caller.
std::string find_document_string(unsigned id) {
    const std::string* s = lookup(&ResourceSet::documents, id);
    return s ? *s : std::string();
}
std::string find_picture(unsigned id) {
    const std::string* s = lookup(&ResourceSet::pictures, id);
    return s ? *s : std::string();
}
std::string find_icon(unsigned id) {
    const std::string* s = lookup(&ResourceSet::icons, id);
    return s ? *s : std::string();
}
std::string find_tool_picture(unsigned command) {
    const std::string* s = lookup(&ResourceSet::tools, command);
    return s ? *s : std::string();
}

// With base_x 8 and base_y 16, x 10, y 20, cx 50 and cy 14 become left 20, top 40, right 120 and
// bottom 68. A horizontal unit is a quarter of base_x, a vertical one an eighth of base_y.
CRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    long l = x * base_x / 4, t = y * base_y / 8;
    return CRect(l, t, l + cx * base_x / 4, t + cy * base_y / 8);
}

}  // namespace dv
