// The space heating and cooling editor: its sheet and the eleven pages the
// system choices bring, the fuel-cell page and its fuel composition dialog.
#pragma once
#include <vector>
#include <string>

#include "editors/systems_page.h"
#include "model/heatcool_data.h"

class CHeatCoolPage2;
class CHeatCoolPage3;
class CHeatCoolPage4;
class CHeatCoolPage5;
class CHeatCoolPage6;
class CHeatCoolPage8;
class CHeatCoolPage10;
class CHeatCoolPage11;
class CFuelCellPage;

class CHeatCoolSheet : public CSystemsSheet {
public:
    CHeatCoolSheet();
    CHeatCoolPage2* m_pBaseboard = nullptr;
    CHeatCoolPage3* m_pFurnace = nullptr;
    CHeatCoolPage3* m_pBoiler = nullptr;
    CHeatCoolPage3* m_pCombination = nullptr;
    CHeatCoolPage4* m_pAirSource = nullptr;
    CHeatCoolPage4* m_pWaterSource = nullptr;
    CHeatCoolPage4* m_pGroundSource = nullptr;
    CHeatCoolPage5* m_pAirConditioner = nullptr;
    CHeatCoolPage6* m_pFireplaces = nullptr;
    CHeatCoolPage8* m_pRadiant = nullptr;
    CHeatCoolPage10* m_pDucts = nullptr;
    CHeatCoolPage11* m_pSupplementary1 = nullptr;
    CHeatCoolPage11* m_pSupplementary2 = nullptr;
    CFuelCellPage* m_pFuelCell = nullptr;
    int m_mechanicalCooling = 0;
    int m_coolingTypeChanged = 0;
    // -1 not yet known, 1 the heating capacity is calculated, 0 not.
    int m_capacityCalculated = -1;
};

// A page of the heating and cooling record.
class CHeatCoolPageBase : public CRecordPageT<CHeatCoolData> {
public:
    using CRecordPageT<CHeatCoolData>::CRecordPageT;
    CHeatCoolSheet* Sheet() const { return dynamic_cast<CHeatCoolSheet*>(View()); }
    // Program mode 1: the base-load credits follow the heating system.
    void ClearFirstBaseloadCredit();
    void RefreshDefaultBaseloadCredit();
    // The caption of a capacity unit button: "kW", else "btu/hr" ("btu/h"
    // in French).
    std::string CapacityCaption(int inKw) const;
    // The capacity's unit on its button, and the capacity edit's range:
    // 0 to 100 kW, or 0 to maxBtu BTU/h.
    void ShowCapacityUnit(unsigned button, app::CNumericEdit& capacity, int inKw, float maxBtu);
    // The unit button: the capacity shown converted into the other unit
    // with the factor 3412, the unit shown, the page changed.
    void ToggleCapacityUnit(float& capacity, int& inKw, unsigned button, app::CNumericEdit& edit, float maxBtu);
    // A capacity-kind list (6590/6591) with its stored key: its first item
    // lets the user give the capacity, its second the sizing factor; the
    // linked edits keep their values.
    static void LoadCapacityKind(app::CPopupList& list, int key, int fallback, unsigned capacityId, unsigned factorId);
    // A sizing factor: 0.75 to 2.0, two decimals.
    static void SetUpSizingFactor(app::CNumericEdit& factor);
    // The sizing factor the calculation takes for a stored one (outside
    // 0.9-1.4 the heating's 1.1, the cooling's 1.0), which the page shows;
    // the stored value is replaced only by another value than that.
    static float EffectiveSizingFactor(float stored, bool cooling);
    static void TakeSizingFactor(float shown, float& stored, bool cooling);
    // A heating efficiency in percent: 0 to 100, one decimal.
    static void SetUpEfficiency(app::CNumericEdit& efficiency);
    // The cooling system type list (6592/6593) with its sub-type list
    // (6594/6595): type item 2 unlocks the flow edit and its labels 1358
    // and 1196, item 1 the sub-type list and its label 1359.
    static void LoadCoolingType(app::CPopupList& type, int typeKey, app::CPopupList& subtype, int subtypeKey,
                                unsigned flowId, unsigned subtypeId);
    // The cooling edits' limits: the flow 0 to 10000 (converted), the
    // crankcase heater 0 to 20000 W, the sensible heat ratio 0.5 to 1.0 and
    // the glazing percentage 0 to 100 (suggested 0 to 60).
    static void SetCoolingRanges(app::CNumericEdit& flow, app::CNumericEdit& crankcase, app::CNumericEdit& shr,
                                 app::CNumericEdit& fglz, int units);
};

