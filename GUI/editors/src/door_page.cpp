/*
 * Edits one door record: its type, size, insulation, the wall or foundation that holds it, and the
 * garage it adjoins. LoadFromRecord fills members and controls, OnChildNotify sorts the user's
 * changes, and SaveToRecord writes the record and moves the door to its chosen owner. Height and
 * width are held on the page multiplied by Factor() and divided by it again wherever they leave
 * it, while the area is derived from them. m_garageShown, set during loading, decides whether the
 * garage fields count when saving.
 */
#include "rt/std_common.h"

#include "editors/door_page.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "model/house_object.h"
#include "model/opening_data.h"

using namespace editors;

CDoorSheet::CDoorSheet() { Own(new CDoorPage(dynamic_cast<CDoorData*>(Selected()), UpgradeFlag())); }

CDoorPage::CDoorPage(CDoorData* record, void* upgrade) : CEnvelopePage(IDD, record, upgrade, IDC_LABEL, 2849) {}

CDoorData* CDoorPage::Data() const { return dynamic_cast<CDoorData*>(m_pRecord); }

void CDoorPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_TYPE, m_type);
    dv::DDX_Control(dx, IDC_LOCATION, m_location);
    dv::DDX_Control(dx, IDC_GARAGE, m_garage);
    dv::DDX_Control(dx, IDC_HEIGHT, m_heightEdit);
    dv::DDX_Control(dx, IDC_WIDTH, m_widthEdit);
    dv::DDX_Control(dx, IDC_AREA, m_areaEdit);
    dv::DDX_Control(dx, IDC_RSI, m_rsiEdit);
    dv::DDX_Control(dx, IDC_GARAGE_AREA, m_garageAreaEdit);
    if (!m_rsiEdit.IsWindow()) return;
    ExchangeValues(dx, {{m_heightEdit, m_height}, {m_widthEdit, m_width}, {m_areaEdit, m_area}, {m_rsiEdit, m_rsi}, {m_garageAreaEdit, m_garageArea}});
    ExchangeLabel(dx, IDC_LABEL, 0);
}

void CDoorPage::LoadFromRecord() {
    CDoorData* d = Data();
    if (!d) return;
    LoadCommon({{1195, 2820}, {1197, 2820}, {1198, 2810}, {1196, 2812}, {1199, 2810}});
    const float f = Factor();
    m_area = d->m_area;
    m_rsi = d->m_insulation;
    // Scaled for display; SaveToRecord divides by the same factor, so an unchanged size returns to
    // the record's own scale.
    m_height = d->m_height * f;
    m_width = d->m_width * f;
    QuietScope quiet(m_quiet);
    for (app::CNumericEdit* e : {&m_areaEdit, &m_heightEdit, &m_widthEdit, &m_rsiEdit}) e->SetDecimals(2);
    m_type.SetValueControl(IDC_RSI);
    m_type.LoadItemsWithValuesSelectInt(6515, 6516, m_unit == 0 ? 6614 : 6687, d->m_doorType, 0);
    // Item 7 is the one that leaves the value to the user, hence its link to the RSI edit.
    m_type.SetItemKind(7, app::CPopupList::kUserSpecified);
    m_type.LinkControl(IDC_RSI, 7);
    m_type.UpdateLinkedControls();
    CHouseDoc* h = HouseDoc();
    if (h) FillObjectList(m_location, {kTypeWall, kTypeFoundation}, d->m_parentId);
    m_heightEdit.SetRangeConverted(0, 50000, 0, 10000, 1, m_unit);
    m_widthEdit.SetRangeConverted(0, 50000, 0, 10000, 1, m_unit);
    m_rsiEdit.SetRangeConverted(0, 10, 0, 10, 0, m_unit);
    if (m_upgrade) m_location.EnableWindow(false);
    // Without a house document there are no garages to list. m_garageShown is not set on this
    // path, nor for a door in a garage wall.
    if (!h) return;
    // A door in a wall of the garage adjoins no garage.
    if (OwnerIsGarage(h->m_pSelectedObject, 2)) {
        for (unsigned id : {unsigned(IDC_GARAGE), unsigned(IDC_GARAGE_AREA), 1577u, 1578u, 1199u})
            if (dv::CWnd* c = GetDlgItem(id)) c->ShowWindow(false);
        return;
    }
    m_garageShown = true;
    FillGarageList(m_garage, d->m_v2Int);
    m_garageAreaEdit.SetRangeConverted(0.01f, 99999, 1, 10, 4, m_unit);
    m_garageAreaEdit.SetDecimals(2);
    m_garageArea = d->m_v2Value;
    m_garageAreaEdit.EnableWindow(d->m_v2Int != 0);
}

