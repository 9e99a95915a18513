// The natural air infiltration editor: page 1 (template 228) the air
// tightness, house volume and the site around the house, with the air
// change at 50 Pa and the leakage area the core's air-tightness set-up
// computes; page 2 (template 229) the weather station's site and the
// leakage distribution.
#pragma once
#include "editors/envelope_page.h"

namespace qor {
struct StandardConditions;
}

class CNatAirData;

class CNatAirPage1 : public CEnvelopePage {
public:
    enum : unsigned {
        IDD = 228,
        IDC_TYPE = 1213, IDC_TEST = 1220, IDC_TEST_TEXT = 1430, IDC_TERRAIN = 1216, IDC_SHIELD_WALLS = 1218,
        IDC_SHIELD_FLUE = 1219, IDC_KNOWN = 1221, IDC_EXTRA_LIST = 1178, IDC_RULE = 1222, IDC_VOLUME = 1212,
        IDC_ACH = 1214, IDC_LEAKAGE = 1215, IDC_HEIGHT = 1217, IDC_EXTRA = 1661, IDC_CRAWL = 1503
    };
    explicit CNatAirPage1(CNatAirData* record);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void AfterInit() override;
    void EnablingRules();
    void AirTightnessStep();
    void ExtraListRule(bool mark);
    bool StandardMode() const;
    // The run's own conditions of the rating modes and the energy audit.
    const qor::StandardConditions* RunConditions() const;
    std::string TypeKey() const { return m_type.GetSelectedKeyString(0); }
    CNatAirData* Data() const;

    float m_height = 0, m_volume = 0, m_ach = 0, m_leakage = 0, m_extra = 0;
    int m_crawl = 0;
    app::CPopupList m_type, m_test, m_terrain, m_shieldWalls, m_shieldFlue, m_known, m_extraList, m_rule;
    app::CNumericEdit m_heightEdit, m_volumeEdit, m_achEdit, m_leakageEdit, m_extraEdit;
    app::CCheckBox m_crawlCheck;
};

class CNatAirPage2 : public CEnvelopePage {
public:
    enum : unsigned {
        IDD = 229,
        IDC_HEIGHT = 1061, IDC_TERRAIN = 1216, IDC_DISTRIBUTION = 1217, IDC_CEILING = 1222, IDC_WALLS = 1065,
        IDC_FLOOR = 1066
    };
    explicit CNatAirPage2(CNatAirData* record);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    CNatAirData* Data() const;

    float m_height = 0, m_ceiling = 0, m_walls = 0, m_floor = 0;
    app::CPopupList m_terrain, m_distribution;
    app::CNumericEdit m_heightEdit, m_ceilingEdit, m_wallsEdit, m_floorEdit;
};

class CNatAirSheet : public CEnvelopeSheet {
public:
    CNatAirSheet();
};
