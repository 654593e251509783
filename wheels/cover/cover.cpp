// The greedy for condition < drawn: tickets are the drawn-sets, targets the
// condition-sets, and a ticket covers the targets it shares at least `prize`
// positions with. It is made fast the way the calculator's engine is (see
// docs/wheel-engine.md for the ideas in full):
//
// - Counts of live targets per subset. For every set S of positions with
//   prize <= |S| < condition, containing[S] counts the live targets holding S;
//   for |S| = condition it is the target's own live flag. A ticket K's score,
//   the live targets T with |T & K| >= prize, is by inclusion-exclusion the
//   sum over S in K, |S| >= prize, of weight(|S|) * containing[S], with
//   weight(s) = coverWeight(prize, s): a target sharing j >= prize positions
//   with K is then counted once, one sharing fewer never.
// - Lazy scores. Targets only die, so scores only fall. Tickets wait in
//   buckets by a bound of their score; the top bucket is rescored in mask
//   order until one ticket still has the bucket's score. That ticket has the
//   highest score, and the lowest mask among those that have it: the
//   calculator's own choice (wheels/calculator/buckets.h).

#include "wheels/cover/cover.h"

#include "wheels/calculator/buckets.h"
#include "wheels/calculator/greedy.h"
#include "wheels/core/combinatorics.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace wheel {

namespace {

std::string guaranteeError(std::int32_t drawn, std::int32_t played, Guarantee g) {
    if (g.condition < 1 || g.condition > maxCondition || g.condition > played) {
        return "conditia trebuie sa fie intre 1 si " + decimalText(std::min(maxCondition, played)) + ", nu " +
               decimalText(g.condition);
    }
    if (g.prize < 1 || g.prize > std::min(g.condition, drawn)) {
        return "castigul trebuie sa fie intre 1 si " + decimalText(std::min(g.condition, drawn)) +
               (g.condition <= drawn ? " (conditia)" : " (numerele de pe o varianta)") + ", nu " +
               decimalText(g.prize);
    }
    return {};
}

} // namespace

std::string coverParameterError(const CoverParameters& p) {
    if (p.drawn != 5 && p.drawn != 6) {
        return "numerele extrase pot fi doar 6 (loto 6/49) sau 5 (loto 5/40), nu " +
               decimalText(p.drawn);
    }
    if (p.played < p.drawn || p.played > maxPlayed) {
        return "numerele jucate trebuie sa fie intre " + decimalText(p.drawn) + " si 30, nu " +
               decimalText(p.played);
    }
    for (const Guarantee g : guaranteesOf(p)) {
        if (std::string error = guaranteeError(p.drawn, p.played, g); !error.empty()) {
            return error;
        }
    }
    return {};
}

std::vector<Guarantee> guaranteesOf(const CoverParameters& p) {
    std::vector<Guarantee> all{{p.condition, p.prize}};
    all.insert(all.end(), p.also.begin(), p.also.end());
    return all;
}

bool implies(Guarantee stronger, Guarantee weaker) {
    return weaker.prize <= stronger.prize - std::max(0, stronger.condition - weaker.condition);
}

std::vector<Guarantee> essentialGuarantees(const CoverParameters& p) {
    const std::vector<Guarantee> all = guaranteesOf(p);
    std::vector<Guarantee> essential;
    for (std::size_t i = 0; i < all.size(); ++i) {
        bool implied = false;
        for (std::size_t j = 0; j < all.size() && !implied; ++j) {
            // Of two equal ones the first stays.
            implied = j != i && implies(all[j], all[i]) && (all[j] != all[i] || j < i);
        }
        if (!implied) {
            essential.push_back(all[i]);
        }
    }
    return essential;
}

CoverParameters withOnly(const CoverParameters& p, Guarantee g) {
    return {p.drawn, p.played, g.condition, g.prize};
}

