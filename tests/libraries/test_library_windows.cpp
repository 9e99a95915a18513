// The weather, fuel-cost, report-text and economics libraries with the
// core and in their windows, headless: unit conversion, legacy files and
// the weather directory through the core, the trees' commands, the pages'
// loading, saving and ranges, the economics checks and the reports.
#include "test_common.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "records/library_rules.h"
#include "controls/small_windows.h"
#include "bridge/core_bridge.h"
#include "core_test.h"
#include "../econ/economics_verdicts.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "libraries/econ_doc.h"
#include "libraries/library_core.h"
#include "libraries/library_editors.h"
#include "libraries/library_frame.h"
#include "qor/econ.h"
#include "qor/report.h"
#include "qor/weather.h"

namespace {

namespace fs = std::filesystem;

// A city's weather as a station gives it (Ottawa-like monthly values).
void realistic(CWeatherData& w) {
    const float temp[12] = {-10.5f, -8.4f, -0.5f, 6.4f, 14.3f, 19.3f, 20.7f, 20.2f, 14.8f, 8.5f, 1.7f, -4.5f};
    w.Station(2) = 4500, w.Station(3) = -25, w.Station(4) = 7.5f, w.Station(5) = 30, w.Station(6) = 23;
    w.Station(7) = 0.6f;
    for (int m = 1; m <= 12; ++m) {
        w.Series(1, m) = 10, w.Series(2, m) = 5, w.Series(3, m) = temp[m - 1], w.Series(4, m) = temp[m - 1] - 1;
        w.Series(5, m) = 10, w.Series(6, m) = 3, w.Series(7, m) = 14;
    }
}
using coretest::read_file;
using coretest::TempDir;
using HTREEITEM = dv::CTreeCtrl::HTREEITEM;

class LibWin : public coretest::CoreTest {
protected:
    void SetUp() override {
        coretest::CoreTest::SetUp();
        qor::reset_weather();
        qor::reset_econ();
        qor::reset_report_driver();
        reset_bridge_core_calls();
        libcore::reset_report_host();
        std::string why;
        ASSERT_TRUE(LoadLibraryStrings(RUVOVAR_TEST_DATA, false, &why)) << why;
        ASSERT_TRUE(dv::load_program_resources(std::string(RUVOVAR_TEST_DATA) + "/resources", &why)) << why;
        CLibraryFrame::Settings s;
        s.geometry = [this](const char*, int what) { return &geometry[what]; };
        s.maximise = [] { return false; };
        s.freeClientHeight = [] { return 0L; };
        s.sizingBorderX = s.sizingBorderY = s.captionHeight = [] { return 0; };
        CLibraryFrame::settings() = s;
    }
    void TearDown() override {
        frame.reset();
        CLibraryFrame::reset_settings();
        reset_bridge_core_calls();
        libcore::reset_report_host();
        coretest::CoreTest::TearDown();
    }
    template <class F>
    void open(dv::CDocument& doc) {
        frame = std::make_unique<F>();
        frame->CreateWindow("", dv::WS_VISIBLE, nullptr, 0);
        frame->AddView(MakeLibraryFrameClient(), &doc)->OnInitialUpdate();
        tree = dynamic_cast<CLibraryTreeView*>(frame->m_wndSplitter.GetPane(0, 0));
        ASSERT_NE(tree, nullptr);
        tree->OnUpdate(nullptr, 0, nullptr);
    }
    dv::CTreeCtrl& t() { return tree->GetTreeCtrl(); }
    std::vector<HTREEITEM> kids(HTREEITEM h) { return tree->Children(h); }
    template <class P>
    P* page(int i = -1) {
        auto* v = dynamic_cast<CLibrarySheet*>(frame->m_wndSplitter.GetPane(0, 1));
        if (!v) return nullptr;
        if (i >= 0) v->SetActivePage(i);
        return dynamic_cast<P*>(v->GetActivePage());
    }
    bool enabled(unsigned id) { return frame->QueryCommand(id).enabled; }
    void cmd(unsigned id) { frame->SendCommand(id); }
    std::string last() const { return host.boxes.h.shown.empty() ? "" : host.boxes.h.shown.back().text; }

    dv::ScopedHost host;
    // The documents the windows show outlive the windows.
    CWeatherDoc wdoc;
    CFuelCostDoc fdoc;
    CReportTextDoc rdoc;
    CEconDataDoc edoc;
    std::unique_ptr<CLibraryFrame> frame;
    CLibraryTreeView* tree = nullptr;
    int geometry[4] = {750, 510, 5, 25};
};

// ---------------------------------------------------------------- weather

TEST_F(LibWin, WeatherUnitsConvertByQuantityAndBack) {
    CWeatherDataArray a;
    auto r = std::make_unique<CWeatherData>();
    r->Station(1) = 45.5f, r->Station(7) = 1.5f, r->Station(2) = 1000, r->Station(3) = 20;
    r->Series(3, 1) = 20, r->Series(5, 1) = 10, r->Series(1, 1) = 10, r->Series(7, 1) = 10, r->Series(6, 1) = 5;
    a.Add(std::move(r));
    qor::DEVICE.LSWTCH(5) = 1;
    qor::PARM.SOLDAT(1, 1) = 7;
    a.ConvertUnits(1);
    const CWeatherData& w = *a.GetAt(0);
    struct Case {
        float got, want;
    } cases[] = {{w.m_station[2], 68}, {w.m_series[2 * 12], 68},    {w.m_series[4 * 12], 18},
                 {w.m_series[0], 36.6892f}, {w.m_series[6 * 12], 6.21371f}, {w.m_station[1], 1800},
                 {w.m_series[5 * 12], 9},   {w.m_station[0], 45.5f},   {w.m_station[6], 1.5f}};
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-3f * std::max(1.0f, std::fabs(c.want)));
    // The core's own solar array is not scaled by a record's conversion.
    EXPECT_EQ(qor::PARM.SOLDAT(1, 1), 7.0f);
    a.ConvertUnits(0);
    EXPECT_NEAR(a.GetAt(0)->Series(3, 1), 20, 1e-3);
    EXPECT_NEAR(a.GetAt(0)->Series(1, 1), 10, 1e-3);
    EXPECT_NEAR(a.GetAt(0)->Series(7, 1), 10, 1e-3);
    EXPECT_NEAR(a.GetAt(0)->Station(2), 1000, 1e-2);
    EXPECT_EQ(a.GetAt(0)->Station(1), 45.5f);
}

