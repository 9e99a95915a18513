// The balance's sub-models: gain utilisation, temperature bins, ground-wave
// coefficients, the heat-recovery ventilator, hot water and AIM-2.
#include "test_common.h"

#include <cmath>
#include <functional>
#include <numeric>

#include "balance_fixture.h"
#include "qor/calc.h"

namespace {
using namespace qor;
using baltest::BalanceTest;

using Utilisation = BalanceTest;

TEST_F(Utilisation, InternalGainsFollowTheFixedCurve) {
    struct Case {
        float gain, load, expected;
    } cases[] = {
        {50, 100, 47.5f},          // r = 0.5: 95 % used
        {1000, 100, 100},          // r = 10: capped by the load
        {200, 100, 94.552864f},    // r = 2, on the curve
        {10, 100, 9.5f},           // r < 0.5
    };
    for (const auto& c : cases) {
        float u = -1;
        ISGAIN(1, c.gain, c.load, 0.0f, u);
        EXPECT_NEAR(u, c.expected, 1e-3f) << c.gain << " / " << c.load;
    }
}

TEST_F(Utilisation, SolarGainsInterpolateBetweenStorageRows) {
    RAWDAT.GENDES(15) = 2;
    float u = 0;
    // x = 50 MJ/day x 11.5741 / 1000 W, y = 24 x 10 / 50 = 4.8 h: rows of 2.6 and 7.2 h.
    ISGAIN(2, 50.0f, 1000.0f, 10.0f, u);
    EXPECT_NEAR(u, 487.932f, 0.01f);
    // Below x = 0.1 every gain is used.
    ISGAIN(2, 5.0f, 1000.0f, 10.0f, u);
    EXPECT_NEAR(u, 5.0f * 11.5741f, 1e-3f);
    // The storage ratio on a row gives that row's value; beyond 10.6 the
    // last two rows are extended; no storage gives the ratio itself.
    float f = 0;
    GAINUT(0.8f, 7.2f, 3, f);
    EXPECT_NEAR(f, 0.686307f, 1e-5f);
    GAINUT(0.8f, 10.6f, 3, f);
    EXPECT_NEAR(f, 0.712203f, 1e-5f);
    GAINUT(0.8f, 12.0f, 3, f);
    EXPECT_NEAR(f, 0.722866f, 1e-5f);
    GAINUT(0.8f, 0.0f, 3, f);
    EXPECT_FLOAT_EQ(f, 0.8f);
    // However large the gain, never more than the load.
    GAINUT(50.0f, 3.0f, 1, f);
    EXPECT_LE(f, 1.0f);
    // Mass levels: 0 counts as 1, 7 as 3.
    float a = 0, b = 0;
    RAWDAT.GENDES(15) = 0;
    ISGAIN(2, 50.0f, 1000.0f, 10.0f, a);
    GAINUT(50.0f * 11.5741f / 1000.0f, 4.8f, 1, b);
    EXPECT_FLOAT_EQ(a, 1000.0f * b);
    RAWDAT.GENDES(15) = 7;
    ISGAIN(2, 50.0f, 1000.0f, 10.0f, a);
    GAINUT(50.0f * 11.5741f / 1000.0f, 4.8f, 3, b);
    EXPECT_FLOAT_EQ(a, 1000.0f * b);
}

using Bins = BalanceTest;

TEST_F(Bins, StandardDistributionAndACutMonth) {
    NORBIN(-1, 0.0f);
    EXPECT_EQ(AUDECM.NBINS, 31);
    float sum = 0;
    for (int i = 1; i <= 31; ++i) sum += CONDAT.BINHRX(i);
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_NEAR(CONDAT.BINHRX(1), 0.00209f, 1e-5f);
    EXPECT_NEAR(CONDAT.BINHRX(31), 0.00209f, 1e-5f);
    EXPECT_NEAR(CONDAT.BINHRX(16), 0.08558f, 1e-5f);
    EXPECT_NEAR(CONDAT.CUMHRX(15), 0.5428f, 1e-4f);
    EXPECT_NEAR(CONDAT.CUMHRX(31), 0.0f, 1e-5f);

    // Mean 0, spread 10, design -10: K = 29, J = 3.
    PARM.TEMP(1) = 0.0f;
    PARM.DHDBT = -10.0f;
    NORBIN(1, 10.0f);
    EXPECT_FLOAT_EQ(PARM.BINVAR(1), 1.0f);
    EXPECT_FLOAT_EQ(PARM.TOD(1), 15.0f);
    EXPECT_NEAR(PARM.TOD(31), -15.0f, 1e-4f);
    float hours = 0;
    for (int i = 1; i <= 31; ++i) hours += AUDECM.BINHRS(i);
    EXPECT_NEAR(hours, 1.0f, 1e-5f);
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(AUDECM.BINHRS(i), 0.0f);
        EXPECT_EQ(AUDECM.CUMHRS(i), 1.0f);
    }
    for (int i : {29, 30, 31}) EXPECT_EQ(AUDECM.BINHRS(i), 0.0f);
    EXPECT_GT(AUDECM.BINHRS(4), 0.0f);
    EXPECT_GT(AUDECM.BINHRS(28), 0.0f);
    EXPECT_NEAR(AUDECM.BINHRS(10) / AUDECM.BINHRS(16), CONDAT.BINHRX(10) / CONDAT.BINHRX(16), 1e-5f);

