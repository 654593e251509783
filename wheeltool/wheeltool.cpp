#include "wheeltool.h"

#include "wheels/player/library.h"
#include "wheels/cover/cover.h"
#include "wheels/player/document.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/history.h"
#include "wheels/search/improve.h"
#include "wheels/search/keysearch.h"
#include "wheels/cover/keys.h"
#include "wheels/player/players.h"
#include "wheels/core/text.h"
#include "wheels/files/wheelfile.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/wheelstore.h"
#include "wheels/cover/bestknown.h"

#include <algorithm>
#include <bit>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iomanip>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using wheel::CoverParameters;
using wheel::TicketMask;

// A command-line mistake, an unreadable file or an output that cannot be
// written: one line, exit code usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A word of the command line as it may be shown back.
std::string shown(std::string_view word) { return wheel::printableExcerpt(word); }

// ---------------------------------------------------------------- options

// An option of a command: its names (the first is the one shown) and whether
// it takes a value. Each may be given once, under any of its names, unless
// it is repeatable.
struct OptionSpec {
    std::vector<std::string> names;
    bool valued;
    bool repeatable = false;
};

// Options and operands of one command, options under their first name.
struct Arguments {
    std::vector<std::string> operands;
    std::vector<std::pair<std::string, std::string>> options;
    bool has(const std::string& name) const {
        return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
    }
    std::vector<std::string> values(const std::string& name) const {
        std::vector<std::string> all;
        for (const auto& option : options) {
            if (option.first == name) {
                all.push_back(option.second);
            }
        }
        return all;
    }
    std::optional<std::string> value(const std::string& name) const {
        for (const auto& option : options) {
            if (option.first == name) {
                return option.second;
            }
        }
        return std::nullopt;
    }
};

const OptionSpec* findOption(std::span<const OptionSpec> specs, const std::string& word) {
    for (const OptionSpec& spec : specs) {
        if (std::find(spec.names.begin(), spec.names.end(), word) != spec.names.end()) {
            return &spec;
        }
    }
    return nullptr;
}

bool looksNegative(const std::string& word) {
    return word.size() > 1 && word[0] == '-' && std::all_of(word.begin() + 1, word.end(), [](char c) {
               return c >= '0' && c <= '9';
           });
}

Arguments splitArguments(const std::vector<std::string>& words, std::span<const OptionSpec> specs) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = words[i];
        std::optional<std::string> value;
        if (const auto equals = word.find('='); word.starts_with("--") && equals != std::string::npos) {
            value = word.substr(equals + 1);
            word = word.substr(0, equals);
        }
        const OptionSpec* spec = findOption(specs, word);
        if (spec == nullptr) {
            if (word.size() > 1 && word.starts_with('-') && !looksNegative(word)) {
                throw UsageError("optiune necunoscuta: " + shown(word));
            }
            arguments.operands.push_back(words[i]);
            continue;
        }
        const std::string& name = spec->names.front();
        if (arguments.has(name) && !spec->repeatable) {
            throw UsageError("optiunea " + name + " este data de doua ori");
        }
        if (spec->valued && !value) {
            if (i + 1 >= words.size()) {
                throw UsageError("optiunea " + name + " cere o valoare");
            }
            value = words[++i];
        } else if (!spec->valued && value) {
            throw UsageError("optiunea " + name + " nu ia o valoare");
        }
        arguments.options.emplace_back(name, value.value_or(""));
    }
    return arguments;
}

// A whole number within min..max, written in decimal digits ("-" first when negative).
std::int64_t wholeNumber(const std::string& text, const std::string& what, std::int64_t min, std::int64_t max) {
    std::string_view digits = text;
    const bool negative = digits.starts_with('-');
    if (negative) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw UsageError(what + ": \"" + shown(text) + "\" nu este un numar intreg");
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < min || value > max) {
        throw UsageError(what + ": " + shown(text) + " nu este intre " + wheel::decimalText(min) + " si " +
                         wheel::decimalText(max));
    }
    return value;
}

// A whole number for a parameter checked later (range checks in coverParameterError).
std::int32_t parameterNumber(const std::string& text, const std::string& what) {
    return static_cast<std::int32_t>(wholeNumber(text, what, -999'999'999, 999'999'999));
}

std::vector<int> numbersOf(std::string_view text, wheel::NumberRule rule, const std::string& what) {
    std::string error;
    auto numbers = wheel::parseNumbers(text, rule, error);
    if (!numbers) {
        throw UsageError(what + ": " + error);
    }
    return *numbers;
}

CoverParameters parametersOf(const std::vector<std::string>& operands) {
    const CoverParameters p{parameterNumber(operands[0], "EXTRASE"), parameterNumber(operands[1], "JUCATE"),
                            parameterNumber(operands[2], "CONDITIE"), parameterNumber(operands[3], "CASTIG")};
    if (const std::string error = wheel::coverParameterError(p); !error.empty()) {
        throw UsageError(error);
    }
    return p;
}

// --also CONDITIE:CASTIG, repeatable: further guarantees of the wheel.
void addFurtherGuarantees(const Arguments& arguments, CoverParameters& p) {
    for (const std::string& text : arguments.values("--also")) {
        const auto colon = text.find(':');
        if (colon == std::string::npos) {
            throw UsageError("--also: se asteapta CONDITIE:CASTIG, de exemplu --also 4:3, nu \"" + shown(text) + "\"");
        }
        p.also.push_back({parameterNumber(text.substr(0, colon), "--also CONDITIE"),
                          parameterNumber(text.substr(colon + 1), "--also CASTIG")});
    }
    if (const std::string error = wheel::coverParameterError(p); !error.empty()) {
        throw UsageError("--also: " + error);
    }
}

