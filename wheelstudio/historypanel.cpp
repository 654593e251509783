#include "historypanel.h"

#include "historyview.h"
#include "studiodocument.h"

#include "wheels/core/text.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/history.h"
#include "wheels/player/players.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

HistoryPanel::HistoryPanel(const StudioDocument& document, QWidget* parent)
    : QGroupBox(QStringLiteral("Istoricul extragerilor"), parent), document_(document), model_(new HistoryModel(this)),
      button_(new QPushButton(QStringLiteral("&Istoric din fisier..."), this)), label_(new QLabel(this)),
      chart_(new HistoryChart(*model_, this)), table_(new QTableView(this)) {
    button_->setObjectName(QStringLiteral("historyButton"));
    button_->setToolTip(QStringLiteral("Cum ar fi castigat desfasurata la extragerile dintr-un fisier text sau CSV"));
    label_->setObjectName(QStringLiteral("historyLabel"));
    label_->setWordWrap(true);
    chart_->setObjectName(QStringLiteral("historyChart"));
    table_->setObjectName(QStringLiteral("historyTable"));
    table_->setModel(model_);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumHeight(160);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(button_);
    layout->addWidget(label_);
    layout->addWidget(chart_);
    layout->addWidget(table_);
    chart_->setVisible(false);
    table_->setVisible(false);
    connect(button_, &QPushButton::clicked, this, &HistoryPanel::openRequested);
}

bool HistoryPanel::load(const QString& path) {
    file_ = path;
    return refresh(false);
}

bool HistoryPanel::refresh(bool quiet) {
    model_->clear();
    chart_->setVisible(false);
    table_->setVisible(false);
    label_->clear();
    const wheel::WheelDocument& shown = document_.wheel();
    if (file_.isEmpty() || shown.tickets.empty()) {
        return false;
    }
    if (shown.numbers.empty()) {
        label_->setText(QStringLiteral("Alege intai cele %1 numere pe care le joci.").arg(shown.parameters.played));
        return false;
    }
    wheel::PastDraws draws;
    try {
        wheel::DrawReading reading;
        reading.strict = true;
        draws = wheel::readPastDraws(QFile::encodeName(file_).toStdString(), *shown.game, reading,
                                     wheel::FileKinds::regularOnly);
    } catch (const wheel::WheelReadError& error) {
        if (!quiet) {
            emit problem(QStringLiteral("Nu am putut citi extragerile: %1").arg(QString::fromStdString(error.what())));
        }
        label_->setText(QStringLiteral("Extragerile din %1 nu pot fi citite.").arg(file_));
        return false;
    }
    wheel::HistoryTally tally = wheel::tallyHistory(*shown.game, shown.tickets, shown.numbers, draws);
    QStringList totals;
    for (std::size_t c = 0; c < shown.game->categories.size(); ++c) {
        totals << QStringLiteral("%1: %2").arg(
            QString::fromStdString(wheel::categoryText(*shown.game, static_cast<int>(c))),
            QString::fromStdString(wheel::quantityText(tally.totals[c], "varianta", "variante")));
    }
    label_->setText(
        QStringLiteral("%1 din %2 (%3). In total: %4.")
            .arg(QString::fromStdString(
                     wheel::quantityText(static_cast<std::int64_t>(draws.size()), "extragere", "extrageri")),
                 QFileInfo(file_).fileName(),
                 QString::fromStdString(wheel::quantityText(draws.skipped, "linie sarita", "linii sarite")),
                 totals.join(QStringLiteral("; "))));
    model_->setHistory(shown.game, std::move(draws), std::move(tally));
    chart_->setVisible(true);
    table_->setVisible(true);
    chart_->update();
    return true;
}
