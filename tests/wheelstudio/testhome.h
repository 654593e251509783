#pragma once

// Qt's test mode keeps the window's settings and session under
// ~/.qttest, where every checkout's tests on one machine would share them
// (one run's settings cleared or its session replaced by another's): with
// HOME a folder of this build's, beside the test, they are this build's
// alone. Called first in initTestCase, before anything reads a setting.

#include <QCoreApplication>
#include <QDir>
#include <QFile>

inline void useTheBuildsOwnHome() {
    const QString home = QCoreApplication::applicationDirPath() + QStringLiteral("/wheelstudio-home");
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
}
