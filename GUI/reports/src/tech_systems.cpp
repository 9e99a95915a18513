// The system sections of the two technical reports: space heating (heat
// pump, main or combination system, radiant heating), air conditioning and
// hot water.  Each report gathers its values; one writer per section adds
// the blocks.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "bridge/result_set.h"
#include "docview/resources.h"
#include "model/heatcool_data.h"
#include "model/model_context.h"
#include "model/system_data.h"
#include "qor/blocks/all.h"
#include "qor/report/page2.h"
#include "qor/services.h"
#include "reports/tech_reports.h"
#include "section_util.h"

using namespace reports;
using namespace reports::sect;

namespace reports {
// The labels of a primary and a secondary system (codes 1 and 2).
constexpr unsigned kSystemRank = 3017;


// Item `item` of the core's numbered list `list` (FORSTR); a blank for a
// list that is not there.
std::string CoreEquipmentName(int list, int item) {
    if (list <= 0) return " ";
    rt::FText<1024> buffer;
    // The buffer is blanked first, so whatever FORSTR leaves unwritten reads as blanks. The text
    // then ends at the first NUL, or spans the whole buffer when there is none.
    buffer.blank();
    rt::int32 it = item;
    qor::FORSTR(2, list, it, rt::TextRef(buffer));
    const std::string_view v = buffer.view();
    const std::size_t nul = v.find('\0');
    return CReportBase::FixedText(v.substr(0, nul == std::string_view::npos ? v.size() : nul));
}

// The six radiant heating locations' texts (ceiling, walls ... basement).
std::string RadiantLocationText(int i) {
    static const unsigned ids[6] = {3013, 3014, 3015, 193, 3016, 191};
    // The index is zero-based and follows the same location order as the radiant arrays of
    // SpaceHeatingValues. An index outside 0 to 5 gives a single blank instead of reading past the
    // table.
    return i >= 0 && i < 6 ? dv::load_string(ids[i]) : std::string(" ");
}

// A pilot light's consumption held in unit system `from` (MJ/d; Btu/h in
// the other systems, as the calculation and the house records hold it) in
// the unit the report labels it with (MJ/d, thousand Btu/d).
float PilotFigure(const CReportBase& r, float value, int from) {
    // The conversion takes two steps: first to MJ/d from the unit system the value is held in,
    // then to the report's own unit. A value already held in metric skips the first step, as
    // converting it there would scale it wrongly.
    const float mj = from == units::kMetric
                         ? value
                         : ConvertUnit(9, std::int16_t(GetConversionDirection(from, units::kMetric)),
                                              value);
    return float(to_report(r, units::Quantity::DailyEnergy, mj));
}

// Everything WriteSpaceHeating needs, gathered beforehand so that one writer serves both reports.
// The defaults stand for what a report does not set: a blank text, a zero figure or a false flag,
// most of which leave the matching optional block out.
struct SpaceHeatingValues {
    bool murb = false;
    // These codes steer the choice of blocks. An even F with E at 6 marks the gas-fired heat pump,
    // and a nonzero C marks a combination system. A capSource of 1 means a specified capacity, and
    // an effKind of 2 an efficiency entered as AFUE; other values take the other branch.
    int F = 1, E = 0, C = 0, S = 0, K = 0, M = 0, capSource = 0, effKind = 0;
    bool H = false, R = false;
    bool boiler = false;  // a boiler of gas, propane or oil, not its furnace
    std::string fuelText, hpText1 = " ", hpText2 = " ", sysText1 = " ", sysText2 = " ";
    float capacity = 0, V1 = 0, V2 = 0, sizeFactor = 0, pilot = 0, effEntered = 0, sse = 0;
    float hpCap = 0, cop = 0, hpcch = 0, hspf = 0, cutTemp = 0, gasCap = 0, gasCop = 0, gasElec = 0, hpFan = 0;
    float gendat97 = 0, qffan = 0, flue = 0;
    // Combination tank and pump (full house report only).
    float waterTemp = 0, dhw11 = 0, dhw9 = 0, tankInsulation = 0, gendat121 = 0;
    int tankLocation = 0, gendes133 = 0;
    // Read only when murb is set; the full house report writes the fan, flue and tank blocks in
    // its place.
    float centralEnergy = 0;  // the multi-unit report's central space heating
    // Radiant heating: 2 hydronic, 3 electric, anything else none.
    int radiant = 0;
    // Indexed by column, then location. Columns 0 and 1 pair with columns 2 and 3: the hydronic
    // table shows the temperature in column 0 beside the fraction in column 2, and a location
    // counts as heated when its fraction is above zero.
    float real[4][6] = {};  // the radiant table's real columns 1-4 by location
    int integer[4][6] = {};
};

// Writes the blocks in page order: heat pump, main or combination system, radiant heating. Block
// returns the handle that the following Data and Text calls fill, and b is reused for each new
// block, so all keys of one block must be written before the next Block call that assigns b.
void WriteSpaceHeating(CReportBase& r, const SpaceHeatingValues& v) {
    CHTMLReport& rep = *r.Report();
    const std::string deg = r.GetUnitLabel(10), kw = r.GetUnitLabel(17);
    // True for an even fuel code with equipment 6: F = 2 and E = 6 gives true, F = 3 and E = 6
    // gives false. It brings in the heat pump part even when H is false, and also turns the main
    // system's blocks into the combination ones.
    const bool G = v.F % 2 == 0 && v.E == 6;
    // 1. The heat pump.
    if (v.H || G) {
        r.Block("SpaceHeatingSummary");
        long b = r.Block("GasFiredHeatPump");
        r.Text("Pri", r.GetListText(kSystemRank, 1), b);
        r.Text("Fuel", v.fuelText, b);
        // The heat pump by its source, and the gas-fired one as the gas
        // equipment list names it, as the text report names them.
        const std::string pump = v.S >= 0 && v.S <= 2 ? CoreEquipmentName(17, v.S + 1) : std::string(" ");
        r.Text("Equip", pump, b);
        r.Text("Equip2", G ? CoreEquipmentName(qor::CONDAT.EQPTR(2), 6) : pump, b);
        // The returned handle is deliberately not stored: the two optional texts that follow
        // belong to the GasFiredHeatPump block, which b still refers to.
        if (G) r.Block("ElecModeOperation");
        r.OptionalText("HseId0(11)", v.hpText1, b);
        r.OptionalText("HseId0(12)", v.hpText2, b);
        // The second variant carries the HSPF key, so the same flag must choose the block here and
        // guard the HSPF value below.
        b = r.Block(v.R ? "ElecModeOperation2" : "ElecModeOperation1");
        r.Data("XT3", "XT3", b);
        r.Data("DEGREZ", deg, b);
        r.Data("KW", kw, b);
        r.Data("HPCAP", F("%.2f", v.hpCap), b);
        r.Data("COP", F("%.2f", v.cop), b);
        if (v.R) r.Data("HSPF", F("%.2f", v.hspf), b);
        r.Data("HPCCH", F("%.2f", v.hpcch), b);
        // Only cut-off type 2 has a temperature to show; the other block takes the type's text
        // alone.
        if (v.K == 2) {
            b = r.Block("HPCutOff2");
            r.Text("CutOff", r.GetListText(6615, v.K), b);
            r.Data("CUTTMP", F("%.2f", v.cutTemp), b);
            r.Data("DEGREZ", deg, b);
        } else {
            b = r.Block("HPCutOff1");
            r.Text("CutOff", r.GetListText(6615, v.K), b);
        }
        if (G) {
            b = r.Block("GasModeOp");
            r.Data("XT3", "XT3", b);
            r.Data("DEGREZ", deg, b);
            r.Data("KW", kw, b);
            // The gas mode's own output, as the text report gives it.
            r.Data("HPGCAP", F("%.2f", v.gasCap), b);
            r.Data("COPGM", F("%.2f", v.gasCop), b);
            r.Data("HPELEC", F("%.2f", v.gasElec), b);
            r.Text("FanMode", r.GetListText(6596, v.M), b);
            r.Data("QHPFAN", F("%.2f", v.hpFan), b);
        }
    }
    // 2./3. The main system, or the combination system.
    const bool combo = G || v.C != 0;
    // The combination blocks are named like the plain ones with a prefix: "SpaceHeatSys1" becomes
    // "ComboSpaceHeatSys1". A block added through the lambda below therefore needs both variants
    // in the page's resources.
    const std::string pre = combo ? "Combo" : "";
    auto block = [&](const char* name) { return r.Block((pre + name).c_str()); };
    block("SpaceHeatingSummary");
    long b = block("SpaceHeatSys1");
    // With a heat pump written above as the primary system, this one takes rank 2; without it,
    // rank 1.
    r.Text("Pri", r.GetListText(kSystemRank, v.H ? 2 : 1), b);
    r.Text("Fuel", v.fuelText, b);
    // A combination system is named by the combination lists (42, oil 43),
    // a furnace or boiler by the list of its fuel and kind, as the text
    // report and the export name them, not by the furnace of its key.
    if (v.C != 0 && !G) {
        r.Text("Equip", CoreEquipmentName(v.F == 3 ? 43 : 42, v.E), b);
    } else {
        // The last argument separates the kinds that share a fuel: 2 asks for the boiler, 1 for
        // the furnace. The result gives both the list and the item within it.
        const qor::page2::EquipmentItem e = qor::page2::heating_equipment(v.F, v.E, v.boiler ? 2 : 1);
        r.Text("Equip", CoreEquipmentName(e.list, e.item), b);
    }
    r.OptionalText("HseId0(7)", v.sysText1, b);
    r.OptionalText("HseId0(8)", v.sysText2, b);
    if (v.capSource == 1) {
        b = block("SpecifiedOutputCapacity");
        r.Data("SpecOut", F("%.2f", v.capacity), b);
        r.Data("KW", kw, b);
        // The extra block appears when V1 falls more than 5 percent short of V2. With V1 = 9 and
        // V2 = 10 the shortfall is 0.10 and the block is written; with V1 = 9.6 it is 0.04 and it
        // is not. The test for zero comes first to keep the division defined.
        if (v.V2 != 0 && 1.0 - double(v.V1) / double(v.V2) > 0.05) {
            b = block("InsCap");
            r.Data("val1", F("%.2f", v.V1), b);
            r.Data("KW", kw, b);
            // The second figure is never shown below 1: V1 = 0.5 and V2 = 0.8 pass the test above
            // with 0.375 and print as 0.50 and 1.00.
            r.Data("val2", F("%.2f", v.V2 >= 1.0f ? v.V2 : 1.0f), b);
        }
    } else {
        b = block("CalculatedOutputCapacity");
        r.Data("KW", kw, b);
        r.Data("SpecOut", F("%.2f", v.capacity), b);
        r.Data("SizeFactor", F("%.2f", v.sizeFactor), b);
    }
    // A figure of 0.1 or less counts as no pilot light. In the multi-unit report a plain system of
    // fuel 1 gets no such block whatever its figure, while a combination system is judged by the
    // figure alone.
    if (v.pilot > 0.1f && (combo || !v.murb || v.F != 1)) {
        b = block("PilotLight");
        r.Data("PLECON", F("%.2f", v.pilot), b);
        r.Data("LKAL", core_unit(r, 22), b);
    }
    // The AFUE block shows the entered efficiency beside the steady-state one; for every other
    // kind the steady-state figure stands alone.
    if (v.effKind == 2) {
        b = block("AFUE");
        r.Data("AFUE", F("%.2f", v.effEntered), b);
        r.Data("SSE", F("%.2f", v.sse), b);
    } else {
        b = block("SSE");
        r.Data("SSE", F("%.2f", v.sse), b);
    }
    // The reports part here. Only the full house one has the fan, flue and tank blocks; the
    // multi-unit one ends this part with the central system's energy.
    if (!v.murb) {
        if (v.M > 0) {
            b = block("FanMode");
            r.Text("FanPower", r.GetListText(6596, v.M), b);
            r.Data("GENDAT96", F("%.0f", v.gendat97), b);
            r.Data("QFFAN", F("%.0f", v.qffan), b);
        }
        if (v.flue > 0.05f) {
            b = block("FlueDiameter");
            r.Data("Dia", F("%.2f", v.flue), b);
            // The plain and the combination block name their unit key differently, so the key has
            // to follow the same flag as the prefix.
            r.Data(combo ? "LKAL" : "FLUEDIAUNIT", core_unit(r, 3), b);
        }
        if (combo) {
            // This name already holds its prefix, so it goes to r.Block directly; the lambda would
            // put "Combo" in front a second time.
            b = r.Block("ComboTankandPump");
            r.Data("WaterTemp", F("%.1f", v.waterTemp), b);
            r.Data("DEGREZ", deg, b);
            r.Data("DHWDat(11)", F("%.1f", v.dhw11), b);
            r.Data("DHWDat(9)", F("%.1f", v.dhw9), b);
            r.Data("Units_L", core_unit(r, 11), b);
            // The key stands beside the thermal-resistance unit: it shows
            // the first system's tank insulation.
            r.Data("DHWDat(8)", F("%.1f", v.tankInsulation), b);
            r.Data("Units_R", core_unit(r, 4), b);
            r.Text("nDHWtyp(7)", r.GetListText(6548, v.tankLocation), b);
            // Code 1 picks item 0 of the list and every other code item 1, so an unset code reads
            // as item 1.
            r.Text("GenDes(133)", r.GetListText(6497, v.gendes133 == 1 ? 0 : 1), b);
            r.Text("GenDes(132)", r.GetListText(6590, v.C), b);
            r.Data("GenDat(121)", F("%.1f", v.gendat121), b);
        }
    } else {
        b = r.Block("CentSpHeatEnergy");
        r.Data("CSHECON", F("%.2f", v.centralEnergy), b);
        r.Data("LKAL", core_unit(r, 6), b);
    }
    // 4. Radiant heating.
    if (v.radiant == 2) {
        bool used = false;
        for (int i = 0; i < 6; ++i) used |= v.real[2][i] > 0;
        // Without a heated location there is no table to show, and the error block takes its
        // place. Returning is harmless to the rest of the section because radiant heating is the
        // last part this function writes.
        if (!used) {
            r.Block("RadiantError");
            return;
        }
        b = r.Block("RadiantHydronicHeat");
        Table t{rep, b, "RadiantHydronicHeatTable"};
        t.header_key(t.header(), "DEGREZ", deg);
        for (int i = 0; i < 6; ++i)
            if (v.real[2][i] > 0)
                t.row({stripe(i), esc(RadiantLocationText(i)), F("%.2f", v.real[0][i]), F("%.2f", v.real[2][i])});
    } else if (v.radiant == 3) {
        // Both figure columns are counted, real[2] and real[3], over the six locations. The error
        // block replaces the table only when none of the twelve figures is above zero.
        int count = 0;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 6; ++i) count += v.real[j + 2][i] > 0 ? 1 : 0;
        if (count == 0) {
            r.Block("RadiantError");
            return;
        }
        b = r.Block("RadiantHeat");
        Table t{rep, b, "RadiantHeatTable"};
        t.header_key(t.header(), "DEGREZ", deg);
        // Each row is named by its location's text.
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 6; ++i)
                if (v.real[2][i] > 0)
                    t.row({stripe(i), esc(RadiantLocationText(i)), I(v.integer[j + 2][i]), F("%.2f", v.real[j][i]),
                           F("%.2f", v.real[j + 2][i])});
    }
}

