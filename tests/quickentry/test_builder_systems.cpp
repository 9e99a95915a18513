// The systems of a full quick-entry build worked by hand from their rules:
// the space-heating system by fuel and entered type, the heat pumps, the
// year of construction, and the occupants with their base loads.
#include "test_common.h"

#include <cmath>
#include <string>

#include "builder_internal.h"
#include "core_test.h"
#include "qor/house.h"
#include "qor/quickentry.h"

namespace {
using namespace qor;
using namespace qor::qembuild;

class BuilderSystems : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        reset_builder();
        ASSERT_GT(DIRWTH.NSTATN, 0);
        QEM001.QEMOPT(36) = 1;  // weather station 1
        QEM001.QEMOPT(1) = DIRWTH.CTYPTR(1);
        QEM001.QEMOPT(24) = 2;
    }
    static rt::real4& hp(int k) { return HEATPM.HTGREL()(k); }
    // The systems steps; a message box would mean the weather was not loaded.
    bool systems() {
        const bool ok = build_systems();
        EXPECT_EQ(boxes(), 0) << last_box();
        return ok;
    }
};

TEST_F(BuilderSystems, SpaceHeatingByFuelAndEnteredType) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& G = RAWDAT.GENDES;
    // Gas and propane types 1..12 pair into the system types 1..6, the even
    // one of a pair marking GENDES(111) = 2; the efficiency defaults to the
    // seasonal table; the pilot is 25.3 for gas and propane type 1, the
    // flue from the gas (152.4, 127.0, 101.6) or oil / wood tables.
    struct Case {
        int fuel, type;
        float entered;
        int g111, system, fuel_out;
        float efficiency, pilot, flue;
        int fan;
    };
    const Case cases[] = {
        {2, 4, 0, 2, 2, 2, 78, 0, 127.0f, 1},        // gas 4 -> type 2
        {2, 1, 0, 1, 1, 2, 78, 25.3f, 152.4f, 1},    // gas 1: pilot and flue
        {2, 3, 105, 1, 2, 2, 78, 0, 127.0f, 1},      // 105 % is replaced
        {2, 5, 92.5f, 1, 3, 2, 92.5f, 0, 101.6f, 1}, // entered value kept
        {4, 1, 0, 1, 1, 4, 80, 25.3f, 152.4f, 1},    // propane 1
        {4, 8, 0, 2, 4, 4, 82, 0, 0, 1},             // propane 8 -> 4: no flue
        {3, 5, 0, 1, 3, 3, 83, 0, 127.0f, 1},        // oil 5 -> 3
        {5, 3, 0, 1, 3, 5, 50, 0, 203.2f, 1},        // wood keeps its type
        {5, 2, 0, 1, 2, 5, 75, 0, 101.6f, 0},        // wood 2: no fan
        {1, 2, 0, 1, 2, 1, 100, 0, 0, 1},            // electric 2 has a fan
        {0, 7, 0, 1, 1, 1, 100, 0, 0, 0},            // no fuel: baseboards
        {6, 3, 0, 1, 1, 1, 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fuel) + "/" + std::to_string(c.type));
        O(10) = c.fuel, O(11) = c.type, R(11) = c.entered, O(44) = 0;
        G(111) = 0;
        hp(10) = -1, RAWDAT.AIM2R(7) = -1;
        ASSERT_TRUE(systems());
        EXPECT_EQ(G(111), c.g111);
        EXPECT_EQ(RAWDAT.RDI2, c.system);
        EXPECT_EQ(RAWDAT.SPDWSQ(1), c.fuel_out);
        EXPECT_EQ(HEATPM.HPBACKUP, c.fuel_out);
        EXPECT_EQ(RAWCHR.FUELCI().view()[0], CTLCHR.EGOPW.view()[std::size_t(c.fuel_out - 1)]);
        EXPECT_NEAR(R(11), c.efficiency, 1e-4) << "stored back";
        EXPECT_NEAR(hp(3), c.efficiency, 1e-4);
        EXPECT_NEAR(RAWDAT.GENDAT(67), c.efficiency, 1e-4) << "outside rating mode the stored value";
        EXPECT_EQ(G(85), 1);
        EXPECT_NEAR(hp(10), c.pilot, 1e-5);
        EXPECT_NEAR(RAWDAT.AIM2R(7), c.flue, 1e-4);
        EXPECT_FLOAT_EQ(hp(8), 0);
        EXPECT_EQ(HEATPM.FANMODE, c.fan);
        EXPECT_EQ(RAWCHR.HTPUMP().view()[0], 'N');
        if (c.fuel < 1 || c.fuel > 5) {
            EXPECT_EQ(O(11), 1) << "the type is rewritten";
        }
    }
}

