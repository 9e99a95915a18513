// The system steps of the house check: ventilation and ducts, floors
// above, supplementary heating, hot water, heating, heat pump and cooling,
// rooms and the closing checks.
#include "test_common.h"

#include <cmath>

#include "house_check_fixture.h"
#include "house_check_internal.h"
#include "qor/weather.h"

namespace {
using namespace hctest;

// ------------------------------------------------------------ ventilation

TEST_F(HouseCheck, HeatRecoveryFlowsAreLevelled) {
    RAWDAT.VNTTYP = 2;
    HRVDAT.HRVTST(1, 1) = 0;
    HRVDAT.HRVTST(1, 2) = -25;
    HRVDAT.VNTSUP = 30;
    HRVDAT.VNTEXH = 30.05f;
    EXPECT_EQ(check(), 0) << all_boxes();
    EXPECT_EQ(boxes(), 0) << all_boxes();
    EXPECT_FLOAT_EQ(HRVDAT.VNTSUP, 30.05f);  // check 7 balances the flows
    // The smaller flow is raised to the larger one, 30 to 31, and a gap of 1 is also reported in a
    // box, where the gap of 0.05 above was closed silently. Either way the status stays 0.
    HRVDAT.VNTSUP = 30;
    HRVDAT.VNTEXH = 31;
    EXPECT_EQ(check(), 0) << all_boxes();
    EXPECT_EQ(boxes_with("balanced"), 1) << all_boxes();
    EXPECT_FLOAT_EQ(HRVDAT.VNTSUP, 31.0f);
    EXPECT_FLOAT_EQ(HRVDAT.VNTEXH, 31.0f);
    EXPECT_FLOAT_EQ(RAWDAT.VNTFLO, 31.0f);
    // The air changes per hour come from the levelled flow: 31 L/s x 3.6 = 111.6 m3/h, over a
    // house of 300 m3, gives 0.372.
    EXPECT_NEAR(RAWDAT.VNTACH, 31 * 3.6 / 300, 1e-6);
}

// Type 3 skips the levelling that type 2 gets: an exhaust of 20 beside a supply of 0 is neither
// reported nor balanced, and VNTFLO takes the 20. HRVPW2 ends up with the 40 entered in HRVPW1.
TEST_F(HouseCheck, FanSystemFlowsStayAsEntered) {
    RAWDAT.VNTTYP = 3;
    HRVDAT.VNTSUP = 0;
    HRVDAT.VNTEXH = 20;
    HRVDAT.HRVPW1 = 40;
    EXPECT_EQ(check(), 0) << all_boxes();
    EXPECT_EQ(boxes(), 0) << all_boxes();
    EXPECT_FLOAT_EQ(RAWDAT.VNTFLO, 20.0f);
    EXPECT_FLOAT_EQ(HRVDAT.VNTSUP, 0.0f);
    EXPECT_FLOAT_EQ(HRVDAT.HRVPW2, 40.0f) << HRVDAT.HRVPW1 << " " << RAWDAT.VNTTYP;
    // No ducts are checked or defaulted outside a heat-recovery ventilator.
    EXPECT_FLOAT_EQ(HRVDAT.REALDD(1, 2), 0.0f);
}

TEST_F(HouseCheck, VentilationWithoutFlowStops) {
    RAWDAT.VNTTYP = 2;
    RAWDAT.GENDES(96) = 0;
    // A supply this small counts as no flow at all, so the message speaks of both flows and the
    // check stops with 165.
    HRVDAT.VNTSUP = 0.00005f;
    EXPECT_EQ(check(), 165);
    EXPECT_EQ(boxes_with("both its supply and its exhaust flow"), 1) << all_boxes();
    EXPECT_EQ(boxes(), 1);
}

// The keeping run has to come first: the run with GENDES(91) = 1 zeroes the very values that show
// whether they were kept.
TEST_F(HouseCheck, OtherFanFlowsAreClearedUnlessKept) {
    HRVDAT.VNTOEX = 10;
    HRVDAT.HVR15 = 5;
    RAWDAT.GENDAT(63) = 8;
    RAWDAT.GENDES(91) = 2;
    check();
    EXPECT_FLOAT_EQ(HRVDAT.VNTOEX, 10.0f);
    RAWDAT.GENDES(91) = 1;
    check();
    EXPECT_FLOAT_EQ(HRVDAT.VNTOEX, 0.0f);
    EXPECT_FLOAT_EQ(HRVDAT.HVR15, 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(63), 0.0f);
}

// The first index is the duct, 1 for supply and 2 for exhaust. Each unusable entry is replaced on
// its own, so the supply duct is filled with defaults while the exhaust duct keeps the values
// entered for it.
TEST_F(HouseCheck, DuctsGetTheirDefaults) {
    RAWDAT.VNTTYP = 2;
    HRVDAT.HRVTST(1, 1) = 0;
    HRVDAT.HRVTST(1, 2) = -25;
    HRVDAT.VNTSUP = HRVDAT.VNTEXH = 30;
    HRVDAT.INTDD(1, 2) = -1;
    HRVDAT.INTDD(2, 2) = 3;
    // These two lengths bracket the limit below which an entry counts as not given: 0.005 becomes
    // the default 3, 0.02 is kept.
    HRVDAT.REALDD(1, 1) = 0.005f;
    HRVDAT.REALDD(2, 1) = 0.02f;
    HRVDAT.REALDD(2, 2) = 100;
    HRVDAT.REALDD(2, 3) = 2;
    EXPECT_EQ(check(), 0) << all_boxes();
    EXPECT_EQ(HRVDAT.INTDD(1, 2), 1);
    EXPECT_EQ(HRVDAT.INTDD(2, 2), 3);
    EXPECT_EQ(HRVDAT.INTDD(1, 3), 2);
    EXPECT_FLOAT_EQ(HRVDAT.REALDD(1, 1), 3.0f);
    EXPECT_FLOAT_EQ(HRVDAT.REALDD(1, 2), 152.4f);
    EXPECT_FLOAT_EQ(HRVDAT.REALDD(1, 3), 0.7f);
    EXPECT_FLOAT_EQ(HRVDAT.REALDD(2, 1), 0.02f);
    EXPECT_FLOAT_EQ(HRVDAT.REALDD(2, 2), 100.0f);
    EXPECT_FLOAT_EQ(HRVDAT.REALDD(2, 3), 2.0f);
}

// Two misplaced ducts give two boxes but a single status 5; the codes are not added up as they are
// for supplementary heaters. The location is reported and left as entered, so INTDD(1,1) is still
// 3 afterwards.
TEST_F(HouseCheck, DuctsInMissingPartsAlertAndTheCheckGoesOn) {
    RAWDAT.VNTTYP = 2;
    HRVDAT.HRVTST(1, 1) = 0;
    HRVDAT.HRVTST(1, 2) = -25;
    HRVDAT.VNTSUP = HRVDAT.VNTEXH = 30;
    HRVDAT.INTDD(1, 1) = 3;  // attic, but the house has no attic ceiling
    HRVDAT.INTDD(2, 1) = 1;  // basement, but the house has none
    // GENDAT(117) serves several tests as a marker: a late step turns 0 into 1.1, so 1.1 shows
    // that the check went on and 0 that it stopped earlier.
    RAWDAT.GENDAT(117) = 0;  // corrected by a later step
    EXPECT_EQ(check(), 5);
    EXPECT_EQ(boxes_with("The supply duct is in the Attic"), 1) << all_boxes();
    EXPECT_EQ(boxes_with("The exhaust duct is in the Basement"), 1) << all_boxes();
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(117), 1.1f);
    EXPECT_EQ(HRVDAT.INTDD(1, 1), 3);
}

