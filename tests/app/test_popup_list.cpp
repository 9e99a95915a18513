/*
 * Drives a combo box list whose texts, keys and values come from semicolon-separated resources, on
 * a dialog that holds two plain edits for it to steer. The tests load items, pick one either as
 * the program (SelectIndex) or as the user (SelectFromUser), and look at the selection, the linked
 * controls, the colours and the message boxes. Hidden items pass through a file in the folder that
 * the installed services name, so the services must be set before a list is loaded with
 * exceptions. The last test checks window codes and needs no dialog.
 */
#include "test_common.h"

#include "controls/popup_list.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app_fixture.h"
#include "classlib/archive.h"

using namespace app;

namespace {

// Texts 902 and 903 differ from 900 only in where a part is empty: at the end, and in the middle.
// The parts of 901, 904 and 906 are matched by position with the texts they are loaded with.
const char* kResources = R"(@text 900
|A;B;C
@text 901
|1;2;3
@text 902
|A;B;
@text 903
|A;;C
@text 904
|1.25;7;0.5
@text 905
|Preset;Other;User
@text 906
|0;1;2
@text 2919
|Library codes are not edited here.
@dialog 200
caption|Lists
size|200|100
control|20|combo|5|5|80|60|tabstop ownerdraw|
control|21|edit|90|5|50|12|tabstop|
control|22|edit|90|25|50|12|tabstop|
)";

// Sends the program's user data to a folder the test chooses.
struct Folder : AppServices {
    std::string folder;
    std::string UserDataFolder() const override { return folder; }
};

