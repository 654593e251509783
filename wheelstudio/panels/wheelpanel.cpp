/*
 * Shows the document's wheel as a line of text above a table of tickets. The panel reads the
 * document when describe() or showTickets() is called and does not watch it, so both are needed
 * after the wheel changes. Draw results pass straight to the ticket model, which sorts the rows.
 * They must fit the tickets last given by showTickets(), which also drops any earlier draw.
 */
#include "wheelstudio/panels/wheelpanel.h"

#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/panels/ticketmodel.h"

#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/games/words.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

#include <bit>

// The document is held by reference and must outlive the panel. The model, label and table have
// the panel as parent, which deletes them.
WheelPanel::WheelPanel(const StudioDocument& document, QWidget* parent)
    : QWidget(parent), document_(document), ticketModel_(new TicketModel(this)), wheelLabel_(new QLabel(this)),
      ticketTable_(new QTableView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    wheelLabel_->setObjectName(QStringLiteral("wheelLabel"));
    wheelLabel_->setWordWrap(true);
    layout->addWidget(wheelLabel_);
    ticketTable_->setObjectName(QStringLiteral("ticketTable"));
    ticketTable_->setModel(ticketModel_);
    ticketTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Takes the width its text needs, while the first column stretches over the rest.
    ticketTable_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Fixed rows: a wheel of 593,775 tickets costs what a small one costs.
    ticketTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ticketTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ticketTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ticketTable_->setToolTip(QStringLiteral("Variantele desfasuratei, cu numerele tale"));
    layout->addWidget(ticketTable_, 1);
}

// Builds the guarantee and size texts first, then picks the sentence by how the wheel fits the
// present choices.
void WheelPanel::describe(const QString& note) {
    const wheel::WheelDocument& wheel = document_.wheel();
    const studio::WheelFit fit = studio::fitOf(wheel, document_.choices());
    QString guarantee = qText(wheel::guaranteesText(wheel.parameters, wheel::GuaranteeWords::playersNumbers));
    if (wheel.keys != 0) {
        QStringList keys;
        // Walks the set bits from the lowest: keys 101 in binary are positions 0 and 2, named 1
        // and 3 without numbers, or by the numbers at those indexes.
        for (wheel::TicketMask rest = wheel.keys; rest != 0; rest &= rest - 1) {
            const auto position = static_cast<std::size_t>(std::countr_zero(rest));
            keys << QString::number(wheel.numbers.empty() ? static_cast<int>(position) + 1 : wheel.numbers[position]);
        }
        guarantee += QStringLiteral(", cand se extrag toate cheile (%1)").arg(keys.join(QStringLiteral(", ")));
    }
    const QString size = quantity(static_cast<std::int64_t>(wheel.tickets.size()), "varianta", "variante");
    QString text;
    switch (fit) {
    case studio::WheelFit::none:
        // Without a wheel to describe, the note is the whole line; that is why it is not added
        // again below.
        text = note;
        break;
    case studio::WheelFit::current:
        text = QStringLiteral("Desfasurata: %1, %2.").arg(size, guarantee);
        break;
    case studio::WheelFit::needsNumbers:
        // The place %3 stands twice and one arg() fills both: with 10 played, the text says
        // positions 1..10 and asks for 10 numbers.
        text = QStringLiteral("Desfasurata: %1, %2. Pozitiile 1..%3 asteapta numerele tale: alege %3 numere si "
                              "desfasurata le ia in ordine crescatoare.")
                   .arg(size, guarantee)
                   .arg(wheel.parameters.played);
        break;
    case studio::WheelFit::earlierChoice:
        // The wheel's own game and count are named here, since the present choices may differ from
        // them.
        text = QStringLiteral("Desfasurata de mai jos (%1, %2, %3, %4) este facuta pentru alegerea de dinainte; "
                              "apasa Genereaza sau Optimizeaza pentru una noua.")
                   .arg(size, gameName(*wheel.game), quantity(wheel.parameters.played, "numar", "numere"), guarantee);
        break;
    }
    if (fit != studio::WheelFit::none && !note.isEmpty()) {
        text += u' ' + note;
    }
    wheelLabel_->setText(text);
}

void WheelPanel::showTickets() {
    const wheel::WheelDocument& wheel = document_.wheel();
    // The model takes its lists by value and so keeps its own copy of the tickets, but the game is
    // passed by reference: wheel.game must not be null.
    ticketModel_->setWheel(wheel.tickets, wheel.numbers, *wheel.game, wheel.keys, wheel.jokers);
}

void WheelPanel::showDraw(const std::vector<int>& matches, const std::vector<int>& categories) {
    ticketModel_->setDraw(matches, categories);
    // After the sort the best tickets are in the first rows, which a table scrolled down would not
    // show.
    ticketTable_->scrollToTop();
}

void WheelPanel::clearDraw() { ticketModel_->clearDraw(); }
