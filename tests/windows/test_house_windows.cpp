// The windows of one orientation of the house: compaction, tilt,
// resistance and SHGC, totals, host classes and the validity check.
#include "test_common.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "support.h"

namespace {
using namespace wintest;
using qor::CALDAT;
using qor::PARM;
using qor::RAWCHR;
using qor::RAWDAT;
using qor::SUMMR1;

// The fixture behind the tests of WNDCAL. put() fills one window slot of an orientation, run()
// computes that orientation, and the tests read the results back from the shared blocks. Results
// per orientation stand at index 17 + o of the component arrays, so orientation 1 is read at 18
// and orientation 7 at 24. rsi() and shgc() ask WINPAR directly for the expected values, so the
// tests check how WNDCAL uses a window's properties and not the properties themselves.
class HouseWindows : public WindowTest {
protected:
    static void put(int o, int w, const std::string& code, float width, float height, int count,
                    float tilt = 90, const std::string& loc = "M1", float shutter = 0) {
        RAWDAT.WINDOW(o, 1, w) = tilt;
        RAWDAT.WINDOW(o, 2, w) = 1;
        RAWDAT.WINDOW(o, 3, w) = width;
        RAWDAT.WINDOW(o, 4, w) = shutter;
        RAWDAT.WINDOW(o, 6, w) = height;
        // These two values depend on the slot the window was entered in, so after compaction they
        // show where a window came from: 0.3 and 0.6 in slot 2 can only be those of window 3.
        RAWDAT.WINDOW(o, 7, w) = 0.1f * w;  // overhang values travel with the window
        RAWDAT.WINDOW(o, 8, w) = 0.2f * w;
        RAWDAT.NUMWIN(o, w) = rt::int16(count);
        RAWCHR.WINCDE(o, w) = code;
        RAWCHR.CMPLOC(o, w) = loc;
    }
    // Height comes before width here, as in WINPAR, while put() takes width first. Swapping them
    // would go unnoticed only for square windows.
    static rt::real4 rsi(const std::string& code, float h, float w, int horizontal = 0) {
        rt::real4 r, s;
        qor::WINPAR(code, h, w, horizontal, r, s);
        return r;
    }
    static rt::real4 shgc(const std::string& code, float h, float w) {
        rt::real4 r, s;
        qor::WINPAR(code, h, w, 0, r, s);
        return s;
    }
    // WNDCAL takes the orientation by reference and reports through it, hence the local copy. It
    // comes back unchanged on success and as a negative window number when the check finds an
    // invalid code.
    static rt::int32 run(int o, int metric = 1, int check = 1) {
        rt::int32 orientation = o;
        qor::WNDCAL(orientation, metric, check);
        return orientation;
    }
};

TEST_F(HouseWindows, OrientationWithoutWindowsIsCleared) {
    put(3, 5, "200004", 1.0f, 1.0f, 0);  // a window without count
    // Left-over values are planted first, so that the zeros expected below prove a clearing and
    // not just a fresh fixture.
    CALDAT.ELAREA(20, 5) = 3;
    CALDAT.AREA(20) = 9;
    CALDAT.SHUTR(3) = 1;
    EXPECT_EQ(run(3), 3);
    EXPECT_EQ(RAWDAT.NTRIES(20), 0);
    EXPECT_EQ(CALDAT.AREA(20), 0);
    EXPECT_EQ(CALDAT.ARNET(20), 0);
    EXPECT_EQ(CALDAT.SHUTR(3), 0);
    for (int s = 1; s <= 64; ++s) {
        // An empty slot has a code of six zeros padded with blanks to 32 characters, not a blank
        // one; the location, by contrast, is blank.
        ASSERT_EQ(RAWCHR.WINCDE(3, s).str(), "000000" + std::string(26, ' '));
        ASSERT_TRUE(RAWCHR.CMPLOC(3, s).is_blank());
        ASSERT_EQ(CALDAT.ELAREA(20, s), 0);
        ASSERT_EQ(RAWDAT.WINDOW(3, 6, s), 0);
    }
}

TEST_F(HouseWindows, WindowsWithoutAreaAreDroppedAndTheRestMoveUp) {
    put(1, 1, "200004", 1.2f, 1.0f, 2, 90, "M1");
    put(1, 2, "231004", 0.8f, 0.6f, 0, 90, "M2");
    put(1, 3, "331204", 0.9f, 1.5f, 1, 90, "M3", 0.4f);
    EXPECT_EQ(run(1), 1);
    EXPECT_EQ(RAWDAT.NTRIES(18), 2);
    // Slot 2 holds the former window 3 with all its values.
    EXPECT_EQ(RAWCHR.WINCDE(1, 2).trimmed(), "331204");
    EXPECT_EQ(RAWCHR.CMPLOC(1, 2).trimmed(), "M3");
    EXPECT_EQ(RAWDAT.NUMWIN(1, 2), 1);
    EXPECT_FLOAT_EQ(RAWDAT.WINDOW(1, 3, 2), 0.9f);
    EXPECT_FLOAT_EQ(RAWDAT.WINDOW(1, 6, 2), 1.5f);
    EXPECT_FLOAT_EQ(RAWDAT.WINDOW(1, 4, 2), 0.4f);
    EXPECT_FLOAT_EQ(RAWDAT.WINDOW(1, 7, 2), 0.3f);
    EXPECT_FLOAT_EQ(RAWDAT.WINDOW(1, 8, 2), 0.6f);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(18, 2), 1.35f);
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(18, 2), rsi("331204", 1.5f, 0.9f));
    EXPECT_FLOAT_EQ(RAWDAT.WINDOW(1, 5, 2), shgc("331204", 1.5f, 0.9f));
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(18, 1), 2.4f);
    // Slot 3 is cleared.
    EXPECT_EQ(RAWCHR.WINCDE(1, 3).trimmed(), "000000");
    EXPECT_EQ(RAWDAT.NUMWIN(1, 3), 0);
    EXPECT_EQ(RAWDAT.WINDOW(1, 3, 3), 0);
    EXPECT_EQ(CALDAT.ELAREA(18, 3), 0);
    // Totals.
    const double r1 = rsi("200004", 1.0f, 1.2f), r3 = rsi("331204", 1.5f, 0.9f);
    // Resistances combine by area over the sum of area / R. The areas are 2 x 1.2 x 1.0 = 2.4 and
    // 0.9 x 1.5 = 1.35, together 3.75.
    const double ua = 2.4 / r1 + 1.35 / r3;
    EXPECT_FLOAT_EQ(CALDAT.AREA(18), 3.75f);
    EXPECT_FLOAT_EQ(CALDAT.ARNET(18), 3.75f);
    EXPECT_NEAR(CALDAT.RVALUE(18), 3.75 / ua, 1e-5);
    // The shutter term is the gain in the overall resistance when each window's shutter value is
    // added to its own R; only the second window has one, 0.4.
    EXPECT_NEAR(CALDAT.SHUTR(1), 3.75 / (2.4 / r1 + 1.35 / (r3 + 0.4)) - 3.75 / ua, 1e-5);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(HouseWindows, TiltAnglesAndCodes) {
    // Tilt 183.1 takes its angle from the roof slope of the ceiling named in the location: C2 has
    // slope 0.5, atan(0.5) = 26.565 degrees, and C12 has slope 1, 45 degrees. A location without a
    // ceiling number (M1, CX) gives 0.
    RAWDAT.ROOFSL(2) = 0.5f;
    RAWDAT.ROOFSL(12) = 1.0f;
    const struct {
        float tilt;
        const char* loc;
        int tilted;
        float angle;
    } cases[] = {{90, "M1", 0, 90},     {89.5f, "M1", 0, 90}, {0.5f, "M1", 1, 0},    {179.5f, "M1", 1, 0},
                 {45, "M1", 1, 45},     {181.1f, "M1", 0, 90}, {182.1f, "M1", 1, 0}, {183.1f, "C2", 1, 26.565f},
                 {183.1f, "M1", 1, 0},  {184.1f, "C2", 0, 90}, {183.1f, "C12", 1, 45},
                 {183.1f, "CX", 1, 0}};
    int w = 0;
    for (const auto& c : cases) put(2, ++w, "231004", 1.0f, 1.2f, 1, c.tilt, c.loc);
    run(2);
    ASSERT_EQ(RAWDAT.NTRIES(19), w);
    const rt::real4 rv = rsi("231004", 1.2f, 1.0f), rh = rsi("231004", 1.2f, 1.0f, 1);
    for (int k = 1; k <= w; ++k) {
        const auto& c = cases[k - 1];
        SCOPED_TRACE("tilt " + std::to_string(c.tilt) + " " + c.loc);
        EXPECT_EQ(PARM.TILTED(2, k), c.tilted);
        EXPECT_NEAR(PARM.TLTANG(2, k), c.angle, 0.001);
        // A tilted window lies on the straight line between the horizontal value at 0 degrees and
        // the vertical one at 90; at 45 it is their mean.
        const double expected = c.tilted ? (rv - rh) * c.angle / 90 + rh : rv;
        EXPECT_NEAR(CALDAT.ELRVAL(19, k), expected, 1e-5);
    }
    EXPECT_EQ(CALDAT.SHUTR(2), 0) << "no shutters on any window";
}

