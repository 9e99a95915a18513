// --compare A --house2 B [--house3 C] [--house4 D] [--units metric|imperial|us]
// [--sections 1,4,8]: the comparison of two to four houses side by side.
// The core reads copies of the houses in the run's working folder and
// writes its text report there (the last calculation's report in the
// user's data folder stays as it was); the comparison is given to the user
// in the readable form of the text reports, as Compare.txt in the user's
// data folder, the houses named as the user named them, and its name
// printed.  The command line takes
// one value per option, so the houses after the first are named with
// --house2, --house3 and --house4.
#include "rt/std_common.h"

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "qor/blocks/all.h"
#include "qor/report.h"
#include "qor/report/readable.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace {
namespace fs = std::filesystem;

constexpr std::size_t kMaxReportBytes = std::size_t(64) << 20;

// The readable comparison: the core's report without its marker column,
// each compared house named by the path the user gave ("File # 1 --> "
// names the working copy the core read).
std::string readable_comparison(const std::string& marked, const std::vector<std::string>& given) {
    std::string text = qor::readable_report(marked);
    for (std::size_t k = 0; k < given.size(); ++k) {
        const std::string head = qor::compare_house_label() + std::string(k < 9 ? " " : "") + std::to_string(k + 1) + " --> ";
        const std::size_t at = text.find(head);
        if (at == std::string::npos) continue;
        const std::size_t end = text.find('\n', at);
        text.replace(at + head.size(), (end == std::string::npos ? text.size() : end) - at - head.size(), given[k]);
    }
    return text;
}

int compare(cli::Context& ctx) {
    using namespace qor;
    const int u = cli::units_asked(ctx);
    if (u == 0) return 2;
    int flags[12] = {};
    if (ctx.has("--sections")) {
        std::stringstream in(ctx.value("--sections"));
        std::string part;
        while (std::getline(in, part, ',')) {
            long k = 0;
            if (!cli::parse_int(part, 1, 11, k)) {
                cli::say(cli::text(40509));
                return 2;
            }
            flags[k] = 1;
        }
    } else {
        for (int k = 1; k <= 11; ++k) flags[k] = 1;
    }
    if (!ctx.has("--house2")) {
        cli::say(cli::text(40510));
        return 2;
    }
    if (!cli::use_user_folder(ctx)) return 1;
    install_runs_steps();
    std::string names[4] = {ctx.value("--compare"), ctx.value("--house2"), ctx.value("--house3"),
                            ctx.value("--house4")};
    int n = 0;
    for (int k = 0; k < 4; ++k) CMPDA2.HSELST(k + 1).blank();
    cli::WorkFolder work(ctx);
    if (!work.ok()) return 1;
    std::vector<std::string> given, copies;
    for (int k = 0; k < 4; ++k) {
        if (names[k].empty()) continue;
        const std::string copy = work.copy_house(names[k], k + 1);
        if (copy.empty()) return 1;
        ++n;
        std::error_code ec;
        given.push_back(fs::absolute(names[k], ec).lexically_normal().string());
        copies.push_back(rt::to_stored_path(copy));
        CMPDA2.HSELST(n) = rt::to_stored_path(copy);
        CMPDAT.CASPTR(n) = 0;
    }
    CMPDAT.NUMCASE = n;
    for (int k = 1; k <= 11; ++k) CMPDAT.CMPFLG(k) = flags[k] ? 1 : 2;
    DEVICE.IODFLT(4) = u;
    rt::int32 status = 0;
    // The core's report and what its house loads save go to the working
    // folder.
    const rt::FText<256> userFolder = FILNAM.HFILES(7);
    FILNAM.HFILES(7) = rt::to_stored_path(work.path());
    FIXPATH(FILNAM.HFILES(7));
    // The core reads the working copies: a house it cannot load is said by
    // the name the user gave it.
    set_compare_house_names(given);
    CMPHND(882, status);
    set_compare_house_names({});
    const std::vector<CompareLoadFailure> lost = take_compare_load_failures();
    FILNAM.HFILES(7) = userFolder;
    if (CMPDAT.NUMCASE < 1) {
        cli::say(cli::text(40432));
        return 1;
    }
    if (cli::write_failed()) return 1;
    // A house left out shifts the columns: each column is named after the
    // copy it read.
    std::vector<std::string> columns;
    for (int k = 1; k <= CMPDAT.NUMCASE && k <= 4; ++k) {
        const std::string read = CMPDA2.HSELST(k).trimmed();
        std::string name = read;
        for (std::size_t i = 0; i < copies.size(); ++i)
            if (copies[i] == read) name = given[i];
        columns.push_back(name);
    }
    // A house left out is a failed comparison: the one before stays.
    if (CMPDAT.NUMCASE != n) {
        // A house that could not be read again (a disk error, a copy gone,
        // an open the system refused) is said with the system's reason.
        for (std::size_t k = 0; k < given.size(); ++k) {
            if (std::find(columns.begin(), columns.end(), given[k]) != columns.end()) continue;
            int err = 0;
            for (const CompareLoadFailure& f : lost)
                if (f.entry == int(k) + 1) err = f.err;
            cli::say(err != 0 ? cli::text(40880, {given[k], rt::reason_text(err)}) : cli::text(40538, {given[k]}));
        }
        return 1;
    }
    std::string marked, why;
    if (!rt::read_regular_file(report_file_path(), kMaxReportBytes, marked, &why)) {
        cli::say(cli::text(40554, {report_file_path(), why}));
        return 1;
    }
    const std::string report = (fs::path(ctx.user_data) / "Compare.txt").string();
    const std::string made = (fs::path(work.path()) / "Compare.txt").string();
    errno = 0;
    if (!rt::write_file_atomic(made, readable_comparison(marked, columns))) {
        cli::say(cli::text(40606, {report, rt::reason_text(errno != 0 ? errno : EIO)}));
        return 1;
    }
    cli::OutputSet outputs(ctx);
    outputs.add(made, report);
    if (!outputs.deliver()) return 1;
    std::printf("%s\n%s\n", cli::text(40414, {std::to_string(int(CMPDAT.NUMCASE))}).c_str(),
                cli::text(40415, {report}).c_str());
    return 0;
}

const cli::Registration compare_option{{.name = "--compare", .argument = "HOUSE", .text = 40105,
                                        .kind = cli::Kind::action, .run = compare, .order = 46, .heading = 40015, .reads = true}};
const cli::Registration house2_option{{.name = "--house2", .argument = "FILE", .text = 40106, .order = 47,
                                       .with = {{"--compare"}}, .reads = true}};
const cli::Registration house3_option{{.name = "--house3", .argument = "FILE", .text = 40107, .order = 48,
                                       .with = {{"--compare"}}, .reads = true}};
const cli::Registration house4_option{{.name = "--house4", .argument = "FILE", .text = 40108, .order = 49,
                                       .with = {{"--compare"}}, .reads = true}};
// The units and the sections: the comparison here and the reports whose
// code reads them (cmd_html_report.cpp, the reports' units).
const cli::Registration units_option{{.name = "--units", .argument = "metric|imperial|us", .text = 40109, .order = 50,
                                      .with = {{"--compare"},
                                               {"--report full", "", 40209},
                                               {"--report comparison"},
                                               {"--report murb-technical"},
                                               {"--report shares"}}}};
const cli::Registration sections_option{{.name = "--sections", .argument = "LIST", .text = 40110, .order = 51,
                                         .with = {{"--compare"},
                                                  {"--report full", "", 40208},
                                                  {"--report comparison"},
                                                  {"--report murb-technical"}}}};

}  // namespace
