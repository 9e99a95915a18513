// A foundation window on a wall with a pony wall stands in the taller of
// the wall's two parts: the concrete under the band, or the band itself.
#include <algorithm>
#include <filesystem>
#include <string>

#include "house_fixture.h"
#include "written_zone.h"

namespace {

namespace fs = std::filesystem;

class PonyWallWindows : public espr_test::HouseExportTest {};

// Worked by hand on the fixture's 10 m x 8 m basement, its wall 2.40 m
// high, a window 1.0 m x 1.2 m facing south:
// - a pony wall 0.60 m high (0.6 x 36 = 21.6 m2 over the 36 m perimeter)
//   leaves 2.40 - 0.60 = 1.80 m of concrete, the taller part: the window
//   lies between the floor and 1.80 m;
// - a pony wall 1.60 m high on a basement 0.50 m deep leaves 0.80 m of
//   concrete: the band is the taller, the window between 0.80 m and 2.40 m.
TEST_F(PonyWallWindows, TheWindowStandsInTheTallerPart) {
    struct Case {
        float depth, pony;
        double low, high;  // the part the window stands in, over the floor (m)
    };
    const Case cases[] = {{1.2f, 0.6f, 0.0, 1.8}, {0.5f, 1.6f, 0.8, 2.4}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("pony wall " + std::to_string(c.pony));
        espr_test::TestHouse h;
        h.title = "ponywindow" + std::to_string(++n) + ".hse";
        espr_test::HousePlan s;
        s.foundationKind = 1;
        espr_test::build_house(h, s);
        auto& o = h.add<CWindowData>(kTypeWindow, 39, 20, "basement window");
        o.m_facing = 1;
        o.m_parentId = 20;
        o.m_width = 1000;
        o.m_height = 1200;
        o.m_code = "200002";
        CFoundationData* f = h.first<CFoundationData>(kTypeFoundation);
        f->totalWallHeight = 2.4f;
        f->depthBelowGrade = c.depth;
        f->hasPonyWall = 1;
        f->ponyWallHeight = c.pony;
        f->ponyWallRsi = 2.1f;
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        const fs::path zones = fs::path(cfg).parent_path().parent_path() / "zones";
        const espr_test::WrittenZone z = espr_test::read_zone((zones / "basement.geo").string());
        ASSERT_FALSE(z.surfaces.empty());
        double floor = 1e9;
        for (const auto& v : z.vertices) floor = std::min(floor, v[2]);
        int windows = 0;
        for (std::size_t k = 0; k < z.surfaces.size(); ++k) {
            if (z.names[k].rfind("basementwind", 0) != 0) continue;
            ++windows;
            EXPECT_NEAR(z.area(k), 1.2, 0.005);
            double lo = 1e9, hi = -1e9;
            for (int v : z.surfaces[k]) {
                const double at = z.vertices[static_cast<std::size_t>(v - 1)][2] - floor;
                lo = std::min(lo, at), hi = std::max(hi, at);
            }
            EXPECT_GE(lo, c.low - 1e-3);
            EXPECT_LE(hi, c.high + 1e-3);
        }
        EXPECT_EQ(windows, 1);
    }
}

}  // namespace
