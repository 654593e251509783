#include "wheelstudio/app/arguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace {

// Qt's options for every Widgets program on Linux, with a value or without
// (QGuiApplication's and QApplication's documentation; -display, -name,
// -visual, -geometry, -title and -icon on X11).
constexpr std::array qtOptionsWithValue{"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                        "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "session",
                                        "display", "name", "visual", "style", "stylesheet", "qmljsdebugger"};
constexpr std::array qtFlags{"reverse", "widgetcount", "nograb", "dograb", "testability"};

// The option among `words` that lacks its value: the last word, when it
// names one that takes a value.
QString withoutValue(const QStringList& words) {
    QString last = words.size() > 1 ? words.back() : QString();
    while (last.startsWith(u'-')) {
        last.remove(0, 1);
    }
    return last;
}

} // namespace

Arguments readArguments(const QStringList& words, bool qtTook) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("acest text"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("versiunea"));
    parser.addOption(help);
    parser.addOption(version);
    if (!qtTook) {
        for (const char* name : qtOptionsWithValue) {
            parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("valoare")));
        }
        for (const char* name : qtFlags) {
            parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
        }
    }
    parser.addPositionalArgument(QStringLiteral("FISIER"), QStringLiteral("desfasurata deschisa la pornire"));
    Arguments arguments;
    const bool parsed = parser.parse(words);
    arguments.help = parser.isSet(help);
    arguments.version = parser.isSet(version);
    arguments.files = parser.positionalArguments();
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString name = unknown.value(0);
        arguments.error = !unknown.isEmpty()
                              ? QStringLiteral("optiune necunoscuta: %1%2").arg(name.size() == 1 ? u"-" : u"--", name)
                              : QStringLiteral("optiunea -%1 are nevoie de o valoare").arg(withoutValue(words));
    }
    return arguments;
}
