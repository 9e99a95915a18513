/*
 * Shows a library document's codes as a three-level tree, with code types at the top, codes below
 * them and layers below the codes, and edits the document from it. What an item stands for is told
 * by its picture together with its number: a root holds its code type, a code its index in
 * m_codes, a layer both its code's index and its own. OnInitialUpdate builds the tree once; a
 * selection change then records the item's number in the document as m_selectedKey and m_shownKey
 * and picks the page for the right pane. Adding a layer, copying and renaming find their record
 * through m_shownKey, so they rely on the selection handler having run first. Deletion here only
 * flags records and layers, which keeps the indexes stored in the other items valid.
 */
#include "rt/std_common.h"

#include "libraries/code_edit_tree_view.h"

#include <cstdio>

#include "controls/application.h"
#include "controls/small_windows.h"
#include "records/library_doc.h"
#include "libraries/code_edit_pages.h"
#include "libraries/code_selector.h"
#include "libraries/code_services.h"
#include "libraries/library_frame.h"
#include "qor/blocks/all.h"
#include "qor/codes.h"
#include "rt/host.h"

namespace {

// One top-level branch: the number of its caption text, its picture, and the code type that
// becomes the item's data.
struct Root {
    unsigned text;
    int image, type;
};
// The order here is the order of the branches on screen. Pictures 0 and 1 mark favourites and user
// codes and 12 to 16 mark layers, so a root must not use those. OnSelChanged recognises the roots
// of types 13 and 3 by their pictures 6 and 7, which have to change together with it.
constexpr Root kRoots[] = {{2832, 2, 2},  {2833, 3, 1},  {5460, 4, 14}, {2834, 5, 5},   {2835, 6, 13}, {2873, 7, 3},
                           {5437, 8, 16}, {5461, 9, 18}, {5441, 10, 15}, {5442, 11, 17}, {2427, 17, 19}};

// Builds the starting name of a new code. Type 13 ignores the prefix: number 7 gives "L7" and 12
// gives "12", which keeps numbers up to 99 within the two characters that OnBeginLabelEdit allows
// for that type. For the other types "Cod" and 12 give "Cod12".
std::string name_for(const char* other, int type, int number) {
    char b[32];
    if (type == 13)
        std::snprintf(b, sizeof b, number < 10 ? "L%d" : "%d", number);
    else
        std::snprintf(b, sizeof b, "%s%d", other, number);
    return b;
}

}  // namespace

// The result decides whether the typed label is kept. With no view attached the label is accepted
// unchecked.
bool CCodeTreeCtrl::OnEndLabelEdit(HTREEITEM item, const std::string& text) {
    return m_pView ? m_pView->OnEndLabelEdit(item, text) : true;
}

CCodeEditTreeView::CCodeEditTreeView() {
    m_tree.SetImageList({std::begin(kImageBitmaps), std::end(kImageBitmaps)});
    // The tree passes finished label edits on through this pointer; without it names would skip
    // the view's checks and never reach the record.
    m_tree.m_pView = this;
    OnCommandHandler(ID_NEW_FAVOURITE, [this] { OnNewFavourite(); });
    OnCommandHandler(ID_NEW_CODE, [this] { OnNewCode(); });
    const unsigned layers[5] = {ID_ADD_LAYER0, ID_ADD_LAYER1, ID_ADD_LAYER2, ID_ADD_LAYER3, ID_ADD_LAYER4};
    // t is captured by value, so each handler keeps its own layer type from 0 to 4.
    for (int t = 0; t < 5; ++t) OnCommandHandler(layers[t], [this, t] { OnAddLayer(t); });
    OnCommandHandler(ID_DELETE_ITEM, [this] { OnDeleteItem(); });
    OnCommandHandler(ID_COPY_CODE, [this] { OnCopyCode(); });
    OnCommandHandler(ID_EXPAND_ALL, [this] { OnExpandAll(); });
    OnCommandHandler(ID_COLLAPSE_ALL, [this] { OnCollapseAll(); });
    // One test serves the whole menu, and some handlers call the same IsCommandEnabled again
    // before they act.
    for (unsigned id : {ID_NEW_FAVOURITE, ID_NEW_CODE, ID_ADD_LAYER0, ID_ADD_LAYER1, ID_ADD_LAYER2, ID_ADD_LAYER3,
                        ID_ADD_LAYER4, ID_DELETE_ITEM, ID_COPY_CODE, ID_EXPAND_ALL, ID_COLLAPSE_ALL})
        OnUpdateHandler(id, [this, id](dv::CCmdUI& ui) { ui.Enable(IsCommandEnabled(id)); });
}

