// The zone editor: the room page of a single house, reduced to the zone's
// name, level, parent foundation and dimensions.
#include "rt/std_common.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/room_pages.h"
#include "model/house_object.h"
#include "model/room_data.h"

using namespace editors;

// Loads a zone record into the page's controls, writes it back, and keeps the foundation list and
// dimension fields in step with the user's edits. LoadFromRecord fills the member variables before
// UpdateData(false) shows them; SaveToRecord runs UpdateData(true) before it copies them to the
// record. In between, OnChildNotify routes control events to handlers that mostly end in
// RefreshValues and OnChanged. The m_quiet flag stops the page from treating its own control
// updates as user edits.
const CRoomPage::Ids CZonePage::kZoneIds = {
    IDC_NAME, IDC_LEVEL, 0, IDC_FOUNDATION, IDC_FOUNDATION_LABEL, IDC_HEIGHT, IDC_LENGTH, IDC_WIDTH, IDC_AREA_NO,
    IDC_AREA_YES, 1966, 1967, 1961, 1945, 2504, 1947, {1928, 1929, 1932, 1933, 1930, 1931},
    {1939, 1938, 1935, 1934, 1937, 1936}, {1940, 1941, 1943, 1944, 1942}, 7198, 7205, 7200, 7201};

CZonePage::CZonePage(CRoomBase* record) : CRoomPage(IDD, record, kTypeZone, 7197, kZoneIds) {}

void CZonePage::DoDataExchange(dv::CDataExchange* dx) { CRoomPage::DoDataExchange(dx); }

void CZonePage::LoadFromRecord() {
    if (!m_pData) return;
    QuietScope quiet(m_quiet);
    CRoomBase& r = *m_pData;
    CHouseDoc* doc = HouseDoc();
    m_murb = false;
    m_imperial = UnitWord() != 0;
    const int imperial = m_imperial ? 1 : 0;
    for (unsigned id : {1963u, 1962u, 1961u, 1957u}) SetUnitLabel(id, 2809);
    for (unsigned id : {1995u, 1994u, 1956u, 1959u, 1960u}) SetUnitLabel(id, 2810);
    SetUnitLabel(1958, 2811);
    m_name = doc && doc->m_pSelectedObject ? std::string(doc->m_pSelectedObject->m_name) : std::string(r.m_name);
    if (auto* e = Item<dv::CEdit>(IDC_NAME)) e->SetLimitText(16);

    // Picks the stored or the computed dimension by the record's entered flag, and sets that flag
    // through the reference. With entered 0 and a derived value of 2.5 it returns 2.5 and leaves
    // entered at 1; with entered already 1 it returns the stored value instead.
    auto derive = [&](std::int32_t& entered, float stored, float derived) {
        if (entered != 0) return Round2(stored);
        entered = 1;
        return Round2(derived);
    };
    m_height = derive(r.m_heightEntered, r.m_height, r.GetAverageWallHeight());
    m_length = derive(r.m_lengthEntered, r.m_lengthOrPerimeter, r.ComputeLength());
    m_width = derive(r.m_widthEntered, r.m_widthOrArea, r.ComputeWidth());
    if (r.m_lengthEntered) m_derivedLength = 0;
    m_areaMode = r.m_areaMode;
    for (auto& e : m_display) e.SetDecimals(2);
    for (int k = 0; k < 6; ++k)
        if (auto* e = Item<app::CNumericEdit>(kZoneIds.counts[k])) e->SetDecimals(0);
    for (auto* e : {&m_heightEdit, &m_lengthEdit, &m_widthEdit}) e->SetDecimals(2);
    m_level.LoadItemsSelectInt(6750, 6751, r.m_level, 0);
    // A level key of 1 or less offers a parent foundation; key 2 and up hides both the list and
    // its label. OnLevelChanged applies the same test.
    const bool hide = r.m_level > 1;
    ShowCtrl(IDC_FOUNDATION, !hide);
    ShowCtrl(IDC_FOUNDATION_LABEL, !hide);
    if (!hide) FillFoundationList();
    m_widthEdit.SetRangeConvertedInt(0, 999, 1, 5, 3, imperial);
    m_lengthEdit.SetRangeConvertedInt(0, 999, 1, 5, 3, imperial);
    m_heightEdit.SetRangeConvertedInt(0, 10, 2, 9, 3, imperial);
    UpdateWidthMode();
    // Repeated after UpdateWidthMode so that 0 to 999 is the range that stands, whatever that call
    // did to the field.
    m_widthEdit.SetRangeConvertedInt(0, 999, 1, 5, 3, imperial);
    UpdateData(false);
    RefreshValues();
    UpdateOptionalPages();
}

