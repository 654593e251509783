#pragma once

// How the shown wheel would have done at the past draws of a file: one row
// per draw, a chart of the categories won, and the totals. The file is
// remembered and read again whenever the wheel changes.

#include <QGroupBox>

class HistoryChart;
class HistoryModel;
class QLabel;
class QPushButton;
class QTableView;
class StudioDocument;

class HistoryPanel final : public QGroupBox {
    Q_OBJECT

public:
    explicit HistoryPanel(const StudioDocument& document, QWidget* parent = nullptr);

    const QString& file() const { return file_; }
    // Remembers the draws of `path`, to be read at the next refresh.
    void setFile(const QString& path) { file_ = path; }
    // Checks the wheel against the draws of `path`, which is remembered;
    // false, with problem() said, when it cannot be read or holds a line
    // that is not a draw.
    bool load(const QString& path);
    // The remembered draws against the wheel; `quiet` when it is only
    // brought up to date (a file gone since is then just not shown).
    bool refresh(bool quiet);

signals:
    void openRequested();
    void problem(const QString& message);

private:
    const StudioDocument& document_;
    QString file_;
    HistoryModel* model_;
    QPushButton* button_;
    QLabel* label_;
    HistoryChart* chart_;
    QTableView* table_;
};
