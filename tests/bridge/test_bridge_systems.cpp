// The systems, base loads, rooms, generation and foundation transfers,
// into the core and back, with cases worked by hand from their rules.
#include "test_common.h"

#include "bridge_test.h"
#include "model/baseload_data.h"
#include "model/heatcool_data.h"
#include "model/room_data.h"
#include "model/sections.h"
#include "model/system_data.h"
#include "model/vent_data.h"

using namespace bridgetest;
using namespace qor;

namespace {

class SystemsTest : public BridgeTest {
protected:
    CHouseData* house = nullptr;
    void SetUp() override {
        BridgeTest::SetUp();
        house = doc.add<CHouseData>(kTypeHouse, 0);
        bridge->m_house = &doc;
    }
    CHeatCoolData* heating() { return doc.add<CHeatCoolData>(kTypeHeatCool, 50, 0, "Heating"); }
    CFoundationData* foundation(int id, int kind) {
        auto* f = doc.add<CFoundationData>(kTypeFoundation, id, 0, "Fnd");
        f->foundationKind = static_cast<std::int16_t>(kind);
        return f;
    }
};

}  // namespace

// ------------------------------------------------------------ heating and cooling
TEST_F(SystemsTest, CapacitiesReachTheCoreInTheHousesUnitAndComeBackWithItsFlag) {
    auto* h = heating();
    h->systemKind = 2, h->capacity = 34121.41f, h->capacityInKw = 0;  // Btu/h in a metric house
    h->heatPumpKind = 4, h->coolingCapacity = 3.5f, h->coolingCapacityInKw = 1;
    bridge->TransferHeatingCooling(doc);
    EXPECT_NEAR(RAWDAT.SHCAP, 10.0f, 1e-3f);  // x 0.00029307112
    EXPECT_FLOAT_EQ(COOLCM.AIRCAP(), 3500.0f);
    // After a run the record holds the core's values with the house's flag.
    COOLCM.AIRCAP() = 3500.0f;
    bridge->TransferHeatingCoolingBack(doc, 0);
    EXPECT_FLOAT_EQ(h->coolingCapacity, 3.5f);
    EXPECT_EQ(h->coolingCapacityInKw, 1);
    EXPECT_NEAR(h->capacity, 10.0f, 1e-3f);
    EXPECT_EQ(h->capacityInKw, 1);
    COOLCM.AIRCAP() = 0;
    bridge->TransferHeatingCoolingBack(doc, 0);
    EXPECT_EQ(h->coolingCapacity, 0.0f);
    // An imperial house with a capacity in kW sends Btu/h.
    doc.units = 1;
    h->capacity = 10, h->capacityInKw = 1;
    bridge->TransferHeatingCooling(doc);
    EXPECT_NEAR(RAWDAT.SHCAP, 34121.41f, 0.1f);
}

// The glazing of a heat pump's or an air conditioner's room is entered in
// percent; the core takes the fraction: 37.5 % -> 0.375, and back.
TEST_F(SystemsTest, GlazingPercentagesGoAsFractions) {
    auto* h = heating();
    h->heatPumpKind = 1, h->heatPumpGlazingPercent = 37.5f, h->coolingGlazingPercent = 80.0f;
    bridge->TransferHeatingCooling(doc);
    EXPECT_FLOAT_EQ(COOLCM.WINOPN, 0.375f);
    h->heatPumpKind = 4;
    bridge->TransferHeatingCooling(doc);
    EXPECT_FLOAT_EQ(COOLCM.WINOPN, 0.8f);
    COOLCM.WINOPN = 0.25f;
    RAWCHR.HTPUMP() = "Y";
    bridge->TransferHeatingCoolingBack(doc, 1);
    EXPECT_FLOAT_EQ(h->heatPumpGlazingPercent, 25.0f);
}

