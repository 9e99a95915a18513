// The main frame: menu bar, toolbar and status bar of the program, the
// area of the document windows, the window placement kept in the settings,
// the trimming of the Reports menu to the program flavour, and the program
// mode commands that keep the core's mode words and the active house in
// step.
#pragma once
#include <functional>
#include <string>

#include "docview/windows.h"

namespace app {

class CRuvovarApp;

class CMainFrame : public dv::CMDIFrameWnd {
public:
    explicit CMainFrame(CRuvovarApp& app);
    // Loads menu 128 and toolbar 128 of the resources in force, places the
    // window (PreCreateWindow) and creates its bars (OnCreate); false when
    // the frame cannot be made.
    bool LoadFrame(unsigned id);
    // Position and size from the settings; with MAX_APP the whole screen,
    // maximised.
    void PreCreateWindow();
    // Toolbar, status bar, the splash; -1 when a bar cannot be made.
    int OnCreate();
    // Trims the Reports menu and the About item to the program flavour;
    // trimming again removes nothing more.
    void OnInitMenu() override;
    // The Reports menu: the top menu holding the Full House Report (its
    // text, with its letter, is the language's); nullptr when none.
    dv::MenuItem* ReportsMenu();
    // Stores the restored rectangle as the APPWINDOW settings, then closes.
    void OnClose() override;

    void SetStatusText(const std::string& text);
    // The message of string resource `id` (0: none); it follows a change of
    // language (ShowLanguageTexts).
    void SetStatusMessage(unsigned id);
    // The mode name in pane 1, its width that of the text.
    void SetModeIndicator(const std::string& text);
    // The mode name of string resource `id` (0: none), kept across a change
    // of language like SetStatusMessage.
    void SetModeName(unsigned id);
    // After a change of language: the message and the mode name shown from
    // resources again, in the new language.
    void ShowLanguageTexts();
    void SetFrameTitle(const std::string& text);
    int GetToolBarHeight() const { return m_bToolBarVisible ? kToolBarHeight : 0; }
    int GetStatusBarHeight() const { return m_bStatusBarVisible ? kStatusBarHeight : 0; }
    // Activates the next document window (after the active one).
    void MDINext();
    // The status bar's keyboard indicators (caps, num and scroll lock).
    void ShowIndicatorTexts();
    // Takes the core's mode words into the active house document and shows
    // its name.
    void RefreshProgramMode();

    static constexpr int kToolBarHeight = 28, kStatusBarHeight = 22;
    // The screen size used for a maximised start (the host sets it).
    static dv::CSize s_screen;
    bool m_bToolBarVisible = false, m_bStatusBarVisible = false;
    long m_nModePaneWidth = 0;
    // Text width in pixels (the host installs its font's measure).
    std::function<long(const std::string&)> m_measure;
    // Bars that fail to be made (tests of the failure path).
    bool m_bFailToolBar = false, m_bFailStatusBar = false;
    std::string m_strTrace;  // debug traces sent
    // Installs the commands of parts above the shell on each new main frame
    // (preferences, import, comparison, geometry wizard ...); empty until
    // the program's start-up sets it.
    static std::function<void(CMainFrame&)>& CommandInstaller();

private:
    void OnModeCommand(unsigned id);
    void OnUpdateMode(dv::CCmdUI& ui) const;
    CRuvovarApp& app_;
    unsigned m_statusId = 0, m_modeId = 0;  // the resources shown, 0 for other texts
};

}  // namespace app
