// wheeltool budget: what a draw's amount buys, guarantee by guarantee, and
// the wheel of one of them made on the spot (--make).

#include "commands.h"

#include "joker.h"
#include "prizemoney.h"

#include "wheels/core/csv.h"
#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/games/words.h"
#include "wheels/player/money/money.h"
#include "wheels/player/sources/budget.h"
#include "wheels/player/sources/library.h"
#include "wheels/player/sources/wheelstore.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace wheeltool {

namespace {

// Turns the player's options into one budget request, has it answered against the wheels at hand,
// and prints the answer as CSV or as an aligned text table. budgetLineOf settles the options into
// a BudgetLine, budgetAnswer makes the cells from its request, and the writers only format those
// cells. bestCommand turns a cell back into a `best` command; both the commands suggested under
// the table and the --make run are built by it, so they agree. With --make no table is printed:
// the run is handed to that command.
struct BudgetLine {
    wheel::BudgetRequest request;
    std::optional<wheel::Bani> amount; // --lei
    std::vector<int> numbers; // the player's, in the order given; empty when only a count was given
    std::vector<int> jokers;  // Loto Joker: --joker, carried to the wheel made
};

// The game and the price are settled first because later steps lean on them: --lei becomes a
// number of tickets through the price, and the limits of --count and --numbers start at the game's
// ticket size.
BudgetLine budgetLineOf(const Arguments& arguments) {
    if (!arguments.operands.empty()) {
        throw UsageError("budget nu ia operanzi, doar optiuni; de exemplu: wheeltool budget --lei 100 --count 15");
    }
    BudgetLine line;
    wheel::BudgetRequest& r = line.request;
    // Kept as a pointer, so the game that gameOption returns by reference must outlive the line.
    r.game = &gameOption(arguments);
    line.jokers = jokersOf(arguments, *r.game);
    r.price = priceOf(arguments);
    const auto lei = arguments.value("--lei");
    const auto tickets = arguments.value("--tickets");
    // Equal means both were given or neither was, so this one test leaves exactly one of the two
    // set below.
    if (lei.has_value() == tickets.has_value()) {
        throw UsageError("budget cere fie --lei SUMA (cat poate costa o extragere), fie --tickets N (cate variante)");
    }
    if (lei) {
        const auto amount = wheel::parseMoney(*lei);
        if (!amount) {
            throw UsageError("--lei: " + shown(*lei) + " nu este o suma in lei (de exemplu 100 sau 1.234,50)");
        }
        // The request knows only a limit in tickets. The amount itself is kept beside it for the
        // heading of the text table; with --tickets it stays empty and the heading names no
        // budget.
        r.mostTickets = wheel::ticketsFor(*amount, r.price);
        line.amount = amount;
    } else {
        r.mostTickets = wholeNumber(*tickets, "--tickets", 0, 1'000'000'000);
    }
    // The most numbers a request may play: it bounds --count and --numbers, and is the upper end
    // of the range when --choose comes with neither.
    const int mostAtAll = 30;
    std::optional<int> count;
    if (const auto text = arguments.value("--count")) {
        count = static_cast<int>(wholeNumber(*text, "--count", r.game->ticketSize, mostAtAll));
    }
    if (const auto text = arguments.value("--numbers")) {
        // The words are counted before they are parsed because numbersOf is told how many numbers
        // to expect.
        const int given = wheel::wordCount(*text);
        if (given < r.game->ticketSize || given > mostAtAll) {
            throw UsageError("--numbers: da intre " + wheel::decimalText(r.game->ticketSize) + " si " +
                             wheel::decimalText(mostAtAll) + " numere, nu " + wheel::decimalText(given));
        }
        line.numbers = numbersOf(*text, {given, r.game->highest}, "--numbers");
        // Both options may be given as long as they agree: --count 15 passes with fifteen numbers
        // and is refused with fourteen.
        if (count && *count != given) {
            throw UsageError("--count " + wheel::decimalText(*count) + " nu se potriveste cu cele " +
                             wheel::decimalText(given) + " numere date cu --numbers");
        }
        count = given;
    }
    const bool choose = arguments.has("--choose");
    if (!count && !choose) {
        throw UsageError("budget cere --numbers N1,... sau --count N (cate numere joci), ori --choose");
    }
    // For a game of 6 numbers a ticket, --count 15 asks for 15 to 15, --count 15 --choose for 6 to
    // 15, and --choose alone for 6 to 30.
    r.mostPlayed = count.value_or(mostAtAll);
    r.fewestPlayed = choose ? r.game->ticketSize : r.mostPlayed;
    // Checked last, on the finished request; an empty text means there is nothing to refuse.
    if (const std::string error = wheel::budgetRequestError(r); !error.empty()) {
        throw UsageError(error);
    }
    return line;
}

// The `wheeltool best` line that makes a cell's wheel in the player's numbers.
std::vector<std::string> bestCommand(const BudgetLine& line, const wheel::BudgetCell& cell) {
    const wheel::CoverParameters& p = cell.parameters;
    // The four figures must stay in the order `best` takes its operands: drawn, played, condition,
    // prize, as in `best 6 15 6 4`.
    std::vector<std::string> words{"best",
                                   wheel::decimalText(p.drawn),
                                   wheel::decimalText(p.played),
                                   wheel::decimalText(p.condition),
                                   wheel::decimalText(p.prize),
                                   "--game",
                                   std::string(line.request.game->key)};
    // When only a count was given there are no numbers to pass on, and the command goes without
    // the option.
    if (!line.numbers.empty()) {
        words.push_back("--numbers");
        // All of them as typed; fewer: the lowest, as the window keeps them.
        const auto played = static_cast<std::size_t>(p.played);
        words.push_back(wheel::joinNumbers(
            line.numbers.size() <= played ? line.numbers : wheel::lowestNumbers(line.numbers, played), ","));
    }
    if (!line.jokers.empty()) {
        words.push_back("--joker");
        words.push_back(wheel::joinNumbers(line.jokers, ","));
    }
    return words;
}

// Joins the words with single spaces and adds no quotes, so the text is for showing. --make passes
// the list of words itself to the tool.
std::string commandLine(const std::vector<std::string>& words) {
    std::string text = "wheeltool";
    for (const std::string& word : words) {
        text += " " + word;
    }
    return text;
}

// Each row must fill the eleven columns in the order of the header. A cell without a wheel leaves
// its tickets and cost blank rather than skipping them, which would shift the columns after them;
// its lower bound still stands under "cel putin".
void writeCsv(const wheel::BudgetAnswer& answer, std::ostream& out) {
    std::string text;
    wheel::CsvWriter csv(text);
    csv.row({"garantia", "castig", "conditie", "numere", "variante", "cel putin", "cost (lei)", "de unde", "incape",
             "aduce premiu", "cea mai tare"});
    for (const wheel::BudgetCell& cell : answer.cells) {
        const wheel::CoverParameters& p = cell.parameters;
        csv.text(wheel::shortGuaranteeText(cell.guarantee())).number(p.prize).number(p.condition).number(p.played);
        cell.wheel ? csv.number(cell.wheel->tickets) : csv.blank();
        csv.number(cell.leastTickets);
        cell.wheel ? csv.scaled(wheel::cellCost(answer, cell), 2) : csv.blank();
        csv.text(wheel::sourceName(cell)).text(cell.fits ? "da" : "nu").text(cell.winsAPrize ? "da" : "nu");
        csv.text(cell.strongest ? "da" : "nu").endRow();
    }
    out << text;
}

// Without a wheel the count is only a lower bound, which the ">= " in front says.
std::string ticketsText(const wheel::BudgetCell& cell) {
    return (cell.wheel ? "" : ">= ") + wheel::groupedText(cell.tickets());
}

// Marked by the same test as ticketsText, so a row's count and cost are either both exact or both
// lower bounds.
std::string costText(const wheel::BudgetAnswer& answer, const wheel::BudgetCell& cell) {
    return (cell.wheel ? "" : ">= ") + wheel::moneyText(wheel::cellCost(answer, cell));
}

// The widths of the two columns whose texts grow with the numbers played
// (">= 593.775" tickets cost ">= 4.156.425,00 lei"): wide enough for every
// cell of the answer, so that the columns stay aligned and apart.
struct Widths {
    // In characters, without the gap before the column: the heading and rowText add 3 for this one
    // and 2 for the cost.
    int tickets = 0;
    int cost = 0;
};

// Starts from the lengths of the two headings, 8 and 4, so a table of short figures still fits its
// titles. mostNumbersOnly must be the same choice of rows that writeText prints.
Widths widthsOf(const wheel::BudgetAnswer& answer, bool mostNumbersOnly) {
    Widths widths{static_cast<int>(std::string("variante").size()), static_cast<int>(std::string("cost").size())};
    const auto widen = [&](const wheel::BudgetCell& cell) {
        widths.tickets = std::max(widths.tickets, static_cast<int>(ticketsText(cell).size()));
        widths.cost = std::max(widths.cost, static_cast<int>(costText(answer, cell).size()));
    };
    if (mostNumbersOnly) {
        for (const auto& entry : wheel::mostNumbersPerGuarantee(answer)) {
            // A guarantee with no cell that fits is printed as a sentence outside the columns, so
            // it has no say in their widths.
            if (entry.second) {
                widen(*entry.second);
            }
        }
    } else {
        for (const wheel::BudgetCell& cell : answer.cells) {
            widen(cell);
        }
    }
    return widths;
}

// One row of the text table.
std::string rowText(const wheel::BudgetAnswer& answer, const wheel::BudgetCell& cell, const Widths& widths) {
    std::ostringstream row;
    // The last column has three outcomes. With a limit of 100 tickets, a cell that does not fit is
    // "peste buget" if it has a wheel or needs at least 120, and "nefacuta" if it has no wheel but
    // its lower bound is 80: the budget does not rule it out, yet no wheel is at hand.
    row << (cell.strongest ? "* " : "  ") << std::left << std::setw(10) << wheel::shortGuaranteeText(cell.guarantee())
        << std::right << std::setw(7) << cell.parameters.played << std::setw(widths.tickets + 3) << ticketsText(cell)
        << std::setw(widths.cost + 2) << costText(answer, cell) << "  " << std::left << std::setw(19)
        << wheel::sourceName(cell)
        << (cell.fits                                             ? "incape"
            : cell.wheel || cell.leastTickets > answer.request.mostTickets ? "peste buget"
                                                                           : "nefacuta");
    std::string text = row.str();
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text + "\n";
}

void writeText(const BudgetLine& line, const wheel::BudgetAnswer& answer, bool all, std::ostream& out) {
    const wheel::BudgetRequest& r = line.request;
    const wheel::Game& game = *r.game;
    // Follows the range and not the option: --choose with a --count equal to the ticket size
    // leaves a single count and prints like a fixed one.
    const bool choosing = r.fewestPlayed != r.mostPlayed;
    out << game.name << ", "
        << (choosing ? "intre " + wheel::decimalText(r.fewestPlayed) + " si " +
                           wheel::quantityText(r.mostPlayed, "numar", "numere")
                     : wheel::quantityText(r.mostPlayed, "numar", "numere"))
        << (line.amount ? ", buget " + wheel::moneyText(*line.amount) : std::string()) << ": cel mult "
        << wheel::groupedQuantityText(r.mostTickets, "varianta", "variante") << " de " << wheel::moneyText(r.price) << " ("
        << wheel::moneyText(r.mostTickets * r.price) << ")\n";
    if (choosing && !all) {
        out << "Pentru fiecare garantie, cele mai multe numere care incap in buget.\n";
    }
    const Widths widths = widthsOf(answer, choosing && !all);
    // These widths repeat those of rowText (a mark of 2, then 10, 7 and the two measured ones), so
    // a change to one needs the same change in the other.
    out << "\n  " << std::left << std::setw(10) << "garantia" << std::right << std::setw(7) << "numere"
        << std::setw(widths.tickets + 3) << "variante" << std::setw(widths.cost + 2) << "cost"
        << "  de unde\n";
    // Guarantees winning nothing are listed with --all only: they buy no prize.
    std::vector<std::string> hidden;
    bool prizeRows = true;
    // Tells whether a cell gets a row, and on the way prints the heading of the group without
    // prizes or notes the hidden name. Because of these effects it must be called once per row, in
    // printing order.
    const auto shows = [&](const wheel::BudgetCell& cell) {
        // The flag drops at the first cell without a prize, so the heading appears once. This
        // counts on such cells coming after those that win.
        if (prizeRows && !cell.winsAPrize) {
            prizeRows = false;
            if (all) {
                out << "\nFara premiu la " << game.name << " (atatea numere pe o varianta nu castiga nimic):\n";
            }
        }
        const std::string name = wheel::shortGuaranteeText(cell.guarantee());
        // Only the last name is compared, so several cells of one guarantee add its name once as
        // long as they stand next to each other.
        if (!all && !cell.winsAPrize && (hidden.empty() || hidden.back() != name)) {
            hidden.push_back(name);
        }
        return all || cell.winsAPrize;
    };
    if (choosing && !all) {
        for (const auto& [g, cell] : wheel::mostNumbersPerGuarantee(answer)) {
            // A copy, not the binding: C++20 lets a lambda capture a structured
            // binding, clang before 16 does not.
            const wheel::Guarantee guarantee = g;
            const auto same = [&](const wheel::BudgetCell& c) { return c.guarantee() == guarantee; };
            // The first cell of the guarantee is taken as the one with the fewest numbers, which
            // the "nici cu" sentence below needs to be true. Every guarantee listed must have a
            // cell in the answer, since the result is used directly.
            const auto smallest = std::find_if(answer.cells.begin(), answer.cells.end(), same);
            if (!shows(*smallest)) {
                continue;
            }
            if (cell) {
                out << rowText(answer, *cell, widths);
            } else {
                out << "  " << std::left << std::setw(10) << wheel::shortGuaranteeText(g) << "  nu incape nici cu "
                    << wheel::quantityText(smallest->parameters.played, "numar", "numere") << " (" << std::right
                    << (smallest->wheel ? "" : "cel putin ")
                    << wheel::groupedQuantityText(smallest->tickets(), "varianta", "variante") << ")\n";
            }
        }
    } else {
        for (const wheel::BudgetCell& cell : answer.cells) {
            if (shows(cell)) {
                out << rowText(answer, cell, widths);
            }
        }
    }
    if (!hidden.empty()) {
        std::string names;
        for (const std::string& name : hidden) {
            names += (names.empty() ? "" : ", ") + name;
        }
        out << "\nFara premiu la " << game.name << " (le arata --all):\n  " << names << ".\n";
    }
    // Pointers into answer.cells, good for as long as the caller's answer stands unchanged.
    std::vector<const wheel::BudgetCell*> strongest;
    for (const wheel::BudgetCell& cell : answer.cells) {
        if (cell.strongest) {
            strongest.push_back(&cell);
        }
    }
    out << "\n";
    // With nothing that fits there is no command to suggest, so the footnote and the --make hint
    // are left out.
    if (strongest.empty()) {
        out << "Nicio garantie cu premiu nu incape in buget.\n";
        return;
    }
    out << "* cele mai tari care incap: nicio alta care incape nu joaca cel putin atatea numere\n"
           "  si nu garanteaza cel putin la fel la orice extragere. Le faci cu:\n";
    for (const wheel::BudgetCell* cell : strongest) {
        out << "  " << commandLine(bestCommand(line, *cell)) << "\n";
    }
    // Written as prize/condition, the form --make reads: prize 4 under condition 6 gives --make
    // 4/6.
    const wheel::Guarantee first = strongest.front()->guarantee();
    out << "  (sau adauga la comanda budget --make " << first.prize << "/" << first.condition << ")\n";
}

} // namespace

int runBudget(Tool& tool, const Arguments& arguments) {
    std::ostream& out = tool.out;
    std::ostream& err = tool.err;
    const BudgetLine line = budgetLineOf(arguments);
    const wheel::BudgetAnswer answer =
        wheel::budgetAnswer(line.request, wheel::wheelsAtHand(wheel::libraryDirectory(), wheel::playerWheelFolder()));
    if (const auto made = arguments.value("--make")) {
        const wheel::Guarantee g = guaranteeOf(*made, "--make");
        // The most numbers that fit for that guarantee (with a count given, that count).
        for (const auto& [guarantee, cell] : wheel::mostNumbersPerGuarantee(answer)) {
            if (guarantee != g) {
                continue;
            }
            // The guarantee exists but none of its cells fits. One that the answer does not list
            // at all runs out of the loop and gets the other message below.
            if (!cell) {
                throw UsageError("--make: garantia " + wheel::shortGuaranteeText(g) + " nu incape in buget");
            }
            std::vector<std::string> words = bestCommand(line, *cell);
            for (const std::string option : {"-o", "--format"}) {
                if (const auto value = arguments.value(option)) {
                    // Option and value travel as one word, so -o roata.txt becomes
                    // --output=roata.txt. They are added to the copy in words only; the line shown
                    // on err is built anew without them.
                    words.push_back(option == "-o" ? "--output=" + *value : option + "=" + *value);
                }
            }
            err << "wheeltool: fac " << commandLine(bestCommand(line, *cell)) << "\n";
            // The numbers kept are picked by the same rule as in bestCommand, so the note matches
            // the wheel that is made.
            if (const std::string left = wheel::leftOutText(
                    line.numbers, wheel::lowestNumbers(line.numbers, static_cast<std::size_t>(cell->parameters.played)));
                !left.empty()) {
                err << "wheeltool: " << left << "\n";
            }
            // The wheel is made by the `best` command itself, and its exit code becomes the one of
            // this run.
            return runWheelTool(words, out, err, false);
        }
        throw UsageError("--make: " + shown(*made) + " nu este o garantie a jocului " +
                         std::string(line.request.game->name));
    }
    // Reached only without --make, whose branch above returns or throws; the table itself goes to
    // the standard output.
    if (arguments.has("-o") || arguments.has("--format")) {
        throw UsageError("-o si --format scriu desfasurata facuta cu --make");
    }
    // The CSV holds every cell, prize or not, so --all changes only the text table.
    if (arguments.has("--csv")) {
        writeCsv(answer, out);
    } else {
        writeText(line, answer, arguments.has("--all"), out);
    }
    return exitSuccess;
}

} // namespace wheeltool
