#pragma once

// What a file of past draws says, in a window of its own: a bar chart of
// each number's count against the band a fair draw gives
// (drawstatschart.h), the draws since each number came out, the pairs seen
// most often against the band a fair draw gives a pair, the fairness test, and the plain sentences that go with them
// (what a fair draw is, what the band means, that the next draw does not
// depend on the past ones). The file is read and counted on a job
// (backgroundjob.h), so a file of millions of draws leaves the window
// answering; a newer file or closing stops it.

#include "wheelstudio/model/backgroundjob.h"

#include "wheels/player/draws/drawstats.h"
#include "wheels/player/games/game.h"

#include <QDialog>
#include <QString>

#include <memory>

class DrawStatsChart;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class StudioPrompts;

class DrawStatsDialog final : public QDialog {
    Q_OBJECT

public:
    // `prompts` asks the player for another file ("Alt fisier...").
    DrawStatsDialog(StudioPrompts& prompts, QWidget* parent = nullptr);

    // Reads `path` for `game` in the background and shows what it says; a
    // file that cannot be read is said in the dialog.
    void load(const QString& path, const wheel::Game& game);
    bool reading() const { return job_.busy(); }
    // What is shown; null before the first file is in, or after one failed.
    const wheel::DrawStatistics* statistics() const { return statistics_.get(); }

signals:
    // A file was read and shown, or said to be unreadable.
    void loaded();

private:
    struct Reading {
        QString path;
        const wheel::Game* game = nullptr;
    };
    // What the job hands back: the draws' statistics, or why there are none.
    struct Outcome {
        QString failure;
        std::shared_ptr<const wheel::DrawStatistics> statistics;
        std::int32_t skipped = 0;
        std::int32_t badLines = 0;
        QString firstDate; // as the window shows dates, oldest first; empty without dates
        QString lastDate;
    };
    static Outcome read(const Reading& reading, const JobRun& run, const std::function<void(int)>& report);
    void chooseFile();
    void showOutcome(const Outcome& outcome);
    void fillTables();

    StudioPrompts& prompts_;
    const wheel::Game* game_ = nullptr;
    std::shared_ptr<const wheel::DrawStatistics> statistics_;

    QLabel* fileLabel_;
    QPushButton* otherFile_;
    QProgressBar* progress_;
    QLabel* summary_;
    DrawStatsChart* chart_;
    QTableWidget* numbers_;
    QTableWidget* pairs_;
    QLabel* pairsSummary_;
    QLabel* notes_;
    Job<Reading, Outcome, int> job_; // percent read
};

// Brings up the window's statistics dialog (one at a time) for the draws of
// `path` in `game`; without a path it asks for a file first.
void showDrawStats(QWidget* window, StudioPrompts& prompts, const QString& path, const wheel::Game& game);