bool CCodeEditTreeView::Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect,
                               dv::CWnd* parent, unsigned id, void* ctx) {
    if (!dv::CView::Create(cls, name, style, rect, parent, id, ctx)) return false;
    m_tree.CreateWindow("", dv::WS_CHILD | dv::WS_VISIBLE | dv::WS_TABSTOP, this, 1);
    // The tree is a child window, so its rectangle starts at 0,0 of this view and takes only the
    // width and height of rect.
    m_tree.MoveWindow(dv::CRect(0, 0, rect.Width(), rect.Height()));
    return true;
}

void CCodeEditTreeView::OnSize(long cx, long cy) { m_tree.MoveWindow(dv::CRect(0, 0, cx, cy)); }

// Gives -1 when the control sets no picture. The cast is there because GetItemImage is not a const
// method.
int CCodeEditTreeView::Image(HTREEITEM item) const {
    int image = -1, sel = -1;
    const_cast<CCodeTreeCtrl&>(m_tree).GetItemImage(item, image, sel);
    return image;
}

// Returns a copy of the list of handles, so a caller may delete or add children while walking it.
// Item 0 stands for the top level and gives the roots.
std::vector<CCodeEditTreeView::HTREEITEM> CCodeEditTreeView::Children(HTREEITEM item) const {
    std::vector<HTREEITEM> out;
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) out.push_back(c);
    return out;
}

// Finds the code behind a code item or a layer item; for a layer it is the code that owns it. A
// layer's number is the code index shifted left by 16 plus the layer index, so layer 2 of code 3
// holds 0x30002 and the shift gives back 3. A root's number is a code type, not an index, so the
// result has no meaning for a root: callers rule roots out or check the picture too. An index out
// of range gives null.
CCodeEditData* CCodeEditTreeView::recordOf(HTREEITEM item) const {
    CCodeEditDoc* d = GetDocument();
    if (!d || !item) return nullptr;
    const int image = Image(item);
    std::uintptr_t data = m_tree.GetItemData(item);
    const int index = image >= 12 && image <= 16 ? int(data >> 16) : int(data);
    return index >= 0 && index < d->m_codes.GetSize() ? d->m_codes.GetAt(index) : nullptr;
}

// Puts a new item directly behind after, or first in the branch when after is 0. The siblings
// behind it are rebuilt, so handles to them or to their children taken before the call are no
// longer valid afterwards; parent, after and the siblings before it keep theirs.
CCodeEditTreeView::HTREEITEM CCodeEditTreeView::insertAfter(const std::string& text, int image, std::uintptr_t data,
                                                            HTREEITEM parent, HTREEITEM after) {
    // The tree control appends only: the children after the place are
    // taken out with their branches and put back after the new item.
    struct Node {
        std::string text;
        int image;
        std::uintptr_t data;
        bool expanded;
        std::vector<Node> children;
    };
    // Copies a whole branch by recursion. It has to run before DeleteItem, since text, number and
    // expanded state are read from the live item.
    std::function<Node(HTREEITEM)> snap = [&](HTREEITEM h) {
        Node n{m_tree.GetItemText(h), Image(h), m_tree.GetItemData(h), m_tree.IsExpanded(h), {}};
        for (HTREEITEM c : Children(h)) n.children.push_back(snap(c));
        return n;
    };
    std::vector<Node> moved;
    const std::vector<HTREEITEM> kids = Children(parent);
    // With no item to follow, every child counts as behind the new one and is moved.
    bool past = after == 0;
    const HTREEITEM selected = m_tree.GetSelectedItem();
    std::uintptr_t selectedData = 0;
    int selectedImage = -1;
    if (selected) selectedData = m_tree.GetItemData(selected), selectedImage = Image(selected);
    for (HTREEITEM k : kids) {
        if (past) {
            moved.push_back(snap(k));
            m_tree.DeleteItem(k);
        }
        // Tested after the move step, so that after itself stays where it is.
        if (k == after) past = true;
    }
    const HTREEITEM made = m_tree.InsertItem(text, image, image, parent);
    m_tree.SetItemData(made, data);
    std::function<void(const Node&, HTREEITEM)> put = [&](const Node& n, HTREEITEM p) {
        const HTREEITEM h = m_tree.InsertItem(n.text, n.image, n.image, p);
        m_tree.SetItemData(h, n.data);
        for (const Node& c : n.children) put(c, h);
        m_tree.Expand(h, n.expanded);
    };
    for (const Node& n : moved) put(n, parent);
    (void)selectedData, (void)selectedImage;
    return made;
}

