/*
 * Tests a scrolling view that hosts a property sheet: its layout, keyboard movement, page
 * ownership, applying, document hints and focus. Dialog templates are registered as text before
 * each test, and a page finds its template through the id given to its constructor. Pages are
 * added first and the view is created afterwards, directly or through a splitter, because the
 * sheet window exists only from then on. Results are read from the view and its sheet, from
 * counters in the page class and from a global deletion count.
 */
#include "test_common.h"

#include "controls/prop_sheet_view.h"

#include "app_fixture.h"
#include "docview/trace.h"

using namespace app;

namespace {

// The tests depend on these numbers. Control 32 sits at y 200 so that it falls below a 300-pixel
// view, while 30 and 31 share the row at y 10. Text 184 is the caption expected on the Cancel
// button.
const char* kPages = R"(@text 184
|Close sheet
@dialog 300
caption|First
size|260|250
control|30|edit|10|10|40|12|tabstop|
control|31|edit|60|10|40|12|tabstop|
control|32|edit|10|200|40|12|tabstop|
@dialog 301
caption|Second
size|260|120
control|40|edit|10|10|40|12|tabstop|
)";

// Counts every Page destructor, including those of pages on the stack, so SetUp has to reset it
// between tests.
int g_deleted = 0;

class Page : public CEditorPage {
public:
    explicit Page(unsigned id) : CEditorPage(id, 0) {}
    ~Page() override { ++g_deleted; }
    // Pairs of control id and help id, ended by a pair of zeros. The array is static so that the
    // pointer stays valid after the return.
    const unsigned* GetHelpIds() const override {
        static const unsigned ids[] = {30, 1000, 0, 0};
        return ids;
    }
    void Refresh() override { ++refreshed; }
    // Counts the call, then leaves the result to the base class, so the override does not alter
    // whether an apply succeeds.
    bool OnApply() override {
        ++applied;
        return CEditorPage::OnApply();
    }
    int refreshed = 0, applied = 0;
};

class SheetView : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        apptest::register_text(kPages);
        g_deleted = 0;
    }
};

TEST_F(SheetView, SmallViewKeepsTheSheetFullSizeAndScrolls) {
    dv::CFrameWnd frame;
    frame.CreateWindow("frame", dv::WS_VISIBLE, nullptr, 0);
    CPropSheetView view;
    Page page(300);
    view.AddPage(&page);
    ASSERT_TRUE(view.Create(nullptr, "", dv::WS_CHILD, dv::CRect(0, 0, 100, 100), &frame, 1, nullptr));
    EXPECT_EQ(view.GetTotalSize(), (dv::CSize{550, 560}));
    EXPECT_EQ(view.GetPageSize(), (dv::CSize{25, 25}));
    EXPECT_EQ(view.GetLineSize(), (dv::CSize{5, 5}));
    // Both sides are below the 550 x 560 minimum, so the sheet keeps that size and both scroll
    // bars appear.
    view.MoveWindow(dv::CRect(0, 0, 400, 300));
    EXPECT_EQ(view.m_sheet.GetRect().Width(), 550);
    EXPECT_EQ(view.m_sheet.GetRect().Height(), 560);
    EXPECT_TRUE(view.HasHorzBar());
    EXPECT_TRUE(view.HasVertBar());
    // Larger than the minimum both ways, so the sheet grows to fill the view.
    view.MoveWindow(dv::CRect(0, 0, 700, 800));
    EXPECT_EQ(view.m_sheet.GetRect(), dv::CRect(0, 0, 700, 800));
    view.MoveWindow(dv::CRect(0, 0, 550, 561));  // 550 or less gives 550
    EXPECT_EQ(view.m_sheet.GetRect(), dv::CRect(0, 0, 550, 561));
}

