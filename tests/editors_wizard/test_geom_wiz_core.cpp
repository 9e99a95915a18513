// The geometry wizard's core path (shared with `ruvovar --wizard`), the
// garage presets of the garage page and the fuel coding of the systems page.
#include "test_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/rules_editor.h"
#include "bridge/core_bridge.h"
#include "model/foundation_data.h"
#include "app/ruvovar_app.h"
#include "core_test.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "editors/editors_env.h"
#include "editors/geom_wiz_core.h"
#include "editors/geom_wiz_pages.h"
#include "doc/house_doc.h"
#include "model/house_object.h"
#include "model/model_context.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "wizard_answer_cases.h"

namespace {
using namespace editors::geomwiz;

struct GarageCase {
    int type, attachment, units;
    float W, D;  // the size in the edits before the presets run
    float width, depth, aw, ad;
};

TEST(GeomWizGarage, PresetsByTypeAttachmentAndUnits) {
    const GarageCase cases[] = {
        {1, 6, 1, 0, 0, 3.0f, 6.1f, 1.5f, 6.1f},     // metric single, attachment 6
        {2, 5, 2, 0, 0, 20.0f, 20.0f, 20.0f, 10.0f},  // imperial double, attachment 5
        {2, 5, 3, 0, 0, 20.0f, 20.0f, 20.0f, 10.0f},  // unit system 3 is imperial too
        {1, 1, 2, 0, 0, 10.0f, 20.0f, 0.0f, 20.0f},   // imperial single
        {1, 3, 1, 0, 0, 3.0f, 6.1f, 3.0f, 0.0f},
        {2, 6, 1, 0, 0, 6.1f, 6.1f, 3.0f, 6.1f},
        {2, 2, 1, 0, 0, 6.1f, 6.1f, 0.0f, 3.0f},
        {1, 4, 2, 0, 0, 10.0f, 20.0f, 10.0f, 20.0f},
        {3, 2, 1, 8, 5, 8, 5, 0.0f, 2.5f},  // user size 8 x 5
        {3, 2, 1, 8, 6, 8, 6, 0.0f, 3.0f},  // ... after the depth becomes 6
        {3, 6, 1, 8, 6, 8, 6, 2.0f, 6.0f},  // a quarter of a user-sized width
        {3, 5, 2, 8, 6, 8, 6, 8.0f, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " attachment " << c.attachment << " units "
                                        << c.units);
        float w = c.W, d = c.D;
        EXPECT_EQ(GarageTypePreset(c.type, c.units, w, d), c.type != 3);
        EXPECT_FLOAT_EQ(w, c.width);
        EXPECT_FLOAT_EQ(d, c.depth);
        float aw = -1, ad = -1;
        ASSERT_TRUE(AttachmentPreset(c.type, c.attachment, c.units, w, d, aw, ad));
        EXPECT_FLOAT_EQ(aw, c.aw);
        EXPECT_FLOAT_EQ(ad, c.ad);
    }
}

TEST(GeomWizGarage, NoGarageAndUnknownKeysChangeNothingElse) {
    float w = 3, d = 6.1f;
    EXPECT_TRUE(GarageTypePreset(0, 1, w, d));
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(d, 0.0f);
    float aw = 7, ad = 8;
    EXPECT_FALSE(AttachmentPreset(0, 4, 1, 3, 6, aw, ad));  // no garage
    EXPECT_FALSE(AttachmentPreset(1, 7, 1, 3, 6, aw, ad));  // key without preset
    EXPECT_FALSE(AttachmentPreset(1, 0, 1, 3, 6, aw, ad));
    EXPECT_FALSE(AttachmentPreset(4, 1, 1, 3, 6, aw, ad));  // unknown type
    EXPECT_FALSE(AttachmentPreset(1, 1, 4, 3, 6, aw, ad));  // unknown unit system
    EXPECT_EQ(aw, 7);
    EXPECT_EQ(ad, 8);
    w = 1, d = 2;
    EXPECT_FALSE(GarageTypePreset(1, 0, w, d));
    EXPECT_FALSE(GarageTypePreset(5, 1, w, d));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(d, 2);
}

// The table of the pages' lists: the systems as the answers number them
// (2 k - 1 the furnace of the fuel's system k), the fuels with their kind
// of wood, and no item the answers check refuses.
TEST(GeomWizLists, ItemsGiveTheAnswersOfTheirSystems) {
    struct {
        unsigned page, control;
        int when, key, answer, second;
    } const cases[] = {
        // Gas: "Spark ignition" is system 2 (answer 3), "Induced draft fan"
        // system 4 (7), "Vent damper" system 3 (5), "Condensing" system 5 (9).
        {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 2, 1, 1, 0},  {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 2, 2, 3, 0},
        {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 2, 3, 7, 0},  {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 2, 4, 5, 0},
        {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 2, 5, 9, 0},  {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 4, 3, 7, 0},
        // Oil: flame-retention head (2) is system 2, condensing (5) system 5.
        {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 3, 2, 3, 0},  {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 3, 5, 9, 0},
        {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 1, 6, 6, 0},  {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 9, 10, 10, 0},
        {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL, 0, 5, 5, 3},  {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL, 0, 8, 5, 1},
        {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL, 0, 9, 5, 2},  {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL, 0, 10, 5, 4},
        {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL, 0, 3, 3, 0},  {CGeomWiz5::IDD, CGeomWiz5::IDC_DHWFUEL, 0, 7, 7, 0},
        // The plan shape sends its key, every key of the list.
        {CGeomWiz2::IDD, CGeomWiz2::IDC_PLANSHAPE, 0, 1, 1, 0}, {CGeomWiz2::IDD, CGeomWiz2::IDC_PLANSHAPE, 0, 2, 2, 0},
        {CGeomWiz2::IDD, CGeomWiz2::IDC_PLANSHAPE, 0, 3, 3, 0}, {CGeomWiz2::IDD, CGeomWiz2::IDC_PLANSHAPE, 0, 4, 4, 0},
        {CGeomWiz2::IDD, CGeomWiz2::IDC_PLANSHAPE, 0, 5, 5, 0}, {CGeomWiz2::IDD, CGeomWiz2::IDC_PLANSHAPE, 0, 6, 6, 0},
        {CGeomWiz2::IDD, CGeomWiz2::IDC_PLANSHAPE, 0, 7, 7, 0},
        {CGeomWiz3::IDD, CGeomWiz3::IDC_TYPE, 0, 0, 0, 2},      {CGeomWiz3::IDD, CGeomWiz3::IDC_TYPE, 0, 2, 2, 1},
        {CGeomWiz3::IDD, CGeomWiz3::IDC_LOCATION, 0, 1, 2, 0},  {CGeomWiz3::IDD, CGeomWiz3::IDC_LOCATION, 0, 2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.control) + " " + std::to_string(c.when) + " " + std::to_string(c.key));
        EXPECT_EQ(ListAnswer(c.page, c.control, c.when, c.key), c.answer);
        EXPECT_EQ(ListAnswer(c.page, c.control, c.when, c.key, true, -1), c.second);
    }
    // Not offered: solar water (6), the wood boiler (4), a gas water
    // heater of no system (1), the fuel "None" with a system, and the
    // heating fuels 6 and 7.
    EXPECT_EQ(ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_DHWFUEL, 0, 6, false, -1), -1);
    EXPECT_EQ(ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, 5, 4, false, -1), -1);
    EXPECT_EQ(ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_DHWTYPE, 2, 1, false, -1), -1);
    EXPECT_EQ(ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_DHWTYPE, 7, 7, false, -1), -1);
    EXPECT_EQ(ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL, 0, 6, false, -1), -1);
    EXPECT_EQ(ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL, 0, 7, false, -1), -1);
    // Every systems list belongs to an item of its fuel list.
    for (const WizardList& l : WizardLists())
        if (l.when) {
            const unsigned fuel = l.control == CGeomWiz5::IDC_HEATTYPE ? CGeomWiz5::IDC_HEATFUEL : CGeomWiz5::IDC_DHWFUEL;
            EXPECT_NE(FindListItem(*FindWizardList(l.page, fuel), l.when), nullptr) << l.control << " " << l.when;
        }
}

TEST(GeomWizGarage, NextWritesSettingsAndWizardBlock) {
    using namespace qor;
    struct {
        GarageAnswers a;
        int i19, i22;
    } const cases[] = {{{1, 1, 6, 3.0f, 6.1f, 1.5f, 6.1f}, 2, 1},
                       {{0, 2, 4, 0, 0, 0, 0}, 1, 2},  // no garage: keys still written
                       {{3, 1, 2, 8, 5, 0, 2.5f}, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.type);
        app::CRuvovarApp::Wizard w;
        WriteGarageAnswers(w, c.a);
        EXPECT_EQ(WIZARD.IWIZARD(18), c.a.type);
        EXPECT_EQ(WIZARD.IWIZARD(19), c.i19);
        EXPECT_EQ(WIZARD.IWIZARD(20), c.a.attachment);
        EXPECT_EQ(WIZARD.IWIZARD(22), c.i22);
        EXPECT_FLOAT_EQ(WIZARD.RWIZARD(3), c.a.width);
        EXPECT_FLOAT_EQ(WIZARD.RWIZARD(4), c.a.depth);
        EXPECT_FLOAT_EQ(WIZARD.RWIZARD(5), c.a.attached_width);
        EXPECT_FLOAT_EQ(WIZARD.RWIZARD(6), c.a.attached_depth);
        EXPECT_EQ(w.garageType, c.a.type);
        EXPECT_EQ(w.garageLocation, c.a.location);
        EXPECT_EQ(w.garageAttachment, c.a.attachment);
        EXPECT_FLOAT_EQ(w.attachDepth, c.a.attached_depth);
    }
}

