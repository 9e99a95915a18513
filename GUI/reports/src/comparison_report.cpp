// The house comparison report.
#include "rt/std_common.h"

#include "reports/comparison_report.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "model/model_context.h"
#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "qor/calc.h"
#include "qor/foundation.h"
#include "qor/house.h"
#include "qor/services.h"
#include "zudovedad/HTMLReport.h"

#include "section_util.h"

using namespace reports;

namespace {
// A 4-byte real at a byte position of a core block (the positions the
// core's own comparison capture reads).
template <class Blk>
float r4(const Blk& b, std::size_t off) {
    float v = 0;
    if (off + 4 <= sizeof(Blk)) std::memcpy(&v, reinterpret_cast<const char*>(&b) + off, 4);
    return v;
}

std::string f1(double v) { return Format("%.1f", v); }

const char* const kBlockNames[] = {"TableHeader", "ComponentAnnualHeatLoss", "Zone1", "Zone1Total", "InterZone",
                                   "Zone2", "Zone2Total", "Zone3", "Zone3Total", "Ventilation",
                                   "AirLeakageAndVentilation", "AnnualSpaceHeating", "Davevoroz", "SpaceCooling",
                                   "AnnualDHW", "AnnualLAF", "FuelComp", "FuelCost", "FuelCostTotal",
                                   "SpaceHeatPerf", "AirConPerf"};

// The component types of each zone, in the order they are visited.
const std::vector<int> kZoneTypes[3] = {
    {1, 2, 3, 4, 18, 19, 20, 21, 22, 23, 24, 25, 8},
    {9, 10, 3, 18, 19, 20, 21, 22, 23, 24, 25, 11, 12, 13, 14, 15, 16, 17},
    {5, 18, 19, 20, 21, 22, 23, 24, 25, 6, 7},
};

// The widths (per cent of the page) of the component column and of the
// houses' columns, by the number of houses: a house column is wide enough
// for its file name ("OldBrick.Hdf") on one line, and the columns fill the
// page.
const int kWidths[5][5] = {{60, 0, 0, 0, 0}, {60, 40, 0, 0, 0}, {50, 25, 25, 0, 0}, {46, 18, 18, 18, 0},
                           {40, 15, 15, 15, 15}};

std::string component_name(int g) { return CReportBase::FixedText(qor::REPTCHC.COMPNM(g).str()); }

// A window row: the component name, with " Windows" only when the name
// does not already say it ("S windows" stays as it is).
std::string window_row_name(int g) { return reports::WindowRowName(component_name(g)); }

// Item `item` of the core's component list 519.
std::string list_text(int item) {
    rt::FText<1024> buf;
    buf.blank();
    rt::int32 it = item;
    qor::FORSTR(2, 519, it, buf);
    std::string s = buf.str();
    const auto nul = s.find('\0');
    if (nul != std::string::npos) s.resize(nul);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s.empty() ? " " : s;
}

// Whether component type g is present in zone z, and its annual heat loss.
bool component(int z, int g, float& value) {
    using namespace qor;
    if (g == 3 || g >= 18) {
        const int w = g == 3 ? 9 : g - 17;
        value = SUMMR1.ZONSUM(z, w, 3);
        return value > 0.01f;
    }
    value = CALDAT.QCOMP(g);
    return RAWDAT.NTRIES(g) >= 1;
}

}  // namespace

CComparisonReport::CComparisonReport() : m_core(std::make_unique<CoreSnapshot>()) {
    for (long& b : m_blocks) b = -1;
}

CComparisonReport::~CComparisonReport() {
    // The core goes back to the house (and units) it held before the
    // report's houses were calculated into it.
    if (m_core) m_core->Restore();
    for (int i = 4; i >= 0; --i) m_rows[i].clear();
}

bool CComparisonReport::On(int section) { return qor::CMPDAT.CMPFLG(section) == 1; }

void CComparisonReport::Key(BlockId id, const std::string& key, const std::string& value) {
    if (m_blocks[id] < 0) return;
    m_pReport->AddData(key.c_str(), value.c_str(), m_blocks[id], 0);
}

std::string CComparisonReport::D(int n) const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "D%i%i", m_houseCount, n);
    return buf;
}

std::string CComparisonReport::ColumnLabel(std::string label) {
    while (!label.empty() && label.back() == ' ') label.pop_back();
    auto cut = [&](const char* e) {
        const std::size_t n = std::strlen(e);
        if (label.size() >= n && label.compare(label.size() - n, n, e) == 0) {
            label.resize(label.size() - n);
            return true;
        }
        return false;
    };
    cut(".hdf");
    if (!cut(".hse")) cut(".HSE");
    return label.empty() ? " " : label;
}

