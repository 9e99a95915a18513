// The annual summaries of the two technical reports: photovoltaic system,
// space heating, space cooling, hot water, base loads, fan operation, and
// energy consumption with the rating or the standard's target.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "bridge/result_set.h"
#include "model/baseload_data.h"
#include "model/heatcool_data.h"
#include "model/model_context.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "qor/blocks/all.h"
#include "qor/blocks/rating_figure.h"
#include "qor/blocks/unit_facts.h"
#include "reports/tech_reports.h"
#include "section_util.h"

using namespace reports;
using namespace reports::sect;

namespace reports {


// Both report classes fill this and hand it to WriteAnnualSpaceHeating, so the two reports share
// one layout. The writer prints the figures as they stand, except designTemp, which it converts
// from C, and spdwef1, a fraction it multiplies by 100.
struct SpaceHeatingSummaryValues {
    float designTemp = 0, designLoss = 0, volume = 0, credit = 0;
    bool hrv = false;
    // Sums over the twelve months, kept in double while they add up.
    double ehl = 0, eh = 0;
    float heatLoad = 0, internal = 0, internalPct = 0, solar = 0, solarPct = 0, aux = 0;
    // When furnaceBlocks is false the writer stops before the last block, so heatPump and the five
    // floats below it are not read.
    bool furnaceBlocks = true, heatPump = false;
    float cop = 0, fulsum2 = 0, fulsum7 = 0, fulsum8 = 0, spdwef1 = 0;
};

// Each call of Block moves b to the new block, and the Data calls after it write there. Fields
// therefore have to stay behind the Block call they belong to.
void WriteAnnualSpaceHeating(CReportBase& r, const SpaceHeatingSummaryValues& v) {
    const std::string energy = core_unit(r, 6), power = core_unit(r, 5), volume = core_unit(r, 2);
    // The loss per volume of a house without a volume is shown as 0.
    auto per_volume = [&](double x) { return v.volume != 0 ? x / v.volume : 0.0; };
    long b = r.Block("AnnualSpaceHeatingSummary");
    r.Data("Temp", F("%.2f", temperature_to_report(r, v.designTemp)), b);  // the weather's, in C
    r.Data("DEGREZ", r.GetUnitLabel(10), b);
    r.Data("UnitLoss", F("%.2f", per_volume(v.designLoss)), b);
    r.Data("WattPVol", power + " / " + volume, b);
    r.Data("Loss", F("%.2f", v.designLoss), b);
    r.Data("Watt", power, b);
    // The credit block repeats the key names of the block before it; only the new b keeps the two
    // sets apart.
    if (v.hrv) {
        b = r.Block("HRVCredit");
        r.Data("UnitLoss", F("%.2f", per_volume(v.credit)), b);
        r.Data("WattPVol", power + " / " + volume, b);
        r.Data("Loss", F("%.2f", v.credit), b);
        r.Data("Watt", power, b);
    }
    b = r.Block("AnnualSpaceHeatingSummary2");
    r.Data("ELABL", energy, b);
    r.Data("CH71", F("%.2f", v.heatLoad), b);
    r.Data("CH85", F("%.2f", v.ehl), b);
    r.Data("CH75", F("%.2f", v.internal), b);
    r.Data("AIGF", F("%.2f", v.internalPct), b);
    r.Data("CH73", F("%.2f", v.solar), b);
    r.Data("ASF", F("%.2f", v.solarPct), b);
    r.Data("CH74", F("%.2f", v.aux), b);
    r.Data("CH76", F("%.2f", v.eh), b);
    if (!v.furnaceBlocks) return;
    // Exactly one of the two blocks is written: a heat pump's figures or the furnace's.
    if (v.heatPump) {
        b = r.Block("HeatPump");
        r.Data("ELABL", energy, b);
        r.Data("COPMON(13)", F("%.2f", v.cop), b);
        r.Data("CH71", F("%.2f", v.fulsum7), b);
        r.Data("CH72", F("%.2f", v.fulsum8), b);
        // Added from the unrounded figures, so the sum can differ in the last place from the two
        // printed above it: 10.004 and 10.004 print as 10.00 each and as 20.01 together.
        r.Data("CH73", F("%.2f", double(v.fulsum7) + v.fulsum8), b);
    } else {
        b = r.Block("Furnace");
        r.Data("ELABL", energy, b);
        // Held as a fraction and shown as a percentage: 0.92 prints as 92.00.
        r.Data("SPDWEF(1)", F("%.2f", v.spdwef1 * 100.0), b);
        r.Data("CH71", F("%.2f", v.fulsum2), b);
    }
}

// The cooling counterpart of SpaceHeatingSummaryValues. The option codes are positions in a text
// list, designTemp is in C, and the other figures are printed unchanged.
struct SpaceCoolingSummaryValues {
    int options[3] = {};  // GENDES(12), (10), (11)
    float designTemp = 0, capacity = 0, ratio = 0, val2 = 0, cop = 0;
    // The two parts of val2 (the electricity of cooling, kWh): the air
    // conditioner with its crankcase heater, and the fans' share of the
    // cooling season (ventilation, circulation and the unit's indoor fan).
    bool parts = false;
    // Read only when parts is true.
    float unit = 0, fans = 0;
};

// Writes a single block. The order of v.options matters, since its three places go to Val, Val3
// and Val4 in turn.
void WriteAnnualSpaceCooling(CReportBase& r, const SpaceCoolingSummaryValues& v) {
    const long b = r.Block("AnnualSpaceCoolingSummary");
    r.Text("Val", r.GetListText(6586, v.options[0]), b);
    r.Text("Val3", r.GetListText(6586, v.options[1]), b);
    r.Text("Val4", r.GetListText(6586, v.options[2]), b);
    r.Data("Temp", F("%.2f", temperature_to_report(r, v.designTemp)), b);  // the weather's, in C
    r.Data("DEGREZ", r.GetUnitLabel(10), b);
    r.Data("ACAPDE", F("%.2f", v.capacity), b);
    r.Data("ZLABL", core_unit(r, 5), b);
    r.Data("ASHRDE", F("%.2f", v.ratio), b);
    // The split is written only by a caller that can supply it; otherwise the two keys stay out of
    // the block and Val2 stands alone.
    if (v.parts) {
        r.Data("ACUnitE", F("%.2f", v.unit), b);
        r.Data("ACFanE", F("%.2f", v.fans), b);
    }
    r.Data("Val2", F("%.2f", v.val2), b);
    r.Data("ACMCOP(13)", F("%.2f", v.cop), b);
}

// Mixes two time bases: daily and dailyTotal are per day, while V, H, C and pvYear are per year.
// WriteBaseLoads derives the missing one of each pair with 365 days.
struct BaseLoadsValues {
    float daily[4] = {};  // lighting, appliances, other, exterior (kWh/day)
    float dailyTotal = 0;
    // Governs only whether the fans' block is written; V, H and C enter the total in either case.
    bool fans = false;
    float V = 0, H = 0, C = 0;
    bool pv = false;
    float pvYear = 0;
    // One of two further energy uses. A kind of 1 or less means there is none, and its block is
    // skipped.
    struct Extra {
        int kind = 0, location = 0;
        double energy = 0;  // million Btu
    } extra[2];
    bool credits = false;  // the full house report's credit blocks
};

// Writes the daily and the yearly figure for each load, then the total, then the optional blocks.
// Everything comes from v except the credit blocks, which read the core's RAWDAT directly, so
// v.credits may be set only while RAWDAT holds the house being reported.
void WriteBaseLoads(CReportBase& r, const BaseLoadsValues& v) {
    using namespace qor;
    long b = r.Block("BaseLoadsSummary");
    // Each pair is the daily key and the yearly key, in the order of v.daily.
    const char* keys[4][2] = {{"IntLight", "AIntLight"}, {"App", "AApp"}, {"Other", "AOther"}, {"ExtElc", "AExtElc"}};
    for (int i = 0; i < 4; ++i) {
        r.Data(keys[i][0], F("%.2f", v.daily[i]), b);
        // 3 kWh a day prints as 3.00 and 1095.00.
        r.Data(keys[i][1], F("%.2f", v.daily[i] * 365.0), b);
    }
    if (v.fans) {
        b = r.Block("BaseLoadsSummary1");
        // The fans' figures come per year, so here the daily value is the derived one, the reverse
        // of the loop above.
        r.Data("HRVEx", F("%.2f", v.V / 365.0), b);
        r.Data("AHRVEx", F("%.2f", v.V), b);
        r.Data("SpaceHeat", F("%.2f", v.H / 365.0), b);
        r.Data("ASpaceHeat", F("%.2f", v.H), b);
        r.Data("SpaceCool", F("%.2f", v.C / 365.0), b);
        r.Data("ASpaceCool", F("%.2f", v.C), b);
    }
    // The year's total in kWh. With a dailyTotal of 24 and V, H and C of 100, 200 and 65 it is
    // 8760 + 365 = 9125, which prints as 25.00 a day.
    const double T = double(v.dailyTotal) * 365.0 + v.V + v.H + v.C;
    b = r.Block("BaseLoadsSummary2");
    r.Data("Tot", F("%.2f", T / 365.0), b);
    r.Data("ATot", F("%.2f", T), b);
    if (v.pv) {
        b = r.Block("BaseLoadsSummaryPV");
        r.Data("TotPV", F("%.2f", v.pvYear / 365.0), b);
        r.Data("ATotPV", F("%.2f", v.pvYear), b);
        // The net load goes below zero when the system yields more than the house uses: 9125 less
        // 10000 prints as -875.00 a year and -2.40 a day.
        r.Data("NetElecLd", F("%.2f", (T - v.pvYear) / 365.0), b);
        r.Data("ANetElecLd", F("%.2f", T - v.pvYear), b);
    }
    // The block name follows the place in the array, so the second use goes to BaseLoadsSummary5
    // even when the first is absent.
    for (int j = 0; j < 2; ++j) {
        if (v.extra[j].kind <= 1) continue;
        b = r.Block(j == 0 ? "BaseLoadsSummary4" : "BaseLoadsSummary5");
        r.Text("Label1", r.GetListText(6598, v.extra[j].kind), b);
        r.Text("Loc", r.GetListText(6548, v.extra[j].location), b);
        r.Data("EnerConsumption", F("%.2f", v.extra[j].energy), b);
        r.Data("Units", report_label(r, units::Quantity::Energy), b);
    }
    // GENDAT(135) is the credits' total in MJ, printed at the end of this method. At 0.1 or less
    // none of the credit blocks is written.
    if (!v.credits || !(RAWDAT.GENDAT(135) > 0.1f)) return;
    b = r.Block("BaseLoadsSummary6");
    r.Data("CreditType", RAWDAT.GENDES(87) == 2 ? "Davevoroz" : "Rudad", b);
    // This block exists only when GENDES(49) is 1. Within it an option whose flag is not 1 gets
    // the two marks of an HTML comment as its values, which enclose whatever stands between the
    // two keys; for i = 2 the flag is GENDES(52) and the keys are LightStart2 and LightEnd2.
    if (RAWDAT.GENDES(49) == 1) {
        b = r.Block("BaseLoadsSummary7");
        for (int i = 0; i <= 5; ++i)
            if (RAWDAT.GENDES(50 + i) != 1) {
                r.Data(key("LightStart%i", i).c_str(), "<!--", b);
                r.Data(key("LightEnd%i", i).c_str(), "-->", b);
            }
    }
    b = r.Block("BaseLoadsSummary8");
    // Flag and amount run in parallel: j = 3 tests GENDES(143) and prints GENDAT(131) as
    // CreditVal3. An option without its flag gets the comment marks in place of an amount.
    for (int j = 0; j <= 6; ++j) {
        if (RAWDAT.GENDES(140 + j) == 1) {
            r.Data(key("CreditVal%i", j).c_str(), F("%.0f", RAWDAT.GENDAT(128 + j)), b);
        } else {
            r.Data(key("CreditStart%i", j).c_str(), "<!--", b);
            r.Data(key("CreditEnd%i", j).c_str(), "-->", b);
        }
    }
    // The eighth credit has no flag of its own: its amount decides whether it shows, and it is
    // converted from MJ to kWh first.
    if (RAWDAT.GENDAT(127) > 0.1f) {
        r.Data("CreditVal7", F("%.0f", qor::unit_facts::kwh_of_mj(double(RAWDAT.GENDAT(127)))), b);
    } else {
        r.Data("CreditStart7", "<!--", b);
        r.Data("CreditEnd7", "-->", b);
    }
    r.Data("CreditTotal", F("%.0f", qor::unit_facts::kwh_of_mj(double(RAWDAT.GENDAT(135)))), b);
}

// Writes the core's fan table, four rows by three columns, with the row first in the key:
// FANSUM(4, 1) goes to FANSUM41. Callers decide beforehand whether the house has fans to report.
void WriteFanOperation(CReportBase& r) {
    const long b = r.Block("FanOperationSummary");
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 4; ++j) r.Data(key("FANSUM%i%i", j, k).c_str(), F("%.2f", qor::SUMMR1.FANSUM(j, k)), b);
}

