// The single-ticket counts come from the game's own rule (prizeCategory), so
// any game the programs know is counted the same way. Which category a
// ticket wins depends only on which places of the ordered draw hold its
// numbers; so each set S of places is tried once, on a ticket 1..t and a
// draw putting ticket numbers at S and other numbers elsewhere, and weighed
// by the ordered draws with that pattern: (t)_m ways to put m of the
// ticket's numbers on S in order and (N - t)_(d - m) to fill the other
// places, where (x)_k = x (x - 1) ... (x - k + 1).

#include "wheels/player/money/prizes.h"

#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cctype>
#include <limits>

namespace wheel {
namespace {

using Wide = WideBani;

std::int64_t falling(std::int64_t x, int k) {
    std::int64_t value = 1;
    for (int i = 0; i < k; ++i) {
        value *= x - i;
    }
    return value;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSeparator(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSeparator(text.back())) text.remove_suffix(1);
    return text;
}

std::string categoryList(const Game& game) {
    std::string names;
    for (const PrizeCategory& category : game.categories) {
        names += (names.empty() ? "" : ", ") + std::string(category.name);
    }
    return names;
}

} // namespace

bool PrizeAmounts::any() const {
    return std::any_of(byCategory.begin(), byCategory.end(), [](const std::optional<Bani>& a) { return a.has_value(); });
}

bool PrizeAmounts::all() const {
    return std::all_of(byCategory.begin(), byCategory.end(), [](const std::optional<Bani>& a) { return a.has_value(); });
}

bool amountsFit(const Game& game, const PrizeAmounts& amounts) {
    return amounts.byCategory.empty() || amounts.byCategory.size() == game.categories.size();
}

std::string amountsText(const Game& game, const PrizeAmounts& amounts) {
    assert(amountsFit(game, amounts));
    std::string text;
    for (std::size_t c = 0; c < amounts.byCategory.size(); ++c) {
        if (const auto amount = amounts.byCategory[c]) {
            text += (text.empty() ? "" : " ") + std::string(game.categories[c].name) + "=" + plainAmount(*amount);
        }
    }
    return text;
}

std::string amountsSummary(const Game& game, const PrizeAmounts& amounts) {
    assert(amountsFit(game, amounts));
    std::string text;
    for (std::size_t c = 0; c < amounts.byCategory.size(); ++c) {
        if (const auto amount = amounts.byCategory[c]) {
            text += (text.empty() ? "" : "; ") + std::string(game.categories[c].name) + ": " + moneyText(*amount);
        }
    }
    return text.empty() ? "nicio suma" : text;
}

std::string categoriesWithoutAmount(const Game& game, const PrizeAmounts& amounts) {
    assert(amountsFit(game, amounts));
    std::string names;
    for (std::size_t c = 0; c < amounts.byCategory.size(); ++c) {
        if (!amounts.byCategory[c]) {
            names += (names.empty() ? "" : ", ") + std::string(game.categories[c].name);
        }
    }
    return names;
}

std::string percentText(Bani part, Bani whole) {
    if (whole <= 0) {
        return "-";
    }
    // Tenths of a percent, to the nearest (a half up), exact in whole numbers.
    const Wide tenths = (Wide{part} * 2000 + whole) / (Wide{whole} * 2);
    return decimalCommaText(static_cast<std::int64_t>(tenths), 1, false) + "%";
}

AmountsReading readAmounts(const Game& game, std::string_view text) {
    AmountsReading reading;
    const auto fail = [&](std::string error) {
        reading.amounts = {};
        reading.error = std::move(error);
        return reading;
    };
    if (trimmed(text).empty()) {
        return reading;
    }
    // Every '=' ends a category's name: the word right before it. Its amount
    // runs up to the separators before the next name.
    struct Item {
        std::size_t nameStart, equals;
    };
    std::vector<Item> items;
    for (std::size_t at = text.find('='); at != std::string_view::npos; at = text.find('=', at + 1)) {
        std::size_t start = at;
        while (start > 0 && !isSeparator(text[start - 1]) && text[start - 1] != '=') --start;
        items.push_back({start, at});
    }
    if (items.empty()) {
        return fail("se asteapta CATEGORIE=SUMA, de exemplu \"I=1.000.000 IV=30\"");
    }
    if (const auto before = trimmed(text.substr(0, items.front().nameStart)); !before.empty()) {
        return fail("\"" + printableExcerpt(before) + "\" nu este CATEGORIE=SUMA (de exemplu \"IV=30\")");
    }
    reading.amounts.byCategory.assign(game.categories.size(), std::nullopt);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view name = text.substr(items[i].nameStart, items[i].equals - items[i].nameStart);
        const std::size_t end = i + 1 < items.size() ? items[i + 1].nameStart : text.size();
        const std::string_view value = trimmed(text.substr(items[i].equals + 1, end - items[i].equals - 1));
        if (name.empty()) {
            return fail("lipseste categoria dinaintea lui \"=" + printableExcerpt(value) + "\"");
        }
        const auto found = std::find_if(game.categories.begin(), game.categories.end(),
                                        [&](const PrizeCategory& category) { return sameName(category.name, name); });
        if (found == game.categories.end()) {
            return fail("categoria \"" + printableExcerpt(name) + "\" nu este a jocului " + std::string(game.name) +
                        " (categoriile: " + categoryList(game) + ")");
        }
        const std::string shownName(found->name);
        auto& slot = reading.amounts.byCategory[static_cast<std::size_t>(found - game.categories.begin())];
        if (slot) {
            return fail("categoria " + shownName + " apare de doua ori");
        }
        if (value.empty()) {
            return fail("categoria " + shownName + " nu are suma (de exemplu " + shownName + "=1.234,50)");
        }
        const auto amount = parseMoney(value);
        if (!amount) {
            return fail("\"" + printableExcerpt(value) + "\" nu este o suma in lei pentru categoria " + shownName +
                        " (de exemplu 1.234,50: punctul desparte miile, virgula zecimalele, cel mult doua)");
        }
        if (*amount > maxPrizeAmount) {
            return fail("suma categoriei " + shownName + " este prea mare (cel mult " + moneyText(maxPrizeAmount) +
                        ")");
        }
        slot = *amount;
    }
    return reading;
}

