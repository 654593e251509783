/*
 * Presents tickets stored as bit masks in a two-column table, and orders them by matches once a
 * draw is set. The tickets and the results stay in wheel order; order_ alone is rearranged, and
 * data() and headerData() go through it from row to ticket. An empty matches_ means that there is
 * no draw. The setters change the data between beginResetModel() and endResetModel(), so that
 * views drop what they knew of the old rows. setWheel() comes before setDraw(), whose results
 * belong to the tickets already held.
 */
#include "wheelstudio/panels/ticketmodel.h"

#include "wheelstudio/model/texts.h"

#include "wheels/player/games/numbers.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <bit>
#include <numeric>

TicketModel::TicketModel(QObject* parent) : QAbstractTableModel(parent) {}

void TicketModel::setWheel(std::vector<wheel::TicketMask> tickets, std::vector<int> numbers, const wheel::Game& game,
                           wheel::TicketMask keys, std::vector<int> jokers) {
    beginResetModel();
    keys_ = keys;
    jokers_ = std::move(jokers);
    tickets_ = std::move(tickets);
    numbers_ = std::move(numbers);
    // The address is kept and used later to name categories, so the game must outlive its use
    // here.
    game_ = &game;
    // Results of the former wheel would be read with the new tickets' indexes, so they go in the
    // same reset.
    matches_.clear();
    categories_.clear();
    order_.resize(tickets_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    endResetModel();
}

// Both lists need one entry per ticket, since they are read by ticket index without a check. A
// negative category means no prize.
void TicketModel::setDraw(std::vector<int> matches, std::vector<int> categories) {
    beginResetModel();
    matches_ = std::move(matches);
    categories_ = std::move(categories);
    // Back to wheel order first, or the stable sort would keep ties in the order of the previous
    // draw. Matches {1, 3, 3} give the order {1, 2, 0}.
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) { return matches_[a] > matches_[b]; });
    endResetModel();
}

void TicketModel::clearDraw() {
    // Without a draw there is nothing to undo, and skipping the reset spares the view its
    // selection.
    if (matches_.empty()) {
        return;
    }
    beginResetModel();
    matches_.clear();
    categories_.clear();
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    endResetModel();
}

int TicketModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(tickets_.size());
}

int TicketModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TicketModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const std::size_t ticket = order_[static_cast<std::size_t>(index.row())];
    const bool drawn = !matches_.empty();
    if (role == Qt::DisplayRole) {
        if (index.column() == 0) {
            // Positions or numbers, ascending; keys in brackets.
            QStringList parts;
            // Each turn takes the lowest set bit and clears it: mask 1011 in binary gives
            // positions 0, 1 and 3, shown as 1 2 4 while there are no numbers. With numbers,
            // numbers_ must reach the highest position used.
            for (wheel::TicketMask rest = tickets_[ticket]; rest != 0; rest &= rest - 1) {
                const auto position = static_cast<std::size_t>(std::countr_zero(rest));
                const QString text = QString::number(numbers_.empty() ? static_cast<int>(position) + 1 : numbers_[position]);
                parts << (((keys_ >> position) & 1u) != 0 ? QStringLiteral("[%1]").arg(text) : text);
            }
            // Positions already come out ascending, but the player's numbers may be in another
            // order. The brackets are taken off a copy to compare by value, so "[7]" comes before
            // "12".
            if (!numbers_.empty()) {
                std::sort(parts.begin(), parts.end(), [](const QString& a, const QString& b) {
                    const auto value = [](QString s) { return s.remove(u'[').remove(u']').toInt(); };
                    return value(a) < value(b);
                });
            }
            if (!jokers_.empty()) {
                // Chosen by the ticket's own index and not by the row, so sorting after a draw
                // does not change its Joker.
                return parts.join(u' ') + QStringLiteral("  + Joker %1").arg(wheel::ticketJoker(jokers_, ticket));
            }
            return parts.join(u' ');
        }
        if (!drawn) {
            return {};
        }
        const int category = categories_[ticket];
        return category < 0 ? QString::number(matches_[ticket])
                            : QStringLiteral("%1 · %2").arg(matches_[ticket]).arg(categoryHead(*game_, static_cast<std::size_t>(category)));
    }
    if (role == Qt::TextAlignmentRole && index.column() == 1) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    if (role == Qt::BackgroundRole && drawn && matches_[ticket] > 0) {
        // A prize in green, darker for a better category; matches without one in yellow.
        static const QColor categoryColors[] = {QColor(56, 142, 60), QColor(102, 187, 106), QColor(165, 214, 167),
                                                QColor(200, 230, 201)};
        const int category = categories_[ticket];
        // Category 0 is the best and darkest; from 3 on they share the palest green.
        return QBrush(category >= 0 ? categoryColors[std::min(category, 3)] : QColor(255, 236, 179));
    }
    // White text goes with the two darkest greens. `drawn` is tested first because categories_ is
    // empty without a draw.
    if (role == Qt::ForegroundRole && drawn && categories_[ticket] >= 0 && categories_[ticket] <= 1) {
        return QBrush(Qt::white);
    }
    return {};
}

QVariant TicketModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return QString::number(order_[static_cast<std::size_t>(section)] + 1); // the ticket's own number
    }
    if (section == 0) {
        return numbers_.empty() && !tickets_.empty() ? QStringLiteral("Pozitiile variantei")
                                                     : QStringLiteral("Numerele variantei");
    }
    return QStringLiteral("Prinse");
}
