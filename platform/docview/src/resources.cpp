#include "docview/resources.h"

namespace dv {
namespace {

std::map<std::string, std::map<int, StringTable>>& modules() {
    static std::map<std::string, std::map<int, StringTable>> m;
    return m;
}

Language& current_language() {
    static Language l = English;
    return l;
}

}  // namespace

bool register_strings(const std::string& module, Language lang, const StringTable& table) {
    if (module.empty()) return false;
    modules()[module][lang] = table;
    return true;
}

void unregister_strings(const std::string& module) { modules().erase(module); }

std::string load_string(unsigned id, bool* found) {
    for (const auto& [name, langs] : modules()) {
        auto t = langs.find(current_language());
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
void set_language(Language lang) { current_language() = lang; }

}  // namespace dv
