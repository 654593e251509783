/*
 * Reads a file of past draws on a background job and shows its counts as a chart, two tables and
 * plain sentences. load() labels the window and hands the job a path and a game; read() then runs
 * on the job's thread, touches no widget, and sends back percentages and one Outcome. The job's
 * finished signal leads to showOutcome(), which stores the statistics before fillTables() reads
 * them. showDrawStats() is the way in from a window: it settles the file first, then uses the
 * dialog already open there or makes one.
 */
#include "wheelstudio/dialogs/drawstatsdialog.h"

#include "wheelstudio/dialogs/drawstatschart.h"
#include "wheelstudio/model/drawscount.h"
#include "wheelstudio/model/prompts.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/panels/labels.h"

#include "wheels/core/numbertext.h"
#include "wheels/files/wheelread.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString comma(double value, int decimals) { return qText(wheel::commaText(value, decimals)); }

// The flags leave out editing but keep selection. The item has no owner until setItem() gives it
// to a table.
QTableWidgetItem* cell(const QString& text, bool number = true) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

// Where a count falls against its band, those outside it in the chart's colour.
QTableWidgetItem* bandCell(std::int64_t count, const wheel::FairBand& band) {
    // Both limits belong to the band: with a band of 90 to 110, counts of 90 and 110 are "in
    // banda", 89 is below it and 111 above. The last argument keeps these words left-aligned.
    auto* place = cell(count < band.low    ? QStringLiteral("sub banda")
                       : count > band.high ? QStringLiteral("peste banda")
                                           : QStringLiteral("in banda"),
                       false);
    if (count < band.low || count > band.high) {
        place->setForeground(DrawStatsChart::outsideColor.darker(130));
    }
    return place;
}

// Starts without rows, so the row count has to be set before items go in: QTableWidget does not
// place an item outside its rows. Row height is fixed from the font, which spares measuring every
// row when a table is refilled.
QTableWidget* table(const QStringList& headers, QWidget* parent) {
    auto* widget = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    widget->setHorizontalHeaderLabels(headers);
    widget->verticalHeader()->setVisible(false);
    widget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    widget->verticalHeader()->setDefaultSectionSize(widget->fontMetrics().height() + 6);
    widget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    widget->horizontalHeader()->setStretchLastSection(true);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return widget;
}

} // namespace

