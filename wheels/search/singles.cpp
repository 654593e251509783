// Completing by single greedy tickets; docs/improve.md, "Completed symmetric wheels".

#include "wheels/search/singles.h"

#include <algorithm>

namespace wheel {

SingleTickets completeBySingleTickets(const TargetSpace& space, const std::vector<std::int32_t>& left,
                                      SingleTicketChoice choice, std::size_t most,
                                      const std::function<bool()>& stopped) {
    // Per ticket (by colex rank), how many targets left it covers: each
    // target left counts for the tickets sharing its prize with it.
    const int drawn = space.drawn();
    std::vector<std::int32_t> gain(static_cast<std::size_t>(choose(space.played(), drawn)), 0);
    std::vector<std::uint8_t> open(space.size(), 0);
    std::size_t remaining = 0;
    const auto coveringTickets = [&](TicketMask target, auto visit) {
        forEachSetSharing(target, space.all(), drawn, space.prizeOf(target), visit);
    };
    for (const std::int32_t flat : left) {
        open[static_cast<std::size_t>(flat)] = 1;
        ++remaining;
        coveringTickets(space.maskOf(flat), [&](TicketMask ticket) { ++gain[static_cast<std::size_t>(space.rankOf(ticket))]; });
    }
    SingleTickets result;
    std::size_t first = 0; // left[first] is the first target still open, when any is
    while (remaining > 0) {
        if (stopped && stopped()) {
            result.stopped = true;
            return result;
        }
        if (result.tickets.size() >= most) {
            return result;
        }
        TicketMask pick = 0;
        if (choice == SingleTicketChoice::anyTicket) {
            const auto best = std::max_element(gain.begin(), gain.end()) - gain.begin();
            pick = colexUnrank(static_cast<std::int64_t>(best), drawn);
        } else {
            while (!open[static_cast<std::size_t>(left[first])]) {
                ++first;
            }
            std::int32_t bestGain = 0;
            coveringTickets(space.maskOf(left[first]), [&](TicketMask candidate) {
                if (const std::int32_t g = gain[static_cast<std::size_t>(space.rankOf(candidate))]; g > bestGain) {
                    bestGain = g;
                    pick = candidate;
                }
            });
        }
        result.tickets.push_back(pick);
        space.forEachCovered(pick, [&](std::int32_t flat) {
            if (auto& isOpen = open[static_cast<std::size_t>(flat)]; isOpen) {
                isOpen = 0;
                --remaining;
                coveringTickets(space.maskOf(flat),
                                [&](TicketMask other) { --gain[static_cast<std::size_t>(space.rankOf(other))]; });
            }
        });
    }
    result.complete = true;
    return result;
}

} // namespace wheel
