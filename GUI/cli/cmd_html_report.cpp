// --report KIND: the HTML reports, written into the reports folder of your
// data folder (their charts beside them) and their paths printed.
//   --report full [--report-of HOUSE.hdf] [--sections 1,2,9] [--units metric|imperial|us]
//   --report upgrade|shares|rating-upgrade --report-of BASE.hdf --upgraded UPGRADED.hdf
//   --report rating [--report-of HOUSE.hdf]
//   --report basic [--report-of HOUSE.hdf]
//   --report economics [--report-of FILE.eda]
//   --report comparison --report-of A,B[,C,D] [--sections 1,2,...] [--units metric|imperial|us]
//   --report fuel-cost [--report-of LIBRARY.flc]
//   --report weather --report-of N
//   --report murb-technical --report-of HOUSE.hse [--sections 1,2,9] [--units metric|imperial|us]
// --open hands the written report to the desktop's browser.  With
// --calculate, --report keeps its meaning of the readable text report
// (cmd_calculate.cpp hands every other use here).
#include "rt/std_common.h"

#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/result_set.h"
#include "cli/commands.h"
#include "doc/house_commands.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "model/model_context.h"
#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "reports/basic_report.h"
#include "reports/comparison_report.h"
#include "reports/rating_reports.h"
#include "zudovedad/HTMLReport.h"
#include "reports/report_commands.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/units.h"
#include "rt/visible.h"

