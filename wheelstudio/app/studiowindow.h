#pragma once

#include "wheelstudio/model/choices.h"
#include "wheelstudio/model/prompts.h"

#include "wheels/player/document/document.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class AmountsPanel;
class ChecksPanel;
class ChoicesPanel;
class HistoryPanel;
class QAction;
class QUndoStack;
class SearchPanel;
class StudioController;
class StudioDocument;
class StudioSession;
class WheelPanel;

// "Atelier desfasurate LOTO": the player's numbers on a grid, an honest
// wheel for them, made smaller on request, checked, and printed. A wheel
// stays until the player replaces it (Genereaza, Optimizeaza, Deschide, Nou);
// unsaved work is never dropped without a question, and the last session
// (choices, wheel, document) comes back at the next start. Its controls
// carry object names (numbers "number1".."number49", the rest as their
// members without the trailing underscore) for tests to find.
//
// The window holds the menus, the actions, the layout and the wiring: the
// document (model/studiodocument.h) holds what the player works on, the
// controller (model/studiocontroller.h) runs the jobs, each panel shows one
// part, and the session (session.h) keeps it all between runs
// (docs/wheelstudio.md). The title is the
// document's file (windowFilePath), marked while unsaved; the desktop adds
// the program's name (QGuiApplication::applicationDisplayName).
class StudioWindow final : public QMainWindow {
public:
    explicit StudioWindow(StudioPrompts& prompts, QWidget* parent = nullptr);
    ~StudioWindow() override;

    // Starts making the wheel for the current choices in the background.
    void generate();
    // Starts searching a smaller wheel (from the greedy's when there is none).
    void optimize();
    // Ends the search; its best wheel is kept.
    void stopOptimizing();
    void verify();
    void checkDraw();
    // Starts reading a document or a calculator's wheel file in the
    // background, after asking about unsaved work; false when the player
    // cancelled.
    bool openWheel(const QString& path);
    // Writes the wheel as a document (game, numbers, guarantee, tickets);
    // nothing when it is that document already, unchanged.
    bool saveDocument(const QString& path);
    // Writes it in the calculator's format (positions only).
    bool exportWheelFile(const QString& path);
    bool exportCsv(const QString& path);
    bool exportPdf(const QString& path);
    // Starts checking the wheel against the past draws of a file (text or
    // CSV, one draw a line), in the background, and remembers the file as
    // the chosen game's; a file that cannot be read or holds a line that is
    // not a draw is then said in a message.
    void loadHistory(const QString& path);
    // The draws of a file are being read or counted.
    bool readingDraws() const;
    // Drops the wheel and the document, after asking about unsaved work.
    bool startNew();

    // Ending without anybody to answer (a signal to end, the desktop's
    // session ending): the path of Fisier > Iesire, asking nothing; unsaved
    // work stays in the session, as it does when the program is killed.
    void closeUnattended();
    // From now on, closing asks nothing (the desktop's session is ending),
    // and the session is on disk now.
    void endUnattended();
    // The session and the window's place on disk, now (written once more
    // if anything changed since).
    void keepSession();

    const studio::Choices& choices() const;
    const std::vector<wheel::TicketMask>& tickets() const;
    const wheel::WheelDocument& wheelDocument() const;
    // The wheel has changes no file holds.
    bool unsaved() const;
    const QString& documentPath() const;
    // A wheel is being made, searched or read; the choices are locked meanwhile.
    bool busy() const;
    // Seconds an optimization runs unless stopped.
    void setOptimizeSeconds(int seconds);

    // Ajutor > Ghid: the short guide to the window.
    static QString guideText();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The note of an empty window.
    static QString firstNote();
    void createActions();
    void buildMenus();
    void buildToolsMenu(); // toolsmenu.cpp: the budget and the library, each a dialog of its own
    // toolsmenu.cpp: choices (and a wheel) taken from the budget or the
    // library replace the player's, after saying which numbers go (false:
    // the player kept them); Editare > Anuleaza puts back what was replaced.
    bool takeChoices(const studio::Choices& choices, const wheel::WheelDocument* wheel, const QString& what);
    void updateUndo();
    QWidget* buildChoicesColumn();
    QWidget* buildWheelColumn();
    void connectParts();
    void restore();
    void wheelChanged(const QString& note);
    void choicesChanged();
    // The status bar; a line of what a game switch set aside (`note`, its
    // end) is kept true: it changes or goes with the document (refreshNote).
    void say(const QString& text, const QString& note = {});
    void refreshNote();
    bool costAccepted();
    void revertToSaved();
    void fitChoicesWidth();
    void updateTitle();
    void setBusy(bool busy);
    void jobDone();
    // `text` in the status bar, followed by what went wrong with the
    // ready-made wheels since the last time (missing, a damaged cell): each said once.
    void showStatus(const QString& text);
    bool maybeSave(const QString& what);
    bool save();
    bool reportOutcome(bool done, const QString& status, const QString& failure);
    void openFromDialog();
    void historyFromDialog();
    void writeFromDialog(const QString& title, const QString& proposed, const QString& filter,
                         const std::function<bool(const QString&)>& write);
    bool saveAsFromDialog();
    void printWheel();

    StudioPrompts& prompts_;
    StudioDocument* document_;
    StudioSession* session_;
    StudioController* controller_; // deleted first, so that its job ends before the rest goes
    bool closeWhenDone_ = false;   // a close came during a job: close once its wheel is in
    bool unattended_ = false;      // nobody is there to answer questions
    bool settingsWarned_ = false;  // a settings file that cannot be written is said once
    QString shownNote_;            // the set-aside note the status bar ends with; empty if none
    QPointer<QWidget> focusBeforeJob_; // where the focus was when the running job started
    QString takenNote_;            // which numbers a take left out, said after the wheel it makes
    QUndoStack* undoStack_ = nullptr; // what the budget and the library replaced

    ChoicesPanel* choicesPanel_ = nullptr;
    SearchPanel* searchPanel_ = nullptr;
    WheelPanel* wheelPanel_ = nullptr;
    ChecksPanel* checksPanel_ = nullptr;
    HistoryPanel* historyPanel_ = nullptr;
    AmountsPanel* amountsPanel_ = nullptr;

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* exportWheelAction_ = nullptr;
    QAction* exportCsvAction_ = nullptr;
    QAction* exportPdfAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* guideAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};
