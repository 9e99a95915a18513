// Checks the page lists that the core's lists are written from
// ("@list N from R" in the core's text sources) against what their items
// mean:
//   listcheck --resources DIR --texts DIR --meanings FILE
// The meanings file holds, for every such page list, one line per item:
//   @meaning R KIND [ARG]  note
//   |English name|French name|values
// An item is found by its English name, so a list whose items changed
// places names a code by another item's meaning, and the check stops:
//   - the French list must name the code as the line pairs it with the
//     English name (a swap in one language's list only);
//   - the values are what the calculation's tables take for the code,
//     which must be the ones the line gives for the name: KIND "heating F"
//     the default seasonal efficiency (%) and flue diameter (mm) of system
//     type k of fuel F; "roof O" the resistance (RSI) of entry O + k - 1 of
//     the roof-material table ("-" for key 1, the user's own value);
//     "leakage" the window air-leakage rate of class k ("-" past the
//     table); "none" no values (only the two languages are checked).
// Every page list a core list is written from must have its block, every
// key its line, and every line a key.  Exit 1 with a message naming the
// list and the key; 0 when all agree.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "qor/blocks/condat.h"

namespace {

using Texts = std::map<int, std::string>;

bool fail(const std::string& s) {
    std::fprintf(stderr, "listcheck: %s\n", s.c_str());
    return false;
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string one;
    std::istringstream in(s);
    while (std::getline(in, one, sep)) out.push_back(one);
    if (!s.empty() && s.back() == sep) out.push_back("");
    return out;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The "@text N" bodies of the resource sources of one language.
bool read_resources(const std::string& folder, const std::string& tail, Texts& texts) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (!ends_with(e.path().filename().string(), tail)) continue;
        std::ifstream in(e.path(), std::ios::binary);
        if (!in) return fail("cannot open " + e.path().string());
        int pending = 0;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("@text ", 0) == 0) {
                pending = std::atoi(line.c_str() + 6);
                continue;
            }
            if (pending > 0 && !line.empty() && line[0] == '|') texts[pending] = line.substr(1);
            pending = 0;
        }
    }
    if (ec) return fail("cannot read the folder " + folder + ": " + ec.message());
    return true;
}

// The page lists the core's English sources write a list from.
bool written_from(const std::string& folder, std::map<int, std::string>& out) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (!ends_with(e.path().filename().string(), ".en.txt")) continue;
        std::ifstream in(e.path(), std::ios::binary);
        if (!in) return fail("cannot open " + e.path().string());
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            if (line.rfind("@list ", 0) != 0) continue;
            std::istringstream ls(line.substr(6));
            std::string number, word, from;
            if (!(ls >> number >> word) || word != "from" || !(ls >> from)) continue;
            for (const std::string& r : split(from, '+'))
                out.emplace(std::atoi(r.c_str()), e.path().filename().string() + ":" + std::to_string(n));
        }
    }
    if (ec) return fail("cannot read the folder " + folder + ": " + ec.message());
    return true;
}

// Names of list r by key.
bool by_key(const Texts& texts, int r, const char* lang, std::map<long, std::string>& out) {
    const auto n = texts.find(r), k = texts.find(r + 1);
    if (n == texts.end() || k == texts.end())
        return fail("list " + std::to_string(r) + ": not found in the " + lang + " resources");
    const auto names = split(n->second, ';'), keys = split(k->second, ';');
    if (names.size() != keys.size())
        return fail("list " + std::to_string(r) + " (" + lang + "): " + std::to_string(names.size()) + " names and " +
                    std::to_string(keys.size()) + " keys");
    for (std::size_t i = 0; i < keys.size(); ++i) out[std::strtol(keys[i].c_str(), nullptr, 10)] = names[i];
    return true;
}

struct Line {
    std::string fr;
    std::string values;
    bool used = false;
};

struct Block {
    int list = 0;
    std::string kind;
    int arg = 0;
    std::string where;
    std::map<std::string, Line> lines;  // by English name
};

