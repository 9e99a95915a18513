// The above-grade check: entries of types 1 to 4, window and door hosts,
// window leakage and totals, net areas and opening lists, and the
// resistances of ceilings, main walls and exposed floors.
#include "test_common.h"

#include "envelope_support.h"
#include "qor/codes.h"

namespace {
using namespace envtest;

class AboveGrade : public EnvelopeTest {
protected:
    void SetUp() override {
        EnvelopeTest::SetUp();
        // One main wall of 10 m2 without a code.
        wall(1, 10, 2, "North wall");
    }
    static void wall(int e, float area, float rsi, const std::string& name, const std::string& code = "0000000000") {
        CALDAT.ELAREA(2, e) = area;
        CALDAT.ELRVAL(2, e) = rsi;
        RAWCHR.WCFCOD(2, e) = code;
        RAWCHR.AGNAME(2, 1, e) = name;
        RAWDAT.WCFREL(2, 1, e) = 2.44f;
        RAWDAT.WCFREL(2, 2, e) = area / 2.44f;
        RAWCHR.LTLCOD(1, e) = "N/A";
    }
    // Window w of orientation o: width x height, count identical windows.
    static void window(int o, int w, float width, float height, const std::string& loc, int count = 1,
                       float tilt = 90) {
        RAWDAT.WINDOW(o, 1, w) = tilt;
        RAWDAT.WINDOW(o, 2, w) = 1;
        RAWDAT.WINDOW(o, 3, w) = width;
        RAWDAT.WINDOW(o, 6, w) = height;
        RAWDAT.NUMWIN(o, w) = rt::int16(count);
        RAWCHR.WINCDE(o, w) = "200004";
        RAWCHR.CMPLOC(o, w) = loc;
        if (RAWDAT.NTRIES(17 + o) < w) RAWDAT.NTRIES(17 + o) = rt::int16(w);
    }
    static void door(int d, float width, float height, const std::string& loc) {
        CALDAT.ELAREA(3, d) = width * height;
        CALDAT.ELRVAL(3, d) = 1;
        RAWCHR.WCFCOD(3, d) = "0000000000";
        RAWDAT.WCFREL(3, 1, d) = height;
        RAWDAT.WCFREL(3, 2, d) = width;
        RAWCHR.CMPLOC(9, d) = loc;
    }
};

TEST_F(AboveGrade, NetAreaOfAWallAndItsOpeningList) {
    window(1, 1, 2, 2, "M1");
    window(1, 2, 1.5f, 2, "M1");
    door(1, 1, 2, "M1");
    ASSERT_EQ(abvchk(), 0) << last_box();
    EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), 1);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(3, 1), 2);
    EXPECT_EQ(SUMMR1.CMPPTR(1, 2, 1), 2);
    EXPECT_EQ(SUMMR1.CMPPTR(1, 2, 2), 1);
    EXPECT_EQ(SUMMR1.CMPPTR(9, 1, 3), 1);
    EXPECT_EQ(PARM.NUMLTL(1, 1), 3);
    EXPECT_FLOAT_EQ(PARM.WALLLT(1, 1), 2000);
    EXPECT_FLOAT_EQ(PARM.WALLLT(1, 2), 1500);
    EXPECT_FLOAT_EQ(PARM.WALLLT(1, 182), 2000);
    EXPECT_FLOAT_EQ(PARM.WALLLT(1, 3), 1000);  // the door: width, then height
    EXPECT_FLOAT_EQ(PARM.WALLLT(1, 183), 2000);
    EXPECT_FLOAT_EQ(CALDAT.ARNET(2), 1);
    EXPECT_NEAR(CALDAT.RVALUE(2), 1 / (0.5 + 1e-6), 1e-5);
    EXPECT_FLOAT_EQ(CALDAT.ARNET(3), 2);

    // One more window of 2 m2: the openings are larger than the wall.
    window(1, 3, 1, 2, "M1");
    script.h.shown.clear();
    EXPECT_EQ(abvchk(), 2);
    ASSERT_EQ(boxes(), 2);
    EXPECT_NE(box(0).find("Alert 76"), std::string::npos) << box(0);
    EXPECT_NE(box(1).find("{North wall} ="), std::string::npos) << box(1);

    // A second wall too small for its window: OK reports both walls, Cancel
    // stops at the first.
    wall(2, 1, 2, "S");
    window(2, 1, 1, 2, "M2");
    script.h.shown.clear();
    script.h.answers = {host::IDOK, host::IDOK, host::IDOK, host::IDOK};
    EXPECT_EQ(abvchk(), 2);
    ASSERT_EQ(boxes(), 4);
    EXPECT_NE(box(3).find("Main walls, entry  2,"), std::string::npos) << box(3);  // a one-letter name is not shown
    script.h.shown.clear();
    script.h.answers = {host::IDOK, host::IDCANCEL};
    EXPECT_EQ(abvchk(), 2);
    EXPECT_EQ(boxes(), 2);
}

