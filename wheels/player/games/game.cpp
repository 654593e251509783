#include "wheels/player/games/game.h"

#include <algorithm>
#include <cassert>

namespace wheel {
namespace {

// Loteria Romana's rules: 6/49 pays 6, 5, 4 and 3 of the 6 drawn; 5/40 draws
// 6 numbers for tickets of 5 and pays 5 of the first 5 drawn, 5 of the 6,
// and 4 of the 6.
constexpr std::array<PrizeCategory, 4> loto649Categories{{{"I", 6, 6}, {"II", 5, 6}, {"III", 4, 6}, {"IV", 3, 6}}};
constexpr std::array<PrizeCategory, 3> loto540Categories{{{"I", 5, 5}, {"II", 5, 6}, {"III", 4, 6}}};
// Joker draws 5 of 45 and a Joker number of 1..20 from a drum of its own; a
// ticket plays 5 numbers and one Joker number. Eight categories, best
// first: 5 + Joker, 5, 4 + Joker, 4, 3 + Joker, 3, 2 + Joker, 1 + Joker (a
// ticket wins the best one it meets, so 3 without the Joker ranks above 2
// with it, and 2 or 1 without it win nothing).
constexpr std::array<PrizeCategory, 8> jokerCategories{{{"I", 5, 5, true},
                                                        {"II", 5, 5},
                                                        {"III", 4, 5, true},
                                                        {"IV", 4, 5},
                                                        {"V", 3, 5, true},
                                                        {"VI", 3, 5},
                                                        {"VII", 2, 5, true},
                                                        {"VIII", 1, 5, true}}};

// Loto Joker comes after Loto 5/40, so that gameForTicketSize(5), the game
// of the calculator's files, stays Loto 5/40.
const std::array<Game, 3> knownGames{{
    {"Loto 6/49", "6/49", 49, 6, 6, loto649Categories},
    {"Loto 5/40", "5/40", 40, 6, 5, loto540Categories},
    {"Loto Joker", "joker", 45, 5, 5, jokerCategories, 20},
}};

} // namespace

std::span<const Game> games() { return knownGames; }

const Game* gameByKey(std::string_view key) {
    for (const Game& game : knownGames) {
        if (game.key == key) {
            return &game;
        }
    }
    return nullptr;
}

const Game& gameForTicketSize(int ticketSize) {
    for (const Game& game : knownGames) {
        if (game.ticketSize == ticketSize) {
            return game;
        }
    }
    assert(false && "tickets have 5 or 6 numbers");
    return knownGames.front();
}

int prizeCategory(const Game& game, std::span<const int> ticket, std::span<const int> drawOrdered, int ticketJoker,
                  int drawJoker) {
    assert(static_cast<int>(drawOrdered.size()) == game.drawn);
    assert(game.jokerHighest == 0 || (drawJoker >= 1 && drawJoker <= game.jokerHighest));
    const bool jokerHit = game.jokerHighest > 0 && ticketJoker != 0 && ticketJoker == drawJoker;
    for (std::size_t i = 0; i < game.categories.size(); ++i) {
        const PrizeCategory& category = game.categories[i];
        if (category.joker && !jokerHit) {
            continue;
        }
        const auto first = drawOrdered.first(static_cast<std::size_t>(category.ofFirst));
        const auto matched = std::count_if(ticket.begin(), ticket.end(), [&](int number) {
            return std::find(first.begin(), first.end(), number) != first.end();
        });
        if (matched >= category.matches) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool drawOrderMatters(const Game& game) {
    return std::any_of(game.categories.begin(), game.categories.end(),
                       [&](const PrizeCategory& category) { return category.ofFirst < game.drawn; });
}

} // namespace wheel
