// The bundled foundation parameter sets: the uninsulated twins, the walkout
// slabs and the flags, the configuration numbers the checks name, and the
// load-time refusal of an unusable set.
#include "test_common.h"

#include <cstring>

#include "support.h"

using namespace fndtest;

namespace {

class Params : public FoundationTest {};

std::string name(int c) { return PARMCH.BSMNAM(c).trimmed(); }

TEST_F(Params, TwinsWalkoutSlabsAndFlags) {
    ASSERT_EQ(DIRWTH.NPARM, 145);
    for (int c = 1; c <= 145; ++c) {
        const std::string n = name(c);
        const int twin = PARM.IUNINSUL(c);
        // The twin is one of the five references, whose own twin they are
        // and whose results do not depend on the insulation.
        EXPECT_TRUE(twin == 9 || twin == 10 || twin == 13 || twin == 28 || twin == 29) << n;
        EXPECT_EQ(PARM.IUNINSUL(twin), twin) << n;
        EXPECT_EQ(name(twin)[0], n[0]) << n;
        if (n[0] == 'S') {
            EXPECT_EQ(PARM.WALKSLAB(c), c) << n;
            EXPECT_EQ(PARM.IFNDFLAG(c, 4), 0) << n;
            EXPECT_EQ(PARM.IFNDFLAG(c, 9), 0) << n;
            EXPECT_EQ(PARM.IFNDFLAG(c, 2), n.rfind("SCB", 0) == 0 && PARM.IFNDFLAG(c, 8) == 1 ? 1 : 0) << n;
        } else {
            EXPECT_EQ(name(PARM.WALKSLAB(c))[0], 'S') << n;
            EXPECT_EQ(PARM.IFNDFLAG(c, 4), n[1] == 'W' || n[1] == 'B' ? 1 : 0) << n;
            EXPECT_EQ(PARM.IFNDFLAG(c, 5), n[1] == 'W' ? 1 : 0) << n;
            EXPECT_EQ(PARM.IFNDFLAG(c, 9) != 0, PARM.IFNDFLAG(c, 8) == 1) << n;
            EXPECT_EQ(twin, n[1] != 'C' ? 13 : PARM.IUNINSUL(c)) << n;
        }
        const int T = int(PARM.BSMTP7(39, c) + 0.01f);
        EXPECT_TRUE((T >= 1 && T <= 8) || T == 98 || T == 99) << n;
    }
    for (int twin : {9, 10, 13, 28, 29}) {
        const bool slab = name(twin)[0] == 'S';
        EXPECT_EQ(model(twin, 2.4f, 1.8f, 10, 8, 0, 0.01f, 1.275f, 8, slab ? 3 : 2),
                  model(twin, 2.4f, 1.8f, 10, 8, 0, 3.0f, 1.275f, 8, slab ? 3 : 2))
            << twin;
    }
    // Slabs with a break or skirt and no slab insulation blend with SCN_1
    // or SCN_2; a wood-framed basement with the wood reference.
    EXPECT_EQ(PARM.IUNINSUL(30), 28);
    EXPECT_EQ(PARM.IUNINSUL(33), 29);
    EXPECT_EQ(PARM.IUNINSUL(88), 13);
    EXPECT_EQ(PARM.IUNINSUL(5), 9);    // brick veneer
    EXPECT_EQ(PARM.IUNINSUL(6), 10);   // non-brick
    EXPECT_EQ(PARM.WALKSLAB(121), 107);   // 1.0 m on top, brick
    EXPECT_EQ(PARM.WALKSLAB(68), 30);     // thermal break, no slab insulation
}

TEST_F(Params, ConfigurationNumbersTheChecksName) {
    const std::pair<int, const char*> named[] = {
        {11, "BCCN_1"},  {12, "BCCN_2"},  {28, "SCN_1"},   {29, "SCN_2"},   {30, "SCN_3"},
        {31, "SCN_4"},   {32, "SCN_7"},   {33, "SCN_8"},   {34, "SCB_1"},   {67, "SCA_24"},
        {68, "BCCN_3"},  {69, "BCCB_4"},  {92, "BCCB_8"},  {93, "BCCA_7"},  {94, "BCCA_8"},
        {95, "BCCN_4"},  {96, "BCCN_5"},  {114, "BCCB_9"}, {115, "BCCB_10"}, {116, "BCCA_1"},
        {117, "BCCA_4"},
    };
    for (const auto& [c, n] : named) EXPECT_EQ(name(c), n) << c;
    // The overlap configurations carry the automatic corner type.
    for (int c : {11, 12}) EXPECT_EQ(int(PARM.BSMTP7(39, c) + 0.01f), 99) << c;
    for (int c = 28; c <= 33; ++c) EXPECT_EQ(int(PARM.BSMTP7(39, c) + 0.01f), 98) << c;
}

TEST_F(Params, SetWithoutACornerTypeIsRefusedAtLoad) {
    TempDir home;
    copy_bundled(home.path);
    const fs::path file = home.path / "PARAM8.DAT";
    std::string bytes = read_file(file);
    // Record 1 holds the set count; a39 of set 1 follows its length
    // marker, its name and 38 reals.
    const std::size_t at = 12 + 4 + 8 + 38 * 4;
    ASSERT_GT(bytes.size(), at + 4);
    float a39 = 0;
    std::memcpy(&a39, bytes.data() + at, 4);
    ASSERT_EQ(a39, 3.0f);   // BCIN_1
    a39 = 50.0f;
    std::memcpy(bytes.data() + at, &a39, 4);
    write_file(file, bytes);
    EXPECT_EQ(boot(home.path, home.path), 0);  // the copy is the program folder too
    const std::string why = boot_info().message;
    EXPECT_NE(why.find("PARAM8.DAT"), std::string::npos) << why;
    EXPECT_NE(why.find("set 1:"), std::string::npos) << why;
    EXPECT_NE(why.find("a39"), std::string::npos) << why;
}

}  // namespace
