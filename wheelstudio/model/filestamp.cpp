/*
 * Takes stamps of document files, compares them with the files later and turns them into text and
 * back. A stamp comes from the bytes in hand, not from a second reading, so it describes what the
 * window really saw. fileState decides by size and hash; the time is kept but not compared.
 */
#include "wheelstudio/model/filestamp.h"
#include "wheelstudio/model/texts.h"

#include "wheels/files/wheelread.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

QByteArray hashOf(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

} // namespace

FileStamp stampOf(const QByteArray& bytes, const QString& path) {
    const QFileInfo file(path);
    return {bytes.size(), file.exists() ? file.lastModified().toMSecsSinceEpoch() : 0, hashOf(bytes)};
}

FileState fileState(const FileStamp& stamp, const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return FileState::missing;
    }
    if (!stamp.known()) {
        return FileState::unknown;
    }
    // The size is the cheap test: only a file of equal length is read and hashed.
    if (!info.isFile() || info.size() != stamp.size) {
        return FileState::changed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileState::changed; // not to be read, so not known to be ours
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError) {
        return FileState::changed;
    }
    return hash.result() == stamp.hash ? FileState::same : FileState::changed;
}

QByteArray stampText(const FileStamp& stamp) {
    return QByteArray::number(stamp.size) + ' ' + QByteArray::number(stamp.modified) + ' ' + stamp.hash.toHex();
}

std::optional<FileStamp> parseStamp(const QByteArray& text) {
    const QList<QByteArray> parts = text.split(' ');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    bool sizeOk = false;
    bool timeOk = false;
    FileStamp stamp{parts[0].toLongLong(&sizeOk), parts[1].toLongLong(&timeOk), QByteArray::fromHex(parts[2])};
    // fromHex skips characters that are not hex digits, so the hash is written out again and must
    // equal the text. A stamp still unknown, with size -1 and no hash, is refused too.
    if (!sizeOk || !timeOk || stamp.size < 0 || stamp.hash.size() != 32 || stamp.hash.toHex() != parts[2]) {
        return std::nullopt;
    }
    return stamp;
}

QString documentPath(const QString& path) {
    if (path.isEmpty()) {
        return path;
    }
    const QFileInfo file(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
    // canonicalFilePath is empty for a file that does not exist. Its folder is then resolved
    // instead: a new a.txt in a link to `real` becomes real/a.txt.
    if (const QString canonical = file.canonicalFilePath(); !canonical.isEmpty()) {
        return canonical;
    }
    const QString folder = file.dir().canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

StampedDocument readStampedDocument(const QString& path) {
    std::string text;
    StampedDocument read;
    read.document = wheel::readWheelDocument(localFileName(path), wheel::FileKinds::regularOnly, text);
    // `text` holds what the reader read, so document and stamp agree even if the file changes
    // right after.
    read.stamp = stampOf(QByteArray::fromStdString(text), path);
    return read;
}
