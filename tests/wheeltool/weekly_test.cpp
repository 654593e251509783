// What the window shows of the player's weekly checks agrees with the
// command line, figure by figure: several typed draws checked at once
// (checkTypedDraws) win at each draw what `wheeltool check` says of that
// draw alone, and two wheels compared (compareWheels) hold each guarantee
// as `wheeltool verify` finds it and win the whole-wheel table `wheeltool
// wins` gives for each of them.

#include "wheels/player/analysis/comparison.h"
#include "wheels/player/document/document.h"
#include "wheels/player/draws/drawscheck.h"
#include "wheels/player/games/game.h"
#include "wheels/player/sources/library.h"
#include "csvread.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace {

using toolrun::Result;
using toolrun::tool;

// A document made by `wheeltool make` with `arguments` after "make", read back.
wheel::WheelDocument made(const toolrun::TemporaryFolder& folder, const std::string& name,
                          std::vector<std::string> arguments) {
    const std::string path = folder.path(name);
    arguments.insert(arguments.begin(), "make");
    arguments.insert(arguments.end(), {"-o", path});
    const Result result = tool(arguments);
    EXPECT_EQ(result.code, 0) << result.err;
    return wheel::readWheelDocument(path);
}

csvread::Rows csvOf(const Result& result) {
    const auto rows = csvread::readCsv(result.out);
    EXPECT_TRUE(rows.has_value()) << result.out << result.err;
    return rows.value_or(csvread::Rows{});
}

struct TypedCase {
    std::vector<std::string> make; // wheeltool make's arguments
    const char* text;              // the draws as typed
    std::vector<const char*> draws; // each, as check's --draw takes it
};

TEST(WeeklyChecks, SeveralTypedDrawsWinWhatCheckSaysOfEachDraw) {
    const std::vector<TypedCase> cases = {
        {{"6", "12", "6", "4", "--numbers", "3,8,12,17,21,25,30,33,38,41,44,49"},
         "3 8 17 30 33 44\n02.03.2025;12;21;25;38;41;49\r\n\nTragerea 12: 1, 2, 3, 8, 12, 17\n"
         "2025-03-09 20:30 49 44 41 38 33 30\n7 9 10 11 13 14\n",
         {"3,8,17,30,33,44", "12,21,25,38,41,49", "1,2,3,8,12,17", "49,44,41,38,33,30", "7,9,10,11,13,14"}},
        // 5/40: which five come first counts.
        {{"5", "10", "5", "4", "--game", "5/40", "--numbers", "2,5,9,13,18,22,27,31,36,40"},
         "2 5 9 13 18 1\n1 2 5 9 13 18\n22,27,31,36,40,7\n",
         {"2,5,9,13,18,1", "1,2,5,9,13,18", "22,27,31,36,40,7"}},
        // Loto Joker: the Joker after "+" or as the sixth number; the tickets play 7 and 12 in turn.
        {{"5", "8", "5", "4", "--game", "joker", "--numbers", "3,7,9,11,15,20,31,44", "--joker", "7,12"},
         "3 11 20 31 44 + 7\n3 11 20 31 44 12\n05.01.2025 7 9 15 20 31 + 12\n1 2 4 5 6 + 3\n",
         {"3,11,20,31,44+7", "3,11,20,31,44+12", "7,9,15,20,31+12", "1,2,4,5,6+3"}},
    };
    toolrun::TemporaryFolder folder;
    for (const TypedCase& c : cases) {
        const wheel::WheelDocument document = made(folder, "typed.roata", c.make);
        const wheel::Game& game = *document.game;
        const wheel::TypedDrawsCheck check =
            wheel::checkTypedDraws(game, document.tickets, document.numbers, document.jokers, c.text, {}, 700);
        ASSERT_TRUE(check.error.empty()) << check.error;
        EXPECT_EQ(check.badLines, 0);
        ASSERT_EQ(check.draws.size(), c.draws.size()) << c.text;
        std::vector<std::int64_t> totals(game.categories.size(), 0);
        for (std::size_t d = 0; d < c.draws.size(); ++d) {
            const Result single = tool({"check", folder.path("typed.roata"), "--draw", c.draws[d], "--csv"});
            ASSERT_EQ(single.code, 0) << single.err;
            const csvread::Rows rows = csvOf(single);
            ASSERT_EQ(rows.size(), document.tickets.size() + 1) << single.out;
            // The last field names the category each ticket wins ("" for none).
            std::vector<std::int64_t> byCategory(game.categories.size(), 0);
            for (std::size_t row = 1; row < rows.size(); ++row) {
                for (std::size_t k = 0; k < game.categories.size(); ++k) {
                    byCategory[k] += rows[row].back() == game.categories[k].name ? 1 : 0;
                }
            }
            for (std::size_t k = 0; k < game.categories.size(); ++k) {
                EXPECT_EQ(check.tally.wins(d, k), byCategory[k]) << game.key << " " << c.draws[d] << " category " << k;
                totals[k] += byCategory[k];
            }
        }
        EXPECT_EQ(check.tally.totals, totals) << game.key;
        EXPECT_GT(std::accumulate(totals.begin(), totals.end(), std::int64_t{0}), 0) << game.key << ": some draw should win";
    }
}

