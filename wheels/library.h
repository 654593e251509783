#pragma once

// The ready-made wheels the suite ships: wheels its own search made smaller
// than the greedy's in long runs (scripts/make-wheel-library.sh, table in
// wheels/library/table.tsv), built into the programs so that they are there
// at once wherever the programs are installed.

#include "wheels/cover.h"

#include <span>
#include <vector>

namespace wheel {

struct LibraryWheel {
    CoverParameters parameters; // one guarantee
    std::vector<TicketMask> tickets;
};

// Every wheel of the library, each read and checked once, on first use.
std::span<const LibraryWheel> libraryWheels();

// The library's wheel meeting every guarantee of `parameters`, for its
// ticket size and played count; empty when it has none.
std::vector<TicketMask> libraryWheel(const CoverParameters& parameters);

} // namespace wheel
