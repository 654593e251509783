// wheeltool fill: a wheel written in the player's numbers.

#include "commands.h"

#include "joker.h"

#include <ostream>

namespace wheeltool {

int runFill(Tool& tool, const Arguments& arguments) {
    if (arguments.operands.empty()) {
        throw UsageError("fill cere un FISIER si numerele tale, de exemplu: wheeltool fill roata.txt 3 8 12 ...");
    }
    const wheel::WheelDocument read = tool.input.document(arguments.operands[0]);
    std::string given;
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
    const auto numbers = given.empty() && !read.numbers.empty()
                             ? read.numbers
                             : wheelNumbersOf(given, {read.parameters.played, game.highest},
                                         arguments.has("--numbers") ? "--numbers" : "numerele tale");
    const std::vector<int> jokers = jokersOf(arguments, game, read.jokers);
    tool.out << ticketsWithJokers(read.tickets, numbers, jokers, arguments.has("--csv") ? "," : " ");
    return exitSuccess;
}

} // namespace wheeltool
