#pragma once

// A wheel checked against past draws: how many tickets would have won each
// prize category at each draw, in the player's numbers.

#include "wheels/player/game.h"
#include "wheels/core/mask.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

struct PastDraw {
    std::int32_t line;        // its line in the file, from 1
    std::vector<int> numbers; // in the order drawn
};

struct PastDraws {
    std::vector<PastDraw> draws;
    std::int32_t skipped = 0; // lines that are not draws: blank, or without numbers (a header)
};

// Reads draws, one a line: an optional date first (a word with "-", "." or
// "/" in it), then the game's drawn count of numbers separated by commas,
// semicolons, blanks or tabs. Blank lines, lines without a number and,
// before the first draw, lines with words (a header) are skipped and
// counted. A line with numbers that is not a draw of the game throws
// WheelReadError naming the file and the line ("istoric.csv:7: ...").
PastDraws parsePastDraws(std::string_view text, const Game& game, const std::string& fileName);

struct HistoryTally {
    // wins[d][c]: tickets winning category c at draw d (the game's order).
    std::vector<std::vector<std::int64_t>> wins;
    std::vector<std::int64_t> totals;          // per category, over all draws
    std::vector<std::int64_t> drawsWithAWin;   // per category: draws where some ticket won it
};

// `numbers`: the player's numbers, position i the i-th (at least the
// wheel's highest position); tickets of game.ticketSize positions.
HistoryTally tallyHistory(const Game& game, std::span<const TicketMask> tickets, std::span<const int> numbers,
                          std::span<const PastDraw> draws);

} // namespace wheel
