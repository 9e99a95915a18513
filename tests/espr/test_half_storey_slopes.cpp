// The half storey of a house of the object model under a roof slope of its
// own: the knee walls and the floor behind them from the knee-wall record
// at that slope, and the note the export writes of its areas and volume.
#include "test_common.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "espr/esp_message_log.h"
#include "espr_fixture.h"
#include "house_fixture.h"
#include "written_zone.h"

namespace {

namespace fs = std::filesystem;

class HalfStoreySlopes : public espr_test::HouseExportTest {};

// A storey and a half (storey code 2): the storey's wall all round, the
// half storey's gable ends (gableHeight high, of gableArea) and, when
// kneeRecord > 0, its knee walls (both sides, `along` long each); the
// sloped ceiling under a roof of `slope`, the flat one over the half
// storey; the plan `across` wide (the ring's west-east width) and
// `length` long.
void build_half_storey(espr_test::TestHouse& h, float slope, float gableHeight, float gableArea, float kneeRecord,
                       float along, float slopedArea, float flatArea, float across, float length) {
    espr_test::HousePlan s;
    s.length = length;
    s.width = across;
    s.storeys = 2;
    s.windows = false;
    s.singleWall = true;
    espr_test::build_house(h, s);
    CWallData* w = h.first<CWallData>(kTypeWall);
    w->m_facingEntry = 1;
    w->m_height = 2.46f;
    w->m_area = w->m_perimeter * 2.46f;
    auto& g = h.add<CWallData>(kTypeWall, 11, 1, "half storey");
    g.m_facingEntry = 1;
    g.m_height = gableHeight;
    g.m_area = gableArea;
    g.m_perimeter = gableArea / gableHeight;
    g.m_insulation = 2.5f;
    if (kneeRecord > 0) {
        auto& k = h.add<CWallData>(kTypeWall, 12, 1, "knee walls");
        k.m_facingEntry = 1;
        k.m_height = kneeRecord;
        k.m_perimeter = 2 * along;
        k.m_area = kneeRecord * 2 * along;
        k.m_insulation = 2.5f;
    }
    CCeilingData* flat = h.first<CCeilingData>(kTypeCeiling);
    flat->m_area = flatArea;
    auto& c = h.add<CCeilingData>(kTypeCeilingKind45, 6, 1, "sloped ceiling");
    c.m_ceilingKind = 4;
    c.m_length = along;
    c.m_area = slopedArea;
    c.m_insulation = 5.0f;
    c.m_slope = slope;
}

std::string findings() {
    std::string all;
    if (const espr::PrecheckStandIn* d = espr::precheck_stand_in())
        for (const std::string& l : d->lines) all += l + "\n";
    return all;
}

// The note's figures, as it gives them.
std::string note_of(const char* gable, const char* knee, const char* kneeRecord, const char* sloped, const char* flat,
                    const char* volume) {
    return std::string("gable ends ") + gable + " m2, knee walls " + knee + " m high (" + kneeRecord +
           " m2 with the floor behind them), sloped ceilings " + sloped + " m2, flat ceiling " + flat + " m2, " +
           volume + " m3.";
}

// Worked by hand on a ring w across the ridge by l along it, the half
// storey's ceiling A high under a roof of slope s, its knee walls kw = k s /
// (s + 1) from a knee-wall record k high (the record spans the wall and the
// floor behind it, kw / s deep), the flat ceiling's edge r = A / s in from
// the eaves, one gable end (w - 2 kw / s) kw + (w - kw / s - r)(A - kw):
// - slope 0.5, k = 1.5 m, A = 1.8 m on 8 m x 10 m: kw = 1.5 x 0.5 / 1.5 =
//   0.5 m, the floor strips 0.5 / 0.5 = 1.0 m deep, r = 3.6 m; one gable
//   end 6 x 0.5 + 3.4 x 1.3 = 7.42 m2, both 14.84 m2; the knee walls 2 x
//   10 x 0.5 = 10 m2, the knee-wall record 2 x 10 x (0.5 + 1.0) = 30 m2;
//   the slope sqrt(2.6^2 + 1.3^2) = 2.90689 m, the sloped ceilings 2 x 10
//   x 2.90689 = 58.14 m2; the flat ceiling 0.8 x 10 = 8 m2; the volume
//   7.42 x 10 = 74.20 m3;
// - slope 1, no knee walls, A = 2.3 m on 7.7787 m x 10.7818 m: the gable
//   ends 2 (7.7787 + 3.1787) / 2 x 2.3 = 25.2020 m2, the sloped ceilings 2
//   x 10.7818 x 2.3 x sqrt(2) = 70.1397 m2, the flat ceiling 3.1787 x
//   10.7818 = 34.272 m2, the volume 25.2020 / 2 x 10.7818 = 135.862 m3.
// The records are given as the house has them: the gable ends' area 2 A w
// - 2 (A^2 + kw^2) / s.
TEST_F(HalfStoreySlopes, KneeWallsGableEndsAndTheirNote) {
    struct Case {
        float slope, A, knee, w, l;
        double kw, strip, gable, volume;
        std::string note;
    };
    const Case cases[] = {
        {0.5f, 1.8f, 1.5f, 8.0f, 10.0f, 0.5, 1.0, 14.84, 74.20, note_of("14.84", "0.50", "30.00", "58.14", "8.00", "74.20")},
        {1.0f, 2.3f, 0.0f, 7.7787f, 10.7818f, 0, 0, 25.2020, 135.862,
         note_of("25.20", "0.00", "0.00", "70.14", "34.27", "135.86")},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("slope " + std::to_string(c.slope));
        espr::reset_precheck_stand_in();
        espr_test::TestHouse h;
        h.title = "halfslope" + std::to_string(++n) + ".hse";
        const float kw = c.knee > 0 ? c.knee * c.slope / (c.slope + 1) : 0.0f, r = c.A / c.slope;
        const float gable = 2 * c.A * c.w - 2 * (c.A * c.A + kw * kw) / c.slope;
        const float slant = std::sqrt((r - kw / c.slope) * (r - kw / c.slope) + (c.A - kw) * (c.A - kw));
        build_half_storey(h, c.slope, c.A, gable, c.knee, c.l, 2 * c.l * slant, (c.w - 2 * r) * c.l, c.w, c.l);
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        const std::string told = findings();
        EXPECT_NE(told.find(c.note), std::string::npos) << told;
        const fs::path zones = fs::path(cfg).parent_path().parent_path() / "zones";
        const espr_test::WrittenZone z = espr_test::read_zone((zones / "main.geo").string());
        double gables = 0, kneeWalls = 0, strips = 0;
        int knees = 0;
        for (std::size_t k = 0; k < z.surfaces.size(); ++k) {
            const std::string& name = z.names[k];
            double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, z0 = 1e9, z1 = -1e9;
            for (int v : z.surfaces[k]) {
                const auto& p = z.vertices[static_cast<std::size_t>(v - 1)];
                x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]), z0 = std::min(z0, p[2]), z1 = std::max(z1, p[2]);
                y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
            }
            if (name.find("Gable") != std::string::npos) gables += z.gross_area(k);
            if (name.rfind("KneeWall", 0) == 0) {
                ++knees;
                kneeWalls += z.gross_area(k);
                EXPECT_NEAR(z1 - z0, c.kw, 1e-3) << name;
            }
            if (name.rfind("KneeFloor", 0) == 0) {
                strips += z.gross_area(k);
                // Across the ridge, which runs along the longer side.
                EXPECT_NEAR(std::min(x1 - x0, y1 - y0), c.strip, 1e-3) << name;
            }
        }
        EXPECT_EQ(knees, c.knee > 0 ? 2 : 0);
        EXPECT_NEAR(kneeWalls, 2 * c.l * c.kw, 0.01);
        EXPECT_NEAR(strips, 2 * c.l * c.strip, 0.01);
        EXPECT_NEAR(gables, c.gable, 0.01);
        // The storey below, 2.46 m high on the ring, under the half storey.
        EXPECT_NEAR(z.volume(), c.w * c.l * 2.46 + c.volume, 0.05);
    }
}

