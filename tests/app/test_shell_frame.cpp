// The main frame (menu trimming by flavour, the About item, placement
// kept at close, bars that fail), the program-mode commands with the
// house document, the splash window and the language change's menu.
#include "test_common.h"

#include "shell_fixture.h"

using namespace shelltest;

namespace {

// Starts the application on temporary folders and works its main frame through commands, menu
// opening and messages. Most state goes round in a circle: the settings file feeds the
// application's fields at start, the frame uses them and writes them back on closing. A mode
// command sets the core's words, and the frame then takes them into the house document and the
// status bar. The flavour and the settings file have to be in place before InitInstance(), while
// the splash timer moves only when a test advances the clock.
TEST_F(ShellApp, ReportsMenuIsTrimmedOnceWithoutMenuOptions) {
    start();
    const std::vector<unsigned> before = ids(*topMenu("&Reports"));
    ASSERT_EQ(before[10], app::ID_REPORT_FUELCELL);
    frame().OnInitMenu();
    std::vector<unsigned> want = before;
    // Only the fuel-cell entry at position 10 goes; the rest must keep its order.
    want.erase(want.begin() + 10);
    EXPECT_EQ(ids(*topMenu("&Reports")), want);
    frame().OnInitMenu();  // opening again removes nothing more
    EXPECT_EQ(ids(*topMenu("&Reports")), want);
    EXPECT_EQ(topMenu("&Help")->items.back().text, "&About RUVOVAR...");
}

TEST_F(ShellApp, ReportsMenuAndAboutItemFollowTheMenuOptionsFlavourInFrench) {
    menuOptions();
    make();
    // The settings file is written between make() and InitInstance(), because the language is
    // taken from it during the start.
    write(user.path / "RUVOVAR.INI", "[RUVOVAR]\nLANGUAGE=F\n");
    ASSERT_TRUE(a->InitInstance());
    ASSERT_TRUE(topMenu("&Rapports"));
    frame().OnInitMenu();
    // Rating, rating upgrade and shares reports, the separator then at
    // position 3, then the new rating, partial, comparison, basic and
    // upgrade reports go; the fuel-cell report stays.
    const std::vector<unsigned> want = {29792, app::ID_REPORT_FUELCELL, 0, 29791, 32885, 0, 32883, 32858, 1};
    EXPECT_EQ(ids(*topMenu("&Rapports")), want);
    frame().OnInitMenu();
    EXPECT_EQ(ids(*topMenu("&Rapports")), want);
    // "&Aide" gets the same replacement as "&Help".
    EXPECT_EQ(topMenu("&Aide")->items.back().text, "À &propos de ZEPHYRINE...");
}

TEST_F(ShellApp, ClosingStoresTheRestoredRectangleEvenWhenMaximised) {
    make();
    write(user.path / "RUVOVAR.INI", "[RUVOVAR]\nMAX_APP=Y\n[APPWINDOW]\nX_POS=15\nY_POS=20\nWIDTH=750\nHEIGHT=530\n");
    ASSERT_TRUE(a->InitInstance());
    EXPECT_TRUE(frame().m_bMaximized);
    // A maximised start fills the whole screen; the stored 750 by 530 is not the size shown.
    EXPECT_EQ(frame().GetRect(), dv::CRect(0, 0, app::CMainFrame::s_screen.cx, app::CMainFrame::s_screen.cy));
    // The user restored the window, moved it, then maximised it again.
    frame().m_rectNormal = dv::CRect(100, 50, 700, 450);
    frame().m_bMaximized = true;
    frame().OnClose();
    EXPECT_FALSE(frame().IsWindow());
    EXPECT_EQ(a->m_nAppX, 100);
    EXPECT_EQ(a->m_nAppY, 50);
    EXPECT_EQ(a->m_nAppWidth, 600);
    EXPECT_EQ(a->m_nAppHeight, 400);
    ASSERT_TRUE(a->SaveSettings());
    EXPECT_EQ(a->GetProfileString("APPWINDOW", "WIDTH", ""), "600");
}

TEST_F(ShellApp, RestoredStartUsesTheStoredPlacement) {
    make();
    write(user.path / "RUVOVAR.INI", "[RUVOVAR]\nMAX_APP=N\n[APPWINDOW]\nX_POS=30\nY_POS=40\nWIDTH=640\nHEIGHT=480\n");
    ASSERT_TRUE(a->InitInstance());
    EXPECT_FALSE(frame().m_bMaximized);
    // The file holds a position and a size, the rectangle its edges: 30 + 640 = 670 on the right
    // and 40 + 480 = 520 at the bottom.
    EXPECT_EQ(frame().GetRect(), dv::CRect(30, 40, 670, 520));
    EXPECT_EQ(frame().GetToolBarHeight(), app::CMainFrame::kToolBarHeight);
    EXPECT_EQ(frame().GetStatusBarHeight(), app::CMainFrame::kStatusBarHeight);
    EXPECT_EQ(frame().m_toolbar.front(), dv::ID_FILE_NEW);
}

TEST_F(ShellApp, AFrameWhoseBarsCannotBeMadeIsNotCreated) {
    make();
    for (int bar = 0; bar < 2; ++bar) {
        // A frame of its own for each round, so the application's main window is not involved and
        // only one of the two bars fails at a time.
        app::CMainFrame f(*a);
        (bar == 0 ? f.m_bFailToolBar : f.m_bFailStatusBar) = true;
        EXPECT_FALSE(f.LoadFrame(128));
        EXPECT_FALSE(f.IsWindow());
        EXPECT_EQ(f.m_strTrace, bar == 0 ? "Failed to create toolbar\n" : "Failed to create status bar\n");
    }
}

// A house open in the frame, in document mode `mode`.
class ShellModes : public ShellApp {
protected:
    // Not owned here: the document belongs to the application, so the pointer is stale once the
    // application is reset, until open_house() sets it again.
    app::CStandInHouseDoc* house = nullptr;
    // Brings house and core to the same mode, and clears the modified flag last, so that any later
    // change of the flag comes from the command under test.
    void open_house(int mode) {
        start();
        ASSERT_TRUE(frame().SendCommand(app::ID_FILE_NEW_HOUSE));
        house = dynamic_cast<app::CStandInHouseDoc*>(frame().GetActiveDocument());
        ASSERT_TRUE(house);
        house->m_nProgramMode = static_cast<std::int16_t>(mode);
        a->BootCore(mode);
        house->SetModifiedFlag(false);
    }
};

TEST_F(ShellModes, ModeCommandsSetTheCoreWordsAndTakeThemIntoTheHouse) {
    open_house(0);
    // The core and the house number their modes differently. Core mode 2 stands for two house
    // modes, and the second word tells them apart: 2 with 2 is house mode 2, while 2 with 1 is
    // house mode 5.
    struct Row {
        unsigned command;
        int core, sub, docMode;
        unsigned name;
    };
    // The general mode comes last because the house is opened in it; in first place that command
    // would change nothing and the modified check would fail.
    const Row rows[] = {{app::ID_MODE_RATING, 2, 2, 2, 10047},
                        {app::ID_MODE_NEW_RATING, 2, 1, 5, 7700},
                        {app::ID_MODE_4, 4, 1, 3, 10048},
                        {app::ID_MODE_GENERAL, 1, 1, 0, 10045}};
    for (const Row& r : rows) {
        house->SetModifiedFlag(false);
        ASSERT_TRUE(frame().SendCommand(r.command));
        EXPECT_EQ(qor::RAWDAT.GENDES(87), r.core) << r.command;
        EXPECT_EQ(qor::RAWDAT.GENDES(166), r.sub) << r.command;
        EXPECT_EQ(house->m_nProgramMode, r.docMode) << r.command;
        EXPECT_EQ(frame().m_status[1], dv::load_string(r.name));
        // The mode is saved with the house: a change marks it modified.
        EXPECT_TRUE(house->IsModified()) << r.command;
        // Whichever command ran, exactly one of the four carries the check mark and all of them
        // stay enabled.
        for (unsigned c : {app::ID_MODE_GENERAL, app::ID_MODE_RATING, app::ID_MODE_NEW_RATING, app::ID_MODE_4}) {
            dv::CCmdUI ui = frame().QueryCommand(c);
            EXPECT_TRUE(ui.enabled);
            EXPECT_EQ(ui.checked, c == r.command) << c;
        }
    }
}

TEST_F(ShellModes, StandardModeAsksUnlessTheHouseIsInModeOneOrFour) {
    // In these two modes the command neither asks nor touches the core's mode word.
    for (int mode : {1, 4}) {
        open_house(mode);
        const int core = qor::RAWDAT.GENDES(87);
        ASSERT_TRUE(frame().SendCommand(app::ID_MODE_STANDARD));
        EXPECT_EQ(host.h.modal_runs, 0) << mode;
        EXPECT_EQ(qor::RAWDAT.GENDES(87), core);
        // The application is dropped so that the next open_house() begins with a new one.
        a.reset();
    }
    open_house(0);
    // Cancelling must leave everything as it was: core word 1, house mode 0 and the house
    // unmodified.
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        EXPECT_EQ(d.GetTemplateID(), app::IDD_RUDAD_WARNING);
        return dv::IDCANCEL;
    });
    ASSERT_TRUE(frame().SendCommand(app::ID_MODE_STANDARD));
    EXPECT_EQ(host.h.modal_runs, 1);
    EXPECT_EQ(host.boxes.h.beeps, 1);
    EXPECT_EQ(qor::RAWDAT.GENDES(87), 1);
    EXPECT_EQ(house->m_nProgramMode, 0);
    EXPECT_FALSE(house->IsModified());
    // The same command accepted: core mode 3 becomes house mode 1, and the status bar takes its
    // name.
    host.h.modal_scripts.push_back([](dv::CDialog&) { return dv::IDOK; });
    ASSERT_TRUE(frame().SendCommand(app::ID_MODE_STANDARD));
    EXPECT_EQ(qor::RAWDAT.GENDES(87), 3);
    EXPECT_EQ(house->m_nProgramMode, 1);
    EXPECT_EQ(frame().m_status[1], "Rudad standard");
}