TEST_F(LibWin, LegacyWeatherExportCutsNamesAndImportAsksBeforeOverwriting) {
    boot_bundled();
    CWeatherDoc doc;
    doc.OnNewDocument();
    const int region = doc.FindOrAddRegion("A region with a long name");
    const int city = doc.AddCity("Twenty-five characters!!", doc.m_regionIds.GetAt(region));
    realistic(*doc.m_records.GetAt(city));
    doc.m_records.GetAt(city)->Series(3, 1) = -12.5f;
    doc.m_currentCity = std::int16_t(city);
    const std::string file = (userdir->path / "export.wth").string();
    ASSERT_TRUE(libcore::ExportLegacyWeather(doc, file)) << last();
    EXPECT_EQ(qor::DEVICE.LSWTCH(4), 1);  // metric library
    ASSERT_TRUE(fs::is_regular_file(file));

    CWeatherDoc into;
    into.OnNewDocument();
    into.FindOrAddRegion("North");
    into.m_regionIds.SetAt(0, 5);
    ASSERT_TRUE(libcore::ImportLegacyWeather(into, file));
    ASSERT_EQ(into.GetCityCount(), 1);
    EXPECT_EQ(into.m_cityNames[0], "Twenty-five characte");
    EXPECT_EQ(into.m_regionNames[1], "A region with a long");
    EXPECT_EQ(into.m_regionIds.GetAt(1), 6u);  // the next free id
    EXPECT_NEAR(into.m_records.GetAt(0)->Series(3, 1), -12.5f, 0.05f);

    // The same city again: Cancel keeps the record, OK overwrites it.
    into.m_records.GetAt(0)->Series(3, 1) = 99;
    host.boxes.h.answers = {host::IDCANCEL};
    EXPECT_FALSE(libcore::ImportLegacyWeather(into, file));
    EXPECT_EQ(into.m_records.GetAt(0)->Series(3, 1), 99.0f);
    EXPECT_NE(last().find("Twenty-five characte"), std::string::npos);
    host.boxes.h.answers = {host::IDOK};
    EXPECT_TRUE(libcore::ImportLegacyWeather(into, file));
    EXPECT_EQ(into.GetCityCount(), 1);
    EXPECT_NEAR(into.m_records.GetAt(0)->Series(3, 1), -12.5f, 0.05f);

    // An imperial library tells the core its values are imperial.
    doc.m_units = 1;
    ASSERT_TRUE(libcore::ExportLegacyWeather(doc, file));
    EXPECT_EQ(qor::DEVICE.LSWTCH(4), 0);
    // A file the core cannot load changes nothing.
    EXPECT_FALSE(libcore::ImportLegacyWeather(into, (userdir->path / "none.wth").string()));
    EXPECT_EQ(into.GetCityCount(), 1);
}

TEST_F(LibWin, PathsLongerThanTheCoresFieldAreRefused) {
    CWeatherDoc doc;
    doc.OnNewDocument();
    const std::string longPath = "/tmp/" + std::string(260, 'a') + ".wth";
    EXPECT_FALSE(libcore::ImportLegacyWeather(doc, longPath));
    EXPECT_NE(last().find("256"), std::string::npos) << last() << rt::to_stored_path(longPath).size();
    CFuelCostDoc fuel;
    fuel.OnNewDocument();
    EXPECT_FALSE(libcore::ImportLegacyFuelCosts(fuel, longPath));
}

TEST_F(LibWin, BundledDirectoryGivesOneCityPerStationWithTheLoadedValues) {
    boot_bundled();
    CWeatherDoc doc;
    doc.OnNewDocument();
    doc.m_directory = 1;
    const std::string dir = (bundled() / "WTH910.Dir").string();
    const int added = libcore::ImportWeatherDirectory(doc, dir);
    ASSERT_GT(qor::DIRWTH.NSTATN, 0);
    int inRegions = 0;
    for (int c = 1; c <= qor::DIRWTH.NSTATN; ++c)
        if (qor::DIRWTH.CTYPTR(c) >= 1 && qor::DIRWTH.CTYPTR(c) <= qor::DIRWTH.NREGON) ++inRegions;
    EXPECT_EQ(added, inRegions);
    EXPECT_EQ(doc.GetCityCount(), inRegions);
    EXPECT_EQ(doc.GetRegionCount(), qor::DIRWTH.NREGON);
    // The last city holds what the core loads for its station.
    const CWeatherData kept = *doc.m_records.GetAt(doc.GetCityCount() - 1);
    int station = 0;
    for (int c = 1; c <= qor::DIRWTH.NSTATN; ++c)
        if (qor::DIRWTH.CTYPTR(c) == qor::DIRWTH.NREGON) station = c;
    qor::RAWDAT.WTHRF = rt::int16(station);
    qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(station));
    rt::int32 st = -1;
    qor::LODWTH(1, st);
    ASSERT_EQ(st, 0);
    CWeatherData loaded;
    libcore::WeatherFromCore(loaded);
    EXPECT_EQ(kept.m_station, loaded.m_station);
    EXPECT_EQ(kept.m_series, loaded.m_series);
}

// A file that is no weather directory (a house file; one under the
// directory's own name) gives no city: the directory the core falls back
// on is not the one asked for.  Another directory file of its own name
// still gives its cities.
TEST_F(LibWin, AFileThatIsNoWeatherDirectoryGivesNoCity) {
    boot_bundled();
    TempDir copy;
    fs::copy_file(bundled() / "Reference.hdf", copy.path / "House.hdf");
    fs::copy_file(bundled() / "Reference.hdf", copy.path / "WTH910.Dir");
    for (const char* name : {"House.hdf", "WTH910.Dir"}) {
        CWeatherDoc doc;
        doc.OnNewDocument();
        EXPECT_EQ(libcore::ImportWeatherDirectory(doc, (copy.path / name).string()), 0) << name;
        EXPECT_EQ(doc.GetCityCount(), 0) << name;
    }
    TempDir other;
    fs::copy_file(bundled() / "WTH910.DAT", other.path / "WTH910.DAT");
    fs::copy_file(bundled() / "WTH910.Dir", other.path / "Mine.Dir");
    CWeatherDoc doc;
    doc.OnNewDocument();
    EXPECT_GT(libcore::ImportWeatherDirectory(doc, (other.path / "Mine.Dir").string()), 0);
}

