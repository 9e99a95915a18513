// The window editor (template 167): name, code, owner, facing, number of
// identical windows, size, tilt and shading inputs, and the RSI, solar heat
// gain coefficient and energy rating the core computes for the code (with
// the standard's pass or fail in program mode 1).
#pragma once
#include "editors/envelope_page.h"

class CWindowData;

class CWindowPage : public CEnvelopePage {
public:
    enum : unsigned {
        IDD = 167,
        IDC_LABEL = 1077, IDC_CODE = 1078, IDC_OWNER = 1072, IDC_FACING = 1033, IDC_TILT_LIST = 1034,
        IDC_COUNT = 1062, IDC_WIDTH = 1061, IDC_HEIGHT = 1074, IDC_AREA = 1063, IDC_TILT = 1076, IDC_FACTOR = 1079,
        IDC_LENGTH_A = 1075, IDC_LENGTH_B = 1065, IDC_EXTRA_RSI = 1066, IDC_RSI = 1064, IDC_SHGC = 1067,
        IDC_RATING = 1068, IDC_PASS = 1069, IDC_PASS_LABEL = 1483
    };
    CWindowPage(CWindowData* record, void* parent);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void AfterInit() override;
    // area = width x height x count (m2 from mm, ft2 from inches).
    float TotalArea() const;
    void AreaStep(bool mark);
    void TiltStep(bool mark);
    void Calculate();
    void OnFieldChanged();
    CWindowData* Data() const;

    float m_count = 0, m_width = 0, m_height = 0, m_area = 0, m_tilt = 0, m_factor = 0, m_lengthA = 0, m_lengthB = 0,
          m_extraRsi = 0, m_rsi = 0, m_shgc = 0, m_rating = 0;
    CString m_pass;
    float m_parameter = 2.79f;
    // The core's call count (tests).
    int m_calls = 0;
    app::CPopupList m_code, m_owner, m_facing, m_tiltList;
    app::CNumericEdit m_countEdit, m_widthEdit, m_heightEdit, m_areaEdit, m_tiltEdit, m_factorEdit, m_lengthAEdit,
        m_lengthBEdit, m_extraRsiEdit, m_rsiEdit, m_shgcEdit, m_ratingEdit;
};

class CWindowSheet : public CEnvelopeSheet {
public:
    CWindowSheet();
};
