// Prize amounts and what they make of a wheel: the expected return of a draw
// against a plain loop over every ordered draw, one ticket's odds (Loto
// Joker's against the lottery's published ones); the amounts' text, read
// back and refused. (The money of past draws: draws/historymoney_test.cpp;
// documents that keep the amounts: document/document_test.cpp.)

#include "wheels/cover/cover.h"
#include "wheels/player/games/game.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/money/prizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <bit>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using wheel::Bani;
using wheel::PrizeAmounts;
using wheel::TicketMask;

const wheel::Game& loto649() { return *wheel::gameByKey("6/49"); }
const wheel::Game& loto540() { return *wheel::gameByKey("5/40"); }
const wheel::Game& joker() { return *wheel::gameByKey("joker"); }

// The real games' rules over so few numbers that every ordered draw can be
// gone through one by one.
const wheel::Game small649{"Mic 6/10", "6/10", 10, 6, 6, loto649().categories};
const wheel::Game small540{"Mic 5/9", "5/9", 9, 6, 5, loto540().categories};

// Calls `visit` with every ordered draw of the game: each sequence of
// game.drawn distinct numbers of 1..highest.
template <class Visit>
void everyOrderedDraw(const wheel::Game& game, Visit visit) {
    std::vector<int> draw;
    std::vector<bool> used(static_cast<std::size_t>(game.highest) + 1, false);
    const auto extend = [&](auto& self) -> void {
        if (static_cast<int>(draw.size()) == game.drawn) {
            visit(draw);
            return;
        }
        for (int n = 1; n <= game.highest; ++n) {
            if (!used[static_cast<std::size_t>(n)]) {
                used[static_cast<std::size_t>(n)] = true;
                draw.push_back(n);
                self(self);
                draw.pop_back();
                used[static_cast<std::size_t>(n)] = false;
            }
        }
    };
    extend(extend);
}

// a / b to the nearest whole, a half up; a, b > 0.
Bani roundedQuotient(__int128 a, __int128 b) { return static_cast<Bani>((2 * a + b) / (2 * b)); }