class GeomWizGenerate : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
    }
    static std::string library() { return (bundled() / "Dat" / "Vovad.ero").string(); }
};

// A transfer that fails must not run the core on the answers of an earlier
// run: the result says so and the WIZARD block is left as it was.
TEST_F(GeomWizGenerate, FailedTransferRunsNoCore) {
    using namespace qor;
    for (int i = 1; i <= 96; ++i) WIZARD.RWIZARD(i) = rt::real4(i);
    const float hsevol = RAWDAT.HSEVOL;
    script.h.shown.clear();
    const GenerateResult r = GenerateHouse(library() + ".missing", "Bungalow", 1985);
    EXPECT_FALSE(r.transferred);
    EXPECT_EQ(r.status, -1);
    EXPECT_FALSE(r.ok());
    for (int i = 1; i <= 96; ++i) EXPECT_EQ(WIZARD.RWIZARD(i), rt::real4(i)) << i;
    EXPECT_EQ(RAWDAT.HSEVOL, hsevol);
}

// The systems page's Next codes the fuels, and a failed transfer shows the
// message and keeps the page (it never moves on to the summary page).
TEST_F(GeomWizGenerate, SystemsNextCodesFuelsAndStaysWhenTheTransferFails) {
    using namespace qor;
    struct {
        SystemsAnswers a;
        int i11, i27, i13, i28;
        int i12, i14;
    } const cases[] = {{{9, 1, 7, 1, 4, 2}, 5, 2, 7, 0, 1, 1}, {{3, 2, 10, 2, 1, 1}, 3, 0, 5, 4, 3, 2}};
    // The answers of the pages before it, as they leave them (a house the
    // answers check takes).
    for (auto [i, v] : {std::pair{1, 1}, {2, 1}, {4, 1}, {5, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {19, 1}, {20, 1},
                        {22, 2}, {24, 1}, {25, 2}, {26, 1}})
        WIZARD.IWIZARD(i) = v;
    WIZARD.RWIZARD(1) = 12, WIZARD.RWIZARD(2) = 9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.heating_fuel);
        script.h.shown.clear();
        WIZARD.IWIZARD(15) = 0;
        app::CRuvovarApp::Wizard w;
        w.cityName = "Toronto";
        const long next = SystemsNext(w, c.a, library() + ".missing");
        EXPECT_EQ(next, -1);
        EXPECT_EQ(last_box(), kGenerateFailed);
        EXPECT_EQ(WIZARD.IWIZARD(11), c.i11);
        EXPECT_EQ(WIZARD.IWIZARD(27), c.i27);
        EXPECT_EQ(WIZARD.IWIZARD(13), c.i13);
        EXPECT_EQ(WIZARD.IWIZARD(28), c.i28);
        EXPECT_EQ(WIZARD.IWIZARD(12), c.i12);
        EXPECT_EQ(WIZARD.IWIZARD(14), c.i14);
        EXPECT_EQ(WIZARD.IWIZARD(15), 1);
        EXPECT_EQ(WIZARD.IWIZARD(16), c.a.cooling);
        EXPECT_EQ(WIZARD.IWIZARD(17), c.a.ventilation);
        EXPECT_EQ(w.heatingFuel, c.a.heating_fuel);
        EXPECT_EQ(w.dhwFuel, c.a.dhw_fuel);
        EXPECT_EQ(w.ventilationType, c.a.ventilation);
    }
}

// Answers the core refuses (a non-zero status of function 1) keep the
// systems page shown, without a message of the page's own when no answer
// gave the stop.
TEST_F(GeomWizGenerate, SystemsNextStaysOnACoreStatus) {
    using namespace qor;
    for (int i = 1; i <= 32; ++i) WIZARD.IWIZARD(i) = 0;
    for (int i = 1; i <= 96; ++i) WIZARD.RWIZARD(i) = rt::real4(i);
    WIZARD.IWIZARD(23) = 1985;
    app::CRuvovarApp::Wizard w;
    w.cityName = "Bungalow";
    script.h.shown.clear();
    EXPECT_EQ(SystemsNext(w, SystemsAnswers{}, library()), -1);
    // The core reports what it refused; the page adds nothing.
    for (int k = 0; k < boxes(); ++k) EXPECT_NE(box(k), kGenerateFailed);
}

