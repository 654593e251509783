/*
 * Lists the library's ready-made wheels by game, guarantee and count of numbers, and hands the
 * chosen one over together with matching choices. The constructor builds the widgets and has a job
 * read the library; until that ends, the game box is disabled and loaded_ holds showEntries()
 * back. After that fillFilters() rebuilds the two filters from the chosen game's entries, and
 * showEntries() puts the matches into shown_, where an entry's index is its table row. take()
 * relies on that match, reads the wheel's file again and emits the result before closing.
 */
#include "wheelstudio/dialogs/librarydialog.h"

#include "wheelstudio/dialogs/dialogparts.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/panels/labels.h"

#include "wheels/core/numbertext.h"
#include "wheels/player/games/words.h"
#include "wheels/player/sources/budget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

// The last name is the number of columns and ends the filling loop. The order must match the
// headers in the constructor and the values in showEntries().
enum Column { guaranteeColumn, countColumn, ticketsColumn, knownColumn, costColumn, columns };

// The index is a place in the games' list, which the game box follows because it is filled in that
// order; -1 is not allowed. It returns a reference because games are compared by address in this
// code.
const wheel::Game& gameAt(int index) { return wheel::games()[static_cast<std::size_t>(index)]; }

} // namespace

// Works on a copy, so the caller's choices stay as they were. The game is switched first, and the
// wheel's guarantee is written afterwards over whatever selectGame() leaves.
TakenWheel takeLibraryWheel(const studio::Choices& choices, const wheel::Game& game, const wheel::LibraryWheel& ready) {
    TakenWheel taken{choices, {}};
    studio::Choices& c = taken.choices;
    if (c.game != &game) {
        studio::selectGame(c, game);
    }
    const int played = ready.parameters.played;
    // Too many numbers are cut to the first ones: 12 chosen for a wheel of 10 keep the first 10.
    // With 8 chosen, all 8 stay in the choices.
    if (static_cast<int>(c.numbers.size()) > played) {
        c.numbers.resize(static_cast<std::size_t>(played));
    }
    c.condition = ready.parameters.condition;
    c.prize = ready.parameters.prize;
    // The library's wheel is described by its parameters alone, so extra conditions and keys from
    // the earlier choices are dropped.
    c.also.clear();
    c.keys.clear();
    taken.wheel.game = &game;
    taken.wheel.parameters = wheel::CoverParameters{game.ticketSize, played, c.condition, c.prize};
    taken.wheel.tickets = ready.tickets;
    // The wheel gets the numbers when there is one for each it plays; 8 numbers for a wheel of 10
    // are not passed on to it.
    if (static_cast<int>(c.numbers.size()) == played) {
        taken.wheel.numbers = c.numbers;
    }
    return taken;
}

LibraryDialog::LibraryDialog(const studio::Choices& choices, const studio::TicketPrices& prices, QWidget* parent)
    : QDialog(parent), choices_(choices), prices_(prices),
      reader_([](int, const JobRun&, const std::function<void(int)>&) { return wheel::libraryWheels(); }) {
    setWindowTitle(QStringLiteral("Biblioteca de desfasurate"));
    gameBox_ = new QComboBox(this);
    gameBox_->setObjectName(QStringLiteral("gameBox"));
    for (const wheel::Game& game : wheel::games()) {
        gameBox_->addItem(gameName(game));
        // The boxes' signals are connected further down, so choosing the player's game here does
        // not start a refill.
        if (&game == choices_.game) {
            gameBox_->setCurrentIndex(gameBox_->count() - 1);
        }
    }
    guaranteeBox_ = new QComboBox(this);
    guaranteeBox_->setObjectName(QStringLiteral("guaranteeBox"));
    countBox_ = new QComboBox(this);
    countBox_->setObjectName(QStringLiteral("countBox"));
    auto* filters = new QHBoxLayout;
    const auto titled = [&](const QString& title, QWidget* box) {
        auto* label = new QLabel(title, this);
        // The letter after & in the title moves the focus to the box only through this link.
        label->setBuddy(box);
        filters->addWidget(label);
        filters->addWidget(box);
        filters->addSpacing(8);
    };
    titled(QStringLiteral("&Jocul:"), gameBox_);
    titled(QStringLiteral("&Garantia:"), guaranteeBox_);
    titled(QStringLiteral("&Numere:"), countBox_);
    filters->addStretch(1);

    summaryLabel_ = textLabel("summaryLabel", LabelRole::words, this);
    summaryLabel_->setText(QStringLiteral("Citesc biblioteca..."));
    table_ = pickTable({QStringLiteral("Garantia"), QStringLiteral("Numere"), QStringLiteral("Variante"),
                        QStringLiteral("Cea mai mica publicata"), QStringLiteral("Cost")},
                       this);
    table_->setObjectName(QStringLiteral("libraryTable"));
    takeButton_ = new QPushButton(QStringLiteral("&Ia-o"), this);
    QDialogButtonBox* buttons = takeOrClose(this, takeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(summaryLabel_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    connect(takeButton_, &QPushButton::clicked, this, &LibraryDialog::take);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &LibraryDialog::take);
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { takeButton_->setEnabled(!table_->selectionModel()->selectedRows().isEmpty()); });
    // Filters come first, since showEntries() reads its guarantee and count from them.
    connect(gameBox_, &QComboBox::currentIndexChanged, this, [this] {
        fillFilters();
        showEntries();
    });
    connect(guaranteeBox_, &QComboBox::currentIndexChanged, this, &LibraryDialog::showEntries);
    connect(countBox_, &QComboBox::currentIndexChanged, this, &LibraryDialog::showEntries);
    gameBox_->setEnabled(false);
    resize(600, 520);

    connect(&reader_, &BackgroundJob::finished, this, [this] {
        wheels_ = reader_.result();
        // Set before the calls below, because showEntries() returns at once without it.
        loaded_ = true;
        gameBox_->setEnabled(true);
        fillFilters();
        showEntries();
    });
    // The job's function ignores its arguments, so the 0 only starts it. Asked for after the
    // connection is made, so the end of the reading cannot be missed.
    reader_.request(0);
}

