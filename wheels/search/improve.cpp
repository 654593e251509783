// Smaller wheels: the threads of the local search (wheels/search/localsearch.h)
// over targets, flat and symmetric, and over t-subsets, the annealing of the
// wheels symmetric searches complete (wheels/search/anneal.h), and the
// wheels built first from smaller ones or from the circles of a plane.
// docs/improve.md explains each.

#include "wheels/search/improve.h"

#include "wheels/core/combinatorics.h"
#include "wheels/cover/bounds.h"
#include "wheels/cover/guarantee.h"
#include "wheels/search/anneal.h"
#include "wheels/search/construct.h"
#include "wheels/search/orbitcover.h"
#include "wheels/search/plane.h"
#include "wheels/search/subsetsearch.h"
#include "wheels/search/targetsearch.h"
#include "wheels/search/tuning.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <new>
#include <optional>
#include <thread>
#include <utility>

namespace wheel {

namespace {

// The symmetries a symmetric search tries in turn for `played` positions
// and a start wheel of `tickets`: one cycle of them all and two cycles of
// half of them, the two that did best on the cases measured, then three
// cycles, one of all but one and four cycles, each at least 3 long. One
// cycle of all comes first for a start wheel of many tickets per position
// (a minute allows few steps there, and it did best), two halves first for
// one of few (docs/improve.md, "Which permutations").
std::vector<Permutation> symmetriesFor(int played, std::size_t tickets) {
    std::vector<std::pair<int, int>> order{{2, played / 2}, {3, played / 3}, {1, played - 1}, {4, played / 4}};
    const bool manyPerPosition = tickets >= tuning::wholeCycleFirstFrom * static_cast<std::size_t>(played);
    order.insert(order.begin() + (manyPerPosition ? 0 : 1), {1, played});
    std::vector<Permutation> all;
    for (const auto& [cycles, length] : order) {
        if (length >= 3) {
            all.push_back(Permutation::ofCycles(cycles, length));
        }
    }
    return all;
}

// Anneals a wheel a symmetric search completed (docs/improve.md,
// "Annealing"): cut below the best, random swaps cover it again, and each
// wheel smaller than the best is published and cut in turn, until
// annealFirst moves made none, or annealStall once one was made. True when
// it published a wheel.
bool runAnnealing(const CoverParameters& p, std::vector<TicketMask> from, std::uint32_t seed, Shared& shared,
                  std::int64_t lowerBound, const Limits& limits) {
    Annealing annealing(p, std::move(from), seed, [&] { return limits.reached(); });
    if (!annealing.ready()) {
        return false;
    }
    SearchEffort effort;
    effort.annealings = 1;
    std::uint64_t movesAdded = 0;
    const auto addEffort = [&] {
        effort.annealMoves = annealing.moves() - movesAdded;
        movesAdded = annealing.moves();
        shared.effort.add(effort);
        effort = {};
    };
    bool published = false;
    std::uint64_t lastBetter = 0;
    std::uint64_t patience = tuning::annealFirst;
    while (!limits.reached() && annealing.moves() - lastBetter <= patience) {
        if (annealing.uncovered() == 0) {
            if (offer(shared, annealing.tickets().size(), lowerBound, [&] { return annealing.tickets(); }, false)) {
                published = true;
                lastBetter = annealing.moves();
                patience = tuning::annealStall;
            }
            if (shared.done.load()) {
                addEffort();
                return true;
            }
        }
        // Below the best, its own or another thread's; each drop walks every
        // ticket's neighbourhood, so the limits are looked at between drops
        // and, through the annealing's stop, within one.
        while (annealing.tickets().size() >= shared.bestSize.load() && annealing.tickets().size() > 1) {
            if (limits.reached() || !annealing.dropTicket()) {
                addEffort();
                return published;
            }
        }
        if (annealing.uncovered() == 0) {
            continue; // the dropped ticket covered nothing alone
        }
        annealing.anneal(tuning::annealChunk, tuning::annealTemperature);
        addEffort();
    }
    addEffort();
    return published;
}

// Which one-ticket-at-a-time search a flat thread runs.
enum class FlatMethod {
    weighted, // Search<false>: every swap weighed over the targets it touches
    subsets,  // SubsetSearch, weighted: swaps weighed over t-subsets
    tabu,     // SubsetSearch, unweighted tabu
};

// The flat method of `kind` on this cell: the searches over t-subsets only
// where a target has more positions than the prize (one guarantee); a
// mixed search's first thread runs the unweighted tabu where the condition
// is tuning::tabuConditionAbovePrize above the prize (research log).
FlatMethod flatMethodFor(const CoverParameters& p, SearchKind kind) {
    if (!SubsetSearch::appliesTo(p)) {
        return FlatMethod::weighted;
    }
    switch (kind) {
    case SearchKind::subsets:
        return FlatMethod::subsets;
    case SearchKind::tabu:
        return FlatMethod::tabu;
    case SearchKind::mixed: {
        const Guarantee g = essentialGuarantees(p).front();
        return tuning::tabuConditionAbovePrize != 0 && g.condition == g.prize + tuning::tabuConditionAbovePrize
                   ? FlatMethod::tabu
                   : FlatMethod::weighted;
    }
    case SearchKind::flat:
    case SearchKind::symmetric:
        break;
    }
    return FlatMethod::weighted;
}

// The flat search of one thread, made by `make(tickets, seed)`. Beside
// symmetric ones (`adopt`) it goes on from each wheel they publish: their
// wheels have a structure the flat search does not find by itself, and it
// may shrink them further. With Shared::annealer it anneals each wheel they
// complete, and goes on from what that publishes.
template <typename Make>
void runFlatWith(Make make, const CoverParameters& p, const std::vector<TicketMask>& start, std::uint32_t seed,
                 bool adopt, Shared& shared, std::int64_t lowerBound, const Limits& limits) {
    std::vector<TicketMask> from = start;
    std::uint64_t stepsLeft = limits.steps;
    std::uint32_t annealings = 0;
    for (std::uint32_t turn = 0;; ++turn) {
        auto search = make(std::move(from), seed + turn);
        if (!search.initialise(limits)) {
            return;
        }
        const Limits own{limits.stop, limits.shared, limits.deadline, stepsLeft};
        search.run(shared, lowerBound, own, 0, adopt);
        while (search.paused() && !limits.reached() && !shared.done.load()) {
            std::vector<TicketMask> completed;
            {
                std::lock_guard lock(shared.mutex);
                completed = shared.completion;
            }
            if (runAnnealing(p, std::move(completed), seed + ++annealings, shared, lowerBound, limits)) {
                break;
            }
            search.run(shared, lowerBound, own, 0, adopt);
        }
        if (limits.reached() || shared.done.load() || (limits.steps != 0 && search.steps() >= stepsLeft)) {
            return;
        }
        if (limits.steps != 0) {
            stepsLeft -= search.steps();
        }
        std::lock_guard lock(shared.mutex);
        from = shared.best;
    }
}

void runFlat(const CoverParameters& p, const std::vector<TicketMask>& start, std::uint32_t seed, bool adopt,
             FlatMethod method, Shared& shared, std::int64_t lowerBound, const Limits& limits) {
    if (method == FlatMethod::weighted) {
        runFlatWith([&](std::vector<TicketMask> tickets, std::uint32_t s) { return Search<false>(p, std::move(tickets), s); },
                    p, start, seed, adopt, shared, lowerBound, limits);
    } else {
        const bool weighted = method == FlatMethod::subsets;
        runFlatWith([&](std::vector<TicketMask> tickets, std::uint32_t s) {
                        return SubsetSearch(p, std::move(tickets), s, weighted);
                    },
                    p, start, seed, adopt, shared, lowerBound, limits);
    }
}

// The symmetric searches of one thread: each symmetry in turn (the i-th
// symmetric thread starts at the i-th), from the orbits of the start wheel,
// until it stalls; the step budget is shared by all of them. When a round of
// every symmetry published no wheel (on small cells a union of orbits is
// rarely the smallest), the thread searches flat for the rest of the time.
void runSymmetric(const CoverParameters& p, const std::vector<TicketMask>& start, std::uint32_t seed, int thread,
                  FlatMethod method, Shared& shared, std::int64_t lowerBound, const Limits& limits) {
    const std::vector<Permutation> symmetries = symmetriesFor(p.played, start.size());
    std::uint64_t stepsLeft = limits.steps;
    std::uint64_t publishedBefore = shared.symmetricWheels.load();
    for (std::size_t turn = 0; !symmetries.empty(); ++turn) {
        if (turn > 0 && turn % symmetries.size() == 0) {
            if (shared.symmetricWheels.load() == publishedBefore) {
                break;
            }
            publishedBefore = shared.symmetricWheels.load();
        }
        const Permutation& symmetry = symmetries[(static_cast<std::size_t>(thread) + turn) % symmetries.size()];
        Search<true> search(p, start, seed + static_cast<std::uint32_t>(turn), symmetry);
        if (!search.initialise(limits)) {
            return;
        }
        const Limits own{limits.stop, limits.shared, limits.deadline, stepsLeft};
        search.run(shared, lowerBound, own, tuning::symmetricStall);
        if (limits.reached() || shared.done.load()) {
            return;
        }
        if (limits.steps != 0) {
            if (search.steps() >= stepsLeft) {
                return;
            }
            stepsLeft -= search.steps();
        }
    }
    const Limits own{limits.stop, limits.shared, limits.deadline, stepsLeft};
    std::vector<TicketMask> from;
    {
        std::lock_guard lock(shared.mutex);
        from = shared.best;
    }
    runFlat(p, from, seed, false, method, shared, lowerBound, own);
}

// The wheel built from smaller ones when a construction promises fewer than
// `smallerThan` tickets, its pieces searched for a quarter of the time
// between them and the same steps each; empty otherwise.
std::vector<TicketMask> constructedWheel(const CoverParameters& p, std::size_t smallerThan,
                                         const ImproveOptions& options, Clock::time_point deadline,
                                         const std::atomic<bool>& stop, const SearchEffort& effort,
                                         const std::function<void(const ImproveProgress&)>& progress) {
    const auto begun = Clock::now();
    const std::optional<Construction> construction =
        cheapestConstruction(p, smallerThan, options.readyWheels, [&] { return stop.load() || Clock::now() >= deadline; });
    if (!construction) {
        return {};
    }
    ImproveOptions pieceOptions = options;
    pieceOptions.constructions = false;
    pieceOptions.enough = 0;
    pieceOptions.seconds = std::clamp(options.seconds, 0.0, 1e9) * tuning::piecesTimeShare /
                           static_cast<double>(distinctPieces(p, *construction));
    const auto told = [&](const ImproveProgress&) {
        if (progress) {
            progress({smallerThan, smallerThan, std::chrono::duration<double>(Clock::now() - begun).count(), 0, false,
                      effort});
        }
    };
    return buildConstruction(p, *construction, pieceOptions, stop, told);
}

// On 5/17 and 6/26, the circles of the inversive plane completed by whole
// orbits of the shift by two positions (orbits of 13 on 26, a finer step
// than the 26 of the shift by one) or by one (17), when that wheel has fewer
// than `smallerThan` tickets; its search gets half the time (the searches
// after it take nothing off its 6/26 wheel) and the same steps, and
// `progress` hears from it as often as from the searches. Empty otherwise
// (docs/improve.md, "The circles of an inversive plane").
std::vector<TicketMask> circleWheel(const CoverParameters& p, std::size_t smallerThan, const ImproveOptions& options,
                                    Clock::time_point deadline, const std::atomic<bool>& stop, SearchEffort& effort,
                                    const std::function<void(const ImproveProgress&)>& progress) {
    const std::optional<InversivePlane> plane = inversivePlane(p.drawn, p.played);
    if (!plane) {
        return {};
    }
    const auto begun = Clock::now();
    const auto until = std::min(deadline, begun + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                                      std::clamp(options.seconds, 0.0, 1e9) * tuning::circlesTimeShare)));
    OrbitCoverOptions orbits;
    orbits.shift = p.played % 2 == 0 ? 2 : 1;
    orbits.seed = options.seed;
    orbits.steps = options.steps;
    orbits.effort = &effort;
    auto reported = begun;
    const auto stopped = [&] {
        const auto now = Clock::now();
        if (progress && now - reported >= std::chrono::milliseconds(tuning::reportEveryMilliseconds)) {
            reported = now;
            progress({smallerThan, smallerThan, std::chrono::duration<double>(now - begun).count(), 0, false, effort});
        }
        return stop.load() || now >= until;
    };
    return completeByOrbits(p, plane->circles, orbits, smallerThan, stopped);
}

} // namespace

