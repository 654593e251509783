#include "wheelstudio/dialogs/drawstatschart.h"

#include "wheelstudio/model/texts.h"

#include "wheels/core/numbertext.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor bandColor(200, 230, 201);

QString comma(double value, int decimals) { return qText(wheel::commaText(value, decimals)); }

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
    statistics_ = std::move(statistics);
    update();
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
    const int left = metrics.horizontalAdvance(QString::number(std::max(s.band.high, s.draws))) + 10;
    const int right = 8;
    const int top = line + 4;
    const int bottom = 2 * line + 6; // the numbers, then the legend
    const int plotWidth = std::max(1, width() - left - right);
    const int plotHeight = std::max(1, height() - top - bottom);
    const std::int64_t most = std::max(*std::max_element(s.counts.begin(), s.counts.end()), s.band.high);
    const std::int64_t least = std::min(*std::min_element(s.counts.begin(), s.counts.end()), s.band.low);
    // Over many draws every count sits close to its mean: from 0 the bars
    // would look alike and the band be a hairline, so the axis then starts a
    // round value below the least count, and the title says so.
    const auto roundStep = [](double range) {
        const auto step = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::pow(10.0, std::floor(std::log10(std::max(1.0, range / 2))))));
        return range / static_cast<double>(step) > 8 ? step * 2 : step;
    };
    std::int64_t base = 0;
    if (least > 2 * (most - least)) {
        const std::int64_t step = roundStep(static_cast<double>(most - least) * 2);
        base = std::max<std::int64_t>(0, (least - (most - least) / 2) / step * step);
    }
    const double scale = static_cast<double>(base) + std::max(1.0, static_cast<double>(most - base)) * 1.08;
    const auto y = [&](double count) {
        return top + plotHeight -
               static_cast<int>(std::lround(plotHeight * (count - static_cast<double>(base)) / (scale - static_cast<double>(base))));
    };

    painter.setPen(text);
    const QString title = QStringLiteral("De cate ori a iesit fiecare numar in %1").arg(quantity(s.draws, "extragere", "extrageri")) +
                          (base > 0 ? QStringLiteral(" (axa incepe de la %1)").arg(base) : QString());
    painter.drawText(QRect(4, 0, width() - 8, line), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(title, Qt::ElideRight, width() - 8));
    // The band first, under the bars: low..high counts inclusive.
    const int bandTop = y(static_cast<double>(s.band.high) + 0.5);
    const int bandBottom = y(std::max(static_cast<double>(base), static_cast<double>(s.band.low) - 0.5));
    painter.fillRect(QRect(left, bandTop, plotWidth, bandBottom - bandTop), bandColor);
    // A few grid lines with their counts.
    const std::int64_t gridStep = roundStep(scale - static_cast<double>(base));
    painter.setPen(palette().color(QPalette::Mid));
    for (std::int64_t value = base; value <= static_cast<std::int64_t>(scale); value += gridStep) {
        painter.drawLine(left, y(static_cast<double>(value)), left + plotWidth, y(static_cast<double>(value)));
    }
    painter.setPen(text);
    for (std::int64_t value = base; value <= static_cast<std::int64_t>(scale); value += gridStep) {
        painter.drawText(QRect(0, y(static_cast<double>(value)) - line / 2, left - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    const double slot = static_cast<double>(plotWidth) / s.highest;
    const int labelEvery = metrics.horizontalAdvance(QStringLiteral("49")) + 4 <= slot ? 1 : 5;
    for (int n = 1; n <= s.highest; ++n) {
        const std::int64_t count = s.counts[static_cast<std::size_t>(n - 1)];
        const bool inside = count >= s.band.low && count <= s.band.high;
        const int x = left + static_cast<int>(std::lround((n - 1) * slot));
        const int barWidth = std::max(1, static_cast<int>(std::lround(slot * 0.7)));
        const int barX = x + static_cast<int>(std::lround((slot - barWidth) / 2));
        painter.fillRect(QRect(barX, y(static_cast<double>(count)), barWidth,
                               y(static_cast<double>(base)) - y(static_cast<double>(count))),
                         inside ? inBandColor : outsideColor);
        if (n == 1 || n % labelEvery == 0) {
            painter.drawText(QRect(x - 10, top + plotHeight + 2, static_cast<int>(slot) + 20, line), Qt::AlignCenter,
                             QString::number(n));
        }
    }
    // The expected count, dashed, across.
    QPen dashed(text, 1, Qt::DashLine);
    painter.setPen(dashed);
    painter.drawLine(left, y(s.band.expected), left + plotWidth, y(s.band.expected));
    // The legend: what each mark is.
    painter.setPen(text);
    int x = left;
    const int legendY = height() - line;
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

