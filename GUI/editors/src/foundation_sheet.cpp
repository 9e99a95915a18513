/*
 * Builds the property sheet that edits the selected foundation record, and supplies the code its
 * pages share. The sheet finds the record, chooses a first page by foundation kind, and passes
 * rename hints on to that page. The pages find their way back to the sheet through their window
 * parents and leave flags on it, such as whether the house has several foundations. Values travel
 * from record to page members to controls and back, so the members must be exchanged with the
 * controls before they are saved. The first pages also write to the house document, its objects
 * and its rooms.
 */
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "controls/services.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editor_util.h"
#include "editors/foundation_pages.h"
#include "model/house_object.h"
#include "model/model_context.h"
#include "model/room_data.h"

using namespace editors;

namespace {

// The foundation the sheet edits and the upgrade flag of its selection:
// the selected record of the shell, else of the active house.
CFoundationData* selected_foundation(dv::CDocument* doc, void*& upgrade) {
    // This is the shell's answer and stays in force when the shell's record is a foundation or a
    // template supplies the record; the house branch replaces it, so record and flag come from the
    // same selection.
    upgrade = app::services().GetSelectedParentData();
    // A selected record of another type casts to null, and the search moves on to the document.
    if (auto* f = dynamic_cast<CFoundationData*>(static_cast<CStoredData*>(app::services().GetSelectedData())))
        return f;
    CHouseDoc* house = AsHouseDoc(doc);
    if (!house) house = dynamic_cast<CHouseDoc*>(GetModelContext().activeDocument);
    if (house) {
        upgrade = house->m_pSelectedParentData;
        return dynamic_cast<CFoundationData*>(house->m_pSelectedData);
    }
    // Reached only when neither the given document nor the active one is a house.
    if (CHouseTemplateDoc* t = AsTemplateDoc(doc)) return dynamic_cast<CFoundationData*>(t->m_pSelectedData);
    return nullptr;
}

// Removes an owned page from the sheet and from the view's owned pages,
// and deletes it.
template <class P>
void drop(CFoundationSheet& s, P*& page) {
    if (!page) return;
    // The page leaves the sheet and the owned list while the pointer is still valid, and is
    // deleted last. Deleting first would leave both holding a dangling pointer.
    s.RemovePage(page);
    auto& owned = s.m_ownedPages;
    owned.erase(std::remove(owned.begin(), owned.end(), page), owned.end());
    delete page;
    // The parameter is a reference to the sheet's own member, so this also tells the sheet that
    // the page is gone.
    page = nullptr;
}

}  // namespace

// No document is known yet, so the lookup relies on the shell and the active document. If it finds
// no foundation the sheet stays without pages, and Create makes the first one.
CFoundationSheet::CFoundationSheet() {
    void* upgrade = nullptr;
    if (CFoundationData* f = selected_foundation(nullptr, upgrade)) {
        if (f->foundationKind == CFoundationData::kWalkout)
            m_ownedPages.push_back(new CFoundationPage5(f, upgrade));
        else
            m_ownedPages.push_back(new CFoundationPage1(f, upgrade));
        for (dv::CPropertyPage* p : m_ownedPages) AddPage(p);
    }
}

bool CFoundationSheet::Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect,
                              dv::CWnd* parent, unsigned id, void* ctx) {
    // A pane creates its view before it attaches the document: the pages,
    // created with the window, read the active house's names and units.
    if (!GetDocument())
        if (auto* house = dynamic_cast<CHouseDoc*>(GetModelContext().activeDocument)) SetDocument(house);
    // Skipped when the constructor already made the first page, so that page is added just once.
    if (m_ownedPages.empty()) {
        // Made before the view knew its document: the document's selection.
        void* upgrade = nullptr;
        CFoundationData* f = selected_foundation(GetDocument(), upgrade);
        // With no record at all the ordinary first page is still made, holding null; AttachRecord
        // can look the record up later.
        if (f && f->foundationKind == CFoundationData::kWalkout)
            m_ownedPages.push_back(new CFoundationPage5(f, upgrade));
        else
            m_ownedPages.push_back(new CFoundationPage1(f, upgrade));
        AddPage(m_ownedPages.front());
    }
    return app::CPropSheetView::Create(cls, name, style, rect, parent, id, ctx);
}

