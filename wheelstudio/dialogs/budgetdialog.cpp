#include "wheelstudio/dialogs/budgetdialog.h"

#include "wheelstudio/dialogs/dialogparts.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/panels/labels.h"
#include "wheelstudio/panels/moneybox.h"

#include "wheels/core/numbertext.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/games/words.h"
#include "wheels/player/money/money.h"
#include "wheels/player/sources/library.h"
#include "wheels/player/sources/wheelstore.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString guaranteeText(wheel::Guarantee g) { return qText(wheel::shortGuaranteeText(g)); }

enum Column { guaranteeColumn, countColumn, ticketsColumn, costColumn, sourceColumn, fitColumn, columns };

} // namespace

studio::Choices choicesForCell(const studio::Choices& choices, const wheel::CoverParameters& cell) {
    studio::Choices taken = choices;
    taken.numbers = wheel::lowestNumbers(taken.numbers, static_cast<std::size_t>(cell.played));
    taken.condition = cell.condition;
    taken.prize = cell.prize;
    taken.also.clear();
    taken.keys.clear(); // the budget's wheels have none
    return taken;
}

BudgetDialog::BudgetDialog(const studio::Choices& choices, wheel::Bani price, QWidget* parent)
    : QDialog(parent), choices_(choices), price_(price),
      job_([](const BudgetQuestion& q, const JobRun&, const std::function<void(int)>&) {
          const wheel::CellLookUp lookUp = wheel::wheelsAtHand(wheel::libraryDirectory(), wheel::playerWheelFolder());
          Answered reply{wheel::budgetAnswer(q.request, lookUp), q.everything, std::nullopt, false};
          const wheel::BudgetRequest& r = q.request;
          const bool nothingFits = std::none_of(reply.answer.cells.begin(), reply.answer.cells.end(),
                                                [](const wheel::BudgetCell& c) { return c.strongest; });
          if (nothingFits && r.fewestPlayed == r.mostPlayed && r.mostPlayed > r.game->ticketSize) {
              // What "Programul alege cate numere joc" would find, for the hint.
              wheel::BudgetRequest fewer = r;
              fewer.fewestPlayed = r.game->ticketSize;
              fewer.mostPlayed = r.mostPlayed - 1;
              reply.fewerAsked = true;
              for (const wheel::BudgetCell& cell : wheel::budgetAnswer(fewer, lookUp).cells) {
                  if (cell.strongest && (!reply.fewer || cell.parameters.played > reply.fewer->parameters.played)) {
                      reply.fewer = cell; // the guarantees come strongest first: the first at each count
                  }
              }
          }
          return reply;
      }) {
    setWindowTitle(QStringLiteral("Ce cumpara bugetul"));
    const wheel::Game& game = *choices_.game;
    const int picked = static_cast<int>(choices_.numbers.size());
    const bool hasNumbers = picked >= game.ticketSize;

    leiButton_ = new QRadioButton(QStringLiteral("&Suma pe extragere:"), this);
    leiButton_->setChecked(true);
    leiBox_ = new MoneyBox(0, 1'000'000'000, this); // up to 10.000.000,00 lei
    leiBox_->setObjectName(QStringLiteral("leiBox"));
    leiBox_->setValue(10'000);
    ticketsButton_ = new QRadioButton(QStringLiteral("sau &variante:"), this);
    ticketsBox_ = new QSpinBox(this);
    ticketsBox_->setObjectName(QStringLiteral("ticketsBox"));
    ticketsBox_->setRange(0, 1'000'000);
    ticketsBox_->setValue(14);
    ticketsBox_->setEnabled(false);
    countBox_ = new QSpinBox(this);
    countBox_->setObjectName(QStringLiteral("countBox"));
    countBox_->setRange(game.ticketSize, studio::maxNumbers);
    countBox_->setValue(hasNumbers ? picked : std::max(game.ticketSize, 15));
    countBox_->setEnabled(!hasNumbers);
    countBox_->setToolTip(hasNumbers ? QStringLiteral("Numerele alese pe grila")
                                     : QStringLiteral("Cate numere joci; le alegi apoi pe grila"));
    chooseBox_ = new QCheckBox(QStringLiteral("Programul &alege cate numere joc (pana la toate)"), this);
    chooseBox_->setObjectName(QStringLiteral("chooseBox"));
    everythingBox_ = new QCheckBox(QStringLiteral("Arata &tot: fiecare numar de numere si garantiile fara premiu"), this);
    everythingBox_->setObjectName(QStringLiteral("everythingBox"));

    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(leiButton_);
    amountRow->addWidget(leiBox_);
    amountRow->addSpacing(12);
    amountRow->addWidget(ticketsButton_);
    amountRow->addWidget(ticketsBox_);
    amountRow->addStretch(1);
    auto* countRow = new QHBoxLayout;
    auto* countTitle = new QLabel(QStringLiteral("&Numere jucate:"), this);
    countTitle->setBuddy(countBox_);
    countRow->addWidget(countTitle);
    countRow->addWidget(countBox_);
    countRow->addStretch(1);

    summaryLabel_ = textLabel("summaryLabel", LabelRole::words, this);
    table_ = pickTable({QStringLiteral("Garantia"), QStringLiteral("Numere"), QStringLiteral("Variante"),
                        QStringLiteral("Cost"), QStringLiteral("De unde"), QString()},
                       this);
    table_->setObjectName(QStringLiteral("budgetTable"));
    auto* legend = new QLabel(
        QStringLiteral("<b>Cea mai tare</b>: incape, aduce un premiu si nu o cuprinde nicio alta care incape. "
                       "O desfasurata pentru mai multe numere, cu o garantie care o implica pe alta (3 daca 4 pe "
                       "3 daca 5), o cuprinde. Variantele sunt ale celei mai mici desfasurate pe care o ai (a ta, "
                       "din biblioteca sau cea lacoma); \"&gt;=\" e cel mai mic numar posibil, pentru una "
                       "nefacuta. Pretul unei variante: %1, din Verifica.")
            .arg(moneyText(price_)),
        this);
    legend->setWordWrap(true);

    takeButton_ = new QPushButton(QStringLiteral("&Ia-o si genereaza"), this);
    QDialogButtonBox* buttons = takeOrClose(this, takeButton_);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("<b>%1</b>, %2")
                                 .arg(gameName(game),
                                      hasNumbers ? quantity(picked, "numar ales", "numere alese")
                                                 : QStringLiteral("numerele le alegi pe grila")),
                             this);
    layout->addWidget(intro);
    layout->addLayout(amountRow);
    layout->addLayout(countRow);
    layout->addWidget(chooseBox_);
    layout->addWidget(everythingBox_);
    layout->addWidget(summaryLabel_);
    layout->addWidget(table_, 1);
    layout->addWidget(legend);
    layout->addWidget(buttons);

    connect(takeButton_, &QPushButton::clicked, this, &BudgetDialog::take);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &BudgetDialog::selectionChanged);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &BudgetDialog::take);
    connect(leiButton_, &QRadioButton::toggled, this, [this](bool lei) {
        leiBox_->setEnabled(lei);
        ticketsBox_->setEnabled(!lei);
        ask();
    });
    connect(leiBox_, &QSpinBox::valueChanged, this, &BudgetDialog::ask);
    connect(ticketsBox_, &QSpinBox::valueChanged, this, &BudgetDialog::ask);
    connect(countBox_, &QSpinBox::valueChanged, this, &BudgetDialog::ask);
    connect(chooseBox_, &QCheckBox::toggled, this, &BudgetDialog::ask);
    connect(everythingBox_, &QCheckBox::toggled, this, &BudgetDialog::ask);
    connect(&job_, &BackgroundJob::finished, this, [this] { showAnswer(job_.result()); });
    resize(640, 560);
    ask();
}

