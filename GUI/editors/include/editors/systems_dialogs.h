// The small dialogs of the heating pages: the heat pump's twelve monthly
// temperatures (template 249) and a supplementary heater's twelve monthly
// values, as percentages or hours a day (template 620).
#pragma once
#include "controls/edit_controls.h"
#include "docview/dialog.h"

class CHeatCoolData;
namespace dv {
class CDocument;
}

class CHPTempDlg : public dv::CDialog {
public:
    enum : unsigned { IDD = 249, IDC_FIRST = 1331 };
    explicit CHPTempDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnOK() override;
    // Set by the caller before the modal run.
    CHeatCoolData* m_pData = nullptr;
    dv::CDocument* m_pDoc = nullptr;
    float m_temp[12] = {};
    app::CNumericEdit m_edit[12];
};

class CSupplMonthlyDlg : public dv::CDialog {
public:
    enum : unsigned { IDD = 620, IDC_FIRST = 1331 };
    explicit CSupplMonthlyDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    float m_value[12] = {};
    int m_percent = 0;
    int m_readOnly = 0;
    app::CNumericEdit m_edit[12];
};
using SupplMonthlyDlg = CSupplMonthlyDlg;
