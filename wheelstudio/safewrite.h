#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` through a QSaveFile: the old file stays whole until the new
// one is complete, and any failure is reported in the player's words in
// `failure`. Usable from any thread.
bool writeSafely(const QString& path, const QByteArray& bytes, QString& failure);
