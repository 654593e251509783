// The greedy covering, computed without the quadratic rescans of every pass.
// Why it picks exactly the plain greedy's tickets: docs/wheel-engine.md,
// whose sections 1 to 4 are the ideas below, in the same order.
//
// Candidates are the drawn-sets of positions 1..played in ascending mask order,
// which is colexicographic order, so a candidate's index is its colex rank + 1
// and can be computed from the mask. The greedy stays exact while:
//
// 1. Scores come from subset counts. For every set T of positions with
//    prize <= |T| < drawn, a table counts the live candidates holding T. By
//    inclusion-exclusion (coverWeight), the live candidates sharing at least
//    `prize` positions with c number sum over T in c, |T| >= prize, of
//    weight(|T|) * count[T]; minus one for c itself. That is at most 62
//    table reads per score instead of one test per live candidate. The
//    engine is compiled per (drawn, prize), so these walks unroll.
// 2. Scores are lazy. Live sets only shrink, so scores only fall. Candidates
//    wait in buckets by a score that bounds theirs; only the top bucket is
//    rescored, in index order, until one keeps its score (buckets.h, which
//    the greedy over "prize if condition" targets shares).
// 3. Symmetry. While few tickets exist, candidates fall into a few kinds with
//    equal scores, live or dead together (see refineAtoms): a pass then
//    scores one candidate of each kind, before any bucket exists.
// 4. Covered candidates are found by enumerating the chosen ticket's
//    neighbourhood, or by a scan when the neighbourhood is a large share of
//    all candidates (scanBeatsNeighbourhood); then the counts are rebuilt
//    from the survivors when they are fewer than the removed (see recount).
//
// Liveness is a bitmap over ranks, and buckets hold masks: a candidate's
// rank comes from the terms its score needs anyway.

#include "wheels/calculator/greedy.h"