TEST_F(HouseCheck, AFailedAirLeakageCheckStops) {
    // The blank type letter matters here: with a tabled letter the check does not depend on the
    // blower-door values in this way.
    RAWCHR.HSETYP() = " ";
    RAWDAT.GENDES(103) = 1;  // blower-door test without a leakage area
    RAWDAT.GENDES(96) = 0;
    EXPECT_EQ(check(), 4);
    EXPECT_EQ(boxes_with("blower-door test"), 1) << all_boxes();
    EXPECT_EQ(RAWDAT.GENDES(96), 1);          // corrected before the stop
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(117), 0.0f);  // not after it
}

// ----------------------------------------------- floors above and volume

TEST_F(HouseCheck, FloorsAboveAreDefaultedInAHouseWithABasement) {
    // A basement registers its floor as the floors above it: the house check
    // finds them and defaults nothing, but corrects the basement fraction.
    basement(1, 9, 9);  // 81 m2
    RAWDAT.SplitGn = 1.5f;
    EXPECT_EQ(check(), 0) << all_boxes();
    EXPECT_EQ(boxes(), 0) << all_boxes();
    EXPECT_EQ(CALDAT.HtdBsm, 1);
    EXPECT_FLOAT_EQ(RAWDAT.SplitGn, 0.15f);
    EXPECT_EQ(RAWDAT.NTRIES(26), 1);
    EXPECT_FLOAT_EQ(CALDAT.AREA(26), 81.0f);
    // SECTAD gets the side of a square with the floor's area: the root of 81 is 9.
    EXPECT_FLOAT_EQ(RAWDAT.SECTAD(11, 1, 1), 9.0f);
    EXPECT_EQ(RAWDAT.WCFINT(18, 2, 1), 2);

    // A basement without floors above (which the foundation check never
    // leaves): the step defaults them from the ceiling area.
    CALDAT.HtdBsm = 1;
    CALDAT.AREA(1) = 81;
    CALDAT.AREA(26) = 0;
    RAWDAT.NTRIES(26) = 0;
    RAWDAT.SECTAD(11, 1, 1) = 0;
    RAWDAT.WCFINT(18, 2, 1) = 0;
    RAWCHR.WCFCOD(18, 1) = "1234";
    RAWDAT.SplitGn = 1.5f;
    // The step is called directly, because a full check would run the foundation check first and
    // register the floors again, leaving nothing to default.
    hsechk::floors_above();
    EXPECT_EQ(boxes_with("Floors Above defaulted (Hmm, seems odd!)"), 1) << all_boxes();
    EXPECT_FLOAT_EQ(RAWDAT.SplitGn, 0.15f);
    EXPECT_EQ(RAWDAT.NTRIES(26), 1);
    EXPECT_FLOAT_EQ(CALDAT.AREA(26), 81.0f);
    EXPECT_FLOAT_EQ(CALDAT.ARNET(26), 81.0f);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(26, 1), 81.0f);
    EXPECT_FLOAT_EQ(RAWDAT.SECTAD(11, 1, 1), 9.0f);
    EXPECT_EQ(RAWDAT.WCFINT(18, 2, 1), 2);
    EXPECT_TRUE(RAWCHR.WCFCOD(18, 1) == "0000000000");
    // The defaulted floor has a resistance of 0.5: 81 / 0.5 = 162, and 81 / 162 gives 0.5 back.
    // The 1e-6 in the divisor hardly shifts the result.
    EXPECT_NEAR(CALDAT.RVALUE(26), 81 / (81 / 0.5 + 1e-6), 1e-6);
}

