#pragma once

// The counts of a file of past draws as bars over the band a fair draw
// gives (shaded), with the expected count as a dashed line; bars outside
// the band stand out. The axis starts at 0, so a bar's height is its
// count: over many draws the bars look alike because the counts are alike,
// and a count a little above the others never looks several times theirs.

#include "wheels/player/draws/drawstats.h"

#include <QColor>
#include <QWidget>

#include <memory>

class DrawStatsChart final : public QWidget {
public:
    explicit DrawStatsChart(QWidget* parent = nullptr);
    void setStatistics(std::shared_ptr<const wheel::DrawStatistics> statistics);

    // The counts' axis: from `bottom` (always 0) to `top`, a grid line every `step`.
    struct Axis {
        std::int64_t bottom = 0;
        std::int64_t top = 1;
        std::int64_t step = 1;
    };
    Axis axis() const;
    // Where the bar of `number` is drawn, in the widget; empty without statistics.
    QRect barRect(int number) const;

    // A bar in the band, and one outside it (the tables mark those too).
    static const QColor inBandColor;
    static const QColor outsideColor;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The plot's area, inside the axis' labels, the numbers and the legend.
    QRect plotRect() const;
    int yOf(double count) const;

    std::shared_ptr<const wheel::DrawStatistics> statistics_;
};
