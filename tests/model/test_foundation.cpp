// The foundation record: stored forms of every version with their load
// steps, configuration components from the core's parameter sets, walkout
// geometry and wall areas, unit conversion and copies.
#include "test_common.h"

#include "model/foundation_data.h"
#include "model/units.h"
#include "model_test.h"
#include "qor/blocks.h"
#include "qor/blocks/dirwth.h"
#include "qor/blocks/parm.h"

using namespace modeltest;

namespace {
// Checks how a foundation record is loaded from each stored version, and the wall areas, volumes,
// configuration components and names worked out from it. One builder produces the bytes for
// versions 0 to 8, so the load tests differ only in the version and in the few fields passed as
// arguments. The walkout tests share one hand-worked shape, whose four walls of 2.5 m height over
// 36 m make 90 m2 to be split above and below grade. Component answers also depend on the core's
// global parameter blocks, which are reset after each test.
class FoundationTest : public ModelTest {
protected:
    // The blocks are global, so parameter sets written by one test would still be there for the
    // next. They are cleared before the base class takes down the model side.
    void TearDown() override {
        qor::reset_all_blocks();
        ModelTest::TearDown();
    }
};

Bytes foundation_obj(int schema, const Bytes& fields) { return B().newClass(schema, "CFoundationData").add(fields).b; }

// A foundation of the kind as the version stores it; length 4 as given.
Bytes fnd_fields(int v, int kind = 4, float length4 = 2.0f, int crawlKind = 1) {
    // Fields are appended in the order of the versions, each condition adding what that version
    // brought in, so the bytes for a lower version are a prefix of those for a higher one. The
    // neighbouring values mostly differ, which makes a swap of two fields show up in the member
    // checks.
    B b;
    b.i16(kind).i16(2).i16(3).f32(0.5f).f32(0.7f);
    b.i16(2).f32(1.8f).i16(crawlKind).i32(5).i16(1).f32(3.3f);
    b.text("BCIN").i16(2).f32(0.4f);
    b.f32(0.1f).f32(0.2f).f32(0.3f).f32(2.5f).text("fnd.dat").text("Sous-sol");
    b.f32(2.5f).f32(1.8f).f32(1.1f).f32(10.0f).f32(8.0f).i16(0);
    b.text("D12").text("Int").i16('E').i16(4);
    b.text("L1").text("Lin").text("S1").text("Slab").text("F1").text("Floor");
    b.f32(1.1f).f32(1.2f).f32(1.3f).f32(1.4f).f32(2.0f).f32(0.5f).f32(1.0f).f32(1.5f).f32(10.0f).f32(8.0f).f32(4.0f);
    // Length 4 is an argument because in version 1 its sign carries the walkout option; from
    // version 2 on the option has the 16-bit field added on the next line.
    if (v >= 1) b.f32(0.6f).f32(length4).i16(1).f32(0.9f).text("P1").text("Pony");
    if (v >= 2) b.i16(0);
    if (v >= 3) {
        b.f32(0.3f);
        // The stream goes through the groups inside each item, whereas the member array is indexed
        // by group first. The value 10 x group + item shows where it belongs: 31 is group 3, item
        // 1, and must land in quickEntryInts[2][0]. The floats follow the same pattern with four
        // items, so 3.4 is group 3, item 4.
        for (int i = 1; i <= 3; ++i)
            for (int g = 1; g <= 3; ++g) b.i32(10 * g + i);
        for (int i = 1; i <= 4; ++i)
            for (int g = 1; g <= 3; ++g) b.f32(static_cast<float>(g) + i / 10.0f);
    }
    if (v >= 4) b.i32(3);
    if (v >= 5) {
        b.i16(2).newClass(0, "CFndAttSection").text("Garage").text("k").i32(7).f32(5.0f).f32(10.0f).f32(2.0f);
        // The second section refers back to the class already named in the stream instead of
        // naming it again. The archive numbers classes and objects together: foundation class 1,
        // foundation 2, section class 3, first section 4. 0x8003 is the class flag with number 3,
        // so an object written earlier in the stream would shift it.
        b.i16(0x8003).text("Porch").text("k").i32(8).f32(1.0f).f32(2.0f).f32(1.0f);
    }
    if (v >= 6) {
        b.i32(0).f32(20.0f).i32(0).f32(25.0f).f32(35.0f);
        // The meaning of this slot depends on the kind: a walkout keeps its exposed walkout part
        // here, the other kinds repeat the exposed perimeter of 20. The builder has to follow that
        // or the stored bytes would not match.
        b.f32(kind == 4 ? 12.0f : 20.0f);
        for (int i = 0; i < 8; ++i) b.f32(0.5f * i);
    }
    if (v >= 7) b.f32(0.75f);
    if (v >= 8) b.text("0000000000").f32(12.35f).f32(1.97f);
    return b.b;
}
}  // namespace

