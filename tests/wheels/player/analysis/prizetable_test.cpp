// What the whole wheel wins for each count of the player's numbers drawn,
// against every draw of a small game tried ticket by ticket.

#include "wheels/core/combinatorics.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/keys.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/games/game.h"
#include "wheels/player/games/numbers.h"

#include "oracles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace {

// What one category gives over the draws of one k. leastOrBetter is the fewest tickets winning
// this category or a better one in a single draw, which the separate leasts cannot tell: draws
// winning {1, 0} and {0, 1} have a least of 0 in both categories, yet each has one win in the
// second or better.
struct Spread {
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    std::int64_t most = 0;
    std::int64_t leastOrBetter = std::numeric_limits<std::int64_t>::max();
    double sum = 0;
};

// One row of the plain count, for a fixed number of the player's numbers drawn. A mean is the sum
// of a category divided by `draws`.
struct PlainRow {
    double draws = 0; // ordered by which number comes last: every draw of the game 'drawn' times
    std::vector<Spread> categories;
};

// Every draw of a game of `highest` numbers, each of its numbers in turn the
// last drawn (the others' order changes no category), every ticket checked
// with prizeCategory in the player's numbers.
std::vector<PlainRow> everyDraw(const wheel::Game& game, const std::vector<int>& numbers,
                                const std::vector<wheel::TicketMask>& tickets) {
    // The tickets are turned from positions into the player's numbers once, ahead of the walk,
    // because each of them is checked again for every draw and every choice of last number.
    std::vector<std::vector<int>> ticketNumbers;
    for (const wheel::TicketMask ticket : tickets) {
        ticketNumbers.push_back(wheel::ticketNumbers(ticket, numbers));
    }
    // One row for each k from 0 to `drawn`, also when fewer numbers are played. The rows beyond
    // the played count then stay without draws.
    std::vector<PlainRow> rows(static_cast<std::size_t>(game.drawn) + 1);
    for (PlainRow& row : rows) {
        row.categories.resize(game.categories.size());
    }
    oracle::forEveryDraw(game.highest, game.drawn, [&](const std::vector<int>& draw) {
        // A linear search, since the player's numbers may stand in any order, as in the last case
        // below.
        const auto hits = std::count_if(draw.begin(), draw.end(), [&](int number) {
            return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
        });
        PlainRow& row = rows[static_cast<std::size_t>(hits)];
        // Some 5/40 categories count only the first numbers drawn, so the last one matters. Each
        // number is swapped to the end in turn, and a draw of six counts six times.
        for (std::size_t last = 0; last < draw.size(); ++last) {
            std::vector<int> ordered = draw;
            std::swap(ordered[last], ordered.back());
            std::vector<std::int64_t> wins(game.categories.size(), 0);
            for (const auto& ticket : ticketNumbers) {
                const int category = wheel::prizeCategory(game, ticket, ordered);
                // A negative category is a ticket without a prize. A ticket counts in one category
                // only, the one prizeCategory names.
                if (category >= 0) {
                    ++wins[static_cast<std::size_t>(category)];
                }
            }
            row.draws += 1;
            // A running sum from the best category down: wins of {0, 1, 2, 0} give 0, 1, 3, 3. It
            // has to grow before the minimum is taken, so that category c counts its own wins as
            // well.
            std::int64_t orBetter = 0;
            for (std::size_t c = 0; c < wins.size(); ++c) {
                orBetter += wins[c];
                row.categories[c].leastOrBetter = std::min(row.categories[c].leastOrBetter, orBetter);
                row.categories[c].least = std::min(row.categories[c].least, wins[c]);
                row.categories[c].most = std::max(row.categories[c].most, wins[c]);
                row.categories[c].sum += static_cast<double>(wins[c]);
            }
        }
    });
    return rows;
}