// SC, DC, A and T are in MJ and VE is in kWh; the writer shows each of them in both units.
struct EnergyConsumptionValues {
    // Picks the block that WriteEnergyConsumption opens; a value it does not single out gives the
    // plain block.
    int mode = 1;
    double SC = 0, DC = 0, VE = 0, A = 0, T = 0, R = 0, rating = 0, G = 0;
    int ratingUnits = 0;  // the unit system the rating's ventilation is held in
};

// The mode chooses one block with its own leading fields, and the consumption figures common to
// all modes follow in that same block.
void WriteEnergyConsumption(CReportBase& r, const EnergyConsumptionValues& v) {
    long b;
    if (v.mode == 3 || v.mode == 6 || v.mode == 4) {
        // Modes 3, 4 and 6 set the consumption beside the target in v.T. Their keys are the same,
        // and only the block's name tells mode 4 from the other two.
        b = r.Block(v.mode == 4 ? "BrimlowReport" : "RudadReport");
        r.Data("ASDHEC", F("%.2f", v.A), b);
        r.Data("KASDHEC", F("%.2f", qor::unit_facts::kwh_of_mj(v.A)), b);
        r.Data("ASTTAR", F("%.2f", v.T), b);
        r.Data("KASTTAR", F("%.2f", qor::unit_facts::kwh_of_mj(v.T)), b);
    } else if (v.mode == 2) {
        // Mode 2 shows a rating and its ventilation rate instead of a target, so v.T is not read
        // here.
        b = r.Block("DavevorozReport");
        r.Data("ASDHEC", F("%.2f", v.A), b);
        r.Data("KASDHEC", F("%.2f", qor::unit_facts::kwh_of_mj(v.A)), b);
        // The rating goes through stored() before it is cut to a whole number, since the cast
        // alone would drop any fraction.
        r.Data("ERate", I(long(qor::rating_figure::stored(v.R))), b);
        // The rating's ventilation, held in the house's units (the
        // calculation gives it in the house's flow unit).
        r.Data("TMRVC", F("%.2f", to_report(r, units::Quantity::Flow, v.rating, v.ratingUnits)), b);
        r.Data("VFL", report_label(r, units::Quantity::Flow), b);
    } else {
        b = r.Block("EnergyConsumptionReport");
        r.Data("ASDHEC", F("%.2f", v.A), b);
        r.Data("KASDHEC", F("%.2f", qor::unit_facts::kwh_of_mj(v.A)), b);
    }
    // b still names the block chosen above, which is why it is declared ahead of the branches.
    r.Data("SPCON", F("%.2f", v.SC), b);
    // 3600 MJ prints as 1000.00 kWh.
    r.Data("KSPCON", F("%.2f", qor::unit_facts::kwh_of_mj(v.SC)), b);
    // This figure starts in kWh, so the conversion runs the other way: 100 kWh prints as 360.00
    // MJ.
    r.Data("MaCVEHH", F("%.2f", qor::unit_facts::mj_of_kwh(v.VE)), b);
    r.Data("aCVEHH", F("%.2f", v.VE), b);
    r.Data("DWCON", F("%.2f", v.DC), b);
    r.Data("KDWCON", F("%.2f", qor::unit_facts::kwh_of_mj(v.DC)), b);
    r.Data("GGE", F("%.2f", v.G / qor::unit_facts::kThousand<double>), b);
}

}  // namespace reports

