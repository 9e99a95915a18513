// The attached-garage step and check: compaction of the opaque lists, the
// hosts of windows and doors, the window phase, net areas and lintels, the
// effective resistances, the house arrays given back, and the copy of the
// garage into the house tables.
#include "test_common.h"

#include <cmath>

#include "envelope_support.h"
#include "qor/blocks/all.h"
#include "qor/check/garage.h"
#include "qor/codes.h"
#include "qor/windows.h"

namespace {
using namespace envtest;
using qor::GARAGEDAT;
using qor::GARAGEDATC;
using qor::LIBREC1;

class GarageCheck : public EnvelopeTest {
protected:
    void SetUp() override {
        EnvelopeTest::SetUp();
        // One garage wall of 30 m2 (RSI 2, no code), one ceiling of 36 m2.
        wall(1, 30, 2);
        GARAGEDAT.RGELAREA(1, 1) = 36;
        GARAGEDAT.RGELRVAL(1, 1) = 5;
        GARAGEDATC.CGWCFCOD(1, 1) = "0000000000";
        // The house's borrowed arrays hold values of their own.
        SUMMR1.CMPPTR(1, 1, 1) = 2;
        SUMMR1.CMPPTR(1, 1, 2) = 7;
        SUMMR1.CMPPTR(9, 3, 3) = 1;
        PARM.NUMLTL(1, 1) = 2;
        PARM.WALLLT(1, 1) = 900;
        PARM.WALLLT(1, 2) = 800;
        PARM.NUMLTL(1, 5) = 1;
        PARM.WALLLT(5, 1) = 1200;
        for (int i = 1; i <= 180; ++i) PARM.SCTCH1(i) = float(i) * 0.5f;
    }
    static void wall(int e, float area, float rsi) {
        GARAGEDAT.RGELAREA(2, e) = area;
        GARAGEDAT.RGELRVAL(2, e) = rsi;
        GARAGEDATC.CGWCFCOD(2, e) = "0000000000";
        GARAGEDAT.RGWCFREL(2, 1, e) = 2.5f;
        GARAGEDAT.RGWCFREL(2, 2, e) = area / 2.5f;
        GARAGEDATC.CGLTLCOD(e) = "000";
    }
    // Window w of group o: width x height, count identical windows.
    static void window(int o, int w, float width, float height, const char* loc, int count = 1, float tilt = 181.1f,
                       const char* code = "200004") {
        GARAGEDAT.RGWINDOW(o, 1, w) = tilt;
        GARAGEDAT.RGWINDOW(o, 3, w) = width;
        GARAGEDAT.RGWINDOW(o, 6, w) = height;
        GARAGEDAT.IGNUMWIN(o, w) = count;
        GARAGEDATC.CGWINCDE(o, w) = code;
        GARAGEDATC.CGCMPLOC(o, w) = loc;
        if (GARAGEDAT.IGNTRIES(17 + o) < w) GARAGEDAT.IGNTRIES(17 + o) = w;
    }
    static void door(int d, float width, float height, const char* loc) {
        GARAGEDAT.RGELAREA(3, d) = width * height;
        GARAGEDAT.RGELRVAL(3, d) = 1;
        GARAGEDAT.RGWCFREL(3, 1, d) = height;
        GARAGEDAT.RGWCFREL(3, 2, d) = width;
        GARAGEDATC.CGCMPLOC(9, d) = loc;
    }
    static rt::int32 check() {
        rt::int32 st = -99;
        qor::GARAGE_CHECK(st);
        return st;
    }
    // Alerts shown (boxes other than the walls boxes).
    int alerts() const {
        int n = 0;
        for (const auto& m : script.h.shown)
            if (m.text.find("Main walls") == std::string::npos) ++n;
        return n;
    }
    void expect_house_arrays_back() const {
        EXPECT_EQ(SUMMR1.CMPPTR(1, 1, 1), 2);
        EXPECT_EQ(SUMMR1.CMPPTR(1, 1, 2), 7);
        EXPECT_EQ(SUMMR1.CMPPTR(9, 3, 3), 1);
        EXPECT_EQ(SUMMR1.CMPPTR(2, 1, 1), 0);
        EXPECT_EQ(PARM.NUMLTL(1, 1), 2);
        EXPECT_FLOAT_EQ(PARM.WALLLT(1, 1), 900);
        EXPECT_FLOAT_EQ(PARM.WALLLT(1, 2), 800);
        EXPECT_EQ(PARM.NUMLTL(1, 5), 1);
        EXPECT_FLOAT_EQ(PARM.WALLLT(5, 1), 1200);
        for (int i = 1; i <= 180; ++i) ASSERT_FLOAT_EQ(PARM.SCTCH1(i), float(i) * 0.5f) << i;
    }
};

TEST_F(GarageCheck, StepZeroRunsNoCheck) {
    GARAGEDAT.RGELAREA(2, 1) = 0;  // a check would fail: no wall area at all
    rt::int32 st = -5;
    qor::GARAGEMAN(0, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(GARAGEDAT.IGNTRIES(1), 0) << "nothing compacted";
}

TEST_F(GarageCheck, PassingGarageNetAreasLintelsAndResistances) {
    window(1, 1, 1.2f, 1.0f, "M1", 3);
    door(1, 2.5f, 2.0f, "M1");
    GARAGEDAT.IGNTRIES(3) = 1;
    GARAGEDAT.RGELAREA(4, 1) = 20;
    GARAGEDAT.RGELRVAL(4, 1) = 0.05f;  // raised to the metric minimum
    GARAGEDATC.CGWCFCOD(4, 1) = "";     // blank: no code
    rt::int32 st = -1;
    qor::GARAGEMAN(1, st);
    ASSERT_EQ(st, 0) << last_box();
    // One walls box, shown with the diagnostics off too.
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(box(0).find("Main walls"), std::string::npos);
    // Window 1.2 x 1.0 x 3 = 3.6 m2 and a 5 m2 door off the 30 m2 wall.
    EXPECT_FLOAT_EQ(GARAGEDAT.RGELAREA(18, 1), 3.6f);
    EXPECT_NEAR(GARAGEDAT.RGELANET(2, 1), 30 - 3.6f - 5, 1e-5);
    EXPECT_NEAR(GARAGEDAT.RGARNET(2), 30 - 3.6f - 5, 1e-5);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGELANET(1, 1), 36);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGARNET(4), 20) << "a floor's net area is its gross area";
    // Ceiling section: the square root of 36 m2.
    EXPECT_FLOAT_EQ(GARAGEDAT.RGSECTAD(1, 1, 1), 6);
    // Resistances kept from the tables, raised to RSIMIN.
    EXPECT_FLOAT_EQ(GARAGEDAT.RGELRVAL(2, 1), 2);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGELRVAL(4, 1), 0.1f);
    EXPECT_GT(GARAGEDAT.RGELRVAL(18, 1), 0.1f);
    EXPECT_GT(GARAGEDAT.RGWINDOW(1, 5, 1), 0.0f);
    // The house's arrays are given back; the garage's lintels were in them
    // between the phases only.
    expect_house_arrays_back();
}

