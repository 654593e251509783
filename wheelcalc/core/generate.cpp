// The greedy covering, computed without the quadratic rescans of every pass.
//
// Candidates are the drawn-sets of positions 1..played in ascending mask order,
// which is colexicographic order, so a candidate's index is its colex rank + 1
// and can be computed from the mask. Four ideas make the greedy fast while it
// picks exactly the tickets, in exactly the order, of the plain algorithm:
//
// 1. Scores by subset counts. For every set T of positions with
//    prize <= |T| < drawn, `containing[T]` counts the live candidates holding
//    T. By inclusion-exclusion, the live candidates sharing at least `prize`
//    positions with c number sum over T in c, |T| >= prize, of
//    weight(|T|) * containing[T]; minus one for c itself. That is at most 62
//    table reads per score instead of one test per live candidate.
// 2. Lazy scores. Live sets only shrink, so scores only fall. Candidates wait
//    in buckets by a score that bounds theirs; only the top bucket is
//    rescored, in index order, until one keeps its score.
// 3. Covered candidates are found by enumerating the chosen ticket's
//    neighbourhood, or by a scan when the neighbourhood is a large share of
//    all candidates (small prizes).
// 4. Symmetry. While few tickets exist, candidates fall into a few kinds with
//    equal scores (see cachedScore), so one score serves a whole kind.

#include "combinatorics.h"
#include "wheel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace wheel {
namespace {

// rankTerms[q][i] = C(q, i) for the positions q 0..29 and orders i 0..6, in
// 32 bits: the terms of a colex rank below C(30, 6).
using RankTerms = std::array<std::array<std::int32_t, maxDrawn + 2>, 32>;

constexpr RankTerms makeRankTerms() {
    RankTerms terms{};
    for (std::size_t q = 0; q < 32; ++q) {
        for (std::size_t i = 0; i <= maxDrawn + 1 && q <= maxPlayed; ++i) {
            terms[q][i] = static_cast<std::int32_t>(choose(static_cast<int>(q), static_cast<int>(i)));
        }
    }
    return terms;
}

constexpr RankTerms rankTerms = makeRankTerms();

// A subset of a candidate's slots (slot j holds its j-th lowest position)
// that the scores count, with the terms that make up its colex rank: the slot
// that is the o-th lowest in the subset adds C(position, o).
struct CountedSubset {
    std::uint8_t size;
    std::array<std::uint8_t, 6> terms; // indices into a candidate's term table
};

// Scores by a 30-bit key, valid for one pass: forgetAll() starts a new pass
// in constant time by moving to a new generation.
class ScoreCache {
public:
    ScoreCache() : slots_(std::size_t{1} << slotBits) {}

    void forgetAll() {
        ++generation_;
        used_ = 0;
    }

    std::optional<std::uint32_t> find(std::uint32_t key) const {
        for (std::size_t at = slotOf(key);; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.generation != generation_) {
                return std::nullopt;
            }
            if (slot.key == key) {
                return slot.value;
            }
        }
    }

    void insert(std::uint32_t key, std::uint32_t value) {
        if (++used_ > slots_.size() / 2) {
            return; // keep probing short; a miss only costs a score
        }
        std::size_t at = slotOf(key);
        while (slots_[at].generation == generation_) {
            at = (at + 1) & (slots_.size() - 1);
        }
        slots_[at] = {key, value, generation_};
    }

private:
    struct Slot {
        std::uint32_t key = 0;
        std::uint32_t value = 0;
        std::uint64_t generation = 0;
    };
    std::size_t slotOf(std::uint32_t key) const {
        return (key * 0x9E3779B1u) >> (32 - slotBits);
    }
    // At most C(15, 6) = 5,005 keys a pass: six positions over ten atoms.
    static constexpr unsigned slotBits = 14;
    std::vector<Slot> slots_;
    std::uint64_t generation_ = 1;
    std::size_t used_ = 0;
};

