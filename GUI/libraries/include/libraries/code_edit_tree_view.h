// The code library tree: one root per code type, the codes under it
// (favourites first, then user codes, each in natural name order) and the
// layers of each user code.  It is also the library's command surface: new
// favourites, codes and layers, copy, rename and delete; and it chooses the
// sheet the frame shows for the selected item.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "docview/controls.h"
#include "docview/windows.h"
#include "records/code_doc.h"

class CCodeEditTreeView;

// The tree control of the view: label edits go to the view.
class CCodeTreeCtrl : public dv::CTreeCtrl {
public:
    CCodeEditTreeView* m_pView = nullptr;
    bool OnEndLabelEdit(HTREEITEM item, const std::string& text) override;
};

class CCodeEditTreeView : public dv::CView {
public:
    using HTREEITEM = dv::CTreeCtrl::HTREEITEM;
    // Commands of the view.
    enum : unsigned {
        ID_NEW_FAVOURITE = 10034, ID_NEW_CODE = 10036, ID_ADD_LAYER0 = 10000, ID_ADD_LAYER1 = 10001,
        ID_ADD_LAYER2 = 10002, ID_ADD_LAYER3 = 10003, ID_ADD_LAYER4 = 10027, ID_DELETE_ITEM = 10004,
        ID_COPY_CODE = 29831, ID_EXPAND_ALL = 10006, ID_COLLAPSE_ALL = 10007
    };
    // The pictures of the image list, by image index.
    static constexpr unsigned kImageBitmaps[18] = {261, 262, 132, 131, 131, 135, 263, 133, 135,
                                                   135, 132, 132, 256, 257, 258, 259, 260, 487};

    CCodeEditTreeView();
    bool Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect, dv::CWnd* parent,
                unsigned id, void* ctx) override;
    using dv::CWnd::Create;
    void OnInitialUpdate() override;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    void OnDraw() override {}
    void OnSize(long cx, long cy) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    bool IsCommandEnabled(unsigned id) const override;

    CCodeEditDoc* GetDocument() const { return dynamic_cast<CCodeEditDoc*>(dv::CView::GetDocument()); }
    dv::CTreeCtrl& GetTreeCtrl() { return m_tree; }

    // Handlers.
    void OnSelChanged();
    bool OnBeginLabelEdit(HTREEITEM item);
    bool OnEndLabelEdit(HTREEITEM item, const std::string& text);
    void OnNewFavourite();
    void OnNewCode();
    void OnAddLayer(int layerType);
    void OnDeleteItem();
    void OnCopyCode();
    void OnExpandAll();
    void OnCollapseAll();

    // Items.
    HTREEITEM FindRoot(int codeType) const;
    HTREEITEM FindInsertPosition(const CCodeEditData& record, HTREEITEM root) const;
    HTREEITEM FindLastFavouriteItem(HTREEITEM root) const;
    void RefreshItem(HTREEITEM item);
    void ExpandBranch(HTREEITEM item);
    void RenameShownCode(HTREEITEM item, const std::string& name);
    int Image(HTREEITEM item) const;
    // The children of an item, in order.
    std::vector<HTREEITEM> Children(HTREEITEM item) const;

private:
    HTREEITEM insertAfter(const std::string& text, int image, std::uintptr_t data, HTREEITEM parent, HTREEITEM after);
    CCodeEditData* recordOf(HTREEITEM item) const;
    void layersFromCore(int codeIndex, HTREEITEM codeItem);
    void addLayerItems(int codeIndex, HTREEITEM codeItem);
    CCodeTreeCtrl m_tree;
    bool m_built = false;
};
