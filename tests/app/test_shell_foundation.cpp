// The foundation configuration table: look-ups, attributes, names against
// the core's parameter sets, kind names and default insulation.
#include "test_common.h"

#include <set>

#include "controls/foundation_config.h"
#include "app/ruvovar_app.h"
#include "controls/services.h"
#include "core_test.h"
#include "docview/resources.h"

using namespace app;

namespace {

// Checks the foundation table of 145 entries, which is addressed by numbers from 1, so entry k
// sits at position k - 1 and has to match the core's parameter set k. Look-ups and attributes need
// no set-up, while names and pictures need the program's resources loaded first and released
// afterwards. Results that depend on units ask the installed services, which the two helper
// structs replace for the length of a scope.
struct UnitsServices : AppServices {
    int units = Metric;
    int DocumentUnits() const override { return units; }
};

// Installs its own services and puts the earlier ones back when the scope ends, also when an
// ASSERT leaves the test early. The services member comes first because the pointer's initialiser
// already hands out its address.
struct ScopedUnits {
    UnitsServices s;
    AppServices* prev;
    explicit ScopedUnits(int u) : prev(set_services(&s)) { s.units = u; }
    ~ScopedUnits() { set_services(prev); }
};

TEST(ShellFoundation, LookUps) {
    CRuvovarApp a;
    // Numbers outside 1 to 145 fall back to entry 1 instead of failing; 0 and 146 are the nearest
    // ones on either side.
    EXPECT_EQ(a.FindFoundationConfig(0).GetName(), "BCIN_1");
    EXPECT_EQ(a.FindFoundationConfig(146).GetName(), "BCIN_1");
    EXPECT_EQ(a.FindFoundationConfig(145).GetName(), "BBEA_2");
    EXPECT_EQ(a.FindFoundationConfigByCode("SCB", 9).m_nIndex, 40);
    // There is no SCB 7, so the answer is entry 1, which is BCIN_1. A caller can tell a miss from
    // a hit only by comparing the code it gets back.
    EXPECT_EQ(a.FindFoundationConfigByCode("SCB", 7).m_nIndex, 1);
    EXPECT_EQ(a.FindFoundationConfigByCode("scb", 9).m_nIndex, 1);  // codes compare exactly
    // The 99 put in beforehand must vanish: the list is replaced, not added to. A code without
    // entries therefore leaves it empty, with no fall-back to entry 1.
    std::vector<int> got{99};
    a.ListFoundationConfigs("BCIB", -1, 0, got);
    EXPECT_EQ(got, (std::vector<int>{19, 20, 21, 22, 23, 24, 118, 119, 124, 125}));
    a.ListFoundationConfigs("SCB", 0, 1, got);
    EXPECT_EQ(got, (std::vector<int>{56, 57, 58, 59}));
    a.ListFoundationConfigs("XXX", 0, 0, got);
    EXPECT_TRUE(got.empty());
}

TEST(ShellFoundation, TableIsWholeAndUnique) {
    const auto& t = FoundationConfigTable();
    ASSERT_EQ(t.size(), 145u);
    std::set<std::string> names;
    for (std::size_t k = 0; k < t.size(); ++k) {
        EXPECT_EQ(t[k].m_nIndex, int(k) + 1);
        // insert() reports false for a name that is already in the set, so a duplicate fails here
        // and is printed.
        EXPECT_TRUE(names.insert(t[k].GetName()).second) << t[k].GetName();
        // A metric picture is required of each entry; the imperial one may be 0.
        EXPECT_GT(t[k].m_nBitmapSI, 0);
    }
}

// F comes before E in the constructor; entry 5 (BCEN 1) has E = 1, F = 3.
TEST(ShellFoundation, AttributesInTheirPlaces) {
    const CFoundationConfig& c = FindFoundationConfig(5);
    // Position 4 holds E and position 5 holds F. If the constructor's two arguments were swapped,
    // the 1 and the 3 would change places here.
    const int want[7] = {-1, 0, 1, 0, 1, 3, 1};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(c.m_nAttr[k], want[k]) << k;
    // A copy must carry the name, the seven attributes and both picture numbers.
    const CFoundationConfig copy(FindFoundationConfig(40));
    EXPECT_EQ(copy.GetName(), "SCB_9");
    const int want40[7] = {0, 4, 2, 2, 0, 0, 3};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(copy.m_nAttr[k], want40[k]) << k;
    EXPECT_EQ(copy.m_nBitmapSI, 354);
    EXPECT_EQ(copy.m_nBitmapImperial, 416);
}

TEST(ShellFoundation, PictureFollowsTheDocumentUnits) {
    const CFoundationConfig& two = FindFoundationConfig(2);  // 328, imperial 387
    const CFoundationConfig& one = FindFoundationConfig(1);  // 330, no imperial picture
    EXPECT_EQ(two.GetBitmapId(), 328);
    // In force until the end of the test. US units take the imperial picture, 387 for entry 2,
    // while entry 1 has none and keeps its metric 330.
    ScopedUnits us(US);
    EXPECT_EQ(two.GetBitmapId(), 387);
    EXPECT_EQ(one.GetBitmapId(), 330);
}

TEST(ShellFoundation, DefaultInsulationByKind) {
    struct Case {
        int index;
        float metric;
    };
    // BWIN (W), BCIN (C), BBIB (B), SCA (C); the slab's "C" is its second letter.
    const Case cases[] = {{14, 0.006f}, {1, 0.346f}, {79, 0.006f}, {60, 0.346f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(FindFoundationConfig(c.index).GetDefaultRsi(), c.metric);
    // From here on the metric value is divided by 0.1761101, the RSI value of one imperial R unit,
    // so 0.346 becomes about 1.9647.
    ScopedUnits imperial(Imperial);
    EXPECT_FLOAT_EQ(FindFoundationConfig(14).GetDefaultRsi(), 0.006f / 0.1761101f);  // 0.0340696
    EXPECT_FLOAT_EQ(FindFoundationConfig(1).GetDefaultRsi(), 0.346f / 0.1761101f);   // 1.964680
    // A code with another second letter takes 0.176.
    const CFoundationConfig odd(1, "SXN", 1, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    EXPECT_FLOAT_EQ(odd.GetDefaultRsi(), 0.176f / 0.1761101f);
}

TEST(ShellFoundation, KindNames) {
    std::string err;
    ASSERT_TRUE(dv::load_program_resources(RUVOVAR_SOURCE_DIR "/data/resources", &err)) << err;
    dv::set_language(dv::English);
    EXPECT_EQ(FindFoundationConfig(60).GetKindName(), dv::load_string(5466));  // SCA
    EXPECT_EQ(FindFoundationConfig(60).GetKindName(), "Concrete");
    EXPECT_EQ(FindFoundationConfig(14).GetKindName(), "Wood");               // BWIN: 5467
    EXPECT_EQ(FindFoundationConfig(79).GetKindName(), "Concrete and wood");  // BBIB: 5468
    EXPECT_EQ(CFoundationConfig(1, "SXN", 1, 0, 0, 0, 0, 0, 0, 0, 1, 0).GetKindName(), "Unknown");
    dv::set_language(dv::French);
    EXPECT_EQ(FindFoundationConfig(14).GetKindName(), "Bois");
    // Language and resources are shared by the whole process, so they are put back for the tests
    // that follow.
    dv::set_language(dv::English);
    dv::reset_resources();
    dv::unregister_strings("program");
}

// Every picture of the table, metric and imperial, resolves to a file.
TEST(ShellFoundation, EveryPictureResolves) {
    std::string err;
    ASSERT_TRUE(dv::load_program_resources(RUVOVAR_SOURCE_DIR "/data/resources", &err)) << err;
    for (const CFoundationConfig& c : FoundationConfigTable())
        for (int id : {c.m_nBitmapSI, c.m_nBitmapImperial}) {
            // 0 stands for "no imperial picture" and has no file to look for.
            if (id == 0) continue;
            const std::string path = dv::find_picture(unsigned(id));
            EXPECT_FALSE(path.empty()) << c.GetName() << " picture " << id;
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        }
    dv::reset_resources();
    dv::unregister_strings("program");
}

class ShellFoundationCore : public coretest::CoreTest {};

// Entry k's name is the name of the core's parameter set k.
TEST_F(ShellFoundationCore, NamesEqualTheCoresParameterSets) {
    boot_bundled();
    // Stops the test if the core holds another number of sets, before the loop reads names by
    // number.
    ASSERT_EQ(qor::DIRWTH.NPARM, 145);
    // Both sides count from 1, so k needs no shift. The core's name is trimmed before it is
    // compared.
    for (int k = 1; k <= 145; ++k) EXPECT_EQ(FindFoundationConfig(k).GetName(), qor::PARMCH.BSMNAM(k).trimmed()) << k;
}

}  // namespace
