// The --wizard command of the main program: a sample answers file gives a
// house data file at the path named, which reads back and saves again to
// the same bytes; a bad answers file writes nothing.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

TEST_F(WizardCommand, SampleHousesCalculate) {
    coretest::TempDir dir;
    for (const char* name : {"bungalow_basement", "two_storey_slab", "row_house_crawl"}) {
        SCOPED_TRACE(name);
        const std::string answers = std::string(RUVOVAR_SOURCE_DATA) + "/wizard/" + name + ".txt";
        const std::string house = (dir.path / (std::string(name) + ".hdf")).string();
        const std::string out = " --user-data \"" + dir.path.string() + "\"";
        ASSERT_EQ(run("--wizard \"" + answers + "\" --save \"" + house + "\"" + out), 0);
        EXPECT_EQ(run("--calculate \"" + house + "\"" + out), 0);
    }
}

TEST_F(WizardCommand, BadAnswersWriteNothing) {
    coretest::TempDir dir;
    const fs::path answers = dir.path / "bad.txt";
    coretest::write_file(answers, "library Bungalow|1985\ni 40 1\n");
    const fs::path house = dir.path / "bad.hdf";
    EXPECT_NE(run("--wizard \"" + answers.string() + "\" --save \"" + house.string() + "\" --user-data \"" +
                  dir.path.string() + "\""),
              0);
    EXPECT_FALSE(fs::exists(house));
}

}  // namespace
