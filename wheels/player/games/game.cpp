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

int firstDrawnCounted(const Game& game) {
    int first = game.drawn;
    for (const PrizeCategory& category : game.categories) {
        if (category.ofFirst < game.drawn) {
            assert((first == game.drawn || first == category.ofFirst) && "one 'first drawn' count a game");
            first = category.ofFirst;
        }
    }
    return first;
}

int categoryWon(const Game& game, int amongFirst, int amongAll, bool jokerHit) {
    assert(0 <= amongFirst && amongFirst <= amongAll && amongAll <= maxDrawn);
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        const PrizeCategory& category = game.categories[c];
        if (category.joker && !jokerHit) {
            continue;
        }
        if ((category.ofFirst < game.drawn ? amongFirst : amongAll) >= category.matches) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

CategoryTable::CategoryTable(const Game& game) {
    for (auto& byFirst : table_) {
        for (auto& byAll : byFirst) {
            byAll.fill(-1);
        }
    }
    for (int hit = 0; hit <= 1; ++hit) {
        for (int all = 0; all <= maxDrawn; ++all) {
            for (int first = 0; first <= all; ++first) {
                table_[static_cast<std::size_t>(hit)][static_cast<std::size_t>(first)][static_cast<std::size_t>(all)] =
                    categoryWon(game, first, all, hit == 1);
            }
        }
    }
}

int prizeCategory(const Game& game, std::span<const int> ticket, std::span<const int> drawOrdered, int ticketJoker,
                  int drawJoker) {
    assert(static_cast<int>(drawOrdered.size()) == game.drawn);
    assert(game.jokerHighest == 0 || (drawJoker >= 1 && drawJoker <= game.jokerHighest));
    const bool jokerHit = game.jokerHighest > 0 && ticketJoker != 0 && ticketJoker == drawJoker;
    const auto among = [&](std::span<const int> drawn) {
        return static_cast<int>(std::count_if(ticket.begin(), ticket.end(), [&](int number) {
            return std::find(drawn.begin(), drawn.end(), number) != drawn.end();
        }));
    };
    const auto first = drawOrdered.first(static_cast<std::size_t>(firstDrawnCounted(game)));
    return categoryWon(game, among(first), among(drawOrdered), jokerHit);
}

bool drawOrderMatters(const Game& game) {
    return std::any_of(game.categories.begin(), game.categories.end(),
                       [&](const PrizeCategory& category) { return category.ofFirst < game.drawn; });
}

} // namespace wheel
