// Helpers of the foundation tests: the core fixture booted on the bundled
// data (numbered texts and the foundation parameter sets).
#pragma once
#include <array>
#include <cmath>

#include "core_test.h"
#include "qor/foundation.h"

namespace fndtest {
using namespace coretest;
using namespace qor;

class FoundationTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        METSET(1, 'M');
        reset_foundation();
        script.h.shown.clear();
    }
    void TearDown() override {
        reset_foundation();
        CoreTest::TearDown();
    }
    // The simplified model for foundation 1 of type `type`; the four
    // results.
    static std::array<float, 4> model(int c, float H, float D, float L, float W, float OL, float R, float k,
                                      float wt, int type = 2) {
        BSMT96.IFNDATN(1, 1) = type;
        rt::int32 i = 1, cc = c;
        BASESIMP(i, cc, H, D, L, W, OL, R, k, wt);
        return {BSMT96.RFNDATN(1, 10), BSMT96.RFNDATN(1, 11), BSMT96.RFNDATN(1, 12), BSMT96.RFNDATN(1, 13)};
    }
    // A year of twelve 30-day months at -5 C over ground at 6 C, the house
    // at 21 C; with `below` each month's bins below the base hold 0.4 of
    // its hours.
    static void winter_year(bool below = true) {
        for (int m = 1; m <= 12; ++m) {
            CONDAT.DAYMON(m) = 30.0f;
            CONDAT.D(m) = 30.0f * 0.0864f;
            PARM.TMEAN(m) = -5.0f;
            if (below) PARM.NHRBTM(m) = 0.4f;
        }
        PARM.DGT = 6.0f;
        RAWDAT.TIN() = 21.0f;
    }
};

inline ::testing::AssertionResult near_rel(double got, double want, double rel = 2e-4) {
    if (std::fabs(got - want) <= rel * std::max(1e-3, std::fabs(want))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is not " << want;
}

}  // namespace fndtest