// The system choices (template 234).
class CHeatCoolPage1 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 234, IDC_HEAT0 = 1287, IDC_COMBO = 1292, IDC_FUELCELL = 1690, IDC_COOL0 = 1100,
                      IDC_RADIANT = 1291, IDC_FIREPLACES = 1009, IDC_DUCTS = 1010, IDC_SUPPL1 = 1011,
                      IDC_SUPPL2 = 1012 };
    static constexpr unsigned kHeatIds[6] = {1287, 1288, 1289, 1290, 1292, 1690};
    explicit CHeatCoolPage1(CHeatCoolData* record = nullptr) : CHeatCoolPageBase(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void RebuildPages();
    void OnHeatingChoice();
    void OnCombinationChoice();
    void OnFuelCellChoice();
    void OnCoolingChoice();
    void OnOptionalPage();

    int m_heating = -1, m_cooling = -1;
    int m_radiant = 0, m_fireplaces = 0, m_ducts = 0, m_suppl1 = 0, m_suppl2 = 0;

private:
    void lowerHotWaterFuel();
    void afterHeatingChange(bool combination);
};

// Electric baseboards (template 235).
class CHeatCoolPage2 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 235, IDC_KIND = 1296, IDC_CAPACITY = 1170, IDC_UNIT = 1177, IDC_EFFICIENCY = 1171,
                      IDC_FACTOR = 1172, IDC_MAKER = 1203, IDC_MODEL = 1204 };
    explicit CHeatCoolPage2(CHeatCoolData* record = nullptr) : CHeatCoolPageBase(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnUnitButton();
    void UpdateCapacityUnit();
    float m_capacity = 0, m_efficiency = 0, m_factor = 0;
    std::string m_maker, m_model;
    int m_inKw = 1;
    app::CPopupList m_kind;
    app::CNumericEdit m_capEdit, m_effEdit, m_factorEdit;
};

// Furnace (variant 0), boiler (1) or combination system (2) (template 236).
class CHeatCoolPage3 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 236, IDC_FUEL = 1205, IDC_EQUIPMENT = 1312, IDC_CAPKIND = 1300, IDC_CAPACITY = 1313,
                      IDC_UNIT = 1177, IDC_EFFICIENCY = 1171, IDC_STEADY = 1302, IDC_AFUE = 1314, IDC_FLUE = 1210,
                      IDC_PILOT = 1316, IDC_FACTOR = 1172, IDC_MAKER = 1203, IDC_MODEL = 1204, IDC_ESTAR = 1835,
                      IDC_VOLPRESET = 1591, IDC_VOLUME = 1206, IDC_EFPRESET = 1592, IDC_EF = 1593,
                      IDC_OPTION3 = 1594, IDC_TANKTEMP = 1590, IDC_PUMPKIND = 1301, IDC_PUMP = 1317,
                      IDC_PUMPFLAG = 1583 };
    enum Variant { Furnace = 0, Boiler = 1, Combination = 2 };
    explicit CHeatCoolPage3(CHeatCoolData* record = nullptr, int variant = Furnace, unsigned caption = 0)
        : CHeatCoolPageBase(IDD, record, caption), m_variant(variant) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnShow() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void LoadEquipmentList();
    void ApplyEquipmentDefaults();
    void UpdateCombinationEnergyFactor();
    void OnFuelChanged();
    void OnEquipmentChanged();
    void OnCapacityKindChanged();
    void OnUnitButton();
    void OnEfficiencyLeft();
    void OnVolumePresetChanged();
    void UpdateCapacityUnit();

    // Efficiency (%), flue diameter (mm) and pilot (MJ/day) of a fuel and
    // equipment key for a variant; false when the table has no row.
    struct Defaults {
        int efficiency = 100;
        float flue = 0, pilot = 0;
    };
    static Defaults EquipmentDefaults(int fuel, int equipment, int variant);
    // The tank volume of a preset key (2-6) in a unit system; -1 for none.
    static float PresetVolume(int key, int units);

    int m_variant;
    int m_units = 0;
    float m_lastEfficiency = 0;
    float m_capacity = 0, m_efficiency = 0, m_flue = 0, m_pilot = 0, m_factor = 1.0f, m_volume = 0, m_ef = 0,
          m_pump = 0, m_tankTemp = 60;
    int m_effKind = -1, m_pumpFlag = 0, m_estar = 0, m_inKw = 1;
    std::string m_maker, m_model;
    app::CPopupList m_fuel, m_equipment, m_capKind, m_volPreset, m_efPreset, m_option3, m_pumpKind;
    app::CNumericEdit m_capEdit, m_effEdit, m_flueEdit, m_pilotEdit, m_factorEdit, m_volEdit, m_efEdit, m_pumpEdit,
        m_tempEdit;
    static int s_inEnergyFactor;
};

