// The report-text library window: the 11 categories with their texts in
// the tree, the chosen texts marked, and the selected text's title, body
// and value on its page.
#include "rt/std_common.h"

#include <cstdio>

#include "controls/small_windows.h"
#include "libraries/code_services.h"
#include "libraries/library_editors.h"
#include "rt/host.h"

namespace {

CString category_name(int c) { return codelib::CodeLibText(ReportCategoryNameId(c)); }

int category_picture(int c) { return c == 9 ? 2 : c == 10 ? 1 : 3; }

bool contains(const CUIntArray& a, std::uint32_t v) {
    for (int i = 0; i < a.GetSize(); ++i)
        if (a.GetAt(i) == v) return true;
    return false;
}

// Removes the first occurrence; true when there was one.
bool remove_first(CUIntArray& a, std::uint32_t v) {
    CUIntArray out;
    bool removed = false;
    for (int i = 0; i < a.GetSize(); ++i) {
        // Only the first match goes: removing 5 from 5, 7, 5 leaves 7, 5, and contains() still
        // finds it.
        if (!removed && a.GetAt(i) == v) {
            removed = true;
            continue;
        }
        out.Add(a.GetAt(i));
    }
    a = out;
    return removed;
}

// Expects a record whose category is already renumbered, since the category is the index into
// choices. The three lists are searched whatever the category is.
bool is_chosen(const CReportTextDoc& d, const CReportTextData& r) {
    const std::uint32_t id = std::uint32_t(r.id);
    if (r.category >= 0 && r.category < d.choices.GetSize() && d.choices.GetAt(r.category) == id) return true;
    return contains(d.comments, id) || contains(d.recommendations, id) || contains(d.upgradeTexts, id);
}

}  // namespace

// Maps 1000 and 14 to 8, 12 to 9 and 13 to 10. These results map to themselves, so applying it
// twice does no harm: OnInitialUpdate writes the new number into the record, while OnUpdate only
// uses it for the lookup.
int CReportTextTreeView::Renumbered(int category) {
    switch (category) {
        case 1000: case 14: return 8;
        case 12: return 9;
        case 13: return 10;
        default: return category;
    }
}

CReportTextTreeView::CReportTextTreeView() {
    m_tree.SetImageList({std::begin(kBitmaps), std::end(kBitmaps)});
    AddCommand(ID_ADD_TEXT, [this] { OnAddText(); });
    AddCommand(ID_DELETE_TEXT, [this] { OnDeleteText(); });
    AddCommand(ID_CHOOSE_TEXT, [this] { OnChooseText(); });
}

bool CReportTextTreeView::IsEnabled(unsigned id) const {
    const HTREEITEM item = m_tree.GetSelectedItem();
    switch (id) {
        case ID_ADD_TEXT: return item && !IsRecord(item) && int(Children(item).size()) < kMaxTexts;
        // The item's picture is what says whether a text is chosen, so code that changes a choice
        // must also set the picture, or a chosen text could be deleted.
        case ID_DELETE_TEXT: return IsRecord(item) && Image(item) != kChosen;
        case ID_CHOOSE_TEXT: return IsRecord(item);
        default: return CLibraryTreeView::IsEnabled(id);
    }
}

// The item data has two meanings: a category number on the top level and an index into the records
// below it. Only the top level is searched here, and 0 means no such category.
CReportTextTreeView::HTREEITEM CReportTextTreeView::FindCategoryItem(int category) const {
    HTREEITEM found = 0;
    for (HTREEITEM h : Children(0))
        if (int(m_tree.GetItemData(h)) == category) found = h;
    return found;
}

