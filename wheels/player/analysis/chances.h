#pragma once

// A wheel's chances in the player's words: for each number of the player's
// numbers that a draw holds, how likely the best ticket wins each prize
// category; and over the whole game, every possible draw weighted as the
// lottery draws it. Exact: from the guarantee check's best-match counts, not
// from sampling.

#include "wheels/cover/cover.h"
#include "wheels/player/games/game.h"

#include <span>
#include <vector>

namespace wheel {

// The chance of some prize from a perDraw row (every category's, the last
// entry, no prize, left out), summed in the categories' order.
double anyPrizeChance(std::span<const double> perDraw);

struct WinChances {
    // byHits[k][c]: when exactly k of the player's numbers are drawn (k =
    // 0..game.drawn), the chance that the best ticket wins category c (the
    // game's order; the last entry: no prize). Rows sum to 1; a row whose
    // k exceeds the numbers played is all "no prize".
    std::vector<std::vector<double>> byHits;
    // hitChance[k]: the chance that a draw holds exactly k of the numbers.
    std::vector<double> hitChance;
    // perDraw[c]: over every possible draw, the chance that the best ticket
    // wins category c (last entry: no prize).
    std::vector<double> perDraw;
};

// Tickets are distinct sets of game.ticketSize positions out of 1..played.
// Supported categories: those counting matches among all drawn numbers, and
// those asking for a whole ticket among the first drawn - 1 (Loto 5/40's I).
// In a game with a Joker the tickets play `jokers` in turn (ticketJoker; none
// when empty), and each row is over the draws of the player's numbers and
// every Joker number alike (the Joker drum is drawn apart from the others).
WinChances winChances(const Game& game, std::int32_t played, std::span<const TicketMask> tickets,
                      std::span<const int> jokers = {});

} // namespace wheel
