// The construction-code records and the code library file: the stored
// bytes, the record array scheme with shared layers, versions, units and
// the lookups.
#include "test_common.h"

#include "lib_test.h"
#include "records/code_doc.h"
#include "model/model_context.h"

using namespace libtest;

namespace {

// A library with three user codes of three layers each; layer thicknesses
// tell code and layer apart (code c, layer l: 100 c + l).
void three_codes(CCodeEditDoc& doc) {
    for (int c = 1; c <= 3; ++c) {
        const int i = doc.AddUserCode(2, CString(std::string(1, 'W').append(std::to_string(c))));
        for (int l = 1; l <= 3; ++l) {
            auto* layer = new CCodeLayer(0);
            layer->m_thickness = static_cast<float>(100 * c + l);
            doc.m_codes.GetAt(i)->m_layers.Add(layer);
        }
    }
}

std::vector<float> thicknesses(const CCodeEditData& code) {
    std::vector<float> t;
    for (int l = 0; l < code.m_layers.GetSize(); ++l) t.push_back(code.m_layers.GetAt(l)->m_thickness);
    return t;
}

std::size_t find(const Bytes& hay, const Bytes& needle, std::size_t from = 0) {
    auto it = std::search(hay.begin() + static_cast<long>(from), hay.end(), needle.begin(), needle.end());
    return it == hay.end() ? std::string::npos : static_cast<std::size_t>(it - hay.begin());
}

using CodeLibrary = LibTest;

TEST_F(CodeLibrary, NewLibrarySavedAtOnceHasTheFixedBytes) {
    CCodeEditDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const fs::path p = dir / "new.cod";
    ASSERT_TRUE(doc.OnSaveDocument(p.string()));
    EXPECT_EQ(read_file(p), (Bytes{0xAE, 0x47, 0x81, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(CodeLibrary, DeletedCodeIsStoredOnlyInTheFirstPartAndDroppedOnLoading) {
    CCodeEditDoc doc;
    doc.OnNewDocument();
    three_codes(doc);
    doc.m_codes.GetAt(1)->m_deleted = 1;
    const Bytes bytes = doc.StoreBytes();
    // version, N = 3, then the first code under a new-class tag.
    const Bytes head = B().f32(1.01f).i16(3).newClass(0, "CCodeEditData").b;
    ASSERT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(head.size())), head);
    EXPECT_EQ(Bytes(head.end() - 19, head.end() - 13), (Bytes{0xFF, 0xFF, 0, 0, 0x0D, 0}));
    // The later codes refer to class 1: the tag 01 80 before each fields
    // start (code number 2 and 3, kind 0, type 2).
    EXPECT_NE(find(bytes, Bytes{0x01, 0x80, 2, 0, 0, 0, 2, 0}), std::string::npos);
    EXPECT_NE(find(bytes, Bytes{0x01, 0x80, 3, 0, 0, 0, 2, 0}), std::string::npos);
    // M = 2, then the fields of code 1 again without a tag: its number,
    // kind, type and name "W1", its layers as references (count 3, three
    // back-references, M = 3).
    const Bytes second = B().i16(2).i16(1).i16(0).i16(2).text("W1").b;
    EXPECT_NE(find(bytes, second), std::string::npos);

    CCodeEditDoc back;
    ASSERT_TRUE(back.LoadBytes(bytes));
    ASSERT_EQ(back.m_codes.GetSize(), 2);
    EXPECT_EQ(back.m_codes.GetAt(0)->m_codeNumber, 1);
    EXPECT_EQ(back.m_codes.GetAt(1)->m_codeNumber, 3);
    EXPECT_EQ(thicknesses(*back.m_codes.GetAt(0)), (std::vector<float>{101, 102, 103}));
    EXPECT_EQ(thicknesses(*back.m_codes.GetAt(1)), (std::vector<float>{301, 302, 303}));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(back.m_codes.GetAt(i)->m_deleted, 0);
    // Stored again, the library has nothing deleted left: N = M = 2.
    CCodeEditDoc again;
    ASSERT_TRUE(again.LoadBytes(back.StoreBytes()));
    EXPECT_EQ(again.m_codes.GetSize(), 2);
}

TEST_F(CodeLibrary, DeletedLayerIsDroppedAndTheOthersKeepTheirOrder) {
    CCodeEditDoc doc;
    doc.OnNewDocument();
    three_codes(doc);
    doc.m_codes.GetAt(0)->m_layers.GetAt(1)->m_deleted = 1;
    CCodeEditDoc back;
    ASSERT_TRUE(back.LoadBytes(doc.StoreBytes()));
    EXPECT_EQ(thicknesses(*back.m_codes.GetAt(0)), (std::vector<float>{101, 103}));
    EXPECT_EQ(thicknesses(*back.m_codes.GetAt(2)), (std::vector<float>{301, 302, 303}));
}

TEST_F(CodeLibrary, AllCodesDeletedLoadsEmpty) {
    CCodeEditDoc doc;
    doc.OnNewDocument();
    three_codes(doc);
    for (int i = 0; i < 3; ++i) doc.m_codes.GetAt(i)->m_deleted = 1;
    CCodeEditDoc back;
    ASSERT_TRUE(back.LoadBytes(doc.StoreBytes()));
    EXPECT_EQ(back.m_codes.GetSize(), 0);
}

// A second part that gives the first code's slot the layers of a code the
// first part created later: the kept code holds them, the dropped one does
// not free them (the sanitizer build would see a double free or a leak).
TEST_F(CodeLibrary, KeptCodeSharingLayersWithADroppedOneKeepsThem) {
    CCodeEditDoc doc;
    doc.OnNewDocument();
    three_codes(doc);
    doc.m_codes.GetAt(0)->m_deleted = 1;
    CCodeEditDoc back;
    ASSERT_TRUE(back.LoadBytes(doc.StoreBytes()));
    ASSERT_EQ(back.m_codes.GetSize(), 2);
    EXPECT_EQ(back.m_codes.GetAt(0)->m_codeNumber, 2);
    EXPECT_EQ(thicknesses(*back.m_codes.GetAt(0)), (std::vector<float>{201, 202, 203}));
    EXPECT_EQ(thicknesses(*back.m_codes.GetAt(1)), (std::vector<float>{301, 302, 303}));
}

TEST_F(CodeLibrary, NewerVersionIsRefusedWithMessage2861AndTheDocumentEmpty) {
    CCodeEditDoc doc;
    doc.OnNewDocument();
    three_codes(doc);
    const fs::path p = dir / "newer.cod";
    write_file(p, B().f32(1.02f).i16(0).i16(0).i32(0).i16(1).i16(0).b);
    EXPECT_FALSE(doc.OnOpenDocument(p.string()));
    ASSERT_GE(shown().size(), 1u);
    EXPECT_EQ(shown()[0], std::string(LibString(2861)));
    EXPECT_FALSE(LibString(2861).IsEmpty());
    EXPECT_EQ(doc.m_codes.GetSize(), 0);
}

TEST_F(CodeLibrary, Version10OpensAndSavesAsVersion101WithTheUnitWord) {
    const fs::path p = dir / "old.cod";
    // version 1.0, no codes, locked 0, next code 7; no unit word.
    write_file(p, B().f32(1.0f).i16(0).i16(0).i32(0).i16(7).b);
    CCodeEditDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(p.string()));
    EXPECT_EQ(doc.m_nextCode, 7);
    ASSERT_TRUE(doc.OnSaveDocument(p.string()));
    EXPECT_EQ(read_file(p), B().f32(1.01f).i16(0).i16(0).i32(0).i16(7).i16(0).b);
}

TEST_F(CodeLibrary, LockedLibraryIsNeverMarkedModified) {
    const fs::path p = dir / "locked.cod";
    write_file(p, B().f32(1.01f).i16(0).i16(0).i32(1).i16(1).i16(0).b);
    CCodeEditDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(p.string()));
    doc.AddUserCode(2, "W1");
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.IsModified());
    CCodeEditDoc open;
    open.OnNewDocument();
    open.AddUserCode(2, "W1");
    EXPECT_TRUE(open.IsModified());
}

