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

// Each attachment of each garage type, with the shared width and depth the
// garage page gives it, builds: the three that meet the house along one
// side only (a garage beside it) the house without a garage and its third
// door, the three under the house the same house with r 5 x r 6 off its
// foundation's floor and that floor over the garage.  Metric and in feet.
TEST_F(WizardHouse, EveryGarageAttachmentBuildsAsItsSharedPart) {
    struct Garage {
        bool feet;
        int type;
        float width, depth;
        float shared[6][2];  // attachments 1..6: shared width and depth
    } const garages[] = {
        {false, 1, 3.0f, 6.1f, {{0, 6.1f}, {0, 3.0f}, {3.0f, 0}, {3.0f, 6.1f}, {3.0f, 3.0f}, {1.5f, 6.1f}}},
        {true, 1, 10, 20, {{0, 20}, {0, 10}, {10, 0}, {10, 20}, {10, 10}, {5, 20}}},
        {false, 2, 6.1f, 6.1f, {{0, 6.1f}, {0, 3.0f}, {6.1f, 0}, {6.1f, 6.1f}, {6.1f, 3.0f}, {3.0f, 6.1f}}},
        {true, 2, 20, 20, {{0, 20}, {0, 10}, {20, 0}, {20, 20}, {20, 10}, {10, 20}}},
        {false, 3, 8, 5, {{0, 5}, {0, 2.5f}, {8, 0}, {8, 5}, {8, 2.5f}, {2, 5}}},
    };
    const auto plan = [](bool feet) {
        return feet ? changed({{"i 4 1", "i 4 2"}, {"r 1 12", "r 1 39.3701"}, {"r 2 9", "r 2 29.5276"}})
                    : changed({});
    };
    const auto number = [](float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", double(v));
        return std::string(b);
    };
    for (bool feet : {false, true}) {
        ASSERT_EQ(build_text(plan(feet)), 0);
        const float floor = WIZARD.RWIZARD(75);
        const rt::int32 doors = RAWDAT.NTRIES(3);
        ASSERT_GT(floor, 50.0f);
        for (const Garage& g : garages) {
            if (g.feet != feet) continue;
            for (int k = 1; k <= 6; ++k) {
                const float a = g.shared[k - 1][0], b = g.shared[k - 1][1];
                SCOPED_TRACE("garage type " + std::to_string(g.type) + (feet ? " ft" : " m") + " attachment " +
                             std::to_string(k));
                std::string text = plan(feet);
                text.replace(text.find("i 22 2"), 6, "i 22 1");
                text += "i 18 " + std::to_string(g.type) + "\ni 19 1\ni 20 " + std::to_string(k) + "\nr 3 " +
                        number(g.width) + "\nr 4 " + number(g.depth) + "\nr 5 " + number(a) + "\nr 6 " + number(b) +
                        "\n";
                ASSERT_EQ(check_wizard_answers(read_wizard_answers(text), DIRWTH.NSTATN), "");
                ASSERT_EQ(build_text(text), 0);
                EXPECT_EQ(RAWDAT.NTRIES(3), doors + 1) << "the garage's door";
                EXPECT_NEAR(WIZARD.RWIZARD(75), floor - a * b, 0.05f);
                EXPECT_EQ(wizard_garage_beside_house(), k <= 3);
            }
        }
    }
}

// Living space over a 9 x 9 m garage: a bungalow has no storey over it, and
// the garage is built standing out from the house (the house built as with
// i 19 1: its whole heated floor and volume); a two-storey house has its
// first storey over the garage, the garage's area off it.
TEST_F(WizardHouse, ALivingSpaceOverTheGarageNeedsAStoreyOverIt) {
    const std::string garage = "i 18 3\ni 20 7\nr 3 9\nr 4 9\nr 5 9\nr 6 9\n";
    for (const char* storeys : {"i 5 1", "i 5 4"}) {
        SCOPED_TRACE(storeys);
        float heated[2] = {}, volume[2] = {};
        for (int place : {1, 2}) {
            const std::string text =
                changed({{"i 22 2", "i 22 1"}, {"i 8 2", "i 8 1"}, {"i 5 1", storeys}}) + garage + "i 19 " +
                std::to_string(place) + "\n";
            ASSERT_EQ(build_text(text), 0) << place;
            heated[place - 1] = QEM001.QEMREL(26);
            volume[place - 1] = RAWDAT.HSEVOL;
            EXPECT_EQ(wizard_garage_stands_out_of_one_storey(), place == 2 && storeys[4] == '1');
        }
        if (storeys[4] == '1') {
            EXPECT_GT(heated[1], 80.0f) << "the storey stands whole";
            EXPECT_FLOAT_EQ(heated[1], heated[0]);
            EXPECT_FLOAT_EQ(volume[1], volume[0]);
        } else {
            EXPECT_LT(heated[1], heated[0] - 60.0f) << "81 m2 over the garage off the first storey";
        }
    }
}