// The guarantees and counts the chosen game's library has, "toate" first;
// the player's count of numbers chosen when the library has it.
void LibraryDialog::fillFilters() {
    const wheel::Game& game = gameAt(gameBox_->currentIndex());
    const std::vector<wheel::LibraryEntry> entries = wheel::libraryEntries(game, wheels_);
    // Clearing a box and adding its first item both change the current index. Without the blockers
    // each change would refill the table from half-built filters; they last until the function
    // returns.
    const QSignalBlocker blockGuarantees(guaranteeBox_);
    const QSignalBlocker blockCounts(countBox_);
    guaranteeBox_->clear();
    countBox_->clear();
    // The -1 means no filter. As the first item in an emptied box, "toate" also becomes the
    // current one.
    guaranteeBox_->addItem(QStringLiteral("toate"), -1);
    countBox_->addItem(QStringLiteral("toate"), -1);
    std::vector<wheel::Guarantee> guarantees;
    std::set<int> counts;
    for (const wheel::LibraryEntry& e : entries) {
        const wheel::Guarantee g{e.parameters.condition, e.parameters.prize};
        // Guarantees keep the order in which the entries first show them, each once; the set below
        // sorts the counts upward.
        if (std::find(guarantees.begin(), guarantees.end(), g) == guarantees.end()) {
            guarantees.push_back(g);
        }
        counts.insert(e.parameters.played);
    }
    for (const wheel::Guarantee g : guarantees) {
        // Condition and prize packed into one number: 4 and 3 give 43. This stays unique while the
        // prize is a single digit, and showEntries() has to build the same number to find its
        // matches.
        guaranteeBox_->addItem(guaranteeWithPrize(game, g), g.condition * 10 + g.prize);
    }
    for (const int count : counts) {
        countBox_->addItem(QString::number(count), count);
    }
    if (&game == choices_.game) {
        // findData() gives -1 when the library has no wheel for that many numbers, and max() turns
        // this into index 0, "toate".
        const int ownCount = countBox_->findData(static_cast<int>(choices_.numbers.size()));
        countBox_->setCurrentIndex(std::max(ownCount, 0));
    }
}

void LibraryDialog::showEntries() {
    if (!loaded_) {
        return;
    }
    const wheel::Game& game = gameAt(gameBox_->currentIndex());
    const int guarantee = guaranteeBox_->currentData().toInt();
    const int count = countBox_->currentData().toInt();
    shown_.clear();
    for (const wheel::LibraryEntry& e : wheel::libraryEntries(game, wheels_)) {
        // Both filters must agree: 43 with a count of 10 lets through wheels of condition 4, prize
        // 3 and 10 numbers, while -1 on either side accepts everything there.
        if ((guarantee < 0 || guarantee == e.parameters.condition * 10 + e.parameters.prize) &&
            (count < 0 || count == e.parameters.played)) {
            shown_.push_back(e);
        }
    }
    const wheel::Bani price = prices_.of(game);
    table_->setRowCount(static_cast<int>(shown_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const wheel::LibraryEntry& e = shown_[static_cast<std::size_t>(row)];
        // In the order of Column. A wheel without a published best shows a dash, and the cost is
        // its tickets times the price of one.
        const QStringList values{guaranteeWithPrize(game, {e.parameters.condition, e.parameters.prize}),
                                 QString::number(e.parameters.played), groupedNumber(e.tickets),
                                 e.bestKnown ? groupedNumber(*e.bestKnown) : QStringLiteral("-"),
                                 moneyText(e.tickets * price)};
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem(values[column]);
            if (column != guaranteeColumn) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            table_->setItem(row, column, item);
        }
    }
    summaryLabel_->setText(QStringLiteral("%1 la %2, varianta %3. Una luata devine desfasurata ferestrei, cu "
                                          "garantia si numarul ei de numere.")
                               .arg(quantity(static_cast<std::int64_t>(shown_.size()), "desfasurata gata facuta",
                                             "desfasurate gata facute"),
                                    gameName(game), moneyText(price)));
    if (!shown_.empty()) {
        table_->selectRow(0);
    }
    // Set outright, because no selection signal comes when the first row was already selected.
    takeButton_->setEnabled(!shown_.empty());
    emit answered();
}

void LibraryDialog::take() {
    const auto rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    // A row is an index into shown_ as long as the table keeps the order it was filled in.
    const wheel::LibraryEntry& entry = shown_[static_cast<std::size_t>(rows.front().row())];
    // Read again and checked exactly: the listing read the files as they stand.
    wheel::LibraryWheel ready{entry.parameters, wheel::libraryWheel(entry.parameters)};
    // No tickets means the second reading failed. The dialog stays open with the reason in the
    // summary, and another wheel can be picked.
    if (ready.tickets.empty()) {
        summaryLabel_->setText(QStringLiteral("Fisierul desfasuratei %1 din biblioteca nu se mai poate citi sau nu "
                                              "respecta garantia: alege alta.")
                                   .arg(qText(wheel::libraryFileName(entry.parameters))));
        return;
    }
    // The box still names this entry's game, since changing it refills the table. The wheel is
    // sent before accept() closes the dialog.
    emit taken(takeLibraryWheel(choices_, gameAt(gameBox_->currentIndex()), ready));
    accept();
}
