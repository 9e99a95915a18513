// The fuel-cost library report, the weather report and the comparison
// report's shell.
#include "rt/std_common.h"

#include "reports/library_reports.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "qor/econ.h"
#include "rt/paths.h"
#include "zudovedad/HTMLReport.h"

using namespace reports;

// Fills two HTML reports, fuel costs and weather, from the core's shared data blocks. Both methods
// follow one order: header and page first, then named blocks, the closing line and the footer. The
// id that Block returns ties each value to its block, so a block has to be opened before its
// fields are written. The fuel report repeats one block with a rate table per fuel record, while
// the weather report puts its site values and monthly tables into a single block.
void CFuelCostReport::Generate() {
    using namespace qor;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    const long main = Block("Main");
    Text("USEFUEL", rt::resolve_path(FixedText(FILNAM.HFILES(4).view())), main);  // the native path
    // At most 80 records are listed; with a count of zero the report still gets its main block,
    // closing line and footer.
    const int count = std::min<int>(FUELC01.NUMFUEL, 80);
    for (int i = 1; i <= count; ++i) {
        const long b = Block("FuelRecord");
        Data("RecNum", FormatInt("%i", i), b);
        Text("FUELTYP", GetListText(6598, FUELC01.FUELTYP(i)), b);
        Text("FUELNAM", FixedText(FUELC02.FUELNAM(i).view()), b);
        Text("FUELDOC", FixedText(FUELC02.FUELDOC(i).view()), b);
        const long h = m_pReport->AddTableRow("RateTable", "Header", b, 0);
        // The block limits are in the rate's own unit of sale.
        const std::string unit = fuel_unit_name(FUELC01.FUELTYP(i), FUELC01.FUELUNT(i));
        // The unit goes into the header row just added, found through h; a fuel without a unit
        // name gets a non-breaking space.
        m_pReport->AddTableData("RateTable", h, "KWH", unit.empty() ? "&nbsp;" : unit.c_str(), b, 0);
        // Items 1 and 2 hold the minimum's limit and charge; without a positive charge the row is
        // left out.
        if (FUELC01.FUELDAT(i, 2) > 0) {
            const std::vector<std::string> row = {"#EEEEEE", "Minimum", Format("%.1f", FUELC01.FUELDAT(i, 1)),
                                                  "&nbsp;", Format("%.3f", FUELC01.FUELDAT(i, 2))};
            m_pReport->AddTableRow("RateTable", "Body", &row, b, 0);
        }
        for (int k = 1; k <= 4; ++k) {
            // Limit and rate lie in pairs after the minimum: k = 1 reads items 3 and 4, k = 4
            // reads items 9 and 10.
            const float limit = FUELC01.FUELDAT(i, 1 + 2 * k), rate = FUELC01.FUELDAT(i, 2 + 2 * k);
            // An unused block is skipped without ending the loop, so later blocks keep their own
            // number and shade.
            if (!(rate > 0)) continue;
            const std::vector<std::string> row = {k % 2 == 1 ? "#FFFFFF" : "#EEEEEE", FormatInt("%i", k),
                                                  Format("%.1f", limit), Format("%.4f", rate), "&nbsp;"};
            m_pReport->AddTableRow("RateTable", "Body", &row, b, 0);
        }
    }
    // The closing line in the report's language (the page itself is in both).
    Text("Produced", dv::load_string_or(7692, "Report produced by Ruvovar"), Block("Produced"));
    AddFooter();
}

void CWeatherReport::Generate() {
    using namespace qor;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    const long b = Block("Main");
    Data("DEG", GetUnitLabel(10), b);
    Data("KPH", GetUnitLabel(25), b);
    Data("SUnits", GetUnitLabel(24), b);
    const std::string own = FixedText(FILNAM.USEWTF.view());
    // The weather's own file name wins; a single space counts as no name and falls back to
    // HFILES(6).
    Text("USEWTH", rt::resolve_path(own != " " ? own : FixedText(FILNAM.HFILES(6).view())), b);
    Text("CTYNAM", FixedText(RAWCHR.CTYNAM.view()), b);
    // A station of the weather directory: the province is its region in
    // the directory (in the report's language) when the weather names none.
    std::string province = FixedText(FILNAM.USEPRV.view());
    const int station = RAWDAT.WTHRF;
    // Station and region are both range-checked before they serve as an index; outside the ranges
    // the province stays blank.
    if (province == " " && station >= 1 && station <= 256) {
        const int region = DIRWTH.CTYPTR(station);
        if (region >= 1 && region <= 64)
            province = FixedText(m_language != 0 ? DIRWTHC.FREGONS(region).view() : DIRWTHC.REGONS(region).view());
    }
    Text("USEPRV", province, b);
    Data("CTYLAT", Format("%.2f", PARM.CTYLAT), b);
    Data("RMTMP", m_units == 0 ? "18" : "60", b);
    Data("DEGDAY", Format("%.0f", PARM.DEGDAY), b);
    Data("DHDBT", Format("%.1f", PARM.DHDBT), b);
    Data("DGT", Format("%.1f", PARM.DGT), b);
    Data("DCDBT", Format("%.1f", PARM.DCDBT), b);
    Data("DCWBT", Format("%.1f", PARM.DCWBT), b);
    Data("FINDEX", Format("%.2f", PARM.FINDEX), b);
    // Builds a cell's field name, such as EC(2)13 for row 2, where month 13 stands for the year.
    auto key = [](const char* kind, int row, int month) {
        char k[32];
        std::snprintf(k, sizeof k, "%s(%i)%i", kind, row, month);
        return std::string(k);
    };
    // The order here fixes the row numbers of the EC fields, from TEMP in row 1 to WIND in row 5.
    const rt::FArray<rt::real4, 12>* ec[5] = {&PARM.TEMP, &PARM.WBTEMP, &PARM.TMPAMP, &PARM.STDTMP, &PARM.WIND};
    for (int r = 0; r < 5; ++r) {
        float sum = 0;
        for (int m = 1; m <= 12; ++m) {
            const float v = (*ec[r])(m);
            Data(key("EC", r + 1, m).c_str(), Format("%.1f", v), b);
            sum += v;
        }
        // A plain mean of the twelve months, not weighted by their length.
        Data(key("EC", r + 1, 13).c_str(), Format("%.2f", sum / 12.0f), b);
    }
    for (int r = 1; r <= 7; ++r) {
        float sum = 0;
        for (int m = 1; m <= 12; ++m) {
            // Rows 3 to 7 take SOLDAT's rows 1 to 5.
            const float v = r == 1 ? PARM.GLOBAL(m) : r == 2 ? PARM.DIFUSE(m) : PARM.SOLDAT(r - 2, m);
            Data(key("FC", r, m).c_str(), Format("%.2f", v), b);
            // Unlike the EC rows, each month counts by its days: a value of 10 over 31 days adds
            // 310, and the sum is then divided by 365.
            sum += CONDAT.DAYMON(m) * v;
        }
        Data(key("FC", r, 13).c_str(), Format("%.2f", sum / 365.0f), b);
    }
    // The closing line in the report's language (the page itself is in both).
    Text("Produced", dv::load_string_or(7692, "Report produced by Ruvovar"), Block("Produced"));
    AddFooter();
}
