// The envelope transfers: ceilings, walls and floor headers, exposed
// floors, doors and windows, into the core and back.
#include "test_common.h"

#include <cstring>

#include "bridge_test.h"

using namespace bridgetest;
using namespace qor;

// Puts envelope records in a document, sends them through the bridge into the core's shared arrays
// and checks which slot, count, code and location text each one gets. The transfers number what
// they write by position among live records, so the order in which a test adds records decides the
// values it expects. A house-level call passes -1, -1 and fills the house arrays, while a room id
// with a room index fills the room arrays instead. The later tests also run the way back, where
// records are refilled from what the core holds, so a transfer to the core has to come first.
class EnvelopeTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The house goes in first and takes list index 0. Tests that use doc.at(n) or GetAt(n)
        // count from there, so the first record a test adds is at index 1.
        doc.add<CHouseData>(kTypeHouse, 0);
        bridge->m_house = &doc;
        bridge->OpenCodeLibrary();
    }
    void TearDown() override {
        // Closed before the base class tears down, the reverse of the order in SetUp.
        bridge->CloseCodeLibrary();
        BridgeTest::TearDown();
    }
    // The pony flag matters to doors and windows on the foundation: with it their location text
    // starts with P, without it with B.
    CFoundationData* foundation(int id, int kind, int pony) {
        auto* f = doc.add<CFoundationData>(kTypeFoundation, id, 0, "Fnd");
        f->foundationKind = static_cast<std::int16_t>(kind);
        f->hasPonyWall = static_cast<std::int16_t>(pony);
        return f;
    }
    // The parent is given twice, as the list link and as the record's own m_parentId. The two can
    // part: the room-level test points the link at a room afterwards, and the door is still
    // located by the wall in m_parentId.
    CDoorData* door(int id, int parent) {
        auto* d = doc.add<CDoorData>(kTypeDoor, id, parent, "Door");
        d->m_parentId = static_cast<std::int16_t>(parent);
        return d;
    }
    // The facing picks the group of core slots a window goes into, 1 to 8; the tilt and the sizes
    // stay at the record's defaults until a test sets them.
    CWindowData* window(int id, int parent, int facing) {
        auto* w = doc.add<CWindowData>(kTypeWindow, id, parent, "Window");
        w->m_parentId = static_cast<std::int16_t>(parent);
        w->m_facing = static_cast<std::int16_t>(facing);
        return w;
    }
};

TEST_F(EnvelopeTest, CeilingsTakeConsecutiveSlotsAndAHouseWithoutThemKeepsTheCount) {
    // A planted value: with no ceiling in the document the transfer must leave the count alone,
    // not set it to 0.
    RAWDAT.NTRIES(1) = 5;
    bridge->TransferCeilings(doc, -1, -1);
    EXPECT_EQ(RAWDAT.NTRIES(1), 5);

    auto* a = doc.add<CCeilingData>(kTypeCeiling, 1, 0, "Attic");
    doc.add<CCeilingData>(kTypeCeiling, 2, 0, "Gone");
    // A deleted record takes no slot and leaves no gap, so the third ceiling added lands in slot 2
    // and the count is 2.
    doc.at(2)->MarkDeleted();
    auto* b = doc.add<CCeilingData>(kTypeCeilingKind45, 3, 0, "Cathedral");
    // The code "1" means no code of its own and reaches the core as ten zeros; a full code, as on
    // the next ceiling, goes over unchanged.
    a->m_code = "1";
    b->m_code = "2421200000", b->m_codeName = "R28", b->m_ceilingKind = 4, b->m_length = 7.5f, b->m_area = 30.0f,
    b->m_slope = 0.5f, b->m_height = 2.4f, b->m_insulation = 5.1f;
    bridge->TransferCeilings(doc, -1, -1);
    EXPECT_EQ(RAWDAT.NTRIES(1), 2);
    EXPECT_EQ(RAWCHR.WCFCOD(1, 1).trimmed(), "0000000000");
    EXPECT_EQ(RAWCHR.AGNAME(1, 1, 2).trimmed(), "Cathedral");
    EXPECT_EQ(RAWCHR.WCFCOD(1, 2).trimmed(), "2421200000");
    EXPECT_EQ(RAWCHR.AGNAME(1, 2, 2).trimmed(), "R28");
    EXPECT_EQ(RAWDAT.WCFINT(1, 1, 2), 4);
    EXPECT_EQ(RAWDAT.SECTAD(1, 1, 2), 7.5f);
    EXPECT_EQ(CALDAT.ELAREA(1, 2), 30.0f);
    EXPECT_EQ(RAWDAT.ROOFSL(2), 0.5f);
    EXPECT_EQ(RAWDAT.WCFREL(1, 1, 2), 2.4f);
    EXPECT_EQ(CALDAT.ELRVAL(1, 2), 5.1f);
}

