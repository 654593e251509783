#pragma once

// The model of the local search (localsearch.h) over the targets
// themselves, flat or over the orbits of a permutation: per target, how many
// tickets cover it and a weight; docs/improve.md, "The search".
//
// A swap changes only targets sharing exactly `prize - 1` positions with the
// ticket's other positions, and x or y: those are enumerated
// (TargetSpace::forEachSwapped), never the whole space.

#include "wheels/search/aloneweights.h"
#include "wheels/search/localsearch.h"
#include "wheels/search/orbits.h"
#include "wheels/search/shared.h"
#include "wheels/search/singles.h"
#include "wheels/search/targets.h"
#include "wheels/search/tuning.h"

#include <array>
#include <bit>
#include <cassert>
#include <map>
#include <random>
#include <utility>

namespace wheel {

// Flat (Orbits = false): tickets are the wheel's tickets and targets its
// targets. Symmetric (Orbits = true): each ticket is the base of its orbit
// under a Symmetry, which stands for all its images in the wheel, and each
// target is an orbit of targets; a move changes a whole orbit of tickets
// for the cost of one. A target orbit's count is the number of (base
// ticket, member target) pairs that cover; for an orbit counted once,
// ownerXor_ names the base and memberXor_ the member it covers.
template <bool Orbits>
class TargetModel {
public:
    static constexpr bool symmetric = Orbits;
    static constexpr bool completes = Orbits;

    TargetModel(const CoverParameters& p, std::vector<TicketMask> tickets, const Permutation& symmetry)
        : space_(p), tickets_(std::move(tickets)), symmetry_(symmetry) {}

    bool initialise(const Limits& limits) {
        flatMasks_ = space_.masks();
        if constexpr (Orbits) {
            orbits_ = TargetOrbits(space_, flatMasks_, symmetry_);
            if (!chooseBases(limits)) {
                return false;
            }
        }
        const std::size_t targetCount = Orbits ? orbits_.size() : flatMasks_.size();
        count_.assign(targetCount, 0);
        weight_.assign(targetCount, 1);
        uncovered_.reset(targetCount);
        ownerXor_.assign(targetCount, 0);
        memberXor_.assign(Orbits ? targetCount : 0, 0);
        listedIn_.assign(targetCount, 0);
        seen_.assign(targetCount, 0);
        uniques_.resize(tickets_.size());
        alone_.resize(tickets_.size());
        for (std::size_t index = 0; index < tickets_.size(); ++index) {
            if (index % tuning::ticketsPerCountStopCheck == 0 && limits.reached()) {
                return false;
            }
            space_.forEachCovered(tickets_[index], [&](std::int32_t flat) {
                const auto target = static_cast<std::size_t>(targetOf(flat));
                ++count_[target];
                ownerXor_[target] ^= idOf(index);
                if constexpr (Orbits) {
                    memberXor_[target] ^= flat + 1;
                }
            });
        }
        for (std::size_t target = 0; target < targetCount; ++target) {
            if (count_[target] == 0) {
                uncovered_.add(static_cast<std::int32_t>(target));
            } else if (count_[target] == 1) {
                alone_.add(indexOf(ownerXor_[target]), weight_[target]);
                listUnique(static_cast<std::int32_t>(target));
            }
        }
        return true;
    }

    const std::vector<TicketMask>& tickets() const { return tickets_; }
    const UncoveredTargets& uncovered() const { return uncovered_; }
    SearchEffort& effort() { return effort_; }

    // Tickets in the wheel: with orbits, the images of every base.
    std::size_t size() const {
        if constexpr (Orbits) {
            return ticketCount_;
        }
        return tickets_.size();
    }

    // The wheel: with orbits, every image of every base.
    std::vector<TicketMask> wheel() const {
        if constexpr (!Orbits) {
            return tickets_;
        }
        std::vector<TicketMask> all;
        all.reserve(ticketCount_);
        for (const TicketMask base : tickets_) {
            symmetry_.forEachImage(base, [&](TicketMask image) { all.push_back(image); });
        }
        return all;
    }

