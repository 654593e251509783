#pragma once

// "Ce cumpara bugetul": the player says what a draw may cost (lei or
// tickets); the dialog shows, for each guarantee of the game (and each count
// of the player's numbers, when the program may choose how many to play),
// the smallest wheel at hand and its cost, the strongest that fit marked
// (wheels/player/sources/budget.h). Taking a row gives the window its numbers and
// guarantee, and the window makes the wheel. The answer is worked out on a
// job (backgroundjob.h): a large budget makes greedy wheels for seconds.

#include "wheelstudio/model/backgroundjob.h"
#include "wheelstudio/model/choices.h"

#include "wheels/player/money/money.h"
#include "wheels/player/sources/budget.h"

#include <QDialog>

#include <optional>
#include <vector>

class MoneyBox;
class QCheckBox;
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
// (the lowest, as wheel::lowestNumbers keeps them, when fewer than all), its
// guarantee alone, no keys.
// Numbers the player has not picked yet stay to be picked.
studio::Choices choicesForCell(const studio::Choices& choices, const wheel::CoverParameters& cell);

class BudgetDialog final : public QDialog {
    Q_OBJECT

public:
    // `price`: of one ticket of the choices' game, as the window's Verifica sets it.
    BudgetDialog(const studio::Choices& choices, wheel::Bani price, QWidget* parent = nullptr);

    // The answer shown; nothing while the first is worked out.
    const std::optional<wheel::BudgetAnswer>& answer() const { return answer_; }

signals:
    // The player took a row: these choices, then Genereaza.
    void chosen(const studio::Choices& choices);
    // An answer is shown (for tests and the screenshots).
    void answered();

private:
    struct Answered {
        wheel::BudgetAnswer answer;
        bool everything = false; // as the question asked
        // For a count the player set where no prize guarantee fits: the
        // strongest that fits with the most numbers fewer than that, if any.
        std::optional<wheel::BudgetCell> fewer;
        bool fewerAsked = false; // looked for (then none fits at any count when `fewer` is empty)
    };
    BudgetQuestion question() const;
    void ask();
    void showAnswer(const Answered& reply);
    void take();
    void selectionChanged();

    studio::Choices choices_;
    wheel::Bani price_;
    QRadioButton* leiButton_;
    MoneyBox* leiBox_;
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
    Job<BudgetQuestion, Answered> job_;
};