int maxUsefulThreads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<TicketMask> improveWheel(const CoverParameters& parameters, std::vector<TicketMask> start,
                                     const ImproveOptions& options, const std::atomic<bool>& stop,
                                     const std::function<void(const ImproveProgress&)>& progress) {
    assert(meetsEveryGuarantee(parameters, start));
    assert(options.threads >= 1 && options.threads <= maxUsefulThreads());
    const auto begun = Clock::now();
    const auto deadline = begun + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(std::clamp(options.seconds, 0.0, 1e9)));
    const std::int64_t lowerBound =
        std::max(wheelLowerBound(parameters), static_cast<std::int64_t>(options.enough));
    const std::size_t given = start.size();
    std::size_t builtSize = 0;
    bool fromCircles = false;
    SearchEffort before; // the circles' orbit moves, before the searches
    if (options.constructions && static_cast<std::int64_t>(start.size()) > lowerBound) {
        if (std::vector<TicketMask> circles = circleWheel(parameters, start.size(), options, deadline, stop, before, progress);
            !circles.empty()) {
            start = std::move(circles);
            builtSize = start.size();
            fromCircles = true;
        }
    }
    if (options.constructions && static_cast<std::int64_t>(start.size()) > lowerBound) {
        if (std::vector<TicketMask> built = constructedWheel(parameters, start.size(), options, deadline, stop, before, progress);
            !built.empty() && built.size() < start.size()) {
            start = std::move(built);
            builtSize = start.size();
            fromCircles = false;
        }
    }
    Shared shared;
    shared.effort.add(before);
    shared.best = start;
    shared.bestSize.store(start.size());
    if (static_cast<std::int64_t>(start.size()) <= lowerBound) {
        if (progress && builtSize != 0) {
            progress({start.size(), given, std::chrono::duration<double>(Clock::now() - begun).count(), builtSize,
                      fromCircles, before});
        }
        return start;
    }

    const Limits limits{stop, shared, deadline, options.steps};
    const int threadCount = std::clamp(options.threads, 1, maxUsefulThreads());
    shared.annealer = options.kind == SearchKind::mixed && threadCount >= 2;
    shared.running.store(threadCount);
    const FlatMethod method = flatMethodFor(parameters, options.kind);
    std::vector<std::thread> threads;
    std::atomic<int> outOfMemory{0}; // searches that ended for want of memory
    for (int i = 0; i < threadCount; ++i) {
        const bool symmetric = options.kind == SearchKind::symmetric || (options.kind == SearchKind::mixed && i > 0);
        const auto search = [&, i, symmetric] {
            const std::uint32_t seed = options.seed + tuning::threadSeedStride * static_cast<std::uint32_t>(i);
            try {
                if (symmetric) {
                    // The first symmetric thread starts with the first symmetry.
                    const int turn = options.kind == SearchKind::mixed ? i - 1 : i;
                    runSymmetric(parameters, start, seed, turn, method, shared, lowerBound, limits);
                } else {
                    runFlat(parameters, start, seed, options.kind == SearchKind::mixed, method, shared, lowerBound,
                            limits);
                }
            } catch (const std::bad_alloc&) {
                // Its tables do not fit in the memory left: this search
                // ends, the others go on (what it published stays).
                outOfMemory.fetch_add(1);
            }
            shared.running.fetch_sub(1);
        };
        try {
            threads.emplace_back(search);
        } catch (const std::exception&) {
            // The system starts no more threads (no memory for a stack, a
            // limit on processes; std::system_error, or std::bad_alloc):
            // those started search alone, and when none could, the first
            // search runs on this thread, the reports after it.
            shared.running.fetch_sub(threadCount - i);
            if (i == 0) {
                shared.running.fetch_add(1);
                search();
            }
            break;
        }
    }
    const int searchesStarted = std::max(1, static_cast<int>(threads.size()));
    std::size_t reported = start.size() + 1;
    auto lastReport = begun;
    for (;;) {
        const bool finished = shared.running.load() == 0 || limits.reached();
        if (finished) {
            // The last report carries every thread's whole effort.
            for (auto& thread : threads) {
                thread.join();
            }
        }
        const auto now = Clock::now();
        if (progress && (shared.bestSize.load() != reported ||
                         now - lastReport >= std::chrono::milliseconds(tuning::reportEveryMilliseconds) || finished)) {
            reported = shared.bestSize.load();
            lastReport = now;
            progress({reported, given, std::chrono::duration<double>(now - begun).count(), builtSize, fromCircles,
                      shared.effort.total(), searchesStarted - outOfMemory.load()});
        }
        if (finished) {
            // No search had the memory it needs, and none found anything.
            if (outOfMemory.load() == searchesStarted && shared.best.size() == start.size()) {
                throw std::bad_alloc();
            }
            return shared.best;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(tuning::pollEveryMilliseconds));
    }
}

} // namespace wheel
