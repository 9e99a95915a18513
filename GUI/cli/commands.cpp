#include "rt/std_common.h"

#include "cli/commands.h"

#include <limits.h>
#include <strings.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>

#include "doc/house_core_transfer.h"
#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "rt/units.h"
#include "rt/visible.h"

namespace cli {

static std::vector<Option>& registry() {
    static std::vector<Option> r;
    return r;
}
static int (*&default_slot())(Context&) {
    static int (*d)(Context&) = nullptr;
    return d;
}

Registration::Registration(Option o) { registry().push_back(std::move(o)); }
const std::vector<Option>& options() { return registry(); }
DefaultAction::DefaultAction(int (*run)(Context&)) { default_slot() = run; }
int (*default_action())(Context&) { return default_slot(); }

const Option* find_option(const std::string& name) {
    for (const Option& o : registry())
        if (o.name == name || (!o.alias.empty() && o.alias == name)) return &o;
    return nullptr;
}

std::string command_of(const Context& ctx, const Option* action) {
    const Option* job = action;
    if (!job)
        for (const Option& o : registry())
            if (o.kind == Kind::modifier && !o.kinds.empty() && ctx.has(o.name)) {
                job = &o;
                break;
            }
    if (!job)
        for (const Option& o : registry())
            if (o.kind == Kind::action && o.run && o.run == default_slot()) return o.name;
    if (!job) return {};
    return job->kinds.empty() ? job->name : job->name + " " + ctx.value(job->name);
}

namespace {
// True when `command` is `name` or one of its kinds ("--report full" of
// "--report").
bool names(const std::string& command, const std::string& name) {
    return command == name || (command.size() > name.size() && command.compare(0, name.size(), name) == 0 &&
                               command[name.size()] == ' ');
}

// Items joined as a message lists them: "a, b or c".
std::string listed(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t k = 0; k < items.size(); ++k)
        out += (k == 0 ? "" : k + 1 == items.size() ? text_or(40622, " or ") : std::string(", ")) + items[k];
    return out;
}
}  // namespace

bool goes_with(const Option& o, const std::string& command) {
    if (o.with.empty() || names(command, o.name)) return true;
    for (const Use& u : o.with)
        if (names(command, u.command)) return true;
    return false;
}

std::string ending_with(const Option& o, const std::string& command) {
    for (const Use& u : o.with)
        if (names(command, u.command)) return u.ending;
    return {};
}

std::string commands_of(const Option& o) {
    std::vector<std::string> commands;
    for (const Use& u : o.with)
        if (std::find(commands.begin(), commands.end(), u.command) == commands.end()) commands.push_back(u.command);
    return listed(commands);
}

std::string kinds_of(const std::string& name) {
    const Option* o = find_option(name);
    return o ? listed(o->kinds) : std::string();
}

bool load_texts(const std::string& data, bool in_french, bool tell) {
    std::string why;
    // The system's reasons in the messages go in the same language.
    rt::set_reason_language(in_french);
    const std::string folder = (std::filesystem::path(data) / "resources").string();
    const bool opened = dv::open_program_resources(folder, &why);
    // The English texts stand in for any the language lacks: they are read
    // too.  (A program folder without resources leaves the English built
    // in; one whose resources cannot be listed is damaged.)
    std::error_code ec;
    bool read = opened || !std::filesystem::is_directory(folder, ec);
    if (opened && in_french) {
        dv::set_language(dv::English);
        read = dv::read_program_texts(&why);
    }
    dv::set_language(in_french ? dv::French : dv::English);
    if (opened && read) read = dv::read_program_texts(&why);
    if (read) return true;
    // The texts that would say it are the ones not read: the English of
    // the message stands in.
    if (tell)
        std::fprintf(stderr, "%s\n",
                     text_or(40673, "ruvovar: the program's resource files cannot be read: %1", {why}).c_str());
    return false;
}

bool french() { return dv::language() == dv::French; }

