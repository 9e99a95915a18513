// The code library services: lists of one code type, favourites appended
// and updated through a temporary file, user codes sent into the core's
// first slots (checked on the blocks' bytes) and a house's codes copied
// into a library with its keys rewritten.
#include "test_common.h"

#include <sys/wait.h>

#include <cstdio>

#include "codelib_test.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/opening_data.h"

using namespace codelibtest;

namespace {

using Services = CodeLibTest;

// Turns the services' CString lists into standard strings, so they can be compared with a literal
// list in one step.
std::vector<std::string> strs(const std::vector<CString>& v) { return std::vector<std::string>(v.begin(), v.end()); }

TEST_F(Services, ListsTakeTheLiveRecordsOfTheTypeAndKind) {
    CCodeEditDoc doc;
    doc.OnNewDocument();
    // The arguments after the document are number, type, kind and name. Kind 1 gives a key with F
    // and kind 0 one with D, so this record is F1 and the third is D3.
    add(doc, 1, 2, 1, "Fav1")->m_standardCode = "1000000000";
    add(doc, 2, 1, 1, "Fav2")->m_standardCode = "2000000000";
    add(doc, 3, 2, 0, "Wall3");
    add(doc, 4, 2, 1, "Gone")->m_deleted = 1;
    save(doc);
    EXPECT_EQ(strs(codelib::GetFavouriteCodes(2)), (std::vector<std::string>{"Fav1;F1"}));
    EXPECT_EQ(strs(codelib::GetLibraryCodes(2)), (std::vector<std::string>{"Wall3;D3"}));
    // This list puts the key first and the standard code second, unlike the two above, which give
    // the name and then the key.
    EXPECT_EQ(strs(codelib::GetFavouriteKeyList(1)), (std::vector<std::string>{"F2;2000000000"}));
    EXPECT_EQ(codelib::GetFavouriteCodeName(2, "F1"), "1000000000");
    EXPECT_EQ(codelib::GetFavouriteCodeName(2, "F2"), "");  // a favourite of another type
    EXPECT_EQ(codelib::GetFavouriteCodeName(2, "F4"), "");  // deleted
    EXPECT_TRUE(shown().empty());
}

TEST_F(Services, NoLibrarySettingGivesEmptyListsWithoutAMessage_AMissingFileShows2868) {
    // An empty path stands for no library set. Each service then has a quiet answer: an empty
    // list, the key as it came, or an empty string.
    lib.clear();
    EXPECT_TRUE(codelib::GetFavouriteCodes(2).empty());
    EXPECT_TRUE(codelib::GetLibraryCodes(2).empty());
    EXPECT_EQ(codelib::TransferLibraryCodeToCore("D7", 2), "D7");
    EXPECT_EQ(codelib::AppendCodeToLibrary("X", "1000000000", 2, ""), "");
    EXPECT_TRUE(shown().empty());

    // Now a path is set but no file is there, which is an error to report and not a missing
    // setting.
    lib = (dir / "missing.cod").string();
    EXPECT_TRUE(codelib::GetFavouriteCodes(2).empty());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], text(2868));
    EXPECT_EQ(codelib::AppendCodeToLibrary("X", "1000000000", 2, ""), "");
    EXPECT_FALSE(fs::exists(lib));  // never created
}

