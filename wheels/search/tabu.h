#pragma once

// The one tabu scheme of the searches: a move just made is not undone for a
// short tenure, its shortest length plus a random spread, counted in the
// search's own moves. What a key stands for is the search's: a ticket's
// position in the weighted search, a ticket orbit in the orbit completion.

#include "wheels/core/mask.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace wheel {

class Tabu {
public:
    Tabu(std::uint64_t shortest, std::uint32_t spread) : shortest_(shortest), spread_(spread) {}

    void reset(std::size_t keys) { until_.assign(keys, 0); }
    // A tenure: one draw of `random`.
    template <typename Random>
    std::uint64_t tenure(Random& random) const {
        return shortest_ + random() % spread_;
    }
    // `key` may not move again until move `now + tenure` has been made.
    void forbid(std::size_t key, std::uint64_t now, std::uint64_t tenure) { until_[key] = now + tenure; }
    bool forbidden(std::size_t key, std::uint64_t now) const { return until_[key] > now; }
    // A swap of ticket `index` (position bit x out, y in) undoes a recent
    // move when either position of that ticket moved within its tenure.
    bool forbidsSwap(std::size_t index, TicketMask x, TicketMask y, std::uint64_t now) const {
        return forbidden(index * 32 + static_cast<std::size_t>(std::countr_zero(x)), now) ||
               forbidden(index * 32 + static_cast<std::size_t>(std::countr_zero(y)), now);
    }
    // Keys from..from+count-1 take the tenures of keys to..to+count-1's place.
    void copy(std::size_t from, std::size_t to, std::size_t count) {
        std::copy_n(until_.begin() + static_cast<std::ptrdiff_t>(from), count,
                    until_.begin() + static_cast<std::ptrdiff_t>(to));
    }

private:
    std::uint64_t shortest_;
    std::uint32_t spread_;
    std::vector<std::uint64_t> until_; // per key: the move until which it stays
};

// The best swap a search has seen so far: ticket `index` gives up position
// bit x for y.
struct SwapMove {
    std::int64_t gain = std::numeric_limits<std::int64_t>::min();
    std::size_t index = 0;
    TicketMask x = 0, y = 0;
    std::uint32_t ties = 0; // swaps seen with this gain; 0 when none
};

// Offers `best` every swap of ticket `index` (x among `outs`, y among `ins`)
// that `forbidden(index, x, y)` allows, by gains[x's place][y's place]: a
// larger gain replaces it, an equal one takes its place with chance 1/ties,
// so that each swap of the best gain is equally likely (one draw of `random`
// per tie, in the order x then y ascending).
template <typename Gains, typename Forbidden, typename Random>
void offerSwaps(std::size_t index, TicketMask outs, TicketMask ins, const Gains& gains, Forbidden forbidden,
                Random& random, SwapMove& best) {
    for (TicketMask xs = outs; xs != 0; xs &= xs - 1) {
        const TicketMask x = xs & (0u - xs);
        for (TicketMask ys = ins; ys != 0; ys &= ys - 1) {
            const TicketMask y = ys & (0u - ys);
            if (forbidden(index, x, y)) {
                continue;
            }
            const std::int64_t gain =
                gains[static_cast<std::size_t>(std::countr_zero(x))][static_cast<std::size_t>(std::countr_zero(y))];
            if (gain > best.gain) {
                best = {gain, index, x, y, 1};
            } else if (gain == best.gain && random() % ++best.ties == 0) {
                best.index = index;
                best.x = x;
                best.y = y;
            }
        }
    }
}

} // namespace wheel
