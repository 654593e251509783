// Past draws read from a file: which lines are draws (with their dates),
// which are skipped as headers or blank, and which are bad lines named with
// their line; the file read in pieces gives what the whole text gives; Loto
// Joker's draws with their Joker number, counted.

#include "wheels/core/text.h"
#include "wheels/cover/cover.h"
#include "wheels/player/draws/history.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/game.h"

#include "randomdraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using oracle::randomDraws;

namespace fs = std::filesystem;
using wheel::longestDrawsLine;
using wheel::TicketMask;

const wheel::Game& loto649() { return *wheel::gameByKey("6/49"); }
const wheel::Game& joker() { return *wheel::gameByKey("joker"); }

TEST(PastDraws, EachKindOfLineGivesADrawASkipOrANamedError) {
    enum Kind { draw, skipped, bad };
    const struct {
        std::string line;
        bool first;                // the file's first line (else after a draw)
        Kind kind;
        std::vector<int> numbers;  // a draw's, in the order drawn
        std::string dateOrError;   // a draw's date, or the end of the error after "istoric.csv:N: "
    } cases[] = {
        {"3 7 11 14 19 22", false, draw, {3, 7, 11, 14, 19, 22}, ""},
        {"44;8;12;17;30;33\r", false, draw, {44, 8, 12, 17, 30, 33}, ""},
        {"2025-03-02,3,7,11,14,19,22", true, draw, {3, 7, 11, 14, 19, 22}, "2025-03-02"},
        {"02.03.2025\t1\t2\t3\t4\t5\t6", false, draw, {1, 2, 3, 4, 5, 6}, "02.03.2025"},
        {"2/3/25 20:30 1 2 3 4 5 6", false, draw, {1, 2, 3, 4, 5, 6}, "2/3/25 20:30"},
        {"2025-03-02 9:05:30 1 2 3 4 5 6", false, draw, {1, 2, 3, 4, 5, 6}, "2025-03-02 9:05:30"},
        // A label before the numbers: words, or anything up to a colon after a word.
        {"Tragerea 1: 3 7 11 14 19 22", true, draw, {3, 7, 11, 14, 19, 22}, ""},
        {"Tragerea din 09.03.2025: 1 2 3 4 5 6", false, draw, {1, 2, 3, 4, 5, 6}, "09.03.2025"},
        {"Extragerea 2025-03-09 1 2 3 4 5 6", false, draw, {1, 2, 3, 4, 5, 6}, "2025-03-09"},
        // The colon of a time after a date is no label's: the time is never numbers.
        {"Extragerea 02.03.2025 20:30 3 7 11 14 19 22", false, draw, {3, 7, 11, 14, 19, 22}, "02.03.2025 20:30"},
        {"Loto 09.03.2025 20:30 1 2 3 4 5", false, bad, {}, "trebuie exact 6 numere, nu 5"},
        {"Tragerea 12: 09.03.2025 20:30 1 2 3 4 5 6", false, draw, {1, 2, 3, 4, 5, 6}, "09.03.2025 20:30"},
        // Skipped: blank, no number, a header before the first draw.
        {"", false, skipped, {}, ""},
        {" \t", false, skipped, {}, ""},
        {"Data,N1,N2,N3,N4,N5,N6", true, skipped, {}, ""},
        {"Data;Nr 1;Nr 2;Nr 3;Nr 4;Nr 5;Nr 6", true, skipped, {}, ""},
        {"Loto 6/49 - extrageri 2025", true, skipped, {}, ""},
        {"Sfarsit", false, skipped, {}, ""},
        // Lines with numbers that are not draws: named, never read as another draw.
        {"3-7-11-14-19-22", false, bad, {}, "\"3-7-11-14-19-22\" nu este un numar intre 1 si 49"},
        {"1.5,2,3,4,5,6,7", false, bad, {}, "\"1.5\" nu este un numar intre 1 si 49"},
        {"-1,2,3,4,5,6", false, bad, {}, "\"-1\" nu este un numar intre 1 si 49"},
        {"1,2,3,4,5", false, bad, {}, "trebuie exact 6 numere, nu 5"},
        {"2025-03-02,1,2,3,4,5,6,7", false, bad, {}, "trebuie exact 6 numere, nu 7"},
        {"1,2,3,4,5,50", false, bad, {}, "numarul 50 nu este intre 1 si 49"},
        {"1,2,3,4,5,5", false, bad, {}, "numarul 5 se repeta"},
        {"3 7 11 14 19 x22", true, bad, {}, "\"x22\" nu este un numar intre 1 si 49"},
        {"Data;Nr 1;Nr 2;Nr 3;Nr 4;Nr 5;Nr 6", false, bad, {}, "\"Nr\" nu este un numar"},
        {"1,2,3,4,5,6,2025-03-02", false, bad, {}, "\"2025-03-02\" nu este un numar"},
        // After a date only a time of one or two digits, a colon and two more, across blanks.
        {"2025-03-02 123:45 1 2 3 4 5 6", false, bad, {}, "\"123:45\" nu este un numar intre 1 si 49"},
        {"2025-03-02 20:3 1 2 3 4 5 6", false, bad, {}, "\"20:3\" nu este un numar intre 1 si 49"},
        {"2025-03-02,20:30,1,2,3,4,5,6", false, bad, {}, "\"20:30\" nu este un numar intre 1 si 49"},
        {std::string(5000, '1'), false, bad, {}, "linia are peste 4096 de caractere"},
    };
    for (const auto& c : cases) {
        const std::string text = (c.first ? "" : "10 20 30 40 41 42\n") + c.line + "\n9 8 7 6 5 4\n";
        const std::string lineNumber = c.first ? "1" : "2";
        const wheel::PastDraws draws = wheel::parsePastDraws(text, loto649(), "istoric.csv");
        const std::size_t before = c.first ? 0 : 1;
        if (c.kind == draw) {
            ASSERT_EQ(draws.size(), before + 2) << c.line;
            EXPECT_EQ(draws.numberList(before), c.numbers) << c.line;
            EXPECT_EQ(draws.date(before), c.dateOrError) << c.line;
            EXPECT_EQ(draws.line(before), c.first ? 1 : 2) << c.line;
            EXPECT_EQ(draws.date(before + 1), "") << c.line;
        } else {
            ASSERT_EQ(draws.size(), before + 1) << c.line;
            EXPECT_EQ(draws.skipped, c.kind == skipped ? 1 : 0) << c.line;
            EXPECT_EQ(draws.badLines, c.kind == bad ? 1 : 0) << c.line;
        }
        EXPECT_EQ(draws.numberList(draws.size() - 1), (std::vector<int>{9, 8, 7, 6, 5, 4})) << c.line;
        if (c.kind == bad) {
            const std::string named = "istoric.csv:" + lineNumber + ": nu este o extragere Loto 6/49: " + c.dateOrError;
            ASSERT_EQ(draws.firstErrors.size(), 1u) << c.line;
            EXPECT_TRUE(draws.firstErrors[0].starts_with(named)) << draws.firstErrors[0];
            // --strict: the same words end the reading.
            wheel::DrawReading strict;
            strict.strict = true;
            try {
                wheel::parsePastDraws(text, loto649(), "istoric.csv", strict);
                ADD_FAILURE() << "strict read: " << c.line;
            } catch (const wheel::WheelReadError& error) {
                EXPECT_EQ(error.what(), draws.firstErrors[0]);
            }
        }
    }
}

