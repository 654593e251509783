#pragma once

// Two wheels side by side, so that "is this wheel better for me" has its
// answer in one place: what each guarantees (every guarantee of either,
// checked exactly on both), the best ticket's chance of each category at a
// draw, and what the whole wheel wins for each count of the player's numbers
// drawn (prizeTable). What compares depends on how alike the two are: the
// tables by count of the player's numbers drawn only over the same numbers
// (or, said so, position by position over as many), a draw's chances only in
// the same game.

#include "wheels/core/mask.h"
#include "wheels/cover/cover.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/games/game.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace wheel {

// One of the two, as its document holds it (the spans outlive the comparison).
struct ComparedWheel {
    const Game* game = nullptr;
    CoverParameters parameters; // drawn = game->ticketSize; its guarantees
    TicketMask keys = 0;
    std::span<const TicketMask> tickets;
    std::span<const int> numbers; // ascending; empty: positions only
    std::span<const int> jokers;
};

// How alike two wheels are, which says what compares.
enum class WheelsAlike {
    sameNumbers,   // one game, the same numbers (or positions only on both): every figure compares
    samePositions, // one game, as many numbers but others (or numbers on one side only): the tables
                   // compare position by position, not draw by draw
    otherCount,    // one game, another count of numbers: no tables; the guarantees and a draw's chances
    otherGame,     // the guarantees alone (and what the window adds: tickets, cost)
};

WheelsAlike howAlike(const ComparedWheel& first, const ComparedWheel& second);

// One guarantee asked of one wheel.
struct GuaranteeVerdict {
    bool own = false;     // one of the wheel's own guarantees
    bool checked = false; // false: it cannot be asked of this wheel (a condition above its numbers or
                          // its game's draw, a prize above its tickets, keys it cannot have)
    std::int64_t targets = 0; // the combinations checked (those with every key, on a wheel with keys)
    std::int64_t holes = 0;   // ... sharing fewer than the prize with every ticket
};

struct WheelFigures {
    std::vector<GuaranteeVerdict> guarantees; // one per WheelComparison::guarantees
    // In one game: over every draw, the chance that the best ticket wins
    // each category (the game's order; the last entry: nothing), as
    // WinChances::perDraw. Empty for wheels of other games.
    std::vector<double> perDraw;
    // sameNumbers and samePositions only (else no rows).
    PrizeTable table;
};

struct WheelComparison {
    WheelsAlike alike = WheelsAlike::sameNumbers;
    // Every guarantee of either wheel: the first's in its order, then those
    // of the second the first does not have.
    std::vector<Guarantee> guarantees;
    std::array<WheelFigures, 2> wheels;
    bool stopped = false; // a stop came: the figures are not whole
};

// A set `stop` ends the work soon, `stopped`; `progress` hears the share
// done now and then. Cost: the guarantee checks and, where they compare,
// two prize tables: well under a few seconds for 30 numbers played.
WheelComparison compareWheels(const ComparedWheel& first, const ComparedWheel& second,
                              const std::atomic<bool>* stop = nullptr,
                              const std::function<void(double)>& progress = {});

} // namespace wheel
