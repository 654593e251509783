#pragma once

// "Compara cu...": the shown wheel beside another, on one screen, so that
// "is this wheel better for me" has its answer: the library's wheel for the
// same game, count of numbers and guarantee, or another document (or a
// calculator's file). For each: its tickets and what a draw costs at the
// window's price of its game, every guarantee of either checked on both,
// the best ticket's chance of each category at a draw, and what the whole
// wheel wins for each count of the player's numbers drawn, side by side;
// what cannot compare is said, not shown (wheels/player/analysis/comparison.h:
// the tables over the same numbers only, or position by position over as
// many; a draw's chances in one game only). The other wheel is read and the
// figures counted on a job (backgroundjob.h).

#include "wheelstudio/model/backgroundjob.h"

#include "wheels/player/analysis/comparison.h"
#include "wheels/player/document/document.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;
class StudioDocument;
class StudioPrompts;

class ComparisonDialog final : public QDialog {
    Q_OBJECT

public:
    ComparisonDialog(StudioDocument& document, StudioPrompts& prompts, QWidget* parent = nullptr);

    // The shown wheel against the library's of its game, count and first
    // guarantee, over the same numbers and Joker numbers.
    void compareWithLibrary();
    // ... against the document or calculator's wheel file at `path`.
    void compareWithFile(const QString& path);

    // The latest comparison shown and its other wheel (for tests).
    const wheel::WheelComparison& comparison() const { return comparer_.result().comparison; }
    const wheel::WheelDocument& otherWheel() const { return comparer_.result().other; }

signals:
    void answered(); // a comparison, or why there is none, is shown

private:
    enum class Other { library, file };
    struct Request {
        wheel::WheelDocument mine;
        Other other = Other::library;
        QString path;
    };
    struct Answer {
        wheel::WheelDocument mine;
        wheel::WheelDocument other;
        QString otherName;
        QString failure; // no other wheel to compare with, and why
        wheel::WheelComparison comparison;
    };
    static Answer compare(const Request& request, const JobRun& run);

    void start(Request request);
    void showAnswer(const Answer& answer);
    void fillFigures(const Answer& answer);
    QString verdictText(const Answer& answer) const;

    StudioDocument& document_;
    StudioPrompts& prompts_;
    QLabel* mineLabel_;
    QPushButton* libraryButton_;
    QPushButton* fileButton_;
    QLabel* errorLabel_;
    QLabel* alikeLabel_;   // what compares, for how alike the two are
    QLabel* verdictLabel_; // the difference in a few sentences
    QTableWidget* figures_;
    QLabel* tablesLabel_;  // the two whole-wheel tables, row beside row
    Job<Request, Answer> comparer_;
};
