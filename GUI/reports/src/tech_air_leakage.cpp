// The air leakage and ventilation sections of the two technical reports:
// air tightness, the leakage model, infiltration flows and the ventilation
// requirement; then the central system, the other fans, the flows and their
// balance and the annual ventilation loads.  Each report gathers its values
// (the full house report from the core, the multi-unit report from the
// house document and its result set) and one writer adds the blocks.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridge/result_set.h"
#include "model/model_context.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "qor/services.h"
#include "reports/tech_reports.h"
#include "section_util.h"

using namespace reports;
using namespace reports::sect;

namespace reports {

struct AirLeakageValues {
    float sarea = 0, estimated = 0, air50 = 0, entered = 0;
    int pressure = 0, terrain[2] = {}, shield[2] = {};
    float height[2] = {}, fraction[3] = {};
    std::string type;        // the air-tightness type text
    bool listType = false;   // a type "A" to "D" chosen from a list
    int rooms[6] = {};
    bool murb = false;
    std::string uniChr, vfl;
    double kf = 1, ka = 1;
};

void WriteAirLeakage(CReportBase& r, const AirLeakageValues& v) {
    CHTMLReport& rep = *r.Report();
    const double fa = v.listType ? 0.4 : 1.0;
    long b = r.Block("AirLeakageAndVentilation");
    r.Data("SAREA", F("%.2f", v.sarea), b);
    r.Data("LKAL", r.GetUnitLabel(1), b);
    const std::string pressure = r.GetListText(6552, v.pressure);
    if (!v.listType) {
        b = r.Block("AirTightness1270");
        r.Data("AIR50P", F("%.2f", v.air50), b);
        r.Text("TglSt2", pressure, b);
        r.Data("LEAKAR", F("%.2f", v.entered), b);
        r.Data("UniChr", v.uniChr, b);
    } else {
        b = r.Block("AirTightness1269");
        r.Text("TglSt1", r.GetListTextForKey(6550, v.type), b);
    }
    b = r.Block("AirLeakageAndVentilation2");
    r.Data("LKAL", r.GetUnitLabel(0), b);
    r.Text("TerrainDescrip1", r.GetListText(6554, v.terrain[0]), b);
    r.Data("Height1", F("%.1f", v.height[0]), b);
    r.Text("TerrainDescrip2", r.GetListText(6554, v.terrain[1]), b);
    r.Data("Height2", F("%.1f", v.height[1]), b);
    r.Text("Shield1", r.GetListText(6556, v.shield[0]), b);
    r.Text("Shield2", r.GetListText(6556, v.shield[1]), b);
    r.Data("LeakCeil", F("%.3f", v.fraction[0]), b);
    r.Data("LeakWalll", F("%.3f", v.fraction[1]), b);
    r.Data("LeakFloor", F("%.3f", v.fraction[2]), b);
    if (v.listType) {
        b = r.Block("EstimatedELArea");
        r.Data("UniChr", r.GetUnitLabel(18), b);
        r.Text("Pressure", pressure, b);
        r.Data("LeakArea", F("%.2f", v.estimated), b);
    }
    b = r.Block("AirLeakageAndVentilation3");
    r.Data("UniChr", "Pa.", b);
    r.Text("Pressure", pressure, b);
    r.Data("value", F("%.4f", v.entered / (v.sarea + 0.01)), b);
    r.Data("units", r.GetUnitLabel(21), b);
    const double q10 = fa * 0.249187 * v.estimated * v.kf / v.ka;
    r.Data("IFL5", F("%.0f", q10 * 0.63729), b);
    r.Data("IFL10", F("%.0f", q10), b);
    r.Data("VFL", v.vfl, b);
    if (fa < 0.9) {
        b = r.Block("EstimatedELA");
        r.Data("EstAir", F("%.2f", fa * v.entered), b);
        r.Data("UniChr", r.GetUnitLabel(18), b);
    }
    // The ventilation the rooms (or dwelling units) require.
    int S = 0;
    for (int i = 0; i < 5; ++i) S += v.rooms[i];
    if (S <= 0) return;
    b = r.Block("F326VentReq");
    Table t{rep, b, "VentReqTable"};
    const std::string unit = core_unit(r, 19);
    auto label = [&](unsigned code) { return r.GetListText(7110, int(code)); };
    auto row = [&](const std::string& name, int count, double rate) {
        t.row({"#FFFFFF", esc(name), I(count), F("%.1f", rate * v.kf), unit, F("%.1f", count * rate * v.kf)});
    };
    if (v.murb) {
        const std::string names[5] = {label(1) + ", " + label(2), label(3), label(4), label(5), label(6)};
        const double rates[5] = {15, 22.5, 30, 37.5, 15};
        for (int i = 0; i < 5; ++i)
            if (v.rooms[i] > 0) row(names[i], v.rooms[i], rates[i]);
    } else {
        // A house's rooms by the kinds the calculation counts them in (the
        // text report's names), not a multi-unit building's unit kinds.
        std::string names[5];
        for (int i = 0; i < 5; ++i) names[i] = CoreListItem(502, i + 1);
        for (int i = 0; i < 5; ++i) {
            if (v.rooms[i] <= 0) continue;
            if (i == 2) {
                // The main bedroom needs 10 L/s, every further bedroom 5.
                row(names[i], 1, 10);
                if (v.rooms[i] > 1) row(names[i], v.rooms[i] - 1, 5);
            } else {
                row(names[i], v.rooms[i], 5);
            }
        }
    }
    r.Data("Flow", F("%.1f", (v.rooms[5] - 1) * 5 * v.kf), b);
    r.Data("FlowRate", unit, b);
}

struct VentilationValues {
    bool record = true;  // the multi-unit report's ventilation record is there
    int type = 0, schedule = 0, dryer = 9, otherFans = 0, runStatus = 0;
    std::string equip1 = " ", equip2 = " ";
    float temp[2] = {}, eff[2] = {}, fanPower[2] = {}, preheater = 0, hrvtst = 0, perv5 = 0, hcf = 0, mdeplm = 0;
    int ductInt[2][3] = {};
    float ductReal[2][3] = {};
    float monthly[12] = {};
    std::string month[12];
    float supply = 0, exhaust = 0, supplyAch = 0, exhaustAch = 0;
    float dryerFlow = 0, devices = 0, otherSupply = 0, otherExhaust = 0, ratedExhaust = 0;
    int S = 0;
    std::string reqRate;  // "ReqVentRate" of block F326Req
    float reqAch = 0;
    float centralFlow = 0, C = 0, volume = 0;
    float gross = 0, hrvEff = 0, fan1 = 0, fan2 = 0, netLeak = 0;
    double kf = 1, ke = 1;
    // The flow the rating adds to reach its air change target, in the
    // report's units (0 when it adds none): the central system the blocks
    // then hold is the rating's, in place of the one the house describes.
    double ratingAdded = 0;
};

void WriteVentilationSummary(CReportBase& r, const VentilationValues& v) {
    CHTMLReport& rep = *r.Report();
    const std::string U = core_unit(r, 19);
    const double tol = 0.12 * v.kf;
    const bool central = v.C > 0.00001f;
    if (v.ratingAdded > 0) {
        const long b = r.Block("RatingVentilation");
        r.Data("Flow", F("%.2f", v.ratingAdded), b);
        r.Data("VFL", U, b);
    }
    if (central && v.record) {
        long b = r.Block("CentVentSys");
        r.Text("SysTyp", r.GetListText(6558, v.type), b);
        r.OptionalText("HseId0(9)", v.equip1, b);
        r.OptionalText("HseId0(10)", v.equip2, b);
        if (v.type == 2) {
            // The test data only of a heat recovery ventilator.
            const long hrv = r.Block("CentVentHRV");
            const long b = hrv;
            r.Data("DEGREZ", r.GetUnitLabel(10), b);
            r.Data("VFL", U, b);
            r.Data("Temp1", F("%.1f", v.temp[0]), b);
            r.Data("PHTKW1", F("%.0f", v.fanPower[0]), b);
            r.Data("Temp2", F("%.1f", v.temp[1]), b);
            r.Data("PHTKW2", F("%.0f", v.fanPower[1]), b);
            r.Data("PRHCAP", F("%.0f", v.preheater), b);
            r.Data("HRVTST1", F("%.0f", v.eff[0]), b);
            r.Data("HRVTST2", F("%.0f", v.eff[1]), b);
            r.Data("HRVTST", F("%.0f", v.hrvtst), b);
            r.Data("PERV5", I(long(std::floor(v.kf * v.perv5 + 0.5))), b);
            r.Data("HCF", F("%.0f", v.hcf), b);
        }
        if (v.mdeplm > 0) {
            b = r.Block("VentCombApp");
            r.Data("MDepLm", F("%.2f", v.mdeplm), b);
        } else {
            r.Block("NoVentCombApp");
        }
        // The ducts only when the house describes some (a location or a
        // length), never two lines of "N/A" and zeros.
        bool ducts = false;
        for (int d = 0; d < 2; ++d)
            ducts = ducts || v.ductInt[d][0] > 0 || v.ductInt[d][1] > 0 || v.ductReal[d][0] > 0;
        if (ducts) {
            b = r.Block("CentVentSys2");
            r.Data("u1", r.GetUnitLabel(0), b);
            r.Data("u2", r.GetUnitLabel(3), b);
            r.Data("u3", core_unit(r, 4), b);
            for (int d = 0; d < 2; ++d) {
                const std::string s = d == 0 ? "" : "2";
                // Named by the core's list, which keeps the name of the
                // heated space (4) the page no longer offers.
                const int loc = v.ductInt[d][0];
                r.Text(("Loc" + s).c_str(), loc >= 1 && loc <= 4 ? CoreEquipmentName(190, loc) : r.GetListText(6572, loc), b);
                r.Text(("Type" + s).c_str(), r.GetListText(6574, v.ductInt[d][1]), b);
                r.Data(("Len" + s).c_str(), F("%.1f", v.ductReal[d][0]), b);
                r.Data(("Dia" + s).c_str(), F("%.1f", v.ductReal[d][1]), b);
                r.Data(("Insualtion" + s).c_str(), F("%.1f", v.ductReal[d][2]), b);
                r.Text(("SealChar" + s).c_str(), r.GetListText(6576, v.ductInt[d][2]), b);
            }
        }
        if (v.schedule == 2) {
            b = r.Block("OperSched1");
            r.Text("OperSchedName", r.GetListText(6558, v.type), b);
            Table t{rep, b, "OperSched1Table"};
            t.header_key(t.header(), "Rate", U);
            // The share of the system's flow: its supply, or its exhaust for
            // a system that only exhausts.
            const double flow = v.supply > 0 ? v.supply : v.exhaust;
            for (int m = 1; m <= 6; ++m)
                t.row({m % 2 == 1 ? "#FFFFFF" : "#EEEEEE", esc(v.month[m - 1]), F("%.2f", v.monthly[m - 1]),
                       F("%.2f", v.monthly[m - 1] * flow * 0.01), esc(v.month[m + 5]), F("%.2f", v.monthly[m + 5]),
                       F("%.2f", v.monthly[m + 5] * flow * 0.01)});
        } else if (v.schedule == 3) {
            b = r.Block("MechVentFanPow");
            r.Data("PHTKW1", F("%.2f", v.fanPower[0]), b);
        }
    }
    const bool dryer = v.record && v.dryer < 5;
    const bool others = v.record && v.otherFans == 2;
    if (dryer || v.devices > 0.1f || others) {
        long b = r.Block("SecondaryFansOtherExhaoustApps");
        r.Data("FlowUnits", U, b);
        if (others) {
            b = r.Block("OtherFans");
            r.Data("Supply", F("%.2f", v.otherSupply), b);
            r.Data("Exhaust", F("%.2f", v.otherExhaust), b);
        }
        if (dryer) {
            b = r.Block("Dryer");
            r.Data("Exhaust", F("%.2f", v.dryerFlow), b);
        }
        if (v.devices > 0.1f) {
            b = r.Block(r.Units() == 0 ? "DevicesOverM" : "DevicesOverI");
            r.Data("Exhaust", F("%.2f", v.devices), b);
        }
        if (dryer) r.Block(v.dryer == 1 ? "DryVent" : "NotDryVent");
        if (others) {
            b = r.Block("RateFanPow");
            r.Data("Exhaust", F("%.2f", v.ratedExhaust), b);
        }
    }
    bool balance = false, balanced = true;
    r.Block("AirLeakAndVentSummary");
    if (v.S > 0) {
        const long b = r.Block("F326Req");
        r.Data("ReqVentRate", v.reqRate, b);
        r.Data("VFL", U, b);
        r.Data("MACH", F("%.2f", v.reqAch), b);
    }
    if (central && v.record) {
        balance = true;
        if (v.type == 2) {
            const long b = r.Block("CentVentSuppRate");
            r.Data("ReqVentRate", F("%.3f", v.centralFlow), b);
            r.Data("VFL", U, b);
            r.Data("MACH", F("%.2f", v.C), b);
        } else {
            long b = r.Block("CentVentRate");
            r.Data("ReqVentRate", F("%.3f", v.supply), b);
            r.Data("VFL", U, b);
            r.Data("MACH", F("%.2f", v.supplyAch), b);
            // Supply and exhaust that differ (an exhaust-only system) are
            // said to be unbalanced.
            const bool unbalanced = std::fabs(v.supply - v.exhaust) > tol;
            const std::string state =
                unbalanced ? reports::Label(7690, "Unbalanced") : reports::Label(7630, "Balanced");
            r.Data("Balance", state, b);
            if (unbalanced) {
                b = r.Block("CentVentExRate");
                r.Data("ReqVentRate", F("%.3f", v.exhaust), b);
                r.Data("VFL", U, b);
                r.Data("MACH", F("%.2f", v.exhaustAch), b);
                r.Data("Balance", state, b);
            }
            balanced = !unbalanced;
        }
    }
    if (others) {
        balance = true;
        const long b = r.Block("OtherVentExRate");
        r.Data("VFL", U, b);
        r.Data("ReqVentRate1", F("%.3f", v.otherSupply), b);
        r.Data("ReqVentRate2", F("%.3f", v.exhaust), b);
        // A house without a volume shows 0 air changes.
        const double per = qor::unit_facts::air_change_per_flow<double>(r.Units() == 0);
        r.Data("MACH2", F("%.2f", v.volume != 0 ? v.otherExhaust * per / v.volume : 0.0), b);
    }
    if (balance)
        r.Data("Balance", balanced ? reports::Label(7630, "Balanced") : reports::Label(7690, "Unbalanced"),
               r.Block("TotBal"));
    if (v.runStatus > 0) {
        const long b = r.Block("AirLeakAndVentSummary2");
        r.Data("ENUN", r.GetUnitLabel(6), b);
        r.Data("GrossLoad", F("%.3f", v.ke * v.gross), b);
        r.Data("HRVEFF(13)", F("%.3f", v.hrvEff), b);
        r.Data("ElecLoadHH", F("%.3f", v.ke * v.fan1 * qor::unit_facts::kMJPerKWh<double>), b);
        r.Data("ElecLoadNonHH", F("%.3f", v.ke * v.fan2), b);
        r.Data("NetAirLeakage", F("%.3f", v.ke * v.netLeak), b);
    }
}

}  // namespace reports

