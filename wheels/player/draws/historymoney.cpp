#include "wheels/player/draws/historymoney.h"

#include <cassert>

namespace wheel {

std::optional<HistoryMoney> historyMoney([[maybe_unused]] const Game& game, std::span<const std::int64_t> totals,
                                         const PrizeAmounts& amounts, std::int64_t draws, std::int64_t tickets,
                                         Bani price) {
    assert(amountsFit(game, amounts) && totals.size() == game.categories.size());
    if (!amounts.any()) {
        return std::nullopt;
    }
    HistoryMoney money;
    WideBani won = 0;
    for (std::size_t c = 0; c < amounts.byCategory.size(); ++c) {
        const WideBani category = WideBani{totals[c]} * amounts.byCategory[c].value_or(0);
        money.wonByCategory.push_back(clampedBani(category));
        won += category;
    }
    money.won = clampedBani(won);
    money.spent = costOf(tickets, price, draws);
    money.complete = amounts.all();
    return money;
}

} // namespace wheel