TEST(PastDraws, BadLinesAreCountedTheFirstNamedAndNoDrawIsAnError) {
    std::string text = "Data,N1,N2,N3,N4,N5,N6\n";
    for (int i = 0; i < 8; ++i) {
        text += "1,2,3\n7,8,9,10,11,12\n";
    }
    const wheel::PastDraws draws = wheel::parsePastDraws(text, loto649(), "istoric.csv");
    EXPECT_EQ(draws.size(), 8u);
    EXPECT_EQ(draws.badLines, 8);
    EXPECT_EQ(draws.skipped, 1);
    ASSERT_EQ(draws.firstErrors.size(), 5u);
    EXPECT_EQ(draws.firstErrors[0], "istoric.csv:2: nu este o extragere Loto 6/49: trebuie exact 6 numere, nu 3");
    EXPECT_TRUE(draws.firstErrors[4].starts_with("istoric.csv:10: "));

    for (const std::string& none : {std::string(), std::string("Data,N1,N2\n\n"), std::string("Tragerea 1: 1 2 3\n")}) {
        try {
            wheel::parsePastDraws(none, loto649(), "istoric.csv");
            ADD_FAILURE() << "no draw read as a table: " << none;
        } catch (const wheel::WheelReadError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("istoric.csv: nicio extragere Loto 6/49 in fisier"))
                << error.what();
        }
    }
}

