#include "wheels/core/combinatorics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using wheel::TicketMask;

// Every set of `size` positions out of 0..n-1 (bit i for position i), in
// lexicographic order of their sorted positions, by plain recursion.
std::vector<TicketMask> plainSets(int n, int size) {
    std::vector<TicketMask> sets;
    const std::function<void(int, int, TicketMask)> extend = [&](int from, int left, TicketMask chosen) {
        if (left == 0) {
            sets.push_back(chosen);
            return;
        }
        for (int position = from; position <= n - left; ++position) {
            extend(position + 1, left - 1, chosen | (1u << position));
        }
    };
    extend(0, size, 0);
    return sets;
}

TEST(Combinatorics, ColexRankUnrankAndGosperRoundTripOverEverySetOfUpToSixOfThirty) {
    const wheel::ChunkedColexRank& chunked = wheel::chunkedColexRank();
    for (int size = 1; size <= 6; ++size) {
        const std::int64_t count = wheel::choose(30, size);
        ASSERT_EQ(static_cast<std::int64_t>(plainSets(30, size).size()), count);
        // Gosper's walk visits every set once, in increasing mask order, and
        // the walk's step number is the set's rank.
        TicketMask mask = (1u << size) - 1;
        TicketMask previous = 0;
        for (std::int64_t rank = 0; rank < count; ++rank) {
            ASSERT_EQ(wheel::bitCount(mask), size);
            ASSERT_GT(mask, previous);
            ASSERT_LT(mask, 1u << 30);
            ASSERT_EQ(wheel::colexRank(mask), rank) << size << " " << mask;
            ASSERT_EQ(chunked(mask), rank) << size << " " << mask;
            ASSERT_EQ(wheel::colexUnrank(rank, size), mask) << size << " " << rank;
            previous = mask;
            mask = wheel::nextCombination(mask);
        }
        EXPECT_GE(mask, 1u << 30); // past the last set of 1..30
    }
}

TEST(Combinatorics, NextCombinationMatchesAPlainEnumeration) {
    for (int n : {6, 12, 20}) {
        for (int size = 1; size <= 6; ++size) {
            auto expected = plainSets(n, size);
            std::sort(expected.begin(), expected.end()); // mask order
            std::vector<TicketMask> walked;
            for (TicketMask mask = (1u << size) - 1; mask < (1u << n); mask = wheel::nextCombination(mask)) {
                walked.push_back(mask);
            }
            EXPECT_EQ(walked, expected) << n << " " << size;
        }
    }
}

TEST(Combinatorics, SubsetsOfASizeMatchABruteForce) {
    for (const TicketMask mask : {0u, 0b1u, 0b101101u, 0x3F000000u, 0x2AAAAAAAu, (1u << 30) - 1}) {
        for (int size = 0; size <= 7; ++size) {
            std::vector<TicketMask> brute;
            if (wheel::bitCount(mask) <= 16) {
                for (TicketMask subset = mask;; subset = (subset - 1) & mask) {
                    if (wheel::bitCount(subset) == size) {
                        brute.push_back(subset);
                    }
                    if (subset == 0) {
                        break;
                    }
                }
            } else {
                for (TicketMask subset : plainSets(30, size)) {
                    if ((subset & mask) == subset) {
                        brute.push_back(subset);
                    }
                }
            }
            std::sort(brute.begin(), brute.end());
            std::vector<TicketMask> enumerated;
            wheel::forEachSubsetOfSize(mask, size, [&](TicketMask subset) { enumerated.push_back(subset); });
            EXPECT_EQ(enumerated, brute) << mask << " " << size; // also: in colex order
        }
    }
}

TEST(Combinatorics, BinomialsAndBitCounts) {
    EXPECT_EQ(wheel::choose(30, 6), 593775);
    EXPECT_EQ(wheel::choose(30, 15), 155117520);
    EXPECT_EQ(wheel::choose(5, 6), 0);
    EXPECT_EQ(wheel::choose(5, -1), 0);
    for (const std::uint32_t value : {0u, 1u, 0x80000000u, 0xFFFFFFFFu, 0x12345678u}) {
        EXPECT_EQ(wheel::bitCount(value), std::popcount(value));
    }
}

} // namespace