TEST_F(HouseWindows, ResistanceIsRaisedToTheMinimum) {
    qor::CALDATC.USRWCD(1) = "0THIN";
    for (int j = 1; j <= 3; ++j) CALDAT.UWCVAL(j, 1) = 0.05f;
    CALDAT.UWCVAL(4, 1) = 50;
    CALDAT.UWCVAL(5, 1) = 0.5f;
    CALDAT.UWCINT(1) = 1;
    CALDAT.NUMUSRWCD = 1;
    put(4, 1, "0THIN", 1.0f, 1.0f, 1);
    EXPECT_EQ(run(4), 4);
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(21, 1), 0.1f);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(HouseWindows, WindowsHeldByDoorsAndOtherHostsAreBookedApart) {
    put(5, 1, "200004", 1.0f, 1.0f, 1);
    put(5, 2, "200004", 0.5f, 1.0f, 1);
    // The host is found in two steps: the window points to kind 3, number 2, and that door's own
    // entry, under first index 9, gives kind 10.
    SUMMR1.CMPPTR(5, 1, 1) = 3;  // in door 2, itself in a host of kind 10
    SUMMR1.CMPPTR(5, 1, 2) = 2;
    SUMMR1.CMPPTR(9, 2, 1) = 10;
    SUMMR1.CMPPTR(5, 2, 1) = 15;  // directly in a host of kind 15
    RAWDAT.GENDAT(17) = 0.25f;    // added to, never reset here
    run(5);
    const double r = rsi("200004", 1.0f, 1.0f), r2 = rsi("200004", 1.0f, 0.5f);
    // The preset 0.25 must survive in the sum. Each host total collects area / R, and neither
    // window may also appear in the orientation's own area.
    EXPECT_NEAR(RAWDAT.GENDAT(17), 0.25 + 1.0 / r, 1e-5);
    EXPECT_NEAR(RAWDAT.GENDAT(18), 0.5 / r2, 1e-5);
    EXPECT_EQ(RAWDAT.NTRIES(22), 2);
    EXPECT_EQ(CALDAT.AREA(22), 0);
    EXPECT_EQ(CALDAT.ARNET(22), 0);
    EXPECT_EQ(CALDAT.RVALUE(22), 0);

    // Without the check every window counts in the main envelope.
    RAWDAT.GENDAT(17) = RAWDAT.GENDAT(18) = 0;
    run(5, 1, 0);
    EXPECT_EQ(RAWDAT.GENDAT(17), 0);
    EXPECT_FLOAT_EQ(CALDAT.ARNET(22), 1.5f);
}

