// The room-by-room design loads of the two technical reports: a summary
// table of the rooms (or dwelling units) and the basement-like foundations
// with the house totals, then a detail table per room and per basement or
// walkout.
#include "rt/std_common.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/result_set.h"
#include "docview/resources.h"
#include "model/foundation_data.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "qor/blocks/all.h"
#include "reports/tech_reports.h"
#include "section_util.h"

using namespace reports;
using namespace reports::sect;

namespace reports {

// One row of the summary table.
struct RoomSummaryRow {
    // Hold the name as plain text: WriteRoomSummary escapes it, and a name escaped beforehand
    // would be escaped twice. The colour is written unescaped.
    std::string colour, name;
    // Expected in the report's units, since the writer only rounds them.
    float area = 0, loss = 0, gain = 0, heatFlow = 0, coolFlow = 0;
};
// Filled by either report for WriteRoomSummary. Place 0 of totals stays unused, so that an index
// equals the core's column number.
struct RoomSummaryValues {
    std::vector<RoomSummaryRow> rows;
    float totals[10] = {};  // ROOMTOTALS(1..9), 1-based
    float latent = 0;
};

// Factors from the figures of the core's room and foundation blocks to the
// report's units (1 where the core holds them in the report's units).
struct RoomFactors {
    // The full house report leaves both at 1; the multi-unit report sets them from the
    // calculation's metric units.
    double area = 1, rsi = 1;
};

// Writes the table with one row per room or foundation, then the totals as separate fields of the
// same block. The rows appear in the order the caller pushed them.
void WriteRoomSummary(CReportBase& r, const RoomSummaryValues& v) {
    const long b = r.Block("RoomByRoom");
    Table t{*r.Report(), b, "RoomTable"};
    const long h = t.header();
    t.header_key(h, "Ch3", r.GetUnitLabel(1));
    t.header_key(h, "WATTS", r.GetUnitLabel(5));
    t.header_key(h, "CFM", r.GetUnitLabel(19));
    // The cells must follow the order of the table's columns, starting with the row's colour.
    for (const auto& row : v.rows)
        t.row({row.colour, esc(row.name), F("%.0f", row.area), F("%.0f", row.loss), F("%.0f", row.gain),
               F("%.0f", row.heatFlow), F("%.0f", row.coolFlow)});
    // Rounds to whole numbers, so the printed rows need not add up exactly to a printed total.
    auto put = [&](const char* k, float x) { r.Data(k, F("%.0f", x), b); };
    // The totals in the units of the table's columns.
    r.Data("SumArea", r.GetUnitLabel(1), b);
    r.Data("SumPower", r.GetUnitLabel(5), b);
    r.Data("SumFlow", r.GetUnitLabel(19), b);
    put("FloorArea", v.totals[1]);
    put("HeatLoad", v.totals[4]);
    put("CoolLoad", v.totals[5]);
    put("totalHeatFlow", v.totals[6]);
    put("totalCoolFlow1", v.totals[7]);
    put("GenDat(114)", v.latent);
    // The second group of totals repeats the heating figures from places 4 and 6, but takes
    // cooling from places 8 and 9 instead of 5 and 7.
    put("TotalHeatLoad", v.totals[4]);
    put("TotalCoolLoad", v.totals[8]);
    put("totalHeatFlow2", v.totals[6]);
    put("totalCoolFlow2", v.totals[9]);
}

// The entry rows of room r of the core's room block (its components with
// their windows and doors); `counts` gives the entry counts by kind (1-based
// kinds 1..25).  Returns the two subtotals.
void WriteRoomEntries(Table& t, int r, const int* counts, float& loss, float& gain, const RoomFactors& k = {}) {
    using namespace qor;
    auto& RD = ROOMDAT;
    auto& RC = ROOMDATC;
    // Cleared first because the row helper below adds to them; whatever the caller had in them is
    // lost.
    loss = gain = 0;
    // Prints an entry and adds its loads to the subtotals in one step. The subtotals use unrounded
    // loads: three entries of 10.4 print as 10 each and sum to 31. Only resistance and areas take
    // the factors of k.
    auto row = [&](const std::string& label, float rsi, float gross, float net, float l, float g) {
        t.row({esc(label), F("%.2f", rsi * k.rsi), F("%.1f", gross * k.area), F("%.1f", net * k.area), F("%.0f", l),
               F("%.0f", g)},
              "Body2");
        loss += l;
        gain += g;
    };
    // Keeps every loop over entries within 0 to 64: a negative count gives no rows, and a count of
    // 80 stops at 64.
    auto n = [&](int c) { return std::clamp(counts[c], 0, 64); };
    // Prints the windows whose stored location equals host. Windows come in eight groups, counted
    // as kinds 18 to 25, and each call searches all of them. A window has one area, so it is
    // passed as both gross and net.
    auto windows_in = [&](const std::string& host, const std::string& prefix) {
        for (int j = 1; j <= 8; ++j)
            for (int k = 1; k <= n(17 + j); ++k)
                if (RC.CCMPLOC(r, j, k).trimmed() == host)
                    row(prefix + CReportBase::FixedText(RC.CWINDOWNAME(r, j, 1, k).view()), RD.RELRVAL(r, 17 + j, k),
                        RD.RELAREA(r, 17 + j, k), RD.RELAREA(r, 17 + j, k), RD.RWNDHTR(r, 1, j, k),
                        RD.RWNDHTR(r, 2, j, k));
    };
    // Each entry named by its kind in words (not the core's letters "W:",
    // "-G:"); a window or door belongs to the component above it.
    const bool fr = DEVICE.IODFLT(6) == 1;
    // The two escapes are the UTF-8 bytes of one accented letter. A hex escape runs on through
    // every hex digit that follows, so this spelling works because the next letter, t, is not one.
    const std::string window = fr ? "Fen\xC3\xAAtre : " : "Window: ", door = fr ? "Porte : " : "Door: ";
    // Kind 3, the doors, is left out here because each door is printed under the ceiling or wall
    // that holds it.
    for (int c : {1, 2, 4}) {
        const std::string label = c == 1 ? (fr ? "Plafond : " : "Ceiling: ")
                                         : c == 2 ? (fr ? "Mur : " : "Wall: ") : (fr ? "Plancher : " : "Floor: ");
        for (int k = 1; k <= n(c); ++k) {
            row(label + CReportBase::FixedText(RC.CAGNAME(r, c, 1, k).view()), RD.RELRVAL(r, c, k),
                RD.RELAREA(r, c, k), RD.RELANET(r, c, k), RD.RAGHTR(r, 1, c, k), RD.RAGHTR(r, 2, c, k));
            if (c == 4) continue;  // exposed floors hold no windows or doors
            // Builds the location code that windows and doors carry: C2 for the second ceiling, M1
            // for the first wall.
            const std::string host = (c == 1 ? "C" : "M") + std::to_string(k);
            windows_in(host, window);
            // Every door of the room is checked against this host; its location is kept in group
            // 9, after the eight window groups.
            for (int m = 1; m <= n(3); ++m) {
                if (RC.CCMPLOC(r, 9, m).trimmed() != host) continue;
                row(door + CReportBase::FixedText(RC.CAGNAME(r, 3, 1, m).view()), RD.RELRVAL(r, 3, m),
                    RD.RELAREA(r, 3, m), RD.RELAREA(r, 3, m), RD.RAGHTR(r, 1, 3, m), RD.RAGHTR(r, 2, 3, m));
                // A door can itself hold windows, which are located by the door's number, such as
                // D1, and follow right after its row.
                windows_in("D" + std::to_string(m), window);
            }
        }
    }
}

// A header row of a room-detail table with its units (the resistance, the
// area, the power).
void RoomDetailHeader(CReportBase& r, Table& t) {
    // Called at the start of each room and foundation, so every part of the one long table begins
    // with its own units.
    const long h = t.header();
    t.header_key(h, "RSI", r.GetUnitLabel(4));
    t.header_key(h, "Ch3", r.GetUnitLabel(1));
    t.header_key(h, "WATTS", r.GetUnitLabel(5));
}

// The detail table of basement or walkout f, with `entries` heat-transfer
// entries before the three fixed ones.
void WriteFoundationDetail(CReportBase& r, Table& t, int f, const std::string& name, int entries,
                           const RoomFactors& k = {}, double flow = 1) {
    using namespace qor;
    RoomDetailHeader(r, t);
    t.row({"#EEEEEE", esc(name)}, "Body1");
    // The three fixed lines come after the entries, so 5 entries give 8 rows. The clamp keeps the
    // count from going below 0 or past 266.
    const int rows = std::clamp(entries + 3, 0, 266);
    for (int n = 1; n <= rows; ++n)
        t.row({cell(BSMT96C.FNDDETCH(f, n).view()), F("%.2f", BSMT96.RFNDDET(f, 1, n) * k.rsi),
               F("%.1f", BSMT96.RFNDDET(f, 2, n) * k.area), F("%.1f", BSMT96.RFNDDET(f, 3, n) * k.area),
               F("%.0f", BSMT96.RFNDDET(f, 4, n)), F("%.0f", BSMT96.RFNDDET(f, 5, n))},
              "Body2");
    // Columns 41 and 42 are air flows and take the flow factor; the others are printed unscaled.
    auto R = [&](int c) { return F("%.0f", BSMT96.RFNDATN(f, c) * (c == 41 || c == 42 ? flow : 1.0)); };
    // From here on the row styles Body3 to Body11 follow the sequence the room tables use, so
    // foundations and rooms look alike.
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

// Builds the rows from the core's blocks, rooms first and then foundations, and leaves the layout
// to WriteRoomSummary.
void CFullHouseReport::AddRoomLoadsSummary() {
    using namespace qor;
    trace_section("AddRoomLoadsSummary");
    // At most 32 rooms are read, whatever count the core holds; with none the section is left out.
    const int rooms = std::min<int>(ROOMDAT.NROOMS, 32);
    if (rooms <= 0) return;
    RoomSummaryValues v;
    for (int r = 1; r <= rooms; ++r)
        v.rows.push_back({stripe(r - 1), FixedText(ROOMDATC.ROOMNAME(r).view()), ROOMDAT.ROOMSUMMARY(r, 1),
                          ROOMDAT.ROOMSUMMARY(r, 4), ROOMDAT.ROOMSUMMARY(r, 5), ROOMDAT.ROOMSUMMARY(r, 6),
                          ROOMDAT.ROOMSUMMARY(r, 7)});
    // One letter applies to all crawl spaces: H in CSBSMT(1) means they are heated.
    const bool heatedCrawl = RAWCHR.CSBSMT(1)[0] == 'H';
    for (int f = 1; f <= 24; ++f) {
        const int T = BSMT96.IFNDATN(f, 1);
        // Keeps the foundations listed with the rooms. Types 2 and 7 pass, types 4 and 5 pass only
        // when the crawl space is heated, and types 3 and 6 never do. Type 5 with an unheated
        // crawl space is skipped. The multi-unit summary repeats this test.
        if (T <= 1 || T == 3 || T == 6 || ((T == 4 || T == 5) && !heatedCrawl)) continue;
        // The floor area is the sum of columns 36 and 37. The colour depends on the foundation's
        // number, not on its place among the printed rows.
        v.rows.push_back({f % 2 == 1 ? "#EEEEEE" : "#FFFFFF", FixedText(BSMT96C.FNDLABEL(f, 1).view()),
                          BSMT96.RFNDATN(f, 36) + BSMT96.RFNDATN(f, 37), BSMT96.RFNDATN(f, 51), BSMT96.RFNDATN(f, 52),
                          BSMT96.RFNDATN(f, 41), BSMT96.RFNDATN(f, 42)});
    }
    for (int k = 1; k <= 9; ++k) v.totals[k] = ROOMDAT.ROOMTOTALS(k);
    v.latent = RAWDAT.GENDAT(114);
    WriteRoomSummary(*this, v);
}

// Writes one table: a section for each room, then one for each foundation of type 2 or 7. Room
// entries go through WriteRoomEntries and the remaining rows come from the core's summary columns.
void CFullHouseReport::AddRoomLoadsDetail() {
    using namespace qor;
    trace_section("AddRoomLoadsDetail");
    const int rooms = std::min<int>(ROOMDAT.NROOMS, 32);
    if (rooms <= 0) return;
    const long b = Block("RoomByRoomDetail");
    Table t{*m_pReport, b, "RoomTable"};
    for (int r = 1; r <= rooms; ++r) {
        RoomDetailHeader(*this, t);
        t.row({"#EEEEEE", cell(ROOMDATC.ROOMNAME(r).view())}, "Body1");
        // Sized 26 so that the kinds 1 to 25 can serve as indices directly.
        int counts[26] = {};
        for (int c = 1; c <= 25; ++c) counts[c] = ROOMDAT.INTRIES(r, c);
        float loss = 0, gain = 0;
        // No factors are passed, so resistances and areas are printed as the core holds them.
        WriteRoomEntries(t, r, counts, loss, gain);
        const int f = ROOMDAT.IROOMFLAGS(r, 3);
        // The room's flag is the number of its foundation. It is checked against 1 to 24 before it
        // is used as an index, and a value outside means the room has no foundation row.
        if (f >= 1 && f <= 24) {
            // Type 3 keeps its resistance in another column than the other types.
            const float rsi = BSMT96.IFNDATN(f, 1) == 3 ? BSMT96.RFNDATN(f, 14) : BSMT96.RFNDATN(f, 16);
            const float area = BSMT96.RFNDATN(f, 36) + BSMT96.RFNDATN(f, 37);
            // Added to the table directly, so its loads are not part of the subtotals in Body4.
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
        // The totals are the core's own, not a sum of the rows above.
        t.row({S(4), S(5)}, "Body10");
        t.row({GetUnitLabel(19), S(6), S(7)}, "Body11");
    }
    for (int f = 1; f <= 24; ++f) {
        const int T = BSMT96.IFNDATN(f, 1);
        if (T != 2 && T != 7) continue;
        // The core's own count of entries is passed; WriteFoundationDetail adds the three fixed
        // lines.
        WriteFoundationDetail(*this, t, f, FixedText(BSMT96C.FNDLABEL(f, 1).view()), BSMT96.IFNDDET(f));
    }
}

// ------------------------------------------------------------ multi-unit
namespace {
// The live components of one type of the active house document, in list
// order.
std::vector<CHouseObject*> live_of(int type) {
    // Rebuilt from the document on every call. The position in the returned list is the number by
    // which units and foundations are known in this report, so the order must not be changed.
    // Without a document the list is empty.
    std::vector<CHouseObject*> out;
    IHouseDocument* doc = CurrentMurbHouseInfo().doc;
    if (!doc) return out;
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* o = list.GetAt(i);
        if (o && !o->IsDeleted() && o->m_type == type) out.push_back(o);
    }
    return out;
}
constexpr int kUnitType = 20, kFoundationType = 6;
// Numbers start at 1, so 1 gives the first live foundation; 0 or a number past the end gives null.
CHouseObject* foundation_at(int n) {
    const auto v = live_of(kFoundationType);
    return n >= 1 && n <= int(v.size()) ? v[std::size_t(n - 1)] : nullptr;
}
// Columns of the result set's room summary copies: ROOMSUMMARY(r, k) for
// k = 12, 13, 10, 11, 8, 9, 4, 5, 6, 7.
int summary_slot(int k) {
    // The position in this array is the row in the result set's copy: column 4 is at 6 and column
    // 7 at 9.
    static const int cols[10] = {12, 13, 10, 11, 8, 9, 4, 5, 6, 7};
    for (int a = 0; a < 10; ++a)
        if (cols[a] == k) return a;
    // A column that is not listed gives row 0, the same as column 12, so callers must pass only
    // listed columns.
    return 0;
}
}  // namespace

// Counts all live units, without the limit of 32 that the tables apply.
int CMurbTechReport::GetUnitCount() const { return int(live_of(kUnitType).size()); }

// Turns the document's kinds into the type numbers the core uses, so the tests on T match those of
// the full house report. Anything missing or unknown gives 0, which those tests skip.
int CMurbTechReport::GetFoundationCoreType(int n) const {
    const CHouseObject* o = foundation_at(n);
    const CFoundationData* f = o ? o->GetDataAs<CFoundationData>() : nullptr;
    if (!f) return 0;
    switch (f->foundationKind) {
    case 1: return 2;
    case 3: return 3;
    case 4: return 7;
    // Crawl spaces divide further: 1 becomes type 5, 2 becomes type 6 and 3 becomes type 4.
    case 2: return f->crawlSpaceKind == 1 ? 5 : f->crawlSpaceKind == 2 ? 6 : f->crawlSpaceKind == 3 ? 4 : 0;
    default: return 0;
    }
}

// Returns the name unescaped, or empty text for a number that has no foundation.
std::string CMurbTechReport::GetFoundationName(int n) const {
    const CHouseObject* o = foundation_at(n);
    return o ? std::string(o->m_name.c_str()) : std::string();
}

// The result is in the document's units; callers convert it.
float CMurbTechReport::GetFoundationFloorArea(int n) const {
    const CHouseObject* o = foundation_at(n);
    const CFoundationData* f = o ? o->GetDataAs<CFoundationData>() : nullptr;
    if (!f) return 0;
    // Kind 4 multiplies its two lengths only when its option is 0, and otherwise reports no area.
    if (f->foundationKind == 4) return f->walkoutOption == 0 ? f->walkoutLength1 * f->walkoutLength2 : 0.0f;
    // With floorByPerimeter set, floorWidth alone is the area; otherwise a floor of 10 by 8 gives
    // 80.
    return f->floorByPerimeter != 0 ? f->floorWidth : f->floorLength * f->floorWidth;
}

// Counts the document's components that belong under foundation n, plus one when entryMode is set.
// The detail table uses it as an upper limit for the rows.
int CMurbTechReport::CountFoundationEntries(int n) const {
    const CHouseObject* o = foundation_at(n);
    const CFoundationData* f = o ? o->GetDataAs<CFoundationData>() : nullptr;
    if (!f) return 0;
    int count = f->entryMode != 0 ? 1 : 0;
    IHouseDocument* doc = CurrentMurbHouseInfo().doc;
    // doc cannot be null here, since foundation_at found its object through the same document.
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        // The foundation itself is excluded, as are deleted components.
        if (c && c != o && !c->IsDeleted() && c->IsDescendantOfInDoc(doc, o->m_id)) ++count;
    }
    return count;
}

// The multi-unit counterpart: rows come from the result set and the document instead of the core's
// room block, with a dwelling unit in the place of a room.
void CMurbTechReport::AddRoomLoadsSummary() {
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    const auto units = live_of(kUnitType);
    if (!info.doc || !m_pResults || units.empty()) return;
    const CResultSet& rs = *m_pResults;
    // The result set's figures are metric, the units' and foundations'
    // floor areas the document's: each in the report's units.
    const double area = reports::sect::report_factor(*this, units::Quantity::Area), flow = reports::sect::report_factor(*this, units::Quantity::Flow),
                 docArea = reports::sect::report_factor(*this, units::Quantity::Area, info.doc->GetUnitSystem());
    RoomSummaryValues v;
    for (std::size_t i = 0; i < units.size() && i < 32; ++i) {
        const CRoomData* room = units[i]->GetDataAs<CRoomData>();
        // The result set is indexed by row and then by unit from 0; summary_slot translates the
        // core's column number.
        auto S = [&](int k) { return rs.m_roomSummary[summary_slot(k)][i]; };
        // A unit without a record still gets its row, with a blank name and an area of 0, because
        // its loads come from the results.
        v.rows.push_back({stripe(long(i)), room ? std::string(room->m_name.c_str()) : std::string(" "),
                          room ? float(room->GetFloorArea() * docArea) : 0.0f, S(4), S(5), float(S(6) * flow),
                          float(S(7) * flow)});
    }
    const CTempData* temp = info.doc->GetTempData();
    // Without a temperature record the crawl space counts as unheated.
    const bool heatedCrawl = temp && temp->crawlSpaceHeated != 0;
    const int foundations = std::min<int>(int(live_of(kFoundationType).size()), 24);
    for (int f = 1; f <= foundations; ++f) {
        const int T = GetFoundationCoreType(f);
        if (T <= 1 || T == 3 || T == 6 || ((T == 4 || T == 5) && !heatedCrawl)) continue;
        // The first index of the results selects loss, gain, heating flow and cooling flow, 0 to
        // 3; the second is the foundation's number less 1.
        v.rows.push_back({f % 2 == 1 ? "#EEEEEE" : "#FFFFFF", GetFoundationName(f),
                          float(GetFoundationFloorArea(f) * docArea), rs.m_foundationResults[0][f - 1],
                          rs.m_foundationResults[1][f - 1], float(rs.m_foundationResults[2][f - 1] * flow),
                          float(rs.m_foundationResults[3][f - 1] * flow)});
    }
    // Each total needs the factor of its kind: place 1 is an area, 6, 7 and 9 are flows, and the
    // others keep a factor of 1.
    for (int k = 1; k <= 9; ++k)
        v.totals[k] = float(rs.m_roomTotals[k - 1] * (k == 1 ? area : k == 6 || k == 7 || k == 9 ? flow : 1.0));
    v.latent = qor::RAWDAT.GENDAT(114);  // not among the result set's copies
    WriteRoomSummary(*this, v);
}

// Writes each unit's loads as for a room, then the unit's own heating, hot water, ventilation and
// foundation, and after the units the basements and walkouts. One table holds everything, so the
// order of the row calls is the order on the page.
void CMurbTechReport::AddRoomLoadsDetail() {
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    const auto units = live_of(kUnitType);
    if (!info.doc || !m_pResults || units.empty()) return;
    const CResultSet& rs = *m_pResults;
    const long b = Block("RoomByRoomDetail");
    Table t{*m_pReport, b, "RoomTable"};
    auto S = [](unsigned id) { return dv::load_string(id); };
    // The longer cells are built as HTML from these pieces, so free text placed in them has to be
    // escaped on its own, as the foundation's name is below.
    const std::string sp = " &nbsp ", br = " <br> ";
    // The core's room and foundation blocks hold the calculation's metric
    // figures.
    const RoomFactors k{reports::sect::report_factor(*this, units::Quantity::Area), reports::sect::report_factor(*this, units::Quantity::Insulation)};
    const double flow = reports::sect::report_factor(*this, units::Quantity::Flow);
    // The flows a unit's ventilation lacks, as the set the report reads
    // holds them (in L/s).
    const double addedFlow = flow;
    // A unit's capacity in the report's unit, from kW or Btu/h as its
    // record holds it.
    const auto capacity = [&](const CRoomData& u) {
        return F("%.0f", to_report(*this, units::Quantity::PowerKW, u.m_heatingCapacity,
                                   u.m_capacityInKw ? units::kMetric : units::kImperial)) +
               sp + report_label(*this, units::Quantity::PowerKW);
    };
    // A unit's MJ of the calculation in the report's energy unit (million
    // Btu to two places).
    const auto energy = [&](double mj) {
        // Whole numbers in unit system 0, two places in the others.
        return F(Units() == 0 ? "%.0f" : "%.2f", to_report(*this, units::Quantity::Energy, mj)) + sp +
               report_label(*this, units::Quantity::Energy);
    };
    for (std::size_t i = 0; i < units.size() && i < 32; ++i) {
        // The core counts units from 1 and the result set mostly from 0, so both r and i are
        // needed in this loop.
        const int r = int(i) + 1;
        const CRoomData* room = units[i]->GetDataAs<CRoomData>();
        RoomDetailHeader(*this, t);
        t.row({"#EEEEEE", room ? esc(room->m_name.c_str()) : std::string(" ")}, "Body1");
        int counts[26] = {};
        // The counts come from the result set, while WriteRoomEntries reads the entries themselves
        // from the core's block for room r.
        for (int c = 1; c <= 25; ++c) counts[c] = rs.m_roomValues[c - 1][i];
        float loss = 0, gain = 0;
        WriteRoomEntries(t, r, counts, loss, gain, k);
        // Inside this helper k is a column number and hides the factors of the same name.
        auto V = [&](int k) { return rs.m_roomSummary[summary_slot(k)][i]; };
        t.empty_row("Body3");
        t.row({F("%.0f", loss), F("%.0f", gain)}, "Body4");
        t.empty_row("Body5");
        t.row({F("%.0f", V(10)), F("%.0f", V(11))}, "Body6");
        t.row({F("%.0f", V(8))}, "Body7");
        t.row({F("%.0f", V(9))}, "Body8");
        t.empty_row("Body9");
        // The totals are added up here from the unrounded parts. A loss of 1000 and a V(10) of 300
        // give 1300; a gain of 400 with 100, 50 and 150 gives 700.
        t.row({F("%.0f", loss + V(10)), F("%.0f", gain + V(11) + V(8) + V(9))}, "Body10");
        t.row({GetUnitLabel(19), F("%.0f", V(6) * flow), F("%.0f", V(7) * flow)}, "Body11");
        // The rows below describe the unit's own equipment, so a unit without a record ends after
        // its loads.
        if (!room) continue;
        // The unit's own heating, hot water and ventilation.
        t.empty_row("Body12");
        // This line is written either way and its text says which case applies; the details follow
        // only for a unit with its own heating. Hot water below works the same way.
        t.row({S(room->m_ownHeating ? 7140 : 7139)}, "Body13");
        if (room->m_ownHeating)
            t.row({S(7143) + sp + GetListTextByCode(7120, 7121, unsigned(room->m_heatingWords1to3[0])) + br + S(7144) + sp +
                   GetListTextByCode(6540, 6541, unsigned(room->m_heatingWords1to3[1])) + br + S(7145) + sp +
                   capacity(*room) + br + S(7146) + sp +
                   F("%.0f", room->m_heatingEfficiency) + sp + "%" + br + S(7147) + sp +
                   energy(rs.m_unitSpaceHeating[i])},
                  "Body14");
        t.empty_row("Body15");
        t.row({S(room->m_ownHotWater ? 7142 : 7141)}, "Body16");
        if (room->m_ownHotWater)
            t.row({S(7148) + sp + GetListTextByCode(6540, 6541, unsigned(room->m_waterKindA[0])) + br + S(7149) + sp +
                   GetListTextByCode(6540, 6541, unsigned(room->m_waterKindA[1])) + br + S(7150) + sp +
                   energy(rs.m_unitHotWater[i])},
                  "Body17");
        t.empty_row("Body18");
        // The ventilation arrays are indexed by r, from 1, unlike the energies above, which use i.
        t.row({S(room->m_ownVentilation ? 7159 : 7158) + " </b><br> " + S(7176) + sp +
               F("%.2f", rs.m_seasonMinAirChangeA[r]) + br + S(7177) + sp + F("%.2f", rs.m_seasonMinAirChangeB[r]) + br +
               S(7186) + sp + F("%.2f", rs.m_requiredAirChange[r]) + sp + S(7187) + br + S(7185) + sp +
               F("%.2f", rs.m_ventShortfall[r] * addedFlow) + sp + " " + report_label(*this, units::Quantity::Flow) + " "},
              "Body21");
        t.empty_row("Body22");
        // The unit's foundation, when it stands on one (a unit above
        // another has none to name).
        const int at = room->m_spare == 0
                           ? info.doc->GetObjectList().GetOrdinalOfId(kFoundationType, room->m_foundationId)
                           : 0;
        // GetOrdinalOfId numbers from 1, as GetFoundationName expects, and 0 means there is no
        // foundation to name.
        if (at > 0) {
            t.row({S(7151) + sp + esc(GetFoundationName(at))}, "Body19");
            t.empty_row("Body20");
        }
    }
    for (int f = 1; f <= 24; ++f) {
        // Numbers past the last foundation give type 0 and are skipped, so the loop can run to 24
        // without knowing the count.
        const int T = GetFoundationCoreType(f);
        if (T != 2 && T != 7) continue;
        // The core wrote its own number of entries: the lines after them
        // hold what an earlier foundation left there, not this one's.
        const int entries = std::min(CountFoundationEntries(f), int(qor::BSMT96.IFNDDET(f)));
        WriteFoundationDetail(*this, t, f, GetFoundationName(f), entries, k, flow);
    }
}
