#include "drawsfile.h"

#include "wheels/core/numbertext.h"

#include <ostream>

namespace wheeltool {
namespace {

// Bad lines of a draws file, skipped: the first few named, then how many.
void reportBadLines(const wheel::PastDraws& past, std::ostream& err) {
    for (const std::string& error : past.firstErrors) {
        err << "wheeltool: " << error << '\n';
    }
    if (past.badLines > 0) {
        err << "wheeltool: "
            << wheel::groupedQuantityText(past.badLines, "linie gresita sarita", "linii gresite sarite");
        if (past.badLines > static_cast<std::int32_t>(past.firstErrors.size())) {
            err << " (primele " << past.firstErrors.size() << " mai sus)";
        }
        err << "; --strict le refuza\n";
    }
}

} // namespace

wheel::PastDraws readDrawsFile(Input& input, const std::string& name, const wheel::Game* game,
                               const Arguments& arguments, std::ostream& err) {
    wheel::DrawReading reading;
    reading.strict = arguments.has("--strict");
    const wheel::TextSource source = input.source(name);
    wheel::PastDraws past;
    try {
        past = game != nullptr ? wheel::readPastDraws(source, *game, reading) : wheel::readDrawsOfTheirGame(source, reading);
    } catch (const wheel::DrawsGameUnclear& unclear) {
        throw UsageError(std::string(unclear.what()) + " cu --game");
    }
    if (game == nullptr) {
        err << "wheeltool: jocul extragerilor, dupa liniile fisierului: " << past.game->name << " (altul cu --game)\n";
    }
    reportBadLines(past, err);
    return past;
}

void writeDrawsRead(std::ostream& out, const wheel::Game& game, const wheel::PastDraws& past) {
    out << "Extrageri: " << wheel::groupedText(static_cast<std::int64_t>(past.size())) << " (" << game.name << "; "
        << wheel::groupedQuantityText(past.skipped, "linie sarita", "linii sarite") << ": goale, fara numere sau antet";
    if (past.badLines > 0) {
        out << "; " << wheel::groupedQuantityText(past.badLines, "linie gresita sarita", "linii gresite sarite");
    }
    out << ")\n";
}

} // namespace wheeltool