class GreedyCover {
public:
    GreedyCover(std::int32_t drawn, std::int32_t played, std::int32_t prize)
        : drawn_(drawn), played_(played), prize_(std::max<std::int32_t>(prize, 0)) {
        assert(drawn >= 1 && drawn <= maxDrawn && drawn <= played && played <= maxPlayed);
        candidateCount_ = static_cast<std::int32_t>(choose(played_, drawn_));
        candidates_.resize(static_cast<std::size_t>(candidateCount_));
        TicketMask mask = (1u << drawn_) - 1;
        for (auto& candidate : candidates_) {
            candidate = mask;
            mask = nextCombination(mask);
        }

        // weight(t) = sum over u = prize..t of (-1)^(t-u) C(t, u).
        for (int size = prize_; size <= drawn_; ++size) {
            std::int64_t weight = 0;
            for (int u = prize_; u <= size; ++u) {
                weight += ((size - u) % 2 == 0 ? 1 : -1) * choose(size, u);
            }
            weights_[static_cast<std::size_t>(size)] = static_cast<std::int32_t>(weight);
            if (size == drawn_) {
                break; // a whole candidate is counted by its own live flag
            }
            containing_[static_cast<std::size_t>(size)].assign(
                static_cast<std::size_t>(choose(played_, size)),
                static_cast<std::int32_t>(choose(played_ - size, drawn_ - size)));
        }
        for (unsigned slots = 1; slots < (1u << drawn_) - 1; ++slots) {
            CountedSubset subset{};
            for (unsigned slot = 0; slot < static_cast<unsigned>(drawn_); ++slot) {
                if (slots & (1u << slot)) {
                    ++subset.size;
                    subset.terms[subset.size - 1u] =
                        static_cast<std::uint8_t>(slot * (maxDrawn + 2) + subset.size);
                }
            }
            // One to three slots short are ranked by prefix sums instead.
            if (subset.size >= prize_ && subset.size <= drawn_ - 4) {
                counted_.push_back(subset);
            }
        }
        atoms_ = {(1u << played_) - 1};
        neighbourhoodSize_ = 0;
        for (int shared = prize_; shared <= drawn_; ++shared) {
            neighbourhoodSize_ += choose(drawn_, shared) * choose(played_ - drawn_, drawn_ - shared);
        }
    }

    std::int32_t candidateCount() const { return candidateCount_; }