TEST_F(EnvelopeTest, WallsAndFloorHeadersShareTheWallSlots) {
    auto* w1 = doc.add<CWallData>(kTypeWall, 1, 0, "Main");
    auto* h1 = doc.add<CFloorHdrData>(kTypeFloorHeader, 2, 1, "Header on wall");
    auto* w2 = doc.add<CWallData>(kTypeWall, 3, 0, "Second");
    w1->m_code = "1";
    w2->m_code = "1211000000";
    w2->m_facingEntry = 3, w2->m_wallCode2 = 5, w2->m_wallCode3 = 6, w2->m_height = 2.5f, w2->m_perimeter = 12.0f;
    // The header's area is left at 0 on purpose: the transfer works it out as 0.25 x 10 = 2.5 and
    // stores it in the record as well as in the core.
    h1->m_height = 0.25f, h1->m_length = 10.0f, h1->m_area = 0.0f, h1->m_headerCode = 7;
    // The three records fill slots 1 to 3 in list order, the header between the two walls, so the
    // second wall is read from slot 3 below.
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(RAWDAT.NTRIES(2), 3);
    EXPECT_EQ(RAWCHR.WCFCOD(2, 1).trimmed(), "0000000000");
    EXPECT_EQ(RAWCHR.LTLCOD(1, 1).trimmed(), "N/A");  // no lintel: sent as it is
    EXPECT_EQ(RAWCHR.AGNAME(2, 1, 2).trimmed(), "Header on wall");
    EXPECT_EQ(h1->m_area, 2.5f);  // height x length, in the record too
    EXPECT_EQ(CALDAT.ELAREA(2, 2), 2.5f);
    EXPECT_EQ(RAWDAT.WCFINT(2, 1, 2), 7);
    // A header runs round the plan as its wall does: the wall's corners
    // (w1 keeps the record's default, 1), always 4 intersections.
    EXPECT_EQ(RAWDAT.WCFINT(2, 2, 2), 1);
    EXPECT_EQ(RAWDAT.WCFINT(2, 3, 2), 4);
    EXPECT_EQ(RAWDAT.WCFREL(2, 2, 2), 10.0f);
    EXPECT_EQ(RAWCHR.LTLCOD(1, 2).trimmed(), "N/A");  // a header has no lintel: the core's no-lintel text
    EXPECT_EQ(RAWCHR.WCFCOD(2, 3).trimmed(), "1211000000");
    EXPECT_EQ(RAWDAT.WCFINT(2, 1, 3), 3);
    EXPECT_EQ(RAWDAT.WCFINT(2, 2, 3), 5);
    EXPECT_EQ(RAWDAT.WCFINT(2, 3, 3), 6);
    // On the house, the first main wall's corners (w1 with 10); on its
    // second wall, that wall's (5).
    w1->m_wallCode2 = 10;
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(RAWDAT.WCFINT(2, 2, 2), 10);
    // The link alone decides whose corners the header takes. Linked to wall 3 it gets that wall's
    // 5; with link 0, on the house itself, it falls back to the first main wall's 10.
    doc.list.FindById(2)->m_linkId = 3;
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(RAWDAT.WCFINT(2, 2, 2), 5);
    doc.list.FindById(2)->m_linkId = 0;
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(RAWDAT.WCFINT(2, 2, 2), 10);
    EXPECT_EQ(RAWDAT.WCFREL(2, 2, 3), 12.0f);
}

