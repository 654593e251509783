#pragma once

// Completing a fixed part of a wheel by whole orbits of tickets: the orbits
// of a shift of the positions are the candidates of a set cover of the
// target orbits the fixed part leaves uncovered, searched under a ticket
// budget that shrinks an orbit at a time. docs/improve.md, "The circles of
// an inversive plane", has the idea and a worked example.

#include "wheels/cover/cover.h"
#include "wheels/search/effort.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace wheel {

struct OrbitCoverOptions {
    std::int32_t shift = 1;  // position i goes to (i + shift) mod played; 1..played - 1
    std::uint32_t seed = 1;  // with the same seed and steps, the same wheel
    std::uint64_t steps = 0; // swaps of the search at most; 0 for no limit
    SearchEffort* effort = nullptr; // when given, its orbitMoves count the swaps made
};

// The smallest wheel found, smaller than `smallerThan` tickets, that holds
// every guarantee of `parameters`: `fixed` (which the shift must map onto
// itself) with whole orbits of tickets, then, from the smallest budget the
// orbits fell short of, single tickets (the greedy) for what they leave.
// Empty when no such wheel turned up or more than a few thousand target
// orbits are left to cover. Gives up once `stopped` says so, which it asks
// often, and then returns the best found so far.
std::vector<TicketMask> completeByOrbits(const CoverParameters& parameters, const std::vector<TicketMask>& fixed,
                                         const OrbitCoverOptions& options, std::size_t smallerThan,
                                         const std::function<bool()>& stopped);

} // namespace wheel
