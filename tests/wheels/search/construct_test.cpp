// Wheels built from smaller ones: which guarantees a split of the positions
// gives. The constructions fed by the shipped library are tested with it
// (tests/wheels/player/library_test.cpp).

#include "wheels/search/construct.h"

#include <gtest/gtest.h>

namespace {

// A split that leaves a condition-set with too few positions in every piece
// is found: two blocks of 12 and "3 if 3" on each give "3 if 5" (5 drawn put
// 3 into one block) but not "3 if 4" (2 and 2).
TEST(WheelsFromSmallerOnes, SplitsTellWhichGuaranteesAConstructionGives) {
    const wheel::Construction halves{{12, 12}, {{0b01, {3, 3}}, {0b10, {3, 3}}}};
    EXPECT_TRUE(wheel::constructionCovers({6, 24, 5, 3}, halves));
    EXPECT_TRUE(wheel::constructionCovers({6, 24, 6, 3}, halves));
    EXPECT_TRUE(wheel::constructionCovers({6, 24, 5, 2}, halves));   // "3 if 3" gives "2 if 2"
    EXPECT_FALSE(wheel::constructionCovers({6, 24, 4, 3}, halves));  // 2 + 2
    EXPECT_FALSE(wheel::constructionCovers({6, 24, 6, 4}, halves));
    const wheel::Construction oneHalf{{12, 12}, {{0b01, {3, 3}}}};
    EXPECT_FALSE(wheel::constructionCovers({6, 24, 5, 3}, oneHalf)); // 0 + 5
    EXPECT_EQ(wheel::constructionText(halves), "12+12 numere; blocul 1: 3 daca 3; blocul 2: 3 daca 3");
}
} // namespace
