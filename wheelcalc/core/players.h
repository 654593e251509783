#pragma once

// A wheel in the player's own numbers: position i of a wheel stands for the
// i-th number the player gave.

#include "wheel.h"

#include <span>
#include <vector>

namespace wheel {

// The numbers of a ticket, ascending. Precondition: numbers holds at least
// as many entries as the ticket's highest position.
std::vector<int> ticketNumbers(TicketMask ticket, std::span<const int> numbers);

// How many of `numbers` (ascending) are in `draw` (ascending).
int matchCount(std::span<const int> numbers, std::span<const int> draw);

} // namespace wheel