// The job is declared last among the members, so it is destroyed first, while the statistics and
// the child widgets still exist.
DrawStatsDialog::DrawStatsDialog(StudioPrompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), fileLabel_(new QLabel(this)),
      otherFile_(new QPushButton(QStringLiteral("Alt &fisier..."), this)), progress_(new QProgressBar(this)),
      summary_(textLabel("drawStatsSummary", LabelRole::result, this)), chart_(new DrawStatsChart(this)),
      numbers_(table({QStringLiteral("Numar"), QStringLiteral("Iesiri"), QStringLiteral("Banda"),
                      QStringLiteral("De la ultima")},
                     this)),
      pairs_(table({QStringLiteral("Perechea"), QStringLiteral("Impreuna"), QStringLiteral("Banda")}, this)),
      pairsSummary_(textLabel("drawStatsPairsSummary", LabelRole::result, this)),
      notes_(textLabel("drawStatsNotes", LabelRole::result, this)),
      job_(&DrawStatsDialog::read) {
    setObjectName(QStringLiteral("drawStatsDialog"));
    setWindowTitle(QStringLiteral("Statistica extragerilor"));
    fileLabel_->setObjectName(QStringLiteral("drawStatsFile"));
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    otherFile_->setObjectName(QStringLiteral("drawStatsOtherFile"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then open the
    // file picker. The closing button below is set the same way.
    otherFile_->setAutoDefault(false);
    progress_->setObjectName(QStringLiteral("drawStatsProgress"));
    progress_->setVisible(false);
    chart_->setObjectName(QStringLiteral("drawStatsChart"));
    numbers_->setObjectName(QStringLiteral("drawStatsNumbers"));
    numbers_->horizontalHeaderItem(3)->setToolTip(QStringLiteral("Extrageri de la ultima iesire a numarului"));
    pairs_->setObjectName(QStringLiteral("drawStatsPairs"));
    notes_->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    // Made without a parent because the scroll area takes it over in setWidget(). The widgets
    // created on the dialog move under this one as the layouts and tabs adopt them.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel_, 1);
    fileRow->addWidget(otherFile_);
    layout->addLayout(fileRow);
    layout->addWidget(progress_);
    layout->addWidget(summary_);
    layout->addWidget(chart_, 2);
    auto* tabs = new QTabWidget(content);
    tabs->addTab(numbers_, QStringLiteral("Numere"));
    // The pairs seen most often, set against what a fair draw gives a pair.
    auto* pairsPage = new QWidget(tabs);
    auto* pairsLayout = new QVBoxLayout(pairsPage);
    pairsLayout->setContentsMargins(0, 0, 0, 0);
    pairsLayout->addWidget(pairsSummary_);
    pairsLayout->addWidget(pairs_, 1);
    tabs->addTab(pairsPage, QStringLiteral("Perechi"));
    tabs->setMinimumHeight(180);
    auto* lower = new QHBoxLayout;
    lower->addWidget(tabs, 1);
    auto* notesBox = new QScrollArea(content);
    // The label follows the width of its own scroll area, so long notes scroll here and do not
    // push the tables out of shape.
    notesBox->setWidget(notes_);
    notesBox->setWidgetResizable(true);
    notesBox->setFrameShape(QFrame::NoFrame);
    lower->addWidget(notesBox, 1);
    layout->addLayout(lower, 2);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* close = new QPushButton(QStringLiteral("In&chide"), this);
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(scroll, 1);
    outer->addLayout(buttons);
    // Below this size the outer scroll area shows bars instead of squeezing the chart and tables.
    // The closing button lies outside that area and stays in view.
    content->setMinimumSize(560, 480);
    const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1000, 720);
    // At most 95% of the free screen in each direction: on 1366 x 728 the limit is 1298 x 692, so
    // the window opens at 1000 x 692. Without a screen the fallback size stands in.
    resize(QSize(1000, 720).boundedTo(available.size() * 0.95));
    connect(otherFile_, &QPushButton::clicked, this, &DrawStatsDialog::chooseFile);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // With the dialog as context both handlers run on its thread, where widgets may be touched,
    // and are disconnected when it is destroyed.
    connect(&job_, &BackgroundJob::progressed, this, [this] { progress_->setValue(job_.progress()); });
    connect(&job_, &BackgroundJob::finished, this, [this] { showOutcome(job_.result()); });
}

// Another file is read for the game of the last load(). Cancelling gives an empty path and leaves
// what is shown as it was.
void DrawStatsDialog::chooseFile() {
    const QString path = prompts_.openFileName(this, QStringLiteral("Extrageri din trecut"),
                                               QStringLiteral("Extrageri (*.csv *.txt);;Toate fisierele (*)"));
    if (!path.isEmpty() && game_ != nullptr) {
        load(path, *game_);
    }
}

// On the job's thread.
DrawStatsDialog::Outcome DrawStatsDialog::read(const Reading& reading, const JobRun& run,
                                               const std::function<void(int)>& report) {
    Outcome outcome;
    try {
        // Starting at -1 lets 0% be reported too. Later calls report a change of whole percent:
        // shares of 0.421 and 0.428 both cut to 42 and give one report, so a long file does not
        // flood the window with updates.
        int said = -1;
        const DrawsTable table = readDraws(reading.path, *reading.game, run.stopFlag(), [&](double share) {
            if (const int percent = static_cast<int>(share * 100); percent != said) {
                said = percent;
                report(percent);
            }
        });
        outcome.skipped = table.draws.skipped;
        outcome.badLines = table.draws.badLines;
        // This outcome has neither a failure nor statistics. showOutcome() takes an empty failure
        // to mean that statistics are there, so a stopped reading must not be passed to it.
        if (table.draws.stopped) {
            return outcome; // a newer file, or closing: never shown
        }
        auto statistics = std::make_shared<wheel::DrawStatistics>(wheel::drawStatistics(*reading.game, table.draws, 20));
        // The dates of the oldest and the latest draw.
        for (std::size_t d = 0; d < table.count() && outcome.firstDate.isEmpty(); ++d) {
            outcome.firstDate = table.date(d);
        }
        // The index is unsigned, so it counts from the size down to 1 and reads one place lower:
        // three draws are tried as 2, 1, 0, and an empty table ends at once. Draws without a date
        // are passed over from both ends.
        for (std::size_t d = table.count(); d > 0 && outcome.lastDate.isEmpty(); --d) {
            outcome.lastDate = table.date(d - 1);
        }
        // In a file that starts with the newest draw the first date found is the latest, while the
        // window's text needs the oldest first.
        if (statistics->newestFirst) {
            std::swap(outcome.firstDate, outcome.lastDate);
        }
        // Assigned last, so an exception before this point leaves it null and the failure text
        // gives the reason. From here on the object is const, and the dialog and chart can share
        // it without a copy.
        outcome.statistics = std::move(statistics);
    } catch (const wheel::WheelReadError& error) {
        outcome.failure = qText(error.what());
    } catch (const std::bad_alloc&) {
        outcome.failure = QStringLiteral("fisierul are prea multe extrageri pentru memoria calculatorului");
    }
    return outcome;
}

void DrawStatsDialog::load(const QString& path, const wheel::Game& game) {
    // The game is kept by address, here and in the job's request, so it must outlive both the
    // dialog and a reading under way.
    game_ = &game;
    fileLabel_->setText(QStringLiteral("%1, %2").arg(QFileInfo(path).fileName(), gameName(game)));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("Citesc extragerile %p%"));
    progress_->setVisible(true);
    job_.request({path, &game});
}

