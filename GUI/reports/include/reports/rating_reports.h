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
class CResultSet;
class IHouseDocument;
class CHouseData;
class CRoomData;

namespace reports::rating {
struct EndUses;
struct FuelColumn;
using HeatLoss = std::vector<double>;
}  // namespace reports::rating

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
    // The end uses, fuels and heat losses of an export file (kWh; the
    // fuels in the quantities shown, the heat losses in GJ).
    static reports::rating::EndUses EndUsesOf(const ExportFileMap& house);
    static reports::rating::FuelColumn FuelsOf(const CHouseReportBase& r, const ExportFileMap& house);
    static reports::rating::HeatLoss HeatLossOf(const ExportFileMap& house, double toGJ);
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

// The one-page rating label: address, file, the rating on the label's
// 360 px scale, the advisor, one block per fuel used and per generation
// credit, the evaluation date.  A single house from its export file (in
// the rating-upgrade kind the base house's); a multi-unit house from its
// house record, the advisor settings and the base result set.
class CRatingLabelReport : public CRatingUpgradeReport {
public:
    explicit CRatingLabelReport(CHTMLReport* report) : CRatingUpgradeReport(report) {}
    // A multi-unit house reads nothing; otherwise "<house>.Txt".
    bool LoadExportFiles(const std::string& path) override;
    void Generate() override;

    // Positions on the label's scale (360 px for 100 points).
    static std::string MarkPos(float rating);
    static std::string TextPos(float rating);
    // The rating's place on the scale, where the arrow and the rating are
    // centred: the width of the cell before them (never below 0).
    static std::string MarkCentre(float rating);
    // "DateVPos" and "VPosFuels" for n fuel blocks.  With none (a house
    // that uses nothing) the places of one to four blocks, "332" and "272".
    static std::pair<std::string, std::string> VerticalPositions(int blocks);
    // "name, company" (the empty name alone when there is no name).
    static std::string NameAndCompany(const std::string& name, const std::string& company);
    // "Tel: t" when there is a telephone, then ",   Email: e" when there is
    // an e-mail.
    static std::string TelephoneAndEmail(const std::string& telephone, const std::string& email);
};

// The newer rating report: the client and house, the evaluation date
// written out, the rating on a scale of five unequal segments, the energy
// by fuel with a greenhouse-gas sentence, the energy-use pie and the
// heat-loss bars, the spillage and ENERGYSTAR blocks, the advisor's
// details and comments and the program version.
class CRatingNewReport : public CHouseReportBase {
public:
    explicit CRatingNewReport(CHTMLReport* report) : CHouseReportBase(report) {}
    bool LoadExportFiles(const std::string& path) override;
    void Generate() override;

    // The marker position S of a rating on the scale (segment 0 when the
    // rating is on none: below 0 or 101 and above).
    static float ScalePosition(float rating);
    // The greenhouse-gas sentence of the emissions at the rating 68 and now.
    static std::string GreenhouseSentence(float g68, float g);
    // Street, city and province of the house record.
    std::string FullAddress(const CHouseData& house) const;
    // Whether "DepressExhaust" adds the spillage block.
    static bool Spillage(double depressurisation);
};

// The new-format rating label: the rating on the label's five segments,
// one line of the fuels used, the file, the builder, the advisor and the
// written-out date.
class CRatingLabelNewReport : public CHouseReportBase {
public:
    explicit CRatingLabelNewReport(CHTMLReport* report) : CHouseReportBase(report) {}
    bool LoadExportFiles(const std::string& path) override;
    void Generate() override;

    static float ScalePosition(float rating);
    // The fuel line of the seven amounts (electricity, natural gas, oil,
    // propane, wood in kWh; photovoltaic and wind credits in kWh); empty
    // when none is above 0.
    // `woodFactor`: cords a kWh of wood (CHouseReportBase::WoodFactor).
    std::string FuelLine(const float amounts[7], float woodFactor) const;
    // "name, phone" (empty when the name is).
    static std::string NameAndTelephone(const std::string& name, const std::string& phone);
    // The evaluation date as the label writes it: "Mar. 09, 2011" in
    // English, "le 09 mars 2011" in French (the month names of list 7135);
    // empty when no date was entered, the text as it stands when it is no
    // date.
    std::string LabelDate(std::string_view text) const;
};