void CReportTextTreeView::OnInitialUpdate() {
    CReportTextDoc* d = GetDocument();
    // Built once per view; a second pass would insert every category and text again.
    if (d && !m_built) {
        m_built = true;
        EnsureTexts();
        for (int c = 0; c < CReportTextDoc::kCategories; ++c) {
            const HTREEITEM h = m_tree.InsertItem(category_name(c), category_picture(c), category_picture(c));
            m_tree.SetItemData(h, std::uintptr_t(c));
        }
        for (int i = 0; i < d->records.GetSize(); ++i) {
            CReportTextData* r = d->records.GetAt(i);
            // Deleted records are skipped but keep their place in the array, because the tree
            // items refer to records by index.
            if (r->deleted) continue;
            r->category = Renumbered(r->category);
            // A record of no known category has no place in the tree (the
            // commands would take it for a category): it is kept, unseen.
            const HTREEITEM parent = FindCategoryItem(r->category);
            if (!parent) continue;
            const int image = is_chosen(*d, *r) ? kChosen : kNotChosen;
            const HTREEITEM h = m_tree.InsertItem(r->title, image, image, parent);
            m_tree.SetItemData(h, std::uintptr_t(i));
            // Tells OnUpdate that the record already has an item, so it is not inserted again.
            r->inTree = true;
        }
        ExpandAll(true);
    }
    dv::CView::OnInitialUpdate();
}

// First brings changed titles into the tree, then adds records that have no item yet. Those start
// as not chosen.
void CReportTextTreeView::OnUpdate(dv::CView*, long, void*) {
    CReportTextDoc* d = GetDocument();
    if (!d || !m_built) return;
    for (HTREEITEM c : Children(0))
        for (HTREEITEM h : Children(c)) {
            const int i = int(m_tree.GetItemData(h));
            if (i >= 0 && i < d->records.GetSize() && m_tree.GetItemText(h) != d->records.GetAt(i)->title)
                m_tree.SetItemText(h, d->records.GetAt(i)->title);
        }
    for (int i = 0; i < d->records.GetSize(); ++i) {
        CReportTextData* r = d->records.GetAt(i);
        if (r->inTree || r->deleted) continue;
        const HTREEITEM parent = FindCategoryItem(Renumbered(r->category));
        if (!parent) continue;
        const HTREEITEM h = m_tree.InsertItem(r->title, kNotChosen, kNotChosen, parent);
        m_tree.SetItemData(h, std::uintptr_t(i));
        r->inTree = true;
    }
}

void CReportTextTreeView::OnSelChanged() {
    CReportTextDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !item) return;
    if (IsRecord(item)) {
        // The order of these three steps matters. ShowInRightPane applies the outgoing page, which
        // saves to editedIndex, while the new page loads from selectedIndex. Going from record 3
        // to record 5, editedIndex must still be 3 during the exchange; set earlier, it would put
        // the fields of record 3 into record 5.
        d->selectedIndex = std::int16_t(m_tree.GetItemData(item));
        ShowInRightPane<CReportTextSheet>();
        d->editedIndex = d->selectedIndex;
    } else {
        ShowBlank();
        d->editedIndex = -1;
    }
}

void CReportTextTreeView::OnAddText() {
    CReportTextDoc* d = GetDocument();
    const HTREEITEM category = m_tree.GetSelectedItem();
    if (!d || !category || IsRecord(category)) return;
    char label[32];
    // The same number goes into the label and becomes the record's id, and nextId moves on
    // afterwards so that the next text gets a new one.
    std::snprintf(label, sizeof label, "Text %d", int(d->nextId));
    const std::string name = m_tree.GetItemText(category);
    const bool listText = name == category_name(9) || name == category_name(10);
    const int index = d->AddRecord(label, int(m_tree.GetItemData(category)), d->nextId, !listText);
    ++d->nextId;
    // Marked before the item is inserted, so an update of the views cannot add a second item for
    // the record.
    d->records.GetAt(index)->inTree = true;
    const HTREEITEM h = m_tree.InsertItem(label, kNotChosen, kNotChosen, category);
    m_tree.SetItemData(h, std::uintptr_t(index));
    m_tree.Expand(category, false);
    // The selection change opens the page for the new text through OnSelChanged.
    m_tree.SelectItem(h);
}

