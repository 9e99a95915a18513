/*
 * Runs the preferences sheet, whose pages edit their own copies of the settings and write them
 * back when applied. The page constructors load the copies, DoDataExchange ties them to the
 * controls, and OnApply stores them before calling the base. CPrefsPage2 also reads a weather
 * library to fill its region and city lists, and CPrefsPage5 keeps one setting outside the
 * application object. RunPreferences shows the sheet and, on OK, saves the settings and brings the
 * core, the language and the menu up to date.
 */
#include "rt/std_common.h"

#include "app/preferences.h"

#include <algorithm>
#include <functional>

#include <cctype>

#include "bridge/core_lists.h"
#include "controls/doc_manager.h"
#include "app/main_frame.h"
#include "app/ruvovar_app.h"
#include "espr/esp_export.h"
#include "records/weather_doc.h"
#include "qor/blocks/device.h"
#include "qor/blocks/dirwth.h"
#include "qor/blocks/filnam.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace app {

namespace {

constexpr unsigned IDS_WEATHER_UNREADABLE = 2869, IDS_CODES_WITH_HOUSES = 10052, IDS_PREFERENCES_TITLE = 10063;

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// accented letters give where char is signed.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Accepts both separators and drops the last one: "C:\lib\a.dir" gives "C:\lib". A bare file name
// gives an empty string.
std::string folder_of(const std::string& path) {
    const std::size_t at = path.find_last_of("\\/");
    return at == std::string::npos ? std::string() : path.substr(0, at);
}

// The five library settings, in the application and on the page.
struct LibrarySetting {
    std::string CRuvovarApp::*stored;
    std::string CPrefsPage2::*shown;
};
// The constructor and OnApply of CPrefsPage2 both loop over this table, so each row pairs the two
// fields that are copied to one another. A new row also needs its control in DoDataExchange and a
// larger array size.
const LibrarySetting kLibrarySettings[5] = {
    {&CRuvovarApp::m_strEconomicFile, &CPrefsPage2::m_strEconomicFile},
    {&CRuvovarApp::m_strFuelCostFile, &CPrefsPage2::m_strFuelCostFile},
    {&CRuvovarApp::m_strWeatherFile, &CPrefsPage2::m_strWeatherFile},
    {&CRuvovarApp::m_strCodeLibFile, &CPrefsPage2::m_strCodeLibFile},
    {&CRuvovarApp::m_strReportTextFile, &CPrefsPage2::m_strReportTextFile},
};

// A stored file or folder name as the user reads it: the native name it
// stands for.
std::string shown_path(const std::string& stored) { return stored.empty() ? stored : rt::resolve_path(stored); }

// What goes back into a setting: the stored name while the user left the
// shown one as it was, so settings read from a profile keep their form.
std::string stored_path(const std::string& shown, const std::string& stored) {
    // If the stored name S is shown as N, an untouched N puts S back, while an edited text M is
    // stored as M.
    return shown == shown_path(stored) ? stored : shown;
}

}  // namespace

CPreferencesDlg::CPreferencesDlg(const std::string& caption, dv::CWnd* parent, int firstPage)
    : dv::CPropertySheet(caption, parent) {
    (void)firstPage;
}

bool CPreferencesDlg::OnInitDialog() {
    const bool ok = dv::CPropertySheet::OnInitDialog();
    // The button is looked up after the base has set up the sheet, and the test covers a sheet
    // without one.
    if (dv::CButton* help = GetButton(dv::IDHELP)) help->ShowWindow(false);
    return ok;
}

// ---------------------------------------------------------------------------

