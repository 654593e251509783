/*
 * Shows how the wheel would have done at past draws, with one HistoryModel feeding the table, the
 * chart and the summary. Changes of the document lead to refresh(), which notes the file and game
 * it asks for and emits countRequested(). The answer comes back through showProgress() and
 * showCount(), which fills the model before the texts are made from it. Changes of money skip the
 * count and only write the summary again.
 */
#include "wheelstudio/panels/historypanel.h"

#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/model/wheeltexts.h"
#include "wheelstudio/panels/historyview.h"
#include "wheelstudio/panels/labels.h"

#include "wheels/core/numbertext.h"
#include "wheels/player/games/words.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace {

// Rows of the table always in view: enough to read a season of draws
// without scrolling inside the panel's own scrolling.
constexpr int visibleRows = 12;

} // namespace

// Members are built in the order the class declares them, not the order of this list: model_ has
// to stay declared before chart_, which is given *model_.
HistoryPanel::HistoryPanel(StudioDocument& document, QWidget* parent)
    : QGroupBox(QStringLiteral("Istoricul extragerilor"), parent), document_(document), model_(new HistoryModel(this)),
      button_(new QPushButton(QStringLiteral("&Istoric din fisier..."), this)),
      statsButton_(new QPushButton(QStringLiteral("Statistica extrageri&lor..."), this)), progress_(new QProgressBar(this)),
      label_(textLabel("historyLabel", LabelRole::result, this)), chart_(new HistoryChart(*model_, this)),
      winningOnly_(new QCheckBox(QStringLiteral("Doar &extragerile castigatoare"), this)), hiddenLabel_(textLabel("hiddenDrawsLabel", LabelRole::words, this)),
      table_(new QTableView(this)) {
    button_->setObjectName(QStringLiteral("historyButton"));
    button_->setToolTip(QStringLiteral("Cum ar fi castigat desfasurata la extragerile dintr-un fisier text sau CSV"));
    statsButton_->setObjectName(QStringLiteral("drawStatsButton"));
    statsButton_->setToolTip(QStringLiteral("De cate ori a iesit fiecare numar, fata de o extragere corecta"));
    progress_->setObjectName(QStringLiteral("historyProgress"));
    chart_->setObjectName(QStringLiteral("historyChart"));
    winningOnly_->setObjectName(QStringLiteral("winningOnlyBox"));
    // Taken from the model before toggled is connected, so box and model start alike without a
    // reset.
    winningOnly_->setChecked(model_->winningOnly());
    winningOnly_->setToolTip(QStringLiteral("Ascunde extragerile la care nicio varianta nu ar fi castigat"));
    table_->setObjectName(QStringLiteral("historyTable"));
    table_->setModel(model_);
    table_->verticalHeader()->setVisible(false);
    // Fixed rows all have the default section size, which keepRowsInView() multiplies by the rows
    // wanted.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    // ResizeToContents would measure every row of millions; the first
    // screenful tells the widths well enough.
    table_->horizontalHeader()->setResizeContentsPrecision(visibleRows * 4);
    keepRowsInView();
    // The header takes its height once the table has columns.
    connect(model_, &QAbstractItemModel::modelReset, this, &HistoryPanel::keepRowsInView);
    connect(model_, &QAbstractItemModel::columnsInserted, this, &HistoryPanel::keepRowsInView);
    auto* filter = new QHBoxLayout;
    filter->addWidget(winningOnly_);
    filter->addWidget(hiddenLabel_, 1);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button_, 1);
    buttons->addWidget(statsButton_, 1);
    layout->addLayout(buttons);
    layout->addWidget(progress_);
    layout->addWidget(label_);
    layout->addWidget(chart_);
    layout->addLayout(filter);
    layout->addWidget(table_);
    clearShown();
    progress_->setVisible(false);
    connect(button_, &QPushButton::clicked, this, &HistoryPanel::openRequested);
    connect(statsButton_, &QPushButton::clicked, this, &HistoryPanel::statsRequested);
    // The filter changes only the rows shown: the summary and the chart cover all draws either
    // way, so just the count of hidden draws is written again.
    connect(winningOnly_, &QCheckBox::toggled, this, [this](bool only) {
        model_->setWinningOnly(only);
        showHiddenCount();
    });
    // A new wheel is counted without asking follow(), which compares only the file and the game
    // and would see no difference.
    connect(&document_, &StudioDocument::wheelChanged, this, [this] { refresh(true); });
    connect(&document_, &StudioDocument::choicesChanged, this, &HistoryPanel::follow);
    connect(&document_, &StudioDocument::drawsFileChanged, this, &HistoryPanel::follow);
    connect(&document_, &StudioDocument::amountsChanged, this, &HistoryPanel::refreshMoney);
    connect(&document_, &StudioDocument::priceChanged, this, &HistoryPanel::refreshMoney);
}

