#include "qtapp/startup.h"
#include "studiowindow.h"
#include "termination.h"

#include <QApplication>
#include <QCommandLineParser>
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
    "sau ecranul s-a pierdut, 2 argumente gresite. Vezi wheelstudio(1).\n";

// The program's own options, as a Qt program reads them; Qt's own
// (-platform, -style ...) are taken by QApplication before.
class Options {
public:
    Options() {
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.addOption(help_);
        parser_.addOption(version_);
        parser_.addPositionalArgument(QStringLiteral("FISIER"), QStringLiteral("desfasurata deschisa la pornire"));
    }
    // False with an unknown option.
    bool parse(const QStringList& arguments) { return parser_.parse(arguments); }
    bool wantsHelp() const { return parser_.isSet(help_); }
    bool wantsVersion() const { return parser_.isSet(version_); }
    QStringList unknown() const { return parser_.unknownOptionNames(); }
    QStringList files() const { return parser_.positionalArguments(); }

private:
    QCommandLineParser parser_;
    QCommandLineOption help_{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("acest text")};
    QCommandLineOption version_{QStringLiteral("version"), QStringLiteral("versiunea")};
};

} // namespace

int main(int argc, char** argv) {
    // --help and --version answer before any window, so they work without a
    // display too; Qt's options are not known yet, and not complained about.
    {
        QStringList words;
        for (int i = 0; i < argc; ++i) {
            words.append(QString::fromLocal8Bit(argv[i]));
        }
        Options early;
        early.parse(words);
        if (early.wantsHelp() || early.wantsVersion()) {
            std::fputs(early.wantsHelp() ? helpText : "wheelstudio " WHEELSTUDIO_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
        }
    }
    std::unique_ptr<QApplication> application(startApplication(argc, argv, "wheelstudio"));
    Options options;
    if (!options.parse(QCoreApplication::arguments())) {
        const QString name = options.unknown().value(0);
        std::fprintf(stderr, "wheelstudio: optiune necunoscuta: %s%s; vezi wheelstudio --help\n",
                     name.size() == 1 ? "-" : "--", qPrintable(name));
        return 2;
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
    // together.
    if (const QStringList files = options.files(); !files.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, path = files.first()] { window.openWheel(path); });
    }
    return QApplication::exec();
}
