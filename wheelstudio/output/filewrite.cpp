/*
 * Turns the outcome of an atomic file write into a plain result for callers: true, or false with
 * the reason put in `failure`, which success leaves untouched.
 */
#include "wheelstudio/output/filewrite.h"

#include "wheelstudio/model/texts.h"

#include "wheels/files/atomicfile.h"

#include <QFile>

#include <string_view>

bool writeWhole(const QString& path, const QByteArray& bytes, QString& failure) {
    try {
        wheel::writeFileAtomically(localFileName(path),
                                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return true;
    } catch (const wheel::FileWriteError& error) {
        failure = qText(wheel::fileErrorReason(error));
        return false;
    }
}
