#pragma once

#include "studio.h"
#include "wheelworker.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <thread>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QProgressBar;
class QLabel;
class QLineEdit;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QSpinBox;
class QTableView;
class TicketModel;
class HistoryModel;
class HistoryChart;
class QToolButton;
class CoverageChart;

// What became of a print request.
struct PrintResult {
    bool printed = false;  // false: cancelled, or failed
    QString failure;       // why it failed, in the player's words; empty otherwise
    QString where;         // where it went: the printer's name, or the file printed to
};

// The answer to "save the wheel first?".
enum class SaveChoice { save, discard, cancel };

// The dialogs the window asks through; tests answer them from a script.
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
    // `paint` draws every page and returns whether the painter finished well.
    virtual PrintResult print(QWidget* parent, const std::function<bool(QPagedPaintDevice&)>& paint) = 0;
};

class DialogStudioPrompts final : public StudioPrompts {
public:
    SaveChoice askToSave(QWidget* parent, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter) override;
    void message(QWidget* parent, const QString& text) override;
    PrintResult print(QWidget* parent, const std::function<bool(QPagedPaintDevice&)>& paint) override;
};

// "Atelier desfasurate LOTO": the player's numbers on a grid, an honest
// wheel for them, made smaller on request, checked, and printed. A wheel
// stays until the player replaces it (Genereaza, Optimizeaza, Deschide, Nou);
// unsaved work is never dropped without a question, and the last session
// (choices, wheel, document) comes back at the next start. Its controls
// carry object names (numbers "number1".."number49", the rest as their
// members without the trailing underscore) for tests to find.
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
    // Writes the wheel as a document (game, numbers, guarantee, tickets).
    bool saveDocument(const QString& path);
    // Writes it in the calculator's format (positions only).
    bool exportWheelFile(const QString& path);
    bool exportCsv(const QString& path);
    bool exportPdf(const QString& path);
    // Checks the wheel against the past draws of a file (text or CSV, one
    // draw a line) and remembers the file; false, with a message, when it
    // cannot be read or holds a line that is not a draw.
    bool loadHistory(const QString& path);
    // Drops the wheel and the document, after asking about unsaved work.
    bool startNew();

    const studio::Choices& choices() const { return choices_; }
    const std::vector<wheel::TicketMask>& tickets() const { return wheel_.tickets; }
    const wheel::WheelDocument& wheelDocument() const { return wheel_; }
    // The wheel has changes no file holds.
    bool unsaved() const { return modified_; }
    const QString& documentPath() const { return documentPath_; }
    // A wheel is being made, searched or read; the choices are locked meanwhile.
    bool busy() const;
    // Seconds an optimization runs unless stopped.
    void setOptimizeSeconds(int seconds);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    void buildMenus();
    QWidget* buildChoices();
    QWidget* buildNumbers(QWidget* parent);
    QWidget* buildGuarantee(QWidget* parent);
    QWidget* buildActions(QWidget* parent);
    void connectChoices();
    QWidget* buildWheel();
    void choicesChanged(); // after any change of game, numbers, condition or prize
    void showChoices();
    // Replaces the shown wheel; `modified`: no file holds it.
    void setWheel(wheel::WheelDocument wheel, bool modified, const QString& note);
    void showWheel(const QString& note = {});
    void clearResults();
    void showChances();
    bool showHistory(bool quiet);
    void historyFromDialog();
    void setModified(bool modified);
    void updateTitle();
    void setBusy(bool busy);
    void showProgress(const wheel::ImproveProgress& progress);
    void jobFinished(const WheelWorker::Result& result);
    void opened(const WheelWorker::Result& result);
    bool maybeSave(const QString& what);
    bool save();
    void loadSettings();
    void saveSettings();
    void loadSession();
    void saveSession() const;
    bool paintSlips(QPagedPaintDevice& device) const;
    void openFromDialog();
    void writeFromDialog(const QString& title, const QString& proposed, const QString& filter,
                         const std::function<bool(const QString&)>& write);
    bool saveAsFromDialog();
    void exportWheelFileFromDialog();
    void exportCsvFromDialog();
    void exportPdfFromDialog();
    void printWheel();

    StudioPrompts& prompts_;
    studio::Choices choices_;
    wheel::WheelDocument wheel_; // the shown wheel; no tickets while there is none
    QString documentPath_;       // the document it was opened from or saved to, if any
    bool modified_ = false;
    bool updating_ = false;
    bool closeWhenDone_ = false;  // a close came during a job: close once its wheel is in
    bool settingsWarned_ = false; // a settings file that cannot be written is said once
    WheelWorker* worker_; // a child named "worker"; deleted first, so its job ends before the widgets go
    TicketModel* ticketModel_;
    mutable std::thread sessionWriter_; // the last session's wheel, being written
    HistoryModel* historyModel_;
    QString historyFile_; // the past draws checked, remembered

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* exportWheelAction_ = nullptr;
    QAction* exportCsvAction_ = nullptr;
    QAction* exportPdfAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* aboutAction_ = nullptr;

    QComboBox* gameBox_ = nullptr;
    std::vector<QToolButton*> numberButtons_; // [number - 1], 1..49
    QLabel* countLabel_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QSpinBox* conditionBox_ = nullptr;
    QSpinBox* prizeBox_ = nullptr;
    QSpinBox* secondsBox_ = nullptr;
    QListWidget* alsoList_ = nullptr;          // the further guarantees
    QComboBox* alsoBox_ = nullptr;             // one to add
    QPushButton* addGuaranteeButton_ = nullptr;
    QPushButton* removeGuaranteeButton_ = nullptr;
    QLabel* guaranteeLabel_ = nullptr;
    QLabel* choicesErrorLabel_ = nullptr;
    QPushButton* generateButton_ = nullptr;
    QPushButton* optimizeButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* verifyButton_ = nullptr;
    QLabel* improveLabel_ = nullptr;
    QProgressBar* optimizeProgress_ = nullptr;
    QCheckBox* stopAtKnownBox_ = nullptr;
    QLabel* wheelLabel_ = nullptr;
    QTableView* ticketTable_ = nullptr;
    QLabel* verifyLabel_ = nullptr;
    CoverageChart* chart_ = nullptr;
    QLabel* chancesLabel_ = nullptr;
    QDoubleSpinBox* priceBox_ = nullptr;
    QLineEdit* drawEdit_ = nullptr;
    QPushButton* drawButton_ = nullptr;
    QLabel* drawLabel_ = nullptr;
    QLabel* drawErrorLabel_ = nullptr;
    QPushButton* historyButton_ = nullptr;
    QLabel* historyLabel_ = nullptr;
    QTableView* historyTable_ = nullptr;
    HistoryChart* historyChart_ = nullptr;
};
