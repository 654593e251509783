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
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <set>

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
        QDir(StudioSession::folder()).removeRecursively();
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
        QVERIFY(chances->text().contains(QStringLiteral("Scrie mai sus cat plateste fiecare categorie")));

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

    // Two windows of the player at once: each keeps its own session, the
    // second does not take the first's, and each writes only the amounts
    // typed in it, so that neither's are lost; once both have ended, each
    // session comes back once, in one window.
    void twoWindowsKeepEachOthersAmountsAndSessions() {
        QTest::mouseClick(child<QPushButton>(QStringLiteral("generateButton")), Qt::LeftButton);
        waitIdle();
        const auto firstWheel = window->tickets();
        window->keepSession();
        auto first = std::move(window);
        newWindow();
        QVERIFY(window->tickets().empty()); // the first's session is the first's
        const auto typeIn = [&](std::unique_ptr<StudioWindow>& into, int category, const QString& text) {
            std::swap(window, into);
            type(category, text);
            std::swap(window, into);
        };
        const auto stored = [] { return QSettings().value(QStringLiteral("premii/6-49")).toString(); };
        typeIn(first, 0, QStringLiteral("5000000"));
        typeIn(first, 1, QStringLiteral("20000"));
        type(3, QStringLiteral("30,5"));
        QCOMPARE(stored(), QStringLiteral("I=5000000,00 II=20000,00 IV=30,50"));
        type(3, QString());
        typeIn(first, 1, QStringLiteral("25000"));
        QCOMPARE(stored(), QStringLiteral("I=5000000,00 II=25000,00"));
        type(3, QStringLiteral("40"));
        QCOMPARE(stored(), QStringLiteral("I=5000000,00 II=25000,00 IV=40,00"));

        // The second makes a wheel of its own: two sessions, each coming back once.
        QVERIFY(window->startNew());
        auto* count = child<QSpinBox>(QStringLiteral("prizeBox"));
        count->setValue(5);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("generateButton")), Qt::LeftButton);
        waitIdle();
        const auto secondWheel = window->tickets();
        QVERIFY(secondWheel != firstWheel);
        first.reset();
        window.reset();
        QCOMPARE(QDir(StudioSession::folder()).entryList({QStringLiteral("*.txt")}).size(), 2);
        newWindow();
        auto third = std::move(window);
        newWindow();
        auto fourth = std::move(window);
        newWindow();
        QVERIFY(window->tickets().empty()); // both are taken
        QVERIFY(third->unsaved() && fourth->unsaved());
        QCOMPARE((std::set{third->tickets(), fourth->tickets()}), (std::set{firstWheel, secondWheel}));
    }

    // The fields are typed into as a player does: a click where each field
    // was before the first amount (no result appearing meanwhile moves
    // them), typing, the next click. Every amount is kept; Tab goes through
    // the fields in order, then to the next control below them.
    void amountsTypedByClickingAreKeptAndTabGoesDown_data() {
        QTest::addColumn<QString>("game");
        QTest::newRow("6/49") << QStringLiteral("Loto 6/49");
        QTest::newRow("Joker") << QStringLiteral("Loto Joker");
    }
    void amountsTypedByClickingAreKeptAndTabGoesDown() {
        QFETCH(QString, game);
        window->resize(1000, 700);
        auto* games = child<QComboBox>(QStringLiteral("gameBox"));
        games->setCurrentIndex(games->findText(game));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("generateButton")), Qt::LeftButton);
        waitIdle();
        QTest::mouseClick(child<QPushButton>(QStringLiteral("verifyButton")), Qt::LeftButton);
        waitIdle();
        QTRY_VERIFY(!child<QLabel>(QStringLiteral("chancesLabel"))->text().isEmpty());
        QList<QLineEdit*> fields;
        for (int c = 0; auto* field = window->findChild<QLineEdit*>(QStringLiteral("amountEdit%1").arg(c)); ++c) {
            fields << field;
        }
        QVERIFY(fields.size() >= 4);
        const auto settle = [] {
            for (int round = 0; round < 5; ++round) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::processEvents();
            }
        };
        auto* area = fields.front()->parentWidget();
        while (area != nullptr && qobject_cast<QScrollArea*>(area) == nullptr) {
            area = area->parentWidget();
        }
        QVERIFY(area != nullptr);
        settle();
        static_cast<QScrollArea*>(area)->ensureWidgetVisible(fields.back());
        settle();
        QList<QPoint> places;
        for (QLineEdit* field : fields) {
            places << field->mapTo(window.get(), field->rect().center());
        }
        QStringList typed;
        for (int c = 0; c < fields.size(); ++c) {
            typed << QString::number(100 * (fields.size() - c)) + QStringLiteral(",50");
        }
        typed[0] = QStringLiteral("5.000.000");
        for (int c = 0; c < fields.size(); ++c) {
            QWidget* under = window->childAt(places[c]);
            QVERIFY2(under == fields[c], qPrintable(QStringLiteral("field %1: the click lands on %2").arg(c).arg(
                                             under != nullptr ? under->metaObject()->className() : "nothing")));
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window.get(), places[c]));
            QTest::keyClicks(under, typed[c]);
            settle();
        }
        QTest::keyClick(fields.back(), Qt::Key_Return); // the last one too
        settle();
        const wheel::PrizeAmounts& kept = window->wheelDocument().amounts;
        QCOMPARE(kept.byCategory.size(), std::size_t(fields.size()));
        for (int c = 0; c < fields.size(); ++c) {
            QCOMPARE(kept.byCategory[std::size_t(c)], wheel::parseMoney(typed[c].toStdString()));
        }

        fields.front()->setFocus();
        for (int c = 1; c < fields.size(); ++c) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), fields[c]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next != nullptr && !fields.contains(next));
        const int below = fields.back()->mapTo(window.get(), QPoint(0, fields.back()->height())).y();
        QVERIFY2(next->mapTo(window.get(), QPoint()).y() >= below,
                 qPrintable(QStringLiteral("Tab from the last field goes up to %1").arg(next->objectName())));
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
