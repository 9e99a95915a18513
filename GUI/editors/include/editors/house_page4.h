// House page 4: the fuel-cost library and the rate of each fuel type,
// yearly or per month (template 173).
#pragma once
#include <memory>
#include <string>

#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "editors/house_record_page.h"

class CHouseData;

class CHousePage4 : public CHouseDataPage {
public:
    enum : unsigned {
        IDD = 173, IDC_PATH = 1120, IDC_BROWSE = 1119, IDC_YEARLY = 1192, IDC_MONTHLY = 1193, IDC_OPTION = 1194,
        IDC_FIRST_LABEL = 1179, IDC_MONTH2_LABEL = 1181, IDC_MONTH12_LABEL = 1191, IDC_RATE_FIRST = 2001
    };
    static constexpr int kLists = 60;
    explicit CHousePage4(CHouseData* record = nullptr);
    const unsigned* GetHelpIds() const override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void ShowLoadedRecord() override;

    void LoadFromRecord() override;
    void SaveToRecord() override;
    // Fills the sixty lists from the library; false (lists unchanged) when
    // the path is empty or the library cannot be read.
    bool FillRateLists();
    void UpdatePeriodLayout();
    void OnFieldChanged();
    void OnBrowse();

    std::string m_path;
    int m_period = -1;
    int m_option = 1;
    // The lists hold a library's rates (they were filled at least once).
    bool m_bFilled = false;
    app::CPopupList m_rates[kLists];
};
