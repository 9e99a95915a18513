// A foundation's pony wall in the exported ground model: the foundation
// file's wall is the concrete under the pony wall, as the house's
// calculation takes it, not the whole wall.
#include <filesystem>
#include <string>

#include "house_fixture.h"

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

// Hand-worked, a wall 2.40 m high:
// - a walkout (its depth d1 1.20 m) without a pony wall: the whole 2.40;
// - with one on 0.30 m of concrete above grade (d5): 1.20 + 0.30 = 1.50;
// - with one down to grade (d5 0): the model's least wall above grade,
//   1.20 + 0.10 = 1.30;
// - a basement 1.20 m deep with a 0.80 m pony wall: 2.40 - 0.80 = 1.60;
// - a pony wall on a basement 1.90 m deep, 0.80 m high: its concrete ends
//   below grade (2.40 - 0.80 = 1.60), the model keeps 0.10 above: 2.00;
// - a pony wall flag with no height on the basement: the whole 2.40.
TEST_F(PonyWalls, TheFoundationFileTakesTheConcreteUnderThePonyWall) {
    struct Case {
        int kind;
        bool pony;
        float depth, walkoutPony, ponyHeight;
        const char* want;
    };
    const Case cases[] = {
        {4, false, 1.2f, 0.3f, 0.0f, "2.40"}, {4, true, 1.2f, 0.3f, 0.0f, "1.50"}, {4, true, 1.2f, 0.0f, 0.0f, "1.30"},
        {1, true, 1.2f, 0.0f, 0.8f, "1.60"},  {1, true, 1.9f, 0.0f, 0.8f, "2.00"}, {1, true, 1.2f, 0.0f, 0.0f, "2.40"},
        {1, false, 1.2f, 0.0f, 0.8f, "2.40"},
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
        CFoundationData* f = h.first<CFoundationData>(kTypeFoundation);
        f->totalWallHeight = 2.4f;
        f->depthBelowGrade = c.depth;
        f->walkoutHeight1 = c.depth;
        f->hasPonyWall = c.pony ? 1 : 0;
        f->walkoutPonyHeight = c.walkoutPony;
        f->ponyWallHeight = c.ponyHeight;
        f->ponyWallRsi = 2.1f;
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        EXPECT_EQ(bsm_height(cfg), c.want);
    }
}

}  // namespace
