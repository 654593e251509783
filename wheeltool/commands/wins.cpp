// wheeltool wins: what the whole wheel wins for each count of the player's
// numbers drawn, exactly, as lines to read or as CSV.

#include "commands.h"

#include "joker.h"

#include "wheels/core/csv.h"
#include "wheels/core/numbertext.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/games/words.h"

#include <chrono>
#include <ostream>

namespace wheeltool {

int runWins(Tool& tool, const Arguments& arguments) {
    std::ostream& out = tool.out;
    std::ostream& err = tool.err;
    const bool showProgress = tool.terminal.showProgress;
    if (arguments.operands.size() != 1) {
        throw UsageError("wins cere un FISIER, de exemplu: wheeltool wins roata.txt");
    }
    const wheel::WheelDocument read = tool.input.document(arguments.operands[0]);
    const wheel::CoverParameters& p = read.parameters;
    const wheel::Game& game = gameOf(arguments, p.drawn, *read.game);
    const std::vector<int> jokers = jokersOf(arguments, game, read.jokers);

    const auto started = std::chrono::steady_clock::now();
    auto lastShown = started;
    const wheel::PrizeTable table = wheel::prizeTable(game, p.played, read.tickets, nullptr, [&](double done) {
        const auto now = std::chrono::steady_clock::now();
        if (showProgress && now - lastShown > std::chrono::milliseconds(100)) {
            lastShown = now;
            err << "\rnumar castigurile: " << static_cast<int>(done * 100) << "%" << std::flush;
        }
    }, jokers);
    if (showProgress && lastShown != started) {
        err << "\r\033[K" << std::flush;
    }

    if (arguments.has("--csv")) {
        std::string text;
        wheel::CsvWriter csv(text);
        csv.row({"extrase dintre ale tale", "sansa", "categoria", "cel putin", "in medie", "cel mult",
                 "cel putin ea sau una mai buna"});
        for (const wheel::PrizeTableRow& row : table.rows) {
            for (std::size_t c = 0; c < row.categories.size(); ++c) {
                const wheel::PrizeSpread& spread = row.categories[c];
                csv.number(row.hits).fraction(row.chance).text(game.categories[c].name).number(spread.least);
                csv.fraction(spread.mean).number(spread.most).number(spread.leastOrBetter).endRow();
            }
        }
        out << text;
        return exitSuccess;
    }
    out << "Desfasurata: " << wheel::groupedQuantityText(static_cast<std::int64_t>(read.tickets.size()), "varianta", "variante")
        << " de " << p.drawn << " din " << p.played << " numere jucate, " << game.name << "\n";
    out << "Ce castiga toata desfasurata dupa cate din numerele tale se extrag (exact, peste toate extragerile "
           "posibile; sansa: ca o extragere sa aiba atatea):\n";
    for (const wheel::PrizeTableRow& row : table.rows) {
        out << "  " << wheel::prizeRowText(game, row) << " (sansa " << wheel::drawChanceText(row.chance) << ")\n";
    }
    out << "Categoriile: ";
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        out << (c == 0 ? "" : ", ") << wheel::categoryText(game, static_cast<int>(c));
    }
    out << ".\n";
    return exitSuccess;
}

} // namespace wheeltool