// The shared path builds the answer samples into houses, as the command does.
TEST_F(GeomWizGenerate, AnswerSampleBuildsAHouse) {
    using namespace qor;
    std::ifstream in(std::string(RUVOVAR_SOURCE_DATA) + "/wizard/bungalow_basement.txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const WizardAnswers a = read_wizard_answers(s.str());
    ASSERT_EQ(a.error, "");
    const GenerateResult r = GenerateHouse(library(), a.key, int(a.number));
    EXPECT_TRUE(r.transferred);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(RebuildHouse(), 0);
    EXPECT_GT(RAWDAT.HSEVOL, 50);
}

// A house kind that the structure library does not list copies nothing
// and runs no core (the transfer alone would take the library's first
// house); the pages' key follows the house answers.
TEST_F(GeomWizGenerate, UnknownLibraryKeyIsRefused) {
    using namespace qor;
    for (int i = 1; i <= 96; ++i) WIZARD.RWIZARD(i) = rt::real4(i);
    const GenerateResult r = GenerateHouse(library(), "Castle", 1985);
    EXPECT_TRUE(r.unknownKey);
    EXPECT_FALSE(r.transferred);
    for (int i = 1; i <= 96; ++i) EXPECT_EQ(WIZARD.RWIZARD(i), rt::real4(i)) << i;
    EXPECT_FALSE(GenerateHouse(library(), "row HOUSE  ", 1985).unknownKey);  // case and blanks aside
    struct {
        int attachment, type;
        const char* key;
    } const keys[] = {{1, 1, "Bungalow"}, {1, 3, "Bungalow"}, {1, 4, "Two-storey"}, {1, 7, "Two-storey"},
                      {2, 4, "Semi-detached"}, {3, 1, "Semi-detached"}, {4, 4, "Row house"}};
    for (const auto& k : keys) EXPECT_EQ(LibraryKey(k.attachment, k.type), k.key) << k.attachment << " " << k.type;
}

// ---------------------------------------------------------------------------
// The wizard's sheet and pages, headless.

using app::CRuvovarApp;

class WizPages : public GeomWizGenerate {
protected:
    dv::ScriptedHost dvhost;
    dv::Host* prev = nullptr;
    CRuvovarApp::Wizard w;
    WizardContext ctx;
    std::unique_ptr<CGeometryWizard> sheet;
    std::unique_ptr<CGeomWiz1> p1;
    std::unique_ptr<CGeomWiz2> p2;
    std::unique_ptr<CGeomWiz3> p3;
    std::unique_ptr<CGeomWiz5> p5;
    std::unique_ptr<CGeomWiz6> p6;
    std::vector<std::string> directories;

    void SetUp() override {
        GeomWizGenerate::SetUp();
        std::string why;
        ASSERT_TRUE(dv::load_program_resources(std::string(RUVOVAR_TEST_DATA) + "/resources", &why)) << why;
        prev = dv::set_host(&dvhost);
        reset_editor_env();
        // The bundled directory is the core's already (boot): the page's
        // directory load is recorded.
        editor_env().selectWeatherDirectory = [this](const std::string& p) { directories.push_back(p); };
        // The profile's defaults.
        w.region = 1, w.city = 1, w.cityName = "Toronto", w.orientation = 1, w.yearBuilt = 2001;
        w.projectName = "WizHouse", w.appMode = 1;
        w.houseType = 1, w.planShape = 1, w.glassAlloc = 1, w.units = 0, w.dimensionType = 0;
        w.width = 10, w.depth = 10, w.perimeter = 0, w.area = 0;
        w.garageType = 0, w.garageLocation = 1, w.garageAttachment = 1;
        w.occupants = 4, w.houseAttachment = 1, w.foundation = 1, w.hasPonyWalls = 0, w.ceiling = 1;
        w.heatingFuel = 2, w.heatType = 3, w.dhwFuel = 2, w.dhwType = 1, w.coolingType = 4, w.ventilationType = 2;
        ctx.settings = &w;
        ctx.weatherFile = (bundled() / "Wth910.dir").string();
        ctx.library = library();
        ASSERT_GT(qor::DIRWTH.NSTATN, 0);
    }
    void TearDown() override {
        close();
        dv::set_host(prev);
        reset_editor_env();
        GeomWizGenerate::TearDown();
    }
    void open() {
        sheet = std::make_unique<CGeometryWizard>(2842u);
        p1 = std::make_unique<CGeomWiz1>(ctx);
        p2 = std::make_unique<CGeomWiz2>(ctx);
        p3 = std::make_unique<CGeomWiz3>(ctx);
        p5 = std::make_unique<CGeomWiz5>(ctx);
        p6 = std::make_unique<CGeomWiz6>(ctx);
        for (dv::CPropertyPage* p : pages()) sheet->AddPage(p);
        sheet->SetWizardMode();
        ASSERT_TRUE(sheet->CreateWindow(sheet->GetCaption(), dv::WS_VISIBLE, nullptr, 0));
        sheet->OnInitDialog();
    }
    std::vector<dv::CPropertyPage*> pages() { return {p1.get(), p2.get(), p3.get(), p5.get(), p6.get()}; }
    void close() {
        if (!sheet) return;
        for (dv::CPropertyPage* p : pages()) sheet->RemovePage(p);
        if (sheet->IsWindow()) sheet->DestroyWindow();
        sheet.reset();
    }
    bool next() { return sheet->PressButton(dv::CPropertySheet::PSBTN_NEXT); }
    bool back() { return sheet->PressButton(dv::CPropertySheet::PSBTN_BACK); }
    bool finish() { return sheet->PressButton(dv::CPropertySheet::PSBTN_FINISH); }
    int at() const { return sheet->GetActiveIndex(); }
    bool on(unsigned button) const {
        dv::CButton* b = sheet->GetButton(button);
        return b && b->IsWindowVisible() && b->IsWindowEnabled();
    }
    static std::vector<std::string> keys(app::CPopupList& l) { return l.Keys(); }
    static void choose(app::CPopupList& l, const std::string& key) {
        const auto& k = l.Keys();
        const auto it = std::find(k.begin(), k.end(), key);
        ASSERT_NE(it, k.end()) << key;
        l.SelectFromUser(int(it - k.begin()));
    }
    static void type(dv::CPropertyPage& page, unsigned id, const std::string& text) {
        dv::CWnd* c = page.GetDlgItem(id);
        ASSERT_NE(c, nullptr) << id;
        c->SetWindowText(text);
        c->OnKillFocus(nullptr);  // the field is left
    }
    static void click(dv::CPropertyPage& page, unsigned id) {
        auto* b = dynamic_cast<dv::CButton*>(page.GetDlgItem(id));
        ASSERT_NE(b, nullptr) << id;
        b->Click();
    }
    // Answers of pages 1, 2 and 3 that the core builds: the defaults.
    void toSystemsPage() {
        open();
        ASSERT_TRUE(next());
        ASSERT_TRUE(next());
        ASSERT_TRUE(next());
        ASSERT_EQ(at(), 3);
    }
};

// The wizard buttons of each page: Finish is shown from the first page on
// (where Cancel was; Help hidden) and can be pressed only on the summary.
TEST_F(WizPages, ButtonsByPageAndFinishOnlyOnTheSummary) {
    open();
    EXPECT_FALSE(sheet->GetButton(dv::IDHELP)->IsWindowVisible());
    EXPECT_TRUE(sheet->GetButton(dv::ID_WIZFINISH)->IsWindowVisible());
    struct {
        int page;
        bool back, next, finish;
    } const rows[] = {{0, false, true, false}, {1, true, true, false}, {2, true, true, false},
                      {3, true, true, false},  {4, true, false, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.page);
        ASSERT_EQ(at(), r.page);
        EXPECT_EQ(on(dv::ID_WIZBACK), r.back);
        EXPECT_EQ(on(dv::ID_WIZNEXT), r.next);
        EXPECT_EQ(on(dv::ID_WIZFINISH), r.finish);
        if (r.page < 4) {
            EXPECT_FALSE(finish());
            EXPECT_EQ(at(), r.page);
            ASSERT_TRUE(next());
        }
    }
}

// Page 1: the core's directory names in title case, the weather source by
// the file's extension, the orientation list, the year's limits, the
// project name and what Next writes.
TEST_F(WizPages, LocationPageNamesSourcesAndNext) {
    qor::DIRWTHC.REGONS(1) = "NEW BRUNSWICK";
    qor::DIRWTH.CTYPTR(1) = 1, qor::DIRWTH.CTYPTR(2) = 1, qor::DIRWTH.CTYPTR(3) = 1;
    qor::DIRWTHC.NAMCTY(1) = "ST. JOHN'S";
    qor::DIRWTHC.NAMCTY(2) = "SAINTE-FOY";
    w.region = 0, w.city = 0;
    open();
    ASSERT_EQ(directories.size(), 1u);
    EXPECT_EQ(p1->m_region.GetSelectedText(), "New Brunswick");
    EXPECT_EQ(p1->m_station.GetLBText(0), "St. John's");
    EXPECT_EQ(p1->m_station.GetLBText(1), "Sainte-Foy");  // a hyphen starts a word
    // Eight orientations, none with key 0.
    EXPECT_EQ(keys(p1->m_orientation), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    // The year edit refuses what lies outside 1-3000.
    script.h.shown.clear();
    type(*p1, CGeomWiz1::IDC_YEAR, "4000");
    EXPECT_NE(last_box().find("out of range"), std::string::npos) << last_box();
    EXPECT_EQ(p1->GetDlgItemText(CGeomWiz1::IDC_YEAR), "3000");
    type(*p1, CGeomWiz1::IDC_YEAR, "1985");
    // An empty project name keeps Next off once the field is left.
    type(*p1, CGeomWiz1::IDC_PROJECT, "");
    EXPECT_FALSE(on(dv::ID_WIZNEXT));
    EXPECT_FALSE(next());
    type(*p1, CGeomWiz1::IDC_PROJECT, "Cabin");
    EXPECT_TRUE(on(dv::ID_WIZNEXT));
    choose(p1->m_station, "2");
    choose(p1->m_orientation, "6");
    click(*p1, 1107);  // program mode button 2
    ASSERT_TRUE(next());
    EXPECT_EQ(qor::WIZARD.IWIZARD(1), 2);
    EXPECT_EQ(qor::WIZARD.IWIZARD(2), 6);
    EXPECT_EQ(qor::WIZARD.IWIZARD(23), 1985);
    EXPECT_EQ(qor::WIZARD.IWIZARD(26), 2);
    EXPECT_EQ(w.region, 0);
    EXPECT_EQ(w.city, 1);
    EXPECT_EQ(w.cityName, "Sainte-Foy");
    EXPECT_EQ(w.orientation, 6);
    EXPECT_EQ(w.yearBuilt, 1985);
    EXPECT_EQ(w.appMode, 2);
    EXPECT_EQ(w.projectName, "Cabin");
    // Program-mode buttons and their codes.
    const int codes[] = {1, 3, 2, 4};
    for (int b = 0; b < 4; ++b) EXPECT_EQ(CGeomWiz1::ModeCode(b), codes[b]);
    EXPECT_EQ(CGeomWiz1::ModeCode(-1), 1);
}

TEST_F(WizPages, WeatherSourceByExtension) {
    for (const char* name : {"Wth910.dir", "WTH910.DIR"}) {
        directories.clear();
        ctx.weatherFile = (bundled() / name).string();
        open();
        ASSERT_EQ(directories.size(), 1u) << name;
        EXPECT_EQ(rt::resolve_path(directories[0]), (bundled() / "WTH910.Dir").string());
        EXPECT_GT(p1->m_region.GetCount(), 0);
        close();
    }
    // A directory file that is not there is not handed to the core (which
    // would ask, then fall back to the directory it has).
    directories.clear();
    ctx.weatherFile = (bundled() / "Dat" / "Missing.dir").string();
    script.h.shown.clear();
    open();
    EXPECT_TRUE(directories.empty());
    EXPECT_EQ(boxes(), 0);
    EXPECT_GT(p1->m_station.GetCount(), 0);
    close();
    // Another extension is a weather library.
    directories.clear();
    ctx.weatherFile = (bundled() / "StdLibs" / "SampleWeather.wea").string();
    w.region = 0, w.city = 0;
    open();
    EXPECT_TRUE(directories.empty());
    EXPECT_GT(p1->m_region.GetCount(), 0);
    EXPECT_GT(p1->m_station.GetCount(), 0);
    EXPECT_TRUE(on(dv::ID_WIZNEXT));
}

// A weather library that cannot be read: message 2869, empty lists, and
// Next stays off, so the remembered station is kept (mended: it used to be
// replaced by station 0 and an empty name).
TEST_F(WizPages, UnreadableWeatherSourceKeepsTheRememberedStation) {
    ctx.weatherFile = (userdir->path / "missing.wea").string();
    qor::WIZARD.IWIZARD(1) = 7;
    script.h.shown.clear();
    open();
    EXPECT_EQ(last_box(), std::string(dv::load_string(2869)));
    EXPECT_EQ(p1->m_station.GetCount(), 0);
    EXPECT_FALSE(on(dv::ID_WIZNEXT));
    EXPECT_FALSE(next());
    EXPECT_EQ(at(), 0);
    EXPECT_EQ(w.cityName, "Toronto");
    EXPECT_EQ(w.city, 1);
    EXPECT_EQ(qor::WIZARD.IWIZARD(1), 7);
}

// Page 2: unit conversion, the dimension kind, the pony-wall box and Next.
TEST_F(WizPages, ShapePageConvertsClearsAndWrites) {
    open();
    ASSERT_TRUE(next());
    type(*p2, CGeomWiz2::IDC_WIDTH, "10");
    click(*p2, CGeomWiz2::IDC_METRIC);  // already selected: nothing converted
    EXPECT_EQ(p2->GetDlgItemText(CGeomWiz2::IDC_WIDTH), "10.0");
    click(*p2, CGeomWiz2::IDC_IMPERIAL);
    EXPECT_EQ(p2->GetDlgItemText(CGeomWiz2::IDC_WIDTH), "32.8");
    EXPECT_EQ(p2->GetDlgItemText(1195), "ft");
    // Area and perimeter clear width and depth.
    click(*p2, CGeomWiz2::IDC_BY_AREA);
    EXPECT_EQ(p2->GetDlgItemText(CGeomWiz2::IDC_WIDTH), "0.0");
    EXPECT_FALSE(p2->GetDlgItem(CGeomWiz2::IDC_WIDTH)->IsWindowEnabled());
    EXPECT_TRUE(p2->GetDlgItem(CGeomWiz2::IDC_AREA)->IsWindowEnabled());
    click(*p2, CGeomWiz2::IDC_METRIC);
    type(*p2, CGeomWiz2::IDC_AREA, "100");
    type(*p2, CGeomWiz2::IDC_PERIMETER, "40");
    click(*p2, CGeomWiz2::IDC_IMPERIAL);
    EXPECT_EQ(p2->GetDlgItemText(CGeomWiz2::IDC_AREA), "1076.4");
    EXPECT_EQ(p2->GetDlgItemText(CGeomWiz2::IDC_PERIMETER), "131.2");
    // A foundation key of 7 or more disables the pony-wall box, which
    // keeps its mark and still sends 1.
    click(*p2, CGeomWiz2::IDC_PONY);
    choose(p2->m_foundation, "8");
    EXPECT_FALSE(p2->GetDlgItem(CGeomWiz2::IDC_PONY)->IsWindowEnabled());
    choose(p2->m_foundation, "6");
    EXPECT_TRUE(p2->GetDlgItem(CGeomWiz2::IDC_PONY)->IsWindowEnabled());
    choose(p2->m_foundation, "7");
    choose(p2->m_houseType, "4");
    choose(p2->m_planShape, "1");
    choose(p2->m_attachment, "2");
    choose(p2->m_ceiling, "11");
    choose(p2->m_glazing, "5");
    choose(p2->m_occupants, "3");
    ASSERT_TRUE(next());
    const auto& IW = qor::WIZARD.IWIZARD;
    const auto& RW = qor::WIZARD.RWIZARD;
    EXPECT_EQ(IW(4), 2);
    EXPECT_EQ(IW(24), 2);
    EXPECT_EQ(IW(25), 1);
    EXPECT_EQ(IW(8), 7);
    EXPECT_EQ(IW(5), 4);
    EXPECT_EQ(IW(6), 1);  // rectangular
    EXPECT_EQ(IW(7), 2);
    EXPECT_EQ(IW(9), 11);
    EXPECT_EQ(IW(10), 5);
    EXPECT_EQ(IW(3), 3);
    EXPECT_FLOAT_EQ(RW(1), 0);
    EXPECT_FLOAT_EQ(RW(2), 0);
    // The converted values as converted, not as their fields round them
    // (100 m2 and 40 m in feet): the user typed neither again.
    EXPECT_NEAR(RW(72), 1076.391f, 0.001f);
    EXPECT_NEAR(RW(71), 131.2336f, 0.0001f);
    EXPECT_EQ(w.units, 1);
    EXPECT_EQ(w.dimensionType, 1);
    EXPECT_EQ(w.hasPonyWalls, 1);
    EXPECT_NEAR(w.area, 1076.391f, 0.001f);
    EXPECT_EQ(w.planShape, 1);
}

// Page 3: the presets as the page applies them, in the units of page 2.
TEST_F(WizPages, GaragePagePresets) {
    open();
    ASSERT_TRUE(next());
    ASSERT_TRUE(next());
    ASSERT_EQ(at(), 2);
    // No garage: sizes 0, the lists off.
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_WIDTH), "0.0");
    EXPECT_FALSE(p3->m_location.IsWindowEnabled());
    EXPECT_FALSE(p3->m_attachment.IsWindowEnabled());
    choose(p3->m_type, "1");
    EXPECT_TRUE(p3->m_attachment.IsWindowEnabled());
    choose(p3->m_attachment, "6");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_WIDTH), "3.0");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_DEPTH), "6.1");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_ATT_WIDTH), "1.5");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_ATT_DEPTH), "6.1");
    EXPECT_FALSE(p3->GetDlgItem(CGeomWiz3::IDC_WIDTH)->IsWindowEnabled());
    // The location list holds keys 1 and 2 only.
    EXPECT_EQ(keys(p3->m_location), (std::vector<std::string>{"1", "2"}));
    // User-specified 8 x 5 with attachment 2, then a depth of 6.
    choose(p3->m_type, "3");
    EXPECT_TRUE(p3->GetDlgItem(CGeomWiz3::IDC_WIDTH)->IsWindowEnabled());
    type(*p3, CGeomWiz3::IDC_WIDTH, "8");
    type(*p3, CGeomWiz3::IDC_DEPTH, "5");
    choose(p3->m_attachment, "2");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_ATT_WIDTH), "0.0");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_ATT_DEPTH), "2.5");
    type(*p3, CGeomWiz3::IDC_DEPTH, "6");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_ATT_DEPTH), "3.0");
    choose(p3->m_location, "2");
    // Attached along its depth only, a garage beside the house: the page
    // goes on with a shared width of 0, and so does the user-specified
    // attachment with its shared width at 0.
    ASSERT_TRUE(next()) << last_box();
    EXPECT_EQ(qor::WIZARD.IWIZARD(20), 2);
    EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(5), 0);
    EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(6), 3);
    ASSERT_TRUE(back());
    choose(p3->m_attachment, "7");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_ATT_WIDTH), "0.0");
    ASSERT_TRUE(next()) << last_box();
    EXPECT_EQ(qor::WIZARD.IWIZARD(20), 7);
    ASSERT_TRUE(back());
    // Half its depth under the house (attachment 5): 8 and 3.
    choose(p3->m_attachment, "5");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_ATT_WIDTH), "8.0");
    ASSERT_TRUE(next());
    EXPECT_EQ(qor::WIZARD.IWIZARD(18), 3);
    EXPECT_EQ(qor::WIZARD.IWIZARD(22), 1);
    EXPECT_EQ(qor::WIZARD.IWIZARD(19), 1);
    EXPECT_EQ(qor::WIZARD.IWIZARD(20), 5);
    EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(3), 8);
    EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(6), 3);
    // Back to page 2, imperial, a double garage with attachment 5: 20 x 20
    // attached 20 and 10.
    ASSERT_TRUE(back());
    ASSERT_TRUE(back());
    click(*p2, CGeomWiz2::IDC_IMPERIAL);
    ASSERT_TRUE(next());
    choose(p3->m_type, "2");
    choose(p3->m_attachment, "5");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_WIDTH), "20.0");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_ATT_WIDTH), "20.0");
    EXPECT_EQ(p3->GetDlgItemText(CGeomWiz3::IDC_ATT_DEPTH), "10.0");
    // No garage sends 2 for IWIZARD(22), the lists' keys still written.
    choose(p3->m_type, "0");
    ASSERT_TRUE(next());
    EXPECT_EQ(qor::WIZARD.IWIZARD(22), 2);
    EXPECT_EQ(qor::WIZARD.IWIZARD(20), 5);
    EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(3), 0);
}

