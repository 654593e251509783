#pragma once

// What the whole wheel wins, not only its best ticket: for each count k of
// the player's numbers among the drawn, over every draw with exactly k of
// them, the least, the mean and the most tickets winning each prize
// category. Exact: every draw counted with its true weight, the categories
// decided as prizeCategory decides them.

#include "wheels/core/mask.h"
#include "wheels/player/games/game.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace wheel {

// How many tickets win one category over the draws of one row.
struct PrizeSpread {
    std::int64_t least = 0;
    double mean = 0; // weighted by each draw's chance within the row
    std::int64_t most = 0;
    // The least tickets winning this category or a better one: what a
    // guarantee promises ("4 if 6": at least one III or better when six of
    // the player's numbers are drawn) even where the least of each category
    // alone is 0.
    std::int64_t leastOrBetter = 0;
};

struct PrizeTableRow {
    int hits = 0;      // k: the player's numbers among the drawn
    double chance = 0; // of a draw of the game holding exactly k of them
    std::vector<PrizeSpread> categories; // the game's order
};

struct PrizeTable {
    // k = 0..min(game.drawn, played), in that order; empty when stopped.
    std::vector<PrizeTableRow> rows;
    bool stopped = false;
};

// Tickets are sets of game.ticketSize positions out of 1..played (keys or
// repeated tickets change nothing: each ticket is played and counted).
// Supported categories: those counting matches among all drawn numbers, and
// those counting among the first drawn - L for one L (Loto 5/40's I, L = 1).
// `progress` hears the share done now and then; a set `stop` ends the work
// soon with an empty, stopped table. Cost: about tickets x 2^ticketSize plus
// C(played, k) x 2^k x C(drawn, L) steps summed over k, well under a second
// for 30 numbers played. In a game with a Joker the tickets play `jokers`
// in turn (ticketJoker; none when empty), and a row's draws are its draws
// of the numbers with every Joker number alike (the Joker drum is drawn
// apart): about jokerHighest times the steps of a draw more.
PrizeTable prizeTable(const Game& game, std::int32_t played, std::span<const TicketMask> tickets,
                      const std::atomic<bool>* stop = nullptr, const std::function<void(double)>& progress = {},
                      std::span<const int> jokers = {});

// The row in the player's words: "5 din numerele tale extrase: cel putin 1 x
// cat. II si 4 x cat. III; in medie 1,2 x cat. II, ...; cel mult ...";
// "mereu 1 x cat. I, ..." when every draw of the row wins the same;
// "uneori niciun castig" when some draw of the row wins nothing,
// "niciun castig" alone when none wins anything. When every draw of the row wins a
// category or better but not always that category itself, it says so
// ("mereu cel putin o varianta la cat. III sau mai bine").
std::string prizeRowText(const Game& game, const PrizeTableRow& row);

// A mean of tickets as Romanian writes it: "0", "3", "1,25", "12,4",
// "23.000", and three significant digits below 0,01 ("0,00123"). Counts in
// the row's text are grouped the same way ("40.480").
std::string meanText(double mean);

// The chance of a draw as players say it: "1 la 2.332" when below 1 %,
// "35,2%" otherwise, "0" for none.
std::string drawChanceText(double chance);

} // namespace wheel