// Opened in imperial units, the library shows inches; saving twice writes
// the metric values read, byte for byte, and a changed value is converted
// back.
TEST_F(CodeLibrary, ImperialLibrarySavedTwiceWritesTheSameMetricBytes) {
    CCodeEditDoc doc;
    doc.OnNewDocument();
    const int i = doc.AddUserCode(2, "W1");
    for (float t : {12.7f, 89.0f, 11.1f, 0.3f}) {
        auto* layer = new CCodeLayer(0);
        layer->m_thickness = t;
        layer->m_res1 = 0.0062f;
        doc.m_codes.GetAt(i)->m_layers.Add(layer);
    }
    const fs::path p = dir / "units.cod";
    ASSERT_TRUE(doc.OnSaveDocument(p.string()));
    const Bytes metric = read_file(p);

    set_code_library_unit_source([] { return 1; });
    CCodeEditDoc shown;
    ASSERT_TRUE(shown.OnOpenDocument(p.string()));
    set_code_library_unit_source(nullptr);
    EXPECT_EQ(shown.m_units, 1);
    // 12.7 mm x 0.03937008 = 0.5 in
    EXPECT_NEAR(shown.m_codes.GetAt(0)->m_layers.GetAt(0)->m_thickness, 0.5f, 1e-6f);
    ASSERT_TRUE(shown.OnSaveDocument(p.string()));
    EXPECT_EQ(read_file(p), metric);
    ASSERT_TRUE(shown.OnSaveDocument(p.string()));
    EXPECT_EQ(read_file(p), metric);
    EXPECT_EQ(shown.m_units, 1);  // still shown in inches

    // A value the user changed (1 inch) is stored as 25.4 mm.
    shown.m_codes.GetAt(0)->m_layers.GetAt(1)->m_thickness = 1.0f;
    ASSERT_TRUE(shown.OnSaveDocument(p.string()));
    CCodeEditDoc back;
    back.LoadFromFile(p.string());
    EXPECT_NEAR(back.m_codes.GetAt(0)->m_layers.GetAt(1)->m_thickness, 25.4f, 1e-3f);
    EXPECT_EQ(back.m_codes.GetAt(0)->m_layers.GetAt(0)->m_thickness, 12.7f);
    EXPECT_EQ(back.m_units, 0);
}