// The first page is the front entry of m_ownedPages, so the optional pages must be placed behind
// it. The hint's object is cast unchecked: whoever sends HINT_REFRESH_LABEL has to pass a
// CHouseObject or null, and RefreshName ignores null.
void CFoundationSheet::OnUpdate(dv::CView*, long hint, void* object) {
    if (hint != HINT_REFRESH_LABEL || m_ownedPages.empty()) return;
    if (auto* first = dynamic_cast<CFoundationFirstPage*>(m_ownedPages.front()))
        first->RefreshName(static_cast<CHouseObject*>(object));
}

// Compares the page with each optional member and hands the member itself to the helper, so that
// the member is reset to null. A page that matches none of them, such as the first page, is left
// alone.
void CFoundationSheet::Drop(dv::CPropertyPage* page) {
    if (page == m_pPage2) return drop(*this, m_pPage2);
    if (page == m_pPage3) return drop(*this, m_pPage3);
    if (page == m_pAttachPage) return drop(*this, m_pAttachPage);
    if (page == m_pExposurePage) return drop(*this, m_pExposurePage);
}

// ---------------------------------------------------------------- pages

const unsigned* CFoundationRecordPage::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

// Keeps a record given at construction and searches only when there is none. The upgrade flag
// found on the way is discarded, so m_upgrade does not change here.
void CFoundationRecordPage::AttachRecord() {
    if (m_pFnd) return;
    void* upgrade = nullptr;
    m_pFnd = selected_foundation(GetDocument(), upgrade);
}

// The property sheet is a child window of the view, hence the step through its parent. The result
// is null when the page is not in a sheet or sits under another kind of view, so callers test it.
CFoundationSheet* CFoundationRecordPage::Sheet() const {
    dv::CPropertySheet* s = GetSheet();
    return s ? dynamic_cast<CFoundationSheet*>(s->GetParent()) : nullptr;
}

int CFoundationRecordPage::Units() const { return UnitSystemOf(GetDocument()); }

// Like Show and Enable, skips an id the dialog does not have, which lets shared code name controls
// without checking for them.
void CFoundationRecordPage::Label(unsigned id, unsigned stringId) {
    if (dv::CWnd* w = GetDlgItem(id)) w->SetWindowText(UnitLabel(GetDocument(), stringId));
}

void CFoundationRecordPage::Show(unsigned id, bool show) {
    if (dv::CWnd* w = GetDlgItem(id)) w->ShowWindow(show);
}

