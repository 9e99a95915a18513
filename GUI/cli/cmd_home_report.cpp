// --home-report HOUSE [--upgraded FILE] [--mode 1..6]: the home report run
// of a house data file (and, for the modes of two houses, its upgraded
// copy).  The named houses are first copied into the user's data folder,
// where the main program writes its house data files; the home report
// files, the pass file "CheersRM.Qor" and SCHEMA.INI are written there.
// The command line takes one value per option, so the upgraded house is
// named with --upgraded rather than as a second positional name.
#include <cstdio>
#include <filesystem>
#include <string>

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
    install_runs_steps();
    PFILE1.FILELIST(1).blank();
    PFILE1.FILELIST(2).blank();
    std::string copies[2];
    if (mode <= 4) {
        copies[0] = cli::copy_house_in(ctx, ctx.value("--home-report"));
        if (copies[0].empty()) return 1;
        PFILE1.FILELIST(1) = rt::to_stored_path(copies[0]);
        if (two) {
            copies[1] = cli::copy_house_in(ctx, ctx.value("--upgraded"));
            if (copies[1].empty()) return 1;
            PFILE1.FILELIST(2) = rt::to_stored_path(copies[1]);
        }
    }
    rt::int32 status = 0;
    HOMRPT(rt::int32(mode), status);
    if (status != 1) {
        cli::say(cli::text(40433));
        return 1;
    }
    const int n = mode <= 4 ? (two ? 2 : 1) : 0;
    for (int d = 0; d < n; ++d) {
        std::string txt = copies[d].substr(0, copies[d].size() - 3) + "Txt";
        if (two && copies[0] == copies[1])
            txt = copies[d].substr(0, copies[d].size() - 4) + (d == 0 ? "-B.Txt" : "-U.Txt");
        std::printf("%s\n", cli::text(40410, {txt}).c_str());
    }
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
