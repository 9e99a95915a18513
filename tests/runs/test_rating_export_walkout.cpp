// The rating export of a house with a walkout: the walkout's areas and the
// space heating with the ventilator's energy, as the rating export's own
// runs give them.
#include "test_common.h"

#include <gtest/gtest.h>

#include <vector>

#include "core_test.h"
#include "runs_support.h"
#include "qor/blocks/all.h"
#include "qor/export.h"
#include "qor/calc.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/runs.h"
#include "runs_state.h"

namespace {
using namespace qor;

class RatingExportWalkout : public runstest::RunsTest {};

// The values the row writer gives the selected variables with the run
// values `rx`.
std::vector<float> row_values(std::initializer_list<int> vars, const RExtra& rx) {
    static std::vector<float> got;
    got.clear();
    MCP002.nSelect = 0;
    for (int v : vars) MCP002.IWANT(++MCP002.nSelect) = v;
    start_row();
    const IExtra ix{};
    EXPSS1([](const rt::int32&, std::string_view, const rt::real4& r, const rt::int32&, const rt::int32&) { got.push_back(r); },
           ix, rx, "", "000000");
    return got;
}

// The reference house with its basement made a walkout with a level end
// (type 2) on the same 10.4 m x 8 m plan, 2.44 m high: 1.5 m below grade
// at the buried end of one long wall, 0.5 m at the other's, none at the
// open end; 3 m at full depth, the last 4 m level; its stored area (the
// walkout's value 32) 5.5 m2.  Worked by hand:
// - WalkoutArea, the stored area and the area above grade: 2 H (L1 + L2)
//   - (d1 + d4) / 2 (L1 + L2 + L3 - L4) = 4.88 x 18.4 - 1.0 x 17.4 =
//   72.392 m2, with 5.5: 77.892 m2;
// - Extra14, the space heating of the rating run (MJ) and its
//   ventilator's energy at 3.6 MJ a kWh: the reference house's heat
//   recovery ventilator uses 143.06 kWh, 515.0 MJ over its space heating.
TEST_F(RatingExportWalkout, WalkoutAreaAndExtra14OfTheRatingRun) {
    auto& F = BSMT96;
    ASSERT_EQ(F.IFNDATN(1, 1), 2) << "the reference house's basement";
    F.IFNDATN(1, 1) = 7, F.IFNDATN(1, 4) = 2;
    F.RFNDATN(1, 1) = 2.44f, F.RFNDATN(1, 2) = 1.5f, F.RFNDATN(1, 3) = 0, F.RFNDATN(1, 4) = 0, F.RFNDATN(1, 5) = 0.5f;
    F.RFNDATN(1, 9) = 0, F.RFNDATN(1, 18) = 10.4f, F.RFNDATN(1, 28) = 8, F.RFNDATN(1, 29) = 3, F.RFNDATN(1, 30) = 4;
    F.RFNDATN(1, 32) = 5.5f;
    rt::int32 st = 0;
    for (const char* n : {"Base.hdf", "Upgraded.hdf"}) {
        FILNAM.HFILE1 = stored(n);
        HSEHND(3, st);
        ASSERT_EQ(st, 1);
    }
    PFILE1.FILELIST(1) = stored("Base.hdf");
    PFILE1.FILELIST(2) = stored("Upgraded.hdf");
    UPGRPT(st);
    ASSERT_EQ(st, 1) << (boxes() ? last_box() : "");
    const RExtra rx = runsst::st().rextra;
    EXPECT_NEAR(rx(65), 77.892f, 1e-3f);
    // The base house in the rating mode, as the export's last run takes it.
    FILNAM.HFILE1 = stored("Base.hdf");
    HSEHND(2, st);
    ASSERT_EQ(st, 1);
    RAWDAT.GENDES(87) = 2;
    RAWDAT.GENDES(100) = 100;
    SETFUELRATE();
    RAWDAT.GENDES(99) = 1;
    rt::int32 mode = 3;
    CALRPT(mode);
    RAWDAT.GENDES(99) = 0;
    ASSERT_GT(RAWDAT.GENDES(13), 0);
    const float kwh = HRVDAT.HRVANNKWH(), heating = SUMMR1.SPCON;
    EXPECT_GT(kwh, 100.0f) << "a ventilator whose energy the sum shows";
    EXPECT_GT(heating, 1000.0f);
    EXPECT_NEAR(rx(14), heating + kwh * 3.6f, 0.05f);
    // The row writer's Extra14 and WalkoutArea are those run values.
    EXPECT_EQ(AUDECM.VARLIST(264).trimmed(), "Extra14");
    EXPECT_EQ(AUDECM.VARLIST(434).trimmed(), "WalkoutArea");
    const std::vector<float> row = row_values({264, 434}, rx);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0], rx(14));
    EXPECT_EQ(row[1], rx(65));
}

}  // namespace