namespace cli {
namespace {
namespace fs = std::filesystem;

bool load_resources(const Context& ctx) {
    std::string why;
    if (!dv::open_program_resources((fs::path(ctx.data) / "resources").string(), &why)) {
        say(text(40525, {why}));
        return false;
    }
    dv::set_language(qor::DEVICE.IODFLT(6) == 1 ? dv::French : dv::English);
    if (!dv::read_program_texts(&why)) {
        say(text(40525, {why}));
        return false;
    }
    return true;
}

// Loads and calculates a house data file as the calculation command does;
// false with a message when it cannot be calculated.
// `given` is the user's file the working copy `house` was made of: the
// messages name it.
bool calculate_house(const std::string& house, const std::string& given) {
    using namespace qor;
    rt::take_unit_read_failure();
    const bool readable = house_data_readable(house, given);
    if (read_failed() || !readable) return false;
    FILNAM.HFILES(1) = rt::to_stored_path(house);
    for (int k = 1; k <= 32; ++k) DEVICE.RPTFLAG(k) = 1;
    rt::int32 mode = 3;
    CALRPT(mode);
    if (read_failed()) return false;
    if (mode != 3 || RAWDAT.GENDES(13) < 1) {
        say(text(40436, {given}));
        return false;
    }
    return true;
}

// The folder this run's report is written into (its working folder's) and
// the reports folder it is put into: the page, its charts and pictures go
// in together, under the data folder's output lock.
struct Staging {
    std::string folder, reports;
};
Staging& staging() {
    static Staging s;
    return s;
}

}  // namespace

int finish_report(const Context& ctx, const std::string& made) {
    if (made.empty()) return 1;
    std::string path = made;
    if (!staging().folder.empty()) {
        // The reports folder, made and checked (never a link into the
        // system's trees) before anything is put there.
        reports::SetReportStagingFolder("");
        staging().reports = reports::ReportFolder();
        reports::SetReportStagingFolder(staging().folder);
        if (staging().reports.empty()) return 1;
        OutputSet outputs(ctx);
        std::error_code ec;
        for (fs::directory_iterator it(staging().folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec))
                outputs.add(it->path().string(), staging().reports + it->path().filename().string());
        if (ec) {
            say(text(40606, {staging().folder, rt::reason_text(ec.value())}));
            return 1;
        }
        if (!outputs.deliver()) return 1;
        path = staging().reports + fs::path(made).filename().string();
    }
    std::printf("%s\n", rt::visible_text(path).c_str());
    if (ctx.has("--open") && !host::handler().open_document(path))
        say(text(40526));
    return 0;
}

namespace {
int finish(const Context& ctx, const std::string& made) { return finish_report(ctx, made); }

// The report's units (--units, metric without it) set in the core's report
// word; 0, or the exit code of a bad value.
int report_units_switch(Context& ctx) {
    const int units = units_asked(ctx);
    if (units == 0) return 2;
    qor::DEVICE.IODFLT(4) = units;
    return 0;
}

// The technical reports' units (--units) and sections (--sections, every
// section without it) set in the core's report words; 0, or the exit code
// of a bad value.
int technical_report_switches(Context& ctx) {
    if (const int bad = report_units_switch(ctx)) return bad;
    for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = ctx.has("--sections") ? 2 : 1;
    if (ctx.has("--sections")) {
        std::stringstream in(ctx.value("--sections"));
        std::string item;
        while (std::getline(in, item, ',')) {
            long n = 0;
            if (!parse_int(item, 1, 32, n)) {
                say(text(40527, {item}));
                return 2;
            }
            qor::DEVICE.RPTFLAG(int(n)) = 1;
        }
    }
    return 0;
}

int full_report(Context& ctx) {
    std::string house = ctx.value("--report-of");
    if (house.empty()) house = (fs::path(ctx.data) / "Reference.hdf").string();
    std::error_code ec;
    const std::string given = fs::absolute(house, ec).lexically_normal().string();
    WorkFolder work(ctx);
    if (!work.ok()) return 1;
    house = work.copy_house(house, 1);
    if (house.empty()) return 1;
    if (!calculate_house(house, given)) return 1;
    if (const int bad = technical_report_switches(ctx)) return bad;
    // The report names the user's house file, not the working copy.
    return finish(ctx, reports::RunFullHouseReport(given));
}

// The multi-unit technical report of a multi-unit house file: the house
// document is calculated unit by unit as the desktop does (the building,
// its centrally heated part, its centrally served hot-water part, each
// unit) and the report reads the building's results record and the
// document's records.
int murb_technical_report(Context& ctx) {
    const std::string path = ctx.value("--report-of");
    if (path.empty()) {
        say(text(40528));
        return 2;
    }
    set_up_house_commands(ctx);
    CHouseDoc doc;
    if (!read_house_file(path, doc)) return 1;
    struct Reset {
        ~Reset() { ResetModelContext(); }
    } reset;
    if (!doc.IsMURB()) {
        say(text(40529, {path}));
        return 1;
    }
    const int n = GetMurbIterationCount(doc);
    CResultSet** runs = CHouseDoc::CreateResultSets(n);
    CResultSet results;
    const int ok = CalculateMurb(house_core_bridge(), doc, runs);
    if (ok) CHouseDoc::BuildResultSet(&doc, runs, &results);
    CHouseDoc::DeleteResultSets(runs, n);
    if (!ok) {
        say(text(40530, {path}));
        return 1;
    }
    if (const int bad = technical_report_switches(ctx)) return bad;
    return finish(ctx, reports::RunMurbTechReport(&results));
}

int pair_report(Context& ctx, int which) {
    const bool upgrade = which == 0;
    if (!ctx.has("--report-of") || !ctx.has("--upgraded")) {
        say(text(40531, {std::string(upgrade ? "upgrade" : which == 1 ? "shares" : "rating-upgrade")}));
        return 2;
    }
    // The shares report gives its figures in the units asked for: a bad
    // value is refused before any work, the units are set once the houses'
    // files (which the calculation writes in its own units) are made.
    if (which == 1) {
        const rt::int32 saved = qor::DEVICE.IODFLT(4);
        if (const int bad = report_units_switch(ctx)) return bad;
        qor::DEVICE.IODFLT(4) = saved;
    }
    WorkFolder work(ctx);
    if (!work.ok()) return 1;
    const std::vector<std::string> files =
        home_report_files(ctx, work, 2, ctx.value("--report-of"), ctx.value("--upgraded"));
    if (files.size() != 2) return 1;
    const std::string& a = files[0];
    const std::string& b = files[1];
    // No upgrade selection comes with the files: every category that the
    // upgraded copy improves is listed.
    if (which == 2) return finish(ctx, reports::RunRatingUpgradeReport(a, b, nullptr, true));
    if (upgrade) return finish(ctx, reports::RunUpgradeReport(a, b, nullptr, true));
    report_units_switch(ctx);
    return finish(ctx, reports::RunSharesReport(a, b, nullptr, true));
}

// The rating or the basic report of one house (default the bundled
// reference house), from the home report file the core's run writes.
int home_file_report(Context& ctx, std::string (*report)(const std::string& txt)) {
    WorkFolder work(ctx);
    if (!work.ok()) return 1;
    const std::string txt = home_report_of(ctx, work);
    if (txt.empty()) return 1;
    return finish(ctx, report(txt));
}

int rating_report(Context& ctx) {
    return home_file_report(ctx, [](const std::string& txt) { return reports::RunRatingReport(txt); });
}

int basic_report(Context& ctx) { return home_file_report(ctx, &reports::RunBasicReport); }

// The economics report of an economics file: read, calculated, reported.
int economics_report(Context& ctx) {
    std::string file = ctx.value("--report-of");
    if (file.empty()) file = (fs::path(ctx.data) / "StdLibs" / "econLib.eda").string();
    if (!analyse_economics(ctx, file)) return 1;
    return finish(ctx, reports::RunEconomicsReport());
}

// The comparison of two to four houses (house files or house data files,
// separated by commas).  Each is copied into a private folder of the
// user's data folder, calculated there and added as a column; the folder
// is removed on every path, and the core, the report units and the
// section switches are put back afterwards.
int comparison_report(Context& ctx) {
    std::vector<std::string> houses;
    {
        std::stringstream in(ctx.value("--report-of"));
        std::string item;
        while (std::getline(in, item, ','))
            if (!item.empty()) houses.push_back(item);
    }
    if (houses.size() < 2 || houses.size() > 4) {
        say(text(40535));
        return 2;
    }
    const int units = units_asked(ctx);
    if (units == 0) return 2;
    int flags[11];
    for (int& f : flags) f = ctx.has("--sections") ? 2 : 1;
    if (ctx.has("--sections")) {
        std::stringstream in(ctx.value("--sections"));
        std::string item;
        while (std::getline(in, item, ',')) {
            long n = 0;
            if (!parse_int(item, 1, 11, n)) {
                say(text(40536, {item}));
                return 2;
            }
            flags[n - 1] = 1;
        }
    }
    // The core saves its settings at each house it loads, the units of this
    // report among them: the settings file is put back as it was, so that
    // no later run (a --calculate's readable report) takes them over.
    const SettingsKept settings(ctx);
    // The private folder of this run.
    std::error_code ec;
    WorkFolder work(ctx);
    if (!work.ok()) return 1;
    struct Cleanup {
        rt::int32 units;
        rt::int32 flags[11];
        ~Cleanup() {
            qor::DEVICE.IODFLT(4) = units;
            for (int k = 0; k < 11; ++k) qor::CMPDAT.CMPFLG(k + 1) = flags[k];
        }
    } cleanup{qor::DEVICE.IODFLT(4), {}};
    for (int k = 0; k < 11; ++k) cleanup.flags[k] = qor::CMPDAT.CMPFLG(k + 1);
    for (int k = 0; k < 11; ++k) qor::CMPDAT.CMPFLG(k + 1) = flags[k];
    qor::DEVICE.IODFLT(4) = units;
    qor::CMPDAT.NUMCASE = rt::int32(houses.size());

    std::string path;
    std::vector<std::string> failed;
    {
        CHTMLReport report;
        if (!reports::SelectReportTemplate(report, qor::DEVICE.IODFLT(6) == 1 ? "T-CompReport-f.htm"
                                                                             : "T-CompReport.htm"))
            return 1;
        CComparisonReport r;  // keeps the core as it is now and puts it back
        r.Init(&report);
        r.WriteSummary();
        for (std::size_t i = 0; i < houses.size(); ++i) {
            const std::string given = fs::absolute(houses[i], ec).lexically_normal().string();
            const std::string ext = fs::path(given).extension().string();
            std::string hdf;
            bool building = false;
            if (ext == ".hse" || ext == ".HSE")
                hdf = house_file_for_calculation(ctx, given, work.slot(int(i) + 1), &building);
            else if (fs::is_regular_file(given, ec))
                hdf = work.copy_house(given, int(i) + 1);
            // A multi-unit building run as one house gives figures that are
            // the building's in no report: it is refused.
            if (building) {
                say(text(40690, {given}));
                return 1;
            }
            qor::CMPDA2.HSELST(int(i) + 1) = rt::to_stored_path(hdf.empty() ? given : hdf);
            if (hdf.empty() || !calculate_house(hdf, given)) {
                failed.push_back(houses[i]);
                continue;
            }
            // The column's label: the house's own file name.
            const std::string label = fs::path(given).filename().string();
            r.AddHouseColumn(nullptr, nullptr, label);
        }
        if (failed.empty()) {
            r.WriteTable();
            path = reports::WriteComparisonReport(r);
        }
    }
    if (!failed.empty()) {
        for (const auto& f : failed)
            say(text(40538, {f}));
        return 1;
    }
    return finish(ctx, path);
}

int fuel_cost_report(Context& ctx) {
    std::string lib = ctx.value("--report-of");
    if (lib.empty()) lib = (fs::path(ctx.data) / "StdLibs" / "FuelLib.flc").string();
    std::error_code ec;
    lib = fs::absolute(lib, ec).lexically_normal().string();
    if (!fs::is_regular_file(lib, ec)) {
        say(text(40539, {lib}));
        return 1;
    }
    const std::string stored = rt::to_stored_path(lib);
    qor::load_fuel_library_into_core(stored.c_str());
    // A file that gave no rate (not a library, damaged, empty) has no report.
    if (qor::FUELC01.NUMFUEL < 1) {
        if (!input_readable(lib, true)) return 1;
        say(text(40717, {lib}));
        return 1;
    }
    qor::FILNAM.HFILES(4) = stored;
    return finish(ctx, reports::RunFuelCostReport());
}

int weather_report(Context& ctx) {
    long n = 0;
    if (!parse_int(ctx.value("--report-of"), 1, 256, n) || qor::DIRWTH.NSTATN < 1 || n > qor::DIRWTH.NSTATN) {
        say(text(40540));
        return 2;
    }
    qor::RAWDAT.WTHRF = rt::int16(n);
    qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(int(n)));
    rt::int32 st = 0;
    qor::LODWTH(1, st);
    if (st != 0) {
        say(text(40541, {std::to_string(n), std::to_string(int(st))}));
        return 1;
    }
    return finish(ctx, reports::RunWeatherReport());
}

}  // namespace

