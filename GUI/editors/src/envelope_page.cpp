/*
 * Gives the envelope component editors their shared behaviour: attaching a record, showing label
 * and units, filling code lists and turning a chosen code into the core's text field. A page
 * created without a document starts detached and is loaded once, when the sheet gets its initial
 * update. Controls are filled under a QuietScope on m_quiet, so the pages' handlers do not take
 * the program's own writes for edits. A label edit goes to the house object and out to the views
 * as a hint, which the sheet passes back to its pages.
 */
#include "rt/std_common.h"

#include "editors/envelope_page.h"

#include "docview/user_input.h"

#include <algorithm>
#include <cstring>

#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editor_util.h"
#include "editors/component_page.h"
#include "editors/envelope_core.h"
#include "model/house_object.h"
#include "model/house_object_list.h"

using namespace editors;

const unsigned* CEnvelopePage::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

bool CEnvelopePage::OnInitDialog() {
    m_detached = GetDocument() == nullptr;
    // Must be created before the base class loads the page and AfterInit computes, because both
    // can write to the records that PutBack restores.
    CKeptRecords kept(GetDocument());
    CHouseRecordPage::OnInitDialog();
    AfterInit();
    // Skipped once the user has changed something in the sheet, since putting the records back
    // would also undo those edits.
    if (!UserChangedTheSheet()) kept.PutBack();
    return true;
}

// Does the work at most once: m_detached is cleared before loading, and a page that still has no
// window or document keeps the flag for a later call.
void CEnvelopePage::ReloadIfDetached() {
    if (!m_detached || !IsWindow() || !GetDocument()) return;
    m_detached = false;
    // While this is false the pages leave notifications from the controls being filled to the base
    // class. It must be true again before AfterInit, because ComputeRsi returns at once on an
    // uninitialised page.
    m_initialised = false;
    AttachRecord();
    LoadFromRecord();
    ShowLoadedRecord();
    m_initialised = true;
    AfterInit();
    dv::forget_user_input(this);
}

void CEnvelopePage::OnCancel() {
    // (Undo leaves the records as they are: what the page's own
    // computation writes is put back.)
    CKeptRecords kept(GetDocument());
    // Cleared before the reload so that ExchangeLabel does not write "n/a" over the RSI just
    // restored; AfterInit computes again and may set it anew.
    m_coreFailed = false;
    CHouseRecordPage::OnCancel();
    AfterInit();
    kept.PutBack();
}

void CEnvelopePage::OnOK() {
    if (!m_pRecord) return app::CEditorPage::OnOK();
    CHouseRecordPage::OnOK();
}

bool CEnvelopePage::OnApply() {
    if (!m_pRecord) return !IsLastPageOfSheet(this);
    return CHouseRecordPage::OnApply();
}

// A record handed to the constructor wins over the document's selection. m_upgrade is only ever
// raised here, so a flag that came with the constructor stays as it was.
void CEnvelopePage::AttachRecord() {
    dv::CDocument* doc = GetDocument();
    if (!m_pRecord) {
        if (CHouseDoc* h = AsHouseDoc(doc)) m_pRecord = h->m_pSelectedData;
        if (CHouseTemplateDoc* t = AsTemplateDoc(doc)) m_pRecord = t->m_pSelectedData;
    }
    // A component chosen in the energy-upgrade tree is the upgrade's copy.
    if (CHouseDoc* h = AsHouseDoc(doc); h && h->m_pSelectedParentData) m_upgrade = true;
}

CHouseDoc* CEnvelopePage::HouseDoc() const { return AsHouseDoc(GetDocument()); }
bool CEnvelopePage::IsTemplate() const { return AsTemplateDoc(GetDocument()) != nullptr; }

int CEnvelopePage::ProgramMode() const {
    CHouseDoc* h = HouseDoc();
    return h ? h->m_programMode : 0;
}

// The selected object's id is looked up in the house's own object list, which yields the component
// an upgrade stands in for rather than the upgrade's copy.
CHouseObject* CEnvelopePage::ReplacedObject() const {
    CHouseDoc* h = HouseDoc();
    if (!h || !h->m_pSelectedObject) return nullptr;
    return h->GetObjectList().FindById(h->m_pSelectedObject->m_id);
}

CHouseObject* CEnvelopePage::CurrentObject() const {
    CHouseDoc* h = HouseDoc();
    if (!h) return nullptr;
    return h->m_pCurrentObject ? h->m_pCurrentObject : h->m_pSelectedObject;
}

CString CEnvelopePage::UnitText(unsigned id) const { return UnitLabel(GetDocument(), id); }

