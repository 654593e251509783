#pragma once

// What the whole wheel wins, beside the best ticket's chances: for each
// count of the player's numbers drawn, the least, the mean and the most
// tickets winning each category, over every draw with that many. Counted on
// a thread of its own (a wheel of hundreds of thousands of tickets takes a
// few seconds), with a progress bar; a newer wheel stops the count running
// and is counted next, and only the latest count is shown.

#include "wheels/core/mask.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/games/game.h"

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QLabel;
class QPainter;
class QProgressBar;

// The count's thread: one count at a time, the next one waiting while the
// one running is told to stop. Results come back in the window's thread.
class PrizeTableWorker final : public QObject {
    Q_OBJECT

public:
    struct Job {
        std::uint64_t generation = 0;
        const wheel::Game* game = nullptr;
        std::int32_t played = 0;
        std::vector<wheel::TicketMask> tickets;
        std::vector<int> jokers; // the Joker numbers the tickets play in turn; empty: none
    };

    explicit PrizeTableWorker(QObject* parent = nullptr);
    ~PrizeTableWorker() override; // stops the count and waits for it

    void count(Job job);
    // Ends the count running and drops the one waiting.
    void stop();
    bool counting() const { return thread_.joinable(); }

signals:
    void progressed(std::uint64_t generation, int percent);
    // Not emitted for a count that was stopped.
    void counted(std::uint64_t generation, std::shared_ptr<const wheel::PrizeTable> table);

private:
    void start(Job job);

    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::optional<Job> next_;
};

// The table under the chances: a title, a progress bar while counting, the
// table as rich text, selectable.
class PrizeTableView final : public QWidget {
    Q_OBJECT

public:
    explicit PrizeTableView(QWidget* parent = nullptr);

    // Counts the table of the wheel; what was shown goes.
    void show(const wheel::Game& game, std::int32_t played, const std::vector<wheel::TicketMask>& tickets,
              const std::vector<int>& jokers = {});
    void clear();
    bool counting() const { return worker_->counting(); }

private:
    void counted(std::uint64_t generation, const std::shared_ptr<const wheel::PrizeTable>& table);

    PrizeTableWorker* worker_;
    std::uint64_t generation_ = 0; // of the latest count asked for
    const wheel::Game* game_ = nullptr;
    void showHtml(const QString& html); // the table, and the words under it

    QLabel* label_;             // the table (with its title), in tableArea_
    class SidewaysArea* tableArea_;
    QLabel* legend_;            // what the cells say
    QProgressBar* progress_;
};

// The table as HTML for a QLabel or a document, with its title and what it
// means: a row per count of the player's numbers drawn, a column per
// category, "least-most" with the mean below ("~2,05"), and the best
// category some ticket wins at every draw.
QString prizeTableHtml(const wheel::Game& game, const wheel::PrizeTable& table);

// The table of the wheel's tickets, counted here, drawn in `area` with
// `font` (in the painter's device pixels): the PDF's last page.
void paintPrizeTable(QPainter& painter, const QRect& area, const QFont& font, const wheel::Game& game,
                     std::int32_t played, const std::vector<wheel::TicketMask>& tickets,
                     const std::vector<int>& jokers = {});
