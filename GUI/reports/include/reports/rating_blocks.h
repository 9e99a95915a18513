// The block fillers the rating reports share: the client keys of the first
// page, the consumption table by fuel (one house, or a house beside its
// upgraded copy with the savings), the energy-use pies and the heat-loss
// bars.  Each report brings its figures in the units it reads them in;
// these write them in the keys and charts the templates hold.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "reports/house_reports.h"

class CHouseData;
class CRoomData;
class CResultSet;
class IHouseDocument;

namespace reports::rating {

// The house-type text of an export file: its trailing blanks cut; in
// French " Maison individuelle" for "Détaché", else " Maison en rangée".
std::string HouseTypeText(const std::string& exported, int language);

// "ClientName" to "DateOfEval" of the first page from an export file.
void ClientKeys(CReportBase& r, const ExportFileMap& a, long block);

// The consumption of one house by fuel (electricity, natural gas, oil,
// propane, wood), in the quantities shown (kWh, m3, L, L, cords).
struct FuelColumn {
    float qty[5] = {0, 0, 0, 0, 0};
    float cost[5] = {0, 0, 0, 0, 0};
    // Whether the house uses the fuel (its energy above 0).
    bool used[5] = {true, false, false, false, false};
    // Whether the fuel's energy is not 0 (the savings cells).
    bool nonzero[5] = {false, false, false, false, false};
    float totalEnergy = 0;  // in the total-energy unit
    float totalCost = 0;
    // The wood quantity's format.
    const char* woodPattern = "%.1f";
    void Set(int fuel, float quantity, float fuelCost, float energy) {
        qty[fuel] = quantity;
        cost[fuel] = fuelCost;
        used[fuel] = fuel == 0 || energy > 0;
        nonzero[fuel] = energy != 0;
    }
};

// "ConsumptionSentence" (the text `sentence`: of quantities and costs by
// default), "kWh" and the unit labels of the fuels.
void FuelUnitKeys(CHouseReportBase& r, long block, unsigned sentence = 5526);
// The quantity (and, with costs, the cost) cells of one column, every key
// followed by `suffix` ("" base, "I" upgraded): electricity always, the
// other fuels "&nbsp;" when not used; "TotalEn" and (with costs) "TotCst".
void FuelCells(CReportBase& r, const FuelColumn& f, const char* suffix, long block, bool costs);
// The savings column ("S"), base minus upgraded, and with `percents` the
// percentages ("SPer": (b - u) x 100 / b as "%.0f%%", "n/a" when b is not
// above 0); a fuel neither house uses is "&nbsp;" throughout.
void FuelSavings(CReportBase& r, const FuelColumn& base, const FuelColumn& up, long block, bool percents);
// "n%" of a saving, or "n/a".
std::string SavingPercent(float base, float upgraded);

// The end uses of the energy-use pie.
struct EndUses {
    double heat = 0, hotWater = 0, rest = 0, cooling = 0;
    // The whole (cooling included, no slice of its own); 0.001 for 0.
    double Whole() const {
        const double t = heat + hotWater + rest + cooling;
        return t == 0 ? 0.001 : t;
    }
};
// The three slices (space heating 7601, hot water 7600, the rest 7602),
// labelled with their share of `whole`.
std::vector<std::pair<std::string, double>> Slices(const EndUses& e, double whole);
// "text (%.0f%%)" of a language string and a share.
std::string ShareLabel(unsigned id, double share);
// The energy-use pie of one house written to the reports folder; the
// returned text fills the image key.  `coloured` gives the slices red,
// grey and yellow; `legendLeft` is the legend's left edge in percent.
std::string EnergyPie(const CHouseReportBase& r, const EndUses& e, const char* file, int height, int legendLeft,
                      bool coloured);
// The base and upgraded pies (shares of the base whole; the saving as a
// fourth slice above 0.1 %), "EnImagePath", "EnUImagePath" and
// "PercentSavings".
void UpgradePies(CHouseReportBase& r, const EndUses& base, const EndUses& up, long block);

// The seven heat-loss components in GJ, in chart order: ceiling, main
// walls, floors, windows, doors, basement, air leakage and ventilation.
using HeatLoss = std::vector<double>;
// Each component above its threshold (0.1 GJ for floors and windows,
// 0.01 GJ for the others), 0 otherwise.
std::vector<double> HeatLossBarsOf(const HeatLoss& gj);
// The labels of the seven components (strings 7607 ... 7604).
const unsigned* HeatLossLabels();
// The heat-loss chart of a house beside its upgraded copy (base in group
// 1, red; upgraded in group 0, green above 0) into "HeatImagePath".
void HeatLossPair(CHouseReportBase& r, const HeatLoss& base, const HeatLoss& up, long block);

// ---- the house document and the result sets of a multi-unit house

// The house record of a document (its last type-0 component); null when
// there is none.
CHouseData* HouseRecord(IHouseDocument* doc);
// The live rooms (type 20) of a document, in list order.
std::vector<CRoomData*> LiveRooms(IHouseDocument& doc);
// A text trimmed of blanks at both ends.
std::string TrimBoth(const std::string& s);

// The figures of a multi-unit result set the rating reports show.  Fuel
// energies are the set's (MJ; wood as the set holds it), costs in the
// currency of the fuel costs, heat losses in the house's units (MJ for a
// metric house, millions of Btu otherwise).
struct SetFigures {
    float electricity = 0, gas = 0, oil = 0, propane = 0, wood = 0;
    float costElectricity = 0, costGas = 0, costOil = 0, costPropane = 0, costWood = 0;
    float pvCredit = 0, windCredit = 0;
    EndUses uses;      // MJ
    HeatLoss heatLoss;  // chart order, the set's units
};
SetFigures FiguresOf(const CResultSet& set, IHouseDocument* doc);
// The fuel column of the multi-unit reports: electricity E / 3.6 kWh,
// natural gas G x 0.0268392 m3, oil O x 0.0259578 L, propane
// P x 0.0390625 L, wood W x both wood factors (cords); the total
// (E + G + O + P) x 0.001 + W x second wood factor x 0.0036 GJ.
FuelColumn MurbFuels(const CHouseReportBase& r, const SetFigures& f, const char* woodPattern);
// The heat losses in GJ: x 0.001 for a metric house, x 1.055056 otherwise.
HeatLoss HeatLossGJ(const SetFigures& f, int unitSystem);

// A rating's place on a scale drawn in five segments: each covers the
// ratings from `start` for `width` and is drawn from `pos` over `length`
// pixels; a rating outside every segment takes the first.
struct ScaleSegment {
    float start, width, pos, length;
};
float ScalePosition(const ScaleSegment (&seg)[5], float R);

}  // namespace reports::rating
