// House page 2: the house's type, shape, storeys, orientation, soil and age (template 727).
#pragma once
#include <vector>

#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "editors/house_record_page.h"

class CHouseData;
struct CoreListItem;

class CHousePage2 : public CHouseDataPage {
public:
    enum : unsigned {
        IDD = 727,
        IDC_HOUSETYPE = 1026, IDC_HOUSETYPE_PIC = 1028, IDC_PLAN = 1029, IDC_PLAN_PIC = 1027, IDC_STOREYS = 1031,
        IDC_STOREYS_PIC = 1032, IDC_FRONT = 1033, IDC_FRONT_PIC = 1030, IDC_SOIL = 1040, IDC_WATER = 1043,
        IDC_YEARCAT = 1035, IDC_YEAR = 1036, IDC_WALLCOL = 1038, IDC_WALLABS = 1039, IDC_ROOFCOL = 1041,
        IDC_ROOFABS = 1042, IDC_MASS = 1034, IDC_MASSFRAC = 1037, IDC_ROOFFLAG = 1045, IDC_ROOFBTN = 1044,
        IDC_FOOTFLAG = 1046, IDC_FOOTBTN = 1047, IDC_SINGLE = 1739, IDC_MULTI = 1740
    };
    explicit CHousePage2(CHouseData* record = nullptr);
    const unsigned* GetHelpIds() const override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    void LoadFromRecord() override;
    void SaveToRecord() override;
    void LoadHouseTypeList(bool keepSelection);
    void LoadStoreysList(bool keepSelection);
    // One of the calculation's lists, the stored code chosen (none when the
    // list does not hold it).
    static void LoadCoreList(app::CPopupList& list, const std::vector<CoreListItem>& items, int select);
    void OnFieldChanged();
    void OnStoreysChanged();
    void OnHouseTypeChanged();
    void OnMultiUnitClicked();
    void OnRoofInput();
    void OnFootprint();

    // The natural-air building height of a storeys key, in metres or feet.
    static float StoreysHeight(int storeysKey, bool metric);

    float m_roofAbs = 0, m_wallAbs = 0, m_massFraction = 0;
    int m_year = 0;
    int m_roofFlag = 0, m_footFlag = 0;
    int m_multi = 0;
    app::CPopupList m_type, m_plan, m_storeys, m_front, m_soil, m_water, m_yearCat, m_wallCol, m_roofCol, m_mass;
    app::CNumericEdit m_yearEdit, m_wallAbsEdit, m_roofAbsEdit, m_massEdit;
    app::CCheckBox m_roofCheck, m_footCheck;
};