// Heat pump: air-source (0), water-source (1), ground-source (2) (template 237).
class CHeatCoolPage4 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 237, IDC_FUNCTION = 1205, IDC_CAPACITY = 1313, IDC_UNIT = 1178, IDC_HSPF = 1174,
                      IDC_CUTKIND = 1184, IDC_CUTOFF = 1185, IDC_CRANKCASE = 1304, IDC_COOLTYPE = 1312,
                      IDC_SUBTYPE = 1307, IDC_FLOW = 1177, IDC_SEER = 1074, IDC_SEERKIND = 1099, IDC_SHR = 1305,
                      IDC_FGLZ = 1186, IDC_OPTION = 1096, IDC_PERFKIND = 1187, IDC_TEMPS = 1325, IDC_LENGTH = 1188,
                      IDC_MAKER = 1203, IDC_MODEL = 1204 };
    explicit CHeatCoolPage4(CHeatCoolData* record = nullptr, int variant = 0, unsigned caption = 0)
        : CHeatCoolPageBase(IDD, record, caption), m_variant(variant) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnShow() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void UpdateCoolingFunction();
    void OnUnitButton();
    void OnTemperatures();
    int m_variant;
    float m_capacity = 0, m_hspf = 0, m_cutoff = 0, m_crankcase = 0, m_flow = 0, m_seer = 0, m_shr = 0, m_fglz = 0,
          m_length = 0;
    int m_seerKind = -1, m_option = -1, m_inKw = 1;
    std::string m_maker, m_model;
    app::CPopupList m_function, m_cutKind, m_coolType, m_subtype, m_perfKind;
    app::CNumericEdit m_capEdit, m_hspfEdit, m_cutEdit, m_crankEdit, m_flowEdit, m_seerEdit, m_shrEdit, m_fglzEdit,
        m_lengthEdit;
};

// Air conditioner (template 238).
class CHeatCoolPage5 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 238, IDC_CAPKIND = 1217, IDC_CAPACITY = 1300, IDC_UNIT = 1177, IDC_FACTOR = 1172,
                      IDC_EFFICIENCY = 1171, IDC_EFFKIND = 1302, IDC_OPTION = 1298, IDC_COOLTYPE = 1297,
                      IDC_SUBTYPE = 1307, IDC_FLOW = 1306, IDC_CRANKCASE = 1304, IDC_SHR = 1305, IDC_FGLZ = 1309,
                      IDC_MAKER = 1203, IDC_MODEL = 1204 };
    explicit CHeatCoolPage5(CHeatCoolData* record = nullptr) : CHeatCoolPageBase(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnUnitButton();
    void UpdateCapacityUnit();
    float m_capacity = 0, m_factor = 0, m_efficiency = 0, m_flow = 0, m_crankcase = 0, m_shr = 0, m_fglz = 0;
    int m_effKind = -1, m_option = -1, m_inKw = 1;
    std::string m_maker, m_model;
    app::CPopupList m_capKind, m_coolType, m_subtype;
    app::CNumericEdit m_capEdit, m_factorEdit, m_effEdit, m_flowEdit, m_crankEdit, m_shrEdit, m_fglzEdit;

protected:
    void AttachRecord() override;
};

