// The temperature, natural air and hot-water records through the core and
// back, every field at once: each written its own value, transferred, the
// record emptied to its defaults, read back from the core and equal; and
// the slots the conversions give, worked by hand.
#include "test_common.h"

#include "bridge_test.h"
#include "model/system_data.h"
#include "model/baseload_data.h"
#include "model/heatcool_data.h"
#include "model/vent_data.h"

using namespace bridgetest;
using namespace qor;

namespace {

// Round-trip tests between the document's records and the core's shared blocks (RAWDAT, RAWCHR,
// HRVDAT, COOLCM and others). A test fills a record, copies it, calls a Transfer method to write
// the blocks, then overwrites the record with a default one and calls the matching Back method.
// After that reset the sent values can reach the record only through the blocks, so a field
// dropped in either direction shows as a mismatch. Direct checks on chosen slots catch two
// opposite mistakes that would cancel out in a round trip. Back is called with 1 to restore what
// was entered, and with 0 to take results after a run.
class SystemFieldsTest : public BridgeTest {};

}  // namespace

// Runs the same round trip in modes 0 and 2, which differ in one respect: whether the two cooling
// temperatures are read back from the core.
TEST_F(SystemFieldsTest, TemperaturesComeBackAsWritten) {
    for (int mode : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        // Clears the blocks between passes. Without this, values left by the mode 0 pass could
        // satisfy the mode 2 checks even if that transfer wrote nothing.
        qor::reset_all_blocks();
        doc.list.DeleteAll();
        doc.mode = mode;
        // The list was just emptied, so the record is added again and the pointer taken afresh in
        // each pass; one kept from the pass before must not be used.
        auto* t = doc.add<CTempData>(kTypeTemperatures, 1);
        t->basementHeated = 0, t->basementCooled = 1, t->basementFlagTs = 0, t->crawlSpaceHeated = 1;
        // The temperatures are multiples of a quarter, which a float holds exactly, so the
        // comparisons below can ask for strict equality instead of a tolerance.
        t->mainHeatingTemp = 19.5f, t->coolingSetPoint = 26.5f, t->temperatureRiseKey = 3;
        t->basementHeatingTemp = 17.25f, t->designHeatingTemp = 21.75f, t->designCoolingTemp = 23.5f;
        t->slabTemperatureKey = 2, t->crawlSpaceHeatingTemp = 12.5f;
        // The copy is needed because t points at the record inside the document. The reset below
        // assigns through that pointer, so the bridge still finds the same record, now holding
        // defaults.
        const CTempData sent = *t;
        bridge->TransferTemperatures(doc);
        // The record stores yes and no as 1 and 0, while these core slots store them as 1 and 2. A
        // 0 in the record therefore has to arrive as 2, not as 0.
        EXPECT_EQ(RAWDAT.GENDES(18), 2);  // no
        EXPECT_EQ(RAWDAT.GENDES(19), 1);  // yes
        EXPECT_EQ(RAWCHR.CSBSMT(1).str(), "H");
        *t = CTempData();
        bridge->TransferTemperaturesBack(doc, 1);
        EXPECT_EQ(t->basementHeated, sent.basementHeated);
        EXPECT_EQ(t->basementCooled, sent.basementCooled);
        EXPECT_EQ(t->basementFlagTs, sent.basementFlagTs);
        EXPECT_EQ(t->crawlSpaceHeated, sent.crawlSpaceHeated);
        EXPECT_EQ(t->mainHeatingTemp, sent.mainHeatingTemp);
        EXPECT_EQ(t->temperatureRiseKey, sent.temperatureRiseKey);
        EXPECT_EQ(t->basementHeatingTemp, sent.basementHeatingTemp);
        EXPECT_EQ(t->designHeatingTemp, sent.designHeatingTemp);
        EXPECT_EQ(t->slabTemperatureKey, sent.slabTemperatureKey);
        EXPECT_EQ(t->crawlSpaceHeatingTemp, sent.crawlSpaceHeatingTemp);
        // In mode 2 the record keeps its own cooling temperatures.
        const CTempData defaults;
        // The record was reset before the read, so in mode 2 keeping its own values means still
        // holding the defaults. In mode 0 the written 26.5 and 23.5 must return.
        EXPECT_EQ(t->coolingSetPoint, mode == 2 ? defaults.coolingSetPoint : sent.coolingSetPoint);
        EXPECT_EQ(t->designCoolingTemp, mode == 2 ? defaults.designCoolingTemp : sent.designCoolingTemp);
    }
}

