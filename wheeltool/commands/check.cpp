// wheeltool check: a wheel against one draw, by matches and by category.

#include "commands.h"

#include "joker.h"

#include "wheels/core/csv.h"
#include "wheels/core/numbertext.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/words.h"

#include <algorithm>
#include <iomanip>
#include <iterator>
#include <ostream>
#include <span>

namespace wheeltool {
namespace {

// check --csv: a line per ticket, with its numbers, how many were drawn
// and the category it wins (empty for none).
void writeCheckCsv(std::ostream& out, const wheel::Game& game, std::span<const wheel::TicketMask> tickets,
                   std::span<const int> numbers, const wheel::DrawResult& result, std::span<const int> jokers) {
    // One buffer serves the whole output: the header waits in it and leaves with the first
    // ticket's line, and it is cleared after each line.
    std::string row;
    wheel::CsvWriter csv(row);
    csv.text("varianta");
    for (int i = 1; i <= game.ticketSize; ++i) {
        csv.text("numarul " + std::to_string(i));
    }
    if (game.jokerHighest > 0) {
        csv.text("Joker");
    }
    csv.text("prinse").text("categoria").endRow();
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        // Tickets are numbered from 1, as in the text output, while the arrays of the result count
        // from 0.
        csv.number(i + 1);
        for (const int number : wheel::ticketNumbers(tickets[i], numbers)) {
            csv.number(number);
        }
        // Must be the same test as for the header: a game with a Joker has the column even when
        // none is played, and a blank fills it.
        if (game.jokerHighest > 0) {
            // Empty when the ticket plays no Joker number.
            jokers.empty() ? csv.blank() : csv.number(wheel::ticketJoker(jokers, i));
        }
        // A category is an index into the game's categories, and a negative one means no prize.
        csv.number(result.matches[i])
            .text(result.categories[i] >= 0 ? game.categories[static_cast<std::size_t>(result.categories[i])].name
                                            : std::string_view())
            .endRow();
        out << row;
        row.clear();
    }
}

} // namespace

// The game is settled before the numbers, the Jokers and the draw, because each of them is read by
// its rules. checkDraw then does all the counting once, and both outputs only print its result.
int runCheck(Tool& tool, const Arguments& arguments) {
    if (arguments.operands.size() != 1 || !arguments.has("--draw")) {
        throw UsageError("check cere un FISIER si --draw (si --numbers, daca fisierul nu are numerele tale), "
                         "de exemplu: wheeltool check roata.txt --numbers 3,8,12,... --draw 8,12,17,30,33,44");
    }
    std::ostream& out = tool.out;
    const wheel::WheelDocument read = tool.input.document(arguments.operands[0]);
    const wheel::CoverParameters& p = read.parameters;
    const wheel::Game& game = gameOf(arguments, p.drawn, *read.game);
    // Numbers given as an option win over those in the file; with neither, the tickets cannot be
    // put in the player's numbers.
    if (!arguments.has("--numbers") && read.numbers.empty()) {
        throw UsageError(shownFile(arguments.operands[0]) + ": fisierul nu are numerele tale; dati --numbers");
    }
    const auto numbers = arguments.has("--numbers")
                             ? wheelNumbersOf(*arguments.value("--numbers"), {p.played, game.highest}, "--numbers")
                             : read.numbers;
    const std::vector<int> jokers = jokersOf(arguments, game, read.jokers);
    const wheel::TypedDraw typed = drawOf(*arguments.value("--draw"), game);
    const std::vector<int>& draw = typed.numbers;
    // A sorted copy for the intersection below and for showing. The draw itself keeps the order
    // typed, which checkDraw needs for games where that order matters.
    std::vector<int> sorted = draw;
    std::sort(sorted.begin(), sorted.end());

    const wheel::DrawResult result = wheel::checkDraw(game, read.tickets, numbers, draw, jokers, typed.joker);
    if (arguments.has("--csv")) {
        writeCheckCsv(out, game, read.tickets, numbers, result, jokers);
        return exitSuccess;
    }
    out << "Extragerea: " << wheel::joinNumbers(wheel::drawOrderMatters(game) ? draw : sorted, " ")
        << (wheel::drawOrderMatters(game) ? " (in ordinea extragerii)" : "");
    if (game.jokerHighest > 0) {
        out << ", Joker " << typed.joker << "\n"
            << (jokers.empty() ? std::string("Nicio varianta nu joaca un numar Joker (dati --joker)")
                               : "Numerele Joker jucate, pe rand: " + wheel::joinNumbers(jokers, " "));
    }
    out << "\n";
    out << "Variante dupa numerele prinse:\n";
    // byMatches is indexed by the number of matches, so it needs p.drawn + 1 entries: with 6
    // drawn, the lines run from 6 down to 0, seven in all.
    for (int j = p.drawn; j >= 0; --j) {
        out << "  " << std::left << std::setw(10) << wheel::quantityText(j, "numar", "numere") + ":" << std::right
            << std::setw(7) << wheel::groupedText(result.byMatches[static_cast<std::size_t>(j)]) << "\n";
    }
    out << "Variante castigatoare, " << game.name << ":\n";
    const int nameWidth = categoryNameWidth(game);
    // byCategory runs parallel to the game's categories, so one index serves the name and the
    // count.
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        const std::string name = wheel::categoryText(game, static_cast<int>(c)) + ":";
        out << "  " << std::left << std::setw(nameWidth) << name << std::right << std::setw(7)
            << wheel::groupedText(result.byCategory[c]) << "\n";
    }
    // With a best of 0 every ticket would tie for it, and the list below would repeat the whole
    // wheel.
    if (result.most == 0) {
        out << "Nicio varianta nu a prins vreun numar.\n";
        return exitSuccess;
    }
    out << "Variantele cu " << result.most << " numere prinse:\n";
    for (std::size_t i = 0; i < read.tickets.size(); ++i) {
        // All the tickets that tie for the most matches are listed, in the order of the wheel.
        if (result.matches[i] == result.most) {
            const auto ticket = wheel::ticketNumbers(read.tickets[i], numbers);
            std::vector<int> caught;
            // Both ranges must be ascending. A ticket 3 8 12 17 30 40 against the draw 8 12 17 30
            // 33 44 gives 8 12 17 30.
            std::set_intersection(ticket.begin(), ticket.end(), sorted.begin(), sorted.end(),
                                  std::back_inserter(caught));
            out << "  varianta " << i + 1 << ": " << wheel::joinNumbers(ticket, " ");
            if (!jokers.empty()) {
                out << " + Joker " << wheel::ticketJoker(jokers, i);
            }
            out << "   (prinse: " << wheel::joinNumbers(caught, " ") << ")";
            if (result.categories[i] >= 0) {
                out << "   " << wheel::categoryText(game, result.categories[i]);
            }
            out << "\n";
        }
    }
    return exitSuccess;
}

} // namespace wheeltool
