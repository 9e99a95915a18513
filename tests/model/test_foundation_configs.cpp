// The foundation configurations of the bundled parameter file, read through
// the core's start-up: every set is found again by its code and subtype.
#include "test_common.h"

#include "core_test.h"
#include "model/foundation_data.h"

namespace {
class FoundationConfigs : public coretest::CoreTest {};

TEST_F(FoundationConfigs, EveryBundledSetIsFoundByItsCodeAndSubtype) {
    boot_bundled();
    ASSERT_EQ(qor::DIRWTH.NPARM, 145);
    for (int k = 1; k <= 145; ++k) {
        const FoundationConfig c = FindFoundationConfig(k);
        EXPECT_EQ(c.index, k);
        EXPECT_FALSE(c.code.IsEmpty()) << k;
        EXPECT_GT(c.subtype, 0) << k;
        EXPECT_EQ(FindFoundationConfigByCode(c.code, c.subtype).index, k) << c.code << "_" << c.subtype;
    }
    EXPECT_EQ(FindFoundationConfigByCode("BCNN", 1).index, 9);
    EXPECT_EQ(FindFoundationConfigByCode("SCB", 10).index, 41);

    // Interior wall, exterior wall and floor insulation of a basement.
    struct Case {
        const char* code;
        int subtype;
        bool has[3];
    } cases[] = {{"BCIN", 1, {true, false, false}}, {"BCEN", 1, {false, true, false}},
                 {"BCIB", 1, {true, false, true}}, {"BCCB", 4, {true, true, true}}, {"BCNN", 2, {}}};
    for (const Case& c : cases) {
        CFoundationData f;
        f.configCode = c.code;
        f.configSubtype = static_cast<std::int16_t>(c.subtype);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(f.ConfigHasComponent(n), c.has[n - 1]) << c.code << " " << n;
    }
}
}  // namespace
