#pragma once

// What a wheel would have won over a file of past draws with the prize
// amounts the player gave, against what it would have cost; exact in whole
// bani. The lottery sets a category's prize anew at every draw, so the sums
// say which categories they leave out (wheels/player/money/prizes.h).

#include "wheels/player/games/game.h"
#include "wheels/player/money/money.h"
#include "wheels/player/money/prizes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wheel {

struct HistoryMoney {
    // Per category: the tickets that won it over all draws times its
    // amount; 0 for a category without one.
    std::vector<Bani> wonByCategory;
    Bani won = 0;          // the sum of wonByCategory
    Bani spent = 0;        // draws x tickets x price
    bool complete = false; // every category has an amount
};

// Nothing when no category has an amount. `totals`: per category of
// `game`, the tickets that won it (HistoryTally::totals) over `draws` draws
// against `tickets` tickets; `amounts` fit the game.
std::optional<HistoryMoney> historyMoney(const Game& game, std::span<const std::int64_t> totals,
                                         const PrizeAmounts& amounts, std::int64_t draws, std::int64_t tickets,
                                         Bani price);

} // namespace wheel
