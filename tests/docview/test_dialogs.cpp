/*
 * Runs dialogs, property sheets, single controls and user-input marks against a scripted host. The
 * fixture parses one text of templates and registers it for both languages before a test starts,
 * so a test names just a dialog number. A modal run is steered by a function pushed on
 * host.h.modal_scripts beforehand, which works the controls while DoModal is still running;
 * message boxes are read back from host.boxes.h.shown. Focus, language and registered resources
 * outlive a single test, which is why the fixture resets them.
 */
#include "test_common.h"

#include <gtest/gtest.h>

#include "docview/dialog.h"
#include "docview/host.h"
#include "docview/user_input.h"

namespace {

using namespace dv;

// The texts are the messages of the number checks, with placeholders where limits are filled in. A
// control line holds number, kind, x, y, width, height, styles and text, so a closing bar stands
// for an empty text. In dialog 500 the word group on 13 and again on 16 bounds the radio buttons
// 13 to 15.
const char* kTemplates = R"(@text 61457
|Please enter an integer.
@text 61459
|Please enter an integer between %d and %d.
@text 61460
|Please enter a number between %s and %s.
@dialog 500
caption|Exchange
size|200|120
control|10|edit|5|5|50|12|tabstop group|
control|11|edit|5|20|50|12|tabstop|
control|12|edit|5|35|50|12|tabstop|
control|13|radio|5|50|50|10|tabstop group|One
control|14|radio|5|60|50|10||Two
control|15|radio|5|70|50|10||Three
control|16|check3|5|85|50|10|tabstop group|Maybe
control|1|defbutton|100|100|40|14|tabstop group|OK
control|2|button|150|100|40|14|tabstop|Cancel
@dialog 501
caption|Page one
size|100|60
control|20|edit|5|5|50|12|tabstop|
@dialog 502
caption|Page two
size|150|80
control|30|edit|5|5|50|12|tabstop|
@dialog 503
caption|A list
size|150|80
control|40|combo|5|5|80|60|tabstop|
)";

struct Dialogs : ::testing::Test {
    ScopedHost host;
    void SetUp() override {
        reset_resources();
        ResourceSet s;
        std::string err;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on
        // half-read templates.
        ASSERT_TRUE(parse_resources(kTemplates, s, &err)) << err;
        register_resources(English, s);
        // Both languages get the same set, so a change of language alters how numbers are written
        // but not which dialogs and messages are found.
        register_resources(French, s);
        CWnd::ResetFocus();
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT does not reach its own set_language(English), so
        // the language is put back here for the next one.
        set_language(English);
        reset_resources();
        CWnd::ResetFocus();
    }
};

class Exchange : public CDialog {
public:
    Exchange() : CDialog(500) {}
    int count = 5;
    float ratio = 0.25f;
    std::string name = "north";
    // Offset from the first radio button of the group: 13 is 0, so 1 stands for control 14.
    int choice = 1;
    int maybe = 2;
    // Serves both directions: the members fill the controls before the script runs, and OK reads
    // the controls back. DDV_MinMaxInt is given no control number, so it stands straight after the
    // DDX_Text of control 10, the field that must have the focus when the range is broken.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 10, count);
        DDV_MinMaxInt(dx, count, 1, 9);
        DDX_Text(dx, 11, ratio);
        DDX_Text(dx, 12, name);
        DDX_Radio(dx, 13, choice);
        DDX_Check(dx, 16, maybe);
    }
};

