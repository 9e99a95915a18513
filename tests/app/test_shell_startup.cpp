// The application's start-up and its core boot: the program-mode words of
// each document mode, one boot only, a failed boot tried again, the
// report-units commands and check mark, the ten document types, opening
// files by kind, the recent-file list and the library open commands.
#include "test_common.h"

#include "shell_fixture.h"

#include "docview/format.h"
#include "records/code_doc.h"

using namespace shelltest;

namespace {

TEST_F(ShellApp, BootCoreSetsTheModeWordsOfEachDocumentMode) {
    start();
    ASSERT_EQ(boots, 1);  // the start boots in mode 0
    EXPECT_EQ(a->m_bCoreBooted, 1);
    EXPECT_EQ(qor::FILNAM.APPNAME.trimmed(), "RUVOVAR");
    EXPECT_EQ(qor::DEVICE.IODFLT(23), 2000);
    struct Row {
        int mode, core, sub;
        unsigned name;
    };
    const Row rows[] = {{0, 1, -9, 10045}, {1, 3, -9, 10046}, {2, 2, 2, 10047}, {3, 4, -9, 10048},
                        {4, 6, -9, 10049}, {5, 2, 1, 7700},   {6, 7, -9, 10045}, {7, 1, -9, 0}};
    for (const Row& r : rows) {
        qor::RAWDAT.GENDES(87) = 99;
        qor::RAWDAT.GENDES(166) = -9;  // the sub-mode word unchanged unless set
        qor::RAWDAT.GENDAT(145) = 5.0f;
        a->BootCore(r.mode);
        EXPECT_EQ(qor::RAWDAT.GENDES(87), r.core) << r.mode;
        EXPECT_EQ(qor::RAWDAT.GENDES(166), r.sub) << r.mode;
        EXPECT_EQ(qor::RAWDAT.GENDAT(145), r.mode == 6 ? 0.0f : 5.0f) << r.mode;
        EXPECT_EQ(frame().m_status[1], r.name ? dv::load_string(r.name) : std::string()) << r.mode;
        EXPECT_EQ(frame().m_status[0], "Ready");
    }
    EXPECT_EQ(boots, 1);  // booted once, never again
    EXPECT_EQ(dv::load_string(10045), "General mode");
}

TEST_F(ShellApp, FailedBootIsReportedAndTriedAgain) {
    bootStatus = 0;
    start();
    EXPECT_EQ(boots, 1);
    EXPECT_EQ(a->m_bCoreBooted, 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, dv::load_string(app::IDS_BOOT_FAILED));
    bootStatus = 1;
    a->BootCore(6);
    EXPECT_EQ(boots, 2);
    EXPECT_EQ(a->m_bCoreBooted, 1);
    // The boot does not undo the mode words.
    EXPECT_EQ(qor::RAWDAT.GENDES(87), 7);
    a->BootCore(0);
    EXPECT_EQ(boots, 2);
}

TEST_F(ShellApp, StartSetsTheCoreFieldsAndOpensNoDocument) {
    fs::create_directories(program.path / "Dat");
    write(program.path / "Dat" / "WTH910.Dir", "directory");
    start();
    EXPECT_EQ(qor::FILNAM.PRGVER.trimmed(), "9.34c");
    EXPECT_NE(qor::FILNAM.HFILES(7).trimmed().find(user.path.filename().string()), std::string::npos);
    EXPECT_EQ(qor::DEVICE.IODFLT(4), 1);  // metric report units
    // No command-line file: no document at all, not even an empty house.
    for (auto& t : a->GetDocManager()->GetTemplates()) EXPECT_TRUE(t->GetDocuments().empty());
    EXPECT_TRUE(frame().GetChildFrames().empty());
    EXPECT_EQ(frame().m_status[0], "");
    EXPECT_EQ(frame().GetWindowText(), "Ruvovar");
    EXPECT_EQ(frame().m_status[1], "General mode");
    EXPECT_EQ(directoryReads, 1);  // the configured ".dir" weather directory went to the core
    // Stored with the file's own name.
    EXPECT_EQ(qor::FILNAM.WTHDIR.trimmed(), "WTH910.Dir");
    EXPECT_EQ(qor::FILNAM.HFILE1.trimmed().substr(qor::FILNAM.HFILE1.trimmed().size() - 14), "Dat\\WTH910.Dir");
    // The ten types in their order, with their document strings.
    std::vector<unsigned> types;
    for (auto& t : a->GetDocManager()->GetTemplates()) types.push_back(t->GetResourceID());
    EXPECT_EQ(types, (std::vector<unsigned>{129, 180, 181, 182, 183, 250, 254, 255, 190, 702}));
    EXPECT_EQ(a->m_pHouseDocTemplate->GetDocString(dv::CDocTemplate::filterExt), ".hse");
    EXPECT_EQ(a->m_pReportTextDocTemplate->GetDocString(dv::CDocTemplate::filterExt), ".rpl");
    dv::set_language(dv::French);
    EXPECT_EQ(a->m_pHouseDocTemplate->GetDocString(dv::CDocTemplate::filterName), "Fichiers maison (*.hse)");
}

TEST_F(ShellApp, MenuOptionsFlavourTitlesTheFrame) {
    menuOptions();
    start();
    EXPECT_EQ(directoryReads, 0);  // no directory file: the core keeps its own
    EXPECT_TRUE(a->HasMenuOptions());
    EXPECT_EQ(frame().GetWindowText(), "ZEPHYRINE");
}

TEST_F(ShellApp, CommandLineFileThatCannotBeOpenedEndsTheStart) {
    make();
    a->m_startOptions.files = {(program.path / "missing.hse").string()};
    EXPECT_FALSE(a->InitInstance());
}

TEST_F(ShellApp, ReportUnitsCommandsSetTheCoreWordAndMoveTheCheckMark) {
    start();
    auto units_menu = [&]() -> dv::MenuItem& {
        for (dv::MenuItem& it : topMenu("&Reports")->items)
            if (!it.items.empty()) return it;
        return topMenu("&Reports")->items.front();
    };
    EXPECT_TRUE(units_menu().items[0].checked);
    const unsigned cmds[] = {app::ID_REPORT_UNITS_HOUSE, app::ID_REPORT_UNITS_IMPERIAL, app::ID_REPORT_UNITS_US,
                             app::ID_REPORT_UNITS_METRIC};
    const int units[] = {3, 1, 2, 0};
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(frame().SendCommand(cmds[k]));
        EXPECT_EQ(a->m_nReportUnits, units[k]);
        EXPECT_EQ(qor::DEVICE.IODFLT(4), units[k] + 1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(units_menu().items[i].checked, i == units[k]) << k;
        // Once the menu has been opened (the fuel-cell report trimmed) the
        // submenu is found one place earlier.
        frame().OnInitMenu();
    }
}

TEST_F(ShellApp, HouseFilesOpenAsHousesButOnlyExactExtensionsEnterTheRecentList) {
    start();
    for (const char* name : {"x.Hse", "y.hse", "z.HSE", "w.cod"}) write(user.path / name, "house");
    // The house's mode is applied to the core when it opens.
    app::house_link().get_mode = [](dv::CDocument*) { return 4; };
    dv::CDocument* d = a->OpenDocumentFile((user.path / "x.Hse").string());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetDocTemplate(), a->m_pHouseDocTemplate);
    EXPECT_EQ(qor::RAWDAT.GENDES(87), 6);
    EXPECT_TRUE(a->m_recentFiles.empty());
    ASSERT_TRUE(a->OpenDocumentFile((user.path / "y.hse").string()));
    ASSERT_TRUE(a->OpenDocumentFile((user.path / "z.HSE").string()));
    EXPECT_EQ(a->m_recentFiles,
              (std::vector<std::string>{(user.path / "z.HSE").string(), (user.path / "y.hse").string()}));
    // A house converted from an older version is modified at once.
    app::house_link().was_converted = [](dv::CDocument*) { return true; };
    write(user.path / "old.hse", "house");
    dv::CDocument* old = a->OpenDocumentFile((user.path / "old.hse").string());
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->IsModified());
    EXPECT_TRUE(a->IsDocumentOpen((user.path / "y.hse").string()));
    EXPECT_FALSE(a->IsDocumentOpen((user.path / "Y.hse").string()));  // exact comparison
}