    // The target a step aims at: with orbits, a member of the orbit picked at
    // random, any of which a base may come to cover.
    TicketMask pickedTarget(std::size_t picked, std::mt19937& random) const {
        if constexpr (Orbits) {
            const auto members = orbits_.members(picked);
            return flatMasks_[static_cast<std::size_t>(members[random() % members.size()])];
        }
        return flatMasks_[picked];
    }
    template <typename Consider>
    bool forEachAim(std::size_t picked, TicketMask target, Consider consider) const {
        if constexpr (Orbits) {
            for (const std::int32_t member : orbits_.members(picked)) {
                if (!consider(flatMasks_[static_cast<std::size_t>(member)])) {
                    return false;
                }
            }
            return true;
        }
        return consider(target);
    }

    std::int32_t prizeOf(TicketMask target) const { return space_.prizeOf(target); }

    // The weighted change of every swap x -> y of a ticket with x outside
    // `target` and y inside it, added to gain[x][y] (positions 0-based): the
    // weight of the uncovered targets the swap covers, less that of the
    // targets only this ticket covers and the swap gives up.
    //   A target U is gained when uncovered, y in U, x not in U and U shares
    //   prize - 1 positions with the ticket.
    //   A target V is lost when only this ticket covers it, V shares exactly
    //   prize positions with it, x in V and y not in V.
    // With orbits a target orbit counts for each member the swap covers, and
    // only the member the ticket covers counts as lost.
    void swapGains(std::size_t index, TicketMask outs, TicketMask ins, SwapGains& gain) {
        const TicketMask ticket = tickets_[index];
        std::array<std::int64_t, 32> lostWith{}; // [x]: lost if x goes, whatever comes in
        for (const std::int32_t uncovered : uncovered_) {
            const std::int64_t w = weight_[static_cast<std::size_t>(uncovered)];
            if constexpr (Orbits) {
                for (const std::int32_t member : orbits_.members(static_cast<std::size_t>(uncovered))) {
                    addGained(flatMasks_[static_cast<std::size_t>(member)], ticket, outs, ins, w, gain);
                }
            } else {
                addGained(flatMasks_[static_cast<std::size_t>(uncovered)], ticket, outs, ins, w, gain);
            }
        }
        // The targets only this ticket covers, from its list; stale entries
        // (covered again by another, or uncovered) and repeats drop out here.
        const std::int32_t id = idOf(index);
        auto& uniques = uniques_[index];
        ++stamp_;
        std::size_t kept = 0;
        for (const std::int32_t v : uniques) {
            const auto at = static_cast<std::size_t>(v);
            if (count_[at] != 1 || ownerXor_[at] != id || seen_[at] == stamp_) {
                if (listedIn_[at] == id && seen_[at] != stamp_) {
                    listedIn_[at] = 0;
                }
                continue;
            }
            seen_[at] = stamp_;
            uniques[kept++] = v;
            const TicketMask mask = coveredMember(at);
            const TicketMask a = mask & ticket;
            if (bitCount(a) != space_.prizeOf(mask) || (a & outs) == 0) {
                continue; // not given up by any swap in question
            }
            const TicketMask b = mask & ~ticket;
            const std::int64_t w = weight_[at];
            for (TicketMask xs = a & outs; xs != 0; xs &= xs - 1) {
                const auto x = static_cast<std::size_t>(std::countr_zero(xs));
                lostWith[x] += w;
                for (TicketMask ys = b & ins; ys != 0; ys &= ys - 1) {
                    gain[x][static_cast<std::size_t>(std::countr_zero(ys))] += w; // y keeps it
                }
            }
        }
        uniques.resize(kept);
        for (TicketMask xs = outs; xs != 0; xs &= xs - 1) {
            const auto x = static_cast<std::size_t>(std::countr_zero(xs));
            for (TicketMask ys = ins; ys != 0; ys &= ys - 1) {
                gain[x][static_cast<std::size_t>(std::countr_zero(ys))] -= lostWith[x];
            }
        }
    }