TEST_F(Dialogs, DataExchangeBothWaysAndRangeKeepsTheDialogOpen) {
    Exchange dlg;
    // The script has to be queued before DoModal, which runs it and returns after it is done.
    host.h.modal_scripts.push_back([this](CDialog& d) {
        // Members reached the controls.
        EXPECT_EQ(d.GetDlgItemText(10), "5");
        EXPECT_EQ(d.GetDlgItemText(11), "0.25");
        EXPECT_EQ(d.GetDlgItemText(12), "north");
        EXPECT_EQ(d.IsDlgButtonChecked(14), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(16), 2);
        // An out-of-range integer: the message, the dialog stays open and
        // the field has the focus.
        d.SetDlgItemText(10, "12");
        // 12 lies outside 1 to 9, so the exchange started by OK fails, the dialog does not end and
        // the script can go on with the same controls.
        d.Item<CButton>(IDOK)->Click();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(host.boxes.h.shown.back().text, "Please enter an integer between 1 and 9.");
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(10));
        // Text that is no integer fails in the conversion, before there is a value to compare,
        // hence the message without limits.
        d.SetDlgItemText(10, "x");
        d.Item<CButton>(IDOK)->Click();
        EXPECT_EQ(host.boxes.h.shown.back().text, "Please enter an integer.");
        // Any number is taken for the float; radio and three-state check.
        d.SetDlgItemText(10, "7");
        d.SetDlgItemText(11, "-1e3");
        d.SetDlgItemText(12, "south");
        d.Item<CButton>(15)->Click();
        d.Item<CButton>(16)->Click();  // 2 -> 0
        d.Item<CButton>(IDOK)->Click();
        EXPECT_TRUE(d.IsEnded());
        return IDOK;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.count, 7);
    EXPECT_EQ(dlg.ratio, -1000.0f);
    EXPECT_EQ(dlg.name, "south");
    EXPECT_EQ(dlg.choice, 2);
    EXPECT_EQ(dlg.maybe, 0);
    EXPECT_FALSE(dlg.IsWindow());
    // One box for 12 and one for x; the accepted click adds none.
    EXPECT_EQ(host.boxes.h.shown.size(), 2u);
    // The command-line host cancels at once.
    ScriptedHost none;
    // set_host returns the host it replaces; it is kept so that the fixture's host is back in
    // place before the test ends.
    Host* prev = set_host(nullptr);
    Exchange other;
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    set_host(prev);
}

// A real field shows and reads the language's decimal sign: a comma in
// French (a point read too), a point in English (a comma refused).
class Reals : public CDialog {
public:
    Reals() : CDialog(500) {}
    float ratio = 2.5f;
    double area = 0.125;
    // The starting area of 0.125 is below the lower limit of 0.5, yet Create has to succeed and
    // show it: the range stops values read from the controls, not values written to them.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 11, ratio);
        DDX_Text(dx, 12, area);
        DDV_MinMaxDouble(dx, area, 0.5, 99.5);
    }
};

TEST_F(Dialogs, RealsTakeTheDecimalSignOfTheLanguage) {
    struct Case {
        Language lang;
        const char* typed;
        bool taken;
        double value;
    } cases[] = {
        {French, "3,75", true, 3.75},  {French, " 3.75 ", true, 3.75}, {French, "-1,5e1", true, -15},
        {French, "3,7,5", false, 0},   {French, "3,75x", false, 0},    {English, "3.75", true, 3.75},
        {English, "3,75", false, 0},   {English, "", false, 0},
    };
    for (const Case& c : cases) {
        // The language is set before Create because the members are written into the controls
        // while the dialog is made.
        set_language(c.lang);
        Reals dlg;
        ASSERT_TRUE(dlg.Create());
        const bool fr = c.lang == French;
        EXPECT_EQ(dlg.GetDlgItemText(11), fr ? "2,5" : "2.5");
        EXPECT_EQ(dlg.GetDlgItemText(12), fr ? "0,125" : "0.125");
        dlg.SetDlgItemText(11, c.typed);
        // 7 lies within 0.5 to 99.5, so the outcome depends on control 11 alone.
        dlg.SetDlgItemText(12, "7");
        // Boxes pile up over the cases, so the count is taken here and compared as a difference: a
        // refusal adds one, a number taken adds none.
        const std::size_t boxes = host.boxes.h.shown.size();
        EXPECT_EQ(dlg.UpdateData(true), c.taken) << c.typed;
        EXPECT_EQ(host.boxes.h.shown.size(), boxes + (c.taken ? 0 : 1)) << c.typed;
        EXPECT_EQ(dlg.ratio, c.taken ? static_cast<float>(c.value) : 2.5f) << c.typed;
        // The range message writes its limits with the same sign.
        dlg.SetDlgItemText(11, "1");
        // The 1 in control 11 is readable in either language, so the exchange gets past it and
        // fails on 100, which is over 99.5.
        dlg.SetDlgItemText(12, "100");
        EXPECT_FALSE(dlg.UpdateData(true));
        EXPECT_NE(host.boxes.h.shown.back().text.find(fr ? "0,5" : "0.5"), std::string::npos) << host.boxes.h.shown.back().text;
        EXPECT_NE(host.boxes.h.shown.back().text.find(fr ? "99,5" : "99.5"), std::string::npos);
        dlg.DestroyWindow();
    }
    set_language(English);
}

