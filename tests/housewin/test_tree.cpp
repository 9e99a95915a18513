// The house tree: its shape, the add, copy, delete, rename and drop rules,
// and the labels of new components.
#include "test_common.h"

#include "housewin_fixture.h"

namespace {

using hwtest::HouseWindow;
using app::CHseTreeView;

TEST_F(HouseWindow, NewHouseIsTheSingleExpandedRootWithItsComponentsBelow) {
    CHouseDoc& d = open();
    auto& t = tree().m_tree;
    const int root = t.GetRootItem();
    ASSERT_NE(root, 0);
    EXPECT_EQ(t.GetNextSiblingItem(root), 0);  // a single root
    EXPECT_EQ(t.GetItemData(root), 0u);
    EXPECT_TRUE(t.IsExpanded(root));
    // Every live component has its item, under the item of its link.
    int live = 0;
    for (int i = 0; i < d.m_objectList.GetSize(); ++i) {
        CHouseObject* o = d.m_objectList.GetAt(i);
        if (o->IsDeleted()) continue;
        ++live;
        const int item = tree().FindItemById(root, o->m_id);
        ASSERT_NE(item, 0) << o->m_name;
        if (o->m_id) { EXPECT_EQ(t.GetItemData(t.GetParentItem(item)), static_cast<std::uintptr_t>(o->m_linkId)); }
    }
    EXPECT_EQ(t.GetCount(), live);
    // Fixed labels come from the program's texts.
    EXPECT_EQ(t.GetItemText(itemOf(d, kTypeTemperatures)), dv::load_string(2421));
    EXPECT_FALSE(t.GetItemText(itemOf(d, kTypeTemperatures)).empty());
    // The window sits under the wall.
    EXPECT_EQ(t.GetParentItem(itemOf(d, kTypeWindow)), itemOf(d, kTypeWall));
}

TEST_F(HouseWindow, AddAndCopyRulesFollowTheSelectionAndTheCounts) {
    CHouseDoc& d = open();
    CHseTreeView& v = tree();
    // A slab takes no window by the add command, but a window dropped on it.
    v.m_tree.SelectItem(v.m_tree.GetRootItem());
    v.AddComponent(kTypeFoundation, 3);
    ASSERT_EQ(v.GetSelectedType(), kTypeFoundation);
    EXPECT_FALSE(v.CanAddComponent(kTypeWindow));
    const int slab = v.m_tree.GetSelectedItem();
    const int window = itemOf(d, kTypeWindow);
    EXPECT_TRUE(v.DropOnTarget(window, slab));
    CHouseObject* w = first(d, kTypeWindow);
    EXPECT_EQ(w->m_linkId, static_cast<int>(v.m_tree.GetItemData(slab)));
    EXPECT_EQ(w->GetDataAs<CWindowData>()->m_parentId, w->m_linkId);
    EXPECT_EQ(v.m_tree.GetParentItem(itemOf(d, kTypeWindow)), slab);
    // A window dropped on the house is refused.
    EXPECT_FALSE(v.DropOnTarget(itemOf(d, kTypeWindow), v.m_tree.GetRootItem()));

    // 63 walls and one floor header: neither kind can be added or copied.
    v.m_tree.SelectItem(v.m_tree.GetRootItem());
    while (d.m_objectList.CountType(kTypeWall, 99) < 63) v.AddComponent(kTypeWall, 0);
    v.m_tree.SelectItem(itemOf(d, kTypeWall));
    v.AddComponent(kTypeFloorHeader, 0);
    EXPECT_EQ(d.m_objectList.CountType(kTypeFloorHeader, 99), 1);
    EXPECT_FALSE(v.CanCopyComponent(kTypeFloorHeader));
    v.m_tree.SelectItem(itemOf(d, kTypeWall));
    EXPECT_FALSE(v.CanAddComponent(kTypeFloorHeader));
    EXPECT_FALSE(v.CanCopyComponent(kTypeWall));
    v.m_tree.SelectItem(v.m_tree.GetRootItem());
    EXPECT_FALSE(v.CanAddComponent(kTypeWall));
}

TEST_F(HouseWindow, ZonesAddUpTo32AndCopyOnlyBelowSix) {
    CHouseDoc& d = open();
    CHseTreeView& v = tree();
    int adds = 0;
    for (;;) {
        v.m_tree.SelectItem(v.m_tree.GetRootItem());
        if (!v.CanAddComponent(kTypeZone)) break;
        v.AddComponent(kTypeZone, 0);
        ++adds;
        if (d.m_objectList.CountType(kTypeZone, 99) == 5) { EXPECT_TRUE(v.CanCopyComponent(kTypeZone)); }
        if (d.m_objectList.CountType(kTypeZone, 99) == 6) { EXPECT_FALSE(v.CanCopyComponent(kTypeZone)); }
    }
    EXPECT_EQ(adds, 32);
    // Room numbers come from the counter, one each.
    EXPECT_EQ(d.m_nextRoom, 33);
}

TEST_F(HouseWindow, DeletingAWallWithWindowsAsksAndFlagsThemAndTheirUpgrades) {
    CHouseDoc& d = open();
    CHseTreeView& v = tree();
    CHouseObject* wall = first(d, kTypeWall);
    CHouseObject* win = first(d, kTypeWindow);
    CHouseObject* door = first(d, kTypeDoor);
    ASSERT_TRUE(wall && win && door);
    for (CHouseObject* o : {wall, win}) d.m_upgrades.AddTail(new CHouseObject(*o));
    const int before = d.m_objectList.GetSize();
    v.m_tree.SelectItem(itemOf(d, kTypeWall));
    answer(host::IDYES);
    v.OnDeleteComponent();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], std::string(DocString(2790)));
    EXPECT_EQ(d.m_objectList.GetSize(), before);  // kept, flagged
    EXPECT_TRUE(wall->IsDeleted() && win->IsDeleted() && door->IsDeleted());
    EXPECT_EQ(tree().FindItemById(v.m_tree.GetRootItem(), wall->m_id), 0);
    EXPECT_EQ(tree().FindItemById(v.m_tree.GetRootItem(), win->m_id), 0);
    EXPECT_TRUE(d.m_upgrades.IsEmpty());
    EXPECT_EQ(log.count(HINT_UPGRADE_REMOVED), 2);
    EXPECT_TRUE(d.IsModified());
    // A component without children asks 2786; No keeps it.
    v.m_tree.SelectItem(itemOf(d, kTypeExposedFloor));
    answer(host::IDNO);
    v.OnDeleteComponent();
    EXPECT_EQ(texts().back(), std::string(DocString(2786)));
    EXPECT_FALSE(first(d, kTypeExposedFloor)->IsDeleted());
}

