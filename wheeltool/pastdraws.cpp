#include "pastdraws.h"

#include "joker.h"
#include "prizemoney.h"
#include "statswriter.h"
#include "wheeltool.h"

#include "wheels/core/numbertext.h"
#include "wheels/player/document/document.h"
#include "wheels/player/draws/drawstats.h"
#include "wheels/player/draws/history.h"
#include "wheels/player/games/words.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <ostream>

namespace wheeltool {
namespace {

// Appends a whole number in decimal digits, without allocating.
void appendDecimal(std::string& text, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// Bad lines of a draws file, skipped: the first few named, then how many.
void reportBadLines(const wheel::PastDraws& past, std::ostream& err) {
    for (const std::string& error : past.firstErrors) {
        err << "wheeltool: " << error << '\n';
    }
    if (past.badLines > 0) {
        err << "wheeltool: "
            << wheel::quantityText(past.badLines, "linie gresita sarita", "linii gresite sarite");
        if (past.badLines > static_cast<std::int32_t>(past.firstErrors.size())) {
            err << " (primele " << past.firstErrors.size() << " mai sus)";
        }
        err << "; --strict le refuza\n";
    }
}


} // namespace

int historyCommand(const Arguments& arguments, Input& input, std::ostream& out, std::ostream& err) {
    if (arguments.operands.size() != 1 || !arguments.has("--draws")) {
        throw UsageError("history cere un FISIER si --draws ISTORIC (si --numbers, daca fisierul nu are "
                         "numerele tale), de exemplu: wheeltool history roata.txt --numbers 3,8,12,... "
                         "--draws extrageri.csv");
    }
    const wheel::WheelDocument read = input.document(arguments.operands[0]);
    const wheel::Game& game = gameOf(arguments, read.parameters.drawn, *read.game);
    if (!arguments.has("--numbers") && read.numbers.empty()) {
        throw UsageError(shownFile(arguments.operands[0]) + ": fisierul nu are numerele tale; dati --numbers");
    }
    const auto numbers = arguments.has("--numbers")
                             ? numbersOf(*arguments.value("--numbers"), {read.parameters.played, game.highest},
                                         "--numbers")
                             : read.numbers;
    const wheel::PrizeAmounts amounts = amountsOf(arguments, game, read.amounts);
    const wheel::Bani price = priceOf(arguments);
    const std::string drawsFile = *arguments.value("--draws");
    wheel::DrawReading reading;
    reading.strict = arguments.has("--strict");
    const wheel::PastDraws past = wheel::readPastDraws(input.source(drawsFile), game, reading);
    reportBadLines(past, err);
    const std::vector<int> jokers = jokersOf(arguments, game, read.jokers);
    const wheel::HistoryTally tally = wheel::tallyHistory(game, read.tickets, numbers, past, jokers);
    const std::size_t categories = game.categories.size();
    if (arguments.has("--csv")) {
        // The line, the date as the file gives it (empty when none), a count per category.
        std::string row;
        for (std::size_t d = 0; d < past.size(); ++d) {
            row.clear();
            appendDecimal(row, past.line(d));
            row += ',';
            row += past.date(d);
            for (std::size_t c = 0; c < categories; ++c) {
                row += ',';
                appendDecimal(row, tally.wins(d, c));
            }
            row += '\n';
            out << row;
        }
        out << "total,";
        for (const std::int64_t total : tally.totals) {
            out << ',' << total;
        }
        out << '\n';
        return exitSuccess;
    }
    out << "Extrageri: " << past.size() << " (" << game.name << "; "
         << wheel::quantityText(past.skipped, "linie sarita", "linii sarite") << ": goale, fara numere sau antet";
    if (past.badLines > 0) {
        out << "; " << wheel::quantityText(past.badLines, "linie gresita sarita", "linii gresite sarite");
    }
    out << ")\n";
    out << "Variante castigatoare la fiecare extragere (categoriile";
    for (const wheel::PrizeCategory& category : game.categories) {
        out << ' ' << category.name;
    }
    out << "):\n";
    // Each draw by its date when the file gives one, else by its line;
    // a row is put together in one buffer, since a file may hold millions.
    const auto label = [&](std::size_t d, std::string& row) {
        if (const std::string_view date = past.date(d); !date.empty()) {
            row += date; // digits, "-./:" and blanks only
        } else {
            row += "linia ";
            appendDecimal(row, past.line(d));
        }
    };
    std::size_t width = 11; // "linia 12345"
    std::string row;
    if (past.hasDates()) {
        for (std::size_t d = 0; d < past.size(); ++d) {
            row.clear();
            label(d, row);
            width = std::max(width, row.size());
        }
    }
    for (std::size_t d = 0; d < past.size(); ++d) {
        row.assign("  ");
        label(d, row);
        row.resize(std::max(row.size(), 2 + width), ' ');
        row += ' ';
        const std::size_t numbersAt = row.size();
        for (const std::uint8_t number : past.numbers(d)) {
            if (row.size() > numbersAt) {
                row += ' ';
            }
            appendDecimal(row, number);
        }
        if (const int joker = past.joker(d); joker != 0) {
            row += " + ";
            appendDecimal(row, joker);
        }
        row.resize(std::max(row.size(), numbersAt + 20), ' ');
        for (std::size_t c = 0; c < categories; ++c) {
            row += "  ";
            row += game.categories[c].name;
            row += ": ";
            appendDecimal(row, tally.wins(d, c));
        }
        row += '\n';
        out << row;
    }
    out << "In total:\n";
    const auto drawCount = static_cast<double>(std::max<std::size_t>(past.size(), 1));
    for (std::size_t c = 0; c < categories; ++c) {
        const std::string name = wheel::categoryText(game, static_cast<int>(c)) + ":";
        out << "  " << std::left << std::setw(categoryNameWidth(game)) << name << std::right << std::setw(16)
             << wheel::quantityText(tally.totals[c], "varianta", "variante")
             << "; extrageri cu cel putin una: " << tally.drawsWithAWin[c] << " din "
             << past.size() << " (" << wheel::commaText(100.0 * static_cast<double>(tally.drawsWithAWin[c]) / drawCount, 1)
             << "%)\n";
    }
    writeHistoryMoney(out, game, tally, amounts, static_cast<std::int64_t>(past.size()),
                      static_cast<std::int64_t>(read.tickets.size()), price);
    return exitSuccess;
}

int statsCommand(const Arguments& arguments, Input& input, std::ostream& out, std::ostream& err) {
    if (arguments.operands.size() != 1) {
        throw UsageError("stats cere un ISTORIC, de exemplu: wheeltool stats extrageri.csv --game 6/49");
    }
    const auto key = arguments.value("--game");
    const wheel::Game* asked = key ? wheel::gameByKey(*key) : nullptr;
    if (key && asked == nullptr) {
        throw UsageError("--game: " + shown(*key) + " nu este un joc cunoscut (6/49, 5/40 sau joker)");
    }
    const auto pairs = static_cast<std::size_t>(
        arguments.has("--pairs") ? wholeNumber(*arguments.value("--pairs"), "--pairs", 0, 1000) : 10);
    wheel::DrawReading reading;
    reading.strict = arguments.has("--strict");
    const wheel::TextSource source = input.source(arguments.operands[0]);
    wheel::PastDraws past;
    try {
        // Without --game, the game whose draws the lines are.
        past = asked != nullptr ? wheel::readPastDraws(source, *asked, reading) : wheel::readDrawsOfTheirGame(source, reading);
    } catch (const wheel::DrawsGameUnclear& unclear) {
        throw UsageError(std::string(unclear.what()) + " cu --game");
    }
    const wheel::Game* game = past.game;
    if (asked == nullptr) {
        err << "wheeltool: jocul extragerilor, dupa liniile fisierului: " << game->name << " (altul cu --game)\n";
    }
    reportBadLines(past, err);
    const wheel::DrawStatistics statistics = wheel::drawStatistics(*game, past, pairs);
    if (arguments.has("--csv")) {
        writeDrawStatsCsv(out, statistics);
    } else {
        writeDrawStats(out, *game, past, statistics);
    }
    return exitSuccess;
}

} // namespace wheeltool
