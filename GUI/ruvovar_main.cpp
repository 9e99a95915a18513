// Ruvovar command-line driver: parses the command line against the options
// the command files register (GUI/cli), boots the core on the data folder
// and runs the action asked for.
#include "rt/std_common.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <regex>
#include <string>
#include <cctype>
#include <vector>

#include "app/program_parts.h"
#include "cli/commands.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "docview/settings.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/run_outcome.h"
#include "qor/services.h"
#include "doc/house_commands.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"

#ifndef RUVOVAR_DEFAULT_DATA
#define RUVOVAR_DEFAULT_DATA "data"
#endif
#ifndef RUVOVAR_VERSION
#define RUVOVAR_VERSION "0.1"
#endif

namespace {

namespace fs = std::filesystem;

// The general options: with every command.
const cli::Registration data_option{{.name = "--data", .argument = "FOLDER", .text = 40153, .order = 0}};
const cli::Registration user_data_option{{.name = "--user-data", .argument = "FOLDER", .text = 40154, .order = 1}};
const cli::Registration language_option{
    {.name = "--language", .argument = "en|fr", .text = 40156, .order = 2, .alias = "--lang"}};
const cli::Registration verbose_option{{.name = "--verbose", .text = 40155, .order = 3}};
const cli::Registration version_option{
    {.name = "--version", .text = 40157, .kind = cli::Kind::action, .order = 90, .needs_core = false}};

void usage(std::FILE* to) { cli::print_help(to); }

const cli::Option* find_option(const char* name) { return cli::find_option(name); }

// True when argv[k] names the option `name` (or its other spelling).
bool is_option(const char* arg, const char* name) {
    const cli::Option* o = cli::find_option(arg);
    return o && o->name == name;
}

// Prints what the boot loaded: the program's answer when no action is named
// and no default action is registered.
int print_boot_summary(cli::Context& ctx) {
    const qor::BootInfo& b = qor::boot_info();
    const std::vector<std::string> label = cli::items(40441, 6), language = cli::items(40442, 2);
    const auto row = [&label](std::size_t k, const std::string& value) {
        std::printf("  %s %s\n", cli::pad(label[k], -26).c_str(), value.c_str());
    };
    std::printf("%s\n", cli::text(40440, {ctx.data}).c_str());
    row(0, ctx.user_data);
    row(1, language[b.language == 0 ? 0 : 1]);
    row(2, cli::text(40443, {std::to_string(b.texts), std::to_string(b.lists), std::to_string(b.alerts)}));
    row(3, std::to_string(b.parameter_sets));
    row(4, std::to_string(b.design_cities));
    row(5, std::to_string(b.stations));
    if (!b.weather.empty()) std::printf("  (%s)\n", b.weather.c_str());
    return 0;
}

// Messages of the core on the command line: the text without the buttons
// of a dialog box, on standard error; the core's internal diagnostics (code
// names, status numbers, routine names) go to the diagnostics log in the
// user's data folder, or to the terminal with --verbose.
class CommandLineMessages : public host::MessageHandler {
public:
    bool verbose = false;
    std::string log_path;
    int message_box(const host::Message& m) override {
        std::string text = m.text;
        for (char& c : text)
            if (c == '\r') c = '\n';
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        std::size_t first = text.find_first_not_of(" \n");
        text = first == std::string::npos ? std::string() : text.substr(first);
        // A box's own "Ruvovar: " before its text: the line says "ruvovar: ".
        if (text.rfind("Ruvovar: ", 0) == 0) text.erase(0, 9);
        if (m.buttons != host::Buttons::Ok && !internal(text)) text = as_statement(text);
        if (internal(text)) {
            if (verbose) std::fprintf(stderr, "ruvovar: [diagnostic] %s\n", text.c_str());
            log(text);
        } else if (!text.empty()) {
            // One message, its further lines indented, no empty lines.
            std::string shown;
            std::size_t at = 0;
            while (at <= text.size()) {
                std::size_t end = text.find('\n', at);
                if (end == std::string::npos) end = text.size();
                std::string line = text.substr(at, end - at);
                at = end + 1;
                const std::size_t b = line.find_first_not_of(' ');
                if (b == std::string::npos) continue;
                shown += (shown.empty() ? "" : "\n  ") + line.substr(b);
            }
            cli::say(shown);
        }
        std::fflush(stderr);
        return host::default_answer(m.buttons);
    }
    // A written report handed to the desktop's browser (--open): the
    // desktop's opener, started without a shell.
    bool open_document(const std::string& file) override { return dv::app_host().open_with_desktop(file); }