// What a house rebuilt from the core keeps of its heat pump: the gas stage
// of the outdoor unit, the sizing from the heating capacity, an air
// conditioner of its own beside a heat pump that does not cool (with its
// crankcase heater apart from the heat pump's), and the fan power the
// forward transfer sends again.
TEST_F(SystemsTest, AHeatPumpRebuiltFromTheCoreIsSentAsItCame) {
    auto* h = heating();
    RAWCHR.HTPUMP() = "Y", RAWCHR.AIRCON() = "Y";
    RAWDAT.GENDES(101) = 0, COOLCM.CCI1 = 1, COOLCM.ACTYPE = 2;
    HEATPM.HPSOURCE = 0, HEATPM.HPMODEL = 2, HEATPM.GAUCAP = 14.6f, HEATPM.GAUEFF = 0.93f, HEATPM.GAUELEC = 4.6f;
    HEATPM.HPCCH() = 0, COOLCM.ACCch = 60, HEATPM.QFFAN = 0, HEATPM.QHPFAN = 350;
    RAWDAT.GENDES(167) = 1;
    bridge->TransferHeatingCoolingBack(doc, 1);
    EXPECT_EQ(h->heatPumpKind, 1);
    EXPECT_EQ(h->separateAirConditioner, 1);
    EXPECT_EQ(h->fanPower, 0.0f);
    HEATPM.HPMODEL = 1, HEATPM.GAUCAP = HEATPM.GAUEFF = HEATPM.GAUELEC = 0, COOLCM.ACCch = 0, HEATPM.QFFAN = 9;
    RAWCHR.AIRCON() = "N", COOLCM.ACTYPE = 4, RAWDAT.GENDES(167) = 0;
    bridge->TransferHeatingCooling(doc);
    EXPECT_EQ(HEATPM.HPMODEL, 2);
    EXPECT_EQ(HEATPM.GAUCAP, 14.6f);
    EXPECT_EQ(HEATPM.GAUEFF, 0.93f);
    EXPECT_EQ(HEATPM.GAUELEC, 4.6f);
    EXPECT_EQ(RAWDAT.GENDES(167), 1);
    EXPECT_EQ(RAWCHR.AIRCON().str(), "Y");
    EXPECT_EQ(COOLCM.ACTYPE, 2);
    EXPECT_EQ(HEATPM.HPCCH(), 0.0f);
    EXPECT_EQ(COOLCM.ACCch, 60.0f);
    EXPECT_EQ(HEATPM.QFFAN, 0.0f);
    // A heat pump without a cooling operation (the core's 0) sends none.
    h->separateAirConditioner = 0, h->heatPumpCoolingOperation = -1;
    bridge->TransferHeatingCooling(doc);
    EXPECT_EQ(RAWCHR.AIRCON().str(), "N");
}

// When a heat pump sends an air conditioner: its own cooling operation
// (the core's word less one) from 1 on, or a separate air conditioner
// beside any heat pump that does not cool (kinds 1 to 3, kind 3 the last);
// an air conditioner alone is kind 4.
TEST_F(SystemsTest, TheAirConditionerAHeatPumpSends) {
    struct Case {
        int kind, cooling, operation, separate;
        const char* aircon;
        int acType;  // the air conditioner's type when its values are sent, else the heat pump's 4
    };
    const Case cases[] = {
        {1, 1, -1, 0, "N", 4}, {1, 1, 0, 0, "N", 4},  {1, 1, 1, 0, "Y", 4}, {2, 1, 2, 0, "Y", 4},
        {3, 1, 0, 1, "Y", 2},  {2, 1, 0, 1, "Y", 2},  {3, 2, 0, 1, "N", 3}, {4, 1, 0, 0, "Y", 2},
    };
    auto* h = heating();
    for (const Case& k : cases) {
        h->heatPumpKind = static_cast<std::int16_t>(k.kind);
        h->heatPumpCooling = static_cast<std::int16_t>(k.cooling);
        h->heatPumpCoolingType = 3;
        h->heatPumpCoolingOperation = static_cast<std::int16_t>(k.operation);
        h->separateAirConditioner = k.separate;
        h->coolingSystemType = 2;
        h->separateCrankcaseHeater = 45, h->crankcaseHeater = 60;
        bridge->TransferHeatingCooling(doc);
        const std::string what = "kind " + std::to_string(k.kind) + " operation " + std::to_string(k.operation) +
                                 " separate " + std::to_string(k.separate);
        EXPECT_EQ(RAWCHR.AIRCON().str(), k.aircon) << what;
        EXPECT_EQ(COOLCM.ACTYPE, k.acType) << what;
        // Beside a heat pump the air conditioner's crankcase heater is its own.
        if (k.separate && k.cooling != 2) EXPECT_EQ(COOLCM.ACCch, 45.0f) << what;
    }
}

