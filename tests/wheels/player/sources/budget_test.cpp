// What a budget buys: the cells picked against a plain loop over a look-up
// table, the strongest marking on a case worked by hand, the look-up of the
// programs on the shipped library, and the library as a player browses it.

#include "wheels/cover/bestknown.h"
#include "wheels/cover/bounds.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/sources/budget.h"
#include "wheels/player/sources/library.h"
#include "wheels/player/sources/libraryview.h"
#include "wheels/player/sources/wheelstore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using wheel::BudgetAnswer;
using wheel::BudgetCell;
using wheel::BudgetRequest;
using wheel::CellWheel;
using wheel::CoverParameters;
using wheel::Guarantee;

using Cell = std::tuple<int, int, int>; // played, condition, prize

const wheel::Game& game649() { return *wheel::gameByKey("6/49"); }
const wheel::Game& game540() { return *wheel::gameByKey("5/40"); }
const wheel::Game& gameJoker() { return *wheel::gameByKey("joker"); }

Cell cellOf(const CoverParameters& p) { return {p.played, p.condition, p.prize}; }

// A look-up over a table: a cell of the table is a ready wheel when `ready`
// holds it, else one the greedy makes, given only when making is allowed.
struct TableLookUp {
    std::map<Cell, std::int64_t> sizes;
    std::set<Cell> ready;
    std::map<Cell, bool> askedToMake; // what budgetAnswer asked, per cell

    wheel::CellLookUp lookUp() {
        return [this](const CoverParameters& p, bool mayMake) -> std::optional<CellWheel> {
            const Cell cell = cellOf(p);
            EXPECT_FALSE(askedToMake.contains(cell)) << "a cell is looked up once";
            askedToMake[cell] = mayMake;
            const auto found = sizes.find(cell);
            if (found == sizes.end()) {
                return std::nullopt;
            }
            const bool isReady = ready.contains(cell);
            if (!isReady && !mayMake) {
                return std::nullopt;
            }
            return CellWheel{found->second, isReady ? wheel::WheelSource::library : wheel::WheelSource::greedy};
        };
    }
};

TEST(Budget, AgreesWithAPlainPickOverEveryCellOfRandomTables) {
    std::mt19937 random(20261217);
    const std::vector<std::pair<const wheel::Game*, std::pair<int, int>>> setups = {
        {&game649(), {6, 9}}, {&game649(), {12, 12}}, {&game540(), {5, 8}}, {&gameJoker(), {5, 8}}};
    for (const auto& [game, counts] : setups) {
        for (int round = 0; round < 12; ++round) {
            TableLookUp table;
            // Sizes above each cell's least, some cells without any wheel.
            for (int played = counts.first; played <= counts.second; ++played) {
                for (const Guarantee g : wheel::budgetGuarantees(*game)) {
                    if (g.condition > played || random() % 5 == 0) {
                        continue;
                    }
                    const CoverParameters p{game->ticketSize, played, g.condition, g.prize};
                    const std::int64_t least = played == game->ticketSize ? 1 : wheel::wheelLowerBound(p);
                    const Cell cell = cellOf(p);
                    table.sizes[cell] = least + static_cast<std::int64_t>(random() % 30);
                    if (random() % 2 == 0) {
                        table.ready.insert(cell);
                    }
                }
            }
            const BudgetRequest request{game, counts.first, counts.second,
                                        static_cast<std::int64_t>(random() % 60), 700};
            ASSERT_EQ(wheel::budgetRequestError(request), "");
            const BudgetAnswer answer = wheel::budgetAnswer(request, table.lookUp());
            const std::string where = std::string(game->key) + " buget " + std::to_string(request.mostTickets);

            // Every cell of the game's guarantees and counts, once.
            std::size_t cells = 0;
            for (int played = counts.first; played <= counts.second; ++played) {
                for (const Guarantee g : wheel::budgetGuarantees(*game)) {
                    cells += g.condition <= played ? 1 : 0;
                }
            }
            ASSERT_EQ(answer.cells.size(), cells) << where;

            // The plain pick: a cell fits when the table gives it a wheel
            // within the budget; it is the strongest when it fits, wins a
            // prize, and no other fitting cell of the table plays as many
            // numbers or more with a guarantee implying its own.
            // Only a prize's guarantee is made, where its least size is
            // within the budget and its smaller counts fit.
            for (const BudgetCell& got : answer.cells) {
                const auto [played, condition, prize] = cellOf(got.parameters);
                const Cell cell = cellOf(got.parameters);
                const std::int64_t least = played == game->ticketSize ? 1 : wheel::wheelLowerBound(got.parameters);
                EXPECT_EQ(got.leastTickets, least) << where;
                // 6/49 and Loto Joker pay 3 numbers (Joker's lower categories
                // ask for its Joker too), 5/40 pays 4 of the six drawn.
                const bool wins = prize >= (game == &game540() ? 4 : 3);
                bool fewerFit = true;
                for (const BudgetCell& fewer : answer.cells) {
                    if (fewer.guarantee() == got.guarantee() && fewer.parameters.played < played) {
                        fewerFit = fewerFit && fewer.fits;
                    }
                }
                EXPECT_EQ(table.askedToMake.at(cell), wins && fewerFit && least <= request.mostTickets) << where;
                const auto size = table.sizes.find(cell);
                const bool given = size != table.sizes.end() &&
                                   (table.ready.contains(cell) || table.askedToMake.at(cell));
                const bool fits = given && size->second <= request.mostTickets;
                EXPECT_EQ(got.fits, fits) << where << " " << played << " " << prize << "/" << condition;
                bool implied = false;
                for (const auto& [other, otherSize] : table.sizes) {
                    const auto [otherPlayed, otherCondition, otherPrize] = other;
                    const bool otherGiven = table.ready.contains(other) || table.askedToMake.at(other);
                    if (other != cell && otherGiven && otherSize <= request.mostTickets && otherPlayed >= played &&
                        wheel::implies({otherCondition, otherPrize}, {condition, prize})) {
                        implied = true;
                    }
                }
                EXPECT_EQ(got.winsAPrize, wins) << where;
                EXPECT_EQ(got.strongest, fits && wins && !implied)
                    << where << " " << played << " " << prize << "/" << condition;
            }
        }
    }
}

