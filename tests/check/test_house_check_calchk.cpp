// The air-tightness check: volumes, air-leakage inputs and the inputs of
// the infiltration model; its installation in the equipment service.
#include "test_common.h"

#include <cmath>
#include <vector>

#include "house_check_fixture.h"
#include "qor/windows.h"

namespace {
using namespace hctest;

// CALCHK works on the global house tables, so each test sets its inputs there, calls run and reads
// the results back from RAWDAT and CALDAT. What one run writes is still there for the next, which
// is why some tests clear LEAKAR before running again.
class AirLeakage : public HouseCheck {
protected:
    // The common case has a blank house type, 3 air changes and no leakage area, so CALCHK has to
    // derive the area itself. GENDES(58) = 1 selects the 10 Pa reference pressure and 2 selects 4
    // Pa.
    void SetUp() override {
        HouseCheck::SetUp();
        METSET(1, 'M');
        RAWCHR.IUNITS() = "M";
        RAWCHR.HSETYP() = " ";
        RAWDAT.AIR50P = 3;
        RAWDAT.LEAKAR = 0;
        RAWDAT.GENDES(58) = 1;
    }
    rt::int32 status = -1, alert = 0;
    // Both outputs are preset, so a status that CALCHK leaves untouched shows up as -1. For an
    // exponent out of range, modes 1 and 10 return the same status and alert, but only mode 1
    // shows a box.
    rt::int32 run(rt::int32 check) {
        status = -1;
        alert = 0;
        CALCHK(check, status, alert);
        return status;
    }
};

TEST_F(AirLeakage, VolumesAtEveryCall) {
    RAWDAT.HSEVOL = 0;
    run(3);
    EXPECT_FLOAT_EQ(RAWDAT.HSEVOL, 10.0f);
    EXPECT_FLOAT_EQ(CALDAT.VolHse, 10.0f);
    // NaN makes every ordered comparison false, so a plain "less than 10" test would let it
    // through. It has to end at the 10 m3 minimum, as zero does.
    RAWDAT.HSEVOL = std::nanf("");
    run(99);
    EXPECT_FLOAT_EQ(RAWDAT.HSEVOL, 10.0f);
    EXPECT_EQ(status, 1);

    // A heated enclosed crawl space: the first one leaves the model volume.
    RAWDAT.HSEVOL = 300;
    RAWCHR.BSMINS(1) = "I";
    RAWCHR.CSBSMT(1) = "H";
    RAWCHR.CSBSMT(2) = "C";
    BSMT96.IFNDATN(2, 1) = 4;
    // The crawl space takes away height times floor area, 1 x (10 x 8) = 80 m3, so 300 becomes
    // 220. Row 3 would take away another 50 m3 if it counted too.
    BSMT96.RFNDATN(2, 1) = 1;
    BSMT96.RFNDATN(2, 4) = 10;
    BSMT96.RFNDATN(2, 18) = 8;
    BSMT96.IFNDATN(3, 1) = 5;
    BSMT96.RFNDATN(3, 1) = 1;
    BSMT96.RFNDATN(3, 5) = 50;
    run(3);
    EXPECT_FLOAT_EQ(CALDAT.VolHse, 220.0f);
    EXPECT_FLOAT_EQ(RAWDAT.HSEVOL, 300.0f);
    // With this code the area in column 5 replaces the product of the two sides, so the volume is
    // 300 - 30 x 1 = 270.
    BSMT96.IFNDATN(2, 12) = 2;  // floor area given
    BSMT96.RFNDATN(2, 5) = 30;
    run(3);
    EXPECT_FLOAT_EQ(CALDAT.VolHse, 270.0f);
    // An open crawl space counts only on request.
    RAWCHR.CSBSMT(2) = "O";
    run(3);
    EXPECT_FLOAT_EQ(CALDAT.VolHse, 300.0f);
    RAWDAT.GENDES(127) = 1;
    run(3);
    EXPECT_FLOAT_EQ(CALDAT.VolHse, 270.0f);
    // Never below 10 m3.
    BSMT96.RFNDATN(2, 5) = 1000;
    // The subtraction alone would give 300 - 1000 = -700.
    run(3);
    EXPECT_FLOAT_EQ(CALDAT.VolHse, 10.0f);
}

TEST_F(AirLeakage, LeakageAreaFromTheAirChangeAtTenPascals) {
    EXPECT_EQ(run(1), 1);
    // The area is 0.373398 x 3 x 300 = 336.06 cm2. The exponent is ln(3 x 300 x 1.1155 / 336.06) /
    // ln 5, where 5 is 50 Pa over 10 Pa. Air change and volume cancel, so an area derived this way
    // gives an exponent of about 0.680 whatever the house.
    const double l = 0.373398 * 3.0 * 300;
    const double n = std::log(1.1155 / 0.373398) / std::log(5.0);
    EXPECT_NEAR(n, 0.680, 0.0005);
    EXPECT_NEAR(RAWDAT.LEAKAR, l, 1e-3);
    EXPECT_NEAR(CALDAT.LEAKAC, l, 1e-3);
    EXPECT_NEAR(CALDAT.FLOEXN, n, 1e-5);
    // The coefficient is tied to the exponent just found: 336.06 / (12699.1 x 10^0.18) is about
    // 0.01748.
    EXPECT_NEAR(CALDAT.FLOCOF, l / (12699.1 * std::pow(10.0, n - 0.5)), 1e-7);
    EXPECT_FLOAT_EQ(RAWDAT.AIR50P, 3.0f);
    EXPECT_EQ(alert, 0);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(AirLeakage, LeakageAreaFromTheAirChangeAtFourPascals) {
    RAWDAT.GENDES(58) = 2;
    EXPECT_EQ(run(10), 1);
    const double l = 0.316624 * 3.0 * 300;
    // At 4 Pa the derived area is 284.96 cm2 and the pressure ratio is 50 / 4 = 12.5. The exponent
    // still comes to about 0.680, but the coefficient now uses 4 as the base of its power.
    const double n = std::log(3.0 * 300 * 1.76376 / l) / std::log(50.0 / 4.0);
    EXPECT_NEAR(RAWDAT.LEAKAR, l, 1e-3);
    EXPECT_NEAR(CALDAT.FLOEXN, n, 1e-5);
    EXPECT_NEAR(CALDAT.FLOCOF, l / (12699.1 * std::pow(4.0, n - 0.5)), 1e-7);
    // A measured leakage area is kept and sets the exponent.
    RAWDAT.GENDES(58) = 1;
    // A nonzero area is taken as given, so the exponent now depends on the house: ln(1003.95 /
    // 400) / ln 5 is about 0.572.
    RAWDAT.LEAKAR = 400;
    EXPECT_EQ(run(1), 1);
    EXPECT_FLOAT_EQ(RAWDAT.LEAKAR, 400.0f);
    EXPECT_NEAR(CALDAT.FLOEXN, std::log(3.0 * 300 * 1.1155 / 400) / std::log(5.0), 1e-5);
}

TEST_F(AirLeakage, BlowerDoorTestWithoutLeakageAreaFails) {
    RAWDAT.GENDES(103) = 1;
    // These two values differ from anything the derivation would give, so finding them unchanged
    // afterwards shows that the failed check did not recompute the flow law.
    CALDAT.FLOCOF = 0.25f;
    CALDAT.FLOEXN = 0.66f;
    EXPECT_EQ(run(1), 0);
    EXPECT_EQ(alert, 1075);
    EXPECT_EQ(boxes_with("blower-door test"), 1) << all_boxes();
    EXPECT_FLOAT_EQ(RAWDAT.LEAKAR, 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.AIR50P, 3.0f);
    EXPECT_FLOAT_EQ(CALDAT.FLOCOF, 0.25f);
    EXPECT_FLOAT_EQ(CALDAT.FLOEXN, 0.66f);
    EXPECT_EQ(run(10), 0);
    EXPECT_EQ(alert, 1075);
}

TEST_F(AirLeakage, TabledTypeTakesItsValues) {
    // The letters are indexed from 0 and the table columns from 1, so letter 1 belongs to column 2
    // of HSEVNT.
    RAWCHR.HSETYP() = std::string(1, CTLCHR.ABCD[1]);
    // Unlike with a blank type, a given area is not kept here: the table sets the air change, the
    // flow law and the area.
    RAWDAT.LEAKAR = 123;
    EXPECT_EQ(run(1), 1);
    EXPECT_FLOAT_EQ(RAWDAT.AIR50P, 4.55f);
    EXPECT_FLOAT_EQ(CALDAT.FLOEXN, CONDAT.HSEVNT(2, 2));
    EXPECT_FLOAT_EQ(CALDAT.FLOCOF, CONDAT.HSEVNT(1, 2) * 300);
    // This is the coefficient formula solved for the area. The tabled coefficient is per m3 of
    // house volume, hence the factor 300.
    const double l = CONDAT.HSEVNT(1, 2) * 300 * 12699.1 * std::pow(10.0, CONDAT.HSEVNT(2, 2) - 0.5);
    EXPECT_NEAR(RAWDAT.LEAKAR, l, 1e-2);
    EXPECT_NEAR(CALDAT.LEAKAC, l, 1e-2);
    // The bundled coefficients give each type its tabled air change at 50 Pa.
    for (int p = 1; p <= 4; ++p)
        EXPECT_NEAR(CONDAT.HSEVNT(1, p) * 3600 * std::pow(50.0, CONDAT.HSEVNT(2, p)), CONDAT.ACR50P(p), 1e-3) << p;
}

TEST_F(AirLeakage, ReferencePressureOutOfRange) {
    RAWDAT.GENDES(58) = 5;
    run(1);
    EXPECT_EQ(RAWDAT.GENDES(58), 1);
    EXPECT_EQ(boxes(), 0);
    RAWCHR.HSETYP() = std::string(1, CTLCHR.ABCD[1]);
    // The first run has put the code back to 1, so it is spoiled again. For a tabled type the bad
    // code is reported in a box but left as it is, and the check still passes.
    RAWDAT.GENDES(58) = 5;
    EXPECT_EQ(run(1), 1);
    EXPECT_EQ(RAWDAT.GENDES(58), 5);
    EXPECT_EQ(last_box(), std::string("debug-->RAWDAT.GenDes[58-1] is out of range (1 or 2) =   5  HSETYP =") +
                              CTLCHR.ABCD[1] + "   2");
}

TEST_F(AirLeakage, ExponentOutOfRangeFails) {
    RAWDAT.LEAKAR = 50;  // exponent ln(3 x 300 x 1.1155 / 50) / ln 5 = 1.87
    EXPECT_EQ(run(10), 0);
    EXPECT_EQ(alert, 1);
    EXPECT_EQ(boxes(), 0);
    // The failing exponent stays in CALDAT, so a caller must look at the status before using it.
    EXPECT_GT(CALDAT.FLOEXN, 1.0f);
    EXPECT_FLOAT_EQ(RAWDAT.LEAKAR, 50.0f);
    EXPECT_EQ(run(1), 0);
    EXPECT_EQ(alert, 1);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("flow exponent they give lies outside 0.5 to 1"), std::string::npos) << last_box();
    // The 0P ends the 1P scale factor, which would otherwise carry over to the F8.3 field and
    // print the exponent ten times too large.
    EXPECT_NE(last_box().find(rt::fwrite("(' Flow coefficient',1PE12.4,', flow exponent',0PF8.3)",
                                         {CALDAT.FLOCOF, CALDAT.FLOEXN})),
              std::string::npos)
        << last_box();
    // An exponent below 0.5 fails too.
    RAWDAT.LEAKAR = 2000;
    // The exponent here is negative: ln(1003.95 / 2000) / ln 5 is about -0.43.
    EXPECT_EQ(run(10), 0);
    EXPECT_LT(CALDAT.FLOEXN, 0.5f);
}

TEST_F(AirLeakage, WizardBuildUsesItsOwnExponent) {
    DEVICE.IODFLT(23) = 2001;
    QEM001.QEMOPT(152) = 1;
    QEM001.QEMREL(243) = 0.6f;
    EXPECT_EQ(run(1), 1);
    // With an exponent of 0.6, c is about 0.4247 and the area about 382 cm2. Put back into the
    // usual formula, ln(1003.95 / 382.2) / ln 5 returns 0.600.
    const double c = 12.699144 * std::pow(10.0, 0.1) / (3.6 * std::pow(50.0, 0.6));
    EXPECT_NEAR(RAWDAT.LEAKAR, c * 3 * 300, 1e-2);
    EXPECT_NEAR(CALDAT.FLOEXN, 0.6, 1e-4);  // the flow law gives the exponent back
    // An exponent out of 0.5..0.999 counts as 0.68.
    QEM001.QEMREL(243) = 1.2f;
    // The first run stored its area here. It is cleared so that the second run derives a new one
    // from the replaced exponent.
    RAWDAT.LEAKAR = 0;
    EXPECT_EQ(run(1), 1);
    EXPECT_NEAR(CALDAT.FLOEXN, 0.68, 1e-4);
}

TEST_F(AirLeakage, HeightsAndGivenDistribution) {
    RAWDAT.GENDES(2) = 9;  // counts as code 2
    RAWDAT.AIM2R(2) = 0;
    RAWDAT.AIM2R(4) = 2;
    RAWDAT.AIM2R(5) = 1;
    RAWDAT.AIM2R(6) = 1;
    RAWDAT.AIM2DES(2) = -1;
    RAWDAT.AIM2DES(3) = 3;
    EXPECT_EQ(run(1), 1);
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(2), 4.25f);
    // The third value is the second plus 1.5, here 4.25 + 1.5.
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(3), 5.75f);
    EXPECT_EQ(RAWDAT.GENDES(2), 9);
    // The three given parts are scaled to sum to 1: 2, 1 and 1 are each divided by 4. GENDES(16)
    // stays 0, which marks them as given.
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(4), 0.5f);
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(5), 0.25f);
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(6), 0.25f);
    EXPECT_EQ(RAWDAT.GENDES(16), 0);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(RAWDAT.AIM2DES(k), k == 3 ? 3 : 1) << k;
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(1), 10.0f);
    // Default heights of each storeys code; a given height stays.
    const rt::real4 heights[] = {3.0f, 4.25f, 5.5f, 6.75f, 8.0f};
    for (int s = 0; s <= 5; ++s) {
        RAWDAT.GENDES(2) = rt::int16(s);
        // A height of 0.1 is too low to count as given. Codes 0 and 1 both give 3.0, and each
        // further code adds 1.25, up to 8.0 for code 5.
        RAWDAT.AIM2R(2) = 0.1f;
        run(1);
        EXPECT_FLOAT_EQ(RAWDAT.AIM2R(2), heights[s < 1 ? 0 : s - 1]) << s;
    }
    RAWDAT.AIM2R(2) = 7.1f;
    RAWDAT.AIM2R(1) = 0;
    RAWCHR.IUNITS() = "I";
    run(1);
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(2), 7.1f);
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(3), 8.6f);
    // Only this value follows the unit letter: 10 m is 32.808 ft. The two heights above stay in
    // metres.
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(1), 32.808f);
}

