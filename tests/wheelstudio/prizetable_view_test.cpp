// The all-tickets table in the window and on paper: counted off the
// window's thread, only the latest wheel's shown, and the PDF's last page.

#include "wheelstudio/model/wheeltexts.h"
#include "wheelstudio/output/slips.h"
#include "wheelstudio/panels/prizetableview.h"

#include "wheels/cover/cover.h"
#include "wheels/player/analysis/prizetable.h"
#include "wheels/player/games/game.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

class PrizeTableViewTest final : public QObject {
    Q_OBJECT

private slots:
    // The label shows the library's table of the wheel asked for last; a
    // count asked for earlier, or cleared, never shows.
    void showsTheLatestWheelsTableOnly() {
        const wheel::Game& game = *wheel::gameByKey("6/49");
        const auto small = wheel::makeWheel({6, 12, 6, 4});
        const auto large = wheel::makeWheel({6, 24, 6, 4}); // counted a while: the earlier asks are still running
        PrizeTableView view;
        auto* label = view.findChild<QLabel*>(QStringLiteral("prizeTableLabel"));
        auto* progress = view.findChild<QProgressBar*>(QStringLiteral("prizeTableProgress"));
        QVERIFY(label && progress);

        view.show(game, 24, large);
        view.show(game, 12, small);
        QTRY_VERIFY_WITH_TIMEOUT(!view.counting(), 60000);
        auto* legend = view.findChild<QLabel*>(QStringLiteral("prizeTableLegend"));
        QVERIFY(legend != nullptr);
        QCOMPARE(label->text() + legend->text(), prizeTableHtml(game, wheel::prizeTable(game, 12, small)));
        QVERIFY(label->text().endsWith(QStringLiteral("</table>"))); // the table alone scrolls sideways
        QVERIFY(progress->isHidden());

        view.show(game, 24, large);
        view.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!view.counting(), 60000);
        QCoreApplication::processEvents();
        QVERIFY(label->text().isEmpty());

        // 5/40: its three categories, and the row of six drawn.
        const wheel::Game& five = *wheel::gameByKey("5/40");
        const auto tickets = wheel::makeWheel({5, 10, 6, 4});
        view.show(five, 10, tickets);
        QTRY_VERIFY_WITH_TIMEOUT(!label->text().isEmpty(), 60000);
        QVERIFY(label->text().contains(QStringLiteral("<th>cat. III</th><th>mereu</th>")));
        QVERIFY(!label->text().contains(QStringLiteral("cat. IV")));
    }

    // Cells: "-" for nothing, the count alone when always the same, else
    // least-most with the mean; the best category won always.
    void cellsSayTheLeastTheMostAndTheMean() {
        const wheel::Game& game = *wheel::gameByKey("6/49");
        wheel::PrizeTable table;
        table.rows.push_back({6, 0.042, {{1, 1, 1, 1}, {0, 0.2, 1, 1}, {0, 2.05, 5, 1}, {2, 6.38, 12, 3}}});
        table.rows.push_back({3, 0.19, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0.84, 3, 0}}});
        const QString html = prizeTableHtml(game, table);
        QVERIFY(html.contains(QStringLiteral("<tr><td align=\"center\">6</td><td align=\"center\">4,2%</td>"
                                             "<td align=\"center\"><b>1</b></td>"
                                             "<td align=\"center\">0-1<br><small>~0,2</small></td>"
                                             "<td align=\"center\">0-5<br><small>~2,05</small></td>"
                                             "<td align=\"center\">2-12<br><small>~6,38</small></td>"
                                             "<td align=\"center\">I</td></tr>")));
        QVERIFY(html.contains(QStringLiteral("<tr><td align=\"center\">3</td><td align=\"center\">19%</td>"
                                             "<td align=\"center\">-</td><td align=\"center\">-</td>"
                                             "<td align=\"center\">-</td><td align=\"center\">0-3<br><small>~0,84</small></td>"
                                             "<td align=\"center\">-</td></tr>")));
        table.rows[0].categories[0] = {0, 0.01, 1, 0};
        QVERIFY(prizeTableHtml(game, table).contains(QStringLiteral("<td align=\"center\">II sau mai bine</td>")));
    }

    // The slips' PDF ends with a page of the table, under the same header.
    void thePdfsLastPageIsTheTable() {
        wheel::WheelDocument doc;
        doc.game = wheel::gameByKey("6/49");
        doc.numbers = {3, 7, 11, 14, 19, 22, 25, 28, 31, 33, 36, 40, 42, 45, 48};
        doc.parameters = {6, 15, 6, 4};
        doc.tickets = wheel::makeWheel(doc.parameters);
        const auto pdf = slipsPdf(doc);
        QVERIFY(pdf.has_value());
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("bilete.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(*pdf) == pdf->size());
        file.close();
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file.fileName(), QStringLiteral("-")});
        if (!pdftotext.waitForStarted()) {
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text was not checked");
        }
        QVERIFY(pdftotext.waitForFinished(60000));
        const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        QVERIFY(pages.size() >= 2);
        const QString last = pages.back().simplified();
        const int count = static_cast<int>(pages.size());
        QVERIFY2(last.contains(slipsHeader(doc, count, count).front()), qPrintable(last));
        QVERIFY(last.contains(QStringLiteral("Ce castiga toata desfasurata")));
        QVERIFY(!last.contains(QStringLiteral("Varianta ")));
        // The row of six drawn: 1 in 2.794, then its cells.
        const wheel::PrizeTable table = wheel::prizeTable(*doc.game, 15, doc.tickets);
        const wheel::PrizeSpread& fourth = table.rows[6].categories[3];
        QVERIFY2(last.contains(QStringLiteral("6 1 la 2.794")), qPrintable(last));
        QVERIFY2(last.contains(QStringLiteral("%1-%2").arg(fourth.least).arg(fourth.most)), qPrintable(last));
    }
};

QTEST_MAIN(PrizeTableViewTest)
#include "prizetable_view_test.moc"
