// The footprint of the house: length, width and an option, with the area
// shown as the user types (template 635).
#pragma once
#include "controls/edit_controls.h"
#include "docview/dialog.h"

class CHouseData;

class CFootprintDialog : public dv::CDialog {
public:
    enum : unsigned {
        IDD = 635, IDC_LENGTH = 1505, IDC_WIDTH = 1506, IDC_AREA = 1063, IDC_OPTION = 1508, IDC_UNIT1 = 1195,
        IDC_UNIT2 = 1197, IDC_AREA_UNIT = 1198
    };
    explicit CFootprintDialog(dv::CWnd* parent = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void InitValues();
    void UpdateArea();

    dv::CDocument* m_pDoc = nullptr;
    CHouseData* m_pData = nullptr;
    float m_length = 0, m_width = 0;
    int m_option = 0;
    app::CNumericEdit m_lengthEdit, m_widthEdit, m_areaEdit;
};