bool read_meanings(const std::string& file, std::map<int, Block>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot open " + file);
    Block* cur = nullptr;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = file + ":" + std::to_string(n);
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("@meaning ", 0) == 0) {
            std::istringstream ls(line.substr(9));
            Block b;
            b.where = where;
            if (!(ls >> b.list >> b.kind)) return fail(where + ": '@meaning R KIND' expected");
            if (b.kind == "heating" || b.kind == "roof") {
                if (!(ls >> b.arg)) return fail(where + ": " + b.kind + " needs its number");
            } else if (b.kind != "leakage" && b.kind != "none") {
                return fail(where + ": kind '" + b.kind + "' is not heating, roof, leakage or none");
            }
            if (out.count(b.list)) return fail(where + ": list " + std::to_string(b.list) + " twice");
            cur = &(out[b.list] = b);
            continue;
        }
        if (line[0] != '|' || !cur) return fail(where + ": '|English|French|values' under an '@meaning' expected");
        const auto f = split(line.substr(1), '|');
        if (f.size() != 3) return fail(where + ": '|English|French|values' expected");
        if (!cur->lines.emplace(f[0], Line{f[1], f[2]}).second) return fail(where + ": '" + f[0] + "' twice");
    }
    return true;
}

// What the calculation's tables take for code k, as the text of its
// figures; "-" when they take nothing for it.
std::string takes(const Block& b, long k) {
    const qor::CONDAT_t& c = qor::CONDAT;
    char buf[64];
    if (b.kind == "heating") {
        const int f = b.arg;
        if (f < 1 || f > 5 || k < 1 || k > 16) return "-";
        double flue = 0;
        if (f == 2 || f == 4) flue = k <= 6 ? c.GPDFLT(int(k)) : 0.0;
        else if ((f == 3 || f == 5) && k <= 10) flue = c.SH_FLUEDIAMETER((f - 1) / 2, int(k));
        std::snprintf(buf, sizeof buf, "%d %g", int(c.ISEASONALEFF(f, int(k))), std::round(flue * 10) / 10);
        return buf;
    }
    if (b.kind == "roof") {
        const long e = b.arg + k - 1;
        if (k < 2 || e < 1 || e > 25) return "-";
        std::snprintf(buf, sizeof buf, "%g", std::round(double(c.ROOFR(int(e))) * 10000) / 10000);
        return buf;
    }
    if (b.kind == "leakage") {
        if (k < 1 || k > 4) return "-";
        std::snprintf(buf, sizeof buf, "%g", std::round(double(c.CSA440(int(k))) * 100) / 100);
        return buf;
    }
    return "";
}

bool check(Block& b, const Texts& en, const Texts& fr) {
    const std::string id = "list " + std::to_string(b.list);
    std::map<long, std::string> e, f;
    if (!by_key(en, b.list, "English", e) || !by_key(fr, b.list, "French", f)) return false;
    for (const auto& [k, name] : e) {
        const std::string key = id + " key " + std::to_string(k) + " '" + name + "'";
        auto it = b.lines.find(name);
        if (it == b.lines.end()) return fail(key + ": no line of " + b.where + " gives its meaning");
        it->second.used = true;
        const auto fk = f.find(k);
        if (fk == f.end()) return fail(key + ": the French list has no key " + std::to_string(k));
        if (fk->second != it->second.fr)
            return fail(key + ": the French list names the code '" + fk->second + "', the name's French is '" +
                        it->second.fr + "' (items swapped in one language?)");
        if (b.kind == "none") continue;
        const std::string t = takes(b, k);
        if (t != it->second.values)
            return fail(key + ": the calculation takes " + t + " for the code, the name means " + it->second.values +
                        " (items swapped?)");
    }
    for (const auto& [k, name] : f)
        if (!e.count(k)) return fail(id + ": the French list has key " + std::to_string(k) + ", the English none");
    for (const auto& [name, line] : b.lines)
        if (!line.used) return fail(id + ": no key is named '" + name + "' (" + b.where + ")");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string resources, texts, meanings;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--resources") resources = argv[i + 1];
        else if (a == "--texts") texts = argv[i + 1];
        else if (a == "--meanings") meanings = argv[i + 1];
    }
    if (resources.empty() || texts.empty() || meanings.empty()) {
        std::fprintf(stderr, "usage: listcheck --resources DIR --texts DIR --meanings FILE\n");
        return 2;
    }
    qor::fill_condat_constants();
    Texts en, fr;
    std::map<int, std::string> from;
    std::map<int, Block> blocks;
    if (!read_resources(resources, ".en.txt", en) || !read_resources(resources, ".fr.txt", fr) ||
        !written_from(texts, from) || !read_meanings(meanings, blocks))
        return 1;
    for (const auto& [r, where] : from)
        if (!blocks.count(r))
            return fail(where + ": list " + std::to_string(r) + " is written into a core list, and " + meanings +
                        " gives no meaning of its items"),
                   1;
    for (auto& [r, b] : blocks)
        if (!check(b, en, fr)) return 1;
    return 0;
}
