// --report KIND for the rating labels, the new-format rating report and
// the multi-unit rating reports:
//   --report label|label-full|rating-new|label-new [--report-of HOUSE.hdf]
//   --report rating-murb|rating-upgrade-murb [--report-of HOUSE.hse]
// A single house (default the bundled reference house) goes through the
// core's home report run, whose export file the report reads;
// a multi-unit house file (default the bundled two-unit house) is read
// into a house document and calculated unit by unit.  The report goes to
// the reports folder of the user's data folder and its path is printed.
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "cli/commands.h"
#include "doc/house_commands.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "model/model_context.h"
#include "qor/blocks/all.h"
#include "qor/runs.h"
#include "reports/rating_reports.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace cli {
namespace {
namespace fs = std::filesystem;

// The multi-unit run of a house file and its rating report (with the
// upgrade kind also the run of a copy with the selected upgrades; the
// base case twice when none is selected).
std::string murb_report(Context& ctx, bool upgrade) {
    std::string path = ctx.value("--report-of");
    if (path.empty()) path = (fs::path(ctx.data) / "TwoUnit.hse").string();
    set_up_house_commands(ctx);
    CHouseDoc doc;
    if (!read_house_file(path, doc)) return {};
    if (!doc.IsMURB()) {
        say(text(40569, {path}));
        ResetModelContext();
        return {};
    }
    CCoreBridge& bridge = house_core_bridge();
    const int n = GetMurbIterationCount(doc);
    CResultSet** runs = CHouseDoc::CreateResultSets(n);
    auto base = std::make_unique<CResultSet>(), up = std::make_unique<CResultSet>();
    std::string written;
    bool ok = CalculateMurb(bridge, doc, runs) != 0;
    if (ok) CHouseDoc::BuildResultSet(&doc, runs, base.get());
    std::unique_ptr<CHouseDoc> copy;
    bool upgraded = false;
    if (ok && upgrade && doc.m_upgradeData.HasSelectedUpgrades()) {
        copy = std::make_unique<CHouseDoc>(doc);
        CCoreBridge::ApplySelectedUpgrades(*copy);
        ok = CalculateMurb(bridge, *copy, runs) != 0;
        if (ok) {
            CHouseDoc::BuildResultSet(copy.get(), runs, up.get());
            upgraded = true;
        }
    }
    // The reports read the active house document.
    GetModelContext().activeDocument = &doc;
    if (!ok)
        say(text(40570, {path}));
    else
        written = reports::RunRatingMurbReport(*base, upgrade ? (upgraded ? up.get() : base.get()) : nullptr,
                                               &doc.m_upgradeData);
    CHouseDoc::DeleteResultSets(runs, n);
    ResetModelContext();
    return written;
}

}  // namespace

// The report written put in place with its charts, its path printed.
int finish_report(const Context& ctx, const std::string& made);  // cmd_html_report.cpp

namespace {
int finish(Context& ctx, const std::string& path) { return finish_report(ctx, path); }
}  // namespace

int rating_kind_report(Context& ctx, const std::string& kind) {
    if (kind == "rating-murb" || kind == "rating-upgrade-murb") return finish(ctx, murb_report(ctx, kind != "rating-murb"));
    // The single house's home report file, written by the core's home
    // report run into the run's working folder, which lasts as long as the
    // report needs it.
    const WorkFolder work(ctx);
    const std::string house = work.ok() ? home_report_of(ctx, work) : std::string();
    if (house.empty()) return 1;
    if (kind == "label" || kind == "label-full") return finish(ctx, reports::RunRatingLabelReport(house, kind == "label-full"));
    if (kind == "rating-new") return finish(ctx, reports::RunRatingNewReport(house));
    return finish(ctx, reports::RunRatingLabelNewReport(house));
}

}  // namespace cli
