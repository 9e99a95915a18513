// The refusals of `ruvovar --wizard` name the line to change, or the line
// that is missing; a shallow basement takes its depth below grade from
// r 11 and r 12; a house's name prints as UTF-8.
#include "test_common.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core_test.h"
#include "qor/house.h"
#include "qor/report.h"
#include "rt/paths.h"

namespace {
using namespace qor;
namespace fs = std::filesystem;

// The program's standard output and error together, and its exit status.
int run(const std::string& args, const fs::path& dir, std::string& out) {
    const fs::path file = dir / "out.txt";
    const std::string cmd = std::string("\"") + RUVOVAR_BIN + "\" --data \"" + RUVOVAR_TEST_DATA + "\" --user-data \"" +
                            dir.string() + "\" " + args + " > \"" + file.string() + "\" 2>&1";
    const int rc = std::system(cmd.c_str());
    out = coretest::read_file(file);
    return rc;
}

class WizardRefusals : public coretest::CoreTest {
protected:
    coretest::TempDir dir;
    const std::string sample = coretest::read_file(fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / "bungalow_basement.txt");

    // The sample (a bungalow over a shallow basement, 26 lines of comments
    // and answers) with `from` replaced by `to`.
    std::string with(const std::string& from, const std::string& to) const {
        std::string t = sample;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    }
    // The sample as a row house of r 1 x r 2 (one more answer replaced).
    std::string row_house(const std::string& length, const std::string& width, const std::string& also = "") const {
        std::string t = with("i 7 1", "i 7 4");
        t.replace(t.find("Bungalow|"), 9, "Row house|");
        t.replace(t.find("r 1 12\nr 2 9"), 12, "r 1 " + length + "\nr 2 " + width);
        if (!also.empty()) t.replace(t.find(also.substr(0, also.rfind(' ') + 1)), also.size(), also);
        return t;
    }
    // `--wizard` of the answers `text`: its exit status and output; the
    // house is at dir/house.hdf when built.
    int wizard(const std::string& text, std::string& out) {
        coretest::write_file(dir.path / "answers.txt", text);
        fs::remove(dir.path / "house.hdf");
        return run("--wizard \"" + (dir.path / "answers.txt").string() + "\" --save \"" +
                       (dir.path / "house.hdf").string() + "\"",
                   dir.path, out);
    }
};

// Every refusal names the line to change, or the answer to add; nothing
// is written.  The sample's r 1 is line 27, so lines added after it are
// 29, 30, ...
TEST_F(WizardRefusals, EachNamesItsLine) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"no station", with("i 1 1\n", ""), "the weather station (i 1) is missing: add the line \"i 1 N\""},
        {"no ceiling split", with("i 9 1\n", ""), "the ceiling split (i 9) is missing"},
        // 2 x 1.2 - 2.4 = 0 m below grade, and 2 x 1.0 - 2.4 below 0.
        {"shallow basement at half its height", sample + "r 11 2.4\nr 12 1.2\n",
         "line 30: r 12 1.2 is too small: the shallow basement (i 8 2) with a wall height of 2.4 m (r 11) needs "
         "2 x r 12 - r 11, its depth below grade, of at least 0.01 m; r 12 from 1.205 to 2.39 m builds it"},
        {"shallow basement under half its height", sample + "r 11 2.4\nr 12 1.0\n", "line 30: r 12 1 is too small"},
        {"wall height without a depth", sample + "r 11 2.4\n", "the depth below grade (r 12) is missing"},
        {"basement with no depth", with("i 8 2", "i 8 1") + "r 11 2.4\nr 12 0\n",
         "line 30: r 12 0 is too small: the basement (i 8 1)"},
        {"attached part wider than the garage", with("i 22 2", "i 22 1") + "r 3 6\nr 4 6\nr 5 8\nr 6 2\n",
         "line 31: the garage's attached width (r 5) 8 m is larger than the garage's width (r 3) of 6 m"},
        {"attached part deeper than the garage", with("i 22 2", "i 22 1") + "r 3 6\nr 4 6\nr 5 2\nr 6 8\n",
         "line 32: the garage's attached depth (r 6) 8 m is larger than the garage's depth (r 4) of 6 m"},
        {"attached part wider than the plan's narrower side", with("i 22 2", "i 22 1") + "r 3 20\nr 4 3\nr 5 10\nr 6 2\n",
         "line 31: the garage's attached width (r 5) 10 m is larger than the plan's narrower side of 9 m"},
        {"attached width past the garage's by 0.0001 m", with("i 22 2", "i 22 1") + "r 3 6.1\nr 4 6.1\nr 5 6.1001\nr 6 2\n",
         "line 31: the garage's attached width (r 5) 6.1001 m is larger than the garage's width (r 3) of 6.1 m"},
        // Walls too short for their doors and windows: another window
        // distribution that builds is named, else the plan with the
        // smallest one of its kind that builds (widened 0.1 m at a time).
        {"windows another distribution holds", row_house("5", "40", "i 10 3"),
         "line 15: window distribution (i 10) 3 puts more windows on a wall than the wall holds; choose another "
         "(i 10 4 builds)"},
        {"a row house 3 m wide", row_house("3", "12"),
         "line 27: the plan (r 1, r 2) is too small: its walls hold less than their doors and windows with every "
         "window distribution (i 10); the smallest plan of its kind that builds is r 1 3.6 and r 2 12 m"},
        {"a row house 3.5 m wide", row_house("3.5", "12"),
         "line 15: window distribution (i 10) 2 puts more windows on a wall than the wall holds; choose another "
         "(i 10 1 builds)"},
        {"a name a house file cannot hold", "name Дом Татьяны\n" + sample,
         "line 1: the name has a letter a house file cannot hold"},
        // A semi-detached storey and a half over a walkout at Resolute in
        // program mode 5: the standard's later runs size an air conditioner
        // of their own, and the house's own is the one that cannot be rated.
        {"air conditioner at Resolute in mode 5",
         "library Semi-detached|1925\nname Bungalow 12\ni 1 32\ni 2 6\ni 3 2\ni 4 1\ni 5 5\ni 6 1\ni 7 3\ni 8 3\n"
         "i 9 6\ni 10 6\ni 11 2\ni 12 3\ni 13 4\ni 14 4\ni 16 1\ni 17 3\ni 22 2\ni 23 1925\ni 24 1\ni 25 1\ni 26 5\n"
         "r 1 10.7\nr 2 10.9\n",
         "line 17: air conditioner (i 16) 1: at weather station 32 (Resolute) (i 1) the house's design sensible "
         "cooling load is -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        EXPECT_EQ(wizard(c.text, out), 2 << 8) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_EQ(out.find("status"), std::string::npos) << out;
        EXPECT_FALSE(fs::exists(dir.path / "house.hdf"));
    }
}

