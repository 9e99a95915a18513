/*
 * Edits one ceiling record on a property page and shows the insulation value the core works out
 * for it. LoadFromRecord copies the record into members and prepares the lists and edits,
 * OnChildNotify receives the user's changes and can lead to ComputeRsi, and SaveToRecord reads the
 * controls back into the record. Two pieces of state tie these together: m_quiet counts the page's
 * own control updates, so that OnChildNotify does not take them for input, and m_codeType
 * remembers the code type the code list was last filled for.
 */
#include "rt/std_common.h"

#include "editors/ceiling_page.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/envelope_core.h"
#include "model/envelope_data.h"
#include "model/house_object.h"

using namespace editors;

CCeilingSheet::CCeilingSheet() { Own(new CCeilingPage(dynamic_cast<CCeilingData*>(Selected()), UpgradeFlag())); }

CCeilingPage::CCeilingPage(CCeilingData* record, void* upgrade) : CEnvelopePage(IDD, record, upgrade, IDC_LABEL, 2851) {}

CCeilingData* CCeilingPage::Data() const { return dynamic_cast<CCeilingData*>(m_pRecord); }

const unsigned* CCeilingPage::GetHelpIds() const {
    static const unsigned ids[] = {1065, 1065, 1066, 1066, 1067, 15862, 1068, 1068, 1063, 1063,
                                   1071, 1071, 1069, 1031, 1070, 1070, 1064, 15869, 0,    0};
    return ids;
}

void CCeilingPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_TYPE, m_type);
    dv::DDX_Control(dx, IDC_CODE, m_code);
    dv::DDX_Control(dx, IDC_SLOPE_LIST, m_slopeList);
    dv::DDX_Control(dx, IDC_LENGTH, m_lengthEdit);
    dv::DDX_Control(dx, IDC_AREA, m_areaEdit);
    dv::DDX_Control(dx, IDC_HEEL, m_heelEdit);
    dv::DDX_Control(dx, IDC_SLOPE, m_slopeEdit);
    dv::DDX_Control(dx, IDC_RSI, m_rsiEdit);
    // The controls are bound first; values are exchanged once the edits have windows to read from
    // or write to.
    if (!m_rsiEdit.IsWindow()) return;
    ExchangeValues(dx, {{m_lengthEdit, m_length}, {m_areaEdit, m_area}, {m_heelEdit, m_heel}, {m_slopeEdit, m_slope}, {m_rsiEdit, m_rsi}});
    ExchangeLabel(dx, IDC_LABEL, IDC_RSI);
}

// Type key 5 fixes the slope at 0 and locks the slope list. Another key just unlocks the list and
// leaves the slope last shown, so going from 5 to 2 keeps 0 until the user picks something else.
void CCeilingPage::ApplyFlatType(int typeKey) {
    QuietScope quiet(m_quiet);
    if (typeKey == 5) {
        m_slopeList.SelectIndex(1);
        m_slopeEdit.SetValue(0);
        m_slopeList.EnableWindow(false);
    } else {
        m_slopeList.EnableWindow(true);
    }
}

void CCeilingPage::LoadFromRecord() {
    CCeilingData* d = Data();
    if (!d) return;
    LoadCommon({{1195, 2809}, {1198, 2809}, {1197, 2810}, {1196, 2812}});
    m_heel = d->m_height;
    m_slope = d->m_slope;
    m_area = d->m_area;
    m_rsi = d->m_insulation;
    m_length = d->m_length;
    QuietScope quiet(m_quiet);
    m_heelEdit.SetDecimals(2);
    m_slopeEdit.SetDecimals(4);
    m_slopeList.LoadItemsWithValuesSelectInt(6513, 6514, 6675, d->m_ceilingCode2, 0);
    m_slopeList.SetItemKind(0, app::CPopupList::kUserSpecified);
    m_slopeList.LinkControl(IDC_SLOPE, 0);
    m_slopeList.SetValueControl(IDC_SLOPE);
    m_slopeList.UpdateLinkedControls();
    // A preset slope is the value the page holds.
    if (m_slopeList.GetSelectedKind() != app::CPopupList::kUserSpecified) m_slope = m_slopeEdit.GetValue();
    for (app::CNumericEdit* e : {&m_areaEdit, &m_lengthEdit, &m_rsiEdit}) e->SetDecimals(2);
    m_type.LoadItemsSelectInt(6511, 6512, d->m_ceilingKind, 0);
    FillCodeList(d->m_code, d->m_codeName);
    m_code.SelectOrAddCode(d->m_code, d->m_codeName);
    m_shownCode = Shown(m_code);
    m_code.UpdateLinkedControls();
    ApplyFlatType(d->m_ceilingKind);
    // ApplyFlatType changed the controls but not the member, which still holds the record's slope
    // and would otherwise disagree with the edit.
    if (d->m_ceilingKind == 5) m_slope = 0;
    m_lengthEdit.SetRangeConverted(1, 100, 1, 30, 3, m_unit);
    m_areaEdit.SetRangeConverted(0, 9999, 0, 9999, 4, m_unit);
    m_heelEdit.SetRangeConverted(0, 30, 0, 30, 3, m_unit);
    m_slopeEdit.SetRange(0, 50);
    m_rsiEdit.SetRangeConverted(0, 50, 0, 20, 0, m_unit);
}