TEST(Budget, MarksTheStrongestOfACaseWorkedByHand) {
    // 6/49, 10 to 12 numbers, 30 tickets. Prize cells within 30: with 10
    // numbers 3/6 3/5 3/4 3/3 4/6 4/5; with 11: 3/6 3/5 3/4 3/3 4/6; with
    // 12: 3/6 3/5 3/4 4/6. "4/5" implies 4/6, 3/4, 3/5, 3/6; "3/3" implies
    // 3/4..3/6; "4/6" implies 3/5, 3/6. The strongest: 4/5 with 10 (no
    // count of 11 or 12 fits it), 3/3 with 11, 4/6 and 3/4 with 12.
    TableLookUp table;
    const std::map<Guarantee, std::array<std::int64_t, 3>, decltype([](Guarantee a, Guarantee b) {
                       return std::pair{a.condition, a.prize} < std::pair{b.condition, b.prize};
                   })>
        sizes = {{{6, 3}, {3, 4, 5}},      {{5, 3}, {5, 6, 8}},     {{4, 3}, {8, 10, 13}},
                 {{3, 3}, {20, 28, 35}},   {{6, 4}, {9, 12, 16}},   {{5, 4}, {25, 35, 50}},
                 {{4, 4}, {60, 80, 110}},  {{6, 5}, {40, 50, 70}}};
    for (const auto& [g, bySize] : sizes) {
        for (int i = 0; i < 3; ++i) {
            const CoverParameters p{6, 10 + i, g.condition, g.prize};
            ASSERT_GE(bySize[i], wheel::wheelLowerBound(p)) << "the table must be possible";
            table.sizes[cellOf(p)] = bySize[i];
            table.ready.insert(cellOf(p));
        }
    }
    const BudgetAnswer answer = wheel::budgetAnswer({&game649(), 10, 12, 30, 700}, table.lookUp());
    std::set<Cell> strongest;
    for (const BudgetCell& cell : answer.cells) {
        if (cell.strongest) {
            strongest.insert(cellOf(cell.parameters));
        }
    }
    EXPECT_EQ(strongest, (std::set<Cell>{{10, 5, 4}, {11, 3, 3}, {12, 6, 4}, {12, 4, 3}}));

    // Per guarantee, the most numbers that fit.
    std::map<std::pair<int, int>, int> most;
    for (const auto& [g, cell] : wheel::mostNumbersPerGuarantee(answer)) {
        most[{g.prize, g.condition}] = cell ? cell->parameters.played : 0;
    }
    EXPECT_EQ(most.at({3, 6}), 12);
    EXPECT_EQ(most.at({3, 3}), 11);
    EXPECT_EQ(most.at({4, 5}), 10);
    EXPECT_EQ(most.at({5, 6}), 0);
    EXPECT_EQ(most.at({2, 2}), 0); // not in the table: no wheel, nothing fits
    EXPECT_EQ(wheel::cellCost(answer, answer.cells.front()), answer.cells.front().tickets() * 700);
}

