#pragma once

// What the dialogs that offer rows to take share: a read-only table whose
// rows are picked one at a time, the buttons under it, and a guarantee as
// their rows name it.

#include "wheels/cover/cover.h"
#include "wheels/player/games/game.h"

#include <QString>
#include <QStringList>

class QDialog;
class QDialogButtonBox;
class QPushButton;
class QTableWidget;
class QWidget;

// A table with `headers`, rows picked whole and one at a time, never
// edited, its columns as wide as their contents and the last taking the rest.
QTableWidget* pickTable(const QStringList& headers, QWidget* parent);

// "Inchide" (Escape closes too) with `take` beside it, for `dialog`, which
// the box closes. `take` starts disabled: nothing is picked yet.
QDialogButtonBox* takeOrClose(QDialog* dialog, QPushButton* take);

// "3 daca 4", marked when a ticket with that many of the numbers drawn wins
// nothing in `game`: "3 daca 4 (fara premiu)" in Loto 5/40, "2 daca 5
// (premiu numai cu Joker)" in Loto Joker (wheels/player/sources/budget.h).
QString guaranteeWithPrize(const wheel::Game& game, wheel::Guarantee guarantee);
