// House page 3: the weather location (template 182): a core weather
// directory (".dir") or a weather library, one of its regions and one of
// that region's locations.
#pragma once
#include <memory>
#include <string>

#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "editors/house_record_page.h"

class CHouseData;
class CWeatherDoc;

class CHousePage3 : public CHouseDataPage {
public:
    enum : unsigned { IDD = 182, IDC_PATH = 1121, IDC_BROWSE = 1109, IDC_REGION = 1110, IDC_LOCATION = 1072 };
    explicit CHousePage3(CHouseData* record = nullptr);
    ~CHousePage3() override;
    const unsigned* GetHelpIds() const override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    // Opens the source named by the path; false when a weather library
    // could not be read (message 2869 shown).
    bool OpenWeatherSource();
    void FillRegionList();
    void FillLocationList();
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnFieldChanged();
    void OnBrowse();

    std::string m_path;
    std::unique_ptr<CWeatherDoc> m_pWeather;
    bool m_bDirectory = false;
    // The last opening of a weather library failed: the lists hold nothing
    // and saving keeps the stored keys.
    bool m_bUnreadable = false;
    app::CPopupList m_region, m_location;
};