// One wheel of a comparison, as a document the command line reads.
struct Side {
    wheel::WheelDocument document;
    std::string path;
};

// Each guarantee's verdict as `verify --condition M --prize T` finds it: the
// combinations checked, those whose best ticket shares fewer than T; and
// `wins` row by row.
void expectSideAgrees(const wheel::WheelComparison& comparison, std::size_t side, const Side& wheel,
                      const std::string& what) {
    const wheel::WheelFigures& figures = comparison.wheels[side];
    ASSERT_EQ(figures.guarantees.size(), comparison.guarantees.size());
    for (std::size_t g = 0; g < comparison.guarantees.size(); ++g) {
        const wheel::Guarantee asked = comparison.guarantees[g];
        const wheel::GuaranteeVerdict& verdict = figures.guarantees[g];
        const std::string where = what + " side " + std::to_string(side) + " " + std::to_string(asked.prize) + "/" +
                                  std::to_string(asked.condition);
        if (!verdict.checked) {
            // What cannot be asked of it is not checked by the command line either.
            const Result refused = tool({"verify", wheel.path, "--condition", std::to_string(asked.condition), "--prize",
                                         std::to_string(asked.prize), "--csv"});
            EXPECT_EQ(refused.code, 2) << where << ": " << refused.out;
            continue;
        }
        const Result verified = tool({"verify", wheel.path, "--condition", std::to_string(asked.condition), "--prize",
                                      std::to_string(asked.prize), "--csv"});
        ASSERT_EQ(verified.code, verdict.holes == 0 ? 0 : 1) << where << ": " << verified.err;
        std::int64_t targets = 0, holes = 0;
        const csvread::Rows rows = csvOf(verified);
        for (std::size_t row = 1; row < rows.size(); ++row) {
            const std::int64_t count = std::stoll(rows[row][2]);
            targets += count;
            holes += std::stoi(rows[row][1]) < asked.prize ? count : 0;
        }
        EXPECT_EQ(verdict.targets, targets) << where;
        EXPECT_EQ(verdict.holes, holes) << where;
    }
    if (figures.table.rows.empty()) {
        return;
    }
    const wheel::Game& game = *wheel.document.game;
    const csvread::Rows rows = csvOf(tool({"wins", wheel.path, "--csv"}));
    ASSERT_EQ(rows.size(), 1 + figures.table.rows.size() * game.categories.size()) << what;
    const auto number = [](std::string text) {
        std::replace(text.begin(), text.end(), ',', '.');
        return std::stod(text);
    };
    std::size_t at = 1;
    for (const wheel::PrizeTableRow& row : figures.table.rows) {
        for (std::size_t k = 0; k < game.categories.size(); ++k, ++at) {
            const std::vector<std::string>& fields = rows[at];
            const std::string where = what + " side " + std::to_string(side) + " hits " + std::to_string(row.hits) +
                                      " category " + std::string(game.categories[k].name);
            ASSERT_EQ(fields.size(), 7u) << where;
            EXPECT_EQ(std::stoi(fields[0]), row.hits) << where;
            EXPECT_NEAR(number(fields[1]), row.chance, 1e-9 * std::max(1.0, row.chance)) << where;
            EXPECT_EQ(fields[2], game.categories[k].name) << where;
            const wheel::PrizeSpread& spread = row.categories[k];
            EXPECT_EQ(std::stoll(fields[3]), spread.least) << where;
            EXPECT_NEAR(number(fields[4]), spread.mean, 1e-6) << where;
            EXPECT_EQ(std::stoll(fields[5]), spread.most) << where;
            EXPECT_EQ(std::stoll(fields[6]), spread.leastOrBetter) << where;
        }
    }
}

