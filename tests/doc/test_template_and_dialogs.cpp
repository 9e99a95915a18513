// House templates (file versions, unit strings, conversion), the window-
// orientation, weather-library and upgrade-selection dialogs, path pieces.
#include "test_common.h"

#include <cstring>

#include "doc_test.h"
#include "doc/doc_dialogs.h"
#include "doc/house_template_doc.h"
#include "docview/app.h"
#include "model/opening_data.h"

using namespace doctest;

namespace {
class Template : public DocTest {};
class Dialogs : public DocTest {};

// Reads the version out of a stored template: its first four bytes are taken as a float. The copy
// through memcpy avoids reading a float from bytes that may not be aligned for one. The caller
// must pass at least four bytes.
float version_of(const Bytes& b) {
    float v = 0;
    std::memcpy(&v, b.data(), 4);
    return v;
}
}  // namespace

TEST_F(Template, VersionOneKeepsTheFloorHeaderDefaults) {
    CHouseTemplateDoc t;
    t.m_floorHeader.m_height = 0.9f;
    t.m_wall.m_height = 3.1f;
    const Bytes v1 = t.StoreBytesAs(1.0f);
    CHouseTemplateDoc back;
    ASSERT_TRUE(back.LoadBytes(v1));
    // The 0.9 set above is absent from a version 1 stream, so the loaded document keeps what a
    // default-constructed CFloorHdrData holds. The wall height in the next check shows that the
    // other record did come from the stream.
    EXPECT_FLOAT_EQ(back.m_floorHeader.m_height, CFloorHdrData().m_height);
    EXPECT_FLOAT_EQ(back.m_wall.m_height, 3.1f);
}

TEST_F(Template, OlderTemplateAsksAndIsSavedAsVersionThree) {
    CHouseTemplateDoc t;
    t.m_floorHeader.m_height = 0.9f;
    const Bytes v25 = t.StoreBytesAs(2.5f);
    // The reply to the question must be queued before LoadBytes asks it. IDNO makes the load
    // return false, IDYES lets the same bytes through.
    host.boxes.h.answers = {host::IDNO};
    CHouseTemplateDoc refused;
    EXPECT_FALSE(refused.LoadBytes(v25));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NE(shown()[0].find("(2.50)"), std::string::npos) << shown()[0];
    host.boxes.h.answers = {host::IDYES};
    CHouseTemplateDoc back;
    ASSERT_TRUE(back.LoadBytes(v25));
    EXPECT_FLOAT_EQ(back.m_floorHeader.m_height, 0.9f);
    // Loading lifts the version from 2.5 to 3.0 in memory, which is why the plain StoreBytes below
    // writes 3.0 in its first four bytes.
    EXPECT_FLOAT_EQ(back.m_version, 3.0f);
    const Bytes saved = back.StoreBytes();
    EXPECT_FLOAT_EQ(version_of(saved), 3.0f);
    CHouseTemplateDoc again;
    ASSERT_TRUE(again.LoadBytes(saved));
    EXPECT_EQ(again.StoreBytes(), saved);
    // shown() accumulates over the test: one question for the refused load, one for the accepted
    // load, none for the reload of the saved bytes.
    EXPECT_EQ(shown().size(), 2u);  // the current layout asks nothing
}

TEST_F(Template, NewerTemplateIsRefused) {
    CHouseTemplateDoc t;
    CHouseTemplateDoc back;
    EXPECT_FALSE(back.LoadBytes(t.StoreBytesAs(3.5f)));
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown()[0], std::string(DocString(2861)));
}

