/*
 * Paints how often each number was drawn as bars over the expected band, with a grid, a dashed
 * mean and a legend. The geometry is worked out anew from the statistics and the widget's size:
 * axis() gives the scale, plotRect() leaves room for its labels, and yOf() and barRect() turn
 * counts and numbers into pixels. Nothing is cached, so new statistics or a resize need only a
 * repaint. Without statistics, or with zero draws, paintEvent() shows a hint and returns before
 * using that geometry.
 */
#include "wheelstudio/dialogs/drawstatschart.h"

#include "wheelstudio/model/texts.h"

#include "wheels/core/numbertext.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor bandColor(200, 230, 201);

QString comma(double value, int decimals) { return qText(wheel::commaText(value, decimals)); }

// A round step for grid lines over `range`: 1, 2 or 5 times a power of ten,
// about four to eight lines.
std::int64_t roundStep(double range) {
    // The step is a power of ten until the loop's last turn: 2 or 5 is picked only when it brings
    // the range down to 8 steps, which ends the loop. A range of 12 gives 2, 30 gives 5, 70 gives
    // 10; up to 8 the step stays 1.
    double step = 1;
    while (range / step > 8) {
        step *= range / (step * 2) <= 8 ? 2 : range / (step * 5) <= 8 ? 5 : 10;
    }
    return static_cast<std::int64_t>(step);
}

} // namespace

const QColor DrawStatsChart::inBandColor(84, 110, 122);
const QColor DrawStatsChart::outsideColor(230, 124, 0);

DrawStatsChart::DrawStatsChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(QStringLiteral("De cate ori a iesit fiecare numar. Banda verde: unde cade un numar cu 95 % sansa "
                              "la o extragere corecta; cam 1 numar din 20 iese din ea doar din intamplare."));
}

void DrawStatsChart::setStatistics(std::shared_ptr<const wheel::DrawStatistics> statistics) {
    // The chart shares ownership, so the statistics live as long as they are shown. A null pointer
    // brings the hint back.
    statistics_ = std::move(statistics);
    update();
}

DrawStatsChart::Axis DrawStatsChart::axis() const {
    Axis axis;
    if (!statistics_ || statistics_->draws == 0) {
        return axis;
    }
    const wheel::DrawStatistics& s = *statistics_;
    // The band counts too, so that its upper edge fits even when every bar is below it.
    const std::int64_t most = std::max(*std::max_element(s.counts.begin(), s.counts.end()), s.band.high);
    axis.step = roundStep(static_cast<double>(most));
    // A little room above the highest bar, up to a grid line.
    axis.top = (most + most / 12 + axis.step) / axis.step * axis.step;
    return axis;
}

QRect DrawStatsChart::plotRect() const {
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height() + 2;
    // The left margin follows the width of the top label. axis() does not use the plot's size, so
    // the two do not depend on each other in a circle.
    const int left = metrics.horizontalAdvance(QString::number(axis().top)) + 10;
    const int top = line + 4;
    const int bottom = 2 * line + 6; // the numbers, then the legend
    // At least one pixel each way, so a tiny widget still gets a valid rectangle.
    return QRect(left, top, std::max(1, width() - left - 8), std::max(1, height() - top - bottom));
}

int DrawStatsChart::yOf(double count) const {
    const QRect plot = plotRect();
    const Axis a = axis();
    // Pixels grow downwards, so the height is taken off the lower edge. On a plot 160 high with an
    // axis from 0 to 80, a count of 70 lies 140 above that edge. axis() puts the top above the
    // highest count, so with draws the divisor is not zero.
    return plot.top() + plot.height() -
           static_cast<int>(std::lround(plot.height() * (count - static_cast<double>(a.bottom)) /
                                        static_cast<double>(a.top - a.bottom)));
}

QRect DrawStatsChart::barRect(int number) const {
    // Numbers start at 1 and counts at index 0; a number outside the game gets an empty rectangle
    // instead of a read past the counts.
    if (!statistics_ || statistics_->draws == 0 || number < 1 || number > statistics_->highest) {
        return {};
    }
    const QRect plot = plotRect();
    // The slot stays fractional and each bar is placed from its own number, so rounding does not
    // add up across the chart. With 500 pixels for 40 numbers the slot is 12.5 and the bar 9 wide;
    // number 3 starts at 25 + 2 from the left edge.
    const double slot = static_cast<double>(plot.width()) / statistics_->highest;
    const int x = plot.left() + static_cast<int>(std::lround((number - 1) * slot));
    const int barWidth = std::max(1, static_cast<int>(std::lround(slot * 0.7)));
    const int barX = x + static_cast<int>(std::lround((slot - barWidth) / 2));
    const int barTop = yOf(static_cast<double>(statistics_->counts[static_cast<std::size_t>(number - 1)]));
    return QRect(barX, barTop, barWidth, yOf(0) - barTop);
}

void DrawStatsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QColor text = palette().color(QPalette::Text);
    if (!statistics_ || statistics_->draws == 0) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Alege un fisier cu extrageri"));
        return;
    }
    const wheel::DrawStatistics& s = *statistics_;
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height() + 2;
    const QRect plot = plotRect();
    const Axis a = axis();

    painter.setPen(text);
    const QString title = QStringLiteral("De cate ori a iesit fiecare numar in %1 (axa de la 0)")
                              .arg(qText(wheel::groupedQuantityText(s.draws, "extragere", "extrageri")));
    painter.drawText(QRect(4, 0, width() - 8, line), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(title, Qt::ElideRight, width() - 8));
    // The band first, under the bars: low..high counts inclusive.
    const int bandTop = yOf(static_cast<double>(s.band.high) + 0.5);
    // Half a count is added on both sides, so a band of 50..66 is painted from 49.5 to 66.5 and
    // bars at its limits end inside it. The lower edge stops at 0.
    const int bandBottom = yOf(std::max(0.0, static_cast<double>(s.band.low) - 0.5));
    painter.fillRect(QRect(plot.left(), bandTop, plot.width(), bandBottom - bandTop), bandColor);
    // A few grid lines with their counts.
    painter.setPen(palette().color(QPalette::Mid));
    for (std::int64_t value = a.bottom; value <= a.top; value += a.step) {
        painter.drawLine(plot.left(), yOf(static_cast<double>(value)), plot.right(), yOf(static_cast<double>(value)));
    }
    painter.setPen(text);
    for (std::int64_t value = a.bottom; value <= a.top; value += a.step) {
        painter.drawText(QRect(0, yOf(static_cast<double>(value)) - line / 2, plot.left() - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    const double slot = static_cast<double>(plot.width()) / s.highest;
    // If two digits do not fit in a slot, only 1 and the multiples of 5 are labelled.
    const int labelEvery = metrics.horizontalAdvance(QStringLiteral("49")) + 4 <= slot ? 1 : 5;
    for (int n = 1; n <= s.highest; ++n) {
        const std::int64_t count = s.counts[static_cast<std::size_t>(n - 1)];
        // Both limits belong to the band, as in the legend.
        const bool inside = count >= s.band.low && count <= s.band.high;
        painter.fillRect(barRect(n), inside ? inBandColor : outsideColor);
        if (n == 1 || n % labelEvery == 0) {
            const int x = plot.left() + static_cast<int>(std::lround((n - 1) * slot));
            // The box is 10 pixels wider than the slot on both sides, so it stays centred on it
            // while a label may be wider than the slot.
            painter.drawText(QRect(x - 10, plot.bottom() + 3, static_cast<int>(slot) + 20, line), Qt::AlignCenter,
                             QString::number(n));
        }
    }
    // The expected count, dashed, across.
    QPen dashed(text, 1, Qt::DashLine);
    // Drawn after the bars, so that they do not cover it.
    painter.setPen(dashed);
    painter.drawLine(plot.left(), yOf(s.band.expected), plot.right(), yOf(s.band.expected));
    // The legend: what each mark is.
    painter.setPen(text);
    int x = plot.left();
    const int legendY = height() - line;
    // Each call moves x past its mark and words, so the order of the calls is the order from left
    // to right. A dashed key ignores the colour and puts the text pen back for its words.
    const auto key = [&](const QColor& color, const QString& words, bool dash) {
        if (dash) {
            painter.setPen(dashed);
            painter.drawLine(x, legendY + line / 2, x + 14, legendY + line / 2);
            painter.setPen(text);
        } else {
            painter.fillRect(QRect(x, legendY + 3, 14, line - 6), color);
        }
        x += 18;
        painter.drawText(QRect(x, legendY, width() - x, line), Qt::AlignLeft | Qt::AlignVCenter, words);
        x += metrics.horizontalAdvance(words) + 14;
    };
    key(bandColor, QStringLiteral("banda de 95 %: %1..%2").arg(s.band.low).arg(s.band.high), false);
    key(text, QStringLiteral("media %1").arg(comma(s.band.expected, 1)), true);
    key(outsideColor, QStringLiteral("in afara benzii"), false);
}