// The fan power read back: after a run the heat pump's fan the core sized,
// in a house rebuilt from the core the furnace fan's (which the forward
// transfer sends), and the furnace fan's without a heat pump.
TEST_F(SystemsTest, TheFanPowerReadBackFromTheCore) {
    auto* h = heating();
    h->fanMode = 1;
    HEATPM.QFFAN = 300, HEATPM.QHPFAN = 520;
    struct Case {
        const char* heatPump;
        int fullImport;
        float fan;
    };
    HEATPM.FANMODE = 1;
    for (const Case& k : {Case{"Y", 0, 520}, Case{"Y", 1, 300}, Case{"N", 0, 300}, Case{"N", 1, 300}}) {
        RAWCHR.HTPUMP() = k.heatPump;
        h->fanMode = 1;
        bridge->TransferHeatingCoolingBack(doc, k.fullImport);
        h->fanMode = 1;
        EXPECT_EQ(h->fanPower, k.fan) << k.heatPump << " " << k.fullImport;
    }
}

TEST_F(SystemsTest, WoodFuelsGoAsFiveWithTheirKindAndComeBack) {
    auto* h = heating();
    h->systemKind = 2;
    const int kinds[4] = {3, 1, 2, 4};
    for (int fuel = 5; fuel <= 8; ++fuel) {
        h->fuel = static_cast<std::int16_t>(fuel);
        bridge->TransferHeatingCooling(doc);
        EXPECT_EQ(RAWDAT.SPDWSQ(1), 5) << fuel;
        EXPECT_EQ(RAWDAT.GENDES(157), kinds[fuel - 5]) << fuel;
        h->fuel = 1;
        bridge->TransferHeatingCoolingBack(doc, 1);
        EXPECT_EQ(h->fuel, fuel);
    }
    // A combination system sends its fuel as it is.
    h->systemKind = 4, h->fuel = 6;
    RAWDAT.GENDES(157) = 9;
    bridge->TransferHeatingCooling(doc);
    EXPECT_EQ(RAWDAT.SPDWSQ(1), 6);
    EXPECT_EQ(RAWDAT.GENDES(157), 9);
}

TEST_F(SystemsTest, NoHeatPumpSchedulesAndFanModes) {
    auto* h = heating();
    h->heatPumpKind = 0;
    h->supplementary1Present = 1;
    h->supplementaryScheduleKind[0] = 8;
    h->supplementarySchedule[0][0] = 0.48f;
    h->fanMode = 0, h->fanPower = 300, h->fanPowerValue = 50;
    bridge->TransferHeatingCooling(doc);
    EXPECT_EQ(RAWCHR.HTPUMP().str(), "N");
    EXPECT_EQ(RAWCHR.AIRCON().str(), "N");
    EXPECT_EQ(COOLCM.ACTYPE, 4);
    EXPECT_FLOAT_EQ(RAWDAT.SCHEDULE(4, 1), 0.48f / 0.24f);
    h->supplementarySchedule[0][0] = 0;
    bridge->TransferHeatingCoolingBack(doc, 1);
    EXPECT_FLOAT_EQ(h->supplementarySchedule[0][0], (0.48f / 0.24f) * 0.24f);
    // Fan mode 0 after a run: both fan powers 0 whatever the core sized.
    HEATPM.QFFAN = 410;
    RAWDAT.GENDAT(97) = 77;
    bridge->TransferHeatingCoolingBack(doc, 0);
    EXPECT_EQ(h->fanPower, 0.0f);
    EXPECT_EQ(h->fanPowerValue, 0.0f);
    h->fanMode = 3;
    bridge->TransferHeatingCoolingBack(doc, 0);
    EXPECT_EQ(h->fanPower, 410.0f);
    EXPECT_EQ(h->fanPowerValue, 77.0f);
}