// Writes the summary again from the counts the model already holds, at the document's present
// prices and amounts. Without draws the model has no game, which showSummary() dereferences, and
// the label may hold a message that should stay.
void HistoryPanel::refreshMoney() {
    if (model_->drawCount() > 0) {
        showSummary();
    }
}

// loud_ is set before the document is told, because a change of file runs follow() and
// refresh(true) within that call. That refresh takes the flag and asks for a loud count. If the
// flag is still set afterwards, nothing was asked for, and the count is requested here. Either way
// one load() asks once. The document must have a game chosen.
void HistoryPanel::load(const QString& path) {
    loud_ = true;
    document_.setDrawsFile(*document_.choices().game, path);
    if (loud_) {
        refresh(false); // the same file again: read again, and said
    }
}

// File and game are noted before the signal goes out, so that follow() finds them equal from then
// on. The flag is used up here: after load(), even refresh(true) emits countRequested(false), and
// the next refresh is quiet again.
void HistoryPanel::refresh(bool quiet) {
    askedFile_ = document_.drawsFile();
    askedGame_ = document_.choices().game;
    const bool loud = std::exchange(loud_, false);
    emit countRequested(quiet && !loud);
}

// Choices can change without touching the file or the game, and one change may be announced by
// more than one signal; comparing with what was last asked for keeps these from starting further
// counts. Games are compared by address.
void HistoryPanel::follow() {
    if (askedFile_ != document_.drawsFile() || askedGame_ != document_.choices().game) {
        refresh(true);
    }
}

// Leaves the label alone: showCount() empties or fills it itself.
void HistoryPanel::clearShown() {
    model_->clear();
    for (QWidget* part : std::initializer_list<QWidget*>{chart_, winningOnly_, hiddenLabel_, table_}) {
        part->setVisible(false);
    }
}

// With a range of 0..0 the bar has no text of its own, so the label carries it while the share is
// unknown. A percent of -1 gives that range and the value 0; 40 gives 0..100 and 40.
void HistoryPanel::showProgress(const QString& text, int percent) {
    progress_->setVisible(true);
    progress_->setRange(0, percent < 0 ? 0 : 100); // 0..0: busy, without a share
    progress_->setValue(std::max(0, percent));
    progress_->setFormat(text + QStringLiteral(" %p%"));
    progress_->setTextVisible(true);
    if (percent < 0) {
        label_->setText(text);
    }
}

// Everything old is hidden first, so each early return leaves only its own message, or none. The
// order of the tests matters: without a file or tickets the panel stays empty, and a wheel without
// numbers asks for them before any failure to read is told. A quiet failure still shows in the
// label but emits no problem().
void HistoryPanel::showCount(const WheelWorker::DrawsResult& result, bool quiet) {
    progress_->setVisible(false);
    clearShown();
    label_->clear();
    const wheel::WheelDocument& shown = document_.wheel();
    if (result.path.isEmpty() || shown.tickets.empty()) {
        return;
    }
    if (shown.numbers.empty()) {
        label_->setText(QStringLiteral("Alege intai cele %1 numere pe care le joci.").arg(shown.parameters.played));
        return;
    }
    if (!result.failure.isEmpty()) {
        if (!quiet) {
            emit problem(QStringLiteral("Nu am putut citi extragerile: %1").arg(result.failure));
        }
        label_->setText(QStringLiteral("Extragerile din %1 nu pot fi citite.").arg(result.path));
        return;
    }
    if (!result.count) {
        return; // stopped: a newer count follows
    }
    // Both the number of tickets and the model must be set before showSummary(), which reads them.
    // The number is kept so that a later change of price multiplies by the tickets of this count.
    tickets_ = shown.tickets.size();
    model_->setHistory(result.draws, result.count);
    showSummary();
    for (QWidget* part : std::initializer_list<QWidget*>{chart_, winningOnly_, hiddenLabel_, table_}) {
        part->setVisible(true);
    }
    showHiddenCount();
    // The chart is not connected to the model's signals and has to be told to repaint.
    chart_->update();
}

