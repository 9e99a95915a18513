// Construction codes for the core: resolution of code references and the
// copy of user-defined codes into the core's code blocks.
#include "test_common.h"

#include "bridge_test.h"
#include "records/code_doc.h"

using namespace bridgetest;
using namespace qor;

// Fixture for the code tests: a document whose first record is a house, and a bridge with its code
// library already open. Tests put codes in the library or the house's own list, then either call
// the bridge's Add functions directly or run a transfer over walls, ceilings, floors or windows,
// and read the core's blocks.
class CodesTest : public BridgeTest {
protected:
    // The base setup has to run first. The library is opened here because the helper below adds to
    // m_codeLibrary, and m_house is set by hand so that codes in the document can be found without
    // a whole transfer.
    void SetUp() override {
        BridgeTest::SetUp();
        doc.add<CHouseData>(kTypeHouse, 0);
        bridge->m_house = &doc;
        bridge->OpenCodeLibrary();
    }
    void TearDown() override {
        bridge->CloseCodeLibrary();
        BridgeTest::TearDown();
    }
    // The list keeps the pointer itself, so a test may go on changing the code after adding it and
    // the bridge sees the change. Reopening the library drops what was added here.
    CCodeEditData* library(CCodeEditData* c) {
        bridge->m_codeLibrary->m_codes.Add(c);
        return c;
    }
    CCodeEditData* house(CCodeEditData* c) {
        doc.codes.Add(c);
        return c;
    }
    CWallData* wall(int id, const char* code) {
        auto* w = doc.add<CWallData>(kTypeWall, id, 0, "Wall");
        w->m_code = code;
        return w;
    }
};

// A code already written is reused: both walls refer to D4, so the count stays at 1 and both get
// the same text, the prefix 11 followed by the code's name.
TEST_F(CodesTest, OneUserCodeOnTwoWallsTakesOneSlot) {
    library(makeCode(4, 2, "MyWall", "Double stud wall", 2));
    wall(1, "D4");
    wall(2, "D4");
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(CODAT1.UCODCNT, 1);
    EXPECT_EQ(CODAT2.USTRCD(1).trimmed(), "11MyWall");
    EXPECT_EQ(RAWCHR.WCFCOD(2, 1).trimmed(), "11MyWall");
    EXPECT_EQ(RAWCHR.WCFCOD(2, 2).trimmed(), "11MyWall");
    EXPECT_EQ(CODAT1.NUMLAY(1), 2);
    EXPECT_EQ(CODAT2.UCODSTR(1).trimmed(), "Double stud wall");
    EXPECT_EQ(CODAT2.CODENAME(1).str(), "Double stud wall");  // 16 wide
    EXPECT_EQ(boxes(), 0);
}

// The prefix comes from the code type, and several types share one. The eight codes D10 to D17 are
// all named C, so they yield four different texts, and slots are shared by text rather than by
// reference number.
TEST_F(CodesTest, CodeTypesGiveTheirPrefixes) {
    const struct {
        int type;
        const char* text;
    } cases[] = {{1, "21C"}, {14, "21C"}, {2, "11C"}, {19, "11C"}, {15, "11C"}, {17, "11C"}, {5, "31C"}, {16, "41C"}};
    int n = 0;
    for (auto& c : cases) {
        library(makeCode(static_cast<std::int16_t>(10 + n), c.type, "C", "", 0));
        EXPECT_EQ(bridge->AddStructureCode("D" + std::to_string(10 + n), c.type), c.text) << c.type;
        ++n;
    }
    // A type without a prefix: "?" and a message; the code is written all the same.
    library(makeCode(50, 18, "Slab", "", 0));
    // Type 18 has no prefix of its own, yet the text is not refused: it takes the fifth slot after
    // the four shared ones.
    EXPECT_EQ(bridge->AddStructureCode("D50", 18), "?Slab");
    EXPECT_EQ(box(0), "INTERNAL ERROR: AddStructureCode illegal case!");
    // "21C", "11C", "31C", "41C" each took one slot.
    EXPECT_EQ(CODAT1.UCODCNT, 5);
    EXPECT_EQ(CODAT2.USTRCD(5).trimmed(), "?Slab");
}

