/*
 * Turns clicks and typed values into calls on the document, and repaints the controls from what
 * the document then holds. The way back is choicesChanged, which runs showChoices; the controls
 * are not the owners of any choice. While showChoices sets them, updating_ keeps their signals
 * from being written back as new choices. When the document refuses a change it returns false, and
 * the handler writes the reason in the error label, where it stays until the next showChoices, job
 * or message.
 */
#include "wheelstudio/panels/choicespanel.h"

#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/panels/jokerfield.h"
#include "wheelstudio/panels/labels.h"

#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/games/words.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The builders run first because connectControls needs the widgets they create. Nothing is filled
// in here: ranges, checked numbers and guarantees appear once showChoices runs.
ChoicesPanel::ChoicesPanel(StudioDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildNumbers());
    layout->addWidget(buildGuarantee());
    connectControls();
    connect(&document_, &StudioDocument::choicesChanged, this, &ChoicesPanel::showChoices);
}

QWidget* ChoicesPanel::buildNumbers() {
    auto* group = new QGroupBox(QStringLiteral("Jocul si numerele tale"), this);
    // A chosen number stands out like a marked square on a play slip.
    group->setStyleSheet(QStringLiteral(
        "QToolButton:checked { background: #2e7d32; color: white; font-weight: bold; border: 1px solid #1b5e20;"
        " border-radius: 3px; }"
        // A key number, on every ticket, in orange.
        "QToolButton[key=\"true\"] { background: #ef6c00; color: white; font-weight: bold;"
        " border: 2px solid #bf360c; border-radius: 3px; }"));
    auto* layout = new QVBoxLayout(group);
    gameBox_ = new QComboBox(group);
    gameBox_->setObjectName(QStringLiteral("gameBox"));
    // Entries are added in the order of wheel::games(), so a box index is also a game index. Both
    // connectControls and showChoices count on this.
    for (const wheel::Game& game : wheel::games()) {
        gameBox_->addItem(gameName(game));
    }
    gameBox_->setToolTip(QStringLiteral("Jocul: cate numere se extrag si din cate"));
    layout->addWidget(gameBox_);
    // The grid keeps its place and its size whatever a text says (a key, a
    // guarantee, an error): every button has a fixed size, wide enough for
    // "49" in bold, and the grid sits at the left of its row; the texts
    // below wrap within the width it sets.
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    // Measured in bold because a chosen number turns bold, which is wider than the plain text it
    // replaces.
    QFont bold = group->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The text gets 14 pixels of room across and 10 down, with 30 by 26 as the least size. A text
    // 18 wide gives a button of 32; one 12 wide would give 26 and is raised to 30.
    const QSize buttonSize(std::max(30, metrics.horizontalAdvance(QStringLiteral("49")) + 14),
                           std::max(26, metrics.height() + 10));
    // Buttons are made once for 1 to 49, whatever the game; showChoices hides those above the
    // game's highest number.
    for (int number = 1; number <= 49; ++number) {
        auto* button = new QToolButton(group);
        button->setObjectName(QStringLiteral("number%1").arg(number));
        button->setText(QString::number(number));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setFixedSize(buttonSize);
        button->setToolTip(QStringLiteral("Alege sau renunta la numarul %1; clic dreapta: cheie (pe fiecare varianta)")
                               .arg(number));
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QToolButton::customContextMenuRequested, this, [this, number] { markKey(number); });
        // Seven to a row, counted from 0: number 17 gives 16 / 7 = 2 and 16 % 7 = 2, the third
        // place of the third row, and 49 ends the seventh row.
        grid->addWidget(button, (number - 1) / 7, (number - 1) % 7);
        // Qt has already checked the button when clicked arrives, so a refused number must be
        // unchecked by hand. clicked comes from the player alone, as setChecked does not emit it.
        connect(button, &QToolButton::clicked, this, [this, number, button] {
            if (!updating_ && !document_.toggleNumber(number)) {
                button->setChecked(false);
                choicesErrorLabel_->setText(QStringLiteral("Poti alege cel mult 30 de numere"));
            }
        });
        numberButtons_.push_back(button);
    }
    auto* gridRow = new QHBoxLayout;
    gridRow->addLayout(grid);
    gridRow->addStretch(1);
    layout->addLayout(gridRow);
    auto* countRow = new QHBoxLayout;
    countLabel_ = textLabel("countLabel", LabelRole::words, group);
    // Two lines always: with keys it wraps beside the button, and what is
    // below it stays put whether it does or not.
    countLabel_->setMinimumHeight(2 * countLabel_->fontMetrics().lineSpacing());
    clearButton_ = new QPushButton(QStringLiteral("&Sterge numerele"), group);
    clearButton_->setObjectName(QStringLiteral("clearButton"));
    clearButton_->setToolTip(QStringLiteral("Renunta la toate numerele alese"));
    countRow->addWidget(countLabel_, 1);
    countRow->addWidget(clearButton_);
    layout->addLayout(countRow);
    jokerField_ = new JokerField(document_, group); // shown in a game with a Joker only
    layout->addWidget(jokerField_);
    return group;
}

