/*
 * Edits an exposed floor: construction code, length, area, RSI value and, in a house, the garage
 * it adjoins with the shared area. A change of code, area or length marks the document and asks
 * the core for a new RSI; a failed computation shows "n/a" and leaves the stored value alone. The
 * garage controls are filled only for a floor that does not itself belong to a garage. Saving
 * reads all boxes back into members before it writes the record.
 */
#include "rt/std_common.h"

#include "editors/floor_page.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/envelope_core.h"
#include "model/envelope_data.h"
#include "model/house_object.h"

using namespace editors;

CFloorSheet::CFloorSheet() { Own(new CFloorPage(dynamic_cast<CFloorData*>(Selected()), UpgradeFlag())); }

CFloorPage::CFloorPage(CFloorData* record, void* upgrade) : CEnvelopePage(IDD, record, upgrade, IDC_LABEL, 2850) {}

CFloorData* CFloorPage::Data() const { return dynamic_cast<CFloorData*>(m_pRecord); }

void CFloorPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_CODE, m_code);
    dv::DDX_Control(dx, IDC_GARAGE, m_garage);
    dv::DDX_Control(dx, IDC_LENGTH, m_lengthEdit);
    dv::DDX_Control(dx, IDC_AREA, m_areaEdit);
    dv::DDX_Control(dx, IDC_RSI, m_rsiEdit);
    dv::DDX_Control(dx, IDC_GARAGE_AREA, m_garageAreaEdit);
    if (!m_rsiEdit.IsWindow()) return;
    ExchangeValues(dx, {{m_lengthEdit, m_length}, {m_areaEdit, m_area}, {m_rsiEdit, m_rsi}, {m_garageAreaEdit, m_garageArea}});
    ExchangeLabel(dx, IDC_LABEL, IDC_RSI);
}

void CFloorPage::LoadFromRecord() {
    CFloorData* d = Data();
    if (!d) return;
    LoadCommon({{1195, 2809}, {1197, 2810}, {1198, 2812}, {1199, 2810}});
    m_area = d->m_area;
    m_rsi = d->m_insulation;
    m_length = d->m_length;
    QuietScope quiet(m_quiet);
    for (app::CNumericEdit* e : {&m_areaEdit, &m_lengthEdit, &m_rsiEdit}) e->SetDecimals(2);
    FillCodeList(m_code, 6628, 6629, 5, 0, 1, IDC_RSI, d->m_code, d->m_codeName, {"", "3000000000", "1"}, false, false);
    m_code.SelectOrAddCode(d->m_code, d->m_codeName);
    // Taken after the record's code is selected, so that TakeCode later reports only what the user
    // chose.
    m_shownCode = Shown(m_code);
    m_code.UpdateLinkedControls();
    m_lengthEdit.SetRangeConverted(0, 100, 1, 30, 3, m_unit);
    m_areaEdit.SetRangeConverted(0, 9999, 0, 9999, 4, m_unit);
    m_rsiEdit.SetRangeConverted(0, 50, 0, 20, 0, m_unit);
    CHouseDoc* h = HouseDoc();
    // A template has no objects to adjoin, so loading ends before the garage list is filled.
    if (!h) return;
    // A floor of the garage itself adjoins no garage.
    if (OwnerIsGarage(h->m_pSelectedObject, 1)) {
        for (unsigned id : {unsigned(IDC_GARAGE), unsigned(IDC_GARAGE_AREA), 1577u, 1578u, 1199u})
            if (dv::CWnd* c = GetDlgItem(id)) c->ShowWindow(false);
        return;
    }
    // SaveToRecord relies on this flag: the garage controls count only if they were filled here.
    m_garageShown = true;
    FillGarageList(m_garage, d->m_v1Int);
    m_garageAreaEdit.SetRangeConverted(0.01f, 99999, 1, 10, 4, m_unit);
    m_garageAreaEdit.SetDecimals(2);
    m_garageArea = d->m_v1Value;
    // Id 0 is the row for no garage, and then there is no shared area to enter.
    m_garageAreaEdit.EnableWindow(d->m_v1Int != 0);
}

