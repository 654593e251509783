#include "form1.h"
#include "prompts.h"

#include <QApplication>
#include <QIcon>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Process-wide: lives from start to exit.
wheel::WheelState wheelState;

QIcon mainIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/wheelcalc-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

// While the application starts, Qt's messages are held back: when no platform
// can be opened, Qt prints several lines and aborts with a core dump. The
// user gets one line and exit code 1 instead.
QStringList startupMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        startupMessages.append(message);
        return;
    }
    QString why = startupMessages.isEmpty() ? message.section(u'\n', 0, 0) : startupMessages.first();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        why = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    std::fprintf(stderr, "wheelcalc: cannot open the window: %s\n", qPrintable(why.trimmed()));
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv) {
    // Wayland ignores where a top-level window asks to open; the window has
    // its place on the screen, so use X11 there unless a platform was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // A wheel saved into a pipe whose reader went away is a failed save, not
    // the end of the program and of the wheel it holds.
    std::signal(SIGPIPE, SIG_IGN);

    const QtMessageHandler defaultHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(defaultHandler);
    for (const QString& message : std::as_const(startupMessages)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    startupMessages.clear();
    // The window's class (X11) and app id (Wayland) name the desktop entry, so
    // a dock groups the running window with its launcher.
    QCoreApplication::setApplicationName(QStringLiteral("ro.lotosuite.wheelcalc"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ro.lotosuite.wheelcalc"));
    QApplication::setWindowIcon(mainIcon());

    DialogPrompts prompts;
    TForm1 window(wheelState, prompts);
    Form1 = &window;
    window.show();
    QApplication::exec();
    return 0;
}
