#pragma once

// The model of the local search (localsearch.h) for "t if m" cells with
// m > t: the same moves as over the targets (targetsearch.h), weighed at the
// level of the t-subsets a swap brings into a ticket or takes out of it,
// instead of over every m-set it touches. docs/improve.md, "Weighing over
// t-subsets".
//
// A target (a set of `condition` positions, m of them) is covered exactly
// when one of its t-subsets (t = prize) lies in some ticket. The state is
// exact: per t-subset, how many tickets hold it; per target, how many of its
// t-subsets some ticket holds (0: uncovered). Kept beside them, per
// t-subset S: the weight of the uncovered targets holding S (what making S
// present gains) and the weight of the targets S alone makes covered (what
// making S absent loses). A swap x -> y of ticket K takes out the t-subsets
// of K holding x and brings in those of K - x + y holding y: C(k-1, t-1)
// each. Its score adds the two sums over them: an estimate (a target
// holding two subsets brought in counts twice; for m > t + 1 a target that
// keeps its cover through a subset brought in still counts as lost), while
// the move, once chosen, is applied exactly.
//
// Weighted (as over the targets): the weights of the uncovered targets grow
// when no swap gains, and a swap is tabu for a short tenure. Unweighted:
// every weight stays 1 and the best swap not tabu is taken, gain or not,
// under a longer tenure (a plain tabu search over the number uncovered).

#include "wheels/core/combinatorics.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/search/localsearch.h"
#include "wheels/search/shared.h"
#include "wheels/search/targets.h"
#include "wheels/search/tuning.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace wheel {

class SubsetModel {
public:
    static constexpr bool symmetric = false;
    static constexpr bool completes = false;

    // Cells the model applies to: one essential guarantee "t if m" with m > t.
    static bool appliesTo(const CoverParameters& p) {
        const std::vector<Guarantee> essential = essentialGuarantees(p);
        return essential.size() == 1 && essential.front().condition > essential.front().prize;
    }

    SubsetModel(const CoverParameters& p, std::vector<TicketMask> tickets) : tickets_(std::move(tickets)) {
        assert(appliesTo(p));
        const Guarantee g = essentialGuarantees(p).front();
        played_ = p.played;
        condition_ = g.condition;
        prize_ = g.prize;
        all_ = (1u << p.played) - 1;
    }

    // Counts every t-subset's tickets and every target's present subsets.
    // False when stopped meanwhile.
    bool initialise(const Limits& limits) {
        holders_.assign(static_cast<std::size_t>(choose(played_, prize_)), 0);
        gainIn_.assign(holders_.size(), 0);
        lossOut_.assign(holders_.size(), 0);
        const auto targets = static_cast<std::size_t>(choose(played_, condition_));
        present_.assign(targets, 0);
        weight_.assign(targets, 1);
        uncovered_.reset(targets);
        for (std::size_t index = 0; index < tickets_.size(); ++index) {
            if (index % tuning::ticketsPerCountStopCheck == 0 && limits.reached()) {
                return false;
            }
            forEachSubsetOfSize(tickets_[index], prize_, [&](TicketMask s) { ++holders_[at(s)]; });
        }
        TicketMask target = (1u << condition_) - 1;
        for (std::size_t rank = 0; rank < targets; ++rank, target = nextCombination(target)) {
            if (rank % tuning::targetsPerCountStopCheck == 0 && limits.reached()) {
                return false;
            }
            std::uint8_t count = 0;
            TicketMask sole = 0;
            forEachSubsetOfSize(target, prize_, [&](TicketMask s) {
                if (holders_[at(s)] != 0) {
                    ++count;
                    sole = s;
                }
            });
            present_[rank] = count;
            if (count == 0) {
                uncovered_.add(static_cast<std::int32_t>(rank));
                forEachSubsetOfSize(target, prize_, [&](TicketMask s) { gainIn_[at(s)] += 1; });
            } else if (count == 1) {
                lossOut_[at(sole)] += 1;
            }
        }
        return true;
    }

    const std::vector<TicketMask>& tickets() const { return tickets_; }
    std::size_t size() const { return tickets_.size(); }
    std::vector<TicketMask> wheel() const { return tickets_; }
    const UncoveredTargets& uncovered() const { return uncovered_; }
    SearchEffort& effort() { return effort_; }

    TicketMask pickedTarget(std::size_t picked, std::mt19937&) const {
        return colexUnrank(static_cast<std::int64_t>(picked), condition_);
    }
    template <typename Consider>
    bool forEachAim(std::size_t, TicketMask target, Consider consider) const {
        return consider(target);
    }
    std::int32_t prizeOf(TicketMask) const { return prize_; }

