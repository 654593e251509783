#pragma once

// The shipped library as a player browses it: by game, guarantee and count
// of numbers, each wheel with its size and the smallest published size
// where the programs know it.

#include "wheels/player/games/game.h"
#include "wheels/player/sources/library.h"

#include <optional>
#include <span>
#include <vector>

namespace wheel {

struct LibraryEntry {
    CoverParameters parameters; // ticket size, played, one guarantee
    std::int64_t tickets = 0;
    std::optional<int> bestKnown; // bestKnownSize, where known
};

// The wheels of `wheels` a game can play: tickets of its ticket size and a
// condition within its drawn count. Ordered as the budget orders guarantees
// (budgetGuarantees), each guarantee's counts ascending.
std::vector<LibraryEntry> libraryEntries(const Game& game, std::span<const LibraryWheel> wheels);

} // namespace wheel
