// The shell's dialogs and controls: file dialogs that start in the user's
// folder, the Open prompt's filters, the folder chooser, the tip of the
// day and its tips file, the web link, the new-house dialog, the
// new-code and two-choice dialogs and the credits control's line kinds.
#include "test_common.h"

#include "shell_fixture.h"

#include <thread>

#include "docview/controls.h"

using namespace shelltest;

namespace {

// Runs each dialog and control against the fixture's scripted host. A test queues file, folder or
// modal answers first, calls the dialog, then reads back the recorded requests, message boxes and
// opened targets. start() is used where the frame or the document manager takes part, make() where
// the application object alone will do. Folders, the language and the tip reached live in the
// application or its profile, so a later dialog sees what an earlier one left, and the order of
// the calls inside a test matters.
TEST_F(ShellApp, LastUsedFolderCarriesToTheNextDialogAndToTheProfile) {
    start();
    // With preference 0 the default folder moves along with the files the user picks: it begins at
    // /start and becomes /elsewhere/deep once the first dialog is accepted.
    a->m_nOpenSaveDirectory = 0;
    a->m_strDefDirectory = "/start";
    app::CCustomFileDialog first(true, "hse", "", 0, "House Files (*.hse)|*.hse||");
    EXPECT_EQ(first.m_ofn.initial_folder, "/start");
    host.h.file_answers.push_back({"/elsewhere/deep/house.hse"});
    ASSERT_EQ(first.DoModal(), dv::IDOK);
    EXPECT_EQ(first.GetPathName(), "/elsewhere/deep/house.hse");
    // Any kind of dialog next starts there: the document manager's prompt.
    std::string name;
    auto* dm = dynamic_cast<app::CCustomDocManager*>(a->GetDocManager());
    ASSERT_TRUE(dm);
    dv::FileDialogRequest shown;
    // The single queued answer went to the first dialog, so this prompt ends as cancelled. The
    // request is still filled in, which is how the test sees the folder it would have opened in.
    EXPECT_FALSE(dm->DoPromptFileName(name, 61441, 0, true, nullptr, &shown));
    EXPECT_EQ(shown.initial_folder, "/elsewhere/deep");
    // The profile is read only after SaveSettings(), the step that has to carry the folder out of
    // the application object.
    ASSERT_TRUE(a->SaveSettings());
    EXPECT_EQ(a->GetProfileString("RUVOVAR", "DEF_DIRECTORY", ""), "/elsewhere/deep");
}

TEST_F(ShellApp, SpecifiedFolderPreference) {
    start();
    a->m_nOpenSaveDirectory = 1;
    a->m_strDefDirectory = "";
    EXPECT_EQ(app::CCustomFileDialog(true, "", "", 0, "").m_ofn.initial_folder, "");  // the platform's default
    a->m_strDefDirectory = "/fixed";
    // The dialog is built after the folder is set because the constructor fills in the initial
    // folder; the value is checked before DoModal() is called.
    app::CCustomFileDialog d(true, "", "", 0, "");
    EXPECT_EQ(d.m_ofn.initial_folder, "/fixed");
    host.h.file_answers.push_back({"/other/x.hse"});
    ASSERT_EQ(d.DoModal(), dv::IDOK);
    EXPECT_EQ(a->m_strDefDirectory, "/fixed");  // kept with this preference
    // The last used folder is tracked under this preference too. Only the stored default stays
    // put, so the two values now differ: /other against /fixed.
    EXPECT_EQ(app::LastUsedFolder(), "/other");
}

TEST_F(ShellApp, OpenPromptListsTheTenTypesThenAllFiles) {
    start();
    auto* dm = dynamic_cast<app::CCustomDocManager*>(a->GetDocManager());
    std::string name;
    dv::FileDialogRequest shown;
    // The return value is ignored here: no answer is queued, and the test wants only the request
    // that the prompt built.
    dm->DoPromptFileName(name, 61441, 0, true, nullptr, &shown);
    EXPECT_EQ(shown.title, "Open");
    const std::vector<dv::FileFilter> f = dv::parse_filter(shown.filter);
    // This has to stop the test on a mismatch: the loop below indexes exts by the filter count,
    // and a twelfth filter would read past the array's eleven entries.
    ASSERT_EQ(f.size(), 11u);
    const char* exts[] = {"*.hse", "*.wea", "*.flc", "*.rtf", "*.dir", "*.eda", "*.cod", "*.htp", "*.htm", "*.rpl", "*.*"};
    for (std::size_t i = 0; i < f.size(); ++i) EXPECT_EQ(f[i].patterns, std::vector<std::string>{exts[i]}) << i;
    EXPECT_EQ(f[0].name, "House Files (*.hse)");
    EXPECT_EQ(f[10].name, "All Files (*.*)");
    EXPECT_EQ(shown.default_ext, "hse");
    // With one type: its filter alone, then all files.
    dm->DoPromptFileName(name, 61441, 0, true, a->m_pCodeLibDocTemplate, &shown);
    // The string is name and pattern pairs parted by bars, with a double bar at the end. Giving a
    // template also moves the default extension from hse to that template's cod.
    EXPECT_EQ(shown.filter, "Code Files (*.cod)|*.cod|All Files (*.*)|*.*||");
    EXPECT_EQ(shown.default_ext, "cod");
    // The Open command opens what was chosen, by its kind.
    write(user.path / "h.hse", "house");
    host.h.file_answers.push_back({(user.path / "h.hse").string()});
    ASSERT_TRUE(frame().SendCommand(dv::ID_FILE_OPEN));
    EXPECT_EQ(a->m_pHouseDocTemplate->GetDocuments().size(), 1u);
}

TEST_F(ShellApp, FolderChooserGivesTheFolderWithoutItsSeparator) {
    make();
    // The starting text shows that an accepted dialog overwrites the string. The second run below
    // then shows that a cancelled one leaves the earlier result alone.
    std::string folder = "unchanged";
    host.h.folder_answers.push_back("/home/u/projects/");
    ASSERT_EQ(app::CFolderDialog(&folder).DoModal(), dv::IDOK);
    EXPECT_EQ(folder, "/home/u/projects");
    EXPECT_EQ(app::CFolderDialog(&folder).DoModal(), dv::IDCANCEL);  // no answer: cancelled
    EXPECT_EQ(folder, "/home/u/projects");
}

// ---- tip of the day

class ShellTips : public ShellApp {
protected:
    fs::path tips() const { return program.path / "tips_e.txt"; }
    // The constructor alone picks the tip, so no window is created. Each call builds and destroys
    // its own dialog, so the place reached must be kept outside the dialog for the next call to go
    // on from there.
    std::string next_shown() {
        app::CTipDlg d(*a);
        return d.m_strTip;
    }
};

TEST_F(ShellTips, TipsGoOnFromRunToRunWrapAndSkipCommentsAndIndentedLines) {
    make();
    // Of these eight lines three are tips. Those that begin with a semicolon, a space or a tab are
    // passed over, and so is the empty one.
    write(tips(), "; comment\nFirst tip\n  indented\n\tTabbed\n\n;another\nSecond tip\nThird tip\n");
    EXPECT_EQ(next_shown(), "First tip");
    EXPECT_EQ(next_shown(), "Second tip");
    EXPECT_EQ(next_shown(), "Third tip");
    EXPECT_EQ(next_shown(), "First tip");  // wraps after the last
    {
        // The four calls above showed First, Second, Third and First, so this dialog opens on
        // Second. Three presses of Next bring it round to Second again, and the dialog made after
        // it closes must show Third.
        app::CTipDlg d(*a);
        ASSERT_TRUE(d.Create());
        EXPECT_EQ(d.GetDlgItemText(app::CTipDlg::IDC_TIPSTRING), "Second tip");
        EXPECT_TRUE(d.GetDlgItem(app::CTipDlg::IDC_NEXTTIP)->IsWindowEnabled());
        for (const char* want : {"Third tip", "First tip", "Second tip"}) {
            d.OnButton(app::CTipDlg::IDC_NEXTTIP);
            EXPECT_EQ(d.GetDlgItemText(app::CTipDlg::IDC_TIPSTRING), want);
        }
        // Clearing "show at start-up" is stored as StartUp = 1.
        d.CheckDlgButton(app::CTipDlg::IDC_STARTUP, 0);
        d.OnOK();
    }
    // The default of -1 tells a value that was really stored from a missing entry.
    EXPECT_EQ(a->GetProfileInt("Tip", "StartUp", -1), 1);
    EXPECT_EQ(next_shown(), "Third tip");
}

TEST_F(ShellTips, ANewerTipsFileStartsAtItsFirstTip) {
    make();
    write(tips(), "Old one\nOld two\n");
    EXPECT_EQ(next_shown(), "Old one");
    // The stored stamp no longer matches the file, so the place kept after "Old one" is dropped
    // and reading starts at the top. The call after that gives "Old two", which shows that the new
    // stamp was stored and the restart happens once.
    a->WriteProfileString("Tip", "TimeStamp", "Mon Jan  1 00:00:00 1990");  // another file's stamp
    EXPECT_EQ(next_shown(), "Old one");
    EXPECT_EQ(next_shown(), "Old two");
}

TEST_F(ShellTips, NoTipsFileShowsTheMessageWithNextDisabled) {
    make();
    app::CTipDlg d(*a);
    EXPECT_FALSE(d.IsFileOpen());
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.GetDlgItemText(app::CTipDlg::IDC_TIPSTRING), dv::load_string(app::IDS_TIP_FILE_ABSENT));
    EXPECT_FALSE(d.GetDlgItem(app::CTipDlg::IDC_NEXTTIP)->IsWindowEnabled());
    // A file without a single tip ends after one pass.
    write(tips(), "; only comments\n  and notes\n");
    EXPECT_EQ(next_shown(), dv::load_string(app::IDS_TIP_FILE_ABSENT));
    // French settings read the French file, by its full path.
    a->m_nLanguage = 1;
    EXPECT_EQ(app::CTipDlg::TipsFile(*a), (program.path / "tips_f.txt").string());
}