void DrawStatsDialog::showOutcome(const Outcome& outcome) {
    progress_->setVisible(false);
    if (!outcome.failure.isEmpty()) {
        statistics_.reset();
        chart_->setStatistics(nullptr);
        numbers_->setRowCount(0);
        pairs_->setRowCount(0);
        notes_->clear();
        summary_->setText(QStringLiteral("Extragerile nu pot fi citite: %1").arg(outcome.failure));
        emit loaded();
        return;
    }
    // Stored before anything is shown, because fillTables() works from the member. The reference
    // below points into the same object, which has to stay in place until the end.
    statistics_ = outcome.statistics;
    const wheel::DrawStatistics& s = *statistics_;
    QString text = qText(wheel::groupedQuantityText(s.draws, "extragere", "extrageri"));
    if (!outcome.firstDate.isEmpty()) {
        // Testing one date is enough: both searches go over the same draws, so either both find a
        // date or neither does. Equal dates are written once.
        text += outcome.firstDate == outcome.lastDate
                    ? QStringLiteral(", din %1").arg(outcome.firstDate)
                    : QStringLiteral(", de la %1 la %2").arg(outcome.firstDate, outcome.lastDate);
    }
    text += QStringLiteral(" (%1").arg(quantity(outcome.skipped, "linie sarita", "linii sarite"));
    if (outcome.badLines > 0) {
        text += QStringLiteral("; %1").arg(quantity(outcome.badLines, "linie gresita sarita", "linii gresite sarite"));
    }
    text += QStringLiteral("). ");
    text += s.newestFirst ? QStringLiteral("Fisierul incepe cu cea mai noua extragere, dupa date.")
                          : QStringLiteral("Ultima extragere este ultima linie a fisierului.");
    int outside = 0;
    for (const std::int64_t count : s.counts) {
        // Same rule as in bandCell(), limits inside, so this total agrees with the rows marked in
        // the table.
        outside += count < s.band.low || count > s.band.high ? 1 : 0;
    }
    // The average is the count of numbers times the chance of falling outside: 40 numbers at a
    // coverage of 0.95 give 40 * 0.05 = 2. A few numbers outside are therefore expected even from
    // a fair draw.
    text += QStringLiteral("\nIn afara benzii: %1 din %2 (la o extragere corecta, in medie %3).")
                .arg(outside)
                .arg(quantity(s.highest, "numar", "numere"))
                .arg(comma(s.highest * (1 - s.band.coverage), 1));
    summary_->setText(text);
    chart_->setStatistics(statistics_);
    fillTables();
    QStringList notes;
    for (const std::string& note : wheel::drawStatsNotes(s)) {
        notes << qText(note);
    }
    notes_->setText(notes.join(QStringLiteral("\n\n")));
    // Sent last, as on the failure path, so a listener finds the texts, tables and statistics()
    // already up to date.
    emit loaded();
}