void CCeilingPage::FillCodeList(const CString& code, const CString& name) {
    // The type selected in the list wins. Without a selection, as on a first fill, the record's
    // kind is used, and 2 when there is no record either.
    const int type = m_type.GetCurSel() >= 0 ? m_type.GetSelectedKeyInt() : (Data() ? Data()->m_ceilingKind : 2);
    m_codeType = CodeTypeOf(type);
    CEnvelopePage::FillCodeList(m_code, 6628, 6629, m_codeType, 0, 1, IDC_RSI, code, name, {"", "2000000", "1"},
                                false, true);
    QuietScope quiet(m_quiet);
    m_code.UpdateLinkedControls();
}

void CCeilingPage::ComputeRsi() {
    if (!m_initialised) return;
    std::string code = ResolvedCode(m_code, m_codeType);
    const float area = m_areaEdit.GetValue(), length = m_lengthEdit.GetValue();
    // With an area or length of 0, or a code of at most one character, nothing is calculated: the
    // shown value and m_coreFailed stay as they were.
    if (area == 0 || length == 0 || code.size() <= 1) return;
    std::string field;
    bool ok = CoreCodeField(code, m_codeType, field);
    float rsi = 0;
    if (ok) {
        // The core's unit number is one higher than the page's: an m_unit of 0 goes in as 1.
        std::array<int, 8> ints{1, 1, 1, 0, m_type.GetSelectedKeyInt(), 0, 0, m_unit + 1};
        std::array<float, 8> reals{area, area, 0, m_heelEdit.GetValue(), 0, length, 0, m_slopeEdit.GetValue()};
        envelope_core_steps().ncallayx(ints, reals, 0, field, std::string(32, '0'), std::string(32, ' '));
        // The result comes back in reals[2], which went in as 0. A result of 0 or less counts as a
        // failure, just like a missing code field, and m_coreFailed then keeps SaveToRecord from
        // overwriting the stored insulation.
        rsi = reals[2];
        ok = rsi > 0;
    }
    m_coreFailed = !ok;
    if (!ok) return ShowNotAvailable(IDC_RSI);
    m_rsi = rsi;
    QuietScope quiet(m_quiet);
    m_rsiEdit.SetValue(rsi);
}

void CCeilingPage::OnTypeChanged() {
    MarkChanged();
    const int type = m_type.GetSelectedKeyInt();
    ApplyFlatType(type);
    // This comparison has to come before FillCodeList, which overwrites m_codeType. Types sharing
    // a code type keep their list and are recalculated; otherwise the list is refilled and key "0"
    // is selected quietly.
    if (CodeTypeOf(type) == m_codeType) return ComputeRsi();
    FillCodeList("2000000", "");
    QuietScope quiet(m_quiet);
    m_code.SelectKey("0");
}

void CCeilingPage::OnFieldChanged() {
    MarkChanged();
    ComputeRsi();
}

void CCeilingPage::SaveToRecord() {
    CCeilingData* d = Data();
    if (!d) return;
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    d->m_ceilingKind = m_type.GetSelectedKey();
    // A ceiling of type 4 or 5 is a component of type 14.
    CHouseDoc* h = HouseDoc();
    // The component is retyped only when it is the current object and holds this very record; an
    // upgrade's record leaves the component's type alone.
    if (h && !m_upgrade && h->m_pCurrentObject &&
        (h->m_pCurrentObject->m_type == kTypeCeiling || h->m_pCurrentObject->m_type == kTypeCeilingKind45) &&
        h->m_pCurrentObject->GetData() == d)
        h->m_pCurrentObject->m_type = CodeTypeOf(d->m_ceilingKind) == 14 ? kTypeCeilingKind45 : kTypeCeiling;
    d->m_ceilingCode2 = m_slopeList.GetSelectedKey();
    const int k = d->m_ceilingKind;
    // Kinds 2, 3 and 6 are not stored with a heel of 0. It becomes 0.13 when m_unit is 0, and
    // otherwise 0.13 * 3.28084, about 0.427, the same length in feet.
    if (m_heel == 0 && (k == 2 || k == 3 || k == 6)) m_heel = m_unit != 0 ? 0.13f * 3.28084f : 0.13f;
    d->m_height = m_heel;
    d->m_slope = m_slope;
    d->m_area = m_area;
    if (!m_coreFailed) d->m_insulation = m_rsi;
    d->m_length = m_length;
    // While key "X" is selected, the record keeps its former code and name.
    if (m_code.GetSelectedKeyString(0) != "X") {
        TakeCode(m_code, m_shownCode, d->m_code, d->m_codeName);
    }
}

void CCeilingPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        if (id == IDC_TYPE) return OnTypeChanged();
        // Choosing a user specified code after a failed calculation brings back the record's
        // insulation and clears the failure, so that SaveToRecord can store the value again.
        // OnFieldChanged still runs afterwards and may set the flag anew.
        if (id == IDC_CODE && m_coreFailed && m_code.GetSelectedKind() == app::CPopupList::kUserSpecified) {
            m_coreFailed = false;
            QuietScope quiet(m_quiet);
            if (CCeilingData* d = Data()) m_rsiEdit.SetValue(d->m_insulation);
        }
        if (id == IDC_CODE || id == IDC_SLOPE_LIST) return OnFieldChanged();
    }
    if (code == dv::EN_KILLFOCUS) {
        if (id == IDC_LABEL) return OnLabelKillFocus();
        if (id == IDC_AREA || id == IDC_LENGTH || id == IDC_SLOPE || id == IDC_HEEL) return OnFieldChanged();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