// The supplementary heaters and the further flues, as the text report
// names them: each code through the core's list the calculation reads (the
// equipment by fuel 339 to 342, certification 343, use 371, location 305,
// capacity unit 127, flue kind 290 and placement 291, further flues 65),
// each figure as the house holds it, in the units the text report gives it.
void WriteSupplementaryAndFlues(CReportBase& r) {
    using namespace qor;
    const RAWDAT_t& R = RAWDAT;
    for (int i = 1; i <= 2; ++i) {
        // Flags 24 and 25 say whether heater 1 or 2 is there. A heater keeps its own number, so
        // with only the second present the report shows a single heater numbered 2.
        if (R.GENDES(23 + i) != 1) continue;
        const int fuel = R.SUPINT(i, 1);
        // The equipment code has a meaning only within its fuel's list. Fuels 2 and 4 share list
        // 340, so equipment 3 of fuel 4 is item 3 of list 340; a fuel outside 2 to 5 reads list
        // 339.
        const int equipment = fuel == 2 || fuel == 4 ? 340 : fuel == 3 ? 341 : fuel == 5 ? 342 : 339;
        long b = r.Block("SupplementaryHeater");
        r.Data("SuppNo", I(i), b);
        r.Text("SuppFuel", CoreEquipmentName(96, fuel), b);
        r.Text("SuppEquip", CoreEquipmentName(equipment, R.SUPINT(i, 2)), b);
        r.OptionalText("SuppMaker", CReportBase::FixedText(RAWCHR.SUPSTR(i, 1).view()), b);
        r.OptionalText("SuppModel", CReportBase::FixedText(RAWCHR.SUPSTR(i, 2).view()), b);
        r.OptionalText("SuppDesc", CReportBase::FixedText(RAWCHR.SUPSTR(i, 3).view()), b);
        r.Text("SuppCert", CoreEquipmentName(343, R.SUPINT(i, 3)), b);
        r.Text("SuppUse", CoreEquipmentName(371, R.SUPINT(i, 4)), b);
        r.Text("SuppLoc", CoreEquipmentName(305, R.SUPINT(i, 5)), b);
        r.Data("SuppAreaUnit", core_unit(r, 1), b);
        r.Data("SuppArea", F("%.1f", R.SUPREL(i, 1)), b);
        r.Text("SuppCapUnit", CoreEquipmentName(127, R.SUPINT(i, 6)), b);
        r.Data("SuppCap", F("%.2f", R.SUPREL(i, 2)), b);
        r.Data("SuppEff", F("%.1f", R.SUPREL(i, 3)), b);
        // From here b moves on to the heater's own sub-blocks, so any further key of the
        // SupplementaryHeater block has to be written above this line. A pilot figure of 0.05 or
        // less adds no block.
        if (R.SUPREL(i, 4) > 0.05f) {
            b = r.Block("SupplementaryPilot");
            r.Data("SuppPilotUnit", core_unit(r, 22), b);
            r.Data("SuppPilot", F("%.2f", R.SUPREL(i, 4)), b);
        }
        // The flue's diameter, not its kind, decides whether it is shown; 0.1 or less counts as no
        // flue.
        if (R.SUPREL(i, 5) > 0.1f) {
            b = r.Block("SupplementaryFlue");
            r.Text("SuppFlueKind", CoreEquipmentName(290, R.SUPINT(i, 7)), b);
            r.Text("SuppFluePlace", CoreEquipmentName(291, R.SUPINT(i, 8)), b);
            r.Data("SuppFlueUnit", core_unit(r, 3), b);
            r.Data("SuppFlueDia", F("%.1f", R.SUPREL(i, 5)), b);
        }
    }
    const int a = R.GENDES(8), c = R.GENDES(9);
    // A kind below 2 means no flue. Leaving here when both are below 2 keeps the heading block
    // from standing with nothing under it.
    if (a < 2 && c < 2) return;
    long b = r.Block("FurtherFlues");
    r.Data("FurtherFlueUnit", core_unit(r, 3), b);
    // Pairs each kind with its diameter, as the two diameters are held in different arrays. Keep
    // the pairs together when changing the order.
    const struct {
        int kind;
        float diameter;
    } flues[2] = {{a, R.AIM2R(8)}, {c, R.GENDAT(23)}};
    for (int k = 0; k < 2; ++k) {
        if (flues[k].kind < 2) continue;
        b = r.Block("FurtherFlue");
        // The number is that of the flue's place, not a count of those shown: when only the second
        // has a kind of 2 or more, it is still numbered 2.
        r.Data("FlueNo", I(k + 1), b);
        r.Text("FlueKind", CoreEquipmentName(65, flues[k].kind), b);
        r.Data("FlueDia", F("%.1f", flues[k].diameter), b);
    }
}