TEST_F(Services, AppendingNumbersConsecutivelyAndUpdatingKeepsTheUnitWord) {
    CCodeEditDoc doc;
    doc.OnNewDocument();
    add(doc, 1, 2, 1, "Fav1");
    // The counter is put well above the one number in use, so F9 shows that numbers come from the
    // counter; taking the highest number plus one would give F2.
    doc.m_nextCode = 9;
    save(doc);
    EXPECT_EQ(codelib::AppendCodeToLibrary("Mine", "1200000000", 2, ""), "F9");
    EXPECT_EQ(codelib::AppendCodeToLibrary("Mine2", "2000000000", 14, ""), "F10");
    CCodeEditDoc back;
    back.LoadFromFile(lib);
    // 9 and 10 were handed out, so the next free number is 11.
    EXPECT_EQ(back.m_nextCode, 11);
    ASSERT_EQ(back.m_codes.GetSize(), 3);
    EXPECT_EQ(back.m_codes.GetAt(1)->m_name, "Mine");
    EXPECT_EQ(back.m_codes.GetAt(1)->m_description, "Your comment here");
    EXPECT_EQ(back.m_codes.GetAt(2)->m_codeType, 14);
    // Updating: the standard code only; the counter stays.
    EXPECT_EQ(codelib::AppendCodeToLibrary("ignored", "1234567890AB", 2, "F9"), "F9");
    back.LoadFromFile(lib);
    // The code now has twelve characters, and it is stored at full length. The name passed with
    // the update, "ignored", must not replace "Mine".
    EXPECT_EQ(back.m_codes.GetAt(1)->m_standardCode, "1234567890AB");
    EXPECT_EQ(back.m_codes.GetAt(1)->m_name, "Mine");
    EXPECT_EQ(back.m_nextCode, 11);
    EXPECT_FLOAT_EQ(back.m_version, 1.01f);
    // The file ends with the unit word after the counter.
    const Bytes b = read_file(lib);
    ASSERT_GE(b.size(), 2u);
    // The four bytes are the counter 11 as two bytes, low byte first, followed by a word of zero.
    EXPECT_EQ(Bytes(b.end() - 4, b.end()), (Bytes{11, 0, 0, 0}));
    // An unknown favourite changes nothing.
    EXPECT_EQ(codelib::AppendCodeToLibrary("x", "1", 2, "F77"), "");
    // Compared with the bytes read before the call, so even a rewrite with other contents would
    // show.
    EXPECT_EQ(read_file(lib), b);
}

TEST_F(Services, RefusedAppendsLeaveTheFileByteForByte) {
    CCodeEditDoc doc;
    doc.OnNewDocument();
    // The name belongs to a user code of type 5, while the append asks for a favourite of type 2:
    // a name has to be unique across types and kinds.
    add(doc, 1, 5, 0, "Taken");
    save(doc);
    const Bytes before = read_file(lib);
    EXPECT_EQ(codelib::AppendCodeToLibrary("Taken", "1000000000", 2, ""), "");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], text(2793));
    EXPECT_EQ(read_file(lib), before);

    // Open in a library window: 106, nothing written, whatever the key.
    openInEditor = true;
    EXPECT_EQ(codelib::AppendCodeToLibrary("Free", "1000000000", 2, ""), "");
    // Here the key asks for an update and above it for a new code; both must stop at the open
    // library. With the message from the name clash that makes three.
    EXPECT_EQ(codelib::AppendCodeToLibrary("Free", "1000000000", 2, "F1"), "");
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[1], text(106));
    EXPECT_EQ(read_file(lib), before);
}

TEST_F(Services, DamagedLibraryIsReportedAndNothingIsWritten) {
    // The stream is a temporary, destroyed at the end of this statement, so the text is on disk
    // before the next line reads it.
    std::ofstream(lib, std::ios::binary) << "not a library";
    const Bytes before = read_file(lib);
    EXPECT_TRUE(codelib::GetFavouriteCodes(2).empty());
    EXPECT_EQ(codelib::AppendCodeToLibrary("A", "1000000000", 2, ""), "");
    EXPECT_EQ(read_file(lib), before);
    // Reading and appending each report the damage once.
    EXPECT_EQ(shown().size(), 2u);
}

// ---- user codes into the core

