// wheeltool's money: the expected return verify prints and the won against
// spent of history, each against a sum worked out here; the amounts from
// --amounts or the document; mistakes refused in one line.

#include "wheels/core/numbertext.h"
#include "wheels/player/document/document.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/money/money.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using toolrun::Result;
using toolrun::tool;

using Folder = toolrun::TemporaryFolder;

std::int64_t binomial(int n, int k) {
    std::int64_t value = 1;
    for (int i = 1; i <= k; ++i) {
        value = value * (n - k + i) / i;
    }
    return value;
}

const std::string player = "3,7,11,14,19,22,25,28,31,33,36,40,42,45,48";

TEST(WheeltoolMoney, VerifyGivesTheExpectedReturnOfTheTicketsBesideTheirCost) {
    Folder folder;
    const std::string wheelFile = folder.path("mea.roata");
    ASSERT_EQ(tool({"make", "6", "15", "6", "4", "-o", wheelFile, "--numbers", player}).code, 0);
    const auto tickets = static_cast<std::int64_t>(wheel::readWheelDocument(wheelFile).tickets.size());
    // A ticket of 6/49 holds m of the drawn in C(6,m) C(43,6-m) of the C(49,6) draws.
    const std::int64_t amounts[] = {500000000, 2000000, 40000, 3050}; // I..IV in bani
    __int128 sum = 0;
    for (int m = 3; m <= 6; ++m) {
        sum += __int128{binomial(6, m) * binomial(43, 6 - m)} * amounts[6 - m];
    }
    const __int128 draws = binomial(49, 6);
    const auto expected = static_cast<wheel::Bani>((2 * sum * tickets + draws) / (2 * draws));

    const Result result = tool({"verify", wheelFile, "--amounts", "I=5.000.000 II=20.000;III=400,IV=30,50", "--price", "7,50"});
    EXPECT_EQ(result.code, 0) << result.err;
    const std::string line = "Castigul asteptat la o extragere: " + wheel::moneyText(expected) + ", la un cost de " +
                             wheel::quantityText(tickets, "varianta", "variante") + " x 7,50 lei = " + wheel::moneyText(tickets * 750);
    EXPECT_NE(result.out.find(line), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("O loterie plateste inapoi, in medie, mai putin decat incaseaza"), std::string::npos);

    // The document's amounts when none are given; a category without one is said.
    const std::string withAmounts = folder.file(
        "premii.roata", [&] {
            std::ifstream in(wheelFile);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            return text.replace(text.find("variante "), 0, "premii IV=30,50\n");
        }());
    const Result fromDocument = tool({"verify", withAmounts});
    EXPECT_EQ(fromDocument.code, 0) << fromDocument.err;
    const auto onlyFourth = static_cast<wheel::Bani>(
        (2 * __int128{binomial(6, 3) * binomial(43, 3)} * 3050 * tickets + draws) / (2 * draws));
    EXPECT_NE(fromDocument.out.find("Premiile date: IV: 30,50 lei (fara suma: I, II, III; nu sunt numarate)"),
              std::string::npos)
        << fromDocument.out;
    EXPECT_NE(fromDocument.out.find("Castigul asteptat la o extragere: " + wheel::moneyText(onlyFourth) +
                                    ", la un cost de " + wheel::quantityText(tickets, "varianta", "variante") + " x 7,00 lei"),
              std::string::npos)
        << fromDocument.out;
    // Without amounts nothing is said of money; with --csv neither.
    EXPECT_EQ(tool({"verify", wheelFile}).out.find("Castigul asteptat"), std::string::npos);
    EXPECT_EQ(tool({"verify", withAmounts, "--csv"}).out.find("Castigul asteptat"), std::string::npos);
}

