#pragma once

// The wheel on one page to keep: the game, the player's numbers (keys,
// Joker numbers), each guarantee in words and what it means in prizes, the
// tickets and what a draw costs, the chance of each category at a draw and,
// when the categories' amounts are given, the expected return of a draw.
// The PDF's first page (slips.h), and Fisier > Rezumat alone: a PDF or a
// printed page.

#include "wheels/player/document/document.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRect;

struct SummaryLine {
    enum class Kind { title, heading, line, note };
    Kind kind = Kind::line;
    QString text;
};

// The page's lines, in order. The cost at the wheel's price (the default
// price when the wheel says none).
std::vector<SummaryLine> summaryLines(const wheel::WheelDocument& wheel);

// The lines painted from the top of `area`, wrapped within it, in sizes
// taken from its width (as the slips take theirs).
void paintSummary(QPainter& painter, const QRect& area, const wheel::WheelDocument& wheel);

// The summary alone, on one page of `device`; false when the painter could
// not finish.
bool paintSummaryPage(QPagedPaintDevice& device, const wheel::WheelDocument& wheel);

// The summary alone as an A4 PDF, or nothing when painting failed.
std::optional<QByteArray> summaryPdf(const wheel::WheelDocument& wheel);