// Fireplaces (template 239).
class CHeatCoolPage6 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 239, IDC_KIND1 = 1292, IDC_KIND2 = 1293, IDC_DIAM1 = 1294, IDC_DIAM2 = 1295,
                      IDC_OPT1 = 1834, IDC_OPT2 = 1835 };
    explicit CHeatCoolPage6(CHeatCoolData* record = nullptr) : CHeatCoolPageBase(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void UpdateFireplace(int i);
    float m_diam[2] = {};
    int m_opt[2] = {};
    app::CPopupList m_kind[2];
    app::CNumericEdit m_diamEdit[2];
};

// Seasons and design months (template 240).
class CHeatCoolPage7 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 240, IDC_FIRST = 1067 };
    explicit CHeatCoolPage7(CHeatCoolData* record = nullptr) : CHeatCoolPageBase(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    app::CPopupList m_month[6];
};

// Radiant heating (template 276).
class CHeatCoolPage8 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 276, IDC_PERCENT0 = 1409, IDC_TEMP0 = 1230 };
    explicit CHeatCoolPage8(CHeatCoolData* record = nullptr) : CHeatCoolPageBase(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    float m_percent[6] = {}, m_temp[6] = {};
    app::CNumericEdit m_percentEdit[6], m_tempEdit[6];
};

// Fans (template 427).
class CHeatCoolPage9 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 427, IDC_MODE = 1315, IDC_POWERKIND = 1311, IDC_POWER = 1229, IDC_POWER2 = 1230,
                      IDC_COOLMODE = 1309, IDC_COOLKIND = 1310, IDC_FLOW = 1301, IDC_COOLPOWER = 1233,
                      IDC_OPTION = 1583 };
    explicit CHeatCoolPage9(CHeatCoolData* record = nullptr) : CHeatCoolPageBase(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnShow() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void ForcePowerKind();
    void UpdateFanControls(bool userChange);
    // The key of a list for its record field: the field's own value while
    // the list holds no such key and the user has chosen none in it (the
    // list then shows its first item, which the house does not have).
    std::int16_t KeyFor(app::CPopupList& list, std::int16_t stored) const;
    float m_power = 0, m_power2 = 0, m_flow = 0, m_coolPower = 0;
    // The lists the user chose an item in since the record was loaded.
    std::vector<const app::CPopupList*> m_chosen;
    int m_option = 0;
    app::CPopupList m_mode, m_powerKind, m_coolMode, m_coolKind;
    app::CNumericEdit m_powerEdit, m_power2Edit, m_flowEdit, m_coolPowerEdit;
};

// Duct sections (template 630).
class CHeatCoolPage10 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 630, IDC_LIST = 1497, IDC_ADD = 1401, IDC_REMOVE = 1402, IDC_NAME = 1481,
                      IDC_CHOICE1 = 1498, IDC_CHOICE2 = 1501, IDC_LOCATION = 1072, IDC_INSULATION = 1316,
                      IDC_SEALING = 1317, IDC_VALUEA = 1074, IDC_VALUEB = 1061, IDC_VALUEC = 1068 };
    explicit CHeatCoolPage10(CHeatCoolData* record = nullptr) : CHeatCoolPageBase(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnAdd();
    void OnRemove();
    void UpdateSelection();
    void StoreSelectedSection();
    CDuctSection* Selected();
    CDuctSectionList m_sections;
    int m_nextId = 1;
    std::string m_name;
    int m_choice1 = 0, m_choice2 = 0;
    float m_a = 0, m_b = 0, m_c = 0;
    app::CPopupList m_location, m_insulation, m_sealing;
    app::CNumericEdit m_aEdit, m_bEdit, m_cEdit;

private:
    void rowTexts(int row, const CDuctSection& s);
};

