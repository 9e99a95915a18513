// The main frame's commands, the preferences sheet, the rotate-house dialog
// and the rules editor, headless on the built resources.
#include "test_common.h"

#include <cstring>

#include "app/frame_commands.h"
#include "app/preferences.h"
#include "app/program_parts.h"
#include "docview/minimize.h"
#include "app/rotate_dlg.h"
#include "app/rules_editor.h"
#include "bridge/core_bridge.h"
#include "classlib/archive.h"
#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "espr/esp_export.h"
#include "model/house_object.h"
#include "model/opening_data.h"
#include "rt/paths.h"
#include "shell_fixture.h"

namespace {

using shelltest::ShellApp;
namespace fs = std::filesystem;

class Commands : public ShellApp {
protected:
    void SetUp() override {
        ShellApp::SetUp();
        app::install_program_parts();
        app::reset_frame_command_steps();
        // Resetting first clears what an earlier test put in; the assignments below then replace
        // single calls. The status values are not alike: bootit answers 1, while lodwth and
        // fuelhand answer 0.
        reset_bridge_core_calls();
        BridgeCoreCalls& c = bridge_core_calls();
        c.bootit = [](rt::int32& st) { st = 1; };
        c.newhse = [] {};
        c.calzer = [] {};
        c.calrpt = [](rt::int32&) { qor::RAWDAT.GENDES(13) = 1; };
        c.wthand = [](rt::int32, rt::int32&) {};
        c.lodwth = [](rt::int32, rt::int32& st) { st = 0; };
        c.fuelhand = [](rt::int32, rt::int32& st) { st = 0; };
    }
    void TearDown() override {
        // Some tests install steps that capture their own local variables by reference. These must
        // not stay behind once the test is over, so each set of steps is reset here, before the
        // shell goes down.
        reset_bridge_core_calls();
        reset_doc_steps();
        reset_house_command_steps();
        app::reset_frame_command_steps();
        espr::set_shell({});
        ShellApp::TearDown();
    }
    dv::ScriptedHost& scripted() { return static_cast<dv::ScriptedHost&>(dv::app_host()); }
    // The texts of the message boxes in the order they appeared, so back() is the latest one.
    std::vector<std::string> shown() {
        std::vector<std::string> t;
        for (const auto& m : host.boxes.h.shown) t.push_back(m.text);
        return t;
    }
    // Adds a window object to the document and returns its data. The pointer leads into the object
    // now in the list, so it is for reading and setting fields only and must not be deleted.
    static CWindowData* addWindow(CHouseDoc& d, int facing, int count, float area) {
        auto* ob = new CHouseObject(d.GetNextObjectId(), 0, "w", kTypeWindow, nullptr);
        auto* w = ob->GetDataAs<CWindowData>();
        w->m_facing = static_cast<std::int16_t>(facing), w->m_count = static_cast<std::int16_t>(count), w->m_area = area;
        d.m_objectList.Add(ob);
        return w;
    }
    // The objects stay in the list. Their facing becomes 0, which belongs to none of the eight
    // directions, so they add no area and a rotation passes them by.
    static void removeWindows(CHouseDoc& d) {
        for (int i = 0; i < d.m_objectList.GetSize(); ++i)
            if (d.m_objectList.GetAt(i)->m_type == kTypeWindow) d.m_objectList.GetAt(i)->GetDataAs<CWindowData>()->m_facing = 0;
    }
};

// ---------------------------------------------------------------------------
// Rotate

TEST_F(Commands, RotateWithoutWindowsShowsZeroAreasAndChangesNothing) {
    CHouseDoc doc;
    ASSERT_TRUE(doc.BuildNewHouse(NewHouseOptions{}));
    removeWindows(doc);
    // Building the house may set the flag itself; clearing it here makes the last check speak for
    // the rotation alone.
    doc.SetModifiedFlag(false);
    // The script plays the user: it runs when RotateHouse opens its dialog, and its return value
    // becomes the result of the modal call.
    scripted().modal_scripts.push_back([](dv::CDialog& d) {
        auto& r = dynamic_cast<app::CRotateDlg&>(d);
        for (int row = 0; row < 8; ++row) EXPECT_EQ(r.m_table.GetItemText(row, 2), "0.00");
        r.OnOK();
        return dv::IDOK;
    });
    app::RotateHouse(doc);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Commands, TurnKey8TakesOneToEightAndTwoToOneAndAreasCountTwice) {
    CHouseDoc doc;
    ASSERT_TRUE(doc.BuildNewHouse(NewHouseOptions{}));
    removeWindows(doc);
    CWindowData* a = addWindow(doc, 1, 2, 3.0f);
    CWindowData* b = addWindow(doc, 1, 2, 3.0f);
    CWindowData* c = addWindow(doc, 2, 1, 1.0f);
    CWindowData* none = addWindow(doc, 0, 1, 5.0f);
    doc.SetModifiedFlag(false);
    scripted().modal_scripts.push_back([](dv::CDialog& d) {
        auto& r = dynamic_cast<app::CRotateDlg&>(d);
        // Both windows facing 1 hold two units of 3.0 each: 2 * 3.0 + 2 * 3.0 = 12.00. Row 0 is
        // facing 1.
        EXPECT_EQ(r.m_table.GetItemText(0, 2), "12.00");
        EXPECT_EQ(r.m_nRotation, 2);  // the first remaining turn
        // Choose turn key 8.
        r.m_turn.SelectKey("8");
        // Selecting the key from code is followed by the change handler called by hand, which is
        // what moves m_nRotation from 2 to 8.
        r.OnTurnChanged();
        EXPECT_EQ(r.m_nRotation, 8);
        EXPECT_EQ(r.ShownPicture(), 440u);
        r.OnOK();
        return dv::IDOK;
    });
    app::RotateHouse(doc);
    // Key 8 turns by seven steps round the eight facings: 1 becomes 8, and 2 passes 8 and becomes
    // 1. Facing 0 has no direction and stays.
    EXPECT_EQ(a->m_facing, 8);
    EXPECT_EQ(b->m_facing, 8);
    EXPECT_EQ(c->m_facing, 1);
    EXPECT_EQ(none->m_facing, 0);
    EXPECT_TRUE(doc.IsModified());
    // Key 3 turns by two steps and wraps from 8 to 1: facing 1 becomes 3, 7 becomes 1 and 8
    // becomes 2.
    for (int o = 1; o <= 8; ++o) EXPECT_EQ(app::CRotateDlg::Turn(o, 3), (o + 1) % 8 + 1) << o;
}

// ---------------------------------------------------------------------------
// Rules

TEST_F(Commands, RulesFileOfTwoRulesHasTheArchiveLayout) {
    app::CRuleList rules;
    auto* r1 = new app::CRule;
    r1->m_name = "Default";
    auto* r2 = new app::CRule;
    r2->m_name = "Mine";
    r2->m_units = 1;
    rules.AddTail(r1);
    rules.AddTail(r2);
    const std::vector<std::uint8_t> bytes = app::StoreRules(rules);
    // The count 2, the mark FF FF for a class met for the first time, its schema 0, the class name
    // with a 16-bit length, and then the first rule's data, which starts with the length byte of
    // "Default".
    std::vector<std::uint8_t> expected = {0x02, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'R', 'u', 'l', 'e', 7};
    for (char ch : std::string("Default")) expected.push_back(static_cast<std::uint8_t>(ch));
    // Writes the low byte first by shifting, so the expected bytes do not depend on the machine's
    // byte order.
    auto put32 = [&expected](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) expected.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // What follows a rule's name: the units, then each dimension as the bit pattern of a 32-bit
    // float. The bits are copied, since a cast would convert the number.
    auto putRule = [&](const app::CRule& r) {
        put32(static_cast<std::uint32_t>(r.m_units));
        for (float f : r.m_dims) {
            std::uint32_t u;
            std::memcpy(&u, &f, 4);
            put32(u);
        }
    };
    putRule(*r1);
    // The second rule does not repeat the class name. It refers back to class 1 with the tag
    // 0x8001, stored as 01 80, and its own data starts with the name's length 4.
    expected.insert(expected.end(), {0x01, 0x80, 4, 'M', 'i', 'n', 'e'});
    putRule(*r2);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(r1->m_dims[25], 910.0f);
    EXPECT_EQ(r1->m_dims[28], 0.2f);
    app::CRuleList back;
    std::string why;
    ASSERT_TRUE(app::LoadRules(bytes, back, &why)) << why;
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.FindByName("Mine")->m_units, 1);
}

