// The monthly balance end to end on the fixture house and bundled stations:
// the set-up's checks, the month driver's bookkeeping and the physics that
// must hold.
#include "test_common.h"

#include <array>
#include <cmath>
#include <vector>

#include "balance_fixture.h"

namespace {
using namespace qor;
using baltest::BalanceTest;

using baltest::kOttawa;
constexpr int kVancouver = 3, kResolute = 32, kInuvik = 29;

class Balance : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        boot_with_weather();
    }
    void house_on(int station) {
        fill_house();
        ASSERT_EQ(load_station(station), 0);
    }
};

bool all_finite() {
    auto ok = [](const auto& a) {
        for (float v : a.v)
            if (!std::isfinite(v)) return false;
        return true;
    };
    return ok(CALDAT.Q) && ok(CALDAT.QCOMP) && ok(CALDAT.THRMLD) && ok(CALDAT.INTGN) && ok(CALDAT.SOLGN) &&
           ok(CALDAT.AUXHT) && ok(CALDAT.YUCON) && ok(CALDAT.AACHR) && ok(SUMMR1.OTHMON) && ok(HEATPM.FURNEN) &&
           ok(FUELC01.ECONMN) && ok(RAWDAT.DHWMDAT) && std::isfinite(CALDAT.GHLANN);
}

TEST_F(Balance, MonthlyBookkeepingHolds) {
    house_on(kOttawa);
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    EXPECT_EQ(RAWDAT.GENDES(61), 1);
    EXPECT_TRUE(all_finite());
    EXPECT_EQ(boxes(), 0);
    float aux = 0, fuel = 0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(CALDAT.AUXHT(m), CALDAT.THRMLD(m) - CALDAT.INTGN(m) - CALDAT.SOLGN(m),
                    1e-3f * std::max(1.0f, CALDAT.THRMLD(m)))
            << m;
        aux += CALDAT.AUXHT(m) * CONDAT.D(m);
        fuel += FUELC01.ECONMN(1, m) + FUELC01.ECONMN(2, m);
    }
    EXPECT_NEAR(CALDAT.AUXANN, aux, 1e-3f * aux);
    // Gross loss: the sum of its terms.
    float gross = CALDAT.QCOMP(27);
    for (int k = 1; k <= 11; ++k) gross += CALDAT.QCOMP(k);
    for (int k = 18; k <= 25; ++k) gross += CALDAT.QCOMP(k);
    EXPECT_NEAR(CALDAT.GHLANN, gross, 1e-4f * gross);
    EXPECT_GT(CALDAT.QCOMP(27), 0.0f);
    // Fuel of the months: the annual equipment totals.
    EXPECT_NEAR(fuel, 3.6f * (HEATPM.FURNEN(13) + HEATPM.PILOTE(13) + HEATPM.HPMPEN(13)), 1e-3f * fuel);
    // The seasonal efficiency: the heat delivered over the fuel and the
    // furnace fan's energy (below the furnace's 90 % by its part-load loss).
    float esphr = 0;
    for (int m = 1; m <= 12; ++m) esphr += HEATPM.ESPHR(m);
    EXPECT_NEAR(RAWDAT.SPDWEF(1), esphr / (HEATPM.FURNEN(13) + HEATPM.PILOTE(13) + SUMMR1.FANSUM(1, 2)), 1e-3f);
    EXPECT_LT(RAWDAT.SPDWEF(1), 0.9f);
    // January always runs all eight passes when it is heated.
    EXPECT_EQ(bal::g_run.numitr(1), 8);
    EXPECT_GT(CALDAT.AUXHT(1), 0.0f);
    for (int m = 2; m <= 12; ++m) EXPECT_LE(bal::g_run.numitr(m), 8);
    // A heated month converges in two passes or more; a month without
    // heat needs one.
    EXPECT_GE(bal::g_run.numitr(2), 2);
    EXPECT_EQ(CALDAT.AUXHT(7), 0.0f);
    EXPECT_EQ(bal::g_run.numitr(7), 1);
    // Capacity: the design load rounded up to the next 500 W.
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(56), bal::design_capacity(1.0f, CALDAT.DSGNHL));
    EXPECT_FLOAT_EQ(HEATPM.FURNP, RAWDAT.GENDAT(56));
    // A house without attic: no attic coefficients.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(RAWDAT.ATTICC(k), 0.0f);
}