    // A mild design temperature leaves the month uncut.
    PARM.DHDBT = -40.0f;
    NORBIN(1, 10.0f);
    for (int i = 1; i <= 31; ++i) EXPECT_EQ(AUDECM.BINHRS(i), CONDAT.BINHRX(i));
    const float k = -3.396f / 10.0f;
    EXPECT_NEAR(CUMTMP(0.0f, k, 0.0f), 0.5f, 0.05f);
    EXPECT_EQ(CUMTMP(-100.0f, k, 0.0f), 0.0f);
    EXPECT_EQ(CUMTMP(100.0f, k, 0.0f), 1.0f);
}

using GroundWave = BalanceTest;

TEST_F(GroundWave, MonthlyTermsOfEachFoundation) {
    RAWDAT.GENDAT(16) = 8.0f;
    RAWDAT.GENDAT(65) = 0.3f;
    BSMT96.IFNDATN(1, 1) = 2;   // basement
    BSMT96.RFNDATN(1, 12) = 20.0f;
    BSMT96.RFNDATN(1, 13) = 0.5f;
    BSMT96.IFNDATN(2, 1) = 7;   // walkout with a slab part
    BSMT96.IFNDATN(2, 4) = 2;
    BSMT96.RFNDATN(2, 12) = 10.0f;
    BSMT96.RFNDATN(2, 22) = 5.0f;
    BSMT96.IFNDATN(3, 1) = 7;   // walkout without
    BSMT96.IFNDATN(3, 4) = 1;
    BSMT96.RFNDATN(3, 12) = 10.0f;
    BSMT96.RFNDATN(3, 22) = 5.0f;
    BSMT96.IFNDATN(4, 1) = 1;   // none: kept
    PARM.FHLMON(1, 4, 1) = 123.0f;
    PARM.FHLMON(2, 3, 1) = 77.0f;
    FOUNDATION_BG_HLCOEFF();

    const double w = 2 * 3.1415927 / 365, k = 20.0 * 8.0 / w, p = 0.5 - 3.1415927 / 2 - 0.3;
    EXPECT_NEAR(PARM.FHLMON(1, 1, 1), k * (std::cos(p) - std::cos(w * 31 + p)) / 31, 1e-3);
    for (int f : {1, 2, 3}) {
        double weighted = 0;
        for (int m = 1; m <= 12; ++m) weighted += PARM.FHLMON(1, f, m) * CONDAT.DAYMON(m);
        EXPECT_NEAR(weighted, 0.0, 0.05) << f;
    }
    EXPECT_NE(PARM.FHLMON(2, 2, 6), 0.0f);
    EXPECT_EQ(PARM.FHLMON(2, 3, 1), 77.0f);
    EXPECT_EQ(PARM.FHLMON(1, 4, 1), 123.0f);
    BSMT96.RFNDATN(1, 12) = 0.0f;
    FOUNDATION_BG_HLCOEFF();
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(PARM.FHLMON(1, 1, m), 0.0f);
}

using Ventilator = BalanceTest;

// Five bins at chosen outdoor temperatures, equal hours, indoor 21 degC.
static void five_bins(std::initializer_list<float> t) {
    AUDECM.NBINS = int(t.size());
    int i = 1;
    for (float v : t) {
        PARM.TOD(i) = v;
        PARM.TINDR(i) = 21.0f;
        AUDECM.BINHRS(i) = 1.0f / float(t.size());
        ++i;
    }
}

// A ventilator of 30 L/s each way (36 W/K) with sensible efficiencies
// e_hi at the high test point and e_lo at -25 degC, its fan powers at the
// two test points, a preheater and a constant share of operation.
static void ventilator(float e_hi, float e_lo, float mild, float cold, float preheater, float share_pct) {
    NORBIN(-1, 0.0f);
    RAWDAT.TMAIN = 21.0f;
    HRVDAT.HRVTST(2, 1) = e_hi;
    HRVDAT.HRVTST(1, 2) = -25.0f;
    HRVDAT.HRVTST(2, 2) = e_lo;
    HRVDAT.HRVPW1 = mild;
    HRVDAT.HRVPW2 = cold;
    HRVDAT.HRVPRE = preheater;
    HRVDAT.VNTSUP = HRVDAT.VNTEXH = 30.0f;
    HRVDAT.VNTHTC = 36.0f;
    RAWDAT.GENDES(42) = 1;
    RAWDAT.SCHEDULE(1, 1) = share_pct;
}

