// House page 6: the window calculation parameter and its preset
// (template 422).
#pragma once
#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "editors/house_record_page.h"

class CHouseData;

class CHousePage6 : public CHouseDataPage {
public:
    enum : unsigned { IDD = 422, IDC_PRESET = 1420, IDC_VALUE = 1082 };
    explicit CHousePage6(CHouseData* record = nullptr);
    const unsigned* GetHelpIds() const override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnOK() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void ShowLoadedRecord() override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnPresetChanged();

    // The value as of the page's last exchange with its controls.
    float m_value = 0;
    app::CPopupList m_preset;
    app::CNumericEdit m_edit;
};
