/*
 * Gives the component pages their access to the document, its selected record and their own
 * controls, and keeps copies of house data that can be restored or compared later. The accessors
 * ask for the document on each call and fall back to 0, false or null when it is of another kind.
 * CKeptRecords copies the records of the house when it is built, and PutBack restores those that
 * have changed since. HouseSnapshot instead returns the whole house as bytes.
 */
#include "rt/std_common.h"

#include "editors/component_page.h"

#include "docview/user_input.h"

#include <algorithm>

#include "controls/edit_controls.h"
#include "controls/prop_sheet_view.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editor_util.h"
#include "model/house_object_list.h"
#include "model/stored_data.h"

using namespace editors;

const unsigned* CComponentPage::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

CHouseDoc* CComponentPage::HouseDoc() const { return AsHouseDoc(GetDocument()); }

int CComponentPage::UnitWord() const { return UnitSystemOf(GetDocument()); }

int CComponentPage::ProgramMode() const {
    CHouseDoc* doc = HouseDoc();
    return doc ? doc->m_programMode : 0;
}

// ProgramMode() already gives 0 without a house document, so modes 1 and 4 imply that there is
// one.
bool CComponentPage::StandardMode() const {
    const int m = ProgramMode();
    return HouseDoc() && (m == 1 || m == 4);
}

bool CComponentPage::IsMurb() const {
    CHouseDoc* doc = HouseDoc();
    return doc && doc->IsMURB();
}

app::CPropSheetView* CComponentPage::SheetView() const {
    dv::CPropertySheet* sheet = GetSheet();
    return sheet ? dynamic_cast<app::CPropSheetView*>(sheet->GetParent()) : nullptr;
}

CStoredData* CComponentPage::SelectedRecord() const {
    if (CHouseDoc* h = AsHouseDoc(GetDocument())) return h->m_pSelectedData;
    if (CHouseTemplateDoc* t = AsTemplateDoc(GetDocument())) return t->m_pSelectedData;
    return nullptr;
}

void CComponentPage::SetUnitLabel(unsigned ctrl, unsigned stringId) {
    if (dv::CWnd* w = GetDlgItem(ctrl)) w->SetWindowText(UnitLabel(GetDocument(), stringId));
}

void CComponentPage::ShowCtrl(unsigned id, bool show) {
    if (dv::CWnd* w = GetDlgItem(id)) w->ShowWindow(show);
}

void CComponentPage::EnableCtrl(unsigned id, bool enable) {
    if (dv::CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

void CComponentPage::SetReadOnlyCtrl(unsigned id, bool readOnly) {
    if (auto* e = Item<dv::CEdit>(id)) e->SetReadOnly(readOnly);
}

void CComponentPage::MarkChanged() {
    SetModified(true);
    MarkModified(GetDocument());
}

// Takes over the page and deletes it. The order matters: saving needs the live window, and the
// page must be out of the sheet and of m_ownedPages before the delete, or the view would keep a
// dangling pointer.
void RemoveSheetPage(app::CPropSheetView* view, CHouseRecordPage* page) {
    if (!page) return;
    // What the user typed on the page reaches its record before the page goes.
    if (page->IsWindow() && page->m_initialised && dv::had_user_input(page)) page->SaveToRecord();
    if (view) {
        view->RemovePage(page);
        auto& owned = view->m_ownedPages;
        owned.erase(std::remove(owned.begin(), owned.end(), page), owned.end());
    } else if (dv::CPropertySheet* sheet = page->GetSheet()) {
        sheet->RemovePage(page);
    }
    delete page;
}

namespace {
// Serializes a record so that two of them can be compared byte by byte; a record that throws while
// being written gives an empty result.
std::vector<std::uint8_t> record_bytes(CStoredData* r) {
    CArchive ar;
    try {
        r->Serialize(ar);
    } catch (...) {
        return {};
    }
    return ar.GetBuffer();
}
}  // namespace

// The component type is kept beside each copy because PutBack needs it to choose the matching
// assign, even if the component has been retyped meanwhile. Components without a record are
// skipped.
CKeptRecords::CKeptRecords(dv::CDocument* doc) : m_doc(AsHouseDoc(doc)) {
    if (!m_doc) return;
    m_modified = m_doc->IsModified();
    CHouseObjectList& list = m_doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (CStoredData* r = ob->GetData()) m_records.push_back({r, ob->m_type, RecordTypeOf(ob->m_type).copy(*r)});
    }
}

CKeptRecords::~CKeptRecords() {
    for (Kept& k : m_records) delete k.copy;
}

void CKeptRecords::PutBack() {
    if (!m_doc) return;
    // (A record the loading took away is not looked for.)
    CHouseObjectList& list = m_doc->GetObjectList();
    for (Kept& k : m_records) {
        bool present = false;
        // The kept pointer is merely compared until it is found in the list, since the record
        // behind it may have been deleted.
        for (int i = 0; i < list.GetSize() && !present; ++i) present = list.GetAt(i)->GetData() == k.record;
        if (!present || record_bytes(k.record) == record_bytes(k.copy)) continue;
        RecordTypeOf(k.type).assign(*k.record, *k.copy);
    }
    // The flag returns to its value at construction even when no record had to be restored.
    m_doc->SetModifiedFlag(m_modified);
}

std::vector<std::uint8_t> HouseSnapshot(CHouseDoc* doc) {
    if (!doc) return {};
    const float version = doc->m_fileVersion;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = doc->StoreBytes();
    } catch (...) {
        bytes.clear();
    }
    // Storing may change the file version, so it is put back on the normal path and after an
    // exception alike; taking a snapshot leaves it as it was.
    doc->m_fileVersion = version;
    return bytes;
}

void DDX_Value(dv::CDataExchange* dx, app::CNumericEdit& edit, float& value) {
    if (!edit.IsWindow()) return;
    if (dx->m_bSaveAndValidate)
        value = edit.GetValue();
    else
        edit.SetValue(value);
}

// Reading cuts the decimals off toward zero: 2.9 in the edit becomes 2.
void DDX_Value(dv::CDataExchange* dx, app::CNumericEdit& edit, int& value) {
    if (!edit.IsWindow()) return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(edit.GetValue());
    else
        edit.SetInt(value);
}
