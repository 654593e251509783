#include "wheels/search/keysearch.h"

#include "wheels/core/combinatorics.h"

#include <algorithm>
#include <cassert>

namespace wheel {

std::vector<TicketMask> improveKeyWheel(const CoverParameters& p, TicketMask keys, const std::vector<TicketMask>& start,
                                        const ImproveOptions& options, const std::atomic<bool>& stop,
                                        const std::function<void(const ImproveProgress&)>& progress) {
    const int r = bitCount(keys);
    if (r == 0) {
        return improveWheel(p, start, options, stop, progress);
    }
    assert(std::all_of(start.begin(), start.end(), [&](TicketMask t) { return (t & keys) == keys; }));
    if (p.prize <= r) {
        return {start.front()}; // one ticket is enough
    }
    const OtherPositions others(p.played, keys);
    std::vector<TicketMask> small;
    small.reserve(start.size());
    for (const TicketMask ticket : start) {
        small.push_back(others.reduce(ticket & ~keys));
    }
    std::vector<TicketMask> best = improveWheel(reducedByKeys(p, r), small, options, stop, progress);
    for (TicketMask& ticket : best) {
        ticket = keys | others.expand(ticket);
    }
    return best;
}

} // namespace wheel