// Three stages on one record: a full round trip, a second one with the flags reversed and the type
// empty, and a read after a run. The later stages build on what the earlier ones left in the
// record and the blocks.
TEST_F(SystemFieldsTest, NaturalAirComesBackAsWritten) {
    auto* n = doc.add<CNatAirData>(kTypeNaturalAir, 1);
    n->airTightnessType = "C", n->leakageInputKey = 2, n->siteTerrain = 5, n->wallShielding = 4;
    n->flueShielding = 1, n->stationTerrain = 6, n->natAirCode = 2, n->houseVolume = 412.5f;
    n->airChangeAt50Pa = 3.25f, n->leakageArea = 0.125f, n->buildingHeight = 6.5f, n->anemometerHeight = 9.5f;
    // The three fractions add up to 0.875, not 1, so this round trip also requires that they are
    // carried as entered and not scaled to a whole.
    n->leakageFractionCeiling = 0.25f, n->leakageFractionWalls = 0.5f, n->leakageFractionFloor = 0.125f;
    n->natAirFlag1 = 1, n->natAirFlag2 = 0, n->natAirValue = 7.5f, n->natAirCode2 = 3;
    const CNatAirData sent = *n;
    bridge->TransferNaturalAir(doc);
    // Flag 1 was set to 1 and flag 2 to 0, giving core codes 1 and 2. The second stage reverses
    // both flags and expects 2 and 1, so both values of each flag are covered and swapped slots
    // would fail.
    EXPECT_EQ(RAWDAT.GENDES(103), 1);
    EXPECT_EQ(RAWDAT.GENDES(127), 2);
    *n = CNatAirData();
    bridge->TransferNaturalAirBack(doc, 1);
    EXPECT_EQ(std::string(n->airTightnessType), "C");
    EXPECT_EQ(n->leakageInputKey, sent.leakageInputKey);
    EXPECT_EQ(n->siteTerrain, sent.siteTerrain);
    EXPECT_EQ(n->wallShielding, sent.wallShielding);
    EXPECT_EQ(n->flueShielding, sent.flueShielding);
    EXPECT_EQ(n->stationTerrain, sent.stationTerrain);
    EXPECT_EQ(n->natAirCode, sent.natAirCode);
    EXPECT_EQ(n->houseVolume, sent.houseVolume);
    EXPECT_EQ(n->airChangeAt50Pa, sent.airChangeAt50Pa);
    EXPECT_EQ(n->leakageArea, sent.leakageArea);
    EXPECT_EQ(n->buildingHeight, sent.buildingHeight);
    EXPECT_EQ(n->anemometerHeight, sent.anemometerHeight);
    EXPECT_EQ(n->leakageFractionCeiling, sent.leakageFractionCeiling);
    EXPECT_EQ(n->leakageFractionWalls, sent.leakageFractionWalls);
    EXPECT_EQ(n->leakageFractionFloor, sent.leakageFractionFloor);
    EXPECT_EQ(n->natAirFlag1, sent.natAirFlag1);
    EXPECT_EQ(n->natAirFlag2, sent.natAirFlag2);
    EXPECT_EQ(n->natAirValue, sent.natAirValue);
    EXPECT_EQ(n->natAirCode2, sent.natAirCode2);
    // The other flags' other ways; an empty type goes as the default "D".
    n->natAirFlag1 = 0, n->natAirFlag2 = 1, n->airTightnessType = "";
    bridge->TransferNaturalAir(doc);
    EXPECT_EQ(RAWDAT.GENDES(103), 2);
    EXPECT_EQ(RAWDAT.GENDES(127), 1);
    EXPECT_EQ(RAWCHR.HSETYP().str(), "D");
    bridge->TransferNaturalAirBack(doc, 1);
    EXPECT_EQ(n->natAirFlag1, 0);
    EXPECT_EQ(n->natAirFlag2, 1);
    // After a run only the split the core calculated comes back.
    RAWDAT.GENDES(16) = 1, RAWDAT.AIM2R(4) = 0.75f, RAWDAT.AIR50P = 9;
    // The record was sent 0.25 for the ceiling, so 0.75 can only come from AIM2R(4). AIR50P holds
    // 9 as a decoy: the air change rate must stay at the entered 3.25, since a read with 0 must
    // not replace what the user entered.
    bridge->TransferNaturalAirBack(doc, 0);
    EXPECT_EQ(n->leakageFractionCeiling, 0.75f);
    EXPECT_EQ(n->airChangeAt50Pa, sent.airChangeAt50Pa);
}

// Every energy source of both systems through the core's type and kind of
// wood (a source from 11 on reaches the core as that source less 11, and
// comes back so), with the other fields of both systems.
TEST_F(SystemFieldsTest, HotWaterComesBackAsWritten) {
    auto* h = doc.add<CHotWaterData>(kTypeHotWater, 1);
    // One row per case: the source written to the record, the type expected in the core, the kind
    // of wood expected beside it, and the source expected back. A wood of -1 means the slot is not
    // checked for that row.
    struct Source {
        // Sources 5, 8, 9 and 10 all become core type 5, and only the wood slot (3, 1, 2 and 4)
        // tells them apart on the way back. Sources 12 and 16 lose their offset of 11: 12 returns
        // as 1 and 16 as 5.
        int source, type, wood, back;
    } sources[] = {{1, 1, 0, 1}, {4, 4, 0, 4},  {5, 5, 3, 5},  {6, 6, 0, 6},  {7, 7, 0, 7},
                   {8, 5, 1, 8}, {9, 5, 2, 9},  {10, 5, 4, 10}, {12, 1, -1, 1}, {16, 5, -1, 5}};
    // The outer loop takes each system through all the sources. The record is put back to the sent
    // values at the end of a pass, so while system 1 is tested system 0 is still filled from its
    // last pass and both travel together.
    for (int s = 0; s < 2; ++s) {
        for (const Source& src : sources) {
            SCOPED_TRACE(testing::Message() << "system " << s << " source " << src.source);
            // Presets the wood slot to 3 so that the rows expecting 0 prove that the transfer
            // clears it. For source 16, a 3 left in place beside type 5 is the same pair that
            // source 5 produces, which agrees with the 5 expected back.
            RAWDAT.GENDES(158 + s) = 3;
            h->energySource[s] = static_cast<std::int16_t>(src.source);
            h->systemText1[s] = "Tank", h->systemText2[s] = "Model 40";
            h->tankType[s] = 3, h->systemCode3[s] = 2, h->tankLocation[s] = 1, h->systemCode4[s] = 4;
            h->tankVolume[s] = 180.5f, h->energyFactor[s] = 0.625f, h->tankInsulationRsi[s] = 1.25f;
            h->pilotEnergy[s] = 12.5f, h->flueDiameter[s] = 75.0f, h->systemFlag[s] = 1, h->sharedValue = 55.5f;
            const CHotWaterData sent = *h;
            bridge->TransferHotWater(doc);
            // The type slots for systems 0 and 1 are NDHWTYP(3) and NDHWTYP(4); the wood and flag
            // slots are likewise offset by s.
            EXPECT_EQ(RAWDAT.NDHWTYP(3 + s), src.type);
            if (src.wood >= 0) EXPECT_EQ(RAWDAT.GENDES(158 + s), src.wood);
            EXPECT_EQ(RAWDAT.GENDES(113 + s), 1);
            *h = CHotWaterData();
            bridge->TransferHotWaterBack(doc, 1);
            // Compared with the table and not with the sent record, because the core does not keep
            // the offset of 11: a source of 12 is correctly read back as 1.
            EXPECT_EQ(h->energySource[s], src.back);
            EXPECT_EQ(std::string(h->systemText1[s]), "Tank");
            EXPECT_EQ(std::string(h->systemText2[s]), "Model 40");
            EXPECT_EQ(h->tankType[s], sent.tankType[s]);
            EXPECT_EQ(h->systemCode3[s], sent.systemCode3[s]);
            EXPECT_EQ(h->tankLocation[s], sent.tankLocation[s]);
            EXPECT_EQ(h->systemCode4[s], sent.systemCode4[s]);
            EXPECT_EQ(h->tankVolume[s], sent.tankVolume[s]);
            EXPECT_EQ(h->energyFactor[s], sent.energyFactor[s]);
            EXPECT_EQ(h->tankInsulationRsi[s], sent.tankInsulationRsi[s]);
            EXPECT_EQ(h->pilotEnergy[s], sent.pilotEnergy[s]);
            EXPECT_EQ(h->flueDiameter[s], sent.flueDiameter[s]);
            EXPECT_EQ(h->systemFlag[s], 1);
            EXPECT_EQ(h->sharedValue, sent.sharedValue);
            *h = sent;
        }
    }
}

