#include "wheelstudio/panels/coveragechart.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/cover/keys.h"
#include "wheels/player/sources/library.h"
#include "wheels/player/sources/wheelstore.h"
#include "wheels/search/improve.h"
#include "wheelstudio/app/screenfit.h"
#include "wheelstudio/app/session.h"
#include "wheelstudio/app/studiowindow.h"
#include "wheelstudio/dialogs/guidedialog.h"
#include "wheelstudio/dialogs/budgetdialog.h"
#include "wheelstudio/dialogs/librarydialog.h"
#include "wheelstudio/model/drawscount.h"
#include "wheelstudio/model/folders.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/model/wheelworker.h"
#include "wheelstudio/output/printing.h"
#include "wheelstudio/output/slips.h"
#include "qtapp/filedetails.h"
#include "qtapp/startup.h"
#include "wheels/core/numbertext.h"
#include "wheels/files/wheelfile.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/draws/history.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/games/words.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QSignalSpy>
#include <QBuffer>
#include <QComboBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QPdfWriter>
#include <QProcess>
#include <QScopeGuard>
#include <QHeaderView>
#include <QProgressBar>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QAbstractItemModel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QTreeView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QCheckBox>
#include <QPrinter>

#include <map>
#include <set>
#include <memory>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FakePrompts final : public StudioPrompts {
public:
    QStringList messages;
    QStringList answers; // file names the dialogs return, in order
    QStringList questions;              // what askToSave was asked
    QList<SaveChoice> saveChoices;      // its answers, in order; discard when none are left
    SaveChoice askToSave(QWidget*, const QString& text) override {
        questions << text;
        return saveChoices.isEmpty() ? SaveChoice::discard : saveChoices.takeFirst();
    }
    QStringList overwriteQuestions;           // what askToOverwrite was asked
    QList<OverwriteChoice> overwriteChoices;  // its answers, in order; cancel when none are left
    OverwriteChoice askToOverwrite(QWidget*, const QString& text) override {
        overwriteQuestions << text;
        return overwriteChoices.isEmpty() ? OverwriteChoice::cancel : overwriteChoices.takeFirst();
    }
    QStringList proposals;               // what saveFileName proposed, and print's names
    QString openFileName(QWidget*, const QString&, const QString&) override { return next(); }
    QStringList openFolders; // where openFileNameIn started
    QString openFileNameIn(QWidget*, const QString&, const QString&, const QString& folder) override {
        openFolders << folder;
        return next();
    }
    QString saveFileName(QWidget*, const QString&, const QString& proposed, const QString&) override {
        proposals << proposed;
        return next();
    }
    void message(QWidget*, const QString& text) override { messages << text; }
    QStringList confirmations;    // what confirm was asked
    QList<bool> confirmAnswers;   // its answers, in order; yes when none are left
    bool confirm(QWidget*, const QString& text, const QString&) override {
        confirmations << text;
        return confirmAnswers.isEmpty() || confirmAnswers.takeFirst();
    }
    PrintResult print(QWidget*, const QString& name, const std::function<bool(QPagedPaintDevice&)>&) override {
        proposals << name;
        return {};
    }

private:
    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
};

