/*
 * Turns a table of draws and its count into rows for a table view and bars for a chart.
 * HistoryModel shares ownership of both and replaces them together in setHistory(); with the
 * filter on, drawOfRow() leads from a visible row to the draw behind it. HistoryChart keeps no
 * figures of its own: it reads the model's counts and headings each time it paints.
 */
#include "wheelstudio/panels/historyview.h"

#include "wheelstudio/model/texts.h"

#include "wheels/player/games/numbers.h"

#include <QPainter>

#include <algorithm>

namespace {

// The getters return references, so they need a lasting empty vector to refer to when there is no
// count.
const std::vector<std::int64_t> noCounts;

} // namespace

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

// A count must come with its draws: the other methods test only count_ and then use draws_.
// Everything changes between begin and end of the reset, so a view never reads new draws with an
// old count.
void HistoryModel::setHistory(std::shared_ptr<const DrawsTable> draws, std::shared_ptr<const DrawsCount> count) {
    beginResetModel();
    draws_ = std::move(draws);
    count_ = std::move(count);
    hasDates_ = draws_ && draws_->draws.hasDates();
    dateRange_ = {};
    if (hasDates_) {
        // The range is the first date found from each end of the file, passing over draws without
        // one: "", "2024-01-04", "2025-05-29", "" gives the middle two. Dates are not compared, so
        // a file with the newest draw first gives the newest as first.
        for (std::size_t d = 0; d < draws_->count() && dateRange_.first.isEmpty(); ++d) {
            dateRange_.first = draws_->date(d);
        }
        for (std::size_t d = draws_->count(); d > 0 && dateRange_.second.isEmpty(); --d) {
            dateRange_.second = draws_->date(d - 1);
        }
    }
    endResetModel();
}

void HistoryModel::clear() { setHistory(nullptr, nullptr); }

// A reset makes views drop their selection, so it is done only when the filter really changes.
void HistoryModel::setWinningOnly(bool winningOnly) {
    if (winningOnly != winningOnly_) {
        beginResetModel();
        winningOnly_ = winningOnly;
        endResetModel();
    }
}

const QString& HistoryModel::file() const {
    static const QString none;
    return draws_ ? draws_->path : none;
}

const std::vector<std::int64_t>& HistoryModel::totals() const { return count_ ? count_->tally.totals : noCounts; }

const std::vector<std::int64_t>& HistoryModel::drawsWithAWin() const { return count_ ? count_->tally.drawsWithAWin : noCounts; }

// With winningDraws 3, 17, 40 and the filter on, row 2 is draw 40; with it off, draw 2. Needs a
// count and a row below rowCount().
std::size_t HistoryModel::drawOfRow(int row) const {
    return winningOnly_ ? count_->winningDraws[static_cast<std::size_t>(row)] : static_cast<std::size_t>(row);
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !count_) {
        return 0;
    }
    return static_cast<int>(winningOnly_ ? count_->winningDraws.size() : draws_->count());
}

// Two columns, the date or line and the numbers, come before the categories: category c is column
// c + 2 here, in data(), in headerData() and in the chart.
int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !count_ ? 0 : 2 + static_cast<int>(draws_->game->categories.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !count_) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(index.column() <= 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter));
    }
    const std::size_t draw = drawOfRow(index.row());
    if (role == Qt::ToolTipRole && index.column() == 0) {
        return QStringLiteral("Linia %1 din fisier").arg(draws_->line(draw));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (index.column() == 0) {
        const QString date = draws_->date(draw);
        // In a file with dates, a draw lacking one still shows its line.
        return date.isEmpty() ? QStringLiteral("linia %1").arg(draws_->line(draw)) : date;
    }
    if (index.column() == 1) {
        const int joker = draws_->draws.joker(draw);
        return qText(wheel::joinNumbers(draws_->draws.numberList(draw), " ")) +
               (joker > 0 ? QStringLiteral(" + %1").arg(joker) : QString());
    }
    const std::int64_t wins = count_->tally.wins(draw, static_cast<std::size_t>(index.column() - 2));
    return wins > 0 ? QVariant(static_cast<qlonglong>(wins)) : QVariant(QStringLiteral("-"));
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !count_) {
        return {};
    }
    if (section == 0) {
        return hasDates_ ? QStringLiteral("Data") : QStringLiteral("Linia");
    }
    if (section == 1) {
        return QStringLiteral("Extragerea");
    }
    return categoryHead(*draws_->game, static_cast<std::size_t>(section - 2));
}

// Keeps a reference, so the model must exist whenever the chart paints, and whoever changes the
// model calls update().
HistoryChart::HistoryChart(const HistoryModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setMinimumHeight(110);
    setToolTip(QStringLiteral("Pentru fiecare categorie: la cate din extragerile din fisier a castigat cel putin o varianta"));
}

void HistoryChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const auto& shares = model_.drawsWithAWin();
    // Also keeps the divisions below from dividing by zero.
    if (shares.empty() || model_.drawCount() == 0) {
        return;
    }
    const int labelHeight = fontMetrics().height() + 4;
    const int slot = width() / static_cast<int>(shares.size());
    // Three label heights are set aside: the title, the share above a full bar, and the category's
    // name at the foot. At height 110 and label height 20, barArea is 50; 12 of 150 draws give a
    // bar of 4 pixels from 86 to 90, its share written from 66 to 86.
    const int barArea = height() - 3 * labelHeight;
    const auto draws = static_cast<std::int64_t>(model_.drawCount());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(4, 0, width() - 8, labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(QStringLiteral("Extrageri cu cel putin un castig, din %1").arg(model_.drawCount()),
                                              Qt::ElideRight, width() - 8));
    for (std::size_t c = 0; c < shares.size(); ++c) {
        const int x = static_cast<int>(c) * slot;
        const int bar = static_cast<int>(barArea * shares[c] / draws);
        painter.fillRect(x + slot / 5, labelHeight * 2 + barArea - bar, slot * 3 / 5, bar, QColor(46, 125, 50));
        painter.drawText(QRect(x, labelHeight + barArea - bar, slot, labelHeight), Qt::AlignCenter,
                         QStringLiteral("%1 (%2)").arg(shares[c]).arg(percentText(shares[c], draws)));
        painter.drawText(QRect(x, height() - labelHeight, slot, labelHeight), Qt::AlignCenter,
                         model_.headerData(static_cast<int>(c) + 2, Qt::Horizontal, Qt::DisplayRole).toString());
    }
}
