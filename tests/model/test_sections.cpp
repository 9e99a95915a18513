// Duct and foundation-attachment sections and their lists.
#include "test_common.h"

#include "model/sections.h"
#include "model_test.h"

using namespace modeltest;

namespace {
// The object comes back as a raw pointer with its other fields at their constructor values.
// Callers pass it straight to AddTail and never delete it themselves.
CDuctSection* duct(std::int32_t id, const char* name) {
    auto* s = new CDuctSection;
    s->m_id = id;
    s->m_name = name;
    return s;
}
CFndAttSection* att(std::int32_t key, const char* name) {
    auto* s = new CFndAttSection;
    s->m_key = key;
    s->m_name = name;
    return s;
}
// GetNext hands back the current element and moves the position on, so the loop ends when the
// position becomes null, and an empty list gives an empty vector. The static_cast checks nothing:
// S must be the class the list L really holds.
template <class L, class S>
std::vector<CString> names(const L& l) {
    std::vector<CString> v;
    for (POSITION p = l.GetHeadPosition(); p;) v.push_back(static_cast<S*>(l.GetNext(p))->m_name);
    return v;
}
}  // namespace

TEST(Sections, StoredFormsReadBackExactly) {
    CDuctSection d;
    d.m_id = 3;
    d.m_name = "Section 3";
    d.m_choice1 = 1;
    d.m_choice2 = 0;
    d.m_listValue1 = 2;
    d.m_listValue2 = 3;
    d.m_listValue3 = 4;
    d.m_value1 = 1.5f;
    d.m_value2 = 2.5f;
    d.m_value3 = 3.5f;
    // The duct section stores its id before its name, then five integers and three floats. The
    // bytes are compared as a whole, so a change of order or width fails here.
    const Bytes ductBytes = B().newClass(0, "CDuctSection").i32(3).text("Section 3").i32(1).i32(0).i32(2).i32(3)
                                .i32(4).f32(1.5f).f32(2.5f).f32(3.5f).b;
    EXPECT_EQ(StoreObject(d), ductBytes);
    auto d2 = LoadObject<CDuctSection>(ductBytes);
    EXPECT_EQ(StoreObject(*d2), ductBytes);
    EXPECT_EQ(d2->m_listValue3, 4);
    EXPECT_EQ(d2->m_value3, 3.5f);

    CFndAttSection a;
    a.m_name = "Garage attenant";
    a.m_kindLabel = "Sous-sol";
    a.m_key = 17;
    a.m_area1 = 1.25f;
    a.m_area2 = 2.5f;
    a.m_area3 = 0.1f;
    // Here the two texts come before the key. The class header takes 20 bytes: tag 2, schema 2,
    // name length 2 and 14 letters. The schema check below cuts at 20 to put a header of schema 1
    // before the same fields.
    const Bytes attBytes = B().newClass(0, "CFndAttSection").text("Garage attenant").text("Sous-sol").i32(17)
                               .f32(1.25f).f32(2.5f).f32(0.1f).b;
    EXPECT_EQ(StoreObject(a), attBytes);
    auto a2 = LoadObject<CFndAttSection>(attBytes);
    EXPECT_EQ(a2->m_name, "Garage attenant");
    EXPECT_EQ(a2->m_kindLabel, "Sous-sol");
    EXPECT_EQ(a2->m_key, 17);
    EXPECT_EQ(a2->m_area1, 1.25f);
    EXPECT_EQ(a2->m_area2, 2.5f);
    EXPECT_EQ(a2->m_area3, 0.1f);
    // Fixed schema.
    EXPECT_EQ(LoadFailure<CFndAttSection>(B().newClass(1, "CFndAttSection").add(Bytes(attBytes.begin() + 20, attBytes.end())).b),
              CArchiveException::badSchema);
    // The list values start at 1, not 0, and the list test below relies on that for the sections
    // it builds with duct().
    const CDuctSection def;
    EXPECT_EQ(def.m_listValue1, 1);
    EXPECT_EQ(def.m_id, 0);
}