#include "wheels/calculator/buckets.h"
#include "wheels/core/combinatorics.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace wheel {
namespace {

// Ranks and scores index the engine's tables and buckets directly. A rank
// is a set's colex rank among the sets of its size, below C(30, 6) =
// 593,775; a score counts candidates, so it is below that too.
using Rank = std::size_t;
using Score = BucketScore;

// rankTerms[q][i] = C(q, i) for the positions q 0..29 and orders i 0..6:
// the terms of a colex rank.
using RankTerms = std::array<std::array<Rank, maxDrawn + 2>, 32>;

constexpr RankTerms makeRankTerms() {
    RankTerms terms{};
    for (std::size_t q = 0; q <= maxPlayed; ++q) {
        for (std::size_t i = 0; i <= maxDrawn + 1; ++i) {
            terms[q][i] = static_cast<Rank>(choose(static_cast<int>(q), static_cast<int>(i)));
        }
    }
    return terms;
}

constexpr RankTerms rankTerms = makeRankTerms();

// Calls visit(rank) with the colex rank of each set that `mask` (up to 6
// positions) holds all but one position of: dropping the slot-th lowest
// leaves the slots below at their order and moves those above down one.
template <typename Visit>
void forEachFacetRank(TicketMask mask, Visit visit) {
    std::array<const Rank*, maxDrawn> term{};
    std::size_t count = 0;
    for (; mask != 0; mask &= mask - 1) {
        term[count++] = rankTerms[std::countr_zero(mask)].data();
    }
    std::array<Rank, maxDrawn + 1> above{}; // above[i]: slots i.. one order down
    for (std::size_t i = count; i-- > 1;) {
        above[i] = above[i + 1] + term[i][i];
    }
    Rank below = 0;
    for (std::size_t slot = 0; slot < count; ++slot) {
        visit(below + above[slot + 1]);
        below += term[slot][slot + 1];
    }
}

// term[slot][order]: C(q, order) for the position q of a candidate's slot-th
// lowest position: what q adds to the colex rank of a subset of the
// candidate in which it is the order-th lowest.
template <int Drawn>
using SlotTerms = std::array<const Rank*, Drawn>;

// The counted subsets of a candidate: those of MinSize..Drawn-1 of its Drawn
// slots, visited depth first by adding slots in increasing order, so that
// each subset's rank is its parent's plus one term. Everything is fixed at
// compile time for the (drawn, smallest size) pair, so the walk unrolls
// into straight-line additions; branches that cannot reach MinSize slots are
// cut. visit.template operator()<size>(rank) receives each subset.
template <int Drawn, int MinSize, int Size, int From, typename Visit>
WHEEL_INLINE void visitExtensions(const SlotTerms<Drawn>& term, Rank rank, Visit& visit);

// Adds slot `Slot` as the (Size + 1)-th lowest of the subset.
template <int Drawn, int MinSize, int Size, int Slot, typename Visit>
WHEEL_INLINE void visitWith(const SlotTerms<Drawn>& term, Rank rank, Visit& visit) {
    constexpr int size = Size + 1;
    if constexpr (size < Drawn && Drawn - 1 - Slot >= MinSize - size) {
        const Rank extended = rank + term[Slot][size];
        if constexpr (size >= MinSize) {
            visit.template operator()<size>(extended);
        }
        visitExtensions<Drawn, MinSize, size, Slot + 1>(term, extended, visit);
    }
}

template <int Drawn, int MinSize, int Size, int From, typename Visit>
WHEEL_INLINE void visitExtensions(const SlotTerms<Drawn>& term, Rank rank, Visit& visit) {
    [&]<int... Offset>(std::integer_sequence<int, Offset...>) WHEEL_LAMBDA_INLINE {
        (visitWith<Drawn, MinSize, Size, From + Offset>(term, rank, visit), ...);
    }(std::make_integer_sequence<int, (Drawn > From ? Drawn - From : 0)>{});
}

// Calls visit(mask, rank) for the sets of `size` positions whose ranks are
// marked in a bitmap (bit r of word r / 64), in rank order. Masks come by
// Gosper's step from the previous one, or by unranking across a gap.
template <typename Word, typename Visit>
void forEachMarked(std::size_t words, int size, Word word, Visit visit) {
    TicketMask mask = 0;
    Rank at = 0; // the rank of `mask`, once there is one
    for (std::size_t index = 0; index < words; ++index) {
        for (std::uint64_t bits = word(index); bits != 0; bits &= bits - 1) {
            const Rank rank = index * 64 + static_cast<Rank>(std::countr_zero(bits));
            if (mask != 0 && rank - at <= 16) {
                for (; at < rank; ++at) {
                    mask = nextCombination(mask);
                }
            } else {
                mask = colexUnrank(static_cast<std::int64_t>(rank), size);
                at = rank;
            }
            visit(mask, rank);
        }
    }
}

// The greedy for `Drawn` of up to 30 positions and a prize of 1..Drawn-1,
// fixed at compile time so that the subset walks of scoring and removal
// unroll.
template <int Drawn, int Prize>
class GreedyCover {
    static_assert(Drawn <= maxDrawn && 1 <= Prize && Prize < Drawn);

public:
    explicit GreedyCover(std::int32_t played) : played_(played) {
        assert(Drawn <= played && played <= maxPlayed);
        candidateCount_ = static_cast<Rank>(choose(played, Drawn));
        forEachCountedSize([&]<int Size>() {
            table<Size>().assign(static_cast<std::size_t>(choose(played, Size)),
                                 static_cast<Count<Size>>(choose(played - Size, Drawn - Size)));
        });
        live_.assign((candidateCount_ + 63) / 64, ~std::uint64_t{0});
        if (candidateCount_ % 64 != 0) {
            live_.back() = (std::uint64_t{1} << (candidateCount_ % 64)) - 1;
        }
        neighbourhoodSize_ = static_cast<Rank>(coveredByOne(Drawn, played, Drawn, Prize));
        atoms_ = {(1u << played_) - 1};
    }

