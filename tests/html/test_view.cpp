// Report view: browser creation and navigation, pending texts, printing
// with the view's page settings and their restore 3000 ms later; the
// browser's site; library start-up and RegistryHelper.
#include "test_common.h"

#include <gtest/gtest.h>

#include "docview/resources.h"
#include "docview/trace.h"
#include "view_fixture.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/Library.h"

using htmltest::read_file;

// CreateView goes to the blank page first and then to the name it was given. The name "BlankPage"
// stops after the first step, and a null name leaves the choice to the attached document.
TEST_F(ViewTest, CreateWritesTheBlankPageAndShowsTheNamedFile) {
    CHTMLReportView v;
    ASSERT_EQ(v.CreateView("report.htm", 0, nullptr), 1);
    ASSERT_EQ(browsers.size(), 1u);
    EXPECT_EQ(v.GetDlgCtrlID(), 99u);
    EXPECT_EQ(read_file(dir / "blank.htm"), "   ");
    EXPECT_EQ(v.BlankPagePath(), (dir.path / "blank.htm").string());
    // Both navigations are compared in order, so the blank page has to be loaded before the report
    // and not in place of it.
    EXPECT_EQ(browsers[0]->navigations, (std::vector<std::string>{v.BlankPagePath(), "report.htm"}));

    CHTMLReportView blank;
    ASSERT_EQ(blank.CreateView("BlankPage", 0, nullptr), 1);
    EXPECT_EQ(browsers[1]->navigations, std::vector<std::string>{blank.BlankPagePath()});

    // A document's path is shown at the initial update.
    dv::CDocument doc;
    // The path must be in the document, and the document attached to the view, before CreateView,
    // because the initial update runs inside that call.
    doc.OnOpenDocument("opened.htm");
    CHTMLReportView withDoc;
    withDoc.SetDocument(&doc);
    ASSERT_EQ(withDoc.CreateView(nullptr, 0, nullptr), 1);
    EXPECT_EQ(browsers[2]->navigations.back(), "opened.htm");
}

TEST_F(ViewTest, ViewWithoutBrowserIsNotCreated) {
    // The fixture's factory copies this flag into the new host when CreateView asks for a browser,
    // so it has to be set beforehand. GoogleTest builds a fresh fixture for each test, so the flag
    // does not carry over.
    fail_next_browser = true;
    CHTMLReportView v;
    EXPECT_EQ(v.CreateView("x.htm", 0, nullptr), 0);
    EXPECT_FALSE(v.IsWindow());
    EXPECT_EQ(v.Browser(), nullptr);
    v.LoadFromString("<p>kept</p>");  // no browser: kept, nothing breaks
    v.Print();
}

// The view holds at most one pending text. It is written when the browser reports a finished
// document and is then cleared, which is why a further completion writes nothing.
TEST_F(ViewTest, TextWaitsForTheDocumentThenShowsOnce) {
    CHTMLReportView v;
    ASSERT_EQ(v.CreateView("BlankPage", 0, nullptr), 1);
    auto* b = browsers[0];
    v.LoadFromString("<p>one</p>");
    v.LoadFromString("<p>two</p>");  // replaces the pending text
    EXPECT_TRUE(b->written.empty());
    ASSERT_NE(v.PendingHTML(), nullptr);
    b->Complete();
    EXPECT_EQ(b->written, std::vector<std::string>{"<p>two</p>"});
    EXPECT_EQ(v.PendingHTML(), nullptr);
    b->Complete();
    EXPECT_EQ(b->written.size(), 1u);
    v.LoadFromString("<p>three</p>");  // a document exists: written at once
    EXPECT_EQ(b->written.back(), "<p>three</p>");

    // A command-state change for all commands, disabled, also loads it.
    CHTMLReportView w;
    ASSERT_EQ(w.CreateView("BlankPage", 0, nullptr), 1);
    w.LoadFromString("x");
    // The text is released only by command -1 together with a disabled state. Each of these two
    // calls meets just one half of that condition, so the text stays pending.
    w.OnCommandStateChange(5, false);
    w.OnCommandStateChange(-1, true);
    EXPECT_NE(w.PendingHTML(), nullptr);
    // The document is switched on by hand instead of through Complete(), so that the write below
    // can only come from the command-state change.
    browsers[1]->has_document = true;
    w.OnCommandStateChange(-1, false);
    EXPECT_EQ(browsers[1]->written, std::vector<std::string>{"x"});
}