// Gives 0 for a type that has no branch; OnInitialUpdate leaves such records out of the tree.
CCodeEditTreeView::HTREEITEM CCodeEditTreeView::FindRoot(int codeType) const {
    for (HTREEITEM r : Children(0))
        if (int(m_tree.GetItemData(r)) == codeType) return r;
    return 0;
}

// Finds the item a new code must follow: the last child before the first one that is placed after
// the record. With children A and C and a record B that belongs before C, the answer is A. If the
// first child already belongs later, or the branch is empty, the answer is 0 and insertAfter puts
// the code first.
CCodeEditTreeView::HTREEITEM CCodeEditTreeView::FindInsertPosition(const CCodeEditData& record, HTREEITEM root) const {
    HTREEITEM before = 0;
    for (HTREEITEM c : Children(root)) {
        const CCodeEditData* r = recordOf(c);
        if (r && r->IsPlacedAfter(record)) return before;
        before = c;
    }
    return before;
}

// Favourites are known by picture 0. Gives 0 when the branch has none, so the new favourite
// becomes the first child.
CCodeEditTreeView::HTREEITEM CCodeEditTreeView::FindLastFavouriteItem(HTREEITEM root) const {
    HTREEITEM last = 0;
    for (HTREEITEM c : Children(root))
        if (Image(c) == 0) last = c;
    return last;
}

// Layer types 0 to 4 map to pictures 12 to 16, the range by which the other methods recognise a
// layer item. Types 5 and 6 would fall outside it; they are given to codes of type 13 and 3, for
// which the caller does not call this.
void CCodeEditTreeView::addLayerItems(int codeIndex, HTREEITEM codeItem) {
    CCodeEditData* c = GetDocument()->m_codes.GetAt(codeIndex);
    for (int k = 0; k < c->m_layers.GetSize(); ++k) {
        const CCodeLayer* l = c->m_layers.GetAt(k);
        const HTREEITEM h = m_tree.InsertItem(l->GetDescription(), 12 + l->m_layerType, 12 + l->m_layerType, codeItem);
        m_tree.SetItemData(h, (std::uintptr_t(codeIndex) << 16) | std::uintptr_t(k));
    }
}