namespace {

// The calculator's greedy: with condition = drawn, targets and tickets are
// the same sets.
std::vector<TicketMask> calculatorWheel(const CoverParameters& p, const CoverProgress& progress) {
    std::vector<TicketMask> wheel;
    greedyWheel(
        p.drawn, p.played, p.prize, [&](TicketMask ticket) { wheel.push_back(ticket); },
        [&](std::int32_t removed, std::int32_t total) {
            if (progress) {
                progress(removed, total);
            }
        });
    return wheel;
}

// A subset of a set's slots (slot j holds its j-th lowest position) whose
// colex rank the tables need: the slot that is the o-th lowest in the subset
// adds C(position, o).
struct SlotSubset {
    std::int32_t size = 0;
    std::array<std::uint8_t, maxDrawn> slots{};
};

// Every subset of `setSize` slots with minSize..maxSize of them.
std::vector<SlotSubset> slotSubsets(int setSize, int minSize, int maxSize) {
    std::vector<SlotSubset> subsets;
    for (unsigned pattern = 1; pattern < (1u << setSize); ++pattern) {
        SlotSubset subset;
        for (int slot = 0; slot < setSize; ++slot) {
            if (pattern & (1u << slot)) {
                subset.slots[static_cast<std::size_t>(subset.size++)] = static_cast<std::uint8_t>(slot);
            }
        }
        if (subset.size >= minSize && subset.size <= maxSize) {
            subsets.push_back(subset);
        }
    }
    return subsets;
}

// The positions (0-based) of a set's slots.
struct Slots {
    explicit Slots(TicketMask mask) {
        for (; mask != 0; mask &= mask - 1) {
            position[static_cast<std::size_t>(count++)] = std::countr_zero(mask);
        }
    }
    std::int32_t rankOf(const SlotSubset& subset) const {
        std::int64_t rank = 0;
        for (int order = 0; order < subset.size; ++order) {
            rank += choose(position[subset.slots[static_cast<std::size_t>(order)]], order + 1);
        }
        return static_cast<std::int32_t>(rank);
    }
    std::array<int, 32> position{};
    int count = 0;
};

// The targets of one guarantee: their live flags and, per subset, how many
// live ones hold it.
struct TargetFamily {
    TargetFamily(std::int32_t drawn, std::int32_t played, Guarantee g)
        : condition(g.condition), prize(g.prize), ticketSubsets(slotSubsets(drawn, g.prize, g.condition)),
          targetSubsets(slotSubsets(g.condition, g.prize, g.condition - 1)) {
        targetCount = choose(played, condition);
        live.assign(static_cast<std::size_t>(targetCount), 1);
        for (int size = prize; size <= condition; ++size) {
            weights[static_cast<std::size_t>(size)] = static_cast<std::int32_t>(coverWeight(prize, size));
            if (size < condition) {
                containing[static_cast<std::size_t>(size)].assign(
                    static_cast<std::size_t>(choose(played, size)),
                    static_cast<std::int32_t>(choose(played - size, condition - size)));
            }
        }
        neighbourhood = coveredByOne(drawn, played, condition, prize);
    }

    std::int64_t score(const Slots& slots) const {
        std::int64_t total = 0;
        for (const SlotSubset& subset : ticketSubsets) {
            const std::int32_t rank = slots.rankOf(subset);
            const std::int32_t count = subset.size == condition
                                           ? live[static_cast<std::size_t>(rank)]
                                           : containing[static_cast<std::size_t>(subset.size)]
                                                       [static_cast<std::size_t>(rank)];
            total += static_cast<std::int64_t>(weights[static_cast<std::size_t>(subset.size)]) * count;
        }
        assert(total >= 0);
        return total;
    }

    void kill(TicketMask target) {
        const std::int32_t rank = chunkedColexRank()(target);
        if (live[static_cast<std::size_t>(rank)] == 0) {
            return;
        }
        live[static_cast<std::size_t>(rank)] = 0;
        ++covered;
        const Slots slots(target);
        for (const SlotSubset& subset : targetSubsets) {
            --containing[static_cast<std::size_t>(subset.size)][static_cast<std::size_t>(slots.rankOf(subset))];
        }
    }

    // Kills every live target the ticket covers: its neighbourhood, or, when
    // that is a large share of all targets, a scan.
    void coverBy(TicketMask ticket, std::int32_t played) {
        if (scanBeatsNeighbourhood(neighbourhood, targetCount)) {
            TicketMask target = (1u << condition) - 1;
            for (std::int64_t i = 0; i < targetCount; ++i, target = nextCombination(target)) {
                if (bitCount(target & ticket) >= prize) {
                    kill(target);
                }
            }
            return;
        }
        forEachSetSharing(ticket, (1u << played) - 1, condition, prize, [&](TicketMask target) { kill(target); });
    }

