// Window code properties: the area split, the overall resistance and SHGC
// of standard codes, and the property tables behind them.
#include "test_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fstream>
#include <iterator>

#include "qor/windows_detail.h"
#include "support.h"

namespace {
using namespace wintest;
using qor::PARM;

// Checks how a six-character window code becomes an overall resistance and SHGC. AREAFR splits the
// window into frame, centre and edge fractions, and WINPAR weights the table values in PARM with
// them; WINPARM adds the unit conversion. The tests go from the split alone, through rejected
// codes and small tables with round numbers, to a sweep over the valid codes. The tables must be
// in PARM before WINPAR runs, and the scripted host records the message boxes, so a test can tell
// a silent rejection from a reported one.
struct SplitCase {
    rt::int32 type;
    rt::real4 d1, d2, frame;
    double ffr, fcg, feg;
};

TEST(AreaSplit, FractionsOfFrameCentreAndEdge) {
    host::ScopedScript script;
    // For 1000 x 1000 with a 50 mm frame the glass is 900 x 900, or 0.81. Taking 63.5 mm more off
    // each side leaves a centre of 773 x 773, or 0.597529, and the rest is edge. Type 3 has a
    // middle member: two panes of 425 x 900 give 0.765 glass and a centre of 2 * 298 * 773, or
    // 0.460708.
    const SplitCase cases[] = {
        {1, 1000, 1000, 50, 0.19, 0.597529, 0.212471},
        {3, 1000, 1000, 50, 0.235, 0.460708, 0.304292},
        {3, 800, 1200, 50, 0.234375, 0.475112, 0.290512},
        {3, 1200, 800, 50, 0.234375, 0.475112, 0.290512},
        {7, 1200, 800, 50, 0.234375, 0.475112, 0.290512},
        // Narrower than twice the frame: no glass at all.
        {6, 90, 1000, 50, 1.0, 0.0, 0.0},
        // Glass, but too narrow for a centre: all of it is edge.
        {2, 200, 1000, 50, 0.55, 0.0, 0.45},
    };
    for (const auto& c : cases) {
        // The dimensions are copied into variables because AREAFR may exchange them in place.
        rt::real4 d1 = c.d1, d2 = c.d2, ffr, fcg, feg;
        qor::AREAFR(c.type, d1, d2, c.frame, ffr, fcg, feg);
        SCOPED_TRACE("type " + std::to_string(c.type) + " " + std::to_string(c.d1) + " x " + std::to_string(c.d2));
        EXPECT_NEAR(ffr, c.ffr, 2e-6);
        EXPECT_NEAR(fcg, c.fcg, 2e-6);
        EXPECT_NEAR(feg, c.feg, 2e-6);
    }
    // Windows without glass or without a centre are ordinary results and raise no box.
    EXPECT_EQ(script.h.shown.size(), 0u);
}

// The order matters because the middle member takes its width from the first dimension. At 1200 x
// 800 the glass is 1050 x 700; unsorted it would be 650 x 1100.
TEST(AreaSplit, TwoOpeningTypesPutTheLongerDimensionFirst) {
    host::ScopedScript script;
    rt::real4 d1 = 800, d2 = 1200, f, c, e;
    qor::AREAFR(4, d1, d2, 50, f, c, e);
    EXPECT_EQ(d1, 1200);
    EXPECT_EQ(d2, 800);
    d1 = 800, d2 = 1200;
    qor::AREAFR(2, d1, d2, 50, f, c, e);  // one opening: left as given
    EXPECT_EQ(d1, 800);
    EXPECT_EQ(d2, 1200);
}

class WindowCode : public WindowTest {};

// Fractions of a zero area cannot be formed by division. The result 0, 0, 1 still adds up to 1, so
// code that weights with the fractions keeps working.
TEST_F(WindowCode, ZeroAreaIsReportedAndTakenAsAllEdge) {
    rt::real4 d1 = 0, d2 = 1000, f, c, e;
    qor::AREAFR(1, d1, d2, 50, f, c, e);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("1000.0"), std::string::npos) << last_box();
    EXPECT_EQ(f, 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(e, 1);
}

TEST_F(WindowCode, InvalidCodesGiveNoWindowSilently) {
    // Outside the alphabet, user-defined, short, or beyond a table's bound.
    for (const char* code : {"000000", "012345", "2a0004", "2 0004", "20000", "", "920004", "2C0004",
                             "207004", "200404", "200007", "2000-4"}) {
        // Both results start at 5, so the -1 and the fallback SHGC 0.7 must have been written by
        // the call.
        rt::real4 rsi = 5, shgc = 5;
        qor::WINPAR(code, 1.2f, 1.0f, 0, rsi, shgc);
        EXPECT_EQ(rsi, -1) << code;
        EXPECT_FLOAT_EQ(shgc, 0.7f) << code;
    }
    EXPECT_EQ(boxes(), 0);
}

// Unlike the other positions, a fifth character that is in the alphabet but beyond the last type
// raises a box. The number shown is the character's value plus one: 7 gives 8, and V, worth 31,
// gives 32.
TEST_F(WindowCode, IllegalWindowTypeIsReported) {
    rt::real4 rsi, shgc;
    qor::WINPAR("200074", 1.2f, 1.0f, 0, rsi, shgc);
    EXPECT_EQ(rsi, -1);
    EXPECT_FLOAT_EQ(shgc, 0.7f);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(last_box(), " WINPAR: Illegal window type in Code=200074 Type=    8");
    qor::WINPAR("2000V4", 1.2f, 1.0f, 0, rsi, shgc);
    EXPECT_EQ(last_box(), " WINPAR: Illegal window type in Code=2000V4 Type=   32");
}

// Height comes before width here, the order in which WINPAR takes them, and both are in metres.
struct CodeCase {
    const char* code;
    rt::real4 height, width;
    rt::int32 horizontal;
    double rsi, shgc;
};

// Values worked out independently from the readable tables (the
// derivation script's own evaluation of the same method).
TEST_F(WindowCode, ResistanceAndShgcFromTheTables) {
    // The two 200004 rows differ only in orientation: lying flat lowers the resistance from 0.3637
    // to 0.3196 and leaves the SHGC alone.
    const CodeCase cases[] = {
        {"100000", 1.22f, 1.22f, 0, 0.1639, 0.7693},
        {"200004", 1.22f, 1.22f, 0, 0.3637, 0.6208},
        {"200004", 1.22f, 1.22f, 1, 0.3196, 0.6208},
        {"231014", 1.22f, 0.6f, 0, 0.4767, 0.3928},
        {"331204", 1.22f, 1.22f, 0, 0.9119, 0.4638},
        {"334024", 1.55f, 0.92f, 0, 0.6214, 0.3842},
        {"8B4205", 1.22f, 1.22f, 0, 1.2559, 0.2971},
        {"655316", 1.2f, 0.8f, 0, 0.6965, 0.2444},
        {"7A6136", 2.0f, 0.9f, 1, 0.3770, 0.2305},
        {"5B2343", 1.0f, 1.5f, 0, 0.5280, 0.3372},
    };
    for (const auto& c : cases) {
        rt::real4 rsi, shgc;
        qor::WINPAR(c.code, c.height, c.width, c.horizontal, rsi, shgc);
        EXPECT_NEAR(rsi, c.rsi, 0.0006) << c.code << " horizontal " << c.horizontal;
        EXPECT_NEAR(shgc, c.shgc, 0.0006) << c.code;
    }
}

// Small tables with round numbers show which entries a code picks.
class FlatTables : public WindowCode {
protected:
    // The base set-up runs first so that the values written here replace whatever it put into the
    // tables.
    void SetUp() override {
        WindowCode::SetUp();
        for (int r = 1; r <= 14; ++r)
            for (int g = 1; g <= 8; ++g)
                for (int c = 1; c <= 12; ++c) PARM.CGUVAL(r, g, c) = r <= 7 ? 2.0f : 3.0f;
        for (int s = 1; s <= 4; ++s) {
            // With these coefficients the edge U-value is 0.5 plus the centre value, so a centre
            // of 2 gives an edge of 2.5.
            PARM.EGUVAL(s, 1) = 0.5f;
            PARM.EGUVAL(s, 2) = 1.0f;
            PARM.EGUVAL(s, 3) = 0.0f;
        }
        PARM.GCAWID.fill(20);
        PARM.GCAWID(2, 2) = 26.0f;   // space "1" of double glazing
        PARM.GCAWID(3, 2) = 26.5f;   // space "2"
        for (int f = 1; f <= 7; ++f)
            for (int t = 1; t <= 7; ++t) {
                // The first index combines cavity width and spacer: 1 and 2 are the narrow cavity
                // with spacers 0 and 2, 3 and 4 the wide one. Distinct values reveal which entry
                // was read.
                PARM.FRAMEU(1, f, t) = 4;
                PARM.FRAMEU(2, f, t) = 2;
                PARM.FRAMEU(3, f, t) = 8;
                PARM.FRAMEU(4, f, t) = 6;
                // A wide cavity also takes a taller frame, 100 mm instead of 50, which changes the
                // area split as well.
                PARM.FRAMEH(1, f, t) = 50;
                PARM.FRAMEH(2, f, t) = 100;
            }
        PARM.CGSHGC.fill(0.6f);
    }
};

TEST_F(FlatTables, SpacerCavityClassAndOrientationChooseTheEntries) {
    // 1 m square fixed window: frame 50 mm gives fractions 0.19, 0.597529,
    // 0.212471; frame 100 mm gives 0.36, 0.452929, 0.187071.
    auto u_of = [](double ucg, double ufr, double ffr, double fcg, double feg) {
        // For 200004 this gives 2 * 0.597529 + 2.5 * 0.212471 + 4 * 0.19 = 2.486236, a resistance
        // of about 0.4022.
        return ucg * fcg + (0.5 + ucg) * feg + ufr * ffr;
    };
    // Spacers 1 and 3 have no entry of their own. Spacer 1 takes the mean of the other two, (4 +
    // 2) / 2 = 3, and spacer 3 takes 0.15 * 4 + 0.85 * 2 = 2.3.
    struct Case {
        const char* code;
        rt::int32 horizontal;
        double u, shgc;
    } cases[] = {
        {"200004", 0, u_of(2, 4, 0.19, 0.597529, 0.212471), 0.6 * 0.81 + 0.0135 * 4 * 0.19},
        {"200004", 1, u_of(3, 4, 0.19, 0.597529, 0.212471), 0.6 * 0.81 + 0.0135 * 4 * 0.19},
        {"200104", 0, u_of(2, 3, 0.19, 0.597529, 0.212471), 0.6 * 0.81 + 0.0135 * 3 * 0.19},
        {"200204", 0, u_of(2, 2, 0.19, 0.597529, 0.212471), 0.6 * 0.81 + 0.0135 * 2 * 0.19},
        {"200304", 0, u_of(2, 2.3, 0.19, 0.597529, 0.212471), 0.6 * 0.81 + 0.0135 * 2.3 * 0.19},
        // A cavity of exactly 26 mm is narrow; 26.5 is wide.
        {"201004", 0, u_of(2, 4, 0.19, 0.597529, 0.212471), 0.6 * 0.81 + 0.0135 * 4 * 0.19},
        {"202004", 0, u_of(2, 8, 0.36, 0.452929, 0.187071), 0.6 * 0.64 + 0.0135 * 8 * 0.36},
        {"202304", 0, u_of(2, 0.15 * 8 + 0.85 * 6, 0.36, 0.452929, 0.187071),
         0.6 * 0.64 + 0.0135 * (0.15 * 8 + 0.85 * 6) * 0.36},
    };
    for (const auto& c : cases) {
        rt::real4 rsi, shgc;
        qor::WINPAR(c.code, 1.0f, 1.0f, c.horizontal, rsi, shgc);
        EXPECT_NEAR(rsi, 1 / c.u, 2e-5) << c.code << " horizontal " << c.horizontal;
        EXPECT_NEAR(shgc, c.shgc, 2e-5) << c.code;
    }
}

TEST_F(FlatTables, TablesWithoutConductanceGiveNoWindow) {
    // With all conductances 0 the total U-value is 0 and has no reciprocal, so the code counts as
    // no window. The SHGC falls back to 0.7 although its table still holds 0.6.
    PARM.CGUVAL.fill(0);
    PARM.EGUVAL.fill(0);
    PARM.FRAMEU.fill(0);
    rt::real4 rsi, shgc;
    qor::WINPAR("200004", 1.0f, 1.0f, 0, rsi, shgc);
    EXPECT_EQ(rsi, -1);
    EXPECT_FLOAT_EQ(shgc, 0.7f);
}

TEST_F(WindowCode, InchesAndImperialResistance) {
    rt::real4 h = 48, w = 36, r_imp, s_imp, r_si, s_si;
    qor::WINPARM("231014", 0, h, w, 0, r_imp, s_imp);
    // 48 by 36 inches is 1.2192 by 0.9144 m, the size given to WINPAR on the next line.
    qor::WINPAR("231014", 1.2192f, 0.9144f, 0, r_si, s_si);
    EXPECT_FLOAT_EQ(r_imp, r_si * 5.678263f);
    EXPECT_FLOAT_EQ(s_imp, s_si);
    // The conversion must not leak into the caller's variables, which stay in inches.
    EXPECT_EQ(h, 48);
    EXPECT_EQ(w, 36);
    rt::real4 mm_h = 1219.2f, mm_w = 914.4f, r_mm, s_mm;
    qor::WINPARM("231014", 1, mm_h, mm_w, 0, r_mm, s_mm);
    EXPECT_NEAR(r_mm, r_si, 1e-5);
    qor::WINPARM("000000", 0, h, w, 0, r_imp, s_imp);
    // The failure value -1 is converted like any resistance, so an imperial caller has to test the
    // sign and not compare with -1.
    EXPECT_FLOAT_EQ(r_imp, -5.678263f);
}

// Every code the tables can describe, at the standard size of its type.
TEST_F(WindowCode, EveryValidCodeIsARealisticWindow) {
    const char* chars = "0123456789AB";
    // Each row holds width, then height, so the calls below pass the second element first.
    const rt::real4 size[5][2] = {{1.22f, 1.22f}, {0.6f, 1.22f}, {0.92f, 1.55f}, {0.92f, 1.55f}, {1.83f, 2.085f}};
    // The extremes start outside the expected ranges so that the first code replaces them. A
    // rejected code would return -1 and pull rmin below its limit.
    double rmin = 9, rmax = 0, smin = 9, smax = 0;
    int bad_horizontal = 0;
    std::string code = "000000";
    for (int g = 1; g <= 8; ++g)
        for (int c = 0; c < 12; ++c)
            for (int s = 0; s < 7; ++s)
                for (int sp = 0; sp < 4; ++sp)
                    for (int t = 0; t < 7; ++t)
                        for (int f = 0; f < 7; ++f) {
                            // The loops build 8 * 12 * 7 * 4 * 7 * 7 = 131712 codes, each
                            // evaluated upright and flat. Failures are therefore gathered in a
                            // counter and in the extremes, not reported one by one.
                            code = {chars[g], chars[c], chars[s], chars[sp], chars[t], chars[f]};
                            // The table has five sizes for seven types, so the last two types use
                            // the first row.
                            const auto& sz = size[t < 5 ? t : 0];
                            rt::real4 rv, sv, rh, sh;
                            qor::WINPAR(code, sz[1], sz[0], 0, rv, sv);
                            qor::WINPAR(code, sz[1], sz[0], 1, rh, sh);
                            rmin = std::min<double>(rmin, rv), rmax = std::max<double>(rmax, rv);
                            smin = std::min<double>(smin, sv), smax = std::max<double>(smax, sv);
                            // Written as a negated comparison so that a NaN resistance counts as
                            // bad too.
                            if (!(rh < rv) || sh != sv) ++bad_horizontal;
                        }
    EXPECT_GE(rmin, 0.14);
    EXPECT_LE(rmax, 1.3);
    EXPECT_GE(smin, 0.14);
    EXPECT_LE(smax, 0.85);
    EXPECT_EQ(bad_horizontal, 0) << "horizontal windows must lose more heat, with the same SHGC";
    EXPECT_EQ(boxes(), 0);
}

TEST_F(WindowCode, TypicalWindowsMatchPublishedRanges) {
    rt::real4 rsi, shgc;
    qor::WINPAR("200004", 1.22f, 1.22f, 0, rsi, shgc);  // double clear, vinyl
    EXPECT_GE(rsi, 0.35);
    EXPECT_LE(rsi, 0.45);
    EXPECT_GE(shgc, 0.6);
    EXPECT_LE(shgc, 0.7);
    qor::WINPAR("331204", 1.22f, 1.22f, 0, rsi, shgc);  // triple low-e argon, vinyl
    // These limits are deliberately wide and catch gross errors in the tables; the closer check of
    // this code expects 0.9119.
    EXPECT_GE(rsi, 0.8);
    EXPECT_LE(rsi, 1.1);
    qor::WINPAR("331004", 1.22f, 1.22f, 0, rsi, shgc);  // same with an aluminium spacer
    EXPECT_GE(rsi, 0.75);
    EXPECT_LE(rsi, 1.1);
}

// The codes the program itself writes: the window record's default and
// every code the quick-entry builder composes.
TEST_F(WindowCode, CodesOfTheBundledDefaultsAreValid) {
    // The first four strings are read by column: one index picks glass, coating, space and spacer
    // together. Index 7 gives 2310, and type 0 with frame 4 completes it to 231004.
    const std::string glass = "122222222333", coat = "000000033033", space = "000200014114",
                      spacer = "020000000000", frame = "22460", types = "023";
    std::vector<std::string> codes = {"100000"};
    // Twelve columns, five frames and three types make 180 codes, plus the default 100000.
    for (std::size_t a = 0; a < 12; ++a)
        for (std::size_t b = 0; b < 5; ++b)
            for (char t : types) codes.push_back({glass[a], coat[a], space[a], spacer[a], t, frame[b]});
    for (const auto& code : codes) {
        rt::real4 rsi, shgc;
        qor::WINPAR(code, 1.2f, 1.0f, 0, rsi, shgc);
        // This is the check that catches a rejected code, since the fallback SHGC of 0.7 would
        // pass the next one.
        EXPECT_GE(rsi, 0.01) << code;
        EXPECT_GE(shgc, 0.0001) << code;
    }
}

}  // namespace

