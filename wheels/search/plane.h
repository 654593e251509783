#pragma once

// The circles of an inversive plane: a wheel of a few played counts that no
// search finds. The points are the projective line over GF(q²), q² + 1 of
// them; a circle is an image of the line over the subfield GF(q) (q + 1
// points) under a Möbius map x -> (ax + b)/(cx + d). Every three points lie
// on exactly one circle. The idea, why it holds and a worked example:
// docs/improve.md, "The circles of an inversive plane".

#include "wheels/core/mask.h"

#include <optional>
#include <vector>

namespace wheel {

struct InversivePlane {
    std::int32_t played = 0;         // q² + 1 positions: 17 (q = 4) or 26 (q = 5)
    std::vector<TicketMask> circles; // q(q² + 1) sets of q + 1 positions, in mask order
};

// The plane whose circles are tickets of `drawn` positions (q = drawn - 1)
// when `played` = q² + 1, so 5/17 and 6/26; nothing otherwise. Positions are
// numbered along a Möbius map that takes every point round one cycle, so the
// shift of every position by one (played - 1 to 0) maps circles onto circles.
std::optional<InversivePlane> inversivePlane(int drawn, int played);

} // namespace wheel