// The rating report of a multi-unit building: the rating report's pages
// from the house record and the base result set, and one group of blocks
// per dwelling unit.
class CRatingMurbReport : public CRatingReport {
public:
    explicit CRatingMurbReport(CHTMLReport* report) : CRatingReport(report) {}
    void Generate() override;
    // True when Generate refused the building (more units than the result
    // set holds); no page was written.
    bool Refused() const { return m_refused; }

    // The per-unit figures, for the unit blocks and the tests.
    struct UnitFigures {
        std::string heatLoad;  // kW, "%.2f"
        std::string hotWaterLoad;  // litres a day, "%.0f"
        std::string addedVentilation;  // L/s, "%.2f"
    };
    static UnitFigures UnitFiguresOf(const CResultSet& set, const CRoomData& room, int unit, int unitSystem,
                                     IHouseDocument* house);
    // The seven heat-loss items of the chart (GJ): every component, 0 when
    // at or below its threshold.
    static std::vector<double> HeatLossChartItems(const CResultSet& set, int unitSystem);

protected:
    // Page one's house keys from the house record.
    void HouseKeys(IHouseDocument& doc, long block);
    // The unit groups of every live room from the base result set.
    void UnitGroups(IHouseDocument& doc, CResultSet& set);
    // False (with a message) when the building has more units than the
    // result set holds.
    bool UnitsFit(IHouseDocument& doc);
    bool m_refused = false;
};

// The rating report with upgrades of a multi-unit building: both ratings,
// the change in emissions, the fuel table of both cases with the savings,
// the units' heating chart, the pies and the heat-loss bars of both cases,
// the upgrades, recommendations, comments and the unit groups.  The report
// works on copies of the result sets it is given: they are unchanged
// afterwards, also when one set is given as both cases.
class CRatingUpgradeMurbReport : public CRatingMurbReport {
public:
    explicit CRatingUpgradeMurbReport(CHTMLReport* report) : CRatingMurbReport(report) {}
    void Generate() override;
    // The unit chart's value of a unit heating energy (MJ): GJ above
    // 0.01, else 0.
    static double UnitChartValue(float megajoules);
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
// The rating label ("T-TMLabel.htm", full: "T-TMLabelFull.htm") of a house
// whose export file the core has written.
std::string RunRatingLabelReport(const std::string& house, bool full);
// The new-format rating report and label of a house whose export file the
// core has written.
std::string RunRatingNewReport(const std::string& house, CEnergyUpgradeData* upgrades = nullptr);
std::string RunRatingLabelNewReport(const std::string& house);
// The multi-unit rating report of the active house document and its base
// result set; with `upgraded` the rating upgrade report of both sets.
// "" when a template is missing or the building is refused.
std::string RunRatingMurbReport(CResultSet& base, CResultSet* upgraded, CEnergyUpgradeData* upgrades);

// The rating report object of a kind of the house document's report
// command (3 rating, 4 rating with upgrades, 6 new format) and its layout
// (0 report, 1 label, 2 full label; the new format has no full label):
// for a multi-unit house the multi-unit reports.  Null for any other kind
// or layout.
std::unique_ptr<CHouseReportBase> MakeRatingReport(CHTMLReport* report, int kind, int form, bool murb);

// The energy advisor's details (profile section "USER_INFO": NAME,
// COMPANY, ADDRESS, CITY, PROVINCE, PHONE, EMAIL).  Default: the "USER_INFO"
// key of the settings store in force; the program installs its profile.
void set_advisor_info_step(std::string (*step)(const std::string& key));
std::string AdvisorInfo(const std::string& key);
}  // namespace reports
