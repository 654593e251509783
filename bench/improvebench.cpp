// improvebench [--seconds S] [--seed N] [--threads N] [--kind mixed|flat|symmetric|subsets|tabu]
//              [--only D-P-C-T[,D-P-C-T...]] [--constructions 0|1]
// improvebench --constructed-library
//
// Runs the wheel improvement from the greedy wheel on published lotto-design
// targets and prints, per case, the size reached against the best known size,
// the seconds taken, the steps the searches counted (SearchEffort) with
// steps per second, and the shadows (the prize-sets some ticket holds) of
// the start and of the wheel reached, with the latter's share of all. --only runs the cases listed ("6-24-6-4": drawn, played,
// condition, prize; commas between several).
//
// --constructed-library lists, for every wheel of the shipped library with a
// prize of 3 or more, the cheapest construction from the pieces at hand
// (the library's and the pieces folder's wheels, or the greedy's), the size
// of the wheel built from it (pieces not searched further) against the
// library's, and whether it is valid: which construction gives which wheel.

#include "wheels/core/combinatorics.h"
#include "wheels/cover/bestknown.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/sources/library.h"
#include "wheels/search/construct.h"
#include "wheels/search/improve.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

int listConstructedLibrary() {
    std::printf("%-10s %7s %7s %7s  %s\n", "cell", "library", "greedy", "built", "construction");
    const std::atomic<bool> never{false};
    wheel::ImproveOptions pieces;
    pieces.threads = 1;
    pieces.steps = 1;
    pieces.constructions = false;
    pieces.readyWheels = [](const wheel::CoverParameters& cell) { return wheel::readyWheel(cell); };
    for (const wheel::LibraryWheel& entry : wheel::libraryWheels()) {
        const auto& p = entry.parameters;
        if (p.prize < 3) {
            continue;
        }
        const std::size_t greedy = wheel::makeWheel(p).size();
        const auto construction = wheel::cheapestConstruction(p, greedy, pieces.readyWheels, [] { return false; });
        const std::string cell = std::to_string(p.drawn) + "-" + std::to_string(p.played) + "-" +
                                 std::to_string(p.condition) + "-" + std::to_string(p.prize);
        if (!construction) {
            std::printf("%-10s %7zu %7zu %7s  -\n", cell.c_str(), entry.tickets.size(), greedy, "-");
            continue;
        }
        const auto built = wheel::buildConstruction(p, *construction, pieces, never);
        const bool valid = wheel::checkGuarantee(p, built, 0).holes == 0;
        std::printf("%-10s %7zu %7zu %7zu  %s%s\n", cell.c_str(), entry.tickets.size(), greedy, built.size(),
                    wheel::constructionText(*construction).c_str(), valid ? "" : "  INVALID");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--constructed-library") == 0) {
        return listConstructedLibrary();
    }
    wheel::ImproveOptions options;
    options.threads = wheel::maxUsefulThreads();
    options.readyWheels = [](const wheel::CoverParameters& cell) { return wheel::readyWheel(cell); };
    std::string only;
    bool fromLibrary = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) {
            options.seconds = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            options.seed = static_cast<std::uint32_t>(std::atol(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--kind") == 0) {
            const std::string kind = argv[i + 1];
            options.kind = kind == "flat"        ? wheel::SearchKind::flat
                           : kind == "symmetric" ? wheel::SearchKind::symmetric
                           : kind == "subsets"   ? wheel::SearchKind::subsets
                           : kind == "tabu"      ? wheel::SearchKind::tabu
                                                 : wheel::SearchKind::mixed;
        } else if (std::strcmp(argv[i], "--only") == 0) {
            only = std::string(",") + argv[i + 1] + ",";
        } else if (std::strcmp(argv[i], "--constructions") == 0) {
            options.constructions = std::atoi(argv[i + 1]) != 0;
        } else if (std::strcmp(argv[i], "--start") == 0) {
            fromLibrary = std::strcmp(argv[i + 1], "library") == 0;
        } else if (std::strcmp(argv[i], "--threads") == 0) {
            options.threads = std::clamp(std::atoi(argv[i + 1]), 1, wheel::maxUsefulThreads());
        } else {
            std::fprintf(stderr, "usage: improvebench [--seconds S] [--seed N] [--threads N] "
                                 "[--kind mixed|flat|symmetric|subsets|tabu] [--only D-P-C-T,...] "
                                 "[--constructions 0|1] [--start greedy|library]\n");
            return 2;
        }
    }
    std::printf("%-10s %7s %7s %10s %7s %8s %12s %10s %9s %9s %7s\n", "case", fromLibrary ? "start" : "greedy", "reached",
                "best known", "ratio", "seconds", "steps", "steps/s", "shadow<", "shadow", "of all");
    const std::atomic<bool> never{false};
    for (const wheel::KnownWheel& c : wheel::knownWheels()) {
        const auto& p = c.parameters;
        const std::string cell = std::to_string(p.drawn) + "-" + std::to_string(p.played) + "-" +
                                 std::to_string(p.condition) + "-" + std::to_string(p.prize);
        if (!only.empty() && only.find("," + cell + ",") == std::string::npos) {
            continue;
        }
        // The shipped library's wheel where asked and present: longer runs go on from it.
        std::vector<wheel::TicketMask> start = fromLibrary ? wheel::libraryWheel(p) : std::vector<wheel::TicketMask>{};
        if (start.empty()) {
            start = wheel::makeWheel(p);
        }
        const auto begun = std::chrono::steady_clock::now();
        wheel::SearchEffort effort;
        const auto best = wheel::improveWheel(p, start, options, never,
                                              [&](const wheel::ImproveProgress& now) { effort = now.effort; });
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begun;
        const bool valid = wheel::checkGuarantee(p, best, 0).holes == 0;
        // The shadows (the prize-sets some ticket holds) of the start and of the wheel reached, and the
        // latter's share of all prize-sets.
        const std::int64_t shadowBefore = wheel::shadowSize(p.played, p.prize, start);
        const std::int64_t shadow = wheel::shadowSize(p.played, p.prize, best);
        std::printf("%-10s %7zu %7zu %10d %7.3f %8.1f %12llu %10.0f %9lld %9lld %6.1f%%%s\n", cell.c_str(), start.size(),
                    best.size(), c.size, static_cast<double>(best.size()) / c.size, elapsed.count(),
                    static_cast<unsigned long long>(effort.steps), static_cast<double>(effort.steps) / elapsed.count(),
                    static_cast<long long>(shadowBefore), static_cast<long long>(shadow),
                    100.0 * static_cast<double>(shadow) / static_cast<double>(wheel::choose(p.played, p.prize)),
                    valid ? "" : "  INVALID");
        std::fflush(stdout);
    }
    return 0;
}
