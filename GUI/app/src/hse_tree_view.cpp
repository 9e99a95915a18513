/*
 * Shows the components of a house document as a tree and keeps the two in step as the user adds,
 * copies, renames, moves or deletes them. An item carries its object's id, not a pointer, and
 * m_linkId names the object it hangs under. Menu commands arrive through the handlers set up in
 * RegisterCommands; label edits, drops and keys are forwarded by CHseTreeCtrl. A selection change
 * ends in OnSelChanged, which gives the document its selected object and opens the matching sheet.
 * Items can be re-created to keep types together, so handles are found again by id, and selection
 * notices are ignored while m_bInsertingItems is set.
 */
#include "rt/std_common.h"

#include "app/hse_tree_view.h"

#include <functional>
#include <vector>

#include "app/child_frame.h"
#include "app/ruvovar_app.h"
#include "controls/services.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "rt/host.h"

namespace app {
namespace {

using HTREEITEM = dv::CTreeCtrl::HTREEITEM;

// The components whose label the user may edit (not the temperatures, base
// loads, natural air, ventilation, heating and hot water, the second room
// kind or the on-site generation).
bool renamable(int type) { return !((type >= 7 && type <= 12) || type == 21 || type == 23); }

// Decides between two menu variants: rooms can be added when this is false, zones when it is true,
// and it also greys the upgrade commands. Without an application object it counts as false.
bool menu_options() {
    CRuvovarApp* a = theApp();
    return a && a->HasMenuOptions();
}

// The application's own language setting wins; the resource language is asked only when there is
// no application object. Callers compare the result with 1, so other values count as not French.
int french() {
    CRuvovarApp* a = theApp();
    return a ? a->m_nLanguage : (dv::language() == dv::French ? 1 : 0);
}

// Yields 0 for null, for other component types and for a foundation without data, so callers may
// pass the selection unchecked. The other values are those of the add commands: 1 basement, 2
// crawl space, 3 slab, 4 walkout.
int foundation_kind(const CHouseObject* ob) {
    if (!ob || ob->m_type != kTypeFoundation) return 0;
    auto* f = ob->GetDataAs<CFoundationData>();
    return f ? f->foundationKind : 0;
}

// True means Yes alone. No and Cancel both return false, so a caller that offers Cancel has to
// read the button through answer to tell them apart.
bool ask_yes_no(unsigned id, bool withCancel, int* answer = nullptr) {
    const int a = host::message_box(std::string(DocString(id)), dv::load_string(dv::IDS_APP_TITLE),
                                    withCancel ? host::Buttons::YesNoCancel : host::Buttons::YesNo,
                                    host::Icon::Question);
    if (answer) *answer = a;
    return a == host::IDYES;
}

}  // namespace

// An entry's position is the image index that items are inserted with, so the order matters: the
// house is inserted with its type, 0, and takes the first entry.
const unsigned CHseTreeView::kImages[22] = {130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140,
                                            141, 142, 487, 618, 672, 673, 674, 675, 676, 764, 777};

// The class name is what CChildFrame::ShowInTopPane is given for a component. An empty selection
// arrives as -1 and falls to the blank view, like any type without a case.
const char* CHseTreeView::SheetClassOf(int type) {
    switch (type) {
        case 0: return "CHouseSheet";
        case 1:
        case 14: return "CCeilingSheet";
        case 2: return "CWallSheet";
        case 3: return "CWindowSheet";
        case 4: return "CDoorSheet";
        case 5: return "CFloorSheet";
        case 6: return "CFoundationSheet";
        case 7: return "CTempSheet";
        case 8: return "CBaseloadSheet";
        case 9: return "CNatAirSheet";
        case 10: return "CVentSheet";
        case 11: return "CHeatCoolSheet";
        case 12: return "CHotWaterSheet";
        case 19: return "CFloorHdrSheet";
        case 20: return "CRoomSheet";
        case 21: return "CGarageSheet";
        case 22: return "CBsmtRoomSheet";
        case 23: return "CGenerationSheet";
        case 24: return "CZoneSheet";
        default: return "CBlankView";
    }
}

bool CHseTreeCtrl::OnEndLabelEdit(HTREEITEM item, const std::string& text) { return view_.RenameComponent(item, text); }
bool CHseTreeCtrl::OnDrop(HTREEITEM item, HTREEITEM target) { return view_.DropOnTarget(item, target); }
bool CHseTreeCtrl::OnKeyDown(int vk) {
    // The delete command's update pass runs before the key, as the idle
    // update of the menus would have run it by then.
    if (vk == CHseTreeView::kVkDelete) {
        // The update handler of this command stores its verdict in m_bCanDelete, which the view's
        // OnKeyDown reads next. Skipping this pass would let the key act on a verdict left from an
        // earlier selection.
        dv::CCmdUI ui(ID_DELETE_COMPONENT);
        view_.OnCmdMsg(ID_DELETE_COMPONENT, &ui);
    }
    return view_.OnKeyDown(vk);
}
bool CHseTreeCtrl::OnContextMenu(dv::CPoint screen) {
    view_.OnContextMenu(screen);
    return true;
}

CHseTreeView::CHseTreeView() : m_tree(*this) {
    m_tree.SetImageList({std::begin(kImages), std::end(kImages)});
    RegisterCommands();
}

// The base window has to exist first, because the tree is created as its child. If the base fails,
// no tree window is made and the failure is passed on.
bool CHseTreeView::Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect,
                          dv::CWnd* parent, unsigned id, void* ctx) {
    if (!dv::CView::Create(cls, name, style, rect, parent, id, ctx)) return false;
    m_tree.CreateWindow("", dv::WS_CHILD | dv::WS_VISIBLE | dv::WS_TABSTOP, this, 1);
    m_tree.MoveWindow(GetClientRect());
    return true;
}