// "150 de extrageri din istoric.csv, de la 2024-01-04 la 2025-05-29 (2
// linii sarite). Jucata la fiecare: 19 variante x 150 x 7,00 lei =
// 19.950,00 lei. Castiguri: ...; a castigat ceva la 12 extrageri."
void HistoryPanel::showSummary() {
    const std::size_t count = model_->drawCount();
    const QString& file = model_->file();
    // Both values go in with one arg() call, so a "%1" within a file's name is not taken for a
    // place to fill.
    QString text = QStringLiteral("%1 din %2").arg(quantity(static_cast<std::int64_t>(count), "extragere", "extrageri"),
                                                  QFileInfo(file).fileName());
    // Both dates are empty when the file gives none, and the sentence then leaves them out.
    if (const auto [first, last] = model_->dateRange(); !first.isEmpty()) {
        text += first == last ? QStringLiteral(", din %1").arg(first) : QStringLiteral(", de la %1 la %2").arg(first, last);
    }
    text += QStringLiteral(" (%1).").arg(quantity(model_->skipped(), "linie sarita", "linii sarite"));
    if (const std::int32_t bad = model_->badLines(); bad > 0) {
        // Named by the file's name, as the first line names the file.
        const std::string path = localFileName(file) + ':';
        QStringList named;
        // The full path at the head of an error is cut to the file's name. The cut starts one
        // character early to keep the colon: with "/d/ist.csv:" (11 characters), "/d/ist.csv:12:
        // x" loses 10 and becomes "ist.csv:12: x".
        for (const std::string& error : model_->firstErrors()) {
            named << (error.starts_with(path) ? QFileInfo(file).fileName() + qText(error.substr(path.size() - 1))
                                              : qText(error));
        }
        // The model names only the first few errors; with 5 bad lines and 3 named, the list ends
        // in "; ...".
        const QString which = named.join(QStringLiteral("; ")) + (bad > named.size() ? QStringLiteral("; ...") : QString());
        // The quoted errors are filled in last, since a "%2" inside them would otherwise be
        // replaced by a later arg().
        text += bad == 1 ? QStringLiteral("\nAtentie: 1 linie nu este o extragere si nu este numarata: %1.").arg(which)
                         : QStringLiteral("\nAtentie: %1 linii nu sunt extrageri si nu sunt numarate: %2.").arg(bad).arg(which);
    }
    const wheel::Game& game = *model_->game();
    const wheel::Bani price = document_.price(game);
    const auto tickets = static_cast<std::int64_t>(tickets_);
    text += QStringLiteral("\nJucata la fiecare extragere: %1 x %2 x %3 = %4.")
                .arg(quantity(tickets, "varianta", "variante"),
                     quantity(static_cast<std::int64_t>(count), "extragere", "extrageri"), moneyText(price),
                     moneyText(wheel::costOf(tickets, price, static_cast<std::int64_t>(count))));
    QStringList totals;
    // Needs one total for each category of the game, in the same order. These are prizes, so
    // several tickets winning at one draw add several; the sentence after them counts draws.
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        totals << QStringLiteral("%1: %2").arg(qText(wheel::categoryText(game, static_cast<int>(c))),
                                               quantity(model_->totals()[c], "castig", "castiguri"));
    }
    text += QStringLiteral("\nCastiguri: %1.").arg(totals.join(QStringLiteral("; ")));
    text += QStringLiteral("\nA castigat ceva la %1 din %2.")
                .arg(quantity(static_cast<std::int64_t>(model_->winningDrawCount()), "extragere", "extrageri"))
                .arg(count);
    text += historyMoneyText(game, model_->totals(), document_.amounts(game), static_cast<std::int64_t>(count), tickets,
                             price);
    label_->setText(text);
}

void HistoryPanel::showHiddenCount() {
    // With 150 draws of which 12 won, the filter hides 138. After a clear both counts are 0 and
    // the label is emptied.
    const std::size_t hidden = model_->drawCount() - model_->winningDrawCount();
    hiddenLabel_->setText(model_->winningOnly() && hidden > 0
                              ? QStringLiteral("(%1 fara castig ascunse)")
                                    .arg(quantity(static_cast<std::int64_t>(hidden), "extragere", "extrageri"))
                              : QString());
}

void HistoryPanel::keepRowsInView() {
    const int rowHeight = table_->verticalHeader()->defaultSectionSize();
    // A header of 25, rows of 24 and a frame of 1 give 25 + 12 x 24 + 2 = 315 pixels.
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() + visibleRows * rowHeight +
                             2 * table_->frameWidth());
}

// The rows' height follows the style and the font, which a desktop may set
// after the panel is made: measured again when they change.
void HistoryPanel::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        keepRowsInView();
    }
}