// The values of WriteAirConditioning. The flag rated chooses the block with a SEER key, and
// operation adds the closing AC4 block. The section has no form for a missing system, so the
// callers return early when there is none.
struct AirConditioningValues {
    bool murb = false, rated = false;
    std::string sysType, text1 = " ", text2 = " ", fill1, fill2;
    float capacity = 0, seer = 0, cop = 0, shr = 0, flow = 0, fan = 0, ventvntr = 0, accch = 0, fglz = 0;
    bool operation = false;
};

void WriteAirConditioning(CReportBase& r, const AirConditioningValues& v) {
    r.Block("AirConSystem");
    // AC1 is the variant with the SEER key and AC2 the one without, so rated must guard both this
    // choice and the SEER value below.
    long b = r.Block(v.rated ? "AC1" : "AC2");
    r.Text("SysType", v.sysType, b);
    r.OptionalText("HseId0(13)", v.text1, b);
    r.OptionalText("HseId0(14)", v.text2, b);
    r.Data("AIRCAP", F("%.0f", v.capacity), b);
    // The capacity as the core holds it, in the report's units.
    if (!v.murb) r.Data("WATTS", report_label(r, units::Quantity::Power), b);
    if (v.rated) r.Data("SEER", F("%.2f", v.seer), b);
    r.Data("AIRCOP", F("%.1f", v.cop), b);
    r.Data("ACSHRA", F("%.2f", v.shr), b);
    r.Data("AIRFLO", F("%.2f", v.flow), b);
    r.Data("VFL", core_unit(r, 19), b);
    r.Data("ACqFan", F("%.2f", v.fan), b);
    r.Data("Ventvntr", F("%.2f", v.ventvntr), b);
    r.Data("ACCch", F("%.2f", v.accch), b);
    r.Data("Fglz", F("%.2f", v.fglz), b);
    b = r.Block("AC3");
    r.Text("FILLST(1)", v.fill1, b);
    r.Text("FILLST(2)", v.fill2, b);
    if (v.operation) r.Block("AC4");
}

