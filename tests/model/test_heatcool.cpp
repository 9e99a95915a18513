// The heating and cooling record: stored forms of every schema, unit
// conversion, copies with their duct sections and the kind tests.
#include "test_common.h"

#include "model/heatcool_data.h"
#include "model/units.h"
#include "model_test.h"

using namespace modeltest;

namespace {
// Checks how a heating and cooling record is read, written, converted and copied. Byte streams are
// assembled by hand in hc_fields, wrapped with a class header by heatcool_obj, loaded into
// CHeatCoolData and compared field by field. Groups are cumulative: a stream of schema v carries
// its own group and those of the lower schemas, and fields of later groups stay at the values the
// constructor gave them. The remaining tests work on records in memory, where unit flags depend on
// the shared model context and duct sections are objects held by pointer.
class HeatCoolTest : public ModelTest {};

// The schema in the header and the fields are separate arguments, so a test can pair a header with
// a body of another schema, as the schema 10 case does.
Bytes heatcool_obj(int schema, const Bytes& fields) { return B().newClass(schema, "CHeatCoolData").add(fields).b; }

// A record of the schema, group by group; values are distinct so a group
// read in the wrong place shows.
Bytes hc_fields(int v) {
    // The order and width of these calls are the stored format. An i16 written where the record
    // reads an i32 shifts every later value by two bytes, so change a call here only together with
    // the record's own reading and writing.
    B b;
    b.i16(2).i16(1).i32(1).i32(1).i16(1).f32(11.5f).f32(99.0f).text("BB maker").text("BB model");
    b.i16(3).i16(2).i16(1).i16(4).i32(1).i32(6);
    b.f32(23.4f).i32(0);  // capacity before its unit flag
    b.f32(92.5f).f32(350.0f).f32(127.0f).f32(1.5f).f32(0.25f).text("Furn").text("F-100");
    // The last i32 of this row, 0, loads as heatPumpCapacityInKw, and the next row opens with 2.5,
    // the heat pump's length.
    b.f32(470.0f).i16(1).i16(2).i16(2).i16(3).i32(1).i32(2).i32(1).i32(0);
    b.f32(2.5f).f32(8.8f).f32(13.0f).f32(-10.0f).f32(8.2f).f32(15.0f).f32(0.7f);
    b.text("HP maker").text("HP model").text("AC maker").text("AC model");
    b.i16(1).i16(3).i16(1).i16(2).i16(3).i32(0).i32(1).i32(2);
    b.f32(9.5f).f32(65.0f).f32(14.0f).f32(500.0f).f32(12.0f).f32(300.0f).f32(0.8f).f32(40.0f);
    // The two flues are stored kind by kind and then diameter by diameter, so the second flue
    // takes the 3 and the 150, not two neighbouring values.
    b.i16(2).i16(3).f32(100.0f).f32(150.0f);
    b.i16(10).i16(4).i16(12).i16(6).i16(9).i16(8);
    // Month m holds the value m, so a shift by one month shows at once: groundTemperatures[11]
    // must be 11, and index 5 converts from 5 to 41 degrees Fahrenheit.
    for (int m = 0; m < 12; ++m) b.f32(static_cast<float>(m));
    for (int i = 0; i < 6; ++i) b.f32(0.1f * i);
    for (int i = 0; i < 6; ++i) b.f32(30.0f + i);
    // From here each group is added when v reaches the schema that introduced it. The tests are
    // "at least", not "equal", because a later schema keeps the earlier groups in front of its
    // own.
    if (v >= 1) {
        b.f32(250.0f).i32(1).i32(0);
        // The stream holds one supplementary system whole and then the other, while the record
        // keeps one array per field. With s = 1 the values land at index 1 of each array: type 5 +
        // 1 = 6, text "s2a", pilot 21, flue diameter 151. Both systems are written although the
        // second of the two flags before them is 0.
        for (int s = 0; s < 2; ++s) {
            b.i16(5 + s).i16(4).text(s ? "s2a" : "s1a").text("b").text("c").i16(3).i16(7).i16(2);
            b.f32(15.0f + s).f32(3.0f).f32(40.0f).f32(20.0f + s).i16(2).i16(3).f32(150.0f + s).i16(2);
            // Twelve schedule values per system, offset by s so the two cannot be confused: the
            // last one of the second system is 0.05 * 11 + 1 = 1.55.
            for (int m = 0; m < 12; ++m) b.f32(0.05f * m + s);
        }
    }
    if (v >= 2) {
        b.f32(1.1f).f32(1.2f).i32(7).i32(2);
        // The i16 is the number of duct sections. Each section follows as an object with its own
        // class header, so the count and the objects written must agree or the groups behind them
        // are read from the wrong place. Here one section with id 4 is stored.
        b.i16(1).newClass(0, "CDuctSection").i32(4).text("Trunk").i32(1).i32(2).i32(3).i32(4).i32(5).f32(6.0f)
            .f32(7.0f).f32(8.0f);
    }
    if (v >= 3) b.i32(1);
    if (v >= 4) b.i32(2).f32(180.0f).f32(0.6f).f32(65.0f).i32(2).i32(4).i32(1).i32(3).i32(1);
    if (v >= 5) {
        b.i16(2).i16(3).f32(6000.0f).f32(600.0f).i16(2).i16(3);
        // One run of seven floats fills two arrays: 0.5, 1.5 and 2.5 go to detailedCoefficients1,
        // and 3.5 to 6.5 go to detailedSpare. That is why the test finds 2.5 at index 2 of the
        // first and 6.5 at index 3 of the second.
        for (int i = 0; i < 7; ++i) b.f32(0.5f + i);
        b.i32(1).i16(4).f32(2.5f).f32(12000.0f).f32(100.0f);
        for (int i = 0; i < 6; ++i) b.f32(0.01f * (i + 1));
    }
    if (v >= 6) b.i32(5);
    if (v >= 7) b.i32(1).i32(0);
    if (v >= 8) b.i32(9);
    // These values differ from the defaults where a default could hide a skipped read:
    // heatPumpModel2 is 2 here and 1 in a fresh record.
    if (v >= 9) b.i16(2).f32(14.6f).f32(0.93f).f32(4.6f).i16(1).f32(60.0f).i16(1);
    return b.b;
}
}  // namespace

