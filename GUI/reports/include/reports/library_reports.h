// The report objects of the library editors and of the main frame that
// derive straight from CReportBase: the fuel-cost library report, the
// weather station report and the house comparison report's shell.
#pragma once
#include <vector>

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

// The comparison of several houses column by column; its filling
// operations come with the comparison report's own issue.
class CComparisonReport : public CReportBase {
public:
    CComparisonReport() = default;
    ~CComparisonReport() override;

    std::vector<std::vector<double>> m_columns;
    std::vector<std::string> m_names;
    std::vector<std::string> m_files;
    std::vector<std::vector<std::string>> m_texts;
    std::vector<int> m_flags;
};
