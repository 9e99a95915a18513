// The fuel-cost library window: the five fuel types with their rates in the
// tree, the selected rate on its page, new, deleted and default rates.
#include "rt/std_common.h"

#include <cstdio>
#include <cstring>

#include "controls/small_windows.h"
#include "libraries/code_services.h"
#include "libraries/library_editors.h"
#include "records/library_rules.h"
#include "rt/host.h"

namespace {
// Runs the fuel-cost window: a tree of five fuel types with their rates beneath, and a page for
// the selected rate. A top item's data is its fuel type, while a rate's data is its index in the
// document's rates, so IsRate must be asked before the number is used. Selecting a rate sets
// selectedIndex, which Load reads, and afterwards editedIndex, which Save writes to. A completed
// Save updates the views, and the tree then picks up changed names.
constexpr unsigned kTypeNames[5] = {2417, 2418, 2419, 2846, 2420};
// Names are compared over this many characters, and the page's name edit is limited to the same
// length.
constexpr std::size_t kCoreName = 8;
}  // namespace

// Gives the text list and the key list for a fuel type's units. A zero text list means there is
// nothing to offer, and the page then leaves its list empty.
std::pair<unsigned, unsigned> FuelUnitList(int fuelType) {
    switch (fuelType) {
        case 0: return {6532, 6533};
        case 1: return {6534, 6535};
        case 2: case 3: return {6536, 6535};
        // 6538 is the house reports' energy units: the wood list is 6537.
        case 4: return {6537, 6539};
        default: return {0, 0};
    }
}

// ---------------------------------------------------------------- tree

CFuelCostTreeView::CFuelCostTreeView() {
    m_tree.SetImageList({std::begin(kBitmaps), std::end(kBitmaps)});
    AddCommand(ID_NEW_RATE, [this] { OnNewRate(); });
    AddCommand(ID_DELETE_RATE, [this] { OnDeleteRate(); });
    AddCommand(ID_MAKE_DEFAULT, [this] { OnMakeDefaultRate(); });
}

bool CFuelCostTreeView::IsEnabled(unsigned id) const {
    const HTREEITEM item = m_tree.GetSelectedItem();
    switch (id) {
        // A new rate needs a fuel type selected, not a rate, and counts only the rates now in the
        // tree.
        case ID_NEW_RATE: return item && !IsRate(item) && int(Children(item).size()) < kMaxRatesPerType;
        case ID_DELETE_RATE: case ID_MAKE_DEFAULT: return IsRate(item);
        default: return CLibraryTreeView::IsEnabled(id);
    }
}

CFuelCostTreeView::HTREEITEM CFuelCostTreeView::FindTypeItem(int fuelType) const {
    HTREEITEM found = 0;
    for (HTREEITEM h : Children(0))
        if (int(m_tree.GetItemData(h)) == fuelType) found = h;
    return found;
}

CFuelCostTreeView::HTREEITEM CFuelCostTreeView::insertRate(int index) {
    CFuelCostDoc* d = GetDocument();
    CFuelCostData* r = d->rates.GetAt(index);
    const HTREEITEM parent = FindTypeItem(r->fuelType);
    // Marked even when no parent is found, so OnUpdate does not try the same rate again on each
    // call.
    r->inTree = 1;
    if (!parent) return 0;
    // The default list can be shorter than the fuel types, so its size is checked before the
    // rate's id is compared.
    const bool isDefault = r->fuelType >= 0 && r->fuelType < d->defaultRateIds.GetSize() &&
                           d->defaultRateIds.GetAt(r->fuelType) == std::uint32_t(r->id);
    const int image = isDefault ? 6 : 5;
    const HTREEITEM h = m_tree.InsertItem(r->name, image, image, parent);
    m_tree.SetItemData(h, std::uintptr_t(index));
    return h;
}

void CFuelCostTreeView::OnInitialUpdate() {
    CFuelCostDoc* d = GetDocument();
    if (d && !m_built) {
        m_built = true;
        EnsureTexts();
        for (int t = 0; t < 5; ++t) {
            const HTREEITEM h = m_tree.InsertItem(codelib::CodeLibText(kTypeNames[t]), t, t);
            m_tree.SetItemData(h, std::uintptr_t(t));
        }
        // Deleted rates are skipped but still occupy an index, so the loop index, not a running
        // count, goes into the item data.
        for (int i = 0; i < d->rates.GetSize(); ++i)
            if (!d->rates.GetAt(i)->deleted) insertRate(i);
        ExpandAll(true);
    }
    dv::CView::OnInitialUpdate();
}

