// A new house: its default components, labels, ids and links, the unit
// conversion of its records, templates, volumes, the owner-change hint and
// the library paths chosen when a house is opened.
#include "test_common.h"

#include "doc_test.h"
#include "doc/doc_dialogs.h"
#include "docview/app.h"
#include "doc/house_template_doc.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/house_data.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "model/system_data.h"

using namespace doctest;

namespace {

class NewHouse : public DocTest {};

// Keeps every update it receives, in order, so a test can check how many hints were sent as well
// as their contents. Nothing is filtered out, so an unexpected extra hint shows up in the size of
// the list.
struct HintView : dv::CView {
    std::vector<std::pair<long, void*>> hints;
    void OnUpdate(dv::CView*, long hint, void* ob) override { hints.emplace_back(hint, ob); }
};

}  // namespace

TEST_F(NewHouse, DefaultsGiveTheComponentsInOrderWithIdsLinksAndLabels) {
    CHouseDoc doc;
    new_house(doc);
    // Type codes in list order. The position in this table is also the expected id, so ids run
    // from 0 (the house) to 12 without a gap.
    const int types[] = {0, 2, 3, 4, 14, 6, 5, 9, 12, 11, 7, 8, 23};
    // An assertion that ends the test, because the loop below reads positions 0 to 12 and must not
    // run past a shorter list.
    ASSERT_EQ(doc.m_objectList.GetSize(), 13);
    for (int i = 0; i < 13; ++i) {
        const CHouseObject* ob = doc.m_objectList.GetAt(i);
        EXPECT_EQ(ob->m_type, types[i]) << i;
        EXPECT_EQ(ob->m_id, i);
    }
    // One form for every kind: the kind in the singular and its number.
    const unsigned singular[] = {2853, 2852, 2849, 2851, 2856, 2850};
    // Objects 1 to 6 use table entries 0 to 5: object 1 takes string 2853, object 6 takes 2850.
    // Each is the first of its kind, hence the fixed " - 1".
    for (int i : {1, 2, 3, 4, 5, 6}) {
        const std::string name = doc.m_objectList.GetAt(i)->m_name;
        EXPECT_EQ(name, std::string(DocString(singular[i - 1])) + " - 1");
    }
    // The wall has id 1. Window and door name it twice, in the object's link and in the record's
    // own parent field, and the two must agree.
    EXPECT_EQ(doc.m_objectList.GetAt(2)->m_linkId, 1);
    EXPECT_EQ(doc.m_objectList.GetAt(3)->m_linkId, 1);
    EXPECT_EQ(doc.m_objectList.GetAt(2)->GetDataAs<CWindowData>()->m_parentId, 1);
    EXPECT_EQ(doc.m_objectList.GetAt(3)->GetDataAs<CDoorData>()->m_parentId, 1);
    // The counters hold the number the next wall or window will get: one of each exists, so both
    // stand at 2.
    EXPECT_EQ(doc.m_nextWall, 2);
    EXPECT_EQ(doc.m_nextWindow, 2);
    // A house just made counts as modified although nobody has edited it yet.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(std::string(doc.m_weatherPath), weather);
    EXPECT_EQ(std::string(doc.m_fuelCostPath), fuel);
}

// Orientations are filled one after the other, ten windows each. With 11 windows the first ten
// face 1 and the eleventh faces 2; 80 windows fill all eight groups exactly.
TEST_F(NewHouse, WindowsComeInGroupsOfTenPerOrientation) {
    struct Case {
        int windows;
        std::vector<int> perOrientation;  // windows of orientation 1..8
    } cases[] = {{11, {10, 1, 0, 0, 0, 0, 0, 0}}, {80, {10, 10, 10, 10, 10, 10, 10, 10}}};
    for (const Case& c : cases) {
        CHouseDoc doc;
        NewHouseOptions o;
        o.windows = c.windows;
        new_house(doc, o);
        std::vector<int> count(8, 0);
        int last = 0;
        for (int i = 0; i < doc.m_objectList.GetSize(); ++i)
            if (auto* w = doc.m_objectList.GetAt(i)->GetDataAs<CWindowData>()) {
                ASSERT_GE(w->m_facing, last);  // in list order, 1 then 2 ...
                last = w->m_facing;
                // Orientations count from 1 and the slots from 0, so a window of orientation 2 is
                // counted in slot 1.
                ++count[static_cast<std::size_t>(w->m_facing - 1)];
            }
        EXPECT_EQ(count, c.perOrientation) << c.windows;
    }
}

