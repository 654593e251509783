#pragma once

// The rich texts of the wheel that more than one room shows: what the whole
// wheel wins (the panel under the chances, the PDF's last page), and what
// the prize amounts make of it (the expected return of a draw beside its
// cost, won against spent over the past draws), each with the reminder that
// a lottery pays back less than it takes.

#include "wheels/player/analysis/chances.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/games/game.h"
#include "wheels/player/money/prizes.h"

#include <QString>

#include <cstdint>
#include <span>

// The table as HTML for a QLabel or a document, with its title and what it
// means: a row per count of the player's numbers drawn, a column per
// category, "least-most" with the mean below ("~2,05"), and the best
// category some ticket wins at every draw.
QString prizeTableHtml(const wheel::Game& game, const wheel::PrizeTable& table);

// One row's cells of that table: one per category, then "mereu" (the best
// category some ticket wins at every draw of the row); a comparison of two
// wheels puts two such rows side by side.
QString prizeRowCellsHtml(const wheel::Game& game, const wheel::PrizeTableRow& row);

// The best ticket's chances as HTML: a row per count of the player's
// numbers drawn, with its chance and that of each category ("-" for none);
// short heads ("cat. II"), so that it stays narrow.
QString chancesTableHtml(const wheel::Game& game, const wheel::WinChances& chances);

// One draw of the game: each category's chance and any win's, what a draw
// of `tickets` tickets at `price` costs, and the expected return
// (expectedReturnHtml).
QString oneDrawHtml(const wheel::Game& game, const wheel::WinChances& chances, const wheel::PrizeAmounts& amounts,
                    std::int64_t tickets, wheel::Bani price);

// Rich text for the chances: the expected return of one draw of `tickets`
// tickets at `price` a ticket, or a hint to give amounts when there are none.
QString expectedReturnHtml(const wheel::Game& game, const wheel::PrizeAmounts& amounts, std::int64_t tickets,
                           wheel::Bani price);

// Plain lines for the history's summary; empty when there are no amounts.
QString historyMoneyText(const wheel::Game& game, std::span<const std::int64_t> totals,
                         const wheel::PrizeAmounts& amounts, std::int64_t draws, std::int64_t tickets,
                         wheel::Bani price);