TEST(Budget, OrdersTheGuaranteesOfEachGamePrizesFirst) {
    const auto text = [](const wheel::Game& game) {
        std::string all;
        for (const Guarantee g : wheel::budgetGuarantees(game)) {
            all += std::to_string(g.prize) + "/" + std::to_string(g.condition) +
                   (wheel::winsAPrize(game, g) ? "* " : " ");
        }
        return all;
    };
    EXPECT_EQ(text(game649()), "6/6* 5/5* 5/6* 4/4* 4/5* 4/6* 3/3* 3/4* 3/5* 3/6* "
                               "2/2 2/3 2/4 2/5 2/6 1/1 1/2 1/3 1/4 1/5 1/6 ");
    // 5/40: tickets of 5, six drawn; 5 of the first five is no guarantee of
    // all drawn, but 5 and 4 of the six are categories.
    EXPECT_EQ(text(game540()), "5/5* 5/6* 4/4* 4/5* 4/6* 3/3 3/4 3/5 3/6 2/2 2/3 2/4 2/5 2/6 1/1 1/2 1/3 1/4 1/5 1/6 ");
    // Loto Joker: five drawn; 2 and 1 numbers win only with the ticket's Joker.
    EXPECT_EQ(text(gameJoker()), "5/5* 4/4* 4/5* 3/3* 3/4* 3/5* 2/2 2/3 2/4 2/5 1/1 1/2 1/3 1/4 1/5 ");
}

TEST(Budget, TicketsAndRequestsOutOfRange) {
    const std::vector<std::tuple<wheel::Bani, wheel::Bani, std::int64_t>> cases = {
        {10000, 700, 14}, {9800, 700, 14}, {9799, 700, 13}, {0, 700, 0}, {699, 700, 0}, {-5, 700, 0}};
    for (const auto& [amount, price, tickets] : cases) {
        EXPECT_EQ(wheel::ticketsFor(amount, price), tickets) << amount;
    }
    const std::vector<std::pair<BudgetRequest, std::string>> requests = {
        {{nullptr, 6, 6, 10, 700}, "lipseste jocul"},
        {{&game649(), 5, 10, 10, 700}, "numerele jucate trebuie sa fie intre 6 si 30"},
        {{&game540(), 5, 31, 10, 700}, "numerele jucate trebuie sa fie intre 5 si 30"},
        {{&game649(), 12, 10, 10, 700}, "numerele jucate trebuie sa fie intre 6 si 30"},
        {{&game649(), 6, 6, -1, 700}, "bugetul nu poate fi negativ"},
        {{&game649(), 6, 6, 1, 0}, "pretul unei variante trebuie sa fie mai mare decat 0"},
        {{&game540(), 5, 30, 0, 1}, ""},
    };
    for (const auto& [request, error] : requests) {
        EXPECT_EQ(wheel::budgetRequestError(request), error);
    }
}

