// The wall editor (template 163): label, wall and lintel codes, facing,
// counts, height, perimeter, area, the effective RSI the core computes from
// the codes, and the part of the wall adjoining an attached garage.
#pragma once
#include "editors/envelope_page.h"

class CWallData;

class CWallPage : public CEnvelopePage {
public:
    enum : unsigned {
        IDD = 163,
        IDC_LABEL = 1058, IDC_FACING = 1033, IDC_CODE = 1034, IDC_LINTEL = 1035, IDC_GARAGE = 1036,
        IDC_COUNTA = 1059, IDC_COUNTB = 1060, IDC_HEIGHT = 1061, IDC_PERIMETER = 1062, IDC_AREA = 1063,
        IDC_RSI = 1064, IDC_GARAGE_AREA = 1065
    };
    CWallPage(CWallData* record, int objectId, void* parent);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnOK() override;
    void AfterInit() override { ComputeRsi(); }
    void ComputeRsi();
    void UpdateArea();
    void OnFieldChanged();
    void OnGarageChanged();
    void OnGarageAreaKillFocus();
    CWallData* Data() const;

    int m_objectId;
    float m_countA = 0, m_countB = 0, m_height = 0, m_perimeter = 0, m_area = 0, m_rsi = 0, m_garageArea = 0;
    app::CPopupList m_facing, m_code, m_lintel, m_garage;
    app::CNumericEdit m_countAEdit, m_countBEdit, m_heightEdit, m_perimeterEdit, m_areaEdit, m_rsiEdit, m_garageAreaEdit;
};

class CWallSheet : public CEnvelopeSheet {
public:
    CWallSheet();
};

// Loads a facing list of walls and floor headers: the orientation names
// with keys one above the windows' keys, after a first item (key 1) for a
// component whose windows face different ways.
void LoadFacingList(app::CPopupList& list, int key);
// The live windows below a component (through the link chain) and the
// facing they share, 0 when they differ or there are none.
int CountWindowsBelow(CHouseDoc& doc, int id, int* common);