// A supplementary heating system (template 631), index 0 or 1.
class CHeatCoolPage11 : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 631, IDC_FUEL = 1205, IDC_EQUIPMENT = 1312, IDC_LOCATION = 1484, IDC_USAGE = 1486,
                      IDC_INSTALL = 1072, IDC_FLUETYPE = 1073, IDC_DAMPER = 1074, IDC_CAPACITY = 1172,
                      IDC_UNIT = 1197, IDC_AREA = 1485, IDC_EFFICIENCY = 1173, IDC_PILOT = 1174, IDC_FLUE = 1175,
                      IDC_MAKER = 1203, IDC_MODEL = 1204, IDC_DESC = 1346, IDC_MONTHLY = 1193 };
    static const float kDefaultMonthly[12];
    explicit CHeatCoolPage11(CHeatCoolData* record = nullptr, int index = 0)
        : CHeatCoolPageBase(IDD, record, index == 1 ? 32859 : 0), m_index(index) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void LoadEquipmentList(int key);
    void ApplyEquipmentDefaults(int fuel, int equipment);
    void OnEquipmentChanged();
    void UpdateMonthlyButton();
    void OnUnitButton();
    void OnMonthly();
    bool ModeOneFixed() const;
    int m_index;
    int m_unitFlag = 1;
    float m_monthly[12] = {};
    float m_capacity = 0, m_area = 0, m_efficiency = 0, m_pilot = 0, m_flue = 0;
    std::string m_maker, m_model, m_desc;
    app::CPopupList m_fuel, m_equipment, m_location, m_usage, m_install, m_flueType, m_damper;
    app::CNumericEdit m_capEdit, m_areaEdit, m_effEdit, m_pilotEdit, m_flueEdit;
};

// The fuel cell (template 745).
class CFuelCellPage : public CHeatCoolPageBase {
public:
    enum : unsigned { IDD = 745, IDC_OPTION = 1692, IDC_MODE1 = 1217, IDC_MODE3 = 1696, IDC_MODE2 = 1734,
                      IDC_RATED1 = 1698, IDC_RATED2 = 1699, IDC_HIDDEN = 1700, IDC_PRESET = 1180,
                      IDC_VOLUME = 1708, IDC_POWER1 = 1709, IDC_POWER2 = 1710, IDC_CONTROL = 1181,
                      IDC_COMPOSITION = 1711 };
    explicit CFuelCellPage(CHeatCoolData* record = nullptr) : CHeatCoolPageBase(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void ApplyTankVolumePreset();
    void OnFuelCompositionClicked();
    int m_option = 0, m_mode = 0, m_hidden = 0, m_code = -1;
    float m_rated1 = 0, m_rated2 = 0, m_volume = 0, m_power1 = 0, m_power2 = 0;
    app::CPopupList m_preset, m_control;
    app::CNumericEdit m_rated1Edit, m_rated2Edit, m_volEdit, m_p1Edit, m_p2Edit;
};

// The fuel composition dialog (template 746): five percentages that add up
// to 100.
class CFuelCompPage : public dv::CDialog {
public:
    enum : unsigned { IDD = 746, IDC_FIRST = 1712, IDC_TOTAL = 1717 };
    explicit CFuelCompPage(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnOK() override;
    void UpdateTotal();
    // The record whose composition is shown (set by the caller).
    CHeatCoolData* m_pData = nullptr;
    float m_value[5] = {1.76f, 0.55f, 94.76f, 2.7f, 0.23f};
    // The values as the dialog showed them first: OK on them is no change.
    float m_shown[5] = {};
    float m_total = 100;
    app::CNumericEdit m_edit[6];
};
