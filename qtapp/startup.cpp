#include "qtapp/startup.h"

#include "qtapp/filedetails.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

QStringList startupMessages;
const char* programName = "";
QtMessageHandler defaultHandler = nullptr;

bool waylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// Whether Qt's Wayland platform plugin (Debian's qt6-wayland) is where Qt
// looks for platform plugins. Asking Qt for a platform it does not have
// costs a warning on every start.
bool waylandPluginInstalled() {
    QStringList folders = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders.append(folder + QStringLiteral("/platforms"));
    }
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    for (const QString& folder : std::as_const(folders)) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty()) {
            return true;
        }
    }
    return false;
}

// The platform the session calls for when none was chosen: Wayland's own
// in a Wayland session (X11 after it if the Wayland compositor does not
// answer), X11 where there is only an X display, and none at all without a
// display, which Qt then reports.
QByteArray sessionPlatform() {
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (waylandSession() && waylandPluginInstalled()) {
        return x11 ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("wayland");
    }
    return x11 ? QByteArrayLiteral("xcb") : QByteArray();
}

// Why no window opened, in the player's words where Qt's reason is one we
// know; Qt's own otherwise.
QString whyNoWindow(const QString& qtReason) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return QStringLiteral("nu sunt setate nici DISPLAY, nici WAYLAND_DISPLAY");
    }
    const QString unreachable = QStringLiteral("could not connect to display");
    if (qtReason.startsWith(unreachable)) {
        return QStringLiteral("ecranul%1 nu raspunde").arg(qtReason.mid(unreachable.size()));
    }
    if (qtReason.startsWith(QStringLiteral("Failed to create wl_display"))) {
        return QStringLiteral("ecranul Wayland %1 nu raspunde").arg(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && !waylandPluginInstalled()) {
        return QStringLiteral("pentru Wayland lipseste modulul Qt (pachetul qt6-wayland), iar DISPLAY nu este setat");
    }
    return qtReason;
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        startupMessages.append(message);
        return;
    }
    const QString qtReason = startupMessages.isEmpty() ? message.section(u'\n', 0, 0) : startupMessages.first();
    std::fprintf(stderr, "%s: nu pot deschide fereastra: %s\n", programName, qPrintable(whyNoWindow(qtReason.trimmed())));
    std::_Exit(1);
}

// Qt ends the program when the X server or the Wayland compositor goes
// away, after a line of its own; that line is said in the player's words.
// Qt's Wayland plugin may say it from several threads at once (the main
// one and its event reader), each ending the program right after: the
// player reads it once, and no thread returns to end the program before the
// line is written (call_once holds the others until it is).
// Everything else goes to Qt's handler as it is.
void passMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static std::once_flag displayLostSaid;
    const bool x11Lost = message.startsWith(QStringLiteral("The X11 connection broke"));
    if (x11Lost || message.startsWith(QStringLiteral("The Wayland connection"))) {
        std::call_once(displayLostSaid, [x11Lost] {
            std::fprintf(stderr, "%s: legatura cu ecranul s-a pierdut (conexiunea %s s-a intrerupt)\n", programName,
                         x11Lost ? "X" : "Wayland");
        });
        return;
    }
    defaultHandler(type, context, message);
}

} // namespace

bool installRomanianTranslation(QApplication& application) {
    showFileDetailsInRomanian(application); // which the translation does not reach
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/i18n/qtbase_ro.qm")) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

QApplication* startApplication(int& argc, char** argv, const char* program) {
    std::signal(SIGPIPE, SIG_IGN);
    // A save past the file-size limit (ulimit -f) fails with EFBIG and is
    // reported like a full disk, instead of SIGXFSZ ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // A platform the user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QByteArray platform = sessionPlatform();
        if (!platform.isEmpty()) {
            qputenv("QT_QPA_PLATFORM", platform);
        }
    }
    programName = program;
    defaultHandler = qInstallMessageHandler(holdStartupMessage);
    auto* application = new QApplication(argc, argv);
    qInstallMessageHandler(passMessage);
    for (const QString& message : std::as_const(startupMessages)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    startupMessages.clear();
    installRomanianTranslation(*application);
    return application;
}
