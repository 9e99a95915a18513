/*
 * Confirms a dialog, keeping its radio value.
 */
#include "rt/std_common.h"

#include "controls/small_windows.h"

namespace app {

void CNewCodeDlg::OnOK() {
    // On failure the dialog stays open, m_nResult unchanged.
    if (!UpdateData(true)) return;
    m_nResult = m_nRadio;
    EndDialog(dv::IDOK);
}

}  // namespace app
