// The hot water editor: the primary and secondary water-heating pages, the
// solar hot water page and the fuel-cell page that come with the detailed
// simulation options.
#pragma once
#include <string>

#include "editors/systems_page.h"
#include "model/system_data.h"

class CHotWaterSDHWPage;
class CFuelCellPage;

class CHotWaterSheet : public CSystemsSheet {
public:
    CHotWaterSheet();
    CHotWaterSDHWPage* m_pSolar = nullptr;
    CFuelCellPage* m_pFuelCell = nullptr;
};

class CHotWaterPage : public CRecordPageT<CHotWaterData> {
public:
    // The fuel "None" of the fuel list (no water heater).
    static constexpr int kNoFuel = 7;
    enum : unsigned { IDD = 227, IDC_FUEL = 1205, IDC_TANK = 1084, IDC_VOLPRESET = 1085, IDC_EFPRESET = 1086,
                      IDC_OPTION3 = 1087, IDC_VOLUME = 1206, IDC_EF = 1169, IDC_BLANKET = 1207, IDC_PILOT = 1209,
                      IDC_FLUE = 1210, IDC_SHARED = 1211, IDC_FLUEOPT = 1008, IDC_FUELCELL = 1011,
                      IDC_MAKER = 1203, IDC_MODEL = 1204 };
    CHotWaterPage(CHotWaterData* record, int system, unsigned caption = 0)
        : CRecordPageT<CHotWaterData>(IDD, record, caption), m_system(system) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnShow() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void ReloadTankTypes();
    void RequestEquipmentDefaults(int code);
    void RememberSelections();
    void UpdateControlStates();
    // The solar page's model option as the water-heating pages follow it:
    // 1 the first option, 0 the second, -1 without the detailed options
    // or without a solar page.
    int SolarModel() const;
    // What each system page shows and lets the user edit for a solar
    // system of either model option, and without one.
    void ShowSolarModel(bool first);
    void ShowWithoutSolar();
    void UpdateSolarPage();
    void UpdateFuelCellPage();
    void UpdateTabCaptions();
    void OnFuelChanged();
    void OnVolumePresetChanged();
    // The volume preset's defaults (a solar system asks for those of an
    // electric tank), without marking anything modified.
    void ApplyVolumePreset();
    void OnFuelCellCheckClicked();
    CHotWaterSheet* Sheet() const { return dynamic_cast<CHotWaterSheet*>(View()); }
    bool FurnaceOrBoiler() const;
    // The tank-type list of a fuel (texts id; keys are the next id), 0 for none.
    static unsigned TankTypeList(int fuel);

    int m_system;
    bool m_combination = false, m_disabled = false;
    int m_prevFuel = 0, m_prevTank = 0, m_prevVolume = 0;
    float m_volume = 0, m_ef = 0, m_blanket = 0, m_pilot = 0, m_flue = 0, m_shared = 0;
    int m_flueOpt = 0, m_fuelCell = 0;
    // The fuel-cell box may be ticked (set by loading: the detailed
    // options, the primary page, a fuel-cell mode that allows it and no
    // combination system).
    bool m_fuelCellAllowed = false;
    std::string m_maker, m_model;
    app::CPopupList m_fuel, m_tank, m_volPreset, m_efPreset, m_option3;
    app::CNumericEdit m_volEdit, m_efEdit, m_blanketEdit, m_pilotEdit, m_flueEdit, m_sharedEdit;
    // A defaults request is running (shared by every hot water page).
    static int s_requesting;
};

class CHotWaterSDHWPage : public CRecordPageT<CHotWaterData> {
public:
    enum : unsigned { IDD = 770, IDC_TYPE = 1087, IDC_FIRST_OPTION = 1000, IDC_COLLECTOR = 1008,
                      IDC_LIST2 = 1019, IDC_LIST3 = 1021, IDC_PICTURE = 1840, IDC_DESCRIPTION = 1853 };
    static constexpr int kEdits = 17;
    static const unsigned kEditIds[kEdits];
    explicit CHotWaterSDHWPage(CHotWaterData* record = nullptr) : CRecordPageT<CHotWaterData>(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void UpdateControlStates();
    // The record's fields in the order of kEditIds.
    float* Field(int i);
    static const float kDefaults[kEdits];
    static std::string Description(int type, bool french);
    int m_option = 0;
    float m_value[kEdits] = {};
    app::CPopupList m_type, m_collector, m_list2, m_list3;
    app::CNumericEdit m_edit[kEdits];
};