TEST(WeeklyChecks, AComparisonHoldsWhatVerifyAndWinsSayOfEachWheel) {
    toolrun::TemporaryFolder folder;
    const std::string twelve = "3,8,12,17,21,25,30,33,38,41,44,49", thirteen = twelve + ",45";
    const auto side = [&](const std::string& name, const std::vector<std::string>& make) {
        return Side{made(folder, name, make), folder.path(name)};
    };
    // The library's "4 daca 6" of 13 numbers, written over the same numbers
    // as the window compares it.
    Side library{made(folder, "mine.roata", {"6", "13", "6", "4", "--numbers", thirteen, "--also", "3/4"}),
                 folder.path("library.roata")};
    library.document.parameters = {6, 13, 6, 4};
    library.document.tickets = wheel::libraryWheel(library.document.parameters);
    ASSERT_FALSE(library.document.tickets.empty());
    wheel::writeDocumentFile(library.document, library.path);

    struct Case {
        const char* what;
        Side first, second;
        wheel::WheelsAlike alike;
    };
    const std::vector<Case> cases = {
        {"the library's", side("mine.roata", {"6", "13", "6", "4", "--numbers", thirteen, "--also", "3/4"}), library,
         wheel::WheelsAlike::sameNumbers},
        // Other numbers, as many: each table is its own wheel's.
        {"other numbers", side("five.roata", {"6", "12", "6", "5", "--numbers", twelve}),
         side("other.roata", {"6", "12", "4", "3", "--numbers", "1,2,4,5,6,7,9,10,11,13,14,15"}),
         wheel::WheelsAlike::samePositions},
        // Keys: their guarantees over the combinations holding them, as verify
        // counts them; three keys cannot be asked "2 daca 3".
        {"three keys", side("keys.roata", {"6", "12", "6", "4", "--numbers", twelve, "--key", "1,2,3"}),
         side("pairs.roata", {"6", "12", "3", "2", "--numbers", twelve}), wheel::WheelsAlike::sameNumbers},
        {"a key", side("key.roata", {"6", "12", "6", "4", "--numbers", twelve, "--key", "1"}),
         side("nokey.roata", {"6", "10", "5", "4", "--numbers", "3,8,12,17,21,25,30,33,38,41"}),
         wheel::WheelsAlike::otherCount},
        // Loto Joker's two wheels play their Joker numbers in the tables.
        {"joker", side("joker.roata", {"5", "8", "5", "4", "--game", "joker", "--numbers", "3,7,9,11,15,20,31,44", "--joker", "7,12"}),
         side("joker2.roata", {"5", "8", "4", "3", "--game", "joker", "--numbers", "3,7,9,11,15,20,31,44", "--joker", "5"}),
         wheel::WheelsAlike::sameNumbers},
        {"other games", side("forty.roata", {"5", "9", "6", "4", "--game", "5/40", "--numbers", "1,4,9,16,22,25,31,36,40"}),
         side("sixfortynine.roata", {"6", "9", "6", "5", "--numbers", "1,4,9,16,22,25,31,36,40"}),
         wheel::WheelsAlike::otherGame},
    };
    int holed = 0, unchecked = 0; // the cases must reach both
    for (const Case& c : cases) {
        const auto compared = [](const wheel::WheelDocument& d) {
            return wheel::ComparedWheel{d.game, d.parameters, d.keys, d.tickets, d.numbers, d.jokers};
        };
        const wheel::WheelComparison comparison =
            wheel::compareWheels(compared(c.first.document), compared(c.second.document));
        EXPECT_EQ(comparison.alike, c.alike) << c.what;
        expectSideAgrees(comparison, 0, c.first, c.what);
        expectSideAgrees(comparison, 1, c.second, c.what);
        for (const wheel::WheelFigures& figures : comparison.wheels) {
            for (const wheel::GuaranteeVerdict& verdict : figures.guarantees) {
                holed += verdict.holes > 0 ? 1 : 0;
                unchecked += verdict.checked ? 0 : 1;
            }
        }
    }
    EXPECT_GT(holed, 0);
    EXPECT_GT(unchecked, 0);
}

} // namespace
