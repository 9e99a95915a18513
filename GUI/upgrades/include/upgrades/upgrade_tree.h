// The energy-upgrade tree of the house window's lower left pane: the
// house's upgrade copies under one root; the root opens the upgrade sheet
// and a copy its component sheet (editing the copy's record) in the lower
// right pane; copies are deleted here.
#pragma once
#include <string>

#include "docview/controls.h"
#include "docview/windows.h"

class CHouseDoc;
class CHouseObject;

namespace upgrades {

class CEnUpgrTreeView : public dv::CView {
public:
    using HTREEITEM = dv::CTreeCtrl::HTREEITEM;
    static constexpr unsigned ID_DELETE_UPGRADE = 32884, ID_DELETE_UPGRADE2 = 32933, ID_CREATE_UPGRADE = 32861,
                              ID_CREATE_UPGRADE2 = 32932, IDR_CONTEXT = 663;
    // The view of the lower right pane for a copy's house object type
    // (0: the root).
    static const char* PaneClassOf(int type);

    CEnUpgrTreeView();
    bool Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect, dv::CWnd* parent,
                unsigned id, void* ctx) override;
    using dv::CWnd::Create;
    void OnInitialUpdate() override;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    void OnSize(long cx, long cy) override { m_tree.MoveWindow(dv::CRect(0, 0, cx, cy)); }
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnSelChanged();
    void OnDeleteUpgrade();
    HTREEITEM FindItemById(int id) const;
    void RefreshLabels(HTREEITEM item);
    CHouseDoc* GetHouseDoc() const;
    // The context menu's items (the first submenu of menu 663).
    std::vector<dv::MenuItem> ContextMenu() const;

    dv::CTreeCtrl m_tree;
    // The class the lower right pane was last asked to show (tests).
    std::string m_lastPane;
};

}  // namespace upgrades