    // The run's log put in place of the old one (a run that wrote none
    // leaves the old one); one that could not be written whole (a full
    // disk) is dropped, the old log kept whole.
    void finish() {
        if (temp_.empty()) return;
        out_.flush();
        const bool whole = bool(out_);
        out_.close();
        if (!whole || out_.fail() || !rt::replace_file(temp_, log_path)) std::remove(temp_.c_str());
        temp_.clear();
    }

private:
    std::ofstream out_;
    std::string temp_;
    bool opened_ = false;
    void log(const std::string& text) {
        if (log_path.empty()) return;
        if (!opened_) {
            // Written beside the old log, never over it while the run goes.
            opened_ = true;
            temp_ = rt::make_temporary_beside(log_path);
            if (!temp_.empty()) out_.open(temp_, std::ios::trunc);
        }
        if (out_) out_ << text << '\n' << std::flush;
    }
    // A question of the core said as a statement, since the command line
    // takes the default answer itself: the sentences that say what the
    // buttons do go, an entry named "{NAME} =KIND" reads "NAME (KIND)"
    // (NAME alone when it is the kind's name),
    // runs of blanks (numbers of fixed width) become one, and the finding
    // appended below the question's text comes first.
    static std::string as_statement(std::string text) {
        std::string out;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t ok = text.find("OK ", at);
            if (ok == std::string::npos) break;
            const std::size_t end = text.find('.', ok);
            const std::string sentence = text.substr(ok, end == std::string::npos ? std::string::npos : end + 1 - ok);
            const bool starts = ok == 0 || text[ok - 1] == ' ' || text[ok - 1] == '\n';
            if (starts && (sentence.find("Cancel") != std::string::npos || sentence.find("Annuler") != std::string::npos))
                text.erase(ok, sentence.size());
            else
                at = ok + 3;
        }
        static const std::regex named(R"(\{([^{}\n]+)\} =([^,.\n]*[^ ,.\n]))");
        std::string renamed;
        std::smatch m;
        for (std::string rest = text; std::regex_search(rest, m, named); rest = m.suffix().str()) {
            renamed += m.prefix().str() + m[1].str();
            if (m[1].str() != m[2].str()) renamed += " (" + m[2].str() + ")";
            text = m.suffix().str();
        }
        text = renamed + text;
        bool blank = false;
        for (char c : text) {
            if (c == ' ' && blank) continue;
            blank = c == ' ';
            out += c;
        }
        const std::size_t cut = out.find("\n\n");
        if (cut != std::string::npos) {
            std::string question = out.substr(0, cut), finding = out.substr(cut + 2);
            auto bare = [](const std::string& t) { return t.find_first_not_of(" \n") == std::string::npos; };
            out = bare(question) ? finding : bare(finding) ? question : finding + "\n" + question;
        }
        return out;
    }
    // Texts meant for the program's developers rather than its user.
    static bool internal(const std::string& t) {
        static const char* const marks[] = {"TheCode=", "Tmp2 -->", "status ", " ILL ", "ILL ",
                                            "temporarily unavailable", "calculations failed", "out of Range",
                                            "error ", "Error in ", "FAIL ", " - Not ", "=>", "String NOT LOADED"};
        for (const char* k : marks)
            if (t.find(k) != std::string::npos) return true;
        // The values line logged beside a check's alert ("... Alert 76 =NAME").
        if (const std::size_t a = t.find("   Alert "); a != std::string::npos && a + 9 < t.size() &&
                                                     std::isdigit(static_cast<unsigned char>(t[a + 9])))
            return true;
        // A routine's name before a dash ("CheckFoundationDetails- ...").
        const std::size_t dash = t.find('-');
        if (dash != std::string::npos && dash > 3) {
            bool ident = true, upper_inside = false;
            std::size_t end = dash;
            while (end > 0 && t[end - 1] == ' ') --end;
            for (std::size_t i = 0; i < end; ++i) {
                const unsigned char c = static_cast<unsigned char>(t[i]);
                if (!std::isalnum(c) && c != '_') ident = false;
                if (i > 0 && std::isupper(c)) upper_inside = true;
            }
            if (ident && upper_inside) return true;
        }
        return false;
    }
};

