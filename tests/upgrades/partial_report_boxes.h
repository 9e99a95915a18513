// The Partial House Report's boxes as a user reads them, in the dialog's
// order, and the sections of the full house report each box must give (the
// docview test of the dialog and the desktop program's test read it).
#pragma once
#include <random>
#include <set>
#include <string>
#include <vector>

namespace partial_report {

// What a user reads on each box, and the sections of the full house report
// the box must give, box by box in the dialog's order.
struct Box {
    const char* label;
    std::vector<std::string> sections;
};
inline const Box kBoxes[18] = {
    {"General information", {"AddTitleAndFileSection"}},
    {"Building parameters", {"AddBuildingParametersSection"}},
    {"Ceilings, walls, floors and doors",
     {"AddComponentSchedulesSection", "AddFoundationsSection", "AddRoofCavitySection"}},
    {"Windows", {"AddWindowSchedulesSection"}},
    {"Foundations", {"AddFoundationsSection", "AddFoundationCodeSchedulesSection"}},
    {"Building assemblies", {"AddAssemblyDetailsSection"}},
    {"Air leakage and required ventilation", {"AddAirLeakageSection"}},
    {"Ventilation system", {"AddVentilationSummarySection"}},
    {"Space heating", {"AddSpaceHeatingSection"}},
    {"Room loads", {"AddRoomLoadsSummary", "AddRoomLoadsDetail"}},
    {"Air conditioning", {"AddAirConditioningSection"}},
    {"Hot water", {"AddHotWaterSection"}},
    {"Annual energy and base loads",
     {"AddPhotovoltaicSummary", "AddAnnualSpaceHeatingSummary", "AddAnnualSpaceCoolingSummary",
      "AddAnnualHotWaterSummary", "AddBaseLoadsSummary", "AddFanOperationSummary", "AddEnergyConsumptionSummary"}},
    {"Monthly energy balance", {"AddMonthlyEnergyProfiles"}},
    {"Monthly heating performance", {"AddSpaceHeatingSystemPerformance"}},
    {"Monthly cooling performance", {"AddAcSystemPerformance"}},
    {"Monthly energy consumption", {"AddMonthlyEnergySection", "AddMonthlyPhotovoltaicSection"}},
    {"Fuel consumption and costs", {"AddFuelConsumptionSection"}},
};

// The sections the report holds with these boxes ticked, and their labels
// (for a failure's message).
inline std::set<std::string> sections_of(const std::vector<int>& ticked) {
    std::set<std::string> s;
    for (int j : ticked) s.insert(kBoxes[j].sections.begin(), kBoxes[j].sections.end());
    return s;
}
inline std::string labels_of(const std::vector<int>& ticked) {
    std::string s;
    for (int j : ticked) s += std::string(kBoxes[j].label) + "; ";
    return s;
}
// A seeded set of boxes: each box ticked one time in three, one at least.
inline std::vector<int> random_boxes(std::mt19937& rng) {
    constexpr int n = static_cast<int>(std::size(kBoxes));
    std::vector<int> ticked;
    for (int j = 0; j < n; ++j)
        if (rng() % 3 == 0) ticked.push_back(j);
    if (ticked.empty()) ticked.push_back(int(rng() % n));
    return ticked;
}

}  // namespace partial_report