// The smallest plan a refusal names builds; a wizard house, metric or in
// feet, exports its rating (the evaluation kind it is built with is one the
// export takes).
TEST_F(WizardRefusals, TheSmallestPlanNamedBuildsAndAWizardHouseExportsItsRating) {
    std::string out;
    EXPECT_EQ(wizard(row_house("3.6", "12"), out), 0) << out;
    for (const bool feet : {false, true}) {
        SCOPED_TRACE(feet ? "feet" : "metres");
        std::string text = sample;
        if (feet) {
            text.replace(text.find("i 4 1"), 5, "i 4 2");
            text.replace(text.find("r 1 12\nr 2 9"), 12, "r 1 39.37\nr 2 29.53");
        }
        ASSERT_EQ(wizard(text, out), 0) << out;
        const std::string house = (dir.path / "house.hdf").string();
        ASSERT_EQ(run("--rating-export \"" + house + "\" --upgraded \"" + house + "\"", dir.path, out), 0) << out;
        const std::string tsv = coretest::read_file(dir.path / "house-rating.TSV");
        EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), 2) << "a heading and the house's line";
        EXPECT_EQ(out.find("house type"), std::string::npos) << out;
    }
}

// A shallow basement's wall of r 11 = 2.4 m with r 12 = 1.5 m stands
// 2 x (2.4 - 1.5) = 1.8 m above grade and 2 x 1.5 - 2.4 = 0.6 m below it;
// r 12 = 1.21 m leaves 0.02 m below grade, and the house calculates.
TEST_F(WizardRefusals, AShallowBasementIsTwiceR12LessR11BelowGrade) {
    for (const auto& [depth, below] : {std::pair<const char*, float>{"1.5", 0.6f}, {"1.21", 0.02f}}) {
        SCOPED_TRACE(depth);
        std::string out;
        ASSERT_EQ(wizard(sample + "r 11 2.4\nr 12 " + depth + "\n", out), 0) << out;
        ASSERT_EQ(run("--calculate \"" + (dir.path / "house.hdf").string() + "\"", dir.path, out), 0) << out;
        boot_bundled();
        FILNAM.HFILE1 = rt::to_stored_path((dir.path / "house.hdf").string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        EXPECT_NEAR(BSMT96.RFNDATN(1, 1), 2.4f, 1e-4f) << "the wall's height";
        EXPECT_NEAR(BSMT96.RFNDATN(1, 2), below, 1e-4f) << "its depth below grade";
    }
}

// A name of 30 letters is kept and printed as UTF-8: one of Windows-1252
// letters longer than 30 bytes in UTF-8 whole (the core keeps it in that
// code page), by `--wizard`'s house and by `--calculate`.
TEST_F(WizardRefusals, ANameOfThirtyLettersPrintsAsUtf8) {
    for (const std::string name : {"Maison Hélène et Émile Trembla", "Chalet Île-d’Orléans à Québec."}) {
        SCOPED_TRACE(name);
        std::string out;
        ASSERT_EQ(wizard("name " + name + "\n" + sample, out), 0) << out;
        ASSERT_EQ(run("--calculate \"" + (dir.path / "house.hdf").string() + "\"", dir.path, out), 0) << out;
        EXPECT_TRUE(valid_utf8(out));
        EXPECT_NE(out.find("House:    " + name + " ("), std::string::npos) << out;
    }
}

}  // namespace

