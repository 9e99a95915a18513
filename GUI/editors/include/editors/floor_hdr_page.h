// The floor-header editor (template 480): label, facing, code, height,
// length, area and the effective RSI the core computes from the code.
#pragma once
#include "editors/envelope_page.h"

class CFloorHdrData;

class CFloorHdrPage : public CEnvelopePage {
public:
    enum : unsigned {
        IDD = 480,
        IDC_LABEL = 1058, IDC_TYPE = 1033, IDC_CODE = 1034, IDC_HEIGHT = 1061, IDC_LENGTH = 1062, IDC_AREA = 1063,
        IDC_RSI = 1064
    };
    CFloorHdrPage(CFloorHdrData* record, void* upgrade);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void AfterInit() override;
    void UpdateArea();
    void ComputeRsi();
    void OnFieldChanged();
    void OnDimensionKillFocus();
    CFloorHdrData* Data() const;
    // INTVAL(1) of the core: 2 for a header in a wall, 14 otherwise.
    int ComponentKind() const;

    float m_height = 0, m_length = 0, m_area = 0, m_rsi = 0;
    // The height and length the page last showed.
    float m_shownHeight = 0, m_shownLength = 0;
    app::CPopupList m_type, m_code;
    app::CNumericEdit m_heightEdit, m_lengthEdit, m_areaEdit, m_rsiEdit;
};

class CFloorHdrSheet : public CEnvelopeSheet {
public:
    CFloorHdrSheet();
};