TEST_F(Commands, DefaultIsProtectedAndTwoRulesOfOneName) {
    // The constructor alone creates the rules file in the given folder, before any window exists.
    app::CRulesEditor ed(nullptr, user.path.string());
    EXPECT_TRUE(fs::exists(user.path / "rules.prf"));  // created with no rules
    EXPECT_EQ(ed.m_rules.GetCount(), 0);
    for (const char* n : {"Default", "default", "Twin", "Twin"}) {
        auto* r = new app::CRule;
        r->m_name = n;
        ed.m_rules.AddTail(r);
    }
    // The last rule added is the second "Twin", kept here to tell it from the first one of the
    // same name.
    app::CRule* later = dynamic_cast<app::CRule*>(ed.m_rules.GetTail());
    ASSERT_TRUE(ed.Create(app::CRulesEditor::IDD, nullptr));
    auto enabled = [&ed](unsigned id) { return ed.GetDlgItem(id)->IsWindowEnabled(); };
    // The selection is set from code, so the buttons are refreshed by hand after it.
    ed.m_list.SetCurSel(0);
    ed.SetButtons();
    EXPECT_FALSE(enabled(app::CRulesEditor::IDC_EDIT));
    EXPECT_FALSE(enabled(app::CRulesEditor::IDC_DELETE));
    ed.m_list.SetCurSel(1);
    ed.SetButtons();
    // Protection goes by the exact spelling: "default" in small letters can be edited, "Default"
    // cannot.
    EXPECT_TRUE(enabled(app::CRulesEditor::IDC_EDIT));
    // Edit opens the later of two rules of one name.
    app::CRule* edited = nullptr;
    // Keeps the rule the edit dialog was opened on and cancels, so the list stays as it was for
    // the deletion.
    scripted().modal_scripts.push_back([&edited](dv::CDialog& d) {
        edited = dynamic_cast<app::CRuleEditDlg&>(d).m_pRule;
        return dv::IDCANCEL;
    });
    ed.m_list.SetCurSel(2);
    ed.OnEdit();
    EXPECT_EQ(edited, later);
    // Delete removes both.
    host.boxes.h.answers.push_back(host::IDYES);
    ed.m_list.SetCurSel(2);
    ed.OnDelete();
    // Four rules less the two named "Twin" leave "Default" and "default".
    EXPECT_EQ(ed.m_rules.GetCount(), 2);
    EXPECT_EQ(ed.m_rules.FindByName("Twin"), nullptr);
    ed.OnOK();
    std::vector<std::uint8_t> bytes;
    // Reads the file back from disk, which shows that OK saved the shortened list and did not just
    // change it in memory.
    ASSERT_TRUE(CArchive::LoadBytesFromFile((user.path / "rules.prf").string(), bytes));
    app::CRuleList saved;
    ASSERT_TRUE(app::LoadRules(bytes, saved, nullptr));
    EXPECT_EQ(saved.GetCount(), 2);
}

