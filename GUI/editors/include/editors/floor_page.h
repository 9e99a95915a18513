// The exposed-floor editor (template 166): label, code, length, area, the
// effective RSI the core computes from the code, and the part adjoining an
// attached garage.
#pragma once
#include "editors/envelope_page.h"

class CFloorData;

class CFloorPage : public CEnvelopePage {
public:
    enum : unsigned {
        IDD = 166,
        IDC_LABEL = 1075, IDC_CODE = 1076, IDC_LENGTH = 1068, IDC_AREA = 1063, IDC_RSI = 1064, IDC_GARAGE = 1036,
        IDC_GARAGE_AREA = 1065
    };
    CFloorPage(CFloorData* record, void* upgrade);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void AfterInit() override { ComputeRsi(); }
    void ComputeRsi();
    void OnFieldChanged();
    void OnGarageChanged();
    void OnGarageAreaKillFocus();
    CFloorData* Data() const;

    float m_length = 0, m_area = 0, m_rsi = 0, m_garageArea = 0;
    bool m_garageShown = false;
    app::CPopupList m_code, m_garage;
    app::CNumericEdit m_lengthEdit, m_areaEdit, m_rsiEdit, m_garageAreaEdit;
};

class CFloorSheet : public CEnvelopeSheet {
public:
    CFloorSheet();
};
