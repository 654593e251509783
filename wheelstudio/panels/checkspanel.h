#pragma once

// The checks of the shown wheel: Verifica (every possible draw against each
// guarantee, with a chart), its exact chances and what a draw costs, and
// one draw checked ticket by ticket. The price of a ticket is the
// document's, for the chosen game: the panel shows it and hands what the
// player types to the document.

#include <QWidget>

#include <cstdint>
#include <vector>

class CoverageChart;
class MoneyBox;
class PrizeTableView;
class QLabel;
class QLineEdit;
class QPushButton;
class StudioDocument;

class ChecksPanel final : public QWidget {
    Q_OBJECT

public:
    explicit ChecksPanel(StudioDocument& document, QWidget* parent = nullptr);
    // Verifica's report; the chances follow.
    void showVerified(const QString& text, const std::vector<std::int64_t>& bestMatches, int prize);
    // Checks the draw typed in against every ticket.
    void checkDraw();
    // The wheel changed: nothing shown about the earlier one stays.
    void clearResults();
    void setBusy(bool busy);
    // The chosen game's price, as the document holds it.
    void showPrice();

signals:
    void verifyRequested();
    void drawChecked(const std::vector<int>& matches, const std::vector<int>& categories);
    void drawCleared();
    // "Mai multe extrageri...": several draws to check at once.
    void severalDrawsRequested();

private:
    // The money changed (amounts, a price): what is shown under the chances follows.
    void refreshMoney();
    void showChances();
    void updateButtons();

    StudioDocument& document_;
    bool busy_ = false;
    QPushButton* verifyButton_;
    QLabel* verifyLabel_;
    CoverageChart* chart_;
    MoneyBox* priceBox_;
    QLabel* chancesTable_;             // the best ticket's chances by hits, scrolled sideways when wide
    class SidewaysArea* chancesTableArea_;
    QLabel* chancesLabel_;             // the chances at one draw, the cost and the expected return
    PrizeTableView* prizeTable_; // what every ticket wins, counted on its own thread
    QLineEdit* drawEdit_;
    QLabel* drawTitle_ = nullptr; // what to type: a Joker draw ends with its Joker
    QPushButton* drawButton_;
    QPushButton* severalDrawsButton_;
    QLabel* drawLabel_;
    QLabel* drawErrorLabel_;
};