void CHseTreeView::OnSize(long cx, long cy) { m_tree.MoveWindow(dv::CRect(0, 0, cx, cy)); }

// Null when the view has no document or one of another class; the methods below test for this
// before they touch the house.
CHouseDoc* CHseTreeView::GetHouseDoc() const { return dynamic_cast<CHouseDoc*>(GetDocument()); }

// Item data is an object id, looked up in the document's list on each call, so no pointer in the
// tree can go stale. The result is null for handle 0, without a house document, or when the list
// has no such id.
CHouseObject* CHseTreeView::GetObjectOfItem(HTREEITEM item) const {
    CHouseDoc* doc = GetHouseDoc();
    if (!item || !doc) return nullptr;
    const int i = doc->m_objectList.FindIndexById(static_cast<int>(m_tree.GetItemData(item)));
    return i < 0 ? nullptr : doc->m_objectList.GetAt(i);
}

CHouseObject* CHseTreeView::GetSelectedObject() const { return GetObjectOfItem(m_tree.GetSelectedItem()); }

// -1 stands for no selection or an item without an object. It matches no component type, so the
// checks that switch on a type fall to their default.
int CHseTreeView::GetSelectedType() const {
    CHouseObject* ob = GetSelectedObject();
    return ob ? ob->m_type : -1;
}

// Depth-first search through start, its later siblings and all their descendants; earlier siblings
// are not visited. Passing the root item therefore covers the tree, and passing a first child
// covers that whole level. Handle 0 as start gives 0.
HTREEITEM CHseTreeView::FindItemById(HTREEITEM start, int id) const {
    // Ids are compared at their full width (never as 16 bits).
    for (HTREEITEM h = start; h; h = m_tree.GetNextSiblingItem(h)) {
        if (static_cast<int>(m_tree.GetItemData(h)) == id) return h;
        if (HTREEITEM c = m_tree.GetChildItem(h))
            if (HTREEITEM found = FindItemById(c, id)) return found;
    }
    return 0;
}

// Looks at direct children only. With children of types 2, 2 and 5, asking for type 2 gives the
// second item, and asking for type 3 gives 0, which InsertObject takes as leave it at the end.
HTREEITEM CHseTreeView::GetInsertAfter(HTREEITEM parent, int type) const {
    HTREEITEM last = 0;
    for (HTREEITEM h = m_tree.GetChildItem(parent); h; h = m_tree.GetNextSiblingItem(h))
        if (CHouseObject* ob = GetObjectOfItem(h); ob && ob->m_type == type) last = h;
    return last;
}

namespace {

// Re-creates an item with its children at the end of a parent's children;
// returns the new handle.  The selection follows the item without a
// notification.
HTREEITEM recreate(dv::CTreeCtrl& t, HTREEITEM item, HTREEITEM parent) {
    int image = -1, selected = -1;
    t.GetItemImage(item, image, selected);
    std::string label = t.GetItemText(item);
    // Labels are cut to 99 characters in the copy.
    if (label.size() > 99) label.resize(99);
    const HTREEITEM copy = t.InsertItem(label, image, selected, parent);
    // The copy has the same id as the original, which stays in the tree until the caller deletes
    // it. In between, a search by id returns whichever of the two comes first.
    t.SetItemData(copy, t.GetItemData(item));
    const bool expanded = t.IsExpanded(item);
    // The child handles are gathered before any copying starts, so the walk over the siblings is
    // finished when the tree begins to change.
    std::vector<HTREEITEM> children;
    for (HTREEITEM c = t.GetChildItem(item); c; c = t.GetNextSiblingItem(c)) children.push_back(c);
    for (HTREEITEM c : children) recreate(t, c, copy);
    // The expanded state is applied after the children exist, since an item without children has
    // nothing to open.
    t.Expand(copy, expanded);
    return copy;
}

}  // namespace

// Adds the item at the end of the parent's children, then moves the later siblings behind it. With
// wall A, wall B and floor C, a new wall D first gives A B C D; C is re-created at the end and its
// old item deleted, which leaves A B D C. Handles of moved siblings are dead afterwards, so
// callers should look items up by id.
HTREEITEM CHseTreeView::InsertObject(CHouseObject* ob, HTREEITEM parent) {
    // Has to be found before the insertion, or the new item itself would be the last of its type.
    // At the top level there is no grouping.
    const HTREEITEM after = parent ? GetInsertAfter(parent, ob->m_type) : 0;
    const int image = ob->GetImageIndex();
    const HTREEITEM item = m_tree.InsertItem(std::string(ob->GetDisplayName()), image, image, parent);
    m_tree.SetItemData(item, static_cast<std::uintptr_t>(ob->m_id));
    if (!after) return item;
    // Items of one type stay together: the siblings after the last of the
    // type go behind the new item.
    std::vector<HTREEITEM> behind;
    bool past = false;
    for (HTREEITEM h = m_tree.GetChildItem(parent); h; h = m_tree.GetNextSiblingItem(h)) {
        if (h == item) continue;
        // The test comes before the flag is set, so the last item of the type stays where it is
        // and only those after it are collected.
        if (past) behind.push_back(h);
        if (h == after) past = true;
    }
    const HTREEITEM selected = m_tree.GetSelectedItem();
    // Deleting and re-creating items can shift the selection; with the flag set, OnChildNotify
    // does not take that for a choice by the user.
    m_bInsertingItems = true;
    for (HTREEITEM h : behind) {
        const std::uintptr_t data = m_tree.GetItemData(h);
        const bool wasSelected = selected && FindItemById(h, static_cast<int>(m_tree.GetItemData(selected))) == selected;
        recreate(m_tree, h, parent);
        m_tree.DeleteItem(h);
        (void)data;
        if (wasSelected) m_tree.SelectItem(FindItemById(m_tree.GetRootItem(), static_cast<int>(m_tree.GetItemData(selected))));
    }
    m_bInsertingItems = false;
    return item;
}

