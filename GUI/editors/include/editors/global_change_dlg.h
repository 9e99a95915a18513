// Asks for one number within limits (template 274): the house summary's
// change of a whole column.
#pragma once
#include "controls/edit_controls.h"
#include "docview/dialog.h"

class CGlobalChangeDlg : public dv::CDialog {
public:
    enum : unsigned { IDD = 274, IDC_VALUE = 1082 };
    explicit CGlobalChangeDlg(dv::CWnd* parent = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

    float m_value = 0;
    float m_max = 0, m_min = 0;
    float m_suggestedMax = 0, m_suggestedMin = 0;
    app::CNumericEdit m_edit;
};

// What the summary's global change runs: the dialog with the limits, the
// value after OK, -1 after Cancel.
float RunGlobalChange(float min, float max, float suggestedMin, float suggestedMax);
