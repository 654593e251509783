// wheeltool history: a wheel against the draws of a file, draw by draw and
// in total, with the money it would have brought when amounts are given.

#include "commands.h"

#include "drawsfile.h"
#include "joker.h"
#include "prizemoney.h"

#include "wheels/core/csv.h"
#include "wheels/core/numbertext.h"
#include "wheels/player/draws/dates.h"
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
    // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits
    // and its error code needs no test.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// A count, its thousands grouped: most are below 1.000, so most allocate nothing.
void appendCount(std::string& text, std::int64_t value) {
    if (value > -1000 && value < 1000) {
        appendDecimal(text, value);
    } else {
        text += wheel::groupedText(value);
    }
}

} // namespace

// Numbers, amounts and price are settled before the draws are read, so a mistake in them is
// refused before a file of perhaps millions of lines is gone through.
int runHistory(Tool& tool, const Arguments& arguments) {
    std::ostream& out = tool.out;
    if (arguments.operands.size() != 1 || !arguments.has("--draws")) {
        throw UsageError("history cere un FISIER si --draws ISTORIC (si --numbers, daca fisierul nu are "
                         "numerele tale), de exemplu: wheeltool history roata.txt --numbers 3,8,12,... "
                         "--draws extrageri.csv");
    }
    const wheel::WheelDocument read = tool.input.document(arguments.operands[0]);
    const wheel::Game& game = gameOf(arguments, read.parameters.drawn, *read.game);
    if (!arguments.has("--numbers") && read.numbers.empty()) {
        throw UsageError(shownFile(arguments.operands[0]) + ": fisierul nu are numerele tale; dati --numbers");
    }
    const auto numbers = arguments.has("--numbers")
                             ? wheelNumbersOf(*arguments.value("--numbers"), {read.parameters.played, game.highest},
                                         "--numbers")
                             : read.numbers;
    const wheel::PrizeAmounts amounts = amountsOf(arguments, game, read.amounts);
    const wheel::Bani price = priceOf(arguments);
    const std::string drawsFile = *arguments.value("--draws");
    const wheel::PastDraws past = readDrawsFile(tool.input, drawsFile, &game, arguments, tool.err);
    const std::vector<int> jokers = jokersOf(arguments, game, read.jokers);
    // All the counting happens here: wins per draw and category, and for each category the total
    // and the number of draws with a win. Both outputs below print from this tally.
    const wheel::HistoryTally tally = wheel::tallyHistory(game, read.tickets, numbers, past, jokers);
    const std::size_t categories = game.categories.size();
    if (arguments.has("--csv")) {
        // The line, the date (ISO; empty when none), a count per category,
        // and a last row of the totals.
        std::string row;
        wheel::CsvWriter csv(row);
        csv.text("linia").text("data");
        for (const wheel::PrizeCategory& category : game.categories) {
            csv.text("categoria " + std::string(category.name));
        }
        csv.endRow();
        for (std::size_t d = 0; d < past.size(); ++d) {
            csv.number(past.line(d));
            if (const std::string_view date = past.date(d); date.empty()) {
                csv.blank();
            } else {
                csv.text(wheel::isoDateText(date));
            }
            for (std::size_t c = 0; c < categories; ++c) {
                csv.number(tally.wins(d, c));
            }
            csv.endRow();
            // Written and cleared at each draw, so the buffer never holds more than a line or two.
            out << row;
            row.clear();
        }
        // The blank stands under the date, which keeps the totals below their own categories.
        csv.text("total").blank();
        for (const std::int64_t total : tally.totals) {
            csv.number(total);
        }
        csv.endRow();
        out << row;
        return exitSuccess;
    }
    writeDrawsRead(out, game, past);
    out << "Variante castigatoare la fiecare extragere (categoriile";
    for (const wheel::PrizeCategory& category : game.categories) {
        out << ' ' << category.name;
    }
    out << "):\n";
    // Each draw by its date when the file gives one, else by its line;
    // a row is put together in one buffer, since a file may hold millions.
    const auto label = [&](std::size_t d, std::string& row) {
        if (const std::string_view date = past.date(d); !date.empty()) {
            row += wheel::romanianDateText(date); // one form, day first, whatever the file wrote
        } else {
            row += "linia ";
            appendDecimal(row, past.line(d));
        }
    };
    std::size_t width = 11; // "linia 12345"
    std::string row;
    // Only dates are measured. Without them the width stays at 11, enough for line numbers of five
    // digits.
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
        // Taking the larger size means padding only: a label longer than the width, such as "linia
        // 123456", pushes its row to the right but is never cut.
        row.resize(std::max(row.size(), 2 + width), ' ');
        row += ' ';
        // Marks where the numbers begin, so that a space goes between them and none before the
        // first; the padding below is counted from here too.
        const std::size_t numbersAt = row.size();
        for (const std::uint8_t number : past.numbers(d)) {
            if (row.size() > numbersAt) {
                row += ' ';
            }
            appendDecimal(row, number);
        }
        // 0 stands for a draw without a Joker number.
        if (const int joker = past.joker(d); joker != 0) {
            row += " + ";
            appendDecimal(row, joker);
        }
        // Six numbers of two digits take 17 characters, so 20 leaves them room; a longer list, for
        // instance with a Joker, is kept whole.
        row.resize(std::max(row.size(), numbersAt + 20), ' ');
        for (std::size_t c = 0; c < categories; ++c) {
            row += "  ";
            row += game.categories[c].name;
            row += ": ";
            appendCount(row, tally.wins(d, c));
        }
        row += '\n';
        out << row;
    }
    out << "In total:\n";
    // At least 1, so that a history without draws gives 0 percent instead of a division by zero.
    // With 120 draws of which 3 had a win, the share is 100 * 3 / 120 = 2.5.
    const auto drawCount = static_cast<double>(std::max<std::size_t>(past.size(), 1));
    for (std::size_t c = 0; c < categories; ++c) {
        const std::string name = wheel::categoryText(game, static_cast<int>(c)) + ":";
        out << "  " << std::left << std::setw(categoryNameWidth(game)) << name << std::right << std::setw(16)
             << wheel::groupedQuantityText(tally.totals[c], "varianta", "variante")
             << "; extrageri cu cel putin una: " << wheel::groupedText(tally.drawsWithAWin[c]) << " din "
             << wheel::groupedText(static_cast<std::int64_t>(past.size())) << " (" << wheel::commaText(100.0 * static_cast<double>(tally.drawsWithAWin[c]) / drawCount, 1)
             << "%)\n";
    }
    // The money comes last and only in the text output; the CSV branch has returned before it.
    writeHistoryMoney(out, game, tally, amounts, static_cast<std::int64_t>(past.size()),
                      static_cast<std::int64_t>(read.tickets.size()), price);
    return exitSuccess;
}

} // namespace wheeltool
