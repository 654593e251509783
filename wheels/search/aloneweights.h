#pragma once

// Per ticket of the weighted search, its "alone weight": the weight of the
// targets it alone covers (docs/improve.md, "Who alone covers a target").

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wheel {

// Each ticket's "alone weight" (the weight of the targets it alone covers),
// kept up to date as covers change, and the cheapest ticket found from
// per-block minima: dropping a ticket then costs its neighbourhood and a
// look at the changed blocks, not a walk over every ticket's neighbourhood.
class AloneWeights {
public:
    void resize(std::size_t tickets) {
        weight_.assign(tickets, 0);
        best_.assign((tickets + blockSize - 1) / blockSize, 0);
        dirty_.assign(best_.size(), 1);
    }
    void add(std::size_t ticket, std::int64_t delta) {
        weight_[ticket] += delta;
        dirty_[ticket / blockSize] = 1;
    }
    // The ticket with the least alone weight, the lowest index on ties.
    std::size_t cheapest() {
        std::size_t best = 0;
        for (std::size_t block = 0; block < best_.size(); ++block) {
            if (dirty_[block]) {
                const std::size_t first = block * blockSize;
                const std::size_t end = std::min(weight_.size(), first + blockSize);
                std::size_t lowest = first;
                for (std::size_t ticket = first + 1; ticket < end; ++ticket) {
                    lowest = weight_[ticket] < weight_[lowest] ? ticket : lowest;
                }
                best_[block] = static_cast<std::uint32_t>(lowest);
                dirty_[block] = 0;
            }
            best = weight_[best_[block]] < weight_[best] ? best_[block] : best;
        }
        return best;
    }
    // The last ticket takes the place of `ticket`, which goes.
    void moveLastTo(std::size_t ticket) {
        weight_[ticket] = weight_.back();
        dirty_[ticket / blockSize] = 1;
        weight_.pop_back();
        best_.resize((weight_.size() + blockSize - 1) / blockSize);
        dirty_.resize(best_.size());
        if (!dirty_.empty()) {
            dirty_.back() = 1;
        }
    }
    std::int64_t of(std::size_t ticket) const { return weight_[ticket]; }

private:
    static constexpr std::size_t blockSize = 64;
    std::vector<std::int64_t> weight_;
    std::vector<std::uint32_t> best_;  // per block: its cheapest ticket, once clean
    std::vector<std::uint8_t> dirty_;  // per block: changed since best_ was found
};


} // namespace wheel
