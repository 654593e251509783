// The greedy covering, computed without the quadratic rescans of every pass.
// Why it picks exactly the plain greedy's tickets: docs/wheel-engine.md.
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
#include <utility>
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

// term[slot][order]: C(q, order) for the position q of a candidate's slot-th
// lowest position: what q adds to the colex rank of a subset of the
// candidate in which it is the order-th lowest.
using SlotTerms = std::array<std::array<std::int32_t, maxDrawn + 2>, maxDrawn>;

// The counted subsets of a candidate: those of MinSize..Drawn-1 of its Drawn
// slots, visited depth first by adding slots in increasing order, so that
// each subset's rank is its parent's plus one term. Everything is fixed at
// compile time for the (drawn, smallest size) pair, so the walk unrolls
// into straight-line additions; branches that cannot reach MinSize slots are
// cut.
template <int Drawn, int MinSize, int Size, int From, typename Visit>
void visitExtensions(const SlotTerms& term, std::int32_t rank, Visit& visit);

// Adds slot `Slot` as the (Size + 1)-th lowest of the subset.
template <int Drawn, int MinSize, int Size, int Slot, typename Visit>
inline void visitWith(const SlotTerms& term, std::int32_t rank, Visit& visit) {
    constexpr int size = Size + 1;
    if constexpr (size < Drawn && Drawn - 1 - Slot >= MinSize - size) {
        const std::int32_t extended = rank + term[Slot][size];
        if constexpr (size >= MinSize) {
            visit(size, extended);
        }
        visitExtensions<Drawn, MinSize, size, Slot + 1>(term, extended, visit);
    }
}

template <int Drawn, int MinSize, int Size, int From, typename Visit>
inline void visitExtensions(const SlotTerms& term, std::int32_t rank, Visit& visit) {
    [&]<int... Offset>(std::integer_sequence<int, Offset...>) {
        (visitWith<Drawn, MinSize, Size, From + Offset>(term, rank, visit), ...);
    }(std::make_integer_sequence<int, (Drawn > From ? Drawn - From : 0)>{});
}

// Runs the walk for a candidate of Drawn slots whose counted subsets start at
// `minSize` slots (1..Drawn-1).
template <int Drawn, typename Visit>
void visitCountedSubsets(int minSize, const SlotTerms& term, Visit& visit) {
    switch (minSize) {
    case 1: visitExtensions<Drawn, 1, 0, 0>(term, 0, visit); break;
    case 2: visitExtensions<Drawn, 2, 0, 0>(term, 0, visit); break;
    case 3: visitExtensions<Drawn, 3, 0, 0>(term, 0, visit); break;
    case 4: visitExtensions<Drawn, 4, 0, 0>(term, 0, visit); break;
    case 5: visitExtensions<Drawn, 5, 0, 0>(term, 0, visit); break;
    default: break; // no subset short of the whole candidate is counted
    }
}

// The buckets below the top one. A rescored candidate is pushed to the
// bucket of its new score, anywhere among thousands: so each bucket is a chain
// of small chunks in one arena, and its header lives in small dense arrays,
// so that a push touches little memory (a vector per bucket costs a cache
// miss on its header and another on its end).
class ChunkedBuckets {
public:
    void reset(std::size_t buckets) {
        head_.assign(buckets, none);
        tail_.assign(buckets, none);
        fill_.assign(buckets, chunkEntries);
        last_.assign(buckets, -1);
        unsorted_.assign(buckets, 0);
        arena_.clear();
        free_ = none;
    }

    void push(std::size_t bucket, std::int32_t rank) {
        if (last_[bucket] > rank) {
            unsorted_[bucket] = 1;
        }
        last_[bucket] = rank;
        if (fill_[bucket] == chunkEntries) {
            const std::int32_t chunk = newChunk();
            if (tail_[bucket] == none) {
                head_[bucket] = chunk;
            } else {
                arena_[static_cast<std::size_t>(tail_[bucket]) * chunkSize] = chunk;
            }
            tail_[bucket] = chunk;
            fill_[bucket] = 0;
        }
        arena_[static_cast<std::size_t>(tail_[bucket]) * chunkSize + 1 + fill_[bucket]++] = rank;
    }

    // Moves a bucket's ranks into `out` in the order pushed; true when that
    // order is increasing.
    bool take(std::size_t bucket, std::vector<std::int32_t>& out) {
        out.clear();
        for (std::int32_t chunk = head_[bucket]; chunk != none;) {
            const auto base = static_cast<std::size_t>(chunk) * chunkSize;
            const std::int32_t next = arena_[base];
            const std::uint32_t count = chunk == tail_[bucket] ? fill_[bucket] : chunkEntries;
            out.insert(out.end(), arena_.begin() + static_cast<std::ptrdiff_t>(base + 1),
                       arena_.begin() + static_cast<std::ptrdiff_t>(base + 1 + count));
            arena_[base] = free_;
            free_ = chunk;
            chunk = next;
        }
        head_[bucket] = tail_[bucket] = none;
        fill_[bucket] = chunkEntries;
        return unsorted_[bucket] == 0;
    }

private:
    static constexpr std::int32_t none = -1;
    static constexpr std::size_t chunkSize = 16;        // one cache line: a link and 15 ranks
    static constexpr std::uint32_t chunkEntries = chunkSize - 1;

