// Foundations through their wall insulation, end to end as a user runs
// them: a house built by the --wizard command, its foundation's wall
// insulation set inside or outside and saved, then calculated by
// --calculate.  The annual heating must never rise as a wall is insulated
// more, and must move without a jump between neighbouring resistances.
#include "test_common.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core_test.h"
#include "file_bytes.h"
#include "qor/house.h"
#include "rt/paths.h"

namespace {
using namespace qor;
namespace fs = std::filesystem;

using testfiles::read_bytes;

// Runs the program with `args` in its own data folder `user`; its output.
std::string run(const std::string& args, const fs::path& user, int& rc) {
    fs::create_directories(user);
    const fs::path out = user / "out.txt";
    const std::string cmd = std::string("\"") + RUVOVAR_BIN + "\" --language en --data \"" + RUVOVAR_TEST_DATA +
                            "\" --user-data \"" + user.string() + "\" " + args + " > \"" + out.string() + "\" 2>&1";
    rc = std::system(cmd.c_str());
    return read_bytes(out);
}

double number_after(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + label.size());
}

// A foundation of the bungalow sample: its answers replaced ("i 8 2" by
// "i 8 1" ...), and the configurations its wall is insulated with inside
// and outside (0: the wall of a crawl space, its own configuration, no
// outside layer).  The wizard builds walkouts of types 2 and 4 (with their
// slab at grade); types 1 and 3 are the same houses with the type set in
// the record.
struct Foundation {
    const char* name;
    std::vector<std::pair<std::string, std::string>> answers;
    int inside_config, outside_config;
    int walkout_type = 0;  // the walkout's type set in its record (0: as built)
};

// Concrete walls insulated inside over their full height (BCIN_1), outside
// over it (BCEN_2).
constexpr int kInside = 1, kOutside = 6;

const std::vector<Foundation>& foundations() {
    static const std::vector<Foundation> f = {
        {"basement", {{"i 8 2", "i 8 1"}}, kInside, kOutside},
        {"shallow basement", {}, kInside, kOutside},
        {"walkout type 2", {{"i 8 2", "i 8 3"}}, kInside, kOutside},
        {"walkout type 2 (i 8 5)", {{"i 8 2", "i 8 5"}}, kInside, kOutside},
        {"walkout type 4", {{"i 8 2", "i 8 3"}, {"i 25 2", "i 25 1"}}, kInside, kOutside},
        {"walkout type 1", {{"i 8 2", "i 8 3"}}, kInside, kOutside, 1},
        {"walkout type 3", {{"i 8 2", "i 8 3"}, {"i 25 2", "i 25 1"}}, kInside, kOutside, 3},
        {"vented crawl space", {{"i 8 2", "i 8 8"}}, 0, 0},
        {"closed crawl space", {{"i 8 2", "i 8 9"}}, 0, 0},
    };
    return f;
}

class FoundationInsulation : public coretest::CoreTest {
protected:
    coretest::TempDir dir;
    int jobs = 0;

    // The house of foundation `f` as the wizard builds it.
    fs::path build(const Foundation& f) {
        std::string text = read_bytes(fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / "bungalow_basement.txt");
        for (const auto& [from, to] : f.answers) {
            const auto at = text.find("\n" + from + "\n");
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at + 1, from.size(), to);
        }
        const std::string stem = "house" + std::to_string(jobs++);
        const fs::path answers = dir.path / (stem + ".txt"), house = dir.path / (stem + ".hdf");
        std::ofstream(answers, std::ios::binary) << text;
        int rc = 0;
        const std::string out = run("--wizard \"" + answers.string() + "\" --save \"" + house.string() + "\"",
                                    dir.path / stem, rc);
        EXPECT_EQ(rc, 0) << f.name << "\n" << out;
        return house;
    }

    // `house` with its foundation's wall insulated `inside` or `outside`
    // (resistances given without a wall code), saved as a new file; the
    // foundation's walkout type in `walkout`.
    fs::path insulate(const fs::path& house, const Foundation& f, bool outside, float rsi, int* walkout = nullptr) {
        boot_bundled();
        FILNAM.HFILES(7) = rt::to_stored_path(dir.path.string() + "/");
        FILNAM.HFILE1 = rt::to_stored_path(house.string());
        rt::int32 st = 0;
        HSEHND(2, st);
        EXPECT_EQ(st, 1) << f.name;
        if (f.walkout_type > 0) {
            // The grade's depths along the sides (types 1 and 3) from those
            // of the ends that types 2 and 4 keep.
            BSMT96.IFNDATN(1, 4) = f.walkout_type;
            BSMT96.RFNDATN(1, 3) = BSMT96.RFNDATN(1, 2);
            BSMT96.RFNDATN(1, 4) = BSMT96.RFNDATN(1, 5);
        }
        if (walkout) *walkout = BSMT96.IFNDATN(1, 1) == 7 ? BSMT96.IFNDATN(1, 4) : 0;
        if (f.inside_config > 0) {
            BSMT96.IFNDATN(1, 11) = outside ? f.outside_config : f.inside_config;
            BSMT96C.CFND7(1) = "0000000";
            BSMT96C.CFND2(1, 2) = "00";
            BSMT96.RFNDATN(1, 15) = outside ? 0.0f : rsi;
            BSMT96.RFNDATN(1, 19) = outside ? rsi : 0.0f;
        } else {
            BSMT96C.CFND10(1, 1) = "0000000000";
            BSMT96.RFNDATN(1, 15) = rsi;
        }
        const fs::path out = dir.path / ("insulated" + std::to_string(jobs++) + ".hdf");
        FILNAM.HFILE1 = rt::to_stored_path(out.string());
        HSEHND(3, st);
        EXPECT_EQ(st, 1) << f.name;
        return out;
    }

    // The annual space heating (MJ) of each house, four calculations at a
    // time, each in its own data folder.
    std::vector<double> heating(const std::vector<fs::path>& houses) {
        std::vector<double> mj(houses.size(), -1);
        for (std::size_t first = 0; first < houses.size(); first += 4) {
            std::vector<std::future<std::pair<int, std::string>>> runs;
            for (std::size_t k = first; k < std::min(houses.size(), first + 4); ++k)
                runs.push_back(std::async(std::launch::async, [&, k] {
                    int rc = 0;
                    std::string out = run("--calculate \"" + houses[k].string() + "\"",
                                          dir.path / ("run" + std::to_string(k)), rc);
                    return std::make_pair(rc, std::move(out));
                }));
            for (std::size_t k = first; k < std::min(houses.size(), first + 4); ++k) {
                const auto [rc, out] = runs[k - first].get();
                EXPECT_EQ(rc, 0) << houses[k] << "\n" << out;
                mj[k] = number_after(out, "Annual space heating:");
            }
        }
        return mj;
    }
};