    // Runs the passes; `onTicket(mask)` after each ticket, `onPass(removed)`
    // after each pass.
    template <typename OnTicket, typename OnPass>
    void run(OnTicket onTicket, OnPass onPass) {
        // By symmetry every candidate starts with the same score; the first
        // bucket holds them all, in index order.
        topScore_ = static_cast<std::int32_t>(neighbourhoodSize_ - 1);
        buckets_.assign(static_cast<std::size_t>(topScore_) + 1, {});
        auto& first = buckets_[static_cast<std::size_t>(topScore_)];
        first.resize(candidates_.size());
        for (std::int32_t rank = 0; rank < candidateCount_; ++rank) {
            first[static_cast<std::size_t>(rank)] = rank;
        }
        unsorted_.assign(buckets_.size(), false);
        cursor_ = 0;

        while (removedCount_ < candidateCount_) {
            const std::int32_t best = chooseBest();
            if (best >= 0) {
                const TicketMask ticket = candidates_[static_cast<std::size_t>(best)];
                removeCoveredBy(ticket, best);
                remove(best);
                refineAtoms(ticket);
                onTicket(ticket);
            } else {
                // Nothing covers anything else: the rest become tickets in index order.
                for (auto& candidate : candidates_) {
                    if (candidate != 0) {
                        const TicketMask ticket = candidate;
                        candidate = 0;
                        ++removedCount_;
                        onTicket(ticket);
                    }
                }
            }
            onPass(removedCount_);
        }
    }

private:
    // Rank of the live candidate with the highest score (lowest rank on ties),
    // or -1 when the highest score is 0.
    //
    // Every live candidate sits in the bucket of its bound, a score it had
    // once; scores only fall, so bounds stay above or at the true scores and
    // the highest nonempty bucket only moves down. Candidates of the top
    // bucket are rescored in rank order: the first whose score still equals
    // the bucket's wins, since every other candidate's score is at most that,
    // and those of lower rank in the bucket have already fallen below it.
    std::int32_t chooseBest() {
        cache_.forgetAll(); // the live set has changed since the last pass
        for (;;) {
            auto& bucket = buckets_[static_cast<std::size_t>(topScore_)];
            if (unsorted_[static_cast<std::size_t>(topScore_)]) {
                // Filled from higher buckets while they were on top; nothing
                // is added to it from now on. Many entries died meanwhile.
                std::erase_if(bucket, [&](std::int32_t rank) {
                    return candidates_[static_cast<std::size_t>(rank)] == 0;
                });
                std::sort(bucket.begin(), bucket.end());
                unsorted_[static_cast<std::size_t>(topScore_)] = false;
            }
            while (cursor_ < bucket.size()) {
                const std::int32_t rank = bucket[cursor_];
                const TicketMask candidate = candidates_[static_cast<std::size_t>(rank)];
                if (candidate == 0) {
                    ++cursor_;
                    continue;
                }
                const auto current = static_cast<std::int32_t>(cachedScore(candidate));
                if (current == topScore_) {
                    return current > 0 ? rank : -1;
                }
                assert(current < topScore_);
                auto& lower = buckets_[static_cast<std::size_t>(current)];
                if (!lower.empty() && lower.back() > rank) {
                    unsorted_[static_cast<std::size_t>(current)] = true;
                }
                lower.push_back(rank);
                ++cursor_;
            }
            std::vector<std::int32_t>().swap(bucket);
            assert(topScore_ > 0 && "a live candidate is always in a bucket");
            --topScore_;
            cursor_ = 0;
        }
    }

    // Symmetry. Whether a candidate is live depends only on how many
    // positions it shares with each ticket chosen so far, and so does its
    // score: a permutation of the positions that keeps every ticket in place
    // keeps the live set and every score. Such permutations move freely
    // inside each "atom" (positions that lie in exactly the same tickets), so
    // two candidates with the same count in every atom have the same score.
    // While atoms are few, one score serves every candidate of its kind.
    static constexpr std::size_t maxCachedAtoms = 10; // 3 bits a count: 30-bit keys

    void refineAtoms(TicketMask ticket) {
        std::vector<TicketMask> refined;
        for (TicketMask atom : atoms_) {
            for (TicketMask part : {atom & ticket, atom & ~ticket}) {
                if (part != 0) {
                    refined.push_back(part);
                }
            }
        }
        atoms_ = std::move(refined);
    }

    std::uint32_t cachedScore(TicketMask mask) {
        if (atoms_.size() > maxCachedAtoms) {
            return score(mask);
        }
        std::uint32_t key = 0;
        for (std::size_t i = 0; i < atoms_.size(); ++i) {
            key |= static_cast<std::uint32_t>(std::popcount(mask & atoms_[i])) << (3 * i);
        }
        if (const auto known = cache_.find(key)) {
            return *known;
        }
        const std::uint32_t value = score(mask);
        cache_.insert(key, value);
        return value;
    }