// The ventilation record's fields, each its own value, through the core
// and back; the fan power is a heat-recovery ventilator's first test power
// and comes back as both it and the fan power.
TEST_F(SystemFieldsTest, VentilationComesBackAsWritten) {
    auto* v = doc.add<CVentData>(kTypeVentilation, 1);
    // Pairs a pointer to member with the field's name, so one loop can fill the fields, another
    // can compare them, and a failure still says which field differs.
    struct F {
        const char* name;
        float CVentData::*member;
    };
// Builds a table entry from a single field name, so the printed name and the member cannot drift
// apart. It is undefined after each table because the next one reuses M for another entry type.
#define M(x) F{#x, &CVentData::x}
    // The first test power and ventValue1 are deliberately not in this table. They share one core
    // slot, so they cannot both return as written and are checked separately below.
    const F floats[] = {M(airChangeRate), M(flowA1), M(flowB1), M(laundryExhaustFlow), M(flowA2), M(flowB2),
                        M(ventValue3), M(hrvTestTemp1), M(hrvTestEfficiency1), M(hrvTestTemp2),
                        M(hrvTestEfficiency2), M(hrvTestPower2), M(preheaterCapacity), M(hrvValue5), M(hrvValue6),
                        M(duct1Length), M(duct1Diameter), M(duct1Rsi), M(duct2Length), M(duct2Diameter),
                        M(duct2Rsi), M(ventValue2)};
#undef M
    struct I {
        const char* name;
        std::int16_t CVentData::*member;
    };
#define M(x) I{#x, &CVentData::x}
    const I ints[] = {M(laundryExhaustSetting), M(ventCode2), M(ventCode3), M(roomCount1), M(roomCount2),
                      M(roomCount3), M(roomCount4), M(roomCount5), M(roomCount6), M(ventCode6), M(ventCode5)};
#undef M
    // The counter runs on from the floats into the integers, so no two entries in either table
    // share a value. The 22 floats run from 0.75 to 6.0 in steps of 0.25, and the 11 integers from
    // 23 to 33. A field read from its neighbour's slot is therefore noticed.
    int k = 0;
    for (const F& f : floats) v->*f.member = 0.5f + 0.25f * float(++k);
    for (const I& i : ints) v->*i.member = static_cast<std::int16_t>(++k);
    // The two powers are given different values on purpose: 88.5 must win over 12 for this kind of
    // ventilator, and equal values could not show which of them was sent.
    v->ventMode = 1, v->ventKind = 2, v->hrvTestPower1 = 88.5f, v->ventValue1 = 12.0f;
    v->ventText1 = "Maker", v->ventText2 = "HRV 200";
    // Duct 1 gets codes 5, 6, 7 and duct 2 gets 8, 9, 10, so a mix-up between the ducts or between
    // positions shows.
    for (int d = 0; d < 3; ++d) v->duct1Codes[d] = static_cast<std::int16_t>(5 + d), v->duct2Codes[d] = static_cast<std::int16_t>(8 + d);
    const CVentData sent = *v;
    bridge->TransferVentilation(doc);
    EXPECT_EQ(HRVDAT.F326SW, 1);
    // This code is held one higher in the core. ventCode2 is the second integer in the table and
    // was given 24, so the slot must hold 25.
    EXPECT_EQ(RAWDAT.GENDES(91), sent.ventCode2 + 1);
    EXPECT_EQ(HRVDAT.HRVPW1, 88.5f);
    *v = CVentData();
    bridge->TransferVentilationBack(doc, 1);
    for (const F& f : floats) EXPECT_EQ(v->*f.member, sent.*f.member) << f.name;
    for (const I& i : ints) EXPECT_EQ(v->*i.member, sent.*i.member) << i.name;
    EXPECT_EQ(v->ventMode, 1);
    EXPECT_EQ(v->ventKind, 2);
    EXPECT_EQ(v->hrvTestPower1, 88.5f);
    // Not the 12 that was written: the single core slot held 88.5, and the read fills both fields
    // from it.
    EXPECT_EQ(v->ventValue1, 88.5f);
    EXPECT_EQ(std::string(v->ventText1), "Maker");
    EXPECT_EQ(std::string(v->ventText2), "HRV 200");
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(v->duct1Codes[d], sent.duct1Codes[d]);
        EXPECT_EQ(v->duct2Codes[d], sent.duct2Codes[d]);
    }
    // Another mode is the core's 0 and comes back as mode 4; another
    // ventilator sends its own fan power.
    v->ventMode = 3, v->ventKind = 3, v->ventValue1 = 40.0f;
    bridge->TransferVentilation(doc);
    EXPECT_EQ(HRVDAT.F326SW, 0);
    // The record still holds 88.5 as its first test power, so 40 shows that with kind 3 the
    // transfer takes ventValue1 instead.
    EXPECT_EQ(HRVDAT.HRVPW1, 40.0f);
    bridge->TransferVentilationBack(doc, 1);
    // The core keeps only whether the mode was 1. Mode 3 became 0, and the read cannot recover it,
    // so it settles on 4.
    EXPECT_EQ(v->ventMode, 4);
}