CPrefsPage1::CPrefsPage1(CRuvovarApp& a) : CEditorPage(IDD, 0), app_(a) {
    // The page works on copies, so the application's values do not change until OnApply runs.
    m_bSaveDoc = a.m_bSaveDoc, m_bCalcDoc = a.m_bCalcDoc, m_bMaxWinds = a.m_bMaxWinds, m_bShowCodes = a.m_bShowCodes;
    m_bMaxApp = a.m_bMaxApp, m_bUseWizard = a.m_bUseWizard, m_bReportTextFlag = a.m_bReportTextFlag;
    m_nLanguage = a.m_nLanguage, m_nExportDelimiter = a.m_nExportDelimiter;
    m_fMarginLeft = a.m_fMarginLeft, m_fMarginTop = a.m_fMarginTop, m_fMarginRight = a.m_fMarginRight;
    m_fMarginBottom = a.m_fMarginBottom;
}

void CPrefsPage1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Check(dx, 1107, m_bSaveDoc);
    dv::DDX_Check(dx, 1011, m_bCalcDoc);
    dv::DDX_Check(dx, 1344, m_bMaxWinds);
    dv::DDX_Check(dx, 1008, m_bShowCodes);
    dv::DDX_Check(dx, 1009, m_bMaxApp);
    dv::DDX_Check(dx, 1010, m_bUseWizard);
    dv::DDX_Check(dx, 1345, m_bReportTextFlag);
    dv::DDX_Radio(dx, 1096, m_nLanguage);
    dv::DDX_Radio(dx, 1098, m_nExportDelimiter);
    dv::DDX_Text(dx, 1548, m_fMarginLeft);
    dv::DDX_Text(dx, 1549, m_fMarginTop);
    dv::DDX_Text(dx, 1550, m_fMarginRight);
    dv::DDX_Text(dx, 1551, m_fMarginBottom);
}

// Mirrors the constructor field by field. A new setting has to be added in both places and in
// DoDataExchange, or its edits are lost.
bool CPrefsPage1::OnApply() {
    CRuvovarApp& a = app_;
    a.m_bSaveDoc = m_bSaveDoc, a.m_bCalcDoc = m_bCalcDoc, a.m_bMaxWinds = m_bMaxWinds, a.m_bShowCodes = m_bShowCodes;
    a.m_bMaxApp = m_bMaxApp, a.m_bUseWizard = m_bUseWizard, a.m_bReportTextFlag = m_bReportTextFlag;
    a.m_nLanguage = m_nLanguage, a.m_nExportDelimiter = m_nExportDelimiter;
    a.m_fMarginLeft = m_fMarginLeft, a.m_fMarginTop = m_fMarginTop, a.m_fMarginRight = m_fMarginRight;
    a.m_fMarginBottom = m_fMarginBottom;
    return dv::CPropertyPage::OnApply();
}

void CPrefsPage1::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child ? child->GetDlgCtrlID() : 0;
    // Ids 1548 to 1551 are the margin boxes. They mark the page as changed when they lose the
    // focus, not at each keystroke, while the other controls do so on a click. Leaving box 1549
    // therefore sets the mark even if its number is the same.
    if ((id >= 1548 && id <= 1551 && code == dv::EN_KILLFOCUS) || (code == dv::BN_CLICKED && !(id >= 1548 && id <= 1551)))
        SetModified(true);
    CEditorPage::OnChildNotify(child, code);
}

// ---------------------------------------------------------------------------

CPrefsPage2::CPrefsPage2(CRuvovarApp& a) : CEditorPage(IDD, 0), app_(a) {
    // Each path is shown in its native form; the stored form stays in the application, where
    // OnApply compares against it.
    for (const LibrarySetting& s : kLibrarySettings) this->*s.shown = shown_path(a.*s.stored);
}

CPrefsPage2::~CPrefsPage2() = default;

std::string CPrefsPage2::NormalizeName(const std::string& name) { return DirectoryListName(name); }

bool CPrefsPage2::OnInitDialog() {
    m_region.SubclassDlgItem(IDC_REGION, this);
    m_city.SubclassDlgItem(IDC_CITY, this);
    // While this flag is set, OnChildNotify passes notifications to the base without marking the
    // page as modified or refilling the cities. It has to be cleared afterwards, or the user's own
    // changes would be ignored as well.
    m_bFilling = true;
    CEditorPage::OnInitDialog();
    InitWeatherLists();
    m_bFilling = false;
    return true;
}

