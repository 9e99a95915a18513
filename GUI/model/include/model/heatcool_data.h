// The space heating and cooling record (component type 11): the primary
// heating system, a heat pump or air conditioner, radiant heating, two
// supplementary heaters with monthly schedules, two further flues, season
// months, monthly ground temperatures, the duct sections and the values of
// the detailed-simulation export.  Capacities carry their own unit flag (kW
// when set, Btu/h when clear); the other converted fields give their unit
// quantity (units.h).
#pragma once
#include <cstdint>

#include "classlib/cstring.h"
#include "model/sections.h"
#include "model/stored_data.h"

// The values of the heating and cooling record: every member but the duct
// sections, so that copying and assignment take them as a whole.
struct CHeatCoolValues {
    std::int16_t systemKind = 1;  // 1 baseboards, 2 furnace, 3 boiler, 4 combination
    std::int16_t heatPumpKind = 0;  // 0 none, 1-3 heat pumps, 4 air conditioner
    std::int32_t radiantHeating = 0;
    std::int32_t extraFlues = 0;
    std::int32_t reservedFlag = 0;
    std::int16_t baseboardCapacityMode = 2;
    float baseboardCapacity = 0;
    float baseboardEfficiency = 100;
    CString baseboardManufacturer;
    CString baseboardModel;
    std::int16_t fuel = 1;
    std::int16_t fanMode = 0;
    std::int16_t capacityMode = 0;
    std::int16_t heatingOption = 2;
    std::int32_t efficiencyKind = 0;
    std::int32_t equipmentType = 0;
    std::int32_t capacityInKw = 1;
    float capacity = 0;
    float efficiency = 100;
    float fanPower = 0;
    float flueDiameter = 0;  // 1
    float pilotLight = 0;    // 9
    float comboValue = 0;
    CString manufacturer;
    CString model;
    std::int32_t comboChoice = 0;
    float comboTankVolume = 151.4f;      // 11
    float comboTankFactor = 0.56f;
    float comboTankTemperature = 60;     // 13
    std::int32_t comboSetting1 = 1;
    std::int32_t comboSetting2 = 3;
    std::int32_t comboSetting3 = 0;
    std::int32_t comboSetting4 = 2;
    std::int32_t comboPumpChoice = 2;
    float heatPumpFlow = 0;  // 12
    std::int16_t heatPumpFunction = 2;
    std::int16_t cutOffType = 0;
    std::int16_t heatPumpCooling = 1;
    std::int16_t heatPumpCoolingType = 1;
    std::int32_t heatPumpCoolingEfficiencyKind = 0;
    std::int32_t heatPumpCoolingOperation = 0;
    std::int32_t heatPumpEfficiencyKind = 0;
    std::int32_t heatPumpCapacityInKw = 1;
    float heatPumpLength = 1.5f;  // 3
    float heatPumpCapacity = 7;
    float heatPumpCoolingEfficiency = 3;
    float cutOffTemperature = 0;  // 13
    float heatPumpEfficiency = 2;
    float heatPumpGlazingPercent = 0;
    float heatPumpSensibleHeatRatio = 0.76f;
    CString heatPumpManufacturer;
    CString heatPumpModel;
    std::int16_t coolingCapacityMode = 2;
    std::int16_t coolingOption = 2;
    std::int16_t coolingFanMode = 2;
    std::int16_t coolingSubtype = 0;
    std::int16_t coolingSystemType = 0;
    std::int32_t coolingCapacityInKw = 1;
    std::int32_t coolingEfficiencyKind = 0;
    std::int32_t coolingOperation = 1;
    float coolingCapacity = 0;
    float crankcaseHeater = 60;
    float coolingEfficiency = 3;
    float coolingAirflow = 0;  // 12
    float coolingGlazingPercent = 0;
    float coolingFanPower = 0;
    float coolingSensibleHeatRatio = 0.76f;
    float coolingVentilationFlow = 0;  // 12
    CString coolingManufacturer;
    CString coolingModel;
    std::int16_t flue1Kind = 0;
    std::int16_t flue2Kind = 0;
    float flue1Diameter = 0;  // 1
    float flue2Diameter = 0;  // 1
    std::int16_t heatingSeasonStart = 1;
    std::int16_t heatingSeasonEnd = 12;
    std::int16_t heatingDesignMonth = 1;
    std::int16_t coolingSeasonStart = 5;
    std::int16_t coolingSeasonEnd = 10;
    std::int16_t coolingDesignMonth = 7;
    float groundTemperatures[12] = {6.7f,  5.48f,  5.69f,  7.28f,  9.82f,  12.63f,
                                    14.96f, 16.19f, 15.98f, 14.39f, 11.85f, 9.03f};  // 13
    float radiantFractions[6] = {};
    float radiantTemperatures[6] = {31, 31, 33, 33, 33, 33};  // 13
    float fanPowerValue = 0;
    std::int32_t supplementary1Present = 0;
    std::int32_t supplementary2Present = 0;
    std::int16_t supplementaryType[2] = {2, 2};
    std::int16_t supplementaryCode2[2] = {6, 6};
    CString supplementaryText1[2];
    CString supplementaryText2[2];
    CString supplementaryText3[2];
    std::int16_t supplementaryCode3[2] = {7, 7};
    std::int16_t supplementaryScheduleKind[2] = {8, 8};
    std::int16_t supplementaryCode5[2] = {1, 1};
    float supplementaryArea[2] = {12, 12};  // 4
    float supplementarySchedule[2][12] = {{0.5f, 0.5f, 0.5f, 0.2f, 0, 0, 0, 0, 0.2f, 0.5f, 0.5f, 0.5f},
                                          {0.5f, 0.5f, 0.5f, 0.2f, 0, 0, 0, 0, 0.2f, 0.5f, 0.5f, 0.5f}};
    float supplementaryValue2[2] = {2, 2};
    float supplementaryValue3[2] = {30, 30};
    float supplementaryPilot[2] = {25, 25};  // 9
    std::int16_t supplementaryCode7[2] = {1, 1};
    std::int16_t supplementaryCode8[2] = {1, 1};
    float supplementaryFlueDiameter[2] = {100, 100};  // 1
    std::int16_t supplementaryCode6[2] = {1, 1};
    float sizeFactor = 1;
    float coolingSizeFactor = 1;
    std::int32_t ductChoice = 1;
    std::int32_t heatingOption2 = 0;
    std::int16_t detailedPlantKind = 1;
    std::int16_t detailedPlantModel = 0;
    float detailedRating1 = 5000;
    float detailedRating2 = 500;
    std::int16_t detailedCode1 = 1;
    std::int16_t detailedCode2 = 1;
    float detailedCoefficients1[3] = {0.39496f, 0.049989f, -0.01043f};
    float detailedSpare[4] = {};
    std::int32_t detailedSwitch = 0;
    std::int16_t detailedIndex = -1;
    float detailedValue = 0;
    float detailedPower1 = 11700;  // 7
    float detailedPower2 = 0;      // 7
    float detailedCoefficients2[6] = {0.0176f, 0.0055f, 0, 0.9476f, 0.027f, 0.0023f};
    std::int32_t detailedCount = 3;
    std::int32_t flue1Reduced = 0;
    std::int32_t flue2Reduced = 0;
    std::int32_t schema8Option = 0;
    // A heat pump whose outdoor unit has a gas stage (model 2; 1 a plain
    // heat pump): the stage's output (kW), efficiency and electric input at
    // full output (kW).
    std::int16_t heatPumpModel2 = 1;
    float gasStageCapacity = 0;
    float gasStageEfficiency = 0;
    float gasStageElectricInput = 0;
    // A heat pump that does not cool, beside an air conditioner of its own
    // (the cooling values): 1.
    std::int16_t separateAirConditioner = 0;
    // That air conditioner's crankcase heater (W); the heat pump keeps its own.
    float separateCrankcaseHeater = 0;
    // 1: the heat pump is sized from the heating capacity (a house the
    // core's builder made); 0 by its own capacity.
    std::int16_t heatPumpSizedFromCapacity = 0;
};

// Version 9, versionable.  The stored order (by version) is in Serialize.
class CHeatCoolData : public CStoredData, public CHeatCoolValues {
    RUVO_DECLARE_SERIAL(CHeatCoolData)
public:
    static constexpr int kVersion = 9;
    // The three capacity unit flags are 1 when the application's unit
    // setting is metric, else 0.
    CHeatCoolData();
    // Copies carry copies of the duct sections (a deep copy); assignment
    // replaces the target's sections by copies of the source's.
    CHeatCoolData(const CHeatCoolData& other);
    CHeatCoolData& operator=(const CHeatCoolData& other);
    ~CHeatCoolData() override = default;
    void Serialize(CArchive& ar) override;
    void ConvertUnits(int direction) override;

    // An air conditioner without heat pump.
    bool IsKind4() const { return heatPumpKind == 4; }
    // A heat pump that also cools.
    bool IsKind1to3WithOption2() const { return !IsKind4() && heatPumpKind > 0 && heatPumpCooling == 2; }
    bool IsKind3() const { return systemKind == 3; }  // boiler
    bool IsKind2() const { return systemKind == 2; }  // furnace

    CDuctSectionList ductSections;
};
