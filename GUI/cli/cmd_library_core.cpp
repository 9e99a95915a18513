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
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "libraries/econ_doc.h"
#include "libraries/library_core.h"
#include "qor/blocks/all.h"

namespace {
namespace fs = std::filesystem;

// Makes a path absolute against the current folder and folds "." and ".." by text alone, so links
// are not resolved and the file need not exist: in /home/u, "libs/../a.wea" gives "/home/u/a.wea".
// When the absolute path cannot be formed, the error is swallowed and the result is an empty
// string.
std::string full(const std::string& p) {
    std::error_code ec;
    return fs::absolute(p, ec).lexically_normal().string();
}

// Gives the extension with its dot in lower case, so that "City.WEA" compares equal to ".wea"; a
// name without one gives "". The cast matters because tolower is undefined for negative char
// values, which bytes of accented names can be.
std::string extension(const std::string& p) {
    std::string e = fs::path(p).extension().string();
    for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

// An empty --save value counts as no target. `out` is already filled when the last two checks
// refuse it, so callers may use it only after a true result.
bool target(const cli::Context& ctx, std::string& out) {
    if (!ctx.has("--save") || ctx.value("--save").empty()) {
        cli::say(cli::text(40558));
        return false;
    }
    out = full(ctx.value("--save"));
    return cli::names_fit(ctx.value("--save"), out) && cli::check_save_target(ctx, out);
}

void texts(const cli::Context& ctx) { LoadLibraryStrings(ctx.data, cli::french()); }

int weather_library(cli::Context& ctx) {
    texts(ctx);
    std::string out;
    // The target is checked before the input is looked at, so a refused target costs no import.
    // The || also leaves the user folder unset in that case.
    if (!target(ctx, out) || !cli::use_user_folder(ctx)) return 1;
    const std::string dir = full(ctx.value("--weather-library"));
    std::error_code ec;
    // Despite the argument's name DIR, the value has to be a regular file; a folder is turned away
    // here.
    if (!fs::is_regular_file(dir, ec)) {
        cli::say(cli::text(40559, {dir}));
        return 1;
    }
    CWeatherDoc doc;
    doc.OnNewDocument();
    doc.m_directory = 1;
    const int n = libcore::ImportWeatherDirectory(doc, dir);
    // An import count of zero is the failure case. When input_readable returns false the run ends
    // there, without the general message that nothing was imported.
    if (n == 0) {
        if (!cli::input_readable(dir, true)) return 1;
        cli::say(cli::text(40560, {dir}));
        return 1;
    }
    if (!doc.OnSaveDocument(out)) return 1;
    // The counts printed are read back from the document after the save, not taken from the
    // import's return value.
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
    // A fuel cost file is a text: a library or a house is said to be what it is.
    if (!cli::file_is_kind(full(ctx.value("--fuel-import")), filekind::Kind::text) ||
        !libcore::ImportLegacyFuelCosts(doc, full(ctx.value("--fuel-import"))))
        return 1;
    if (!doc.OnSaveDocument(out)) return 1;
    std::printf("%s\n", cli::text(40417, {std::to_string(doc.rates.GetSize()), out}).c_str());
    return 0;
}

int fuel_export(cli::Context& ctx) {
    texts(ctx);
    std::string out;
    if (!target(ctx, out) || !cli::use_user_folder(ctx)) return 1;
    CFuelCostDoc doc;
    // The order counts: the || stops at the first failure, so the document loads only a file that
    // is present and of the fuel kind.
    if (!cli::input_there(full(ctx.value("--fuel-export"))) ||
        !cli::file_is_kind(full(ctx.value("--fuel-export")), filekind::Kind::fuel) ||
        !doc.LoadFromFile(full(ctx.value("--fuel-export"))))
        return 1;
    if (!libcore::ExportLegacyFuelCosts(doc, out)) return 1;
    std::error_code ec;
    // A true result from the export is not enough: the file must really be there before its path
    // is printed as written.
    if (!fs::is_regular_file(out, ec)) {
        cli::say(cli::text(40515, {out}));
        return 1;
    }
    std::printf("%s\n", cli::text(40418, {out}).c_str());
    return 0;
}

}  // namespace

// The document is local and gone on return, so the caller gets only success or failure;
// library_report then asks for the economics report without passing it anything.
bool cli::analyse_economics(const Context& ctx, const std::string& file) {
    LoadLibraryStrings(ctx.data, cli::french());
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        say(text(40533, {file}));
        return false;
    }
    CEconDataDoc doc;
    if (!doc.OnOpenDocument(full(file))) {
        if (!input_readable(full(file), true)) return false;
        say(text(40534, {full(file)}));
        return false;
    }
    if (!doc.Analyse()) {
        say(text(40563));
        return false;
    }
    return true;
}

