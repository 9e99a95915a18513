// Foundations through their wall insulation, depth and height, end to end
// as a user runs them: a house built by the --wizard command (a basement's
// heights as its answers give them), its foundation's wall insulation, a
// walkout's depths or a crawl space's height set and saved, then
// calculated by --calculate.  The annual heating must never rise as a wall
// is insulated more or buried deeper, must move without a jump between
// neighbouring inputs, and an imperial house must give the heating of the
// same house in metres.
#include "test_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "builder_internal.h"
#include "core_test.h"
#include "file_bytes.h"
#include "qor/house.h"
#include "qor/house/walkout.h"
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

    // The house of foundation `f` as the wizard builds it, with the answer
    // lines `more` added; in feet (the plan of 12 m x 9 m given as 39.3701
    // ft x 29.5276 ft) when `feet` is set.
    fs::path build(const Foundation& f, const std::string& more = "", bool feet = false) {
        std::string text = read_bytes(fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / "bungalow_basement.txt") + more;
        auto answers_of = f.answers;
        if (feet)
            for (const auto& [from, to] :
                 {std::pair<std::string, std::string>{"i 4 1", "i 4 2"}, {"r 1 12", "r 1 39.3701"}, {"r 2 9", "r 2 29.5276"}})
                answers_of.emplace_back(from, to);
        for (const auto& [from, to] : answers_of) {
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
        load(house, f);
        if (f.walkout_type > 0) {
            // The grade's depths along the sides (types 1 and 3) from those
            // of the ends that types 2 and 4 keep.
            BSMT96.IFNDATN(1, 4) = f.walkout_type;
            BSMT96.RFNDATN(1, 3) = BSMT96.RFNDATN(1, 2);
            BSMT96.RFNDATN(1, 4) = BSMT96.RFNDATN(1, 5);
        }
        if (walkout) *walkout = BSMT96.IFNDATN(1, 1) == 7 ? BSMT96.IFNDATN(1, 4) : 0;
        set_insulation(f, outside, rsi);
        return save(f);
    }

    // The wall of the house loaded last insulated `inside` or `outside`.
    static void set_insulation(const Foundation& f, bool outside, float rsi) {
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
    }

    void load(const fs::path& house, const Foundation& f) {
        boot_bundled();
        FILNAM.HFILES(7) = rt::to_stored_path(dir.path.string() + "/");
        FILNAM.HFILE1 = rt::to_stored_path(house.string());
        rt::int32 st = 0;
        HSEHND(2, st);
        EXPECT_EQ(st, 1) << f.name;
    }

    // The house loaded last, saved as a new file.
    fs::path save(const Foundation& f) {
        const fs::path out = dir.path / ("edited" + std::to_string(jobs++) + ".hdf");
        FILNAM.HFILE1 = rt::to_stored_path(out.string());
        rt::int32 st = 0;
        HSEHND(3, st);
        EXPECT_EQ(st, 1) << f.name;
        return out;
    }

    // `house` with its walkout's grade at `depth` (m) along its back or
    // its crawl space `depth` high, saved as a new file.  The walkout's
    // walls stay as built: its sides slope from the back to the front
    // (types 1 and 3: to a front 0.3 m in the ground) and, in types 3 and
    // 4, the concrete under the pony wall keeps its height, its band above
    // grade d5 falling as d1 rises (to 0.1 m).  Its exposed walls follow its
    // depths as the builder works them out for a detached house.  With
    // `outside` above 0 the wall is insulated outside to that resistance.
    fs::path reshape(const fs::path& house, const Foundation& f, float depth, float outside = 0) {
        load(house, f);
        const bool metric = RAWCHR.IUNITS() == "M";
        // Resistances (an imperial house keeps R, ft2 F h/Btu) and metres in
        // the house's units.
        if (outside > 0) set_insulation(f, true, metric ? outside : outside * 5.678263f);
        auto& F = BSMT96;
        const float m = metric ? 1.0f : 1.0f / 0.3048f;
        if (F.IFNDATN(1, 1) != 7) {
            F.RFNDATN(1, 1) = depth * m;
            RAWDAT.GENDAT(1) = F.RFNDATN(1, 5) * F.RFNDATN(1, 1);
            return save(f);
        }
        if (f.walkout_type > 0) F.IFNDATN(1, 4) = f.walkout_type;
        const int type = F.IFNDATN(1, 4);
        float H = F.RFNDATN(1, 1), d1 = depth * m, d4 = d1;
        float d5 = type >= 3 ? F.RFNDATN(1, 2) + F.RFNDATN(1, 9) - d1 : F.RFNDATN(1, 9);
        // Types 1 and 3 have their front in the ground too, 0.3 m deep.
        const bool sides = type == 1 || type == 3;
        float d2 = sides ? 0.3f * m : F.RFNDATN(1, 3), d3 = sides ? 0.3f * m : F.RFNDATN(1, 4);
        float L1 = F.RFNDATN(1, 18), L2 = F.RFNDATN(1, 28), L3 = F.RFNDATN(1, 29), L4 = F.RFNDATN(1, 30);
        F.RFNDATN(1, 9) = d5;
        F.RFNDATN(1, 2) = d1, F.RFNDATN(1, 3) = d2, F.RFNDATN(1, 4) = d3, F.RFNDATN(1, 5) = d4;
        rt::FArray<rt::real4, 5> A{};
        rt::int32 st = 0;
        WALKAREA(type, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, A, st);
        EXPECT_EQ(st, 0) << f.name;
        const auto e = qembuild::walkout_exposed(type, false, false, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, A);
        F.RSPECEXPOSED(1, 1) = e.open, F.RSPECEXPOSED(1, 2) = e.above, F.RSPECEXPOSED(1, 3) = e.below;
        F.RSPECEXPOSED(1, 4) = e.pony;
        return save(f);
    }

    // The annual space heating (MJ) of each house, four calculations at a
    // time, each in its own data folder.
    // The heating of each house; with `furnace`, each run's "Output
    // capacity" line of its report (the furnace as the run sized it).
    std::vector<double> heating(const std::vector<fs::path>& houses, std::vector<std::string>* furnace = nullptr) {
        std::vector<double> mj(houses.size(), -1);
        if (furnace) furnace->assign(houses.size(), std::string());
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
                if (furnace)
                    for (const auto& e : fs::recursive_directory_iterator(dir.path / ("run" + std::to_string(k))))
                        if (e.path().filename() == "Browse.Rpt") {
                            std::ifstream in(e.path());
                            for (std::string l; std::getline(in, l);)
                                if (l.find("Output capacity") != std::string::npos) (*furnace)[k] = l;
                        }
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
// take over.  Where the design loss crosses a size of the furnace the run
// sizes (half a kilowatt apart), the furnace's own step is no foundation's.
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
        std::vector<std::string> furnace;
        const std::vector<double> mj = heating(houses, &furnace);
        for (std::size_t k = 1; k < mj.size(); ++k) {
            ASSERT_GT(mj[k - 1], 1000);
            ASSERT_FALSE(furnace[k].empty()) << "RSI " << rsi[k];
            // Not neighbours, the step where the blend ends, or another
            // furnace.
            if ((rsi[k - 1] < 2 && rsi[k] > 2) || rsi[k - 1] == 1.5f || furnace[k] != furnace[k - 1]) continue;
            EXPECT_LE(std::abs(mj[k] / mj[k - 1] - 1), 0.005) << "RSI " << rsi[k - 1] << " to " << rsi[k];
        }
    }
}

