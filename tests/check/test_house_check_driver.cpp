// The house check driver and the keyword switches of the information
// fields.
#include "test_common.h"

#include "house_check_fixture.h"

namespace {
using namespace hctest;

// The other tests start from this same house and spoil one thing at a time. Their alerts can be
// blamed on that change only as long as the unchanged house gives none.
TEST_F(HouseCheck, AValidHousePassesWithoutAnyBox) {
    EXPECT_EQ(check(), 0) << all_boxes();
    EXPECT_EQ(boxes(), 0) << all_boxes();
}

// The basement is larger than the whole house by 0.31 m3, which is enough for alert 4. Its message
// prints the house volume in the chosen units: 300 m3 or 300 x 35.3147 = 10594.4 ft3.
TEST_F(HouseCheck, UnitIndexIsClampedToMetricOrUs) {
    // The clamped index chooses the units of the volume message.
    struct Case {
        rt::int32 units;
        const char* label;
        const char* house;
    } cases[] = {{0, "m3", "   300.0"}, {-3, "m3", "   300.0"}, {2, "ft3", " 10594.4"}, {4, "ft3", " 10594.4"}};
    for (const auto& c : cases) {
        valid_house();
        // A basement of 12.0124 m x 10 m x 2.5 m holds 300.31 m3.
        basement(1, 12.0124f, 10, 2.5f);
        // Boxes accumulate over the passes, so each pass counts from where it started.
        const int before = boxes();
        EXPECT_EQ(check(c.units), 4) << c.units;
        ASSERT_EQ(boxes(), before + 1) << all_boxes();
        const std::string b = last_box();
        EXPECT_NE(b.find(std::string("Volumes in ") + c.label + ":"), std::string::npos) << b;
        EXPECT_NE(b.find(c.house), std::string::npos) << b;
        EXPECT_NE(b.find("foundations"), std::string::npos) << b;
    }
}

// The second argument of check tells the occasion. With 2 the missing location is accepted
// silently, and with 1 it stops with alert 1.
TEST_F(HouseCheck, MissingWeatherLocationAlertsOnlyBeforeACalculation) {
    RAWDAT.WTHRF = 0;
    EXPECT_EQ(check(1, 2), 0);
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(check(1, 1), 1);
    EXPECT_EQ(boxes_with("no weather location"), 1) << all_boxes();
}

// With GENDES(155) set, types 9 to 13 fold onto 3, 4, 3, 4 and 5 without a message. Without the
// flag 12 is out of range, and 14, 0 and negative types are so even with it. Those become 1 and
// are reported with the type as it was before the reset.
TEST_F(HouseCheck, HouseTypesAreFoldedOrReset) {
    struct Case {
        rt::int16 type, extended, result;
        bool message;
    } cases[] = {{8, 0, 8, false}, {1, 0, 1, false}, {12, 1, 4, false}, {12, 0, 1, true}, {9, 1, 3, false},
                 {11, 1, 3, false}, {10, 1, 4, false}, {13, 1, 5, false}, {14, 1, 1, true}, {0, 0, 1, true},
                 {-2, 1, 1, true}};
    for (const auto& c : cases) {
        RAWDAT.GENDES(1) = c.type;
        RAWDAT.GENDES(155) = c.extended;
        const int before = boxes();
        check();
        EXPECT_EQ(RAWDAT.GENDES(1), c.result) << c.type << " " << c.extended;
        EXPECT_EQ(boxes() - before, c.message ? 1 : 0) << c.type;
        if (c.message) {
            EXPECT_NE(last_box().find(rt::fwrite("(' GenDes[1-1] =',I5,' is out of range (1..7). It has been re-set "
                                                 "to',I3,'.')",
                                                 {c.type, 1})),
                      std::string::npos)
                << last_box();
        }
    }
}

// Stale values are planted in each table, and the check has to clear them itself. Anything a
// caller needs from these elements must be read before the check runs.
TEST_F(HouseCheck, SelectorAndSummaryTablesAreResetBeforeTheChecks) {
    RAWDAT.GENDES(96) = 13;
    SUMMR1.CMPPTR(4, 10, 2) = 7;
    SUMMR1.ZONSUM(2, 3, 1) = 5;
    SUMMR1.ZONSUM(2, 3, 3) = 5;
    RAWDAT.GENDAT(18) = 3;
    check();
    EXPECT_EQ(RAWDAT.GENDES(96), 1);
    EXPECT_EQ(SUMMR1.CMPPTR(4, 10, 2), 0);
    EXPECT_EQ(SUMMR1.ZONSUM(2, 3, 1), 0);
    EXPECT_EQ(SUMMR1.ZONSUM(2, 3, 3), 5);  // the third plane is kept
    EXPECT_EQ(RAWDAT.GENDAT(18), 0);
}

// ---------------------------------------------------------------- switches

TEST_F(HouseCheck, KoolRowSetsTheHeatPumpFromFixedColumns) {
    // Columns: 5-6 fan mode, 7-11 capacity (1 implied decimal), 12-16 COP
    // (2), 17-21 cut-off (1), 22-26 input 4 (1), 27-31 input 5 (2), 32-36
    // input 6 (1), 37-41 low-speed fan, 42-46 input 0, 47-52 last real (1).
    QEM005.INFO5 = "Kool 1  125  250-10.0  100   90    0  300   50 12.5 and a comment";
    // An implied decimal applies only where the field has no point of its own: 125 is read as 12.5
    // and 250 as 2.50, but -10.0 stays -10.0. The fields touch one another, so shifting the text
    // by one column changes the values.
    EXPECT_EQ(check(), 0) << all_boxes();
    const HEATPM_t& h = HEATPM;
    EXPECT_EQ(h.FANMODE, 1);
    EXPECT_FLOAT_EQ(h.HPcap, 12.5f);
    EXPECT_FLOAT_EQ(h.Cop, 2.5f);
    EXPECT_FLOAT_EQ(h.HPCUTT, -10.0f);
    EXPECT_FLOAT_EQ(h.GAUCAP, 10.0f);
    EXPECT_FLOAT_EQ(h.GAUEFF, 0.9f);
    EXPECT_FLOAT_EQ(h.GAUELEC, 0.0f);
    // One column field fills both fan values.
    EXPECT_FLOAT_EQ(h.QFFAN, 300.0f);
    EXPECT_FLOAT_EQ(h.QHPFAN, 300.0f);
    EXPECT_FLOAT_EQ(h.HPOFFW, 50.0f);
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(8), 12.5f);
    EXPECT_TRUE(RAWCHR.HTPUMP() == "Y");
    EXPECT_EQ(h.HPBACKUP, 2);
    EXPECT_EQ(h.HPMODEL, 2);
    EXPECT_EQ(RAWDAT.SPDWSQ(1), 2);
    // The efficiency read as 0.90 is held here as a percentage.
    EXPECT_FLOAT_EQ(RAWDAT.SPDWEF(4), 90.0f);
    EXPECT_EQ(RAWDAT.RDI2, 6);
    EXPECT_EQ(RAWDAT.GENDES(71), 1);
    EXPECT_EQ(RAWDAT.GENDES(104), 1);
    EXPECT_FLOAT_EQ(RAWDAT.SHCAP, 10.0f);
    EXPECT_EQ(RAWDAT.GENDES(92), 1);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(80), 2.5f);
    EXPECT_TRUE(RAWCHR.HSEID0(11) == "KoolMan");
    EXPECT_TRUE(RAWCHR.HSEID0(12) == "KoolMod");
    EXPECT_EQ(h.HPSOURCE, 0);
    EXPECT_EQ(h.HPCUTTYPE, 2);
}