// --key: positions 1..played separated by commas or blanks, each once.
TicketMask keysOf(const std::string& text, const CoverParameters& p) {
    TicketMask keys = 0;
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    for (std::string word; in >> word;) {
        const auto position = wholeNumber(word, "--key", 1, p.played);
        const TicketMask bit = TicketMask{1} << (position - 1);
        if (keys & bit) {
            throw UsageError("--key: pozitia " + word + " se repeta");
        }
        keys |= bit;
    }
    if (const std::string error = wheel::keyError(p, keys); !error.empty()) {
        throw UsageError("--key: " + error);
    }
    return keys;
}

// ---------------------------------------------------------------- signals

// Set by SIGINT, SIGTERM and SIGHUP while improve runs: stop and write the best wheel.
std::atomic<bool> stopRequested{false};

extern "C" void requestStop(int) { stopRequested.store(true); }

// Takes the signals that end a program from a terminal or a session over
// for as long as it lives.
class StopOnSignals {
public:
    StopOnSignals() {
        stopRequested.store(false);
        struct sigaction action {};
        action.sa_handler = requestStop;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < signals.size(); ++i) {
            sigaction(signals[i], &action, &previous_[i]);
        }
    }
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;
    ~StopOnSignals() {
        for (std::size_t i = 0; i < signals.size(); ++i) {
            sigaction(signals[i], &previous_[i], nullptr);
        }
    }

private:
    static constexpr std::array<int, 3> signals{SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, 3> previous_{};
};

// ---------------------------------------------------------------- output

// Why standard output cannot take a wheel, seen before a long search: closed,
// open for reading only, or a pipe whose reader has gone. Empty when it looks
// writable (a full disk shows only when written; see rescueWheel).
std::string standardOutputProblem(int descriptor) {
    if (descriptor < 0) {
        return {};
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0) {
        return "iesirea standard este inchisa";
    }
    if ((flags & O_ACCMODE) == O_RDONLY) {
        return "iesirea standard este deschisa doar pentru citire";
    }
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode))) {
        pollfd poll{descriptor, POLLOUT, 0};
        if (::poll(&poll, 1, 0) == 1 && (poll.revents & (POLLERR | POLLHUP)) != 0) {
            return "nimeni nu mai citeste iesirea standard";
        }
    }
    return {};
}

class Tool;

// A command of the table: its name, its help block, its options and what runs it.
struct Command {
    const char* name;
    const char* help;
    std::vector<OptionSpec> options;
    int (Tool::*run)(const Arguments&);
};

// ---------------------------------------------------------------- commands

class Tool {
public:
    Tool(std::ostream& out, std::ostream& err, const ToolTerminal& terminal)
        : out_(out), err_(err), terminal_(terminal) {}

    int make(const Arguments& arguments) {
        if (arguments.operands.size() != 4) {
            throw UsageError("make cere EXTRASE JUCATE CONDITIE CASTIG, de exemplu: wheeltool make 6 12 5 4");
        }
        CoverParameters p = parametersOf(arguments.operands);
        addFurtherGuarantees(arguments, p);
        keys_ = arguments.has("--key") ? keysOf(*arguments.value("--key"), p) : 0;
        const auto started = std::chrono::steady_clock::now();
        auto lastShown = started;
        const auto tickets = wheel::makeKeyWheel(p, keys_, [&](std::int64_t covered, std::int64_t total) {
            const auto now = std::chrono::steady_clock::now();
            if (terminal_.showProgress && now - lastShown > std::chrono::milliseconds(100)) {
                lastShown = now;
                err_ << "\rcalculez: " << covered * 100 / total << "% din combinari acoperite" << std::flush;
            }
        });
        if (terminal_.showProgress && lastShown != started) {
            err_ << "\r\033[K" << std::flush;
        }
        return writeOut(p, tickets, arguments, false);
    }

    int best(const Arguments& arguments) {
        if (arguments.operands.size() != 4) {
            throw UsageError("best cere EXTRASE JUCATE CONDITIE CASTIG, de exemplu: wheeltool best 6 15 6 4");
        }
        const CoverParameters p = parametersOf(arguments.operands);
        const wheel::BestWheel best = wheel::bestWheel(wheel::playerWheelFolder(), p);
        err_ << sourceText(p, best) << '\n';
        return writeOut(p, best.tickets, arguments, false);
    }

    int improve(const Arguments& arguments) {
        const ImproveRequest request = improveRequest(arguments);
        const std::vector<TicketMask> start = startWheel(request, arguments);
        checkOutput(arguments);
        const auto begun = std::chrono::steady_clock::now();
        const std::vector<TicketMask> best = checked(request, start, search(request, start));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begun;
        if (built_ != 0) {
            err_ << "wheeltool: am pornit de la o desfasurata construita din "
                 << (builtFromCircles_ ? "cercurile unui plan inversiv (" : "desfasurate mai mici (") << built_
                 << " variante)\n";
        }
        if (keys_ == 0 && request.parameters.also.empty() && wheel::storeWheel(wheel::playerWheelFolder(), request.parameters, best)) {
            err_ << "wheeltool: pastrata printre desfasuratele tale (wheeltool best o da de acum inainte)\n";
        }
        const int code = writeOut(request.parameters, best, arguments, true);
        err_ << wheel::quantityText(static_cast<std::int64_t>(best.size()), "varianta", "variante") << " (la start "
             << start.size() << "), " << std::fixed << std::setprecision(1) << elapsed.count() << " secunde";
        if (code == exitSuccess) {
            const auto file = arguments.value("-o");
            err_ << "; scrisa " << (file ? "in " + shown(*file) : std::string("la iesirea standard"));
        }
        err_ << "\n";
        if (arguments.has("--stats")) {
            printEffort();
        }
        return code;
    }