TEST_F(Balance, GainsByZoneAndAnInstalledCapacity) {
    house_on(kOttawa);
    RAWDAT.GENDES(24) = 1;          // supplementary gas heater 1 with a 3.6 MJ/day pilot
    RAWDAT.SUPINT(1, 1) = 2;        // a heater's energy needs a fuel, or the summary fails the run
    RAWDAT.SUPREL(1, 4) = 3.6f;
    RAWDAT.IFOSEQP(1, 1) = 4;       // an appliance of type 4 in the basement zone
    RAWDAT.IFOSEQP(2, 1) = 2;
    RAWDAT.RFOSEQP(1, 1) = 10.0f;
    RAWDAT.IFOSEQP(1, 2) = 2;       // one of type 2 on the main floor
    RAWDAT.IFOSEQP(2, 2) = 1;
    RAWDAT.RFOSEQP(1, 2) = 1.0f;
    RAWDAT.SplitGn = 0.3f;          // no basement zone: not used
    RAWDAT.SHCAP = 20.0f;           // more than 0.9 x the design capacity
    HEATPM.QFFAN = 123.0f;
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    EXPECT_NEAR(bal::g_run.qint0, (24.0f + 3.0f - 3.0f + 0.25f) / 0.024f, 1e-2f);
    EXPECT_NEAR(bal::g_run.pilot2, 92.5916f, 1e-3f);
    EXPECT_NEAR(bal::g_run.pilot1, 9.25926f, 1e-4f);
    for (int m : {1, 7}) {
        EXPECT_NEAR(CALDAT.HGRINT(2, m), 92.5916f, 1e-3f);
        const float tank = RAWDAT.DHWMDAT(6, m) / CONDAT.D(m);
        EXPECT_NEAR(CALDAT.HGRINT(1, m), bal::g_run.qint0 + tank + 9.25926f, 1e-2f);
    }
    EXPECT_FLOAT_EQ(HEATPM.FURNP, 20.0f);
    EXPECT_FLOAT_EQ(RAWDAT.SHCAP, 20.0f);
    EXPECT_FLOAT_EQ(HEATPM.QFFAN, 123.0f);
}

TEST_F(Balance, AHeaterWithoutAFuelFailsTheRunInTheSummary) {
    // The heater's pilot energy has nowhere to be counted: the summary
    // reports it and the run is not marked calculated.
    house_on(kOttawa);
    RAWDAT.GENDES(24) = 1;
    RAWDAT.SUPINT(1, 1) = 0;
    RAWDAT.SUPREL(1, 4) = 3.6f;
    run();
    EXPECT_EQ(RAWDAT.GENDES(13), 0);
    EXPECT_EQ(RAWDAT.GENDES(61), 0);
    EXPECT_NEAR(SUMMR1.FULSUM(21), 3.6f * 365.0f, 0.5f);
    EXPECT_GE(boxes(), 1);
}

TEST_F(Balance, ContinuousFanAndPilotLight) {
    house_on(kOttawa);
    HEATPM.FANMODE = 2;     // continuous circulation fan
    HEATPM.PLECON = 0.5f;   // pilot, MJ/day
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    const float p = RAWDAT.GENDAT(56);
    EXPECT_FLOAT_EQ(HEATPM.QFFAN, p * 19.4f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(97), 0.0f);
    EXPECT_NEAR(bal::g_run.qint, bal::g_run.qint0 + HEATPM.QFFAN, 1e-3f);
    float fans = 0;
    for (int m = 1; m <= 12; ++m) {
        const float kh = CONDAT.HOURS(m) * 0.001f;
        EXPECT_NEAR(HEATPM.FANEN(m), HEATPM.QFFAN * kh, 1e-3f) << m;
        EXPECT_NEAR(HEATPM.PILOTE(m), 0.5f * 11.5741f * kh, 1e-4f) << m;
        fans += HEATPM.FANEN(m);
    }
    EXPECT_NEAR(HEATPM.FANEN(13), fans, 1e-2f);
    // No cooling hours: the fan's energy in heating hours and in neither.
    EXPECT_NEAR(SUMMR1.FANSUM(1, 2) + SUMMR1.FANSUM(2, 2), fans, 1e-2f);
    EXPECT_EQ(SUMMR1.FANSUM(3, 2), 0.0f);
}