TEST_F(AirLeakage, DefaultDistributionByHouseTypeAndFoundation) {
    struct Fnd {
        int type;
        rt::real4 depth, area, l1, l2;
    };
    // The expected c, w and f are AIM2R(4) to AIM2R(6) and sum to 1. For house type 1 a basement
    // 1.5 deep moves 0.05 from f to w, while one 0.5 deep does not. The walkout's area is l1 x l2
    // = 100, so it outweighs a crawl space of 50 but not one of 150.
    struct Case {
        const char* what;
        rt::int16 house;
        std::vector<Fnd> fnd;
        rt::real4 c, w, f;
    } cases[] = {
        {"none", 1, {}, 0.2f, 0.6f, 0.2f},
        {"deep basement", 1, {{2, 1.5f, 80, 0, 0}}, 0.2f, 0.65f, 0.15f},
        {"shallow basement", 1, {{2, 0.5f, 80, 0, 0}}, 0.2f, 0.6f, 0.2f},
        {"walkout alone", 1, {{7, 1.5f, 0, 10, 10}}, 0.2f, 0.65f, 0.15f},
        {"walkout largest", 1, {{4, 0, 50, 0, 0}, {7, 1.5f, 0, 10, 10}}, 0.2f, 0.6f, 0.2f},
        {"crawl space largest", 1, {{4, 0, 150, 0, 0}, {7, 1.5f, 0, 10, 10}}, 0.15f, 0.6f, 0.25f},
        {"no area at all", 1, {{4, 0, 0, 0, 0}, {3, 0, 0, 0, 0}}, 0.2f, 0.6f, 0.2f},
        {"type 2, deep basement", 2, {{2, 1.5f, 80, 0, 0}}, 0.2f, 0.6f, 0.2f},
        {"type 7 counts as 1", 7, {{2, 1.5f, 80, 0, 0}}, 0.2f, 0.65f, 0.15f},
        {"type 3", 3, {{2, 1.5f, 80, 0, 0}}, 0.3f, 0.5f, 0.2f},
    };
    for (const auto& c : cases) {
        // Foundations left from the previous case would otherwise take part in the choice of the
        // largest.
        for (int i = 1; i <= 24; ++i) BSMT96.IFNDATN(i, 1) = 0;
        int i = 5;
        for (const auto& f : c.fnd) {
            BSMT96.IFNDATN(i, 1) = f.type;
            BSMT96.RFNDATN(i, 2) = f.depth;
            BSMT96.RFNDATN(i, 5) = f.area;
            BSMT96.RFNDATN(i, 18) = f.l1;
            BSMT96.RFNDATN(i, 28) = f.l2;
            ++i;
        }
        RAWDAT.GENDES(1) = c.house;
        RAWDAT.GENDES(2) = 3;
        RAWDAT.GENDES(16) = 1;
        // With GENDES(16) = 1 the default must replace this value, although it is large enough to
        // count as a given part.
        RAWDAT.AIM2R(4) = 0.9f;
        EXPECT_EQ(run(1), 1) << c.what;
        EXPECT_FLOAT_EQ(RAWDAT.AIM2R(4), c.c) << c.what;
        EXPECT_FLOAT_EQ(RAWDAT.AIM2R(5), c.w) << c.what;
        EXPECT_FLOAT_EQ(RAWDAT.AIM2R(6), c.f) << c.what;
    }
    // Fractions summing to less than 0.05 take the default too.
    RAWDAT.GENDES(16) = 0;
    RAWDAT.AIM2R(4) = 0.01f;
    RAWDAT.AIM2R(5) = 0.01f;
    RAWDAT.AIM2R(6) = 0.01f;
    run(1);
    EXPECT_EQ(RAWDAT.GENDES(16), 1);
    // The house type is still 3 from the last case, hence 0.5 rather than 0.6.
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(5), 0.5f);
}