TEST_F(GarageCheck, OpaqueEntriesOfOneThousandthSquareMetreAreDropped) {
    GARAGEDAT.RGELAREA(4, 1) = 0.001f;
    GARAGEDAT.RGELRVAL(4, 1) = 1;
    GARAGEDAT.RGELAREA(4, 3) = 0.0011f;
    GARAGEDAT.RGELRVAL(4, 3) = 3;
    // The floors then total 0.0011 m2, below 0.01: status 2, no alert.
    EXPECT_EQ(check(), 2);
    EXPECT_EQ(alerts(), 0);
    EXPECT_EQ(GARAGEDAT.IGNTRIES(4), 1);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGELAREA(4, 1), 0.0011f);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGELRVAL(4, 1), 3);
    EXPECT_EQ(GARAGEDAT.IGWCFINT(4, 2, 1), 2);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGELAREA(4, 3), 0);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGAREA(4), 0.0011f);
    expect_house_arrays_back();

    // Only 0.001 m2 left: the type is emptied.
    GARAGEDAT.RGELAREA(4, 1) = 0.001f;
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(GARAGEDAT.IGNTRIES(4), 0);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGAREA(4), 0);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGELAREA(4, 1), 0);
}

TEST_F(GarageCheck, LocationsOfWindowsAndDoors) {
    struct Case {
        const char* loc;
        int fnd_type;  // type of foundation 3 (0: none)
        bool door;
        float tilt;
        rt::int32 status;
    };
    for (const Case c : {Case{"B25", 0, false, 181.1f, 683}, Case{"B3 ", 5, false, 181.1f, 0},
                         Case{"B3 ", 5, true, 0, 683}, Case{"B3 ", 2, true, 0, 0}, Case{"M2 ", 0, false, 181.1f, 75},
                         Case{"X1 ", 0, false, 181.1f, 142}, Case{"M1 ", 0, false, 183.1f, 638},
                         Case{"C1 ", 0, false, 183.1f, 0}}) {
        SCOPED_TRACE(c.loc);
        script.h.shown.clear();
        BSMT96.IFNDATN(3, 1) = c.fnd_type;
        for (int k = 18; k <= 25; ++k) GARAGEDAT.IGNTRIES(k) = 0;
        GARAGEDAT.IGNTRIES(3) = 0;
        GARAGEDAT.RGELAREA(3, 1) = 0;
        if (c.door) {
            door(1, 0.9f, 2.0f, c.loc);
            GARAGEDAT.IGNTRIES(3) = 1;
        } else {
            window(1, 1, 0.5f, 0.5f, c.loc, 1, c.tilt);
        }
        EXPECT_EQ(check(), c.status) << last_box();
        EXPECT_EQ(alerts(), c.status == 0 ? 0 : 1);
        expect_house_arrays_back();
    }
}

