#pragma once

// What the whole wheel wins, beside the best ticket's chances: for each
// count of the player's numbers drawn, the least, the mean and the most
// tickets winning each category, over every draw with that many. Counted on
// a job (backgroundjob.h: a wheel of hundreds of thousands of tickets takes
// a few seconds), with a progress bar; a newer wheel stops the count
// running and is counted next, and only the latest count is shown.

#include "wheelstudio/model/backgroundjob.h"

#include "wheels/core/mask.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/games/game.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class SidewaysArea;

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
    bool counting() const { return job_.busy(); }

private:
    struct Count {
        const wheel::Game* game = nullptr;
        std::int32_t played = 0;
        std::vector<wheel::TicketMask> tickets;
        std::vector<int> jokers; // the Joker numbers the tickets play in turn; empty: none
    };
    void showHtml(const QString& html); // the table, and the words under it

    QLabel* label_;             // the table (with its title), in tableArea_
    SidewaysArea* tableArea_;
    QLabel* legend_;            // what the cells say
    QProgressBar* progress_;
    Job<Count, std::shared_ptr<const wheel::PrizeTable>, int> job_; // percent done
    const wheel::Game* game_ = nullptr; // of the count asked last
};