// A code is found by number and type together. Both library codes have number 3, and types 1 and
// 14 share the prefix 21, so only the name in the result shows which one was taken.
TEST_F(CodesTest, ACeilingOfType14IsLookedUpAsType14) {
    library(makeCode(3, 1, "Flat", "", 1));
    library(makeCode(3, 14, "Cathedral", "", 1));
    auto* c = doc.add<CCeilingData>(kTypeCeilingKind45, 5, 0, "Ceiling");
    c->m_code = "D3";
    bridge->TransferCeilings(doc, -1, -1);
    EXPECT_EQ(RAWCHR.WCFCOD(1, 1).trimmed(), "21Cathedral");
    // Favourites too: the application's favourite of type 14 first, then the house's library codes.
    c->m_code = "F8";
    // The application's favourites are keyed by reference and type, here F8 and 14, and the
    // standard code they give is sent as it stands.
    host.favourites["F8/14"] = "2421200000";
    bridge->TransferCeilings(doc, -1, -1);
    EXPECT_EQ(RAWCHR.WCFCOD(1, 1).trimmed(), "2421200000");
    // With the application's favourite gone, the search falls through to the house's codes.
    host.favourites.clear();
    auto* fav = house(makeCode(8, 14, "Fav", "", 0));
    // A favourite in the house's list sends its standard code, not a prefix and name, so the text
    // is not 21Fav.
    fav->m_kind = CCodeEditData::kFavourite;
    fav->m_standardCode = "2221300000";
    bridge->TransferCeilings(doc, -1, -1);
    EXPECT_EQ(RAWCHR.WCFCOD(1, 1).trimmed(), "2221300000");
    fav->m_codeType = 1;  // of another type: not found
    bridge->TransferCeilings(doc, -1, -1);
    EXPECT_EQ(RAWCHR.WCFCOD(1, 1).trimmed(), "0000000000");
    // Being the first message box, this also shows that the three transfers before it resolved
    // their codes without a message.
    EXPECT_EQ(box(0), "INTERNAL ERROR: Can't find ceiling code (F8)");
}

// D6 is in both lists and the library's is taken; D7 is only in the house's list and is still
// found. D8 is in neither, and Dx has no number to look up; both give the same Not Found text.
TEST_F(CodesTest, TheLibraryWinsOverTheHousesCodeList) {
    library(makeCode(6, 2, "FromLibrary", "", 0));
    house(makeCode(6, 2, "FromHouse", "", 0));
    house(makeCode(7, 2, "OnlyHouse", "", 0));
    EXPECT_EQ(bridge->AddStructureCode("D6", 2), "11FromLibrary");
    EXPECT_EQ(bridge->AddStructureCode("D7", 2), "11OnlyHouse");
    EXPECT_EQ(bridge->AddStructureCode("D8", 2), "Not Found");
    EXPECT_EQ(bridge->AddStructureCode("Dx", 2), "Not Found");
}