TEST_F(EnvelopeTest, FloorHeadersOnFoundationsPointToTheirFoundation) {
    foundation(1, 1, 0);
    foundation(2, 1, 0);
    doc.at(2)->MarkDeleted();  // a deleted foundation before the parent does not count
    foundation(3, 1, 0);
    foundation(4, 1, 0);
    // The parent has id 3 but is the second live foundation, so the location sent is 2: positions
    // are counted, ids are not sent.
    auto* h = doc.add<CFloorHdrData>(kTypeFloorHeader, 5, 3, "Rim joist");
    doc.add<CFloorHdrData>(kTypeFloorHeader, 6, 2, "On the deleted one");
    doc.add<CFloorHdrData>(kTypeFloorHeader, 7, 99, "No parent");
    h->m_height = 0.3f, h->m_length = 20.0f;
    // A planted 9, so that the 0 expected for the second header shows the transfer wrote it and
    // did not just skip the entry.
    RAWDAT.LOCBSMHEADER(2) = 9;
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    // Two of the three headers are written, both as element kind 14. None of them falls back to
    // the wall slots, whose count stays 0.
    EXPECT_EQ(RAWDAT.NTRIES(14), 2);
    EXPECT_EQ(RAWDAT.NTRIES(2), 0);
    EXPECT_EQ(RAWDAT.LOCBSMHEADER(1), 2);
    EXPECT_EQ(RAWDAT.LOCBSMHEADER(2), 0);
    EXPECT_EQ(RAWCHR.AGNAME(5, 1, 1).trimmed(), "Rim joist");
    EXPECT_EQ(RAWDAT.WCFREL(14, 2, 1), 20.0f);
    // Height times length again, 0.3 x 20 = 6, since the record was given no area.
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(14, 1), 6.0f);
    // At room level floor headers on foundations are not written.
    RAWDAT.NTRIES(14) = 0;
    bridge->TransferWallsAndFloorHeaders(doc, 50, 0);
    EXPECT_EQ(RAWDAT.NTRIES(14), 0);
}

TEST_F(EnvelopeTest, DoorsAreLocatedByTheirHolder) {
    doc.add<CWallData>(kTypeWall, 1, 0, "W1");
    doc.add<CWallData>(kTypeWall, 2, 0, "Deleted");
    doc.at(2)->MarkDeleted();
    doc.add<CWallData>(kTypeWall, 3, 0, "W2");
    doc.add<CWallData>(kTypeWall, 4, 0, "W3");
    foundation(10, 1, 0);
    foundation(11, 1, 1);  // pony wall
    foundation(12, 3, 0);  // slab
    door(20, 4);
    door(21, 11);
    door(22, 12);
    bridge->TransferDoors(doc, -1, -1);
    EXPECT_EQ(RAWDAT.NTRIES(3), 3);
    // The first index, 9, is the doors' row of the locations; rows 1 to 8 belong to the windows by
    // facing. The text is a letter for the holder and its position among live holders, padded to
    // three characters: wall 4 is the third live wall, hence "M3 ".
    EXPECT_EQ(RAWCHR.CMPLOC(9, 1).str(), "M3 ");
    EXPECT_EQ(RAWCHR.CMPLOC(9, 2).str(), "P2 ");
    EXPECT_EQ(RAWCHR.CMPLOC(9, 3).str(), "B3 ");
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(box(0), text(2874));
    // Index 6 is foundation 11, after the house, four walls and foundation 10. Without its pony
    // wall the same door moves from P2 to B2, the position unchanged.
    doc.at(6)->GetDataAs<CFoundationData>()->hasPonyWall = 0;
    bridge->TransferDoors(doc, -1, -1);
    EXPECT_EQ(RAWCHR.CMPLOC(9, 2).str(), "B2 ");
    // Doors whose parent is no wall or foundation: "M1 " and one message.
    doc.add<CCeilingData>(kTypeCeiling, 30, 0, "C");
    door(31, 30);
    door(32, 0);
    // Boxes pile up over the calls, so the count is taken here and only the difference is checked.
    // The slab door is still in the document and brings its own message again.
    const int before = boxes();
    bridge->TransferDoors(doc, -1, -1);
    EXPECT_EQ(RAWCHR.CMPLOC(9, 4).str(), "M1 ");
    EXPECT_EQ(RAWCHR.CMPLOC(9, 5).str(), "M1 ");
    EXPECT_EQ(boxesWith(text(2865)), 1);
    EXPECT_EQ(boxes() - before, 2);  // 2865 and 2874, once each
}