// The resistance of the whole is total area over the sum of area / resistance, not a mean of the
// resistances. Without entries it is 0.
TEST_F(HouseCheck, FloorsAboveResistanceFromTheEntries) {
    RAWDAT.SplitGn = 0.3f;
    RAWDAT.NTRIES(26) = 2;
    CALDAT.ELAREA(26, 1) = 40;
    CALDAT.ELRVAL(26, 1) = 2;
    CALDAT.ELAREA(26, 2) = 10;
    CALDAT.ELRVAL(26, 2) = 0.05f;  // counts as 0.1
    check();
    // 40 / 2 = 20 and 10 / 0.1 = 100, so the result is 50 / 120 = 0.417. With the entered 0.05 the
    // second term would be 200 and the result 0.227.
    EXPECT_NEAR(CALDAT.RVALUE(26), 50 / (20 + 100 + 1e-6), 1e-6);
    EXPECT_FLOAT_EQ(RAWDAT.SplitGn, 0.0f);  // no basement
    RAWDAT.NTRIES(26) = 0;
    check();
    EXPECT_FLOAT_EQ(CALDAT.RVALUE(26), 0.0f);
    EXPECT_EQ(boxes(), 0);
}

// The two basements bracket the tolerance for a house of 300 m3: foundations 0.25 m3 larger pass,
// 0.31 m3 larger stop the check with 4.
TEST_F(HouseCheck, HouseVolumeMayFallShortOfTheFoundationsBy03) {
    // The foundation check derives the basement volume: floor x height.
    basement(1, 12.01f, 10, 2.5f);  // 300.25 m3
    RAWDAT.GENDAT(3) = 150;         // cleared by the foundation check
    EXPECT_EQ(check(), 0) << all_boxes();
    EXPECT_NEAR(RAWDAT.GENDAT(2), 300.25, 1e-3);
    basement(1, 12.0124f, 10, 2.5f);  // 300.31 m3
    // Back to 0, since the run that passed has reached the step that raises it to 1.1; otherwise
    // the marker could not show the stop.
    RAWDAT.GENDAT(117) = 0;
    EXPECT_EQ(check(), 4);
    EXPECT_EQ(boxes_with("smaller than the volume of its"), 1) << all_boxes();
    EXPECT_NE(last_box().find("house     300.0, foundations     300.3"), std::string::npos) << last_box();
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(117), 0.0f);  // later steps skipped
}

// ------------------------------------------------- supplementary heating

TEST_F(HouseCheck, SupplementaryHeaterServesItsShareOfTheMainFloor) {
    RAWDAT.HSEVOL = 250;  // 100 m2 of main floor at 2.5 m
    RAWDAT.GENDES(24) = 1;
    RAWDAT.SUPINT(1, 4) = 3;
    RAWDAT.SUPINT(1, 5) = 1;
    RAWDAT.SUPREL(1, 1) = 50;
    RAWDAT.SUPREL(1, 2) = 10;
    RAWDAT.SUPREL(1, 3) = 80;
    // A leftover from an earlier run: the step must clear entries of the table that the present
    // heaters do not fill.
    PARM.SUPCAL(20) = 7;
    EXPECT_EQ(check(), 0) << all_boxes();
    // 10 kW is 10000 W, and the heater serves 50 of the 100 m2, so half of it counts: 5000 W.
    EXPECT_FLOAT_EQ(PARM.SUPCAL(1), 5000.0f);
    EXPECT_FLOAT_EQ(PARM.SUPCAL(20), 0.0f);
    // At usage level 3 every month gets 25, not the entered percentage of 80.
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(RAWDAT.SCHEDULE(4, m), 25.0f);
    // Capacity in Btu/h, and 2 m2 beyond the floor area still passes.
    RAWDAT.SUPINT(1, 6) = 2;
    RAWDAT.SUPREL(1, 2) = 34121.4f;
    RAWDAT.SUPREL(1, 1) = 102;
    EXPECT_EQ(check(), 0) << all_boxes();
    // 34121.4 Btu/h is 10000 W. The share is held at 1 although 102 m2 is more than the floor has;
    // unlimited it would give 10200 W.
    EXPECT_NEAR(PARM.SUPCAL(1), 34121.4 * 0.2930711, 0.5);
}