namespace {
// The values of a text are names and figures: a control character in one
// (an escape sequence in a file's name) is shown as its escape, line ends
// and tabs aside.
std::string fill(const std::string& t, const std::vector<std::string>& args) {
    std::vector<std::string> shown;
    shown.reserve(args.size());
    for (const std::string& a : args) shown.push_back(rt::visible_keeping_lines(a));
    return dv::fill_values(t, shown);
}
}  // namespace

std::string text(unsigned id, const std::vector<std::string>& args) {
    bool found = false;
    const std::string t = dv::load_string(id, &found);
    if (!found) return "[text " + std::to_string(id) + "]";
    return fill(t, args);
}

std::string text_or(unsigned id, const char* fallback, const std::vector<std::string>& args) {
    return fill(dv::load_string_or(id, fallback), args);
}

std::vector<std::string> items(unsigned id, std::size_t count, const std::vector<std::string>& args) {
    std::vector<std::string> out;
    const std::string t = text(id, args);
    for (std::size_t at = 0; out.size() < count;) {
        const std::size_t end = t.find(';', at);
        out.push_back(at <= t.size() ? t.substr(at, end == std::string::npos ? std::string::npos : end - at) : "");
        at = end == std::string::npos ? t.size() + 1 : end + 1;
    }
    return out;
}