    // Runs the passes; `onTicket(mask)` after each ticket, `onPass(removed)`
    // after each pass.
    template <typename OnTicket, typename OnPass>
    void run(OnTicket onTicket, OnPass onPass) {
        while (removedCount_ < candidateCount_) {
            const TicketMask ticket = choice_ ? chooseBest() : chooseByKinds();
            if (ticket != 0) {
                const Rank removedBefore = removedCount_;
                removeCoveredBy(ticket); // the ticket among them
                if (!choice_) {
                    refineAtoms(ticket);
                    if (kindsCostMore(removedCount_ - removedBefore)) {
                        leaveKinds();
                    }
                }
                onTicket(ticket);
            } else {
                // Nothing covers anything else: the rest become tickets in rank order.
                forEachMarked(live_.size(), Drawn, [&](std::size_t word) { return live_[word]; },
                              [&](TicketMask mask, Rank) { onTicket(mask); });
                removedCount_ = candidateCount_;
            }
            onPass(static_cast<std::int32_t>(removedCount_));
        }
    }

private:
    // While the tickets split the positions into few atoms, the candidates
    // come in few kinds, and all candidates of a kind are live or dead
    // together and score the same (see refineAtoms). The ticket is then the
    // first candidate of the best live kind: a pass scores one candidate per
    // kind, its kind's first in rank order, instead of every live one.
    TicketMask chooseByKinds() {
        Score bestScore = 0;
        TicketMask best = 0; // 0 until a live kind is seen
        forEachKind([&](TicketMask first) {
            if (isLive(rankOf(first))) {
                const Score current = score(termsOf(first));
                if (best == 0 || current > bestScore || (current == bestScore && first < best)) {
                    bestScore = current;
                    best = first;
                }
            }
        });
        assert(best != 0 && "some candidate is live");
        bound_ = bestScore;
        return bestScore > 0 ? best : 0;
    }

    // Calls visit(first) for each kind: each way to give the atoms counts
    // that add up to Drawn, at most an atom's size each. A kind's first
    // candidate in rank (mask) order takes the lowest positions of each
    // atom: its sorted positions lie at or below those of any other
    // candidate of the kind, one by one, so its mask is the smallest.
    template <typename Visit>
    void forEachKind(Visit visit) const {
        spreadOver(0, Drawn, 0, visit);
    }

    template <typename Visit>
    void spreadOver(std::size_t atom, int left, TicketMask chosen, Visit& visit) const {
        if (atom == atoms_.size()) {
            if (left == 0) {
                visit(chosen);
            }
            return;
        }
        TicketMask rest = atoms_[atom];
        for (int count = 0;; ++count) {
            spreadOver(atom + 1, left - count, chosen, visit);
            if (count == left || rest == 0) {
                break;
            }
            chosen |= rest & (0u - rest); // the atom's next lowest position
            rest &= rest - 1;
        }
    }

    // The number of kinds, by counting the ways to spread 0..Drawn
    // positions over the atoms one atom at a time.
    std::size_t kindCount() const {
        std::array<std::size_t, Drawn + 1> ways{}; // ways[n]: spreads of n positions so far
        ways[0] = 1;
        for (const TicketMask atom : atoms_) {
            const auto size = static_cast<std::size_t>(bitCount(atom));
            for (std::size_t total = Drawn + 1; total-- > 0;) {
                std::size_t sum = 0;
                for (std::size_t count = 0; count <= std::min(size, total); ++count) {
                    sum += ways[total - count];
                }
                ways[total] = sum;
            }
        }
        return ways[Drawn];
    }

    // Whether the next pass would cost more by kinds than by buckets. By
    // kinds it scores one candidate per kind. By buckets it rescores a few
    // candidates per candidate the last ticket removed (each removal lowers
    // the scores around it; 3 to 4 a removal on the wheels of 30 played),
    // and a rescore there costs more than a score here.
    bool kindsCostMore(Rank removedLastPass) const {
        return kindCount() > std::min<std::size_t>(maxKinds, 4 * removedLastPass);
    }
    static constexpr std::size_t maxKinds = 100'000; // bounds a pass by kinds in any case

    // Leaves the kinds for buckets. No live candidate scores above the last
    // pass's best, so they all start in one top bucket at that bound, in
    // rank order, without being stored.
    void leaveKinds() { choice_.emplace(bound_, candidateCount_ - removedCount_, candidateCount_, Drawn); }

    // The live candidate with the highest score (lowest rank on ties), or 0
    // when the highest score is 0 (buckets.h). The first top bucket after
    // the kinds is every live candidate, walked straight from the bitmap.
    TicketMask chooseBest() {
        return choice_->chooseBest([&](Rank rank) { return isLive(rank); },
                                   [&](TicketMask mask) { return score(termsOf(mask)); },
                                   [&](TicketMask mask) { return liveScore(mask); });
    }