TEST_F(CodesTest, AnImperialLibraryIsConvertedToMetricFirst) {
    CCodeEditData* c = library(makeCode(2, 2, "Imp", "", 1));
    c->m_layers.GetAt(0)->m_res1 = 10.0f;
    c->m_layers.GetAt(0)->m_thickness = 2.0f;  // inches
    // The expected values are made from a copy taken before the bridge sees the code, because the
    // bridge may convert the library's own layer.
    CCodeLayer metric = *c->m_layers.GetAt(0);
    metric.ConvertUnits(2);  // imperial to metric, once
    // Units 1 marks the library as imperial and 0, further down, as metric. The thickness of 2
    // inches must arrive as 2 x 25.4 = 50.8.
    bridge->m_codeLibrary->m_units = 1;
    bridge->AddStructureCode("D2", 2);
    EXPECT_EQ(CODAT1.UCODREL(1, 1, 1), metric.m_res1);
    EXPECT_EQ(CODAT1.UCODREL(1, 1, 2), 2.0f * 25.4f);
    // Used again in the same transfer, the code is not converted twice.
    CCodeEditData* win = library(makeCode(4, 3, "ImpWin", "", 1));
    win->m_layers.GetAt(0)->m_res1 = 3.0f;
    CCodeLayer winMetric = *win->m_layers.GetAt(0);
    winMetric.ConvertUnits(2);
    // The second pass is the real check: a second conversion of the same layer would change r,
    // which carries the layer's first resistance back to the caller.
    for (int i = 0; i < 2; ++i) {
        float sf = 0, r = 0;
        bridge->AddWindowCode("D4", sf, r);
        EXPECT_EQ(r, winMetric.m_res1) << i;
    }
    // A metric library is taken as it is.
    library(makeCode(3, 2, "Met", "", 1))->m_layers.GetAt(0)->m_res1 = 10.0f;
    bridge->m_codeLibrary->m_units = 0;
    bridge->AddStructureCode("D3", 2);
    // This is structure slot 2: D2 took slot 1, and the window code D4 is counted separately and
    // took none.
    EXPECT_EQ(CODAT1.UCODREL(2, 1, 1), 10.0f);
}

// Checks the mapping from layer members to core slots, which follows neither the order nor always
// the values of the layer. In the comments below, w and r number the integer and real members in
// the order they are assigned here.
TEST_F(CodesTest, LayerFieldsGoToTheirCoreSlots) {
    CCodeEditData* c = library(makeCode(1, 2, "L", "", 0));
    auto* l = new CCodeLayer(3);
    l->m_choice1 = 1, l->m_choice2 = 2, l->m_choice3 = 3, l->m_choice4 = 4, l->m_choice5 = 5;
    l->m_list1 = 6, l->m_list2 = 7, l->m_list3 = 8, l->m_choice6 = 9, l->m_windowChoice = 10;
    // r1 .. r12 in the order the layer stores them.
    l->m_thickness = 1.5f, l->m_res1 = 2.5f, l->m_len1 = 3.5f, l->m_len2 = 4.5f, l->m_len3 = 5.5f, l->m_res2 = 6.5f;
    l->m_len4 = 7.5f, l->m_res3 = 8.5f, l->m_len5 = 9.5f, l->m_len6 = 10.5f, l->m_len7 = 11.5f, l->m_plain = 12.5f;
    l->m_option = 0;
    c->m_layers.Add(l);
    auto* second = new CCodeLayer(1);
    second->m_option = 1;
    c->m_layers.Add(second);
    bridge->AddStructureCode("D1", 2);
    const int ints[8] = {3, 3, 9, 2, 7, 9, 8, 2};  // type 3 -> 3; w3; w9 (type 3); w2; w6+1; w8+1; w7+1; flag 0 -> 2
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(CODAT1.UCODINT(1, 1, k), ints[k - 1]) << k;
    // The nine reals are all different, so any swap shows. Three members are not sent: r8 (8.5),
    // r9 (9.5) and r12 (12.5).
    const float reals[9] = {2.5f, 1.5f, 3.5f, 4.5f, 6.5f, 5.5f, 7.5f, 10.5f, 11.5f};  // r2 r1 r3 r4 r6 r5 r7 r10 r11
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(CODAT1.UCODREL(1, 1, k), reals[k - 1]) << k;
    EXPECT_EQ(CODAT1.UCODINT(1, 2, 1), 6);  // layer type 1 -> 6
    EXPECT_EQ(CODAT1.UCODINT(1, 2, 3), 0);  // not type 3: w4
    EXPECT_EQ(CODAT1.UCODINT(1, 2, 8), 1);
    // The material code is cut to the 8 characters the core's field holds.
    EXPECT_EQ(CODAT2.UCODID(1, 1, 1).str(), std::string(l->GetMaterialCode()).substr(0, 8));
}