TEST_F(Balance, FoundationVariantsKeepTheGrossLossWhole) {
    // A heated basement with walls above and below grade, then a slab.
    for (int variant = 0; variant < 2; ++variant) {
        house_on(kOttawa);
        if (variant == 0) {
            CALDAT.HtdBsm = 1;
            CALDAT.ARNET(10) = CALDAT.AREA(10) = 30.0f;
            CALDAT.RVALUE(10) = 2.0f;
            CALDAT.ARNET(11) = CALDAT.AREA(11) = 90.0f;
            CALDAT.RVALUE(11) = 2.0f;
            RAWDAT.GENDAT(20) = 1.0f;
            BSMT96.IFNDATN(1, 1) = 2;
            BSMT96.RFNDATN(1, 10) = 30.0f;
            BSMT96.RFNDATN(1, 24) = 1.0f;
            // What the foundation check and the basement's exposure leave
            // for the basement model: gross and exposed above-grade wall,
            // the below-grade conductance, the floor to the main zone.
            BSMT96.RFNDATN(1, 33) = BSMT96.RFNDATN(1, 54) = 30.0f;
            BSMT96.RFNDATN(1, 31) = 1.0f;
            BSMT96.RFNDATN(1, 11) = 40.0f;
            BSMT96.RFNDATN(1, 5) = 100.0f;
            BSMT96.RFNDATN(1, 16) = 2.0f;
            add_window(3, 2.0f);            // a basement window facing east
            SUMMR1.CMPPTR(3, 1, 1) = 10;    // in the above-grade wall of foundation 1
            SUMMR1.CMPPTR(3, 1, 2) = 1;
            SUMMR1.CMPPTR(3, 1, 3) = 2;
        } else {
            RAWCHR.BSMINS(2) = "I";
            CALDAT.ARNET(8) = CALDAT.AREA(8) = 100.0f;
            CALDAT.RVALUE(8) = 2.0f;
            // The slab's conductances of the simplified foundation model.
            BSMT96.IFNDATN(1, 1) = 3;
            BSMT96.RFNDATN(1, 3) = 40.0f;
            BSMT96.RFNDATN(1, 10) = 5.0f;
            BSMT96.RFNDATN(1, 11) = 20.0f;
        }
        run();
        ASSERT_EQ(RAWDAT.GENDES(13), 1) << variant;
        EXPECT_TRUE(all_finite()) << variant;
        float gross = CALDAT.QCOMP(27);
        for (int k = 1; k <= 11; ++k) gross += CALDAT.QCOMP(k);
        for (int k = 18; k <= 25; ++k) gross += CALDAT.QCOMP(k);
        if (variant == 0) {
            // The split-off share of the basement's above-grade loss is
            // counted once: taken from QCOMP(10), given to the zone sums.
            float split = SUMMR1.ZONSUM(2, 9, 3);
            for (int o = 1; o <= 8; ++o) split += SUMMR1.ZONSUM(2, o, 3);
            EXPECT_GT(split, 0.0f);
            EXPECT_GT(SUMMR1.ZONSUM(2, 3, 3), 0.0f);
            gross += split;
            EXPECT_GT(CALDAT.QCOMP(26), 0.0f);
            EXPECT_EQ(PARM.SCTCH1(17), 30.0f);
            // The main zone feeds the unheated basement every month; the
            // year's flow is the basement's column of the loss table.
            float flow = 0.0f;
            for (int m = 1; m <= 12; ++m) {
                EXPECT_GT(CALDAT.Q(m, 26), 0.0f) << m;
                EXPECT_GT(CALDAT.Q(m, 11), 0.0f) << m;
                flow += CALDAT.Q(m, 26) * CONDAT.D(m);
            }
            EXPECT_NEAR(CALDAT.QCOMP(26), flow, 1e-3f * flow);
        } else {
            EXPECT_GT(CALDAT.QCOMP(8), 0.0f);
        }
        EXPECT_NEAR(CALDAT.GHLANN, gross, 1e-4f * gross) << variant;
        for (int m = 1; m <= 12; ++m)
            EXPECT_NEAR(CALDAT.AUXHT(m), CALDAT.THRMLD(m) - CALDAT.INTGN(m) - CALDAT.SOLGN(m),
                        1e-3f * std::max(1.0f, CALDAT.THRMLD(m)));
    }
}

// The diagnostics log: its lines are written and change no result.
TEST_F(BalanceTest, DiagnosticsLinesChangeNoResult) {
    auto ventilated = [] {
        RAWDAT.VNTTYP = 2;
        RAWDAT.VNTACH = 0.3f;
        HRVDAT.VNTSUP = HRVDAT.VNTEXH = 33.0f;
        HRVDAT.HRVTST(2, 1) = 70.0f;
        HRVDAT.HRVTST(1, 2) = -25.0f;
        HRVDAT.HRVTST(2, 2) = 60.0f;
        HRVDAT.HRVPW1 = HRVDAT.HRVPW2 = 80.0f;
        RAWDAT.GENDAT(4) = 100.0f;
        RAWDAT.GENDAT(5) = RAWDAT.GENDAT(6) = RAWDAT.GENDAT(7) = 5.0f;
        RAWDAT.ATTREL(4) = 110.0f;
        RAWCHR.CHSW(6) = "Y";
        COOLCM.COOLTS = 25.0f;
    };
    boot_with_weather(true);
    ASSERT_EQ(DEVICE.LSWTCH(10), 1);
    fill_house();
    ASSERT_EQ(load_station(13), 0);
    ventilated();
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    const auto logged = CALDAT;
    const std::string log = diagnostics_log();
    for (const char* label : {" F2WG", " Coefs ", " Iterations", " Hrv ini", " Flue", "DHW factors1", " DHW Sys",
                              " ICoolB", "CoolCS(iDesCool)", " AGr   ", " TotSG MJ/day", "Natural air change"})
        EXPECT_NE(log.find(label), std::string::npos) << label;

    std::filesystem::remove(home->path / "ROutStr.Qor");
    reset_winmsg();
    DEVICE.LSWTCH(10) = 0;
    fill_house();
    ASSERT_EQ(load_station(13), 0);
    ventilated();
    run();
    EXPECT_EQ(DEVICE.LSWTCH(10), 0);
    EXPECT_EQ(std::memcmp(&logged, &CALDAT, sizeof CALDAT), 0);
}