TEST(ExpectedReturn, EqualsThePlainMeanOverEveryOrderedDraw) {
    const struct {
        const wheel::Game* game;
        int played;
        std::vector<TicketMask> tickets;
        std::vector<std::optional<Bani>> amounts;
    } cases[] = {
        {&small649, 6, {0b111111}, {100000000, 500000, 10000, 3000}},
        // Overlapping tickets; an amount that leaves a remainder to round.
        {&small649, 8, {0b00111111, 0b11111100, 0b11001111}, {123456789, 333, 7, 1}},
        // A category without an amount counts nothing.
        {&small649, 9, wheel::makeWheel({6, 9, 6, 4}), {std::nullopt, 2000000, std::nullopt, 3000}},
        // 5/40's first category asks for the ticket among the first five drawn.
        {&small540, 5, {0b11111}, {50000000, 1000000, 5000}},
        {&small540, 7, wheel::makeWheel({5, 7, 6, 4}), {99999, std::nullopt, 101}},
    };
    for (const auto& c : cases) {
        const wheel::Game& game = *c.game;
        std::vector<int> numbers(static_cast<std::size_t>(c.played));
        std::iota(numbers.begin(), numbers.end(), 1);
        std::vector<std::vector<int>> ticketNumbers;
        for (const TicketMask ticket : c.tickets) {
            ticketNumbers.push_back(wheel::ticketNumbers(ticket, numbers));
        }
        __int128 paid = 0;
        std::int64_t draws = 0;
        everyOrderedDraw(game, [&](const std::vector<int>& draw) {
            ++draws;
            for (const auto& ticket : ticketNumbers) {
                const int category = wheel::prizeCategory(game, ticket, draw);
                if (category >= 0) {
                    paid += c.amounts[static_cast<std::size_t>(category)].value_or(0);
                }
            }
        });
        const PrizeAmounts amounts{c.amounts};
        const auto tickets = static_cast<std::int64_t>(c.tickets.size());
        const auto expected = wheel::expectedReturn(game, amounts, tickets, 700);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(expected->perDraw, roundedQuotient(paid, draws)) << game.name << " " << c.played;
        EXPECT_EQ(expected->cost, tickets * 700);
        EXPECT_EQ(expected->complete, std::ranges::all_of(c.amounts, [](auto a) { return a.has_value(); }));
        EXPECT_EQ(wheel::ticketOdds(game).draws, draws);
    }
    EXPECT_FALSE(wheel::expectedReturn(loto649(), {}, 10, 700).has_value());
    EXPECT_FALSE(wheel::expectedReturn(loto649(), PrizeAmounts{{std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
                                       10, 700)
                     .has_value());
}

// The real games, one ticket against every draw: the counts of ordered
// draws are the unordered ones times the orders that keep the category.
TEST(ExpectedReturn, SingleTicketCountsOfTheRealGamesMatchEveryDraw) {
    {
        const wheel::Game& game = loto649();
        std::vector<std::int64_t> wins(game.categories.size(), 0);
        std::int64_t draws = 0;
        const std::uint64_t ticket = 0b111111;
        for (std::uint64_t draw = 0b111111; draw < (std::uint64_t{1} << 49);) {
            ++draws;
            const int matched = std::popcount(draw & ticket);
            if (matched >= 3) {
                ++wins[static_cast<std::size_t>(6 - matched)];
            }
            // The next 6-set of 49 (Gosper's hack).
            const std::uint64_t low = draw & (0 - draw);
            const std::uint64_t ripple = draw + low;
            draw = ripple | (((draw ^ ripple) >> 2) / low);
        }
        const wheel::TicketOdds odds = wheel::ticketOdds(game);
        EXPECT_EQ(odds.draws, draws * 720);
        for (std::size_t c = 0; c < wins.size(); ++c) {
            EXPECT_EQ(odds.winningDraws[c], wins[c] * 720) << c;
        }
    }
    {
        // 5/40: a 6-set and which of its numbers is drawn last.
        const wheel::Game& game = loto540();
        std::vector<std::int64_t> wins(game.categories.size(), 0);
        std::int64_t draws = 0;
        const std::uint64_t ticket = 0b11111;
        for (std::uint64_t draw = 0b111111; draw < (std::uint64_t{1} << 40);) {
            for (std::uint64_t rest = draw; rest != 0; rest &= rest - 1) {
                const std::uint64_t last = rest & (0 - rest);
                ++draws;
                if (std::popcount((draw & ~last) & ticket) == 5) {
                    ++wins[0];
                } else if (std::popcount(draw & ticket) == 5) {
                    ++wins[1];
                } else if (std::popcount(draw & ticket) == 4) {
                    ++wins[2];
                }
            }
            const std::uint64_t low = draw & (0 - draw);
            const std::uint64_t ripple = draw + low;
            draw = ripple | (((draw ^ ripple) >> 2) / low);
        }
        const wheel::TicketOdds odds = wheel::ticketOdds(game);
        EXPECT_EQ(odds.draws, draws * 120);
        for (std::size_t c = 0; c < wins.size(); ++c) {
            EXPECT_EQ(odds.winningDraws[c], wins[c] * 120) << c;
        }
    }
}

TEST(PrizeAmounts, ReadAsTypedWrittenBackAndRefusedInWords) {
    const wheel::Game& game = loto649();
    const auto none = std::nullopt;
    const struct {
        const char* text;
        std::vector<std::optional<Bani>> amounts; // empty: none, or refused when `error` is set
        const char* error;
    } cases[] = {
        {"", {}, ""},
        {"  ", {}, ""},
        {"I=1.000.000 IV=30", {100000000, none, none, 3000}, ""},
        {"I=1000000,50;IV=30 lei", {100000050, none, none, 3000}, ""},
        {"i=7,50,iv=30", {750, none, none, 3000}, ""},
        {"II=1 234,50 lei, III=0", {none, 123450, 0, none}, ""},
        {"IV=30 III=500 II=20.000 I=5.000.000,25", {500000025, 2000000, 50000, 3000}, ""},
        {"1000", {}, "se asteapta CATEGORIE=SUMA"},
        {"V=30", {}, "categoria \"V\" nu este a jocului Loto 6/49 (categoriile: I, II, III, IV)"},
        {"I=5 i=6", {}, "categoria I apare de doua ori"},
        {"II= III=4", {}, "categoria II nu are suma"},
        {"III=patru", {}, "\"patru\" nu este o suma in lei pentru categoria III"},
        {"IV=-30", {}, "\"-30\" nu este o suma in lei pentru categoria IV"},
        {"I=10.000.000.001", {}, "suma categoriei I este prea mare (cel mult 10.000.000.000,00 lei)"},
        {"premii I=3", {}, "\"premii\" nu este CATEGORIE=SUMA"},
        {"=3", {}, "lipseste categoria"},
    };
    for (const auto& c : cases) {
        const wheel::AmountsReading reading = wheel::readAmounts(game, c.text);
        EXPECT_TRUE(reading.error.starts_with(c.error)) << c.text << ": " << reading.error;
        EXPECT_EQ(reading.error.empty(), std::string(c.error).empty()) << c.text;
        EXPECT_EQ(reading.amounts.byCategory, c.amounts) << c.text;
        // What is read is written in one form and read back the same.
        const std::string written = wheel::amountsText(game, reading.amounts);
        EXPECT_EQ(wheel::readAmounts(game, written).amounts, reading.amounts) << written;
    }
    EXPECT_EQ(wheel::amountsText(game, PrizeAmounts{{100000050, none, 5, 3000}}), "I=1000000,50 III=0,05 IV=30,00");
    EXPECT_EQ(wheel::amountsSummary(game, PrizeAmounts{{100000050, none, none, 3000}}),
              "I: 1.000.000,50 lei; IV: 30,00 lei");
    EXPECT_EQ(wheel::amountsSummary(game, {}), "nicio suma");
    EXPECT_EQ(wheel::categoriesWithoutAmount(game, PrizeAmounts{{100000050, none, none, 3000}}), "II, III");
    EXPECT_EQ(wheel::categoriesWithoutAmount(game, {}), "");
    const struct {
        Bani part, whole;
        const char* text;
    } shares[] = {{235, 1000, "23,5%"}, {1, 3, "33,3%"}, {2, 3, "66,7%"}, {1, 2000, "0,1%"},
                  {0, 5, "0,0%"},       {3, 2, "150,0%"}, {5, 0, "-"}};
    for (const auto& share : shares) {
        EXPECT_EQ(wheel::percentText(share.part, share.whole), share.text) << share.part << "/" << share.whole;
    }
    // Another game's categories.
    EXPECT_EQ(wheel::readAmounts(loto540(), "III=25").amounts.byCategory, (std::vector<std::optional<Bani>>{none, none, 2500}));
    EXPECT_TRUE(wheel::readAmounts(loto540(), "IV=25").error.starts_with("categoria \"IV\" nu este a jocului Loto 5/40"));
}

TEST(Joker, PrizeAmountsUseTheLotterysOddsForOneTicket) {
    const std::vector<long long> published = {24'435'180, 1'286'062, 122'176, 6'430, 3'133, 165, 247, 53};
    const wheel::TicketOdds odds = wheel::ticketOdds(joker());
    ASSERT_EQ(odds.winningDraws.size(), published.size());
    for (std::size_t c = 0; c < published.size(); ++c) {
        EXPECT_EQ(std::llround(static_cast<double>(odds.draws) / static_cast<double>(odds.winningDraws[c])), published[c])
            << "category " << c + 1;
    }
}

} // namespace