// Rebuilds the item under the new parent and returns its new handle, or 0 when the item has no
// object. Only the tree changes here: the object's m_linkId is the caller's business, and the old
// handle must not be used again.
HTREEITEM CHseTreeView::MoveItem(HTREEITEM item, HTREEITEM newParent) {
    CHouseObject* ob = GetObjectOfItem(item);
    if (!ob) return 0;
    const bool wasSelected = m_tree.GetSelectedItem() == item;
    m_bInsertingItems = true;
    const HTREEITEM copy = InsertObject(ob, newParent);
    std::vector<HTREEITEM> children;
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) children.push_back(c);
    // The children are copied under the new item before the old one is deleted, because they are
    // read from the old one.
    for (HTREEITEM c : children) recreate(m_tree, c, copy);
    m_tree.DeleteItem(item);
    if (wasSelected) m_tree.SelectItem(copy);
    m_bInsertingItems = false;
    m_tree.Expand(newParent, true);
    return copy;
}

void CHseTreeView::RefreshLabels(HTREEITEM item) {
    if (!item) return;
    if (CHouseObject* ob = GetObjectOfItem(item)) {
        const std::string name = ob->GetDisplayName();
        // The text is written only when it differs, so a refresh of the whole tree leaves
        // unchanged items alone.
        if (m_tree.GetItemText(item) != name) m_tree.SetItemText(item, name);
    }
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) RefreshLabels(c);
}

void CHseTreeView::ExpandAll(HTREEITEM item) {
    if (!item) return;
    m_tree.Expand(item, true);
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) ExpandAll(c);
}

// Works from the bottom up, so inner items are closed too and stay closed when the user opens the
// outer one again.
void CHseTreeView::CollapseAll(HTREEITEM item) {
    if (!item) return;
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) CollapseAll(c);
    m_tree.Expand(item, false);
}

void CHseTreeView::OnInitialUpdate() {
    m_bDragging = 0;
    m_bActivateSheet = 0;
    m_nIndent = 10;
    m_tree.SetLabelLimit(16);
    CHouseDoc* doc = GetHouseDoc();
    if (!doc) return;
    m_tree.DeleteAllItems();
    // The tree shows the components in display order; the house keeps
    // them in the order it was read (its file is written so).
    CHouseObjectList& list = doc->m_objectList;
    // Sorting happens inside the document's own list, so its order is saved first and put back
    // afterwards. If the list was read as A, B, C and sorts to C, A, B, then shown keeps C, A, B
    // and the loop with SetAt restores A, B, C. Leaving out the restore would change the order the
    // house is written in.
    std::vector<CHouseObject*> read, shown;
    for (int i = 0; i < list.GetSize(); ++i) read.push_back(list.GetAt(i));
    if (list.GetSize() > 1) list.Sort();
    for (int i = 0; i < list.GetSize(); ++i) shown.push_back(list.GetAt(i));
    for (int i = 0; i < list.GetSize(); ++i) list.SetAt(i, read[static_cast<std::size_t>(i)]);
    m_bInsertingItems = true;
    for (CHouseObject* ob : shown) {
        // Deleted components stay in the list with a mark, so they have to be skipped here.
        if (ob->IsDeleted()) continue;
        // Id 0 is the house. Its item data is 0 as well, which is why a component whose link is 0
        // lands under it.
        if (ob->m_id == 0) {
            const HTREEITEM h = m_tree.InsertItem(std::string(ob->GetDisplayName()), ob->m_type, ob->m_type);
            m_tree.SetItemData(h, 0);
        } else {
            // The parent is searched among the items inserted so far, so the display order has to
            // bring an owner before its parts. Otherwise the search gives 0 and the component has
            // no parent item to go under.
            InsertObject(ob, FindItemById(m_tree.GetRootItem(), ob->m_linkId));
        }
    }
    m_bInsertingItems = false;
    m_tree.Expand(m_tree.GetRootItem(), true);
}

// Returns 0 when the pane has taken the sheet of the new selection, and 1 when there is no
// document, no frame or the pane refused.
int CHseTreeView::OnSelChanged() {
    CHouseDoc* doc = GetHouseDoc();
    CHouseObject* ob = GetSelectedObject();
    if (!doc) return 1;
    // The document's selection is set before the sheet is asked for, so it already describes the
    // new component when the pane changes. The parent data is cleared so that it cannot belong to
    // the previous one.
    doc->m_pSelectedObject = ob;
    doc->m_pSelectedData = ob ? ob->GetData() : nullptr;
    doc->m_pSelectedParentData = nullptr;
    auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame());
    int result = 1;
    if (frame && frame->ShowInTopPane(SheetClassOf(ob ? ob->m_type : -1))) {
        // The current object moves on only when the sheet was really shown; after a refusal it
        // still names the earlier one.
        doc->m_pCurrentObject = ob;
        result = 0;
    }
    // Set by the Tab key to send the focus to the sheet. It is cleared below, so it holds for one
    // selection change and later ones return the focus to the tree.
    if (m_bActivateSheet && frame)
        frame->m_wndSplitter.SetActivePane(0, 1);
    else
        m_tree.SetFocus();
    m_bActivateSheet = 0;
    return result;
}