TEST_F(Balance, DesignCapacityRoundsUpToHalfKilowatts) {
    struct Case {
        float factor, load, kw;
    } cases[] = {{1, 4000, 4.5f}, {1, 4499, 4.5f}, {1, 4500, 5.0f}, {0.5f, 8000, 4.5f}, {1, 0, 0.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(bal::design_capacity(c.factor, c.load), c.kw) << c.load;
}

TEST_F(Balance, AnAtticOfTheLastHouseIsNotInherited) {
    house_on(kOttawa);
    RAWDAT.GENDAT(4) = 100.0f;  // attic: ceiling area over its resistances
    RAWDAT.GENDAT(5) = 7.0f;
    RAWDAT.GENDAT(6) = 2.0f;
    RAWDAT.GENDAT(7) = 2.0f;
    RAWDAT.ATTREL(1) = 10.0f;
    RAWDAT.ATTREL(4) = 110.0f;
    RAWDAT.ATTREL(8) = 80.0f;
    RAWDAT.ATTREL(9) = 2.0f;
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    const float c1 = 100.0f / 7.0f, cu = 110.0f / 2.0f, cv = 10.0f / 2.0f, cw = CONDAT.AIRCAP * 160.0f;
    EXPECT_NEAR(RAWDAT.ATTICC(1), c1, 1e-4f);
    EXPECT_NEAR(RAWDAT.ATTICC(4), c1 + cu + cv + cw, 1e-3f);
    EXPECT_NEAR(RAWDAT.ATTICC(2), c1 / (c1 + cu + cv + cw), 1e-5f);
    // Attic temperature lies between the house and the outdoors in winter.
    EXPECT_LT(SUMMR1.OTHMON(1, 1), 21.0f);
    EXPECT_GT(SUMMR1.OTHMON(1, 1), PARM.TEMP(1));

    RAWDAT.GENDAT(4) = 0.0f;  // the next house has none
    run();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(RAWDAT.ATTICC(k), 0.0f);
}

// The ceiling under an attic loses c1 x (T1 - Ta) with the attic at Ta =
// ATTICC(2) x T1 + ATTIC1 + ATTICC(3) x To: as a line in the outdoor
// temperature To that is c1 x (ATTICC(3) x TIN - ATTIC1) less c1 x
// ATTICC(3) x To, so the attic adds c1 x ATTICC(3) to the month's loss
// coefficient and c1 x (ATTICC(3) x TIN - ATTIC1) to its free loss.
// Worked case: 143 m2 of ceiling at RSI 3.25 (c1 = 44), 150 m2 of roof at
// 0.5 (cu = 300), no end walls, 2.4 air changes of 98 m3 (cw = 1005 x
// 1.177 / 3600 x 235.2 = 77.2818) and no sun on the roof (ATTIC1 = 0):
// ATTICC(3) = 377.2818 / 421.2818 = 0.895556, c1 x ATTICC(3) = 39.4045 W/K
// and, at 21 degC, 827.494 W of free loss.
TEST_F(Balance, AtticCeilingLossAsALineInTheOutdoorTemperature) {
    struct Line {
        float f2wg[12], yucon[12], q1[12];
    };
    auto year = [&](bool attic, bool sun) {
        house_on(kOttawa);
        RAWDAT.ATTICC(5) = 0.0f;  // the ceiling is the attic's alone
        if (attic) {
            RAWDAT.GENDAT(4) = 143.0f;
            RAWDAT.GENDAT(5) = 3.25f;
            RAWDAT.ATTREL(4) = 150.0f;
            RAWDAT.GENDAT(7) = 0.5f;
            RAWDAT.ATTREL(1) = sun ? 20.0f : 0.0f;
            RAWDAT.GENDAT(6) = 1.0f;
            RAWDAT.ATTREL(8) = 98.0f;
            RAWDAT.ATTREL(9) = 2.4f;
        }
        if (!sun) {
            RAWDAT.ATTINT(7) = 1;  // the user's roof absorptance: none
            RAWDAT.ATTREL(7) = 0.0f;
        }
        run();
        EXPECT_EQ(RAWDAT.GENDES(13), 1);
        Line l;
        for (int m = 1; m <= 12; ++m) {
            l.f2wg[m - 1] = CALDAT.F2WG(m);
            l.yucon[m - 1] = CALDAT.YUCON(2, m);
            l.q1[m - 1] = CALDAT.Q(m, 1);
        }
        return l;
    };
    const Line none = year(false, false), shaded = year(true, false);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(shaded.yucon[m - 1] - none.yucon[m - 1], 39.4045, 1e-3) << m;
        EXPECT_NEAR(shaded.f2wg[m - 1] - none.f2wg[m - 1], 827.494, 2e-2) << m;
    }
    // With sun on the roof and end walls: the line at the month's mean
    // outdoor temperature is the ceiling's loss of the month.
    const Line bare = year(false, true), sunny = year(true, true);
    for (int m = 1; m <= 12; ++m) {
        const float line = (sunny.f2wg[m - 1] - bare.f2wg[m - 1]) - (sunny.yucon[m - 1] - bare.yucon[m - 1]) * PARM.TEMP(m);
        EXPECT_NEAR(line, sunny.q1[m - 1], 2e-2) << m;
        EXPECT_GT(RAWDAT.ATTIC1(m), 0.1f) << m;
    }
}

// The two temperature-controlled heat sources over the ceiling: source 1
// (35 degC over 40 %) raises the zone under it to T1 = 21 + 0.4 x NHRBTM x
// 14 = 21 + 5.6 NHRBTM, source 2 (28 degC over 30 %) adds E2 = 0.3 x NHRBTM
// x 7 = 2.1 NHRBTM to the ceiling's own difference (10 W/K).  The loss line
// loses from the same zone temperature as the ceiling: against the house
// without them it gains c1 x ATTICC(3) x 5.6 NHRBTM + 10 x 2.1 NHRBTM =
// (39.4045 x 5.6 + 21) NHRBTM = 241.665 NHRBTM W, as the ceiling's loss
// does, and its slope stays.
TEST_F(Balance, HeatSourcesOverTheCeilingRaiseItsLossLine) {
    auto year = [&](bool sources) {
        house_on(kOttawa);
        RAWDAT.ATTICC(5) = 10.0f;
        RAWDAT.GENDAT(4) = 143.0f;
        RAWDAT.GENDAT(5) = 3.25f;
        RAWDAT.ATTREL(4) = 150.0f;
        RAWDAT.GENDAT(7) = 0.5f;
        RAWDAT.ATTREL(1) = 0.0f;
        RAWDAT.GENDAT(6) = 1.0f;
        RAWDAT.ATTREL(8) = 98.0f;
        RAWDAT.ATTREL(9) = 2.4f;
        RAWDAT.ATTINT(7) = 1;
        RAWDAT.ATTREL(7) = 0.0f;
        if (sources) {
            RAWDAT.GENDES(62) = 2;
            RAWDAT.RADREL(1, 1, 1) = 35.0f;
            RAWDAT.RADREL(1, 2, 1) = 40.0f;
            RAWDAT.RADREL(1, 1, 2) = 28.0f;
            RAWDAT.RADREL(1, 2, 2) = 30.0f;
        }
        run();
        EXPECT_EQ(RAWDAT.GENDES(13), 1);
        std::vector<std::array<float, 4>> months;
        for (int m = 1; m <= 12; ++m)
            months.push_back({CALDAT.F2WG(m), CALDAT.YUCON(2, m), CALDAT.Q(m, 1), PARM.NHRBTM(m)});
        return months;
    };
    const auto plain = year(false), heated = year(true);
    int lifted = 0;
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m + 1);
        const float nh = heated[m][3];
        EXPECT_NEAR(heated[m][2] - plain[m][2], 241.665 * nh, 2e-2);
        EXPECT_NEAR(heated[m][0] - plain[m][0], 241.665 * nh, 2e-2);
        EXPECT_FLOAT_EQ(heated[m][1], plain[m][1]);
        lifted += nh > 0.5f;
    }
    EXPECT_GE(lifted, 5);
}

