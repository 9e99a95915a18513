// Stored file names are Windows paths ("C:\Program Files\Ruvovar\WTH910.DIR").
// This layer maps them onto this system: "\" and "/" are both separators,
// a drive letter maps to a folder (Z: is "/" unless set otherwise), and
// each existing component is found whatever the case of its name.
#pragma once
#include <string>
#include <string_view>

struct stat;

namespace rt {

// Map drive letter (A-Z, either case) to a native folder.
void set_drive_root(char drive, const std::string& native_folder);
void clear_drive_roots();
// The native path a stored name stands for.  Components that exist on
// disk under another case are replaced by their real names; the rest are
// kept as given.  Relative names stay relative to the current folder.
std::string resolve_path(std::string_view stored);
// The same, and when the look-up met the name as given and it is not a
// link, its state (as stat gives it) in `state` with `known` true, which
// spares the caller taking it again.
std::string resolve_path(std::string_view stored, struct stat& state, bool& known);
// True when the stored name names an existing file (not a folder).
bool file_exists(std::string_view stored);
bool folder_exists(std::string_view stored);
// One form of a name kept in the settings or shown: a native path (one
// starting with "/") with every "\" made "/" ("/opt/r/StdLibs\\fuelLib.flc"
// becomes "/opt/r/StdLibs/fuelLib.flc"); a stored (Windows) name, or a
// relative one, as it is.  Both forms name the same file.
std::string native_separators(std::string_view path);
// The stored (Windows) form of a native path: under a mapped drive root
// it becomes that drive, otherwise Z: with backslashes.
std::string to_stored_path(std::string_view native);
// The program folder a program takes when none is named: the folder
// `beside` names relative to the running program's own folder, where the
// build puts its data (so that a copy of the build folder reads its own
// copy), when there is one there; else `fallback`, the build's data
// folder.  An empty `beside` takes `fallback`.
std::string program_folder_beside(std::string_view beside, const std::string& fallback);
// Writes `content` into a new temporary beside `target` (of the target's
// permissions, see make_temporary_beside) and closes it: its name, or ""
// with errno the reason (nothing is left then).  The caller renames it
// over the target (replace_file) or removes it.
std::string write_temporary_beside(const std::string& target, std::string_view content);
// Write `content` to native path `target` through a temporary file in the
// same folder, renamed over the target only when complete.  False with
// errno the reason (EACCES for a target never written: the program
// folder's, a system folder's).
bool write_file_atomic(const std::string& target, std::string_view content);
// As write_file_atomic, but a target that already holds exactly `content`
// is left as it is: a settings file saved on every run is not rewritten
// (nor waited for on the disk) when nothing in it changed.
bool write_file_if_changed(const std::string& target, std::string_view content);

}  // namespace rt
