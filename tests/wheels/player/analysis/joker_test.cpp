// Loto Joker's chances against every draw tried one by one and against the
// lottery's published odds for one ticket; the all-tickets table against
// every draw.

#include "wheels/cover/cover.h"
#include "wheels/player/analysis/chances.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/game.h"
#include "wheels/player/games/numbers.h"

#include "oracles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using wheel::TicketMask;

const wheel::Game& joker() { return *wheel::gameByKey("joker"); }

// A Loto Joker small enough to try every draw: 5 of 12 and a Joker of 1..3,
// with the real game's categories.
wheel::Game smallJoker() {
    // A copy, so that the smaller limits do not reach the shared game. It leaves C(12,5) = 792
    // draws with 3 Jokers each, 2376 in all, where the real game has over 24 million.
    wheel::Game game = joker();
    game.highest = 12;
    game.jokerHighest = 3;
    return game;
}

// Walks all draws of the small game, files the best category of each under k, the player's numbers
// in it, and compares the shares with winChances, first for each k and then over all draws.
TEST(Joker, ChancesAgreeWithEveryDrawTriedOneByOne) {
    const wheel::Game game = smallJoker();
    struct Case {
        wheel::CoverParameters parameters;
        std::vector<int> jokers;
    };
    // The Joker lists cover one number, several, all three out of order (every draw's Joker is
    // then the player's) and none.
    const std::vector<Case> cases = {
        {{5, 7, 5, 4}, {1}},
        {{5, 7, 5, 3}, {1, 2}},
        {{5, 8, 4, 3}, {3, 1, 2}},
        {{5, 8, 5, 4}, {}},
        {{5, 6, 5, 5}, {2, 3}},
    };
    for (const Case& c : cases) {
        const int played = c.parameters.played;
        const auto tickets = wheel::makeWheel(c.parameters);
        // The player's numbers: the highest ones, so that the others lie below.
        std::vector<int> numbers;
        // With 7 played of 12 this gives 6..12, position 0 being 6.
        for (int i = 0; i < played; ++i) {
            numbers.push_back(game.highest - played + 1 + i);
        }
        const std::size_t categories = game.categories.size();
        // Six rows for k = 0..5. The extra last column counts the draws that win nothing.
        std::vector<std::vector<double>> byHits(6, std::vector<double>(categories + 1, 0.0));
        std::vector<double> draws(6, 0.0);
        std::vector<double> perDraw(categories + 1, 0.0);
        double all = 0;
        oracle::forEveryDraw(game.highest, 5, [&](const std::vector<int>& draw) {
            std::vector<int> sorted = draw;
            const int k = wheel::matchCount(numbers, sorted);
            // Every set of five is paired with each Joker once, so all outcomes weigh the same and
            // plain counts divide into chances.
            for (int drawJoker = 1; drawJoker <= game.jokerHighest; ++drawJoker) {
                const wheel::DrawResult result = wheel::checkDraw(game, tickets, numbers, draw, c.jokers, drawJoker);
                // Starts at the index of the no-win column. Lower indexes are better categories
                // and a negative one is a ticket without a prize, so the minimum over the rest is
                // the best win, or no win if none is left.
                int best = static_cast<int>(categories);
                for (const int category : result.categories) {
                    if (category >= 0) {
                        best = std::min(best, category);
                    }
                }
                byHits[static_cast<std::size_t>(k)][static_cast<std::size_t>(best)] += 1;
                draws[static_cast<std::size_t>(k)] += 1;
                perDraw[static_cast<std::size_t>(best)] += 1;
                all += 1;
            }
        });
        const wheel::WinChances chances = wheel::winChances(game, played, tickets, c.jokers);
        ASSERT_EQ(chances.byHits.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k) {
            // With 8 of the 12 played only 4 others remain, so five drawn numbers hold at least
            // one of the player's and k = 0 has no draws. Dividing would give 0/0, which fails any
            // EXPECT_NEAR.
            if (draws[k] == 0) {
                continue; // k of the player's numbers cannot be drawn here: no draw to compare with
            }
            for (std::size_t category = 0; category <= categories; ++category) {
                EXPECT_NEAR(chances.byHits[k][category], byHits[k][category] / draws[k], 1e-12)
                    << played << " played, " << c.jokers.size() << " jokers, k=" << k << " category " << category;
            }
        }
        // Here the divisor is all 2376 outcomes, so this also tests how the rows for each k are
        // weighted together, which the loop above cannot see.
        for (std::size_t category = 0; category <= categories; ++category) {
            EXPECT_NEAR(chances.perDraw[category], perDraw[category] / all, 1e-12) << played << " " << category;
        }
    }
}

