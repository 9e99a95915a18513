/*
 * Two dialogs that each edit twelve monthly values through edits with consecutive ids. The
 * temperature dialog copies the record into m_temp on opening and writes it back in OnOK, while
 * the other works on m_value alone.
 */
#include "rt/std_common.h"

#include "editors/systems_dialogs.h"

#include "editor_util.h"
#include "model/heatcool_data.h"

using namespace editors;

bool CHPTempDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    SetDlgItemText(1195, UnitLabel(m_pDoc, 2813));
    SetDlgItemText(1196, UnitLabel(m_pDoc, 2813));
    if (m_pData)
        for (int m = 0; m < 12; ++m) m_temp[m] = m_pData->groundTemperatures[m];
    const int units = UnitSystemOf(m_pDoc);
    for (auto& e : m_edit) {
        // Ground temperatures may be below zero, so the sign has to be allowed as well as the
        // range from -60.
        e.AllowNegative();
        e.SetDecimals(2);
        e.SetRangeConverted(-60, 80, -60, 80, 13, units);
    }
    UpdateData(false);
    return true;
}

void CHPTempDlg::DoDataExchange(dv::CDataExchange* dx) {
    for (int m = 0; m < 12; ++m) {
        dv::DDX_Control(dx, IDC_FIRST + m, m_edit[m]);
        // A month whose edit does not exist yet is skipped, and its member keeps its value.
        if (!m_edit[m].IsWindow()) continue;
        dx->m_bSaveAndValidate ? void(m_temp[m] = m_edit[m].GetValue()) : m_edit[m].SetValue(m_temp[m]);
    }
}

void CHPTempDlg::OnOK() {
    UpdateData(true);
    // Without a record the dialog still closes with OK and the values stay in m_temp.
    if (m_pData)
        for (int m = 0; m < 12; ++m) m_pData->groundTemperatures[m] = m_temp[m];
    EndDialog(dv::IDOK);
}

bool CSupplMonthlyDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    const CString label = Text(m_percent ? 32860 : 32865);
    SetDlgItemText(1358, label);
    SetDlgItemText(1359, label);
    for (int m = 0; m < 12; ++m) {
        m_edit[m].SetDecimals(1);
        // The same dialog serves percentages, up to 100, and values up to 24, as m_percent
        // decides.
        m_edit[m].SetRangeInt(0, m_percent ? 100 : 24);
        if (m_readOnly) m_edit[m].EnableWindow(false);
    }
    UpdateData(false);
    return true;
}

void CSupplMonthlyDlg::DoDataExchange(dv::CDataExchange* dx) {
    for (int m = 0; m < 12; ++m) {
        dv::DDX_Control(dx, IDC_FIRST + m, m_edit[m]);
        if (!m_edit[m].IsWindow()) continue;
        dx->m_bSaveAndValidate ? void(m_value[m] = m_edit[m].GetValue()) : m_edit[m].SetValue(m_value[m]);
    }
}