void CCodeEditTreeView::OnInitialUpdate() {
    CCodeEditDoc* d = GetDocument();
    // The flag makes a second call harmless, as building again would double the branches. Without
    // a document it stays unset, so a later call can still build the tree.
    if (!d || m_built) {
        dv::CView::OnInitialUpdate();
        return;
    }
    m_built = true;
    // The layers' descriptions are the libraries' texts: loaded from the
    // program folder when the program has not loaded them yet.
    if (!LibraryStrings().Has(6623))
        if (app::CApplication* a = app::application()) LoadLibraryStrings(a->ProgramFolder(), a->m_nLanguage == 1);
    m_tree.SetLabelLimit(8);
    for (const Root& r : kRoots) {
        const HTREEITEM h = m_tree.InsertItem(codelib::CodeLibText(r.text), r.image, r.image);
        m_tree.SetItemData(h, std::uintptr_t(r.type));
        m_tree.Expand(h, false);
    }
    for (int i = 0; i < d->m_codes.GetSize(); ++i) {
        // The item keeps i, the position in m_codes, whatever place the sort order gives it in the
        // tree.
        const CCodeEditData& c = *d->m_codes.GetAt(i);
        const HTREEITEM root = FindRoot(c.m_codeType);
        if (!root) continue;
        const HTREEITEM item =
            insertAfter(c.m_name, c.m_kind == CCodeEditData::kFavourite ? 0 : 1, std::uintptr_t(i), root,
                        FindInsertPosition(c, root));
        (void)item;
    }
    // Layers, once every code has its place.
    for (HTREEITEM root : Children(0))
        for (HTREEITEM item : Children(root)) {
            const CCodeEditData* c = recordOf(item);
            if (c && c->m_kind == CCodeEditData::kUserDefined && c->m_codeType != 13 && c->m_codeType != 3) {
                addLayerItems(int(m_tree.GetItemData(item)), item);
                m_tree.Expand(item, false);
            }
        }
    dv::CView::OnInitialUpdate();
}

// Roots have fixed captions, so refreshing starts one level below them.
void CCodeEditTreeView::OnUpdate(dv::CView*, long, void*) {
    for (HTREEITEM root : Children(0))
        for (HTREEITEM c : Children(root)) RefreshItem(c);
}

// Brings the label of a code or layer in line with the document, then does the same for the items
// below it. The label is written only if it differs.
void CCodeEditTreeView::RefreshItem(HTREEITEM item) {
    CCodeEditData* c = recordOf(item);
    if (!c) return;
    const int image = Image(item);
    std::string text;
    if (image >= 12 && image <= 16) {
        // The low 16 bits are the layer's index within its code.
        const int k = int(m_tree.GetItemData(item) & 0xFFFF);
        if (k < c->m_layers.GetSize()) text = c->m_layers.GetAt(k)->GetDescription();
    } else {
        text = c->m_name;
    }
    if (m_tree.GetItemText(item) != text) m_tree.SetItemText(item, text);
    for (HTREEITEM ch : Children(item)) RefreshItem(ch);
}

void CCodeEditTreeView::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child == &m_tree && code == dv::NM_TREE_SELCHANGED) OnSelChanged();
}

// Publishes the selected item's number in the document and chooses the right-hand page from the
// item's depth and picture. A root gets a blank page, a code one of three sheets, and a layer the
// sheet for its type.
void CCodeEditTreeView::OnSelChanged() {
    CCodeEditDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !item) return;
    d->m_selectedKey = std::int32_t(m_tree.GetItemData(item));
    const HTREEITEM parent = m_tree.GetParentItem(item);
    CLibraryFrame::ViewFactory view;
    const int image = Image(item);
    if (!parent) {
        view = [] { return std::make_unique<app::CBlankView>(); };
    } else if (!m_tree.GetParentItem(parent)) {
        const int pimage = Image(parent);
        // Pictures 6 and 7 are the roots of types 13 and 3, whose user codes have sheets of their
        // own and no layer items. Favourites under those roots, picture 0, use the common sheet.
        if (pimage == 6 && image != 0)
            view = [] { return std::make_unique<CCodeEditSheet7>(); };
        else if (pimage == 7 && image != 0)
            view = [] { return std::make_unique<CCodeEditSheet8>(); };
        else
            view = [] { return std::make_unique<CCodeEditSheet1>(); };
    } else {
        // The sheet numbers do not follow the pictures: 14 opens sheet 6 and 16 opens sheet 4.
        switch (image) {
            case 12: view = [] { return std::make_unique<CCodeEditSheet2>(); }; break;
            case 13: view = [] { return std::make_unique<CCodeEditSheet3>(); }; break;
            case 14: view = [] { return std::make_unique<CCodeEditSheet6>(); }; break;
            case 15: view = [] { return std::make_unique<CCodeEditSheet5>(); }; break;
            case 16: view = [] { return std::make_unique<CCodeEditSheet4>(); }; break;
            default: break;
        }
    }
    if (view)
        if (auto* f = dynamic_cast<CLibraryFrame*>(GetParentFrame())) f->ShowInRightPane(view);
    // Set last, so while the pane is being changed m_selectedKey already names the new item and
    // m_shownKey still the previous one. The low 16 bits are a code index only when a code item is
    // shown; for a layer they are the layer's index.
    d->m_shownKey = d->m_selectedKey;
}