// The house record's codes, values and quick-entry texts, each its own
// value, through the core and back; the attic's measures also after a run.
TEST_F(SystemFieldsTest, HouseRecordComesBackAsWritten) {
    auto* d = doc.add<CHouseData>(kTypeHouse, 0);
    struct I {
        const char* name;
        std::int16_t CHouseData::*member;
    };
#define M(x) I{#x, &CHouseData::x}
    const I ints[] = {M(m_planShape), M(m_storeys), M(m_frontOrientation), M(m_soilType), M(m_waterTable),
                      M(m_yearBuiltCategory), M(m_wallColour), M(m_roofColour), M(m_thermalMass), M(m_yearBuilt)};
#undef M
    struct F {
        const char* name;
        float CHouseData::*member;
    };
#define M(x) F{#x, &CHouseData::x}
    const F floats[] = {M(m_effectiveMassFraction), M(m_atticInsulation5), M(m_atticArea1), M(m_atticArea2),
                        M(m_atticVolume), M(m_atticFraction)};
#undef M
    // The integers get 1 to 10 in table order, which makes the plan shape 1. The floats carry on
    // from there with 3.25 to 4.5, and the attic volume, fifth in its table, gets 4.25. The
    // after-run check at the end relies on these differing from the values it plants.
    int k = 0;
    for (const I& i : ints) d->*i.member = static_cast<std::int16_t>(++k);
    for (const F& f : floats) d->*f.member = 0.5f + 0.25f * float(++k);
    // The codes are 20 to 23 and the insulation values 2.5 to 5.5, so the value found in a slot
    // tells which element was put there.
    for (int a = 0; a < 4; ++a) d->m_atticCode[a] = static_cast<std::int16_t>(20 + a), d->m_atticInsulation[a] = 2.5f + a;
    for (int t = 0; t < 4; ++t) d->m_quickEntryText[t] = "Quick " + std::to_string(t);
    d->m_text22 = "Twenty-two", d->m_text24 = "Twenty-four", d->m_text25 = "Twenty-five", d->m_builderName = "Builder";
    d->m_atticFlag = 0;
    // Kept out of the float table because the values generated there start at 3.25, outside this
    // field's range. 0.55 has no exact binary form, so the strict comparison below also requires
    // that it passes through without arithmetic.
    d->m_insulationA = 0.55f;  // the wall's absorptance, 0 to 1
    const CHouseData sent = *d;
    bridge->TransferGeneralData(doc);
    // The codes are reordered on the way to the core while the insulation values keep their order.
    // Element 2 of the codes, 22, lands in slot 2, but element 2 of the insulation, 4.5, lands in
    // slot 3. The read back must undo the first without disturbing the second.
    EXPECT_EQ(RAWDAT.IATTMTL()(2), 22);  // the third code second
    EXPECT_EQ(RAWDAT.ATTREL(3), 4.5f);   // the third insulation value third
    EXPECT_EQ(RAWDAT.ATTINT(8), 2);
    *d = CHouseData();
    bridge->TransferGeneralDataBack(doc, 1);
    for (const I& i : ints) EXPECT_EQ(d->*i.member, sent.*i.member) << i.name;
    for (const F& f : floats) EXPECT_EQ(d->*f.member, sent.*f.member) << f.name;
    EXPECT_EQ(d->m_insulationA, 0.55f);
    for (int a = 0; a < 4; ++a) {
        EXPECT_EQ(d->m_atticCode[a], sent.m_atticCode[a]) << a;
        EXPECT_EQ(d->m_atticInsulation[a], sent.m_atticInsulation[a]) << a;
    }
    for (int t = 0; t < 4; ++t) EXPECT_EQ(std::string(d->m_quickEntryText[t]), "Quick " + std::to_string(t));
    EXPECT_EQ(std::string(d->m_text22), "Twenty-two");
    EXPECT_EQ(std::string(d->m_text24), "Twenty-four");
    EXPECT_EQ(std::string(d->m_text25), "Twenty-five");
    EXPECT_EQ(std::string(d->m_builderName), "Builder");
    EXPECT_EQ(d->m_atticFlag, 0);
    // Plants two values as if a run had left them. The read with 0 must take the attic volume of
    // 99 in place of 4.25, yet ignore the 40 and leave the plan shape at 1.
    RAWDAT.ATTREL(8) = 99.0f, RAWDAT.GENDES(68) = 40;
    bridge->TransferGeneralDataBack(doc, 0);
    EXPECT_EQ(d->m_atticVolume, 99.0f);
    EXPECT_EQ(d->m_planShape, sent.m_planShape);
}