int rating_kind_report(Context& ctx, const std::string& kind);  // cmd_rating_reports.cpp

namespace {
// The stable file name of a report: "<HOUSE>-<kind>.htm" after the file it
// is of (the bundled default's name without --report-of; the houses' names
// joined for a comparison, "weather-<N>" for a station), so that each kind
// and house keeps its own file, replaced whole by the next run.
std::string report_file_name(const Context& ctx, const std::string& kind) {
    const std::string of = ctx.value("--report-of");
    if (kind == "weather") return WeatherReportFileName("", std::atoi(of.c_str()));
    if (kind == "comparison") {
        std::stringstream in(of);
        std::vector<std::string> houses;
        std::string item;
        while (std::getline(in, item, ','))
            if (!item.empty()) houses.push_back(item);
        return ComparisonReportFileName(houses);
    }
    if (!of.empty()) return HouseReportFileName(of, kind);
    return HouseReportFileName(kind == "economics"                                     ? "econLib"
                               : kind == "fuel-cost"                                   ? "FuelLib"
                               : kind == "rating-murb" || kind == "rating-upgrade-murb" ? "TwoUnit"
                                                                                       : "Reference",
                               kind);
}

int run_report_kind(Context& ctx, const std::string& kind) {
    if (kind == "full") return full_report(ctx);
    if (kind == "upgrade") return pair_report(ctx, 0);
    if (kind == "shares") return pair_report(ctx, 1);
    if (kind == "rating-upgrade") return pair_report(ctx, 2);
    if (kind == "rating") return rating_report(ctx);
    if (kind == "fuel-cost") return fuel_cost_report(ctx);
    if (kind == "basic") return basic_report(ctx);
    if (kind == "economics") return economics_report(ctx);
    if (kind == "comparison") return comparison_report(ctx);
    if (kind == "weather") return weather_report(ctx);
    if (kind == "murb-technical") return murb_technical_report(ctx);
    return rating_kind_report(ctx, kind);
}
}  // namespace

