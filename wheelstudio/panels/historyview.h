#pragma once

// A wheel against past draws, as the window shows it: one row per draw
// (its date as the file gives it, else its line) with the tickets that won
// each category, all draws or only those where something was won; and a
// small chart of how many draws had at least one win in each category.

#include "wheelstudio/model/drawscount.h"

#include "wheels/player/games/game.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class HistoryModel final : public QAbstractTableModel {
public:
    explicit HistoryModel(QObject* parent = nullptr);
    void setHistory(std::shared_ptr<const DrawsTable> draws, std::shared_ptr<const DrawsCount> count);
    void clear();
    // Only the draws where some ticket won something.
    void setWinningOnly(bool winningOnly);
    bool winningOnly() const { return winningOnly_; }
    // Empty without a count.
    const std::vector<std::int64_t>& drawsWithAWin() const;
    std::size_t drawCount() const { return draws_ ? draws_->count() : 0; }
    // The file the draws were read from; empty without draws.
    const QString& file() const;
    std::size_t winningDrawCount() const { return count_ ? count_->winningDraws.size() : 0; }
    // The first and the last date the file gives; empty without dates.
    std::pair<QString, QString> dateRange() const { return dateRange_; }
    std::int32_t skipped() const { return draws_ ? draws_->draws.skipped : 0; }
    // Lines with numbers that are not a draw of the game: skipped, and the first few named.
    std::int32_t badLines() const { return draws_ ? draws_->draws.badLines : 0; }
    std::vector<std::string> firstErrors() const { return draws_ ? draws_->draws.firstErrors : std::vector<std::string>{}; }
    const wheel::Game* game() const { return draws_ ? draws_->game : nullptr; }
    // Prizes won per category over all draws; empty without a count.
    const std::vector<std::int64_t>& totals() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::size_t drawOfRow(int row) const;

    std::shared_ptr<const DrawsTable> draws_;
    std::shared_ptr<const DrawsCount> count_;
    bool winningOnly_ = true;
    bool hasDates_ = false;
    std::pair<QString, QString> dateRange_;
};

class HistoryChart final : public QWidget {
public:
    explicit HistoryChart(const HistoryModel& model, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const HistoryModel& model_;
};