TEST_F(ShellTips, BundledTipsFilesHoldTipsInBothLanguages) {
    for (const char* f : {"tips_e.txt", "tips_f.txt"}) {
        std::ifstream in(fs::path(RUVOVAR_TEST_DATA) / f);
        ASSERT_TRUE(in) << f;
        // The count starts afresh for each file, so a full English file can't make up for a short
        // French one. The test on the first character is the same skipping rule that the dialog
        // follows.
        int tips = 0;
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != ';' && line[0] != ' ' && line[0] != '\t') {
                ++tips;
                EXPECT_LT(line.size(), 999u);
            }
        EXPECT_GE(tips, 10) << f;
    }
}

// ---- web link

class ShellLink : public ShellApp {
protected:
    // Declared before the link, so it is destroyed after it: members go in reverse order, and the
    // link is attached to a control of this dialog.
    dv::CDialog dlg;
    app::CHyperLink link;
    // Builds a dialog with one static control and puts the link on it. A failed ASSERT in here
    // leaves only this helper, not the test that called it.
    void make_link(const std::string& text, const std::string& target) {
        dv::DialogTemplate t;
        t.id = 9;
        t.cx = 200;
        t.cy = 100;
        dv::ControlTemplate c;
        c.id = 1436;
        c.kind = dv::ControlKind::Static;
        c.cx = 100;
        c.cy = 10;
        c.text = text;
        t.controls.push_back(c);
        dlg.SetTemplate(t);
        ASSERT_TRUE(dlg.Create());
        // The target is set before the link is attached, so both strings are known by then. If one
        // of the two is empty it takes the value of the other, as the tests below check in both
        // directions.
        link.SetTarget(target);
        ASSERT_TRUE(link.Attach(&dlg, 1436));
    }
    // The colours belong to the class and not to one link, so they are put back here to keep a
    // change from reaching the next test.
    void TearDown() override {
        app::CHyperLink::ResetColours();
        ShellApp::TearDown();
    }
};