// ------------------------------------------------------------ full house
void CFullHouseReport::AddAnnualSummaries() {
    // The calls fix the order of the sections in the report. A section that does not apply to the
    // house returns without opening a block.
    AddPhotovoltaicSummary();
    AddAnnualSpaceHeatingSummary();
    AddAnnualSpaceCoolingSummary();
    AddAnnualHotWaterSummary();
    AddBaseLoadsSummary();
    AddFanOperationSummary();
    AddEnergyConsumptionSummary();
}

// Describes the photovoltaic system from the core's ORBDAT; its yield is reported with the base
// loads instead.
void CFullHouseReport::AddPhotovoltaicSummary() {
    using namespace qor;
    trace_section("AddPhotovoltaicSummary");
    const auto& P = ORBDAT;
    // A module code of 0 or less means no system. AddBaseLoadsSummary applies the same test before
    // it asks for the PV block, so the two should change together.
    if (P.PV_Module <= 0) return;
    const long b = Block("PVSystemSummary");
    Text("PV_Manufacturer", FixedText(P.PV_MANUFACTURER.view()), b);
    Text("PV_Model", FixedText(P.PV_MODEL.view()), b);
    Data("PV_Area", F("%0.1f", P.PV_Area), b);
    Data("UNITS_AREA", GetUnitLabel(1), b);
    Data("PV_Slope", F("%0.1f", P.PV_Slope), b);
    Data("PV_Azimuth", F("%0.1f", P.PV_Azimuth), b);
    // The code that serves as the presence test above is also the position in the text list.
    Text("PV_Module", GetListText(6900, P.PV_Module), b);
    Data("PV_Efficiency", F("%0.1f", P.PV_Efficiency), b);
    Data("PV_NOCT", F("%0.1f", P.PV_NOCT), b);
    Data("UNIT_NOCT", GetUnitLabel(10), b);
    // Three places, because a small coefficient such as 0.004 would print as 0.0 with one.
    Data("PV_TempCoeff", F("%0.3f", P.PV_TempCoeff), b);
    Data("UNIT_TEMPCOEF", GetUnitLabel(27), b);
    Data("PV_LossF1", F("%0.1f", P.PV_LossF1), b);
    Data("PV_LossF2", F("%0.1f", P.PV_LossF2), b);
    Data("PV_InverterEff", F("%0.1f", P.PV_InverterEff), b);
    Data("PV_GridAbsRate", F("%0.1f", P.PV_GridAbsRate), b);
}