TEST_F(EnvelopeTest, AtRoomLevelOnlyTheRoomsWallsCount) {
    doc.add<CStoredData>(kTypeRoom, 40, 0, "Room A");
    doc.add<CStoredData>(kTypeRoom, 41, 0, "Room B");
    doc.add<CWallData>(kTypeWall, 1, 41, "B wall");
    doc.add<CWallData>(kTypeWall, 2, 40, "A wall 1");
    doc.add<CWallData>(kTypeWall, 3, 40, "A wall 2");
    door(4, 3);
    // Index 6 is the door just added, after the house, two rooms and three walls. Only the link
    // changes; m_parentId still names wall 3.
    doc.at(6)->m_linkId = 40;  // the door belongs to room A
    door(5, 1);
    doc.at(7)->m_linkId = 41;
    door(6, 2);  // in the second wall of the list, room A's first
    doc.at(8)->m_linkId = 40;
    bridge->TransferDoors(doc, 40, 0);
    // Room index 0 is the core's room 1. Doors 4 and 6 count, the door of room B does not.
    EXPECT_EQ(ROOMDAT.INTRIES(1, 3), 2);
    // Wall 3 is third in the list but second among room A's walls, hence M2. Counting the other
    // room's walls too would give M3.
    EXPECT_EQ(ROOMDATC.CCMPLOC(1, 9, 1).str(), "M2 ");
    EXPECT_EQ(ROOMDATC.CCMPLOC(1, 9, 2).str(), "M1 ");
    // A room-level call leaves the house's own door count untouched.
    EXPECT_EQ(RAWDAT.NTRIES(3), 0);
    bridge->TransferWallsAndFloorHeaders(doc, 40, 0);
    EXPECT_EQ(ROOMDAT.INTRIES(1, 2), 2);
    EXPECT_EQ(ROOMDATC.CAGNAME(1, 2, 1, 1).trimmed(), "A wall 1");
    // A room index outside the core's 32 rooms writes nothing.
    bridge->TransferWallsAndFloorHeaders(doc, 40, 32);
    // The index counts from 0, so the 32 above is one past the last room and -5 lies below the
    // first. Neither call has an expectation after it; they only have to return.
    bridge->TransferDoors(doc, 40, -5);
}

TEST_F(EnvelopeTest, WindowsAreGroupedByFacingDirection) {
    doc.add<CWallData>(kTypeWall, 1, 0, "W");
    doc.add<CCeilingData>(kTypeCeiling, 2, 0, "C1");
    doc.add<CCeilingData>(kTypeCeilingKind45, 3, 0, "C2");
    door(4, 1);
    auto* a = window(5, 1, 3);
    auto* b = window(6, 3, 1);
    auto* c = window(7, 4, 1);
    window(8, 1, 9);  // outside 1..8: never transferred
    a->m_width = 1200, a->m_height = 1000;
    b->m_tiltKind = 4, b->m_tiltAngle = 45;
    c->m_tiltKind = 2;
    // The window count for facing k is kept in NTRIES(17 + k). The planted 9 shows which groups
    // the transfer writes: facing 1 becomes 2 and facing 3 becomes 1, while facing 2, which has no
    // window, keeps its 9.
    for (int k = 1; k <= 8; ++k) RAWDAT.NTRIES(17 + k) = 9;
    // Planted to show that a window of tilt kind 0 leaves the tilt entry as it was.
    RAWDAT.WINDOW(3, 1, 1) = -1.0f;
    bridge->TransferWindows(doc, -1, -1);
    EXPECT_EQ(RAWDAT.NTRIES(18), 2);
    EXPECT_EQ(RAWDAT.NTRIES(20), 1);
    EXPECT_EQ(RAWDAT.NTRIES(19), 9);
    EXPECT_EQ(RAWCHR.WINDOWNAME(3, 1, 1).trimmed(), "Window");
    // Metric sizes are stored in millimetres and sent in metres, height in entry 3 and width in
    // entry 6: 1000 becomes 1.0 and 1200 becomes 1.2.
    EXPECT_EQ(RAWDAT.WINDOW(3, 3, 1), 1.0f);
    EXPECT_EQ(RAWDAT.WINDOW(3, 6, 1), 1.2f);
    EXPECT_EQ(RAWDAT.WINDOW(3, 1, 1), -1.0f);  // tilt kind 0 sends no tilt
    EXPECT_EQ(RAWCHR.CMPLOC(1, 1).str(), "C2 ");
    EXPECT_EQ(RAWCHR.CMPLOC(1, 2).str(), "D1 ");
    EXPECT_EQ(RAWCHR.CMPLOC(3, 1).str(), "M1 ");
    EXPECT_EQ(RAWDAT.WINDOW(1, 1, 1), 45.0f);
    // Only kind 4 sends its own angle. Kind 2 is sent as this fixed value, by which the way back
    // tells the kind.
    EXPECT_EQ(RAWDAT.WINDOW(1, 1, 2), 182.1f);
    EXPECT_EQ(RAWDAT.NUMWIN(3, 1), 1);
    EXPECT_EQ(boxes(), 0);

    // Read back: tilt kind 4 at 45 degrees stays so.
    b->m_tiltKind = 1, b->m_tiltAngle = 0;
    // The record was reset to kind 1 and angle 0 just before, so the 4 and 45 below can only come
    // from the core.
    bridge->TransferWindowsBack(doc, 1);
    EXPECT_EQ(b->m_tiltKind, 4);
    EXPECT_EQ(b->m_tiltAngle, 45.0f);
    EXPECT_EQ(c->m_tiltKind, 2);
    EXPECT_EQ(a->m_width, 1200.0f);
    EXPECT_EQ(a->m_height, 1000.0f);
    // The test never set this area; the way back gives 1.2 x 1.0 = 1.2 from the sizes in metres.
    EXPECT_FLOAT_EQ(a->m_area, 1.2f);
}

