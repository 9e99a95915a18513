// The one check of a reader's file kind: the file's first bytes say what it
// is (records/file_kind.h), whatever its name; a file of another kind is
// refused, saying what it is not and what it is, in the run's language.
#include "rt/std_common.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "rt/files.h"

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
    // A file that does not open is left to the reader, which says why; a
    // read the system fails is told with its reason, not taken for junk.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    std::vector<std::uint8_t> first(64);
    ssize_t n = 0;
    do n = ::read(fd, first.data(), first.size());
    while (n < 0 && errno == EINTR);
    const int err = errno;
    ::close(fd);
    if (n < 0) {
        say(text(40880, {file, rt::reason_text(err)}));
        return false;
    }
    first.resize(std::size_t(n));
    const filekind::Kind is = filekind::KindOfBytes(first);
    if (is == wanted) return true;
    // A house template of an older layout (before version 3) holds its
    // records without class records: its reader tells whether it reads.
    if (wanted == filekind::Kind::houseTemplate && (is == filekind::Kind::unknown || is == filekind::Kind::weather) &&
        filekind::ArchiveVersion(first) > 0 && filekind::ArchiveVersion(first) < 3.0f)
        return true;
    // A text is what a fuel cost file is; the reader says what it lacks.
    const std::string what = kind_name(wanted == filekind::Kind::text ? 8 : item_of(wanted));
    if (is == filekind::Kind::unknown)
        say(text(40982, {file, what}));
    else
        say(text(40981, {file, what, kind_name(item_of(is))}));
    return false;
}

}  // namespace cli