TEST(Joker, OneTicketHasTheLotterysPublishedOdds) {
    // One in 24,435,180 for I ... one in 53 for VIII, as the lottery rounds them.
    const std::vector<long long> published = {24'435'180, 1'286'062, 122'176, 6'430, 3'133, 165, 247, 53};
    // The mask 0x1F is the one ticket on all five positions, and 7 stands for any single Joker
    // number, as each is equally likely.
    const wheel::WinChances chances =
        wheel::winChances(joker(), 5, std::vector<TicketMask>{0x1F}, std::vector<int>{7});
    ASSERT_EQ(chances.perDraw.size(), published.size() + 1);
    for (std::size_t c = 0; c < published.size(); ++c) {
        // Published odds are whole numbers, so the chance is inverted and rounded before
        // comparing. For category II, five matches without the Joker: 1,221,759 x 20/19 =
        // 1,286,062.1, which rounds to 1,286,062.
        EXPECT_EQ(std::llround(1 / chances.perDraw[c]), published[c]) << "category " << c + 1;
    }
    // The chance is about 4e-8, so the tolerance has to lie far below that to mean anything.
    EXPECT_NEAR(chances.perDraw[0], 1.0 / 24'435'180, 1e-20);
    // Without a Joker number a ticket wins only II, IV and VI.
    const wheel::WinChances none = wheel::winChances(joker(), 5, std::vector<TicketMask>{0x1F});
    EXPECT_EQ(none.perDraw[0], 0);
    // With no Joker played nothing lifts a full match into category I, so II takes all of it: 1 in
    // C(45,5) = 1,221,759, more than the 1 in 1,286,062 above.
    EXPECT_NEAR(none.perDraw[1], 1.0 / 1'221'759, 1e-18);
}

// Unlike the chances, which look only at the best ticket, this follows how many tickets win in
// each category: least, most and mean over the draws of each k.
TEST(Joker, AllTicketsTableAgreesWithEveryDrawTriedOneByOne) {
    const wheel::Game game = smallJoker();
    struct Case {
        wheel::CoverParameters parameters;
        std::vector<int> jokers;
    };
    for (const Case& c : std::vector<Case>{{{5, 7, 5, 4}, {1}}, {{5, 8, 4, 3}, {3, 1, 2}}, {{5, 8, 5, 4}, {}},
                                           {{5, 9, 5, 3}, {2, 3}}}) {
        const int played = c.parameters.played;
        const auto tickets = wheel::makeWheel(c.parameters);
        std::vector<int> numbers;
        for (int i = 0; i < played; ++i) {
            numbers.push_back(game.highest - played + 1 + i);
        }
        const std::size_t categories = game.categories.size();
        struct Spread {
            // `least` starts at the largest value so that the first draw replaces it. A row that
            // gets no draw keeps it, which is why such rows are skipped below.
            std::int64_t least = std::numeric_limits<std::int64_t>::max(), most = 0;
            double sum = 0;
            double draws = 0;
        };
        std::vector<std::vector<Spread>> rows(6, std::vector<Spread>(categories));
        oracle::forEveryDraw(game.highest, 5, [&](const std::vector<int>& draw) {
            const int k = wheel::matchCount(numbers, draw);
            for (int drawJoker = 1; drawJoker <= game.jokerHighest; ++drawJoker) {
                const wheel::DrawResult result = wheel::checkDraw(game, tickets, numbers, draw, c.jokers, drawJoker);
                for (std::size_t cat = 0; cat < categories; ++cat) {
                    Spread& s = rows[static_cast<std::size_t>(k)][cat];
                    // A draw that wins nothing in a category counts too, as 0, so `least` is over
                    // all draws of this k and not just the winning ones.
                    s.least = std::min(s.least, result.byCategory[cat]);
                    s.most = std::max(s.most, result.byCategory[cat]);
                    s.sum += static_cast<double>(result.byCategory[cat]);
                    s.draws += 1;
                }
            }
        });
        const wheel::PrizeTable table = wheel::prizeTable(game, played, tickets, nullptr, {}, c.jokers);
        ASSERT_EQ(table.rows.size(), 6u);
        for (const wheel::PrizeTableRow& row : table.rows) {
            const auto& expected = rows[static_cast<std::size_t>(row.hits)];
            // With 9 of 12 played only 3 others exist, so k = 0 and k = 1 cannot happen, yet the
            // table has rows for them. Their counters still hold starting values and cannot be
            // compared.
            if (expected[0].draws == 0) {
                continue; // no draw of the small game holds that many of the numbers
            }
            for (std::size_t cat = 0; cat < categories; ++cat) {
                // Counts of tickets are whole and must agree exactly; only the mean, a quotient,
                // gets a tolerance.
                EXPECT_EQ(row.categories[cat].least, expected[cat].least) << played << " k=" << row.hits << " cat " << cat;
                EXPECT_EQ(row.categories[cat].most, expected[cat].most) << played << " k=" << row.hits << " cat " << cat;
                EXPECT_NEAR(row.categories[cat].mean, expected[cat].sum / expected[cat].draws, 1e-12)
                    << played << " k=" << row.hits << " cat " << cat;
            }
        }
    }
}

} // namespace
