// The core's full house text report of a house document, and its
// multi-unit counterpart that builds the results record the program's own
// multi-unit report reads.
#include "rt/std_common.h"

#include <memory>
#include <string>
#include <string_view>

#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "qor/blocks/device.h"
#include "qor/blocks/filnam.h"
#include "qor/blocks/rawdat.h"

namespace {

constexpr unsigned IDS_CALCULATING = 186, IDS_REPORTING = 187, IDS_REPORT_DONE = 188;

// The print-option dialog when the house has upgrades selected: false when
// not closed with OK; the choice (0 the house's own components).
bool ask_upgrade_choice(CHouseDoc& doc, int& choice) {
    choice = 0;
    if (!doc.m_upgradeData.HasSelectedUpgrades()) return true;
    HouseCommandSteps& st = house_command_steps();
    return !st.htmlPrintDialog || st.htmlPrintDialog(choice);
}

std::unique_ptr<IHouseProgress> start_progress() {
    std::unique_ptr<IHouseProgress> p = house_command_steps().progress();
    p->SetRange(0, 4);
    p->SetPos(0);
    p->SetStatusText("Printing Full House Report...");
    return p;
}

// Saved first when the settings ask for it, else the editors' pending
// input applied and the core booted for the house's program mode.
void save_or_commit(CCoreBridge& bridge, CHouseDoc& doc, IHouseProgress& progress) {
    if (house_command_steps().settings().saveDoc) {
        progress.SetPos(1);
        if (!doc.GetPathName().empty()) doc.DoSave(doc.GetPathName());
    } else {
        doc.ApplyEditorViews();
        bridge.Host().BootCore(doc.GetProgramMode(), bridge);
    }
}

}  // namespace

int PrintFullHouseReport(CCoreBridge& bridge, CHouseDoc& doc) {
    int choice = 0;
    if (!ask_upgrade_choice(doc, choice)) return 0;
    bridge.SetNoWriteBack(choice != 0 ? 1 : 0);
    std::unique_ptr<IHouseProgress> progress = start_progress();
    save_or_commit(bridge, doc, *progress);
    int ok;
    if (house_command_steps().settings().calcDoc) {
        progress->SetPos(2);
        progress->SetStatusText(DocString(IDS_CALCULATING));
        ok = bridge.Calculate(doc, 0, 0);
    } else {
        ok = bridge.Calculate(doc, 1, 0);
    }
    if (ok) {
        progress->SetPos(3);
        progress->SetStatusText(DocString(IDS_REPORTING));
        qor::DEVICE.IFDESC = 1;  // the house report
        qor::RAWDAT.RPTKND = 4;  // the full report
        qor::DEVICE.LISTUN = 3;
        qor::DEVICE.IODFLT(5) = 4;
        const std::string title(doc.GetTitle());
        qor::FILNAM.HFILE1 = std::string_view(title);
        for (int i = 1; i <= 32; ++i) qor::DEVICE.RPTFLAG(i) = 1;
        rt::int32 mode = 2;
        if (auto& calrpt = bridge_core_calls().calrpt) calrpt(mode);
        progress->SetPos(4);
        progress->SetStatusText(DocString(IDS_REPORT_DONE));
        ok = 1;
    }
    progress->Destroy();
    bridge.SetNoWriteBack(0);
    return ok ? 1 : 0;
}

int PrintFullHouseReportMurb(CCoreBridge& bridge, CHouseDoc& doc, CResultSet& results, int choiceGiven, int choice) {
    const int n = GetMurbIterationCount(doc);
    int upgraded = 0;
    if (doc.m_upgradeData.HasSelectedUpgrades()) {
        if (choiceGiven)
            upgraded = choice;
        else if (!ask_upgrade_choice(doc, upgraded))
            return 0;
    }
    CResultSet** runs = CHouseDoc::CreateResultSets(n);
    std::unique_ptr<IHouseProgress> progress = start_progress();
    save_or_commit(bridge, doc, *progress);
    progress->SetPos(2);
    progress->SetStatusText(DocString(IDS_CALCULATING));
    int ok;
    if (upgraded != 0) {
        auto copy = std::make_unique<CHouseDoc>(doc);
        CCoreBridge::ApplySelectedUpgrades(*copy);
        ok = CalculateMurb(bridge, *copy, runs);
    } else {
        ok = CalculateMurb(bridge, doc, runs);
    }
    if (ok) {
        CHouseDoc::BuildResultSet(&doc, runs, &results);
        progress->SetPos(3);
        progress->SetStatusText(DocString(IDS_REPORTING));
        progress->SetPos(4);
        progress->SetStatusText(DocString(IDS_REPORT_DONE));
    }
    progress->Destroy();
    CHouseDoc::DeleteResultSets(runs, n);
    return ok ? 1 : 0;
}