TEST_F(AboveGrade, TooManyOpeningsInOneWall) {
    window(1, 1, 0.05f, 0.05f, "M1", 180);
    ASSERT_EQ(abvchk(), 0);
    EXPECT_EQ(PARM.NUMLTL(1, 1), 180);
    window(1, 1, 0.05f, 0.05f, "M1", 181);
    script.h.shown.clear();
    EXPECT_EQ(abvchk(), 492);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(script.h.shown[0].buttons, host::Buttons::Ok);
    EXPECT_EQ(PARM.NUMLTL(1, 1), 181);
}

TEST_F(AboveGrade, LocationErrorsOkGoesOnCancelStops) {
    wall(2, 10, 2, "South wall");
    window(1, 1, 1, 1, "M3");                // no main wall 3: 75, text 1379
    window(1, 2, 1, 1, "M1", 1, 183.5f);      // roof window in a wall: 638
    window(2, 1, 1, 1, "C1", 1, 184);         // tilt code 4 in a ceiling entry that does not exist: 75
    door(1, 1, 2, "M3");                       // 75, text 1380
    script.h.answers = {host::IDOK, host::IDOK, host::IDOK, host::IDOK};
    EXPECT_EQ(abvchk(), 75);
    ASSERT_EQ(boxes(), 4);
    EXPECT_NE(box(0).find("window  1: location M3"), std::string::npos) << box(0);
    EXPECT_NE(box(1).find("in the plane of its roof"), std::string::npos) << box(1);
    EXPECT_NE(box(3).find("door  1: location M3"), std::string::npos) << box(3);
    EXPECT_EQ(SUMMR1.CMPPTR(1, 2, 1), 2);  // recorded all the same

    script.h.shown.clear();
    script.h.answers = {host::IDCANCEL};
    EXPECT_EQ(abvchk(), 75);
    EXPECT_EQ(boxes(), 1);

    // A roof window in a ceiling passes, and so does tilt code 4 anywhere.
    CALDAT.ELAREA(1, 1) = 50;
    CALDAT.ELRVAL(1, 1) = 5;
    RAWCHR.WCFCOD(1, 1) = "0000000000";
    window(1, 1, 1, 1, "M2", 1, 184);
    window(1, 2, 1, 1, "C1", 1, 183);
    door(1, 1, 2, "M2");
    script.h.shown.clear();
    EXPECT_EQ(abvchk(), 0) << last_box();
    EXPECT_EQ(SUMMR1.CMPPTR(1, 2, 1), 1);
}

TEST_F(AboveGrade, FoundationHostsOfWindowsAndDoors) {
    foundation(1, 5, 1, 5, 5, 1.0f);   // a crawl space: windows only
    foundation(2, 3, 1, 5, 5);         // a slab holds nothing
    window(1, 1, 1, 1, "B01");
    window(1, 2, 1, 1, "B00");         // host number 0
    door(1, 1, 2, "B01");
    door(2, 1, 2, "B02");
    ASSERT_EQ(fndchk(1), 0);
    script.h.answers = {host::IDOK, host::IDOK, host::IDOK};
    EXPECT_EQ(abvchk(), 683);
    ASSERT_EQ(boxes(), 3);
    EXPECT_NE(box(0).find("window  2: its location B00 is not valid"), std::string::npos) << box(0);
    EXPECT_NE(box(1).find("door  1: location B01"), std::string::npos) << box(1);
    EXPECT_NE(box(2).find("door  2: location B02"), std::string::npos) << box(2);
    EXPECT_EQ(SUMMR1.CMPPTR(1, 1, 1), 5);
    EXPECT_EQ(SUMMR1.CMPPTR(1, 1, 2), 1);
}