CommandLineMessages& messages() {
    static CommandLineMessages m;
    return m;
}

// The language last chosen in the desktop: the LANGUAGE setting ("E" or
// "F") of the profile in the user's data folder `user_data`; ' ' without
// one.
char saved_language(const std::string& user_data) {
    if (user_data.empty()) return ' ';
    std::error_code ec;
    const fs::path profile = rt::settings_file_path(rt::SettingsFile::profile, user_data);
    if (!fs::is_regular_file(profile, ec)) return ' ';
    const dv::ProfileFileSettings settings(profile.string());
    const auto v = settings.get("RUVOVAR", "LANGUAGE");
    return v && (*v == "E" || *v == "F") ? (*v)[0] : ' ';
}

// The language asked for: --language, else the environment's (the first
// of LC_ALL, LC_MESSAGES, LANG and LANGUAGE set: French for fr*, English
// for en*), else the language last chosen in the
// desktop (the profile of the user's data folder `user_data`); ' ' leaves
// the core's own (English unless its language file says otherwise).
bool language_letter(const cli::Context& ctx, const std::string& user_data, char& letter, bool quiet = false) {
    letter = ' ';
    if (ctx.has("--language")) {
        const std::string v = ctx.value("--language");
        if (v == "en" || v == "EN") letter = 'E';
        else if (v == "fr" || v == "FR") letter = 'F';
        else {
            if (!quiet) std::fprintf(stderr, "%s\n", cli::text_or(40620, "ruvovar: --language takes en or fr, not '%1'", {v}).c_str());
            return false;
        }
        return true;
    }
    const int env = dv::environment_language();
    if (env == dv::French) letter = 'F';
    else if (env == dv::English) letter = 'E';
    if (letter == ' ') letter = saved_language(user_data);
    return true;
}

// True when `value` ends with `ending`, letters in either case (".WEA"
// as ".wea").
bool ends_with_letters(const std::string& value, const std::string& ending) {
    if (value.size() < ending.size()) return false;
    for (std::size_t k = 0; k < ending.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(value[value.size() - ending.size() + k])) !=
            std::tolower(static_cast<unsigned char>(ending[k])))
            return false;
    return true;
}