// ------------------------------------------------------------ full house
void CFullHouseReport::AddAirLeakageSection() {
    using namespace qor;
    trace_section("AddAirLeakageSection");
    AirLeakageValues v;
    // The calculation keeps the envelope area and the estimated leakage
    // area in m2 and cm2 whatever the house's units.
    v.sarea = float(CALDAT.Sarea * report_factor(*this, units::Quantity::Area));
    v.estimated = float(CALDAT.LEAKAC * report_factor(*this, units::Quantity::SmallArea));
    v.air50 = RAWDAT.AIR50P;
    v.entered = RAWDAT.LEAKAR;
    v.pressure = RAWDAT.GENDES(58);
    v.terrain[0] = RAWDAT.AIM2DES(1);
    v.terrain[1] = RAWDAT.AIM2DES(2);
    v.shield[0] = RAWDAT.AIM2DES(3);
    v.shield[1] = RAWDAT.AIM2DES(4);
    v.height[0] = RAWDAT.AIM2R(1);
    v.height[1] = RAWDAT.AIM2R(2);
    for (int i = 0; i < 3; ++i) v.fraction[i] = RAWDAT.AIM2R(4 + i);
    v.type = std::string(1, RAWCHR.HSETYP()[0]);
    v.listType = v.type[0] >= 'A' && v.type[0] <= 'D';
    for (int i = 0; i < 6; ++i) v.rooms[i] = RAWDAT.ROOMS(i + 1);
    v.uniChr = core_unit(*this, 18);
    v.vfl = core_unit(*this, 19);
    v.kf = report_factor(*this, units::Quantity::Flow), v.ka = report_factor(*this, units::Quantity::SmallArea);
    WriteAirLeakage(*this, v);
}

