// The weather, fuel-cost and economics libraries through the core:
//   --weather-library DIR --save LIB.wea   a weather library made from a
//                                          weather directory file
//   --fuel-import FILE.CST --save LIB.flc  a fuel-cost library from an older
//                                          fuel cost file
//   --fuel-export LIB.flc --save FILE.CST  the library's live rates as an
//                                          older fuel cost file
//   --library-report LIB [--city NAME]     the HTML report of a weather
//                                          library's city, a fuel-cost
//                                          library or an economics file, in
//                                          the user's data folder
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "libraries/econ_doc.h"
#include "libraries/library_core.h"
#include "qor/blocks/all.h"

namespace {
namespace fs = std::filesystem;

std::string full(const std::string& p) {
    std::error_code ec;
    return fs::absolute(p, ec).lexically_normal().string();
}

std::string extension(const std::string& p) {
    std::string e = fs::path(p).extension().string();
    for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

bool target(const cli::Context& ctx, std::string& out) {
    if (!ctx.has("--save") || ctx.value("--save").empty()) {
        std::fprintf(stderr, "ruvovar: name the file to write with --save FILE\n");
        return false;
    }
    out = full(ctx.value("--save"));
    return cli::check_save_target(ctx, out);
}

void texts(const cli::Context& ctx) { LoadLibraryStrings(ctx.data, false); }

int weather_library(cli::Context& ctx) {
    texts(ctx);
    std::string out;
    if (!target(ctx, out) || !cli::use_user_folder(ctx)) return 1;
    const std::string dir = full(ctx.value("--weather-library"));
    if (!fs::is_regular_file(dir)) {
        std::fprintf(stderr, "ruvovar: no weather directory %s\n", dir.c_str());
        return 1;
    }
    CWeatherDoc doc;
    doc.OnNewDocument();
    doc.m_directory = 1;
    const int n = libcore::ImportWeatherDirectory(doc, dir);
    if (n == 0) {
        std::fprintf(stderr, "ruvovar: the weather directory %s gave no city\n", dir.c_str());
        return 1;
    }
    if (!doc.OnSaveDocument(out)) return 1;
    std::printf("%s\n", cli::text(40416, {std::to_string(doc.GetCityCount()), std::to_string(doc.GetRegionCount()), out})
                             .c_str());
    return 0;
}

int fuel_import(cli::Context& ctx) {
    texts(ctx);
    std::string out;
    if (!target(ctx, out) || !cli::use_user_folder(ctx)) return 1;
    CFuelCostDoc doc;
    doc.OnNewDocument();
    if (!libcore::ImportLegacyFuelCosts(doc, full(ctx.value("--fuel-import")))) return 1;
    if (!doc.OnSaveDocument(out)) return 1;
    std::printf("%s\n", cli::text(40417, {std::to_string(doc.rates.GetSize()), out}).c_str());
    return 0;
}

int fuel_export(cli::Context& ctx) {
    texts(ctx);
    std::string out;
    if (!target(ctx, out) || !cli::use_user_folder(ctx)) return 1;
    CFuelCostDoc doc;
    if (!doc.LoadFromFile(full(ctx.value("--fuel-export")))) return 1;
    if (!libcore::ExportLegacyFuelCosts(doc, out)) return 1;
    if (!fs::is_regular_file(out)) {
        std::fprintf(stderr, "ruvovar: %s was not written\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", cli::text(40418, {out}).c_str());
    return 0;
}

int library_report(cli::Context& ctx) {
    texts(ctx);
    if (!cli::use_user_folder(ctx)) return 1;
    const std::string lib = full(ctx.value("--library-report"));
    const std::string ext = extension(lib);
    std::string html;
    if (ext == ".wea") {
        CWeatherDoc doc;
        if (!doc.LoadFromFile(lib)) return 1;
        doc.SetPathName(lib);
        const std::string city = ctx.value("--city");
        for (int c = 0; c < doc.GetCityCount(); ++c)
            if ((city.empty() || doc.m_cityNames[std::size_t(c)] == city) && !doc.m_cityDeleted[std::size_t(c)]) {
                doc.m_currentCity = std::int16_t(c);
                break;
            }
        if (doc.m_currentCity < 0) {
            std::fprintf(stderr, "ruvovar: no city %s in %s\n", city.c_str(), lib.c_str());
            return 1;
        }
        html = libcore::WeatherReport(doc);
    } else if (ext == ".flc") {
        CFuelCostDoc doc;
        if (!doc.LoadFromFile(lib)) return 1;
        doc.SetPathName(lib);
        html = libcore::FuelCostReport(doc);
    } else if (ext == ".eda") {
        CEconDataDoc doc;
        if (!doc.OnOpenDocument(lib)) return 1;
        html = doc.OnEconomicsReport();
    } else {
        std::fprintf(stderr, "ruvovar: %s is not a weather, fuel-cost or economics library\n", lib.c_str());
        return 2;
    }
    if (html.empty()) {
        std::fprintf(stderr, "ruvovar: no report was made\n");
        return 1;
    }
    std::printf("%s\n", html.c_str());
    return 0;
}

cli::Registration r1{{"--weather-library", "DIR",
                      "make a weather library (--save LIB.wea) from a weather directory file", cli::Kind::action,
                      weather_library, 60}};
cli::Registration r2{{"--fuel-import", "FILE.CST", "make a fuel-cost library (--save LIB.flc) from an older fuel cost file",
                      cli::Kind::action, fuel_import, 61}};
cli::Registration r3{{"--fuel-export", "LIB.flc", "write a fuel-cost library's rates as an older fuel cost file (--save FILE.CST)",
                      cli::Kind::action, fuel_export, 62}};
cli::Registration r4{{"--library-report", "LIB",
                      "HTML report of a weather library city (--city NAME), fuel-cost library or economics file",
                      cli::Kind::action, library_report, 63}};
cli::Registration r5{{"--city", "NAME", "the city of --library-report", cli::Kind::modifier}};

}  // namespace