TEST_F(NewHouse, TheDialogDecidesAndNoDocumentWithoutOk) {
    // The step plays the user's part in the dialog: it edits the options in place, and its return
    // value says whether OK was pressed.
    set_new_house_dialog_step([](NewHouseOptions& o) {
        o.walls = 2;
        o.windows = 11;
        o.ventilation = true;
        o.hotWater = false;
        return true;
    });
    CHouseDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_objectList.CountType(kTypeWall, 99), 2);
    EXPECT_EQ(doc.m_objectList.CountType(kTypeWindow, 99), 11);
    EXPECT_EQ(doc.m_objectList.CountType(kTypeVentilation, 99), 1);
    EXPECT_EQ(doc.m_objectList.CountType(kTypeHotWater, 99), 0);
    // Replaces the first step, so the next new document is refused. A fresh document is used
    // because the one above already holds components, and the refused one has to stay empty.
    set_new_house_dialog_step([](NewHouseOptions&) { return false; });
    CHouseDoc refused;
    EXPECT_FALSE(refused.OnNewDocument());
    EXPECT_EQ(refused.m_objectList.GetSize(), 0);
}

TEST_F(NewHouse, BridgeStepsRunOnceEach) {
    int resets = 0, loads = 0, mode = 0;
    set_new_house_step([&] { ++resets; });
    // The comma makes both assignments one statement: the call is counted and its mode kept. The
    // mode starts at 0, so the 1 expected below can only come from the call.
    set_load_weather_step([&](CHouseDoc&, int m) { ++loads, mode = m; });
    CHouseDoc doc;
    new_house(doc);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(mode, 1);
}

// Checks for a single conversion as well as a correct one: a wall height converted twice would be
// 8.0709 x 3.28084 = 26.48, and a window width 19.685 / 25.4 = 0.775, both far outside the
// tolerances.
TEST_F(NewHouse, ImperialSettingsConvertEveryRecordOnce) {
    settings.units = 1;
    useSettings();
    CHouseDoc doc;
    new_house(doc);
    EXPECT_EQ(doc.m_unitSystem, 1);
    // 2.46 m x 3.28084 = 8.0709 ft; 500 mm / 25.4 = 19.685 in; 21 C = 69.8 F.
    EXPECT_NEAR(doc.m_objectList.GetAt(1)->GetDataAs<CWallData>()->m_height, 8.0709, 1e-3);
    EXPECT_NEAR(doc.m_objectList.GetAt(2)->GetDataAs<CWindowData>()->m_width, 19.685, 1e-2);
    EXPECT_NEAR(doc.GetTempData()->mainHeatingTemp, 69.8, 1e-3);
}

TEST_F(NewHouse, TemplateRecordsReplaceTheDefaultsConvertedOnlyAcrossUnitSystems) {
    // A metric template whose wall is 3 m high.
    CHouseTemplateDoc metric;
    // The unit system is stored with the template, and it decides whether the records are
    // converted when a house is made from them.
    metric.m_unitSystem = 0;
    metric.m_wall.m_height = 3.0f;
    // No object of the new house has id 77, so the value cannot pass for a valid host: the
    // window's parent is 1 afterwards only if it is set again.
    metric.m_window.m_parentId = 77;
    metric.m_house.m_evaluationDate = "2001/02/03";
    const fs::path metricPath = dir / "metric.htp";
    write_file(metricPath, metric.StoreBytes());
    // An imperial template whose wall is 9 ft high.
    CHouseTemplateDoc imperial;
    imperial.m_unitSystem = 1;
    imperial.m_wall.m_height = 9.0f;
    const fs::path imperialPath = dir / "imperial.htp";
    write_file(imperialPath, imperial.StoreBytes());

    NewHouseOptions o;
    o.templatePath = metricPath.string();
    CHouseDoc doc;
    new_house(doc, o);
    EXPECT_FLOAT_EQ(doc.m_objectList.GetAt(1)->GetDataAs<CWallData>()->m_height, 3.0f);
    // The hosts are set again after the template replaced the records.
    EXPECT_EQ(doc.m_objectList.GetAt(2)->GetDataAs<CWindowData>()->m_parentId, 1);
    // The house is entered today, not on the template's date.
    ASSERT_NE(doc.GetHouseData(), nullptr);
    EXPECT_EQ(std::string(doc.GetHouseData()->m_evaluationDate), std::string(TodayText()));

    // From here on houses are imperial. The options object is reused with another template path,
    // and each case gets its own document.
    settings.units = 1;
    useSettings();
    o.templatePath = imperialPath.string();
    CHouseDoc same;
    new_house(same, o);
    // Template and settings are both imperial, so 9 ft stays 9. A conversion here would give
    // 29.53.
    EXPECT_FLOAT_EQ(same.m_objectList.GetAt(1)->GetDataAs<CWallData>()->m_height, 9.0f);

    o.templatePath = metricPath.string();
    CHouseDoc across;
    new_house(across, o);
    // The metric template now meets imperial settings: 3 m x 3.28084 = 9.84252 ft.
    EXPECT_NEAR(across.m_objectList.GetAt(1)->GetDataAs<CWallData>()->m_height, 9.84252, 1e-3);
}

