// Half-storey houses of the wizard (every storey-and-a-half and
// two-and-a-half type, with and without knee walls, on rectangular, T and
// L plans) exported by the program: each exports whole, its half storey a
// ring on the storey below holding the area of the house's gable-end and
// knee-wall records, and no wall of a detached house taken for a
// neighbour's.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "espr/esp_model_check.h"
#include "espr_fixture.h"
#include "program_run.h"

#ifdef RUVOVAR_BIN
namespace {

namespace fs = std::filesystem;
using espr_test::read_file;

// The heights of the main zone's storeys: the distinct heights of the
// geometry's vertices at the plan's corner (0, 0), lowest first.
std::vector<double> corner_heights(const std::string& geo) {
    std::set<double> z;
    std::istringstream in(geo);
    for (std::string line; std::getline(in, line);) {
        if (line.find("# vert") == std::string::npos) continue;
        std::istringstream v(line);
        double x = 1, y = 1, h = 0;
        if (v >> x >> y >> h && std::fabs(x) < 1e-4 && std::fabs(y) < 1e-4) z.insert(std::round(h * 1e4) / 1e4);
    }
    return {z.begin(), z.end()};
}

// The half storey's wall area by the wizard's own rule, worked by hand for
// the bungalow record's 12 m x 9 m plan (inside 10.7818 m x 7.7787 m), the
// half storey's ceiling at A = 2.3 m under a roof of slope 1 and, with knee
// walls, knee walls of 1 m:
//   ridge over the ceiling e = 7.7787 / 2 = 3.88935 m, ceiling width
//   wc = 7.7787 (e - A) / e = 3.17868 m;
//   without knee walls the two gable ends 2 (7.7787 + wc) / 2 A = 25.2020 m2;
//   with knee walls the floor between them wk = 7.7787 - 2 = 5.7787 m, the
//   gable ends 2 wk 1 + 2 (wk + wc) / 2 (A - 1) = 23.2021 m2 and the knee
//   walls 2 x 10.7818 x (1 + 1) = 43.1272 m2.
// On the ring 2 (10.7818 + 7.7787) = 37.121 m they stand 0.67891 m and
// (23.2021 + 43.1272) / 37.121 = 1.78684 m high.
struct HalfStorey {
    int type;       // the wizard's house type (`i 5`)
    int storeys;    // full storeys below the half storey
    double height;  // the half storey's wall height on the rectangular plan (m)
};
constexpr HalfStorey kTypes[] = {{2, 1, 0.67891}, {3, 1, 1.78684}, {5, 2, 0.67891}, {6, 2, 1.78684}};

TEST(HalfStoreys, EveryTypeOnEveryPlanExportsWhole) {
    const fs::path user = fs::absolute(fs::path("espr_work") / "cli.HalfStoreys");
    fs::remove_all(user);
    fs::create_directories(user);
    const std::string common =
        "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" + user.string() + "\"";
    const std::string sample = read_file(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/wizard/bungalow_basement.txt");
    ASSERT_NE(sample.find("\ni 5 1\n"), std::string::npos);
    ASSERT_NE(sample.find("\ni 6 0\n"), std::string::npos);
    for (const HalfStorey& t : kTypes) {
        // Plan shapes: 0 rectangular, 1 T, 2 L.
        for (int shape : {0, 1, 2}) {
            const std::string name = "half" + std::to_string(t.type) + "_" + std::to_string(shape);
            SCOPED_TRACE(name);
            std::string answers = sample;
            answers.replace(answers.find("\ni 5 1\n"), 7, "\ni 5 " + std::to_string(t.type) + "\n");
            answers.replace(answers.find("\ni 6 0\n"), 7, "\ni 6 " + std::to_string(shape) + "\n");
            const fs::path a = user / (name + ".txt"), house = user / (name + ".hdf");
            std::ofstream(a) << answers;
            const program_test::Outcome built = program_test::run_program(
                RUVOVAR_BIN, common + " --wizard \"" + a.string() + "\" --save \"" + house.string() + "\"", "", 120);
            ASSERT_EQ(built.rc, 0) << built.out;
            const program_test::Outcome o =
                program_test::run_program(RUVOVAR_BIN, common + " --export-model \"" + house.string() + "\"", "", 120);
            ASSERT_EQ(o.rc, 0) << o.out;
            EXPECT_EQ(o.out.find("left out"), std::string::npos) << o.out;
            EXPECT_EQ(o.out.find("no valid outline"), std::string::npos) << o.out;
            EXPECT_EQ(o.out.find("does not hold what the house has"), std::string::npos) << o.out;
            EXPECT_EQ(o.out.find("adjoining dwelling"), std::string::npos) << o.out;
            EXPECT_NE(o.out.find("The half storey's wall records"), std::string::npos) << o.out;
            const fs::path folder = user / "espr/user" / name;
            espr::EspHouseFacts f;
            f.known = true;
            f.windows = -1;
            f.heatedZones = {1};
            const espr::EspWrittenModelCheck check =
                espr::CheckWrittenModel((folder / "cfg" / (name + ".cfg")).string(), f);
            std::string why;
            for (const std::string& p : check.problems) why += p + "\n";
            EXPECT_TRUE(check.ok()) << why;
            for (int n : check.surfaces) EXPECT_GE(n, 4);
            // The half storey stands on the full storeys: the storey bands
            // at the plan's corner are the storeys', then the half storey's.
            const std::vector<double> z = corner_heights(read_file((folder / "zones" / "main.geo").string()));
            ASSERT_GT(z.size(), static_cast<std::size_t>(t.storeys + 1));
            for (int k = 1; k <= t.storeys; ++k) EXPECT_NEAR(z[k] - z[k - 1], 2.46, 0.005) << k;
            if (shape == 0)
                EXPECT_NEAR(z[t.storeys + 1] - z[t.storeys], t.height, 0.003);
            else
                EXPECT_GT(z[t.storeys + 1] - z[t.storeys], 0.3);
        }
    }
}

}  // namespace
#endif