// Print saves the user's browser settings, writes the view's own, prints and starts a 3000 ms
// timer whose callback puts the saved values back. The settings are shared with the browser
// itself, so the saved set must survive until the restore.
TEST_F(ViewTest, PrintWritesTheViewsSettingsAndRestoresTheUsersOnce) {
    const std::string ps = "software\\Microsoft\\Internet Explorer\\PageSetup";
    // Only two of the six page entries and the background switch exist beforehand. The other four
    // entries take the path where there is no user value to save.
    store.set(ps, "margin_left", "0.75");
    store.set(ps, "header", "mine");
    store.set("software\\Microsoft\\Internet Explorer\\Main", "Print_Background", "no");
    CHTMLReportView v;
    ASSERT_EQ(v.CreateView("BlankPage", 0, nullptr), 1);
    auto* b = browsers[0];
    v.Print();
    ASSERT_EQ(b->prints.size(), 1u);
    EXPECT_FALSE(b->prints[0].prompt);
    struct Case {
        const char* entry;
        std::string want;
    } written[] = {{"margin_left", "0.38"}, {"margin_right", "0.50"}, {"margin_top", "0.50"},
                   {"margin_bottom", "0.50"}, {"header", "&w&b&d"}, {"footer", "&bPage &p of &P"}};
    for (const auto& c : written) EXPECT_EQ(page_setup(c.entry), c.want) << c.entry;
    EXPECT_EQ(main_value("Print_Background"), "yes");
    EXPECT_EQ(b->prints[0].settings.margin_left, "0.38");
    EXPECT_EQ(b->prints[0].settings.footer, "&bPage &p of &P");

    // A second print 1000 ms later, with other settings.
    dv::ui_timers().advance(1000);
    // The order is left, right, top, bottom, and values are stored as text with two decimals: 1.25
    // goes to margin_left and 0.25 to margin_bottom.
    v.SetPrintMargins(1.25, 1, 0.5, 0.25);
    v.SetHTMLHeader("H");
    v.PromptForPrint(1);
    // The first print's values are still in the store at this point. Saving again here would take
    // the view's 0.38 for the user's margin and lose the 0.75, so the earlier saved set has to be
    // kept.
    v.Print();
    EXPECT_TRUE(b->prints[1].prompt);
    EXPECT_EQ(page_setup("margin_left"), "1.25");
    EXPECT_EQ(page_setup("margin_bottom"), "0.25");
    const int writes = store.writes;
    // The second print starts the wait anew. A timer left from the first print would fire 2000 ms
    // into this step, and the header would no longer be "H".
    dv::ui_timers().advance(2999);  // 3999 ms after the first print: not yet
    EXPECT_EQ(page_setup("header"), "H");
    EXPECT_EQ(store.writes, writes);
    dv::ui_timers().advance(1);
    // The values from before the first print; the defaults where there were none.
    struct Case2 {
        const char* entry;
        const char* want;
    } restored[] = {{"margin_left", "0.75"}, {"margin_right", "1.0"}, {"margin_top", "1.0"},
                    {"margin_bottom", "1.0"}, {"header", "mine"},    {"footer", ""}};
    for (const auto& c : restored) EXPECT_EQ(page_setup(c.entry), c.want) << c.entry;
    EXPECT_EQ(main_value("Print_Background"), "no");
    // Seven writes are the six page entries plus Print_Background, each restored exactly once
    // although two prints were made.
    EXPECT_EQ(store.writes, writes + 7);
    dv::ui_timers().advance(10000);  // restored once only
    EXPECT_EQ(store.writes, writes + 7);
    EXPECT_EQ(dv::ui_timers().pending(), 0u);
    // A stray timer call with another id changes nothing.
    CHTMLReportView::RestorePrintSettings(nullptr, 0, 12345, 0);
    EXPECT_EQ(store.writes, writes + 7);
}

