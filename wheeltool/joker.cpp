#include "joker.h"

#include "wheels/core/mask.h"
#include "wheels/player/games/words.h"

#include <algorithm>

namespace wheeltool {

std::vector<int> jokersOf(const Arguments& arguments, const wheel::Game& game, const std::vector<int>& otherwise) {
    const auto text = arguments.value("--joker");
    if (!text) {
        return game.jokerHighest > 0 ? otherwise : std::vector<int>{};
    }
    if (game.jokerHighest == 0) {
        throw UsageError("--joker: " + std::string(game.name) + " nu are numar Joker; pentru Loto Joker dati --game joker");
    }
    std::string error;
    auto jokers = wheel::parseJokers(*text, game, error);
    if (!jokers) {
        throw UsageError("--joker: " + error);
    }
    return *jokers;
}

wheel::TypedDraw drawOf(const std::string& text, const wheel::Game& game) {
    std::string error;
    auto draw = wheel::parseDraw(text, game, error);
    if (!draw) {
        throw UsageError("--draw: " + error);
    }
    return *draw;
}

void checkConditionsFit(const wheel::CoverParameters& p, const wheel::Game& game) {
    for (const wheel::Guarantee g : wheel::guaranteesOf(p)) {
        if (g.condition > game.drawn) {
            throw UsageError("CONDITIE " + wheel::decimalText(g.condition) + ": " + std::string(game.name) +
                             " extrage " + wheel::decimalText(game.drawn) + " numere");
        }
    }
}

std::string ticketsWithJokers(std::span<const wheel::TicketMask> tickets, std::span<const int> numbers,
                              std::span<const int> jokers) {
    std::string text;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        if (numbers.empty()) {
            std::string positions = wheel::ticketText(tickets[i]);
            while (!positions.empty() && positions.back() == ' ') {
                positions.pop_back();
            }
            text += positions;
        } else {
            text += wheel::joinNumbers(wheel::ticketNumbers(tickets[i], numbers), " ");
        }
        if (!jokers.empty()) {
            text += " + " + wheel::decimalText(wheel::ticketJoker(jokers, i));
        }
        text += '\n';
    }
    return text;
}

int categoryNameWidth(const wheel::Game& game) {
    int width = 32;
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        width = std::max(width, static_cast<int>(wheel::categoryText(game, static_cast<int>(c)).size()) + 2);
    }
    return width;
}

} // namespace wheeltool