// Area and length are independent inputs here; neither is derived from the other. If one of them
// is zero or the code has at most one character, the method leaves the shown RSI and m_coreFailed
// untouched.
void CFloorPage::ComputeRsi() {
    if (!m_initialised) return;
    const std::string code = ResolvedCode(m_code, 5);
    const float area = m_areaEdit.GetValue(), length = m_lengthEdit.GetValue();
    if (area == 0 || length == 0 || code.size() <= 1) return;
    std::string field;
    bool ok = CoreCodeField(code, 5, field);
    float rsi = 0;
    if (ok) {
        std::array<int, 8> ints{4, 1, 3, 0, 0, 0, 0, m_unit + 1};
        // The length belongs in the sixth real, not in the fifth where the floor header page puts
        // its own; the result again returns in the third.
        std::array<float, 8> reals{area, area, 0, 0, 0, length, 0, 0};
        envelope_core_steps().ncallayx(ints, reals, 0, field, std::string(32, ' '), std::string(32, ' '));
        rsi = reals[2];
        // Zero or a negative number from the core counts as a failure, just like a user code that
        // cannot be translated.
        ok = rsi > 0;
    }
    m_coreFailed = !ok;
    if (!ok) return ShowNotAvailable(IDC_RSI);
    m_rsi = rsi;
    QuietScope quiet(m_quiet);
    m_rsiEdit.SetValue(rsi);
}

void CFloorPage::SaveToRecord() {
    CFloorData* d = Data();
    if (!d) return;
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    d->m_area = m_area;
    // While "n/a" is on screen, the m_rsi read from that box means nothing, so the record's last
    // insulation is kept.
    if (!m_coreFailed) d->m_insulation = m_rsi;
    d->m_length = m_length;
    // The row with key "X" is not stored as a code; the record then keeps both its code and its
    // name.
    if (m_code.GetSelectedKeyString(0) != "X") {
        TakeCode(m_code, m_shownCode, d->m_code, d->m_codeName);
    }
    // Without the garage controls both values are written as zero, which also clears a link the
    // record may have held before.
    d->m_v1Int = m_garageShown ? m_garage.GetSelectedKeyInt() : 0;
    d->m_v1Value = m_garageShown ? m_garageArea : 0;
}

void CFloorPage::OnFieldChanged() {
    MarkChanged();
    ComputeRsi();
}

void CFloorPage::OnGarageChanged() {
    MarkChanged();
    m_garageAreaEdit.EnableWindow(m_garage.GetSelectedKeyInt() != 0);
}

// The page is marked changed before the test, and an area that is too large is reported but not
// corrected. With a floor of 25, a garage area of 30 brings the message and returns the focus,
// while 25 is accepted.
void CFloorPage::OnGarageAreaKillFocus() {
    MarkChanged();
    m_garageArea = m_garageAreaEdit.GetValue();
    if (m_garageArea > m_area) {
        ShowMessage(Text(3200));
        m_garageAreaEdit.SetFocus();
    }
}

void CFloorPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        if (id == IDC_CODE) {
            // Choosing the user-specified row ends the failed state: the record's insulation
            // replaces "n/a", and the box may be saved again.
            if (m_coreFailed && m_code.GetSelectedKind() == app::CPopupList::kUserSpecified) {
                m_coreFailed = false;
                QuietScope quiet(m_quiet);
                if (CFloorData* d = Data()) m_rsiEdit.SetValue(d->m_insulation);
            }
            return OnFieldChanged();
        }
        if (id == IDC_GARAGE) return OnGarageChanged();
    }
    if (code == dv::EN_KILLFOCUS) {
        if (id == IDC_AREA || id == IDC_LENGTH) {
            // Keeps m_area in step with its box, because OnGarageAreaKillFocus compares the garage
            // area with this member and not with the control.
            m_area = m_areaEdit.GetValue();
            return OnFieldChanged();
        }
        if (id == IDC_LABEL) return OnLabelKillFocus();
        if (id == IDC_GARAGE_AREA) return OnGarageAreaKillFocus();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