// Heater j fails with status 594 + j, and these are added to the status already there: 1 + 595 +
// 596 = 1192. A caller therefore cannot compare the status with one code when several things fail.
TEST_F(HouseCheck, SupplementaryHeaterErrorsAddUpAndTheCheckGoesOn) {
    RAWDAT.WTHRF = 0;  // status 1
    RAWDAT.HSEVOL = 250;
    for (int j = 1; j <= 2; ++j) {
        RAWDAT.GENDES(23 + j) = 1;
        RAWDAT.SUPINT(j, 4) = 6;
        RAWDAT.SUPREL(j, 2) = 5;
        RAWDAT.SUPREL(j, 3) = 100;
    }
    RAWDAT.SUPINT(1, 5) = 2;  // basement, but the house has none
    RAWDAT.SUPINT(2, 5) = 1;
    // 2.5 m2 more than the 100 m2 of main floor is refused, while the 2 m2 of the test before
    // passes.
    RAWDAT.SUPREL(2, 1) = 102.5f;
    RAWDAT.GENDAT(117) = 0;
    EXPECT_EQ(check(), 1 + 595 + 596);
    EXPECT_EQ(boxes_with("has no basement"), 1) << all_boxes();
    EXPECT_EQ(boxes_with("Supplementary heating system 2: the Main floors has   100.0 m2 of floor, less than the   102.5 m2"),
              1)
        << all_boxes();
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(117), 1.1f);
    EXPECT_FLOAT_EQ(PARM.SUPCAL(1), 0.0f);
    EXPECT_FLOAT_EQ(PARM.SUPCAL(9), 0.0f);
}

// Unlike a heater in the wrong place, this error ends the check at once, so the marker GENDAT(117)
// stays 0. The percentage is tested even at level 1, where the heater has no capacity.
TEST_F(HouseCheck, SupplementaryScheduleStopsOnAPercentageBelowOne) {
    RAWDAT.SUPINT(1, 4) = 1;  // used at level 1: no capacity, schedule 0
    RAWDAT.SUPREL(1, 3) = 0.5f;
    RAWDAT.GENDAT(117) = 0;
    EXPECT_EQ(check(), 1234);
    EXPECT_EQ(boxes_with("Supplementary heating system 1: its percentage input is below 1"), 1) << all_boxes();
    EXPECT_FLOAT_EQ(RAWDAT.SCHEDULE(4, 6), 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(117), 0.0f);
}

// ------------------------------------------------------------- hot water

TEST_F(HouseCheck, HotWaterDrawFollowsTheOccupants) {
    // GENDES(17) sets the direction: with 1 the occupants give the draw, 2 + 1 = 3 of them giving
    // 190; with 2 the entered draw gives the number of occupants in DHWDAT(1).
    RAWDAT.GENDES(17) = 1;
    RAWDAT.NUMOCC(1) = 2;
    RAWDAT.NUMOCC(2) = 1;
    check();
    EXPECT_FLOAT_EQ(RAWDAT.HOTWAT, 190.0f);
    EXPECT_FLOAT_EQ(RAWDAT.DHWDAT(1), 3.0f);
    RAWDAT.GENDES(17) = 2;
    RAWDAT.HOTWAT = 50;
    check();
    // A draw of 50 is too small for even one occupant, and the result is 0 rather than a negative
    // number.
    EXPECT_FLOAT_EQ(RAWDAT.DHWDAT(1), 0.0f);
    RAWDAT.HOTWAT = 225;
    check();
    EXPECT_FLOAT_EQ(RAWDAT.DHWDAT(1), 4.0f);
}

TEST_F(HouseCheck, HotWaterTemperatureBounds) {
    // Each pair is the entered temperature and the one expected after the check. Both bounds, 30
    // and 90, are allowed; a value outside is replaced by 55, not moved to the nearer bound.
    const rt::real4 cases[][2] = {{90, 90}, {30, 30}, {90.5f, 55}, {29, 55}, {60, 60}};
    for (const auto& c : cases) {
        RAWDAT.DHWDAT(2) = c[0];
        check();
        EXPECT_FLOAT_EQ(RAWDAT.DHWDAT(2), c[1]) << c[0];
    }
}

TEST_F(HouseCheck, HotWaterCodesAreReset) {
    // Fuel 7 takes any equipment.
    RAWDAT.NDHWTYP(1) = 99;
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(boxes(), 0) << all_boxes();
    // A bad primary equipment wipes both systems.
    RAWDAT.SPDWSQ(2) = 2;
    RAWDAT.NDHWTYP(3) = 3;
    // The allowed equipment depends on the fuel: for fuel 3 it runs from 1 to 3, so 4 is refused.
    // Both fuels then become 7 and the number of systems 0, although the secondary fuel was in
    // range.
    RAWDAT.NDHWTYP(1) = 4;
    RAWDAT.NDHWTYP(4) = 2;
    RAWDAT.NDHWTYP(2) = 5;
    check();
    EXPECT_EQ(boxes_with("DHW primary equipment out of range 1..  3 BooBoo =    4"), 1) << all_boxes();
    EXPECT_EQ(RAWDAT.NDHWTYP(3), 7);
    EXPECT_EQ(RAWDAT.NDHWTYP(4), 7);
    EXPECT_EQ(RAWDAT.NDHWTYP(2), 1);
    EXPECT_EQ(RAWDAT.SPDWSQ(2), 0);
    // A bad secondary fuel resets only the secondary system.
    RAWDAT.SPDWSQ(2) = 2;
    RAWDAT.NDHWTYP(3) = 2;
    RAWDAT.NDHWTYP(1) = 3;
    RAWDAT.NDHWTYP(4) = 0;
    check();
    EXPECT_EQ(boxes_with("DHW secondary fuel out of range 1..7 BooBoo =    0"), 1) << all_boxes();
    EXPECT_EQ(RAWDAT.NDHWTYP(3), 2);
    EXPECT_EQ(RAWDAT.NDHWTYP(4), 7);
    EXPECT_EQ(RAWDAT.SPDWSQ(2), 1);
}

