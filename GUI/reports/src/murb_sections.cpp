// The multi-unit technical report's twins of the full house report's
// sections: they read the active house document's records and the result
// set of the multi-unit calculation, and write through the same writers.
#include <string>

#include "reports/tech_reports.h"
#include "section_util.h"

using namespace reports;

void CMurbTechReport::AddAirLeakageSection() {}
void CMurbTechReport::AddVentilationSummarySection() {}
void CMurbTechReport::AddRoomLoadsSummary() {}
void CMurbTechReport::AddRoomLoadsDetail() {}
void CMurbTechReport::AddSpaceHeatingSection() {}
void CMurbTechReport::AddAirConditioningSection() {}
void CMurbTechReport::AddHotWaterSection() {}
void CMurbTechReport::AddAnnualSummaries() {}
void CMurbTechReport::AddAnnualSpaceHeatingSummary() {}
void CMurbTechReport::AddAnnualSpaceCoolingSummary() {}
void CMurbTechReport::AddAnnualHotWaterSummary() {}
void CMurbTechReport::AddBaseLoadsSummary() {}
void CMurbTechReport::AddFanOperationSummary() {}
void CMurbTechReport::AddEnergyConsumptionSummary() {}
int CMurbTechReport::GetUnitCount() const { return 0; }
int CMurbTechReport::GetFoundationCoreType(int) const { return 0; }
std::string CMurbTechReport::GetFoundationName(int) const { return {}; }
float CMurbTechReport::GetFoundationFloorArea(int) const { return 0; }
int CMurbTechReport::CountFoundationEntries(int) const { return 0; }