TEST_F(Template, UnitStringPartsCountEmptyPartsBetweenSeparators) {
    struct Case {
        const char* text;
        int units;
        const char* part;
    } cases[] = {{"a;;c", 1, ""}, {"a;b;c", 1, "b"}, {"a;b;c", 2, "c"}, {"a;", 0, "a"},
                 {"a;", 1, ""},   {"m2", 0, "m2"},   {"m2", 1, ""},     {"", 0, ""}};
    // The units value is a zero-based index of the parts between semicolons. Empty parts keep
    // their place, so "a;;c" at 1 gives "" and not "c", and an index past the last part, such as
    // "m2" at 1, also gives "".
    for (const Case& c : cases) EXPECT_EQ(std::string(UnitStringPart(c.text, c.units)), c.part) << c.text;
    // Reading a house document's unit label changes nothing: a page that
    // only shows its labels leaves the house unmodified.
    CHouseDoc doc;
    doc.m_unitSystem = 1;
    // Setting up the document may leave it marked as changed, so the flag is cleared here and the
    // check after GetUnitString speaks for that call alone.
    doc.SetModifiedFlag(false);
    doc.GetUnitString(2848);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Template, NewImperialTemplateConvertsAllFourteenRecordsOnce) {
    // The unit choice has to be in force before OnNewDocument runs, as that is where the metric
    // defaults are converted.
    settings.units = 1;
    useSettings();
    CHouseTemplateDoc t;
    ASSERT_TRUE(t.OnNewDocument());
    // 2.46 m, 0.25 m, 21 C, 225 L (imperial gallons 49.49), 10 m2 (107.64 ft2).
    EXPECT_NEAR(t.m_wall.m_height, 8.0709, 1e-3);
    // 0.25 / 0.3048 = 0.82021. The tolerances also catch a double conversion: the wall's 2.46 m
    // gives 8.0709 ft once, but about 26.48 if divided by 0.3048 again.
    EXPECT_NEAR(t.m_floorHeader.m_height, 0.82021, 1e-4);
    EXPECT_NEAR(t.m_temp.mainHeatingTemp, 69.8, 1e-3);
    EXPECT_NEAR(t.m_ceiling.m_area, 107.639, 1e-2);
    EXPECT_NEAR(t.m_floor.m_area, 107.639, 1e-2);
    settings.units = 0;
    useSettings();
    CHouseTemplateDoc m;
    ASSERT_TRUE(m.OnNewDocument());
    EXPECT_FLOAT_EQ(m.m_wall.m_height, 2.46f);
}

TEST_F(Template, TreeSelectsTheRecordOfEachItem) {
    CHouseTemplateDoc t;
    // Declared after the document, so it is destroyed first and its views do not outlive the
    // document they show.
    CHouseTemplateFrame frame;
    ASSERT_TRUE(frame.CreateClient(&t));
    auto* tree = dynamic_cast<CHouseTemplateView*>(frame.m_splitter.GetPane(0, 0));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->m_tree.GetCount(), 14);
    // First, last, then back near the start: the selection must follow each jump. The addresses
    // compared are those of members inside t, so the pointer refers to the document's own records
    // and not to copies.
    tree->SelectItem(0);
    EXPECT_EQ(t.m_pSelectedData, &t.m_house);
    tree->SelectItem(13);
    EXPECT_EQ(t.m_pSelectedData, &t.m_floorHeader);
    tree->SelectItem(1);
    EXPECT_EQ(t.m_pSelectedData, &t.m_ceiling);
    // No sheet factory is set in this test, so the right pane still holds the blank view after
    // three selections.
    EXPECT_NE(dynamic_cast<CBlankView*>(frame.m_splitter.GetPane(0, 1)), nullptr);
}

namespace {
// A sheet standing for the editors' component sheets.
struct NamedSheet : dv::CView {
    explicit NamedSheet(std::string c) : cls(std::move(c)) {}
    std::string cls;
};
}  // namespace