// Page 5: the system lists follow the fuels; Next codes the fuels and
// generates; a failed transfer and a core status keep the page.
TEST_F(WizPages, SystemsPageListsAndGeneration) {
    toSystemsPage();
    choose(p5->m_heatFuel, "9");
    const std::vector<std::string> heat = keys(p5->m_heatType);
    EXPECT_EQ(std::find(heat.begin(), heat.end(), "4"), heat.end());
    EXPECT_EQ(heat.size(), 9u);
    EXPECT_EQ(keys(p5->m_heatFuel).size(), 8u);  // keys 6 and 7 removed
    choose(p5->m_dhwFuel, "7");
    EXPECT_EQ(keys(p5->m_dhwType), (std::vector<std::string>{"1"}));  // no water heater
    // A library that cannot be read: the message, and the page stays.
    ctx.library = library() + ".missing";
    script.h.shown.clear();
    EXPECT_FALSE(next());
    EXPECT_EQ(at(), 3);
    EXPECT_EQ(last_box(), kGenerateFailed);
    EXPECT_EQ(qor::WIZARD.IWIZARD(11), 5);
    EXPECT_EQ(qor::WIZARD.IWIZARD(27), 2);
    EXPECT_EQ(qor::WIZARD.IWIZARD(13), 7);
    EXPECT_EQ(qor::WIZARD.IWIZARD(28), 0);
    EXPECT_EQ(qor::WIZARD.IWIZARD(15), 1);
    // The bundled library: the model is generated and the summary shown.
    ctx.library = library();
    choose(p5->m_heatFuel, "3");
    choose(p5->m_dhwFuel, "2");
    choose(p5->m_dhwType, "2");
    ASSERT_TRUE(next());
    EXPECT_EQ(at(), 4);
    EXPECT_EQ(qor::WIZARD.IWIZARD(11), 3);
    EXPECT_EQ(qor::WIZARD.IWIZARD(27), 0);
    EXPECT_GT(qor::WIZARD.RWIZARD(73), 0.0f);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", double(qor::WIZARD.RWIZARD(73)));
    EXPECT_EQ(p6->GetDlgItemText(1409), shown);
}

