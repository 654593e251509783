// wheeltool stats: the tables against a plain loop over a hand-made file,
// the sentences that go with them, and its mistakes.

#include "wheels/player/draws/drawstats.h"
#include "wheels/player/games/game.h"
#include "randomdraws.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace {

using oracle::randomDraws;

namespace fs = std::filesystem;

using toolrun::Result;
using toolrun::tool;

class DrawsFile {
public:
    explicit DrawsFile(const std::string& text)
        : path_(fs::temp_directory_path() / ("wheeltool-stats-" + std::to_string(::getpid()) + ".csv")) {
        std::ofstream(path_) << text;
    }
    ~DrawsFile() { fs::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

// Four 5/40 draws (six numbers each, all counted), oldest first, with a header and a blank line.
const std::vector<std::vector<int>> draws540 = {
    {1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 40}, {2, 7, 11, 12, 13, 14}, {1, 2, 7, 20, 21, 22}};

std::string fileOf(const std::vector<std::vector<int>>& draws) {
    std::string text = "Data;Nr 1;Nr 2;Nr 3;Nr 4;Nr 5;Nr 6\n\n";
    for (std::size_t d = 0; d < draws.size(); ++d) {
        text += "0" + std::to_string(d + 1) + ".03.2025";
        for (const int n : draws[d]) {
            text += ";" + std::to_string(n);
        }
        text += "\n";
    }
    return text;
}

TEST(WheeltoolStats, CsvTablesMatchAPlainLoop) {
    const DrawsFile file(fileOf(draws540));
    const wheel::FairBand band = wheel::fairBand(4, 40, 6);
    std::string expected = "numar;iesiri;banda de la;banda pana la;fata de banda;extrageri de la ultima\n";
    for (int n = 1; n <= 40; ++n) {
        int count = 0;
        int last = -1;
        for (std::size_t d = 0; d < draws540.size(); ++d) {
            if (std::count(draws540[d].begin(), draws540[d].end(), n) > 0) {
                ++count;
                last = static_cast<int>(d);
            }
        }
        expected += std::to_string(n) + ";" + std::to_string(count) + ";" + std::to_string(band.low) + ";" +
                    std::to_string(band.high) + ";" +
                    (count < band.low ? "sub banda" : count > band.high ? "peste banda" : "in banda") + ";" +
                    (last < 0 ? "" : std::to_string(3 - last)) + "\n";
    }
    // 1-2 and 2-7 three times, 1-7 twice, then the pairs seen once from the smallest.
    expected += "\nprimul;al doilea;impreuna\n1;2;3\n2;7;3\n1;7;2\n1;3;1\n";
    const Result csv = tool({"stats", file.path(), "--game", "5/40", "--csv", "--pairs", "4"});
    EXPECT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out, expected);
    // Standard input reads the same; --pairs 0 leaves the pairs out.
    const Result piped = tool({"stats", "-", "--game=5/40", "--csv", "--pairs=0"}, fileOf(draws540));
    EXPECT_EQ(piped.out, expected.substr(0, expected.find("\nprimul")));
}

TEST(WheeltoolStats, TextSaysTheBandTheTestAndThatThePastDoesNotCount) {
    const DrawsFile file(fileOf(draws540));
    const Result text = tool({"stats", file.path(), "--game", "5/40"});
    EXPECT_EQ(text.code, 0) << text.err;
    const wheel::FairBand band = wheel::fairBand(4, 40, 6);
    for (const std::string& part :
         {std::string("Extrageri: 4 (Loto 5/40; 2 linii sarite"),
          "Banda unei extrageri corecte: " + std::to_string(band.low) + ".." + std::to_string(band.high) + " iesiri",
          "\n    2       4  peste banda" + std::string(25, ' ') + "0\n",
          "\n   39       0  in banda" + std::string(20, ' ') + "niciodata\n",
          std::string("Testul hi-patrat pe frecvente: "), std::string("39 de grade de libertate"),
          std::string("inmultit cu 39/34"), std::string("Prea putine extrageri pentru test"),
          std::string("Urmatoarea extragere nu depinde de cele trecute"), std::string("1 numar din 20")}) {
        EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;
    }
    EXPECT_EQ(text.out.find("mareste sansa"), std::string::npos);
}

TEST(WheeltoolStats, MistakesAreOneLineAndBadDrawsAreNamed) {
    const DrawsFile file(fileOf(draws540) + "1,2,3,4,5,41\n");
    struct Case {
        std::vector<std::string> arguments;
        std::string says;
    };
    for (const Case& c : std::vector<Case>{
             {{"stats"}, "stats cere un ISTORIC"},
             {{"stats", file.path(), "--game", "7/77"}, "--game: 7/77 nu este un joc cunoscut"},
             {{"stats", file.path(), "--pairs", "-1"}, "--pairs"},
             {{"stats", file.path(), "--game", "5/40", "--strict"}, "nu este o extragere Loto 5/40"},
             {{"stats", file.path() + ".lipsa"}, ".lipsa"},
         }) {
        const Result result = tool(c.arguments);
        EXPECT_EQ(result.code, exitUsage) << c.says;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }
    const Result skipped = tool({"stats", file.path(), "--game", "5/40", "--csv"});
    EXPECT_EQ(skipped.code, 0);
    EXPECT_NE(skipped.err.find(":7: nu este o extragere Loto 5/40"), std::string::npos) << skipped.err;
    EXPECT_NE(skipped.out.find("\n1;3;"), std::string::npos); // the four good draws counted
    EXPECT_NE(tool({"frob"}).err.find("stats"), std::string::npos);
    EXPECT_NE(tool({"help", "stats"}).out.find("  stats ISTORIC"), std::string::npos);
}

// A file of another game's draws is refused in one line saying whose draws
// they look like, never counted in part; without --game, stats reads the
// game the lines fit, says which, and asks for --game when they fit two alike.
TEST(WheeltoolStats, AnotherGamesDrawsAreRefusedAndTheirGameIsFound) {
    toolrun::TemporaryFolder folder;
    const std::string d649 = folder.file("d649.csv", randomDraws(*wheel::gameByKey("6/49"), 200, 5));
    const std::string djoker = folder.file("djoker.csv", randomDraws(*wheel::gameByKey("joker"), 200, 6));
    const std::string joker = folder.path("joker.roata");
    ASSERT_EQ(tool({"make", "5", "8", "5", "4", "--game", "joker", "--numbers", "1,3,9,11,20,31,44,45", "--joker",
                    "7,12", "-o", joker})
                  .code,
              0);
    const std::string loto649 = folder.path("m.roata");
    ASSERT_EQ(tool({"make", "6", "15", "6", "4", "--numbers", "3,7,11,14,19,22,25,28,31,33,36,40,42,45,48", "-o",
                    loto649})
                  .code,
              0);
    const struct {
        std::vector<std::string> arguments;
        std::string says; // the one line, after "wheeltool: "
    } refused[] = {
        {{"stats", djoker, "--game", "6/49"}, djoker + ": liniile par extrageri Loto Joker, nu Loto 6/49: din 200 de "
                                                       "linii cu numere, 200 se citesc ca Loto Joker si "},
        {{"stats", d649, "--game", "5/40"}, d649 + ": liniile par extrageri Loto 6/49, nu Loto 5/40"},
        {{"history", joker, "--draws", d649}, d649 + ": liniile par extrageri Loto 6/49, nu Loto Joker"},
        {{"history", loto649, "--draws", djoker}, djoker + ": liniile par extrageri Loto Joker, nu Loto 6/49"},
        {{"stats", folder.file("doua.csv", "1 2 3 4 5 6\n7 8 9 10 11 12\n")},
         folder.path("doua.csv") + ": nu se poate spune al carui joc sunt extragerile: din 2 linii cu numere, 2 se "
                                   "citesc ca Loto 5/40 si 2 ca Loto 6/49; spuneti jocul cu --game\n"},
    };
    for (const auto& c : refused) {
        const Result result = tool(c.arguments);
        EXPECT_EQ(result.code, exitUsage) << c.says;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.err.starts_with("wheeltool: " + c.says)) << result.err;
    }
    for (const auto& [file, name] : {std::pair{djoker, "Loto Joker"}, std::pair{d649, "Loto 6/49"}}) {
        const Result found = tool({"stats", file});
        EXPECT_EQ(found.code, 0) << found.err;
        EXPECT_EQ(found.err, "wheeltool: jocul extragerilor, dupa liniile fisierului: " + std::string(name) +
                                 " (altul cu --game)\n");
        EXPECT_TRUE(found.out.starts_with("Extrageri: 200 (" + std::string(name) + ";")) << found.out;
    }
}

} // namespace
