/*
 * Checks typed draws against the shown wheel and lays the wins out in a table with totals. check()
 * copies the wheel, the text, the amounts and the price into a request, a background job counts
 * it, and showAnswer() fills the widgets from the answer alone. Changes of the document lead back
 * to check() through recheck(), but only once an answer has been shown. The wheel, its numbers and
 * the typed text are therefore read when a check starts, not when its result arrives.
 */
#include "wheelstudio/dialogs/drawscheckdialog.h"

#include "wheelstudio/dialogs/dialogparts.h"
#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/model/wheeltexts.h"
#include "wheelstudio/panels/labels.h"

#include "wheels/core/numbertext.h"
#include "wheels/player/games/numbers.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A count in a cell: "-" for none, so that the wins stand out.
QString countCell(std::int64_t count) { return count == 0 ? QStringLiteral("-") : groupedNumber(count); }

// A new item for setItem(), which gives it to the table to own. Numbers go to the right so that
// their digits line up down a column; bold marks the total row.
QTableWidgetItem* cell(const QString& text, bool right, bool bold = false) {
    auto* item = new QTableWidgetItem(text);
    if (right) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

} // namespace

DrawsCheckDialog::DrawsCheckDialog(StudioDocument& document, QWidget* parent)
    : QDialog(parent), document_(document),
      checker_([](const Request& request, const JobRun& run, const std::function<void(int)>&) {
          // Works on the request's own copies, never on document_, which may change while the job
          // runs. The wheel, amounts and price are passed on into the answer, so that showAnswer()
          // words the figures with the values they were counted with. The stop flag lets a running
          // check end early.
          const wheel::WheelDocument& w = request.wheel;
          return Answer{wheel::checkTypedDraws(*w.game, w.tickets, w.numbers, w.jokers, request.text, request.amounts,
                                               request.price, &run.stopFlag()),
                        w, request.amounts, request.price};
      }) {
    setWindowTitle(QStringLiteral("Verifica mai multe extrageri"));
    wheelLabel_ = textLabel("drawsWheelLabel", LabelRole::words, this);
    drawsEdit_ = new QPlainTextEdit(this);
    drawsEdit_->setObjectName(QStringLiteral("drawsEdit"));
    drawsEdit_->setTabChangesFocus(true);
    drawsEdit_->setLineWrapMode(QPlainTextEdit::NoWrap); // a line is a draw
    // About six lines to type in; more scroll.
    drawsEdit_->setMinimumHeight(QFontMetrics(drawsEdit_->font()).lineSpacing() * 3 + 12);
    drawsEdit_->setFixedHeight(QFontMetrics(drawsEdit_->font()).lineSpacing() * 6 + 12);
    auto* title = new QLabel(QStringLiteral("&Extragerile, cate una pe linie, in ordinea extragerii (cu data, daca vrei):"), this);
    title->setObjectName(QStringLiteral("drawsTitle"));
    title->setWordWrap(true);
    title->setBuddy(drawsEdit_);
    checkButton_ = new QPushButton(QStringLiteral("&Verifica"), this);
    checkButton_->setObjectName(QStringLiteral("checkDrawsButton"));
    checkButton_->setToolTip(QStringLiteral("Verifica fiecare extragere scrisa fata de toate variantele (Ctrl+Enter)"));
    checkButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    errorLabel_ = textLabel("drawsErrorLabel", LabelRole::error, this);
    skippedLabel_ = textLabel("drawsSkippedLabel", LabelRole::warning, this);
    // No columns yet: they depend on the game's categories and on whether amounts are given, so
    // showAnswer() sets them for each answer.
    table_ = pickTable({}, this);
    table_->setObjectName(QStringLiteral("drawsTable"));
    // Overrides the single selection pickTable() sets, since nothing is taken from this table.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    totalLabel_ = textLabel("drawsTotalLabel", LabelRole::result, this);
    // Plain text keeps the line breaks of the total, which Qt would fold into spaces if it took
    // the text for rich text.
    totalLabel_->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Inchide"));
    buttons->addButton(checkButton_, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wheelLabel_);
    layout->addWidget(title);
    layout->addWidget(drawsEdit_);
    layout->addWidget(errorLabel_);
    layout->addWidget(skippedLabel_);
    layout->addWidget(table_, 1);
    layout->addWidget(totalLabel_);
    layout->addWidget(buttons);

    connect(checkButton_, &QPushButton::clicked, this, &DrawsCheckDialog::check);
    connect(&checker_, &BackgroundJob::finished, this, [this] { showAnswer(checker_.result()); });
    // A new wheel may be of another game, so the description and the example lines are renewed
    // before the check. Amounts and price appear in neither, so their signals below only need the
    // recheck.
    connect(&document_, &StudioDocument::wheelChanged, this, [this] {
        describeWheel();
        recheck();
    });
    connect(&document_, &StudioDocument::amountsChanged, this, &DrawsCheckDialog::recheck);
    connect(&document_, &StudioDocument::priceChanged, this, &DrawsCheckDialog::recheck);
    // The signals above tell of changes only, so the wheel already shown is described here once.
    describeWheel();
    // At most nine tenths of the free screen. With the fallback of 800 x 600 the limit is 720 x
    // 540, so the dialog opens at 680 x 540.
    const QSize room = screen() != nullptr ? screen()->availableSize() : QSize(800, 600);
    resize(QSize(680, 560).boundedTo(room * 9 / 10));
}