TEST_F(NewHouse, HeatedCrawlSpaceVolumeComesOffTheHouseVolumeNeverBelowZero) {
    CHouseDoc doc;
    new_house(doc);
    // Position 5 is the foundation in the default order. Kind 2 makes it a crawl space, and 3 x 4
    // x 1 gives it a volume of 12.
    auto* f = doc.m_objectList.GetAt(5)->GetDataAs<CFoundationData>();
    f->foundationKind = 2;
    f->floorLength = 3;
    f->floorWidth = 4;
    f->totalWallHeight = 1;
    struct Case {
        float houseVolume;
        int heated;
        float expected;
    } cases[] = {{10, 1, 0}, {30, 1, 18}, {30, 0, 30}};
    // With 12 to take off, a house volume of 10 would become -2 and is held at 0, while 30 becomes
    // 18. An unheated crawl space takes nothing off.
    for (const Case& c : cases) {
        doc.SetHouseVolume(c.houseVolume);
        doc.GetTempData()->crawlSpaceHeated = c.heated;
        EXPECT_FLOAT_EQ(doc.GetHouseVolume(true), c.expected) << c.houseVolume << " " << c.heated;
        // Passing false returns the volume as entered, whatever the crawl space is.
        EXPECT_FLOAT_EQ(doc.GetHouseVolume(false), c.houseVolume);
    }
    // Entered by perimeter and area: the area (here 20 m2) times the height.
    f->floorByPerimeter = 1;
    // In this mode the width field holds the area and the length of 3 is left out: 20 x 1 = 20,
    // where length times width would give 60.
    f->floorWidth = 20;
    EXPECT_FLOAT_EQ(doc.GetCrawlSpaceVolume(), 20.0f);
}

TEST_F(NewHouse, OwnerChangeSendsHintSevenOnlyForANewLink) {
    CHouseDoc doc;
    new_house(doc);
    HintView view;
    view.SetDocument(&doc);
    doc.m_pCurrentObject = doc.m_objectList.GetAt(2);  // window 2, link 1
    // The window is already linked to 1, so setting the same owner again must not notify the
    // views.
    doc.ChangeCurrentObjectOwner(1);
    EXPECT_TRUE(view.hints.empty());
    doc.ChangeCurrentObjectOwner(3);
    ASSERT_EQ(view.hints.size(), 1u);
    EXPECT_EQ(view.hints[0].first, HINT_OBJECT_OWNER_CHANGED);
    // The pointer argument carries a packed number, not an address: the new owner in the high word
    // and the window's 2 in the low word, 3 x 65536 + 2 = 196610. It must never be dereferenced.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(view.hints[0].second), (3 << 16) | 2);
    EXPECT_EQ(doc.m_pCurrentObject->m_linkId, 3);
    // Detached while view and document both still exist; the view was declared later and is
    // destroyed first.
    doc.RemoveView(&view);
}

