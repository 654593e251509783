/*
 * Writes the wheel's one-page summary as a list of typed lines, then paints the list as a single
 * HTML document. summaryLines does the wording and takes its figures from the wheel library;
 * paintSummary only turns each kind into markup, on a painter that its caller starts and ends.
 * That lets paintSlips use it as the first page of a longer job, while paintSummaryPage owns its
 * painter and summaryPdf hands that to renderPdf for a PDF of its own.
 */
#include "wheelstudio/output/summary.h"

#include "wheelstudio/model/texts.h"
#include "wheelstudio/model/ticketprices.h"
#include "wheelstudio/output/slips.h"

#include "wheels/player/analysis/chances.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/games/words.h"
#include "wheels/player/money/prizes.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace {

// What a guarantee means in prizes: the least category a ticket holding its
// prize of the numbers drawn wins, whatever their order and the Joker drawn.
QString guaranteeMeaning(const wheel::WheelDocument& wheel, wheel::Guarantee guarantee) {
    const wheel::Game& game = *wheel.game;
    // In the worst order the first drawn hold as few of the ticket's as can be.
    const int amongFirst = std::max(0, guarantee.prize - (game.drawn - wheel::firstDrawnCounted(game)));
    // If six are drawn and the first five count, one of the prize's numbers may come last: a prize
    // of 4 leaves max(0, 4 - (6 - 5)) = 3 among the first. Where all the drawn count, nothing is
    // taken off. The `false` asks what is won without the Joker, and a negative answer means no
    // category.
    const int least = wheel::categoryWon(game, amongFirst, guarantee.prize, false);
    const QString when = QStringLiteral("%1: cand %2 din numerele tale se extrag%3, ")
                             .arg(qText(wheel::shortGuaranteeText(guarantee)))
                             .arg(guarantee.condition)
                             .arg(wheel.keys != 0 ? QStringLiteral(", printre ele toate cheile") : QString());
    if (least >= 0) {
        // Categories run from the best at index 0, so "or a better one" is added only below the
        // first, which has none above it.
        return when + QStringLiteral("cel putin o varianta castiga %1%2.")
                          .arg(qText(wheel::categoryText(game, least)),
                               least > 0 ? QStringLiteral(" sau una mai buna") : QString());
    }
    // Tried only once the sure case has failed, so a prize that hangs on the Joker is worded as
    // such and not promised. If this fails as well, the text says the guarantee brings no prize.
    if (const int withJoker = wheel::categoryWon(game, amongFirst, guarantee.prize, true); withJoker >= 0) {
        return when + QStringLiteral("o varianta castiga %1 doar daca iese si numarul ei Joker.")
                          .arg(qText(wheel::categoryText(game, withJoker)));
    }
    return when + QStringLiteral("garantia nu aduce niciun premiu: %1 pe o varianta nu castiga nimic la %2.")
                      .arg(quantity(guarantee.prize, "numar", "numere"), gameName(game));
}

} // namespace