// Activation is guarded in the same way, so that merely showing the page does not count as an
// edit.
bool CPrefsPage2::OnSetActive() {
    m_bFilling = true;
    const bool ok = CEditorPage::OnSetActive();
    m_bFilling = false;
    return ok;
}

// The order matters. The regions need the loaded library, and FillCities reads the selected
// region, so the default region is selected before the cities are filled and the default city
// after.
void CPrefsPage2::InitWeatherLists() {
    LoadWeatherLibrary();
    FillRegions();
    m_region.SelectKeyInt(app_.m_nDefRegion);
    FillCities();
    m_city.SelectKeyInt(app_.m_nDefCity);
}

// Chooses the source for both lists. A path ending in DIR, in upper or lower case, goes through
// the core; another non-empty path is loaded as a CWeatherDoc. An empty path gives no source, and
// the lists stay empty. The previous document is dropped first, so a core library never has an old
// one beside it.
void CPrefsPage2::LoadWeatherLibrary() {
    m_pWeatherDoc.reset();
    const std::string& p = m_strWeatherFile;
    if (p.size() >= 3 && upper(p.substr(p.size() - 3)) == "DIR") {
        const std::string stored = rt::to_stored_path(rt::resolve_path(p));
        const std::size_t slash = stored.find_last_of('\\');
        // For a stored path "C:\LIB\W.DIR", HFILE1 and HFILES(6) get the whole path and WTHDIR
        // gets "W.DIR". This happens when the library is loaded, not when the page is applied.
        qor::FILNAM.HFILE1 = stored;
        qor::FILNAM.HFILES(6) = stored;
        qor::FILNAM.WTHDIR = slash == std::string::npos ? stored : stored.substr(slash + 1);
        // A directory that is not there is not handed to the core (its
        // question would stop the sheet); the core keeps the one it has.
        if (app_.m_weatherDirectoryStep && rt::file_exists(p)) app_.m_weatherDirectoryStep();
        m_bWeatherFromCore = 1;
        return;
    }
    m_bWeatherFromCore = 0;
    if (p.empty()) return;
    m_pWeatherDoc = std::make_unique<CWeatherDoc>();
    if (!m_pWeatherDoc->LoadFromFile(p))
        host::message_box(dv::load_string(IDS_WEATHER_UNREADABLE), "Ruvovar", host::Buttons::Ok);
}

// The item keys are region ids, not list positions, because FillCities compares them with the
// region id of each city. The first region is selected until a caller picks another.
void CPrefsPage2::FillRegions() {
    m_region.ResetList();
    if (m_bWeatherFromCore) {
        for (const CoreListItem& r : DirectoryRegions(app_.m_nLanguage == 1)) m_region.AddItemInt(r.text, r.key);
    } else if (m_pWeatherDoc) {
        for (int i = 0; i < m_pWeatherDoc->GetRegionCount(); ++i)
            m_region.InsertItem(i, m_pWeatherDoc->m_regionNames[static_cast<std::size_t>(i)],
                                std::to_string(m_pWeatherDoc->m_regionIds.GetAt(i)));
    }
    m_region.SelectIndex(0);
}

void CPrefsPage2::FillCities() {
    m_city.ResetList();
    const int key = m_region.GetSelectedKeyInt();
    if (m_bWeatherFromCore) {
        for (const CoreListItem& s : DirectoryStations(key, app_.m_nLanguage == 1)) m_city.AddItemInt(s.text, s.key);
    } else if (m_pWeatherDoc) {
        // The row in the list is counted by at, while i is the city's index in the whole library
        // and becomes its key. With region ids 2, 5, 2 and key 2, row 0 gets key 0 and row 1 gets
        // key 2.
        int at = 0;
        for (int i = 0; i < m_pWeatherDoc->GetCityCount(); ++i)
            if (static_cast<int>(m_pWeatherDoc->m_cityRegionIds.GetAt(i)) == key)
                m_city.InsertItem(at++, m_pWeatherDoc->m_cityNames[static_cast<std::size_t>(i)], std::to_string(i));
    }
    m_city.SelectIndex(0);
}

