#pragma once

// Key numbers: positions on every ticket. A key wheel guarantees `prize` if
// `condition` only for the draws that hold every key and `condition` of the
// player's numbers in all (the keys among them); a draw missing a key has no
// guarantee at all. See docs/keys.md.
//
// Every such ticket is the keys plus a set of the other positions, and
// every such target the keys plus a set of the others, sharing the keys and
// whatever their other parts share. So a key wheel over n positions with r
// keys is a plain wheel over the n - r other positions, with tickets of
// drawn - r, condition - r and prize - r (or any one ticket, when the keys
// alone reach the prize), its positions mapped back in order.

#include "wheels/cover.h"
#include "wheels/guarantee.h"
#include "wheels/improve.h"

#include <atomic>
#include <string>
#include <vector>

namespace wheel {

// What is wrong with the keys, in the player's words; empty when every key
// is a position 1..played and there are fewer keys than the condition and
// the numbers on a ticket, and the wheel has one guarantee.
std::string keyError(const CoverParameters& parameters, TicketMask keys);

// The greedy key wheel. Preconditions: coverParameterError and keyError empty.
std::vector<TicketMask> makeKeyWheel(const CoverParameters& parameters, TicketMask keys,
                                     const CoverProgress& progress = {});

// The guarantee over the draws holding every key: targets are the condition-
// sets holding them. Tickets without every key are never needed to cover them,
// but count: any ticket is checked. Preconditions as for makeKeyWheel.
GuaranteeReport checkKeyGuarantee(const CoverParameters& parameters, TicketMask keys,
                                  std::span<const TicketMask> tickets, std::size_t maxHoles);

// Whether every guarantee holds: those of `parameters` without keys, the key
// guarantee with them.
bool meetsKeyGuarantees(const CoverParameters& parameters, TicketMask keys, std::span<const TicketMask> tickets);

// improveWheel for a key wheel whose tickets all hold the keys; the result
// holds them too.
std::vector<TicketMask> improveKeyWheel(const CoverParameters& parameters, TicketMask keys,
                                        const std::vector<TicketMask>& start, const ImproveOptions& options,
                                        const std::atomic<bool>& stop,
                                        const std::function<void(const ImproveProgress&)>& progress = {});

} // namespace wheel
