/*
 * Asks for one number in a modal dialog and holds it to hard limits before OK closes it.
 * RunGlobalChange sets the limits, runs the dialog and returns the value, or -1 on cancel.
 */
#include "rt/std_common.h"

#include "editors/global_change_dlg.h"

#include "editor_util.h"

using namespace editors;

CGlobalChangeDlg::CGlobalChangeDlg(dv::CWnd* parent) : dv::CDialog(IDD, parent) {}

void CGlobalChangeDlg::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_VALUE, m_edit);
    if (!m_edit.IsWindow()) return;
    if (dx->m_bSaveAndValidate)
        m_value = m_edit.GetValue();
    else
        m_edit.SetValue(m_value);
}

bool CGlobalChangeDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    m_edit.SetDecimals(2);
    // Shown again because the first exchange ran before the decimals were set.
    m_edit.SetValue(m_value);
    return true;
}

void CGlobalChangeDlg::OnOK() {
    // Two zero limits mean no limits.
    if (m_max == 0 && m_min == 0) return dv::CDialog::OnOK();
    const float v = m_edit.GetValue();
    const int d = 2;
    // The pattern is built with the edit's decimals, then filled with the
    // hard limits in both pairs.
    const std::string pattern = "This entry is out of range (min=%." + std::to_string(d) + "f, max=%." +
                                std::to_string(d) + "f). (Suggestion min=%." + std::to_string(d) + "f, max=%." +
                                std::to_string(d) + "f)";
    const CString message = FillNumbers(pattern, {m_min, m_max, m_min, m_max});
    if (v > m_max) {
        ShowMessage(message);
        // With a maximum of 100 and a suggested 80, an entry of 150 becomes 80 and the dialog
        // stays open. A zero suggestion falls back to the hard limit.
        m_edit.SetValue(m_suggestedMax != 0 ? m_suggestedMax : m_max);
        return;
    }
    if (v < m_min) {
        ShowMessage(message);
        m_edit.SetValue(m_suggestedMin != 0 ? m_suggestedMin : m_min);
        return;
    }
    dv::CDialog::OnOK();
}

float RunGlobalChange(float min, float max, float suggestedMin, float suggestedMax) {
    CGlobalChangeDlg dlg;
    dlg.m_min = min, dlg.m_max = max, dlg.m_suggestedMin = suggestedMin, dlg.m_suggestedMax = suggestedMax;
    return dlg.DoModal() == dv::IDOK ? dlg.m_value : -1.0f;
}
