/*
 * Shows the house's upgrades as a tree, with one root and one child per upgrade copy, and keeps
 * tree, document and lower right pane in step. The item data ties it together: 0 marks the root,
 * and a child holds the id shared by the upgrade copy and the component it replaces. Document
 * hints arrive in OnUpdate, which builds or changes the tree. Selection changes go through
 * OnSelChanged, which makes the copy the document's current record and then picks the pane for its
 * type. Deleting clears the matching upgrade flags before the copy leaves the document.
 */
#include "rt/std_common.h"

#include "upgrades/upgrade_tree.h"

#include "controls/application.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "model/house_object.h"
#include "model/opening_data.h"
#include "rt/host.h"

namespace upgrades {

// Maps a component type to the class name of the pane that edits it. Type 0 stands for the root
// here, and types without a case, including the -1 that OnSelChanged passes for a child without a
// copy, give the blank view.
const char* CEnUpgrTreeView::PaneClassOf(int type) {
    switch (type) {
        case 0: return "CEnUpgrSheet";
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
        case 23: return "CGenerationSheet";
        case 24: return "CZoneSheet";
        default: return "CBlankView";
    }
}

CEnUpgrTreeView::CEnUpgrTreeView() {
    OnCommandHandler(ID_DELETE_UPGRADE, [this] { OnDeleteUpgrade(); });
    OnCommandHandler(ID_DELETE_UPGRADE2, [this] { OnDeleteUpgrade(); });
    auto canDelete = [this](dv::CCmdUI& ui) {
        // Item data 0 belongs to the root, so deletion is offered just for a selected child.
        const HTREEITEM s = m_tree.GetSelectedItem();
        ui.Enable(s != 0 && m_tree.GetItemData(s) != 0);
    };
    OnUpdateHandler(ID_DELETE_UPGRADE, canDelete);
    OnUpdateHandler(ID_DELETE_UPGRADE2, canDelete);
    // No upgrade of an upgrade.
    OnUpdateHandler(ID_CREATE_UPGRADE, [](dv::CCmdUI& ui) { ui.Enable(false); });
    OnUpdateHandler(ID_CREATE_UPGRADE2, [](dv::CCmdUI& ui) { ui.Enable(false); });
}

bool CEnUpgrTreeView::Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect,
                             dv::CWnd* parent, unsigned id, void* ctx) {
    // The base window has to exist first, because the tree is created as its child and sized to
    // its client area.
    if (!dv::CView::Create(cls, name, style, rect, parent, id, ctx)) return false;
    m_tree.CreateWindow("", dv::WS_CHILD | dv::WS_VISIBLE | dv::WS_TABSTOP, this, 1);
    m_tree.MoveWindow(GetClientRect());
    return true;
}

// Gives null when the view has no document or one of another type, so callers test the result.
CHouseDoc* CEnUpgrTreeView::GetHouseDoc() const { return dynamic_cast<CHouseDoc*>(GetDocument()); }

// Hint 0 is the one that makes OnUpdate load the existing upgrades along with a new root.
void CEnUpgrTreeView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

// Searches the root's direct children, which is where OnUpdate inserts upgrades. The root itself
// is not a candidate, and 0 means no match.
CEnUpgrTreeView::HTREEITEM CEnUpgrTreeView::FindItemById(int id) const {
    const HTREEITEM root = m_tree.GetRootItem();
    if (!root) return 0;
    for (HTREEITEM h = m_tree.GetChildItem(root); h; h = m_tree.GetNextSiblingItem(h))
        if (static_cast<int>(m_tree.GetItemData(h)) == id) return h;
    return 0;
}

