// The energy-upgrade analysis of a house without a window: the house
// document's analysis command run with its rows kept, and the table as the
// analysis dialog prints it.
#pragma once
#include <string>
#include <vector>

#include "upgrades/analysis_dlg.h"

class CHouseDoc;

namespace upgrades {

struct UpgradeAnalysisOutcome {
    std::vector<AnalysisRow> rows;
    // The label of each run that failed, in order.
    std::vector<std::string> failed;
};
// Runs the analysis of the house (base, each selected kind when the house
// asks for it, all upgrades) through the house document's command.
UpgradeAnalysisOutcome RunUpgradeAnalysis(CHouseDoc& doc);
// The table in the print layout: the header lines and one line per row.
std::vector<std::string> AnalysisTableLines(const std::vector<AnalysisRow>& rows, int unitSystem);

}  // namespace upgrades
