#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path` through the wheel library's writer
// (wheels/files/atomicfile.h), as every file of the window is written: the
// old file stays whole until the new one is complete. On failure, why, in
// the player's words, goes to `failure`. Usable from any thread.
bool writeWhole(const QString& path, const QByteArray& bytes, QString& failure);