// Slot 1 has no count and is dropped, so the invalid window entered in slot 3 ends up in slot 2.
// The alert and the returned -3 must still name slot 3, the number the user knows.
class HouseWindowCheck : public HouseWindows {
protected:
    void SetUp() override {
        HouseWindows::SetUp();
        put(6, 1, "200004", 1.0f, 1.0f, 0);  // dropped
        put(6, 2, "231004", 1.0f, 1.0f, 1);
        put(6, 3, "2a0004", 1.0f, 1.0f, 1);  // invalid
        put(6, 4, "331204", 1.0f, 1.0f, 1);
        SUMMR1.CMPPTR(6, 4, 1) = 10;
        qor::REPTCHC.COMPNM(23) = "Windows north-west";
    }
};

TEST_F(HouseWindowCheck, CancelLeavesTheHouseAsItWas) {
    // The copies are taken after the set-up and before the run. Comparing whole blocks byte by
    // byte also catches a change in a slot or field no other test reads, such as a compaction left
    // in place after Cancel.
    const auto rawdat = std::make_unique<qor::RAWDAT_t>(RAWDAT);
    const auto rawchr = std::make_unique<qor::RAWCHR_t>(RAWCHR);
    const auto caldat = std::make_unique<qor::CALDAT_t>(CALDAT);
    const auto parm = std::make_unique<qor::PARM_t>(PARM);
    script.h.answers.push_back(host::IDCANCEL);
    EXPECT_EQ(run(6), -3);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("Windows north-west, window  3, code 2a0004"), std::string::npos) << last_box();
    EXPECT_EQ(std::memcmp(rawdat.get(), &RAWDAT, sizeof RAWDAT), 0);
    EXPECT_EQ(std::memcmp(rawchr.get(), &RAWCHR, sizeof RAWCHR), 0);
    EXPECT_EQ(std::memcmp(caldat.get(), &CALDAT, sizeof CALDAT), 0);
    EXPECT_EQ(std::memcmp(parm.get(), &PARM, sizeof PARM), 0);
}