// Returns silently when the document accepts the change, and also while the controls are being set
// or a job runs, in which case toggleKey is not even called. After a refusal the message depends
// on the number: if it is among the chosen ones there are too many keys, otherwise it has to be
// chosen first. The binary search needs the chosen numbers in ascending order.
void ChoicesPanel::markKey(int number) {
    if (updating_ || busy_ || document_.toggleKey(number)) {
        return;
    }
    const auto& numbers = document_.choices().numbers;
    choicesErrorLabel_->setText(std::binary_search(numbers.begin(), numbers.end(), number)
                                    ? QStringLiteral("Cheile trebuie sa fie mai putine decat conditia si numerele de pe o varianta")
                                    : QStringLiteral("Alege intai numarul %1, apoi fa-l cheie cu clic dreapta").arg(number));
}

QWidget* ChoicesPanel::buildGuarantee() {
    auto* group = new QGroupBox(QStringLiteral("Garantia"), this);
    auto* form = new QFormLayout(group);
    conditionBox_ = new QSpinBox(group);
    conditionBox_->setObjectName(QStringLiteral("conditionBox"));
    conditionBox_->setToolTip(QStringLiteral("Cate din numerele extrase trebuie sa fie printre ale tale"));
    prizeBox_ = new QSpinBox(group);
    prizeBox_->setObjectName(QStringLiteral("prizeBox"));
    prizeBox_->setToolTip(QStringLiteral("Cate numere castigatoare garanteaza desfasurata pe o varianta"));
    form->addRow(QStringLiteral("&Conditie:"), conditionBox_);
    form->addRow(QStringLiteral("Cas&tig:"), prizeBox_);
    // Further guarantees the same wheel meets, such as "3 daca 4" beside "4 daca 6".
    alsoList_ = new QListWidget(group);
    alsoList_->setObjectName(QStringLiteral("alsoList"));
    alsoList_->setToolTip(QStringLiteral("Garantiile pe care desfasurata le respecta in plus"));
    // Room for about four lines, after which the list scrolls: with a font height of 16 the limit
    // is 4 * 16 + 8 = 72 pixels.
    alsoList_->setMaximumHeight(4 * alsoList_->fontMetrics().height() + 8);
    form->addRow(QStringLiteral("Si garantiile:"), alsoList_);
    alsoBox_ = new QComboBox(group);
    alsoBox_->setObjectName(QStringLiteral("alsoBox"));
    alsoBox_->setToolTip(QStringLiteral("Castig daca conditie: inca o garantie pentru aceeasi desfasurata"));
    addGuaranteeButton_ = new QPushButton(QStringLiteral("&Mai adauga"), group);
    addGuaranteeButton_->setObjectName(QStringLiteral("addGuaranteeButton"));
    removeGuaranteeButton_ = new QPushButton(QStringLiteral("Sterge"), group);
    removeGuaranteeButton_->setObjectName(QStringLiteral("removeGuaranteeButton"));
    auto* alsoRow = new QHBoxLayout;
    alsoRow->addWidget(alsoBox_, 1);
    alsoRow->addWidget(addGuaranteeButton_);
    alsoRow->addWidget(removeGuaranteeButton_);
    form->addRow(alsoRow);
    guaranteeLabel_ = textLabel("guaranteeLabel", LabelRole::words, group);
    form->addRow(guaranteeLabel_);
    warningLabel_ = textLabel("warningLabel", LabelRole::warning, group);
    form->addRow(warningLabel_);
    // The number grid reports here too, although it is built earlier; its handlers read this
    // pointer only when a click arrives.
    choicesErrorLabel_ = textLabel("choicesErrorLabel", LabelRole::error, group);
    form->addRow(choicesErrorLabel_);
    return group;
}