TEST_F(ShellLink, EmptyTextShowsTheTargetAndColoursFollowFocusAndVisits) {
    make_link("", "https://example.org/energy");
    EXPECT_EQ(link.GetWindowText(), "https://example.org/energy");
    EXPECT_EQ(link.GetToolTip(), "https://example.org/energy");
    EXPECT_EQ(link.TextColor(), dv::RGB(0, 0, 255));
    EXPECT_TRUE(link.Underlined());
    link.SetFocus();
    EXPECT_EQ(link.TextColor(), dv::RGB(0, 128, 128));  // teal while focused
    link.SendMessage(app::WM_MOUSEMOVE);
    EXPECT_EQ(link.TextColor(), dv::RGB(0, 128, 128));  // no hover colour in the initial style
    link.SendMessage(app::WM_LBUTTONDOWN);
    // A click is the button going down and then up over the link; the target is checked after both
    // messages.
    link.SendMessage(app::WM_LBUTTONUP);
    EXPECT_EQ(host.h.opened, std::vector<std::string>{"https://example.org/energy"});
    EXPECT_TRUE(link.IsVisited());
    dv::CWnd::ResetFocus();
    // The focus record was cleared directly, so the link is told by hand that it lost the focus.
    // Focus outranks the visited state, and teal would otherwise still hide the purple.
    link.OnKillFocus(nullptr);
    EXPECT_EQ(link.TextColor(), dv::RGB(128, 0, 128));  // purple once opened
    EXPECT_TRUE(link.ChangeStyle(0, app::CHyperLink::LINK_HOVER_COLOUR));
    link.SendMessage(app::WM_MOUSEMOVE);
    // Hover outranks the visited colour: the link has been opened, yet it turns red once the hover
    // style is on.
    EXPECT_EQ(link.TextColor(), dv::RGB(255, 0, 0));
    // The first argument is removed and the second added. Taking away and giving back a flag that
    // is already set changes nothing, hence false.
    EXPECT_FALSE(link.ChangeStyle(app::CHyperLink::LINK_UNDERLINE, app::CHyperLink::LINK_UNDERLINE));
}

