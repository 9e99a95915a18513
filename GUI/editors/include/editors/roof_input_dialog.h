// The roof cavity inputs of the house record: two roof surfaces (area,
// sheathing and exterior material by list or resistance), the cavity's
// volume and ventilation rate (template 160).
#pragma once
#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "docview/dialog.h"

class CHouseData;

class CRoofInputDialog : public dv::CDialog {
public:
    enum : unsigned {
        IDD = 160, IDC_SHEATH1 = 1047, IDC_SHEATH2 = 1052, IDC_EXT1 = 1049, IDC_EXT2 = 1054, IDC_AREA1 = 1046,
        IDC_AREA2 = 1051, IDC_SHEATH_RSI1 = 1048, IDC_SHEATH_RSI2 = 1053, IDC_EXT_RSI1 = 1050,
        IDC_EXT_RSI2 = 1055, IDC_VOLUME = 1056, IDC_VENT = 1059
    };
    explicit CRoofInputDialog(dv::CWnd* parent = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

    dv::CDocument* m_pDoc = nullptr;
    CHouseData* m_pData = nullptr;
    // Areas, sheathing and exterior resistances of the two surfaces, the
    // volume and the ventilation rate, in the order of kEdits.
    static const unsigned kEdits[8];
    float m_value[8] = {};
    app::CNumericEdit m_edit[8];
    app::CPopupList m_sheath1, m_sheath2, m_ext1, m_ext2;
};
