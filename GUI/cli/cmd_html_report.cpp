// --report KIND: the HTML reports, written into the reports folder of your
// data folder (their charts beside them) and their paths printed.
//   --report full [--report-of HOUSE.hdf] [--sections 1,2,9] [--units metric|imperial|us]
//   --report upgrade|shares|rating-upgrade --report-of BASE.hdf --upgraded UPGRADED.hdf
//   --report rating [--report-of HOUSE.hdf]
//   --report fuel-cost [--report-of LIBRARY.flc]
//   --report weather --report-of N
//   --report murb-technical --report-of HOUSE.hse
// --open hands the written report to the desktop's browser.  With
// --calculate, --report keeps its meaning of the readable text report
// (cmd_calculate.cpp hands every other use here).
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "reports/rating_reports.h"
#include "reports/report_commands.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace cli {
namespace {
namespace fs = std::filesystem;

bool load_resources(const Context& ctx) {
    std::string why;
    if (!dv::load_program_resources((fs::path(ctx.data) / "resources").string(), &why)) {
        std::fprintf(stderr, "ruvovar: the program's texts could not be read: %s\n", why.c_str());
        return false;
    }
    dv::set_language(qor::DEVICE.IODFLT(6) == 1 ? dv::French : dv::English);
    return true;
}

// Loads and calculates a house data file as the calculation command does;
// false with a message when it cannot be calculated.
bool calculate_house(const std::string& house) {
    using namespace qor;
    qor::FILNAM.HFILE1 = rt::to_stored_path(house);
    rt::int32 st = 0;
    HSEHND(2, st);
    if (st != 1) {
        std::fprintf(stderr, "ruvovar: %s could not be read as a house data file\n", house.c_str());
        return false;
    }
    FILNAM.HFILES(1) = rt::to_stored_path(house);
    for (int k = 1; k <= 32; ++k) DEVICE.RPTFLAG(k) = 1;
    rt::int32 mode = 3;
    CALRPT(mode);
    if (mode != 3 || RAWDAT.GENDES(13) < 1) {
        std::fprintf(stderr, "ruvovar: %s failed its checks or gave no valid result\n", house.c_str());
        return false;
    }
    return true;
}

int finish(const Context& ctx, const std::string& path) {
    if (path.empty()) return 1;
    std::printf("%s\n", path.c_str());
    if (ctx.has("--open") && !host::handler().open_document(path))
        std::fprintf(stderr, "ruvovar: the report could not be handed to the browser\n");
    return 0;
}

int full_report(Context& ctx) {
    std::string house = ctx.value("--report-of");
    if (house.empty()) house = (fs::path(ctx.data) / "Reference.hdf").string();
    house = copy_house_in(ctx, house);
    if (house.empty()) return 1;
    if (!calculate_house(house)) return 1;
    // The report's units and sections.
    const std::string units = ctx.has("--units") ? ctx.value("--units") : "metric";
    if (units == "metric") qor::DEVICE.IODFLT(4) = 1;
    else if (units == "imperial") qor::DEVICE.IODFLT(4) = 2;
    else if (units == "us") qor::DEVICE.IODFLT(4) = 3;
    else {
        std::fprintf(stderr, "ruvovar: --units takes metric, imperial or us, not '%s'\n", units.c_str());
        return 2;
    }
    if (ctx.has("--sections")) {
        for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = 2;
        std::stringstream in(ctx.value("--sections"));
        std::string item;
        while (std::getline(in, item, ',')) {
            long n = 0;
            if (!parse_int(item, 1, 32, n)) {
                std::fprintf(stderr, "ruvovar: --sections takes numbers 1 to 32 separated by commas, not '%s'\n",
                             item.c_str());
                return 2;
            }
            qor::DEVICE.RPTFLAG(int(n)) = 1;
        }
    }
    return finish(ctx, reports::RunFullHouseReport());
}

int pair_report(Context& ctx, int which) {
    const bool upgrade = which == 0;
    if (!ctx.has("--report-of") || !ctx.has("--upgraded")) {
        std::fprintf(stderr, "ruvovar: --report %s needs the house (--report-of BASE) and its upgraded copy "
                             "(--upgraded FILE)\n", upgrade ? "upgrade" : which == 1 ? "shares" : "rating-upgrade");
        return 2;
    }
    qor::install_runs_steps();
    const std::string base = copy_house_in(ctx, ctx.value("--report-of"));
    if (base.empty()) return 1;
    const std::string up = copy_house_in(ctx, ctx.value("--upgraded"));
    if (up.empty()) return 1;
    qor::PFILE1.FILELIST(1) = rt::to_stored_path(base);
    qor::PFILE1.FILELIST(2) = rt::to_stored_path(up);
    rt::int32 status = 0;
    qor::HOMRPT(2, status);
    if (status != 1) {
        std::fprintf(stderr, "ruvovar: the home report run failed\n");
        return 1;
    }
    std::string a = base.substr(0, base.size() - 4) + ".Txt", b = up.substr(0, up.size() - 4) + ".Txt";
    if (base == up) {
        a = base.substr(0, base.size() - 4) + "-B.Txt";
        b = base.substr(0, base.size() - 4) + "-U.Txt";
    }
    // No upgrade selection comes with the files: every category that the
    // upgraded copy improves is listed.
    if (which == 2) return finish(ctx, reports::RunRatingUpgradeReport(a, b, nullptr, true));
    return finish(ctx, upgrade ? reports::RunUpgradeReport(a, b, nullptr, true)
                               : reports::RunSharesReport(a, b, nullptr, true));
}

// The rating report of one house (default the bundled reference house),
// from the export file the home report run writes beside its copy.
int rating_report(Context& ctx) {
    std::string house = ctx.value("--report-of");
    if (house.empty()) house = (fs::path(ctx.data) / "Reference.hdf").string();
    qor::install_runs_steps();
    house = copy_house_in(ctx, house);
    if (house.empty()) return 1;
    qor::PFILE1.FILELIST(1) = rt::to_stored_path(house);
    rt::int32 status = 0;
    qor::HOMRPT(1, status);
    if (status != 1) {
        std::fprintf(stderr, "ruvovar: the home report run failed\n");
        return 1;
    }
    return finish(ctx, reports::RunRatingReport(house));
}

int fuel_cost_report(Context& ctx) {
    std::string lib = ctx.value("--report-of");
    if (lib.empty()) lib = (fs::path(ctx.data) / "StdLibs" / "FuelLib.flc").string();
    std::error_code ec;
    lib = fs::absolute(lib, ec).lexically_normal().string();
    if (!fs::is_regular_file(lib, ec)) {
        std::fprintf(stderr, "ruvovar: no fuel-cost library %s\n", lib.c_str());
        return 1;
    }
    const std::string stored = rt::to_stored_path(lib);
    qor::load_fuel_library_into_core(stored.c_str());
    qor::FILNAM.HFILES(4) = stored;
    return finish(ctx, reports::RunFuelCostReport());
}

int weather_report(Context& ctx) {
    long n = 0;
    if (!parse_int(ctx.value("--report-of"), 1, 256, n) || qor::DIRWTH.NSTATN < 1 || n > qor::DIRWTH.NSTATN) {
        std::fprintf(stderr, "ruvovar: --report weather needs a station number of the directory (--report-of N)\n");
        return 2;
    }
    qor::RAWDAT.WTHRF = rt::int16(n);
    qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(int(n)));
    rt::int32 st = 0;
    qor::LODWTH(1, st);
    if (st != 0) {
        std::fprintf(stderr, "ruvovar: weather station %ld not loaded (status %d)\n", n, int(st));
        return 1;
    }
    return finish(ctx, reports::RunWeatherReport());
}

}  // namespace