    // The estimated change of every swap x -> y of a ticket, x in `outs`, y
    // in `ins`, added to gain[x][y]: what the t-subsets brought in gain, less
    // what those taken out (held by this ticket alone) lose. The ticket's
    // t- and (t-1)-subsets are listed once, not once a swap.
    void swapGains(std::size_t index, TicketMask outs, TicketMask ins, SwapGains& gain) {
        const TicketMask ticket = tickets_[index];
        std::array<std::int64_t, 32> lostWith; // [x]: lost when x goes
        for (TicketMask xs = outs; xs != 0; xs &= xs - 1) {
            lostWith[static_cast<std::size_t>(std::countr_zero(xs))] = 0;
        }
        std::size_t count = 0;
        forEachSubsetOfSize(ticket, prize_, [&](TicketMask s) { subsets_[count++] = s; });
        for (std::size_t i = 0; i < count; ++i) {
            const TicketMask s = subsets_[i];
            if ((s & outs) == 0) {
                continue;
            }
            const std::size_t rank = at(s);
            if (holders_[rank] != 1 || lossOut_[rank] == 0) {
                continue;
            }
            for (TicketMask xs = s & outs; xs != 0; xs &= xs - 1) {
                const auto x = static_cast<std::size_t>(std::countr_zero(xs));
                lostWith[x] += lossOut_[rank];
                if (condition_ == prize_ + 1) {
                    // The one target s | y keeps its cover through s - x + y.
                    for (TicketMask ys = ins; ys != 0; ys &= ys - 1) {
                        const std::size_t target = at(s | (ys & (0u - ys)));
                        if (present_[target] == 1) {
                            gain[x][static_cast<std::size_t>(std::countr_zero(ys))] += weight_[target];
                        }
                    }
                }
            }
        }
        count = 0;
        forEachSubsetOfSize(ticket, prize_ - 1, [&](TicketMask a) { subsets_[count++] = a; });
        for (TicketMask ys = ins; ys != 0; ys &= ys - 1) {
            const TicketMask y = ys & (0u - ys);
            const auto yAt = static_cast<std::size_t>(std::countr_zero(y));
            std::int64_t total = 0;
            std::array<std::int64_t, 32> without; // [x]: of the total, what subsets holding x bring
            for (TicketMask xs = outs; xs != 0; xs &= xs - 1) {
                without[static_cast<std::size_t>(std::countr_zero(xs))] = 0;
            }
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t rank = at(subsets_[i] | y);
                if (holders_[rank] != 0 || gainIn_[rank] == 0) {
                    continue;
                }
                total += gainIn_[rank];
                for (TicketMask xs = subsets_[i] & outs; xs != 0; xs &= xs - 1) {
                    without[static_cast<std::size_t>(std::countr_zero(xs))] += gainIn_[rank];
                }
            }
            for (TicketMask xs = outs; xs != 0; xs &= xs - 1) {
                const auto x = static_cast<std::size_t>(std::countr_zero(xs));
                gain[x][yAt] += total - without[x] - lostWith[x];
            }
        }
    }

    // Swaps x out of ticket `index` and y in, exactly: the t-subsets with y
    // come in first, so a target that keeps its cover through one is never
    // counted uncovered on the way.
    void swap(std::size_t index, TicketMask x, TicketMask y) {
        const TicketMask ticket = tickets_[index];
        const TicketMask after = (ticket & ~x) | y;
        addTicketSubsets(after, y);
        removeTicketSubsets(ticket, x);
        tickets_[index] = after;
    }

    bool allows(std::size_t, TicketMask, TicketMask) const { return true; }

    void growWeights() {
        for (const std::int32_t u : uncovered_) {
            const auto rank = static_cast<std::size_t>(u);
            weight_[rank] += tuning::weightStep;
            forEachSubsetOfSize(colexUnrank(u, condition_), prize_,
                                [&](TicketMask s) { gainIn_[at(s)] += tuning::weightStep; });
        }
    }

    // Drops the ticket whose t-subsets held by it alone lose the least
    // (an estimate of the weight only it covers), the first such; exactly.
    // The last ticket takes its place.
    std::size_t dropCheapestTicket() {
        std::size_t cheapest = 0;
        std::int64_t least = std::numeric_limits<std::int64_t>::max();
        for (std::size_t index = 0; index < tickets_.size() && least > 0; ++index) {
            std::int64_t loss = 0;
            forEachSubsetOfSize(tickets_[index], prize_, [&](TicketMask s) {
                const std::size_t rank = at(s);
                loss += holders_[rank] == 1 ? lossOut_[rank] : 0;
            });
            if (loss < least) {
                least = loss;
                cheapest = index;
            }
        }
        forEachSubsetOfSize(tickets_[cheapest], prize_, [&](TicketMask s) {
            if (--holders_[at(s)] == 0) {
                becameAbsent(s);
            }
        });
        const std::size_t last = tickets_.size() - 1;
        tickets_[cheapest] = tickets_[last];
        tickets_.pop_back();
        return cheapest;
    }

