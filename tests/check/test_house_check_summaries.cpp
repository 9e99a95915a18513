// Door, window, foundation and envelope summaries of the house check, from
// entry tables as the envelope checks leave them.
#include "test_common.h"

#include "house_check_fixture.h"
#include "house_check_internal.h"

namespace {
using namespace hctest;

TEST_F(HouseCheck, DoorAndFoundationSums) {
    RAWDAT.NTRIES(3) = 2;
    SUMMR1.CMPPTR(9, 1, 3) = 1;
    SUMMR1.CMPPTR(9, 2, 3) = 2;
    CALDAT.ELAREA(3, 1) = 2;
    CALDAT.ELAREA(3, 2) = 1.8f;
    CALDAT.ELANET(3, 2) = 1.5f;
    CALDAT.RVALUE(3) = 0.9f;
    RAWDAT.GENDAT(20) = 0.75f;
    BSMT96.IFNDATN(1, 1) = 2;
    BSMT96.RFNDATN(1, 54) = 30;
    BSMT96.RFNDATN(1, 56) = 5;
    BSMT96.RFNDATN(1, 55) = 40;
    BSMT96.RFNDATN(1, 36) = 2;
    BSMT96.RFNDATN(1, 37) = 1;
    BSMT96.IFNDATN(2, 1) = 7;
    BSMT96.RFNDATN(2, 54) = 10;
    BSMT96.IFNDATN(3, 1) = 4;  // a crawl space is not summed here
    BSMT96.RFNDATN(3, 54) = 99;
    CALDAT.AREA(10) = 12;
    CALDAT.ARNET(10) = 10;
    CALDAT.AREA(15) = 3;
    CALDAT.ARNET(15) = 2.5f;
    RAWDAT.GENDAT(141) = 77;  // recomputed by the crawl-space pass
    hsechk::summaries_before_attic();
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(1, 9, 1), 2.0f);
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(2, 9, 1), 1.8f);
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(1, 9, 2), 0.9f);
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(2, 9, 2), 2.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(41), 1.5f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(136), 40.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(137), 38.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(138), 5.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(139), 4.5f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(140), 43.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(141), 0.0f);
    // Without area over resistance of basement doors the resistance stays.
    SUMMR1.ZONSUM(2, 9, 2) = 0;
    RAWDAT.GENDAT(20) = 0;
    hsechk::summaries_before_attic();
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(2, 9, 2), 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(41), 1.5f);
}

TEST_F(HouseCheck, DoorWithoutAZoneCountsAboveGrade) {
    // A door of 1 m x 2 m in a main wall: the above-grade check places it
    // in zone 1 and the summary counts it there.
    main_wall(1, 20);
    RAWDAT.NTRIES(3) = 1;
    CALDAT.ELAREA(3, 1) = 2;
    CALDAT.ELRVAL(3, 1) = 0.9f;
    RAWCHR.WCFCOD(3, 1) = "0000000000";
    RAWDAT.WCFREL(3, 1, 1) = 2;
    RAWDAT.WCFREL(3, 2, 1) = 1;
    RAWCHR.CMPLOC(9, 1) = "M1";
    EXPECT_EQ(check(), 0) << all_boxes();
    EXPECT_EQ(SUMMR1.CMPPTR(9, 1, 3), 1);
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(1, 9, 1), 2.0f);
    // A door the above-grade check left unplaced (zone 0) must not be
    // summed outside the zone table: it counts above grade.
    SUMMR1.CMPPTR(9, 1, 3) = 0;
    SUMMR1.ZONSUM(1, 9, 1) = 0;
    hsechk::summaries_before_attic();
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(1, 9, 1), 2.0f);
}

TEST_F(HouseCheck, WindowZonesFollowTheirHosts) {
    // Orientation 1: a crawl-space wall window, a pony-wall window and a
    // window in a door of a basement wall; orientation 2: one small window.
    RAWDAT.NTRIES(18) = 3;
    SUMMR1.CMPPTR(1, 1, 1) = 5;
    SUMMR1.CMPPTR(1, 2, 1) = 15;
    SUMMR1.CMPPTR(1, 3, 1) = 3;
    SUMMR1.CMPPTR(1, 3, 2) = 2;
    SUMMR1.CMPPTR(9, 2, 1) = 10;
    CALDAT.ELAREA(18, 1) = 1;
    CALDAT.ELRVAL(18, 1) = 0.5f;
    CALDAT.ELAREA(18, 2) = 2;
    CALDAT.ELRVAL(18, 2) = 0.4f;
    CALDAT.ELAREA(18, 3) = 0.005f;
    CALDAT.ELRVAL(18, 3) = 0.25f;
    RAWDAT.NTRIES(19) = 1;
    SUMMR1.CMPPTR(2, 1, 1) = 2;
    CALDAT.ELAREA(19, 1) = 0.008f;
    CALDAT.ELRVAL(19, 1) = 0.4f;
    hsechk::summaries_before_attic();
    EXPECT_EQ(SUMMR1.CMPPTR(1, 1, 3), 3);
    EXPECT_EQ(SUMMR1.CMPPTR(1, 2, 3), 2);
    EXPECT_EQ(SUMMR1.CMPPTR(1, 3, 3), 2);
    EXPECT_EQ(SUMMR1.CMPPTR(2, 1, 3), 1);
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(3, 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(3, 1, 2), 0.5f);
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(2, 1, 1), 2.005f);
    EXPECT_NEAR(SUMMR1.ZONSUM(2, 1, 2), 2.005 / (2 / 0.4 + 0.005 / 0.25), 1e-5);
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(1, 1, 2), 0.0f);
    // 0.01 m2 or less keeps the plain sum of area over resistance.
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(1, 2, 1), 0.008f);
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(1, 2, 2), 0.02f);
    // The same window in a door of a main wall is above grade.
    for (int a = 1; a <= 3; ++a)
        for (int c = 1; c <= 2; ++c) SUMMR1.ZONSUM(a, 1, c) = 0;
    SUMMR1.CMPPTR(9, 2, 1) = 2;
    hsechk::summaries_before_attic();
    EXPECT_EQ(SUMMR1.CMPPTR(1, 3, 3), 1);
    EXPECT_FLOAT_EQ(SUMMR1.ZONSUM(1, 1, 1), 0.005f);
}

TEST_F(HouseCheck, EnvelopeAreaSumsItsParts) {
    const int types[] = {1, 2, 4, 14, 8, 9};
    rt::real4 expected = 0;
    for (const int t : types) {
        CALDAT.AREA(t) = rt::real4(t * 10);
        expected += rt::real4(t * 10);
    }
    CALDAT.AREA(3) = 1000;  // doors are not part of it
    const int totals[] = {136, 138, 140, 141};
    for (const int k : totals) {
        RAWDAT.GENDAT(k) = rt::real4(k);
        expected += rt::real4(k);
    }
    RAWDAT.GENDAT(137) = 1000;
    hsechk::Run r;
    hsechk::ceiling_sums_and_envelope(r);
    EXPECT_FLOAT_EQ(CALDAT.Sarea, expected);
    EXPECT_EQ(r.attic, 0);
}

}  // namespace