void CEnUpgrTreeView::OnUpdate(dv::CView*, long hint, void* object) {
    CHouseDoc* d = GetHouseDoc();
    if (!d) return;
    // The root is made on the first update that finds upgrades active, and an existing root is
    // left alone, so repeated updates do not load the list twice.
    if (d->m_upgradeData.m_upgradesActive && !m_tree.GetRootItem()) {
        const HTREEITEM root = m_tree.InsertItem(dv::load_string(7637), 0, 0);
        // The data is set before the root is selected because OnSelChanged reads it to choose the
        // pane.
        m_tree.SetItemData(root, 0);
        m_tree.SelectItem(root);
        m_tree.Expand(root, true);
        // Other hints leave the new root empty. For HINT_UPGRADE_ADDED the switch below inserts
        // the object itself, and loading the list as well could show it twice.
        if (hint == 0) {
            for (int i = 0;; ++i) {
                CHouseObject* copy = d->m_upgrades.GetByIndex(i);
                if (!copy) break;
                // A copy whose component is gone is shown under its own name.
                CHouseObject* own = d->m_objectList.FindById(copy->m_id);
                CHouseObject* named = own ? own : copy;
                const HTREEITEM h = m_tree.InsertItem(std::string(named->GetDisplayName()), named->GetImageIndex(),
                                                      named->GetImageIndex(), root);
                m_tree.SetItemData(h, static_cast<std::uintptr_t>(copy->m_id));
            }
        }
    }
    auto* ob = static_cast<CHouseObject*>(object);
    switch (hint) {
        case HINT_COMMIT_EDITS:
            m_tree.SetFocus();
            if (m_tree.GetRootItem()) m_tree.SelectItem(m_tree.GetRootItem());
            break;
        case HINT_REFRESH_LABEL: RefreshLabels(m_tree.GetRootItem()); break;
        case HINT_UPGRADE_ADDED:
            if (ob && m_tree.GetRootItem()) {
                const HTREEITEM h = m_tree.InsertItem(std::string(ob->GetDisplayName()), ob->GetImageIndex(),
                                                      ob->GetImageIndex(), m_tree.GetRootItem());
                // The id must be in place before SelectItem, since OnSelChanged finds the copy
                // through it.
                m_tree.SetItemData(h, static_cast<std::uintptr_t>(ob->m_id));
                m_tree.Expand(m_tree.GetRootItem(), true);
                m_tree.SelectItem(h);
            }
            break;
        case HINT_UPGRADE_REMOVED:
            if (ob)
                if (HTREEITEM h = FindItemById(ob->m_id)) m_tree.DeleteItem(h);
            break;
        default: break;
    }
}

void CEnUpgrTreeView::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child == &m_tree && code == dv::NM_TREE_SELCHANGED) OnSelChanged();
}

void CEnUpgrTreeView::OnSelChanged() {
    CHouseDoc* d = GetHouseDoc();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !item) return;
    const int id = static_cast<int>(m_tree.GetItemData(item));
    CHouseObject* copy = id ? d->m_upgrades.FindUpgradeFor(id) : nullptr;
    // A child without a copy shows nothing editable.
    const int type = id == 0 ? 0 : copy ? copy->m_type : -1;
    // The house tree selects the component the copy replaces first: its
    // own selection points the document at the component, so the copy is
    // made the current record after it.
    if (copy) {
        if (CHouseObject* own = d->m_objectList.FindById(id)) {
            // Set before the views are notified, so that they see the component with the copy's
            // type.
            own->m_type = copy->m_type;
            d->UpdateAllViews(this, HINT_SELECT_OBJECT, own);
        }
        // The component editors edit the copy's record.
        d->m_pSelectedObject = copy;
        d->m_pSelectedData = copy->GetData();
        d->m_pSelectedParentData = nullptr;
    }
    // Remembered even when the pane cannot be shown yet.
    m_lastPane = PaneClassOf(type);
    // While the house window is still being built its lower right pane does
    // not exist yet: it starts blank.
    if (auto* frame = dynamic_cast<app::CHousePanes*>(GetParentFrame()))
        if (frame->GetBottomView()) frame->ShowInBottomPane(m_lastPane);
}

