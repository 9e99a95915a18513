#include "editors/component_page.h"

#include <algorithm>

#include "controls/edit_controls.h"
#include "controls/prop_sheet_view.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editor_util.h"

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

void RemoveSheetPage(app::CPropSheetView* view, CHouseRecordPage* page) {
    if (!page) return;
    // What the user typed on the page reaches its record before the page goes.
    if (page->IsWindow() && page->m_initialised) page->SaveToRecord();
    if (view) {
        view->RemovePage(page);
        auto& owned = view->m_ownedPages;
        owned.erase(std::remove(owned.begin(), owned.end(), page), owned.end());
    } else if (dv::CPropertySheet* sheet = page->GetSheet()) {
        sheet->RemovePage(page);
    }
    delete page;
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

void DDX_Value(dv::CDataExchange* dx, app::CNumericEdit& edit, int& value) {
    if (!edit.IsWindow()) return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(edit.GetValue());
    else
        edit.SetInt(value);
}