// The weather editor given a city name with a letter the library file
// cannot hold: the save refuses it with the letter, and the window and
// the library go on (the editor's own documents, headless).
TEST_F(LibWin, WeatherEditorCityNamedOutsideTheFilesLettersIsRefusedOnSave) {
    CWeatherDoc& doc = wdoc;
    doc.OnNewDocument();
    const int r = doc.FindOrAddRegion("Poland");
    doc.AddCity("Warsaw", doc.m_regionIds.GetAt(r));
    doc.SetModifiedFlag(false);
    open<CWeatherFrame>(doc);
    const HTREEITEM region = kids(0)[0];
    t().SelectItem(region);
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        d.SetDlgItemText(1157, "\xc5\x81\xc3\xb3" "d\xc5\xba");  // Łódź
        d.OnOK();
        return d.GetResult();
    });
    cmd(CWeatherTreeView::ID_NEW_CITY);
    ASSERT_EQ(doc.GetCityCount(), 2);
    ASSERT_EQ(kids(region).size(), 2u);
    TempDir folder;
    const std::string file = (folder.path / "w.wea").string();
    host.boxes.h.shown.clear();
    EXPECT_FALSE(doc.OnSaveDocument(file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NE(last().find("(U+0141)"), std::string::npos) << last();
    // The window goes on with both cities; renamed, the library saves.
    t().SelectItem(kids(region)[1]);
    EXPECT_NE(page<CWeatherPage1>(0), nullptr);
    doc.m_cityNames[1] = "Lodz";
    EXPECT_TRUE(doc.OnSaveDocument(file)) << last();
}

TEST_F(LibWin, DirectoryCityOfNoRegionAddsNothing) {
    boot_bundled();
    // The last station's region number names no region of the directory.
    TempDir copy;
    fs::copy_file(bundled() / "WTH910.DAT", copy.path / "WTH910.DAT");
    std::string text = read_file(bundled() / "WTH910.Dir");
    const std::size_t at = text.find("   13   13   14");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 15, "   13   13   15");
    coretest::write_file(copy.path / "WTH910.Dir", text);
    CWeatherDoc doc;
    doc.OnNewDocument();
    const int added = libcore::ImportWeatherDirectory(doc, (copy.path / "WTH910.Dir").string());
    EXPECT_EQ(added, qor::DIRWTH.NSTATN - 1);
    const std::string last = qor::DIRWTHC.NAMCTY(qor::DIRWTH.NSTATN).trimmed();
    for (const CString& name : doc.m_cityNames) EXPECT_NE(name, last);
}

TEST_F(LibWin, WeatherTreeRulesAndTheCityPages) {
    CWeatherDoc& doc = wdoc;
    doc.OnNewDocument();
    const int r = doc.FindOrAddRegion("Quebec");
    doc.FindOrAddRegion("Empty");
    const int c = doc.AddCity("Montreal", doc.m_regionIds.GetAt(r));
    doc.m_records.GetAt(c)->Series(3, 1) = -10;
    doc.SetModifiedFlag(false);
    open<CWeatherFrame>(doc);
    ASSERT_EQ(kids(0).size(), 2u);
    const HTREEITEM quebec = kids(0)[0], empty = kids(0)[1];
    EXPECT_EQ(tree->Image(empty), 3 + (t().IsExpanded(empty) ? 1 : 0));
    // A region with cities cannot be deleted; an empty one can.
    t().SelectItem(quebec);
    EXPECT_FALSE(enabled(CWeatherTreeView::ID_DELETE_ITEM));
    EXPECT_TRUE(enabled(CWeatherTreeView::ID_NEW_CITY));
    t().SelectItem(empty);
    EXPECT_TRUE(enabled(CWeatherTreeView::ID_DELETE_ITEM));
    host.boxes.h.answers = {host::IDYES};
    cmd(CWeatherTreeView::ID_DELETE_ITEM);
    EXPECT_TRUE(doc.m_regionDeleted[1]);
    EXPECT_TRUE(doc.IsModified());

    // Confirming an existing city selects its one item.
    t().SelectItem(quebec);
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        d.SetDlgItemText(1157, "Montreal");
        d.OnOK();
        return d.GetResult();
    });
    host.boxes.h.answers = {host::IDOK};
    cmd(CWeatherTreeView::ID_NEW_CITY);
    EXPECT_EQ(kids(quebec).size(), 1u);
    EXPECT_EQ(doc.GetCityCount(), 1);

    // The January temperature edited on page 2 reaches the record when
    // another item is selected.
    t().SelectItem(kids(quebec)[0]);
    auto* p2 = page<CWeatherPage2>(1);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->GetDlgItemText(CWeatherPage2::ControlOf(3, 1)).substr(0, 3), "-10");
    p2->SetDlgItemText(CWeatherPage2::ControlOf(3, 1), "-7.5");
    t().SelectItem(quebec);
    EXPECT_EQ(doc.m_records.GetAt(0)->Series(3, 1), -7.5f);

    // A directory library offers no new city, region or delete.
    doc.m_directory = 1;
    EXPECT_FALSE(enabled(CWeatherTreeView::ID_NEW_CITY));
    EXPECT_FALSE(enabled(CWeatherTreeView::ID_NEW_REGION));
    t().SelectItem(kids(quebec)[0]);
    EXPECT_FALSE(enabled(CWeatherTreeView::ID_DELETE_ITEM));
}

// The rate and city pages refuse what the library's rule refuses (the
// text form's too): the library keeps what it had.
TEST_F(LibWin, PagesRefuseValuesThatWouldMispriceAHouse) {
    {
        CFuelCostDoc& doc = fdoc;
        doc.OnNewDocument();
        libcore::AttachFuelCostCommands(doc);
        open<CFuelCostFrame>(doc);
        const HTREEITEM elec = kids(0)[0];
        t().SelectItem(elec);
        cmd(CFuelCostTreeView::ID_NEW_RATE);
        ASSERT_EQ(doc.rates.GetSize(), 1);
        CFuelCostData* r = doc.rates.GetAt(0);
        EXPECT_EQ(r->units, 1);  // a new rate is sold in its fuel's first unit
        auto* p = page<CFuelCostPage>();
        ASSERT_NE(p, nullptr);
        p->SetDlgItemText(1169, "500");
        p->SetDlgItemText(1170, "-0.1");
        t().SelectItem(elec);
        EXPECT_EQ(r->blockPrice[0], 0.0f);
        EXPECT_EQ(r->blockLimit[0], 0.0f);
        EXPECT_FALSE(last().empty());
        t().SelectItem(kids(elec)[0]);
        p = page<CFuelCostPage>();
        ASSERT_NE(p, nullptr);
        p->SetDlgItemText(1169, "500");
        p->SetDlgItemText(1170, "0.1");
        t().SelectItem(elec);
        EXPECT_EQ(r->blockPrice[0], 0.1f);
        EXPECT_EQ(librules::FuelRateProblem(*r), "");
    }
    {
        CWeatherDoc& doc = wdoc;
        doc.OnNewDocument();
        const int region = doc.FindOrAddRegion("R");
        doc.AddCity("C", doc.m_regionIds.GetAt(region));
        doc.m_records.GetAt(0)->Station(2) = 4000;
        open<CWeatherFrame>(doc);
        t().SelectItem(kids(kids(0)[0])[0]);
        auto* p1 = page<CWeatherPage1>(0);
        ASSERT_NE(p1, nullptr);
        p1->SetDlgItemText(1159, "-5");
        t().SelectItem(kids(0)[0]);
        EXPECT_EQ(doc.m_records.GetAt(0)->Station(2), 4000.0f);
        EXPECT_FALSE(last().empty());
    }
}