void CFullHouseReport::AddVentilationSummarySection() {
    using namespace qor;
    trace_section("AddVentilationSummarySection");
    const auto& H = HRVDAT;
    VentilationValues v;
    v.type = RAWDAT.VNTTYP;
    v.schedule = RAWDAT.GENDES(42);
    v.dryer = RAWDAT.GENDES(27);
    v.otherFans = RAWDAT.GENDES(91);
    v.runStatus = RAWDAT.GENDES(13);
    v.equip1 = FixedText(RAWCHR.HSEID0(9).view());
    v.equip2 = FixedText(RAWCHR.HSEID0(10).view());
    for (int p = 0; p < 2; ++p) {
        v.temp[p] = H.HRVTST(1, p + 1);
        v.eff[p] = H.HRVTST(2, p + 1);
        for (int k = 0; k < 3; ++k) v.ductInt[p][k] = H.INTDD(p + 1, k + 1);
        // The ducts' length, diameter and insulation, in the units the
        // core's values are in (the report's, see AlignCoreUnits).
        for (int k = 0; k < 3; ++k) v.ductReal[p][k] = H.REALDD(p + 1, k + 1);
    }
    v.fanPower[0] = H.HRVPW1;
    v.fanPower[1] = H.HRVPW2;
    v.preheater = H.HRVPRE;
    v.hrvtst = H.HRVCEF;
    v.perv5 = CALDAT.VNTADD;
    v.hcf = H.HRVFAC;
    v.mdeplm = H.HVR13;
    for (int m = 1; m <= 12; ++m) {
        v.monthly[m - 1] = RAWDAT.SCHEDULE(1, m);
        v.month[m - 1] = FixedText(qor::month_abbreviation(m));
    }
    v.supply = H.VNTSUP;
    v.exhaust = H.VNTEXH;
    v.supplyAch = H.HRVTST(1, 4);
    v.exhaustAch = H.HRVTST(2, 4);
    v.dryerFlow = H.EXHFLO(1, 1);
    v.devices = H.EXHFLO(1, 6);
    v.otherSupply = RAWDAT.GENDAT(63);
    v.otherExhaust = H.VNTOEX;
    v.ratedExhaust = H.HVR15;
    for (int i = 1; i <= 5; ++i) v.S += RAWDAT.ROOMS(i);
    v.kf = report_factor(*this, units::Quantity::Flow), v.ke = report_factor(*this, units::Quantity::Energy);
    v.reqRate = F("%.3f", v.kf * CALDAT.VNTRQ1);
    v.reqAch = CALDAT.ACHRQ1;
    v.centralFlow = RAWDAT.VNTFLO;
    v.C = RAWDAT.VNTACH;
    v.volume = CALDAT.VolHse;
    v.gross = H.HVR8;
    v.hrvEff = H.HRVEFF(13);
    v.fan1 = H.HVR9;
    v.fan2 = SUMMR1.VFANOS;
    v.netLeak = H.HVR11;
    // A rating run replaces the house's ventilation by the fans it adds (the
    // rating's ventilation value, held in the house's units); the house's own
    // system is the one its checks and its standard export describe.
    if (RAWDAT.GENDES(87) == 2 && RAWDAT.GENDAT(79) > 0)
        v.ratingAdded = to_report(*this, units::Quantity::Flow, RAWDAT.GENDAT(79), HouseUnits());
    WriteVentilationSummary(*this, v);
}

