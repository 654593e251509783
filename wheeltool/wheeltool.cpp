#include "wheeltool.h"

#include "arguments.h"
#include "budget.h"
#include "commands.h"
#include "joker.h"
#include "pastdraws.h"
#include "prizemoney.h"
#include "streams.h"
#include "wins.h"
#include "writer.h"

#include "wheels/player/library.h"
#include "wheels/cover/cover.h"
#include "wheels/player/document.h"
#include "wheels/cover/guarantee.h"
#include "wheels/search/improve.h"
#include "wheels/search/keysearch.h"
#include "wheels/cover/keys.h"
#include "wheels/player/players.h"
#include "wheels/core/combinatorics.h"
#include "wheels/core/text.h"
#include "wheels/files/wheelfile.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/wheelstore.h"
#include "wheels/cover/bestknown.h"

#include <algorithm>
#include <cassert>
#include <bit>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iomanip>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace {

using wheel::CoverParameters;
using wheel::TicketMask;
using namespace wheeltool;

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

class Tool;

// What runs each command of the table (commands.h).
struct CommandRun {
    std::string_view name;
    int (Tool::*run)(const Arguments&);
};

// ---------------------------------------------------------------- commands

class Tool {
public:
    Tool(std::ostream& out, std::ostream& err, const ToolTerminal& terminal)
        : out_(out), err_(err), terminal_(terminal), input_(terminal.input), writer_(out, err) {}

    int make(const Arguments& arguments) {
        if (arguments.operands.size() != 4) {
            throw UsageError("make cere EXTRASE JUCATE CONDITIE CASTIG, de exemplu: wheeltool make 6 12 5 4");
        }
        CoverParameters p = parametersOf(arguments.operands);
        addFurtherGuarantees(arguments, p);
        keys_ = arguments.has("--key") ? keysOf(*arguments.value("--key"), p) : 0;
        writer_.prepare(arguments, p);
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
        return writer_.write(p, tickets, keys_, {}, arguments, false);
    }

    int best(const Arguments& arguments) {
        if (arguments.operands.size() != 4) {
            throw UsageError("best cere EXTRASE JUCATE CONDITIE CASTIG, de exemplu: wheeltool best 6 15 6 4");
        }
        const CoverParameters p = parametersOf(arguments.operands);
        writer_.prepare(arguments, p);
        const wheel::BestWheel best = wheel::bestWheel(wheel::playerWheelFolder(), p);
        err_ << sourceText(p, best) << '\n';
        return writer_.write(p, best.tickets, 0, {}, arguments, false);
    }

    int improve(const Arguments& arguments) {
        const ImproveRequest request = improveRequest(arguments);
        const std::vector<TicketMask> start = startWheel(request, arguments);
        writer_.checkWritable(arguments, terminal_.outputDescriptor);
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
        const int code = writer_.write(request.parameters, best, keys_, startNumbers_, arguments, true, startJokers_);
        err_ << wheel::quantityText(static_cast<std::int64_t>(best.size()), "varianta", "variante") << " (la start "
             << start.size() << "), " << std::fixed << std::setprecision(1) << elapsed.count() << " secunde";
        if (code == exitSuccess) {
            const auto file = outputFile(arguments);
            err_ << "; scrisa " << (file ? "in " + shown(*file) : std::string("la iesirea standard"));
        }
        err_ << "\n";
        if (arguments.has("--stats")) {
            printEffort(request.parameters, best);
        }
        return code;
    }

    // What the searches did (--stats), counted by them: comparable between
    // runs and machines where the seconds are not.
    void printEffort(const CoverParameters& p, const std::vector<TicketMask>& best) {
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
        // The shadow: the prize-sets some ticket holds, of all of them.
        const std::int64_t shadow = wheel::shadowSize(p.played, p.prize, best);
        const std::int64_t all = wheel::choose(p.played, p.prize);
        err_ << "Umbra desfasuratei: " << wheel::decimalText(shadow) << " din " << wheel::decimalText(all)
             << " combinatii de " << p.prize << " numere (" << shadow * 100 / all << "%)\n";
    }

