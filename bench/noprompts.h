#pragma once

// Dialogs that answer nothing, for the window's benchmarks: no file chosen,
// unsaved work discarded, a costly wheel made all the same, messages printed.

#include "wheelstudio/app/studiowindow.h"

#include <cstdio>

class NoPrompts final : public StudioPrompts {
public:
    SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::discard; }
    OverwriteChoice askToOverwrite(QWidget*, const QString&) override { return OverwriteChoice::cancel; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    void message(QWidget*, const QString& text) override { std::printf("message: %s\n", qPrintable(text)); }
    bool confirm(QWidget*, const QString&, const QString&) override { return true; }
    PrintResult print(QWidget*, const QString&, const std::function<bool(QPagedPaintDevice&)>&) override { return {}; }
};
