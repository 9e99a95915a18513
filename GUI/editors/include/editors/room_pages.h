// The room editors: the sheets of rooms, garages and basement rooms
// (component types 20, 21, 22) with their main page, the four dwelling-unit
// pages a room of a multi-unit house adds (base loads, heating, hot water,
// ventilation), and the zone sheet (type 24) with its page.
#pragma once
#include <string>

#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "editors/component_page.h"

class CRoomBase;
class CRoomData;
class CRoomPage2;
class CRoomPage3;
class CRoomPage4;
class CRoomPage5;

// The main page of a room, garage, basement room or zone.  The zone page
// derives from it and changes what its Algorithms say differs.
class CRoomPage : public CComponentPageOf<CRoomBase> {
public:
    enum : unsigned {
        IDD = 728,
        IDC_NAME = 1486, IDC_LEVEL = 1484, IDC_TYPE = 1485, IDC_FOUNDATION = 1487, IDC_FOUNDATION_LABEL = 1557,
        IDC_GARAGE_KIND = 1072, IDC_GARAGE_PICTURE = 1509, IDC_STOREYS = 1488, IDC_HEIGHT = 1061, IDC_LENGTH = 1074,
        IDC_WIDTH = 1174, IDC_GARAGE_LEVEL = 1535, IDC_GARAGE_WIDTH = 1533, IDC_GARAGE_LENGTH = 1534,
        IDC_HEATING_NO = 1746, IDC_HEATING_YES = 1747, IDC_HOTWATER_NO = 1098, IDC_HOTWATER_YES = 1099,
        IDC_VENT_NO = 1100, IDC_VENT_YES = 1101, IDC_AREA_NO = 1105, IDC_AREA_YES = 1106,
        IDC_WIDTH_LABEL = 1784, IDC_LENGTH_LABEL = 1785, IDC_WIDTH_UNIT = 1200,
        IDC_FLOOR_AREA = 1031, IDC_PERIMETER = 1034, IDC_VOLUME = 1035, IDC_AG = 1838, IDC_BG = 1839
    };
    // The controls of the page by role, so that the zone page can give its own.
    struct Ids {
        unsigned name, level, type, foundation, foundationLabel, height, length, width, areaNo, areaYes, widthLabel,
            lengthLabel, widthUnit, floorArea, perimeter, volume;
        unsigned counts[6], gross[6], net[5];
        unsigned widthText, lengthText, areaWidthText, areaLengthText;
    };
    static const Ids kRoomIds;

    CRoomPage(CRoomBase* record, int kind, unsigned caption);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    bool OnShow() override;
    void OnOK() override;
    bool OnApply() override;

    void LoadFromRecord() override;
    void SaveToRecord() override;
    virtual void RefreshValues();
    virtual void UpdateOptionalPages();
    virtual void UpdateLabels();
    void UpdateWidthMode();
    virtual void UpdateUnitEnabling();
    void ApplyGarageDefaults(int sizeKey, int kindKey);
    virtual void FillFoundationList();
    void FillStoreysList();
    virtual void UpdateVentilationVolume();
    virtual void OnChanged();
    virtual void OnLevelChanged();
    void OnNameCommit();
    // Hint 8 reloads the values; every update shows the object's name.
    void OnSheetUpdate(long hint);
    void Refresh() override { OnSheetUpdate(app::HINT_RELOAD); }

    // Rounds to two decimals as the page shows values.
    static float Round2(float v);

    CRoomData* Room() const;
    int m_kind;
    unsigned m_captionId;
    bool m_imperial = false, m_murb = false;
    std::string m_name;
    float m_height = 0, m_length = 0, m_width = 0;
    float m_derivedLength = 0, m_derivedWidth = 0;
    int m_counts[6] = {};
    float m_gross[6] = {}, m_net[5] = {};
    float m_floorArea = 0, m_perimeter = 0, m_volume = 0, m_aboveGrade = 0, m_belowGrade = 0;
    float m_garageLevel = 0, m_garageLength = 0, m_garageWidth = 0;
    int m_ownHeating = 0, m_ownHotWater = 0, m_ownVentilation = 0, m_areaMode = 0;
    app::CPopupList m_level, m_type, m_foundation, m_garageKind, m_storeys;
    app::CNumericEdit m_heightEdit, m_lengthEdit, m_widthEdit, m_garageLevelEdit, m_garageLengthEdit,
        m_garageWidthEdit;
    app::CNumericEdit m_display[20];

protected:
    CRoomPage(unsigned idd, CRoomBase* record, int kind, unsigned caption, const Ids& ids);
    void ShowLoadedRecord() override;
    const Ids& m_ids;
};

// A sheet with slots for the four dwelling-unit pages (null while a page
// is absent).
class CRoomUnitSheet : public app::CPropSheetView {
public:
    // Takes every unit page out of the sheet and deletes it.
    void DropUnitPages();
    CRoomPage5* m_pPage5 = nullptr;
    CRoomPage2* m_pPage2 = nullptr;
    CRoomPage3* m_pPage3 = nullptr;
    CRoomPage4* m_pPage4 = nullptr;
};

// The sheet of a room (type 20): with the unit pages of a multi-unit house.
class CRoomSheet : public CRoomUnitSheet {
public:
    CRoomSheet();
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
};

class CGarageSheet : public app::CPropSheetView {
public:
    CGarageSheet();
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
};

class CBsmtRoomSheet : public app::CPropSheetView {
public:
    CBsmtRoomSheet();
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
};

