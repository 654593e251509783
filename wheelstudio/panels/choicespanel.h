#pragma once

// The player's choices: the game, the numbers on a grid like a play slip
// (a right click makes a chosen number a key, on every ticket), and the
// guarantees. Every change goes to the document; the panel shows what the
// document then holds, and says on the spot why a change was refused.

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;
class JokerField;
class StudioDocument;

class ChoicesPanel final : public QWidget {
    Q_OBJECT

public:
    explicit ChoicesPanel(StudioDocument& document, QWidget* parent = nullptr);

    // Shows the document's choices.
    void showChoices();
    // While a job runs, nothing that would change its parameters can be touched.
    void setBusy(bool busy);
    // Why the choices cannot be used, under the guarantee.
    void showError(const QString& text);

private:
    QWidget* buildNumbers();
    QWidget* buildGuarantee();
    void connectControls();
    void markKey(int number);

    StudioDocument& document_;
    bool updating_ = false; // the controls are being set from the document
    bool busy_ = false;
    QComboBox* gameBox_ = nullptr;
    std::vector<QToolButton*> numberButtons_; // [number - 1], 1..49
    QLabel* countLabel_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    JokerField* jokerField_ = nullptr;
    QSpinBox* conditionBox_ = nullptr;
    QSpinBox* prizeBox_ = nullptr;
    QListWidget* alsoList_ = nullptr; // the further guarantees
    QComboBox* alsoBox_ = nullptr;    // one to add
    QPushButton* addGuaranteeButton_ = nullptr;
    QPushButton* removeGuaranteeButton_ = nullptr;
    QLabel* guaranteeLabel_ = nullptr;
    QLabel* warningLabel_ = nullptr; // guarantees that win nothing, or that another implies
    QLabel* choicesErrorLabel_ = nullptr;
};
