// The results of one house or of one calculation run, copied out of the
// core's blocks after the run (CCoreBridge::GetResults) so they outlive the
// next run.  All reals are 4-byte floats, energies in MJ.  Arrays of 33
// hold the house in element 0 and dwelling units 1-32; arrays of 32 hold
// units 1-32 in elements 0-31.  Fuel orders: A electricity, oil, natural
// gas, propane, wood; B electricity, natural gas, oil, propane, wood; C
// electricity, natural gas, propane, oil, wood.
//
// Its operations combine the runs of a multi-unit house and compute what
// depends on the house rather than on the core: rating and reference
// consumption, weighted energy, emissions, fuel quantities and costs.
// Each operation works on the house it is given; without one, on the
// house the set belongs to (m_house), and only then on the active house.
#pragma once
#include <cstdint>
#include <functional>

#include "classlib/cstring.h"

class IBridgeDocument;

class CResultSet {
public:
    CResultSet() = default;
    virtual ~CResultSet() = default;
    CResultSet(const CResultSet&) = default;
    CResultSet& operator=(const CResultSet&) = default;

    using Runs = CResultSet* const*;
    // ---- collectors (the order of CHouseDoc::BuildResultSet)
    void CollectBaseloadEnergy(IBridgeDocument* doc);
    void CollectBaseloads(IBridgeDocument* doc);
    void CopyHeaderValues(Runs runs);
    void CopyClimateValues(Runs runs);
    void CombineAirChange(IBridgeDocument* doc, Runs runs);
    void CopyBuildingValue(Runs runs);
    void CombineHeatLoss(IBridgeDocument* doc, Runs runs);
    void CombineHeatingMonthly(IBridgeDocument* doc, Runs runs);
    void CombineEndUseEnergy(IBridgeDocument* doc, Runs runs);
    void CombineEnergyByFuel(IBridgeDocument* doc, Runs runs);
    void CombineFuelConsumption(IBridgeDocument* doc, Runs runs);
    void CombineRoomResults(IBridgeDocument* doc, Runs runs);
    void CombineSystemValues(Runs runs);
    void CombineDesignValues(IBridgeDocument* doc, Runs runs);
    void CopySummaryValues(Runs runs);
    void CombineSystemSummary(IBridgeDocument* doc, Runs runs);
    void ComputeFuelCosts(IBridgeDocument* doc = nullptr);
    void CollectBaseloadCredits(IBridgeDocument* doc);
    void ComputeFuelQuantities(IBridgeDocument* doc = nullptr);
    // The quantity of fuel `fuel` (0 electricity kWh, 1 natural gas m3,
    // 2 oil L, 3 propane L) that `mj` of its energy is, by the fixed metric
    // factors: the one reading of a building's fuel energies as quantities.
    static float MetricFuelQuantity(int fuel, float mj);
    // After a single run: the energy of each fuel (in total, by month and
    // by fuel code) and the space-heating and hot-water shares, from the
    // core's consumer slots (their fuel types and monthly energies).
    void CollectRunFuelEnergy();
    // The set with the figures it holds in the house's units (`unitSystem`;
    // those the core hands back in them after a run: areas, resistances,
    // volumes, heat losses, flows, the capacities, the hot water a day, the
    // ventilator's test temperatures) in metric, as every other figure of
    // the set is: what a report that reads the set as metric is given.
    CResultSet InMetric(int unitSystem) const;

