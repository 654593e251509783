/*
 * Builds the two groups of checks and fills them from the document's shown wheel. The verify
 * button only emits verifyRequested; whoever does the work hands the report back through
 * showVerified, which adds the chances, the prize table and the chart. A typed draw is checked
 * here at once, and its outcome leaves through drawCleared and drawChecked. Prices travel from the
 * field to the document and come back by priceChanged, which also renews chances already on
 * screen. clearResults has to be called when the wheel changes, since nothing here listens for a
 * new wheel.
 */
#include "wheelstudio/panels/checkspanel.h"

#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/model/wheeltexts.h"
#include "wheelstudio/panels/coveragechart.h"
#include "wheelstudio/panels/labels.h"
#include "wheelstudio/panels/moneybox.h"
#include "wheelstudio/panels/prizetableview.h"
#include "wheelstudio/panels/sidewaysarea.h"

#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"
#include "wheels/player/analysis/chances.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/game.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/games/words.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The category is its index in game.categories, the same index that byCategory uses in checkDraw.
QString categoryName(const wheel::Game& game, std::size_t category) {
    return qText(wheel::categoryText(game, static_cast<int>(category)));
}

} // namespace

// The first showPrice runs after the price field is connected, yet writes nothing back, because it
// blocks the field's signals. Enabled states are left to updateButtons, which is reached through
// setBusy and clearResults.
ChecksPanel::ChecksPanel(StudioDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* verifyGroup = new QGroupBox(QStringLiteral("Verificarea garantiei"), this);
    auto* verifyLayout = new QVBoxLayout(verifyGroup);
    verifyButton_ = new QPushButton(QStringLiteral("&Verifica"), verifyGroup);
    verifyButton_->setObjectName(QStringLiteral("verifyButton"));
    verifyButton_->setToolTip(QStringLiteral("Verifica fiecare combinatie posibila de numere extrase"));
    verifyLabel_ = textLabel("verifyLabel", LabelRole::result, verifyGroup);
    chart_ = new CoverageChart(verifyGroup);
    chart_->setObjectName(QStringLiteral("chart"));
    // Made without a parent because the sideways area receives it in its constructor. Its text
    // changes in showChances and clearResults, and both call contentChanged on the area
    // afterwards.
    chancesTable_ = textLabel("chancesTableLabel", LabelRole::result, nullptr);
    chancesTableArea_ = new SidewaysArea(chancesTable_, verifyGroup);
    chancesTableArea_->setObjectName(QStringLiteral("chancesTableArea"));
    chancesLabel_ = textLabel("chancesLabel", LabelRole::result, verifyGroup);
    priceBox_ = new MoneyBox(0, static_cast<int>(wheel::maxTicketPrice), verifyGroup);
    priceBox_->setObjectName(QStringLiteral("priceBox"));
    priceBox_->setToolTip(QStringLiteral("Cat costa o varianta simpla: din el se face costul desfasuratei la o extragere"));
    auto* priceRow = new QHBoxLayout;
    auto* priceTitle = new QLabel(QStringLiteral("P&retul unei variante:"), verifyGroup);
    priceTitle->setBuddy(priceBox_);
    priceRow->addWidget(priceTitle);
    priceRow->addWidget(priceBox_);
    priceRow->addStretch(1);
    verifyLayout->addWidget(verifyButton_);
    verifyLayout->addWidget(verifyLabel_);
    verifyLayout->addWidget(chart_);
    verifyLayout->addLayout(priceRow);
    verifyLayout->addWidget(chancesTableArea_);
    verifyLayout->addWidget(chancesLabel_);
    prizeTable_ = new PrizeTableView(verifyGroup);
    prizeTable_->setObjectName(QStringLiteral("prizeTable"));
    verifyLayout->addWidget(prizeTable_);
    layout->addWidget(verifyGroup);

    auto* drawGroup = new QGroupBox(QStringLiteral("Verifica o extragere"), this);
    auto* drawLayout = new QGridLayout(drawGroup);
    drawEdit_ = new QLineEdit(drawGroup);
    drawEdit_->setObjectName(QStringLiteral("drawEdit"));
    drawEdit_->setPlaceholderText(QStringLiteral("de exemplu 3 8 17 30 33 44"));
    drawEdit_->setToolTip(QStringLiteral("Numerele extrase, in ordinea extragerii, despartite prin spatii sau virgule"));
    drawButton_ = new QPushButton(QStringLiteral("Verifica e&xtragerea"), drawGroup);
    drawButton_->setObjectName(QStringLiteral("drawButton"));
    drawLabel_ = textLabel("drawLabel", LabelRole::words, drawGroup);
    drawErrorLabel_ = textLabel("drawErrorLabel", LabelRole::error, drawGroup);
    drawTitle_ = new QLabel(QStringLiteral("&Numerele extrase, in ordinea extragerii:"), drawGroup);
    drawTitle_->setBuddy(drawEdit_);
    drawLayout->addWidget(drawTitle_, 0, 0, 1, 2);
    drawLayout->addWidget(drawEdit_, 1, 0);
    drawLayout->addWidget(drawButton_, 1, 1);
    drawLayout->addWidget(drawErrorLabel_, 2, 0, 1, 2);
    drawLayout->addWidget(drawLabel_, 3, 0, 1, 2);
    // No access key: every letter of its words is another control's or
    // menu's (Tab reaches it after "Verifica extragerea").
    severalDrawsButton_ = new QPushButton(QStringLiteral("Mai multe extrageri deodata..."), drawGroup);
    severalDrawsButton_->setObjectName(QStringLiteral("severalDrawsButton"));
    severalDrawsButton_->setToolTip(QStringLiteral("Scrie sau lipeste ultimele extrageri, cate una pe linie, si vezi ce "
                                                   "castiga fiecare si toate la un loc"));
    // Spans both columns, but the left alignment keeps the button at its own width instead of
    // stretching it.
    drawLayout->addWidget(severalDrawsButton_, 4, 0, 1, 2, Qt::AlignLeft);
    connect(severalDrawsButton_, &QPushButton::clicked, this, &ChecksPanel::severalDrawsRequested);
    layout->addWidget(drawGroup);

    connect(verifyButton_, &QPushButton::clicked, this, &ChecksPanel::verifyRequested);
    // The typed price goes to the chosen game, which may differ from the shown wheel's;
    // showChances asks for the price of the wheel's own game.
    connect(priceBox_, &QSpinBox::valueChanged, this,
            [this](int price) { document_.setPrice(*document_.choices().game, price); });
    // The chosen game's price; the chances follow the shown wheel's.
    connect(&document_, &StudioDocument::choicesChanged, this, &ChecksPanel::showPrice);
    connect(&document_, &StudioDocument::priceChanged, this, [this] {
        showPrice();
        refreshMoney();
    });
    connect(&document_, &StudioDocument::amountsChanged, this, &ChecksPanel::refreshMoney);
    showPrice();
    connect(drawButton_, &QPushButton::clicked, this, &ChecksPanel::checkDraw);
    connect(drawEdit_, &QLineEdit::returnPressed, this, &ChecksPanel::checkDraw);
}

