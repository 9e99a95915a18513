// The house document's calculation and energy-upgrade analysis commands,
// the per-run result sets of a multi-unit house and their combination, and
// the stand-ins of the parts these commands call (progress dialog, results
// and analysis dialogs, the bridge's multi-unit runs).
#include "rt/std_common.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "rt/host.h"
#include "model/house_object.h"
#include "qor/blocks/fuel.h"
#include "qor/blocks/rawdat.h"
#include "qor/services.h"

namespace {

constexpr unsigned ID_CALCULATE = 29791, ID_ENERGY_ANALYSIS = 32885;
constexpr unsigned IDS_CALCULATING = 186, IDS_BASE_CASE = 3100, IDS_ALL_UPGRADES = 3101;

class RecordingProgress : public IHouseProgress {
public:
    void SetRange(int lo, int hi) override { log("range " + std::to_string(lo) + " " + std::to_string(hi)); }
    void SetPos(int pos) override { log("pos " + std::to_string(pos)); }
    void SetStatusText(const std::string& t) override { log("text " + t); }
    void Destroy() override { log("destroy"); }

private:
    static void log(std::string s) { command_transcript().progress.push_back(std::move(s)); }
};

CCoreBridge& default_bridge() {
    static CCoreBridge bridge;
    return bridge;
}

void show_message(const CString& text) { host::message_box(text, "Ruvovar", host::Buttons::Ok); }

HouseCommandSteps& steps_storage();

// Builds a fresh table of defaults. Members not assigned here keep what HouseCommandSteps gives
// them.
HouseCommandSteps standins() {
    HouseCommandSteps s;
    s.bridge = [] () -> CCoreBridge& { return default_bridge(); };
    s.progress = [] { return std::unique_ptr<IHouseProgress>(new RecordingProgress); };
    s.hasMenuOptions = [] { return false; };
    s.settings = [] {
        CommandSettings c;
        const DocSettings d = CurrentDocSettings();
        c.programFolder = d.programFolder;
        c.dataFolder = d.programFolder;
        return c;
    };
    s.showResults = [](CalcResultsKind k, CHouseDoc& doc, CResultSet* base, CResultSet*) {
        // No base set means nothing to show. The set is recorded before ResultsSummaryLines runs,
        // since that function recomputes fuel quantities and costs in the set it is given.
        if (!base) return;
        command_transcript().results.emplace_back(k, *base);
        std::string text;
        for (const std::string& line : ResultsSummaryLines(doc, *base)) text += line + "\n";
        host::message_box(text, std::string(DocString(10440)), host::Buttons::Ok);
    };
    s.showAnalysis = [](CHouseDoc&, const std::vector<EnergyAnalysisResult>& rows) {
        command_transcript().analyses.push_back(rows);
    };
    s.murbIterationCount = [](CHouseDoc& doc) { return GetMurbIterationCount(doc); };
    s.calculateMurb = [](CHouseDoc& doc, CResultSet** runs) {
        // The bridge is looked up at the time of the call, so a bridge installed later is used
        // here too.
        return CalculateMurb(steps_storage().bridge(), doc, runs);
    };
    s.applySelectedUpgrades = [](CHouseDoc& doc) { CCoreBridge::ApplySelectedUpgrades(doc); };
    s.espRunSimulation = [](CHouseDoc&) { return false; };
    s.espExportAndView = [](CHouseDoc&) {};
    // Exports under the title without its extension and returns the path written, or an empty
    // string on failure. The folder is joined as plain text and must end with a separator.
    s.exportHouseFileTo = [](CHouseDoc& doc, const std::string& folder) -> std::string {
        std::string title = doc.GetTitle();
        const std::size_t dot = title.find_last_of('.');
        // A dot in first place is not treated as the start of an extension, so a title such as
        // ".a" is not cut down to nothing.
        if (dot != std::string::npos && dot > 0) title.resize(dot);
        if (title.empty()) title = "House";
        std::string name = folder + title + ".hdf";
        std::error_code ec;
        // Looks for a free name so that an existing file is not overwritten: if Cabin.hdf exists,
        // Cabin-1.hdf is tried, then Cabin-2.hdf. An error in the test counts as not existing and
        // ends the search.
        for (int i = 1; std::filesystem::exists(name, ec); ++i) name = folder + title + "-" + std::to_string(i) + ".hdf";
        if (CHouseDoc::ExportHouse(CString(name), &doc, 0) == 0) return std::string();
        // What the run writes names the house file the user opened (a house
        // not saved yet is known by its copy's name).
        const std::string opened = std::string(doc.GetPathName());
        qor::name_house_copy(std::filesystem::path(name).filename().string(),
                             opened.empty() ? std::string() : std::filesystem::path(opened).filename().string());
        return name;
    };
    return s;
}

HouseCommandSteps& steps_storage() {
    static HouseCommandSteps s = standins();
    return s;
}

// Run values of one analysis run into the row.
void values_from_core(EnergyAnalysisResult& row) {
    // The core's blocks are shared and hold the values of the latest run, so this must follow a
    // successful run before another one starts. Slots 2, 3 and 4 match those filled by
    // values_from_set: energy, cost and rating.
    row.values[2] = qor::RAWDAT.GENDAT(77);
    row.values[3] = qor::FUELC01.FCOSTA(6);
    row.values[4] = qor::RAWDAT.GENDAT(123);
}

void values_from_set(CHouseDoc& doc, CResultSet& set, EnergyAnalysisResult& row) {
    float e = 0, c = 0;
    // Sums the five fuels of a combined set. Energy is divided by 1000, as in the summary lines,
    // so 45000 becomes 45; the cost is taken as it is. The document passed must be the house the
    // set was built for, since the rating is worked out from both.
    for (int i = 0; i < 5; ++i) e += set.m_fuelEnergy[i], c += set.m_annualCostC[i];
    row.values[2] = e / 1000.0f;
    row.values[3] = c;
    row.values[4] = set.GetRating(&doc);
}

}  // namespace

