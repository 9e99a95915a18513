// Summary mode: the component-kind list, the grid's rows, totals, sorting,
// deleting and opening, the column widths kept in the profile, and the bulk
// change with the effective values the core computes.
#include "test_common.h"

#include "controls/services.h"
#include "housewin_fixture.h"
#include "model/house_data.h"

namespace {

using hwtest::HouseWindow;
using app::CSummaryView;

// Drives the summary grid through a real document and window, with the core calculations and the
// value-entry step replaced by recorders. SetUp puts the replacements in after the base fixture
// has started; a test then fills component data, shows the grid of one kind through grid(), and
// acts on the view directly or through a document hint. The replacements store what they were sent
// in ncall and wincalls and hand back fixed results, so a test can check both the arguments and
// the fields that receive the answer. entered and enterOk decide what the next value entry
// returns.
class Summary : public HouseWindow {
protected:
    struct NcallCall {
        std::array<int, 8> ints;
        std::array<float, 8> reals;
        std::string code1, code2, code3;
    };
    // One entry per core call, in call order, so the size also tells how many components were sent
    // to the core.
    std::vector<NcallCall> ncall;
    std::vector<std::array<float, 4>> wincalls;  // metric, height, width, slope
    float entered = 0;
    bool enterOk = true;

    void SetUp() override {
        HouseWindow::SetUp();
        auto& c = app::summary_core_calls();
        c.ncallayx = [this](std::array<int, 8>& i, std::array<float, 8>& r, int, const std::string& a,
                            const std::string& b, const std::string& d) {
            // Recorded before r[2] is overwritten: the arrays come by reference, and the record
            // must show the inputs as the caller left them.
            ncall.push_back({i, r, a, b, d});
            r[2] = 1.23f;
        };
        c.windowcalc = [this](const std::string&, int metric, float h, float w, float slope, float, float& rsi,
                              float& shgc, float&) {
            // The metric flag is stored as a float so that one array comparison covers all four
            // values, as in {0, 48, 36, 90}.
            wincalls.push_back({static_cast<float>(metric), h, w, slope});
            // Two different figures, so that resistance and solar gain stored in each other's
            // field would show.
            rsi = 0.55f, shgc = 0.44f;
        };
        // Takes the place of the value dialog. Returning false acts as a cancel, even though v has
        // been written by then.
        app::set_global_change_step([this](const app::GlobalChangeRequest&, float& v) {
            v = entered;
            return enterOk;
        });
    }
    CSummaryView& grid(CHouseDoc& d, int kind) {
        // The kind has to be in the document before the view is shown, because the view takes its
        // own kind from there. The reference cast throws if some other view ends up in the pane.
        d.m_nSummaryType = kind;
        window().ShowInTopPane("CSummaryView");
        return dynamic_cast<CSummaryView&>(*window().GetSheetView());
    }
    // Reads the cells in display order, totals rows included, so the result follows the current
    // sort.
    std::vector<std::string> column(CSummaryView& g, int col) {
        std::vector<std::string> out;
        for (int r = 0; r < g.m_list.GetItemCount(); ++r) out.push_back(g.m_list.GetItemText(r, col));
        return out;
    }
    void select(CSummaryView& g, std::initializer_list<int> rows) {
        // State 0 under the LVIS_SELECTED mask clears just that bit. Every row is cleared first,
        // so the selection ends up as exactly the rows given.
        for (int r = 0; r < g.m_list.GetItemCount(); ++r) g.m_list.SetItemState(r, 0, dv::CListCtrl::LVIS_SELECTED);
        for (int r : rows) g.m_list.SetItemState(r, dv::CListCtrl::LVIS_SELECTED, dv::CListCtrl::LVIS_SELECTED);
    }
    // Puts the object straight into the document's list and sends no hint, so call it before
    // grid() for the row to appear. A link of 0 places the component directly under the house.
    CHouseObject* add(CHouseDoc& d, int type, int link, const char* name) {
        auto* o = new CHouseObject(d.GetNextObjectId(), link, name, type);
        d.m_objectList.Add(o);
        return o;
    }
};

TEST_F(Summary, EnteringSummaryModeSelectsTheFirstKindAndShowsItsGrid) {
    CHouseDoc& d = open();
    window().OnSummaryMode();
    auto* kinds = dynamic_cast<app::CHseSummaryView*>(window().GetTreeView());
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->m_tree.GetCount(), 9);
    EXPECT_EQ(kinds->m_tree.GetSelectedItem(), kinds->m_tree.GetRootItem());
    EXPECT_EQ(d.m_nSummaryType, 14);
    auto* g = dynamic_cast<CSummaryView*>(window().GetSheetView());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_nSummaryType, 14);
    EXPECT_EQ(g->m_list.GetItemCount(), 1 + 3);  // the new house's ceiling, then the totals rows
    // Tab moves the focus into the grid.
    EXPECT_TRUE(kinds->OnKeyDown(dv::VK_TAB));
    auto* g2 = window().GetSheetView();
    EXPECT_EQ(window().GetActiveView(), g2);
    EXPECT_EQ(dv::CWnd::GetFocus(), g2);
    // Escape on a component's sheet in summary mode brings the grid back.
    window().ShowInTopPane("CWallSheet");
    // Without this check the last expectation would also pass if the wall's sheet had never
    // replaced the grid.
    ASSERT_EQ(dynamic_cast<CSummaryView*>(window().GetSheetView()), nullptr);
    app::HouseWindowAfterEditorEscape(window().GetSheetView());
    EXPECT_NE(dynamic_cast<CSummaryView*>(window().GetSheetView()), nullptr);
    // The rooms item: 2794, or 2797 for a multi-unit house; data 20 both.
    auto roomsLabel = [&] {
        // Looked up on each call, since the mode changes between the two uses may put another view
        // in the pane.
        auto* k = dynamic_cast<app::CHseSummaryView*>(window().GetTreeView());
        int h = k->m_tree.GetRootItem();
        // Six steps from the first item lead to the seventh of the nine kinds.
        for (int i = 0; i < 6; ++i) h = k->m_tree.GetNextSiblingItem(h);
        EXPECT_EQ(k->m_tree.GetItemData(h), 20u);
        return k->m_tree.GetItemText(h);
    };
    EXPECT_EQ(roomsLabel(), std::string(DocString(2794)));
    d.GetHouseData()->m_multiUnit = 1;
    // The flag was written straight into the data with no hint, so the mode is left and entered
    // again to have the label built anew.
    window().OnHierarchyMode();
    window().OnSummaryMode();
    EXPECT_EQ(roomsLabel(), std::string(DocString(2797)));
}

