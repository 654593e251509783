#pragma once

// The lotteries the programs know, as data: adding a game is one entry.

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace wheel {

// A prize category: a ticket wins it when `matches` of its numbers are
// among the first `ofFirst` numbers drawn (the game's drawn count for
// "of all drawn").
struct PrizeCategory {
    std::string_view name; // "I", "II", ...
    int matches;
    int ofFirst;
};

struct Game {
    std::string_view name;      // "Loto 6/49"
    std::string_view key;       // "6/49", as files and options write it
    int highest;                // numbers 1..highest
    int drawn;                  // numbers a draw has, in the order drawn
    int ticketSize;             // numbers on a simple ticket
    std::span<const PrizeCategory> categories; // best first
};

// Every game, in the order the window offers them.
std::span<const Game> games();

// The game of a key ("6/49"), or nothing.
const Game* gameByKey(std::string_view key);

// The game whose tickets have `ticketSize` numbers (6: Loto 6/49, 5: Loto
// 5/40); wheel files of the calculator record only that.
const Game& gameForTicketSize(int ticketSize);

// The category a ticket (its numbers, ascending) wins with a draw given in
// the order drawn: the index into game.categories, or -1 for none.
int prizeCategory(const Game& game, std::span<const int> ticket, std::span<const int> drawOrdered);

} // namespace wheel