// Control 11 at 5, 20 with size 50 x 12 becomes 7, 32 with size 75 x 19: position and size are
// converted apart and drop their fractions. The bottom edge is therefore 32 + 19 = 51, not the 52
// that converting the lower edge of 32 units would give.
TEST_F(Dialogs, ModelessDialogAndTabOrder) {
    CDialog dlg(500);
    ASSERT_TRUE(dlg.Create());
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(10));
    // Positions in dialog units become pixels (6 x 13 font: x/4*6, y/8*13).
    EXPECT_EQ(dlg.GetDlgItem(11)->GetRect(), CRect(7, 32, 82, 51));
    dispatch_key(CWnd::GetFocus(), VK_TAB, '\t');
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(11));
    dlg.GetDlgItem(12)->EnableWindow(false);  // disabled controls are skipped
    dispatch_key(CWnd::GetFocus(), VK_TAB, '\t');
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(13));
    // Shift turns Tab backwards, from 13 past the disabled 12 to 11. The key state is not tied to
    // the dialog, so it is released before another key is sent.
    set_key_down(VK_SHIFT, true);
    dispatch_key(CWnd::GetFocus(), VK_TAB, '\t');
    set_key_down(VK_SHIFT, false);
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(11));
    // Typed characters reach the focused edit.
    dispatch_key(CWnd::GetFocus(), 0, 'a');
    EXPECT_EQ(dlg.GetDlgItemText(11), "a");
    // No template has this number. DoModal then gives -1, which a caller can tell from IDCANCEL.
    CDialog missing(9999);
    EXPECT_FALSE(missing.Create());
    EXPECT_EQ(missing.DoModal(), -1);
}

// Counts how often the sheet initialises and applies a page, then passes on to the base class so
// that the page still behaves as a normal one.
class CountingPage : public CPropertyPage {
public:
    explicit CountingPage(unsigned id) : CPropertyPage(id) {}
    int inits = 0, applies = 0;
    // Answer to the sheet's Next button: 0 lets it move on, -1 keeps the page.
    long next = 0;
    bool OnInitDialog() override {
        ++inits;
        return CPropertyPage::OnInitDialog();
    }
    bool OnApply() override {
        ++applies;
        return CPropertyPage::OnApply();
    }
    long OnWizardNext() override { return next; }
};

TEST_F(Dialogs, SheetCreatesPagesWhenShownAndAppliesShownOnes) {
    CPropertySheet sheet("Sheet");
    CountingPage one(501), two(502);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    EXPECT_EQ(sheet.GetActivePage(), nullptr);  // no window yet
    EXPECT_FALSE(sheet.PressButton(CPropertySheet::PSBTN_APPLYNOW));
    ASSERT_TRUE(sheet.Create(nullptr));
    EXPECT_EQ(sheet.GetActivePage(), &one);
    EXPECT_TRUE(one.IsWindow());
    // A page gets its window when it is first shown, so the second page has none yet.
    EXPECT_FALSE(two.IsWindow());
    EXPECT_EQ(one.GetCaption(), "Page one");
    CButton* apply = sheet.GetButton(ID_APPLY_NOW);
    ASSERT_TRUE(apply);
    EXPECT_FALSE(apply->IsWindowEnabled());
    one.SetModified();
    EXPECT_TRUE(apply->IsWindowEnabled());
    apply->Click();
    EXPECT_EQ(one.applies, 1);
    // Apply goes to pages that have been created; this one has had no window so far and is passed
    // over.
    EXPECT_EQ(two.applies, 0);
    EXPECT_FALSE(apply->IsWindowEnabled());
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(two.inits, 1);
    sheet.SetActivePage(0);
    sheet.SetActivePage(1);
    EXPECT_EQ(two.inits, 1);  // created once
    EXPECT_FALSE(one.IsWindowVisible());
    // Both pages are asked now, the hidden one too, though neither has called SetModified since
    // the last Apply.
    sheet.PressButton(CPropertySheet::PSBTN_APPLYNOW);
    EXPECT_EQ(one.applies, 2);
    EXPECT_EQ(two.applies, 1);
    // The page removed is the one showing, so the sheet has to fall back to the page that is left.
    sheet.RemovePage(&two);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &one);
}

