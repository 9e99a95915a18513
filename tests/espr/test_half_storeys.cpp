// Half-storey houses of the wizard (every storey-and-a-half and
// two-and-a-half type, with and without knee walls, on rectangular, T and
// L plans) exported by the program: each exports whole, its half storey in
// its own shape on the storey below (the floor behind its knee walls, the
// knee walls, the sloped ceilings, the flat ceiling and the gable ends, of
// the areas and the volume the house's records give), and no wall of a
// detached house taken for a neighbour's; a semi-detached or row house's
// half storey likewise over the partition on the storey below.
#include "test_common.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "espr/esp_model_check.h"
#include "espr_fixture.h"
#include "program_run.h"
#include "written_zone.h"

#ifdef RUVOVAR_BIN
namespace {

namespace fs = std::filesystem;
using espr_test::read_file;

// The half storey by the wizard's own rule, worked by hand for the
// bungalow record's 12 m x 9 m plan (inside w = 7.7787 m across the ridge,
// l = 10.7818 m along it), the half storey's ceiling at A = 2.3 m under a
// roof of slope 1 and, with knee walls, knee walls of kw = 1 m:
//   the flat ceiling's edge A / 1 = 2.3 m in from the eaves, its width
//   wc = 7.7787 - 2 x 2.3 = 3.1787 m and area 3.1787 x 10.7818 = 34.272 m2;
//   without knee walls the gable ends 2 (7.7787 + 3.1787) / 2 x 2.3
//   = 25.2020 m2, the sloped ceilings 2 x 10.7818 x 2.3 x sqrt(2)
//   = 70.1397 m2, the volume 25.2020 / 2 x 10.7818 = 135.862 m3;
//   with knee walls the floor behind each 1 m deep, the floor between them
//   wk = 5.7787 m, the gable ends 2 x 5.7787 x 1 + 2 (5.7787 + 3.1787) / 2 x
//   1.3 = 23.2021 m2, the knee walls and the floor behind them 2 x 10.7818
//   x (1 + 1) = 43.1272 m2 (half of it vertical), the sloped ceilings 2 x
//   10.7818 x 1.3 x sqrt(2) = 39.6442 m2, the volume 23.2021 / 2 x 10.7818
//   = 125.080 m3.
// The same rule on the ring the T and L plans are laid out as (w across,
// l along, as the written zone has them).
struct HalfStoreyAreas {
    double gable, knee, kneeWall, sloped, flat, volume;
};
HalfStoreyAreas by_rule(double w, double l, double kw) {
    const double A = 2.3, d = kw, wk = w - 2 * d, wc = w - 2 * A;
    const double gable = 2 * wk * kw + (wk + wc) * (A - kw);
    return {gable, 2 * l * (kw + d), 2 * l * kw, 2 * l * (A - kw) * std::sqrt(2.0), wc * l, gable / 2 * l};
}
struct HalfStorey {
    int type;       // the wizard's house type (`i 5`)
    int storeys;    // full storeys below the half storey
    double kw;      // knee-wall height (m)
    HalfStoreyAreas rectangle;
};
constexpr HalfStorey kTypes[] = {{2, 1, 0, {25.2020, 0, 0, 70.1397, 34.272, 135.862}},
                                 {3, 1, 1, {23.2021, 43.1272, 21.5636, 39.6442, 34.272, 125.080}},
                                 {5, 2, 0, {25.2020, 0, 0, 70.1397, 34.272, 135.862}},
                                 {6, 2, 1, {23.2021, 43.1272, 21.5636, 39.6442, 34.272, 125.080}}};

// A fresh user-data folder and the arguments that name it with the test
// data.
struct Folder {
    fs::path user;
    std::string common;
};
Folder fresh_folder(const std::string& name) {
    Folder f{fs::absolute(fs::path("espr_work") / name), {}};
    fs::remove_all(f.user);
    fs::create_directories(f.user);
    f.common = "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" + f.user.string() + "\"";
    return f;
}

// The wizard's answers built into a house and exported as `name`: the
// export's outcome (rc -1 when the house was not built).
program_test::Outcome build_and_export(const Folder& f, const std::string& name, const std::string& answers) {
    const fs::path a = f.user / (name + ".txt"), house = f.user / (name + ".hdf");
    std::ofstream(a) << answers;
    program_test::Outcome built = program_test::run_program(
        RUVOVAR_BIN, f.common + " --wizard \"" + a.string() + "\" --save \"" + house.string() + "\"", "", 120);
    if (built.rc != 0) {
        built.rc = -1;
        return built;
    }
    return program_test::run_program(RUVOVAR_BIN, f.common + " --export-model \"" + house.string() + "\"", "", 120);
}

// The check of the written model `name` against a house whose one heated
// zone is the main zone: its problems, one a line ("" when none).
std::string model_problems(const Folder& f, const std::string& name) {
    espr::EspHouseFacts facts;
    facts.known = true;
    facts.windows = -1;
    facts.heatedZones = {1};
    const espr::EspWrittenModelCheck check =
        espr::CheckWrittenModel((f.user / "espr/user" / name / "cfg" / (name + ".cfg")).string(), facts);
    std::string why;
    for (const std::string& p : check.problems) why += p + "\n";
    if (!check.ok() && why.empty()) why = "not ok\n";
    for (int n : check.surfaces)
        if (n < 4) why += "a zone of " + std::to_string(n) + " surfaces\n";
    return why;
}

// Whether every edge of the zone is another's (or its own keyhole's) the
// other way round: surfaces meet corner to corner, no corner of one on the
// middle of another's edge.  The first edge that is not, else "".
std::string unshared_edge(const espr_test::WrittenZone& zone) {
    std::map<std::pair<int, int>, int> edges;
    for (const std::vector<int>& f : zone.surfaces)
        for (std::size_t k = 0; k < f.size(); ++k) ++edges[{f[k], f[(k + 1) % f.size()]}];
    for (const auto& [e, n] : edges) {
        const auto back = edges.find({e.second, e.first});
        if (back == edges.end() || back->second != n)
            return "edge " + std::to_string(e.first) + "-" + std::to_string(e.second);
    }
    return "";
}

// The wizard's answers of the bungalow sample with the house type, plan
// shape, attachment and front orientation given.
std::string answers_of(const std::string& sample, int type, int shape, int attachment, int front) {
    std::string answers = sample;
    auto set = [&answers](const std::string& was, int value) {
        const std::string line = "\n" + was + " ";
        const std::size_t at = answers.find(line);
        const std::size_t end = answers.find('\n', at + 1);
        answers.replace(at, end - at, line + std::to_string(value));
    };
    set("i 5", type);
    set("i 6", shape);
    set("i 7", attachment);
    set("i 2", front);
    return answers;
}

// The exported house `name` of half-storey type t: its half storey in its
// own shape on the storey below, of the areas and the volume the records
// give, every window of the house there, the zone closed and every edge
// shared corner to corner.  A partition to a neighbour (`party` whether the
// house has one) rises through every full storey and stands only under the
// half storey.  The top full storey is 2.46 m high and `carried` more: the
// part of the floor headers' height their band leaves to the walls, which a
// two-and-a-half-storey attached house carries in its top storey's walls
// (none elsewhere, where it is a band of its own).
void expect_half_storey(const Folder& f, const std::string& name, const HalfStorey& t, int shape, int front,
                        bool party, const program_test::Outcome& o, double carried = 0) {
    ASSERT_EQ(o.rc, 0) << o.out;
    EXPECT_EQ(o.out.find("left out"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("no valid outline"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("does not hold what the house has"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("adjoining dwelling") != std::string::npos, party) << o.out;
    EXPECT_NE(o.out.find("The half storey stands on the storey below in its own shape"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("The half storey's wall records"), std::string::npos) << o.out;
    EXPECT_EQ(model_problems(f, name), "");
    const fs::path folder = f.user / "espr/user" / name;
    const std::string geo = read_file((folder / "zones" / "main.geo").string());
    // The full storeys stand on the plan's corner, one band each.
    const std::vector<double> z = espr_test::corner_heights(geo);
    ASSERT_GT(z.size(), static_cast<std::size_t>(t.storeys));
    for (int k = 1; k <= t.storeys; ++k) EXPECT_NEAR(z[k] - z[k - 1], 2.46 + (k == t.storeys ? carried : 0), 0.001) << k;
    std::vector<std::pair<double, double>> storeys;
    for (int k = 1; k <= t.storeys; ++k) storeys.push_back({z[k - 1], z[k]});
    // The half storey's surfaces by kind, against the house's rule.
    const espr_test::WrittenZone zone = espr_test::read_zone((folder / "zones" / "main.geo").string());
    HalfStoreyAreas got{};
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, top = -1e9, floor = 1e9, partitionTop = -1e9;
    int gables = 0, partitions = 0;
    for (std::size_t s = 0; s < zone.surfaces.size(); ++s) {
        const std::string& n = zone.names[s];
        const double a = zone.gross_area(s);
        // The gable ends and the slopes are named by the sides they face.
        const bool slope = n.size() > 5 && n.compare(n.size() - 5, 5, "Slope") == 0;
        if (n.rfind("Gable", 0) == 0) got.gable += a, ++gables;
        if (n.rfind("Knee", 0) == 0) got.knee += a;
        if (n.rfind("KneeWall", 0) == 0) got.kneeWall += a;
        if (slope) got.sloped += a;
        if (n == "HalfCeiling") got.flat += a;
        const bool partition = n.rfind("party_wall", 0) == 0;
        partitions += partition;
        for (int v : zone.surfaces[s]) {
            const auto& p = zone.vertices[static_cast<std::size_t>(v - 1)];
            x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]), y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
            floor = std::min(floor, p[2]);
            if (slope) top = std::max(top, p[2]);
            if (partition) partitionTop = std::max(partitionTop, p[2]);
        }
    }
    EXPECT_EQ(gables, 2);
    EXPECT_EQ(partitions > 0, party);
    if (party) EXPECT_TRUE(espr_test::storeys_without_partition(zone, storeys).empty());
    // Every window of the house is there (6 on the bungalow, 10 on the two
    // storeys), the half storey's two, facing the front and the back, in
    // its long sides (the front is the longer side, the ridge runs along
    // it): in its knee walls, or in its sloped ceilings without knee walls;
    // never on a storey below.
    int windows = 0, sloped = 0;
    std::istringstream attributes(geo);
    for (std::string line; std::getline(attributes, line);)
        if (line.find(" TRAN ") != std::string::npos) {
            ++windows;
            if (line.find(" SLOP ") != std::string::npos) ++sloped;
        }
    EXPECT_EQ(windows, 2 + 4 * t.storeys);
    EXPECT_EQ(sloped, t.kw == 0 ? 2 : 0);
    const double across = std::min(x1 - x0, y1 - y0), along = std::max(x1 - x0, y1 - y0);
    const HalfStoreyAreas want = shape == 0 ? t.rectangle : by_rule(across, along, t.kw);
    if (shape == 0) {
        // The front (south or east) is the frontage, the longer side.
        EXPECT_NEAR(front == 1 ? x1 - x0 : y1 - y0, 10.7818, 0.001);
        EXPECT_NEAR(front == 1 ? y1 - y0 : x1 - x0, 7.7787, 0.001);
    }
    EXPECT_NEAR(got.gable, want.gable, 0.01);
    EXPECT_NEAR(got.knee, want.knee, 0.01);
    EXPECT_NEAR(got.kneeWall, want.kneeWall, 0.01);
    EXPECT_NEAR(got.sloped, want.sloped, 0.01);
    EXPECT_NEAR(got.flat, want.flat, 0.01);
    // The zone: the full storeys' box under the half storey's volume, the
    // flat ceiling 2.3 m over the half storey's floor, which no partition
    // rises above.
    const double base = top - 2.3 - floor;
    EXPECT_NEAR(zone.volume(), (x1 - x0) * (y1 - y0) * base + want.volume, 0.05);
    EXPECT_GT(base, 2.46 * t.storeys - 0.005);
    if (party) EXPECT_LT(partitionTop, floor + base + 1e-3);
    // Closed: the area vectors sum to nothing; and corner to corner.
    std::array<double, 3> sum{};
    for (std::size_t s = 0; s < zone.surfaces.size(); ++s) {
        const auto v = zone.area_vector(s);
        for (int k = 0; k < 3; ++k) sum[static_cast<std::size_t>(k)] += v[static_cast<std::size_t>(k)];
    }
    EXPECT_NEAR(std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]), 0, 1e-3);
    EXPECT_EQ(unshared_edge(zone), "");
}

TEST(HalfStoreys, EveryTypeOnEveryPlanExportsWhole) {
    const Folder folderOf = fresh_folder("cli.HalfStoreys");
    const std::string sample = read_file(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/wizard/bungalow_basement.txt");
    ASSERT_NE(sample.find("\ni 5 1\n"), std::string::npos);
    ASSERT_NE(sample.find("\ni 6 1\n"), std::string::npos);
    ASSERT_NE(sample.find("\ni 7 1\n"), std::string::npos);
    ASSERT_NE(sample.find("\ni 2 1\n"), std::string::npos);
    for (const HalfStorey& t : kTypes) {
        // Plan shapes: 0 and 1 rectangular (0 the answer files' older
        // rectangle), 2 L (six corners); the front facing south (1) or
        // east (3): the rectangle and its ridge turn with the front, the
        // half storey's windows in its long sides either way.
        for (const auto& [shape, front] : {std::pair{0, 1}, {1, 1}, {2, 1}, {0, 3}}) {
            const std::string name =
                "half" + std::to_string(t.type) + "_" + std::to_string(shape) + "_" + std::to_string(front);
            SCOPED_TRACE(name);
            const program_test::Outcome o =
                build_and_export(folderOf, name, answers_of(sample, t.type, shape, 1, front));
            expect_half_storey(folderOf, name, t, shape, front, false, o);
        }
    }
}

// A semi-detached house (wizard attachments 2 and 3) or a row house's
// middle unit (4) with a half storey: every storey below holds the
// partition to the neighbours (on the side walls it shares, the one
// storey's over the other's), and the half storey stands on them in
// its own shape as a detached house's, its gable ends and knee walls
// outside walls as the house's records (and its calculation) take them, of
// the same hand-worked areas and volume.
// The two-and-a-half-storey types' top storey carries what the floor
// headers leave of their 0.235 m: the partition stands on the shared side
// walls (7.78 m deep) and, for what they cannot hold, on the back wall, so
// the ring's exposed walls are the main walls' 25.68 m on the
// semi-detached house and 19.12 m on the row house, and the main walls'
// two headers are bands over them alone, leaving nothing; the foundation's
// header, 37.12 - 7.78 = 29.34 m (21.56 m on the row house), is longer
// than the exposed walls and goes all round the 37.12 m ring, leaving
// 0.235 x 7.78 / 37.12 = 0.04925 m (0.235 x 15.56 / 37.12 = 0.09851 m) to
// the walls.
TEST(HalfStoreys, AnAttachedHouseHalfStoreyHasItsOwnShape) {
    const Folder folderOf = fresh_folder("cli.HalfStoreysAttached");
    const std::string sample = read_file(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/wizard/bungalow_basement.txt");
    for (int attachment : {2, 3, 4})
        for (const HalfStorey& t : kTypes)
            for (int front : {1, 3}) {
                const std::string name = "attached" + std::to_string(attachment) + "_" + std::to_string(t.type) +
                                         "_" + std::to_string(front);
                SCOPED_TRACE(name);
                const program_test::Outcome o =
                    build_and_export(folderOf, name, answers_of(sample, t.type, 0, attachment, front));
                const double carried = t.storeys == 1 ? 0 : attachment == 4 ? 0.09851 : 0.04925;
                expect_half_storey(folderOf, name, t, 0, front, true, o, carried);
            }
}

// A narrow storey-and-a-half house (the bungalow record 12 m x 7 m,
// detached, semi-detached and a row's middle unit): its two wall records
// (the storey's, holding every window and door, and the half storey's
// gable ends) may come to the layout in either order, the storey's taking
// a side from its first window; the half storey is laid on the storey's
// ring all the same, so that every window keeps its area on the storey
// (2 x (1.2 + 2 x 1.2) = 7.2 m2, 1.2 m x 1.0 m each, two of them doubled)
// and both doors (0.81 m x 1.98 m) stand on it, none under the half
// storey's roof.
TEST(HalfStoreys, ANarrowHouseKeepsItsStoreysOpenings) {
    const Folder folderOf = fresh_folder("cli.HalfStoreysNarrow");
    std::string sample = read_file(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/wizard/bungalow_basement.txt");
    const std::size_t width = sample.find("\nr 2 9\n");
    ASSERT_NE(width, std::string::npos);
    sample.replace(width, 7, "\nr 2 7\n");
    for (int type : {2, 3})
        for (int attachment : {1, 2, 4}) {
            const std::string name = "narrow" + std::to_string(type) + "_" + std::to_string(attachment);
            SCOPED_TRACE(name);
            const program_test::Outcome o = build_and_export(folderOf, name, answers_of(sample, type, 0, attachment, 1));
            ASSERT_EQ(o.rc, 0) << o.out;
            for (const char* fault : {"left out", "was cut to", "does not fit"})
                EXPECT_EQ(o.out.find(fault), std::string::npos) << o.out;
            EXPECT_EQ(model_problems(folderOf, name), "");
            const fs::path geo = folderOf.user / "espr/user" / name / "zones" / "main.geo";
            const espr_test::WrittenZone zone = espr_test::read_zone(geo.string());
            EXPECT_EQ(unshared_edge(zone), "");
            double glazing = 0, floor = 1e9;
            for (const auto& v : zone.vertices) floor = std::min(floor, v[2]);
            int doors = 0;
            std::istringstream attributes(read_file(geo.string()));
            for (std::string line; std::getline(attributes, line);) {
                std::istringstream in(line);
                std::size_t s = 0;
                char comma = 0;
                std::string surface, optics, position, construction;
                if (!(in >> s >> comma >> surface >> optics >> position >> construction) || comma != ',' || s < 1 ||
                    s > zone.surfaces.size())
                    continue;
                if (optics == "TRAN") glazing += zone.area(s - 1);
                if (construction != "ext_door") continue;
                ++doors;
                // (a door 1 cm beside another may share its corner: 0.82 m)
                EXPECT_NEAR(zone.area(s - 1), 0.81 * 1.98, 0.0199) << surface;
                for (int v : zone.surfaces[s - 1])
                    EXPECT_LT(zone.vertices[static_cast<std::size_t>(v - 1)][2], floor + 2.46) << surface;
            }
            EXPECT_NEAR(glazing, 7.2, 0.005);
            EXPECT_EQ(doors, 2);
        }
}

}  // namespace
#endif
