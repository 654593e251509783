#pragma once

// The "Desfasurata" box: Genereaza, Optimizeaza for so many seconds,
// Opreste, and how far a search is. It only shows and asks: the window
// hands its requests to the controller.

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

class SearchPanel final : public QGroupBox {
    Q_OBJECT

public:
    explicit SearchPanel(QWidget* parent = nullptr);

    int seconds() const;
    void setSeconds(int seconds);
    bool stopAtKnown() const;
    void setStopAtKnown(bool stop);

    // Genereaza and Optimizeaza need valid choices and no job running;
    // Opreste, a job.
    void setReady(bool ready);
    void setBusy(bool busy);
    // What the job does or did; empty clears it.
    void showJobText(const QString& text);
    // A search of `seconds` started; then how far it is.
    void startProgress(int seconds);
    void showProgress(const QString& text, int elapsedSeconds);

signals:
    void generateRequested();
    void optimizeRequested();
    void stopRequested();
    void stopAtKnownToggled(bool stop);

private:
    void updateButtons();

    bool ready_ = false;
    bool busy_ = false;
    QPushButton* generateButton_;
    QPushButton* optimizeButton_;
    QPushButton* stopButton_;
    QSpinBox* secondsBox_;
    QCheckBox* stopAtKnownBox_;
    QProgressBar* optimizeProgress_;
    QLabel* improveLabel_;
};