// ------------------------------------------------------------ hot water, natural air, ventilation
TEST_F(SystemsTest, HotWaterTypesAndTheirKindsOfWood) {
    bridge->TransferHotWater(doc);
    EXPECT_EQ(RAWDAT.NDHWTYP(3), 7);
    EXPECT_EQ(RAWDAT.NDHWTYP(4), 7);
    EXPECT_EQ(RAWDAT.NDHWTYP(1), 1);
    EXPECT_EQ(RAWDAT.NDHWTYP(2), 1);
    auto* w = doc.add<CHotWaterData>(kTypeHotWater, 60, 0, "DHW");
    const int kinds[3] = {1, 2, 4};
    for (int t = 8; t <= 10; ++t) {
        w->energySource[0] = w->energySource[1] = static_cast<std::int16_t>(t);
        bridge->TransferHotWater(doc);
        EXPECT_EQ(RAWDAT.NDHWTYP(3), 5);
        EXPECT_EQ(RAWDAT.NDHWTYP(4), 5);
        EXPECT_EQ(RAWDAT.GENDES(158), kinds[t - 8]);
        EXPECT_EQ(RAWDAT.GENDES(159), kinds[t - 8]);
        w->energySource[0] = w->energySource[1] = 1;
        bridge->TransferHotWaterBack(doc, 1);
        EXPECT_EQ(w->energySource[0], t);
        EXPECT_EQ(w->energySource[1], t);
    }
    // Sources from 11 on: the source less 11, for the second system too.
    w->energySource[0] = 12, w->energySource[1] = 13;
    bridge->TransferHotWater(doc);
    EXPECT_EQ(RAWDAT.NDHWTYP(3), 1);
    EXPECT_EQ(RAWDAT.NDHWTYP(4), 2);
    EXPECT_EQ(RAWDAT.SPDWSQ(2), 2);
}

TEST_F(SystemsTest, NaturalAirTakesTheCoresLeakageFractionsWhenTheCoreComputesThem) {
    auto* n = doc.add<CNatAirData>(kTypeNaturalAir, 61, 0, "Air");
    n->natAirCode = 1;
    n->leakageFractionCeiling = 0.1f;
    RAWDAT.GENDES(16) = 1;
    RAWDAT.AIM2R(4) = 0.3f, RAWDAT.AIM2R(5) = 0.5f, RAWDAT.AIM2R(6) = 0.2f;
    bridge->TransferNaturalAirBack(doc, 0);
    EXPECT_EQ(n->leakageFractionCeiling, 0.3f);
    EXPECT_EQ(n->leakageFractionWalls, 0.5f);
    EXPECT_EQ(n->leakageFractionFloor, 0.2f);
    RAWDAT.GENDES(16) = 2;
    RAWDAT.AIM2R(4) = 0.9f;
    bridge->TransferNaturalAirBack(doc, 0);
    EXPECT_EQ(n->leakageFractionCeiling, 0.3f);
    // A house rebuilt from the core keeps the split it calculates with.
    bridge->TransferNaturalAirBack(doc, 1);
    EXPECT_EQ(n->leakageFractionCeiling, 0.9f);

    // An import takes the core's building height; none (below 0.2 m) is
    // the one the core's check uses: (storeys + 1) x 2.5 / 2 + 0.5, the
    // storeys code held within 1-5 (above 5: 2).
    struct Case {
        float core;
        int storeys, units;
        float height;
    };
    const Case cases[] = {{0.0f, 3, 0, 5.5f},  {0.1f, 1, 0, 3.0f},          {0.0f, 0, 0, 3.0f},
                          {0.0f, 7, 0, 4.25f}, {0.0f, 3, 1, 5.5f * 3.28084f}, {6.1f, 3, 0, 6.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeys);
        doc.units = c.units;
        RAWDAT.AIM2R(2) = c.core;
        RAWDAT.GENDES(2) = static_cast<rt::int16>(c.storeys);
        bridge->TransferNaturalAirBack(doc, 1);
        EXPECT_FLOAT_EQ(n->buildingHeight, c.height);
    }
    doc.units = 0;
}

