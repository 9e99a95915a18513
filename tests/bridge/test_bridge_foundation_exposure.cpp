// A house's one foundation takes its whole perimeter (a walkout its gross
// areas) as exposed in the pre-calculation check, but for a stored exposed
// perimeter within 0.004 of it (the builder's perimeter is 0.001 above its
// exposed perimeter) or walkout areas within their last bits of them; and the walls along a garage that the foundation records hold, into the
// core's element kind 9 and back.
#include "test_common.h"

#include "bridge_test.h"
#include "model/foundation_data.h"

using namespace bridgetest;
using namespace qor;

namespace {

class FoundationExposureTest : public BridgeTest {
protected:
    CFoundationData* basement(int id, float exposed, int specified = 1) {
        auto* f = doc.add<CFoundationData>(kTypeFoundation, id, 0, "Bsmt");
        f->entryMode = 2;
        f->floorByPerimeter = 1;
        f->floorLength = 36.801f;  // perimeter
        f->floorWidth = 80.0f;     // area
        f->exposedPerimeter = exposed;
        f->exposureSpecified = specified;
        return f;
    }
};

}  // namespace

TEST_F(FoundationExposureTest, OneFoundationKeepsAnExposureOfItsWholePerimeter) {
    doc.add<CHouseData>(kTypeHouse, 0);
    struct Case {
        float stored;
        int specified;
        float after;
    };
    const Case cases[] = {
        {36.8f, 1, 36.8f},      // the builder's P of P + 0.001: kept
        {36.798f, 1, 36.798f},  // 0.003 short: kept
        {36.79f, 1, 36.801f},   // 0.011 short: the whole perimeter
        {36.9f, 1, 36.801f},    // above the perimeter: the whole
        {0.0f, 1, 36.801f},     // none stored
        {36.8f, 0, 36.801f},    // exposure by attachments: the whole
    };
    for (const Case& c : cases) {
        CFoundationData* f = basement(1, c.stored, c.specified);
        bridge->CheckHouseBeforeCalculation(doc);
        EXPECT_EQ(f->exposedPerimeter, c.after) << c.stored << " " << c.specified;
        EXPECT_EQ(f->exposureSpecified, 1);
        doc.at(doc.list.GetSize() - 1)->MarkDeleted();
    }
    // A second foundation: each keeps what it has.
    CFoundationData* a = basement(1, 30.0f);
    CFoundationData* b = basement(2, 20.0f);
    bridge->CheckHouseBeforeCalculation(doc);
    EXPECT_EQ(a->exposedPerimeter, 30.0f);
    EXPECT_EQ(b->exposedPerimeter, 20.0f);
}

// A walkout's stored exposed areas that are its gross ones but for their
// last bits stay; a share short of them (0.1 %) takes the gross areas.
TEST_F(FoundationExposureTest, OneWalkoutKeepsItsWholeAreasAsStored) {
    doc.add<CHouseData>(kTypeHouse, 0);
    for (const float factor : {1.0f + 2e-7f, 1.0f - 1e-3f}) {
        auto* f = doc.add<CFoundationData>(kTypeFoundation, 1, 0, "Walkout");
        f->foundationKind = 4, f->entryMode = 2, f->walkoutExposureByParts = 0, f->exposureSpecified = 1;
        f->totalWallHeight = 2.5f, f->walkoutLength1 = 10.3f, f->walkoutLength2 = 8.1f, f->walkoutLength3 = 4.2f;
        f->walkoutHeight1 = 2.1f, f->walkoutHeight2 = 1.3f, f->walkoutHeight3 = 0.7f, f->walkoutHeight4 = 1.9f;
        FoundationWallAreas gross;
        f->GetGrossWallAreas(gross);
        ASSERT_GT(gross.aboveGrade, 1.0f);
        ASSERT_GT(gross.belowGrade, 1.0f);
        f->exposedAboveGradeArea = gross.aboveGrade * factor;
        f->exposedBelowGradeArea = gross.belowGrade * factor;
        f->exposedPonyArea = gross.pony * factor;
        f->exposedWalkoutPart = gross.openPart * factor;
        const CFoundationData stored = *f;
        bridge->CheckHouseBeforeCalculation(doc);
        const bool kept = factor > 1.0f;
        EXPECT_EQ(f->exposedAboveGradeArea, kept ? stored.exposedAboveGradeArea : gross.aboveGrade) << factor;
        EXPECT_EQ(f->exposedBelowGradeArea, kept ? stored.exposedBelowGradeArea : gross.belowGrade) << factor;
        EXPECT_EQ(f->exposedWalkoutPart, kept ? stored.exposedWalkoutPart : gross.openPart) << factor;
        EXPECT_EQ(f->walkoutExposedLength6, f->walkoutLength2);
        doc.at(doc.list.GetSize() - 1)->MarkDeleted();
    }
}

// Entry n of the core's element kind 9 is the n-th foundation's wall (area
// 0 for one without); the kind's area is the walls' sum.
TEST_F(FoundationExposureTest, GarageWallsByFoundation) {
    CFoundationData* a = basement(1, 36.8f);
    CFoundationData* b = basement(2, 36.8f);
    CFoundationData* c = basement(3, 36.8f);
    b->garageWallCode = "0000000000", b->garageWallArea = 12.35f, b->garageWallRsi = 1.97f;
    c->garageWallCode = "1201100000", c->garageWallArea = 3.5f, c->garageWallRsi = 2.1f;
    RAWDAT.NTRIES(9) = 7;
    bridge->TransferGarageWalls(doc);
    EXPECT_EQ(RAWDAT.NTRIES(9), 3);
    EXPECT_FLOAT_EQ(CALDAT.AREA(9), 15.85f);
    EXPECT_EQ(CALDAT.ELAREA(9, 1), 0.0f);
    EXPECT_EQ(CALDAT.ELAREA(9, 2), 12.35f);
    EXPECT_EQ(CALDAT.ELRVAL(9, 2), 1.97f);
    EXPECT_EQ(RAWCHR.WCFCOD(9, 3).trimmed(), "1201100000");
    EXPECT_EQ(CALDAT.ELRVAL(9, 3), 2.1f);
    // Back: the walls to their foundations; one the core has not, none.
    a->garageWallArea = 9.0f;
    c->garageWallArea = 0;
    CALDAT.ELAREA(9, 3) = 0;
    bridge->TransferGarageWallsBack(doc, 0);
    EXPECT_EQ(a->garageWallArea, 9.0f) << "only a full import reads the core back";
    bridge->TransferGarageWallsBack(doc, 1);
    EXPECT_EQ(a->garageWallArea, 0.0f);
    EXPECT_EQ(std::string(a->garageWallCode), "");
    EXPECT_EQ(b->garageWallArea, 12.35f);
    EXPECT_EQ(b->garageWallRsi, 1.97f);
    EXPECT_EQ(std::string(b->garageWallCode), "0000000000");
    EXPECT_EQ(c->garageWallArea, 0.0f);
    // None at all: the kind is empty.
    b->garageWallArea = 0;
    bridge->TransferGarageWalls(doc);
    EXPECT_EQ(RAWDAT.NTRIES(9), 0);
    EXPECT_EQ(CALDAT.AREA(9), 0.0f);
}
