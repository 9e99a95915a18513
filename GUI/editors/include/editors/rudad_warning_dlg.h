// The warning before a house enters one of the standard's program modes
// (template 674), with a box that stops the warning for the future.
#pragma once
#include "docview/dialog.h"

class CRudadWarningDlg : public dv::CDialog {
public:
    enum : unsigned { IDD = 674, IDC_STOP = 1008 };
    explicit CRudadWarningDlg(dv::CWnd* parent = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    int m_check = 0;
};
