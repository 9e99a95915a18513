// The foundation sheet and its pages, headless: the pages each kind gets,
// what page 1, the walkout page, page 3 and the attachment and exposure
// pages write into the record and when the house becomes modified, and
// the resistances page 3 asks of the core (recorded, not computed).
#include "test_common.h"

#include <cmath>

#include "doc/house_doc.h"
#include "editors/foundation_dialogs.h"
#include "foundation_test.h"
#include "model/house_data.h"

using namespace fdntest;

namespace {
// Empty fixtures that only give the tests their group names; each test still gets a fresh set-up
// from the base.
class Sheet : public FoundationTest {};
class Page1 : public FoundationTest {};
class Page3 : public FoundationTest {};
class Rsi : public FoundationTest {};
class Walkout : public FoundationTest {};
class Attach : public FoundationTest {};
class Exposure : public FoundationTest {};

// Sizes that the expected numbers below build on: perimeter 2 x (10 + 8) = 36, floor area 80, wall
// above grade 2.5 - 1.9 = 0.6, so 21.6 of wall area above grade and 68.4 below.
void basement10x8(CFoundationData& f) {
    f.floorLength = 10, f.floorWidth = 8, f.floorByPerimeter = 0;
    f.totalWallHeight = 2.5f, f.depthBelowGrade = 1.9f;
}
}  // namespace

// ---- the sheet

TEST_F(Sheet, EachKindOpensOnItsFirstPageAndAnUntouchedSheetLeavesTheHouseUnmodified) {
    struct Case {
        int kind;
        bool walkoutFirst;
    } cases[] = {{1, false}, {2, false}, {3, false}, {4, true}};
    for (const Case& c : cases) {
        CHouseObject* ob = addFoundation(c.kind);
        basement10x8(*foundation(ob));
        open(ob);
        dv::CPropertyPage* first = view->m_sheet.GetPage(0);
        // Exactly one of the two page types may come first: the walkout kind opens on page 5, the
        // other three on page 1. Page 3 is second for all of them.
        EXPECT_EQ(dynamic_cast<CFoundationPage5*>(first) != nullptr, c.walkoutFirst) << c.kind;
        EXPECT_EQ(dynamic_cast<CFoundationPage1*>(first) != nullptr, !c.walkoutFirst) << c.kind;
        ASSERT_EQ(view->GetPageCount(), 2) << c.kind;
        EXPECT_NE(dynamic_cast<CFoundationPage3*>(view->m_sheet.GetPage(1)), nullptr) << c.kind;
        // Every page is activated once and the first one again before Apply, so a page that writes
        // defaults while loading or being left would show up as a modified house.
        for (int i = 0; i < view->GetPageCount(); ++i) view->SetActivePage(i);
        view->SetActivePage(0);
        view->Apply();
        EXPECT_FALSE(doc.IsModified()) << "kind " << c.kind << ": opening and applying without a change";
        // The sheet goes before its object does, since its pages work on that object's data.
        view.reset();
        // The foundation just added is the last in the list. Left there, the next case would open
        // in a house with two foundations, where further pages can appear and the count of 2 would
        // no longer hold.
        doc.GetObjectList().RemoveAndDelete(doc.GetObjectList().GetSize() - 1);
    }
}

TEST_F(Sheet, DataTypeTwoPutsPageTwoInPlaceOfPageThreeAndRenamingReachesTheNameEdit) {
    CHouseObject* ob = addFoundation(1, "Cellar");
    basement10x8(*foundation(ob));
    open(ob);
    auto& p1 = page<CFoundationPage1>(0);
    EXPECT_EQ(text(p1, 1079), "Cellar");
    // The argument is the position in the list, not the key: position 1 carries key 2, which is
    // what entryMode receives. The page is swapped and the record written at once, without Apply.
    p1.m_dataType.SelectFromUser(1);  // key 2
    ASSERT_EQ(view->GetPageCount(), 2);
    EXPECT_NE(dynamic_cast<CFoundationPage2*>(view->m_sheet.GetPage(1)), nullptr);
    EXPECT_EQ(foundation(ob)->entryMode, 2);
    EXPECT_TRUE(doc.IsModified());
    p1.m_dataType.SelectFromUser(0);
    ASSERT_EQ(view->GetPageCount(), 2);
    EXPECT_NE(dynamic_cast<CFoundationPage3*>(view->m_sheet.GetPage(1)), nullptr);

    ob->SetName("Old cellar");
    // Setting the name changes the object only. The hint passed through OnUpdate is what brings
    // the new name into the open page, and the full reload after it must not bring the old one
    // back.
    view->OnUpdate(nullptr, HINT_REFRESH_LABEL, ob);
    EXPECT_EQ(text(p1, 1079), "Old cellar");
    view->OnUpdate(nullptr, HINT_RELOAD, nullptr);
    EXPECT_EQ(text(p1, 1079), "Old cellar");
}