TEST_F(Commands, NewRuleSwitchedToImperialConvertsLengths) {
    app::CRule rule;
    app::CRuleEditDlg dlg;
    dlg.m_pRule = &rule;
    ASSERT_TRUE(dlg.Create(app::CRuleEditDlg::IDD, nullptr));
    EXPECT_NEAR(dlg.m_dims[3].GetValue(), 0.61f, 1e-4f);
    dlg.m_unitList.SelectKey("1");
    // The handler converts the values already in the fields: 0.61 m * 3.2808 = 2.001 ft, and 910
    // mm / 25.4 = 35.8 in, within the half allowed around 36.
    dlg.OnUnitsChanged();
    EXPECT_NEAR(dlg.m_dims[3].GetValue(), 2.001f, 1e-3f);
    EXPECT_NEAR(dlg.m_dims[25].GetValue(), 36.0f, 0.5f);
    EXPECT_NEAR(dlg.m_dims[0].GetValue(), 0.25f, 1e-4f);
    EXPECT_EQ(dlg.GetDlgItemText(1198), "ft");
    // An empty name is refused and the dialog stays open.
    dlg.SetDlgItemText(app::CRuleEditDlg::IDC_NAME, "");
    dlg.OnOK();
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(shown().back(), "You must specify a name for this rule.");
    // The new units are in the rule although OK was refused for the missing name.
    EXPECT_EQ(rule.m_units, 1);
}