TEST_F(LibWin, ImperialLibraryTemperatureFieldsTakeMinus76To176) {
    CWeatherDoc& doc = wdoc;
    doc.OnNewDocument();
    doc.m_units = 1;
    const int r = doc.FindOrAddRegion("R");
    doc.AddCity("C", doc.m_regionIds.GetAt(r));
    open<CWeatherFrame>(doc);
    t().SelectItem(kids(kids(0)[0])[0]);
    auto* p1 = page<CWeatherPage1>(0);
    ASSERT_NE(p1, nullptr);
    for (int v = 2; v <= 5; ++v) {
        EXPECT_FLOAT_EQ(p1->m_edits[v].GetMin(), -76) << v;
        EXPECT_FLOAT_EQ(p1->m_edits[v].GetMax(), 176) << v;
    }
    auto* p2 = page<CWeatherPage2>(1);
    ASSERT_NE(p2, nullptr);
    EXPECT_FLOAT_EQ(p2->m_edits[2].GetMin(), -76);
    EXPECT_FLOAT_EQ(p2->m_edits[2].GetMax(), 176);
}

// ---------------------------------------------------------------- fuel costs

CFuelCostData* rate(CFuelCostDoc& d, const char* name, int type) {
    const int i = d.AddRate(name, type, d.nextId);
    ++d.nextId;
    return d.rates.GetAt(i);
}