// The fuel list's key (6540) of a fuel of the core with its kind of wood:
// wood (5) is named by its kind, 1 hardwood (key 8), 2 softwood (9), 4
// pellets (10), any other wood of no kind said (5).
static int FuelKeyOfCore(int fuel, int woodKind) {
    if (fuel != 5) return fuel;
    return woodKind == 1 ? 8 : woodKind == 2 ? 9 : woodKind == 4 ? 10 : 5;
}
// The same of a fuel of the house record (5 to 8 the kinds of wood 3, 1, 2
// and 4).
static int FuelKeyOfRecord(int fuel) { return fuel == 6 ? 8 : fuel == 7 ? 9 : fuel == 8 ? 10 : fuel; }

// One hot water system as the writer reads it. The F code of 6 sets the solar system apart: it
// shows the shared csia figure and has no energy factor, tank or flue block. A fuelKey of 0 means
// that F itself is the key into the fuel list.
struct HotWaterSystem {
    int F = 7, fuelKey = 0, E = 0, tankLocation = 0;
    float factor = 0, tank = 0, insulation = 0, pilot = 0, flue = 0;
    std::string man = " ", mod = " ", equipment = " ";
};
// Entry 0 is the primary system and entry 1 the secondary one. The csia figure is held once and
// shown for whichever system has F at 6.
struct HotWaterValues {
    bool murb = false, first = false, second = false;
    HotWaterSystem sys[2];
    float csia = 0;
};

