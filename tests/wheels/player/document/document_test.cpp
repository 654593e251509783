// The wheel document: every cell's wheel written and read back keeps its
// count of numbers played and its tickets, with or without the player's
// numbers; documents of the earlier version still read; a wrong line is
// named; the prize amounts, the ticket's price and the Joker numbers kept.

#include "wheels/cover/cover.h"
#include "wheels/player/document/document.h"
#include "wheels/player/games/game.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using wheel::PrizeAmounts;
using wheel::TicketMask;

// Writes wheel documents with documentText, parses the text back and compares the fields, then
// feeds hand-written texts to the parser to pin down which are read and which raise WheelReadError
// with the file name and line. Tickets are bit masks over positions, the lowest bit being position
// 1, while the player's own numbers are a separate list. Amounts and prices are counted in bani, a
// hundred to the leu. Tests share no documents, but steps inside one test often change the same
// document in turn, so their order matters there.
const wheel::Game& loto540() { return *wheel::gameByKey("5/40"); }
const wheel::Game& joker() { return *wheel::gameByKey("joker"); }

// Walks ticket size, count played, condition and prize, and sends up to three wheels per
// combination through documentText and parseDocument. The file name given to the parser only
// labels errors here, since the text is passed in memory.
TEST(WheelDocument, EveryCellRoundTripsWithItsPlayedCountAndTickets) {
    int cells = 0;
    for (const int drawn : {5, 6}) {
        const wheel::Game& game = wheel::gameForTicketSize(drawn);
        for (int played = drawn; played <= wheel::maxPlayed; ++played) {
            for (int condition = 1; condition <= 6; ++condition) {
                // The prize is capped by both the condition and the ticket size: with 5 numbers on
                // a ticket and condition 6, the prize stops at 5.
                for (int prize = 1; prize <= std::min(condition, drawn); ++prize) {
                    const wheel::CoverParameters p{drawn, played, condition, prize};
                    // An empty error text means the parameters are accepted; refused combinations
                    // are skipped and not counted.
                    if (!wheel::coverParameterError(p).empty()) {
                        continue;
                    }
                    ++cells;
                    // The wheel that uses the fewest positions (the greedy's
                    // for "1 if 6", and the kind that lost the count), one
                    // using the highest, and where it is quick the greedy's own.
                    const TicketMask lowest = (TicketMask{1} << drawn) - 1;
                    // For 5 drawn and 7 played, lowest is 0b11111 (positions 1 to 5) and its
                    // shifted copy 0b1111100 (positions 3 to 7). The wheel with lowest alone
                    // leaves positions 6 and 7 unused, so the count of 7 cannot be recovered from
                    // its tickets. When played equals drawn the shift is 0 and the same ticket
                    // stands twice, so duplicates have to survive the round trip too.
                    std::vector<std::vector<TicketMask>> wheels{{lowest}, {lowest, lowest << (played - drawn)}};
                    if (played <= 14) {
                        wheels.push_back(wheel::makeWheel(p));
                    }
                    std::vector<int> numbers(static_cast<std::size_t>(played));
                    // Fills in the highest numbers of the game, ending exactly at game.highest:
                    // with 49 as highest and 8 played, 42 to 49. This puts the upper limit of the
                    // range into every document that has numbers.
                    std::iota(numbers.begin(), numbers.end(), game.highest - played + 1);
                    for (const auto& tickets : wheels) {
                        for (const bool withNumbers : {false, true}) {
                            wheel::WheelDocument document;
                            document.game = &game;
                            document.parameters = p;
                            document.tickets = tickets;
                            // An empty list stands for a wheel without the player's numbers, so
                            // the count played then has to come back by another line of the text.
                            document.numbers = withNumbers ? numbers : std::vector<int>{};
                            const wheel::WheelDocument read =
                                wheel::parseDocument(wheel::documentText(document), "mea.roata");
                            const std::string cell = std::to_string(drawn) + "/" + std::to_string(played) + " " +
                                                     std::to_string(prize) + "/" + std::to_string(condition) +
                                                     (withNumbers ? " with numbers" : "");
                            // The assertions are fatal, so the first cell that differs ends the
                            // test instead of repeating the failure over a thousand cells; the
                            // cell text says which one it was.
                            ASSERT_EQ(read.parameters.played, played) << cell;
                            ASSERT_EQ(read.parameters.condition, condition) << cell;
                            ASSERT_EQ(read.parameters.prize, prize) << cell;
                            ASSERT_EQ(read.tickets, tickets) << cell;
                            ASSERT_EQ(read.numbers, document.numbers) << cell;
                            // Compares addresses, not contents: the parser must return the same
                            // game object that gameForTicketSize gave.
                            ASSERT_EQ(read.game, &game) << cell;
                        }
                    }
                }
            }
        }
    }
    // Guards against a test that passes because nearly every cell was skipped. With at most 30
    // played, the loops offer 26 x 20 cells for 5 drawn and 25 x 21 for 6 drawn, 1045 in all, so
    // only a few dozen may be refused.
    EXPECT_GT(cells, 1000);
}