TEST_F(FoundationTest, Version8LoadsEveryField) {
    auto f = LoadObject<CFoundationData>(foundation_obj(8, fnd_fields(8)));
    EXPECT_EQ(f->foundationKind, 4);
    EXPECT_EQ(f->entryMode, 2);
    EXPECT_EQ(f->fndCode1, 3);
    EXPECT_EQ(f->thermalBreakRsi, 0.5f);
    EXPECT_EQ(f->skirtRsi, 0.7f);
    EXPECT_EQ(f->openingChoice, 2);
    EXPECT_EQ(f->openingArea, 1.8f);
    EXPECT_EQ(f->crawlSpaceKind, 1);
    EXPECT_EQ(f->fndInt1, 5);
    EXPECT_EQ(f->foundationOption, 1);
    EXPECT_EQ(f->lengthL1, 3.3f);
    EXPECT_EQ(f->configCode, "BCIN");
    EXPECT_EQ(f->configSubtype, 2);
    EXPECT_EQ(f->partialHeight, 0.4f);
    EXPECT_EQ(f->groundParam4, 2.5f);
    EXPECT_EQ(f->fileName, "fnd.dat");
    EXPECT_EQ(f->description, "Sous-sol");
    EXPECT_EQ(f->totalWallHeight, 2.5f);
    EXPECT_EQ(f->depthBelowGrade, 1.8f);
    EXPECT_EQ(f->fndLength1, 1.1f);
    EXPECT_EQ(f->floorLength, 10.0f);
    EXPECT_EQ(f->floorWidth, 8.0f);
    EXPECT_EQ(f->interiorWallCode, "D12");
    EXPECT_EQ(f->interiorWallLabel, "Int");
    EXPECT_EQ(f->exteriorWallType, 'E');
    EXPECT_EQ(f->cornerCount, 4);
    EXPECT_EQ(f->lintelCode, "L1");
    EXPECT_EQ(f->slabLabel, "Slab");
    EXPECT_EQ(f->floorAboveCode, "F1");
    EXPECT_EQ(f->floorAboveRsi, 1.1f);
    EXPECT_EQ(f->interiorWallRsi, 1.4f);
    EXPECT_EQ(f->walkoutHeight1, 2.0f);
    EXPECT_EQ(f->walkoutHeight4, 1.5f);
    EXPECT_EQ(f->walkoutLength3, 4.0f);
    EXPECT_EQ(f->walkoutPonyHeight, 0.6f);
    EXPECT_EQ(f->walkoutLength4, 2.0f);
    EXPECT_EQ(f->hasPonyWall, 1);
    EXPECT_EQ(f->ponyWallRsi, 0.9f);
    EXPECT_EQ(f->ponyWallCode, "P1");
    EXPECT_EQ(f->ponyWallLabel, "Pony");
    EXPECT_EQ(f->walkoutOption, 0);
    EXPECT_EQ(f->ponyWallHeight, 0.3f);
    EXPECT_EQ(f->quickEntryInts[0][0], 11);
    // Item 1 of group 3 is third in the stream, so an index swap on loading would put 13 here.
    EXPECT_EQ(f->quickEntryInts[2][0], 31);  // group 3, first integer
    EXPECT_EQ(f->quickEntryInts[1][2], 23);
    EXPECT_EQ(f->quickEntryRsi[2][3], 3.4f);
    EXPECT_EQ(f->quickEntryRsi[0][1], 1.2f);
    EXPECT_EQ(f->spaceType, 3);
    ASSERT_EQ(f->attachedSections.GetCount(), 2);
    // Finding key 8 shows that the section written with the back reference was read as well, not
    // just the first one.
    EXPECT_EQ(f->attachedSections.FindByKey(8)->m_name, "Porch");
    EXPECT_EQ(f->exposureSpecified, 0);
    EXPECT_EQ(f->exposedPerimeter, 20.0f);
    EXPECT_EQ(f->walkoutExposureByParts, 0);
    EXPECT_EQ(f->exposedAboveGradeArea, 25.0f);
    EXPECT_EQ(f->exposedBelowGradeArea, 35.0f);
    EXPECT_EQ(f->exposedWalkoutPart, 12.0f);
    EXPECT_EQ(f->walkoutExposedLength1, 0.0f);
    EXPECT_EQ(f->walkoutExposedLength8, 3.5f);
    EXPECT_EQ(f->exposedPonyArea, 0.75f);
    EXPECT_EQ(f->garageWallCode, "0000000000");
    EXPECT_EQ(f->garageWallArea, 12.35f);
    EXPECT_EQ(f->garageWallRsi, 1.97f);
    EXPECT_EQ(StoreObject(*f), foundation_obj(8, fnd_fields(8)));
    ExpectEveryCutFails<CFoundationData>(foundation_obj(8, fnd_fields(8)));
    // A version-7 record, older than the wall along a garage, has none and
    // is stored with an empty one.
    auto seven = LoadObject<CFoundationData>(foundation_obj(7, fnd_fields(7)));
    EXPECT_EQ(seven->garageWallCode, "");
    EXPECT_EQ(seven->garageWallArea, 0.0f);
    EXPECT_EQ(seven->garageWallRsi, 0.0f);
    // Whatever version was read, the record is stored as version 8: the version 7 fields
    // unchanged, followed by an empty code and two zeros.
    EXPECT_EQ(StoreObject(*seven), foundation_obj(8, B().add(fnd_fields(7)).text("").f32(0.0f).f32(0.0f).b));

    // Any other kind stores its exposed perimeter in place of the walkout
    // part.
    auto b = LoadObject<CFoundationData>(foundation_obj(8, fnd_fields(8, 1)));
    EXPECT_EQ(b->exposedPerimeter, 20.0f);
    // The 20 in the shared slot must not end up as a walkout part when the kind is 1.
    EXPECT_EQ(b->exposedWalkoutPart, 0.0f);
    EXPECT_EQ(StoreObject(*b), foundation_obj(8, fnd_fields(8, 1)));

    std::string what;
    EXPECT_EQ(LoadFailure<CFoundationData>(foundation_obj(9, fnd_fields(8)), &what), CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing foundation data - file version 9 not supported.");
}

TEST_F(FoundationTest, LoadStepsOfOlderVersions) {
    // A crawl space always loads with depth 0; kind 2 gets the interior
    // wall code "0".
    auto c = LoadObject<CFoundationData>(foundation_obj(7, fnd_fields(7, 2, 2.0f, 2)));
    EXPECT_EQ(c->depthBelowGrade, 0.0f);
    EXPECT_EQ(c->interiorWallCode, "0");
    EXPECT_EQ(c->interiorWallLabel, " ");
    // With crawl space kind 1 the depth is still cleared, but the stored wall code D12 is kept.
    auto c0 = LoadObject<CFoundationData>(foundation_obj(0, fnd_fields(0, 2)));
    EXPECT_EQ(c0->depthBelowGrade, 0.0f);
    EXPECT_EQ(c0->interiorWallCode, "D12");
    // Version 1: a negative length 4 marks the walkout option.
    auto w1 = LoadObject<CFoundationData>(foundation_obj(1, fnd_fields(1, 4, -1.0f)));
    EXPECT_EQ(w1->walkoutLength4, 0.0f);
    EXPECT_EQ(w1->walkoutOption, 1);
    // The test on the sign is strict: a length of exactly 0 does not switch the option on.
    auto w1b = LoadObject<CFoundationData>(foundation_obj(1, fnd_fields(1, 4, 0.0f)));
    EXPECT_EQ(w1b->walkoutOption, 0);
    EXPECT_EQ(w1b->walkoutLength4, 0.0f);
    auto w2 = LoadObject<CFoundationData>(foundation_obj(2, fnd_fields(2, 4, -1.0f)));
    EXPECT_EQ(w2->walkoutLength4, -1.0f);  // version 2 stores the option
    // Version 5: the exposure is derived from the floor and the walkout
    // lengths.
    auto f5 = LoadObject<CFoundationData>(foundation_obj(5, fnd_fields(5, 1)));
    EXPECT_EQ(f5->exposedPerimeter, 36.0f);  // 2 (10 + 8)
    EXPECT_EQ(f5->walkoutExposedLength2, 10.0f);
    EXPECT_EQ(f5->walkoutExposedLength4, 10.0f);
    EXPECT_EQ(f5->walkoutExposedLength6, 8.0f);
    EXPECT_EQ(f5->walkoutExposedLength8, 8.0f);
    EXPECT_EQ(f5->walkoutExposedLength1, 0.0f);
    EXPECT_EQ(f5->exposureSpecified, 1);
    EXPECT_EQ(f5->attachedSections.GetCount(), 2);
    auto f4 = LoadObject<CFoundationData>(foundation_obj(4, fnd_fields(4, 1)));
    EXPECT_EQ(f4->spaceType, 3);
    EXPECT_EQ(f4->attachedSections.GetCount(), 0);
    // The space type came with version 4, so a version 3 record gets the default of 6, while the
    // pony wall height is already read from the stream.
    auto f3 = LoadObject<CFoundationData>(foundation_obj(3, fnd_fields(3, 1)));
    EXPECT_EQ(f3->spaceType, 6);
    EXPECT_EQ(f3->ponyWallHeight, 0.3f);
    auto f6 = LoadObject<CFoundationData>(foundation_obj(6, fnd_fields(6)));
    EXPECT_EQ(f6->exposedWalkoutPart, 12.0f);
    EXPECT_EQ(f6->exposedPonyArea, 0.0f);
    // Store, load, store gives the same bytes.
    const Bytes once = StoreObject(*f5);
    EXPECT_EQ(StoreObject(*LoadObject<CFoundationData>(once)), once);
}

TEST_F(FoundationTest, ConfigurationComponentsFromTheCoreFlags) {
    // Three parameter sets as the core's start-up loads them.
    qor::DIRWTH.NPARM = 3;
    // A set's name joins code and subtype with an underscore, so a search for SCB with 10 finds
    // SCB_10. The index into names and flags starts at 1.
    qor::PARMCH.BSMNAM(1) = "BCNN_1";
    qor::PARMCH.BSMNAM(2) = "BCIN_2";
    qor::PARMCH.BSMNAM(3) = "SCB_10";
    qor::PARM.IFNDFLAG(2, 6) = 1;  // interior wall insulation
    qor::PARM.IFNDFLAG(2, 9) = 2;
    qor::PARM.IFNDFLAG(3, 8) = 1;  // floor insulation
    qor::PARM.IFNDFLAG(3, 2) = 1;
    EXPECT_EQ(FindFoundationConfigByCode("SCB", 10).index, 3);
    EXPECT_EQ(FindFoundationConfigByCode("BCIN", 2).code, "BCIN");
    EXPECT_EQ(FindFoundationConfigByCode("BCIN", 2).subtype, 2);
    // A failed search gives entry 1 instead of an error, so a caller that needs to know must
    // compare the code it gets back. An index out of range, as 99 below, falls back the same way.
    EXPECT_EQ(FindFoundationConfigByCode("XXXX", 1).index, 1);  // the first entry
    EXPECT_EQ(FindFoundationConfig(2).code, "BCIN");
    EXPECT_EQ(FindFoundationConfig(99).index, 1);

    struct Case {
        int kind;
        const char* code;
        int subtype;
        // Position 0 stands for component 1. The same set gives different answers by kind: SCB_10
        // has components 1, 3, 4 and 6 for kind 2 but just 3 and 6 for kind 3. Set BCNN_1 has no
        // flags, so what it shows comes from the kind alone.
        bool expect[7];
    } cases[] = {
        {1, "BCIN", 2, {true, false, false, true, false, true, true}},
        {4, "BCIN", 2, {true, false, false, true, false, true, true}},
        {1, "BCNN", 1, {false, false, false, true, false, false, true}},
        {2, "BCNN", 1, {true, false, false, true, false, false, false}},
        {2, "SCB", 10, {true, false, true, true, false, true, false}},
        {3, "SCB", 10, {false, false, true, false, false, true, false}},
        {3, "BCNN", 1, {false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        CFoundationData f;
        f.foundationKind = static_cast<std::int16_t>(c.kind);
        f.configCode = c.code;
        f.configSubtype = static_cast<std::int16_t>(c.subtype);
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(f.ConfigHasComponent(n), c.expect[n - 1]) << c.kind << c.code << n;
        EXPECT_FALSE(f.ConfigHasComponent(0));
        EXPECT_FALSE(f.ConfigHasComponent(8));
    }
    CFoundationData slab;
    slab.foundationKind = 3;
    slab.configCode = "SCB";
    slab.configSubtype = 10;
    // The flag is changed after the slab's code and subtype are set, and the answers follow it:
    // component 5 takes the place of component 6, while component 3 stays.
    qor::PARM.IFNDFLAG(3, 2) = 0;  // the other slab variant
    EXPECT_TRUE(slab.ConfigHasComponent5());
    EXPECT_FALSE(slab.ConfigHasComponent6());
    EXPECT_TRUE(slab.ConfigHasComponent3());
    EXPECT_FALSE(slab.ConfigHasComponent7());
}

namespace {
// The walkout of the hand-worked cases: side walls 10 m, front and back
// 8 m, the grade starting to fall at 4 m, length 4 of 2 m, height 2.5 m.
CFoundationData walkout(bool option, bool pony) {
    CFoundationData f;
    f.foundationKind = 4;
    f.totalWallHeight = 2.5f;
    f.walkoutHeight1 = 2.0f;
    f.walkoutHeight2 = 0.5f;
    f.walkoutHeight3 = 1.0f;
    f.walkoutHeight4 = 1.5f;
    f.walkoutLength1 = 10.0f;
    f.walkoutLength2 = 8.0f;
    f.walkoutLength3 = 4.0f;
    f.walkoutLength4 = 2.0f;
    f.walkoutPonyHeight = 0.6f;
    f.walkoutOption = option ? 1 : 0;
    f.hasPonyWall = pony ? 1 : 0;
    return f;
}
}  // namespace

TEST_F(FoundationTest, WalkoutSegmentsAndTotals) {
    const CFoundationData o = walkout(true, false);
    // A stretch that starts where it ends has no area on either side of the grade.
    EXPECT_EQ(o.SplitSegmentArea(2.0f, 0.5f, 3.0f, 3.0f).above, 0.0f);
    EXPECT_EQ(o.SplitSegmentArea(2.0f, 0.5f, 3.0f, 3.0f).below, 0.0f);
    // With the option the depth falls linearly from 4 m to the end: 4 x 2
    // + (2 + 0.5) / 2 x 6.
    EXPECT_FLOAT_EQ(o.SplitSegmentArea(2.0f, 0.5f, 0, 10).below, 15.5f);
    EXPECT_FLOAT_EQ(o.SplitSegmentArea(2.0f, 0.5f, 0, 10).above, 9.5f);
    EXPECT_FLOAT_EQ(o.SplitSegmentArea(2.0f, 0.5f, 0, 3).below, 6.0f);
    // Here the depth changes evenly along the whole wall: (0.5 + 1.0) / 2 x 8 = 6 below grade, and
    // the rest of 2.5 x 8 = 20, that is 14, above.
    EXPECT_FLOAT_EQ(o.SlopedSegmentArea(0.5f, 1.0f, 0, 8).below, 6.0f);
    EXPECT_FLOAT_EQ(o.SlopedSegmentArea(0.5f, 1.0f, 0, 8).above, 14.0f);
    // The two sums must fill the four walls: 41 + 49 = 90 = 2.5 x 36.
    EXPECT_FLOAT_EQ(o.SumWalkoutSegments(), 41.0f);
    EXPECT_FLOAT_EQ(o.SumWalkoutSegmentsBelow(), 49.0f);
    EXPECT_EQ(o.GetWalkoutOpenLength(), 0.0f);
    EXPECT_FLOAT_EQ(o.GetWalkoutWallAreaAbove(), 41.0f);
    EXPECT_EQ(o.GetWalkoutPonyArea(), 0.0f);
    // The figure agrees with the mean above-grade area of the two side walls times the 8 m between
    // them: (9.5 + 11.5) / 2 x 8 = 84. Without the option the sides have 13 and 16, which gives
    // 116.
    EXPECT_FLOAT_EQ(o.GetWalkoutAverageArea(), 84.0f);
    EXPECT_FLOAT_EQ(o.GetVolume(), 84.0f);

    // Without the option the depth falls to 0 at 8 m (length 1 - length 4)
    // and the front wall counts fully above grade before the opening of
    // 2 x 2 + 8 m is taken off.
    const CFoundationData n = walkout(false, false);
    EXPECT_FLOAT_EQ(n.SplitSegmentArea(2.0f, 0.5f, 0, 10).below, 12.0f);
    EXPECT_FLOAT_EQ(n.SumWalkoutSegments(), 55.0f);
    EXPECT_FLOAT_EQ(n.SumWalkoutSegmentsBelow(), 35.0f);
    EXPECT_FLOAT_EQ(n.GetWalkoutOpenLength(), 12.0f);
    // The open length of 12 m is taken off at full wall height: 55 - 12 x 2.5 = 25.
    EXPECT_FLOAT_EQ(n.GetWalkoutNetAbove(), 25.0f);
    EXPECT_FLOAT_EQ(n.GetWalkoutWallAreaAbove(), 25.0f);
    EXPECT_FLOAT_EQ(n.GetWalkoutAverageArea(), 116.0f);

    const CFoundationData np = walkout(false, true);
    EXPECT_FLOAT_EQ(np.SumWalkoutSegments(), 50.0f);
    EXPECT_FLOAT_EQ(np.GetWalkoutNetAbove(), 20.0f);
    EXPECT_FLOAT_EQ(np.GetWalkoutPonyArea(), 5.6f);  // 20 - (8 x 2 + 8) x 0.6
    FoundationWallAreas g;
    // With a pony wall the above-grade part is split in two: 24 m x 0.6 = 14.4 stays above grade
    // and the other 5.6 becomes pony wall. With 40 below grade and the opening of 12 x 2.5 = 30
    // the walls again make 90. The open part itself is reported as a length, not an area.
    np.GetGrossWallAreas(g);
    EXPECT_FLOAT_EQ(g.aboveGrade, 14.4f);
    EXPECT_FLOAT_EQ(g.belowGrade, 40.0f);
    EXPECT_FLOAT_EQ(g.pony, 5.6f);
    EXPECT_FLOAT_EQ(g.openPart, 12.0f);
    EXPECT_FLOAT_EQ(g.perimeter, 36.0f);

    const CFoundationData op = walkout(true, true);
    EXPECT_FLOAT_EQ(op.SumWalkoutSegments(), 39.0f);
    EXPECT_FLOAT_EQ(op.GetWalkoutPonyArea(), 17.4f);  // 39 - 0.6 x 2 (10 + 8)
}

TEST_F(FoundationTest, ExposedWalkoutParts) {
    CFoundationData n = walkout(false, false);
    n.walkoutExposedLength2 = n.walkoutExposedLength4 = 10.0f;
    n.walkoutExposedLength6 = n.walkoutExposedLength8 = 8.0f;
    // With both sides and both ends exposed in full, the exposed parts must equal the totals of
    // the whole walkout. The results are written into the record, where GetNetWallAreas picks them
    // up.
    n.UpdateWalkoutGeometry();
    EXPECT_FLOAT_EQ(n.exposedAboveGradeArea, 25.0f);
    EXPECT_FLOAT_EQ(n.exposedBelowGradeArea, 35.0f);
    EXPECT_EQ(n.exposedPonyArea, 0.0f);
    EXPECT_FLOAT_EQ(n.exposedWalkoutPart, 12.0f);
    FoundationWallAreas a;
    n.GetNetWallAreas(a);
    EXPECT_FLOAT_EQ(a.aboveGrade, 25.0f);
    EXPECT_FLOAT_EQ(a.openPart, 12.0f);
    EXPECT_FLOAT_EQ(a.perimeter, 36.0f);

    n.walkoutExposedLength1 = 2.0f;
    n.walkoutExposedLength2 = 6.0f;
    n.walkoutExposedLength3 = 9.0f;
    n.walkoutExposedLength4 = 10.0f;
    n.walkoutExposedLength5 = 1.0f;
    n.walkoutExposedLength6 = 5.0f;
    // The lengths are start and end pairs, and the opening begins at 8 m on the side walls. One
    // side is exposed from 2 to 6, short of the opening, and adds 0; the other from 9 to 10 adds
    // 1; the front from 1 to 5 adds 4. With a start of 7 the second side counts only from 8, which
    // gives 2.
    EXPECT_FLOAT_EQ(n.ComputeWalkoutSlope(), 5.0f);  // 4 + 0 + (10 - 9)
    n.walkoutExposedLength3 = 7.0f;
    EXPECT_FLOAT_EQ(n.ComputeWalkoutSlope(), 6.0f);  // 4 + 0 + (10 - 8)

    // Parts not updated when they are not given part by part.
    CFoundationData fixed = walkout(true, false);
    fixed.walkoutExposureByParts = 0;
    fixed.exposedAboveGradeArea = 3.0f;
    fixed.GetNetWallAreas(a);
    EXPECT_EQ(a.aboveGrade, 3.0f);
}

TEST_F(FoundationTest, GrossAndNetWallAreasByKind) {
    CFoundationData f;
    f.floorLength = 10.0f;
    f.floorWidth = 8.0f;
    f.totalWallHeight = 2.5f;
    f.depthBelowGrade = 1.9f;
    f.ponyWallHeight = 0.3f;
    f.exposedPerimeter = 20.0f;
    // The list takes over the sections, so the test does not delete them.
    auto* s1 = new CFndAttSection;
    s1->m_area1 = 5.0f;
    s1->m_area2 = 10.0f;
    s1->m_area3 = 2.0f;
    auto* s2 = new CFndAttSection;
    s2->m_area1 = 1.0f;
    s2->m_area2 = 2.0f;
    s2->m_area3 = 1.0f;
    f.attachedSections.AddTail(s1);
    f.attachedSections.AddTail(s2);
    float S1, S2, S3;
    f.SumAttachedSections(S1, S2, S3);
    EXPECT_EQ(S1, 6.0f);
    EXPECT_EQ(S2, 12.0f);
    EXPECT_EQ(S3, 3.0f);

    struct Row {
        int kind;
        int exposure;
        float above, below, pony, open, perimeter;
    } rows[] = {
        {1, -1, 10.8f, 68.4f, 10.8f, 0, 36.0f},  // gross
        {2, -1, 90.0f, 0, 0, 0, 36.0f},
        {3, -1, 0, 0, 0, 0, 36.0f},
        {1, 1, 6.0f, 38.0f, 6.0f, 0, 20.0f},     // exposed perimeter given
        {2, 1, 50.0f, 0, 0, 0, 20.0f},
        {3, 1, 0, 0, 0, 0, 20.0f},
        {1, 0, 15.6f, 56.4f, 0, 0, 56.4f / 1.9f},  // less the attached sections
        {2, 0, 84.0f, 0, 0, 0, 33.6f},
        {3, 0, 0, 0, 0, 0, 33.0f},
    };
    for (const Row& r : rows) {
        f.foundationKind = static_cast<std::int16_t>(r.kind);
        FoundationWallAreas a;
        // A negative exposure is the table's own mark for the gross areas and never reaches the
        // record.
        if (r.exposure < 0) {
            f.GetGrossWallAreas(a);
        } else {
            f.exposureSpecified = r.exposure;
            f.GetNetWallAreas(a);
        }
        EXPECT_NEAR(a.aboveGrade, r.above, 1e-4) << r.kind << " " << r.exposure;
        EXPECT_NEAR(a.belowGrade, r.below, 1e-4) << r.kind << " " << r.exposure;
        EXPECT_NEAR(a.pony, r.pony, 1e-4) << r.kind << " " << r.exposure;
        EXPECT_NEAR(a.openPart, r.open, 1e-4) << r.kind << " " << r.exposure;
        EXPECT_NEAR(a.perimeter, r.perimeter, 1e-4) << r.kind << " " << r.exposure;
    }
    // A walkout less its sections; no perimeter.
    CFoundationData w = walkout(true, false);
    w.exposureSpecified = 0;
    w.attachedSections = f.attachedSections;
    FoundationWallAreas a;
    w.GetNetWallAreas(a);
    // The gross figures less the section sums: 41 - 6, 49 - 12 and, for the open part, 0 - 3.
    EXPECT_FLOAT_EQ(a.aboveGrade, 35.0f);
    EXPECT_FLOAT_EQ(a.belowGrade, 37.0f);
    EXPECT_FLOAT_EQ(a.openPart, -3.0f);
    EXPECT_EQ(a.perimeter, 0.0f);
    // No depth or no height: no perimeter rather than a division by 0.
    f.exposureSpecified = 0;
    f.foundationKind = 1;
    f.depthBelowGrade = 0;
    f.GetNetWallAreas(a);
    EXPECT_EQ(a.perimeter, 0.0f);
    f.foundationKind = 2;
    f.totalWallHeight = 0;
    f.GetNetWallAreas(a);
    EXPECT_EQ(a.perimeter, 0.0f);
    // A kind outside 1-4 leaves the outputs alone.
    f.foundationKind = 7;
    // 42 is a mark to show that neither call writes to the output. A caller has to set the areas
    // itself before passing in a kind that may be unknown.
    a.aboveGrade = 42.0f;
    f.GetNetWallAreas(a);
    f.GetGrossWallAreas(a);
    EXPECT_EQ(a.aboveGrade, 42.0f);
    // A floor given by perimeter and area.
    f.foundationKind = 1;
    // With this switch floorLength holds the perimeter and floorWidth the area, so the volume is
    // 50 x 2.5 = 125. Once it is off again the same two numbers are sides, and the volume is their
    // product times the height.
    f.floorByPerimeter = 1;
    f.floorLength = 30.0f;
    f.floorWidth = 50.0f;
    f.totalWallHeight = 2.5f;
    f.GetGrossWallAreas(a);
    EXPECT_FLOAT_EQ(a.perimeter, 30.0f);
    EXPECT_FLOAT_EQ(f.GetVolume(), 125.0f);
    f.floorByPerimeter = 0;
    EXPECT_FLOAT_EQ(f.GetVolume(), 30.0f * 50.0f * 2.5f);
    f.foundationKind = 3;
    EXPECT_EQ(f.GetVolume(), 0.0f);
}

TEST_F(FoundationTest, ConversionCopiesAndTexts) {
    auto f = LoadObject<CFoundationData>(foundation_obj(8, fnd_fields(8)));
    f->floorByPerimeter = 1;
    // A negative length is a mark and not a measure, so the conversion has to leave the -1 as it
    // is.
    f->walkoutLength3 = -1.0f;
    const CFoundationData m = *f;
    f->ConvertUnits(units::kToImperial);
    EXPECT_FLOAT_EQ(f->floorLength, m.floorLength * 3.28084f);
    EXPECT_FLOAT_EQ(f->floorWidth, m.floorWidth * 10.76391f);  // an area
    EXPECT_EQ(f->walkoutLength3, -1.0f);
    EXPECT_FLOAT_EQ(f->walkoutLength4, m.walkoutLength4 * 3.28084f);
    EXPECT_FLOAT_EQ(f->openingArea, m.openingArea * 10.76391f);
    EXPECT_FLOAT_EQ(f->ponyWallRsi, m.ponyWallRsi * 5.678263f);
    EXPECT_FLOAT_EQ(f->garageWallArea, 12.35f * 10.76391f);
    EXPECT_FLOAT_EQ(f->garageWallRsi, 1.97f * 5.678263f);
    EXPECT_FLOAT_EQ(f->attachedSections.FindByKey(7)->m_area2, 10.0f * 10.76391f);
    // In spite of its name, the third section value is converted as a length, by 3.28084; the
    // second is converted as an area.
    EXPECT_FLOAT_EQ(f->attachedSections.FindByKey(7)->m_area3, 2.0f * 3.28084f);
    EXPECT_FLOAT_EQ(f->exposedWalkoutPart, 12.0f * 3.28084f);
    EXPECT_FLOAT_EQ(f->exposedBelowGradeArea, 35.0f * 10.76391f);
    EXPECT_FLOAT_EQ(f->walkoutExposedLength8, 3.5f * 3.28084f);
    EXPECT_FLOAT_EQ(f->quickEntryRsi[1][2], m.quickEntryRsi[1][2] * 5.678263f);
    EXPECT_EQ(f->groundParam4, m.groundParam4);
    f->ConvertUnits(units::kImperialToMetric);
    EXPECT_NEAR(f->floorWidth, m.floorWidth, 1e-4);
    EXPECT_NEAR(f->exposedWalkoutPart, 12.0f, 1e-4);

    // Copies own their sections; assignment replaces the target's.
    CFoundationData copy(m);
    ASSERT_EQ(copy.attachedSections.GetCount(), 2);
    EXPECT_NE(copy.attachedSections.FindByKey(7), m.attachedSections.FindByKey(7));
    CFoundationData target;
    target.attachedSections.AddTail(new CFndAttSection);
    target = m;
    // The target had a section of its own, so a copy that merely appended would give 3.
    EXPECT_EQ(target.attachedSections.GetCount(), 2);
    EXPECT_EQ(target.configCode, "BCIN");
    const auto& self = target;  // assignment to itself keeps the list
    // Clearing the target's list before copying would empty the source too when both are the same
    // object; the count of 2 rules that out.
    target = self;
    EXPECT_EQ(target.attachedSections.GetCount(), 2);

    EXPECT_TRUE(m.HasComponent1Entry());
    EXPECT_TRUE(m.HasComponent2Entry());
    CFoundationData d;
    EXPECT_FALSE(d.HasComponent1Entry());
    EXPECT_FALSE(d.HasComponent2Entry());
    // The character '0' counts as no exterior wall type, just like the default.
    d.exteriorWallType = '0';
    EXPECT_FALSE(d.HasComponent2Entry());
    d.exteriorWallType = 'E';
    EXPECT_TRUE(d.HasComponent2Entry());
    EXPECT_TRUE(d.HasComponent3Entry());  // the slab code is empty, not "1"
    EXPECT_FALSE(d.HasComponent4Entry());
    EXPECT_FALSE(d.HasComponent7Entry());
    d.ponyWallRsi = 0.5f;
    EXPECT_TRUE(d.HasComponent7Entry());
    EXPECT_FALSE(d.IsModeTwo());
    EXPECT_TRUE(m.IsModeTwo());
}

TEST_F(FoundationTest, KindNamesFromTheBundledResources) {
    CStringResources en;
    std::string err;
    ASSERT_TRUE(en.LoadFile(RUVOVAR_SOURCE_DIR "/data/resources/ruvovar.en.txt", &err)) << err;
    // The hook keeps a reference to the local string table, so it may be called only while that
    // table exists.
    GetModelContext().loadString = [&en](unsigned id) { return en.Get(id); };
    CFoundationData f;
    const char* names[] = {"", "Basement", "Crawl space", "Slab-on-grade", "Walkout"};
    for (int kind = 1; kind <= 4; ++kind) {
        f.foundationKind = static_cast<std::int16_t>(kind);
        EXPECT_EQ(f.GetKindName(), names[kind]);
        EXPECT_EQ(f.GetKindLabel(), names[kind]);
    }
    // A kind without an entry gives an empty text, not the first name.
    f.foundationKind = 5;
    EXPECT_EQ(f.GetKindName(), "");
    EXPECT_EQ(f.GetKindLabel(), "");
    GetModelContext().loadString = [](unsigned id) {
        return CString(id == 6617 ? " A ; B b ;C" : id == 6618 ? "1; 3 ;2" : "");
    };
    // The second string holds the keys and the first the texts, matched by position. Key 3 is
    // found in second place in spite of the spaces around it, and the text comes back with its own
    // spaces; GetKindName below trims them.
    EXPECT_EQ(GetListText(6617, 6618, 3), " B b ");
    f.foundationKind = 3;
    EXPECT_EQ(f.GetKindName(), "B b");
}
