#pragma once

// "Ce cumpara bugetul": the player says what a draw may cost (lei or
// tickets); the dialog shows, for each guarantee of the game (and each count
// of the player's numbers, when the program may choose how many to play),
// the smallest wheel at hand and its cost, the strongest that fit marked
// (wheels/player/sources/budget.h). Taking a row gives the window its numbers and
// guarantee, and the window makes the wheel. The answer is worked out off
// the window's thread: a large budget makes greedy wheels for seconds.

#include "studio.h"

#include "wheels/player/sources/budget.h"

#include <QDialog>

#include <optional>
#include <thread>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// What the dialog asks the budget, and how its rows show.
struct BudgetQuestion {
    wheel::BudgetRequest request;
    bool everything = false; // every count and the prizeless guarantees too
};

// The choices a row gives the window: its count of the player's numbers
// (the first, ascending, when fewer than all), its guarantee alone, no keys.
// Numbers the player has not picked yet stay to be picked.
studio::Choices choicesForCell(const studio::Choices& choices, const wheel::CoverParameters& cell);

class BudgetDialog final : public QDialog {
    Q_OBJECT

public:
    // `price`: of one ticket, in lei, as the window's Verifica sets it.
    BudgetDialog(const studio::Choices& choices, double price, QWidget* parent = nullptr);
    ~BudgetDialog() override;

    // The answer shown; nothing while the first is worked out.
    const std::optional<wheel::BudgetAnswer>& answer() const { return answer_; }
    // Whether an answer is being worked out.
    bool working() const { return running_; }

signals:
    // The player took a row: these choices, then Genereaza.
    void chosen(const studio::Choices& choices);
    // An answer is shown (for tests and the screenshots).
    void answered();

private:
    BudgetQuestion question() const;
    void ask();
    void startNext();
    void showAnswer(wheel::BudgetAnswer answer);
    void take();
    void selectionChanged();

    studio::Choices choices_;
    wheel::Bani price_;
    QRadioButton* leiButton_;
    QDoubleSpinBox* leiBox_;
    QRadioButton* ticketsButton_;
    QSpinBox* ticketsBox_;
    QSpinBox* countBox_;
    QCheckBox* chooseBox_;
    QCheckBox* everythingBox_;
    QLabel* summaryLabel_;
    QTableWidget* table_;
    QPushButton* takeButton_;

    std::optional<wheel::BudgetAnswer> answer_;
    std::vector<wheel::BudgetCell> shownCells_; // the table's rows
    bool everythingShown_ = false;
    std::optional<BudgetQuestion> pending_; // asked while another was worked out
    bool running_ = false;
    std::thread worker_;
};