// Decides from the selected item alone which commands may run. The Add Layer and Copy handlers
// rely on it to make sure that a code item is selected before they read m_shownKey as a code
// index.
bool CCodeEditTreeView::IsCommandEnabled(unsigned id) const {
    const HTREEITEM item = m_tree.GetSelectedItem();
    const HTREEITEM parent = item ? m_tree.GetParentItem(item) : 0;
    const CCodeEditData* rec = recordOf(item);
    switch (id) {
        case ID_NEW_FAVOURITE: return item && !parent;
        case ID_NEW_CODE: {
            if (!item || parent) return false;
            const int t = int(m_tree.GetItemData(item));
            // Roots of types 18 and 15 take favourites but no user codes.
            return t != 18 && t != 15;
        }
        case ID_ADD_LAYER0: case ID_ADD_LAYER1: case ID_ADD_LAYER2: case ID_ADD_LAYER3: case ID_ADD_LAYER4:
            // Layers flagged as deleted do not count here: a code with ten layers, one of them
            // deleted, has nine live ones and can take another. Copying looks at GetSize instead,
            // so the same code cannot be copied.
            return item && Image(item) == 1 && rec && rec->m_codeType != 13 && rec->m_codeType != 3 &&
                   rec->m_layers.GetLiveCount() <= 9;
        case ID_DELETE_ITEM: return item && parent;
        case ID_COPY_CODE:
            return item && (Image(item) == 0 ||
                            (Image(item) == 1 && rec && rec->m_codeType != 13 && rec->m_layers.GetSize() <= 9));
        case ID_EXPAND_ALL: case ID_COLLAPSE_ALL: return true;
        default: return false;
    }
}

void CCodeEditTreeView::OnNewFavourite() {
    CCodeEditDoc* d = GetDocument();
    const HTREEITEM root = m_tree.GetSelectedItem();
    if (!d || !root || m_tree.GetParentItem(root)) return;
    const int t = int(m_tree.GetItemData(root));
    // The returned index is the item's number and must be stored with it, or recordOf would find
    // another code.
    const int index = d->AddFavourite(t, name_for("Fav", t, d->m_nextCode));
    const HTREEITEM item = insertAfter(d->m_codes.GetAt(index)->m_name, 0, std::uintptr_t(index), root,
                                       FindLastFavouriteItem(root));
    m_tree.Expand(root, true);
    m_tree.SelectItem(item);
}

// Creates a user code under the selected root, either empty or filled with the layers of a
// standard code. The questions come first: cancelling either dialog returns before AddUserCode, so
// nothing is left behind in the document.
void CCodeEditTreeView::OnNewCode() {
    CCodeEditDoc* d = GetDocument();
    const HTREEITEM root = m_tree.GetSelectedItem();
    if (!d || !root || m_tree.GetParentItem(root)) return;
    const int t = int(m_tree.GetItemData(root));
    if (t == 18 || t == 15) return;
    const std::string name = name_for("Cod", t, d->m_nextCode);
    bool fromStandard = false;
    std::string standard;
    // Types 3 and 13 skip the dialogs, since they start with one fixed layer that is added below
    // and gets no tree item.
    if (t != 3 && t != 13) {
        app::CNewCodeDlg dlg(GetParentFrame());
        if (dlg.DoModal() != dv::IDOK) return;
        fromStandard = dlg.m_nRadio != 0;
        if (fromStandard) {
            CCodeSelector sel(nullptr);
            sel.SetObjectType(t);
            sel.m_bNameLock = 1;
            if (sel.DoModal() != dv::IDOK) return;
            standard = sel.m_strCode;
        }
    }
    const int index = d->AddUserCode(t, name);
    CCodeEditData* c = d->m_codes.GetAt(index);
    if (t == 13) c->m_layers.Add(new CCodeLayer(5));
    if (t == 3) c->m_layers.Add(new CCodeLayer(6));
    HTREEITEM item = 0;
    if (t != 13) {
        item = m_tree.InsertItem(name, 1, 1, root);
        m_tree.SetItemData(item, std::uintptr_t(index));
        m_tree.Expand(root, true);
    }
    if (fromStandard) {
        // The standard code's layers as the core builds them.
        std::string field = standard.substr(0, 10);
        // The core takes the code as a field of exactly ten characters, so a three-character code
        // gets seven spaces behind it.
        field.resize(10, ' ');
        // Must come directly before layersFromCore, which reads the result from entry 1 of the
        // core's shared tables.
        qor::GENLAY(1, field);
        layersFromCore(index, item);
    }
    if (t == 13) {
        item = m_tree.InsertItem(name, 1, 1, root);
        m_tree.SetItemData(item, std::uintptr_t(index));
    }
    m_tree.Expand(root, true);
    m_tree.SelectItem(item);
}