void CComparisonReport::WriteSummary() {
    m_houseCount = 0;
    m_units = qor::DEVICE.IODFLT(4) - 1;
    m_language = qor::DEVICE.IODFLT(6);
    for (float& t : m_fuelCostTotals) t = 0;
    for (bool& r : m_columnRated) r = false;
    for (long& b : m_blocks) b = -1;
    m_zone3Shown = false;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    const long title = Block("Title");
    Data("RUVOVARVER", VersionMarkup(), title);
    Data("ImagePath", ImageFolder(), title);
    auto add = [&](BlockId id) { m_blocks[id] = Block(kBlockNames[id]); };
    auto header_row = [&](BlockId id) { m_pReport->AddTableRow("ComponentTable", "Header", m_blocks[id], 0); };
    add(TableHeader);
    if (On(1) || On(2)) add(ComponentAnnualHeatLoss);
    if (On(1)) {
        add(Zone1);
        header_row(Zone1);
        add(Zone1Total);
    }
    if (On(2)) {
        add(InterZone);
        add(Zone2);
        header_row(Zone2);
        add(Zone2Total);
    }
    add(Zone3);
    add(Zone3Total);
    Key(Zone3Total, "Zone3HideOpen", "<!--");
    Key(Zone3Total, "Zone3HideClose", "-->");
    if (On(1)) add(Ventilation);
    if (On(4)) add(AirLeakageAndVentilation);
    if (On(5)) add(AnnualSpaceHeating);
    m_ratingShown = false;
    add(Davevoroz);
    if (On(6)) add(SpaceCooling);
    if (On(7)) {
        add(AnnualDHW);
        add(AnnualLAF);
    }
    if (On(8)) {
        add(FuelComp);
        header_row(FuelComp);
    }
    if (On(9)) {
        add(FuelCost);
        header_row(FuelCost);
        add(FuelCostTotal);
    }
    if (On(10)) add(SpaceHeatPerf);
    if (On(11)) add(AirConPerf);
    AddFooter();
}

int CComparisonReport::FindRow(const RowList& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i][2] == name) return int(i);
    return -1;
}

void CComparisonReport::InitRow(Row& row) const {
    char buf[16];
    for (int i = 0; i < 5; ++i) {
        std::snprintf(buf, sizeof buf, "%i%%", m_widths[i]);
        row[std::size_t(2 * i + 1)] = buf;
    }
    row[0] = "#FFFFFF";
    for (int c = 4; c <= 10; c += 2)
        if (row[std::size_t(c)].empty()) row[std::size_t(c)] = f1(0.0);
}

void CComparisonReport::SetColumnWidths(int component, int h1, int h2, int h3, int h4) {
    m_widths[0] = component;
    m_widths[1] = h1;
    m_widths[2] = h2;
    m_widths[3] = h3;
    m_widths[4] = h4;
    for (BlockId id : {TableHeader, ComponentAnnualHeatLoss, Zone1Total, InterZone, Zone2Total, Zone3Total, Ventilation,
                       AirLeakageAndVentilation, AnnualSpaceHeating, Davevoroz, SpaceCooling, AnnualDHW, AnnualLAF,
                       FuelCostTotal,
                       SpaceHeatPerf, AirConPerf})
        if (m_blocks[id] >= 0) WriteUnitAndWidthKeys(m_blocks[id]);
}

void CComparisonReport::WriteUnitAndWidthKeys(long block) {
    const std::pair<const char*, int> labels[] = {{"Vol3", 2}, {"Ch3", 1},     {"KWH", 12}, {"KW", 17},
                                                  {"MJ", 6},   {"LITRES", 11}, {"CM2", 18}, {"WATTS", 5}};
    for (const auto& l : labels) Data(l.first, GetUnitLabel(l.second), block);
    const char* keys[5] = {"CompWidth", "F1Width", "F2Width", "F3Width", "F4Width"};
    char buf[16];
    for (int i = 0; i < 5; ++i) {
        std::snprintf(buf, sizeof buf, "%i%%", m_widths[i]);
        Data(keys[i], buf, block);
    }
}

