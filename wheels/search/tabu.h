#pragma once

// The one tabu scheme of the searches: a move just made is not undone for a
// short tenure, its shortest length plus a random spread, counted in the
// search's own moves. What a key stands for is the search's: a ticket's
// position in the weighted search, a ticket orbit in the orbit completion.

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

} // namespace wheel
