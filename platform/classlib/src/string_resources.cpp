#include "rt/std_common.h"

#include "classlib/string_resources.h"

#include "rt/files.h"

#include <fstream>
#include <sstream>

#include "docview/resources.h"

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
    // One reader for every resource source of the program: the texts of a
    // source that also holds dialogs, menus and the like are taken here.
    dv::ResourceSet set;
    if (!dv::parse_resources(text, set, error)) return false;
    std::map<unsigned, CString> got;
    for (auto& [id, t] : set.strings) got[id] = CString(t);
    texts_ = std::move(got);
    return true;
}

CString CStringResources::Get(unsigned id) const {
    auto it = texts_.find(id);
    return it == texts_.end() ? CString() : it->second;
}