TEST_F(Dialogs, WizardPageRefusingNextStays) {
    CPropertySheet sheet("Wizard");
    CountingPage one(501), two(502);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.SetWizardMode();
    host.h.modal_scripts.push_back([&](CDialog&) {
        EXPECT_TRUE(sheet.GetButton(ID_WIZBACK));
        EXPECT_TRUE(sheet.GetButton(ID_WIZNEXT));
        EXPECT_TRUE(sheet.GetButton(ID_WIZFINISH));
        EXPECT_FALSE(sheet.GetButton(ID_APPLY_NOW));
        one.next = -1;
        sheet.GetButton(ID_WIZNEXT)->Click();
        EXPECT_EQ(sheet.GetActivePage(), &one);
        one.next = 0;
        sheet.GetButton(ID_WIZNEXT)->Click();
        EXPECT_EQ(sheet.GetActivePage(), &two);
        // Next and Finish share one place, so the flags decide which of them is visible.
        sheet.SetWizardButtons(CPropertySheet::PSWIZB_BACK | CPropertySheet::PSWIZB_FINISH);
        EXPECT_TRUE(sheet.GetButton(ID_WIZFINISH)->IsWindowVisible());
        EXPECT_FALSE(sheet.GetButton(ID_WIZNEXT)->IsWindowVisible());
        EXPECT_EQ(sheet.GetButton(ID_WIZFINISH)->GetRect(), sheet.GetButton(ID_WIZNEXT)->GetRect());
        sheet.GetButton(ID_WIZBACK)->Click();
        EXPECT_EQ(sheet.GetActivePage(), &one);
        sheet.PressButton(CPropertySheet::PSBTN_FINISH);
        return 0;
    });
    // The script returns 0, so the result comes from the Finish press that ended the sheet.
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_FALSE(one.IsWindow());
}