namespace {

// The wizard's walkout keeps the geometry its own builder gives it: a
// pony wall of 0.6 m, 0.6 / 0.3048 = 1.9685 ft in an imperial house, and,
// of every walkout code 3 to 6, the height of 2.6 m (8.53 ft) and the
// depths below grade of its walkout geometry (2.6 / 2 = 1.3 m at each
// end) rather than the basement's.
TEST_F(WizardRefusals, AWalkoutKeepsItsBuildersHeights) {
    for (int code = 3; code <= 6; ++code)
        for (int units = 1; units <= 2; ++units) {
            SCOPED_TRACE("walkout " + std::to_string(code) + (units == 1 ? " metric" : " imperial"));
            std::string out;
            std::string text = with("i 8 2", "i 8 " + std::to_string(code));
            text = units == 2 ? text.replace(text.find("i 4 1"), 5, "i 4 2") : text;
            text = text.replace(text.find("i 25 2"), 6, "i 25 1");
            if (units == 2) text = text.replace(text.find("r 1 12\nr 2 9"), 12, "r 1 39.37\nr 2 29.53");
            ASSERT_EQ(wizard(text, out), 0) << out;
            boot_bundled();
            FILNAM.HFILE1 = rt::to_stored_path((dir.path / "house.hdf").string());
            rt::int32 st = 0;
            HSEHND(2, st);
            ASSERT_EQ(st, 1);
            ASSERT_EQ(BSMT96.IFNDATN(1, 1), 7) << "a walkout";
            const float foot = units == 2 ? 0.3048f : 1.0f;
            EXPECT_NEAR(BSMT96.RFNDATN(1, 9), 0.6f / foot, 1e-4f) << "the pony wall";
            // Its builder's height H = 2.6 m and the depths at both ends
            // of H / 2, not those a basement would take.
            EXPECT_NEAR(BSMT96.RFNDATN(1, 1), 2.6f / foot, 1e-4f) << "the walkout's height";
            EXPECT_NEAR(BSMT96.RFNDATN(1, 2), 1.3f / foot, 1e-4f) << "its depth at one end";
            EXPECT_NEAR(BSMT96.RFNDATN(1, 5), 1.3f / foot, 1e-4f) << "its depth at the other";
        }
}

}  // namespace

namespace {

// The command's summary says what its figures do not show of the garage: a
// garage beside the house shelters no wall, one under living space on a
// bungalow is built standing out; a garage under the house says nothing.
TEST_F(WizardRefusals, TheSummarySaysWhatTheGarageShelters) {
    const struct {
        const char* garage;
        const char* says;  // "": no garage line
    } cases[] = {
        {"i 19 1\nr 3 3\nr 4 6.1\nr 5 0\nr 6 6.1\n", "The garage beside the house shelters no wall in the calculation"},
        {"i 19 2\nr 3 3\nr 4 6.1\nr 5 3\nr 6 6.1\n", "A house of one storey has no storey over its garage"},
        {"i 19 1\nr 3 3\nr 4 6.1\nr 5 3\nr 6 6.1\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.garage);
        std::string out;
        ASSERT_EQ(wizard(with("i 22 2", "i 22 1") + c.garage, out), 0) << out;
        EXPECT_EQ(out.find("garage") != std::string::npos, *c.says != 0) << out;
        if (*c.says) EXPECT_NE(out.find(c.says), std::string::npos) << out;
        fs::remove(dir.path / "house.hdf");
    }
}

}  // namespace
