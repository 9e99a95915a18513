// Temperature, hot water, natural-air, ventilation, base-load and generation
// records: stored forms of every version, unit conversion and the default
// rules of the ventilation and base loads.
#include "test_common.h"

#include <cmath>

#include "model/baseload_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/units.h"
#include "model/vent_data.h"
#include "model_test.h"

using namespace modeltest;

namespace {
// Tests build their components in the fixture's document, because the default rules look up the
// house, base loads, rooms and other records there.
class SystemsTest : public ModelTest {
protected:
    // A house component whose record carries the multi-unit flag.
    void MakeHouse(bool multiUnit) {
        // The flag picks between two sets of rules: the same room counts need a flow of 50 in a
        // single house and 167.5 in a multi-unit one.
        CHouseObject* h = doc.Add(0, 0, kTypeHouse, "house");
        h->GetDataAs<CHouseData>()->m_multiUnit = multiUnit ? 1 : 0;
    }
};

// ------------------------------------------------------------ temperatures
Bytes temp_fields() {
    // Four 32-bit integers, two temperatures, a 16-bit key, three temperatures, another 16-bit key
    // and a last temperature make 44 bytes. The widths matter as much as the order, since a wrong
    // one shifts all that follows.
    return B().i32(2).i32(1).i32(2).i32(1).f32(20.5f).f32(26.0f).i16(3).f32(18.0f).f32(21.0f).f32(23.0f).i16(2)
        .f32(12.0f).b;
}
}  // namespace

// Neighbouring fields hold different values, so a swap of two of them shows in the field checks.
// Storing the loaded record must then give back the same bytes.
TEST_F(SystemsTest, TemperaturesStoreTheirTwelveFields) {
    auto t = LoadObject<CTempData>(obj("CTempData", 0, temp_fields()));
    EXPECT_EQ(t->basementHeated, 2);
    EXPECT_EQ(t->basementCooled, 1);
    EXPECT_EQ(t->basementFlagTs, 2);
    EXPECT_EQ(t->crawlSpaceHeated, 1);
    EXPECT_EQ(t->mainHeatingTemp, 20.5f);
    EXPECT_EQ(t->coolingSetPoint, 26.0f);
    EXPECT_EQ(t->temperatureRiseKey, 3);
    EXPECT_EQ(t->basementHeatingTemp, 18.0f);
    EXPECT_EQ(t->designHeatingTemp, 21.0f);
    EXPECT_EQ(t->designCoolingTemp, 23.0f);
    EXPECT_EQ(t->slabTemperatureKey, 2);
    EXPECT_EQ(t->crawlSpaceHeatingTemp, 12.0f);
    EXPECT_EQ(StoreObject(*t), obj("CTempData", 0, temp_fields()));
    // A fixed class: any other stored version is refused.
    EXPECT_EQ(LoadFailure<CTempData>(obj("CTempData", 1, temp_fields())), CArchiveException::badSchema);
}

TEST_F(SystemsTest, DefaultTemperaturesToFahrenheitAndBack) {
    CTempData t;
    // A new record holds metric values: 21 degrees becomes 21 x 1.8 + 32 = 69.8, and 15 becomes
    // 59.
    t.ConvertUnits(units::kToImperial);
    EXPECT_FLOAT_EQ(t.mainHeatingTemp, 69.8f);
    EXPECT_FLOAT_EQ(t.coolingSetPoint, 77.0f);
    EXPECT_FLOAT_EQ(t.basementHeatingTemp, 68.0f);
    EXPECT_FLOAT_EQ(t.designHeatingTemp, 71.6f);
    EXPECT_FLOAT_EQ(t.designCoolingTemp, 75.2f);
    EXPECT_FLOAT_EQ(t.crawlSpaceHeatingTemp, 59.0f);
    // Keys and flags are codes, not quantities, and pass through the conversion unchanged.
    EXPECT_EQ(t.slabTemperatureKey, 1);
    EXPECT_EQ(t.temperatureRiseKey, 2);
    EXPECT_EQ(t.basementHeated, 1);
    // The caller names the direction of the conversion. The way back goes through float arithmetic
    // twice, hence the small tolerance.
    t.ConvertUnits(units::kImperialToMetric);
    EXPECT_NEAR(t.mainHeatingTemp, 21.0f, 1e-4);
    EXPECT_NEAR(t.crawlSpaceHeatingTemp, 15.0f, 1e-4);
}

// ------------------------------------------------------------ hot water
namespace {
// Builds the body of a stored record of version v. Each version only appends to the one before, so
// the blocks are cumulative and version 3 holds them all.
Bytes hot_water_fields(int v) {
    B b;
    // The file keeps each system's fields together, the whole first system and then the second,
    // while the record keeps one array per field. The second system's numbers are one higher,
    // except the last code, which goes from 4 to 3, so a mix-up of the two systems shows.
    for (int s = 0; s < 2; ++s) {
        b.text(s ? "Second" : "Premier").text(s ? "t2b" : "t2a");
        b.i16(1 + s).i16(3 + s).i16(5 + s).i16(7 + s).i16(4 - s);
        b.f32(151.4f + s).f32(0.62f + s).f32(1.5f + s).f32(12.0f + s).f32(76.0f + s);
    }
    b.f32(90.0f);
    if (v >= 1) b.i16(1).i16(2);
    if (v >= 2) b.i16(11);
    if (v >= 3) {
        // Runs of rising values let a check of the last element show that the whole run was read:
        // six from 1.0 end at 6.0, nine from 10.0 end at 18.0.
        b.i16(12).i16(13).f32(4.5f).i16(14);
        for (int i = 0; i < 6; ++i) b.f32(1.0f + i);
        b.i16(15).f32(7.5f).f32(8.5f).i16(16);
        for (int i = 0; i < 9; ++i) b.f32(10.0f + i);
        b.f32(101.0f).f32(102.0f).f32(103.0f).f32(104.0f);  // power 1, flow 1, flow 2, value 3
        b.f32(105.0f).f32(106.0f).f32(107.0f).i16(17).f32(108.0f).i16(18);
        for (int i = 0; i < 4; ++i) b.f32(20.0f + i);
    }
    return b.b;
}
}  // namespace

