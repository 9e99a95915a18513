/*
 * Edits one wall: loads its record into controls, computes its thermal resistance through the
 * envelope core, and writes the result back. Field changes arrive in OnChildNotify, which updates
 * the area where needed and then calls ComputeRsi. The flag m_coreFailed links that calculation to
 * the save: while it is set the page shows no resistance and the stored one is kept. The facing
 * shown is derived from the windows in the wall, which are found by walking the house's object
 * list.
 */
#include "rt/std_common.h"

#include "editors/wall_page.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/envelope_core.h"
#include "editors/editors_env.h"
#include "model/envelope_data.h"
#include "model/house_object.h"
#include "model/opening_data.h"

using namespace editors;

// The "0" entry gives way to a not-applicable entry with key 1 at the top. The key is selected
// again afterwards, since key 1 is added only after the first selection was tried; a key that
// still matches nothing falls back to the top entry.
void LoadFacingList(app::CPopupList& list, int key) {
    list.LoadItemsSelectInt(6449, 6649, key, -1);
    list.RemoveItem("0");
    list.InsertItem(0, editor_env().french() ? "S.O." : "N/A", "1");
    list.SelectKeyInt(key);
    if (list.GetCurSel() < 0) list.SelectIndex(0);
}

// Returns how many live windows lie below the object. common receives their facing if they agree,
// and 0 if there are none or they differ; it may be null when the count alone is wanted. Facings
// 3, 3 give 3, while 3, 5 give 0.
int CountWindowsBelow(CHouseDoc& doc, int id, int* common) {
    CHouseObjectList& list = doc.GetObjectList();
    int n = 0, facing = 0;
    bool same = true;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeWindow || !ob->IsDescendantOfInDoc(&doc, id)) continue;
        auto* w = ob->GetDataAs<CWindowData>();
        if (!w) continue;
        if (n == 0) facing = w->m_facing;
        else if (w->m_facing != facing) same = false;
        ++n;
    }
    if (common) *common = n > 0 && same ? facing : 0;
    return n;
}

CWallSheet::CWallSheet() {
    Own(new CWallPage(dynamic_cast<CWallData*>(Selected()), GetSelectedObjectKey(), UpgradeFlag()));
}

CWallPage::CWallPage(CWallData* record, int objectId, void* parent)
    : CEnvelopePage(IDD, record, parent, IDC_LABEL, 2853), m_objectId(objectId) {}

// Null when the record is missing or of another type, so the methods that use it test the result
// first.
CWallData* CWallPage::Data() const { return dynamic_cast<CWallData*>(m_pRecord); }

void CWallPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_FACING, m_facing);
    dv::DDX_Control(dx, IDC_CODE, m_code);
    dv::DDX_Control(dx, IDC_LINTEL, m_lintel);
    dv::DDX_Control(dx, IDC_GARAGE, m_garage);
    dv::DDX_Control(dx, IDC_COUNTA, m_countAEdit);
    dv::DDX_Control(dx, IDC_COUNTB, m_countBEdit);
    dv::DDX_Control(dx, IDC_HEIGHT, m_heightEdit);
    dv::DDX_Control(dx, IDC_PERIMETER, m_perimeterEdit);
    dv::DDX_Control(dx, IDC_AREA, m_areaEdit);
    dv::DDX_Control(dx, IDC_RSI, m_rsiEdit);
    dv::DDX_Control(dx, IDC_GARAGE_AREA, m_garageAreaEdit);
    // Values cannot be exchanged through edits that have no window, so the exchange ends here if
    // the RSI edit was not attached.
    if (!m_rsiEdit.IsWindow()) return;
    ExchangeValues(dx, {{m_countAEdit, m_countA}, {m_countBEdit, m_countB}, {m_heightEdit, m_height}, {m_perimeterEdit, m_perimeter}, {m_areaEdit, m_area}, {m_rsiEdit, m_rsi}, {m_garageAreaEdit, m_garageArea}});
    ExchangeLabel(dx, IDC_LABEL, IDC_RSI);
}