TEST(PastDraws, AFileReadInPiecesGivesWhatTheWholeTextGives) {
    // More than a few pieces of a megabyte, lines crossing their ends, CR LF,
    // dates on some draws, a bad line, a last line without its end.
    std::mt19937 random(7);
    std::string text = "Data;Nr 1;Nr 2;Nr 3;Nr 4;Nr 5;Nr 6\r\n";
    while (text.size() < 3'300'000) {
        std::vector<int> pool(49);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), random);
        text += random() % 3 == 0 ? "2024-0" + std::to_string(random() % 9 + 1) + "-1" + std::to_string(random() % 10) + ";"
                                  : std::string();
        for (int i = 0; i < 6; ++i) {
            text += std::to_string(pool[static_cast<std::size_t>(i)]) + (i < 5 ? ";" : "\r\n");
        }
        if (random() % 50'000 == 0) {
            text += "1;2;3\r\n";
        }
    }
    text += "1 2 3 4 5 6";
    const fs::path file = fs::temp_directory_path() / ("istoric-" + std::to_string(::getpid()) + ".csv");
    std::ofstream(file, std::ios::binary) << text;
    std::vector<std::int64_t> done;
    wheel::DrawReading reading;
    reading.progress = [&](std::int64_t read, std::int64_t total) {
        EXPECT_EQ(total, static_cast<std::int64_t>(text.size()));
        done.push_back(read);
    };
    const wheel::PastDraws pieces = wheel::readPastDraws(file.string(), loto649(), reading);
    const wheel::PastDraws whole = wheel::parsePastDraws(text, loto649(), file.string());
    ASSERT_EQ(pieces.size(), whole.size());
    EXPECT_GT(whole.size(), 150'000u);
    for (std::size_t d = 0; d < whole.size(); ++d) {
        ASSERT_EQ(pieces.numberList(d), whole.numberList(d)) << d;
        ASSERT_EQ(pieces.line(d), whole.line(d)) << d;
        ASSERT_EQ(pieces.date(d), whole.date(d)) << d;
    }
    EXPECT_EQ(pieces.skipped, whole.skipped);
    EXPECT_EQ(pieces.badLines, whole.badLines);
    EXPECT_EQ(pieces.firstErrors, whole.firstErrors);
    EXPECT_GE(done.size(), 3u);
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(done.back(), static_cast<std::int64_t>(text.size()));

    // A stop asked for from the start ends the reading early, said so.
    std::atomic<bool> stop{true};
    wheel::DrawReading stopped;
    stopped.stop = &stop;
    const wheel::PastDraws cut = wheel::readPastDraws(file.string(), loto649(), stopped);
    EXPECT_TRUE(cut.stopped);
    EXPECT_LT(cut.size(), whole.size());
    EXPECT_FALSE(whole.stopped);
    fs::remove(file);
}