std::vector<SummaryLine> summaryLines(const wheel::WheelDocument& wheel) {
    using Kind = SummaryLine::Kind;
    const wheel::Game& game = *wheel.game;
    const auto tickets = static_cast<std::int64_t>(wheel.tickets.size());
    // The default price stands in when the wheel has none, and the same `price` goes to the cost
    // and to the expected return, so the two sections agree.
    const wheel::Bani price = wheel.price.value_or(studio::defaultTicketPrice);
    std::vector<SummaryLine> lines;
    lines.push_back({Kind::title, QStringLiteral("Rezumat: %1, %2").arg(gameName(game), quantity(tickets, "varianta", "variante"))});
    for (const QString& line : choicesLines(wheel)) {
        lines.push_back({Kind::line, line});
    }
    lines.push_back({Kind::heading, QStringLiteral("Ce inseamna garantia")});
    for (const wheel::Guarantee guarantee : wheel::guaranteesOf(wheel.parameters)) {
        lines.push_back({Kind::line, guaranteeMeaning(wheel, guarantee)});
    }
    lines.push_back({Kind::heading, QStringLiteral("Costul")});
    lines.push_back({Kind::line, QStringLiteral("Variante: %1. Costul la o extragere: %2 x %3 = %4.")
                                     .arg(groupedNumber(tickets), quantity(tickets, "varianta", "variante"),
                                          moneyText(price), moneyText(wheel::costOf(tickets, price)))});

    lines.push_back({Kind::heading, QStringLiteral("Sansele la o extragere (cea mai buna varianta a desfasuratei)")});
    const wheel::WinChances chances = wheel::winChances(game, wheel.parameters.played, wheel.tickets, wheel.jokers);
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        lines.push_back({Kind::line, QStringLiteral("%1: %2").arg(qText(wheel::categoryText(game, static_cast<int>(c))),
                                                                 qText(wheel::drawChanceText(chances.perDraw[c])))});
    }
    const double any = wheel::anyPrizeChance(chances.perDraw);
    lines.push_back({Kind::line, QStringLiteral("Un castig oarecare: %1").arg(qText(wheel::drawChanceText(any)))});

    lines.push_back({Kind::heading, QStringLiteral("Castigul asteptat")});
    // Without amounts there is no return to state, and the player is asked for them rather than
    // shown a zero.
    if (const auto expected = wheel::expectedReturn(game, wheel.amounts, tickets, price)) {
        lines.push_back({Kind::line, QStringLiteral("Premiile date: %1.").arg(qText(wheel::amountsSummary(game, wheel.amounts)))});
        // Categories without an amount are named beside the result, since they are not counted in
        // it and it would otherwise read as complete.
        const std::string missing = wheel::categoriesWithoutAmount(game, wheel.amounts);
        lines.push_back({Kind::line, QStringLiteral("Castigul asteptat la o extragere, cu premiile date: %1, adica %2 din "
                                                    "cost.%3")
                                         .arg(moneyText(expected->perDraw),
                                              qText(wheel::percentText(expected->perDraw, expected->cost)),
                                              missing.empty() ? QString()
                                                              : QStringLiteral(" Fara suma: %1 (nu sunt numarate).")
                                                                    .arg(qText(missing)))});
        lines.push_back({Kind::note, qText(wheel::lotteryKeepsNote)});
    } else {
        lines.push_back({Kind::line, QStringLiteral("Premiile categoriilor nu sunt date: scrie in fereastra cat "
                                                    "plateste fiecare categorie, ca sa vezi castigul asteptat.")});
    }
    lines.push_back({Kind::note, QStringLiteral("Sansele sunt exacte, din toate extragerile posibile. Loteria "
                                                "stabileste premiile la fiecare extragere.")});
    return lines;
}

void paintSummary(QPainter& painter, const QRect& area, const wheel::WheelDocument& wheel) {
    QString html;
    for (const SummaryLine& line : summaryLines(wheel)) {
        // Escaped before the tags go round it, so characters of the text cannot turn into markup.
        // The switch has no default: a new kind adds nothing to the page until it gets a case.
        const QString text = line.text.toHtmlEscaped();
        switch (line.kind) {
        case SummaryLine::Kind::title: html += QStringLiteral("<h2>%1</h2>").arg(text); break;
        case SummaryLine::Kind::heading: html += QStringLiteral("<h3>%1</h3>").arg(text); break;
        case SummaryLine::Kind::line: html += QStringLiteral("<p>%1</p>").arg(text); break;
        case SummaryLine::Kind::note: html += QStringLiteral("<p><i>%1</i></p>").arg(text); break;
        }
    }
    QTextDocument document;
    // Set before the text, so lines are broken by the metrics of the device drawn on rather than
    // the screen's.
    document.documentLayout()->setPaintDevice(painter.device());
    QFont font;
    font.setPixelSize(std::max(8, area.width() / 60)); // as the slips' text
    document.setDefaultFont(font);
    document.setTextWidth(area.width());
    document.setHtml(html);
    painter.save();
    painter.translate(area.topLeft());
    // Clipped to `area`: text beyond its bottom edge is not drawn, and no second page is started.
    document.drawContents(&painter, QRectF(0, 0, area.width(), area.height()));
    painter.restore();
}

bool paintSummaryPage(QPagedPaintDevice& device, const wheel::WheelDocument& wheel) {
    QPainter painter(&device);
    if (!painter.isActive()) {
        return false;
    }
    // The same margins as on the slips' pages, so the summary is laid out alike alone or as their
    // first page.
    paintSummary(painter, slipsArea(painter.viewport()), wheel);
    return painter.end();
}

std::optional<QByteArray> summaryPdf(const wheel::WheelDocument& wheel) {
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return renderPdf(a4, 1200, [&wheel](QPagedPaintDevice& device) { return paintSummaryPage(device, wheel); });
}