TEST_F(Balance, FailingSetUpOrRoomLoadsWriteNoMonth) {
    // A failing room-by-room step (a window located in a wall the house
    // does not have): no monthly result.
    house_on(kOttawa);
    RAWCHR.CMPLOC(1, 1) = "M9";
    run();
    EXPECT_EQ(RAWDAT.GENDES(13), 0);
    // The room check says why (the window's location), the balance that it
    // stops; the room-by-room step names the room only in diagnostics mode.
    auto shown = [&](const char* text) {
        int n = 0;
        for (int k = 0; k < boxes(); ++k) n += box(k).find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(shown("location M9"), 1);
    EXPECT_EQ(shown("Failed Room Check"), 0);
    EXPECT_EQ(shown("Room_by_Room calculations failed, Nend =    75"), 1);
    ASSERT_EQ(boxes(), 2) << last_box();
    EXPECT_NE(last_box().find("Room_by_Room calculations failed"), std::string::npos) << last_box();
    const int before = boxes();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(CALDAT.THRMLD(m), 0.0f);
        EXPECT_EQ(CALDAT.AUXHT(m), 0.0f);
    }

    // A month with a spread below 0.2: status 1234, one box, months before
    // it complete.
    house_on(kOttawa);
    PARM.STDTMP(5) = 0.1f;
    CONDAT.SQDS.fill(-1.0f);
    rt::int32 st = 0;
    ANNINI(st);
    EXPECT_EQ(st, 1234);
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_GT(CONDAT.SQDS(4), 0.0f);
    EXPECT_EQ(CONDAT.SQDS(5), -1.0f);
    EXPECT_GT(RAWDAT.DHWMDAT(3, 5), 0.0f);
    run();
    EXPECT_EQ(RAWDAT.GENDES(13), 0);
    EXPECT_EQ(CALDAT.THRMLD(1), 0.0f);

    // Flow exponents: 0.5 and 1 pass, 0.49 and 1.01 raise alert 110.
    for (float n : {0.5f, 1.0f, 0.49f, 1.01f}) {
        house_on(kOttawa);
        CALDAT.FLOEXN = n;
        ANNINI(st);
        EXPECT_EQ(st, (n < 0.5f || n > 1.0f) ? 110 : 0) << n;
    }
}