void CFoundationRecordPage::Enable(unsigned id, bool enable) {
    if (dv::CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

void CFoundationRecordPage::Touch() {
    SetModified(true);
    MarkModified(GetDocument());
}

// The current object wins over the selected one; the name methods below try them in the opposite
// order. Zero means there is no house or no object.
int CFoundationRecordPage::ShownObjectId() const {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!doc) return 0;
    if (doc->m_pCurrentObject) return doc->m_pCurrentObject->m_id;
    return doc->m_pSelectedObject ? doc->m_pSelectedObject->m_id : 0;
}

// ------------------------------------------------------- the first page

float CFoundationFirstPage::RoundTo(float value, int decimals) {
    const float p = std::pow(10.0f, static_cast<float>(decimals));
    return std::floor(value * p + 0.5f) / p;
}

void CFoundationFirstPage::UpdateDataTypeFlag() {
    // The selection is tested before the key is read, so a list with nothing chosen clears the
    // flag.
    if (CFoundationSheet* s = Sheet()) s->m_coefficients = m_dataType.GetCurSel() >= 0 && m_dataType.GetSelectedKey() == 2;
}

void CFoundationFirstPage::ExchangeValues(dv::CDataExchange* dx, std::initializer_list<EditValue> values) {
    for (const EditValue& p : values) {
        if (dx->m_bSaveAndValidate)
            p.value = p.edit.GetValue();
        else
            p.edit.SetValue(p.value);
    }
}

// The first pages' shared controls: the lists, the opening area and the
// four wall areas (the same control ids on both pages).
bool CFoundationFirstPage::ExchangeSizes(dv::CDataExchange* dx, std::initializer_list<EditValue> own) {
    enum : unsigned { kDataType = 1087, kCrawl = 1083, kOpening = 1081, kOpeningArea = 1082, kRoom = 1084, kArea1 = 1635 };
    dv::DDX_Control(dx, kDataType, m_dataType);
    dv::DDX_Control(dx, kCrawl, m_crawl);
    dv::DDX_Control(dx, kOpening, m_opening);
    dv::DDX_Control(dx, kRoom, m_room);
    dv::DDX_Control(dx, kOpeningArea, m_openingEdit);
    for (unsigned k = 0; k < 4; ++k) dv::DDX_Control(dx, kArea1 + k, m_areaEdit[k]);
    // Without a window behind the edit no values are exchanged, so the members keep what they
    // hold; false tells the caller so.
    if (!m_openingEdit.IsWindow()) return false;
    ExchangeValues(dx, {{m_openingEdit, m_openingArea}});
    ExchangeValues(dx, own);
    ExchangeValues(dx, {{m_areaEdit[0], m_area[0]}, {m_areaEdit[1], m_area[1]}, {m_areaEdit[2], m_area[2]},
                        {m_areaEdit[3], m_area[3]}});
    dv::DDX_Text(dx, IDC_NAME, m_name);
    return true;
}

// Needs m_openingArea to be loaded beforehand, since it is written to the edit here.
void CFoundationFirstPage::LoadSizeLists(const CFoundationData& f, int units) {
    const unsigned openingArea = 1082;
    m_crawl.LoadItemsSelectInt(6631, 6632, f.crawlSpaceKind, -1);
    m_dataType.LoadItemsSelectInt(6658, 6659, f.entryMode, -1);
    m_room.LoadItemsSelectInt(6752, 6753, f.spaceType, -1);
    // The kinds name their areas in the house's unit system.
    m_opening.LoadItemsWithValuesSelectInt(units != 0 ? 6633 : 6619, 6620, units != 0 ? 6685 : 6630, f.openingChoice,
                                           -1);
    m_opening.LinkControl(openingArea, 3);
    m_opening.SetValueControl(openingArea);
    m_opening.SetItemKind(3, app::CPopupList::kUserSpecified);
    m_openingEdit.SetValue(m_openingArea);
    m_opening.UpdateLinkedControls();
    // Updating the linked controls may change the edit to suit the chosen opening, so the member
    // is read back to agree with what is shown.
    m_openingArea = m_openingEdit.GetValue();
    m_openingEdit.SetRangeConverted(0, 9999, 0, 9999, 4, units);
}

void CFoundationFirstPage::LabelSizes(std::initializer_list<unsigned> lengths) {
    constexpr unsigned kLength = 2809, kArea = 2810;
    for (unsigned id : lengths) Label(id, kLength);
    for (unsigned id : {1198u, 1237u, 1238u, 1239u, 1240u}) Label(id, kArea);
}

// The area comes from the member, as of the last exchange, while the two keys are read straight
// from the lists. The crawl space and room lists are not stored here.
void CFoundationFirstPage::SaveSizeLists(CFoundationData& f) const {
    f.openingArea = m_openingArea;
    f.entryMode = m_dataType.GetSelectedKey();
    f.openingChoice = m_opening.GetSelectedKey();
}

// Reduces the house's option to 0 or 1 and puts it in both the caller's variable and the record,
// keeping them equal. Needs m_pFnd to be set; without a house document neither changes.
void CFoundationFirstPage::TakeExposureOption(int& option) {
    if (CHouseDoc* doc = AsHouseDoc(GetDocument())) {
        option = doc->GetFoundationOption() != 0 ? 1 : 0;
        m_pFnd->exposureSpecified = option;
    }
}

void CFoundationFirstPage::LoadName() {
    dv::CDocument* d = GetDocument();
    CHouseDoc* doc = AsHouseDoc(d);
    auto* edit = dynamic_cast<dv::CEdit*>(GetDlgItem(IDC_NAME));
    if (doc) {
        if (!m_upgrade) {
            CHouseObject* ob = doc->m_pSelectedObject ? doc->m_pSelectedObject : doc->m_pCurrentObject;
            // The name the tree shows (an object without a name of its own
            // shows its kind's).
            m_name = ob ? std::string(ob->GetDisplayName()) : std::string();
        } else {
            CHouseObject* up = dynamic_cast<CHouseObject*>(static_cast<CObject*>(doc->m_pSelectedParentData));
            // In an upgrade the name belongs to the object being replaced, found in the house's
            // list by the id of the selected parent. It is shown read-only, and OnNameKillFocus
            // does not store it.
            CHouseObject* replaced = up ? doc->GetObjectList().FindById(up->m_id) : nullptr;
            m_name = replaced ? std::string(replaced->GetDisplayName()) : std::string();
            if (edit) edit->SetReadOnly(true);
        }
    } else if (AsTemplateDoc(d)) {
        m_name = Text(2856);
    }
}

void CFoundationFirstPage::OnNameKillFocus() {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    UpdateData(true);
    if (!doc || m_upgrade) return;
    CHouseObject* ob = doc->m_pSelectedObject ? doc->m_pSelectedObject : doc->m_pCurrentObject;
    if (!ob) return;
    // An emptied field is not taken as a new name: the display name is put back and the object
    // stays as it was.
    if (m_name.empty()) {
        m_name = ob->GetDisplayName();
        Refill();
    } else if (CString(m_name) != ob->GetDisplayName()) {
        ob->SetName(CString(m_name));
        doc->UpdateAllViews(nullptr, HINT_REFRESH_LABEL, ob);
        doc->SetModifiedFlag(true);
    }
}

void CFoundationFirstPage::RefreshName(CHouseObject* object) {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!m_initialised || !doc || !object) return;
    auto* up = dynamic_cast<CHouseObject*>(static_cast<CObject*>(doc->m_pSelectedParentData));
    // In an upgrade only the replaced object's name is shown, so hints about other objects are
    // ignored.
    if (m_upgrade && !(up && up->m_id == object->m_id)) return;
    m_name = object->GetDisplayName();
    QuietScope quiet(m_quiet);
    SetDlgItemText(IDC_NAME, m_name);
}

