// The money of past draws: what a wheel won and cost over a file of draws
// with the amounts given, against a plain sum over the draws.

#include "wheels/cover/cover.h"
#include "wheels/player/draws/history.h"
#include "wheels/player/draws/historymoney.h"
#include "wheels/player/games/game.h"
#include "wheels/player/games/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using wheel::Bani;
using wheel::PrizeAmounts;
using wheel::TicketMask;

const wheel::Game& loto649() { return *wheel::gameByKey("6/49"); }
const wheel::Game& loto540() { return *wheel::gameByKey("5/40"); }

TEST(HistoryMoney, WonAndSpentEqualThePlainSumOverTheDraws) {
    // A fixed seed gives the same generator sequence on each run, so a failing draw can be
    // produced again.
    std::mt19937 random(7);
    for (const wheel::Game* game : {&loto649(), &loto540()}) {
        const int played = 12;
        const std::vector<TicketMask> tickets = wheel::makeWheel({game->ticketSize, played, 4, 3});
        // The pool holds all the game's numbers, shuffled. The first 12 become the player's, but
        // they stay in the pool too, so a draw taken from it can still hit them.
        std::vector<int> pool(static_cast<std::size_t>(game->highest));
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), random);
        std::vector<int> numbers(pool.begin(), pool.begin() + played);
        std::sort(numbers.begin(), numbers.end());
        // Draws mostly among the player's numbers, so that every category is won.
        std::string text;
        std::vector<std::vector<int>> drawn;
        for (int d = 0; d < 300; ++d) {
            // Now and then a ticket itself, with what it lacks of a draw.
            std::vector<int> from = d % 5 == 4 ? wheel::ticketNumbers(tickets[d % tickets.size()], numbers)
                                    : d % 2 == 0 ? numbers
                                                 : pool;
            std::shuffle(from.begin(), from.end(), random);
            // d % 3 / 2 is 1 only when d % 3 is 2, so every third draw keeps one number fewer and
            // gets a stranger from the loop below. The min matters for 5/40, where a ticket has 5
            // numbers and a draw 6: resizing upwards would add zeros.
            from.resize(std::min(from.size(), static_cast<std::size_t>(game->drawn - d % 3 / 2)));
            while (static_cast<int>(from.size()) < game->drawn) {
                const int other = pool[static_cast<std::size_t>(random() % pool.size())];
                // A number already in the draw is thrown away and another picked, since a draw
                // holds distinct numbers.
                if (std::find(from.begin(), from.end(), other) == from.end()) {
                    from.push_back(other);
                }
            }
            // Shuffled again because the numbers filled in stand at the end, and in 5/40 the first
            // category depends on which number is drawn sixth.
            std::shuffle(from.begin(), from.end(), random);
            drawn.push_back(from);
            text += wheel::joinNumbers(from, ",") + "\n";
        }
        const wheel::PastDraws past = wheel::parsePastDraws(text, *game, "istoric.csv");
        const wheel::HistoryTally tally = wheel::tallyHistory(*game, tickets, numbers, past);
        std::vector<std::optional<Bani>> amounts(game->categories.size());
        // Each category but the last gets its own amount, so money booked under the wrong one
        // shows: 123456796, then 61728401, and for 6/49 also 41152270.
        for (std::size_t c = 0; c + 1 < amounts.size(); ++c) {
            amounts[c] = 123456789 / static_cast<Bani>(c + 1) + 7;
        }
        std::vector<Bani> plain(amounts.size(), 0);
        for (const auto& draw : drawn) {
            for (const TicketMask ticket : tickets) {
                const int category = wheel::prizeCategory(*game, wheel::ticketNumbers(ticket, numbers), draw);
                // A ticket that wins nothing has category -1, which must not become an index.
                if (category >= 0) {
                    plain[static_cast<std::size_t>(category)] += amounts[static_cast<std::size_t>(category)].value_or(0);
                }
            }
        }
        // The 300 must equal the number of draws made above; 750 is the price of one ticket in
        // bani.
        const auto money = wheel::historyMoney(*game, tally.totals, PrizeAmounts{amounts}, 300,
                                               static_cast<std::int64_t>(tickets.size()), 750);
        ASSERT_TRUE(money.has_value());
        EXPECT_EQ(money->wonByCategory, plain) << game->name;
        EXPECT_EQ(money->won, std::accumulate(plain.begin(), plain.end(), Bani{0}));
        // Without a first-category win, the comparison above could pass with zeros on both sides.
        EXPECT_GT(money->wonByCategory.front(), 0) << game->name << ": the draws should reach the first category";
        EXPECT_EQ(money->spent, Bani{300} * static_cast<Bani>(tickets.size()) * 750);
        EXPECT_FALSE(money->complete); // the last category has no amount
        // With no amounts at all there is no result, rather than a result of zero.
        EXPECT_FALSE(wheel::historyMoney(*game, tally.totals, {}, 300, 1, 700).has_value());
    }
}

} // namespace