// The value 2001 suppresses the box but not the correction: fuel 9 still becomes 7.
TEST_F(HouseCheck, HotWaterPrimaryCodeBoxIsSilentDuringAWizardBuild) {
    DEVICE.IODFLT(23) = 2001;
    RAWDAT.NDHWTYP(3) = 9;
    check();
    EXPECT_EQ(boxes_with("DHW primary fuel"), 0) << all_boxes();
    EXPECT_EQ(RAWDAT.NDHWTYP(3), 7);
}

TEST_F(HouseCheck, HotWaterTankInAMissingBasement) {
    RAWDAT.SPDWSQ(2) = 2;
    RAWDAT.NDHWTYP(3) = 2;
    RAWDAT.NDHWTYP(1) = 1;
    RAWDAT.NDHWTYP(4) = 2;
    RAWDAT.NDHWTYP(2) = 1;
    // Entries 7 and 8 hold where the primary and the secondary tank stand: 2 is the basement, 4
    // the crawl space.
    RAWDAT.NDHWTYP(7) = 2;
    RAWDAT.NDHWTYP(8) = 1;
    RAWDAT.WTHRF = 0;  // status 1 is replaced
    EXPECT_EQ(check(), 197);
    EXPECT_EQ(boxes_with("Primary hot-water tank stands in the Basement"), 1) << all_boxes();
    EXPECT_EQ(RAWDAT.NDHWTYP(7), 2);
    // A solar first system is not tested; one system with fuel 6 passes.
    RAWDAT.SPDWSQ(2) = 1;
    RAWDAT.NDHWTYP(3) = 6;
    // With fuel 6 the tank's place is not examined, so the 1 of the absent weather station comes
    // through instead of 197.
    EXPECT_EQ(check(), 1);
    // Both in conflict: the second is named.
    RAWDAT.SPDWSQ(2) = 2;
    RAWDAT.NDHWTYP(3) = 2;
    RAWDAT.NDHWTYP(8) = 4;  // crawl space, none here
    EXPECT_EQ(check(), 197);
    EXPECT_NE(last_box().find("Secondary hot-water tank stands in the Crawl space"), std::string::npos) << last_box();
}

// --------------------------------------------------------- space heating

TEST_F(HouseCheck, HeatingEfficiencyAndFuel) {
    RAWDAT.SPDWSQ(1) = 6;
    RAWDAT.SPDWEF(4) = 0.5f;
    check();
    // System 6 is out of range and becomes 1. The efficiency entered as the fraction 0.5 is copied
    // to GENDAT(67), and SPDWEF(4) ends as a percentage, 50.
    EXPECT_EQ(RAWDAT.SPDWSQ(1), 1);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(67), 0.5f);
    EXPECT_FLOAT_EQ(RAWDAT.SPDWEF(4), 50.0f);
    EXPECT_EQ(RAWDAT.GENDES(85), 1);
    // A steady-state efficiency of an electric system passes unchanged.
    RAWDAT.GENDAT(67) = 95;
    RAWDAT.GENDES(85) = 2;
    check();
    EXPECT_FLOAT_EQ(RAWDAT.SPDWEF(4), 95.0f);
    // Gas furnace: the conversion's line for equipment 2, table 1.
    RAWDAT.SPDWSQ(1) = 2;
    RAWDAT.RDI2 = 2;
    RAWDAT.GENDES(111) = 1;
    RAWDAT.GENDAT(67) = 80;
    check();
    // 0.548 x 80 + 38.31 = 82.15, whereas the electric system above kept its 95 without
    // conversion.
    EXPECT_NEAR(RAWDAT.SPDWEF(4), 0.548 * 80 + 38.31, 1e-4);
    RAWDAT.GENDES(71) = 1;
    RAWDAT.SHCAP = 12;
    check();
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(55), 12.0f);
    EXPECT_EQ(SUMMR1.PTRS(12), 4);
    EXPECT_EQ(SUMMR1.PTRS(13), 2);
}

TEST_F(HouseCheck, FurnaceFanPowers) {
    // One row is a fan mode with its switches and the three powers expected. g104 = 2 has the
    // powers derived from the capacities, g122 = 2 selects the reduced factors, and low, high and
    // extra are read from QFFAN, QHPFAN and GENDAT(97).
    struct Case {
        rt::int16 mode, g104, g122;
        const char* heat_pump;
        rt::real4 low, high, extra;
    } cases[] = {
        {1, 2, 1, "N", 388.0f, 77.0f, 0.0f},      // 19.4 W/kW x 20 kW; high speed kept
        {3, 2, 1, "N", 388.0f, 77.0f, 310.4f},    // fan mode 3: 0.8 x 388
        {1, 2, 1, "Y", 467.0f, 467.0f, 0.0f},     // 46.7 x 10 kW heat pump exceeds 388
        {3, 2, 2, "N", 239.36f, 77.0f, 122.2232f},  // reduced factors 11.968 and 0.510625
        {0, 2, 1, "N", 0.0f, 0.0f, 0.0f},         // no fan
        {1, 1, 1, "N", 55.0f, 55.0f, 0.0f},       // not derived: high speed := low speed
    };
    for (const auto& c : cases) {
        // The check overwrites its own inputs, so each row sets them all again. 55, 77 and 9
        // differ from the derived values and show which entries were left alone.
        HEATPM.FANMODE = c.mode;
        RAWDAT.GENDES(104) = c.g104;
        RAWDAT.GENDES(122) = c.g122;
        RAWCHR.HTPUMP() = c.heat_pump;
        RAWDAT.SHCAP = 20;
        HEATPM.HPcap = 10;
        HEATPM.QFFAN = 55;
        HEATPM.QHPFAN = 77;
        RAWDAT.GENDAT(97) = 9;
        check();
        EXPECT_NEAR(HEATPM.QFFAN, c.low, 1e-3) << c.mode << c.heat_pump;
        EXPECT_NEAR(HEATPM.QHPFAN, c.high, 1e-3) << c.mode << c.heat_pump;
        // In mode 1 without derivation GENDAT(97) is not written and keeps its 9; the row's extra
        // column does not apply there.
        EXPECT_NEAR(RAWDAT.GENDAT(97), c.mode == 1 && c.g104 == 1 ? 9.0f : c.extra, 1e-3) << c.mode;
    }
    EXPECT_EQ(SUMMR1.PTRS(12), 4);
    HEATPM.FANMODE = 2;
    check();
    EXPECT_EQ(SUMMR1.PTRS(12), 1);
    EXPECT_EQ(SUMMR1.PTRS(13), 1);
}

