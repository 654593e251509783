#pragma once

// The prize amounts the player types: one field per prize category of the
// chosen game, empty for "no amount" (the lottery sets the prizes anew at
// every draw, so none is ever made up). An amount is taken when its field
// is left or Enter is pressed, written back as money ("1.234,50 lei"), and
// goes to the document, which keeps it per game and in the shown wheel.
// A field that is not money is said and changes nothing.

#include <QGroupBox>

#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class StudioDocument;
namespace wheel {
struct Game;
}

class AmountsPanel final : public QGroupBox {
    Q_OBJECT

public:
    explicit AmountsPanel(StudioDocument& document, QWidget* parent = nullptr);

    // Shows the chosen game's categories and amounts (after a game switch,
    // or amounts brought by a wheel read).
    void showAmounts();

private:
    void apply();
    void placeInTabOrder();

    StudioDocument& document_;
    const wheel::Game* game_ = nullptr; // whose fields are shown
    QGridLayout* grid_;
    std::vector<QLabel*> labels_;
    std::vector<QLineEdit*> edits_;
    QLabel* errorLabel_;
};