TEST_F(EnvelopeTest, ImperialWindowsAreSentInFeet) {
    doc.units = 1;
    doc.add<CWallData>(kTypeWall, 1, 0, "W");
    auto* w = window(2, 1, 5);
    // In imperial units the record holds inches: 48 / 12 = 4 feet wide, 36 / 12 = 3 feet high.
    w->m_width = 48, w->m_height = 36;
    bridge->TransferWindows(doc, -1, -1);
    EXPECT_EQ(RAWDAT.WINDOW(5, 3, 1), 3.0f);
    EXPECT_EQ(RAWDAT.WINDOW(5, 6, 1), 4.0f);
}

TEST_F(EnvelopeTest, WindowsWithoutAHolderTakeTheDefaultLocationOnce) {
    foundation(1, 3, 0);  // slab
    window(2, 1, 1);
    window(3, 77, 2);
    window(4, 78, 2);
    bridge->TransferWindows(doc, -1, -1);
    EXPECT_EQ(RAWCHR.CMPLOC(1, 1).str(), "B1 ");
    EXPECT_EQ(RAWCHR.CMPLOC(2, 1).str(), "M1 ");
    EXPECT_EQ(RAWCHR.CMPLOC(2, 2).str(), "M1 ");
    // Three windows but two boxes: the two whose parents do not exist, 77 and 78, share one
    // message.
    ASSERT_EQ(boxes(), 2);
    EXPECT_EQ(box(0), text(2866));
    EXPECT_EQ(box(1), text(2875));
}

TEST_F(EnvelopeTest, TheCoresSixtyFourSlotsAreNeverOverrun) {
    // Two records more than fit. The first 64 are sent, and the one box names F65, the first left
    // out; F66 adds no box of its own.
    for (int i = 1; i <= 66; ++i) doc.add<CFloorData>(kTypeExposedFloor, i, 0, ("F" + std::to_string(i)).c_str());
    bridge->TransferFloors(doc, -1, -1);
    EXPECT_EQ(RAWDAT.NTRIES(4), 64);
    EXPECT_EQ(RAWCHR.AGNAME(4, 1, 64).trimmed(), "F64");
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(box(0).find("\"F65\""), std::string::npos);
    // Back-transfers stop at the same limit.
    bridge->TransferFloorsBack(doc, 1);
}

TEST_F(EnvelopeTest, UpgradeComponentsStandInForTheHousesOwn) {
    auto* w = doc.add<CWallData>(kTypeWall, 1, 0, "Own wall");
    w->m_insulation = 2.0f;
    auto* up = new CHouseObject(1, 0, "Upgraded wall", kTypeWall);
    up->GetDataAs<CWallData>()->m_insulation = 4.0f;
    doc.upgradeList.AddTail(up);
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(CALDAT.ELRVAL(2, 1), 2.0f);  // no upgrade case
    // Two conditions must both hold before the upgrade is sent, this switch and the selection of
    // item 2. The test adds them one at a time and expects 2.0 until both are there.
    bridge->SetNoWriteBack(1);
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(CALDAT.ELRVAL(2, 1), 2.0f);  // item 2 not selected
    doc.upgrades.SetUpgradeSelected(2, 1);
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(CALDAT.ELRVAL(2, 1), 4.0f);
    EXPECT_EQ(RAWCHR.AGNAME(2, 1, 1).trimmed(), "Upgraded wall");
}