TEST_F(ShellApp, RegisteredDocumentClassesReplaceTheStandIns) {
    struct HouseDoc : dv::CDocument {};
    int made = 0;
    app::set_document_type(129, {[&made] {
                                     ++made;
                                     return std::make_unique<HouseDoc>();
                                 },
                                 nullptr, nullptr});
    start();
    ASSERT_TRUE(frame().SendCommand(app::ID_FILE_NEW_HOUSE));
    EXPECT_EQ(made, 1);
    ASSERT_EQ(a->m_pHouseDocTemplate->GetDocuments().size(), 1u);
    EXPECT_TRUE(dynamic_cast<HouseDoc*>(a->m_pHouseDocTemplate->GetDocuments()[0].get()));
    // The other types keep their defaults: a new code library is a library.
    ASSERT_TRUE(frame().SendCommand(app::ID_FILE_NEW_CODELIB));
    EXPECT_TRUE(dynamic_cast<CCodeEditDoc*>(a->m_pCodeLibDocTemplate->GetDocuments()[0].get()));
}

TEST_F(ShellApp, AnOpenLibraryIsOnlyActivated) {
    start();
    fs::create_directories(program.path / "StdLibs");
    {
        CCodeEditDoc lib;
        lib.OnNewDocument();
        ASSERT_TRUE(lib.OnSaveDocument((program.path / "StdLibs" / "codeLib.cod").string()));
    }
    ASSERT_TRUE(frame().SendCommand(app::ID_OPEN_CODELIB));
    ASSERT_EQ(a->m_pCodeLibDocTemplate->GetDocuments().size(), 1u);
    ASSERT_TRUE(frame().SendCommand(app::ID_FILE_NEW_HOUSE));
    dv::CMDIChildWnd* house = frame().MDIGetActive();
    ASSERT_TRUE(frame().SendCommand(app::ID_OPEN_CODELIB));
    EXPECT_EQ(a->m_pCodeLibDocTemplate->GetDocuments().size(), 1u);
    EXPECT_NE(frame().MDIGetActive(), house);  // the next window was activated
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ShellApp, ALibraryThatCannotBeOpenedOffersAFileDialog) {
    start();
    const std::string before = a->m_strEconomicFile;
    host.boxes.h.answers = {host::IDNO};
    ASSERT_TRUE(frame().SendCommand(app::ID_OPEN_ECONOMICS));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, dv::load_string(app::IDS_ASK_ECONOMICS_FILE));
    EXPECT_TRUE(host.h.file_requests.empty());
    EXPECT_EQ(a->m_strEconomicFile, before);
    // Yes: the chosen file replaces the configured one and is opened.
    const std::string chosen = (user.path / "mine.eda").string();
    write(chosen, "economics");
    host.boxes.h.answers = {host::IDYES};
    host.h.file_answers.push_back({chosen});
    ASSERT_TRUE(frame().SendCommand(app::ID_OPEN_ECONOMICS));
    ASSERT_EQ(host.h.file_requests.size(), 1u);
    EXPECT_EQ(host.h.file_requests[0].default_ext, "eda");
    EXPECT_EQ(host.h.file_requests[0].initial_name, "*.eda");
    EXPECT_EQ(a->m_strEconomicFile, chosen);
    EXPECT_TRUE(a->IsDocumentOpen(chosen));
}

