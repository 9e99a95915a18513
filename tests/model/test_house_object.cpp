// The house component: its stored form, typed construction, copies and tree
// queries.
#include "test_common.h"

#include "fakes.h"
#include "model/envelope_data.h"
#include "model/opening_data.h"
#include "model_test.h"

using namespace modeltest;

namespace {
// Checks the component that ties a typed data record to its id, type and link, both as stored
// bytes and in the document's tree. The type code decides which record a new component creates and
// which record class is accepted on loading. The tests of dimensions and tree queries go through
// the fixture's document, because a link is just an id that has to be looked up there. Expected
// streams are put together from a header, the component's own fields and a nested record with its
// own class header.
class HouseObjectTest : public ModelTest {};

// A wall record at its defaults, as stored (schema 1 layout).
Bytes default_wall_fields() {
    // Height 2.46 and perimeter 10 give the stored area 24.6. The area is stored as its own value,
    // so the three defaults have to be kept in step.
    return B()
        .text("1")
        .text("")
        .text("N/A")
        .text("")
        .i16(0)
        .i16(1)
        .i16(1)
        .f32(2.46f)
        .f32(10.0f)
        .f32(24.6f)
        .f32(0.0f)
        .i32(0)
        .f32(0.0f)
        .b;
}

// A component as stored: name, id, type, link, number, owner, then the record.
Bytes component(const std::string& name, int id, int type, int link, int number, int owner, const Bytes& record) {
    // The link is stored before the number and the owner, and the type takes 16 bits while its
    // neighbours take 32. The record comes last as a complete object, so its class is known from
    // the stream and can be checked against the type.
    return B().newClass(0, "CHouseObject").text(name).i32(id).i16(type).i32(link).i32(number).i32(owner).add(record).b;
}
}  // namespace

TEST_F(HouseObjectTest, StoredFormOfAComponent) {
    // The constructor takes the id, then the link. The number is set by hand below, and the owner
    // is left at its default, which the stored form shows as 1.
    CHouseObject wall(7, 3, "Mur est", kTypeWall);
    wall.m_number = 2;
    const Bytes expect = component("Mur est", 7, 2, 3, 2, 1, B().newClass(1, "CWallData").add(default_wall_fields()).b);
    EXPECT_EQ(StoreObject(wall), expect);
    auto back = LoadObject<CHouseObject>(expect);
    EXPECT_EQ(back->m_name, "Mur est");
    EXPECT_EQ(back->m_id, 7);
    EXPECT_EQ(back->m_type, kTypeWall);
    EXPECT_EQ(back->m_linkId, 3);
    EXPECT_EQ(back->m_number, 2);
    EXPECT_EQ(back->m_ownerId, 1);
    ASSERT_NE(back->GetDataAs<CWallData>(), nullptr);
    EXPECT_EQ(StoreObject(*back), expect);
}