// One reader for every source: a text held whole, a file by its name and a
// stream (standard input) give the same draws, lines, dates and errors,
// whatever the line ends, with a byte order mark or not, and the same limit
// of a line's length.
TEST(PastDraws, EverySourceAndEveryLineEndGiveTheSameAnswer) {
    const fs::path file = fs::temp_directory_path() / ("istoric-" + std::to_string(::getpid()) + ".csv");
    const std::string name = file.string();
    const std::string lf = std::string("Data;N1;N2;N3;N4;N5;N6\n"
                                       "2025-03-02;3;7;11;14;19;22\n"
                                       "\n"
                                       "Tragerea 2: 09.03.2025 20:30 1 2 3 4 5 6\n"
                                       "1 2 3\n") +
                           "1 2 3 4 5 6" + std::string(longestDrawsLine - 11, ' ') + "\n" + // as long as a line may be
                           "7 8 9 10 11 12" + std::string(longestDrawsLine - 13, ' ') + "\n" + // a byte longer
                           "44 8 12 17 30 33";
    const wheel::PastDraws expected = wheel::parsePastDraws(lf, loto649(), name);
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(expected.line(2), 6);
    EXPECT_EQ(expected.line(3), 8);
    EXPECT_EQ(expected.skipped, 2);
    ASSERT_EQ(expected.firstErrors.size(), 2u);
    EXPECT_EQ(expected.firstErrors[1], name + ":7: nu este o extragere Loto 6/49: linia are peste 4096 de caractere");
    for (const std::string_view ending : {"\n", "\r\n", "\r\r\n", "\r"}) {
        for (const std::string_view mark : {"", "\xEF\xBB\xBF"}) {
            std::string text(mark);
            for (const char c : lf) {
                text += c == '\n' ? std::string(ending) : std::string(1, c);
            }
            std::ofstream(file, std::ios::binary) << text;
            // A stream that gives a few bytes at a time, as a pipe may.
            std::size_t at = 0;
            const wheel::TextSource stream{name, [&](char* buffer, std::size_t size) {
                                               const std::size_t given = std::min({size, text.size() - at, std::size_t{7}});
                                               std::copy_n(text.data() + at, given, buffer);
                                               at += given;
                                               return given;
                                           }};
            const wheel::PastDraws read[] = {wheel::parsePastDraws(text, loto649(), name),
                                             wheel::readPastDraws(stream, loto649()),
                                             wheel::readPastDraws(name, loto649())};
            for (const wheel::PastDraws& draws : read) {
                const std::string shown = std::to_string(&draws - read) + " " +
                                          wheel::printableExcerpt(std::string(mark) + std::string(ending));
                ASSERT_EQ(draws.size(), expected.size()) << shown;
                for (std::size_t d = 0; d < draws.size(); ++d) {
                    EXPECT_EQ(draws.numberList(d), expected.numberList(d)) << shown;
                    EXPECT_EQ(draws.line(d), expected.line(d)) << shown;
                    EXPECT_EQ(draws.date(d), expected.date(d)) << shown;
                }
                EXPECT_EQ(draws.skipped, expected.skipped) << shown;
                EXPECT_EQ(draws.badLines, expected.badLines) << shown;
                EXPECT_EQ(draws.firstErrors, expected.firstErrors) << shown;
            }
        }
    }
    fs::remove(file);
}

