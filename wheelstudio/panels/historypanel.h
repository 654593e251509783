#pragma once

// How the shown wheel would have done at the past draws of a file: what
// playing it at every draw would have cost and won, a chart of the
// categories won, and a table of the draws (those that won, or all). The
// file is remembered and counted again whenever the wheel changes; the
// reading and counting run on the worker (StudioController::countDraws),
// asked for by countRequested(), so the window answers meanwhile.

#include "wheelworker.h"

#include <QGroupBox>

class HistoryChart;
class HistoryModel;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class StudioDocument;

class HistoryPanel final : public QGroupBox {
    Q_OBJECT

public:
    explicit HistoryPanel(const StudioDocument& document, QWidget* parent = nullptr);

    const QString& file() const { return file_; }
    // Remembers the draws of `path`, to be counted at the next refresh.
    void setFile(const QString& path) { file_ = path; }
    // The price of one ticket, in lei, for the cost of playing every draw.
    void setPrice(double price);
    // The prize amounts changed: the money of the draws follows.
    void refreshMoney();
    // Counts the wheel against the draws of `path`, which is remembered;
    // a file that cannot be read, or holds a line that is not a draw, is
    // then said by problem().
    void load(const QString& path);
    // The remembered draws against the wheel; `quiet` when it is only
    // brought up to date (a file gone since is then just not shown).
    void refresh(bool quiet);

    // What the count on the worker is doing, and the share done (-1: unknown).
    void showProgress(const QString& text, int percent);
    // The count's outcome (or that there was nothing to count).
    void showCount(const WheelWorker::DrawsResult& result, bool quiet);

signals:
    void openRequested();
    // The statistics of the draws file (drawstatsview.h) are asked for.
    void statsRequested();
    void countRequested(const QString& path, bool quiet);
    void problem(const QString& message);

private:
    void clearShown();
    void showSummary();
    void showHiddenCount();

    const StudioDocument& document_;
    QString file_;
    double price_ = 0;
    HistoryModel* model_;
    QPushButton* button_;
    QPushButton* statsButton_;
    QProgressBar* progress_;
    QLabel* label_;
    HistoryChart* chart_;
    QCheckBox* winningOnly_;
    QLabel* hiddenLabel_;
    QTableView* table_;
    std::size_t tickets_ = 0; // of the wheel counted
};