TEST_F(Dialogs, ControlStates) {
    CDialog dlg(500);
    ASSERT_TRUE(dlg.Create());
    // Edit: limit, selection, read-only.
    CEdit e;
    // The object takes the place of control 12, so work done through it and through the dialog's
    // number 12 reaches the same control. The spin button further down relies on this.
    ASSERT_TRUE(e.SubclassDlgItem(12, &dlg));
    EXPECT_EQ(dlg.GetDlgItem(12), &e);
    e.SetLimitText(4);
    for (char c : std::string("abcdef")) e.OnChar(static_cast<unsigned>(c));
    EXPECT_EQ(e.GetWindowText(), "abcd");
    // Selects "bc", from 1 up to but not including 3, so the typed X replaces both letters.
    e.SetSel(1, 3);
    e.OnChar('X');
    EXPECT_EQ(e.GetWindowText(), "aXd");
    e.SetReadOnly();
    e.OnChar('Y');
    EXPECT_EQ(e.GetWindowText(), "aXd");
    // Tree: images, data, label editing with a limit, drag and drop.
    CTreeCtrl tree;
    tree.CreateWindow("", WS_VISIBLE, nullptr, 1);
    tree.MoveWindow(CRect(0, 0, 200, 200));
    auto house = tree.InsertItem("House", 0, 1);
    auto wall = tree.InsertItem("Wall", 2, 3, house);
    auto door = tree.InsertItem("Door", 4, 5, house);
    tree.SetItemData(door, 42);
    EXPECT_EQ(tree.GetItemData(door), 42u);
    EXPECT_EQ(tree.GetNextSiblingItem(wall), door);
    int img, sel;
    tree.GetItemImage(wall, img, sel);
    EXPECT_EQ(img * 10 + sel, 23);
    // The image list names the pictures: the selected image while selected,
    // none past the list's end.
    tree.SetImageList({130, 131, 132, 133});
    // An item's images are positions in the list: 2 gives 132 and, when selected, 3 gives 133. The
    // door's 4 is past the four entries and 999 is no item, so both give 0.
    EXPECT_EQ(tree.GetItemPicture(wall), 132u);
    tree.SelectItem(wall);
    EXPECT_EQ(tree.GetItemPicture(wall), 133u);
    EXPECT_EQ(tree.GetItemPicture(door), 0u);
    EXPECT_EQ(tree.GetItemPicture(999), 0u);
    tree.SelectItem(0);
    tree.SetLabelLimit(6);
    ASSERT_TRUE(tree.EditLabel(wall));
    // The limit cuts the finished label to six characters, blank included, instead of refusing it.
    EXPECT_TRUE(tree.EndEditLabel("North wall", false));
    EXPECT_EQ(tree.GetItemText(wall), "North ");
    tree.EditLabel(wall);
    EXPECT_FALSE(tree.EndEditLabel("x", true));
    EXPECT_EQ(tree.GetItemText(wall), "North ");
    // The row is y / 16 over the visible items: 20 falls in row 1, 40 in row 2, and 60 in row 3,
    // which is empty.
    EXPECT_EQ(tree.HitTest({5, 20}), wall);  // rows of 16 pixels
    EXPECT_EQ(tree.HitTest({5, 40}), door);
    EXPECT_EQ(tree.HitTest({5, 60}), 0);
    tree.BeginDrag(door);
    tree.DragOver({5, 18});
    EXPECT_EQ(tree.GetDropHilightItem(), wall);
    tree.Drop({5, 18});
    EXPECT_EQ(tree.LastDrop(), std::make_pair(door, wall));
    tree.Expand(house, false);
    EXPECT_EQ(tree.VisibleItems().size(), 1u);
    tree.DeleteItem(house);
    EXPECT_EQ(tree.GetCount(), 0);
    // Report list: sub-items, header pictures, states, sorting by data.
    CListCtrl list;
    list.InsertColumn(0, "Name");
    list.InsertColumn(1, "Value", CListCtrl::LVCFMT_RIGHT, 50);
    list.SetHeaderBitmap(1, 30100);
    for (int i = 0; i < 3; ++i) {
        list.InsertItem(i, "row" + std::to_string(i));
        list.SetItemText(i, 1, std::to_string(10 - i));
        list.SetItemData(i, static_cast<std::uintptr_t>(10 - i));
    }
    list.SetItemState(0, CListCtrl::LVIS_DROPHILITED, CListCtrl::LVIS_DROPHILITED);
    // Compares the item data, not the texts, where "10" would come before "8". The data are 10, 9
    // and 8, so the order of the rows is reversed.
    list.SortItems([](std::uintptr_t a, std::uintptr_t b, std::uintptr_t) { return a < b ? -1 : a > b ? 1 : 0; }, 0);
    EXPECT_EQ(list.GetItemText(0, 0), "row2");
    EXPECT_EQ(list.GetItemText(2, 1), "10");
    // The highlight was set at index 0 and is found at index 2: a state belongs to its row and
    // moves with it.
    EXPECT_EQ(list.GetItemState(2, CListCtrl::LVIS_DROPHILITED), unsigned(CListCtrl::LVIS_DROPHILITED));
    EXPECT_EQ(list.GetHeaderBitmap(1), 30100u);
    // Progress, spin with its buddy, date.
    CProgressCtrl p;
    p.SetRange(0, 20);
    p.SetStep(15);
    // The first step reaches 15; the second would reach 30, past 20, and starts again at 0 rather
    // than at the remaining 10.
    p.StepIt();
    p.StepIt();
    EXPECT_EQ(p.GetPos(), 0);  // wraps past the top
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.SubclassDlgItem(2, &dlg));
    spin.SetBuddy(12);
    spin.SetRange(0, 3);
    e.SetReadOnly(false);
    // Five steps stop at the upper limit of 3, and the buddy, control 12, shows the limited value.
    spin.Step(5);
    EXPECT_EQ(spin.GetPos(), 3);
    EXPECT_EQ(e.GetWindowText(), "3");
    CDateTimeCtrl date;
    EXPECT_FALSE(date.SetTime(2023, 2, 29));
    EXPECT_TRUE(date.SetTime(2024, 2, 29));
}

}  // namespace

