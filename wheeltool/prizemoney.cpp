#include "prizemoney.h"

#include "wheels/core/numbertext.h"
#include "wheels/player/draws/historymoney.h"

#include <ostream>

namespace wheeltool {
namespace {

// The price of a ticket when none is given: the window's default.
constexpr wheel::Bani defaultPrice = 700;

// "(fara suma: II, III; nu sunt numarate)" when some category has none.
std::string missingText(const wheel::Game& game, const wheel::PrizeAmounts& amounts) {
    const std::string names = wheel::categoriesWithoutAmount(game, amounts);
    return names.empty() ? "" : " (fara suma: " + names + "; nu sunt numarate)";
}

} // namespace

wheel::PrizeAmounts amountsOf(const Arguments& arguments, const wheel::Game& game,
                              const wheel::PrizeAmounts& documentAmounts) {
    wheel::PrizeAmounts amounts;
    if (const auto text = arguments.value("--amounts")) {
        wheel::AmountsReading reading = wheel::readAmounts(game, *text);
        if (!reading.error.empty()) {
            throw UsageError("--amounts: " + reading.error);
        }
        amounts = std::move(reading.amounts);
    } else if (wheel::amountsFit(game, documentAmounts)) {
        amounts = documentAmounts;
    }
    if (!amounts.any() && arguments.has("--price")) {
        throw UsageError("--price are rost doar cu premiile categoriilor: dati si --amounts, de exemplu "
                         "--amounts \"I=5.000.000 IV=30\"");
    }
    return amounts;
}

wheel::Bani priceOf(const Arguments& arguments) {
    const auto text = arguments.value("--price");
    if (!text) {
        return defaultPrice;
    }
    const auto price = wheel::parseMoney(*text);
    if (!price || *price <= 0 || *price > wheel::maxPrizeAmount) {
        throw UsageError("--price: \"" + shown(*text) + "\" nu este un pret in lei (de exemplu 7 sau 7,50)");
    }
    return *price;
}

void writeExpectedReturn(std::ostream& out, const wheel::Game& game, const wheel::PrizeAmounts& amounts,
                         std::int64_t tickets, wheel::Bani price) {
    const auto expected = wheel::expectedReturn(game, amounts, tickets, price);
    if (!expected) {
        return;
    }
    out << "Premiile date: " << wheel::amountsSummary(game, amounts) << missingText(game, amounts) << "\n";
    out << "Castigul asteptat la o extragere: " << wheel::moneyText(expected->perDraw) << ", la un cost de "
        << wheel::groupedQuantityText(tickets, "varianta", "variante") << " x " << wheel::moneyText(price) << " = "
        << wheel::moneyText(expected->cost) << " (" << wheel::percentText(expected->perDraw, expected->cost)
        << " din cost)\n";
    out << wheel::lotteryKeepsNote << "\n";
}

void writeHistoryMoney(std::ostream& out, const wheel::Game& game, const wheel::HistoryTally& tally,
                       const wheel::PrizeAmounts& amounts, std::int64_t draws, std::int64_t tickets, wheel::Bani price) {
    const auto money = wheel::historyMoney(game, tally.totals, amounts, draws, tickets, price);
    if (!money) {
        return;
    }
    out << "Bani, cu premiile date (" << wheel::amountsSummary(game, amounts) << ")" << missingText(game, amounts)
        << ":\n";
    out << "  cheltuit: " << wheel::groupedQuantityText(tickets, "varianta", "variante") << " x "
        << wheel::groupedQuantityText(draws, "extragere", "extrageri") << " x " << wheel::moneyText(price) << " = "
        << wheel::moneyText(money->spent) << "\n";
    out << "  castigat: " << wheel::moneyText(money->won);
    std::string parts;
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        if (const auto amount = amounts.byCategory[c]; amount && tally.totals[c] > 0) {
            parts += (parts.empty() ? "" : "; ") + std::string(game.categories[c].name) + ": " +
                     wheel::groupedText(tally.totals[c]) + " x " + wheel::moneyText(*amount);
        }
    }
    out << (parts.empty() ? "" : " (" + parts + ")") << "\n";
    out << "  diferenta: " << wheel::moneyText(money->won - money->spent) << " (s-a intors "
        << wheel::percentText(money->won, money->spent) << " din cheltuiala)\n";
    out << wheel::lotteryKeepsNote << "\n";
}

} // namespace wheeltool
