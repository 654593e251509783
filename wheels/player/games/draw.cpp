#include "wheels/player/games/draw.h"

#include "wheels/core/numbertext.h"
#include "wheels/player/games/numbers.h"

#include <algorithm>
#include <cassert>

namespace wheel {

DrawResult checkDraw(const Game& game, std::span<const TicketMask> tickets, std::span<const int> numbers,
                     std::span<const int> drawOrdered, std::span<const int> jokers, int drawJoker) {
    assert(static_cast<int>(drawOrdered.size()) == game.drawn);
    std::vector<int> sorted(drawOrdered.begin(), drawOrdered.end());
    std::sort(sorted.begin(), sorted.end());
    DrawResult result;
    result.matches.reserve(tickets.size());
    result.categories.reserve(tickets.size());
    result.byCategory.assign(game.categories.size(), 0);
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const std::vector<int> ticketInNumbers = ticketNumbers(tickets[i], numbers);
        const int matched = matchCount(ticketInNumbers, sorted);
        assert(matched >= 0 && matched <= 6);
        const int category = prizeCategory(game, ticketInNumbers, drawOrdered, ticketJoker(jokers, i), drawJoker);
        result.matches.push_back(matched);
        result.categories.push_back(category);
        ++result.byMatches[static_cast<std::size_t>(matched)];
        if (category >= 0) {
            ++result.byCategory[static_cast<std::size_t>(category)];
        }
        result.most = std::max(result.most, matched);
    }
    return result;
}

std::optional<TypedDraw> parseDraw(std::string_view text, const Game& game, std::string& error) {
    if (game.jokerHighest == 0) {
        auto numbers = parseNumbers(text, {game.drawn, game.highest}, error);
        return numbers ? std::optional<TypedDraw>(TypedDraw{std::move(*numbers), 0}) : std::nullopt;
    }
    // The Joker is what follows a "+", or else the last number.
    std::string_view main = text;
    std::string_view joker;
    if (const auto plus = text.find('+'); plus != std::string_view::npos) {
        main = text.substr(0, plus);
        joker = text.substr(plus + 1);
    } else {
        if (const int count = wordCount(text); count != game.drawn + 1) {
            error = "trebuie " + quantityText(game.drawn, "numar", "numere") + " si apoi numarul Joker, nu " +
                    quantityText(count, "numar", "numere");
            return std::nullopt;
        }
        // At least two words: the last one ends at `last` and follows a separator.
        const std::size_t last = text.find_last_not_of(" ,\t");
        const std::size_t jokerStart = text.find_last_of(" ,\t", last) + 1;
        main = text.substr(0, jokerStart);
        joker = text.substr(jokerStart, last + 1 - jokerStart);
    }
    auto numbers = parseNumbers(main, {game.drawn, game.highest}, error);
    if (!numbers) {
        return std::nullopt;
    }
    std::string jokerError;
    const auto jokerNumber = parseNumbers(joker, {1, game.jokerHighest}, jokerError);
    if (!jokerNumber) {
        error = "numarul Joker: " + jokerError;
        return std::nullopt;
    }
    return TypedDraw{std::move(*numbers), jokerNumber->front()};
}

std::optional<std::vector<int>> parseJokers(std::string_view text, const Game& game, std::string& error) {
    assert(game.jokerHighest > 0);
    // As many as typed: counted first, then read by parseNumbers' rules.
    const int count = wordCount(text);
    if (count == 0) {
        error = "lipsesc numerele Joker (intre 1 si " + decimalText(game.jokerHighest) + ")";
        return std::nullopt;
    }
    if (count > game.jokerHighest) {
        error = "cel mult " + decimalText(game.jokerHighest) + " numere Joker, nu " + decimalText(count);
        return std::nullopt;
    }
    auto jokers = parseNumbers(text, {count, game.jokerHighest}, error);
    if (!jokers) {
        error = "numerele Joker: " + error;
    }
    return jokers;
}

} // namespace wheel
