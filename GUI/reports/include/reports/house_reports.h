// The house reports that the house document's report command builds from
// one house and its upgraded copy: the common base CHouseReportBase (the
// core's export files, the ranked upgrade list, comments and
// recommendations), the upgrade report and the before/after shares report.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qor/blocks/unit_facts.h"
#include "reports/report_base.h"

class CEnergyUpgradeData;
class CReportTextDoc;
class CResultSet;

// The keys and values of one core export file.  A later duplicate key
// replaces the earlier value.
class ExportFileMap {
public:
    void SetAt(const std::string& key, const std::string& value) { map_[key] = value; }
    bool Lookup(const std::string& key, std::string& value) const;
    // The value of a key; "N/A" when the file has no such key.
    std::string Get(const std::string& key) const;
    // The value as a number (0 for a missing key).
    double Number(const std::string& key) const;
    std::size_t GetCount() const { return map_.size(); }
    const std::map<std::string, std::string>& All() const { return map_; }
    // Cords of wood a kWh of the file's wood energy: those of the
    // calculation that wrote the file (each kind of wood by its own cord),
    // 0 when this process did not write it.
    float woodCordsPerKWh = 0;

private:
    std::map<std::string, std::string> map_;
};

// Whether the active house is a multi-unit house (the upgrade list then
// reads the result sets); false until the house document installs it.
void set_report_house_is_murb_step(bool (*step)());
// The report-text library file to open; default the program folder's
// "StdLibs/ReportText.rpl" ("StdLibs/RapportTexte.rpl" in French).
void set_report_text_file(const std::string& path);
std::string report_text_file(int language);

namespace reports {
// The labels of a shares chart: each label pattern filled with its value's
// share of the total (a total of 0 counts as 0.001).
std::vector<std::string> ShareLabels(const std::vector<double>& values, const std::vector<const char*>& patterns);
// The bars of the before/after heat-loss chart of one house: the
// components above their thresholds (0.01 GJ, 0.1 GJ for floors and
// windows), in GJ, numbered in the order added.
std::vector<std::pair<std::string, double>> HeatLossBars(const ExportFileMap& house, double toGJ);
}  // namespace reports

class CHouseReportBase : public CReportBase {
public:
    explicit CHouseReportBase(CHTMLReport* report);
    ~CHouseReportBase() override;

    virtual void Generate();
    virtual bool LoadExportFiles(const std::string& path);
    // Reads one export file; null (with a message) when it cannot be read
    // or its two lines do not pair up.
    static std::unique_ptr<ExportFileMap> LoadExportFile(const std::string& path);

    void SetUpgradeList(CEnergyUpgradeData* upgrades, bool upgradeRun);
    void SetResultSets(CResultSet* base, CResultSet* upgraded);
    // The house's and the upgraded house's export files (the pair loader
    // of the upgrade and before/after reports).
    bool LoadExportFilePair(const std::string& path, const std::string& upgradedPath);

    void AddUpgradeList(double threshold);
    void AddComments();
    // The advisor's block, only when the house names its advisor (a name,
    // a company or a telephone number).
    void AddAdvisorNotice(const std::string& name, const std::string& company, const std::string& telephone);
    void AddRecommendations();

    ExportFileMap* ExportMap() const { return m_pExportMap.get(); }
    ExportFileMap* ExportMap2() const { return m_pExportMap2.get(); }
    CReportTextDoc* ReportLibrary() const { return m_pReportLibrary.get(); }

    // The quantities of a kWh of gas (m3), oil and propane (L): the
    // calculation's own quantities per MJ (0.0268391, 0.0259578, 0.0390625)
    // x 3.6, so that a report's litres and cubic metres are those of every
    // other report.
    float m_gasFactor = 0.0268391f * qor::unit_facts::kMJPerKWh<float>;
    float m_oilFactor = 0.0259578f * qor::unit_facts::kMJPerKWh<float>;
    float m_propaneFactor = 0.0390625f * qor::unit_facts::kMJPerKWh<float>;
    // Cords of wood a kWh of wood energy, the quantity the calculation
    // gives and prices (the fuel-cost library sells wood by the cord): of
    // the house of export file `house`, or, for a file this process did not
    // write or a multi-unit house's result sets, of the house the core
    // calculated last.
    static float WoodFactor(const ExportFileMap& house);
    static float WoodFactor();
    float m_totalFactor = qor::unit_facts::kGJPerKWh<float>;
    int m_bUpgradeRun = 0;
    std::string m_gasUnit, m_oilUnit, m_propaneUnit, m_woodUnit, m_totalUnit;

protected:
    // The first map's text of a key, "N/A" when missing.
    std::string First(const std::string& key) const;
    // Shares-of-energy helper: the chart's image goes to the reports folder.
    std::string ChartPath(const char* name) const;

    std::unique_ptr<ExportFileMap> m_pExportMap, m_pExportMap2;
    std::unique_ptr<CReportTextDoc> m_pReportLibrary;
    CEnergyUpgradeData* m_pUpgradeData = nullptr;
    CResultSet* m_pBaseResults = nullptr;
    CResultSet* m_pUpgradeResults = nullptr;
};

class CUpgradeReport : public CHouseReportBase {
public:
    explicit CUpgradeReport(CHTMLReport* report) : CHouseReportBase(report) {}
    void SetHeatingUpgradeRun(bool run) { m_bHeatingUpgradeRun = run ? 1 : 0; }
    void Generate() override;
    void AddEnergyRates();

private:
    unsigned char m_bHeatingUpgradeRun = 0;
};

class CGcaReport : public CHouseReportBase {
public:
    explicit CGcaReport(CHTMLReport* report) : CHouseReportBase(report) {}
    void SetHeatingUpgradeRun(int run) { m_bHeatingUpgradeRun = run; }
    void Generate() override;

private:
    int m_bHeatingUpgradeRun = 0;
};

namespace reports {
// The house's seven end uses, which its energy pies share out: heating,
// cooling, hot water, lights, other, appliances, exterior use.
extern const char* const kEndUseKeys[7];

// The share of the energy an upgrade saves, in per cent: (1 - after /
// before) x 100 (a total of 0 counts as 0.001).
double SavingsShare(double after, double before);

// The shares report's bars, in per cent of one whole: the house's total
// energy use over the seven end uses that the other reports' pies share
// out.  Heating, hot water and the rest ("Lights & Appliances": lights,
// appliances, other and exterior uses, cooling) of the house, the same of
// the upgraded house, and the saving; each group with the saving adds up
// to 100.
struct EnergyShareBars {
    double before[3];
    double after[3];
    double savings;
};
EnergyShareBars EnergyShares(const ExportFileMap& house, const ExportFileMap& upgraded);
}  // namespace reports
