#pragma once

// The questions and messages the player's window puts, behind an interface:
// the program answers them with Qt's dialogs, the tests from a script.

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// What became of a print request.
struct PrintResult {
    bool printed = false;  // false: cancelled, or failed
    QString failure;       // why it failed, in the player's words; empty otherwise
    QString where;         // where it went: the printer's name, or the file printed to
};

// The answer to "save the wheel first?".
enum class SaveChoice { save, discard, cancel };

class StudioPrompts {
public:
    virtual ~StudioPrompts() = default;
    // Save / Discard / Cancel, about unsaved work.
    virtual SaveChoice askToSave(QWidget* parent, const QString& text) = 0;
    // An empty name means cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                 const QString& filter) = 0;
    virtual void message(QWidget* parent, const QString& text) = 0;
    // A question before something costly: true to go on (`yes` names it).
    virtual bool confirm(QWidget* parent, const QString& text, const QString& yes) = 0;
    // `paint` draws every page and returns whether the painter finished well;
    // `name` names the print job and the file proposed for printing to one.
    virtual PrintResult print(QWidget* parent, const QString& name,
                              const std::function<bool(QPagedPaintDevice&)>& paint) = 0;
};

class DialogStudioPrompts final : public StudioPrompts {
public:
    SaveChoice askToSave(QWidget* parent, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter) override;
    void message(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text, const QString& yes) override;
    // In slips.cpp, beside the slips it prints.
    PrintResult print(QWidget* parent, const QString& name,
                      const std::function<bool(QPagedPaintDevice&)>& paint) override;
};

// Where the file dialogs start, always a folder that exists: the one the
// player last chose a file in while it is still there, else the documents
// folder if it exists, else home.
QString proposedFolder();
// Remembers the folder of a file the player chose.
void rememberFolderOf(const QString& path);

// The window's title and the title of its messages.
inline const QString programTitle = QStringLiteral("Atelier desfasurate LOTO");