// ---- page 1

TEST_F(Page1, WallAreasFromTheNetAreasOfTheRecord) {
    // P = 36; attachments take 6.6 above and 18.4 below grade: the net
    // areas are a = 36 x 0.6 - 6.6 = 15 and b = 36 x 1.9 - 18.4 = 50.
    CHouseObject* a = addFoundation(1, "A");
    // The section below refers to its partner by id, so a second foundation has to exist in the
    // house.
    CHouseObject* b = addFoundation(1, "B");
    CFoundationData& f = *foundation(a);
    basement10x8(f);
    // Both foundations leave their exposure unspecified. In this state the sheet offers the
    // attachments page; the walkout test further down sets the flag and gets the exposure page.
    f.exposureSpecified = 0;
    foundation(b)->exposureSpecified = 0;
    auto* s = new CFndAttSection;
    s->m_key = b->m_id, s->m_area1 = 6.6f, s->m_area2 = 18.4f;
    f.attachedSections.AddTail(s);
    open(a);
    auto& p1 = page<CFoundationPage1>(0);
    // The net areas come first, 15 above and 50 below grade, then the attached areas they were
    // reduced by, as they stand in the section.
    EXPECT_EQ(text(p1, 1635), "15.00");
    EXPECT_EQ(text(p1, 1636), "50.00");
    EXPECT_EQ(text(p1, 1637), "6.60");
    EXPECT_EQ(text(p1, 1638), "18.40");
    EXPECT_TRUE(visible(p1, 1635));
    // The attachments page follows page 1, then page 3.
    ASSERT_EQ(view->GetPageCount(), 3);
    EXPECT_NE(dynamic_cast<CFoundationPage6*>(view->m_sheet.GetPage(1)), nullptr);
}

TEST_F(Page1, PonyWallHeightCheckWarnsAndStoresAsEntered) {
    CHouseObject* ob = addFoundation(1);
    CFoundationData& f = *foundation(ob);
    basement10x8(f);
    // With 1.9 below grade, a pony wall of 0.6 already fills a wall of 2.5, which leaves nothing
    // over. This is the edge the height check is tried on.
    f.hasPonyWall = 1, f.ponyWallHeight = 0.6f;
    open(ob);
    auto& p1 = page<CFoundationPage1>(0);
    EXPECT_TRUE(enabled(p1, 1092));
    // Typing the height already stored still runs the check. 1.9 + 0.6 reaches 2.5, so message
    // 3007 appears, but it is a warning and the value stays in the record.
    type(p1, 1061, "2.5");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], std::string(Text(3007)));
    EXPECT_FLOAT_EQ(f.totalWallHeight, 2.5f);
    type(p1, 1061, "2.6");
    // shown() keeps the earlier message, so a count that is still 1 means that 2.6 passed without
    // a new one.
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_FLOAT_EQ(f.totalWallHeight, 2.6f);
    // Clearing the pony wall zeroes its height and marks the house.
    doc.SetModifiedFlag(false);
    // The click on the pony wall box reaches the record directly. No Apply is needed before the
    // flag and the modified state are checked.
    static_cast<dv::CButton*>(p1.GetDlgItem(1008))->Click();
    EXPECT_EQ(f.hasPonyWall, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(enabled(p1, 1092));
}