TEST_F(Template, RightPaneShowsTheComponentSheetOfEachItem) {
    std::vector<std::string> asked;
    // Stands in for the editors: it logs each class name requested and returns a NamedSheet
    // carrying that name, or null for CTempSheet so that the fallback to the blank view can be
    // tested.
    set_template_sheet_factory([&asked](const std::string& cls) -> std::unique_ptr<dv::CView> {
        asked.push_back(cls);
        if (cls == "CTempSheet") return nullptr;  // a sheet the editors do not make
        return std::make_unique<NamedSheet>(cls);
    });
    CHouseTemplateDoc t;
    CHouseTemplateFrame frame;
    ASSERT_TRUE(frame.CreateClient(&t));
    auto* tree = dynamic_cast<CHouseTemplateView*>(frame.m_splitter.GetPane(0, 0));
    ASSERT_NE(tree, nullptr);
    EXPECT_NE(dynamic_cast<CBlankView*>(frame.m_splitter.GetPane(0, 1)), nullptr) << "blank until a choice";
    for (int i = 0; i < 14; ++i) tree->SelectItem(i);
    // Fourteen selections give fourteen requests in tree order, one for each item. CTempSheet at
    // index 7 is requested too, although the factory then returns nothing.
    EXPECT_EQ(asked, (std::vector<std::string>{"CHouseSheet2", "CCeilingSheet", "CWallSheet", "CWindowSheet",
                                               "CDoorSheet", "CFloorSheet", "CFoundationSheet", "CTempSheet",
                                               "CBaseloadSheet", "CNatAirSheet", "CVentSheet", "CHeatCoolSheet",
                                               "CHotWaterSheet", "CFloorHdrSheet"}));
    auto* sheet = dynamic_cast<NamedSheet*>(frame.m_splitter.GetPane(0, 1));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->cls, "CFloorHdrSheet");
    EXPECT_EQ(sheet->GetDocument(), &t);
    EXPECT_EQ(t.m_pSelectedData, &t.m_floorHeader);
    // The right pane active: the new sheet takes its place as the active view.
    frame.SetActiveView(sheet);
    tree->SelectItem(2);
    // The pane is read again because the selection replaced its view; the earlier sheet pointer is
    // not used past this point.
    auto* wall = dynamic_cast<NamedSheet*>(frame.m_splitter.GetPane(0, 1));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->cls, "CWallSheet");
    EXPECT_EQ(frame.GetActiveView(), wall);
    // Item 7 is the one whose factory call returns null. The document's selection still moves to
    // m_temp, so the selected record does not depend on a sheet being available.
    tree->SelectItem(7);
    EXPECT_NE(dynamic_cast<CBlankView*>(frame.m_splitter.GetPane(0, 1)), nullptr) << "no sheet: the blank view";
    EXPECT_EQ(t.m_pSelectedData, &t.m_temp);
    // The lambda refers to the local vector asked, so the factory is taken out while that vector
    // still exists.
    set_template_sheet_factory(nullptr);
}

// ---------------------------------------------------------------------------
// Window orientations

namespace {
// Adds a window object to the document's list and returns it so that a test can look at its facing
// afterwards. Facings in these tests run from 1 to 8, with 0 for a window without orientation; the
// glazed total is area times count.
CHouseObject* window_at(CHouseDoc& doc, int facing, float area, int count) {
    auto* ob = new CHouseObject(doc.GetNextObjectId(), 1, "W", kTypeWindow);
    auto* w = ob->GetDataAs<CWindowData>();
    w->m_facing = static_cast<std::int16_t>(facing);
    w->m_area = area;
    w->m_count = static_cast<std::int16_t>(count);
    doc.m_objectList.Add(ob);
    return ob;
}
}  // namespace