void CHseTreeView::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child != &m_tree || m_bInsertingItems) return;
    if (code == dv::NM_TREE_SELCHANGED) OnSelChanged();
}

// ---------------------------------------------------------------- enabling

bool CHseTreeView::CanAddComponent(int type) const {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc) return false;
    auto count = [doc](int t) { return doc->m_objectList.CountType(t, 99); };
    const int sel = GetSelectedType();
    const int kind = foundation_kind(GetSelectedObject());
    // House, room, garage or zone: the places that ceilings, walls and floors can be added under.
    const bool underHouse = sel == 0 || sel == 20 || sel == 21 || sel == 24;
    switch (type) {
        case 1:
        case 5: return count(type) < 64 && underHouse;
        // Walls and floor headers share one limit of 64. With 60 walls and 4 headers the sum is
        // 64, and neither can be added.
        case 2: return count(2) + count(19) < 64 && underHouse;
        // Windows go into ceilings, walls, doors and foundations, except a slab, which is kind 3.
        case 3: return count(3) < 512 && (sel == 1 || sel == 2 || sel == 4 || sel == 14 || (sel == 6 && kind != 3));
        // Among foundations, only the basement (1) and the walkout (4) take doors; floor headers
        // follow the same rule.
        case 4: return count(4) < 64 && (sel == 2 || (sel == 6 && (kind == 1 || kind == 4)));
        case 6: return count(6) < 24 && sel == 0;
        case 10:
        // One ventilation and one hot water component per house: the command goes grey as soon as
        // one exists.
        case 12: return count(type) == 0 && sel == 0;
        case 19: return count(19) + count(2) < 64 && (sel == 2 || (sel == 6 && (kind == 1 || kind == 4)));
        case 20:
        case 24: return count(type) < 32 && sel == 0;
        default: return false;
    }
}

// Checks the number of components alone, since a copy goes beside its source and needs no suitable
// parent selected. Ventilation and hot water have no case and so cannot be copied, and the -1 of
// an empty selection gives false.
bool CHseTreeView::CanCopyComponent(int type) const {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc) return false;
    auto count = [doc](int t) { return doc->m_objectList.CountType(t, 99); };
    switch (type) {
        case 1:
        case 14:
        case 4:
        case 5: return count(type) < 64;
        case 2:
        case 19: return count(2) + count(19) < 64;
        case 3: return count(3) < 512;
        case 6: return count(6) < 24;
        case 20: return count(20) < 32;
        case 24: return count(24) < 6;
        default: return false;
    }
}

// Lists what must stay, so any other value passes, even the -1 of an empty selection. The update
// handler therefore tests for a selected item first.
bool CHseTreeView::CanDeleteComponent(int type) {
    return !(type == 0 || type == 7 || type == 8 || type == 9 || type == 11 || type == 23);
}

// ---------------------------------------------------------------- commands

