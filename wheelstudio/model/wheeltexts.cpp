/*
 * Builds the HTML about a wheel's chances and prizes, and the plain lines that set past winnings
 * against cost. The two tables by hits share byHitsHead and byHitsRowStart, so their rows must
 * supply cells in the order of that head: hits, chance, one per category, then a last one.
 * oneDrawHtml ends with the paragraph of expectedReturnHtml. The two texts that depend on prize
 * amounts get their sums from the library and share missing() and lotteryKeeps() for their closing
 * remarks.
 */
#include "wheelstudio/model/wheeltexts.h"

#include "wheelstudio/model/texts.h"

#include "wheels/player/draws/historymoney.h"
#include "wheels/player/games/words.h"

#include <QStringList>

namespace {

// A chance as players say it: "1 la 2.794", "5,5%".
QString chanceText(double chance) { return qText(wheel::drawChanceText(chance)); }

// The tables by hits: `title`, then the heads "extrase", "sansa", a short
// one per category ("cat. II") and `last`.
QString byHitsHead(const wheel::Game& game, const QString& title, const QString& last) {
    // The table is left open here: the caller appends the rows and then the closing tag.
    QString html = title + QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr><th>extrase</th>"
                                          "<th>sansa</th>");
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        html += QStringLiteral("<th>%1</th>").arg(categoryHead(game, c));
    }
    return html + QStringLiteral("<th>%1</th></tr>").arg(last);
}

// Opens a row and fills its first two columns; the caller adds the other cells and closes the row.
QString byHitsRowStart(int hits, double chance) {
    return QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"center\">%2</td>").arg(hits).arg(chanceText(chance));
}

} // namespace