// The heating and cooling record's sizing, fans, options, ground and
// radiant temperatures, flue reductions, seasons and both supplementary
// heaters (a kind 8 schedule goes divided by 0.24, a kind 7 one as it
// stands), each its own value, through the core and back.
TEST_F(SystemFieldsTest, HeatingAndCoolingComeBackAsWritten) {
    auto* r = doc.add<CHeatCoolData>(kTypeHeatCool, 1);
    r->sizeFactor = 1.25f, r->coolingSizeFactor = 0.75f, r->fanMode = 2, r->coolingFanMode = 1;
    r->heatingOption = 1, r->coolingOption = 3, r->coolingAirflow = 410.5f, r->coolingFanPower = 215.5f;
    for (int m = 0; m < 12; ++m) r->groundTemperatures[m] = 2.5f + float(m);
    r->radiantHeating = 1;
    // The radiant fractions run from 0 to 0.625 in eighths, all exact in a float, and each differs
    // from its neighbour so a shifted index shows.
    for (int k = 0; k < 6; ++k) r->radiantTemperatures[k] = 28.5f + float(k), r->radiantFractions[k] = 0.125f * float(k);
    // One flue is reduced and the other is not, so an exchange of the two would fail the checks
    // below.
    r->flue1Reduced = 1, r->flue2Reduced = 0;
    // The heating season starts at 9 and ends at 5, so it runs over the turn of the year, while
    // the cooling season, 6 to 8, does not. Start and end must be carried as given and never
    // sorted.
    r->heatingSeasonStart = 9, r->heatingSeasonEnd = 5, r->heatingDesignMonth = 2;
    r->coolingSeasonStart = 6, r->coolingSeasonEnd = 8, r->coolingDesignMonth = 8;
    r->supplementary1Present = 1, r->supplementary2Present = 1;
    for (int k = 0; k < 2; ++k) {
        r->supplementaryText1[k] = "Stove " + std::to_string(k), r->supplementaryText2[k] = "Maker";
        r->supplementaryText3[k] = "Model";
        r->supplementaryArea[k] = 20.5f + float(k), r->supplementaryValue2[k] = 3.5f, r->supplementaryValue3[k] = 45.5f;
        r->supplementaryPilot[k] = 12.5f, r->supplementaryFlueDiameter[k] = 125.0f;
        r->supplementaryType[k] = static_cast<std::int16_t>(k == 0 ? 7 : 3);  // a kind of wood, then a fuel
        r->supplementaryCode2[k] = 4, r->supplementaryCode3[k] = 5, r->supplementaryCode5[k] = 2;
        r->supplementaryCode6[k] = 3, r->supplementaryCode7[k] = 2, r->supplementaryCode8[k] = 3;
        // The first heater uses schedule kind 8 and the second kind 7, so a single transfer covers
        // both the scaled and the unscaled path with the same monthly numbers.
        r->supplementaryScheduleKind[k] = static_cast<std::int16_t>(k == 0 ? 8 : 7);
        // The months repeat 0, 0.24, 0.48, 0.72. Divided by 0.24, the first heater's become 0, 1,
        // 2, 3 in the core; the second heater's stay as they are.
        for (int m = 0; m < 12; ++m) r->supplementarySchedule[k][m] = 0.24f * float(m % 4);
    }
    const CHeatCoolData sent = *r;
    bridge->TransferHeatingCooling(doc);
    // This slot is coded differently from the yes and no slots: radiant heating on is 2 and off is
    // 1, as the last part of this test confirms.
    EXPECT_EQ(RAWDAT.GENDES(62), 2);
    EXPECT_EQ(RAWDAT.GENDES(117), 1);
    EXPECT_EQ(RAWDAT.GENDES(169), 2);
    EXPECT_FLOAT_EQ(RAWDAT.SCHEDULE(4, 2), 1.0f);   // 0.24 / 0.24
    EXPECT_FLOAT_EQ(RAWDAT.SCHEDULE(5, 2), 0.24f);  // as it stands
    // The first heater's type 7 becomes 5 in the core, while the second heater's 3 passes
    // unchanged. The record must still get 7 back, so the 5 alone is not enough to restore it.
    EXPECT_EQ(RAWDAT.SUPINT(1, 1), 5);              // wood
    EXPECT_EQ(RAWDAT.SUPINT(2, 1), 3);
    *r = CHeatCoolData();
    bridge->TransferHeatingCoolingBack(doc, 1);
    EXPECT_EQ(r->sizeFactor, sent.sizeFactor);
    EXPECT_EQ(r->coolingSizeFactor, sent.coolingSizeFactor);
    EXPECT_EQ(r->fanMode, sent.fanMode);
    EXPECT_EQ(r->coolingFanMode, sent.coolingFanMode);
    EXPECT_EQ(r->heatingOption, sent.heatingOption);
    EXPECT_EQ(r->coolingOption, sent.coolingOption);
    EXPECT_EQ(r->coolingAirflow, sent.coolingAirflow);
    EXPECT_EQ(r->coolingFanPower, sent.coolingFanPower);
    for (int m = 0; m < 12; ++m) EXPECT_EQ(r->groundTemperatures[m], sent.groundTemperatures[m]) << m;
    EXPECT_EQ(r->radiantHeating, 1);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(r->radiantTemperatures[k], sent.radiantTemperatures[k]) << k;
        EXPECT_EQ(r->radiantFractions[k], sent.radiantFractions[k]) << k;
    }
    EXPECT_EQ(r->flue1Reduced, 1);
    EXPECT_EQ(r->flue2Reduced, 0);
    EXPECT_EQ(r->heatingSeasonStart, 9);
    EXPECT_EQ(r->heatingSeasonEnd, 5);
    EXPECT_EQ(r->heatingDesignMonth, 2);
    EXPECT_EQ(r->coolingSeasonStart, 6);
    EXPECT_EQ(r->coolingSeasonEnd, 8);
    EXPECT_EQ(r->coolingDesignMonth, 8);
    EXPECT_EQ(r->supplementary1Present, 1);
    EXPECT_EQ(r->supplementary2Present, 1);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(testing::Message() << "heater " << k + 1);
        EXPECT_EQ(std::string(r->supplementaryText1[k]), std::string(sent.supplementaryText1[k]));
        EXPECT_EQ(std::string(r->supplementaryText2[k]), "Maker");
        EXPECT_EQ(std::string(r->supplementaryText3[k]), "Model");
        EXPECT_EQ(r->supplementaryArea[k], sent.supplementaryArea[k]);
        EXPECT_EQ(r->supplementaryValue2[k], sent.supplementaryValue2[k]);
        EXPECT_EQ(r->supplementaryValue3[k], sent.supplementaryValue3[k]);
        EXPECT_EQ(r->supplementaryPilot[k], sent.supplementaryPilot[k]);
        EXPECT_EQ(r->supplementaryFlueDiameter[k], sent.supplementaryFlueDiameter[k]);
        EXPECT_EQ(r->supplementaryType[k], sent.supplementaryType[k]);
        EXPECT_EQ(r->supplementaryCode2[k], sent.supplementaryCode2[k]);
        EXPECT_EQ(r->supplementaryCode3[k], sent.supplementaryCode3[k]);
        EXPECT_EQ(r->supplementaryScheduleKind[k], sent.supplementaryScheduleKind[k]);
        EXPECT_EQ(r->supplementaryCode5[k], sent.supplementaryCode5[k]);
        EXPECT_EQ(r->supplementaryCode6[k], sent.supplementaryCode6[k]);
        EXPECT_EQ(r->supplementaryCode7[k], sent.supplementaryCode7[k]);
        EXPECT_EQ(r->supplementaryCode8[k], sent.supplementaryCode8[k]);
        // The schedules are compared with a rounding tolerance, because the first heater's values
        // are divided by 0.24 on the way out and have to be scaled up again on the way back.
        for (int m = 0; m < 12; ++m)
            EXPECT_FLOAT_EQ(r->supplementarySchedule[k][m], sent.supplementarySchedule[k][m]) << m;
    }
    // Without radiant heating the record keeps its own temperatures.
    r->radiantHeating = 0;
    bridge->TransferHeatingCooling(doc);
    EXPECT_EQ(RAWDAT.GENDES(62), 1);
    // Changed only after the transfer, so 40 has never been sent to the core. If the read copied
    // radiant temperatures with the heating off, this value would be overwritten.
    r->radiantTemperatures[0] = 40.0f;
    bridge->TransferHeatingCoolingBack(doc, 1);
    EXPECT_EQ(r->radiantHeating, 0);
    EXPECT_EQ(r->radiantTemperatures[0], 40.0f);
}

