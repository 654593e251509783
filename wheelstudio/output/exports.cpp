/*
 * Writes a wheel as a calculator file, a CSV or a PDF. Each export returns true when written, or
 * false with a message in `failure`, which it leaves untouched on success. The CSV and the PDF are
 * made in memory first and share writeExport; the calculator file is written by the library, whose
 * write error is caught and turned into the same kind of message.
 */
#include "wheelstudio/output/exports.h"

#include "wheelstudio/model/texts.h"
#include "wheelstudio/output/filewrite.h"
#include "wheelstudio/output/slips.h"

#include "wheels/calculator/wheel.h"
#include "wheels/core/csv.h"
#include "wheels/files/wheelfile.h"
#include "wheels/player/games/numbers.h"

#include <QFile>

namespace {

// "Nu am putut scrie PATH: why" on failure.
bool writeExport(const QString& path, const QByteArray& bytes, QString& failure) {
    QString reason;
    if (!writeWhole(path, bytes, reason)) {
        failure = QStringLiteral("Nu am putut scrie %1: %2").arg(path, reason);
        return false;
    }
    return true;
}

} // namespace

bool exportWheelFile(const wheel::WheelDocument& wheel, const QString& path, QString& failure) {
    try {
        wheel::writeWheelFile(*wheel::wheelStateOf(wheel.parameters, wheel.tickets), localFileName(path));
    } catch (const wheel::FileWriteError& error) {
        failure = QStringLiteral("Nu am putut scrie desfasurata: %1").arg(qText(wheel::fileErrorText(error)));
        return false;
    }
    return true;
}

bool exportCsv(const wheel::WheelDocument& wheel, const QString& path, QString& failure) {
    // Tickets hold positions, not numbers, so without the player's numbers there is nothing to put
    // in the columns.
    if (wheel.numbers.empty()) {
        failure = QStringLiteral("Alege intai cele %1 numere pe care le joci.").arg(wheel.parameters.played);
        return false;
    }
    std::string text;
    wheel::CsvWriter csv(text);
    // The head has `drawn` number columns, so each ticket must yield that many numbers for the
    // Joker to fall under its own head.
    for (int column = 1; column <= wheel.parameters.drawn; ++column) {
        csv.text("Numarul " + std::to_string(column));
    }
    if (!wheel.jokers.empty()) {
        csv.text("Joker");
    }
    csv.endRow();
    for (std::size_t ticket = 0; ticket < wheel.tickets.size(); ++ticket) {
        for (const int number : wheel::ticketNumbers(wheel.tickets[ticket], wheel.numbers)) {
            csv.number(number);
        }
        if (!wheel.jokers.empty()) {
            // The ticket's place in the wheel decides its Joker, so the order of the tickets
            // matters here.
            csv.number(wheel::ticketJoker(wheel.jokers, ticket));
        }
        csv.endRow();
    }
    return writeExport(path, QByteArray::fromStdString(text), failure);
}

bool writePdf(const std::optional<QByteArray>& pdf, const QString& path, QString& failure) {
    // An empty optional means the painting failed; it gets its own message and the file at `path`
    // is not touched.
    if (!pdf) {
        failure = QStringLiteral("Nu am putut scrie %1: nu am putut desena paginile").arg(path);
        return false;
    }
    return writeExport(path, *pdf, failure);
}

bool exportPdf(const wheel::WheelDocument& wheel, const QString& path, QString& failure) {
    return writePdf(slipsPdf(wheel), path, failure);
}
