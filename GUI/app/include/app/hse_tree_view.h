// The house tree: one item per live component of the house, the house the
// single root, every component under the component its link id names.
// Its commands add, copy, delete, rename and re-attach components straight
// in the document's component list; selecting an item shows the
// component's sheet in the house window's upper right pane.
#pragma once
#include <string>

#include "docview/controls.h"
#include "docview/windows.h"

class CHouseDoc;
class CHouseObject;

namespace app {

class CHseTreeView;

// The tree control of the view: label edits and drops go to the view.
class CHseTreeCtrl : public dv::CTreeCtrl {
public:
    explicit CHseTreeCtrl(CHseTreeView& v) : view_(v) {}
    bool OnEndLabelEdit(HTREEITEM item, const std::string& text) override;
    bool OnDrop(HTREEITEM item, HTREEITEM target) override;
    // Keys and the context menu of the control go to the view.
    bool OnKeyDown(int vk) override;
    bool OnContextMenu(dv::CPoint screen) override;

private:
    CHseTreeView& view_;
};

// Commands of the tree.
enum TreeCommand : unsigned {
    ID_ADD_CEILING = 10018, ID_ADD_CEILING2 = 32910,
    ID_ADD_WALL = 10026, ID_ADD_WALL2 = 32905,
    ID_ADD_WINDOW = 10016, ID_ADD_WINDOW2 = 32913,
    ID_ADD_DOOR = 10017, ID_ADD_DOOR2 = 32914,
    ID_ADD_FLOOR = 10019, ID_ADD_FLOOR2 = 32912,
    ID_ADD_BASEMENT = 32890, ID_ADD_BASEMENT2 = 32915,
    ID_ADD_CRAWL = 32886, ID_ADD_CRAWL2 = 32916,
    ID_ADD_SLAB = 32887, ID_ADD_SLAB2 = 32917,
    ID_ADD_WALKOUT = 32888, ID_ADD_WALKOUT2 = 32918,
    ID_ADD_VENTILATION = 10024, ID_ADD_VENTILATION2 = 32919,
    ID_ADD_HOTWATER = 10025, ID_ADD_HOTWATER2 = 32920,
    ID_ADD_FLOORHEADER = 32856, ID_ADD_FLOORHEADER2 = 32911,
    ID_ADD_ROOM = 32862, ID_ADD_ROOM2 = 32909,
    ID_ADD_ZONE = 32942, ID_ADD_ZONE2 = 32889,
    ID_ADD_GARAGE = 32878, ID_ADD_GARAGE2 = 32927,
    ID_DELETE_COMPONENT = 10021, ID_DELETE_COMPONENT2 = 32904,
    ID_COPY_COMPONENT = 29831,
    ID_RENAME_COMPONENT = 32960,  // the context menu's Rename: the label edited in place
    ID_COLLAPSE_ALL = 10007, ID_COLLAPSE_ALL2 = 32925,
    ID_EXPAND_ALL = 10006, ID_EXPAND_ALL2 = 32924,
    ID_ADD_TO_UPGRADES = 32861, ID_ADD_TO_UPGRADES2 = 32932,
    IDS_ASK_DELETE = 2786, IDS_ASK_DELETE_WITH_CHILDREN = 2790, IDS_ASK_COPY_CHILDREN = 10057,
};

class CHseTreeView : public dv::CView {
public:
    using HTREEITEM = dv::CTreeCtrl::HTREEITEM;
    // The picture of each image index (the tree's image list).
    static const unsigned kImages[22];
    // The sheet view class of a component type ("CBlankView" for others).
    static const char* SheetClassOf(int type);

    CHseTreeView();
    bool Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect, dv::CWnd* parent,
                unsigned id, void* ctx) override;
    using dv::CWnd::Create;
    void OnInitialUpdate() override;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    void OnSize(long cx, long cy) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    CHouseDoc* GetHouseDoc() const;

    CHouseObject* GetObjectOfItem(HTREEITEM item) const;
    CHouseObject* GetSelectedObject() const;
    int GetSelectedType() const;
    HTREEITEM FindItemById(HTREEITEM start, int id) const;
    HTREEITEM GetInsertAfter(HTREEITEM parent, int type) const;
    HTREEITEM MoveItem(HTREEITEM item, HTREEITEM newParent);
    void RefreshLabels(HTREEITEM item);
    void ExpandAll(HTREEITEM item);
    void CollapseAll(HTREEITEM item);

    // The commands' work.
    void AddComponent(int type, int kind);
    CHouseObject* CopyComponent(CHouseObject* source, int linkId, HTREEITEM sourceItem, bool withChildren,
                                bool select);
    void DeleteComponentTree(CHouseObject* object, HTREEITEM item);
    bool RenameComponent(HTREEITEM item, const std::string& text);
    // Applies the open sheet (the pane changes to the root's) and chooses
    // the user's item again.
    void CommitOpenSheet();
    bool BeginLabelEdit(HTREEITEM item);
    bool DropOnTarget(HTREEITEM dragged, HTREEITEM target);
    bool CanDropOn(int draggedType, HTREEITEM target) const;
    bool CanAddComponent(int type) const;
    bool CanCopyComponent(int type) const;
    static bool CanDeleteComponent(int type);
    void OnDeleteComponent();
    void OnCopyComponent();
    // The selection changed: the document's selection, the sheet shown.
    // Returns the notification result (0 handled, 1 refused).
    int OnSelChanged();
    // A key: Tab, Left, Right and Delete are the tree's; true when handled.
    static constexpr int kVkLeft = 0x25, kVkRight = 0x27, kVkDelete = 0x2E;
    bool OnKeyDown(int vk);
    // The context menu (662's first submenu) at a point; (-1, -1) from the
    // keyboard opens it 5 pixels into the client area.
    void OnContextMenu(dv::CPoint at);
    dv::CPoint m_contextMenuAt{};
    int m_contextMenus = 0;
    bool m_bInsertingItems = false;

    CHseTreeCtrl m_tree;
    int m_bCanDelete = 0;
    int m_bDragging = 0;
    HTREEITEM m_hDragItem = 0;
    int m_bActivateSheet = 0;
    int m_nIndent = 10;

private:
    HTREEITEM InsertObject(CHouseObject* ob, HTREEITEM parent);
    void RegisterCommands();
};

}  // namespace app