    // With orbits a move must keep the base's orbit size: the wheel's size
    // then changes only when a base is dropped.
    bool allows(std::size_t index, TicketMask x, TicketMask y) const {
        if constexpr (Orbits) {
            return symmetry_.orbitSize((tickets_[index] & ~x) | y) == orbitSize_[index];
        }
        return true;
    }

    void swap(std::size_t index, TicketMask x, TicketMask y) {
        const TicketMask ticket = tickets_[index];
        const std::int32_t id = idOf(index);
        space_.forEachSwappedRank(ticket, x, y, scratch_, [&](std::int32_t lost, std::int32_t gained) {
            loseCover(lost, id);
            gainCover(gained, id);
        });
        tickets_[index] = (ticket & ~x) | y;
    }

    // Uncovered targets count in no ticket's alone weight.
    void growWeights() {
        for (const std::int32_t uncovered : uncovered_) {
            weight_[static_cast<std::size_t>(uncovered)] += tuning::weightStep;
        }
    }

    // Drops the ticket (with orbits: the base and its images) whose loss
    // uncovers the least weight, the first such; the last ticket takes its
    // place, and with it that id.
    std::size_t dropCheapestTicket() {
        const std::size_t cheapest = alone_.cheapest();
        const std::int32_t gone = idOf(cheapest);
        space_.forEachCovered(tickets_[cheapest], [&](std::int32_t flat) { loseCover(flat, gone); });
        assert(alone_.of(cheapest) == 0);
        // The dropped ticket's list goes; nothing is on it any more.
        for (const std::int32_t v : uniques_[cheapest]) {
            if (listedIn_[static_cast<std::size_t>(v)] == gone) {
                listedIn_[static_cast<std::size_t>(v)] = 0;
            }
        }
        const std::size_t last = tickets_.size() - 1;
        tickets_[cheapest] = tickets_[last];
        uniques_[cheapest] = std::move(uniques_[last]);
        alone_.moveLastTo(cheapest);
        tickets_.pop_back();
        uniques_.pop_back();
        if constexpr (Orbits) {
            ticketCount_ -= static_cast<std::size_t>(orbitSize_[cheapest]);
            orbitSize_[cheapest] = orbitSize_[last];
            orbitSize_.pop_back();
        }
        if (cheapest != last) {
            space_.forEachCovered(tickets_[cheapest], [&](std::int32_t flat) {
                const std::int32_t target = targetOf(flat);
                ownerXor_[static_cast<std::size_t>(target)] ^= idOf(last) ^ gone;
                if (count_[static_cast<std::size_t>(target)] == 1) {
                    listUnique(target);
                }
            });
        }
        return cheapest;
    }

    // A wheel of whole orbits that leaves a few target orbits uncovered,
    // completed by single tickets, may be smaller than any union of orbits
    // the search reaches (docs/improve.md, "Completed symmetric wheels").
    // Tried when the uncovered orbits are fewest so far at this number of
    // bases, or as few again completeAgainAfter steps later; the tickets
    // added are chosen greedily, each covering the most uncovered targets
    // among those that cover the first one. Published when smaller than
    // the best (then true); posted to the flat thread to anneal
    // (Shared::annealer) in any case, cut one ticket below the best when it
    // would reach it.
    bool complete(Shared& shared, std::int64_t lowerBound, const Limits& limits, std::uint64_t step) {
        static_assert(Orbits, "only unions of orbits are completed");
        const std::size_t most = shared.bestSize.load();
        if (uncovered_.empty() || uncovered_.size() > tuning::completeAtMost || ticketCount_ >= most) {
            return false;
        }
        std::size_t& fewest = fewestUncovered_[tickets_.size()];
        if (fewest != 0 &&
            (uncovered_.size() > fewest ||
             (uncovered_.size() == fewest && step - lastCompletion_ < tuning::completeAgainAfter))) {
            return false;
        }
        fewest = uncovered_.size();
        lastCompletion_ = step;
        ++effort_.completions;
        std::vector<std::int32_t> left;
        for (const std::int32_t orbit : uncovered_) {
            const auto members = orbits_.members(static_cast<std::size_t>(orbit));
            left.insert(left.end(), members.begin(), members.end());
        }
        const SingleTickets singles =
            completeBySingleTickets(space_, left, SingleTicketChoice::coveringFirstLeft, most - ticketCount_ - 1,
                                    [&] { return limits.reached(); });
        if (singles.stopped) {
            return false;
        }
        std::vector<TicketMask> whole = wheel();
        whole.insert(whole.end(), singles.tickets.begin(), singles.tickets.end());
        if (!singles.complete) {
            if (shared.annealer) {
                post(shared, std::move(whole)); // one ticket below the best, the rest left to annealing
            }
            return false;
        }
        const bool smaller = offer(shared, whole.size(), lowerBound, [&] { return whole; }, Orbits);
        if (shared.annealer) {
            post(shared, std::move(whole));
        }
        return smaller;
    }

private:
    // The target (flat) or target orbit of a target's flat rank.
    std::int32_t targetOf(std::int32_t flat) const {
        if constexpr (Orbits) {
            return orbits_.orbitOf(flat);
        }
        return flat;
    }

