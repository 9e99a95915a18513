// The geometry wizard's core path (shared with `ruvovar --wizard`), the
// garage presets of the garage page and the fuel coding of the systems page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core_test.h"
#include "editors/geom_wiz_core.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/quickentry.h"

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

TEST(GeomWizSystems, FuelCodingForTheCore) {
    struct {
        int key, fuel, sub;
    } const cases[] = {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 3}, {6, 6, 0},
                       {7, 7, 0}, {8, 5, 1}, {9, 5, 2}, {10, 5, 4}, {11, 5, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        int fuel = -1, sub = 99;
        CodeFuel(c.key, fuel, sub);
        EXPECT_EQ(fuel, c.fuel);
        EXPECT_EQ(sub, c.sub);
    }
}

TEST(GeomWizSystems, SystemListsFollowTheFuel) {
    struct {
        int fuel, texts, keys, removed;
    } const heating[] = {{1, 6786, 6787, 0}, {2, 6796, 6797, 0}, {4, 6796, 6797, 0}, {3, 6798, 6799, 0},
                         {5, 6606, 6607, 4},  {8, 6606, 6607, 4}, {9, 6606, 6607, 4}, {10, 6606, 6607, 4}};
    for (const auto& c : heating) {
        SCOPED_TRACE(c.fuel);
        ListIds ids;
        int removed = -1;
        ASSERT_TRUE(HeatingSystemList(c.fuel, ids, removed));
        EXPECT_EQ(ids.texts, c.texts);
        EXPECT_EQ(ids.keys, c.keys);
        EXPECT_EQ(removed, c.removed);
    }
    struct {
        int fuel, texts, keys;
        bool trims;
    } const water[] = {{1, 6542, 6543, false}, {2, 6660, 6661, false}, {4, 6660, 6661, false},
                       {3, 6662, 6663, false}, {6, 6666, 6667, false}, {7, 6542, 6543, true},
                       {5, 6664, 6665, false}, {8, 6664, 6665, false}, {9, 6664, 6665, false},
                       {10, 6664, 6665, false}};
    for (const auto& c : water) {
        SCOPED_TRACE(c.fuel);
        ListIds ids;
        bool trims = !c.trims;
        ASSERT_TRUE(HotWaterSystemList(c.fuel, ids, trims));
        EXPECT_EQ(ids.texts, c.texts);
        EXPECT_EQ(ids.keys, c.keys);
        EXPECT_EQ(trims, c.trims);
    }
    ListIds ids{1, 2};
    int removed = 0;
    bool trims = false;
    EXPECT_FALSE(HeatingSystemList(6, ids, removed));  // removed from the heating-fuel list
    EXPECT_FALSE(HeatingSystemList(0, ids, removed));
    EXPECT_FALSE(HotWaterSystemList(11, ids, trims));
    EXPECT_EQ(ids.texts, 1);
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
    } const cases[] = {{{9, 1, 7, 1, 4, 2}, 5, 2, 7, 0}, {{3, 2, 10, 1, 1, 1}, 3, 0, 5, 4}};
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
        EXPECT_EQ(WIZARD.IWIZARD(12), c.a.heat_type);
        EXPECT_EQ(WIZARD.IWIZARD(14), c.a.dhw_type);
        EXPECT_EQ(WIZARD.IWIZARD(15), 1);
        EXPECT_EQ(WIZARD.IWIZARD(16), c.a.cooling);
        EXPECT_EQ(WIZARD.IWIZARD(17), c.a.ventilation);
        EXPECT_EQ(w.heatingFuel, c.a.heating_fuel);
        EXPECT_EQ(w.dhwFuel, c.a.dhw_fuel);
        EXPECT_EQ(w.ventilationType, c.a.ventilation);
    }
}

// Answers the core refuses (a non-zero status of function 1) keep the
// systems page shown, without a message of the page's own.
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

}  // namespace
