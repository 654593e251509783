#pragma once

// The tickets of the shown wheel as a table: its numbers (or positions while
// it has none), and after a draw the matches and the prize category won,
// best first. Replacing the wheel is one reset, whatever its size.

#include "wheels/calculator/wheel.h"
#include "wheels/player/games/game.h"

#include <QAbstractTableModel>

#include <vector>

class TicketModel final : public QAbstractTableModel {
public:
    explicit TicketModel(QObject* parent = nullptr);

    // `numbers`: the player's numbers, or empty to show positions; `keys`:
    // the key positions, shown in brackets; `jokers`: the Joker numbers the
    // tickets play in turn, each shown after its ticket.
    void setWheel(std::vector<wheel::TicketMask> tickets, std::vector<int> numbers, const wheel::Game& game,
                  wheel::TicketMask keys = 0, std::vector<int> jokers = {});
    // One result per ticket, in wheel order; rows are then sorted by matches,
    // most first, wheel order within.
    void setDraw(std::vector<int> matches, std::vector<int> categories);
    void clearDraw();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<wheel::TicketMask> tickets_;
    std::vector<int> numbers_;
    wheel::TicketMask keys_ = 0;
    std::vector<int> jokers_;
    const wheel::Game* game_ = nullptr;
    std::vector<int> matches_;    // empty without a draw
    std::vector<int> categories_;
    std::vector<std::size_t> order_; // row -> ticket
};