// Each side is divided by the factor before multiplying. With a factor of 10, a width of 20 and a
// height of 30 give 2 * 3 = 6; dividing the product once would give 60.
void CDoorPage::UpdateArea() {
    const float f = Factor();
    m_area = (m_widthEdit.GetValue() / f) * (m_heightEdit.GetValue() / f);
    QuietScope quiet(m_quiet);
    m_areaEdit.SetValue(m_area);
}

void CDoorPage::SaveToRecord() {
    CDoorData* d = Data();
    if (!d) return;
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
        // Runs after UpdateData, which has just read the area field into m_area, so the stored
        // area is width times height as they stand now, even if neither edit has lost the focus
        // yet.
        UpdateArea();
    }
    const float f = Factor();
    d->m_area = m_area;
    d->m_insulation = m_rsi;
    d->m_height = m_height / f;
    d->m_width = m_width / f;
    d->m_doorType = m_type.GetSelectedKey();
    CHouseDoc* h = HouseDoc();
    // A list without a selection (no wall or foundation) leaves the door
    // where it is.
    if (h && !m_upgrade && m_location.GetCurSel() >= 0) {
        const int location = m_location.GetSelectedKeyInt();
        d->m_parentId = static_cast<std::int16_t>(location);
        // The record's parent id and the component's place in the house have to change together.
        h->ChangeCurrentObjectOwner(location);
    }
    // With the garage fields hidden, both values are stored as 0, which clears a garage the door
    // had before.
    d->m_v2Int = m_garageShown ? m_garage.GetSelectedKeyInt() : 0;
    d->m_v2Value = m_garageShown ? m_garageArea : 0;
}

void CDoorPage::OnGarageChanged() {
    MarkChanged();
    // Key 0 stands for no garage, so there is no shared area to enter.
    m_garageAreaEdit.EnableWindow(m_garage.GetSelectedKeyInt() != 0);
}

void CDoorPage::OnGarageAreaKillFocus() {
    MarkChanged();
    m_garageArea = m_garageAreaEdit.GetValue();
    // The garage area is measured against the door's whole area; a larger one brings a message and
    // returns the focus to the field.
    if (m_garageArea > m_area) {
        ShowMessage(Text(3200));
        m_garageAreaEdit.SetFocus();
    }
}

void CDoorPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    // Typing just marks the change. The area follows when height or width loses the focus, so
    // half-typed numbers are not multiplied.
    if (code == dv::EN_CHANGE && (id == IDC_HEIGHT || id == IDC_AREA || id == IDC_WIDTH)) return MarkChanged();
    if (code == dv::CBN_SELENDOK) {
        if (id == IDC_TYPE) return MarkChanged();
        if (id == IDC_GARAGE) return OnGarageChanged();
    }
    if (code == dv::EN_KILLFOCUS) {
        if (id == IDC_HEIGHT || id == IDC_WIDTH) return UpdateArea();
        if (id == IDC_LABEL) return OnLabelKillFocus();
        if (id == IDC_GARAGE_AREA) return OnGarageAreaKillFocus();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