// GENDES(132) decides on the pump power: 1 keeps the entered 120, 2 replaces it by 92, or by 57
// when GENDES(133) is 2, and 0 clears it. The runs build on each other, so their order matters.
TEST_F(HouseCheck, CombinedSystemPumpPower) {
    RAWDAT.GENDAT(121) = 120;
    RAWDAT.GENDES(132) = 1;
    check();
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(121), 120.0f);
    EXPECT_EQ(RAWDAT.NDHWTYP(1), 2);
    EXPECT_EQ(RAWDAT.GENDES(113), 1);
    RAWDAT.GENDES(132) = 2;
    check();
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(121), 92.0f);
    RAWDAT.GENDES(133) = 2;
    check();
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(121), 57.0f);
    RAWDAT.GENDES(132) = 0;
    check();
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(121), 0.0f);
}

// ------------------------------------------------- heat pump and cooling

TEST_F(HouseCheck, HeatPumpRatings) {
    // A rating of 0 counts as not entered and is filled from Cop; a rating of 150 is out of range
    // and makes Cop 2.
    RAWDAT.GENDAT(80) = 0;
    HEATPM.Cop = 3.2f;
    check();
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(80), 3.2f);
    EXPECT_EQ(RAWDAT.GENDES(92), 1);
    RAWDAT.GENDAT(80) = 150;
    check();
    EXPECT_FLOAT_EQ(HEATPM.Cop, 2.0f);
    // A seasonal rating is converted with the station's region.
    rt::int32 region = 0;
    // The expected value depends on the region of the fixture's station, so the test asks for it:
    // a rating of 7 gives 3.082 in region 2 and 3.412 elsewhere.
    CANUS(region);
    RAWDAT.GENDAT(80) = 7;
    RAWDAT.GENDES(92) = 2;
    check();
    const double expected = region == 2 ? 0.282 * 7 + 1.108 : 0.376 * 7 + 0.78;
    EXPECT_NEAR(HEATPM.Cop, expected, 1e-5);
    // The air conditioner's seasonal rating.
    RAWDAT.GENDAT(81) = 12;
    RAWDAT.GENDES(93) = 2;
    RAWCHR.AIRCON() = "Y";
    check();
    // 0.115 x 12 + 1.428 = 2.808; GENDES(93) = 2 marks the rating as seasonal, as GENDES(92) does
    // for the heat pump.
    EXPECT_NEAR(COOLCM.ACRCOP, 0.115 * 12 + 1.428, 1e-5);
}

TEST_F(HouseCheck, CoolingSetPointAndBadAirConditioner) {
    RAWCHR.AIRCON() = "Y";
    RAWDAT.GENDAT(81) = 3;
    // 20 is too low a set point and becomes 24; 21 below is accepted as it stands.
    COOLCM.COOLTS = 20;
    check();
    EXPECT_FLOAT_EQ(COOLCM.COOLTS, 24.0f);
    EXPECT_FLOAT_EQ(COOLCM.ACRSHR, 0.76f);
    COOLCM.COOLTS = 21;
    check();
    EXPECT_FLOAT_EQ(COOLCM.COOLTS, 21.0f);
    EXPECT_EQ(boxes(), 0);
    // A COP of 0.4: one box, no cooling, the defaults are not applied.
    RAWDAT.GENDAT(81) = 0.4f;
    COOLCM.COOLTS = 25;
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(boxes(), 1);
    // The message still shows Y because it is composed before the air conditioner is switched off.
    // The status stays 0: this is a correction, not a failure.
    EXPECT_EQ(last_box(), " HseChk A/C COP is Bad=Y  0.4000");
    EXPECT_TRUE(RAWCHR.AIRCON() == "N");
    EXPECT_FLOAT_EQ(COOLCM.COOLTS, 25.0f);
    EXPECT_FLOAT_EQ(COOLCM.ACRCOP, 0.4f);
}

TEST_F(HouseCheck, NoCoolingTakesTheDefaults) {
    RAWDAT.GENDES(12) = 0;
    COOLCM.COOLTS = 18;
    check();
    EXPECT_FLOAT_EQ(COOLCM.COOLTS, 24.0f);
    EXPECT_FLOAT_EQ(COOLCM.ACRCOP, 3.0f);
    EXPECT_FLOAT_EQ(COOLCM.ACRSHR, 0.76f);
    EXPECT_EQ(RAWDAT.GENDES(12), 7);
}