namespace {

// With the diagnostics log on, the routine writes its area split and its
// resistances.
TEST_F(WindowCode, DiagnosticsLinesOfTheCalculation) {
    TempDir home;
    // The test works on a copy of the data, so the file it adds stays out of the shared test data.
    fs::copy(RUVOVAR_TEST_DATA, home.path, fs::copy_options::recursive);
    // The file has to be in place before start-up, after which diagnostics are expected to be on.
    write_file(home.path / "ROutStr.Qor", "");
    qor::reset_services();
    qor::FILNAM.HFILES(7) = rt::to_stored_path(home.path.string() + "/");
    rt::int32 status = 0;
    qor::BOOTIT(status);
    qor::WINMSG(" start");
    ASSERT_NE(qor::winmsg_log_path(), "");
    std::string error;
    // The readable tables are loaded after start-up, as BOOTIT fills the same block.
    ASSERT_TRUE(qor::load_window_tables(RUVOVAR_WINDOW_TABLES, error)) << error;
    ASSERT_EQ(qor::DEVICE.DIAGON(), 1);
    rt::real4 rsi, shgc;
    qor::WINPAR("200004", 1.22f, 1.22f, 0, rsi, shgc);
    // The path is saved first because the services that supply it are reset on the next line.
    const std::string log_path = qor::winmsg_log_path();
    qor::reset_services();  // closes the log
    std::ifstream in(log_path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(" Area fractions"), std::string::npos) << text;
    // The code is written as a 32-character field: six characters and 26 blanks.
    EXPECT_NE(text.find(" 200004" + std::string(26, ' ') + "   Rcg,Reg,Rfr, Hfr, CGshgc,    Rvalue, SHGC"),
              std::string::npos)
        << text;
    // Formatting the returned resistance the same way avoids fixing its digits in the test.
    EXPECT_NE(text.find(rt::fwrite("(F10.4)", {rsi})), std::string::npos) << text;
}

}  // namespace
