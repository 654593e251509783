/*
 * Holds a common ticket price and, by game key, the prices that differ from it.
 */
#include "wheelstudio/model/ticketprices.h"

namespace studio {

wheel::Bani TicketPrices::of(const wheel::Game& game) const {
    const auto found = byGame_.find(game.key);
    return found == byGame_.end() ? every_ : found->second;
}

bool TicketPrices::set(const wheel::Game& game, wheel::Bani price) {
    if (of(game) == price) {
        return false;
    }
    // The map's key is a view, so the characters of game.key must outlive this object.
    byGame_[game.key] = price;
    return true;
}

} // namespace studio