void CEnUpgrTreeView::OnDeleteUpgrade() {
    CHouseDoc* d = GetHouseDoc();
    if (!d) return;
    const int answer = host::message_box("Are you sure you want to delete this upgrade?",
                                         dv::load_string(dv::IDS_APP_TITLE), host::Buttons::YesNo,
                                         host::Icon::Question);
    const HTREEITEM item = m_tree.GetSelectedItem();
    const int id = item ? static_cast<int>(m_tree.GetItemData(item)) : 0;
    CHouseObject* copy = id ? d->m_upgrades.FindUpgradeFor(id) : nullptr;
    if (answer == host::IDYES && copy) {
        CEnergyUpgradeData& u = d->m_upgradeData;
        // An upgrade kind has a selected flag and a cost, which are reset together.
        auto clear = [&u](int kind) {
            u.SetUpgradeSelected(kind, 0);
            u.SetUpgradeCost(kind, 0.0);
        };
        // Component types and upgrade kinds are numbered differently: type 4 clears kind 7, and
        // type 11 clears both 8 and 11.
        switch (copy->m_type) {
            case 1: clear(1); break;
            case 2: clear(2); break;
            case 3: {
                const auto* w = copy->GetDataAs<CWindowData>();
                // Facings 1 to 8 map to kinds 13 to 20, so facing 3 clears kind 15. Other facings
                // clear no direction.
                if (w && w->m_facing >= 1 && w->m_facing <= 8) clear(12 + w->m_facing);
                bool any = false;
                // Kind 5 is shared by the window directions and is cleared once none of kinds 13
                // to 20 is still selected.
                for (int k = 13; k <= 20; ++k) any = any || u.IsUpgradeSelected(k);
                if (!any) clear(5);
                break;
            }
            case 4: clear(7); break;
            case 5: clear(4); break;
            case 6: clear(3); break;
            case 7: clear(12); break;
            case 9: clear(6); break;
            case 10: clear(10); break;
            case 11: clear(8), clear(11); break;
            case 12: clear(9); break;
            case 14: clear(0); break;
            case 20:
            case 24: clear(21); break;
            case 23: clear(22); break;
            default: break;
        }
        // Moves the selection off the item before it is deleted.
        if (m_tree.GetRootItem()) m_tree.SelectItem(m_tree.GetRootItem());
        // Uses the copy's id to find the tree item, so it comes before the copy is removed from
        // the document.
        OnUpdate(nullptr, HINT_UPGRADE_REMOVED, copy);
        d->m_upgrades.RemoveUpgradeFor(id);
        d->UpdateAllViews(this, HINT_RELOAD);
        d->SetModifiedFlag(true);
    }
    // Checked whatever the answer was. With the flag at 0, OnUpdate builds no new root.
    if (d->m_upgrades.IsEmpty()) d->m_upgradeData.m_upgradesActive = 0;
}

// Walks the item and its descendants, taking names from the house's own components. The root and
// children whose component is gone keep their text, and an unchanged label is not rewritten.
void CEnUpgrTreeView::RefreshLabels(HTREEITEM item) {
    CHouseDoc* d = GetHouseDoc();
    if (!d || !item) return;
    const int id = static_cast<int>(m_tree.GetItemData(item));
    if (item != m_tree.GetRootItem() && id != 0)
        if (CHouseObject* own = d->m_objectList.FindById(id)) {
            const std::string name(own->GetDisplayName());
            if (name != m_tree.GetItemText(item)) m_tree.SetItemText(item, name);
        }
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) RefreshLabels(c);
}

// Returns the items of the resource's first menu, or an empty list when the resource is missing or
// has no menus.
std::vector<dv::MenuItem> CEnUpgrTreeView::ContextMenu() const {
    const std::vector<dv::MenuItem>* menu = dv::find_menu(IDR_CONTEXT);
    return !menu || menu->empty() ? std::vector<dv::MenuItem>() : menu->front().items;
}

}  // namespace upgrades
