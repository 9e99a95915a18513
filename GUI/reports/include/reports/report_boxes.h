// The house report's sections as a user chooses them in the Partial House
// Report: one box per entry, in the dialog's order, with the text it shows
// and the core's report switch (RPTFLAG) it sets.  The dialog reads this
// table for its boxes and the technical reports read it for the sections
// each box gives, so a box gives the sections its text names.
#pragma once
#include "qor/blocks/device.h"

namespace reports {

enum class ReportBox {
    General,             // title and file
    BuildingParameters,
    Envelope,            // ceilings, walls, floors and doors (with the foundations and the roof)
    Windows,
    Foundations,         // the foundations and their codes
    Assemblies,
    AirLeakage,          // air leakage and required ventilation
    Ventilation,         // the ventilation system
    SpaceHeating,
    RoomLoads,
    AirConditioning,
    HotWater,
    AnnualEnergy,        // annual energy and base loads
    MonthlyBalance,      // the monthly energy balance
    HeatingPerformance,  // monthly heating performance
    CoolingPerformance,  // monthly cooling performance
    MonthlyConsumption,  // monthly energy consumption
    FuelCosts,           // fuel consumption and costs
};

struct ReportBoxEntry {
    ReportBox box;
    unsigned text;  // the box's text (a string resource)
    int flag;       // the core's report switch the box sets
};

inline constexpr int kReportBoxCount = 18;
inline constexpr ReportBoxEntry kReportBoxes[kReportBoxCount] = {
    {ReportBox::General, 6699, 1},
    {ReportBox::BuildingParameters, 6700, 2},
    {ReportBox::Envelope, 6701, 3},
    {ReportBox::Windows, 6702, 4},
    {ReportBox::Foundations, 6703, 5},
    {ReportBox::Assemblies, 6704, 20},
    {ReportBox::AirLeakage, 6705, 9},
    {ReportBox::Ventilation, 6706, 10},
    {ReportBox::SpaceHeating, 6707, 11},
    {ReportBox::RoomLoads, 6801, 22},
    {ReportBox::AirConditioning, 6708, 12},
    {ReportBox::HotWater, 6709, 13},
    {ReportBox::AnnualEnergy, 6710, 14},
    {ReportBox::MonthlyBalance, 6711, 15},
    {ReportBox::HeatingPerformance, 6712, 16},
    {ReportBox::CoolingPerformance, 6713, 17},
    {ReportBox::MonthlyConsumption, 6714, 18},
    {ReportBox::FuelCosts, 6715, 19},
};

// The entry of a box (the table is in the order of the enumeration).
constexpr const ReportBoxEntry& report_box(ReportBox b) { return kReportBoxes[static_cast<int>(b)]; }
static_assert([] {
    for (int j = 0; j < kReportBoxCount; ++j)
        if (static_cast<int>(kReportBoxes[j].box) != j) return false;
    return true;
}());

// Whether the report is to hold a box's sections.
inline bool report_box_on(ReportBox b) { return qor::DEVICE.RPTFLAG(report_box(b).flag) == 1; }

}  // namespace reports