void CWallPage::LoadFromRecord() {
    CWallData* d = Data();
    if (!d) return;
    LoadCommon({{1195, 2809}, {1197, 2809}, {1198, 2810}, {1199, 2810}, {1196, 2812}});
    m_countA = d->m_wallCode2;
    m_countB = d->m_wallCode3;
    m_height = d->m_height;
    m_perimeter = d->m_perimeter;
    m_area = d->m_area;
    m_rsi = d->m_insulation;
    m_garageArea = d->m_v1Value;

    // The facing of the windows in the wall.
    CHouseDoc* h = HouseDoc();
    // A page built without an object id takes that of the selected object, except for an upgrade.
    if (m_objectId < 0 && h && h->m_pSelectedObject && !m_upgrade) m_objectId = h->m_pSelectedObject->m_id;
    // Entry 1 is left alone. Other entries are replaced by the common facing plus one: windows
    // that all have facing 3 give entry 4, and mixed facings give 0 + 1 = 1, the not-applicable
    // entry of LoadFacingList.
    if (h && m_objectId != -1 && d->m_facingEntry != 1) {
        int common = 0;
        // Derived from the windows each time the wall is shown: the user
        // changed nothing, so the house is not marked.
        if (CountWindowsBelow(*h, m_objectId, &common) > 0) d->m_facingEntry = static_cast<std::int16_t>(common + 1);
    }

    QuietScope quiet(m_quiet);
    LoadFacingList(m_facing, d->m_facingEntry);
    FillCodeList(m_code, 6628, 6629, 2, 0, 1, IDC_RSI, d->m_code, d->m_codeName, {"", "1000000000", "1"}, false, false);
    m_code.SelectOrAddCode(d->m_code, d->m_codeName);
    // Recorded after the selection is made, so that TakeCode can be given what the list showed on
    // loading when the page is saved.
    m_shownCode = Shown(m_code);
    m_code.UpdateLinkedControls();
    FillCodeList(m_lintel, 6621, 6622, 13, 1, -1, 0, d->m_lintelCode, d->m_lintelName, {"", "N/A", "0"}, true, true);
    m_lintel.SelectOrAddCode(d->m_lintelCode, d->m_lintelName);
    m_shownLintel = Shown(m_lintel);

    m_countAEdit.SetRangeInt(0, 32);
    m_countBEdit.SetRangeInt(0, 32);
    for (app::CNumericEdit* e : {&m_heightEdit, &m_perimeterEdit, &m_areaEdit, &m_rsiEdit, &m_garageAreaEdit})
        e->SetDecimals(2);
    m_heightEdit.SetRangeConverted(0.1f, 50, 1, 10, 3, m_unit);
    m_perimeterEdit.SetRangeConverted(0.1f, 100, 1, 30, 3, m_unit);
    m_rsiEdit.SetRangeConvertedInt(0, 50, 0, 20, 0, m_unit);

    // The part adjoining a garage: not for a wall of the garage itself.
    if (!h) return;
    // The garage controls are hidden and left unfilled, so the remaining setup of this method is
    // skipped.
    if (OwnerIsGarage(h->m_pSelectedObject, 1)) {
        for (unsigned id : {unsigned(IDC_GARAGE), unsigned(IDC_GARAGE_AREA), 1577u, 1578u, 1199u})
            if (dv::CWnd* c = GetDlgItem(id)) c->ShowWindow(false);
        return;
    }
    FillGarageList(m_garage, d->m_v1Int);
    m_garageAreaEdit.SetRangeConverted(0.01f, 99999, 1, 10, 4, m_unit);
    // Key 0 means no garage is chosen, and the area then has nothing to refer to; OnGarageChanged
    // applies the same rule.
    m_garageAreaEdit.EnableWindow(d->m_v1Int != 0);
}