namespace {

using namespace dv;

// The user's input marks the control and every window holding it; the
// program's own filling of a control marks nothing, and a window told to
// forget (or made again) starts without any.
TEST_F(Dialogs, UserInputIsNotedForTheControlAndTheWindowsHoldingIt) {
    // Two dialogs made from one template hold controls with the same numbers, so a mark kept by
    // number instead of by window would show up in the other dialog.
    CDialog dlg(500), other(500);
    ASSERT_TRUE(dlg.Create());
    ASSERT_TRUE(other.Create());
    CEdit e;
    ASSERT_TRUE(e.SubclassDlgItem(12, &dlg));
    CButton* radio = dlg.Item<CButton>(14);
    ASSERT_NE(radio, nullptr);
    e.SetWindowText("filled");
    dlg.CheckDlgButton(16, 1);
    EXPECT_FALSE(had_user_input(&dlg));
    // Keys that change nothing are no input.
    e.OnChar('\t');
    EXPECT_FALSE(had_user_input(&e));
    e.OnChar('x');
    EXPECT_TRUE(had_user_input(&e));
    EXPECT_TRUE(had_user_input(&dlg));
    EXPECT_FALSE(had_user_input(&other));
    // Clearing the dialog's mark lets the click that follows be judged on its own.
    forget_user_input(&dlg);
    EXPECT_FALSE(had_user_input(&dlg));
    radio->Click();
    EXPECT_TRUE(had_user_input(&dlg));
    EXPECT_FALSE(had_user_input(&other));
    forget_user_input(&dlg);
    // Backspace arrives as a character like Tab, but it changes the text, so it counts as input.
    e.OnChar(VK_BACK);
    EXPECT_TRUE(had_user_input(&dlg));
}

// A list that takes the user's choice back (a selector it opened was
// cancelled) leaves no mark: the page holding it has nothing of the
// user's to write back.  A choice that stands marks it; a mark the page
// had before stays.
TEST_F(Dialogs, AChoiceTakenBackLeavesNoMark) {
    struct Refusing : CComboBox {
        bool refuse = true;
        // Restores the earlier selection inside the hook and returns false, which tells the list
        // that the choice does not stand.
        bool OnSelEndOk() override {
            if (refuse) SetCurSel(GetSelBeforeChoice());
            return !refuse;
        }
    };
    CDialog dlg(503);
    ASSERT_TRUE(dlg.Create());
    Refusing list;
    ASSERT_TRUE(list.SubclassDlgItem(40, &dlg));
    list.AddString("one");
    list.AddString("two");
    list.SetCurSel(0);
    list.SelectFromUser(1);
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_FALSE(had_user_input(&list));
    EXPECT_FALSE(had_user_input(&dlg));
    list.refuse = false;
    list.SelectFromUser(1);
    EXPECT_TRUE(had_user_input(&dlg));
    // The list is marked by now, so this refusal must drop its own choice without wiping the mark
    // left by the accepted one.
    list.refuse = true;
    list.SelectFromUser(0);
    EXPECT_TRUE(had_user_input(&list));
    EXPECT_TRUE(had_user_input(&dlg));
}

}  // namespace