TEST_F(ShellModes, CoreModesFiveAndSevenLeaveTheHouseModeAndShowNoName) {
    open_house(3);
    for (int core : {5, 7}) {
        // The core's word is written directly, with no command in between, to test the step from
        // core to house alone. These two values have no house mode, so the 3 from the start must
        // survive.
        qor::RAWDAT.GENDES(87) = static_cast<std::int16_t>(core);
        frame().RefreshProgramMode();
        EXPECT_EQ(house->m_nProgramMode, 3);
        EXPECT_EQ(frame().m_status[1], "");
        EXPECT_FALSE(house->IsModified());
    }
}

TEST_F(ShellModes, WithMenuOptionsOnlyTheGeneralModeStaysAvailable) {
    // The flavour is set before the house is opened, so the application starts with it.
    menuOptions();
    open_house(0);
    EXPECT_TRUE(frame().QueryCommand(app::ID_MODE_GENERAL).enabled);
    for (unsigned c : {app::ID_MODE_STANDARD, app::ID_MODE_RATING, app::ID_MODE_4, app::ID_MODE_NEW_RATING}) {
        dv::CCmdUI ui = frame().QueryCommand(c);
        EXPECT_FALSE(ui.enabled) << c;
        EXPECT_FALSE(ui.checked) << c;
    }
}