TEST_F(SheetView, TabMovesAmongThePagesControlsAndScrollsThemIntoView) {
    dv::CFrameWnd frame;
    frame.CreateWindow("frame", dv::WS_VISIBLE, nullptr, 0);
    CPropSheetView view;
    Page page(300);
    view.AddPage(&page);
    ASSERT_TRUE(view.Create(nullptr, "", dv::WS_CHILD, dv::CRect(0, 0, 100, 100), &frame, 1, nullptr));
    view.MoveWindow(dv::CRect(0, 0, 400, 300));
    ASSERT_EQ(view.GetActivePage(), &page);
    page.GetDlgItem(31)->SetFocus();
    // Capture starts after focus is placed on 31, so the exact comparison below sees only what the
    // Tab key traces.
    dv::ScopedTraceCapture trace;
    dv::dispatch_key(dv::CWnd::GetFocus(), dv::VK_TAB, '\t');
    ASSERT_EQ(dv::CWnd::GetFocus(), page.GetDlgItem(32));
    // Control 32 lies at 200 dialog units = 325 px in the page, the page
    // 31 px down the sheet: screen 356-375.  The view (400 x 300) has both
    // bars, so its visible bottom is 300 - 17 = 283; the view scrolls by
    // min(356 - 0, 375 - 283 + 17 + 2) = 111.
    EXPECT_EQ(view.GetScrollPosition(), (dv::CPoint{0, 111}));
    EXPECT_EQ(trace.text, "control is below the client area\n");
    // Shift+Tab goes back; Tab from the last control wraps to the first.
    dv::set_key_down(dv::VK_SHIFT, true);
    dv::dispatch_key(dv::CWnd::GetFocus(), dv::VK_TAB, '\t');
    EXPECT_EQ(dv::CWnd::GetFocus(), page.GetDlgItem(31));
    // 31 is now above the visible part: its top, 31 + 16 = 47 in the sheet,
    // shows at 47 - 111 = -64; the view scrolls back by 0 - (-64) + 2.
    EXPECT_EQ(view.GetScrollPosition(), (dv::CPoint{0, 45}));
    // Shift must be released first, or the next Tab would move backwards instead of wrapping.
    dv::set_key_down(dv::VK_SHIFT, false);
    page.GetDlgItem(32)->SetFocus();
    dv::dispatch_key(dv::CWnd::GetFocus(), dv::VK_TAB, '\t');
    EXPECT_EQ(dv::CWnd::GetFocus(), page.GetDlgItem(30));
}

