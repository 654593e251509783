// wheeltool library: the ready-made wheels of the program, by game,
// guarantee and numbers played, with their cost.

#include "commands.h"

#include "prizemoney.h"

#include "wheels/core/csv.h"
#include "wheels/core/numbertext.h"
#include "wheels/player/games/words.h"
#include "wheels/player/money/money.h"
#include "wheels/player/sources/library.h"
#include "wheels/player/sources/libraryview.h"

#include <iomanip>
#include <ostream>

namespace wheeltool {

// Lists the ready-made wheels with their ticket count and cost, either as aligned text or as one
// CSV table. The operands and options are resolved first, then the library is read once and each
// chosen game picks its entries from it. Text goes straight to the output, while the CSV rows
// gather in a string that is written after the last game.
int runLibrary(Tool& tool, const Arguments& arguments) {
    std::ostream& out = tool.out;
    if (!arguments.operands.empty()) {
        throw UsageError("library nu ia operanzi; de exemplu: wheeltool library --game 6/49");
    }
    const wheel::Bani price = priceOf(arguments);
    std::vector<const wheel::Game*> shownGames;
    if (arguments.has("--game")) {
        shownGames.push_back(&gameOption(arguments));
    } else {
        for (const wheel::Game& game : wheel::games()) {
            // Only the address is kept, so the games must outlive this loop; the printing below
            // goes through these pointers.
            shownGames.push_back(&game);
        }
    }
    const std::vector<wheel::LibraryWheel> wheels = wheel::libraryWheels(wheel::libraryDirectory());
    const bool csv = arguments.has("--csv");
    std::string rows;
    wheel::CsvWriter table(rows);
    if (csv) {
        table.row({"jocul", "garantia", "castig", "conditie", "numere", "variante", "cea mai mica publicata",
                   "cost (lei)"});
    }
    for (const wheel::Game* game : shownGames) {
        const std::vector<wheel::LibraryEntry> entries = wheel::libraryEntries(*game, wheels);
        // A blank line parts the games; comparing addresses is enough to spot the first one. A
        // game without entries still gets its heading, with a count of 0.
        if (!csv) {
            out << (game == shownGames.front() ? "" : "\n") << game->name << ": "
                << wheel::groupedQuantityText(static_cast<std::int64_t>(entries.size()), "desfasurata gata facuta",
                                              "desfasurate gata facute")
                << ", varianta " << wheel::moneyText(price) << "\n"
                << "  garantia   numere   variante   publicata             cost\n";
        }
        for (const wheel::LibraryEntry& e : entries) {
            const wheel::CoverParameters& p = e.parameters;
            const std::string guarantee = wheel::shortGuaranteeText({p.condition, p.prize});
            if (csv) {
                table.text(game->key).text(guarantee).number(p.prize).number(p.condition).number(p.played);
                table.number(e.tickets);
                // Without a published size the cell is left blank rather than skipped, so the cost
                // stays in its column; the text table shows "-" instead.
                e.bestKnown ? table.number(*e.bestKnown) : table.blank();
                // The product is in bani, and two decimals turn it into the lei of the header: 7
                // tickets at 800 bani cost 5600 bani, or 56 lei.
                table.scaled(e.tickets * price, 2).endRow();
                continue;
            }
            out << "  " << std::left << std::setw(10) << guarantee << std::right << std::setw(7) << p.played
                << std::setw(11) << wheel::groupedText(e.tickets) << std::setw(12)
                << (e.bestKnown ? wheel::groupedText(*e.bestKnown) : "-") << std::setw(17)
                << wheel::moneyText(e.tickets * price) << "\n";
        }
    }
    if (csv) {
        out << rows;
    } else {
        out << "\nO iei cu: wheeltool best EXTRASE JUCATE CONDITIE CASTIG [--numbers N1,...]\n";
    }
    return exitSuccess;
}

} // namespace wheeltool