HouseCommandSteps& house_command_steps() { return steps_storage(); }

void set_house_command_steps(HouseCommandSteps s) {
    HouseCommandSteps d = standins();
    auto keep = [](auto& target, auto& source) {
        if (source) target = std::move(source);
    };
    keep(d.bridge, s.bridge), keep(d.progress, s.progress), keep(d.hasMenuOptions, s.hasMenuOptions);
    keep(d.settings, s.settings), keep(d.showResults, s.showResults), keep(d.showAnalysis, s.showAnalysis);
    keep(d.murbIterationCount, s.murbIterationCount), keep(d.calculateMurb, s.calculateMurb);
    keep(d.applySelectedUpgrades, s.applySelectedUpgrades), keep(d.exportHouseFile, s.exportHouseFile);
    keep(d.espRunSimulation, s.espRunSimulation), keep(d.makeReport, s.makeReport), keep(d.openReport, s.openReport);
    keep(d.htmlPrintDialog, s.htmlPrintDialog), keep(d.ratingPrintDialog, s.ratingPrintDialog);
    keep(d.espExportAndView, s.espExportAndView);
    keep(d.exportHouseFileTo, s.exportHouseFileTo), keep(d.showUpgradeRow, s.showUpgradeRow);
    steps_storage() = std::move(d);
}

void reset_house_command_steps() {
    // Steps and transcript are reset together, so records of earlier runs do not mix with later
    // ones.
    steps_storage() = standins();
    command_transcript() = CommandTranscript();
}

CommandTranscript& command_transcript() {
    static CommandTranscript t;
    return t;
}