void CHseTreeView::RegisterCommands() {
    // Two command ids lead to the same action. The kind has a meaning only for foundations, and
    // reload asks for all views to be told to load again after the component is added.
    struct Add {
        unsigned a, b;
        int type, kind;
        bool reload;
    };
    static const Add adds[] = {
        {ID_ADD_CEILING, ID_ADD_CEILING2, 1, 0, true},        {ID_ADD_WALL, ID_ADD_WALL2, 2, 0, true},
        {ID_ADD_WINDOW, ID_ADD_WINDOW2, 3, 0, true},          {ID_ADD_DOOR, ID_ADD_DOOR2, 4, 0, true},
        {ID_ADD_FLOOR, ID_ADD_FLOOR2, 5, 0, true},            {ID_ADD_BASEMENT, ID_ADD_BASEMENT2, 6, 1, false},
        {ID_ADD_CRAWL, ID_ADD_CRAWL2, 6, 2, false},           {ID_ADD_SLAB, ID_ADD_SLAB2, 6, 3, false},
        {ID_ADD_WALKOUT, ID_ADD_WALKOUT2, 6, 4, false},       {ID_ADD_VENTILATION, ID_ADD_VENTILATION2, 10, 0, false},
        {ID_ADD_HOTWATER, ID_ADD_HOTWATER2, 12, 0, false},    {ID_ADD_FLOORHEADER, ID_ADD_FLOORHEADER2, 19, 0, false},
        {ID_ADD_ROOM, ID_ADD_ROOM2, 20, 0, false},            {ID_ADD_ZONE, ID_ADD_ZONE2, 24, 0, false},
    };
    for (const Add& a : adds) {
        for (unsigned id : {a.a, a.b}) {
            OnCommandHandler(id, [this, a] {
                AddComponent(a.type, a.kind);
                if (a.reload)
                    if (CHouseDoc* d = GetHouseDoc()) d->UpdateAllViews(nullptr, HINT_RELOAD);
            });
            OnUpdateHandler(id, [this, a](dv::CCmdUI& ui) {
                bool on = CanAddComponent(a.type);
                // Rooms and zones exclude each other: with the menu options on, only zones can be
                // added, and without them only rooms.
                if (a.type == 20) on = on && !menu_options();
                if (a.type == 24) on = on && menu_options();
                ui.Enable(on);
            });
        }
    }
    for (unsigned id : {ID_ADD_GARAGE, ID_ADD_GARAGE2}) {
        OnCommandHandler(id, [] {});
        OnUpdateHandler(id, [](dv::CCmdUI& ui) { ui.Enable(false); });
    }
    for (unsigned id : {ID_DELETE_COMPONENT, ID_DELETE_COMPONENT2}) {
        OnCommandHandler(id, [this] { OnDeleteComponent(); });
        OnUpdateHandler(id, [this](dv::CCmdUI& ui) {
            const bool on = m_tree.GetSelectedItem() && CanDeleteComponent(GetSelectedType());
            // Kept for the Delete key, which has no menu state of its own to look at.
            m_bCanDelete = on ? 1 : 0;
            ui.Enable(on);
        });
    }
    OnCommandHandler(ID_RENAME_COMPONENT, [this] {
        if (HTREEITEM h = m_tree.GetSelectedItem()) BeginLabelEdit(h);
    });
    OnUpdateHandler(ID_RENAME_COMPONENT, [this](dv::CCmdUI& ui) {
        const CHouseObject* ob = GetSelectedObject();
        ui.Enable(m_tree.GetSelectedItem() && ob && renamable(ob->m_type));
    });
    OnCommandHandler(ID_COPY_COMPONENT, [this] { OnCopyComponent(); });
    OnUpdateHandler(ID_COPY_COMPONENT, [this](dv::CCmdUI& ui) { ui.Enable(CanCopyComponent(GetSelectedType())); });
    for (unsigned id : {ID_COLLAPSE_ALL, ID_COLLAPSE_ALL2})
        OnCommandHandler(id, [this] {
            // The root is selected before the collapse, so the selection does not sit on an item
            // that is about to be hidden.
            m_tree.SelectItem(m_tree.GetRootItem());
            CollapseAll(m_tree.GetRootItem());
        });
    for (unsigned id : {ID_EXPAND_ALL, ID_EXPAND_ALL2}) OnCommandHandler(id, [this] { ExpandAll(m_tree.GetRootItem()); });
    for (unsigned id : {ID_ADD_TO_UPGRADES, ID_ADD_TO_UPGRADES2})
        OnUpdateHandler(id, [this](dv::CCmdUI& ui) {
            if (menu_options()) {
                ui.Enable(false);
                return;
            }
            CHouseObject* ob = GetSelectedObject();
            if (!m_tree.GetSelectedItem() || !ob) return;  // the state stays as it was
            static const int upgradable[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 19, 20, 23, 24};
            bool kind = false;
            for (int t : upgradable) kind = kind || ob->m_type == t;
            CHouseDoc* d = GetHouseDoc();
            // A component can be added to the upgrades once; while it has an upgrade the command
            // stays grey.
            ui.Enable(kind && d && !d->m_upgrades.HasUpgradeFor(ob->m_id));
        });
}

