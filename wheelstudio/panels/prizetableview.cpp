#include "prizetableview.h"

#include "sidewaysarea.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QProgressBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cassert>

#ifdef __linux__
#include <sys/resource.h>
#endif

PrizeTableWorker::PrizeTableWorker(QObject* parent) : QObject(parent) {}

PrizeTableWorker::~PrizeTableWorker() {
    stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void PrizeTableWorker::count(Job job) {
    if (thread_.joinable()) {
        stop_.store(true);
        next_ = std::move(job);
        return;
    }
    start(std::move(job));
}

void PrizeTableWorker::stop() {
    stop_.store(true);
    next_.reset();
}

// The thread is joined in the window's thread when its result arrives,
// before the next count starts; a result arriving after the worker is gone
// is dropped by Qt with it.
void PrizeTableWorker::start(Job job) {
    assert(!thread_.joinable());
    stop_.store(false);
    thread_ = std::thread([this, job = std::move(job)] {
#ifdef __linux__
        ::setpriority(PRIO_PROCESS, 0, 10); // below the window, as the other jobs (WheelWorker)
#endif
        int said = -1;
        auto table = std::make_shared<const wheel::PrizeTable>(
            wheel::prizeTable(*job.game, job.played, job.tickets, &stop_, [&](double done) {
                const int percent = static_cast<int>(done * 100);
                if (percent != said) {
                    said = percent;
                    QMetaObject::invokeMethod(
                        this, [this, generation = job.generation, percent] { emit progressed(generation, percent); },
                        Qt::QueuedConnection);
                }
            }, job.jokers));
        QMetaObject::invokeMethod(
            this,
            [this, generation = job.generation, table] {
                thread_.join();
                if (next_) {
                    Job next = std::move(*next_);
                    next_.reset();
                    start(std::move(next));
                }
                if (!table->stopped) {
                    emit counted(generation, table);
                }
            },
            Qt::QueuedConnection);
    });
}

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString text(const std::string& value) { return QString::fromStdString(value); }

} // namespace

QString prizeTableHtml(const wheel::Game& game, const wheel::PrizeTable& table) {
    QString html = QStringLiteral("<p>Ce castiga <b>toata desfasurata</b> (toate variantele ei), dupa cate din numerele "
                                  "tale se extrag:</p><table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr>"
                                  "<th>extrase</th><th>sansa</th>");
    for (const wheel::PrizeCategory& category : game.categories) {
        html += QStringLiteral("<th>cat. %1</th>").arg(fromView(category.name));
    }
    html += QStringLiteral("<th>mereu</th></tr>");
    for (const wheel::PrizeTableRow& row : table.rows) {
        html += QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"center\">%2</td>")
                    .arg(row.hits)
                    .arg(text(wheel::drawChanceText(row.chance)));
        QString always = QStringLiteral("-");
        for (std::size_t c = 0; c < row.categories.size(); ++c) {
            const wheel::PrizeSpread& spread = row.categories[c];
            QString cell = QStringLiteral("-");
            if (spread.most > 0) {
                cell = spread.least == spread.most
                           ? QStringLiteral("<b>%1</b>").arg(spread.least)
                           : QStringLiteral("%1-%2<br><small>~%3</small>")
                                 .arg(spread.least)
                                 .arg(spread.most)
                                 .arg(text(wheel::meanText(spread.mean)));
            }
            html += QStringLiteral("<td align=\"center\">%1</td>").arg(cell);
            if (always == QStringLiteral("-") && spread.leastOrBetter > 0) {
                always = c == 0 ? fromView(game.categories[c].name)
                                : QStringLiteral("%1 sau mai bine").arg(fromView(game.categories[c].name));
            }
        }
        html += QStringLiteral("<td align=\"center\">%1</td></tr>").arg(always);
    }
    return html +
           QStringLiteral("</table><p>Extrase: cate din numerele tale sunt printre cele extrase; sansa: ca o extragere "
                          "sa aiba atatea. In fiecare casuta: cele mai putine si cele mai multe variante care castiga "
                          "acea categorie, peste toate extragerile cu atatea numere ale tale, si sub ele media (~); un "
                          "singur numar cand e mereu acelasi. Mereu: categoria cea mai buna pe care o castiga macar o "
                          "varianta la orice extragere cu atatea (ea sau una mai buna). Exact, din toate extragerile "
                          "posibile.</p>");
}

void paintPrizeTable(QPainter& painter, const QRect& area, const QFont& font, const wheel::Game& game,
                     std::int32_t played, const std::vector<wheel::TicketMask>& tickets, const std::vector<int>& jokers) {
    const wheel::PrizeTable table = wheel::prizeTable(game, played, tickets, nullptr, {}, jokers);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(painter.device());
    document.setDefaultFont(font);
    document.setTextWidth(area.width());
    // Lengths in the HTML (borders, padding) are scaled to the device's dots
    // by the layout, as on screen.
    // The page's whole width, where the window's narrow panel takes what the table needs.
    document.setHtml(prizeTableHtml(game, table).replace(QStringLiteral("<table "), QStringLiteral("<table width=\"100%\" ")));
    painter.save();
    painter.translate(area.topLeft());
    document.drawContents(&painter, QRectF(0, 0, area.width(), area.height()));
    painter.restore();
}

PrizeTableView::PrizeTableView(QWidget* parent) : QWidget(parent), worker_(new PrizeTableWorker(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("prizeTableProgress"));
    progress_->setRange(0, 100);
    progress_->setFormat(QStringLiteral("Numar castigurile tuturor variantelor... %p%"));
    progress_->hide();
    // The table scrolls sideways on its own when it is wider than the pane
    // (Loto Joker's eight categories at 800x600); the words under it wrap.
    label_ = new QLabel;
    label_->setObjectName(QStringLiteral("prizeTableLabel"));
    label_->setWordWrap(true);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tableArea_ = new SidewaysArea(label_, this);
    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("prizeTableLegend"));
    legend_->setWordWrap(true);
    legend_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(progress_);
    layout->addWidget(tableArea_);
    layout->addWidget(legend_);
    connect(worker_, &PrizeTableWorker::progressed, this, [this](std::uint64_t generation, int percent) {
        if (generation == generation_) {
            progress_->setValue(percent);
        }
    });
    connect(worker_, &PrizeTableWorker::counted, this, &PrizeTableView::counted);
}

void PrizeTableView::show(const wheel::Game& game, std::int32_t played, const std::vector<wheel::TicketMask>& tickets,
                          const std::vector<int>& jokers) {
    ++generation_;
    game_ = &game;
    showHtml({});
    progress_->setValue(0);
    progress_->show();
    worker_->count({generation_, &game, played, tickets, jokers});
}

void PrizeTableView::clear() {
    ++generation_;
    worker_->stop();
    showHtml({});
    progress_->hide();
}

void PrizeTableView::counted(std::uint64_t generation, const std::shared_ptr<const wheel::PrizeTable>& table) {
    if (generation != generation_) {
        return;
    }
    progress_->hide();
    showHtml(prizeTableHtml(*game_, *table));
}

void PrizeTableView::showHtml(const QString& html) {
    const QString end = QStringLiteral("</table>");
    const qsizetype split = html.indexOf(end);
    const qsizetype at = split < 0 ? html.size() : split + end.size();
    label_->setText(html.left(at));
    legend_->setText(html.mid(at));
    legend_->setVisible(!legend_->text().isEmpty());
    tableArea_->contentChanged();
}
