#pragma once

// Shrinking a wheel while keeping its guarantee: a weighted local search over
// the tickets. See docs/improve.md for the idea.

#include "wheels/cover/cover.h"
#include "wheels/search/effort.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace wheel {

// Which searches run: the flat one moves one ticket at a time; the
// symmetric one keeps wheels a permutation of the positions maps onto
// themselves and moves a whole orbit of tickets at once (docs/improve.md).
enum class SearchKind {
    mixed,     // the first thread flat, the others symmetric; with two threads or more the
               // flat one also anneals the wheels the symmetric ones complete. On "t if m"
               // cells with m = t + tuning::tabuConditionAbovePrize the first thread is tabu's
    flat,      // every thread flat
    symmetric, // every thread symmetric
    subsets,   // every thread the flat weighted search weighing swaps over t-subsets, on "t if m"
               // cells with m > t (one guarantee); elsewhere flat
    tabu,      // every thread an unweighted tabu search over t-subsets, on the same cells; elsewhere flat
};

// Wheels at hand for a cell (the shipped library's, the player's own), or
// none: the constructions take them as pieces when they beat the greedy's.
// Each given wheel must meet every guarantee of the cell asked for.
using ReadyWheels = std::function<std::vector<TicketMask>(const CoverParameters&)>;

struct ImproveOptions {
    double seconds = 60;      // wall time at most, 0..1e9
    std::uint32_t seed = 1;   // any value; with one thread, the same seed and steps give the same run
    int threads = 1;          // independent searches sharing the best size, 1..maxUsefulThreads()
    std::uint64_t steps = 0;  // moves each search makes at most; 0 for no limit
    std::size_t enough = 0;   // a wheel of this size or smaller ends the search (a known best); 0 for none
    SearchKind kind = SearchKind::mixed; // with one thread, mixed is flat
    // First build the wheel from smaller ones (wheels/search/construct.h), or on
    // 5/17 and 6/26 from the circles of an inversive plane (wheels/search/plane.h),
    // and search from it when it is smaller than the start; its pieces get
    // a quarter of the time, the orbits completing the circles half of it,
    // and both the same steps.
    bool constructions = true;
    ReadyWheels readyWheels = {}; // pieces for the constructions beside the greedy's; none when empty
};

// The cores: more searches than that only share them, each with its own
// tables (about 10 MB on 6 of 30).
int maxUsefulThreads();

struct ImproveProgress {
    std::size_t best;  // tickets of the smallest valid wheel so far
    std::size_t start; // tickets of the wheel the search started from
    double seconds;    // since the start
    std::size_t built = 0; // tickets of the wheel built from smaller ones the search went on from; 0 when none
    bool circles = false;  // that wheel is the circles of an inversive plane with orbits (wheels/search/plane.h)
    SearchEffort effort = {}; // what the searches did so far; on the last report, all they did (not
                              // counting the searches of a construction's pieces)
    int threads = 0; // searches running side by side, from the first report of the searches on:
                     // options.threads, or fewer when the system could not start that many
                     // threads (then at least 1, the caller's own) or a search ran out of
                     // memory; 0 before the searches
};

// Returns the smallest wheel found with the same guarantee as `start`, which
// must hold it; never a larger one. Stops after the time, when the size
// reaches wheelLowerBound or options.enough, once `stop` turns true, or when every search has
// made its steps; time and stop are honoured within a fraction of a second
// in every phase, the start's tables included. `progress` is told of every
// new best, and about every 200 ms, from the calling thread; its last report
// comes after every search has ended. Fewer searches run than asked when
// threads cannot start or a search runs out of memory; when none has the
// memory it needs and nothing was found, std::bad_alloc.
std::vector<TicketMask> improveWheel(const CoverParameters& parameters, std::vector<TicketMask> start,
                                     const ImproveOptions& options, const std::atomic<bool>& stop,
                                     const std::function<void(const ImproveProgress&)>& progress = {});

} // namespace wheel