// Turns the layers in entry 1 of the core's tables into layers of the given code, and adds tree
// items when codeItem is not 0. The core counts from 1, the document from 0.
void CCodeEditTreeView::layersFromCore(int codeIndex, HTREEITEM codeItem) {
    using namespace qor;
    CCodeEditDoc* d = GetDocument();
    CCodeEditData* c = d->m_codes.GetAt(codeIndex);
    struct Kind {
        int type;
        unsigned label;
        int image;
    };
    // Translates the core's layer category into the document's layer type, caption and picture.
    // The numbering differs: category 5 is type 0 and category 6 is type 1, while 2 to 4 stay the
    // same. Caption is 6623 plus the type and picture 12 plus the type, as in OnAddLayer.
    auto kind_of = [](int cat) -> Kind {
        switch (cat) {
            case 2: return {2, 6625, 14};
            case 3: return {3, 6626, 15};
            case 4: return {4, 6627, 16};
            case 5: return {0, 6623, 12};
            case 6: return {1, 6624, 13};
            default: return {-1, 0, 0};
        }
    };
    // Changes a list position from counting from 1 to counting from 0. Both 0 and 1 give 0, and 4
    // gives 3, so the result is never negative.
    auto less_one = [](int v) { return std::int16_t(v <= 1 ? 0 : v - 1); };
    // At most ten layers are taken over, however many the core reports.
    const int n = std::min<int>(CODAT1.NUMLAY(1), 10);
    for (int i = 1; i <= n; ++i) {
        const Kind k = kind_of(CODAT1.UCODINT(1, i, 1));
        // A category the layer builders never write: no layer.
        if (k.type < 0) continue;
        auto* l = new CCodeLayer(k.type);
        l->m_choice3 = CODAT1.UCODINT(1, i, 2);
        // One core value fills three fields.
        l->m_choice1 = l->m_choice4 = l->m_choice6 = CODAT1.UCODINT(1, i, 3);
        l->m_choice2 = CODAT1.UCODINT(1, i, 4);
        l->m_list1 = less_one(CODAT1.UCODINT(1, i, 5));
        l->m_list3 = less_one(CODAT1.UCODINT(1, i, 6));
        l->m_list2 = less_one(CODAT1.UCODINT(1, i, 7));
        l->m_option = CODAT1.UCODINT(1, i, 8);
        l->m_res1 = CODAT1.UCODREL(1, i, 1);
        l->m_thickness = CODAT1.UCODREL(1, i, 2);
        l->m_len1 = CODAT1.UCODREL(1, i, 3);
        l->m_len2 = CODAT1.UCODREL(1, i, 4);
        l->m_res2 = CODAT1.UCODREL(1, i, 5);
        l->m_len3 = CODAT1.UCODREL(1, i, 6);
        l->m_len4 = CODAT1.UCODREL(1, i, 7);
        l->SetMaterialCode(CODAT2.UCODID(1, i, 1).str());
        l->SetSecondMaterialCode(CODAT2.UCODID(1, i, 2).str());
        // Has to follow the assignments above, because it works on the values already in the
        // layer. With m_units at 0 the core's figures stay as read.
        if (d->m_units != 0) l->ConvertUnits(0);
        // The index comes from Add and not from i, because skipped categories leave gaps: if layer
        // 1 is skipped, layer 2 is stored at index 0.
        const int at = c->m_layers.Add(l);
        if (codeItem) {
            const HTREEITEM h = m_tree.InsertItem(codelib::CodeLibText(k.label), k.image, k.image, codeItem);
            m_tree.SetItemData(h, (std::uintptr_t(codeIndex) << 16) | std::uintptr_t(at));
        }
    }
}