// Collects the core's figures for the single house and lets WriteAnnualSpaceHeating lay them out.
// This section has no condition and is written for every house.
void CFullHouseReport::AddAnnualSpaceHeatingSummary() {
    using namespace qor;
    trace_section("AddAnnualSpaceHeatingSummary");
    // The calculation's W and MJ in the report's units, and its kWh (3.6 MJ
    // each) in the report's energy unit.
    const double Fw = report_factor(*this, units::Quantity::Power), Fe = report_factor(*this, units::Quantity::Energy),
                 Fk = qor::unit_facts::kMJPerKWh<double> * Fe;
    SpaceHeatingSummaryValues v;
    v.designTemp = PARM.DHDBT;
    v.designLoss = float(Fw * CALDAT.DSGNHL);
    v.volume = RAWDAT.HSEVOL;
    // Ventilation type 2 is the one that brings the credit block.
    v.hrv = RAWDAT.VNTTYP == 2;
    v.credit = float(Fw * HRVDAT.VNTHTC);
    for (int m = 1; m <= 12; ++m) {
        // THRMLD is a mean power in W: 1000 W over a month of 31 days is 1000 x 31 x 0.0864 =
        // 2678.4 MJ.
        v.ehl += qor::unit_facts::kMJPerWattDay<double> * CONDAT.DAYMON(m) * CALDAT.THRMLD(m);
        // Fk already contains Fe, so this sum is in the report's unit as it grows.
        v.eh += HEATPM.ESPHR(m) * Fk;
    }
    // The load was summed in MJ and is converted once, after the loop; inside the loop the factor
    // would be applied again to the earlier months.
    v.ehl *= Fe;
    // The core's annual figures are taken as they stand here, whereas CMurbTechReport multiplies
    // them by Fe.
    v.heatLoad = CALDAT.GHLANN;
    v.internal = CALDAT.IGNANN;
    v.internalPct = CALDAT.IGNFRC * 100.0f;
    v.solar = CALDAT.SGNANN;
    v.solarPct = CALDAT.SGNFRC * 100.0f;
    v.aux = CALDAT.AUXANN;
    v.heatPump = RAWCHR.HTPUMP()[0] == 'Y';
    v.cop = HEATPM.COPMON(13);
    v.fulsum2 = SUMMR1.FULSUM(2);
    v.fulsum7 = SUMMR1.FULSUM(7);
    v.fulsum8 = SUMMR1.FULSUM(8);
    v.spdwef1 = RAWDAT.SPDWEF(1);
    WriteAnnualSpaceHeating(*this, v);
}