TEST_F(Balance, MainsWaterAndAbsorptanceSelectors) {
    house_on(kOttawa);
    rt::int32 st = 0;
    struct Case {
        float dgt;
        int lag;
        float share;
    } cases[] = {{4.9f, 6, 0.2f}, {10.0f, 7, 0.4f}, {20.0f, 8, 0.8f}};
    for (const auto& c : cases) {
        PARM.DGT = c.dgt;
        ANNINI(st);
        EXPECT_EQ(bal::g_mains_lag, c.lag);
        EXPECT_NEAR(bal::g_mains_amplitude, c.share * std::fabs(RAWDAT.GENDAT(16)), 1e-4f);
    }
    // A permafrost deep-ground temperature: the mains water never freezes.
    PARM.DGT = -8.0f;
    ANNINI(st);
    for (int m = 1; m <= 12; ++m) EXPECT_GE(RAWDAT.DHWMDAT(1, m), 1.0f);

    // Wall absorptance: a user value outside 0..1 becomes entry 10.
    RAWDAT.GENDES(14) = 1;
    RAWDAT.RDR8 = 1.2f;
    ANNINI(st);
    EXPECT_EQ(RAWDAT.GENDES(14), 10);
    EXPECT_FLOAT_EQ(RAWDAT.RDR8, 0.40f);
    EXPECT_FLOAT_EQ(COOLCM.CCR6, 0.40f / 34.08f);
    RAWDAT.GENDES(14) = 1;
    RAWDAT.RDR8 = 0.7f;
    ANNINI(st);
    EXPECT_FLOAT_EQ(RAWDAT.RDR8, 0.7f);
    RAWDAT.GENDES(14) = 12;
    ANNINI(st);
    EXPECT_EQ(RAWDAT.GENDES(14), 10);
    RAWDAT.GENDES(14) = 2;
    ANNINI(st);
    EXPECT_FLOAT_EQ(RAWDAT.RDR8, 0.25f);
    // Resistances are floored at 0.1 below 0.1001, except the last group.
    CALDAT.RVALUE(3) = 0.1f;
    CALDAT.RVALUE(26) = 0.05f;
    ANNINI(st);
    EXPECT_FLOAT_EQ(CALDAT.RVALUE(3), 0.1f);
    EXPECT_FLOAT_EQ(CALDAT.RVALUE(26), 0.05f);
}

