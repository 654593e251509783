#pragma once

// Completing a wheel by single tickets chosen greedily: what the symmetric
// search adds to a union of orbits that leaves a few target orbits, and what
// the orbit completion of the circles adds when its orbits fall short.
// docs/improve.md, "Completed symmetric wheels".

#include "wheels/search/targets.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace wheel {

enum class SingleTicketChoice {
    // Among the tickets covering the first target still left (in the order
    // given), the one covering the most targets left; the first met on ties.
    // Cheap for a few targets.
    coveringFirstLeft,
    // Among every ticket, the one covering the most targets left; the
    // lowest rank on ties.
    anyTicket,
};

struct SingleTickets {
    std::vector<TicketMask> tickets; // in the order chosen
    bool complete = false;           // every target given is covered by them
    bool stopped = false;            // `stopped` said so before they were
};

// Tickets that cover every target of `left` (flat ranks of `space`, each
// once), one at a time by `choice`. Stops short, incomplete, when `most`
// tickets are chosen and targets are still left, or when `stopped` (may be
// empty) says so before a ticket is chosen.
SingleTickets completeBySingleTickets(const TargetSpace& space, const std::vector<std::int32_t>& left,
                                      SingleTicketChoice choice, std::size_t most,
                                      const std::function<bool()>& stopped = {});

} // namespace wheel