TEST_F(CodeLibrary, UnitLabelTakesThePartOfTheUnitWord) {
    LibraryStrings().LoadText("@text 50001\n|mm;in\n@text 50002\n|mm\n");
    CCodeEditDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.GetUnitLabel(50001), "mm");
    doc.m_units = 1;
    EXPECT_EQ(doc.GetUnitLabel(50001), "in");
    EXPECT_EQ(doc.GetUnitLabel(50002), "");
}

TEST(CodeLayer, MaterialCodes) {
    struct Case {
        int type;
        const char* cat;
        const char* key;
        const char* want;
    } cases[] = {
        {0, "2", "K", "MLA2K"},   {1, "3", "4", "MLB34"},    {2, "1", "5", "MLC15"}, {4, "1", "5", "MLC15"},
        {0, "0", "K", "UserDef "}, {0, "", "", "        "}, {3, "2", "K", ""},      {5, "1", "1", ""},
    };
    for (const auto& c : cases) {
        CCodeLayer l(c.type);
        l.m_cat1 = c.cat;
        l.m_key1 = c.key;
        EXPECT_EQ(l.GetMaterialCode(), c.want) << c.type << " " << c.cat;
    }
    CCodeLayer framed(2);
    framed.m_cat2 = "1";
    framed.m_key2 = "3";
    EXPECT_EQ(framed.GetSecondMaterialCode(), "MLB13");
    CCodeLayer l(1);
    l.SetMaterialCode("ML");
    EXPECT_EQ(l.GetMaterialCode(), "MLB  ");
    l.SetMaterialCode("MLA2K");
    EXPECT_EQ(l.m_cat1, "2");
    EXPECT_EQ(l.m_key1, "K");
}