TEST_F(SystemsTest, HotWaterOfEveryVersion) {
    // Both systems start with energy source 7, so the 1 and 2 checked below can only have come
    // from the file.
    EXPECT_EQ(CHotWaterData().energySource[0], 7);
    EXPECT_EQ(CHotWaterData().energySource[1], 7);

    auto h = LoadObject<CHotWaterData>(obj("CHotWaterData", 3, hot_water_fields(3)));
    EXPECT_EQ(h->systemText1[0], "Premier");
    EXPECT_EQ(h->systemText1[1], "Second");
    EXPECT_EQ(h->systemText2[1], "t2b");
    EXPECT_EQ(h->energySource[0], 1);
    EXPECT_EQ(h->energySource[1], 2);
    EXPECT_EQ(h->tankType[1], 4);
    EXPECT_EQ(h->systemCode3[0], 5);
    EXPECT_EQ(h->systemCode4[1], 8);
    EXPECT_EQ(h->tankLocation[0], 4);
    EXPECT_EQ(h->tankVolume[0], 151.4f);
    EXPECT_EQ(h->energyFactor[1], 1.62f);
    EXPECT_EQ(h->tankInsulationRsi[0], 1.5f);
    EXPECT_EQ(h->pilotEnergy[1], 13.0f);
    EXPECT_EQ(h->flueDiameter[0], 76.0f);
    EXPECT_EQ(h->sharedValue, 90.0f);
    EXPECT_EQ(h->systemFlag[0], 1);
    EXPECT_EQ(h->systemFlag[1], 2);
    EXPECT_EQ(h->auxCode1, 11);
    EXPECT_EQ(h->auxCode2, 12);
    EXPECT_EQ(h->auxCode3, 13);
    EXPECT_EQ(h->auxArea, 4.5f);
    EXPECT_EQ(h->auxCode4, 14);
    EXPECT_EQ(h->auxValues1[5], 6.0f);
    EXPECT_EQ(h->auxCode5, 15);
    EXPECT_EQ(h->auxValue1, 7.5f);
    EXPECT_EQ(h->auxValue2, 8.5f);
    EXPECT_EQ(h->auxCode6, 16);
    EXPECT_EQ(h->auxValues2[8], 18.0f);
    // Row 13 is stored power 1, flow 1, flow 2, value 3.
    EXPECT_EQ(h->auxPower1, 101.0f);
    EXPECT_EQ(h->auxFlow1, 102.0f);
    EXPECT_EQ(h->auxFlow2, 103.0f);
    EXPECT_EQ(h->auxValue3, 104.0f);
    EXPECT_EQ(h->auxValue5, 105.0f);
    EXPECT_EQ(h->auxCapacity, 106.0f);
    EXPECT_EQ(h->auxLength, 107.0f);
    EXPECT_EQ(h->auxCode7, 17);
    EXPECT_EQ(h->auxValue4, 108.0f);
    EXPECT_EQ(h->auxCode8, 18);
    EXPECT_EQ(h->auxValues3[3], 23.0f);
    // The field checks prove the reading order; equal bytes prove that writing follows the same
    // order and stores version 3.
    EXPECT_EQ(StoreObject(*h), obj("CHotWaterData", 3, hot_water_fields(3)));

    // A new record supplies the expected values for fields that an older file does not hold:
    // loading must leave those at their constructor values.
    const CHotWaterData d;
    auto h1 = LoadObject<CHotWaterData>(obj("CHotWaterData", 1, hot_water_fields(1)));
    EXPECT_EQ(h1->systemFlag[1], 2);
    EXPECT_EQ(h1->auxCode1, d.auxCode1);
    EXPECT_EQ(h1->auxCode2, d.auxCode2);
    // Version 2 brings just one more code, so auxCode1 is read while the power, which belongs to
    // version 3, stays 0.
    auto h2 = LoadObject<CHotWaterData>(obj("CHotWaterData", 2, hot_water_fields(2)));
    EXPECT_EQ(h2->auxCode1, 11);
    EXPECT_EQ(h2->auxPower1, 0.0f);
    // Version 0 ends with the shared value, and both system flags come later.
    auto h0 = LoadObject<CHotWaterData>(obj("CHotWaterData", 0, hot_water_fields(0)));
    EXPECT_EQ(h0->sharedValue, 90.0f);
    EXPECT_EQ(h0->systemFlag[0], 0);

    std::string what;
    // The body is a valid one of version 3, so the version number alone causes the refusal. The
    // message must name the number found in the file.
    EXPECT_EQ(LoadFailure<CHotWaterData>(obj("CHotWaterData", 4, hot_water_fields(3)), &what),
              CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing hot water data - file version 4 not supported.");
}

TEST_F(SystemsTest, HotWaterConvertsItsCodedFields) {
    auto h = LoadObject<CHotWaterData>(obj("CHotWaterData", 3, hot_water_fields(3)));
    // ConvertUnits changes the record in place, so a copy keeps the metric values for comparison.
    const CHotWaterData before = *h;
    h->ConvertUnits(units::kToImperial);
    EXPECT_FLOAT_EQ(h->tankVolume[1], before.tankVolume[1] * 0.2199692f);
    EXPECT_FLOAT_EQ(h->tankInsulationRsi[0], before.tankInsulationRsi[0] * 5.678263f);
    EXPECT_FLOAT_EQ(h->pilotEnergy[0], before.pilotEnergy[0] * 39.4924f);
    EXPECT_FLOAT_EQ(h->flueDiameter[1], before.flueDiameter[1] * 0.03937008f);
    EXPECT_FLOAT_EQ(h->auxArea, before.auxArea * 10.76391f);
    // The last of the six values takes a factor, 6 x 132.3 = 793.8, while the one before it must
    // not change. The array cannot be converted as a whole.
    EXPECT_FLOAT_EQ(h->auxValues1[5], before.auxValues1[5] * 132.3f);
    EXPECT_EQ(h->auxValues1[4], before.auxValues1[4]);
    // The same holds here: element 8 is converted and element 7 is left alone.
    EXPECT_FLOAT_EQ(h->auxValues2[8], before.auxValues2[8] * 3.412141f);
    EXPECT_EQ(h->auxValues2[7], before.auxValues2[7]);
    EXPECT_FLOAT_EQ(h->auxPower1, before.auxPower1 * 3.412141f);
    EXPECT_FLOAT_EQ(h->auxFlow1, before.auxFlow1 * 13.19815f);
    EXPECT_FLOAT_EQ(h->auxFlow2, before.auxFlow2 * 13.19815f);
    EXPECT_FLOAT_EQ(h->auxCapacity, before.auxCapacity * 3412.141f);
    EXPECT_FLOAT_EQ(h->auxLength, before.auxLength * 3.28084f);
    // Fields without a conversion are compared exactly, since even a multiplication by a rounded
    // factor of one would be wrong.
    EXPECT_EQ(h->energyFactor[0], before.energyFactor[0]);
    EXPECT_EQ(h->auxValue3, before.auxValue3);
    EXPECT_EQ(h->sharedValue, before.sharedValue);
}

// ------------------------------------------------------------ natural air
namespace {
// The base part is a text, six codes and eight floats. After it each version adds a single field:
// two flags, a float and two codes, in that order.
Bytes nat_air_fields(int v) {
    B b;
    b.text("B").i16(2).i16(6).i16(4).i16(3).i16(2).i16(5);
    b.f32(450.0f).f32(3.2f).f32(640.0f).f32(5.5f).f32(12.0f).f32(0.2f).f32(0.65f).f32(0.15f);
    if (v >= 1) b.i16(1);
    if (v >= 2) b.i16(1);
    if (v >= 3) b.f32(0.75f);
    if (v >= 4) b.i16(3);
    if (v >= 5) b.i16(4);
    return b.b;
}
}  // namespace

TEST_F(SystemsTest, NaturalAirOfEveryVersion) {
    auto n = LoadObject<CNatAirData>(obj("CNatAirData", 5, nat_air_fields(5)));
    EXPECT_EQ(n->airTightnessType, "B");
    EXPECT_EQ(n->leakageInputKey, 2);
    EXPECT_EQ(n->siteTerrain, 6);
    EXPECT_EQ(n->wallShielding, 4);
    EXPECT_EQ(n->flueShielding, 3);
    EXPECT_EQ(n->stationTerrain, 2);
    EXPECT_EQ(n->natAirCode, 5);
    EXPECT_EQ(n->houseVolume, 450.0f);
    EXPECT_EQ(n->airChangeAt50Pa, 3.2f);
    EXPECT_EQ(n->leakageArea, 640.0f);
    EXPECT_EQ(n->buildingHeight, 5.5f);
    EXPECT_EQ(n->anemometerHeight, 12.0f);
    EXPECT_EQ(n->leakageFractionCeiling, 0.2f);
    EXPECT_EQ(n->leakageFractionWalls, 0.65f);
    EXPECT_EQ(n->leakageFractionFloor, 0.15f);
    EXPECT_EQ(n->natAirFlag1, 1);
    EXPECT_EQ(n->natAirFlag2, 1);
    EXPECT_EQ(n->natAirValue, 0.75f);
    EXPECT_EQ(n->natAirCode2, 3);
    EXPECT_EQ(n->natAirCode3, 4);
    EXPECT_EQ(StoreObject(*n), obj("CNatAirData", 5, nat_air_fields(5)));

    // Version 2 lies in the middle of the chain: its second flag is read, the value stays 0 and
    // both later codes keep their default of 1.
    auto n2 = LoadObject<CNatAirData>(obj("CNatAirData", 2, nat_air_fields(2)));
    EXPECT_EQ(n2->natAirFlag2, 1);
    EXPECT_EQ(n2->natAirValue, 0.0f);
    EXPECT_EQ(n2->natAirCode2, 1);
    EXPECT_EQ(n2->natAirCode3, 1);
    auto n0 = LoadObject<CNatAirData>(obj("CNatAirData", 0, nat_air_fields(0)));
    EXPECT_EQ(n0->natAirFlag1, 0);
    // The two codes came in separate versions, so a version 4 file gives the first one, 3, and
    // leaves the second at 1.
    auto n4 = LoadObject<CNatAirData>(obj("CNatAirData", 4, nat_air_fields(4)));
    EXPECT_EQ(n4->natAirCode2, 3);
    EXPECT_EQ(n4->natAirCode3, 1);

    std::string what;
    EXPECT_EQ(LoadFailure<CNatAirData>(obj("CNatAirData", 6, nat_air_fields(5)), &what), CArchiveException::badSchema);
    EXPECT_EQ(what,
              "INTERNAL ERROR: Problem deserializing natural air infiltration data - file version 6 not supported.");

    // The conversion comes last because it overwrites the record that the checks above compare
    // with the file. The air change rate is not a length, area or volume and keeps its value.
    n->ConvertUnits(units::kToImperial);
    EXPECT_FLOAT_EQ(n->houseVolume, 450.0f * 35.31467f);
    EXPECT_FLOAT_EQ(n->leakageArea, 640.0f * 0.155f);
    EXPECT_FLOAT_EQ(n->buildingHeight, 5.5f * 3.28084f);
    EXPECT_FLOAT_EQ(n->anemometerHeight, 12.0f * 3.28084f);
    EXPECT_EQ(n->airChangeAt50Pa, 3.2f);
}

// ------------------------------------------------------------ ventilation
namespace {
// Builds a ventilation body of version v, again with each version's fields appended to those of
// the versions before it.
Bytes vent_fields(int v) {
    B b;
    b.i16(1).i16(3).i16(2).i16(5).i16(6).i16(4).i16(7);
    // Each of the fourteen values equals its place in the row, so a field that reads a wrong
    // number also tells which place it was taken from.
    for (int i = 0; i < 14; ++i) b.f32(1.0f + i);  // air change rate ... value 1
    b.text("v1").text("v2");
    b.f32(-1.0f).f32(130.0f).f32(60.0f).f32(-20.0f).f32(140.0f).f32(50.0f).f32(1.5f).f32(2.5f).f32(30.0f);
    // The first three codes belong to duct 1 and the next three to duct 2; the lengths, diameters
    // and insulation values follow in the same order.
    b.i16(5).i16(2).i16(3).i16(6).i16(1).i16(4);
    b.f32(2.0f).f32(127.0f).f32(0.5f).f32(3.0f).f32(100.0f).f32(0.9f);
    b.i16(4).i16(3).i16(2).i16(1).i16(1).i16(2);
    b.f32(42.0f).f32(6.0f).i16(2).f32(7.0f);
    // Control groups, each a kind and two temperatures, are not stored in number order. Groups 3
    // and 4 came first, in version 1, and groups 1, 2, 5 and 6 follow in version 3, after the code
    // of version 2.
    if (v >= 1) b.i32(3).f32(10.0f).f32(18.0f).i32(4).f32(11.0f).f32(19.0f);
    if (v >= 2) b.i16(3);
    if (v >= 3)
        b.i32(1).f32(12.0f).f32(20.0f).i32(2).f32(13.0f).f32(21.0f).i32(5).f32(14.0f).f32(22.0f).i32(6).f32(15.0f)
            .f32(23.0f);
    if (v >= 4) b.i32(9);
    if (v >= 5) b.f32(320.0f);
    return b.b;
}
}  // namespace

// Loads the newest layout field by field, then older files, where the fields of later versions
// must keep their defaults.
TEST_F(SystemsTest, VentilationOfEveryVersion) {
    auto r = LoadObject<CVentData>(obj("CVentData", 5, vent_fields(5)));
    EXPECT_EQ(r->ventMode, 1);
    EXPECT_EQ(r->ventKind, 3);
    EXPECT_EQ(r->ventCode1, 2);
    EXPECT_EQ(r->ventCode2, 5);
    EXPECT_EQ(r->ventCode3, 6);
    EXPECT_EQ(r->laundryExhaustSetting, 4);
    EXPECT_EQ(r->ventCode4, 7);
    EXPECT_EQ(r->airChangeRate, 1.0f);
    EXPECT_EQ(r->supplyFlow, 2.0f);
    EXPECT_EQ(r->exhaustFlow, 3.0f);
    EXPECT_EQ(r->flowA1, 4.0f);
    EXPECT_EQ(r->flowB1, 5.0f);
    EXPECT_EQ(r->flowA2, 6.0f);
    EXPECT_EQ(r->flowB2, 7.0f);
    EXPECT_EQ(r->laundryExhaustFlow, 8.0f);
    EXPECT_EQ(r->flowC1, 9.0f);
    EXPECT_EQ(r->flowC2, 10.0f);
    EXPECT_EQ(r->flowA3, 11.0f);
    EXPECT_EQ(r->flowTotalA, 12.0f);
    EXPECT_EQ(r->flowTotalB, 13.0f);
    EXPECT_EQ(r->ventValue1, 14.0f);
    EXPECT_EQ(r->ventText1, "v1");
    EXPECT_EQ(r->ventText2, "v2");
    EXPECT_EQ(r->hrvTestTemp1, -1.0f);
    EXPECT_EQ(r->hrvTestPower1, 130.0f);
    EXPECT_EQ(r->hrvTestEfficiency1, 60.0f);
    EXPECT_EQ(r->hrvTestTemp2, -20.0f);
    EXPECT_EQ(r->hrvTestPower2, 140.0f);
    EXPECT_EQ(r->hrvTestEfficiency2, 50.0f);
    EXPECT_EQ(r->preheaterCapacity, 1.5f);
    EXPECT_EQ(r->hrvValue5, 2.5f);
    EXPECT_EQ(r->hrvValue6, 30.0f);
    EXPECT_EQ(r->duct1Codes[0], 5);
    EXPECT_EQ(r->duct2Codes[2], 4);
    EXPECT_EQ(r->duct1Length, 2.0f);
    EXPECT_EQ(r->duct1Diameter, 127.0f);
    EXPECT_EQ(r->duct1Rsi, 0.5f);
    EXPECT_EQ(r->duct2Length, 3.0f);
    EXPECT_EQ(r->duct2Diameter, 100.0f);
    EXPECT_EQ(r->duct2Rsi, 0.9f);
    EXPECT_EQ(r->roomCount1, 4);
    EXPECT_EQ(r->roomCount6, 2);
    EXPECT_EQ(r->requiredFlow, 42.0f);
    EXPECT_EQ(r->ventValue2, 6.0f);
    EXPECT_EQ(r->ventCode6, 2);
    EXPECT_EQ(r->ventValue3, 7.0f);
    EXPECT_EQ(r->controlKind3, 3);
    EXPECT_EQ(r->controlTemp4b, 19.0f);
    EXPECT_EQ(r->ventCode5, 3);
    EXPECT_EQ(r->controlKind1, 1);
    EXPECT_EQ(r->controlTemp1a, 12.0f);
    EXPECT_EQ(r->controlTemp2b, 21.0f);
    EXPECT_EQ(r->controlKind6, 6);
    EXPECT_EQ(r->controlTemp6b, 23.0f);
    EXPECT_EQ(r->ventCode7, 9);
    EXPECT_EQ(r->ventVolume, 320.0f);
    EXPECT_EQ(StoreObject(*r), obj("CVentData", 5, vent_fields(5)));

    // Version 2: groups 3 and 4 and code 5; groups 1, 2, 5 and 6 keep
    // their defaults.
    auto r2 = LoadObject<CVentData>(obj("CVentData", 2, vent_fields(2)));
    EXPECT_EQ(r2->controlKind3, 3);
    EXPECT_EQ(r2->controlTemp4a, 11.0f);
    EXPECT_EQ(r2->ventCode5, 3);
    // The four groups missing from version 2 share one set of defaults: kind 0, first temperature
    // 0 and second 16. The first entry names the tuple type and the others take it over.
    for (auto [kind, a, b] : {std::tuple{r2->controlKind1, r2->controlTemp1a, r2->controlTemp1b},
                              {r2->controlKind2, r2->controlTemp2a, r2->controlTemp2b},
                              {r2->controlKind5, r2->controlTemp5a, r2->controlTemp5b},
                              {r2->controlKind6, r2->controlTemp6a, r2->controlTemp6b}}) {
        EXPECT_EQ(kind, 0);
        EXPECT_EQ(a, 0.0f);
        EXPECT_EQ(b, 16.0f);
    }
    EXPECT_EQ(r2->ventCode7, 1);
    // Version 0 has no control groups at all, so even group 3 stays at kind 0.
    auto r0 = LoadObject<CVentData>(obj("CVentData", 0, vent_fields(0)));
    EXPECT_EQ(r0->controlKind3, 0);
    EXPECT_EQ(r0->ventCode5, 1);
    // Code 7 and the volume came one version apart: a version 4 file holds the code 9 but leaves
    // the volume at 0.
    auto r4 = LoadObject<CVentData>(obj("CVentData", 4, vent_fields(4)));
    EXPECT_EQ(r4->ventCode7, 9);
    EXPECT_EQ(r4->ventVolume, 0.0f);

    std::string what;
    EXPECT_EQ(LoadFailure<CVentData>(obj("CVentData", 6, vent_fields(5)), &what), CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing ventilation data - file version 6 not supported.");
}

TEST_F(SystemsTest, VentilationConvertsFlowsLengthsAndTemperatures) {
    auto r = LoadObject<CVentData>(obj("CVentData", 5, vent_fields(5)));
    const CVentData m = *r;
    r->ConvertUnits(units::kToImperial);
    EXPECT_FLOAT_EQ(r->duct1Length, m.duct1Length * 3.28084f);
    EXPECT_FLOAT_EQ(r->duct2Diameter, m.duct2Diameter * 0.03937008f);
    // Each pair holds a converted flow and its metric value, and one factor serves them all. The
    // supply flow, for example, goes from 2.0 to 4.23776.
    for (auto [got, was] : {std::pair{r->supplyFlow, m.supplyFlow}, {r->flowB2, m.flowB2},
                            {r->laundryExhaustFlow, m.laundryExhaustFlow}, {r->flowC2, m.flowC2},
                            {r->flowTotalB, m.flowTotalB}, {r->requiredFlow, m.requiredFlow}})
        EXPECT_FLOAT_EQ(got, was * 2.11888f);
    // Temperatures need the offset as well as the factor: -20 becomes -4, and 23 becomes 73.4.
    EXPECT_FLOAT_EQ(r->hrvTestTemp2, -20.0f * 1.8f + 32);
    EXPECT_FLOAT_EQ(r->controlTemp6b, 23.0f * 1.8f + 32);
    EXPECT_FLOAT_EQ(r->controlTemp3a, 10.0f * 1.8f + 32);
    EXPECT_FLOAT_EQ(r->duct1Rsi, m.duct1Rsi * 5.678263f);
    EXPECT_FLOAT_EQ(r->ventVolume, m.ventVolume * 35.31467f);
    EXPECT_EQ(r->airChangeRate, m.airChangeRate);
    EXPECT_EQ(r->hrvTestPower1, m.hrvTestPower1);
    EXPECT_EQ(r->ventValue2, m.ventValue2);
}

TEST_F(SystemsTest, RequiredFlowFromTheRoomCounts) {
    // Most cases change one input of the first. Setting count 2 to 0 takes 15 off the 50, and so
    // does setting count 6 from 3 to 0: its term falls from 10 to -5. The imperial case is the
    // metric result times 2.11888.
    struct Case {
        bool murb;
        int counts[6];
        int imperial;
        float flow;
    } cases[] = {
        {false, {3, 2, 1, 1, 0, 3}, 0, 50.0f},
        {true, {3, 2, 1, 1, 0, 3}, 0, 167.5f},
        {false, {3, 2, 1, 1, 0, 3}, 1, 105.944f},
        {false, {3, 0, 1, 1, 0, 3}, 0, 35.0f},  // no bedroom term at all
        {false, {3, 2, 1, 1, 0, 0}, 0, 35.0f},  // count 6 of 0 takes 5 off
        {false, {0, 1, 0, 0, 2, 1}, 0, 20.0f},
        {true, {1, 1, 1, 1, 1, 1}, 0, 120.0f},
    };
    for (const Case& c : cases) {
        // The list is emptied for each case so that the document holds just the house with the
        // flag under test.
        doc.list.DeleteAll();
        MakeHouse(c.murb);
        CVentData v;
        v.roomCount1 = c.counts[0];
        v.roomCount2 = c.counts[1];
        v.roomCount3 = c.counts[2];
        v.roomCount4 = c.counts[3];
        v.roomCount5 = c.counts[4];
        v.roomCount6 = c.counts[5];
        // The call takes the unit code but no document, so the multi-unit flag has to reach it
        // through the document that the fixture set up.
        v.ComputeRequiredFlow(c.imperial);
        EXPECT_NEAR(v.requiredFlow, c.flow, 1e-3) << c.murb << " " << c.counts[1] << " " << c.counts[5];
    }
}

TEST_F(SystemsTest, AirChangeTestAndModeOneCopies) {
    CVentData v;
    v.flowTotalA = 30.0f;
    v.flowTotalB = 20.0f;
    v.airChangeRate = 1.0f;
    // A volume of 0 answers false before any division; dividing by it would give an infinite rate,
    // which exceeds every limit.
    EXPECT_FALSE(v.ExceedsRate(0, 0.0f));
    EXPECT_TRUE(v.ExceedsRate(0, 100.0f));  // 30 x 3.6 / 100 + 0.2 = 1.28
    // The test is whether the larger total, as air changes per hour plus 0.2, is above the
    // record's own rate. The 1.28 from before exceeds 1.0 but not 1.3.
    v.airChangeRate = 1.3f;
    EXPECT_FALSE(v.ExceedsRate(0, 100.0f));
    v.flowTotalB = 40.0f;  // the larger total counts: 1.64
    EXPECT_TRUE(v.ExceedsRate(0, 100.0f));
    // Imperial flows and volume are taken back to metric first.
    CVentData i = v;
    i.flowTotalA = 30.0f * 2.11888f;
    i.flowTotalB = 40.0f * 2.11888f;
    EXPECT_TRUE(i.ExceedsRate(1, 100.0f * 35.31467f));
    i.airChangeRate = 1.7f;
    EXPECT_FALSE(i.ExceedsRate(1, 100.0f * 35.31467f));
    EXPECT_FALSE(i.ExceedsRate(1, 0.0f));

    // Both copies act only when the mode allows it. A new record has mode 4, so the flows stay 0
    // until the mode is set to 1.
    v.requiredFlow = 33.0f;
    v.CopyRequiredToSupply();
    v.CopyRequiredToExhaust();
    EXPECT_EQ(v.supplyFlow, 0.0f);  // mode 4
    EXPECT_EQ(v.exhaustFlow, 0.0f);
    v.ventMode = 1;
    v.CopyRequiredToSupply();
    v.CopyRequiredToExhaust();
    EXPECT_EQ(v.supplyFlow, 33.0f);
    EXPECT_EQ(v.exhaustFlow, 33.0f);
    // Powers of two give each choice of terms its own sum, so a missing or misplaced flow can be
    // told from the total: 1 + 2 + 4 = 7 and 8 + 16 + 32 = 56.
    v.flowA1 = 1;
    v.flowA2 = 2;
    v.flowA3 = 4;
    v.flowB1 = 8;
    v.flowB2 = 16;
    v.laundryExhaustFlow = 32;
    v.UpdateFlowTotals();
    EXPECT_EQ(v.flowTotalA, 7.0f);
    EXPECT_EQ(v.flowTotalB, 56.0f);
    // The answer is true for the counts of a new record and false once the first count is 2, so it
    // tells whether the counts still match those three values.
    EXPECT_TRUE(CVentData().HasRoomCountSet());  // defaults 3, 2, 1
    v.roomCount1 = 2;
    EXPECT_FALSE(v.HasRoomCountSet());
}

TEST_F(SystemsTest, DefaultFlowsOfASingleHouse) {
    // The house must be in the document before ApplyDefaults runs, because the flag on its record
    // decides which rules are used.
    MakeHouse(false);
    doc.houseVolume = 500.0f;
    auto* bl = doc.Add(5, 0, kTypeBaseLoads)->GetDataAs<CBaseloadData>();
    auto* v = doc.Add(6, 0, kTypeVentilation)->GetDataAs<CVentData>();
    // These entries, and the laundry setting of 5 below, differ from the defaults on purpose, to
    // show that ApplyDefaults overwrites them.
    bl->loadEntryMode = 3;
    bl->occupants[0] = 5;
    // The other flow terms are not reset and go into the totals: 50 + 2 + 3 = 55 for A, and 50 + 4
    // + 1.2 = 55.2 for B.
    v->flowA2 = 2.0f;
    v->flowA3 = 3.0f;
    v->flowB2 = 4.0f;
    v->laundryExhaustSetting = 5;
    v->ApplyDefaults(&doc);
    EXPECT_EQ(v->requiredFlow, 50.0f);
    EXPECT_EQ(v->ventMode, 1);
    EXPECT_EQ(v->supplyFlow, 50.0f);
    EXPECT_EQ(v->exhaustFlow, 50.0f);
    EXPECT_EQ(v->flowA1, 50.0f);
    EXPECT_EQ(v->flowB1, 50.0f);
    EXPECT_FLOAT_EQ(v->airChangeRate, 0.36f);  // 50 x 3.6 / 500
    EXPECT_FLOAT_EQ(v->laundryExhaustFlow, 1.2f);  // one laundry (location 6)
    EXPECT_EQ(v->laundryExhaustSetting, 1);
    EXPECT_FLOAT_EQ(v->flowTotalA, 55.0f);
    EXPECT_FLOAT_EQ(v->flowTotalB, 55.2f);
    // The base loads were reset to the defaults of a new house.
    EXPECT_EQ(bl->loadEntryMode, 0);
    EXPECT_EQ(bl->occupants[0], 2);
    // The document counts its multi-unit updates, and a single house must not ask for one.
    EXPECT_EQ(doc.murbUpdates, 0);

    // Kind 1 keeps the first flow terms at 0; no laundry, no volume.
    v->ventKind = 1;
    // The reset of the base loads leaves the laundry location alone, so the 0 set here survives
    // the next call and gives no laundry flow.
    bl->laundryLocation = 0;
    // Without a volume the air change rate becomes 0 instead of the result of a division by zero.
    doc.houseVolume = 0;
    v->ApplyDefaults(&doc);
    EXPECT_EQ(v->flowA1, 0.0f);
    EXPECT_EQ(v->flowB1, 0.0f);
    EXPECT_EQ(v->airChangeRate, 0.0f);
    EXPECT_EQ(v->laundryExhaustFlow, 0.0f);
    // With the first terms at 0 only the other flows are left: 2 + 3 = 5 and 4 + 0 = 4.
    EXPECT_FLOAT_EQ(v->flowTotalA, 5.0f);
    EXPECT_FLOAT_EQ(v->flowTotalB, 4.0f);

    // Imperial: cfm, air changes from cubic feet, 2.54266 cfm a device.
    doc.units = units::kImperial;
    doc.houseVolume = 10000.0f;
    bl->laundryLocation = 3;
    v->ventKind = 2;
    // Clearing the other terms leaves the total of B as the required flow plus one device.
    v->flowA2 = v->flowA3 = v->flowB2 = 0;
    v->ApplyDefaults(&doc);
    EXPECT_NEAR(v->requiredFlow, 105.944f, 1e-3);
    // Flows are per minute here, so the factor is 60 instead of 3.6: 105.944 x 60 / 10000 =
    // 0.635664.
    EXPECT_NEAR(v->airChangeRate, 105.944f * 60 / 10000, 1e-5);
    EXPECT_FLOAT_EQ(v->laundryExhaustFlow, 2.54266f);
    EXPECT_NEAR(v->flowTotalB, 105.944f + 2.54266f, 1e-3);

    // Without a document the call returns with the record unchanged, still in mode 4.
    CVentData untouched;
    untouched.ApplyDefaults(nullptr);
    EXPECT_EQ(untouched.ventMode, 4);
}

TEST_F(SystemsTest, DefaultFlowsOfAMultiUnitHouse) {
    MakeHouse(true);
    doc.programMode = 1;
    // In this setup the net volume is the divisor, 167.5 x 3.6 / 400 = 1.5075. The other volume is
    // set far off so that using it would show.
    doc.netHouseVolume = 400.0f;
    doc.houseVolume = 9999.0f;  // not used
    auto* bl = doc.Add(5, 0, kTypeBaseLoads)->GetDataAs<CBaseloadData>();
    auto* v = doc.Add(6, 0, kTypeVentilation)->GetDataAs<CVentData>();
    auto* r1 = doc.Add(7, 0, kTypeRoom, "unit 1")->GetDataAs<CRoomData>();
    auto* r2 = doc.Add(8, 0, kTypeRoom, "unit 2")->GetDataAs<CRoomData>();
    // A deleted component stays in the document's list. It carries the appliance flag, so a count
    // that forgot to skip it would come out one too high.
    auto* gone = doc.Add(9, 0, kTypeRoom, "deleted");
    r1->m_roomNumber = 1;
    r2->m_roomNumber = 2;
    r2->m_roomType = 6;  // no appliance C after the defaults
    gone->GetDataAs<CRoomData>()->m_applianceCPresent = 1;
    gone->MarkDeleted();
    // One call reaches well beyond the ventilation record: it gives the live rooms their defaults,
    // resets the base loads, asks the document for its multi-unit update and only then can count
    // the devices.
    v->ApplyDefaults(&doc);
    EXPECT_EQ(doc.murbUpdates, 1);
    EXPECT_EQ(v->requiredFlow, 167.5f);
    EXPECT_FLOAT_EQ(v->airChangeRate, 167.5f * 3.6f / 400.0f);
    // The rooms took their defaults: unit 1 now has appliance C, so one
    // device; the base loads count none after their reset.
    EXPECT_EQ(r1->m_applianceCPresent, 1);
    EXPECT_EQ(r2->m_applianceCPresent, 0);
    EXPECT_EQ(r1->m_ventMode, 1);
    EXPECT_EQ(bl->laundryCount, 0);
    EXPECT_FLOAT_EQ(v->laundryExhaustFlow, 1.2f);
    // Devices are the laundries of the base loads plus the live rooms with appliance C: 2 + 1 = 3.
    // The count is set after ApplyDefaults, which would have put it back to 0.
    bl->laundryCount = 2;
    EXPECT_EQ(v->CountRoomDevices(&doc), 3);
    EXPECT_EQ(v->CountRoomDevices(nullptr), 0);
}

// ------------------------------------------------------------ base loads
namespace {
// The laundry location is a parameter because its meaning changes with the version, and the tests
// need to try values on both sides of the change.
Bytes baseload_fields(int v, int laundry = 4) {
    B b;
    b.i16(1).i16(3).i16(5).i16(0);
    for (int i = 0; i < 10; ++i) b.f32(0.5f + i);  // blValue1-4, exterior, blValue5-8, hot water
    // Flags 1, 3 and 4 are clear, yet all six values written next are non-zero. That lets a test
    // see whether the loader clears the values whose flag is not set.
    b.i32(1).i32(0).i32(1).i32(0).i32(0).i32(1);
    for (int i = 0; i < 6; ++i) b.f32(11.0f + i);
    b.i16(1).i16(2).i16(3).i32(4).i32(5).i32(6);
    b.f32(13.0f).f32(1.5f).f32(2.5f).f32(3.5f).f32(4.5f);
    b.i16(7).i16(8).i16(9).i32(10).i32(11).i32(12);
    for (int i = 0; i < 5; ++i) b.f32(20.0f + i);
    b.i16(13).i16(14);
    for (int i = 0; i < 3; ++i) b.f32(30.0f + i);
    for (int i = 0; i < 10; ++i) b.i16(40 + i);
    for (int i = 0; i < 11; ++i) b.i32(50 + i);
    // The gain split, three occupant counts, three occupancy fractions and the hot water
    // temperature end the part that every version has.
    b.f32(0.2f).i32(3).i32(1).i32(1).f32(60.0f).f32(40.0f).f32(10.0f).f32(57.0f);
    if (v >= 1) b.i16(3).f32(2.75f);
    if (v >= 2) b.i32(laundry);
    if (v >= 3) {
        for (int i = 0; i < 7; ++i) b.i32(i % 2);
        b.i16(1).i16(3).i16(4);
        for (int i = 0; i < 7; ++i) b.f32(70.0f + i);
        b.text("c1").text("c2");
    }
    if (v >= 4) b.i16(5);
    if (v >= 5) b.i32(1).f32(8.25f);
    if (v >= 6) b.i32(0);
    // Version 6 stores blFlag2 and version 7 stores blFlag1, so the flags do not arrive in the
    // order of their numbers.
    if (v >= 7) b.i32(0).i32(2);
    return b.b;
}
}  // namespace

// Besides defaults for missing fields, old versions of this record also have values changed on
// loading, so each such version is tried next to one where the change must not happen.
TEST_F(SystemsTest, BaseLoadsOfEveryVersion) {
    auto b = LoadObject<CBaseloadData>(obj("CBaseloadData", 7, baseload_fields(7)));
    EXPECT_EQ(b->loadEntryMode, 1);
    EXPECT_EQ(b->applianceCount1, 3);
    EXPECT_EQ(b->blCode1, 5);
    EXPECT_EQ(b->hotWaterLoadLocked, 0);
    EXPECT_EQ(b->blValue1, 0.5f);
    EXPECT_EQ(b->exteriorLoad, 4.5f);
    EXPECT_EQ(b->blValue8, 8.5f);
    EXPECT_EQ(b->hotWaterLoad, 9.5f);
    EXPECT_EQ(b->lightingFlags[2], 1);
    EXPECT_EQ(b->lightingValues[1], 12.0f);  // kept: the file is of version 7
    EXPECT_EQ(b->blCodes2[2], 3);
    EXPECT_EQ(b->blInts1[0], 4);
    EXPECT_EQ(b->applianceLoad, 13.0f);
    EXPECT_EQ(b->applianceDeduction, 1.5f);
    EXPECT_EQ(b->interiorLighting, 2.5f);
    EXPECT_EQ(b->otherLoad, 3.5f);
    EXPECT_EQ(b->blValue9, 4.5f);
    EXPECT_EQ(b->blCodes3[0], 7);
    EXPECT_EQ(b->blInts2[2], 12);
    EXPECT_EQ(b->blValues10[4], 24.0f);
    EXPECT_EQ(b->blCodes4[1], 14);
    EXPECT_EQ(b->blValues11[2], 32.0f);
    EXPECT_EQ(b->worksheetWords[9], 49);
    EXPECT_EQ(b->blInts3[10], 60);
    EXPECT_EQ(b->gainSplit, 0.2f);
    EXPECT_EQ(b->occupants[0], 3);
    EXPECT_EQ(b->occupants[2], 1);
    EXPECT_EQ(b->occupancyFractions[1], 40.0f);
    EXPECT_EQ(b->hotWaterTemperature, 57.0f);
    EXPECT_EQ(b->applianceCount2, 3);
    EXPECT_EQ(b->derivedLoad, 2.75f);
    EXPECT_EQ(b->laundryLocation, 4);
    EXPECT_EQ(b->creditFlags[1], 1);
    EXPECT_EQ(b->creditCodes[2], 4);
    EXPECT_EQ(b->creditValues[6], 76.0f);
    EXPECT_EQ(b->blText1, "c1");
    EXPECT_EQ(b->blText2, "c2");
    EXPECT_EQ(b->creditCode4, 5);
    EXPECT_EQ(b->blInt5, 1);
    EXPECT_EQ(b->blValue13, 8.25f);
    EXPECT_EQ(b->blFlag2, 0);
    EXPECT_EQ(b->blFlag1, 0);
    EXPECT_EQ(b->laundryCount, 2);
    EXPECT_EQ(StoreObject(*b), obj("CBaseloadData", 7, baseload_fields(7)));

    // Versions 1 and 2 clear the lighting values whose flag is clear;
    // version 2 moves laundry locations from 2 on up by one.
    auto b2 = LoadObject<CBaseloadData>(obj("CBaseloadData", 2, baseload_fields(2, 5)));
    EXPECT_EQ(b2->laundryLocation, 6);
    EXPECT_EQ(b2->lightingValues[0], 11.0f);
    EXPECT_EQ(b2->lightingValues[1], 0.0f);
    EXPECT_EQ(b2->creditCodes[0], 2);
    // The shift starts at location 2, so 1 stays 1 in a version 2 file. From version 3 on the
    // stored location is taken as it is, and 5 stays 5.
    EXPECT_EQ(LoadObject<CBaseloadData>(obj("CBaseloadData", 2, baseload_fields(2, 1)))->laundryLocation, 1);
    EXPECT_EQ(LoadObject<CBaseloadData>(obj("CBaseloadData", 3, baseload_fields(3, 5)))->laundryLocation, 5);
    // Version 1 holds no laundry location. The default of 6 remains and must not be shifted to 7,
    // because only a value read from the file is moved.
    auto b1 = LoadObject<CBaseloadData>(obj("CBaseloadData", 1, baseload_fields(1)));
    EXPECT_EQ(b1->lightingValues[3], 0.0f);
    EXPECT_EQ(b1->laundryLocation, 6);
    EXPECT_EQ(b1->derivedLoad, 2.75f);
    // Version 0 is outside the clearing rule: the value 12.0 is kept although its flag is clear.
    auto b0 = LoadObject<CBaseloadData>(obj("CBaseloadData", 0, baseload_fields(0)));
    EXPECT_EQ(b0->lightingValues[1], 12.0f);
    EXPECT_EQ(b0->applianceCount2, 2);
    // A version 6 file sets blFlag2 to 0, while blFlag1 keeps its default of 1 and the laundry
    // count its default of 0.
    auto b6 = LoadObject<CBaseloadData>(obj("CBaseloadData", 6, baseload_fields(6)));
    EXPECT_EQ(b6->blFlag2, 0);
    EXPECT_EQ(b6->blFlag1, 1);
    EXPECT_EQ(b6->laundryCount, 0);

    std::string what;
    EXPECT_EQ(LoadFailure<CBaseloadData>(obj("CBaseloadData", 8, baseload_fields(7)), &what),
              CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing baseload data - file version 8 not supported.");

    // The record is converted after all comparisons with the file. The temperature becomes 57 x
    // 1.8 + 32 = 134.6, and the electrical load is not touched.
    b->ConvertUnits(units::kToUs);
    EXPECT_FLOAT_EQ(b->hotWaterTemperature, 57.0f * 1.8f + 32);
    EXPECT_FLOAT_EQ(b->hotWaterLoad, 9.5f * 0.264172f);
    EXPECT_EQ(b->applianceLoad, 13.0f);
}

TEST_F(SystemsTest, HotWaterLoadFromTheOccupants) {
    MakeHouse(false);
    CBaseloadData b;
    b.hotWaterLoad = 0;
    // Four is the sum of the occupant counts of a new record.
    b.UpdateHotWaterLoad(&doc);
    EXPECT_EQ(b.hotWaterLoad, 225.0f);  // 4 x 35 + 85
    // The load is worked out anew from the occupants on each call and then converted, 225 x
    // 0.2199692, so a change of units never converts an already converted value again.
    doc.units = units::kImperial;
    b.UpdateHotWaterLoad(&doc);
    EXPECT_FLOAT_EQ(b.hotWaterLoad, 49.49307f);
    doc.units = units::kUsCustomary;
    // One more occupant in the third count adds 35, which gives 5 x 35 + 85 = 260 before
    // conversion.
    b.occupants[2] = 1;
    b.UpdateHotWaterLoad(&doc);
    EXPECT_FLOAT_EQ(b.hotWaterLoad, 260 * 0.2641721f);
    // A locked load belongs to the user: neither the direct update nor the default loads may
    // replace the 99.
    b.hotWaterLoadLocked = 1;
    b.hotWaterLoad = 99.0f;
    b.UpdateHotWaterLoad(&doc);
    b.ComputeDefaultLoads(&doc);
    EXPECT_EQ(b.hotWaterLoad, 99.0f);
}

TEST_F(SystemsTest, DefaultLoadsOfASingleHouse) {
    MakeHouse(false);
    CBaseloadData b;
    // The deduction is 0.4838 for each of the 4 occupants and comes off the appliance load: 14 -
    // 1.9352 = 12.0648.
    b.worksheetWords[8] = 1;  // the first deduction, with 2 appliances
    b.ComputeDefaultLoads(&doc);
    EXPECT_FLOAT_EQ(b.applianceDeduction, 1.9352f);  // 4 x 0.4838
    EXPECT_FLOAT_EQ(b.applianceLoad, 12.0648f);
    EXPECT_FLOAT_EQ(b.interiorLighting, 3.0f);
    EXPECT_FLOAT_EQ(b.otherLoad, 3.0f);
    EXPECT_FLOAT_EQ(b.exteriorLoad, 4.0f);
    EXPECT_FLOAT_EQ(b.gainSplit, 0.15f);
    EXPECT_EQ(b.derivedLoad, 0.0f);
    EXPECT_EQ(b.hotWaterLoad, 225.0f);

    // More deduction than load: nothing is moved.
    b.occupants[0] = 30;
    b.ComputeDefaultLoads(&doc);
    EXPECT_EQ(b.applianceDeduction, 0.0f);
    EXPECT_FLOAT_EQ(b.applianceLoad, 14.0f);

    // The second rule, with the occupant load of 4 occupants, 2.44398.
    b.occupants[0] = 2;
    b.worksheetWords[8] = 0;
    b.worksheetWords[9] = 1;
    b.ComputeDefaultLoads(&doc);
    EXPECT_EQ(b.applianceDeduction, 0.0f);
    EXPECT_FLOAT_EQ(b.exteriorLoad, 1.7392985f);
    EXPECT_FLOAT_EQ(b.derivedLoad, 2.2606812f);

    // Load scaling word 3 halves every default load.
    GetModelContext().loadScaling = 3;
    b.ComputeDefaultLoads(&doc);
    EXPECT_FLOAT_EQ(b.interiorLighting, 1.5f);
    EXPECT_FLOAT_EQ(b.applianceLoad, 7.0f);
    EXPECT_FLOAT_EQ(b.otherLoad, 1.5f);
    EXPECT_FLOAT_EQ(b.exteriorLoad, 1.7392985f / 2);
    EXPECT_FLOAT_EQ(b.derivedLoad, 2.2606812f / 2);
    // Without the second rule the whole exterior load returns, halved from 4.0 to 2.0.
    b.worksheetWords[9] = 0;
    b.ComputeDefaultLoads(&doc);
    EXPECT_FLOAT_EQ(b.exteriorLoad, 2.0f);
}

TEST_F(SystemsTest, DefaultLoadsOfAMultiUnitHouse) {
    MakeHouse(true);
    // The document's total of 6 is used for the laundry load, while the record still has its own 4
    // occupants. The different numbers show which of the two each result uses.
    doc.totalOccupants = 6;
    CBaseloadData b;
    // In a multi-unit house the record keeps neither hot water nor interior loads; just the fixed
    // exterior load of 3.0 is left.
    b.ComputeDefaultLoads(&doc);
    EXPECT_EQ(b.hotWaterLoad, 0.0f);
    EXPECT_EQ(b.gainSplit, 0.0f);
    EXPECT_EQ(b.applianceLoad, 0.0f);
    EXPECT_EQ(b.interiorLighting, 0.0f);
    EXPECT_EQ(b.otherLoad, 0.0f);
    EXPECT_EQ(b.exteriorLoad, 3.0f);  // no laundry counted
    // A counted laundry adds 3.4150162 to the exterior load, the part that depends on the
    // occupants.
    b.laundryCount = 1;
    b.ComputeDefaultLoads(&doc);
    EXPECT_FLOAT_EQ(b.exteriorLoad, 6.4150162f);  // 3 + the load of 6 occupants
    EXPECT_EQ(b.derivedLoad, 0.0f);
    // The second rule takes the laundry part out of the exterior load again, back to 3.0, and puts
    // 3.15889 in the derived load.
    b.worksheetWords[9] = 1;
    b.worksheetWords[8] = 1;
    b.ComputeDefaultLoads(&doc);
    EXPECT_FLOAT_EQ(b.exteriorLoad, 3.0f);
    EXPECT_FLOAT_EQ(b.derivedLoad, 3.15889f);
    EXPECT_FLOAT_EQ(b.applianceDeduction, 4 * 0.4838f);  // the record's own occupants
}

TEST_F(SystemsTest, ResetAndApplyDefaults) {
    MakeHouse(false);
    // These two records live in the document, while the base loads under test stand alone. The
    // reset must find both by itself: one to change it, the other to read a temperature from it.
    auto* vent = doc.Add(3, 0, kTypeVentilation)->GetDataAs<CVentData>();
    auto* hc = doc.Add(4, 0, kTypeHeatCool)->GetDataAs<CHeatCoolData>();
    vent->laundryExhaustSetting = 5;
    CBaseloadData b;
    b.occupants[0] = 7;
    b.loadEntryMode = 3;
    b.hotWaterLoadLocked = 1;
    b.laundryCount = 4;
    b.hotWaterTemperature = 40.0f;
    // Program mode 0 with loads entered by the user: nothing changes.
    b.ApplyDefaults(&doc);
    EXPECT_EQ(b.occupants[0], 7);
    // Modes 1 and 4 always reset.
    doc.programMode = 4;
    b.ApplyDefaults(&doc);
    EXPECT_EQ(b.loadEntryMode, 0);
    EXPECT_EQ(b.occupants[0], 2);
    EXPECT_EQ(b.occupancyFractions[1], 50.0f);
    // The reset has to release the lock before it computes the loads; otherwise the hot water load
    // could not reach 225.
    EXPECT_EQ(b.hotWaterLoadLocked, 0);
    EXPECT_EQ(b.laundryCount, 0);
    EXPECT_EQ(b.hotWaterLoad, 225.0f);
    EXPECT_EQ(b.hotWaterTemperature, 55.0f);
    // The reset also reaches into the ventilation record and puts its laundry setting back from 5
    // to 1.
    EXPECT_EQ(vent->laundryExhaustSetting, 1);
    // A combination system gives its tank temperature.
    hc->systemKind = 4;
    hc->comboTankTemperature = 62.5f;
    b.SetDefaults(&doc);
    EXPECT_EQ(b.hotWaterTemperature, 62.5f);
    // With another system kind the stored tank temperature is ignored, and the default of 55 is
    // given in the document's units: 55 x 1.8 + 32 = 131.
    hc->systemKind = 2;
    doc.units = units::kImperial;
    b.SetDefaults(&doc);
    EXPECT_EQ(b.hotWaterTemperature, 131.0f);
    // Mode 0 and entry mode 0: the default loads are recomputed.
    doc.programMode = 0;
    doc.units = units::kMetric;
    // The last reset left the entry mode at 0, so the loads are recomputed but the occupants are
    // kept: 4 + 2 = 6 of them, and 6 x 35 + 85 = 295.
    b.occupants[0] = 4;
    b.ApplyDefaults(&doc);
    EXPECT_EQ(b.occupants[0], 4);
    EXPECT_EQ(b.hotWaterLoad, 295.0f);

    CBaseloadData alone;
    // Without a document the record still gets its own defaults; only the steps that need other
    // records fall away.
    alone.SetDefaults(nullptr);
    EXPECT_EQ(alone.loadEntryMode, 0);
    EXPECT_EQ(alone.occupants[0], 2);

    // The list gives up its components here, so vent and hc must not be used below this point.
    doc.list.DeleteAll();
    MakeHouse(true);
    // In a multi-unit house the reset clears the occupants and their fractions instead of setting
    // them to 2 and 50.
    b.SetDefaults(&doc);
    EXPECT_EQ(b.occupants[0], 0);
    EXPECT_EQ(b.occupants[1], 0);
    EXPECT_EQ(b.occupancyFractions[0], 0.0f);
}

// ------------------------------------------------------------ generation
namespace {
// There is no version parameter, because versions 0 and 1 have the same fields in the same order.
Bytes generation_fields() {
    return B().i32(1).i32(2).i32(3).text("PV").text("Toit").f32(24.0f).f32(0.15f).f32(0.9f).i32(2).f32(14.0f)
        .f32(47.0f).f32(0.45f).f32(1.0f).f32(2.0f).f32(3.0f).f32(4.0f).b;
}
}  // namespace

TEST_F(SystemsTest, GenerationStoresAndConverts) {
    auto g = LoadObject<CGenerationData>(obj("CGenerationData", 0, generation_fields()));
    EXPECT_EQ(g->generationPresent, 1);
    EXPECT_EQ(g->genCode2, 2);
    EXPECT_EQ(g->genCode3, 3);
    EXPECT_EQ(g->genText1, "PV");
    EXPECT_EQ(g->genText2, "Toit");
    EXPECT_EQ(g->genArea, 24.0f);
    EXPECT_EQ(g->genValue1, 0.15f);
    EXPECT_EQ(g->genValue2, 0.9f);
    EXPECT_EQ(g->genKind, 2);
    EXPECT_EQ(g->genValue3, 14.0f);
    EXPECT_EQ(g->genTemperature, 47.0f);
    EXPECT_EQ(g->genPerDegree, 0.45f);
    EXPECT_EQ(g->genValue7, 4.0f);
    // The bytes are compared with version 0, the version the record is stored under.
    EXPECT_EQ(StoreObject(*g), obj("CGenerationData", 0, generation_fields()));
    // Version 1 files hold the same layout.
    EXPECT_EQ(LoadObject<CGenerationData>(obj("CGenerationData", 1, generation_fields()))->genKind, 2);
    // Version 2 is the first one refused, although its body could be read, and the message must
    // carry the number.
    std::string what;
    EXPECT_EQ(LoadFailure<CGenerationData>(obj("CGenerationData", 2, generation_fields()), &what),
              CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing generation data - file version 2 not supported.");
    g->ConvertUnits(units::kToImperial);
    EXPECT_FLOAT_EQ(g->genArea, 24.0f * 10.76391f);
    EXPECT_FLOAT_EQ(g->genTemperature, 47.0f * 1.8f + 32);
    // A value per degree takes the factor 5/9 without the offset of 32, because it depends on a
    // difference of temperatures: 0.45 x 0.5555556 = 0.25.
    EXPECT_FLOAT_EQ(g->genPerDegree, 0.45f * 0.5555556f);
    EXPECT_EQ(g->genValue3, 14.0f);
}

// The four versioned layouts that grow are cut in their newest form, which contains the blocks of
// all earlier versions, so the cuts fall in each block at least once.
TEST_F(SystemsTest, TruncatedRecordsFailToLoad) {
    ExpectEveryCutFails<CTempData>(obj("CTempData", 0, temp_fields()));
    ExpectEveryCutFails<CHotWaterData>(obj("CHotWaterData", 3, hot_water_fields(3)));
    ExpectEveryCutFails<CNatAirData>(obj("CNatAirData", 5, nat_air_fields(5)));
    ExpectEveryCutFails<CVentData>(obj("CVentData", 5, vent_fields(5)));
    ExpectEveryCutFails<CBaseloadData>(obj("CBaseloadData", 7, baseload_fields(7)));
    ExpectEveryCutFails<CGenerationData>(obj("CGenerationData", 0, generation_fields()));
}
