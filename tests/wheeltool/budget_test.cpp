// wheeltool budget and wheeltool library on the shipped library: the table
// and its CSV agree with each other and with the wheels they name, --make
// makes the marked wheel, and every mistake is one line.

#include "wheels/cover/guarantee.h"
#include "wheels/core/numbertext.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/games/game.h"
#include "wheels/player/money/money.h"
#include "wheels/player/sources/library.h"
#include "wheels/player/sources/libraryview.h"
#include "csvread.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using toolrun::Result;
using toolrun::tool;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The rows of a CSV the program wrote, each line as read back.
csvread::Rows rowsOf(const std::string& csv) {
    auto rows = csvread::readCsv(csv);
    EXPECT_TRUE(rows.has_value()) << csv;
    return rows.value_or(csvread::Rows{});
}

const std::string fifteen = "3,8,12,17,21,25,30,33,38,41,44,49,5,9,14";

TEST(WheeltoolBudget, FifteenNumbersAndAHundredLeiIn649) {
    const Result text = tool({"budget", "--lei", "100", "--numbers", fifteen});
    ASSERT_EQ(text.code, 0) << text.err;
    const std::vector<std::string> lines = linesOf(text.out);
    EXPECT_EQ(lines.front(), "Loto 6/49, 15 numere, buget 100,00 lei: cel mult 14 variante de 7,00 lei (98,00 lei)");
    // The library's 14 tickets of "3 daca 4" fit exactly and imply 3 daca 5
    // and 3 daca 6; "4 daca 6" takes 19: the one strongest.
    std::vector<std::string> marked;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(marked),
                 [](const std::string& line) { return line.starts_with("* "); });
    ASSERT_EQ(marked.size(), 2u) << text.out; // the row and the legend
    EXPECT_EQ(marked[0], "* 3 daca 4       15         14         98,00 lei  biblioteca         incape");
    EXPECT_NE(text.out.find("  4 daca 6       15         19        133,00 lei  biblioteca         peste buget\n"),
              std::string::npos);
    EXPECT_NE(text.out.find("  wheeltool best 6 15 4 3 --game 6/49 --numbers " + fifteen + "\n"), std::string::npos);
    // Those winning nothing come last, under their own heading.
    const auto heading = text.out.find("Fara premiu la Loto 6/49");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_GT(heading, text.out.find("3 daca 6"));
    EXPECT_LT(heading, text.out.find("2 daca 2"));
}

// The tickets and the cost of the greedy's lower bounds grow with the numbers
// played (">= 593.775", ">= 4.156.425,00 lei" at 30): each column ends where
// its heading ends and stays apart from its neighbour on every row.
TEST(WheeltoolBudget, ColumnsStayAlignedAndApartHoweverLargeTheCells) {
    const std::vector<std::vector<std::string>> commands = {
        {"budget", "--tickets", "3", "--count", "30"},
        {"budget", "--lei", "100", "--numbers", fifteen},
        {"budget", "--lei", "10000", "--choose", "--game", "5/40"},
        {"budget", "--lei", "50", "--count", "30", "--all"},
    };
    for (const auto& command : commands) {
        const Result result = tool(command);
        ASSERT_EQ(result.code, 0) << result.err;
        const std::vector<std::string> lines = linesOf(result.out);
        const auto header = std::find_if(lines.begin(), lines.end(),
                                         [](const std::string& line) { return line.starts_with("  garantia"); });
        ASSERT_NE(header, lines.end()) << result.out;
        const std::size_t ticketsEnd = header->find("variante") + 8;
        const std::size_t costEnd = header->find("cost") + 4;
        int rows = 0;
        for (auto line = header + 1; line != lines.end(); ++line) {
            if (line->find(" lei ") == std::string::npos || line->find(" daca ") != 3) {
                continue;
            }
            ++rows;
            EXPECT_EQ(line->substr(costEnd - 3, 3), "lei") << *line;
            EXPECT_NE((*line)[ticketsEnd - 1], ' ') << *line;
            EXPECT_EQ(line->substr(ticketsEnd, 2), "  ") << *line;
            EXPECT_EQ(line->substr(costEnd, 2), "  ") << *line;
        }
        EXPECT_GT(rows, 3) << result.out;
    }
}

