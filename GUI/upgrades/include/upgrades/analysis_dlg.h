// The energy-upgrade analysis dialog (template 663): one row per run of the
// house document's analysis (the base house, each upgrade kind when the
// house asks for it, all upgrades together) with energy, fuel cost,
// savings against the base house, rating change, cost and simple payback;
// and its print in a fixed-pitch layout of header lines and rows.
#pragma once
#include <string>
#include <vector>

#include "bridge/core_bridge.h"
#include "docview/controls.h"
#include "docview/dialog.h"

namespace upgrades {

class CPrintDevice;

// One row of the analysis: what the dialog reads of a run.
struct AnalysisRow {
    std::string label;
    double cost = 0.0;
    float energy = 0;    // total annual energy of all fuels
    float fuelCost = 0;  // total annual fuel cost
    float rating = 0;    // the rating figure of the run
    bool failed = false;
};

// A row of the house document's analysis command (its record keeps the
// cost in slot 1, energy, fuel cost and rating in slots 2-4 and a failed
// run's mark in slot 5).
AnalysisRow RowFromAnalysisResult(const EnergyAnalysisResult& r);

// The texts of the eight columns of row r against the base row b, the
// figures written with `decimal` (the window's in French is a comma; the
// command line's listing keeps the point).
std::vector<std::string> AnalysisCells(const AnalysisRow& r, const AnalysisRow& b, char decimal = '.');

// The print layout: the two header lines and one line per row, with the
// columns whose width is 10 pixels or less left out.
struct AnalysisPrintLayout {
    std::string header1, header2;
    std::vector<std::string> rows;
};
AnalysisPrintLayout LayoutAnalysisPrint(const std::vector<std::string>& headers, const std::vector<int>& widths,
                                        const std::vector<std::vector<std::string>>& cells);

class CEnUpAnalysisDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 663, IDC_LIST = 1517, ID_PRINT = 1466;
    static constexpr int kColumns = 8;
    explicit CEnUpAnalysisDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    void AddResult(const EnergyAnalysisResult& r) { m_results.push_back(RowFromAnalysisResult(r)); }
    void AddRow(const AnalysisRow& r) { m_results.push_back(r); }
    bool OnInitDialog() override;
    void OnButton(unsigned id) override;
    // Prints the table (command 1466) on the program's printer.
    void OnPrint();
    // Prints the table on a device; false when the user cancelled.
    bool PrintTo(CPrintDevice& dc);
    // The headers of the columns for a unit system.
    static std::vector<std::string> Headers(int unitSystem);
    // The table as the print lays it out (the command line prints it).
    AnalysisPrintLayout PrintLayout() const;

    std::vector<AnalysisRow> m_results;
    // The unit system of the active house document: 0 metric.
    int m_unitSystem = 0;
    dv::CListCtrl m_list;
};

}  // namespace upgrades