TEST_F(ShellLink, TextTakesTheTargetWhenNoneIsGivenAndSpaceOpens) {
    make_link("https://example.org/a", "");
    EXPECT_EQ(link.GetTarget(), "https://example.org/a");
    link.OnChar(' ');
    EXPECT_EQ(host.h.opened.size(), 1u);
}

TEST_F(ShellLink, OnlyWebAndFileTargetsAreOpenedAndAFailureIsExplained) {
    make_link("Run", "cmd.exe /c del *");
    // A refused target gives 5, the Windows shell's code for access denied, so the user gets that
    // code's text. Nothing reaches the host and the link doesn't count as visited.
    EXPECT_EQ(link.OpenTarget(), 5);
    EXPECT_TRUE(host.h.opened.empty());
    EXPECT_FALSE(link.IsVisited());
    EXPECT_EQ(host.boxes.h.beeps, 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Can't open link:\n\nThe operating system denied\naccess to the specified file.");
    // The scheme decides, whatever its case: HTTPS passes like http. A bare path, an empty string
    // and other schemes such as ftp are turned down.
    for (const char* ok : {"http://a.org", "HTTPS://a.org/x", "file:///tmp/r.htm"}) EXPECT_TRUE(app::CHyperLink::IsSafeTarget(ok));
    for (const char* no : {"javascript:alert(1)", "ftp://a", "/bin/sh", ""}) EXPECT_FALSE(app::CHyperLink::IsSafeTarget(no));
    EXPECT_EQ(app::CHyperLink::ErrorText(26), "A sharing violation occurred. ");
    EXPECT_EQ(app::CHyperLink::ErrorText(31), "There is no application associated\nwith the given filename extension.");
    EXPECT_EQ(app::CHyperLink::ErrorText(99), "Unknown Error (99) occurred.");
}

TEST_F(ShellApp, AboutBoxLinksOpenTheirPages) {
    start();
    app::CAboutDlg about(false);
    ASSERT_TRUE(about.Create());
    EXPECT_EQ(about.GetTemplateID(), app::IDD_ABOUTBOX);
    for (int i = 0; i < 5; ++i) {
        // Comparing addresses proves that the dialog's control is the link object itself and not a
        // plain static control with the same number.
        EXPECT_EQ(about.GetDlgItem(app::CAboutDlg::kLinkIds[i]), &about.m_links[i]);
        EXPECT_TRUE(app::CHyperLink::IsSafeTarget(about.m_links[i].GetTarget()));
    }
    about.m_links[2].OpenTarget();
    EXPECT_EQ(host.h.opened, std::vector<std::string>{app::CAboutDlg::kLinkTargets[2]});
    // The script takes the place of the modal loop. Its check would be skipped silently if no
    // dialog came up, so the count of modal runs is tested at the end.
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        EXPECT_EQ(d.GetTemplateID(), app::IDD_ABOUTBOX_MENUOPT);
        return dv::IDOK;
    });
    // The flavour is switched after the application has started, and the About command must still
    // choose the other template: it looks at the flavour when it runs.
    menuOptions();
    ASSERT_TRUE(frame().SendCommand(dv::ID_APP_ABOUT));
    EXPECT_EQ(host.h.modal_runs, 1);
}

