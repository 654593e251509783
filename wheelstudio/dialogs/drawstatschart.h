#pragma once

// The counts of a file of past draws as bars over the band a fair draw
// gives (shaded), with the expected count as a dashed line; bars outside
// the band stand out.

#include "wheels/player/draws/drawstats.h"

#include <QColor>
#include <QWidget>

#include <memory>

class DrawStatsChart final : public QWidget {
public:
    explicit DrawStatsChart(QWidget* parent = nullptr);
    void setStatistics(std::shared_ptr<const wheel::DrawStatistics> statistics);

    // A bar in the band, and one outside it (the tables mark those too).
    static const QColor inBandColor;
    static const QColor outsideColor;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const wheel::DrawStatistics> statistics_;
};
