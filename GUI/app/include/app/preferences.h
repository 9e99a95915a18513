// The preferences sheet: five pages over copies of the application's
// settings (options, language, export delimiter and margins; library files
// with the default weather region and city; units; the file dialogs'
// folder; the user's identification).  Pages write back on Apply; the main
// frame's command saves the settings and does the follow-ups after OK.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "docview/dialog.h"

class CWeatherDoc;

namespace app {

class CRuvovarApp;

class CPreferencesDlg : public dv::CPropertySheet {
public:
    CPreferencesDlg(const std::string& caption, dv::CWnd* parent, int firstPage = 0);
    // After the base initialisation, hides the sheet's Help button
    // (control 9): these pages have no context help.
    bool OnInitDialog() override;
};

class CPrefsPage1 : public CEditorPage {
public:
    static constexpr unsigned IDD = 184;
    explicit CPrefsPage1(CRuvovarApp& app);
    // No context help on these pages.
    const unsigned* GetHelpIds() const override { static const unsigned none[2] = {0, 0}; return none; }
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnApply() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    int m_bSaveDoc, m_bCalcDoc, m_bMaxWinds, m_bShowCodes, m_bMaxApp, m_bUseWizard, m_bReportTextFlag;
    int m_nLanguage, m_nExportDelimiter;
    float m_fMarginLeft, m_fMarginTop, m_fMarginRight, m_fMarginBottom;

private:
    CRuvovarApp& app_;
};

class CPrefsPage2 : public CEditorPage {
public:
    static constexpr unsigned IDD = 278, IDC_REGION = 1178, IDC_CITY = 1179;
    explicit CPrefsPage2(CRuvovarApp& app);
    // No context help on these pages.
    const unsigned* GetHelpIds() const override { static const unsigned none[2] = {0, 0}; return none; }
    ~CPrefsPage2() override;
    bool OnInitDialog() override;
    // Showing the values is no change of the user's: no modified mark.
    bool OnSetActive() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnApply() override;
    void OnButton(unsigned id) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void InitWeatherLists();
    void LoadWeatherLibrary();
    void FillRegions();
    void FillCities();
    // Lower case, trailing blanks dropped, each word begun in upper case
    // (a word starts after a blank or a full stop).
    static std::string NormalizeName(const std::string& name);

    // The five library files as shown: native names of the stored ones.
    std::string m_strEconomicFile, m_strFuelCostFile, m_strWeatherFile, m_strCodeLibFile, m_strReportTextFile;
    int m_bWeatherFromCore = 0;
    std::unique_ptr<CWeatherDoc> m_pWeatherDoc;
    CPopupList m_region, m_city;

private:
    bool m_bFilling = false;
    CRuvovarApp& app_;
};

class CPrefsPage3 : public CEditorPage {
public:
    static constexpr unsigned IDD = 491;
    explicit CPrefsPage3(CRuvovarApp& app);
    // No context help on these pages.
    const unsigned* GetHelpIds() const override { static const unsigned none[2] = {0, 0}; return none; }
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnApply() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    int m_nUnits, m_nReportUnits;

private:
    CRuvovarApp& app_;
};

// The folders: the file dialogs' and, in the detailed-simulation mode, the
// ESP-r installation the exporter runs (checked on Apply, refused with what
// it lacks, stored in the exporter's settings).
class CPrefsPage5 : public CEditorPage {
public:
    static constexpr unsigned IDD = 633, IDC_ESPR_LABEL = 30633, IDC_ESPR_FOLDER = 1591, IDC_ESPR_BROWSE = 1592;
    explicit CPrefsPage5(CRuvovarApp& app);
    // No context help on these pages.
    const unsigned* GetHelpIds() const override { static const unsigned none[2] = {0, 0}; return none; }
    // The installation's controls only in the detailed-simulation mode.
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnApply() override;
    void OnButton(unsigned id) override;
    std::string m_strDefDirectory;
    int m_nOpenSaveDirectory;
    std::string m_strEsprInstallation;

private:
    CRuvovarApp& app_;
};

class CPrefsPage6 : public CEditorPage {
public:
    static constexpr unsigned IDD = 675;
    static const unsigned kControls[9];
    explicit CPrefsPage6(CRuvovarApp& app);
    // No context help on these pages.
    const unsigned* GetHelpIds() const override { static const unsigned none[2] = {0, 0}; return none; }
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnApply() override;
    std::string m_strUserInfo[9];

private:
    CRuvovarApp& app_;
};

// The sheet with its five pages owned (the desktop host shows it alone).
class CPreferencesSheet : public CPreferencesDlg {
public:
    explicit CPreferencesSheet(CRuvovarApp& app);
    CPrefsPage1 m_page1;
    CPrefsPage2 m_page2;
    CPrefsPage3 m_page3;
    CPrefsPage5 m_page5;
    CPrefsPage6 m_page6;
};

// The main frame's preferences command (29788): the sheet run modally,
// then on OK the settings saved, the weather directory handed to the
// core, the language library loaded again when it changed and the report
// units marked.  The pages are made before the run; `configure` (tests)
// sees the sheet before it runs.
int RunPreferences(CRuvovarApp& app, const std::function<void(CPreferencesDlg&)>& configure = {});

}  // namespace app
