// Several draws typed at once: each line in any form a draws file takes,
// checked against the wheel ticket by ticket as a single draw is
// (checkDraw), with the money of each draw and of all; lines that are no
// draw named by their line, and text that holds no draw said.

#include "wheels/cover/cover.h"
#include "wheels/player/draws/drawscheck.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/game.h"
#include "wheels/player/games/numbers.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using wheel::Bani;
using wheel::TicketMask;

// Checks typed draws against a wheel through checkTypedDraws and compares every count and sum with
// what parseDraw and checkDraw give for the same draws one by one. One row of the table is a game,
// the numbers and Jokers played, a block of text as typed, and the draws that text must yield.
// Further tests cover the lines that are refused while the rest is still checked, and the text
// from which nothing can be checked, where the error is set and no draws or money are returned.
struct TypedCase {
    const char* game;
    std::vector<int> numbers;
    // The Joker numbers the player chose, more than one if wanted; empty for a game without them.
    std::vector<int> jokers;
    const char* text;
    // Each draw as a single check takes it ("3 8 17 30 33 44", "... + 7").
    std::vector<const char* > draws;
};

// The check of the whole text is compared with single checks draw by draw, then in its totals per
// category and its money.
TEST(TypedDraws, EveryFormOfALineWinsWhatASingleCheckOfItWins) {
    // The first text mixes spaces, semicolons, commas, a CR LF end, a blank line, dates, a time
    // and a label. The 12 in "Tragerea 12:" belongs to the label and must not count as a number
    // drawn, and the last line is descending to show that the order typed is kept.
    const std::vector<TypedCase> cases = {
        {"6/49", {3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 49}, {},
         "3 8 17 30 33 44\n"
         "02.03.2025;12;21;25;38;41;49\r\n"
         "\n"
         "Tragerea 12: 1, 2, 3, 8, 12, 17\n"
         "2025-03-09 20:30 49 44 41 38 33 30\n",
         {"3 8 17 30 33 44", "12 21 25 38 41 49", "1 2 3 8 12 17", "49 44 41 38 33 30"}},
        // 5/40 counts its first five drawn apart: the order typed is kept.
        {"5/40", {2, 5, 9, 13, 18, 22, 27, 31, 36, 40}, {},
         "2 5 9 13 18 1\n1 2 5 9 13 18\n22,27,31,36,40,7\n",
         {"2 5 9 13 18 1", "1 2 5 9 13 18", "22 27 31 36 40 7"}},
        // The Joker last, after "+" or as the sixth number.
        {"joker", {3, 11, 20, 31, 44, 7, 9, 15}, {7, 12},
         "3 11 20 31 44 + 7\n3 11 20 31 44 12\n2025-01-05 7 9 15 20 31 + 12\n",
         {"3 11 20 31 44 + 7", "3 11 20 31 44 + 12", "7 9 15 20 31 + 12"}},
    };
    for (const TypedCase& c : cases) {
        const wheel::Game& game = *wheel::gameByKey(c.game);
        std::vector<int> numbers = c.numbers;
        // The Joker row lists 7, 9 and 15 after 44; both checks below get the same ascending list.
        std::sort(numbers.begin(), numbers.end());
        const auto played = static_cast<int>(numbers.size());
        const std::vector<TicketMask> tickets = wheel::makeWheel({game.ticketSize, played, 4, 3});
        std::vector<std::optional<Bani>> amounts(game.categories.size());
        for (std::size_t k = 0; k < amounts.size(); ++k) {
            // Falls with the category, 100000, 50000, 33333 and so on, so that wins credited to
            // the wrong category would change the sums.
            amounts[k] = 100000 / static_cast<Bani>(k + 1);
        }
        const Bani price = 700;
        const wheel::TypedDrawsCheck check =
            wheel::checkTypedDraws(game, tickets, numbers, c.jokers, c.text, {amounts}, price);
        ASSERT_TRUE(check.error.empty()) << c.game << ": " << check.error;
        // Fatal, because the loop below indexes check.draws by the expected draws; it also shows
        // that the blank line made no draw.
        ASSERT_EQ(check.draws.size(), c.draws.size()) << c.game;
        EXPECT_EQ(check.badLines, 0);
        std::vector<std::int64_t> totals(game.categories.size(), 0);
        Bani wonInAll = 0;
        for (std::size_t d = 0; d < c.draws.size(); ++d) {
            std::string error;
            const auto typed = wheel::parseDraw(c.draws[d], game, error);
            ASSERT_TRUE(typed) << error;
            // Compares the lists element by element, so the order counts as well as the numbers.
            EXPECT_EQ(check.draws.numberList(d), typed->numbers) << c.game << " draw " << d;
            EXPECT_EQ(check.draws.joker(d), typed->joker);
            const wheel::DrawResult single =
                wheel::checkDraw(game, tickets, numbers, typed->numbers, c.jokers, typed->joker);
            Bani won = 0;
            for (std::size_t k = 0; k < game.categories.size(); ++k) {
                EXPECT_EQ(check.tally.wins(d, k), single.byCategory[k]) << c.game << " draw " << d << " category " << k;
                totals[k] += single.byCategory[k];
                // A category pays its amount once for each winning ticket. All amounts were filled
                // in above, so each optional holds a value here.
                won += single.byCategory[k] * *amounts[k];
            }
            ASSERT_EQ(check.wonByDraw.size(), c.draws.size());
            EXPECT_EQ(check.wonByDraw[d], won);
            wonInAll += won;
        }
        EXPECT_EQ(check.tally.totals, totals) << c.game;
        // Without a win, the comparisons above would only have matched zeros with zeros.
        EXPECT_GT(std::accumulate(totals.begin(), totals.end(), std::int64_t{0}), 0) << c.game << ": some draw should win";
        ASSERT_TRUE(check.money);
        EXPECT_EQ(check.money->won, wonInAll);
        // Every ticket is paid for at every draw: with 4 draws, the cost is 4 times the number of
        // tickets times 700 bani.
        EXPECT_EQ(check.money->spent, static_cast<Bani>(c.draws.size() * tickets.size()) * price);
        EXPECT_TRUE(check.money->complete);
    }
    // The dates as typed, for the rows.
    const wheel::Game& loto = *wheel::gameByKey("6/49");
    const std::vector<int> numbers = {3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 49};
    const auto tickets = wheel::makeWheel({6, 12, 4, 3});
    const auto dated = wheel::checkTypedDraws(loto, tickets, numbers, {}, cases[0].text, {}, 700);
    EXPECT_EQ(dated.draws.date(0), "");
    EXPECT_EQ(dated.draws.date(1), "02.03.2025");
    EXPECT_EQ(dated.draws.date(3), "2025-03-09 20:30");
    EXPECT_EQ(dated.draws.line(3), 5);
    // Without amounts, no money.
    EXPECT_FALSE(dated.money);
    // The price of 700 was given, yet without amounts neither the sum nor the list per draw is
    // filled.
    EXPECT_TRUE(dated.wonByDraw.empty());
}

