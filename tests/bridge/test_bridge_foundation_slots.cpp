// The foundation's measures in the core's slots: where the transfer puts
// them, and that the way back gives every foundation kind its own record
// again (a walkout's floor is not read from the slots of its heights).
#include "test_common.h"

#include "bridge_test.h"

using namespace bridgetest;
using namespace qor;

namespace {

class FoundationSlotsTest : public BridgeTest {};

// Every real member of the foundation's record, by name for the messages.
struct Member {
    const char* name;
    float CFoundationValues::*member;
};
#define M(x) Member{#x, &CFoundationValues::x}
const Member kMembers[] = {
    M(thermalBreakRsi), M(skirtRsi), M(openingArea), M(lengthL1), M(partialHeight), M(groundParam1),
    M(groundParam2), M(groundParam3), M(groundParam4), M(totalWallHeight), M(depthBelowGrade), M(fndLength1),
    M(floorLength), M(floorWidth), M(floorAboveRsi), M(slabRsi), M(exteriorWallRsi), M(interiorWallRsi),
    M(walkoutHeight1), M(walkoutHeight2), M(walkoutHeight3), M(walkoutHeight4), M(walkoutPonyHeight),
    M(walkoutLength1), M(walkoutLength2), M(walkoutLength3), M(walkoutLength4), M(ponyWallRsi),
    M(ponyWallHeight), M(exposedPerimeter), M(exposedAboveGradeArea), M(exposedBelowGradeArea),
    M(exposedWalkoutPart), M(exposedPonyArea)};
#undef M

}  // namespace

// A record of every kind, plan form and pony wall, each measure its own
// value (eighths, exact through the pony wall's subtraction and addition):
// after the transfer and the way back every measure is what it was.
TEST_F(FoundationSlotsTest, EveryKindComesBackAsItWent) {
    struct Kind {
        int kind, crawl;
        bool pony;
    } kinds[] = {{1, 0, false}, {1, 0, true}, {2, 1, false}, {2, 3, false}, {3, 0, false}, {4, 0, false}, {4, 0, true}};
    for (const Kind& k : kinds) {
        for (int byPerimeter : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << k.kind << " pony " << k.pony << " perimeter " << byPerimeter);
            qor::reset_all_blocks();
            doc.list.DeleteAll();
            auto* f = doc.add<CFoundationData>(kTypeFoundation, 10, 0, "F");
            f->foundationKind = static_cast<std::int16_t>(k.kind);
            if (k.crawl) f->crawlSpaceKind = static_cast<std::int16_t>(k.crawl);
            f->floorByPerimeter = static_cast<std::int16_t>(byPerimeter);
            f->hasPonyWall = k.pony ? 1 : 0;
            f->walkoutExposureByParts = 0;
            f->entryMode = 2, f->cornerCount = 5, f->foundationOption = 3, f->spaceType = 4;
            int i = 0;
            for (const Member& m : kMembers) f->*m.member = 1.0f + 0.125f * float(++i);
            // What the core holds no slot of: the pony wall's height and
            // resistance without a pony wall.
            if (!k.pony) f->ponyWallHeight = 0, f->ponyWallRsi = 0;
            const CFoundationData before = *f;
            bridge->TransferFoundations(doc);
            bridge->TransferFoundationsBack(doc, 1);
            for (const Member& m : kMembers) EXPECT_EQ(f->*m.member, before.*m.member) << m.name;
            EXPECT_EQ(f->entryMode, 2);
            EXPECT_EQ(f->cornerCount, 5);
            EXPECT_EQ(f->foundationOption, 3);
            EXPECT_EQ(f->spaceType, 4);
            EXPECT_EQ(f->floorByPerimeter, byPerimeter);
        }
    }
}