// Gathers the cooling figures from the core. The whole section depends on the first letter of
// AIRCON being Y.
void CFullHouseReport::AddAnnualSpaceCoolingSummary() {
    using namespace qor;
    trace_section("AddAnnualSpaceCoolingSummary");
    if (RAWCHR.AIRCON()[0] != 'Y') return;
    SpaceCoolingSummaryValues v;
    // The codes are taken in the order 12, 10, 11, which is the order the writer prints them in.
    v.options[0] = RAWDAT.GENDES(12);
    v.options[1] = RAWDAT.GENDES(10);
    v.options[2] = RAWDAT.GENDES(11);
    v.designTemp = PARM.DCDBT;
    v.capacity = COOLCM.ACDTOT;
    v.ratio = COOLCM.ACSRAT;
    v.val2 = SUMMR1.FULCON(1, 2);
    // FULCON(1, 2) sums the cooling end uses: the unit's (kWh, as the
    // cooling table gives it) and the rest, the ventilation, circulation
    // and indoor fans' share of the cooling season.
    v.parts = true;
    v.unit = COOLCM.unit_electricity(13);
    // Taken as the remainder, so that the two parts add up to val2: 1200 less 950 for the unit
    // leaves 250.
    v.fans = v.val2 - v.unit;
    v.cop = COOLCM.ACMCOP(13);
    WriteAnnualSpaceCooling(*this, v);
}

// Reports the hot water load, then the systems that meet it. p and s are the numbers of the
// primary and the secondary system, and a solar primary takes a path of its own.
void CFullHouseReport::AddAnnualHotWaterSummary() {
    using namespace qor;
    trace_section("AddAnnualHotWaterSummary");
    const double Fe = report_factor(*this, units::Quantity::Energy);
    // System 1 is primary and system 2 secondary unless SPDWSQ(3) names another order; then both
    // numbers are replaced together.
    int p = 1, s = 2;
    if (RAWDAT.SPDWSQ(3) > 0) p = RAWDAT.SPDWSQ(3), s = RAWDAT.SPDWSQ(4);
    // Both numbers become indices below, so they are held to 1 or 2: a stored pair of 2 and 0
    // becomes 2 and 1.
    p = std::clamp(p, 1, 2);
    s = std::clamp(s, 1, 2);
    const std::string energy = core_unit(*this, 6);
    long b = Block("AnnualDHWSummary");
    Data("HOTWAT", F("%.2f", RAWDAT.HOTWAT), b);
    Data("WLABL", core_unit(*this, 11), b);
    Data("DHWDat(2)", F("%.2f", RAWDAT.DHWDAT(2)), b);
    Data("DEGREZ", GetUnitLabel(10), b);
    Data("CH71", F("%.2f", Fe * SUMMR1.DHWANN), b);
    Data("ELABL", energy, b);
    // The system types start at index 3, hence p + 2. Type 6 gets the solar block, which shows the
    // secondary system's efficiency.
    if (RAWDAT.NDHWTYP(p + 2) == 6) {
        b = Block("AnnualSolarDHWSummary");
        Data("SECNDY", "Secondary", b);
        Data("CH71", F("%.2f", Fe * SUMMR1.DHWEN1), b);
        Data("CH72", F("%.2f", SUMMR1.FULSUM(4)), b);
        Data("ELABL", energy, b);
        Data("SPDWEF", F("%.2f", RAWDAT.SPDWEF(s + 1)), b);
        // The solar block replaces the energy blocks below, so the method ends here.
        return;
    }
    b = Block("AnnualDHWEnergySummary");
    Data("PRI", GetListText(3017, 1), b);
    Data("CH71", F("%.2f", Fe * SUMMR1.DHWEN1), b);
    Data("ELABL", energy, b);
    // SPDWEF(1) belongs to space heating, so hot water system 1 is at index 2 and system 2 at
    // index 3.
    Data("SPDWEF", F("%.2f", RAWDAT.SPDWEF(p + 1)), b);
    // The second block, and with it the total of both systems, appears only when more than one
    // system is recorded.
    if (RAWDAT.SPDWSQ(2) > 1) {
        b = Block("AnnualDHWEnergySummary2");
        Data("PRI", "Secondary", b);
        Data("CH71", F("%.2f", Fe * SUMMR1.DHWEN2), b);
        Data("ELABL", energy, b);
        Data("SPDWEF", F("%.2f", RAWDAT.SPDWEF(s + 1)), b);
        Data("CH71Tot", F("%.2f", Fe * SUMMR1.DHWEN1 + Fe * SUMMR1.DHWEN2), b);
    }
}