void CZonePage::SaveToRecord() {
    if (!m_pData) return;
    UpdateData(true);
    CRoomBase& r = *m_pData;
    r.m_name = m_name;
    r.m_level = m_level.GetSelectedKeyInt();
    // Marks all three dimensions as entered, so the next load shows the values stored below rather
    // than computing them from the walls.
    r.m_heightEntered = r.m_lengthEntered = r.m_widthEntered = 1;
    r.m_height = m_height;
    r.m_lengthOrPerimeter = m_length;
    r.m_widthOrArea = m_width;
    // A negative GetCurSel means nothing is selected, which is stored as foundation 0.
    r.m_foundationId = m_foundation.GetCurSel() >= 0 ? m_foundation.GetSelectedKeyInt() : 0;
    r.m_areaMode = m_areaMode;
    r.m_exportValue = 0;
    r.m_spare = 0;
    r.m_lengthA = r.m_lengthB = r.m_valueC = 0;
}

void CZonePage::RefreshValues() { CRoomPage::RefreshValues(); }

void CZonePage::UpdateOptionalPages() {
    // The zone sheet keeps its single page.
    if (auto* sheet = dynamic_cast<CZoneSheet*>(SheetView())) sheet->DropUnitPages();
}

// Empties the list before the null check, so a page without document or record shows no stale
// entries. The final selection comes from the record's m_foundationId, not from what was picked on
// screen.
void CZonePage::FillFoundationList() {
    CHouseDoc* doc = HouseDoc();
    m_foundation.ResetList();
    if (!doc || !m_pData) return;
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeFoundation) continue;
        if (doc->IsParentUsedByOtherRoom(m_pData->m_roomNumber, ob->m_id))
            m_foundation.AddItemInt(std::string(ob->m_name), ob->m_id);
    }
    m_foundation.SelectKeyInt(m_pData->m_foundationId);
}

void CZonePage::UpdateUnitEnabling() {
    for (unsigned id : {unsigned(IDC_AREA_NO), unsigned(IDC_AREA_YES), unsigned(IDC_HEIGHT), unsigned(IDC_WIDTH),
                        unsigned(IDC_LENGTH)})
        EnableCtrl(id, true);
    Refill();
    {
        // Reading the controls may raise notifications; the inner block confines the quiet state
        // to that read, before the refresh and OnChanged.
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    UpdateWidthMode();
    RefreshValues();
    OnChanged();
}

// Uses m_pData unchecked; OnChildNotify, which calls it, has already turned away a null record.
void CZonePage::OnLevelChanged() {
    const int level = m_level.GetSelectedKeyInt();
    const bool hide = level > 1;
    ShowCtrl(IDC_FOUNDATION, !hide);
    ShowCtrl(IDC_FOUNDATION_LABEL, !hide);
    if (!hide) FillFoundationList();
    Refill();
    OnChanged();
    m_pData->m_level = level;
    UpdateUnitEnabling();
}

void CZonePage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    // Windows combo boxes send both codes for one pick, so the selection handlers must tolerate
    // running twice.
    const bool selected = code == dv::CBN_SELENDOK || code == dv::CBN_SELCHANGE;
    if (code == dv::EN_KILLFOCUS && id == IDC_NAME) return OnNameCommit();
    if (selected && id == IDC_LEVEL) return OnLevelChanged();
    if (selected && id == IDC_FOUNDATION) return UpdateUnitEnabling();
    if (code == dv::EN_KILLFOCUS && (id == IDC_WIDTH || id == IDC_LENGTH || id == IDC_HEIGHT)) {
        RefreshValues();
        return OnChanged();
    }
    if (code == dv::BN_CLICKED && (id == IDC_AREA_NO || id == IDC_AREA_YES)) {
        {
            QuietScope quiet(m_quiet);
            UpdateData(true);
        }
        UpdateWidthMode();
        RefreshValues();
        return OnChanged();
    }
    app::CEditorPage::OnChildNotify(child, code);
}

CZoneSheet::CZoneSheet() {
    // Gives null when the selected data is not a room record; the page's load and save then return
    // at once.
    auto* record = dynamic_cast<CRoomBase*>(static_cast<CStoredData*>(GetSelectedData()));
    AddOwnedPage(new CZonePage(record));
}

void CZoneSheet::OnUpdate(dv::CView*, long hint, void*) {
    if (!m_ownedPages.empty())
        if (auto* p = dynamic_cast<CZonePage*>(m_ownedPages.front())) p->OnSheetUpdate(hint);
}
