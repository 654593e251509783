#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

// The coverage table as bars: for each number of matches, how many of the
// possible draws reach it at best on one ticket. Bars at the prize and
// above are green, those below red.
class CoverageChart final : public QWidget {
public:
    explicit CoverageChart(QWidget* parent = nullptr);
    void setCounts(std::vector<std::int64_t> counts, int prize);
    const std::vector<std::int64_t>& counts() const { return counts_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::int64_t> counts_;
    int prize_ = 0;
};
