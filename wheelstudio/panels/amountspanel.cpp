/*
 * Edits what each prize category of the chosen game pays, one money field a category, and keeps
 * the fields in step with the document. Data goes round in a loop: the document's signals call
 * showAmounts, which rebuilds the fields if the game changed and refills them; leaving a field
 * calls apply, which reads all of them, stores the whole set and shows it again. Entry c of edits_
 * is category c of game_, the game the fields were built for.
 */
#include "wheelstudio/panels/amountspanel.h"

#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/panels/labels.h"

#include "wheels/player/games/words.h"
#include "wheels/player/money/prizes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Fields a row: two fit beside each other at 800x600.
constexpr int fieldsPerRow = 2;

QString nameOf(const wheel::Game& game, std::size_t category) { return qText(game.categories[category].name); }

} // namespace

AmountsPanel::AmountsPanel(StudioDocument& document, QWidget* parent)
    : QGroupBox(QStringLiteral("Premiile categoriilor"), parent), document_(document), grid_(new QGridLayout),
      errorLabel_(textLabel("amountsError", LabelRole::error, this)) {
    setObjectName(QStringLiteral("amountsPanel"));
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(QStringLiteral("Loteria stabileste premiile la fiecare extragere. Scrie cat plateste o "
                                            "categorie (de exemplu cat a platit la ultima extragere) ca sa vezi "
                                            "castigul asteptat si banii din istoric; o categorie fara suma nu este "
                                            "numarata."),
                             this);
    about->setWordWrap(true);
    errorLabel_->setVisible(false);
    layout->addWidget(about);
    // grid_ was made without a parent; joining the panel's layout gives it an owner before
    // showAmounts adds fields to it.
    layout->addLayout(grid_);
    layout->addWidget(errorLabel_);
    connect(&document_, &StudioDocument::choicesChanged, this, &AmountsPanel::showAmounts);
    connect(&document_, &StudioDocument::amountsChanged, this, &AmountsPanel::showAmounts);
    showAmounts();
}

void AmountsPanel::showAmounts() {
    const wheel::Game& game = *document_.choices().game;
    // Games are told apart by address. With the same game only the texts are refilled, so a
    // refresh keeps the widgets and the focus.
    if (game_ != &game) {
        game_ = &game;
        for (QWidget* old : labels_) {
            delete old;
        }
        for (QWidget* old : edits_) {
            delete old;
        }
        labels_.clear();
        edits_.clear();
        for (std::size_t c = 0; c < game.categories.size(); ++c) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("amountEdit%1").arg(c));
            edit->setPlaceholderText(QStringLiteral("fara suma"));
            edit->setToolTip(QStringLiteral("Cat plateste o varianta castigatoare la categoria %1, in lei (de exemplu "
                                            "1.234,50); gol: fara suma")
                                 .arg(nameOf(game, c)));
            // Each field says what the category asks: "III (4 din 5 + Joker):".
            auto* label = new QLabel(
                QStringLiteral("%1 (%2):").arg(nameOf(game, c), qText(wheel::categoryRule(game, static_cast<int>(c)))), this);
            label->setBuddy(edit);
            // Each category takes two grid columns, label and field: category 3 goes to row 1,
            // columns 2 and 3.
            const int row = static_cast<int>(c) / fieldsPerRow;
            const int column = 2 * (static_cast<int>(c) % fieldsPerRow);
            grid_->addWidget(label, row, column);
            grid_->addWidget(edit, row, column + 1);
            connect(edit, &QLineEdit::editingFinished, this, &AmountsPanel::apply);
            labels_.push_back(label);
            edits_.push_back(edit);
        }
        errorLabel_->setVisible(false);
        placeInTabOrder();
    }
    const wheel::PrizeAmounts& amounts = document_.amounts(game);
    for (std::size_t c = 0; c < edits_.size(); ++c) {
        // No amounts at all come as an empty list, which must not be indexed. setText does not
        // emit editingFinished, so filling the fields does not call apply.
        const auto amount = amounts.byCategory.empty() ? std::nullopt : amounts.byCategory[c];
        edits_[c]->setText(amount ? moneyText(*amount) : QString());
    }
}

// New fields join the end of the window's Tab order; they go where the
// panel is, in order, after the last control before it (Qt's setTabOrder
// takes no anchor that cannot have the focus, such as the panel itself).
void AmountsPanel::placeInTabOrder() {
    QWidget* before = previousInFocusChain();
    // The focus chain is a ring, so the walk stops at the panel itself if no other control takes
    // Tab; the first field then gets no anchor and the others follow it.
    while (before != this && ((before->focusPolicy() & Qt::TabFocus) == 0 || isAncestorOf(before))) {
        before = before->previousInFocusChain();
    }
    for (QLineEdit* edit : edits_) {
        if (before != this) {
            QWidget::setTabOrder(before, edit);
        }
        before = edit;
    }
}

void AmountsPanel::apply() {
    const wheel::Game& game = *game_;
    wheel::PrizeAmounts amounts;
    amounts.byCategory.assign(game.categories.size(), std::nullopt);
    for (std::size_t c = 0; c < edits_.size(); ++c) {
        const QString typed = edits_[c]->text().trimmed();
        // An empty field leaves its category without an amount, which is not the same as zero.
        if (typed.isEmpty()) {
            continue;
        }
        const auto amount = wheel::parseMoney(typed.toStdString());
        if (!amount || *amount > wheel::maxPrizeAmount) {
            errorLabel_->setText(
                amount ? QStringLiteral("Suma categoriei %1 este prea mare (cel mult %2).")
                             .arg(nameOf(game, c), moneyText(wheel::maxPrizeAmount))
                       : QStringLiteral("\"%1\" nu este o suma in lei pentru categoria %2: scrie de exemplu 1.234,50.")
                             .arg(typed, nameOf(game, c)));
            errorLabel_->setVisible(true);
            // Leaving here stores nothing, not even the valid fields, and keeps what was typed for
            // correcting.
            return;
        }
        amounts.byCategory[c] = *amount;
    }
    errorLabel_->setVisible(false);
    document_.setAmounts(game, amounts);
    // Called directly, so that a sum typed in another form is rewritten even if its value did not
    // change. The text must parse again, as the next apply reads it back.
    showAmounts(); // as money, "1.234,50 lei"
}
