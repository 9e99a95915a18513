// The rating report of one house: its 0-100 rating on the rating scale,
// the client and file data, energy use and cost by fuel, the shares of
// energy use by end use, the heat loss by building component, the
// recommendation and vermiculite notices, the advisor's notice and
// comments.  Every value comes from the house's home-report export file.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/house_reports.h"

class CEnergyUpgradeData;

class CRatingReport : public CHouseReportBase {
public:
    explicit CRatingReport(CHTMLReport* report) : CHouseReportBase(report) {}

    // Reads the house's export file ("<house>.Txt"; a trailing ".hdf" is
    // replaced, any other ending keeps and gets ".Txt") into the first map.
    bool LoadExportFiles(const std::string& path) override;
    void Generate() override;

    // Positions on the 500 px rating scale (100 rating points).
    static std::string ScalePos(float rating);
    static std::string ScaleTextPos(float rating);
    // The three slices of the energy-use chart (space heating, hot water,
    // the rest), each labelled with its share of the whole (cooling counts
    // in the whole; a whole of 0 counts as 0.001).
    static std::vector<std::pair<std::string, double>> EnergySlices(const ExportFileMap& house);
    // The items of the heat-loss chart in GJ: the components above 0.01 GJ
    // (0.1 GJ for floors and windows) in chart order.
    static std::vector<std::pair<std::string, double>> HeatLossItems(const ExportFileMap& house, double toGJ);
};

// The rating upgrade report: the house's rating beside the rating with its
// selected upgrades, the change in emissions, consumption and cost of each
// fuel for both houses with the savings, the energy-use pies, the heat-loss
// bars of both houses, the heating-system comparison (from the heating
// upgrade run's export file when there was one), the ranked upgrades and
// the notices.
class CRatingUpgradeReport : public CHouseReportBase {
public:
    explicit CRatingUpgradeReport(CHTMLReport* report) : CHouseReportBase(report) {}
    ~CRatingUpgradeReport() override;

    void SetHeatingUpgradeRun(bool run) { m_bHeatingUpgradeRun = run; }
    // The base house's, the upgraded house's and (with the heating upgrade
    // run) the heating upgrade's "<base>h.Txt" export files.
    bool LoadExportFilePair(const std::string& path, const std::string& upgradedPath);
    // One house read as both; with the heating upgrade run also its
    // "<house>h.Txt".
    bool LoadExportFiles(const std::string& path) override;
    void Generate() override;

    ExportFileMap* HeatingMap() const { return m_pHeatingMap.get(); }
    // Positions on the 500 px rating scale of the rating rounded first.
    static std::string RoundedScalePos(float rating, int offset);
    // The heating-system savings in percent ("%.0f"): (B - H) x 100 / B,
    // "0" when B is not above 0.
    static std::string HeatingSaving(float base, float other);
    // The seven heat-loss bars of one house in GJ (ceiling, walls, floors,
    // windows, doors, basement, air leakage): 0 for a component at or below
    // its threshold (0.1 GJ for floors and windows, 0.01 GJ for the rest).
    static std::vector<double> HeatLossColumn(const ExportFileMap& house, double toGJ);

protected:
    bool LoadHeatingFile(const std::string& path);

    std::unique_ptr<ExportFileMap> m_pHeatingMap;
    bool m_bHeatingUpgradeRun = false;
};

namespace reports {
// The export-file name the rating report reads for a house path.
std::string RatingExportPath(const std::string& path);
// The rating report of a house whose export file the core has written:
// "HouseReport.htm" in the reports folder; "" with a message when the
// template or the export file cannot be read.
std::string RunRatingReport(const std::string& house, CEnergyUpgradeData* upgrades = nullptr);
// The rating upgrade report of a house and its upgraded copy (their export
// files written by the core); "HouseReport.htm" in the reports folder.
std::string RunRatingUpgradeReport(const std::string& house, const std::string& upgraded,
                                   CEnergyUpgradeData* upgrades, bool upgradeRun, bool heatingRun = false);
}  // namespace reports
