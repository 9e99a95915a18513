// The --wizard command of the main program: a sample answers file gives a
// house data file at the path named, which reads back and saves again to
// the same bytes; a bad answers file writes nothing.
#include "test_common.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "core_test.h"
#include "qor/house.h"
#include "rt/paths.h"

namespace {
using namespace qor;
namespace fs = std::filesystem;

std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int run(const std::string& args) {
    const std::string cmd = std::string("\"") + RUVOVAR_BIN + "\" --data \"" + RUVOVAR_TEST_DATA + "\" " + args +
                            " > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

class WizardCommand : public coretest::CoreTest {};

TEST_F(WizardCommand, BuildsSavesAndReadsBack) {
    coretest::TempDir dir;
    const fs::path house = dir.path / "row.hdf";
    const std::string answers = std::string(RUVOVAR_SOURCE_DATA) + "/wizard/row_house_crawl.txt";
    ASSERT_EQ(run("--wizard \"" + answers + "\" --save \"" + house.string() + "\" --user-data \"" + dir.path.string() +
                  "\""),
              0);
    ASSERT_TRUE(fs::exists(house));
    boot_bundled();
    FILNAM.HFILES(7) = rt::to_stored_path(dir.path.string() + "/");
    FILNAM.HFILE1 = rt::to_stored_path(house.string());
    rt::int32 st = 0;
    HSEHND(2, st);
    ASSERT_EQ(st, 1);
    EXPECT_EQ(BSMT96.IFNDATN(1, 1), 5) << "a vented crawl space";
    // Read back, the house saves to the same bytes on every further round.
    const fs::path again = dir.path / "again.hdf", third = dir.path / "third.hdf";
    FILNAM.HFILE1 = rt::to_stored_path(again.string());
    HSEHND(3, st);
    ASSERT_EQ(st, 1);
    HSEHND(2, st);
    ASSERT_EQ(st, 1);
    FILNAM.HFILE1 = rt::to_stored_path(third.string());
    HSEHND(3, st);
    ASSERT_EQ(st, 1);
    EXPECT_TRUE(bytes(again) == bytes(third));
    EXPECT_EQ(bytes(house).size(), bytes(again).size());
}

// Runs the program; its standard output and error together.
int run_capture(const std::string& args, std::string& out, const fs::path& file) {
    const std::string cmd = std::string("\"") + RUVOVAR_BIN + "\" --data \"" + RUVOVAR_TEST_DATA + "\" " + args +
                            " > \"" + file.string() + "\" 2>&1";
    const int rc = std::system(cmd.c_str());
    out = bytes(file);
    return rc;
}

double number_after(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + label.size());
}

// Every bundled wizard sample builds a house that calculates without an
// error of the core, with a heating need plausible for its floor.
TEST_F(WizardCommand, SampleHousesCalculate) {
    coretest::TempDir dir;
    for (const auto& entry : fs::directory_iterator(fs::path(RUVOVAR_SOURCE_DATA) / "wizard")) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const std::string house = (dir.path / (name + ".hdf")).string();
        const std::string user = " --user-data \"" + dir.path.string() + "\"";
        std::string built, calculated;
        ASSERT_EQ(run_capture("--wizard \"" + entry.path().string() + "\" --save \"" + house + "\"" + user, built,
                              dir.path / "built.txt"),
                  0)
            << built;
        const double floor = number_after(built, "heated floor ");
        ASSERT_GT(floor, 20) << built;
        EXPECT_EQ(run_capture("--calculate \"" + house + "\"" + user, calculated, dir.path / "calc.txt"), 0)
            << calculated;
        EXPECT_EQ(calculated.find("Abnormal termination"), std::string::npos) << calculated;
        EXPECT_EQ(calculated.find("error of the core"), std::string::npos) << calculated;
        // The house names the program's fuel library: its costs are computed.
        EXPECT_NE(built.find("Fuel costs: FuelLib.FLC, rates of "), std::string::npos) << built;
        EXPECT_EQ(calculated.find("cost not computed"), std::string::npos) << calculated;
        EXPECT_NE(calculated.find(" $\n"), std::string::npos) << calculated;
        const double heating_gj = number_after(calculated, "Annual space heating:") / 1000;
        // From a tight new house (the 2010 two-storey needs about 0.17 GJ a
        // square metre) to a leaky old one.
        EXPECT_GT(heating_gj, 0.1 * floor) << calculated;
        EXPECT_LT(heating_gj, 1.5 * floor) << calculated;
        // Their heating systems heat them.
        EXPECT_EQ(calculated.find("Heat not supplied"), std::string::npos) << calculated;
    }
}