// The HTML report named by --report (one of its declared kinds: the
// command line refuses any other).
int run_html_report(Context& ctx) {
    const std::string kind = ctx.value("--report");
    if (!use_user_folder(ctx) || !load_resources(ctx)) return 1;
    // The report is written in this run's working folder and put in the
    // reports folder whole by finish_report().
    const WorkFolder work(ctx);
    if (!work.ok()) return 1;
    struct Name {
        ~Name() {
            reports::SetReportFileName("");
            reports::SetReportStagingFolder("");
            staging() = {};
        }
    } name;
    const std::string file = report_file_name(ctx, kind);
    // The page goes into the user's Reports folder, named after the house.
    if (!names_fit(ctx.value("--report-of"), (std::filesystem::path(ctx.user_data) / "Reports" / file).string()))
        return 1;
    reports::SetReportFileName(file);
    staging() = {(fs::path(work.path()) / "report").string(), ""};
    reports::SetReportStagingFolder(staging().folder);
    return run_report_kind(ctx, kind);
}

namespace {
// --report: with --calculate the readable copy of its text report
// (cmd_calculate.cpp), alone the HTML report of its kind.
const Registration report_option{{.name = "--report",
                                  .argument = "[FILE]|KIND",
                                  .text = 40210,
                                  .order = 11,
                                  .heading = 40013,
                                  .with = {{"--calculate", "[FILE]", 40200}},
                                  .kinds = {"full", "basic", "economics", "comparison", "upgrade", "shares", "rating",
                                            "rating-upgrade", "fuel-cost", "weather", "murb-technical", "label",
                                            "label-full", "rating-new", "label-new", "rating-murb",
                                            "rating-upgrade-murb"},
                                  .entry_argument = "KIND"}};
const Registration report_of_option{{.name = "--report-of", .argument = "FILE|N", .text = 40126, .order = 12,
                                     .with = {{"--report"}}, .reads = true}};
const Registration open_option{{.name = "--open", .text = 40127, .order = 13, .with = {{"--report"}}}};

}  // namespace
}  // namespace cli
