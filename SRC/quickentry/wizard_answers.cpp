// The wizard answers file of the headless house wizard.
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "internal.h"

namespace qor {
namespace {

bool whole(const std::string& s, long lo, long hi, long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool real(const std::string& s, float& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || *end != '\0' || !(v > -1e7 && v < 1e7)) return false;
    out = float(v);
    return true;
}

void clear_wizard() {
    for (int i = 1; i <= 32; ++i) WIZARD.IWIZARD(i) = 0;
    for (int i = 1; i <= 96; ++i) WIZARD.RWIZARD(i) = 0;
}

}  // namespace

WizardAnswers read_wizard_answers(const std::string& text) {
    WizardAnswers a;
    clear_wizard();
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& why) {
        a.error = "line " + std::to_string(n) + ": " + why;
        a.key.clear();
        a.number = 0;
        clear_wizard();
        return a;
    };
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream ls(line.substr(first));
        std::string word;
        ls >> word;
        if (word == "library") {
            std::string rest;
            std::getline(ls, rest);
            const auto s = rest.find_first_not_of(" \t");
            const auto bar = rest.rfind('|');
            if (s == std::string::npos || bar == std::string::npos || bar <= s)
                return fail("library needs KEY|NUMBER");
            a.key = rest.substr(s, bar - s);
            while (!a.key.empty() && (a.key.back() == ' ' || a.key.back() == '\t')) a.key.pop_back();
            std::string num = rest.substr(bar + 1);
            num.erase(0, num.find_first_not_of(" \t"));
            num.erase(num.find_last_not_of(" \t") + 1);
            if (a.key.empty() || !whole(num, 0, 99999, a.number)) return fail("library needs KEY|NUMBER");
        } else if (word == "i" || word == "r") {
            std::string ns, vs, extra;
            ls >> ns >> vs;
            if (ls >> extra) return fail("one element and one value per line");
            long k = 0;
            if (!whole(ns, 1, word == "i" ? 32 : 96, k)) return fail("element number out of range");
            if (word == "i") {
                long v = 0;
                if (!whole(vs, -99999, 99999, v)) return fail("a whole number is needed");
                WIZARD.IWIZARD(int(k)) = rt::int32(v);
            } else {
                float v = 0;
                if (!real(vs, v)) return fail("a number is needed");
                WIZARD.RWIZARD(int(k)) = v;
            }
        } else {
            return fail("unknown keyword \"" + word + "\"");
        }
    }
    return a;
}

}  // namespace qor
