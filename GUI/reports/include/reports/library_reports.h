// The report objects of the library editors and of the main frame that
// derive straight from CReportBase: the fuel-cost library report, the
// weather station report (the house comparison report is in
// comparison_report.h).
#pragma once
#include "reports/report_base.h"

class CFuelCostReport : public CReportBase {
public:
    CFuelCostReport() = default;
    ~CFuelCostReport() override = default;
    // The fuels of the library loaded in the core with their rate tables.
    void Generate();
};

class CWeatherReport : public CReportBase {
public:
    CWeatherReport() = default;
    ~CWeatherReport() override = default;
    // The station loaded in the core: design values and monthly climate.
    void Generate();
};
