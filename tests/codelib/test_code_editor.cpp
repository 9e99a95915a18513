// The code library window headless: the frame with its tree and the sheet
// of the selected item, the tree's commands and names, the pages' loading,
// saving, ranges and messages, and the remembered frame geometry.
#include "test_common.h"

#include "controls/edit_controls.h"
#include "controls/small_windows.h"
#include "code_editor_test.h"
#include "docview/user_input.h"
#include "libraries/code_edit_pages.h"
#include "libraries/code_edit_tree_view.h"
#include "libraries/library_frame.h"

using namespace codelibtest;

namespace {

using HTREEITEM = CCodeEditTreeView::HTREEITEM;

TEST_F(Editor, TreeShowsFavouritesFirstInNaturalOrder) {
    code(10, 2, 0, "Cod10");
    code(2, 2, 1, "Fav2");
    code(3, 2, 0, "Cod2");
    // Given a layer on purpose: the last check, that this item has no children, would prove
    // nothing for a code without layers.
    code(4, 3, 0, "WIN", 1);
    open();
    // The root for each type is there whether or not it has codes: only two types have any here,
    // yet the tree has 11 roots.
    EXPECT_EQ(names(0).size(), 11u);
    // "Fav2" leads because it is a favourite, not because of its name. A plain text comparison
    // would put "Cod10" before "Cod2", as '1' sorts before '2'; the digit runs are compared as 2
    // and 10.
    EXPECT_EQ(names(root(2)), (std::vector<std::string>{"Fav2", "Cod2", "Cod10"}));
    // Names of mixed case: letters without case, digit runs by value.
    code(11, 1, 0, "Wall 10");
    code(12, 1, 0, "Basement R12");
    code(13, 1, 0, "wall 2");
    code(14, 1, 0, "attic R40");
    // The codes above went straight into the document, so the window is closed and opened again to
    // fill its tree from it.
    frame.reset();
    open();
    // By plain character codes the capitals would come first: "Basement R12", "Wall 10", "attic
    // R40", "wall 2".
    EXPECT_EQ(names(root(1)), (std::vector<std::string>{"attic R40", "Basement R12", "wall 2", "Wall 10"}));
    // Window codes keep their layer out of the tree.
    EXPECT_TRUE(tree->Children(item(root(3), "WIN")).empty());
}

TEST_F(Editor, NewNamesFollowTheNextCodeNumber) {
    doc.m_nextCode = 7;
    open();
    t().SelectItem(root(13));
    command(CCodeEditTreeView::ID_NEW_FAVOURITE);
    // A favourite lintel is named "L" and the counter, while the user code made next is named by
    // the bare number, "12".
    EXPECT_EQ(doc.m_codes.GetAt(0)->m_name, "L7");
    doc.m_nextCode = 12;
    t().SelectItem(root(13));
    command(CCodeEditTreeView::ID_NEW_CODE);  // lintels need no dialog
    EXPECT_EQ(doc.m_codes.GetAt(1)->m_name, "12");
    ASSERT_EQ(doc.m_codes.GetAt(1)->m_layers.GetSize(), 1);
    EXPECT_EQ(doc.m_codes.GetAt(1)->m_layers.GetAt(0)->m_layerType, 5);
    // A lintel code shows the lintel page.
    EXPECT_NE(page<CCodeEditPage3>(), nullptr);
    // Creating a code moves the selection to the new item, so the root of the wanted type has to
    // be selected again before each command.
    t().SelectItem(root(2));
    // The dialog runs inside the command, so its answer must be queued before the command is sent.
    host.h.modal_scripts.push_back([](dv::CDialog&) { return int(dv::IDOK); });
    command(CCodeEditTreeView::ID_NEW_CODE);
    // The counter was set to 12 and the lintel used that number, so this code gets 13.
    EXPECT_EQ(doc.m_codes.GetAt(2)->m_name, "Cod13");
    EXPECT_NE(page<CCodeEditPage1>(), nullptr);
    // Cancelling the dialog creates nothing; types 15 and 18 have no command.
    t().SelectItem(root(2));
    host.h.modal_scripts.push_back([](dv::CDialog&) { return int(dv::IDCANCEL); });
    command(CCodeEditTreeView::ID_NEW_CODE);
    EXPECT_EQ(doc.m_codes.GetSize(), 3);
    t().SelectItem(root(15));
    EXPECT_FALSE(tree->IsCommandEnabled(CCodeEditTreeView::ID_NEW_CODE));
}

TEST_F(Editor, CopyTakesTheNextFreeNameAndLayerLimitsHold) {
    // Ten layers in the array with the last one marked deleted, which sets the two limits apart:
    // the live count is 9, the array size 10. Adding a layer goes by the first, copying a code by
    // the second.
    code(1, 2, 0, "Big", 10)->m_layers.GetAt(9)->m_deleted = 1;
    code(3, 2, 0, "Cod3", 2);
    code(4, 2, 0, "Cod3-2");
    open();
    t().SelectItem(item(root(2), "Big"));
    // Nine live layers: a tenth may come; ten in the array: no copy.
    EXPECT_TRUE(tree->IsCommandEnabled(CCodeEditTreeView::ID_ADD_LAYER0));
    EXPECT_FALSE(tree->IsCommandEnabled(CCodeEditTreeView::ID_COPY_CODE));
    command(CCodeEditTreeView::ID_ADD_LAYER0);
    EXPECT_EQ(doc.m_codes.GetAt(0)->m_layers.GetLiveCount(), 10);
    // Adding a layer selects that layer, so the code is selected again to ask about the code's own
    // commands. It now has ten live layers and takes no more.
    t().SelectItem(item(root(2), "Big"));
    EXPECT_FALSE(tree->IsCommandEnabled(CCodeEditTreeView::ID_ADD_LAYER0));

    t().SelectItem(item(root(2), "Cod3"));
    EXPECT_TRUE(tree->IsCommandEnabled(CCodeEditTreeView::ID_COPY_CODE));
    // Adding the layer to "Big" already marked the document, so the flag is cleared to show that
    // the copy sets it by itself.
    doc.SetModifiedFlag(false);
    command(CCodeEditTreeView::ID_COPY_CODE);
    CCodeEditData* copy = doc.m_codes.GetAt(3);
    // "Cod3-2" is taken by the third code, so the copy moves on to the suffix 3. It is appended at
    // index 3, after the three codes made above.
    EXPECT_EQ(copy->m_name, "Cod3-3");
    EXPECT_EQ(copy->m_description, "Copy of Cod3");
    EXPECT_EQ(copy->m_layers.GetSize(), 2);
    EXPECT_EQ(tree->Children(item(root(2), "Cod3-3")).size(), 2u);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(Editor, AddingAndDeletingMarkTheLibraryModified) {
    code(1, 2, 0, "Wall");
    open();
    t().SelectItem(item(root(2), "Wall"));
    doc.SetModifiedFlag(false);
    command(CCodeEditTreeView::ID_ADD_LAYER2);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.m_codes.GetAt(0)->m_layers.GetSize(), 1);
    EXPECT_NE(page<CCodeEditPage4>(), nullptr);  // the new layer's page
    doc.SetModifiedFlag(false);
    // The answer is scripted before the command, since the question is asked while the command
    // runs. The selected item is still the layer just added, so that layer is deleted and not the
    // wall.
    host.boxes.h.answers = {host::IDYES};
    command(CCodeEditTreeView::ID_DELETE_ITEM);
    EXPECT_TRUE(doc.IsModified());
    // Deleting only marks the record. It stays in the array, so the indexes of the other records
    // do not move.
    EXPECT_EQ(doc.m_codes.GetAt(0)->m_layers.GetAt(0)->m_deleted, 1);
    EXPECT_EQ(shown().back(), text(2894));
    doc.SetModifiedFlag(false);
    t().SelectItem(item(root(2), "Wall"));
    host.boxes.h.answers = {host::IDNO};
    command(CCodeEditTreeView::ID_DELETE_ITEM);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_codes.GetAt(0)->m_deleted, 0);
}