// ------------------------------------------------------------ multi-unit
void CMurbTechReport::AddAirLeakageSection() {
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    const CNatAirData* n = info.doc ? info.doc->GetNatAirData() : nullptr;
    // Without its natural-air record or results the section is left out.
    if (!n || !m_pResults) return;
    const CVentData* vent = info.doc->GetVentData();
    AirLeakageValues v;
    v.murb = true;
    v.sarea = float(m_pResults->m_envelopeArea * report_factor(*this, units::Quantity::Area));
    v.estimated = float(m_pResults->m_buildingValue * report_factor(*this, units::Quantity::SmallArea));
    v.air50 = n->airChangeAt50Pa;
    // As the building run left it (in cm2), as the full report takes it.
    v.entered = float(qor::RAWDAT.LEAKAR * report_factor(*this, units::Quantity::SmallArea));
    v.pressure = n->leakageInputKey;
    v.terrain[0] = n->stationTerrain;
    v.terrain[1] = n->siteTerrain;
    v.shield[0] = n->wallShielding;
    v.shield[1] = n->flueShielding;
    // The record's heights are in the document's units.
    const double fl = report_factor(*this, units::Quantity::Length, info.doc->GetUnitSystem());
    v.height[0] = float(n->anemometerHeight * fl);
    v.height[1] = float(n->buildingHeight * fl);
    v.fraction[0] = n->leakageFractionCeiling;
    v.fraction[1] = n->leakageFractionWalls;
    v.fraction[2] = n->leakageFractionFloor;
    // A record without fractions leaves the distribution to the
    // calculation: show the fractions the calculation took.
    if (v.fraction[0] + v.fraction[1] + v.fraction[2] <= 0)
        for (int i = 0; i < 3; ++i) v.fraction[i] = qor::RAWDAT.AIM2R(4 + i);
    v.type = std::string(n->airTightnessType.c_str());
    v.listType = !v.type.empty() && v.type[0] >= 'A' && v.type[0] <= 'D';
    if (vent) {
        const int counts[6] = {vent->roomCount1, vent->roomCount2, vent->roomCount3,
                               vent->roomCount4, vent->roomCount5, vent->roomCount6};
        for (int i = 0; i < 6; ++i) v.rooms[i] = counts[i];
    }
    v.uniChr = GetUnitLabel(18);
    v.vfl = GetUnitLabel(19);
    v.kf = report_factor(*this, units::Quantity::Flow), v.ka = report_factor(*this, units::Quantity::SmallArea);
    WriteAirLeakage(*this, v);
}

