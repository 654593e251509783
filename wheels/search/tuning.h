#pragma once

// Every tunable of the improving search, in one table: name, type, default,
// the range it may take (checked at compile time) and why it is what it is.
// Nothing else in wheels/search holds a number that steers the search;
// docs/improve.md explains each row, docs/research-log.md has the runs that
// chose the values. Changing a default changes the wheels a fixed seed
// gives (tests/wheels/search/search_test.cpp pins them).

#include <cstddef>
#include <cstdint>

// X(name, type, default, lowest, highest, why)
#define WHEEL_SEARCH_TUNABLES(X)                                                                                   \
    /* The weighted search (flat and symmetric) */                                                                 \
    X(tabuShortest, std::uint64_t, 1, 1, 1000,                                                                     \
      "steps a swapped position stays put, at least; longer tenures measured worse on every cell tried")           \
    X(tabuSpread, std::uint32_t, 2, 1, 1000, "the tenure adds 0..tabuSpread-1 steps at random")                    \
    X(weightStep, std::uint32_t, 1, 1, 1000, "added to each uncovered target's weight when no swap helps")          \
    X(ticketsPerStopCheck, std::size_t, 1024, 1, 1'000'000,                                                        \
      "a step's walk over the tickets looks at the stop this often: a fraction of a second on 6/30")               \
    X(ticketsPerCountStopCheck, std::size_t, 64, 1, 1'000'000,                                                     \
      "walks counting tickets' covers (start tables, bases, annealing's drop) look at the stop this often")        \
    X(targetsPerCountStopCheck, std::size_t, 65'536, 1, 1'000'000'000,                                             \
      "the walk over every target counting its present t-subsets (the search over t-subsets' start) looks at "     \
      "the stop this often: a target costs C(m, t) look-ups, a ticket's covers far more")                          \
    /* The search over t-subsets ("t if m", m > t: subsetsearch.h) */                                            \
    X(unweightedTabuShortest, std::uint64_t, 4, 1, 1000,                                                           \
      "steps a swapped position stays put in the unweighted tabu search, at least (research log)")                \
    X(unweightedTabuSpread, std::uint32_t, 4, 1, 1000, "its tenure adds 0..unweightedTabuSpread-1 steps")          \
    X(tabuConditionAbovePrize, int, 0, 0, 6,                                                                       \
      "a mixed search's first thread runs the unweighted tabu where condition = prize + this (0: never). Alone "  \
      "it beat the flat search on every 4-if-5 cell; beside a symmetric thread it did not (research log)")        \
    /* Threads and reports */                                                                                      \
    X(threadSeedStride, std::uint32_t, 7919, 1, 4'294'967'295u, "thread i searches from seed + i * stride")        \
    X(reportEveryMilliseconds, int, 200, 10, 10'000, "progress while nothing changes")                             \
    X(pollEveryMilliseconds, int, 20, 1, 1'000, "how often the caller's thread looks at the searches")             \
    X(effortFlushSteps, std::uint64_t, 1024, 1, 1'000'000'000,                                                     \
      "steps between a search's adding its effort counters to the shared ones (what progress shows)")              \
    /* Symmetric searches */                                                                                       \
    X(symmetricStall, std::uint64_t, 300'000, 1, 1'000'000'000,                                                    \
      "steps without a smaller wheel before the next symmetry is tried")                                           \
    X(adoptAfter, std::uint64_t, 100'000, 0, 1'000'000'000,                                                        \
      "a flat search stuck this long goes on from a wheel a symmetric search published")                           \
    X(wholeCycleFirstFrom, std::size_t, 6, 1, 1'000,                                                               \
      "start tickets per position from which one cycle of all positions is the first symmetry")                    \
    X(completeAtMost, std::size_t, 4, 1, 1'000, "uncovered target orbits a symmetric wheel is completed from")     \
    X(completeAgainAfter, std::uint64_t, 20'000, 1, 1'000'000'000,                                                 \
      "steps before another completion at as many uncovered target orbits")                                        \
    /* Annealing of completed wheels (mixed searches, two threads or more) */                                      \
    X(annealFirst, std::uint64_t, 2'000'000, 1, 1'000'000'000,                                                     \
      "annealing moves to make the first smaller wheel, or the annealing ends")                                    \
    X(annealStall, std::uint64_t, 4'000'000, 1, 1'000'000'000,                                                     \
      "annealing moves without a smaller wheel once it made one")                                                  \
    X(annealChunk, std::uint64_t, 16'384, 1, 1'000'000'000, "annealing moves between looks at the limits")         \
    X(annealTemperature, double, 0.15, 0.01, 10.0,                                                                 \
      "a move uncovering one target more is taken exp(-1/T) of the time: 1 in 790")                                \
    /* Orbit completions of the circles (5/17, 6/26) */                                                            \
    X(orbitElementsAtMost, std::size_t, 8192, 1, 1'000'000,                                                        \
      "target orbits left to cover, at most: 1 KB of bits a candidate")                                            \
    X(orbitStallMoves, std::uint64_t, 100'000, 1, 1'000'000'000,                                                   \
      "orbit swaps without fewer uncovered orbits before a budget is given up")                                    \
    X(orbitTabuShortest, std::uint64_t, 10, 1, 1000, "swaps an orbit taken out stays out, at least")              \
    X(orbitTabuSpread, std::uint32_t, 10, 1, 1000, "the orbit tenure adds 0..orbitTabuSpread-1 swaps at random")   \
    X(orbitMovesPerStopCheck, std::uint64_t, 64, 1, 1'000'000, "orbit swaps between looks at the stop")            \
    X(orbitTicketsPerStopCheck, std::int64_t, 1024, 1, 1'000'000,                                                  \
      "the walk over every ticket for the orbits to choose from looks at the stop this often (593,775 on 6/30)")   \
    /* Wheels built from smaller ones */                                                                           \
    X(constructionNodeLimit, std::uint64_t, 200'000, 1, 1'000'000'000,                                             \
      "nodes of the cover of splits per block count: well under a second")                                         \
    /* Shares of the time (--seconds) */                                                                           \
    X(piecesTimeShare, double, 0.25, 0.0, 1.0,                                                                     \
      "of the whole time, the searches of a construction's pieces, split evenly between them")                     \
    X(circlesTimeShare, double, 0.5, 0.0, 1.0,                                                                     \
      "of the whole time, the orbits completing the circles; the searches after them take nothing off 6/26")

namespace wheel::tuning {

#define WHEEL_SEARCH_TUNABLE_CONSTANT(name, type, value, lowest, highest, why)                                     \
    inline constexpr type name = value;                                                                            \
    static_assert((lowest) <= name && name <= (highest), #name " outside its range");
WHEEL_SEARCH_TUNABLES(WHEEL_SEARCH_TUNABLE_CONSTANT)
#undef WHEEL_SEARCH_TUNABLE_CONSTANT

// The same table at run time, for notes and benches that list it.
struct Tunable {
    const char* name;
    double value, lowest, highest;
    const char* why;
};

#define WHEEL_SEARCH_TUNABLE_ROW(name, type, value, lowest, highest, why)                                          \
    Tunable{#name, static_cast<double>(name), static_cast<double>(lowest), static_cast<double>(highest), why},
inline constexpr Tunable all[] = {WHEEL_SEARCH_TUNABLES(WHEEL_SEARCH_TUNABLE_ROW)};
#undef WHEEL_SEARCH_TUNABLE_ROW

} // namespace wheel::tuning