// Adds an empty layer of the given type to the selected code, in the document and in the tree.
// Type 3, for example, gets caption 6626 and picture 15.
void CCodeEditTreeView::OnAddLayer(int layerType) {
    CCodeEditDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    // One identifier is enough for the test, as the five Add Layer commands share the same
    // condition.
    if (!d || !item || !IsCommandEnabled(ID_ADD_LAYER0)) return;
    const int codeIndex = int(d->m_shownKey & 0xFFFF);
    if (codeIndex < 0 || codeIndex >= d->m_codes.GetSize()) return;
    const int k = d->m_codes.GetAt(codeIndex)->m_layers.Add(new CCodeLayer(layerType));
    const HTREEITEM h = m_tree.InsertItem(codelib::CodeLibText(6623 + unsigned(layerType)), 12 + layerType,
                                          12 + layerType, item);
    m_tree.SetItemData(h, (std::uintptr_t(codeIndex) << 16) | std::uintptr_t(k));
    // A new layer changes the library.
    d->SetModifiedFlag(true);
    m_tree.Expand(item, true);
    m_tree.SelectItem(h);
}

// Flags the selected code or layer as deleted after a question and removes its item. The record
// stays in its array: taking it out would shift the later indexes, and the numbers held by other
// items would point to the wrong records.
void CCodeEditTreeView::OnDeleteItem() {
    CCodeEditDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !item || !m_tree.GetParentItem(item)) return;
    const int image = Image(item);
    // Read before DeleteItem, after which the handle can no longer be used.
    const std::uintptr_t data = m_tree.GetItemData(item);
    const bool layer = image >= 12 && image <= 16;
    if (host::message_box(codelib::CodeLibText(layer ? 2894 : 2893), "Ruvovar", host::Buttons::YesNo,
                          host::Icon::Question) != host::IDYES)
        return;
    CCodeEditData* c = recordOf(item);
    if (!c) return;
    if (layer) {
        const int k = int(data & 0xFFFF);
        if (k < c->m_layers.GetSize()) c->m_layers.GetAt(k)->m_deleted = 1;
    } else {
        c->m_deleted = 1;
    }
    m_tree.DeleteItem(item);
    // A deletion changes the library.
    d->SetModifiedFlag(true);
}

// Copies the shown code under a new name and selects the copy. A user code takes its layers along,
// a favourite only its reference to the standard code.
void CCodeEditTreeView::OnCopyCode() {
    CCodeEditDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !item || !IsCommandEnabled(ID_COPY_CODE)) return;
    const int srcIndex = int(d->m_shownKey & 0xFFFF);
    if (srcIndex < 0 || srcIndex >= d->m_codes.GetSize()) return;
    CCodeEditData& src = *d->m_codes.GetAt(srcIndex);
    std::string name = src.m_name;
    // Tries the plain name first and then adds a number from 2 up: if ABC and ABC-2 are taken, the
    // copy is named ABC-3.
    for (int n = 2; !d->m_codes.IsNameUnique(name, 0); ++n) name = src.m_name + "-" + std::to_string(n);
    const HTREEITEM root = m_tree.GetParentItem(item);
    const int image = Image(item);
    int index;
    HTREEITEM made;
    if (image == 1) {
        index = d->AddUserCode(src.m_codeType, name);
        CCodeEditData& copy = *d->m_codes.GetAt(index);
        copy.m_description = "Copy of " + std::string(src.m_name);
        made = m_tree.InsertItem(name, 1, 1, root);
        m_tree.SetItemData(made, std::uintptr_t(index));
        // Every layer, deleted ones too, copied whole.
        for (int k = 0; k < src.m_layers.GetSize(); ++k) {
            const int at = copy.m_layers.Add(new CCodeLayer(*src.m_layers.GetAt(k)));
            // The layer of a type 3 code is copied but not shown, just as when the tree is first
            // built. Type 13 does not get here, because IsCommandEnabled refuses it.
            if (src.m_codeType == 3) continue;
            const CCodeLayer* l = copy.m_layers.GetAt(at);
            const HTREEITEM h = m_tree.InsertItem(l->GetDescription(), 12 + l->m_layerType, 12 + l->m_layerType, made);
            m_tree.SetItemData(h, (std::uintptr_t(index) << 16) | std::uintptr_t(at));
        }
    } else {
        index = d->AddFavourite(src.m_codeType, name);
        CCodeEditData& copy = *d->m_codes.GetAt(index);
        copy.m_description = "Copy of " + std::string(src.m_name);
        copy.m_standardCode = src.m_standardCode;
        made = m_tree.InsertItem(name, 0, 0, root);
        m_tree.SetItemData(made, std::uintptr_t(index));
    }
    m_tree.Expand(made, true);
    m_tree.SelectItem(made);
}