// The heated floor is measured inside the walls, 0.61 m a wall (the
// builder's default wall thickness): the two-storey sample of 10 m x 8 m
// outside has 2 x 8.78 x 6.78 = 119.1 m2.  The same house answered in feet
// (32.8 x 26.2 ft) prints its floor and its volume in feet: 2 x (32.8 -
// 4.0) x (26.2 - 4.0) = 1278.5 ft2, and a volume in ft3 that is the metric
// house's m3 (306.9) within the rounding of the plan.
TEST_F(WizardCommand, HeatedFloorAndVolumeInTheHousesUnits) {
    coretest::TempDir dir;
    const std::string user = " --user-data \"" + dir.path.string() + "\"";
    const std::string sample = std::string(RUVOVAR_SOURCE_DATA) + "/wizard/two_storey_slab.txt";
    std::string out;
    ASSERT_EQ(run_capture("--wizard \"" + sample + "\" --save \"" + (dir.path / "m.hdf").string() + "\"" + user, out,
                          dir.path / "m.txt"),
              0)
        << out;
    EXPECT_NE(out.find("Plan 10.0 x 8.0 m outside, heated floor 119.1 m2 inside, volume "), std::string::npos) << out;
    const double m3 = number_after(out, "inside, volume ");
    EXPECT_NE(out.find(" m3\n"), std::string::npos) << out;

    std::string text = bytes(sample);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\ni 4 1\n", "\ni 4 2\n"},
                                   {"\nr 1 10\n", "\nr 1 32.8\n"},
                                   {"\nr 2 8\n", "\nr 2 26.2\n"}}) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    const fs::path imperial = dir.path / "imperial.txt";
    std::ofstream(imperial, std::ios::binary) << text;
    ASSERT_EQ(run_capture("--wizard \"" + imperial.string() + "\" --save \"" + (dir.path / "i.hdf").string() + "\"" +
                              user,
                          out, dir.path / "i.txt"),
              0)
        << out;
    EXPECT_NE(out.find("Plan 32.8 x 26.2 ft outside, heated floor 1278.5 ft2 inside, volume "), std::string::npos)
        << out;
    EXPECT_NE(out.find(" ft3\n"), std::string::npos) << out;
    EXPECT_NEAR(number_after(out, "inside, volume ") * 0.3048 * 0.3048 * 0.3048, m3, 0.01 * m3) << out;
}

// The bundled two-unit building's baseboards heat it: its whole load is
// supplied.
TEST_F(WizardCommand, TheBundledTwoUnitBuildingIsHeated) {
    coretest::TempDir dir;
    std::string out;
    ASSERT_EQ(run_capture("--calculate \"" + std::string(RUVOVAR_TEST_DATA) + "/TwoUnit.hse\" --user-data \"" +
                              dir.path.string() + "\"",
                          out, dir.path / "out.txt"),
              0)
        << out;
    // A multi-unit building prints the building's results record alone.
    EXPECT_NE(out.find("Results record of the multi-unit building"), std::string::npos) << out;
    EXPECT_EQ(out.find("Heat not supplied"), std::string::npos) << out;
    // The base loads alone use about 65 GJ of electricity a year (49.6 kWh
    // a day); the baseboards heat unit B and the basement (unit A's furnace
    // burns gas), each part's envelope counted once.
    EXPECT_GT(number_after(out, "Electricity"), 80) << out;
    EXPECT_LT(number_after(out, "Electricity"), 90) << out;
}