// Exact comparison works for values written as plain literals, since the same float comes back
// from its four bytes. Values the builder computes, such as 0.1f * 5, are compared with
// EXPECT_FLOAT_EQ because the product may differ from the literal in the last bit.
TEST_F(HeatCoolTest, Schema8LoadsEveryGroupInItsPlace) {
    auto h = LoadObject<CHeatCoolData>(heatcool_obj(8, hc_fields(8)));
    EXPECT_EQ(h->systemKind, 2);
    EXPECT_EQ(h->heatPumpKind, 1);
    EXPECT_EQ(h->baseboardCapacity, 11.5f);
    EXPECT_EQ(h->baseboardModel, "BB model");
    EXPECT_EQ(h->heatingOption, 4);
    EXPECT_EQ(h->equipmentType, 6);
    EXPECT_EQ(h->capacity, 23.4f);
    EXPECT_EQ(h->capacityInKw, 0);
    EXPECT_EQ(h->efficiency, 92.5f);
    EXPECT_EQ(h->comboValue, 0.25f);
    EXPECT_EQ(h->model, "F-100");
    EXPECT_EQ(h->heatPumpFlow, 470.0f);
    EXPECT_EQ(h->heatPumpCoolingType, 3);
    EXPECT_EQ(h->heatPumpCapacityInKw, 0);
    EXPECT_EQ(h->heatPumpLength, 2.5f);
    EXPECT_EQ(h->cutOffTemperature, -10.0f);
    EXPECT_EQ(h->heatPumpSensibleHeatRatio, 0.7f);
    EXPECT_EQ(h->heatPumpModel, "HP model");
    EXPECT_EQ(h->coolingManufacturer, "AC maker");
    EXPECT_EQ(h->coolingSystemType, 3);
    EXPECT_EQ(h->coolingOperation, 2);
    EXPECT_EQ(h->coolingCapacity, 9.5f);
    EXPECT_EQ(h->coolingVentilationFlow, 40.0f);
    EXPECT_EQ(h->flue2Kind, 3);
    EXPECT_EQ(h->flue2Diameter, 150.0f);
    EXPECT_EQ(h->coolingDesignMonth, 8);
    EXPECT_EQ(h->groundTemperatures[11], 11.0f);
    EXPECT_FLOAT_EQ(h->radiantFractions[5], 0.5f);
    EXPECT_EQ(h->radiantTemperatures[0], 30.0f);
    EXPECT_EQ(h->fanPowerValue, 250.0f);
    EXPECT_EQ(h->supplementary1Present, 1);
    EXPECT_EQ(h->supplementaryType[1], 6);
    EXPECT_EQ(h->supplementaryText1[1], "s2a");
    EXPECT_EQ(h->supplementaryCode5[0], 2);
    EXPECT_EQ(h->supplementaryPilot[1], 21.0f);
    EXPECT_EQ(h->supplementaryFlueDiameter[1], 151.0f);
    EXPECT_EQ(h->supplementaryCode6[0], 2);
    EXPECT_FLOAT_EQ(h->supplementarySchedule[1][11], 1.55f);
    EXPECT_EQ(h->sizeFactor, 1.1f);
    EXPECT_EQ(h->coolingSizeFactor, 1.2f);
    EXPECT_EQ(h->reservedFlag, 7);
    EXPECT_EQ(h->ductChoice, 2);
    // The count is asserted, not merely expected, so the test stops before FindById, which returns
    // null for an id not in the list, is dereferenced.
    ASSERT_EQ(h->ductSections.GetCount(), 1);
    EXPECT_EQ(h->ductSections.FindById(4)->m_name, "Trunk");
    EXPECT_EQ(h->heatingOption2, 1);
    EXPECT_EQ(h->comboChoice, 2);
    EXPECT_EQ(h->comboTankTemperature, 65.0f);
    EXPECT_EQ(h->comboPumpChoice, 1);
    EXPECT_EQ(h->detailedPlantModel, 3);
    EXPECT_EQ(h->detailedRating1, 6000.0f);
    EXPECT_EQ(h->detailedCode2, 3);
    EXPECT_EQ(h->detailedCoefficients1[2], 2.5f);
    EXPECT_EQ(h->detailedSpare[3], 6.5f);
    EXPECT_EQ(h->detailedSwitch, 1);
    EXPECT_EQ(h->detailedIndex, 4);
    EXPECT_EQ(h->detailedPower1, 12000.0f);
    EXPECT_FLOAT_EQ(h->detailedCoefficients2[5], 0.06f);
    EXPECT_EQ(h->detailedCount, 5);
    EXPECT_EQ(h->flue1Reduced, 1);
    EXPECT_EQ(h->schema8Option, 9);
    // Schema 9's group keeps its defaults.
    EXPECT_EQ(h->heatPumpModel2, 1);
    EXPECT_EQ(h->separateAirConditioner, 0);
    ExpectEveryCutFails<CHeatCoolData>(heatcool_obj(8, hc_fields(8)));
}

