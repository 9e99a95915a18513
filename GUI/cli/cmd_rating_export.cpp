// --rating-export BASE --upgraded FILE [--separator tab|bar]: the rating
// export of a house and its upgraded copy, written as "<BASE>-rating.TSV"
// into the user's data folder (the two house copies the core reads live in
// the run's working folder and go with it).  The command line takes one value per
// option, so the upgraded house is named with --upgraded.
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "doc/house_commands.h"
#include "qor/blocks/all.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace {
namespace fs = std::filesystem;

int rating_export(cli::Context& ctx) {
    using namespace qor;
    const std::string sep = ctx.value("--separator");
    if (!sep.empty() && sep != "tab" && sep != "bar") {
        cli::say(cli::text(40516, {sep}));
        return 2;
    }
    if (!ctx.has("--upgraded")) {
        cli::say(cli::text(40568));
        return 2;
    }
    if (!cli::use_user_folder(ctx)) return 1;
    install_runs_steps();
    // Both houses are copied into this run's working folder; the core
    // writes the export beside the base copy, and it is renamed from there
    // over BASE-rating.TSV (BASE.TSV is the standard's export of the house).
    const fs::path target = fs::path(ctx.user_data) / RatingExportFileName(ctx.value("--rating-export"));
    if (!cli::names_fit(ctx.value("--rating-export"), target.string()) || !cli::names_fit(ctx.value("--upgraded"), "") ||
        !cli::check_save_target(ctx, target.string()))
        return 1;
    // The separator is set for this export only.
    const cli::SettingsKept settings(ctx);
    cli::WorkFolder work(ctx);
    if (!work.ok()) return 1;
    // (Under names of the run's own, which the core always takes: the
    // export's contents do not name the files.)
    const std::string base = work.copy_house(ctx.value("--rating-export"), 1, "base");
    if (base.empty()) return 1;
    const std::string upgraded = work.copy_house(ctx.value("--upgraded"), 2, "upgraded");
    if (upgraded.empty()) return 1;
    DEVICE.LSWTCH(13) = sep == "bar" ? 0 : 1;
    DEVICE.LSWTCH(12) = 0;
    PFILE1.FILELIST(1) = rt::to_stored_path(base);
    PFILE1.FILELIST(2) = rt::to_stored_path(upgraded);
    rt::int32 status = 0;
    rt::take_unit_read_failure();
    UPGRPT(status);
    if (status != 1) {
        // A copy that stopped reading is told with its file and reason.
        if (cli::read_failed()) return 1;
        cli::say(cli::text(40435));
        return 1;
    }
    if (!work.deliver(base.substr(0, base.size() - 3) + "TSV", target.string())) return 1;
    std::printf("%s\n", cli::text(40410, {target.string()}).c_str());
    return 0;
}

const cli::Registration rating_export_option{{.name = "--rating-export", .argument = "BASE", .text = 40137,
                                              .kind = cli::Kind::action, .run = rating_export, .order = 45,
                                              .heading = 40014, .reads = true}};

}  // namespace