// Writes DHW1 when there is no system, otherwise the heading and the primary system, then the
// secondary one. Both callers set second only together with first, so DHW1 is not followed by a
// secondary system.
void WriteHotWater(CReportBase& r, const HotWaterValues& v) {
    if (!v.first) {
        r.Block("DHW1");
    }
    auto system = [&](int n) {
        const HotWaterSystem& s = v.sys[n];
        const std::string a = n == 0 ? "" : "a";
        // The secondary system's blocks carry an "a" at the end of their names: DHW2 becomes
        // DHW2a. The keys inside the blocks are the same for both.
        auto block = [&](const char* name) { return r.Block((name + a).c_str()); };
        long b = block("DHW2");
        r.Text("PRI", r.GetListText(kSystemRank, n + 1), b);
        r.Text("FUELT", r.GetListText(6540, s.fuelKey ? s.fuelKey : s.F), b);
        r.Text("WaterHeatEquip", s.equipment, b);
        if (s.F != 6) {
            // This pair does not follow the plain suffix rule: the primary block is "EnFac1", and
            // the secondary one "EnFac" plus the suffix, that is "EnFaca".
            b = block(n == 0 ? "EnFac1" : "EnFac");
            r.Data("EnFac", F("%.2f", s.factor), b);
        }
        b = block("DHW3");
        r.OptionalText("Man", s.man, b);
        r.OptionalText("Mod", s.mod, b);
        if (s.F == 6) {
            b = block("CSIA");
            r.Data("CSIA", F("%.2f", v.csia), b);
        }
        if (!v.murb && s.F != 6) {
            // A volume of 0.1 or less is taken as no storage tank, which leaves out the insulation
            // and the location as well.
            if (s.tank > 0.1f) {
                b = block("DHW4");
                r.Data("TankCap", F("%.2f", s.tank), b);
                r.Data("TankUnits", core_unit(r, 11), b);
                r.Data("Insul", F("%.2f", s.insulation), b);
                r.Data("Ch3a", r.GetUnitLabel(4), b);
                r.Text("TankLoc", r.GetListText(6548, s.tankLocation), b);
            }
            // Only fuels 2 to 4 get the pilot light and flue block; with any other fuel both
            // figures are dropped even when they are set.
            if (s.F >= 2 && s.F <= 4) {
                b = block("FlueDia");
                r.Data("PEn", F("%.2f", s.pilot), b);
                r.Data("EnUnits", core_unit(r, 22), b);
                r.Data("FlueDiameter", F("%.2f", s.flue), b);
                r.Data("DiaUnits", core_unit(r, 3), b);
            }
        }
    };
    if (v.first) {
        r.Block("DomesticWaterHeatingSystem");
        system(0);
    }
    if (v.second) system(1);
}

}  // namespace reports