void CComparisonReport::WriteRow(int list, const std::string& name, const std::string& value) {
    RowList& rows = m_rows[list];
    const std::size_t v = std::size_t(2 * m_houseCount + 2);
    const int at = FindRow(rows, name);
    if (at >= 0) {
        rows[std::size_t(at)][v] = value;
        return;
    }
    Row row;
    InitRow(row);
    // A new row starts with every value cell empty but its own: the
    // earlier columns get 0.0 when the table is written.
    for (int c = 4; c <= 10; c += 2) row[std::size_t(c)].clear();
    row[0] = "#FFFFFF";
    row[2] = name;
    row[v] = value;
    rows.push_back(row);
}

bool CComparisonReport::AddHouseColumn(IHouseDocument* pdoc, CResultSet* pset, const std::string& label) {
    using namespace qor;
    if (m_houseCount >= 4) return false;
    CResultSet none;
    CResultSet& set = pset ? *pset : none;
    const bool murb = pdoc && pset && pdoc->IsMURB();
    IBridgeDocument* bd = dynamic_cast<IBridgeDocument*>(pdoc);
    const int c = ++m_houseCount;
    const int* w = kWidths[c];
    SetColumnWidths(w[0], w[1], w[2], w[3], w[4]);
    // The house into the report's units (the saved core is put back when
    // the report is done).
    {
        const char current = RAWCHR.IMUCHR()[0];
        char wanted = current;
        if (m_units == 0) wanted = 'M';
        if (m_units == 1) wanted = 'I';
        if (m_units == 2) wanted = 'U';
        if (wanted != current) {
            const char from[2] = {current, 0}, to[2] = {wanted, 0};
            CVUNIT(std::string_view(from, 1), std::string_view(to, 1));
            RAWCHR.IMUCHR() = std::string_view(to, 1);
        }
    }
    const std::string col = std::to_string(c);
    Text(("File" + col).c_str(), ColumnLabel(label), m_blocks[TableHeader]);  // a user's file name: escaped
    // The calculation's MJ and W in the report's units.
    const float E = float(sect::report_factor(*this, units::Quantity::Energy)),
                P = float(sect::report_factor(*this, units::Quantity::Power));
    // kWh of the calculation in the unit of the "kWh" rows (million Btu in
    // the other unit systems).
    const double kwh = sect::report_factor(*this, units::Quantity::EnergyKWh);
    // The building's primary and secondary hot-water energy: the sums over
    // its units.
    float murbPrimary = 0, murbSecondary = 0;
    for (int u = 0; u < 32; ++u) {
        murbPrimary += set.m_unitHotWaterPrimary[u];
        murbSecondary += set.m_unitHotWaterSecondary[u];
    }
    float zoneTotal[3] = {0, 0, 0};
    bool zoneRan[3] = {false, false, false};

    // Zone 1.
    if (On(1)) {
        zoneRan[0] = true;
        for (int g : kZoneTypes[0]) {
            float v = 0;
            if (!component(1, g, v)) continue;
            zoneTotal[0] += v;
            std::string name;
            if (g >= 18) name = window_row_name(g);
            else if (g >= 4) name = list_text(g - 3);
            else name = component_name(g);
            WriteRow(0, name, f1(v));
        }
        Key(Zone1Total, "HeatLoss" + col, f1(zoneTotal[0]));
        Key(Ventilation, "D" + col, f1(murb ? set.m_heatLoss[6] : CALDAT.QCOMP(27)));
    }
    // Zone 2.
    if (On(2)) {
        zoneRan[1] = true;
        if (CALDAT.HtdBsm != 0 && RAWDAT.NTRIES(26) >= 1) Key(InterZone, "D" + col, f1(E * RAWDAT.GENDAT(22)));
        // The basement's above-grade loss shared among its walls, floor
        // headers and pony walls as the full report shares it.  The core's
        // RSI values are only read: a value below 0.01 counts as 0.01 here.
        const float arnet[3] = {CALDAT.ARNET(10), CALDAT.ARNET(14), CALDAT.ARNET(15)};
        float rsi[3], ua[3], share[3];
        int k = 0;
        for (int g : {10, 14, 15}) rsi[k++] = std::max(CALDAT.RVALUE(g), 0.01f);
        basement_above_grade_parts(ua[0], ua[1], ua[2]);
        qor::basement_wall_loss_shares(CALDAT.QCOMP(10), arnet, rsi, ua, share);
        for (int g : kZoneTypes[1]) {
            float v = 0;
            if (!component(2, g, v)) continue;
            if (g == 10) v = share[0];
            if (g == 14) v = share[1];
            if (g == 15) v = share[2];
            zoneTotal[1] += v;
            if (g == 10) WriteRow(1, list_text(7), f1(v));
            else if (g == 3 || g == 11 || g == 14 || g == 15 || g >= 18) WriteRow(1, component_name(g), f1(v));
        }
        Key(Zone2Total, "HeatLoss" + col, f1(zoneTotal[1]));
    }
    // Zone 3 (a crawl space).
    if (On(3) && RAWCHR.BSMINS(1).str() != " ") {
        zoneRan[2] = true;
        if (!m_zone3Shown) {
            m_zone3Shown = true;
            m_pReport->AddTableRow("ComponentTable", "Header", m_blocks[Zone3], 0);
            Key(Zone3Total, "Zone3HideOpen", " ");
            Key(Zone3Total, "Zone3HideClose", " ");
        }
        float other = 0;
        for (int g : kZoneTypes[2]) {
            float v = 0;
            if (!component(3, g, v)) continue;
            if (g >= 18) {
                WriteRow(2, component_name(g), f1(v));
                zoneTotal[2] += v;
            } else {
                other += CALDAT.QCOMP(g);
                zoneTotal[2] += CALDAT.QCOMP(g);
            }
        }
        WriteRow(2, list_text(4), f1(other));
        Key(Zone3Total, "HeatLoss" + col, f1(zoneTotal[2]));
    }

    const auto& K = CALDAT;
    const auto& S = SUMMR1;
    const auto& R = RAWDAT;
    auto key = [&](BlockId b, int n, const char* fmt, double v) { Key(b, D(n), Format(fmt, v)); };
    // Air leakage and ventilation.
    if (On(4)) {
        const BlockId b = AirLeakageAndVentilation;
        key(b, 1, "%.1f", R.HSEVOL);
        // The calculation's envelope area is in m2 whatever the house's units.
        key(b, 2, "%.1f", K.Sarea * sect::report_factor(*this, units::Quantity::Area));
        key(b, 3, "%.3f", murb ? set.m_airChange[12][0] : K.AACHR(1, 13));
        key(b, 4, "%.1f", R.LEAKAR);
        // Flows as air changes of the ventilated volume: L/s x 3.6 / m3.
        // The volume the calculation took stays in m3; the house's flows
        // are in its units, taken back to L/s.
        const float V = K.VolHse > 0 ? K.VolHse : 1.0f;
        const double ls = 1.0 / sect::report_factor(*this, units::Quantity::Flow);
        auto changes = [&](double flow) { return flow * ls * qor::unit_facts::kMetricAirChangePerFlow<double> / V; };
        // The central system's air changes, those of the other exhaust
        // fans, and the central system's supply and exhaust.
        key(b, 5, "%.3f", R.VNTACH);
        key(b, 6, "%.3f", changes(HRVDAT.VNTOEX));
        key(b, 7, "%.3f", changes(HRVDAT.VNTSUP));
        key(b, 8, "%.3f", changes(HRVDAT.VNTEXH));
        key(b, 9, "%.1f", HRVDAT.HRVEFF(13));
        key(b, 10, "%.1f", E * r4(HRVDAT, 316));
        key(b, 11, "%.1f", E * qor::unit_facts::kMJPerKWh<float> * r4(HRVDAT, 320));
        key(b, 12, "%.1f", E * S.VFANOS);
        key(b, 13, "%.1f", E * r4(HRVDAT, 328));
    }
    // Annual space heating.
    if (On(5)) {
        const BlockId b = AnnualSpaceHeating;
        const float G1 = K.IGNANN, G2 = K.SGNANN;
        float T = K.GHLANN;
        if (murb) {
            T = (zoneRan[0] ? zoneTotal[0] + set.m_heatLoss[6] : 0.0f) + zoneTotal[1] + zoneTotal[2];
        }
        key(b, 1, "%.0f", K.DSGNHL);  // W in every unit system, as its label says
        key(b, 2, "%.1f", T);
        key(b, 3, "%.2f", R.RDR12);
        key(b, 4, "%.1f", G1);
        key(b, 5, "%.1f", K.IGNFRC * 100);
        key(b, 6, "%.1f", G2);
        key(b, 7, "%.1f", K.SGNFRC * 100);
        key(b, 8, "%.1f", E * r4(HRVDAT, 328));
        key(b, 9, "%.1f", murb ? T - G1 - G2 : K.AUXANN);
        if (murb) {
            key(b, 10, "%.1f", T - G1 - G2 + E * (murbPrimary + murbSecondary));
            key(b, 11, "%.1f", set.GetWeightedAnnualEnergy(bd));
        } else {
            key(b, 10, "%.1f", E * S.ASDHEC);
            key(b, 11, "%.1f", E * S.ASTTAR);
        }
    }
    // Rating: written for every column that has one; the section stays
    // when any column has a rating (a column without one shows an empty
    // cell).
    {
        const BlockId b = Davevoroz;
        if (murb) {
            const float rating = set.GetRating(bd);
            key(b, 0, "%.1f", rating);
            key(b, 1, "%.2f", R.AIR50P);
            key(b, 2, "%.3f", R.GENDAT(94));
            key(b, 3, "%.3f", R.GENDAT(95));
            m_columnRated[c - 1] = std::fabs(rating) > 0.01f;
        } else if (std::fabs(R.GENDAT(123)) > 0.01f) {
            key(b, 0, "%.1f", R.GENDAT(123));
            key(b, 1, "%.2f", R.AIR50P);
            // The month's figures of the monthly table the full report
            // prints for the same run.
            const qor::LowestMonthAirChanges low = qor::lowest_month_air_changes(qor::kReportAirChangeTie);
            key(b, 2, "%.3f", low.natural);
            key(b, 3, "%.3f", low.total);
            m_columnRated[c - 1] = true;
        }
        m_ratingShown = false;
        for (bool r : m_columnRated) m_ratingShown = m_ratingShown || r;
    }
    // Space cooling.
    if (On(6)) {
        const BlockId b = SpaceCooling;
        if (murb) {
            for (int n = 1; n <= 3; ++n) Key(b, D(n), "N.A.");
        } else {
            // The capacity as the core holds it in the report's units, in
            // watts as its label says in every unit system.
            key(b, 1, "%.0f", units::convert_figure(units::Quantity::Power, COOLCM.ACDTOT, m_units, units::kMetric));
            key(b, 2, "%.1f", S.FULCON(1, 2) * kwh);
            key(b, 3, "%.3f", COOLCM.ACMCOP(13));
        }
    }
    // Hot water and base loads.
    if (On(7)) {
        const BlockId b = AnnualDHW;
        int i1 = 1, i2 = 2;
        if (R.SPDWSQ(3) > 0) i1 = R.SPDWSQ(3), i2 = R.SPDWSQ(4);
        auto eff = [&](int i) { return i + 1 >= 1 && i + 1 <= 4 ? R.SPDWEF(i + 1) : 0.0f; };
        const float load = S.DHWANN, prim = murb ? murbPrimary : S.DHWEN1,
                    sec = murb ? murbSecondary : S.DHWEN2;
        // The house is held in the report's units: litres, imperial or US
        // gallons a day as they are.
        key(b, 1, "%.1f", R.HOTWAT);
        // The energies are MJ (MBtu in the other unit systems).
        key(b, 2, "%.1f", E * load);
        key(b, 3, "%.1f", E * prim);
        if (murb) Key(b, D(4), "N.A.");
        else key(b, 4, "%.1f", eff(i1));
        key(b, 5, "%.1f", E * sec);
        if (murb) Key(b, D(6), "N.A.");
        else key(b, 6, "%.1f", eff(i2));
        key(b, 7, "%.1f", E * (prim + sec));
        const BlockId l = AnnualLAF;
        key(l, 1, "%.1f", (R.GENDAT(12) + R.GENDAT(13) + R.GENDAT(14) + R.EXTELC) * 365.0f * kwh);
        key(l, 2, "%.1f", S.FANSUM(4, 1) * kwh);
        key(l, 3, "%.1f", S.FANSUM(4, 2) * kwh);
        key(l, 4, "%.1f", S.FANSUM(4, 3) * kwh);
    }
    // Fuel consumption and costs: fuels 1, 2, 3, 4, then electricity.
    static const int kFuels[5] = {1, 2, 3, 4, 0};
    // Their quantities are the calculation's kWh, m3, litres and cords:
    // electricity in million Btu in the other unit systems, gas, oil and
    // propane in the full report's units and words (cubic feet, imperial or
    // US gallons), wood in cords.
    auto fuel_unit = [&](int f) {
        if (f == 0) return reports::FuelUnit{GetUnitLabel(12), kwh};
        if (f == 4) return reports::FuelUnit{GetUnitLabel(16), 1.0};
        if (f == 1 && m_units == 0) return reports::FuelUnit{GetUnitLabel(13), 1.0};  // m3 as the page writes it
        return reports::ReportFuelUnit(*this, f + 1);
    };
    for (int f : kFuels) {
        const float q = murb ? set.m_fuelQuantity[f] : S.FULCON(f + 1, 5);
        if (!(q > 0.000001f)) continue;
        const std::string name = FixedText(qor::fuel_source_field(f + 1));
        if (On(8)) {
            const reports::FuelUnit unit = fuel_unit(f);
            WriteRow(3, name + " (" + unit.label + ")", f1(q * unit.factor));
        }
        if (On(9)) {
            const float cost = murb ? set.m_annualCost[f] : FUELC01.FCOSTA(f + 1);
            WriteRow(4, name, f1(cost));
            m_fuelCostTotals[c - 1] += cost;
        }
    }
    // Monthly heating system performance.
    const float F = m_units == 0 ? qor::unit_facts::kMJPerKWh<float> : P * qor::unit_facts::kMilli<float>;
    if (On(10)) {
        float s[8] = {};
        int running = 0;
        for (int m = 1; m <= 12; ++m) {
            s[1] += F * HEATPM.ESPHR(m);
            s[2] += F * HEATPM.FURNEN(m);
            s[3] += F * HEATPM.PILOTE(m);
            s[4] += F * HEATPM.FANEN(m);
            s[5] += F * HEATPM.HPMPEN(m);
            s[6] += F * (HEATPM.FURNEN(m) + HEATPM.PILOTE(m) + HEATPM.FANEN(m) + HEATPM.HPMPEN(m));
            s[7] += HEATPM.COPMON(m);
            if (HEATPM.COPMON(m) > 0) ++running;
        }
        // A sum of monthly COPs means nothing to a reader: their mean over
        // the months the system runs.
        s[7] = running > 0 ? s[7] / float(running) : 0.0f;
        for (int n = 1; n <= 6; ++n) key(SpaceHeatPerf, n, "%.1f", s[n]);
        key(SpaceHeatPerf, 7, "%.2f", s[7]);
    }
    // Monthly air-conditioning performance.
    if (On(11)) {
        if (murb) {
            for (int n = 1; n <= 8; ++n) Key(AirConPerf, D(n), "N.A.");
        } else {
            float s[9] = {};
            int running = 0;
            for (int m = 1; m <= 12; ++m) {
                s[1] += F * COOLCM.ACSCL(m);
                s[2] += F * COOLCM.ACLCL(m);
                s[3] += COOLCM.unit_electricity(m);
                s[4] += COOLCM.ACIFE(m);
                s[5] += COOLCM.ACVE(m);
                s[6] += COOLCM.ACTEN(m);
                s[7] += COOLCM.ACMCOP(m);
                if (COOLCM.ACMCOP(m) > 0) ++running;
            }
            // The mean, not the sum, of the monthly COP over the months the
            // air conditioner runs; the relative humidity is the mean over
            // the hours it runs, the full report's annual figure (months
            // without cooling have none to count).
            s[7] = running > 0 ? s[7] / float(running) : 0.0f;
            s[8] = COOLCM.ACRH(13);
            for (int n = 1; n <= 6; ++n) key(AirConPerf, n, "%.1f", s[n]);
            key(AirConPerf, 7, "%.2f", s[7]);
            key(AirConPerf, 8, "%.1f", s[8]);
        }
    }
    return true;
}

void CComparisonReport::WriteTable() {
    if (!m_ratingShown) {
        Key(Davevoroz, "DavevorozCommentOutStart", "<!--");
        Key(Davevoroz, "DavevorozCommentOutEnd", "-->");
    }
    const BlockId blocks[5] = {Zone1, Zone2, Zone3, FuelComp, FuelCost};
    for (int l = 0; l < 5; ++l) {
        if (m_blocks[blocks[l]] < 0) continue;
        for (Row& row : m_rows[l]) {
            InitRow(row);
            const std::vector<std::string> values(row.begin(), row.end());
            m_pReport->AddTableRow("ComponentTable", "Body", &values, m_blocks[blocks[l]], 0);
        }
    }
    for (int i = 1; i <= m_houseCount; ++i) Key(FuelCostTotal, "D" + std::to_string(i), f1(m_fuelCostTotals[i - 1]));
}

namespace reports {
std::string WriteComparisonReport(CComparisonReport& report) {
    return WriteReport(*report.Report(), "QORCReport.htm");
}
}  // namespace reports