TEST_F(HouseWindow, CopiesGainTheSuffixOnceLabelsAreLimitedAndCountersNeverGoBack) {
    CHouseDoc& d = open();
    CHseTreeView& v = tree();
    v.m_tree.SelectItem(itemOf(d, kTypeExposedFloor));
    v.OnCopyComponent();
    CHouseObject* copy = d.m_objectList.GetAt(d.m_objectList.GetSize() - 1);
    EXPECT_EQ(std::string(copy->m_name), std::string(first(d, kTypeExposedFloor)->m_name) + " copy");
    v.m_tree.SelectItem(tree().FindItemById(v.m_tree.GetRootItem(), copy->m_id));
    v.OnCopyComponent();
    EXPECT_EQ(std::string(d.m_objectList.GetAt(d.m_objectList.GetSize() - 1)->m_name), std::string(copy->m_name));
    // In French the suffix is " copie".
    a->m_nLanguage = 1;
    v.m_tree.SelectItem(itemOf(d, kTypeExposedFloor));
    v.OnCopyComponent();
    const std::string fr = d.m_objectList.GetAt(d.m_objectList.GetSize() - 1)->m_name;
    EXPECT_EQ(fr.substr(fr.size() - 6), " copie");
    a->m_nLanguage = 0;

    // Labels: an empty edit keeps the name; at most 16 characters.
    const int item = itemOf(d, kTypeWall);
    CHouseObject* wall = first(d, kTypeWall);
    const std::string old = wall->m_name;
    ASSERT_TRUE(v.BeginLabelEdit(item));
    EXPECT_FALSE(v.m_tree.EndEditLabel("", false));
    EXPECT_EQ(std::string(wall->m_name), old);
    ASSERT_TRUE(v.BeginLabelEdit(item));
    EXPECT_TRUE(v.m_tree.EndEditLabel("North wall of the big house", false));
    EXPECT_EQ(std::string(wall->m_name), "North wall of th");
    EXPECT_FALSE(v.BeginLabelEdit(itemOf(d, kTypeTemperatures)));  // fixed names

    // New walls are named from the counter, which a delete does not take back.
    v.m_tree.SelectItem(v.m_tree.GetRootItem());
    v.AddComponent(kTypeWall, 0);
    CHouseObject* w2 = d.m_objectList.GetAt(d.m_objectList.GetSize() - 1);
    EXPECT_EQ(std::string(w2->m_name), std::string(DocString(2853)) + " - 2");
    answer(host::IDYES);
    v.OnDeleteComponent();
    v.m_tree.SelectItem(v.m_tree.GetRootItem());
    v.AddComponent(kTypeWall, 0);
    EXPECT_EQ(std::string(d.m_objectList.GetAt(d.m_objectList.GetSize() - 1)->m_name),
              std::string(DocString(2853)) + " - 3");
    EXPECT_EQ(log.count(HINT_RELOAD), 0);  // AddComponent alone; the command adds hint 8
    v.m_tree.SelectItem(v.m_tree.GetRootItem());
    window().SendCommand(app::ID_ADD_WALL);
    EXPECT_EQ(log.count(HINT_RELOAD), 1);
}

