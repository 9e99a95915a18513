// The small dialogs around reports: the rating report options (158), the
// house report sections of the core's text report (268), the house
// comparison (269), the pop-up list settings (275) and the core data
// viewer (279).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/popup_list.h"
#include "docview/controls.h"
#include "docview/dialog.h"
#include "reports/report_boxes.h"

class CHouseDoc;

namespace upgrades {

class CRatingPrintDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 158;
    explicit CRatingPrintDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    void SetOptionFlag(int f) { m_option = static_cast<std::uint8_t>(f ? 1 : 0); }
    void SetAltTitleFlag(int f) { m_altTitle = static_cast<std::uint8_t>(f ? 1 : 0); }
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnButton(unsigned id) override;
    void OnOK() override;
    std::uint8_t m_option = 0, m_altTitle = 0;
    int m_first = 0, m_second = 0;
};

// The application's remembered report sections: 18 choices (the settings
// keep the first 17 under SECTION_0..16 and the eighteenth under
// SECTION_17).
struct ReportSectionChoices {
    std::function<int(int)> get;
    std::function<void(int, int)> set;
};
void set_report_section_choices(ReportSectionChoices c);
ReportSectionChoices& report_section_choices();

class CSelHseRepDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 268, IDC_SECTIONS = 1400, IDC_CHECK_ALL = 1435, IDC_CLEAR_ALL = 1177;
    // One box per entry of the report's table of boxes.
    static constexpr int kItems = reports::kReportBoxCount;
    explicit CSelHseRepDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnButton(unsigned id) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnOK() override;
    void UpdateOk();
    // The check list: one check box per item, 1401.. in the template.
    static unsigned ItemId(int j) { return 1700 + static_cast<unsigned>(j); }
    int m_upgraded = 0;
    CHouseDoc* m_pDoc = nullptr;
};

struct ComparedHouseChoice {
    std::string path, name;
    int open = 0, upgrade = 0;
};

class CCmpHseRepDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 269, IDC_REMOVE = 1402, IDC_HOUSES = 1404, IDC_ADD = 1401, IDC_BASE_UPGRADE = 1403,
                              IDC_UNITS = 1166;
    static constexpr int kSections = 11;
    static unsigned SectionId(int j) { return 1740 + static_cast<unsigned>(j); }
    explicit CCmpHseRepDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void OnButton(unsigned id) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnOK() override;
    void UpdateButtons();
    void OnAdd();
    void OnRemove();
    void OnBaseUpgrade();
    int SelectedHouse() const;

    std::int16_t m_count = 0;
    std::string m_paths[4], m_names[4];
    int m_open[4] = {}, m_upgrade[4] = {};
    int m_reportUnits = 0;
    dv::CListCtrl m_list;
    // The application's comparison-section switches and report units (the
    // dialog reads them at start and writes them at OK).
    std::int16_t* m_appSections = nullptr;
    int* m_appReportUnits = nullptr;
    // The open house documents, in the order of their document type.
    std::vector<CHouseDoc*> m_openHouses;
};

class CCustomPopupsDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 275, IDC_ENTRIES = 1408, IDC_LIST = 1178, IDC_CATEGORY = 1179;
    static unsigned EntryId(int i) { return 1760 + static_cast<unsigned>(i); }
    static constexpr int kMaxEntries = 40;
    explicit CCustomPopupsDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnOK() override;
    static int CategoryOfKey(int key);
    void FillListChooser();
    void FillEntries();
    // Shows the entries of the chosen list for a category (after storing
    // the checks shown under their own list and category).
    void FillEntries(int category);
    void StoreChecks();
    int EntryCount() const { return static_cast<int>(m_keys.size()); }
    bool IsEntryChecked(int i) const;
    void SetEntryChecked(int i, bool on);

    app::CPopupList m_lists, m_categories;
    int m_category = 0, m_list = 0;
    app::CListExceptionArray m_exceptions;
    std::vector<std::string> m_keys, m_texts;
    // Where "popups.prf" lies (the user's data folder).
    std::string m_folder;
    // The file was there but could not be read: it is kept, not replaced.
    bool m_unreadable = false;
    // The list and category whose entries the check list shows.
    int m_shownList = 0, m_shownCategory = 0;
};

class CCoreDebugToolDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 279, IDC_TABLE = 1178, IDC_LINES = 1410, IDC_REFRESH = 1411;
    explicit CCoreDebugToolDlg(dv::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnButton(unsigned id) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void Fill();
    static std::vector<std::string> TableLines(int table);
    dv::CComboBox m_table;
    dv::CListBox m_lines;
};
// The command of the main frame: a new viewer window each time; the
// windows are released when closed (and at exit).
CCoreDebugToolDlg* OpenCoreDebugTool();
void CloseCoreDebugTools();
int OpenCoreDebugToolCount();

}  // namespace upgrades
