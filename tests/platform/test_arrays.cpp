/*
 * Checks the memory layout of FArray and the blank-padded text rules of FText. Arrays are filled
 * through their raw storage and read back through 1-based indices, so a wrong stride shows up as a
 * wrong value or pointer distance. The text cases then cover assignment, comparison and
 * overlapping copies within one buffer.
 */
#include "test_common.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

using namespace rt;

TEST(FArray, FirstIndexVariesFastestAndIsContiguous) {
    FArray<int32, 3, 4, 2> a;
    static_assert(sizeof(a) == 3 * 4 * 2 * 4);
    for (std::size_t k = 0; k < a.size(); ++k) a.v[k] = int(k);
    EXPECT_EQ(a(1, 1, 1), 0);
    EXPECT_EQ(a(2, 1, 1), 1);
    EXPECT_EQ(a(1, 2, 1), 3);
    EXPECT_EQ(a(1, 1, 2), 12);
    // Offset (3-1) + (4-1)*3 + (2-1)*12 = 23, the last of 24 elements.
    EXPECT_EQ(a(3, 4, 2), 23);
    EXPECT_EQ(&a(3, 4, 2) - &a(1, 1, 1), 23);
    EXPECT_EQ(a.at1(24), 23);
    EXPECT_TRUE(a.in_bounds(3, 4, 2));
    EXPECT_FALSE(a.in_bounds(0, 1, 1));
    // The bounds hold per index: (1, 5, 1) would land on offset 12, still inside the storage, yet
    // is refused.
    EXPECT_FALSE(a.in_bounds(1, 5, 1));

    FArray<int16, 2, 3, 4, 5> b;
    static_assert(sizeof(b) == 2 * 3 * 4 * 5 * 2);
    EXPECT_EQ(&b(2, 3, 4, 5) - &b(1, 1, 1, 1), 119);
    EXPECT_EQ(&b(1, 1, 1, 2) - &b(1, 1, 1, 1), 24);
    EXPECT_EQ(&b(2, 1, 3, 1) - &b(1, 1, 1, 1), 1 + 2 * 6);
    FArray<real4, 5> c;
    EXPECT_EQ(&c(5) - &c(1), 4);
    EXPECT_FALSE(c.in_bounds(6));
}

struct Block {
    FArray<real4, 4> r;
    FArray<int16, 2, 3> s;
    FText<5> t;
};
TEST(FArray, EmbedsWithoutPadding) {
    static_assert(offsetof(Block, s) == 16);
    static_assert(offsetof(Block, t) == 28);
    Block b;
    b.s(2, 3) = 7;
    int16 raw;
    // s(2, 3) is element 1 + 2*2 = 5, two bytes each, after the 16 bytes of r.
    std::memcpy(&raw, reinterpret_cast<char*>(&b) + 16 + 2 * 5, 2);
    EXPECT_EQ(raw, 7);
}

#ifdef RUVOVAR_BOUNDS_CHECK
TEST(FArrayDeathTest, OutOfBoundsIsCaught) {
    FArray<int32, 3> a{};
    // Volatile keeps the index unknown to the compiler, so the check has to happen at run time.
    volatile int i = 4;
    EXPECT_DEATH(a(int(i)), "out of bounds");
}
#endif

TEST(FText, PadsTruncatesAndComparesAsFields) {
    FText<6> t;
    t = "AB";
    EXPECT_EQ(t.str(), "AB    ");
    EXPECT_EQ(t.used(), 2);
    t = "ABCDEFGH";
    EXPECT_EQ(t.str(), "ABCDEF");
    t = "XY";
    EXPECT_TRUE(t == "XY");
    EXPECT_TRUE(t == "XY  ");
    EXPECT_FALSE(t == "XYZ");
    FText<3> u = FText<3>::of("XY");
    EXPECT_TRUE(t == u);
    EXPECT_TRUE(t < "XZ");
    EXPECT_EQ(t.sub(2, 4), "Y  ");
    t.set_sub(3, 4, "Q");
    EXPECT_EQ(t.str(), "XYQ   ");
    t = "";
    EXPECT_TRUE(t.is_blank());
    EXPECT_EQ(len_trim("   "), 0);
}

// A text assigned from a part of itself: shifts left and right, as callers
// do to drop or make room for leading characters.
TEST(FText, AssignsFromAPartOfItself) {
    FText<8> t = FText<8>::of("ABCDEFGH");
    t = t.sub(3, 8);
    EXPECT_EQ(t.str(), "CDEFGH  ");
    // Source and target overlap: a plain forward byte copy would give "CDCDCDCD".
    t.set_sub(3, 8, t.sub(1, 6));
    EXPECT_EQ(t.str(), "CDCDEFGH");
    TextRef r(t);
    r = r.view().substr(1);
    EXPECT_EQ(t.str(), "DCDEFGH ");
}