    // The bases: the start wheel's tickets in its order, each while it
    // covers a target orbit the ones before do not. Its orbit then covers
    // the whole target orbit, so the bases' orbits are a wheel.
    bool chooseBases(const Limits& limits) {
        std::vector<std::uint8_t> covered(orbits_.size(), 0);
        std::size_t left = covered.size();
        std::vector<TicketMask> start;
        start.swap(tickets_);
        for (std::size_t i = 0; i < start.size() && left > 0; ++i) {
            if (i % tuning::ticketsPerCountStopCheck == 0 && limits.reached()) {
                return false;
            }
            std::size_t newly = 0;
            space_.forEachCovered(start[i], [&](std::int32_t flat) {
                auto& flag = covered[static_cast<std::size_t>(targetOf(flat))];
                newly += flag == 0;
                flag = 1;
            });
            if (newly > 0) {
                tickets_.push_back(start[i]);
                orbitSize_.push_back(symmetry_.orbitSize(start[i]));
                ticketCount_ += static_cast<std::size_t>(orbitSize_.back());
                left -= newly;
            }
        }
        assert(left == 0 && "the start wheel covers every target");
        return true;
    }

    // Ticket `id` no longer covers the target of flat rank `flat`.
    void loseCover(std::int32_t flat, std::int32_t id) {
        ++effort_.targetsTouched;
        const std::int32_t target = targetOf(flat);
        const auto at = static_cast<std::size_t>(target);
        ownerXor_[at] ^= id;
        if constexpr (Orbits) {
            memberXor_[at] ^= flat + 1;
        }
        const auto left = --count_[at];
        if (left == 0) {
            alone_.add(indexOf(id), -static_cast<std::int64_t>(weight_[at]));
            uncovered_.add(target);
        } else if (left == 1) {
            alone_.add(indexOf(ownerXor_[at]), weight_[at]); // the one left covers it alone now
            listUnique(target);
        }
    }

    // Ticket `id` starts covering the target of flat rank `flat`.
    void gainCover(std::int32_t flat, std::int32_t id) {
        ++effort_.targetsTouched;
        const std::int32_t target = targetOf(flat);
        const auto at = static_cast<std::size_t>(target);
        const auto before = count_[at]++;
        if (before == 0) {
            alone_.add(indexOf(id), weight_[at]);
            uncovered_.remove(target);
        } else if (before == 1) {
            alone_.add(indexOf(ownerXor_[at]), -static_cast<std::int64_t>(weight_[at])); // no longer alone
        }
        ownerXor_[at] ^= id;
        if constexpr (Orbits) {
            memberXor_[at] ^= flat + 1;
        }
        if (before == 0) {
            listUnique(target);
        }
    }