BudgetQuestion BudgetDialog::question() const {
    BudgetQuestion q;
    wheel::BudgetRequest& r = q.request;
    r.game = choices_.game;
    r.price = std::max<wheel::Bani>(price_, 1);
    r.mostTickets = leiButton_->isChecked() ? wheel::ticketsFor(leiBox_->value(), r.price)
                                            : ticketsBox_->value();
    r.mostPlayed = countBox_->value();
    r.fewestPlayed = chooseBox_->isChecked() ? r.game->ticketSize : r.mostPlayed;
    q.everything = everythingBox_->isChecked();
    return q;
}

// The newest question wins: an answer worked out meanwhile for an older one
// is not shown.
void BudgetDialog::ask() {
    job_.request(question());
    summaryLabel_->setText(QStringLiteral("Caut desfasuratele..."));
    takeButton_->setEnabled(false); // the rows are of the earlier question
}

void BudgetDialog::showAnswer(const Answered& reply) {
    answer_ = reply.answer;
    const bool everythingShown = reply.everything;
    const wheel::BudgetAnswer& a = *answer_;
    const wheel::BudgetRequest& r = a.request;
    const bool choosing = r.fewestPlayed != r.mostPlayed;
    shownCells_.clear();
    if (everythingShown) {
        shownCells_ = a.cells;
    } else if (choosing) {
        for (const auto& [g, cell] : wheel::mostNumbersPerGuarantee(a)) {
            if (cell && cell->winsAPrize) {
                shownCells_.push_back(*cell);
            }
        }
    } else {
        std::copy_if(a.cells.begin(), a.cells.end(), std::back_inserter(shownCells_),
                     [](const wheel::BudgetCell& c) { return c.winsAPrize; });
    }
    const auto strongest = std::count_if(a.cells.begin(), a.cells.end(), [](const auto& c) { return c.strongest; });
    QString verdict = QStringLiteral("Cele mai tari care incap sunt ingrosate.");
    if (strongest == 0) {
        verdict = QStringLiteral("Nicio garantie cu premiu nu incape.");
        if (reply.fewer) {
            const wheel::BudgetCell& cell = *reply.fewer;
            verdict = QStringLiteral("Nicio garantie cu premiu nu incape la %1. Cu mai putine numere incape: %2 la %3 "
                                     "(%4, %5); bifeaza \"Programul alege cate numere joc\".")
                          .arg(quantity(r.mostPlayed, "numar", "numere"), guaranteeText(cell.guarantee()),
                               quantity(cell.parameters.played, "numar", "numere"),
                               quantity(cell.tickets(), "varianta", "variante"), moneyText(wheel::cellCost(a, cell)));
        } else if (reply.fewerAsked) {
            verdict = QStringLiteral("Nicio garantie cu premiu nu incape, nici cu mai putine numere.");
        }
    }
    summaryLabel_->setText(
        QStringLiteral("Cel mult %1 de %2 (%3).%4 %5")
            .arg(quantity(r.mostTickets, "varianta", "variante"), moneyText(r.price), moneyText(r.mostTickets * r.price),
                 choosing && !everythingShown ? QStringLiteral(" Pentru fiecare garantie, cele mai multe numere care incap.")
                                               : QString(),
                 verdict));
    table_->setRowCount(static_cast<int>(shownCells_.size()));
    int firstStrongest = -1;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const wheel::BudgetCell& cell = shownCells_[static_cast<std::size_t>(row)];
        const QString tickets = (cell.wheel ? QString() : QStringLiteral(">= ")) +
                                groupedNumber(cell.tickets());
        const QString cost = (cell.wheel ? QString() : QStringLiteral(">= ")) + moneyText(wheel::cellCost(a, cell));
        const QString fit = cell.strongest ? QStringLiteral("cea mai tare")
                            : cell.fits    ? QStringLiteral("incape")
                            : cell.wheel || cell.leastTickets > r.mostTickets ? QStringLiteral("peste buget")
                                                                              : QStringLiteral("nefacuta");
        const QStringList values{guaranteeWithPrize(*r.game, cell.guarantee()), QString::number(cell.parameters.played),
                                 tickets, cost,
                                 qText(wheel::sourceName(cell)), fit};
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem(values[column]);
            if (column == countColumn || column == ticketsColumn || column == costColumn) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            QFont font = item->font();
            font.setBold(cell.strongest);
            item->setFont(font);
            if (!cell.fits) {
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            }
            table_->setItem(row, column, item);
        }
        if (cell.strongest && firstStrongest < 0) {
            firstStrongest = row;
        }
    }
    if (firstStrongest >= 0) {
        table_->selectRow(firstStrongest);
    }
    selectionChanged();
    emit answered();
}

void BudgetDialog::selectionChanged() {
    const auto rows = table_->selectionModel()->selectedRows();
    const bool fits = !rows.isEmpty() && !job_.busy() && shownCells_[static_cast<std::size_t>(rows.front().row())].fits;
    takeButton_->setEnabled(fits);
}

void BudgetDialog::take() {
    const auto rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty() || !shownCells_[static_cast<std::size_t>(rows.front().row())].fits) {
        return;
    }
    emit chosen(choicesForCell(choices_, shownCells_[static_cast<std::size_t>(rows.front().row())].parameters));
    accept();
}