// ---------------------------------------------------------------------------
// Preferences

TEST_F(Commands, StationNamesAreNormalized) {
    struct Case {
        const char *in, *out;
    };
    // A name in capitals only is recased word by word (a hyphen starts a
    // word); a name with small letters keeps its own capitals.
    for (const Case c : {Case{"ST. JOHN'S", "St. John's"}, Case{"SAINT-JEAN", "Saint-Jean"},
                         Case{"TERRITOIRE DU N.-O.", "Territoire Du N.-O."},
                         Case{"100 MILE HOUSE   ", "100 Mile House"}, Case{"", ""},
                         Case{"Colombie-Britannique", "Colombie-Britannique"},
                         Case{"Territoire du N.-O.  ", "Territoire du N.-O."}, Case{"Miami, FL, USA", "Miami, FL, USA"},
                         Case{"Autres pays", "Autres pays"}})
        EXPECT_EQ(app::CPrefsPage2::NormalizeName(c.in), c.out);
}

TEST_F(Commands, ApplyThenCancelKeepsTheValuesWithoutTheFollowUps) {
    start();
    // Starts from 0 so that the ticked box is a real change.
    a->m_bSaveDoc = 0;
    const int reads = directoryReads;
    // The function passed in runs before the sheet is shown and only queues the script. The script
    // then presses the buttons once the sheet is modal, which is why the sheet and its first page
    // are captured.
    const int r = app::RunPreferences(*a, [](app::CPreferencesDlg& sheet) {
        auto* p1 = dynamic_cast<app::CPrefsPage1*>(sheet.GetPage(0));
        static_cast<dv::ScriptedHost&>(dv::app_host()).modal_scripts.push_back([&sheet, p1](dv::CDialog&) {
            sheet.SetActivePage(0);
            p1->CheckDlgButton(1107, 1);
            // Apply writes the page into the settings at once. The Cancel after it ends the sheet
            // but does not take the values back.
            sheet.PressButton(dv::CPropertySheet::PSBTN_APPLYNOW);
            sheet.PressButton(dv::CPropertySheet::PSBTN_CANCEL);
            return dv::IDCANCEL;
        });
    });
    EXPECT_EQ(r, dv::IDCANCEL);
    EXPECT_EQ(a->m_bSaveDoc, 1);
    // The directories are not read again, because the sheet ended with Cancel even though a value
    // was applied.
    EXPECT_EQ(directoryReads, reads);  // no follow-up
}

TEST_F(Commands, FrenchChosenWithOkLoadsTheFrenchResources) {
    start();
    app::RunPreferences(*a, [](app::CPreferencesDlg& sheet) {
        auto* p1 = dynamic_cast<app::CPrefsPage1*>(sheet.GetPage(0));
        static_cast<dv::ScriptedHost&>(dv::app_host()).modal_scripts.push_back([&sheet, p1](dv::CDialog&) {
            sheet.SetActivePage(0);
            // Of the two radio buttons 1096 and 1097 the second is French.
            p1->CheckRadioButton(1096, 1097, 1097);
            sheet.PressButton(dv::CPropertySheet::PSBTN_OK);
            return dv::IDOK;
        });
    });
    EXPECT_EQ(a->m_nLanguage, 1);
    EXPECT_EQ(dv::language(), dv::French);
    // The string comes from the loaded resources, so this fails if only the language setting
    // changed and the resources were not loaded again.
    EXPECT_EQ(dv::load_string(186), "Calcul de la maison...");
}