// A half storey whose records do not fit the ring below as its own shape is
// one band on that ring, of the records' whole area at the height it gives
// there (their area / the ring):
// - a ring 6 m across (6 m x 10 m, 32 m) under gable ends 4 m high at slope
//   1, as the plan gives them (2 x 4 x 6 - 2 x 16 = 16 m2): the slopes rise
//   4 m each way, 8 m > 6 m, no flat ceiling between them: 16 / 32 = 0.50 m;
// - gable ends of 30 m2 2 m high and knee walls of 10 m2 (a 0.5 m record, 20
//   m long) on a 40 m ring (10 m x 10 m) that is 9.53 m wide by the gable
//   ends' rule ((30 + 2 (4 + 0.0625)) / 4): (30 + 10) / 40 = 1.00 m.
TEST_F(HalfStoreySlopes, AHalfStoreyThatDoesNotFitIsABandOnTheRing) {
    struct Case {
        float A, gable, knee, w, l;
        const char* note;
        double band;  // the band's height (m)
    };
    const Case cases[] = {
        {4.0f, 16.0f, 0.0f, 6.0f, 10.0f, "on the ring of the storey below: 16.00 m2 on 32.00 m, 0.50 m high.", 0.5},
        {2.0f, 30.0f, 0.5f, 10.0f, 10.0f, "on the ring of the storey below: 40.00 m2 on 40.00 m, 1.00 m high.", 1.0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        espr::reset_precheck_stand_in();
        espr_test::TestHouse h;
        h.title = "halfband" + std::to_string(++n) + ".hse";
        const float slant = c.A * std::sqrt(2.0f);
        build_half_storey(h, 1.0f, c.A, c.gable, c.knee, c.l, 2 * c.l * slant, 1.0f, c.w, c.l);
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        const std::string told = findings();
        EXPECT_NE(told.find("are one wall \"halfstorey\" " + std::string(c.note)), std::string::npos) << told;
        EXPECT_EQ(told.find("in its own shape"), std::string::npos) << told;
        // The written zone: the storey 2.46 m high, the band over it as the
        // note says.
        const fs::path zones = fs::path(cfg).parent_path().parent_path() / "zones";
        const std::vector<double> z = espr_test::corner_heights(espr_test::read_file((zones / "main.geo").string()));
        ASSERT_GE(z.size(), 3u);
        EXPECT_NEAR(z[z.size() - 2] - z[z.size() - 3], 2.46, 1e-3);
        EXPECT_NEAR(z.back() - z[z.size() - 2], c.band, 1e-3);
    }
}

}  // namespace
