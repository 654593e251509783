#pragma once

// The player's Joker numbers, in a game with a Joker (hidden in another):
// one number played on every ticket, or several that the tickets take in
// turn (ticket 1 the first, ticket 2 the second, ...). Typed as a list
// ("7" or "7 12 3"), checked when the player leaves the field or presses
// Enter, and kept in the document; a mistake is said beside it and the
// numbers kept are the last good ones.

#include <QWidget>

class QLabel;
class QLineEdit;
class StudioDocument;

class JokerField final : public QWidget {
    Q_OBJECT

public:
    explicit JokerField(StudioDocument& document, QWidget* parent = nullptr);

    // Shows the document's Joker numbers (and the field only in a game with a Joker).
    void showChoices();

private:
    void take();

    StudioDocument& document_;
    QLineEdit* edit_ = nullptr;
    QLabel* noteLabel_ = nullptr;  // what the tickets play, or the mistake
};