TEST(CodeLayer, CoreLayerTypes) {
    const int want[] = {5, 6, 2, 3, 4, 0, 0};
    for (int t = 0; t <= 6; ++t) EXPECT_EQ(CCodeLayer(t).GetCoreLayerType(), want[t]) << t;
}

TEST(CodeLayer, DefaultsOfTheTwoConstructors) {
    CCodeLayer typed(4), loaded;
    EXPECT_EQ(typed.m_choice3, 0);
    EXPECT_EQ(typed.m_choice6, 0);
    EXPECT_EQ(loaded.m_choice3, 1);
    EXPECT_EQ(loaded.m_choice6, 1);
    EXPECT_FLOAT_EQ(typed.m_len6, 50.8f);
    EXPECT_EQ(typed.m_windowChoice, 1);
}

// Lengths with 0.03937008; resistance per length with 144.228; a window
// layer's resistances with 5.678263; the plain value never.
TEST(CodeLayer, UnitConversionByQuantity) {
    CCodeLayer wall(0), window(6);
    for (CCodeLayer* l : {&wall, &window}) {
        l->m_thickness = 25.4f;
        l->m_len7 = 254.0f;
        l->m_res1 = 0.0062f;
        l->m_res3 = 1.0f;
        l->m_plain = 0.6f;
        l->ConvertUnits(0);
    }
    EXPECT_NEAR(wall.m_thickness, 1.0f, 1e-6f);
    EXPECT_NEAR(wall.m_len7, 10.0f, 1e-5f);
    EXPECT_NEAR(wall.m_res1, 0.0062f * 144.228f, 1e-6f);
    EXPECT_NEAR(window.m_res1, 0.0062f * 5.678263f, 1e-6f);
    EXPECT_NEAR(window.m_res3, 5.678263f, 1e-5f);
    EXPECT_FLOAT_EQ(window.m_plain, 0.6f);
    wall.ConvertUnits(2);
    EXPECT_NEAR(wall.m_thickness, 25.4f, 1e-4f);
    EXPECT_NEAR(wall.m_res1, 0.0062f, 1e-7f);
}

TEST_F(CodeLibrary, DescriptionsFromTheMaterialLists) {
    CCodeLayer gypsum(0);
    gypsum.m_cat1 = "1";
    gypsum.m_key1 = "1";
    EXPECT_EQ(gypsum.GetDescription(), "Gypsum board");
    CCodeLayer user(0);
    user.m_cat1 = "0";
    EXPECT_EQ(user.GetDescription(), std::string(LibString(6623)));
    CCodeLayer outside(1);
    outside.m_cat1 = "5";
    EXPECT_EQ(outside.GetDescription(), "");
    CCodeLayer air(3);
    air.m_choice6 = 1;
    EXPECT_EQ(air.GetDescription(), std::string(LibString(6626)));
    air.m_choice6 = 2;
    EXPECT_EQ(air.GetDescription(), "Reflective air space");
}