// Schema 9 adds what a house rebuilt from the core's house data file
// carries: a gas stage of the heat pump's outdoor unit, an air conditioner
// beside a heat pump with its crankcase heater, and the heat pump sized
// from the heating capacity.
TEST_F(HeatCoolTest, Schema9KeepsTheHeatPumpsFurtherValues) {
    auto h = LoadObject<CHeatCoolData>(heatcool_obj(9, hc_fields(9)));
    EXPECT_EQ(h->schema8Option, 9);
    EXPECT_EQ(h->heatPumpModel2, 2);
    EXPECT_EQ(h->gasStageCapacity, 14.6f);
    EXPECT_EQ(h->gasStageEfficiency, 0.93f);
    EXPECT_EQ(h->gasStageElectricInput, 4.6f);
    EXPECT_EQ(h->separateAirConditioner, 1);
    EXPECT_EQ(h->separateCrankcaseHeater, 60.0f);
    EXPECT_EQ(h->heatPumpSizedFromCapacity, 1);
    // Storing gives back the schema 9 stream byte for byte, which shows that records are written
    // in that schema and also covers the fields that have no expectation of their own above.
    EXPECT_EQ(StoreObject(*h), heatcool_obj(9, hc_fields(9)));
    ExpectEveryCutFails<CHeatCoolData>(heatcool_obj(9, hc_fields(9)));

    std::string what;
    // The body is a complete schema 9 body and just the header says 10, so the refusal comes from
    // the schema number and not from running out of data.
    EXPECT_EQ(LoadFailure<CHeatCoolData>(heatcool_obj(10, hc_fields(9)), &what), CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing heating and cooling data - file version 10 not supported.");
}

TEST_F(HeatCoolTest, OlderSchemasKeepTheDefaultsOfLaterGroups) {
    const CHeatCoolData d;
    auto h0 = LoadObject<CHeatCoolData>(heatcool_obj(0, hc_fields(0)));
    EXPECT_EQ(h0->capacity, 23.4f);
    // The last of the six radiant temperatures, 30 + 5, ends the schema 0 fields. Reading it
    // correctly shows that the loader went through the whole base group before it stopped.
    EXPECT_EQ(h0->radiantTemperatures[5], 35.0f);
    EXPECT_EQ(h0->fanPowerValue, 0.0f);
    EXPECT_EQ(h0->supplementary1Present, 0);
    EXPECT_EQ(h0->supplementary2Present, 0);
    // No supplementary group is stored in schema 0, yet these fields are not zero: the record's
    // constructor sets them, and loading must leave them alone.
    EXPECT_EQ(h0->supplementaryType[0], 2);
    EXPECT_EQ(h0->supplementaryScheduleKind[1], 8);
    EXPECT_EQ(h0->supplementaryArea[0], 12.0f);
    EXPECT_EQ(h0->supplementarySchedule[0][3], 0.2f);
    EXPECT_EQ(h0->supplementaryFlueDiameter[1], 100.0f);
    EXPECT_EQ(h0->sizeFactor, 1.0f);
    EXPECT_EQ(h0->coolingSizeFactor, 1.0f);
    EXPECT_EQ(h0->ductSections.GetCount(), 0);
    EXPECT_EQ(h0->comboTankVolume, 151.4f);
    EXPECT_EQ(h0->detailedPower1, 11700.0f);
    EXPECT_EQ(h0->schema8Option, 0);

    // Schema 4 sits between groups: the combo values and the duct section come from the stream,
    // while the detailed ratings, added in schema 5, keep 5000 and 500 instead of the sample's
    // 6000 and 600.
    auto h4 = LoadObject<CHeatCoolData>(heatcool_obj(4, hc_fields(4)));
    EXPECT_EQ(h4->comboTankTemperature, 65.0f);
    EXPECT_EQ(h4->ductSections.GetCount(), 1);
    EXPECT_EQ(h4->detailedRating1, 5000.0f);
    EXPECT_EQ(h4->detailedRating2, 500.0f);
    EXPECT_EQ(h4->detailedPower1, 11700.0f);
    EXPECT_EQ(h4->detailedCount, 3);
    EXPECT_EQ(h4->detailedIndex, -1);
    EXPECT_FLOAT_EQ(h4->detailedCoefficients1[0], 0.39496f);
    EXPECT_EQ(h4->flue1Reduced, 0);
    EXPECT_EQ(h4->schema8Option, 0);
    auto h2 = LoadObject<CHeatCoolData>(heatcool_obj(2, hc_fields(2)));
    EXPECT_EQ(h2->heatingOption2, 0);
    EXPECT_EQ(h2->comboChoice, 0);
    // Schemas 6 and 7 each add a small group, so they are tried separately: 6 brings detailedCount
    // 5 in place of the default 3 but leaves flue1Reduced at 0, and 7 then sets it to 1.
    auto h6 = LoadObject<CHeatCoolData>(heatcool_obj(6, hc_fields(6)));
    EXPECT_EQ(h6->detailedCount, 5);
    EXPECT_EQ(h6->flue1Reduced, 0);
    auto h7 = LoadObject<CHeatCoolData>(heatcool_obj(7, hc_fields(7)));
    EXPECT_EQ(h7->flue1Reduced, 1);
    EXPECT_EQ(h7->schema8Option, 0);

    // A default record stores and loads back whole, sections included.
    CHeatCoolData r;
    auto* s = new CDuctSection;
    s->m_id = 2;
    s->m_name = "Branch";
    r.ductSections.AddTail(s);
    const Bytes once = StoreObject(r);
    auto back = LoadObject<CHeatCoolData>(once);
    EXPECT_EQ(back->ductSections.FindById(2)->m_name, "Branch");
    // Equal bytes show that nothing written is lost on loading. A field that neither side handles
    // would not show here, which is why the hand-made streams above are needed as well.
    EXPECT_EQ(StoreObject(*back), once);
}

// The unit flags are fixed while a record is constructed, from the context's unit setting at that
// moment. The metric record therefore has to be built before the setting is switched.
TEST_F(HeatCoolTest, CapacityUnitFlagsFollowTheUnitSetting) {
    CHeatCoolData metric;
    EXPECT_EQ(metric.capacityInKw, 1);
    EXPECT_EQ(metric.heatPumpCapacityInKw, 1);
    EXPECT_EQ(metric.coolingCapacityInKw, 1);
    GetModelContext().unitSetting = units::kImperial;
    CHeatCoolData imperial;
    EXPECT_EQ(imperial.capacityInKw, 0);
    EXPECT_EQ(imperial.heatPumpCapacityInKw, 0);
    EXPECT_EQ(imperial.coolingCapacityInKw, 0);
}

TEST_F(HeatCoolTest, ConversionToImperialAndBack) {
    auto h = LoadObject<CHeatCoolData>(heatcool_obj(8, hc_fields(8)));
    // Conversion works in place, so the metric values are copied first to serve as the reference
    // for both directions.
    const CHeatCoolData m = *h;
    h->ConvertUnits(units::kToImperial);
    EXPECT_FLOAT_EQ(h->flueDiameter, m.flueDiameter * 0.03937008f);
    EXPECT_FLOAT_EQ(h->flue2Diameter, m.flue2Diameter * 0.03937008f);
    EXPECT_FLOAT_EQ(h->supplementaryFlueDiameter[1], m.supplementaryFlueDiameter[1] * 0.03937008f);
    EXPECT_FLOAT_EQ(h->heatPumpFlow, m.heatPumpFlow * 2.11888f);
    EXPECT_FLOAT_EQ(h->coolingAirflow, m.coolingAirflow * 2.11888f);
    EXPECT_FLOAT_EQ(h->coolingVentilationFlow, m.coolingVentilationFlow * 2.11888f);
    EXPECT_FLOAT_EQ(h->heatPumpLength, m.heatPumpLength * 3.28084f);
    EXPECT_FLOAT_EQ(h->pilotLight, m.pilotLight * 39.4924f);
    EXPECT_FLOAT_EQ(h->supplementaryPilot[0], m.supplementaryPilot[0] * 39.4924f);
    // Temperatures need the offset as well as the factor: 5 becomes 5 * 1.8 + 32 = 41, the cut-off
    // of -10 becomes 14 and the tank's 65 becomes 149.
    EXPECT_FLOAT_EQ(h->groundTemperatures[5], 5 * 1.8f + 32);
    EXPECT_FLOAT_EQ(h->cutOffTemperature, 14.0f);
    EXPECT_FLOAT_EQ(h->radiantTemperatures[2], 32 * 1.8f + 32);
    EXPECT_FLOAT_EQ(h->comboTankTemperature, 149.0f);
    EXPECT_FLOAT_EQ(h->supplementaryArea[1], m.supplementaryArea[1] * 10.76391f);
    EXPECT_FLOAT_EQ(h->comboTankVolume, m.comboTankVolume * 0.2199692f);
    EXPECT_FLOAT_EQ(h->detailedPower1, m.detailedPower1 * 3.412141f);
    EXPECT_FLOAT_EQ(h->detailedPower2, m.detailedPower2 * 3.412141f);
    // Capacities keep their own unit flag; efficiencies and fan powers stay.
    EXPECT_EQ(h->capacity, m.capacity);
    EXPECT_EQ(h->capacityInKw, m.capacityInKw);
    EXPECT_EQ(h->coolingCapacity, m.coolingCapacity);
    EXPECT_EQ(h->heatPumpCapacity, m.heatPumpCapacity);
    EXPECT_EQ(h->baseboardCapacity, m.baseboardCapacity);
    EXPECT_EQ(h->fanPower, m.fanPower);
    EXPECT_EQ(h->crankcaseHeater, m.crankcaseHeater);
    EXPECT_EQ(h->supplementarySchedule[0][1], m.supplementarySchedule[0][1]);
    h->ConvertUnits(units::kImperialToMetric);
    // The first entry names std::pair so that the list's element type can be deduced; the bare
    // braces after it take that type. The way back is not exact, as the factors are rounded and
    // the values are floats, so the tolerance is relative with a small fixed part: about 0.12 for
    // 12000 and 0.0002 for -10.
    for (auto [got, was] : {std::pair{h->flueDiameter, m.flueDiameter}, {h->heatPumpFlow, m.heatPumpFlow},
                            {h->heatPumpLength, m.heatPumpLength}, {h->pilotLight, m.pilotLight},
                            {h->groundTemperatures[11], m.groundTemperatures[11]},
                            {h->cutOffTemperature, m.cutOffTemperature},
                            {h->comboTankVolume, m.comboTankVolume}, {h->detailedPower1, m.detailedPower1},
                            {h->supplementaryArea[0], m.supplementaryArea[0]}})
        EXPECT_NEAR(got, was, std::abs(was) * 1e-5 + 1e-4);
}

TEST_F(HeatCoolTest, CopiesKeepTheirDuctSections) {
    CHeatCoolData a;
    a.systemKind = 3;
    a.manufacturer = "Chaudière";
    for (int id : {1, 2}) {
        auto* s = new CDuctSection;
        s->m_id = id;
        a.ductSections.AddTail(s);
    }
    CHeatCoolData copy(a);
    EXPECT_EQ(copy.systemKind, 3);
    EXPECT_EQ(copy.manufacturer, "Chaudière");
    ASSERT_EQ(copy.ductSections.GetCount(), 2);
    // Different addresses for the same id show that the copy has its own section objects, so
    // changing or destroying one record's sections does not touch the other's.
    EXPECT_NE(copy.ductSections.FindById(1), a.ductSections.FindById(1));

    CHeatCoolData target;
    // The target starts with a section the source does not have. Assignment has to replace the
    // list: appending would give three sections and leave id 9 to be found.
    auto* old = new CDuctSection;
    old->m_id = 9;
    target.ductSections.AddTail(old);
    target = a;
    EXPECT_EQ(target.systemKind, 3);
    EXPECT_EQ(target.ductSections.GetCount(), 2);
    EXPECT_EQ(target.ductSections.FindById(9), nullptr);
    const auto& self = target;  // assignment to itself keeps the list
    // An assignment operator that emptied its own list before copying from the source would end
    // with no sections here, since source and target are the same record.
    target = self;
    EXPECT_EQ(target.ductSections.GetCount(), 2);

    // A copied component carries a copy of its record, sections too.
    CHouseObject c(5, 0, "hc", kTypeHeatCool, &a);
    EXPECT_EQ(c.GetDataAs<CHeatCoolData>()->ductSections.GetCount(), 2);
    CHouseObject c2(c);
    EXPECT_EQ(c2.GetDataAs<CHeatCoolData>()->ductSections.GetCount(), 2);
}

// Two separate fields are tested. IsKind4 and IsKind1to3WithOption2 follow heatPumpKind, the
// latter together with heatPumpCooling being 2, while IsKind2 and IsKind3 follow systemKind.
TEST_F(HeatCoolTest, KindTests) {
    CHeatCoolData h;
    EXPECT_FALSE(h.IsKind1to3WithOption2());  // no heat pump
    h.heatPumpCooling = 2;
    EXPECT_FALSE(h.IsKind1to3WithOption2());
    // Kinds 4 and 3 lie on either side of the range's upper end; cooling stays 2 throughout, so
    // the kind alone changes the answer.
    h.heatPumpKind = 4;
    EXPECT_TRUE(h.IsKind4());
    EXPECT_FALSE(h.IsKind1to3WithOption2());
    h.heatPumpKind = 3;
    EXPECT_FALSE(h.IsKind4());
    EXPECT_TRUE(h.IsKind1to3WithOption2());
    h.heatPumpCooling = 1;
    EXPECT_FALSE(h.IsKind1to3WithOption2());
    EXPECT_FALSE(h.IsKind2());
    // heatPumpKind is still 3 at this point, so the false from IsKind3 below shows that it does
    // not look at that field.
    h.systemKind = 2;
    EXPECT_TRUE(h.IsKind2());
    EXPECT_FALSE(h.IsKind3());
    h.systemKind = 3;
    EXPECT_TRUE(h.IsKind3());
}