std::vector<std::string> ResultsSummaryLines(CHouseDoc& doc, CResultSet& set) {
    // The set is changed here: quantities and costs are recomputed from the house before any line
    // is written.
    set.ComputeFuelQuantities(&doc);
    set.ComputeFuelCosts(&doc);
    // The fuels' names in order B (electricity, natural gas, oil, propane,
    // wood), each padded to 12 characters.
    static const unsigned fuels[5] = {2417, 2418, 2419, 2846, 2420};
    static const int toA[5] = {0, 2, 1, 3, 4}, toC[5] = {0, 1, 3, 2, 4};
    const auto label = [](unsigned id) {
        std::string t(DocString(id));
        std::size_t chars = 0;
        // Counts UTF-8 characters by skipping continuation bytes. "Électricité" has 11 characters
        // in 13 bytes and gets one blank; counting bytes would give it none and shift the columns.
        // Longer names are not cut.
        for (unsigned char c : t) chars += (c & 0xC0) != 0x80;
        return t + std::string(chars < 12 ? 12 - chars : 0, ' ');
    };
    const auto with_value = [](unsigned id, const char* format, double value) {
        char v[32];
        std::snprintf(v, sizeof v, format, value);
        std::string t(DocString(id));
        // The value replaces "%s" by text search, so the resource text is not used as a format;
        // without a "%s" the value follows after a blank.
        const std::size_t at = t.find("%s");
        return at == std::string::npos ? t + " " + v : t.replace(at, 2, v);
    };
    std::vector<std::string> out;
    char buf[160];
    float total = 0;
    for (int i = 0; i < 5; ++i) {
        std::snprintf(buf, sizeof buf, "%s %10.1f GJ  %10.2f $", label(fuels[i]).c_str(),
                      set.m_fuelEnergy[toA[i]] / 1000.0, static_cast<double>(set.m_annualCostC[toC[i]]));
        out.push_back(buf);
        // The total stays in the raw unit and is divided once when printed, so it can differ in
        // the last digit from the sum of the rounded lines.
        total += set.m_fuelEnergy[toA[i]];
    }
    std::snprintf(buf, sizeof buf, "%s %10.1f GJ  %10.2f $", label(10444).c_str(), total / 1000.0,
                  static_cast<double>(set.m_totalCost));
    out.push_back(buf);
    // A house the rating cannot be worked out for (no dwelling unit) shows
    // none: a 0 there would read as the worst rating.
    if (set.HasRating(&doc)) out.push_back(with_value(10445, "%.1f", static_cast<double>(set.GetRating(&doc))));
    out.push_back(with_value(10446, "%.2f", static_cast<double>(set.GetGreenhouseGasEmissions(-999.0f, &doc)) / 1000.0));
    return out;
}

// ---------------------------------------------------------------------------

void CHouseDoc::RegisterCommands() {
    // The handlers capture this document, so they must not be called after it is gone.
    OnCommandHandler(ID_CALCULATE, [this] { OnCalculate(); });
    OnUpdateHandler(ID_CALCULATE, [this](dv::CCmdUI& ui) { OnUpdateCalculate(ui); });
    OnCommandHandler(ID_ENERGY_ANALYSIS, [this] { OnEnergyAnalysis(); });
    OnUpdateHandler(ID_ENERGY_ANALYSIS, [this](dv::CCmdUI& ui) { OnUpdateEnergyAnalysis(ui); });
    static const unsigned reportIds[6] = {11002, 11003, 11000, 11001, 32901, 32934};
    for (int k = 1; k <= 6; ++k) {
        // The report number is the position in reportIds plus one: command 11000 is third and runs
        // report 3. k is captured by value, so each handler keeps its own number after the loop
        // ends.
        OnCommandHandler(reportIds[k - 1], [this, k] { DoReport(k); });
        OnUpdateHandler(reportIds[k - 1], [this, k](dv::CCmdUI& ui) { ui.Enable(IsReportEnabled(k)); });
    }
    OnCommandHandler(32883, [this] { OnRudadExport(); });
    OnUpdateHandler(32883, [this](dv::CCmdUI& ui) {
        // This export is offered in modes 1 and 4, the next one in modes 2 and 5; both are off
        // while the menu options are present.
        ui.Enable(!house_command_steps().hasMenuOptions() && (m_programMode == 1 || m_programMode == 4));
    });
    OnCommandHandler(32858, [this] { OnDavevorozExport(); });
    OnUpdateHandler(32858, [this](dv::CCmdUI& ui) {
        ui.Enable(!house_command_steps().hasMenuOptions() && (m_programMode == 2 || m_programMode == 5));
    });
    OnCommandHandler(32931, [this] { OnRoomLoadsExport(); });
    OnUpdateHandler(32931, [](dv::CCmdUI& ui) { ui.Enable(!house_command_steps().hasMenuOptions()); });
    for (unsigned id : {32861u, 32932u}) {
        OnCommandHandler(id, [this] { OnAddToUpgrades(); });
        OnUpdateHandler(id, [](dv::CCmdUI& ui) { ui.Enable(false); });
    }
    OnCommandHandler(29810, [this] { OnExportMultipleFiles(); });
    OnUpdateHandler(29810, [](dv::CCmdUI& ui) { ui.Enable(!house_command_steps().hasMenuOptions()); });
    OnUpdateHandler(32937, [](dv::CCmdUI& ui) { ui.Enable(house_command_steps().hasMenuOptions()); });
    for (unsigned id : {32855u, 32926u}) {
        OnCommandHandler(id, [] { OnCalculator(); });
        OnUpdateHandler(id, [](dv::CCmdUI& ui) { ui.Enable(true); });
    }
    OnCommandHandler(32937, [this] {
        // This command works the other way round from its neighbours: it needs the menu options.
        // The test is repeated here because the handler does not depend on the update handler
        // having run.
        if (!house_command_steps().hasMenuOptions()) return;
        UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
        house_command_steps().espExportAndView(*this);
    });
}

