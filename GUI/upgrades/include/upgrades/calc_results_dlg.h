// The calculation-results dialogs: the fuel quantities and costs, total
// energy and cost of the house, with either a few energy figures or the
// rating figures; the upgrade variants show the base and the upgraded
// house side by side with their differences.  A single house is read from
// the core's result blocks (the upgraded house from the bridge's kept
// summary of its last upgraded run); a multi-unit house from result sets.
#pragma once
#include <string>

#include "docview/dialog.h"

class CHouseDoc;
class CResultSet;
struct EnergyAnalysisResult;

namespace upgrades {

// What one column of a results dialog shows, in the units the core holds.
struct ResultValues {
    float target = 0, spaceWater = 0, space = 0, fuelUse = 0;
    float quantity[5] = {};
    float totalEnergy = 0;  // megajoules (metric) or millions of Btu (imperial)
    float cost[5] = {};
    float totalCost = 0;
    float rating = 0, ratingFigure[4] = {};  // figures 2 to 5
};
// The base house from the core's blocks (unit flag: 0 metric).
ResultValues ValuesFromCore(int unitFlag);
// The upgraded house from the bridge's kept summary.
ResultValues ValuesFromSummary(const EnergyAnalysisResult& s, int unitFlag);
// A multi-unit house from a result set (its fuel quantities and costs
// computed again first).
ResultValues ValuesFromResultSet(CResultSet& set, CHouseDoc* doc, int unitFlag);
// The 8 characters of a fuel unit label of the core (control 1199, 1200,
// 1201, 1202 or 1237; q 1 metric, 2 imperial).
std::string FuelUnitLabel(unsigned control, int q);

// The megajoule to million-Btu factor, in single precision.
constexpr float kEnergyFactor = 0.000947817f;

class CCalcResultsDlg : public dv::CDialog {
public:
    explicit CCalcResultsDlg(unsigned templateId = 321, dv::CWnd* parent = nullptr) : dv::CDialog(templateId, parent) {}
    bool OnInitDialog() override;
    virtual void SetResults(CResultSet* set) { m_pResults = set; }
    void SetResults(CResultSet* base, CResultSet* upgraded) {
        m_pResults = base;
        m_pUpgraded = upgraded;
    }
    int m_nUnits = 0;
    CHouseDoc* m_pDoc = nullptr;
    CResultSet* m_pResults = nullptr;
    CResultSet* m_pUpgraded = nullptr;
    // The kept summary of the bridge's last upgraded run (single house).
    const EnergyAnalysisResult* m_pSummary = nullptr;

protected:
    // The captions by unit system, the values and the unit labels.
    void SetCaptions(bool alt, bool altUpgrade);
    void ShowUnitLabels();
    bool IsMurb() const;
    ResultValues Base();
    ResultValues Upgraded();
    void Put(unsigned id, const char* format, double v);
};

class CCalcResultsUpgradeDlg : public CCalcResultsDlg {
public:
    explicit CCalcResultsUpgradeDlg(dv::CWnd* parent = nullptr) : CCalcResultsDlg(636, parent) {}
    bool OnInitDialog() override;
};

class CCalcResultsAltDlg : public CCalcResultsDlg {
public:
    explicit CCalcResultsAltDlg(dv::CWnd* parent = nullptr) : CCalcResultsDlg(629, parent) {}
    bool OnInitDialog() override;
};

class CCalcResultsAltUpgradeDlg : public CCalcResultsDlg {
public:
    explicit CCalcResultsAltUpgradeDlg(dv::CWnd* parent = nullptr) : CCalcResultsDlg(637, parent) {}
    bool OnInitDialog() override;
};

}  // namespace upgrades
