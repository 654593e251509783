/*
 * Builds the widgets shared by dialogs that offer rows to take, and words a guarantee for such a
 * row. The table comes back without rows and the take button disabled, so filling the one and
 * enabling the other are left to the caller.
 */
#include "wheelstudio/dialogs/dialogparts.h"

#include "wheelstudio/model/texts.h"

#include "wheels/player/games/words.h"
#include "wheels/player/sources/budget.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

QTableWidget* pickTable(const QStringList& headers, QWidget* parent) {
    // The columns must exist before the labels are set, as labels land only on existing columns.
    // An empty list gives a table without columns, for a caller that sets them later.
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QDialogButtonBox* takeOrClose(QDialog* dialog, QPushButton* take) {
    take->setObjectName(QStringLiteral("takeButton"));
    take->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Inchide")); // Escape closes too; Alt+I takes
    // ActionRole keeps a click on `take` from accepting or rejecting the dialog, so the caller
    // connects what taking does.
    buttons->addButton(take, QDialogButtonBox::ActionRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QString guaranteeWithPrize(const wheel::Game& game, wheel::Guarantee guarantee) {
    const QString text = qText(wheel::shortGuaranteeText(guarantee));
    // Unmarked when the match wins by itself; otherwise the Joker decides which mark follows.
    if (wheel::winsAPrize(game, guarantee)) {
        return text;
    }
    return text + (wheel::winsWithTheJoker(game, guarantee) ? QStringLiteral(" (premiu numai cu Joker)")
                                                            : QStringLiteral(" (fara premiu)"));
}
