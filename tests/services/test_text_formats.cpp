// The numbered texts that callers use as run-time formats, in every
// language: each must parse, take values of the kinds and in the number its
// note lists, and take the same values in French as in English (the caller
// passes the same items whatever the language).
//
// The text numbers and notes come from the readable sources of the
// language files; the texts themselves are fetched from the booted core.
#include "test_common.h"

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "core_test.h"
#include "rt/fmtio.h"

using namespace qor;
using coretest::TempDir;
using coretest::write_file;

namespace {
namespace fs = std::filesystem;

// Numbered texts of the sources: number -> note (English notes; a number
// defined only in another language still counts).
std::map<int, std::string> source_texts() {
    std::map<int, std::string> out;
    const std::regex head(R"(^@text\s+(\d+)\s*(.*)$)");
    for (const auto& e : fs::directory_iterator(fs::path(RUVOVAR_SOURCE_DIR) / "data" / "texts")) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".txt") continue;
        const bool english = name.size() > 7 && name.compare(name.size() - 7, 7, ".en.txt") == 0;
        std::ifstream in(e.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!std::regex_match(line, m, head)) continue;
            std::string& note = out[std::stoi(m[1])];
            if (english) note = m[2];
        }
    }
    return out;
}

bool is_format(const std::string& text) {
    const std::size_t k = text.find_first_not_of(' ');
    return k != std::string::npos && text[k] == '(';
}