TEST_F(SystemsTest, VentilationWithoutARecordAndTheTemperatureGroups) {
    RAWDAT.VNTTYP = 3;
    bridge->TransferVentilation(doc);
    EXPECT_EQ(RAWDAT.VNTTYP, 1);
    EXPECT_EQ(RAWDAT.GENDES(27), 5);
    auto* v = doc.add<CVentData>(kTypeVentilation, 62, 0, "Vent");
    v->controlKind1 = 1, v->controlTemp1a = 1, v->controlTemp1b = 2;
    v->controlKind3 = 1, v->controlTemp3a = 3, v->controlTemp3b = 4;
    v->ventKind = 3, v->ventValue1 = 44, v->ventText1 = "Maker";
    RAWCHR.SWCH04() = "N";
    bridge->TransferVentilation(doc);
    // The house data file keeps a ventilator's record (its fan power) only
    // with the switch on, whatever its kind.
    EXPECT_EQ(RAWCHR.SWCH04().str(), "Y");
    EXPECT_EQ(HRVDAT.HRVPW1, 44.0f);
    EXPECT_EQ(RAWCHR.HSEID0(9).trimmed(), "Maker");
    EXPECT_EQ(RAWDAT.GENDES(42), 3);
    EXPECT_EQ(RAWDAT.GENDAT(44), 3.0f);
    EXPECT_EQ(RAWDAT.GENDAT(45), 4.0f);
    EXPECT_EQ(HRVDAT.HRVPW1, 44.0f);  // no heat-recovery unit: fan power 1 carries value 1
    EXPECT_EQ(RAWDAT.VNTTYP, 3);
}

// ------------------------------------------------------------ base loads, rooms
TEST_F(SystemsTest, OccupantGainAndCreditsByProgramMode) {
    auto* b = doc.add<CBaseloadData>(kTypeBaseLoads, 63, 0, "Loads");
    b->creditValues[3] = 7, b->creditFlags[3] = 1;
    doc.mode = 3;
    bridge->TransferBaseLoads(doc);
    // (2 x 50 x 0.16 + 2 x 50 x 0.08 + 0) / 10
    EXPECT_FLOAT_EQ(RAWDAT.RDR12, 2.4f);
    for (int k : {140, 141, 142, 143, 144, 145, 146, 147, 148, 149}) EXPECT_EQ(RAWDAT.GENDES(k), 2) << k;
    for (int k : {128, 129, 130, 131, 132, 133, 134}) EXPECT_EQ(RAWDAT.GENDAT(k), 0.0f) << k;
    doc.mode = 2;
    bridge->TransferBaseLoads(doc);
    EXPECT_EQ(RAWDAT.GENDES(143), 1);
    EXPECT_EQ(RAWDAT.GENDAT(131), 7.0f);
}

// The fuel-using appliances' deductions are entered in kWh a day; the core
// takes MJ: 2.5 kWh -> 9 MJ, 10 kWh -> 36 MJ, and back.
TEST_F(SystemsTest, ApplianceDeductionsGoInMegajoules) {
    auto* b = doc.add<CBaseloadData>(kTypeBaseLoads, 63, 0, "Loads");
    b->applianceDeduction = 2.5f, b->derivedLoad = 10.0f;
    bridge->TransferBaseLoads(doc);
    EXPECT_FLOAT_EQ(RAWDAT.RFOSEQP(1, 1), 9.0f);
    EXPECT_FLOAT_EQ(RAWDAT.RFOSEQP(1, 2), 36.0f);
    RAWDAT.RFOSEQP(1, 1) = 18.0f;
    bridge->TransferBaseLoadsBack(doc, 1);
    EXPECT_FLOAT_EQ(b->applianceDeduction, 5.0f);
}