// ------------------------------------------------------------ full house
void CFullHouseReport::AddSpaceHeatingSection() {
    using namespace qor;
    trace_section("AddSpaceHeatingSection");
    SpaceHeatingValues v;
    v.F = RAWDAT.SPDWSQ(1);
    v.E = RAWDAT.RDI2;
    // Only the first character counts, and only a capital Y.
    v.H = RAWCHR.HTPUMP()[0] == 'Y';
    v.C = RAWDAT.GENDES(132);
    v.boiler = RAWDAT.GENDES(111) == 2;
    v.S = HEATPM.HPSOURCE;
    v.R = RAWDAT.GENDES(92) == 2;
    v.K = HEATPM.HPCUTTYPE;
    v.hpText1 = FixedText(RAWCHR.HSEID0(11).view());
    v.hpText2 = FixedText(RAWCHR.HSEID0(12).view());
    v.sysText1 = FixedText(RAWCHR.HSEID0(7).view());
    v.sysText2 = FixedText(RAWCHR.HSEID0(8).view());
    // Wood by its kind, as the fuel lists of the pages name it.
    v.fuelText = v.F == 5 ? GetListText(6540, FuelKeyOfCore(5, RAWDAT.GENDES(157)))
                 : v.F >= 1 && v.F <= 5 ? FixedText(qor::fuel_source_field(v.F))
                                        : std::string(" ");
    v.capSource = RAWDAT.GENDES(71);
    v.capacity = RAWDAT.SHCAP;
    v.V1 = RAWDAT.GENDAT(55);
    v.V2 = RAWDAT.GENDAT(56);
    v.sizeFactor = RAWDAT.GENDAT(117);
    // The core holds the figure in the report's unit system, so Units() is named as the source.
    // PilotFigure still has to run, as outside metric the label stands for thousands.
    v.pilot = PilotFigure(*this, HEATPM.PLECON, Units());
    v.effKind = RAWDAT.GENDES(85);
    v.effEntered = RAWDAT.GENDAT(67);
    v.sse = RAWDAT.SPDWEF(4);
    v.hpCap = HEATPM.HPcap;
    v.cop = HEATPM.Cop;
    v.hpcch = HEATPM.HPOFFW;
    v.hspf = RAWDAT.GENDAT(80);
    v.cutTemp = HEATPM.HPCUTT;
    v.gasCap = HEATPM.GAUCAP;
    v.gasCop = HEATPM.GAUEFF;
    v.gasElec = HEATPM.GAUELEC;
    v.hpFan = HEATPM.QHPFAN;
    v.M = HEATPM.FANMODE;
    v.gendat97 = RAWDAT.GENDAT(97);
    v.qffan = HEATPM.QFFAN;
    v.flue = RAWDAT.AIM2R(7);
    v.waterTemp = RAWDAT.DHWDAT(2);
    // These cells belong to the core's hot water system 1, by the same offsets AddHotWaterSection
    // uses: 11 is 10 + 1 for the energy factor and 9 is 8 + 1 for the tank volume. The insulation
    // (7 + 1) and the location (6 + 1) below follow the same rule.
    v.dhw11 = RAWDAT.DHWDAT(11);
    v.dhw9 = RAWDAT.DHWDAT(9);
    v.tankInsulation = RAWDAT.GENDAT(8);
    v.tankLocation = RAWDAT.NDHWTYP(7);
    v.gendes133 = RAWDAT.GENDES(133);
    v.gendat121 = RAWDAT.GENDAT(121);
    v.radiant = RAWDAT.GENDES(62);
    // The radiant table: real and integer columns 1-4 of each location.
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 4; ++c) {
            // The flat column c is split into two one-based indexes, with the first running
            // fastest: columns 0, 1, 2 and 3 read (1,1), (2,1), (1,2) and (2,2). The location is
            // one-based too.
            v.real[c][i] = RAWDAT.RADREL(c % 2 + 1, c / 2 + 1, i + 1);
            v.integer[c][i] = RAWDAT.RADINT(c % 2 + 1, c / 2 + 1, i + 1);
        }
    WriteSpaceHeating(*this, v);
    // Runs even when the radiant part ended in its error block, because that return leaves only
    // WriteSpaceHeating.
    WriteSupplementaryAndFlues(*this);
}

void CFullHouseReport::AddAirConditioningSection() {
    using namespace qor;
    trace_section("AddAirConditioningSection");
    // Without air conditioning the section is left out entirely, with no block to say so.
    if (RAWCHR.AIRCON()[0] != 'Y') return;
    const auto& C = COOLCM;
    AirConditioningValues v;
    v.rated = RAWDAT.GENDES(93) == 2;
    v.sysType = GetListText(6736, C.ACTYPE);
    v.text1 = FixedText(RAWCHR.HSEID0(13).view());
    v.text2 = FixedText(RAWCHR.HSEID0(14).view());
    v.capacity = C.ACRCAP;
    v.seer = RAWDAT.GENDAT(81);
    v.cop = C.ACRCOP;
    v.shr = C.ACRSHR;
    v.flow = C.ACFLOW;
    v.fan = C.ACFANW;
    v.ventvntr = C.VNTFLW;
    v.accch = C.ACCch;
    v.fglz = C.WINOPN;
    v.fill1 = GetListText(6594, C.CCI4);
    v.fill2 = GetListText(6596, C.ACFANL);
    v.operation = C.CCI1 == 1;
    WriteAirConditioning(*this, v);
}

void CFullHouseReport::AddHotWaterSection() {
    using namespace qor;
    trace_section("AddHotWaterSection");
    HotWaterValues v;
    const int count = RAWDAT.SPDWSQ(2);
    int p = 1, s = 2;
    // When the sequence is given, it names which core system comes first: values 2 and 1 put
    // system 2 in sys[0] as the primary one. Otherwise the order is 1, then 2.
    if (RAWDAT.SPDWSQ(3) > 0) p = RAWDAT.SPDWSQ(3), s = RAWDAT.SPDWSQ(4);
    // The core writes only systems 1 and 2.
    p = std::clamp(p, 1, 2);
    // Both numbers go into the array offsets below, so a stray 0 becomes 1 and a 3 becomes 2
    // before use.
    s = std::clamp(s, 1, 2);
    v.first = count >= 1;
    v.second = count > 1;
    v.csia = RAWDAT.CSIA;
    const int index[2] = {p, s};
    for (int n = 0; n < 2; ++n) {
        const int i = index[n];
        HotWaterSystem& h = v.sys[n];
        // The arrays hold their quantities in pairs, one cell for each system, so an offset plus i
        // finds the cell. For system 2 the fuel is NDHWTYP(4), the equipment NDHWTYP(2), the
        // energy factor DHWDAT(12) and the tank DHWDAT(10).
        h.F = RAWDAT.NDHWTYP(2 + i);
        h.fuelKey = FuelKeyOfCore(h.F, RAWDAT.GENDES(157 + i));
        h.E = RAWDAT.NDHWTYP(i);
        h.factor = RAWDAT.DHWDAT(10 + i);
        // The maker and model texts also lie in pairs: 3 and 4 for system 1, 5 and 6 for system 2.
        h.man = FixedText(RAWCHR.HSEID0(2 * i + 1).view());
        h.mod = FixedText(RAWCHR.HSEID0(2 * i + 2).view());
        h.tank = RAWDAT.DHWDAT(8 + i);
        h.insulation = RAWDAT.GENDAT(7 + i);
        h.tankLocation = RAWDAT.NDHWTYP(6 + i);
        h.pilot = PilotFigure(*this, RAWDAT.DHWDAT(4 + i), Units());
        h.flue = RAWDAT.DHWDAT(6 + i);
        // The name is looked up only for a system that will be written; the other keeps its blank.
        // The fuel must lie within 1 to 6 before it can index the list pointers.
        if ((v.first && n == 0) || (v.second && n == 1))
            h.equipment = h.F >= 1 && h.F <= 6 ? CoreEquipmentName(CONDAT.DHWPUL(h.F), h.E) : std::string(" ");
    }
    WriteHotWater(*this, v);
}

