#pragma once

// wheelstudio's command line, read before any display is opened, so that
// what it says does not depend on the display: --help and --version answer
// without one, and an unknown option is exit code 2 whether there is a
// display or not. Qt's own options (-platform, -style, ... as Qt's
// documentation lists them for every Qt program, and the X11 ones) are
// known here too, with their values, and left for QApplication to take;
// once it took them, the rest is read again without them, so that one Qt
// did not take after all is unknown too.

#include <QString>
#include <QStringList>

struct Arguments {
    bool help = false;
    bool version = false;
    QStringList files; // FISIER: documents to open, as a file manager passes them
    QString error;     // what is wrong with the command line, in Romanian; empty if nothing
};

// `words` as main received them, the program's name first; `qtTook`: after
// QApplication took Qt's options out.
Arguments readArguments(const QStringList& words, bool qtTook = false);