class Transfer : public CodeLibTest {
protected:
    // The library filled here has one record for each case of the transfer: a wall of three
    // layers, a window, a lintel and a code of type 18. The fields of a layer get different
    // values, so a value that lands in the wrong place of the core's blocks is noticed.
    void SetUp() override {
        CodeLibTest::SetUp();
        doc.OnNewDocument();
        // A favourite numbered 7 comes first: it is never taken for D7.
        add(doc, 7, 2, 1, "FavSeven");
        // Shares the number 7 with the favourite before it; the kind alone separates D7 from F7.
        CCodeEditData* w = add(doc, 7, 2, 0, "MyWall01");
        w->m_description = "Three-layer wall";
        for (int j = 0; j < 3; ++j) {
            // The layers get the types 0, 2 and 3 in turn, which the core must receive as
            // categories 5, 2 and 3.
            auto* l = new CCodeLayer(j == 1 ? 2 : j == 2 ? 3 : 0);
            // Set on the first layer alone, so both forms are covered: 1 stays 1, and a clear
            // option reaches the core as 2.
            l->m_option = j == 0 ? 1 : 0;
            l->m_choice2 = 12, l->m_choice3 = 13, l->m_choice4 = 14, l->m_choice6 = 16;
            l->m_list1 = 1, l->m_list2 = 2, l->m_list3 = 3;
            // Resistance and thickness grow with the layer, so values taken from the wrong layer
            // differ: the second one has 0.02 and 20.
            l->m_res1 = 0.01f * (j + 1), l->m_thickness = 10.0f * (j + 1), l->m_len1 = 1, l->m_len2 = 2;
            l->m_res2 = 0.02f, l->m_len3 = 3, l->m_len4 = 4, l->m_len6 = 6, l->m_len7 = 7;
            l->m_cat1 = "1", l->m_key1 = "5", l->m_cat2 = "2", l->m_key2 = "3";
            // The list takes the pointer; nothing here deletes a layer.
            w->m_layers.Add(l);
        }
        CCodeEditData* win = add(doc, 8, 3, 0, "AB12");
        win->m_description = "My window";
        auto* wl = new CCodeLayer(6);
        wl->m_windowChoice = 3, wl->m_res1 = 0.5f, wl->m_res2 = 0.4f, wl->m_res3 = 0.3f, wl->m_len5 = 60,
        wl->m_plain = 0.55f;
        win->m_layers.Add(wl);
        CCodeEditData* lin = add(doc, 9, 13, 0, "L1");
        lin->m_description = "Lintel";
        auto* ll = new CCodeLayer(5);
        ll->m_cat1 = "1", ll->m_key1 = "5", ll->m_cat2 = "2", ll->m_key2 = "3";
        ll->m_res1 = 0.0085f, ll->m_thickness = 38, ll->m_res2 = 0.02f;
        lin->m_layers.Add(ll);
        // The name itself looks like a library key, which makes the answer hard to tell from a key
        // handed back unresolved.
        add(doc, 10, 18, 0, "D99");
        save(doc);
        qor::CODAT1.NUMLAY(1) = 77;  // a sentinel: "nothing written"
    }
    CCodeEditDoc doc;
};

