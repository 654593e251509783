#pragma once

// Dialogs that ask nothing, for the window's tests: no file chosen, unsaved
// work discarded, a file changed since never written over, every other
// question answered yes, printing not done, and the
// messages kept for the test to read.

#include "wheelstudio/app/studiowindow.h"

#include <QStringList>

class QuietPrompts final : public StudioPrompts {
public:
    QStringList messages;
    SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::discard; }
    OverwriteChoice askToOverwrite(QWidget*, const QString&) override { return OverwriteChoice::cancel; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    void message(QWidget*, const QString& text) override { messages << text; }
    bool confirm(QWidget*, const QString&, const QString&) override { return true; }
    PrintResult print(QWidget*, const QString&, const std::function<bool(QPagedPaintDevice&)>&) override { return {}; }
};