TEST_F(Page1, ExposedPerimeterAboveTheFloorPerimeterIsRefusedOnceThenStored) {
    CHouseObject* a = addFoundation(1, "A");
    // B only gives the house a second foundation; nothing in its record is looked at.
    addFoundation(3, "B");
    basement10x8(*foundation(a));
    foundation(a)->exposureSpecified = 1;
    foundation(a)->exposedPerimeter = 30;
    open(a);
    auto& p1 = page<CFoundationPage1>(0);
    ASSERT_TRUE(visible(p1, 1613));
    // The limit is the floor perimeter, 2 x (10 + 8) = 36. The first entry of 40 brings a message
    // naming 36.00 and the record keeps 30.
    type(p1, 1613, "40");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NE(shown()[0].find("36.00"), std::string::npos) << shown()[0];
    EXPECT_FLOAT_EQ(foundation(a)->exposedPerimeter, 30.0f);
    // The same value entered again counts as the user's confirmation: it is stored although it is
    // still above 36, and no second message appears.
    type(p1, 1613, "40");
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_FLOAT_EQ(foundation(a)->exposedPerimeter, 40.0f);
}

TEST_F(Page1, CrawlSpaceSavesNoPonyWallNorRoomAndSlabHidesTheWalls) {
    CHouseObject* ob = addFoundation(2);
    CFoundationData& f = *foundation(ob);
    basement10x8(f);
    // A pony wall and a space type are values a crawl space does not keep. They are planted here
    // to see when the page drops them.
    f.hasPonyWall = 1, f.ponyWallHeight = 0.5f, f.spaceType = 3;
    open(ob);
    auto& p1 = page<CFoundationPage1>(0);
    EXPECT_TRUE(visible(p1, 1083));
    EXPECT_FALSE(visible(p1, 1091));
    EXPECT_FALSE(visible(p1, 1008));
    // Showing the page hides the pony wall controls but must leave the record alone, or merely
    // looking at a foundation would alter the house.
    EXPECT_EQ(f.hasPonyWall, 1) << "shown, the page changed the foundation";
    // Apply saves a page only after a user's change, so without this note the planted values would
    // survive the Apply below.
    changedByTheUser(p1);
    view->Apply();
    EXPECT_EQ(f.hasPonyWall, 0);
    EXPECT_FLOAT_EQ(f.ponyWallHeight, 0);
    EXPECT_EQ(f.spaceType, 0);
    // The kind is changed with no sheet open; the next open then reads the record afresh as a
    // slab.
    view.reset();
    f.foundationKind = 3;
    open(ob);
    auto& s1 = page<CFoundationPage1>(0);
    EXPECT_FALSE(visible(s1, 1061));
    EXPECT_TRUE(visible(s1, 1068));
}

TEST_F(Page1, FloorByPerimeterRelabelsAndTakesAnArea) {
    CHouseObject* ob = addFoundation(1);
    basement10x8(*foundation(ob));
    open(ob);
    auto& p1 = page<CFoundationPage1>(0);
    static_cast<dv::CButton*>(p1.GetDlgItem(1429))->Click();
    // Setting the box writes the flag at once. The page keeps its two edits but gives them new
    // labels and a new unit, and the second edit now takes an area, with 9999 as its upper limit.
    EXPECT_EQ(foundation(ob)->floorByPerimeter, 1);
    EXPECT_EQ(text(p1, 1365), std::string(Text(2408)));
    EXPECT_EQ(text(p1, 1366), std::string(Text(2425)));
    EXPECT_EQ(text(p1, 1200), std::string(UnitStringPart(Text(2810), 0)));
    EXPECT_FLOAT_EQ(p1.m_widthEdit.GetMax(), 9999.0f);
}

// ---- page 3 and the resistances from the core