TEST_F(AirLeakage, InstalledAsTheEquipmentServiceCheck) {
    install_check_steps();
    rt::FArray<rt::int32, 16> iv{};
    rt::FArray<rt::real4, 16> rv{};
    rv(1) = 300;
    rv(2) = 3;
    rv(3) = 0;
    iv(4) = 1;
    iv(5) = ' ';
    iv(9) = 1;
    SPCE03(2, iv, rv);
    EXPECT_EQ(iv(6), 0);
    EXPECT_NEAR(rv(3), 0.373398 * 3 * 300, 1e-3);
    EXPECT_FLOAT_EQ(rv(2), 3.0f);
    // Imperial: volume in ft3, leakage area in in2.
    iv(9) = 2;
    rv(1) = 300 * 35.314671f;
    // The call returns its area in this same element, so it must be zeroed or the metric result
    // would be read as a given area in in2.
    rv(3) = 0;
    SPCE03(2, iv, rv);
    EXPECT_EQ(iv(6), 0);
    EXPECT_NEAR(rv(3), 0.373398 * 3 * 300 * 0.155, 1e-2);
    EXPECT_NEAR(CALDAT.FLOEXN, std::log(1.1155 / 0.373398) / std::log(5.0), 1e-4);
    iv(9) = 1;
    rv(1) = 300;
    iv(7) = 1;  // blower-door values without a leakage area
    rv(3) = 0;
    SPCE03(2, iv, rv);
    EXPECT_EQ(iv(6), 1075);
    // The installed check is global and outlives the test, so it is removed here.
    set_air_leakage_check(nullptr);
}

}  // namespace
