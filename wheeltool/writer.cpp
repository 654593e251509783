#include "writer.h"

#include "joker.h"
#include "wheeltool.h"

#include "wheels/core/text.h"
#include "wheels/files/wheelfile.h"
#include "wheels/player/games/numbers.h"

#include <algorithm>
#include <ostream>

#include <unistd.h>

namespace wheeltool {

void WheelWriter::prepare(const Arguments& arguments, const wheel::CoverParameters& p) {
    format_ = outputFormat(arguments);
    game_ = &gameOf(arguments, p.drawn, wheel::gameForTicketSize(p.drawn));
    checkConditionsFit(p, *game_);
    jokers_ = jokersOf(arguments, *game_);
    if (!jokers_.empty() && format_ == WheelFormat::calculator) {
        throw UsageError("--joker: formatul calculatorului nu tine numerele Joker; scrie un document "
                         "(-o FISIER.roata sau --format roata) sau text (--format text)");
    }
    if (const auto numbers = arguments.value("--numbers")) {
        numbers_ = wheelNumbersOf(*numbers, {p.played, game_->highest}, "--numbers");
        if (format_ == WheelFormat::calculator) {
            throw UsageError("--numbers: formatul calculatorului are doar pozitiile 1.." +
                             wheel::decimalText(p.played) +
                             ", nu numerele tale; scrie un document (-o FISIER.roata sau --format roata) "
                             "sau text (--format text)");
        }
    }
}

void WheelWriter::takeGameOf(const wheel::Game& game, const wheel::CoverParameters& p, const Arguments& arguments) {
    if (arguments.has("--game") || game.ticketSize != p.drawn || &game == game_) {
        return;
    }
    checkConditionsFit(p, game);
    game_ = &game;
}

void WheelWriter::checkWritable(const Arguments& arguments, int outputDescriptor) const {
    if (const auto file = outputFile(arguments)) {
        try {
            wheel::checkFileWritable(*file);
        } catch (const wheel::FileWriteError& error) {
            throw UsageError(wheel::fileErrorText(error));
        }
    } else if (const std::string problem = standardOutputProblem(outputDescriptor); !problem.empty()) {
        throw UsageError(problem + "; dati -o FISIER");
    }
}

int WheelWriter::write(const wheel::CoverParameters& p, const std::vector<wheel::TicketMask>& tickets,
                       wheel::TicketMask keys, const std::vector<int>& otherNumbers, const Arguments& arguments,
                       bool rescue, const std::vector<int>& otherJokers) {
    const std::vector<int>& jokers = jokers_.empty() && game_->jokerHighest > 0 ? otherJokers : jokers_;
    const auto state = wheel::wheelStateOf(p, tickets);
    const auto text = [&] {
        if (format_ == WheelFormat::document) {
            wheel::WheelDocument document;
            document.game = game_;
            document.parameters = p;
            document.tickets = tickets;
            document.keys = keys;
            document.numbers = numbers_.empty() ? otherNumbers : numbers_;
            std::sort(document.numbers.begin(), document.numbers.end());
            document.jokers = jokers;
            return wheel::documentText(document);
        }
        if (!jokers.empty()) {
            // Over positions the header says what they are, as without a Joker.
            std::string header;
            if (numbers_.empty()) {
                header = plainWheelText(*state);
                header.resize(header.find('\n') + 1);
            }
            return header + ticketsWithJokers(tickets, numbers_, jokers);
        }
        if (!numbers_.empty()) {
            return wheel::wheelInNumbers(tickets, numbers_, " ");
        }
        return plainWheelText(*state);
    };
    // The bytes of the prepared format, wherever they go: the calculator's
    // streamed from the state, the others as one text.
    const std::string written = format_ == WheelFormat::calculator ? std::string() : text();
    const wheel::ByteSource bytes = format_ == WheelFormat::calculator
                                        ? wheel::wheelBytes(*state)
                                        : wheel::ByteSource([&written](const wheel::ByteSink& sink) {
                                              sink(written.data(), written.size());
                                          });
    const auto toOutput = [&] {
        bytes([&](const char* data, std::size_t size) { out_.write(data, static_cast<std::streamsize>(size)); });
    };
    const auto file = outputFile(arguments);
    if (file) {
        try {
            wheel::writeFileAtomically(*file, bytes);
        } catch (const wheel::FileWriteError& error) {
            // A copy kept whole by the writer is named in the error's words.
            const bool elsewhere = rescue && error.keptCopy().empty();
            err_ << "wheeltool: " << wheel::fileErrorText(error)
                 << (elsewhere ? "; desfasurata urmeaza la iesirea standard" : "") << '\n';
            if (elsewhere) {
                toOutput();
                if (!out_.flush()) {
                    rescueWheel(bytes, false);
                }
            }
            return exitUsage;
        }
    } else {
        toOutput();
    }
    if (format_ != WheelFormat::document) {
        noteFurtherGuarantees(p);
    }
    if (rescue && !file && !out_.flush()) {
        rescueWheel(bytes, true);
        return exitUsage;
    }
    return exitSuccess;
}

// The calculator's format and the text hold one guarantee: said once, so
// that the others are not lost unnoticed.
void WheelWriter::noteFurtherGuarantees(const wheel::CoverParameters& p) {
    if (!p.also.empty()) {
        err_ << "wheeltool: formatul calculatorului pastreaza doar prima garantie; un FISIER .roata le pastreaza "
                "pe toate\n";
    }
}

// Standard output failed under a found wheel: it goes into a new file of
// its own, made for it alone (no file of that name is ever written over),
// in the first place that takes it whole: the current folder when the wheel
// was asked for here (no -o), then the user's runtime, temporary and home
// folders. The place is named.
void WheelWriter::rescueWheel(const wheel::ByteSource& bytes, bool here) {
    std::vector<std::string> folders = wheel::userScratchFolders();
    if (here) {
        folders.insert(folders.begin(), std::string());
    }
    const auto path = wheel::keepInNewFile(folders, "wheeltool-improve-" + std::to_string(::getpid()),
                                           format_ == WheelFormat::document ? ".roata" : ".txt", bytes);
    if (path) {
        err_ << "wheeltool: nu pot scrie la iesirea standard; desfasurata gasita este in "
             << wheel::printableExcerpt(*path, 200) << '\n';
    } else {
        err_ << "wheeltool: nu pot scrie la iesirea standard si nici intr-un fisier; desfasurata s-a pierdut\n";
    }
}

} // namespace wheeltool
