#pragma once

// Wheels made from other wheels without a search:
// - a wheel over played + 1 positions is one over `played`: put any other
//   position in place of the dropped one on each ticket that holds it, and
//   number the rest down. A target without the dropped position shares with
//   the changed ticket all it shared before.
// - a wheel of a stronger guarantee is one of every guarantee it implies
//   (wheels/cover/cover.h, implies), as it stands.
// - a ticket whose every covered target is covered by another ticket too
//   can go.
// Each keeps every guarantee of the cell; the tests check it pair by pair.

#include "wheels/cover/cover.h"

#include <vector>

namespace wheel {

// The wheel over played - 1 positions made from `tickets` (tickets of
// `drawn` positions over 1..played) by dropping position `dropped`
// (1..played): a ticket holding it takes instead the lowest position it
// lacks (other than `dropped`); positions above `dropped` move down by one;
// tickets that became the same are kept once, in their first place.
// Precondition: drawn < played.
std::vector<TicketMask> dropPosition(std::span<const TicketMask> tickets, std::int32_t played, std::int32_t dropped);

// The fewest tickets dropPosition gives over every choice of the dropped
// position, each then pruned for `parameters` (played one less than the
// wheel's). Precondition: `tickets` meets every guarantee of `parameters`
// over parameters.played + 1 positions.
std::vector<TicketMask> smallestWithOneFewer(const CoverParameters& parameters, std::span<const TicketMask> tickets);

// The wheel over parameters.played positions made of `same` (tickets of
// parameters.drawn over 1..played - 1, meeting the guarantee "prize if
// condition" there) and `shorter` (tickets of drawn - 1 positions over
// 1..played - 1 meeting "prize-1 if condition-1"), each ticket of `shorter`
// taking position `played`; then pruned. Preconditions: one guarantee,
// 2 <= prize <= condition, drawn < played, and the two wheels as said.
std::vector<TicketMask> withOneMore(const CoverParameters& parameters, std::span<const TicketMask> same,
                                    std::span<const TicketMask> shorter);

// `tickets` less the tickets every target of whose is covered by another
// ticket too, taken out one at a time from the last; meets every guarantee
// of `parameters` when `tickets` did.
std::vector<TicketMask> pruneRedundant(const CoverParameters& parameters, std::vector<TicketMask> tickets);

} // namespace wheel
