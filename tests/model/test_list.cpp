// The component list: numbering, lookups, references, sorting, storage.
#include "test_common.h"

#include "fakes.h"
#include "model/envelope_data.h"
#include "model_test.h"

using namespace modeltest;

namespace {
// Builds small component lists, some through the fixture's document and some directly, and checks
// numbers, answers and order after additions, deletions, copies, sorting and storage. Most tests
// add components in a chosen order, since numbers are given on adding and positions in the list
// decide several answers. Marking a component deleted leaves it in the list, so the tests pin down
// separately which queries still count it. The two helpers flatten a list into plain vectors, so
// that one comparison covers content and order together.
class ListTest : public ModelTest {};

// Takes the numbers in list order and filters on type alone, so components marked deleted are
// included; the numbering test relies on that.
std::vector<int> numbers_of(const CHouseObjectList& l, int type) {
    std::vector<int> v;
    for (int i = 0; i < l.GetSize(); ++i)
        if (l.GetAt(i)->m_type == type) v.push_back(l.GetAt(i)->m_number);
    return v;
}

// Keeps list order and filters nothing, so the house and any deleted component would appear in the
// result too.
std::vector<CString> names_of(const CHouseObjectList& l) {
    std::vector<CString> v;
    for (int i = 0; i < l.GetSize(); ++i) v.push_back(l.GetAt(i)->m_name);
    return v;
}
}  // namespace

// The deleted second wall still holds its place in the count: the wall added after it gets 4, not
// 3 or the freed 2. A number is therefore not handed out twice when a component goes.
TEST_F(ListTest, NumbersWithinTypeCountDeletedComponents) {
    doc.Add(0, 0, kTypeHouse);
    doc.Add(1, 0, kTypeWall);
    CHouseObject* w2 = doc.Add(2, 0, kTypeWall);
    doc.Add(3, 0, kTypeWall);
    EXPECT_EQ(numbers_of(doc.list, kTypeWall), (std::vector<int>{1, 2, 3}));
    w2->MarkDeleted();
    doc.Add(4, 0, kTypeWall);
    EXPECT_EQ(numbers_of(doc.list, kTypeWall), (std::vector<int>{1, 2, 3, 4}));
    // Other types keep the number they carry.
    CHouseObject* t = new CHouseObject(5, 0, "t", kTypeTemperatures);
    // The number has to be set before the component is added, because adding is the step that
    // could overwrite it.
    t->m_number = 7;
    doc.list.Add(t);
    EXPECT_EQ(t->m_number, 7);
}