// The HTML report named by --report.
int run_html_report(Context& ctx) {
    if (!use_user_folder(ctx) || !load_resources(ctx)) return 1;
    const std::string kind = ctx.value("--report");
    if (kind == "full") return full_report(ctx);
    if (kind == "upgrade") return pair_report(ctx, 0);
    if (kind == "shares") return pair_report(ctx, 1);
    if (kind == "rating-upgrade") return pair_report(ctx, 2);
    if (kind == "rating") return rating_report(ctx);
    if (kind == "fuel-cost") return fuel_cost_report(ctx);
    if (kind == "weather") return weather_report(ctx);
    if (kind == "murb-technical") {
        std::fprintf(stderr, "ruvovar: the multi-unit technical report needs the multi-unit run of a house "
                             "document, which the program cannot make yet\n");
        return 1;
    }
    std::fprintf(stderr, "ruvovar: --report takes full, upgrade, shares, rating, rating-upgrade, fuel-cost, weather or murb-technical, "
                         "not '%s'\n", kind.c_str());
    return 2;
}

namespace {
const Registration report_of_option{
    {"--report-of", "FILE|N",
     "with --report: the house data file (full, upgrade, shares, rating, rating-upgrade), fuel-cost library (fuel-cost), station number "
     "(weather) or house file (murb-technical) the report is of",
     Kind::modifier, nullptr, 12}};
const Registration open_option{
    {"--open", "", "with --report: hand the written report to the desktop's browser", Kind::modifier, nullptr, 13}};
}  // namespace
}  // namespace cli
