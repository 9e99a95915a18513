// --upgrade-measures run as the program: a house without an upgrade case
// and a bad costs file are refused with their messages.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core_test.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/house.h"
#include "qor/runs.h"
#include "rt/paths.h"

#ifdef RUVOVAR_BIN
namespace {
namespace fs = std::filesystem;
using namespace qor;

int run_ruvovar(const std::string& args, std::string& out, const fs::path& file) {
    const std::string cmd = std::string("\"") + RUVOVAR_BIN + "\" --data \"" + RUVOVAR_TEST_DATA + "\" " + args +
                            " > \"" + file.string() + "\" 2>&1";
    const int rc = std::system(cmd.c_str());
    out = coretest::read_file(file);
    return rc;
}

class UpgradeCommand : public coretest::CoreTest {};

TEST_F(UpgradeCommand, RefusesAHouseWithoutUpgradeCaseAndBadCosts) {
    coretest::TempDir dir;
    const std::string user = " --user-data \"" + dir.path.string() + "\"";
    const fs::path house = dir.path / "bungalow.hdf";
    std::string out;
    const std::string answers = std::string(RUVOVAR_SOURCE_DIR) + "/data/wizard/bungalow_basement.txt";
    ASSERT_EQ(run_ruvovar("--wizard \"" + answers + "\" --save \"" + house.string() + "\"" + user, out, dir.path / "w.txt"), 0)
        << out;
    // Without an upgrade case: refused.
    EXPECT_NE(run_ruvovar("--upgrade-measures \"" + house.string() + "\"" + user, out, dir.path / "r.txt"), 0);
    EXPECT_NE(out.find("carries no upgrade case"), std::string::npos) << out;
    // A bad costs file is refused before anything runs.
    coretest::write_file(dir.path / "bad.txt", "18 10\n");
    EXPECT_NE(run_ruvovar("--upgrade-measures \"" + house.string() + "\" --costs \"" + (dir.path / "bad.txt").string() +
                      "\"" + user,
                  out, dir.path / "b.txt"),
              0);
    EXPECT_NE(out.find("line 1"), std::string::npos) << out;
    // A measure costed on two lines: refused naming both; in French too.
    coretest::write_file(dir.path / "twice.txt", "13 5000\n# again\n13 6000\n");
    const std::string twice = "--upgrade-measures \"" + house.string() + "\" --costs \"" + (dir.path / "twice.txt").string() + "\"" + user;
    EXPECT_EQ(run_ruvovar(twice, out, dir.path / "t.txt") >> 8, 2) << out;
    EXPECT_NE(out.find("line 3 gives measure 13 again (line 1 gave it already)"), std::string::npos) << out;
    EXPECT_EQ(run_ruvovar("--language fr " + twice, out, dir.path / "t.txt") >> 8, 2) << out;
    EXPECT_NE(out.find("la ligne 3 donne de nouveau la mesure 13 (la ligne 1 l'a déjà donnée)"), std::string::npos) << out;
    EXPECT_EQ(run_ruvovar("--language fr --upgrade-measures \"" + house.string() + "\" --costs \"" +
                              (dir.path / "bad.txt").string() + "\"" + user,
                          out, dir.path / "b.txt") >> 8,
              2)
        << out;
    EXPECT_NE(out.find("ligne 1 : une mesure de 2 à 17 et un coût de 0 à 1e9 étaient attendus"), std::string::npos) << out;
}

// The bundled quick-entry house with its upgrade case, end to end: a line
// per case with its measure cost, and payback = measure cost / cost saved;
// the costs from the house file or from a costs file.
std::vector<double> fields(const std::string& out, const std::string& head) {
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string first;
        l >> first;
        if (first != head) continue;
        // The measure's name, then its figures.
        std::vector<double> v;
        for (std::string word; l >> word;) {
            char* end = nullptr;
            const double d = std::strtod(word.c_str(), &end);
            if (*end == '\0') v.push_back(d);
            else if (!v.empty()) break;
        }
        return v;
    }
    return {};
}

TEST_F(UpgradeCommand, EvaluatesTheBundledQuickEntryHouse) {
    coretest::TempDir dir;
    const std::string user = " --user-data \"" + dir.path.string() + "\"";
    const std::string house = std::string(RUVOVAR_TEST_DATA) + "/QuickUpgrade.hdf";
    const auto written = std::filesystem::last_write_time(house);
    std::string out;
    ASSERT_EQ(run_ruvovar("--upgrade-measures \"" + house + "\"" + user, out, dir.path / "m.txt"), 0) << out;
    // energy, cost, energy saved, saved, measure cost, payback, rating
    const struct {
        const char* head;
        double cost;
    } cases[] = {{"11", 900.0}, {"13", 6500.0}, {"14", 1800.0}, {"all", 9200.0}};
    const auto base = fields(out, "base");
    ASSERT_EQ(base.size(), 3u) << out;
    // Each measure named, the energy's unit given, the base row explained.
    for (const char* shown : {"11 air tightness", "13 space heating", "14 hot water", "all measures", "energy MJ",
                              "rebuilt from its quick-entry answers"})
        EXPECT_NE(out.find(shown), std::string::npos) << shown << "\n" << out;
    for (const auto& c : cases) {
        const auto v = fields(out, c.head);
        ASSERT_EQ(v.size(), 7u) << c.head << "\n" << out;
        EXPECT_EQ(v[4], c.cost) << c.head;
        EXPECT_NEAR(v[2], base[0] - v[0], 0.2) << c.head;
        EXPECT_NEAR(v[3], base[1] - v[1], 0.011) << c.head;
        ASSERT_GT(v[3], 0.1) << c.head << ": fuel costs are saved";
        EXPECT_NEAR(v[5], c.cost / v[3], 0.051) << c.head;
    }
    // The base row is priced at the house's own rates: its cost is that of
    // the house's calculation, but for the small difference of the house
    // rebuilt from its answers (its energy within 0.1 %).
    std::string calc;
    ASSERT_EQ(run_ruvovar("--calculate \"" + house + "\"" + user, calc, dir.path / "calc.txt"), 0) << calc;
    double cost = 0, energy = 0;
    std::istringstream lines(calc);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > 2 && line.back() == '$') cost += std::atof(line.substr(line.rfind("  ", line.size() - 3)).c_str());
        if (line.rfind("Total energy:", 0) == 0) energy = std::atof(line.substr(13).c_str());
    }
    EXPECT_NEAR(base[0] / 1000, energy, energy * 0.001) << calc;
    EXPECT_NEAR(base[1], cost, cost * 0.002) << calc << out;
    // A costs file replaces the house's cost of measure 13 only.
    // (Saved by an editor that starts its files with a byte-order mark.)
    coretest::write_file(dir.path / "costs.txt", "\xEF\xBB\xBF# furnace\n13 5000\n");
    ASSERT_EQ(run_ruvovar("--upgrade-measures \"" + house + "\" --costs \"" + (dir.path / "costs.txt").string() + "\"" + user,
                  out, dir.path / "c.txt"),
              0)
        << out;
    EXPECT_EQ(fields(out, "13").at(4), 5000.0);
    EXPECT_EQ(fields(out, "14").at(4), 1800.0);
    EXPECT_EQ(fields(out, "all").at(4), 7700.0);
    // The runs work on a copy in the user's folder: the bundled file is not
    // written and no temporary house file is left.
    EXPECT_EQ(std::filesystem::last_write_time(house), written);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "LocalTmp.HDF"));
}

}  // namespace
#endif