TEST_F(ViewTest, PrintWithAStoreThatCannotBeOpened) {
    store.locked = true;
    CHTMLReportView v;
    ASSERT_EQ(v.CreateView("BlankPage", 0, nullptr), 1);
    v.Print();
    ASSERT_EQ(browsers[0]->prints.size(), 1u);  // printed all the same
    // The timer runs out while the store is still locked, so the restore also has to cope with a
    // store it cannot open. The size check then shows that neither step left a value behind.
    dv::ui_timers().advance(3000);
    store.locked = false;
    EXPECT_EQ(store.size(), 0u);
}

// Each page holds a single word, so the printed text shows directly which pages were taken.
TEST_F(ViewTest, PrintReportTakesTheReportsMarginsAndRange) {
    htmltest::write_file(dir / "t.htm", "<!--TemplateBlock:P-->[:n:]<!--EndTemplateBlock-->");
    CHTMLReport r;
    ASSERT_EQ(r.SelectTemplate((dir / "t.htm").c_str(), -1), 1);
    for (const char* n : {"zero", "one", "two"}) {
        // AddPage returns the page's index. The block is placed on that page, and AddData fills
        // the field in that block of the same page.
        long p = r.AddPage();
        r.AddData("n", n, r.AddBlock("P", p), p);
    }
    CHTMLReportView v;
    ASSERT_EQ(v.CreateView("BlankPage", 0, nullptr), 1);
    auto* b = browsers[0];
    // With a document present the report text is written at once. Otherwise it would stay pending
    // and the recorded print would not contain it.
    b->has_document = true;
    v.SetDefaultPrintMargins(0.1, 0.2, 0.3, 0.4);
    // These margins of 2 must not reach the printer: PrintReport takes the report's margins or, if
    // they were never set, the view's defaults.
    v.SetPrintMargins(2, 2, 2, 2);
    // Page numbers count from 0 and the last one is included, so 1 to 1 prints just "one".
    v.PrintReport(&r, 1, 1);  // margins never set in the report: the defaults
    ASSERT_EQ(b->prints.size(), 1u);
    EXPECT_EQ(b->prints[0].document, "one");
    EXPECT_EQ(b->prints[0].settings.margin_left, "0.10");
    EXPECT_EQ(b->prints[0].settings.margin_right, "0.20");
    EXPECT_EQ(b->prints[0].settings.margin_top, "0.30");
    EXPECT_EQ(b->prints[0].settings.margin_bottom, "0.40");
    r.SetPrintMargins(1, 1.5, 0.75, 0.6);
    // A last page of -1 means up to the end. Page breaks stand between pages, with none after the
    // last.
    v.PrintReport(&r, 0, -1);
    const std::string br = CHTMLReport::PageBreak;
    EXPECT_EQ(b->prints[1].document, "zero" + br + "one" + br + "two");
    EXPECT_EQ(b->prints[1].settings.margin_right, "1.50");
    EXPECT_EQ(b->prints[1].settings.margin_top, "0.75");
}

TEST_F(ViewTest, CommandsAndPageSetup) {
    CHTMLReportView v;
    ASSERT_EQ(v.CreateView("BlankPage", 0, nullptr), 1);
    for (unsigned id : {57607u, 57605u, 57606u, 57601u}) EXPECT_TRUE(v.IsCommandEnabled(id)) << id;
    for (unsigned id : {57600u, 57603u, 57604u}) EXPECT_FALSE(v.IsCommandEnabled(id)) << id;
    // Command 57605 runs the page setup and 57607 prints, as the browser's recorded calls show.
    EXPECT_TRUE(v.OnCommand(57605));
    EXPECT_EQ(browsers[0]->page_setups, std::vector<bool>{false});
    v.PromptForPageSetup(1);
    EXPECT_TRUE(v.OnCommand(57607));
    // After PromptForPageSetup(1) and one print command, the browser has recorded one more page
    // setup and its first print.
    EXPECT_EQ(browsers[0]->page_setups.size(), 2u);
    EXPECT_EQ(browsers[0]->prints.size(), 1u);
    EXPECT_EQ(v.PrintJobBusy(), 0);
}