    int verify(const Arguments& arguments) {
        if (arguments.operands.size() != 1) {
            throw UsageError("verify cere un FISIER, de exemplu: wheeltool verify roata.txt");
        }
        const std::string& fileName = arguments.operands[0];
        wheel::WheelDocument read = input_.document(fileName);
        if (const auto numbers = arguments.value("--numbers")) {
            read.numbers = numbersOf(*numbers,
                                     {read.parameters.played, gameOf(arguments, read.parameters.drawn, *read.game).highest},
                                     "--numbers");
        }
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
            throw UsageError(shownFile(fileName) + ": " + error + " (dati --condition si --prize)");
        }
        addFurtherGuarantees(arguments, p);
        checkConditionsFit(p, gameOf(arguments, p.drawn, *read.game));
        const TicketMask keys = arguments.has("--key") ? keysOf(*arguments.value("--key"), p) : read.keys;
        if (const std::string error = wheel::keyError(p, keys); !error.empty()) {
            throw UsageError(shownFile(fileName) + ": " + error);
        }

        const wheel::Game& game = gameOf(arguments, read.parameters.drawn, *read.game);
        const wheel::PrizeAmounts amounts = amountsOf(arguments, game, read.amounts);
        const wheel::Bani price = priceOf(arguments);
        const bool csv = arguments.has("--csv");
        if (csv) {
            out_ << "garantia,numere prinse,combinatii\n";
        } else {
            out_ << "Desfasurata: " << read.tickets.size() << " variante de " << p.drawn << " din " << p.played
                 << " numere jucate\n";
        }
        const std::vector<wheel::Guarantee> guarantees = wheel::guaranteesOf(p);
        int failed = 0;
        for (const wheel::Guarantee g : guarantees) {
            const bool met = csv ? verifyAsCsv(wheel::withOnly(p, g), keys, read.tickets)
                                 : verifyOne(wheel::withOnly(p, g), keys, read, holesShown);
            failed += met ? 0 : 1;
        }
        if (guarantees.size() > 1 && !csv) {
            out_ << (failed == 0 ? "Toate cele " + wheel::decimalText(static_cast<std::int64_t>(guarantees.size())) +
                                       " garantii se respecta.\n"
                                 : wheel::decimalText(failed) + " din " +
                                       wheel::decimalText(static_cast<std::int64_t>(guarantees.size())) +
                                       " garantii NU se respecta.\n");
        }
        if (!csv) {
            writeExpectedReturn(out_, game, amounts, static_cast<std::int64_t>(read.tickets.size()), price);
        }
        return failed == 0 ? exitSuccess : exitGuaranteeFails;
    }

    int fill(const Arguments& arguments) {
        if (arguments.operands.empty()) {
            throw UsageError("fill cere un FISIER si numerele tale, de exemplu: wheeltool fill roata.txt 3 8 12 ...");
        }
        const wheel::WheelDocument read = input_.document(arguments.operands[0]);
        std::string given;
        for (std::size_t i = 1; i < arguments.operands.size(); ++i) {
            given += arguments.operands[i] + " ";
        }
        if (const auto numbers = arguments.value("--numbers")) {
            if (arguments.operands.size() > 1) {
                throw UsageError("numerele tale se dau o singura data: ca NUMAR... sau cu --numbers");
            }
            given = *numbers;
        }
        const wheel::Game& game = gameOf(arguments, read.parameters.drawn, *read.game);
        const auto numbers = given.empty() && !read.numbers.empty()
                                 ? read.numbers
                                 : numbersOf(given, {read.parameters.played, game.highest},
                                             arguments.has("--numbers") ? "--numbers" : "numerele tale");
        const std::vector<int> jokers = jokersOf(arguments, game, read.jokers);
        out_ << ticketsWithJokers(read.tickets, numbers, jokers, arguments.has("--csv") ? "," : " ");
        return exitSuccess;
    }

    int budget(const Arguments& arguments) { return runBudget(arguments, out_, err_); }
    int library(const Arguments& arguments) { return runLibrary(arguments, out_); }

    int check(const Arguments& arguments) {
        if (arguments.operands.size() != 1 || !arguments.has("--draw")) {
            throw UsageError("check cere un FISIER si --draw (si --numbers, daca fisierul nu are numerele tale), "
                             "de exemplu: wheeltool check roata.txt --numbers 3,8,12,... --draw 8,12,17,30,33,44");
        }
        const wheel::WheelDocument read = input_.document(arguments.operands[0]);
        const CoverParameters& p = read.parameters;
        const wheel::Game& game = gameOf(arguments, p.drawn, *read.game);
        if (!arguments.has("--numbers") && read.numbers.empty()) {
            throw UsageError(shownFile(arguments.operands[0]) + ": fisierul nu are numerele tale; dati --numbers");
        }
        const auto numbers = arguments.has("--numbers")
                                 ? numbersOf(*arguments.value("--numbers"), {p.played, game.highest}, "--numbers")
                                 : read.numbers;
        const std::vector<int> jokers = jokersOf(arguments, game, read.jokers);
        const wheel::TypedDraw typed = drawOf(*arguments.value("--draw"), game);
        const std::vector<int>& draw = typed.numbers;
        std::vector<int> sorted = draw;
        std::sort(sorted.begin(), sorted.end());

        const wheel::DrawResult result = wheel::checkDraw(game, read.tickets, numbers, draw, jokers, typed.joker);
        if (arguments.has("--csv")) {
            writeCheckCsv(game, read.tickets, numbers, result, jokers);
            return exitSuccess;
        }
        out_ << "Extragerea: " << wheel::joinNumbers(wheel::drawOrderMatters(game) ? draw : sorted, " ")
             << (wheel::drawOrderMatters(game) ? " (in ordinea extragerii)" : "");
        if (game.jokerHighest > 0) {
            out_ << ", Joker " << typed.joker << "\n"
                 << (jokers.empty() ? std::string("Nicio varianta nu joaca un numar Joker (dati --joker)")
                                    : "Numerele Joker jucate, pe rand: " + wheel::joinNumbers(jokers, " "));
        }
        out_ << "\n";
        out_ << "Variante dupa numerele prinse:\n";
        for (int j = p.drawn; j >= 0; --j) {
            out_ << "  " << std::left << std::setw(10) << wheel::quantityText(j, "numar", "numere") + ":" << std::right
                 << std::setw(7) << result.byMatches[static_cast<std::size_t>(j)] << "\n";
        }
        out_ << "Variante castigatoare, " << game.name << ":\n";
        const int nameWidth = categoryNameWidth(game);
        for (std::size_t c = 0; c < game.categories.size(); ++c) {
            const std::string name = wheel::categoryText(game, static_cast<int>(c)) + ":";
            out_ << "  " << std::left << std::setw(nameWidth) << name << std::right << std::setw(7) << result.byCategory[c]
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
                out_ << "  varianta " << i + 1 << ": " << wheel::joinNumbers(ticket, " ");
                if (!jokers.empty()) {
                    out_ << " + Joker " << wheel::ticketJoker(jokers, i);
                }
                out_ << "   (prinse: " << wheel::joinNumbers(caught, " ") << ")";
                if (result.categories[i] >= 0) {
                    out_ << "   " << wheel::categoryText(game, result.categories[i]);
                }
                out_ << "\n";
            }
        }
        return exitSuccess;
    }

    int wins(const Arguments& arguments) { return winsCommand(arguments, input_, out_, err_, terminal_.showProgress); }

    int history(const Arguments& arguments) { return historyCommand(arguments, input_, out_, err_); }

    int stats(const Arguments& arguments) { return statsCommand(arguments, input_, out_, err_); }


