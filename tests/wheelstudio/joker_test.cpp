// wheelstudio with Loto Joker: the game in the choice, the Joker numbers in
// their field (kept in the document and the settings), each ticket shown
// with the Joker it plays, and a Joker draw checked by its categories.

#include "quietprompts.h"
#include "wheelstudio/app/session.h"
#include "wheelstudio/app/studiowindow.h"
#include "wheelstudio/model/drawscount.h"
#include "wheelstudio/model/prompts.h"
#include "wheelstudio/output/exports.h"
#include "qtapp/startup.h"

#include "wheels/cover/cover.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/numbers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

class JokerStudioTest : public QObject {
    Q_OBJECT

private:
    QuietPrompts prompts;
    std::unique_ptr<StudioWindow> window;
    std::unique_ptr<QTemporaryDir> playerData;

    template <typename Widget>
    Widget* child(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        Q_ASSERT(widget != nullptr);
        return widget;
    }
    QString cell(int row, int column) const {
        return child<QTableView>("ticketTable")->model()->index(row, column).data().toString();
    }
    void newWindow() {
        window.reset();
        window = std::make_unique<StudioWindow>(prompts);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void typeJokers(const QString& text) {
        QLineEdit* edit = child<QLineEdit>("jokerEdit");
        edit->setText(text);
        emit edit->editingFinished();
    }
    void checkDraw(const QString& text) {
        child<QLineEdit>("drawEdit")->setText(text);
        QTest::mouseClick(child<QPushButton>("drawButton"), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(installRomanianTranslation(*qApp));
    }
    void init() {
        playerData = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", QFile::encodeName(playerData->path()));
        QSettings().clear();
        QFile::remove(StudioSession::wheelFile());
        QDir(StudioSession::folder()).removeRecursively();
        newWindow();
    }
    void cleanup() { window.reset(); }

    void aJokerWheelIsCheckedAgainstAJokerDraw() {
        QLineEdit* jokers = child<QLineEdit>("jokerEdit");
        QVERIFY(!jokers->isVisibleTo(window.get())); // Loto 6/49 has no Joker
        auto* game = child<QComboBox>("gameBox");
        game->setCurrentIndex(game->findText(QStringLiteral("Loto Joker")));
        QVERIFY(jokers->isVisibleTo(window.get()));
        // Each prize field says what its category asks.
        QStringList fields;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->buddy() != nullptr && label->buddy()->objectName().startsWith(QStringLiteral("amountEdit"))) {
                fields << label->buddy()->objectName() + u'=' + label->text();
            }
        }
        fields.sort();
        QCOMPARE(fields, QStringList({QStringLiteral("amountEdit0=I (5 din 5 + Joker):"), QStringLiteral("amountEdit1=II (5 din 5):"),
                                      QStringLiteral("amountEdit2=III (4 din 5 + Joker):"), QStringLiteral("amountEdit3=IV (4 din 5):"),
                                      QStringLiteral("amountEdit4=V (3 din 5 + Joker):"), QStringLiteral("amountEdit5=VI (3 din 5):"),
                                      QStringLiteral("amountEdit6=VII (2 din 5 + Joker):"),
                                      QStringLiteral("amountEdit7=VIII (1 din 5 + Joker):")}));
        for (const int value : {3, 11, 20, 31, 44, 45, 1, 9}) {
            QTest::mouseClick(child<QToolButton>(qPrintable(QStringLiteral("number%1").arg(value))), Qt::LeftButton);
        }
        QCOMPARE(child<QSpinBox>("conditionBox")->maximum(), 5);
        child<QSpinBox>("conditionBox")->setValue(5);
        child<QSpinBox>("prizeBox")->setValue(4);
        typeJokers(QStringLiteral("7 21"));
        QCOMPARE(child<QLabel>("jokerNote")->text(), QStringLiteral("Numerele Joker: numarul 21 nu este intre 1 si 20"));
        typeJokers(QStringLiteral("7, 12"));
        QCOMPARE(jokers->text(), QStringLiteral("7 12"));
        QVERIFY(child<QLabel>("jokerNote")->text().startsWith(QStringLiteral("Variantele joaca pe rand")));

        QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);
        QVERIFY(window->tickets().size() >= 2);
        QVERIFY2(cell(0, 0).endsWith(QStringLiteral("+ Joker 7")), qPrintable(cell(0, 0)));
        QVERIFY2(cell(1, 0).endsWith(QStringLiteral("+ Joker 12")), qPrintable(cell(1, 0)));