namespace {
// Any one of the four conditions is enough. Both full house sections that show fans ask here, so
// the fans' block among the base loads and the fan table appear or stay out together.
bool fan_loads() {
    using namespace qor;
    return RAWDAT.VNTTYP > 1 || HEATPM.HPI6 > 0 || RAWCHR.AIRCON()[0] == 'Y' || HRVDAT.HVR15 > 1.0f;
}
}  // namespace

// Fills the values from the core and is the caller that turns on the PV and credit blocks.
void CFullHouseReport::AddBaseLoadsSummary() {
    using namespace qor;
    trace_section("AddBaseLoadsSummary");
    BaseLoadsValues v;
    // The four places must keep the order of the key table in WriteBaseLoads.
    v.daily[0] = RAWDAT.GENDAT(12);
    v.daily[1] = RAWDAT.GENDAT(13);
    v.daily[2] = RAWDAT.GENDAT(14);
    v.daily[3] = RAWDAT.EXTELC;
    v.dailyTotal = RAWDAT.BASTOT;
    v.fans = fan_loads();
    // The fourth row of the fan table, one column for each of the three uses; these are yearly
    // figures.
    v.V = SUMMR1.FANSUM(4, 1);
    v.H = SUMMR1.FANSUM(4, 2);
    v.C = SUMMR1.FANSUM(4, 3);
    v.pv = ORBDAT.PV_Module > 0;
    v.pvYear = RAWDAT.GENDAT(144);
    for (int j = 0; j < 2; ++j) {
        // The array counts from 0 and the core's columns from 1.
        v.extra[j].kind = RAWDAT.IFOSEQP(1, j + 1);
        v.extra[j].location = RAWDAT.IFOSEQP(2, j + 1);
        // Converted here, so the writer prints the figure beside the report's energy label without
        // a further factor.
        v.extra[j].energy = float(to_report(*this, units::Quantity::Energy, RAWDAT.RFOSEQP(1, j + 1)));
    }
    v.credits = true;
    WriteBaseLoads(*this, v);
}

// Uses the same test as the base loads, and the writer then reads the table from the core itself.
void CFullHouseReport::AddFanOperationSummary() {
    trace_section("AddFanOperationSummary");
    if (fan_loads()) WriteFanOperation(*this);
}

// Takes mode, consumption and target from the core as the run left them; WriteEnergyConsumption
// selects the fields that the mode needs.
void CFullHouseReport::AddEnergyConsumptionSummary() {
    using namespace qor;
    trace_section("AddEnergyConsumptionSummary");
    EnergyConsumptionValues v;
    v.mode = RAWDAT.GENDES(87);
    v.SC = SUMMR1.SPCON;
    v.DC = SUMMR1.DWCON;
    v.VE = HRVDAT.HVR9;
    v.A = SUMMR1.ASDHEC;
    v.T = SUMMR1.ASTTAR;
    v.R = RAWDAT.GENDAT(78);
    v.rating = RAWDAT.GENDAT(79);
    v.ratingUnits = HouseUnits();
    v.G = RAWDAT.GENDAT(103);
    WriteEnergyConsumption(*this, v);
}

// ------------------------------------------------------------ multi-unit
namespace {
// Cooling as the heating and cooling record describes it: a heat pump that
// cools, or an air conditioner.
bool record_cools(const CHeatCoolData* hc) {
    // Kinds 1 to 3 cool only when their cooling operation is set, while kind 4 cools regardless:
    // kind 2 with operation 0 gives false, kind 4 with 0 gives true. Without a record the answer
    // is false.
    return hc && ((hc->heatPumpKind >= 1 && hc->heatPumpKind <= 3 && hc->heatPumpCoolingOperation != 0) ||
                  hc->heatPumpKind == 4);
}
}  // namespace

