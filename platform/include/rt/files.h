// Safe file handling for every file the program reads because a user (or
// another file) names it, and for every file it writes:
//   - reads are of regular files only, never larger than the format allows
//     (a device never ends, a pipe can block for ever);
//   - writes go to a unique temporary beside the target, renamed over it
//     only when complete;
//   - nothing is written into the program folder or over anything but a
//     regular file.
#pragma once
#include <cstddef>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

struct stat;

namespace rt {

// The system's reason for error number `err` (errno) in the language set
// (English unless set_reason_language chose French): the messages that
// name a file and why it failed say it in the user's language.
std::string reason_text(int err);
void set_reason_language(bool french);
// The platform's own phrases around a file's name and reason, in the same
// language: "cannot open FILE: REASON", "FILE is not a regular file" ...
enum class Phrase {
    cannot_open,      // "cannot open " before the file
    cannot_read,      // "cannot read " before the file
    cannot_write,     // "cannot write " before the file
    not_regular,      // " is not a regular file" after it
    too_large,        // " is too large (more than " after it, before the limit
    bytes,            // " bytes)" after the limit
    no_program,       // "no program is set"
    not_absolute,     // " is not an absolute path" after a program
    not_a_file,       // " is not a file" after a program
    cannot_execute,   // " cannot be executed" after a program
    kept_settings,    // " is the settings file " between a target and the file it is
    kept_in_use,      // " is the file in use " there
    kept_end,         // ", which the program keeps" after them
};
const char* phrase(Phrase p);

// A file of the program folder (the protected folder) that is there but
// stops reading (its open or a read fails) cannot be stood in for: the
// step installed here is told the file and the reason (the command line
// says so and ends the run, so nothing is calculated or saved from what
// was not read).  Without a step (the default) the caller's own handling
// goes on.  Reads of the file readers below and of the numbered units tell
// it.
void set_program_file_lost_step(void (*step)(const std::string& path, int err));
void note_program_file_lost(const std::string& path, int err);

// Reads the whole regular file `path` into `out`.  False, with the reason
// in `error`, when the file is missing, is not a regular file (a folder, a
// device, a pipe: none of them is opened in a way that can block) or holds
// more than `limit` bytes; `out` is then left as it was.
bool read_regular_file(const std::string& path, std::size_t limit, std::string& out, std::string* error = nullptr);

// The lines of a text file's bytes, each without its "\n" and a "\r"
// before it; a last line without "\n" counts, nothing after a final "\n"
// does (empty bytes have no line).
std::vector<std::string> text_lines(const std::string& bytes);

// The same for data files read again and again in one run (weather,
// fuel library, configuration): the bytes are read once and kept while the
// file stays the same one (device and inode) with the same size,
// modification and change times; a file changed in any of these is read
// again.  The bytes are shared and never change.
// `state`, when given, is the file's state just taken (stat), which spares
// taking it again.
bool read_regular_file_cached(const std::string& path, std::size_t limit, std::shared_ptr<const std::string>& out,
                              std::string* error = nullptr, const struct stat* state = nullptr);
// How often a file's bytes were read from the system for the cache, and how
// often kept bytes were given out instead.
struct FileCacheCounts {
    std::size_t reads = 0;
    std::size_t hits = 0;
    // The same for folder listings (list_folder_cached).
    std::size_t listings = 0;
    std::size_t listing_hits = 0;
};
FileCacheCounts file_cache_counts();
// The names in folder `dir` ("." and ".." among them, as the system lists
// them), kept as files are: while the folder stays the same one with the
// same modification and change times (adding, removing or renaming an
// entry changes them) and only once those times have settled.  `known`,
// when given, is the folder's state just taken (stat or lstat of a folder
// that is not a link), which spares taking it again.  False when the
// folder cannot be listed.
bool list_folder_cached(const std::string& dir, std::shared_ptr<const std::vector<std::string>>& names,
                        const struct stat* known = nullptr);
// The listing of `dir` the cache keeps, as last taken (null when none), with
// no look-up of the folder: whether it still holds is for list_folder_cached
// to tell.
std::shared_ptr<const std::vector<std::string>> kept_listing(const std::string& dir);
// Forgets every kept file and listing and the counts, and sets the settling time back
// (tests).
void reset_file_cache();
// A file whose modification or change time lies less than this long in the
// past (1000 ms unless set) is read but not kept: the file times move in
// steps, so a change within one step could keep the same times.
void set_file_cache_settling(long milliseconds);

// The absolute form of `path` with symbolic links and "." / ".." resolved
// for every part that exists (the rest is appended as written).
std::string resolved_path(const std::string& path);
// True when `path` is `folder` or lies inside it, once both are resolved.
bool path_inside(const std::string& path, const std::string& folder);

// True when `folder` (links resolved) may never be a user's data folder:
// the root, a folder of the system's own trees (the programs, libraries,
// settings and state under /usr, /etc, /var, /opt, /boot, the devices and
// processes under /dev, /proc, /sys, /bin and the like through their links,
// the add-ons and served data under /opt and /srv), one of the system's
// folders that only hold users' folders (/home, /tmp, /mnt, ...), or a
// folder at the root or one whose making would make one there.  Folders of
// a user's inside those (/home/ann/x, /tmp/x, /var/tmp/x) are the user's.
bool system_folder(const std::string& folder);

// True when nothing may be written into `folder` (links resolved): the
// root, or a folder of the system's trees above (/etc, /usr, /opt, /srv,
// /var, ...) other than the user's folders there.  /tmp and /home and the
// folders in them are not refused.
bool output_folder_refused(const std::string& folder);

// Why `target` may not be written, or "" when it may: it lies in the
// program folder `program_folder` (when that is not empty), or it exists
// and is not a regular file, or it is a folder name, or the folder it goes
// into is refused (output_folder_refused), or it is a regular file (not a
// link: a link is replaced, its file left alone) that this process may not
// write (write-protected: never replaced, though its folder would let it).
std::string save_target_problem(const std::string& target, const std::string& program_folder);
// The same finding as a kind, for a caller that says it in its own words.
enum class SaveProblem {
    none,
    unnamed,
    names_folder,
    in_program_folder,
    is_folder,
    not_regular,
    in_system_folder,
    write_protected
};
SaveProblem save_target_kind(const std::string& target, const std::string& program_folder);
// The error number a write refused for `problem` leaves in errno, as the
// system would give it (EISDIR, EEXIST, ENOENT, EACCES; 0 for none).
int save_problem_error(SaveProblem problem);

// The folder whose files must never be written (the program folder): set
// by the application at start, checked by every writer of this layer and of
// the core's saves.  Empty: no such folder.
void set_protected_folder(const std::string& folder);
const std::string& protected_folder();

// ---- Files no write replaces
// The settings files of the user's data folder.  Every settings store of
// the programs opens its file by its name here (settings_file_path), so
// this list is the stores' own: a store added later adds its row.
enum class SettingsFile {
    config,         // "CONFIG.QOR": the core's configuration (libraries, search paths)
    language,       // "LANGUAGE.QOR": the language letter
    profile,        // "RUVOVAR.INI": the main program's profile
    desktop,        // "SETTINGS.INI": the desktop's settings (its windows, the ESP-r installation)
    user_profiles,  // "UserProfiles.qor": the marker of a per-user data folder
};
const char* settings_file_name(SettingsFile file);
// Every name above, in that order.
const std::vector<std::string>& settings_file_names();
// The folder the settings files are in (the user's data folder), set by
// each program when it knows it; "" until then.
void set_settings_folder(const std::string& folder);
const std::string& settings_folder();
// The file `file` of settings_folder() (or of `folder` when given).
std::string settings_file_path(SettingsFile file, const std::string& folder = std::string());
// A store that keeps its settings in a file elsewhere names it here (the
// profile stores do, whatever their path).
void note_settings_file(const std::string& path);

// The files in use, which no write of another file's may replace: the
// installed step lists them (the desktop's open documents and the
// libraries its houses use, the command line's inputs); none without one.
void set_files_in_use_step(std::function<std::vector<std::string>()> step);

// What a write over `target` would replace that is kept: a settings file
// (by its name in the settings folder, there yet or not, or as the same
// file under another name: a hard or symbolic link), or a file in use (the
// same file by device and inode).  `file` is the kept file's name as its
// owner knows it; kind none (and `file` empty) when the write may go.
// Writes in an OwnWrite's time may replace its file.
struct KeptFile {
    enum Kind { none, settings, in_use } kind = none;
    std::string file;
};
KeptFile kept_file(const std::string& target);
// While one lives, this thread's writes may replace `path` (and another
// name of the same file): the store writing its own settings file, a
// document saved over its own file.
class OwnWrite {
public:
    explicit OwnWrite(std::string path);
    ~OwnWrite();
    OwnWrite(const OwnWrite&) = delete;
    OwnWrite& operator=(const OwnWrite&) = delete;
};
// A write refused for a kept file leaves EPERM in errno.
// Forgets the settings folder, the noted settings files and the step (tests).
void reset_kept_files();

// True when a file can be written into `folder`: a unique temporary of a
// few kilobytes is written there, closed and removed; false, with the
// reason, when the folder is read only, full or missing.
bool folder_writable(const std::string& folder, std::string* error = nullptr);

// True when `path` names a temporary this process made beside a target
// (make_temporary_beside): no other process opens it before it is renamed
// into place.
bool own_temporary(const std::string& path);

// Creates a new empty file with a unique name beside `target`
// ("<target>.ruvovar-<pid>-XXXXXX.tmp~") and returns its name, or "" (with errno
// set) when none can be made.  It has the target's permissions, or for a
// new target those the user's file-creation mask gives.  The caller writes it and renames it over
// the target (`replace_file`), or removes it.
std::string make_temporary_beside(const std::string& target);
// Creates a new empty folder (of the usual permissions) with a unique
// name beside `target` ("<target>.ruvovar-<pid>-XXXXXX.tmp~"), and returns
// its name, or "" (with errno set).  The caller fills it and puts it in
// place with `replace_folder`, or removes it.
std::string make_temporary_folder_beside(const std::string& target);
// Puts the complete folder `temp` in place of the folder `target` whole:
// at every moment `target` is the old folder or the new one, never a mix;
// the old folder and its contents go.  False with the reason (`temp` is
// then left for the caller).
bool replace_folder(const std::string& temp, const std::string& target, std::string* error = nullptr);
// Renames the complete temporary `temp` over `target`, after the same
// checks as save_target_problem against the protected folder, with the
// temporary flushed to the disk before and the folder after (see
// set_synced_writes; neither when `target` lies in a scratch folder);
// removes `temp` on failure.
bool replace_file(const std::string& temp, const std::string& target, std::string* error = nullptr);

// Changes the file `target` in one step against other programs changing
// it at the same time (two desktops, a command run beside one): with a lock
// on the file held (where the file system keeps locks), the file is read as it is now (at most `limit` bytes; a
// missing file reads as empty), `change` makes its new bytes from them, and
// those replace the file whole (write_file_if_changed).  Every caller that
// changes the file so takes its turn, so no change made meanwhile is lost.
// False (errno set) when the file is there but is not a regular file of at
// most `limit` bytes, when `change` refuses (returns false), or when the
// write fails: the file is then left as it was (a file missing before is
// missing still).
bool update_file(const std::string& target, std::size_t limit, const std::function<bool(std::string& bytes)>& change);

// Copies the regular file `from` (at most `limit` bytes) to `to` through
// write_file_atomic: `to` is the whole copy or is left as it was, never a
// cut copy (a full disk, a run killed meanwhile).  The error of the read or
// the write, or none.
std::error_code copy_file_whole(const std::string& from, const std::string& to,
                                std::size_t limit = std::size_t(256) << 20);

// Flushes the file (or the folder) `path` to the disk; false, with errno,
// when that fails.  True at once while synced writes are off or when
// `path` lies in a scratch folder.
bool sync_file(const std::string& path, bool folder);
// Scratch folders: a run's private working folders, removed with their
// files when the run ends.  Nothing written in them is flushed to the disk;
// a file renamed from there over a name outside them (replace_file) is.
// Folders that no longer exist are forgotten as others are added.
void add_scratch_folder(const std::string& folder);
void reset_scratch_folders();
bool in_scratch_folder(const std::string& path);
// Whether saves are flushed to the disk: on unless set off, which only
// the fuzz targets do (their files are thrown away at once).
void set_synced_writes(bool on);
bool synced_writes();

// Takes this run's lock in `folder` (the user's data folder): a file
// ".ruvovar-run.<pid>-XXXXXX" locked for the rest of the process.  While it
// is held, the clean-ups of other runs (in another process-number space,
// on another machine sharing the folder) leave this run's temporaries and
// working folders alone, whatever its process number means to them.
bool hold_run_lock(const std::string& folder);
// Whether the run of process number `pid` that left something last changed
// at `changed` is over, as the run locks in `lock_folder` tell: a run that
// holds its lock is live, one whose lock could be taken is over; for a run
// that took none, whether a process of that number runs and started before
// the change.
bool run_is_over(const std::string& lock_folder, std::string_view pid, std::time_t changed);

// Removes, from `folder` and its folders (a few levels down, never through
// a link, never inside a run's working folder), what this program's
// temporary patterns name ("*.ruvovar-<pid>-XXXXXX.tmp~", a file or a
// folder, and "TMideTmp-<pid>.HDF") when its run is over (run_is_over
// with the locks in `folder`), and the quick-entry runs' "LocalTmp.HDF" of
// `folder` itself when no other run holds its lock there; returns how many
// were removed.
int remove_stale_temporaries(const std::string& folder);
// The same in `folder` alone (no folder below it, no "LocalTmp.HDF"): the
// folder of a file a run is to write outside the data folder, where a run
// killed while it saved there left its temporary.
int remove_stale_temporaries_in(const std::string& folder);

// The files this process has read (rt::read_regular_file and the numbered
// units' reads tell them here): each by its device and inode, with the
// name it was first read under.  files_read_as(path) is that name when
// `path` (through links) is one of them, "" when it is none; a run never
// writes over a file it has read.  reset_files_read forgets them all.
void note_file_read(const struct stat& st, const std::string& path);
std::string file_read_as(const std::string& path);
void reset_files_read();

}  // namespace rt
