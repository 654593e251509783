// The session file of the player's window (wheelstudio/app/session.h):
// parseSession, the window's only reader of its own.
// Property: a session read is written by sessionText and read again as the
// same session: its document's path and what that file held, whether it
// was saved, its wheel; a document named by a relative path is nobody's.

#include "documents.h"
#include "harness.h"

#include "wheelstudio/app/session.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<SessionWheel> session = parseSession(text, "sesiune.txt");
    if (!session) {
        return 0;
    }
    FUZZ_CHECK(!session->wheel.tickets.empty(), text.left(200).toStdString());
    FUZZ_CHECK(session->filePath.isEmpty() || !QFileInfo(session->filePath).isRelative(),
               session->filePath.toStdString());
    const QByteArray written = sessionText(*session);
    const std::optional<SessionWheel> again = parseSession(written, "scrisa.txt");
    // The stamp is what the named file held: without a file, nothing to keep.
    FUZZ_CHECK(again && again->filePath == session->filePath && again->modified == session->modified &&
                   (session->filePath.isEmpty() || again->stamp == session->stamp) &&
                   fuzz::sameDocument(again->wheel, session->wheel),
               written.toStdString());
    FUZZ_CHECK(sessionText(*again) == written, written.toStdString());
    return 0;
}
