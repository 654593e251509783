#include "wheelstudio/output/exports.h"

#include "wheelstudio/model/texts.h"
#include "wheelstudio/output/filewrite.h"
#include "wheelstudio/output/slips.h"

#include "wheels/calculator/wheel.h"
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
        wheel::writeWheelFile(*wheel::wheelStateOf(wheel.parameters, wheel.tickets), QFile::encodeName(path).toStdString());
    } catch (const wheel::FileWriteError& error) {
        failure = QStringLiteral("Nu am putut scrie desfasurata: %1").arg(qText(wheel::fileErrorText(error)));
        return false;
    }
    return true;
}

bool exportCsv(const wheel::WheelDocument& wheel, const QString& path, QString& failure) {
    if (wheel.numbers.empty()) {
        failure = QStringLiteral("Alege intai cele %1 numere pe care le joci.").arg(wheel.parameters.played);
        return false;
    }
    std::string lines = wheel::wheelInNumbers(wheel.tickets, wheel.numbers, ";");
    if (!wheel.jokers.empty()) {
        std::string withJokers;
        std::size_t ticket = 0;
        for (std::size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1, ++ticket) {
            withJokers.append(lines, at, end - at);
            withJokers += ";" + std::to_string(wheel::ticketJoker(wheel.jokers, ticket)) + "\n";
        }
        lines = std::move(withJokers);
    }
    return writeExport(path, QByteArray::fromStdString(lines), failure);
}

bool writePdf(const std::optional<QByteArray>& pdf, const QString& path, QString& failure) {
    if (!pdf) {
        failure = QStringLiteral("Nu am putut scrie %1: nu am putut desena paginile").arg(path);
        return false;
    }
    return writeExport(path, *pdf, failure);
}

bool exportPdf(const wheel::WheelDocument& wheel, const QString& path, QString& failure) {
    return writePdf(slipsPdf(wheel), path, failure);
}
