// --upgrade-analysis HOUSE.hse: the energy-upgrade analysis of a house file
// (the base house, each selected upgrade by itself when the house asks for
// it, all selected upgrades together), printed as the analysis dialog
// prints its table.  A run that fails is named and the exit status is 1.
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "model/model_context.h"
#include "upgrades/upgrade_analysis_run.h"

namespace cli {
namespace {
namespace fs = std::filesystem;

int upgrade_analysis(Context& ctx) {
    if (!use_user_folder(ctx)) return 1;
    LoadDocStrings(ctx.data, french());
    std::string why;
    dv::open_program_resources((fs::path(ctx.data) / "resources").string(), &why);
    DocSettings s;
    s.programFolder = (fs::path(ctx.data) / "").string();
    s.weatherFile = (fs::path(ctx.data) / "WTH910.Dir").string();
    set_doc_settings(s);
    set_house_data_folder([folder = ctx.user_data] { return folder; });
    house_core_bridge().Host().SetCoreBooted(true);

    const std::string path = ctx.value("--upgrade-analysis");
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        say(text(40599, {path}));
        return 1;
    }
    CHouseDoc doc;
    ModelContext c;
    c.activeDocument = &doc;
    SetModelContext(c);
    if (!doc.LoadHouseFile(path)) {
        say(text(40511, {path, doc.GetLastError()}));
        ResetModelContext();
        return 1;
    }
    doc.SetPathName(fs::absolute(path, ec).string());
    doc.SetTitle(fs::path(path).filename().string());
    if (!doc.m_upgradeData.HasSelectedUpgrades())
        say(text(40430, {path}));
    const upgrades::UpgradeAnalysisOutcome out = upgrades::RunUpgradeAnalysis(doc);
    for (const std::string& line : upgrades::AnalysisTableLines(out.rows, doc.m_unitSystem))
        std::printf("%s\n", line.c_str());
    ResetModelContext();
    for (const std::string& run : out.failed) say(text(40431, {run}));
    return out.failed.empty() && !out.rows.empty() ? 0 : 1;
}

const Registration option{{.name = "--upgrade-analysis", .argument = "HOUSE.hse", .text = 40152,
                           .kind = Kind::action, .run = upgrade_analysis, .order = 48, .heading = 40010, .reads = true}};

}  // namespace
}  // namespace cli
