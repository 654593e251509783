#pragma once

// One draw: as the player types it (the numbers in the order drawn and, in a
// game with a Joker, the Joker number), and checked against the tickets.

#include "wheels/core/mask.h"
#include "wheels/player/games/game.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

struct DrawResult {
    std::vector<int> matches;                  // per ticket, in wheel order: numbers among all drawn
    std::vector<int> categories;               // per ticket: index of the prize category won, -1 for none
    std::array<std::int64_t, 7> byMatches{};   // tickets per number of matches, 0..6
    std::vector<std::int64_t> byCategory;      // tickets per prize category, in the game's order
    int most = 0;                              // the most matches on one ticket
};

// Each ticket, in the player's numbers, against a draw of the game given in
// the order drawn (which some categories depend on: 5/40's first five). In
// a game with a Joker, the tickets play the player's `jokers` in turn
// (ticketJoker) and `drawJoker` is the Joker number drawn.
DrawResult checkDraw(const Game& game, std::span<const TicketMask> tickets, std::span<const int> numbers,
                     std::span<const int> drawOrdered, std::span<const int> jokers = {}, int drawJoker = 0);

// A draw as the player types it: the game's drawn numbers in the order
// drawn and, in a game with a Joker, the Joker number after them ("3 11 20
// 31 44 7", or "3 11 20 31 44 + 7"; it may equal one of the others).
struct TypedDraw {
    std::vector<int> numbers;
    int joker = 0; // 0 in a game without a Joker
};

// Reads a typed draw of `game`; on a mistake nothing, and `error` says it as
// parseNumbers does ("numarul Joker 21 nu este intre 1 si 20").
std::optional<TypedDraw> parseDraw(std::string_view text, const Game& game, std::string& error);

// The player's Joker numbers: 1..count of them (distinct, in the order given,
// each within 1..game.jokerHighest). On a mistake nothing, and `error` says it.
std::optional<std::vector<int>> parseJokers(std::string_view text, const Game& game, std::string& error);

} // namespace wheel
