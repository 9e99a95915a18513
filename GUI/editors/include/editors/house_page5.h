// House page 5: the program mode and the unit system (template 248).
#pragma once
#include "controls/prop_sheet_view.h"
#include "editors/house_record_page.h"

class CHouseData;

class CHousePage5 : public CHouseDataPage {
public:
    enum : unsigned {
        // The mode ids skip 1107, so a mode can't be had by subtracting IDC_MODE0: IDC_MODE2 gives
        // 1108 - 1105 = 3, not 2.
        IDD = 248, IDC_METRIC = 1329, IDC_IMPERIAL = 1330, IDC_US = 1331, IDC_MODE0 = 1105, IDC_MODE1 = 1106,
        IDC_MODE2 = 1108, IDC_MODE3 = 1109, IDC_MODE4 = 1110, IDC_MODE5 = 1111, IDC_MODE_TEXT = 1476
    };
    explicit CHousePage5(CHouseData* record = nullptr);
    const unsigned* GetHelpIds() const override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnApply() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    void LoadFromDocument();
    void SaveToDocument();
    // The record overrides only forward, so a load or save asked for through the base class runs
    // the same code as a direct call to the document pair.
    void LoadFromRecord() override { LoadFromDocument(); }
    void SaveToRecord() override { SaveToDocument(); }
    void OnModeClicked();
    void OnUnitClicked();
    void SetModeInCore();
    void GetModeFromCore();
    void ConvertHouseUnits();

    // Both start at the same -1, so they compare equal until one of them is set.
    int m_units = -1, m_previousUnits = -1;
    int m_mode = -1;
};