// Table of whole texts, each with either the count played that must be read or the start of the
// error that must be raised. The shared ticket uses positions 1 to 6 only, so a count of 8 or 12
// can come only from the "numere" or "jucate" line.
TEST(WheelDocument, ReadsEachVersionAndNamesTheWrongLine) {
    const std::string tickets = "variante 1\n1 2 3 4 5 6\n";
    const struct {
        std::string text;
        int played;           // read back, or 0 when refused
        std::string message;  // the error's end, after "mea.roata:"
    } cases[] = {
        // Version 1 without numbers: the count from the highest position used.
        {"desfasurata lotosuite 1\njoc 6/49\ngarantie 4/6\n" + tickets, 6, ""},
        {"desfasurata lotosuite 1\njoc 6/49\nnumere 1 2 3 4 5 6 7 8\ngarantie 4/6\n" + tickets, 8, ""},
        {"desfasurata lotosuite 2\njoc 6/49\njucate 12\ngarantie 4/6\n" + tickets, 12, ""},
        {"desfasurata lotosuite 2\njoc 5/40\njucate 10\nchei 1\ngarantie 3/5\nvariante 1\n1 2 3 4 5\n", 10, ""},
        {"desfasurata lotosuite 2\njoc 6/49\njucate 8\nnumere 1 2 3 4 5 6 7 8\ngarantie 4/6\n" + tickets, 8, ""},
        // The numbers line with a count no game plays is named, not the tickets' count.
        {"desfasurata lotosuite 1\njoc 6/49\nnumere 1 2 3\ngarantie 4/6\n" + tickets, 0,
         "3: 3 numere: se joaca intre 6 si 30 de numere"},
        {"desfasurata lotosuite 2\njoc 6/49\njucate 9\nnumere 1 2 3 4 5 6 7 8\ngarantie 4/6\n" + tickets, 0,
         "4: 8 numere, dar linia \"jucate\" spune 9"},
        {"desfasurata lotosuite 2\njoc 6/49\njucate 31\ngarantie 4/6\n" + tickets, 0,
         "3: jucate 31: se joaca intre 6 si 30 de numere"},
        {"desfasurata lotosuite 2\njoc 6/49\njucate\ngarantie 4/6\n" + tickets, 0, "3: se asteapta \"jucate N\""},
        {"desfasurata lotosuite 2\njoc 6/49\njucate 7\ngarantie 4/6\nvariante 1\n1 2 3 4 5 8\n", 0,
         "6: pozitia 8 nu este intre 1 si 7"},
        {"desfasurata lotosuite 3\njoc 6/49\ngarantie 4/6\n" + tickets, 0, "1: versiunea 3 a formatului nu este cunoscuta"},
    };
    // Failures inside the loop are not fatal, so one bad row does not hide the rows after it.
    for (const auto& c : cases) {
        if (c.played != 0) {
            EXPECT_EQ(wheel::parseDocument(c.text, "mea.roata").parameters.played, c.played) << c.text;
            continue;
        }
        try {
            wheel::parseDocument(c.text, "mea.roata");
            // Reached only when the parser accepts a text it should refuse; without it a missing
            // exception would pass unnoticed.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const wheel::WheelReadError& error) {
            // Only the start is compared, so the message may go on after the expected part. The
            // line number is part of that start: in the row with position 8, the ticket is the
            // sixth line and the error must begin with "mea.roata:6:".
            EXPECT_TRUE(std::string(error.what()).starts_with("mea.roata:" + c.message)) << error.what();
        }
    }
}

