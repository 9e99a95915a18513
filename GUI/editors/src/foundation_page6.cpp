/*
 * Keeps the list of neighbours attached to a foundation, each with three shared amounts. Loading
 * copies the record's sections into m_work and shows one row per section; edits change m_work, and
 * SaveToRecord puts copies back into the record. A row finds its section by the key held as its
 * item data, so the two must change together. Saving also gives each attached foundation a
 * matching section that points back here, and removing a row takes that one away again.
 * OnChildNotify leads the control events to the handlers, except while m_quiet is set.
 */
#include "rt/std_common.h"

#include <algorithm>

#include "doc/house_doc.h"
#include "editor_util.h"
#include "rt/host.h"
#include "editors/foundation_pages.h"
#include "model/house_object.h"

using namespace editors;

namespace {
// This key stands for a neighbour that is not an object of the house. It is offered only for
// multi-foundation house types, takes its name from a fixed text and gets no mirror section.
constexpr int kAdjacentUnit = 999;
}

CFoundationPage6::CFoundationPage6(CFoundationData* record) : CFoundationRecordPage(IDD, record) {}

// The sections in m_work are the page's own copies made with new, so they are freed here and not
// with the record.
CFoundationPage6::~CFoundationPage6() { m_work.DeleteAll(); }

void CFoundationPage6::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_LIST, m_list);
    dv::DDX_Control(dx, IDC_OBJECT, m_object);
    for (unsigned k = 0; k < 3; ++k) dv::DDX_Control(dx, IDC_ABOVE + k, m_edit[k]);
    // Until the edits have windows there is nothing to read from or write to, and m_value keeps
    // what it holds.
    if (!m_edit[0].IsWindow()) return;
    for (int k = 0; k < 3; ++k) {
        if (dx->m_bSaveAndValidate)
            m_value[k] = m_edit[k].GetValue();
        else
            m_edit[k].SetValue(m_value[k]);
    }
    dv::DDX_Text(dx, IDC_KIND, m_kindText);
}

// An empty name means there is no usable neighbour: key 0, no document, an unknown id or a deleted
// object. FillList drops sections on this answer.
CString CFoundationPage6::GetObjectName(int key) const {
    if (key == kAdjacentUnit) return Text(2909);
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!doc || key == 0) return CString();
    CHouseObject* ob = doc->GetObjectList().FindById(key);
    return ob && !ob->IsDeleted() ? ob->m_name : CString();
}

void CFoundationPage6::LoadFromRecord() {
    if (!m_pFnd) return;
    // Filling the controls raises the same notifications as a user's edit. Without the quiet scope
    // they would reach the edit handlers while the page is half loaded.
    QuietScope quiet(m_quiet);
    // The id must be known before FillObjectList, which leaves this object out of the choices, and
    // before FillList, which may remove mirror sections filed under it.
    m_id = ShownObjectId();
    if (CHouseDoc* doc = AsHouseDoc(GetDocument()))
        if (CHouseObject* ob = doc->GetObjectList().FindById(m_id)) m_ownName = ob->m_name;
    Label(1195, 2810);
    Label(1197, 2810);
    Label(1198, 2809);
    FillObjectList();
    for (app::CNumericEdit& e : m_edit) {
        e.SetDecimals(1);
        e.SetRangeInt(0, 1000);
    }
    // Each section is copied, so edits do not touch the record until SaveToRecord. Emptying the
    // list first keeps a second load from doubling the sections.
    m_work.DeleteAll();
    for (POSITION p = m_pFnd->attachedSections.GetHeadPosition(); p;)
        m_work.AddTail(new CFndAttSection(*m_pFnd->attachedSections.GetSection(p)));
    // The columns are added on the first load only; a later load finds them in place.
    if (m_list.GetColumnCount() == 0) {
        m_list.InsertColumn(0, Text(2399), dv::CListCtrl::LVCFMT_LEFT, 100);
        m_list.InsertColumn(1, Text(2400), dv::CListCtrl::LVCFMT_LEFT, 80);
        m_list.InsertColumn(2, Text(2428), dv::CListCtrl::LVCFMT_RIGHT, 70);
        m_list.InsertColumn(3, Text(2429), dv::CListCtrl::LVCFMT_RIGHT, 70);
        m_list.InsertColumn(4, Text(2430), dv::CListCtrl::LVCFMT_RIGHT, 80);
    }
    FillList();
    UpdateControls();
}

