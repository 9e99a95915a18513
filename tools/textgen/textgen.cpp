// Builds the core's language files from the readable text sources:
//   textgen OUTDIR --lang E a.en.txt b.en.txt ... --lang F a.fr.txt ...
// writes OUTDIR/<L>QORNDX8.DAT and OUTDIR/<L>QORres8.DAT for each language
// and checks that every language defines the same numbers, and the same
// item count for each list.
//
// Source format (one file per area and language):
//   # comment                      (a "#" in column 1)
//   @text N  note                  numbered text N (GETSTR); one body line
//   @list N  note                  numbered list N (GETTGL); one body line per item
//   @alert N note                  numbered alert N (ALERT); body lines joined by line breaks
//   |body                          what follows the "|" is the text, blanks kept
//   @list N from R  note           list N written from the program's resource
//                                  list R (names in "@text R", keys in
//                                  "@text R+1", ";" between items): item k
//                                  is the name of key k, so a code reads the
//                                  same on the pages and in the reports;
//   @list N from R+S  note         the same from two resource lists taken in
//                                  turn (item 2k-1 from R, 2k from S)
//   @list N pages R,S  note        list N written here, and the program's
//                                  resource lists R and S are lists of its
//                                  codes: the name of each of their keys k
//                                  must be item k, or the generator stops
//                                  (a page list in another order, or with a
//                                  code the list does not know, fails the
//                                  build); "R:1-7" checks keys 1 to 7 of R
//                                  only, "shift 1" after the lists reads key
//                                  k as item k+1 (codes counted from 0); a
//                                  list written "from" a resource list may
//                                  name more lists that must agree with it
// The resource lists come from the folder given by --resources DIR (its
// "*.en.txt" sources for language E, "*.fr.txt" for F).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "qor/langfiles.h"

namespace lf = qor::langfile;

namespace {

enum Kind { Text = 0, List = 1, Alert = 2 };
const char* kind_name(int k) { return k == Text ? "text" : k == List ? "list" : "alert"; }

struct Entry {
    int kind;
    int32_t number;
    std::vector<std::string> body;
    std::string where;  // file:line of the header
    std::vector<int32_t> from;  // the resource lists a list is written from
    struct Named {
        int32_t list;
        long first, last;  // the keys checked
    };
    std::vector<Named> named;  // the resource lists that name its codes
    long shift = 0;            // item = key + shift
};

struct Language {
    char letter;
    std::map<int32_t, Entry> entries[3];
};

// The one-line texts ("@text N" and its "|" line) of a language's resource
// sources.
using ResourceTexts = std::map<int32_t, std::string>;

bool fail(const std::string& msg) {
    std::fprintf(stderr, "textgen: %s\n", msg.c_str());
    return false;
}

std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
    return s;
}

bool read_source(const std::string& path, Language& lang) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + path);
    std::string line;
    int lineno = 0;
    Entry* cur = nullptr;
    while (std::getline(in, line)) {
        ++lineno;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = path + ":" + std::to_string(lineno);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '|') {
            if (!cur) return fail(where + ": text line before any @text, @list or @alert");
            if (!cur->from.empty()) return fail(where + ": a list written from the resources has no '|' lines");
            std::string body = rtrim(line.substr(1));
            for (unsigned char c : body)
                if (c < 32) return fail(where + ": control character in a text");
            cur->body.push_back(body);
            continue;
        }
        if (line[0] == '@') {
            std::istringstream ls(line.substr(1));
            std::string word;
            long long number = 0;
            ls >> word;
            if (!(ls >> number)) return fail(where + ": header without a number");
            int kind = word == "text" ? Text : word == "list" ? List : word == "alert" ? Alert : -1;
            if (kind < 0) return fail(where + ": unknown kind '" + word + "'");
            if (number < 1 || number > lf::kMaxSourceNumber)
                return fail(where + ": number outside 1.." + std::to_string(lf::kMaxSourceNumber));
            auto& map = lang.entries[kind];
            if (map.count(int32_t(number)))
                return fail(where + ": " + kind_name(kind) + " " + std::to_string(number) +
                            " already defined at " + map[int32_t(number)].where);
            cur = &map[int32_t(number)];
            cur->kind = kind;
            cur->number = int32_t(number);
            cur->where = where;
            std::string from;
            if (kind == List) ls >> from;
            if (from == "from") {
                std::string what;
                ls >> what;
                std::istringstream ws(what);
                std::string one;
                while (std::getline(ws, one, '+')) {
                    char* end = nullptr;
                    const long r = std::strtol(one.c_str(), &end, 10);
                    if (one.empty() || *end || r < 1) return fail(where + ": 'from' needs resource numbers, as 6606 or 6602+6608");
                    cur->from.push_back(int32_t(r));
                }
                if (cur->from.empty() || cur->from.size() > 2) return fail(where + ": 'from' needs one or two resource numbers");
                if (!(ls >> from)) from.clear();
            }
            if (from == "pages") {
                std::string what;
                ls >> what;
                std::istringstream ws(what);
                std::string one;
                while (std::getline(ws, one, ',')) {
                    char* end = nullptr;
                    Entry::Named n{int32_t(std::strtol(one.c_str(), &end, 10)), LONG_MIN, LONG_MAX};
                    bool range = true;
                    if (*end == ':') {
                        n.first = std::strtol(end + 1, &end, 10);
                        range = *end == '-';
                        if (range) n.last = std::strtol(end + 1, &end, 10);
                    }
                    if (one.empty() || *end || !range || n.list < 1 || n.last < n.first)
                        return fail(where + ": 'pages' needs resource numbers, as 7154 or 6540:1-7,6598:1-5");
                    cur->named.push_back(n);
                }
                if (cur->named.empty()) return fail(where + ": 'pages' needs resource numbers, as 7154 or 6540:1-7,6598:1-5");
                std::string more;
                if ((ls >> more) && more == "shift" && !(ls >> cur->shift))
                    return fail(where + ": 'shift' needs a number");
            }
            continue;
        }
        if (rtrim(line).empty()) continue;
        return fail(where + ": line must start with '#', '@' or '|'");
    }
    return true;
}