void ChoicesPanel::connectControls() {
    connect(gameBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const auto& games = wheel::games();
        // Games are compared by address, so the document's game must point into wheel::games(). An
        // index of -1, which an empty box reports, must not reach the array.
        if (updating_ || index < 0 || &games[static_cast<std::size_t>(index)] == document_.choices().game) {
            return;
        }
        // What the game leaves out is set aside, and said by the window (StudioDocument::setAsideNote).
        document_.selectGame(games[static_cast<std::size_t>(index)]);
    });
    connect(clearButton_, &QPushButton::clicked, &document_, &StudioDocument::clearNumbers);
    // Enter in a spin box reports its value again: only a real change counts.
    connect(conditionBox_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!updating_ && value != document_.choices().condition) {
            document_.setCondition(value);
        }
    });
    connect(prizeBox_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!updating_ && value != document_.choices().prize) {
            document_.setPrize(value);
        }
    });
    connect(addGuaranteeButton_, &QPushButton::clicked, this, [this] {
        // The box keeps a guarantee as condition * 10 + prize, so "3 daca 4" is 43 and splits into
        // condition 4 and prize 3. This holds only while the prize has a single digit.
        const int code = alsoBox_->currentData().toInt();
        if (!document_.addGuarantee({code / 10, code % 10})) {
            choicesErrorLabel_->setText(QStringLiteral("Garantia %1 este deja aleasa").arg(alsoBox_->currentText()));
        }
    });
    connect(removeGuaranteeButton_, &QPushButton::clicked, this, [this] {
        // A row is also the index in the document's list, because showChoices adds the guarantees
        // in that order. Row -1 means nothing is selected.
        if (const int row = alsoList_->currentRow(); row >= 0) {
            document_.removeGuarantee(static_cast<std::size_t>(row));
        }
    });
}