// The check itself switches AIRCON on and copies the heat pump's values into the cooling data: the
// COP of 2.8 to ACRCOP and the 60 of HPOFFW to ACCch.
TEST_F(HouseCheck, HeatPumpCoolsInPlaceOfAnAirConditioner) {
    RAWCHR.HTPUMP() = "Y";
    RAWDAT.GENDES(101) = 1;
    RAWDAT.GENDAT(80) = 2.8f;
    HEATPM.HPOFFW = 60;
    check();
    EXPECT_TRUE(RAWCHR.AIRCON() == "Y");
    EXPECT_FLOAT_EQ(COOLCM.ACRCOP, 2.8f);
    EXPECT_EQ(COOLCM.CCI1, 1);
    EXPECT_EQ(COOLCM.CCI2, 3);
    EXPECT_FLOAT_EQ(COOLCM.ACCch, 60.0f);
    // In the rating mode nothing changes.
    RAWCHR.AIRCON() = "N";
    RAWDAT.GENDES(87) = 2;
    check();
    EXPECT_TRUE(RAWCHR.AIRCON() == "N");
}

TEST_F(HouseCheck, CooledButUnheatedBasementIsNotCooled) {
    RAWCHR.AIRCON() = "Y";
    RAWDAT.GENDAT(81) = 3;
    basement(1, 10, 5);  // the floors above it: 50 m2
    RAWDAT.SplitGn = 0.2f;
    // 2 here means a basement that is not heated, and 1 in GENDES(19) one that is cooled. The
    // check warns and changes the latter to 2.
    RAWDAT.GENDES(18) = 2;
    RAWDAT.GENDES(19) = 1;
    check();
    EXPECT_EQ(boxes_with("WARNING: Basement is NOT heated"), 1) << all_boxes();
    EXPECT_EQ(RAWDAT.GENDES(19), 2);
}

// ----------------------------------------------------------------- rooms

TEST_F(HouseCheck, RoomsWithoutKitchenOrLivingRoom) {
    // Two rooms, neither a kitchen nor a living room, give one message for each kind, and both
    // name room 1 as the one that receives the gains.
    ROOMDAT.NROOMS = 2;
    ROOMDATC.ROOMNAME(1) = "Bedroom 2";
    ROOMDAT.IROOMFLAGS(2, 2) = 5;
    check();
    EXPECT_EQ(boxes_with("There are no Kitchens defined, the Kitchen gains will be put into Room #1 (Bedroom 2)."), 1)
        << all_boxes();
    EXPECT_EQ(boxes_with("There are no Living rooms or Dining Rooms defined, the People gains will be put into Room "
                         "#1 (Bedroom 2)."),
              1)
        << all_boxes();
    EXPECT_EQ(boxes(), 2);
}

TEST_F(HouseCheck, RoomMessagesAreSilencedOrSatisfied) {
    // No rooms: no messages.
    check();
    EXPECT_EQ(boxes(), 0);
    // GENDES(155) = 1: no messages.
    ROOMDAT.NROOMS = 1;
    RAWDAT.GENDES(155) = 1;
    check();
    EXPECT_EQ(boxes(), 0);
    // A kitchen and a living room in a basement count.
    RAWDAT.GENDES(155) = 0;
    basement(1, 8, 6);
    BSMT96.IFNDATN(1, 5) = 1;
    walkout(2, 6, 4);
    BSMT96.IFNDATN(2, 5) = 3;
    check();
    EXPECT_EQ(boxes(), 0) << all_boxes();
    // A blank first room name shows one blank.
    BSMT96.IFNDATN(2, 5) = 0;
    check();
    EXPECT_EQ(boxes_with("into Room #1 ( )."), 1) << all_boxes();
}

// --------------------------------------------------------- closing steps

TEST_F(HouseCheck, EffectiveMassFractionOutOfRangeGoesOn) {
    const struct {
        rt::real4 f;
        rt::int32 status;
    } cases[] = {{1.0f, 0}, {0.0f, 20000617}, {-0.2f, 20000617}, {1.01f, 20000617}};
    for (const auto& c : cases) {
        CALDAT.EffMF = c.f;
        RAWDAT.GENDAT(118) = 0.85f;
        // Boxes pile up over the loop, so the count before the run is subtracted.
        const int before = boxes();
        EXPECT_EQ(check(), c.status) << c.f;
        EXPECT_EQ(boxes() - before, c.status != 0 ? 1 : 0);
        EXPECT_FLOAT_EQ(RAWDAT.GENDAT(118), 1.0f);  // the check went on
    }
    EXPECT_NE(last_box().find("effective mass fraction    1.0100"), std::string::npos) << last_box();
}

TEST_F(HouseCheck, FactorRanges) {
    // Each row is the value entered in both factors, then the result for GENDAT(117) and for
    // GENDAT(118). Both accept 0.9 to 1.4 with the bounds, but the replacement differs: 1.1 for
    // the first, 1 for the second.
    const rt::real4 cases[][3] = {{1.4f, 1.4f, 1.4f}, {0.9f, 0.9f, 0.9f}, {0.85f, 1.1f, 1.0f}, {1.41f, 1.1f, 1.0f}};
    for (const auto& c : cases) {
        RAWDAT.GENDAT(117) = c[0];
        RAWDAT.GENDAT(118) = c[0];
        check();
        EXPECT_FLOAT_EQ(RAWDAT.GENDAT(117), c[1]) << c[0];
        EXPECT_FLOAT_EQ(RAWDAT.GENDAT(118), c[2]) << c[0];
    }
}

