#pragma once

// Money on the command line: the prize amounts a player gives (--amounts,
// else a document's "premii" line) and the price of a ticket (--price, also
// budget's and library's), and what verify and history print with them: the expected return of a draw
// beside its cost, won against spent over a file of draws.

#include "arguments.h"

#include "wheels/player/draws/history.h"
#include "wheels/player/money/prizes.h"

#include <iosfwd>
#include <vector>

namespace wheeltool {

// The amounts of --amounts, else the document's (when they fit the game);
// none when neither gives one. --price without any amount is a UsageError.
wheel::PrizeAmounts amountsOf(const Arguments& arguments, const wheel::Game& game,
                              const wheel::PrizeAmounts& documentAmounts);

// --price in lei, more than 0; 7,00 lei, as the window's, when not given.
wheel::Bani priceOf(const Arguments& arguments);

// Nothing without an amount.
void writeExpectedReturn(std::ostream& out, const wheel::Game& game, const wheel::PrizeAmounts& amounts,
                         std::int64_t tickets, wheel::Bani price);
void writeHistoryMoney(std::ostream& out, const wheel::Game& game, const wheel::HistoryTally& tally,
                       const wheel::PrizeAmounts& amounts, std::int64_t draws, std::int64_t tickets, wheel::Bani price);

} // namespace wheeltool
