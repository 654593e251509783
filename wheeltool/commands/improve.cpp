// wheeltool improve: a smaller wheel with the same guarantees, searched for
// until a time, a count of steps, a proven least size or a signal; checked,
// kept for best, and written so that nothing found is lost.

#include "commands.h"

#include "wheels/core/combinatorics.h"
#include "wheels/core/numbertext.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/games/words.h"
#include "wheels/player/sources/library.h"
#include "wheels/player/sources/wheelstore.h"
#include "wheels/search/improve.h"
#include "wheels/search/keysearch.h"

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <ostream>
#include <span>

namespace wheeltool {
namespace {

using wheel::CoverParameters;
using wheel::TicketMask;

// Set by SIGINT, SIGTERM and SIGHUP from improve's search to its written
// wheel: the first stops the search; none ends the program before the wheel
// is written. From the second on, the program ends by the last one once it
// is (endingSignal).
std::atomic<bool> stopRequested{false};
std::atomic<int> stopSignals{0};
std::atomic<int> lastStopSignal{0};

extern "C" void requestStop(int signal) {
    stopRequested.store(true);
    lastStopSignal.store(signal);
    stopSignals.fetch_add(1);
}

// Takes the signals that end a program from a terminal or a session over
// for as long as it lives.
class StopOnSignals {
public:
    StopOnSignals() {
        stopRequested.store(false);
        stopSignals.store(0);
        struct sigaction action {};
        action.sa_handler = requestStop;
        action.sa_flags = SA_RESTART; // a write under way goes on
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

// The first guarantee of `p` the tickets fail (with `keys` on every
// ticket), with its first hole.
std::optional<std::pair<wheel::Guarantee, wheel::GuaranteeReport>>
failedGuarantee(const CoverParameters& p, TicketMask keys, std::span<const TicketMask> tickets) {
    for (const wheel::Guarantee g : wheel::guaranteesOf(p)) {
        CoverParameters one = wheel::withOnly(p, g);
        auto report = wheel::checkKeyGuarantee(one, keys, tickets, 1);
        if (report.holes > 0) {
            return std::pair{g, std::move(report)};
        }
    }
    return std::nullopt;
}

// One run of improve: what it was asked, what it started from and what
// the search reported.
class Improvement {
public:
    Improvement(Tool& tool, const Arguments& arguments) : tool_(tool), arguments_(arguments) {}

    int run() {
        request();
        const std::vector<TicketMask> start = startWheel();
        sayLibraryProblems(tool_.err); // before a search of minutes
        tool_.writer.checkWritable(arguments_, tool_.terminal.outputDescriptor);
        // Through the check, the store and the writing as well: a Ctrl-C
        // after the search has ended must not lose what it found.
        const StopOnSignals signals;
        const auto begun = std::chrono::steady_clock::now();
        const std::vector<TicketMask> best = checked(start, search(start));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begun;
        std::ostream& err = tool_.err;
        if (built_ != 0) {
            err << "wheeltool: am pornit de la o desfasurata construita din "
                << (builtFromCircles_ ? "cercurile unui plan inversiv (" : "desfasurate mai mici (")
                << wheel::groupedText(static_cast<std::int64_t>(built_)) << " variante)\n";
        }
        if (keys_ == 0 && parameters_.also.empty() &&
            wheel::storeWheel(wheel::playerWheelFolder(), parameters_, best)) {
            err << "wheeltool: pastrata printre desfasuratele tale (wheeltool best o da de acum inainte)\n";
        }
        const int code = tool_.writer.write(parameters_, best, keys_, startNumbers_, arguments_, true, startJokers_);
        err << wheel::groupedQuantityText(static_cast<std::int64_t>(best.size()), "varianta", "variante")
            << " (la start " << wheel::groupedText(static_cast<std::int64_t>(start.size())) << "), "
            << wheel::commaText(elapsed.count(), 1) << " secunde";
        if (code == exitSuccess) {
            const auto file = outputFile(arguments_);
            err << "; scrisa " << (file ? "in " + shown(*file) : std::string("la iesirea standard"));
        }
        err << "\n";
        if (arguments_.has("--stats")) {
            printEffort(best);
        }
        return code;
    }

private:
    // The parameters and the search's options, each checked.
    void request() {
        if (arguments_.operands.size() != 4) {
            throw UsageError("improve cere EXTRASE JUCATE CONDITIE CASTIG, de exemplu: wheeltool improve 6 15 6 4");
        }
        parameters_ = parametersOf(arguments_.operands);
        options_.readyWheels = [](const wheel::CoverParameters& cell) { return wheel::readyWheel(cell); };
        addFurtherGuarantees(arguments_, parameters_);
        keys_ = arguments_.has("--key") ? keysOf(*arguments_.value("--key"), parameters_) : 0;
        tool_.writer.prepare(arguments_, parameters_);
        const int cores = wheel::maxUsefulThreads();
        options_.threads = cores;
        if (const auto seconds = arguments_.value("--seconds")) {
            options_.seconds = static_cast<double>(wholeNumber(*seconds, "--seconds", 0, 1'000'000'000));
        }
        if (const auto seed = arguments_.value("--seed")) {
            options_.seed = static_cast<std::uint32_t>(wholeNumber(*seed, "--seed", 0, 4'294'967'295));
        }
        if (const auto steps = arguments_.value("--steps")) {
            options_.steps = static_cast<std::uint64_t>(wholeNumber(*steps, "--steps", 1, 1'000'000'000'000'000));
        }
        if (const auto threads = arguments_.value("--threads")) {
            const auto wanted = wholeNumber(*threads, "--threads", 1, 1'000'000);
            options_.threads = static_cast<int>(std::min<std::int64_t>(wanted, cores));
            if (wanted > cores) {
                tool_.err << "wheeltool: --threads: calculatorul are " << cores << (cores == 1 ? " nucleu" : " nuclee")
                          << "; folosesc " << cores << ", nu " << wanted << "\n";
            }
        }
    }

    // The wheel the search starts from: --from, checked, or the greedy's.
    std::vector<TicketMask> startWheel() {
        const CoverParameters& p = parameters_;
        const auto from = arguments_.value("--from");
        if (!from) {
            // The smallest wheel the player has (kept for one guarantee), or the greedy's.
            return keys_ == 0 && p.also.empty() ? wheel::bestWheel(wheel::playerWheelFolder(), p).tickets
                                                : wheel::makeKeyWheel(p, keys_);
        }
        wheel::WheelDocument read = tool_.input.document(*from);
        if (read.parameters.drawn != p.drawn || read.parameters.played != p.played) {
            throw UsageError(shownFile(*from) + ": desfasurata are " + wheel::decimalText(read.parameters.drawn) +
                             " numere pe varianta din " + wheel::decimalText(read.parameters.played) + ", nu " +
                             wheel::decimalText(p.drawn) + " din " + wheel::decimalText(p.played));
        }
        if (!arguments_.has("--key")) {
            keys_ = read.keys;
        }
        for (std::size_t i = 0; i < read.tickets.size(); ++i) {
            if ((read.tickets[i] & keys_) != keys_) {
                throw UsageError(shownFile(*from) + ": varianta " + std::to_string(i + 1) + " nu are toate cheile");
            }
        }
        if (const auto failed = failedGuarantee(p, keys_, read.tickets)) {
            throw UsageError(shownFile(*from) + ": nu respecta garantia " +
                             wheel::guaranteeText(wheel::withOnly(p, failed->first), wheel::GuaranteeWords::counts) +
                             " (" + wheel::decimalText(failed->second.holes) + " goluri, primul " +
                             wheel::ticketText(failed->second.firstHoles.front()) + ")");
        }
        startNumbers_ = read.numbers;
        startJokers_ = read.jokers;
        tool_.writer.takeGameOf(*read.game, p, arguments_);
        return std::move(read.tickets);
    }

    // The search, stopped by the time, the steps, a minimal size or a signal,
    // with its progress on a terminal.
    std::vector<TicketMask> search(const std::vector<TicketMask>& start) {
        const bool showProgress = tool_.terminal.showProgress;
        auto best = wheel::improveKeyWheel(parameters_, keys_, start, options_, stopRequested,
                                           [&](const wheel::ImproveProgress& now) {
                                               built_ = now.built;
                                               effort_ = now.effort;
                                               threads_ = now.threads;
                                               builtFromCircles_ = now.circles;
                                               if (showProgress) {
                                                   tool_.err
                                                       << "\rcel mai bun: "
                                                       << wheel::groupedText(static_cast<std::int64_t>(now.best))
                                                       << " variante (la start "
                                                       << wheel::groupedText(static_cast<std::int64_t>(now.start))
                                                       << "), " << static_cast<int>(now.seconds) << " s" << std::flush;
                                               }
                                           });
        if (showProgress) {
            tool_.err << "\r\033[K" << std::flush;
        }
        if (threads_ != 0 && threads_ < options_.threads) {
            tool_.err << "wheeltool: doar " << threads_ << " din " << options_.threads
                      << " fire de cautare au putut porni (prea putina memorie); am cautat cu atatea\n";
        }
        return best;
    }

    // Never writes a wheel that fails the exact check.
    std::vector<TicketMask> checked(const std::vector<TicketMask>& start, std::vector<TicketMask> best) {
        if (failedGuarantee(parameters_, keys_, best)) {
            tool_.err << "wheeltool: eroare interna: desfasurata gasita nu respecta garantia; scriu cea de start\n";
            return start;
        }
        return best;
    }

    // What the searches did (--stats), counted by them: comparable between
    // runs and machines where the seconds are not.
    void printEffort(const std::vector<TicketMask>& best) {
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
        tool_.err << "Efortul cautarii:\n";
        if (threads_ != 0) {
            tool_.err << "  fire de cautare: " << threads_;
            if (threads_ < options_.threads) {
                tool_.err << " (din " << options_.threads << " cerute; celelalte nu au putut porni)";
            }
            tool_.err << "\n";
        }
        for (const auto& [label, value] : rows) {
            tool_.err << "  " << label << ": " << wheel::groupedText(static_cast<std::int64_t>(value)) << "\n";
        }
        // The shadow: the prize-sets some ticket holds, of all of them.
        const std::int64_t shadow = wheel::shadowSize(parameters_.played, parameters_.prize, best);
        const std::int64_t all = wheel::choose(parameters_.played, parameters_.prize);
        tool_.err << "Umbra desfasuratei: " << wheel::groupedText(shadow) << " din " << wheel::groupedText(all)
                  << " combinatii de " << parameters_.prize << " numere (" << shadow * 100 / all << "%)\n";
    }

    Tool& tool_;
    const Arguments& arguments_;
    CoverParameters parameters_;
    wheel::ImproveOptions options_;
    TicketMask keys_ = 0;           // the key positions
    std::vector<int> startNumbers_; // the player's numbers of the --from document
    std::vector<int> startJokers_;  // ... and its Joker numbers
    std::size_t built_ = 0;         // the wheel built from smaller ones the search went on from, 0 for none
    bool builtFromCircles_ = false; // ... built from the circles of an inversive plane instead
    wheel::SearchEffort effort_;    // what the search did, for --stats
    int threads_ = 0;               // ... and on how many threads; 0 when no search ran
};

} // namespace

int runImprove(Tool& tool, const Arguments& arguments) { return Improvement(tool, arguments).run(); }

} // namespace wheeltool

int endingSignal() { return wheeltool::stopSignals.load() > 1 ? wheeltool::lastStopSignal.load() : 0; }