// Options that do nothing with the command given are refused, as each
// option's registration declares the commands it goes with; a kind its
// option does not take is refused with the kinds it takes.
bool check_combination(const cli::Context& ctx, const cli::Option* action) {
    const std::string command = cli::command_of(ctx, action);
    const std::size_t blank = command.find(' ');
    if (blank != std::string::npos) {
        const std::string name = command.substr(0, blank), kind = command.substr(blank + 1);
        const cli::Option* job = cli::find_option(name);
        if (job && std::find(job->kinds.begin(), job->kinds.end(), kind) == job->kinds.end()) {
            std::fprintf(stderr, "%s\n",
                         cli::text_or(40700, "ruvovar: %1 takes %2, not '%3'", {name, cli::kinds_of(name), kind}).c_str());
            return false;
        }
    }
    for (const cli::Option& o : cli::options()) {
        if (!ctx.has(o.name) || &o == action) continue;
        if (o.kind == cli::Kind::modifier) {
            if (cli::goes_with(o, command) && !o.needs.empty() && !ctx.has(o.needs)) {
                std::fprintf(stderr, "%s\n",
                             cli::text_or(40745, "ruvovar: %1 is used only when %2 is given: give %2 with it, or leave %1 out",
                                          {o.name, o.needs})
                                 .c_str());
                return false;
            }
            if (cli::goes_with(o, command)) {
                // An option that goes with a command for one kind of file
                // only (--city with a weather library).
                const std::string ending = cli::ending_with(o, command);
                const std::string named = command.substr(0, command.find(' '));
                if (!ending.empty() && !ends_with_letters(ctx.value(named), ending)) {
                    std::fprintf(stderr, "%s\n",
                                 cli::text_or(40862, "ruvovar: %1 goes only with %2 of a %3 file, not with %2 %4",
                                              {o.name, named, ending, ctx.value(named)})
                                     .c_str());
                    return false;
                }
                // An option that names a job by its kind, given one of its
                // kinds where it names a file (--report full with
                // --calculate): the kind is not taken for a file's name.
                if (!o.kinds.empty() && command != o.name && command.rfind(o.name + " ", 0) != 0 &&
                    std::find(o.kinds.begin(), o.kinds.end(), ctx.value(o.name)) != o.kinds.end()) {
                    std::fprintf(stderr, "%s\n",
                                 cli::text_or(40863, "ruvovar: with %1, %2 names a file, and %3 is a report kind: for the report %3 give %2 %3 without %1 (--report-of names its house), for a file of that name give %2 ./%3",
                                              {named, o.name, ctx.value(o.name)})
                                     .c_str());
                    return false;
                }
                continue;
            }
            std::fprintf(stderr, "%s\n",
                         cli::text_or(40621, "ruvovar: %1 goes only with %2", {o.name, cli::commands_of(o)}).c_str());
            return false;
        }
        // Two actions: only one runs, so naming two is a mistake (unless
        // the second names something the first uses: --library of --code).
        if (!o.with.empty() && cli::goes_with(o, command)) continue;
        std::fprintf(stderr, "%s\n",
                     cli::text_or(40623, "ruvovar: %1 and %2 cannot be given together", {action->name, o.name}).c_str());
        return false;
    }
    return true;
}

// The program folder when --data names none (the build's data folder, the
// one beside the program first).
std::string default_data_folder() { return rt::program_folder_beside(RUVOVAR_DATA_BESIDE, RUVOVAR_DEFAULT_DATA); }

// The user's data folder when none is given: the XDG data folder.
std::string default_user_data() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return (fs::path(xdg) / "ruvovar").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "ruvovar").string();
    return {};
}

// Stored names are at most 256 characters.  The program folder keeps the
// limit of 240; the user's data folder leaves room for a separator and the
// longest name the program appends to it, "TMideTmp-<pid>.HDF" with a
// process number of up to 7 digits (20 characters).
constexpr std::size_t kMaxProgramFolder = 240;
constexpr std::size_t kMaxUserFolder = 256 - 1 - 20;

std::string absolute_folder(const std::string& folder) {
    std::error_code ec;
    const fs::path p = fs::absolute(folder, ec);
    return ec ? folder : p.lexically_normal().string();
}