TEST_F(Summary, TotalsSortingAndTheRowsThatOpenOrDeleteNothing) {
    CHouseDoc& d = open();
    // No rooms: headers and no rows at all.
    EXPECT_EQ(grid(d, 20).m_list.GetItemCount(), 0);
    EXPECT_EQ(grid(d, 20).m_list.GetColumnCount(), 8);
    CHouseObject* w1 = first(d, kTypeWall);
    w1->SetName("B wall");
    w1->GetDataAs<CWallData>()->m_perimeter = 10;
    CHouseObject* w2 = add(d, kTypeWall, 0, "A wall");
    w2->GetDataAs<CWallData>()->m_perimeter = 9;
    CSummaryView& g = grid(d, kTypeWall);
    // Two walls and three closing rows: a blank one, a rule and the total, which is 10 + 9 = 19 in
    // column 4.
    ASSERT_EQ(g.m_list.GetItemCount(), 5);
    EXPECT_EQ(g.m_list.GetItemText(4, 0), "Total");
    EXPECT_EQ(g.m_list.GetItemText(4, 4), "19.00");
    EXPECT_EQ(g.m_list.GetItemText(3, 0), "_______________");
    // A numeric column by value: 9.00 before 10.00; totals stay last.
    g.OnColumnClick(0);  // sortable: by name
    EXPECT_EQ(column(g, 0), (std::vector<std::string>{"A wall", "B wall", "", "_______________", "Total"}));
    EXPECT_EQ(g.m_list.GetHeaderBitmap(0), app::IDB_SORTABLE);
    g.SortByColumn(4);
    EXPECT_EQ(column(g, 4)[0], "9.00");
    EXPECT_EQ(column(g, 4)[1], "10.00");
    // The bitmap that column 0 showed after its own click is gone once another column is sorted.
    EXPECT_EQ(g.m_list.GetHeaderBitmap(0), 0u);
    EXPECT_EQ(g.m_list.GetItemText(4, 0), "Total");
    // A plain column does nothing on a click.
    log.hints.clear();
    g.OnColumnClick(6);
    EXPECT_TRUE(log.hints.empty());
    // The "Total" row opens nothing, and as the last selected row it makes
    // Delete do nothing.
    select(g, {4});
    sheets.clear();
    // 1 reports that nothing was opened; a wall row below gives 0.
    EXPECT_EQ(g.OpenSelectedComponent(), 1);
    EXPECT_TRUE(sheets.empty());
    select(g, {0, 4});
    // Delete counts as enabled for this mix of a wall and the total, so it is
    // DeleteSelectedComponents itself that declines, without asking.
    EXPECT_TRUE(g.IsDeleteEnabled());
    g.DeleteSelectedComponents();
    EXPECT_TRUE(boxes().empty()) << (boxes().empty() ? "" : boxes().front().text);
    EXPECT_FALSE(w1->IsDeleted() || w2->IsDeleted());
    // Enter on a wall row opens its sheet (the grid goes).
    select(g, {0});
    EXPECT_EQ(g.OpenSelectedComponent(), 0);
    EXPECT_EQ(sheets.back(), "CWallSheet");
    // The grid is still sorted by perimeter, so row 0 is "A wall" with 9, the second object added.
    EXPECT_EQ(d.m_pCurrentObject, w2);
}

