// wheeltool wins: the table of the whole wheel as lines and as CSV, each
// figure the library's (itself checked against every draw of a small game).

#include "wheels/files/wheelread.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/document/document.h"
#include "wheels/player/games/game.h"
#include "csvread.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using toolrun::Result;
using toolrun::tool;

using Folder = toolrun::TemporaryFolder;

TEST(WheeltoolWins, LinesForTheOneTicketWheels) {
    Folder folder;
    const std::string six = folder.file("6.txt", tool({"make", "6", "6", "6", "6"}).out);
    const std::string five = folder.file("5.txt", tool({"make", "5", "5", "5", "5"}).out);
    struct Case {
        std::vector<std::string> arguments;
        int code;
        std::string shown; // a line of standard output, or a part of standard error
    };
    const std::vector<Case> cases = {
        {{"wins", six}, 0, "  6 din numerele tale extrase: mereu 1 x cat. I "
                           "(sansa 1 la 13.983.816)\n"},
        // C(6,5) x 43 of the C(49,6) draws hold five of the six.
        {{"wins", six}, 0, "  5 din numerele tale extrase: mereu 1 x cat. II "
                           "(sansa 1 la 54.201)\n"},
        {{"wins", six}, 0, "  2 din numerele tale extrase: niciun castig (sansa 13%)\n"},
        // 5/40: the five drawn win I when the sixth drawn (not theirs) comes last, 1 time in 6, II
        // otherwise; 35 of the C(40, 6) draws hold the five.
        {{"wins", five}, 0, "  5 din numerele tale extrase: mereu cel putin o varianta la cat. II sau mai bine; in medie "
                            "0,17 x cat. I si 0,83 x cat. II; cel mult 1 x cat. I si 1 x cat. II (sansa 1 la 109.668)\n"},
        {{"wins", five}, 0, "Categoriile: categoria I (5 din primele 5), categoria II (5 din 6), categoria III (4 din 6).\n"},
        {{"wins"}, 2, "wins cere un FISIER"},
        {{"wins", six, five}, 2, "wins cere un FISIER"},
        {{"wins", five, "--game", "6/49"}, 2, "la Loto 6/49 o varianta are 6"},
        {{"wins", six, "--numbers", "1,2,3,4,5,6"}, 2, "--numbers"},
    };
    for (const Case& c : cases) {
        const Result result = tool(c.arguments);
        EXPECT_EQ(result.code, c.code) << c.shown << ": " << result.err;
        EXPECT_NE((c.code == 0 ? result.out : result.err).find(c.shown), std::string::npos)
            << c.shown << ":\n" << result.out << result.err;
    }
}

// Every row of the CSV is the library's figure for its k and category, and
// there is one for each.
TEST(WheeltoolWins, CsvHasARowPerCountAndCategory) {
    Folder folder;
    const std::string file = folder.file("540.txt", tool({"make", "5", "9", "6", "4"}).out);
    const Result result = tool({"wins", file, "--csv"});
    ASSERT_EQ(result.code, 0) << result.err;
    const wheel::WheelDocument read = wheel::readWheelDocument(file);
    const wheel::Game& game = *wheel::gameByKey("5/40");
    const wheel::PrizeTable table = wheel::prizeTable(game, 9, read.tickets);
    const auto csv = csvread::readCsv(result.out);
    ASSERT_TRUE(csv.has_value()) << result.out;
    ASSERT_EQ(csv->size(), 1u + 7u * 3u);
    EXPECT_EQ(csv->front(), (std::vector<std::string>{"extrase dintre ale tale", "sansa", "categoria", "cel putin",
                                                      "in medie", "cel mult", "cel putin ea sau una mai buna"}));
    // A decimal comma, no exponent.
    const auto number = [](std::string text) {
        EXPECT_EQ(text.find_first_of(".eE"), std::string::npos) << text;
        std::replace(text.begin(), text.end(), ',', '.');
        return std::stod(text);
    };
    std::size_t rows = 1;
    for (const wheel::PrizeTableRow& row : table.rows) {
        for (std::size_t c = 0; c < game.categories.size(); ++c, ++rows) {
            const std::vector<std::string>& f = (*csv)[rows];
            ASSERT_EQ(f.size(), 7u) << rows;
            const wheel::PrizeSpread& spread = row.categories[c];
            EXPECT_EQ(f[0], std::to_string(row.hits)) << rows;
            EXPECT_NEAR(number(f[1]), row.chance, 1e-9 * row.chance) << f[1];
            EXPECT_EQ(f[2], game.categories[c].name) << rows;
            EXPECT_EQ(f[3], std::to_string(spread.least)) << rows;
            EXPECT_NEAR(number(f[4]), spread.mean, 1e-9 * std::max(1.0, spread.mean)) << f[4];
            EXPECT_EQ(f[5], std::to_string(spread.most)) << rows;
            EXPECT_EQ(f[6], std::to_string(spread.leastOrBetter)) << rows;
        }
    }
    // "4 if 6": with six drawn some ticket always wins III or better.
    EXPECT_GE(table.rows[6].categories[2].leastOrBetter, 1);
}

} // namespace
