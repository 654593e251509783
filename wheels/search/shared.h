#pragma once

// What the threads of one improveWheel share, and when each must end.

#include "wheels/core/mask.h"
#include "wheels/search/effort.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

namespace wheel {

using Clock = std::chrono::steady_clock;

// What the threads share: the best wheel so far.
struct Shared {
    std::mutex mutex;
    std::vector<TicketMask> best;
    std::atomic<std::size_t> bestSize{0};
    std::atomic<bool> done{false};   // a provably minimal wheel was found
    std::atomic<std::uint64_t> symmetricWheels{0}; // wheels published by symmetric searches
    // The flat thread anneals the wheels symmetric searches complete (set
    // before the threads start): the last one posted, and how many were.
    bool annealer = false;
    std::vector<TicketMask> completion;
    std::atomic<std::uint64_t> completions{0};
    std::atomic<int> running{0};     // searches still going
    SharedEffort effort;             // what every thread did, added as it goes
};

// Makes the wheel `make` gives the shared best when `tickets`, its size, is
// smaller, and ends every search when it reaches the lower bound. True when
// it was taken. `symmetric`: from a symmetric search, which the flat search
// goes on from.
template <typename Make>
bool offer(Shared& shared, std::size_t tickets, std::int64_t lowerBound, Make make, bool symmetric) {
    bool taken = false;
    {
        std::lock_guard lock(shared.mutex);
        if (tickets < shared.bestSize.load()) {
            shared.best = make();
            shared.bestSize.store(tickets);
            if (symmetric) {
                ++shared.symmetricWheels;
            }
            taken = true;
        }
    }
    if (static_cast<std::int64_t>(tickets) <= lowerBound) {
        shared.done.store(true); // provably minimal, or as small as the caller wants
    }
    return taken;
}

// Posts a completed wheel for the flat thread to anneal.
inline void post(Shared& shared, std::vector<TicketMask> completed) {
    std::lock_guard lock(shared.mutex);
    shared.completion = std::move(completed);
    ++shared.completions;
}

// When a search must end: a stop request, a minimal wheel found, the
// deadline, or its own step budget spent.
struct Limits {
    const std::atomic<bool>& stop;
    const Shared& shared;
    Clock::time_point deadline;
    std::uint64_t steps; // 0: no limit
    bool reached() const { return stop.load() || shared.done.load() || Clock::now() >= deadline; }
};


} // namespace wheel