void CPrefsPage2::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, 1114, m_strEconomicFile);
    dv::DDX_Text(dx, 1110, m_strFuelCostFile);
    dv::DDX_Text(dx, 1108, m_strWeatherFile);
    dv::DDX_Text(dx, 1116, m_strCodeLibFile);
    dv::DDX_Text(dx, 1118, m_strReportTextFile);
}

bool CPrefsPage2::OnApply() {
    for (const LibrarySetting& s : kLibrarySettings) app_.*s.stored = stored_path(this->*s.shown, app_.*s.stored);
    app_.m_nDefRegion = m_region.GetSelectedKeyInt();
    // The key's meaning follows the source of the list: a station key from the core, or an index
    // into the document's cities.
    app_.m_nDefCity = m_city.GetSelectedKeyInt();
    return dv::CPropertyPage::OnApply();
}

void CPrefsPage2::OnButton(unsigned id) {
    struct Chooser {
        unsigned button, edit;
        const char *ext, *name, *filter;
        std::string CPrefsPage2::*member;
    };
    static const Chooser choosers[5] = {
        {1115, 1114, "eda", "*.eda", "Economic Data Files (*.eda) | *.eda ||", &CPrefsPage2::m_strEconomicFile},
        {1111, 1110, "flc", "*.flc", "Fuel Cost Files (*.flc) | *.flc ||", &CPrefsPage2::m_strFuelCostFile},
        {1109, 1108, "dir", "*.dir", "Weather Libraries (*.dir) | *.dir ||", &CPrefsPage2::m_strWeatherFile},
        {1117, 1116, "cod", "*.cod", "Code Files (*.cod) | *.cod ||", &CPrefsPage2::m_strCodeLibFile},
        {1119, 1118, "rpl", "*.rpl", "Report Text Files (*.rpl) | *.rpl ||", &CPrefsPage2::m_strReportTextFile},
    };
    // A row links a browse button to its edit box, file type and member. An id that is not in the
    // table falls through the loop and does nothing.
    for (const Chooser& c : choosers) {
        if (c.button != id) continue;
        // The code library cannot be picked here while a house document is open; the user gets a
        // message instead of the file dialog.
        if (id == 1117 && app_.m_pHouseDocTemplate && !app_.m_pHouseDocTemplate->GetDocuments().empty()) {
            host::message_box(dv::load_string(IDS_CODES_WITH_HOUSES), "Ruvovar", host::Buttons::Ok);
            return;
        }
        CCustomFileDialog dlg(true, c.ext, c.name, 0, c.filter);
        dlg.m_ofn.initial_folder = folder_of(this->*c.member);
        if (dlg.DoModal() != dv::IDOK) return;
        // The member is set before the reload below, because LoadWeatherLibrary takes the path
        // from it and not from the edit box.
        this->*c.member = dlg.GetPathName();
        SetDlgItemText(c.edit, this->*c.member);
        SetModified(true);
        // Another weather library brings its own regions and cities, so both lists are rebuilt.
        // Their first entries are selected, not the stored defaults.
        if (id == 1109) {
            LoadWeatherLibrary();
            FillRegions();
            FillCities();
        }
        return;
    }
}

void CPrefsPage2::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child ? child->GetDlgCtrlID() : 0;
    if (m_bFilling) {
        CEditorPage::OnChildNotify(child, code);
        return;
    }
    // The cities belong to the selected region and are refilled at once. The early return means
    // that the base does not receive this notification.
    if (id == IDC_REGION && code == dv::CBN_SELCHANGE) {
        FillCities();
        SetModified(true);
        return;
    }
    if ((id == IDC_CITY && code == dv::CBN_SELCHANGE) ||
        (code == dv::EN_CHANGE && (id == 1114 || id == 1110 || id == 1108 || id == 1116 || id == 1118)))
        SetModified(true);
    CEditorPage::OnChildNotify(child, code);
}