// Creates the object with name, default data and owner, then gives it an item and selects it. The
// limits are not checked here; CanAddComponent does that when the command's state is updated. An
// unknown type returns before a counter moves or an object is made.
void CHseTreeView::AddComponent(int type, int kind) {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc) return;
    MakeActiveHouse(doc);
    CHouseObject* sel = GetSelectedObject();
    int link = 0;
    // These types hang under the selected component. The rest keep link 0 and go under the house,
    // whatever is selected.
    if (type == 1 || type == 2 || type == 3 || type == 4 || type == 5 || type == 6 || type == 19)
        link = sel ? sel->m_id : 0;
    // The name: the kind in the singular and the type's counter, which never
    // goes back.
    unsigned textId = 0;
    // Stays null for ventilation, hot water, rooms and zones, whose name is then the plain text
    // without a number.
    std::int16_t* counter = nullptr;
    switch (type) {
        case 1: textId = 2851, counter = &doc->m_nextCeiling; break;
        case 2: textId = 2853, counter = &doc->m_nextWall; break;
        case 3: textId = 2852, counter = &doc->m_nextWindow; break;
        case 4: textId = 2849, counter = &doc->m_nextDoor; break;
        case 5: textId = 2850, counter = &doc->m_nextFloor; break;
        case 6:
            textId = kind == 2 ? 192 : kind == 3 ? 193 : kind == 4 ? 194 : 191;
            counter = &doc->m_nextFoundation;
            break;
        case 19: textId = 2427, counter = &doc->m_nextFloorHeader; break;
        case 10: textId = 2413; break;
        case 12: textId = 2414; break;
        case 20: textId = doc->IsMURB() ? 7101 : 7100; break;
        case 24: textId = 7197; break;
        default: return;
    }
    CString name = DocString(textId);
    if (counter) {
        CString n;
        // A counter at 3 gives the kind followed by " - 3" and moves on to 4. As it does not go
        // back, a number is not given out again after a deletion.
        n.Format("%s - %d", name.c_str(), static_cast<int>(*counter));
        name = n;
        ++*counter;
    }
    auto* ob = new CHouseObject(doc->GetNextObjectId(), link, name, type, nullptr);
    doc->m_objectList.Add(ob);
    if (type == 6)
        if (auto* f = ob->GetDataAs<CFoundationData>()) {
            f->foundationKind = static_cast<std::int16_t>(kind);
            // Basement and walkout start with one configuration code, crawl space and slab with
            // the other.
            f->configCode = (kind == 1 || kind == 4) ? "BCNN" : "SCN";
            f->configSubtype = 1;
        }
    // Default data starts in unit system 0 and is brought to the document's system. This has to
    // come before the lengths below are taken from the parent, which are in document units already
    // and would otherwise be converted a second time.
    if (doc->m_unitSystem != 0 && ob->GetData()) {
        const int dir = GetConversionDirection(0, doc->m_unitSystem);
        if (dir >= 0) ob->GetData()->ConvertUnits(dir);
    }
    CHouseObject* parent = doc->m_objectList.FindById(link);
    if (auto* w = ob->GetDataAs<CWindowData>()) {
        w->m_parentId = static_cast<std::int16_t>(link);
        // A window in a wall takes over the wall's direction. The wall counts its entries from 1
        // and the window from 0, so entry 3 becomes facing 2.
        if (parent && parent->m_type == kTypeWall)
            if (auto* wall = parent->GetDataAs<CWallData>()) w->m_facing = static_cast<std::int16_t>(wall->m_facingEntry - 1);
    } else if (auto* d = ob->GetDataAs<CDoorData>()) {
        d->m_parentId = static_cast<std::int16_t>(link);
    } else if (auto* h = ob->GetDataAs<CFloorHdrData>()) {
        if (parent && parent->m_type == kTypeWall) {
            if (auto* wall = parent->GetDataAs<CWallData>()) h->m_length = wall->m_perimeter;
        } else if (parent && parent->m_type == kTypeRoom) {
            // A header under a room runs around it: a room of 5 by 4 gives 2 * (5 + 4) = 18.
            if (auto* room = parent->GetDataAs<CRoomData>()) h->m_length = 2 * (room->GetLength() + room->GetWidth());
        }
    } else if (auto* r = ob->GetDataAs<CRoomBase>()) {
        r->m_roomNumber = doc->m_nextRoom++;
    }
    const HTREEITEM parentItem = FindItemById(m_tree.GetRootItem(), link);
    const HTREEITEM item = InsertObject(ob, parentItem);
    if (parentItem) m_tree.Expand(parentItem, true);
    // Selection comes last because it opens the sheet, which should find the data filled in and
    // the item in its final place.
    m_tree.SelectItem(item);
    doc->SetModifiedFlag(true);
}

void CHseTreeView::OnDeleteComponent() {
    CHouseDoc* doc = GetHouseDoc();
    const HTREEITEM item = m_tree.GetSelectedItem();
    CHouseObject* ob = GetObjectOfItem(item);
    if (!doc || !item || !ob) return;
    // The question differs when other live components hang under this one, since they are deleted
    // along with it.
    const unsigned ask = doc->m_objectList.HasLiveLinkTo(ob->m_id) ? IDS_ASK_DELETE_WITH_CHILDREN : IDS_ASK_DELETE;
    if (!ask_yes_no(ask, false)) return;
    // The objects are marked before the item is removed, because the method finds the children by
    // walking the tree.
    DeleteComponentTree(ob, item);
    m_bInsertingItems = true;
    m_tree.DeleteItem(item);
    m_bInsertingItems = false;
    doc->SetModifiedFlag(true);
}

// Marks the object and everything under its item as deleted, children first. The objects are not
// taken out of the list here, so lookups by id can still meet them.
void CHseTreeView::DeleteComponentTree(CHouseObject* object, HTREEITEM item) {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc || !object) return;
    // An upgrade refers to its component by id, so it is removed as well, and the other views hear
    // of it while the object is not yet marked.
    if (doc->m_upgrades.HasUpgradeFor(object->m_id)) {
        doc->m_upgrades.RemoveUpgradeFor(object->m_id);
        doc->UpdateAllViews(this, HINT_UPGRADE_REMOVED, object);
    }
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c))
        DeleteComponentTree(GetObjectOfItem(c), c);
    object->MarkDeleted();
}

void CHseTreeView::OnCopyComponent() {
    const HTREEITEM item = m_tree.GetSelectedItem();
    bool withChildren = false;
    if (item && m_tree.GetChildItem(item)) {
        int answer = 0;
        // The return value is not enough here: No means copy the item alone, while Cancel means
        // copy nothing. An item without children is copied without asking.
        ask_yes_no(IDS_ASK_COPY_CHILDREN, true, &answer);
        if (answer == host::IDCANCEL) return;
        withChildren = answer == host::IDYES;
    }
    CHouseObject* source = GetObjectOfItem(item);
    if (!source) return;
    const int t = source->m_type;
    // Parts of the building keep the owner of the source, so the copy appears beside it. Other
    // types, such as rooms and zones, go under the house with link 0.
    const int link = (t >= 1 && t <= 6) || t == 14 || t == 19 ? source->m_linkId : 0;
    CopyComponent(source, link, item, withChildren, true);
}

