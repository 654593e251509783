#pragma once

// The window's questions and messages answered with Qt's dialogs (in
// Romanian, starting in a folder that exists: model/folders.h).

#include "wheelstudio/model/prompts.h"

class DialogStudioPrompts final : public StudioPrompts {
public:
    SaveChoice askToSave(QWidget* parent, const QString& text) override;
    OverwriteChoice askToOverwrite(QWidget* parent, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString openFileNameIn(QWidget* parent, const QString& title, const QString& filter, const QString& folder) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter) override;
    void message(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text, const QString& yes) override;
    PrintResult print(QWidget* parent, const QString& name,
                      const std::function<bool(QPagedPaintDevice&)>& paint) override;
};