TEST(Sections, ListsStoreAsACountAndObjectsAndLoadAllOrNone) {
    CDuctSectionList l;
    l.AddTail(duct(1, "a"));
    l.AddTail(duct(2, "b"));
    // An archive made without bytes writes, and one made from bytes reads. Serialize takes its
    // direction from that.
    CArchive out;
    l.Serialize(out);
    const Bytes stored = out.GetBuffer();
    // The count is 16 bits wide. The first section carries the full class header; the second names
    // the class by reference, 0x8001 being the class bit 0x8000 plus index 1.
    const Bytes expect = B().i16(2)
                             .newClass(0, "CDuctSection").i32(1).text("a").i32(0).i32(0).i32(1).i32(1).i32(1)
                             .f32(0).f32(0).f32(0)
                             .i16(0x8001).i32(2).text("b").i32(0).i32(0).i32(1).i32(1).i32(1).f32(0).f32(0).f32(0)
                             .b;
    EXPECT_EQ(stored, expect);
    CDuctSectionList back;
    CArchive in(stored);
    back.Serialize(in);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((names<CDuctSectionList, CDuctSection>(back)), (std::vector<CString>{"a", "b"}));
    // Each proper prefix is tried, from no bytes, where the count itself is missing, to one byte
    // short. Late cuts fall after the first section has been read whole, and the list must still
    // end up empty.
    for (std::size_t n = 0; n < stored.size(); ++n) {
        CDuctSectionList cut;
        CArchive ar(Bytes(stored.begin(), stored.begin() + static_cast<long>(n)));
        EXPECT_THROW(cut.Serialize(ar), CArchiveException);
        EXPECT_EQ(cut.GetCount(), 0);
    }
    // An element of another class.
    CFndAttSectionList wrong;
    // The first archive has been read to its end, so the stored duct sections need a fresh one.
    CArchive ar(stored);
    EXPECT_THROW(wrong.Serialize(ar), CArchiveException);
    EXPECT_EQ(wrong.GetCount(), 0);
}

TEST(Sections, CopiesAreNewObjectsAndAssignmentAppends) {
    CFndAttSectionList a;
    a.AddTail(att(1, "x"));
    a.AddTail(att(2, "y"));
    CFndAttSectionList b;
    b.AddTail(att(3, "p"));
    b.AddTail(att(4, "q"));
    b.AddTail(att(5, "r"));
    // Assignment keeps the three sections already in b and adds copies of the two from a behind
    // them, giving five.
    b = a;
    EXPECT_EQ((names<CFndAttSectionList, CFndAttSection>(b)), (std::vector<CString>{"p", "q", "r", "x", "y"}));
    // A change made through the copy must not show in the source, which proves that the sections
    // themselves were copied and not just their pointers.
    CFndAttSectionList c(a);
    c.FindByKey(1)->m_name = "changed";
    EXPECT_EQ(a.FindByKey(1)->m_name, "x");
    CDuctSectionList d;
    d.AddTail(duct(1, "a"));
    CDuctSectionList e(d);
    e.FindById(1)->m_value1 = 9.0f;
    EXPECT_EQ(d.FindById(1)->m_value1, 0.0f);
}

TEST(Sections, FindAndRemoveByIdOrKey) {
    CDuctSectionList l;
    l.AddTail(duct(1, "first 1"));
    l.AddTail(duct(2, "two"));
    l.AddTail(duct(1, "second 1"));
    EXPECT_EQ(l.FindById(1)->m_name, "second 1");  // the last one
    EXPECT_EQ(l.FindById(9), nullptr);
    // Removing an id that is not in the list is a quiet no-op.
    l.RemoveById(9);
    EXPECT_EQ(l.GetCount(), 3);
    // With two sections of one id, the one removed is the one deleted (the
    // sanitizer build checks that the other stays valid).
    l.RemoveById(1);
    // Find takes the last match but Remove takes the first, so with a repeated id the section
    // found is not the one removed.
    EXPECT_EQ((names<CDuctSectionList, CDuctSection>(l)), (std::vector<CString>{"two", "second 1"}));
    EXPECT_EQ(l.FindById(1)->m_name, "second 1");

    CFndAttSectionList f;
    f.AddTail(att(7, "a"));
    f.AddTail(att(8, "b"));
    f.AddTail(att(7, "c"));
    EXPECT_EQ(f.FindByKey(7)->m_name, "c");
    f.RemoveByKey(7);
    EXPECT_EQ((names<CFndAttSectionList, CFndAttSection>(f)), (std::vector<CString>{"b", "c"}));
    f.RemoveByKey(8);
    f.RemoveByKey(7);
    EXPECT_TRUE(f.IsEmpty());
    // The list is empty by now, and removing from it must still do nothing.
    f.RemoveByKey(7);
}