// A file of another game's draws is refused with the game its lines look
// like, never counted in part; a few bad lines of the game's own file are
// skipped and named, and a file too short to tell the games apart is read
// as the game asked.
TEST(PastDraws, AFileOfAnotherGamesDrawsIsRefusedNamingItsGame) {
    const wheel::Game& loto540 = *wheel::gameByKey("5/40");
    const std::string draws649 = randomDraws(loto649(), 200, 1);
    const std::string draws540 = randomDraws(loto540, 200, 2);
    const std::string drawsJoker = randomDraws(joker(), 200, 3);
    std::string typos540 = draws540;
    for (const std::string_view typo : {"1 2 3 4 5 41\n", "7 8 9 10 44 45\n", "12 13 14 15 16 49\n"}) {
        typos540.insert(typos540.find('\n', typos540.size() / 2) + 1, typo);
    }
    std::string mostlyBad = randomDraws(loto649(), 99, 4);
    std::string halfBad = randomDraws(loto649(), 100, 4);
    for (int i = 0; i < 101; ++i) {
        mostlyBad += "1 2 3\n";
        halfBad += i < 100 ? "1 2 3\n" : "";
    }
    const struct {
        const char* what;
        const wheel::Game* game;
        std::string text;
        std::string refusal; // empty: read, with `draws` draws
        std::size_t draws;
    } cases[] = {
        {"a Joker file as 6/49", &loto649(), drawsJoker,
         "extrageri.csv: liniile par extrageri Loto Joker, nu Loto 6/49: din 200 de linii cu numere, 200 se citesc ca "
         "Loto Joker si ",
         0},
        {"a 6/49 file as Joker", &joker(), draws649, "extrageri.csv: liniile par extrageri Loto 6/49, nu Loto Joker", 0},
        {"a 6/49 file as 5/40", &loto540, draws649, "extrageri.csv: liniile par extrageri Loto 6/49, nu Loto 5/40", 0},
        {"a 5/40 file as 6/49", &loto649(), draws540, "extrageri.csv: liniile par extrageri Loto 5/40, nu Loto 6/49", 0},
        {"more than half bad", &loto649(), mostlyBad,
         "extrageri.csv: 101 din 200 de linii cu numere nu sunt extrageri Loto 6/49 (prima: extrageri.csv:100: nu este "
         "o extragere Loto 6/49: trebuie exact 6 numere, nu 3); liniile nu par extrageri ale vreunui joc cunoscut",
         0},
        {"6/49 as 6/49", &loto649(), draws649, "", 200},
        {"5/40 as 5/40", &loto540, draws540, "", 200},
        {"Joker as Joker", &joker(), drawsJoker, "", 200},
        {"a few typos above 40 in a 5/40 file", &loto540, typos540, "", 200},
        {"half bad", &loto649(), halfBad, "", 100},
        {"five 5/40 draws as 6/49: too few to tell", &loto649(), randomDraws(loto540, 5, 2), "", 5},
    };
    for (const auto& c : cases) {
        try {
            const wheel::PastDraws read = wheel::parsePastDraws(c.text, *c.game, "extrageri.csv");
            EXPECT_EQ(c.refusal, "") << c.what << ": read";
            EXPECT_EQ(read.size(), c.draws) << c.what;
            EXPECT_EQ(read.game, c.game) << c.what;
        } catch (const wheel::WheelReadError& error) {
            EXPECT_NE(c.refusal, "") << c.what << ": " << error.what();
            EXPECT_TRUE(std::string(error.what()).starts_with(c.refusal)) << c.what << ": " << error.what();
        }
    }
}

// Without a game, the lines say whose draws they are; when two games read
// them about as well, the reader says so rather than guess.
TEST(PastDraws, TheirGameIsTheOneTheLinesFit) {
    const auto read = [](const std::string& text) {
        const wheel::TextSource source{"extrageri.csv", [text, at = std::size_t{0}](char* buffer, std::size_t size) mutable {
                                           const std::size_t given = std::min(size, text.size() - at);
                                           std::copy_n(text.data() + at, given, buffer);
                                           at += given;
                                           return given;
                                       }};
        return wheel::readDrawsOfTheirGame(source);
    };
    for (const wheel::Game& game : wheel::games()) {
        const wheel::PastDraws draws = read(randomDraws(game, 50, 9));
        EXPECT_EQ(draws.game, &game) << game.name;
        EXPECT_EQ(draws.size(), 50u) << game.name;
    }
    try {
        read("1 2 3 4 5 6\n7 8 9 10 11 12\n");
        ADD_FAILURE() << "two lines that 6/49 and 5/40 read alike";
    } catch (const wheel::DrawsGameUnclear& error) {
        EXPECT_EQ(std::string(error.what()),
                  "extrageri.csv: nu se poate spune al carui joc sunt extragerile: din 2 linii cu numere, 2 se citesc "
                  "ca Loto 5/40 si 2 ca Loto 6/49; spuneti jocul");
    }
    EXPECT_THROW(read("1 2 3\n"), wheel::WheelReadError);
}