// In French the grid writes its figures with a decimal comma, sorts them by
// value still (as texts "10,00" comes before "9,50"), and a wall without a
// lintel reads "S.O.".
TEST_F(Summary, FrenchGridWritesCommasAndSortsThemByValue) {
    CHouseDoc& d = open();
    dv::set_language(dv::French);  // after the start, which sets the app's
    CHouseObject* w1 = first(d, kTypeWall);
    w1->SetName("B wall");
    w1->GetDataAs<CWallData>()->m_perimeter = 10;
    w1->GetDataAs<CWallData>()->m_lintelCode = "N/A";
    w1->GetDataAs<CWallData>()->m_lintelName = "";
    CHouseObject* w2 = add(d, kTypeWall, 0, "A wall");
    w2->GetDataAs<CWallData>()->m_perimeter = 9.5f;
    CSummaryView& g = grid(d, kTypeWall);
    ASSERT_EQ(g.m_list.GetItemCount(), 5);
    EXPECT_EQ(g.m_list.GetItemText(4, 4), "19,50");
    g.SortByColumn(4);
    // The blank row and the rule have no figure in this column, hence the two empty texts before
    // the total of 10 + 9.5.
    EXPECT_EQ(column(g, 4), (std::vector<std::string>{"9,50", "10,00", "", "", "19,50"}));
    EXPECT_EQ(g.m_list.GetItemText(1, 0), "B wall");
    EXPECT_EQ(g.m_list.GetItemText(1, 2), "S.O.");
    dv::set_language(dv::English);
}

TEST_F(Summary, DeletingAWallFlagsItsWindowsAndDoorsButNotAWindowInADoor) {
    CHouseDoc& d = open();
    CHouseObject* wall = first(d, kTypeWall);
    CHouseObject* door = first(d, kTypeDoor);
    CHouseObject* win = first(d, kTypeWindow);
    // Linked to the door and not to the wall, so it sits two levels below the component being
    // deleted.
    CHouseObject* inDoor = add(d, kTypeWindow, door->m_id, "Door glass");
    CSummaryView& g = grid(d, kTypeWall);
    select(g, {0});
    g.IsDeleteEnabled();
    // Queued ahead of the key press, because the question is asked and answered inside OnKeyDown.
    answer(host::IDYES);
    // 0x2E is the virtual key code of Delete.
    EXPECT_TRUE(g.OnKeyDown(0x2E));
    EXPECT_EQ(texts(), std::vector<std::string>{std::string(DocString(2790))});
    EXPECT_TRUE(wall->IsDeleted() && door->IsDeleted() && win->IsDeleted());
    EXPECT_FALSE(inDoor->IsDeleted());
    EXPECT_TRUE(d.IsModified());
    EXPECT_EQ(g.m_list.GetItemCount(), 0);  // no live wall: no totals rows
}

TEST_F(Summary, ColumnWidthsComeFromTheProfileAndAResizedOneIsKept) {
    CHouseDoc& d = open();
    CSummaryView& w = grid(d, kTypeWindow);
    EXPECT_EQ(w.m_list.GetColumnHeading(4), "#");
    EXPECT_EQ(w.m_list.GetColumnWidth(4), 40);
    EXPECT_EQ(w.m_list.GetColumnFormat(4), dv::CListCtrl::LVCFMT_CENTER);
    EXPECT_EQ(w.m_list.GetHeaderBitmap(4), app::IDB_EDITABLE);
    EXPECT_EQ(w.m_list.GetColumnHeading(5), std::string(DocString(2412)) + " (mm)");
    CSummaryView& f = grid(d, kTypeFoundation);
    EXPECT_EQ(f.m_list.GetColumnWidth(2), 90);
    f.OnHeaderItemChanged(2, 150);
    // The profile key counts columns from one, so column index 2 is kept as FND3.
    EXPECT_EQ(a->GetProfileInt("COL_WIDTH", "FND3", 0), 150);
    // Showing another kind in between makes the foundation grid start afresh, so its 150 has to
    // come from the stored width.
    grid(d, kTypeWall);
    EXPECT_EQ(grid(d, kTypeFoundation).m_list.GetColumnWidth(2), 150);
}