TEST_F(ShellApp, ModeCommandsNeedAHouseAndATitle) {
    start();
    EXPECT_FALSE(frame().QueryCommand(app::ID_MODE_GENERAL).enabled);  // no document
    ASSERT_TRUE(frame().SendCommand(app::ID_FILE_NEW_HOUSE));
    EXPECT_TRUE(frame().QueryCommand(app::ID_MODE_GENERAL).enabled);
    // An empty window title is enough to disable the command, even with a house open.
    frame().SetWindowText("");
    EXPECT_FALSE(frame().QueryCommand(app::ID_MODE_GENERAL).enabled);
}

TEST_F(ShellApp, SplashShowsOnlyWithItsFlagAndHidesOnTheClockOrAKey) {
    start();
    EXPECT_FALSE(app::CSplashWnd::Current());  // flag off
    // The first application is let go before a second one is made with the splash flag set.
    a.reset();
    make();
    a->m_startOptions.splash = true;
    ASSERT_TRUE(a->InitInstance());
    app::CSplashWnd* s = app::CSplashWnd::Current();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetPictureId(), app::IDB_SPLASH);
    EXPECT_EQ(s->GetRect().Width(), app::picture_size(app::IDB_SPLASH).cx);
    // The splash stays for 1500 ms. One millisecond short of that it must still be there, and the
    // single step below takes it away.
    dv::ui_timers().advance(1499);
    EXPECT_TRUE(app::CSplashWnd::Current());
    // Noted while the splash is still up, so that a higher number afterwards can only come from
    // its hiding.
    const unsigned rev = frame().Revision();
    dv::ui_timers().advance(1);
    EXPECT_FALSE(app::CSplashWnd::Current());
    EXPECT_GT(frame().Revision(), rev);  // the main window is repainted
    // A key hides it, and still reaches its window (not consumed).
    app::CSplashWnd::ShowSplashScreen(&frame(), a->ProgramFolder());
    ASSERT_TRUE(app::CSplashWnd::Current());
    dv::MSG mouse_move;
    mouse_move.message = app::WM_MOUSEMOVE;
    // False means the message goes on to its window. A mouse move passes through as well, but it
    // leaves the splash up.
    EXPECT_FALSE(a->PreTranslateMessage(&mouse_move));
    EXPECT_TRUE(app::CSplashWnd::Current());
    dv::MSG key;
    key.message = dv::WM_KEYDOWN;
    EXPECT_FALSE(a->PreTranslateMessage(&key));
    EXPECT_FALSE(app::CSplashWnd::Current());
    // Hiding by key must also drop the timer, or it would still be waiting for a window that is
    // gone.
    EXPECT_EQ(dv::ui_timers().pending(), 0u);
    // The picture follows the marker file.
    menuOptions();
    app::CSplashWnd::ShowSplashScreen(&frame(), a->ProgramFolder());
    ASSERT_TRUE(app::CSplashWnd::Current());
    EXPECT_EQ(app::CSplashWnd::Current()->GetPictureId(), app::IDB_SPLASH_MENUOPT);
}

