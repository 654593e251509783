// Each draw becomes two masks over the player's positions: the numbers
// among all drawn, and those among the first `ofFirst` drawn. A ticket's
// category is then a matter of two bit counts, so 10,000 draws against a
// 1,000-ticket wheel take a few tens of milliseconds.

#include "wheels/player/history.h"

#include "wheels/core/combinatorics.h"
#include "wheels/player/players.h"
#include "wheels/core/text.h"
#include "wheels/files/wheelread.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace wheel {
namespace {

bool isDigits(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isDate(std::string_view word) {
    return word.find_first_of("-./") != std::string_view::npos &&
           std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

PastDraws parsePastDraws(std::string_view text, const Game& game, const std::string& fileName) {
    PastDraws result;
    TextLines lines(text);
    for (std::string_view line; lines.next(line);) {
        auto fields = wordsOfLine(line, ",; \t");
        if (!fields.empty() && isDate(fields.front())) {
            fields.erase(fields.begin());
        }
        const bool words = std::any_of(fields.begin(), fields.end(), [](std::string_view field) {
            return std::any_of(field.begin(), field.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
        });
        // Blank, without a number, or words before the first draw ("Data;Nr 1;Nr 2;...").
        if (std::none_of(fields.begin(), fields.end(), isDigits) || (words && result.draws.empty())) {
            ++result.skipped;
            continue;
        }
        std::string joined;
        for (const std::string_view field : fields) {
            joined.append(field).push_back(' ');
        }
        std::string error;
        auto numbers = parseNumbers(joined, {game.drawn, game.highest}, error);
        if (!numbers) {
            throw WheelReadError(printableExcerpt(fileName, 200) + ":" + decimalText(lines.number()) +
                                 ": nu este o extragere " + std::string(game.name) + ": " + error);
        }
        result.draws.push_back({lines.number(), std::move(*numbers)});
    }
    return result;
}

HistoryTally tallyHistory(const Game& game, std::span<const TicketMask> tickets, std::span<const int> numbers,
                          std::span<const PastDraw> draws) {
    const std::size_t categories = game.categories.size();
    HistoryTally tally;
    tally.wins.assign(draws.size(), std::vector<std::int64_t>(categories, 0));
    tally.totals.assign(categories, 0);
    tally.drawsWithAWin.assign(categories, 0);
    // position[n]: the position (0-based) of number n among the player's, or -1.
    std::array<int, 100> position{};
    position.fill(-1);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        assert(numbers[i] >= 1 && numbers[i] < 100);
        position[static_cast<std::size_t>(numbers[i])] = static_cast<int>(i);
    }
    for (std::size_t d = 0; d < draws.size(); ++d) {
        const std::vector<int>& drawn = draws[d].numbers;
        assert(static_cast<int>(drawn.size()) == game.drawn);
        // among[k]: the player's positions among the first k drawn.
        std::array<TicketMask, maxCondition + 1> among{};
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const int at = position[static_cast<std::size_t>(drawn[k])];
            among[k + 1] = among[k] | (at >= 0 ? TicketMask{1} << at : 0);
        }
        for (const TicketMask ticket : tickets) {
            for (std::size_t c = 0; c < categories; ++c) {
                const PrizeCategory& category = game.categories[c];
                if (bitCount(ticket & among[static_cast<std::size_t>(category.ofFirst)]) >= category.matches) {
                    ++tally.wins[d][c];
                    break; // a ticket wins its best category only
                }
            }
        }
        for (std::size_t c = 0; c < categories; ++c) {
            tally.totals[c] += tally.wins[d][c];
            tally.drawsWithAWin[c] += tally.wins[d][c] > 0 ? 1 : 0;
        }
    }
    return tally;
}

} // namespace wheel