// The program folder must hold the bundled data: its English language
// index is the file every start reads first.
bool check_program_folder(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        // A folder that is there but cannot be reached (a folder above it
        // the user may not enter) is not said to be missing.
        if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
            std::fprintf(stderr, "%s\n",
                         cli::in_language(cli::text_or(40748, "ruvovar: data folder %1 cannot be read: %2",
                                                          {folder, ec.message()}))
                             .c_str());
        else
            std::fprintf(stderr, "%s\n", cli::text_or(40624, "ruvovar: data folder %1 not found", {folder}).c_str());
        return false;
    }
    // A language index that is there but cannot be read (the file, or the
    // folder's list, closed to the user) is said to be so, with the reason.
    bool has_texts = false;
    for (const char* name : {"EQORNDX8.DAT", "FQORNDX8.DAT"}) {
        const fs::path index = fs::path(folder) / name;
        const fs::file_status s = fs::status(index, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) {
            std::fprintf(stderr, "%s\n",
                         cli::text_or(40864, "ruvovar: the program file %1 cannot be read: %2",
                                      {index.string(), rt::reason_text(ec.value())})
                             .c_str());
            return false;
        }
        if (!fs::is_regular_file(s)) continue;
        if (std::FILE* f = std::fopen(index.c_str(), "rb")) {
            std::fclose(f);
        } else {
            std::fprintf(stderr, "%s\n",
                         cli::text_or(40864, "ruvovar: the program file %1 cannot be read: %2",
                                      {index.string(), rt::reason_text(errno)})
                             .c_str());
            return false;
        }
        has_texts = true;
        break;
    }
    if (!has_texts) {
        std::fprintf(stderr, "%s\n", cli::text_or(40625, "ruvovar: %1 is not a Ruvovar data folder (it has no EQORNDX8.DAT)", {folder}).c_str());
        return false;
    }
    return true;
}

// The user's data folder, created on first use.
// A file of the program folder that is there but no longer reads ends the
// run at once, named with the reason: nothing is calculated, printed or
// saved from what it should have given (texts, fuel rates, a library).
// What the run left (its working folder, its lock) the next run removes.
void program_file_lost(const std::string& path, int err) {
    // (The run fails whatever standard output took.)
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n",
                 cli::text_or(40793, "ruvovar: the program file %1 could not be read (%2); the run stops",
                              {path, rt::reason_text(err)})
                     .c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

bool prepare_user_folder(const std::string& folder) {
    if (folder.empty()) {
        std::fprintf(stderr, "%s\n", cli::text_or(40626, "ruvovar: no data folder of yours: set HOME or XDG_DATA_HOME, or give --user-data").c_str());
        return false;
    }
    std::error_code made, ec;
    fs::create_directories(folder, made);
    if (!fs::is_directory(folder, ec)) {
        // With the system's reason (a file in the way, a folder the user
        // may not write).
        const std::error_code& why = made ? made : ec;
        std::fprintf(stderr, "%s\n",
                     cli::in_language(cli::text_or(40627, "ruvovar: your data folder %1 cannot be created: %2",
                                                   {folder, why ? rt::reason_text(why.value()) : rt::reason_text(ENOTDIR)}))
                         .c_str());
        return false;
    }
    return true;
}

// The command line's texts before the options are read, so that what the
// start prints (an unknown option, a missing folder) is in the language
// asked for: the resources of the program folder named with --data, else
// of the default one.  With neither, those messages stay English.
void load_early_texts(int argc, char** argv) {
    std::string folder, lang, user = default_user_data();
    for (int k = 1; k + 1 < argc; ++k) {
        if (is_option(argv[k], "--data")) folder = argv[k + 1];
        if (is_option(argv[k], "--language")) lang = argv[k + 1];
        if (is_option(argv[k], "--user-data")) user = absolute_folder(argv[k + 1]);
    }
    cli::Context c;
    if (!lang.empty()) c.options["--language"] = lang;
    char letter = ' ';
    // A wrong --language is told later, in the environment's language.
    if (!language_letter(c, user, letter, true)) {
        c.options.clear();
        language_letter(c, user, letter, true);
    }
    std::error_code ec;
    for (const std::string& f : {folder, default_data_folder()})
        if (!f.empty() && fs::is_directory(fs::path(absolute_folder(f)) / "resources", ec)) {
            // (A damaged source is told when the command loads its texts.)
            (void)cli::load_texts(absolute_folder(f), letter == 'F', false);
            return;
        }
}

// True when an option's value names files or folders (its argument reads
// FILE, HOUSE, LIB, DIR, ...), not a number, a key or a kind.
bool names_files(const std::string& argument) {
    static const char* const kinds[] = {"FILE", "HOUSE", "LIB", "DIR", "PATH", "ANSWERS", "READINGS",
                                        "OUT", "FIRST", "BASE", "TEXT", "UPGRADED", "FOLDER"};
    std::string word;
    for (std::size_t i = 0; i <= argument.size(); ++i) {
        const char c = i < argument.size() ? argument[i] : ' ';
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        for (const char* k : kinds)
            if (word == k) return true;
        word.clear();
    }
    return argument == "T.htp";
}

// What the run printed is delivered only when standard output takes it
// all: a full disk or a closed pipe under `ruvovar ... > file` is the run's
// failure, told on standard error, whichever command printed.
int output_delivered(int rc) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int err = errno;
    // A message that could not be written to standard error (a closed or
    // full one) leaves only the exit status to tell of it.
    const bool told = std::fflush(stderr) == 0 && !std::ferror(stderr);
    if (flushed && !std::ferror(stdout)) return told || rc != 0 ? rc : 1;
    std::fprintf(stderr, "%s\n",
                 cli::in_language(err != 0 ? cli::text_or(40871, "ruvovar: the standard output could not be written (%1): what the run printed is not all there",
                                                           {rt::reason_text(err)})
                                           : cli::text_or(40872, "ruvovar: the standard output could not be written: what the run printed is not all there"))
                     .c_str());
    std::fflush(stderr);
    return rc != 0 ? rc : 1;
}

