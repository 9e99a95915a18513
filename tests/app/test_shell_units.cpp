// Unit conversion of the application object over the model's factor table.
#include "test_common.h"

#include <gtest/gtest.h>

#include "app/ruvovar_app.h"

using app::CRuvovarApp;

TEST(ShellUnits, HandWorkedConversions) {
    CRuvovarApp a;
    EXPECT_FLOAT_EQ(a.ConvertUnit(13, 0, 20.0f), 68.0f);  // 20 x 1.8 + 32
    EXPECT_FLOAT_EQ(a.ConvertUnit(13, 2, 68.0f), 20.0f);  // (68 - 32) / 1.8
    EXPECT_FLOAT_EQ(a.ConvertUnit(13, 3, 20.0f), 20.0f);  // imperial to US: unchanged
    EXPECT_FLOAT_EQ(a.ConvertUnit(13, 1, -40.0f), -40.0f);
    EXPECT_EQ(a.ConvertUnitInt(13, 0, 21), 69);           // 69.8 truncated
    EXPECT_EQ(a.ConvertUnitInt(3, 0, 10), 32);            // 32.8084 truncated
    EXPECT_EQ(a.ConvertUnitInt(3, 0, -10), -32);          // toward zero, not down
    EXPECT_NEAR(a.ConvertUnit(11, 0, 10.0f), 2.199692f, 1e-6);   // imperial gallons
    EXPECT_NEAR(a.ConvertUnit(11, 1, 10.0f), 2.641720f, 1e-6);   // US gallons
    // Quantity 18 has its own imperial-to-US and US-to-metric factors.
    EXPECT_NEAR(a.ConvertUnit(18, 3, 1000.0f), 1200.95f, 1e-3);
    EXPECT_NEAR(a.ConvertUnit(11, 3, 1000.0f), 1200.951f, 1e-3);
    EXPECT_NEAR(a.ConvertUnit(18, 4, 100.0f), 6.309021f, 1e-5);
    EXPECT_NEAR(a.UnitFactor(0, 2), 0.1761101, 1e-7);
    EXPECT_NEAR(a.UnitFactor(8, 0), 3412.141, 1e-3);
}

// The integer form truncates the single-precision result.  The constants
// are single precision (1.8f = 1.79999995, 0.03937008f = 0.0393700786), so
// carried on in extended precision exact conversions would fall just short
// of their whole number: 10 x 1.79999995 + 32 = 49.9999995 -> 49.
TEST(ShellUnits, IntegerConversionKeepsExactWholeNumbers) {
    CRuvovarApp a;
    EXPECT_EQ(a.ConvertUnitInt(13, 0, 10), 50);
    EXPECT_EQ(a.ConvertUnitInt(13, 1, 5), 41);
    EXPECT_EQ(a.ConvertUnitInt(1, 0, 254), 10);
    EXPECT_EQ(a.ConvertUnitInt(13, 2, 50), 10);
    EXPECT_EQ(a.ConvertUnitInt(13, 4, -40), -40);
    EXPECT_EQ(a.ConvertUnitInt(13, 5, 70), 70);
    EXPECT_EQ(a.ConvertUnitInt(13, 2, 33), 0);  // 0.56 truncated
    EXPECT_EQ(a.ConvertUnitInt(8, 0, 2000000000), 2147483647);  // held at the int range
}

TEST(ShellUnits, DirectionsAndNoDirection) {
    CRuvovarApp a;
    const int expect[3][3] = {{-1, 0, 1}, {2, -1, 3}, {4, 5, -1}};
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to) EXPECT_EQ(a.GetConversionDirection(from, to), expect[from][to]);
    EXPECT_EQ(CRuvovarApp::kNoDirection, -1);
    EXPECT_EQ(a.GetConversionDirection(0, 3), -1);
    EXPECT_EQ(a.GetConversionDirection(-1, 0), -1);
}

// Codes outside the table convert nothing rather than zeroing the value.
TEST(ShellUnits, OutsideTheTableLeavesTheValue) {
    CRuvovarApp a;
    EXPECT_EQ(a.UnitFactor(20, 0), 1.0);
    EXPECT_EQ(a.UnitFactor(3, -1), 1.0);
    EXPECT_FLOAT_EQ(a.ConvertUnit(3, 6, 2.5f), 2.5f);
    EXPECT_EQ(a.ConvertUnitInt(-1, 0, 7), 7);
}