// Writes (or, with `append`, adds to) a file of the test's.
bool writeFile(const QString& path, const QByteArray& bytes, bool append = false) {
    QFile file(path);
    return file.open(append ? QIODevice::Append : QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The nice value of each thread of this process that keeps the process's
// name (the window's and those of its jobs; Qt names its own), by thread id.
// Linux keeps one per thread.
std::map<QString, int> threadNiceValues() {
    const QByteArray name = readAll(QStringLiteral("/proc/self/comm"));
    std::map<QString, int> values;
    for (const QString& thread : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = QStringLiteral("/proc/self/task/%1/").arg(thread);
        const QByteArray line = readAll(folder + QStringLiteral("stat"));
        if (!line.isEmpty() && readAll(folder + QStringLiteral("comm")) == name) { // empty: it ended meanwhile
            // After "pid (name) ", the state is field 3 and the nice value field 19.
            values[thread] = line.mid(line.lastIndexOf(')') + 2).split(' ').value(16).toInt();
        }
    }
    return values;
}

// Every text Qt looks up for translation, by context; it answers none, so
// the translators installed before it still do.
class LookupRecorder final : public QTranslator {
public:
    mutable std::set<std::pair<QByteArray, QByteArray>> lookups;
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (context != nullptr && source != nullptr && *source != '\0') {
            lookups.emplace(context, source);
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

const QList<int> playerNumbers = {3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 49};

// Files larger than `bytes` cannot be written while it lives: a full disk
// that root cannot get round either.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }

private:
    rlimit previous_{};
};

} // namespace

class StudioTest : public QObject {
    Q_OBJECT

private:
    FakePrompts prompts;
    std::unique_ptr<StudioWindow> window;
    std::unique_ptr<QTemporaryDir> playerData;

    // 1, 2, ..., count.
    static QList<int> firstNumbers(int count) {
        QList<int> numbers;
        for (int n = 1; n <= count; ++n) {
            numbers << n;
        }
        return numbers;
    }

    void pick(const QList<int>& numbers) {
        for (const int value : numbers) {
            QTest::mouseClick(number(value), Qt::LeftButton);
        }
    }
    // A new start: the last window is gone first, as its program would have
    // ended, so its session is written in full before the new one reads it.
    void newWindow() {
        window.reset();
        window = std::make_unique<StudioWindow>(prompts);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // A first start: no settings, no session.
    void freshWindow() {
        window.reset();
        QSettings().clear();
        QFile::remove(StudioSession::wheelFile());
        QDir(StudioSession::folder()).removeRecursively();
        newWindow();
    }
    template <typename Widget>
    Widget* child(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        Q_ASSERT(widget != nullptr);
        return widget;
    }
    QToolButton* number(int value) const { return child<QToolButton>(qPrintable(QStringLiteral("number%1").arg(value))); }
    QAbstractItemModel* tickets() const { return child<QTableView>("ticketTable")->model(); }
    QString cell(int row, int column) const { return tickets()->index(row, column).data().toString(); }
    // Opening reads in the background; this waits for it.
    bool openAndWait(const QString& path) {
        const int before = prompts.messages.size();
        if (!window->openWheel(path)) {
            return false;
        }
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000); }();
        return prompts.messages.size() == before;
    }
    // Lets the layouts settle after a change.
    static void settle() {
        for (int round = 0; round < 5; ++round) { // a layout's change asks its parent's in turn
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }
    // Where each number's button is, in the window.
    QList<QRect> gridPlaces() const {
        QList<QRect> places;
        for (int n = 1; n <= 49; ++n) {
            places << QRect(number(n)->mapTo(window.get(), QPoint(0, 0)), number(n)->size());
        }
        return places;
    }
    void markKey(int value) { emit number(value)->customContextMenuRequested(QPoint(1, 1)); }
    void addGuarantee(const QString& text) {
        auto* box = child<QComboBox>("alsoBox");
        box->setCurrentIndex(box->findText(text));
        QVERIFY(box->currentIndex() >= 0);
        QTest::mouseClick(child<QPushButton>("addGuaranteeButton"), Qt::LeftButton);
    }
    // Every control the player uses is in view or, in a scrolled panel,
    // comes whole into view when scrolled to: never cut off at a side, under
    // another pane or beyond the window; the status bar is in the window.
    void checkEveryControlReachable(const QString& state) {
        settle();
        const QRect window_ = window->rect();
        const QRect statusBar = window->statusBar()->geometry();
        QVERIFY2(window->statusBar()->isVisible() && window_.contains(statusBar), qPrintable(state));
        const QRect central = window->centralWidget()->geometry();
        int checked = 0;
        for (QWidget* widget : window->centralWidget()->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                                 qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                                 qobject_cast<QProgressBar*>(widget) ||
                                 (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) ||
                                 widget->objectName() == QStringLiteral("improveLabel");
            if (!control || widget->objectName().isEmpty() || widget->objectName().startsWith(QStringLiteral("qt_")) ||
                !widget->isVisibleTo(window.get())) {
                continue;
            }
            QRect visible = central;
            for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
                if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
                    // The whole widget (ensureWidgetVisible would settle for a line edit's cursor).
                    const QPoint centre = widget->mapTo(scroll->widget(), widget->rect().center());
                    scroll->ensureVisible(centre.x(), centre.y(), widget->width() / 2 + 1, widget->height() / 2 + 1);
                    settle();
                    visible &= QRect(scroll->viewport()->mapTo(window.get(), QPoint(0, 0)), scroll->viewport()->size());
                    break;
                }
            }
            const QRect place(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
            // A list taller than its view shows a part, and scrolls itself.
            const bool whole = place.height() <= visible.height() || qobject_cast<QAbstractItemView*>(widget) == nullptr;
            const QRect shown = place & visible;
            QVERIFY2(whole ? visible.contains(place)
                           : shown.left() == place.left() && shown.right() == place.right() && shown.height() >= 40,
                     qPrintable(QStringLiteral("%1: %2 at %3,%4 %5x%6, visible %7,%8 %9x%10")
                                    .arg(state, widget->objectName())
                                    .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                    .arg(visible.x()).arg(visible.y()).arg(visible.width()).arg(visible.height())));
            ++checked;
        }
        QVERIFY(checked > 60); // the grid and the rest: the filter above let the controls through
    }

    // Generate runs in the background; this waits for its wheel.
    void generateAndWait() {
        QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
        QVERIFY(window->busy());
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(installRomanianTranslation(*qApp));
        fitWindowsToTheirScreens(*qApp); // as the program does
    }
    void init() {
        // The wheels the player's searches keep: a folder of each test's own.
        playerData = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", QFile::encodeName(playerData->path()));
        QSettings().clear();
        // The session lives in Qt's test folder, shared by every test: each starts without one.
        QFile::remove(StudioSession::wheelFile());
        QDir(StudioSession::folder()).removeRecursively();
        prompts = FakePrompts();
        newWindow();
    }
    void cleanup() { window.reset(); }

    void picksNumbersUpToThirty() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Atelier desfasurate LOTO"));
        QVERIFY(!child<QPushButton>("generateButton")->isEnabled());
        QVERIFY(child<QLabel>("choicesErrorLabel")->text().startsWith(QStringLiteral("Alege cel putin 6 numere")));
        pick({5, 1, 9});
        QCOMPARE(window->choices().numbers, (std::vector<int>{1, 5, 9}));
        pick({5}); // a second click takes it back
        QCOMPARE(window->choices().numbers, (std::vector<int>{1, 9}));
        QVERIFY(!number(5)->isChecked());
        QList<int> many;
        for (int n = 10; n <= 40; ++n) {
            many << n;
        }
        pick(many); // 2 + 31 numbers: the last three do not fit
        QCOMPARE(window->choices().numbers.size(), std::size_t{30});
        QVERIFY(!number(40)->isChecked());
        QCOMPARE(child<QLabel>("choicesErrorLabel")->text(), QStringLiteral("Poti alege cel mult 30 de numere"));
        QVERIFY(child<QLabel>("countLabel")->text().startsWith(QStringLiteral("Numere alese: 30")));
    }

    void gameAndGuarantee() {
        pick({1, 2, 3, 40, 41, 49});
        child<QSpinBox>("conditionBox")->setValue(5);
        child<QSpinBox>("prizeBox")->setValue(5);
        QCOMPARE(child<QLabel>("guaranteeLabel")->text(),
                 QStringLiteral("5 numere castigatoare daca 5 din cele extrase sunt printre numerele tale"));
        child<QSpinBox>("conditionBox")->setValue(4); // the prize follows down
        QCOMPARE(window->choices().prize, 4);
        QCOMPARE(child<QSpinBox>("prizeBox")->maximum(), 4);

        child<QComboBox>("gameBox")->setCurrentIndex(1); // 5/40: 41 and 49 go, the grid ends at 40
        QCOMPARE(window->choices().numbers, (std::vector<int>{1, 2, 3, 40}));
        QVERIFY(number(40)->isVisible());
        QVERIFY(!number(41)->isVisible());
        QCOMPARE(child<QSpinBox>("conditionBox")->maximum(), 6); // 5/40 draws 6
        QVERIFY(child<QLabel>("choicesErrorLabel")->text().startsWith(QStringLiteral("Alege cel putin 5 numere")));
        // Switching back brings the numbers 5/40 has not back.
        child<QComboBox>("gameBox")->setCurrentIndex(0);
        QCOMPARE(window->choices().numbers, (std::vector<int>{1, 2, 3, 40, 41, 49}));
    }

    void generatesTheHonestWheelVerifiesAndChecksADraw() {
        pick(playerNumbers);
        child<QSpinBox>("conditionBox")->setValue(5);
        child<QSpinBox>("prizeBox")->setValue(4);
        generateAndWait();
        // The smallest the suite has: here the library's, smaller than the greedy's 15.
        const wheel::CoverParameters p{6, 12, 5, 4};
        const wheel::BestWheel best = wheel::bestWheel(wheel::playerWheelFolder(), p);
        QCOMPARE(best.source, wheel::WheelSource::library);
        QCOMPARE(window->tickets(), best.tickets);
        QVERIFY(window->tickets().size() < wheel::makeWheel(p).size());
        QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("din biblioteca")));
        QCOMPARE(tickets()->rowCount(), static_cast<int>(best.tickets.size()));
        QCOMPARE(cell(0, 0), QString::fromStdString(wheel::joinNumbers(
                                 wheel::ticketNumbers(best.tickets[0], std::vector<int>{3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 49}), " ")));

        QTest::mouseClick(child<QPushButton>("verifyButton"), Qt::LeftButton);
        QVERIFY(child<QLabel>("verifyLabel")->text().contains(QStringLiteral("Niciun gol")));
        // The chances and the cost, in the player's words.
        child<QSpinBox>("priceBox")->setValue(700);
        const QString chances = child<QLabel>("chancesLabel")->text();
        const auto count = static_cast<int>(best.tickets.size());
        QVERIFY2(chances.contains(QStringLiteral("Costul la o extragere: %1 variante x 7,00 lei = <b>%2,00 lei</b>")
                                      .arg(count)
                                      .arg(7 * count)),
                 qPrintable(chances));
        QVERIFY(chances.contains(QStringLiteral("categoria IV (3 din 6)")));
        QVERIFY(chances.contains(QStringLiteral("un castig oarecare")));
        const auto report = wheel::checkGuarantee(p, window->tickets(), 0);
        QCOMPARE(child<CoverageChart>("chart")->counts(), std::vector<std::int64_t>(report.bestMatch.begin(), report.bestMatch.begin() + 6));

        child<QLineEdit>("drawEdit")->setText(QStringLiteral("8 12 17 30 33 50"));
        QTest::mouseClick(child<QPushButton>("drawButton"), Qt::LeftButton);
        QCOMPARE(child<QLabel>("drawErrorLabel")->text(), QStringLiteral("Numarul 50 nu este intre 1 si 49"));
        child<QLineEdit>("drawEdit")->setText(QStringLiteral("8, 12 17 30 33 44"));
        QTest::mouseClick(child<QPushButton>("drawButton"), Qt::LeftButton);
        QVERIFY(child<QLabel>("drawErrorLabel")->text().isEmpty());
        QVERIFY(child<QLabel>("drawLabel")->text().startsWith(QStringLiteral("Extragerea 8 12 17 30 33 44.")));
        int five = 0, four = 0;
        for (int row = 0; row < tickets()->rowCount(); ++row) {
            five += cell(row, 1) == QStringLiteral("5 · cat. II");
            four += cell(row, 1) == QStringLiteral("4 · cat. III");
        }
        QVERIFY(five + four >= 1); // the 6 drawn are the player's: 4 matches guaranteed
        for (int row = 1; row < tickets()->rowCount(); ++row) {
            QVERIFY(cell(row - 1, 1).left(1).toInt() >= cell(row, 1).left(1).toInt()); // best first
        }
        QVERIFY(child<QLabel>("drawLabel")->text().contains(QStringLiteral("categoria II (5 din 6): %1").arg(five)));
        // A rejected draw leaves no earlier result.
        child<QLineEdit>("drawEdit")->setText(QStringLiteral("8 12 17"));
        QTest::mouseClick(child<QPushButton>("drawButton"), Qt::LeftButton);
        QCOMPARE(child<QLabel>("drawErrorLabel")->text(), QStringLiteral("Trebuie exact 6 numere, nu 3"));
        QVERIFY(child<QLabel>("drawLabel")->text().isEmpty());
        QVERIFY(cell(0, 1).isEmpty());

        // A changed choice keeps the wheel, marked as made for the earlier choice.
        const auto wheel = window->tickets();
        pick({1});
        QCOMPARE(window->tickets(), wheel);
        QVERIFY(child<QLabel>("wheelLabel")->text().contains(QStringLiteral("alegerea de dinainte")));
        QVERIFY(child<QPushButton>("verifyButton")->isEnabled());
    }

    void savesOpensAndExports() {
        QTemporaryDir folder;
        pick(playerNumbers);
        generateAndWait(); // 4 if 6: the calculator's wheel
        QVERIFY(window->unsaved());
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("fara nume[*]")));
        const QString wheelFile = folder.filePath("roata.txt");
        QVERIFY(window->exportWheelFile(wheelFile));
        QVERIFY(readAll(wheelFile).startsWith("12 numere la 4/6 pentru extragerea cu 6 numere in 6 variante simple.\r\n"
                                              "1 2 3 4 5 6 \r\n"));
        QVERIFY(window->unsaved()); // an export is not the document
        const QString document = folder.filePath("roata.roata");
        QVERIFY(window->saveDocument(document));
        QVERIFY(!window->unsaved());
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("roata.roata[*]")));
        // With the price of a ticket of its game, as the window has it.
        QVERIFY(readAll(document).startsWith("desfasurata lotosuite 1\njoc 6/49\nnumere 3 8 12 17 21 25 30 33 38 41 44 49\n"
                                             "garantie 4/6\npret 7,00\nvariante 6\n1 2 3 4 5 6\n"));
        QVERIFY(window->exportCsv(folder.filePath("roata.csv")));
        // Its columns named first, as a spreadsheet shows them.
        QVERIFY(readAll(folder.filePath("roata.csv"))
                    .startsWith("Numarul 1;Numarul 2;Numarul 3;Numarul 4;Numarul 5;Numarul 6\n"
                                "3;8;12;17;21;25\n3;30;33;38;41;44\n"));
        QVERIFY(window->exportPdf(folder.filePath("roata.pdf")));
        QVERIFY(readAll(folder.filePath("roata.pdf")).startsWith("%PDF"));
        const auto saved = window->tickets();

        // A new window with other numbers and game opens the document: all of it comes back.
        QSettings().clear();
        newWindow();
        child<QComboBox>("gameBox")->setCurrentIndex(1);
        pick({1, 2, 3, 4, 5});
        QVERIFY(openAndWait(document));
        QCOMPARE(window->tickets(), saved);
        QCOMPARE(window->choices().game->key, std::string_view("6/49"));
        QCOMPARE(window->choices().numbers, (std::vector<int>{3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 49}));
        QCOMPARE(cell(1, 0), QStringLiteral("3 30 33 38 41 44"));
        QCOMPARE(window->documentPath(), document);
        QVERIFY(!window->unsaved());

        // Bad files: one message each, nothing changes.
        QFile(folder.filePath("bad.txt")).open(QIODevice::WriteOnly);
        QVERIFY(!openAndWait(folder.filePath("bad.txt")));
        QVERIFY(!openAndWait(folder.path()));
        QVERIFY(!window->saveDocument(folder.filePath("missing/roata.roata")));
        QVERIFY2(prompts.messages.size() == 3, qPrintable(prompts.messages.join(u'|')));
        QVERIFY2(prompts.messages[0].contains(QStringLiteral("fisierul este gol")), qPrintable(prompts.messages.join(u'|')));
        QCOMPARE(window->tickets(), saved);
    }

    void opensAWheelWithOtherNumbersOverPositions() {
        QTemporaryDir folder;
        const QString path = folder.filePath("calc.txt");
        QVERIFY(writeFile(path, "8 numere la 5/6 pentru extragerea cu 6 numere in 4 variante simple.\r\n1 2 3 4 5 6 \r\n"
                                "1 2 3 4 7 8 \r\n1 2 5 6 7 8 \r\n3 4 5 6 7 8 \r\n"));
        pick({10, 20, 30});
        QVERIFY(openAndWait(path));
        QCOMPARE(window->tickets().size(), std::size_t{4});
        QCOMPARE(window->choices().numbers, (std::vector<int>{10, 20, 30})); // the player's stay
        QCOMPARE(window->choices().prize, 5);
        QVERIFY(child<QLabel>("wheelLabel")->text().contains(QStringLiteral("alege 8 numere")));
        QCOMPARE(cell(0, 0), QStringLiteral("1 2 3 4 5 6")); // positions, until there are numbers
        // Doing what it says keeps the wheel and gives it the numbers.
        QTest::mouseClick(child<QPushButton>("clearButton"), Qt::LeftButton);
        pick({41, 3, 7, 11, 19, 22, 25, 28});
        QCOMPARE(window->tickets().size(), std::size_t{4});
        QCOMPARE(window->wheelDocument().numbers, (std::vector<int>{3, 7, 11, 19, 22, 25, 28, 41}));
        QCOMPARE(cell(3, 0), QStringLiteral("11 19 22 25 28 41"));
        QVERIFY(!child<QLabel>("wheelLabel")->text().contains(QStringLiteral("alege")));
        QVERIFY(window->unsaved());
        // Changing a number for another keeps the wheel too: it stands for any 8 numbers.
        pick({41, 42});
        QCOMPARE(cell(3, 0), QStringLiteral("11 19 22 25 28 42"));
    }

    void fiveFortyDrawsSixAndPaysTheFirstFive() {
        child<QComboBox>("gameBox")->setCurrentIndex(1);
        pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        child<QSpinBox>("conditionBox")->setValue(6); // "4 if 6" with tickets of 5
        child<QSpinBox>("prizeBox")->setValue(4);
        QCOMPARE(child<QSpinBox>("prizeBox")->maximum(), 5);
        generateAndWait();
        QCOMPARE(window->tickets(), wheel::bestWheel(wheel::playerWheelFolder(), {5, 10, 6, 4}).tickets);
        QCOMPARE(wheel::checkGuarantee({5, 10, 6, 4}, window->tickets(), 0).holes, 0);
        // The first ticket drawn first is category I; with its last number
        // drawn sixth, category II.
        const QStringList first = cell(0, 0).split(u' ');
        QCOMPARE(first.size(), 5);
        child<QLineEdit>("drawEdit")->setText(first.join(u' ') + QStringLiteral(" 40"));
        QTest::mouseClick(child<QPushButton>("drawButton"), Qt::LeftButton);
        QVERIFY2(child<QLabel>("drawErrorLabel")->text().isEmpty(), qPrintable(child<QLabel>("drawErrorLabel")->text()));
        QCOMPARE(cell(0, 0), first.join(u' '));
        QCOMPARE(cell(0, 1), QStringLiteral("5 · cat. I"));
        QVERIFY(child<QLabel>("drawLabel")->text().contains(QStringLiteral("categoria I (5 din primele 5): 1")));
        child<QLineEdit>("drawEdit")->setText(first.mid(0, 4).join(u' ') + QStringLiteral(" 40 ") + first[4]);
        QTest::mouseClick(child<QPushButton>("drawButton"), Qt::LeftButton);
        QCOMPARE(cell(0, 1), QStringLiteral("5 · cat. II"));
        QVERIFY(child<QLabel>("drawLabel")->text().contains(QStringLiteral("categoria I (5 din primele 5): 0")));
    }

    void enterInAnUnchangedSpinBoxKeepsTheWheel() {
        pick(playerNumbers);
        generateAndWait();
        const auto wheel = window->tickets();
        auto* condition = child<QSpinBox>("conditionBox");
        condition->setFocus();
        QTest::keyClick(condition, Qt::Key_Return);
        QTest::keyClick(child<QSpinBox>("prizeBox"), Qt::Key_Enter);
        QCOMPARE(window->tickets(), wheel);
        QVERIFY(!child<QLabel>("wheelLabel")->text().contains(QStringLiteral("alegerea de dinainte")));
    }

    void unsavedWorkIsAskedAboutAndTheSessionComesBack() {
        QTemporaryDir folder;
        pick(playerNumbers);
        generateAndWait();
        const auto wheel = window->tickets();
        // Cancel: the window stays, the wheel too.
        prompts.saveChoices = {SaveChoice::cancel};
        QVERIFY(!window->close());
        QCOMPARE(prompts.questions.size(), 1);
        QVERIFY(window->isVisible());
        // Genereaza over unsaved work asks too; Cancel keeps it.
        prompts.saveChoices = {SaveChoice::cancel};
        QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
        QVERIFY(!window->busy());
        QCOMPARE(prompts.questions.size(), 2);

        // A new start brings back the choices and the wheel, still unsaved.
        newWindow();
        QCOMPARE(window->tickets(), wheel);
        QVERIFY(window->unsaved());
        QCOMPARE(window->choices().numbers.size(), std::size_t{12});
        QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("nesalvata")));

        // Save: the dialog's name gets the document's ending, and the window closes.
        prompts.saveChoices = {SaveChoice::save};
        prompts.answers = {folder.filePath("mea")};
        QVERIFY(window->close());
        QVERIFY(readAll(folder.filePath("mea.roata")).startsWith("desfasurata lotosuite 1\n"));
        newWindow();
        QCOMPARE(window->tickets(), wheel);
        QVERIFY(!window->unsaved());
        QCOMPARE(window->documentPath(), folder.filePath("mea.roata"));

        QVERIFY2(child<QLabel>("wheelLabel")->text().endsWith(QStringLiteral("Adusa din sesiunea trecuta.")),
                 qPrintable(child<QLabel>("wheelLabel")->text()));

        // Discard: closes, and the next start has the document as saved.
        pick({1}); // 13 numbers: the wheel is for the earlier choice...
        pick({1}); // ...and back to 12
        QVERIFY(!window->unsaved());
        pick({3, 4}); // the same count: the wheel takes the new numbers, which no file holds
        QVERIFY(window->unsaved());
        prompts.saveChoices = {SaveChoice::discard};
        QVERIFY(window->close());
        newWindow();
        QCOMPARE(window->tickets(), wheel);
        QCOMPARE(window->documentPath(), folder.filePath("mea.roata"));
        QVERIFY(!window->unsaved());
        QCOMPARE(window->choices().numbers, (std::vector<int>{3, 8, 12, 17, 21, 25, 30, 33, 38, 41, 44, 49}));
        // A wheel no file holds, discarded: the next start has none.
        QVERIFY(window->startNew());
        pick({1});
        pick({1});
        generateAndWait();
        prompts.saveChoices = {SaveChoice::discard};
        QVERIFY(window->close());
        newWindow();
        QVERIFY(window->tickets().empty());
    }

    // What the session says about a document is written with its wheel, in
    // one step: a write cut short (the state a kill leaves) keeps the earlier
    // session whole, and settings of older versions naming a document are
    // never paired with the session's wheel.
    void theSessionNeverPairsADocumentWithAnotherWheel() {
        QTemporaryDir folder;
        pick(playerNumbers);
        generateAndWait();
        const QString first = folder.filePath("prima.roata");
        QVERIFY(window->saveDocument(first));
        const auto firstWheel = window->tickets();
        // Another document, 924 tickets: its session (some 15 kB) cannot be
        // written in full, as if the program were killed while writing it.
        const QString second = folder.filePath("a-doua.roata");
        wheel::WheelDocument big;
        big.numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        big.parameters = {6, 12, 6, 6};
        big.tickets = wheel::makeWheel(big.parameters);
        QCOMPARE(big.tickets.size(), std::size_t{924});
        wheel::writeDocumentFile(big, QFile::encodeName(second).toStdString());
        const QByteArray firstBytes = readAll(first);
        {
            const FileSizeLimit full(4000);
            QVERIFY(openAndWait(second));
            QCOMPARE(window->documentPath(), second);
            QCOMPARE(window->tickets().size(), std::size_t{924});
            window.reset(); // the session's last write, failed
        }
        newWindow();
        QCOMPARE(window->documentPath(), first);
        QCOMPARE(window->tickets(), firstWheel);
        QVERIFY(!window->unsaved());

        // An older version's settings name the second document; its session
        // file holds the first wheel. It comes back as no document's.
        window.reset();
        QFile::remove(StudioSession::wheelFile());
        QDir(StudioSession::folder()).removeRecursively();
        const QString legacy = QFileInfo(StudioSession::wheelFile()).path() + QStringLiteral("/sesiune.roata");
        QVERIFY(QFile::copy(first, legacy));
        QSettings settings;
        settings.setValue(QStringLiteral("session/wheel"), true);
        settings.setValue(QStringLiteral("session/document"), second);
        settings.setValue(QStringLiteral("session/unsaved"), false);
        settings.sync();
        const QByteArray secondBytes = readAll(second);
        newWindow();
        QCOMPARE(window->tickets(), firstWheel);
        QVERIFY(window->documentPath().isEmpty());
        QVERIFY(window->unsaved());
        QVERIFY(window->saveDocument(folder.filePath("a-treia.roata"))); // saved elsewhere: the second is untouched
        QCOMPARE(readAll(second), secondBytes);
        QCOMPARE(readAll(first), firstBytes);
        window.reset();
        QVERIFY(!QFileInfo::exists(legacy)); // replaced by the session file
        QVERIFY(QSettings().value(QStringLiteral("session/document")).isNull());
    }

    // Ctrl+S on a document unchanged since it was saved or opened writes
    // nothing: its bytes and its time stay; a change is written.
    void savingAnUnchangedDocumentWritesNothing() {
        QTemporaryDir folder;
        pick(playerNumbers);
        generateAndWait();
        const QString path = folder.filePath("mea.roata");
        QVERIFY(window->saveDocument(path));
        const QDateTime past = QDateTime::currentDateTime().addDays(-3);
        const auto stamp = [&] { return QFileInfo(path).lastModified(); };
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
        }
        const QByteArray bytes = readAll(path);
        const auto ctrlS = [&] {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        };
        ctrlS();
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(stamp(), past);
        QVERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("Nicio schimbare de salvat")));
        // Opened again: unchanged too.
        newWindow();
        QVERIFY(openAndWait(path));
        ctrlS();
        QCOMPARE(stamp(), past);
        // Another number of the same count: the wheel takes it, and Ctrl+S writes it.
        pick({3, 4});
        QVERIFY(window->unsaved());
        ctrlS();
        QVERIFY(!window->unsaved());
        QVERIFY(stamp() > past);
        QVERIFY(readAll(path).contains("numere 4 8 12 17 21 25 30 33 38 41 44 49\n"));
        QVERIFY(prompts.messages.isEmpty());
    }

    // A save over the document's file writes only over what the window read
    // or wrote there; a file changed, replaced or removed since is asked
    // about (write over / save as / cancel), and only a file whose bytes
    // are the same (its time alone changed) is written without a word.
    void aSaveOverAFileChangedSinceAsksFirst_data() {
        QTest::addColumn<QByteArray>("meanwhile"); // what the file holds when saved: "-" gone, "=" its bytes touched
        QTest::addColumn<int>("answer");           // OverwriteChoice
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("asks");          // how the question begins
        const int overwrite = int(OverwriteChoice::overwrite);
        const int saveAs = int(OverwriteChoice::saveAs);
        const int cancel = int(OverwriteChoice::cancel);
        QTest::newRow("another's work, cancel") << QByteArray("munca altcuiva\n") << cancel << true << "Fisierul %1 s-a schimbat";
        QTest::newRow("another's work, write over") << QByteArray("munca altcuiva\n") << overwrite << true << "Fisierul %1 s-a schimbat";
        QTest::newRow("another's work, save as") << QByteArray("munca altcuiva\n") << saveAs << true << "Fisierul %1 s-a schimbat";
        QTest::newRow("same size, other bytes") << QByteArray("~") << cancel << true << "Fisierul %1 s-a schimbat";
        QTest::newRow("removed, cancel") << QByteArray("-") << cancel << true << "Fisierul %1 nu mai este acolo";
        QTest::newRow("removed, write again") << QByteArray("-") << overwrite << true << "Fisierul %1 nu mai este acolo";
        QTest::newRow("touched, same bytes") << QByteArray("=") << cancel << false << "";
    }
    void aSaveOverAFileChangedSinceAsksFirst() {
        QFETCH(QByteArray, meanwhile);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, asks);
        QTemporaryDir folder;
        pick(playerNumbers);
        generateAndWait();
        const QString path = folder.filePath("mea.roata");
        QVERIFY(window->saveDocument(path));
        pick({3, 4}); // unsaved now
        QByteArray held = readAll(path);
        if (meanwhile == "-") {
            QVERIFY(QFile::remove(path));
            held.clear();
        } else if (meanwhile == "=") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        } else {
            if (meanwhile == "~") { // as long as the saved one: only the bytes tell
                meanwhile = held;
                meanwhile[meanwhile.indexOf("\nnumere ") + 8] = '9';
            }
            held = meanwhile;
            QVERIFY(writeFile(path, held));
        }
        const QString elsewhere = folder.filePath("alta.roata");
        prompts.overwriteChoices = {OverwriteChoice(answer)};
        prompts.answers = {elsewhere};
        const bool saved = window->saveDocument(path);
        QCOMPARE(prompts.overwriteQuestions.size(), asked ? 1 : 0);
        if (asked) {
            QVERIFY2(prompts.overwriteQuestions[0].startsWith(asks.arg(path)), qPrintable(prompts.overwriteQuestions[0]));
        }
        const QByteArray mine = "numere 4 8 12 17 21 25 30 33 38 41 44 49\n";
        switch (asked ? OverwriteChoice(answer) : OverwriteChoice::overwrite) {
        case OverwriteChoice::overwrite:
            QVERIFY(saved);
            QVERIFY(readAll(path).contains(mine));
            QCOMPARE(window->documentPath(), path);
            break;
        case OverwriteChoice::saveAs:
            QVERIFY(saved);
            QCOMPARE(readAll(path), held);
            QVERIFY(readAll(elsewhere).contains(mine));
            QCOMPARE(window->documentPath(), elsewhere);
            break;
        case OverwriteChoice::cancel:
            QVERIFY(!saved);
            QCOMPARE(readAll(path), held);
            QCOMPARE(QFileInfo::exists(path), !held.isEmpty());
            QVERIFY(window->unsaved());
            break;
        }
        // Once written, the file is the window's again: the next save asks nothing.
        if (saved) {
            pick({4, 5});
            QVERIFY(window->saveDocument(window->documentPath()));
            QCOMPARE(prompts.overwriteQuestions.size(), asked ? 1 : 0);
        }
    }

    // A document opened by a name relative to the folder the program runs in
    // is kept by its absolute name: a start in another folder, with a file
    // of that name there, brings back and saves the first folder's. An older
    // session naming a document relatively brings the wheel back as no
    // document's, and one naming it absolutely without saying what the file
    // held asks before writing over it.
    void aDocumentIsKeptByItsAbsoluteName() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("A")) && QDir(folder.path()).mkpath(QStringLiteral("B")));
        const QString first = folder.filePath("A/mica.roata");
        const QString other = folder.filePath("B/mica.roata");
        pick(playerNumbers);
        generateAndWait();
        QVERIFY(window->saveDocument(first));
        QVERIFY(QFile::copy(first, other));
        QVERIFY(writeFile(other, "joc 5/40\n", true)); // B's own document, another
        const QByteArray otherBytes = readAll(other);
        const QString started = QDir::currentPath();
        const auto back = qScopeGuard([&] { QDir::setCurrent(started); });
        QVERIFY(QDir::setCurrent(folder.filePath("A")));
        newWindow();
        QVERIFY(openAndWait(QStringLiteral("mica.roata")));
        QCOMPARE(window->documentPath(), first);
        QVERIFY(QDir::setCurrent(folder.filePath("B")));
        newWindow();
        QCOMPARE(window->documentPath(), first);
        pick({3, 4});
        QVERIFY(window->saveDocument(window->documentPath()));
        QVERIFY(readAll(first).contains("numere 4 8 12 17 21 25 30 33 38 41 44 49\n"));
        QCOMPARE(readAll(other), otherBytes);
        QVERIFY(prompts.overwriteQuestions.isEmpty());

        // Sessions of an older version: the document as typed, and absolute without what it held.
        const QByteArray wheelText = readAll(first);
        for (const QString& named : {QStringLiteral("mica.roata"), first}) {
            window.reset();
            QVERIFY(QDir(StudioSession::folder()).removeRecursively());
            QVERIFY(writeFile(StudioSession::wheelFile(), "sesiune lotosuite 1\ndocument " + QFile::encodeName(named) +
                                                              "\nnesalvata 0\n" + wheelText));
            newWindow();
            QCOMPARE(window->documentPath(), named == first ? first : QString());
            QCOMPARE(window->unsaved(), named != first);
            if (named == first) {
                pick({4, 5});
                prompts.overwriteChoices = {OverwriteChoice::cancel};
                QVERIFY(!window->saveDocument(first));
                QCOMPARE(prompts.overwriteQuestions.size(), 1);
                QVERIFY(prompts.overwriteQuestions[0].startsWith(QStringLiteral("Nu stiu daca fisierul %1").arg(first)));
                QCOMPARE(readAll(first), wheelText);
            }
        }
        QCOMPARE(readAll(other), otherBytes);
    }

    // A take from the budget or the library that plays fewer of the
    // player's numbers keeps the lowest (as wheeltool's budget does), says
    // which stay and which go before (a question) and after (the status
    // line), and Editare > Anuleaza brings back the choices and the wheel it
    // replaced; Refa takes it again. Declined, nothing changes.
    void aTakeSaysWhichNumbersGoAndCanBeUndone_data() {
        QTest::addColumn<bool>("library");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("budget") << false << true;
        QTest::newRow("library") << true << true;
        QTest::newRow("budget, declined") << false << false;
    }
    void aTakeSaysWhichNumbersGoAndCanBeUndone() {
        QFETCH(bool, library);
        QFETCH(bool, accepted);
        const QList<int> fifteen = {3, 7, 11, 14, 19, 22, 25, 28, 31, 33, 36, 40, 42, 45, 48};
        pick(fifteen);
        child<QSpinBox>("prizeBox")->setValue(3);
        generateAndWait();
        const studio::Choices mine = window->choices();
        const auto myWheel = window->tickets();
        auto* undo = window->findChild<QAction*>(QStringLiteral("undoAction"));
        auto* redo = window->findChild<QAction*>(QStringLiteral("redoAction"));
        QVERIFY(undo != nullptr && redo != nullptr && !undo->isEnabled() && !redo->isEnabled());
        prompts.confirmAnswers = {accepted};
        if (library) {
            window->findChild<QAction*>(QStringLiteral("libraryAction"))->trigger();
            auto* dialog = window->findChild<LibraryDialog*>(QStringLiteral("libraryDialog"));
            QVERIFY(dialog != nullptr);
            const wheel::LibraryWheel ready{{6, 10, 6, 5}, wheel::libraryWheel({6, 10, 6, 5})};
            QVERIFY(!ready.tickets.empty());
            emit dialog->taken(takeLibraryWheel(mine, *mine.game, ready));
            dialog->reject();
        } else {
            window->findChild<QAction*>(QStringLiteral("budgetAction"))->trigger();
            auto* dialog = window->findChild<BudgetDialog*>(QStringLiteral("budgetDialog"));
            QVERIFY(dialog != nullptr);
            QSignalSpy answered(dialog, &BudgetDialog::answered);
            QVERIFY(answered.wait(20000));
            dialog->findChild<QCheckBox*>(QStringLiteral("chooseBox"))->setChecked(true);
            QVERIFY(answered.wait(20000));
            auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("budgetTable"));
            int row = -1;
            for (int i = 0; i < table->rowCount(); ++i) {
                row = table->item(i, 0)->text() == QStringLiteral("4 daca 6") && table->item(i, 1)->text().toInt() < 15 ? i : row;
            }
            QVERIFY(row >= 0);
            table->selectRow(row);
            dialog->findChild<QPushButton*>(QStringLiteral("takeButton"))->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);
        QCOMPARE(prompts.confirmations.size(), 1);
        const QString asked = prompts.confirmations[0];
        const qsizetype played = asked.mid(5).section(u' ', 0, 0).toInt(); // "Joci 11 din cele 15 numere: ..."
        QVERIFY2(played >= 6 && played < 15, qPrintable(asked));
        std::vector<int> kept(mine.numbers.begin(), mine.numbers.begin() + played);
        const std::vector<int> out(mine.numbers.begin() + played, mine.numbers.end());
        const QString said = QStringLiteral("Joci %1 din cele 15 numere: raman %2; scoti %3")
                                 .arg(played)
                                 .arg(qText(wheel::joinNumbers(kept, ", ")), qText(wheel::joinNumbers(out, ", ")));
        QVERIFY2(asked.startsWith(said), qPrintable(asked));
        if (!accepted) {
            QCOMPARE(window->choices().numbers, mine.numbers);
            QCOMPARE(window->tickets(), myWheel);
            QVERIFY(!undo->isEnabled());
            return;
        }
        QCOMPARE(window->choices().numbers, kept);
        QCOMPARE(window->choices().condition, 6);
        QCOMPARE(window->choices().prize, library ? 5 : 4);
        QVERIFY2(window->statusBar()->currentMessage().contains(said), qPrintable(window->statusBar()->currentMessage()));
        const auto taken = window->tickets();
        QVERIFY(taken != myWheel);
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), library ? QStringLiteral("&Anuleaza luarea din biblioteca") : QStringLiteral("&Anuleaza luarea din buget"));

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->choices().numbers, mine.numbers);
        QCOMPARE(window->choices().prize, 3);
        QCOMPARE(window->tickets(), myWheel);
        QVERIFY(window->unsaved());
        QVERIFY(!undo->isEnabled() && redo->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window->choices().numbers, kept);
        QCOMPARE(window->tickets(), taken);
        // What was taken back comes with the next start too.
        QVERIFY(undo->isEnabled());
        undo->trigger();
        newWindow();
        QCOMPARE(window->tickets(), myWheel);
        QCOMPARE(window->choices().numbers, mine.numbers);
    }

    void accessKeysAreUniqueInEveryWindowAndMenu() {
        const auto keyOf = [](const QString& text) {
            const int at = text.indexOf(u'&');
            return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
        };
        QStringList seen;
        const auto add = [&](const QString& text) {
            const QChar key = keyOf(text);
            if (!key.isNull()) {
                QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("%1 in \"%2\"").arg(key).arg(text)));
                seen << key;
            }
        };
        for (QAction* menu : window->menuBar()->actions()) {
            add(menu->text());
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            add(button->text());
        }
        for (QLabel* label : window->findChildren<QLabel*>()) {
            add(label->text());
        }
        for (QAction* menu : window->menuBar()->actions()) {
            seen.clear();
            for (QAction* action : menu->menu()->actions()) {
                add(action->text());
            }
        }
    }

    void settingsTakeRepeatsOnceAndSayWhenTheyCannotBeKept() {
        QSettings settings;
        settings.setValue(QStringLiteral("numbers"), QStringLiteral("1,1,2,2,99"));
        settings.sync();
        newWindow();
        QCOMPARE(window->choices().numbers, (std::vector<int>{1, 2}));
        // A settings file nobody may write: said once, the window goes on.
        const QString path = settings.fileName();
        QFile::setPermissions(path, QFile::ReadOwner);
        if (QFileInfo(path).isWritable()) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QSKIP("root writes read-only files");
        }
        pick({7});
        pick({8});
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(prompts.messages[0].startsWith(QStringLiteral("Nu pot scrie setarile")));
    }

    // The player's own smaller wheel, for one guarantee ("3 if 3", which the
    // shipped library has no wheels for) and for several ("4 if 6" and
    // "3 if 4", where the library's "4 if 6" is as small but misses "3 if 4").
    void generateGivesThePlayersSmallerWheel() {
        const wheel::CoverParameters cases[] = {{6, 15, 3, 3}, {6, 15, 6, 4, {{4, 3}}}};
        for (const wheel::CoverParameters& p : cases) {
            freshWindow();
            pick(firstNumbers(15));
            child<QSpinBox>("conditionBox")->setValue(p.condition);
            child<QSpinBox>("prizeBox")->setValue(p.prize);
            for (const wheel::Guarantee g : p.also) {
                addGuarantee(QString::fromStdString(wheel::shortGuaranteeText(g)));
            }
            QCOMPARE(window->choices().also, p.also);
            std::atomic<bool> never{false};
            wheel::ImproveOptions options;
            options.steps = 5000;
            options.seconds = 600;
            const auto smaller = wheel::improveWheel(p, wheel::makeWheel(p), options, never);
            QVERIFY(wheel::meetsEveryGuarantee(p, smaller));
            QVERIFY(wheel::storeWheel(wheel::playerWheelFolder(), p, smaller));
            generateAndWait();
            QCOMPARE(window->tickets(), smaller);
            QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("cea mai mica gasita de tine")));
        }
    }

    void optimizesInTheBackgroundAndKeepsTheBestOnStop() {
        pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        // From the greedy's wheel, opened (Genereaza could give the library's, already small).
        QTemporaryDir folder;
        const auto greedyWheel = wheel::makeWheel({6, 15, 6, 4});
        wheel::writeWheelFile(*wheel::wheelStateOf({6, 15, 6, 4}, greedyWheel),
                              QFile::encodeName(folder.filePath("lacoma.txt")).toStdString());
        QVERIFY(openAndWait(folder.filePath("lacoma.txt")));
        const std::size_t greedy = window->tickets().size();
        QCOMPARE(greedy, greedyWheel.size());
        window->setOptimizeSeconds(60);
        QTest::mouseClick(child<QPushButton>("optimizeButton"), Qt::LeftButton);
        QVERIFY(window->busy());
        QVERIFY(child<QPushButton>("stopButton")->isEnabled());
        QVERIFY(!child<QPushButton>("generateButton")->isEnabled());
        QVERIFY(!number(1)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>("improveLabel")->text().startsWith(QStringLiteral("Acum: ")), 5000);
        QVERIFY(child<QLabel>("improveLabel")->text().contains(QStringLiteral("cea mai mica cunoscuta: 19")));
        QTest::qWait(1500);
        QTest::mouseClick(child<QPushButton>("stopButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 5000);
        QVERIFY(window->tickets().size() < greedy);
        QCOMPARE(wheel::checkGuarantee({6, 15, 6, 4}, window->tickets(), 0).holes, 0);
        QVERIFY(child<QPushButton>("generateButton")->isEnabled());
        QVERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("Optimizare gata")));
        // A new run: what the last one said is gone from the status bar.
        QTest::mouseClick(child<QPushButton>("optimizeButton"), Qt::LeftButton);
        QVERIFY(window->busy());
        QVERIFY2(window->statusBar()->currentMessage().isEmpty(), qPrintable(window->statusBar()->currentMessage()));
        window->stopOptimizing();
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 5000);
    }

