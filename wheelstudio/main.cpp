#include "qtapp/startup.h"
#include "wheelstudio/app/arguments.h"
#include "wheelstudio/app/prompts.h"
#include "wheelstudio/app/screenfit.h"
#include "wheelstudio/app/studiowindow.h"
#include "wheelstudio/app/termination.h"
#include "wheelstudio/model/filestamp.h"
#include "wheelstudio/model/texts.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr const char* helpText =
    "Folosire: wheelstudio [OPTIUNE]... [FISIER]\n"
    "\n"
    "Atelier desfasurate LOTO: numerele tale pe o grila, desfasurata facuta,\n"
    "optimizata, verificata, comparata cu o extragere si tiparita.\n"
    "\n"
    "  FISIER       un document .roata sau un fisier al calculatorului, deschis\n"
    "               la pornire, ca la un dublu clic intr-un manager de fisiere\n"
    "  -h, --help   acest text\n"
    "  --version    versiunea\n"
    "\n"
    "Ia si optiunile oricarui program Qt (de exemplu -platform, -style).\n"
    "Iesire: 0 fereastra a fost inchisa, 1 fereastra nu s-a putut deschide\n"
    "sau ecranul s-a pierdut, 2 argumente gresite (cu ecran sau fara).\n"
    "Vezi wheelstudio(1).\n";

// Says what is wrong with the command line; the exit code that goes with it.
int badArguments(const QString& error) {
    std::fprintf(stderr, "wheelstudio: %s; vezi wheelstudio --help\n", qPrintable(error));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // The command line is read before any display is opened: --help and
    // --version answer without one, and a wrong argument is exit 2 with a
    // display or without.
    {
        QStringList words;
        for (int i = 0; i < argc; ++i) {
            words.append(QString::fromLocal8Bit(argv[i]));
        }
        const Arguments early = readArguments(words);
        if (early.help || early.version) {
            std::fputs(early.help ? helpText : "wheelstudio " WHEELSTUDIO_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
        }
        if (!early.error.isEmpty()) {
            return badArguments(early.error);
        }
    }
    std::unique_ptr<QApplication> application(startApplication(argc, argv, "wheelstudio"));
    const Arguments arguments = readArguments(QCoreApplication::arguments(), true);
    if (!arguments.error.isEmpty()) {
        return badArguments(arguments.error);
    }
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
    // Every window and dialog, those of Qt too, within the screen it opens on.
    fitWindowsToTheirScreens(*application);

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
    // manager passes it ("--" before a name that starts with "-"). Opened
    // from the event loop: a question about unsaved work then waits inside
    // it, where an end asked meanwhile ends the question and the program
    // together. A relative name is made absolute now, in the folder it was
    // typed in: the session keeps it, and a later start may be elsewhere.
    if (!arguments.files.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, path = documentPath(arguments.files.first())] { window.openWheel(path); });
    }
    return QApplication::exec();
}