// ---- new house, new code, two choices, credits

TEST_F(ShellApp, NewHouseDialogRefuses81WindowsAndKeepsItsDialogOpen) {
    make();
    app::CNewHseDialog d;
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.GetDlgItemText(app::CNewHseDialog::IDC_WINDOWS), "1");
    EXPECT_EQ(d.IsDlgButtonChecked(app::CNewHseDialog::IDC_DHW), 1);
    EXPECT_EQ(d.IsDlgButtonChecked(app::CNewHseDialog::IDC_VENTILATION), 0);
    EXPECT_TRUE(d.GetExStyle() & dv::WS_EX_CONTEXTHELP);
    d.SetDlgItemText(app::CNewHseDialog::IDC_WINDOWS, "81");
    // OnOK() checks the fields before it ends the dialog. 81 is one above the limit, so a message
    // comes up and the dialog stays open for another try; 80 is accepted below.
    d.OnOK();
    EXPECT_FALSE(d.IsEnded());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Please enter an integer between 0 and 80.");
    d.SetDlgItemText(app::CNewHseDialog::IDC_WINDOWS, "80");
    // The window count is now valid, so the message that follows can only come from the
    // foundations field, where 7 is one too many.
    d.SetDlgItemText(app::CNewHseDialog::IDC_FOUNDATIONS, "7");
    d.OnOK();
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(boxes().back().text, "Please enter an integer between 0 and 6.");
    d.SetDlgItemText(app::CNewHseDialog::IDC_FOUNDATIONS, "6");
    d.OnOK();
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(d.m_nWindows, 80);
    EXPECT_EQ(d.m_nFoundations, 6);
    EXPECT_EQ(app::CNewHseDialog::HelpId(1008), 13350u);
    EXPECT_EQ(app::CNewHseDialog::HelpId(1413), 12583u);
}