// The same order as in the full house report, without a photovoltaic section.
void CMurbTechReport::AddAnnualSummaries() {
    AddAnnualSpaceHeatingSummary();
    AddAnnualSpaceCoolingSummary();
    AddAnnualHotWaterSummary();
    AddBaseLoadsSummary();
    AddFanOperationSummary();
    AddEnergyConsumptionSummary();
}

// Combines three sources: the core's blocks, the result set and the house document, each with its
// own units. Without the document, its two records or the results nothing is written.
void CMurbTechReport::AddAnnualSpaceHeatingSummary() {
    using namespace qor;
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    const CNatAirData* n = info.doc ? info.doc->GetNatAirData() : nullptr;
    if (!n || !info.doc->GetHeatCoolData() || !m_pResults) return;
    const CResultSet& rs = *m_pResults;
    const CVentData* vent = info.doc->GetVentData();
    // The calculation's W and MJ in the report's units, and its kWh (3.6 MJ
    // each) in the report's energy unit.
    const double Fw = report_factor(*this, units::Quantity::Power), Fe = report_factor(*this, units::Quantity::Energy),
                 Fk = qor::unit_facts::kMJPerKWh<double> * Fe;
    SpaceHeatingSummaryValues v;
    v.designTemp = PARM.DHDBT;
    v.designLoss = float(Fw * CALDAT.DSGNHL);  // the result set keeps no copy of it
    // The document's volume is brought to the report's unit, because the writer divides the
    // converted loss by it.
    v.volume = float(n->houseVolume * report_factor(*this, units::Quantity::Volume, info.doc->GetUnitSystem()));
    // A document without a ventilation record is treated as having no such credit.
    v.hrv = vent && vent->ventKind == 2;
    v.credit = float(Fw * HRVDAT.VNTHTC);
    for (int m = 1; m <= 12; ++m) {
        v.ehl += qor::unit_facts::kMJPerWattDay<double> * CONDAT.DAYMON(m) * CALDAT.THRMLD(m);
        // The result set counts months from 0 and the core from 1.
        v.eh += rs.m_heatingMonthly[m - 1] * Fk;
    }
    v.ehl *= Fe;
    // The building run leaves the core's annual figures in MJ.
    v.heatLoad = float(Fe * CALDAT.GHLANN);
    v.internal = float(Fe * CALDAT.IGNANN);
    // Worked out from the converted figures, so the units cancel: 20 of 80 gives 25. A year
    // without load gives 0 instead of a division by zero.
    v.internalPct = float(v.ehl != 0 ? v.internal / v.ehl * 100.0 : 0.0);
    v.solar = float(Fe * CALDAT.SGNANN);
    v.solarPct = CALDAT.SGNFRC * 100.0f;
    // The remainder of the load, so the three shares add up to it: 80 less 30 solar and 20
    // internal leaves 30.
    v.aux = float(v.ehl - v.solar - v.internal);
    v.furnaceBlocks = false;
    WriteAnnualSpaceHeating(*this, v);
}

// Decides by the document's heating and cooling record, not by the core's AIRCON letter. The
// energy comes from the result set, the remaining figures from the core.
void CMurbTechReport::AddAnnualSpaceCoolingSummary() {
    using namespace qor;
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    const CHeatCoolData* hc = info.doc ? info.doc->GetHeatCoolData() : nullptr;
    if (!record_cools(hc) || !m_pResults) return;
    SpaceCoolingSummaryValues v;
    v.options[0] = RAWDAT.GENDES(12);
    v.options[1] = RAWDAT.GENDES(10);
    v.options[2] = RAWDAT.GENDES(11);
    v.designTemp = PARM.DCDBT;
    v.capacity = COOLCM.ACDTOT;
    v.ratio = COOLCM.ACSRAT;
    // parts stays false, so this total is printed without the split into unit and fans.
    v.val2 = m_pResults->m_endUse[23];
    v.cop = COOLCM.ACMCOP(13);
    WriteAnnualSpaceCooling(*this, v);
}

// Writes the building's load and one combined consumption, with no blocks for a primary or
// secondary system.
void CMurbTechReport::AddAnnualHotWaterSummary() {
    using namespace qor;
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    if (!info.doc || !info.doc->GetHotWaterData() || !m_pResults) return;
    CResultSet& rs = *m_pResults;
    const double Fe = report_factor(*this, units::Quantity::Energy);
    const std::string energy = core_unit(*this, 6);
    long b = Block("AnnualDHWSummary");
    // The core's hot water in litres a day (the report reads the core in
    // metric), the result set's energies in MJ.
    Data("HOTWAT", F("%.2f", litres_to_report(*this, RAWDAT.HOTWAT)), b);
    Data("WLABL", core_unit(*this, 11), b);
    // The units' water temperatures, averaged, are the document's.
    Data("DHWDat(2)",
         F("%.2f", to_report(*this, units::Quantity::Temperature, rs.GetWeightedRoomAverage(), info.doc->GetUnitSystem())),
         b);
    Data("DEGREZ", GetUnitLabel(10), b);
    Data("CH71", F("%.2f", Fe * rs.m_endUse[16]), b);
    Data("ELABL", energy, b);
    b = Block("AnnualDHWEnergyConsumption");
    // One operand is widened to double first, so the addition is not done in float.
    Data("CH71Tot", F("%.2f", Fe * (double(rs.m_hotWaterElectric) + rs.m_hotWaterFossil)), b);
    Data("ELABL", energy, b);
}