    // Calls visit(size, rank) for every proper subset of `mask` with at least
    // prize_ positions. The whole mask is left out: its own count is 1 while it
    // is live, which score() adds as a constant.
    template <typename Visit>
    void forEachCountedSubset(TicketMask mask, Visit visit) const {
        // term[j][o]: C(position of the j-th lowest bit, o), the share of that
        // position in the colex rank of a subset where it is the o-th lowest.
        std::array<std::array<std::int32_t, maxDrawn + 2>, maxDrawn> term{};
        int slot = 0;
        for (TicketMask rest = mask; rest != 0; rest &= rest - 1, ++slot) {
            term[static_cast<std::size_t>(slot)] =
                rankTerms[static_cast<std::size_t>(std::countr_zero(rest))];
        }
        if (prize_ == 0) {
            visit(0, 0);
        }
        const auto* terms = &term[0][0];
        for (const CountedSubset& subset : counted_) {
            std::int32_t rank = 0;
            for (int i = 0; i < subset.size; ++i) {
                rank += terms[subset.terms[static_cast<std::size_t>(i)]];
            }
            visit(subset.size, rank);
        }

        // Subsets missing one to three slots, by prefix sums: a slot keeps its
        // order i + 1 below the missing ones, and loses one per missing slot
        // beneath it.
        const auto k = static_cast<std::size_t>(drawn_);
        const auto t = [&](std::size_t i, std::size_t order) { return term[i][order]; };
        std::array<std::int32_t, maxDrawn + 1> below{};   // sum over i < j of t(i, i + 1)
        std::array<std::int32_t, maxDrawn + 1> level{};   // sum over i < j of t(i, i)
        std::array<std::int32_t, maxDrawn + 1> aboveOne{}; // sum over i > j of t(i, i)
        std::array<std::int32_t, maxDrawn + 1> aboveTwo{}; // sum over i > j of t(i, i - 1)
        std::array<std::int32_t, maxDrawn + 1> lower{};    // sum over 1 <= i < j of t(i, i - 1)
        std::array<std::int32_t, maxDrawn + 1> aboveThree{}; // sum over i > j, i >= 2, of t(i, i - 2)
        for (std::size_t i = 0; i < k; ++i) {
            below[i + 1] = below[i] + t(i, i + 1);
            level[i + 1] = level[i] + t(i, i);
            lower[i + 1] = lower[i] + (i >= 1 ? t(i, i - 1) : 0);
        }
        for (std::size_t i = k - 1; i > 0; --i) {
            aboveOne[i - 1] = aboveOne[i] + t(i, i);
            aboveTwo[i - 1] = aboveTwo[i] + t(i, i - 1);
            aboveThree[i - 1] = aboveThree[i] + (i >= 2 ? t(i, i - 2) : 0);
        }
        if (drawn_ - 1 >= std::max(prize_, 1)) {
            for (std::size_t j = 0; j < k; ++j) {
                visit(drawn_ - 1, below[j] + aboveOne[j]);
            }
        }
        if (drawn_ - 2 >= std::max(prize_, 1)) {
            for (std::size_t j = 0; j < k; ++j) {
                for (std::size_t l = j + 1; l < k; ++l) {
                    visit(drawn_ - 2, below[j] + level[l] - level[j + 1] + aboveTwo[l]);
                }
            }
        }
        if (drawn_ - 3 >= std::max(prize_, 1)) {
            for (std::size_t j = 0; j < k; ++j) {
                for (std::size_t l = j + 1; l < k; ++l) {
                    for (std::size_t m = l + 1; m < k; ++m) {
                        visit(drawn_ - 3, below[j] + level[l] - level[j + 1] + lower[m] -
                                              lower[l + 1] + aboveThree[m]);
                    }
                }
            }
        }
    }

    std::uint32_t score(TicketMask mask) const {
        std::array<std::int64_t, maxDrawn + 1> sums{};
        forEachCountedSubset(mask, [&](int size, std::int32_t rank) {
            sums[static_cast<std::size_t>(size)] +=
                containing_[static_cast<std::size_t>(size)][static_cast<std::size_t>(rank)];
        });
        std::int64_t total = weights_[static_cast<std::size_t>(drawn_)]; // the mask itself
        for (int size = prize_; size < drawn_; ++size) {
            total += static_cast<std::int64_t>(weights_[static_cast<std::size_t>(size)]) *
                     sums[static_cast<std::size_t>(size)];
        }
        assert(total >= 1); // the candidate itself is live
        return static_cast<std::uint32_t>(total - 1);
    }