TEST_F(BuilderSystems, HeatPumps) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    // Electric type 6: an air heat pump with COP 2.0 and a gas backup of
    // type 3 (no pilot, flue 101.6); the efficiency used is the backup's 78.
    O(10) = 1, O(11) = 6, R(11) = 0;
    ASSERT_TRUE(systems());
    EXPECT_EQ(RAWCHR.HTPUMP().view()[0], 'Y');
    EXPECT_FLOAT_EQ(R(11), 2.0f);
    EXPECT_FLOAT_EQ(hp(3), 2.0f);
    EXPECT_FLOAT_EQ(hp(2), 7.5f);
    EXPECT_FLOAT_EQ(hp(9), 350) << "7.5 x 46.7 = 350.25";
    EXPECT_FLOAT_EQ(hp(1), 60);
    EXPECT_EQ(RAWDAT.SPDWSQ(1), 2);
    EXPECT_EQ(RAWDAT.RDI2, 3);
    EXPECT_EQ(RAWDAT.GENDES(111), 1) << "the backup's type is not an entered gas type";
    EXPECT_FLOAT_EQ(hp(10), 0);
    EXPECT_NEAR(RAWDAT.AIM2R(7), 101.6f, 1e-4);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(67), 78);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(80), 2.0f);
    EXPECT_EQ(HEATPM.HPMODEL, 1);
    EXPECT_EQ(HEATPM.HPSOURCE, 0);
    EXPECT_EQ(HEATPM.HPCUTTYPE, 1);
    // Gas type 12 is the ground-source heat pump (type 6); COP 4.0 is
    // outside 1..3.5 and becomes 1.95.
    O(10) = 2, O(11) = 12, R(11) = 4.0f;
    ASSERT_TRUE(systems());
    EXPECT_EQ(RAWDAT.RDI2, 6);
    EXPECT_EQ(RAWDAT.GENDES(111), 2);
    EXPECT_FLOAT_EQ(R(11), 1.95f);
    EXPECT_FLOAT_EQ(hp(3), 1.95f);
    EXPECT_FLOAT_EQ(hp(4), 3.0f);
    EXPECT_FLOAT_EQ(hp(8), 345);
    EXPECT_FLOAT_EQ(hp(10), 0);
    EXPECT_NEAR(RAWDAT.AIM2R(7), 101.6f, 1e-4);
    EXPECT_EQ(HEATPM.HPMODEL, 2);
    EXPECT_EQ(HEATPM.FANMODE, 1);
}

TEST_F(BuilderSystems, YearOfConstruction) {
    auto& G = RAWDAT.GENDES;
    QEM001.QEMOPT(2) = 1985;
    ASSERT_TRUE(systems());
    EXPECT_EQ(G(7), 1985);
    // No year: the house keeps the year it has.
    QEM001.QEMOPT(2) = 0;
    ASSERT_TRUE(systems());
    EXPECT_EQ(G(7), 1985);
}