TEST_F(ViewTest, TheSiteAsksForNoBorderAndGivesScriptsNoExternalObject) {
    CHTMLReportView plain;
    ASSERT_EQ(plain.CreateView("BlankPage", 0, nullptr), 1);
    EXPECT_EQ(browsers[0]->host_flags, 0u);  // no container installed: no site

    // The manager is declared before the hosted view and is therefore destroyed after it, so it
    // outlives the view whose site it created.
    CCustomOccManager occ;
    EXPECT_EQ(EnableControlContainer(&occ), nullptr);
    CHTMLReportView hosted;
    ASSERT_EQ(hosted.CreateView("BlankPage", 0, nullptr), 1);
    EXPECT_EQ(browsers[1]->host_flags, 4u);
    EXPECT_FALSE(browsers[1]->external_given);

    auto site = occ.CreateSite(&hosted);
    EXPECT_EQ(site->Container(), &hosted);
    // The pointer must be the very handler object embedded in the site, which is what makes the
    // cast back to the handler type valid.
    auto* h = static_cast<CCustomControlSite::XDocHostUIHandler*>(site->QueryInterface(zud::IID_IDocHostUIHandler));
    ASSERT_EQ(h, &site->HostUIHandler());
    // This is the identifier of IUnknown. The site answers it with null, so callers have to ask
    // for the handler interface by name.
    EXPECT_EQ(site->QueryInterface("{00000000-0000-0000-C000-000000000046}"), nullptr);
    // The count was 2 before this call. The refused query above added nothing to it.
    EXPECT_EQ(h->AddRef(), 3u);
    EXPECT_EQ(h->Release(), 2u);
    // This is COM's E_NOTIMPL. Of the other results, 0 is S_OK and 1 is S_FALSE, which for the
    // context menu and the accelerator tells the browser that the host did not handle the event.
    const unsigned long NOTIMPL = 0x80004001;
    struct Case {
        const char* method;
        unsigned long got, want;
    } cases[] = {
        {"ShowContextMenu", h->ShowContextMenu(0, 1, 2), 1},
        {"ShowUI", h->ShowUI(0), 0},
        {"HideUI", h->HideUI(), 0},
        {"UpdateUI", h->UpdateUI(), 0},
        {"EnableModeless", h->EnableModeless(true), NOTIMPL},
        {"OnDocWindowActivate", h->OnDocWindowActivate(true), NOTIMPL},
        {"OnFrameWindowActivate", h->OnFrameWindowActivate(true), NOTIMPL},
        {"ResizeBorder", h->ResizeBorder(0, 0, 1, 1, true), NOTIMPL},
        {"TranslateAccelerator", h->TranslateAccelerator(0x100, 0), 1},
        {"GetOptionKeyPath", h->GetOptionKeyPath(nullptr), NOTIMPL},
        {"GetDropTarget", h->GetDropTarget(nullptr), NOTIMPL},
        {"TranslateUrl", h->TranslateUrl("a", nullptr), NOTIMPL},
        {"FilterDataObject", h->FilterDataObject(nullptr, nullptr), NOTIMPL},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.method;
    // Both fields start at 99, so the checks prove that GetHostInfo overwrites them. Flag 4 is the
    // standard one for no 3-D border, and the hosted browser above received the same value.
    zud::DocHostUIInfo info{99, 99};
    EXPECT_EQ(h->GetHostInfo(&info), 0u);
    EXPECT_EQ(info.flags, 4u);
    EXPECT_EQ(info.double_click, 0u);
}

TEST_F(ViewTest, CommandLineBrowserWritesTheTextItShows) {
    zud::CommandLineBrowserHost host(dir.path.string(), false);
    host.WriteDocument("<p>hello</p>");
    EXPECT_EQ(host.Current(), (dir.path / "ReportView.htm").string());
    EXPECT_EQ(read_file(dir / "ReportView.htm"), "<p>hello</p>");
    // Navigate keeps the name as given, whereas a written text is shown from a file in the host's
    // folder.
    host.Navigate("other.htm");
    EXPECT_EQ(host.Current(), "other.htm");
}

TEST(HtmlLibrary, StartUpRegistersTheTextsAndShutdownRemovesThem) {
    dv::ScopedTraceCapture trace;
    EXPECT_EQ(zud::ZudovedadLibMain(zud::LIBRARY_ATTACH), 1);
    EXPECT_EQ(trace.text, "ZUDOVEDAD.DLL Initializing!\n");
    EXPECT_EQ(dv::load_string(57605), "HTML Page Print Settings");
    EXPECT_EQ(dv::load_string(57606),
              "Reports are still printing.  Click OK to discard queued print jobs and close window.");
    dv::set_language(dv::French);
    EXPECT_NE(dv::load_string(57605), "HTML Page Print Settings");
    EXPECT_EQ(zud::DialogBarTemplate().at(1006), "Imprimer");
    // The language is shared state of the process, so it is set back before the remaining checks.
    // The dialog texts are looked up at each call and follow the change.
    dv::set_language(dv::English);
    EXPECT_EQ(zud::DialogBarTemplate().at(1006), "Print");
    EXPECT_EQ(zud::DialogBarTemplate().size(), 15u);
    // A thread attach succeeds without a trace line; the exact text compared below would show one.
    EXPECT_EQ(zud::ZudovedadLibMain(zud::LIBRARY_THREAD_ATTACH), 1);
    EXPECT_EQ(zud::ZudovedadLibMain(zud::LIBRARY_DETACH), 1);
    EXPECT_EQ(trace.text, "ZUDOVEDAD.DLL Initializing!\nZUDOVEDAD.DLL Terminating!\n");
    // This starts as true, so the false afterwards can only come from the lookup.
    bool found = true;
    dv::load_string(57605, &found);
    EXPECT_FALSE(found);
}

TEST_F(ViewTest, RegistryHelperKeysAndProfileFiles) {
    RegistryHelper reg("Acme", "Tool");
    EXPECT_EQ(reg.GetProfileString("Sec", "a", "def"), "def");
    EXPECT_EQ(reg.WriteProfileString("Sec", "a", "1"), 1);
    // The value is found under a key and entry written in other letter case, so names are compared
    // without regard to case.
    EXPECT_EQ(store.get("software\\acme\\tool\\sec", "A").value_or(""), "1");
    EXPECT_EQ(reg.GetProfileString("Sec", "a", "def"), "1");
    // Numbers and strings share one textual form: the "1" written as a string reads back as the
    // integer 1.
    EXPECT_EQ(reg.GetProfileInt("Sec", "a", 7), 1);
    EXPECT_EQ(reg.GetProfileInt("Sec", "none", 7), 7);
    EXPECT_EQ(reg.WriteProfileString("Sec", "a", nullptr), 1);  // a null value deletes the entry
    EXPECT_EQ(reg.GetProfileString("Sec", "a", "def"), "def");
    reg.WriteProfileInt("Sec", "b", 5);
    EXPECT_EQ(reg.WriteProfileString("Sec", nullptr, nullptr), 1);  // a null entry deletes the section
    EXPECT_FALSE(store.open_key("software\\Acme\\Tool\\Sec", false));
    EXPECT_TRUE(store.open_key("software\\Acme\\Tool", false));
    store.locked = true;
    // With the store locked, a read falls back to the caller's default and a write reports failure
    // with 0.
    EXPECT_EQ(reg.GetProfileString("Sec", "b", "d"), "d");
    EXPECT_EQ(reg.WriteProfileString("Sec", "b", "x"), 0);
    store.locked = false;

    // A missing iMeasure entry counts as metric; the value "1" selects imperial.
    EXPECT_EQ(RegistryHelper::GetMeasurementSystem(), "metric");
    store.set("Control Panel\\International", "iMeasure", "1");
    EXPECT_EQ(RegistryHelper::GetMeasurementSystem(), "imperial");

    // Without a company the application names a profile file.
    const std::string ini = dir / "tool.ini";
    RegistryHelper file("", ini.c_str());
    EXPECT_EQ(file.WriteProfileString("Main", "Name", "value = x"), 1);
    EXPECT_EQ(file.WriteProfileString("Main", "Other", "y"), 1);
    EXPECT_EQ(read_file(ini), "[Main]\nName=value = x\nOther=y\n");
    // A new helper has to read the file itself. Only the first equals sign separates name and
    // value, so "value = x" comes back whole.
    EXPECT_EQ(RegistryHelper("", ini.c_str()).GetProfileString("main", "name", "d"), "value = x");
    // The file keeps one entry to a line, so a value containing a line break is refused.
    EXPECT_EQ(file.WriteProfileString("Main", "Bad", "two\nlines"), 0);
    EXPECT_EQ(file.WriteProfileString("Main", nullptr, nullptr), 1);
    EXPECT_EQ(read_file(ini), "");
}
