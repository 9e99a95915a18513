// --export standard|values|description: calculates a house data file (the
// bundled reference house unless --export-house names one) and writes into the
// user's data folder the standard's HOUSE.TSV (--separator tab|bar), the
// one-line file export HOUSE-values.txt, or the house description
// HOUSE-Marvex.Txt.  (HOUSE.Txt is the home report's file: names are found
// without regard to case, so the file export has a name of its own.)
// --export-variables lists the export variables (number, name, format).
#include "rt/std_common.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "doc/house_commands.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/export.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace {
namespace fs = std::filesystem;

std::string house_of(const cli::Context& ctx) {
    std::string house = ctx.value("--export-house");
    if (house.empty()) house = (fs::path(ctx.data) / "Reference.hdf").string();
    std::error_code ec;
    return fs::absolute(house, ec).lexically_normal().string();
}

// Loads and calculates the house; false, with a message, when it fails.
bool load_and_calculate(const cli::Context& ctx, const std::string& house) {
    using namespace qor;
    if (!cli::house_data_file_named(house, house, &ctx)) return false;
    FILNAM.HFILE1 = rt::to_stored_path(house);
    rt::int32 st = 0;
    HSEHND(2, st);
    if (st != 1) {
        cli::say(cli::unreadable_house(house, qor::house_file_state().load_status));
        return false;
    }
    FILNAM.HFILES(1) = rt::to_stored_path(house);
    rt::int32 mode = 3;
    CALRPT(mode);
    if (mode != 3 || RAWDAT.GENDES(13) < 1) {
        cli::say(cli::text(40436, {house}));
        return false;
    }
    return true;
}

int export_standard(const cli::Context& ctx, const std::string& house) {
    using namespace qor;
    const std::string sep = ctx.value("--separator");
    if (!sep.empty() && sep != "tab" && sep != "bar") {
        cli::say(cli::text(40516, {sep}));
        return 2;
    }
    // The core writes the export beside the house it reads: a copy in this
    // run's working folder, whose export is then renamed over HOUSE.TSV.
    const fs::path target = fs::path(ctx.user_data) / StandardExportFileName(house);
    if (!cli::names_fit(house, target.string()) || !cli::check_save_target(ctx, target.string())) return 1;
    // The separator is set for this export only.
    const cli::SettingsKept settings(ctx);
    cli::WorkFolder work(ctx);
    if (!work.ok()) return 1;
    // (Under its own name, cut to what the core takes: the export's
    // contents do not name the file.)
    const std::string copy = work.copy_house(house, 1);
    if (copy.empty()) return 1;
    DEVICE.LSWTCH(13) = sep == "bar" ? 0 : 1;
    DEVICE.LSWTCH(12) = 0;
    PFILE1.FILELIST(1) = rt::to_stored_path(copy);
    rt::int32 status = 0;
    // The temporary house the core saves while it calculates goes to the
    // working folder, as the comparison's does: a run stopped half-way
    // leaves none in the user's folder.
    const rt::FText<256> userFolder = FILNAM.HFILES(7);
    FILNAM.HFILES(7) = rt::to_stored_path(work.path());
    FIXPATH(FILNAM.HFILES(7));
    rt::take_unit_read_failure();
    ASTEXPORT(status);
    FILNAM.HFILES(7) = userFolder;
    if (status == 0) {
        // A copy that stopped reading is told with its file and reason.
        if (cli::read_failed()) return 1;
        cli::say(cli::text(40435));
        return 1;
    }
    if (!work.deliver(copy.substr(0, copy.size() - 3) + "Tsv", target.string())) return 1;
    std::printf("%s\n", cli::text(40410, {target.string()}).c_str());
    return 0;
}

int export_values(const cli::Context& ctx, const std::string& house) {
    using namespace qor;
    const fs::path target = fs::path(ctx.user_data) / (fs::path(house).stem().string() + "-values.txt");
    if (!cli::names_fit(house, target.string()) || !cli::core_takes_name(house) ||
        !cli::core_takes_name(target.string()) || !cli::check_save_target(ctx, target.string()))
        return 1;
    if (!load_and_calculate(ctx, house)) return 1;
    FILNAM.HFILE1 = rt::to_stored_path(target.string());
    rt::int32 status = 0;
    FILEXP(status);
    if (status != 0) {
        cli::say(cli::text(40435));
        return 1;
    }
    std::printf("%s\n", cli::text(40410, {target}).c_str());
    return 0;
}

int export_description(const cli::Context& ctx, const std::string& house) {
    using namespace qor;
    const fs::path target = fs::path(ctx.user_data) / (fs::path(house).stem().string() + "-Marvex.Txt");
    if (!cli::names_fit(house, target.string()) || !cli::core_takes_name(house) ||
        !cli::check_save_target(ctx, target.string()))
        return 1;
    if (!load_and_calculate(ctx, house)) return 1;
    errno = 0;
    if (!write_house_description(target.string())) {
        cli::say(cli::text(40606, {target.string(), rt::reason_text(errno != 0 ? errno : EIO)}));
        return 1;
    }
    std::printf("%s\n", cli::text(40410, {target}).c_str());
    return 0;
}

int run_export(cli::Context& ctx) {
    // The kind is one of the declared ones (the command line refuses any other).
    const std::string kind = ctx.value("--export");
    const std::string house = house_of(ctx);
    std::error_code ec;
    if (!cli::names_fit(ctx.has("--export-house") ? ctx.value("--export-house") : house, "")) return 1;
    if (!fs::is_regular_file(house, ec)) {
        cli::say(cli::text(40512, {house}));
        return 1;
    }
    if (!cli::use_user_folder(ctx)) return 1;
    if (kind == "standard") return export_standard(ctx, house);
    if (kind == "values") return export_values(ctx, house);
    return export_description(ctx, house);
}

int list_variables(cli::Context&) {
    using namespace qor;
    if (!INISTR()) return 1;
    for (int v = 1; v <= MCP002.NumVar; ++v)
        std::printf("%4d  %-16s %s\n", v, AUDECM.VARLIST(v).trimmed().c_str(), MCP002.FMTS(v).trimmed().c_str());
    return 0;
}

const cli::Registration export_option{{.name = "--export", .argument = "KIND", .text = 40114, .kind = cli::Kind::action,
                                       .run = run_export, .order = 30, .heading = 40014,
                                       .kinds = {"standard", "values", "description"}}};
const cli::Registration house_option{{.name = "--export-house", .argument = "FILE", .text = 40115, .order = 31,
                                      .with = {{"--export"}}, .reads = true}};
const cli::Registration separator_option{{.name = "--separator", .argument = "tab|bar", .text = 40116, .order = 32,
                                          .with = {{"--export standard"}, {"--rating-export"}}}};
const cli::Registration variables_option{{.name = "--export-variables", .text = 40117, .kind = cli::Kind::action,
                                          .run = list_variables, .order = 33, .heading = 40014}};

}  // namespace