TEST_F(BuilderSystems, OccupantsAndBaseLoads) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    RAWDAT.OCCFRC(1) = 0.5f, RAWDAT.OCCFRC(2) = 0.25f;
    // Four occupants with the default base load: 11 + 8.5 x 3^(1/3) = 23.259
    // -> 23.3 kWh/day; 2 adults and 2 children.  The occupant load
    // L = 0.03279 (5 (0.7442 x 4 + 1.6892) + 7 (1.5837 x 4 + 0.9801)) + 1.556
    //   = 0.03279 x 74.5343 + 1.556 = 3.99998; g = 0.05 (23.3 - L) = 0.965001.
    O(24) = 4, O(25) = 1, R(3) = 0;
    ASSERT_TRUE(systems());
    EXPECT_NEAR(R(3), 23.3f, 1e-5);
    EXPECT_EQ(RAWDAT.NUMOCC(1), 2);
    EXPECT_EQ(RAWDAT.NUMOCC(2), 2);
    EXPECT_EQ(RAWDAT.GENDES(32), 4);
    EXPECT_NEAR(RAWDAT.RDR12, 0.016f * 2 * 0.5f + 0.008f * 2 * 0.25f, 1e-6);
    EXPECT_NEAR(RAWDAT.EXTELC, 3.99998f, 1e-4);
    EXPECT_NEAR(RAWDAT.GENDAT(12), 3 * 0.965001f, 1e-4);
    EXPECT_NEAR(RAWDAT.GENDAT(13), 14 * 0.965001f, 1e-4);
    EXPECT_NEAR(RAWDAT.GENDAT(14), 3 * 0.965001f, 1e-4);
    EXPECT_NEAR(RAWDAT.BASTOT, 23.3f, 1e-5);
    EXPECT_FLOAT_EQ(RAWDAT.HOTWAT, 85 + 35 * 4);
    EXPECT_FLOAT_EQ(RAWDAT.DHWDAT(1), 4);
    EXPECT_EQ(RAWDAT.IFOSEQP(1, 1), 1);
    EXPECT_EQ(RAWDAT.IFOSEQP(1, 2), 1);
    // With a gas dryer: D = 0.4838 x 4 = 1.9352 comes off the second share
    // and the total, and goes to the dryer slot as 3.6 D MJ.
    O(46) = 1;
    ASSERT_TRUE(systems());
    EXPECT_NEAR(RAWDAT.GENDAT(13), 14 * 0.965001f - 1.9352f, 1e-4);
    EXPECT_NEAR(R(3), 23.3f - 1.9352f, 1e-4);
    EXPECT_NEAR(RAWDAT.BASTOT, 23.3f - 1.9352f, 1e-4);
    EXPECT_EQ(RAWDAT.IFOSEQP(1, 1), 2);
    EXPECT_EQ(RAWDAT.IFOSEQP(2, 1), 1);
    EXPECT_NEAR(RAWDAT.RFOSEQP(1, 1), 3.6f * 1.9352f, 1e-4);
    O(46) = 0;

    // Adults by household size.
    struct Split { int n, adults; };
    for (const Split s : {Split{1, 1}, Split{2, 2}, Split{3, 2}, Split{5, 2}, Split{6, 3}, Split{7, 3},
                          Split{8, 3}, Split{9, 3}, Split{10, 4}}) {
        O(24) = s.n;
        ASSERT_TRUE(systems());
        EXPECT_EQ(RAWDAT.NUMOCC(1), s.adults) << s.n;
        EXPECT_EQ(RAWDAT.NUMOCC(2), s.n - s.adults) << s.n;
    }

    // An entered base load below the occupant load: L = 0 and the shares
    // are 15 %, 70 %, 15 % of it; the entered value stays.
    O(24) = 4, O(25) = 2, R(3) = 3;
    ASSERT_TRUE(systems());
    EXPECT_FLOAT_EQ(R(3), 3);
    EXPECT_FLOAT_EQ(RAWDAT.EXTELC, 0);
    EXPECT_NEAR(RAWDAT.GENDAT(12), 0.45f, 1e-5);
    EXPECT_NEAR(RAWDAT.GENDAT(13), 2.1f, 1e-5);
    EXPECT_NEAR(RAWDAT.GENDAT(14), 0.45f, 1e-5);
}

}  // namespace