void DrawsCheckDialog::describeWheel() {
    const wheel::WheelDocument& shown = document_.wheel();
    // The wheel's game pointer is followed only when there is a wheel; before that the game comes
    // from the player's choices, so the example lines still fit a game.
    const wheel::Game& game = document_.hasWheel() ? *shown.game : *document_.choices().game;
    const bool joker = game.jokerHighest > 0;
    drawsEdit_->setPlaceholderText(joker ? QStringLiteral("de exemplu\n3 11 20 31 44 + 7\n05.01.2025 7 9 15 20 31 + 12")
                                         : QStringLiteral("de exemplu\n3 8 17 30 33 44\n02.03.2025 12 21 25 38 41 49"));
    // Comes after the placeholder, which is useful without a wheel too; the text below needs the
    // wheel's tickets and numbers.
    if (!document_.hasWheel()) {
        wheelLabel_->setText(noWheelYetText());
        return;
    }
    wheelLabel_->setText(
        QStringLiteral("%1, %2%3. Fiecare extragere, %4, se verifica fata de toate variantele.")
            .arg(gameName(game), quantity(static_cast<std::int64_t>(shown.tickets.size()), "varianta", "variante"),
                 shown.numbers.empty() ? QString()
                                       : QStringLiteral(", numerele %1").arg(qText(wheel::joinNumbers(shown.numbers, " "))),
                 joker ? QStringLiteral("cu numarul Joker la urma (\"+ 7\" sau al saselea)")
                       : QStringLiteral("cu cele %1 numere").arg(game.drawn)));
}

// Needs a wheel and the player's numbers on it; without either it says so and sends no request.
// Empty text is not caught here: it goes to the job like any other, and what the check makes of it
// comes back in the answer.
void DrawsCheckDialog::check() {
    errorLabel_->clear();
    const wheel::WheelDocument& shown = document_.wheel();
    if (!document_.hasWheel()) {
        errorLabel_->setText(noWheelYetText());
        return;
    }
    // A wheel can be there before its numbers are chosen, and typed draws can only be compared
    // with real numbers.
    if (shown.numbers.empty()) {
        errorLabel_->setText(QStringLiteral("Alege intai cele %1 numere pe care le joci.").arg(shown.parameters.played));
        return;
    }
    const wheel::Game& game = *shown.game;
    // The request takes the wheel and text by value, so typing on or changing the document does
    // not touch a check already sent. Amounts and price are those of the wheel's own game.
    checker_.request({shown, drawsEdit_->toPlainText().toStdString(), document_.amounts(game), document_.price(game)});
}

void DrawsCheckDialog::recheck() {
    // Before the first answer a change of the document starts nothing, so half-typed lines are not
    // checked unasked. Afterwards the text now in the editor is checked, including edits made
    // since the last check.
    if (shown_) {
        check();
    }
}