    // A chunk with no link yet.
    std::int32_t newChunk() {
        std::int32_t chunk = free_;
        if (chunk != none) {
            free_ = arena_[static_cast<std::size_t>(chunk) * chunkSize];
        } else {
            arena_.resize(arena_.size() + chunkSize);
            chunk = static_cast<std::int32_t>(arena_.size() / chunkSize - 1);
        }
        arena_[static_cast<std::size_t>(chunk) * chunkSize] = none;
        return chunk;
    }

    std::vector<std::int32_t> head_, tail_; // first and last chunk, or none
    std::vector<std::uint32_t> fill_;       // entries in the last chunk
    std::vector<std::int32_t> last_;        // the rank pushed last
    std::vector<std::uint8_t> unsorted_;    // a rank came after a larger one
    std::vector<std::int32_t> arena_;       // chunks: [link, rank x 15]
    std::int32_t free_ = none;              // chain of chunks to reuse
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
        assert((drawn == 5 || drawn == 6) && drawn <= played && played <= maxPlayed);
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
        lower_.reset(static_cast<std::size_t>(topScore_) + 1);
        top_.resize(candidates_.size());
        for (std::int32_t rank = 0; rank < candidateCount_; ++rank) {
            top_[static_cast<std::size_t>(rank)] = rank;
        }
        marks_.assign((candidates_.size() + 63) / 64, 0);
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
            while (cursor_ < top_.size()) {
                const std::int32_t rank = top_[cursor_];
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
                lower_.push(static_cast<std::size_t>(current), rank);
                ++cursor_;
            }
            assert(topScore_ > 0 && "a live candidate is always in a bucket");
            --topScore_;
            cursor_ = 0;
            // Filled from higher buckets while they were on top; nothing is
            // added to it from now on. Entries may have died meanwhile.
            if (!lower_.take(static_cast<std::size_t>(topScore_), top_)) {
                sortLive(top_);
            }
        }
    }

    // Leaves the live entries of a bucket (distinct ranks), in rank order. A
    // large bucket is sorted through a bitmap of all ranks, in time linear in
    // its size plus a pass over the bitmap's words.
    void sortLive(std::vector<std::int32_t>& bucket) {
        const auto isDead = [&](std::int32_t rank) { return candidates_[static_cast<std::size_t>(rank)] == 0; };
        if (bucket.size() * 4 < marks_.size()) {
            std::erase_if(bucket, isDead);
            std::sort(bucket.begin(), bucket.end());
            return;
        }
        for (const std::int32_t rank : bucket) {
            if (!isDead(rank)) {
                marks_[static_cast<std::size_t>(rank) >> 6] |= std::uint64_t{1} << (rank & 63);
            }
        }
        bucket.clear();
        for (std::size_t word = 0; word < marks_.size(); ++word) {
            for (std::uint64_t bits = marks_[word]; bits != 0; bits &= bits - 1) {
                bucket.push_back(static_cast<std::int32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
            }
            marks_[word] = 0;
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
            key |= static_cast<std::uint32_t>(bitCount(mask & atoms_[i])) << (3 * i);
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
        SlotTerms term{};
        std::size_t slot = 0;
        for (TicketMask rest = mask; rest != 0; rest &= rest - 1, ++slot) {
            term[slot] = rankTerms[static_cast<std::size_t>(std::countr_zero(rest))];
        }
        if (prize_ == 0) {
            visit(0, 0); // the empty set: held by every live candidate
        }
        const int minSize = std::max(prize_, 1);
        if (drawn_ == 6) {
            visitCountedSubsets<6>(minSize, term, visit);
        } else {
            assert(drawn_ == 5);
            visitCountedSubsets<5>(minSize, term, visit);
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
        // The candidates sharing at least prize_ positions with the ticket.
        forEachSetSharing(ticket, (1u << played_) - 1, drawn_, prize_, [&](TicketMask neighbour) {
            const std::int32_t rank = rank_(neighbour);
            if (rank != ticketRank && candidates_[static_cast<std::size_t>(rank)] != 0) {
                remove(rank);
            }
        });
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
    std::vector<std::int32_t> top_;  // the top bucket's ranks, in rank order
    ChunkedBuckets lower_;           // the buckets below it, by bound
    std::int32_t topScore_ = 0;      // highest bound of a live candidate
    std::size_t cursor_ = 0;         // next entry of the top bucket
    std::vector<TicketMask> atoms_;                  // positions grouped by the tickets holding them
    ScoreCache cache_;
    const ChunkedColexRank& rank_ = chunkedColexRank();
    std::vector<std::uint64_t> marks_; // all zero between uses: sortLive's bitmap
    std::vector<TicketMask> outside_;  // scratch of removeCoveredBy                               // scores by atom counts, this pass only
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