TEST_F(HouseWindowCheck, OkKeepsTheWindowAndFinishes) {
    script.h.answers.push_back(host::IDOK);
    EXPECT_EQ(run(6), -3);
    EXPECT_EQ(RAWDAT.NTRIES(23), 3);
    EXPECT_EQ(RAWCHR.WINCDE(6, 2).trimmed(), "2a0004");
    // The invalid window stays in the calculation with substitute values, a resistance of 0.1 and
    // an SHGC of 0.7.
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(23, 2), 0.1f);
    EXPECT_FLOAT_EQ(RAWDAT.WINDOW(6, 5, 2), 0.7f);
    EXPECT_EQ(RAWCHR.WINCDE(6, 4).trimmed(), "000000");
    EXPECT_NEAR(RAWDAT.GENDAT(18), 1 / rsi("331204", 1.0f, 1.0f), 1e-5);
}

TEST_F(HouseWindowCheck, NoCheckNoAlert) {
    EXPECT_EQ(run(6, 1, 0), 6);
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(RAWDAT.NTRIES(23), 3);
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(23, 2), 0.1f);
}

TEST_F(HouseWindows, FeetAndImperialResistance) {
    // The window is 1.0 by 1.2 m entered in feet. The expected resistance still comes from WINPAR
    // in metres and is then converted by 5.678263, while the area stays in square feet: 1.2 /
    // 0.3048^2 = 12.917.
    qor::METSET(0, 'I');
    put(7, 1, "231004", 1 / 0.3048f, 1.2f / 0.3048f, 1);
    run(7, 0);
    EXPECT_NEAR(CALDAT.ELRVAL(24, 1), rsi("231004", 1.2f, 1.0f) * 5.678263, 1e-4);
    EXPECT_NEAR(CALDAT.ELAREA(24, 1), 1.2 / 0.3048 / 0.3048, 1e-4);
}

}  // namespace
