#include "qtapp/startup.h"

#include <QApplication>
#include <QStringList>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

QStringList startupMessages;
const char* programName = "";
QtMessageHandler defaultHandler = nullptr;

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

// Qt ends the program when the X server goes away, after a line of its own;
// that line is said in the player's words. Everything else goes to Qt's
// handler as it is.
void passMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("The X11 connection broke"))) {
        std::fprintf(stderr, "%s: legatura cu ecranul s-a pierdut (conexiunea X s-a intrerupt)\n", programName);
        return;
    }
    defaultHandler(type, context, message);
}

} // namespace

bool installRomanianTranslation(QApplication& application) {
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
    // Wayland ignores where a top-level window asks to open; use X11 there
    // unless a platform was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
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
