#pragma once

// The wheel on paper: play slips, three a row, as many pages as it takes,
// printed or written as a PDF.

#include "wheels/player/document.h"

#include <QByteArray>
#include <QPageLayout>

#include <functional>
#include <optional>

class QPagedPaintDevice;

// Draws every page of the wheel's slips; false when the painter could not
// finish (a full disk, a printer that failed).
bool paintSlips(QPagedPaintDevice& device, const wheel::WheelDocument& wheel);

// The PDF `paint` draws, in memory, or nothing when painting failed.
std::optional<QByteArray> renderPdf(const QPageLayout& layout, int resolution,
                                    const std::function<bool(QPagedPaintDevice&)>& paint);

// The wheel's slips as an A4 PDF, or nothing when painting failed.
std::optional<QByteArray> slipsPdf(const wheel::WheelDocument& wheel);