// ------------------------------------------------------------ multi-unit
namespace {
// An empty record text becomes one blank, the same value the structures use by default for a text
// that is not set.
std::string text_or_blank(const CString& s) { return s.empty() ? std::string(" ") : std::string(s.c_str()); }
}  // namespace

// Fills the same values as the full house report, but from two sources: the house record for what
// was entered, and the core's common blocks and the result set for what was calculated. They must
// all describe the same building when this runs.
void CMurbTechReport::AddSpaceHeatingSection() {
    using namespace qor;
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    const CHeatCoolData* hc = info.doc ? info.doc->GetHeatCoolData() : nullptr;
    if (!hc || !m_pResults) return;  // left out without its record
    const CResultSet& rs = *m_pResults;
    // Kind 1 is the baseboard system. It has its own fields in the record for maker, model,
    // capacity and efficiency, and its fuel is fixed at 1, so each of these is chosen by this
    // flag.
    const bool kind1 = hc->systemKind == 1;
    SpaceHeatingValues v;
    v.murb = true;
    v.F = kind1 ? 1 : hc->fuel;
    v.E = hc->equipmentType;
    v.H = hc->heatPumpKind >= 1 && hc->heatPumpKind <= 3;
    // System kind 4 is the combination one. Its pump choice becomes 1 or 2, never 0, because a
    // zero would make the writer use the plain blocks.
    v.C = hc->systemKind == 4 ? (hc->comboPumpChoice == 1 ? 1 : 2) : 0;
    v.boiler = hc->systemKind == 3;
    v.S = HEATPM.HPSOURCE;
    v.R = hc->heatPumpEfficiencyKind == 1;
    v.K = hc->cutOffType;
    v.hpText1 = text_or_blank(hc->heatPumpManufacturer);
    v.hpText2 = text_or_blank(hc->heatPumpModel);
    v.sysText1 = text_or_blank(kind1 ? hc->baseboardManufacturer : hc->manufacturer);
    v.sysText2 = text_or_blank(kind1 ? hc->baseboardModel : hc->model);
    v.fuelText = GetListText(6540, FuelKeyOfRecord(v.F));
    v.capSource = kind1 ? hc->baseboardCapacityMode : hc->capacityMode;
    // The record's output capacity as stored (the result set keeps no copy
    // of the core's capacity).
    v.capacity = float((kind1 ? hc->baseboardCapacity : hc->capacity) *
                       reports::sect::report_factor(*this, units::Quantity::PowerKW, info.doc->GetUnitSystem()));
    v.V1 = RAWDAT.GENDAT(55);
    v.V2 = RAWDAT.GENDAT(56);
    v.sizeFactor = hc->sizeFactor;
    v.pilot = PilotFigure(*this, hc->pilotLight, info.doc->GetUnitSystem());
    // The record counts the kinds from 0 and the writer from 1: a stored 1 becomes 2 and selects
    // the AFUE block. Baseboards are fixed at 1, which gives the steady-state block.
    v.effKind = kind1 ? 1 : hc->efficiencyKind + 1;
    v.effEntered = kind1 ? hc->baseboardEfficiency : hc->efficiency;
    v.sse = rs.m_statusValues[3];
    v.hpCap = HEATPM.HPcap;
    v.cop = HEATPM.Cop;
    v.hpcch = hc->crankcaseHeater;
    v.hspf = hc->heatPumpEfficiency;
    v.cutTemp = hc->cutOffTemperature;
    v.gasCap = HEATPM.GAUCAP;
    v.gasCop = HEATPM.GAUEFF;
    v.gasElec = HEATPM.GAUELEC;
    v.hpFan = hc->fanPower;
    v.M = hc->fanMode;
    // The central system's own energy (the run of the centrally heated
    // part): a unit heated by a system of its own is not charged to it.
    v.centralEnergy = float(rs.m_endUse[17] * report_factor(*this, units::Quantity::Energy));
    // The record's hydronic heating goes before the core's electric code. Only columns 0 and 2 are
    // filled, since the hydronic table reads no others. If neither applies, radiant stays 0 and
    // nothing is written.
    if (hc->radiantHeating != 0) {
        v.radiant = 2;
        for (int i = 0; i < 6; ++i) {
            v.real[2][i] = hc->radiantFractions[i];
            v.real[0][i] = hc->radiantTemperatures[i];
        }
    } else if (RAWDAT.GENDES(62) == 3) {
        v.radiant = 3;
        for (int i = 0; i < 6; ++i)
            for (int c = 0; c < 4; ++c) {
                v.real[c][i] = RAWDAT.RADREL(c % 2 + 1, c / 2 + 1, i + 1);
                v.integer[c][i] = RAWDAT.RADINT(c % 2 + 1, c / 2 + 1, i + 1);
            }
    }
    WriteSpaceHeating(*this, v);
}