std::string number(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string shown_argument(const std::string& argument) {
    if (!french()) return argument;
    // "WORD=MOT" pairs; a word the table lacks stays as it is.
    std::map<std::string, std::string> words;
    for (const std::string& pair : items(40963, 32)) {
        const std::size_t eq = pair.find('=');
        if (eq != std::string::npos) words[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    std::string out, word;
    auto flush = [&] {
        const auto it = words.find(word);
        out += it != words.end() ? it->second : word;
        word.clear();
    };
    for (const char c : argument) {
        if (c >= 'A' && c <= 'Z') {
            word += c;
            continue;
        }
        flush();
        out += c;
    }
    flush();
    return out;
}

std::size_t characters(const std::string& t) {
    std::size_t n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
}

std::string pad(const std::string& t, int width) {
    const std::size_t chars = characters(t);
    const std::size_t w = std::size_t(width < 0 ? -width : width);
    if (chars >= w) return t;
    return width < 0 ? t + std::string(w - chars, ' ') : std::string(w - chars, ' ') + t;
}

// The system's reasons (strerror's English, which the standard library
// puts into its messages) said in the user's language: the reasons in the
// platform's one list of them (rt::reason_text), so a French message names
// "Aucun fichier ou dossier de ce nom", never "No such file or directory".
// (The platform's own phrases around them, rt::phrase, are already in the
// run's language.)  Longer reasons first (ENFILE's holds EMFILE's).
std::string in_language(std::string t) {
    if (!french()) return t;
    static const int reasons[] = {ENOENT, EACCES, EPERM,  EISDIR, ENOTDIR, ENOSPC, EIO,    EROFS,
                                  ENAMETOOLONG, ELOOP, EDQUOT, ENFILE, EMFILE, EEXIST, ENXIO, EBUSY};
    auto replace_all = [&t](const std::string& from, const std::string& to) {
        if (from.empty() || to.empty() || from == to) return;
        for (std::size_t at = t.find(from); at != std::string::npos; at = t.find(from, at + to.size()))
            t.replace(at, from.size(), to);
    };
    for (int r : reasons) replace_all(std::strerror(r), rt::reason_text(r));
    return t;
}

bool first_message(const std::string& text) {
    static std::set<std::string> shown;
    return shown.insert(text).second;
}

void say(const std::string& given) {
    // A name in the message (a file's, a house's) shows its control
    // characters as escapes: they would act on the terminal.
    const std::string text = rt::visible_keeping_lines(in_language(given));
    if (first_message(text)) std::fprintf(stderr, "ruvovar: %s\n", text.c_str());
}

bool write_failed() {
    const qor::WriteFailure f = qor::take_write_failure();
    if (f.why.empty()) return false;
    if (!f.told) std::fprintf(stderr, "%s\n", text_or(40670, "ruvovar: %1; the file there before is kept", {f.why}).c_str());
    return true;
}

bool read_failed() {
    const rt::UnitReadFailure f = rt::take_unit_read_failure();
    if (f.file.empty()) return false;
    say(text(40880, {user_file_of(f.file), rt::reason_text(f.err)}));
    return true;
}

bool read_or_open_failed() {
    if (read_failed()) return true;
    const rt::UnitReadFailure f = rt::take_unit_open_failure();
    if (f.file.empty() || f.err == ENOENT || f.err == ENOTDIR) return false;
    say(text(40880, {user_file_of(f.file), rt::reason_text(f.err)}));
    return true;
}

int units_asked(const Context& ctx) {
    if (!ctx.has("--units")) return 1;
    const std::string u = ctx.value("--units");
    if (u == "metric") return 1;
    if (u == "imperial") return 2;
    if (u == "us") return 3;
    say(text(40508, {u}));
    return 0;
}

std::string unreadable_house(const std::string& house, int status) {
    // A read the system failed (a disk error) is said with its reason, not
    // taken for a file that is damaged or of another kind.
    if (const rt::UnitReadFailure f = rt::take_unit_read_failure(); !f.file.empty())
        return text(40880, {house, rt::reason_text(f.err)});
    // So is an open the system refused.
    if (const rt::UnitReadFailure f = rt::take_unit_open_failure();
        status == rt::IOSTAT_BAD_OPEN && !f.file.empty() && f.err != ENOENT)
        return text(40880, {house, rt::reason_text(f.err)});
    return UnreadableHouseDataText(house, status);
}

bool house_data_file_named(const std::string& house, const std::string& given, const Context* ctx) {
    std::string ext = std::filesystem::path(house).extension().string();
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".hse") {
        // A building has no house data file to make: told what works for it.
        say(text(ctx && house_file_is_building(*ctx, house) ? 40598 : 40597, {house, given}));
        return false;
    }
    return core_takes_name(house);
}

bool house_data_readable(const std::string& file, const std::string& given) {
    qor::FILNAM.HFILE1 = rt::to_stored_path(file);
    rt::int32 st = 0;
    qor::HSEHND(2, st);
    if (st == 1) return true;
    say(unreadable_house(given, qor::house_file_state().load_status));
    return false;
}

bool parse_int(const std::string& text, long lo, long hi, long& out) {
    // Digits with an optional minus sign, nothing else (no blanks, no "+").
    const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == first || text.find_first_not_of("0123456789", first) != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// The files the run was given to read (houses listed with commas,
// --report-of A,B, each as well).
static std::vector<std::string> run_inputs(const Context& ctx) {
    std::vector<std::string> inputs;
    for (const Option& o : options()) {
        if (!o.reads || !ctx.has(o.name)) continue;
        const std::string value = ctx.value(o.name);
        inputs.push_back(value);
        for (std::size_t at = 0; value.find(',') != std::string::npos && at <= value.size();) {
            const std::size_t end = std::min(value.find(',', at), value.size());
            inputs.push_back(value.substr(at, end - at));
            at = end + 1;
        }
    }
    return inputs;
}

void keep_run_files(const Context& ctx) {
    rt::set_settings_folder(ctx.user_data);
    rt::set_files_in_use_step([inputs = run_inputs(ctx)] { return inputs; });
}

bool use_user_folder(const Context& ctx) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (rt::path_inside(ctx.user_data, ctx.data)) {
        say(text(40593, {ctx.user_data}));
        return false;
    }
    fs::create_directories(ctx.user_data, ec);
    if (!fs::is_directory(ctx.user_data, ec)) {
        say(text(40594, {ctx.user_data}));
        return false;
    }
    // Everything the commands write goes here: a folder that takes no file
    // (read only, full) is said to be so before anything is calculated.
    std::string why;
    if (!rt::folder_writable(ctx.user_data, &why)) {
        say(text(40595, {ctx.user_data, why}));
        return false;
    }
    qor::FILNAM.HFILES(7) = rt::to_stored_path(fs::absolute(ctx.user_data, ec).string());
    qor::FIXPATH(qor::FILNAM.HFILES(7));
    // A run killed while it put its outputs in place: its set is finished
    // (or rolled back) before this run reads or replaces any of them.
    finish_interrupted_delivery(ctx.user_data);
    return true;
}

// The file of the run's that `target` is, by device and inode (a second
// name, a link or another spelling of its path is the same file): the
// files it was given to read, the settings files of the data folder and
// every file it has read so far (the libraries its settings name); ""
// when it is none of them.
static std::string read_by_run(const Context& ctx, const std::string& target) {
    namespace fs = std::filesystem;
    // A settings file of the data folder, there yet or not (the run may
    // write it before its outputs are put in place), under any name: the
    // stores' own list of them.
    if (const rt::KeptFile kept = rt::kept_file(target); kept.kind == rt::KeptFile::settings) return kept.file;
    struct stat t {};
    if (::stat(target.c_str(), &t) != 0) return {};
    auto same = [&](const std::string& f) {
        struct stat st {};
        return !f.empty() && ::stat(f.c_str(), &st) == 0 && st.st_dev == t.st_dev && st.st_ino == t.st_ino;
    };
    for (const std::string& input : run_inputs(ctx))
        if (same(input)) return input;
    return rt::file_read_as(target);
}

bool check_save_target(const Context& ctx, const std::string& target, bool updates) {
    // Said in the user's language: the kinds in the order of 40725.
    rt::SaveProblem problem = rt::save_target_kind(target, ctx.data);
    // A file of the user's made read-only is theirs to keep, whoever runs
    // (the system lets root replace it).
    if (struct stat st {}; problem == rt::SaveProblem::none && ::lstat(target.c_str(), &st) == 0 &&
                           S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0)
        problem = rt::SaveProblem::write_protected;
    if (problem != rt::SaveProblem::none) {
        // Split before the name goes in (a name may hold a ";").
        say(text(40596, {fill(items(40725, 7, {"%1", rt::reason_text(EACCES)})[std::size_t(problem) - 1], {target})}));
        return false;
    }
    // A name the system takes with its temporary beside it (most writers
    // said so already, naming the file as the user gave it).
    if (!names_fit(target, target)) return false;
    // Never over a file the run reads: one rule for every writer, settled
    // before anything is written.
    if (const std::string input = updates ? std::string() : read_by_run(ctx, target); !input.empty()) {
        say(text(40951, {target, input}));
        return false;
    }
    // The folder it goes into: there, a folder, and one the user may
    // write, said before any work is done for the file.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::absolute(target, ec).parent_path();
    if (!fs::exists(folder, ec)) {
        say(text(40710, {target, folder.string()}));
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        say(text(40711, {target, folder.string()}));
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        say(text(40712, {target, folder.string()}));
        return false;
    }
    // What a run killed while it saved there left beside its file goes
    // (the data folder's are cleaned at every start).
    rt::remove_stale_temporaries_in(folder.string());
    return true;
}

// Names of the system: one name of at most NAME_MAX bytes, a path of less
// than PATH_MAX.  A delivered file is written first as its temporary
// beside it, whose name adds ".ruvovar-<pid>-XXXXXX.tmp~" (at most 28
// letters with a process number of 7 digits): that longer name must fit.
bool names_fit(const std::string& given, const std::string& target) {
    constexpr std::size_t kTemporary = 28;
    namespace fs = std::filesystem;
    if (given.empty()) return true;
    std::error_code ec;
    const std::size_t path = given.front() == '/' ? given.size() : fs::current_path(ec).string().size() + 1 + given.size();
    if (given.size() >= PATH_MAX || path >= PATH_MAX) {
        say(text(40874, {given, std::to_string(path), std::to_string(PATH_MAX - 1)}));
        return false;
    }
    if (target.empty()) {
        // A file to be read: each of its names within the system's limit
        // (a longer one is no file the system can find).
        for (std::size_t at = 0; at < given.size();) {
            const std::size_t end = std::min(given.find('/', at), given.size());
            if (end - at > NAME_MAX) {
                say(text(40952, {given, std::to_string(end - at), std::to_string(NAME_MAX)}));
                return false;
            }
            at = end + 1;
        }
        return true;
    }
    const fs::path t = fs::absolute(target, ec);
    const std::size_t name = t.filename().string().size(), stem = fs::path(given).stem().string().size();
    if (name + kTemporary > NAME_MAX || t.string().size() + kTemporary >= PATH_MAX) {
        // Said as the letters the user's own name may have.
        const std::size_t extra = name > stem ? name - stem : 0, room = NAME_MAX - kTemporary;
        // (A file the user names to be written is said as such.)
        const bool itself = fs::path(given).filename() == t.filename();
        say(text(itself ? 40876 : 40875, {given, std::to_string(stem), std::to_string(room > extra ? room - extra : 0)}));
        return false;
    }
    return true;
}

bool input_is_a_file(const std::string& given) {
    if (given.empty()) return true;
    if (!names_fit(given, "")) return false;
    // stat, never open: opening a named pipe waits for a writer (and even
    // one opened without waiting is a file the command has then opened).
    struct stat st {};
    if (::stat(given.c_str(), &st) != 0) {
        // A name that is not there is the command's to tell (it says what it
        // looked for); any other reason (a loop of links, no permission to
        // reach it) is told as the system gives it.
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) return true;
        say(text(40575, {given, rt::reason_text(err)}));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        say(text(40881, {given}));
        return false;
    }
    return input_readable(given);
}

bool input_readable(const std::string& given, bool whole) {
    // Its first bytes (or all of them) read before any reader of the command
    // takes it, or once a reader gave up on it: a file without read
    // permission, or a disk that fails, is told with the system's reason
    // rather than as a file of the wrong kind.  A read the core's units saw
    // stop is told first.
    if (read_failed()) return false;
    errno = 0;
    const int fd = ::open(given.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    int err = fd < 0 ? errno : 0;
    if (fd >= 0) {
        char buffer[65536];
        for (ssize_t n = 1; n > 0 && err == 0;) {
            n = ::read(fd, buffer, whole ? sizeof buffer : 1);
            if (n < 0) err = errno != 0 ? errno : EIO;
            if (!whole) break;
        }
        ::close(fd);
    }
    if (err == 0) return true;
    say(text(40575, {given, rt::reason_text(err)}));
    return false;
}

bool input_there(const std::string& given) {
    struct stat st {};
    if (::stat(given.c_str(), &st) == 0) return true;
    say(text(40575, {given, rt::reason_text(errno)}));
    return false;
}

bool inputs_are_files(const Context& ctx) {
    for (const Option& o : options()) {
        if (!o.reads || !ctx.has(o.name)) continue;
        const std::string value = ctx.value(o.name);
        if (!input_is_a_file(value)) return false;
        // Houses listed with commas (--report comparison --report-of A,B):
        // each of them, when the whole is no file's name.
        struct stat st {};
        if (value.find(',') == std::string::npos || ::stat(value.c_str(), &st) == 0) continue;
        for (std::size_t at = 0; at <= value.size();) {
            const std::size_t end = std::min(value.find(',', at), value.size());
            if (!input_is_a_file(value.substr(at, end - at))) return false;
            at = end + 1;
        }
    }
    return true;
}

// The core names a file it reads or writes in at most 255 letters of its
// stored form ("Z:" and the path).
bool core_takes_name(const std::string& file) {
    const std::size_t stored = rt::to_stored_path(file).size();
    if (stored <= 255) return true;
    say(text(40792, {file, std::to_string(stored), "255"}));
    return false;
}

}  // namespace cli