TEST_F(CodesTest, ACodeWithoutLayersWritesNoLayer) {
    library(makeCode(1, 5, "Empty", "", 0));
    // A marker value: it must survive, since a code without layers still takes a slot and gets its
    // text but must not touch the layer fields.
    CODAT1.UCODINT(1, 1, 1) = 77;
    EXPECT_EQ(bridge->AddStructureCode("D1", 5), "31Empty");
    EXPECT_EQ(CODAT1.NUMLAY(1), 0);
    EXPECT_EQ(CODAT1.UCODINT(1, 1, 1), 77);
}

// Each block has its own limit: 32 structure codes, 10 layers in a code, 8 lintels and 32 window
// codes. Past a limit a code is refused as Not Found, while extra layers are dropped and the code
// is kept.
TEST_F(CodesTest, TheLimitsOfTheCodeBlocksAreKept) {
    for (int i = 1; i <= 33; ++i) library(makeCode(static_cast<std::int16_t>(i), 2, ("W" + std::to_string(i)).c_str(), "", 1));
    for (int i = 1; i <= 32; ++i) EXPECT_EQ(bridge->AddStructureCode("D" + std::to_string(i), 2), "11W" + std::to_string(i));
    // The 33rd: refused with a message; a wall using it sends no code.
    EXPECT_EQ(bridge->AddStructureCode("D33", 2), "Not Found");
    EXPECT_EQ(CODAT1.UCODCNT, 32);
    EXPECT_EQ(boxesWith("at most 32 user-defined construction codes"), 1);
    wall(1, "D33")->m_codeName = "W33";
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(RAWCHR.WCFCOD(2, 1).trimmed(), "0000000000");
    EXPECT_EQ(box(boxes() - 1), "INTERNAL ERROR: Can't find wall user-defined code (D33 = 'W33')");
    // An already written code still resolves.
    EXPECT_EQ(bridge->AddStructureCode("D5", 2), "11W5");

    // Eleven layers: ten written.
    bridge->OpenCodeLibrary();
    library(makeCode(40, 2, "Thick", "", 11));
    bridge->AddStructureCode("D40", 2);
    EXPECT_EQ(CODAT1.NUMLAY(1), 10);
    EXPECT_EQ(boxesWith("at most 10 layers"), 1);

    // Nine lintels: eight written.
    for (int i = 1; i <= 9; ++i) library(makeCode(static_cast<std::int16_t>(60 + i), 13, ("T" + std::to_string(i)).c_str(), "", 1));
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(bridge->AddLintelCode("D" + std::to_string(60 + i)), "LT" + std::to_string(i));
    EXPECT_EQ(bridge->AddLintelCode("D69"), "Not Found");
    EXPECT_EQ(CODAT1.LNTCNT, 8);

    // 33 window codes: 32 written.
    float sf = 0, r = 0;
    for (int i = 1; i <= 33; ++i) library(makeCode(static_cast<std::int16_t>(100 + i), 3, ("G" + std::to_string(i)).c_str(), "", 1));
    for (int i = 1; i <= 32; ++i) bridge->AddWindowCode("D" + std::to_string(100 + i), sf, r);
    EXPECT_EQ(bridge->AddWindowCode("D133", sf, r), "Not Found");
    EXPECT_EQ(CALDAT.NUMUSRWCD, 32);
}