// A document saved by an editor that puts a byte order mark before it, or
// ends its lines with CR (or CR CR LF), reads as written with LF; so does
// the calculator's format beside it, and errors keep their line.
TEST(WheelDocument, ReadsAlikeWithAByteOrderMarkAndAnyLineEnds) {
    const std::string document = "desfasurata lotosuite 1\njoc 6/49\nnumere 1 2 3 4 5 6 7 8\ngarantie 4/6\n"
                                 "premii I=5000000,00\nvariante 2\n1 2 3 4 5 6\n3 4 5 6 7 8\n";
    const std::string calculator = "8 numere la 4/6 pentru extragerea cu 6 numere in 2 variante simple.\n"
                                   "1 2 3 4 5 6 \n3 4 5 6 7 8 \n";
    const std::string wrong =
        "desfasurata lotosuite 1\njoc 6/49\nnumere 1 2 3 4 5 6 7 8\ngarantie 4/6\nvariante 1\n1 2 3 4 5 x\n";
    for (const std::string_view ending : {"\n", "\r\n", "\r", "\r\r\n"}) {
        for (const std::string_view mark : {"", "\xEF\xBB\xBF"}) {
            // Puts the mark first and replaces each LF by the ending under test, leaving all other
            // characters alone, so the variants differ in nothing else.
            const auto written = [&](const std::string& lf) {
                std::string text(mark);
                for (const char c : lf) {
                    text += c == '\n' ? std::string(ending) : std::string(1, c);
                }
                return text;
            };
            // Names the variant by the lengths of ending and mark, as the characters themselves
            // would not show in a failure message: "3 0" is CR CR LF without a mark.
            const std::string shown = std::to_string(ending.size()) + " " + std::to_string(mark.size());
            const wheel::WheelDocument read = wheel::parseWheelDocument(written(document), "mea.roata");
            EXPECT_EQ(read.numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << shown;
            // The masks follow from the ticket lines: 1 to 6 sets the six lowest bits, and 3 to 8
            // sets bits 2 to 7, which is 0b11111100.
            EXPECT_EQ(read.tickets, (std::vector<TicketMask>{0b111111, 0b11111100})) << shown;
            EXPECT_TRUE(read.amounts.any()) << shown;
            EXPECT_EQ(wheel::parseWheelDocument(written(calculator), "roata.txt").tickets, read.tickets) << shown;
            try {
                wheel::parseWheelDocument(written(wrong), "mea.roata");
                ADD_FAILURE() << shown;
            } catch (const wheel::WheelReadError& error) {
                EXPECT_EQ(std::string(error.what()), "mea.roata:6: \"x\" nu este un numar") << shown;
            }
        }
    }
}

// Saves amounts with a gap in the middle, reads them back, then removes them, and last gives a
// category the game does not have.
TEST(PrizeAmounts, DocumentsKeepThemAndNameABadLine) {
    wheel::WheelDocument document;
    document.game = &loto540();
    document.parameters = {5, 7, 6, 4};
    document.tickets = wheel::makeWheel(document.parameters);
    document.numbers = {3, 8, 12, 17, 21, 33, 40};
    // The amounts go by category, in bani: 100000000 is written as I=1000000,00 and 2550 as
    // III=25,50. The empty second one must leave no II in the line and must not shift the third.
    document.amounts = PrizeAmounts{{100000000, std::nullopt, 2550}};
    const std::string text = wheel::documentText(document);
    // The line breaks in the searched text also fix the place of the line, directly before
    // "variante", and show that amounts are written without thousands separators.
    EXPECT_NE(text.find("\npremii I=1000000,00 III=25,50\nvariante "), std::string::npos) << text;
    const wheel::WheelDocument read = wheel::parseDocument(text, "mea.roata");
    EXPECT_EQ(read.amounts, document.amounts);
    EXPECT_EQ(read.tickets, document.tickets);
    EXPECT_EQ(read.numbers, document.numbers);
    // Without amounts there is no line, and none is read.
    document.amounts = {};
    EXPECT_EQ(wheel::documentText(document).find("premii"), std::string::npos);
    EXPECT_EQ(wheel::parseDocument(wheel::documentText(document), "mea.roata").amounts, PrizeAmounts{});
    // The line has a valid I=3 before the wrong V=4, so the error must single out the category and
    // not refuse the line as a whole. Being the fifth line, it gives "mea.roata:5:".
    const std::string bad = "desfasurata lotosuite 1\njoc 6/49\nnumere 1 2 3 4 5 6\ngarantie 4/6\npremii I=3 V=4\n"
                            "variante 1\n1 2 3 4 5 6\n";
    try {
        wheel::parseDocument(bad, "mea.roata");
        ADD_FAILURE() << "read";
    } catch (const wheel::WheelReadError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("mea.roata:5: premii: categoria \"V\" nu este a jocului"))
            << error.what();
    }
}