    bool isLive(Rank rank) const { return (live_[rank >> 6] >> (rank & 63)) & 1; }

    Rank rankOf(TicketMask mask) const { return static_cast<Rank>(rank_(mask)); }

    // Symmetry. Whether a candidate is live depends only on how many
    // positions it shares with each ticket chosen so far, and so does its
    // score: a permutation of the positions that keeps every ticket in place
    // keeps the live set and every score. Such permutations move freely
    // inside each "atom" (positions that lie in exactly the same tickets), so
    // two candidates with the same count in every atom (the same kind) are
    // live or dead together and have the same score.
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

    static SlotTerms<Drawn> termsOf(TicketMask mask) {
        SlotTerms<Drawn> term;
        for (std::size_t slot = 0; slot < Drawn; ++slot, mask &= mask - 1) {
            term[slot] = rankTerms[std::countr_zero(mask)].data();
        }
        return term;
    }

    // The score of `mask`, or nothing when it is no longer live; its own
    // rank comes from the terms its score needs anyway.
    std::optional<Score> liveScore(TicketMask mask) const {
        const SlotTerms<Drawn> term = termsOf(mask);
        Rank rank = 0;
        for (std::size_t slot = 0; slot < Drawn; ++slot) {
            rank += term[slot][slot + 1];
        }
        return isLive(rank) ? std::optional<Score>(score(term)) : std::nullopt;
    }

    // Calls visit.template operator()<size>(rank) for every proper subset,
    // with at least Prize positions, of the candidate whose terms are given.
    // The whole candidate is left out: its own count is 1 while it is live,
    // which score() adds as a constant.
    template <typename Visit>
    WHEEL_INLINE static void forEachCountedSubset(const SlotTerms<Drawn>& term, Visit& visit) {
        visitExtensions<Drawn, Prize, 0, 0>(term, 0, visit);
    }

    // weights[t] = coverWeight(Prize, t).
    static constexpr std::array<std::int32_t, Drawn + 1> weights = [] {
        std::array<std::int32_t, Drawn + 1> result{};
        for (int size = Prize; size <= Drawn; ++size) {
            result[static_cast<std::size_t>(size)] = static_cast<std::int32_t>(coverWeight(Prize, size));
        }
        return result;
    }();

    Score score(const SlotTerms<Drawn>& term) const {
        std::array<std::int32_t, Drawn> sums{}; // by size: at most 20 counts of at most 118,755
        auto add = [&]<int Size>(Rank rank)
                       WHEEL_LAMBDA_INLINE { sums[Size] += table<Size>()[rank]; };
        forEachCountedSubset(term, add);
        std::int32_t total = weights[Drawn] - 1; // the mask itself, left out of its own score
        for (std::size_t size = Prize; size < Drawn; ++size) {
            total += weights[size] * sums[size];
        }
        assert(total >= 0);
        return static_cast<Score>(total);
    }

    void forget(TicketMask mask) {
        auto subtract = [&]<int Size>(Rank rank) WHEEL_LAMBDA_INLINE { --table<Size>()[rank]; };
        forEachCountedSubset(termsOf(mask), subtract);
    }

    void removeCoveredBy(TicketMask ticket) {
        if (scanBeatsNeighbourhood(static_cast<std::int64_t>(neighbourhoodSize_),
                                   static_cast<std::int64_t>(candidateCount_))) {
            removeByScan(ticket);
            return;
        }
        // The candidates sharing at least Prize positions with the ticket,
        // all distinct. Most are dead already: the live ones are picked out
        // without a branch on each, then forgotten.
        neighbours_.clear();
        forEachSetSharing(ticket, (1u << played_) - 1, Drawn, Prize,
                          [&](TicketMask neighbour) { neighbours_.push_back(neighbour); });
        std::size_t live = 0;
        for (const TicketMask neighbour : neighbours_) {
            const Rank rank = rankOf(neighbour);
            std::uint64_t& word = live_[rank >> 6];
            const std::uint64_t bit = std::uint64_t{1} << (rank & 63);
            const bool wasLive = (word & bit) != 0;
            word &= ~bit;
            neighbours_[live] = neighbour;
            live += wasLive;
        }
        for (std::size_t i = 0; i < live; ++i) {
            forget(neighbours_[i]);
        }
        removedCount_ += live;
    }

