#pragma once

// "Biblioteca de desfasurate": the ready-made wheels the program ships,
// browsed by game, guarantee and count of numbers, each with its size, the
// smallest published size where known and its cost at the window's price
// of a ticket of its game. Taking one makes it the window's wheel, with its
// game, guarantee and count. The library is read on a job (backgroundjob.h).

#include "wheelstudio/model/backgroundjob.h"
#include "wheelstudio/model/choices.h"
#include "wheelstudio/model/ticketprices.h"

#include "wheels/player/sources/libraryview.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The window's choices and wheel once a library wheel is taken: the wheel's
// game and guarantee alone, no keys; the player's numbers when there are as
// many (the first, ascending, of more), else the wheel waits for them.
struct TakenWheel {
    studio::Choices choices;
    wheel::WheelDocument wheel;
};
TakenWheel takeLibraryWheel(const studio::Choices& choices, const wheel::Game& game, const wheel::LibraryWheel& ready);

class LibraryDialog final : public QDialog {
    Q_OBJECT

public:
    // `prices`: of one ticket of each game, as the window's Verifica sets them.
    LibraryDialog(const studio::Choices& choices, const studio::TicketPrices& prices, QWidget* parent = nullptr);

    // The rows shown, in order (for tests).
    const std::vector<wheel::LibraryEntry>& shownEntries() const { return shown_; }
    bool loaded() const { return loaded_; }

signals:
    void taken(const TakenWheel& taken);
    void answered(); // the library is read and shown

private:
    void fillFilters();
    void showEntries();
    void take();

    studio::Choices choices_;
    studio::TicketPrices prices_;
    QComboBox* gameBox_;
    QComboBox* guaranteeBox_;
    QComboBox* countBox_;
    QLabel* summaryLabel_;
    QTableWidget* table_;
    QPushButton* takeButton_;

    std::vector<wheel::LibraryWheel> wheels_;
    std::vector<wheel::LibraryEntry> shown_;
    bool loaded_ = false;
    Job<int, std::vector<wheel::LibraryWheel>> reader_; // the request says nothing: the library is the one installed
};
