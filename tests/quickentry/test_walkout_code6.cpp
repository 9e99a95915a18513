// The wizard's last walkout choice, 6 (a level end on a shallow
// foundation): the heights its builder gives the walkout, with and without
// a pony wall.
#include "test_common.h"

#include <fstream>
#include <sstream>
#include <string>

#include "builder_internal.h"
#include "core_test.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "zezideda/transfer.h"

namespace {
using namespace qor;

class WalkoutCode6 : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
    }
    // The bundled bungalow's answers with the foundation answer 6 and the
    // pony-wall answer given, built: the status of QORWIZARD 1, then 2.
    static rt::int32 build_walkout(const char* pony) {
        std::ifstream in(std::string(RUVOVAR_SOURCE_DATA) + "/wizard/bungalow_basement.txt", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        std::string t = s.str();
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"\ni 8 2\n", "\ni 8 6\n"}, {"\ni 25 2\n", pony}}) {
            const std::size_t at = t.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) t.replace(at, from.size(), to);
        }
        const WizardAnswers a = read_wizard_answers(t);
        EXPECT_EQ(a.error, "");
        CString key(a.key);
        EXPECT_EQ(TransferLibraryRCDtoCMN(CString((bundled() / "Dat" / "Vovad.ero").string()), key, int(a.number)), 1);
        rt::int32 st = 0;
        QORWIZARD(1, st);
        if (st == 0) QORWIZARD(2, st);
        return st;
    }
};

// Worked by hand from the bungalow's 12 m x 9 m plan: the wizard gives a
// walkout wall H = 2.6 m, 1.3 m of it below grade at the buried end of
// both long walls (d1 = d4), none at the open end (d2 = d3 = 0), the
// walkout's lengths the plan less the foundation wall's 0.61 m (L1 = 9 -
// 1.22 = 7.78 m, L2 = 12 - 1.22 = 10.78 m, L3 = L4 = 9 / 3 - 0.61 = 2.39 m):
// - without a pony wall (answer 25 = 2) the walkout of a level end (type
//   2): no pony wall, d5 = 0;
// - with one (answer 25 = 1) the level end with a pony wall (type 4): d5 =
//   0.6 m of concrete above grade, the pony wall H - d1 - d5 = 0.7 m over
//   it, its top d5 + 0.7 = 1.3 m up the wall; its area (H - d1 - d5)(2 L3 +
//   L2) + H (L2 + 2 L4) + (L1 - L3 - L4)(2 H - d1 - 2 d5) = 0.7 x 15.56 +
//   2.6 x 15.56 + 3.0 x 2.7 = 59.448 m2, entered 59.448 / (2 x 18.56) =
//   1.60151 m high on the 37.12 m perimeter.
TEST_F(WalkoutCode6, HeightsWithAndWithoutAPonyWall) {
    struct Case {
        const char* pony;
        int type;
        float d5, ponyHeight, ponyTop, ponyArea, ponyEntry;
    };
    const Case cases[] = {{"\ni 25 2\n", 2, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                          {"\ni 25 1\n", 4, 0.6f, 0.7f, 1.3f, 59.448f, 1.60151f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(build_walkout(c.pony), 0);
        const auto& R = QEM001.QEMREL;
        const auto& F = BSMT96;
        EXPECT_EQ(F.IFNDATN(1, 1), 7);
        EXPECT_EQ(F.IFNDATN(1, 4), c.type);
        EXPECT_FLOAT_EQ(F.RFNDATN(1, 1), 2.6f);
        EXPECT_FLOAT_EQ(F.RFNDATN(1, 2), 1.3f);
        EXPECT_FLOAT_EQ(F.RFNDATN(1, 3), 0.0f);
        EXPECT_FLOAT_EQ(F.RFNDATN(1, 4), 0.0f);
        EXPECT_FLOAT_EQ(F.RFNDATN(1, 5), 1.3f);
        EXPECT_FLOAT_EQ(F.RFNDATN(1, 9), c.d5);
        EXPECT_NEAR(F.RFNDATN(1, 18), 7.78f, 1e-4f);
        EXPECT_NEAR(F.RFNDATN(1, 28), 10.78f, 1e-4f);
        EXPECT_NEAR(F.RFNDATN(1, 29), 2.39f, 1e-4f);
        EXPECT_NEAR(F.RFNDATN(1, 30), 2.39f, 1e-4f);
        EXPECT_NEAR(R(96), c.ponyHeight, 1e-5f);
        EXPECT_NEAR(R(176), c.ponyTop, 1e-5f);
        EXPECT_FLOAT_EQ(R(177), 2.6f);
        EXPECT_EQ(RAWDAT.NTRIES(15), c.type == 4 ? 1 : 0);
        EXPECT_NEAR(CALDAT.AREA(15), c.ponyArea, 1e-3f);
        EXPECT_NEAR(RAWDAT.WCFREL(15, 1, 1), c.ponyEntry, 1e-4f);
    }
}

}  // namespace
