#pragma once

// The greedy covering of the calculator: candidates are the drawn-sets of
// positions 1..played; every pass takes the live candidate covering the most
// other live candidates (sharing at least `prize` positions), lowest in mask
// order on ties, and removes it and all it covers, until none is left. How
// it is made fast and why it stays exact: docs/wheel-engine.md.

#include "wheels/calculator/wheel.h"

#include <cstdint>
#include <functional>

namespace wheel {

// Told each ticket, in the order chosen.
using GreedyTicket = std::function<void(TicketMask ticket)>;
// Told after each pass: candidates removed so far, 1..total, of all
// C(played, drawn) candidates.
using GreedyPass = std::function<void(std::int32_t removed, std::int32_t total)>;

// Runs the greedy for drawn 5 or 6, drawn <= played <= 30 and any prize: 0
// or less gives the first candidate as the one ticket, drawn or more every
// candidate in mask order. `onPass` may be empty.
void greedyWheel(std::int32_t drawn, std::int32_t played, std::int32_t prize, const GreedyTicket& onTicket,
                 const GreedyPass& onPass = {});

} // namespace wheel
