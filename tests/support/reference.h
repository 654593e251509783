#pragma once

#include "wheels/calculator/wheel.h"

namespace wheel {

// The greedy covering computed step by step as plainly as it can be written:
// every pass scores every live candidate against every other. Quadratic per
// pass; kept as the oracle that generateWheel must match call for call.
void generateWheelReference(WheelState& state, WheelView& view);

} // namespace wheel
