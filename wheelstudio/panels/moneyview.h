#pragma once

// What the prize amounts make of the shown wheel, in the window's words:
// the expected return of a draw beside its cost (under the chances), and won
// against spent over the past draws (under the history), each with the
// reminder that a lottery pays back less than it takes.

#include "wheels/player/games/game.h"
#include "wheels/player/money/prizes.h"

#include <QString>

#include <cstdint>
#include <span>

// Rich text for the chances: the expected return of one draw of `tickets`
// tickets at `price` a ticket, or a hint to give amounts when there are none.
QString expectedReturnHtml(const wheel::Game& game, const wheel::PrizeAmounts& amounts, std::int64_t tickets,
                           wheel::Bani price);

// Plain lines for the history's summary; empty when there are no amounts.
QString historyMoneyText(const wheel::Game& game, std::span<const std::int64_t> totals,
                         const wheel::PrizeAmounts& amounts, std::int64_t draws, std::int64_t tickets,
                         wheel::Bani price);