// Allocates the array and its sets for the caller, who must hand both back to DeleteResultSets
// with the same count. Each set records the total number of runs. A count of zero or less gives
// null, which DeleteResultSets and BuildResultSet accept.
CResultSet** CHouseDoc::CreateResultSets(int count) {
    if (count <= 0) return nullptr;
    auto** runs = new CResultSet*[static_cast<std::size_t>(count)];
    for (int i = 0; i < count; ++i) {
        runs[i] = new CResultSet;
        runs[i]->m_runCount = count;
    }
    return runs;
}

void CHouseDoc::DeleteResultSets(CResultSet** runs, int count) {
    // Null is allowed, so callers can release without a test. The count must be the one used for
    // creation, as the array does not carry its length.
    if (!runs) return;
    for (int i = count - 1; i >= 0; --i) delete runs[i];
    delete[] runs;
}

void CHouseDoc::BuildResultSet(CHouseDoc* house, CResultSet** runs, CResultSet* target) {
    // With any argument null the target stays untouched. Otherwise the runs are read and the
    // combined values go into the target, which the caller owns.
    if (!house || !runs || !target) return;
    target->m_house = house;
    target->m_runCount = runs[0] ? runs[0]->m_runCount : 0;
    // A run count below 3 is replaced by three plus the number of rooms: a first set with count 0
    // in a house of two rooms gives 5.
    if (target->m_runCount < 3) target->m_runCount = 3 + house->GetRoomCount();
    target->CollectBaseloadEnergy(house);
    target->CollectBaseloads(house);
    target->CopyHeaderValues(runs);
    target->CopyClimateValues(runs);
    target->CombineAirChange(house, runs);
    target->CopyBuildingValue(runs);
    target->CombineHeatLoss(house, runs);
    target->CombineHeatingMonthly(house, runs);
    target->CombineEndUseEnergy(house, runs);
    target->CombineEnergyByFuel(house, runs);
    target->CombineFuelConsumption(house, runs);
    target->CombineRoomResults(house, runs);
    target->CombineSystemValues(runs);
    target->CombineDesignValues(house, runs);
    target->CopySummaryValues(runs);
    // Costs are computed for the combined house, after the energy and fuel consumption of the runs
    // have been merged.
    target->ComputeFuelCosts(house);
    target->CombineSystemSummary(house, runs);
    target->CollectBaseloadCredits(house);
}

void CHouseDoc::CaptureResults(CResultSet& set) {
    // Takes the results of the bridge's latest run, so call it after a successful Calculate and
    // before anything starts another run. The set also keeps a pointer to this document and must
    // not be used beyond its life.
    house_command_steps().bridge().GetResults(*this, set);
    set.CollectRunFuelEnergy();
    set.m_house = this;
    set.ComputeFuelCosts(this);
}

void CHouseDoc::OnUpdateCalculate(dv::CCmdUI& ui) { ui.Enable(!house_command_steps().hasMenuOptions()); }