// A house the core's builder made may give its occupants' gain without
// their shares of time at home: the record takes the one share that gives
// that gain again, and the credits the house names.
TEST_F(SystemsTest, ABaseLoadRecordRebuiltFromTheCoreGivesTheSameGain) {
    auto* b = doc.add<CBaseloadData>(kTypeBaseLoads, 63, 0, "Loads");
    RAWDAT.NUMOCC(1) = 2, RAWDAT.NUMOCC(2) = 2, RAWDAT.NUMOCC(3) = 0;
    RAWDAT.OCCFRC(1) = RAWDAT.OCCFRC(2) = RAWDAT.OCCFRC(3) = 0;
    RAWDAT.RDR12 = 2.4f;
    RAWDAT.GENDES(141) = 0, RAWDAT.GENDES(143) = 1, RAWDAT.GENDAT(131) = 7;
    bridge->TransferBaseLoadsBack(doc, 1);
    // (2 x 0.16 + 2 x 0.08) / 10 = 0.048 a percent: 2.4 / 0.048 = 50 %,
    // for the occupants the house has (no infants: their share stays 0).
    EXPECT_FLOAT_EQ(b->occupancyFractions[0], 50.0f);
    EXPECT_FLOAT_EQ(b->occupancyFractions[1], 50.0f);
    EXPECT_FLOAT_EQ(b->occupancyFractions[2], 0.0f);
    EXPECT_EQ(b->creditFlags[1], 0);
    EXPECT_EQ(b->creditFlags[3], 1);
    EXPECT_EQ(b->creditValues[3], 7.0f);
    doc.mode = 2;
    bridge->TransferBaseLoads(doc);
    EXPECT_FLOAT_EQ(RAWDAT.RDR12, 2.4f);
    EXPECT_EQ(RAWDAT.GENDES(143), 1);
}

TEST_F(SystemsTest, RoomsInAreaModeAreSentAsRectangles) {
    struct Case {
        float perimeter, area, length, width;
        bool message;
    } cases[] = {{20, 25, 5, 5, false}, {20, 24, 6, 4, false}, {10, 25, 2.5f, 10, true}};
    int id = 70;
    for (const Case& k : cases) {
        // One live room at a time.
        for (int i = 0; i < doc.list.GetSize(); ++i)
            if (doc.at(i)->m_type == kTypeRoom) doc.at(i)->MarkDeleted();
        auto* r = doc.add<CRoomData>(kTypeRoom, id++, 0, "Room");
        r->m_areaMode = 1, r->m_lengthOrPerimeter = k.perimeter, r->m_widthOrArea = k.area, r->m_height = 2.5f;
        const int before = boxes();
        bridge->TransferRooms(doc);
        EXPECT_EQ(ROOMDAT.NROOMS, 1);
        EXPECT_FLOAT_EQ(ROOMDAT.RROOMDIM(1, 2), k.length) << k.perimeter << "/" << k.area;
        EXPECT_FLOAT_EQ(ROOMDAT.RROOMDIM(1, 3), k.width) << k.perimeter << "/" << k.area;
        EXPECT_EQ(boxes() - before, k.message ? 1 : 0);
        if (k.message) { EXPECT_EQ(box(boxes() - 1), "Impossible Room Dimensions"); }
    }
}

TEST_F(SystemsTest, AMultiUnitRoomOfLevelZeroIsSentAsLevelOne) {
    auto* r = doc.add<CRoomData>(kTypeRoom, 70, 0, "Unit");
    r->m_level = 0;
    bridge->TransferRooms(doc);
    EXPECT_EQ(ROOMDAT.IROOMFLAGS(1, 1), 0);
    house->m_multiUnit = 1;
    bridge->TransferRooms(doc);
    EXPECT_EQ(ROOMDAT.IROOMFLAGS(1, 1), 1);
}