TEST_F(Summary, BulkChangeOfWallHeightsRecomputesAreasAndCallsTheCoreWithTheWallsValues) {
    CHouseDoc& d = open();
    CHouseObject* w1 = first(d, kTypeWall);
    auto* r1 = w1->GetDataAs<CWallData>();
    r1->m_code = "2121";
    r1->m_lintelCode = "101";
    r1->m_wallCode2 = 3, r1->m_wallCode3 = 4, r1->m_perimeter = 12.5f;
    CHouseObject* w2 = add(d, kTypeWall, 0, "Wall - 9");
    w2->GetDataAs<CWallData>()->m_perimeter = 8;  // default codes: no core call
    // Cleared so that the modified flag checked below can only come from the bulk change.
    d.SetModifiedFlag(false);
    CSummaryView& g = grid(d, kTypeWall);
    entered = 2.6f;
    // The column number travels in the hint's pointer argument; column 3 holds the wall height.
    d.UpdateAllViews(nullptr, HINT_SUMMARY_CHANGE_COLUMN, reinterpret_cast<void*>(3));  // no row selected: all
    EXPECT_FLOAT_EQ(r1->m_height, 2.6f);
    EXPECT_FLOAT_EQ(r1->m_area, 2.6f * 12.5f);
    EXPECT_FLOAT_EQ(w2->GetDataAs<CWallData>()->m_area, 2.6f * 8.0f);
    EXPECT_TRUE(d.IsModified());
    ASSERT_EQ(ncall.size(), 1u);
    // The 3 and 4 near the end are the second and third wall codes set above.
    EXPECT_EQ(ncall[0].ints, (std::array<int, 8>{2, 1, 2, 0, 1, 3, 4, 1}));
    // Area twice (2.6 x 12.5 = 32.5), then height and perimeter after the slot the core fills. The
    // arrays are compared exactly, so the area is written as the same float product.
    EXPECT_EQ(ncall[0].reals, (std::array<float, 8>{2.6f * 12.5f, 2.6f * 12.5f, 0, 2.6f, 12.5f, 0, 0, 0}));
    // Codes are filled up to 32 characters with zeros, here 4 + 28 and below 3 + 29, while the
    // third goes out as 32 blanks.
    EXPECT_EQ(ncall[0].code1, "2121" + std::string(28, '0'));
    EXPECT_EQ(ncall[0].code2, "101" + std::string(29, '0'));
    EXPECT_EQ(ncall[0].code3, std::string(32, ' '));
    EXPECT_FLOAT_EQ(r1->m_insulation, 1.23f);
    EXPECT_FLOAT_EQ(w2->GetDataAs<CWallData>()->m_insulation, 0.0f);  // kept
    // With a row selected only that wall changes; a cancel changes nothing.
    CSummaryView& g2 = grid(d, kTypeWall);
    select(g2, {1});
    entered = 3.0f;
    g2.ChangeColumnValues(3);
    EXPECT_FLOAT_EQ(w2->GetDataAs<CWallData>()->m_height, 3.0f);
    EXPECT_FLOAT_EQ(r1->m_height, 2.6f);
    enterOk = false;
    g2.ChangeColumnValues(3);
    EXPECT_FLOAT_EQ(w2->GetDataAs<CWallData>()->m_height, 3.0f);
    (void)g;
}

// Stands in for the code chooser: accepts at once with a fixed code and no name, which leaves the
// window to show the code as its name.
class ChosenCode : public app::AppServices {
public:
    bool ChooseCode(app::CodeSelection& s) override {
        s.text = "200100", s.name = "";
        return true;
    }
};

