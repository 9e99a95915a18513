/*
 * Checks the natural text order, the stored bytes of an unsigned array, the wrapping list box and
 * the list control's highlight. The first two tests need no window. The other two create their
 * controls without a dialog template and size them first, because wrapping and the widest
 * highlight depend on the control's width. The expected pixels rest on 6 per character and 13 per
 * text line.
 */
#include "test_common.h"

#include "controls/multiline.h"

#include "app_fixture.h"
#include "classlib/archive.h"

using namespace app;

namespace {

TEST(NaturalOrder, DigitRunsCompareByValueLettersWithoutCase) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        {"name2", "name10", -1}, {"name10", "name2", 1}, {"a3", "B4", -1}, {"A1B", "a01b", 0},
        {"x007", "x7", 0},       {"1", "a", -1},         {"a", "1", 1},    {"abc", "ab", 1},
        {"ab", "abc", -1},       {"", "a", -1},          {"", "", 0},      {"Wall", "wall", 0},
        {"z99999999999", "z1", 1},
    };
    // Leading zeros do not count, so "x007" equals "x7", and a digit sorts before a letter. The
    // run 99999999999 does not fit in 32 bits, so a comparison that wrapped it could go wrong.
    for (auto& c : cases) EXPECT_EQ(NaturalOrderKey::Compare(c.a, c.b), c.result) << c.a << " vs " << c.b;
    EXPECT_EQ(NaturalOrderKey::Compare(nullptr, "a"), 0);
    // A text orders after every proper prefix of it.
    std::string t = "Basement2b";
    for (std::size_t n = 0; n < t.size(); ++n) EXPECT_LT(NaturalOrderKey(t.substr(0, n)), NaturalOrderKey(t)) << n;
    EXPECT_FALSE(NaturalOrderKey(t) < NaturalOrderKey(t));
}

TEST(UIntArraySerial, StoredLayoutAndAssignment) {
    CUIntArraySerial a;
    a.Add(1);
    a.Add(2);
    a.Add(0xDEADBEEF);
    CArchive out;
    a.Serialize(out);
    // A 16-bit count, then four bytes for each element, low byte first: 2 + 3 * 4 = 14 bytes.
    std::vector<std::uint8_t> want = {0x03, 0x00, 1, 0, 0, 0, 2, 0, 0, 0, 0xEF, 0xBE, 0xAD, 0xDE};
    EXPECT_EQ(out.GetBuffer(), want);
    CArchive in(out.GetBuffer());
    CUIntArraySerial back;
    back.Serialize(in);
    EXPECT_EQ(static_cast<const CUIntArray&>(back), static_cast<const CUIntArray&>(a));

    CUIntArraySerial five;
    for (unsigned v : {9u, 8u, 7u, 6u, 5u}) five.Add(v);
    // The target starts with five elements, so the assignment has to shrink it as well as copy.
    five = a;
    ASSERT_EQ(five.GetSize(), 3);
    EXPECT_EQ(five.GetAt(2), 0xDEADBEEFu);
    CUIntArraySerial copy(a);
    EXPECT_EQ(copy.GetSize(), 3);
    EXPECT_STREQ(five.GetRuntimeClass()->m_lpszClassName, "CUIntArraySerial");
}

class MultiLine : public apptest::AppTest {};

TEST_F(MultiLine, LongFindingWrapsAndItsItemGrows) {
    CMultiLineListBox box;
    box.CreateWindow("", dv::WS_VISIBLE, nullptr, 1);
    box.MoveWindow(dv::CRect(0, 0, 60, 200));  // ten 6-pixel characters a line
    int a = box.AddItem("ok", dv::RGB(200, 255, 200));
    // "alpha beta" fills a line; "gamma" and "delta" take one each.
    int b = box.AddItem("alpha beta gamma delta", dv::RGB(255, 200, 200), 0);
    // Index 0 inserts at the top, so "ok" moves from row a to a + 1.
    EXPECT_EQ(b, 0);
    EXPECT_EQ(box.GetItemHeight(0), 39);
    EXPECT_EQ(box.GetItemHeight(a + 1), 13);
    dv::DrawItemStruct d = box.PaintItem(0);
    EXPECT_EQ(d.back_color, dv::RGB(255, 200, 200));
    EXPECT_EQ(d.rect.Height(), 39);
    box.SetCurSel(0);
    EXPECT_EQ(box.PaintItem(0).back_color, dv::kHighlight);
    EXPECT_EQ(box.PaintItem(1).back_color, dv::RGB(200, 255, 200));
}

TEST_F(MultiLine, SelectionModesHighlightLabelRowOrToTheEdge) {
    CMultiLineListCtrl list;
    list.CreateWindow("", dv::WS_VISIBLE, nullptr, 1);
    list.MoveWindow(dv::CRect(0, 0, 400, 200));
    list.InsertColumn(0, "Name", dv::CListCtrl::LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Value", dv::CListCtrl::LVCFMT_RIGHT, 80);
    list.InsertColumn(2, "Unit", dv::CListCtrl::LVCFMT_LEFT, 60);
    list.InsertItem(0, "ab");
    list.InsertItem(1, "second");
    list.SetItemText(1, 1, "4.5");
    // The label: text width 12 plus twice a space's width 6 from the left.
    struct Case {
        int mode;
        dv::CRect rect;
    } cases[] = {{0, {0, 17, 48, 34}}, {1, {0, 17, 240, 34}}, {2, {0, 17, 400, 34}}};
    // Row 1 starts at 17, one row height down. "second" gives 6 * 6 + 2 * 6 = 48 in mode 0, the
    // columns give 100 + 80 + 60 = 240 in mode 1, and mode 2 reaches the control's width of 400.
    for (auto& c : cases) {
        list.SetSelectionMode(c.mode);
        dv::CRect r = list.HighlightRect(1);
        EXPECT_EQ(r, c.rect) << c.mode;
    }
    EXPECT_EQ(list.SetSelectionMode(3), 2);  // refused: stays 2
    EXPECT_EQ(list.GetSelectionMode(), 2);
    list.SetSelectionMode(0);
    EXPECT_EQ(list.HighlightRect(0), dv::CRect(0, 0, 24, 17));

    EXPECT_EQ(list.GetNextSelected(), -1);
    list.ClickItem(1);
    EXPECT_EQ(list.GetNextSelected(), 1);
    EXPECT_FALSE(list.IsHighlighted(1));  // no focus, selection not kept shown
    list.SetFocus();
    EXPECT_TRUE(list.IsHighlighted(1));
    // Without the focus, only m_bShowSelAlways can make the next check true.
    dv::CWnd::ResetFocus();
    list.m_bShowSelAlways = true;
    EXPECT_TRUE(list.IsHighlighted(1));
    // Row 0 is not selected; the drop state alone highlights it.
    list.SetItemState(0, dv::CListCtrl::LVIS_DROPHILITED, dv::CListCtrl::LVIS_DROPHILITED);
    EXPECT_TRUE(list.IsHighlighted(0));
}

}  // namespace
