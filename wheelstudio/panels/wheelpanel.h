#pragma once

// The shown wheel: a line on what it is and how it stands to the choices,
// and its tickets, with what each won after a draw is checked.

#include <QWidget>

#include <vector>

class QLabel;
class QTableView;
class StudioDocument;
class TicketModel;

class WheelPanel final : public QWidget {
    Q_OBJECT

public:
    explicit WheelPanel(const StudioDocument& document, QWidget* parent = nullptr);

    // The line above the tickets; `note` says where the wheel came from.
    void describe(const QString& note = {});
    // The tickets of the document's wheel, without a draw.
    void showTickets();
    // One result per ticket, in wheel order; the best come first.
    void showDraw(const std::vector<int>& matches, const std::vector<int>& categories);
    void clearDraw();

private:
    const StudioDocument& document_;
    TicketModel* ticketModel_;
    QLabel* wheelLabel_;
    QTableView* ticketTable_;
};
