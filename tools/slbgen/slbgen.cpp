// slbgen OUT SOURCE   a structure default library (".slb", version 2) from
//                     its readable source (data/librec/vovad.txt)
//
// Source lines ("#" in column 1 starts a comment):
//   @header K VALUE          header number K (1..11)
//   @htext K TEXT            header text K (1..10)
//   @index KEY|GROUP         an index entry: key text to the group of records
//   @defaults                field lines that follow apply to every record
//   @record NAME|NUMBER      a record of group NAME with selection number
//   N VALUE                  field N (3..260) of the defaults or the record
// A record starts from the foundation defaults of a converted library, then
// the @defaults fields, then its own.  Any bad line stops the tool with a
// message and no output; the output is written through a temporary file.
#include "rt/std_common.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "rt/host.h"
#include "zezideda/DFTLIBForAccess.h"

namespace {

int fail(int line, const std::string& why) {
    std::fprintf(stderr, "slbgen: line %d: %s\n", line, why.c_str());
    return 1;
}

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    const auto b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool to_long(const std::string& s, long& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    v = std::strtol(s.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && v >= INT32_MIN && v <= INT32_MAX;
}

bool to_float(const std::string& s, float& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtof(s.c_str(), &end);
    return *end == '\0';
}

// "N VALUE" into the record; an empty string when done, else the fault.
std::string set_field(CStructureDefaultRecord& r, const std::string& line) {
    const auto sp = line.find(' ');
    long n = 0;
    if (!to_long(line.substr(0, sp), n) || n < 3 || n > zezideda::kFieldCount) return "not a field line";
    const std::string value = sp == std::string::npos ? std::string() : trim(line.substr(sp + 1));
    switch (zezideda::FieldKindOf(int(n))) {
    case zezideda::FieldKind::Text: r.Text(int(n)) = value; break;
    case zezideda::FieldKind::Int: {
        long v = 0;
        if (!to_long(value, v)) return "field " + std::to_string(n) + " needs a whole number";
        r.Int(int(n)) = std::int32_t(v);
        break;
    }
    case zezideda::FieldKind::Real: {
        float v = 0;
        if (!to_float(value, v)) return "field " + std::to_string(n) + " needs a number";
        r.Real(int(n)) = v;
        break;
    }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: slbgen OUT SOURCE\n");
        return 2;
    }
    std::ifstream in(argv[2]);
    if (!in) return fail(0, std::string("cannot read ") + argv[2]);

    CDFTLIBForAccess lib;
    lib.m_NameList.clear();
    lib.m_nVersion = CDFTLIBForAccess::kNewestVersion;
    std::vector<std::string> defaults;
    CStructureDefaultRecord* current = nullptr;
    bool in_defaults = false;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (trim(line).empty() || line[0] == '#') continue;
        if (line[0] != '@') {
            if (in_defaults) {
                CStructureDefaultRecord probe;
                if (auto e = set_field(probe, line); !e.empty()) return fail(n, e);
                defaults.push_back(line);
            } else if (current) {
                if (auto e = set_field(*current, line); !e.empty()) return fail(n, e);
            } else {
                return fail(n, "a field line outside a record");
            }
            continue;
        }
        const auto sp = line.find(' ');
        const std::string kw = line.substr(0, sp);
        const std::string rest = sp == std::string::npos ? std::string() : trim(line.substr(sp + 1));
        in_defaults = false;
        current = nullptr;
        if (kw == "@header" || kw == "@htext") {
            const auto sp2 = rest.find(' ');
            long k = 0;
            if (!to_long(rest.substr(0, sp2), k)) return fail(n, "no header number");
            const std::string v = sp2 == std::string::npos ? std::string() : trim(rest.substr(sp2 + 1));
            if (kw == "@header") {
                long value = 0;
                if (k < 1 || k > 11 || !to_long(v, value)) return fail(n, "bad header number");
                lib.m_HeaderNumbers[std::size_t(k - 1)] = std::int32_t(value);
            } else {
                if (k < 1 || k > 10) return fail(n, "bad header text");
                lib.m_HeaderTexts[std::size_t(k - 1)] = v;
            }
        } else if (kw == "@index") {
            const auto bar = rest.find('|');
            if (bar == std::string::npos) return fail(n, "an index entry needs KEY|GROUP");
            CStructureDefaultIndexEntry e;
            e.number = std::int32_t(lib.m_IndexEntries.size()) + 1;
            e.key = trim(rest.substr(0, bar));
            e.group = trim(rest.substr(bar + 1));
            if (e.key.empty() || e.group.empty()) return fail(n, "empty index key or group");
            lib.m_IndexEntries.push_back(e);
        } else if (kw == "@defaults") {
            in_defaults = true;
        } else if (kw == "@record") {
            const auto bar = rest.find('|');
            long sel = 0;
            if (bar == std::string::npos || !to_long(trim(rest.substr(bar + 1)), sel))
                return fail(n, "a record needs NAME|NUMBER");
            CStructureDefaultRecord r;
            r.SetVersion2Defaults();
            for (const auto& d : defaults) set_field(r, d);
            r.Text(1) = trim(rest.substr(0, bar));
            r.Int(2) = std::int32_t(sel);
            if (r.Name().empty()) return fail(n, "a record needs a name");
            bool known = false;
            for (const auto& name : lib.m_NameList) known = known || name == r.Name();
            if (!known) lib.m_NameList.push_back(r.Name());
            lib.m_Records.push_back(r);
            current = &lib.m_Records.back();
        } else {
            return fail(n, "unknown line " + kw);
        }
    }
    if (lib.m_Records.empty()) return fail(n, "no record");
    for (const auto& e : lib.m_IndexEntries) {
        bool found = false;
        for (const auto& r : lib.m_Records) found = found || r.Name() == e.group;
        if (!found) return fail(n, "index key \"" + e.key + "\" names no record group");
    }
    host::ScopedScript quiet;  // a version-2 library asks nothing
    if (!lib.OnSaveDocument(argv[1])) {
        std::fprintf(stderr, "slbgen: %s\n", quiet.h.shown.empty() ? "not written" : quiet.h.shown.back().text.c_str());
        return 1;
    }
    return 0;
}