TEST_F(Commands, CodeLibraryChooserWithAHouseOpenShows10052) {
    start();
    scripted().modal_scripts.push_back([](dv::CDialog&) { return dv::IDOK; });  // the new-house dialog
    // An empty path makes a new house, whose dialog the script above answers. The open document is
    // the condition under which the chooser refuses.
    ASSERT_NE(a->m_pHouseDocTemplate->OpenDocumentFile("", nullptr), nullptr);
    app::CPrefsPage2 page(*a);
    ASSERT_TRUE(page.Create(app::CPrefsPage2::IDD, nullptr));
    const std::string before = page.m_strCodeLibFile;
    page.OnButton(1117);
    EXPECT_EQ(shown().back(), dv::load_string(10052));
    // The message takes the place of the file choice, so the field keeps its name.
    EXPECT_EQ(page.m_strCodeLibFile, before);
}

// The library page shows the native names of the stored settings; a name the
// user left alone goes back in its stored form, an edited one as typed.
TEST_F(Commands, LibraryPageShowsNativeNamesAndKeepsTheStoredOnes) {
    start();
    // A name in a stored form (the settings read keep native names with
    // "/" only; a window may still hand one with "\\").
    a->m_strEconomicFile = a->ProgramFolder() + "StdLibs\\econLib.eda";
    // Both names are copied before the page exists, since applying it writes to the settings.
    const std::string stored = a->m_strEconomicFile, fuel = a->m_strFuelCostFile;
    app::CPrefsPage2 page(*a);
    ASSERT_TRUE(page.Create(app::CPrefsPage2::IDD, nullptr));
    for (const std::string* shown : {&page.m_strEconomicFile, &page.m_strFuelCostFile, &page.m_strWeatherFile,
                                     &page.m_strCodeLibFile, &page.m_strReportTextFile})
        EXPECT_EQ(shown->find('\\'), std::string::npos) << *shown;
    // The page shows the resolved name, while the setting still holds the one with backslashes.
    EXPECT_EQ(page.m_strEconomicFile, rt::resolve_path(stored));
    page.m_strFuelCostFile = "/elsewhere/fuel.flc";
    page.OnApply();
    // The field was not touched, so the stored spelling comes back and not the resolved one the
    // page showed.
    EXPECT_EQ(a->m_strEconomicFile, stored);
    EXPECT_EQ(a->m_strFuelCostFile, "/elsewhere/fuel.flc");
    // Makes sure the typed name differs from the earlier one; otherwise the check above would
    // prove nothing.
    EXPECT_NE(fuel, a->m_strFuelCostFile);
}

// ---------------------------------------------------------------------------
// Main frame commands

