#pragma once

// What a file of past draws says, in a window of its own: a bar chart of
// each number's count against the band a fair draw gives, the draws since
// each number came out, the pairs seen most often, the fairness test, and
// the plain sentences that go with them (what a fair draw is, what the band
// means, that the next draw does not depend on the past ones). The file is
// read and counted on a thread of the dialog's own, so a file of millions
// of draws leaves the window answering; a newer file or closing stops it.

#include "wheels/player/draws/drawstats.h"
#include "wheels/player/games/game.h"

#include <QDialog>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class StudioPrompts;

// The counts as bars over the fair band (shaded), with the expected count
// as a dashed line; bars outside the band stand out.
class DrawStatsChart final : public QWidget {
public:
    explicit DrawStatsChart(QWidget* parent = nullptr);
    void setStatistics(std::shared_ptr<const wheel::DrawStatistics> statistics);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const wheel::DrawStatistics> statistics_;
};

class DrawStatsDialog final : public QDialog {
    Q_OBJECT

public:
    DrawStatsDialog(StudioPrompts& prompts, QWidget* parent = nullptr);
    ~DrawStatsDialog() override;

    // Reads `path` for `game` in the background and shows what it says; a
    // file that cannot be read is said in the dialog.
    void load(const QString& path, const wheel::Game& game);
    bool reading() const { return reading_; }
    // What is shown; null before the first file is in, or after one failed.
    const wheel::DrawStatistics* statistics() const { return statistics_.get(); }

signals:
    // A file was read and shown, or said to be unreadable.
    void loaded();

private:
    struct Outcome;
    void chooseFile();
    void stopReading();
    void showOutcome(const Outcome& outcome);
    void fillTables();

    StudioPrompts& prompts_;
    const wheel::Game* game_ = nullptr;
    QString path_;
    std::shared_ptr<const wheel::DrawStatistics> statistics_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    bool reading_ = false;
    int generation_ = 0; // of the reading whose outcome is awaited

    QLabel* fileLabel_;
    QPushButton* otherFile_;
    QProgressBar* progress_;
    QLabel* summary_;
    DrawStatsChart* chart_;
    QTableWidget* numbers_;
    QTableWidget* pairs_;
    QLabel* notes_;
};

// Brings up the window's statistics dialog (one at a time) for the draws of
// `path` in `game`; without a path it asks for a file first.
void showDrawStats(QWidget* window, StudioPrompts& prompts, const QString& path, const wheel::Game& game);
