#include "wheels/player/games/words.h"

namespace wheel {

std::string categoryRule(const Game& game, int category) {
    const PrizeCategory& c = game.categories[static_cast<std::size_t>(category)];
    return decimalText(c.matches) + (c.ofFirst < game.drawn ? " din primele " : " din ") + decimalText(c.ofFirst) +
           (c.joker ? " + Joker" : "");
}

std::string categoryText(const Game& game, int category) {
    return "categoria " + std::string(game.categories[static_cast<std::size_t>(category)].name) + " (" +
           categoryRule(game, category) + ")";
}


std::string guaranteeText(const CoverParameters& p, GuaranteeWords words, const Game* game) {
    const std::string start = decimalText(p.prize) + " numere castigatoare daca " + decimalText(p.condition);
    if (words == GuaranteeWords::playersNumbers) {
        return start + " din cele extrase sunt printre numerele tale";
    }
    const int drawn = (game != nullptr ? *game : gameForTicketSize(p.drawn)).drawn;
    return start + " din cele " + decimalText(drawn) + " extrase sunt printre cele " +
           decimalText(p.played) + " jucate";
}

std::string guaranteesText(const CoverParameters& p, GuaranteeWords words) {
    std::string text;
    for (const Guarantee g : guaranteesOf(p)) {
        text += (text.empty() ? "" : "; si ") + guaranteeText(withOnly(p, g), words);
    }
    return text;
}

} // namespace wheel
