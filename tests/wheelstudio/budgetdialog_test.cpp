// The budget and library dialogs of wheelstudio on the shipped library: the
// answer for 15 numbers and 100 lei in 6/49, the marked row taken into the
// choices, the program choosing how many to play, and a library wheel taken
// as the window's wheel.

#include "wheelstudio/dialogs/budgetdialog.h"
#include "wheelstudio/dialogs/dialogparts.h"
#include "wheelstudio/dialogs/librarydialog.h"

#include "wheels/cover/guarantee.h"
#include "wheels/player/sources/library.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

studio::Choices fifteen() {
    studio::Choices c;
    c.game = wheel::gameByKey("6/49");
    c.numbers = {3, 7, 11, 14, 19, 22, 25, 28, 31, 33, 36, 40, 42, 45, 48};
    c.condition = 6;
    c.prize = 4;
    c.keys = {3};
    c.also = {{4, 3}};
    return c;
}

// The rows of the table as "guarantee numbers tickets cost state".
QStringList rows(const QTableWidget& table) {
    QStringList all;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            cells << table.item(row, column)->text();
        }
        all << cells.join(QLatin1Char('|'));
    }
    return all;
}

} // namespace

class BudgetDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(data_.isValid());
        qputenv("XDG_DATA_HOME", data_.path().toUtf8()); // no stored wheels of the player
    }

    void aHundredLeiForFifteenNumbersBuysThreeIfFourAndTakesIt() {
        BudgetDialog dialog(fifteen(), 700);
        QSignalSpy answered(&dialog, &BudgetDialog::answered);
        QVERIFY(answered.wait(20000));
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("budgetTable"));
        const QStringList shown = rows(*table);
        // The prize guarantees only, strongest first; 3 daca 4 is the one.
        QCOMPARE(shown.size(), 10);
        QCOMPARE(shown[7], QStringLiteral("3 daca 4|15|14|98,00 lei|biblioteca|cea mai tare"));
        QCOMPARE(shown[5], QStringLiteral("4 daca 6|15|19|133,00 lei|biblioteca|peste buget"));
        QCOMPARE(shown[9], QStringLiteral("3 daca 6|15|4|28,00 lei|biblioteca|incape"));
        QVERIFY(shown[0].startsWith(QStringLiteral("6 daca 6|15|>= 5.005|>= 35.035,00 lei|-|peste buget")));
        QCOMPARE(table->currentRow(), 7);

        QSignalSpy chosen(&dialog, &BudgetDialog::chosen);
        dialog.findChild<QPushButton*>(QStringLiteral("takeButton"))->click();
        QCOMPARE(chosen.size(), 1);
        const auto taken = chosen.front().front().value<studio::Choices>();
        QCOMPARE(taken.condition, 4);
        QCOMPARE(taken.prize, 3);
        QCOMPARE(taken.numbers, fifteen().numbers);
        QVERIFY(taken.keys.empty());
        QVERIFY(taken.also.empty());
    }

    void choosingTheCountTakesTheFirstNumbersThatFit() {
        BudgetDialog dialog(fifteen(), 700);
        QSignalSpy answered(&dialog, &BudgetDialog::answered);
        QVERIFY(answered.wait(20000));
        dialog.findChild<QCheckBox*>(QStringLiteral("chooseBox"))->setChecked(true);
        QVERIFY(answered.wait(20000));
        QVERIFY(dialog.answer());
        QCOMPARE(dialog.answer()->cells.size(), std::size_t{21 * 10}); // 6..15 numbers
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("budgetTable"));
        // Per guarantee the most numbers that fit; with all 15, "3 daca 4"
        // is the strongest and implies "3 daca 6".
        const QStringList shown = rows(*table);
        QVERIFY2(shown.contains(QStringLiteral("3 daca 4|15|14|98,00 lei|biblioteca|cea mai tare")),
                 qPrintable(shown.join(QLatin1Char('\n'))));
        QVERIFY(shown.contains(QStringLiteral("3 daca 6|15|4|28,00 lei|biblioteca|incape")));
        int row = -1;
        for (int i = 0; i < shown.size(); ++i) {
            row = shown[i].startsWith(QStringLiteral("4 daca 6|")) ? i : row;
        }
        QVERIFY(row >= 0);
        const int played = table->item(row, 1)->text().toInt();
        QVERIFY(played < 15);
        table->selectRow(row);
        QSignalSpy chosen(&dialog, &BudgetDialog::chosen);
        dialog.findChild<QPushButton*>(QStringLiteral("takeButton"))->click();
        QCOMPARE(chosen.size(), 1);
        const auto taken = chosen.front().front().value<studio::Choices>();
        const std::vector<int> all = fifteen().numbers;
        const std::vector<int> first(all.begin(), all.begin() + played);
        QCOMPARE(taken.numbers, first);
        QCOMPARE(taken.condition, 6);
        QCOMPARE(taken.prize, 4);
    }

    void aRowOverTheBudgetCannotBeTaken() {
        BudgetDialog dialog(fifteen(), 700);
        QSignalSpy answered(&dialog, &BudgetDialog::answered);
        QVERIFY(answered.wait(20000));
        dialog.findChild<QSpinBox*>(QStringLiteral("leiBox"))->setValue(2000); // in bani
        QVERIFY(answered.wait(20000));
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("budgetTable"));
        auto* take = dialog.findChild<QPushButton*>(QStringLiteral("takeButton"));
        // 20 lei buy 2 tickets: "6 daca 6" (the first row) is far over.
        table->selectRow(0);
        QVERIFY(!take->isEnabled());
        QCOMPARE(dialog.answer()->request.mostTickets, 2);
    }

    // Where no prize guarantee fits the player's count, the summary says
    // what fewer numbers buy and which option finds it; where none fits at
    // any count, it says that too.
    void nothingFittingPointsToFewerNumbers() {
        studio::Choices five = fifteen();
        five.game = wheel::gameByKey("5/40");
        five.condition = 5;
        five.prize = 4;
        five.keys.clear();
        five.also.clear();
        const QList<std::pair<int, QString>> cases = {
            {10'000, QStringLiteral("Cel mult 14 variante de 7,00 lei (98,00 lei). Nicio garantie cu premiu nu incape la "
                                    "15 numere. Cu mai putine numere incape: %1; bifeaza \"Programul alege cate numere joc\".")},
            {0, QStringLiteral("Cel mult 0 variante de 7,00 lei (0,00 lei). Nicio garantie cu premiu nu incape, nici "
                               "cu mai putine numere.")},
        };
        for (const auto& [bani, expected] : cases) {
            BudgetDialog dialog(five, 700);
            QSignalSpy answered(&dialog, &BudgetDialog::answered);
            QVERIFY(answered.wait(20000));
            auto* lei = dialog.findChild<QSpinBox*>(QStringLiteral("leiBox"));
            if (lei->value() != bani) {
                lei->setValue(bani);
                QVERIFY(answered.wait(20000));
            }
            const QString summary = dialog.findChild<QLabel*>(QStringLiteral("summaryLabel"))->text();
            QVERIFY2(summary == expected || summary.startsWith(expected.left(expected.indexOf(QStringLiteral("%1")))),
                     qPrintable(summary));
            if (!expected.contains(QStringLiteral("%1"))) {
                continue;
            }
            // What it names is what the option shows as the strongest with the most numbers.
            dialog.findChild<QCheckBox*>(QStringLiteral("chooseBox"))->setChecked(true);
            QVERIFY(answered.wait(20000));
            const wheel::BudgetCell* best = nullptr;
            for (const wheel::BudgetCell& cell : dialog.answer()->cells) {
                if (cell.strongest && cell.parameters.played < 15 &&
                    (best == nullptr || cell.parameters.played > best->parameters.played)) {
                    best = &cell;
                }
            }
            QVERIFY(best != nullptr);
            const QString named = QStringLiteral("%1 daca %2 la %3 numere (%4 variante, %5,00 lei)")
                                      .arg(best->parameters.prize).arg(best->parameters.condition)
                                      .arg(best->parameters.played).arg(best->tickets()).arg(best->tickets() * 7);
            QCOMPARE(summary, expected.arg(named));
        }
    }

    // The library marks the guarantees that win nothing in their game.
    void theLibraryMarksGuaranteesWithoutPrize() {
        studio::Choices five = fifteen();
        five.game = wheel::gameByKey("5/40");
        five.numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        five.keys.clear();
        five.also.clear();
        LibraryDialog dialog(five, studio::TicketPrices(700));
        QSignalSpy answered(&dialog, &LibraryDialog::answered);
        QVERIFY(answered.wait(20000));
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("libraryTable"));
        QStringList guarantees;
        for (int i = 0; i < table->rowCount(); ++i) {
            guarantees << table->item(i, 0)->text();
        }
        QVERIFY2(guarantees.contains(QStringLiteral("3 daca 4 (fara premiu)")), qPrintable(guarantees.join(u'|')));
        QVERIFY2(guarantees.contains(QStringLiteral("4 daca 6")), qPrintable(guarantees.join(u'|')));
        for (const QString& g : guarantees) { // 5/40 pays 4 or 5 of the numbers drawn, never fewer
            QCOMPARE(g.endsWith(QStringLiteral("(fara premiu)")), g.startsWith(u'3') || g.startsWith(u'2') || g.startsWith(u'1'));
        }
        const QList<std::pair<wheel::Guarantee, QString>> words = {
            {{3, 2}, QStringLiteral("2 daca 3 (fara premiu)")},
            {{6, 3}, QStringLiteral("3 daca 6")},
        };
        for (const auto& [g, text] : words) {
            QCOMPARE(guaranteeWithPrize(*wheel::gameByKey("6/49"), g), text);
        }
        QCOMPARE(guaranteeWithPrize(*wheel::gameByKey("joker"), {5, 2}), QStringLiteral("2 daca 5 (premiu numai cu Joker)"));
        QCOMPARE(guaranteeWithPrize(*wheel::gameByKey("joker"), {5, 1}), QStringLiteral("1 daca 5 (premiu numai cu Joker)"));
        QCOMPARE(guaranteeWithPrize(*wheel::gameByKey("joker"), {5, 3}), QStringLiteral("3 daca 5"));
    }

    void aLibraryWheelBecomesTheWindowsWheel() {
        LibraryDialog dialog(fifteen(), studio::TicketPrices(500));
        QSignalSpy answered(&dialog, &LibraryDialog::answered);
        QVERIFY(answered.wait(20000));
        QVERIFY(dialog.loaded());
        // The player's count chosen: every 6/49 wheel of 15 numbers.
        const auto& entries = dialog.shownEntries();
        QVERIFY(!entries.empty());
        for (const wheel::LibraryEntry& e : entries) {
            QCOMPARE(e.parameters.played, 15);
        }
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("libraryTable"));
        int row = -1;
        for (int i = 0; i < table->rowCount(); ++i) {
            row = table->item(i, 0)->text() == QStringLiteral("4 daca 6") ? i : row;
        }
        QVERIFY(row >= 0);
        QCOMPARE(table->item(row, 2)->text(), QStringLiteral("19"));
        QCOMPARE(table->item(row, 3)->text(), QStringLiteral("19"));
        QCOMPARE(table->item(row, 4)->text(), QStringLiteral("95,00 lei"));
        table->selectRow(row);
        QSignalSpy taken(&dialog, &LibraryDialog::taken);
        dialog.findChild<QPushButton*>(QStringLiteral("takeButton"))->click();
        QCOMPARE(taken.size(), 1);
        const auto wheel = taken.front().front().value<TakenWheel>();
        QCOMPARE(wheel.choices.condition, 6);
        QCOMPARE(wheel.choices.prize, 4);
        QVERIFY(wheel.choices.keys.empty() && wheel.choices.also.empty());
        QCOMPARE(wheel.wheel.numbers, fifteen().numbers);
        QCOMPARE(wheel.wheel.tickets.size(), std::size_t{19});
        QVERIFY(wheel::meetsEveryGuarantee(wheel.wheel.parameters, wheel.wheel.tickets));
    }

    void takingAWheelOfAnotherGameOrCount() {
        // More numbers than the wheel plays: the first of them; fewer: the
        // wheel waits for the player's numbers; another game: switched.
        const wheel::Game& game540 = *wheel::gameByKey("5/40");
        const wheel::LibraryWheel ready{{5, 10, 6, 4}, wheel::libraryWheel({5, 10, 6, 4})};
        QVERIFY(!ready.tickets.empty());
        const TakenWheel fewer = takeLibraryWheel(fifteen(), game540, ready);
        QCOMPARE(fewer.choices.game, &game540);
        QCOMPARE(fewer.choices.numbers, (std::vector<int>{3, 7, 11, 14, 19, 22, 25, 28, 31, 33}));
        QCOMPARE(fewer.wheel.numbers, fewer.choices.numbers);
        QCOMPARE(fewer.wheel.parameters.drawn, 5);
        studio::Choices few = fifteen();
        few.numbers = {1, 2, 3};
        few.keys.clear();
        const TakenWheel waiting = takeLibraryWheel(few, game540, ready);
        QVERIFY(waiting.wheel.numbers.empty());
        QCOMPARE(waiting.choices.numbers, (std::vector<int>{1, 2, 3}));
    }

private:
    QTemporaryDir data_;
};

QTEST_MAIN(BudgetDialogTest)
#include "budgetdialog_test.moc"