TEST(Budget, WheelsAtHandTakeTheSmallestReadyWheelAndMakeOnlyWhenAllowed) {
    const fs::path library = WHEEL_LIBRARY_DIR;
    const fs::path folder = fs::path(::testing::TempDir()) / ("budget-test-store-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const wheel::CellLookUp lookUp = wheel::wheelsAtHand(library, folder.string());

    // In the library: its size, never the greedy's, made or not.
    const CoverParameters inLibrary{6, 15, 6, 4};
    const auto ready = lookUp(inLibrary, false);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->tickets, static_cast<std::int64_t>(wheel::libraryWheel(inLibrary, library).size()));
    EXPECT_EQ(ready->source, wheel::WheelSource::library);

    // Outside it: the greedy's only when making is allowed.
    const CoverParameters outside{6, 12, 3, 3};
    ASSERT_TRUE(wheel::libraryWheel(outside, library).empty());
    EXPECT_FALSE(lookUp(outside, false));
    const auto made = lookUp(outside, true);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->tickets, static_cast<std::int64_t>(wheel::makeWheel(outside).size()));
    EXPECT_EQ(made->source, wheel::WheelSource::greedy);

    // The player's stored wheel is at hand without making: improve keeps
    // only what beats the wheel it started from.
    ASSERT_TRUE(wheel::storeWheel(folder.string(), outside, wheel::makeWheel(outside)));
    const auto stored = lookUp(outside, false);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->tickets, made->tickets);
    EXPECT_EQ(stored->source, wheel::WheelSource::player);

    // A library grown since to the same size: on the tie the library's is named.
    const fs::path grown = fs::path(::testing::TempDir()) / ("budget-test-library-" + std::to_string(::getpid()));
    fs::remove_all(grown);
    fs::create_directories(grown);
    fs::copy_file(folder / wheel::libraryFileName(outside), grown / wheel::libraryFileName(outside));
    const auto tie = wheel::wheelsAtHand(grown, folder.string())(outside, false);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->tickets, made->tickets);
    EXPECT_EQ(tie->source, wheel::WheelSource::library);
    fs::remove_all(grown);
    fs::remove_all(folder);
}

TEST(LibraryView, ListsEveryShippedWheelOfAGameOnceInTheBudgetsOrder) {
    const std::vector<wheel::LibraryWheel> wheels = wheel::libraryWheels(WHEEL_LIBRARY_DIR);
    // Every file of the library lands in each game of its ticket size whose
    // draw holds its condition (Loto Joker draws 5: no "... daca 6"), with
    // the size the library's table records for its cell.
    std::vector<std::pair<int, int>> cells; // ticket size, condition ("5-10-6-4.txt")
    for (const auto& entry : fs::directory_iterator(WHEEL_LIBRARY_DIR)) {
        if (entry.path().extension() == ".txt") {
            int size = 0, played = 0, condition = 0, prize = 0;
            ASSERT_EQ(std::sscanf(entry.path().filename().string().c_str(), "%d-%d-%d-%d", &size, &played, &condition, &prize), 4);
            cells.emplace_back(size, condition);
        }
    }
    std::ifstream in(std::string(WHEEL_LIBRARY_DIR) + "/table.tsv");
    std::map<std::string, std::int64_t> sizeOf;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const std::size_t second = line.find('\t', line.find('\t') + 1);
        sizeOf[line.substr(0, line.find('\t'))] = std::stoll(line.substr(second + 1));
    }
    for (const wheel::Game& game : wheel::games()) {
        const std::vector<wheel::LibraryEntry> entries = wheel::libraryEntries(game, wheels);
        EXPECT_EQ(entries.size(), static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), [&](const auto& cell) {
                      return cell.first == game.ticketSize && cell.second <= game.drawn;
                  })))
            << game.key;
        const std::vector<Guarantee> order = wheel::budgetGuarantees(game);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const CoverParameters& p = entries[i].parameters;
            const std::string cell = wheel::libraryFileName(p).substr(0, wheel::libraryFileName(p).size() - 4);
            EXPECT_EQ(entries[i].tickets, sizeOf.at(cell)) << cell;
            EXPECT_EQ(entries[i].bestKnown, wheel::bestKnownSize(p)) << cell;
            if (i > 0) {
                const CoverParameters& before = entries[i - 1].parameters;
                const auto rank = [&](const CoverParameters& q) {
                    return std::find(order.begin(), order.end(), Guarantee{q.condition, q.prize}) - order.begin();
                };
                EXPECT_TRUE((std::pair{rank(before), before.played} < std::pair{rank(p), p.played})) << cell;
            }
        }
    }
    const auto entries649 = wheel::libraryEntries(game649(), wheels);
    const auto fifteen = std::find_if(entries649.begin(), entries649.end(), [](const wheel::LibraryEntry& e) {
        return wheel::sameCell(e.parameters, {6, 15, 6, 4});
    });
    ASSERT_NE(fifteen, entries649.end());
    EXPECT_EQ(fifteen->bestKnown, 19);
}

} // namespace