    // Small prizes: a ticket covers a large share of the live candidates.
    // They are found by a scan, and the counts follow them one by one, or
    // are counted again from the survivors when those are fewer (see
    // recount).
    void removeByScan(TicketMask ticket) {
        previous_ = live_;
        Rank removed = 0;
        forEachMarked(previous_.size(), Drawn, [&](std::size_t word) { return previous_[word]; },
                      [&](TicketMask mask, Rank rank) {
                          if (bitCount(mask & ticket) >= Prize) {
                              live_[rank >> 6] &= ~(std::uint64_t{1} << (rank & 63));
                              ++removed;
                          }
                      });
        removedCount_ += removed;
        const Rank left = candidateCount_ - removedCount_;
        if (left * Drawn + recountCost() < removed * subsetsPerCandidate()) {
            recount();
            return;
        }
        forEachMarked(
            previous_.size(), Drawn,
            [&](std::size_t word) { return previous_[word] & ~live_[word]; },
            [&](TicketMask mask, Rank) { forget(mask); });
    }

    static constexpr std::size_t subsetsPerCandidate() {
        std::int64_t subsets = 0;
        for (int size = Prize; size < Drawn; ++size) {
            subsets += choose(Drawn, size);
        }
        return static_cast<std::size_t>(subsets);
    }

    // Table entries recount() reads below the top size.
    std::size_t recountCost() const {
        std::int64_t cost = 0;
        for (int size = Prize; size + 1 < Drawn; ++size) {
            cost += choose(played_, size + 1) * (size + 1);
        }
        return static_cast<std::size_t>(cost);
    }

    // Counts the live candidates holding each set again, from the live set:
    // each adds 1 to its (Drawn-1)-subsets; then, size by size downward, a
    // set T of `size` positions is held by a live candidate c exactly
    // Drawn - size times among the (size+1)-sets inside c that hold T, so
    // count[T] = (sum of count[T + x] over the positions x outside T) / (Drawn - size).
    void recount() {
        auto& top = table<Drawn - 1>();
        std::fill(top.begin(), top.end(), 0);
        if (removedCount_ == candidateCount_) {
            return; // nothing is live: every count is 0
        }
        forEachMarked(live_.size(), Drawn, [&](std::size_t word) { return live_[word]; },
                      [&](TicketMask mask, Rank) {
                          forEachFacetRank(mask, [&](Rank rank) { ++top[rank]; });
                      });
        recountBelow<Drawn - 2>();
    }

    template <int Size>
    void recountBelow() {
        if constexpr (Size >= Prize) {
            const auto& upper = table<Size + 1>();
            sums_.assign(static_cast<std::size_t>(choose(played_, Size)), 0);
            TicketMask set = (1u << (Size + 1)) - 1;
            for (Rank rank = 0; rank < upper.size(); ++rank, set = nextCombination(set)) {
                if (const std::int32_t count = upper[rank]; count != 0) {
                    forEachFacetRank(set, [&](Rank facet) { sums_[facet] += count; });
                }
            }
            auto& lower = table<Size>();
            for (Rank rank = 0; rank < lower.size(); ++rank) {
                assert(sums_[rank] % (Drawn - Size) == 0);
                lower[rank] = static_cast<Count<Size>>(sums_[rank] / (Drawn - Size));
            }
            recountBelow<Size - 1>();
        }
    }

    // Counts of sets of Size positions: at most C(30 - Size, Drawn - Size),
    // 26 for Drawn - 1 and 20,475 from 2 up, so narrow types fit and keep
    // the tables in the faster caches.
    template <int Size>
    using Count = std::conditional_t<Size == Drawn - 1, std::uint8_t,
                                     std::conditional_t<(Size >= 2), std::uint16_t, std::uint32_t>>;

    template <std::size_t... Size>
    static auto makeTables(std::index_sequence<Size...>)
        -> std::tuple<std::vector<Count<static_cast<int>(Size)>>...>;