    void remove(std::int32_t rank) {
        TicketMask& candidate = candidates_[static_cast<std::size_t>(rank)];
        assert(candidate != 0);
        forEachCountedSubset(candidate, [&](int size, std::int32_t subsetRank) {
            --containing_[static_cast<std::size_t>(size)][static_cast<std::size_t>(subsetRank)];
        });
        candidate = 0;
        ++removedCount_;
    }

    bool covers(TicketMask a, TicketMask b) const { return popCount(a & b) >= prize_; }

    void removeCoveredBy(TicketMask ticket, std::int32_t ticketRank) {
        // A scan tests every entry, live or not, but costs a few times less
        // per entry than building and ranking a neighbour.
        if (neighbourhoodSize_ * 4 >= candidateCount_) {
            for (std::int32_t rank = 0; rank < candidateCount_; ++rank) {
                const TicketMask candidate = candidates_[static_cast<std::size_t>(rank)];
                if (candidate != 0 && rank != ticketRank && covers(ticket, candidate)) {
                    remove(rank);
                }
            }
            return;
        }
        // Sets sharing `shared` positions with the ticket: a subset of the
        // ticket joined with a subset of the other positions.
        const TicketMask all = (1u << played_) - 1;
        const TicketMask others = all & ~ticket;
        for (int shared = prize_; shared <= drawn_; ++shared) {
            forEachSubsetOfSize(ticket, shared, [&](TicketMask inside) {
                forEachSubsetOfSize(others, drawn_ - shared, [&](TicketMask outside) {
                    const std::int32_t rank = colexRank(inside | outside);
                    if (rank != ticketRank && candidates_[static_cast<std::size_t>(rank)] != 0) {
                        remove(rank);
                    }
                });
            });
        }
    }

    std::int32_t drawn_;
    std::int32_t played_;
    std::int32_t prize_; // clamped to >= 0: a prize of 0 or less covers everything
    std::int32_t candidateCount_ = 0;
    std::int32_t removedCount_ = 0;
    std::int64_t neighbourhoodSize_ = 0; // candidates a candidate covers, itself included
    std::vector<TicketMask> candidates_; // by colex rank; 0 once removed
    std::array<std::vector<std::int32_t>, maxDrawn + 1> containing_;
    std::array<std::int32_t, maxDrawn + 1> weights_{};
    std::vector<CountedSubset> counted_; // subsets of prize_..drawn - 4 slots
    std::vector<std::vector<std::int32_t>> buckets_; // by bound: ranks
    std::int32_t topScore_ = 0;                      // highest bound of a live candidate
    std::size_t cursor_ = 0;                         // next entry of the top bucket
    std::vector<bool> unsorted_;                     // by bound: bucket needs sorting
    std::vector<TicketMask> atoms_;                  // positions grouped by the tickets holding them
    ScoreCache cache_;                               // scores by atom counts, this pass only
};

} // namespace

void generateWheel(WheelState& state, WheelView& view) {
    view.setProgress(0);
    view.clearList();
    state.ticketCount = 0;

    GreedyCover cover(state.drawn, state.played, state.prize);
    const std::int32_t candidateCount = cover.candidateCount();
    view.setEditText(EditBox::Edit5, decimalText(candidateCount));

    cover.run(
        [&](TicketMask ticket) {
            ++state.ticketCount;
            state.tickets[state.ticketCount] = ticket;
            view.addListLine(ticketText(ticket));
        },
        [&](std::int32_t removed) { view.setProgress(progressPercent(removed, candidateCount)); });

    view.setProgress(0);
    view.setEditText(EditBox::Edit6, decimalText(state.ticketCount));
}

} // namespace wheel