// The price of a ticket: written after the amounts, read back to the ban;
// a document without the line says no price, as before the line was known.
TEST(TicketPrice, DocumentsKeepItAndNameABadLine) {
    wheel::WheelDocument document;
    document.parameters = {6, 7, 6, 4};
    document.tickets = wheel::makeWheel(document.parameters);
    document.numbers = {3, 8, 12, 17, 21, 33, 40};
    document.amounts = PrizeAmounts{{100000000, std::nullopt, std::nullopt, 3050}};
    // Zero is a price and must not come back as no price; 5 bani tests an amount under one leu,
    // 750 one with a fraction, and the last is the highest allowed.
    for (const wheel::Bani price : {wheel::Bani{0}, wheel::Bani{5}, wheel::Bani{750}, wheel::maxTicketPrice}) {
        document.price = price;
        const std::string text = wheel::documentText(document);
        EXPECT_NE(text.find("\npremii I=1000000,00 IV=30,50\npret "), std::string::npos) << text;
        EXPECT_EQ(wheel::parseDocument(text, "mea.roata").price, price) << text;
    }
    // Depends on the loop having ended with maxTicketPrice still in the document: the limit is
    // written as 1000,00, right before the tickets.
    EXPECT_NE(wheel::documentText(document).find("\npret 1000,00\nvariante "), std::string::npos);
    document.price.reset();
    EXPECT_EQ(wheel::documentText(document).find("pret"), std::string::npos);
    // Four lines long, so a line put after it is the fifth, the number the errors below must
    // carry.
    const std::string head = "desfasurata lotosuite 1\njoc 6/49\nnumere 1 2 3 4 5 6\ngarantie 4/6\n";
    const std::string tickets = "variante 1\n1 2 3 4 5 6\n";
    EXPECT_EQ(wheel::parseDocument(head + tickets, "mea.roata").price, std::nullopt);
    // A price without decimals is in whole lei: 7 is read as 700 bani.
    EXPECT_EQ(wheel::parseDocument(head + "pret 7\n" + tickets, "mea.roata").price, wheel::Bani{700});
    // The first of these is one ban over the limit; the others are negative, missing, followed by
    // an extra word, or not a number. All must give the same message.
    for (const char* line : {"pret 1000,01\n", "pret -1\n", "pret\n", "pret 7 lei\n", "pret sapte\n"}) {
        try {
            wheel::parseDocument(head + line + tickets, "mea.roata");
            ADD_FAILURE() << "read: " << line;
        } catch (const wheel::WheelReadError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("mea.roata:5: se asteapta \"pret LEI\" cu cel mult 1.000,00 lei"))
                << error.what();
        }
    }
}

// Uses a pair of Joker numbers that is not ascending, 12 before 7, so that a writer or parser that
// sorted them would be caught. The main numbers and the Joker numbers are on separate lines.
TEST(Joker, DocumentKeepsTheJokerNumbersInTheirOrder) {
    wheel::WheelDocument document;
    document.game = &joker();
    document.parameters = {5, 7, 5, 4};
    document.tickets = wheel::makeWheel(document.parameters);
    document.numbers = {1, 9, 17, 23, 30, 38, 45};
    document.jokers = {12, 7};
    const std::string text = wheel::documentText(document);
    EXPECT_NE(text.find("joc joker\nnumere 1 9 17 23 30 38 45\njoker 12 7\ngarantie 4/5\n"), std::string::npos) << text;
    const wheel::WheelDocument read = wheel::parseDocument(text, "mea.roata");
    EXPECT_EQ(read.game, &joker());
    EXPECT_EQ(read.jokers, document.jokers);
    EXPECT_EQ(read.numbers, document.numbers);
    EXPECT_EQ(read.tickets, document.tickets);
    // Without the line: no Joker chosen, as before.
    document.jokers.clear();
    EXPECT_TRUE(wheel::parseDocument(wheel::documentText(document), "mea.roata").jokers.empty());
    // What a Joker line may not be, named by its line.
    const std::string head = "desfasurata lotosuite 1\njoc joker\nnumere 1 9 17 23 30 38 45\n";
    const std::string tail = "garantie 4/5\nvariante 1\n1 2 3 4 5\n";
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
             {head + "joker 21\n" + tail, "mea.roata:4: numerele Joker: numarul 21 nu este intre 1 si 20"},
             {head + "joker\n" + tail, "mea.roata:4: lipsesc numerele Joker (intre 1 si 20)"},
             {"desfasurata lotosuite 1\njoc 6/49\njoker 7\ngarantie 4/6\nvariante 1\n1 2 3 4 5 6\n",
              "mea.roata:3: jocul 6/49 nu are numar Joker"},
             {head + "joker 7\ngarantie 4/6\nvariante 1\n1 2 3 4 5\n",
              "mea.roata:5: conditia 6: Loto Joker extrage 5 numere"}}) {
        try {
            wheel::parseDocument(text, "mea.roata");
            ADD_FAILURE() << "read: " << text;
        } catch (const wheel::WheelReadError& error) {
            // Here the whole message is compared, not just its start, so a change in wording fails
            // the test too.
            EXPECT_EQ(std::string(error.what()), expected);
        }
    }
}

} // namespace
