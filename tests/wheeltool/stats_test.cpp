// wheeltool stats: the tables against a plain loop over a hand-made file,
// the sentences that go with them, and its mistakes.

#include "wheels/player/draws/drawstats.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace {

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

} // namespace
