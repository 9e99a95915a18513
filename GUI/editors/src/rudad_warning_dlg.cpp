/*
 * A dialog that exchanges a single check box with m_check.
 */
#include "rt/std_common.h"

#include "editors/rudad_warning_dlg.h"

CRudadWarningDlg::CRudadWarningDlg(dv::CWnd* parent) : dv::CDialog(IDD, parent) {}

void CRudadWarningDlg::DoDataExchange(dv::CDataExchange* dx) { dv::DDX_Check(dx, IDC_STOP, m_check); }