void CMurbTechReport::AddAirConditioningSection() {
    using namespace qor;
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    const CHeatCoolData* hc = info.doc ? info.doc->GetHeatCoolData() : nullptr;
    // Both sources must agree to a section: the record has to exist and the core has to report air
    // conditioning. Either one missing leaves it out without a block.
    if (!hc || RAWCHR.AIRCON()[0] != 'Y') return;
    AirConditioningValues v;
    v.murb = true;
    v.rated = hc->coolingEfficiencyKind == 1;
    v.sysType = GetListText(6736, COOLCM.ACTYPE);
    v.text1 = text_or_blank(hc->coolingManufacturer);
    v.text2 = text_or_blank(hc->coolingModel);
    v.capacity = COOLCM.ACRCAP;
    v.seer = hc->coolingEfficiency;
    v.cop = COOLCM.ACRCOP;
    v.shr = hc->heatPumpSensibleHeatRatio;
    v.flow = hc->coolingAirflow;
    v.fan = hc->coolingFanPower;
    v.ventvntr = hc->coolingVentilationFlow;
    v.accch = hc->crankcaseHeater;
    // The record holds a percentage and the report shows a fraction: 40 prints as 0.40.
    v.fglz = hc->heatPumpGlazingPercent / 100.0f;
    // The record's subtype is used only with cooling type 3; any other type is given item 3 of the
    // list.
    v.fill1 = GetListText(6594, hc->heatPumpCoolingType == 3 ? hc->coolingSubtype : 3);
    v.fill2 = GetListText(6596, hc->coolingFanMode);
    v.operation = COOLCM.CCI1 == 1;
    WriteAirConditioning(*this, v);
}

// Unlike the other two sections, this one still writes something without its record: the values
// keep their defaults, first stays false and WriteHotWater adds the DHW1 block.
void CMurbTechReport::AddHotWaterSection() {
    using namespace qor;
    const MurbHouseInfo info = CurrentMurbHouseInfo();
    const CHotWaterData* hw = info.doc ? info.doc->GetHotWaterData() : nullptr;
    HotWaterValues v;
    v.murb = true;
    if (hw) {
        // Source 7 stands for no system. The section counts as empty only when both entries are 7.
        v.first = !(hw->energySource[0] == 7 && hw->energySource[1] == 7);
        v.second = hw->energySource[1] != 7;
        v.csia = hw->sharedValue;
        for (int n = 0; n < 2; ++n) {
            HotWaterSystem& s = v.sys[n];
            s.F = hw->energySource[n] > 7 ? hw->energySource[n] - 8 : hw->energySource[n];
            if (hw->energySource[n] >= 1 && hw->energySource[n] <= 10) s.fuelKey = hw->energySource[n];
            s.E = hw->tankType[n];
            s.factor = hw->energyFactor[n];
            s.man = text_or_blank(hw->systemText1[n]);
            s.mod = text_or_blank(hw->systemText2[n]);
            s.equipment = s.F >= 1 && s.F <= 6 ? CoreEquipmentName(CONDAT.DHWPUL(s.F), s.E) : std::string(" ");
        }
    }
    WriteHotWater(*this, v);
    // The annual figures need both the record and the results. The system blocks above stay in the
    // report when either is missing.
    if (!hw || !m_pResults) return;
    // The annual hot water energies of the two systems: the building's
    // central ones with those of the units' own water heaters (the result
    // set's, in MJ, as its fuel table counts them); the efficiencies of the
    // central systems' run.
    const CResultSet& rs = *m_pResults;
    const std::string energy = core_unit(*this, 6);
    const double fe = report_factor(*this, units::Quantity::Energy);
    const std::string e1 = F("%.2f", fe * rs.m_endUse[2]), e2 = F("%.2f", fe * rs.m_endUse[3]);
    const std::string w1 = F("%.2f", rs.m_systemValues[2]), w2 = F("%.2f", rs.m_systemValues[3]);
    // With a solar primary system a single block holds both energies, and the efficiency shown is
    // the second system's. The return keeps the ordinary annual blocks from repeating them.
    if (v.sys[0].F == 6) {
        const long b = Block("AnnualSolarDHWSummary");
        Data("SECNDY", "Secondary", b);
        Data("CH71", e1, b);
        Data("CH72", e2, b);
        Data("ELABL", energy, b);
        Data("SPDWEF", w2, b);
        return;
    }
    long b = Block("AnnualDHWEnergySummary");
    Data("PRI", GetListText(3017, 1), b);
    Data("CH71", e1, b);
    Data("ELABL", energy, b);
    Data("SPDWEF", w1, b);
    // The same test that set v.second, so the second annual block and the total appear exactly
    // when the secondary system was written.
    if (hw->energySource[1] != 7) {
        b = Block("AnnualDHWEnergySummary2");
        Data("PRI", "Secondary", b);
        Data("CH71", e2, b);
        Data("ELABL", energy, b);
        Data("SPDWEF", w2, b);
        // The sum is formed from the unrounded values, so it can differ in the last digit from the
        // two printed ones: 1.004 and 1.004 print as 1.00 each and total 2.01.
        Data("CH71Tot", F("%.2f", fe * (double(rs.m_endUse[2]) + rs.m_endUse[3])), b);
    }
}