private:
    std::size_t at(TicketMask subset) const { return static_cast<std::size_t>(rank_(subset)); }

    // A t-subset became present (its first ticket) or absent (its last
    // ticket gone): every target holding it moves its count of present
    // subsets by one, and the sums of the t-subsets it holds follow.
    void becamePresent(TicketMask s) {
        forEachSubsetOfSize(all_ & ~s, condition_ - prize_, [&](TicketMask rest) {
            const TicketMask target = s | rest;
            const std::size_t rank = at(target);
            ++effort_.targetsTouched;
            const std::uint8_t count = ++present_[rank];
            const std::int64_t w = weight_[rank];
            if (count == 1) {
                uncovered_.remove(static_cast<std::int32_t>(rank));
                forEachSubsetOfSize(target, prize_, [&](TicketMask u) { gainIn_[at(u)] -= w; });
                lossOut_[at(s)] += w;
            } else if (count == 2) {
                lossOut_[at(otherPresent(target, s))] -= w; // no longer alone
            }
        });
    }
    void becameAbsent(TicketMask s) {
        forEachSubsetOfSize(all_ & ~s, condition_ - prize_, [&](TicketMask rest) {
            const TicketMask target = s | rest;
            const std::size_t rank = at(target);
            ++effort_.targetsTouched;
            const std::uint8_t count = --present_[rank];
            const std::int64_t w = weight_[rank];
            if (count == 0) {
                uncovered_.add(static_cast<std::int32_t>(rank));
                forEachSubsetOfSize(target, prize_, [&](TicketMask u) { gainIn_[at(u)] += w; });
                lossOut_[at(s)] -= w;
            } else if (count == 1) {
                lossOut_[at(otherPresent(target, s))] += w; // alone now
            }
        });
    }
    // The one present t-subset of `target` other than `s` (which is present
    // and counted, or just made absent).
    TicketMask otherPresent(TicketMask target, TicketMask s) const {
        TicketMask found = 0;
        forEachSubsetOfSize(target, prize_, [&](TicketMask u) {
            if (u != s && holders_[at(u)] != 0) {
                found = u;
            }
        });
        assert(found != 0);
        return found;
    }

    void addTicketSubsets(TicketMask ticket, TicketMask with) {
        forEachSubsetOfSize(ticket & ~with, prize_ - 1, [&](TicketMask a) {
            if (holders_[at(a | with)]++ == 0) {
                becamePresent(a | with);
            }
        });
    }
    void removeTicketSubsets(TicketMask ticket, TicketMask with) {
        forEachSubsetOfSize(ticket & ~with, prize_ - 1, [&](TicketMask a) {
            if (--holders_[at(a | with)] == 0) {
                becameAbsent(a | with);
            }
        });
    }

    std::vector<TicketMask> tickets_;
    int played_ = 0, condition_ = 0, prize_ = 0;
    TicketMask all_ = 0;
    std::vector<std::uint32_t> holders_;  // per t-subset: tickets holding it
    std::vector<std::int64_t> gainIn_;    // per t-subset: weight of the uncovered targets holding it
    std::vector<std::int64_t> lossOut_;   // per t-subset: weight of the targets it alone covers (when present)
    std::vector<std::uint8_t> present_;   // per target: its t-subsets some ticket holds, at most C(6, 3)
    std::vector<std::uint32_t> weight_;   // per target: grows while it stays uncovered (weighted only)
    UncoveredTargets uncovered_;          // targets with no present t-subset
    std::array<TicketMask, 20> subsets_{}; // scratch of swapGains: a ticket's subsets of one size, C(6, 3) at most
    SearchEffort effort_;                 // targets touched, for the search to collect
    const ChunkedColexRank& rank_ = chunkedColexRank();
};

// The search over t-subsets, weighted or an unweighted tabu search.
class SubsetSearch : public LocalSearch<SubsetModel> {
public:
    static bool appliesTo(const CoverParameters& p) { return SubsetModel::appliesTo(p); }

    SubsetSearch(const CoverParameters& p, std::vector<TicketMask> tickets, std::uint32_t seed, bool weighted)
        : LocalSearch<SubsetModel>(SubsetModel(p, std::move(tickets)), seed, weighted) {}
};

} // namespace wheel