// Ten is the highest window number within one owner; the next window is still added and counted,
// but carries 0.
TEST_F(ListTest, WindowsAreNumberedWithinTheirOwnerAndTheEleventhGetsZero) {
    for (int i = 1; i <= 11; ++i) doc.Add(i, 0, kTypeWindow);
    EXPECT_EQ(numbers_of(doc.list, kTypeWindow), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    auto* other = new CHouseObject(12, 0, "", kTypeWindow);
    // The owner must be known before the window is added, as the number is chosen then. Owner 1
    // already has 11 windows, yet this one starts again at 1.
    other->m_ownerId = 2;
    doc.list.Add(other);
    EXPECT_EQ(other->m_number, 1);
    // An owner of 99 counts the windows of both owners, 11 + 1 = 12, while 1 and 2 select one
    // owner's windows.
    EXPECT_EQ(doc.list.CountType(kTypeWindow, 99), 12);
    EXPECT_EQ(doc.list.CountType(kTypeWindow, 1), 11);
    EXPECT_EQ(doc.list.CountType(kTypeWindow, 2), 1);
}

// A copy does not preserve the numbers: walls numbered 1, 2, 3 come out as 2, 1, 4, through the
// copy constructor and through assignment alike. Code that needs the same numbers cannot go
// through a copied list.
TEST_F(ListTest, CopyingAListRenumbersAsItAdds) {
    CHouseObjectList src;
    for (int i = 1; i <= 3; ++i) src.Add(new CHouseObject(i, 0, "w", kTypeWall));
    ASSERT_EQ(numbers_of(src, kTypeWall), (std::vector<int>{1, 2, 3}));
    CHouseObjectList copy(src);
    EXPECT_EQ(numbers_of(copy, kTypeWall), (std::vector<int>{2, 1, 4}));
    CHouseObjectList assigned;
    assigned = src;
    EXPECT_EQ(numbers_of(assigned, kTypeWall), (std::vector<int>{2, 1, 4}));
    // Copies are independent.
    copy.GetAt(0)->GetDataAs<CWallData>()->m_height = 9.0f;
    EXPECT_EQ(src.GetAt(0)->GetDataAs<CWallData>()->m_height, 2.46f);
}

// The id 65537 is 0x10001, whose low 16 bits are 1, so a lookup that cut ids to 16 bits would mix
// it up with the wall. The id is also given twice on purpose: FindById answers with the first
// holder, FindIndexById and GetNameById with the last.
TEST_F(ListTest, LookupsByIdUseTheFullIdAndNeverAnswerWithTheHouse) {
    doc.Add(0, 0, kTypeHouse, "house");
    doc.Add(1, 0, kTypeWall, "one");
    doc.Add(65537, 1, kTypeWindow, "big");
    doc.Add(65537, 0, kTypeDoor, "big2");
    EXPECT_EQ(doc.list.FindById(65537)->m_name, "big");
    EXPECT_EQ(doc.list.FindById(1)->m_name, "one");
    EXPECT_EQ(doc.list.FindIndexById(65537), 3);
    EXPECT_EQ(doc.list.FindIndexById(1), 1);
    EXPECT_EQ(doc.list.FindIndexById(999), -1);
    EXPECT_EQ(doc.list.FindById(999), nullptr);
    EXPECT_EQ(doc.list.GetNameById(65537), "big2");
    EXPECT_EQ(doc.list.GetNameById(999), "");
    // The window at index 2 is the only component linked to id 1, so marking it deleted removes
    // the last live link even though it stays in the list.
    EXPECT_TRUE(doc.list.HasLiveLinkTo(1));
    doc.list.GetAt(2)->MarkDeleted();
    EXPECT_FALSE(doc.list.HasLiveLinkTo(1));
    // With no room in the list, a search by room number gives kNoId.
    EXPECT_EQ(doc.list.GetRoomIdByNumber(3), kNoId);
}

// Floor headers share the walls' ordinals. Without the deleted wall 1 the sequence is header 2,
// wall 3, so wall 3 is second; with it the sequence is 1, 2, 3, so the second id is the header's.
// The two directions are therefore not inverses once something is deleted.
TEST_F(ListTest, OrdinalsSkipOrCountDeletedComponents) {
    doc.Add(0, 0, kTypeHouse);
    doc.Add(1, 0, kTypeWall)->MarkDeleted();
    doc.Add(2, 0, kTypeFloorHeader);
    doc.Add(3, 0, kTypeWall);
    EXPECT_EQ(doc.list.GetOrdinalOfId(kTypeWall, 3), 2);  // the deleted wall is skipped
    EXPECT_EQ(doc.list.GetOrdinalOfId(kTypeFloorHeader, 2), 1);
    EXPECT_EQ(doc.list.GetIdByOrdinal(kTypeWall, 2), 2);  // the deleted wall is counted
    // Three entries count as walls here, the deleted one included, so a fourth ordinal finds
    // nothing.
    EXPECT_EQ(doc.list.GetIdByOrdinal(kTypeWall, 4), kNoId);
    // A deleted component has no ordinal of its own, and 0 stands for that, as it does for a null
    // document below.
    EXPECT_EQ(doc.list.GetOrdinalOfId(kTypeWall, 1), 0);
    EXPECT_EQ(CHouseObjectList::GetOrdinalInDoc(&doc, kTypeWall, 3), 2);
    EXPECT_EQ(CHouseObjectList::GetOrdinalInDoc(nullptr, kTypeWall, 3), 0);
}

// References are a letter and an ordinal counted from 1. M runs over walls and floor headers
// together, so M3 is id 7, behind 5 and 6. C2 gives id 10 and not 9, and B, P and V all lead to
// the same foundation. An unknown letter, a missing digit, an empty text or ordinal 0 gives kNoId.
TEST_F(ListTest, CoreReferencesResolveToComponents) {
    doc.Add(0, 0, kTypeHouse);
    doc.Add(5, 0, kTypeWall);
    doc.Add(6, 0, kTypeFloorHeader);
    doc.Add(7, 0, kTypeWall);
    doc.Add(8, 0, kTypeCeiling);
    doc.Add(9, 0, kTypeCeilingKind45);
    doc.Add(10, 0, kTypeCeilingKind45);
    doc.Add(11, 5, kTypeDoor);
    doc.Add(12, 0, kTypeFoundation);
    struct Case {
        const char* ref;
        int id;
    } cases[] = {
        {"M3", 7}, {"M1", 5}, {"M4", kNoId}, {"C1", 8}, {"C2", 10}, {"C3", kNoId}, {"C4", kNoId},
        {"D1", 11}, {"B1", 12}, {"P1", 12}, {"V1", 12}, {"X1", kNoId}, {"M", kNoId}, {"", kNoId}, {"M0", kNoId},
    };
    for (const auto& c : cases) EXPECT_EQ(doc.list.GetIdByReference(c.ref), c.id) << c.ref;
}

// Components are added in a scrambled order so that each key has work to do. Rooms x and z share
// level 1 and fall back on name, while y on level 2 follows them in spite of its earlier name than
// z.
TEST_F(ListTest, SortKeepsTheHouseFirstAndOrdersByDisplayOrderRoomLevelAndName) {
    doc.Add(0, 0, kTypeHouse, "house");
    doc.Add(1, 0, kTypeHotWater, "hw");
    doc.Add(2, 0, kTypeWindow, "win");
    doc.Add(3, 0, kTypeFloorHeader, "hdr");
    doc.Add(4, 0, kTypeWall, "wall b");
    doc.Add(5, 0, kTypeWall, "wall a");
    doc.Add(6, 0, kTypeRoom, "room z")->SetData(new FakeRoom(2.4f, 5, 20, 1));
    doc.Add(7, 0, kTypeRoom, "room y")->SetData(new FakeRoom(2.4f, 5, 20, 2));
    doc.Add(8, 0, kTypeRoom, "room x")->SetData(new FakeRoom(2.4f, 5, 20, 1));
    doc.Add(9, 0, kTypeCeiling, "ceil");
    doc.list.Sort();
    EXPECT_EQ(names_of(doc.list), (std::vector<CString>{"house", "room x", "room z", "room y", "ceil", "wall a",
                                                         "wall b", "win", "hw", "hdr"}));
}

// The same two components end in opposite orders depending on which was added first, so the
// comparison is no strict ordering. A different sort routine could compare the pairs the other way
// round and change both results.
TEST_F(ListTest, SortComparesARoomWithANonRoomAsThePartialOrderSays) {
    // A zone named A after a room named B: the zone wins on name.
    TestDoc d1;
    d1.Add(0, 0, kTypeHouse, "house");
    d1.Add(1, 0, kTypeRoom, "B")->SetData(new FakeRoom(2.4f, 5, 20, 1));
    d1.Add(2, 0, kTypeZone, "A");
    d1.list.Sort();
    EXPECT_EQ(names_of(d1.list), (std::vector<CString>{"house", "A", "B"}));
    // The other way round the room wins on its level (99 for the zone).
    TestDoc d2;
    d2.Add(0, 0, kTypeHouse, "house");
    d2.Add(2, 0, kTypeZone, "A");
    d2.Add(1, 0, kTypeRoom, "B")->SetData(new FakeRoom(2.4f, 5, 20, 1));
    d2.list.Sort();
    EXPECT_EQ(names_of(d2.list), (std::vector<CString>{"house", "B", "A"}));
}

// All three components carry number 3. The garage, added after the room, answers first, and its
// deletion uncovers the room; the zone does not answer in either case.
TEST_F(ListTest, RoomsAreFoundByTheirNumber) {
    doc.Add(0, 0, kTypeHouse);
    doc.Add(1, 0, kTypeRoom)->SetData(new FakeRoom(2.4f, 5, 20, 1, 3));
    doc.Add(2, 0, kTypeGarage)->SetData(new FakeRoom(2.4f, 5, 20, 1, 3));
    doc.Add(3, 0, kTypeZone)->SetData(new FakeRoom(2.4f, 5, 20, 1, 3));
    EXPECT_EQ(doc.list.GetRoomIdByNumber(3), 2);
    doc.list.GetAt(2)->MarkDeleted();
    EXPECT_EQ(doc.list.GetRoomIdByNumber(3), 1);
    EXPECT_EQ(doc.list.GetRoomIdByNumber(4), kNoId);
}

TEST_F(ListTest, StoredListReadsBackAndADamagedOneChangesNothing) {
    doc.Add(0, 0, kTypeHouse, "house");
    doc.Add(1, 0, kTypeWall, "Mur sud");
    doc.Add(2, 1, kTypeWindow, "Fenêtre");
    doc.Add(3, 0, kTypeTemperatures, "temps");
    doc.Add(4, 1, kTypeDoor, "porte");
    doc.Add(5, 0, kTypeCeiling, "plafond");
    doc.Add(6, 0, kTypeCeilingKind45, "cathédrale");
    doc.Add(7, 0, kTypeExposedFloor, "plancher");
    doc.Add(8, 0, kTypeFloorHeader, "solive");
    doc.Add(9, 0, kTypeWall, "Mur nord");
    doc.Add(10, 4, kTypeWindow, "dans la porte");
    CArchive out;
    doc.list.Serialize(out);
    const Bytes stored = out.GetBuffer();

    CHouseObjectList back;
    // The list starts out filled, to show that a successful load replaces its content instead of
    // adding to it.
    back.Add(new CHouseObject(77, 0, "old", kTypeWall));
    CArchive in(stored);
    back.Serialize(in);
    EXPECT_EQ(names_of(back), names_of(doc.list));
    EXPECT_EQ(back.GetAt(9)->m_number, 2);  // numbers are read, not given again
    CArchive again;
    back.Serialize(again);
    // Storing the loaded list must give the same bytes, which also covers fields that the name
    // comparison cannot see.
    EXPECT_EQ(again.GetBuffer(), stored);

    // Every truncation fails, leaving the list as it was.
    for (std::size_t n = 0; n < stored.size(); ++n) {
        CArchive cut(Bytes(stored.begin(), stored.begin() + static_cast<long>(n)));
        EXPECT_THROW(back.Serialize(cut), CArchiveException) << n;
        // An assertion and not an expectation, because each later round needs the 11 components to
        // have survived this failed load.
        ASSERT_EQ(back.GetSize(), 11);
    }
    // A count beyond what the bytes can hold.
    CArchive huge(B().i16(0xFFFF).i32(0x10000000).b);
    EXPECT_THROW(back.Serialize(huge), CArchiveException);
    EXPECT_EQ(back.GetSize(), 11);
}
