#include "historyview.h"

#include "wheels/player/players.h"

#include <QPainter>

#include <algorithm>

namespace {

QString nameOf(const wheel::PrizeCategory& category) {
    return QStringLiteral("cat. %1").arg(QString::fromUtf8(category.name.data(), static_cast<qsizetype>(category.name.size())));
}

} // namespace

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

void HistoryModel::setHistory(const wheel::Game* game, wheel::PastDraws draws, wheel::HistoryTally tally) {
    beginResetModel();
    game_ = game;
    draws_ = std::move(draws);
    tally_ = std::move(tally);
    endResetModel();
}

void HistoryModel::clear() { setHistory(nullptr, {}, {}); }

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(draws_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || game_ == nullptr ? 0 : 2 + static_cast<int>(game_->categories.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole)) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(index.column() == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter));
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (index.column() == 0) {
        return draws_.line(row);
    }
    if (index.column() == 1) {
        return QString::fromStdString(wheel::joinNumbers(draws_.numberList(row), " "));
    }
    const std::int64_t wins = tally_.wins(row, static_cast<std::size_t>(index.column() - 2));
    return wins > 0 ? QVariant(static_cast<qlonglong>(wins)) : QVariant(QStringLiteral("-"));
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || game_ == nullptr) {
        return {};
    }
    if (section == 0) {
        return QStringLiteral("Linia");
    }
    if (section == 1) {
        return QStringLiteral("Extragerea");
    }
    return nameOf(game_->categories[static_cast<std::size_t>(section - 2)]);
}

HistoryChart::HistoryChart(const HistoryModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setMinimumHeight(110);
    setToolTip(QStringLiteral("Pentru fiecare categorie: la cate din extragerile din fisier a castigat cel putin o varianta"));
}

void HistoryChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const auto& shares = model_.tally().drawsWithAWin;
    if (shares.empty() || model_.drawCount() == 0) {
        return;
    }
    const int labelHeight = fontMetrics().height() + 4;
    const int slot = width() / static_cast<int>(shares.size());
    const int barArea = height() - 3 * labelHeight;
    const auto draws = static_cast<double>(model_.drawCount());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(4, 0, width() - 8, labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(QStringLiteral("Extrageri cu cel putin un castig, din %1").arg(model_.drawCount()),
                                              Qt::ElideRight, width() - 8));
    for (std::size_t c = 0; c < shares.size(); ++c) {
        const int x = static_cast<int>(c) * slot;
        const double share = static_cast<double>(shares[c]) / draws;
        const int bar = static_cast<int>(barArea * share);
        painter.fillRect(x + slot / 5, labelHeight * 2 + barArea - bar, slot * 3 / 5, bar, QColor(46, 125, 50));
        painter.drawText(QRect(x, labelHeight + barArea - bar, slot, labelHeight), Qt::AlignCenter,
                         QStringLiteral("%1 (%2%)").arg(shares[c]).arg(100 * share, 0, 'f', 1));
        painter.drawText(QRect(x, height() - labelHeight, slot, labelHeight), Qt::AlignCenter,
                         model_.headerData(static_cast<int>(c) + 2, Qt::Horizontal, Qt::DisplayRole).toString());
    }
}