// The label has three sources. An upgrade shows the replaced component's display name, read-only;
// a house component shows its own name; without a house the page uses its fixed template text. A
// page with label id 0 gets the unit labels alone.
void CEnvelopePage::LoadCommon(std::initializer_list<std::pair<unsigned, unsigned>> unitLabels) {
    dv::CDocument* doc = GetDocument();
    m_unit = UnitSystemOf(doc);
    // The unit labels: a page that only shows its record leaves the house
    // unmodified.
    for (const auto& [ctl, str] : unitLabels) SetDlgItemText(ctl, std::string(UnitText(str)));
    if (!m_labelId) return;
    auto* edit = dynamic_cast<dv::CEdit*>(GetDlgItem(m_labelId));
    if (CHouseDoc* h = AsHouseDoc(doc)) {
        if (m_upgrade) {
            CHouseObject* replaced = ReplacedObject();
            m_label = replaced ? replaced->GetDisplayName() : CString();
            if (edit) edit->SetReadOnly(true);
        } else {
            m_label = h->m_pSelectedObject ? h->m_pSelectedObject->m_name : CString();
        }
    } else {
        m_label = Text(m_templateLabel);
    }
    if (edit) edit->SetLimitText(16);
    QuietScope quiet(m_quiet);
    SetDlgItemText(m_labelId, std::string(m_label));
}

// An EditValue refers to the page's control and member rather than copying them, which is why
// assigning through a const entry reaches the page.
void CEnvelopePage::ExchangeValues(dv::CDataExchange* dx, std::initializer_list<EditValue> values) {
    for (const EditValue& v : values) {
        if (dx->m_bSaveAndValidate)
            v.value = v.edit.GetValue();
        else
            v.edit.SetValue(v.value);
    }
}

// Has to run after ExchangeValues: on the way to the screen, "n/a" replaces the number just
// written to the RSI box when the core gave no result. Pages without an RSI box pass 0.
void CEnvelopePage::ExchangeLabel(dv::CDataExchange* dx, unsigned labelId, unsigned rsiId) {
    if (dx->m_bSaveAndValidate) {
        ReadLabel();
        return;
    }
    SetDlgItemText(labelId, std::string(m_label));
    if (rsiId != 0 && m_coreFailed) SetDlgItemText(rsiId, "n/a");
}

void CEnvelopePage::ReadLabel() {
    if (m_labelId) m_label = GetDlgItemText(m_labelId);
}

// An emptied label is refused and the object's old name shown again; an unchanged one leaves the
// house unmodified. The name is set before the views are told, so that they read the new one.
// Templates and upgrades cannot rename anything here.
void CEnvelopePage::OnLabelKillFocus() {
    ReadLabel();
    CHouseDoc* h = HouseDoc();
    if (!h || m_upgrade) return;
    CHouseObject* ob = CurrentObject();
    if (!ob) return;
    if (m_label.empty()) {
        m_label = ob->m_name;
        QuietScope quiet(m_quiet);
        SetDlgItemText(m_labelId, std::string(m_label));
        return;
    }
    if (m_label == ob->m_name) return;
    ob->SetName(m_label);
    h->UpdateAllViews(nullptr, HINT_REFRESH_LABEL, ob);
    MarkModified(h);
}

void CEnvelopePage::RefreshLabel(CHouseObject* ob) {
    if (!m_initialised || !m_labelId || !ob || !HouseDoc()) return;
    // Only the page's own object: a hint about another component must not
    // put that component's name here (it would rename this one next).
    CHouseObject* own = m_upgrade ? ReplacedObject() : CurrentObject();
    if (ob != own) return;
    m_label = m_upgrade ? ob->GetDisplayName() : ob->m_name;
    QuietScope quiet(m_quiet);
    SetDlgItemText(m_labelId, std::string(m_label));
}

void CEnvelopePage::MarkChanged() {
    SetModified(true);
    MarkModified(GetDocument());
}

void CEnvelopePage::ShowNotAvailable(unsigned id) {
    QuietScope quiet(m_quiet);
    SetDlgItemText(id, "n/a");
}

// The fixed rows come first, then possibly a row for the record's own code, then favourites and
// library codes. The own row is skipped for an empty code, for one starting with 'F' or 'D' and
// for those in `excluded`. With "1" excluded, for example, "1" gets no row while "1234" does. A
// negative selectorItem or userItem means the list has no such row.
void CEnvelopePage::FillCodeList(app::CPopupList& list, unsigned texts, unsigned keys, int codeType, int selectorItem,
                                 int userItem, unsigned linkedEdit, const CString& code, const CString& name,
                                 std::initializer_list<const char*> excluded, bool typedFirst, bool selectTyped) {
    QuietScope quiet(m_quiet);
    list.LoadItems(texts, keys, "0", -1);
    list.SetCodeType(codeType);
    if (selectorItem >= 0) list.SetItemKind(selectorItem, app::CPopupList::kChooseCode);
    if (userItem >= 0) list.SetItemKind(userItem, app::CPopupList::kUserSpecified);
    const std::string c = code;
    bool typed = !c.empty() && c[0] != 'F' && c[0] != 'D';
    for (const char* x : excluded)
        if (c == x) typed = false;
    if (typed) {
        // A code without a name shows itself.
        const std::string text = name.empty() ? c : std::string(name);
        const int i = typedFirst ? list.InsertItem(0, text, c) : list.AddItem(text, c);
        list.SetItemKind(i, app::CPopupList::kChosenCode);
        if (selectTyped) list.SelectIndex(i);
    }
    if (userItem >= 0 && linkedEdit) list.LinkControlToUserItem(linkedEdit);
    list.AddFavouriteCodes();
    list.AddLibraryCodes();
}

