#pragma once

// How small a wheel can be: a bound no wheel with the guarantees goes below.

#include "wheels/cover/cover.h"

#include <cstdint>

namespace wheel {

// No wheel with the guarantee has fewer tickets: every target must be
// covered, and one ticket covers at most as many as the greedy's first one.
std::int64_t wheelLowerBound(const CoverParameters& parameters);

} // namespace wheel
