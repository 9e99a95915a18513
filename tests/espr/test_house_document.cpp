// The exporter's view of a house document calculated by the core: what the
// calculation ran is what the model gets.
#include "test_common.h"

#include <filesystem>
#include <string>

#include "core_house_fixture.h"
#include "model/system_data.h"
#include "model/vent_data.h"

#ifdef RUVOVAR_TEST_DATA
namespace {

// The bundled RptTest house read into a document over a booted core.
class HouseDocumentTest : public espr_test::CoreHouseTest {
protected:
    void SetUp() override {
        CoreHouseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(load(home.path / "RptTest.Hdf"));
    }
    CVentData* ventilation() { return record<CVentData>(kTypeVentilation); }
};

// The heat-recovery ventilator's two test points each keep their own
// temperature, efficiency and power: 0 C, 64 %, 100 W and -25 C, 55 %,
// 140 W as the house gives them (the low point's power is not the high
// point's).
TEST_F(HouseDocumentTest, VentilatorTestPointsKeepTheirOwnPowers) {
    CVentData* v = ventilation();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->ventKind, 2);
    v->hrvTestTemp1 = 0;
    v->hrvTestEfficiency1 = 64;
    v->hrvTestPower1 = 100;
    v->hrvTestTemp2 = -25;
    v->hrvTestEfficiency2 = 55;
    v->hrvTestPower2 = 140;
    espr::EspHouseDocument d = exporter();
    ASSERT_TRUE(d.CalculateHouse());
    const espr::EspRunVentilation r = d.RunVentilation();
    ASSERT_TRUE(r.tested);
    EXPECT_FLOAT_EQ(r.high[0], 0);
    EXPECT_FLOAT_EQ(r.high[1], 64);
    EXPECT_FLOAT_EQ(r.high[2], 100);
    EXPECT_FLOAT_EQ(r.low[0], -25);
    EXPECT_FLOAT_EQ(r.low[1], 55);
    EXPECT_FLOAT_EQ(r.low[2], 140);
}

// The conditions of the run whose figures the program reports: the
// general mode runs the house's own set points (23 C main floor, 17 C
// basement) and other fans (10 L/s supply, 28.7 L/s exhaust, 40 W); the
// rating mode the standard 21 C and 19 C and no other fans (its reruns
// count none).
TEST_F(HouseDocumentTest, RunConditionsAreThoseOfTheReportedRun) {
    struct Case {
        int programMode;
        bool standard;
        float main, basement;
        bool otherFans;
    } cases[] = {{0, false, 23, 17, true}, {2, true, 21, 19, false}};
    const bool metric = doc->GetUnitSystem() == 0;
    auto own = [&](float c) { return metric ? c : c * 1.8f + 32; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programMode);
        doc->m_programMode = static_cast<std::int16_t>(c.programMode);
        CTempData* t = record<CTempData>(kTypeTemperatures);
        ASSERT_NE(t, nullptr);
        t->mainHeatingTemp = own(23);
        t->basementHeatingTemp = own(17);
        CVentData* v = ventilation();
        ASSERT_NE(v, nullptr);
        v->ventCode2 = 1;
        v->flowA2 = metric ? 10 : 10 * 2.11888f;
        v->flowB2 = metric ? 28.7f : 28.7f * 2.11888f;
        v->ventValue3 = 40;
        espr::EspHouseDocument d = exporter();
        ASSERT_TRUE(d.CalculateHouse());
        const std::optional<espr::EspRunConditions> r = d.RunConditions();
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->standard, c.standard);
        EXPECT_NEAR(r->mainSetPoint, c.main, 0.01);
        EXPECT_NEAR(r->basementSetPoint, c.basement, 0.01);
        EXPECT_EQ(r->otherFans, c.otherFans);
        if (c.otherFans) {
            EXPECT_NEAR(r->otherSupply, 10, 0.01);
            EXPECT_NEAR(r->otherExhaust, 28.7, 0.01);
            EXPECT_NEAR(r->otherPower, 40, 0.01);
        }
        // The house's records keep their own set points.
        EXPECT_FLOAT_EQ(t->mainHeatingTemp, own(23));
    }
}

}  // namespace
#endif