TEST_F(Ventilator, EfficiencyFallsLinearlyBelowMinusTen) {
    ventilator(55.0f, 45.0f, 100.0f, 100.0f, 0.0f, 100.0f);
    five_bins({0.0f, -10.0f, -17.5f, -25.0f, -40.0f});
    rt::int32 m = 1;
    float fan = 0;
    HRVMON(m, 10.0f, fan);
    // Without ducts or preheater the system's effectiveness is the core's.
    EXPECT_NEAR(PARM.SENEFF(1), 55.0f, 1e-3f);
    EXPECT_NEAR(PARM.SENEFF(2), 55.0f, 1e-3f);
    EXPECT_NEAR(PARM.SENEFF(3), 50.0f, 1e-3f);
    EXPECT_NEAR(PARM.SENEFF(4), 45.0f, 1e-3f);
    EXPECT_NEAR(PARM.SENEFF(5), 35.0f, 1e-3f);
    // Equal fan powers: each fan at half the power in every bin.
    EXPECT_NEAR(fan, 50.0f, 1e-3f);
    EXPECT_NEAR(HRVDAT.HRVKWD(1), 100.0f * CONDAT.HOURS(1) * 0.001f, 1e-3f);
    EXPECT_NEAR(HRVDAT.HRVEFF(1), (55 + 55 + 50 + 45 + 35) / 5.0f, 1e-3f);

    // A window of 0 to 10 degC: only the bins strictly inside run.
    RAWDAT.GENDES(42) = 3;
    RAWDAT.el_r4(8837) = 0.0f;
    RAWDAT.el_r4(8838) = 10.0f;
    five_bins({12.0f, 10.0f, 5.0f, 0.0f, -5.0f});
    m = 1;
    HRVMON(m, 10.0f, fan);
    EXPECT_EQ(PARM.CVSOPT(1), 0.0f);
    EXPECT_EQ(PARM.CVSOPT(2), 0.0f);
    EXPECT_EQ(PARM.CVSOPT(3), 1.0f);
    EXPECT_EQ(PARM.CVSOPT(4), 0.0f);
    EXPECT_NEAR(HRVDAT.HRVKWD(1), 100.0f * 0.2f * CONDAT.HOURS(1) * 0.001f, 1e-4f);
}

// A preheater of 200 W that holds the air entering the core at -15 degC:
// the cold test point costs (460 - 100) W over a rate of 36 W/K, so the
// preheat limit is 360 / 36 - 25 = -15 degC and both fans keep 50 W.
TEST_F(Ventilator, PreheaterByHand) {
    ventilator(55.0f, 45.0f, 100.0f, 460.0f, 200.0f, 100.0f);
    five_bins({0.0f, -12.0f, -15.0f, -20.0f, -40.0f});
    rt::int32 m = 1;
    float fan = 0;
    HRVMON(m, 10.0f, fan);
    // Per bin: outdoor T, preheater Q = min(200, max(0, 36 (-15 - T))) and
    // the core's efficiency 55 + (10 / 15) (T + 10) below -10 degC (taken
    // at the temperature before the preheater).
    const double rate = 36, p = 50, ti = 21;
    const double t[5] = {0, -12, -15, -20, -40};
    const double q[5] = {0, 0, 0, 180, 200};
    const double e[5] = {55, 55 - 2 * 10.0 / 15, 55 - 5 * 10.0 / 15, 55 - 10 * 10.0 / 15, 35};
    double energy = 0;
    for (int i = 0; i < 5; ++i) {
        const double t7 = q[i] / rate + t[i];
        const double l = rate * (ti - t[i]) + p;
        const double rho = (l * e[i] - rate * (t7 - t[i]) + q[i]) / ((ti - t7) * rate);
        const double t2 = p / rate + t7 + rho * (ti - t7) * 0.01;
        const double sen = 100 * (rate * (t2 - t[i]) - (p + q[i])) / l;
        EXPECT_NEAR(PARM.SENEFF(i + 1), sen, 1e-3) << t[i];
        EXPECT_NEAR(PARM.SENEFF(i + 1), e[i], 1e-3) << t[i];  // the preheat is not counted as recovery
        EXPECT_NEAR(PARM.HLCVS(i + 1), rate * (ti - t2), 0.05) << t[i];
        energy += (2 * p + q[i]) * 0.2;
    }
    // 2 x 50 W of fans in every bin, 180 W and 200 W of preheat in two: 176 W.
    EXPECT_NEAR(energy, 176.0, 1e-9);
    EXPECT_NEAR(HRVDAT.HRVKWD(1), energy * CONDAT.HOURS(1) * 0.001, 1e-3);
    EXPECT_NEAR(PARM.BINVAR(25), HRVDAT.HRVKWD(1), 1e-3f);  // every bin is a heating bin
    EXPECT_NEAR(fan, 50.0f, 1e-3f);
    EXPECT_NEAR(PARM.HLCVS(5), 2246 - 100 - 200 - 2246 * 0.35, 0.05);
}

// A warm month: every bin at or above the heating set point still runs the
// fans, but has no heating bin to average over.
TEST_F(Ventilator, MonthWithoutHeatingBins) {
    ventilator(60.0f, 50.0f, 80.0f, 80.0f, 0.0f, 50.0f);  // runs half the time
    five_bins({30.0f, 27.0f, 25.0f, 23.0f, 21.0f});
    rt::int32 m = -7;
    float fan = -1;
    HRVMON(m, 10.0f, fan);
    EXPECT_EQ(m, 7);
    EXPECT_EQ(HRVDAT.HRVEFF(7), 0.0f);
    EXPECT_EQ(fan, 0.0f);
    EXPECT_EQ(PARM.BINVAR(25), 0.0f);
    // Five bins of 0.2 at a share of 0.5, 2 x 40 W each: 40 W over the month.
    EXPECT_NEAR(HRVDAT.HRVKWD(7), 40.0f * CONDAT.HOURS(7) * 0.001f, 1e-4f);
    EXPECT_NEAR(PARM.BINVAR(11), HRVDAT.HRVKWD(7), 1e-6f);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(PARM.CVSOPT(i), 0.5f) << i;
}