// The base-load record's loads, occupants, hot water, source and the
// fuel-using appliances' energies (kWh in the record, MJ in the core),
// each its own value, through the core and back. The source of the loads
// comes back (it decides whether the core works the base loads out again);
// a core value outside the sources leaves the record's own.
TEST_F(SystemFieldsTest, BaseLoadsComeBackAsWritten) {
    auto* b = doc.add<CBaseloadData>(kTypeBaseLoads, 1);
    b->applianceLoad = 12.5f, b->interiorLighting = 2.75f, b->otherLoad = 4.25f, b->exteriorLoad = 1.5f;
    b->gainSplit = 0.25f, b->hotWaterLoadLocked = 1, b->hotWaterLoad = 180.5f, b->hotWaterTemperature = 50.5f;
    b->occupants[0] = 3, b->occupants[1] = 1, b->occupants[2] = 2;
    b->occupancyFractions[0] = 60.5f, b->occupancyFractions[1] = 40.5f, b->occupancyFractions[2] = 20.5f;
    // These two energies are converted between kWh and MJ, at 3.6 MJ to the kWh, so they are
    // checked with a rounding tolerance while the other loads must match exactly.
    b->applianceDeduction = 10.0f, b->derivedLoad = 5.0f;
    for (std::int16_t source : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "source " << source);
        // Set before the copy is taken, so the copy that refills the record at the end of the pass
        // is complete, with every load in place for the next source.
        b->loadEntryMode = source;
        const CBaseloadData sent = *b;
        bridge->TransferBaseLoads(doc);
        // The core counts the sources from 1, so record values 0, 1 and 2 become 1, 2 and 3.
        EXPECT_EQ(RAWDAT.GENDES(125), source + 1);
        // 10 kWh times 3.6 gives 36 MJ.
        EXPECT_FLOAT_EQ(RAWDAT.RFOSEQP(1, 1), 36.0f);
        EXPECT_EQ(RAWDAT.GENDES(17), 2);
        *b = CBaseloadData();
        bridge->TransferBaseLoadsBack(doc, 1);
        EXPECT_EQ(b->loadEntryMode, source);
        EXPECT_EQ(b->applianceLoad, sent.applianceLoad);
        EXPECT_EQ(b->interiorLighting, sent.interiorLighting);
        EXPECT_EQ(b->otherLoad, sent.otherLoad);
        EXPECT_EQ(b->exteriorLoad, sent.exteriorLoad);
        EXPECT_EQ(b->gainSplit, sent.gainSplit);
        EXPECT_EQ(b->hotWaterLoadLocked, 1);
        EXPECT_EQ(b->hotWaterLoad, sent.hotWaterLoad);
        EXPECT_EQ(b->hotWaterTemperature, sent.hotWaterTemperature);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(b->occupants[k], sent.occupants[k]) << k;
            EXPECT_EQ(b->occupancyFractions[k], sent.occupancyFractions[k]) << k;
        }
        EXPECT_FLOAT_EQ(b->applianceDeduction, 10.0f);
        EXPECT_FLOAT_EQ(b->derivedLoad, 5.0f);
        *b = sent;
    }
    // The valid core values are 1 to 3, so 0 stands for no source. Simply taking one off would put
    // -1 in the record; the read must leave its 2 alone instead.
    RAWDAT.GENDES(125) = 0;
    b->loadEntryMode = 2;
    bridge->TransferBaseLoadsBack(doc, 1);
    EXPECT_EQ(b->loadEntryMode, 2);
}

