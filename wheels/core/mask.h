#pragma once

// Sets of positions 1..30 as 32-bit masks, and their texts: the ground every
// layer of the wheel library stands on.

#include <cstdint>
#include <string>

namespace wheel {

// A set of positions 1..30: bit i-1 stands for position i. Bits 30 and 31 are
// never set. A ticket or candidate has exactly `drawn` bits; 0 marks an empty
// or removed entry.
using TicketMask = std::uint32_t;

inline constexpr std::int32_t maxPlayed = 30;

// Number of 1 bits over all 32 bits.
std::int32_t popCount(std::uint32_t value);

// Positions in ascending order, each followed by one blank ("3 7 30 ").
std::string ticketText(TicketMask mask);

// Shortest decimal text, "-" first when negative.
std::string decimalText(std::int64_t value);

} // namespace wheel
