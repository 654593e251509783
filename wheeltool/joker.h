#pragma once

// The Joker side of the command line: --joker N1,... (the player's Joker
// numbers, which the tickets play in turn), a draw with its Joker number
// (--draw), a guarantee's condition within what the game draws, and the
// tickets listed each with the Joker it plays.

#include "arguments.h"

#include "wheels/cover/cover.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/game.h"
#include "wheels/player/games/numbers.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheeltool {

// --joker of a command, for `game`: without it `otherwise` (a document's)
// when the game has a Joker, else none; in a game without a Joker, or with
// numbers out of 1..jokerHighest, a UsageError in the player's words.
std::vector<int> jokersOf(const Arguments& arguments, const wheel::Game& game,
                          const std::vector<int>& otherwise = {});

// --draw in `game`: its numbers in the order drawn and, in a game with a
// Joker, the Joker number last ("3,11,20,31,44,7" or "3,11,20,31,44+7").
wheel::TypedDraw drawOf(const std::string& text, const wheel::Game& game);

// Every guarantee's condition within the numbers the game draws (Loto
// Joker draws 5, where the calculator's tickets of 5 allow 6): UsageError.
void checkConditionsFit(const wheel::CoverParameters& p, const wheel::Game& game);

// The tickets one a line, as wheelInNumbers writes them, each followed by
// the Joker it plays ("3 11 20 31 44 + 7"). `numbers` empty: the positions.
std::string ticketsWithJokers(std::span<const wheel::TicketMask> tickets, std::span<const int> numbers,
                              std::span<const int> jokers);

// The column "categoria ...:" takes in a table: 32, or wider for a game
// whose names are longer (Loto Joker's "categoria VIII (1 din 5 + Joker):").
int categoryNameWidth(const wheel::Game& game);

} // namespace wheeltool