// Takes one of three paths: the external simulation when the menu options are present, the
// multi-unit runs, or a plain calculation. The progress object is destroyed on each path, failures
// included.
void CHouseDoc::OnCalculate() {
    HouseCommandSteps& st = house_command_steps();
    CCoreBridge& bridge = st.bridge();
    auto single = std::make_unique<CResultSet>();
    std::unique_ptr<IHouseProgress> progress = st.progress();
    progress->SetRange(0, 4);
    progress->SetPos(0);
    progress->SetStatusText(DocString(IDS_CALCULATING));
    // Edits still held in the views must reach the document before it is saved or calculated.
    UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    progress->SetPos(1);
    // A house without a path is not saved here, so no file name is asked for in the middle of a
    // calculation.
    if (st.settings().saveDoc && !GetPathName().empty()) DoSave(GetPathName());
    if (st.hasMenuOptions()) {
        st.espRunSimulation(*this);
        progress->SetPos(2);
        progress->SetPos(3);
        progress->Destroy();
    } else if (IsMURB()) {
        const int n = st.murbIterationCount(*this);
        CResultSet** runs = CreateResultSets(n);
        auto base = std::make_unique<CResultSet>(), upgraded = std::make_unique<CResultSet>();
        progress->SetPos(2);
        if (st.calculateMurb(*this, runs)) {
            // The base results are combined at once because the same runs array is filled again
            // for the upgraded house.
            BuildResultSet(this, runs, base.get());
            progress->SetPos(3);
            if (m_upgradeData.HasSelectedUpgrades()) {
                // The upgrades are applied to a copy, so the open document keeps its own values.
                // The copy must live until the results are shown, as the upgraded set points to
                // it.
                auto copy = std::make_unique<CHouseDoc>(*this);
                st.applySelectedUpgrades(*copy);
                // If the upgraded calculation fails, nothing is shown, not even the finished base
                // results.
                if (st.calculateMurb(*copy, runs)) {
                    BuildResultSet(copy.get(), runs, upgraded.get());
                    ShowCalcResults(base.get(), upgraded.get());
                }
                progress->Destroy();
            } else {
                // No second set exists here; ShowCalcResults turns the second argument into null
                // when no upgrade is selected.
                ShowCalcResults(base.get(), base.get());
                progress->Destroy();
            }
        } else {
            progress->Destroy();
        }
        // Reached after success and failure alike. The combined sets are separate objects and do
        // not free the runs.
        DeleteResultSets(runs, n);
    } else {
        // The summary run with upgrades comes first and the house's own run last, so that
        // CaptureResults follows the plain Calculate run.
        if (m_upgradeData.HasSelectedUpgrades()) bridge.CalculateSummary(*this, 0);
        progress->SetPos(2);
        if (bridge.Calculate(*this, 0, 0)) {
            progress->SetPos(3);
            progress->Destroy();
            CaptureResults(*single);
            ShowCalcResults(single.get(), single.get());
        } else {
            progress->Destroy();
        }
    }
    UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
}

void CHouseDoc::ShowCalcResults(CResultSet* base, CResultSet* upgraded) {
    const bool upgrades = m_upgradeData.HasSelectedUpgrades() != 0;
    const bool alt = m_programMode == 2 || m_programMode == 5;
    // Two yes-or-no facts choose one of four kinds: mode 5 with upgrades selected gives
    // AltUpgrade, mode 1 without gives Plain.
    CalcResultsKind k = upgrades ? (alt ? CalcResultsKind::AltUpgrade : CalcResultsKind::Upgrade)
                                 : (alt ? CalcResultsKind::Alt : CalcResultsKind::Plain);
    house_command_steps().showResults(k, *this, base, upgrades ? upgraded : nullptr);
}

