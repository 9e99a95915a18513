/*
 * Edits one house value through a preset list and a number field linked to it. SaveToRecord stores
 * the members and does not read the controls itself, so Apply and OK run an exchange before
 * handing over to the base class.
 */
#include "rt/std_common.h"

#include "editors/house_page6.h"

#include "editor_util.h"
#include "model/house_data.h"

using namespace editors;

CHousePage6::CHousePage6(CHouseData* record) : CHouseDataPage(IDD, record) {}

const unsigned* CHousePage6::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

void CHousePage6::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_PRESET, m_preset);
    dv::DDX_Control(dx, IDC_VALUE, m_edit);
    // The exchange can run before the edit field has a window; m_value is then left alone.
    if (!m_edit.IsWindow()) return;
    if (dx->m_bSaveAndValidate)
        m_value = m_edit.GetValue();
    else
        m_edit.SetValue(m_value);
}

void CHousePage6::ShowLoadedRecord() {
    QuietScope quiet(m_quiet);
    // Writes the loaded value, lets the preset adjust its linked field, then reads back so that
    // m_value matches what the field shows after that adjustment.
    UpdateData(false);
    m_preset.UpdateLinkedControls();
    UpdateData(true);
}

bool CHousePage6::OnKillActive() {
    QuietScope quiet(m_quiet);
    // Calls CEditorPage directly, so the early exit CHouseRecordPage::OnKillActive takes for a
    // page without user input does not apply here.
    return app::CEditorPage::OnKillActive();
}

// Apply and OK exchange the controls first, as leaving the page does.
bool CHousePage6::OnApply() {
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    return CHouseDataPage::OnApply();
}

void CHousePage6::OnOK() {
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    CHouseDataPage::OnOK();
}

void CHousePage6::LoadFromRecord() {
    if (!m_pData) return;
    m_value = m_pData->m_value62;
    m_edit.SetDecimals(2);
    m_preset.LoadItemsWithValuesSelectInt(6668, 6669, 6670, m_pData->m_code61, 0);
    m_preset.SetValueControl(IDC_VALUE);
    m_preset.SetUseEnable();
    m_preset.SetItemKind(4, app::CPopupList::kUserSpecified);
    m_preset.LinkControl(IDC_VALUE, 4);
}

void CHousePage6::SaveToRecord() {
    if (!m_pData) return;
    m_pData->m_value62 = m_value;
    // An empty selection is stored as code 0.
    m_pData->m_code61 = static_cast<std::int16_t>(m_preset.GetCurSel() >= 0 ? m_preset.GetSelectedKeyInt() : 0);
}

void CHousePage6::OnPresetChanged() {
    MarkModified(GetDocument());
    SetModified(true);
    SaveToRecord();
}

void CHousePage6::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!m_quiet && m_initialised && code == dv::CBN_SELENDOK && child->GetDlgCtrlID() == IDC_PRESET)
        return OnPresetChanged();
    app::CEditorPage::OnChildNotify(child, code);
}
