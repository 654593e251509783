// Past draws tallied against a wheel: Loto 5/40 pays category I only for the
// ticket's five among the first five drawn, so the order a file gives the
// numbers in decides between categories I and II.

#include "wheels/player/draws/history.h"
#include "wheels/player/games/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using wheel::TicketMask;

TEST(History, LotoFiveFortyCategoryIOnlyFromTheFirstFiveDrawn) {
    const wheel::Game& loto540 = *wheel::gameByKey("5/40");
    // The player's numbers, position i the i-th; ticket A is the numbers of
    // positions 1..5, ticket B those of 1..4 and 6.
    const std::vector<int> numbers = {7, 12, 3, 25, 40, 18, 9, 33};
    const std::vector<TicketMask> tickets = {0b011111, 0b101111};
    struct Case {
        const char* draw; // a line of the file, in the order drawn
        std::vector<std::int64_t> wins; // tickets winning categories I, II, III
    };
    const std::vector<Case> cases = {
        {"40 3 25 12 7 1", {1, 0, 1}},  // A's five drawn first; B has four
        {"40 3 25 12 1 7", {0, 1, 1}},  // A's five, the last drawn sixth: II, not I
        {"7 12 3 25 18 40", {1, 1, 0}}, // B's five first; A's fifth number drawn sixth
        {"1 2 4 5 6 8", {0, 0, 0}},
    };
    std::string text;
    for (const Case& c : cases) {
        text += std::string(c.draw) + "\n";
    }
    const wheel::PastDraws past = wheel::parsePastDraws(text, loto540, "istoric.csv");
    ASSERT_EQ(past.size(), cases.size());
    const wheel::HistoryTally tally = wheel::tallyHistory(loto540, tickets, numbers, past);
    const auto winsAt = [](const wheel::HistoryTally& t, std::size_t draw) {
        std::vector<std::int64_t> wins;
        for (std::size_t c = 0; c < t.categories; ++c) {
            wins.push_back(t.wins(draw, c));
        }
        return wins;
    };
    std::vector<std::int64_t> totals(3, 0);
    for (std::size_t d = 0; d < cases.size(); ++d) {
        EXPECT_EQ(winsAt(tally, d), cases[d].wins) << cases[d].draw;
        for (std::size_t c = 0; c < 3; ++c) {
            totals[c] += cases[d].wins[c];
        }
    }
    EXPECT_EQ(tally.totals, totals);

    // Random draws in random order against a ticket of every five of eight
    // numbers: each ticket's category as the game's rules give it, one by one.
    std::vector<TicketMask> everyFive;
    for (TicketMask mask = 0; mask < (1u << numbers.size()); ++mask) {
        if (std::popcount(mask) == 5) {
            everyFive.push_back(mask);
        }
    }
    std::mt19937 random(540);
    wheel::PastDraws draws;
    for (int d = 0; d < 300; ++d) {
        // Mostly the player's numbers, so that fives and sixes are common.
        std::vector<int> pool = numbers;
        pool.insert(pool.end(), {1, 2, 4});
        std::shuffle(pool.begin(), pool.end(), random);
        pool.resize(6);
        draws.add(pool, d + 1, "");
    }
    const wheel::HistoryTally all = wheel::tallyHistory(loto540, everyFive, numbers, draws);
    std::int64_t categoryI = 0;
    for (std::size_t d = 0; d < draws.size(); ++d) {
        std::vector<std::int64_t> expected(3, 0);
        for (const TicketMask ticket : everyFive) {
            std::vector<int> ticketNumbers;
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                if ((ticket >> i) & 1u) {
                    ticketNumbers.push_back(numbers[i]);
                }
            }
            std::sort(ticketNumbers.begin(), ticketNumbers.end());
            const int category = wheel::prizeCategory(loto540, ticketNumbers, draws.numberList(d));
            if (category >= 0) {
                ++expected[static_cast<std::size_t>(category)];
            }
        }
        ASSERT_EQ(winsAt(all, d), expected) << "draw " << d + 1;
        categoryI += expected[0];
    }
    EXPECT_GT(categoryI, 0);
}

} // namespace
