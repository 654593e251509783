// wheeltool fill: a wheel written in the player's numbers.

#include "commands.h"

#include "joker.h"

#include "wheels/core/csv.h"
#include "wheels/player/games/draw.h"

#include <ostream>

namespace wheeltool {

// Reads a wheel, settles which numbers, game and Jokers it is played with, and prints its tickets
// in those numbers, as text or as CSV. Numbers typed as operands or with --numbers come before the
// ones stored in the file.
int runFill(Tool& tool, const Arguments& arguments) {
    if (arguments.operands.empty()) {
        throw UsageError("fill cere un FISIER si numerele tale, de exemplu: wheeltool fill roata.txt 3 8 12 ...");
    }
    const wheel::WheelDocument read = tool.input.document(arguments.operands[0]);
    std::string given;
    // The operands are joined into one text, so that they go through the same parser as the value
    // of --numbers.
    for (std::size_t i = 1; i < arguments.operands.size(); ++i) {
        given += arguments.operands[i] + " ";
    }
    if (const auto numbers = arguments.value("--numbers")) {
        if (arguments.operands.size() > 1) {
            throw UsageError("numerele tale se dau o singura data: ca NUMAR... sau cu --numbers");
        }
        given = *numbers;
    }
    const wheel::Game& game = gameOf(arguments, read.parameters.drawn, *read.game);
    // The file's numbers serve only when none were given; the last argument names the source of
    // the numbers for wheelNumbersOf.
    const auto numbers = given.empty() && !read.numbers.empty()
                             ? read.numbers
                             : wheelNumbersOf(given, {read.parameters.played, game.highest},
                                         arguments.has("--numbers") ? "--numbers" : "numerele tale");
    const std::vector<int> jokers = jokersOf(arguments, game, read.jokers);
    if (!arguments.has("--csv")) {
        tool.out << ticketsWithJokers(read.tickets, numbers, jokers);
        return exitSuccess;
    }
    // A ticket a line, its numbers ascending, then the Joker it plays.
    std::string row;
    wheel::CsvWriter csv(row);
    for (int i = 1; i <= read.parameters.drawn; ++i) {
        csv.text("numarul " + std::to_string(i));
    }
    if (!jokers.empty()) {
        csv.text("Joker");
    }
    csv.endRow();
    for (std::size_t t = 0; t < read.tickets.size(); ++t) {
        for (const int number : wheel::ticketNumbers(read.tickets[t], numbers)) {
            csv.number(number);
        }
        // The same test as for the header, so the rows and the header have equally many columns.
        if (!jokers.empty()) {
            csv.number(wheel::ticketJoker(jokers, t));
        }
        csv.endRow();
        tool.out << row;
        row.clear();
    }
    return exitSuccess;
}

} // namespace wheeltool