TEST_F(Transfer, WallCodeFillsSlotOne) {
    // The eight characters of the name follow the prefix 11, which fills a ten-character code
    // exactly.
    EXPECT_EQ(codelib::TransferLibraryCodeToCore("D7", 2), "11MyWall01");
    using namespace qor;
    EXPECT_EQ(CODAT1.NUMLAY(1), 3);
    // The field is 32 wide: 10 characters of code and 22 blanks.
    EXPECT_EQ(CODAT2.USTRCD(1).str(), "11MyWall01" + std::string(22, ' '));
    // The description field is 30 wide: 16 characters of text and 14 blanks.
    EXPECT_EQ(CODAT2.UCODSTR(1).str(), "Three-layer wall" + std::string(14, ' '));
    EXPECT_EQ(CODAT2.CODENAME(1).str(), "Three-layer wall");
    EXPECT_EQ(CODAT1.UCODCNT, 1);
    // Layer integers: core category, choice 3, choice 4 (choice 6 for an
    // air space), choice 2, list indexes + 1 (1, 3, 2), option 2 when clear.
    const int want[3][8] = {{5, 13, 14, 12, 2, 4, 3, 1}, {2, 13, 14, 12, 2, 4, 3, 2}, {3, 13, 16, 12, 2, 4, 3, 2}};
    // Core arrays count from 1. The stored list indexes 1, 2 and 3 become 2, 3 and 4 and are
    // written in the order first, third, second, which gives the 2, 4, 3 in each row. The third
    // row has 16 where the others have 14, because that layer is the air space.
    for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(CODAT1.UCODINT(1, j, k), want[j - 1][k - 1]) << j << "," << k;
    // Values: first resistance, thickness, lengths 1 and 2, second
    // resistance, lengths 3, 4, 6, 7.
    const float vals[9] = {0.02f, 20, 1, 2, 0.02f, 3, 4, 6, 7};
    for (int k = 1; k <= 9; ++k) EXPECT_FLOAT_EQ(CODAT1.UCODREL(1, 2, k), vals[k - 1]) << k;
    // The indexes are slot, layer and material. A name is ML, a letter, the category, the key and
    // blanks up to eight characters. The letter follows the layer: category 1 with key 5 is MLA15
    // in the first layer but MLC15 in the second.
    EXPECT_EQ(CODAT2.UCODID(1, 1, 1).str(), "MLA15   ");
    EXPECT_EQ(CODAT2.UCODID(1, 2, 1).str(), "MLC15   ");
    // The second material of the layer, made from category 2 and key 3, with the letter B.
    EXPECT_EQ(CODAT2.UCODID(1, 2, 2).str(), "MLB23   ");
}

TEST_F(Transfer, KeysOfAnotherTypeOrKindAreReturnedUnchanged) {
    // The number exists, but as a wall, and the transfer asks for type 1.
    EXPECT_EQ(codelib::TransferLibraryCodeToCore("D7", 1), "D7");
    EXPECT_EQ(codelib::TransferLibraryCodeToCore("F7", 2), "F7");
    // Guards against matching on the start of the key: D70 begins like D7 but is another number.
    EXPECT_EQ(codelib::TransferLibraryCodeToCore("D70", 2), "D70");
    // The sentinel from SetUp is intact, so an unresolved key leaves the core's slot as it was.
    EXPECT_EQ(qor::CODAT1.NUMLAY(1), 77);
    EXPECT_EQ(qor::CODAT1.UCODCNT, 0);
}

TEST_F(Transfer, WindowAndLintelCodesFillTheirOwnSlots) {
    using namespace qor;
    // A window's name gets the single prefix 0, and the result is padded to the 32 characters of
    // its field: 5 and 27 blanks.
    EXPECT_EQ(codelib::TransferLibraryCodeToCore("D8", 3), "0AB12");
    EXPECT_EQ(CALDAT.UWCINT(1), 3);
    EXPECT_EQ(CALDAT.NUMUSRWCD, 1);
    EXPECT_EQ(CALDATC.USRWCD(1).str(), "0AB12" + std::string(27, ' '));
    EXPECT_EQ(RAWCHR.UWCDES(1).trimmed(), "My window");
    const float w[5] = {0.5f, 0.4f, 0.3f, 60, 0.55f};
    // The values come from the three resistances, the fifth length and the plain value, in that
    // order. Here the slot is the last index, while the wall arrays have it first.
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(CALDAT.UWCVAL(k, 1), w[k - 1]);
    // A window has slots of its own, so the wall's layer count must still be the sentinel.
    EXPECT_EQ(CODAT1.NUMLAY(1), 77);

    // Filled with a visible letter beforehand, so that the check below can tell overwritten
    // characters from untouched ones.
    CODAT2.LCODID(1, 1) = "XXXXXXXX";
    // The prefix L and the name L1 give LL1; the double letter is intended.
    EXPECT_EQ(codelib::TransferLibraryCodeToCore("D9", 13), "LL1");
    EXPECT_EQ(CODAT2.LINTELNAME(1).str(), "LL1" + std::string(29, ' '));
    // Only the code's own characters replace the field's start.
    EXPECT_EQ(CODAT2.LCODID(1, 1).str(), "LL1XXXXX");
    // The key and the category of a material go to separate places: the first has key 5 here and
    // category 1 in LNTTYP, the second key 3 and category 2.
    EXPECT_EQ(CODAT2.LCODID(2, 1).str(), "5       ");
    EXPECT_EQ(CODAT2.LCODID(3, 1).str(), "3       ");
    EXPECT_EQ(CODAT1.LNTTYP(1, 1), 1);
    EXPECT_EQ(CODAT1.LNTTYP(2, 1), 2);
    EXPECT_FLOAT_EQ(CODAT1.LCODREL(2, 1), 38);
    EXPECT_EQ(CODAT1.LNTCNT, 1);
}

