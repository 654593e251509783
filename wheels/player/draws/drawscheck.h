#pragma once

// The last few draws as the player types or pastes them, one a line, each
// checked against the wheel: what its tickets win at each draw and in all,
// with the money when the player gave the categories' amounts. The lines are
// read as the lines of a draws file (readPastDraws: a label, a date, the
// numbers in the order drawn, in a game with a Joker the Joker number last
// or after "+"), so a line typed here reads as it would in a file, and the
// counts are those of the history (tallyHistory).

#include "wheels/core/mask.h"
#include "wheels/player/draws/history.h"
#include "wheels/player/draws/historymoney.h"
#include "wheels/player/games/game.h"
#include "wheels/player/money/prizes.h"

#include <atomic>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

struct TypedDrawsCheck {
    PastDraws draws;   // the draws read, in the order typed; their lines count from 1
    HistoryTally tally; // per draw and category the tickets winning it, and the totals
    // The lines that are not a draw of the game, skipped: the first few
    // named ("linia 3: nu este o extragere Loto 6/49: ..."), and how many.
    std::vector<std::string> badLineErrors;
    std::int32_t badLines = 0;
    // Nothing was checked, and why in the player's words ("nicio extragere
    // Loto 6/49 ...", "liniile par extrageri Loto 5/40, nu Loto 6/49 ...");
    // empty when the draws were checked.
    std::string error;
    // With amounts given: per draw, what its winning tickets are worth (a
    // category without an amount counts nothing), and over every draw what
    // they won against what they cost (draws x tickets x price).
    std::vector<Bani> wonByDraw;
    std::optional<HistoryMoney> money;
    bool stopped = false; // a stop came: nothing is shown of a check cut short
};

// `numbers`: the player's numbers (position i the i-th); tickets of
// game.ticketSize positions playing `jokers` in turn (ticketJoker). `amounts`
// fit the game (none for no money); price at least 0. A `stop` set by
// another thread ends the reading or the count soon after, `stopped`.
TypedDrawsCheck checkTypedDraws(const Game& game, std::span<const TicketMask> tickets, std::span<const int> numbers,
                                std::span<const int> jokers, std::string_view text, const PrizeAmounts& amounts,
                                Bani price, const std::atomic<bool>* stop = nullptr);

} // namespace wheel
