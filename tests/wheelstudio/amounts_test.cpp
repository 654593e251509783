// The window's prize amounts: typed per game, kept in the settings and the
// document, brought back by a new start and by a document read; the money
// under the chances and under the history; a typing mistake said and
// nothing changed.

#include "quietprompts.h"
#include "wheelstudio/app/session.h"
#include "wheelstudio/app/studiowindow.h"
#include "wheelstudio/model/prompts.h"

#include "wheels/player/document/document.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/money/prizes.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString lotteryKeeps() { return QString::fromUtf8(wheel::lotteryKeepsNote.data(), wheel::lotteryKeepsNote.size()); }
QString money(wheel::Bani bani) { return QString::fromStdString(wheel::moneyText(bani)); }

const wheel::Game& loto649() { return *wheel::gameByKey("6/49"); }

} // namespace

class AmountsTest final : public QObject {
    Q_OBJECT

    QuietPrompts prompts;
    std::unique_ptr<StudioWindow> window;
    std::unique_ptr<QTemporaryDir> folder;

    void newWindow() {
        window.reset();
        window = std::make_unique<StudioWindow>(prompts);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    template <typename Widget>
    Widget* child(const QString& name) const {
        auto* widget = window->findChild<Widget*>(name);
        if (widget == nullptr) {
            qFatal("no widget %s", qPrintable(name));
        }
        return widget;
    }
    void type(int category, const QString& text) {
        auto* edit = child<QLineEdit>(QStringLiteral("amountEdit%1").arg(category));
        edit->setText(text);
        emit edit->editingFinished(); // as leaving the field, or Enter
    }
    void waitIdle() { QTRY_VERIFY_WITH_TIMEOUT(!window->busy() && !window->readingDraws(), 30000); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder->path()));
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("game"), QStringLiteral("6/49"));
        settings.setValue(QStringLiteral("numbers"), QStringLiteral("3,7,11,14,19,22,25,28,31,33,36,40,42,45,48"));
        settings.setValue(QStringLiteral("condition"), 6);
        settings.setValue(QStringLiteral("prize"), 4);
        settings.setValue(QStringLiteral("price"), 7.0);
        QFile::remove(StudioSession::wheelFile());
        newWindow();
    }
    void cleanup() { window.reset(); }

    void typedAmountsGoToSettingsTheDocumentAndTheChances() {
        QVERIFY(child<QLineEdit>(QStringLiteral("amountEdit0"))->text().isEmpty()); // no amount until one is typed
        QTest::mouseClick(child<QPushButton>(QStringLiteral("generateButton")), Qt::LeftButton);
        waitIdle();
        QTest::mouseClick(child<QPushButton>(QStringLiteral("verifyButton")), Qt::LeftButton);
        waitIdle();
        auto* chances = child<QLabel>(QStringLiteral("chancesLabel"));
        QTRY_VERIFY(chances->text().contains(QStringLiteral("Costul la o extragere")));
        QVERIFY(chances->text().contains(QStringLiteral("Scrie mai jos cat plateste fiecare categorie")));

        type(0, QStringLiteral("5000000"));
        type(3, QStringLiteral("30,5"));
        QCOMPARE(child<QLineEdit>(QStringLiteral("amountEdit0"))->text(), QStringLiteral("5.000.000,00 lei"));
        QCOMPARE(child<QLineEdit>(QStringLiteral("amountEdit3"))->text(), QStringLiteral("30,50 lei"));
        QCOMPARE(QSettings().value(QStringLiteral("premii/6-49")).toString(), QStringLiteral("I=5000000,00 IV=30,50"));
        const wheel::PrizeAmounts typed{{500000000, std::nullopt, std::nullopt, 3050}};
        QCOMPARE(window->wheelDocument().amounts, typed);
        QVERIFY(window->unsaved()); // the wheel now differs from any file

        const auto tickets = static_cast<std::int64_t>(window->wheelDocument().tickets.size());
        const auto expected = wheel::expectedReturn(loto649(), typed, tickets, 700);
        QVERIFY(expected.has_value());
        QVERIFY2(chances->text().contains(QStringLiteral("cu premiile date: <b>%1</b>").arg(money(expected->perDraw))),
                 qPrintable(chances->text()));
        QVERIFY(chances->text().contains(QStringLiteral("Fara suma: II, III")));
        QVERIFY(chances->text().contains(lotteryKeeps()));

        // A new start brings back what was typed last, in the unsaved wheel too.
        newWindow();
        QCOMPARE(child<QLineEdit>(QStringLiteral("amountEdit3"))->text(), QStringLiteral("30,50 lei"));
        QCOMPARE(window->wheelDocument().amounts, typed);

        const QString path = folder->filePath(QStringLiteral("mea.roata"));
        QVERIFY(window->saveDocument(path));
        QVERIFY(wheel::readWheelDocument(QFile::encodeName(path).toStdString()).amounts == typed);

        // A mistake is said and changes nothing.
        type(1, QStringLiteral("douazeci"));
        auto* error = child<QLabel>(QStringLiteral("amountsError"));
        QVERIFY(error->isVisibleTo(window.get()));
        QCOMPARE(error->text(), QStringLiteral("\"douazeci\" nu este o suma in lei pentru categoria II: scrie de "
                                               "exemplu 1.234,50."));
        QCOMPARE(window->wheelDocument().amounts, typed);
        QCOMPARE(QSettings().value(QStringLiteral("premii/6-49")).toString(), QStringLiteral("I=5000000,00 IV=30,50"));
        type(1, QString());
        QVERIFY(!error->isVisibleTo(window.get()));

        // A new start shows them again; a document brings its own.
        newWindow();
        QCOMPARE(child<QLineEdit>(QStringLiteral("amountEdit3"))->text(), QStringLiteral("30,50 lei"));
        type(0, QString());
        type(3, QString());
        QCOMPARE(QSettings().value(QStringLiteral("premii/6-49")).toString(), QString());
        QVERIFY(window->openWheel(path));
        waitIdle();
        QCOMPARE(child<QLineEdit>(QStringLiteral("amountEdit0"))->text(), QStringLiteral("5.000.000,00 lei"));
        QCOMPARE(QSettings().value(QStringLiteral("premii/6-49")).toString(), QStringLiteral("I=5000000,00 IV=30,50"));
        QVERIFY(!window->unsaved());

        // Another game has its own categories, and no amounts of 6/49's.
        auto* games = child<QComboBox>(QStringLiteral("gameBox"));
        games->setCurrentIndex(games->findText(QStringLiteral("Loto 5/40")));
        QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("amountEdit3")) == nullptr);
        QVERIFY(child<QLineEdit>(QStringLiteral("amountEdit2"))->text().isEmpty());
    }

    void theHistoryShowsWonAgainstSpent() {
        QSettings().setValue(QStringLiteral("premii/6-49"), QStringLiteral("I=1000000 II=10000 III=250 IV=30"));
        newWindow();
        QTest::mouseClick(child<QPushButton>(QStringLiteral("generateButton")), Qt::LeftButton);
        waitIdle();
        const wheel::WheelDocument& shown = window->wheelDocument();
        const std::vector<std::vector<int>> draws = {
            {3, 7, 11, 14, 19, 22}, {3, 7, 11, 14, 1, 2}, {25, 28, 31, 4, 5, 6}, {1, 2, 4, 5, 6, 8}, {48, 45, 42, 40, 36, 33}};
        QByteArray text;
        const wheel::Bani amounts[] = {100000000, 1000000, 25000, 3000};
        wheel::Bani won = 0;
        for (const auto& draw : draws) {
            text += QByteArray::fromStdString(wheel::joinNumbers(draw, " ")) + "\n";
            const wheel::DrawResult result = wheel::checkDraw(loto649(), shown.tickets, shown.numbers, draw);
            for (std::size_t c = 0; c < 4; ++c) {
                won += result.byCategory[c] * amounts[c];
            }
        }
        const QString path = folder->filePath(QStringLiteral("extrageri.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        file.close();
        window->loadHistory(path);
        waitIdle();
        auto* label = child<QLabel>(QStringLiteral("historyLabel"));
        const auto spent = static_cast<wheel::Bani>(shown.tickets.size()) * 5 * 700;
        QVERIFY2(label->text().contains(QStringLiteral("Castigat, cu premiile date: %1").arg(money(won))),
                 qPrintable(label->text()));
        QVERIFY(label->text().contains(QStringLiteral("cheltuit: %1. Diferenta: %2").arg(money(spent), money(won - spent))));
        QVERIFY(label->text().contains(lotteryKeeps()));
        // New amounts count again at once.
        type(3, QStringLiteral("40"));
        QVERIFY(!label->text().contains(QStringLiteral("Castigat, cu premiile date: %1").arg(money(won))));
        // The wheel, unsaved since it was made with the earlier amounts, is kept with the new ones.
        newWindow();
        QCOMPARE(child<QLineEdit>(QStringLiteral("amountEdit3"))->text(), QStringLiteral("40,00 lei"));
        QCOMPARE(window->wheelDocument().amounts.byCategory[3], std::optional<wheel::Bani>{4000});
    }
};

QTEST_MAIN(AmountsTest)
#include "amounts_test.moc"