TEST_F(Transfer, ATypeEighteenCodeNamedWithDIsFoundExplicitly) {
    bool found = false;
    // With no house given, only the library is searched. The answer D99 still looks like a key, so
    // neither its form nor its first letter says whether the search succeeded; the found flag
    // does.
    EXPECT_EQ(codelib::ResolveUserCode(nullptr, "D10", 18, &found), "D99");
    EXPECT_TRUE(found);
    // An unknown key comes back as it was given, and the flag has to be set to false, since the
    // call before left it true.
    EXPECT_EQ(codelib::ResolveUserCode(nullptr, "D11", 18, &found), "D11");
    EXPECT_FALSE(found);
    // The house's own list comes second.
    TestHouse house;
    // Number 11 is not in the library, so this same key can now be resolved through the house
    // alone.
    auto* own = new CCodeEditData(11);
    own->m_codeType = 18, own->m_kind = 0, own->m_name = "SLAB";
    house.codes.Add(own);
    EXPECT_EQ(codelib::ResolveUserCode(&house, "D11", 18, &found), "SLAB");
    EXPECT_TRUE(found);
    // A code of type 18 is passed on under its bare name, with no prefix as walls, windows and
    // lintels have.
    EXPECT_EQ(codelib::TransferHouseCodeToCore(house, "D11", 18), "SLAB");
}

// ---- a house's codes into the library

class CopyHouse : public CodeLibTest {
protected:
    // The library already uses number 1 and hands out 5 next, while the house has its own codes 1
    // and 2. Copying therefore has to renumber: D1 becomes D5 and F2 becomes F6, and fields of the
    // house that hold the old keys must follow.
    void SetUp() override {
        CodeLibTest::SetUp();
        CCodeEditDoc doc;
        doc.OnNewDocument();
        add(doc, 1, 2, 0, "Existing");
        doc.m_nextCode = 5;
        save(doc);
        auto* d1 = new CCodeEditData(1);
        d1->m_codeType = 2, d1->m_kind = 0, d1->m_name = "HouseWall";
        d1->m_layers.Add(new CCodeLayer(0));
        auto* f2 = new CCodeEditData(2);
        f2->m_codeType = 1, f2->m_kind = 1, f2->m_name = "HouseClg", f2->m_standardCode = "2000000000";
        house.codes.Add(d1);
        house.codes.Add(f2);
    }
    TestHouse house;
};