TEST_F(ShellApp, FindFilesWalksSubFoldersWithoutChangingTheCurrentFolder) {
    make();
    fs::create_directories(user.path / "a" / "b");
    for (const char* f : {"one.hse", "a/two.HSE", "a/b/three.hse", "a/b/note.txt"}) write(user.path / f, "x");
    const fs::path cwd = fs::current_path();
    std::vector<std::string> found;
    a->FindFiles(user.path.string(), "*.hse", found);
    EXPECT_EQ(fs::current_path(), cwd);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], (user.path / "one.hse").string());
    EXPECT_EQ(found[2], (user.path / "a" / "b" / "three.hse").string());
}

TEST_F(ShellApp, ExitWritesTheSettingsAndReportsAFailedWrite) {
    start();
    a->m_nAppX = 40;
    a->ExitInstance();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(a->GetProfileInt("APPWINDOW", "X_POS", -1), 40);
    // Nothing changed since: nothing to write, nothing to fail.
    a->ExitInstance();
    EXPECT_TRUE(boxes().empty());
    a->m_nAppX = 41;
    {
        coretest::FileSizeLimit full(8);  // the folder is full
        a->ExitInstance();
    }
    EXPECT_EQ(a->GetProfileInt("APPWINDOW", "X_POS", -1), 40);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find("RUVOVAR.INI"), std::string::npos);
}

}  // namespace