// A house with every envelope component and the fields the back-transfers
// read, sent with transferOnly and read back into a fresh copy whose
// fields were cleared: every field comes back bit for bit.
TEST_F(EnvelopeTest, RoundTripThroughTheCoreGivesBackEveryField) {
    // SetUp left the library open. It is closed before this test adds codes to the document, and
    // TearDown closes it a second time.
    bridge->CloseCodeLibrary();
    // A record refers to a document code as D and its number. D3, this lintel, reaches the core as
    // "LLBeam", and D4, the wall, as "11UserWall".
    auto* lintel = makeCode(3, 13, "LBeam", "Beam", 1);
    doc.codes.Add(lintel);
    doc.codes.Add(makeCode(4, 2, "UserWall", "User wall", 2));
    doc.weather = "C:\\Dat\\Wth910.dir";
    foundation(1, 1, 0);
    foundation(2, 1, 1);
    auto* w1 = doc.add<CWallData>(kTypeWall, 10, 0, "Wall 1");
    w1->m_code = "D4", w1->m_lintelCode = "D3", w1->m_facingEntry = 2, w1->m_wallCode2 = 3, w1->m_wallCode3 = 4;
    w1->m_height = 2.44f, w1->m_perimeter = 12.3f, w1->m_area = 30.01f, w1->m_insulation = 3.17f;
    auto* w2 = doc.add<CWallData>(kTypeWall, 11, 0, "Wall 2");
    w2->m_code = "1211010000", w2->m_height = 2.6f, w2->m_perimeter = 8.1f, w2->m_area = 21.06f, w2->m_insulation = 2.9f;
    // No area is set on either header: the transfer fills it in the record from height and length,
    // and that value is what the way back is compared with.
    auto* h1 = doc.add<CFloorHdrData>(kTypeFloorHeader, 12, 10, "Header on wall");
    h1->m_headerCode = 2, h1->m_height = 0.235f, h1->m_length = 11.7f, h1->m_insulation = 3.3f;
    auto* h2 = doc.add<CFloorHdrData>(kTypeFloorHeader, 13, 2, "Header on foundation");
    h2->m_code = "1", h2->m_headerCode = 5, h2->m_height = 0.3f, h2->m_length = 30.5f, h2->m_insulation = 2.1f;
    auto* c1 = doc.add<CCeilingData>(kTypeCeiling, 20, 0, "Attic");
    c1->m_ceilingKind = 2, c1->m_ceilingCode2 = 0, c1->m_length = 9.1f, c1->m_area = 80.3f, c1->m_height = 0,
    c1->m_insulation = 7.04f, c1->m_slope = 0.333f;
    auto* c2 = doc.add<CCeilingData>(kTypeCeilingKind45, 21, 0, "Cathedral");
    c2->m_ceilingKind = 5, c2->m_ceilingCode2 = 0, c2->m_length = 4.2f, c2->m_area = 20.7f, c2->m_height = 3.1f,
    c2->m_insulation = 4.4f, c2->m_slope = 0.5f;
    auto* f1 = doc.add<CFloorData>(kTypeExposedFloor, 30, 0, "Over garage");
    f1->m_length = 5.5f, f1->m_area = 14.2f, f1->m_insulation = 4.9f;
    auto* d1 = door(40, 10);
    d1->m_doorType = 3, d1->m_height = 2.03f, d1->m_width = 0.86f, d1->m_area = 1.7458f, d1->m_insulation = 0.98f;
    auto* d2 = door(41, 1);
    d2->m_doorType = 6, d2->m_height = 1.98f, d2->m_width = 0.76f, d2->m_area = 1.5048f, d2->m_insulation = 1.1f;
    // Covers the holders (wall, ceiling, door, foundation with pony wall) and tilt kinds 1 to 4.
    // The last window has kind 4 at 90 degrees, which must come back as kind 4 with its angle, not
    // as one of the fixed kinds.
    struct Win {
        int id, parent, facing, tiltKind;
        float angle, width, height;
    } wins[] = {{50, 10, 1, 1, 0, 1200, 1000}, {51, 21, 3, 3, 0, 600, 900},   {52, 41, 5, 2, 0, 500, 500},
                {53, 2, 7, 4, 30, 1500, 450},  {54, 11, 1, 4, 90, 914.4f, 1219.2f}};
    int i = 0;
    for (auto& s : wins) {
        auto* w = window(s.id, s.parent, s.facing);
        w->m_tiltKind = static_cast<std::int16_t>(s.tiltKind), w->m_tiltAngle = s.angle;
        w->m_width = s.width, w->m_height = s.height;
        // The values change with i, so that a window read back from another's slot shows up: the
        // first has count 1 and factor 0.9, the last count 5 and factor 0.5.
        w->m_count = static_cast<std::int16_t>(1 + i), w->m_windowFactor = 0.9f - 0.1f * i;
        w->m_lengthA = 0.3f * i, w->m_lengthB = 0.6f + i, w->m_insulationA = 0.05f * i;
        // Fills in the area from the sizes; the comparison at the end needs it in the original
        // records.
        w->UpdateArea(false);
        ++i;
    }

    ASSERT_EQ(bridge->Calculate(doc, 1, 1), 1);
    EXPECT_EQ(RAWCHR.WCFCOD(2, 1).trimmed(), "11UserWall");
    EXPECT_EQ(RAWCHR.LTLCOD(1, 1).trimmed(), "LLBeam");
    EXPECT_EQ(boxes(), 0);

    // Into a fresh copy whose back-transferred fields are cleared.
    TestDoc fresh;
    // The copy must hold records of its own, as the loop below clears them while the originals
    // stay for comparison.
    fresh.list = doc.list;
    for (int k = 0; k < fresh.list.GetSize(); ++k) {
        CHouseObject* c = fresh.list.GetAt(k);
        // GetDataAs gives null for a record of another type, so one branch at most acts on each
        // record. The "x" marks the wall's code, to show that the way back leaves it alone.
        if (auto* w = c->GetDataAs<CWallData>()) *w = CWallData(), w->m_code = "x";
        if (auto* h = c->GetDataAs<CFloorHdrData>()) {
            const CString code = h->m_code;
            *h = CFloorHdrData();
            // A header without a code is given the core's ten zeros in place of "1", so a "1"
            // found afterwards must have been put there by the way back.
            h->m_code = code == "1" ? "0000000000" : code;
        }
        if (auto* e = c->GetDataAs<CCeilingData>()) *e = CCeilingData();
        if (auto* f = c->GetDataAs<CFloorData>()) *f = CFloorData();
        if (auto* d = c->GetDataAs<CDoorData>()) *d = CDoorData();
        if (auto* w = c->GetDataAs<CWindowData>()) {
            // The facing is kept because it says in which group of the core's slots the window is
            // to be found.
            const int facing = w->m_facing;
            *w = CWindowData();
            w->m_facing = static_cast<std::int16_t>(facing);
        }
    }
    bridge->TransferHouseBack(fresh, 1);

    // Pairs an original with the record at a list index in the copy, the type taken from the
    // original's pointer. The indexes follow the order of adding: house 0, foundations 1 and 2,
    // walls 3 and 4, headers 5 and 6, ceilings 7 and 8, floor 9, doors 10 and 11, windows from 12.
    auto same = [&](auto* original, int index) {
        using T = std::remove_pointer_t<decltype(original)>;
        auto* back = fresh.list.GetAt(index)->GetDataAs<T>();
        return std::make_pair(original, back);
    };
    auto [ow1, bw1] = same(w1, 3);
    EXPECT_EQ(bw1->m_facingEntry, ow1->m_facingEntry);
    EXPECT_EQ(bw1->m_wallCode2, ow1->m_wallCode2);
    EXPECT_EQ(bw1->m_wallCode3, ow1->m_wallCode3);
    EXPECT_EQ(bw1->m_height, ow1->m_height);
    EXPECT_EQ(bw1->m_perimeter, ow1->m_perimeter);
    EXPECT_EQ(bw1->m_area, ow1->m_area);
    EXPECT_EQ(bw1->m_insulation, ow1->m_insulation);
    EXPECT_EQ(bw1->m_code, "x");  // codes are not read back
    auto [ow2, bw2] = same(w2, 4);
    EXPECT_EQ(bw2->m_area, ow2->m_area);
    EXPECT_EQ(bw2->m_insulation, ow2->m_insulation);
    for (auto [o, b] : {same(h1, 5), same(h2, 6)}) {
        EXPECT_EQ(b->m_headerCode, o->m_headerCode);
        EXPECT_EQ(b->m_height, o->m_height);
        EXPECT_EQ(b->m_length, o->m_length);
        EXPECT_EQ(b->m_area, o->m_area);
        EXPECT_EQ(b->m_insulation, o->m_insulation);
    }
    EXPECT_EQ(fresh.list.GetAt(6)->GetDataAs<CFloorHdrData>()->m_code, "1");  // "0000000000" from the core
    for (auto [o, b] : {same(c1, 7), same(c2, 8)}) {
        EXPECT_EQ(b->m_ceilingKind, o->m_ceilingKind);
        EXPECT_EQ(b->m_ceilingCode2, 0);
        EXPECT_EQ(b->m_length, o->m_length);
        EXPECT_EQ(b->m_area, o->m_area);
        EXPECT_EQ(b->m_height, o->m_height);
        EXPECT_EQ(b->m_insulation, o->m_insulation);
        EXPECT_EQ(b->m_slope, o->m_slope);
    }
    auto [of, bf] = same(f1, 9);
    EXPECT_EQ(bf->m_length, of->m_length);
    EXPECT_EQ(bf->m_area, of->m_area);
    EXPECT_EQ(bf->m_insulation, of->m_insulation);
    for (auto [o, b] : {same(d1, 10), same(d2, 11)}) {
        EXPECT_EQ(b->m_doorType, o->m_doorType);
        EXPECT_EQ(b->m_height, o->m_height);
        EXPECT_EQ(b->m_width, o->m_width);
        EXPECT_EQ(b->m_area, o->m_area);
        EXPECT_EQ(b->m_insulation, o->m_insulation);
    }
    for (int k = 0; k < 5; ++k) {
        auto* o = doc.list.GetAt(12 + k)->GetDataAs<CWindowData>();
        auto* b = fresh.list.GetAt(12 + k)->GetDataAs<CWindowData>();
        // Sizes go from millimetres to metres and back, which can change the last bits, so these
        // three are compared as nearly equal; the other fields must match exactly.
        EXPECT_FLOAT_EQ(b->m_width, o->m_width) << k;
        EXPECT_FLOAT_EQ(b->m_height, o->m_height) << k;
        EXPECT_FLOAT_EQ(b->m_area, o->m_area) << k;
        EXPECT_EQ(b->m_tiltKind, o->m_tiltKind) << k;
        EXPECT_EQ(b->m_tiltAngle, o->m_tiltAngle) << k;
        EXPECT_EQ(b->m_count, o->m_count) << k;
        EXPECT_EQ(b->m_windowFactor, o->m_windowFactor) << k;
        EXPECT_EQ(b->m_lengthA, o->m_lengthA) << k;
        EXPECT_EQ(b->m_lengthB, o->m_lengthB) << k;
        EXPECT_EQ(b->m_insulationA, o->m_insulationA) << k;
    }
    // The locations reached the core as the holders say.
    EXPECT_EQ(RAWCHR.CMPLOC(1, 1).str(), "M1 ");
    // The second window facing 1 is the last of the table, held by wall 11, the second wall.
    EXPECT_EQ(RAWCHR.CMPLOC(1, 2).str(), "M2 ");
    EXPECT_EQ(RAWCHR.CMPLOC(3, 1).str(), "C2 ");
    EXPECT_EQ(RAWCHR.CMPLOC(5, 1).str(), "D2 ");
    EXPECT_EQ(RAWCHR.CMPLOC(7, 1).str(), "P2 ");
    // Door 41 sits on foundation 1, which has no pony wall, so it gets B, while the window on
    // foundation 2 above gets P.
    EXPECT_EQ(RAWCHR.CMPLOC(9, 2).str(), "B1 ");
    EXPECT_EQ(RAWDAT.LOCBSMHEADER(1), 2);
}
