#pragma once

// What one simple ticket costs, in each game: whole bani, as the library
// counts money (wheels/player/money/money.h).

#include "wheels/player/games/game.h"
#include "wheels/player/money/money.h"

#include <map>
#include <string_view>

namespace studio {

// 7,00 lei: a ticket's price until the player says another.
inline constexpr wheel::Bani defaultTicketPrice = 700;

class TicketPrices {
public:
    // Every game at `price` until set apart.
    explicit TicketPrices(wheel::Bani price = defaultTicketPrice) : every_(price) {}

    wheel::Bani of(const wheel::Game& game) const;
    // False when it was that already.
    bool set(const wheel::Game& game, wheel::Bani price);

private:
    wheel::Bani every_;
    std::map<std::string_view, wheel::Bani> byGame_; // by game key
};

} // namespace studio
