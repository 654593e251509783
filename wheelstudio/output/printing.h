#pragma once

// Printing with Qt's print dialog: to a printer, or to a file, which is
// then a PDF written as the export writes it (output/exports.h).

#include "wheelstudio/model/prompts.h"

#include <QString>

#include <functional>

// Printing to a file: the file proposed, `name`.pdf in a folder that exists
// (where the player last chose a file, else the documents folder, else home).
QString printFileProposal(const QString& name);

// Asks where to print in Qt's dialog, then prints: `paint` draws every page
// and returns whether the painter finished well; `name` names the print job
// and the file proposed for printing to one.
PrintResult printWithDialog(QWidget* parent, const QString& name, const std::function<bool(QPagedPaintDevice&)>& paint);