std::vector<std::string> split_items(const std::string& s) {
    std::vector<std::string> out;
    std::string one;
    std::istringstream in(s);
    while (std::getline(in, one, ';')) out.push_back(one);
    if (!s.empty() && s.back() == ';') out.push_back("");
    return out;
}

bool read_resources(const std::string& folder, char letter, ResourceTexts& texts) {
    const std::string tail = letter == 'F' ? ".fr.txt" : ".en.txt";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() < tail.size() || name.compare(name.size() - tail.size(), tail.size(), tail) != 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        if (!in) return fail("cannot open " + e.path().string());
        std::string line;
        int32_t pending = 0;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("@text ", 0) == 0) {
                pending = int32_t(std::strtol(line.c_str() + 6, nullptr, 10));
                continue;
            }
            if (pending > 0 && !line.empty() && line[0] == '|') texts[pending] = line.substr(1);
            pending = 0;
        }
    }
    if (ec) return fail("cannot read the resource folder " + folder + ": " + ec.message());
    return true;
}

// The names of a resource list by key: item k of the result is the name of
// key k; every key from 1 to the largest must be there once.
bool names_by_key(const ResourceTexts& texts, int32_t r, const std::string& id, std::vector<std::string>& out) {
    const auto n = texts.find(r), k = texts.find(r + 1);
    if (n == texts.end() || k == texts.end())
        return fail(id + ": resource list " + std::to_string(r) + " (names " + std::to_string(r) + ", keys " +
                    std::to_string(r + 1) + ") not found");
    const std::vector<std::string> names = split_items(n->second), keys = split_items(k->second);
    if (names.size() != keys.size())
        return fail(id + ": resource list " + std::to_string(r) + " has " + std::to_string(names.size()) + " names and " +
                    std::to_string(keys.size()) + " keys");
    std::map<long, std::string> byKey;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        char* end = nullptr;
        const long key = std::strtol(keys[i].c_str(), &end, 10);
        if (keys[i].empty() || *end || key < 1)
            return fail(id + ": resource list " + std::to_string(r) + ": key '" + keys[i] + "' is not a code from 1");
        if (!byKey.emplace(key, names[i]).second)
            return fail(id + ": resource list " + std::to_string(r) + ": key " + keys[i] + " twice");
    }
    out.clear();
    for (long key = 1; key <= (byKey.empty() ? 0 : byKey.rbegin()->first); ++key) {
        auto it = byKey.find(key);
        if (it == byKey.end())
            return fail(id + ": resource list " + std::to_string(r) + " has no key " + std::to_string(key));
        out.push_back(it->second);
    }
    return true;
}

