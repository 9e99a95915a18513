// Ruvovar command-line driver: parses the command line against the options
// the command files register (GUI/cli), boots the core on the data folder
// and runs the action asked for.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/services.h"
#include "rt/paths.h"

#ifndef RUVOVAR_DEFAULT_DATA
#define RUVOVAR_DEFAULT_DATA "data"
#endif

namespace {

const cli::Registration data_option{{"--data", "FOLDER",
                                     "the program's data folder (default: the build's data folder)",
                                     cli::Kind::modifier, nullptr, 0}};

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
    std::printf("  language:                  %s\n", b.language == 0 ? "English" : "French");
    std::printf("  numbered texts:            %d (lists %d, alerts %d)\n", b.texts, b.lists, b.alerts);
    std::printf("  parameter sets:            %d\n", b.parameter_sets);
    std::printf("  design-temperature cities: %d\n", b.design_cities);
    std::printf("  weather stations:          %d\n", b.stations);
    return 0;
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
            if (i + 1 >= argc) {
                std::fprintf(stderr, "ruvovar: %s needs a value (%s)\n", argv[i], o->argument.c_str());
                return 2;
            }
            value = argv[++i];
        }
        ctx.options[o->name] = value;
    }
    if (ctx.has("--data")) ctx.data = ctx.value("--data");

    // The action: the first registered action named, else the default.
    const cli::Option* action = nullptr;
    for (const cli::Option& o : cli::options())
        if (o.kind == cli::Kind::action && ctx.has(o.name) && (!action || o.order < action->order)) action = &o;
    int (*run)(cli::Context&) = action ? action->run : cli::default_action();
    if (!run) run = print_boot_summary;
    if (action && !action->needs_core) return run(ctx);

    // What the application writes into the core before it boots it.
    std::error_code ec;
    const std::string folder = std::filesystem::absolute(ctx.data, ec).lexically_normal().string();
    qor::FILNAM.HFILES(7) = rt::to_stored_path(ec ? ctx.data : folder);
    qor::FILNAM.HOMEDIR = qor::FILNAM.HFILES(7).view();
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