        // The first ticket's five with its Joker: category I; with another Joker: II.
        const QString first = cell(0, 0).section(QStringLiteral("  +"), 0, 0);
        checkDraw(first + QStringLiteral(" + 7"));
        QVERIFY2(child<QLabel>("drawErrorLabel")->text().isEmpty(), qPrintable(child<QLabel>("drawErrorLabel")->text()));
        QCOMPARE(cell(0, 1), QStringLiteral("5 · cat. I"));
        QVERIFY(child<QLabel>("drawLabel")->text().contains(QStringLiteral("+ Joker 7")));
        QVERIFY(child<QLabel>("drawLabel")->text().contains(QStringLiteral("categoria I (5 din 5 + Joker): 1")));
        checkDraw(first + QStringLiteral(" 9"));
        QCOMPARE(cell(0, 1), QStringLiteral("5 · cat. II"));
        checkDraw(first);
        QCOMPARE(child<QLabel>("drawErrorLabel")->text(),
                 QStringLiteral("Trebuie 5 numere si apoi numarul Joker, nu 5 numere"));

        // The document keeps the Joker numbers; a change of them is the wheel's too.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("joker.roata"));
        QVERIFY(window->saveDocument(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\njoker 7 12\n"));
        typeJokers(QStringLiteral("5"));
        QVERIFY(window->isWindowModified());
        QVERIFY2(cell(1, 0).endsWith(QStringLiteral("+ Joker 5")), qPrintable(cell(1, 0)));

        // Kept for the next start, with the game; hidden in a game without a Joker, and back after.
        newWindow();
        QCOMPARE(child<QLineEdit>("jokerEdit")->text(), QStringLiteral("5"));
        QVERIFY(window->tickets().size() >= 2);
        game = child<QComboBox>("gameBox");
        game->setCurrentIndex(game->findText(QStringLiteral("Loto 5/40")));
        QVERIFY(!child<QLineEdit>("jokerEdit")->isVisibleTo(window.get()));
        game->setCurrentIndex(game->findText(QStringLiteral("Loto Joker")));
        QCOMPARE(child<QLineEdit>("jokerEdit")->text(), QStringLiteral("5"));
    }

    // Past draws as the worker reads and counts them, and the CSV export:
    // each with the Joker of the draw or of the ticket.
    void pastJokerDrawsAndTheExportCarryTheJoker() {
        const wheel::Game& joker = *wheel::gameByKey("joker");
        wheel::WheelDocument shown;
        shown.game = &joker;
        shown.parameters = {5, 8, 5, 4};
        shown.tickets = wheel::makeWheel(shown.parameters);
        shown.numbers = {1, 3, 9, 11, 20, 31, 44, 45};
        shown.jokers = {7, 12};
        QTemporaryDir folder;
        const QString draws = folder.filePath(QStringLiteral("joker.csv"));
        QFile file(draws);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Data;N1;N2;N3;N4;N5;Joker\n2025-01-05;44;3;20;11;31;12\n2025-01-09;1;9;3;45;2;7\n"
                   "2025-01-12;1;9;3;45;2;9\n");
        file.close();
        std::atomic<bool> stop{false};
        const DrawsTable table = readDraws(draws, joker, stop, [](double) {});
        QCOMPARE(table.count(), std::size_t{3});
        DrawsCount count;
        QVERIFY(countDraws(table, shown.tickets, shown.numbers, count, stop, [](double) {}, shown.jokers));
        std::vector<std::int64_t> expected(joker.categories.size(), 0);
        for (std::size_t d = 0; d < table.count(); ++d) {
            const auto result = wheel::checkDraw(joker, shown.tickets, shown.numbers, table.draws.numberList(d),
                                                 shown.jokers, table.draws.joker(d));
            for (std::size_t c = 0; c < expected.size(); ++c) {
                expected[c] += result.byCategory[c];
            }
        }
        QCOMPARE(count.tally.totals, expected);
        QVERIFY(expected[2] > 0); // a Joker category won: the Joker of the draw reached the count

        const QString csv = folder.filePath(QStringLiteral("joker-csv.csv"));
        QString failure;
        QVERIFY2(exportCsv(shown, csv, failure), qPrintable(failure));
        QFile exported(csv);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = exported.readAll().split('\n');
        // The header, one line a ticket, and the empty rest after the last LF.
        QCOMPARE(lines.size(), static_cast<qsizetype>(shown.tickets.size()) + 2);
        QCOMPARE(lines[0], QByteArray("Numarul 1;Numarul 2;Numarul 3;Numarul 4;Numarul 5;Joker"));
        for (std::size_t i = 0; i < shown.tickets.size(); ++i) {
            const std::string expectedLine = wheel::joinNumbers(wheel::ticketNumbers(shown.tickets[i], shown.numbers), ";") +
                                             (i % 2 == 0 ? ";7" : ";12");
            QCOMPARE(lines[static_cast<qsizetype>(i) + 1].toStdString(), expectedLine);
        }
    }
};

} // namespace

QTEST_MAIN(JokerStudioTest)
#include "joker_test.moc"
