// The house wizard end to end: the bundled answer files and the standard
// structure default library give houses that pass the house checks.
#include "test_common.h"

#include <fstream>
#include <sstream>
#include <string>

#include "builder_internal.h"
#include "core_test.h"
#include "qor/check/house_check.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "zezideda/transfer.h"

namespace {
using namespace qor;

class WizardHouse : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
    }
    static std::string answers(const std::string& name) {
        std::ifstream in(std::string(RUVOVAR_SOURCE_DATA) + "/wizard/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Fills the answers, copies the library record and builds: the status
    // of QORWIZARD 1 and then 2.
    static rt::int32 build(const std::string& name) { return build_text(answers(name)); }
    // The bundled bungalow's answers with some lines replaced ("i 8 2" by
    // "i 8 3", ...).
    static std::string changed(std::initializer_list<std::pair<const char*, const char*>> lines) {
        std::string t = answers("bungalow_basement.txt");
        for (const auto& [from, to] : lines) {
            const auto at = t.find(std::string(from) + "\n");
            if (at == std::string::npos)
                t += std::string(to) + "\n";
            else
                t.replace(at, std::string(from).size(), to);
        }
        return t;
    }
    static rt::int32 build_text(const std::string& text) {
        const WizardAnswers a = read_wizard_answers(text);
        EXPECT_EQ(a.error, "");
        CString key(a.key);
        const std::string lib = (bundled() / "Dat" / "Vovad.ero").string();
        EXPECT_EQ(TransferLibraryRCDtoCMN(CString(lib), key, int(a.number)), 1);
        rt::int32 st = 0;
        QORWIZARD(1, st);
        if (st != 0) return st;
        QORWIZARD(2, st);
        return st;
    }
};

TEST_F(WizardHouse, AnswerFilesBuildHousesThatPassTheChecks) {
    for (const char* name : {"bungalow_basement.txt", "two_storey_slab.txt", "row_house_crawl.txt"}) {
        SCOPED_TRACE(name);
        script.h.shown.clear();
        ASSERT_EQ(build(name), 0);
        EXPECT_GT(RAWDAT.HSEVOL, 50);
        EXPECT_GT(RAWDAT.NTRIES(1), 0);
        EXPECT_GT(RAWDAT.NTRIES(2), 0) << RAWDAT.NTRIES(2) << " storeys " << RAWDAT.GENDES(2) << " " << RAWCHR.CMPLOC(1, 2).view() << RAWDAT.NTRIES(18);
        rt::int32 st = 1;
        HSECHK(1, st);
        std::string boxes;
        for (const auto& m : script.h.shown) boxes += "[" + m.text + "]";
        EXPECT_EQ(st, 0) << boxes << " n2=" << RAWDAT.NTRIES(2);
    }
}

// The hot-water fuel "none" (7) with a system answered builds a house
// with no water heater (system 7, fuel 1), which passes the checks: the
// system answered would otherwise be built on no fuel.
TEST_F(WizardHouse, NoHotWaterFuelBuildsNoWaterHeaterWhateverTheSystem) {
    ASSERT_EQ(build_text(changed({{"i 13 2", "i 13 7"}, {"i 14 2", "i 14 3"}})), 0);
    EXPECT_EQ(RAWDAT.NDHWTYP(3), 7);
    EXPECT_EQ(RAWDAT.NDHWTYP(1), 1);
    rt::int32 st = 1;
    HSECHK(1, st);
    EXPECT_EQ(st, 0);
}

// A walkout with a pony wall, its plan by perimeter and area: 42 m and
// 108 m2 are the plan of 9 m x 12 m (x2 - 21x + 108 = 0; the plan's
// length the smaller root), whose sides the walkout geometry takes (width
// 12, length 9, the walkout's part a third of the width, 4); the wall
// 2.6 m high, 1.3 m of it below grade, the pony wall 0.6 m.  The house
// keeps that depth below grade after the rebuild.
TEST_F(WizardHouse, AWalkoutByPerimeterAndAreaWithAPonyWall) {
    ASSERT_EQ(build_text(changed({{"i 8 2", "i 8 3"}, {"i 24 1", "i 24 2"}, {"i 25 2", "i 25 1"},
                                  {"r 1 12", "r 71 42"}, {"r 2 9", "r 72 108"}})),
              0);
    const auto& R = QEM001.QEMREL;
    EXPECT_NEAR(R(1), 9.0f, 1e-3f);
    EXPECT_NEAR(R(2), 12.0f, 1e-3f);
    EXPECT_NEAR(R(230), 12.0f, 1e-3f);
    EXPECT_NEAR(R(231), 9.0f, 1e-3f);
    EXPECT_NEAR(R(232), 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(R(234), 2.6f);
    EXPECT_FLOAT_EQ(R(235), 1.3f);
    EXPECT_FLOAT_EQ(R(239), 0.6f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 1), 2.6f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 2), 1.3f);
}

