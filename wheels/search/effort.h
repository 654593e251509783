#pragma once

// What the searches did, counted as they go: notes and benches quote these
// rather than times, which depend on the machine and its load.

#include <atomic>
#include <cstdint>
#include <iterator>

namespace wheel {

struct SearchEffort {
    std::uint64_t steps = 0;          // moves of the weighted searches, flat and symmetric
    std::uint64_t swapsWeighed = 0;   // one-position swaps whose weighted change a step compared
    std::uint64_t targetsTouched = 0; // cover counts changed by swaps and drops (a target orbit counts once a pair)
    std::uint64_t ticketsDropped = 0; // tickets (with orbits: bases) dropped to try a smaller wheel
    std::uint64_t searches = 0;       // weighted searches started: the first, each symmetry, each restart
    std::uint64_t completions = 0;    // symmetric wheels completed by single tickets
    std::uint64_t annealings = 0;     // completed wheels annealed
    std::uint64_t annealMoves = 0;    // annealing moves
    std::uint64_t orbitMoves = 0;     // orbit swaps completing the circles

    SearchEffort& operator+=(const SearchEffort& other);
    friend bool operator==(const SearchEffort&, const SearchEffort&) = default;
};

// Every counter, for code that treats them alike.
inline constexpr std::uint64_t SearchEffort::*effortCounters[] = {
    &SearchEffort::steps,      &SearchEffort::swapsWeighed, &SearchEffort::targetsTouched,
    &SearchEffort::ticketsDropped, &SearchEffort::searches, &SearchEffort::completions,
    &SearchEffort::annealings, &SearchEffort::annealMoves,  &SearchEffort::orbitMoves,
};
static_assert(sizeof(effortCounters) / sizeof(effortCounters[0]) * sizeof(std::uint64_t) == sizeof(SearchEffort),
              "every counter of SearchEffort is listed");

inline SearchEffort& SearchEffort::operator+=(const SearchEffort& other) {
    for (const auto counter : effortCounters) {
        this->*counter += other.*counter;
    }
    return *this;
}

// The sum over the threads: each adds what it counted since it last did.
class SharedEffort {
public:
    void add(const SearchEffort& effort) {
        for (std::size_t i = 0; i < std::size(effortCounters); ++i) {
            if (const std::uint64_t value = effort.*effortCounters[i]; value != 0) {
                totals_[i].fetch_add(value, std::memory_order_relaxed);
            }
        }
    }
    SearchEffort total() const {
        SearchEffort effort;
        for (std::size_t i = 0; i < std::size(effortCounters); ++i) {
            effort.*effortCounters[i] = totals_[i].load(std::memory_order_relaxed);
        }
        return effort;
    }

private:
    std::atomic<std::uint64_t> totals_[std::size(effortCounters)]{};
};

} // namespace wheel
