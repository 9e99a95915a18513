// The one conversion of the reports' figures: each quantity's value and
// label in the report's unit system, worked out by hand from the factors
// (1 ft3 = 0.028316846 m3, RSI 1 = R 5.678263, 1 L/s = 2.11888 cfm,
// 1 GJ = 0.9478314 million Btu, 1 L = 0.2199692 imperial gallons =
// 0.264172 US gallons, 1 imperial gallon = 1.200951 US gallons).
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/report_units.h"
#include "model/units.h"
#include "qor/blocks/texts.h"

namespace {
using units::Quantity;
using units::convert_figure;
constexpr int M = units::kMetric, I = units::kImperial, U = units::kUsCustomary;

TEST(ReportUnits, EachQuantityConvertsByItsFactorWorkedOutByHand) {
    struct Case {
        Quantity q;
        double value;
        int from, to;
        double want, within;
    } cases[] = {
        // A figure already in the report's units stays as it is.
        {Quantity::Volume, 10000, I, I, 10000, 0},
        {Quantity::Volume, 10000, I, U, 10000, 0},
        {Quantity::Volume, 10000, I, M, 283.16846, 0.001},
        {Quantity::Insulation, 2.0, M, I, 11.356526, 1e-4},
        {Quantity::Flow, 10, M, I, 21.1888, 1e-4},
        {Quantity::Flow, 10, M, U, 21.1888, 1e-4},
        {Quantity::Area, 100, M, I, 1076.391, 1e-3},
        {Quantity::Length, 10, I, M, 3.048, 1e-5},
        {Quantity::Thickness, 76.2, M, I, 3.0, 1e-5},
        {Quantity::SmallArea, 100, M, I, 15.5, 1e-5},
        {Quantity::Power, 1000, M, I, 3412.141, 1e-3},
        {Quantity::PowerKW, 1, M, I, 3412.141, 1e-3},
        // MJ are thousandths of a GJ: 1000 MJ = 0.9478314 million Btu.
        {Quantity::Energy, 1000, M, I, 0.9478314, 1e-7},
        {Quantity::Energy, 1, I, M, 1055.04, 1e-2},
        {Quantity::EnergyGJ, 228.20, I, M, 240.760, 1e-3},
        {Quantity::EnergyKWh, 1000, M, I, 3.4122, 1e-4},
        {Quantity::DailyEnergy, 10, M, I, 9.478314, 1e-5},
        {Quantity::Temperature, 0, M, I, 32, 1e-5},
        {Quantity::Temperature, 55, M, U, 131, 1e-4},
        {Quantity::Temperature, 212, I, M, 100, 1e-4},
        {Quantity::TemperatureDifference, 10, M, I, 18, 1e-5},
        {Quantity::Liquid, 100, M, I, 21.99692, 1e-4},
        {Quantity::Liquid, 100, M, U, 26.4172, 1e-4},
        {Quantity::Liquid, 10, I, U, 12.00951, 1e-4},
        {Quantity::Radiation, 10, M, I, 36.6892, 1e-4},
        {Quantity::Percent, 12.5, M, I, 12.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.q)) + " from " + std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_NEAR(convert_figure(c.q, c.value, c.from, c.to), c.want, c.within);
        // And back, but for a figure that did not move.
        if (c.from != c.to && c.q != Quantity::Percent)
            EXPECT_NEAR(convert_figure(c.q, convert_figure(c.q, c.value, c.from, c.to), c.to, c.from), c.value,
                        std::fabs(c.value) * 2e-5 + 1e-6);
    }
}

TEST(ReportUnits, TheLabelIsTheCoresInTheReportsUnits) {
    auto& mih = qor::REPTCHC.MIH;
    mih(1, 2) = "m2", mih(2, 2) = "ft2", mih(1, 7) = "MJ", mih(2, 7) = "MBtu", mih(1, 20) = "L/s",
    mih(2, 20) = "cfm", mih(1, 12) = "L", mih(2, 12) = "US gal";
    EXPECT_EQ(units::figure_label(Quantity::Area, M), "m2");
    EXPECT_EQ(units::figure_label(Quantity::Area, U), "ft2");
    EXPECT_EQ(units::figure_label(Quantity::Flow, I), "cfm");
    EXPECT_EQ(units::figure_label(Quantity::Energy, I), "MBtu");
    EXPECT_EQ(units::figure_label(Quantity::EnergyGJ, M), "GJ");
    EXPECT_EQ(units::figure_label(Quantity::EnergyKWh, I), "MBtu");
    // The gallons the report names, whichever the core holds in force.
    EXPECT_EQ(units::figure_label(Quantity::Liquid, I), "gal");
    EXPECT_EQ(units::figure_label(Quantity::Liquid, U), "US gal");
    mih(2, 12) = "gal";
    EXPECT_EQ(units::figure_label(Quantity::Liquid, U), "US gal");
    EXPECT_EQ(units::figure_label(Quantity::Liquid, M), "L");
    EXPECT_EQ(units::figure_label(Quantity::Temperature, I), "\xC2\xB0" "F");
    const units::Figure f = units::report_figure(Quantity::Flow, 10, M, I);
    EXPECT_NEAR(f.value, 21.1888, 1e-4);
    EXPECT_EQ(f.label, "cfm");
}

}  // namespace
