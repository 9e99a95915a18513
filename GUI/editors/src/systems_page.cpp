/*
 * Common ground for the systems pages: finding the document and the selected record, running the
 * equipment defaults, and handling controls by id. The page helpers accept a missing control,
 * document or sheet and then do nothing or return a neutral value, so callers need not check
 * first. Equipment defaults go to the core unless another step has been installed.
 */
#include "rt/std_common.h"

#include "editors/systems_page.h"

#include <algorithm>

#include "controls/prop_sheet_view.h"
#include "controls/services.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editor_util.h"
#include "editors/editors_env.h"
#include "model/model_context.h"
#include "model/stored_data.h"
#include "qor/windows.h"

namespace editors {

namespace {
// Created on first use, so a step can be installed even while other static objects are being set
// up.
EquipmentDefaultsStep& equipment_step() {
    static EquipmentDefaultsStep step;
    return step;
}
}  // namespace

CStoredData* SelectedRecord(dv::CDocument* doc) {
    if (CHouseDoc* h = AsHouseDoc(doc)) return h->m_pSelectedData;
    if (CHouseTemplateDoc* t = AsTemplateDoc(doc)) return t->m_pSelectedData;
    return static_cast<CStoredData*>(app::services().GetSelectedData());
}

void set_equipment_defaults_step(EquipmentDefaultsStep step) { equipment_step() = std::move(step); }

void RunEquipmentDefaults(int function, rt::FArray<rt::int32, 16>& ints, rt::FArray<rt::real4, 16>& reals) {
    // An installed step replaces the core call entirely. It gets the same arrays by reference and
    // must leave its results in them.
    if (equipment_step()) return equipment_step()(function, ints, reals);
    const rt::int32 f = function;
    qor::SPCE03(f, ints, reals);
}

}  // namespace editors

using namespace editors;

dv::CDocument* CSystemsPage::GetDocument() const {
    // Falls back on the active document of the model context when the page has none of its own.
    // The result can still be null.
    if (dv::CDocument* d = app::CEditorPage::GetDocument()) return d;
    return dynamic_cast<dv::CDocument*>(GetModelContext().activeDocument);
}

void CSystemsPage::Changed() {
    SetModified(true);
    MarkModified(GetDocument());
}

void CSystemsPage::Read() {
    QuietScope quiet(m_quiet);
    UpdateData(true);
}

CHouseDoc* CSystemsPage::House() const { return AsHouseDoc(GetDocument()); }
int CSystemsPage::Units() const { return UnitSystemOf(GetDocument()); }
int CSystemsPage::Mode() const {
    CHouseDoc* d = House();
    return d ? d->m_programMode : 0;
}
// False when the environment has no such function installed, which keeps an empty one from being
// called.
bool CSystemsPage::MenuOptions() const { return editor_env().hasMenuOptions && editor_env().hasMenuOptions(); }
bool CSystemsPage::French() const { return editor_env().french && editor_env().french(); }
CString CSystemsPage::Unit(unsigned id) const { return UnitLabel(GetDocument(), id); }

void CSystemsPage::Show(unsigned id, bool on) {
    if (dv::CWnd* c = GetDlgItem(id)) c->ShowWindow(on);
}
void CSystemsPage::Enable(unsigned id, bool on) {
    if (dv::CWnd* c = GetDlgItem(id)) c->EnableWindow(on);
}
void CSystemsPage::ReadOnly(unsigned id, bool on) {
    if (auto* e = Item<dv::CEdit>(id)) e->SetReadOnly(on);
}

app::CPropSheetView* CSystemsPage::View() const {
    dv::CPropertySheet* sheet = GetSheet();
    return sheet ? dynamic_cast<app::CPropSheetView*>(sheet->GetParent()) : nullptr;
}

// The same position both marks the user-specified entry and ties the control to it.
void CSystemsPage::Link(app::CPopupList& list, unsigned id, int item) {
    list.SetItemKind(item, app::CPopupList::kUserSpecified);
    list.LinkControl(id, item);
}

void CSystemsPage::Xf(dv::CDataExchange* dx, app::CNumericEdit& e, float& v) {
    if (!e.IsWindow()) return;
    if (dx->m_bSaveAndValidate)
        v = e.GetValue();
    else
        e.SetValue(v);
}

// Takes ownership of the page to its end, so it must have been made with new and callers must drop
// their pointers to it.
void CSystemsSheet::dropPage(dv::CPropertyPage* page) {
    if (GetActivePage() == page && GetPageCount() > 1) SetActivePage(0);
    // The sheet and the list of owned pages must both let go of the page before it is deleted, or
    // they would keep a dangling pointer.
    RemovePage(page);
    m_ownedPages.erase(std::remove(m_ownedPages.begin(), m_ownedPages.end(), page), m_ownedPages.end());
    delete page;
}
