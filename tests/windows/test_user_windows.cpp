// User-defined window codes and the window values of the editors (energy
// rating, tilt and leakage corrections).
#include "test_common.h"

#include <cmath>
#include <string>

#include "support.h"

namespace {
using namespace wintest;
using qor::CALDAT;
using qor::CALDATC;

// Checks the lookup of user-defined window codes and the window calculation that accepts them
// beside standard codes. A test first writes rows of the shared table in CALDATC and CALDAT, then
// passes a code in a 32-character text field to the routine, which finds the row through that
// shared state. Rows must therefore exist before the lookup. Message boxes collect in the scripted
// host, and some tests clear that list between calls so that a count belongs to one call. The
// derived fixture compares the calculation with results taken directly from WINPAR or DEFUWD.
class UserWindows : public WindowTest {
protected:
    // Entry k: code, centre/edge/frame RSI, frame height, centre SHGC, type.
    void define(int k, const std::string& code, float rcg, float reg, float rfr, float hfr, float shgc,
                int type) {
        CALDATC.USRWCD(k) = code;
        CALDAT.UWCVAL(1, k) = rcg;
        CALDAT.UWCVAL(2, k) = reg;
        CALDAT.UWCVAL(3, k) = rfr;
        CALDAT.UWCVAL(4, k) = hfr;
        CALDAT.UWCVAL(5, k) = shgc;
        CALDAT.UWCINT(k) = rt::int16(type);
        // The count only grows here, so entries may be defined in any order without hiding a
        // higher one.
        CALDAT.NUMUSRWCD = std::max<rt::int16>(CALDAT.NUMUSRWCD, rt::int16(k));
    }
    // Height and width arrive by value, so a change DEFUWD made to them would not show through
    // this helper. The test of the caller's dimensions calls DEFUWD directly for that reason.
    static void call(const std::string& code, rt::int32 metric, rt::real4 h, rt::real4 w, rt::real4& res,
                     rt::real4& shgc, rt::int32& type) {
        rt::FText<32> field;
        field = code;
        qor::DEFUWD(metric, rt::TextRef(field), h, w, res, shgc, type);
    }
};

// 1 m square, frame 50 mm: fractions 0.19 frame, 0.597529 centre, 0.212471 edge.
const double kRsi = 1 / (0.597529 / 0.5 + 0.212471 / 0.3 + 0.19 / 0.25);
// The glass share 0.81 carries the centre SHGC, and the frame adds 0.0135 times its U-value 1 /
// 0.25 = 4 times its share 0.19: 0.405 + 0.01026 = 0.41526.
const double kShgc = 0.5 * 0.81 + 0.0135 * 0.19 / 0.25;

TEST_F(UserWindows, ResistanceShgcAndTypeOfAnEntry) {
    // A differing entry comes first, so the search has to move past it to find the match in entry
    // 2.
    define(1, "0OTHER", 0.9f, 0.9f, 0.9f, 60, 0.7f, 2);
    define(2, "0AB12", 0.5f, 0.3f, 0.25f, 50, 0.5f, 1);
    define(3, "0AB12", 0.1f, 0.1f, 0.1f, 50, 0.1f, 4);  // the first match wins
    rt::real4 res, shgc;
    rt::int32 type;
    call("0AB12", 1, 1.0f, 1.0f, res, shgc, type);
    EXPECT_NEAR(res, kRsi, 1e-5);
    EXPECT_NEAR(shgc, kShgc, 1e-5);
    EXPECT_EQ(type, 1);
    // Feet in, imperial R out.
    call("0AB12", 0, 1 / 0.3048f, 1 / 0.3048f, res, shgc, type);
    // Only the resistance has a unit to convert: 0.37547 becomes about 2.132, while the SHGC stays
    // the same.
    EXPECT_NEAR(res, kRsi * 5.678263, 1e-4);
    EXPECT_NEAR(shgc, kShgc, 1e-5);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(UserWindows, CodeMissingFromTheTable) {
    define(1, "0AB12", 0.5f, 0.3f, 0.25f, 50, 0.5f, 3);
    // The second code puts an x in position 20 behind blanks. A comparison that stopped at the
    // first blank would wrongly match entry 1.
    for (const std::string& code : {std::string("0AB13"), std::string("0AB12") + std::string(14, ' ') + "x"}) {
        script.h.shown.clear();
        // Unlikely start values tell a written result from an untouched one: res and type must
        // change, shgc must not.
        rt::real4 res = 7, shgc = 0.33f;
        rt::int32 type = 9;
        call(code, 1, 1.0f, 1.0f, res, shgc, type);
        EXPECT_EQ(res, -1) << code;
        EXPECT_EQ(type, 1);
        EXPECT_FLOAT_EQ(shgc, 0.33f) << "left as the caller had it";
        ASSERT_EQ(boxes(), 2);
        // The literal is split because two question marks followed by an equals sign form a
        // trigraph for the hash sign. rfind with position 0 tests for a prefix.
        EXPECT_EQ(box(0).rfind("DEFUWD code NOT found ?" "?=", 0), 0u) << box(0);
        EXPECT_NE(box(1).find("# of window codes defined=  1"), std::string::npos) << box(1);
    }
    // Entry 1 still holds the code, so this shows that the count limits the search, not what the
    // table contains.
    CALDAT.NUMUSRWCD = 0;  // a house without user windows
    rt::real4 res, shgc = 0;
    rt::int32 type;
    call("0AB12", 1, 1.0f, 1.0f, res, shgc, type);
    EXPECT_EQ(res, -1);
}

// A frame resistance of 0 would mean a division by zero. It is replaced by 0.001 in the shared
// table itself, so later lookups see the raised value too. The frame term is then 0.19 / 0.001 =
// 190 and dominates the sum.
TEST_F(UserWindows, ZeroFrameResistanceIsRaisedInTheTable) {
    define(1, "0AB12", 0.5f, 0.3f, 0.0f, 50, 0.5f, 1);
    rt::real4 res, shgc;
    rt::int32 type;
    call("0AB12", 1, 1.0f, 1.0f, res, shgc, type);
    EXPECT_FLOAT_EQ(CALDAT.UWCVAL(3, 1), 0.001f);
    EXPECT_NEAR(res, 1 / (0.597529 / 0.5 + 0.212471 / 0.3 + 0.19 / 0.001), 1e-6);
    EXPECT_TRUE(std::isfinite(shgc));
}

TEST_F(UserWindows, NulInTheCodeIsMendedAndReported) {
    define(1, "0A B1", 0.5f, 0.3f, 0.25f, 50, 0.5f, 1);
    rt::FText<32> field;
    // The explicit length 5 keeps the text behind the NUL; without it the string would end after
    // 0A.
    field = std::string("0A\0B1", 5);
    rt::real4 res, shgc;
    rt::int32 type;
    qor::DEFUWD(1, rt::TextRef(field), 1.0f, 1.0f, res, shgc, type);
    // The NUL becomes a blank in the caller's own field, which is why the code then matches the
    // entry defined with a blank in position 3.
    EXPECT_EQ(field.trimmed(), "0A B1");
    EXPECT_NEAR(res, kRsi, 1e-5);
    ASSERT_GE(boxes(), 1);
    EXPECT_EQ(box(0), "Program ERROR/BUG : DEFUWD window code# has a NULL in position  3 First part of code is =0A");
}

// The area split puts the longer side first for type 3, so DEFUWD must not let that exchange reach
// the caller's 0.8 by 1.2.
TEST_F(UserWindows, TwoOpeningTypeLeavesTheCallersDimensions) {
    define(1, "0AB12", 0.5f, 0.3f, 0.25f, 50, 0.5f, 3);
    rt::real4 h = 0.8f, w = 1.2f, res, shgc;
    rt::int32 type;
    rt::FText<32> field;
    field = "0AB12";
    qor::DEFUWD(1, rt::TextRef(field), h, w, res, shgc, type);
    EXPECT_EQ(h, 0.8f);
    EXPECT_EQ(w, 1.2f);
    EXPECT_EQ(type, 3);
    // 1200 x 800 with the middle member: 0.234375 frame, 0.475112 centre.
    EXPECT_NEAR(res, 1 / (0.475112 / 0.5 + 0.290512 / 0.3 + 0.234375 / 0.25), 1e-5);
}

// ----------------------------------------------------------------- editor
class WindowValues : public UserWindows {
protected:
    // Tilt and leakage are both input and output: the calculation writes its corrected values back
    // into them.
    struct Result {
        rt::real4 tilt, leakage, res, shgc, er;
    };
    // With metric 1 the sizes are millimetres, otherwise inches. winpar() below takes metres, so
    // 1200 here corresponds to 1.2 there.
    static Result calc(const std::string& code, rt::int32 metric, rt::real4 h, rt::real4 w, rt::real4 tilt,
                       rt::real4 leakage) {
        rt::FText<32> field;
        field = code;
        Result r{tilt, leakage, 0, 0, 0};
        qor::WINDOWCALC(rt::TextRef(field), metric, h, w, r.tilt, r.leakage, r.res, r.shgc, r.er);
        return r;
    }
    static rt::real4 winpar(const std::string& code, rt::real4 h, rt::real4 w, rt::int32 horizontal,
                            rt::real4* shgc = nullptr) {
        rt::real4 r, s;
        qor::WINPAR(code, h, w, horizontal, r, s);
        if (shgc) *shgc = s;
        return r;
    }
};

TEST_F(WindowValues, TiltBlendsVerticalAndHorizontalResistance) {
    const rt::real4 rv = winpar("231004", 1.2f, 1.0f, 0), rh = winpar("231004", 1.2f, 1.0f, 1);
    // At 45 degrees the two resistances weigh equally, so the plain mean is expected.
    EXPECT_NEAR(calc("231004", 1, 1200, 1000, 45, 1).res, (rv + rh) / 2, 1e-5);
    EXPECT_FLOAT_EQ(calc("231004", 1, 1200, 1000, 90, 1).res, rv);
    EXPECT_NEAR(calc("231004", 1, 1200, 1000, 0, 1).res, rh, 1e-5);
    EXPECT_EQ(boxes(), 0) << last_box();
    // Just above vertical: reported, then taken as vertical.
    EXPECT_FLOAT_EQ(calc("231004", 1, 1200, 1000, 90.05f, 1).res, rv);
    EXPECT_EQ(boxes(), 1);
}

TEST_F(WindowValues, OutOfRangeTiltAndLeakageAreCorrected) {
    const auto r = calc("231004", 1, 1200, 1000, 120, 1);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("120.0"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("231004"), std::string::npos) << last_box();
    EXPECT_EQ(r.tilt, 90);
    EXPECT_FLOAT_EQ(r.res, winpar("231004", 1.2f, 1.0f, 0));

    script.h.shown.clear();
    const auto l = calc("231004", 1, 1200, 1000, 90, 0);
    ASSERT_EQ(boxes(), 1);
    EXPECT_FLOAT_EQ(l.leakage, 2.79f);
    // The replacement value must also reach the rating, so it has to equal that of a call given
    // 2.79 outright.
    EXPECT_FLOAT_EQ(l.er, calc("231004", 1, 1200, 1000, 90, 2.79f).er);
    script.h.shown.clear();
    // Both inputs are out of range in one call, and each gets its own box.
    calc("231004", 1, 1200, 1000, -1, 120);
    EXPECT_EQ(boxes(), 2);
}

TEST_F(WindowValues, RatingUsesTheStandardSizeOfTheType) {
    // Fifth character -> standard size row: "0".."4" rows 1..5, others row 1.
    const struct {
        const char* code;
        rt::real4 w, h;
    } cases[] = {{"231004", 1.22f, 1.22f}, {"231014", 0.6f, 1.22f}, {"231024", 0.92f, 1.55f},
                 {"231034", 0.92f, 1.55f}, {"231044", 1.83f, 2.085f}, {"231054", 1.22f, 1.22f},
                 {"231064", 1.22f, 1.22f}};
    for (const auto& c : cases) {
        rt::real4 s;
        const rt::real4 r = winpar(c.code, c.h, c.w, 0, &s);
        // The rating adds solar gain and subtracts heat loss and air leakage. For the 1.22 m
        // square the leakage term is 0.54 * 1.5 / 1.4884, about 0.544.
        const double er = 72.2 * s - 21.9 / r - 0.54 * 1.5 / (c.w * c.h);
        // The window's own size and tilt do not matter.
        EXPECT_NEAR(calc(c.code, 1, 1000, 700, 90, 1.5f).er, er, 1e-4) << c.code;
        EXPECT_NEAR(calc(c.code, 1, 2500, 1600, 30, 1.5f).er, er, 1e-4) << c.code;
    }
}

TEST_F(WindowValues, ImperialUseOnlyChangesTheResistanceUnit) {
    // 1524 by 914.4 mm is 60 by 36 inches, so both calls describe the same window.
    const auto m = calc("331204", 1, 1524, 914.4f, 60, 1);
    const auto i = calc("331204", 0, 60, 36, 60, 1);
    EXPECT_NEAR(i.res, m.res * 5.678263, 1e-4);
    EXPECT_NEAR(i.shgc, m.shgc, 1e-6);
    EXPECT_NEAR(i.er, m.er, 1e-5);
}

TEST_F(WindowValues, UserDefinedCodes) {
    define(1, "0TYPE5", 0.5f, 0.3f, 0.25f, 50, 0.5f, 5);
    define(2, "0TYPE3", 0.5f, 0.3f, 0.25f, 50, 0.5f, 3);
    // The leakage 2.0 is fixed in this formula, so the calls compared with it must pass 2 as well.
    auto expected_er = [&](const char* code, rt::real4 w, rt::real4 h) {
        rt::real4 r, s;
        rt::int32 t;
        call(code, 1, h, w, r, s, t);
        return 72.2 * s - 21.9 / r - 0.54 * 2.0 / (w * h);
    };
    // The type comes from the table entry here, not from the fifth character of the code, which is
    // E in both codes.
    EXPECT_NEAR(calc("0TYPE5", 1, 1000, 1000, 90, 2).er, expected_er("0TYPE5", 1.22f, 1.22f), 1e-4);
    EXPECT_NEAR(calc("0TYPE3", 1, 1000, 1000, 90, 2).er, expected_er("0TYPE3", 0.92f, 1.55f), 1e-4);
    // No tilt correction, and imperial use gives the same rating.
    const auto v = calc("0TYPE3", 1, 1200, 900, 90, 2);
    EXPECT_FLOAT_EQ(calc("0TYPE3", 1, 1200, 900, 20, 2).res, v.res);
    const auto i = calc("0TYPE3", 0, 1200 / 25.4f, 900 / 25.4f, 90, 2);
    EXPECT_NEAR(i.res, v.res * 5.678263, 1e-4);
    EXPECT_NEAR(i.er, v.er, 1e-4);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(WindowValues, InvalidCodeRaisesTheWindowAlert) {
    // The answer is queued before the call because the alert asks for one while the calculation
    // runs.
    script.h.answers.push_back(host::IDCANCEL);
    const auto r = calc("2a0004", 1, 1200, 1000, 90, 2);
    EXPECT_EQ(r.res, -1);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(script.h.shown[0].buttons, host::Buttons::OkCancel);
    EXPECT_NE(last_box().find("COMPNM(n)"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("2a0004"), std::string::npos) << last_box();
}

}  // namespace