// Every foundation through its depth and height, in metres and in feet:
// a basement's heights as the wizard's answers give them (r 11 the wall,
// r 12 its depth; a shallow basement stands 2 x (r 11 - r 12) above
// grade), a walkout's depth at its back and a crawl space's height as a
// user edits them.  The points lie on both sides of the places where the
// heating used to jump: a band of wall above or below grade of about 1 m2
// (the basement wall, 37 m around, buried to 0.027 m of its top or of its
// foot), a walkout buried to its top, and the least depth the model
// computes, 0.65 m (a shallower wall is computed at it).  Heating never
// rises as a wall is buried deeper (nor falls as a wall rises higher out
// of a fixed depth), no step over 0.5 % lies between neighbouring inputs
// (a few millimetres apart), and the house answered in feet gives the
// heating of the metric one.
TEST_F(FoundationInsulation, DepthAndHeightInMetresAndFeet) {
    enum class Swept { WallHeight, WallDepth, Record };
    struct Sweep {
        const char* name;
        Foundation f;
        std::string fixed;  // answer lines added
        Swept swept;
        std::vector<float> x;  // m
        int trend;             // -1: heating never rises as x rises; +1: never falls; 0: either
        float outside = 0;     // the wall insulated outside to this RSI
    };
    const Foundation basement{"basement", {{"i 8 2", "i 8 1"}}, 0, 0}, shallow{"shallow basement", {}, 0, 0};
    const auto& F = foundations();
    const std::vector<Sweep> sweeps = {
        {"basement buried to its top", basement, "r 11 2.5\n", Swept::WallDepth,
         {2.40f, 2.466f, 2.469f, 2.472f, 2.475f, 2.478f, 2.48f}, -1},
        {"basement out of the ground", basement, "r 11 2.5\n", Swept::WallDepth,
         {0.01f, 0.02f, 0.025f, 0.03f, 0.645f, 0.65f, 0.655f}, -1},
        {"basement wall rising above a depth of 2 m", basement, "r 12 2\n", Swept::WallHeight,
         {2.02f, 2.024f, 2.028f, 2.1f}, +1},
        {"low basement wall", basement, "r 12 0.01\n", Swept::WallHeight,
         {0.03f, 0.0325f, 0.035f, 0.0375f, 0.06f}, +1},
        {"shallow basement buried to its top", shallow, "r 11 2.5\n", Swept::WallDepth,
         {2.45f, 2.482f, 2.484f, 2.486f, 2.488f, 2.49f}, -1},
        {"shallow basement out of the ground", shallow, "r 11 2.5\n", Swept::WallDepth,
         {1.255f, 1.2575f, 1.26f, 1.35f}, -1},
        {"walkout type 2", F[2], "", Swept::Record, {1.3f, 1.85f, 2.5f, 2.555f, 2.56f, 2.565f, 2.57f}, -1},
        {"walkout type 2, insulated outside", F[2], "", Swept::Record, {1.85f, 2.2f, 2.57f}, -1, 1.76f},
        {"walkout type 4", F[4], "", Swept::Record, {1.0f, 1.6f, 1.78f, 1.79f, 1.795f, 1.8f}, -1},
        {"walkout type 1", F[5], "", Swept::Record, {1.3f, 2.5f, 2.56f, 2.565f, 2.57f}, -1},
        {"walkout type 3", F[6], "", Swept::Record, {1.0f, 1.6f, 1.79f, 1.795f, 1.8f}, -1},
        {"vented crawl space", F[7], "", Swept::Record, {0.3f, 0.6f, 0.605f, 0.61f, 1.2f}, 0},
        {"closed crawl space", F[8], "", Swept::Record, {0.3f, 0.6f, 0.605f, 0.61f, 1.2f}, 0},
    };
    for (const Sweep& s : sweeps) {
        SCOPED_TRACE(s.name);
        std::vector<double> mj[2];
        std::vector<std::string> furnace;
        for (int feet = 0; feet < 2; ++feet) {
            std::vector<fs::path> houses;
            const fs::path built = s.swept == Swept::Record ? build(s.f, s.fixed, feet == 1) : fs::path();
            for (float x : s.x) {
                if (s.swept == Swept::Record) {
                    houses.push_back(reshape(built, s.f, x, s.outside));
                    continue;
                }
                const std::string line = (s.swept == Swept::WallHeight ? "r 11 " : "r 12 ") + std::to_string(x) + "\n";
                houses.push_back(build(s.f, s.fixed + line, feet == 1));
            }
            mj[feet] = heating(houses, feet == 0 ? &furnace : nullptr);
        }
        for (std::size_t k = 0; k < s.x.size(); ++k) {
            ASSERT_GT(mj[0][k], 1000) << s.x[k];
            // The imperial answers are the metric ones to a tenth of a
            // millimetre.
            EXPECT_NEAR(mj[1][k], mj[0][k], 2e-4 * mj[0][k]) << "in feet, " << s.x[k] << " m";
            if (k == 0) continue;
            const double step = mj[0][k] - mj[0][k - 1];
            // The figures are printed to 0.1 MJ.
            if (s.trend < 0) EXPECT_LE(step, 0.05) << s.x[k - 1] << " to " << s.x[k] << " m";
            if (s.trend > 0) EXPECT_GE(step, -0.05) << s.x[k - 1] << " to " << s.x[k] << " m";
            // A furnace sized a step smaller or larger (its capacity goes
            // by half kilowatts) changes its efficiency: no step of the
            // foundation's.
            if (s.x[k] - s.x[k - 1] <= 0.0051f && furnace[k] == furnace[k - 1])
                EXPECT_LE(std::abs(step) / mj[0][k - 1], 0.005) << s.x[k - 1] << " to " << s.x[k] << " m";
        }
    }
}

}  // namespace