private:
    // The report of verify on one guarantee; whether it holds.
    bool verifyOne(const CoverParameters& p, TicketMask keys, const wheel::WheelDocument& read,
                   std::size_t holesShown) {
        const wheel::GuaranteeReport report = wheel::checkKeyGuarantee(p, keys, read.tickets, holesShown);
        out_ << "Garantia: " << wheel::guaranteeText(p, wheel::GuaranteeWords::counts, read.game);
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
        writer_.prepare(arguments, request.parameters);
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
        wheel::WheelDocument read = input_.document(*from);
        if (read.parameters.drawn != p.drawn || read.parameters.played != p.played) {
            throw UsageError(shownFile(*from) + ": desfasurata are " + wheel::decimalText(read.parameters.drawn) +
                             " numere pe varianta din " + wheel::decimalText(read.parameters.played) + ", nu " +
                             wheel::decimalText(p.drawn) + " din " + wheel::decimalText(p.played));
        }
        if (!arguments.has("--key")) {
            keys_ = read.keys;
        }
        for (std::size_t i = 0; i < read.tickets.size(); ++i) {
            if ((read.tickets[i] & keys_) != keys_) {
                throw UsageError(shownFile(*from) + ": varianta " + std::to_string(i + 1) + " nu are toate cheile");
            }
        }
        if (const auto failed = failedGuarantee(p, read.tickets)) {
            throw UsageError(shownFile(*from) + ": nu respecta garantia " +
                             wheel::guaranteeText(wheel::withOnly(p, failed->first), wheel::GuaranteeWords::counts) +
                             " (" + wheel::decimalText(failed->second.holes) + " goluri, primul " +
                             wheel::ticketText(failed->second.firstHoles.front()) + ")");
        }
        startNumbers_ = read.numbers;
        startJokers_ = read.jokers;
        writer_.takeGameOf(*read.game, p, arguments);
        return std::move(read.tickets);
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

    // verify --csv: the best-match table of one guarantee, a line per count
    // of matches; whether it holds.
    bool verifyAsCsv(const CoverParameters& p, TicketMask keys, std::span<const TicketMask> tickets) {
        const wheel::GuaranteeReport report = wheel::checkKeyGuarantee(p, keys, tickets, 0);
        for (int j = std::min(p.drawn, p.condition); j >= 0; --j) {
            out_ << p.prize << '/' << p.condition << ',' << j << ',' << report.bestMatch[static_cast<std::size_t>(j)]
                 << '\n';
        }
        return report.holes == 0;
    }

    // check --csv: a line per ticket, with its numbers, how many were drawn
    // and the category it wins (empty for none).
    void writeCheckCsv(const wheel::Game& game, std::span<const TicketMask> tickets, std::span<const int> numbers,
                       const wheel::DrawResult& result, std::span<const int> jokers) {
        out_ << "varianta";
        for (int i = 1; i <= game.ticketSize; ++i) {
            out_ << ",numarul " << i;
        }
        out_ << (game.jokerHighest > 0 ? ",joker" : "") << ",prinse,categoria\n";
        for (std::size_t i = 0; i < tickets.size(); ++i) {
            out_ << i + 1 << ',' << wheel::joinNumbers(wheel::ticketNumbers(tickets[i], numbers), ",") << ',';
            if (game.jokerHighest > 0) {
                // Empty when the ticket plays no Joker number.
                out_ << (jokers.empty() ? std::string() : wheel::decimalText(wheel::ticketJoker(jokers, i))) << ',';
            }
            out_ << result.matches[i] << ','
                 << (result.categories[i] >= 0 ? game.categories[static_cast<std::size_t>(result.categories[i])].name
                                               : std::string_view())
                 << '\n';
        }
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

    std::ostream& out_;
    std::ostream& err_;
    ToolTerminal terminal_;
    Input input_;
    WheelWriter writer_; // make's, best's and improve's wheel
    std::vector<int> startNumbers_; // the player's numbers of improve's --from document
    std::vector<int> startJokers_;  // ... and its Joker numbers
    TicketMask keys_ = 0;           // make's and improve's key positions
    std::size_t built_ = 0;         // improve: the wheel built from smaller ones it went on from, 0 for none
    wheel::SearchEffort effort_;    // improve: what the search did, for --stats
    bool builtFromCircles_ = false; // ... built from the circles of an inversive plane instead
};

const std::vector<CommandRun>& commandRuns() {
    static const std::vector<CommandRun> table = {
        {"make", &Tool::make},       {"best", &Tool::best},   {"improve", &Tool::improve},
        {"verify", &Tool::verify},   {"fill", &Tool::fill},   {"history", &Tool::history},
        {"check", &Tool::check},     {"stats", &Tool::stats},
        {"wins", &Tool::wins},
        {"budget", &Tool::budget},   {"library", &Tool::library},
    };
    return table;
}

} // namespace

int runWheelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const ToolTerminal& terminal) {
    if (arguments.empty()) {
        err << "wheeltool: lipseste comanda (" << commandNames() << "); vezi wheeltool --help\n";
        return exitUsage;
    }
    const std::string& name = arguments.front();
    if (name == "--help" || name == "-h" || (name == "help" && arguments.size() == 1)) {
        out << helpText();
        return exitSuccess;
    }
    if (name == "--version") {
        out << "wheeltool " WHEELTOOL_VERSION "\n";
        return exitSuccess;
    }
    // "help COMMAND" and "COMMAND --help" alike: that command's part.
    const bool helpAsked = name == "help";
    const std::string& commandName = helpAsked ? arguments[1] : name;
    const CommandSpec* command = findCommand(commandName);
    if (command == nullptr) {
        err << "wheeltool: comanda necunoscuta: " << shown(commandName) << " (" << commandNames() << ")\n";
        return exitUsage;
    }
    const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
    if (helpAsked || asksForHelp(words)) {
        if (helpAsked && arguments.size() > 2) {
            err << "wheeltool: help ia o singura COMANDA\n";
            return exitUsage;
        }
        out << commandHelp(*command);
        return exitSuccess;
    }
    const auto& runs = commandRuns();
    const auto run = std::find_if(runs.begin(), runs.end(), [&](const CommandRun& r) { return r.name == commandName; });
    assert(run != runs.end()); // every command of the table has its run
    Tool tool(out, err, terminal);
    try {
        return (tool.*(run->run))(splitArguments(words, command->options));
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
