// House page 1: file and client information (template 153).
#pragma once
#include <string>

#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "editors/house_record_page.h"

class CHouseData;

class CHousePage1 : public CHouseDataPage {
public:
    enum : unsigned {
        IDD = 153,
        IDC_FILEID = 1013, IDC_LASTNAME = 1031, IDC_FIRSTNAME = 1718, IDC_ENTEREDBY = 1021, IDC_DATE = 1020,
        IDC_COMPANY = 1026, IDC_STREET = 1023, IDC_CITY = 1014, IDC_REGION = 1024, IDC_POSTAL = 1015,
        IDC_PHONE = 1016, IDC_MAIL_STREET = 1025, IDC_MAIL_CITY = 1017, IDC_MAIL_REGION = 1008,
        IDC_MAIL_POSTAL = 1018, IDC_DESC1 = 1477, IDC_MODE2_ID = 1027, IDC_TEXT1029 = 1029, IDC_TEXT1019 = 1019,
        IDC_TEXT1481 = 1481, IDC_TEXT1482 = 1482, IDC_TEXT1028 = 1028, IDC_LIST1178 = 1178, IDC_UNITS = 1781,
        IDC_UNITS_LABEL = 1782, IDC_LIST1179 = 1179, IDC_LIST1179_LABEL = 1736, IDC_MODE2_STATIC = 1502,
        IDC_MODE2_LABEL = 1501, IDC_COPY_ADDRESS = 1649, IDC_JUSTIFY = 1810
    };
    explicit CHousePage1(CHouseData* record = nullptr);
    const unsigned* GetHelpIds() const override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnShow() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    void LoadFromRecord() override;
    void SaveToRecord() override;
    void FillRegionLists();
    void UpdateModePopup();
    void OnFieldChanged();
    // Checks and normalises the postal code of an edit with a region's
    // text; shows 3166 when it fails.
    void OnPostalCodeLeft(unsigned postalId, unsigned regionId);
    void OnCopyAddress();
    void OnJustify();

    // The region is a Canadian one: a directory region (not "other" or
    // "autre") or a province abbreviation.
    static bool IsCanadianRegion(const std::string& region);
    // Normalises the code for the region; false when a Canadian code is
    // not of the form "A9A 9A9".
    static bool CheckPostalCode(std::string& code, const std::string& region);
    // Splits a stored client name into last and first name.
    static void SplitClientName(const std::string& stored, std::string& last, std::string& first);

    // Texts by control id, in the order of kTextIds.
    static const unsigned kTextIds[20];
    std::string m_text[20];
    int m_units = 0;
    app::CPopupList m_list1178, m_list1179;

private:
    // The last and first names as the stored name gave them: while the
    // user changes neither, the stored name is kept as it is.
    std::string m_loadedLast, m_loadedFirst;
    int programMode() const;
    std::string& text(unsigned id);
};