TEST_F(HouseObjectTest, LoadingClearsTheLinkOfFoundationsAndRoomsAndTheDeletedFlag) {
    struct Case {
        int type;
        // Each component starts with link 9, so an expected 0 means that loading cleared it.
        // Zones, windows and the unassigned code 13 keep theirs.
        int link;
    } cases[] = {{kTypeFoundation, 0}, {kTypeRoom, 0}, {kTypeGarage, 0}, {kTypeBasementRoom, 0},
                 {kTypeZone, 9},       {kTypeWindow, 9}, {13, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CHouseObject ob(4, 9, "x", c.type);
        // The deleted mark has no place in the stored fields, so a component marked before storing
        // comes back unmarked.
        ob.MarkDeleted();
        auto back = LoadObject<CHouseObject>(StoreObject(ob));
        EXPECT_EQ(back->m_linkId, c.link);
        EXPECT_EQ(back->m_deleted, 0);
        EXPECT_EQ(back->m_type, c.type);
    }
}

TEST_F(HouseObjectTest, ARecordOfTheWrongClassOrATruncatedComponentFailsTheLoad) {
    const Bytes door = B().newClass(2, "CDoorData").i16(8).i16(0).f32(2).f32(1).f32(0).f32(0).i32(0).i32(0).f32(0).b;
    // The same door bytes are used twice. Under the wall code they are refused as badClass, and
    // under the door code they load, so the refusal depends on type and record not matching. The
    // value none stands for a load without an exception.
    EXPECT_EQ(LoadFailure<CHouseObject>(component("w", 1, kTypeWall, 0, 1, 1, door)), CArchiveException::badClass);
    EXPECT_EQ(LoadFailure<CHouseObject>(component("d", 1, kTypeDoor, 0, 1, 1, door)), CArchiveException::none);
    // Unassigned codes and zones take any stored-data record.
    EXPECT_EQ(LoadFailure<CHouseObject>(component("u", 1, 13, 0, 0, 1, door)), CArchiveException::none);
    EXPECT_EQ(LoadFailure<CHouseObject>(component("u", 1, 13, 0, 0, 1, B().newClass(0, "CStoredData").b)),
              CArchiveException::none);
    // A record that is not stored data at all, or missing.
    EXPECT_EQ(LoadFailure<CHouseObject>(component("u", 1, 13, 0, 0, 1, B().newClass(0, "CHouseObject").b)),
              CArchiveException::badClass);
    // A 16-bit zero is the archive's tag for a null object. A component without a record is
    // refused with badIndex, unlike an unknown class name, which gives badClass.
    EXPECT_EQ(LoadFailure<CHouseObject>(component("u", 1, 13, 0, 0, 1, B().i16(0).b)), CArchiveException::badIndex);
    EXPECT_EQ(LoadFailure<CHouseObject>(component("u", 1, 13, 0, 0, 1, B().newClass(0, "CNoSuchData").b)),
              CArchiveException::badClass);
    const Bytes full = component("w", 1, kTypeWall, 0, 1, 1, B().newClass(1, "CWallData").add(default_wall_fields()).b);
    for (std::size_t n = 0; n < full.size(); ++n)
        EXPECT_EQ(LoadFailure<CHouseObject>(Bytes(full.begin(), full.begin() + static_cast<long>(n))),
                  CArchiveException::endOfFile)
            << n;
}

TEST_F(HouseObjectTest, NewCeilingsAndWallsTakeTheirRoomsDimensions) {
    doc.Add(0, 0, kTypeHouse);
    // The room supplies height 2.4, perimeter 5 and area 20. A ceiling takes the 5 as its length
    // and the 20 as its area, while a wall computes its area as 2.4 * 5 = 12 and does not use the
    // floor's.
    doc.Add(30, 0, kTypeRoom)->SetData(new FakeRoom(2.4f, 5.0f, 20.0f));
    CHouseObject ceil(31, 30, "c", kTypeCeiling);
    EXPECT_FLOAT_EQ(ceil.GetDataAs<CCeilingData>()->m_length, 5.0f);
    EXPECT_FLOAT_EQ(ceil.GetDataAs<CCeilingData>()->m_area, 20.0f);
    CHouseObject wall(32, 30, "w", kTypeWall);
    const auto* w = wall.GetDataAs<CWallData>();
    EXPECT_FLOAT_EQ(w->m_height, 2.4f);
    EXPECT_FLOAT_EQ(w->m_perimeter, 5.0f);
    EXPECT_FLOAT_EQ(w->m_area, 12.0f);
    // Under the house, or below a component that is not a room: defaults.
    CHouseObject top(33, 0, "c", kTypeCeiling);
    EXPECT_EQ(top.GetDataAs<CCeilingData>()->m_length, 3.16f);
    doc.Add(34, 0, kTypeWall);
    CHouseObject inWall(35, 34, "w", kTypeWall);
    EXPECT_EQ(inWall.GetDataAs<CWallData>()->m_area, 24.6f);
    // With a source record the record is a copy of it.
    CWallData src;
    src.m_height = 3.0f;
    // The parent is the room of height 2.4, yet the result is 3.0: a source record takes
    // precedence over the room's dimensions.
    CHouseObject copied(36, 30, "w", kTypeWall, &src);
    EXPECT_EQ(copied.GetDataAs<CWallData>()->m_height, 3.0f);
}

TEST_F(HouseObjectTest, InAnImperialHouseTheRoomValuesAreConvertedToMetric) {
    // The room's numbers are now feet and square feet, but new records hold metric values: 8
    // becomes 2.4384 and 100 becomes 30.48. The wall's area is 8 * 100 = 800 square feet, about
    // 74.32 square metres.
    doc.units = 1;
    doc.Add(30, 0, kTypeRoom)->SetData(new FakeRoom(8.0f, 100.0f, 400.0f));
    CHouseObject wall(32, 30, "w", kTypeWall);
    const auto* w = wall.GetDataAs<CWallData>();
    EXPECT_FLOAT_EQ(w->m_height, 2.4384f);
    EXPECT_FLOAT_EQ(w->m_perimeter, 30.48f);
    EXPECT_FLOAT_EQ(w->m_area, 800.0f * 0.09290304f);
    CHouseObject ceil(31, 30, "c", kTypeCeiling);
    EXPECT_FLOAT_EQ(ceil.GetDataAs<CCeilingData>()->m_area, 400.0f * 0.09290304f);
}

TEST_F(HouseObjectTest, CopiesAreDeep) {
    CHouseObject a(5, 2, "w", kTypeWall);
    a.m_number = 3;
    a.m_ownerId = 4;
    // Copying keeps the deleted mark, in contrast to storing and loading, which drops it.
    a.MarkDeleted();
    CHouseObject b(a);
    EXPECT_NE(b.GetData(), a.GetData());
    EXPECT_EQ(b.m_number, 3);
    EXPECT_EQ(b.m_ownerId, 4);
    EXPECT_EQ(b.m_deleted, 1);
    b.GetDataAs<CWallData>()->m_height = 1.0f;
    EXPECT_EQ(a.GetDataAs<CWallData>()->m_height, 2.46f);
    CHouseObject c(9, 0, "d", kTypeDoor);
    // Assignment changes the type along with the record. Taking over just one of them would leave
    // a door component with a wall record or the reverse.
    c = a;
    EXPECT_EQ(c.m_type, kTypeWall);
    EXPECT_NE(c.GetDataAs<CWallData>(), nullptr);
    CHouseObject u(1, 0, "u", 15);
    CHouseObject u2(u);
    // The copy of an unassigned type must again hold a plain CStoredData, so copying follows the
    // class of the source record.
    EXPECT_EQ(u2.GetData()->GetRuntimeClass(), RUNTIME_CLASS(CStoredData));
}

TEST_F(HouseObjectTest, DescendantsAndOwningRoomFollowTheLinks) {
    doc.Add(0, 0, kTypeHouse);
    doc.Add(1, 0, kTypeRoom);
    doc.Add(2, 1, kTypeRoom);  // a room inside room 1
    doc.Add(3, 2, kTypeWall);
    // The window's chain runs 4, 3, 2, 1, 0. The owning room is 1, the outermost room on the way
    // up and not the nearer room 2, and a component does not count as its own descendant.
    CHouseObject* win = doc.Add(4, 3, kTypeWindow);
    EXPECT_TRUE(win->IsDescendantOf(0));
    EXPECT_TRUE(win->IsDescendantOf(3));
    EXPECT_TRUE(win->IsDescendantOf(1));
    EXPECT_FALSE(win->IsDescendantOf(4));
    EXPECT_FALSE(win->IsDescendantOfInDoc(nullptr, 0));
    EXPECT_EQ(win->GetOwningRoomId(), 1);
    // A broken chain.
    CHouseObject* orphan = doc.Add(5, 99, kTypeWindow);
    EXPECT_FALSE(orphan->IsDescendantOf(0));
    // A loop of links (a damaged file) ends.
    CHouseObject* a = doc.Add(6, 7, kTypeWall);
    doc.Add(7, 6, kTypeRoom);
    EXPECT_FALSE(a->IsDescendantOf(0));
    EXPECT_EQ(a->GetOwningRoomId(), 7);
    // No active document.
    GetModelContext().activeDocument = nullptr;
    EXPECT_FALSE(win->IsDescendantOf(0));
    EXPECT_EQ(win->GetOwningRoomId(), 0);
}

TEST_F(HouseObjectTest, DisplayNamesOrderAndPictures) {
    struct Case {
        int type;
        const char* name;
        int order;
        int image;
    } cases[] = {
        {0, "house", 0, 0},       {1, "c", 2, 1},          {2, "w", 3, 2},          {3, "win", 7, 3},
        {4, "d", 6, 4},           {5, "f", 4, 5},          {7, "res2421", 8, 7},    {8, "res2422", 9, 8},
        {9, "res2416", 10, 9},    {10, "res2413", 11, 10}, {11, "res2415", 12, 11}, {12, "res2414", 13, 12},
        {13, "u", 0, 13},         {14, "c14", 2, 1},       {19, "h", 14, 13},       {20, "r", 1, 14},
        {21, "g", 1, 15},         {22, "b", 15, 16},       {23, "res2500", 9, 20},      {24, "z", 1, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CHouseObject ob(1, 0, c.name, c.type);
        // These types show a fixed text in place of their own name. Giving them another name first
        // proves that the stored name is ignored, while the other types show the name they were
        // built with.
        if ((c.type >= 7 && c.type <= 12) || c.type == 23) ob.SetName("stored name");
        EXPECT_EQ(ob.GetDisplayName(), c.name);
        EXPECT_EQ(ob.GetDisplayOrder(), c.order);
        EXPECT_EQ(ob.GetImageIndex(), c.image);
    }
    // A foundation's picture depends on the kind in its record: kinds 1 to 4 give 6, 17, 18 and
    // 19, and the values on either side, 0 and 5, fall back to picture 0. The display order stays
    // 5 throughout.
    const int pictures[] = {0, 6, 17, 18, 19, 0};
    for (int kind = 0; kind <= 5; ++kind) {
        CHouseObject f(1, 0, "f", kTypeFoundation);
        f.SetData(new modeltest::FakeFoundation(kind));
        EXPECT_EQ(f.GetImageIndex(), pictures[kind]) << kind;
        EXPECT_EQ(f.GetDisplayOrder(), 5);
    }
}

TEST_F(HouseObjectTest, AComponentWithoutARecordStoresItsTypesDefaultRecord) {
    CHouseObject empty;
    // Setting the type after default construction leaves the component without a record that fits
    // it. Storing has to write a default door record, because a null in that place would be
    // refused on loading.
    empty.m_type = kTypeDoor;
    auto back = LoadObject<CHouseObject>(StoreObject(empty));
    EXPECT_NE(back->GetDataAs<CDoorData>(), nullptr);
}