TEST_F(Commands, VersionTwoFileOfTwoHousesOpensTwoDocuments) {
    start();
    app::FrameCommandSteps& st = app::frame_command_steps();
    st.whatVersion = [](const std::string&) { return 2; };
    st.vr8Import = [](int f) { return f == 1 ? 2 : 0; };
    // (The core's house kept over the new documents' resets: nothing to
    // keep in this core.)
    st.writeCoreHouse = st.readCoreHouse = [](const std::string&) { return true; };
    int imports = 0;
    // Each house is copied with its fuel rates (flag 0).
    st.importHouseFromCore = [&imports](CHouseDoc&, int full) { imports += full == 0; };
    app::ImportHouseFile(*a, (user.path / "Old.hdf").string());
    std::vector<std::string> titles;
    for (const auto& d : a->m_pHouseDocTemplate->GetDocuments()) {
        titles.push_back(d->GetTitle());
        EXPECT_TRUE(d->IsModified());
    }
    // The first document is named after the file without its extension, the second gets a "u"
    // behind that name.
    EXPECT_EQ(titles, (std::vector<std::string>{"Old", "Oldu"}));
    EXPECT_EQ(imports, 2);
    // The windows open before an import are put aside (asked once each).
    ASSERT_NE(a->GetMainFrame(), nullptr);
    const auto& frames = a->GetMainFrame()->GetChildFrames();
    ASSERT_EQ(frames.size(), 2u);
    // Forgets the requests made during the first import, so those found below come from the second
    // one.
    dv::reset_minimize_requests();
    // Versions 8 and 9 are not imported here.
    st.whatVersion = [](const std::string&) { return 9; };
    app::ImportHouseFile(*a, (user.path / "New.hdf").string());
    EXPECT_EQ(shown().back(), "Import of v8 or v9 hdf file.");
    EXPECT_EQ(a->m_pHouseDocTemplate->GetDocuments().size(), 2u);
    for (const auto& f : frames) {
        // Taking a request also removes it: the first call finds one and the second finds none, so
        // each window was asked exactly once. This holds even though the import itself was
        // refused.
        EXPECT_TRUE(dv::take_minimize(*f));
        EXPECT_FALSE(dv::take_minimize(*f));
    }

}

// A file that is no house data file the import reads says which file and
// why, in the command line's words: a folder, an empty file, another kind
// of file.
TEST_F(Commands, ImportOfWhatIsNoHouseDataFileSaysWhichAndWhy) {
    start();
    app::FrameCommandSteps& st = app::frame_command_steps();
    // The version is 0 for all three cases, so the different reasons must come from looking at the
    // file itself.
    st.whatVersion = [](const std::string&) { return 0; };
    const fs::path folder = user.path / "Folder.hdf", empty = user.path / "Empty.hdf", text = user.path / "Text.hdf";
    fs::create_directories(folder);
    std::ofstream(empty).close();
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the import looks at it.
    std::ofstream(text) << "hello\n";
    const struct {
        fs::path file;
        std::string said;
    } cases[] = {{folder, " is not a regular file"},
                 {empty, " could not be read as a house data file: it is empty"},
                 {text, " is not a house data file of a version this program imports"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        app::ImportHouseFile(*a, c.file.string());
        ASSERT_FALSE(shown().empty());
        // A search that may only match at position 0 tests for a beginning; whatever the message
        // says after that is left open.
        EXPECT_EQ(shown().back().rfind("Import Failed! " + c.file.string() + c.said, 0), 0u) << shown().back();
    }
    EXPECT_TRUE(a->m_pHouseDocTemplate->GetDocuments().empty());
}

TEST_F(Commands, GeometryWizardCancelledOrFinished) {
    start();
    app::FrameCommandSteps& st = app::frame_command_steps();
    st.geometryWizard = [] { return static_cast<int>(dv::IDCANCEL); };
    st.importHouseFromCore = [](CHouseDoc&, int) {};
    app::OnGeometryWizard(*a);
    EXPECT_TRUE(a->m_pHouseDocTemplate->GetDocuments().empty());
    st.geometryWizard = [] { return static_cast<int>(dv::ID_WIZFINISH); };
    a->m_wizard.projectName = "Cabin";
    a->m_wizard.appMode = 2;
    app::OnGeometryWizard(*a);
    ASSERT_EQ(a->m_pHouseDocTemplate->GetDocuments().size(), 1u);
    auto* doc = dynamic_cast<CHouseDoc*>(a->m_pHouseDocTemplate->GetDocuments()[0].get());
    EXPECT_EQ(doc->GetTitle(), "Cabin");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_programMode, 2);
    EXPECT_EQ(qor::FUELC01.FCFLdd, 1);
}