TEST(TypedDraws, LinesThatAreNoDrawAreNamedByTheirLineAndTheRestChecked) {
    const wheel::Game& loto = *wheel::gameByKey("6/49");
    const std::vector<int> numbers = {3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 49};
    const auto tickets = wheel::makeWheel({6, 12, 4, 3});
    const auto check = wheel::checkTypedDraws(loto, tickets, numbers, {},
                                              "3 8 17 30 33 44\n3 8 17 30 33\n12 21 25 38 41 49\n1 2 3 4 5 50\n"
                                              "7 8 9 10 11 12\n",
                                              {}, 700);
    ASSERT_TRUE(check.error.empty()) << check.error;
    EXPECT_EQ(check.draws.size(), 3u);
    EXPECT_EQ(check.badLines, 2);
    // Fatal, since the two messages are indexed next.
    ASSERT_EQ(check.badLineErrors.size(), 2u);
    // rfind with position 0 can match only at the start, so this tests for a prefix; what follows
    // the colon is left open.
    EXPECT_EQ(check.badLineErrors[0].rfind("linia 2: nu este o extragere Loto 6/49: ", 0), 0u) << check.badLineErrors[0];
    EXPECT_EQ(check.badLineErrors[1].rfind("linia 4: ", 0), 0u) << check.badLineErrors[1];
    EXPECT_NE(check.badLineErrors[1].find("50"), std::string::npos) << check.badLineErrors[1];
}

// In each case the error must contain the given part, and the result must hold neither draws nor
// money.
TEST(TypedDraws, TextWithoutADrawOfTheGameIsSaidNotChecked) {
    const wheel::Game& loto = *wheel::gameByKey("6/49");
    const std::vector<int> numbers = {3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 49};
    const auto tickets = wheel::makeWheel({6, 12, 4, 3});
    struct Case {
        const char* text;
        const char* says; // a part of the error
    };
    // The cases differ in what is said: no draw at all for empty or wordy text, the line itself
    // for a lone short line, and the other game's name when the lines have the form of its draws.
    for (const Case& c : {Case{"", "nicio extragere Loto 6/49"}, Case{"\n  \nextragerile de sambata\n", "nicio extragere Loto 6/49"},
                          Case{"3 8 17\n", "linia 1: nu este o extragere Loto 6/49"},
                          // Loto Joker's draws, typed for a 6/49 wheel.
                          Case{"3 11 20 31 44 + 7\n5 9 12 33 41 + 2\n1 2 3 4 5 + 20\n", "extrageri Loto Joker"}}) {
        const auto check = wheel::checkTypedDraws(loto, tickets, numbers, {}, c.text, {}, 700);
        EXPECT_NE(check.error.find(c.says), std::string::npos) << "'" << c.text << "': " << check.error;
        EXPECT_EQ(check.error.find("fisier"), std::string::npos) << check.error; // typed, not read from a file
        // "linia:" would be a line reference with its number left out.
        EXPECT_EQ(check.error.find("linia:"), std::string::npos) << check.error;
        EXPECT_TRUE(check.draws.empty());
        EXPECT_FALSE(check.money);
    }
}

} // namespace
