#pragma once

#include "wheels/calculator/wheel.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class LineListModel;
class Prompts;

// The file-save dialog's one piece of state: the name last confirmed in it
// during this run (even if writing to it failed), none after a cancel.
struct SaveDialogState {
    QString proposedName;
};

// The calculator's one window. It keeps no data of its own: parameters and
// wheel live in the WheelState it is given.
class TForm1 final : public QWidget, public wheel::WheelView {
public:
    TForm1(wheel::WheelState& state, Prompts& prompts, QWidget* parent = nullptr);
    ~TForm1() override;

    // WheelView
    std::string editText(wheel::EditBox edit) override;
    void setEditText(wheel::EditBox edit, const std::string& text) override;
    void showMessage(const std::string& text) override;
    void clearList() override;
    void addListLine(const std::string& text) override;
    void setProgress(std::int32_t value) override;

    void Button1Click(); // End
    void Button2Click(); // Calculate
    void Button3Click(); // Save

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QListView* ListBox1;
    QProgressBar* ProgressBar1;
    SaveDialogState SaveDialog1;

    LineListModel* listModel() const { return lines_; }

private:
    void showPendingWork();

    wheel::WheelState& state_;
    Prompts& prompts_;
    LineListModel* lines_;
    std::array<QLineEdit*, 6> edits_{};
    qint64 lastShown_ = 0; // ms timestamp of the last repaint during a Calculate
};

// The one window of the program, set once it is created.
extern TForm1* Form1;

// The message boxes' title: the program file's name without folder and extension.
QString applicationTitle();