void ChoicesPanel::showChoices() {
    const studio::Choices& choices = document_.choices();
    // Must be set before the first control is touched: the setters below emit the same signals as
    // the player's own changes, and halfway through the controls hold a mix of old and new
    // choices.
    updating_ = true;
    const auto& games = wheel::games();
    // The distance from the start of the array is the index, which is valid only for a pointer
    // into that array.
    gameBox_->setCurrentIndex(static_cast<int>(choices.game - games.data()));
    for (int number = 1; number <= 49; ++number) {
        QToolButton* button = numberButtons_[static_cast<std::size_t>(number - 1)];
        button->setVisible(number <= choices.game->highest);
        button->setChecked(std::binary_search(choices.numbers.begin(), choices.numbers.end(), number));
        const bool key = std::binary_search(choices.keys.begin(), choices.keys.end(), number);
        // A style sheet rule on a property is not applied again when the property changes, so the
        // button has to be unpolished and polished. This is done only for buttons whose key state
        // changed; one without the property yet counts as not a key.
        if (button->property("key").toBool() != key) {
            button->setProperty("key", key);
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
    }
    // The range comes before the value, because a spin box cuts a value to its current range: a
    // condition of 6 would end as 5 if the last game drew 5.
    conditionBox_->setRange(1, choices.game->drawn);
    conditionBox_->setValue(choices.condition);
    // A ticket cannot match more numbers than are drawn from the player's, nor more than it holds:
    // with condition 6 and tickets of 5 the highest prize is 5.
    prizeBox_->setRange(1, std::min(choices.condition, choices.game->ticketSize));
    prizeBox_->setValue(choices.prize);
    // The game's guarantees; the one picked stays picked ("3 daca 4", the one asked most, at first).
    const QVariant picked = alsoBox_->count() > 0 ? alsoBox_->currentData() : QVariant(4 * 10 + 3);
    // The picked code had to be read before this, since clearing drops the entries and their data.
    alsoBox_->clear();
    for (const wheel::Guarantee g : studio::possibleGuarantees(*choices.game)) {
        alsoBox_->addItem(qText(wheel::shortGuaranteeText(g)), g.condition * 10 + g.prize);
    }
    // findData gives -1 when the new game lacks the picked guarantee, and then the first entry is
    // taken.
    alsoBox_->setCurrentIndex(std::max(0, alsoBox_->findData(picked)));
    const int row = alsoList_->currentRow();
    alsoList_->clear();
    for (const wheel::Guarantee g : choices.also) {
        alsoList_->addItem(qText(wheel::shortGuaranteeText(g)));
    }
    // Keeps the selection near a removed entry: deleting row 2 of three leaves two entries, and
    // min(2, 1) selects row 1. An empty list gives -1, no selection.
    alsoList_->setCurrentRow(std::min(row, alsoList_->count() - 1));
    removeGuaranteeButton_->setEnabled(!choices.also.empty() && !busy_);
    // Cleared only after the last input control is set; what follows mostly writes labels.
    updating_ = false;
    countLabel_->setText(choices.keys.empty()
                             ? QStringLiteral("Numere alese: %1 (cel mult 30)").arg(choices.numbers.size())
                             : QStringLiteral("Numere alese: %1, din care %2 (cel mult 30)")
                                   .arg(choices.numbers.size())
                                   .arg(quantity(static_cast<std::int64_t>(choices.keys.size()), "cheie", "chei")));
    QString guarantee = qText(wheel::guaranteesText(studio::parametersOf(choices), wheel::GuaranteeWords::playersNumbers));
    if (!choices.keys.empty()) {
        // Keys make the guarantee conditional, so the sentence has to say that it holds only when
        // every key is drawn.
        guarantee += QStringLiteral(", cand se extrag toate cheile (%1); altfel nicio garantie")
                         .arg(qText(wheel::joinNumbers(choices.keys, ", ")));
    }
    guaranteeLabel_->setText(guarantee);
    warningLabel_->setText(qText(studio::guaranteeWarnings(choices)));
    warningLabel_->setVisible(!warningLabel_->text().isEmpty());
    // Replaces any refusal written earlier, often with an empty text, because the choices it spoke
    // of have changed.
    choicesErrorLabel_->setText(qText(studio::choicesError(choices)));
    jokerField_->showChoices();
}

// A job starts from the choices as they are: a refusal said earlier
// ("... este deja aleasa") is stale by then.
void ChoicesPanel::setBusy(bool busy) {
    busy_ = busy;
    if (busy) {
        choicesErrorLabel_->setText(qText(studio::choicesError(document_.choices())));
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{gameBox_, conditionBox_, prizeBox_, clearButton_, alsoList_,
                                                           alsoBox_, addGuaranteeButton_}) {
        widget->setEnabled(!busy);
    }
    for (QToolButton* button : numberButtons_) {
        button->setEnabled(!busy);
    }
    // The same rule as in showChoices, repeated because either may run last: there must be a
    // further guarantee to remove and no job running.
    removeGuaranteeButton_->setEnabled(!busy && !document_.choices().also.empty());
}

void ChoicesPanel::showError(const QString& text) { choicesErrorLabel_->setText(text); }