// The letter sits in the COP field, columns 12 to 16. The row is read field by field, so the stop
// leaves it half applied.
TEST_F(HouseCheck, KoolWithALetterStopsTheCheck) {
    QEM005.INFO5 = "Kool 1  125  2x0";
    RAWDAT.WTHRF = 0;       // would give alert 30 if the check went on
    RAWDAT.GENDES(96) = 0;  // would be corrected if the check went on
    EXPECT_EQ(check(), 2004);
    ASSERT_EQ(boxes(), 1) << all_boxes();
    EXPECT_EQ(last_box().find("Kool inputs problem, check the inputs and try again, Err =  2004"), 0u) << last_box();
    EXPECT_EQ(RAWDAT.GENDES(96), 0);
    // The fields before the bad one were stored.
    EXPECT_EQ(HEATPM.FANMODE, 1);
    EXPECT_FLOAT_EQ(HEATPM.HPcap, 12.5f);
    // The heat pump is switched on only after the whole row has been read, so a bad row does not
    // leave it on.
    EXPECT_FALSE(RAWCHR.HTPUMP() == "Y");
}

TEST_F(HouseCheck, KoolAloneReadsZeros) {
    QEM005.INFO5 = "Kool";
    // The 9 shows that blank fields are really stored as zeros and not skipped.
    HEATPM.HPcap = 9;
    EXPECT_EQ(check(), 0) << all_boxes();
    EXPECT_FLOAT_EQ(HEATPM.HPcap, 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.SHCAP, 0.0f);
    EXPECT_TRUE(RAWCHR.HTPUMP() == "Y");
    // A COP of 0 is replaced by the later heat-pump rule, an efficiency of 0
    // by the heating rule.
    EXPECT_FLOAT_EQ(HEATPM.Cop, 2.0f);
    EXPECT_FLOAT_EQ(RAWDAT.SPDWEF(4), 50.0f);
}