// Fields with the same text are put in places where the key does and does not name a code of that
// type. A rewrite that compared the text alone would change too many of them.
TEST_F(CopyHouse, RenumbersTheCodesAndRewritesEveryMatchingField) {
    auto* wall = house.Add<CWallData>(2, 1);
    wall->m_code = "D1";
    wall->m_lintelCode = "D1";  // a lintel field with a wall code's key: not a lintel code
    auto* clg = house.Add<CCeilingData>(1, 2);
    clg->m_code = "F2";
    auto* clg2 = house.Add<CCeilingData>(14, 3);
    clg2->m_code = "F2";  // type 14 fields name type-14 codes only
    auto* other = house.Add<CWallData>(2, 4);
    other->m_code = "F2";  // a wall field does not name a ceiling favourite
    auto* fnd = house.Add<CFoundationData>(6, 5);
    fnd->foundationKind = 3;
    fnd->interiorWallCode = "D1";
    fnd->ponyWallCode = "D1";
    // Upgrades are kept in a list apart from the house's main objects, and their fields have to be
    // rewritten too.
    auto* up = new CHouseObject(9, 0, "up", 2);
    up->GetDataAs<CWallData>()->m_code = "D1";
    house.upgrades.AddTail(up);

    // The house is changed in place by this call, so the pointers taken above show the new keys
    // directly.
    ASSERT_TRUE(codelib::CopyHouseCodesToLibrary(house));
    EXPECT_EQ(house.codes.GetAt(0)->m_codeNumber, 5);
    EXPECT_EQ(house.codes.GetAt(1)->m_codeNumber, 6);
    EXPECT_EQ(wall->m_code, "D5");
    EXPECT_EQ(wall->m_lintelCode, "D1");
    EXPECT_EQ(clg->m_code, "F6");
    EXPECT_EQ(clg2->m_code, "F2");
    EXPECT_EQ(other->m_code, "F2");
    EXPECT_EQ(fnd->interiorWallCode, "D1");  // kind 3: not looked at
    EXPECT_EQ(fnd->ponyWallCode, "D1");
    EXPECT_EQ(up->GetDataAs<CWallData>()->m_code, "D5");
    EXPECT_TRUE(house.IsModified());

    CCodeEditDoc back;
    back.LoadFromFile(lib);
    ASSERT_EQ(back.m_codes.GetSize(), 3);
    EXPECT_EQ(back.m_codes.GetAt(1)->GetKey(), "D5");
    // The layer added in SetUp must reach the library with its code, not just the record's name
    // and number.
    EXPECT_EQ(back.m_codes.GetAt(1)->m_layers.GetSize(), 1);
    EXPECT_EQ(back.m_codes.GetAt(2)->GetKey(), "F6");
    // Two codes took 5 and 6, so the counter stands at 7.
    EXPECT_EQ(back.m_nextCode, 7);
    EXPECT_TRUE(shown().empty());
}

TEST_F(CopyHouse, ANameTakenIsRenamedToTheNextFreeCodeName) {
    house.codes.GetAt(0)->m_name = "Existing";
    // "Code5" is taken in the library, "Code6" by the house's other code.
    CCodeEditDoc doc;
    // The library is loaded and extended instead of built anew, so "Existing" stays in it and the
    // clash of names remains.
    doc.LoadFromFile(lib);
    add(doc, 5, 5, 1, "Code5");
    // The counter goes back to 5 after the record with number 5 was added, so the search for a
    // free name starts at Code5 and has to pass both taken names.
    doc.m_nextCode = 5;
    save(doc);
    house.codes.GetAt(1)->m_name = "Code6";
    auto* wall = house.Add<CWallData>(2, 1);
    wall->m_code = "D1";
    // The answer is queued before the call because the question is asked in the middle of the
    // copy.
    host.boxes.h.answers = {host::IDYES};
    ASSERT_TRUE(codelib::CopyHouseCodesToLibrary(house));
    ASSERT_FALSE(shown().empty());
    // Code5 and Code6 are taken, so Code7 is offered.
    EXPECT_EQ(shown()[0], FillTexts(text(2791), {"Existing", "Code7"}));
    EXPECT_EQ(house.codes.GetAt(0)->m_name, "Code7");
    // Name and number are separate: the code is called Code7 but keeps the number 5, so the wall's
    // key is D5.
    EXPECT_EQ(wall->m_code, "D5");
}

TEST_F(CopyHouse, ADeclinedRenameKeepsTheCodeOutAndItsKeys) {
    house.codes.GetAt(0)->m_name = "Existing";
    auto* wall = house.Add<CWallData>(2, 1);
    wall->m_code = "D1";
    // Declining is not a failure: the copy goes on with the other codes and still returns true.
    host.boxes.h.answers = {host::IDNO};
    ASSERT_TRUE(codelib::CopyHouseCodesToLibrary(house));
    EXPECT_EQ(house.codes.GetAt(0)->m_name, "Existing");
    EXPECT_EQ(house.codes.GetAt(0)->m_codeNumber, 1);
    // The code did not move, so the wall must go on naming it by its old key in the house.
    EXPECT_EQ(wall->m_code, "D1");
    CCodeEditDoc back;
    back.LoadFromFile(lib);
    EXPECT_EQ(back.m_codes.GetSize(), 2);  // only the favourite came
    // The key is F6 and not F5: number 5 is passed over although the declined code never reached
    // the library.
    EXPECT_EQ(back.m_codes.GetAt(1)->GetKey(), "F6");
}