// The house height of the bungalow over its shallow basement (one
// storey): its storey's 2.46 m, the floor header's 0.235 m and the
// basement's 2.5 m wall standing 2.5 - 1.2 = 1.3 m above grade give
// 2.46 + 0.235 + 1.3 = 3.995 m.  In feet, 8.0709 + 0.7710 + 4.2651 =
// 13.1070 ft, the same 3.995 m: the floor header's 0.7710 ft are not
// divided by 0.3048 once more (which made 1.7585 ft, 0.536 m, more).  The
// model keeps the floor header's height in metres between builds, which
// the ceiling check turns into feet, finding the same height.
TEST_F(WizardHouse, AHouseInFeetIsAsTallAsItsMetricTwin) {
    struct Case {
        const char* units;
        const char* plan;
        float storey, above, height, header;
    };
    const Case cases[] = {{"i 4 1", "r 1 12\nr 2 9", 2.46f, 1.3f, 3.995f, 0.235f},
                          {"i 4 2", "r 1 39.37\nr 2 29.53", 8.0709f, 4.2651f, 13.1070f, 0.7710f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        std::string text = changed({{"i 4 1", c.units}});
        text.replace(text.find("r 1 12\nr 2 9"), 12, c.plan);
        ASSERT_EQ(build_text(text), 0);
        const auto& R = QEM001.QEMREL;
        EXPECT_NEAR(R(180), c.storey, 1e-4f);
        EXPECT_NEAR(R(130), 0.235f, 1e-6f) << "the floor header's height, in metres";
        EXPECT_NEAR(R(176), c.above, 1e-4f);
        EXPECT_NEAR(RAWDAT.AIM2R(2), c.height, 2e-4f) << "the builder's house height";
        EXPECT_NEAR(RAWDAT.AIM2R(3), c.header, 1e-4f) << "the foundation's height above grade it counts";
        float H = 0;
        rt::int32 st = -1;
        CHECK_CEILING_HT(0, RAWDAT.AIM2R(2), H, st);
        EXPECT_NEAR(H, c.height, 2e-4f) << "the ceiling check's height";
        EXPECT_EQ(st, 1);
    }
}

// Every ceiling type builds with the bundled library: the half storeys
// take the records' knee wall (1.0 m), ceiling height (2.3 m) and roof
// slope (1.0), whatever the split of the ceiling area.
TEST_F(WizardHouse, EveryCeilingTypeBuilds) {
    for (const char* type : {"i 5 1", "i 5 2", "i 5 3", "i 5 4", "i 5 5", "i 5 6", "i 5 7"})
        for (const char* split : {"i 9 1", "i 9 11"}) {
            script.h.shown.clear();
            EXPECT_EQ(build_text(changed({{"i 5 1", type}, {"i 9 1", split}})), 0) << type << " " << split;
            if (std::string(type) == "i 5 3") {
                EXPECT_FLOAT_EQ(QEM001.QEMREL(62), 1.0f);
                EXPECT_FLOAT_EQ(QEM001.QEMREL(63), 2.3f);
                EXPECT_FLOAT_EQ(QEM001.QEMREL(64), 1.0f);
            }
            // Every ceiling has a construction: a code, or an RSI.
            for (int s = 1; s <= RAWDAT.NTRIES(1); ++s)
                EXPECT_TRUE(RAWCHR.WCFCOD(1, s).trimmed() != "0000000000" || CALDAT.ELRVAL(1, s) > 0)
                    << type << " " << split << " ceiling " << s;
        }
}

}  // namespace