TEST_F(Commands, ComparisonWithAFailingHouseWritesNoReportAndNamesIt) {
    start();
    const std::string good = (user.path / "Good.hse").string();
    {
        // The document ends with this block, so the comparison works from the saved file and not
        // from an open house.
        CHouseDoc h;
        ASSERT_TRUE(h.BuildNewHouse(NewHouseOptions{}));
        ASSERT_TRUE(h.OnSaveDocument(good));
    }
    a->m_nReportUnits = 0;
    // Plays the comparison dialog: one house that exists, one whose file was never written, and
    // units 2 instead of the setting's 0.
    app::frame_command_steps().comparisonDialog = [good](std::vector<app::ComparedHouse>& hs, int& units) {
        hs.push_back({good, "Good.hse", false, false});
        hs.push_back({(fs::path(good).parent_path() / "Missing.hse").string(), "Missing.hse", false, false});
        units = 2;
        return true;
    };
    app::OnComparisonReport(*a);
    // No report under its name (the compared houses' names) or any other.
    EXPECT_FALSE(fs::exists(user.path / "Reports" / "Good-Missing-comparison.htm"));
    // The general report name must be absent as well, so a report begun for the good house may not
    // be left there.
    EXPECT_FALSE(fs::exists(user.path / "QORCReport.htm"));
    bool named = false;
    std::string all;
    for (const auto& m : shown()) named = named || m.find("Missing.hse") != std::string::npos, all += m + "\n";
    EXPECT_TRUE(named) << all;
    // The units chosen for the comparison do not remain in the program's setting.
    EXPECT_EQ(a->m_nReportUnits, 0);
}

}  // namespace

// The output names the command line and the desktop share: after the
// house's file name without folder or extension, in either separator.
TEST(OutputNames, AreTheHousesFileNameAndTheKind) {
    struct Case {
        const char* house;
        const char* stem;
    };
    // Only the last extension is dropped, so "a.b.hse" gives "a.b"; quotes, commas and accents are
    // kept, and an empty name falls back to "House".
    for (const Case& c : {Case{"/home/u/houses/Maison \"Côté\", n°1.hse", "Maison \"Côté\", n°1"},
                          Case{"Z:\\houses\\Reference.hdf", "Reference"}, Case{"a.b.hse", "a.b"},
                          Case{"Cabin", "Cabin"}, Case{"", "House"}}) {
        SCOPED_TRACE(c.house);
        EXPECT_EQ(HouseReportFileName(c.house, "full"), std::string(c.stem) + "-full.htm");
        EXPECT_EQ(StandardExportFileName(c.house), std::string(c.stem) + ".TSV");
        EXPECT_EQ(RatingExportFileName(c.house), std::string(c.stem) + "-rating.TSV");
    }
    // Each house gives its bare name, joined by hyphens in the given order. "C-U" has no extension
    // and goes in whole.
    EXPECT_EQ(ComparisonReportFileName({"/h/A.hse", "B.hdf", "C-U"}), "A-B-C-U-comparison.htm");
    // The desktop's kinds and forms under the command line's kind names.
    EXPECT_EQ(HouseReportKindName(1, 0, false), "basic");
    EXPECT_EQ(HouseReportKindName(3, 0, true), "rating-murb");
    EXPECT_EQ(HouseReportKindName(4, 0, true), "rating-upgrade-murb");
    // For kind 4 the second number decides: 0 gives the upgrade rating above, 2 the full label.
    EXPECT_EQ(HouseReportKindName(4, 2, false), "label-full");
    EXPECT_EQ(HouseReportKindName(6, 1, false), "label-new");
    EXPECT_EQ(HouseReportKindName(5, 0, false), "shares");
}

TEST_F(Commands, CodeLibraryFromHouseIsAFrameCommand) {
    start();
    // The command asks for the house first; cancelling its file dialog
    // leaves the library setting alone.
    scripted().file_answers.push_back({});
    const std::string before = a->m_strCodeLibFile;
    EXPECT_TRUE(frame().SendCommand(32894));
    // Shows that the dialog really was opened; without this, an unchanged setting could also mean
    // the command did nothing.
    ASSERT_FALSE(scripted().file_requests.empty());
    EXPECT_EQ(a->m_strCodeLibFile, before);
}
