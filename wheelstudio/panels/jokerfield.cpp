/*
 * Edits the Joker numbers kept in the document. take() parses what was typed and stores it, and
 * showChoices() writes the document's numbers back to the field and explains them in the note.
 * Text that does not parse never reaches the document, so the note shows the mistake until the
 * next showChoices().
 */
#include "wheelstudio/panels/jokerfield.h"

#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/panels/labels.h"

#include "wheels/player/games/draw.h"
#include "wheels/player/games/numbers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

JokerField::JokerField(StudioDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Numere &Joker:"), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("jokerEdit"));
    edit_->setPlaceholderText(QStringLiteral("de exemplu 7 sau 7 12 3"));
    edit_->setToolTip(QStringLiteral("Numerele Joker (1..20): unul pe fiecare varianta, sau mai multe, "
                                     "pe care variantele le joaca pe rand"));
    label->setBuddy(edit_);
    row->addWidget(label);
    row->addWidget(edit_, 1);
    layout->addLayout(row);
    noteLabel_ = textLabel("jokerNote", LabelRole::words, this);
    layout->addWidget(noteLabel_);
    connect(edit_, &QLineEdit::editingFinished, this, &JokerField::take);
    connect(&document_, &StudioDocument::choicesChanged, this, &JokerField::showChoices);
    showChoices();
}

void JokerField::take() {
    const wheel::Game& game = *document_.choices().game;
    // Hiding a field takes its focus, which can end an edit; in a game without a Joker nothing is
    // stored.
    if (game.jokerHighest == 0) {
        return;
    }
    const std::string text = edit_->text().toStdString();
    // Nothing but spaces, commas and tabs, such as " , ", means no Joker numbers, and the parser
    // is not asked.
    if (text.find_first_not_of(" ,\t") == std::string::npos) {
        document_.setJokers({});
        showChoices();
        return;
    }
    std::string error;
    if (auto jokers = wheel::parseJokers(text, game, error)) {
        document_.setJokers(std::move(*jokers));
        // Called even though choicesChanged leads here too: typing the numbers already kept may
        // change nothing in the document, yet a mistake shown earlier has to go.
        showChoices();
        return;
    }
    // The mistake stays in view with the text as typed, to be mended.
    noteLabel_->setStyleSheet(QStringLiteral("color: #c62828"));
    noteLabel_->setText(sentenceText(error));
}

void JokerField::showChoices() {
    const studio::Choices& choices = document_.choices();
    setVisible(choices.game->jokerHighest > 0);
    if (choices.game->jokerHighest == 0) {
        return;
    }
    const QString shown = qText(wheel::joinNumbers(choices.jokers, " "));
    // The document can change for other reasons while the player types, so a focused field keeps
    // its text unless it is empty. Without focus it takes the kept form, numbers parted by single
    // spaces.
    if (!edit_->hasFocus() || edit_->text().isEmpty()) {
        edit_->setText(shown);
    }
    // Takes off the red that take() sets for a mistake.
    noteLabel_->setStyleSheet({});
    if (choices.jokers.empty()) {
        noteLabel_->setText(QStringLiteral("Niciun numar Joker: variantele pot castiga doar categoriile fara Joker "
                                           "(II, IV si VI)"));
    } else if (choices.jokers.size() == 1) {
        noteLabel_->setText(QStringLiteral("Fiecare varianta joaca numarul Joker %1").arg(choices.jokers.front()));
    } else {
        // At least two numbers are left here, so both indexes exist. For 7 12 3 the note names 7
        // for ticket 1 and 12 for ticket 2.
        noteLabel_->setText(QStringLiteral("Variantele joaca pe rand numerele Joker %1: varianta 1 pe %2, "
                                           "varianta 2 pe %3, ...")
                                .arg(qText(wheel::joinNumbers(choices.jokers, ", ")))
                                .arg(choices.jokers[0])
                                .arg(choices.jokers[1]));
    }
}