// Offers the other undeleted foundations and the garages. m_kinds keeps the foundation kind by
// object id, with 0 for a garage, for the label set in OnObjectChanged. m_listed counts these
// objects but not the adjacent unit entry, and OnAdd takes it as its limit.
void CFoundationPage6::FillObjectList() {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    m_object.ResetList();
    m_kinds.clear();
    m_listed = 0;
    if (!doc) return;
    if (doc->IsHouseTypeMultiFoundation()) m_object.AddItemInt(std::string(Text(2909)), kAdjacentUnit);
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (ob->IsDeleted() || ob->m_id == m_id) continue;
        if (ob->m_type == kTypeFoundation) {
            auto* f = ob->GetDataAs<CFoundationData>();
            m_object.AddItemInt(std::string(ob->m_name), ob->m_id);
            m_kinds[ob->m_id] = f ? f->foundationKind : 0;
            ++m_listed;
        } else if (ob->m_type == kTypeGarage) {
            m_object.AddItemInt(std::string(ob->m_name), ob->m_id);
            m_kinds[ob->m_id] = 0;
            ++m_listed;
        }
    }
}

void CFoundationPage6::WriteRow(int row, const CFndAttSection& s) {
    m_list.SetItemText(row, 0, s.m_name);
    m_list.SetItemText(row, 1, s.m_kindLabel);
    m_list.SetItemText(row, 2, FormatFixed(s.m_area1, 1));
    m_list.SetItemText(row, 3, FormatFixed(s.m_area2, 1));
    m_list.SetItemText(row, 4, FormatFixed(s.m_area3, 1));
    m_list.SetItemData(row, static_cast<std::uintptr_t>(s.m_key));
}

// Looks the names up afresh, so a renamed neighbour shows its present name. A section with key 0,
// where no neighbour was chosen yet, gets no row but stays in m_work.
void CFoundationPage6::FillList() {
    m_list.DeleteAllItems();
    std::vector<int> gone;
    for (POSITION p = m_work.GetHeadPosition(); p;) {
        CFndAttSection* s = m_work.GetSection(p);
        s->m_name = GetObjectName(s->m_key);
        if (!s->m_name.IsEmpty()) {
            const int row = m_list.InsertItem(m_list.GetItemCount(), std::string(s->m_name));
            WriteRow(row, *s);
        } else if (s->m_key != 0) {
            // The key is only noted here and removed after the walk, because taking a section out
            // now could spoil the position p that the loop goes on with.
            gone.push_back(s->m_key);
        }
    }
    for (int key : gone) {
        m_work.RemoveByKey(key);
        RemoveMirrorSection(key);
    }
}

int CFoundationPage6::SelectedRow() const {
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (m_list.GetItemState(i, dv::CListCtrl::LVIS_SELECTED)) return i;
    return -1;
}

// Sets the state of every row, so at most one stays selected; a row of -1 clears the selection.
void CFoundationPage6::SelectRow(int row) {
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetItemState(i, i == row ? dv::CListCtrl::LVIS_SELECTED | dv::CListCtrl::LVIS_FOCUSED : 0,
                            dv::CListCtrl::LVIS_SELECTED | dv::CListCtrl::LVIS_FOCUSED);
}

// Shows the selected section in the controls and also changes it: amounts that cannot apply to
// this pair of foundation kinds are set to 0 in m_work. Call it after any change of selection,
// neighbour or amounts.
void CFoundationPage6::UpdateControls() {
    QuietScope quiet(m_quiet);
    const int row = SelectedRow();
    const bool on = row >= 0;
    m_object.EnableWindow(on);
    for (app::CNumericEdit& e : m_edit) e.EnableWindow(on);
    if (!on || !m_pFnd) return;
    CFndAttSection* s = m_work.FindByKey(static_cast<std::int32_t>(m_list.GetItemData(row)));
    if (!s) return;
    m_object.SelectKeyInt(s->m_key);
    m_kindText = s->m_kindLabel;
    const std::string kind = s->m_kindLabel;
    // The neighbour's kind is known only by its label, compared with Text(191) to Text(194). The
    // label is therefore data as well as display, and has to come from the same texts wherever it
    // is set.
    auto is = [&](unsigned id) { return kind == std::string(Text(id)); };
    const int me = m_pFnd->foundationKind;
    // With a slab on either side only the third amount is left.
    if (is(193) || me == CFoundationData::kSlab) {
        m_edit[0].EnableWindow(false), m_edit[1].EnableWindow(false);
        s->m_area1 = 0, s->m_area2 = 0;
    }
    // With a crawl space on either side the below-grade amount drops out.
    if (is(192) || me == CFoundationData::kCrawlSpace) {
        m_edit[1].EnableWindow(false);
        s->m_area2 = 0;
    }
    // Unlike the two tests above, this one needs a basement on both sides before the third amount
    // is dropped.
    if (is(191) && me == CFoundationData::kBasement) {
        m_edit[2].EnableWindow(false);
        s->m_area3 = 0;
    }
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if ((me == CFoundationData::kWalkout && m_pFnd->walkoutOption != 0) ||
        (is(194) && doc && !doc->IsWalkoutFlagClear(s->m_key))) {
        m_edit[2].EnableWindow(false);
        s->m_area3 = 0;
    }
    // The values are taken after the zeroing above, so the edits show what the section now holds.
    m_value[0] = s->m_area1, m_value[1] = s->m_area2, m_value[2] = s->m_area3;
    Refill();
}