TEST_F(NewHouse, CopiesAreDeepAndIdsGrowFromTheLargest) {
    CHouseDoc doc;
    new_house(doc);
    // The last object has the largest id, 12. If deleted objects were skipped, the next id would
    // be 12 again and two objects in the list would share it.
    doc.m_objectList.GetAt(12)->MarkDeleted();
    EXPECT_EQ(doc.GetNextObjectId(), 13);  // deleted ones count
    CHouseDoc copy(doc);
    ASSERT_EQ(copy.m_objectList.GetSize(), 13);
    // Written through the copy only. The original wall must keep its 2.46, which fails if both
    // lists point to the same record.
    copy.m_objectList.GetAt(1)->GetDataAs<CWallData>()->m_height = 99;
    EXPECT_FLOAT_EQ(doc.m_objectList.GetAt(1)->GetDataAs<CWallData>()->m_height, 2.46f);
    EXPECT_TRUE(copy.m_objectList.GetAt(12)->IsDeleted());
    CHouseDoc empty;
    // An empty list starts at 1, although new_house numbers its own components from 0.
    EXPECT_EQ(empty.GetNextObjectId(), 1);
}

// ---------------------------------------------------------------------------
// Library paths when a house is opened

TEST_F(NewHouse, EmptyFuelCostPathShowsTheDialogWithTheNotFoundText) {
    CHouseDoc doc;
    new_house(doc);
    // Emptied after new_house, which fills the path in, and before storing, so that the stored
    // house carries no fuel library.
    doc.m_fuelCostPath.Empty();
    const Bytes bytes = doc.StoreBytes();
    std::string missing;
    // Runs in place of the user when the dialog opens: it keeps the text shown, then cancels.
    // Loading still succeeds, and the text itself is left in the path.
    host.h.modal_scripts.push_back([&](dv::CDialog& d) {
        missing = d.GetDlgItemText(CWeatherDirDlg::IDC_MISSING);
        return static_cast<int>(dv::IDCANCEL);
    });
    CHouseDoc back;
    ASSERT_TRUE(back.LoadBytes(bytes));
    EXPECT_EQ(missing, "Fuel Lib not found choose default.FLC");
    EXPECT_EQ(std::string(back.m_fuelCostPath), "Fuel Lib not found choose default.FLC");
}

TEST_F(NewHouse, MissingLibraryFoundByNameUnderTheProgramFolder) {
    CHouseDoc doc;
    new_house(doc);
    // The folder is a made-up one, so only the file name at the end can lead to the library. No
    // dialog may appear when that search succeeds.
    doc.m_weatherPath = "C:\\Old\\Place\\WTH860.DIR";
    const Bytes bytes = doc.StoreBytes();
    CHouseDoc back;
    ASSERT_TRUE(back.LoadBytes(bytes));
    EXPECT_EQ(std::string(back.m_weatherPath), weather);
    EXPECT_TRUE(back.IsModified());
    EXPECT_EQ(host.h.modal_runs, 0);
    // Opened through the framework: modified, since a path was replaced;
    // read outside it: not modified.
    const fs::path path = dir / "moved.hse";
    write_file(path, bytes);
    CHouseDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path.string()));
    EXPECT_TRUE(opened.IsModified());
    CHouseDoc loaded;
    ASSERT_TRUE(loaded.LoadHouseFile(path.string()));
    EXPECT_FALSE(loaded.IsModified());
    // Saving writes the replaced path into the file, so the next opening has nothing to replace
    // and the house stays unmodified.
    ASSERT_TRUE(opened.OnSaveDocument(path.string()));
    CHouseDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path.string()));
    EXPECT_FALSE(reopened.IsModified());
}

