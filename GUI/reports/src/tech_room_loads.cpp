// The room-by-room design loads of the two technical reports: a summary
// table of the rooms (or dwelling units) and the basement-like foundations
// with the house totals, then a detail table per room and per basement or
// walkout.
#include <algorithm>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "reports/tech_reports.h"
#include "section_util.h"

using namespace reports;
using namespace reports::sect;

namespace reports {

// One row of the summary table.
struct RoomSummaryRow {
    std::string colour, name;
    float area = 0, loss = 0, gain = 0, heatFlow = 0, coolFlow = 0;
};
struct RoomSummaryValues {
    std::vector<RoomSummaryRow> rows;
    float totals[10] = {};  // ROOMTOTALS(1..9), 1-based
    float latent = 0;
};

void WriteRoomSummary(CReportBase& r, const RoomSummaryValues& v) {
    const long b = r.Block("RoomByRoom");
    Table t{*r.Report(), b, "RoomTable"};
    const long h = t.header();
    t.header_key(h, "Ch3", r.GetUnitLabel(1));
    t.header_key(h, "WATTS", r.GetUnitLabel(5));
    t.header_key(h, "CFM", r.GetUnitLabel(19));
    for (const auto& row : v.rows)
        t.row({row.colour, esc(row.name), F("%.0f", row.area), F("%.0f", row.loss), F("%.0f", row.gain),
               F("%.0f", row.heatFlow), F("%.0f", row.coolFlow)});
    auto put = [&](const char* k, float x) { r.Data(k, F("%.0f", x), b); };
    put("FloorArea", v.totals[1]);
    put("HeatLoad", v.totals[4]);
    put("CoolLoad", v.totals[5]);
    put("totalHeatFlow", v.totals[6]);
    put("totalCoolFlow1", v.totals[7]);
    put("GenDat(114)", v.latent);
    put("TotalHeatLoad", v.totals[4]);
    put("TotalCoolLoad", v.totals[8]);
    put("totalHeatFlow2", v.totals[6]);
    put("totalCoolFlow2", v.totals[9]);
}

// The entry rows of room r of the core's room block (its components with
// their windows and doors); `counts` gives the entry counts by kind (1-based
// kinds 1..25).  Returns the two subtotals.
void WriteRoomEntries(Table& t, int r, const int* counts, float& loss, float& gain) {
    using namespace qor;
    auto& RD = ROOMDAT;
    auto& RC = ROOMDATC;
    loss = gain = 0;
    auto row = [&](const std::string& label, float rsi, float gross, float net, float l, float g) {
        t.row({esc(label), F("%.2f", rsi), F("%.1f", gross), F("%.1f", net), F("%.0f", l), F("%.0f", g)}, "Body2");
        loss += l;
        gain += g;
    };
    auto n = [&](int c) { return std::clamp(counts[c], 0, 64); };
    auto windows_in = [&](const std::string& host, const char* prefix) {
        for (int j = 1; j <= 8; ++j)
            for (int k = 1; k <= n(17 + j); ++k)
                if (RC.CCMPLOC(r, j, k).trimmed() == host)
                    row(prefix + CReportBase::FixedText(RC.CWINDOWNAME(r, j, 1, k).view()), RD.RELRVAL(r, 17 + j, k),
                        RD.RELAREA(r, 17 + j, k), RD.RELAREA(r, 17 + j, k), RD.RWNDHTR(r, 1, j, k),
                        RD.RWNDHTR(r, 2, j, k));
    };
    for (int c : {1, 2, 4}) {
        const char* label = c == 1 ? "C:" : c == 2 ? "W:" : "F:";
        for (int k = 1; k <= n(c); ++k) {
            row(label + CReportBase::FixedText(RC.CAGNAME(r, c, 1, k).view()), RD.RELRVAL(r, c, k),
                RD.RELAREA(r, c, k), RD.RELANET(r, c, k), RD.RAGHTR(r, 1, c, k), RD.RAGHTR(r, 2, c, k));
            if (c == 4) continue;  // exposed floors hold no windows or doors
            const std::string host = (c == 1 ? "C" : "M") + std::to_string(k);
            windows_in(host, "-G:");
            for (int m = 1; m <= n(3); ++m) {
                if (RC.CCMPLOC(r, 9, m).trimmed() != host) continue;
                row("-D:" + CReportBase::FixedText(RC.CAGNAME(r, 3, 1, m).view()), RD.RELRVAL(r, 3, m),
                    RD.RELAREA(r, 3, m), RD.RELAREA(r, 3, m), RD.RAGHTR(r, 1, 3, m), RD.RAGHTR(r, 2, 3, m));
                windows_in("D" + std::to_string(m), "--G:");
            }
        }
    }
}

// The detail table of basement or walkout f, with `entries` heat-transfer
// entries before the three fixed ones.
void WriteFoundationDetail(CReportBase& r, Table& t, int f, const std::string& name, int entries) {
    using namespace qor;
    const long h = t.header();
    t.header_key(h, "Ch3", r.GetUnitLabel(1));
    t.header_key(h, "WATTS", r.GetUnitLabel(5));
    t.row({"#EEEEEE", esc(name)}, "Body1");
    const int rows = std::clamp(entries + 3, 0, 266);
    for (int n = 1; n <= rows; ++n)
        t.row({cell(BSMT96C.FNDDETCH(f, n).view()), F("%.2f", BSMT96.RFNDDET(f, 1, n)), F("%.1f", BSMT96.RFNDDET(f, 2, n)),
               F("%.1f", BSMT96.RFNDDET(f, 3, n)), F("%.0f", BSMT96.RFNDDET(f, 4, n)), F("%.0f", BSMT96.RFNDDET(f, 5, n))},
              "Body2");
    auto R = [&](int c) { return F("%.0f", BSMT96.RFNDATN(f, c)); };
    t.empty_row("Body3");
    t.row({R(45), R(46)}, "Body4");
    t.empty_row("Body5");
    t.row({R(47), R(48)}, "Body6");
    t.row({R(49)}, "Body7");
    t.row({R(50)}, "Body8");
    t.empty_row("Body9");
    t.row({R(51), R(52)}, "Body10");
    t.row({r.GetUnitLabel(19), R(41), R(42)}, "Body11");
}

}  // namespace reports