// The records fetched first are mostly a condition for the section; the loads come from the core
// and the result set. pv and credits stay false, which keeps those blocks out.
void CMurbTechReport::AddBaseLoadsSummary() {
    using namespace qor;
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    const CBaseloadData* base = info.doc ? info.doc->GetBaseloadData() : nullptr;
    const CHeatCoolData* hc = info.doc ? info.doc->GetHeatCoolData() : nullptr;
    if (!base || !hc || !m_pResults) return;
    const CResultSet& rs = *m_pResults;
    const CVentData* vent = info.doc->GetVentData();
    BaseLoadsValues v;
    v.daily[0] = RAWDAT.GENDAT(12);
    v.daily[1] = RAWDAT.GENDAT(13);
    v.daily[2] = RAWDAT.GENDAT(14);
    v.daily[3] = RAWDAT.EXTELC;
    // Summed from the four loads here, where the full house report takes the core's BASTOT.
    v.dailyTotal = v.daily[0] + v.daily[1] + v.daily[2] + v.daily[3];
    v.V = rs.m_endUse[19];
    v.H = rs.m_endUse[20];
    v.C = rs.m_endUse[21];
    // Follows the conditions of fan_loads, with the ventilation kind read from the document;
    // without a ventilation record that one condition is false.
    v.fans = (vent && vent->ventKind > 1) || HEATPM.HPI6 > 0 || RAWCHR.AIRCON()[0] == 'Y' || HRVDAT.HVR15 > 1.0f;
    for (int j = 0; j < 2; ++j) {
        v.extra[j].kind = RAWDAT.IFOSEQP(1, j + 1);
        v.extra[j].location = RAWDAT.IFOSEQP(2, j + 1);
        v.extra[j].energy = float(to_report(*this, units::Quantity::Energy, RAWDAT.RFOSEQP(1, j + 1)));
    }
    WriteBaseLoads(*this, v);
}

// Has its own test for fans, built on the document's records, and then prints the core's table.
void CMurbTechReport::AddFanOperationSummary() {
    using namespace qor;
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    const CHeatCoolData* hc = info.doc ? info.doc->GetHeatCoolData() : nullptr;
    if (!hc) return;
    const CVentData* vent = info.doc->GetVentData();
    const bool cools = record_cools(hc);
    // Without a ventilation record only the heat pump figure and the cooling record can call for
    // the table.
    const bool fans = vent ? (vent->ventKind > 1 || HEATPM.HPI6 > 0 || cools || vent->ventValue3 > 1.0f)
                           : (HEATPM.HPI6 > 0 || cools);
    if (fans) WriteFanOperation(*this);
}

// Needs only the result set; a missing document merely changes where the rating's units are taken
// from.
void CMurbTechReport::AddEnergyConsumptionSummary() {
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    if (!m_pResults) return;
    CResultSet& rs = *m_pResults;
    // Maps the document's mode word to the mode the writer tests: word 1 becomes 3, word 4 becomes
    // 6, and both 2 and 5 become 2.
    static const int kCoreMode[6] = {1, 3, 2, 4, 6, 2};
    EnergyConsumptionValues v;
    // The range is checked before indexing, and a word outside 0 to 5 gives the plain block.
    v.mode = info.modeWord >= 0 && info.modeWord <= 5 ? kCoreMode[info.modeWord] : 1;
    v.SC = double(rs.m_spaceHeatingElectric) + rs.m_spaceHeatingFossil;
    v.DC = double(rs.m_hotWaterElectric) + rs.m_hotWaterFossil;
    v.VE = qor::HRVDAT.HVR9;  // the result set keeps no copy of it
    // The total is the sum of space heating and hot water, so it has to follow the two lines that
    // set them.
    v.A = v.SC + v.DC;
    v.T = rs.GetWeightedAnnualEnergyOfActiveHouse();
    v.R = rs.GetRatingOfActiveHouse();
    v.rating = rs.m_statusValues[2];
    v.ratingUnits = info.doc ? info.doc->GetUnitSystem() : HouseUnits();
    // The emissions are worked out on a copy: the calculation lowers the
    // copy's electricity by the credits, and the report leaves the
    // caller's result set as the run left it.
    CResultSet copy = rs;
    v.G = copy.GetGreenhouseGasEmissions(-999);
    WriteEnergyConsumption(*this, v);
}
