// The Partial House Report's boxes as a user reads them, in the dialog's
// order, and the sections of the full house report each box must give (the
// docview test of the dialog and the desktop program's test read it).
#pragma once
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

}  // namespace partial_report