// ---------------------------------------------------------------------------

CPrefsPage3::CPrefsPage3(CRuvovarApp& a) : CEditorPage(IDD, 0), m_nUnits(a.m_nUnits), m_nReportUnits(a.m_nReportUnits), app_(a) {}

void CPrefsPage3::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Radio(dx, 1329, m_nUnits);
    dv::DDX_Radio(dx, 1500, m_nReportUnits);
}

bool CPrefsPage3::OnApply() {
    app_.m_nUnits = m_nUnits;
    app_.m_nReportUnits = m_nReportUnits;
    // The core receives the report units counted from 1, so a choice of 0 is stored as 1 and a
    // choice of 1 as 2.
    qor::DEVICE.IODFLT(4) = m_nReportUnits + 1;
    return dv::CPropertyPage::OnApply();
}

void CPrefsPage3::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (code == dv::BN_CLICKED) SetModified(true);
    CEditorPage::OnChildNotify(child, code);
}

// ---------------------------------------------------------------------------

CPrefsPage5::CPrefsPage5(CRuvovarApp& a)
    : CEditorPage(IDD, 0), m_strDefDirectory(shown_path(a.m_strDefDirectory)), m_nOpenSaveDirectory(a.m_nOpenSaveDirectory),
      m_strEsprInstallation(espr::LoadSettings().installation), app_(a) {}

bool CPrefsPage5::OnInitDialog() {
    const bool ok = CEditorPage::OnInitDialog();
    // The installation controls appear under the same condition that OnApply uses before checking
    // the folder, so a hidden box is never checked.
    const bool simulation = app_.HasMenuOptions();
    for (unsigned id : {IDC_ESPR_LABEL, IDC_ESPR_FOLDER, IDC_ESPR_BROWSE})
        if (dv::CWnd* w = GetDlgItem(id)) w->ShowWindow(simulation);
    return ok;
}

void CPrefsPage5::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, 1476, m_strDefDirectory);
    dv::DDX_Radio(dx, 1478, m_nOpenSaveDirectory);
    dv::DDX_Text(dx, IDC_ESPR_FOLDER, m_strEsprInstallation);
}

bool CPrefsPage5::OnApply() {
    // An installation the user changed is checked before anything of the
    // page is kept: one that lacks its simulator or databases is refused
    // with what it lacks, and the page stays open.
    if (app_.HasMenuOptions()) {
        // Trailing slashes are removed from a copy, so "/opt/e//" compares equal to a saved
        // "/opt/e" and is not treated as a change. The size test keeps the root "/" from becoming
        // empty.
        std::string folder = m_strEsprInstallation;
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        if (!folder.empty() && folder != espr::LoadSettings().installation) {
            // An empty result means success; otherwise it is the text to show. Returning false at
            // this point comes before the other fields are written.
            if (const std::string why = espr::SaveInstallation(folder); !why.empty()) {
                host::message_box(why, "Ruvovar", host::Buttons::Ok);
                if (dv::CWnd* w = GetDlgItem(IDC_ESPR_FOLDER)) w->SetFocus();
                return false;
            }
        }
    }
    app_.m_strDefDirectory = stored_path(m_strDefDirectory, app_.m_strDefDirectory);
    app_.m_nOpenSaveDirectory = m_nOpenSaveDirectory;
    return dv::CPropertyPage::OnApply();
}