// Page 6 says what the figures do not show of the garage: a garage beside
// the house (its attachment along its depth only) shelters no wall; one
// under living space on a house of one storey is built standing out; a
// garage under the house standing out from it, nothing.
TEST_F(WizPages, SummarySaysWhatTheGarageShelters) {
    const struct {
        const char* attachment;
        const char* location;  // key 1 under living space, 2 standing out
        const char* house;
        const char* note;
    } cases[] = {
        {"1", "2", "1", "The garage beside the house shelters no wall in the calculation"},
        {"4", "1", "1", "A house of one storey has no storey over its garage"},
        {"4", "1", "4", ""},
        {"4", "2", "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("attachment ") + c.attachment + ", location " + c.location + ", house " + c.house);
        open();
        ASSERT_TRUE(next());
        choose(p2->m_houseType, c.house);
        ASSERT_TRUE(next());
        choose(p3->m_type, "1");
        choose(p3->m_attachment, c.attachment);
        choose(p3->m_location, c.location);
        ASSERT_TRUE(next()) << last_box();
        ASSERT_TRUE(next()) << last_box();
        ASSERT_EQ(at(), 4);
        const std::string note = p6->GetDlgItemText(CGeomWiz6::IDC_GARAGE_NOTE);
        if (*c.note)
            EXPECT_EQ(note.rfind(c.note, 0), 0u) << note;
        else
            EXPECT_EQ(note, "");
        close();
    }
}

// Page 6: the facade names, the details dialog's enabling, Cancel and OK.
TEST_F(WizPages, SummaryFacadesAndDetails) {
    struct {
        int o;
        int names[4];
    } const rows[] = {{1, {1, 7, 5, 3}}, {6, {6, 4, 2, 8}}, {2, {2, 8, 6, 4}}};
    const auto parts = CRuvovarApp::SplitList(dv::load_string(6449));
    for (const auto& r : rows)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(CGeomWiz6::OrientationName(r.o - 2 * k), parts.at(std::size_t(r.names[k] - 1))) << r.o;

    // Enabling rules of the details dialog by foundation and house type.
    const unsigned upper[] = {1413, 1414, 1420, 1421, 1079, 1080};
    auto enabled = [](unsigned control, int f, int h, int pony) {
        for (const auto& v : CGeomWiz7::kValues)
            if (v.control == control) return CGeomWiz7::Enabled(v.rule, f, h, pony);
        ADD_FAILURE() << control;
        return false;
    };
    for (int h = 1; h <= 3; ++h)
        for (unsigned c : upper) EXPECT_FALSE(enabled(c, 1, h, 2)) << c << " house type " << h;
    for (unsigned c : upper) EXPECT_TRUE(enabled(c, 1, 7, 2)) << c;
    for (unsigned c : {1411u, 1418u}) EXPECT_TRUE(enabled(c, 10, 1, 2)) << c;
    for (unsigned c : {1409u, 1410u, 1416u, 1417u, 1456u, 1077u}) EXPECT_FALSE(enabled(c, 10, 1, 2)) << c;
    EXPECT_TRUE(enabled(1078, 1, 1, 1));
    EXPECT_FALSE(enabled(1078, 1, 1, 2));
    int written = 0;
    for (const auto& v : CGeomWiz7::kValues) written += v.written ? 1 : 0;
    EXPECT_EQ(written, 25);

    toSystemsPage();
    ASSERT_TRUE(next());
    ASSERT_EQ(at(), 4);
    float before[97];
    for (int i = 1; i <= 96; ++i) before[i] = qor::WIZARD.RWIZARD(i);
    // Cancel writes nothing.
    dvhost.modal_scripts.push_back([](dv::CDialog& d) {
        d.SetDlgItemText(1412, "999");
        return int(dv::IDCANCEL);
    });
    click(*p6, CGeomWiz6::IDC_DETAILS);
    for (int i = 1; i <= 96; ++i) EXPECT_EQ(qor::WIZARD.RWIZARD(i), before[i]) << i;
    // OK writes the marked values back (and rebuilds); the reference
    // values are never written.
    bool disabledUpper = false;
    dvhost.modal_scripts.push_back([&disabledUpper](dv::CDialog& d) {
        disabledUpper = !d.GetDlgItem(1413)->IsWindowEnabled();
        d.SetDlgItemText(1412, "123.45");
        d.SetDlgItemText(1430, "77");
        d.OnOK();
        return int(dv::IDOK);
    });
    click(*p6, CGeomWiz6::IDC_DETAILS);
    EXPECT_TRUE(disabledUpper);  // house type 1
    EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(49), 123.45f);
    EXPECT_EQ(qor::WIZARD.RWIZARD(35), before[35]);
    // Finish builds the house.
    EXPECT_TRUE(finish());
    EXPECT_EQ(sheet->GetResult(), int(dv::ID_WIZFINISH));
}

// Going back from the summary and pressing Next again re-runs the
// generation, which replaces the values adjusted in the details dialog.
TEST_F(WizPages, BackAndNextAgainRegenerates) {
    toSystemsPage();
    ASSERT_TRUE(next());
    const float area = qor::WIZARD.RWIZARD(49);
    qor::WIZARD.RWIZARD(49) = area + 50;
    ASSERT_TRUE(back());
    ASSERT_TRUE(next());
    EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(49), area);
}

// The whole run through the modal sheet: Cancel on page 3 after Next on
// pages 1 and 2 keeps their answers and leaves the garage's.
TEST_F(WizPages, CancelOnTheGaragePageKeepsEarlierAnswers) {
    w.garageType = 2;
    dvhost.modal_scripts.push_back([](dv::CDialog& d) {
        auto* s = dynamic_cast<dv::CPropertySheet*>(d.ModalContent());
        if (!s) return int(dv::IDCANCEL);
        auto* page1 = dynamic_cast<CGeomWiz1*>(s->GetActivePage());
        if (!page1) return int(dv::IDCANCEL);
        type(*page1, CGeomWiz1::IDC_PROJECT, "Lakeside");
        s->PressButton(dv::CPropertySheet::PSBTN_NEXT);
        auto* page2 = dynamic_cast<CGeomWiz2*>(s->GetActivePage());
        if (!page2) return int(dv::IDCANCEL);
        choose(page2->m_houseType, "4");
        s->PressButton(dv::CPropertySheet::PSBTN_NEXT);
        auto* page3 = dynamic_cast<CGeomWiz3*>(s->GetActivePage());
        if (!page3) return int(dv::IDCANCEL);
        choose(page3->m_type, "0");
        s->PressButton(dv::CPropertySheet::PSBTN_CANCEL);
        return int(dv::IDCANCEL);
    });
    EXPECT_EQ(RunGeometryWizard(ctx), int(dv::IDCANCEL));
    EXPECT_EQ(dvhost.modal_runs, 1);
    EXPECT_EQ(w.projectName, "Lakeside");
    EXPECT_EQ(w.houseType, 4);
    EXPECT_EQ(w.garageType, 2);
}