void CFullHouseReport::AddRoomLoadsSummary() {
    using namespace qor;
    trace_section("AddRoomLoadsSummary");
    const int rooms = std::min<int>(ROOMDAT.NROOMS, 32);
    if (rooms <= 0) return;
    RoomSummaryValues v;
    for (int r = 1; r <= rooms; ++r)
        v.rows.push_back({stripe(r - 1), FixedText(ROOMDATC.ROOMNAME(r).view()), ROOMDAT.ROOMSUMMARY(r, 1),
                          ROOMDAT.ROOMSUMMARY(r, 4), ROOMDAT.ROOMSUMMARY(r, 5), ROOMDAT.ROOMSUMMARY(r, 6),
                          ROOMDAT.ROOMSUMMARY(r, 7)});
    const bool heatedCrawl = RAWCHR.CSBSMT(1)[0] == 'H';
    for (int f = 1; f <= 24; ++f) {
        const int T = BSMT96.IFNDATN(f, 1);
        if (T <= 1 || T == 3 || T == 6 || ((T == 4 || T == 5) && !heatedCrawl)) continue;
        v.rows.push_back({f % 2 == 1 ? "#EEEEEE" : "#FFFFFF", FixedText(BSMT96C.FNDLABEL(f, 1).view()),
                          BSMT96.RFNDATN(f, 36) + BSMT96.RFNDATN(f, 37), BSMT96.RFNDATN(f, 51), BSMT96.RFNDATN(f, 52),
                          BSMT96.RFNDATN(f, 41), BSMT96.RFNDATN(f, 42)});
    }
    for (int k = 1; k <= 9; ++k) v.totals[k] = ROOMDAT.ROOMTOTALS(k);
    v.latent = RAWDAT.GENDAT(114);
    WriteRoomSummary(*this, v);
}

void CFullHouseReport::AddRoomLoadsDetail() {
    using namespace qor;
    trace_section("AddRoomLoadsDetail");
    const int rooms = std::min<int>(ROOMDAT.NROOMS, 32);
    if (rooms <= 0) return;
    const long b = Block("RoomByRoomDetail");
    Table t{*m_pReport, b, "RoomTable"};
    for (int r = 1; r <= rooms; ++r) {
        const long h = t.header();
        t.header_key(h, "Ch3", GetUnitLabel(1));
        t.header_key(h, "WATTS", GetUnitLabel(5));
        t.row({"#EEEEEE", cell(ROOMDATC.ROOMNAME(r).view())}, "Body1");
        int counts[26] = {};
        for (int c = 1; c <= 25; ++c) counts[c] = ROOMDAT.INTRIES(r, c);
        float loss = 0, gain = 0;
        WriteRoomEntries(t, r, counts, loss, gain);
        const int f = ROOMDAT.IROOMFLAGS(r, 3);
        if (f >= 1 && f <= 24) {
            const float rsi = BSMT96.IFNDATN(f, 1) == 3 ? BSMT96.RFNDATN(f, 14) : BSMT96.RFNDATN(f, 16);
            const float area = BSMT96.RFNDATN(f, 36) + BSMT96.RFNDATN(f, 37);
            t.row({cell(BSMT96C.FNDLABEL(f, 1).view()), F("%.2f", rsi), F("%.1f", area), F("%.1f", area),
                   F("%.0f", ROOMDAT.ROOMSUMMARY(r, 12)), F("%.0f", ROOMDAT.ROOMSUMMARY(r, 13))},
                  "Body2");
        }
        auto S = [&](int c) { return F("%.0f", ROOMDAT.ROOMSUMMARY(r, c)); };
        t.empty_row("Body3");
        t.row({F("%.0f", loss), F("%.0f", gain)}, "Body4");
        t.empty_row("Body5");
        t.row({S(10), S(11)}, "Body6");
        t.row({S(8)}, "Body7");
        t.row({S(9)}, "Body8");
        t.empty_row("Body9");
        t.row({S(4), S(5)}, "Body10");
        t.row({GetUnitLabel(19), S(6), S(7)}, "Body11");
    }
    for (int f = 1; f <= 24; ++f) {
        const int T = BSMT96.IFNDATN(f, 1);
        if (T != 2 && T != 7) continue;
        WriteFoundationDetail(*this, t, f, FixedText(BSMT96C.FNDLABEL(f, 1).view()), BSMT96.IFNDDET(f));
    }
}