    // What the searches did (--stats), counted by them: comparable between
    // runs and machines where the seconds are not.
    void printEffort() {
        const wheel::SearchEffort& e = effort_;
        const std::pair<const char*, std::uint64_t> rows[] = {
            {"pasi ai cautarilor", e.steps},
            {"schimburi cantarite", e.swapsWeighed},
            {"combinatii atinse", e.targetsTouched},
            {"variante scoase", e.ticketsDropped},
            {"cautari pornite", e.searches},
            {"completari cu variante simple", e.completions},
            {"recoaceri", e.annealings},
            {"mutari de recoacere", e.annealMoves},
            {"schimburi de orbite", e.orbitMoves},
        };
        err_ << "Efortul cautarii:\n";
        for (const auto& [label, value] : rows) {
            err_ << "  " << label << ": " << wheel::decimalText(static_cast<std::int64_t>(value)) << "\n";
        }
    }

    int verify(const Arguments& arguments) {
        if (arguments.operands.size() != 1) {
            throw UsageError("verify cere un FISIER, de exemplu: wheeltool verify roata.txt");
        }
        const std::string& fileName = arguments.operands[0];
        const wheel::WheelDocument read = wheel::readWheelDocument(fileName);
        CoverParameters p = read.parameters;
        if (arguments.has("--condition") || arguments.has("--prize")) {
            p.also.clear(); // the guarantees asked about, not those of the file
        }
        if (const auto condition = arguments.value("--condition")) {
            p.condition = parameterNumber(*condition, "--condition");
        }
        if (const auto prize = arguments.value("--prize")) {
            p.prize = parameterNumber(*prize, "--prize");
        }
        std::size_t holesShown = 10;
        if (const auto holes = arguments.value("--holes")) {
            holesShown = static_cast<std::size_t>(wholeNumber(*holes, "--holes", 0, 1'000'000'000));
        }
        if (const std::string error = wheel::coverParameterError(p); !error.empty()) {
            throw UsageError(shown(fileName) + ": " + error + " (dati --condition si --prize)");
        }
        addFurtherGuarantees(arguments, p);
        const TicketMask keys = arguments.has("--key") ? keysOf(*arguments.value("--key"), p) : read.keys;
        if (const std::string error = wheel::keyError(p, keys); !error.empty()) {
            throw UsageError(shown(fileName) + ": " + error);
        }

        out_ << "Desfasurata: " << read.tickets.size() << " variante de " << p.drawn << " din " << p.played
             << " numere jucate\n";
        const std::vector<wheel::Guarantee> guarantees = wheel::guaranteesOf(p);
        int failed = 0;
        for (const wheel::Guarantee g : guarantees) {
            const bool met = verifyOne(wheel::withOnly(p, g), keys, read, holesShown);
            failed += met ? 0 : 1;
        }
        if (guarantees.size() > 1) {
            out_ << (failed == 0 ? "Toate cele " + wheel::decimalText(static_cast<std::int64_t>(guarantees.size())) +
                                       " garantii se respecta.\n"
                                 : wheel::decimalText(failed) + " din " +
                                       wheel::decimalText(static_cast<std::int64_t>(guarantees.size())) +
                                       " garantii NU se respecta.\n");
        }
        return failed == 0 ? exitSuccess : exitGuaranteeFails;
    }

    int fill(const Arguments& arguments) {
        if (arguments.operands.empty()) {
            throw UsageError("fill cere un FISIER si numerele tale, de exemplu: wheeltool fill roata.txt 3 8 12 ...");
        }
        const wheel::WheelDocument read = wheel::readWheelDocument(arguments.operands[0]);
        std::string given;
        for (std::size_t i = 1; i < arguments.operands.size(); ++i) {
            given += arguments.operands[i] + " ";
        }
        const wheel::Game& game = gameOf(arguments, read);
        const auto numbers = arguments.operands.size() == 1 && !read.numbers.empty()
                                 ? read.numbers
                                 : numbersOf(given, {read.parameters.played, game.highest}, "numerele tale");
        out_ << wheel::wheelInNumbers(read.tickets, numbers, arguments.has("--csv") ? "," : " ");
        return exitSuccess;
    }

    int check(const Arguments& arguments) {
        if (arguments.operands.size() != 1 || !arguments.has("--draw")) {
            throw UsageError("check cere un FISIER si --draw (si --numbers, daca fisierul nu are numerele tale), "
                             "de exemplu: wheeltool check roata.txt --numbers 3,8,12,... --draw 8,12,17,30,33,44");
        }
        const wheel::WheelDocument read = wheel::readWheelDocument(arguments.operands[0]);
        const CoverParameters& p = read.parameters;
        const wheel::Game& game = gameOf(arguments, read);
        if (!arguments.has("--numbers") && read.numbers.empty()) {
            throw UsageError(shown(arguments.operands[0]) + ": fisierul nu are numerele tale; dati --numbers");
        }
        const auto numbers = arguments.has("--numbers")
                                 ? numbersOf(*arguments.value("--numbers"), {p.played, game.highest}, "--numbers")
                                 : read.numbers;
        const auto draw = numbersOf(*arguments.value("--draw"), {game.drawn, game.highest}, "--draw");
        std::vector<int> sorted = draw;
        std::sort(sorted.begin(), sorted.end());

        const wheel::DrawResult result = wheel::checkDraw(game, read.tickets, numbers, draw);
        out_ << "Extragerea: " << wheel::joinNumbers(wheel::drawOrderMatters(game) ? draw : sorted, " ")
             << (wheel::drawOrderMatters(game) ? " (in ordinea extragerii)" : "") << "\n";
        out_ << "Variante dupa numerele prinse:\n";
        for (int j = p.drawn; j >= 0; --j) {
            out_ << "  " << std::left << std::setw(10) << wheel::quantityText(j, "numar", "numere") + ":" << std::right
                 << std::setw(7) << result.byMatches[static_cast<std::size_t>(j)] << "\n";
        }
        out_ << "Variante castigatoare, " << game.name << ":\n";
        for (std::size_t c = 0; c < game.categories.size(); ++c) {
            const std::string name = wheel::categoryText(game, static_cast<int>(c)) + ":";
            out_ << "  " << std::left << std::setw(32) << name << std::right << std::setw(7) << result.byCategory[c]
                 << "\n";
        }
        if (result.most == 0) {
            out_ << "Nicio varianta nu a prins vreun numar.\n";
            return exitSuccess;
        }
        out_ << "Variantele cu " << result.most << " numere prinse:\n";
        for (std::size_t i = 0; i < read.tickets.size(); ++i) {
            if (result.matches[i] == result.most) {
                const auto ticket = wheel::ticketNumbers(read.tickets[i], numbers);
                std::vector<int> caught;
                std::set_intersection(ticket.begin(), ticket.end(), sorted.begin(), sorted.end(),
                                      std::back_inserter(caught));
                out_ << "  varianta " << i + 1 << ": " << wheel::joinNumbers(ticket, " ")
                     << "   (prinse: " << wheel::joinNumbers(caught, " ") << ")";
                if (result.categories[i] >= 0) {
                    out_ << "   " << wheel::categoryText(game, result.categories[i]);
                }
                out_ << "\n";
            }
        }
        return exitSuccess;
    }

    int history(const Arguments& arguments) {
        if (arguments.operands.size() != 1 || !arguments.has("--draws")) {
            throw UsageError("history cere un FISIER si --draws ISTORIC (si --numbers, daca fisierul nu are "
                             "numerele tale), de exemplu: wheeltool history roata.txt --numbers 3,8,12,... "
                             "--draws extrageri.csv");
        }
        const wheel::WheelDocument read = wheel::readWheelDocument(arguments.operands[0]);
        const wheel::Game& game = gameOf(arguments, read);
        if (!arguments.has("--numbers") && read.numbers.empty()) {
            throw UsageError(shown(arguments.operands[0]) + ": fisierul nu are numerele tale; dati --numbers");
        }
        const auto numbers = arguments.has("--numbers")
                                 ? numbersOf(*arguments.value("--numbers"), {read.parameters.played, game.highest},
                                             "--numbers")
                                 : read.numbers;
        const std::string drawsFile = *arguments.value("--draws");
        const wheel::PastDraws past =
            wheel::parsePastDraws(wheel::readWheelText(drawsFile), game, drawsFile);
        const wheel::HistoryTally tally = wheel::tallyHistory(game, read.tickets, numbers, past.draws);
        const std::size_t categories = game.categories.size();
        if (arguments.has("--csv")) {
            for (std::size_t d = 0; d < past.draws.size(); ++d) {
                out_ << past.draws[d].line;
                for (const std::int64_t wins : tally.wins[d]) {
                    out_ << ',' << wins;
                }
                out_ << '\n';
            }
            out_ << "total";
            for (const std::int64_t total : tally.totals) {
                out_ << ',' << total;
            }
            out_ << '\n';
            return exitSuccess;
        }
        out_ << "Extrageri: " << past.draws.size() << " (" << game.name << "; "
             << wheel::quantityText(past.skipped, "linie sarita", "linii sarite")
             << ": goale sau fara numere)\n";
        out_ << "Variante castigatoare la fiecare extragere (categoriile";
        for (const wheel::PrizeCategory& category : game.categories) {
            out_ << ' ' << category.name;
        }
        out_ << "):\n";
        for (std::size_t d = 0; d < past.draws.size(); ++d) {
            out_ << "  linia " << std::setw(5) << std::left << past.draws[d].line << std::right << ' '
                 << std::setw(20) << std::left << wheel::joinNumbers(past.draws[d].numbers, " ") << std::right;
            for (std::size_t c = 0; c < categories; ++c) {
                out_ << "  " << game.categories[c].name << ": " << tally.wins[d][c];
            }
            out_ << '\n';
        }
        out_ << "In total:\n";
        const auto drawCount = static_cast<double>(std::max<std::size_t>(past.draws.size(), 1));
        for (std::size_t c = 0; c < categories; ++c) {
            const std::string name = wheel::categoryText(game, static_cast<int>(c)) + ":";
            out_ << "  " << std::left << std::setw(32) << name << std::right << std::setw(16)
                 << wheel::quantityText(tally.totals[c], "varianta", "variante")
                 << "; extrageri cu cel putin una: " << tally.drawsWithAWin[c] << " din "
                 << past.draws.size() << " (" << std::fixed << std::setprecision(1)
                 << 100.0 * static_cast<double>(tally.drawsWithAWin[c]) / drawCount << "%)\n";
            out_ << std::defaultfloat;
        }
        return exitSuccess;
    }

private:
    // The report of verify on one guarantee; whether it holds.
    bool verifyOne(const CoverParameters& p, TicketMask keys, const wheel::WheelDocument& read,
                   std::size_t holesShown) {
        const wheel::GuaranteeReport report = wheel::checkKeyGuarantee(p, keys, read.tickets, holesShown);
        out_ << "Garantia: " << wheel::guaranteeText(p, wheel::GuaranteeWords::counts);
        if (keys != 0) {
            // The keys in the player's numbers when the document has them.
            std::vector<int> shownKeys;
            for (TicketMask rest = keys; rest != 0; rest &= rest - 1) {
                const auto position = static_cast<std::size_t>(std::countr_zero(rest));
                shownKeys.push_back(read.numbers.empty() ? static_cast<int>(position) + 1 : read.numbers[position]);
            }
            out_ << ", cand se extrag toate cheile (" << (read.numbers.empty() ? "pozitiile " : "numerele ")
                 << wheel::joinNumbers(shownKeys, " ") << ")";
        }
        out_ << "\n";
        out_ << "Combinari de " << p.condition << " verificate: " << report.targets << "\n";
        out_ << "Goluri (combinari fara " << p.prize << " numere pe nicio varianta): " << report.holes << "\n";
        if (!report.firstHoles.empty()) {
            out_ << (report.firstHoles.size() < static_cast<std::size_t>(report.holes) ? "Primele goluri:\n"
                                                                                       : "Golurile:\n");
            for (const TicketMask hole : report.firstHoles) {
                // In the player's numbers when the document has them.
                out_ << "  "
                     << (read.numbers.empty() ? wheel::ticketText(hole)
                                              : wheel::joinNumbers(wheel::ticketNumbers(hole, read.numbers), " "))
                     << "\n";
            }
        }
        out_ << "Cea mai buna potrivire pe o varianta, pentru fiecare combinatie:\n";
        for (int j = std::min(p.drawn, p.condition); j >= 0; --j) {
            out_ << "  " << std::left << std::setw(10) << wheel::quantityText(j, "numar", "numere") + ":" << std::right
                 << std::setw(7) << report.bestMatch[static_cast<std::size_t>(j)] << "\n";
        }
        out_ << (report.holes == 0 ? "Garantia se respecta.\n" : "Garantia NU se respecta.\n");
        return report.holes == 0;
    }

    // The game of --game, which must fit the wheel's tickets, or the one
    // whose tickets the wheel has.
    static const wheel::Game& gameOf(const Arguments& arguments, const wheel::WheelDocument& document) {
        const CoverParameters& p = document.parameters;
        const auto key = arguments.value("--game");
        if (!key) {
            return *document.game;
        }
        const wheel::Game* game = wheel::gameByKey(*key);
        if (game == nullptr) {
            throw UsageError("--game: " + shown(*key) + " nu este un joc cunoscut (6/49 sau 5/40)");
        }
        if (game->ticketSize != p.drawn) {
            throw UsageError("--game: la " + std::string(game->name) + " o varianta are " +
                             wheel::decimalText(game->ticketSize) + " numere, desfasurata are " +
                             wheel::decimalText(p.drawn));
        }
        return *game;
    }

    // The first guarantee of `p` the tickets fail (with keys_ on every
    // ticket), with its first hole.
    std::optional<std::pair<wheel::Guarantee, wheel::GuaranteeReport>>
    failedGuarantee(const CoverParameters& p, std::span<const TicketMask> tickets) const {
        for (const wheel::Guarantee g : wheel::guaranteesOf(p)) {
            CoverParameters one = wheel::withOnly(p, g);
            auto report = wheel::checkKeyGuarantee(one, keys_, tickets, 1);
            if (report.holes > 0) {
                return std::pair{g, std::move(report)};
            }
        }
        return std::nullopt;
    }

    struct ImproveRequest {
        CoverParameters parameters;
        wheel::ImproveOptions options;
    };

    // The parameters and the search's options, each checked.
    ImproveRequest improveRequest(const Arguments& arguments) {
        if (arguments.operands.size() != 4) {
            throw UsageError("improve cere EXTRASE JUCATE CONDITIE CASTIG, de exemplu: wheeltool improve 6 15 6 4");
        }
        ImproveRequest request{parametersOf(arguments.operands), {}};
        request.options.readyWheels = [](const wheel::CoverParameters& cell) { return wheel::readyWheel(cell); };
        addFurtherGuarantees(arguments, request.parameters);
        keys_ = arguments.has("--key") ? keysOf(*arguments.value("--key"), request.parameters) : 0;
        wheel::ImproveOptions& options = request.options;
        const int cores = wheel::maxUsefulThreads();
        options.threads = cores;
        if (const auto seconds = arguments.value("--seconds")) {
            options.seconds = static_cast<double>(wholeNumber(*seconds, "--seconds", 0, 1'000'000'000));
        }
        if (const auto seed = arguments.value("--seed")) {
            options.seed = static_cast<std::uint32_t>(wholeNumber(*seed, "--seed", 0, 4'294'967'295));
        }
        if (const auto steps = arguments.value("--steps")) {
            options.steps = static_cast<std::uint64_t>(wholeNumber(*steps, "--steps", 1, 1'000'000'000'000'000));
        }
        if (const auto threads = arguments.value("--threads")) {
            const auto wanted = wholeNumber(*threads, "--threads", 1, 1'000'000);
            options.threads = static_cast<int>(std::min<std::int64_t>(wanted, cores));
            if (wanted > cores) {
                err_ << "wheeltool: --threads: calculatorul are " << cores << (cores == 1 ? " nucleu" : " nuclee")
                     << "; folosesc " << cores << ", nu " << wanted << "\n";
            }
        }
        return request;
    }

    // The wheel the search starts from: --from, checked, or the greedy's.
    std::vector<TicketMask> startWheel(const ImproveRequest& request, const Arguments& arguments) {
        const CoverParameters& p = request.parameters;
        const auto from = arguments.value("--from");
        if (!from) {
            // The smallest wheel the player has (kept for one guarantee), or the greedy's.
            return keys_ == 0 && p.also.empty() ? wheel::bestWheel(wheel::playerWheelFolder(), p).tickets
                                                : wheel::makeKeyWheel(p, keys_);
        }
        wheel::WheelDocument read = wheel::readWheelDocument(*from);
        if (read.parameters.drawn != p.drawn || read.parameters.played != p.played) {
            throw UsageError(shown(*from) + ": desfasurata are " + wheel::decimalText(read.parameters.drawn) +
                             " numere pe varianta din " + wheel::decimalText(read.parameters.played) + ", nu " +
                             wheel::decimalText(p.drawn) + " din " + wheel::decimalText(p.played));
        }
        if (!arguments.has("--key")) {
            keys_ = read.keys;
        }
        for (std::size_t i = 0; i < read.tickets.size(); ++i) {
            if ((read.tickets[i] & keys_) != keys_) {
                throw UsageError(shown(*from) + ": varianta " + std::to_string(i + 1) + " nu are toate cheile");
            }
        }
        if (const auto failed = failedGuarantee(p, read.tickets)) {
            throw UsageError(shown(*from) + ": nu respecta garantia " +
                             wheel::guaranteeText(wheel::withOnly(p, failed->first), wheel::GuaranteeWords::counts) +
                             " (" + wheel::decimalText(failed->second.holes) + " goluri, primul " +
                             wheel::ticketText(failed->second.firstHoles.front()) + ")");
        }
        startNumbers_ = read.numbers;
        return std::move(read.tickets);
    }

    // Says at once, not after the search, when the output cannot be written:
    // the writer's own checks for -o, a look at standard output otherwise.
    void checkOutput(const Arguments& arguments) {
        if (const auto file = arguments.value("-o")) {
            try {
                wheel::checkWheelFileWritable(*file);
            } catch (const wheel::WheelFileError& error) {
                throw UsageError(wheel::fileErrorText(error));
            }
        } else if (const std::string problem = standardOutputProblem(terminal_.outputDescriptor); !problem.empty()) {
            throw UsageError(problem + "; dati -o FISIER");
        }
    }

    // The search, stopped by the time, the steps, a minimal size or a signal,
    // with its progress on a terminal.
    std::vector<TicketMask> search(const ImproveRequest& request, const std::vector<TicketMask>& start) {
        const StopOnSignals signals;
        auto best = wheel::improveKeyWheel(request.parameters, keys_, start, request.options, stopRequested,
                                        [&](const wheel::ImproveProgress& now) {
                                            built_ = now.built;
                                            effort_ = now.effort;
                                            builtFromCircles_ = now.circles;
                                            if (terminal_.showProgress) {
                                                err_ << "\rcel mai bun: " << now.best << " variante (la start "
                                                     << now.start << "), " << static_cast<int>(now.seconds) << " s"
                                                     << std::flush;
                                            }
                                        });
        if (terminal_.showProgress) {
            err_ << "\r\033[K" << std::flush;
        }
        return best;
    }

    // Never writes a wheel that fails the exact check.
    std::vector<TicketMask> checked(const ImproveRequest& request, const std::vector<TicketMask>& start,
                                    std::vector<TicketMask> best) {
        if (failedGuarantee(request.parameters, best)) {
            err_ << "wheeltool: eroare interna: desfasurata gasita nu respecta garantia; scriu cea de start\n";
            return start;
        }
        return best;
    }

    // Writes the wheel, in the calculator's format, to -o FILE or standard
    // output. A wheel that took long to find is not lost when it cannot be
    // written (`rescue`): from a file it goes to standard output, from
    // standard output into a file of its own; exit code usage either way.
    int writeOut(const CoverParameters& p, const std::vector<TicketMask>& tickets, const Arguments& arguments,
                 bool rescue) {
        const auto state = wheel::wheelStateOf(p, tickets);
        if (const auto file = arguments.value("-o")) {
            try {
                if (wheel::isDocumentName(*file)) {
                    writeDocument(p, tickets, arguments, *file);
                } else {
                    wheel::writeWheelFile(*state, *file);
                    noteFurtherGuarantees(p);
                }
            } catch (const wheel::WheelFileError& error) {
                err_ << "wheeltool: " << wheel::fileErrorText(error)
                     << (rescue ? "; desfasurata urmeaza la iesirea standard" : "") << '\n';
                if (rescue) {
                    wheel::writeWheel(*state, out_);
                }
                return exitUsage;
            }
            return exitSuccess;
        }
        wheel::writeWheel(*state, out_);
        noteFurtherGuarantees(p);
        if (rescue && !out_.flush()) {
            rescueWheel(*state);
            return exitUsage;
        }
        return exitSuccess;
    }

    // The calculator's format holds one guarantee: said once, so that the
    // others are not lost unnoticed.
    void noteFurtherGuarantees(const CoverParameters& p) {
        if (!p.also.empty()) {
            err_ << "wheeltool: formatul calculatorului pastreaza doar prima garantie; un FISIER .roata le pastreaza "
                    "pe toate\n";
        }
    }

    // A document (-o NAME.roata): the wheel with its game and, given
    // --numbers, the player's numbers.
    void writeDocument(const CoverParameters& p, const std::vector<TicketMask>& tickets, const Arguments& arguments,
                       const std::string& file) {
        wheel::WheelDocument document;
        document.game = &wheel::gameForTicketSize(p.drawn);
        document.parameters = p;
        document.tickets = tickets;
        document.keys = keys_;
        if (const auto numbers = arguments.value("--numbers")) {
            document.numbers = numbersOf(*numbers, {p.played, document.game->highest}, "--numbers");
            std::sort(document.numbers.begin(), document.numbers.end());
        } else {
            document.numbers = startNumbers_; // those of a --from document, if any
        }
        wheel::writeDocumentFile(document, file);
    }

    // Where best's wheel came from, in the player's words.
    static std::string sourceText(const CoverParameters& p, const wheel::BestWheel& best) {
        const std::string size = wheel::quantityText(static_cast<std::int64_t>(best.tickets.size()), "varianta", "variante");
        const std::string greedy = " (metoda lacoma: " + wheel::decimalText(static_cast<std::int64_t>(best.greedySize)) + ")";
        std::string text = best.source == wheel::WheelSource::player    ? "din desfasuratele tale: " + size + greedy
                           : best.source == wheel::WheelSource::library ? "din biblioteca: " + size
                                                                        : "metoda lacoma: " + size;
        if (const auto known = wheel::bestKnownSize(p)) {
            text += ", cea mai mica cunoscuta " + wheel::decimalText(*known);
        }
        return text;
    }

    // Standard output failed under a found wheel: it goes into a file of its
    // own in the current folder, or else the temporary one, and is named.
    void rescueWheel(const wheel::WheelState& state) {
        const std::string name = "wheeltool-improve-" + std::to_string(::getpid()) + ".txt";
        const char* temporary = std::getenv("TMPDIR");
        for (const std::string& path : {name, std::string(temporary ? temporary : "/tmp") + "/" + name}) {
            try {
                wheel::writeWheelFile(state, path);
                err_ << "wheeltool: nu pot scrie la iesirea standard; desfasurata gasita este in " << shown(path)
                     << '\n';
                return;
            } catch (const wheel::WheelFileError&) {
            }
        }
        err_ << "wheeltool: nu pot scrie la iesirea standard si nici intr-un fisier; desfasurata s-a pierdut\n";
    }

    std::ostream& out_;
    std::ostream& err_;
    ToolTerminal terminal_;
    std::vector<int> startNumbers_; // the player's numbers of improve's --from document
    TicketMask keys_ = 0;           // make's and improve's key positions
    std::size_t built_ = 0;         // improve: the wheel built from smaller ones it went on from, 0 for none
    wheel::SearchEffort effort_;    // improve: what the search did, for --stats
    bool builtFromCircles_ = false; // ... built from the circles of an inversive plane instead
};

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"make",
         "  make EXTRASE JUCATE CONDITIE CASTIG [-o FISIER] [--numbers N1,...] [--key P1,...]\n"
         "       [--also CONDITIE:CASTIG]...\n"
         "      Face o desfasurata cu garantia \"CASTIG daca CONDITIE\": orice CONDITIE\n"
         "      pozitii din 1..JUCATE au cel putin CASTIG pozitii comune cu o varianta\n"
         "      de EXTRASE pozitii. EXTRASE 5 sau 6 (numerele de pe o varianta: 5/40 sau\n"
         "      6/49), JUCATE EXTRASE..30, CONDITIE 1..6 (la 5/40 se extrag 6), CASTIG\n"
         "      1..CONDITIE si cel mult EXTRASE. Scrie fisierul in formatul\n"
         "      calculatorului (sau la iesirea standard); un FISIER care se termina\n"
         "      in .roata este un document cu jocul si, date cu --numbers, numerele\n"
         "      tale (despartite prin virgule sau spatii). --key P1,P2,...: pozitii\n"
         "      pe fiecare varianta (chei); garantia tine atunci doar pentru\n"
         "      extragerile care au toate cheile. --also CONDITIE:CASTIG (de cate ori\n"
         "      vrei): inca o garantie pe care desfasurata o respecta si ea, de exemplu\n"
         "      make 6 15 6 4 --also 4:3 (4 daca 6 si 3 daca 4); un document .roata\n"
         "      le pastreaza pe toate.\n",
         {{{"-o", "--output"}, true}, {{"--numbers"}, true}, {{"--key"}, true}, {{"--also"}, true, true}},
         &Tool::make},
        {"best",
         "  best EXTRASE JUCATE CONDITIE CASTIG [-o FISIER]\n"
         "      Da cea mai mica desfasurata pe care o ai pentru garantie: cea gasita\n"
         "      de improve pe calculatorul tau, daca e mai mica, altfel cea a metodei\n"
         "      lacome; spune de unde vine.\n",
         {{{"-o", "--output"}, true}, {{"--numbers"}, true}},
         &Tool::best},
        {"verify",
         "  verify FISIER [--condition M] [--prize T] [--holes N] [--key P1,P2,...]\n"
         "         [--also CONDITIE:CASTIG]...\n"
         "      (FISIER: al calculatorului sau un document .roata, la fel mai jos)\n"
         "      Verifica garantia unei desfasurate (din antet, daca nu se dau M si T),\n"
         "      arata golurile (primele N, implicit 10) si cea mai buna potrivire pe\n"
         "      un bilet pentru fiecare combinatie. Verifica si garantiile in plus ale\n"
         "      unui document (nu si cand se dau M sau T) si pe cele date cu --also,\n"
         "      fiecare pe rand; iesire 1 daca oricare nu se respecta.\n",
         {{{"--condition"}, true}, {{"--prize"}, true}, {{"--holes"}, true}, {{"--key"}, true},
          {{"--also"}, true, true}},
         &Tool::verify},
        {"fill",
         "  fill FISIER NUMAR... [--csv] [--game 6/49|5/40]\n"
         "      Scrie desfasurata cu numerele tale: pozitia i devine al i-lea NUMAR.\n"
         "      Trebuie date exact JUCATE numere diferite ale jocului (1..49 sau 1..40).\n",
         {{{"--csv"}, false}, {{"--game"}, true}},
         &Tool::fill},
        {"improve",
         "  improve EXTRASE JUCATE CONDITIE CASTIG [-o FISIER] [--from FISIER]\n"
         "          [--seconds S] [--steps N] [--seed N] [--threads N] [--numbers ...]\n"
         "          [--key P1,...] [--also CONDITIE:CASTIG]... [--stats]\n"
         "      Cauta o desfasurata mai mica, cu aceeasi garantie, pornind de la cea\n"
         "      facuta de make (sau din --from). Se opreste dupa S secunde (implicit\n"
         "      60), dupa N pasi ai fiecarei cautari, la o marime dovedita minima sau\n"
         "      la Ctrl-C, si scrie cea mai buna desfasurata gasita, verificata.\n"
         "      --seed 0..4294967295; un fir (--threads 1), aceeasi samanta si --steps\n"
         "      repeta exact o cautare. --threads cel mult cate nuclee are calculatorul.\n"
         "      Cu --also, desfasurata gasita le respecta pe toate. --stats arata\n"
         "      la sfarsit efortul cautarii (pasi, schimburi cantarite, ...).\n",
         {{{"-o", "--output"}, true},
          {{"--numbers"}, true},
          {{"--key"}, true},
          {{"--also"}, true, true},
          {{"--from"}, true},
          {{"--seconds"}, true},
          {{"--steps"}, true},
          {{"--seed"}, true},
          {{"--threads"}, true},
          {{"--stats"}, false}},
         &Tool::improve},
        {"history",
         "  history FISIER --draws ISTORIC [--numbers N1,N2,...] [--game 6/49|5/40] [--csv]\n"
         "      Verifica desfasurata cu extragerile din ISTORIC (text sau CSV, o\n"
         "      extragere pe linie: o data, daca vrei, apoi numerele in ordinea\n"
         "      extragerii, despartite prin virgule, punct si virgula sau spatii).\n"
         "      Liniile goale, fara numere sau antetul sunt sarite si numarate. Arata\n"
         "      pentru fiecare extragere cate variante au castigat la fiecare\n"
         "      categorie, apoi totalurile; cu --csv: linia, cate o coloana pe\n"
         "      categorie si o ultima linie total.\n",
         {{{"--draws"}, true}, {{"--numbers"}, true}, {{"--game"}, true}, {{"--csv"}, false}},
         &Tool::history},
        {"check",
         "  check FISIER --numbers N1,N2,... --draw D1,D2,... [--game 6/49|5/40]\n"
         "      Arata cate variante au prins 0, 1, ... numere la o extragere, cate au\n"
         "      castigat la fiecare categorie a jocului si variantele cu cele mai\n"
         "      multe numere prinse. Extragerea are toate numerele jocului, in ordinea\n"
         "      extragerii (la 5/40: 6 numere, primele 5 pentru categoria I). Jocul\n"
         "      este cel al variantelor desfasuratei (6 numere: 6/49, 5: 5/40).\n",
         {{{"--numbers"}, true}, {{"--draw"}, true}, {{"--game"}, true}},
         &Tool::check},
    };
    return table;
}

// "make, verify, fill, improve sau check"
std::string commandNames() {
    const auto& table = commands();
    std::string names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        names += (i == 0 ? "" : i + 1 == table.size() ? " sau " : ", ") + std::string(table[i].name);
    }
    return names;
}

std::string helpText() {
    std::string text = "Folosire: wheeltool COMANDA ...\n\n";
    for (const Command& command : commands()) {
        text += command.help;
    }
    return text + "\n"
                  "  --help     acest text\n"
                  "  --version  versiunea\n"
                  "\n"
                  "O optiune se da o singura data (-o si --output sunt aceeasi optiune).\n"
                  "Iesire: 0 reusita (la verify: garantia se respecta), 1 garantia nu se\n"
                  "respecta, 2 argumente gresite sau fisier ilizibil ori gresit.\n";
}

} // namespace

int runWheelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const ToolTerminal& terminal) {
    if (arguments.empty()) {
        err << "wheeltool: lipseste comanda (" << commandNames() << "); vezi wheeltool --help\n";
        return exitUsage;
    }
    const std::string& name = arguments.front();
    if (name == "--help" || name == "-h" || name == "help") {
        out << helpText();
        return exitSuccess;
    }
    if (name == "--version") {
        out << "wheeltool " WHEELTOOL_VERSION "\n";
        return exitSuccess;
    }
    const auto& table = commands();
    const auto command = std::find_if(table.begin(), table.end(), [&](const Command& c) { return name == c.name; });
    if (command == table.end()) {
        err << "wheeltool: comanda necunoscuta: " << shown(name) << " (" << commandNames() << ")\n";
        return exitUsage;
    }
    Tool tool(out, err, terminal);
    try {
        const Arguments split = splitArguments({arguments.begin() + 1, arguments.end()}, command->options);
        return (tool.*(command->run))(split);
    } catch (const UsageError& error) {
        err << "wheeltool: " << error.what() << '\n';
    } catch (const wheel::WheelReadError& error) {
        err << "wheeltool: " << error.what() << '\n';
    }
    return exitUsage;
}

int runWheelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 bool showProgress) {
    return runWheelTool(arguments, out, err, ToolTerminal{showProgress, -1});
}
