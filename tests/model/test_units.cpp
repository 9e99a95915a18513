// Unit conversion of the records.
#include "test_common.h"

#include <gtest/gtest.h>

#include "model/units.h"

// Quantities 11 and 18 are missing from the table because their imperial and US factors differ, so
// they are checked for each direction further down.
TEST(Units, FactorsOfEveryQuantityAndDirection) {
    struct Row {
        int q;
        float toOther, toMetric;
    } rows[] = {
        {0, 5.678263f, 0.1761101f},   {1, 0.03937008f, 25.4f},        {2, 144.228f, 0.00693347f},
        {3, 3.28084f, 0.3048f},       {4, 10.76391f, 0.09290304f},    {5, 35.31467f, 0.028316846f},
        {6, 0.155f, 6.4516f},         {7, 3.412141f, 0.29307112f},    {8, 3412.141f, 0.00029307112f},
        {9, 39.4924f, 0.0253213f},    {10, 3.66892f, 0.272557f},      {12, 2.11888f, 0.471947f},
        {13, 1.8f, 0.555556f},        {14, 0.0034122f, 293.06607f},   {15, 0.9478314f, 1.05504f},
        {16, 0.5555556f, 1.8f},       {17, 132.3f, 0.0075585786f},    {19, 0.52798307f, 1.894f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.q);
        // EXPECT_EQ compares floats exactly, so a factor must round to the same float as the
        // literal here; a value recomputed as a reciprocal could fail.
        EXPECT_EQ(UnitFactor(r.q, 0), r.toOther);
        EXPECT_EQ(UnitFactor(r.q, 1), r.toOther);
        EXPECT_EQ(UnitFactor(r.q, 2), r.toMetric);
        EXPECT_EQ(UnitFactor(r.q, 4), r.toMetric);
        // Directions 3 and 5 run between the two non-metric systems, which share these units, so
        // the factor is 1.
        EXPECT_EQ(UnitFactor(r.q, 3), 1.0f);
        EXPECT_EQ(UnitFactor(r.q, 5), 1.0f);
    }
    // Liquid volumes differ between imperial and US gallons.
    const float litres[6] = {0.2199692f, 0.264172f, 4.54609f, 1.200951f, 3.785412f, 0.8326741f};
    const float flows[6] = {13.19815f, 15.85032f, 0.075768195f, 1.20095f, 0.06309021f, 0.8326741f};
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(UnitFactor(11, d), litres[d]) << d;
        EXPECT_EQ(UnitFactor(18, d), flows[d]) << d;
    }
    // An unknown quantity or direction gives factor 0, and ConvertUnit then returns 0 rather than
    // the value unchanged.
    EXPECT_EQ(UnitFactor(20, 0), 0.0f);
    EXPECT_EQ(UnitFactor(-1, 0), 0.0f);
    EXPECT_EQ(UnitFactor(3, 6), 0.0f);
    EXPECT_EQ(ConvertUnit(3, 7, 5.0f), 0.0f);
}

TEST(Units, ConversionsAndTheTemperatureRule) {
    EXPECT_FLOAT_EQ(ConvertUnit(3, 2, 8.0f), 2.4384f);
    EXPECT_FLOAT_EQ(ConvertUnit(1, 0, 500.0f), 19.68504f);
    // Quantity 13 also needs an offset: 20 * 1.8 + 32 = 68. Towards metric the 32 comes off before
    // scaling: (68 - 32) * 0.555556 = 20. Directions 3 and 5 apply no offset.
    EXPECT_FLOAT_EQ(ConvertUnit(13, 0, 20.0f), 68.0f);
    EXPECT_FLOAT_EQ(ConvertUnit(13, 1, -40.0f), -40.0f);
    EXPECT_FLOAT_EQ(ConvertUnit(13, 2, 68.0f), 20.0f);
    EXPECT_FLOAT_EQ(ConvertUnit(13, 4, 32.0f), 0.0f);
    EXPECT_FLOAT_EQ(ConvertUnit(13, 3, 68.0f), 68.0f);
    EXPECT_FLOAT_EQ(ConvertUnit(13, 5, 68.0f), 68.0f);
    EXPECT_EQ(ConvertUnitInt(13, 0, 21), 69);    // 69.8 truncated
    EXPECT_EQ(ConvertUnitInt(3, 0, 10), 32);     // 32.8 truncated
    EXPECT_EQ(ConvertUnitInt(13, 2, 0), -17);    // -17.8 truncated toward zero
}

TEST(Units, DirectionOfEveryPairOfSystems) {
    // Rows are the source system and columns the target: 0 is metric, 1 imperial, 2 US. 255 marks
    // no conversion, for equal systems and for numbers outside 0 to 2.
    const int expect[3][3] = {{255, 0, 1}, {2, 255, 3}, {4, 5, 255}};
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to) EXPECT_EQ(GetConversionDirection(from, to), expect[from][to]);
    EXPECT_EQ(GetConversionDirection(0, 3), 255);
    EXPECT_EQ(GetConversionDirection(-1, 0), 255);
}
