// What players do every week, in the window's parts: the one-page summary
// (alone and as the PDF's first page) says the game, the numbers, the
// guarantee in words, the tickets, the cost, each category's chance and the
// expected return, read back with pdftotext; several typed draws are shown
// a row each with the total; and a wheel is compared with the library's or
// another document, saying what compares.

#include "wheelstudio/dialogs/comparisondialog.h"
#include "wheelstudio/dialogs/drawscheckdialog.h"
#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/output/slips.h"
#include "wheelstudio/output/summary.h"

#include "quietprompts.h"

#include "wheels/cover/cover.h"
#include "wheels/cover/keys.h"
#include "wheels/player/games/game.h"
#include "wheels/player/sources/library.h"

#include <QLabel>
#include <QScreen>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The PDF's pages as pdftotext reads them, or none without pdftotext.
std::optional<QStringList> pdfPages(const QByteArray& pdf) {
    // An empty optional means pdftotext could not be started, and the caller skips the test. An
    // empty list means the file could not be written, which fails the caller's page count instead.
    // Keeping the two apart stops a disk error from passing as a missing tool.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rezumat.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        return QStringList();
    }
    // QFile buffers its writes, so the file is closed before another process reads it; otherwise
    // pdftotext could meet a cut-off PDF.
    file.close();
    QProcess pdftotext;
    // The "-" sends the text to standard output, where it is read back without a second file.
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForStarted()) {
        return std::nullopt;
    }
    pdftotext.waitForFinished(60000);
    QStringList pages;
    // Poppler gives the "fi" of the font as its ligature; lines wrap anywhere.
    for (const QString& page : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts)) {
        // simplified() turns a run of blanks or line breaks into one space, so a sentence wrapped
        // over two lines of the page still matches. The expected texts must therefore be written
        // with single spaces.
        pages << QString(page).replace(QChar(0xFB01), QStringLiteral("fi")).simplified();
    }
    return pages;
}

// Every ticket of 6 over `played` positions.
std::vector<wheel::TicketMask> fullWheel(int played) { return wheel::makeWheel({6, played, 6, 6}); }

// Leaves keys, Joker numbers, amounts and price at their defaults; a test that needs them sets
// them afterwards. Tickets are masks over positions, so there must be as many numbers as the
// second parameter says: {6, 7, 6, 6} goes with seven numbers.
wheel::WheelDocument document(const char* game, std::vector<int> numbers, wheel::CoverParameters parameters,
                              std::vector<wheel::TicketMask> tickets) {
    wheel::WheelDocument d;
    d.game = wheel::gameByKey(game);
    d.numbers = std::move(numbers);
    d.parameters = parameters;
    d.tickets = std::move(tickets);
    return d;
}

// A cell without an item becomes an empty string rather than being left out, so an index in the
// list is also the row in the table. The comparison test relies on this to find a row by its name.
QStringList column(const QTableWidget& table, int c) {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row) {
        cells << (table.item(row, c) != nullptr ? table.item(row, c)->text() : QString());
    }
    return cells;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before the