// Compares every figure of prizeTable with the plain count, on games cut down until all draws can
// be tried.
TEST(PrizeTable, AgreesWithEveryDrawOfASmallGame) {
    struct Case {
        const char* game;
        int highest;              // the small game's numbers, 1..highest: room for every k
        wheel::CoverParameters parameters;
        wheel::TicketMask keys;   // on every ticket
        std::vector<int> numbers; // the player's, position i the i-th
    };
    // In every case `highest` leaves exactly six numbers that are not played, as many as are
    // drawn. So each k from 0 up has at least one draw, and the means below do not divide by zero.
    const std::vector<Case> cases = {
        {"6/49", 15, {6, 9, 6, 4}, 0, {2, 3, 5, 7, 8, 10, 11, 12, 13}},
        {"6/49", 14, {6, 8, 4, 3}, 0b11, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"6/49", 12, {6, 6, 6, 6}, 0, {1, 4, 5, 6, 9, 11}},        // one ticket, the whole of the numbers
        {"5/40", 15, {5, 9, 6, 4}, 0, {1, 2, 4, 5, 6, 7, 9, 11, 12}},
        {"5/40", 16, {5, 10, 5, 4}, 0b100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"5/40", 11, {5, 5, 5, 5}, 0, {2, 4, 6, 8, 10}},          // fewer numbers than drawn: k up to 5
        {"5/40", 14, {5, 8, 3, 3}, 0, {3, 1, 4, 10, 5, 9, 2, 6}},  // numbers in any order
    };
    for (const Case& c : cases) {
        // A copy again: only the highest number changes, while the count drawn and the categories
        // stay those of the real game.
        wheel::Game game = *wheel::gameByKey(c.game);
        game.highest = c.highest;
        // A mask of 0 asks for a wheel without keys, so one call serves all cases.
        const auto tickets = wheel::makeKeyWheel(c.parameters, c.keys);
        const wheel::PrizeTable table = wheel::prizeTable(game, c.parameters.played, tickets);
        const std::vector<PlainRow> expected = everyDraw(game, c.numbers, tickets);
        // With 5 numbers played and 6 drawn the table has six rows, k = 0..5, although everyDraw
        // made seven. The seventh is not looked at.
        const std::size_t rows = static_cast<std::size_t>(std::min(game.drawn, c.parameters.played)) + 1;
        ASSERT_EQ(table.rows.size(), rows) << c.game << " " << c.parameters.played;
        EXPECT_FALSE(table.stopped);
        double total = 0;
        for (std::size_t k = 0; k < rows; ++k) {
            const wheel::PrizeTableRow& row = table.rows[k];
            const PlainRow& plain = expected[k];
            const std::string where = std::string(c.game) + " played " + std::to_string(c.parameters.played) +
                                      " keys " + std::to_string(c.keys) + " k=" + std::to_string(k);
            EXPECT_EQ(row.hits, static_cast<int>(k)) << where;
            // tgamma(n + 1) is n!, so the divisor is `drawn` times C(highest, drawn): for 6 of 15
            // it is 6 x 5005 = 30030, the factor 6 matching the six choices of last number in
            // plain.draws.
            EXPECT_NEAR(row.chance, plain.draws / (static_cast<double>(game.drawn) * std::tgamma(c.highest + 1) /
                                                   std::tgamma(game.drawn + 1) / std::tgamma(c.highest - game.drawn + 1)),
                        1e-12)
                << where;
            total += row.chance;
            ASSERT_EQ(row.categories.size(), game.categories.size());
            for (std::size_t category = 0; category < game.categories.size(); ++category) {
                const Spread& spread = plain.categories[category];
                EXPECT_EQ(row.categories[category].least, spread.least) << where << " category " << category;
                EXPECT_EQ(row.categories[category].most, spread.most) << where << " category " << category;
                EXPECT_EQ(row.categories[category].leastOrBetter, spread.leastOrBetter) << where << " category " << category;
                EXPECT_NEAR(row.categories[category].mean, spread.sum / plain.draws, 1e-12)
                    << where << " category " << category;
            }
        }
        // The rows cover every possible k, so their chances must add up to 1. A missing row, or
        // one weighted wrongly, shows here.
        EXPECT_NEAR(total, 1.0, 1e-12) << c.game;
    }
}

