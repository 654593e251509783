#pragma once

// The wheel on paper: play slips, three a row, as many pages as it takes,
// printed or written as a PDF. Every page starts with a header naming the
// game, the player's numbers and every guarantee; the slips start below it,
// laid out by the measured heights of the texts, so no text runs into
// another whatever the fonts, the page size or the resolution. A last page
// holds what the whole wheel wins for each count of the player's numbers
// drawn (wheelstudio/model/wheeltexts.h), and ends with what the wheel is:
// its guarantees, the cost of a draw and the game's categories.

#include "wheels/player/document/document.h"

#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;

// The header's lines, the same on every page but its first line's page
// number: the game and the count of tickets, the player's numbers (or
// positions), the keys, each guarantee.
QStringList slipsHeader(const wheel::WheelDocument& wheel, int page, int pages);

// The lines the last page ends with: "Garantia: ..." (every guarantee in
// the player's words), "Costul unei extrageri: 6 variante x 7,00 lei =
// 42,00 lei." (the tickets alone when the wheel has no price) and
// "Categoriile Loto 6/49: categoria I (6 din 6), ...".
QStringList slipsClosing(const wheel::WheelDocument& wheel);

// Where everything goes on a page, in the device's pixels.
struct SlipsLayout {
    QFont titleFont, font, numbersFont;
    std::vector<QRect> headerLines;   // one per line of slipsHeader, word-wrapped within it
    std::vector<QRect> boxes;         // the slips of a full page, row by row
    QRect labelArea;                  // in a box, relative to its top left: "Varianta N"
    QRect numbersArea;                // ... and its numbers, below the label, in cells:
    QSize numberCell;                 // one number, right-aligned, with room for a space before it
    int cellsPerRow = 1;
    std::size_t perPage() const { return boxes.size(); }
    int pages(std::size_t tickets) const;
};

// The part of a page the slips use: the page less a margin of a twentieth
// of its width all round.
QRect slipsArea(const QRect& page);

// The layout of the wheel's pages on `device` (a printer or a PDF writer),
// inside `area`; measured with the device's own font metrics.
SlipsLayout layoutSlips(const QPaintDevice& device, const QRect& area, const wheel::WheelDocument& wheel);

// Draws every page of the wheel's slips; false when the painter could not
// finish (a full disk, a printer that failed).
bool paintSlips(QPagedPaintDevice& device, const wheel::WheelDocument& wheel);

// The PDF `paint` draws, in memory, or nothing when painting failed.
std::optional<QByteArray> renderPdf(const QPageLayout& layout, int resolution,
                                    const std::function<bool(QPagedPaintDevice&)>& paint);

// The wheel's slips as an A4 PDF, or nothing when painting failed.
std::optional<QByteArray> slipsPdf(const wheel::WheelDocument& wheel);
