#pragma once

// The wheel written as other programs take it: the calculator's format
// (positions only), a CSV of the numbers (wheels/core/csv.h: a first line
// naming the columns, "Numarul 1".."Numarul 6" and, with Joker numbers,
// "Joker"; then one ticket a line, its numbers ascending), the play slips as
// a PDF (slips.h). The
// document is none of these files. Each is written whole or not at all
// (filewrite.h); on failure, why, in the player's words, goes to `failure`.

#include "wheels/player/document/document.h"

#include <QByteArray>
#include <QString>

#include <optional>

bool exportWheelFile(const wheel::WheelDocument& wheel, const QString& path, QString& failure);
bool exportCsv(const wheel::WheelDocument& wheel, const QString& path, QString& failure);
bool exportPdf(const wheel::WheelDocument& wheel, const QString& path, QString& failure);

// A PDF painted in memory (nothing when painting failed), written to `path`.
bool writePdf(const std::optional<QByteArray>& pdf, const QString& path, QString& failure);