void CFoundationFirstPage::UpdateSeveralFoundationsFlag() {
    CFoundationSheet* s = Sheet();
    if (!s) return;
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    int live = 0;
    if (doc) {
        CHouseObjectList& list = doc->GetObjectList();
        for (int i = 0; i < list.GetSize(); ++i) {
            CHouseObject* ob = list.GetAt(i);
            // Deleted objects stay in the list and must not count: two foundations, one of them
            // deleted, give 1 and leave the flag to the house type.
            if (!ob->IsDeleted() && ob->m_type == kTypeFoundation) ++live;
        }
    }
    s->m_severalFoundations = live > 1 || (doc && doc->IsHouseTypeMultiFoundation());
}

void CFoundationFirstPage::ChangeExposedPerimeterOption(int before, int now) {
    // The option is applied to the whole house, so an unchanged value must not be written again.
    if (before == now) return;
    if (CHouseDoc* doc = AsHouseDoc(GetDocument())) doc->SetFoundationOptionAll(now);
}

void CFoundationFirstPage::CopyDimensionsToRoom() {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!doc || !m_pFnd) return;
    const int id = ShownObjectId();
    const CFoundationData& f = *m_pFnd;
    for (int n = 1; n <= doc->GetRoomCount(); ++n) {
        CRoomData* r = doc->GetRoomData(n);
        // Only a room on this foundation whose m_lengthEntered is still 0 qualifies, and the
        // return below stops after the first one. Room numbers start at 1.
        if (!r || r->m_lengthEntered != 0 || r->m_foundationId != id) continue;
        r->m_areaMode = f.floorByPerimeter;
        if (f.foundationKind == CFoundationData::kWalkout) {
            r->m_lengthOrPerimeter = f.walkoutLength1;
            r->m_widthOrArea = f.walkoutLength2;
            r->m_height = f.totalWallHeight;
        } else {
            r->m_widthOrArea = f.floorWidth;
            r->m_lengthOrPerimeter = f.floorLength;
            // A slab has no wall height to hand over, and a room with another storey count keeps
            // its own height.
            if (f.foundationKind != CFoundationData::kSlab && r->m_storeys == 1) r->m_height = f.totalWallHeight;
        }
        return;
    }
}