    // Adds `w` to gain[x][y] for every swap with x outside and y inside the
    // uncovered target `u` when u shares prize - 1 positions with the ticket.
    void addGained(TicketMask u, TicketMask ticket, TicketMask outs, TicketMask ins, std::int64_t w,
                   SwapGains& gain) const {
        if (bitCount(u & ticket) != space_.prizeOf(u) - 1) {
            return;
        }
        for (TicketMask xs = outs & ~u; xs != 0; xs &= xs - 1) {
            auto& row = gain[static_cast<std::size_t>(std::countr_zero(xs))];
            for (TicketMask ys = ins & u; ys != 0; ys &= ys - 1) {
                row[static_cast<std::size_t>(std::countr_zero(ys))] += w;
            }
        }
    }

    // The target a target covered once is covered through: itself, or with
    // orbits the member its one pair names.
    TicketMask coveredMember(std::size_t target) const {
        if constexpr (Orbits) {
            return flatMasks_[static_cast<std::size_t>(memberXor_[target] - 1)];
        }
        return flatMasks_[target];
    }

    static std::int32_t idOf(std::size_t index) { return static_cast<std::int32_t>(index) + 1; }
    static std::size_t indexOf(std::int32_t id) { return static_cast<std::size_t>(id - 1); }

    // Puts a target that one ticket alone covers on that ticket's list.
    void listUnique(std::int32_t target) {
        const auto at = static_cast<std::size_t>(target);
        const std::int32_t owner = ownerXor_[at];
        if (listedIn_[at] != owner) {
            listedIn_[at] = owner;
            uniques_[indexOf(owner)].push_back(target);
        }
    }

    TargetSpace space_;
    std::vector<TicketMask> tickets_;                  // with orbits: the bases
    std::vector<TicketMask> flatMasks_;                // every target by flat rank: family, then colex rank
    // Below, "target" is a flat rank, or with orbits a target orbit.
    // Covers of each target: at most the tickets, which a wheel file holds up
    // to MaskArray::capacity (800,000) of; with orbits, pairs of a base and a
    // member, at most as many.
    std::vector<std::uint32_t> count_;
    AloneWeights alone_;                    // per ticket: weight of the targets it alone covers
    std::vector<std::uint32_t> weight_;     // grows while a target stays uncovered
    UncoveredTargets uncovered_;            // targets no ticket covers
    // Tickets have ids 1..b (their place + 1). For a target covered once,
    // ownerXor_ is its ticket's id (the XOR of the ids of all its tickets).
    std::vector<std::int32_t> ownerXor_;
    std::vector<std::vector<std::int32_t>> uniques_; // per ticket: targets it alone covers, and stale ones
    std::vector<std::int32_t> listedIn_;  // the id of the list a target was last put on, 0 for none
    std::vector<std::uint32_t> seen_;     // stamp_ when a list walk last met the target
    std::uint32_t stamp_ = 0;
    TargetSpace::Scratch scratch_;
    SearchEffort effort_;                 // targets touched and completions, for the search to collect
    // With orbits only:
    Permutation symmetry_;
    TargetOrbits orbits_;
    std::vector<std::int32_t> memberXor_;    // per orbit: XOR of (flat rank + 1) of the members covered, per pair
    std::vector<std::int32_t> orbitSize_;    // per base: tickets in its orbit, 1..length
    std::size_t ticketCount_ = 0;            // tickets of the wheel: the sum of orbitSize_
    std::map<std::size_t, std::size_t> fewestUncovered_; // per number of bases: fewest uncovered orbits completed
    std::uint64_t lastCompletion_ = 0;       // the step of the last completion tried
};

// The weighted search over targets, flat or over the orbits of `symmetry`.
template <bool Orbits>
class Search : public LocalSearch<TargetModel<Orbits>> {
public:
    Search(const CoverParameters& p, std::vector<TicketMask> tickets, std::uint32_t seed,
           const Permutation& symmetry = {})
        : LocalSearch<TargetModel<Orbits>>(TargetModel<Orbits>(p, std::move(tickets), symmetry), seed, true) {}
};

} // namespace wheel