TEST_F(HouseWindow, RightExpandsEveryLevelLeftCollapses) {
    CHouseDoc& d = open();
    CHseTreeView& v = tree();
    const int root = v.m_tree.GetRootItem();
    v.m_tree.SelectItem(root);
    v.CollapseAll(root);
    EXPECT_FALSE(v.m_tree.IsExpanded(itemOf(d, kTypeWall)));
    v.OnKeyDown(CHseTreeView::kVkRight);
    EXPECT_TRUE(v.m_tree.IsExpanded(root));
    EXPECT_TRUE(v.m_tree.IsExpanded(itemOf(d, kTypeWall)));
    v.OnKeyDown(CHseTreeView::kVkLeft);
    EXPECT_FALSE(v.m_tree.IsExpanded(root));
}

TEST_F(HouseWindow, IdsAreComparedAtTheirFullWidth) {
    CHouseDoc& d = open();
    CHseTreeView& v = tree();
    // A component whose id shares its low 16 bits with the wall's.
    CHouseObject* wall = first(d, kTypeWall);
    auto* far = new CHouseObject(wall->m_id + 65536, 0, "Far", kTypeExposedFloor);
    d.m_objectList.Add(far);
    v.m_tree.SelectItem(v.m_tree.GetRootItem());
    v.OnInitialUpdate();
    const int wallItem = v.FindItemById(v.m_tree.GetRootItem(), wall->m_id);
    const int farItem = v.FindItemById(v.m_tree.GetRootItem(), far->m_id);
    ASSERT_NE(wallItem, farItem);
    EXPECT_EQ(v.GetObjectOfItem(farItem), far);
    EXPECT_EQ(v.GetObjectOfItem(wallItem), wall);
}

TEST_F(HouseWindow, SelectingAnItemShowsItsSheetAndHintsMoveTheSelection) {
    CHouseDoc& d = open();
    CHseTreeView& v = tree();
    sheets.clear();
    v.m_tree.SelectItem(itemOf(d, kTypeWall));
    ASSERT_FALSE(sheets.empty());
    EXPECT_EQ(sheets.back(), "CWallSheet");
    EXPECT_EQ(d.m_pCurrentObject, first(d, kTypeWall));
    EXPECT_EQ(d.m_pSelectedData, first(d, kTypeWall)->GetData());
    // Hint 1000 applies the open sheet (the house's takes its place) and
    // chooses the wall again: its sheet is open after the hint.
    sheets.clear();
    d.UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    EXPECT_EQ(sheets, (std::vector<std::string>{"CHouseSheet", "CWallSheet"}));
    EXPECT_EQ(v.GetSelectedType(), kTypeWall);
    // Hint 2 selects the component sent.
    d.UpdateAllViews(nullptr, HINT_SELECT_OBJECT, first(d, kTypeDoor));
    EXPECT_EQ(v.GetSelectedType(), kTypeDoor);
    // The context menu from the keyboard opens 5 pixels into the view.
    v.OnContextMenu(dv::CPoint{-1, -1});
    EXPECT_EQ(v.m_contextMenus, 1);
    EXPECT_EQ(v.m_contextMenuAt.x, v.GetWindowRect().left + 5);
}

}  // namespace