// A wizard house takes, of each fuel, the bundled library's rate of its
// station's region: Ottawa (station 13) lies in Ontario, whose rates are
// the "ON-" ones; the library is named as the program names it.
TEST_F(WizardCommand, HouseTakesTheFuelRatesOfItsRegion) {
    coretest::TempDir dir;
    std::string text = bytes(fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / "bungalow_basement.txt");
    const auto at = text.find("\ni 1 1\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 7, "\ni 1 13\n");
    const fs::path answers = dir.path / "ottawa.txt", house = dir.path / "ottawa.hdf";
    coretest::write_file(answers, text);
    std::string out;
    ASSERT_EQ(run_capture("--wizard \"" + answers.string() + "\" --save \"" + house.string() + "\" --user-data \"" +
                              dir.path.string() + "\"",
                          out, dir.path / "out.txt"),
              0)
        << out;
    EXPECT_NE(out.find("Fuel costs: FuelLib.FLC, rates of Ontario"), std::string::npos) << out;
    boot_bundled();
    FILNAM.HFILES(7) = rt::to_stored_path(dir.path.string() + "/");
    FILNAM.HFILE1 = rt::to_stored_path(house.string());
    rt::int32 st = 0;
    HSEHND(2, st);
    ASSERT_EQ(st, 1);
    EXPECT_EQ(RAWDAT.WTHRF, 13);
    EXPECT_EQ(FUELC02.FCFILN.trimmed().find("FUELLIB.FLC") != std::string::npos ||
                  FUELC02.FCFILN.trimmed().find("FuelLib.FLC") != std::string::npos,
              true)
        << FUELC02.FCFILN.trimmed();
    EXPECT_EQ(FUELC01.FRSet, 1);
    EXPECT_EQ(FUELC01.FCCalc, 1);
    EXPECT_GE(RAWDAT.GENDES(21), 1);
    EXPECT_EQ(RAWCHR.FUELID(1, 12).trimmed(), "ON-ELEC");
    EXPECT_EQ(RAWCHR.FUELID(1, 1).trimmed(), "ON-ELEC");
    EXPECT_EQ(RAWCHR.FUELID(2, 1).trimmed(), "ON-GAS");
    EXPECT_EQ(RAWCHR.FUELID(5, 12).trimmed(), "ON-WOOD");
}

// A bad answer stops the wizard: the line named, nothing written, a
// non-zero exit.
TEST_F(WizardCommand, BadAnswersWriteNothing) {
    coretest::TempDir dir;
    const std::string good = bytes(fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / "bungalow_basement.txt");
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    };
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"element out of range", "library Bungalow|1985\ni 40 1\n", "line 2"},
        {"negative plan length", with("r 1 12", "r 1 -5"), "line 27: the plan length must be at least 2 m, not -5"},
        {"plan side under two metres", with("r 2 9", "r 2 1.99"), "line 28: the plan width"},
        // No house is longer than 100 m a side: the answer is named, not a
        // field of the house built.
        {"plan length past 100 m", with("r 1 12", "r 1 100000"),
         "line 27: the plan length (r 1) must be at most 100 m, not 100000"},
        {"plan width just past 100 m", with("r 2 9", "r 2 100.5"),
         "line 28: the plan width (r 2) must be at most 100 m, not 100.5"},
        {"plan perimeter past 400 m",
         "library Bungalow|1985\ni 1 1\ni 8 2\ni 24 2\nr 71 400.5\nr 72 756.703\n",
         "line 5: the plan perimeter (r 71) must be at most 400 m, not 400.5"},
        {"foundation 42", with("i 8 2", "i 8 42"), "line 13: foundation (i 8) must be 1..10, not 42"},
        {"unknown library key", with("Bungalow|1985", "Castle|1985"), "line 5: no library record \"Castle\""},
        {"station beyond the directory", with("i 1 1", "i 1 99"), "line 6: weather station"},
        {"no plan", "library Bungalow|1985\ni 8 2\n", "the plan length (r 1) is missing"},
        // A walkout bungalow at Resolute: its design cooling load is below
        // 0, and the air conditioner answered cannot be sized from it.
        {"air conditioner with no cooling load",
         "library Bungalow|1950\ni 1 32\ni 2 4\ni 3 5\ni 4 3\ni 5 3\ni 6 3\ni 7 1\ni 8 6\ni 9 7\ni 10 6\ni 11 4\n"
         "i 12 7\ni 13 2\ni 14 5\ni 16 3\ni 17 2\ni 22 2\ni 23 1950\ni 24 2\ni 25 2\ni 26 1\nr 71 110.892\n"
         "r 72 756.703\n",
         "line 16: air conditioner (i 16) 3: at weather station 32 (Resolute) (i 1) the house's design sensible "
         "cooling load is -"},
        // A storey and a half on a plan 6 m (19.7 ft) wide: the ridge of the
        // library's roof over half of it stays below the half storey's
        // ceiling of 2.3 m (7.55 ft).
        {"half storey under too low a roof",
         "library Two-storey|1995\ni 1 1\ni 2 4\ni 3 6\ni 4 3\ni 5 6\ni 6 3\ni 7 1\ni 8 10\ni 9 7\ni 10 7\ni 11 1\n"
         "i 12 7\ni 13 2\ni 14 4\ni 16 4\ni 17 2\ni 22 2\ni 23 1995\ni 24 1\ni 25 1\ni 26 5\nr 1 28.8714\n"
         "r 2 19.685\n",
         "line 6: ceiling type (i 5) 6: the roof of the half storey, at the library record's slope over half the "
         "plan's narrower side, has its ridge 7.07 ft, below its ceiling of 7.55 ft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path answers = dir.path / "bad.txt";
        coretest::write_file(answers, c.text);
        const fs::path house = dir.path / "bad.hdf";
        std::string out;
        EXPECT_NE(run_capture("--wizard \"" + answers.string() + "\" --save \"" + house.string() +
                                  "\" --user-data \"" + dir.path.string() + "\"",
                              out, dir.path / "out.txt"),
                  0);
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_FALSE(fs::exists(house));
        EXPECT_FALSE(fs::exists(dir.path / "Wizard.hdf"));
    }
}

}  // namespace