    // ---- computations
    float GetRating(IBridgeDocument* doc = nullptr);
    float GetRatingOfActiveHouse() { return GetRating(nullptr); }
    // Whether the rating can be worked out: its reference counts the
    // house's dwelling units (rooms other than common areas) for the hot
    // water and base loads, so a house without one, or a reference not
    // above 0, has none (GetRating then gives 0, which is no rating).
    bool HasRating(IBridgeDocument* doc = nullptr);
    float GetReferenceConsumption(IBridgeDocument* doc = nullptr);
    float GetWeightedAnnualEnergy(IBridgeDocument* doc = nullptr);
    float GetWeightedAnnualEnergyOfActiveHouse() { return GetWeightedAnnualEnergy(nullptr); }
    float GetReferenceBaseload(IBridgeDocument* doc = nullptr);
    float GetReferenceBaseloadOfActiveHouse() { return GetReferenceBaseload(nullptr); }
    // Emissions (kg); target -999 for the house as it is.  The wood counts
    // through the set's cords as the calculation counts it (each kind of
    // wood by its heat content), so the figure is the calculation's.  The on-site
    // credit is taken off a copy of the electricity energy: asking twice
    // gives the same answer and the fuel energies stay as they were.
    float GetGreenhouseGasEmissions(float targetRating, IBridgeDocument* doc = nullptr);
    float GetUnitValue(int unit, IBridgeDocument* doc = nullptr);
    float GetWeightedRoomAverage(IBridgeDocument* doc = nullptr);
    static int DaysInMonth(int month);
    // The on-site credit (kWh) of the house by its program kind.
    static float GetOnSiteCredit(IBridgeDocument& doc);
    // The house's reference space heating (kWh) from this set's volume,
    // envelope area and degree-days.
    float GetReferenceSpaceHeating(IBridgeDocument& doc) const;
    // The house an operation works on: the one given, else the set's own,
    // else the active house (may be null).
    IBridgeDocument* HouseFor(IBridgeDocument* doc) const;

    // The house the set belongs to (not owned); set by whoever fills it.
    IBridgeDocument* m_house = nullptr;
    // The number of runs of the multi-unit calculation the set was combined
    // from (0 for a single run).
    int m_runCount = 0;