TEST_F(NewHouse, FrameworkNewSaveCloseAndOpenGiveTheSameHouse) {
    dv::CWinApp theApp;
    theApp.AddDocTemplate(std::make_unique<dv::CDocTemplate>(
        128, [] { return CreateHouseDocument(); }, nullptr, nullptr,
        "House\nHouse\nHouse\nHouse files (*.hse)\n.hse\nRuvovar.House\nHouse"));
    set_new_house_dialog_step([](NewHouseOptions& o) {
        o.walls = 2;
        o.windows = 11;
        return true;
    });
    auto* doc = dynamic_cast<CHouseDoc*>(theApp.GetDocManager()->OnFileNew());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_objectList.CountType(kTypeWall, 99), 2);
    EXPECT_EQ(doc->m_objectList.CountType(kTypeWindow, 99), 11);
    const fs::path path = dir / "new.hse";
    ASSERT_TRUE(doc->DoSave(path.string()));
    EXPECT_FALSE(doc->IsModified());
    const Bytes saved = read_file(path);
    // Size, types and names are copied out here because the document is closed before the
    // comparison, and doc must not be used after that.
    const int doc_size = doc->m_objectList.GetSize();
    std::vector<int> types;
    std::vector<CString> names;
    for (int i = 0; i < doc_size; ++i) {
        types.push_back(doc->m_objectList.GetAt(i)->m_type);
        names.push_back(doc->m_objectList.GetAt(i)->m_name);
    }
    theApp.GetDocManager()->CloseAllDocuments();
    auto* back = dynamic_cast<CHouseDoc*>(theApp.GetDocManager()->OpenDocumentFile(path.string()));
    ASSERT_NE(back, nullptr);
    // Opening a house must leave its file untouched, byte for byte.
    EXPECT_EQ(read_file(path), saved);
    ASSERT_EQ(back->m_objectList.GetSize(), doc_size);
    for (int i = 0; i < doc_size; ++i) {
        EXPECT_EQ(back->m_objectList.GetAt(i)->m_type, types[static_cast<std::size_t>(i)]);
        EXPECT_EQ(back->m_objectList.GetAt(i)->m_name, names[static_cast<std::size_t>(i)]);
    }
    EXPECT_FALSE(back->IsModified());
}

TEST_F(NewHouse, Weather720ReplacedBy860RemapsTheRegions) {
    fs::create_directories(dir / "program" / "other");
    write_file(dir / "program" / "other" / "wth860.dir", Bytes{'x'});
    fs::remove(weather);  // so nothing is found by the old name either
    const std::string chosen = (dir / "program" / "other" / "wth860.dir").string();
    // Every house starts with region 5, so an expected 5 means the region was left alone. That
    // holds for locations 69 and 91, just outside the remapped range of 70 to 90; 77 and 90 both
    // give 14.
    struct Case {
        int location, region;
    } cases[] = {{69, 5}, {70, 13}, {71, 12}, {72, 13}, {73, 12}, {74, 12}, {75, 13},
                 {76, 12}, {77, 14}, {90, 14}, {91, 5}};
    for (const Case& c : cases) {
        CHouseDoc doc;
        new_house(doc);
        doc.m_weatherPath = "C:\\Ruvovar\\Dat\\wth720.dir";
        doc.GetHouseData()->m_defaultCity = c.location;
        doc.GetHouseData()->m_defaultRegion = 5;
        const Bytes bytes = doc.StoreBytes();
        // One script for each case, as each load opens the dialog once. The list is cleared first
        // so that index 0 is certain to be the chosen file, and OnOK is called directly because no
        // button is pressed.
        host.h.modal_scripts.push_back([&](dv::CDialog& d) {
            auto& dlg = dynamic_cast<CWeatherDirDlg&>(d);
            dlg.m_files.ResetContent();
            dlg.m_files.AddString(chosen);
            dlg.m_files.SetCurSel(0);
            dlg.OnOK();
            return static_cast<int>(dv::IDOK);
        });
        CHouseDoc back;
        ASSERT_TRUE(back.LoadBytes(bytes));
        EXPECT_EQ(std::string(back.m_weatherPath), chosen);
        EXPECT_EQ(back.GetHouseData()->m_defaultRegion, c.region) << c.location;
    }
}

TEST_F(NewHouse, CancellingTheWeatherDialogEndsWithTheDefaultWeatherFile) {
    fs::remove(weather);
    CHouseDoc doc;
    new_house(doc);
    doc.m_weatherPath = "C:\\Ruvovar\\Dat\\wth720.dir";
    // Location 70 would turn region 5 into 13 if a file were chosen in the dialog, so the 5
    // checked at the end shows that no remapping took place.
    doc.GetHouseData()->m_defaultCity = 70;
    doc.GetHouseData()->m_defaultRegion = 5;
    const Bytes bytes = doc.StoreBytes();
    // Cancel, then Cancel to 10054 (the dialog again), Cancel, then OK.
    host.boxes.h.answers = {host::IDCANCEL, host::IDOK};
    CHouseDoc back;
    ASSERT_TRUE(back.LoadBytes(bytes));
    EXPECT_EQ(host.h.modal_runs, 2);
    EXPECT_EQ(std::string(back.m_weatherPath), settings.programFolder + "Dat\\wth860.dir");
    EXPECT_EQ(back.GetHouseData()->m_defaultRegion, 5);  // only a chosen file remaps
}
