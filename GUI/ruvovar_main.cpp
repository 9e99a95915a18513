// Ruvovar command-line driver.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/report.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/paths.h"

#ifndef RUVOVAR_DEFAULT_DATA
#define RUVOVAR_DEFAULT_DATA "data"
#endif

static void usage() {
    std::puts(
        "usage: ruvovar [--data FOLDER] [--weather N] [--help]\n"
        "  --data FOLDER   the program's data folder (default: the build's data folder)\n"
        "  --weather N     print the weather report of station N of the weather directory\n"
        "  --help          this text\n"
        "Starts the core on the data folder and prints what it loaded.");
}

// Loads the configured weather directory and station n, writes the weather
// report (the report file of the data folder) and prints it.
static int print_station_weather(int n) {
    rt::int32 st = 0;
    if (qor::DIRWTH.NSTATN < 1) {
        std::fprintf(stderr, "ruvovar: weather directory %s not loaded\n", qor::FILNAM.WTHDIR.trimmed().c_str());
        return 1;
    }
    if (n < 1 || n > qor::DIRWTH.NSTATN) {
        std::fprintf(stderr, "ruvovar: no weather station %d (the directory has 1 to %d)\n", n,
                     qor::DIRWTH.NSTATN);
        return 2;
    }
    qor::RAWDAT.WTHRF = rt::int16(n);
    qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(n));
    qor::LODWTH(1, st);
    if (st != 0) {
        std::fprintf(stderr, "ruvovar: weather station %d not loaded (status %d)\n", n, st);
        return 1;
    }
    qor::FILNAM.HFILE1 = "Weather";
    qor::DEVICE.IODFLT(10) = 1;  // the report opens and closes its own file
    qor::WTHAND(6, st);
    const std::string report = qor::report_file_path();
    std::FILE* f = st == 1 && !report.empty() ? std::fopen(report.c_str(), "rb") : nullptr;
    if (!f) {
        std::fprintf(stderr, "ruvovar: the weather report was not written\n");
        return 1;
    }
    char buf[4096];
    for (std::size_t k; (k = std::fread(buf, 1, sizeof buf, f)) > 0;) std::fwrite(buf, 1, k, stdout);
    std::fclose(f);
    return 0;
}

int main(int argc, char** argv) {
    std::string data = RUVOVAR_DEFAULT_DATA;
    int weather_station = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help")) {
            usage();
            return 0;
        } else if (!std::strcmp(argv[i], "--data") && i + 1 < argc) {
            data = argv[++i];
        } else if (!std::strcmp(argv[i], "--weather") && i + 1 < argc) {
            weather_station = std::atoi(argv[++i]);
            if (weather_station < 1) {
                std::fprintf(stderr, "ruvovar: --weather needs a station number from 1\n");
                return 2;
            }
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
    std::printf("  weather stations:          %d\n", b.stations);
    if (weather_station > 0) return print_station_weather(weather_station);
    return 0;
}