TEST_F(Summary, WindowsAndDoorsRecomputeWhatDependsOnTheChangedColumn) {
    CHouseDoc& d = open();
    d.m_unitSystem = 1;  // imperial: inches and ft2
    auto* w = first(d, kTypeWindow)->GetDataAs<CWindowData>();
    w->m_count = 2, w->m_height = 48, w->m_width = 30, w->m_tiltKind = 1;
    entered = 36;
    grid(d, kTypeWindow).ChangeColumnValues(5);
    EXPECT_FLOAT_EQ(w->m_width, 36);
    // 48 x 36 inches is 1728 square inches, or 12 ft2, and 24 ft2 for the two identical windows.
    EXPECT_FLOAT_EQ(w->GetTotalArea(), 48.0f * 36.0f / 144.0f * 2);
    // One call although m_count is 2: the core is asked per component, not per identical window.
    ASSERT_EQ(wincalls.size(), 1u);
    EXPECT_EQ(wincalls[0], (std::array<float, 4>{0, 48, 36, 90}));
    EXPECT_FLOAT_EQ(w->m_calcInsulation, 0.55f);
    EXPECT_FLOAT_EQ(w->m_solarFactor, 0.44f);
    // A code change: resistance and solar gain again, the area stays.
    ChosenCode chooser;
    app::AppServices* old = app::set_services(&chooser);
    // Not the 24 ft2 its dimensions give, so a recomputed area would show; the zeroed resistance
    // likewise has to be filled by a new core call.
    w->m_area = 7.0f;
    w->m_calcInsulation = 0;
    grid(d, kTypeWindow).ChangeColumnValues(3);
    // The chooser is local to this test, so the former services go back as soon as it has been
    // used.
    app::set_services(old);
    EXPECT_EQ(std::string(w->m_code), "200100");
    EXPECT_EQ(std::string(w->m_codeName), "200100");
    EXPECT_FLOAT_EQ(w->m_area, 7.0f);
    EXPECT_FLOAT_EQ(w->m_calcInsulation, 0.55f);
    // A door's height: area = height x width, resistance as it was.
    auto* door = first(d, kTypeDoor)->GetDataAs<CDoorData>();
    door->m_width = 3, door->m_insulation = 0.9f;
    entered = 7;
    grid(d, kTypeDoor).ChangeColumnValues(2);
    // 7 x 3 = 21, with no division by 144 as there is for the window.
    EXPECT_FLOAT_EQ(door->m_area, 21.0f);
    EXPECT_FLOAT_EQ(door->m_insulation, 0.9f);
}

TEST_F(Summary, IdenticalWindowsRefuseOneHalfAndTruncateThreePointNine) {
    CHouseDoc& d = open();
    app::set_global_change_step(nullptr);  // the stand-in dialog
    auto* w = first(d, kTypeWindow)->GetDataAs<CWindowData>();
    // Queued beforehand, since the dialog runs inside ChangeColumnValues. The first OK is refused
    // and leaves the dialog open; the second is accepted.
    scripted().modal_scripts.push_back([](dv::CDialog& dlg) {
        dlg.SetDlgItemText(app::IDC_GLOBAL_CHANGE_EDIT, "0.5");
        dlg.OnOK();
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(dlg.GetDlgItemText(app::IDC_GLOBAL_CHANGE_EDIT), "1");  // put back below the minimum
        dlg.SetDlgItemText(app::IDC_GLOBAL_CHANGE_EDIT, "3.9");
        dlg.OnOK();
        return dv::IDOK;
    });
    grid(d, kTypeWindow).ChangeColumnValues(4);
    EXPECT_EQ(w->m_count, 3);
    // A single message: 0.5 raised it, while 3.9 was taken without one and cut to 3.
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "This entry is out of range (min=1.00, max=9.00). (Suggestion min=1.00, max=9.00)");
}

// In French the stand-in reads a typed decimal comma and refuses in French.
TEST_F(Summary, FrenchGlobalChangeReadsACommaAndRefusesInFrench) {
    CHouseDoc& d = open();
    dv::set_language(dv::French);
    app::set_global_change_step(nullptr);
    auto* w = first(d, kTypeWindow)->GetDataAs<CWindowData>();
    scripted().modal_scripts.push_back([](dv::CDialog& dlg) {
        dlg.SetDlgItemText(app::IDC_GLOBAL_CHANGE_EDIT, "0,5");
        dlg.OnOK();
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(dlg.GetDlgItemText(app::IDC_GLOBAL_CHANGE_EDIT), "1");
        dlg.SetDlgItemText(app::IDC_GLOBAL_CHANGE_EDIT, "4,9");
        dlg.OnOK();
        return dv::IDOK;
    });
    grid(d, kTypeWindow).ChangeColumnValues(4);
    // 4,9 is cut to 4, as 3.9 is cut to 3 in English.
    EXPECT_EQ(w->m_count, 4);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0],
              "Cette valeur est hors limites (min = 1,00 ; max = 9,00). (Suggestion min = 1,00 ; max = 9,00)");
    dv::set_language(dv::English);
}

}  // namespace