// The same answers through the pages and through `ruvovar --wizard`'s
// answers file give the same house.
TEST_F(WizPages, PagesAndAnswersFileBuildTheSameHouse) {
    using namespace qor;
    // The bungalow sample (plan shape 1: rectangular, station 1).
    std::ifstream in(std::string(RUVOVAR_SOURCE_DATA) + "/wizard/bungalow_basement.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The pages' answers: station 1 is the first of its region.
    const int region = DIRWTH.CTYPTR(1);
    w.region = region - 1, w.city = 0;
    w.orientation = 1, w.yearBuilt = 1985, w.appMode = 2;  // IWIZARD(26) 2
    w.occupants = 3, w.units = 0, w.houseType = 1, w.planShape = 1, w.houseAttachment = 1, w.foundation = 2;
    w.ceiling = 1, w.glassAlloc = 2, w.width = 12, w.depth = 9, w.hasPonyWalls = 0, w.dimensionType = 0;
    // "Spark ignition" (key 2): the sample's i 12 3, the spark-ignition furnace.
    w.heatingFuel = 2, w.heatType = 2, w.dhwFuel = 2, w.dhwType = 2, w.coolingType = 4, w.ventilationType = 1;
    w.garageType = 0;
    open();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(next()) << i;
    ASSERT_TRUE(finish());
    const float volume = RAWDAT.HSEVOL;
    float summary[15];
    for (int i = 0; i < 15; ++i) summary[i] = WIZARD.RWIZARD(73 + i);
    const auto pages = WIZARD;
    close();

    for (int i = 1; i <= 32; ++i) WIZARD.IWIZARD(i) = 0;
    for (int i = 1; i <= 96; ++i) WIZARD.RWIZARD(i) = 0;
    const WizardAnswers a = read_wizard_answers(text.str());
    ASSERT_EQ(a.error, "");
    // Every answer the file gives, the pages gave alike.
    for (int i = 1; i <= 32; ++i)
        if (a.i_line[i]) EXPECT_EQ(pages.IWIZARD(i), WIZARD.IWIZARD(i)) << "i " << i;
    ASSERT_TRUE(GenerateHouse(library(), a.key, int(a.number)).ok());
    ASSERT_EQ(RebuildHouse(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.HSEVOL, volume);
    for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(WIZARD.RWIZARD(73 + i), summary[i]) << 73 + i;
}

// Every item of every list of the pages (the table the pages load their
// lists from): chosen on its page, it gives the answers the table names,
// and the answers file of those answers builds the same house.
TEST_F(WizPages, EveryListItemBuildsWhatTheAnswersFileBuilds) {
    using namespace qor;
    const app::CApplication::Wizard defaults = w;
    const std::vector<unsigned> order = {CGeomWiz1::IDD, CGeomWiz2::IDD, CGeomWiz3::IDD, CGeomWiz5::IDD};
    int houses = 0;
    for (const WizardList& l : WizardLists())
        for (const ListItem& item : l.items) {
            SCOPED_TRACE(std::to_string(l.control) + " fuel " + std::to_string(l.when) + " key " +
                         std::to_string(item.key));
            w = defaults;
            open();
            auto list = [this, &l](unsigned control) {
                for (dv::CPropertyPage* p : pages())
                    if (p->GetTemplateID() == l.page)
                        if (auto* c = dynamic_cast<app::CPopupList*>(p->GetDlgItem(control))) return c;
                return static_cast<app::CPopupList*>(nullptr);
            };
            const int page = int(std::find(order.begin(), order.end(), l.page) - order.begin());
            for (int i = 0; i < page; ++i) ASSERT_TRUE(next()) << i;
            if (l.when) {
                const unsigned fuel =
                    l.control == CGeomWiz5::IDC_HEATTYPE ? CGeomWiz5::IDC_HEATFUEL : CGeomWiz5::IDC_DHWFUEL;
                choose(*list(fuel), std::to_string(l.when));
            }
            app::CPopupList* c = list(l.control);
            ASSERT_NE(c, nullptr);
            choose(*c, std::to_string(item.key));
            // A garage built shelters the part of the house over it: the
            // type's first attachment (along its depth only) is refused,
            // so a garage type is taken with the attachment of its whole
            // size under the house.
            if (l.page == CGeomWiz3::IDD && l.control == CGeomWiz3::IDC_TYPE && item.key != 0) {
                if (item.key == 3) {  // a size of the user's: the single garage's
                    type(*p3, CGeomWiz3::IDC_WIDTH, "3.0");
                    type(*p3, CGeomWiz3::IDC_DEPTH, "6.1");
                }
                choose(*list(CGeomWiz3::IDC_ATTACH), "4");
            }
            script.h.shown.clear();
            for (int i = page; i < 4; ++i) ASSERT_TRUE(next()) << "page " << i << ": " << last_box();
            EXPECT_EQ(WIZARD.IWIZARD(l.element), item.answer);
            if (l.second_element) EXPECT_EQ(WIZARD.IWIZARD(l.second_element), item.second);
            const auto built = WIZARD;
            const float volume = RAWDAT.HSEVOL;
            const std::string key = LibraryKey(w.houseAttachment, w.houseType);
            close();
            // The answers file of the same answers.
            std::string text = "library " + key + "|" + std::to_string(built.IWIZARD(23)) + "\n";
            for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 22, 24, 25, 26, 27, 28})
                text += "i " + std::to_string(i) + " " + std::to_string(built.IWIZARD(i)) + "\n";
            for (int r : {1, 2, 71, 72, 3, 4, 5, 6}) {
                char b[48];
                std::snprintf(b, sizeof b, "r %d %.9g\n", r, double(built.RWIZARD(r)));
                text += b;
            }
            const WizardAnswers a = read_wizard_answers(text);
            ASSERT_EQ(a.error, "") << text;
            ASSERT_EQ(check_wizard_answers(a, int(DIRWTH.NSTATN)), "") << text;
            ASSERT_TRUE(GenerateHouse(library(), a.key, int(a.number)).ok()) << text;
            EXPECT_FLOAT_EQ(RAWDAT.HSEVOL, volume);
            for (int i = 73; i <= 87; ++i) EXPECT_FLOAT_EQ(WIZARD.RWIZARD(i), built.RWIZARD(i)) << i;
            for (int i : {11, 12, 13, 14}) EXPECT_EQ(QEM001.QEMOPT(i - 1), built.IWIZARD(i)) << i;
            ++houses;
        }
    EXPECT_EQ(houses, 206);  // the items of the table
}

// Finish's house, copied from the core into a new house document as the
// main frame does, is saved and opened again whole.
TEST_F(WizPages, FinishedHouseSavesAndReopens) {
    w.projectName = "Lakeside";
    w.width = 11, w.depth = 8;
    open();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(next()) << i;
    ASSERT_TRUE(finish());
    CHouseDoc doc;
    doc.SetTitle(w.projectName);
    doc.ImportHouseFromCore(0);
    doc.SetModifiedFlag(true);
    const int components = doc.m_objectList.GetSize();
    EXPECT_GT(components, 5);
    const std::string path = (userdir->path / (w.projectName + ".hse")).string();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    CHouseDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    EXPECT_EQ(again.m_objectList.GetSize(), components);
    EXPECT_NE(path.find("Lakeside"), std::string::npos);
}

// The wizard's three crawl spaces are the kinds their names give all the
// way: the page's item, the core's foundation type the builder stores (6
// open, 5 vented, 4 closed: 13 less the choice), the house record's
// crawl-space kind of the finished house (2 open, 1 vented, 3 closed), the
// foundation editor's name of that kind, and the core's type again when the
// house goes back to the calculation.
TEST_F(WizPages, CrawlSpaceChoicesAreTheKindsTheyName) {
    struct Case {
        const char* key;
        const char* page;
        int coreType, recordKind;
        const char* editor;
    } cases[] = {{"7", "Crawl space, open", 6, 2, "Open"},
                 {"8", "Crawl space, vented", 5, 1, "Vented"},
                 {"9", "Crawl space, closed", 4, 3, "Closed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        open();
        ASSERT_TRUE(next());
        choose(p2->m_foundation, c.key);
        EXPECT_EQ(p2->m_foundation.GetSelectedText(), c.page);
        for (int i = 1; i < 4; ++i) ASSERT_TRUE(next()) << i << ": " << last_box();
        ASSERT_TRUE(finish());
        EXPECT_EQ(qor::BSMT96.IFNDATN(1, 1), c.coreType);
        // The wizard never heats a crawl space.
        EXPECT_EQ(std::string(qor::RAWCHR.CSBSMT(1).view()), "U");
        CHouseDoc doc;
        doc.ImportHouseFromCore(0);
        close();
        const CFoundationData* f = nullptr;
        for (int i = 0; i < doc.m_objectList.GetSize(); ++i)
            if (const auto* r = doc.m_objectList.GetAt(i)->GetDataAs<CFoundationData>()) f = r;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->foundationKind, CFoundationData::kCrawlSpace);
        EXPECT_EQ(f->crawlSpaceKind, c.recordKind);
        app::CPopupList editor;
        editor.LoadItemsSelectInt(6631, 6632, f->crawlSpaceKind, -1);
        EXPECT_EQ(editor.GetSelectedText(), c.editor);
        EXPECT_EQ(CoreFoundationType(f->foundationKind, f->crawlSpaceKind), c.coreType);
    }
}