// The zone page: the room page of a single house, without room type,
// storeys, garage or unit controls.
class CZonePage : public CRoomPage {
public:
    enum : unsigned { IDD = 775, IDC_NAME = 1911, IDC_LEVEL = 1915, IDC_FOUNDATION = 1916, IDC_FOUNDATION_LABEL = 1919,
                      IDC_HEIGHT = 1970, IDC_LENGTH = 1964, IDC_WIDTH = 1965, IDC_AREA_NO = 1969, IDC_AREA_YES = 1968 };
    static const Ids kZoneIds;
    explicit CZonePage(CRoomBase* record);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void RefreshValues() override;
    void UpdateOptionalPages() override;
    void UpdateLabels() override {}
    void UpdateUnitEnabling() override;
    void FillFoundationList() override;
    void UpdateVentilationVolume() override {}
    void OnLevelChanged() override;
};

// Slots like a room sheet's; the zone page never fills them.
class CZoneSheet : public CRoomUnitSheet {
public:
    CZoneSheet();
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
};

// ---- the dwelling-unit pages

// A dwelling-unit page: it edits the room's record and takes the user's
// changes once it is set up.
class CRoomUnitPage : public CComponentPageOf<CRoomData> {
public:
    CRoomUnitPage(unsigned idd, CRoomData* record);
    // A user's change: the page's own follow-up, marks and save.
    virtual void OnChanged() = 0;

protected:
    // The page is filling itself, not set up yet, or has no record: a
    // control's notice is not the user's.
    bool NotTheUser() const { return m_quiet || !m_initialised || !m_pData; }
    // A list's selection was made.
    static bool Selected(unsigned code);
};

// Hot water of a unit: a primary and a secondary system.
class CRoomPage2 : public CRoomUnitPage {
public:
    enum : unsigned { IDD = 759 };
    explicit CRoomPage2(CRoomData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnChanged() override;
    void ReloadTankTypes();
    // The core's hot-water rules for a system (0 primary, 1 secondary).
    void UpdateSystem(int system, int operation);
    void EnablingStep(int system);
    // The energy source a system hands the core: the primary's keys above
    // 7 go as 5, the secondary's as they are.
    static int CoreSourceKey(int system, int key) { return system == 0 && key > 7 ? 5 : key; }

    std::string m_labels[2];
    float m_volume[2] = {}, m_factor[2] = {}, m_pilot[2] = {}, m_flue[2] = {}, m_rsi[2] = {}, m_source6 = 0;
    int m_previous[2][3] = {};
    app::CPopupList m_source[2], m_tank[2], m_volumeChoice[2], m_factorChoice[2];
    app::CNumericEdit m_edits[11];
};

// Space heating of a unit.
class CRoomPage3 : public CRoomUnitPage {
public:
    enum : unsigned { IDD = 760 };
    explicit CRoomPage3(CRoomData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void LoadLists();
    void ApplyHeatingDefaults();
    void LabelsAndEnabling();
    void ToggleCapacityUnit();
    void ShowCapacityUnit();
    void OnChanged() override;

    std::string m_label1, m_label2;
    float m_sizing = 0, m_efficiency = 0, m_pilot = 0, m_flue = 0, m_option1 = 0, m_option2 = 0, m_option3 = 0,
          m_capacity = 0;
    int m_efficiencyKind = 0, m_option1Flag = 0, m_option2Flag = 0, m_capacityInKw = 1;
    app::CPopupList m_systemType, m_source, m_equipment, m_option1Key, m_option2Key, m_option3Key, m_capacityKey;
    app::CNumericEdit m_edits[8];
};

// Ventilation of a unit.
class CRoomPage4 : public CRoomUnitPage {
public:
    enum : unsigned { IDD = 758 };
    explicit CRoomPage4(CRoomData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    bool OnShow() override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void ListStep();
    void Totals();
    void FlowModeStep();
    void DeviceStep();
    void OnChanged() override;
    float UnitVolume() const;

    float m_ach = 0, m_supplyTarget = 0, m_exhaustTarget = 0, m_flows[4] = {}, m_deviceFlow = 0, m_totalSupply = 0,
          m_totalExhaust = 0, m_temp[2] = {}, m_power[2] = {}, m_eff[2] = {}, m_auxPower = 0, m_percent = 0,
          m_fanPower = 0, m_secondaryPower = 0;
    bool m_locked = false;
    app::CPopupList m_flowMode, m_systemKind, m_systemType, m_secondaryKind, m_secondaryType, m_deviceKind;
    app::CNumericEdit m_edits[20];
};

// Internal gains and base loads of a unit.
class CRoomPage5 : public CRoomUnitPage {
public:
    enum : unsigned { IDD = 761 };
    explicit CRoomPage5(CRoomData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void EntryModeStep();
    void DefaultsStep();
    void EnablingStep();
    void HotWaterStep();
    void ApplianceStep();
    void HouseWideAppliance(int which);
    void ExhaustDevicesStep();
    void OnChanged() override;
    // The default hot-water use of a unit by the units of the house, in the
    // document's units.
    static float DefaultHotWaterUse(int units, int unitWord);

    int m_hotWaterEntered = 0;
    float m_hotWaterUse = 0;
    int m_temperature = 0;
    int m_occupants[3] = {};
    float m_shares[3] = {}, m_loads[3] = {}, m_levelZero = 0, m_appliance1 = 0, m_appliance2 = 0, m_load4 = 0;
    int m_appliance1Present = 0, m_appliance2Present = 0, m_exhaustDevices = 0;
    bool m_locked = false;
    app::CPopupList m_entry, m_appliance1Key, m_appliance2Key;
    app::CNumericEdit m_edits[15];

protected:
    void ShowLoadedRecord() override;
};