TEST_F(Rsi, SlabOfStandardInsulationCallsTheBasementRoutineWithItsGeometry) {
    // Component 3 with the standard list (6): flags 8 and 2 of the set.
    config(1, "SCB_9", {{8, 1}, {2, 1}});
    CHouseObject* ob = addFoundation(3);
    CFoundationData& f = *foundation(ob);
    basement10x8(f);
    // Code and subtype joined by an underscore give "SCB_9", the name registered above. That match
    // is how the page finds the flags of this configuration.
    f.configCode = "SCB", f.configSubtype = 9, f.skirtRsi = 1.0f, f.cornerCount = 4;
    f.slabCode = "A";  // the third standard layer: core component 10
    open(ob);
    auto& p3 = show<CFoundationPage3>();
    ASSERT_EQ(p3.m_slab.GetCurSel(), 2);
    ASSERT_FALSE(basement.empty());
    // The latest call is examined, since activation may compute more than once.
    const BasementCall& c = basement.back();
    EXPECT_EQ(c.i[0], 3);
    EXPECT_EQ(c.i[2], 4);
    EXPECT_EQ(c.i[3], 3);
    EXPECT_EQ(c.i[5], 9);
    EXPECT_EQ(c.i[7], 1);
    EXPECT_EQ(c.i[9], 10);
    // The geometry of the 10 x 8 floor: R(2) is the perimeter 36, R(3) the side of a square of the
    // same area, about 8.94, and R(8) the area 80. R(5) is the skirt resistance 1.0 from the
    // record.
    EXPECT_FLOAT_EQ(c.r[1], 36.0f);
    EXPECT_FLOAT_EQ(c.r[2], std::sqrt(80.0f));
    EXPECT_FLOAT_EQ(c.r[4], 1.0f);
    EXPECT_FLOAT_EQ(c.r[7], 80.0f);
    // The layer letter stands at the third of ten places and the others are filled with zeros.
    EXPECT_EQ(c.c[2], "00A0000000");
    // Nothing the page did not set is anything but 0.
    for (int k : {1, 6, 8, 10, 11, 12, 13, 14, 15}) EXPECT_EQ(c.i[k], 0) << "I" << k + 1;
    // R(10) is not in this list because the routine's result goes there.
    for (int k : {0, 3, 5, 6, 10, 11, 12, 13, 14, 15}) EXPECT_EQ(c.r[k], 0.0f) << "R" << k + 1;
    // This is the recorder's basementResult of 2.5, shown with two decimals.
    EXPECT_EQ(text(p3, 1065), "2.50");
}