// Mains water at (DGT + 3) + Aw x sin(pi/6 x (lag + m)) is kept at 1 degC
// or above: the bundled permafrost stations (deep ground below freezing)
// would otherwise send water below 0 degC.  Whitehorse, the coldest station
// above the floor: DGT 0.09, lag 6, coldest in March at 3.09 - 0.2 x |Ag|
// = 1.142 degC, unchanged.
TEST_F(Balance, MainsWaterOfTheColdestStations) {
    constexpr int kWhitehorse = 28;
    for (int s : {kResolute, kInuvik, kWhitehorse}) {
        house_on(s);
        rt::int32 st = 0;
        ANNINI(st);
        ASSERT_EQ(st, 0) << s;
        EXPECT_EQ(bal::g_mains_lag, 6) << s;
        const double aw = 0.2 * std::fabs(RAWDAT.GENDAT(16));
        EXPECT_NEAR(bal::g_mains_amplitude, aw, 1e-4) << s;
        for (int m = 1; m <= 12; ++m) {
            const double raw = PARM.DGT + 3.0 + aw * std::sin(M_PI / 6.0 * (6 + m));
            EXPECT_NEAR(RAWDAT.DHWMDAT(1, m), std::max(1.0, raw), 1e-4) << s << " " << m;
            if (s != kWhitehorse) {
                EXPECT_LT(raw, 1.0) << s << " " << m;
            }
        }
    }
    EXPECT_NEAR(PARM.DGT, 0.09f, 1e-4f);
    EXPECT_NEAR(RAWDAT.DHWMDAT(1, 3), 1.142f, 2e-3f);
    EXPECT_NEAR(RAWDAT.DHWMDAT(1, 3), 3.09 - bal::g_mains_amplitude, 1e-4);
}

TEST_F(Balance, SetUpOfSolarGainsStatisticsAndHotWater) {
    house_on(kOttawa);
    RAWDAT.WINDOW(1, 2, 1) = 0.0f;  // no curtain factor: counts as 1
    rt::int32 st = 0;
    ANNINI(st);
    ASSERT_EQ(st, 0);
    const int m = 1;
    const double south = 10.0 * 0.5 * PARM.SHADE(1, 1, m), north = 5.0 * 0.5 * PARM.SHADE(5, 1, m);
    EXPECT_NEAR(CALDAT.TOTSG(m), south * PARM.SOLDAT(1, m) + north * PARM.SOLDAT(5, m), 1e-3);
    EXPECT_NEAR(PARM.DIRFAC(1, m), south * 11.5741, 1e-3);
    EXPECT_EQ(PARM.DIRFAC(2, m), 0.0f);
    double sv = 0;
    for (int o = 1; o <= 8; ++o) sv += PARM.SOLDAT(o, m);
    EXPECT_NEAR(CALDAT.SOLAVE(m), sv * 1.44676, 1e-3);
    EXPECT_NEAR(CALDAT.TSOLAR(m), 0.40 / 34.08 * CALDAT.SOLAVE(m), 1e-5);
    EXPECT_NEAR(CONDAT.D(m), 31 * 0.0864, 1e-6);
    // Heating statistics of the month.
    const double sq = PARM.STDTMP(m) * std::sqrt(31.0), y = 3.396 / sq, h = (21.0 - PARM.TEMP(m)) * y * 0.5;
    EXPECT_NEAR(CONDAT.SQDS(m), sq, 1e-4);
    EXPECT_NEAR(PARM.NHRBTM(m), 1 / (std::exp(-2 * h) + 1), 1e-5);
    EXPECT_NEAR(PARM.TMEAN(m), 21.0 - (h + std::log(std::exp(h) + std::exp(-h))) / y, 1e-3);
    // Hot water of the month.
    const double tw = RAWDAT.DHWMDAT(1, m), dt = 55.0 - tw;
    EXPECT_NEAR(RAWDAT.DHWMDAT(2, m), 225.0 * (3 * (60 - tw) / dt + 1) * 0.25, 1e-2);
    EXPECT_NEAR(RAWDAT.DHWMDAT(3, m), RAWDAT.DHWMDAT(2, m) * 31 * dt * 0.004187, 1e-1);

    // A tilted window below 1 degree sees the horizontal radiation.
    PARM.TILTED(1, 1) = 1;
    PARM.TLTANG(1, 1) = 0.5f;
    ANNINI(st);
    EXPECT_NEAR(CALDAT.TOTSG(m),
                10.0 * 0.5 * PARM.SHADE(1, 1, m) * PARM.GLOBAL(m) + north * PARM.SOLDAT(5, m), 1e-3);

    // A tank not warmer than the mains: no load and one message.
    RAWDAT.DHWDAT(2) = 5.0f;
    ANNINI(st);
    EXPECT_EQ(RAWDAT.DHWMDAT(3, m), 0.0f);
    EXPECT_EQ(RAWDAT.DHWDAT(4), 0.0f);
    EXPECT_EQ(boxes(), 1);
}

