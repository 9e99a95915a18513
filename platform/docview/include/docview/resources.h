// Numbered string resources per language.  A library registers its table
// of texts (one per language) when it starts; lookups take the program's
// language in force (0 English, 1 French).
#pragma once
#include <map>
#include <string>

namespace dv {

enum Language { English = 0, French = 1 };

using StringTable = std::map<unsigned, std::string>;

// Registers (or replaces) a module's texts for one language; false when the
// module name is empty.
bool register_strings(const std::string& module, Language lang, const StringTable& table);
// Removes a module's texts in every language.
void unregister_strings(const std::string& module);
// The text of number id in the language in force, looked for in every
// registered module; empty when none has it.  `found` tells which.
std::string load_string(unsigned id, bool* found = nullptr);

Language language();
void set_language(Language lang);

}  // namespace dv