int run_command_line(int argc, char** argv);

// An option's value as --help writes it, without the brackets of one that
// may be left out ("[FILE]|KIND": "FILE|KIND").
std::string bare(std::string argument) {
    std::erase(argument, '[');
    std::erase(argument, ']');
    return argument;
}

}  // namespace

int main(int argc, char** argv) {
    const int rc = run_command_line(argc, argv);
    messages().finish();
    return output_delivered(rc);
}

namespace {

int run_command_line(int argc, char** argv) {
    app::install_program_parts();
    cli::Context ctx;
    ctx.data = default_data_folder();
    load_early_texts(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            // The help is in the language asked for, from the resources of
            // the program folder named (the options are not parsed yet).
            std::string folder = ctx.data, lang, user = default_user_data();
            for (int k = 1; k + 1 < argc; ++k) {
                if (is_option(argv[k], "--data")) folder = argv[k + 1];
                if (is_option(argv[k], "--language")) lang = argv[k + 1];
                if (is_option(argv[k], "--user-data")) user = absolute_folder(argv[k + 1]);
            }
            if (!lang.empty()) ctx.options["--language"] = lang;
            char letter = ' ';
            if (!language_letter(ctx, user, letter)) return 2;
            if (!cli::load_texts(absolute_folder(folder), letter == 'F')) return 1;
            usage(stdout);
            return 0;
        }
        const cli::Option* o = find_option(argv[i]);
        if (!o) {
            std::fprintf(stderr, "%s\n", cli::text_or(40628, "ruvovar: unknown argument '%1' (ruvovar --help lists the options)", {argv[i]}).c_str());
            return 2;
        }
        std::string value;
        const bool optional = !o->argument.empty() && o->argument.front() == '[';
        const bool next_is_value = i + 1 < argc && !find_option(argv[i + 1]) && std::strcmp(argv[i + 1], "--help") &&
                                   std::strcmp(argv[i + 1], "-h");
        if (optional) {
            if (next_is_value) value = argv[++i];
            // An empty text is no file's name (it would be taken for the
            // value left out).
            if (next_is_value && value.empty()) {
                std::fprintf(stderr, "%s\n", cli::text_or(40882, "ruvovar: %1 '': an empty text names no file: give a name (%2), or leave the value out", {o->name, cli::shown_argument(bare(o->argument))}).c_str());
                return 2;
            }
        } else if (!o->argument.empty()) {
            // The next argument is the value unless it is itself an option.
            if (!next_is_value) {
                std::fprintf(stderr, "%s\n", cli::text_or(40629, "ruvovar: %1 needs a value (%2)", {argv[i], cli::shown_argument(o->argument)}).c_str());
                return 2;
            }
            value = argv[++i];
            if (value.empty()) {
                std::fprintf(stderr, "%s\n", cli::text_or(40630, "ruvovar: %1 needs a value (%2), not an empty text", {argv[i - 1], cli::shown_argument(o->argument)}).c_str());
                return 2;
            }
        }
        if (ctx.has(o->name)) {
            std::fprintf(stderr, "%s\n", cli::text_or(40631, "ruvovar: %1 is given twice", {o->name}).c_str());
            return 2;
        }
        // The core's stored names take a backslash as a folder separator: a
        // file name holding one would name another file ("a\..\b" reads b).
        if (value.find('\\') != std::string::npos && names_files(o->argument)) {
            std::fprintf(stderr, "%s\n",
                         cli::text_or(40671, "ruvovar: %1 %2: a file or folder name holding \"\\\" cannot be used (the program reads \"\\\" as a folder separator); rename it",
                                      {o->name, value})
                             .c_str());
            return 2;
        }
        ctx.options[o->name] = value;
    }
    if (ctx.has("--version")) {
        std::printf("ruvovar %s (core 9.34c)\n", RUVOVAR_VERSION);
        return 0;
    }
    if (ctx.has("--data")) ctx.data = ctx.value("--data");
    ctx.data = absolute_folder(ctx.data);
    ctx.user_data = ctx.has("--user-data") ? absolute_folder(ctx.value("--user-data")) : default_user_data();
    cli::keep_run_files(ctx);
    char language = ' ';
    if (!language_letter(ctx, ctx.user_data, language)) return 2;