CHouseObject* CHseTreeView::CopyComponent(CHouseObject* source, int linkId, HTREEITEM sourceItem, bool withChildren,
                                          bool select) {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc || !source) return nullptr;
    // The id is kept because the selection change below can run the sheet's code; the source is
    // then looked up afresh, and the copy takes the data as just applied.
    const int sourceId = source->m_id;
    // Selecting the house applies and closes the open sheet first.
    if (select) m_tree.SelectItem(m_tree.GetRootItem());
    source = doc->m_objectList.FindById(sourceId);
    if (!source) return nullptr;
    std::string name = source->GetDisplayName();
    const char* suffix = french() == 1 ? "copie" : "copy";
    // The suffix is added once: "Wall" becomes "Wall copy", and a copy of that is again "Wall
    // copy". Names need not be unique, as ids tell the components apart.
    if (name.find(suffix) == std::string::npos) name += std::string(" ") + suffix;
    // The source's data is handed to the new object, where AddComponent passes null and starts
    // from defaults.
    auto* ob = new CHouseObject(doc->GetNextObjectId(), linkId, name, source->m_type, source->GetData());
    doc->m_objectList.Add(ob);
    const HTREEITEM parent = FindItemById(m_tree.GetRootItem(), linkId);
    const HTREEITEM item = InsertObject(ob, parent);
    if (parent) m_tree.Expand(parent, true);
    if (auto* w = ob->GetDataAs<CWindowData>())
        w->m_parentId = static_cast<std::int16_t>(linkId);
    else if (auto* d = ob->GetDataAs<CDoorData>())
        d->m_parentId = static_cast<std::int16_t>(linkId);
    else if (auto* r = ob->GetDataAs<CRoomBase>())
        r->m_roomNumber = doc->m_nextRoom++;
    if (withChildren) {
        // The source's item may have been re-created by the insertion.
        const HTREEITEM src = FindItemById(m_tree.GetRootItem(), sourceId);
        // Ids are collected instead of handles, since each child copied below can cause items to
        // be re-created.
        std::vector<int> children;
        for (HTREEITEM c = m_tree.GetChildItem(src ? src : sourceItem); c; c = m_tree.GetNextSiblingItem(c))
            children.push_back(static_cast<int>(m_tree.GetItemData(c)));
        // Each child is linked to the new object and brings its own children along. Selection is
        // off for these calls, so only the outermost one opens a sheet, at the end.
        for (int id : children)
            if (CHouseObject* child = doc->m_objectList.FindById(id))
                CopyComponent(child, ob->m_id, FindItemById(m_tree.GetRootItem(), id), true, false);
    }
    if (select) m_tree.SelectItem(FindItemById(m_tree.GetRootItem(), ob->m_id));
    (void)item;
    doc->SetModifiedFlag(true);
    return ob;
}

bool CHseTreeView::BeginLabelEdit(HTREEITEM item) {
    CHouseObject* ob = GetObjectOfItem(item);
    if (!ob) return false;
    if (!renamable(ob->m_type)) return false;
    // The same 16 characters that RenameComponent cuts to, so the user cannot type more than is
    // kept.
    m_tree.SetLabelLimit(16);
    return m_tree.EditLabel(item);
}

// Returning false refuses the edit: for empty text, for an item without an object and for types
// with a fixed name. Longer text is cut, so 20 characters keep their first 16.
bool CHseTreeView::RenameComponent(HTREEITEM item, const std::string& text) {
    CHouseDoc* doc = GetHouseDoc();
    CHouseObject* ob = GetObjectOfItem(item);
    if (!doc || !ob || text.empty()) return false;
    if (!renamable(ob->m_type)) return false;
    ob->SetName(text.size() > 16 ? text.substr(0, 16) : text);
    doc->SetModifiedFlag(true);
    // With no sender given, the hint reaches this view as well, and its OnUpdate rewrites the
    // labels from the objects' names.
    doc->UpdateAllViews(nullptr, HINT_REFRESH_LABEL, GetSelectedObject());
    return true;
}

// Tells by type whether a component may hang under the target; an item without an object takes
// nothing. The number of components does not matter, as a move adds none.
bool CHseTreeView::CanDropOn(int dragged, HTREEITEM target) const {
    CHouseObject* t = GetObjectOfItem(target);
    if (!t) return false;
    const int tt = t->m_type;
    switch (dragged) {
        case 1:
        case 2:
        case 5:
        case 14: return tt == 0 || tt == 20;
        case 3: return tt == 4 || tt == 2 || tt == 1 || tt == 14 || tt == 6;
        case 4: return tt == 2 || tt == 6;
        case 19: return tt == 2 || (tt == 6 && (foundation_kind(t) == 1 || foundation_kind(t) == 4));
        default: return false;
    }
}

bool CHseTreeView::DropOnTarget(HTREEITEM dragged, HTREEITEM target) {
    CHouseDoc* doc = GetHouseDoc();
    CHouseObject* ob = GetObjectOfItem(dragged);
    CHouseObject* to = GetObjectOfItem(target);
    m_bDragging = 0;
    if (!doc || !ob || !to || !CanDropOn(ob->m_type, target)) return false;
    const int id = ob->m_id;
    MakeActiveHouse(doc);
    // Selecting the target first makes the pane leave the dragged component's sheet before its
    // link changes.
    m_tree.SelectItem(target);
    // A drop on the present owner counts as done, and the document is not marked as modified.
    if (to->m_id == ob->m_linkId) return true;
    // Has to be read while the old link is still in place; the second reading after the move shows
    // whether the component has left its room.
    const int roomBefore = ob->GetOwningRoomId();
    ob->m_linkId = to->m_id;
    // The dragged handle came in before the selection change, so the item is found again by id.
    const HTREEITEM item = FindItemById(m_tree.GetRootItem(), id);
    MoveItem(item, FindItemById(m_tree.GetRootItem(), to->m_id));
    const int roomAfter = ob->GetOwningRoomId();
    doc->SetModifiedFlag(true);
    if (auto* w = ob->GetDataAs<CWindowData>()) {
        w->m_parentId = static_cast<std::int16_t>(to->m_id);
        // Reset only when a window leaves a room for a place outside any: owning room 12 before
        // and 0 after clears it, while a move from room 12 to room 15 keeps it.
        if (roomBefore > 0 && roomAfter <= 0) w->m_v1Int = 0;
    } else if (auto* d = ob->GetDataAs<CDoorData>()) {
        d->m_parentId = static_cast<std::int16_t>(to->m_id);
    }
    return true;
}