void CMurbTechReport::AddVentilationSummarySection() {
    using namespace qor;
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    if (!info.doc || !m_pResults) return;
    const CResultSet& r = *m_pResults;
    const CVentData* vent = info.doc->GetVentData();
    VentilationValues v;
    v.kf = report_factor(*this, units::Quantity::Flow), v.ke = report_factor(*this, units::Quantity::Energy);
    v.record = vent != nullptr;
    v.schedule = r.m_ventValues.gendes42;
    v.runStatus = r.m_runStatus;
    v.perv5 = r.m_ventScalars[1];
    v.hcf = HRVDAT.HRVFAC;  // not among the result set's copies
    v.mdeplm = HRVDAT.HVR13;
    for (int m = 1; m <= 12; ++m) {
        v.monthly[m - 1] = r.m_schedule[m - 1][0];
        v.month[m - 1] = FixedText(qor::month_abbreviation(m));
    }
    v.supplyAch = r.m_hrvValues[3][0];
    v.exhaustAch = r.m_hrvValues[3][1];
    v.devices = r.m_exhaustFlow[5][0];
    v.centralFlow = RAWDAT.VNTFLO;  // not among the result set's copies
    v.C = r.m_ventValues.rawValue;
    v.volume = r.m_coreValue2;
    v.gross = r.m_ventScalars[3];
    v.hrvEff = r.m_hrvEfficiency[12];
    v.fan1 = HRVDAT.HVR9;  // the core's values of the last unit calculated
    v.fan2 = SUMMR1.VFANOS;
    v.netLeak = HRVDAT.HVR11;
    v.reqRate = "N.A.";
    if (vent) {
        v.type = vent->ventKind;
        v.dryer = vent->laundryExhaustSetting;
        v.otherFans = vent->ventCode2 + 1;
        v.equip1 = vent->ventText1.empty() ? std::string(" ") : std::string(vent->ventText1.c_str());
        v.equip2 = vent->ventText2.empty() ? std::string(" ") : std::string(vent->ventText2.c_str());
        // The test temperatures from the record's units.
        v.temp[0] = float(to_report(*this, units::Quantity::Temperature, vent->hrvTestTemp1, info.doc->GetUnitSystem()));
        v.temp[1] = float(to_report(*this, units::Quantity::Temperature, vent->hrvTestTemp2, info.doc->GetUnitSystem()));
        v.eff[0] = vent->hrvTestEfficiency1;
        v.eff[1] = vent->hrvTestEfficiency2;
        v.fanPower[0] = v.type == 2 ? vent->hrvTestPower1 : vent->ventValue1;
        v.fanPower[1] = vent->hrvTestPower2;
        v.preheater = vent->preheaterCapacity;
        v.hrvtst = vent->hrvValue5;
        for (int k = 0; k < 3; ++k) {
            v.ductInt[0][k] = vent->duct1Codes[k];
            v.ductInt[1][k] = vent->duct2Codes[k];
        }
        // The ducts' lengths, diameters and resistances in the document's
        // units (m, mm, RSI or ft, in, R).
        const int du = info.doc->GetUnitSystem();
        const double fl = report_factor(*this, units::Quantity::Length, du), fd = report_factor(*this, units::Quantity::Thickness, du),
                     fr = report_factor(*this, units::Quantity::Insulation, du);
        v.ductReal[0][0] = float(vent->duct1Length * fl), v.ductReal[0][1] = float(vent->duct1Diameter * fd);
        v.ductReal[0][2] = float(vent->duct1Rsi * fr);
        v.ductReal[1][0] = float(vent->duct2Length * fl), v.ductReal[1][1] = float(vent->duct2Diameter * fd);
        v.ductReal[1][2] = float(vent->duct2Rsi * fr);
        v.supply = vent->flowA1;
        v.exhaust = vent->flowB1;
        v.dryerFlow = vent->laundryExhaustFlow;
        v.otherSupply = vent->flowA2;
        v.otherExhaust = vent->flowB2;
        v.ratedExhaust = vent->ventValue3;
        v.S = vent->roomCount1 + vent->roomCount2 + vent->roomCount3 + vent->roomCount4 + vent->roomCount5;
        v.reqRate = F("%.3f", vent->requiredFlow);
        // The record's flows and volumes are in the house's units.
        const double per = qor::unit_facts::air_change_per_flow<double>(du == units::kMetric);
        // The volume the calculation took is in m3 whatever the house's
        // units: in the record's units beside its flows.
        const double calculated = units::convert_figure(units::Quantity::Volume, r.m_coreValue2, units::kMetric, du);
        // Over the record's ventilation volume, else the volume the
        // calculation took (as the central flows' air changes are).
        const double volume = vent->ventVolume != 0 ? vent->ventVolume : calculated;
        v.reqAch = volume != 0 ? float(vent->requiredFlow * per / volume) : 0.0f;
        // The central flows' air changes are those of the flows shown, over
        // the calculation's volume (each run of the building replaces the
        // flows by the ventilation it adds, whose air changes the core
        // keeps).
        if (calculated != 0) {
            v.supplyAch = float(v.supply * per / calculated);
            v.exhaustAch = float(v.exhaust * per / calculated);
        }
        // The record's flows, from the document's units to the report's
        // (the air changes above are worked out in the document's).
        const auto flow = [&](double x) { return float(to_report(*this, units::Quantity::Flow, x, du)); };
        v.supply = flow(v.supply);
        v.exhaust = flow(v.exhaust);
        v.otherSupply = flow(v.otherSupply);
        v.otherExhaust = flow(v.otherExhaust);
        v.dryerFlow = flow(v.dryerFlow);
        v.reqRate = F("%.3f", flow(vent->requiredFlow));
    }
    WriteVentilationSummary(*this, v);
}