// Brings the tree in line with the document: first the names of the items present, then the rates
// not yet in the tree. It neither removes items nor changes their images.
void CFuelCostTreeView::OnUpdate(dv::CView*, long, void*) {
    CFuelCostDoc* d = GetDocument();
    if (!d || !m_built) return;
    for (HTREEITEM type : Children(0))
        for (HTREEITEM h : Children(type)) {
            const int i = int(m_tree.GetItemData(h));
            if (i >= 0 && i < d->rates.GetSize() && m_tree.GetItemText(h) != d->rates.GetAt(i)->name)
                m_tree.SetItemText(h, d->rates.GetAt(i)->name);
        }
    for (int i = 0; i < d->rates.GetSize(); ++i)
        if (!d->rates.GetAt(i)->inTree && !d->rates.GetAt(i)->deleted) insertRate(i);
}

void CFuelCostTreeView::OnSelChanged() {
    CFuelCostDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !item) return;
    if (IsRate(item)) {
        d->selectedIndex = std::int16_t(m_tree.GetItemData(item));
        ShowInRightPane<CFuelCostSheet>();
        // Moved only after the pane has changed. Going from rate 3 to rate 7, a Save that runs
        // during the change still writes to rate 3.
        d->editedIndex = d->selectedIndex;
    } else {
        ShowBlank();
        // No rate is shown: nothing is written back until one is.
        d->editedIndex = -1;
    }
}

CString CFuelCostTreeView::NewRateName(int fuelType) const {
    const CFuelCostDoc* d = GetDocument();
    // The core keeps 8 characters of a code: a new code stays within them
    // and differs there from every other rate of its fuel type.
    auto clashes = [&](const std::string& name) {
        // Deleted rates are not skipped here, so their names count as taken too.
        for (const auto& r : d->rates.items)
            if (r->fuelType == fuelType && r->name.substr(0, kCoreName) == name.substr(0, kCoreName)) return true;
        return false;
    };
    char b[32];
    // The forms get shorter as the number grows: 12 gives "Block 12", 100 gives "Block100" because
    // "Block 100" has nine characters, and 1000 gives "Blk1000".
    for (const char* form : {"Block %d", "Block%d", "Blk%d", "B%d"}) {
        std::snprintf(b, sizeof b, form, int(d->nextId));
        if (std::strlen(b) <= kCoreName && !clashes(b)) return CString(b);
    }
    // Reached when every form is too long or taken; at most "R99999", so the length needs no test.
    for (int n = 1; n < 100000; ++n) {
        std::snprintf(b, sizeof b, "R%d", n);
        if (!clashes(b)) return CString(b);
    }
    return CString("Block");
}

void CFuelCostTreeView::OnNewRate() {
    CFuelCostDoc* d = GetDocument();
    const HTREEITEM type = m_tree.GetSelectedItem();
    if (!d || !type || IsRate(type)) return;
    const int fuelType = int(m_tree.GetItemData(type));
    const CString name = NewRateName(fuelType);
    // Taken after the name is made, because NewRateName builds the name from the current nextId.
    const int id = d->nextId++;
    const int index = d->AddRate(name, fuelType, id);
    // Set here because the item is inserted directly below; otherwise the next OnUpdate would add
    // the rate a second time.
    d->rates.GetAt(index)->inTree = 1;
    const HTREEITEM h = m_tree.InsertItem(name, 5, 5, type);
    m_tree.SetItemData(h, std::uintptr_t(index));
    m_tree.Expand(type, false);
    m_tree.SelectItem(h);
}

void CFuelCostTreeView::OnDeleteRate() {
    CFuelCostDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !IsRate(item)) return;
    if (host::message_box(codelib::CodeLibText(2786), "Ruvovar", host::Buttons::YesNo, host::Icon::Question) !=
        host::IDYES)
        return;
    const int index = int(m_tree.GetItemData(item));
    d->DeleteRate(index);
    // Cleared before the item goes, so a Save set off by the changing selection cannot write into
    // the deleted rate.
    if (d->editedIndex == index) d->editedIndex = -1;
    m_tree.DeleteItem(item);
    d->SetModifiedFlag(true);
    if (!m_tree.GetSelectedItem()) ShowBlank();
}

void CFuelCostTreeView::OnMakeDefaultRate() {
    CFuelCostDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !IsRate(item)) return;
    const int index = int(m_tree.GetItemData(item));
    if (index < 0 || index >= d->rates.GetSize()) return;
    const CFuelCostData* r = d->rates.GetAt(index);
    d->SetModifiedFlag(true);
    if (r->fuelType < 0 || r->fuelType > 4) return;
    while (d->defaultRateIds.GetSize() < 5) d->defaultRateIds.Add(9999);
    // The list now has a slot for each of the five types. Starting from an empty list, a rate of
    // type 3 leaves 9999, 9999, 9999, its id, 9999.
    d->defaultRateIds.SetAt(r->fuelType, std::uint32_t(r->id));
    // Only rates of the same fuel type are redrawn, since each type has its own default.
    for (HTREEITEM h : Children(m_tree.GetParentItem(item))) SetImage(h, h == item ? 6 : 5);
}