TEST_F(Editor, RenamingChecksUniquenessAcrossTypes) {
    code(1, 2, 0, "Wall");
    // Another type and a favourite as well, so the refusal below shows that neither sets a name
    // apart from the user codes of type 2.
    code(2, 5, 1, "Taken");
    // A code marked deleted is still in the array, but its name is free again.
    code(3, 5, 0, "Gone")->m_deleted = 1;
    open();
    const HTREEITEM w = item(root(2), "Wall");
    t().SelectItem(w);
    ASSERT_TRUE(tree->OnBeginLabelEdit(w));
    EXPECT_EQ(t().GetLabelLimit(), 8);
    EXPECT_FALSE(t().EndEditLabel("Taken", false));
    EXPECT_EQ(shown().back(), text(2793));
    // The refused name ended the edit, so a second attempt has to begin a new one.
    ASSERT_TRUE(tree->OnBeginLabelEdit(w));
    EXPECT_TRUE(t().EndEditLabel("Gone", false));
    EXPECT_EQ(doc.m_codes.GetAt(0)->m_name, "Gone");
    // The open page 1 follows the rename.
    EXPECT_EQ(page<CCodeEditPage1>()->GetDlgItemText(1345), "Gone");
    // Roots and layers cannot be renamed.
    EXPECT_FALSE(tree->OnBeginLabelEdit(root(2)));
}

