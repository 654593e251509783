#pragma once

// The one local search of improveWheel, over a model of what a ticket
// covers; docs/improve.md explains it. Two models: the targets themselves,
// flat or as orbits of a permutation (targetsearch.h), and on "t if m"
// cells with m > t the t-subsets of the tickets (subsetsearch.h).
//
// The search holds b tickets (with orbits: base tickets) and the model
// holds, for every target, whether some ticket covers it and a weight.
// While some targets are uncovered it picks one at random and looks at
// every one-position swap (x out, y in) of a ticket that would then cover
// it, taking the swap the model scores best: the weight of the targets it
// newly covers less that of those it leaves uncovered. A swap that was just
// made is not undone for a while (tabu). When no swap helps, the weights of
// all uncovered targets grow, so the search is pushed off the spots where
// it keeps getting stuck. With nothing uncovered the b tickets are a wheel:
// it is kept, and the ticket whose loss uncovers the least weight is dropped
// to try b - 1. Unweighted (a plain tabu search) every weight stays 1, the
// tenure is longer, and the best swap is taken gain or not.
//
// A model M gives, for the search to call:
//   static constexpr bool symmetric;        // its wheels are unions of orbits
//   static constexpr bool completes;        // it has complete(), below
//   bool initialise(const Limits&);         // its tables from its tickets; false when stopped
//   const std::vector<TicketMask>& tickets() const; // the tickets moved (with orbits, the bases)
//   std::size_t size() const;               // tickets of the wheel they stand for
//   std::vector<TicketMask> wheel() const;  // that wheel
//   const UncoveredTargets& uncovered() const;
//   TicketMask pickedTarget(std::size_t uncovered, std::mt19937&) const; // the set a step aims at
//   bool forEachAim(std::size_t uncovered, TicketMask picked, F consider); // the sets whose covers
//                                           // cover it; false when `consider` returned false
//   std::int32_t prizeOf(TicketMask target) const;
//   void swapGains(std::size_t index, TicketMask outs, TicketMask ins, Gains&); // adds to zeroed gains
//   bool allows(std::size_t index, TicketMask x, TicketMask y) const;
//   void swap(std::size_t index, TicketMask x, TicketMask y);
//   void growWeights();                     // every uncovered target's weight by weightStep
//   std::size_t dropCheapestTicket();       // the place freed, which the last ticket took
//   SearchEffort& effort();                 // what it counted itself (targets touched, completions)
//   bool complete(Shared&, std::int64_t lowerBound, const Limits&, std::uint64_t step);
//                                           // true when it published a smaller wheel

#include "wheels/search/shared.h"
#include "wheels/search/tabu.h"
#include "wheels/search/targets.h"
#include "wheels/search/tuning.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace wheel {

// Per swap x -> y of one ticket (positions 0-based): its score.
using SwapGains = std::array<std::array<std::int64_t, 32>, 32>;

template <typename Model>
class LocalSearch {
public:
    LocalSearch(Model model, std::uint32_t seed, bool weighted)
        : model_(std::move(model)), random_(seed), weighted_(weighted),
          tabu_(weighted ? tuning::tabuShortest : tuning::unweightedTabuShortest,
                weighted ? tuning::tabuSpread : tuning::unweightedTabuSpread) {
        ++effort_.searches;
    }

    // Counts every target's covers: a walk over every ticket's neighbourhood,
    // which for a large start wheel takes long. False when stopped meanwhile.
    bool initialise(const Limits& limits) {
        if (!model_.initialise(limits)) {
            return false;
        }
        tabu_.reset(model_.tickets().size() * 32);
        return true;
    }