bool CHseTreeView::OnKeyDown(int vk) {
    switch (vk) {
        case dv::VK_TAB:
            m_bActivateSheet = 1;
            // Called directly because Tab changes no selection, so no notice would arrive. The
            // flag set above makes it put the focus in the sheet.
            OnSelChanged();
            return true;
        case kVkLeft: CollapseAll(m_tree.GetSelectedItem()); return true;
        case kVkRight: ExpandAll(m_tree.GetSelectedItem()); return true;
        case kVkDelete:
            // The key counts as handled even when deletion is not allowed, so it goes no further.
            if (m_bCanDelete) OnDeleteComponent();
            return true;
        default: return false;
    }
}

void CHseTreeView::OnContextMenu(dv::CPoint at) {
    if (!dv::find_menu(IDR_TREE_CONTEXT)) return;
    // Both coordinates are -1 when the menu is called from the keyboard and there is no mouse
    // position; the menu then opens 5 units inside the window's top left corner.
    if (at.x == -1 && at.y == -1) {
        const dv::CRect r = GetWindowRect();
        at = dv::CPoint{r.left + 5, r.top + 5};
    }
    m_contextMenuAt = at;
    ++m_contextMenus;
    const std::vector<dv::MenuItem>* menu = dv::find_menu(IDR_TREE_CONTEXT);
    if (menu->empty()) return;
    // The tree becomes the active view of its window, and the menu's
    // commands go through the main frame as menu commands do.
    dv::CFrameWnd* frame = GetParentFrame();
    dv::CFrameWnd* owner = frame;
    if (frame) {
        frame->SetActiveView(this);
        if (auto* main = dynamic_cast<dv::CMDIFrameWnd*>(frame->GetParent())) {
            if (auto* child = dynamic_cast<dv::CMDIChildWnd*>(frame)) main->MDIActivate(child);
            owner = main;
        }
    }
    if (!owner) return;
    // A copy, so the grey and check marks set below do not end up in the shared menu resource.
    std::vector<dv::MenuItem> items = menu->front().items;
    // A std::function rather than a plain lambda, because it calls itself for submenus. Separators
    // and submenu headings have no command state and are not queried.
    std::function<void(std::vector<dv::MenuItem>&)> state = [&](std::vector<dv::MenuItem>& list) {
        for (dv::MenuItem& it : list) {
            if (it.separator) continue;
            if (!it.items.empty()) {
                state(it.items);
                continue;
            }
            const dv::CCmdUI ui = owner->QueryCommand(it.id);
            it.grayed = !ui.enabled;
            it.checked = ui.checked;
        }
    };
    state(items);
    const unsigned chosen = dv::app_host().track_popup_menu(items, at.x, at.y);
    // 0 means the menu was closed without a choice.
    if (chosen) owner->SendCommand(chosen);
}

void CHseTreeView::CommitOpenSheet() {
    if (auto* f = GetParentFrame()) f->SetActiveView(this);
    // The open sheet is applied when the pane changes (the root's sheet
    // takes its place); the user's item and its editor then come back.
    const HTREEITEM chosen = m_tree.GetSelectedItem();
    m_tree.SelectItem(m_tree.GetRootItem());
    // When the root itself was selected there is nothing to go back to.
    if (chosen && chosen != m_tree.GetRootItem()) m_tree.SelectItem(chosen);
}

void CHseTreeView::OnUpdate(dv::CView*, long hint, void* object) {
    switch (hint) {
        case HINT_SELECT_OBJECT:
            if (auto* ob = static_cast<CHouseObject*>(object))
                if (HTREEITEM h = FindItemById(m_tree.GetRootItem(), ob->m_id)) m_tree.SelectItem(h);
            break;
        case HINT_OBJECT_OWNER_CHANGED: {
            // The value packs the object id (low 16 bits) and the new link
            // id (high 16 bits).
            const auto v = reinterpret_cast<std::uintptr_t>(object);
            // For example 0x00050012 means object 18 now belongs to object 5.
            const int id = static_cast<int>(v & 0xFFFF), link = static_cast<int>((v >> 16) & 0xFFFF);
            const HTREEITEM item = FindItemById(m_tree.GetRootItem(), id);
            const HTREEITEM parent = FindItemById(m_tree.GetRootItem(), link);
            // Both ends must be in the tree; the object's own link is not touched here.
            if (item && parent) MoveItem(item, parent);
            break;
        }
        case HINT_REFRESH_LABEL: RefreshLabels(m_tree.GetRootItem()); break;
        case HINT_COMMIT_EDITS: CommitOpenSheet(); break;
        case HINT_COMMIT_WINDOW_EDITS:
            // Window edits can be pending only in a window's sheet, so any other selection is left
            // undisturbed.
            if (GetSelectedType() == kTypeWindow) CommitOpenSheet();
            break;
        default: break;
    }
}

}  // namespace app
