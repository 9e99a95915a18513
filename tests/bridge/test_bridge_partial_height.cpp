// A basement's partial height (the height of its interior wall
// insulation) reaches the core in its foundation's slot; a crawl space,
// which has none, leaves the slot at 0 whatever its record holds.
#include "test_common.h"

#include "bridge_test.h"

using namespace bridgetest;
using namespace qor;

namespace {

class PartialHeightTest : public BridgeTest {};

TEST_F(PartialHeightTest, BasementsCarryItCrawlSpacesDoNot) {
    qor::reset_all_blocks();
    auto* b = doc.add<CFoundationData>(kTypeFoundation, 10, 0, "Basement");
    b->foundationKind = 1, b->floorLength = 10, b->floorWidth = 8, b->totalWallHeight = 2.4f;
    b->depthBelowGrade = 1.8f, b->partialHeight = 1.2f;
    auto* c = doc.add<CFoundationData>(kTypeFoundation, 11, 0, "Crawl space");
    c->foundationKind = 2, c->crawlSpaceKind = 1, c->floorLength = 10, c->floorWidth = 8;
    c->totalWallHeight = 1.0f, c->partialHeight = 1.2f;
    bridge->TransferFoundations(doc);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 17), 1.2f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(2, 17), 0.0f);
    bridge->TransferFoundationsBack(doc, 1);
    EXPECT_FLOAT_EQ(b->partialHeight, 1.2f);
}

}  // namespace