TEST_F(HouseCheck, DesignTemperaturesOfTheCity) {
    // City 3 is read from the table below, so the test ends here if the table is shorter.
    ASSERT_GE(DIRNRC.NRCCTY, 3);
    RAWDAT.GENDES(173) = 3;
    check();
    EXPECT_FLOAT_EQ(PARM.DHDBT, DIRNRC.NRC_DESIGN_DATA(3, 3));
    EXPECT_FLOAT_EQ(PARM.DCDBT, DIRNRC.NRC_DESIGN_DATA(4, 3));
    EXPECT_FLOAT_EQ(PARM.DCWBT, DIRNRC.NRC_DESIGN_DATA(5, 3));
    EXPECT_LT(PARM.DHDBT, -5.0f);  // a Canadian heating design temperature
    // The numbers just outside the table on either side. No city is looked up for them, and the
    // -99 must survive.
    const rt::real4 cases[] = {0, rt::real4(DIRNRC.NRCCTY + 1)};
    for (const rt::real4 c : cases) {
        PARM.DHDBT = -99;
        RAWDAT.GENDES(173) = rt::int16(c);
        check();
        EXPECT_FLOAT_EQ(PARM.DHDBT, -99.0f) << c;
    }
}

TEST_F(HouseCheck, BlowerDoorAdjustmentRunsWithoutATypeLetter) {
    // A tabled letter: no adjustment, the earlier status stays.
    RAWDAT.GENDES(103) = 1;
    RAWDAT.SPDWSQ(2) = 1;
    RAWDAT.NDHWTYP(3) = 2;
    RAWDAT.NDHWTYP(1) = 1;
    RAWDAT.NDHWTYP(7) = 2;  // tank in a missing basement: 197
    EXPECT_EQ(check(), 197);
    // Without a letter the adjustment runs; it does not clear the failure.
    RAWCHR.HSETYP() = " ";
    RAWDAT.AIR50P = 3;
    RAWDAT.LEAKAR = 336;
    // The adjustment succeeds, but its 0 must not replace the 197 of the tank.
    EXPECT_EQ(check(), 197) << all_boxes();
    // Nothing failed before: the adjustment's result is the status.
    RAWDAT.NDHWTYP(7) = 1;
    EXPECT_EQ(check(), 0) << all_boxes();
}

// Every status a step before the adjustment sets without stopping the check
// survives an adjustment whose infiltration model accepts the inputs.
struct EarlierFailure {
    const char* what;
    void (*set)();
    rt::int32 status;
};
// GoogleTest finds this function by its name and argument type and uses it to print the parameter;
// without it the output would show the raw bytes of the struct.
void PrintTo(const EarlierFailure& c, std::ostream* os) { *os << c.what; }
class BlowerDoorAfterFailure : public HouseCheck, public ::testing::WithParamInterface<EarlierFailure> {};

// The same house is checked twice, first with a type letter, which shows the failure's own status,
// then without one, so that the adjustment runs. The inputs set before the failure are those the
// adjustment accepts.
TEST_P(BlowerDoorAfterFailure, KeepsTheEarlierStatus) {
    const EarlierFailure& c = GetParam();
    RAWDAT.GENDES(103) = 1;
    RAWDAT.AIR50P = 3;
    RAWDAT.LEAKAR = 336;
    c.set();
    EXPECT_EQ(check(), c.status) << all_boxes();  // tabled letter: no adjustment
    RAWCHR.HSETYP() = " ";
    EXPECT_EQ(check(), c.status) << all_boxes();
}

const EarlierFailure kEarlierFailures[] = {
    {"NoWeatherStation", [] { RAWDAT.WTHRF = 0; }, 1},
    {"DuctInAMissingBasement",
     [] {
         RAWDAT.VNTTYP = 2;
         HRVDAT.HRVTST(1, 1) = 0;
         HRVDAT.HRVTST(1, 2) = -25;
         // Equal flows keep the ventilation steps quiet, so the 5 comes from the duct alone.
         HRVDAT.VNTSUP = HRVDAT.VNTEXH = 30;
         HRVDAT.INTDD(2, 1) = 1;
     },
     5},
    {"TankInAMissingBasement",
     [] {
         RAWDAT.SPDWSQ(2) = 1;
         RAWDAT.NDHWTYP(3) = 2;
         RAWDAT.NDHWTYP(1) = 1;
         RAWDAT.NDHWTYP(7) = 2;
     },
     197},
    {"SupplementaryHeaterInAMissingBasement",
     [] {
         RAWDAT.HSEVOL = 250;
         RAWDAT.GENDES(24) = 1;
         RAWDAT.SUPINT(1, 4) = 6;
         RAWDAT.SUPINT(1, 5) = 2;
         RAWDAT.SUPREL(1, 2) = 5;
         RAWDAT.SUPREL(1, 3) = 100;
     },
     595},
    {"MassFractionOutOfRange", [] { CALDAT.EffMF = 0.0f; }, 20000617},
};
// The names passed to GoogleTest must be unique and made of letters, digits and underscores, so a
// new entry in the table needs such a name.
INSTANTIATE_TEST_SUITE_P(Statuses, BlowerDoorAfterFailure, ::testing::ValuesIn(kEarlierFailures),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
