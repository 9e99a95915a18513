// The lists of choices the editor pages take from the calculation's own
// texts: the colours with the absorptance the calculation reads of each,
// the soil kinds; none before the texts are loaded.
#include "test_common.h"

#include "bridge/core_lists.h"
#include "core_test.h"
#include "qor/services.h"

namespace {

class CoreLists : public coretest::CoreTest {};

TEST_F(CoreLists, NoneBeforeTheCalculationsTextsAreLoaded) {
    ASSERT_FALSE(qor::texts_loaded());
    EXPECT_TRUE(CoreListItems(kCoreSoilList).empty());
    EXPECT_TRUE(CoreColourItems().empty());
}

// The colour list's items as its texts hold them: the name before column
// 15, the absorptance in columns 15 to 20 ("Black           0.95" is
// Black, 0.95); the first, the user's own value, has none.
TEST_F(CoreLists, ColoursCarryTheirNamesAndAbsorptancesAndSoilsTheirTexts) {
    boot_bundled();
    const std::vector<CoreListItem> colours = CoreColourItems();
    ASSERT_EQ(colours.size(), 11u);
    const struct {
        int key;
        const char* name;
        float value;
    } cases[] = {{1, "User specified", 0.0f}, {2, "White paint", 0.25f}, {4, "Light grey", 0.45f},
                 {9, "Black", 0.95f},         {10, "Typical", 0.40f},    {11, "Aluminium", 0.15f}};
    for (const auto& c : cases) {
        const CoreListItem& i = colours[std::size_t(c.key - 1)];
        EXPECT_EQ(i.key, c.key);
        EXPECT_EQ(i.text, c.name) << c.key;
        EXPECT_FLOAT_EQ(i.value, c.value) << c.key;
    }
    const std::vector<CoreListItem> soils = CoreListItems(kCoreSoilList);
    ASSERT_EQ(soils.size(), 3u);
    EXPECT_EQ(soils[0].text, "Low conductivity: dry sand");
    EXPECT_EQ(soils[1].text, "Normal conductivity: clay or loam");
    EXPECT_EQ(soils[1].key, 2);
    EXPECT_EQ(soils[2].text, "High conductivity: wet soil");
}

// The colour item a stored wall or roof code stands for: the one the
// calculation takes (its absorptance selection writes it back, the attic
// check gives a roof without a code light grey) and the reports name.
TEST_F(CoreLists, AStoredColourCodeStandsForTheItemTheCalculationTakes) {
    const struct {
        int code;
        float typed;
        bool roof;
        int item;
    } cases[] = {{10, 0.0f, false, 10}, {4, 0.0f, false, 4},   {11, 0.0f, true, 11},  {2, 0.0f, true, 2},
                 {0, 0.0f, false, 10},  {-2, 0.0f, false, 10}, {12, 0.0f, false, 10}, {0, 0.0f, true, 4},
                 {-1, 0.5f, true, 4},   {12, 0.0f, true, 10},  {1, 0.3f, false, 1},   {1, 0.0f, true, 1},
                 {1, 1.0f, false, 1},   {1, 1.5f, false, 10},  {1, -0.1f, true, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(CoreColourItem(c.code, c.typed, c.roof), c.item) << c.code << " " << c.typed << " " << c.roof;
}

}  // namespace