void CWallPage::SaveToRecord() {
    CWallData* d = Data();
    if (!d) return;
    {
        // Keeps notifications raised by the exchange from being handled as edits; the scope ends
        // before the record is written.
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    d->m_facingEntry = m_facing.GetSelectedKey();
    d->m_wallCode2 = static_cast<std::int16_t>(m_countA);
    d->m_wallCode3 = static_cast<std::int16_t>(m_countB);
    d->m_height = m_height;
    d->m_perimeter = m_perimeter;
    // After a failed calculation the edit holds no usable number, so the record keeps its last
    // resistance.
    if (!m_coreFailed) d->m_insulation = m_rsi;
    // With key "X" selected, the code and name in the record stay as they are.
    if (m_code.GetSelectedKeyString(0) != "X") {
        TakeCode(m_code, m_shownCode, d->m_code, d->m_codeName);
    }
    TakeCode(m_lintel, m_shownLintel, d->m_lintelCode, d->m_lintelName);
    d->m_area = m_area;
    d->m_v1Int = m_garage.GetSelectedKeyInt();
    d->m_v1Value = m_garageArea;
}

void CWallPage::OnOK() {
    // The area follows a height or perimeter the user changed; a wall whose
    // fields were only looked at keeps its own area.
    if (m_heightEdit.IsChangedFromShown() || m_perimeterEdit.IsChangedFromShown()) UpdateArea();
    CEnvelopePage::OnOK();
}

// Height times perimeter in the units shown, with no conversion: 2.5 by 30 gives 75. The edit is
// set quietly so that this does not come back as a user change.
void CWallPage::UpdateArea() {
    m_area = m_heightEdit.GetValue() * m_perimeterEdit.GetValue();
    QuietScope quiet(m_quiet);
    m_areaEdit.SetValue(m_area);
}

void CWallPage::ComputeRsi() {
    if (!m_initialised) return;
    const std::string wall = ResolvedCode(m_code, 2), lintel = ResolvedCode(m_lintel, 13);
    const float area = m_areaEdit.GetValue(), height = m_heightEdit.GetValue(), perimeter = m_perimeterEdit.GetValue();
    // With a zero dimension or a code of at most one character there is nothing to compute. The
    // shown resistance and m_coreFailed stay as they were, which lets a user-entered resistance
    // stand.
    if (area == 0 || height == 0 || perimeter == 0 || wall.size() <= 1 || lintel.size() <= 1) return;
    std::string wallField, lintelField;
    bool ok = CoreCodeField(wall, 2, wallField) && CoreCodeField(lintel, 13, lintelField);
    float rsi = 0;
    if (ok) {
        // The positions in both arrays are fixed by the core's interface. The two counts go in
        // ints[5] and ints[6], and the unit as 1 or 2, one more than m_unit. The answer comes back
        // in reals[2], which starts at 0, so a call that writes nothing there counts as refused.
        std::array<int, 8> ints{2, 1, 2, 0, 1, static_cast<int>(m_countAEdit.GetValue()),
                                static_cast<int>(m_countBEdit.GetValue()), m_unit + 1};
        std::array<float, 8> reals{area, area, 0, height, perimeter, 0, 0, 0};
        envelope_core_steps().ncallayx(ints, reals, 0, wallField, lintelField, std::string(32, ' '));
        rsi = reals[2];
        // The core answers 0 or less for a code it refused.
        ok = rsi > 0;
    }
    // Set on success as well as failure, so a good result lifts an earlier refusal and
    // SaveToRecord stores the resistance again.
    m_coreFailed = !ok;
    if (!ok) return ShowNotAvailable(IDC_RSI);
    m_rsi = rsi;
    QuietScope quiet(m_quiet);
    m_rsiEdit.SetValue(rsi);
}

void CWallPage::OnFieldChanged() {
    MarkChanged();
    ComputeRsi();
}

void CWallPage::OnGarageChanged() {
    MarkChanged();
    m_garageAreaEdit.EnableWindow(m_garage.GetSelectedKeyInt() != 0);
}

void CWallPage::OnGarageAreaKillFocus() {
    MarkChanged();
    m_garageArea = m_garageAreaEdit.GetValue();
    // The garage part cannot exceed the whole wall. The user gets a message and the focus back,
    // but the value is not altered.
    if (m_garageArea > m_area) {
        ShowMessage(Text(3200));
        m_garageAreaEdit.SetFocus();
    }
}

void CWallPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        if (id == IDC_FACING || id == IDC_LINTEL) return OnFieldChanged();
        if (id == IDC_CODE) {
            // A user value comes back where a failed step showed "n/a".
            if (m_coreFailed && m_code.GetSelectedKind() == app::CPopupList::kUserSpecified) {
                // Cleared before the calculation, since ComputeRsi may return early and leave the
                // flag untouched; the save would then drop the user's resistance.
                m_coreFailed = false;
                QuietScope quiet(m_quiet);
                if (CWallData* d = Data()) m_rsiEdit.SetValue(d->m_insulation);
            }
            return OnFieldChanged();
        }
        if (id == IDC_GARAGE) return OnGarageChanged();
    }
    // A height or perimeter typed changes the record the page saves (its
    // area with it): the house is marked changed as soon as it is typed,
    // so that closing it asks to save it.
    if (code == dv::EN_CHANGE && (id == IDC_HEIGHT || id == IDC_PERIMETER)) MarkChanged();
    if (code == dv::EN_KILLFOCUS) {
        switch (id) {
            case IDC_LABEL: return OnLabelKillFocus();
            case IDC_COUNTA: case IDC_COUNTB: case IDC_AREA:
                // An area typed by hand is taken as it is and holds until height or perimeter
                // changes and UpdateArea replaces it.
                m_area = m_areaEdit.GetValue();
                return OnFieldChanged();
            case IDC_HEIGHT: case IDC_PERIMETER:
                // The area must be renewed first because ComputeRsi reads it from the edit.
                // Nothing is marked here, as typing in these fields has already done so.
                UpdateArea();
                return ComputeRsi();
            case IDC_GARAGE_AREA: return OnGarageAreaKillFocus();
            default: break;
        }
    }
    app::CEditorPage::OnChildNotify(child, code);
}