TicketOdds ticketOdds(const Game& game) {
    const int drawn = game.drawn;
    const int size = game.ticketSize;
    assert(drawn <= 30 && size <= drawn);
    TicketOdds odds;
    odds.winningDraws.assign(game.categories.size(), 0);
    // A Joker drawn is the ticket's in 1 of jokerHighest draws of the drum.
    const int jokers = std::max(1, game.jokerHighest);
    odds.draws = falling(game.highest, drawn) * jokers;
    std::vector<int> ticket(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        ticket[static_cast<std::size_t>(i)] = i + 1;
    }
    std::vector<int> draw(static_cast<std::size_t>(drawn));
    for (std::uint32_t places = 0; places < (std::uint32_t{1} << drawn); ++places) {
        const int matched = std::popcount(places);
        if (matched > size || drawn - matched > game.highest - size) {
            continue;
        }
        int mine = 1;
        int other = size + 1;
        for (int p = 0; p < drawn; ++p) {
            draw[static_cast<std::size_t>(p)] = (places >> p & 1) != 0 ? mine++ : other++;
        }
        const std::int64_t orders = falling(size, matched) * falling(game.highest - size, drawn - matched);
        if (game.jokerHighest == 0) {
            if (const int category = prizeCategory(game, ticket, draw); category >= 0) {
                odds.winningDraws[static_cast<std::size_t>(category)] += orders;
            }
            continue;
        }
        // The ticket plays Joker 1: drawn once, another drawn jokerHighest - 1 times.
        for (const int drawnJoker : {1, 2}) {
            if (const int category = prizeCategory(game, ticket, draw, 1, drawnJoker); category >= 0) {
                odds.winningDraws[static_cast<std::size_t>(category)] += orders * (drawnJoker == 1 ? 1 : jokers - 1);
            }
        }
    }
    return odds;
}

std::optional<ExpectedReturn> expectedReturn(const Game& game, const PrizeAmounts& amounts, std::int64_t tickets,
                                             Bani price) {
    assert(amountsFit(game, amounts) && tickets > 0 && price >= 0);
    if (!amounts.any()) {
        return std::nullopt;
    }
    const TicketOdds odds = ticketOdds(game);
    Wide sum = 0; // one ticket's return over every ordered draw
    for (std::size_t c = 0; c < amounts.byCategory.size(); ++c) {
        sum += Wide{odds.winningDraws[c]} * amounts.byCategory[c].value_or(0);
    }
    const Wide total = sum * tickets;
    Wide mean = total / odds.draws;
    if (2 * (total % odds.draws) >= odds.draws) {
        ++mean;
    }
    return ExpectedReturn{clampedBani(mean), costOf(tickets, price), amounts.all()};
}

} // namespace wheel