// The wizard's wording of a refusal names the page and the field the user
// sees (from the pages' own resources) and the choice that builds.
TEST_F(WizPages, RefusalsNameThePageAndTheFieldToChange) {
    qor::WizardRefusal cold;
    cold.kind = qor::WizardRefusal::cooling_bypass, cold.element = 16, cold.value = 2;
    cold.station = 32, cold.city = "Resolute", cold.load = -2620.6f, cold.bypass = 1.52346f;
    EXPECT_EQ(RefusalMessage(cold),
              "The house cannot be built with an air conditioner: at the weather station Resolute, the house's design "
              "sensible cooling load is -2621 W, and the air conditioner sized from it has a coil bypass factor of "
              "1.523, outside 0 to 1: the house would not calculate.\n\nChange \"Cooling\" on the \"Systems\" page "
              "to \"No air conditioner\", or choose another \"Weather station\" on the \"Location and project\" page.");
    cold.city.clear();
    EXPECT_NE(RefusalMessage(cold).find("at the weather station 32, the house's"), std::string::npos);
    qor::WizardRefusal roof;
    roof.kind = qor::WizardRefusal::half_storey_roof, roof.element = 5, roof.value = 6;
    roof.imperial = true, roof.ridge = 7.0711f, roof.ceiling = 7.5459f;
    EXPECT_EQ(RefusalMessage(roof),
              "The house cannot be built: the roof of its half storey, at the structure default library's slope "
              "over half the plan's narrower side, has its ridge 7.07 ft above the half-storey floor, below its "
              "ceiling of 7.55 ft.\n\nChange \"House type\" on the \"House shape\" page to a type without a half "
              "storey (\"One storey\", \"Two storeys\" or \"Three storeys\"), or make the plan wider (\"Width\", "
              "\"Depth\").");
    roof.imperial = false;
    EXPECT_NE(RefusalMessage(roof).find("ridge 7.07 m above"), std::string::npos);
    // The findings of the house file's check, with the choice that asked
    // for what the house misses; the mode by the button the user clicked.
    struct {
        qor::WizardRefusal::Kind kind;
        int value;
        const char* says;
    } const found[] = {
        {qor::WizardRefusal::mode_requirements, 3,
         "requirements of the program mode \"Rudad standard, new house\":\nNo hot water.\n\nChoose systems that "
         "meet them on the \"Systems\" page, or change \"Program mode of the new house\" on the \"Location and "
         "project\" page."},
        {qor::WizardRefusal::mode_requirements, 4, "program mode \"Detailed mode\":"},
        {qor::WizardRefusal::window_distribution, 6,
         "put more windows on a wall than the wall holds:\nNo hot water.\n\nChange \"Windows\" on the \"House "
         "shape\" page."},
        {qor::WizardRefusal::house_check, 0, "The house built fails the check of its house file:\nNo hot water."},
        {qor::WizardRefusal::no_result, 0, "The house built does not calculate:\nNo hot water."},
        {qor::WizardRefusal::plan_too_small, 0,
         "its plan is too small for its walls to hold their doors and windows, with any choice of windows:\nNo hot "
         "water.\n\nMake the plan larger ("},
    };
    for (const auto& f : found) {
        qor::WizardRefusal r;
        r.kind = f.kind, r.value = f.value, r.findings = "No hot water.";
        EXPECT_NE(RefusalMessage(r).find(f.says), std::string::npos) << RefusalMessage(r);
    }
    EXPECT_EQ(RefusalMessage(qor::WizardRefusal{}), "");
    qor::WizardRefusal silent;
    silent.kind = qor::WizardRefusal::no_result;
    EXPECT_EQ(RefusalMessage(silent), "The house built does not calculate.");

    // The same refusals in a French session: the French texts, the pages'
    // French names, numbers with a decimal comma.
    dv::set_language(dv::French);
    cold.city = "Resolute";
    roof.imperial = false;
    qor::WizardRefusal mode;
    mode.kind = qor::WizardRefusal::mode_requirements, mode.value = 3, mode.findings = "Pas d'eau chaude.";
    qor::WizardRefusal check = mode, calc = mode;
    check.kind = qor::WizardRefusal::house_check, calc.kind = qor::WizardRefusal::no_result;
    struct {
        const qor::WizardRefusal& r;
        const char* says;
    } const french[] = {
        {cold, "La maison ne peut pas être construite avec un climatiseur : à la station météo Resolute, la charge de "
               "refroidissement sensible de calcul de la maison est de -2621 W, et le climatiseur dimensionné "
               "d'après elle a un facteur de dérivation de la batterie de 1,523, hors de 0 à 1 : la maison ne se "
               "calculerait pas.\n\nChoisissez \"Aucun climatiseur\" dans \"Climatisation\" de la "
               "page \"Systèmes\", ou changez \"Station météo\" de la page \"Emplacement et projet\"."},
        {roof, "La maison ne peut pas être construite : le toit de son demi-étage, à la pente de la bibliothèque de "
               "valeurs par défaut des structures sur la moitié du petit côté du plan, a son faîte à 7,07 m "
               "au-dessus du plancher du demi-étage, sous son plafond de 7,55 m.\n\nChoisissez dans \"Type de "
               "maison\" de la page \"Forme de la maison\" un type sans demi-étage (\"Un étage\", \"Deux étages\" "
               "ou \"Trois étages\"), ou élargissez le plan (\"Largeur\", \"Profondeur\")."},
        {mode, ":\nPas d'eau chaude.\n\nChoisissez des systèmes qui y satisfont sur la page \"Systèmes\", ou "
               "changez \""},
        {check, "La maison construite échoue à la vérification de son fichier de maison :\nPas d'eau chaude."},
        {calc, "La maison construite ne se calcule pas :\nPas d'eau chaude."},
        {silent, "La maison construite ne se calcule pas."},
    };
    for (const auto& f : french) {
        const std::string shown = RefusalMessage(f.r);
        EXPECT_NE(shown.find(f.says), std::string::npos) << shown;
    }
    EXPECT_EQ(RefusalMessage(mode).rfind("La maison construite ne satisfait pas aux exigences du mode de programme \"",
                                         0),
              0u)
        << RefusalMessage(mode);
    EXPECT_EQ(UnknownKeyMessage("Row house"), "La bibliothèque de valeurs par défaut des structures n'a pas "
                                              "d'enregistrement pour « Row house » : aucune maison n'a été générée.");
    dv::set_language(dv::English);
    EXPECT_EQ(UnknownKeyMessage("Row house"),
              "The structure default library has no record for \"Row house\": no house was generated.");
}

// The answers check's table of the command line (wizard_answer_cases.h)
// worded for the pages: each answer the pages have a field for is refused
// naming that field on its page, with the value and the bound of the
// command line's refusal; the answers that build there build here.  In a
// French session, the same refusal in French, numbers with a decimal comma.
TEST_F(WizPages, TheAnswersCheckTableIsWordedForThePages) {
    wizard_cases::set_system_counts();
    for (const wizard_cases::Case& c : wizard_cases::kCases) {
        if (!c.page_words) continue;
        SCOPED_TRACE(c.added);
        const qor::WizardAnswers a = qor::read_wizard_answers(wizard_cases::text_of(c));
        qor::WizardRefusal r;
        qor::check_wizard_answers(a, 33, &r);
        const std::string shown = RefusalMessage(r);
        if (c.line == 0) {
            EXPECT_EQ(shown, "");
            continue;
        }
        EXPECT_EQ(shown.rfind("The house cannot be built", 0), 0u) << shown;
        EXPECT_NE(shown.find(c.page_words), std::string::npos) << shown;
        EXPECT_EQ(shown.find("(r "), std::string::npos) << "an answers file's name: " << shown;
    }
    struct French {
        const char* added;
        const char* says;
    } const french[] = {
        {"r 1 1.99", "\"Largeur\" vaut 1,99 m, et chaque côté du plan doit mesurer au moins 2 m"},
        {"i 24 2\nr 71 50\nr 72 20", "Donnez à \"Aire\" de la page \"Forme de la maison\" au moins 46 m²"},
    };
    dv::set_language(dv::French);
    for (const French& f : french) {
        const qor::WizardAnswers a = qor::read_wizard_answers(wizard_cases::text_of({f.added, 0, ""}));
        qor::WizardRefusal r;
        qor::check_wizard_answers(a, 33, &r);
        EXPECT_NE(RefusalMessage(r).find(f.says), std::string::npos) << RefusalMessage(r);
    }
    dv::set_language(dv::English);
}

// The details dialog's basement heights (its wall height and its height
// above grade) are judged as the answers' r 11 and r 12 (a basement's r 12
// is the wall height less the height above grade, a shallow basement's the
// wall height less half of it): refused as the answers check refuses them,
// with the range of r 12 that builds; an imperial house's heights in feet.
TEST_F(WizPages, DetailsBasementHeightsGoThroughTheAnswersCheck) {
    struct Case {
        int foundation, units;
        float wall, above;
        const char* says;  // "" builds
    } const cases[] = {
        {1, 0, 2.4f, 0.5f, ""},
        {1, 0, 2.4f, 2.4f, "r 12 0 is too small: the basement (i 8 1) with a wall height of 2.4 m (r 11)"},
        {1, 0, 2.4f, 0.01f, "r 12 2.39 is too large"},
        {1, 0, 2.4f, 0.02f, ""},
        {1, 0, 0.02f, 0.01f, "r 11 must be at least 0.03 m"},
        {1, 0, 7.0f, 1.0f, "must be 0..6 m, not 7"},
        {2, 0, 1.2f, 0.6f, ""},
        {2, 0, 1.2f, 1.2f, "2 x r 12 - r 11, its depth below grade, of at least 0.01 m; r 12 from 0.605 to 1.19 m"},
        {1, 1, 8.0f, 1.0f, ""},
        {1, 1, 8.0f, 0.05f, "is too large"},
    };
    int shown = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.foundation) + " " + std::to_string(c.wall) + " " + std::to_string(c.above));
        if (shown != c.foundation * 10 + c.units) {
            if (shown >= 0) close();
            w.foundation = c.foundation, w.units = c.units;
            open();
            for (int i = 0; i < 4; ++i) ASSERT_TRUE(next()) << i;
            shown = c.foundation * 10 + c.units;
            // The heights of the house built build it.
            EXPECT_EQ(BasementHeightsRefusal(qor::WIZARD.RWIZARD(58), qor::WIZARD.RWIZARD(63)).kind,
                      qor::WizardRefusal::none);
        }
        const auto before = qor::WIZARD;
        const qor::WizardRefusal r = BasementHeightsRefusal(c.wall, c.above);
        EXPECT_EQ(std::memcmp(&before, &qor::WIZARD, sizeof before), 0) << "WIZARD changed";
        if (!*c.says) {
            EXPECT_EQ(r.kind, qor::WizardRefusal::none) << r.findings;
            continue;
        }
        EXPECT_NE(r.findings.find(c.says), std::string::npos) << r.findings;
    }
    close();
    // Worded for the dialog, by its fields.
    w.foundation = 1, w.units = 0;
    open();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(next()) << i;
    EXPECT_EQ(BasementHeightsMessage(BasementHeightsRefusal(2.4f, 2.4f), 2.4f, 2.4f),
              "The house cannot be built with these basement heights (\"Basement wall height\" 2.4 m, \"Basement "
              "above grade\" 2.4 m): r 12 0 is too small: the basement (i 8 1) with a wall height of 2.4 m (r 11) "
              "needs r 12, its depth below grade, of at least 0.01 m; r 12 from 0.01 to 2.38 m builds it\n\nChange "
              "\"Basement wall height\" or \"Basement above grade\": the answers' wall height r 11 is \"Basement "
              "wall height\", and their depth below grade r 12 is \"Basement wall height\" less \"Basement above "
              "grade\".");
    EXPECT_EQ(BasementHeightsMessage(qor::WizardRefusal{}, 2.4f, 0.5f), "");
}

