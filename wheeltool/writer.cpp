#include "writer.h"

#include "joker.h"
#include "wheeltool.h"

#include "wheels/core/text.h"
#include "wheels/files/wheelfile.h"
#include "wheels/player/games/numbers.h"

#include <algorithm>
#include <cstdlib>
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
        numbers_ = numbersOf(*numbers, {p.played, game_->highest}, "--numbers");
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
            wheel::checkWheelFileWritable(*file);
        } catch (const wheel::WheelFileError& error) {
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
            return header + ticketsWithJokers(tickets, numbers_, jokers, " ");
        }
        if (!numbers_.empty()) {
            return wheel::wheelInNumbers(tickets, numbers_, " ");
        }
        return plainWheelText(*state);
    };
    const auto file = outputFile(arguments);
    if (file) {
        try {
            if (format_ == WheelFormat::calculator) {
                wheel::writeWheelFile(*state, *file);
            } else {
                wheel::writeTextFile(text(), *file);
            }
        } catch (const wheel::WheelFileError& error) {
            err_ << "wheeltool: " << wheel::fileErrorText(error)
                 << (rescue ? "; desfasurata urmeaza la iesirea standard" : "") << '\n';
            if (rescue) {
                wheel::writeWheel(*state, out_);
            }
            return exitUsage;
        }
    } else if (format_ == WheelFormat::calculator) {
        wheel::writeWheel(*state, out_);
    } else {
        out_ << text();
    }
    if (format_ != WheelFormat::document) {
        noteFurtherGuarantees(p);
    }
    if (rescue && !file && !out_.flush()) {
        rescueWheel(*state);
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

// Standard output failed under a found wheel: it goes into a file of its
// own in the current folder, or else the temporary one, and is named.
void WheelWriter::rescueWheel(const wheel::WheelState& state) {
    const std::string name = "wheeltool-improve-" + std::to_string(::getpid()) + ".txt";
    const char* temporary = std::getenv("TMPDIR");
    for (const std::string& path : {name, std::string(temporary ? temporary : "/tmp") + "/" + name}) {
        try {
            wheel::writeWheelFile(state, path);
            err_ << "wheeltool: nu pot scrie la iesirea standard; desfasurata gasita este in " << shown(path) << '\n';
            return;
        } catch (const wheel::WheelFileError&) {
        }
    }
    err_ << "wheeltool: nu pot scrie la iesirea standard si nici intr-un fisier; desfasurata s-a pierdut\n";
}

} // namespace wheeltool
