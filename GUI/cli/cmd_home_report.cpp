// --home-report HOUSE [--upgraded FILE] [--mode 1..6]: the home report run
// of a house data file (and, for the modes of two houses, its upgraded
// copy).  The core reads copies of the named houses in the run's working
// folder; the home report files (named after the houses), the pass file
// "CheersRM.Qor" and SCHEMA.INI are written into the user's data folder.
// The command line takes one value per option, so the upgraded house is
// named with --upgraded rather than as a second positional name.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "qor/blocks/all.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/paths.h"

namespace {
namespace fs = std::filesystem;

int home_report(cli::Context& ctx) {
    using namespace qor;
    long mode = 1;
    if (ctx.has("--mode") && !cli::parse_int(ctx.value("--mode"), 1, 6, mode)) {
        cli::say(cli::text(40521, {ctx.value("--mode")}));
        return 2;
    }
    const bool two = mode == 2 || mode == 4;
    if (two && !ctx.has("--upgraded")) {
        cli::say(cli::text(40522, {std::to_string(mode)}));
        return 2;
    }
    if (!cli::use_user_folder(ctx)) return 1;
    std::vector<std::string> written;
    if (mode <= 4) {
        cli::WorkFolder work(ctx);
        if (!work.ok()) return 1;
        written = cli::home_report_files(ctx, work, int(mode), ctx.value("--home-report"),
                                         two ? ctx.value("--upgraded") : std::string(), ctx.user_data);
        if (written.empty()) return 1;
    } else {
        install_runs_steps();
        PFILE1.FILELIST(1).blank();
        PFILE1.FILELIST(2).blank();
        rt::int32 status = 0;
        HOMRPT(rt::int32(mode), status);
        if (status != 1) {
            std::fprintf(stderr, "ruvovar: the home report run failed\n");
            return 1;
        }
    }
    for (const std::string& txt : written) std::printf("%s\n", cli::text(40410, {txt}).c_str());
    std::printf("%s\n", cli::text(40410, {(fs::path(ctx.user_data) / "CheersRM.Qor").string()}).c_str());
    return 0;
}

const cli::Registration home_report_option{
    {"--home-report", "HOUSE",
     "write the home report files of HOUSE (and of --upgraded FILE for modes 2 and 4) with the pass file and "
     "SCHEMA.INI into your data folder",
     cli::Kind::action, home_report, 40}};
const cli::Registration upgraded_option{
    {"--upgraded", "FILE", "with --home-report and --rating-export: the upgraded copy of the house",
     cli::Kind::modifier, nullptr,
     41}};
const cli::Registration mode_option{
    {"--mode", "1..6",
     "with --home-report: 1 one house, 2 house and upgrade, 3 and 4 the same in the rating mode, 5 and 6 the "
     "pass file only (default 1)",
     cli::Kind::modifier, nullptr, 42}};

}  // namespace
