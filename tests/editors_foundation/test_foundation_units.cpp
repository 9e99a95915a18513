// The foundation pages name every area and resistance in the house's unit
// system: the opening kinds of page 1, and the resistance labels and the
// standard insulation boards of page 3, beside fields in the same unit.
#include "test_common.h"

#include "doc/house_doc.h"
#include "foundation_test.h"

using namespace fdntest;

namespace {
class FoundationUnits : public FoundationTest {};

std::string item(const app::CPopupList& list, int i) { return list.GetLBText(i); }

TEST_F(FoundationUnits, AreasAndResistancesAreLabelledInTheHouseUnits) {
    config(1, "SCB_9", {{8, 1}, {2, 1}});
    struct Case {
        int units;
        const char *area, *resistance, *door, *garage, *board;
    };
    const Case cases[] = {
        {0, "m²", "RSI", "Standard door (1.56 m2)", "Double garage door (8.64 m2)", "Board RSI 1.40"},
        {1, "ft²", "R", "Standard door (16.79 ft²)", "Double garage door (93.00 ft²)", "Board R 7.95"},
        {2, "ft²", "R", "Standard door (16.79 ft²)", "Double garage door (93.00 ft²)", "Board R 7.95"},
    };
    for (const Case& c : cases) {
        doc.m_unitSystem = c.units;
        CHouseObject* basement = addFoundation(1, "Basement");
        CFoundationData& b = *foundation(basement);
        b.floorLength = 10, b.floorWidth = 8, b.totalWallHeight = 2.5f, b.depthBelowGrade = 1.9f;
        open(basement);
        auto& p1 = page<CFoundationPage1>(0);
        ASSERT_GE(p1.m_opening.GetCount(), 4) << c.units;
        EXPECT_EQ(item(p1.m_opening, 0), c.door) << c.units;
        EXPECT_EQ(item(p1.m_opening, 2), c.garage) << c.units;
        EXPECT_EQ(text(p1, 1237), c.area) << c.units;

        CHouseObject* slab = addFoundation(3, "Slab");
        CFoundationData& s = *foundation(slab);
        s.floorLength = 10, s.floorWidth = 8;
        s.configCode = "SCB", s.configSubtype = 9, s.skirtRsi = 1.0f, s.cornerCount = 4, s.slabCode = "A";
        open(slab);
        auto& p3 = show<CFoundationPage3>();
        const std::string r = c.resistance;
        EXPECT_EQ(text(p3, 1375), "Default " + r + ":") << c.units;
        EXPECT_EQ(text(p3, 1685), "Skirt " + r + ":") << c.units;
        EXPECT_EQ(text(p3, 1686), "Thermal break " + r + ":") << c.units;
        // The fields beside them show the same unit.
        for (unsigned id : {1205u, 1206u, 1207u, 1378u}) EXPECT_EQ(text(p3, id), r) << c.units << " " << id;
        ASSERT_EQ(p3.m_slab.GetCount(), 11) << c.units;
        EXPECT_EQ(item(p3.m_slab, 2), c.board) << c.units;
        EXPECT_EQ(p3.m_slab.GetCurSel(), 2) << "the record's board stays chosen";
    }
}

TEST_F(FoundationUnits, ImperialBoardsAreTheMetricBoardsInR) {
    // Each board of the R list is its RSI times 5.678 (1 RSI = 5.678 R),
    // rounded to two decimals, in the same order.
    const std::string metric = dv::load_string(6637), imperial = dv::load_string(6676);
    auto split = [](const std::string& s) {
        std::vector<std::string> out;
        std::size_t a = 0;
        for (std::size_t b; (b = s.find(';', a)) != std::string::npos; a = b + 1) out.push_back(s.substr(a, b - a));
        out.push_back(s.substr(a));
        return out;
    };
    const auto m = split(metric), i = split(imperial);
    ASSERT_EQ(m.size(), 11u);
    ASSERT_EQ(i.size(), m.size());
    for (std::size_t k = 0; k + 1 < m.size(); ++k) {
        const double rsi = std::stod(m[k].substr(m[k].rfind(' ') + 1));
        const double r = std::stod(i[k].substr(i[k].rfind(' ') + 1));
        EXPECT_NEAR(r, rsi * 5.678263, 0.005) << m[k] << " / " << i[k];
    }
    EXPECT_EQ(i.back(), m.back());
}
}  // namespace