// Set only when it differs: the price the player is typing is the
// document's already, and setting it again would rewrite the field under
// the cursor.
void ChecksPanel::showPrice() {
    if (const auto price = static_cast<int>(document_.price(*document_.choices().game)); priceBox_->value() != price) {
        // Without the blocker, setValue would emit valueChanged, and the document would be told to
        // store a price it has just supplied.
        const QSignalBlocker asTheDocumentSays(priceBox_);
        priceBox_->setValue(price);
    }
}

// bestMatches[j] counts the possible draws whose best ticket matches j numbers, and prize is the
// count from which the chart paints its bars green. With no tickets the text and the chart are
// still set, while the chances and the prize table are left as they were.
void ChecksPanel::showVerified(const QString& text, const std::vector<std::int64_t>& bestMatches, int prize) {
    verifyLabel_->setText(text);
    showChances();
    if (const wheel::WheelDocument& shown = document_.wheel(); !shown.tickets.empty()) {
        prizeTable_->show(*shown.game, shown.parameters.played, shown.tickets, shown.jokers);
    }
    chart_->setCounts(bestMatches, prize);
}

// Empty counts bring back the chart's invitation to press Verifica. The draw typed in drawEdit_ is
// kept, so it can be checked against the next wheel. updateButtons comes along because the new
// wheel may be absent or of another game.
void ChecksPanel::clearResults() {
    verifyLabel_->clear();
    chancesLabel_->clear();
    chancesTable_->clear();
    chancesTableArea_->contentChanged();
    prizeTable_->clear();
    chart_->setCounts({}, 0);
    drawLabel_->clear();
    drawErrorLabel_->clear();
    updateButtons();
}

void ChecksPanel::setBusy(bool busy) {
    busy_ = busy;
    updateButtons();
}

void ChecksPanel::refreshMoney() {
    // A filled chances label means showVerified has run for this wheel, since clearResults empties
    // it. Without this test, changing a price would bring up chances before the wheel was
    // verified.
    if (!chancesLabel_->text().isEmpty()) {
        showChances();
    }
}