class PopupList : public apptest::AppTest {
protected:
    dv::CDialog dlg{200};
    CPopupList list;
    Folder services_;
    AppServices* prev_ = nullptr;
    std::filesystem::path dir;
    void SetUp() override {
        AppTest::SetUp();
        apptest::register_text(kResources);
        ASSERT_TRUE(dlg.Create());
        ASSERT_TRUE(list.SubclassDlgItem(20, &dlg));
        // The running test's name is part of the folder name, so two different tests never share a
        // popups file.
        dir = std::filesystem::temp_directory_path() /
              ("ruvovar_popups_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
        services_.folder = dir.string();
        prev_ = set_services(&services_);
    }
    void TearDown() override {
        // The services live in this fixture, so the previous ones go back before it is destroyed.
        set_services(prev_);
        std::filesystem::remove_all(dir);
        AppTest::TearDown();
    }
};

TEST_F(PopupList, SplitsTextsAndKeysAtSemicolons) {
    struct Case {
        unsigned texts;
        int count;
    } cases[] = {{900, 3}, {902, 2}, {903, 3}};
    for (auto& c : cases) {
        // Key "2" stands second in 901, so it is found with each of the three text lists, also
        // where 902 gives only two items for three keys.
        list.LoadItems(c.texts, 901, "2", 0);
        EXPECT_EQ(list.GetCount(), c.count) << c.texts;
        EXPECT_EQ(list.GetSelectedKeyString(), "2") << c.texts;
    }
    EXPECT_EQ(list.GetLBText(1), "");  // "A;;C": the empty part is an item
    // A semicolon at the end closes the last part and adds no empty one.
    EXPECT_EQ(SplitResourceList("A;B;"), (std::vector<std::string>{"A", "B"}));
    // A key that matches nothing leaves the default index.
    list.LoadItemsSelectInt(900, 901, 7, 2);
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(list.GetSelectedKeyInt(), 3);
    list.ResetList();
    // With the list emptied there is no selected key, and "0" is returned in its place.
    EXPECT_EQ(list.GetSelectedKeyString(), "0");
}

TEST_F(PopupList, HiddenItemsComeFromTheUserFile) {
    CListExceptionArray hidden;
    hidden.AddUnique(900, "2", 1);
    hidden.AddUnique(900, "2", 1);  // once only
    hidden.AddUnique(901, "3", 1);  // another list
    EXPECT_EQ(hidden.GetSize(), 2);
    // The array is written to the path the list reads from, so the load below sees these entries.
    ASSERT_TRUE(hidden.WriteFile(popups_file(services_.folder)));

    list.SetExceptionIndex(1);
    // An entry hides an item when list, key and index all match. Here 900, "2" and index 1 do; the
    // entry for key "3" belongs to 901, so "3" stays.
    list.LoadItemsWithExceptions(900, 901, "", 0, 1);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Keys(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(list.GetCurSel(), 0);

    CPopupList other;  // exception index 0: the item stays
    ASSERT_TRUE(other.SubclassDlgItem(20, &dlg));
    other.LoadItemsWithExceptions(900, 901, "2", 0, 1);
    EXPECT_EQ(other.GetCount(), 3);
    EXPECT_EQ(other.GetSelectedKeyString(), "2");

    // A damaged file hides nothing.
    std::ofstream(popups_file(services_.folder), std::ios::binary) << "\x05";
    // The file now holds one byte, too short even for the 16-bit count, so the read fails and all
    // three items are shown.
    list.LoadItemsWithExceptions(900, 901, "", 0, 1);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(PopupList, FileLayoutByteForByte) {
    CListExceptionArray a;
    a.AddUnique(900, "2", 1);
    a.AddUnique(0x01020304, "F12", -1);
    std::string path = popups_file(services_.folder);
    ASSERT_TRUE(a.WriteFile(path));
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Each entry is a 32-bit list id, a length byte with the key's characters, and a 32-bit index,
    // low byte first. So 900 = 0x384 becomes 84 03 00 00, and index -1 becomes four FF bytes.
    std::vector<unsigned char> want = {0x02, 0x00,                                       // count
                                       0x84, 0x03, 0x00, 0x00, 0x01, '2', 0x01, 0x00, 0x00, 0x00,  // 900, "2", 1
                                       0x04, 0x03, 0x02, 0x01, 0x03, 'F', '1', '2', 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(bytes, want);
    CListExceptionArray b;
    ASSERT_TRUE(b.ReadFile(path));
    ASSERT_EQ(b.GetSize(), 2);
    EXPECT_EQ(b.GetAt(1).m_nListId, 0x01020304);
    EXPECT_EQ(b.GetAt(1).m_key, "F12");
    EXPECT_EQ(b.GetAt(1).m_nIndex, -1);
    EXPECT_TRUE(b.Contains(900, "2", 1));
    b.Remove(900, "2", 1);
    EXPECT_FALSE(b.Contains(900, "2", 1));
    // A count larger than the bytes that follow is refused, not allocated.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write("\xff\xff\xff\xff\xff\x7f", 6);
    // The two bytes FF FF announce a 32-bit count, here 0x7FFFFFFF, with nothing behind it.
    EXPECT_FALSE(b.ReadFile(path));
    // The entry that was still in the array is gone too: a failed read leaves it empty rather than
    // half old.
    EXPECT_EQ(b.GetSize(), 0);
}

TEST_F(PopupList, LinkedControlsFollowTheSelection) {
    list.LoadItemsFromResources(905, 906, 904, "0", 0);
    list.SetItemKind(2, CPopupList::kUserSpecified);
    list.LinkControlToUserItem(21);
    list.SetValueControl(22);
    auto* linked = dlg.Item<dv::CEdit>(21);
    // SelectFromUser takes the path of a pick by hand, which also updates the linked controls.
    // Item 2 is the user-specified one, so edit 21 opens for typing.
    list.SelectFromUser(2);
    EXPECT_FALSE(linked->IsReadOnly());
    EXPECT_TRUE(linked->IsWindowEnabled());
    list.SelectFromUser(0);
    // The value "1.25" of item 0 is shown with three decimals.
    EXPECT_EQ(dlg.GetDlgItemText(22), "1.250");
    EXPECT_TRUE(linked->IsReadOnly());
    EXPECT_TRUE(linked->IsWindowEnabled());  // edits only switch read-only
    // Without a value control the linked edit is zeroed.
    CPopupList plain;
    ASSERT_TRUE(plain.SubclassDlgItem(20, &dlg));
    plain.LoadItemsFromResources(905, 906, 904, "2", 0);
    plain.SetItemKind(2, CPopupList::kUserSpecified);
    plain.LinkControlToUserItem(21);
    // A value other than zero, so that the "0" below can only come from the selection.
    linked->SetWindowText("4.5");
    plain.SelectFromUser(1);
    EXPECT_EQ(linked->GetWindowText(), "0");
    EXPECT_TRUE(linked->IsReadOnly());
    // With enabling in use the control is disabled instead.
    plain.SetUseEnable();
    plain.SelectFromUser(0);
    EXPECT_FALSE(linked->IsWindowEnabled());
    plain.SelectFromUser(2);
    EXPECT_TRUE(linked->IsWindowEnabled());
}

TEST_F(PopupList, CtrlOnALibraryCodeShowsTheMessageAndGoesBack) {
    list.SetCodeType(3);
    list.LoadItems(900, 901, "2", 0);
    list.SelectIndex(1);
    // A code not yet in the list is appended, so these two become items 3 and 4 behind the three
    // loaded ones.
    list.SelectOrAddCode("D7", "LIBCODE");
    list.SelectOrAddCode("F2", "FAV");
    EXPECT_EQ(list.GetItemData(3), unsigned(CPopupList::kLibrary));
    EXPECT_EQ(list.GetItemData(4), unsigned(CPopupList::kFavourite));
    // Makes item 1 the last selection, the one the refused edit has to return to.
    list.SelectIndex(1);
    dv::set_key_down(dv::VK_CONTROL, true);
    list.SelectFromUser(3);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Library codes are not edited here.");
    EXPECT_EQ(list.GetCurSel(), 1);
    // Without Ctrl the library code is simply chosen.
    dv::set_key_down(dv::VK_CONTROL, false);
    list.SelectFromUser(3);
    EXPECT_EQ(list.GetCurSel(), 3);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(PopupList, FavouritesDrawRedAndLibraryCodesBlue) {
    list.AddItem("plain", "1");
    list.AddItem("fav", "F1");
    list.AddItem("lib", "D1");
    list.AddItem("off", "6");
    list.SetItemKind(1, CPopupList::kFavourite);
    list.SetItemKind(2, CPopupList::kLibrary);
    list.SetItemKind(3, CPopupList::kInactive);
    // The colour of a kind wins over the highlight's text colour; only the plain item changes its
    // text colour when selected. The background turns to the highlight in either case.
    for (bool selected : {false, true}) {
        EXPECT_EQ(list.PaintItem(1, selected).text_color, dv::RGB(255, 0, 0));
        EXPECT_EQ(list.PaintItem(2, selected).text_color, dv::RGB(0, 0, 255));
        EXPECT_EQ(list.PaintItem(3, selected).text_color, dv::kGrayText);
    }
    EXPECT_EQ(list.PaintItem(0, true).text_color, dv::kHighlightText);
    EXPECT_EQ(list.PaintItem(0, true).back_color, dv::kHighlight);
    EXPECT_EQ(list.PaintItem(1, true).back_color, dv::kHighlight);
}

TEST_F(PopupList, CodeSelectorAddsOrEditsItems) {
    // Stands in for the code dialog. It keeps the request before overwriting it, so a test can see
    // what the list passed in, and it fills in a name even when it reports Cancel.
    struct Selector : Folder {
        bool ok = true, unchanged = false;
        CodeSelection seen;
        bool ChooseCode(CodeSelection& s) override {
            seen = s;
            s.name = "1203400000";
            s.text = ok ? "Wall R20" : "";
            s.favourite_ref = "";
            s.unchanged = unchanged;
            return ok;
        }
    } sel;
    set_services(&sel);
    list.SetCodeType(2);
    list.AddItem("Choose...", "0");
    list.SetItemKind(0, CPopupList::kChooseCode);
    list.AddItem("Old", "1");
    list.SelectIndex(1);
    // Item 0 is a command and not a choice: picking it calls ChooseCode, and the code that comes
    // back is appended and selected.
    list.SelectFromUser(0);  // pick mode appends
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetLBText(2), "Wall R20");
    EXPECT_EQ(list.Keys()[2], "1203400000");
    EXPECT_EQ(list.GetSelectedKind(), int(CPopupList::kChosenCode));
    EXPECT_EQ(sel.seen.name, "");  // "Old" stands for no code
    // Picked again, the selector opens on the code shown; OK with nothing
    // changed in it is no choice.
    sel.unchanged = true;
    list.SelectFromUser(0);
    EXPECT_EQ(sel.seen.name, "1203400000");
    EXPECT_FALSE(sel.seen.edit);
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(list.GetCount(), 3);
    sel.unchanged = false;
    sel.ok = false;  // Cancel goes back to the last selection
    list.SelectIndex(1);
    list.SelectFromUser(0);
    // The refused result was filled in as well, yet nothing is added and the selection made before
    // the pick returns.
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(WindowCode, PatternPerPosition) {
    struct Case {
        const char* name;
        const char* text;
        bool valid;
    } cases[] = {
        {"0000", "abcd", true},       {"8B", "xx", true},           {"8C", "xx", false},
        {"9", "x", false},            {"0000000000", "1234567890", true},
        {"0123456789", "xxxxxxxxxx", false},  // position 8 allows 0-7 only
        {"00000000000", "xxxxxxxxxxx", false},  // 11 characters: never
        {"000", "xx", false},         // lengths differ
        {"0a", "xx", false},          {"", "", true},
        {"8BF8TC9B75", "xxxxxxxxxx", true},  // the last allowed character of each position
    };
    // Each position has its own highest character, and the text counts only by its length.
    // Position 8, counted from 0, ends at '7': "0123456789" has '8' there and fails, "8BF8TC9B75"
    // has '7' and passes. Small letters are refused, as "0a" shows.
    for (auto& c : cases) EXPECT_EQ(IsValidWindowCode(c.name, c.text), c.valid) << c.name;
}

}  // namespace