TEST_F(CopyHouse, AnUnwritableLibraryLeavesTheHouseAsItWas) {
    auto* wall = house.Add<CWallData>(2, 1);
    wall->m_code = "D1";
    openInEditor = true;
    // This refusal must come before any lasting change to the house, so neither the wall's key nor
    // the modified flag may differ afterwards.
    EXPECT_FALSE(codelib::CopyHouseCodesToLibrary(house));
    EXPECT_EQ(shown().back(), text(106));
    EXPECT_EQ(wall->m_code, "D1");
    EXPECT_FALSE(house.IsModified());
    // Cleared so that the next failure comes from the folder and not from the open library.
    openInEditor = false;
    // A library in a folder that cannot be written: the keys come back.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not bind root, so the effect is tested and the checks are left out where
    // writing would succeed.
    const bool writable = ::access(dir.c_str(), W_OK) == 0;  // root writes anyway
    if (!writable) {
        EXPECT_FALSE(codelib::CopyHouseCodesToLibrary(house));
        EXPECT_EQ(wall->m_code, "D1");
        // The number in the house's own list has to return along with the field; restoring one of
        // them would leave D1 naming nothing.
        EXPECT_EQ(house.codes.GetAt(0)->m_codeNumber, 1);
        EXPECT_FALSE(house.IsModified());
    }
    // Put back on both paths, since files cannot be removed from a folder without write
    // permission. The checks above are EXPECTs, which do not return early, so this line is reached
    // after a failure too.
    fs::permissions(dir, fs::perms::owner_all);
}

}  // namespace

namespace {

// Runs the program through the shell and returns all it printed; 2>&1 adds the error output, so a
// failed check can show it. rc is written only if the process could be started, which is why the
// caller sets it to -1 first.
std::string run(const std::string& args, int& rc) {
    const std::string cmd = std::string(RUVOVAR_BINARY) + " --data " + data_folder() + " " + args + " 2>&1";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        // Reads until fread() returns 0, which is the end of the child's output. The pipe is
        // emptied before pclose(), so the child cannot block on a full one while its exit is
        // awaited.
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        rc = WEXITSTATUS(::pclose(p));
    }
    return out;
}

TEST_F(Services, CommandLinePrintsTheCodeAsTheCoreReceivesIt) {
    // Points the program's user data at the test's own folder; the leading blank separates it from
    // the arguments it is added to.
    const std::string user = " --user-data " + (dir / "user").string();
    int rc = -1;
    std::string out = run("--code D12 --type 2" + user, rc);
    EXPECT_EQ(rc, 0) << out;
    // The printed code has the same form as a transferred wall: the prefix 11 and then the name
    // R24WALL.
    EXPECT_NE(out.find("code: 11R24WALL"), std::string::npos) << out;
    EXPECT_NE(out.find("layers: 5"), std::string::npos) << out;
    EXPECT_NE(out.find("effective RSI: "), std::string::npos) << out;
    // A favourite's standard code goes through the core's layer builder.
    out = run("--code F1 --type 2" + user, rc);
    EXPECT_NE(out.find("code: 1010H01220"), std::string::npos) << out;
    // A key of another type is not found.
    out = run("--code D12 --type 1" + user, rc);
    // Exit status 1 means the key was not found for the type; the run with type 4 below ends with
    // 2, so scripts can tell the two apart.
    EXPECT_EQ(rc, 1) << out;
    out = run("--code D12 --type 4" + user, rc);
    EXPECT_EQ(rc, 2) << out;
}

}  // namespace