// Every foundation, its wall insulated inside from RSI 1 to 7 (and outside
// for basements and walkouts): each more resistant wall gives no more
// heating, up to the resistance the foundation model holds (5) and past it.
// The walkouts cover the four walkout types.
TEST_F(FoundationInsulation, HeatingNeverRisesWithMoreWallInsulation) {
    const std::vector<float> rsi = {1, 2, 3, 4, 5, 6, 7};
    struct Sweep {
        std::string name;
        std::vector<fs::path> houses;
    };
    std::vector<Sweep> sweeps;
    std::set<int> walkouts;
    for (const Foundation& f : foundations()) {
        const fs::path house = build(f);
        for (int side = 0; side < (f.inside_config > 0 ? 2 : 1); ++side) {
            Sweep s{std::string(f.name) + (side ? ", outside" : ", inside"), {}};
            for (float r : rsi) {
                int walkout = 0;
                s.houses.push_back(insulate(house, f, side == 1, r, &walkout));
                if (walkout > 0) walkouts.insert(walkout);
            }
            sweeps.push_back(std::move(s));
        }
    }
    EXPECT_EQ(walkouts, (std::set<int>{1, 2, 3, 4}));
    for (const Sweep& s : sweeps) {
        SCOPED_TRACE(s.name);
        const std::vector<double> mj = heating(s.houses);
        for (std::size_t k = 0; k < mj.size(); ++k) {
            ASSERT_GT(mj[k], 1000) << "RSI " << rsi[k];
            // The figures are printed to 0.1 MJ.
            if (k > 0) EXPECT_LE(mj[k], mj[k - 1] + 0.05) << "RSI " << rsi[k - 1] << " to " << rsi[k];
        }
    }
}

// Neighbouring resistances give neighbouring heating: no step over 0.5 %
// across the resistance the model holds (5), nor beside the end of the
// blend towards the uninsulated configuration (1.5); the one step across
// 1.5 itself is where the blend ends and the configuration's own figures
// take over.
TEST_F(FoundationInsulation, NoJumpBetweenNeighbouringResistances) {
    const std::vector<float> rsi = {1.48f, 1.49f, 1.5f, 1.51f, 1.52f, 4.8f, 4.9f, 5.0f, 5.1f, 5.2f};
    const Foundation& basement = foundations()[0];
    const Foundation& walkout = foundations()[2];
    for (const auto& [f, outside] : {std::pair<const Foundation*, bool>{&basement, false}, {&basement, true},
                                     {&walkout, false}}) {
        SCOPED_TRACE(std::string(f->name) + (outside ? ", outside" : ", inside"));
        const fs::path house = build(*f);
        std::vector<fs::path> houses;
        for (float r : rsi) houses.push_back(insulate(house, *f, outside, r));
        const std::vector<double> mj = heating(houses);
        for (std::size_t k = 1; k < mj.size(); ++k) {
            ASSERT_GT(mj[k - 1], 1000);
            // Not neighbours, or the step where the blend ends.
            if ((rsi[k - 1] < 2 && rsi[k] > 2) || rsi[k - 1] == 1.5f) continue;
            EXPECT_LE(std::abs(mj[k] / mj[k - 1] - 1), 0.005) << "RSI " << rsi[k - 1] << " to " << rsi[k];
        }
    }
}

}  // namespace