TEST_F(GarageCheck, EveryBadLocationAnsweredOkShowsItsAlert) {
    window(1, 1, 0.5f, 0.5f, "M9");
    window(1, 2, 0.5f, 0.5f, "X1");
    window(2, 1, 0.5f, 0.5f, "B25");
    // The first box is the walls box.
    script.h.answers = {host::IDOK, host::IDOK, host::IDOK, host::IDOK};
    EXPECT_EQ(check(), 683) << "the number of the last alert";
    EXPECT_EQ(alerts(), 3);
    expect_house_arrays_back();

    // Cancel at the first stops there.
    script.h.shown.clear();
    script.h.answers = {host::IDOK, host::IDCANCEL};
    EXPECT_EQ(check(), 75);
    EXPECT_EQ(alerts(), 1);
    expect_house_arrays_back();
}

TEST_F(GarageCheck, MoreThan180LintelsOnOneWall) {
    window(1, 1, 0.1f, 0.1f, "M1", 181);
    EXPECT_EQ(check(), 492);
    ASSERT_EQ(alerts(), 1);
    expect_house_arrays_back();

    // 180 fit.
    script.h.shown.clear();
    window(1, 1, 0.1f, 0.1f, "M1", 180);
    EXPECT_EQ(check(), 0) << last_box();
    EXPECT_EQ(alerts(), 0);
    expect_house_arrays_back();
}

TEST_F(GarageCheck, OpeningsLargerThanTheirWallGiveAlert76) {
    window(1, 1, 6.0f, 6.0f, "M1");  // 36 m2 on a 30 m2 wall
    EXPECT_EQ(check(), 2);
    ASSERT_EQ(boxes(), 3);  // the walls box, the values box, the alert
    EXPECT_NE(box(1).find("Alert 76"), std::string::npos) << box(1);
    expect_house_arrays_back();
}

TEST_F(GarageCheck, WindowPhaseTiltsAndCompaction) {
    window(1, 1, 1.2f, 1.0f, "M1", 0);  // count 0: dropped
    window(1, 2, 1.2f, 1.0f, "M1", 2);
    window(1, 3, 1.0f, 1.0f, "M1", 1, 45.0f);
    GARAGEDAT.IGNTRIES(18) = 3;
    rt::int32 kind = 1;
    qor::GARAGEWNDCAL(kind, 1, 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(GARAGEDAT.IGNTRIES(18), 2);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGELAREA(18, 1), 2.4f);
    EXPECT_EQ(GARAGEDAT.IGNUMWIN(1, 1), 2);
    // Tilt 45: half way between the vertical and horizontal resistances.
    float rv = 0, sv = 0, rh = 0, sh = 0;
    qor::WINPAR("200004", 1.0f, 1.0f, 0, rv, sv);
    qor::WINPAR("200004", 1.0f, 1.0f, 1, rh, sh);
    ASSERT_GT(std::fabs(rv - rh), 0.01f) << "the positions differ";
    EXPECT_NEAR(GARAGEDAT.RGELRVAL(18, 2), (rv - rh) * 0.5f + rh, 1e-5);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGWINDOW(1, 5, 2), sh);
    EXPECT_EQ(GARAGEDATC.CGWINCDE(1, 3).str(), "000000");
    EXPECT_EQ(GARAGEDATC.CGCMPLOC(1, 3).trimmed(), "");
    EXPECT_FLOAT_EQ(GARAGEDAT.RGWINDOW(1, 3, 3), 0);

    // Tilt codes and near-vertical or near-horizontal angles.
    struct Case {
        float tilt;
        const char* loc;
        float r;
    };
    GARAGEDAT.RGROOFSL(2) = 1.0f;  // 45 degrees
    for (const Case c : {Case{89.5f, "M1", rv}, Case{0.5f, "M1", rh}, Case{179.5f, "M1", rh},
                         Case{181.1f, "M1", rv}, Case{184.1f, "M1", rv}, Case{182.1f, "M1", rh},
                         Case{183.1f, "C2", (rv - rh) * 0.5f + rh}, Case{183.1f, "M1", rh},
                         Case{135.0f, "M1", (rv - rh) * 1.5f + rh}}) {
        SCOPED_TRACE(c.tilt);
        window(4, 1, 1.0f, 1.0f, c.loc, 1, c.tilt);
        kind = 4;
        qor::GARAGEWNDCAL(kind, 1, 1);
        EXPECT_NEAR(GARAGEDAT.RGELRVAL(21, 1), c.r, 1e-5);
    }

    // A window without valid values: alert 145, the kind word -j.
    window(2, 1, 1.0f, 1.0f, "M1", 1, 181.1f, "0ZZZZZ");
    kind = 2;
    script.h.shown.clear();
    qor::GARAGEWNDCAL(kind, 1, 1);
    EXPECT_EQ(kind, -1);
    EXPECT_GE(boxes(), 1);
    // OK keeps the window, its resistance raised to the minimum.
    EXPECT_EQ(GARAGEDAT.IGNTRIES(19), 1);
    EXPECT_FLOAT_EQ(GARAGEDAT.RGELRVAL(19, 1), 0.1f);
}