    float m_houseVolume = 0;
    float m_coreValue2 = 0;
    float m_envelopeArea = 0;
    float m_degreeDays = 0;
    float m_mainsTemperature = 0;
    float m_ventShortfall[33] = {};
    float m_seasonMinAirChangeA[33] = {};
    float m_seasonMinAirChangeB[33] = {};
    float m_requiredAirChange[33] = {};
    float m_unitAirChange[32][13][2] = {};
    float m_airChange[13][2] = {};
    float m_combinedAirChange[13][2] = {};
    // A RAWDAT real, a CALDAT real, an HRVDAT real, GENDES(42) widened.
    struct VentValues {
        float rawValue = 0;
        float calValue = 0;
        float hrvValue = 0;
        std::int32_t gendes42 = 0;
    } m_ventValues;
    float m_schedule[12][5] = {};
    float m_exhaustFlow[6][2] = {};
    float m_hrvValues[4][2] = {};
    float m_ventScalars[4] = {};
    float m_hrvEfficiency[13] = {};
    float m_summaryValue = 0;
    float m_hrvValue = 0;
    float m_buildingValue = 0;
    float m_heatLoss[8] = {};
    float m_heatingMonthly[12] = {};
    float m_endUse[24] = {};
    float m_endUseMonthly[9][12] = {};
    float m_fuelEnergy[5] = {};
    float m_rateQuantity[5] = {};
    float m_purchaseQuantity[5] = {};
    float m_spaceHeatingElectric = 0, m_spaceHeatingFossil = 0, m_hotWaterElectric = 0, m_hotWaterFossil = 0;
    float m_fuelCodeEnergy[5] = {};
    float m_unitFuelCodeEnergy[5][32] = {};
    float m_fuelQuantity[5] = {};
    float m_unitFuelQuantity[5][32] = {};
    float m_fuelQuantityDefault[5] = {};
    float m_unitFuelQuantityDefault[5][32] = {};
    float m_fuelValues[5] = {};
    float m_monthlyByFuel[10][12] = {};
    float m_monthlyFuelEnergy[5][12] = {};
    float m_unitMonthlyFuelEnergy[5][32][12] = {};
    // The wood of m_monthlyFuelEnergy[4] (MJ) by its kind, fuel codes 5 to 8,
    // for the house and for each unit: each kind is bought at its own heat
    // content; wood of no known kind is left out of them (and bought at the
    // house's main kind).
    float m_monthlyWoodByKind[4][12] = {};
    float m_unitMonthlyWoodByKind[4][32][12] = {};
    float m_monthlyFuelQuantity[5][12] = {};
    float m_unitMonthlyFuelQuantity[5][32][12] = {};
    float m_monthlyFuelQuantityDefault[5][12] = {};
    float m_unitMonthlyFuelQuantityDefault[5][32][12] = {};
    float m_baseloads[9] = {};
    // [k][i] = FULCON(i+1, k+1).
    float m_fuelConsumption[5][5] = {};
    float m_roomTotals[16] = {};
    // [m][r] = INTRIES(r+1, m+1).
    std::int32_t m_roomValues[26][32] = {};
    // ROOMSUMMARY(room, k) for k = 12, 13, 10, 11, 8, 9, 4, 5, 6, 7.
    float m_roomSummary[10][32] = {};
    float m_unitSpaceHeating[32] = {}, m_unitHotWater[32] = {}, m_unitHotWaterPrimary[32] = {},
          m_unitHotWaterSecondary[32] = {};
    float m_baseloadByFuel[3] = {};
    float m_baseloadMonthly[3][12] = {};
    float m_unitBaseloadElectric[32] = {}, m_unitBaseloadGas[32] = {}, m_unitBaseloadOther[32] = {};
    float m_unitBaseloadMonthly[3][32][12] = {};
    float m_unitRoomSummary[4][32] = {};
    // RFNDATN(f, 51), (f, 52), (f, 41), (f, 42).
    float m_foundationResults[4][24] = {};
    float m_rateTable[5][10][12] = {};
    std::int32_t m_rateUnits[5][12] = {};
    float m_monthlyCost[5][12] = {};
    float m_annualCostC[5] = {};
    float m_annualCost[5] = {};
    float m_totalCost = 0;
    float m_houseMonthlyCost[5][12] = {};
    float m_houseAnnualCost[5] = {};
    // The calculation's own monthly cost of each fuel (order B), kept by
    // the bridge after a single run: ComputeFuelCosts takes it rather than
    // pricing the fuel a second time, so the results record and the results
    // dialog show the costs the calculation printed.  A set with no run of
    // its own (a multi-unit building's combined set, a set filled by hand)
    // has none and is priced from its house's rates.
    bool m_hasRunCosts = false;
    float m_runMonthlyCost[5][12] = {};
    float m_unitMonthlyCost[5][12][32] = {};
    float m_unitAnnualCost[5][32] = {};
    float m_systemValues[14] = {};
    std::int32_t m_zoneControl[48] = {};
    // ZONSUM(i, j, k) at [k][j][i].
    float m_zoneSummary[3][9][3] = {};
    std::int32_t m_componentCounts[26] = {};
    CString m_componentNames[25];
    float m_componentValues[26] = {};
    float m_componentArea[26] = {};
    float m_componentRsi[26] = {};
    float m_componentHeatLoss[27] = {};
    // GENDAT(22), a 2-byte CALDAT flag widened, GENDAT(41).
    struct GeneralValues {
        float gendat22 = 0;
        std::int32_t calFlag = 0;
        float gendat41 = 0;
    } m_generalValues;
    char m_codeLetters[4] = {};
    std::int32_t m_runStatus = 0;
    float m_statusValues[4] = {};
    std::int32_t m_hotWaterCounts[6] = {};
    float m_fuelSum78 = 0;
    float m_heatpmValues[13] = {};
    float m_fuelSum2 = 0;
    float m_largestUnitHeating[3] = {};
    float m_baseloadCredits[2] = {};
    float m_generalTail[7] = {};
};

// The house of the active view of the main window; installed by the
// program (default: none).
void set_active_house_step(std::function<IBridgeDocument*()> step);
IBridgeDocument* ActiveHouse();
