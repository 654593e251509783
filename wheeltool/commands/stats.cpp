// wheeltool stats: what a file of past draws says against a fair draw, as
// text or CSV.

#include "commands.h"

#include "drawsfile.h"

#include "wheels/core/csv.h"
#include "wheels/core/mask.h"
#include "wheels/core/numbertext.h"
#include "wheels/player/draws/drawstats.h"
#include "wheels/player/draws/history.h"

#include <iomanip>
#include <ostream>
#include <string>

namespace wheeltool {
namespace {

// Where a count falls against the fair band.
std::string_view placeText(std::int64_t count, const wheel::FairBand& band) {
    return count < band.low ? "sub banda" : count > band.high ? "peste banda" : "";
}

std::string sinceText(std::int64_t since) {
    return since == wheel::DrawStatistics::notDrawn ? "niciodata" : wheel::groupedText(since);
}

// The text report: the draws read, the fair band, one line a number (its
// count, where it falls against the band, the draws since it came out),
// the most frequent pairs, the fairness test and the plain sentences
// (what a fair draw is, what the band means, that the next draw does not
// depend on the past ones).
void writeDrawStats(std::ostream& out, const wheel::Game& game, const wheel::PastDraws& draws,
                    const wheel::DrawStatistics& s) {
    writeDrawsRead(out, game, draws);
    out << (s.newestFirst ? "Fisierul incepe cu cea mai noua extragere (dupa date).\n"
                          : "Ultima extragere este ultima linie a fisierului.\n");
    out << "Banda unei extrageri corecte: " << wheel::groupedText(s.band.low) << ".."
        << wheel::groupedText(s.band.high) << " iesiri ("
        << wheel::commaText(100 * s.band.coverage, 1) << " % sansa; in medie "
        << wheel::commaText(s.band.expected, 2) << ")\n\n";
    out << "Numar  Iesiri  Fata de banda  Extrageri de la ultima\n";
    int outside = 0;
    for (int n = 1; n <= s.highest; ++n) {
        const std::int64_t count = s.counts[static_cast<std::size_t>(n - 1)];
        const std::string_view place = placeText(count, s.band);
        outside += place.empty() ? 0 : 1;
        out << std::setw(5) << n << std::setw(8) << wheel::groupedText(count) << "  " << std::left << std::setw(13)
            << (place.empty() ? std::string_view("in banda") : place) << std::right << std::setw(24)
            << sinceText(s.sinceLast[static_cast<std::size_t>(n - 1)]) << "\n";
    }
    out << "In afara benzii: " << outside << " din " << wheel::quantityText(s.highest, "numar", "numere")
        << " (la o extragere corecta, in medie "
        << wheel::commaText(s.highest * (1 - s.band.coverage), 1) << ")\n";
    if (!s.topPairs.empty()) {
        out << "\nPerechile cele mai dese (o pereche iese in medie de " << wheel::commaText(s.expectedPair, 2)
            << " ori):\n";
        for (const wheel::PairCount& pair : s.topPairs) {
            out << "  " << std::setw(2) << pair.first << " si " << std::setw(2) << pair.second << ": "
                << wheel::groupedQuantityText(pair.count, "data", "ori") << "\n";
        }
    }
    out << "\n";
    for (const std::string& note : wheel::drawStatsNotes(s)) {
        out << note << "\n";
    }
}

// The tables as CSV: one line a number, then, after an empty line, one a
// pair when pairs are asked for.
void writeDrawStatsCsv(std::ostream& out, const wheel::DrawStatistics& s) {
    std::string text;
    wheel::CsvWriter csv(text);
    csv.row({"numar", "iesiri", "banda de la", "banda pana la", "fata de banda", "extrageri de la ultima"});
    for (int n = 1; n <= s.highest; ++n) {
        const std::int64_t count = s.counts[static_cast<std::size_t>(n - 1)];
        const std::int64_t since = s.sinceLast[static_cast<std::size_t>(n - 1)];
        const std::string_view place = placeText(count, s.band);
        csv.number(n).number(count).number(s.band.low).number(s.band.high);
        csv.text(place.empty() ? std::string_view("in banda") : place);
        since == wheel::DrawStatistics::notDrawn ? csv.blank() : csv.number(since);
        csv.endRow();
    }
    if (!s.topPairs.empty()) {
        text += '\n';
        csv.row({"primul", "al doilea", "impreuna"});
        for (const wheel::PairCount& pair : s.topPairs) {
            csv.number(pair.first).number(pair.second).number(pair.count).endRow();
        }
    }
    out << text;
}

} // namespace

int runStats(Tool& tool, const Arguments& arguments) {
    if (arguments.operands.size() != 1) {
        throw UsageError("stats cere un ISTORIC, de exemplu: wheeltool stats extrageri.csv --game 6/49");
    }
    // Without --game, the game whose draws the lines are.
    const wheel::Game* asked = arguments.has("--game") ? &gameOption(arguments) : nullptr;
    const auto pairs = static_cast<std::size_t>(
        arguments.has("--pairs") ? wholeNumber(*arguments.value("--pairs"), "--pairs", 0, 1000) : 10);
    const wheel::PastDraws past = readDrawsFile(tool.input, arguments.operands[0], asked, arguments, tool.err);
    const wheel::Game& game = *past.game;
    const wheel::DrawStatistics statistics = wheel::drawStatistics(game, past, pairs);
    if (arguments.has("--csv")) {
        writeDrawStatsCsv(tool.out, statistics);
    } else {
        writeDrawStats(tool.out, game, past, statistics);
    }
    return exitSuccess;
}

} // namespace wheeltool
