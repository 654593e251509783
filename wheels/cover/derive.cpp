/*
 * Turns wheels already at hand into wheels for neighbouring parameters with bit operations on
 * ticket masks. Both routes end in pruneRedundant: smallestWithOneFewer hands it each wheel
 * dropPosition makes, and withOneMore hands it two smaller wheels joined into one list. Pruning
 * only takes tickets away, so its input must already meet the guarantees.
 */
#include "wheels/cover/derive.h"

#include "wheels/core/combinatorics.h"

#include <algorithm>
#include <cassert>
#include <set>

namespace wheel {

std::vector<TicketMask> dropPosition(std::span<const TicketMask> tickets, std::int32_t played, std::int32_t dropped) {
    assert(dropped >= 1 && dropped <= played && played <= maxPlayed);
    const TicketMask droppedBit = TicketMask{1} << (dropped - 1);
    const TicketMask below = droppedBit - 1;
    const TicketMask all = (TicketMask{1} << played) - 1;
    std::vector<TicketMask> result;
    std::set<TicketMask> seen;
    for (TicketMask ticket : tickets) {
        if ((ticket & droppedBit) != 0) {
            const TicketMask missing = all & ~ticket; // never holds the dropped position
            assert(missing != 0);
            // The lowest set bit of `missing` fills the gap. Over 6 positions with 3 dropped,
            // ticket {1,2,3,4} lacks 5 and 6, so it becomes {1,2,4,5}, which the next step numbers
            // {1,2,3,4}.
            ticket = (ticket & ~droppedBit) | (missing & (0u - missing));
        }
        const TicketMask renumbered = (ticket & below) | ((ticket & ~below & ~droppedBit) >> 1);
        if (seen.insert(renumbered).second) {
            result.push_back(renumbered);
        }
    }
    return result;
}

std::vector<TicketMask> pruneRedundant(const CoverParameters& p, std::vector<TicketMask> tickets) {
    const TicketMask all = (TicketMask{1} << p.played) - 1;
    const std::vector<Guarantee> essential = essentialGuarantees(p);
    // Per guarantee, how many tickets cover each target (by colex rank).
    std::vector<std::vector<std::uint32_t>> counts;
    const ChunkedColexRank& rank = chunkedColexRank();
    for (const Guarantee g : essential) {
        counts.emplace_back(static_cast<std::size_t>(choose(p.played, g.condition)), 0);
    }
    const auto forEachCovered = [&](TicketMask ticket, auto visit) {
        for (std::size_t i = 0; i < essential.size(); ++i) {
            forEachSetSharing(ticket, all, essential[i].condition, essential[i].prize,
                              [&](TicketMask target) { visit(counts[i][static_cast<std::size_t>(rank(target))]); });
        }
    };
    for (const TicketMask ticket : tickets) {
        forEachCovered(ticket, [](std::uint32_t& count) { ++count; });
    }
    // Going backwards, an erase shifts only tickets already judged. One pass is enough: counts
    // only fall, so a ticket once needed stays needed.
    for (std::size_t i = tickets.size(); i-- > 0;) {
        bool spare = true;
        // The count includes this ticket itself, hence 2. Of two equal tickets that nothing else
        // backs up, the later goes and the first stays.
        forEachCovered(tickets[i], [&](std::uint32_t& count) { spare = spare && count >= 2; });
        if (spare) {
            forEachCovered(tickets[i], [](std::uint32_t& count) { --count; });
            tickets.erase(tickets.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return tickets;
}

std::vector<TicketMask> withOneMore(const CoverParameters& p, std::span<const TicketMask> same,
                                    std::span<const TicketMask> shorter) {
    assert(p.also.empty() && p.prize >= 2 && p.prize <= p.condition && p.drawn < p.played && p.played <= maxPlayed);
    const TicketMask added = TicketMask{1} << (p.played - 1);
    std::vector<TicketMask> tickets(same.begin(), same.end());
    // A target with the added position has condition - 1 others, of which some shorter ticket
    // holds at least prize - 1; the added position makes up the prize. Targets without it are left
    // to `same`.
    for (const TicketMask ticket : shorter) {
        assert((ticket & added) == 0);
        tickets.push_back(ticket | added);
    }
    return pruneRedundant(p, std::move(tickets));
}

std::vector<TicketMask> smallestWithOneFewer(const CoverParameters& p, std::span<const TicketMask> tickets) {
    std::vector<TicketMask> best;
    for (std::int32_t dropped = 1; dropped <= p.played + 1; ++dropped) {
        std::vector<TicketMask> made = pruneRedundant(p, dropPosition(tickets, p.played + 1, dropped));
        // Strictly smaller, so among equal sizes the lowest dropped position wins.
        if (best.empty() || made.size() < best.size()) {
            best = std::move(made);
        }
    }
    return best;
}

} // namespace wheel
