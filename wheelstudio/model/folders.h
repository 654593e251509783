#pragma once

// Where the file dialogs and printing to a file start: always a folder that
// exists.

#include <QString>

// The one the player last chose a file in while it is still there, else
// the documents folder if it exists, else home.
QString proposedFolder();
// Where opening another document starts: the folder of the open one
// (`documentPath`, empty for none) while it is there, else proposedFolder.
QString documentFolder(const QString& documentPath);
// Remembers the folder of a file the player chose; nothing for no file.
void rememberFolderOf(const QString& path);