#ifdef __linux__
    void searchesOnEveryCoreBelowTheWindowsPriority() {
        const QString windowThread = QString::number(QCoreApplication::applicationPid());
        const int windowNice = threadNiceValues().at(windowThread);
        if (windowNice >= 10) {
            QSKIP("the tests already run at a low priority: the jobs keep it");
        }
        // 25 numbers: on 26 the circles of an inversive plane come first,
        // completed on the job's own thread alone for up to half the time.
        pick(firstNumbers(25));
        generateAndWait();
        window->setOptimizeSeconds(60);
        QTest::mouseClick(child<QPushButton>("optimizeButton"), Qt::LeftButton);
        const auto searchesBelow = [&] {
            const std::map<QString, int> nice = threadNiceValues();
            return std::count_if(nice.begin(), nice.end(), [&](const auto& thread) {
                return thread.second >= 10;
            });
        };
        // The job's own thread and a search on every core.
        QTRY_VERIFY_WITH_TIMEOUT(searchesBelow() >= wheel::maxUsefulThreads() + 1, 10000);
        QVERIFY(window->busy());
        QCOMPARE(threadNiceValues().at(windowThread), windowNice);
        QTest::mouseClick(child<QPushButton>("stopButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 10000);
        QCOMPARE(wheel::checkGuarantee({6, 25, 6, 4}, window->tickets(), 0).holes, 0);
    }
#endif

    void saysWhenTheSearchWentOnFromAWheelBuiltFromSmallerOnes() {
        pick(firstNumbers(24));
        // 6/24 "3 if 5": two "3 if 3" wheels over the halves make 30 tickets.
        // From the greedy's wheel, opened: the library holds a wheel of 30
        // for it, which Optimizeaza would start from otherwise.
        QTemporaryDir folder;
        const wheel::CoverParameters p{6, 24, 5, 3};
        wheel::writeWheelFile(*wheel::wheelStateOf(p, wheel::makeWheel(p)),
                              QFile::encodeName(folder.filePath("lacoma.txt")).toStdString());
        QVERIFY(openAndWait(folder.filePath("lacoma.txt")));
        QCOMPARE(window->choices().condition, 5);
        window->setOptimizeSeconds(5); // the shortest: 30 is the smallest known, not provably minimal
        QTest::mouseClick(child<QPushButton>("optimizeButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 30000);
        QCOMPARE(window->tickets().size(), std::size_t{30});
        QCOMPARE(wheel::checkGuarantee({6, 24, 5, 3}, window->tickets(), 0).holes, 0);
        QVERIFY2(window->statusBar()->currentMessage().contains(
                     QStringLiteral("pornind de la una construita din desfasurate mai mici (30 de variante)")),
                 qPrintable(window->statusBar()->currentMessage()));
    }

    void everythingASearchDependsOnIsLockedWhileItRuns() {
        pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        // "3 if 3", a guarantee with no ready-made wheel: the search runs until stopped.
        child<QSpinBox>("conditionBox")->setValue(3);
        child<QSpinBox>("prizeBox")->setValue(3);
        window->setOptimizeSeconds(60);
        QTest::mouseClick(child<QPushButton>("optimizeButton"), Qt::LeftButton); // no wheel yet: from the greedy's
        QVERIFY(window->busy());
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 child<QPushButton>("clearButton"), child<QComboBox>("gameBox"), child<QSpinBox>("conditionBox"),
                 child<QSpinBox>("prizeBox"), number(20), child<QPushButton>("generateButton")}) {
            QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        }
        QTest::mouseClick(child<QPushButton>("clearButton"), Qt::LeftButton); // once the crash: nothing happens
        QCOMPARE(window->choices().numbers.size(), std::size_t{15});
        QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>("improveLabel")->text().startsWith(QStringLiteral("Acum: ")), 5000);
        window->stopOptimizing();
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 5000);
        QCOMPARE(wheel::checkGuarantee({6, 15, 3, 3}, window->tickets(), 0).holes, 0);
        QVERIFY(child<QPushButton>("clearButton")->isEnabled());
    }

    void generatesWhileTheWindowKeepsAnswering() {
        pick(firstNumbers(30));
        child<QSpinBox>("conditionBox")->setValue(5);
        child<QSpinBox>("prizeBox")->setValue(3); // about a second of work, once on the window's thread
        QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
        bool answeredWhileBusy = false;
        QTimer::singleShot(5, [&] { answeredWhileBusy = window->busy(); });
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 30000);
        QVERIFY(answeredWhileBusy);
        QCOMPARE(window->tickets(), wheel::bestWheel(wheel::playerWheelFolder(), {6, 30, 5, 3}).tickets);
    }

    void aWheelThatFailsItsCheckIsReportedAndTheStartKept() {
        pick({1, 2, 3, 4, 5, 6, 7, 8});
        generateAndWait();
        const auto start = window->tickets();
        auto* worker = window->findChild<WheelWorker*>(QStringLiteral("worker"));
        QVERIFY(worker != nullptr);
        // What a faulty search would hand back: one ticket short.
        emit worker->finished({WheelWorker::Job::optimize, {6, 8, 6, 4}, 0, start, {start.begin(), start.end() - 1}, {}, {}, {}});
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(prompts.messages[0].contains(QStringLiteral("nu respecta garantia")));
        QCOMPARE(window->tickets(), start);
    }

    void failedExportsKeepTheOldFileAndSaySo() {
        QTemporaryDir folder;
        pick(firstNumbers(30));
        generateAndWait(); // 6/30 "4 if 6": a CSV and a PDF of several kilobytes
        const QString csv = folder.filePath("roata.csv"), pdf = folder.filePath("roata.pdf");
        for (const QString& path : {csv, pdf}) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("OLD\n");
        }
        {
            const FileSizeLimit full(500);
            QVERIFY(!window->exportCsv(csv));
            QVERIFY(!window->exportPdf(pdf));
        }
        QCOMPARE(readAll(csv), QByteArray("OLD\n"));
        QCOMPARE(readAll(pdf), QByteArray("OLD\n"));
        QCOMPARE(prompts.messages.size(), 2);
        QVERIFY(prompts.messages[0].startsWith(QStringLiteral("Nu am putut scrie ") + csv));
        QVERIFY(prompts.messages[1].startsWith(QStringLiteral("Nu am putut scrie ") + pdf));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary files left
        QVERIFY(window->exportCsv(csv)); // with room again, both work
        QVERIFY(window->exportPdf(pdf));
        QVERIFY(readAll(pdf).startsWith("%PDF"));
    }

    void aFifoIsRefusedAtOnce() {
        QTemporaryDir folder;
        const QString fifo = folder.filePath("roata.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!openAndWait(fifo)); // nobody writes to it: once a wait for good, on the window's thread
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(prompts.messages[0].contains(QStringLiteral("nu este un fisier obisnuit")));
    }

    // Qt's dialogs as a player meets them, under the desktop this process
    // was started with (its theme gives the standard buttons' texts, each
    // theme from a translation context of its own): every text Qt looks up
    // while building and showing them has a Romanian translation, and no
    // button or menu item reads in English. The file dialog, the message
    // box, the print dialog with its printer properties and its message for
    // a wrong page range, the edit fields' context menu.
    void qtsOwnDialogsSpeakRomanian() {
        QTranslator romanian;
        QVERIFY(romanian.load(QStringLiteral(":/i18n/qtbase_ro.qm")));
        LookupRecorder recorder;
        QCoreApplication::installTranslator(&recorder);
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&recorder); });
        QStringList shown; // every button's and menu item's text, by dialog
        const auto collect = [&shown](QWidget& widget) {
            QStringList all;
            for (QLabel* label : widget.findChildren<QLabel*>()) {
                all << label->text();
            }
            for (QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
                all << button->text();
                shown << QStringLiteral("%1: %2").arg(widget.metaObject()->className(), button->text());
            }
            for (QAction* action : widget.findChildren<QAction*>()) {
                shown << QStringLiteral("%1: %2").arg(widget.metaObject()->className(), action->text());
            }
            return all;
        };
        // A modal dialog the next step opens: collected and closed once it shows.
        const auto collectModal = [&](const char* what) {
            QTimer::singleShot(0, [&, what] {
                QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() != nullptr, 5000);
                QWidget* modal = QApplication::activeModalWidget();
                shown << QStringLiteral("(%1)").arg(QString::fromLatin1(what));
                collect(*modal);
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->reject();
                }
            });
        };

        QMessageBox box(QMessageBox::Question, programTitle, QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Open | QMessageBox::Yes |
                            QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll | QMessageBox::Abort |
                            QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Close | QMessageBox::Cancel |
                            QMessageBox::Discard | QMessageBox::Help | QMessageBox::Apply | QMessageBox::Reset |
                            QMessageBox::RestoreDefaults,
                        window.get());
        box.show();
        collect(box);
        box.close();

        for (const auto mode : {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
            QFileDialog files(window.get(), QStringLiteral("Deschide o desfasurata"));
            files.setOption(QFileDialog::DontUseNativeDialog);
            files.setAcceptMode(mode);
            files.show();
            const QStringList fileTexts = collect(files);
            const QString accept = mode == QFileDialog::AcceptSave ? QStringLiteral("&Salveaza") : QStringLiteral("&Deschide");
            for (const QString& expected : {QStringLiteral("Cauta in:"), QStringLiteral("&Numele fisierului:"),
                                            QStringLiteral("Fisiere de tipul:"), QStringLiteral("Renunta"), accept}) {
                QVERIFY2(fileTexts.contains(expected) || fileTexts.contains(u'&' + expected),
                         qPrintable(fileTexts.join(u'|')));
            }
            files.close();
        }

        // Each file's size and date in Romanian whatever the locale (Qt takes
        // them from the system's): the sizes with their noun, the date by
        // its numbers, no English month nor a diacritic.
        {
            QTemporaryDir folder;
            QVERIFY(writeFile(folder.filePath("mica.csv"), QByteArray(308, 'x')));
            QVERIFY(writeFile(folder.filePath("mare.csv"), QByteArray(5540, 'x')));
            QFileDialog files(window.get(), QStringLiteral("Extrageri din trecut"), folder.path());
            files.setOption(QFileDialog::DontUseNativeDialog);
            files.setViewMode(QFileDialog::Detail);
            files.show();
            QAbstractItemModel* shownFiles = files.proxyModel();
            QVERIFY(shownFiles != nullptr);
            auto* view = files.findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(view != nullptr);
            QTRY_COMPARE_WITH_TIMEOUT(shownFiles->rowCount(view->rootIndex()), 2, 5000);
            QMap<QString, QStringList> details;
            for (int row = 0; row < 2; ++row) {
                const QModelIndex name = shownFiles->index(row, 0, view->rootIndex());
                details[name.data().toString()] = {name.siblingAtColumn(1).data().toString(),
                                                   name.siblingAtColumn(3).data().toString()};
            }
            const QString modified = QFileInfo(folder.filePath("mica.csv")).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
            QCOMPARE(details.value(QStringLiteral("mica.csv")), QStringList({QStringLiteral("308 octeti"), modified}));
            QCOMPARE(details.value(QStringLiteral("mare.csv")).value(0), QStringLiteral("5,41 KiB"));
            files.close();
        }
        const QList<std::pair<std::int64_t, QString>> sizes = {
            {0, QStringLiteral("0 octeti")},         {1, QStringLiteral("1 octet")},
            {19, QStringLiteral("19 octeti")},       {20, QStringLiteral("20 de octeti")},
            {101, QStringLiteral("101 octeti")},     {300, QStringLiteral("300 de octeti")},
            {1023, QStringLiteral("1023 de octeti")}, {1024, QStringLiteral("1,00 KiB")},
            {1024 * 1024 * 3 / 2, QStringLiteral("1,50 MiB")}, {std::int64_t{5} << 40, QStringLiteral("5,00 TiB")},
        };
        for (const auto& [bytes, text] : sizes) {
            QCOMPARE(romanianFileSize(bytes), text);
        }

        // The printer as printing sets it up: printing to a file proposes one
        // in a folder that exists.
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("mea15"));
        printer.setOutputFileName(printFileProposal(QStringLiteral("mea15")));
        printer.setOutputFormat(QPrinter::NativeFormat);
        QPrintDialog print(&printer, window.get());
        print.setOption(QAbstractPrintDialog::PrintPageRange);
        print.show();
        QVERIFY(QTest::qWaitForWindowExposed(&print));
        const QStringList printTexts = collect(print);
        for (const QString& expected : {QStringLiteral("&Fisierul de iesire:"), QStringLiteral("P&roprietati"),
                                        QStringLiteral("Renunta"), QStringLiteral("Legat pe latura lunga")}) {
            QVERIFY2(printTexts.join(u'|').contains(expected), qPrintable(printTexts.join(u'|')));
        }
        auto* fileName = print.findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(fileName != nullptr);
        QCOMPARE(fileName->text(), printFileProposal(QStringLiteral("mea15")));
        QVERIFY(QFileInfo(fileName->text()).dir().exists());
        auto* properties = print.findChild<QPushButton*>(QStringLiteral("properties"));
        QVERIFY(properties != nullptr);
        if (properties->isEnabled()) {
            collectModal("printer properties");
            properties->click();
        }
        // A page range that is not one: Qt's message about it.
        auto* range = print.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
        auto* rangeChoice = print.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
        QVERIFY(range != nullptr && rangeChoice != nullptr);
        rangeChoice->setChecked(true);
        range->setText(QStringLiteral("3-1,x"));
        collectModal("page range");
        print.accept();
        print.close();

        std::unique_ptr<QMenu> menu(child<QLineEdit>("drawEdit")->createStandardContextMenu());
        QStringList items;
        for (QAction* action : menu->actions()) {
            items << action->text();
            shown << QStringLiteral("QLineEdit menu: %1").arg(action->text());
        }
        QVERIFY2(items.join(u'|').contains(QStringLiteral("&Lipeste")), qPrintable(items.join(u'|')));

        // No English on a button or in a menu ("OK" is Romanian too).
        static const QRegularExpression english(
            QStringLiteral("\\b(Save|Close|Cancel|Open|Yes|No|Apply|Reset|Restore|Defaults|Help|Discard|Abort|Retry|"
                           "Ignore|Print|Properties|Options|Advanced|All|Without|Saving|Back|Forward|Parent|Folder|"
                           "Delete|Rename|Show|Hidden|Files|New|Choose|Detail|View|Undo|Redo|Cut|Copy|Paste|Select)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : std::as_const(shown)) {
            QVERIFY2(!QString(text).remove(u'&').section(u':', 1).contains(english), qPrintable(text));
        }
        // Every text looked up has a translation; key names ("Ctrl", "Shift")
        // read as the keys do, and the layout direction is Qt's own switch.
        QStringList untranslated;
        for (const auto& [context, source] : recorder.lookups) {
            if (context == "QShortcut" || source == "QT_LAYOUT_DIRECTION") {
                continue;
            }
            if (romanian.translate(context.constData(), source.constData()).isEmpty()) {
                untranslated << QStringLiteral("%1: %2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
            }
        }
        for (const QString& text : std::as_const(untranslated)) {
            qWarning("not translated: %s", qPrintable(text));
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 texts, the first %2").arg(untranslated.size()).arg(untranslated.value(0))));
        // For the desktops' test: which theme's layout the buttons followed.
        std::printf("button layout %d\n", window->style()->styleHint(QStyle::SH_DialogButtonLayout));
        std::fflush(stdout);
    }

    void qtsOwnDialogsSpeakRomanianOnEveryDesktop_data() {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<int>("layout"); // QPlatformDialogHelper::ButtonLayout of the desktop's theme
        QTest::newRow("GNOME") << QByteArray("GNOME") << 3;
        QTest::newRow("Xfce") << QByteArray("XFCE") << 3;
        QTest::newRow("KDE") << QByteArray("KDE") << 2;
        QTest::newRow("none") << QByteArray() << 0;
    }

    // Qt picks its theme from the desktop once, at the start: each desktop
    // is this program again, running the test above.
    void qtsOwnDialogsSpeakRomanianOnEveryDesktop() {
        QFETCH(QByteArray, desktop);
        QFETCH(int, layout);
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            QSKIP("the desktops' themes apply on X11 only: run under Xvfb (wheelstudio_dialogs_under_x)");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_SESSION_VERSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME"}) {
            environment.remove(QString::fromLatin1(name));
        }
        if (!desktop.isEmpty()) {
            environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QString::fromLatin1(desktop));
        }
        if (desktop == "KDE") {
            environment.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
        }
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("qtsOwnDialogsSpeakRomanian")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("button layout %1\n").arg(layout)), qPrintable(output));
    }

    void keyNumbersAreOnEveryTicket() {
        pick(playerNumbers);
        const auto key = [&](int value) { emit number(value)->customContextMenuRequested(QPoint(1, 1)); };
        key(8); // the second number: position 2
        QCOMPARE(window->choices().keys, (std::vector<int>{8}));
        QVERIFY(number(8)->property("key").toBool());
        QVERIFY(child<QLabel>("guaranteeLabel")->text().contains(QStringLiteral("cand se extrag toate cheile (8)")));
        key(9); // not chosen: said, nothing marked
        QCOMPARE(window->choices().keys, (std::vector<int>{8}));
        QVERIFY(child<QLabel>("choicesErrorLabel")->text().contains(QStringLiteral("Alege intai numarul 9")));
        generateAndWait();
        QCOMPARE(window->tickets(), wheel::makeKeyWheel({6, 12, 6, 4}, 0x2));
        QVERIFY(cell(0, 0).contains(QStringLiteral("[8]")));
        QTest::mouseClick(child<QPushButton>("verifyButton"), Qt::LeftButton);
        QVERIFY2(child<QLabel>("verifyLabel")->text().contains(QStringLiteral("care au toate cheile")) &&
                     child<QLabel>("verifyLabel")->text().contains(QStringLiteral("Niciun gol")),
                 qPrintable(child<QLabel>("verifyLabel")->text()));
        // The document keeps them, and a new start too.
        QTemporaryDir folder;
        QVERIFY(window->saveDocument(folder.filePath("chei.roata")));
        QVERIFY(readAll(folder.filePath("chei.roata")).contains("\nchei 2\n"));
        newWindow();
        QCOMPARE(window->choices().keys, (std::vector<int>{8}));
        QCOMPARE(window->wheelDocument().keys, wheel::TicketMask{0x2});
        // Taking a number away takes its key mark away; the wheel is then for the earlier choice.
        pick({8});
        QVERIFY(window->choices().keys.empty());
        QVERIFY(child<QLabel>("wheelLabel")->text().contains(QStringLiteral("alegerea de dinainte")));
    }

    void furtherGuaranteesAreListedMetAndKept() {
        pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        auto* box = child<QComboBox>("alsoBox");
        auto* list = child<QListWidget>("alsoList");
        const auto add = [&](const QString& text) {
            box->setCurrentIndex(box->findText(text));
            QVERIFY(box->currentIndex() >= 0);
            QTest::mouseClick(child<QPushButton>("addGuaranteeButton"), Qt::LeftButton);
        };
        add(QStringLiteral("3 daca 4"));
        add(QStringLiteral("2 daca 3"));
        add(QStringLiteral("3 daca 4")); // listed already: said, not added again
        QVERIFY(child<QLabel>("choicesErrorLabel")->text().contains(QStringLiteral("deja aleasa")));
        QCOMPARE(list->count(), 2);
        QCOMPARE(window->choices().also, (std::vector<wheel::Guarantee>{{4, 3}, {3, 2}}));
        QVERIFY(child<QLabel>("guaranteeLabel")->text().contains(QStringLiteral("; si 3 numere castigatoare daca 4")));
        // Removing the selected one.
        list->setCurrentRow(1);
        QTest::mouseClick(child<QPushButton>("removeGuaranteeButton"), Qt::LeftButton);
        QCOMPARE(window->choices().also, (std::vector<wheel::Guarantee>{{4, 3}}));
        // The wheel meets both, checked pair by pair, and Verifica reports each.
        generateAndWait();
        const auto tickets = window->tickets();
        for (const wheel::Guarantee g : {wheel::Guarantee{6, 4}, wheel::Guarantee{4, 3}}) {
            int holes = 0;
            for (wheel::TicketMask target = 0; target < (1u << 15); ++target) {
                if (std::popcount(target) == g.condition &&
                    std::none_of(tickets.begin(), tickets.end(),
                                 [&](wheel::TicketMask t) { return std::popcount(t & target) >= g.prize; })) {
                    ++holes;
                }
            }
            QCOMPARE(holes, 0);
        }
        QVERIFY(!child<QLabel>("choicesErrorLabel")->text().contains(QStringLiteral("deja aleasa"))); // stale once made
        QTest::mouseClick(child<QPushButton>("verifyButton"), Qt::LeftButton);
        const QString verified = child<QLabel>("verifyLabel")->text();
        // C(15, 6) and C(15, 4) draws, grouped as every count the window shows.
        QVERIFY2(verified.contains(QStringLiteral("4 daca 6: Am verificat toate cele 5.005 combinatii")) &&
                     verified.contains(QStringLiteral("3 daca 4: Am verificat toate cele 1.365 combinatii")) &&
                     verified.count(QStringLiteral("Niciun gol")) == 2,
                 qPrintable(verified));
        // The document and the next start keep them; with a key they are refused.
        QTemporaryDir folder;
        QVERIFY(window->saveDocument(folder.filePath("doua.roata")));
        QVERIFY(readAll(folder.filePath("doua.roata")).contains("garantie 4/6\ngarantie 3/4\n"));
        newWindow();
        QCOMPARE(window->choices().also, (std::vector<wheel::Guarantee>{{4, 3}}));
        QCOMPARE(window->wheelDocument().parameters.also, (std::vector<wheel::Guarantee>{{4, 3}}));
        emit number(1)->customContextMenuRequested(QPoint(1, 1));
        QVERIFY(child<QLabel>("choicesErrorLabel")->text().contains(QStringLiteral("Cheile nu se pot folosi")));
        QVERIFY(!child<QPushButton>("generateButton")->isEnabled());
    }

    // Reading and counting run on the worker; this waits for them.
    void loadHistoryAndWait(const QString& path) {
        window->loadHistory(path);
        QTRY_VERIFY_WITH_TIMEOUT(!window->readingDraws(), 60000);
    }

    void pastDrawsAreShownWithTheirDatesCostAndWinsAndRemembered() {
        QTemporaryDir folder;
        const QString draws = folder.filePath("istoric.csv");
        QVERIFY(writeFile(draws, "Data,N1,N2,N3,N4,N5,N6\n2025-01-02,3,8,12,17,21,25\n\n2025-01-05,1,2,4,5,6,7\n"
                                 "2025-01-09;44;8;12;17;30;33\n"));
        pick(playerNumbers);
        generateAndWait(); // 6 tickets, the first 3 8 12 17 21 25
        child<QSpinBox>("priceBox")->setValue(700);
        loadHistoryAndWait(draws);
        auto* table = child<QTableView>("historyTable");
        const auto* model = table->model();
        // Only the draws that won, by default: the second has none of the player's numbers.
        QVERIFY(child<QCheckBox>("winningOnlyBox")->isChecked());
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(child<QLabel>("hiddenDrawsLabel")->text(), QStringLiteral("(1 extragere fara castig ascunse)"));
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Data"));
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("02.01.2025"));
        QCOMPARE(model->index(0, 2).data().toInt(), 1); // category I at the first draw
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("09.01.2025"));
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("44 8 12 17 30 33"));
        child<QCheckBox>("winningOnlyBox")->setChecked(false);
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("05.01.2025"));
        QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("-"));
        QVERIFY(child<QLabel>("hiddenDrawsLabel")->text().isEmpty());
        // The summary: the cost of playing the wheel at every draw, and the prizes of each category.
        const wheel::PastDraws parsed =
            wheel::parsePastDraws(readAll(draws).toStdString(), wheel::games().front(), "istoric.csv");
        const std::vector<int> numbers(playerNumbers.begin(), playerNumbers.end());
        const wheel::HistoryTally tally =
            wheel::tallyHistory(wheel::games().front(), window->tickets(), numbers, parsed);
        const QString summary = child<QLabel>("historyLabel")->text();
        QVERIFY2(summary.startsWith(QStringLiteral("3 extrageri din istoric.csv, de la 02.01.2025 la 09.01.2025 (2 linii sarite).")) &&
                     summary.contains(QStringLiteral("6 variante x 3 extrageri x 7,00 lei = 126,00 lei")) &&
                     summary.contains(QStringLiteral("categoria I (6 din 6): %1 ").arg(tally.totals[0])) &&
                     summary.contains(QStringLiteral("categoria IV (3 din 6): %1 ").arg(tally.totals[3])) &&
                     summary.contains(QStringLiteral("A castigat ceva la 2 extrageri din 3.")),
                 qPrintable(summary));
        child<QSpinBox>("priceBox")->setValue(99950); // thousands grouped, whatever the locale
        QVERIFY2(child<QLabel>("historyLabel")->text().contains(QStringLiteral("= 17.991,00 lei")),
                 qPrintable(child<QLabel>("historyLabel")->text()));
        // The table shows a screenful, not a slit.
        QVERIFY(table->minimumHeight() >= 12 * table->verticalHeader()->defaultSectionSize());

        // The next start shows it again with the session's wheel.
        newWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!window->readingDraws(), 60000);
        QCOMPARE(child<QTableView>("historyTable")->model()->rowCount(), 2);
        // A file without dates names its lines.
        const QString plain = folder.filePath("fara-date.txt");
        QVERIFY(writeFile(plain, "3 8 12 17 21 25\n1 2 4 5 6 7\n"));
        loadHistoryAndWait(plain);
        QCOMPARE(child<QTableView>("historyTable")->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Linia"));
        QCOMPARE(child<QTableView>("historyTable")->model()->index(0, 0).data().toString(), QStringLiteral("linia 1"));
        QVERIFY(!child<QLabel>("historyLabel")->text().contains(QStringLiteral("de la")));
        // A line that is not a draw is skipped and named beside the counts;
        // the file's other draws are still counted.
        QVERIFY(writeFile(draws, "2025-01-12,1,2,3\n2025-01-16,3,8,12,17,21,26\n", true));
        loadHistoryAndWait(draws);
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(child<QTableView>("historyTable")->isVisible());
        const QString withBadLine = child<QLabel>("historyLabel")->text();
        QVERIFY2(withBadLine.startsWith(QStringLiteral("4 extrageri din istoric.csv")) &&
                     withBadLine.contains(QStringLiteral("Atentie: 1 linie nu este o extragere si nu este numarata: "
                                                         "istoric.csv:6: nu este o extragere Loto 6/49")),
                 qPrintable(withBadLine));
        // A file without a single draw: one message, naming what is wrong.
        const QString none = folder.filePath("gresit.csv");
        QVERIFY(writeFile(none, "2025-01-12,1,2,3\n"));
        loadHistoryAndWait(none);
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(prompts.messages[0].contains(QStringLiteral("gresit.csv")), qPrintable(prompts.messages[0]));
    }

    // Tens of megabytes of draws are read and counted on the worker: the
    // window's timers keep firing meanwhile, progress is shown, and a wheel
    // dropped during the count is not shown counted when it ends.
    void theWindowAnswersWhileALargeDrawsFileIsRead() {
        QTemporaryDir folder;
        const QString path = folder.filePath("mari.csv");
        {
            // Alternately a draw of the player's six lowest and one of none of
            // theirs (with a number above 40: the file is 6/49's, not 5/40's).
            QByteArray text = "Data;N1;N2;N3;N4;N5;N6\n";
            const QByteArray won = ";3;8;12;17;21;25\n", lost = ";1;2;4;5;6;47\n";
            constexpr int draws = 2'000'000; // about 60 MB
            text.reserve(draws * 31);
            for (int d = 0; d < draws; ++d) {
                // A day of its own for each: "1.1.1000", "2.1.1000", ... (the first 28 of each month).
                text += QByteArray::number(d % 28 + 1) + '.' + QByteArray::number(d / 28 % 12 + 1) + '.' +
                        QByteArray::number(1000 + d / 336) + (d % 2 == 0 ? won : lost);
            }
            QVERIFY(writeFile(path, text));
        }
        pick(playerNumbers);
        generateAndWait();
        auto* progress = child<QProgressBar>("historyProgress");
        int ticks = 0, ticksWhileReading = 0;
        bool progressSeen = false;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [&] {
            ++ticks;
            if (window->readingDraws()) {
                ++ticksWhileReading;
                progressSeen = progressSeen || progress->isVisible();
            }
        });
        timer.start();
        window->loadHistory(path);
        QVERIFY(window->readingDraws());
        QTRY_VERIFY_WITH_TIMEOUT(ticksWhileReading >= 3, 60000);
        QVERIFY(window->startNew()); // the wheel goes while its count runs
        QTRY_VERIFY_WITH_TIMEOUT(!window->readingDraws(), 120000);
        QVERIFY(progressSeen);
        QVERIFY(!progress->isVisible());
        QCOMPARE(child<QTableView>("historyTable")->model()->rowCount(), 0);
        QVERIFY(child<QLabel>("historyLabel")->text().isEmpty());
        // A new wheel is counted against the draws read then.
        generateAndWait();
        QTRY_VERIFY_WITH_TIMEOUT(!window->readingDraws(), 120000);
        timer.stop();
        auto* model = child<QTableView>("historyTable")->model();
        QCOMPARE(model->rowCount(), 1'000'000);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("01.01.1000")); // one form, day first
        QVERIFY2(child<QLabel>("historyLabel")->text().startsWith(QStringLiteral("2.000.000 de extrageri din mari.csv")),
                 qPrintable(child<QLabel>("historyLabel")->text()));
    }

    void slipsNameTheGameNumbersAndGuaranteesAboveTheTickets_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QList<int>>("numbers"); // empty: the wheel is over positions
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("prize");
        QTest::addColumn<QList<QPoint>>("also"); // further guarantees: x the condition, y the prize
        QTest::addColumn<int>("keys");
        const QList<int> fifteen = {3, 7, 11, 14, 19, 22, 25, 28, 31, 33, 36, 40, 42, 45, 48};
        QTest::newRow("three guarantees") << "6/49" << fifteen << 15 << 6 << 4 << QList<QPoint>{{5, 4}, {4, 3}} << 0;
        QTest::newRow("a key") << "6/49" << playerNumbers << 12 << 6 << 4 << QList<QPoint>{} << 0x2;
        QTest::newRow("5/40 over positions") << "5/40" << QList<int>{} << 10 << 5 << 3 << QList<QPoint>{} << 0;
        QTest::newRow("thirty numbers, many pages") << "6/49" << firstNumbers(30) << 30 << 5 << 4 << QList<QPoint>{} << 0;
    }

    // The header's lines come one below the other and before the first
    // slip, on any paper and resolution; the PDF's own text, as poppler
    // lays it out, says so too.
    void slipsNameTheGameNumbersAndGuaranteesAboveTheTickets() {
        QFETCH(QString, game);
        QFETCH(QList<int>, numbers);
        QFETCH(int, played);
        QFETCH(int, condition);
        QFETCH(int, prize);
        QFETCH(QList<QPoint>, also);
        QFETCH(int, keys);
        wheel::WheelDocument doc;
        doc.game = wheel::gameByKey(game.toStdString());
        doc.numbers.assign(numbers.begin(), numbers.end());
        doc.keys = static_cast<wheel::TicketMask>(keys);
        doc.parameters = {doc.game->ticketSize, played, condition, prize};
        doc.tickets = keys != 0 ? wheel::makeKeyWheel(doc.parameters, doc.keys) : wheel::makeWheel(doc.parameters);
        for (const QPoint guarantee : also) {
            doc.parameters.also.push_back({guarantee.x(), guarantee.y()});
        }
        if (!numbers.isEmpty()) {
            doc.price = 700; // a wheel over positions, as read from a calculator's file, has none
        }
        const QStringList header = slipsHeader(doc, 1, 1);
        QCOMPARE(header.size(), 2 + (keys != 0 ? 1 : 0) + 1 + also.size());
        QVERIFY(header[0].startsWith(QString::fromUtf8(doc.game->name.data(), static_cast<qsizetype>(doc.game->name.size()))));
        if (!numbers.isEmpty()) {
            QVERIFY(header[1].endsWith(QString::fromStdString(wheel::joinNumbers(doc.numbers, " "))));
        }

        std::size_t perPageA4 = 0;
        for (const auto& [size, resolution] : {std::pair{QPageSize::A4, 1200}, std::pair{QPageSize::Letter, 300},
                                               std::pair{QPageSize::A5, 96}}) {
            QBuffer sink;
            sink.open(QIODevice::WriteOnly);
            QPdfWriter writer(&sink);
            writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF()));
            writer.setResolution(resolution);
            const QRect area = slipsArea(QRect(0, 0, writer.width(), writer.height()));
            const SlipsLayout layout = layoutSlips(writer, area, doc);
            QCOMPARE(layout.headerLines.size(), static_cast<std::size_t>(header.size()));
            for (std::size_t i = 0; i < layout.headerLines.size(); ++i) {
                const QRect& line = layout.headerLines[i];
                QVERIFY(area.contains(line));
                QVERIFY(i == 0 || line.top() > layout.headerLines[i - 1].bottom());
                // Each line's rectangle holds its text as the device measures it, wrapped.
                const QFontMetrics metrics(i == 0 ? layout.titleFont : layout.font, &writer);
                QVERIFY(metrics.boundingRect(line, Qt::AlignLeft | Qt::TextWordWrap, header[static_cast<qsizetype>(i)])
                            .height() <= line.height());
            }
            QVERIFY(layout.perPage() >= 3);
            QVERIFY(layout.labelArea.bottom() < layout.numbersArea.top());
            for (std::size_t i = 0; i < layout.perPage(); ++i) {
                const QRect& box = layout.boxes[i];
                QVERIFY2(box.top() > layout.headerLines.back().bottom(), qPrintable(QStringLiteral("slip %1").arg(i)));
                QVERIFY(area.contains(box));
                QVERIFY(QRect(QPoint(), box.size()).contains(layout.numbersArea));
                for (std::size_t j = 0; j < i; ++j) {
                    QVERIFY(!box.intersects(layout.boxes[j]));
                }
            }
            if (size == QPageSize::A4) {
                perPageA4 = layout.perPage();
            }
        }

        const auto pdf = slipsPdf(doc);
        QVERIFY(pdf.has_value());
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath("bilete.pdf"), *pdf));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), folder.filePath("bilete.pdf"), QStringLiteral("-")});
        if (!pdftotext.waitForStarted()) {
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text was not checked");
        }
        QVERIFY(pdftotext.waitForFinished(60000));
        const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        // The summary, the slips, then a page of what the whole wheel wins.
        const std::size_t pageCount = 1 + (doc.tickets.size() + perPageA4 - 1) / perPageA4 + 1;
        QCOMPARE(static_cast<std::size_t>(pages.size()), pageCount);
        QVERIFY2(pages[0].trimmed().startsWith(QStringLiteral("Rezumat: ")), qPrintable(pages[0]));
        std::size_t ticket = 0;
        for (qsizetype p = 1; p < pages.size(); ++p) {
            // Poppler gives the "fi" of the font as its ligature.
            const QString page = QString(pages[p]).replace(QChar(0xFB01), QStringLiteral("fi")).simplified();
            const bool last = p + 1 == pages.size();
            const qsizetype firstSlip = page.indexOf(last ? QStringLiteral("Ce castiga toata desfasurata") : QStringLiteral("Varianta "));
            QVERIFY(firstSlip > 0);
            for (const QString& line : slipsHeader(doc, static_cast<int>(p) + 1, static_cast<int>(pages.size()))) {
                const qsizetype at = page.indexOf(line.simplified());
                QVERIFY2(at >= 0 && at < firstSlip, qPrintable(QStringLiteral("page %1: %2\n%3").arg(p + 1).arg(line, pages[p])));
            }
            if (last) { // it ends with what the wheel is: its guarantees, a draw's cost, the game's categories
                const QStringList closing = slipsClosing(doc);
                QCOMPARE(closing.size(), 3);
                qsizetype at = firstSlip;
                for (const QString& line : closing) {
                    at = page.indexOf(line.simplified(), at);
                    QVERIFY2(at > firstSlip, qPrintable(QStringLiteral("%1\n%2").arg(line, pages[p])));
                }
                QVERIFY(page.endsWith(closing.back().simplified()));
                QVERIFY(closing[0].startsWith(also.isEmpty() ? QStringLiteral("Garantia: 4 numere castigatoare daca 6 din cele "
                                                                              "extrase sunt printre numerele tale")
                                                             : QStringLiteral("Garantiile: ")) ||
                        game == QStringLiteral("5/40") || condition == 5);
                const auto tickets = static_cast<std::int64_t>(doc.tickets.size());
                QCOMPARE(closing[1], numbers.isEmpty()
                                         ? QStringLiteral("Costul unei extrageri: 2 variante; pretul unei variante nu este trecut.")
                                         : QStringLiteral("Costul unei extrageri: %1 x 7,00 lei = %2.")
                                               .arg(quantity(tickets, "varianta", "variante"), moneyText(700 * tickets)));
                QCOMPARE(closing[2], game == QStringLiteral("5/40")
                                         ? QStringLiteral("Categoriile Loto 5/40: categoria I (5 din primele 5), categoria II "
                                                          "(5 din 6), categoria III (4 din 6).")
                                         : QStringLiteral("Categoriile Loto 6/49: categoria I (6 din 6), categoria II (5 din 6), "
                                                          "categoria III (4 din 6), categoria IV (3 din 6)."));
            }
            for (; ticket < std::min(doc.tickets.size(), static_cast<std::size_t>(p) * perPageA4); ++ticket) {
                QVERIFY(page.indexOf(QStringLiteral("Varianta %1 ").arg(ticket + 1)) >= firstSlip ||
                        page.endsWith(QStringLiteral("Varianta %1").arg(ticket + 1)));
                const std::string numbers = doc.numbers.empty()
                                                ? wheel::ticketText(doc.tickets[ticket])
                                                : wheel::joinNumbers(wheel::ticketNumbers(doc.tickets[ticket], doc.numbers), " ");
                QVERIFY2(page.indexOf(QString::fromStdString(numbers).trimmed(), firstSlip) > firstSlip,
                         qPrintable(QStringLiteral("%1 on page %2:\n%3").arg(QString::fromStdString(numbers)).arg(p + 1).arg(pages[p])));
            }
        }
        QCOMPARE(ticket, doc.tickets.size());
    }

    void exportsAndPrintingProposeTheDocumentsNameInAFolderThatExists() {
        QTemporaryDir folder;
        pick(playerNumbers);
        generateAndWait();
        // Unnamed: "desfasurata" in the folder the dialogs start in.
        const auto triggered = [&](const QString& text) {
            for (QAction* action : window->findChildren<QAction*>()) {
                if (action->text() == text) {
                    action->trigger();
                    return;
                }
            }
            QFAIL(qPrintable(text));
        };
        triggered(QStringLiteral("Exporta &PDF..."));
        QCOMPARE(prompts.proposals.takeLast(), QStringLiteral("desfasurata.pdf"));
        QVERIFY(window->saveDocument(folder.filePath("mea15.roata")));
        const QList<std::pair<QString, QString>> exports = {
            {QStringLiteral("Exporta pentru ca&lculator (.txt)..."), QStringLiteral("mea15.txt")},
            {QStringLiteral("&Exporta CSV..."), QStringLiteral("mea15.csv")},
            {QStringLiteral("Exporta &PDF..."), QStringLiteral("mea15.pdf")},
        };
        for (const auto& [action, name] : exports) {
            triggered(action);
            QCOMPARE(prompts.proposals.takeLast(), folder.filePath(name));
        }
        triggered(QStringLiteral("&Tipareste..."));
        QCOMPARE(prompts.proposals.takeLast(), QStringLiteral("mea15"));

        // Printing to a file: a clean home has no documents folder, and the
        // dialog must not be offered one that does not exist.
        QTemporaryDir home;
        const QByteArray realHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", realHome); });
        QCOMPARE(proposedFolder(), home.path());
        QCOMPARE(printFileProposal(QStringLiteral("mea15")), home.filePath("mea15.pdf"));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        QCOMPARE(proposedFolder(), home.filePath("Documents"));
        // A folder chosen last is proposed while it is there.
        rememberFolderOf(folder.filePath("mea15.pdf"));
        QCOMPARE(printFileProposal(QStringLiteral("mea15")), folder.filePath("mea15.pdf"));
        rememberFolderOf(home.filePath("gone/x.pdf"));
        QCOMPARE(proposedFolder(), home.filePath("Documents"));
        rememberFolderOf(QString()); // nothing chosen: nothing forgotten
        QCOMPARE(proposedFolder(), home.filePath("Documents"));
    }

    // After Genereaza the focus is back on its button, not in the "60 s"
    // box that locking the choices moved it to; one the player moved
    // meanwhile stays where they put it.
    void theFocusComesBackToTheButtonPressed() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        pick(playerNumbers);
        auto* generate = child<QPushButton>("generateButton");
        generate->setFocus();
        QTest::keyClick(generate, Qt::Key_Space);
        QVERIFY(window->busy());
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);
        settle();
        QVERIFY2(QApplication::focusWidget() == generate,
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none")));
        child<QSpinBox>("prizeBox")->setValue(3); // another wheel to make
        generate->setFocus();
        QTest::keyClick(generate, Qt::Key_Space);
        QVERIFY(window->busy());
        child<QLineEdit>("drawEdit")->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);
        settle();
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("drawEdit"));
    }

    // Deschide starts in the open document's folder while it is there, else
    // where every dialog starts (the folder last chosen, documents, home).
    void openingStartsInTheOpenDocumentsFolder() {
        QTemporaryDir folder;
        const QDir inner(folder.filePath("roti"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("roti")));
        pick(playerNumbers);
        generateAndWait();
        child<QAction>("openAction")->trigger();
        QCOMPARE(prompts.openFolders.takeLast(), proposedFolder()); // no document yet
        QVERIFY(window->saveDocument(inner.filePath("mea.roata")));
        rememberFolderOf(folder.filePath("istoric.csv")); // another folder chosen since
        child<QAction>("openAction")->trigger();
        QCOMPARE(prompts.openFolders.takeLast(), inner.absolutePath());
        QVERIFY(QDir(inner).removeRecursively());
        child<QAction>("openAction")->trigger();
        QCOMPARE(prompts.openFolders.takeLast(), folder.path());
    }

    void moneyAsThePlayerReadsIt() {
        const QList<std::pair<std::int64_t, QString>> money = {
            {0, QStringLiteral("0,00 lei")},           {5, QStringLiteral("0,05 lei")},
            {70, QStringLiteral("0,70 lei")},          {99999, QStringLiteral("999,99 lei")},
            {123450, QStringLiteral("1.234,50 lei")},  {356265000, QStringLiteral("3.562.650,00 lei")},
            {-123450, QStringLiteral("-1.234,50 lei")},
        };
        for (const auto& [bani, text] : money) {
            QCOMPARE(moneyText(bani), text);
        }
    }

    void remembersChoicesBetweenRuns() {
        child<QComboBox>("gameBox")->setCurrentIndex(1);
        pick({2, 4, 6, 8, 10, 12, 14});
        child<QSpinBox>("conditionBox")->setValue(4);
        child<QSpinBox>("prizeBox")->setValue(3);
        newWindow();
        QCOMPARE(window->choices().game->highest, 40);
        QCOMPARE(window->choices().numbers, (std::vector<int>{2, 4, 6, 8, 10, 12, 14}));
        QCOMPARE(window->choices().condition, 4);
        QCOMPARE(window->choices().prize, 3);
        QVERIFY(number(14)->isChecked());
    }

    // The number grid keeps its place whatever the texts around it say, on
    // a large window and on the screen the tests run on (800x600, or
    // 1600x1000 at scale 2 in the run under QT_SCALE_FACTOR=2).
    void theGridStaysPutWhateverTheTextsSay() {
        for (const QSize size : {QSize(1366, 768), QSize(800, 600).boundedTo(window->screen()->availableSize())}) {
            freshWindow();
            window->resize(size);
            pick(firstNumbers(15));
            settle();
            // The grid, and where the guarantee starts below the count of
            // numbers (its width follows the panel's, less a scroll bar).
            const auto places_ = [&] {
                QList<QRect> places = gridPlaces();
                places << QRect(child<QSpinBox>("conditionBox")->mapTo(window.get(), QPoint(0, 0)), QSize());
                return places;
            };
            const QList<QRect> places = places_();
            const auto unchanged = [&](const char* after) {
                settle();
                QVERIFY2(places_() == places, after);
            };
            markKey(3);
            QVERIFY(child<QLabel>("countLabel")->text().contains(QStringLiteral("1 cheie")));
            unchanged("a key marked");
            markKey(7);
            QVERIFY(child<QLabel>("countLabel")->text().contains(QStringLiteral("2 chei")));
            unchanged("two keys marked");
            markKey(7);
            markKey(3);
            for (const QString& g : {QStringLiteral("3 daca 4"), QStringLiteral("2 daca 3"), QStringLiteral("3 daca 6")}) {
                addGuarantee(g);
            }
            QCOMPARE(window->choices().also.size(), std::size_t{3});
            unchanged("three guarantees");
            addGuarantee(QStringLiteral("3 daca 4")); // refused: said in red
            markKey(5);                               // keys with guarantees: said in red too
            unchanged("errors said");
            child<QSpinBox>("prizeBox")->setValue(2); // "2 daca 6": a warning
            unchanged("a warning");
        }
    }

    // At 800x600 (or the screen, when smaller: 1600x1000 at scale 2 is 800x500).
    void everyControlStaysReachableOnASmallScreen() {
        const QSize screen = QSize(800, 600).boundedTo(window->screen()->availableSize());
        const auto fit = [&] {
            window->resize(screen);
            settle();
            QCOMPARE(window->size(), screen); // never held larger by what it shows
        };
        fit();
        checkEveryControlReachable(QStringLiteral("at the start"));
        pick(firstNumbers(15));
        markKey(3);
        for (const QString& g : {QStringLiteral("3 daca 4"), QStringLiteral("2 daca 3"), QStringLiteral("3 daca 6")}) {
            addGuarantee(g);
        }
        fit();
        checkEveryControlReachable(QStringLiteral("a key and three guarantees"));
        markKey(3);
        window->setOptimizeSeconds(60);
        child<QCheckBox>("stopAtKnownBox")->setChecked(false); // runs until stopped
        QTest::mouseClick(child<QPushButton>("optimizeButton"), Qt::LeftButton);
        QVERIFY(window->busy());
        QTRY_VERIFY2_WITH_TIMEOUT(child<QLabel>("improveLabel")->text().startsWith(QStringLiteral("Acum: ")),
                                  qPrintable(child<QLabel>("improveLabel")->text() + window->statusBar()->currentMessage()), 10000);
        QVERIFY(child<QProgressBar>("optimizeProgress")->isVisible());
        checkEveryControlReachable(QStringLiteral("a search running"));
        window->stopOptimizing();
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 10000);
        // A window kept on a larger screen comes back within this one.
        window->resize(screen * 2);
        window->keepSession();
        newWindow();
        const QRect frame = window->frameGeometry();
        QVERIFY2(window->screen()->availableGeometry().contains(frame),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        fit();
        QCOMPARE(window->choices().also.size(), std::size_t{3});
        QVERIFY(!window->tickets().empty());
        checkEveryControlReachable(QStringLiteral("a session restored"));
    }

    // Every window and dialog, the program's and Qt's, opens with its frame
    // inside the screen's available geometry: at 800x600, and at 1600x1000
    // at scale 2 (800x500) where the budget and the library asked for more
    // than the screen. Their buttons are then all within reach.
    void everyWindowAndDialogFitsItsScreen() {
        const QRect available = window->screen()->availableGeometry();
        const auto inside = [&](QWidget& shown, const QString& what) {
            settle();
            QVERIFY2(shown.isVisible(), qPrintable(what));
            const QRect frame = shown.frameGeometry();
            QVERIFY2(available.contains(frame),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 on %6x%7").arg(what).arg(frame.x()).arg(frame.y())
                                    .arg(frame.width()).arg(frame.height()).arg(available.width()).arg(available.height())));
            for (QAbstractButton* button : shown.findChildren<QAbstractButton*>()) {
                if (button->isVisibleTo(&shown) && qobject_cast<QDialogButtonBox*>(button->parentWidget()) != nullptr) {
                    const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
                    QVERIFY2(available.contains(place), qPrintable(what + QStringLiteral(": ") + button->text()));
                }
            }
        };
        // The window at its first start, and with a place kept from a larger screen.
        freshWindow();
        inside(*window, QStringLiteral("the window at its first start"));
        window->setGeometry(QRect(available.topLeft() + QPoint(300, 200), available.size() * 2));
        window->keepSession();
        newWindow();
        inside(*window, QStringLiteral("the window with a larger screen's place"));

        QTemporaryDir folder;
        const QString draws = folder.filePath("istoric.csv");
        QVERIFY(writeFile(draws, "2025-01-02,3,8,12,17,21,25\n2025-01-05,1,2,4,5,6,7\n"));
        loadHistoryAndWait(draws);
        pick(firstNumbers(15));
        // The program's own dialogs, each as its menu or button opens it.
        const std::vector<std::pair<QString, std::function<void()>>> dialogs = {
            {QStringLiteral("budgetDialog"), [&] { child<QAction>("budgetAction")->trigger(); }},
            {QStringLiteral("libraryDialog"), [&] { child<QAction>("libraryAction")->trigger(); }},
            {QStringLiteral("drawStatsDialog"), [&] { QTest::mouseClick(child<QPushButton>("drawStatsButton"), Qt::LeftButton); }},
            {QStringLiteral("guideDialog"), [&] { child<QAction>("guideAction")->trigger(); }},
        };
        for (const auto& [name, open] : dialogs) {
            open();
            auto* dialog = window->findChild<QDialog*>(name);
            QVERIFY2(dialog != nullptr, qPrintable(name));
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            inside(*dialog, name);
            dialog->close();
            settle();
        }
        // One that waits for the player (Despre): looked at once shown, then closed.
        for (const char* action : {"aboutAction"}) {
            bool looked = false;
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() != nullptr, 5000);
                QWidget* modal = QApplication::activeModalWidget();
                inside(*modal, QString::fromLatin1(action));
                looked = true;
                qobject_cast<QDialog*>(modal)->reject();
            });
            child<QAction>(action)->trigger();
            QVERIFY2(looked, action);
        }
        // A message whose text is taller than the screen: its buttons stay on it.
        QStringList lines;
        for (int line = 1; line <= 80; ++line) {
            lines << QStringLiteral("Linia %1 a unui mesaj lung, cat sa treaca de ecran.").arg(line);
        }
        QMessageBox box(QMessageBox::Warning, programTitle, lines.join(u'\n'), QMessageBox::Ok, window.get());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        inside(box, QStringLiteral("a long message"));
        box.close();
        // Qt's file dialogs, as the prompts open them.
        for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
            QFileDialog files(window.get(), QStringLiteral("Deschide o desfasurata"), folder.path());
            files.setOption(QFileDialog::DontUseNativeDialog);
            files.setAcceptMode(mode);
            files.show();
            QVERIFY(QTest::qWaitForWindowExposed(&files));
            inside(files, mode == QFileDialog::AcceptOpen ? QStringLiteral("open") : QStringLiteral("save"));
        }
    }

    // At 800x600, with the chances, the all-tickets table, the prize amounts
    // and past draws all shown, the checks' column is as wide as its pane:
    // its texts wrap and nothing runs off to the right.
    void theChecksFitTheirPaneWithoutScrollingSideways() {
        const auto checkFits = [&](const char* state) {
            // The all-tickets table, counted on a thread of its own, shown.
            QTRY_VERIFY_WITH_TIMEOUT(!child<QLabel>("prizeTableLabel")->text().isEmpty(), 20000);
            settle();
            QScrollArea* area = nullptr;
            for (auto* candidate : window->findChildren<QScrollArea*>()) {
                if (candidate->widget() != nullptr && candidate->widget()->isAncestorOf(child<QPushButton>("verifyButton"))) {
                    area = candidate;
                }
            }
            QVERIFY(area != nullptr);
            // The widest thing laid out in the column itself (what a scroll
            // area inside it holds scrolls there).
            QWidget* widest = nullptr;
            for (auto* widget : area->widget()->findChildren<QWidget*>()) {
                bool nested = false;
                for (QWidget* up = widget->parentWidget(); up != nullptr && up != area; up = up->parentWidget()) {
                    nested = nested || qobject_cast<QAbstractScrollArea*>(up) != nullptr;
                }
                const bool leaf = widget->findChildren<QWidget*>().isEmpty() ||
                                  qobject_cast<QAbstractScrollArea*>(widget) != nullptr ||
                                  qobject_cast<QAbstractSpinBox*>(widget) != nullptr;
                if (leaf && !nested && widget->isVisible() &&
                    (widest == nullptr || widget->minimumSizeHint().width() > widest->minimumSizeHint().width())) {
                    widest = widget;
                }
            }
            QVERIFY2(!area->horizontalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("%1: %2 wide in a pane of %3; widest: %4 %5 (%6)")
                                    .arg(QString::fromLatin1(state))
                                    .arg(area->widget()->width())
                                    .arg(area->viewport()->width())
                                    .arg(QString::fromLatin1(widest->metaObject()->className()), widest->objectName())
                                    .arg(widest->minimumSizeHint().width())));
        };
        QTemporaryDir folder;
        const QString draws = folder.filePath("istoric.csv");
        QVERIFY(writeFile(draws, "2025-01-02,3,8,12,17,21,25\n2025-01-05,1,2,4,5,6,7\n2025-01-09,44,8,12,17,30,33\n"));
        window->resize(QSize(800, 600).boundedTo(window->screen()->availableSize()));
        pick(playerNumbers);
        generateAndWait();
        QTest::mouseClick(child<QPushButton>("verifyButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);
        loadHistoryAndWait(draws);
        checkFits("Loto 6/49, verified, past draws");
        // Loto Joker: eight categories, every table at its widest.
        child<QComboBox>("gameBox")->setCurrentIndex(2);
        pick(firstNumbers(10));
        generateAndWait();
        QTest::mouseClick(child<QPushButton>("verifyButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);
        checkFits("Loto Joker, verified");
    }

    // Scrolling a panel over a spin box or a combo box scrolls the panel;
    // the box takes the wheel once the player clicked or tabbed into it.
    void theMouseWheelScrollsThePageNotAValue() {
        window->resize(800, 600);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        pick(playerNumbers);
        child<QSpinBox>("priceBox")->setValue(700);
        const auto turn = [](QWidget* widget) {
            const QPointF at(4, 4);
            QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &event);
            return event.isAccepted();
        };
        const auto valueOf = [](QWidget* widget) {
            if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                return QVariant(combo->currentIndex());
            }
            return widget->property("value");
        };
        for (QWidget* box : std::initializer_list<QWidget*>{child<QSpinBox>("priceBox"), child<QSpinBox>("prizeBox"),
                                                             child<QSpinBox>("conditionBox"), child<QComboBox>("alsoBox"),
                                                             child<QSpinBox>("secondsBox")}) {
            number(1)->setFocus();
            const QVariant before = valueOf(box);
            QVERIFY(!box->hasFocus());
            // Left unaccepted: from the mouse, Qt then hands it to the panel, which scrolls.
            QVERIFY2(!turn(box), qPrintable(box->objectName()));
            QVERIFY2(valueOf(box) == before, qPrintable(box->objectName()));
            box->setFocus();
            QVERIFY(box->hasFocus());
            turn(box);
            QVERIFY2(valueOf(box) != before, qPrintable(box->objectName()));
        }
    }

    // The past draws' table shows a season of draws at 800x600, and the
    // mouse wheel over it goes to the page once the table is at its end.
    void theHistoryTableIsTallAndHandsTheWheelToThePageAtItsEnd() {
        QTemporaryDir folder;
        QByteArray lines;
        for (int day = 1; day <= 28; ++day) {
            lines += QStringLiteral("2025-02-%1,1,2,3,4,%2,45\n").arg(day, 2, 10, QChar(u'0')).arg(day + 5).toLatin1();
        }
        QVERIFY(writeFile(folder.filePath("istoric.csv"), lines));
        window->resize(QSize(800, 600).boundedTo(window->screen()->availableSize()));
        pick(playerNumbers);
        generateAndWait();
        loadHistoryAndWait(folder.filePath("istoric.csv"));
        child<QCheckBox>("winningOnlyBox")->setChecked(false); // every draw, won or not
        settle();
        auto* table = child<QTableView>("historyTable");
        QVERIFY2(table->model()->rowCount() == 28, qPrintable(prompts.messages.join(u'|')));
        QVERIFY2(table->viewport()->height() >= 12 * table->verticalHeader()->defaultSectionSize(),
                 qPrintable(QStringLiteral("%1 px for rows of %2").arg(table->viewport()->height())
                                .arg(table->verticalHeader()->defaultSectionSize())));
        const auto turn = [&](int delta) {
            const QPointF at(4, 4);
            QWheelEvent event(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(table->viewport(), &event);
            return event.isAccepted();
        };
        QScrollBar* bar = table->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        QVERIFY(!turn(120)); // at its top, up: the page's
        QVERIFY(turn(-120)); // down: the table's own
        QVERIFY(bar->value() > 0);
        bar->setValue(bar->maximum());
        QVERIFY(!turn(-120)); // at its end: the page's
        QCOMPARE(bar->value(), bar->maximum());
    }

    // Each game keeps its own draws file: a switch sets the one of the game
    // left aside and says so, a switch back brings it back, and the line
    // said is never left shown once it is no longer true.
    void drawsOfOneGameAreNotCountedWithAnothersPrizes() {
        QTemporaryDir folder;
        const QString draws = folder.filePath("extrageri540.csv");
        QVERIFY(writeFile(draws, "1,2,3,4,5,6\n7,8,9,10,11,12\n3,5,7,9,11,13\n"));
        // Every draw shown, also those without a win.
        const auto shownDraws = [this] {
            child<QCheckBox>("winningOnlyBox")->setChecked(false);
            [this] { QTRY_VERIFY_WITH_TIMEOUT(!window->readingDraws(), 60000); }();
            return child<QTableView>("historyTable")->model()->rowCount();
        };
        const auto status = [this] { return window->statusBar()->currentMessage(); };
        const QString aside = QStringLiteral("Extragerile din extrageri540.csv sunt de la Loto 5/40: le tin deoparte si "
                                             "revin cand alegi din nou Loto 5/40.");
        child<QComboBox>("gameBox")->setCurrentIndex(1); // 5/40
        pick(firstNumbers(10));
        generateAndWait();
        loadHistoryAndWait(draws);
        QCOMPARE(shownDraws(), 3);
        child<QComboBox>("gameBox")->setCurrentIndex(0); // 6/49: those draws are not its
        QCOMPARE(shownDraws(), 0);
        QCOMPARE(status(), aside);
        // Back: the draws are counted again, and the line goes.
        child<QComboBox>("gameBox")->setCurrentIndex(1);
        QCOMPARE(shownDraws(), 3);
        QCOMPARE(status(), QString());
        // Numbers set aside: said until "Sterge numerele" makes it untrue.
        const QString numbersAside = QStringLiteral("41, 44 nu sunt in Loto 5/40: le tin deoparte si revin cand alegi "
                                                    "Loto 6/49 sau Loto Joker.");
        child<QComboBox>("gameBox")->setCurrentIndex(0);
        pick({41, 44});
        child<QComboBox>("gameBox")->setCurrentIndex(1);
        QCOMPARE(window->choices().setAside, (std::vector<int>{41, 44}));
        QCOMPARE(status(), numbersAside);
        QCOMPARE(shownDraws(), 3); // the wheel's numbers are the choices' again
        QTest::mouseClick(child<QPushButton>("clearButton"), Qt::LeftButton);
        QCOMPARE(status(), QString());
        // Numbers and 6/49's own draws set aside together, a sentence each.
        const QString draws649 = folder.filePath("extrageri649.csv");
        QVERIFY(QFile::copy(draws, draws649));
        child<QComboBox>("gameBox")->setCurrentIndex(0);
        pick({41, 44});
        loadHistoryAndWait(draws649);
        child<QComboBox>("gameBox")->setCurrentIndex(1);
        const QString drawsAside = QStringLiteral("Extragerile din extrageri649.csv sunt de la Loto 6/49: le tin "
                                                  "deoparte si revin cand alegi din nou Loto 6/49.");
        QCOMPARE(status(), numbersAside + u' ' + drawsAside);
        QTest::mouseClick(child<QPushButton>("clearButton"), Qt::LeftButton);
        QCOMPARE(status(), drawsAside); // what is still true stays
        child<QComboBox>("gameBox")->setCurrentIndex(0);
        QCOMPARE(status(), aside); // now 5/40's are aside
        QVERIFY(window->choices().numbers.empty());
        pick(firstNumbers(6));
        generateAndWait();
        QCOMPARE(shownDraws(), 3);
        // Each game's file stays through a new start.
        newWindow();
        QCOMPARE(shownDraws(), 3);
        QCOMPARE(QSettings().value(QStringLiteral("draws/5-40")).toString(), draws);
        QCOMPARE(QSettings().value(QStringLiteral("draws/6-49")).toString(), draws649);
    }

    // A draws file of another game is refused, saying whose draws its lines
    // look like, and nothing of it is counted with this game's prizes.
    void aDrawsFileOfAnotherGameIsRefusedNamingItsGame() {
        QTemporaryDir folder;
        const QString draws = folder.filePath("joker.csv");
        QByteArray text;
        for (int d = 0; d < 40; ++d) {
            text += QByteArray::number(d % 9 + 1) + " 11 20 31 44 " + QByteArray::number(d % 20 + 1) + "\n";
        }
        QVERIFY(writeFile(draws, text));
        pick(playerNumbers);
        generateAndWait();
        prompts.messages.clear();
        loadHistoryAndWait(draws);
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(prompts.messages[0].contains(QStringLiteral("joker.csv: liniile par extrageri Loto Joker, nu Loto 6/49")),
                 qPrintable(prompts.messages[0]));
        QCOMPARE(child<QTableView>("historyTable")->model()->rowCount(), 0);
    }

    // What the ready-made wheels' look-ups met (a damaged cell, the library
    // missing) is said in the status bar after the job, once.
    void aDamagedLibraryCellIsSaidInTheStatusBarOnce() {
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath("6-10-6-4.txt"), "10 numere la 4/6\n"));
        wheel::libraryWheel({6, 10, 6, 4}, QFile::encodeName(folder.path()).toStdString()); // as a look-up meets it
        pick(firstNumbers(10));
        generateAndWait();
        const QString said = window->statusBar()->currentMessage();
        QVERIFY2(said.startsWith(QStringLiteral("Desfasurata facuta")) &&
                     said.contains(QStringLiteral(" Desfasurata gata facuta %1 este deteriorata; nu o folosesc: ")
                                       .arg(folder.filePath("6-10-6-4.txt"))),
                 qPrintable(said));
        generateAndWait();
        QVERIFY2(!window->statusBar()->currentMessage().contains(QStringLiteral("deteriorata")),
                 qPrintable(window->statusBar()->currentMessage()));
    }

    // What the player cleared stays cleared: neither "Sterge numerele" nor
    // Fisier > Nou leaves numbers set aside by a game switch to come back.
    void clearedNumbersStayCleared() {
        for (const bool fromNew : {false, true}) {
            freshWindow();
            pick({1, 2, 42, 45, 48});
            child<QComboBox>("gameBox")->setCurrentIndex(1); // 5/40 sets 42, 45 and 48 aside
            QCOMPARE(window->choices().setAside, (std::vector<int>{42, 45, 48}));
            if (fromNew) {
                QVERIFY(window->startNew());
            } else {
                QTest::mouseClick(child<QPushButton>("clearButton"), Qt::LeftButton);
            }
            pick({7, 9});
            child<QComboBox>("gameBox")->setCurrentIndex(0);
            const std::vector<int> expected = fromNew ? std::vector<int>{1, 2, 7, 9} : std::vector<int>{7, 9};
            QCOMPARE(window->choices().numbers, expected);
        }
    }

    // Before a wheel that costs more than a sensible amount at one draw is
    // made, the player is asked, with what it costs at least.
    void aCostlyWheelIsAskedAbout() {
        const struct {
            int count;
            bool asked;
        } cases[] = {{12, true}, {11, false}}; // 924 tickets x 7 lei = 6.468,00 lei; 462 x 7 = 3.234,00 lei
        for (const auto& c : cases) {
            freshWindow();
            child<QSpinBox>("priceBox")->setValue(700);
            pick(firstNumbers(c.count));
            child<QSpinBox>("conditionBox")->setValue(6);
            child<QSpinBox>("prizeBox")->setValue(6);
            prompts.confirmations.clear();
            prompts.confirmAnswers = {false, false};
            QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
            QCOMPARE(prompts.confirmations.size(), c.asked ? 1 : 0);
            if (c.asked) {
                QVERIFY(!window->busy()); // not made
                QVERIFY(window->tickets().empty());
                QVERIFY2(prompts.confirmations[0].contains(QStringLiteral("cel putin 924 de variante: cel putin 6.468,00 lei")),
                         qPrintable(prompts.confirmations[0]));
                QTest::mouseClick(child<QPushButton>("optimizeButton"), Qt::LeftButton); // asked too
                QCOMPARE(prompts.confirmations.size(), 2);
                QVERIFY(!window->busy());
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);
                QCOMPARE(window->tickets().size(), std::size_t{462});
            }
        }
        // Yes: made as asked.
        pick({12});
        prompts.confirmAnswers = {true};
        generateAndWait();
        QCOMPARE(window->tickets().size(), std::size_t{924});
    }

    // A guarantee that wins no prize of the game, or that another chosen one
    // implies, is said beside the guarantee.
    void guaranteesThatWinNothingOrAreImpliedAreSaid() {
        const struct {
            int game, condition, prize;
            const char* also; // a further guarantee, or none
            const char* said; // empty: nothing to say
        } cases[] = {
            {0, 6, 2, nullptr, "Garantia 2 daca 6 nu aduce niciun premiu la Loto 6/49"},
            {0, 6, 3, nullptr, ""},
            {1, 6, 3, nullptr, "Garantia 3 daca 6 nu aduce niciun premiu la Loto 5/40"},
            {1, 6, 4, nullptr, ""},
            {0, 6, 4, "3 daca 6", "Garantia 3 daca 6 decurge deja din 4 daca 6"},
            {0, 6, 4, "3 daca 5", "Garantia 3 daca 5 decurge deja din 4 daca 6"},
            {0, 6, 4, "3 daca 4", ""},
            {0, 4, 3, "5 daca 6", "Garantia 3 daca 4 decurge deja din 5 daca 6"},
            // Loto Joker: 2 numbers win only with the ticket's Joker (VII), 3 always (VI).
            {2, 5, 2, nullptr, "Garantia 2 daca 5 aduce un premiu la Loto Joker doar cand iese si numarul Joker"},
            {2, 5, 1, nullptr, "Garantia 1 daca 5 aduce un premiu la Loto Joker doar cand iese si numarul Joker"},
            {2, 5, 3, nullptr, ""},
        };
        for (const auto& c : cases) {
            freshWindow();
            child<QComboBox>("gameBox")->setCurrentIndex(c.game);
            pick(firstNumbers(10));
            child<QSpinBox>("conditionBox")->setValue(c.condition);
            child<QSpinBox>("prizeBox")->setValue(c.prize);
            if (c.also != nullptr) {
                addGuarantee(QString::fromLatin1(c.also));
            }
            const QString said = child<QLabel>("warningLabel")->text();
            const QString expected = QString::fromLatin1(c.said);
            QVERIFY2(expected.isEmpty() ? said.isEmpty() && !child<QLabel>("warningLabel")->isVisibleTo(window.get())
                                        : said.contains(expected),
                     qPrintable(QStringLiteral("%1 daca %2 + %3: %4").arg(c.prize).arg(c.condition).arg(c.also).arg(said)));
        }
    }

    // The price of a ticket is each game's: an older version's single price
    // is every game's until one is given its own; each is kept for the next
    // start, and the costs shown are those of the wheel's game.
    void pricesAreEachGamesAndRemembered() {
        window.reset();
        QSettings().clear();
        QSettings().setValue(QStringLiteral("price"), 7.5);
        newWindow();
        const auto price = [this] { return child<QSpinBox>("priceBox")->value(); };
        QCOMPARE(price(), 750);
        child<QComboBox>("gameBox")->setCurrentIndex(1); // 5/40
        QCOMPARE(price(), 750);
        child<QSpinBox>("priceBox")->setValue(500);
        QCOMPARE(QSettings().value(QStringLiteral("price/5-40")).toString(), QStringLiteral("5,00"));
        pick(firstNumbers(7));
        generateAndWait();
        QTest::mouseClick(child<QPushButton>("verifyButton"), Qt::LeftButton);
        QVERIFY2(child<QLabel>("chancesLabel")->text().contains(QStringLiteral(" x 5,00 lei = ")),
                 qPrintable(child<QLabel>("chancesLabel")->text()));
        child<QComboBox>("gameBox")->setCurrentIndex(0); // 6/49: its price; the 5/40 wheel's cost stays 5/40's
        QCOMPARE(price(), 750);
        child<QSpinBox>("priceBox")->setValue(800);
        QTest::mouseClick(child<QPushButton>("verifyButton"), Qt::LeftButton);
        QVERIFY(child<QLabel>("chancesLabel")->text().contains(QStringLiteral(" x 5,00 lei = ")));
        newWindow();
        QCOMPARE(price(), 800);
        child<QComboBox>("gameBox")->setCurrentIndex(1);
        QCOMPARE(price(), 500);
        QCOMPARE(child<QComboBox>("gameBox")->currentIndex(), 1);
        child<QComboBox>("gameBox")->setCurrentIndex(2); // Loto Joker: the older single price still
        QCOMPARE(price(), 750);
    }

    // Money as the player types it in the price box, read by the library's
    // parser into whole bani, and shown back the Romanian way.
    void moneyAndLargeCountsAreWrittenTheRomanianWay() {
        const struct {
            const char* typed;
            int bani; // held after Enter: past the most or not money, the last amount typed that was
            const char* shown;
        } money[] = {{"7", 700, "7,00 lei"},          {"999,5", 99950, "999,50 lei"}, {"1.000", 100000, "1.000,00 lei"},
                     {"1000,00 lei", 100000, "1.000,00 lei"}, {"12.5", 1250, "12,50 lei"}, {"0", 0, "0,00 lei"},
                     {"1000,01", 100000, "1.000,00 lei"}, {"7,005", 700, "7,00 lei"}};
        auto* box = child<QSpinBox>("priceBox");
        for (const auto& m : money) {
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(m.typed));
            QTest::keyClick(box, Qt::Key_Enter);
            QCOMPARE(box->value(), m.bani);
            QCOMPARE(box->text(), QString::fromLatin1(m.shown));
            QCOMPARE(window->choices().game->key, std::string_view("6/49"));
        }
        QCOMPARE(wheel::groupedQuantityText(593775, "varianta", "variante"), std::string("593.775 de variante"));
        QCOMPARE(wheel::groupedQuantityText(1001, "varianta", "variante"), std::string("1.001 variante"));
        QCOMPARE(wheel::groupedQuantityText(19, "varianta", "variante"), std::string("19 variante"));
        // The price box too, whatever the locale the tests run under.
        child<QSpinBox>("priceBox")->setValue(700);
        QCOMPARE(child<QSpinBox>("priceBox")->text(), QStringLiteral("7,00 lei"));
    }

    // Fisier > Rezumat PDF..., Tipareste rezumatul... and Compara cu... wait
    // for a wheel, as "Mai multe extrageri deodata..." does; then the summary
    // is written where the player says, and each dialog opens over the
    // window, the several draws' one kept with what was typed in it.
    void theWeeklyChecksOpenFromTheWindow() {
        const auto action = [&](const char* name) { return child<QAction>(name); };
        const QList<QAction*> actions = {action("summaryPdfAction"), action("summaryPrintAction"), action("compareAction")};
        auto* severalDraws = child<QPushButton>("severalDrawsButton");
        for (QAction* a : actions) {
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        }
        QVERIFY(!severalDraws->isEnabled());
        pick(playerNumbers);
        generateAndWait();
        for (QAction* a : actions) {
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        }
        QVERIFY(severalDraws->isEnabled());

        QTemporaryDir folder;
        const QString summary = folder.filePath(QStringLiteral("rezumat.pdf"));
        prompts.answers = {summary};
        action("summaryPdfAction")->trigger();
        QVERIFY2(prompts.proposals.last().endsWith(QStringLiteral("-rezumat.pdf")), qPrintable(prompts.proposals.last()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(summary), 10000);
        QVERIFY(readAll(summary).startsWith("%PDF"));
        QTRY_VERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("Rezumatul scris in ")));
        action("summaryPrintAction")->trigger();
        QVERIFY2(prompts.proposals.last().endsWith(QStringLiteral("-rezumat")), qPrintable(prompts.proposals.last()));

        action("compareAction")->trigger();
        auto* comparison = window->findChild<QDialog*>(QStringLiteral("comparisonDialog"));
        QVERIFY(comparison != nullptr && comparison->isVisible());
        QCOMPARE(comparison->windowTitle(), QStringLiteral("Compara desfasurate"));
        comparison->reject();

        QTest::mouseClick(severalDraws, Qt::LeftButton);
        auto* draws = window->findChild<QDialog*>(QStringLiteral("drawsCheckDialog"));
        QVERIFY(draws != nullptr && draws->isVisible());
        auto* edit = draws->findChild<QPlainTextEdit*>(QStringLiteral("drawsEdit"));
        edit->setPlainText(QStringLiteral("3 8 17 30 33 44"));
        draws->close();
        QTest::mouseClick(severalDraws, Qt::LeftButton);
        QCOMPARE(window->findChildren<QDialog*>(QStringLiteral("drawsCheckDialog")).size(), 1);
        QVERIFY(draws->isVisible());
        QCOMPARE(edit->toPlainText(), QStringLiteral("3 8 17 30 33 44"));
        draws->close();
    }

    void helpNamesTheKeysAndSaveAsHasItsKeys() {
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("saveAsAction"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QAction* guide = window->findChild<QAction*>(QStringLiteral("guideAction"));
        QVERIFY(guide != nullptr);
        QVERIFY(window->menuBar()->actions().last()->menu()->actions().contains(guide));
        const QString text = guideMarkdown();
        for (const QString& part : {QStringLiteral("Clic dreapta"), QStringLiteral("tasta `Meniu`"),
                                    QStringLiteral("Genereaza"), QStringLiteral("Optimizeaza"), QStringLiteral("Verifica")}) {
            QVERIFY2(text.contains(part), qPrintable(part));
        }
        // The Menu key does what the guide says: a chosen number becomes a key.
        pick(playerNumbers);
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), number(8)->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(number(8), &menuKey);
        QCOMPARE(window->choices().keys, (std::vector<int>{8}));
    }
};

QTEST_MAIN(StudioTest)
#include "studio_test.moc"