TEST_F(GarageCheck, CopyIntoTheHouseTables) {
    for (int n = 1; n <= 64; ++n) RAWDAT.ROOFSL(n) = RAWDAT.ROOFSL(n + 64) = 9;
    RAWDAT.NTRIES(2) = 5;
    CALDAT.ELAREA(2, 4) = 7;
    RAWCHR.AGNAME(2, 1, 4) = "kept";
    GARAGEDAT.IGNTRIES(1) = 1;
    GARAGEDAT.IGNTRIES(2) = 1;
    GARAGEDAT.RGROOFSL(1) = 0.5f;
    GARAGEDATC.CGAGNAME(2, 1, 1) = "Garage wall";
    window(3, 1, 1.0f, 2.0f, "M1", 2);
    GARAGEDAT.RGELAREA(20, 1) = 4;
    BSMT96.IFNDATN(5, 1) = 2;
    qor::PUSH_GARAGE();
    EXPECT_EQ(RAWDAT.NTRIES(2), 1);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(2, 1), 30);
    EXPECT_EQ(RAWCHR.AGNAME(2, 1, 1).trimmed(), "Garage wall");
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(2, 4), 0);
    EXPECT_EQ(RAWCHR.AGNAME(2, 1, 4).trimmed(), "kept") << "texts beyond the count stay";
    EXPECT_FLOAT_EQ(RAWDAT.ROOFSL(1), 0.5f);
    EXPECT_FLOAT_EQ(RAWDAT.ROOFSL(2), 0);
    EXPECT_FLOAT_EQ(RAWDAT.ROOFSL(66), 0);
    EXPECT_EQ(RAWDAT.NTRIES(20), 1);
    EXPECT_EQ(RAWDAT.NUMWIN(3, 1), 2);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(20, 1), 4);
    EXPECT_EQ(RAWCHR.WINCDE(3, 1).trimmed(), "200004");
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(BSMT96.IFNDATN(i, 1), 1);
}

}  // namespace

namespace {
using namespace envtest;
using qor::GARAGEDAT;
using qor::GARAGEDATC;

TEST_F(GarageCheck, CodedWallTakesItsResistanceFromItsLayersWithItsLintels) {
    GARAGEDATC.CGWCFCOD(2, 1) = "1000000040";
    GARAGEDAT.IGWCFINT(2, 1, 1) = 1;
    GARAGEDAT.IGWCFINT(2, 2, 1) = 4;
    window(1, 1, 1.2f, 1.0f, "M1", 2);
    // A ceiling of 0.0025 m2 gets the smallest section value.
    GARAGEDAT.RGELAREA(1, 2) = 0.0025f;
    GARAGEDAT.RGELRVAL(1, 2) = 1;
    ASSERT_EQ(check(), 0) << last_box();
    EXPECT_FLOAT_EQ(GARAGEDAT.RGSECTAD(1, 1, 2), 0.1f);

    // The same call made directly: net area 27.6 m2, two lintels 1200 x 1000.
    qor::CodeInts iv{};
    qor::CodeReals rv{};
    iv(1) = 2;
    iv(2) = 1;
    iv(3) = 2;
    iv(4) = 2;
    iv(5) = 1;
    iv(6) = 4;
    rv(1) = 30;
    rv(2) = 30 - 2.4f;
    rv(4) = 2.5f;
    rv(5) = 12;
    for (int m = 1; m <= 2; ++m) {
        PARM.SCTCH1(m) = 1200;
        PARM.SCTCH2(m) = 1000;
    }
    qor::NCALLAY(iv, rv, 0, "1000000040", "000", "");
    EXPECT_GT(rv(3), 0.1f);
    EXPECT_NEAR(GARAGEDAT.RGELRVAL(2, 1), rv(3), 1e-6);
    EXPECT_NE(GARAGEDAT.RGELRVAL(2, 1), 2.0f);
}

}  // namespace
