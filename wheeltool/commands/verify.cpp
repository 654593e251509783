// wheeltool verify: whether a wheel meets its guarantees (or those asked),
// its holes and best matches, and, with prize amounts, the expected return.

#include "commands.h"

#include "joker.h"
#include "prizemoney.h"

#include "wheels/core/csv.h"
#include "wheels/core/numbertext.h"
#include "wheels/cover/guarantee.h"
#include "wheels/cover/keys.h"
#include "wheels/player/games/words.h"

#include <bit>
#include <iomanip>
#include <ostream>
#include <span>

namespace wheeltool {
namespace {

using wheel::CoverParameters;
using wheel::TicketMask;

// The report of verify on one guarantee; whether it holds.
bool verifyOne(std::ostream& out, const CoverParameters& p, TicketMask keys, const wheel::WheelDocument& read,
               std::size_t holesShown) {
    // `holesShown` limits only the holes that are listed; `report.holes` counts them all, and the
    // verdict rests on that count.
    const wheel::GuaranteeReport report = wheel::checkKeyGuarantee(p, keys, read.tickets, holesShown);
    out << "Garantia: " << wheel::guaranteeText(p, wheel::GuaranteeWords::counts, read.game);
    if (keys != 0) {
        // The keys in the player's numbers when the document has them.
        std::vector<int> shownKeys;
        // Each round takes the lowest set bit and `rest & (rest - 1)` clears it, so the keys come
        // out in ascending position. Keys 0b10010 give bits 1 and 4: shown as positions 2 and 5,
        // or as numbers[1] and numbers[4] when the document has numbers.
        for (TicketMask rest = keys; rest != 0; rest &= rest - 1) {
            const auto position = static_cast<std::size_t>(std::countr_zero(rest));
            shownKeys.push_back(read.numbers.empty() ? static_cast<int>(position) + 1 : read.numbers[position]);
        }
        out << ", cand se extrag toate cheile (" << (read.numbers.empty() ? "pozitiile " : "numerele ")
            << wheel::joinNumbers(shownKeys, " ") << ")";
    }
    out << "\n";
    out << "Combinari de " << p.condition << " verificate: " << wheel::groupedText(report.targets) << "\n";
    out << "Goluri (combinari fara " << p.prize << " numere pe nicio varianta): " << wheel::groupedText(report.holes)
        << "\n";
    if (!report.firstHoles.empty()) {
        // The heading says "first" only when the list was cut short: 25 holes with 10 listed are
        // the first ones, 3 holes with 3 listed are all of them.
        out << (report.firstHoles.size() < static_cast<std::size_t>(report.holes) ? "Primele goluri:\n"
                                                                                  : "Golurile:\n");
        for (const TicketMask hole : report.firstHoles) {
            // In the player's numbers when the document has them.
            out << "  "
                << (read.numbers.empty() ? wheel::ticketText(hole)
                                         : wheel::joinNumbers(wheel::ticketNumbers(hole, read.numbers), " "))
                << "\n";
        }
    }
    out << "Cea mai buna potrivire pe o varianta, pentru fiecare combinatie:\n";
    // A ticket of `drawn` numbers cannot share more than that with a combination, nor more than
    // the combination's own size. With 6 drawn and a condition of 4 the lines run from 4 down to
    // 0, and `bestMatch` is indexed by that number of matches.
    for (int j = std::min(p.drawn, p.condition); j >= 0; --j) {
        // `+` binds tighter than `<<`, so the colon is part of the text padded to 10 columns.
        out << "  " << std::left << std::setw(10) << wheel::quantityText(j, "numar", "numere") + ":" << std::right
            << std::setw(7) << wheel::groupedText(report.bestMatch[static_cast<std::size_t>(j)]) << "\n";
    }
    out << (report.holes == 0 ? "Garantia se respecta.\n" : "Garantia NU se respecta.\n");
    return report.holes == 0;
}

// verify --csv: the best-match table of one guarantee, a line per count
// of matches; whether it holds.
bool verifyAsCsv(std::ostream& out, const CoverParameters& p, TicketMask keys, std::span<const TicketMask> tickets) {
    // No holes are asked for, as the table has no place for them; their count still decides the
    // result.
    const wheel::GuaranteeReport report = wheel::checkKeyGuarantee(p, keys, tickets, 0);
    std::string rows;
    wheel::CsvWriter csv(rows);
    for (int j = std::min(p.drawn, p.condition); j >= 0; --j) {
        csv.text(wheel::shortGuaranteeText({p.condition, p.prize}))
            .number(j)
            .number(report.bestMatch[static_cast<std::size_t>(j)])
            .endRow();
    }
    out << rows;
    return report.holes == 0;
}

} // namespace

// Reads the wheel, lets the options replace its numbers, guarantee and keys, and checks the
// outcome before anything is printed. Each guarantee is then verified on its own against the same
// tickets, and the exit code tells whether all of them hold, in text and CSV alike.
int runVerify(Tool& tool, const Arguments& arguments) {
    if (arguments.operands.size() != 1) {
        throw UsageError("verify cere un FISIER, de exemplu: wheeltool verify roata.txt");
    }
    std::ostream& out = tool.out;
    const std::string& fileName = arguments.operands[0];
    wheel::WheelDocument read = tool.input.document(fileName);
    // Replaces the document's numbers in `read` itself, because verifyOne takes them from there to
    // show keys and holes. There must be one for each position played, within the highest number
    // of the game.
    if (const auto numbers = arguments.value("--numbers")) {
        read.numbers = wheelNumbersOf(*numbers,
                                 {read.parameters.played, gameOf(arguments, read.parameters.drawn, *read.game).highest},
                                 "--numbers");
    }
    CoverParameters p = read.parameters;
    // Either option alone is enough to drop the file's further guarantees; the one not given keeps
    // the file's value.
    const bool asked = arguments.has("--condition") || arguments.has("--prize");
    if (asked) {
        p.also.clear(); // the guarantees asked about, not those of the file
    }
    if (const auto condition = arguments.value("--condition")) {
        p.condition = parameterNumber(*condition, "--condition");
    }
    if (const auto prize = arguments.value("--prize")) {
        p.prize = parameterNumber(*prize, "--prize");
    }
    // Applies to each guarantee separately; 0 leaves the list out but not the count.
    std::size_t holesShown = 10;
    if (const auto holes = arguments.value("--holes")) {
        holesShown = static_cast<std::size_t>(wholeNumber(*holes, "--holes", 0, 1'000'000'000));
    }
    // Checked only after both options are in place, since a new condition may not fit the file's
    // prize or the reverse. The first two texts are empty because drawn and played come from the
    // file, not from the command line.
    if (const std::string error =
            parameterError(p, {"", "", arguments.value("--condition").value_or(""), arguments.value("--prize").value_or("")});
        !error.empty()) {
        // Else the guarantee of the calculator's header, on its first line.
        throw UsageError(asked ? "--condition/--prize: " + error
                               : shownFile(fileName) + ":1: " + error + " (dati --condition si --prize)");
    }
    // Has to follow the clearing of `p.also` above, or the guarantees added here would be lost
    // with the file's.
    addFurtherGuarantees(arguments, p);
    checkConditionsFit(p, gameOf(arguments, p.drawn, *read.game));
    // A given --key replaces the keys of the file rather than adding to them. Either way they are
    // checked against `p`, whose condition and prize may no longer be those the file was written
    // with.
    const TicketMask keys = arguments.has("--key") ? keysOf(*arguments.value("--key"), p) : read.keys;
    if (const std::string error = wheel::keyError(p, keys); !error.empty()) {
        throw UsageError(shownFile(fileName) + ": " + error);
    }

    const wheel::Game& game = gameOf(arguments, read.parameters.drawn, *read.game);
    // Amounts and price are worked out before the first output, so an option refused here leaves
    // no half-written report.
    const wheel::PrizeAmounts amounts = amountsOf(arguments, game, read.amounts);
    const wheel::Bani price = priceOf(arguments);
    const bool csv = arguments.has("--csv");
    if (csv) {
        std::string header;
        // The header is written once here, since verifyAsCsv runs once per guarantee and adds only
        // rows.
        wheel::CsvWriter(header).row({"garantia", "numere prinse", "combinatii"});
        out << header;
    } else {
        out << "Desfasurata: "
            << wheel::groupedQuantityText(static_cast<std::int64_t>(read.tickets.size()), "varianta", "variante")
            << " de " << p.drawn << " din " << p.played
            << " numere jucate\n";
    }
    const std::vector<wheel::Guarantee> guarantees = wheel::guaranteesOf(p);
    int failed = 0;
    // A failed guarantee does not end the loop, so the report covers the others too.
    for (const wheel::Guarantee g : guarantees) {
        const bool met = csv ? verifyAsCsv(out, wheel::withOnly(p, g), keys, read.tickets)
                             : verifyOne(out, wheel::withOnly(p, g), keys, read, holesShown);
        failed += met ? 0 : 1;
    }
    if (guarantees.size() > 1 && !csv) {
        out << (failed == 0 ? "Toate cele " + wheel::decimalText(static_cast<std::int64_t>(guarantees.size())) +
                                  " garantii se respecta.\n"
                            : wheel::decimalText(failed) + " din " +
                                  wheel::decimalText(static_cast<std::int64_t>(guarantees.size())) +
                                  " garantii NU se respecta.\n");
    }
    // The expected return is text, so it is kept out of the CSV table.
    if (!csv) {
        writeExpectedReturn(out, game, amounts, static_cast<std::int64_t>(read.tickets.size()), price);
    }
    return failed == 0 ? exitSuccess : exitGuaranteeFails;
}

} // namespace wheeltool