// Near every bound of the garage's attached part, in steps of 0.0001 (m and
// ft, a plan by its sides and by its perimeter and area), each answer the
// answers check passes builds, and each it refuses names the line of the
// answer swept: the check holds the garage within the builder's own
// figures.
TEST_F(WizardHouse, EveryGarageTheCheckPassesBuilds) {
    const std::string metric = changed({{"i 22 2", "i 22 1"}});
    const std::string feet = changed(
        {{"i 22 2", "i 22 1"}, {"i 4 1", "i 4 2"}, {"r 1 12", "r 1 39.3701"}, {"r 2 9", "r 2 29.5276"}});
    const std::string byArea =
        changed({{"i 22 2", "i 22 1"}, {"i 24 1", "i 24 2"}, {"r 1 12", "r 71 42"}, {"r 2 9", "r 72 108"}});
    struct Sweep {
        const std::string* plan;
        const char* garage;  // r 3 to r 6 but the one swept
        int element;         // the answer swept
        double bound;
    } const sweeps[] = {
        {&metric, "r 3 6.1\nr 4 6.1\nr 6 2\n", 5, 6.1},     // r 5 within r 3
        {&metric, "r 4 6.1\nr 5 6.1\nr 6 2\n", 3, 6.1},     // r 3 over r 5
        {&metric, "r 3 12\nr 4 6.1\nr 6 2\n", 5, 9},        // r 5 within the narrower side
        {&metric, "r 3 3\nr 4 6.1\nr 5 3\n", 6, 6.1},       // r 6 within r 4
        {&metric, "r 3 3\nr 5 3\nr 6 6.1\n", 4, 6.1},       // r 4 over r 6
        {&metric, "r 3 3\nr 4 12\nr 5 3\n", 6, 9},          // r 6 within the plan's depth
        {&feet, "r 3 40\nr 4 20\nr 6 6\n", 5, 29.5276},     // r 5 within the narrower side, in feet
        {&feet, "r 3 20\nr 4 20\nr 6 6\n", 5, 20},          // r 5 within r 3, in feet
        {&feet, "r 3 10\nr 4 20\nr 5 10\n", 6, 20},         // r 6 within r 4, in feet
        {&byArea, "r 3 12\nr 4 6.1\nr 6 2\n", 5, 9},        // r 5 within the narrower side of 42 m, 108 m2
        {&byArea, "r 3 3\nr 4 12\nr 5 3\n", 6, 9},          // r 6 within it too, not the longer side (12)
    };
    for (const Sweep& s : sweeps) {
        int built = 0, refused = 0;
        for (int step = -4; step <= 4; ++step) {
            char value[32];
            std::snprintf(value, sizeof value, "%.4f", s.bound + step * 1e-4);
            const std::string line = "r " + std::to_string(s.element) + " " + value;
            SCOPED_TRACE(line + " with " + s.garage);
            const std::string text = *s.plan + s.garage + line + "\n";
            const WizardAnswers a = read_wizard_answers(text);
            const std::string refusal = check_wizard_answers(a, DIRWTH.NSTATN);
            if (!refusal.empty()) {
                ++refused;
                // r 3 and r 4 below the part are refused naming the part.
                const int named = s.element == 3 ? 5 : s.element == 4 ? 6 : s.element;
                EXPECT_EQ(refusal.rfind("line " + std::to_string(a.r_line[named]) + ":", 0), 0u) << refusal;
                continue;
            }
            ++built;
            EXPECT_EQ(build_text(text), 0);
        }
        EXPECT_GT(built, 0) << s.garage;
        EXPECT_GT(refused, 0) << s.garage;
    }
}

}  // namespace