// The resource lists that name the codes of a list written here: the name
// of each key k is item k + shift of the list.
bool check_names(const ResourceTexts& texts, const Entry& e, const std::string& id, char letter) {
    for (const auto& n : e.named) {
        const std::string rl = "resource list " + std::to_string(n.list);
        const auto nt = texts.find(n.list), kt = texts.find(n.list + 1);
        if (nt == texts.end() || kt == texts.end())
            return fail(id + ": " + rl + " (names " + std::to_string(n.list) + ", keys " + std::to_string(n.list + 1) +
                        ") not found");
        const std::vector<std::string> names = split_items(nt->second), keys = split_items(kt->second);
        if (names.size() != keys.size())
            return fail(id + ": " + rl + " has " + std::to_string(names.size()) + " names and " +
                        std::to_string(keys.size()) + " keys");
        std::map<long, bool> seen;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            char* end = nullptr;
            const long key = std::strtol(keys[i].c_str(), &end, 10);
            if (keys[i].empty() || *end) return fail(id + ": " + rl + ": key '" + keys[i] + "' is not a code");
            if (!seen.emplace(key, true).second) return fail(id + ": " + rl + ": key " + keys[i] + " twice");
            if (key < n.first || key > n.last) continue;
            const long item = key + e.shift;
            if (item < 1 || item > long(e.body.size()))
                return fail(id + " (" + std::string(1, letter) + "): " + rl + " offers key " + keys[i] +
                            ", a code the list does not name");
            if (names[i] != e.body[std::size_t(item - 1)])
                return fail(id + " (" + std::string(1, letter) + "): " + rl + " names key " + keys[i] + " '" +
                            names[i] + "', the list '" + e.body[std::size_t(item - 1)] + "'");
        }
    }
    return true;
}

bool fill_from_resources(Language& lang, const std::string& folder) {
    ResourceTexts texts;
    bool read = false;
    for (auto& [num, e] : lang.entries[List]) {
        if (e.from.empty() && e.named.empty()) continue;
        const std::string id = e.where + ": list " + std::to_string(num);
        if (folder.empty())
            return fail(id + (e.from.empty() ? ": checked against" : ": written from") +
                        " the resources, and no --resources folder given");
        if (!read && !read_resources(folder, lang.letter, texts)) return false;
        read = true;
        if (e.from.empty()) {
            if (!check_names(texts, e, id, lang.letter)) return false;
            continue;
        }
        std::vector<std::string> a, b;
        if (!names_by_key(texts, e.from[0], id, a)) return false;
        if (e.from.size() == 1) {
            e.body = a;
            if (!check_names(texts, e, id, lang.letter)) return false;
            continue;
        }
        if (!names_by_key(texts, e.from[1], id, b)) return false;
        if (a.size() != b.size())
            return fail(id + ": resource lists " + std::to_string(e.from[0]) + " and " + std::to_string(e.from[1]) +
                        " have different keys");
        e.body.clear();
        for (std::size_t i = 0; i < a.size(); ++i) e.body.push_back(a[i]), e.body.push_back(b[i]);
        if (!check_names(texts, e, id, lang.letter)) return false;
    }
    return true;
}

bool check_entry(const Entry& e) {
    const std::string id = e.where + ": " + kind_name(e.kind) + " " + std::to_string(e.number);
    if (e.kind == Text) {
        if (e.body.size() != 1) return fail(id + ": a text has exactly one '|' line");
        if (e.body[0].size() > std::size_t(lf::kMaxTextRecords * lf::kRecordLength))
            return fail(id + ": longer than 640 characters");
    } else if (e.kind == List) {
        for (auto& item : e.body)
            if (item.size() > std::size_t(lf::kRecordLength)) return fail(id + ": an item is longer than 64 characters");
    } else {
        if (e.body.empty()) return fail(id + ": an alert needs at least one '|' line");
        std::size_t n = 0;
        for (auto& l : e.body) n += l.size() + 1;
        if (n > std::size_t(lf::kMaxAlertRecords * lf::kRecordLength)) return fail(id + ": longer than 1024 characters");
    }
    return true;
}

struct IndexEntry {
    int32_t number, first, count;
};

std::string pad(const std::string& s, std::size_t n) {
    std::string r = s.substr(0, n);
    r.resize(n, ' ');
    return r;
}

// Append a text as records; returns the index entry.
IndexEntry put_text(std::vector<std::string>& recs, int32_t number, const std::string& text) {
    IndexEntry ie{number, int32_t(recs.size() + 1), 0};
    std::size_t n = std::max<std::size_t>(1, (text.size() + lf::kRecordLength - 1) / lf::kRecordLength);
    for (std::size_t k = 0; k < n; ++k) recs.push_back(pad(text.size() > k * lf::kRecordLength ? text.substr(k * lf::kRecordLength) : "", lf::kRecordLength));
    ie.count = int32_t(n);
    return ie;
}

void put32(std::string& out, int32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(char((uint32_t(v) >> (8 * k)) & 0xff));
}

