// Ruvovar command-line driver.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "qor/blocks/all.h"
#include "qor/services.h"
#include "rt/paths.h"

#ifndef RUVOVAR_DEFAULT_DATA
#define RUVOVAR_DEFAULT_DATA "data"
#endif

static void usage() {
    std::puts(
        "usage: ruvovar [--data FOLDER] [--help]\n"
        "  --data FOLDER   the program's data folder (default: the build's data folder)\n"
        "  --help          this text\n"
        "Starts the core on the data folder and prints what it loaded.");
}

int main(int argc, char** argv) {
    std::string data = RUVOVAR_DEFAULT_DATA;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help")) {
            usage();
            return 0;
        } else if (!std::strcmp(argv[i], "--data") && i + 1 < argc) {
            data = argv[++i];
        } else {
            std::fprintf(stderr, "ruvovar: unknown argument '%s'\n", argv[i]);
            usage();
            return 2;
        }
    }

    // What the application writes into the core before it boots it.
    std::error_code ec;
    const std::string folder = std::filesystem::absolute(data, ec).lexically_normal().string();
    qor::FILNAM.HFILES(7) = rt::to_stored_path(ec ? data : folder);
    qor::FILNAM.HOMEDIR = qor::FILNAM.HFILES(7).view();
    qor::FILNAM.APPNAME = "RUVOVAR";
    qor::FILNAM.PRGVER = "9.34c";
    qor::DEVICE.IODFLT(23) = 2000;

    rt::int32 status = -1;
    qor::BOOTIT(status);
    const qor::BootInfo& b = qor::boot_info();
    if (status == 0) {
        std::fprintf(stderr, "ruvovar: the core could not start on data folder %s: %s\n", data.c_str(),
                     b.message.empty() ? "unknown reason" : b.message.c_str());
        return 1;
    }
    std::printf("Ruvovar: core started on data folder %s\n", data.c_str());
    std::printf("  language:                  %s\n", b.language == 0 ? "English" : "French");
    std::printf("  numbered texts:            %d (lists %d, alerts %d)\n", b.texts, b.lists, b.alerts);
    std::printf("  parameter sets:            %d\n", b.parameter_sets);
    std::printf("  design-temperature cities: %d\n", b.design_cities);
    return 0;
}