TEST_F(ShellApp, LanguageChangeInstallsTheMenuOfTheNewLanguage) {
    start();
    ASSERT_TRUE(topMenu("&Reports"));
    // The status bar's message and mode name as a boot in the general mode
    // leaves them.
    a->BootCore(0);
    ASSERT_EQ(frame().m_status[0], "Ready");
    ASSERT_EQ(frame().m_status[1], "General mode");
    a->m_nLanguage = 1;
    // Changing the language number does nothing visible by itself; this call loads the resources
    // and swaps menu and status texts.
    a->LoadLanguageDll();
    EXPECT_EQ(a->m_strLanguageDll, "QORFRN.DLL");
    EXPECT_TRUE(topMenu("&Rapports"));
    EXPECT_TRUE(topMenu("&Aide"));
    EXPECT_FALSE(topMenu("&Reports"));
    // They follow the new language; a message that is no resource text
    // stays as it was written.
    EXPECT_EQ(frame().m_status[0], dv::load_string(57345));
    EXPECT_EQ(frame().m_status[0], "Prêt");
    EXPECT_EQ(frame().m_status[1], dv::load_string(10045));
    // Guards against French resources that merely repeat the English text, which the comparison
    // with the loaded string would not notice.
    EXPECT_NE(frame().m_status[1], "General mode");
    // A text that matches no resource, so the switch back to English must leave it alone while the
    // mode name beside it changes.
    frame().SetStatusText("3 files");
    a->m_nLanguage = 0;
    a->LoadLanguageDll();
    EXPECT_EQ(frame().m_status[0], "3 files");
    EXPECT_EQ(frame().m_status[1], "General mode");
}

TEST_F(ShellApp, MissingLanguageResourcesAreReportedAndTheProgramGoesOn) {
    start();
    // All resources are removed and only a small English set is registered, so the request for
    // French finds nothing.
    dv::reset_resources();
    dv::ResourceSet en;
    en.strings[57344] = "Ruvovar";
    dv::register_resources(dv::English, en);
    a->m_nLanguage = 1;
    a->LoadLanguageDll();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Couldn't load the language DLL.");
    // After the failure no language file is recorded and English stays in force, so the program
    // goes on with what it had.
    EXPECT_EQ(a->m_strLanguageDll, "");
    EXPECT_EQ(dv::language(), dv::English);
    EXPECT_TRUE(topMenu("&Reports"));  // the menu in force is kept
}

}  // namespace