TEST_F(AboveGrade, DoorsInBasementWallsAndTheBasementWallMinimum) {
    configuration(1, 0, 1, 1, 1, "BCIN_1", 2);
    configuration(2, 1, 1, 1, 1, "BCIN_2", 2);
    foundation(1, 2, 1, 10, 10, 2.4f, 1.8f);
    foundation(2, 2, 2, 10, 10, 2.4f, 1.8f);
    door(1, 1, 2, "B01");
    door(2, 1, 2, "M1");
    ASSERT_EQ(fndchk(1), 0);
    CALDAT.ELRVAL(10, 1) = 0.2f;
    CALDAT.ELRVAL(10, 2) = 0.2f;
    RAWDAT.GENDAT(20) = 0;
    ASSERT_EQ(abvchk(), 0);
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(10, 1), 0.346f);  // flag 0
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(10, 2), 0.2f);    // flag 1: 0.006
    EXPECT_FLOAT_EQ(CALDAT.ELANET(4, 1), 22);
    EXPECT_EQ(SUMMR1.CMPPTR(9, 1, 3), 2);
    EXPECT_EQ(SUMMR1.CMPPTR(9, 2, 3), 1);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(20), 2);       // 2 m2 over RSI 1
    EXPECT_FLOAT_EQ(CALDAT.ARNET(3), 2);         // only the door of the main wall
    EXPECT_EQ(PARM.NUMLTL(2, 1), 1);
    EXPECT_FLOAT_EQ(PARM.BWAGLT(1, 91), 2000);
}

TEST_F(AboveGrade, EntriesCompactedAndResistancesWithoutCode) {
    CALDAT.ELAREA(2, 2) = 0.001f;  // dropped
    wall(3, 5, 0, "West wall");    // no code, no resistance: counted
    wall(4, 5, 0, "East wall", "1000000040");  // a code: silently RSIMIN
    script.h.shown.clear();
    EXPECT_EQ(abvchk(), 1);
    EXPECT_EQ(RAWDAT.NTRIES(2), 3);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(2, 2), 5);
    EXPECT_EQ(CALDAT.ELAREA(2, 4), 0);
    ASSERT_EQ(boxes(), 2);
    EXPECT_NE(box(0).find("\"West wall\""), std::string::npos) << box(0);
    EXPECT_NE(box(1).find("0000000000"), std::string::npos) << box(1);
    // 10 / 2 + 5 / 0.1 + 5 / 0.1
    EXPECT_NEAR(CALDAT.RVALUE(2), 20 / (5.0 + 100), 1e-5);
}

TEST_F(AboveGrade, LeakageCeilingLengthsFloorsAboveAndCodes) {
    RAWDAT.GENDES(23) = 0;
    CALDAT.ELAREA(1, 1) = 16;
    CALDAT.ELRVAL(1, 1) = 5;
    RAWCHR.WCFCOD(1, 1) = " ";
    CALDAT.ELAREA(1, 2) = 0.004f;
    CALDAT.ELRVAL(1, 2) = 5;
    RAWCHR.WCFCOD(1, 2) = "0000000000";
    RAWDAT.NTRIES(26) = 1;
    CALDAT.ELAREA(26, 1) = 0.05f;
    CALDAT.ELRVAL(26, 1) = 2;
    ASSERT_EQ(abvchk(), 0);
    EXPECT_EQ(RAWDAT.GENDES(23), 1);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(24), 2.79f);
    EXPECT_FLOAT_EQ(RAWDAT.SECTAD(1, 1, 1), 4);
    EXPECT_FLOAT_EQ(RAWDAT.SECTAD(1, 1, 2), 0.1f);
    EXPECT_EQ(RAWDAT.WCFINT(1, 2, 1), 2);
    EXPECT_EQ(RAWDAT.NTRIES(26), 0);
    EXPECT_EQ(CALDAT.AREA(26), 0);
    EXPECT_EQ(CALDAT.RVALUE(26), 0);
    RAWDAT.GENDES(23) = 5;
    RAWDAT.GENDAT(24) = 1.23f;
    ASSERT_EQ(abvchk(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(24), 1.23f);

    // A coded wall takes its resistance from its layers; a code beginning
    // with a letter stops the check.
    wall(1, 73.2f, 2, "North wall", "1000000040");
    RAWDAT.WCFREL(2, 2, 1) = 30;
    RAWDAT.WCFINT(2, 1, 1) = 1;
    RAWDAT.WCFINT(2, 2, 1) = 4;
    rt::real4 direct = 0;
    qor::CALLAY(2, 1, "1000000040", 2, 0, 73.2f, 73.2f, direct);
    ASSERT_EQ(abvchk(), 0);
    EXPECT_NEAR(CALDAT.ELRVAL(2, 1), direct, 1e-6);
    RAWCHR.WCFCOD(2, 1) = "X000000040";
    script.h.shown.clear();
    EXPECT_EQ(abvchk(), 1599);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("X000000040"), std::string::npos);

    // Ceilings whose net area is under 0.01: status 2 and no box.
    RAWCHR.WCFCOD(2, 1) = "0000000000";
    CALDAT.ELAREA(1, 1) = 0.005f;
    CALDAT.ELAREA(1, 2) = 0;
    script.h.shown.clear();
    EXPECT_EQ(abvchk(), 2);
    EXPECT_EQ(boxes(), 0);
}

}  // namespace
