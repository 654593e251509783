#pragma once

// The lotteries the programs know, as data: adding a game is one entry.
// Which category a ticket wins is decided by one rule (categoryWon) from
// that data, wherever it is counted.

#include "wheels/core/combinatorics.h"

#include <array>
#include <cassert>
#include <span>
#include <string_view>
#include <vector>

namespace wheel {

// A prize category: a ticket wins it when `matches` of its numbers are
// among the first `ofFirst` numbers drawn (the game's drawn count for
// "of all drawn") and, for a Joker category, the ticket's Joker number is
// the one drawn from the Joker drum as well. The categories of a game count
// among all drawn or among one same first count (firstDrawnCounted).
struct PrizeCategory {
    std::string_view name; // "I", "II", ...
    int matches;
    int ofFirst;
    bool joker = false;
};

struct Game {
    std::string_view name;      // "Loto 6/49"
    std::string_view key;       // "6/49", as files and options write it
    int highest;                // numbers 1..highest
    int drawn;                  // numbers a draw has, in the order drawn
    int ticketSize;             // numbers on a simple ticket
    std::span<const PrizeCategory> categories; // best first
    // A game with a Joker draws one more number, from a drum of its own
    // (1..jokerHighest, which may equal one of the others), and a ticket
    // plays one Joker number besides its numbers. 0: the game has none.
    int jokerHighest = 0;
};

// Every game, in the order the window offers them.
std::span<const Game> games();

// The game of a key ("6/49"), or nothing.
const Game* gameByKey(std::string_view key);

// The game whose tickets have `ticketSize` numbers (6: Loto 6/49, 5: Loto
// 5/40, never Loto Joker); wheel files of the calculator record only that.
const Game& gameForTicketSize(int ticketSize);

// How many of the first numbers drawn the game's "first drawn" categories
// count among (Loto 5/40: its first five); the drawn count when every
// category counts among all drawn.
int firstDrawnCounted(const Game& game);

// The category a ticket wins: the index into game.categories of the best
// one it meets, -1 for none, when `amongFirst` of its numbers are among the
// first firstDrawnCounted(game) drawn, `amongAll` among all drawn (0 <=
// amongFirst <= amongAll <= maxDrawn) and, in a game with a Joker,
// `jokerHit` says its Joker number is the one drawn. The one rule every
// count of wins goes by: a draw checked, past draws, chances, the whole
// wheel's wins and one ticket's odds.
int categoryWon(const Game& game, int amongFirst, int amongAll, bool jokerHit = false);

// categoryWon of a game for every count of matches, laid out once for the
// loops that decide it for many tickets and draws.
class CategoryTable {
public:
    explicit CategoryTable(const Game& game);
    int won(int amongFirst, int amongAll, bool jokerHit = false) const {
        assert(0 <= amongFirst && amongFirst <= amongAll && amongAll <= maxDrawn);
        return table_[jokerHit ? 1 : 0][static_cast<std::size_t>(amongFirst)][static_cast<std::size_t>(amongAll)];
    }

private:
    // [jokerHit][amongFirst][amongAll]; -1 where amongFirst > amongAll.
    std::array<std::array<std::array<int, maxDrawn + 1>, maxDrawn + 1>, 2> table_;
};

// The category a ticket (its numbers, ascending) wins with a draw given in
// the order drawn: the index into game.categories, or -1 for none. In a
// game with a Joker, `ticketJoker` is the ticket's Joker number (0: none
// played, no Joker category won) and `drawJoker` the one drawn; other
// games ignore both.
int prizeCategory(const Game& game, std::span<const int> ticket, std::span<const int> drawOrdered,
                  int ticketJoker = 0, int drawJoker = 0);

// Whether the order of a draw matters to the game's categories.
bool drawOrderMatters(const Game& game);

// The Joker number ticket `ticket` of a wheel plays when the player chose
// `jokers`: they take the tickets in turn (ticket i plays jokers[i % count]);
// 0 when none is chosen.
inline int ticketJoker(std::span<const int> jokers, std::size_t ticket) {
    return jokers.empty() ? 0 : jokers[ticket % jokers.size()];
}

} // namespace wheel
