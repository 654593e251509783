#pragma once

// "Verifica mai multe extrageri": the last few draws typed or pasted, one a
// line, in any form a draws file takes (a date, a label, the Joker number
// last or after "+"), checked against the shown wheel without a file: a row
// per draw with the tickets winning each category and, when the categories'
// amounts are given, what they are worth; the totals under it, with what
// the draws cost. The lines are read and counted by the library
// (wheels/player/draws/drawscheck.h), on a job (backgroundjob.h). The dialog
// follows the document: a new wheel, new amounts or a new price check the
// same lines again.

#include "wheelstudio/model/backgroundjob.h"

#include "wheels/player/document/document.h"
#include "wheels/player/draws/drawscheck.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class StudioDocument;

class DrawsCheckDialog final : public QDialog {
    Q_OBJECT

public:
    explicit DrawsCheckDialog(StudioDocument& document, QWidget* parent = nullptr);

    // The typed draws, checked on the job; answered() when shown.
    void check();
    // The latest check shown (for tests).
    const wheel::TypedDrawsCheck& result() const { return checker_.result().check; }

signals:
    void answered();

private:
    struct Request {
        wheel::WheelDocument wheel;
        std::string text;
        wheel::PrizeAmounts amounts;
        wheel::Bani price = 0;
    };
    struct Answer {
        wheel::TypedDrawsCheck check;
        wheel::WheelDocument wheel; // the one checked, with the amounts and price it was checked with
        wheel::PrizeAmounts amounts;
        wheel::Bani price = 0;
    };

    void showAnswer(const Answer& answer);
    void describeWheel();
    // After a change of the document: what was shown is checked again.
    void recheck();

    StudioDocument& document_;
    QLabel* wheelLabel_;
    QPlainTextEdit* drawsEdit_;
    QPushButton* checkButton_;
    QLabel* errorLabel_;
    QLabel* skippedLabel_;
    QTableWidget* table_;
    QLabel* totalLabel_;
    bool shown_ = false; // a check is on screen
    Job<Request, Answer> checker_;
};