// rest. Each test builds its own StudioDocument or wheels, so what they share is the environment
// set up at the start and the folder behind it.
class WeeklyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The folder is checked before its path is used: an invalid QTemporaryDir has no usable
        // path to put in the environment.
        QVERIFY(data_.isValid());
        qputenv("XDG_DATA_HOME", data_.path().toUtf8()); // no stored wheels of the player
    }

    // Runs two wheels through summaryPdf and pdfPages and looks for pieces of text in the page.
    // The first has results small enough to work out by hand; the second covers a key, Joker
    // numbers and missing amounts.
    void theSummaryPageSaysEachLine() {
        // Every 6 of 7 numbers: 7 tickets, "6 daca 6". By hand: a draw holds
        // 6 of the 7 in 7 of the C(49,6) = 13.983.816 draws (category I),
        // exactly 5 in C(7,5) x 42 = 882 (II, 1 in 15.855), and each ticket
        // shares exactly 3 in C(6,3) x C(43,3) = 246.820, so with only
        // IV = 30 lei a draw returns 7 x 30 x 246.820 / 13.983.816 = 3,71 lei
        // of the 49,00 lei it costs.
        wheel::WheelDocument full = document("6/49", {3, 7, 11, 14, 19, 22, 25}, {6, 7, 6, 6}, fullWheel(7));
        full.amounts.byCategory = {std::nullopt, std::nullopt, std::nullopt, 3000};
        full.price = 700;
        // Loto Joker with a key and Joker numbers, no amounts, at 8,50 lei.
        wheel::WheelDocument joker = document("joker", {2, 5, 9, 13, 18, 22, 27, 31}, {5, 8, 5, 4}, {});
        // One bit set means one key. It has to be set before makeKeyWheel, which takes both the
        // parameters and the keys; that is why the document starts with no tickets.
        joker.keys = 0b1;
        joker.tickets = wheel::makeKeyWheel(joker.parameters, joker.keys);
        joker.jokers = {7, 12};
        joker.price = 850;
        struct Case {
            wheel::WheelDocument wheel;
            QStringList lines;
        };
        // The texts are fragments, not whole lines. Those for categories III and IV stop before
        // the chance, so its value is not compared. The Joker ticket count is taken from the wheel
        // made above, because makeKeyWheel decides it.
        const std::vector<Case> cases = {
            {full,
             {QStringLiteral("Rezumat: Loto 6/49, 7 variante"), QStringLiteral("Numerele tale (7): 3 7 11 14 19 22 25"),
              QStringLiteral("Garantie: 6 numere castigatoare daca 6 din cele extrase sunt printre numerele tale"),
              QStringLiteral("6 daca 6: cand 6 din numerele tale se extrag, cel putin o varianta castiga categoria I (6 din 6)."),
              QStringLiteral("Costul la o extragere: 7 variante x 7,00 lei = 49,00 lei."),
              QStringLiteral("categoria I (6 din 6): 1 la 1.997.688"), QStringLiteral("categoria II (5 din 6): 1 la 15.855"),
              QStringLiteral("categoria III (4 din 6): "), QStringLiteral("categoria IV (3 din 6): "),
              QStringLiteral("Premiile date: IV: 30,00 lei"),
              QStringLiteral("Castigul asteptat la o extragere, cu premiile date: 3,71 lei, adica 7,6% din cost."),
              QStringLiteral("Fara suma: I, II, III")}},
            {joker,
             {QStringLiteral("Rezumat: Loto Joker, %1 variante").arg(joker.tickets.size()),
              QStringLiteral("Numerele tale (8): 2 5 9 13 18 22 27 31"), QStringLiteral("Joker"),
              QStringLiteral("4 daca 5: cand 5 din numerele tale se extrag, printre ele toate cheile, cel putin o varianta "
                             "castiga"),
              QStringLiteral("%1 variante x 8,50 lei").arg(joker.tickets.size()),
              QStringLiteral("Premiile categoriilor nu sunt date")}},
        };
        for (const Case& c : cases) {
            const auto pdf = summaryPdf(c.wheel);
            QVERIFY(pdf.has_value());
            const auto pages = pdfPages(*pdf);
            if (!pages) {
                // QSKIP leaves the whole test function, not just this case. By then summaryPdf has
                // already been seen to return a PDF for the first wheel.
                QSKIP("pdftotext (poppler-utils) is not installed: the summary's text was not checked");
            }
            // This also stops the test on the empty list of an unwritable file, before front() is
            // called on it.
            QCOMPARE(pages->size(), 1);
            for (const QString& line : c.lines) {
                QVERIFY2(pages->front().contains(line), qPrintable(line + QStringLiteral("\n") + pages->front()));
            }
            // Each category of the game has its chance, and the page is the PDF's first.
            for (const auto& category : c.wheel.game->categories) {
                // The space after the name matters: "categoria I " is not found inside "categoria
                // II (5 din 6)", so a missing category cannot be hidden by a longer name.
                QVERIFY2(pages->front().contains(QStringLiteral("categoria %1 ").arg(QString::fromUtf8(category.name.data(),
                                                                                          category.name.size()))),
                         qPrintable(pages->front()));
            }
            // The size is checked first, since front() needs a page. At least three pages means
            // the summary is followed by two or more others; the comparison is of the text read
            // back, not of the drawing.
            const auto slips = pdfPages(*slipsPdf(c.wheel));
            QVERIFY(slips && slips->size() >= 3);
            QCOMPARE(slips->front(), pages->front());
        }
    }

    // Of the four typed lines the third has three numbers and is skipped, leaving three draws and
    // a total row. A draw without a date is named by its typed line, so the last one is "linia 4"
    // although it is the third draw.
    void severalDrawsAreShownARowEachWithTheTotal() {
        StudioDocument studio;
        wheel::WheelDocument mine =
            document("6/49", {3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 49}, {6, 12, 6, 4}, wheel::makeWheel({6, 12, 6, 4}));
        studio.setWheel(mine, {}, true);
        studio.setPrice(*mine.game, 700);
        DrawsCheckDialog dialog(studio);
        // The spy is connected before the click so that the answer cannot come unseen; wait() then
        // runs the event loop until the signal arrives or 20 seconds pass.
        QSignalSpy answered(&dialog, &DrawsCheckDialog::answered);
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("drawsEdit"))
            ->setPlainText(QStringLiteral("3 8 17 30 33 44\n02.03.2025 12 21 25 38 41 49\n3 8 17\n1 2 4 5 6 7\n"));
        dialog.findChild<QPushButton*>(QStringLiteral("checkDrawsButton"))->click();
        QVERIFY(answered.wait(20000));
        const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("drawsTable"));
        const wheel::TypedDrawsCheck& check = dialog.result();
        QCOMPARE(check.draws.size(), 3u);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(column(*table, 0), (QStringList{QStringLiteral("linia 1"), QStringLiteral("02.03.2025"),
                                                 QStringLiteral("linia 4"), QStringLiteral("Total")}));
        QCOMPARE(column(*table, 1).first(), QStringLiteral("3 8 17 30 33 44"));
        // Columns 0 and 1 hold the draw's name and numbers, so category c is in column 2 + c. A
        // count of zero is shown as a dash, as for 1 2 4 5 6 7, none of which is played here.
        for (int c = 0; c < 4; ++c) {
            for (int d = 0; d < 3; ++d) {
                const std::int64_t wins = check.tally.wins(static_cast<std::size_t>(d), static_cast<std::size_t>(c));
                QCOMPARE(table->item(d, 2 + c)->text(), wins == 0 ? QStringLiteral("-") : QString::number(wins));
            }
        }
        // Keeps the loop above from passing on a table of dashes alone. The first two draws lie
        // wholly within the twelve numbers, and the wheel is made for 4 daca 6, so wins are
        // expected.
        QVERIFY(std::accumulate(check.tally.totals.begin(), check.tally.totals.end(), std::int64_t{0}) > 0);
        const QString skipped = dialog.findChild<QLabel*>(QStringLiteral("drawsSkippedLabel"))->text();
        QVERIFY2(skipped.startsWith(QStringLiteral("Linia 3: nu este o extragere Loto 6/49")), qPrintable(skipped));
        // Without amounts the cost only; amounts typed in the window check the same lines again, with money.
        const QString cost = QStringLiteral("Costul: 3 extrageri x %1 variante x 7,00 lei").arg(mine.tickets.size());
        QVERIFY2(dialog.findChild<QLabel*>(QStringLiteral("drawsTotalLabel"))->text().contains(cost),
                 qPrintable(dialog.findChild<QLabel*>(QStringLiteral("drawsTotalLabel"))->text()));
        QCOMPARE(table->columnCount(), 6);
        wheel::PrizeAmounts amounts;
        amounts.byCategory = {500000000, 5000000, 50000, 3000};
        // No click here: the change in the document must itself start a new check, and its signal
        // ends the wait. The seventh column is the money, read below in row 3, the total.
        studio.setAmounts(*mine.game, amounts);
        QVERIFY(answered.wait(20000));
        QCOMPARE(table->columnCount(), 7);
        QVERIFY(dialog.result().money.has_value());
        QVERIFY(table->item(3, 6)->text().endsWith(QStringLiteral(" lei")));
    }

    // One dialog answers four comparisons in turn: the library's wheel, another game's file, a
    // file that does not exist and a cell the library lacks. A failed comparison also emits
    // answered, so the waits work alike for results and errors.
    void aWheelIsComparedWithTheLibrarysAndWithAnotherDocument() {
        StudioDocument studio;
        // In order: numbers on a ticket, numbers played, how many of them must be drawn, and how
        // many a ticket must then match. This is "4 daca 6" over 13 numbers.
        const wheel::CoverParameters cell{6, 13, 6, 4};
        const std::vector<int> numbers = {3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 45, 49};
        studio.setWheel(document("6/49", numbers, cell, wheel::makeWheel(cell)), {}, true);
        studio.setPrice(*wheel::gameByKey("6/49"), 700);
        QuietPrompts prompts;
        ComparisonDialog dialog(studio, prompts);
        QSignalSpy answered(&dialog, &ComparisonDialog::answered);
        const auto* figures = dialog.findChild<QTableWidget*>(QStringLiteral("figuresTable"));
        const auto text = [&](const char* name) { return dialog.findChild<QLabel*>(QLatin1String(name))->text(); };

        dialog.findChild<QPushButton*>(QStringLiteral("compareLibraryButton"))->click();
        QVERIFY(answered.wait(20000));
        const std::size_t library = wheel::libraryWheel(cell).size();
        // The verdict "mai putine" checked below depends on the library's wheel being smaller than
        // the one made here. If the two sizes ever became equal, this line would fail first and
        // show why.
        QVERIFY(library > 0 && library < studio.wheel().tickets.size());
        QCOMPARE(dialog.comparison().alike, wheel::WheelsAlike::sameNumbers);
        // The names are copied once, for this answer. After another comparison the rows may
        // differ, so the later check reads the column again. A name not found gives row -1, for
        // which the table has no item.
        const QStringList names = column(*figures, 0);
        const auto row = [&](const QString& name) { return static_cast<int>(names.indexOf(name)); };
        QVERIFY(row(QStringLiteral("Variante")) >= 0);
        QCOMPARE(figures->item(row(QStringLiteral("Variante")), 1)->text(), QString::number(studio.wheel().tickets.size()));
        QCOMPARE(figures->item(row(QStringLiteral("Variante")), 2)->text(), QString::number(library));
        QCOMPARE(figures->item(row(QStringLiteral("Costul la o extragere")), 2)->text(),
                 QStringLiteral("%1,00 lei (x 7,00 lei)").arg(7 * library));
        QCOMPARE(figures->item(row(QStringLiteral("Garantia 4 daca 6")), 1)->text(), QStringLiteral("da (a ei)"));
        QCOMPARE(figures->item(row(QStringLiteral("Garantia 4 daca 6")), 2)->text(), QStringLiteral("da (a ei)"));
        QVERIFY(row(QStringLiteral("Sansa la o extragere, categoria I (6 din 6)")) >= 0);
        QVERIFY(text("verdictLabel").contains(QStringLiteral("mai putine")));
        QVERIFY(text("comparedTablesLabel").contains(QStringLiteral("Cea din biblioteca")));

        // Another game's document: the tickets, the cost and the guarantees only, said so.
        QTemporaryDir folder;
        // The condition, 6 numbers drawn, may be larger than the 5 numbers on a ticket, because it
        // counts the drawn numbers among those played and not those on one ticket.
        wheel::WheelDocument forty = document("5/40", {1, 4, 9, 16, 22, 25, 31, 36, 40}, {5, 9, 6, 4}, wheel::makeWheel({5, 9, 6, 4}));
        wheel::writeDocumentFile(forty, folder.filePath(QStringLiteral("patruzeci.roata")).toStdString());
        dialog.compareWithFile(folder.filePath(QStringLiteral("patruzeci.roata")));
        QVERIFY(answered.wait(20000));
        QCOMPARE(dialog.comparison().alike, wheel::WheelsAlike::otherGame);
        QVERIFY2(text("alikeLabel").startsWith(QStringLiteral("Jocuri diferite (Loto 6/49 si Loto 5/40)")),
                 qPrintable(text("alikeLabel")));
        QVERIFY(text("comparedTablesLabel").isEmpty());
        // The column is headed by the file's name without its folder or extension.
        QCOMPARE(figures->horizontalHeaderItem(2)->text(), QStringLiteral("patruzeci"));
        QVERIFY(column(*figures, 0).filter(QStringLiteral("Sansa")).isEmpty());

        // A file that is no wheel, and a cell the library lacks, are said.
        dialog.compareWithFile(folder.filePath(QStringLiteral("lipsa.roata")));
        QVERIFY(answered.wait(20000));
        QVERIFY2(text("compareErrorLabel").startsWith(QStringLiteral("Nu am putut citi desfasurata: ")),
                 qPrintable(text("compareErrorLabel")));
        const wheel::CoverParameters lacking{6, 12, 6, 4};
        // The error can be tested only while the library has no such wheel. If one is added, this
        // line fails and another cell has to be chosen.
        QVERIFY(wheel::libraryWheel(lacking).empty());
        studio.setWheel(document("6/49", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, lacking, wheel::makeWheel(lacking)), {}, true);
        dialog.compareWithLibrary();
        QVERIFY(answered.wait(20000));
        QCOMPARE(text("compareErrorLabel"), QStringLiteral("Biblioteca nu are o desfasurata 4 daca 6 pentru 12 numere la Loto 6/49."));
    }

    // Shown with their answers, both dialogs open inside the screen (800x600
    // here, 800x500 at scale 2 in wheelstudio_weekly_at_scale_2) with their
    // buttons on it: what grows scrolls inside them.
    void theDialogsFitTheScreen() {
        // Both dialogs are filled before they are measured. The seven typed lines give six draws
        // and one skipped line, and the amounts add the money column, so the tables and labels
        // have real content to fit.
        StudioDocument studio;
        const wheel::CoverParameters cell{6, 13, 6, 4};
        studio.setWheel(document("6/49", {3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 45, 49}, cell, wheel::makeWheel(cell)),
                        {}, true);
        wheel::PrizeAmounts amounts;
        amounts.byCategory = {500000000, 5000000, 50000, 3000};
        studio.setAmounts(*studio.wheel().game, amounts);
        QuietPrompts prompts;
        DrawsCheckDialog draws(studio);
        ComparisonDialog comparison(studio, prompts);
        QSignalSpy drawsAnswered(&draws, &DrawsCheckDialog::answered);
        QSignalSpy compared(&comparison, &ComparisonDialog::answered);
        draws.findChild<QPlainTextEdit*>(QStringLiteral("drawsEdit"))
            ->setPlainText(QStringLiteral("3 8 17 30 33 44\n12 21 25 38 41 49\n1 2 3 4 5 6\n3 8\n7 9 10 11 13 14\n"
                                          "3 12 21 30 41 49\n8 17 25 33 44 45\n"));
        draws.check();
        comparison.compareWithLibrary();
        // Both run at once: either may answer first.
        QTRY_VERIFY_WITH_TIMEOUT(drawsAnswered.size() == 1 && compared.size() == 1, 20000);
        for (QDialog* dialog : {static_cast<QDialog*>(&draws), static_cast<QDialog*>(&comparison)}) {
            dialog->show();
            // The frame includes the window's decorations, whose size may not be known until the
            // window is on screen, so the measuring waits for that.
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QRect screen = dialog->screen()->availableGeometry();
            const QRect frame = dialog->frameGeometry();
            const QString where = QStringLiteral("%1: %2x%3 on %4x%5")
                                      .arg(dialog->windowTitle())
                                      .arg(frame.width())
                                      .arg(frame.height())
                                      .arg(screen.width())
                                      .arg(screen.height());
            QVERIFY2(frame.width() <= screen.width() && frame.height() <= screen.height(), qPrintable(where));
            // boundedTo clips the hint to the screen, so the two are equal only if neither side is
            // too long: a hint of 700x620 on 800x600 becomes 700x600 and fails.
            QVERIFY2(dialog->minimumSizeHint().boundedTo(screen.size()) == dialog->minimumSizeHint(), qPrintable(where));
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->isVisible()) {
                    // A button may sit inside nested widgets, where its own position is relative
                    // to its parent; mapTo gives it in the dialog's coordinates. Hidden buttons
                    // are passed over, as the player cannot see them.
                    const QRect inDialog(button->mapTo(dialog, QPoint()), button->size());
                    QVERIFY2(dialog->rect().contains(inDialog), qPrintable(where + QStringLiteral(": ") + button->text()));
                }
            }
            dialog->hide();
        }
    }

private:
    // A member rather than a local of initTestCase, because the folder is deleted with its
    // QTemporaryDir and the environment points to it during all the tests.
    QTemporaryDir data_;
};

QTEST_MAIN(WeeklyTest)
#include "weekly_test.moc"
