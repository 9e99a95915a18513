// Ruvovar command-line driver: parses the command line against the options
// the command files register (GUI/cli), boots the core on the data folder
// and runs the action asked for.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"

#ifndef RUVOVAR_DEFAULT_DATA
#define RUVOVAR_DEFAULT_DATA "data"
#endif

namespace {

namespace fs = std::filesystem;

const cli::Registration data_option{{"--data", "FOLDER",
                                     "the program folder: bundled data, only read (default: the build's data folder)",
                                     cli::Kind::modifier, nullptr, 0}};
const cli::Registration user_data_option{
    {"--user-data", "FOLDER",
     "your data folder: configuration, reports, output (default: $XDG_DATA_HOME/ruvovar or ~/.local/share/ruvovar)",
     cli::Kind::modifier, nullptr, 1}};

void usage() {
    std::puts("usage: ruvovar [OPTION ...]");
    for (const cli::Option& o : cli::options()) {
        std::string left = o.name + (o.argument.empty() ? "" : " " + o.argument);
        std::printf("  %-22s %s\n", left.c_str(), o.help.c_str());
    }
    std::puts("  --help                 this text");
}

const cli::Option* find_option(const char* name) {
    for (const cli::Option& o : cli::options())
        if (o.name == name) return &o;
    return nullptr;
}

// Prints what the boot loaded: the program's answer when no action is named
// and no default action is registered.
int print_boot_summary(cli::Context& ctx) {
    const qor::BootInfo& b = qor::boot_info();
    std::printf("Ruvovar: core started on data folder %s\n", ctx.data.c_str());
    std::printf("  your data folder:          %s\n", ctx.user_data.c_str());
    std::printf("  language:                  %s\n", b.language == 0 ? "English" : "French");
    std::printf("  numbered texts:            %d (lists %d, alerts %d)\n", b.texts, b.lists, b.alerts);
    std::printf("  parameter sets:            %d\n", b.parameter_sets);
    std::printf("  design-temperature cities: %d\n", b.design_cities);
    std::printf("  weather stations:          %d\n", b.stations);
    if (!b.weather.empty()) std::printf("  (%s)\n", b.weather.c_str());
    return 0;
}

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
        std::fprintf(stderr, "ruvovar: data folder %s not found\n", folder.c_str());
        return false;
    }
    const bool has_texts = fs::is_regular_file(fs::path(folder) / "EQORNDX8.DAT", ec) ||
                           fs::is_regular_file(fs::path(folder) / "FQORNDX8.DAT", ec);
    if (!has_texts) {
        std::fprintf(stderr, "ruvovar: %s is not a Ruvovar data folder (it has no EQORNDX8.DAT)\n", folder.c_str());
        return false;
    }
    return true;
}

// The user's data folder, created on first use.
bool prepare_user_folder(const std::string& folder) {
    if (folder.empty()) {
        std::fprintf(stderr, "ruvovar: no data folder of yours: set HOME or XDG_DATA_HOME, or give --user-data\n");
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "ruvovar: your data folder %s cannot be created\n", folder.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    cli::Context ctx;
    ctx.data = RUVOVAR_DEFAULT_DATA;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help")) {
            usage();
            return 0;
        }
        const cli::Option* o = find_option(argv[i]);
        if (!o) {
            std::fprintf(stderr, "ruvovar: unknown argument '%s'\n", argv[i]);
            usage();
            return 2;
        }
        std::string value;
        if (!o->argument.empty()) {
            // The next argument is the value unless it is itself an option.
            if (i + 1 >= argc || find_option(argv[i + 1]) || !std::strcmp(argv[i + 1], "--help")) {
                std::fprintf(stderr, "ruvovar: %s needs a value (%s)\n", argv[i], o->argument.c_str());
                return 2;
            }
            value = argv[++i];
            if (value.empty()) {
                std::fprintf(stderr, "ruvovar: %s needs a value (%s), not an empty text\n", argv[i - 1],
                             o->argument.c_str());
                return 2;
            }
        }
        if (ctx.has(o->name)) {
            std::fprintf(stderr, "ruvovar: %s is given twice\n", o->name.c_str());
            return 2;
        }
        ctx.options[o->name] = value;
    }
    if (ctx.has("--data")) ctx.data = ctx.value("--data");
    ctx.data = absolute_folder(ctx.data);
    ctx.user_data = ctx.has("--user-data") ? absolute_folder(ctx.value("--user-data")) : default_user_data();

    // The action: the first registered action named, else the default.
    const cli::Option* action = nullptr;
    for (const cli::Option& o : cli::options())
        if (o.kind == cli::Kind::action && ctx.has(o.name) && (!action || o.order < action->order)) action = &o;
    int (*run)(cli::Context&) = action ? action->run : cli::default_action();
    if (!run) run = print_boot_summary;
    if (action && !action->needs_core) return run(ctx);

    if (!check_program_folder(ctx.data)) return 1;
    // What the application writes into the core before it boots it: the
    // program folder (read only) and the user's data folder (everything
    // written) apart.  Both names are checked before any folder is made.
    const std::string home_stored = rt::to_stored_path(ctx.data), user_stored = rt::to_stored_path(ctx.user_data);
    if (home_stored.size() > kMaxProgramFolder) {
        std::fprintf(stderr, "ruvovar: the folder name %s is too long (at most %zu characters)\n", ctx.data.c_str(),
                     kMaxProgramFolder);
        return 1;
    }
    if (user_stored.size() > kMaxUserFolder) {
        std::fprintf(stderr, "ruvovar: the folder name %s is too long (at most %zu characters)\n",
                     ctx.user_data.c_str(), kMaxUserFolder);
        return 1;
    }
    if (!ctx.user_data.empty() && rt::path_inside(ctx.user_data, ctx.data)) {
        std::fprintf(stderr,
                     "ruvovar: your data folder %s is, or lies inside, the program folder %s, which is never "
                     "written: give another --user-data\n",
                     ctx.user_data.c_str(), ctx.data.c_str());
        return 1;
    }
    if (!prepare_user_folder(ctx.user_data)) return 1;
    // No writer of this process touches the program folder; temporaries
    // left in the user's folder by runs that were stopped go.
    rt::set_protected_folder(ctx.data);
    rt::remove_stale_temporaries(ctx.user_data);
    qor::FILNAM.HOMEDIR = home_stored;
    qor::FILNAM.HFILES(7) = user_stored;
    qor::FILNAM.APPNAME = "RUVOVAR";
    qor::FILNAM.PRGVER = "9.34c";
    qor::DEVICE.IODFLT(23) = 2000;

    qor::install_core_steps();
    rt::int32 status = -1;
    qor::BOOTIT(status);
    const qor::BootInfo& b = qor::boot_info();
    if (status == 0) {
        std::fprintf(stderr, "ruvovar: the core could not start on data folder %s: %s\n", ctx.data.c_str(),
                     b.message.empty() ? "unknown reason" : b.message.c_str());
        return 1;
    }
    if (action) print_boot_summary(ctx);
    return run(ctx);
}
