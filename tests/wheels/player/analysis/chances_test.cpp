// Exact chances of a wheel's best ticket against every draw tried one by one,
// and one ticket's jackpot.

#include "wheels/cover/cover.h"
#include "wheels/player/analysis/chances.h"
#include "wheels/player/games/game.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

namespace {

// Every way to draw: each k-set D of the player's positions, and which drawn
// number comes last (one not the player's, or one of D), each weighted as
// likely as it is; the best category by testing every ticket. Independent
// of winChances' counting.
std::vector<std::vector<double>> chancesByEveryDraw(const wheel::Game& game, int played,
                                                    const std::vector<wheel::TicketMask>& tickets) {
    const std::size_t categories = game.categories.size();
    std::vector<std::vector<double>> byHits(static_cast<std::size_t>(game.drawn) + 1,
                                            std::vector<double>(categories + 1, 0.0));
    const auto bestCategory = [&](wheel::TicketMask drawn, wheel::TicketMask first) {
        for (std::size_t c = 0; c < categories; ++c) {
            const wheel::PrizeCategory& category = game.categories[c];
            const wheel::TicketMask among = category.ofFirst < game.drawn ? first : drawn;
            for (const wheel::TicketMask ticket : tickets) {
                if (std::popcount(ticket & among) >= category.matches) {
                    return c;
                }
            }
        }
        return categories;
    };
    for (int k = 0; k <= std::min(game.drawn, played); ++k) {
        double sets = 0;
        std::vector<double> sums(categories + 1, 0.0);
        std::function<void(int, int, wheel::TicketMask)> each = [&](int from, int left, wheel::TicketMask set) {
            if (left == 0) {
                sets += 1;
                // The last drawn is not the player's...
                sums[bestCategory(set, set)] += static_cast<double>(game.drawn - k) / game.drawn;
                // ...or one of theirs.
                for (wheel::TicketMask rest = set; rest != 0; rest &= rest - 1) {
                    sums[bestCategory(set, set & ~(rest & (0u - rest)))] += 1.0 / game.drawn;
                }
                return;
            }
            for (int position = from; position < played; ++position) {
                each(position + 1, left - 1, set | (1u << position));
            }
        };
        each(0, k, 0);
        for (std::size_t c = 0; c <= categories; ++c) {
            byHits[static_cast<std::size_t>(k)][c] = sums[c] / sets;
        }
    }
    for (int k = played + 1; k <= game.drawn; ++k) {
        byHits[static_cast<std::size_t>(k)][categories] = 1;
    }
    return byHits;
}

TEST(Chances, AgreeWithEveryDrawTriedOneByOne) {
    struct Case {
        const char* game;
        wheel::CoverParameters parameters;
    };
    for (const Case& c : std::vector<Case>{{"6/49", {6, 12, 6, 4}},
                                           {"6/49", {6, 10, 5, 3}},
                                           {"5/40", {5, 10, 6, 4}},
                                           {"5/40", {5, 9, 5, 5}},
                                           {"5/40", {5, 12, 6, 3}}}) {
        const wheel::Game& game = *wheel::gameByKey(c.game);
        const auto tickets = wheel::makeWheel(c.parameters);
        const wheel::WinChances chances = wheel::winChances(game, c.parameters.played, tickets);
        const auto expected = chancesByEveryDraw(game, c.parameters.played, tickets);
        ASSERT_EQ(chances.byHits.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            for (std::size_t category = 0; category < expected[k].size(); ++category) {
                EXPECT_NEAR(chances.byHits[k][category], expected[k][category], 1e-12)
                    << c.game << " " << c.parameters.played << " k=" << k << " category " << category;
            }
        }
        double total = 0;
        for (const double chance : chances.hitChance) {
            total += chance;
        }
        EXPECT_NEAR(total, 1.0, 1e-12);
    }
}

TEST(Chances, OneTicketOfSixIsTheJackpotsOneInFourteenMillion) {
    const wheel::WinChances chances = wheel::winChances(*wheel::gameByKey("6/49"), 6, std::vector<wheel::TicketMask>{0x3F});
    EXPECT_NEAR(chances.perDraw[0], 1.0 / 13'983'816, 1e-18);
    EXPECT_NEAR(chances.perDraw[3], 246'820.0 / 13'983'816, 1e-12); // 3 of 6: C(6,3) C(43,3)
    // 5/40: one ticket wins I with 5 of the first 5: C(35,1) orders of the sixth... 1 in C(40,5).
    const wheel::WinChances five = wheel::winChances(*wheel::gameByKey("5/40"), 5, std::vector<wheel::TicketMask>{0x1F});
    EXPECT_NEAR(five.perDraw[0], 1.0 / 658'008, 1e-15);
}

} // namespace
