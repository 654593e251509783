#include "slips.h"

#include "prompts.h"
#include "safewrite.h"

#include "wheels/core/text.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/players.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>

bool paintSlips(QPagedPaintDevice& device, const wheel::WheelDocument& wheel) {
    QPainter painter(&device);
    if (!painter.isActive()) {
        return false;
    }
    const QRect page = painter.viewport();
    const int margin = page.width() / 20;
    const QRect area = page.adjusted(margin, margin, -margin, -margin);
    QFont titleFont = painter.font();
    titleFont.setPixelSize(std::max(10, area.width() / 45));
    QFont font = titleFont;
    font.setPixelSize(std::max(8, area.width() / 55));
    QFont numbersFont = font;
    numbersFont.setBold(true);
    numbersFont.setPixelSize(font.pixelSize() * 5 / 4);
    const int columns = 3;
    const int gap = font.pixelSize();          // between boxes
    const int padding = font.pixelSize() / 2;  // inside a box
    const int boxWidth = area.width() / columns;
    const int boxHeight = font.pixelSize() * 4 + gap;
    const int titleHeight = titleFont.pixelSize() * 3;
    const int rows = std::max(1, (area.height() - titleHeight) / boxHeight);
    const std::size_t perPage = static_cast<std::size_t>(rows * columns);
    const auto& tickets = wheel.tickets;
    for (std::size_t first = 0; first < tickets.size(); first += perPage) {
        if (first > 0) {
            device.newPage();
        }
        painter.setFont(titleFont);
        painter.drawText(QRect(area.left(), area.top(), area.width(), titleHeight), Qt::AlignLeft | Qt::TextWordWrap,
                         QStringLiteral("%1 variante · %2 · pagina %3")
                             .arg(tickets.size())
                             .arg(QString::fromStdString(
                                 wheel::guaranteesText(wheel.parameters, wheel::GuaranteeWords::playersNumbers)))
                             .arg(first / perPage + 1));
        for (std::size_t i = first; i < std::min(tickets.size(), first + perPage); ++i) {
            const int slot = static_cast<int>(i - first);
            const QRect box(area.left() + (slot % columns) * boxWidth,
                            area.top() + titleHeight + (slot / columns) * boxHeight, boxWidth - gap, boxHeight - gap);
            painter.drawRect(box);
            const QRect inside = box.adjusted(padding, padding, -padding, -padding);
            painter.setFont(font);
            painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Varianta %1").arg(i + 1));
            painter.setFont(numbersFont);
            const std::string numbers =
                wheel.numbers.empty() ? wheel::ticketText(tickets[i])
                                      : wheel::joinNumbers(wheel::ticketNumbers(tickets[i], wheel.numbers), " ");
            painter.drawText(inside, Qt::AlignLeft | Qt::AlignBottom, QString::fromStdString(numbers).trimmed());
        }
    }
    return painter.end();
}

std::optional<QByteArray> renderPdf(const QPageLayout& layout, int resolution,
                                    const std::function<bool(QPagedPaintDevice&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(resolution);
        writer.setTitle(programTitle);
        if (!paint(writer)) {
            return std::nullopt;
        }
    }
    return buffer.data();
}

std::optional<QByteArray> slipsPdf(const wheel::WheelDocument& wheel) {
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return renderPdf(a4, 1200, [&wheel](QPagedPaintDevice& device) { return paintSlips(device, wheel); });
}

PrintResult DialogStudioPrompts::print(QWidget* parent, const std::function<bool(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a file proposes the player's documents folder, not the
    // folder the program happened to start in.
    printer.setDocName(QStringLiteral("desfasurata"));
    printer.setOutputFileName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                              QStringLiteral("/desfasurata.pdf"));
    printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing to a file is a PDF written as the export writes it.
        const QString path = printer.outputFileName();
        const auto pdf = renderPdf(printer.pageLayout(), printer.resolution(), paint);
        QString failure = QStringLiteral("nu am putut desena paginile");
        if (!pdf || !writeSafely(path, *pdf, failure)) {
            return {false, QStringLiteral("Nu am putut scrie %1: %2").arg(path, failure), {}};
        }
        return {true, {}, path};
    }
    if (!paint(printer) || printer.printerState() == QPrinter::Error) {
        return {false, QStringLiteral("Tiparirea nu a reusit."), {}};
    }
    return {true, {}, QStringLiteral("imprimanta %1").arg(printer.printerName())};
}