void DrawsCheckDialog::showAnswer(const Answer& answer) {
    const wheel::TypedDrawsCheck& check = answer.check;
    // A stopped check holds no full count. Leaving before anything is cleared keeps the earlier
    // result on screen, and answered() is not emitted.
    if (check.stopped) {
        return; // a newer request follows
    }
    // The game of the wheel that was checked, not the document's current one: the categories must
    // match the tally's.
    const wheel::Game& game = *answer.wheel.game;
    // Set for an answer with an error too, so a later change of the document tries the lines
    // again.
    shown_ = true;
    // clear() drops the items and headers but keeps the table's size, so the rows are removed
    // separately.
    table_->clear();
    table_->setRowCount(0);
    skippedLabel_->clear();
    totalLabel_->clear();
    // The whole check failed: the message stands alone over an empty table. Single bad lines do
    // not come here; they are listed below while the good ones are counted.
    if (!check.error.empty()) {
        errorLabel_->setText(sentenceText(check.error) + QLatin1Char('.'));
        emit answered();
        return;
    }
    errorLabel_->clear();
    QStringList skipped;
    for (const std::string& error : check.badLineErrors) {
        skipped << sentenceText(error) + QStringLiteral(" (sarita)");
    }
    // badLines counts the bad lines, while messages may be kept for fewer of them. With 12 bad
    // lines and 10 messages, the last line speaks of 2 more.
    if (const auto more = check.badLines - static_cast<std::int32_t>(check.badLineErrors.size()); more > 0) {
        skipped << QStringLiteral("Si inca %1.").arg(quantity(more, "linie gresita", "linii gresite"));
    }
    skippedLabel_->setText(skipped.join(u'\n'));

    const std::size_t categories = game.categories.size();
    // Without money there is no winnings column, and the values that depend on it are not read
    // below.
    const bool money = check.money.has_value();
    QStringList heads{QStringLiteral("Extragerea"), QStringLiteral("Numerele")};
    for (std::size_t c = 0; c < categories; ++c) {
        heads << categoryHead(game, c);
    }
    if (money) {
        heads << QStringLiteral("Castig");
    }
    // Columns are 0 for the date, 1 for the numbers, then one per category from 2, then the
    // winnings. With 3 categories these are 2 to 4, and the winnings are in 5. The count is set
    // before the labels, which need existing columns.
    table_->setColumnCount(static_cast<int>(heads.size()));
    table_->setHorizontalHeaderLabels(heads);
    const auto draws = static_cast<int>(check.draws.size());
    // One row more than the draws, for the total: 5 draws fill rows 0 to 4 and the total is row 5.
    table_->setRowCount(draws + 1);
    for (int d = 0; d < draws; ++d) {
        const auto draw = static_cast<std::size_t>(d);
        const std::string_view date = check.draws.date(draw);
        // A draw without a date is named by its line in the text, so that the player can find it
        // there.
        table_->setItem(d, 0, cell(date.empty() ? QStringLiteral("linia %1").arg(check.draws.line(draw)) : qText(date), false));
        QString numbers = qText(wheel::joinNumbers(check.draws.numberList(draw), " "));
        // 0 stands for no Joker number, so nothing is added.
        if (const int joker = check.draws.joker(draw); joker != 0) {
            numbers += QStringLiteral(" + %1").arg(joker);
        }
        table_->setItem(d, 1, cell(numbers, false));
        for (std::size_t c = 0; c < categories; ++c) {
            table_->setItem(d, 2 + static_cast<int>(c), cell(countCell(check.tally.wins(draw, c)), true));
        }
        if (money) {
            table_->setItem(d, 2 + static_cast<int>(categories), cell(moneyText(check.wonByDraw[draw]), true));
        }
    }
    table_->setItem(draws, 0, cell(QStringLiteral("Total"), false, true));
    table_->setItem(draws, 1, cell(quantity(draws, "extragere", "extrageri"), false, true));
    for (std::size_t c = 0; c < categories; ++c) {
        table_->setItem(draws, 2 + static_cast<int>(c), cell(countCell(check.tally.totals[c]), true, true));
    }
    if (money) {
        table_->setItem(draws, 2 + static_cast<int>(categories), cell(moneyText(check.money->won), true, true));
    }

    const auto tickets = static_cast<std::int64_t>(answer.wheel.tickets.size());
    QStringList wins;
    for (std::size_t c = 0; c < categories; ++c) {
        // Categories without wins are left out of the sentence; if none is left, it says that no
        // ticket won.
        if (check.tally.totals[c] > 0) {
            wins << QStringLiteral("%1: %2").arg(categoryHead(game, c), quantity(check.tally.totals[c], "varianta", "variante"));
        }
    }
    QString total = QStringLiteral("La %1: %2.")
                        .arg(quantity(draws, "extragere", "extrageri"),
                             wins.isEmpty() ? QStringLiteral("nicio varianta castigatoare") : wins.join(QStringLiteral(", ")));
    if (money) {
        total += historyMoneyText(game, check.tally.totals, answer.amounts, draws, tickets, answer.price);
    } else {
        // Without amounts only the cost can be told. For 4 draws and 10 tickets it is 40 times the
        // price of one, written out as the product.
        total += QStringLiteral("\nCostul: %1 x %2 x %3 = %4. Scrie in fereastra cat plateste fiecare categorie "
                                "(Premiile categoriilor), ca sa vezi si castigul in lei.")
                     .arg(quantity(draws, "extragere", "extrageri"), quantity(tickets, "varianta", "variante"),
                          moneyText(answer.price),
                          moneyText(wheel::costOf(tickets, answer.price, draws)));
    }
    totalLabel_->setText(total);
    emit answered();
}
