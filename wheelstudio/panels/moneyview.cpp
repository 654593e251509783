/*
 * Turns prize amounts and win counts into Romanian text for the window. Both public functions hand
 * the sums to the wheel library, get back an optional result, and word it through the small
 * helpers in the unnamed namespace. Without a result, one gives a hint and the other an empty
 * string. The first builds HTML, the second plain text.
 */
#include "moneyview.h"

#include "wheels/player/draws/historymoney.h"

#include <QStringList>

namespace {

QString money(wheel::Bani bani) { return QString::fromStdString(wheel::moneyText(bani)); }

QString text(const std::string& words) { return QString::fromStdString(words); }

// " Fara suma: II, III (nu sunt numarate)." when some category has none.
QString missing(const wheel::Game& game, const wheel::PrizeAmounts& amounts) {
    const std::string names = wheel::categoriesWithoutAmount(game, amounts);
    return names.empty() ? QString()
                         : QStringLiteral(" Fara suma: %1 (nu sunt numarate).").arg(text(names));
}

QString lotteryKeeps() {
    return QString::fromUtf8(wheel::lotteryKeepsNote.data(), static_cast<qsizetype>(wheel::lotteryKeepsNote.size()));
}

} // namespace

QString expectedReturnHtml(const wheel::Game& game, const wheel::PrizeAmounts& amounts, std::int64_t tickets,
                           wheel::Bani price) {
    const auto expected = wheel::expectedReturn(game, amounts, tickets, price);
    if (!expected) {
        return QStringLiteral("<p>Scrie mai jos cat plateste fiecare categorie, ca sa vezi castigul asteptat la o "
                              "extragere.</p>");
    }
    // The four-argument arg() fills the places in one pass, so a percent sign inside an inserted
    // text is not taken for a place marker. The library's words are escaped here because the
    // result is read as HTML.
    return QStringLiteral("<p>Castigul asteptat la o extragere, cu premiile date: <b>%1</b>, adica %2 din cost.%3</p>"
                          "<p><i>%4</i></p>")
        .arg(money(expected->perDraw), text(wheel::percentText(expected->perDraw, expected->cost)),
             missing(game, amounts).toHtmlEscaped(), lotteryKeeps().toHtmlEscaped());
}

QString historyMoneyText(const wheel::Game& game, std::span<const std::int64_t> totals,
                         const wheel::PrizeAmounts& amounts, std::int64_t draws, std::int64_t tickets,
                         wheel::Bani price) {
    const auto result = wheel::historyMoney(game, totals, amounts, draws, tickets, price);
    if (!result) {
        return {};
    }
    QStringList parts;
    // One index serves the game's categories, the amounts and the totals, so `totals` needs an
    // entry for each category of the game, in the same order.
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        // A category without an amount or without wins gets no item; if none is left, the brackets
        // go too.
        if (const auto amount = amounts.byCategory[c]; amount && totals[c] > 0) {
            parts << QStringLiteral("%1: %2 x %3")
                         .arg(QString::fromUtf8(game.categories[c].name.data(),
                                                static_cast<qsizetype>(game.categories[c].name.size())))
                         .arg(totals[c])
                         .arg(money(*amount));
        }
    }
    // Starts with a line break so that it can follow other text. The difference is won minus
    // spent: 300 won and 1000 spent give -700.
    return QStringLiteral("\nCastigat, cu premiile date: %1%2; cheltuit: %3. Diferenta: %4 (s-a intors %5 din "
                          "cheltuiala).%6\n%7")
        .arg(money(result->won), parts.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(parts.join(QStringLiteral("; "))),
             money(result->spent), money(result->won - result->spent),
             text(wheel::percentText(result->won, result->spent)), missing(game, amounts), lotteryKeeps());
}