CEnvelopePage::ShownCode CEnvelopePage::Shown(const app::CPopupList& list) {
    return ShownCode{list.GetCurSel(), list.GetSelectedKeyString(0)};
}

// Code and name change only if the selection differs from the snapshot taken at load. Without this
// test, a record with code "1234" and no name, which is listed as "1234", would get that text
// stored as its name by merely being saved.
void CEnvelopePage::TakeCode(const app::CPopupList& list, const ShownCode& shown, CString& code, CString& name) {
    if (list.GetCurSel() == shown.index && list.GetSelectedKeyString(0) == shown.key) return;
    code = list.GetSelectedKeyString(0);
    name = list.GetSelectedText();
}

// The row's second key is taken as the code; when it is empty, the house looks the first key up as
// a reference. Without a house the result can be empty, which the pages' ComputeRsi treats as
// nothing to compute.
std::string CEnvelopePage::ResolvedCode(const app::CPopupList& list, int codeType) const {
    const std::string key = list.GetSelectedKeyString(0);
    std::string code = list.GetSelectedKeyString(1);
    // A favourite the code library does not know stays a reference.
    if (!key.empty() && key[0] == 'F' && code == key) code.clear();
    if (code.empty())
        if (CHouseDoc* h = HouseDoc()) code = h->GetCodeNameFromRef(CString(key), codeType);
    return code;
}

// Builds exactly 32 characters: "12" becomes "12" followed by 30 zeros, while a code starting with
// 'D' is first translated and then padded with blanks. Longer text is cut. The result is false,
// with the field untouched, when the translation finds nothing.
bool CEnvelopePage::CoreCodeField(const std::string& code, int codeType, std::string& field) {
    std::string text = code;
    bool user = false;
    if (!text.empty() && text[0] == 'D') {
        bool found = false;
        text = SendUserCodeToCore(HouseDoc(), text, codeType, found);
        if (!found) return false;
        user = true;
    }
    field.assign(32, user ? ' ' : '0');
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 32), field.begin());
    return true;
}

// Rows are keyed by object id and not by name, so two objects of the same name stay distinct.
// Without a house the list ends up empty.
void CEnvelopePage::FillObjectList(app::CPopupList& list, std::initializer_list<int> types, int selectId) {
    QuietScope quiet(m_quiet);
    list.ResetList();
    CHouseDoc* h = HouseDoc();
    if (!h) return;
    CHouseObjectList& objects = h->GetObjectList();
    for (int i = 0; i < objects.GetSize(); ++i) {
        CHouseObject* ob = objects.GetAt(i);
        if (ob->IsDeleted() || std::find(types.begin(), types.end(), ob->m_type) == types.end()) continue;
        list.AddItemInt(std::string(ob->m_name), ob->m_id);
    }
    list.SelectKeyInt(selectId);
}

void CEnvelopePage::FillGarageList(app::CPopupList& list, int selectId) {
    FillObjectList(list, {kTypeGarage}, selectId);
    QuietScope quiet(m_quiet);
    list.AddItem(std::string(Text(185)), "0");
    // Selected a second time because id 0, the row for no garage, did not exist yet when
    // FillObjectList made its selection.
    list.SelectKeyInt(selectId);
}

// Depth 0 tests the object itself, depth 1 its direct owner, and so on along m_linkId. A chain
// that ends early gives false.
bool CEnvelopePage::OwnerIsGarage(CHouseObject* ob, int depth) const {
    CHouseDoc* h = HouseDoc();
    if (!h || !ob) return false;
    CHouseObject* owner = ob;
    for (int i = 0; i < depth && owner; ++i) owner = h->GetObjectList().FindById(owner->m_linkId);
    return owner && owner->m_type == kTypeGarage;
}

// The label hint stops here and does not reach the base class. Whoever sends it must pass a
// CHouseObject, since the pointer is cast unchecked.
void CEnvelopeSheet::OnUpdate(dv::CView* sender, long hint, void* object) {
    if (hint == HINT_REFRESH_LABEL) {
        for (dv::CPropertyPage* p : m_ownedPages)
            if (auto* e = dynamic_cast<CEnvelopePage*>(p)) e->RefreshLabel(static_cast<CHouseObject*>(object));
        return;
    }
    app::CPropSheetView::OnUpdate(sender, hint, object);
}

void CEnvelopeSheet::OnInitialUpdate() {
    // The base class goes first; only then are pages that came up without a document asked to
    // load.
    app::CPropSheetView::OnInitialUpdate();
    for (dv::CPropertyPage* p : m_ownedPages)
        if (auto* e = dynamic_cast<CEnvelopePage*>(p)) e->ReloadIfDetached();
}

void CEnvelopeSheet::Own(CEnvelopePage* page) {
    // The label hint and the late reload find pages through this list alone, so a page given to
    // AddPage directly would miss both.
    m_ownedPages.push_back(page);
    AddPage(page);
}

CStoredData* CEnvelopeSheet::Selected() const { return static_cast<CStoredData*>(GetSelectedData()); }
void* CEnvelopeSheet::UpgradeFlag() const { return GetSelectedParentData(); }
