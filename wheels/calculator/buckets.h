#pragma once

// The lazy choice of both greedies, the calculator's (greedy.cpp) and the
// one over "prize if condition" targets (wheels/cover/cover.cpp): of
// candidates whose scores only fall, the one with the highest score, the
// lowest in mask order on ties. docs/wheel-engine.md, section 2, says why it
// is exact.
//
// Candidates wait in buckets by a score they had once, a bound of their
// score now; the highest nonempty bucket only moves down. When a bucket
// becomes the top one, all its candidates are rescored: those that fell go
// down, and those that keep the bucket's score stay in a list, in mask
// order, of which the first wins. In later passes that list is rescored from
// where it was left: the first whose score still equals the bucket's wins,
// since those before it fell and every other candidate's score is at most
// its bound. The first top bucket is every candidate, walked in mask order
// without being stored.

#include "wheels/core/combinatorics.h"
#include "wheels/core/mask.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

// The subset walks and the bucket pushes must unroll into their callers to be fast.
#if defined(__GNUC__)
#define WHEEL_INLINE [[gnu::always_inline]] inline
#define WHEEL_LAMBDA_INLINE __attribute__((always_inline))
#else
#define WHEEL_INLINE inline
#define WHEEL_LAMBDA_INLINE
#endif

namespace wheel {

// A score counts candidates: below C(30, 6) = 593,775 for the calculator,
// the targets one ticket covers for the targets' greedy.
using BucketScore = std::size_t;

// An array of trivial values that starts all zero without being written:
// large zero allocations come as fresh pages, and only the pages used are
// ever touched.
template <typename T>
class ZeroedArray {
public:
    explicit ZeroedArray(std::size_t size)
        : data_(static_cast<T*>(std::calloc(std::max<std::size_t>(size, 1), sizeof(T)))) {
        static_assert(std::is_trivial_v<T>);
        if (data_ == nullptr) {
            throw std::bad_alloc();
        }
    }
    T& operator[](std::size_t index) { return data_.get()[index]; }
    const T& operator[](std::size_t index) const { return data_.get()[index]; }

private:
    struct Free {
        void operator()(T* data) const { std::free(data); }
    };
    std::unique_ptr<T, Free> data_;
};

// The buckets below the top one, holding candidate masks. A rescored
// candidate is pushed to the bucket of its new score, anywhere among
// thousands, and a bucket is read once, when it becomes the top one: so each
// bucket is a chain of cache-line chunks in one arena, and its header is 16
// bytes. A bucket's chunks are read ahead of their use.
class ChunkedBuckets {
public:
    // `values`: how many values the buckets may hold at once, to reserve
    // their room (reserved, not touched).
    ChunkedBuckets(std::size_t buckets, std::size_t values)
        : headers_(buckets), nonempty_((buckets + 63) / 64), arena_(chunkSize) { // chunk 0: "none"
        arena_.reserve((values / chunkEntries + buckets / 8 + 2) * chunkSize);
    }

    WHEEL_INLINE void push(BucketScore bucket, TicketMask value) {
        assert(value != 0);
        Header& header = headers_[bucket];
        if (header.head == none) {
            header.head = header.tail = newChunk();
            nonempty_[bucket >> 6] |= std::uint64_t{1} << (bucket & 63);
        } else if (header.fill == chunkEntries) {
            const std::uint32_t chunk = newChunk();
            arena_[std::size_t{header.tail} * chunkSize] = chunk;
            header.tail = chunk;
            header.fill = 0;
        }
        header.unsorted |= static_cast<std::uint16_t>(value < header.last);
        header.last = value;
        arena_[std::size_t{header.tail} * chunkSize + 1 + header.fill++] = value;
    }

    // Empties a bucket, calling visit(value) for each value in the order
    // pushed; visit may push to other buckets. True when that order was
    // increasing.
    template <typename Visit>
    bool drain(BucketScore bucket, Visit visit) {
        const Header header = headers_[bucket];
        headers_[bucket] = Header{};
        nonempty_[bucket >> 6] &= ~(std::uint64_t{1} << (bucket & 63));
        std::array<TicketMask, chunkEntries> values;
        for (std::uint32_t chunk = header.head; chunk != none;) {
            const std::size_t base = std::size_t{chunk} * chunkSize;
            const std::uint32_t next = arena_[base];
            prefetch(arena_.data() + std::size_t{next} * chunkSize);
            const std::uint32_t count = chunk == header.tail ? header.fill : chunkEntries;
            // A whole chunk, unused slots too: a fixed-size copy is a few moves.
            std::copy_n(arena_.begin() + static_cast<std::ptrdiff_t>(base + 1), chunkEntries,
                        values.begin());
            arena_[base] = free_;
            free_ = chunk;
            for (std::uint32_t i = 0; i < count; ++i) {
                visit(values[i]);
            }
            chunk = next;
        }
        return header.unsorted == 0;
    }