// A digit that is not an accepted type, and a blank, which reads as 0, both become 3. A letter
// cannot be read, so nothing is forced and no box appears. The keyword is case-sensitive.
TEST_F(HouseCheck, WoodTypeIsForcedByOneDigit) {
    struct Case {
        const char* info;
        rt::int16 wood;
        bool box;
    } cases[] = {{"Wood=2", 2, true}, {"Wood=7", 3, true}, {"Wood=", 3, true}, {"Wood=x", 0, false},
                 {" Wood=2", 0, false}, {"wood=2", 0, false}};
    for (const auto& c : cases) {
        // The five codes keep the value forced in the previous pass, so they are cleared or the
        // cases that expect 0 would find 3.
        for (int k = 157; k <= 161; ++k) RAWDAT.GENDES(k) = 0;
        QEM005.INFO5 = c.info;
        const int before = boxes();
        EXPECT_EQ(check(), 0) << c.info;
        for (int k = 157; k <= 161; ++k) EXPECT_EQ(RAWDAT.GENDES(k), c.wood) << c.info << " " << k;
        ASSERT_EQ(boxes() - before, c.box ? 1 : 0) << c.info << all_boxes();
        if (c.box) {
            // The box shows the type that was stored, so "Wood=7" reports 3.
            EXPECT_EQ(last_box(), rt::fwrite("('Force Wood Type =',I6)", {c.wood})) << c.info;
        }
    }
}

// Blank text after the keyword reads as 0, while text that is not a number gives the fallback of
// -12. Leading blanks before the number do no harm, as the case with -8 shows.
TEST_F(HouseCheck, BiEnergyReadsItsSwitchOverTemperature) {
    struct Case {
        const char* info;
        rt::real4 t;
    } cases[] = {{"BI-ENERGY", 0.0f}, {"BI-ENERGY -15.5", -15.5f}, {"BI-ENERGYabc", -12.0f}, {"BI-ENERGY     -8", -8.0f}};
    for (const auto& c : cases) {
        QEM005.INFO5 = c.info;
        // The previous pass left 1 here, so it is cleared to make each case prove that the switch
        // sets it.
        HEATPM.HPSOURCE = 0;
        EXPECT_EQ(check(), 0) << c.info << all_boxes();
        // The temperature goes to two places, the house table and the heat-pump block, and the two
        // must agree.
        EXPECT_FLOAT_EQ(RAWDAT.GENDAT(143), c.t) << c.info;
        EXPECT_FLOAT_EQ(HEATPM.HPCUTT, c.t) << c.info;
        EXPECT_EQ(RAWDAT.GENDES(163), 1);
        EXPECT_EQ(HEATPM.HPSOURCE, 1);
        EXPECT_EQ(HEATPM.HPCUTTYPE, 2);
        EXPECT_TRUE(RAWCHR.HSEID0(12) == "Simulated as BI-ENERGY system");
    }
}

