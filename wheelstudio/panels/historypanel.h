#pragma once

// How the shown wheel would have done at the past draws of a file: what
// playing it at every draw would have cost and won, a chart of the
// categories won, and a table of the draws (those that won, or all). The
// file is the document's, of the chosen game (StudioDocument::drawsFile),
// counted again whenever it, the game or the wheel changes; the reading and
// counting run on the worker (StudioController::countDraws), asked for by
// countRequested(), so the window answers meanwhile.

#include "wheelstudio/model/wheelworker.h"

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
    explicit HistoryPanel(StudioDocument& document, QWidget* parent = nullptr);

    // The draws of `path` become the chosen game's and are counted against
    // the wheel; a file that cannot be read, or holds a line that is not a
    // draw, is then said by problem().
    void load(const QString& path);
    // The document's draws against the wheel; `quiet` when it is only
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
    void countRequested(bool quiet);
    void problem(const QString& message);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The table keeps a season of draws in view, at the rows' height of the
    // style and font it has now (known once polished).
    void keepRowsInView();
    // The money changed (amounts, a price): the summary follows.
    void refreshMoney();
    // After a change of the document: counts again when the draws file or
    // the game is another than those counted last.
    void follow();
    void clearShown();
    void showSummary();
    void showHiddenCount();

    StudioDocument& document_;
    QString askedFile_;                     // the draws file and game of the latest count asked for
    const wheel::Game* askedGame_ = nullptr;
    bool loud_ = false;                     // the next count says what went wrong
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