// The generation record's panel, each field its own value, through the
// core and back; a core without a panel empties the record.
TEST_F(SystemFieldsTest, GenerationComesBackAsWritten) {
    auto* g = doc.add<CGenerationData>(kTypeGeneration, 1);
    g->generationPresent = 1, g->genText1 = "Maker", g->genText2 = "Panel 300", g->genKind = 2;
    g->genArea = 20.5f, g->genValue1 = 30.5f, g->genValue2 = 180.5f, g->genValue3 = 15.5f;
    g->genTemperature = 44.5f, g->genPerDegree = 0.375f, g->genValue4 = 5.5f, g->genValue5 = 95.5f;
    g->genValue6 = 3.5f, g->genValue7 = 90.5f;
    const CGenerationData sent = *g;
    bridge->TransferGeneration(doc);
    *g = CGenerationData();
    bridge->TransferGenerationBack(doc, 1);
    EXPECT_EQ(g->generationPresent, 1);
    EXPECT_EQ(std::string(g->genText1), "Maker");
    EXPECT_EQ(std::string(g->genText2), "Panel 300");
    EXPECT_EQ(g->genKind, sent.genKind);
    EXPECT_EQ(g->genArea, sent.genArea);
    EXPECT_EQ(g->genValue1, sent.genValue1);
    EXPECT_EQ(g->genValue2, sent.genValue2);
    EXPECT_EQ(g->genValue3, sent.genValue3);
    EXPECT_EQ(g->genTemperature, sent.genTemperature);
    EXPECT_EQ(g->genPerDegree, sent.genPerDegree);
    EXPECT_EQ(g->genValue4, sent.genValue4);
    EXPECT_EQ(g->genValue5, sent.genValue5);
    EXPECT_EQ(g->genValue6, sent.genValue6);
    EXPECT_EQ(g->genValue7, sent.genValue7);
    // Only the presence flag is cleared. The other fields still hold what was read back, such as
    // kind 2, 15.5 and "Maker", so the zeros and empty text expected below prove that the read
    // itself empties the record.
    g->generationPresent = 0;
    bridge->TransferGeneration(doc);
    // A module value of 0 is how the core shows that there is no panel, and the read back relies
    // on it.
    EXPECT_EQ(RETSCR.PV_Module, 0);
    bridge->TransferGenerationBack(doc, 1);
    EXPECT_EQ(g->generationPresent, 0);
    EXPECT_EQ(g->genKind, 0);
    EXPECT_EQ(g->genValue3, 0.0f);
    EXPECT_EQ(std::string(g->genText1), "");
}

