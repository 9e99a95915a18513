// The house translation's system steps (hot water, solar hot water,
// ventilation, heating and cooling, fuel cell, base loads), the zone
// assembly and the controls chosen by system.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "espr/esp_house_translator.h"
#include "espr/esp_message_log.h"
#include "espr/esp_zone_steps.h"
#include "model/baseload_data.h"
#include "model/heatcool_data.h"
#include "model/system_data.h"
#include "model/units.h"
#include "model/vent_data.h"
#include "qor/blocks/unit_facts.h"

namespace espr {

namespace {
// The system type the zone controls follow: a heat pump of the HVAC file
// (types 7 and 8, no plant) heats the zones as a furnace does; types 5 to
// 7 of a fuel-cell plant heat them through the plant.
int control_type(const EspModel& m) {
    const int t = m.Hvac.PrimarySystemType;
    return (t == 7 || t == 8) && !m.PlantFlag ? 1 : t;
}

// A capacity of the heating and cooling record in watts: the record keeps
// each capacity in kilowatts or in Btu/h by its own unit mark (`inKw`),
// whatever the house's unit system, and the house's unit conversion leaves
// it so.
float capacity_watts(float value, std::int32_t inKw) {
    constexpr int kWattsAndBtuPerHour = 7;
    return inKw ? value * qor::unit_facts::kThousand<float>
                : ConvertUnit(kWattsAndBtuPerHour, units::kImperialToMetric, value);
}

}  // namespace

namespace {

int zone_selector(int location) {
    switch (location) {
        case 1: return 1;
        case 2: case 4: return 2;
        case 3: return 3;
        case 5: return 4;
        default: return 0;
    }
}

// Share and factor of a secondary tank type (the types with a pilot are 2,
// 4 and 6); false for a type outside 1 to 7.
bool tank_share(int type, float& s) {
    static const float kShare[] = {0.314113f, 0.393257f, 0.48962f, 0.624103f, 0.494467f, 0.633287f, 0.0f};
    if (type < 1 || type > 7) return false;
    s = kShare[type - 1];
    return true;
}

}  // namespace

// ---- hot water and ventilation ------------------------------------------------------

bool EspHouseTranslator::TranslateHotWater(const CHotWaterData& r, const CHeatCoolData* hc, EspProject& p) {
    EspModel& m = p.model;
    EspDhw& d = m.Dhw;
    d.HotSupplyTemperature = 55.0f;
    d.TankSize = 0;
    d.TemperatureBand = 10.0f;
    const int primaryZone = zone_selector(r.tankLocation[0]);
    const int secondaryZone = zone_selector(r.tankLocation[1]);
    (void)primaryZone;
    m.Aim.Flues[3] = r.flueDiameter[0];
    m.Aim.Flues[4] = r.flueDiameter[1];
    d.FuelType = r.energySource[0];
    float volume[2];
    for (int k = 0; k < 2; ++k) volume[k] = r.systemCode3[k] == 0 ? 180.0f : r.tankVolume[k];
    const int heatingKind = hc ? hc->systemKind : 0;
    const int fuelCellWord = hc ? hc->detailedPlantKind : 0;
    d.Active = fuelCellWord == 5 || (heatingKind != 5 && r.energySource[0] != 6);
    SecondaryDhwType = r.energySource[1];
    if (r.energySource[0] == 6) {
        // A solar hot-water system: the plant network carries it.
        m.PlantFlag = true;
        CollectorPumpControl = r.auxPower1 / 1000.0f;
        const int tankCode = r.energySource[1] == 1 ? 58 : 57;
        const int system = r.auxCode3;
        SolarSystemNumber = system;
        EspPlantNetwork& n = m.PlantNetwork;
        switch (system) {
            case 1: n.BuildSolarDhwSystem1(secondaryZone, m.Controls, CollectorPumpControl, tankCode, r.tankLocation[1]); break;
            case 2: n.BuildSolarDhwSystem2(secondaryZone, m.Controls, CollectorPumpControl, tankCode, r.tankLocation[1]); break;
            case 3: n.BuildSolarDhwSystem3(secondaryZone, m.Controls, CollectorPumpControl, tankCode, r.tankLocation[1]); break;
            case 4: n.BuildSolarDhwSystem4(secondaryZone, m.Controls, CollectorPumpControl, tankCode, r.tankLocation[1]); break;
            default: break;
        }
        if (system >= 2 && system <= 4) {
            d.Active = false;
            const float collectorFluid = r.auxCode5 == 1 ? 4200.0f : 3500.0f;
            const float loopFluid = r.auxCode6 == 1 ? 4200.0f : 3500.0f;
            const float area = r.auxArea;
            n.SetCollectorData({area, static_cast<float>(r.auxCode4), r.auxValues1[0], r.auxValues1[1], r.auxValues1[2],
                                r.auxValues1[5], collectorFluid, 1.0f, r.auxValues1[3], r.auxValues1[4], 5.0f},
                               {0, 30, 45, 60, 70, 0, 0, 0, 0, 0},
                               {1.0f, 0.994f, 0.964f, 0.828f, 0.74f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
                               {r.auxValue1, r.auxValue2, r.auxCode6 == 1 ? 0.0f : 50.0f, area * 17.36f, 322.0f});
            n.SetCollectorPumpData({5.0f, 2250.0f, 0, r.auxFlow1, r.auxPower1 / 1000.0f, r.auxValue3 / 100.0f});
            auto surface = [](float V, float& radius) {
                radius = std::sqrt(V / (1.28f * 3141.59f));
                return 3.14159f * radius * radius + 6.28318f * radius * 1.28f;
            };
            float rad = 0;
            const float V = volume[1];
            const float A = surface(V, rad);
            const float EF = r.energyFactor[1];
            const float rsi = r.tankInsulationRsi[1];
            if (!(EF > 0)) {
                // The tank's loss is 1 / EF: an energy factor of 0 has none.
                EsprPost(33214);
                return false;
            }
            if (r.energySource[1] == 1) {
                const float U = A > 0 ? ((1.0f / EF - 1.0f) * 15.25f) / A : 0.0f;
                const float UA = U > 0 ? A / (1.0f / U + rsi) : 0.0f;
                n.SetDhwTankData7({V, 4200.0f, UA, r.auxValues2[7] * 1000.0f, 0, 0, 0});
            } else {
                float s = 0;
                const int type = r.tankType[1];
                const bool pilot = type == 2 || type == 4 || type == 6;
                float f = 0, R = 0;
                if (tank_share(type, s)) {
                    const float k = 1.0f - s;
                    const float L = pilot ? (1 - EF) - static_cast<float>(r.systemCode4[1]) * 0.00914f * r.pilotEnergy[1]
                                          : (1 - EF);
                    f = L * k;
                    R = pilot ? ((EF * 0.005027f + 1) * EF + f) * 100.0f : (1 - (1 - EF) * s) * 100.0f;
                } else {
                    // A tank type outside the table: no loss, full recovery.
                    R = 100.0f;
                }
                const float U = A > 0 && EF > 0 ? (f * 15.25f) / (A * EF) : 0.0f;
                const float UA = U > 0 ? A / (1.0f / U + rsi) : 0.0f;
                n.SetDhwTankData14({V, 4200.0f, UA, r.auxValues2[7] * 1000.0f, 0, R, 165.0f, 0.0176f, 0.0055f, 0.9476f,
                                    0.027f, 0.0023f, 0, 0});
            }
            if (system == 2) {
                n.SetSolarTankData3({volume[0], 1.0f / (r.tankInsulationRsi[0] + 1.5f), 4200.0f});
            } else {
                float r1 = 0;
                const float A1 = surface(volume[0], r1);
                n.SetSolarTankData13({r.tankVolume[0], 4200.0f, 5.0f, loopFluid, A1 / (r.tankInsulationRsi[0] + 1.35f),
                                      r.auxValues2[8], 0.012f, 0.014f, 300.0f, 0.4f, 0.4f, 0.5f, 2.0f});
            }
            n.SetMainsWaterData(1, {6.55f, 5.77f, 6.55f, 8.69f, 11.61f, 14.53f, 16.67f, 17.46f, 16.67f, 14.53f, 11.61f, 8.69f},
                                {0, 0, 0, 0, 0, 0, 10, 25, 25, 45, 25, 10, 5, 0, 0, 15, 25, 45, 25, 30, 10, 5, 0, 0});
            if (system == 2) {
                n.SetTankPumpData({5.0f, 2250.0f, 0, r.auxFlow2, r.auxValue5 / 1000.0f, r.auxValues3[0]});
                n.SetHeatExchangerData({1.0f, 1.0f, r.auxValues2[0], 1.0f, 0, 2.0f});
                n.SetWaterDrawData({0, 0, 0, 0, 0, 0, 0, 10, 25, 25, 45, 25, 10, 5, 0, 0, 15, 25, 45, 25, 30, 10, 5, 0});
            }
        }
        return true;
    }
    auto tank = [&](int k) {
        EspDhwTankEntry t;
        t.zone = r.tankLocation[k];
        t.fuelType = r.energySource[k];
        t.tankType = r.tankType[k];
        t.efficiency = 0;
        t.burnerCapacity = 2000.0f;
        t.pilotEnergy = r.pilotEnergy[k];
        // The house's own tank when it gives one: its volume, and its energy
        // factor as the tank's efficiency (the fuel's standard tank otherwise).
        t.tankSize = r.tankVolume[k] > 0 ? r.tankVolume[k] : volume[k];
        t.temperatureBand = 10.0f;
        t.blanketRsi = r.tankInsulationRsi[k];
        t.locationName = r.tankLocation[k] == 2 ? "basement" : "main_floor";
        d.AddTank(t);
        if (r.energyFactor[k] > 0 && r.energyFactor[k] <= 1) d.Efficiency = r.energyFactor[k];
    };
    tank(0);
    if (r.tankVolume[1] > 0 && r.energySource[1] != 7) tank(1);
    return true;
}

bool EspHouseTranslator::TranslateVentilation(const CVentData& r, EspProject& p) {
    EspModel& m = p.model;
    EspVentilation& v = m.Ventilation;
    const int type = r.ventKind;
    m.Hvac.PrimarySystemType = type;
    v.SystemType = type;
    // A heat-recovery ventilator and central fans without heat recovery
    // both ventilate the house: each is exported.
    v.Active = type == 2 || type == 3;
    // The central system's flows as the house's calculation takes them
    // (its supply and exhaust flows); none entered: the required flow,
    // balanced.
    const bool noFlows = !(r.flowA1 > 0) && !(r.flowB1 > 0);
    v.SupplyFlow = noFlows ? r.requiredFlow : r.flowA1;
    v.ExhaustFlow = noFlows ? r.requiredFlow : r.flowB1;
    v.ControlFlag = r.controlKind1 >= 1 && r.controlKind1 <= 7 ? r.controlKind1 : 1;
    // The trip temperatures count only under temperature control (flag 3);
    // under any other flag the file takes the record's own defaults (0 and
    // 16 C), which a house whose control is off may hold in no unit at all.
    const CVentData defaults;
    const bool tripped = v.ControlFlag == 3;
    v.LowTrip = tripped ? r.controlTemp1a : defaults.controlTemp1a;
    v.HighTrip = tripped ? r.controlTemp1b : defaults.controlTemp1b;
    v.FanPower = type == 2 ? r.hrvTestPower1 : r.ventValue1;
    if (type == 2) {
        v.HighTest = {r.hrvTestTemp1, r.hrvTestEfficiency1, r.hrvTestPower1};
        v.LowTest = {r.hrvTestTemp2, r.hrvTestEfficiency2, r.hrvTestPower2};
        v.PreheaterCapacity = r.preheaterCapacity;
        v.CoolingEfficiency = r.hrvValue6;
        // Duct codes outside the simulator's ranges (location 1-4, type and
        // sealing 1-3) take the record's defaults: main zone, flexible, sealed.
        auto code = [](int v, int low, int high, int fallback) { return v >= low && v <= high ? v : fallback; };
        // A duct of no length, diameter or insulation gives the simulator's
        // duct model nothing to divide by (its results go to NaN): such
        // values take the record's defaults too (1.5 m, 152.4 mm, RSI 0.7).
        auto size = [](float v, float fallback) { return v > 0 && std::isfinite(v) ? v : fallback; };
        v.SupplyDuct = {code(r.duct1Codes[0], 1, 4, 1), code(r.duct1Codes[1], 1, 3, 1), code(r.duct1Codes[2], 1, 3, 2),
                        size(r.duct1Length, 1.5f), size(r.duct1Diameter, 152.4f), size(r.duct1Rsi, 0.7f)};
        v.ExhaustDuct = {code(r.duct2Codes[0], 1, 4, 1), code(r.duct2Codes[1], 1, 3, 1), code(r.duct2Codes[2], 1, 3, 2),
                         size(r.duct2Length, 1.5f), size(r.duct2Diameter, 152.4f), size(r.duct2Rsi, 0.7f)};
    }
    m.Hvac.DraftFanPower = r.ventValue1;
    VentilationFlow = r.airChangeRate > 0 ? r.airChangeRate : r.requiredFlow * 0.001f * 60 * 60;
    return true;
}

// ---- heating, cooling, fuel cell, base loads -----------------------------------------------

bool EspHouseTranslator::TranslateHeatingCooling(const CHeatCoolData& r, IEspHouseModel*, EspProject& p) {
    EspModel& m = p.model;
    EspHvac& h = m.Hvac;
    h.PrimaryPriority = 1;
    h.SystemCount = 1;
    h.Active = true;
    const float capacity = capacity_watts(r.capacity, r.capacityInKw);
    h.HeatingCapacity = capacity;
    m.Aim.Flues[0] = m.Aim.Flues[1] = m.Aim.Flues[2] = 0;
    HeatingKind = r.systemKind;
    const int fuelCellWord = r.detailedPlantKind;
    auto fuel_cell_block = [&] {
        m.PlantNetwork.TankB = 85.0;
        m.PlantNetwork.TankC = r.detailedPower1;
        m.PlantNetwork.TankD = r.detailedPower2;
        m.PlantNetwork.CoilZoneIndex = 1;
        for (int k = 0; k < 6; ++k) m.PlantNetwork.Loss[static_cast<std::size_t>(k)] = r.detailedCoefficients2[k];
        SetUpFuelCell(r, m);
    };
    // The capacity the core calculated was written into the records before
    // the translation (in the house's own units, then converted with the
    // rest): it is read here like a capacity the user gave.
    switch (r.systemKind) {
        case 1:
            h.PrimarySystemType = 3;
            h.BaseboardCapacity = capacity_watts(r.baseboardCapacity, r.capacityInKw) *
                                  (r.baseboardCapacityMode == 2 ? 1.0f : r.sizeFactor);
            if (fuelCellWord == 2) fuel_cell_block();
            else m.ElectricalNetwork.SetUpFuelCellNetwork(0);
            break;
        case 2:
            h.PrimarySystemType = 1;
            // A capacity the program calculated is taken as calculated: the
            // core has sized it already (a size factor of 0 would make it 0).
            h.HeatingCapacity = capacity;
            m.Aim.Flues[0] = r.flueDiameter;
            if (fuelCellWord == 2) fuel_cell_block();
            else m.ElectricalNetwork.SetUpFuelCellNetwork(0);
            break;
        case 3:
            h.PrimarySystemType = 2;
            m.Aim.Flues[0] = r.flueDiameter;
            if (fuelCellWord == 2) fuel_cell_block();
            else m.ElectricalNetwork.SetUpFuelCellNetwork(0);
            break;
        case 5: fuel_cell_block(); break;
        default: break;  // kind 4: the type the ventilation step gave stays
    }
    if (r.supplementary1Present) {
        if (r.flue1Kind != 0 || r.flue2Kind != 0) h.SecondarySystemType = 4;
        else m.Aim.Flues[1] = r.flue1Diameter;
    }
    if (r.supplementary2Present) m.Aim.Flues[2] = r.flue2Diameter;
    // Who heats and who cools, as the house has them.  A heat pump (kinds 1
    // to 3) heats first, the house's baseboards, furnace or boiler backing
    // it up; kinds 2 and 3 draw their heat from the ground (the house's
    // calculation gives them the ground's temperatures), kind 1 from the
    // outdoor air.  An air conditioner (kind 4, or beside a heat pump that
    // does not cool) is a cooling system of its own; otherwise the heat pump
    // cools where the house has it cool (its cooling option, or a cooling
    // operation, as the house's calculation takes it).
    const bool heatPump = r.heatPumpKind >= 1 && r.heatPumpKind <= 3;
    const bool ground = r.heatPumpKind == 2 || r.heatPumpKind == 3;
    const bool conditioner = r.heatPumpKind == 4 || (heatPump && r.separateAirConditioner == 1);
    const bool pumpCools = heatPump && !conditioner && (r.heatPumpCooling == 2 || r.heatPumpCoolingOperation > 0);
    const bool cooling = pumpCools || conditioner;
    HouseHeatPump = heatPump ? (ground ? 8 : 7) : 0;
    HouseBackup = !heatPump ? 0 : r.systemKind == 1 ? 3 : r.systemKind == 3 ? 2 : 1;
    HouseCools = cooling;
    HousePumpCools = pumpCools;
    h.CoolingMode = cooling ? 1 : 0;
    h.HeatPumpCools = pumpCools;
    h.CoolingType = cooling ? 7 : 0;
    h.HeatPumpType = heatPump ? (ground ? 8 : 7) : 0;
    if (heatPump && (h.PrimarySystemType == 1 || h.PrimarySystemType == 2 || h.PrimarySystemType == 3)) {
        h.BackupSystemType = h.PrimarySystemType == 3 ? 3 : h.PrimarySystemType == 2 ? 2 : 1;
        h.BackupSystemNumber = 1;
        if (h.PrimarySystemType == 3 && h.BaseboardCapacity > h.HeatingCapacity) h.HeatingCapacity = h.BaseboardCapacity;
        h.PrimarySystemType = h.HeatPumpType;
        h.HeatingCop = r.heatPumpEfficiency > 1 && std::isfinite(r.heatPumpEfficiency) ? r.heatPumpEfficiency : 3.0f;
        // A heat pump sized from the heating capacity (as the wizard sizes a
        // ground-source one) is, in the house's calculation, of the heating
        // capacity the core calculated, not of its own capacity value.
        const bool sized = r.heatPumpSizedFromCapacity == 1 && r.capacity > 0 && std::isfinite(r.capacity);
        const bool own = r.heatPumpCapacity > 0 && std::isfinite(r.heatPumpCapacity);
        h.HeatPumpCapacity = sized ? capacity
                             : own ? capacity_watts(r.heatPumpCapacity, r.heatPumpCapacityInKw)
                                   : h.HeatingCapacity;
        const EspHeatPumpControl c = HeatPumpControl(r.cutOffType, r.cutOffTemperature, ground);
        h.TemperatureControl = c.kind;
        h.CutOffTemperature = c.cutOff;
    }
    if (h.PrimarySystemType == 3) h.FuelType = 1;
    else if (r.fuel >= 1 && r.fuel <= 4) h.FuelType = r.fuel;
    else if (r.fuel >= 5 && r.fuel <= 8) h.FuelType = 5;
    if (h.PrimarySystemType != 3) h.SetFurnaceType(r.fuel);
    h.Efficiency = (h.FuelType == 1 ? r.baseboardEfficiency : r.efficiency) / 100.0f;
    h.CirculationFanMode = r.fanMode;
    h.HeatingFanPower = r.fanPower;
    h.PilotEnergy = r.pilotLight;
    h.DuctFlag = 1;
    h.CoolingCapacity = pumpCools     ? h.HeatPumpCapacity
                        : conditioner ? capacity_watts(r.coolingCapacity, r.coolingCapacityInKw)
                                      : 0.0f;
    // A cooling system the house gives no capacity gets no cooling block of
    // 0 W.
    if (!(h.CoolingCapacity > 0)) h.CoolingMode = 0;
    CoolingFlag = h.CoolingMode != 0;
    m.Controls.HeatingStartMonth = r.heatingSeasonStart;
    m.Controls.HeatingEndMonth = r.heatingSeasonEnd;
    m.Controls.CoolingStartMonth = r.coolingSeasonStart;
    m.Controls.CoolingEndMonth = r.coolingSeasonEnd;
    m.Controls.SetSeasonDays(CoolingFlag);
    switch (h.PrimarySystemType) {
        case 1: case 2: case 3: h.SystemCount = CoolingFlag ? 2 : 1; break;
        case 4: h.Active = false; break;
        case 7: h.SystemCount = CoolingFlag ? 3 : 2; break;
        case 8: m.Gshp.Active = true; h.SystemCount = CoolingFlag ? 3 : 2; break;
        default: break;
    }
    return true;
}

void EspHouseTranslator::SetUpFuelCell(const CHeatCoolData& r, EspModel& m) {
    EspPlantNetwork& n = m.PlantNetwork;
    if (r.detailedCode1 >= 1 && r.detailedCode1 <= 5) n.TankA = r.detailedValue;
    n.TankC = r.detailedPower1;
    n.TankD = r.detailedPower2;
    const int word = r.detailedPlantKind;
    if (word >= 1 && word <= 3) {
        m.Hvac.PrimarySystemType = 4 + word;  // 5 heating, 6 hot water, 7 both
        m.Dhw.Active = word != 1;
        m.Hvac.Active = false;
        m.PlantFlag = true;
        n.FuelCellA = r.detailedRating1;
        n.FuelCellB = r.detailedRating2;
        n.FuelCellC = r.detailedCoefficients1[0];
        n.FuelCellD = r.detailedCoefficients1[1];
        n.FuelCellE = r.detailedCoefficients1[2];
        n.FuelCellF = 0.42;
        n.FuelCellSwitch = r.detailedSwitch == 1;
        n.BuildFuelCellSystem(r.detailedPlantModel, word);
    } else {
        m.ElectricalNetwork.SetUpFuelCellNetwork(0);
    }
    m.ElectricalNetwork.SetUpFuelCellNetwork(word);
}

bool EspHouseTranslator::TranslateBaseLoads(const CBaseloadData& r, EspProject& p) {
    EspModel& m = p.model;
    Occupants = r.occupants[0] + r.occupants[1];
    m.Dhw.SetOccupants(Occupants);
    for (int k = 0; k < 3; ++k) {
        OccupantCounts[static_cast<std::size_t>(k)] = r.occupants[k];
        OccupantShares[static_cast<std::size_t>(k)] = r.occupancyFractions[k];
    }
    const float share = r.gainSplit;
    BasementOccupancyShare = r.loadEntryMode == 0 || r.loadEntryMode == 1 ? share : 0.0f;
    auto occupancy = [&] {
        m.Operations.SetBasementOccupancy(r.occupants[0], r.occupancyFractions[0] / 100, r.occupants[1],
                                          r.occupancyFractions[1] / 100, r.occupants[2], r.occupancyFractions[2] / 100,
                                          share);
        m.Operations.SetMainZoneOccupancy(r.occupants[0], r.occupancyFractions[0] / 100, r.occupants[1],
                                          r.occupancyFractions[1] / 100, r.occupants[2], r.occupancyFractions[2] / 100,
                                          1 - share);
    };
    if (r.loadEntryMode == 1) {
        BaseLoadWord = r.applianceCount1;
        occupancy();
        m.ElectricalNetwork.SetLoadProfile(0);
    } else if (r.loadEntryMode == 0) {
        m.ElectricalNetwork.SetLoadProfile(0);
        occupancy();
    } else {
        const int profile = r.blInt5 >= 1 && r.blInt5 <= 4 ? r.blInt5 : 1;
        m.ElectricalNetwork.SetLoadProfile(profile);
        m.Operations.SetBasementOccupancy(2, 0.5f, 0, 0, 0, 0, 0);
        m.Operations.SetMainZoneOccupancy(r.occupants[0], r.occupancyFractions[0] / 100, r.occupants[1],
                                          r.occupancyFractions[1] / 100, r.occupants[2], r.occupancyFractions[2] / 100,
                                          1 - share);
    }
    return true;
}

// ---- zone assembly ----------------------------------------------------------------------

int EspHouseTranslator::AssembleZones(EspProject& p) {
    EspModel& m = p.model;
    EspGeometry& g = m.Geometry;
    m.SetCpcalcOrigin(0, 0, 0, 0);
    m.SetGround("unknown", false, "", "", "", "");
    m.SetZoneFiles(2, "", "", false, "", 0, 0, "");
    m.SetView(0, 0, 0, 40.0f, false);
    m.SetSkyViews(0, 0, 0);
    m.UalFile = "unknown";
    m.SetPrimaryEnergyConversion(0, 0, 0, 0, 0, 0, 0);
    m.SetHeatingEmissions(0, 0, 0);
    m.SetCoolingEmissions(0, 0, 0);
    m.SetLightingEmissions(0, 0, 0);
    m.SetFanEmissions(0, 0, 0);
    m.SetSmallPowerEmissions(0, 0, 0);
    m.SetHotWaterEmissions(0, 0, 0);
    m.DmdsFile = "unknown";
    m.SetCpcalc(false, 2, 0, 0, 0, 0);
    m.SetCpcalcOrigin(0, 0, 0, 0);
    m.NltFlag = m.G1dFlag = false;
    m.G1dFile = "unknown";
    m.SetSpfOutputs(false);
    m.SpfFile = "unknown";
    m.PntCount = 0;
    m.PntFile = "unknown";
    m.SetTdfItem(0, false, 0, "", "", "");

    const int kind = g.FoundationKind;
    const bool plant = m.PlantFlag;
    OccupantGainFraction = plant ? ((kind == 1 || kind == 2 || kind == 4) ? 0.6f : 0.9f) : 0.0f;

    // Zones first: the zone list fixes the zone numbers every later set-up
    // uses.
    if (ZoneGroupsFlag && m.Constructions.CountZoneGroups() > 0) {
        BuildGroupZones(p);
    } else {
        BuildSingleZoneHouse(p);
    }
    m.Hvac.SetZones(m.ZoneCount, kind, m.Controls.HeatingOn, names().RootName);
    m.Hvac.SetCapacities(CoolingFlag);
    m.Operations.ComputeOccupantGains(1);
    m.Operations.ApplyOccupantGains(MainZoneIndex(), OccupantGainFraction);
    SetUpMainZoneControls(p);
    if (ZoneGroupsFlag && m.Constructions.CountZoneGroups() > 0) {
        // The zone that took the main-zone controls above; plant-heated
        // houses (types 5 and 7) control their zones through the plant.
        const int type = control_type(m);
        const int mainZone = (type >= 1 && type <= 4) || type == 6 ? ProcessZoneGroups(p) : MainZoneIndex();
        if (type == 5 || type == 7) {
            for (EspZoneGroup* z = m.Constructions.ZoneGroups; z; z = z->next)
                if (z->groupNumber <= m.ZoneCount) m.Operations.SetZoneFlowControl(z->groupNumber, 0);
        } else {
            SetUpGroupZones(m, mainZone);
        }
    }
    if (ZoneGroupsFlag && m.Constructions.CountZoneGroups() > 0) {
        // The occupants the main zone had are shared among the groups' zones,
        // so that each occupant is counted once in the house.
        const int groups = std::min(m.Constructions.CountZoneGroups(), m.ZoneCount);
        const float share = (1.0f - BasementOccupancyShare) / static_cast<float>(std::max(1, groups));
        for (EspZoneGroup* z = m.Constructions.ZoneGroups; z; z = z->next)
            if (z->groupNumber <= m.ZoneCount)
                m.Operations.SetZoneOccupancy(z->groupNumber, OccupantCounts[0], OccupantShares[0] / 100,
                                              OccupantCounts[1], OccupantShares[1] / 100, OccupantCounts[2],
                                              OccupantShares[2] / 100, share);
        // The foundation zone follows the groups: its occupancy, set for
        // zone 2 by the base loads, is set again for its own number.
        if (BasementZoneIndex() > 0)
            m.Operations.SetZoneOccupancy(BasementZoneIndex(), OccupantCounts[0], OccupantShares[0] / 100,
                                          OccupantCounts[1], OccupantShares[1] / 100, OccupantCounts[2],
                                          OccupantShares[2] / 100, BasementOccupancyShare);
    }
    m.Operations.SetZoneFlowControl(1, 0);
    m.Operations.SetZoneFlowControl(MainZoneIndex(), 0);
    // The house's air leakage is AIM-2's and its mechanical ventilation the
    // ventilation file's: the main zone and a basement schedule none of
    // their own.
    m.Operations.SetNoScheduledAirFlow(MainZoneIndex());
    const int b = BasementZoneIndex();
    if (b > 0) {
        m.Operations.ComputeOccupantGains(2);
        if (kind == 1 || kind == 4) {
            if (plant) OccupantGainFraction = 0.3f;
            m.Operations.ApplyOccupantGains(b, OccupantGainFraction);
            SetUpBasementControls(m);
            m.Operations.SetZoneFlowControl(b, 0);
            m.Operations.SetNoScheduledAirFlow(b);
        } else if (kind == 2) {
            if (plant) OccupantGainFraction = 0;
            m.Hvac.BasementShare = 0;
            m.Operations.ApplyOccupantGains(b, 0);
            SetUpBasementControls(m);
            m.Operations.SetZoneFlowControl(b, 0);
            m.Operations.SetOutdoorAirChanges(b, CrawlAirChanges + CrawlWallExtraAirChanges);
        }
    }
    // Lights, appliances and the rest of the house's internal gains: what
    // the house's calculation counted beyond the occupants' gains above, all
    // day, in the main zone and a heated foundation's zone as it split them.
    {
        const bool foundationShare = b > 0 && (kind == 1 || kind == 4);
        const float mainGain = HouseGains[0] + (foundationShare ? 0.0f : HouseGains[1]);
        const int mz = MainZoneIndex();
        m.Operations.AddBaseLoadGain(mz, mainGain - m.Operations.MeanSensibleGain(mz));
        if (foundationShare) m.Operations.AddBaseLoadGain(b, HouseGains[1] - m.Operations.MeanSensibleGain(b));
    }
    if (AtticZoneIndex() > 0) {
        SetUpAtticControls(m);
        m.Operations.SetOutdoorAirChanges(AtticZoneIndex(), AtticAirChanges);
        m.Operations.SetZoneFlowControl(AtticZoneIndex(), 0);
    }
    if (GarageZoneIndex() > 0) {
        m.Operations.SetGarageAirFlow();
        m.Controls.LinkZone(GarageZoneIndex(), GarageZoneIndex());
    }
    if (m.Dhw.FuelType == 6) m.Controls.AddSolarHotWaterLoops(CollectorPumpControl, SecondaryDhwType, SolarSystemNumber);
    // A window that no zone's pass found a wall for is named, not lost.
    for (const EspSurfaceNode* o = m.Constructions.WindowOpenings; o; o = o->next) {
        if (o->kind != 3) continue;
        EsprPost(33283, {o->name});
        ++g.WindowsLeftOut;
    }
    return 0;
}

int EspHouseTranslator::BuildSingleZoneHouse(EspProject& p) { return BuildEnvelopeZones(p, false); }

int EspHouseTranslator::BuildEnvelopeZones(EspProject& p, bool groups) {
    EspModel& m = p.model;
    EspGeometry& g = m.Geometry;
    EspConstructionFile& c = m.Constructions;
    const int kind = g.FoundationKind;
    if (!c.Walls) return 1;
    for (EspSurfaceNode* w = c.Walls; w; w = w->next)
        if (w->level <= 0) w->level = 1;
    if (g.fPlanLongSide <= 0.01f || g.fPlanShortSide <= 0.01f) {
        // No foundation gave the plan: a square of the wall perimeter.
        g.fPlanLongSide = g.fPlanShortSide = g.fTotalWallLength / 4;
    }
    // Walls whose facing is not known take the free sides, west first (a
    // single record then stands for the whole rectangle's perimeter).
    if (!c.AllWallsHaveSide()) c.AssignWallSides();
    // A plan of shape 8 walks round its main part and addition by the corner
    // the addition leaves free, when no step named it.
    if (c.PlanShape == 8 && (c.iWallLayoutCode < 5 || c.iWallLayoutCode > 8)) c.iWallLayoutCode = c.AdditionLayoutCode();
    c.Walls = OrderWallsBySide(g, c, c.Walls);
    c.PlanLongSide = g.fPlanLongSide;
    c.PlanShortSide = g.fPlanShortSide;
    if (!HalfStoreyJoin.empty()) EsprPost(33296, HalfStoreyJoin);
    g.BuildMainZoneWalls(c, c.Walls);
    g.MeasureWalls(c, c.Walls);
    if (groups) m.ZoneCount = 0;
    m.BuildZoneList(groups);
    for (EspSurfaceNode* w = c.Walls; w; w = w->next) m.AssignWindowsToZone(w->id, c.WindowOpenings, 1);
    const bool basement = BasementZoneIndex() > 0 && (kind == 1 || kind == 2 || kind == 4);
    const float height = HighestWallHeight > 0 ? HighestWallHeight : 2.4f;
    if (basement) {
        const float perimeter = FoundationPerimeter > 0.01f ? FoundationPerimeter : g.fTotalWallLength;
        const char placement = ConfigCode.size() > 2 ? ConfigCode[2] : 'N';
        m.Basement.InsulationRsi = g.SetBasementInsulation(placement, InsulationInterior, DefaultRsi, InsulationExterior);
        g.SetBasementDimensions(m.Basement, g.fBsmtFloorLength > 0 ? g.fBsmtFloorLength : g.fPlanLongSide,
                                g.fBsmtFloorWidth > 0 ? g.fBsmtFloorWidth : g.fPlanShortSide,
                                FoundationHeight > 0 ? FoundationHeight : 2.0f, perimeter,
                                kind == 2 ? 0.05f : FoundationDepth, FoundationValue, g.fMainFloorArea);
        g.BuildBasementWallsByShape(c, m.Basement, ConfigCode, g.fBsmtWallArea, g.iBsmtFloorShape);
        CrawlWallExtraAirChanges =
            kind == 2 && CrawlKind != 2 ? CrawlWallAirChanges(c, g, m.Connections.BasesimpExposure) : 0.0f;
    }
    g.SetStoreyHeights(height / std::max(1, StoreyCount), g.fMainFloorArea);
    g.ComputeMainFloorArea(c.iWallLayoutCode);
    NumberFoundationSurfaces(c, g);
    c.NumberSurfaces();
    m.ZoneTmcFile[0] = names().ZoneNames[0] + ".tmc";
    const int heating = HeatingKind;
    // The rooms' partitions belong to zones of their own, which this one-zone
    // geometry does not build: they are kept out of the main zone, whose
    // surfaces must close around it.
    EspSurfaceNode* partitions = c.InteriorWalls;
    c.InteriorWalls = nullptr;
    // Over a foundation the house's exposed floors stand beside it (over a
    // garage): each is a surface of its own in the main zone's floor, and
    // the floor over the foundation keeps the foundation's floor above.
    if (kind >= 1 && kind <= 4 && c.Floors && !c.FloorsBeside) {
        c.FloorsBeside = c.Floors;
        c.Floors = nullptr;
    }
    // The floor over a basement or crawl space, which the main zone's floor
    // and the foundation zone's ceiling take: the house's effective RSI of
    // the floor above the foundation (an RSI of 0.55 when it gives none).
    if (basement && !c.Floors) {
        const float L = g.fBsmtFloorLength, W = g.fBsmtFloorWidth;
        if (EspSurfaceNode* f = c.NewFloor("floor_r", ConfigCode, L, L * W, FloorValue > 0 ? FloorValue : 0.55f)) {
            f->airBelow = FloorValue > 0;
            c.AppendFloor(f);
        }
    }
    g.BuildMainElevation(c, m.Connections, m.Tmc, MainZoneIndex(), heating == 4 ? 4 : 0, c.Walls);
    c.InteriorWalls = partitions;
    g.fMainZoneVolume = g.fMainFloorArea * (height + g.fHeaderBandHeight);
    if (basement) BuildFoundationZone(p, "basement", "simplified basement elevation");
    if (AtticZoneIndex() > 0) g.BuildAtticZone(c, m.Connections, c.PlanShape);
    if (GarageZoneIndex() > 0) g.BuildGarageByLayout(c, m.Connections, m.Basement);
    m.Connections.LinkCurrentSurfaces(kind);
    m.Connections.UpdateSurfaceTotal(m.ZoneCount);
    return 0;
}

int EspHouseTranslator::NextSide(int shape, int layout, int side) {
    auto once = [&](int flag, int yes, int no) {
        bool& f = SideFlags[static_cast<std::size_t>(flag)];
        if (f) {
            f = false;
            return yes;
        }
        return no;
    };
    enum { A, B, C, D, E, F };
    // The plain turn around a rectangle; also for a layout the tables of
    // shapes 2, 3 and 8 do not list, where a side left unchanged would end
    // the walk after one wall.
    auto plain = [&] { return side == 1 ? 7 : side == 3 ? 1 : side == 5 ? 3 : side == 7 ? 5 : side; };
    auto shape3 = [&](int lay) {
        switch (lay) {
            case 5: return side == 1 ? once(E, 3, 7) : side == 3 ? 1 : side == 5 ? 3 : side == 7 ? 5 : side;
            case 6: return side == 1 ? 7 : side == 3 ? 1 : side == 5 ? 3 : side == 7 ? once(E, 5, 1) : side;
            case 7: return side == 1 ? 7 : side == 3 ? once(E, 5, 1) : side == 5 ? 3 : side == 7 ? 5 : side;
            case 8: return side == 1 ? 7 : side == 3 ? 1 : side == 5 ? once(E, 7, 3) : side == 7 ? 5 : side;
            default: return plain();
        }
    };
    if (shape == 2) {
        switch (layout) {
            case 1: return side == 1 ? once(D, 3, 7) : side == 3 ? 1 : side == 5 ? 3 : side == 7 ? once(A, 5, 1) : side;
            case 2: return side == 1 ? 7 : side == 3 ? once(C, 5, 1) : side == 5 ? once(B, 7, 3) : side == 7 ? 5 : side;
            case 3:
                if (side == 1) {
                    SideFlags[A] = false;
                    return 7;
                }
                if (side == 7) return SideFlags[A] ? 5 : 1;
                return side == 3 ? 1 : side == 5 ? once(B, 7, 3) : side;
            case 4: return side == 1 ? once(A, 3, 7) : side == 3 ? once(C, 5, 1) : side == 5 ? 3 : side == 7 ? 5 : side;
            default: return plain();
        }
    }
    if (shape == 3) return shape3(layout);
    if (shape == 8) {
        if (layout == 7)
            return side == 1 ? once(F, 1, 7) : side == 3 ? once(E, 5, 1) : side == 5 ? 3 : side == 7 ? 5 : side;
        return shape3(layout);
    }
    return plain();
}

EspSurfaceNode* EspHouseTranslator::OrderWallsBySide(EspGeometry& g, EspConstructionFile& c, EspSurfaceNode* first) {
    std::vector<EspSurfaceNode*> remaining, ordered;
    for (EspSurfaceNode* w = first; w; w = w->next) remaining.push_back(w);
    // Records all around, one a storey (as the wizard describes a house),
    // stand in the house's order, the lowest storey's first: the sides
    // their windows lend them would put a record whose windows face the
    // walk's first side first, and its storey's doors and windows on
    // another storey.
    if (!remaining.empty() && std::all_of(remaining.begin(), remaining.end(), [](const EspSurfaceNode* w) {
            return w->allAround && w->category == 2;
        })) {
        RecordsAllAround = true;
        int position = 0;
        for (EspSurfaceNode* w : remaining) w->number = ++position;
        return first;
    }
    const int storeys = std::max(1, StoreyCount);
    int position = 0;
    for (int s = 1; s <= storeys; ++s) {
        int side = 1;
        for (std::size_t guard = 0; guard < 4 * remaining.size() + 8; ++guard) {
            side = NextSide(c.PlanShape, c.iWallLayoutCode, side);
            auto it = std::find_if(remaining.begin(), remaining.end(), [&](EspSurfaceNode* w) {
                return w->level == s && w->side == side && w->category == 2;
            });
            if (it == remaining.end()) break;
            (*it)->number = ++position;
            ordered.push_back(*it);
            remaining.erase(it);
            if (remaining.empty() || remaining.front()->level != s) break;
        }
    }
    // Walls the walk did not reach keep their order after the chain.
    for (EspSurfaceNode* w : remaining) ordered.push_back(w);
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        ordered[k]->prev = k ? ordered[k - 1] : nullptr;
        ordered[k]->next = k + 1 < ordered.size() ? ordered[k + 1] : nullptr;
    }
    EspSurfaceNode* head = ordered.empty() ? nullptr : ordered.front();
    if (c.PlanShape == 8)
        for (int s = 1; s <= storeys; ++s) AlignShapeWalls(s, g, c, head, c.iWallLayoutCode);
    return head;
}

void EspHouseTranslator::NumberFoundationSurfaces(EspConstructionFile& c, EspGeometry& g) {
    int n = c.NumberWalls();
    switch (c.PlanShape) {
        case 1: case 2: case 3:
            for (EspSurfaceNode* x = c.Ceilings; x; x = x->next) x->ceilingNumber = ++n;
            break;
        case 8: {
            // The reference walls: the walls the plan's layout was found on
            // (one per storey).
            int references = 0;
            for (EspSurfaceNode* w = c.Walls; w; w = w->next)
                if (w->layoutMatch) ++references;
            if (references == 1) {
                if (c.Ceilings) c.Ceilings->ceilingNumber = n + 1;
            } else if (c.iWallLayoutCode == 7) {
                EspSurfaceNode* reference = c.SelectReferenceWall();
                c.SplitAdditionWalls(1, 3, g.fEastWallLength, reference);
                c.AdjustWallsForShape8(reference);
            }
            break;
        }
        default: break;
    }
}

void EspHouseTranslator::SwapWallData(EspSurfaceNode& a, EspSurfaceNode& b) {
    EspSurfaceNode* ap = a.prev;
    EspSurfaceNode* an = a.next;
    EspSurfaceNode* bp = b.prev;
    EspSurfaceNode* bn = b.next;
    const std::string al = a.sideLabel, bl = b.sideLabel;
    const int anum = a.number, bnum = b.number, aring = a.ringPosition, bring = b.ringPosition;
    std::swap(a, b);
    a.prev = ap, a.next = an, a.sideLabel = al, a.number = anum, a.ringPosition = aring;
    b.prev = bp, b.next = bn, b.sideLabel = bl, b.number = bnum, b.ringPosition = bring;
}

void EspHouseTranslator::AlignShapeWalls(int storey, EspGeometry&, EspConstructionFile&, EspSurfaceNode* first,
                                         int layout) {
    auto nth = [&](int side, int n) { return EspConstructionFile::FindNthWall(storey, first, side, n); };
    auto differ = [](const EspSurfaceNode* a, const EspSurfaceNode* b) {
        return a && b && std::fabs(a->length - b->length) > 0.01f;
    };
    auto swap = [&](EspSurfaceNode* a, EspSurfaceNode* b, std::array<float, 2>& record) {
        if (!a || !b) return;
        SwapWallData(*a, *b);
        record = {a->length, b->length};
    };
    switch (layout) {
        case 5:
            if (differ(nth(7, 1), nth(3, 2))) swap(nth(3, 1), nth(3, 2), Shape8Lengths1);
            break;
        case 6:
            if (differ(nth(7, 1), nth(3, 1))) swap(nth(3, 1), nth(3, 2), Shape8Lengths1);
            break;
        case 7: {
            EspSurfaceNode* n1 = nth(5, 1);
            EspSurfaceNode* s2 = nth(1, 2);
            if (n1 && s2 && n1->length - s2->length > 0.01f) {
                swap(nth(1, 1), s2, Shape8Lengths2);
                EspSurfaceNode* e1 = nth(3, 1);
                EspSurfaceNode* e2 = nth(3, 2);
                if (e1 && e2 && !(e1->height - e2->height >= 0.01f)) swap(e1, e2, Shape8Lengths2);
            } else if (n1 && s2 && s2->length - n1->length > 0.01f) {
                swap(n1, nth(5, 2), Shape8Lengths2);
            }
            break;
        }
        case 8:
            if (differ(nth(5, 2), nth(1, 1))) swap(nth(1, 1), nth(1, 2), Shape8Lengths2);
            break;
        default: break;
    }
}

void EspHouseTranslator::BuildGroupZones(EspProject& p) {
    // Rooms and zone records each give the house a zone of its own: the
    // zones are numbered after them (the foundation and attic zones follow).
    // The house's exterior walls, with their doors and windows, stand around
    // the first group's zone, which also meets the foundation and the attic;
    // every later group is the box its record describes.
    EspModel& m = p.model;
    EspGeometry& g = m.Geometry;
    BuildEnvelopeZones(p, true);
    float x0 = 0;
    for (int v = 1; v <= g.iVertexCount[0]; ++v) x0 = std::max(x0, g.GetVertex(1, v).x);
    x0 += 1.0f;
    for (EspZoneGroup* z = m.Constructions.ZoneGroups; z; z = z->next)
        if (z->groupNumber >= 2) BuildGroupBox(m, *z, x0);
    m.Connections.UpdateSurfaceTotal(m.ZoneCount);
}

void EspHouseTranslator::BuildGroupBox(EspModel& m, const EspZoneGroup& group, float& x0) {
    EspGeometry& g = m.Geometry;
    EspConstructionFile& c = m.Constructions;
    const int z = group.groupNumber;
    if (z < 2 || z > kMaxZones || z > m.ZoneCount) return;
    const std::size_t q = static_cast<std::size_t>(z - 1);
    float L = group.length, W = group.width, H = group.height;
    if (!(L >= 0.1f) || !(W >= 0.1f) || !(H >= 0.1f)) {
        EsprPost(33215, {group.name});
        L = 3.0f, W = 6.1f, H = 2.5f;
    }
    g.iVertexCount[q] = 0;
    g.SurfaceCounts[q] = 0;
    g.fRotation[q] = g.RotationAngle();
    g.sZoneDescription[q] = "simplified elevation of " + names().ZoneNames[q];
    g.SetInsolation(z, 3, 0, 0, 0, 0);
    m.Tmc.hasTmc[q] = false;
    // Corners 1-4 on the floor (south-west first, counter-clockwise seen
    // from above), 5-8 above them.
    const float xs[4] = {x0, x0 + L, x0 + L, x0}, ys[4] = {0, 0, W, W};
    for (int k = 0; k < 4; ++k) g.SetVertex(z, k + 1, xs[k], ys[k], 0);
    for (int k = 0; k < 4; ++k) g.SetVertex(z, k + 5, xs[k], ys[k], H);
    // The room's own wall names (kind name and side letter) where it has
    // them; a zone record's walls take its name.
    auto wall_name = [&](int side, const char* letter) {
        for (EspSurfaceNode* w = c.InteriorWalls; w; w = w->next)
            if (w->parentId == group.parentId && w->side == side) return w->name;
        return names().ZoneNames[q] + letter;
    };
    struct Face {
        int v[4];
        std::string name;
        const char* position;
        const char* construction;
        int kind;
    };
    const Face faces[6] = {
        {{4, 1, 5, 8}, wall_name(7, "W"), "VERT", "partition", 2},
        {{3, 4, 8, 7}, wall_name(5, "N"), "VERT", "partition", 2},
        {{2, 3, 7, 6}, wall_name(3, "E"), "VERT", "partition", 2},
        {{1, 2, 6, 5}, wall_name(1, "S"), "VERT", "partition", 2},
        {{1, 4, 3, 2}, "floor", "FLOR", "floors", 5},
        {{5, 6, 7, 8}, "ceiling", "CEIL", "ceiling", 1},
    };
    int s = 0;
    for (const Face& f : faces) {
        ++s;
        g.SetSurface4(z, s, f.v[0], f.v[1], f.v[2], f.v[3]);
        AddAdiabaticPartition(m.Connections, c, z, s, f.name, f.position, f.construction, f.kind);
    }
    g.SurfaceCounts[q] = s;
    g.iBaseSurface[q][0] = 5;
    for (int k = 1; k < 6; ++k) g.iBaseSurface[q][k] = 0;
    g.fBaseArea[q] = L * W;
    x0 += L + 1.0f;
}

void EspHouseTranslator::SetUpGroupZones(EspModel& m, int mainControlZone) {
    int highest = m.Controls.FunctionCount;
    for (EspZoneGroup* z = m.Constructions.ZoneGroups; z; z = z->next) {
        const int n = z->groupNumber;
        if (n < 1 || n > m.ZoneCount || n > kMaxZones) continue;
        m.Operations.SetZoneFlowControl(n, 0);
        if (n == mainControlZone) continue;
        // A room without heating of its own is heated by the house's system,
        // one with its own by that: either way its zone keeps the house's set
        // points.
        m.Controls.SetMainZoneControl(n, n, m.Hvac.MainShare, m.Hvac.MainShare, CoolingFlag, false, 0);
        m.Controls.SetFunctionName(n, names().ZoneNames[static_cast<std::size_t>(n - 1)]);
        m.Controls.SetFunctionSensor(n, 0, 0, 0, 0, 0);
        m.Controls.SetFunctionActuator(n, 0, 0, 0, 0);
        highest = std::max(highest, n);
    }
    // The function count is the highest function set up (each set-up leaves
    // its own number there).
    m.Controls.FunctionCount = std::max(m.Controls.FunctionCount, highest);
}

void EspHouseTranslator::BuildFoundationZone(EspProject& p, const std::string& zoneName, const std::string& description) {
    EspModel& m = p.model;
    EspGeometry& g = m.Geometry;
    EspConstructionFile& c = m.Constructions;
    const int b = BasementZoneIndex();
    if (b >= 1 && b <= kMaxZones) g.sZoneDescription[static_cast<std::size_t>(b - 1)] = description;
    m.Basement.BaseName = zoneName;
    const int kind = g.FoundationKind;
    const float L = g.fBsmtFloorLength, W = g.fBsmtFloorWidth;
    if (kind == 4) {
        if (!BuildWalkoutSurfaces(m, L, W)) return;
    } else if (kind == 1) {
        if (EspSurfaceNode* f = c.NewFloor(FoundationName, ConfigCode, L, W, FloorResistance)) {
            f->code2 = FirstInsulationCode;
            f->description = ConstructionName;
            f->floorValue1 = InsulationExterior;
            f->floorValue2 = InsulationInterior;
            // The floor's resistance from the two insulation values.
            f->rsi = (InsulationExterior + InsulationInterior) / 0.176f;
            f->kind = 6;
            c.AppendExposedFloor(f);
        }
    } else if (kind == 2) {
        AddFloorStrip(c, L, W, 1.0f);
        if (c.ExposedFloors) {
            c.ExposedFloors->code2 = FirstInsulationCode;
            c.ExposedFloors->description = ConstructionName;
            c.ExposedFloors->kind = 6;
        }
    }
    const float area = L * W;
    if (EspSurfaceNode* ceil = c.NewCeiling("floor_r", "userdefined", 0, 0, 0, 0, 0, area, L, W, FloorValue))
        c.AppendFoundationCeiling(ceil);
    g.ComputeRoofAreas();
    g.BuildBasementElevation(m.Tmc, m.Basement, c, m.Connections, HeatingKind == 4 ? 4 : 0);
}

bool EspHouseTranslator::BuildWalkoutSurfaces(EspModel& m, float L, float W) {
    EspGeometry& g = m.Geometry;
    EspConstructionFile& c = m.Constructions;
    g.FoundationKind = 4;
    const char placement = ConfigCode.size() > 2 ? ConfigCode[2] : 'N';
    m.Basement.InsulationRsi = g.SetBasementInsulation(placement, InsulationInterior, DefaultRsi, InsulationExterior);
    // The walkout's exposed wall: as high as the foundation zone, as long as
    // the zone is wide, facing the outside.  It takes the place of the
    // foundation ring's wall of that length, so the zone stays closed.
    const int configuration = m.Basement.SetConfiguration(ConstructionName, ConfigWord);
    const float H = g.fBsmtWallHeight;
    EspSurfaceNode* host = nullptr;
    for (EspSurfaceNode* w = c.BasementWalls; w; w = w->next)
        if (std::fabs(w->length - W) < 0.01f) {
            host = w;
            break;
        }
    if (!host) {
        EsprPost(33216, {std::to_string(W)});
    }
    // The construction comes from the wall's resistance (code "1"): the
    // construction name is a name to show, not a code the layers are read
    // from.
    EspSurfaceNode* bsmt = c.NewWall(FoundationId, FoundationId, "1", configuration, 6, host ? host->side : 0, 1, 4, 0,
                                     H, W, H * W, "bsmt", DefaultRsi, BasementZoneIndex(), 1, 0.0f, ConstructionName,
                                     "ext_wall", "EXTERIOR", 0, 0);
    if (!bsmt) return false;
    bsmt->code2 = FirstInsulationCode;
    bsmt->description = ConstructionName;
    bsmt->floorValue1 = InsulationExterior;
    bsmt->floorValue2 = InsulationInterior;
    bsmt->level = host ? host->level : -1;
    if (host) {
        // In the ring, in the host's place.
        bsmt->prev = host->prev;
        bsmt->next = host->next;
        if (host->prev) host->prev->next = bsmt;
        else c.BasementWalls = bsmt;
        if (host->next) host->next->prev = bsmt;
        host->prev = host->next = nullptr;
        bsmt->windows = host->windows;
        bsmt->doors = host->doors;
        host->windows = host->doors = nullptr;
        c.Adopt(host);
        c.Adopt(bsmt);
    } else {
        c.AppendNode(c.BasementWalls, bsmt);
    }
    // The walkout's slab floor: the foundation zone's floor takes its
    // construction, as a basement's floor does.
    EspSurfaceNode* f = c.NewFloor(ConfigCode, ConfigCode, L, W, FloorResistance);
    if (!f) return false;
    f->code2 = FirstInsulationCode;
    f->description = ConstructionName;
    f->floorValue1 = InsulationExterior;
    f->floorValue2 = InsulationInterior;
    f->kind = 6;
    c.AppendExposedFloor(f);
    g.SetBasementDimensions(m.Basement, L, W, H, 2 * (L + W), WalkoutValue, FoundationValue, L * W);
    AddFloorStrip(c, L, W, H);
    return true;
}

bool EspHouseTranslator::AddFloorStrip(EspConstructionFile& c, float length, float width, float height) {
    const std::string name = FoundationName.empty() ? "strip_floor" : FoundationName + "_strip";
    if (length < 1.0f) {
        EsprPost(33217, {name});
        return false;
    }
    if (EspSurfaceNode* f = c.NewFloor(name, ConfigCode, length, length * width, FloorResistance)) {
        f->height = height;
        f->kind = 5;
        c.AppendExposedFloor(f);
    }
    return true;
}

// ---- controls by system -------------------------------------------------------------------

namespace {
void control_set_up(EspModel& m, int z, const std::array<int, 4>& actuator) {
    if (z < 1 || z > kMaxZones) return;
    m.Controls.SetFunctionName(z, names().ZoneNames[static_cast<std::size_t>(z - 1)]);
    m.Controls.SetFunctionSensor(z, 0, 0, 0, 0, 0);
    m.Controls.SetFunctionActuator(z, actuator[0], actuator[1], actuator[2], actuator[3]);
}
}  // namespace

void EspHouseTranslator::SetUpMainZoneControls(EspProject& p) {
    EspModel& m = p.model;
    EspHvac& h = m.Hvac;
    const int z = ProcessZoneGroups(p);
    switch (control_type(m)) {
        case 1: case 2: case 3:
            m.Controls.SetMainZoneControl(z, z, h.MainShare, h.MainShare, CoolingFlag, false, 0);
            control_set_up(m, z, {0, 0, 0, 0});
            break;
        case 4:
            SetUpMainZoneControlsByFoundation(p, StoreyCode);
            if (m.Dhw.FuelType == 6) m.Controls.SetCogenerationPlant();
            break;
        case 5: m.Controls.SetZonePlantHeating(h.ServedZones, m.ZoneCount); break;
        case 6:
            SetUpMainZoneControlsByFoundation(p, StoreyCode);
            m.Controls.SetCogenerationPlant();
            break;
        case 7: m.Controls.SetZonePlantHeatingYearTank(h.ServedZones, m.ZoneCount); break;
        default: {
            const int mz = MainZoneIndex();
            m.Controls.SetMainZoneControl(mz, mz, h.MainShare, h.MainShare, CoolingFlag, false, 0);
            control_set_up(m, mz, {0, 0, 0, 0});
            break;
        }
    }
}

void EspHouseTranslator::SetUpMainZoneControlsByFoundation(EspProject& p, int storeys) {
    EspModel& m = p.model;
    const int z = ProcessZoneGroups(p);
    const int f = m.Geometry.FoundationKind;
    std::array<int, 4> act{};
    bool setUp = true;
    if (storeys == 2 || storeys == 4) {
        if (f == 0) act = {0, 0, 0, 0};
        else if (f == 1 || f == 2 || f == 4) act = {1, 5, 6, 0};
        else setUp = false;
    } else {
        if (f == 0 || f == 3) act = {1, 5, 7, 0};
        else if (f == 1 || f == 2 || f == 4) act = {1, 6, 6, 0};
        else setUp = false;
    }
    if (!setUp) return;
    m.Controls.SetMainZoneControl(z, z, m.Hvac.MainShare, m.Hvac.MainShare, CoolingFlag, false, 0);
    control_set_up(m, z, act);
}

void EspHouseTranslator::SetUpBasementControls(EspModel& m) {
    const int b = BasementZoneIndex();
    const int type = control_type(m);
    const int f = m.Geometry.FoundationKind;
    auto foundation = [&] {
        m.Controls.SetFoundationZoneControl(b, b, m.Hvac.BasementShare, m.Hvac.BasementShare, f, CoolingFlag, false);
    };
    if (type == 5 || type == 6 || type == 7) return;
    if (type == 4) {
        const int s = StoreyCode;
        if (s == 1 || s == 3 || s == 5) {
            foundation();
            control_set_up(m, b, m.Controls.HeatingOn ? std::array<int, 4>{2, 6, 7, 0} : std::array<int, 4>{0, 0, 0, 0});
        } else if (f == 0 || f == 3) {
            foundation();
            control_set_up(m, b, {0, 0, 0, 0});
        } else if (f == 1 || f == 2 || f == 4) {
            foundation();
            control_set_up(m, b, {0, 0, 0, 0});
            foundation();
            m.Controls.SetFunctionSensor(b, 0, 0, 0, 0, 0);
            m.Controls.SetFunctionActuator(b, 0, 0, 0, 0);
        }
        return;
    }
    foundation();
    control_set_up(m, b, {0, 0, 0, 0});
}

void EspHouseTranslator::SetUpAtticControls(EspModel& m) {
    const int type = control_type(m);
    if (type >= 5 && type <= 7) return;
    const int a = AtticZoneIndex();
    m.Controls.SetFreeFloatingControl(a, a);
    control_set_up(m, a, {0, 0, 0, 0});
}

int EspHouseTranslator::ProcessZoneGroups(EspProject& p) {
    // One pass over the groups: the first group with its flag set holds the
    // main zone's controls; groups before it get the main zone's systems
    // once each (they are never walked again, so the pass always ends).
    EspModel& m = p.model;
    int count = 0;
    for (EspZoneGroup* z = m.Constructions.ZoneGroups; z; z = z->next) {
        ++count;
        const bool flag = static_cast<std::size_t>(count - 1) < GroupFlags.size() && GroupFlags[static_cast<std::size_t>(count - 1)];
        if (flag) return count;
    }
    return 1;
}

float EspHouseTranslator::CrawlWallAirChanges(const EspConstructionFile& c, const EspGeometry& g,
                                              float exposure) const {
    const float rsi = g.fCrawlWallRsi;
    const double volume = static_cast<double>(g.fBsmtFloorArea) * g.fBsmtWallHeight;
    if (!(rsi > 0) || !std::isfinite(rsi) || !(volume > 0.01) || !std::isfinite(volume)) return 0;
    if (!(exposure > 0) || !std::isfinite(exposure)) return 0;
    // The model's walls facing the outdoors, their openings apart; the
    // house's are their exposed share (the rest of the perimeter is shared
    // with the neighbours).
    double area = 0;
    for (const EspSurfaceNode* w = c.BasementWalls; w; w = w->next) {
        if (!w->outdoorFoundationWall) continue;
        double a = static_cast<double>(w->length) * w->height;
        for (const EspSurfaceNode* o = w->windows; o; o = o->next) a -= static_cast<double>(o->width) * o->height;
        area += std::max(0.0, a);
    }
    const float built = EspWallRsiAsBuilt(rsi);
    const double shortfall = area * std::min(exposure, 1.0f) / rsi - area / built;
    if (!(shortfall > 0.01)) return 0;
    // The air's heat capacity, W h / (m3 K).
    constexpr double kAirHeatCapacity = 1005.0 * 1.177 / 3600.0;
    const double ach = shortfall / (kAirHeatCapacity * volume);
    EsprPost(33292, {EsprNumber("%.2f", area), EsprNumber("%.2f", rsi), EsprNumber("%.2f", built),
                     EsprNumber("%.1f", shortfall), EsprNumber("%.2f", ach), EsprNumber("%.2f", CrawlAirChanges + ach)});
    return static_cast<float>(ach);
}

EspHouseFacts EspHouseTranslator::HouseFacts(const EspProject& project) const {
    const EspModel& m = project.model;
    EspHouseFacts f;
    f.known = true;
    f.windows = WindowRecords;
    f.windowsLeftOut = m.Geometry.WindowsLeftOut;
    // A neighbour: the house's type says so (semi-detached, a row's unit,
    // an attached duplex), or its walls cover less than the ring they stand
    // on (as the wizard describes an attached house).
    const int type = m.Geometry.HouseType;
    f.attached = type == 1 || type == 2 || type == 3 || type == 7 || m.Geometry.fPartyLength[0] > 0 ||
                         m.Geometry.fPartyLength[1] > 0 || m.Geometry.fPartyLength[2] > 0
                     ? 1
                     : 0;
    f.mainZone = MainZoneIndex();
    // A rectangular main zone with its front known has its partitions on
    // the side walls the house shares, never on the street or back wall.
    if (f.attached && m.Constructions.PlanShape == 1) {
        f.frontSide = m.Geometry.iFrontSide;
        f.sharedSides = m.Geometry.PartySides;
        // The model's outside walls are the house's walls, storey by
        // storey, the partition the rest of the ring.
        // A half storey in its own shape has no ring of its own.
        for (int k = 0; k < 3; ++k)
            f.exposedWall.push_back(m.Geometry.HalfStorey.shaped && m.Geometry.HalfStorey.level == k + 1
                                        ? 0.0
                                        : static_cast<double>(m.Geometry.fExposedLength[k]));
    }
    // Each opening's storey: the level its wall record was laid on (a
    // door's window that of the door's wall), the foundation's 0.  A house
    // of rooms or zone records spreads its openings over zones of their own:
    // their places are not checked.
    const EspConstructionFile& c = m.Constructions;
    if (c.CountZoneGroups() == 0) {
        // Records all around, one a storey, name their storey by their
        // place in the house's order (the half storey's records the storey
        // above the full ones); other walls the level they were laid on.
        const int full = StoreyCountOf(c.iStoreyCode, 0);
        const int top = full + (HasHalfStorey(c.iStoreyCode) ? 1 : 0);
        auto storey_of = [&](int parentId) {
            if (FoundationId != 0 && parentId == FoundationId) return 0;
            const auto at = std::find(WallRecordIds.begin(), WallRecordIds.end(), parentId);
            if (RecordsAllAround && full >= 1 && at != WallRecordIds.end())
                return std::min(static_cast<int>(at - WallRecordIds.begin()) + 1, top);
            if (const EspSurfaceNode* w = EspConstructionFile::FindNodeById(parentId, c.Walls))
                return w->level > 0 ? w->level : w->level < 0 ? 0 : -1;
            if (EspConstructionFile::FindNodeById(parentId, c.BasementWalls)) return 0;
            return -1;
        };
        for (const OpeningRecord& o : OpeningRecords) {
            EspOpeningFact fact = o.fact;
            int parent = o.parentId;
            for (const OpeningRecord& d : OpeningRecords)
                if (d.fact.door && d.id != 0 && d.id == parent) parent = d.parentId;
            fact.storey = storey_of(parent);
            f.openings.push_back(fact);
        }
        // The house's floors beside its foundation, each a surface of its
        // own, and the floor over the foundation, of the foundation's area.
        const int kind = m.Geometry.FoundationKind;
        if (kind >= 1 && kind <= 4) f.floors = ExposedFloorRecords;
        const bool rectangle = c.PlanShape == 1 && RecordsAllAround;
        if (rectangle && BasementZoneIndex() > 0 && (kind == 1 || kind == 2 || kind == 4) && FoundationArea > 0.01f)
            f.floors.push_back({"to_bsm", FoundationArea, FloorValue > 0 ? EspFloorLayersRsi(FloorValue, true) : 0.55});
        // The plan of the storeys: the foundation's rectangle, or where its
        // perimeter and area leave out exposed floors beside it (the
        // wizard's garage under living space), the rectangle of that
        // perimeter and of their areas together.
        if (rectangle && kind >= 1 && kind <= 4 && FoundationLength > 0.01f && FoundationWidth > 0.01f) {
            double area = FoundationArea;
            if (FoundationByPerimeter && kind != 4)
                for (const EspFloorFact& x : ExposedFloorRecords) area += x.area;
            const double half = FoundationPerimeter / 4.0, d = half * half - area;
            if (d >= 0 && area > 0.01) {
                f.planLong = half + std::sqrt(d), f.planShort = half - std::sqrt(d);
                f.planStoreys = std::max(1, StoreyCountOf(c.iStoreyCode, 0));
            }
        }
        for (const EspSurfaceNode* w = c.Walls; w; w = w->next) {
            if (w->level < 1 || w->level > 8) continue;
            if (f.storeyHeights.size() < static_cast<std::size_t>(w->level)) f.storeyHeights.resize(static_cast<std::size_t>(w->level), 0.0);
            double& h = f.storeyHeights[static_cast<std::size_t>(w->level - 1)];
            h = std::max(h, static_cast<double>(w->height));
        }
    }
    // Heating and cooling through the HVAC file (a plant heats the others).
    if (!m.Hvac.Active || m.PlantFlag) return f;
    f.heatedZones.push_back(MainZoneIndex());
    const int kind = m.Geometry.FoundationKind;
    if (m.Hvac.HeatingFlag && (kind == 1 || kind == 4) && BasementZoneIndex() > 0)
        f.heatedZones.push_back(BasementZoneIndex());
    f.cools = HouseCools;
    f.heatPump = HouseHeatPump;
    f.heatPumpCools = HousePumpCools;
    f.backup = HouseBackup;
    return f;
}

}  // namespace espr