    template <int Size>
    std::vector<Count<Size>>& table() {
        static_assert(choose(maxPlayed - Size, Drawn - Size) <=
                      std::numeric_limits<Count<Size>>::max());
        return std::get<Size>(counts_);
    }
    template <int Size>
    const std::vector<Count<Size>>& table() const {
        return std::get<Size>(counts_);
    }

    // Calls f.template operator()<Size>() for each counted size, Prize..Drawn-1.
    template <typename F>
    static void forEachCountedSize(F f) {
        [&]<int... Offset>(std::integer_sequence<int, Offset...>) {
            (f.template operator()<Prize + Offset>(), ...);
        }(std::make_integer_sequence<int, Drawn - Prize>{});
    }

    std::int32_t played_;
    Rank candidateCount_ = 0;
    Rank removedCount_ = 0;
    Rank neighbourhoodSize_ = 0;           // candidates a candidate covers, itself included
    std::vector<std::uint64_t> live_;      // bit r: the candidate of rank r is live
    std::vector<std::uint64_t> previous_;  // removeByScan's copy of live_
    std::vector<TicketMask> neighbours_;   // removeCoveredBy's neighbourhood
    // table<Size>()[rank]: live candidates holding the Size-set of that
    // rank, for the sizes Prize..Drawn-1.
    decltype(makeTables(std::make_index_sequence<Drawn>{})) counts_;
    std::vector<std::int32_t> sums_;       // recount's sums before dividing
    Score bound_ = 0;                      // by kinds: the best score of the last pass
    std::optional<LazyChoice> choice_;     // once past kinds: the candidates in buckets
    std::vector<TicketMask> atoms_;        // positions grouped by the tickets holding them
    const ChunkedColexRank& rank_ = chunkedColexRank();
};

// Each candidate covers only itself: all become tickets, in rank order, in one pass.
template <typename OnTicket, typename OnPass>
void everyCandidate(std::int32_t drawn, std::int32_t played, OnTicket onTicket, OnPass onPass) {
    const auto count = static_cast<std::int32_t>(choose(played, drawn));
    TicketMask mask = (1u << drawn) - 1;
    for (std::int32_t rank = 0; rank < count; ++rank, mask = nextCombination(mask)) {
        onTicket(mask);
    }
    onPass(count);
}

// The greedy for any prize: 0 or less covers everything (the first candidate
// is the one ticket), drawn or more only the candidate itself.
template <typename OnTicket, typename OnPass>
void greedyCover(std::int32_t drawn, std::int32_t played, std::int32_t prize, OnTicket onTicket,
                 OnPass onPass) {
    assert((drawn == 5 || drawn == 6) && drawn <= played && played <= maxPlayed);
    if (prize <= 0) {
        onTicket((1u << drawn) - 1);
        onPass(static_cast<std::int32_t>(choose(played, drawn)));
        return;
    }
    if (prize >= drawn) {
        everyCandidate(drawn, played, onTicket, onPass);
        return;
    }
    const auto runWith = [&]<int Drawn, int Prize>() {
        GreedyCover<Drawn, Prize>(played).run(onTicket, onPass);
    };
    switch (drawn * 10 + prize) {
    case 51: runWith.template operator()<5, 1>(); break;
    case 52: runWith.template operator()<5, 2>(); break;
    case 53: runWith.template operator()<5, 3>(); break;
    case 54: runWith.template operator()<5, 4>(); break;
    case 61: runWith.template operator()<6, 1>(); break;
    case 62: runWith.template operator()<6, 2>(); break;
    case 63: runWith.template operator()<6, 3>(); break;
    case 64: runWith.template operator()<6, 4>(); break;
    case 65: runWith.template operator()<6, 5>(); break;
    default: assert(false);
    }
}

} // namespace

void greedyWheel(std::int32_t drawn, std::int32_t played, std::int32_t prize, const GreedyTicket& onTicket,
                 const GreedyPass& onPass) {
    const auto total = static_cast<std::int32_t>(choose(played, drawn));
    greedyCover(drawn, played, prize, [&](TicketMask ticket) { onTicket(ticket); },
                [&](std::int32_t removed) {
                    if (onPass) {
                        onPass(removed, total);
                    }
                });
}

} // namespace wheel