    // The action: the first registered action named, else the default.
    const cli::Option* action = nullptr;
    for (const cli::Option& o : cli::options())
        if (o.kind == cli::Kind::action && ctx.has(o.name) && (!action || o.order < action->order)) action = &o;
    if (!check_combination(ctx, action)) return 2;
    int (*run)(cli::Context&) = action ? action->run : cli::default_action();
    if (!run) run = print_boot_summary;
    if (action && !action->needs_core) {
        if (!cli::load_texts(ctx.data, language == 'F')) return 1;
        // Its messages as every command's: "ruvovar: " lines on standard
        // error, never a box (no diagnostics log: no data folder is used).
        CommandLineMessages& m = messages();
        m.verbose = ctx.has("--verbose");
        host::set_handler(&m);
        if (!cli::inputs_are_files(ctx)) return 1;
        return run(ctx);
    }

    if (!check_program_folder(ctx.data)) return 1;
    // What the application writes into the core before it boots it: the
    // program folder (read only) and the user's data folder (everything
    // written) apart.  Both names are checked before any folder is made.
    const std::string home_stored = rt::to_stored_path(ctx.data), user_stored = rt::to_stored_path(ctx.user_data);
    // The limits hold for the stored form ("Z:" before the name, or a
    // drive in place of its root): a name is told its length and its limit
    // as written.
    auto too_long = [](const std::string& name, const std::string& stored, std::size_t limit) {
        if (stored.size() <= limit) return false;
        const std::size_t extra = stored.size() > name.size() ? stored.size() - name.size() : 0;
        std::fprintf(stderr, "%s\n",
                     cli::text_or(40632, "ruvovar: the folder name %1 is too long (%2 characters, at most %3)",
                                  {name, std::to_string(name.size()), std::to_string(limit > extra ? limit - extra : 0)})
                         .c_str());
        return true;
    };
    if (too_long(ctx.data, home_stored, kMaxProgramFolder) || too_long(ctx.user_data, user_stored, kMaxUserFolder))
        return 1;
    if (!ctx.user_data.empty() && rt::path_inside(ctx.user_data, ctx.data)) {
        std::fprintf(stderr, "%s\n",
                     cli::text_or(40633, "ruvovar: your data folder %1 is, or lies inside, the program folder %2, which is never written: give another --user-data", {ctx.user_data, ctx.data}).c_str());
        return 2;
    }
    // The root or a system folder named as the user's is a usage error, as
    // the program folder is.
    if (!ctx.user_data.empty() && rt::system_folder(ctx.user_data)) {
        std::fprintf(stderr, "%s\n", cli::text_or(40672, "ruvovar: %1 is the root or a system folder, not a data folder of yours: give another --user-data", {ctx.user_data}).c_str());
        return 2;
    }
    if (!prepare_user_folder(ctx.user_data)) return 1;