TEST_F(LibWin, FuelExportSendsLiveRatesAndImportNumbersThem) {
    boot_bundled();
    CFuelCostDoc doc;
    doc.OnNewDocument();
    for (int k = 0; k < 4; ++k) {
        CFuelCostData* r = rate(doc, ("R" + std::to_string(k)).c_str(), k == 3 ? 2 : k);
        r->units = 1;
        r->minimumCharge = 10 + k, r->minimumLimit = 1;
        r->blockLimit[0] = 500, r->blockPrice[0] = 0.1f;
    }
    doc.DeleteRate(0);
    const std::string file = (userdir->path / "export.cst").string();
    ASSERT_TRUE(libcore::ExportLegacyFuelCosts(doc, file));
    EXPECT_EQ(qor::FUELC01.NUMFUEL, 3);
    ASSERT_TRUE(fs::is_regular_file(file));

    CFuelCostDoc in;
    in.OnNewDocument();
    ASSERT_TRUE(libcore::ImportLegacyFuelCosts(in, file));
    ASSERT_EQ(in.rates.GetSize(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(in.rates.GetAt(i)->id, i + 1);
    EXPECT_EQ(in.nextId, 4);
    EXPECT_EQ(in.rates.GetAt(0)->name, "R1");
    EXPECT_EQ(in.rates.GetAt(0)->fuelType, 1);
    EXPECT_EQ(in.rates.GetAt(2)->fuelType, 2);
    EXPECT_FLOAT_EQ(in.rates.GetAt(0)->minimumCharge, 11);
    EXPECT_FLOAT_EQ(in.rates.GetAt(0)->blockLimit[0], 500);
    // A file the core does not find.
    EXPECT_FALSE(libcore::ImportLegacyFuelCosts(in, (userdir->path / "none.cst").string()));
    EXPECT_EQ(last(), "The fuel cost file " + (userdir->path / "none.cst").string() + " was not found; nothing was imported.");
    EXPECT_EQ(in.rates.GetSize(), 3);
}

// The older file keeps a quantity to one decimal and a price to three: an
// export names each figure it rounds (12.34 -> 12.3, 0.1097 -> 0.110), the
// file then holds the rounded ones, and a library whose figures it holds
// is exported without a word.
TEST_F(LibWin, FuelExportNamesEachFigureTheFileRounds) {
    boot_bundled();
    CFuelCostDoc doc;
    doc.OnNewDocument();
    CFuelCostData* e = rate(doc, "E1", 0);
    e->units = 1;
    e->minimumLimit = 12.34f, e->minimumCharge = 10;
    e->blockLimit[0] = 500, e->blockPrice[0] = 0.1097f;
    CFuelCostData* g = rate(doc, "G1", 1);
    g->units = 1;
    g->minimumLimit = 1, g->minimumCharge = 12.5f;
    g->blockLimit[0] = 999.9f, g->blockPrice[0] = 0.367f;
    const std::string file = (userdir->path / "rounded.cst").string();
    host.boxes.h.shown.clear();
    ASSERT_TRUE(libcore::ExportLegacyFuelCosts(doc, file));
    ASSERT_EQ(host.boxes.h.shown.size(), 1u);
    EXPECT_EQ(last(), "The older fuel cost file " + file +
                          " keeps quantities to one decimal and prices to three: these figures are written rounded: "
                          "E1 (Electricity) 12.34 -> 12.3, E1 (Electricity) 0.1097 -> 0.110.");
    CFuelCostDoc in;
    in.OnNewDocument();
    ASSERT_TRUE(libcore::ImportLegacyFuelCosts(in, file));
    ASSERT_EQ(in.rates.GetSize(), 2);
    EXPECT_FLOAT_EQ(in.rates.GetAt(0)->minimumLimit, 12.3f);
    EXPECT_FLOAT_EQ(in.rates.GetAt(0)->blockPrice[0], 0.11f);
    EXPECT_FLOAT_EQ(in.rates.GetAt(1)->blockLimit[0], 999.9f);
    EXPECT_FLOAT_EQ(in.rates.GetAt(1)->blockPrice[0], 0.367f);
    // What the file holds goes out silently.
    host.boxes.h.shown.clear();
    ASSERT_TRUE(libcore::ExportLegacyFuelCosts(in, file));
    EXPECT_TRUE(host.boxes.h.shown.empty()) << last();
}

// What the older file cannot hold: a figure wider than its column or two
// codes its 8 characters make one refuse the export, each named, nothing
// written; a code or name longer than its field is written cut and named;
// a library read back from the file holds the rates as written, its names
// without the field's blank padding.
TEST_F(LibWin, FuelExportNamesWhatTheFileCannotHoldOrRefusesWithTheReason) {
    boot_bundled();
    struct Case {
        const char* what;
        std::function<void(CFuelCostDoc&)> change;  // on a library of two rates, E1 and G1
        bool written;
        const char* said;  // the warning's text after the file's name ("" none)
    };
    const std::string forty = "Residential rate of the year with a long";
    const Case cases[] = {
        {"a limit of 1,000,000", [](CFuelCostDoc& d) { d.rates.GetAt(0)->blockLimit[1] = 1e6f; }, false,
         " holds a quantity of at most 999999.9 and a price of at most 999999.999: these figures do not fit in it: "
         "E1 (Electricity) 1000000.0; nothing was written."},
        {"a limit of 999,999.9", [](CFuelCostDoc& d) { d.rates.GetAt(0)->blockLimit[1] = 999999.9f; }, true, ""},
        {"a price and a minimum charge of 1,234,567",
         [](CFuelCostDoc& d) { d.rates.GetAt(1)->minimumCharge = d.rates.GetAt(1)->blockPrice[0] = 1234567; }, false,
         " holds a quantity of at most 999999.9 and a price of at most 999999.999: these figures do not fit in it: "
         "G1 (Natural gas) 1234567.000, G1 (Natural gas) 1234567.000; nothing was written."},
        {"two codes of 10 the same in 8",
         [](CFuelCostDoc& d) { d.rates.GetAt(0)->name = "ED-ELEC99A", d.rates.GetAt(1)->name = "ED-ELEC99B"; }, false,
         " keeps a rate's code to 8 characters, which makes these rates one: ED-ELEC99A / ED-ELEC99B -> ED-ELEC9; give "
         "them codes that differ in their first 8 characters; nothing was written."},
        {"a code of 9 and a name of 40",
         [&](CFuelCostDoc& d) { d.rates.GetAt(0)->name = "ED-ELEC99", d.rates.GetAt(1)->comment = forty; }, true,
         " keeps a rate's code to 8 characters and its name to 30: these are written cut: \"ED-ELEC99\" -> "
         "\"ED-ELEC9\", \"Residential rate of the year with a long\" -> \"Residential rate of the year w\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFuelCostDoc doc;
        doc.OnNewDocument();
        for (int k = 0; k < 2; ++k) {
            CFuelCostData* r = rate(doc, k == 0 ? "E1" : "G1", k);
            r->units = 1;
            r->comment = "Rate";
            r->minimumLimit = 1, r->minimumCharge = 10;
            r->blockLimit[0] = 500, r->blockPrice[0] = 0.125f;
            r->blockLimit[1] = 9000, r->blockPrice[1] = 0.25f;
        }
        c.change(doc);
        const std::string file = (userdir->path / "held.cst").string();
        fs::remove(file);
        host.boxes.h.shown.clear();
        EXPECT_EQ(libcore::ExportLegacyFuelCosts(doc, file), c.written);
        EXPECT_EQ(fs::exists(file), c.written);
        if (*c.said) {
            ASSERT_EQ(host.boxes.h.shown.size(), 1u);
            EXPECT_EQ(last(), "The older fuel cost file " + file + c.said);
        } else {
            EXPECT_TRUE(host.boxes.h.shown.empty()) << last();
        }
        if (!c.written) continue;
        CFuelCostDoc in;
        in.OnNewDocument();
        ASSERT_TRUE(libcore::ImportLegacyFuelCosts(in, file));
        ASSERT_EQ(in.rates.GetSize(), 2);
        for (int k = 0; k < 2; ++k) {
            const CFuelCostData* was = doc.rates.GetAt(k);
            const CFuelCostData* now = in.rates.GetAt(k);
            EXPECT_EQ(std::string(now->name), std::string(was->name).substr(0, 8));
            EXPECT_EQ(std::string(now->comment), std::string(was->comment).substr(0, 30));
            EXPECT_FLOAT_EQ(now->blockLimit[1], was->blockLimit[1]);
            EXPECT_FLOAT_EQ(now->minimumCharge, was->minimumCharge);
        }
    }
}

// A rate's name and description go into the core's 8 and 30 bytes cut
// between whole characters: a cut that would split a two-byte letter ends
// before it, one that falls between letters takes all 8 (or 30) bytes.
TEST_F(LibWin, RateNamesGoIntoTheCoreCutBetweenWholeCharacters) {
    struct Case {
        const char* name;
        const char* kept;  // the name's bytes in the core, before its blanks
        const char* comment;
        const char* comment_kept;
    };
    const Case cases[] = {
        // "A" and four "É": byte 8 is the second of the fourth É.
        {"A\xc3\x89\xc3\x89\xc3\x89\xc3\x89", "A\xc3\x89\xc3\x89\xc3\x89",
         // 29 ASCII bytes and "é" (bytes 30 and 31): the é is left out whole.
         "Tarif residentiel du Quebec !\xc3\xa9", "Tarif residentiel du Quebec !"},
        // Four "É" and "X": 8 bytes of whole letters.
        {"\xc3\x89\xc3\x89\xc3\x89\xc3\x89X", "\xc3\x89\xc3\x89\xc3\x89\xc3\x89",
         // 28 ASCII bytes and "éé": the second é begins at byte 31.
         "Tarif residentiel du Quebec \xc3\xa9\xc3\xa9", "Tarif residentiel du Quebec \xc3\xa9"},
        {"GAZ", "GAZ", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFuelCostData r;
        r.name = c.name;
        r.comment = c.comment;
        libcore::RateToCore(1, r);
        std::string name = qor::FUELC02.FUELNAM(1).str(), comment = qor::FUELC02.FUELDOC(1).str();
        EXPECT_EQ(name.size(), 8u);
        EXPECT_EQ(comment.size(), 30u);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        while (!comment.empty() && comment.back() == ' ') comment.pop_back();
        EXPECT_EQ(name, c.kept);
        EXPECT_EQ(comment, c.comment_kept);
    }
}

TEST_F(LibWin, FuelImportTakesAtMostTheCores80AndTypeOneIsTypeZero) {
    bridge_core_calls().fuelhand = [](rt::int32, rt::int32& st) {
        qor::FUELC01.NUMFUEL = 85;
        for (int i = 1; i <= 80; ++i) {
            qor::FUELC02.FUELNAM(i) = "F" + std::to_string(i);
            qor::FUELC01.FUELTYP(i) = 1;
            qor::FUELC01.FUELUNT(i) = 1;  // a rate the libraries' rules take
            for (int j = 1; j <= 10; ++j) qor::FUELC01.FUELDAT(i, j) = 0;
        }
        st = 1;
    };
    CFuelCostDoc doc;
    doc.OnNewDocument();
    TempDir in;
    const std::string any = (in.path / "any.cst").string();
    coretest::write_file(any, "the core's stand-in reads nothing of it\n");
    ASSERT_TRUE(libcore::ImportLegacyFuelCosts(doc, any));
    EXPECT_EQ(doc.rates.GetSize(), 80);
    EXPECT_EQ(doc.rates.GetAt(0)->fuelType, 0);
    EXPECT_EQ(doc.nextId, 81);
    // More than 80 live rates cannot go to the core: nothing is written.
    TempDir out;
    const fs::path target = out.path / "many.cst";
    rate(doc, "X", 0);
    EXPECT_FALSE(libcore::ExportLegacyFuelCosts(doc, target.string()));
    EXPECT_NE(last().find("at most 80"), std::string::npos);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(LibWin, FuelTreeCommandsAndTheRatePage) {
    CFuelCostDoc& doc = fdoc;
    doc.OnNewDocument();
    libcore::AttachFuelCostCommands(doc);
    open<CFuelCostFrame>(doc);
    ASSERT_EQ(kids(0).size(), 5u);
    EXPECT_FALSE(enabled(29810));  // export: empty library
    EXPECT_TRUE(enabled(29809));
    const HTREEITEM gas = kids(0)[1];
    t().SelectItem(gas);
    cmd(CFuelCostTreeView::ID_NEW_RATE);
    ASSERT_EQ(doc.rates.GetSize(), 1);
    EXPECT_EQ(doc.rates.GetAt(0)->name, "Block 1");
    EXPECT_EQ(doc.rates.GetAt(0)->fuelType, 1);
    EXPECT_TRUE(enabled(29810));
    t().SelectItem(gas);
    cmd(CFuelCostTreeView::ID_NEW_RATE);
    // Limits 0, 100, 50, 0 are stored as 50, 100, 0, 0 with their prices.
    auto* p = page<CFuelCostPage>();
    ASSERT_NE(p, nullptr);
    const char* limits[4] = {"0", "100", "50", "0"};
    const char* prices[4] = {"1", "2", "3", "4"};
    for (int b = 0; b < 4; ++b) {
        p->SetDlgItemText(1169u + 2u * unsigned(b), limits[b]);
        p->SetDlgItemText(1170u + 2u * unsigned(b), prices[b]);
    }
    // A code used by the other gas rate is refused; the rest is written.
    p->SetDlgItemText(1165, "Block 1");
    p->SetDlgItemText(1066, "Winter rate");
    t().SelectItem(gas);
    const CFuelCostData* r = doc.rates.GetAt(1);
    EXPECT_EQ(last(), "Rate ID must be unique.");
    EXPECT_EQ(r->name, "Block 2");
    EXPECT_EQ(r->comment, "Winter rate");
    // By hand: s = 3 keeps the last limit 0 in place; s = 2 swaps the first
    // (limit 0) with the third (50); s = 1 finds 100 largest where it is.
    const float wantL[4] = {50, 100, 0, 0}, wantP[4] = {3, 2, 1, 4};
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(r->blockLimit[b], wantL[b]) << b;
        EXPECT_EQ(r->blockPrice[b], wantP[b]) << b;
    }

    // Default rate: image 6, its sibling 5.
    t().SelectItem(kids(gas)[0]);
    cmd(CFuelCostTreeView::ID_MAKE_DEFAULT);
    EXPECT_EQ(tree->Image(kids(gas)[0]), 6);
    EXPECT_EQ(tree->Image(kids(gas)[1]), 5);
    EXPECT_EQ(doc.defaultRateIds.GetAt(1), 1u);

    // Sixteen rates under a type: no seventeenth.
    for (int k = 2; k < CFuelCostTreeView::kMaxRatesPerType; ++k) {
        t().SelectItem(gas);
        cmd(CFuelCostTreeView::ID_NEW_RATE);
    }
    t().SelectItem(gas);
    EXPECT_EQ(kids(gas).size(), 16u);
    EXPECT_FALSE(enabled(CFuelCostTreeView::ID_NEW_RATE));
    // Deleting one enables it again.
    t().SelectItem(kids(gas)[3]);
    host.boxes.h.answers = {host::IDYES};
    cmd(CFuelCostTreeView::ID_DELETE_RATE);
    t().SelectItem(gas);
    EXPECT_TRUE(enabled(CFuelCostTreeView::ID_NEW_RATE));
}

TEST_F(LibWin, NewRateCodesStayUniqueWithinTheCores8Characters) {
    CFuelCostDoc& doc = fdoc;
    doc.OnNewDocument();
    open<CFuelCostFrame>(doc);
    auto* ft = dynamic_cast<CFuelCostTreeView*>(tree);
    ASSERT_NE(ft, nullptr);
    doc.nextId = 100;
    EXPECT_EQ(ft->NewRateName(0), "Block100");
    rate(doc, "Block100", 0);
    doc.nextId = 100;
    const CString next = ft->NewRateName(0);
    EXPECT_LE(next.size(), 8u);
    EXPECT_NE(next, "Block100");
    doc.nextId = 12345;
    EXPECT_EQ(ft->NewRateName(0), "Blk12345");
}

// ---------------------------------------------------------------- report texts

TEST_F(LibWin, ReportTextChoicesAndLimits) {
    CReportTextDoc& doc = rdoc;
    doc.OnNewDocument();
    auto odd = std::make_unique<CReportTextData>();
    odd->id = doc.nextId++;
    odd->category = 1000;
    doc.records.Add(std::move(odd));
    open<CReportTextFrame>(doc);
    ASSERT_EQ(kids(0).size(), 11u);
    for (int c = 0; c < 11; ++c) {
        int chosen = 0;
        for (HTREEITEM h : kids(kids(0)[std::size_t(c)])) chosen += tree->Image(h) == 0;
        EXPECT_EQ(chosen, 1) << c;
    }
    // The record of category 1000 is under 8 and is saved as 8.
    EXPECT_EQ(kids(kids(0)[8]).size(), 2u);
    EXPECT_EQ(doc.records.GetAt(11)->category, 8);

    // A second text of category 0: the mark and the choice move to it.
    const HTREEITEM cat0 = kids(0)[0];
    t().SelectItem(cat0);
    cmd(CReportTextTreeView::ID_ADD_TEXT);
    ASSERT_EQ(kids(cat0).size(), 2u);
    const HTREEITEM second = kids(cat0)[1];
    EXPECT_EQ(doc.records.GetAt(12)->value, 0.0f);
    t().SelectItem(second);
    cmd(CReportTextTreeView::ID_CHOOSE_TEXT);
    EXPECT_EQ(doc.choices.GetAt(0), std::uint32_t(doc.records.GetAt(12)->id));
    EXPECT_EQ(tree->Image(second), 0);
    EXPECT_EQ(tree->Image(kids(cat0)[0]), 6);

    // A recommendation chosen twice is added, then removed.
    const HTREEITEM recs = kids(0)[9];
    t().SelectItem(recs);
    cmd(CReportTextTreeView::ID_ADD_TEXT);
    EXPECT_EQ(doc.records.GetAt(13)->value, -1.0f);
    t().SelectItem(kids(recs)[1]);
    cmd(CReportTextTreeView::ID_CHOOSE_TEXT);
    EXPECT_EQ(doc.recommendations.GetSize(), 2);
    cmd(CReportTextTreeView::ID_CHOOSE_TEXT);
    EXPECT_EQ(doc.recommendations.GetSize(), 1);
    EXPECT_EQ(tree->Image(kids(recs)[1]), 6);

    // Sixteen texts in a category: no seventeenth.
    for (int k = 2; k < CReportTextTreeView::kMaxTexts; ++k) {
        t().SelectItem(cat0);
        cmd(CReportTextTreeView::ID_ADD_TEXT);
    }
    t().SelectItem(cat0);
    EXPECT_EQ(kids(cat0).size(), 16u);
    EXPECT_FALSE(enabled(CReportTextTreeView::ID_ADD_TEXT));
    cmd(CReportTextTreeView::ID_ADD_TEXT);
    EXPECT_EQ(kids(cat0).size(), 16u);
    // A chosen text cannot be deleted.
    t().SelectItem(second);
    EXPECT_FALSE(enabled(CReportTextTreeView::ID_DELETE_TEXT));
}

// ---------------------------------------------------------------- economics

TEST_F(LibWin, EconomicsChecks) {
    CEconDataDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.record.item[1][1].years, 1);
    EXPECT_EQ(doc.record.maxInput3, 1);
    doc.record.houseCost[0][0] = 1000, doc.record.houseCost[0][1] = 2000;
    doc.record.amortizationYears = 25;
    doc.OnCheckInputs();
    ASSERT_GE(host.boxes.h.shown.size(), 2u);
    EXPECT_EQ(host.boxes.h.shown[host.boxes.h.shown.size() - 2].text, EconText(5448));
    EXPECT_EQ(last(), EconText(5450));
    EXPECT_NE(EconText(5450), EconText(5448));
    doc.record.houseCost[0][1] = 1000;  // equal amounts pass
    struct Case {
        std::int16_t years;
        bool ok;
    } cases[] = {{25, true}, {26, false}};
    for (const Case& c : cases) {
        doc.record.item[1][0].years = c.years;
        host.boxes.h.shown.clear();
        EXPECT_EQ(doc.CheckInputs(), c.ok) << c.years;
        if (!c.ok) {
            EXPECT_EQ(last(), EconText(5449));
        }
    }
}

TEST_F(LibWin, EconomicsNameSurvivesSaveAndReopenAndTheRangesHold) {
    boot_bundled();
    CEconDataDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.record.houseName[0] = std::string(30, 'N');
    doc.record.houseName[1] = "Short";
    doc.record.houseCost[1][0] = 222;
    doc.SetModifiedFlag(true);
    const std::string file = (userdir->path / "test.eda").string();
    ASSERT_TRUE(doc.OnSaveDocument(file));
    EXPECT_FALSE(doc.IsModified());
    CEconDataDoc& back = edoc;
    ASSERT_TRUE(back.OnOpenDocument(file));
    EXPECT_EQ(back.record.houseName[0], std::string(30, 'N'));
    EXPECT_EQ(back.record.houseName[1], "Short");

    open<CEconDataFrame>(back);
    ASSERT_EQ(kids(0).size(), 4u);
    t().SelectItem(kids(0)[2]);
    auto* hp = page<CEconHousePage>(0);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->m_nHouse, 1);
    EXPECT_EQ(hp->GetDlgItemText(1338), "Short");
    EXPECT_EQ(hp->GetDlgItemText(1063).substr(0, 3), "222");
    t().SelectItem(kids(0)[0]);
    auto* gp = page<CEconGeneralPage>();
    ASSERT_NE(gp, nullptr);
    app::CNumericEdit* fuel = gp->Edit(1333);
    ASSERT_NE(fuel, nullptr);
    for (auto [text, range] : {std::pair{"-20", -1}, {"-15", 0}, {"200", 0}}) {
        fuel->SetWindowText(text);
        EXPECT_EQ(fuel->CheckRange(), range) << text;
    }
    // A file the core cannot read is not written over by that document.
    const std::string bad = (userdir->path / "bad.eda").string();
    coretest::write_file(bad, "x");
    CEconDataDoc failed;
    failed.OnNewDocument();
    EXPECT_FALSE(failed.OnOpenDocument(bad));
    EXPECT_FALSE(failed.OnSaveDocument(bad));
    EXPECT_EQ(read_file(bad), "x");
}

// The economics window reads each file of the command line's table to
// the same verdict (tests/cli runs the same table through --report
// economics and --library-report): the comparison's paybacks in its
// report, or the same reason in a message and no report.
TEST_F(LibWin, EconomicsWindowGivesEachFileItsOneVerdict) {
    boot_bundled();
    const std::string bundled = read_file(std::string(RUVOVAR_TEST_DATA) + "/StdLibs/econLib.eda");
    ASSERT_EQ(bundled.size(), 344u);
    auto cell = [](const std::string& html, const char* label) {
        const std::size_t at = html.find(label);
        if (at == std::string::npos) return std::string("<none>");
        const std::size_t v = html.find("<td class=\"n\">", at) + 14;
        return html.substr(v, html.find('<', v) - v);
    };
    for (const econ_verdicts::Verdict& c : econ_verdicts::verdicts()) {
        SCOPED_TRACE(c.what);
        const std::string file = (userdir->path / "case.eda").string();
        coretest::write_file(file, econ_verdicts::bytes_of(c, bundled));
        host.boxes.h.shown.clear();
        CEconDataDoc doc;
        std::string html;
        if (doc.OnOpenDocument(file)) {
            open<CEconDataFrame>(doc);
            html = doc.OnEconomicsReport();
        }
        std::string said;
        for (const auto& m : host.boxes.h.shown) said += m.text + "\n";
        if (c.made) {
            ASSERT_FALSE(html.empty()) << said;
            EXPECT_EQ(cell(read_file(html), "Simple payback, years"), c.payback);
            EXPECT_EQ(cell(read_file(html), "Payback with interest and escalation, years"), c.discounted);
            // House 2 left out: no figure of it, and the page says so.
            const std::string page = read_file(html);
            EXPECT_EQ(page.find("415000.00") == std::string::npos, c.houseOneAlone);
            EXPECT_EQ(page.find("House 2 is left out of the analysis") != std::string::npos, c.houseOneAlone);
        } else {
            EXPECT_TRUE(html.empty());
            EXPECT_NE(said.find(c.english), std::string::npos) << said;
            // The reason alone: no second box of the failed check.
            EXPECT_EQ(host.boxes.h.shown.size(), 1u) << said;
        }
        frame.reset();
    }
}

// ---------------------------------------------------------------- reports

TEST_F(LibWin, ReportsGoToTheUserFolderAndReplaceTheirFile) {
    // A program folder that cannot be written.
    TempDir program;
    copy_bundled(program.path);
    userdir = std::make_unique<TempDir>();
    ASSERT_NE(boot(userdir->path, program.path), 0);
    auto files = [&] {
        std::size_t n = 0;
        for (auto& e : fs::recursive_directory_iterator(program.path)) n += e.is_regular_file();
        return n;
    };
    const std::size_t before = files();
    for (auto& e : fs::recursive_directory_iterator(program.path))
        fs::permissions(e.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    fs::permissions(program.path, fs::perms::owner_write, fs::perm_options::remove);

    CFuelCostDoc fuel;
    fuel.OnNewDocument();
    rate(fuel, "GAS", 1)->blockPrice[0] = 0.25f;
    fuel.SetPathName((userdir->path / "mine.flc").string());
    const std::string a = libcore::FuelCostReport(fuel);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(fs::path(a).filename(), "mine-fuel-cost.htm");
    EXPECT_EQ(fs::path(a).parent_path().parent_path(), userdir->path);
    EXPECT_NE(read_file(a).find("GAS"), std::string::npos);
    fuel.rates.GetAt(0)->name = "OTHER";
    EXPECT_EQ(libcore::FuelCostReport(fuel), a);
    EXPECT_NE(read_file(a).find("OTHER"), std::string::npos);

    CWeatherDoc weather;
    weather.OnNewDocument();
    weather.SetPathName((userdir->path / "mine.wea").string());
    const int r = weather.FindOrAddRegion("Region");
    weather.m_currentCity = std::int16_t(weather.AddCity("Town", weather.m_regionIds.GetAt(r)));
    realistic(*weather.m_records.GetAt(0));
    weather.m_records.GetAt(0)->Station(1) = 47.25f;
    const std::string w = libcore::WeatherReport(weather);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(fs::path(w).filename(), "mine-weather-1.htm");
    EXPECT_NE(read_file(w).find("47.25"), std::string::npos);
    // Another station's report is a file of its own: the first stays.
    weather.m_currentCity = std::int16_t(weather.AddCity("Village", weather.m_regionIds.GetAt(r)));
    realistic(*weather.m_records.GetAt(1));
    weather.m_records.GetAt(1)->Station(1) = 52.75f;
    const std::string w2 = libcore::WeatherReport(weather);
    ASSERT_FALSE(w2.empty());
    EXPECT_EQ(fs::path(w2).filename(), "mine-weather-2.htm");
    EXPECT_NE(read_file(w2).find("52.75"), std::string::npos);
    EXPECT_NE(read_file(w).find("47.25"), std::string::npos);
    // The private weather file is gone; nothing lies beside the library.
    EXPECT_FALSE(fs::exists(userdir->path / "mine.WTH"));
    for (auto& e : fs::directory_iterator(userdir->path))
        EXPECT_EQ(e.path().extension() == ".WTH", false) << e.path();

    CEconDataDoc econ;
    econ.OnNewDocument();
    econ.record.amortizationYears = 5;
    // Two houses the analysis can compare (a new document's give no
    // payback, hence no report).
    econ.record.houseCost[0][0] = 100000;
    econ.record.houseCost[0][2] = 2400;
    econ.record.houseCost[1][0] = 130000;
    econ.record.houseCost[1][2] = 1200;
    econ.SetTitle("Econ");
    const std::string e = econ.OnEconomicsReport();
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(fs::path(e).filename(), "EconReport.htm");

    fs::permissions(program.path, fs::perms::owner_all, fs::perm_options::add);
    for (auto& x : fs::recursive_directory_iterator(program.path))
        fs::permissions(x.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(files(), before);
}

}  // namespace

namespace {

// The command line's library commands, run as the program.
TEST(LibraryCommandLine, FuelFilesAndWeatherDirectoryRoundTrip) {
    TempDir user;
    const std::string bin = RUVOVAR_BINARY, data = RUVOVAR_TEST_DATA;
    auto run = [&](const std::string& args) {
        const std::string cmd = "'" + bin + "' --data '" + data + "' --user-data '" + user.path.string() + "' " + args +
                                " >/dev/null 2>&1";
        return std::system(cmd.c_str());
    };
    const std::string flc = (user.path / "on.flc").string(), cst = (user.path / "back.cst").string();
    ASSERT_EQ(run("--fuel-import '" + data + "/Dat/Ontario.CST' --save '" + flc + "'"), 0);
    CFuelCostDoc lib;
    ASSERT_TRUE(lib.LoadFromFile(flc));
    ASSERT_GT(lib.rates.GetSize(), 0);
    EXPECT_EQ(lib.rates.GetAt(0)->id, 1);
    ASSERT_EQ(run("--fuel-export '" + flc + "' --save '" + cst + "'"), 0);
    EXPECT_TRUE(fs::is_regular_file(cst));
    const std::string wea = (user.path / "dir.wea").string();
    ASSERT_EQ(run("--weather-library '" + data + "/WTH910.Dir' --save '" + wea + "'"), 0);
    CWeatherDoc w;
    ASSERT_TRUE(w.LoadFromFile(wea));
    EXPECT_GT(w.GetCityCount(), 0);
    EXPECT_EQ(w.m_directory, 1u);
    ASSERT_EQ(run("--library-report '" + wea + "' --city '" + std::string(w.m_cityNames[0]) + "'"), 0);
    EXPECT_TRUE(fs::is_regular_file(user.path / "Reports" / "dir-weather-1.htm"));
    // In French the directory's French names, accents and all (they are
    // single-byte text in the directory, UTF-8 in the library).
    const std::string weaFr = (user.path / "dir-fr.wea").string();
    ASSERT_EQ(run("--language fr --weather-library '" + data + "/WTH910.Dir' --save '" + weaFr + "'"), 0);
    CWeatherDoc f;
    ASSERT_TRUE(f.LoadFromFile(weaFr));
    EXPECT_EQ(f.GetCityCount(), w.GetCityCount());
    EXPECT_NE(std::find(f.m_regionNames.begin(), f.m_regionNames.end(), CString("Qu\xC3\xA9" "bec")), f.m_regionNames.end());
    EXPECT_NE(std::find(f.m_cityNames.begin(), f.m_cityNames.end(), CString("Montr\xC3\xA9" "al")), f.m_cityNames.end());
    // --save is refused where the program's bundled data lie.
    EXPECT_NE(run("--fuel-import '" + data + "/Dat/Ontario.CST' --save '" + data + "/x.flc'"), 0);
    EXPECT_FALSE(fs::exists(fs::path(data) / "x.flc"));
}

}  // namespace