QString chancesTableHtml(const wheel::Game& game, const wheel::WinChances& chances) {
    QString html = byHitsHead(
        game, QStringLiteral("<p>Cea mai buna varianta castiga, dupa cate din numerele tale se extrag:</p>"),
        QStringLiteral("nimic"));
    // The index k is itself the number of hits, starting from 0, and it reads both byHits and
    // hitChance, so the two must run in step.
    for (std::size_t k = 0; k < chances.byHits.size(); ++k) {
        html += byHitsRowStart(static_cast<int>(k), chances.hitChance[k]);
        // The head has a column for each category and then "nimic", so byHits[k] must hold the
        // chances in that order, the chance of no win last, or the cells slip under the wrong
        // heads.
        for (const double chance : chances.byHits[k]) {
            html += QStringLiteral("<td align=\"center\">%1</td>").arg(chance > 0 ? chanceText(chance) : QStringLiteral("-"));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString oneDrawHtml(const wheel::Game& game, const wheel::WinChances& chances, const wheel::PrizeAmounts& amounts,
                    std::int64_t tickets, wheel::Bani price) {
    QStringList perDraw;
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        // The category index also picks the chance, so perDraw needs an entry for each category of
        // the game, in the game's order.
        perDraw << QStringLiteral("%1: %2").arg(qText(wheel::categoryText(game, static_cast<int>(c))),
                                               chanceText(chances.perDraw[c]));
    }
    const double any = wheel::anyPrizeChance(chances.perDraw);
    // One arg call fills all five places in a single pass. The chances put in may hold "%" signs
    // themselves, which a chain of arg calls would scan again for place markers.
    return QStringLiteral("<p>La o extragere oarecare: %1; un castig oarecare: %2.</p><p>Costul la o extragere: %3 x %4 "
                          "= <b>%5</b>.</p>")
               .arg(perDraw.join(QStringLiteral("; ")), chanceText(any), quantity(tickets, "varianta", "variante"),
                    moneyText(price), moneyText(wheel::costOf(tickets, price))) +
           expectedReturnHtml(game, amounts, tickets, price);
}

QString prizeRowCellsHtml(const wheel::Game& game, const wheel::PrizeTableRow& row) {
    QString html;
    // Stays "-" until the loop meets the first category with leastOrBetter above 0. Categories run
    // from the best down, so the first one met is the best that can be promised.
    QString always = QStringLiteral("-");
    for (std::size_t c = 0; c < row.categories.size(); ++c) {
        const wheel::PrizeSpread& spread = row.categories[c];
        QString cell = QStringLiteral("-");
        // With most at 0 no draw of this row wins the category, and the cell stays "-". Least and
        // most both 3 give a bold "3"; least 1, most 4 and mean 2.05 give "1-4" with "~2,05"
        // below.
        if (spread.most > 0) {
            cell = spread.least == spread.most
                       ? QStringLiteral("<b>%1</b>").arg(spread.least)
                       : QStringLiteral("%1-%2<br><small>~%3</small>")
                             .arg(spread.least)
                             .arg(spread.most)
                             .arg(qText(wheel::meanText(spread.mean)));
        }
        html += QStringLiteral("<td align=\"center\">%1</td>").arg(cell);
        // Comparing with "-" keeps later, lower categories from replacing the one found. If
        // leastOrBetter runs 0, 0, 2, the third category is named, with "sau mai bine" because the
        // wins may be in a better one; the first category has none above it, so it stands alone.
        if (always == QStringLiteral("-") && spread.leastOrBetter > 0) {
            always = c == 0 ? qText(game.categories[c].name)
                            : QStringLiteral("%1 sau mai bine").arg(qText(game.categories[c].name));
        }
    }
    return html + QStringLiteral("<td align=\"center\">%1</td>").arg(always);
}

// Each row is put together from byHitsRowStart, prizeRowCellsHtml and the closing tag. The legend
// below the table explains the ranges, the "~" and the last column, so a change in how
// prizeRowCellsHtml writes its cells needs a change of that text too.
QString prizeTableHtml(const wheel::Game& game, const wheel::PrizeTable& table) {
    QString html = byHitsHead(game,
                              QStringLiteral("<p>Ce castiga <b>toata desfasurata</b> (toate variantele ei), dupa cate "
                                             "din numerele tale se extrag:</p>"),
                              QStringLiteral("mereu"));
    for (const wheel::PrizeTableRow& row : table.rows) {
        html += byHitsRowStart(row.hits, row.chance) + prizeRowCellsHtml(game, row) + QStringLiteral("</tr>");
    }
    return html +
           QStringLiteral("</table><p>Extrase: cate din numerele tale sunt printre cele extrase; sansa: ca o extragere "
                          "sa aiba atatea. In fiecare casuta: cele mai putine si cele mai multe variante care castiga "
                          "acea categorie, peste toate extragerile cu atatea numere ale tale, si sub ele media (~); un "
                          "singur numar cand e mereu acelasi. Mereu: categoria cea mai buna pe care o castiga macar o "
                          "varianta la orice extragere cu atatea (ea sau una mai buna). Exact, din toate extragerile "
                          "posibile.</p>");
}

namespace {

// " Fara suma: II, III (nu sunt numarate)." when some category has none.
QString missing(const wheel::Game& game, const wheel::PrizeAmounts& amounts) {
    // The text starts with a space because both callers put it straight after a finished sentence.
    // It is plain text: expectedReturnHtml escapes it, historyMoneyText uses it as it is.
    const std::string names = wheel::categoriesWithoutAmount(game, amounts);
    return names.empty() ? QString()
                         : QStringLiteral(" Fara suma: %1 (nu sunt numarate).").arg(qText(names));
}

QString lotteryKeeps() {
    return qText(wheel::lotteryKeepsNote);
}

} // namespace

QString expectedReturnHtml(const wheel::Game& game, const wheel::PrizeAmounts& amounts, std::int64_t tickets,
                           wheel::Bani price) {
    // No result means there is nothing to reckon with, so the paragraph asks for the amounts
    // instead of showing a return of zero.
    const auto expected = wheel::expectedReturn(game, amounts, tickets, price);
    if (!expected) {
        return QStringLiteral("<p>Scrie mai sus cat plateste fiecare categorie, ca sa vezi castigul asteptat la o "
                              "extragere.</p>");
    }
    // Only the two plain texts are escaped; the money and the percentage go in as they are. All
    // four are filled in one pass, so a "%" in one of them is not taken for a place marker.
    return QStringLiteral("<p>Castigul asteptat la o extragere, cu premiile date: <b>%1</b>, adica %2 din cost.%3</p>"
                          "<p><i>%4</i></p>")
        .arg(moneyText(expected->perDraw), qText(wheel::percentText(expected->perDraw, expected->cost)),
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
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        // Only a category with both an amount and at least one win gets a part: with totals 0, 2,
        // 5 and amounts for all three, the first is left out. Both byCategory and totals are read
        // by category index, so each needs an entry for every category of the game.
        if (const auto amount = amounts.byCategory[c]; amount && totals[c] > 0) {
            parts << QStringLiteral("%1: %2 x %3")
                         .arg(qText(game.categories[c].name))
                         .arg(totals[c])
                         .arg(moneyText(*amount));
        }
    }
    // Starts with a line break, so that it can follow other text. The difference is won less
    // spent, negative when the tickets cost more: 500 won and 700 spent make -200 bani. Without
    // parts the brackets are left out as well.
    return QStringLiteral("\nCastigat, cu premiile date: %1%2; cheltuit: %3. Diferenta: %4 (s-a intors %5 din "
                          "cheltuiala).%6\n%7")
        .arg(moneyText(result->won), parts.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(parts.join(QStringLiteral("; "))),
             moneyText(result->spent), moneyText(result->won - result->spent),
             qText(wheel::percentText(result->won, result->spent)), missing(game, amounts), lotteryKeeps());
}