TEST_F(Rsi, BasementInteriorWallUnderAPonyWallAndUserSpecifiedExteriorKeepsItsRsi) {
    config(1, "BCIN_1", {{6, 1}, {7, 1}});
    CHouseObject* ob = addFoundation(1);
    CFoundationData& f = *foundation(ob);
    basement10x8(f);
    f.configCode = "BCIN", f.configSubtype = 1;
    f.hasPonyWall = 1, f.ponyWallHeight = 0.6f;
    f.interiorWallCode = "2110000000", f.interiorWallLabel = "Wood frame";
    // Type '0' marks an exterior wall whose resistance the user entered. The page has to show 1.23
    // as it is and not ask the core for it.
    f.exteriorWallType = '0', f.exteriorWallRsi = 1.23f;
    open(ob);
    auto& p3 = show<CFoundationPage3>();
    // Activation computes, and so does the pony-wall refresh after it.
    ASSERT_FALSE(basement.empty());
    // Every recorded call is checked and not just the last: a single request for the exterior
    // layer would put a component number in I(10).
    for (const BasementCall& b : basement) EXPECT_EQ(b.i[9], 0) << "the user-specified exterior wall makes no call";
    const BasementCall& c = basement.back();
    // The height passed on is the wall without its pony wall, 2.5 - 0.6 = 1.9, and not the full
    // 2.5. With the perimeter 36 it gives the area 68.4 in R(8).
    EXPECT_FLOAT_EQ(c.r[0], 1.9f);
    EXPECT_FLOAT_EQ(c.r[1], 36.0f);
    EXPECT_FLOAT_EQ(c.r[7], 1.9f * 36.0f);
    EXPECT_EQ(c.i[3], 2);
    EXPECT_EQ(c.i[5], 11);
    EXPECT_EQ(c.c[0], "2110000000");
    // The two resistances side by side: the exterior one is the user's entry, the interior one is
    // the core's result.
    EXPECT_EQ(text(p3, 1066), "1.23");
    EXPECT_EQ(text(p3, 1067), "2.50");
    // Choosing a standard exterior layer asks for its component number.
    const std::size_t before = basement.size();
    p3.m_exterior.SelectFromUser(2);
    bool layer10 = false;
    // One choice may lead to several calls, as the interior wall can be computed again too. Only
    // calls made after the choice count, and one of them with component 10 is enough.
    for (std::size_t k = before; k < basement.size(); ++k) layer10 = layer10 || basement[k].i[9] == 10;
    EXPECT_TRUE(layer10);
    // With a standard layer chosen the entered 1.23 gives way to the computed value.
    EXPECT_EQ(text(p3, 1066), "2.50");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(Rsi, WalkoutInteriorWallAndFloorAboveFromTheWalkoutAreas) {
    config(1, "BCIN_1", {{6, 1}});
    CHouseObject* ob = addFoundation(4);
    CFoundationData& f = *foundation(ob);
    // The walkout takes its size from its own two lengths: perimeter 2 x (12 + 9) = 42 and floor
    // 12 x 9 = 108.
    f.walkoutLength1 = 12, f.walkoutLength2 = 9, f.totalWallHeight = 2.5f;
    f.configCode = "BCIN", f.configSubtype = 1;
    f.interiorWallCode = "2110000000";
    f.floorAboveCode = "3000000000";
    open(ob);
    show<CFoundationPage3>();
    ASSERT_FALSE(basement.empty());
    const BasementCall& c = basement.back();
    EXPECT_EQ(c.i[0], 7);
    // The walls of a walkout differ in height, so the core gets an average: the first two areas
    // from the walkout step, 30 + 40 = 70, divided by the perimeter 42, about 1.67. R(8) carries
    // the 70 itself.
    EXPECT_FLOAT_EQ(c.r[1], 42.0f);
    EXPECT_FLOAT_EQ(c.r[0], 70.0f / 42.0f);  // (30 + 40) / 42
    EXPECT_FLOAT_EQ(c.r[3], 12.0f);
    EXPECT_FLOAT_EQ(c.r[4], 9.0f);
    EXPECT_FLOAT_EQ(c.r[7], 70.0f);
    ASSERT_FALSE(assembly.empty());
    // The floor above goes to the other routine, with the floor area 108, the perimeter 42 and the
    // square root of 108, about 10.39, as the side of an equal square.
    const AssemblyCall& a = assembly.back();
    EXPECT_EQ(a.j[0], 26);
    EXPECT_EQ(a.j[4], 1);
    EXPECT_FLOAT_EQ(a.s[0], 108.0f);
    EXPECT_FLOAT_EQ(a.s[4], 42.0f);
    EXPECT_FLOAT_EQ(a.s[5], std::sqrt(108.0f));
    // The strings are passed at a fixed width of 32: the ten-character code is filled up with 22
    // zeros, an unused second code is all zeros, and the third is all blanks.
    EXPECT_EQ(a.k1, "3000000000" + std::string(22, '0'));
    EXPECT_EQ(a.k2, std::string(32, '0'));
    EXPECT_EQ(a.k3, std::string(32, ' '));
}

TEST_F(Rsi, LibraryInteriorWallCodeOfABasementIsKeptAndReachesTheCore) {
    config(1, "BCIN_1", {{6, 1}});
    CHouseObject* ob = addFoundation(1);
    CFoundationData& f = *foundation(ob);
    basement10x8(f);
    f.configCode = "BCIN", f.configSubtype = 1;
    // A short code such as "D5" names an entry the user made. The core cannot read it, so the page
    // has it translated by the userCode step first.
    f.interiorWallCode = "D5", f.interiorWallLabel = "My wall", f.interiorWallRsi = 1.1f;
    open(ob);
    show<CFoundationPage3>();
    ASSERT_FALSE(basement.empty());
    // The core gets the translated code, filled with a blank to ten characters, while the record
    // keeps "D5". Storing the translation instead would lose the link to the user's entry.
    EXPECT_EQ(basement.back().c[0], "21My wall ");
    view->Apply();
    EXPECT_EQ(f.interiorWallCode, "D5");
    EXPECT_FALSE(userCodes.empty());
    EXPECT_EQ(userCodes.back(), "D5/15");

    // A user code neither the library nor the house knows: no call, the
    // entered RSI stays.
    view.reset();
    // Cleared so that an empty list below speaks for the second sheet alone.
    basement.clear();
    knownUserCode = false;
    // Entered again, so the checks below do not depend on what the first sheet's Apply stored.
    f.interiorWallRsi = 1.1f;
    open(ob);
    auto& p3 = show<CFoundationPage3>();
    EXPECT_TRUE(basement.empty());
    EXPECT_EQ(text(p3, 1067), "1.10");
    view->Apply();
    EXPECT_EQ(f.interiorWallCode, "D5");
    EXPECT_FLOAT_EQ(f.interiorWallRsi, 1.1f);
}

TEST_F(Page3, SlabRulesPonyHeightOpenCrawlSpaceAndSectionQuestion) {
    {
        CHouseObject* ob = addFoundation(3);
        CFoundationData& f = *foundation(ob);
        basement10x8(f);
        f.configCode = "SCB", f.configSubtype = 9, f.slabRsi = 1.76f;
        open(ob);
        auto& p3 = show<CFoundationPage3>();
        // For this slab both fields are closed to the user, and both repeat the slab resistance
        // 1.76 from the record.
        EXPECT_FALSE(enabled(p3, 1070));
        EXPECT_FALSE(enabled(p3, 1071));
        EXPECT_EQ(text(p3, 1070), "1.76");
        EXPECT_EQ(text(p3, 1071), "1.76");
        view.reset();
    }
    struct Pony {
        float depth;
        bool on;
    } ponies[] = {{2.2f, false}, {2.1f, true}};
    for (const Pony& c : ponies) {
        config(1, "BCIN_1", {{6, 1}});
        CHouseObject* ob = addFoundation(1);
        CFoundationData& f = *foundation(ob);
        basement10x8(f);
        f.configCode = "BCIN", f.configSubtype = 1;
        f.depthBelowGrade = c.depth, f.hasPonyWall = 1, f.ponyWallHeight = 0.2f;
        open(ob);
        auto& p3 = show<CFoundationPage3>();
        EXPECT_EQ(enabled(p3, 1094), c.on) << c.depth;
        EXPECT_EQ(enabled(p3, 1049), c.on) << c.depth;
        view.reset();
    }
    {
        CHouseObject* ob = addFoundation(2);
        CFoundationData& f = *foundation(ob);
        basement10x8(f);
        // An open crawl space has no interior wall to describe, yet the record holds a code for
        // one. The page closes the three controls and, on a save after a user's change, resets the
        // code to "0".
        f.crawlSpaceKind = 2, f.interiorWallCode = "1";
        open(ob);
        auto& p3 = show<CFoundationPage3>();
        EXPECT_FALSE(enabled(p3, 1087));
        EXPECT_FALSE(enabled(p3, 1090));
        EXPECT_FALSE(enabled(p3, 1059));
        changedByTheUser(p3);
        view->Apply();
        EXPECT_EQ(f.interiorWallCode, "0");
        // The cleared label is a single blank, not an empty string.
        EXPECT_EQ(f.interiorWallLabel, " ");
        view.reset();
    }
    {
        config(1, "BCIN_1", {{6, 1}});
        CHouseObject* ob = addFoundation(1);
        CFoundationData& f = *foundation(ob);
        basement10x8(f);
        f.configCode = "BCIN", f.configSubtype = 1;
        f.interiorWallCode = "1", f.interiorWallRsi = 2.1f;
        // Shares of 60 and 40 make this a wall of two sections. A single resistance typed over it
        // would replace them, so the page asks first.
        f.quickEntryInts[0][0] = 60, f.quickEntryInts[0][1] = 40;
        open(ob);
        auto& p3 = show<CFoundationPage3>();
        // The answer is queued before the typing, because the question comes up while the edit is
        // being left.
        host.boxes.h.answers.push_back(host::IDNO);
        type(p3, 1067, "3.5");
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().back(), std::string(Text(2934)));
        // After No the edit goes back to 2.10, and the Apply below must not carry the refused 3.5
        // into the record.
        EXPECT_EQ(text(p3, 1067), "2.10");
        view->Apply();
        EXPECT_FLOAT_EQ(f.interiorWallRsi, 2.1f);
        host.boxes.h.answers.push_back(host::IDYES);
        type(p3, 1067, "3.5");
        // After Yes the first section takes the whole wall: its share goes from 60 to 100 and its
        // resistance becomes the typed 3.5.
        EXPECT_EQ(f.quickEntryInts[0][0], 100);
        EXPECT_FLOAT_EQ(f.quickEntryRsi[0][0], 3.5f);
    }
}

