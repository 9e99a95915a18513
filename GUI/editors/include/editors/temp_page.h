// The temperatures editor (template 185): set points of the main floors,
// the basement's heating, cooling and thermostat with its temperature, the
// design temperatures and the crawl space's heating.  The standard's
// program modes show fixed values and lock them; the rating and
// energy-audit modes show the run's, greyed, and keep the house's own.
#pragma once
#include "editors/envelope_page.h"

class CTempData;
namespace qor {
struct StandardConditions;
}

class CTempPage : public CEnvelopePage {
public:
    enum : unsigned {
        IDD = 185,
        IDC_BSMT_HEATED = 1125, IDC_BSMT_COOLED = 1126, IDC_BSMT_THERMOSTAT = 1127, IDC_CRAWL_HEATED = 1131,
        IDC_MAIN_HEATING = 1123, IDC_MAIN_COOLING = 1064, IDC_RISE = 1124, IDC_BSMT_TEMP = 1128, IDC_HEAT = 1129,
        IDC_COOL = 1065, IDC_APPLY = 1130, IDC_CRAWL_TEMP = 1132
    };
    explicit CTempPage(CTempData* record);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void ShowLoadedRecord() override;
    CTempData* Data() const;
    // The temperatures a program mode's run takes in place of the house's
    // while the record keeps its own (the rating and energy-audit modes);
    // null in the general modes and in those whose house check resets them.
    const qor::StandardConditions* RunTemperatures() const;

    float m_mainHeating = 0, m_mainCooling = 0, m_basement = 0, m_heat = 0, m_cool = 0, m_crawlTemp = 0;
    int m_bsmtHeated = 0, m_bsmtCooled = 0, m_bsmtThermostat = 0, m_crawlHeated = 0;
    app::CPopupList m_rise, m_apply;
    app::CNumericEdit m_mainHeatingEdit, m_mainCoolingEdit, m_basementEdit, m_heatEdit, m_coolEdit, m_crawlTempEdit;
    app::CCheckBox m_bsmtHeatedCheck, m_bsmtCooledCheck, m_bsmtThermostatCheck, m_crawlHeatedCheck;
};

class CTempSheet : public CEnvelopeSheet {
public:
    CTempSheet();
};
