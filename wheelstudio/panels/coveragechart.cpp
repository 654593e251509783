/*
 * Paints one bar for each possible best match count, with its number of draws and their share.
 * setCounts stores the data and asks for a repaint; paintEvent works out the whole layout from it
 * and from the current size. Without counts it paints an invitation to verify instead.
 */
#include "wheelstudio/panels/coveragechart.h"

#include "wheelstudio/model/texts.h"

#include <QPainter>

#include <algorithm>

CoverageChart::CoverageChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(170);
    setToolTip(QStringLiteral("Pentru fiecare numar de potriviri: cate combinatii posibile il ating "
                              "cel mai bine pe o varianta"));
}

// The index in counts is the number of matches. An empty vector returns the chart to its
// invitation.
void CoverageChart::setCounts(std::vector<std::int64_t> counts, int prize) {
    counts_ = std::move(counts);
    prize_ = prize;
    update();
}

void CoverageChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // Leaving here also protects the maximum and the division by the number of bars below.
    if (counts_.empty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Apasa Verifica pentru tabelul acoperirii"));
        return;
    }
    // Titles say what the bars are: of all the possible draws of `condition`
    // of the player's numbers, how many leave at best j matches on one ticket.
    std::int64_t total = 0;
    for (const std::int64_t count : counts_) {
        total += count;
    }
    // At least 1, so that counts which are all 0 do not cause a division by zero.
    const std::int64_t highest = std::max<std::int64_t>(1, *std::max_element(counts_.begin(), counts_.end()));
    const int labelHeight = fontMetrics().height() + 4;
    painter.setPen(palette().color(QPalette::Text));
    const auto line = [&](int y, const QString& text, Qt::Alignment alignment) {
        painter.drawText(QRect(4, y, width() - 8, labelHeight), alignment | Qt::AlignVCenter,
                         fontMetrics().elidedText(text, Qt::ElideRight, width() - 8));
    };
    line(0, QStringLiteral("Din %1 extrageri posibile, cate aduc cel mult ... numere pe o varianta").arg(total),
         Qt::AlignLeft);
    const int top = labelHeight;
    const int slot = width() / static_cast<int>(counts_.size());
    // One row goes to the title and three to values, match counts and legend: 170 high with rows
    // of 20 leaves 170 - 20 - 60 = 90.
    const int barArea = height() - top - 3 * labelHeight;
    for (std::size_t j = 0; j < counts_.size(); ++j) {
        const int x = static_cast<int>(j) * slot;
        // Multiplied in 64 bits before dividing: 70 of a highest 210 gives 90 * 70 / 210 = 30
        // pixels. A very small count may round to no bar, but its number is still written.
        const int bar = static_cast<int>(barArea * counts_[j] / highest);
        const QColor color = static_cast<int>(j) >= prize_ ? QColor(46, 125, 50) : QColor(198, 40, 40);
        painter.fillRect(x + slot / 5, top + labelHeight + barArea - bar, slot * 3 / 5, bar, color);
        painter.setPen(palette().color(QPalette::Text));
        const QString value = QStringLiteral("%1 (%2)").arg(counts_[j]).arg(percentText(counts_[j], total, true));
        painter.drawText(QRect(x, top + barArea - bar, slot, labelHeight), Qt::AlignCenter,
                         fontMetrics().horizontalAdvance(value) <= slot ? value : QString::number(counts_[j]));
        // The width of "0 numere" decides between the long and short wording.
        painter.drawText(QRect(x, height() - 2 * labelHeight, slot, labelHeight), Qt::AlignCenter,
                         fontMetrics().horizontalAdvance(QStringLiteral("0 numere")) <= slot
                             ? (j == 1 ? QStringLiteral("1 numar") : QStringLiteral("%1 numere").arg(j))
                             : QStringLiteral("%1 nr.").arg(j));
    }
    line(height() - labelHeight, QStringLiteral("verde: cel putin castigul garantat"), Qt::AlignHCenter);
}