// Thirty numbers and random tickets: by symmetry every ticket wins a
// category of 6/49 with the chance that it shares that many numbers with a
// random k-set, so the mean is tickets x C(6, j) C(24, k - j) / C(30, k).
// The least and the most bracket it, and a ticket repeated counts twice.
TEST(PrizeTable, MeansOfThirtyNumbersFollowFromOneTicketsChance) {
    const wheel::Game& game = *wheel::gameByKey("6/49");
    // A fixed seed with the raw generator and a plain remainder gives the same tickets under every
    // standard library; the output of a std distribution may differ between them.
    std::mt19937 random(7);
    std::vector<wheel::TicketMask> tickets;
    while (tickets.size() < 3000) {
        wheel::TicketMask ticket = 0;
        // A position that comes up again leaves the mask as it was, so the loop runs until six
        // different bits are set.
        while (std::popcount(ticket) < 6) {
            ticket |= 1u << (random() % 30);
        }
        tickets.push_back(ticket);
    }
    // Makes 3001 tickets with at least one repeated, which the table must count as two and not
    // merge.
    tickets.push_back(tickets.front());
    const wheel::PrizeTable table = wheel::prizeTable(game, 30, tickets);
    ASSERT_EQ(table.rows.size(), 7u);
    for (const wheel::PrizeTableRow& row : table.rows) {
        const int k = row.hits;
        for (std::size_t c = 0; c < game.categories.size(); ++c) {
            const int j = game.categories[c].matches;
            // For k = 3 and j = 3 this is 3001 x 20 x 1 / 4060, about 14.78 tickets. When k is
            // below j, choose gets a negative count and has to give 0, as no ticket shares more
            // numbers than were drawn.
            const double expected = static_cast<double>(tickets.size()) * static_cast<double>(wheel::choose(6, j)) *
                                    static_cast<double>(wheel::choose(24, k - j)) /
                                    static_cast<double>(wheel::choose(30, k));
            const wheel::PrizeSpread& spread = row.categories[c];
            // The tolerance is relative for means above 1 and absolute below, since means of many
            // tickets lose more to rounding.
            EXPECT_NEAR(spread.mean, expected, 1e-9 * std::max(1.0, expected)) << "k=" << k << " category " << c;
            // The small slack is for rows where all draws win alike: least, mean and most are then
            // equal but for rounding.
            EXPECT_LE(static_cast<double>(spread.least), spread.mean + 1e-9);
            EXPECT_GE(static_cast<double>(spread.most), spread.mean - 1e-9);
        }
    }
    // The repeated ticket: when its six are drawn, two tickets win the first category.
    EXPECT_EQ(table.rows[6].categories[0].most, 2);
}

// A raised flag must end the work without a table, and a lowered one must change nothing.
TEST(PrizeTable, StopsWhenAskedAndTellsItsProgress) {
    const wheel::Game& game = *wheel::gameByKey("6/49");
    const auto tickets = wheel::makeWheel({6, 20, 6, 3});
    const std::atomic<bool> stop{true};
    const wheel::PrizeTable stopped = wheel::prizeTable(game, 20, tickets, &stop);
    EXPECT_TRUE(stopped.stopped);
    // A stopped table has no rows at all, not the part done so far, so `stopped` has to be looked
    // at before the rows.
    EXPECT_TRUE(stopped.rows.empty());

    const std::atomic<bool> goOn{false};
    std::vector<double> heard;
    const wheel::PrizeTable table = wheel::prizeTable(game, 20, tickets, &goOn, [&](double done) { heard.push_back(done); });
    EXPECT_FALSE(table.stopped);
    EXPECT_EQ(table.rows.size(), 7u);
    // At least two reports are asked for, since a single one would be sorted whatever it was. The
    // last must be exactly 1.0, with no tolerance.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_EQ(heard.back(), 1.0);
}

} // namespace