TEST_F(Dialogs, MappingSwapsOrientationsAndLeavesOrientationZero) {
    CHouseDoc doc;
    NewHouseOptions o;
    // Without windows of the house's own, the sums below come from the four windows added here and
    // nothing else.
    o.windows = 0;
    new_house(doc, o);
    CHouseObject* south = window_at(doc, 1, 1.5f, 2);
    CHouseObject* east = window_at(doc, 2, 2.0f, 1);
    CHouseObject* none = window_at(doc, 0, 9.0f, 1);
    window_at(doc, 3, 5.0f, 1)->MarkDeleted();
    const auto areas = CBeforeAfterListDlg::AreasByOrientation(doc);
    // Index is facing minus one and the count multiplies the area: facing 1 gives 1.5 * 2 = 3.0,
    // facing 2 gives 2.0 * 1. The deleted window leaves facing 3 at zero, and the 9.0 window of
    // facing 0 shows up in none of these sums.
    EXPECT_DOUBLE_EQ(areas[0], 3.0);
    EXPECT_DOUBLE_EQ(areas[1], 2.0);
    EXPECT_DOUBLE_EQ(areas[2], 0.0);
    doc.SetModifiedFlag(false);
    // The script is queued before DoModal, which runs it on the open dialog and returns the
    // script's value as its own result.
    host.h.modal_scripts.push_back([&](dv::CDialog& d) {
        auto& dlg = dynamic_cast<CBeforeAfterListDlg&>(d);
        EXPECT_EQ(dlg.m_list.GetItemCount(), 8);
        EXPECT_EQ(dlg.m_list.GetItemText(0, 2), "3.00");
        EXPECT_EQ(dlg.m_list.GetColumnHeading(2), "Area");
        // Row 0 stands for orientation 1, so this maps 1 to 2; the Down key moves to row 1, which
        // is mapped to 1. Both halves of the swap are needed before OK, since a mapping that uses
        // 2 twice is refused.
        dlg.ClickRow(0);
        dlg.ChooseOrientation(2);
        dlg.OnListKey(0x28);  // Down: the second row
        dlg.ChooseOrientation(1);
        // Column 0 holds the present orientation and column 1 the new one, so row 0's new text
        // equals row 1's present text.
        EXPECT_EQ(dlg.m_list.GetItemText(0, 1), dlg.m_list.GetItemText(1, 0));
        dlg.OnOK();
        return static_cast<int>(dv::IDOK);
    });
    CBeforeAfterListDlg dlg;
    dlg.m_pDoc = &doc;
    EXPECT_EQ(dlg.DoModal(), dv::IDOK);
    // Each window is turned once from its original facing. Applying the swap as two passes, 1 to 2
    // and then 2 to 1, would leave both windows at 1.
    EXPECT_EQ(south->GetDataAs<CWindowData>()->m_facing, 2);
    EXPECT_EQ(east->GetDataAs<CWindowData>()->m_facing, 1);
    EXPECT_EQ(none->GetDataAs<CWindowData>()->m_facing, 0);
    EXPECT_TRUE(doc.IsModified());
}

// What the host passes on: a click on a row of the list and a choice made in
// the pop-up list reach the dialog as the controls' notifications.
TEST_F(Dialogs, ClicksAndChoicesOfTheControlsTurnTheRows) {
    CHouseDoc doc;
    NewHouseOptions o;
    o.windows = 0;
    new_house(doc, o);
    CHouseObject* north = window_at(doc, 5, 1.0f, 1);
    host.h.modal_scripts.push_back([&](dv::CDialog& d) {
        auto& dlg = dynamic_cast<CBeforeAfterListDlg&>(d);
        // The pop-up list stays disabled until a row is chosen, then starts on that row's current
        // target: row 4 is orientation 5.
        EXPECT_FALSE(dlg.m_popup.IsWindowEnabled());
        dlg.m_list.ClickItem(4);
        EXPECT_TRUE(dlg.m_popup.IsWindowEnabled());
        EXPECT_EQ(static_cast<int>(dlg.m_popup.GetItemData(dlg.m_popup.GetCurSel())), 5);
        // 5 -> 7 and 7 -> 5, each chosen in the pop-up list.
        int at7 = -1, at5 = -1;
        // Entries are found by their item data, the orientation number, so the test does not
        // depend on their order in the pop-up list.
        for (int i = 0; i < dlg.m_popup.GetCount(); ++i) {
            if (dlg.m_popup.GetItemData(i) == 7) at7 = i;
            if (dlg.m_popup.GetItemData(i) == 5) at5 = i;
        }
        EXPECT_GE(at7, 0);
        dlg.m_popup.SelectFromUser(at7);
        EXPECT_EQ(dlg.m_mapping[4], 7);
        // At this moment rows 4 and 6 both map to 7, which is no arrangement; choosing 5 for row 6
        // completes the swap and lets OK succeed.
        dlg.m_list.ClickItem(6);
        EXPECT_EQ(static_cast<int>(dlg.m_popup.GetItemData(dlg.m_popup.GetCurSel())), 7);
        dlg.m_popup.SelectFromUser(at5);
        EXPECT_EQ(dlg.m_mapping[6], 5);
        EXPECT_EQ(dlg.m_list.GetItemText(6, 1), dlg.m_list.GetItemText(4, 0));
        dlg.OnOK();
        return static_cast<int>(dv::IDOK);
    });
    CBeforeAfterListDlg dlg;
    dlg.m_pDoc = &doc;
    EXPECT_EQ(dlg.DoModal(), dv::IDOK);
    EXPECT_EQ(north->GetDataAs<CWindowData>()->m_facing, 7);
}