// The code has two layers, but one lintel entry is written, from the first. Texts are cut to the
// core's widths: LHeader2x10 becomes LHeader2 in the 8-wide identifier and LHe in the name.
TEST_F(CodesTest, LintelCodesUseTheirFirstLayer) {
    CCodeEditData* c = library(makeCode(9, 13, "Header2x10", "Built-up header", 2));
    CCodeLayer* l = c->m_layers.GetAt(0);
    l->m_cat1 = "12abc", l->m_cat2 = "x", l->m_key1 = "KEYONE-LONG", l->m_key2 = "K2";
    l->m_res1 = 1.25f, l->m_thickness = 0.1f, l->m_res2 = 2.0f;
    auto* w = wall(1, "1");
    w->m_lintelCode = "D9";
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(RAWCHR.LTLCOD(1, 1).trimmed(), "LHeader2x10");
    EXPECT_EQ(CODAT1.LNTCNT, 1);
    EXPECT_EQ(CODAT2.LCODID(1, 1).str(), "LHeader2");
    EXPECT_EQ(CODAT2.LCODID(1, 2).str(), "KEYONE-L");
    EXPECT_EQ(CODAT2.LCODID(1, 3).trimmed(), "K2");
    EXPECT_EQ(CODAT2.LINTELNAME(1).trimmed(), "LHe");
    EXPECT_EQ(CODAT2.LCODSTR(1).trimmed(), "Built-up header");
    // The categories are texts sent as numbers: the leading digits of 12abc give 12, and x, which
    // has none, gives 0.
    EXPECT_EQ(CODAT1.LNTTYP(1, 1), 12);
    EXPECT_EQ(CODAT1.LNTTYP(1, 2), 0);
    EXPECT_EQ(CODAT1.LCODREL(1, 1), 1.25f);
    EXPECT_EQ(CODAT1.LCODREL(1, 2), 0.1f);
    EXPECT_EQ(CODAT1.LCODREL(1, 3), 2.0f);
    // An unknown lintel code and an unresolved favourite send "000".
    w->m_lintelCode = "D99";
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(RAWCHR.LTLCOD(1, 1).trimmed(), "000");
    // The message depends on the kind of reference: a D code is reported as a user-defined code,
    // an F code as a plain lintel code. The text sent is 000 for both, not the ten zeros used for
    // walls.
    EXPECT_EQ(box(boxes() - 1), "INTERNAL ERROR: Can't find lintel user-defined code (D99)");
    w->m_lintelCode = "F3";
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    EXPECT_EQ(RAWCHR.LTLCOD(1, 1).trimmed(), "000");
    EXPECT_EQ(box(boxes() - 1), "INTERNAL ERROR: Can't find lintel code (F3)");
}

// Two windows share D5, so the code is written once, but its values are also copied into both
// window records.
TEST_F(CodesTest, AWindowCodeGivesEveryWindowItsValuesAndIsWrittenOnce) {
    CCodeEditData* c = library(makeCode(5, 3, "TripleLowE", "Triple glazed", 1));
    CCodeLayer* l = c->m_layers.GetAt(0);
    l->m_res1 = 1.1f, l->m_res2 = 2.2f, l->m_res3 = 3.3f, l->m_len5 = 4.4f, l->m_plain = 0.45f, l->m_windowChoice = 4;
    auto* wl = doc.add<CWallData>(kTypeWall, 1, 0, "Wall");
    (void)wl;
    for (int id : {2, 3}) {
        auto* w = doc.add<CWindowData>(kTypeWindow, id, 1, "Win");
        w->m_code = "D5";
        w->m_parentId = 1;
        w->m_facing = 2;
    }
    bridge->TransferWindows(doc, -1, -1);
    EXPECT_EQ(CALDAT.NUMUSRWCD, 1);
    EXPECT_EQ(CALDATC.USRWCD(1).trimmed(), "0TripleLowE");
    EXPECT_EQ(RAWCHR.UWCDES(1).trimmed(), "Triple glazed");
    EXPECT_EQ(CALDAT.UWCINT(1), 4);
    const float vals[5] = {1.1f, 2.2f, 3.3f, 4.4f, 0.45f};
    // Here the value index comes first and the code's slot second, the reverse of the structure
    // blocks.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(CALDAT.UWCVAL(k, 1), vals[k - 1]) << k;
    // These are positions in the document, not ids: the house is at 0 and the wall at 1, so the
    // windows are at 2 and 3.
    for (int i : {2, 3}) {
        auto* w = doc.at(i)->GetDataAs<CWindowData>();
        EXPECT_EQ(w->m_solarFactor, 0.45f);
        EXPECT_EQ(w->m_calcInsulation, 1.1f);
    }
    EXPECT_EQ(RAWCHR.WINCDE(2, 1).trimmed(), "0TripleLowE");
    EXPECT_EQ(RAWCHR.WINCDE(2, 2).trimmed(), "0TripleLowE");
}

