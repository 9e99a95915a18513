// ruvovar --upgrade-analysis on the bundled reference house with two priced
// upgrades: more ceiling insulation and a more efficient furnace.
#include "test_common.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "model/envelope_data.h"
#include "model/heatcool_data.h"
#include "model/model_context.h"
#include "rt/host.h"
#include "upgrades/analysis_dlg.h"

namespace fs = std::filesystem;

namespace {

std::string run(const std::string& command, int& status) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
    status = ::pclose(p);
    return out;
}

std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> v;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

// The seven figures of a printed row: its last seven words (a label may
// hold blanks or run into the first column).
std::vector<std::string> fields(const std::string& row, std::size_t) {
    std::istringstream in(row);
    std::vector<std::string> f;
    for (std::string w; in >> w;) f.push_back(w);
    if (f.size() > 7) f.erase(f.begin(), f.end() - 7);
    return f;
}

class UpgradeAnalysisCli : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ruvovar_upcli_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "user");
        std::string why;
        ASSERT_TRUE(LoadDocStrings(RUVOVAR_TEST_DATA, false, &why)) << why;
        ASSERT_TRUE(dv::load_program_resources(std::string(RUVOVAR_TEST_DATA) + "/resources", &why)) << why;
        DocSettings s;
        s.programFolder = std::string(RUVOVAR_TEST_DATA) + "/";
        set_doc_settings(s);
    }
    void TearDown() override {
        reset_doc_settings();
        ResetModelContext();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The reference house with the two upgrades, saved; the path.
    std::string upgradedHouse(bool individually) {
        CHouseDoc doc;
        ModelContext c;
        c.activeDocument = &doc;
        SetModelContext(c);
        EXPECT_TRUE(doc.LoadHouseFile(std::string(RUVOVAR_TEST_DATA) + "/Reference.hse")) << doc.GetLastError();
        CHouseObject *ceiling = nullptr, *heating = nullptr;
        for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
            CHouseObject* o = doc.m_objectList.GetAt(i);
            if (o->m_type == kTypeCeiling && !ceiling) ceiling = o;
            if (o->m_type == kTypeHeatCool && !heating) heating = o;
        }
        EXPECT_NE(ceiling, nullptr);
        EXPECT_NE(heating, nullptr);
        if (!ceiling || !heating) return std::string();
        doc.m_pCurrentObject = ceiling;
        doc.OnAddToUpgrades();
        doc.m_pCurrentObject = heating;
        doc.OnAddToUpgrades();
        auto* ceil = doc.m_upgrades.FindUpgradeFor(ceiling->m_id)->GetDataAs<CCeilingData>();
        // More cellulose in the attic: the cavity insulation of the code
        // (position 5) from 207 mm (7, RSI 4.91) to 380 mm (8, RSI 9.01).
        std::string code(ceil->m_code);
        EXPECT_EQ(code.size(), 10u) << code;
        if (code.size() == 10) code[4] = '8';
        ceil->m_code = code;
        auto* hc = doc.m_upgrades.FindUpgradeFor(heating->m_id)->GetDataAs<CHeatCoolData>();
        hc->efficiency = 98.0f;
        doc.m_upgradeData.SetUpgradeCost(1, 1500.0);
        doc.m_upgradeData.SetUpgradeCost(8, 4200.0);
        doc.m_upgradeData.m_analyseIndividually = individually ? 1 : 0;
        const std::string path = (dir / (individually ? "Each.hse" : "All.hse")).string();
        EXPECT_TRUE(doc.OnSaveDocument(path)) << doc.GetLastError();
        ResetModelContext();
        return path;
    }
    std::string command(const std::string& house) {
        return std::string(RUVOVAR_BIN) + " --data " RUVOVAR_TEST_DATA " --user-data " + (dir / "user").string() +
               " --language en --upgrade-analysis " + house + " 2>" + (dir / "err.txt").string();
    }
    fs::path dir;
};

}  // namespace

TEST_F(UpgradeAnalysisCli, PrintsTheBaseEachUpgradeAndTheFullRow) {
    const std::string house = upgradedHouse(true);
    ASSERT_FALSE(house.empty());
    int status = -1;
    const std::string printed = run(command(house), status);
    const std::vector<std::string> out = lines(printed);
    ASSERT_EQ(status, 0) << printed;
    std::printf("%s", printed.c_str());
    // Two header lines, the base, the ceilings, the heating, all upgrades.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_NE(out[0].find("Energy use"), std::string::npos);
    EXPECT_NE(out[1].find("(GJ)"), std::string::npos);
    EXPECT_EQ(out[2].rfind(dv::load_string(3100), 0), 0u) << out[2];
    EXPECT_EQ(out[3].rfind(dv::load_string(3103), 0), 0u) << out[3];
    EXPECT_EQ(out[4].rfind(dv::load_string(3106), 0), 0u) << out[4];
    EXPECT_EQ(out[5].rfind(dv::load_string(3101), 0), 0u) << out[5];
    const auto base = fields(out[2], 20), ceil = fields(out[3], 20), heat = fields(out[4], 20), all = fields(out[5], 20);
    ASSERT_EQ(base.size(), 7u);
    ASSERT_EQ(all.size(), 7u);
    // The full row's savings are the base less the full house, its cost the
    // sum of the two, its payback cost / fuel-cost saving.
    const double eBase = std::stod(base[0]), eAll = std::stod(all[0]);
    const double cBase = std::stod(base[1]), cAll = std::stod(all[1]);
    EXPECT_GT(eBase - eAll, 0.05) << "the upgrades save energy";
    // Each figure is rounded in print: the differences agree to the last
    // printed digit.
    EXPECT_NEAR(std::stod(all[2]), eBase - eAll, 0.1001);
    EXPECT_NEAR(std::stod(all[4]), cBase - cAll, 0.0101);
    EXPECT_EQ(all[5], "5700.00");
    EXPECT_NEAR(std::stod(all[6]), 5700.0 / std::stod(all[4]), 0.1);
    EXPECT_EQ(ceil[5], "1500.00");
    EXPECT_EQ(heat[5], "4200.00");
    EXPECT_GT(std::stod(ceil[2]), 0.0) << "the ceiling copy replaced the ceiling";
    EXPECT_GT(std::stod(heat[2]), 0.0) << "the furnace copy replaced the furnace";
    // The whole saves at least what the better upgrade saves alone.
    EXPECT_GE(std::stod(all[2]) + 0.05, std::max(std::stod(ceil[2]), std::stod(heat[2])));
}

TEST_F(UpgradeAnalysisCli, WithoutTheIndividualRunsAndAMissingHouse) {
    const std::string house = upgradedHouse(false);
    int status = -1;
    EXPECT_EQ(lines(run(command(house), status)).size(), 4u);
    EXPECT_EQ(status, 0);
    run(command((dir / "none.hse").string()), status);
    EXPECT_NE(status, 0);
}
