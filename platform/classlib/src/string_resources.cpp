#include "classlib/string_resources.h"

#include "rt/files.h"

#include <fstream>
#include <sstream>

bool CStringResources::LoadFile(const std::string& path, std::string* error) {
    // A table of numbered texts: a regular file of at most 16 MiB.
    std::string text, why;
    if (!rt::read_regular_file(path, std::size_t(16) << 20, text, &why)) {
        if (error) *error = "cannot open string resources \"" + path + "\": " + why;
        return false;
    }
    std::string e;
    if (!LoadText(text, &e)) {
        if (error) *error = path + ": " + e;
        return false;
    }
    return true;
}

bool CStringResources::LoadText(const std::string& text, std::string* error) {
    std::map<unsigned, CString> got;
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    long pending = -1;
    auto fail = [&](const std::string& what) {
        if (error) *error = "line " + std::to_string(lineno) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineno;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("@text", 0) == 0) {
            if (pending >= 0) return fail("text " + std::to_string(pending) + " has no \"|\" line");
            std::istringstream ls(line.substr(5));
            long n = -1;
            if (!(ls >> n) || n < 0 || n > 65535) return fail("a text number from 0 to 65535 is expected");
            if (got.count(static_cast<unsigned>(n))) return fail("text " + std::to_string(n) + " is defined twice");
            pending = n;
        } else if (line[0] == '|') {
            if (pending < 0) return fail("a \"|\" line without an @text line");
            got[static_cast<unsigned>(pending)] = CString(line.substr(1));
            pending = -1;
        } else {
            return fail("unexpected line");
        }
    }
    if (pending >= 0) return fail("text " + std::to_string(pending) + " has no \"|\" line");
    texts_ = std::move(got);
    return true;
}

CString CStringResources::Get(unsigned id) const {
    auto it = texts_.find(id);
    return it == texts_.end() ? CString() : it->second;
}