    // Runs until a limit is reached, or, given `stall`, until that many steps
    // passed without a wheel smaller than its own best; publishes every
    // wheel smaller than the shared best. The limits are looked at before
    // every step and every dropped ticket, and inside a step every few
    // thousand tickets.
    // A flat search told `adopt` also returns when a symmetric search has
    // published a wheel and its own search has gone adoptAfter steps without
    // a smaller wheel, to go on from that one.
    // A flat search that anneals (Shared::annealer) also returns when a
    // symmetric search has posted a completed wheel: paused() then tells,
    // and run goes on where it was.
    void run(Shared& shared, std::int64_t lowerBound, const Limits& limits, std::uint64_t stall = 0,
             bool adopt = false) {
        runUntilDone(shared, lowerBound, limits, stall, adopt);
        flushEffort(shared);
    }

    std::uint64_t steps() const { return step_; }
    bool paused() const { return paused_; }
    const std::vector<TicketMask>& tickets() const { return model_.tickets(); }
    std::size_t uncovered() const { return model_.uncovered().size(); }

private:
    void runUntilDone(Shared& shared, std::int64_t lowerBound, const Limits& limits, std::uint64_t stall,
                      bool adopt) {
        const std::uint64_t symmetricWheels = shared.symmetricWheels.load();
        const bool anneals = !Model::symmetric && adopt && shared.annealer;
        paused_ = false;
        for (;;) {
            if (runEnds(shared, limits, stall, adopt, symmetricWheels)) {
                return;
            }
            if (anneals && shared.completions.load() != completionsSeen_) {
                // A symmetric search posted a completed wheel: anneal it first.
                completionsSeen_ = shared.completions.load();
                paused_ = true;
                return;
            }
            if (model_.uncovered().empty()) {
                if (model_.size() < ownBest_) {
                    ownBest_ = model_.size();
                    lastBetter_ = step_;
                }
                offer(shared, model_.size(), lowerBound, [&] { return model_.wheel(); }, Model::symmetric);
                if (shared.done.load()) {
                    return;
                }
            }
            // Another thread may have found a smaller wheel: catch up.
            while (model_.size() >= shared.bestSize.load() && model_.tickets().size() > 1) {
                dropCheapestTicket();
                if (limits.reached()) {
                    return;
                }
            }
            if (model_.uncovered().empty()) {
                if (model_.size() >= shared.bestSize.load()) {
                    return; // one base left, its orbit no smaller than the best: nothing left to try
                }
                continue; // the dropped ticket covered nothing alone: a smaller wheel already
            }
            step(limits);
            if constexpr (Model::completes) {
                if (model_.complete(shared, lowerBound, limits, step_)) {
                    lastBetter_ = step_; // a smaller wheel of its own: not stalled
                }
            }
            if (step_ % tuning::effortFlushSteps == 0) {
                flushEffort(shared);
            }
        }
    }

    // Whether the run ends: a limit reached, its own step budget spent,
    // `stall` steps (when not 0) since its own last smaller wheel, or, told
    // `adopt`, a symmetric wheel published since the run began (when there
    // were `symmetricWheelsAtStart`) and adoptAfter steps without a smaller
    // one of its own, to go on from that wheel.
    bool runEnds(const Shared& shared, const Limits& limits, std::uint64_t stall, bool adopt,
                 std::uint64_t symmetricWheelsAtStart) const {
        return limits.reached() || (limits.steps != 0 && step_ >= limits.steps) ||
               (stall != 0 && step_ - lastBetter_ > stall) ||
               (adopt && shared.symmetricWheels.load() != symmetricWheelsAtStart &&
                step_ - lastBetter_ > tuning::adoptAfter);
    }

    // Adds what was counted since the last time to the shared effort.
    void flushEffort(Shared& shared) {
        effort_ += std::exchange(model_.effort(), SearchEffort{});
        shared.effort.add(effort_);
        effort_ = {};
    }