TEST_F(ShellApp, ChoosingATemplateTicksItsCheckBox) {
    make();
    app::CNewHseDialog d;
    ASSERT_TRUE(d.Create());
    host.h.file_answers.push_back({"/houses/bungalow.htp"});
    d.OnButton(app::CNewHseDialog::IDC_BROWSE);
    ASSERT_EQ(host.h.file_requests.size(), 1u);
    EXPECT_EQ(host.h.file_requests[0].default_ext, "htp");
    EXPECT_EQ(host.h.file_requests[0].initial_name, "*.htp");
    EXPECT_EQ(d.GetDlgItemText(app::CNewHseDialog::IDC_TEMPLATE), "/houses/bungalow.htp");
    EXPECT_EQ(d.IsDlgButtonChecked(app::CNewHseDialog::IDC_USE_TEMPLATE), 1);
    // The path typed in the edit box is the one used.
    d.SetDlgItemText(app::CNewHseDialog::IDC_TEMPLATE, "/houses/typed.htp");
    // The edit box is read when OK is pressed, so the typed path replaces the one from the file
    // dialog. The tick set by browsing stays.
    d.OnOK();
    EXPECT_EQ(d.m_strTemplate, "/houses/typed.htp");
    EXPECT_EQ(d.m_bUseTemplate, 1);
}

TEST_F(ShellApp, NewCodeTwoChoiceAndNewHouseDialogs) {
    make();
    app::CNewCodeDlg code;
    ASSERT_TRUE(code.Create());
    // Selects the second button of the group 1422 to 1423; the result is its position counted from
    // zero, so 1.
    code.CheckRadioButton(1422, 1423, 1423);
    code.OnOK();
    EXPECT_EQ(code.m_nResult, 1);
    for (auto [button, kind] : {std::pair{1177u, 3}, std::pair{1447u, 2}}) {
        // The dialog keeps the address of this variable and writes the kind through it, so it is
        // declared first and outlives the dialog.
        std::int16_t k = 0;
        app::CTwoChoiceDlg two(&k);
        ASSERT_TRUE(two.Create());
        two.OnButton(button);
        EXPECT_EQ(k, kind);
        EXPECT_EQ(two.GetResult(), dv::IDOK);
    }
    app::CNewHouseDlg house;
    ASSERT_TRUE(house.Create());
    EXPECT_EQ(house.IsDlgButtonChecked(1461), 1);
}

TEST_F(ShellApp, CreditLinesAreToldApartByTheirLastCharacter) {
    make();
    app::CCreditStatic c;
    EXPECT_FALSE(c.BeginScroll());  // no lines
    // The text is split at each bar. The bar at the very end adds no empty seventh line.
    c.SetCreditLines("Ruvovar\t|Team\n|Energy\r|102^|999^|plain|", '|');
    ASSERT_EQ(c.Lines().size(), 6u);
    using K = app::CCreditStatic::LineKind;
    // A tab, a line feed and a carriage return at the end mark the three heading levels, and a
    // caret marks a picture number. Anything else is an ordinary line.
    const K kinds[] = {K::Heading1, K::Heading2, K::Heading3, K::Picture, K::Ordinary, K::Ordinary};
    const int heights[] = {21, 19, 17, 15, 15, 15};
    for (std::size_t i = 0; i < 6; ++i) {
        std::string text;
        const K k = c.KindOf(c.Lines()[i], &text);
        EXPECT_EQ(k, kinds[i]) << i;  // picture 999 does not exist: ordinary
        if (k != K::Picture) {
            EXPECT_EQ(c.HeightOf(k), heights[i]) << i;
        }
    }
    std::string text;
    c.KindOf("Ruvovar\t", &text);
    // The marker is cut off, so it never shows up in the displayed text.
    EXPECT_EQ(text, "Ruvovar");
    EXPECT_TRUE(c.BeginScroll());
    // Scrolling holds exactly one timer, and EndScroll() must give it back; the timer list is
    // shared by the whole interface.
    EXPECT_EQ(dv::ui_timers().pending(), 1u);
    c.EndScroll();
    EXPECT_EQ(dv::ui_timers().pending(), 0u);
}

}  // namespace
