// The player's side of the library: number lists, counts in words, quoted
// bytes and prize categories.

#include "wheels/player/game.h"
#include "wheels/player/players.h"
#include "wheels/core/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Players, NumberListsAsPlayersTypeThem) {
    struct Case {
        const char* text;
        wheel::NumberRule rule;
        std::vector<int> numbers; // empty: refused with `error`
        const char* error;
    };
    const std::vector<Case> cases = {
        {"3,8,12", {3, 49}, {3, 8, 12}, ""},
        {"3 8  12", {3, 49}, {3, 8, 12}, ""},
        {" 12, 3 ,8 ", {3, 49}, {12, 3, 8}, ""}, // the order given stays: a draw's order counts
        {"3,8", {3, 49}, {}, "trebuie exact 3 numere, nu 2"},
        {"1,2", {20, 49}, {}, "trebuie exact 20 de numere, nu 2"},
        {"", {1, 49}, {}, "trebuie exact 1 numar, nu 0"},
        {"3,8,50", {3, 49}, {}, "numarul 50 nu este intre 1 si 49"},
        {"3,8,41", {3, 40}, {}, "numarul 41 nu este intre 1 si 40"},
        {"3,0,4", {3, 49}, {}, "numarul 0 nu este intre 1 si 49"},
        {"3,3,4", {3, 49}, {}, "numarul 3 se repeta"},
        {"3,x,4", {3, 49}, {}, "\"x\" nu este un numar intre 1 si 49"},
        {"3;4;5", {3, 49}, {}, "\"3;4;5\" nu este un numar intre 1 si 49"},
        {"3,-4,5", {3, 49}, {}, "\"-4\" nu este un numar intre 1 si 49"},
        {"3,\x1b[2J,5", {3, 49}, {}, "\"\\x1b[2J\" nu este un numar intre 1 si 49"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto numbers = wheel::parseNumbers(c.text, c.rule, error);
        if (c.numbers.empty()) {
            EXPECT_FALSE(numbers) << c.text;
            EXPECT_EQ(error, c.error) << c.text;
        } else {
            ASSERT_TRUE(numbers) << c.text << ": " << error;
            EXPECT_EQ(*numbers, c.numbers) << c.text;
        }
    }
}

TEST(Players, CountsAreWordedAsRomanianHasThem) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0 variante"},   {1, "1 varianta"},      {2, "2 variante"},       {19, "19 variante"},
        {20, "20 de variante"}, {100, "100 de variante"}, {101, "101 variante"}, {119, "119 variante"},
        {120, "120 de variante"}, {1000, "1000 de variante"}, {1019, "1019 variante"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(wheel::quantityText(count, "varianta", "variante"), text);
    }
}

TEST(Players, BytesShownAreSafeOnATerminal) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"roata.txt", "roata.txt"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {std::string("x\0y", 3), "x\\x00y"},
        {"\x1b]0;T\x07", "\\x1b]0;T\\x07"},
        {"\x7f", "\\x7f"},
        {"Desfășurări", "Desfășurări"},     // well-formed UTF-8 stays
        {"\xc2\x9b" "2J", "\\xc2\\x9b2J"}, // C1 CSI in UTF-8 does not
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xe2\x82", "\\xe2\\x82"},          // cut short
        {std::string(50, 'a'), std::string(40, 'a') + "..."},
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(wheel::printableExcerpt(bytes), shown);
    }
}

TEST(Players, PrizeCategoriesFollowEachGamesRules) {
    const wheel::Game& loto649 = *wheel::gameByKey("6/49");
    const wheel::Game& loto540 = *wheel::gameByKey("5/40");
    EXPECT_EQ(&wheel::gameForTicketSize(6), &loto649);
    EXPECT_EQ(&wheel::gameForTicketSize(5), &loto540);
    struct Case {
        const wheel::Game* game;
        std::vector<int> ticket;
        std::vector<int> draw; // in the order drawn
        int category;
    };
    const std::vector<Case> cases = {
        {&loto649, {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, 0},
        {&loto649, {1, 2, 3, 4, 5, 7}, {6, 5, 4, 3, 2, 1}, 1},
        {&loto649, {1, 2, 3, 4, 8, 7}, {6, 5, 4, 3, 2, 1}, 2},
        {&loto649, {1, 2, 3, 9, 8, 7}, {6, 5, 4, 3, 2, 1}, 3},
        {&loto649, {1, 2, 10, 9, 8, 7}, {6, 5, 4, 3, 2, 1}, -1},
        {&loto540, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 40}, 0},
        {&loto540, {1, 2, 3, 4, 5}, {40, 2, 3, 4, 5, 1}, 1}, // 1 drawn sixth
        {&loto540, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 39, 40}, 2},
        {&loto540, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 5, 40}, 2},
        {&loto540, {1, 2, 3, 7, 8}, {1, 2, 3, 4, 5, 40}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wheel::prizeCategory(*c.game, c.ticket, c.draw), c.category) << c.game->name << " " << c.ticket[0];
    }
    EXPECT_EQ(wheel::categoryText(loto540, 0), "categoria I (5 din primele 5)");
    EXPECT_EQ(wheel::categoryText(loto649, 3), "categoria IV (3 din 6)");
}

} // namespace

#include "wheels/player/chances.h"
#include "wheels/cover/cover.h"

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
