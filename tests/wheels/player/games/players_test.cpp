// The player's side of the library: number lists, quoted bytes and prize
// categories. (Counts in words: core/numbertext_test.cpp.)

#include "wheels/core/text.h"
#include "wheels/player/games/game.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/games/words.h"

#include <gtest/gtest.h>

namespace {

TEST(Players, NumberListsAsPlayersTypeThem) {
    struct Case {
        const char* text;
        // How many numbers are expected, then the highest allowed: 41 is refused under {3, 40} for
        // its range.
        wheel::NumberRule rule;
        std::vector<int> numbers; // empty: refused with `error`
        const char* error;
    };
    // Commas and spaces both separate, alone or together, but a semicolon does not, so "3;4;5" is
    // quoted back as one word. The count's wording follows Romanian grammar: "1 numar", "2
    // numere", "20 de numere". A control byte in a refused word comes back escaped in the message.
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
            // ASSERT leaves the test here, before an empty result could be dereferenced below.
            ASSERT_TRUE(numbers) << c.text << ": " << error;
            EXPECT_EQ(*numbers, c.numbers) << c.text;
        }
    }
}

TEST(Players, BytesShownAreSafeOnATerminal) {
    // Raw bytes, then the text expected, where a doubled backslash stands for one shown. Some
    // literals are split because a hex escape takes in every hex digit after it: "\x9b2J" would
    // read the 2 as part of the escape. The string with a zero byte needs its length given, or it
    // would end at that byte. The last row sets the limit: 50 letters are cut to 40 and "...".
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
        {"\xef\xbb\xbf" "3", "\\xef\\xbb\\xbf3"},   // a byte order mark, which shows nothing
        {"a\xe2\x80\x8b" "b\xe2\x80\xae", "a\\xe2\\x80\\x8bb\\xe2\\x80\\xae"}, // a zero width, a turn of direction
        {std::string(50, 'a'), std::string(40, 'a') + "..."},
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(wheel::printableExcerpt(bytes), shown);
    }
}

TEST(Players, PrizeCategoriesFollowEachGamesRules) {
    const wheel::Game& loto649 = *wheel::gameByKey("6/49");
    const wheel::Game& loto540 = *wheel::gameByKey("5/40");
    // Addresses are compared: looking up by ticket size must give the very same Game object as
    // looking up by key, not an equal copy.
    EXPECT_EQ(&wheel::gameForTicketSize(6), &loto649);
    EXPECT_EQ(&wheel::gameForTicketSize(5), &loto540);
    struct Case {
        const wheel::Game* game;
        std::vector<int> ticket;
        std::vector<int> draw; // in the order drawn
        // Index of the category, 0 for the first; -1 when the ticket wins nothing.
        int category;
    };
    // The 6/49 draws are listed backwards to show that order does not count there: 6, 5, 4 or 3
    // matches give 0 to 3, and 2 give nothing. In 5/40 six numbers are drawn for a ticket of five.
    // All five among the first five drawn give 0; with 1 drawn sixth, the same ticket falls to 1;
    // four matches give 2 and three give nothing.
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
    // The index counts from 0 but the text uses Roman numerals from I, so 3 is written IV. The
    // words in brackets come out differently by game: "primele 5" carries 5/40's rule about the
    // first five drawn.
    EXPECT_EQ(wheel::categoryText(loto540, 0), "categoria I (5 din primele 5)");
    EXPECT_EQ(wheel::categoryText(loto649, 3), "categoria IV (3 din 6)");
}

} // namespace
