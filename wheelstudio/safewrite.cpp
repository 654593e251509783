#include "safewrite.h"

#include <QSaveFile>

namespace {

// Why a file written through Qt failed, in the player's words.
QString fileDeviceError(const QFileDevice& file) {
    switch (file.error()) {
    case QFileDevice::OpenError: return QStringLiteral("nu pot crea fisierul (dosar lipsa sau fara drept de scriere)");
    case QFileDevice::WriteError: return QStringLiteral("nu pot scrie in el (disc plin sau fara drept de scriere)");
    case QFileDevice::RenameError: return QStringLiteral("nu pot inlocui fisierul vechi");
    case QFileDevice::PermissionsError: return QStringLiteral("nu ai drept de scriere");
    default: return QStringLiteral("eroare de scriere");
    }
}

} // namespace

// Unbuffered, and written in a loop until every byte is taken: buffered, a
// write cut short by a full disk is not reported and commit() succeeds with
// a truncated file (Qt 6.4).
bool writeSafely(const QString& path, const QByteArray& bytes, QString& failure) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true); // a writable file in a folder that is not, as the wheel writer does
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failure = fileDeviceError(file);
        return false;
    }
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0) {
            failure = fileDeviceError(file);
            file.cancelWriting();
            return false;
        }
        written += now;
    }
    if (!file.commit()) {
        failure = fileDeviceError(file);
        return false;
    }
    return true;
}
