#include "drawstatsview.h"

#include "drawscount.h"
#include "prompts.h"

#include "wheels/core/numbertext.h"
#include "wheels/files/wheelread.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QColor inBandColor(84, 110, 122);
const QColor outsideColor(230, 124, 0);
const QColor bandColor(200, 230, 201);

QString quantity(std::int64_t count, const char* singular, const char* plural) {
    return QString::fromStdString(wheel::quantityText(count, singular, plural));
}

QString comma(double value, int decimals) { return QString::fromStdString(wheel::commaText(value, decimals)); }

QTableWidgetItem* cell(const QString& text, bool number = true) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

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

// What the worker hands back: the draws' statistics, or why there are none.
struct DrawStatsDialog::Outcome {
    int generation = 0;
    QString failure;
    std::shared_ptr<const wheel::DrawStatistics> statistics;
    std::int32_t skipped = 0;
    std::int32_t badLines = 0;
    QString firstDate; // as the file writes them, oldest first; empty without dates
    QString lastDate;
    bool stopped = false;
};

// ---------------------------------------------------------------- chart

DrawStatsChart::DrawStatsChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(QStringLiteral("De cate ori a iesit fiecare numar. Banda verde: unde cade un numar cu 95 % sansa "
                              "la o extragere corecta; cam 1 numar din 20 iese din ea doar din intamplare."));
}

void DrawStatsChart::setStatistics(std::shared_ptr<const wheel::DrawStatistics> statistics) {
    statistics_ = std::move(statistics);
    update();
}

void DrawStatsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QColor text = palette().color(QPalette::Text);
    if (!statistics_ || statistics_->draws == 0) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Alege un fisier cu extrageri"));
        return;
    }
    const wheel::DrawStatistics& s = *statistics_;
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height() + 2;
    const int left = metrics.horizontalAdvance(QString::number(std::max(s.band.high, s.draws))) + 10;
    const int right = 8;
    const int top = line + 4;
    const int bottom = 2 * line + 6; // the numbers, then the legend
    const int plotWidth = std::max(1, width() - left - right);
    const int plotHeight = std::max(1, height() - top - bottom);
    const std::int64_t most = std::max(*std::max_element(s.counts.begin(), s.counts.end()), s.band.high);
    const std::int64_t least = std::min(*std::min_element(s.counts.begin(), s.counts.end()), s.band.low);
    // Over many draws every count sits close to its mean: from 0 the bars
    // would look alike and the band be a hairline, so the axis then starts a
    // round value below the least count, and the title says so.
    const auto roundStep = [](double range) {
        const auto step = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::pow(10.0, std::floor(std::log10(std::max(1.0, range / 2))))));
        return range / static_cast<double>(step) > 8 ? step * 2 : step;
    };
    std::int64_t base = 0;
    if (least > 2 * (most - least)) {
        const std::int64_t step = roundStep(static_cast<double>(most - least) * 2);
        base = std::max<std::int64_t>(0, (least - (most - least) / 2) / step * step);
    }
    const double scale = static_cast<double>(base) + std::max(1.0, static_cast<double>(most - base)) * 1.08;
    const auto y = [&](double count) {
        return top + plotHeight -
               static_cast<int>(std::lround(plotHeight * (count - static_cast<double>(base)) / (scale - static_cast<double>(base))));
    };

    painter.setPen(text);
    const QString title = QStringLiteral("De cate ori a iesit fiecare numar in %1").arg(quantity(s.draws, "extragere", "extrageri")) +
                          (base > 0 ? QStringLiteral(" (axa incepe de la %1)").arg(base) : QString());
    painter.drawText(QRect(4, 0, width() - 8, line), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(title, Qt::ElideRight, width() - 8));
    // The band first, under the bars: low..high counts inclusive.
    const int bandTop = y(static_cast<double>(s.band.high) + 0.5);
    const int bandBottom = y(std::max(static_cast<double>(base), static_cast<double>(s.band.low) - 0.5));
    painter.fillRect(QRect(left, bandTop, plotWidth, bandBottom - bandTop), bandColor);
    // A few grid lines with their counts.
    const std::int64_t gridStep = roundStep(scale - static_cast<double>(base));
    painter.setPen(palette().color(QPalette::Mid));
    for (std::int64_t value = base; value <= static_cast<std::int64_t>(scale); value += gridStep) {
        painter.drawLine(left, y(static_cast<double>(value)), left + plotWidth, y(static_cast<double>(value)));
    }
    painter.setPen(text);
    for (std::int64_t value = base; value <= static_cast<std::int64_t>(scale); value += gridStep) {
        painter.drawText(QRect(0, y(static_cast<double>(value)) - line / 2, left - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    const double slot = static_cast<double>(plotWidth) / s.highest;
    const int labelEvery = metrics.horizontalAdvance(QStringLiteral("49")) + 4 <= slot ? 1 : 5;
    for (int n = 1; n <= s.highest; ++n) {
        const std::int64_t count = s.counts[static_cast<std::size_t>(n - 1)];
        const bool inside = count >= s.band.low && count <= s.band.high;
        const int x = left + static_cast<int>(std::lround((n - 1) * slot));
        const int barWidth = std::max(1, static_cast<int>(std::lround(slot * 0.7)));
        const int barX = x + static_cast<int>(std::lround((slot - barWidth) / 2));
        painter.fillRect(QRect(barX, y(static_cast<double>(count)), barWidth,
                               y(static_cast<double>(base)) - y(static_cast<double>(count))),
                         inside ? inBandColor : outsideColor);
        if (n == 1 || n % labelEvery == 0) {
            painter.drawText(QRect(x - 10, top + plotHeight + 2, static_cast<int>(slot) + 20, line), Qt::AlignCenter,
                             QString::number(n));
        }
    }
    // The expected count, dashed, across.
    QPen dashed(text, 1, Qt::DashLine);
    painter.setPen(dashed);
    painter.drawLine(left, y(s.band.expected), left + plotWidth, y(s.band.expected));
    // The legend: what each mark is.
    painter.setPen(text);
    int x = left;
    const int legendY = height() - line;
    const auto key = [&](const QColor& color, const QString& words, bool dash) {
        if (dash) {
            painter.setPen(dashed);
            painter.drawLine(x, legendY + line / 2, x + 14, legendY + line / 2);
            painter.setPen(text);
        } else {
            painter.fillRect(QRect(x, legendY + 3, 14, line - 6), color);
        }
        x += 18;
        painter.drawText(QRect(x, legendY, width() - x, line), Qt::AlignLeft | Qt::AlignVCenter, words);
        x += metrics.horizontalAdvance(words) + 14;
    };
    key(bandColor, QStringLiteral("banda de 95 %: %1..%2").arg(s.band.low).arg(s.band.high), false);
    key(text, QStringLiteral("media %1").arg(comma(s.band.expected, 1)), true);
    key(outsideColor, QStringLiteral("in afara benzii"), false);
}

// ---------------------------------------------------------------- dialog

DrawStatsDialog::DrawStatsDialog(StudioPrompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), fileLabel_(new QLabel(this)),
      otherFile_(new QPushButton(QStringLiteral("Alt &fisier..."), this)), progress_(new QProgressBar(this)),
      summary_(new QLabel(this)), chart_(new DrawStatsChart(this)),
      numbers_(table({QStringLiteral("Numar"), QStringLiteral("Iesiri"), QStringLiteral("Banda"),
                      QStringLiteral("De la ultima")},
                     this)),
      pairs_(table({QStringLiteral("Perechea"), QStringLiteral("Impreuna")}, this)), notes_(new QLabel(this)) {
    setObjectName(QStringLiteral("drawStatsDialog"));
    setWindowTitle(QStringLiteral("Statistica extragerilor"));
    fileLabel_->setObjectName(QStringLiteral("drawStatsFile"));
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    otherFile_->setObjectName(QStringLiteral("drawStatsOtherFile"));
    otherFile_->setAutoDefault(false);
    progress_->setObjectName(QStringLiteral("drawStatsProgress"));
    progress_->setVisible(false);
    summary_->setObjectName(QStringLiteral("drawStatsSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    chart_->setObjectName(QStringLiteral("drawStatsChart"));
    numbers_->setObjectName(QStringLiteral("drawStatsNumbers"));
    numbers_->horizontalHeaderItem(3)->setToolTip(QStringLiteral("Extrageri de la ultima iesire a numarului"));
    pairs_->setObjectName(QStringLiteral("drawStatsPairs"));
    notes_->setObjectName(QStringLiteral("drawStatsNotes"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes_->setAlignment(Qt::AlignTop | Qt::AlignLeft);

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
    tabs->addTab(pairs_, QStringLiteral("Perechi"));
    tabs->setMinimumHeight(180);
    auto* lower = new QHBoxLayout;
    lower->addWidget(tabs, 1);
    auto* notesBox = new QScrollArea(content);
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
    content->setMinimumSize(560, 480);
    const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1000, 720);
    resize(QSize(1000, 720).boundedTo(available.size() * 0.95));
    connect(otherFile_, &QPushButton::clicked, this, &DrawStatsDialog::chooseFile);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

DrawStatsDialog::~DrawStatsDialog() { stopReading(); }

void DrawStatsDialog::stopReading() {
    if (worker_.joinable()) {
        stop_.store(true);
        worker_.join(); // a stopped reading ends within a piece of the file
    }
    stop_.store(false);
    reading_ = false;
}

void DrawStatsDialog::chooseFile() {
    const QString path = prompts_.openFileName(this, QStringLiteral("Extrageri din trecut"),
                                               QStringLiteral("Extrageri (*.csv *.txt);;Toate fisierele (*)"));
    if (!path.isEmpty() && game_ != nullptr) {
        load(path, *game_);
    }
}

void DrawStatsDialog::load(const QString& path, const wheel::Game& game) {
    stopReading();
    path_ = path;
    game_ = &game;
    reading_ = true;
    const int generation = ++generation_;
    fileLabel_->setText(QStringLiteral("%1, %2").arg(QFileInfo(path).fileName(), QString::fromUtf8(game.name.data(),
                                                                                                 static_cast<qsizetype>(game.name.size()))));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("Citesc extragerile %p%"));
    progress_->setVisible(true);
    worker_ = std::thread([this, path, &game, generation] {
        auto outcome = std::make_shared<Outcome>();
        outcome->generation = generation;
        try {
            const DrawsTable table = readDraws(path, game, stop_, [this, generation](double share) {
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, share] {
                        if (generation == generation_) {
                            progress_->setValue(static_cast<int>(share * 100));
                        }
                    },
                    Qt::QueuedConnection);
            });
            outcome->stopped = table.draws.stopped;
            outcome->skipped = table.draws.skipped;
            outcome->badLines = table.draws.badLines;
            if (!outcome->stopped) {
                auto statistics = std::make_shared<wheel::DrawStatistics>(wheel::drawStatistics(game, table.draws, 20));
                // The dates of the oldest and the latest draw, as the file writes them.
                QString first;
                QString last;
                for (std::size_t d = 0; d < table.count() && first.isEmpty(); ++d) {
                    first = table.date(d);
                }
                for (std::size_t d = table.count(); d > 0 && last.isEmpty(); --d) {
                    last = table.date(d - 1);
                }
                if (statistics->newestFirst) {
                    std::swap(first, last);
                }
                outcome->firstDate = first;
                outcome->lastDate = last;
                outcome->statistics = std::move(statistics);
            }
        } catch (const wheel::WheelReadError& error) {
            outcome->failure = QString::fromStdString(error.what());
        } catch (const std::bad_alloc&) {
            outcome->failure = QStringLiteral("fisierul are prea multe extrageri pentru memoria calculatorului");
        }
        QMetaObject::invokeMethod(this, [this, outcome] { showOutcome(*outcome); }, Qt::QueuedConnection);
    });
}

void DrawStatsDialog::showOutcome(const Outcome& outcome) {
    if (outcome.generation != generation_ || outcome.stopped) {
        return; // a newer file is being read
    }
    reading_ = false;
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
    statistics_ = outcome.statistics;
    const wheel::DrawStatistics& s = *statistics_;
    QString text = quantity(s.draws, "extragere", "extrageri");
    if (!outcome.firstDate.isEmpty()) {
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
        outside += count < s.band.low || count > s.band.high ? 1 : 0;
    }
    text += QStringLiteral("\nIn afara benzii: %1 din %2 (la o extragere corecta, in medie %3).")
                .arg(outside)
                .arg(quantity(s.highest, "numar", "numere"))
                .arg(comma(s.highest * (1 - s.band.coverage), 1));
    summary_->setText(text);
    chart_->setStatistics(statistics_);
    fillTables();
    QStringList notes;
    for (const std::string& note : wheel::drawStatsNotes(s)) {
        notes << QString::fromStdString(note);
    }
    notes_->setText(notes.join(QStringLiteral("\n\n")));
    emit loaded();
}

void DrawStatsDialog::fillTables() {
    const wheel::DrawStatistics& s = *statistics_;
    numbers_->setRowCount(s.highest);
    for (int n = 1; n <= s.highest; ++n) {
        const std::int64_t count = s.counts[static_cast<std::size_t>(n - 1)];
        const std::int64_t since = s.sinceLast[static_cast<std::size_t>(n - 1)];
        const int row = n - 1;
        numbers_->setItem(row, 0, cell(QString::number(n)));
        numbers_->setItem(row, 1, cell(QString::number(count)));
        auto* place = cell(count < s.band.low    ? QStringLiteral("sub banda")
                           : count > s.band.high ? QStringLiteral("peste banda")
                                                 : QStringLiteral("in banda"),
                           false);
        if (count < s.band.low || count > s.band.high) {
            place->setForeground(outsideColor.darker(130));
        }
        numbers_->setItem(row, 2, place);
        numbers_->setItem(row, 3, cell(since == wheel::DrawStatistics::notDrawn ? QStringLiteral("niciodata")
                                                                                : QString::number(since)));
    }
    pairs_->setRowCount(static_cast<int>(s.topPairs.size()));
    for (std::size_t i = 0; i < s.topPairs.size(); ++i) {
        const wheel::PairCount& pair = s.topPairs[i];
        pairs_->setItem(static_cast<int>(i), 0, cell(QStringLiteral("%1 si %2").arg(pair.first).arg(pair.second), false));
        pairs_->setItem(static_cast<int>(i), 1, cell(quantity(pair.count, "data", "ori")));
    }
    pairs_->setToolTip(QStringLiteral("O pereche iese impreuna in medie de %1 ori la o extragere corecta")
                           .arg(comma(s.expectedPair, 2)));
}

void showDrawStats(QWidget* window, StudioPrompts& prompts, const QString& path, const wheel::Game& game) {
    QString file = path;
    if (file.isEmpty()) {
        file = prompts.openFileName(window, QStringLiteral("Extrageri din trecut"),
                                    QStringLiteral("Extrageri (*.csv *.txt);;Toate fisierele (*)"));
        if (file.isEmpty()) {
            return;
        }
    }
    auto* dialog = window->findChild<DrawStatsDialog*>(QStringLiteral("drawStatsDialog"), Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) {
        dialog = new DrawStatsDialog(prompts, window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog->load(file, game);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