TEST_F(Page3, ConfigurationChosenInTheDialogReachesTheRecord) {
    CHouseObject* ob = addFoundation(1);
    basement10x8(*foundation(ob));
    open(ob);
    auto& p3 = show<CFoundationPage3>();
    // The dialog is modal and runs inside the click further down, so the script that plays the
    // user has to be queued beforehand. Its return value is the dialog's result.
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        auto& w = dynamic_cast<CBsmtWiz1&>(d);
        w.m_insul.SelectFromUser(1);  // IN
        w.m_list.ClickItem(1);        // BCIN_2
        return static_cast<int>(dv::IDOK);
    });
    static_cast<dv::CButton*>(p3.GetDlgItem(1383))->Click();
    // OK in the dialog writes code and subtype straight into the record, without an Apply of the
    // sheet. Row 1 of the list is the second entry, hence subtype 2.
    EXPECT_EQ(foundation(ob)->configCode, "BCIN");
    EXPECT_EQ(foundation(ob)->configSubtype, 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(text(p3, 1417), "BCIN_2");
    EXPECT_FALSE(visible(p3, 1412));
}

// ---- walkout page

TEST_F(Walkout, ApplyCopiesTheSizeIntoTheUnitsRoomAndPonyWallMarksTheHouse) {
    doc.GetHouseData()->m_multiUnit = 1;
    CHouseObject* ob = addFoundation(4);
    CFoundationData& f = *foundation(ob);
    f.walkoutLength1 = 12, f.walkoutLength2 = 9, f.totalWallHeight = 2.4f;
    CHouseObject* room = add(kTypeRoom, "Unit");
    CRoomData* r = room->GetDataAs<CRoomData>();
    ASSERT_NE(r, nullptr);
    // The room is tied to the foundation by id. This is the link Apply follows to find the room
    // that takes over the walkout's size.
    r->m_foundationId = ob->m_id, r->m_lengthEntered = 0;
    open(ob);
    auto& p5 = page<CFoundationPage5>(0);
    EXPECT_FALSE(visible(p5, 1084)) << "multi-unit houses have no room type";
    type(p5, 1064, "13");
    view->Apply();
    // The typed 13 arrives together with the unchanged width 9 and height 2.4: the room gets the
    // whole size, not just the edited part.
    EXPECT_FLOAT_EQ(r->m_lengthOrPerimeter, 13.0f);
    EXPECT_FLOAT_EQ(r->m_widthOrArea, 9.0f);
    EXPECT_FLOAT_EQ(r->m_height, 2.4f);
    // The typed length has already marked the house, so the flag is cleared to test the pony wall
    // box by itself.
    doc.SetModifiedFlag(false);
    static_cast<dv::CButton*>(p5.GetDlgItem(1008))->Click();
    EXPECT_EQ(f.hasPonyWall, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(visible(p5, 1072));
    EXPECT_FALSE(visible(p5, 1063));
    // The data type of coefficients is not offered.
    for (const std::string& k : p5.m_dataType.Keys()) EXPECT_NE(k, "2");
}

TEST_F(Walkout, SeveralFoundationsGetTheExposurePageWhoseNewSegmentsAreTheWholeWalls) {
    CHouseObject* ob = addFoundation(4);
    addFoundation(1);
    CFoundationData& f = *foundation(ob);
    f.walkoutLength1 = 12, f.walkoutLength2 = 9, f.totalWallHeight = 2.5f;
    f.walkoutHeight1 = f.walkoutHeight2 = f.walkoutHeight3 = f.walkoutHeight4 = 1.5f;
    // Exposure given by parts, in a house with a second foundation, is what adds the third page.
    f.exposureSpecified = 1, f.walkoutExposureByParts = 1;
    open(ob);
    ASSERT_EQ(view->GetPageCount(), 3);
    auto& p7 = show<CFoundationPage7>();
    // No segment has been stored yet, so each one shown ends at the full length of its wall: 12
    // for the first wall, 9 for the third.
    EXPECT_EQ(text(p7, 1608), "12.00");
    EXPECT_EQ(text(p7, 1612), "9.00");
    changedByTheUser(p7);
    view->Apply();
    // The end of a wall's segment is stored under an even number: the first wall's under 2, the
    // fourth's under 8. Each holds its full wall length.
    EXPECT_FLOAT_EQ(f.walkoutExposedLength2, 12.0f);
    EXPECT_FLOAT_EQ(f.walkoutExposedLength8, 9.0f);
    // A start 0.01 beyond its end: message 3155 on every wall.
    for (unsigned wall = 0; wall < 4; ++wall) {
        // Start and end edits alternate from 1607 on: the third wall, number 2, has its start at
        // 1611 and its end at 1612.
        const unsigned start = 1607 + 2 * wall, end = start + 1;
        // The end goes in first, so the start of 5.01 is compared with 5 and not with the full
        // wall.
        type(p7, end, "5");
        type(p7, start, "5.01");
    }
    std::size_t n = 0;
    // Counts message 3155 alone, so other messages shown along the way do not disturb the result
    // of one per wall.
    for (const std::string& s : shown()) n += s == std::string(Text(3155));
    EXPECT_EQ(n, 4u);
}

// ---- attachments page

TEST_F(Attach, MirrorEntryChecksAndLargeIds) {
    CHouseObject* a = addFoundation(1, "A", 1200);
    CHouseObject* b = addFoundation(1, "B", 1300);
    CHouseObject* g = add(kTypeGarage, "Garage", 1400);
    for (CHouseObject* ob : {a, b}) {
        basement10x8(*foundation(ob));
        foundation(ob)->exposureSpecified = 0;
    }
    // Values that do not go together with attachments. Saving a section has to set both to 0,
    // which is checked after Apply.
    foundation(a)->foundationOption = 3, foundation(a)->lengthL1 = 2;
    open(a);
    auto& p6 = show<CFoundationPage6>();
    // Both foundations' ids are far beyond 999: each is listed by its id.
    ASSERT_EQ(p6.m_object.GetCount(), 2);
    EXPECT_EQ(p6.m_object.Keys()[0], "1300");
    EXPECT_EQ(p6.m_object.Keys()[1], "1400");
    static_cast<dv::CButton*>(p6.GetDlgItem(1401))->Click();
    EXPECT_TRUE(doc.IsModified()) << "adding a row marks the house";
    // The flag is cleared after each step, so that adding a row, choosing an object and committing
    // a value each have to mark the house on their own.
    doc.SetModifiedFlag(false);
    p6.m_object.SelectFromUser(0);  // B
    EXPECT_TRUE(doc.IsModified()) << "choosing an object marks the house";
    doc.SetModifiedFlag(false);
    // A's own above-grade area is 36 x 0.6 = 21.6: 25 is refused.
    type(p6, 1563, "25");
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back(), std::string(FillNumbers(Text(3138), {21.6f})));
    // The three amounts go in together when one edit is left.
    p6.GetDlgItem(1564)->SetWindowText("20");
    type(p6, 1563, "10");
    EXPECT_TRUE(doc.IsModified()) << "committing a value marks the house";
    view->Apply();
    CFndAttSection* mine = foundation(a)->attachedSections.FindByKey(1300);
    ASSERT_NE(mine, nullptr);
    EXPECT_FLOAT_EQ(mine->m_area2, 20.0f);
    EXPECT_EQ(foundation(a)->foundationOption, 0);
    EXPECT_FLOAT_EQ(foundation(a)->lengthL1, 0);
    // Apply writes the other side too: B receives a section under A's id, with A's name and the
    // same areas. Without it the two records would disagree about the surface they share.
    CFndAttSection* mirror = foundation(b)->attachedSections.FindByKey(1200);
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->m_name, "A");
    EXPECT_EQ(mirror->m_kindLabel, std::string(Text(191)));
    EXPECT_FLOAT_EQ(mirror->m_area1, 10.0f);
    EXPECT_FLOAT_EQ(mirror->m_area2, 20.0f);
    EXPECT_FLOAT_EQ(mirror->m_area3, 0.0f) << "two basements share no perimeter";

    // A second row without an object yet: Apply names the first row's
    // object as used twice and saves nothing.
    static_cast<dv::CButton*>(p6.GetDlgItem(1401))->Click();
    view->Apply();
    EXPECT_EQ(shown().back(), std::string(FillStrings(Text(3001), {"(B)"})));
    // The refused Apply keeps the one section saved before; the unfinished second row does not
    // reach the record.
    EXPECT_EQ(foundation(a)->attachedSections.GetCount(), 1);
    // A garage: any positive amount is refused (it is no foundation).
    p6.m_object.SelectFromUser(1);
    // The garage offers no wall area to share, so its limit is 0 and even 1 is too much.
    type(p6, 1563, "1");
    EXPECT_EQ(shown().back(), std::string(FillNumbers(Text(3139), {0.0})));
    // Every listed object is attached: no third row.
    static_cast<dv::CButton*>(p6.GetDlgItem(1401))->Click();
    // Two objects are listed and two rows exist, so a further row would have nothing left to
    // choose.
    EXPECT_EQ(shown().back(), std::string(Text(3000)));
    (void)g;
}