// The pages' Next judges the answers of the page and of those before it,
// as `ruvovar --wizard` judges them: a plan too small stays on the shape
// page with its field in focus; the garage of an earlier run is not judged
// before its page is left, and then stays on the garage page; what the
// command line builds goes on.
TEST_F(WizPages, NextRefusesWhatTheCommandLineRefusesOnItsPage) {
    open();
    ASSERT_TRUE(next());
    type(*p2, CGeomWiz2::IDC_WIDTH, "1");
    type(*p2, CGeomWiz2::IDC_DEPTH, "1");
    script.h.shown.clear();
    EXPECT_FALSE(next());
    EXPECT_EQ(at(), 1);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("\"Width\" is 1 m, and each side of the plan must be at least 2 m"), std::string::npos)
        << last_box();
    EXPECT_EQ(dv::CWnd::GetFocus(), p2->GetDlgItem(CGeomWiz2::IDC_WIDTH));
    type(*p2, CGeomWiz2::IDC_WIDTH, "2");
    EXPECT_FALSE(next());
    EXPECT_NE(last_box().find("Make \"Depth\" on the \"House shape\" page at least 2 m."), std::string::npos)
        << last_box();
    // By perimeter and area: 20 m holds at most 25 m2.
    click(*p2, CGeomWiz2::IDC_BY_AREA);
    type(*p2, CGeomWiz2::IDC_PERIMETER, "20");
    type(*p2, CGeomWiz2::IDC_AREA, "26");
    EXPECT_FALSE(next());
    EXPECT_NE(last_box().find("a perimeter of 20 m holds an area of at most 25 m²"), std::string::npos) << last_box();
    type(*p2, CGeomWiz2::IDC_AREA, "25");
    // A garage the answers of an earlier run kept beside a crawl space:
    // not this page's to judge.
    qor::WIZARD.IWIZARD(22) = 1;
    choose(p2->m_foundation, "7");
    script.h.shown.clear();
    ASSERT_TRUE(next()) << last_box();
    EXPECT_EQ(boxes(), 0);
    choose(p3->m_type, "1");
    EXPECT_FALSE(next());
    EXPECT_EQ(at(), 2);
    EXPECT_NE(last_box().find("Change \"Garage\" on the \"Garage\" page to \"No garage\""), std::string::npos)
        << last_box();
    choose(p3->m_type, "0");
    EXPECT_TRUE(next()) << last_box();
}

// What the pages can choose and the core cannot make a working house of is
// refused where the house is made (the systems page's Next builds it,
// Finish judges it as `ruvovar --wizard` judges its house file), with the
// message of the command line's reason worded for the pages; the wizard
// stays open on its answers.  Any other answers build.
TEST_F(WizPages, AnswersThatMakeNoWorkingHouseAreRefusedAndTheWizardStaysOpen) {
    struct Case {
        const char* what;
        int station, mode, houseType, foundation;
        float width, depth;
        int cooling, ventilation;
        int stays;  // the page that stays (-1: built)
        std::vector<const char*> says;
        int dhwFuel = 1;  // the hot-water fuel's key (6 solar, 7 none)
    };
    const Case cases[] = {
        {"an air conditioner at Resolute", 32, 0, 3, 6, 12, 9, 1, 2, 4,
         {"at the weather station Resolute", "Change \"Cooling\" on the \"Systems\" page to \"No air conditioner\""}},
        {"no air conditioner at Resolute", 32, 0, 3, 6, 12, 9, 4, 2, -1, {}},
        {"an air conditioner at Kamloops", 1, 0, 3, 6, 12, 9, 1, 2, -1, {}},
        // The standard asks for a ventilation flow that ventilation 1
        // (none) does not give; ventilation 2 (a heat-recovery ventilator)
        // meets it.
        {"the new-house standard without ventilation", 1, 1, 1, 1, 10, 10, 4, 1, 4,
         {"program mode \"Rudad standard, new house\":\nThe ventilation flows",
          "on the \"Systems\" page, or change \"Program mode of the new house\" on the \"Location and project\" page"}},
        {"the new-house standard with a ventilator", 1, 1, 1, 1, 10, 10, 4, 2, -1, {}},
        {"a half storey 5 m wide", 1, 0, 6, 10, 5, 8.8f, 4, 2, 3,
         {"has its ridge 1.89 m above the half-storey floor, below its ceiling of 2.30 m",
          "Change \"House type\" on the \"House shape\" page"}},
        {"a half storey 6 m wide", 1, 0, 6, 10, 6, 8.8f, 4, 2, -1, {}},
        // A solar water heater remembered from an earlier run: the page
        // does not offer one, and takes the first fuel of its list.
        {"a solar water heater remembered", 1, 0, 1, 1, 10, 10, 4, 2, -1, {}, 6},
        {"no water heater", 1, 0, 1, 1, 10, 10, 4, 2, -1, {}, 7},
    };
    // The program's model context outlives the judging of the house.
    GetModelContext().unitSetting = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.appMode = c.mode, w.houseType = c.houseType, w.foundation = c.foundation;
        w.width = c.width, w.depth = c.depth, w.coolingType = c.cooling, w.ventilationType = c.ventilation;
        w.dhwFuel = c.dhwFuel, w.dhwType = 1;
        open();
        choose(p1->m_region, std::to_string(qor::DIRWTH.CTYPTR(c.station)));
        choose(p1->m_station, std::to_string(c.station));
        ASSERT_TRUE(next());
        ASSERT_TRUE(next());
        ASSERT_TRUE(next());
        script.h.shown.clear();
        const bool built = next() && finish();
        EXPECT_EQ(built, c.stays < 0) << last_box();
        if (!built) {
            EXPECT_EQ(at(), c.stays);
            EXPECT_TRUE(sheet->IsWindow());
            ASSERT_GE(boxes(), 1) << "no message";
            for (const char* s : c.says) EXPECT_NE(last_box().find(s), std::string::npos) << s << "\n" << last_box();
            // The answers stay as chosen.
            EXPECT_EQ(qor::WIZARD.IWIZARD(1), c.station);
            EXPECT_EQ(qor::WIZARD.IWIZARD(16), c.cooling);
            EXPECT_EQ(w.houseType, c.houseType);
        } else {
            // (The fuel library's own notes aside.)
            for (int k = 0; k < boxes(); ++k)
                for (const char* refused : {"cannot be built", "does not meet", "fails the check"})
                    EXPECT_EQ(box(k).find(refused), std::string::npos) << box(k);
        }
        EXPECT_EQ(GetModelContext().unitSetting, 2);
        close();
    }
    ResetModelContext();
}

// The main frame's command without an application ends as Cancel.
TEST_F(WizPages, CommandWithoutApplicationCancels) {
    EXPECT_EQ(GeometryWizardCommand()(), int(dv::IDCANCEL));
    EXPECT_EQ(dvhost.modal_runs, 0);
}

// ---------------------------------------------------------------------------
// The wizard's rules.

TEST(GeomWizRules, DefaultRuleLayoutFindAndRemove) {
    app::CRuleList rules;
    rules.AddTail(new app::CRule);
    const std::vector<std::uint8_t> bytes = app::StoreRules(rules);
    // Count, class tag (new class: 0xFFFF, schema, name), then the rule:
    // empty name (1 byte), units (4), 29 floats (116) = 121 bytes.
    const std::string tag = "CRule";
    const std::size_t head = 2 + 2 + 2 + 2 + tag.size();
    ASSERT_EQ(bytes.size(), head + 121);
    EXPECT_EQ(bytes[head], 0);  // empty name
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(bytes[head + std::size_t(k)], 0);
    float first = 0, last = 0;
    std::memcpy(&first, &bytes[head + 5], 4);
    std::memcpy(&last, &bytes[head + 5 + 28 * 4], 4);
    EXPECT_FLOAT_EQ(first, 0.25f);
    EXPECT_FLOAT_EQ(last, 0.2f);

    auto* a = new app::CRule;
    a->m_name = "Twin";
    auto* b = new app::CRule;
    b->m_name = "Twin";
    b->m_units = 1;
    rules.AddTail(a);
    rules.AddTail(b);
    EXPECT_EQ(rules.FindRule("Twin"), b);
    EXPECT_EQ(rules.FindRule("twin"), nullptr);
    EXPECT_FALSE(rules.RemoveRule("Nobody"));
    EXPECT_EQ(rules.GetCount(), 3);
    EXPECT_TRUE(rules.RemoveRule("Twin"));
    EXPECT_EQ(rules.GetCount(), 1);
    EXPECT_EQ(rules.FindRule("Twin"), nullptr);
    app::CRuleList empty;
    EXPECT_EQ(empty.FindRule(""), nullptr);
}

}  // namespace
