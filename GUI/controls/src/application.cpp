/*
 * Keeps the pointer to the application object in force, which its constructor sets and its
 * destructor clears, and splits ';'-separated lists.
 */
#include "rt/std_common.h"

#include "controls/application.h"

namespace app {

namespace {
CApplication*& in_force() {
    static CApplication* a = nullptr;
    return a;
}
}  // namespace

const char* const CApplication::kWindowKinds[kWindowKindCount] = {
    "HOUSE", "HTMLREP", "TEXTREP", "TEXTREPLIB", "CODE", "ECON", "WEATHER", "FUEL", "HOUSETEMPLATE"};

CApplication::CApplication() { in_force() = this; }

CApplication::~CApplication() {
    // With A made before B, destroying A leaves B in force.
    if (in_force() == this) in_force() = nullptr;
}

CApplication* application() { return in_force(); }

// ------------------------------------------------------------ resource lists
std::vector<std::string> CApplication::SplitList(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(';', from)) != std::string::npos; from = at + 1)
        parts.push_back(s.substr(from, at - from));
    // "a;;b;" gives "a", "" and "b": a trailing empty part is dropped.
    if (from < s.size()) parts.push_back(s.substr(from));
    return parts;
}

}  // namespace app
