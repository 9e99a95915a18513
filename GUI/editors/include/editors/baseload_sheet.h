// The base-load editor: the base-load page and, in the standard's program
// modes, its credits page; and the on-site generation editor with its
// photovoltaic page.
#pragma once
#include <string>

#include "editors/systems_page.h"
#include "model/baseload_data.h"

// Declares the sheets and pages that edit a house's base loads and its on-site generation. Each
// page is tied to one record type through CRecordPageT and keeps the edited values in plain
// members beside the controls that show them. A page finds its sheet by casting its view, and the
// sheet holds pointers to its further pages, so that a choice on the first page can affect them.
class CRudadCredits;
class CPVPage;

class CBaseloadSheet : public CSystemsSheet {
public:
    CBaseloadSheet();
    // Null until the page is created, so it needs a test before use. The credits page belongs to
    // certain program modes and may be absent.
    CRudadCredits* m_pCredits = nullptr;
    dv::CPropertyPage* m_pSecond = nullptr;
};

class CBaseloadPage : public CRecordPageT<CBaseloadData> {
public:
    // The numbers within a group do not run on: the occupant fields are 1414, 1254 and 1257. They
    // must be listed by name, not computed from the first one.
    enum : unsigned { IDD = 283, IDC_SOURCE = 1217, IDC_DEFAULTLOAD = 1096, IDC_HWLOAD = 1259, IDC_HWTEMP = 1208,
                      IDC_OCC1 = 1414, IDC_OCC2 = 1254, IDC_OCC3 = 1257, IDC_HOME1 = 1415, IDC_HOME2 = 1256,
                      IDC_HOME3 = 1258, IDC_LOAD1 = 1416, IDC_LOAD2 = 1247, IDC_LOAD3 = 1249, IDC_LOAD4 = 1265,
                      IDC_FRACTION = 1264, IDC_APPLIANCE = 1271, IDC_APPCHOICE = 1218, IDC_APPLOAD = 1246,
                      IDC_DRYER = 1009, IDC_DRYERCHOICE = 1219, IDC_DRYERLOAD = 1248, IDC_LAUNDRY = 1220,
                      IDC_DRYERS = 1266, IDC_HIDDEN = 1008, IDC_DETAILED = 1221 };
    // The record may be left out, in which case the page starts with a null one.
    explicit CBaseloadPage(CBaseloadData* record = nullptr) : CRecordPageT<CBaseloadData>(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void UpdateSourceStates();
    void RecomputeDefaults();
    void UpdateDetailedSimulationStates();
    void UpdateHotWaterLoadMode();
    void ComputeHotWaterLoad();
    void UpdateApplianceStates();
    void UpdateDryerStates();
    void OnChoiceCopied(bool dryer);
    void LoadLaundryLocations();
    void OnLaundryChanged();
    void UpdateCreditsPage();
    // The house's program mode sets some of the page's fields: those
    // (bridge::BaseloadField bits).
    bool StandardMode() const;
    // A set of bits, so a single field is tested with & and not by comparing the whole value.
    unsigned StandardFields() const;
    void GreyStandardFields();
    // The default daily hot water load of three occupant groups in a unit
    // system (litres, imperial or US gallons).
    static float DefaultHotWaterLoad(int occ1, int occ2, int occ3, int units);
    // Null when the page is shown in a view that is not a base-load sheet; callers have to test
    // it.
    CBaseloadSheet* Sheet() const { return dynamic_cast<CBaseloadSheet*>(View()); }

    int m_laundryKey = 0;
    int m_loadMode = 0;
    // The arrays run parallel to the edit controls below: m_home[i] goes with m_homeEdit[i] and
    // m_load[i] with m_loadEdit[i]. Their sizes must change together.
    float m_hwLoad = 0, m_hwTemp = 0, m_home[3] = {}, m_load[4] = {}, m_fraction = 0, m_appLoad = 0, m_dryerLoad = 0;
    int m_occ[3] = {}, m_appliance = 0, m_dryer = 0, m_hidden = 0, m_dryers = 0;
    app::CPopupList m_source, m_appChoice, m_dryerChoice, m_laundry, m_detailed;
    app::CNumericEdit m_hwLoadEdit, m_hwTempEdit, m_occEdit[3], m_homeEdit[3], m_loadEdit[4], m_fractionEdit,
        m_appLoadEdit, m_dryerLoadEdit, m_dryersEdit;
};

class CGenerationSheet : public CSystemsSheet {
public:
    CGenerationSheet();
    // Null until a photovoltaic page exists, so it is tested before use.
    CPVPage* m_pPV = nullptr;
};

class CGenerationPage1 : public CRecordPageT<CGenerationData> {
public:
    enum : unsigned { IDD = 763, IDC_PV = 1796, IDC_FLAG2 = 1797, IDC_FLAG3 = 1798 };
    explicit CGenerationPage1(CGenerationData* record = nullptr) : CRecordPageT<CGenerationData>(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void UpdatePVPage();
    // The page's own record is a CGenerationData, so the base-load record holding the credit has
    // to be fetched separately.
    CBaseloadData* FirstBaseload() const;
    bool HasBaseloadCredit() const;
    void ClearBaseloadCredit();
    CGenerationSheet* Sheet() const { return dynamic_cast<CGenerationSheet*>(View()); }
    int m_pv = 0, m_flag2 = 0, m_flag3 = 0;
};

class CPVPage : public CRecordPageT<CGenerationData> {
public:
    // Control numbers are unique just within a page: 1009 is the module list here and the dryer
    // box in CBaseloadPage. Always use them through the right class.
    enum : unsigned { IDD = 101, IDC_MAKER = 1000, IDC_MODEL = 1204, IDC_AREA = 1002, IDC_SLOPE = 1004,
                      IDC_AZIMUTH = 1005, IDC_MODULE = 1009, IDC_EFFICIENCY = 1786, IDC_NOCT = 1787,
                      IDC_COEFF = 1788 };
    static const unsigned kValueIds[7];
    // Efficiency, temperature and coefficient of module keys 1-5 (metric,
    // imperial).
    struct Module {
        // Index 0 of the pairs is metric and 1 imperial. The efficiency needs one figure, being
        // the same in both systems.
        float efficiency, temperature[2], coefficient[2];
    };
    // Five entries serve keys 1 to 5, so a key has to be checked against that range and reduced by
    // one before it is used as an index.
    static const Module kModules[5];
    explicit CPVPage(CGenerationData* record = nullptr) : CRecordPageT<CGenerationData>(IDD, record) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnModuleChanged();
    std::string m_maker, m_model;
    float m_area = 0, m_slope = 0, m_azimuth = 0;
    // Starts with 13, 45 and 0.4 in the first three places and zeros in the rest. The array has
    // the same length as kValueIds and m_valueEdit, and the three must stay in step.
    float m_value[7] = {13.0f, 45.0f, 0.4f, 0, 0, 0, 0};
    app::CPopupList m_module;
    app::CNumericEdit m_areaEdit, m_slopeEdit, m_azimuthEdit, m_valueEdit[7];
};
using PVPage = CPVPage;