// A count of many draws tells its progress, up to 1, and when asked to stop
// it soon ends, stopped, with what a count of the draws before gives.
TEST(PastDraws, ACountTellsItsProgressAndStopsWhenAsked) {
    const std::vector<int> numbers = {3, 7, 11, 14, 19, 22, 25, 28};
    const std::vector<TicketMask> tickets = wheel::makeWheel({6, 8, 4, 3});
    // Each draw six of the player's numbers, so that every draw wins.
    std::mt19937 random(11);
    wheel::PastDraws past;
    for (int d = 0; d < 50000; ++d) {
        std::vector<int> draw = numbers;
        std::shuffle(draw.begin(), draw.end(), random);
        draw.resize(6);
        past.add(draw, d + 1, {});
    }
    std::vector<double> heard;
    const wheel::HistoryTally whole = wheel::tallyHistory(loto649(), tickets, numbers, past, {}, nullptr,
                                                          [&](double share) { heard.push_back(share); });
    EXPECT_FALSE(whole.stopped);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_GT(heard.front(), 0.0);
    EXPECT_EQ(heard.back(), 1.0);

    std::atomic<bool> stop = false;
    const wheel::HistoryTally cut =
        wheel::tallyHistory(loto649(), tickets, numbers, past, {}, &stop, [&](double) { stop = true; });
    EXPECT_TRUE(cut.stopped);
    std::size_t counted = 0;
    while (counted < past.size() && cut.wins(counted, 3) + cut.wins(counted, 2) + cut.wins(counted, 1) +
                                            cut.wins(counted, 0) > 0) {
        ++counted;
    }
    EXPECT_GT(counted, 0u);
    EXPECT_LT(counted, past.size());
    wheel::PastDraws before;
    for (std::size_t d = 0; d < counted; ++d) {
        before.add(past.numberList(d), past.line(d), {});
    }
    EXPECT_EQ(cut.totals, wheel::tallyHistory(loto649(), tickets, numbers, before).totals);

    // A stop set before the count: nothing counted.
    const wheel::HistoryTally none = wheel::tallyHistory(loto649(), tickets, numbers, past, {}, &stop);
    EXPECT_TRUE(none.stopped);
    EXPECT_EQ(none.totals, std::vector<std::int64_t>(4, 0));
}

TEST(Joker, PastDrawsCarryTheirJokerAndCountItsCategories) {
    const wheel::Game& game = joker();
    const std::vector<int> numbers = {3, 11, 20, 31, 44, 45, 1};
    const std::vector<TicketMask> tickets = {0b0011111, 0b0101111, 0b1100111};
    const std::vector<int> jokers = {7, 8};
    const std::string text = "Data,N1,N2,N3,N4,N5,Joker\n"
                             "2025-03-02,44,3,20,11,31,7\n"  // I, IV, V
                             "2025-03-06,3,11,20,31,44,20\n" // the Joker as a number drawn: II, IV, VI
                             "2025-03-09,3,11,20,31,44\n"     // no Joker: a bad line
                             "2025-03-13,3,11,20,31,44,21\n"  // a Joker out of the drum
                             "2025-03-16,2,4,5,6,1,7\n";      // 1 + Joker for the third ticket only
    const wheel::PastDraws past = wheel::parsePastDraws(text, game, "joker.csv");
    ASSERT_EQ(past.size(), 3u);
    EXPECT_EQ(past.badLines, 2);
    EXPECT_EQ(past.firstErrors.front(),
              "joker.csv:4: nu este o extragere Loto Joker: trebuie 5 numere si apoi numarul Joker, nu 5 numere");
    EXPECT_EQ(past.firstErrors.back(),
              "joker.csv:5: nu este o extragere Loto Joker: numarul Joker: numarul 21 nu este intre 1 si 20");
    EXPECT_EQ(past.numberList(0), (std::vector<int>{44, 3, 20, 11, 31}));
    EXPECT_EQ(past.joker(0), 7);
    EXPECT_EQ(past.joker(1), 20);
    const wheel::HistoryTally tally = wheel::tallyHistory(game, tickets, numbers, past, jokers);
    // Each draw's wins against checkDraw's, ticket by ticket.
    for (std::size_t d = 0; d < past.size(); ++d) {
        const wheel::DrawResult result =
            wheel::checkDraw(game, tickets, numbers, past.numberList(d), jokers, past.joker(d));
        for (std::size_t c = 0; c < game.categories.size(); ++c) {
            EXPECT_EQ(tally.wins(d, c), result.byCategory[c]) << "draw " << d << " category " << c;
        }
    }
    EXPECT_EQ(tally.totals, (std::vector<std::int64_t>{1, 1, 0, 2, 1, 1, 0, 1}));
}

} // namespace
