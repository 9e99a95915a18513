// The two technical reports: the full house report of the house held in the
// core (CFullHouseReport) and the multi-unit technical report of a
// multi-unit house calculated unit by unit (CMurbTechReport).  Generate adds
// one section per report switch RPTFLAG of the core; the schedules and
// system sections that come later add nothing yet.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "reports/report_base.h"

class CHouseData;
class IHouseDocument;
class CNatAirData;
class CResultSet;

// What the multi-unit report reads of the active house document.  The
// house document installs the step that fills it; without one the
// sections read the core's own values.
struct MurbHouseInfo {
    std::string pathName;          // the house file's path
    int modeWord = 0;              // the program-mode word 0-5
    bool isMurb = false;
    const CHouseData* house = nullptr;
    const CNatAirData* natAir = nullptr;
    std::string fuelCostLibrary;   // the document's fuel-cost library file
    IHouseDocument* doc = nullptr;  // the house document whose records the sections read
};
// What the installed step gives (an empty record without one).
MurbHouseInfo CurrentMurbHouseInfo();
void set_murb_house_info_step(bool (*step)(MurbHouseInfo& info));

// The house-type code of the active house document's house record, which
// the full house report shows; without a document the core's GENDES(1).
void set_report_house_type_step(bool (*step)(int& code));

// Tests: every section operation that runs appends its name here.
void set_section_trace(std::vector<std::string>* calls);

// Values of one building-parameters section, from the core or from a
// result set (1-based as the core numbers them).
struct BuildingValues {
    int zonctl[48] = {};
    int ntries[27] = {};
    float area[27] = {}, arnet[27] = {}, rvalue[27] = {}, qcomp[28] = {};
    float zonsum[3][9][3] = {};  // [zone-1][entry-1][plane-1]
    float gendat22 = 0, gendat41 = 0, gendat136[7] = {};
    float totalHeatLoss = 0;
    int basement = 0;
    char crawl = ' ';
    float houseVolume = 0, airChange = 0;
    std::string compName[26];
    // The conductances the basement zone lost its above-grade heat through
    // (walls, floor headers, pony walls); all 0 when not known, and the
    // entered resistances share the loss.
    float aboveGradeU[3] = {};
};

// Monthly and annual energy and costs of the fuel sections.
struct FuelValues {
    float consumption[5][5] = {};  // [fuel][column]
    std::string fuelName[5];
    std::string unitName[5];
    bool showCosts = false;
    std::string library;
    std::string rateName[5];
    int missingFuel = -1;  // the first fuel without a rate record
    float annualCost[6] = {};
};

class CFullHouseReport : public CReportBase {
public:
    explicit CFullHouseReport(CHTMLReport* report);
    ~CFullHouseReport() override;
    void Generate();
    // The house file the report names (the file the user gave, when the
    // core holds a working copy of it); empty: the core's house file.
    void SetHouseFile(const std::string& path) { m_houseFile = path; }

    void AddTitleSection();
    void AddTitleAndFileSection();
    void AddBuildingParametersSection();
    void AddFuelConsumptionSection();
    void AddMonthlyEnergySection();
    void AddMonthlyPhotovoltaicSection();
    // Envelope schedules (core blocks, in the report's units).
    void AddWindowSchedulesSection();
    void AddComponentSchedulesSection();
    // The description of a construction code, character by character.
    std::string DescribeCode(const std::string& code, int kind) const;
    void AddFoundationsSection();
    void AddFoundationCodeSchedulesSection();
    void AddRoofCavitySection();
    void AddAssemblyDetailsSection();
    // Air leakage, ventilation and room loads.
    void AddAirLeakageSection();
    void AddVentilationSummarySection();
    void AddRoomLoadsSummary();
    void AddRoomLoadsDetail();
    // Systems.
    void AddSpaceHeatingSection();
    void AddAirConditioningSection();
    void AddHotWaterSection();
    // The seven annual summaries, in the driver's order.
    void AddAnnualSummaries();
    void AddPhotovoltaicSummary();
    void AddAnnualSpaceHeatingSummary();
    void AddAnnualSpaceCoolingSummary();
    void AddAnnualHotWaterSummary();
    void AddBaseLoadsSummary();
    void AddFanOperationSummary();
    void AddEnergyConsumptionSummary();
    // Monthly profiles.
    void AddMonthlyEnergyProfiles();
    void AddSpaceHeatingSystemPerformance();
    void AddAcSystemPerformance();

private:
    std::unique_ptr<reports::CoreSnapshot> m_keep;

private:
    std::string m_houseFile;
};

// The seven columns of the multi-unit report's monthly energy table, in MJ
// month by month, from the building's result set.
void MurbMonthlyEnergy(const CResultSet& r, float mj[7][12]);

class CMurbTechReport : public CReportBase {
public:
    explicit CMurbTechReport(CHTMLReport* report);
    ~CMurbTechReport() override = default;
    void SetOption(CResultSet* results) { m_pResults = results; }
    void Generate();

    void AddTitleSection();
    void AddTitleAndFileSection();
    void AddBuildingParametersSection();
    void AddFuelConsumptionSection();
    void AddMonthlyEnergySection();
    void AddAirLeakageSection();
    void AddVentilationSummarySection();
    void AddRoomLoadsSummary();
    void AddRoomLoadsDetail();
    void AddSpaceHeatingSection();
    void AddAirConditioningSection();
    void AddHotWaterSection();
    // The six annual summaries, in the driver's order.
    void AddAnnualSummaries();
    void AddAnnualSpaceHeatingSummary();
    void AddAnnualSpaceCoolingSummary();
    void AddAnnualHotWaterSummary();
    void AddBaseLoadsSummary();
    void AddFanOperationSummary();
    void AddEnergyConsumptionSummary();
    std::string GetHouseTypeText() const;

    // The dwelling units and foundations of the active house document
    // (n counts from 1; a position beyond the list gives 0 or "").
    int GetUnitCount() const;
    int GetFoundationCoreType(int n) const;
    std::string GetFoundationName(int n) const;
    float GetFoundationFloorArea(int n) const;
    int CountFoundationEntries(int n) const;

private:
    CResultSet* m_pResults = nullptr;
};

namespace reports {
// The section writers the twins share.
void WriteBuildingParameters(CReportBase& r, BuildingValues& v, const std::string& list519Item7,
                             const std::string& list519Item13, const std::string& text3114);
// The title, file and weather blocks that open both technical reports.
void WriteTitle(CReportBase& r, const std::string& houseFile, const std::string& modeText);
// An item of one of the core's numbered lists.
std::string CoreListItem(int list, int item);
// The program-mode text of a mode word and the rating sub-mode.
std::string ModeText(int mode, int subMode);
// The codes of the house that the general characteristics name, read
// through the calculation's own lists (the labels the text report prints).
struct HouseCodes {
    int storeys = 0, planShape = 0, front = 0, yearCode = 0, year = 0;
    int wallColour = 0, roofColour = 0, soil = 0, waterTable = 0, mass = 0;
    float wallUser = 0, roofUser = 0;  // the typed absorptances (selector 1)
};
// The date of data entry as every report writes it (ShortDate); empty for
// a date not entered.
std::string EntryDate(int year, int month, int day, int language);
// The storeys to the thermal mass of block "GeneralHouseCharacteristics".
void WriteHouseCodes(CReportBase& r, long block, const HouseCodes& c);
}  // namespace reports