// Where the measures go, worked by hand: a basement's floor as a rectangle
// (length, width, its perimeter and area) and the wall below its pony
// wall; a walkout's heights and lengths in the slots of that floor.
TEST_F(FoundationSlotsTest, SlotsOfABasementAndAWalkout) {
    auto* b = doc.add<CFoundationData>(kTypeFoundation, 10, 0, "Basement");
    b->foundationKind = 1, b->floorLength = 10, b->floorWidth = 8, b->totalWallHeight = 2.5f;
    b->depthBelowGrade = 1.8f, b->hasPonyWall = 1, b->ponyWallHeight = 0.5f;
    auto* w = doc.add<CFoundationData>(kTypeFoundation, 11, 0, "Walkout");
    w->foundationKind = 4, w->floorLength = 7, w->floorWidth = 5, w->totalWallHeight = 2.4f;
    w->walkoutHeight1 = 0.3f, w->walkoutHeight2 = 0.6f, w->walkoutHeight3 = 0.9f, w->walkoutHeight4 = 1.2f;
    w->walkoutLength1 = 12, w->walkoutLength2 = 9, w->walkoutLength3 = 4, w->walkoutLength4 = 3;
    bridge->TransferFoundations(doc);
    const auto& R = BSMT96;
    EXPECT_FLOAT_EQ(R.RFNDATN(1, 1), 2.0f);  // 2.5 - 0.5
    EXPECT_FLOAT_EQ(R.RFNDATN(1, 2), 1.8f);
    EXPECT_FLOAT_EQ(R.RFNDATN(1, 3), 36.0f);  // 2 (10 + 8)
    EXPECT_FLOAT_EQ(R.RFNDATN(1, 4), 10.0f);
    EXPECT_FLOAT_EQ(R.RFNDATN(1, 5), 80.0f);
    EXPECT_FLOAT_EQ(R.RFNDATN(1, 18), 8.0f);
    EXPECT_EQ(R.IFNDATN(1, 12), 1);  // a rectangle
    b->floorByPerimeter = 1;         // perimeter 36 and area 80 by hand
    b->floorLength = 36, b->floorWidth = 80;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(R.IFNDATN(1, 12), 2);
    EXPECT_FLOAT_EQ(R.RFNDATN(1, 3), 36.0f);
    EXPECT_FLOAT_EQ(R.RFNDATN(1, 5), 80.0f);
    EXPECT_FLOAT_EQ(R.RFNDATN(2, 1), 2.4f);
    EXPECT_FLOAT_EQ(R.RFNDATN(2, 2), 0.3f);
    EXPECT_FLOAT_EQ(R.RFNDATN(2, 3), 0.6f);
    EXPECT_FLOAT_EQ(R.RFNDATN(2, 4), 0.9f);
    EXPECT_FLOAT_EQ(R.RFNDATN(2, 5), 1.2f);
    EXPECT_FLOAT_EQ(R.RFNDATN(2, 18), 12.0f);
    EXPECT_FLOAT_EQ(R.RFNDATN(2, 28), 9.0f);
    EXPECT_FLOAT_EQ(R.RFNDATN(2, 29), 4.0f);
    EXPECT_FLOAT_EQ(R.RFNDATN(2, 30), 3.0f);
    // Back: the walkout keeps its floor (not its third height and first length).
    bridge->TransferFoundationsBack(doc, 1);
    EXPECT_FLOAT_EQ(w->floorLength, 7.0f);
    EXPECT_FLOAT_EQ(w->floorWidth, 5.0f);
    EXPECT_FLOAT_EQ(b->floorLength, 36.0f);
    EXPECT_FLOAT_EQ(b->floorWidth, 80.0f);
    EXPECT_EQ(b->floorByPerimeter, 1);
    EXPECT_FLOAT_EQ(b->totalWallHeight, 2.5f);
}

// The texts through the core's fields and back: trimmed, but the floor
// above's label keeps its leading blanks; a text longer than its field is
// cut to the field.
TEST_F(FoundationSlotsTest, TextsThroughTheCoresFields) {
    CFoundationData f;
    f.fileName = " house.bsm", f.description = "Poured concrete ", f.interiorWallLabel = "  Studs";
    f.slabLabel = "Slab", f.floorAboveLabel = "   Joists";
    FoundationTextsToCore(f, 3);
    EXPECT_EQ(BSMT96C.FNDLABEL(3, 4).str().substr(0, 9), "   Joists");
    EXPECT_EQ(BSMT96C.CFNDID(3, 2).trimmed(), "Poured concrete");
    CFoundationData back;
    FoundationTextsFromCore(back, 3);
    EXPECT_EQ(std::string(back.fileName), "house.bsm");
    EXPECT_EQ(std::string(back.description), "Poured concrete");
    EXPECT_EQ(std::string(back.interiorWallLabel), "Studs");
    EXPECT_EQ(std::string(back.slabLabel), "Slab");
    EXPECT_EQ(std::string(back.floorAboveLabel), "   Joists");
    f.description = std::string(40, 'x');
    FoundationTextsToCore(f, 3);
    FoundationTextsFromCore(back, 3);
    EXPECT_EQ(std::string(back.description), std::string(30, 'x'));
}