// Produces a table with a base row, optional rows for single upgrades and a final row for all of
// them. The upgrade selection of the live document is altered between runs and put back from the
// saved copy before the last one.
void CHouseDoc::DoEnergyAnalysis() {
    HouseCommandSteps& st = house_command_steps();
    CCoreBridge& bridge = st.bridge();
    std::unique_ptr<IHouseProgress> progress = st.progress();
    progress->SetRange(0, 20);
    progress->SetPos(0);
    progress->SetStatusText(DocString(IDS_CALCULATING));
    UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    // This copy is the reference for what the user selected, since m_upgradeData is cleared and
    // refilled during the loop. A new early exit must restore it first.
    const CEnergyUpgradeData saved = m_upgradeData;
    std::vector<EnergyAnalysisResult> rows;
    // One row is reused for the whole table and copied at each push_back, so values not rewritten
    // carry over to the next row.
    EnergyAnalysisResult row;
    const bool murb = IsMURB();
    const int n = murb ? st.murbIterationCount(*this) : 0;
    // The same array serves each multi-unit run; its contents are combined and read before the
    // next run fills it again.
    CResultSet** runs = murb ? CreateResultSets(n) : nullptr;

    if (murb) {
        auto combined = std::make_unique<CResultSet>();
        if (st.calculateMurb(*this, runs)) {
            BuildResultSet(this, runs, combined.get());
            values_from_set(*this, *combined, row);
        } else {
            show_message("INTERNAL ERROR: CalculateMURBS base in DoEnergyAnalysis failed!");
        }
    } else if (bridge.Calculate(*this, 0, 0)) {
        values_from_core(row);
    } else {
        show_message("INTERNAL ERROR: Calculate base in DoEnergyAnalysis failed!");
    }
    progress->SetPos(1);
    // The base row is added even when its calculation failed, after the message. Its upgrade cost
    // is zero.
    row.label = DocString(IDS_BASE_CASE);
    row.values[1] = 0;
    rows.push_back(row);

    // One run of the current selection.  A failed run keeps its row, marked
    // as failed and without the previous run's values.
    auto run = [&](bool all) {
        bool ok = false;
        if (murb) {
            if (!m_upgradeData.HasSelectedUpgrades()) return;  // the row keeps the previous values
            auto combined = std::make_unique<CResultSet>();
            // Each multi-unit run starts from a new copy of the document with the current
            // selection, so changes made by one upgrade do not build up in the next.
            auto copy = std::make_unique<CHouseDoc>(*this);
            st.applySelectedUpgrades(*copy);
            if (st.calculateMurb(*copy, runs)) {
                BuildResultSet(copy.get(), runs, combined.get());
                values_from_set(*copy, *combined, row);
                ok = true;
            } else {
                show_message(all ? "INTERNAL ERROR: CalculateMURBS upgrade in DoEnergyAnalysis failed!"
                                 : "INTERNAL ERROR: CalculateMURBS individual upgrade in DoEnergyAnalysis failed!");
            }
        } else if (bridge.CalculateSummary(*this, 0)) {
            values_from_core(row);
            ok = true;
        } else {
            show_message(all ? "INTERNAL ERROR: Calculate upgrade in DoEnergyAnalysis failed!"
                             : "INTERNAL ERROR: Calculate individual upgrade in DoEnergyAnalysis failed!");
        }
        if (!ok) {
            // The zeros replace the previous run's values, which would otherwise stay in the
            // shared row and look like results of this one.
            row.values[2] = row.values[3] = row.values[4] = 0;
            row.values[5] = 1;  // the run failed
        } else {
            row.values[5] = 0;
        }
    };
    auto label_of = [&saved](int kind) {
        CString name;
        // Names come from the saved data, which the changing selection does not affect.
        saved.GetUpgradeKindName(name, kind);
        return name;
    };
    if (saved.m_analyseIndividually) {
        for (int k = 0; k <= 22; ++k) {
            // Cleared on every pass, so that an upgrade is calculated without the ones before it.
            m_upgradeData.ClearSelections();
            // Kinds 13 to 20 get no pass of their own: they are parts of kind 5 and are handled
            // inside its pass, so they are left out here if kind 5 is not selected.
            if (saved.IsUpgradeSelected(k) && (k < 13 || k > 20)) {
                m_upgradeData.SetUpgradeSelected(k, 1);
                if (k == 5) {
                    // Each selected part is run together with kind 5 and then taken out again.
                    // With 5, 13 and 15 selected the rows are 5 with 13, 5 with 15, and finally 5
                    // with both.
                    for (int j = 13; j <= 20; ++j) {
                        if (!saved.IsUpgradeSelected(j)) continue;
                        m_upgradeData.SetUpgradeSelected(j, 1);
                        run(false);
                        row.label = label_of(j);
                        row.values[1] = static_cast<float>(saved.GetUpgradeCost(j));
                        rows.push_back(row);
                        m_upgradeData.SetUpgradeSelected(j, 0);
                    }
                    // All selected parts are set again for the run that gives kind 5 its own row.
                    for (int j = 13; j <= 20; ++j)
                        if (saved.IsUpgradeSelected(j)) m_upgradeData.SetUpgradeSelected(j, 1);
                }
                run(false);
                row.label = label_of(k);
                row.values[1] = static_cast<float>(saved.GetUpgradeCost(k));
                rows.push_back(row);
            }
            progress->SetPos(k + 2);
        }
    } else {
        // Without single runs the progress still passes through the same positions up to the final
        // run.
        for (int p = 2; p <= 18; ++p) progress->SetPos(p);
    }
    // The full selection must be back before the last run, which calculates all upgrades together;
    // it also leaves the document with the user's choices.
    m_upgradeData = saved;
    run(true);
    progress->SetPos(19);
    row.label = DocString(IDS_ALL_UPGRADES);
    row.values[1] = static_cast<float>(m_upgradeData.GetSelectedCost());
    rows.push_back(row);
    progress->SetPos(20);
    st.showAnalysis(*this, rows);
    // The rows hold plain copies of the values, so the runs are no longer needed once the analysis
    // has been shown.
    if (murb) DeleteResultSets(runs, n);
    progress->Destroy();
}