void CPrefsPage5::OnButton(unsigned id) {
    if (id == IDC_ESPR_BROWSE) {
        std::string folder = GetDlgItemText(IDC_ESPR_FOLDER);
        // The string is passed by address and carries the answer: after IDOK it is read as the
        // chosen folder.
        CFolderDialog dlg(&folder);
        if (dlg.DoModal() != dv::IDOK) return;
        SetDlgItemText(IDC_ESPR_FOLDER, folder);
        SetModified(true);
        return;
    }
    if (id != 1477) return;
    std::string folder = GetDlgItemText(1476);
    CFolderDialog dlg(&folder);
    if (dlg.DoModal() != dv::IDOK) return;
    SetDlgItemText(1476, folder);
    // A picked folder also moves the choice from button 1478 to button 1479. Cancelling leaves
    // both the text and the buttons alone.
    CheckDlgButton(1479, 1);
    CheckDlgButton(1478, 0);
}

// ---------------------------------------------------------------------------

const unsigned CPrefsPage6::kControls[9] = {1481, 1026, 1483, 1024, 1485, 1538, 1014, 1489, 1490};

CPrefsPage6::CPrefsPage6(CRuvovarApp& a) : CEditorPage(IDD, 0), app_(a) {
    // One index ties together the application's entry, the page's copy and the control in
    // kControls. Index 1, for example, is control 1026, so reordering kControls would send texts
    // to other entries.
    for (int i = 0; i < 9; ++i) m_strUserInfo[i] = a.m_strUserInfo[i];
}

void CPrefsPage6::DoDataExchange(dv::CDataExchange* dx) {
    for (int i = 0; i < 9; ++i) dv::DDX_Text(dx, kControls[i], m_strUserInfo[i]);
}

bool CPrefsPage6::OnApply() {
    for (int i = 0; i < 9; ++i) app_.m_strUserInfo[i] = m_strUserInfo[i];
    return dv::CPropertyPage::OnApply();
}

// ---------------------------------------------------------------------------

CPreferencesSheet::CPreferencesSheet(CRuvovarApp& a)
    : CPreferencesDlg(dv::load_string(IDS_PREFERENCES_TITLE), nullptr, 0), m_page1(a), m_page2(a), m_page3(a), m_page5(a), m_page6(a) {
    // These pages are members of the sheet, unlike the local pages in RunPreferences. The order of
    // the list is the order in which they are added.
    for (dv::CPropertyPage* p : std::initializer_list<dv::CPropertyPage*>{&m_page1, &m_page2, &m_page3, &m_page5, &m_page6})
        AddPage(p);
}

// Returns the result of the dialog. The language is noted first, because the first page writes to
// the application while the sheet is open. A given configure function gets the sheet with its
// pages added, just before it is shown.
int RunPreferences(CRuvovarApp& a, const std::function<void(CPreferencesDlg&)>& configure) {
    const int language = a.m_nLanguage;
    CPreferencesDlg sheet(dv::load_string(IDS_PREFERENCES_TITLE), a.GetMainFrame(), 0);
    CPrefsPage1 p1(a);
    CPrefsPage2 p2(a);
    CPrefsPage3 p3(a);
    CPrefsPage5 p5(a);
    CPrefsPage6 p6(a);
    for (dv::CPropertyPage* p : std::initializer_list<dv::CPropertyPage*>{&p1, &p2, &p3, &p5, &p6}) sheet.AddPage(p);
    if (configure) configure(sheet);
    const int result = sheet.DoModal();
    if (result == dv::IDOK) {
        // A language picked here is the setting from now on.
        if (a.m_nLanguage != language) a.m_nSettingsLanguage = -1;
        // Saving comes after the settings language is reset and before the new language is loaded.
        // Results other than IDOK skip these steps, yet values already stored by a page's OnApply
        // stay in the application.
        a.SaveSettings();
        a.TransferWeatherDirectoryToCore();
        if (a.m_nLanguage != language) a.LoadLanguageDll();
        a.UpdateReportUnitsMenu();
    }
    // The pages are declared after the sheet and so are destroyed before it. Removing them here
    // keeps the sheet from holding pointers to dead pages.
    for (dv::CPropertyPage* p : std::initializer_list<dv::CPropertyPage*>{&p1, &p2, &p3, &p5, &p6}) sheet.RemovePage(p);
    return result;
}

}  // namespace app
