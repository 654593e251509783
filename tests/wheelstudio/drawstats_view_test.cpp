// The statistics dialog: what it shows for a file, a file it cannot read,
// another file chosen while one is read, and closing while it reads.

#include "wheelstudio/dialogs/drawstatschart.h"
#include "wheelstudio/dialogs/drawstatsdialog.h"
#include "wheelstudio/model/prompts.h"

#include "wheels/core/numbertext.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>
#include <random>

namespace {

class ScriptedPrompts final : public StudioPrompts {
public:
    QStringList answers; // file names the open dialog returns, in order
    SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::cancel; }
    OverwriteChoice askToOverwrite(QWidget*, const QString&) override { return OverwriteChoice::cancel; }
    QString openFileName(QWidget*, const QString&, const QString&) override {
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    void message(QWidget*, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    PrintResult print(QWidget*, const QString&, const std::function<bool(QPagedPaintDevice&)>&) override { return {}; }
};

// `count` fair draws of 6 of `highest`, one a line after a date.
QString writeDraws(const QString& path, int highest, int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> pool(static_cast<std::size_t>(highest));
    std::iota(pool.begin(), pool.end(), 1);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    QByteArray text = "Data;Nr 1;Nr 2;Nr 3;Nr 4;Nr 5;Nr 6\n";
    for (int d = 0; d < count; ++d) {
        std::shuffle(pool.begin(), pool.end(), random);
        text += QStringLiteral("%1.%2.2024").arg(d % 28 + 1).arg(d / 28 % 12 + 1).toUtf8();
        for (int i = 0; i < 6; ++i) {
            text += ';' + QByteArray::number(pool[static_cast<std::size_t>(i)]);
        }
        text += '\n';
        if (text.size() > (1 << 20)) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text);
    return path;
}

QString cellText(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class DrawStatsViewTest : public QObject {
    Q_OBJECT

private slots:
    // Every number of the game in the table as the library counts it, its
    // place against the band, the pairs and the sentences beside them.
    void showsWhatTheFileSays() {
        QTemporaryDir folder;
        for (const char* key : {"6/49", "5/40"}) {
            const wheel::Game& game = *wheel::gameByKey(key);
            const QString path = writeDraws(folder.filePath(QStringLiteral("draws.csv")), game.highest, 200, 11);
            ScriptedPrompts prompts;
            DrawStatsDialog dialog(prompts);
            QSignalSpy loaded(&dialog, &DrawStatsDialog::loaded);
            dialog.load(path, game);
            QVERIFY(loaded.wait(10000));
            const wheel::DrawStatistics* s = dialog.statistics();
            QVERIFY(s != nullptr);
            QCOMPARE(s->draws, 200);
            QCOMPARE(s->highest, game.highest);
            const auto* numbers = dialog.findChild<QTableWidget*>(QStringLiteral("drawStatsNumbers"));
            QCOMPARE(numbers->rowCount(), game.highest);
            std::int64_t total = 0;
            for (int row = 0; row < numbers->rowCount(); ++row) {
                const std::int64_t count = s->counts[static_cast<std::size_t>(row)];
                total += count;
                QCOMPARE(cellText(*numbers, row, 0), QString::number(row + 1));
                QCOMPARE(cellText(*numbers, row, 1), QString::number(count));
                QCOMPARE(cellText(*numbers, row, 2), count < s->band.low    ? QStringLiteral("sub banda")
                                                     : count > s->band.high ? QStringLiteral("peste banda")
                                                                            : QStringLiteral("in banda"));
            }
            QCOMPARE(total, 200 * 6); // all six numbers of a 5/40 draw too
            const auto* pairs = dialog.findChild<QTableWidget*>(QStringLiteral("drawStatsPairs"));
            QCOMPARE(pairs->rowCount(), 20);
            QCOMPARE(cellText(*pairs, 0, 0),
                     QStringLiteral("%1 si %2").arg(s->topPairs[0].first).arg(s->topPairs[0].second));
            const QString notes = dialog.findChild<QLabel*>(QStringLiteral("drawStatsNotes"))->text();
            QVERIFY(notes.contains(QStringLiteral("Urmatoarea extragere nu depinde de cele trecute")));
            QVERIFY(notes.contains(QStringLiteral("1 numar din 20")));
            QVERIFY(!notes.contains(QStringLiteral("mareste sansa")));
            const QString summary = dialog.findChild<QLabel*>(QStringLiteral("drawStatsSummary"))->text();
            QVERIFY2(summary.contains(QStringLiteral("200 de extrageri")), qPrintable(summary));
            QVERIFY2(summary.contains(QStringLiteral("1 linie sarita")), qPrintable(summary));
        }
    }

    // 2.000 fair draws: the chart's counts from 0, so every bar's height is
    // its count on one scale (a count a quarter above another is a bar a
    // quarter taller, never four times); the pairs set against a pair's band;
    // the file's dates, in two forms, shown in one.
    void theChartCountsFromZeroAndThePairsAgainstTheirBand() {
        QTemporaryDir folder;
        const wheel::Game& game = *wheel::gameByKey("6/49");
        const QString path = writeDraws(folder.filePath(QStringLiteral("draws.csv")), 49, 2000, 2000);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll();
        // The first draw's date as another file would write it; the last is 12.12.2024.
        const qsizetype first = text.indexOf("\n1.1.2024;") + 1;
        text.replace(first, 8, "2020-01-02");
        file.resize(0);
        file.write(text);
        file.close();
        ScriptedPrompts prompts;
        DrawStatsDialog dialog(prompts);
        dialog.resize(900, 700);
        dialog.show();
        QSignalSpy loaded(&dialog, &DrawStatsDialog::loaded);
        dialog.load(path, game);
        QVERIFY(loaded.wait(10000));
        const wheel::DrawStatistics& s = *dialog.statistics();
        const auto* chart = dialog.findChild<DrawStatsChart*>(QStringLiteral("drawStatsChart"));
        QCOMPARE(chart->axis().bottom, 0);
        QVERIFY(chart->axis().top >= *std::max_element(s.counts.begin(), s.counts.end()));
        const QRect zero = chart->barRect(1);
        const double perDraw = static_cast<double>(zero.height()) / static_cast<double>(s.counts[0]);
        QVERIFY(perDraw > 0);
        for (int n = 1; n <= 49; ++n) {
            const QRect bar = chart->barRect(n);
            QCOMPARE(bar.bottom(), zero.bottom()); // every bar stands on the same 0
            QVERIFY2(std::abs(bar.height() - perDraw * static_cast<double>(s.counts[static_cast<std::size_t>(n - 1)])) <= 1.5,
                     qPrintable(QStringLiteral("%1: %2 px for %3").arg(n).arg(bar.height()).arg(s.counts[static_cast<std::size_t>(n - 1)])));
        }

        const auto* pairs = dialog.findChild<QTableWidget*>(QStringLiteral("drawStatsPairs"));
        QCOMPARE(pairs->columnCount(), 3);
        for (int row = 0; row < pairs->rowCount(); ++row) {
            const std::int64_t count = s.topPairs[static_cast<std::size_t>(row)].count;
            QCOMPARE(cellText(*pairs, row, 2), count < s.pairBand.low    ? QStringLiteral("sub banda")
                                               : count > s.pairBand.high ? QStringLiteral("peste banda")
                                                                         : QStringLiteral("in banda"));
        }
        const QString pairsSummary = dialog.findChild<QLabel*>(QStringLiteral("drawStatsPairsSummary"))->text();
        const QString expected = QString::fromStdString(wheel::commaText(s.pairBand.expected, 2));
        QVERIFY2(pairsSummary.contains(QStringLiteral("in medie de %1 ori").arg(expected)) &&
                     pairsSummary.contains(QStringLiteral("intre %1 si %2 de ori").arg(s.pairBand.low).arg(s.pairBand.high)) &&
                     pairsSummary.contains(QStringLiteral("%1 sub ea si %2 peste ea, din 1.176 de perechi")
                                               .arg(s.pairsBelowBand)
                                               .arg(s.pairsAboveBand)),
                 qPrintable(pairsSummary));

        const QString summary = dialog.findChild<QLabel*>(QStringLiteral("drawStatsSummary"))->text();
        QVERIFY2(summary.startsWith(QStringLiteral("2.000 de extrageri, de la 02.01.2020 la 12.12.2024 ")), qPrintable(summary));
        QVERIFY2(!summary.contains(QStringLiteral("2020-01-02")), qPrintable(summary));
    }

    // A file that cannot be read is said in the dialog; another file chosen
    // with Alt fisier replaces it.
    void saysAnUnreadableFileAndTakesAnother() {
        QTemporaryDir folder;
        const wheel::Game& game = *wheel::gameByKey("6/49");
        ScriptedPrompts prompts;
        DrawStatsDialog dialog(prompts);
        QSignalSpy loaded(&dialog, &DrawStatsDialog::loaded);
        dialog.load(folder.filePath(QStringLiteral("lipsa.csv")), game);
        QVERIFY(loaded.wait(10000));
        QVERIFY(dialog.statistics() == nullptr);
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("drawStatsSummary"))
                    ->text()
                    .startsWith(QStringLiteral("Extragerile nu pot fi citite: ")));
        prompts.answers << writeDraws(folder.filePath(QStringLiteral("bune.csv")), 49, 30, 5);
        dialog.findChild<QPushButton*>(QStringLiteral("drawStatsOtherFile"))->click();
        QVERIFY(loaded.wait(10000));
        QVERIFY(dialog.statistics() != nullptr);
        QCOMPARE(dialog.statistics()->draws, 30);
    }

    // A large file: a newer file replaces it mid-way, and closing while one
    // is read ends the reading at once, without waiting for the whole file.
    void aNewerFileOrClosingStopsTheReading() {
        QTemporaryDir folder;
        const wheel::Game& game = *wheel::gameByKey("6/49");
        const QString large = writeDraws(folder.filePath(QStringLiteral("mari.csv")), 49, 400000, 3);
        const QString small = writeDraws(folder.filePath(QStringLiteral("mici.csv")), 49, 10, 4);
        ScriptedPrompts prompts;
        {
            DrawStatsDialog dialog(prompts);
            QSignalSpy loaded(&dialog, &DrawStatsDialog::loaded);
            dialog.load(large, game);
            dialog.load(small, game);
            QVERIFY(loaded.wait(10000));
            QTest::qWait(50); // an outcome of the first reading would come now
            QCOMPARE(dialog.statistics()->draws, 10);
            QCOMPARE(loaded.count(), 1);
        }
        auto* dialog = new DrawStatsDialog(prompts);
        dialog->load(large, game);
        QVERIFY(dialog->reading());
        delete dialog; // joins the reading, stopped
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    DrawStatsViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "drawstats_view_test.moc"