bool CFoundationPage6::OnShow() {
    const bool r = CFoundationRecordPage::OnShow();
    UpdateControls();
    return r;
}

void CFoundationPage6::OnAdd() {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    // There can be no more sections than objects to choose from: with two listed, a third is
    // refused. Multi-foundation house types are exempt.
    if (m_work.GetCount() >= m_listed && !(doc && doc->IsHouseTypeMultiFoundation())) {
        ShowMessage(Text(3000));
        return;
    }
    auto* s = new CFndAttSection;
    m_work.AddTail(s);
    const int row = m_list.InsertItem(m_list.GetItemCount(), "");
    WriteRow(row, *s);
    SelectRow(row);
    UpdateControls();
    // A change of the page: the house must be saved again.
    Touch();
    m_object.SetFocus();
}

void CFoundationPage6::OnRemove() {
    const int row = SelectedRow();
    if (row >= 0 && ShowMessage(Text(2786), 1) == host::IDOK) {
        const int key = static_cast<int>(m_list.GetItemData(row));
        // The section leaves m_work before MarkChanged saves. If it were still there,
        // UpdateMirrorSections would give the neighbour its mirror section again.
        m_work.RemoveByKey(key);
        m_list.DeleteItem(row);
        if (key != 0) RemoveMirrorSection(key);
        const int n = m_list.GetItemCount();
        // Selects the row that moved up into the gap, or the last one. Removing row 2 of three
        // leaves n = 2, so row 1 is selected.
        SelectRow(row < n ? row : n - 1);
        UpdateControls();
    }
    MarkChanged();
}

// Counts the rows that hold the key. A row with key 0 counts towards every key, so with rows 7 and
// 0 the count for 7 is 2.
int CFoundationPage6::CountKeyUses(int key) const {
    int n = 0;
    for (int i = 0; i < m_list.GetItemCount(); ++i) {
        const int k = static_cast<int>(m_list.GetItemData(i));
        if (k == key || k == 0) ++n;
    }
    return n;
}

void CFoundationPage6::OnObjectChanged() {
    const int key = m_object.GetCurSel() >= 0 ? m_object.GetSelectedKeyInt() : 0;
    if (key == 0) {
        ShowMessage(Text(3137));
        m_object.SetFocus();
        return;
    }
    const int row = SelectedRow();
    if (row < 0) return;
    CFndAttSection* s = m_work.FindByKey(static_cast<std::int32_t>(m_list.GetItemData(row)));
    if (!s) return;
    const int previous = s->m_key;
    // The new key is set on trial, in both the section and the row, so that CountKeyUses includes
    // this row and a clash shows as a count above 1. On a clash both go back to the previous key.
    s->m_key = key;
    m_list.SetItemData(row, static_cast<std::uintptr_t>(key));
    if (CountKeyUses(key) > 1) {
        ShowMessage(FillStrings(Text(3001), {"(" + m_object.GetSelectedText() + ")"}));
        s->m_key = previous;
        m_list.SetItemData(row, static_cast<std::uintptr_t>(previous));
    } else {
        s->m_name = m_object.GetSelectedText();
        auto it = m_kinds.find(key);
        // Kinds 1 to 4 give Text(191) to Text(194), the labels UpdateControls tests for; kind 3
        // gives Text(193). The adjacent unit is not entered in m_kinds, so choosing it leaves the
        // label as it was.
        if (it != m_kinds.end()) {
            if (it->second == 0) s->m_kindLabel = Text(32880);
            if (it->second >= 1 && it->second <= 4) s->m_kindLabel = Text(static_cast<unsigned>(190 + it->second));
        }
        // The record changed: the house must be saved again.
        Touch();
    }
    WriteRow(row, *s);
    UpdateControls();
}

