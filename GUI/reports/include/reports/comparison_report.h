// The house comparison report: two to four houses side by side, one
// column per house, section by section (component heat loss in up to three
// zones, air leakage and ventilation, space heating, the rating, cooling,
// hot water, base loads, fuel use and costs, monthly system performance).
//
// The command calculates each house so that the core holds it and its
// results, then calls AddHouseColumn, which reads the core's blocks (and,
// for a multi-unit house, its result set).  The generator keeps a copy of
// the core's blocks from its construction and puts them back when it is
// destroyed: after the report the core holds the house it held before.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "reports/report_base.h"

class IHouseDocument;
class CResultSet;

class CComparisonReport : public CReportBase {
public:
    using Row = std::array<std::string, 11>;
    using RowList = std::vector<Row>;

    CComparisonReport();
    ~CComparisonReport() override;

    void WriteSummary();
    // Adds the next house column (at most four: a fifth is refused with
    // false).  `label` is the column's label as the command writes it into
    // the core's label field (the file name, "-U" for an upgraded house).
    // A multi-unit house (its document says so) takes the building's
    // values from `set`; without a document the house is a single house
    // read from the core alone.
    bool AddHouseColumn(IHouseDocument* doc, CResultSet* set, const std::string& label);
    void WriteTable();

    static int FindRow(const RowList& list, const std::string& name);
    void SetColumnWidths(int component, int h1, int h2, int h3, int h4);
    void InitRow(Row& row) const;
    void WriteUnitAndWidthKeys(long block);

    // The label as the column heading shows it: a final ".hdf" cut, then a
    // final ".hse" or ".HSE".
    static std::string ColumnLabel(std::string label);

    int HouseCount() const { return m_houseCount; }
    const RowList& Rows(int list) const { return m_rows[std::size_t(list)]; }
    bool RatingShown() const { return m_ratingShown; }

private:
    enum BlockId {
        TableHeader, ComponentAnnualHeatLoss, Zone1, Zone1Total, InterZone, Zone2, Zone2Total, Zone3, Zone3Total,
        Ventilation, AirLeakageAndVentilation, AnnualSpaceHeating, Davevoroz, SpaceCooling, AnnualDHW, AnnualLAF,
        FuelComp, FuelCost, FuelCostTotal, SpaceHeatPerf, AirConPerf, BlockCount
    };
    static bool On(int section);
    long B(BlockId id) const { return m_blocks[id]; }
    void Key(BlockId id, const std::string& key, const std::string& value);
    void WriteRow(int list, const std::string& name, const std::string& value);
    std::string D(int n) const;  // "D" + column + n

    int m_widths[5] = {60, 40, 0, 0, 0};
    int m_houseCount = 0;
    float m_fuelCostTotals[4] = {};
    long m_blocks[BlockCount];
    RowList m_rows[5];  // zone 1, zone 2, zone 3, fuel consumption, fuel cost
    bool m_ratingShown = false;
    bool m_zone3Shown = false;
    // Ratings of the columns added so far (0 where a column has none).
    bool m_columnRated[4] = {};
    std::unique_ptr<reports::CoreSnapshot> m_core;
};

namespace reports {
// The comparison report's page written into the reports folder, "" when
// the template cannot be read or the page cannot be written.
std::string WriteComparisonReport(CComparisonReport& report);
}  // namespace reports