// Needs statistics_ to be set. Number n sits at index n - 1 in the counts and in row n - 1, so 1
// fills the first row. setItem() deletes the item it replaces, which makes refilling for another
// file free of leaks.
void DrawStatsDialog::fillTables() {
    const wheel::DrawStatistics& s = *statistics_;
    numbers_->setRowCount(s.highest);
    for (int n = 1; n <= s.highest; ++n) {
        const std::int64_t count = s.counts[static_cast<std::size_t>(n - 1)];
        const std::int64_t since = s.sinceLast[static_cast<std::size_t>(n - 1)];
        const int row = n - 1;
        numbers_->setItem(row, 0, cell(QString::number(n)));
        numbers_->setItem(row, 1, cell(QString::number(count)));
        numbers_->setItem(row, 2, bandCell(count, s.band));
        // The marker for a number that has not come out is no count of draws, so it is turned into
        // a word before it could be printed as one.
        numbers_->setItem(row, 3, cell(since == wheel::DrawStatistics::notDrawn ? QStringLiteral("niciodata")
                                                                                : QString::number(since)));
    }
    pairs_->setRowCount(static_cast<int>(s.topPairs.size()));
    for (std::size_t i = 0; i < s.topPairs.size(); ++i) {
        const wheel::PairCount& pair = s.topPairs[i];
        const int row = static_cast<int>(i);
        pairs_->setItem(row, 0, cell(QStringLiteral("%1 si %2").arg(pair.first).arg(pair.second), false));
        pairs_->setItem(row, 1, cell(quantity(pair.count, "data", "ori")));
        pairs_->setItem(row, 2, bandCell(pair.count, s.pairBand));
    }
    // The first factor is widened so the product is computed in 64 bits. With 49 numbers there are
    // 49 * 48 / 2 = 1176 pairs; the division is exact because one of two neighbouring numbers is
    // even. At a coverage of 0.95, 58.8 of them would lie outside the band on average.
    const std::int64_t allPairs = std::int64_t{s.highest} * (s.highest - 1) / 2;
    const wheel::FairBand& band = s.pairBand;
    // Each arg() call fills the lowest places still open: five strings take %1 to %5, the two
    // counts %6 and %7, the next pair %8 and %9, and the last %10. Moving a call shifts the values
    // after it.
    pairsSummary_->setText(
        QStringLiteral("La o extragere corecta, in %1 o pereche iese impreuna in medie de %2 ori, si cu %3 % sansa "
                       "intre %4 si %5. In afara benzii: %6 sub ea si %7 peste ea, din %8 (la o extragere corecta, "
                       "in medie %9). Mai jos, cele mai dese %10.")
            .arg(qText(wheel::groupedQuantityText(s.draws, "extragere", "extrageri")), comma(band.expected, 2),
                 comma(100 * band.coverage, 1), QString::number(band.low), quantity(band.high, "data", "ori"))
            .arg(s.pairsBelowBand)
            .arg(s.pairsAboveBand)
            .arg(qText(wheel::groupedQuantityText(allPairs, "pereche", "perechi")),
                 comma(static_cast<double>(allPairs) * (1 - band.coverage), 1))
            .arg(s.topPairs.size()));
}

void showDrawStats(QWidget* window, StudioPrompts& prompts, const QString& path, const wheel::Game& game) {
    QString file = path;
    // Asked before any dialog is looked up or made, so cancelling opens no empty window and leaves
    // an open one alone.
    if (file.isEmpty()) {
        file = prompts.openFileName(window, QStringLiteral("Extrageri din trecut"),
                                    QStringLiteral("Extrageri (*.csv *.txt);;Toate fisierele (*)"));
        if (file.isEmpty()) {
            return;
        }
    }
    // Found by the object name the constructor sets, so the two strings must stay equal. Looking
    // at direct children alone keeps the dialog of another window out of it.
    auto* dialog = window->findChild<DrawStatsDialog*>(QStringLiteral("drawStatsDialog"), Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) {
        dialog = new DrawStatsDialog(prompts, window);
        // Closing frees the dialog and its statistics instead of keeping them hidden until the
        // window goes.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog->load(file, game);
    dialog->show();
    // A dialog that was already open may lie behind other windows, and show() alone would not
    // bring it forward.
    dialog->raise();
    dialog->activateWindow();
}
