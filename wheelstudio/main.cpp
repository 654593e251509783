#include "qtapp/startup.h"
#include "studiowindow.h"
#include "termination.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <QTimer>

#include <memory>

int main(int argc, char** argv) {
    std::unique_ptr<QApplication> application(startApplication(argc, argv, "wheelstudio"));
    // The class (X11) and app id (Wayland) name the desktop entry; settings
    // are kept in ~/.config/lotosuite/ro.lotosuite.wheelstudio.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("lotosuite"));
    QCoreApplication::setApplicationName(QStringLiteral("ro.lotosuite.wheelstudio"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ro.lotosuite.wheelstudio"));
    // After the document's name in the window's title.
    QGuiApplication::setApplicationDisplayName(programTitle);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/wheelstudio-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    // Ending without the player: asked by a signal, or by the desktop's
    // session, which first asks for what is to be kept and then ends the
    // program; both take Fisier > Iesire's path without its question. A
    // signal is taken from here on, and acted on once the window runs.
    StudioWindow* running = nullptr;
    onTerminationSignals(application.get(), [&running] {
        if (running != nullptr) {
            running->closeUnattended();
        }
    });
    DialogStudioPrompts prompts;
    StudioWindow window(prompts);
    running = &window;
    QObject::connect(application.get(), &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.endUnattended(); });
    QObject::connect(application.get(), &QCoreApplication::aboutToQuit, &window, &StudioWindow::keepSession);
    window.show();
    // wheelstudio FILE: a document or a calculator's wheel file, as a file
    // manager passes it. Opened from the event loop: a question about
    // unsaved work then waits inside it, where an end asked meanwhile ends
    // the question and the program together.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        QTimer::singleShot(0, &window, [&window, path = arguments.at(1)] { window.openWheel(path); });
    }
    return QApplication::exec();
}
