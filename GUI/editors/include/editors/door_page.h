// The door editor (template 165): label, door type with its preset RSI, the
// wall or foundation holding the door, height and width in millimetres or
// inches, the area, and the part adjoining an attached garage.
#pragma once
#include "editors/envelope_page.h"

class CDoorData;

class CDoorPage : public CEnvelopePage {
public:
    enum : unsigned {
        IDD = 165,
        IDC_LABEL = 1071, IDC_TYPE = 1073, IDC_LOCATION = 1072, IDC_HEIGHT = 1061, IDC_WIDTH = 1074,
        IDC_AREA = 1063, IDC_RSI = 1064, IDC_GARAGE = 1036, IDC_GARAGE_AREA = 1065
    };
    CDoorPage(CDoorData* record, void* upgrade);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void UpdateArea();
    void OnGarageChanged();
    void OnGarageAreaKillFocus();
    CDoorData* Data() const;
    // Millimetres (metric) or inches per length unit.
    float Factor() const { return m_unit == 0 ? 1000.0f : 12.0f; }

    float m_height = 0, m_width = 0, m_area = 0, m_rsi = 0, m_garageArea = 0;
    bool m_garageShown = false;
    app::CPopupList m_type, m_location, m_garage;
    app::CNumericEdit m_heightEdit, m_widthEdit, m_areaEdit, m_rsiEdit, m_garageAreaEdit;
};

class CDoorSheet : public CEnvelopeSheet {
public:
    CDoorSheet();
};
