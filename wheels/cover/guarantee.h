#pragma once

// The guarantee check of a wheel: for every set of `condition` positions out
// of 1..played (a "target": the drawn numbers that fall among the played
// ones), the most positions it shares with one ticket.

#include "wheels/cover/cover.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wheel {

struct GuaranteeReport {
    std::int64_t targets = 0;            // C(played, condition)
    std::int64_t holes = 0;              // targets sharing fewer than `prize` with every ticket
    std::vector<TicketMask> firstHoles;  // the first ones, in lexicographic order
    std::array<std::int64_t, 7> bestMatch{}; // [j]: targets whose best ticket shares exactly j
};

// Checks every target exactly. Tickets are sets of any size within
// 1..played. Cost: about targets x 2^condition table look-ups, a fraction of
// a second for any wheel of up to 30 positions.
// Precondition: 1 <= prize <= condition <= 6, condition <= played <= 30.
GuaranteeReport checkGuarantee(const CoverParameters& parameters, std::span<const TicketMask> tickets,
                               std::size_t maxHoles);

// checkGuarantee for each of guaranteesOf(parameters), in that order.
std::vector<GuaranteeReport> checkEveryGuarantee(const CoverParameters& parameters,
                                                 std::span<const TicketMask> tickets, std::size_t maxHoles);

// Whether every guarantee of `parameters` holds: only whether each target
// is covered, not how well, so a few table look-ups a target.
bool meetsEveryGuarantee(const CoverParameters& parameters, std::span<const TicketMask> tickets);

// The wheel's shadow: how many distinct sets of `size` positions (1..6) lie in
// some ticket. A "t if m" wheel holds exactly when its shadow of size t meets
// every set of m positions.
std::int64_t shadowSize(int played, int size, std::span<const TicketMask> tickets);

// "4 daca 6": a guarantee as players type it, tables list it and the
// search's traces name it.
std::string shortGuaranteeText(Guarantee guarantee);

} // namespace wheel