TEST(WheeltoolMoney, HistoryWonAndSpentAreThePlainSumsOverTheDraws) {
    Folder folder;
    const std::string wheelFile = folder.path("mea.roata");
    ASSERT_EQ(tool({"make", "6", "15", "6", "3", "-o", wheelFile, "--numbers", player}).code, 0);
    const wheel::WheelDocument document = wheel::readWheelDocument(wheelFile);
    std::mt19937 random(39);
    std::string text;
    std::int64_t won = 0;
    const wheel::Bani amounts[] = {100000000, 1000000, 25000, 3000};
    const std::vector<int> pool = document.numbers;
    for (int d = 0; d < 60; ++d) {
        // Half the draws mostly among the player's numbers, so that something is won.
        std::vector<int> draw;
        while (draw.size() < 6) {
            const int number = d % 2 == 0 && draw.size() < 4 ? pool[random() % pool.size()] : 1 + static_cast<int>(random() % 49);
            if (std::find(draw.begin(), draw.end(), number) == draw.end()) {
                draw.push_back(number);
            }
        }
        text += wheel::joinNumbers(draw, " ") + "\n";
        for (const wheel::TicketMask ticket : document.tickets) {
            int matched = 0;
            for (const int number : wheel::ticketNumbers(ticket, document.numbers)) {
                matched += std::count(draw.begin(), draw.end(), number) > 0;
            }
            if (matched >= 3) {
                won += amounts[6 - matched];
            }
        }
    }
    ASSERT_GT(won, 0);
    const std::string drawsFile = folder.file("extrageri.txt", text);
    const auto tickets = static_cast<std::int64_t>(document.tickets.size());
    const Result result =
        tool({"history", wheelFile, "--draws", drawsFile, "--amounts", "I=1.000.000 II=10.000 III=250 IV=30", "--price=5"});
    EXPECT_EQ(result.code, 0) << result.err;
    const std::string spent = "  cheltuit: " + wheel::quantityText(tickets, "varianta", "variante") + " x 60 de extrageri x 5,00 lei = " +
                              wheel::moneyText(tickets * 60 * 500) + "\n";
    EXPECT_NE(result.out.find(spent), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  castigat: " + wheel::moneyText(won) + " ("), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  diferenta: " + wheel::moneyText(won - tickets * 60 * 500)), std::string::npos);
    // The CSV stays the table it was.
    EXPECT_EQ(tool({"history", wheelFile, "--draws", drawsFile, "--csv", "--amounts", "IV=30"}).out,
              tool({"history", wheelFile, "--draws", drawsFile, "--csv"}).out);
}

TEST(WheeltoolMoney, MistakesAreOneLineAndNoWork) {
    Folder folder;
    const std::string wheelFile = folder.path("mea.roata");
    ASSERT_EQ(tool({"make", "5", "8", "6", "4", "-o", wheelFile, "--numbers", "1,2,3,4,5,6,7,8"}).code, 0);
    const std::string drawsFile = folder.file("extrageri.txt", "1 2 3 4 5 6\n");
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"verify", wheelFile, "--amounts", "IV=30"},
         "wheeltool: --amounts: categoria \"IV\" nu este a jocului Loto 5/40 (categoriile: I, II, III)\n"},
        {{"verify", wheelFile, "--amounts", "III=trei"},
         "wheeltool: --amounts: \"trei\" nu este o suma in lei pentru categoria III (de exemplu 1.234,50: punctul "
         "desparte miile, virgula zecimalele, cel mult doua)\n"},
        // A point before three decimals groups thousands only after a first group that is not 0.
        {{"verify", wheelFile, "--amounts", "I=0.075"},
         "wheeltool: --amounts: \"0.075\" nu este o suma in lei pentru categoria I (de exemplu 1.234,50: punctul "
         "desparte miile, virgula zecimalele, cel mult doua)\n"},
        {{"history", wheelFile, "--draws", drawsFile, "--amounts", "I=1 i=2"},
         "wheeltool: --amounts: categoria I apare de doua ori\n"},
        {{"verify", wheelFile, "--price", "5"},
         "wheeltool: --price are rost doar cu premiile categoriilor: dati si --amounts, de exemplu --amounts "
         "\"I=5.000.000 IV=30\"\n"},
        {{"history", wheelFile, "--draws", drawsFile, "--amounts", "I=3", "--price", "cinci"},
         "wheeltool: --price: \"cinci\" nu este un pret in lei (de exemplu 7 sau 7,50)\n"},
    };
    for (const auto& c : cases) {
        const Result result = tool(c.arguments);
        EXPECT_EQ(result.code, 2) << c.arguments[2];
        EXPECT_EQ(result.err, c.error);
        EXPECT_EQ(result.out, "") << "nothing is done before the arguments are checked";
    }
}

} // namespace