// A heat pump of each kind that cools, and one that does not beside an air
// conditioner of its own, and an air conditioner alone: each field its own
// value through the core and back (metric capacities in kW).
TEST_F(SystemFieldsTest, HeatPumpsAndAirConditionersComeBackAsWritten) {
    auto* r = doc.add<CHeatCoolData>(kTypeHeatCool, 1);
    // Fills the heat pump fields that the cases share. Whether the pump cools, and its cooling
    // type, are left to the caller; anything that has to differ must be set after this call or it
    // is overwritten.
    auto heatPump = [](CHeatCoolData& h, int kind) {
        h.heatPumpKind = static_cast<std::int16_t>(kind), h.heatPumpManufacturer = "Maker", h.heatPumpModel = "HP 3";
        h.heatPumpCapacity = 8.5f, h.heatPumpCapacityInKw = 1, h.heatPumpModel2 = 2, h.heatPumpSizedFromCapacity = 1;
        h.gasStageCapacity = 20.5f, h.gasStageEfficiency = 92.5f, h.gasStageElectricInput = 0.25f;
        h.heatPumpEfficiency = 3.25f, h.heatPumpEfficiencyKind = 1, h.heatPumpCoolingEfficiency = 13.5f;
        h.heatPumpCoolingEfficiencyKind = 1, h.crankcaseHeater = 45.5f, h.heatPumpSensibleHeatRatio = 0.625f;
        h.heatPumpFlow = 550.5f, h.cutOffType = 2, h.cutOffTemperature = -12.5f, h.heatPumpGlazingPercent = 25.0f;
        h.heatPumpFunction = 1, h.heatPumpLength = 2.5f, h.heatPumpCoolingOperation = 2;
    };
    // Compares only the fields that must survive whether or not the pump cools. Those that matter
    // just for cooling, such as the flow and the crankcase heater, are checked in the loop over
    // the kinds.
    auto expectHeatPump = [](const CHeatCoolData& b, const CHeatCoolData& s) {
        EXPECT_EQ(b.heatPumpKind, s.heatPumpKind);
        EXPECT_EQ(std::string(b.heatPumpManufacturer), "Maker");
        EXPECT_EQ(std::string(b.heatPumpModel), "HP 3");
        // Capacity gets a rounding tolerance, unlike the efficiencies and gas stage values, which
        // must return exactly.
        EXPECT_FLOAT_EQ(b.heatPumpCapacity, s.heatPumpCapacity);
        EXPECT_EQ(b.heatPumpModel2, s.heatPumpModel2);
        EXPECT_EQ(b.heatPumpSizedFromCapacity, s.heatPumpSizedFromCapacity);
        EXPECT_EQ(b.gasStageCapacity, s.gasStageCapacity);
        EXPECT_EQ(b.gasStageEfficiency, s.gasStageEfficiency);
        EXPECT_EQ(b.gasStageElectricInput, s.gasStageElectricInput);
        EXPECT_EQ(b.heatPumpEfficiency, s.heatPumpEfficiency);
        EXPECT_EQ(b.heatPumpEfficiencyKind, s.heatPumpEfficiencyKind);
        EXPECT_EQ(b.cutOffType, s.cutOffType);
        EXPECT_EQ(b.cutOffTemperature, s.cutOffTemperature);
        EXPECT_EQ(b.heatPumpFunction, s.heatPumpFunction);
        EXPECT_EQ(b.heatPumpLength, s.heatPumpLength);
        EXPECT_EQ(b.heatPumpCooling, s.heatPumpCooling);
    };
    for (int kind : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "heat pump " << kind << " that cools");
        *r = CHeatCoolData();
        heatPump(*r, kind);
        // In this field 2 means the pump cools and 1 that it does not. coolingSubtype is one field
        // used by heat pump and air conditioner alike, so it is given 2 here and 1 for the air
        // conditioner.
        r->heatPumpCooling = 2, r->heatPumpCoolingType = 3, r->coolingSubtype = 2;
        const CHeatCoolData sent = *r;
        bridge->TransferHeatingCooling(doc);
        // The core counts heat pump kinds from 0, so 1, 2 and 3 become 0, 1 and 2.
        EXPECT_EQ(HEATPM.HPSOURCE, kind - 1);
        EXPECT_EQ(RAWDAT.GENDES(59), 2);
        // The record holds a percentage and the core a fraction: 25 becomes 0.25.
        EXPECT_FLOAT_EQ(COOLCM.WINOPN, 0.25f);
        EXPECT_EQ(RAWDAT.GENDES(101), 1);
        *r = CHeatCoolData();
        bridge->TransferHeatingCoolingBack(doc, 1);
        expectHeatPump(*r, sent);
        EXPECT_EQ(r->heatPumpCoolingType, 3);
        EXPECT_EQ(r->coolingSubtype, 2);
        EXPECT_EQ(r->heatPumpCoolingEfficiency, sent.heatPumpCoolingEfficiency);
        EXPECT_EQ(r->heatPumpCoolingEfficiencyKind, sent.heatPumpCoolingEfficiencyKind);
        EXPECT_EQ(r->crankcaseHeater, sent.crankcaseHeater);
        EXPECT_EQ(r->heatPumpSensibleHeatRatio, sent.heatPumpSensibleHeatRatio);
        EXPECT_EQ(r->heatPumpFlow, sent.heatPumpFlow);
        EXPECT_EQ(r->heatPumpGlazingPercent, sent.heatPumpGlazingPercent);
        EXPECT_EQ(r->heatPumpCoolingOperation, sent.heatPumpCoolingOperation);
    }
    // Sets the fields common to both air conditioner cases, including a cooling operation of 1.
    // The case beside a heat pump has to put that back to 0 afterwards, so it must call this
    // first.
    auto airConditioner = [](CHeatCoolData& h) {
        h.coolingSystemType = 3, h.coolingSubtype = 1, h.coolingCapacityMode = 0, h.coolingCapacity = 5.25f;
        h.coolingCapacityInKw = 1, h.coolingEfficiency = 14.5f, h.coolingEfficiencyKind = 1;
        h.coolingSensibleHeatRatio = 0.7f, h.coolingVentilationFlow = 120.5f, h.coolingGlazingPercent = 50.0f;
        h.coolingOperation = 1, h.coolingManufacturer = "Cool", h.coolingModel = "AC 5";
    };
    auto expectAirConditioner = [](const CHeatCoolData& b, const CHeatCoolData& s) {
        EXPECT_EQ(b.coolingSystemType, s.coolingSystemType);
        EXPECT_EQ(b.coolingSubtype, s.coolingSubtype);
        EXPECT_EQ(b.coolingCapacityMode, s.coolingCapacityMode);
        EXPECT_FLOAT_EQ(b.coolingCapacity, s.coolingCapacity);
        EXPECT_EQ(b.coolingEfficiency, s.coolingEfficiency);
        EXPECT_EQ(b.coolingEfficiencyKind, s.coolingEfficiencyKind);
        EXPECT_EQ(b.coolingSensibleHeatRatio, s.coolingSensibleHeatRatio);
        EXPECT_EQ(b.coolingVentilationFlow, s.coolingVentilationFlow);
        EXPECT_EQ(b.coolingGlazingPercent, s.coolingGlazingPercent);
        EXPECT_EQ(b.coolingOperation, s.coolingOperation);
        EXPECT_EQ(std::string(b.coolingManufacturer), "Cool");
        EXPECT_EQ(std::string(b.coolingModel), "AC 5");
    };
    {
        SCOPED_TRACE("a heat pump that does not cool, beside an air conditioner");
        *r = CHeatCoolData();
        heatPump(*r, 1);
        // Overrides what the helper has just set: function 1 becomes 2 and cooling operation 2
        // becomes 0, and the cooling field gets its value for a pump that does not cool.
        r->heatPumpFunction = 2, r->heatPumpCooling = 1, r->heatPumpCoolingOperation = 0;
        airConditioner(*r);
        // The core tells a separate air conditioner by its having no
        // cooling operation of its own (the heat pump's would be it).
        r->separateAirConditioner = 1, r->separateCrankcaseHeater = 35.5f, r->coolingOperation = 0;
        const CHeatCoolData sent = *r;
        bridge->TransferHeatingCooling(doc);
        // The blocks are not reset between cases, and the loop above left 2 here and 1 in the next
        // slot, so 1 and 0 show that both were written again.
        EXPECT_EQ(RAWDAT.GENDES(59), 1);
        EXPECT_EQ(RAWDAT.GENDES(101), 0);
        // The record holds two crankcase heaters at this point, the pump's 45.5 and the separate
        // unit's 35.5. The core's air conditioner must get the separate one.
        EXPECT_FLOAT_EQ(COOLCM.ACCch, 35.5f);
        *r = CHeatCoolData();
        bridge->TransferHeatingCoolingBack(doc, 1);
        expectHeatPump(*r, sent);
        expectAirConditioner(*r, sent);
        EXPECT_EQ(r->separateAirConditioner, 1);
        EXPECT_EQ(r->separateCrankcaseHeater, 35.5f);
    }
    {
        SCOPED_TRACE("an air conditioner alone");
        *r = CHeatCoolData();
        // Kind 4 stands for no heat pump, and it must come back as 4 and not as one of the kinds 1
        // to 3.
        r->heatPumpKind = 4;
        airConditioner(*r);
        // With no heat pump, the air conditioner's crankcase heater is kept in the ordinary field,
        // not in the separate one used in the case before, and has to return there.
        r->crankcaseHeater = 55.5f;
        const CHeatCoolData sent = *r;
        bridge->TransferHeatingCooling(doc);
        EXPECT_EQ(COOLCM.ACTYPE, 3);
        EXPECT_EQ(COOLCM.CCI4, 1);
        *r = CHeatCoolData();
        bridge->TransferHeatingCoolingBack(doc, 1);
        EXPECT_EQ(r->heatPumpKind, 4);
        expectAirConditioner(*r, sent);
        EXPECT_EQ(r->crankcaseHeater, 55.5f);
    }
}