TEST_F(Balance, VentilatorHouseRuns) {
    house_on(kOttawa);
    RAWDAT.VNTTYP = 2;
    RAWDAT.VNTACH = 0.3f;
    HRVDAT.VNTSUP = HRVDAT.VNTEXH = 33.0f;
    HRVDAT.HRVTST(2, 1) = 70.0f;
    HRVDAT.HRVTST(1, 2) = -25.0f;
    HRVDAT.HRVTST(2, 2) = 60.0f;
    HRVDAT.HRVPW1 = HRVDAT.HRVPW2 = 80.0f;
    HRVDAT.HRVTST(1, 4) = HRVDAT.HRVTST(2, 4) = 33.0f * 3.6f / 400.0f;
    HRVDAT.INTDD(1, 1) = HRVDAT.INTDD(2, 1) = 4;
    for (int d = 1; d <= 2; ++d) {
        HRVDAT.INTDD(d, 2) = 1;
        HRVDAT.INTDD(d, 3) = 1;
        HRVDAT.REALDD(d, 1) = 3.0f;
        HRVDAT.REALDD(d, 2) = 150.0f;
        HRVDAT.REALDD(d, 3) = 0.5f;
    }
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    EXPECT_TRUE(all_finite());
    EXPECT_GT(HRVDAT.HRVKWD(13), 0.0f);
    EXPECT_GT(HRVDAT.HRVEFF(1), 50.0f);
    EXPECT_LE(HRVDAT.HRVEFF(1), 100.0f);
    EXPECT_GT(SUMMR1.FANSUM(2, 1) + SUMMR1.FANSUM(3, 1), 0.0f);
}

// Annual space-heating energy of the fixture house as changed by `change`.
template <class F>
float heating_with(F change) {
    BalanceTest::fill_house();
    change();
    BalanceTest::run();
    EXPECT_EQ(RAWDAT.GENDES(13), 1);
    return BalanceTest::heating_energy();
}

TEST_F(Balance, PhysicsOverTheBundledStations) {
    ASSERT_GT(stations(), 30);
    for (int s = 1; s <= stations(); ++s) {
        fill_house();
        ASSERT_EQ(load_station(s), 0) << s;
        const auto weather = PARM;
        auto on_station = [&](auto change) {
            return heating_with([&] {
                PARM = weather;
                change();
            });
        };
        const float base = on_station([] {});
        EXPECT_TRUE(all_finite()) << s;
        const auto first = CALDAT;
        // The same house twice: the same results.
        EXPECT_EQ(on_station([] {}), base) << s;
        EXPECT_EQ(std::memcmp(&first, &CALDAT, sizeof CALDAT), 0) << s;
        // More insulation in any component never raises the heating energy:
        // every component the balance takes a resistance of, on the house
        // with a door and a window in each of the eight orientations.
        auto every_component = [] {
            CALDAT.ARNET(4) = CALDAT.AREA(4) = 4.0f;
            CALDAT.RVALUE(4) = 0.6f;
            for (int o : {2, 3, 4, 6, 7, 8}) add_window(o, 2.0f);
        };
        const float all_base = on_station(every_component);
        EXPECT_GE(all_base, base) << s;
        for (int k : {1, 2, 3, 4, 18, 19, 20, 21, 22, 23, 24, 25}) {
            const float more = on_station([&] {
                every_component();
                CALDAT.RVALUE(k) *= 1.5f;
                if (k == 1) RAWDAT.ATTICC(5) /= 1.5f;
            });
            EXPECT_LE(more, all_base * 1.0001f) << "station " << s << " component " << k;
        }
        // A colder station never lowers it.
        const float colder = on_station([] {
            for (int m = 1; m <= 12; ++m) PARM.TEMP(m) -= 2.0f;
        });
        EXPECT_GE(colder, base * 0.9999f) << s;
        // No windows: no solar gain.
        on_station([] {
            for (int k = 18; k <= 25; ++k) CALDAT.ARNET(k) = 0.0f;
            for (int o = 1; o <= 8; ++o) CALDAT.ELAREA(17 + o, 1) = 0.0f;
        });
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(CALDAT.SOLGN(m), 0.0f) << s;
            EXPECT_EQ(CALDAT.TOTSG(m), 0.0f) << s;
        }
    }
    // The far north needs more heat than the west coast.
    house_on(kVancouver);
    run();
    const float mild = heating_energy();
    for (int s : {kResolute, kInuvik}) {
        house_on(s);
        run();
        EXPECT_GT(heating_energy(), 2.0f * mild) << s;
        EXPECT_TRUE(all_finite()) << s;
    }
    EXPECT_EQ(boxes(), 0);
}

}  // namespace
