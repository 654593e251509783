#pragma once

// A wheel against past draws, as the window shows it: one row per draw with
// the tickets that won each category, and a small chart of how many draws
// had at least one win in each category.

#include "wheels/player/game.h"
#include "wheels/player/history.h"

#include <QAbstractTableModel>
#include <QWidget>

class HistoryModel final : public QAbstractTableModel {
public:
    explicit HistoryModel(QObject* parent = nullptr);
    void setHistory(const wheel::Game* game, wheel::PastDraws draws, wheel::HistoryTally tally);
    void clear();
    const wheel::HistoryTally& tally() const { return tally_; }
    std::size_t drawCount() const { return draws_.size(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const wheel::Game* game_ = nullptr;
    wheel::PastDraws draws_;
    wheel::HistoryTally tally_;
};

class HistoryChart final : public QWidget {
public:
    explicit HistoryChart(const HistoryModel& model, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const HistoryModel& model_;
};