// Remembers the row whose amounts are being edited, because the selection may have moved by the
// time CommitEdits runs. With no selection row 0 is taken.
void CFoundationPage6::OnEditSetFocus() {
    const int row = SelectedRow();
    m_focusRow = row < 0 ? 0 : row;
}

// Checks a new amount before it is stored. It may not exceed this foundation's own amount A or the
// neighbour's B, alone or together with what is already attached on that side. The first check
// that fails shows its message and returns without committing.
void CFoundationPage6::OnValueKillFocus(int which) {
    const int row = SelectedRow();
    CFndAttSection* s = row >= 0 ? m_work.FindByKey(static_cast<std::int32_t>(m_list.GetItemData(row))) : nullptr;
    if (!s) return CommitEdits();
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!doc) return CommitEdits();
    const float v = m_edit[which].GetValue();
    auto amount = [&](int id, int excluded, bool sum) {
        switch (which) {
            case 0: return doc->GetFoundationWallArea(id, excluded, sum);
            case 1: return doc->GetFoundationBelowGradeArea(id, excluded, sum);
            default: return doc->GetFoundationPerimeter(id, excluded, sum);
        }
    };
    static const unsigned msg[3][4] = {{3138, 3139, 3140, 3144}, {3141, 3142, 3143, 3145}, {3146, 3147, 3148, 3149}};
    const float A = amount(m_id, 0, false), B = amount(s->m_key, 0, false);
    if (v > A) return void(ShowMessage(FillNumbers(Text(msg[which][0]), {A})));
    if (v > B) return void(ShowMessage(FillNumbers(Text(msg[which][1]), {B})));
    float S = v;
    for (POSITION p = m_work.GetHeadPosition(); p;) {
        const CFndAttSection* o = m_work.GetSection(p);
        // The section being edited still holds its old amount, so it is skipped and v counts in
        // its place. With A = 40, another row at 25 and v = 20, S is 45 and the amount is refused.
        if (o->m_key == s->m_key) continue;
        S += which == 0 ? o->m_area1 : which == 1 ? o->m_area2 : o->m_area3;
    }
    if (S > A) return void(ShowMessage(FillNumbers(Text(msg[which][2]), {A, S})));
    // The same test from the neighbour's side: this foundation's id is passed as the one to
    // exclude, so its share is counted only once, through v.
    const float T = v + amount(s->m_key, m_id, true);
    if (T > B) return void(ShowMessage(FillNumbers(Text(msg[which][3]), {B, T})));
    CommitEdits();
}

void CFoundationPage6::CommitEdits() {
    // Without a chosen neighbour no section is updated, but m_work is still saved below.
    if (m_object.GetCurSel() >= 0 && m_object.GetSelectedKeyInt() != 0) {
        if (SelectedRow() != m_focusRow) SelectRow(m_focusRow);
        const int row = SelectedRow();
        if (row >= 0) {
            if (CFndAttSection* s = m_work.FindByKey(static_cast<std::int32_t>(m_list.GetItemData(row)))) {
                // Reads the edits into m_value. It must come before the comparison, which decides
                // whether the house counts as changed.
                UpdateData(true);
                const bool changed = s->m_area1 != m_value[0] || s->m_area2 != m_value[1] || s->m_area3 != m_value[2];
                s->m_area1 = m_value[0], s->m_area2 = m_value[1], s->m_area3 = m_value[2];
                WriteRow(row, *s);
                UpdateControls();
                if (changed) Touch();
            }
        }
    }
    SaveToRecord();
}

// Replaces the record's whole list with fresh copies, so the record and m_work never share a
// section and each can free its own.
void CFoundationPage6::SaveToRecord() {
    if (!m_pFnd) return;
    m_pFnd->attachedSections.DeleteAll();
    for (POSITION p = m_work.GetHeadPosition(); p;)
        m_pFnd->attachedSections.AddTail(new CFndAttSection(*m_work.GetSection(p)));
    m_pFnd->foundationOption = 0;
    m_pFnd->lengthL1 = 0;
    UpdateMirrorSections();
}