void ChecksPanel::updateButtons() {
    // A running job holds back only the verification; checking draws needs just a wheel and stays
    // available.
    verifyButton_->setEnabled(document_.hasWheel() && !busy_);
    drawButton_->setEnabled(document_.hasWheel());
    severalDrawsButton_->setEnabled(document_.hasWheel());
    // A Joker draw is typed with its Joker number last.
    const bool joker = (document_.hasWheel() ? *document_.wheel().game : *document_.choices().game).jokerHighest > 0;
    // The wording follows the game of the shown wheel, because that is the game checkDraw parses
    // the text for. Without a wheel it follows the chosen game.
    drawEdit_->setPlaceholderText(joker ? QStringLiteral("de exemplu 3 11 20 31 44 + 7")
                                        : QStringLiteral("de exemplu 3 8 17 30 33 44"));
    drawTitle_->setText(joker ? QStringLiteral("&Numerele extrase, in ordinea extragerii, apoi numarul Joker:")
                              : QStringLiteral("&Numerele extrase, in ordinea extragerii:"));
}

// What the wheel wins, exactly: for each count of the player's numbers
// drawn, and at one draw of the game, with what a draw costs.
void ChecksPanel::showChances() {
    const wheel::WheelDocument& shown = document_.wheel();
    if (shown.tickets.empty()) {
        return;
    }
    const wheel::Game& game = *shown.game;
    // Recounted at each call, also when only money changed. The count of played numbers is enough
    // here; which numbers the player chose does not enter.
    const wheel::WinChances chances = wheel::winChances(game, shown.parameters.played, shown.tickets, shown.jokers);
    chancesTable_->setText(chancesTableHtml(game, chances));
    chancesTableArea_->contentChanged();
    // Amounts and price are those of the wheel's game, not of the one chosen now. The number of
    // tickets goes in beside the price, for the cost of a draw.
    chancesLabel_->setText(oneDrawHtml(game, chances, document_.amounts(game),
                                       static_cast<std::int64_t>(shown.tickets.size()), document_.price(game)));
}

void ChecksPanel::checkDraw() {
    const wheel::WheelDocument& shown = document_.wheel();
    // Enter in the field leads here even while the button is disabled, so the missing wheel has to
    // be caught again.
    if (shown.tickets.empty()) {
        return;
    }
    const wheel::Game& game = *shown.game;
    // A rejected draw leaves no earlier result on screen.
    drawLabel_->clear();
    // Sent before the text is parsed, so listeners drop the earlier draw even when the new one is
    // refused.
    emit drawCleared();
    std::string error;
    const auto draw = wheel::parseDraw(drawEdit_->text().toStdString(), game, error);
    if (!draw) {
        drawErrorLabel_->setText(sentenceText(error));
        return;
    }
    // A wheel can have tickets while the player's numbers are still missing, and then there is
    // nothing to compare the draw with. With 10 numbers played, the message asks for 10. A
    // malformed draw is reported before this.
    if (shown.numbers.empty()) {
        drawErrorLabel_->setText(QStringLiteral("Alege intai cele %1 numere pe care le joci.").arg(shown.parameters.played));
        return;
    }
    drawErrorLabel_->clear();
    const wheel::DrawResult result =
        wheel::checkDraw(game, shown.tickets, shown.numbers, draw->numbers, shown.jokers, draw->joker);
    QStringList wins;
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        wins << QStringLiteral("%1: %2").arg(categoryName(game, c)).arg(result.byCategory[c]);
    }
    QStringList parts;
    // Runs from the best count down to none: with 6 drawn it writes seven parts, 6 first and 0
    // last, so byMatches needs drawn + 1 entries. j must stay signed, or the loop would not end
    // after 0.
    for (int j = shown.parameters.drawn; j >= 0; --j) {
        parts << QStringLiteral("%1: %2")
                     .arg(quantity(j, "numar", "numere"))
                     .arg(result.byMatches[static_cast<std::size_t>(j)]);
    }
    // The four texts go in with one arg call, so a percent sign inside one of them is not taken
    // for a placeholder. The Joker is added only when the draw has one, that is, above 0.
    drawLabel_->setText(QStringLiteral("Extragerea %1%2. Variante castigatoare: %3. Dupa numerele prinse: %4.")
                            .arg(qText(wheel::joinNumbers(draw->numbers, " ")) +
                                     (draw->joker > 0 ? QStringLiteral(" + Joker %1").arg(draw->joker) : QString()),
                                 wheel::drawOrderMatters(game) ? QStringLiteral(" (in ordinea extragerii)") : QString(),
                                 wins.join(QStringLiteral(" · ")), parts.join(QStringLiteral(" · "))));
    // Follows the drawCleared sent above. A refused draw gets drawCleared alone, so listeners must
    // not wait for this signal.
    emit drawChecked(result.matches, result.categories);
}
