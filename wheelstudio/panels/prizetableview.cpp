/*
 * Counts a prize table on a background job and shows it as rich text. show() empties the labels,
 * starts the bar at zero and posts a request; the job's function runs the count and reports
 * percents. When the job finishes, its result becomes HTML, which showHtml() splits between the
 * scrolling table and the wrapping legend.
 */
#include "wheelstudio/panels/prizetableview.h"

#include "wheelstudio/model/wheeltexts.h"
#include "wheelstudio/panels/labels.h"
#include "wheelstudio/panels/sidewaysarea.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

PrizeTableView::PrizeTableView(QWidget* parent)
    : QWidget(parent), job_([](const Count& count, const JobRun& run, const std::function<void(int)>& report) {
          // Starts at -1 so that 0 percent is reported too. Fractions are cut to whole percents
          // and repeats dropped: 0.251 and 0.259 both give 25, reported once.
          int said = -1;
          return std::make_shared<const wheel::PrizeTable>(wheel::prizeTable(
              *count.game, count.played, count.tickets, &run.stopFlag(),
              [&](double done) {
                  if (const int percent = static_cast<int>(done * 100); percent != said) {
                      said = percent;
                      report(percent);
                  }
              },
              count.jokers));
      }) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("prizeTableProgress"));
    progress_->setRange(0, 100);
    progress_->setFormat(QStringLiteral("Numar castigurile tuturor variantelor... %p%"));
    progress_->hide();
    // The table scrolls sideways on its own when it is wider than the pane
    // (Loto Joker's eight categories at 800x600); the words under it wrap.
    label_ = textLabel("prizeTableLabel", LabelRole::result, nullptr);
    // The label was made without a parent; the scroll area takes ownership of it in setWidget().
    tableArea_ = new SidewaysArea(label_, this);
    legend_ = textLabel("prizeTableLegend", LabelRole::result, this);
    layout->addWidget(progress_);
    layout->addWidget(tableArea_);
    layout->addWidget(legend_);
    connect(&job_, &BackgroundJob::progressed, this, [this] { progress_->setValue(job_.progress()); });
    connect(&job_, &BackgroundJob::finished, this, [this] {
        progress_->hide();
        showHtml(prizeTableHtml(*game_, *job_.result()));
    });
}

void PrizeTableView::show(const wheel::Game& game, std::int32_t played, const std::vector<wheel::TicketMask>& tickets,
                          const std::vector<int>& jokers) {
    // Kept by address, here and in the request, so the game must outlive the count and the drawing
    // of its result.
    game_ = &game;
    showHtml({});
    progress_->setValue(0);
    progress_->show();
    job_.request({&game, played, tickets, jokers});
}

void PrizeTableView::clear() {
    job_.cancel();
    showHtml({});
    progress_->hide();
}

// Cuts just after the first closing table tag: "<table>x</table><p>y</p>" is cut at 8 + 8 = 16,
// leaving the paragraph for the legend. Without a table the whole text goes to the label and the
// legend hides.
void PrizeTableView::showHtml(const QString& html) {
    const QString end = QStringLiteral("</table>");
    const qsizetype split = html.indexOf(end);
    const qsizetype at = split < 0 ? html.size() : split + end.size();
    label_->setText(html.left(at));
    legend_->setText(html.mid(at));
    legend_->setVisible(!legend_->text().isEmpty());
    tableArea_->contentChanged();
}
