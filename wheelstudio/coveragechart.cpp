#include "coveragechart.h"

#include <QPainter>

#include <algorithm>

CoverageChart::CoverageChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(120);
    setToolTip(QStringLiteral("Pentru fiecare numar de potriviri: cate combinatii posibile il ating "
                              "cel mai bine pe o varianta"));
}

void CoverageChart::setCounts(std::vector<std::int64_t> counts, int prize) {
    counts_ = std::move(counts);
    prize_ = prize;
    update();
}

void CoverageChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (counts_.empty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Apasa Verifica pentru tabelul acoperirii"));
        return;
    }
    const std::int64_t highest = std::max<std::int64_t>(1, *std::max_element(counts_.begin(), counts_.end()));
    const int labelHeight = fontMetrics().height() + 4;
    const int slot = width() / static_cast<int>(counts_.size());
    const int barArea = height() - 2 * labelHeight;
    for (std::size_t j = 0; j < counts_.size(); ++j) {
        const int x = static_cast<int>(j) * slot;
        const int bar = static_cast<int>(barArea * counts_[j] / highest);
        const QColor color = static_cast<int>(j) >= prize_ ? QColor(46, 125, 50) : QColor(198, 40, 40);
        painter.fillRect(x + slot / 5, labelHeight + barArea - bar, slot * 3 / 5, bar, color);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(x, labelHeight + barArea - bar - labelHeight, slot, labelHeight), Qt::AlignCenter,
                         QString::number(counts_[j]));
        painter.drawText(QRect(x, height() - labelHeight, slot, labelHeight), Qt::AlignCenter,
                         QStringLiteral("%1 nr.").arg(j));
    }
}