// ------------------------------------------------------------ foundations
TEST_F(SystemsTest, FoundationNumbersAttachmentsAndPonyWalls) {
    auto* a = foundation(10, 1);
    foundation(11, 3);
    doc.at(2)->MarkDeleted();
    auto* c = foundation(12, 3);
    a->totalWallHeight = 2.5f, a->hasPonyWall = 1, a->ponyWallHeight = 0.6f, a->floorLength = 10, a->floorWidth = 8;
    a->exposureSpecified = 0;
    for (int key : {11, 999, 12}) {
        auto* s = new CFndAttSection;
        s->m_key = key;
        s->m_area1 = float(key);
        a->attachedSections.AddTail(s);
    }
    c->hasPonyWall = 1;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(BSMT96.IFNDATN(1, 1), 2);
    EXPECT_EQ(BSMT96.IFNDATN(2, 1), 3);  // the deleted foundation takes no number
    EXPECT_EQ(BSMT96.IATTACHTO(1, 1), 1);  // 999: itself
    EXPECT_EQ(BSMT96.IATTACHTO(1, 2), 1);
    EXPECT_EQ(BSMT96.RATTACHTO(1, 2, 1), 12.0f);
    EXPECT_EQ(a->attachedSections.GetCount(), 2);  // the section of the deleted one is gone
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 1), 1.9f);  // 2.5 - 0.6
    EXPECT_FLOAT_EQ(RAWDAT.WCFREL(15, 2, 1), 36.0f);
    EXPECT_EQ(RAWDAT.NTRIES(15), 2);
    EXPECT_EQ(RAWDAT.LOCPONY(2), 2);
}

TEST_F(SystemsTest, PonyWallsKeepTheirFoundationsNumber) {
    auto* a = foundation(10, 1);
    foundation(11, 3);
    auto* c = foundation(12, 1);
    a->hasPonyWall = c->hasPonyWall = 1;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(RAWDAT.NTRIES(15), 3);
    EXPECT_EQ(RAWDAT.LOCPONY(1), 1);
    EXPECT_EQ(RAWDAT.LOCPONY(2), 0);
    EXPECT_EQ(RAWDAT.LOCPONY(3), 3);
}

TEST_F(SystemsTest, FoundationCodesTakeTheCoresForms) {
    struct Case {
        const char* slab;
        const char* slabText;
        const char* interior;
        const char* interiorText;
        int exterior;
        const char* exteriorText;
    } cases[] = {{"1", "00000", "0", "0000000000", 0, "00"},
                 {"N", "00N00", "1", "0000000000", '3', "30"},
                 {"12345", "12345", "1002010000", "1002010000", 'A', "A0"}};
    auto* f = foundation(10, 1);
    for (const Case& k : cases) {
        f->slabCode = k.slab, f->interiorWallCode = k.interior, f->exteriorWallType = static_cast<std::int16_t>(k.exterior);
        bridge->TransferFoundations(doc);
        EXPECT_EQ(BSMT96C.CFND5(1).trimmed(), k.slabText);
        EXPECT_EQ(BSMT96C.CFND10(1, 1).trimmed(), k.interiorText);
        EXPECT_EQ(BSMT96C.CFND7(1).trimmed(), std::string(k.interiorText).substr(0, 7));
        EXPECT_EQ(BSMT96C.CFND2(1, 2).str(), k.exteriorText);
    }
    // A lost favourite pony-wall code with its own RSI: no code, no message,
    // and the record is carried by its RSI from then on.
    f->hasPonyWall = 1, f->ponyWallCode = "F7", f->ponyWallRsi = 1.5f;
    const int before = boxes();
    bridge->TransferFoundations(doc);
    EXPECT_EQ(RAWCHR.WCFCOD(15, 1).trimmed(), "0000000000");
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(std::string(f->ponyWallCode), "1");
    // The configuration name is code "_" subtype.
    PARMCH.BSMNAM(7) = "BCNN_12";
    f->configCode = "BCNN", f->configSubtype = 12;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(BSMT96.IFNDATN(1, 11), 7);
}
