// The one check of a reader's file kind: the file's first bytes say what it
// is (records/file_kind.h), whatever its name; a file of another kind is
// refused, saying what it is not and what it is, in the run's language.
#include "rt/std_common.h"

#include <fstream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace cli {

namespace {
// Item k of the kinds' names (text 40983): the kinds as filekind::Kind
// numbers them from `house`, then the fuel cost file.
std::string kind_name(std::size_t k) {
    const std::vector<std::string> names = items(40983, 9);
    return k < names.size() ? names[k] : std::string();
}
std::size_t item_of(filekind::Kind k) { return std::size_t(k) - std::size_t(filekind::Kind::house); }
}  // namespace

bool file_is_kind(const std::string& file, filekind::Kind wanted) {
    // A file that does not open is left to the reader, which says why.
    if (!std::ifstream(file, std::ios::binary)) return true;
    const filekind::Kind is = filekind::KindOfFile(file);
    if (is == wanted) return true;
    // A text is what a fuel cost file is; the reader says what it lacks.
    const std::string what = kind_name(wanted == filekind::Kind::text ? 8 : item_of(wanted));
    if (is == filekind::Kind::unknown)
        say(text(40982, {file, what}));
    else
        say(text(40981, {file, what, kind_name(item_of(is))}));
    return false;
}

}  // namespace cli