void CReportTextTreeView::OnDeleteText() {
    CReportTextDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    // The same rule as in IsEnabled, so a chosen text has to be replaced or taken off its list
    // before it can be deleted.
    if (!d || !IsRecord(item) || Image(item) == kChosen) return;
    if (host::message_box(codelib::CodeLibText(2786), "Ruvovar", host::Buttons::YesNo, host::Icon::Question) !=
        host::IDYES)
        return;
    const int index = int(m_tree.GetItemData(item));
    d->DeleteRecord(index);
    // Cleared before the item goes, because removing it can move the selection. The page would
    // then be applied, and its fields would be saved into the deleted record.
    if (d->editedIndex == index) d->editedIndex = -1;
    m_tree.DeleteItem(item);
    d->SetModifiedFlag(true);
    // With no item left selected there is no new selection to change the right pane, so the
    // deleted text's page is taken away here.
    if (!m_tree.GetSelectedItem()) ShowBlank();
}

void CReportTextTreeView::OnChooseText() {
    CReportTextDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !IsRecord(item)) return;
    const int index = int(m_tree.GetItemData(item));
    if (index < 0 || index >= d->records.GetSize()) return;
    const CReportTextData* r = d->records.GetAt(index);
    const std::uint32_t id = std::uint32_t(r->id);
    d->SetModifiedFlag(true);
    const HTREEITEM parent = m_tree.GetParentItem(item);
    const std::string name = m_tree.GetItemText(parent);
    // Categories 8, 9 and 10 keep lists in which any number of texts may be chosen, and the
    // command switches the one text on or off. The other categories hold a single choice, and
    // choosing it again leaves it chosen.
    CUIntArray* list = name == category_name(9)    ? &d->recommendations
                       : name == category_name(10) ? &d->comments
                       : name == category_name(8)  ? &d->upgradeTexts
                                                   : nullptr;
    if (list) {
        if (remove_first(*list, id)) {
            SetImage(item, kNotChosen);
        } else {
            list->Add(id);
            SetImage(item, kChosen);
        }
        return;
    }
    const int category = int(m_tree.GetItemData(parent));
    // Grows the array up to the category and marks the skipped places as having no choice. With
    // size 2 and category 5 the size becomes 6, places 2 to 4 get kNone, and place 5 gets the id
    // below.
    if (category >= d->choices.GetSize()) {
        const int old = d->choices.GetSize();
        d->choices.SetSize(category + 1);
        for (int i = old; i < category; ++i) d->choices.SetAt(i, CReportTextDoc::kNone);
    }
    d->choices.SetAt(category, id);
    // The previous choice is not looked up; setting the picture of every text in the category
    // clears it.
    for (HTREEITEM h : Children(parent)) SetImage(h, h == item ? kChosen : kNotChosen);
}

// ---------------------------------------------------------------- page

void CReportTextPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, 1543, m_fValue);
    dv::DDX_Text(dx, 1544, m_strTitle);
    dv::DDX_Text(dx, 1541, m_strText);
}

// Reads the record at selectedIndex, whereas Save writes to editedIndex; the two differ while one
// page replaces another. An index outside the records leaves the members unchanged.
void CReportTextPage::Load() {
    CReportTextDoc* d = Doc();
    if (!d || d->selectedIndex < 0 || d->selectedIndex >= d->records.GetSize()) return;
    const CReportTextData* r = d->records.GetAt(d->selectedIndex);
    m_fValue = r->value;
    m_strTitle = r->title;
    m_strText = r->text;
}

void CReportTextPage::Save() {
    CReportTextDoc* d = Doc();
    if (!d || d->editedIndex < 0 || d->editedIndex >= d->records.GetSize()) return;
    // If the fields cannot be read, nothing is written and the record keeps all its old values.
    if (!UpdateData(true)) return;
    CReportTextData* r = d->records.GetAt(d->editedIndex);
    r->value = m_fValue;
    r->title = m_strTitle;
    r->text = m_strText;
    // No view is named as the sender, so the tree is updated too and shows a changed title.
    d->UpdateAllViews(nullptr, 0, nullptr);
}
