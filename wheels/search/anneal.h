#pragma once

// Simulated annealing toward a wheel one ticket smaller: a wheel cut by a
// ticket leaves some targets uncovered, and random one-position swaps taken
// by the Metropolis rule on the number of uncovered targets cover them again
// far more often than a search that only ever takes the best swap. See
// docs/improve.md, "Annealing".

#include "wheels/cover/cover.h"
#include "wheels/search/targets.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace wheel {

class Annealing {
public:
    // `tickets` may leave targets uncovered; at least one ticket. Counting
    // their covers takes a while for a large wheel: when `stopped` (kept,
    // and asked again by dropTicket) turns true meanwhile the annealing is
    // not ready and must not be used.
    Annealing(const CoverParameters& parameters, std::vector<TicketMask> tickets, std::uint32_t seed,
              std::function<bool()> stopped = {});
    bool ready() const { return ready_; }

    // Removes the ticket that alone covers the fewest targets (the first
    // such); more than one ticket left. Finding it walks every ticket's
    // targets, long for a large wheel: when `stopped` turns true meanwhile
    // nothing is removed and it returns false.
    bool dropTicket();

    // Makes `moves` random one-position swaps, each taken by the Metropolis
    // rule at `temperature` (> 0) on the number of uncovered targets, or
    // fewer: returns true as soon as every target is covered.
    bool anneal(std::uint64_t moves, double temperature);

    std::size_t uncovered() const { return uncovered_.size(); }
    const std::vector<TicketMask>& tickets() const { return tickets_; }
    std::uint64_t moves() const { return moves_; }

private:
    // The targets a swap x -> y of ticket `index` uncovers less those it
    // covers, when that is at most `limit` (>= 0); some value above `limit`
    // otherwise.
    std::int64_t change(std::size_t index, TicketMask x, TicketMask y, std::int64_t limit);
    void swap(std::size_t index, TicketMask x, TicketMask y);
    void cover(std::int32_t target);
    void uncover(std::int32_t target);

    TargetSpace space_;
    std::function<bool()> stopped_;
    std::vector<TicketMask> tickets_;
    std::vector<std::uint32_t> count_;       // per target (flat rank): tickets covering it, 0..tickets
    UncoveredTargets uncovered_;             // the targets of count 0
    std::vector<TicketMask> uncoveredMasks_; // their sets, in the same order
    TargetSpace::Scratch scratch_;
    std::mt19937 random_;
    std::uint64_t moves_ = 0;
    bool ready_ = false;
};

} // namespace wheel