// The Not Found text is internal to the bridge. Walls, ceilings and floors must send ten zeros
// instead, and windows a blank text, each with one message.
TEST_F(CodesTest, UnresolvedUserCodesNeverReachTheCoreAsNotFound) {
    const struct {
        int type;
        const char* message;
    } cases[] = {
        {kTypeCeiling, "INTERNAL ERROR: Can't find ceiling user-defined code (D77)"},
        {kTypeExposedFloor, "INTERNAL ERROR: Can't find floor user-defined code (D77)"},
        {kTypeWall, "INTERNAL ERROR: Can't find wall user-defined code (D77 = 'Name77')"},
    };
    int id = 10;
    for (auto& c : cases) {
        doc.list.DeleteAll();
        doc.add<CHouseData>(kTypeHouse, 0);
        CHouseObject* o = new CHouseObject(id++, 0, "X", c.type);
        doc.list.Add(o);
        // The cast gives null for a record of another type, so just one of these three lines sets
        // a code in each round.
        if (auto* w = o->GetDataAs<CWallData>()) w->m_code = "D77", w->m_codeName = "Name77";
        if (auto* e = o->GetDataAs<CCeilingData>()) e->m_code = "D77";
        if (auto* f = o->GetDataAs<CFloorData>()) f->m_code = "D77";
        // Messages pile up over the rounds, so each round counts from here. All three transfers
        // run, but only the one matching the record may complain.
        const int before = boxes();
        bridge->TransferCeilings(doc, -1, -1);
        bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
        bridge->TransferFloors(doc, -1, -1);
        const int kind = c.type == kTypeCeiling ? 1 : c.type == kTypeWall ? 2 : 4;
        EXPECT_EQ(RAWCHR.WCFCOD(kind, 1).trimmed(), "0000000000") << c.type;
        ASSERT_EQ(boxes() - before, 1);
        EXPECT_EQ(box(boxes() - 1), c.message);
    }
    // A window: its message, and the empty code text.
    doc.add<CWallData>(kTypeWall, 50, 0, "Wall");
    auto* w = doc.add<CWindowData>(kTypeWindow, 51, 50, "Win");
    w->m_code = "D77";
    w->m_parentId = 50;
    // Old text is planted so that a blank result proves the slot was cleared, not merely left
    // alone.
    RAWCHR.WINCDE(1, 1) = "old";
    bridge->TransferWindows(doc, -1, -1);
    EXPECT_TRUE(RAWCHR.WINCDE(1, 1).is_blank());
    EXPECT_EQ(boxesWith("INTERNAL ERROR: Can't find window user-defined code (D77)"), 1);
}

// Opening the library is what starts a new transfer's state: the count and the list of written
// codes are emptied, and codes added to the previous library are gone.
TEST_F(CodesTest, TheCodeStateLastsOneTransfer) {
    library(makeCode(1, 2, "A", "", 1));
    bridge->AddStructureCode("D1", 2);
    bridge->OpenCodeLibrary();
    EXPECT_EQ(bridge->m_structureCodeCount, 0);
    EXPECT_TRUE(bridge->m_structureCodes.empty());
    EXPECT_EQ(bridge->AddStructureCode("D1", 2), "Not Found");  // a fresh, empty library
    // A code library file on disk is read at the start of each transfer.
    coretest::TempDir dir;
    CCodeEditDoc lib;
    lib.m_codes.Add(makeCode(12, 2, "OnDisk", "", 1));
    const std::string p = (dir.path / "codes.cod").string();
    ASSERT_TRUE(lib.OnSaveDocument(p));
    // The path must be set before the library is opened, since the file is read at that moment.
    host.codeLib = p;
    bridge->OpenCodeLibrary();
    EXPECT_EQ(bridge->AddStructureCode("D12", 2), "11OnDisk");
}