TEST_F(SheetView, EmbeddedSheetShowsOnlyCancelAtHelpsPlace) {
    CPropSheetView view;
    Page page(300);
    view.AddPage(&page);
    ASSERT_TRUE(view.Create(nullptr, "", dv::WS_CHILD, dv::CRect(0, 0, 600, 600), nullptr, 1, nullptr));
    dv::CWnd* cancel = view.m_sheet.GetDlgItem(dv::IDCANCEL);
    dv::CWnd* help = view.m_sheet.GetDlgItem(dv::IDHELP);
    ASSERT_TRUE(cancel && help);
    // Help is hidden but still has a rectangle, which Cancel takes over.
    EXPECT_EQ(cancel->GetRect(), help->GetRect());
    EXPECT_TRUE(cancel->IsWindowVisible());
    EXPECT_EQ(cancel->GetWindowText(), "Close sheet");
    // The casts give the braced list a single element type. The buttons must still exist, since
    // each one is looked up and dereferenced.
    for (unsigned id : {unsigned(dv::IDOK), unsigned(dv::IDHELP), unsigned(dv::ID_APPLY_NOW)})
        EXPECT_FALSE(view.m_sheet.GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_TRUE(view.m_sheet.GetExStyle() & dv::WS_EX_CONTEXTHELP);
    EXPECT_TRUE(page.GetExStyle() & dv::WS_EX_CONTEXTHELP);
    EXPECT_TRUE(view.m_sheet.m_bModeless);
}

TEST_F(SheetView, OwnedPagesAreDeletedOnceRemovedOnesNever) {
    // Declared outside the block so that it outlives the view and its own destructor runs after
    // the last count is checked.
    Page kept(301);  // not owned
    Page* removed = new Page(301);
    {
        CPropSheetView view;
        view.AddOwnedPage(new Page(300));
        view.AddOwnedPage(new Page(301));
        view.AddOwnedPage(removed);
        view.AddPage(&kept);
        ASSERT_TRUE(view.Create(nullptr, "", dv::WS_CHILD, dv::CRect(0, 0, 600, 600), nullptr, 1, nullptr));
        EXPECT_EQ(view.GetPageCount(), 4);
        EXPECT_TRUE(view.IsLastPage(&kept));
        // Removal hands ownership back to the caller, which is why the test deletes this page
        // itself.
        view.RemovePage(removed);
        EXPECT_EQ(view.GetPageIndex(removed), -1);
    }
    // Of the four pages, one was removed and one was never owned, which leaves two for the view to
    // delete.
    EXPECT_EQ(g_deleted, 2);
    delete removed;
    EXPECT_EQ(g_deleted, 3);
}

TEST_F(SheetView, ApplyWritesOnlyWithASheetWindow) {
    CPropSheetView view;
    Page first(300), second(301);
    view.AddPage(&first);
    view.AddPage(&second);
    EXPECT_EQ(view.Apply(1), 0);  // no sheet window yet
    ASSERT_TRUE(view.Create(nullptr, "", dv::WS_CHILD, dv::CRect(0, 0, 600, 600), nullptr, 1, nullptr));
    // Marking the page modified enables the Apply button, and a successful Apply disables it
    // again.
    first.SetModified(true);
    EXPECT_TRUE(view.m_sheet.GetDlgItem(dv::ID_APPLY_NOW)->IsWindowEnabled());
    EXPECT_EQ(view.Apply(1), 1);
    EXPECT_EQ(first.applied, 1);
    EXPECT_EQ(second.applied, 0);  // never shown, never applied
    EXPECT_FALSE(view.m_sheet.GetDlgItem(dv::ID_APPLY_NOW)->IsWindowEnabled());
}

TEST_F(SheetView, HintEightRefreshesOwnedPages) {
    dv::CDocument doc;
    CPropSheetView view;
    // The view owns the page, so this pointer is good only while the view lives. The cast is valid
    // because the object was created as a Page.
    auto* owned = static_cast<Page*>(view.AddOwnedPage(new Page(300)));
    ASSERT_TRUE(view.Create(nullptr, "", dv::WS_CHILD, dv::CRect(0, 0, 600, 600), nullptr, 1, nullptr));
    view.SetDocument(&doc);
    // Hint 3 reaches the view but must not refresh the page; only HINT_RELOAD does.
    doc.UpdateAllViews(nullptr, 3);
    EXPECT_EQ(owned->refreshed, 0);
    doc.UpdateAllViews(nullptr, HINT_RELOAD);
    EXPECT_EQ(owned->refreshed, 1);
    EXPECT_EQ(owned->GetDocument(), &doc);
    view.SetDocument(nullptr);
}

TEST_F(SheetView, EscapeReturnsToTheTreePane) {
    dv::CFrameWnd frame;
    frame.CreateWindow("house", dv::WS_VISIBLE, nullptr, 0);
    dv::CSplitterWnd split;
    ASSERT_TRUE(split.CreateStatic(&frame, 2, 2));
    split.ShowWindow(true);
    auto tree = std::make_unique<dv::CView>();
    dv::CView* tree_view = tree.get();
    ASSERT_TRUE(split.CreateView(0, 0, std::move(tree), {200, 300}, nullptr));
    auto sheet = std::make_unique<CPropSheetView>();
    // Plain pointers are kept because the unique_ptr objects are empty once moved into the
    // splitter.
    CPropSheetView* sv = sheet.get();
    Page page(300);
    sv->AddPage(&page);
    ASSERT_TRUE(split.CreateView(0, 1, std::move(sheet), {}, nullptr));
    ASSERT_TRUE(sv->m_sheet.IsWindow());
    page.GetDlgItem(30)->SetFocus();
    dv::dispatch_key(dv::CWnd::GetFocus(), dv::VK_ESCAPE, 27);
    // Starting at -1 shows that GetActivePane really wrote the zeros.
    int row = -1, col = -1;
    EXPECT_EQ(split.GetActivePane(&row, &col), tree_view);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(dv::CWnd::GetFocus(), tree_view);
    // A hidden splitter beeps instead.
    split.ShowWindow(false);
    split.SetActivePane(1, 1);
    page.OnEscape();
    // A total of one also proves that the earlier Escape, with the splitter visible, did not beep.
    int beeps = host.boxes.h.beeps;
    EXPECT_EQ(beeps, 1);
    // The page is declared after the splitter and so is destroyed before it; removing it keeps the
    // sheet from holding a pointer to a dead page.
    sv->m_sheet.RemovePage(&page);
}

}  // namespace