TEST(CodeArray, LookupsAndNames) {
    CCodeEditDataArray a;
    auto add = [&](int number, int kind, int type, const char* name, int deleted) {
        auto* c = new CCodeEditData(number);
        c->m_kind = kind;
        c->m_codeType = type;
        c->m_name = name;
        c->m_deleted = deleted;
        a.Add(c);
    };
    EXPECT_TRUE(a.IsNameUnique("X", 7));
    EXPECT_EQ(a.FindCode(1, 2), nullptr);
    add(1, 0, 2, "OLD", 1);
    add(2, 1, 5, "FAV", 0);
    add(3, 0, 2, "Wall", 0);
    add(3, 0, 2, "Twin", 0);  // a damaged list: the later one is found
    EXPECT_TRUE(a.IsNameUnique("OLD", 7));     // only a deleted record has it
    EXPECT_FALSE(a.IsNameUnique("FAV", 7));    // a live favourite of another type
    EXPECT_TRUE(a.IsNameUnique("FAV", 2));     // its own number
    EXPECT_TRUE(a.IsNameUnique("fav", 7));     // case counts
    EXPECT_EQ(a.FindCodeIndex(3, 2), 3);
    EXPECT_EQ(a.FindCode(1, 2)->m_name, "OLD");  // deleted records are found
    EXPECT_EQ(a.FindCodeIndex(3, 5), -1);
    EXPECT_FALSE(a.IsCodeFree(1, 2, 5));
    EXPECT_TRUE(a.IsCodeFree(0, 1, 2));  // deleted
    EXPECT_TRUE(a.IsCodeFree(0, 2, 5));  // other kind
    EXPECT_FALSE(a.IsCodeFree(0, 3 + 65536, 2));  // compared as int16
    EXPECT_EQ(a.GetAt(1)->GetKey(), "F2");
    EXPECT_EQ(a.GetAt(2)->GetKey(), "D3");
}

TEST(CodeArray, TreeOrderFavouritesFirstThenNaturalNames) {
    CCodeEditData fav, w2, w10;
    fav.m_kind = 1;
    fav.m_name = "Z";
    w2.m_name = "W2";
    w10.m_name = "W10";
    EXPECT_TRUE(w2.IsPlacedAfter(fav));
    EXPECT_FALSE(fav.IsPlacedAfter(w2));
    EXPECT_TRUE(w10.IsPlacedAfter(w2));
    EXPECT_FALSE(w2.IsPlacedAfter(w10));
    // Letters compare without case, digit runs by value.
    const char* pairs[][2] = {{"attic R40", "Basement R12"}, {"wall 2", "Wall 10"}, {"Attic", "basement"}};
    for (auto& p : pairs) {
        CCodeEditData first, second;
        first.m_name = p[0];
        second.m_name = p[1];
        EXPECT_TRUE(second.IsPlacedAfter(first)) << p[0] << " before " << p[1];
        EXPECT_FALSE(first.IsPlacedAfter(second)) << p[0] << " before " << p[1];
    }
}

TEST(CodeArray, LivePositionsAndCopies) {
    CCodeEditData code(4);
    for (int l = 0; l < 3; ++l) code.m_layers.Add(new CCodeLayer(0));
    code.m_layers.GetAt(1)->m_deleted = 1;
    EXPECT_EQ(code.m_layers.GetLiveCount(), 2);
    EXPECT_EQ(code.m_layers.GetLivePosition(0), 1);
    EXPECT_EQ(code.m_layers.GetLivePosition(2), 2);
    EXPECT_EQ(code.m_layers.GetLivePosition(1), 2);  // a deleted one: the live count
    code.m_deleted = 1;
    CCodeEditData copy(code);
    copy.m_layers.GetAt(0)->m_thickness = 9;
    EXPECT_EQ(code.m_layers.GetAt(0)->m_thickness, 0);
    EXPECT_EQ(copy.m_deleted, 1);
    EXPECT_EQ(copy.m_layers.GetAt(1)->m_deleted, 1);
    CCodeEditDataArray a, b;
    a.Add(new CCodeEditData(code));
    b.Append(a);
    EXPECT_NE(b.GetAt(0), a.GetAt(0));
    EXPECT_EQ(b.GetAt(0)->m_layers.GetSize(), 3);
}

TEST_F(CodeLibrary, AddingCodesNumbersThem) {
    CCodeEditDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.AddFavourite(2, "F"), 0);
    EXPECT_EQ(doc.AddUserCode(3, "U"), 1);
    EXPECT_EQ(doc.m_nextCode, 3);
    EXPECT_EQ(doc.m_codes.GetAt(0)->m_kind, 1);
    EXPECT_EQ(doc.m_codes.GetAt(1)->m_kind, 0);
    EXPECT_EQ(doc.FindCode(2, 3), doc.m_codes.GetAt(1));
}

}  // namespace