    // The highest nonempty bucket below `bucket`; there must be one.
    BucketScore highestBelow(BucketScore bucket) const {
        assert(bucket > 0);
        std::size_t word = (bucket - 1) >> 6;
        std::uint64_t bits = nonempty_[word] & (~std::uint64_t{0} >> (63 - ((bucket - 1) & 63)));
        while (bits == 0) {
            assert(word > 0 && "a live candidate is always in a bucket");
            bits = nonempty_[--word];
        }
        return word * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits));
    }

private:
    static constexpr std::uint32_t none = 0;
    static constexpr std::size_t chunkSize = 16; // one cache line: a link and 15 values
    static constexpr std::uint32_t chunkEntries = chunkSize - 1;

    // All zero: an empty bucket.
    struct Header {
        std::uint32_t head;     // first chunk, or none
        std::uint32_t tail;     // last chunk
        TicketMask last;        // the value pushed last
        std::uint16_t fill;     // values in the last chunk
        std::uint16_t unsorted; // 1 once a value came after a larger one
    };

    // A chunk with no link yet.
    std::uint32_t newChunk() {
        std::uint32_t chunk = free_;
        if (chunk != none) {
            free_ = arena_[std::size_t{chunk} * chunkSize];
        } else {
            chunk = static_cast<std::uint32_t>(arena_.size() / chunkSize);
            arena_.resize(arena_.size() + chunkSize);
        }
        arena_[std::size_t{chunk} * chunkSize] = none;
        return chunk;
    }

    static void prefetch([[maybe_unused]] const void* address) {
#if defined(__GNUC__)
        __builtin_prefetch(address);
#endif
    }

    ZeroedArray<Header> headers_;
    ZeroedArray<std::uint64_t> nonempty_; // a bit per bucket
    std::vector<std::uint32_t> arena_;    // chunks: [link, value x 15]
    std::uint32_t free_ = none;           // chain of chunks to reuse
};

// The choice. Candidates are the first `count` sets of `size` positions in
// mask order (colex, so a set's place is its rank), each with a score that
// never rises. chooseBest is told, for the first walk, whether the
// candidate of a rank is live (a bitmap reads the rank) and the score of a
// live one's mask, and afterwards, given a mask alone, its score or nothing
// when it is no longer live.
class LazyChoice {
public:
    // Every candidate starts in one top bucket at `bound`, a score none
    // exceeds; `live` of them at most will be in buckets at once.
    LazyChoice(BucketScore bound, std::size_t live, std::size_t count, int size)
        : lower_(bound + 1, live), count_(count), firstMask_((1u << size) - 1), topScore_(bound) {}

    // The live candidate with the highest score (lowest mask on ties), or 0
    // when the highest score is 0. It stays where it is: the next call
    // rescores it first.
    template <typename IsLive, typename Score, typename LiveScore>
    TicketMask chooseBest(IsLive isLive, Score score, LiveScore liveScore) {
        for (;;) {
            if (firstTop_) {
                for (; firstRank_ < count_; ++firstRank_, firstMask_ = nextCombination(firstMask_)) {
                    if (isLive(firstRank_)) {
                        const BucketScore current = score(firstMask_);
                        if (current == topScore_) {
                            return current > 0 ? firstMask_ : 0;
                        }
                        lower_.push(current, firstMask_);
                    }
                }
                firstTop_ = false;
            }
            for (; cursor_ < top_.size(); ++cursor_) {
                const TicketMask mask = top_[cursor_];
                if (const std::optional<BucketScore> current = liveScore(mask)) {
                    if (*current == topScore_) {
                        return topScore_ > 0 ? mask : 0;
                    }
                    lower_.push(*current, mask);
                }
            }
            topScore_ = lower_.highestBelow(topScore_);
            top_.clear();
            cursor_ = 0;
            const bool inOrder = lower_.drain(topScore_, [&](TicketMask mask) {
                if (const std::optional<BucketScore> current = liveScore(mask)) {
                    if (*current == topScore_) {
                        top_.push_back(mask);
                    } else {
                        lower_.push(*current, mask);
                    }
                }
            });
            if (!top_.empty()) {
                if (!inOrder) {
                    std::sort(top_.begin(), top_.end()); // mask order is rank order
                }
                return topScore_ > 0 ? top_.front() : 0;
            }
        }
    }

private:
    ChunkedBuckets lower_;         // the buckets below the top one
    std::size_t count_;            // candidates
    bool firstTop_ = true;         // the top bucket is the first one: every candidate
    std::size_t firstRank_ = 0;    // its next entry, and that entry's mask
    TicketMask firstMask_;
    std::vector<TicketMask> top_;  // the top bucket's candidates that kept its score
    std::size_t cursor_ = 0;       // next entry of top_
    BucketScore topScore_;         // highest bound of a live candidate
};

} // namespace wheel