// Adds a section for this foundation to each attached foundation that has none. One that is
// already there is left alone, so repeated saves add no second. Garages are skipped, since their
// data is not a CFoundationData.
void CFoundationPage6::UpdateMirrorSections() {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!doc || !m_pFnd) return;
    for (POSITION p = m_work.GetHeadPosition(); p;) {
        const CFndAttSection* s = m_work.GetSection(p);
        if (s->m_key == 0 || s->m_key == kAdjacentUnit) continue;
        CHouseObject* ob = doc->GetObjectList().FindById(s->m_key);
        if (!ob || ob->IsDeleted() || ob->m_type != kTypeFoundation) continue;
        auto* other = ob->GetDataAs<CFoundationData>();
        if (!other || other->attachedSections.FindByKey(m_id)) continue;
        auto* mirror = new CFndAttSection;
        mirror->m_key = m_id;
        mirror->m_name = m_ownName;
        // The label tells this foundation's own kind, because seen from the other record this
        // foundation is the neighbour.
        const int kind = m_pFnd->foundationKind;
        if (kind >= 1 && kind <= 4) mirror->m_kindLabel = Text(static_cast<unsigned>(190 + kind));
        mirror->m_area1 = s->m_area1, mirror->m_area2 = s->m_area2, mirror->m_area3 = s->m_area3;
        other->attachedSections.AddTail(mirror);
    }
}

// The counterpart of UpdateMirrorSections, with the same tests for a live foundation object. It
// does nothing when the neighbour holds no section for m_id.
void CFoundationPage6::RemoveMirrorSection(int key) {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!doc) return;
    CHouseObject* ob = doc->GetObjectList().FindById(key);
    if (!ob || ob->IsDeleted() || ob->m_type != kTypeFoundation) return;
    if (auto* other = ob->GetDataAs<CFoundationData>())
        if (other->attachedSections.FindByKey(m_id)) other->attachedSections.RemoveByKey(m_id);
}

void CFoundationPage6::MarkChanged() {
    Touch();
    SaveToRecord();
}

CString CFoundationPage6::FindDuplicateName() const {
    for (int i = 0; i < m_list.GetItemCount(); ++i) {
        const int key = static_cast<int>(m_list.GetItemData(i));
        if (CountKeyUses(key) > 1) {
            const CFndAttSection* s = m_work.FindByKey(key);
            return s ? s->m_name : CString();
        }
    }
    return CString();
}

bool CFoundationPage6::OnApply() {
    const CString dup = FindDuplicateName();
    // A neighbour used twice stops the commit. Otherwise the edits are committed if a neighbour is
    // chosen, and the controls are refilled if none is.
    if (!dup.IsEmpty()) {
        ShowMessage(FillStrings(Text(3001), {"(" + std::string(dup) + ")"}));
    } else if (m_object.GetCurSel() >= 0 && m_object.GetSelectedKeyInt() != 0) {
        UpdateData(true);
        CommitEdits();
    } else {
        Refill();
    }
    SetModified(false);
    return !IsLastPageOfSheet(this);
}

void CFoundationPage6::OnOK() {
    SaveToRecord();
    app::CEditorPage::OnOK();
}

void CFoundationPage6::OnListKeyDown(unsigned vk) {
    const int n = m_list.GetItemCount(), row = SelectedRow();
    // These are virtual-key codes: Home and Page Up go to the first row, End and Page Down to the
    // last, the arrows move by one, Insert adds and Delete removes.
    switch (vk) {
        case 36: case 33: if (n > 0) SelectRow(0); break;
        case 35: case 34: if (n > 0) SelectRow(n - 1); break;
        case 38: if (row > 0) SelectRow(row - 1); break;
        case 40: if (row >= 0 && row + 1 < n) SelectRow(row + 1); break;
        case 45: OnAdd(); break;
        case 46: OnRemove(); break;
        default: break;
    }
    UpdateControls();
}

void CFoundationPage6::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (id == IDC_LIST && code == dv::NM_LIST_ITEMCHANGED) return UpdateControls();
    if (id == IDC_OBJECT && (code == dv::CBN_SELENDOK || code == dv::EN_KILLFOCUS)) return OnObjectChanged();
    // The three edits need consecutive ids, as the distance from IDC_ABOVE is the index into
    // m_edit and m_value.
    if (id >= IDC_ABOVE && id <= IDC_PERIM) {
        if (code == dv::EN_SETFOCUS) return OnEditSetFocus();
        if (code == dv::EN_KILLFOCUS) return OnValueKillFocus(static_cast<int>(id - IDC_ABOVE));
    }
    if (code == dv::BN_CLICKED) {
        if (id == IDC_ADD) return OnAdd();
        if (id == IDC_REMOVE) return OnRemove();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