namespace {

int library_report(cli::Context& ctx) {
    texts(ctx);
    if (!cli::use_user_folder(ctx)) return 1;
    const std::string lib = full(ctx.value("--library-report"));
    if (!cli::input_there(lib)) return 1;
    const std::string ext = extension(lib);
    std::string html;
    if (ext == ".wea") {
        CWeatherDoc doc;
        if (!doc.LoadFromFile(lib)) return 1;
        doc.SetPathName(lib);
        const std::string city = ctx.value("--city");
        // The first city that is not deleted wins, also among duplicate names. With --city the
        // name must match as well; without it, if city 0 is deleted and city 1 is not, city 1 is
        // taken.
        for (int c = 0; c < doc.GetCityCount(); ++c)
            if ((city.empty() || doc.m_cityNames[std::size_t(c)] == city) && !doc.m_cityDeleted[std::size_t(c)]) {
                doc.m_currentCity = std::int16_t(c);
                break;
            }
        if (doc.m_currentCity < 0) {
            cli::say(cli::text(40561, {city, lib}));
            return 1;
        }
        html = libcore::WeatherReport(doc);
    } else if (ext == ".flc") {
        CFuelCostDoc doc;
        if (!doc.LoadFromFile(lib)) return 1;
        doc.SetPathName(lib);
        html = libcore::FuelCostReport(doc);
    } else if (ext == ".eda") {
        if (!cli::analyse_economics(ctx, lib)) return 1;
        html = libcore::RunEconomicsReport();
    } else {
        // A wrong extension returns 2, unlike the failures of reading or reporting, which return
        // 1.
        cli::say(cli::text(40562, {lib}));
        return 2;
    }
    // Shared by the three kinds of library. A failed economics analysis has given this same
    // message and returned earlier, so it is not said twice.
    if (html.empty()) {
        cli::say(cli::text(40563));
        return 1;
    }
    std::printf("%s\n", html.c_str());
    return 0;
}

cli::Registration r1{{.name = "--weather-library", .argument = "DIR", .text = 40131, .kind = cli::Kind::action,
                      .run = weather_library, .order = 60, .heading = 40017, .reads = true}};
cli::Registration r2{{.name = "--fuel-import", .argument = "FILE.CST", .text = 40132, .kind = cli::Kind::action,
                      .run = fuel_import, .order = 61, .heading = 40017, .reads = true}};
cli::Registration r3{{.name = "--fuel-export", .argument = "LIB.flc", .text = 40133, .kind = cli::Kind::action,
                      .run = fuel_export, .order = 62, .heading = 40017, .reads = true}};
cli::Registration r4{{.name = "--library-report", .argument = "LIB", .text = 40134, .kind = cli::Kind::action,
                      .run = library_report, .order = 63, .heading = 40017, .reads = true}};
// This option has no run function of its own: library_report reads its value, and only for a
// ".wea" library, which the ending given here matches.
cli::Registration r5{{.name = "--city", .argument = "NAME", .text = 40135,
                      .with = {{.command = "--library-report", .ending = ".wea"}}}};

}  // namespace
