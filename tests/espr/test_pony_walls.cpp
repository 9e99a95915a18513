// A foundation's pony wall in the exported model: the foundation file's
// wall is the concrete under the pony wall, as the house's calculation
// takes it, not the whole wall; the pony wall's frame part is a band of
// the foundation zone's walls of its own area and RSI.
#include "test_common.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "house_fixture.h"
#include "written_zone.h"

namespace {

namespace fs = std::filesystem;
using espr_test::read_file;

class PonyWalls : public espr_test::HouseExportTest {};

// The foundation file's first value (the wall height, m), "" when no file.
std::string bsm_height(const std::string& cfg) {
    const fs::path folder = fs::path(cfg).parent_path().parent_path() / "bsm";
    if (!fs::exists(folder)) return {};
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() != ".bsm") continue;
        const std::string text = read_file(e.path().string());
        const std::size_t at = text.find(" # basement height");
        if (at == std::string::npos) return text;
        const std::size_t start = text.rfind('\n', at) + 1;
        return text.substr(start, at - start);
    }
    return {};
}

// Hand-worked, a wall 2.40 m high on the fixture's 10 m x 8 m plan
// (perimeter 36 m):
// - a walkout (its depth d1 1.20 m) without a pony wall: the whole 2.40;
// - with one on 0.30 m of concrete above grade (d5): 1.20 + 0.30 = 1.50;
//   the pony wall is the wall above grade less that concrete: the 10 m
//   sides each 10 x 2.4 - (1.2 + 0) / 2 x 10 = 18 m2 above grade, the deep
//   8 m side 8 x 2.4 - 1.2 x 8 = 9.6 m2, the open one 8 x 2.4 = 19.2 m2:
//   64.8 m2 less 0.30 x 36 = 54.0 m2 (a band 1.50 m high);
// - with one down to grade (d5 0): the model's least wall above grade,
//   1.20 + 0.10 = 1.30; the pony wall the whole 64.8 m2 above grade;
// - a basement 1.20 m deep with a 0.80 m pony wall: 2.40 - 0.80 = 1.60,
//   the pony wall 0.80 x 36 = 28.8 m2;
// - a pony wall on a basement 1.90 m deep, 0.80 m high: its concrete ends
//   below grade (2.40 - 0.80 = 1.60), the model keeps 0.10 above: 2.00;
//   the pony wall 28.8 m2 all the same;
// - a pony wall flag with no height on the basement: the whole 2.40, no
//   pony wall;
// - a walkout with an open end (its floor at grade on the 8 m end and the
//   last 2 m of both sides) and a pony wall on 0.30 m of concrete: the
//   file 1.50 as before; the sides each 10 x 2.4 - 1.2 / 2 x 8 = 19.2 m2
//   above grade, the deep side 9.6, the open end 19.2: 67.2 m2, less the
//   open end's wall (12 m x 2.4 = 28.8 m2, frame from floor to top) and
//   the concrete on the rest (24 m x 0.3 = 7.2 m2): a band of 31.2 m2 on
//   the three walls on the ground, the open end's wall wholly of the pony
//   wall's construction;
// - a basement 1.20 m deep with a 0.60 m pony wall: 2.40 - 0.60 = 1.80,
//   the pony wall 0.60 x 36 = 21.6 m2; the concrete is the taller part,
//   the window stands between the floor and 1.80 m;
// - a basement 0.50 m deep with a 1.40 m pony wall: 2.40 - 1.40 = 1.00,
//   the pony wall 50.4 m2; the band is the taller part, the window between
//   1.00 m and 2.40 m.
// The pony wall's layers are its RSI, 2.1, less the wall's films (0.157).
TEST_F(PonyWalls, TheFoundationFileTakesTheConcreteUnderThePonyWall) {
    struct Case {
        int kind;
        bool pony;
        float depth, walkoutPony, ponyHeight;
        const char* want;
        double ponyArea;
        bool openEnd = false;
        double low = 0, high = 2.4;  // the part of the wall the window stands in
    };
    const Case cases[] = {
        {4, false, 1.2f, 0.3f, 0.0f, "2.40", 0}, {4, true, 1.2f, 0.3f, 0.0f, "1.50", 54.0},
        {4, true, 1.2f, 0.0f, 0.0f, "1.30", 64.8}, {1, true, 1.2f, 0.0f, 0.8f, "1.60", 28.8},
        {1, true, 1.9f, 0.0f, 0.8f, "2.00", 28.8}, {1, true, 1.2f, 0.0f, 0.0f, "2.40", 0},
        {1, false, 1.2f, 0.0f, 0.8f, "2.40", 0}, {4, true, 1.2f, 0.3f, 0.0f, "1.50", 31.2, true},
        {1, true, 1.2f, 0.0f, 0.6f, "1.80", 21.6, false, 0.0, 1.8}, {1, true, 0.5f, 0.0f, 1.4f, "1.00", 50.4, false, 1.0, 2.4},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.pony ? " with pony wall" : "") + ", depth " +
                     std::to_string(c.depth));
        espr_test::TestHouse h;
        h.title = "pony" + std::to_string(++n) + ".hse";
        espr_test::HousePlan s;
        s.foundationKind = c.kind;
        espr_test::build_house(h, s);
        // A window of the foundation, 1.0 m x 1.2 m, facing south.
        auto& o = h.add<CWindowData>(kTypeWindow, 39, 20, "basement window");
        o.m_facing = 1;
        o.m_parentId = 20;
        o.m_width = 1000;
        o.m_height = 1200;
        o.m_code = "200002";
        CFoundationData* f = h.first<CFoundationData>(kTypeFoundation);
        f->totalWallHeight = 2.4f;
        f->depthBelowGrade = c.depth;
        f->walkoutHeight1 = c.depth;
        f->hasPonyWall = c.pony ? 1 : 0;
        f->walkoutPonyHeight = c.walkoutPony;
        f->ponyWallHeight = c.ponyHeight;
        f->ponyWallRsi = 2.1f;
        if (c.openEnd) f->walkoutOption = 0, f->walkoutLength3 = 0, f->walkoutLength4 = 2;
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        EXPECT_EQ(bsm_height(cfg), c.want);
        // The foundation zone: its pony wall's band and its construction;
        // the zone stays closed.
        const std::string zones = (fs::path(cfg).parent_path().parent_path() / "zones").string() + "/";
        const espr_test::WrittenZone z = espr_test::read_zone(zones + "basement.geo");
        ASSERT_FALSE(z.surfaces.empty());
        double area = 0, walls = 0;
        int bands = 0;
        for (std::size_t k = 0; k < z.surfaces.size(); ++k) {
            const auto v = z.area_vector(k);
            const bool vertical = std::fabs(v[2]) < 1e-6;
            if (z.names[k].rfind("PonyWall", 0) == 0) area += z.gross_area(k), ++bands;
            if (vertical) walls += z.area(k);
        }
        EXPECT_NEAR(area, c.ponyArea, 0.01);
        EXPECT_EQ(bands, c.ponyArea > 0 ? (c.openEnd ? 3 : 4) : 0);
        // The open end's wall (the one wall facing the outdoors) in the
        // pony wall's layers.
        if (c.openEnd)
            EXPECT_NEAR(espr_test::surface_rsi_with_gaps(zones, "basement", "bsmt"), 2.1 - 0.157, 0.01);
        // The walls, the band and their openings make the whole wall,
        // 2.40 m x 36 m.
        EXPECT_NEAR(walls, 2.4 * 36, 0.05);
        EXPECT_NEAR(z.volume(), 10 * 8 * 2.4, 0.05);
        // The window in the taller part of its wall, every outline valid,
        // every opening inside its wall.
        double floor = 1e9;
        for (const auto& v : z.vertices) floor = std::min(floor, v[2]);
        int windows = 0;
        for (std::size_t k = 0; k < z.surfaces.size(); ++k) {
            if (z.names[k].rfind("basementwind", 0) != 0) continue;
            ++windows;
            for (int v : z.surfaces[k]) {
                const double at = z.vertices[static_cast<std::size_t>(v - 1)][2] - floor;
                EXPECT_GE(at, c.low - 1e-3);
                EXPECT_LE(at, c.high + 1e-3);
            }
        }
        EXPECT_EQ(windows, 1);
        const espr::EspWrittenModelCheck check = espr::CheckWrittenModel(cfg, espr::EspHouseFacts{});
        std::string why;
        for (const std::string& p : check.problems) why += p + "\n";
        EXPECT_TRUE(check.problems.empty()) << why;
        if (c.ponyArea > 0) EXPECT_NEAR(espr_test::surface_rsi_with_gaps(zones, "basement", "PonyWall"), 2.1 - 0.157, 0.01);
    }
}

}  // namespace