// The value kinds a format takes in one pass, 't' for a text and 'n' for a
// number, found by handing the engine one item at a time: an item is taken
// as long as the format still has a data descriptor for it; once every
// descriptor has had its value, one more item either starts a new record
// at the reversion point (the records so far stay as they were) or is
// refused.  "" with `why` set when the format is refused.
std::string kinds_taken(std::string_view fmt, std::string& why) {
    std::vector<rt::OutItem> items;
    std::vector<std::string> before;
    int st = rt::format_write(fmt, items, before);
    if (st != 0) {
        why = "does not parse (status " + std::to_string(st) + ")";
        return "";
    }
    std::string kinds;
    for (int k = 0; k < 64; ++k) {
        bool taken = false;
        for (const char kind : {'n', 't'}) {
            items.push_back(kind == 'n' ? rt::OutItem(1) : rt::OutItem("x"));
            std::vector<std::string> after;
            st = rt::format_write(fmt, items, after);
            if (st == 0) {
                const bool reverted =
                    after.size() > before.size() && std::equal(before.begin(), before.end(), after.begin());
                if (reverted) return kinds;
                kinds += kind;
                before = std::move(after);
                taken = true;
                break;
            }
            items.pop_back();
            if (st != rt::IOSTAT_BAD_FORMAT) {
                why = "write fails with status " + std::to_string(st);
                return "";
            }
        }
        if (!taken) return kinds;  // all descriptors had their values; no reversion
    }
    why = "takes more than 64 values";
    return "";
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The value kinds a note lists ("values: the code (text), the list number,
// the item (integers)" -> "tnn"), or "?" when the note does not read as a
// plain list.  A part without its own kind takes the kind of the next part
// that has one; "X and Y (reals)" or "(… each)" counts two, "(5 reals)"
// counts five for itself and the parts before it that have no kind.
std::string note_kinds(const std::string& note) {
    const std::string n = lower(note);
    const std::size_t v = n.find("values:");
    if (v == std::string::npos) return n.find("no values") != std::string::npos || n.empty() ? "" : "?";
    std::string rest = n.substr(v + 7);
    // Split at top-level commas; a top-level ';' ends the list.
    std::vector<std::string> parts;
    std::string cur;
    int depth = 0;
    for (char c : rest) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (depth == 0 && c == ';') break;
        if (depth == 0 && c == ',') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);

    const std::map<std::string, int> words = {{"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}};
    std::string out;
    int pending = 0;  // parts waiting for a kind
    for (const std::string& p : parts) {
        if (p.find("then") != std::string::npos || p.find("unless") != std::string::npos ||
            p.find(':') != std::string::npos)
            return "?";
        const std::size_t open = p.find('(');
        if (open == std::string::npos) {
            if (p.find("line feeds") != std::string::npos) return "?";
            if (p.find("line feed") != std::string::npos) {
                if (pending) return "?";
                out += 't';
            } else {
                ++pending;
            }
            continue;
        }
        const std::size_t close = p.find(')', open);
        const std::string ann = p.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        const std::string head = p.substr(0, open);
        std::vector<std::string> toks;
        {
            std::istringstream ws(ann);
            std::string w;
            while (ws >> w) {
                while (!w.empty() && (w.back() == ',' || w.back() == ';')) w.pop_back();
                toks.push_back(w);
            }
        }
        char kind = 0;
        bool plural = false;
        int count = 0;
        for (std::size_t i = 0; i < toks.size(); ++i) {
            const std::string& w = toks[i];
            if (w == "each") plural = true;
            if (kind) continue;
            if (w == "text" || w == "texts" || w == "character" || w == "characters") kind = 't';
            if (w == "integer" || w == "integers" || w == "real" || w == "reals") kind = 'n';
            if (w == "texts" || w == "integers" || w == "reals") {
                plural = true;
                if (i > 0 && std::isdigit(static_cast<unsigned char>(toks[i - 1][0]))) count = std::stoi(toks[i - 1]);
            }
        }
        if (!kind) return "?";
        if (count) {  // "(5 reals)": the count covers this part and those waiting
            out.append(std::size_t(count), kind);
            pending = 0;
            continue;
        }
        int here = 1;
        std::istringstream hs(head);
        std::string first;
        hs >> first;
        if (words.count(first)) here = words.at(first);
        for (const auto& [word, k] : words)
            if (head.find(word + " times") != std::string::npos) here = k;
        if (plural && here == 1 && head.find(" and ") != std::string::npos) here = 2;
        out.append(std::size_t(pending + here), kind);
        pending = 0;
    }
    return pending ? "?" : out;
}

class TextFormats : public coretest::CoreTest {
protected:
    struct Found {
        std::string text;
        std::string kinds;
        std::string why;  // set when the format is refused
    };

    // Boot on a copy of the bundled data folder in `letter`'s language and
    // read every numbered text of the sources that is a format.
    std::map<int, Found> formats_in(char letter, const std::map<int, std::string>& numbers) {
        std::map<int, Found> out;
        TempDir t;
        copy_bundled(t.path);
        write_file(t.path / "LANGUAGE.QOR", std::string(1, letter) + "\n");
        reset_all_blocks();
        reset_services();
        const int boxes_before = boxes();
        EXPECT_NE(boot(t.path), 0) << boot_info().message;
        EXPECT_EQ(boot_info().language, letter == 'E' ? 0 : 1);
        for (const auto& [n, note] : numbers) {
            GETSTR(n);
            const std::string text = reqstr();
            if (!is_format(text)) continue;
            Found f;
            f.text = text;
            f.kinds = kinds_taken(text, f.why);
            out[n] = f;
        }
        EXPECT_EQ(boxes(), boxes_before) << "a text of the sources is not in the " << letter << " files: "
                                         << last_box();
        return out;
    }
};

TEST(TextFormatNotes, NotesReadAsValueKinds) {
    const struct {
        const char* note;
        const char* kinds;
    } cases[] = {
        {"values: the code (text), the list number, the item (integers)", "tnn"},
        {"values: the program name (text), its version (5 characters), the report date and time (10 characters "
         "each), the page number (integer)",
         "ttttn"},
        {"values: the day-weighted annual means of temperature, wet bulb, amplitude, spread and wind (5 reals)",
         "nnnnn"},
        {"values: width, height (reals, the window's own unit), resistance and SHGC (reals); one line", "nnnn"},
        {"values: directory named (text), a line feed, directory taken (text), a line feed, station, old region, "
         "new region (texts)",
         "ttttttt"},
        {"values: the data letter (1 character), the temperature letter four times (1 character each), the "
         "wind-speed unit (text)",
         "tttttt"},
        {"values: the code of the reader called (integer; 900 the current layout)", "n"},
        {"values: window type (integer), first and second dimension (mm, reals)", "nnn"},
        {"values: \"#\" and the series number (text)", "t"},
        {"closing line of the abnormal-end messages (no values)", ""},
        {"values: the station name (text), then, unless the region's name begins with \"Other\", the region", "?"},
        {"values: a line feed, region text (text), three line feeds, region taken (text), line feeds", "?"},
    };
    for (const auto& c : cases) EXPECT_EQ(note_kinds(c.note), c.kinds) << c.note;

    std::string why;
    EXPECT_EQ(kinds_taken("(1X,A,I3,' (',A,'): ',A)", why), "tntt");
    EXPECT_EQ(kinds_taken("(A1,'x',F7.2,/,1X,2(A1,F7.1))", why), "tntntn");
    EXPECT_EQ(kinds_taken("(I3/I3/)", why), "nn");
    EXPECT_EQ(kinds_taken("(' no values')", why), "");
    EXPECT_EQ(why, "");
    EXPECT_EQ(kinds_taken("(' x',I3,2(A))", why), "ntt");  // stops at the reversion
    EXPECT_EQ(kinds_taken("(' x',I3,A", why), "");
    EXPECT_NE(why, "");
}

TEST_F(TextFormats, EveryFormatTextTakesTheValuesItsNoteListsInEveryLanguage) {
    const std::map<int, std::string> numbers = source_texts();
    ASSERT_GT(numbers.size(), 50u);
    const std::map<int, Found> en = formats_in('E', numbers);
    const std::map<int, Found> fr = formats_in('F', numbers);
    ASSERT_GT(en.size(), 30u);

    std::vector<std::string> faults;
    auto fault = [&](int n, const std::string& what) { faults.push_back(std::to_string(n) + ": " + what); };
    for (const auto& [lang, found] : {std::pair{"English", &en}, std::pair{"French", &fr}}) {
        for (const auto& [n, f] : *found) {
            if (!f.why.empty()) {
                fault(n, std::string(lang) + " format " + f.why + ": " + f.text);
                continue;
            }
            const std::string want = note_kinds(numbers.at(n));
            if (want != "?" && want != f.kinds)
                fault(n, std::string(lang) + " format takes \"" + f.kinds + "\", its note lists \"" + want +
                             "\": " + f.text);
            // Each value the format takes must also write under it.
            std::vector<rt::OutItem> items;
            for (char k : f.kinds) items.push_back(k == 'n' ? rt::OutItem(1.5f) : rt::OutItem("ab"));
            std::vector<std::string> recs;
            const int st = rt::format_write(f.text, items, recs);
            if (st != 0) fault(n, std::string(lang) + " write of its values fails, status " + std::to_string(st));
        }
    }
    for (const auto& [n, f] : en) {
        const auto it = fr.find(n);
        if (it == fr.end()) {
            fault(n, "a format in English only: " + f.text);
        } else if (f.why.empty() && it->second.why.empty() && it->second.kinds != f.kinds) {
            fault(n, "takes \"" + f.kinds + "\" in English but \"" + it->second.kinds + "\" in French: " +
                         it->second.text);
        }
    }
    for (const auto& [n, f] : fr)
        if (!en.count(n)) fault(n, "a format in French only: " + f.text);

    std::string all;
    for (const auto& s : faults) all += "\n  " + s;
    EXPECT_TRUE(faults.empty()) << faults.size() << " format texts at fault:" << all;
}

}  // namespace