    // Looks at every swap that makes a ticket cover `target`. False when
    // stopped meanwhile.
    bool considerTarget(TicketMask target, const Limits& limits, SwapMove& best) {
        const std::int32_t prize = model_.prizeOf(target);
        const std::vector<TicketMask>& tickets = model_.tickets();
        for (std::size_t index = 0; index < tickets.size(); ++index) {
            if (index % tuning::ticketsPerStopCheck == tuning::ticketsPerStopCheck - 1 && limits.reached()) {
                return false;
            }
            const TicketMask ticket = tickets[index];
            if (bitCount(ticket & target) != prize - 1) {
                continue;
            }
            const TicketMask outs = ticket & ~target;
            const TicketMask ins = target & ~ticket;
            effort_.swapsWeighed += static_cast<std::uint64_t>(bitCount(outs) * bitCount(ins));
            for (TicketMask xs = outs; xs != 0; xs &= xs - 1) {
                auto& row = gains_[static_cast<std::size_t>(std::countr_zero(xs))];
                for (TicketMask ys = ins; ys != 0; ys &= ys - 1) {
                    row[static_cast<std::size_t>(std::countr_zero(ys))] = 0;
                }
            }
            model_.swapGains(index, outs, ins, gains_);
            offerSwaps(
                index, outs, ins, gains_,
                [this](std::size_t i, TicketMask x, TicketMask y) { return tabu_.forbidsSwap(i, x, y, step_); },
                random_, best);
        }
        return true;
    }

    // One move towards covering an uncovered target picked at random.
    void step(const Limits& limits) {
        ++step_;
        ++effort_.steps;
        const UncoveredTargets& uncovered = model_.uncovered();
        const auto picked = static_cast<std::size_t>(uncovered[random_() % uncovered.size()]);
        const TicketMask target = model_.pickedTarget(picked, random_);
        SwapMove best;
        if (!model_.forEachAim(picked, target,
                               [&](TicketMask aim) { return considerTarget(aim, limits, best); })) {
            return; // stopped: the step is left unmade
        }
        if (best.ties == 0) {
            // No ticket is one swap from covering the target, or every such
            // swap is tabu: move a random ticket one position towards it.
            best.index = random_() % model_.tickets().size();
            const TicketMask ticket = model_.tickets()[best.index];
            best.x = randomBitOf(ticket & ~target, random_);
            best.y = randomBitOf(target & ~ticket, random_);
            if (best.x == 0 || best.y == 0) {
                return;
            }
            best.gain = 0;
        }
        if (model_.allows(best.index, best.x, best.y)) {
            swap(best.index, best.x, best.y);
        } else {
            best.gain = 0; // refused: as if stuck
        }
        if (weighted_ && best.gain <= 0) {
            model_.growWeights();
        }
    }

    void swap(std::size_t index, TicketMask x, TicketMask y) {
        model_.swap(index, x, y);
        // Short tabu: longer ones measured worse on every case tried.
        const std::uint64_t tenure = tabu_.tenure(random_);
        tabu_.forbid(index * 32 + static_cast<std::size_t>(std::countr_zero(x)), step_, tenure); // not back in
        tabu_.forbid(index * 32 + static_cast<std::size_t>(std::countr_zero(y)), step_, tenure); // not out again
    }

    // The last ticket takes the dropped one's place, and its tenures with it.
    void dropCheapestTicket() {
        ++effort_.ticketsDropped;
        const std::size_t freed = model_.dropCheapestTicket();
        tabu_.copy(model_.tickets().size() * 32, freed * 32, 32);
    }

    Model model_;
    std::mt19937 random_;
    bool weighted_;
    Tabu tabu_; // [ticket * 32 + position]
    SwapGains gains_{}; // scratch of considerTarget
    std::uint64_t step_ = 0;
    std::size_t ownBest_ = std::numeric_limits<std::size_t>::max(); // smallest wheel this search made
    std::uint64_t lastBetter_ = 0;                                  // the step it made it
    bool paused_ = false;                                           // the last run returned to anneal
    std::uint64_t completionsSeen_ = 0;                             // Shared::completions when it last paused
    SearchEffort effort_;                                           // counted since last added to the shared one
};

} // namespace wheel
