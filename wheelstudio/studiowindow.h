#pragma once

#include "studio.h"

#include <QMainWindow>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class CoverageChart;

// The dialogs the window asks through; tests answer them from a script.
class StudioPrompts {
public:
    virtual ~StudioPrompts() = default;
    // An empty name means cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                 const QString& filter) = 0;
    virtual void message(QWidget* parent, const QString& text) = 0;
    virtual bool print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

class DialogStudioPrompts final : public StudioPrompts {
public:
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter) override;
    void message(QWidget* parent, const QString& text) override;
    bool print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) override;
};

// "Atelier desfasurate LOTO": the player's numbers on a grid, an honest
// wheel for them, made smaller on request, checked, and printed.
class StudioWindow final : public QMainWindow {
public:
    explicit StudioWindow(StudioPrompts& prompts, QWidget* parent = nullptr);
    ~StudioWindow() override;

    void generate();
    void optimize();
    void stopOptimizing();
    void verify();
    void checkDraw();
    bool openWheel(const QString& path);
    bool saveWheel(const QString& path);
    bool exportCsv(const QString& path);
    bool exportPdf(const QString& path);

    const studio::Choices& choices() const { return choices_; }
    const std::vector<wheel::TicketMask>& tickets() const { return tickets_; }
    bool optimizing() const { return worker_ != nullptr; }
    // Seconds an optimization runs unless stopped.
    void setOptimizeSeconds(int seconds);

    // The controls, for tests.
    QComboBox* gameBox;
    std::vector<QToolButton*> numberButtons; // [number - 1], 1..49
    QLabel* countLabel;
    QSpinBox* conditionBox;
    QSpinBox* prizeBox;
    QSpinBox* secondsBox;
    QLabel* guaranteeLabel;
    QLabel* choicesErrorLabel;
    QPushButton* generateButton;
    QPushButton* optimizeButton;
    QPushButton* stopButton;
    QPushButton* verifyButton;
    QLabel* improveLabel;
    QLabel* wheelLabel;
    QTableWidget* ticketTable;
    QLabel* verifyLabel;
    CoverageChart* chart;
    QLineEdit* drawEdit;
    QPushButton* drawButton;
    QLabel* drawLabel;
    QLabel* drawErrorLabel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildChoices();
    QWidget* buildWheel();
    void choicesChanged(); // after any change of game, numbers, condition or prize
    void showChoices();
    void setWheel(std::vector<wheel::TicketMask> tickets, const QString& note);
    void showTickets(const std::vector<int>& matches = {});
    void setBusy(bool busy);
    void loadSettings();
    void saveSettings() const;
    void paintSlips(QPagedPaintDevice& device) const;
    void openFromDialog();
    void writeFromDialog(const QString& title, const QString& proposed, const QString& filter,
                         const std::function<bool(const QString&)>& write);
    void saveFromDialog();
    void exportCsvFromDialog();
    void exportPdfFromDialog();
    void printWheel();

    StudioPrompts& prompts_;
    studio::Choices choices_;
    // The wheel and what it was made for; empty while there is none.
    std::vector<wheel::TicketMask> tickets_;
    std::vector<int> wheelNumbers_;
    wheel::CoverParameters wheelParameters_{};
    bool updating_ = false;
    std::atomic<bool> stopRequested_{false};
    std::unique_ptr<std::thread> worker_;
};
