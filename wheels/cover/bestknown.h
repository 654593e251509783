#pragma once

// The smallest wheels published in the lotto-design tables, for the cases
// the programs measure themselves against.

#include "wheels/cover/cover.h"

#include <optional>
#include <span>

namespace wheel {

struct KnownWheel {
    CoverParameters parameters;
    int size; // tickets of the smallest published wheel
};

// Every case the programs know, in the order benchmarks print them.
std::span<const KnownWheel> knownWheels();

// The smallest published size for these parameters, where known.
std::optional<int> bestKnownSize(const CoverParameters& parameters);

} // namespace wheel