TEST_F(Editor, PageOneRefusesATakenNameButKeepsTheDescription) {
    code(1, 2, 0, "Wall");
    code(2, 1, 1, "Other");
    open();
    t().SelectItem(item(root(2), "Wall"));
    auto* p = page<CCodeEditPage1>();
    ASSERT_NE(p, nullptr);
    p->SetDlgItemText(1345, "Other");
    p->SetDlgItemText(1346, "New words");
    t().SelectItem(root(1));  // another item: the page is applied first
    // The two fields are judged apart: the taken name is dropped and the old one stays, while the
    // description typed along with it is stored.
    EXPECT_EQ(doc.m_codes.GetAt(0)->m_name, "Wall");
    EXPECT_EQ(doc.m_codes.GetAt(0)->m_description, "New words");
    EXPECT_EQ(shown().back(), text(2793));
    // Blanks around a free name are trimmed.
    t().SelectItem(item(root(2), "Wall"));
    page<CCodeEditPage1>()->SetDlgItemText(1345, "  Mine ");
    t().SelectItem(root(1));
    EXPECT_EQ(doc.m_codes.GetAt(0)->m_name, "Mine");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(Editor, PendingInputGoesToTheRecordThePageShowed) {
    code(1, 2, 0, "Wall", 2);
    open();
    const HTREEITEM w = item(root(2), "Wall");
    const auto layers = tree->Children(w);
    t().SelectItem(layers[0]);
    auto* p = page<CCodeEditPage2>();
    ASSERT_NE(p, nullptr);
    p->SetDlgItemText(1037, "89.5");
    doc.SetModifiedFlag(false);
    // The edit is still only in the control when the selection moves. It has to reach layer 0, the
    // one the page was showing, before the page is filled for layer 1.
    t().SelectItem(layers[1]);
    EXPECT_FLOAT_EQ(doc.m_codes.GetAt(0)->m_layers.GetAt(0)->m_thickness, 89.5f);
    EXPECT_FLOAT_EQ(doc.m_codes.GetAt(0)->m_layers.GetAt(1)->m_thickness, 0);
    // A field that holds no number is named, and nothing of the page is kept.
    page<CCodeEditPage2>()->SetDlgItemText(1037, "12");
    // The other field holds a valid 12. That the thickness still reads 0 afterwards shows that all
    // fields are checked before any is stored.
    page<CCodeEditPage2>()->SetDlgItemText(1353, "abc");
    t().SelectItem(layers[0]);
    EXPECT_EQ(shown().back(), FillTexts(text(10442), {"Resistance"}));
    EXPECT_FLOAT_EQ(doc.m_codes.GetAt(0)->m_layers.GetAt(1)->m_thickness, 0);
}

TEST_F(Editor, ImperialLibraryRangesAndMaterialLookUp) {
    code(1, 2, 0, "Wall", 1);
    // Set before the window opens, so that the page takes its ranges and unit texts from the
    // imperial system when it loads.
    doc.m_units = 1;
    open();
    t().SelectItem(tree->Children(item(root(2), "Wall"))[0]);
    auto* p = page<CCodeEditPage2>();
    ASSERT_NE(p, nullptr);
    // The resistance limits are converted figures and are compared with a tolerance; the thickness
    // limits are whole inches and must match as floats.
    EXPECT_NEAR(p->m_res.GetMax(), 72.114f, 1e-3);
    EXPECT_NEAR(p->m_res.GetSuggestedMin(), 0.0649f, 1e-4);
    EXPECT_NEAR(p->m_res.GetSuggestedMax(), 7.2114f, 1e-4);
    EXPECT_FLOAT_EQ(p->m_thick.GetMax(), 78);
    EXPECT_FLOAT_EQ(p->m_thick.GetSuggestedMin(), 0);
    EXPECT_FLOAT_EQ(p->m_thick.GetSuggestedMax(), 19);
    EXPECT_EQ(p->GetDlgItemText(1195), "R/in");
    // Category 0: the material list is empty and disabled, the resistance
    // editable; another category: read-only.
    EXPECT_FALSE(p->m_material.IsWindowEnabled());
    EXPECT_FALSE(p->m_res.IsReadOnly());
    // Selects as a user does, so the page's reaction to the change runs too: it enables the
    // material list and locks the resistance.
    p->m_category.SelectFromUser(1);
    EXPECT_TRUE(p->m_material.IsWindowEnabled());
    EXPECT_TRUE(p->m_res.IsReadOnly());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(Editor, WindowPageMarksTheLibraryModifiedAndLintelPageRefusesNames) {
    // The helper can only add layers of type 0, so the window's layer (6) and the lintels' layers
    // (5) are added by hand.
    code(1, 3, 0, "WIN", 0)->m_layers.Add(new CCodeLayer(6));
    code(2, 13, 0, "L1")->m_layers.Add(new CCodeLayer(5));
    code(3, 13, 0, "L2")->m_layers.Add(new CCodeLayer(5));
    doc.m_codes.GetAt(0)->m_layers.GetAt(0)->m_windowChoice = 9;  // not a key of the list
    open();
    t().SelectItem(item(root(3), "WIN"));
    auto* w = page<CCodeEditPage7>();
    ASSERT_NE(w, nullptr);
    // A stored choice that is no key of the list does not leave the list without a selection:
    // entry 1 is shown instead.
    EXPECT_EQ(w->m_windowChoice.GetCurSel(), 1);
    doc.SetModifiedFlag(false);
    // The page's own filling is no change; the user's typing is.
    w->SetDlgItemText(1067, "0.4");
    EXPECT_FALSE(doc.IsModified());
    // Marks the control as touched by the user. The same call that left the flag alone with "0.4"
    // now counts as a change with "0.5".
    dv::note_user_input(w->GetDlgItem(1067));
    w->SetDlgItemText(1067, "0.5");
    EXPECT_TRUE(doc.IsModified());
    t().SelectItem(item(root(13), "L1"));
    auto* l = page<CCodeEditPage3>();
    ASSERT_NE(l, nullptr);
    l->SetDlgItemText(1345, "L2");
    t().SelectItem(root(13));
    EXPECT_EQ(doc.m_codes.GetAt(1)->m_name, "L1");
    EXPECT_EQ(shown().back(), text(2793));
    t().SelectItem(item(root(13), "L1"));
    // An empty name is refused just like a taken one, and the code remains "L1".
    page<CCodeEditPage3>()->SetDlgItemText(1345, "");
    t().SelectItem(root(13));
    EXPECT_EQ(doc.m_codes.GetAt(1)->m_name, "L1");
}

TEST_F(Editor, UnitsPageConvertsTheWholeLibrary) {
    code(1, 2, 0, "Wall", 1)->m_layers.GetAt(0)->m_thickness = 25.4f;
    open();
    // Sent to the frame and needing no selected item, since the units belong to the library as a
    // whole.
    frame->SendCommand(CLibraryFrame::ID_LIBRARY_UNITS);
    auto* p = page<CCodeEditPage8>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->GetDlgItem(1331)->IsWindowVisible());
    // Button 1330 chooses imperial and 1329 metric. The stored values are converted along with the
    // flag: 25.4 mm becomes 1 inch.
    p->Item<dv::CButton>(1330)->Click();
    EXPECT_EQ(doc.m_units, 1);
    EXPECT_NEAR(doc.m_codes.GetAt(0)->m_layers.GetAt(0)->m_thickness, 1.0f, 1e-4);
    // Converting a second time would divide by 25.4 again and leave about 0.039, so the value
    // staying at 1 shows that the click did nothing.
    p->Item<dv::CButton>(1330)->Click();  // the system in force: nothing
    EXPECT_NEAR(doc.m_codes.GetAt(0)->m_layers.GetAt(0)->m_thickness, 1.0f, 1e-4);
    p->Item<dv::CButton>(1329)->Click();
    EXPECT_EQ(doc.m_units, 0);
    EXPECT_NEAR(doc.m_codes.GetAt(0)->m_layers.GetAt(0)->m_thickness, 25.4f, 1e-3);
}

TEST_F(Editor, FrameGeometryIsRememberedAndLimited) {
    // The remembered height of 900 is more than the 640 free, so the window opens at 640, while
    // the width of 750 is used as it is.
    geometry[1] = 900;
    freeHeight = 640;
    open();
    EXPECT_EQ(frame->GetRect().Height(), 640);
    EXPECT_EQ(frame->GetRect().Width(), 750);
    freeHeight = 1000;
    CLibraryFrame::CreateStruct cs;
    // Asks for the size again without a new window. With 1000 free the height is back at 900, so
    // the earlier limit of 640 was not written over the remembered height.
    frame->PreCreateWindow(cs);
    EXPECT_EQ(cs.cy, 900);
    // The client size comes in and the outer size is stored: 700 + 2 * 4 = 708 wide, and 400 + 2 *
    // 4 + 23 = 431 high, with the borders and caption height set in the fixture.
    frame->OnSize(0, 700, 400);
    EXPECT_EQ(geometry[0], 708);
    EXPECT_EQ(geometry[1], 431);
    frame->OnSize(2, 1, 1);  // maximised: nothing
    EXPECT_EQ(geometry[0], 708);
    EXPECT_EQ(frame->ActivateFrame(-1), -1);
    maximise = true;
    // The remembered maximised state replaces only the default, -1, which becomes 3. A show
    // command given outright, such as 1, passes unchanged.
    EXPECT_EQ(frame->ActivateFrame(-1), 3);
    EXPECT_EQ(frame->ActivateFrame(1), 1);
}

TEST_F(Editor, AWallCodeOfTwoLayersSurvivesSavingAndOpening) {
    open();
    t().SelectItem(root(2));
    host.h.modal_scripts.push_back([](dv::CDialog&) { return int(dv::IDOK); });
    command(CCodeEditTreeView::ID_NEW_CODE);
    command(CCodeEditTreeView::ID_ADD_LAYER0);
    page<CCodeEditPage2>()->SetDlgItemText(1037, "12.7");
    // Back to the code, for two reasons: leaving the layer's page stores the 12.7 typed there, and
    // the next layer is to be added to the code.
    t().SelectItem(item(root(2), doc.m_codes.GetAt(0)->m_name));
    command(CCodeEditTreeView::ID_ADD_LAYER1);
    page<CCodeEditPage2>()->SetDlgItemText(1037, "140");
    // Leaves the page once more, so that the 140 still in its field is in the record before the
    // document is saved.
    t().SelectItem(root(2));
    ASSERT_TRUE(doc.OnSaveDocument(lib));
    // Read back into a second document, so the checks see what the file holds and not what is
    // still in memory.
    CCodeEditDoc back;
    back.LoadFromFile(lib);
    ASSERT_EQ(back.m_codes.GetSize(), 1);
    ASSERT_EQ(back.m_codes.GetAt(0)->m_layers.GetSize(), 2);
    EXPECT_FLOAT_EQ(back.m_codes.GetAt(0)->m_layers.GetAt(0)->m_thickness, 12.7f);
    EXPECT_EQ(back.m_codes.GetAt(0)->m_layers.GetAt(1)->m_layerType, 1);
    EXPECT_FLOAT_EQ(back.m_codes.GetAt(0)->m_layers.GetAt(1)->m_thickness, 140);
}

}  // namespace