TEST_F(HouseCheck, NoTcAndPvSwitches) {
    // Text after the keyword is ignored. Each switch has its own field: NoTC is looked for in
    // INFO4 and PV in INFO6.
    QEM002.INFO4 = "NoTC please";
    QEM005.INFO6 = "PV array";
    check();
    EXPECT_EQ(RAWDAT.GENDES(42), 1);
    EXPECT_EQ(ORBDAT.PV_Module, 1);
    const rt::real4 expected[7] = {45, 0, 10, 0, 5, 95, 100};
    for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(ORBDAT.PVREL()(k), expected[k - 1]) << k;
    EXPECT_TRUE(ORBDAT.PV_MODEL == "User-defined description of PV model");
    EXPECT_TRUE(ORBDAT.PV_MANUFACTURER == "description of PV manufacturer");
}

// One character in front is enough to turn a keyword into plain text, even if it is a blank.
TEST_F(HouseCheck, KeywordsCountOnlyAtTheStartOfTheField) {
    QEM002.INFO4 = " NoTC";
    QEM005.INFO5 = " Kool";
    QEM005.INFO6 = "xPV";
    check();
    EXPECT_EQ(RAWDAT.GENDES(42), 0);
    EXPECT_FALSE(RAWCHR.HTPUMP() == "Y");
    EXPECT_EQ(ORBDAT.PV_Module, 0);
}

// With the log on, "HSECHK" raises the detail-trace level for the check
// only, also when a switch stops it.
class HouseCheckLog : public HouseCheck {
protected:
    // This calls CoreTest::SetUp directly, so HouseCheck's own SetUp does not run. The start with
    // the log takes its place, and the valid house is filled in after it.
    void SetUp() override {
        CoreTest::SetUp();
        boot_with_log();
        valid_house();
    }
};

// The first check stops at the "x" in the fan mode field and the second runs to its end. Both must
// put the level back to 0, so the early return needs the restoring step as much as the normal one.
TEST_F(HouseCheckLog, DetailTraceLevelIsRestoredAfterAStop) {
    DEVICE.IODFLT(7) = 0;
    QEM005.INFO6 = "HSECHK";
    QEM005.INFO5 = "Kool x";
    EXPECT_EQ(check(), 2004);
    EXPECT_EQ(DEVICE.IODFLT(7), 0);
    // The final trace line is shown and logged.
    EXPECT_NE(last_box().find("HseChk ERROR Warning #     2004"), std::string::npos) << all_boxes();
    EXPECT_NE(last_box().find("IUnits = M"), std::string::npos);
    QEM005.INFO5 = "";
    EXPECT_EQ(check(3), 0) << all_boxes();
    EXPECT_EQ(DEVICE.IODFLT(7), 0);
    // Unit index 3 changes the letter to U, but the traced volumes stay in m3: 300.0 and not
    // 10594.4.
    EXPECT_NE(last_box().find("HseChk HseVol,VolHse,EffMF   300.0   300.0  0.5000 IUnits = U"), std::string::npos)
        << last_box();
    // The log is read once after both checks, so it holds the lines of the stopped one and of the
    // complete one.
    const std::string log = log_text();
    EXPECT_NE(log.find("HSECHK GD 136-142  ="), std::string::npos);
    EXPECT_NE(log.find(" DHDBT, DCDBT, DCWBT"), std::string::npos);
}

}  // namespace