// Only items on the second level, the codes, can be renamed; roots and layers are refused.
bool CCodeEditTreeView::OnBeginLabelEdit(HTREEITEM item) {
    CCodeEditDoc* d = GetDocument();
    if (!d || !item) return false;
    const HTREEITEM parent = m_tree.GetParentItem(item);
    if (!parent || m_tree.GetParentItem(parent)) return false;
    const int image = Image(item);
    if (image == 0 || image == 1) {
        const int shown = int(d->m_shownKey & 0xFFFF);
        const int type = shown < d->m_codes.GetSize() ? d->m_codes.GetAt(shown)->m_codeType : 0;
        // Sets the length limit before the edit box opens: 5 characters for type 3, 2 for type 13
        // and otherwise 8. The type comes from the shown code, and an index out of range counts as
        // type 0 and gets 8.
        m_tree.SetLabelLimit(type == 3 ? 5 : type == 13 ? 2 : 8);
    }
    return m_tree.EditLabel(item);
}

// Checks a typed name before it is stored. False turns the label down and leaves the record as it
// was, which happens for an empty text, a name already in use, or a shown index with no record.
bool CCodeEditTreeView::OnEndLabelEdit(HTREEITEM item, const std::string& text) {
    CCodeEditDoc* d = GetDocument();
    if (!d) return false;
    const int shown = int(d->m_shownKey & 0xFFFF);
    if (shown < 0 || shown >= d->m_codes.GetSize()) return false;
    CCodeEditData& c = *d->m_codes.GetAt(shown);
    if (text.empty()) return false;
    if (!d->m_codes.IsNameUnique(text, c.m_codeNumber)) {
        host::message_box(codelib::CodeLibText(2793), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return false;
    }
    RenameShownCode(item, text);
    return true;
}

// Stores the name in the shown record, not in one looked up from the item. It does not check the
// index, so the caller must have done so.
void CCodeEditTreeView::RenameShownCode(HTREEITEM, const std::string& name) {
    CCodeEditDoc* d = GetDocument();
    const int shown = int(d->m_shownKey & 0xFFFF);
    d->m_codes.GetAt(shown)->m_name = name;
    d->SetModifiedFlag(true);
    // No view is named as the sender, so this tree is updated too and OnUpdate puts the new name
    // on the item.
    d->UpdateAllViews(nullptr, 0, nullptr);
}

// Opens the item first and then everything below it, down to the layers.
void CCodeEditTreeView::ExpandBranch(HTREEITEM item) {
    m_tree.Expand(item, true);
    for (HTREEITEM c : Children(item)) ExpandBranch(c);
}

void CCodeEditTreeView::OnExpandAll() {
    for (HTREEITEM r : Children(0)) ExpandBranch(r);
}

// Closes only the roots; the codes below them are not touched.
void CCodeEditTreeView::OnCollapseAll() {
    for (HTREEITEM r : Children(0)) m_tree.Expand(r, false);
}