TEST(WheeltoolBudget, TheCsvHoldsEveryCellAsTheTableAndTheLibrarySayIt) {
    struct Case {
        std::vector<std::string> arguments;
        std::size_t cells;
        std::int64_t tickets; // the budget
        std::int64_t price;   // bani
    };
    const std::vector<Case> cases = {
        {{"--lei", "100", "--numbers", fifteen}, 21, 14, 700},
        {{"--tickets", "40", "--choose", "--count", "12"}, 21 * 7, 40, 700},
        {{"--lei", "150", "--price", "5", "--count", "14", "--game", "5/40"}, 20, 30, 500},
        {{"--tickets", "0", "--count", "8"}, 21, 0, 700},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{"budget", "--csv"};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        const Result csv = tool(words);
        ASSERT_EQ(csv.code, 0) << csv.err;
        const std::vector<std::string> lines = linesOf(csv.out);
        const csvread::Rows rows = rowsOf(csv.out);
        ASSERT_EQ(rows.size(), c.cells + 1) << csv.out;
        EXPECT_EQ(lines[0], "garantia;castig;conditie;numere;variante;cel putin;cost (lei);de unde;incape;aduce premiu;"
                            "cea mai tare");
        const wheel::Game& game = *wheel::gameByKey(std::find(words.begin(), words.end(), "5/40") != words.end() ? "5/40" : "6/49");
        std::map<std::string, int> strongestInCsv;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string>& f = rows[i];
            ASSERT_EQ(f.size(), 11u) << lines[i];
            const wheel::CoverParameters p{game.ticketSize, std::stoi(f[3]), std::stoi(f[2]), std::stoi(f[1])};
            EXPECT_EQ(f[0], f[1] + " daca " + f[2]);
            const bool made = !f[4].empty();
            EXPECT_EQ(f[8], made && std::stoll(f[4]) <= c.tickets ? "da" : "nu") << lines[i];
            if (made) {
                EXPECT_EQ(f[6], wheel::decimalCommaText(std::stoll(f[4]) * c.price, 2, false)) << lines[i];
                EXPECT_GE(std::stoll(f[4]), std::stoll(f[5])) << lines[i];
            }
            const std::vector<wheel::TicketMask> ready = wheel::libraryWheel(p);
            if (f[7] == "biblioteca") {
                EXPECT_EQ(std::stoll(f[4]), static_cast<std::int64_t>(ready.size())) << lines[i];
            } else {
                EXPECT_TRUE(ready.empty()) << lines[i] << ": the library's wheel is at hand";
            }
            if (f[10] == "da") {
                ++strongestInCsv[f[0] + " " + f[3]];
                EXPECT_EQ(f[8], "da");
                EXPECT_EQ(f[9], "da");
            }
        }
        // The table marks the same cells (with --all when choosing).
        words.erase(words.begin() + 1);
        words.push_back("--all");
        const Result text = tool(words);
        ASSERT_EQ(text.code, 0) << text.err;
        std::map<std::string, int> strongestInText;
        for (const std::string& line : linesOf(text.out)) {
            if (line.starts_with("* ") && line.find(" daca ") == 3) {
                std::istringstream row(line.substr(2));
                std::string prize, daca, condition, played;
                row >> prize >> daca >> condition >> played;
                ++strongestInText[prize + " daca " + condition + " " + played];
            }
        }
        EXPECT_EQ(strongestInText, strongestInCsv) << text.out;
    }
}

TEST(WheeltoolBudget, MakeWritesTheWheelItNamesInThePlayersNumbers) {
    const Result made = tool({"budget", "--lei", "100", "--numbers", fifteen, "--make", "3/4"});
    ASSERT_EQ(made.code, 0) << made.err;
    const Result best = tool({"best", "6", "15", "4", "3", "--game", "6/49", "--numbers", fifteen});
    ASSERT_EQ(best.code, 0) << best.err;
    EXPECT_EQ(made.out, best.out);
    EXPECT_EQ(linesOf(made.out).size(), 14u) << made.out; // a ticket a line
    EXPECT_NE(made.err.find("wheeltool: fac wheeltool best 6 15 4 3 --game 6/49"), std::string::npos) << made.err;

    // Choosing: the most numbers "3 daca 6" fits, here 20 with 12 tickets.
    const Result chosen = tool({"budget", "--lei", "100", "--choose", "--count", "20", "--make", "3 daca 6"});
    ASSERT_EQ(chosen.code, 0) << chosen.err;
    EXPECT_NE(chosen.err.find("best 6 20 6 3"), std::string::npos) << chosen.err;
}

