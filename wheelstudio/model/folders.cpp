/*
 * Chooses the folder a file dialog starts in, falling back from the remembered one to documents
 * and then home. Existence is tested at each call, because a folder may vanish while the program
 * runs.
 */
#include "wheelstudio/model/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Kept in memory for this run only; empty until rememberFolderOf is given a file.
QString& lastFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString proposedFolder() {
    if (!lastFolder().isEmpty() && QDir(lastFolder()).exists()) {
        return lastFolder();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString documentFolder(const QString& documentPath) {
    if (!documentPath.isEmpty()) {
        const QFileInfo document(documentPath);
        if (document.dir().exists()) {
            return document.absolutePath();
        }
    }
    return proposedFolder();
}

void rememberFolderOf(const QString& path) {
    if (!path.isEmpty()) {
        lastFolder() = QFileInfo(path).absolutePath();
    }
}