using HotWater = BalanceTest;

static void monthly_loads() {
    for (int m = 1; m <= 12; ++m) {
        RAWDAT.DHWMDAT(1, m) = 8.0f;
        RAWDAT.DHWMDAT(3, m) = 600.0f + 10.0f * float(m);
        RAWDAT.DHWMDAT(4, m) = 20.0f;
    }
    float year = 0;
    for (int m = 1; m <= 12; ++m) year += RAWDAT.DHWMDAT(3, m);
    RAWDAT.DHWDAT(4) = year;
    RAWDAT.DHWDAT(1) = 3.5f;
    RAWDAT.DHWDAT(2) = 55.0f;
}
static void whole_year() {
    DHWCAL(-1);
    for (int m = 1; m <= 12; ++m) DHWCAL(m);
    DHWCAL(13);
}

TEST_F(HotWater, OneElectricInstantaneousSystem) {
    monthly_loads();
    RAWDAT.NDHWTYP(1) = 5;   // tankless electric
    RAWDAT.NDHWTYP(3) = 1;
    RAWDAT.DHWDAT(9) = 0.0f;
    RAWDAT.DHWDAT(11) = 0.95f;
    whole_year();
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(FUELC01.ECONMN(3, m), RAWDAT.DHWMDAT(3, m) / 0.95f, 1e-2f) << m;
    EXPECT_NEAR(RAWDAT.SPDWEF(2), 95.0f, 1e-3f);
    EXPECT_EQ(FUELC01.DEVFT(3), 1);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(HotWater, FiredTankMonthByHand) {
    monthly_loads();
    RAWDAT.NDHWTYP(1) = 3;   // gas tank, type 3: alpha = FALPHA(2)
    RAWDAT.NDHWTYP(3) = 2;
    RAWDAT.DHWDAT(5) = 0.2f;    // pilot, MJ/day
    RAWDAT.DHWDAT(9) = 151.0f;
    RAWDAT.DHWDAT(11) = 0.6f;
    DHWCAL(-1);
    DHWCAL(1);
    const double ef = 0.6, alpha = 0.393257, phi = 0.161823, fr = 1 - ef * (1 + phi);
    const double fl = alpha * fr / ef, lf = (1 - alpha) * fr, stb = lf * 15.2543 / ef;
    const double rs = stb * 31 * (0.93 * 55 - 20) * 0.0864;
    const double n = 610, pil = 0.2 * 31;
    EXPECT_NEAR(FUELC01.ECONMN(4, 1), n + rs + fl * n + 0.4 * pil, 0.05);
    const double x = (4.4 + 0.1 * (55 - 60) + 0.5 * (3.5 / 3.5 - 1)) * 31;
    EXPECT_NEAR(RAWDAT.DHWMDAT(6, 1), 0.22 * pil + rs + x + 31 * (-3.7 + 0.37 * (8 - 10)), 0.05);
    EXPECT_NEAR(SUMMR1.DHWTGT, 17082.0f * 1.72f * (55.0f - PARM.DGT) / 45.5f, 0.1f);
}

TEST_F(HotWater, TwoSystemsAndALowEnergyFactor) {
    boot_bundled();
    monthly_loads();
    RAWDAT.NDHWTYP(1) = 5;
    RAWDAT.NDHWTYP(2) = 5;
    RAWDAT.NDHWTYP(3) = RAWDAT.NDHWTYP(4) = 1;
    RAWDAT.DHWDAT(11) = 1.0f;
    RAWDAT.DHWDAT(12) = 0.5f;
    whole_year();
    const float year = RAWDAT.DHWDAT(4);
    EXPECT_NEAR(RAWDAT.SPDWEF(2), 100.0f * 0.9999f, 0.1f);
    EXPECT_NEAR(SUMMR1.DHWEN1, 0.75f * year / 1.0f, 1.0f);
    EXPECT_NEAR(SUMMR1.DHWEN2, 0.25f * year / 0.5f, 1.0f);
    EXPECT_NEAR(RAWDAT.SPDWEF(3), 25.0f * year / SUMMR1.DHWEN2, 1e-3f);

    // One system with an energy factor of 0.05: one box, 0.3 used and kept.
    reset_balance();
    RAWDAT.NDHWTYP(2) = 0;
    RAWDAT.DHWDAT(11) = 0.05f;
    RAWDAT.NDHWTYP(1) = 3;
    whole_year();
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(box(0).find("0.0500"), std::string::npos) << box(0);
    EXPECT_FLOAT_EQ(RAWDAT.DHWDAT(11), 0.3f);

    // No system: no target, no devices.
    RAWDAT.NDHWTYP(1) = 0;
    whole_year();
    EXPECT_EQ(SUMMR1.DHWTGT, 0.0f);
    EXPECT_EQ(FUELC01.DEVFT(3), 0);
    EXPECT_EQ(FUELC01.DEVFT(4), 0);
}

// Gas tank of type 3 (alpha = FALPHA(2)) with an energy factor of 0.6 and
// 151 L: the month-1 terms of one system as the hot-water model has them.
struct TankTerms {
    double fl, stb;
    explicit TankTerms(float pilot_per_day) {
        const double ef = 0.6, alpha = 0.393257, phi = pilot_per_day > 0.1f ? 0.161823 : 0.0;
        const double fr = 1 - ef * (1 + phi);
        fl = alpha * fr / ef;
        stb = (1 - alpha) * fr * 15.2543 / ef;
    }
    // Standby of a 31-day month around a 55 degC set point in 20 degC air.
    double standby() const { return stb * 31 * (0.93 * 55 - 20) * 0.0864; }
};

TEST_F(HotWater, PilotAtOrBelowOneTenthHasNoPilotFactor) {
    monthly_loads();
    RAWDAT.NDHWTYP(1) = 3;
    RAWDAT.NDHWTYP(3) = 2;
    RAWDAT.DHWDAT(9) = 151.0f;
    RAWDAT.DHWDAT(11) = 0.6f;
    for (const float pilot : {0.1f, 0.0f, 0.11f}) {
        RAWDAT.DHWDAT(5) = pilot;
        DHWCAL(-1);
        DHWCAL(1);
        const TankTerms k(pilot);
        const double n = 610, pil = double(pilot) * 31;
        EXPECT_NEAR(FUELC01.ECONMN(4, 1), n + k.standby() + k.fl * n + 0.4 * pil, 0.05) << pilot;
    }
    // phi = 0 at 0.1 MJ/day: (1 - 0.393257) x 0.4 x 15.2543 / 0.6 = 6.1703.
    EXPECT_NEAR(TankTerms(0.1f).stb, 6.1703, 1e-4);
    EXPECT_NEAR(TankTerms(0.1f).fl, 0.262171, 1e-6);
}

// The heat the pipes give the house: the hot side X = d x (4.4 + 0.1 x
// (set - 60) + 0.5 x (occupants / 3.5 - 1)) and the cold side G = d x
// (-3.7 + 0.37 x (mains - 10) - 0.83 x (occupants - 3.5)), which is
// 0.37 x (mains - 20) per day for 3.5 occupants: nothing when the mains
// water comes in at room temperature, a loss to the cold pipes below it.
// A tankless heater has the same pipes, so its heat can be negative.
TEST_F(HotWater, TanklessHeaterTakesHeatFromTheHouseThroughItsColdPipes) {
    monthly_loads();
    RAWDAT.NDHWTYP(1) = 5;  // tankless electric: no standby, no pilot
    RAWDAT.NDHWTYP(3) = 1;
    RAWDAT.DHWDAT(9) = 0.0f;
    RAWDAT.DHWDAT(11) = 0.95f;
    struct Case {
        float mains;
        double heat;  // January, MJ
    } cases[] = {
        {8.0f, 31 * (3.9 - 4.44)},  // X = 120.9, G = -137.64: -16.74 MJ
        {20.0f, 31 * 3.9},          // G = 0: the hot side alone, 120.9 MJ
        {25.0f, 31 * (3.9 + 1.85)}, // warm mains water gives heat: 178.25 MJ
    };
    for (const auto& c : cases) {
        RAWDAT.DHWMDAT(1, 1) = c.mains;
        DHWCAL(-1);
        DHWCAL(1);
        EXPECT_NEAR(RAWDAT.DHWMDAT(6, 1), c.heat, 1e-3) << c.mains;
    }
    EXPECT_NEAR(RAWDAT.DHWMDAT(6, 1), 178.25, 1e-3);
}

// Two systems share the load 75 / 25 and with it the heat of the same
// pipes: share x (X + G) each, the one-system X + G between them.  A gas
// tank (standby and pilot on top) and a tankless electric heater, January
// with 8 degC mains water: X + G = -16.74 MJ.
TEST_F(HotWater, TwoSystemsShareThePipesHeatOfOneSystem) {
    monthly_loads();
    for (int m = 1; m <= 12; ++m) RAWDAT.DHWMDAT(5, m) = 20.0f;
    RAWDAT.NDHWTYP(1) = 3;  // gas tank, as TankTerms
    RAWDAT.NDHWTYP(3) = 2;
    RAWDAT.DHWDAT(5) = 0.2f;
    RAWDAT.DHWDAT(9) = 151.0f;
    RAWDAT.DHWDAT(11) = 0.6f;
    RAWDAT.NDHWTYP(2) = 5;  // tankless electric
    RAWDAT.NDHWTYP(4) = 1;
    RAWDAT.DHWDAT(6) = 0.0f;
    RAWDAT.DHWDAT(10) = 0.0f;
    RAWDAT.DHWDAT(12) = 0.95f;
    DHWCAL(-1);
    DHWCAL(1);
    const TankTerms k(0.2f);
    const double pipes = 31 * (3.9 - 4.44);
    EXPECT_NEAR(pipes, -16.74, 1e-9);
    EXPECT_NEAR(RAWDAT.DHWMDAT(6, 1), 0.22 * 0.2 * 31 + k.standby() + 0.75 * pipes, 1e-2);
    EXPECT_NEAR(RAWDAT.DHWMDAT(7, 1), 0.25 * pipes, 1e-3);  // -4.185 MJ
    // Colder mains water gives less heat, as with one system.
    const float before = RAWDAT.DHWMDAT(7, 1);
    RAWDAT.DHWMDAT(1, 1) = 4.0f;
    DHWCAL(1);
    EXPECT_NEAR(RAWDAT.DHWMDAT(7, 1) - before, 0.25 * 31 * 0.37 * -4.0, 1e-3);
}

// Solar system 1 backed by the gas tank as system 2. An annual load of
// 7980 MJ, a solar index of 0.0798 (R = 1e-5) and a rating of 20000:
// X = 1e-5 (16622.1 - 1e-5 (117281000 - 1e-5 x 330858987520)) = 0.1548238
// and the annual solar part Y = 20000 x 7980 x X / 12439.2 = 1986.45 MJ.
TEST_F(HotWater, SolarSystemWithAGasBackup) {
    monthly_loads();
    ASSERT_FLOAT_EQ(RAWDAT.DHWDAT(4), 7980.0f);
    RAWDAT.SPDWSQ(3) = 1;
    RAWDAT.SPDWSQ(4) = 2;
    RAWDAT.NDHWTYP(1) = 2;
    RAWDAT.NDHWTYP(3) = 1;
    RAWDAT.NDHWTYP(2) = 3;
    RAWDAT.NDHWTYP(4) = 2;
    RAWDAT.DHWDAT(6) = 0.2f;
    RAWDAT.DHWDAT(10) = 151.0f;
    RAWDAT.DHWDAT(12) = 0.6f;
    for (int m = 1; m <= 12; ++m) RAWDAT.DHWMDAT(5, m) = 20.0f;
    PARM.FINDEX = 0.0798f;
    RAWDAT.CSIA = 20000.0f;
    // Monthly radiation 10, except June and July, where the solar part
    // would exceed the load and covers it all.
    for (int m = 1; m <= 12; ++m) PARM.GLOBAL(m) = (m == 6 || m == 7) ? 100.0f : 10.0f;
    RAWDAT.DHWDAT(3) = 140.0f;
    const double x = 1e-5 * (16622.1 - 1e-5 * (117281000.0 - 1e-5 * 330858987520.0));
    const double y = 20000.0 * 7980.0 * x / 12439.2;
    EXPECT_NEAR(x, 0.1548238, 1e-6);
    EXPECT_NEAR(y, 1986.45, 0.01);
    const double fr = y / 140.0;  // 14.189 MJ per unit of radiation

    DHWCAL(-1);
    EXPECT_EQ(FUELC01.DEVFT(3), 0);
    EXPECT_EQ(FUELC01.DEVFT(4), 2);
    EXPECT_NEAR(SUMMR1.DHWTGT, 17082.0f * 1.72f * (55.0f - PARM.DGT) / 45.5f, 0.1f);
    const TankTerms k(0.2f);
    const double pil = 0.2 * 31;
    double solar = 0, backup = 0;
    for (int m = 1; m <= 12; ++m) {
        DHWCAL(m);
        const double load = 600 + 10 * m;
        const double s = std::min(fr * PARM.GLOBAL(m), load);
        const double d = CONDAT.DAYMON(m);
        EXPECT_NEAR(SUMMR1.OTHMON(10, m), s, 0.05) << m;
        EXPECT_NEAR(FUELC01.ECONMN(3, m), s, 0.05) << m;
        const double n = load - s;
        const double rs = k.stb * d * (0.93 * 55 - 20) * 0.0864;
        EXPECT_NEAR(FUELC01.ECONMN(4, m), n + rs + k.fl * n + 0.4 * 0.2 * d, 0.05) << m;
        solar += s;
        backup += FUELC01.ECONMN(4, m);
    }
    // January: 141.89 MJ of sun against 610; July: all 670 MJ, so the
    // backup burns only for its standby and its pilot.
    EXPECT_NEAR(FUELC01.ECONMN(3, 1), 141.89, 0.05);
    EXPECT_NEAR(FUELC01.ECONMN(4, 7), k.standby() + 0.4 * pil, 0.05);
    DHWCAL(13);
    EXPECT_NEAR(SUMMR1.DHWEN1, solar, 0.5);
    EXPECT_NEAR(SUMMR1.DWCON, backup, 0.5);
    EXPECT_NEAR(SUMMR1.FULSUM(4), backup, 0.5);
    EXPECT_NEAR(RAWDAT.SPDWEF(3), 100.0 * (7980.0 - solar) / backup, 1e-2);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(FUELC01.ECONMN(3, m), 0.0f) << m;
}

using Infiltration = BalanceTest;

static Aim2Record design_record(float wind_factor, float exhaust_fan) {
    Aim2Record r;
    r.n = 0.65f;
    r.inv_n = 1.0f / 0.65f;
    r.half_inv_n = 0.5f / 0.65f;
    r.height = 5.0f;
    r.A2COEF(1, 1) = 0.08f;
    r.A2COEF(1, 2) = 0.06f;
    r.wind_factor = wind_factor;
    r.exh_fan = exhaust_fan;
    r.fan_frac = 1.0f;
    r.fan_tlo = -999.0f;
    r.fan_thi = 999.0f;
    r.t_out = -10.0f;
    r.t_in = 21.0f;
    return r;
}

TEST_F(Infiltration, ExhaustFanAndCalmMonth) {
    PARM.WIND(1) = 20.0f;
    auto r = design_record(0.5f, 0.3f);
    rt::int32 setup = 0, st = 0;
    AIM2CALC(1, setup, r, st);
    ASSERT_EQ(st, 0);
    const double n = 0.65, u = 20 * 0.5 / 3.6;
    const double ps = std::pow(9.8 * 5 / (21 + 273.15), n), pw = std::pow(u * u / 2, n);
    const double rho = 352.981 / (-10 + 273.15);
    const double qw = 0.06 * pw * std::pow(rho, n), qs = 0.08 * ps * std::pow(rho * 31, n);
    const double nat = std::pow(qw, 1 / n) + std::pow(qs, 1 / n) - 0.333333 * std::pow(qw * qs, 0.5 / n);
    const double f = 0.3;
    const double total = std::pow(nat + std::pow(f / 2, 1 / n), n) + f / 2;
    EXPECT_NEAR(r.total, total, 1e-4);
    EXPECT_NEAR(r.unbalanced, f, 1e-6);
    EXPECT_NEAR(r.natural, total - f, 1e-4);

    // Calm: the stack flow alone.
    PARM.WIND(1) = 0.0f;
    auto c = design_record(0.5f, 0.0f);
    AIM2CALC(1, setup, c, st);
    EXPECT_NEAR(c.total, qs, 1e-5);
    // No temperature difference, no wind: nothing.
    c.t_out = c.t_in = 21.0f;
    AIM2CALC(1, setup, c, st);
    EXPECT_NEAR(c.total, 0.0, 1e-7);
}

// A month of three bins at 10, 0 and -10 degC under a 20 degC house, with
// 0.2, 0.5 and 0.3 of the hours, the ventilation's share and the furnace's
// share of each bin given; the number of bins before comes back.
static int three_bin_month(float ventilation_share, float furnace_share) {
    NORBIN(-1, 0.0f);
    const int saved = AUDECM.NBINS;
    AUDECM.NBINS = 3;
    const float tod[3] = {10.0f, 0.0f, -10.0f}, hours[3] = {0.2f, 0.5f, 0.3f}, colder[3] = {0.8f, 0.3f, 0.0f};
    for (int b = 1; b <= 3; ++b) {
        PARM.TOD(b) = tod[b - 1];
        PARM.TINDR(b) = 20.0f;
        AUDECM.BINHRS(b) = hours[b - 1];
        AUDECM.CUMHRS(b) = colder[b - 1];
        PARM.CVSOPT(b) = ventilation_share;
        PARM.FURNLF(b) = furnace_share;
    }
    return saved;
}

// The month's natural air change weighs each bin's infiltration with the
// bin's own hours, as the air-leakage loss does.  Three bins of a calm
// month at 10, 0 and -10 degC under a 20 degC house hold 0.2, 0.5 and 0.3
// of the hours; the stack flow alone goes as (rho x dT)^n with rho =
// 352.981 / (To + 273.15): rho dT = 12.4662, 25.8452 and 40.2411, so for
// n = 0.65 the bins carry 1, 1.60627 and 2.14194 times the first bin's
// flow and the month 0.2 + 0.5 x 1.60627 + 0.3 x 2.14194 = 1.64572 times.
// (Weights shifted by one bin, 0.7, 0.3 and 0, would give 1.18188.)
TEST_F(Infiltration, MonthMeanWeighsEachBinWithItsOwnHours) {
    boot_bundled();
    fill_house();
    CALDAT.FLOCOF = (10.0f * 400.0f / 3600.0f) / std::pow(50.0f, 0.65f);  // leaky: 10 air changes at 50 Pa
    RAWDAT.AIM2R(7) = 0.0f;  // no flue: the exponent stays the measured one
    PARM.WIND(1) = 0.0f;
    HEATPM.FURNP = 10.0f;
    const int saved = three_bin_month(0.0f, 0.0f);
    Aim2Record r;
    rt::int32 st = 0;
    AIM2INIT(1, r, st);
    ASSERT_EQ(st, 0);
    ASSERT_NEAR(r.n, 0.65f, 1e-6f);
    rt::int32 month = -1;
    rt::real4 ach = 0.0f;
    AIM2MN(month, 10.0f, ach, st);
    AUDECM.NBINS = saved;
    ASSERT_EQ(st, 0);
    const double first = PARM.TOTACH(1);
    ASSERT_GT(first, 0.05);
    EXPECT_NEAR(PARM.TOTACH(2) / first, 1.60627, 1e-4);
    EXPECT_NEAR(PARM.TOTACH(3) / first, 2.14194, 1e-4);
    EXPECT_NEAR(ach / first, 1.64572, 1e-4);
}

// Through the heating passes a month's bins are worked out again and again;
// a bin's flows are kept with the values they came from.  Whichever value
// changes between two passes (the furnace's share, the ventilation's share,
// the bin's temperatures, the wind, the house's temperature, the burner's
// size), the month's air changes are those a first working gives.  A gas
// furnace with a flue makes the two flue states differ, so the furnace's
// share matters.
TEST_F(Infiltration, KeptBinFlowsFollowEveryChangedValue) {
    boot_bundled();
    fill_house();
    CALDAT.FLOCOF = (5.0f * 400.0f / 3600.0f) / std::pow(50.0f, 0.65f);
    RAWDAT.SPDWSQ(1) = 2;  // gas furnace
    RAWDAT.RDI2 = 3;       // with a flue damper: half the flue while off
    RAWDAT.AIM2R(7) = 100.0f;
    RAWDAT.SPDWEF(4) = 80.0f;
    HEATPM.FURNP = 20.0f;
    // Flows in air changes that add and subtract without rounding: 360 m3,
    // balanced supply 0.25 and exhaust 0.125, fans of 25 L/s = 0.25.
    CALDAT.VolHse = 360.0f;
    HRVDAT.HRVTST(1, 4) = 0.25f;
    HRVDAT.HRVTST(2, 4) = 0.125f;
    // The fans run at every outdoor temperature.
    RAWDAT.GENDES(43) = 3;
    RAWDAT.GENDAT(46) = -99.0f;
    RAWDAT.GENDAT(47) = 99.0f;
    PARM.WIND(1) = 15.0f;
    const int saved = three_bin_month(1.0f, 0.3f);
    struct Month {
        float bins[3], ach;
    };
    auto month = [] {
        rt::int32 m = 1, st = 0;
        rt::real4 ach = 0.0f;
        AIM2MN(m, 10.0f, ach, st);
        EXPECT_EQ(st, 0);
        return Month{{PARM.TOTACH(1), PARM.TOTACH(2), PARM.TOTACH(3)}, ach};
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"furnace share", [] { PARM.FURNLF(2) = 0.6f; }},
        {"ventilation share", [] { PARM.CVSOPT(2) = 0.5f; }},
        // Equal fans raise the balanced flow alone, a supply fan the
        // unbalanced alone.
        {"balanced flow alone",
         [] {
             HRVDAT.VNTOEX += 25.0f;
             RAWDAT.GENDAT(63) += 25.0f;
         }},
        {"unbalanced flow alone", [] { RAWDAT.GENDAT(63) += 25.0f; }},
        {"bin indoor temperature", [] { PARM.TINDR(2) = 22.0f; }},
        {"bin outdoor temperature", [] { PARM.TOD(2) = -1.0f; }},
        {"both bin temperatures, the same difference",
         [] {
             PARM.TOD(2) -= 5.0f;
             PARM.TINDR(2) -= 5.0f;
         }},
        {"wind", [] { PARM.WIND(1) = 25.0f; }},
        {"house temperature", [] { RAWDAT.TIN() += 1.0f; }},
        {"burner size", [] { HEATPM.FURNP = 30.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Month before = month();
        const Month again = month();
        c.change();
        const Month kept = month();
        reset_aim2();
        const Month fresh = month();
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(again.bins[b], before.bins[b]) << b + 1;
            EXPECT_EQ(kept.bins[b], fresh.bins[b]) << b + 1;
        }
        EXPECT_EQ(kept.ach, fresh.ach);
        EXPECT_NE(kept.bins[1], before.bins[1]);
    }
    AUDECM.NBINS = saved;
}

// A house with one fireplace of 150 mm in the as-operated variant.
static void fireplace_house(float c) {
    RAWDAT.GENDES(103) = 1;
    RAWCHR.CHSW(9) = "#";
    RAWDAT.SPDWSQ(1) = 1;  // electric heating: no furnace flue
    RAWDAT.AIM2R(7) = 0.0f;
    RAWDAT.AIM2R(8) = 150.0f;
    RAWDAT.AIM2R(1) = 10.0f;
    RAWDAT.AIM2R(2) = 5.0f;
    RAWDAT.AIM2R(3) = 6.0f;
    RAWDAT.AIM2R(4) = 0.3f;
    RAWDAT.AIM2R(6) = 0.2f;
    for (int k = 1; k <= 4; ++k) RAWDAT.AIM2DES(k) = 3;
    CALDAT.VolHse = 400.0f;
    CALDAT.FLOEXN = 0.65f;
    CALDAT.FLOCOF = c;
}

// A large fireplace in a tight house once pushed the refitted exponent past
// 1 and had its flue shrunk; with the measured law kept whole the set-up
// succeeds as entered, with the test's own exponent.
TEST_F(Infiltration, BlowerDoorAdjustmentKeepsTheFluesAsEntered) {
    boot_bundled();
    fireplace_house(0.01525f);
    ASSERT_TRUE(aim2_as_operated());
    Aim2Record r;
    rt::int32 st = -1;
    AIM2INIT(1, r, st);
    EXPECT_EQ(st, 0);
    EXPECT_FLOAT_EQ(r.n, 0.65f);
    ADJUST_AS_OP_BLOWERDOOR(st);
    EXPECT_EQ(st, 0);
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(8), 150.0f);
    EXPECT_EQ(boxes(), 0);

    // A measured n of 0.45: the as-operated variant cannot succeed; the
    // plain variant accepts it.
    fireplace_house(0.0145f);
    CALDAT.FLOEXN = 0.45f;
    ADJUST_AS_OP_BLOWERDOOR(st);
    EXPECT_EQ(st, 1014);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(box(0).find(" 0.4500"), std::string::npos) << box(0);
    RAWDAT.GENDES(103) = 0;
    AIM2INIT(1, r, st);
    EXPECT_EQ(st, 0);
}

}  // namespace
