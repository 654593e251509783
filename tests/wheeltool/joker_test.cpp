// wheeltool with Loto Joker: --game joker and --joker through make, the
// document, fill, check and history, each ticket shown with the Joker it
// plays; the mistakes said in the player's words.

#include "wheels/player/document/document.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/numbers.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using toolrun::Result;
using toolrun::tool;

class JokerTool : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("wheeltool-joker-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

TEST_F(JokerTool, AWheelKeepsItsJokerNumbersFromMakeToHistory) {
    const std::string document = path("joker.roata");
    const Result made = tool({"make", "5", "8", "5", "4", "--game", "joker", "--numbers", "3,11,20,31,44,45,1,9",
                              "--joker", "7,12", "-o", document});
    ASSERT_EQ(made.code, 0) << made.err;
    const wheel::WheelDocument read = wheel::readWheelDocument(document);
    EXPECT_EQ(read.game->key, "joker");
    EXPECT_EQ(read.jokers, (std::vector<int>{7, 12}));
    ASSERT_GE(read.tickets.size(), 3u);

    // improve from the document, no --game: still a Joker wheel with its
    // numbers and Joker numbers, never a 5/40 one. (It keeps what it finds
    // among the player's wheels: here, in the test's folder.)
    ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
    const std::string improved = path("mai-mic.roata");
    const Result better = tool({"improve", "5", "8", "5", "4", "--from", document, "--steps", "200", "--threads", "1",
                                "--seed", "1", "-o", improved});
    ASSERT_EQ(better.code, 0) << better.err;
    const wheel::WheelDocument again = wheel::readWheelDocument(improved);
    EXPECT_EQ(again.game->key, "joker");
    EXPECT_EQ(again.jokers, read.jokers);
    EXPECT_EQ(again.numbers, read.numbers);

    // fill: each ticket followed by the Joker it plays, in turn.
    const Result filled = tool({"fill", document, "--csv"});
    ASSERT_EQ(filled.code, 0) << filled.err;
    std::istringstream lines(filled.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "numarul 1;numarul 2;numarul 3;numarul 4;numarul 5;Joker");
    for (std::size_t i = 0; std::getline(lines, line); ++i) {
        const auto ticket = wheel::ticketNumbers(read.tickets[i], read.numbers);
        EXPECT_EQ(line, wheel::joinNumbers(ticket, ";") + ";" + (i % 2 == 0 ? "7" : "12")) << i;
    }

    // check: the categories of every ticket, in the table and the CSV, as
    // checkDraw gives them with the Joker drawn.
    const std::vector<int> draw = {44, 3, 20, 11, 31};
    const wheel::DrawResult expected = wheel::checkDraw(*read.game, read.tickets, read.numbers, draw, read.jokers, 12);
    const Result checked = tool({"check", document, "--draw", "44,3,20,11,31+12", "--csv"});
    ASSERT_EQ(checked.code, 0) << checked.err;
    std::istringstream rows(checked.out);
    std::getline(rows, line);
    EXPECT_EQ(line, "varianta;numarul 1;numarul 2;numarul 3;numarul 4;numarul 5;Joker;prinse;categoria");
    for (std::size_t i = 0; std::getline(rows, line); ++i) {
        const std::string category =
            expected.categories[i] < 0 ? "" : std::string(read.game->categories[static_cast<std::size_t>(expected.categories[i])].name);
        EXPECT_TRUE(line.ends_with(";" + std::string(i % 2 == 0 ? "7" : "12") + ";" +
                                   std::to_string(expected.matches[i]) + ";" + category))
            << line;
    }
    const Result shown = tool({"check", document, "--draw", "44 3 20 11 31 12"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_NE(shown.out.find("Extragerea: 3 11 20 31 44, Joker 12\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("categoria III (4 din 5 + Joker):"), std::string::npos);
    EXPECT_NE(shown.out.find("+ Joker 12"), std::string::npos);

    // history: a Joker draw is 6 numbers, the last the Joker; --joker
    // overrides the document's numbers.
    const std::string draws = path("joker.csv");
    std::ofstream(draws) << "Data;N1;N2;N3;N4;N5;Joker\n2025-01-05;44;3;20;11;31;12\n2025-01-09;44;3;20;11;31;9\n";
    const Result past = tool({"history", document, "--draws", draws, "--csv"});
    ASSERT_EQ(past.code, 0) << past.err;
    const wheel::DrawResult withNine = wheel::checkDraw(*read.game, read.tickets, read.numbers, draw, read.jokers, 9);
    EXPECT_TRUE(past.out.starts_with("linia;data;categoria I;categoria II;categoria III;categoria IV;categoria V;"
                                     "categoria VI;categoria VII;categoria VIII\n2;2025-01-05;"))
        << past.out;
    std::string totals = "total;";
    for (std::size_t c = 0; c < 8; ++c) {
        totals += ";" + std::to_string(expected.byCategory[c] + withNine.byCategory[c]);
    }
    EXPECT_NE(past.out.find(totals + "\n"), std::string::npos) << past.out;
    const Result nines = tool({"history", document, "--draws", draws, "--joker", "9", "--csv"});
    ASSERT_EQ(nines.code, 0) << nines.err;
    totals = "total;";
    for (std::size_t c = 0; c < 8; ++c) {
        std::int64_t wins = 0;
        for (const int drawJoker : {12, 9}) {
            wins += wheel::checkDraw(*read.game, read.tickets, read.numbers, draw, std::vector<int>{9}, drawJoker)
                        .byCategory[c];
        }
        totals += ";" + std::to_string(wins);
    }
    EXPECT_NE(nines.out.find(totals + "\n"), std::string::npos) << nines.out;
    EXPECT_NE(nines.out, past.out);
}

TEST_F(JokerTool, MistakesAreSaidInThePlayersWords) {
    const std::string document = path("mine.roata");
    ASSERT_EQ(tool({"make", "5", "7", "5", "4", "--game", "joker", "--numbers", "1,2,3,4,5,6,7", "-o", document}).code, 0);
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const std::vector<Case> cases = {
        {{"make", "5", "8", "6", "4", "--game", "joker"}, "wheeltool: CONDITIE 6: Loto Joker extrage 5 numere\n"},
        {{"make", "5", "8", "5", "4", "--joker", "7"},
         "wheeltool: --joker: Loto 5/40 nu are numar Joker; pentru Loto Joker dati --game joker\n"},
        {{"make", "5", "8", "5", "4", "--game", "joker", "--joker", "7,21"},
         "wheeltool: --joker: numerele Joker: numarul 21 nu este intre 1 si 20\n"},
        {{"make", "5", "8", "5", "4", "--game", "joker", "--joker", "7", "--format", "calculator"},
         "wheeltool: --joker: formatul calculatorului nu tine numerele Joker; scrie un document "
         "(-o FISIER.roata sau --format roata) sau text (--format text)\n"},
        {{"make", "6", "8", "5", "4", "--game", "joker"},
         "wheeltool: --game: la Loto Joker o varianta are 5 numere, desfasurata are 6\n"},
        {{"check", document, "--draw", "1,2,3,4,5"},
         "wheeltool: --draw: trebuie 5 numere si apoi numarul Joker, nu 5 numere\n"},
        {{"check", document, "--draw", "1,2,3,4,5,0"},
         "wheeltool: --draw: numarul Joker: numarul 0 nu este intre 1 si 20\n"},
        {{"check", document, "--draw", "1,2,3,4,5,6", "--joker", "3,3"},
         "wheeltool: --joker: numerele Joker: numarul 3 se repeta\n"},
        {{"make", "5", "8", "5", "4", "--game", "lotto"},
         "wheeltool: --game: lotto nu este un joc cunoscut (6/49, 5/40 sau joker)\n"},
    };
    for (const Case& c : cases) {
        const Result result = tool(c.arguments);
        EXPECT_EQ(result.code, 2) << c.arguments[0];
        EXPECT_EQ(result.err, c.error);
    }
    // A Joker document without Joker numbers checks what needs none.
    const Result none = tool({"check", document, "--draw", "1,2,3,4,5,6"});
    EXPECT_EQ(none.code, 0);
    EXPECT_NE(none.out.find("Nicio varianta nu joaca un numar Joker (dati --joker)"), std::string::npos) << none.out;
    EXPECT_NE(none.out.find("categoria II (5 din 5):                 1"), std::string::npos) << none.out;
}

} // namespace
