#pragma once

// What the dialogs that offer rows to take share: a read-only table whose
// rows are picked one at a time, and the buttons under it.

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