// Playing fewer of the player's numbers than given keeps the lowest, as the
// window's budget does, whatever order they were typed in, and says which
// stay and which go.
TEST(WheeltoolBudget, MakeWithFewerNumbersKeepsTheLowestAndSaysWhichGo) {
    const Result made = tool({"budget", "--lei", "100", "--numbers", "48,3,7,11,14,19,22,25,28,31,33,36,40,42,45",
                              "--choose", "--make", "4 daca 6"});
    ASSERT_EQ(made.code, 0) << made.err;
    const std::string lowest = "3,7,11,14,19,22,25,28,31,33,36,40,42,45";
    EXPECT_NE(made.err.find("best 6 14 6 4 --game 6/49 --numbers " + lowest + "\n"), std::string::npos) << made.err;
    EXPECT_NE(made.err.find("wheeltool: joci 14 din cele 15 numere: raman 3, 7, 11, 14, 19, 22, 25, 28, 31, 33, 36, "
                            "40, 42, 45; scoti 48\n"),
              std::string::npos)
        << made.err;
    const Result best = tool({"best", "6", "14", "6", "4", "--game", "6/49", "--numbers", lowest});
    ASSERT_EQ(best.code, 0) << best.err;
    EXPECT_EQ(made.out, best.out);
}

TEST(WheeltoolBudget, MistakesAreOneLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"budget", "--count", "15"},
        {"budget", "--lei", "100", "--tickets", "14", "--count", "15"},
        {"budget", "--lei", "100"},
        {"budget", "--lei", "o suta", "--count", "15"},
        {"budget", "--lei", "100", "--count", "5"},
        {"budget", "--lei", "100", "--count", "31"},
        {"budget", "--lei", "100", "--numbers", "1,2,3,4,5"},
        {"budget", "--lei", "100", "--numbers", "1,2,3,4,5,6,7,50"},
        {"budget", "--lei", "100", "--numbers", "1,2,3,4,5,6,7", "--count", "8"},
        {"budget", "--lei", "100", "--count", "10", "--price", "0"},
        {"budget", "--lei", "100", "--count", "10", "--game", "7/49"},
        {"budget", "--lei", "100", "--count", "10", "-o", "roata.txt"},
        {"budget", "--lei", "100", "--count", "10", "--make", "6/6"},
        {"budget", "--lei", "100", "--count", "10", "--make", "7/6"},
        {"budget", "15", "--lei", "100"},
        {"library", "--game", "6/50"},
        {"library", "6/49"},
    };
    for (const auto& words : cases) {
        const Result result = tool(words);
        EXPECT_EQ(result.code, 2) << words.back();
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}

TEST(WheeltoolLibrary, ListsEveryShippedWheelOfEachGame) {
    const std::vector<wheel::LibraryWheel> wheels = wheel::libraryWheels();
    ASSERT_FALSE(wheels.empty());
    const Result csv = tool({"library", "--csv", "--price", "5"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    std::map<std::string, std::size_t> rows;
    const csvread::Rows table = rowsOf(csv.out);
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.front(), (std::vector<std::string>{"jocul", "garantia", "castig", "conditie", "numere", "variante",
                                                       "cea mai mica publicata", "cost (lei)"}));
    for (std::size_t i = 1; i < table.size(); ++i) {
        const std::vector<std::string>& f = table[i];
        ASSERT_EQ(f.size(), 8u) << i;
        ++rows[f[0]];
        EXPECT_EQ(f[7], wheel::decimalCommaText(std::stoll(f[5]) * 500, 2, false)) << i;
    }
    for (const wheel::Game& game : wheel::games()) {
        EXPECT_EQ(rows[std::string(game.key)], wheel::libraryEntries(game, wheels).size()) << game.key;
    }
    const Result text = tool({"library", "--game", "6/49"});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_TRUE(text.out.starts_with("Loto 6/49: 126 de desfasurate gata facute, varianta 7,00 lei\n")) << text.out;
    EXPECT_NE(text.out.find("  4 daca 6       15         19          19       133,00 lei\n"), std::string::npos);
    EXPECT_EQ(text.out.find("Loto 5/40"), std::string::npos);
}

} // namespace