// ---------------------------------------------------------------- page

void CFuelCostPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, 1165, m_strName);
    dv::DDX_Text(dx, 1066, m_strComment);
    if (GetDlgItem(1166)) dv::DDX_Control(dx, 1166, m_units);
    Bind(dx, 1168, m_minCharge, m_fMinimumCharge);
    Bind(dx, 1167, m_minLimit, m_fMinimumLimit);
    for (int b = 0; b < 4; ++b) {
        // Limit and price ids alternate: block 0 uses 1169 and 1170, block 3 uses 1175 and 1176.
        Bind(dx, 1169u + 2u * unsigned(b), m_limit[b], m_fLimit[b]);
        Bind(dx, 1170u + 2u * unsigned(b), m_price[b], m_fPrice[b]);
    }
}

void CFuelCostPage::Load() {
    CFuelCostDoc* d = Doc();
    // Reads selectedIndex, not editedIndex, which may still name the previous rate while this page
    // is being loaded.
    if (!d || d->selectedIndex < 0 || d->selectedIndex >= d->rates.GetSize()) return;
    const CFuelCostData* r = d->rates.GetAt(d->selectedIndex);
    m_strName = r->name;
    m_strComment = r->comment;
    m_fMinimumCharge = r->minimumCharge;
    m_fMinimumLimit = r->minimumLimit;
    for (int b = 0; b < 4; ++b) m_fLimit[b] = r->blockLimit[b], m_fPrice[b] = r->blockPrice[b];
    if (auto* e = Item<dv::CEdit>(1165)) e->SetLimitText(8);
    if (auto* e = Item<dv::CEdit>(1066)) e->SetLimitText(30);
    m_minCharge.SetDecimals(2);
    m_minCharge.SetRange(0, 1000);
    m_minLimit.SetRange(0, 99999);
    for (int b = 0; b < 4; ++b) {
        m_price[b].SetDecimals(4);
        m_price[b].SetRange(0, 1000);
        m_limit[b].SetRange(0, 99999);
    }
    // The list needs its control: subclassed here, before the first
    // exchange fills the other controls.
    if (GetDlgItem(1166)) {
        dv::CDataExchange dx(this, false);
        dv::DDX_Control(&dx, 1166, m_units);
        const auto [texts, keys] = FuelUnitList(r->fuelType);
        m_units.ResetList();
        // With no list loaded the count stays zero, and Save then keeps the rate's units
        // unchanged.
        if (texts) m_units.LoadItems(texts, keys, std::to_string(r->units), 0);
    }
}

void CFuelCostPage::Save() {
    CFuelCostDoc* d = Doc();
    // An editedIndex of -1, set when no rate is shown or the edited one was deleted, ends the save
    // here.
    if (!d || d->editedIndex < 0 || d->editedIndex >= d->rates.GetSize()) return;
    CFuelCostData* r = d->rates.GetAt(d->editedIndex);
    if (!UpdateData(true)) return;
    // The name is settled apart from the figures: a duplicate is put back to the old name, and the
    // figures are still checked and stored.
    if (!d->IsRateNameUnique(m_strName, r->id, r->fuelType)) {
        host::message_box("Rate ID must be unique.", "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        m_strName = r->name;
        SetDlgItemText(1165, m_strName);
    } else {
        r->name = m_strName;
    }
    // The values as they would be kept, refused whole by the library's rule
    // when they would misprice a house.
    CFuelCostData kept = *r;
    // The figures go into a copy first, so a refusal by the rule leaves the record's comment,
    // charges, blocks and units untouched.
    kept.minimumCharge = m_fMinimumCharge;
    kept.minimumLimit = m_fMinimumLimit;
    for (int b = 0; b < 4; ++b) kept.blockLimit[b] = m_fLimit[b], kept.blockPrice[b] = m_fPrice[b];
    if (GetDlgItem(1166) && m_units.GetCount() > 0) kept.units = std::int16_t(m_units.GetSelectedKey());
    if (const std::string why = librules::FuelRateProblem(kept); !why.empty()) {
        host::message_box(why, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return;
    }
    r->comment = m_strComment;
    r->minimumCharge = kept.minimumCharge;
    r->minimumLimit = kept.minimumLimit;
    for (int b = 0; b < 4; ++b) r->blockLimit[b] = kept.blockLimit[b], r->blockPrice[b] = kept.blockPrice[b];
    r->units = kept.units;
    // Sorted only after all four limit and price pairs are in place.
    r->SortBlocks();
    // A null sender leaves no view out, so the tree also gets its OnUpdate and shows a changed
    // name.
    d->UpdateAllViews(nullptr, 0, nullptr);
}
