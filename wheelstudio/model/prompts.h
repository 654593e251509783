#pragma once

// The questions and messages the player's window puts, behind an interface:
// the program answers them with Qt's dialogs (app/prompts.h), the tests
// from a script. Every room that asks the player something asks here.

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

// The answer to "the file is no longer the one you opened: write over it?".
enum class OverwriteChoice { overwrite, saveAs, cancel };

class StudioPrompts {
public:
    virtual ~StudioPrompts() = default;
    // Save / Discard / Cancel, about unsaved work.
    virtual SaveChoice askToSave(QWidget* parent, const QString& text) = 0;
    // Write over / Save as / Cancel, about a file that changed or went
    // since the document was read from it or written to it.
    virtual OverwriteChoice askToOverwrite(QWidget* parent, const QString& text) = 0;
    // An empty name means cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    // As openFileName, starting in `folder` (one that exists) rather than
    // where the dialogs start (model/folders.h); a script's answers need not
    // care where.
    virtual QString openFileNameIn(QWidget* parent, const QString& title, const QString& filter, const QString& folder) {
        static_cast<void>(folder);
        return openFileName(parent, title, filter);
    }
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