TEST_F(Dialogs, MappingThatIsNotAnArrangementIsRefusedAndTheDialogStaysOpen) {
    // The first row repeats 1 and holds 9, the second stays in range but repeats 2 and 7, the
    // third has no repeats but holds 0 and 9. All three add up to 36, as 1 to 8 do, so a check of
    // the sum alone would accept them.
    const int bad[][8] = {{1, 1, 3, 4, 5, 6, 7, 9}, {2, 2, 3, 4, 5, 6, 7, 7}, {0, 2, 3, 4, 5, 6, 7, 9}};
    for (const auto& m : bad) EXPECT_FALSE(CBeforeAfterListDlg::IsValidMapping(m));
    const int identity[8] = {1, 2, 3, 4, 5, 6, 7, 8}, swap[8] = {2, 1, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(CBeforeAfterListDlg::IsValidMapping(identity));
    EXPECT_TRUE(CBeforeAfterListDlg::IsValidMapping(swap));

    CHouseDoc doc;
    new_house(doc);
    bool stayedOpen = false;
    host.h.modal_scripts.push_back([&](dv::CDialog& d) {
        auto& dlg = dynamic_cast<CBeforeAfterListDlg&>(d);
        std::memcpy(dlg.m_mapping, bad[0], sizeof dlg.m_mapping);
        dlg.OnOK();
        // The refusal shows in the dialog not having ended after OnOK. The script then returns
        // IDCANCEL so that DoModal can finish.
        stayedOpen = !dlg.IsEnded();
        return static_cast<int>(dv::IDCANCEL);
    });
    doc.SetModifiedFlag(false);
    CBeforeAfterListDlg dlg;
    dlg.m_pDoc = &doc;
    EXPECT_EQ(dlg.DoModal(), dv::IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], std::string(DocString(2892)));
    // The house made by new_house has a window at index 2 facing 1; the refused mapping has not
    // touched it.
    EXPECT_EQ(doc.m_objectList.GetAt(2)->GetDataAs<CWindowData>()->m_facing, 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Dialogs, MissingWeatherLibraryOffersOtherDirFiles) {
    const fs::path program = dir / "program";
    fs::create_directories(program / "Weather" / "old");
    write_file(program / "Weather" / "WTH800.DIR", Bytes{'x'});
    write_file(program / "Weather" / "old" / "wth700.dir", Bytes{'x'});
    write_file(program / "Weather" / "notes.txt", Bytes{'x'});
    // The missing path lends just its file name to the search; the second argument is the folder
    // searched, subfolders included, as the file under "old" is found.
    const auto offered = CWeatherDirDlg::CandidateFiles("C:\\Ruvovar\\WTH910.DIR", program.string());
    // The same name first (none), then "*.DIR": every ".dir" file, of any case.
    ASSERT_EQ(offered.size(), 3u);  // with the fixture's Dat/wth860.dir
    // GetExtension returns upper case, so wth700.dir passes this check as well.
    for (const auto& f : offered) EXPECT_EQ(CPathParts(f).GetExtension(), ".DIR") << f;
    // A file of the same name wins over the others.
    write_file(program / "Weather" / "old" / "wth910.dir", Bytes{'x'});
    const auto same = CWeatherDirDlg::CandidateFiles("C:\\Ruvovar\\WTH910.DIR", program.string());
    // The match ignores case: wth910.dir answers for WTH910.DIR, and the three files offered
    // before drop out.
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(CPathParts(same[0]).GetFileName(), "WTH910.DIR");
    // Nothing at all: the list stays empty and OK chooses nothing.
    host.h.modal_scripts.push_back([&](dv::CDialog& d) {
        auto& dlg = dynamic_cast<CWeatherDirDlg&>(d);
        EXPECT_EQ(dlg.m_files.GetCount(), 0);
        dlg.OnOK();
        return static_cast<int>(dv::IDOK);
    });
    settings.programFolder = (dir / "empty").string();
    fs::create_directories(dir / "empty");
    useSettings();
    CWeatherDirDlg dlg;
    dlg.m_missingPath = "C:\\X\\WTH910.DIR";
    EXPECT_EQ(dlg.DoModal(), dv::IDOK);
    // IDOK is merely the script's return value here, so the empty m_selectedFile is what tells
    // that nothing was chosen.
    EXPECT_TRUE(dlg.m_selectedFile.empty());
}

TEST_F(Dialogs, UpgradeSelectionListsOnlyOpenHousesOfTheRatingModes) {
    dv::CWinApp theApp;
    auto tmpl = std::make_unique<dv::CDocTemplate>(
        128, [] { return std::unique_ptr<dv::CDocument>(new CHouseDoc); }, nullptr, nullptr,
        "House\nHouse\nHouse\nHouse files\n.hse\nRuvovar.House\nHouse");
    // The raw pointer is taken before the move, which leaves tmpl empty; the template itself lives
    // on in theApp.
    dv::CDocTemplate* t = tmpl.get();
    theApp.AddDocTemplate(std::move(tmpl));
    CHouseDoc* first = dynamic_cast<CHouseDoc*>(t->OpenDocumentFile("", nullptr));
    ASSERT_NE(first, nullptr);
    first->SetTitle("First");
    std::vector<int> counts;
    // Appends two numbers to counts at each showing, first box then second. It is a named lambda
    // because every showing queues a copy of it.
    auto count_script = [&](dv::CDialog& d) {
        auto& dlg = dynamic_cast<CUpgradeSelectDlg&>(d);
        counts.push_back(dlg.m_first.GetCount());
        counts.push_back(dlg.m_second.GetCount());
        dlg.OnOK();
        return static_cast<int>(dv::IDOK);
    };
    // The dialog shown once (its boxes counted): the houses it starts on.
    struct Chosen {
        CHouseDoc* first;
        std::string secondPath;
    };
    auto shown_once = [&] {
        host.h.modal_scripts.push_back(count_script);
        CUpgradeSelectDlg dlg;
        dlg.DoModal();
        return Chosen{dlg.m_pFirstDoc, dlg.m_secondPath};
    };
    // The new house has neither a rating mode nor a path set by the test yet, and it appears in
    // neither box.
    const Chosen none = shown_once();
    EXPECT_EQ(counts, (std::vector<int>{0, 0}));
    EXPECT_EQ(none.first, nullptr);
    first->m_programMode = 2;
    first->SetPathName("/houses/first.hse");
    const Chosen one = shown_once();
    EXPECT_EQ(one.first, first);
    EXPECT_EQ(one.secondPath, "/houses/first.hse");
    // Two houses: both boxes start on the house opened last.
    CHouseDoc* second = dynamic_cast<CHouseDoc*>(t->OpenDocumentFile("", nullptr));
    ASSERT_NE(second, nullptr);
    second->m_programMode = 2;
    second->SetPathName("/houses/second.hse");
    const Chosen two = shown_once();
    EXPECT_EQ(two.first, second);
    EXPECT_EQ(two.secondPath, "/houses/second.hse");
    // Takes the second house out of both boxes, so the counts below depend on the first house's
    // mode alone.
    second->m_programMode = 1;
    // The new rating mode is a rating mode too; the others are not.
    counts.clear();
    for (int mode : {5, 1, 3}) {
        first->m_programMode = static_cast<std::int16_t>(mode);
        shown_once();
    }
    // Two counts for each mode in loop order: mode 5 lists the house in both boxes, modes 1 and 3
    // in neither.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 0, 0, 0, 0}));
}

TEST_F(Dialogs, PathPieces) {
    const CPathParts p("C:\\Program Files\\Ruvovar\\wth860.dir");
    // The directory keeps its case and its closing backslash, while title, extension and file name
    // come back in upper case.
    EXPECT_EQ(p.GetDirectory(), "C:\\Program Files\\Ruvovar\\");
    EXPECT_EQ(p.GetFileTitle(), "WTH860");
    EXPECT_EQ(p.GetExtension(), ".DIR");
    EXPECT_EQ(p.GetFileName(), "WTH860.DIR");
    // Forward slashes separate folders too, and the last dot starts the extension, so "a.b.hse"
    // has the title "A.B".
    EXPECT_EQ(CPathParts("/home/u/a.b.hse").GetFileTitle(), "A.B");
    EXPECT_EQ(CPathParts("plain").GetExtension(), "");
}
