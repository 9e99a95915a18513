// --rating-export BASE --upgraded FILE [--separator tab|bar]: the rating
// export of a house and its upgraded copy.  Both houses are first copied
// into the user's data folder, where the main program writes its house
// data files; the export file "<BASE>.TSV" is written there and the two
// copies are removed afterwards.  The command line takes one value per
// option, so the upgraded house is named with --upgraded.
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
    const std::string stem = fs::path(ctx.value("--rating-export")).stem().string();
    const std::string base = cli::copy_house_in(ctx, ctx.value("--rating-export"), stem + "-base");
    if (base.empty()) return 1;
    const std::string upgraded = cli::copy_house_in(ctx, ctx.value("--upgraded"), stem + "-upgraded");
    std::error_code ec;
    if (upgraded.empty()) {
        fs::remove(base, ec);
        return 1;
    }
    DEVICE.LSWTCH(13) = sep == "bar" ? 0 : 1;
    DEVICE.LSWTCH(12) = 0;
    PFILE1.FILELIST(1) = rt::to_stored_path(base);
    PFILE1.FILELIST(2) = rt::to_stored_path(upgraded);
    rt::int32 status = 0;
    UPGRPT(status);
    fs::remove(base, ec);
    fs::remove(upgraded, ec);
    const std::string made = base.substr(0, base.size() - 3) + "TSV";
    const fs::path target = fs::path(ctx.user_data) / (stem + ".TSV");
    if (status != 1) {
        fs::remove(made, ec);
        cli::say(cli::text(40435));
        return 1;
    }
    fs::rename(made, target, ec);
    if (ec) {
        cli::say(cli::text(40518, {made, target}));
        return 1;
    }
    std::printf("%s\n", cli::text(40410, {target}).c_str());
    return 0;
}

const cli::Registration rating_export_option{
    {"--rating-export", "BASE",
     "write the rating export of the house BASE and its upgraded copy (--upgraded FILE) as BASE.TSV into "
     "your data folder (--separator tab|bar)",
     cli::Kind::action, rating_export, 45}};

}  // namespace