    CommandLineMessages& m = messages();
    m.verbose = ctx.has("--verbose");
    m.log_path = (fs::path(ctx.user_data) / "Diagnostics.log").string();
    host::set_handler(&m);

    // No writer of this process touches the program folder; temporaries
    // left in the user's folder by runs that were stopped go (this run's
    // lock first, so that no other run takes this one's for stopped).
    rt::set_protected_folder(ctx.data);
    rt::set_program_file_lost_step(&program_file_lost);
    rt::hold_run_lock(ctx.user_data);
    // A set of outputs a killed run was putting in place is finished first
    // (whichever command runs), before anything reads or replaces them.
    cli::finish_interrupted_delivery(ctx.user_data);
    rt::remove_stale_temporaries(ctx.user_data);
    // (And the working folders of stopped runs, whichever command runs.)
    RemoveStaleWorkFolders(ctx.user_data);
    qor::FILNAM.HOMEDIR = home_stored;
    qor::FILNAM.HFILES(7) = user_stored;
    qor::FILNAM.APPNAME = "RUVOVAR";
    qor::FILNAM.PRGVER = "9.34c";
    qor::DEVICE.IODFLT(23) = 2000;
    // The language asked for (or the system's): the one the core starts in
    // when its language file names none of its languages.
    if (language != ' ') qor::DEVICE.IODFLT(6) = language == 'F' ? 1 : 0;

    qor::install_core_steps();
    // The boot in the language asked for, so that what it says is in it.
    qor::set_boot_language(language);
    rt::int32 status = -1;
    qor::BOOTIT(status);
    const qor::BootInfo& b = qor::boot_info();
    if (status == 0) {
        std::fprintf(stderr, "%s\n",
                     cli::text_or(40634, "ruvovar: the core could not start on data folder %1: %2",
                                  {ctx.data, b.message.empty() ? cli::text_or(40635, "unknown reason") : b.message})
                         .c_str());
        return 1;
    }
    const char loaded = qor::DEVICE.IODFLT(6) == 0 ? 'E' : 'F';
    if (language != ' ' && language != loaded) {
        std::string why;
        if (!qor::use_language(language, why)) {
            const std::vector<std::string> names = cli::items(40637, 2);
            std::fprintf(stderr, "%s\n",
                         cli::text_or(40636, "ruvovar: the %1 texts could not be loaded: %2", {language == 'F' ? names[1] : names[0], why}).c_str());
            return 1;
        }
    }
    if (!cli::load_texts(ctx.data, qor::DEVICE.IODFLT(6) == 1)) return 1;
    if (ctx.has("--verbose") && run != print_boot_summary) print_boot_summary(ctx);
    // Every file the command reads is a file, before anything opens it.
    if (!cli::inputs_are_files(ctx)) return 1;
    const int rc = run(ctx);
    // A file that could not be written fails the run, whatever else it did.
    if (cli::write_failed()) return rc != 0 ? rc : 1;
    return rc;
}

}  // namespace