namespace {

// The texts use a decimal comma and a point between thousands. Numbers are tried first, then whole
// rows.
TEST(PrizeTable, InThePlayersWords) {
    struct Case {
        double value;
        const char* mean;
        const char* chance;
    };
    // Each value goes through both functions, so means above 1 also appear as percentages over
    // 100. Small chances turn from percent to "1 la N": 0.0523 is still 5,2%, while 0.00123456
    // becomes 1 in 810, its inverse rounded. The last value is one ticket's 6/49 jackpot, 1 in
    // C(49,6).
    for (const Case& c : std::vector<Case>{{0, "0", "0"},
                                           {3, "3", "300%"},
                                           {1.25, "1,25", "125%"},
                                           {12.44, "12,4", "1244%"},
                                           {0.352, "0,35", "35%"},
                                           {0.0523, "0,05", "5,2%"},
                                           {0.00123456, "0,00123", "1 la 810"},
                                           {23000, "23.000", "2300000%"},
                                           {1234.56, "1.234,6", "123456%"},
                                           {1 / 13'983'816.0, "0,0000000715", "1 la 13.983.816"}}) {
        EXPECT_EQ(wheel::meanText(c.value), c.mean) << c.value;
        EXPECT_EQ(wheel::drawChanceText(c.value), c.chance) << c.value;
    }
    const wheel::Game& game = *wheel::gameByKey("6/49");
    // The four figures of a category are least, mean, most and leastOrBetter, in that order.
    // Category IV has a most of 0 and is left out of the text. The 5 for III or better is just the
    // leasts 1 and 4 added, so the text has no separate sentence for it.
    wheel::PrizeTableRow row{5, 0.001, {{0, 0.004, 1, 0}, {1, 1.5, 2, 1}, {4, 6.25, 9, 5}, {0, 0, 0, 5}}};
    EXPECT_EQ(wheel::prizeRowText(game, row),
              "5 din numerele tale extrase: cel putin 1 x cat. II si 4 x cat. III; in medie 0,004 x cat. I, "
              "1,5 x cat. II si 6,25 x cat. III; cel mult 1 x cat. I, 2 x cat. II si 9 x cat. III");
    // No category has a least or a leastOrBetter above 0, so some draw of this k may win nothing,
    // and the text opens with that in place of a least.
    row.categories = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0.5, 1, 0}, {0, 0, 0, 0}};
    EXPECT_EQ(wheel::prizeRowText(game, row),
              "5 din numerele tale extrase: uneori niciun castig; in medie 0,5 x cat. III; cel mult 1 x cat. III");
    // "4 if 6": never fewer than one III or better, though III alone may be missing.
    row.categories = {{0, 0.1, 1, 0}, {0, 0.5, 1, 0}, {0, 2, 4, 1}, {2, 8, 12, 4}};
    // Category III has a least of 0 but a leastOrBetter of 1, which gives the "sau mai bine"
    // sentence. It stands after the leasts, here the 2 of category IV, and before the means.
    EXPECT_EQ(wheel::prizeRowText(game, row),
              "5 din numerele tale extrase: cel putin 2 x cat. IV; mereu cel putin o varianta la cat. III sau mai bine; "
              "in medie 0,1 x cat. I, 0,5 x cat. II, 2 x cat. III si 8 x cat. IV; cel mult 1 x cat. I, 1 x cat. II, "
              "4 x cat. III si 12 x cat. IV");
    // "3 if 5": every draw wins IV or better, no category always.
    row.categories = {{0, 0, 0, 0}, {0, 0.2, 1, 0}, {0, 1, 2, 0}, {0, 3, 6, 1}};
    // All four leasts are 0, so the "or better" sentence stands first, without a "cel putin" list
    // before it and without "uneori niciun castig", which would be untrue here.
    EXPECT_EQ(wheel::prizeRowText(game, row),
              "5 din numerele tale extrase: mereu cel putin o varianta la cat. IV sau mai bine; in medie 0,2 x cat. II, "
              "1 x cat. III si 3 x cat. IV; cel mult 1 x cat. II, 2 x cat. III si 6 x cat. IV");
    // Where least, mean and most agree in every category there is nothing to spread: the text says
    // "mereu" once and drops the mean and the most. The zero categories II and III are not named.
    row.categories = {{1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {4, 4, 4, 5}};
    EXPECT_EQ(wheel::prizeRowText(game, row), "5 din numerele tale extrase: mereu 1 x cat. I si 4 x cat. IV");
    // Four spreads with their default values, the row of a k at which no ticket can win.
    row.categories.assign(4, {});
    EXPECT_EQ(wheel::prizeRowText(game, row), "5 din numerele tale extrase: niciun castig");
}

} // namespace
