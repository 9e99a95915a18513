#include "rt/std_common.h"

#include "upgrades/upgrade_analysis_run.h"

#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "rt/host.h"

namespace upgrades {

namespace {
// Records the messages of a run and answers each with its default.
class RecordingHandler : public host::MessageHandler {
public:
    explicit RecordingHandler(host::MessageHandler* next) : next_(next) {}
    int message_box(const host::Message& m) override {
        texts.push_back(m.text);
        return next_ ? next_->message_box(m) : host::default_answer(m.buttons);
    }
    void beep() override {
        if (next_) next_->beep();
    }
    bool open_document(const std::string& f) override { return next_ && next_->open_document(f); }
    std::vector<std::string> texts;

private:
    host::MessageHandler* next_;
};
}  // namespace

UpgradeAnalysisOutcome RunUpgradeAnalysis(CHouseDoc& doc) {
    UpgradeAnalysisOutcome out;
    HouseCommandSteps& st = house_command_steps();
    auto shown = st.showAnalysis;
    std::vector<EnergyAnalysisResult> rows;
    st.showAnalysis = [&rows](CHouseDoc&, const std::vector<EnergyAnalysisResult>& r) { rows = r; };
    RecordingHandler rec(&host::handler());
    host::MessageHandler* previous = host::set_handler(&rec);
    doc.DoEnergyAnalysis();
    host::set_handler(previous);
    st.showAnalysis = shown;
    bool baseFailed = false;
    for (const std::string& t : rec.texts)
        if (t.find("base in DoEnergyAnalysis failed") != std::string::npos) baseFailed = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        AnalysisRow r = RowFromAnalysisResult(rows[i]);
        if (i == 0 && baseFailed) r.failed = true;
        if (r.failed) out.failed.push_back(r.label);
        out.rows.push_back(r);
    }
    return out;
}

std::vector<std::string> AnalysisTableLines(const std::vector<AnalysisRow>& rows, int unitSystem) {
    std::vector<std::vector<std::string>> cells;
    for (const AnalysisRow& r : rows) cells.push_back(AnalysisCells(r, rows.front()));
    std::vector<int> widths(CEnUpAnalysisDlg::kColumns, 100);
    const AnalysisPrintLayout lay = LayoutAnalysisPrint(CEnUpAnalysisDlg::Headers(unitSystem), widths, cells);
    std::vector<std::string> lines{lay.header1, lay.header2};
    lines.insert(lines.end(), lay.rows.begin(), lay.rows.end());
    return lines;
}

}  // namespace upgrades