    std::int32_t condition, prize;
    std::int64_t targetCount = 0;
    std::int64_t covered = 0;
    std::int64_t neighbourhood = 0;        // targets one ticket covers
    std::vector<SlotSubset> ticketSubsets; // prize..condition slots of a ticket
    std::vector<SlotSubset> targetSubsets; // prize..condition-1 slots of a target
    std::vector<std::uint8_t> live;        // by the target's colex rank
    std::array<std::vector<std::int32_t>, maxDrawn + 1> containing; // by size, then colex rank
    std::array<std::int32_t, maxDrawn + 1> weights{};
};

class TargetCover {
public:
    TargetCover(std::int32_t drawn, std::int32_t played, const std::vector<Guarantee>& guarantees)
        : drawn_(drawn), played_(played) {
        for (const Guarantee g : guarantees) {
            families_.emplace_back(drawn, played, g);
            targetCount_ += families_.back().targetCount;
        }
    }

    std::vector<TicketMask> run(const CoverProgress& progress) {
        const auto ticketCount = static_cast<std::size_t>(choose(played_, drawn_));
        // By symmetry every ticket starts with the same score.
        BucketScore top = 0;
        for (const TargetFamily& family : families_) {
            top += static_cast<BucketScore>(family.neighbourhood);
        }
        LazyChoice choice(top, ticketCount, ticketCount, drawn_);
        // Every ticket stays a candidate; one covering nothing more scores 0.
        std::vector<TicketMask> wheel;
        while (covered() < targetCount_) {
            const TicketMask ticket =
                choice.chooseBest([](std::size_t) { return true; }, [&](TicketMask mask) { return score(mask); },
                                  [&](TicketMask mask) { return std::optional<BucketScore>(score(mask)); });
            assert(ticket != 0 && "a live target is covered by any ticket holding it");
            for (TargetFamily& family : families_) {
                family.coverBy(ticket, played_);
            }
            wheel.push_back(ticket);
            if (progress) {
                progress(covered(), targetCount_);
            }
        }
        return wheel;
    }

private:
    std::int64_t covered() const {
        std::int64_t total = 0;
        for (const TargetFamily& family : families_) {
            total += family.covered;
        }
        return total;
    }

    BucketScore score(TicketMask ticket) const {
        const Slots slots(ticket);
        std::int64_t total = 0;
        for (const TargetFamily& family : families_) {
            total += family.score(slots);
        }
        return static_cast<BucketScore>(total);
    }

    std::int32_t drawn_, played_;
    std::vector<TargetFamily> families_;
    std::int64_t targetCount_ = 0; // of all families
};

} // namespace

std::unique_ptr<WheelState> wheelStateOf(const CoverParameters& p, std::span<const TicketMask> tickets) {
    assert(tickets.size() <= static_cast<std::size_t>(MaskArray::capacity));
    auto state = std::make_unique<WheelState>();
    state->drawn = p.drawn;
    state->played = p.played;
    state->condition = p.condition;
    state->prize = p.prize;
    state->ticketCount = static_cast<std::int32_t>(tickets.size());
    std::copy(tickets.begin(), tickets.end(), state->tickets.data());
    return state;
}

std::vector<TicketMask> makeWheel(const CoverParameters& parameters, const CoverProgress& progress) {
    assert(coverParameterError(parameters).empty());
    const std::vector<Guarantee> guarantees = essentialGuarantees(parameters);
    if (guarantees.size() == 1 && guarantees.front().condition == parameters.drawn) {
        return calculatorWheel(withOnly(parameters, guarantees.front()), progress);
    }
    return TargetCover(parameters.drawn, parameters.played, guarantees).run(progress);
}

std::vector<TicketMask> makeWheelOfAnySize(const CoverParameters& p, const CoverProgress& progress) {
    assert(p.drawn >= 1 && p.drawn <= maxDrawn && p.drawn <= p.played && p.played <= maxPlayed);
    assert(p.condition >= 1 && p.condition <= maxCondition && p.condition <= p.played);
    assert(p.prize >= 1 && p.prize <= std::min(p.condition, p.drawn));
    return TargetCover(p.drawn, p.played, {{p.condition, p.prize}}).run(progress);
}

} // namespace wheel