bool write_language(const Language& lang, const std::string& outdir) {
    std::vector<std::string> recs;
    std::vector<IndexEntry> idx[3];
    int32_t next_cont = lf::kFirstContinuationList;
    for (auto& [num, e] : lang.entries[Text]) idx[Text].push_back(put_text(recs, num, e.body[0]));
    for (auto& [num, e] : lang.entries[Alert]) {
        std::string joined;
        for (std::size_t k = 0; k < e.body.size(); ++k) joined += (k ? "\n" : "") + e.body[k];
        idx[Alert].push_back(put_text(recs, num, joined));
    }
    for (auto& [num, e] : lang.entries[List]) {
        // Split into a chain of records of at most 23 items plus a pointer.
        std::vector<std::string> items = e.body;
        int32_t number = num;
        while (true) {
            IndexEntry ie{number, int32_t(recs.size() + 1), 0};
            std::size_t own = items.size() > std::size_t(lf::kMaxOwnItems) ? lf::kMaxOwnItems : items.size();
            bool more = items.size() > std::size_t(lf::kMaxOwnItems);
            char head[16];
            std::snprintf(head, sizeof head, "%8d", int(more ? lf::kContinuationItem : own));
            recs.push_back(pad(head, lf::kRecordLength));
            for (std::size_t k = 0; k < own; ++k) recs.push_back(pad(items[k], lf::kRecordLength));
            int32_t cont = 0;
            if (more) {
                cont = next_cont++;
                recs.push_back(pad(std::to_string(cont), lf::kRecordLength));
            }
            ie.count = int32_t(recs.size() + 1 - ie.first);
            idx[List].push_back(ie);
            if (!more) break;
            items.erase(items.begin(), items.begin() + lf::kMaxOwnItems);
            number = cont;
        }
    }
    for (auto& v : idx) std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.number < b.number; });

    std::string ndx(lf::index_magic());
    ndx.push_back(lang.letter);
    put32(ndx, lf::kVersion);
    put32(ndx, lf::kRecordLength);
    put32(ndx, int32_t(recs.size()));
    for (auto& v : idx) put32(ndx, int32_t(v.size()));
    for (auto& v : idx)
        for (auto& e : v) {
            put32(ndx, e.number);
            put32(ndx, e.first);
            put32(ndx, e.count);
        }
    std::string res;
    for (auto& r : recs) res += r;

    const std::string base = outdir + "/" + std::string(1, lang.letter);
    for (auto [name, data] : {std::pair{base + "QORNDX8.DAT", &ndx}, std::pair{base + "QORres8.DAT", &res}}) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(data->data(), std::streamsize(data->size()));
        if (!out) return fail("cannot write " + name);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: textgen OUTDIR [--resources DIR] --lang L file... [--lang L file...]\n");
        return 2;
    }
    const std::string outdir = argv[1];
    std::vector<Language> langs;
    std::string resources;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--resources" && i + 1 < argc) {
            resources = argv[++i];
        } else if (a == "--lang" && i + 1 < argc) {
            langs.push_back(Language{argv[++i][0], {}});
        } else if (langs.empty()) {
            return fail("a source file before --lang"), 2;
        } else if (!read_source(a, langs.back())) {
            return 1;
        }
    }
    for (auto& l : langs)
        if (!fill_from_resources(l, resources)) return 1;
    for (auto& l : langs)
        for (auto& m : l.entries)
            for (auto& [n, e] : m)
                if (!check_entry(e)) return 1;
    // Every language must define the same numbers and list lengths.
    for (std::size_t k = 1; k < langs.size(); ++k)
        for (int kind = 0; kind < 3; ++kind) {
            auto& a = langs[0].entries[kind];
            auto& b = langs[k].entries[kind];
            for (auto& [n, e] : a) {
                auto it = b.find(n);
                if (it == b.end())
                    return fail(std::string(kind_name(kind)) + " " + std::to_string(n) + " missing in language " + langs[k].letter), 1;
                if (kind == List && it->second.body.size() != e.body.size())
                    return fail("list " + std::to_string(n) + ": " + std::to_string(e.body.size()) + " items in " +
                                langs[0].letter + ", " + std::to_string(it->second.body.size()) + " in " + langs[k].letter), 1;
            }
            for (auto& [n, e] : b)
                if (!a.count(n))
                    return fail(std::string(kind_name(kind)) + " " + std::to_string(n) + " missing in language " + langs[0].letter), 1;
        }
    for (auto& l : langs)
        if (!write_language(l, outdir)) return 1;
    return 0;
}
