// The player's guide against the window: Ajutor > Ghid shows docs/ghid.md
// itself; every name the guide sets in bold is a menu path, a button, a box
// or a caption of the window or of a dialog it opens, with the keys the
// guide gives; and every command of the menus and every button and tick box
// of the window is named in the guide, so a new one cannot go unexplained.

#include "wheelstudio/app/session.h"
#include "wheelstudio/app/studiowindow.h"
#include "wheelstudio/dialogs/guidedialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <map>
#include <memory>
#include <set>

namespace {

// Answers every file dialog with one file; asks nothing else.
class FilePrompts final : public StudioPrompts {
public:
    QString file;
    SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::discard; }
    OverwriteChoice askToOverwrite(QWidget*, const QString&) override { return OverwriteChoice::cancel; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return file; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    void message(QWidget*, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return true; }
    PrintResult print(QWidget*, const QString&, const std::function<bool(QPagedPaintDevice&)>&) override { return {}; }
};

QString readSource() {
    QFile file(QStringLiteral(GUIDE_SOURCE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A widget's text as the player reads it: no access-key marks, no closing
// colon of a caption, one blank between words.
QString shown(QString text) {
    text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    text = text.simplified();
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text;
}

// Every bold span of the guide with the text after it, blanks and line ends as one blank.
std::vector<std::pair<QString, QString>> boldNames(const QString& markdown) {
    const QString flat = markdown.simplified();
    std::vector<std::pair<QString, QString>> names;
    const QRegularExpression bold(QStringLiteral(R"(\*\*(.+?)\*\*( \(`([^`]+)`\))?)"));
    for (auto it = bold.globalMatch(flat); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        names.emplace_back(m.captured(1), m.captured(3));
    }
    return names;
}

// Each command of the menus by its path, "Fisier > Salveaza ca...".
void menuPaths(QMenu* menu, const QString& prefix, std::map<QString, QAction*>& paths) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const QString path = prefix + QStringLiteral(" > ") + shown(action->text());
        if (action->menu() != nullptr) {
            menuPaths(action->menu(), path, paths);
        } else {
            paths[path] = action;
        }
    }
}

// What a widget and everything in it say: buttons, captions, group titles,
// tabs and the choices of drop-down boxes.
void widgetTexts(QWidget* top, std::set<QString>& texts) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets << top;
    for (QWidget* widget : widgets) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts.insert(shown(button->text()));
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            texts.insert(shown(group->title()));
        } else if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !Qt::mightBeRichText(label->text())) {
            texts.insert(shown(label->text()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                texts.insert(shown(tabs->tabText(tab)));
            }
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            for (int item = 0; item < box->count(); ++item) {
                texts.insert(shown(box->itemText(item)));
            }
        }
    }
}

} // namespace

class GuideTest : public QObject {
    Q_OBJECT

private:
    FilePrompts prompts;
    QTemporaryDir scratch;
    std::unique_ptr<StudioWindow> window;

    template <typename Widget>
    Widget* child(const QString& name) const {
        auto* widget = window->findChild<Widget*>(name);
        Q_ASSERT(widget != nullptr);
        return widget;
    }
    QAction* action(const char* name) const { return child<QAction>(QString::fromLatin1(name)); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(scratch.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path())); // no stored wheels of the player
    }
    void init() {
        QSettings().clear();
        QFile::remove(StudioSession::wheelFile());
        window = std::make_unique<StudioWindow>(prompts);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void helpShowsTheGuideFileItself() {
        const QString source = readSource();
        QVERIFY(source.startsWith(QStringLiteral("# ")));
        QCOMPARE(guideMarkdown(), source); // built in from the file, not a copy of it
        QCOMPARE(action("guideAction")->shortcut(), QKeySequence(QKeySequence::HelpContents));
        action("guideAction")->trigger();
        action("guideAction")->trigger(); // a second time: the same dialog comes forward
        QCOMPARE(window->findChildren<GuideDialog*>().size(), 1);
        auto* browser = child<QTextBrowser>(QStringLiteral("guideBrowser"));
        QTRY_VERIFY(browser->isVisible());
        QTextDocument expected;
        expected.setMarkdown(source);
        QCOMPARE(browser->document()->toPlainText(), expected.toPlainText());
        // The headings, the first as the title: what a reader finds the guide by.
        std::map<QString, int> headings;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            if (const int level = block.blockFormat().headingLevel(); level > 0) {
                headings[block.text()] = level;
            }
        }
        QCOMPARE(browser->document()->begin().blockFormat().headingLevel(), 1);
        QCOMPARE(browser->document()->begin().text(), source.section(QLatin1Char('\n'), 0, 0).mid(2));
        const QRegularExpression heading(QStringLiteral("^(#+) (.+)$"), QRegularExpression::MultilineOption);
        int count = 0;
        for (auto it = heading.globalMatch(source); it.hasNext(); ++count) {
            const QRegularExpressionMatch m = it.next();
            QVERIFY2(headings.count(m.captured(2)) == 1, qPrintable(m.captured(2)));
            QCOMPARE(headings[m.captured(2)], static_cast<int>(m.capturedLength(1)));
        }
        QVERIFY(count >= 10);
        // What the old guide said of the keys stays said.
        for (const QString& part : {QStringLiteral("Clic dreapta"), QStringLiteral("tasta `Meniu`"),
                                    QStringLiteral("**Fisier > Salveaza ca...** (`Ctrl+Shift+S`)")}) {
            QVERIFY2(source.simplified().contains(part), qPrintable(part));
        }
    }

    void everyNameTheGuideQuotesIsTheWindows() {
        // A wheel, so that the commands that need one open their dialogs.
        for (const int number : {3, 8, 12, 17, 21, 25, 30, 33}) {
            QTest::mouseClick(child<QToolButton>(QStringLiteral("number%1").arg(number)), Qt::LeftButton);
        }
        QTest::mouseClick(child<QPushButton>(QStringLiteral("generateButton")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);
        prompts.file = scratch.filePath(QStringLiteral("extrageri.csv"));
        QFile draws(prompts.file);
        QVERIFY(draws.open(QIODevice::WriteOnly));
        draws.write("3 8 17 30 33 44\n12 21 25 38 41 49\n");
        draws.close();

        std::map<QString, QAction*> paths;
        std::set<QString> texts;
        for (QAction* top : window->menuBar()->actions()) {
            texts.insert(shown(top->text()));
            menuPaths(top->menu(), shown(top->text()), paths);
        }
        // Every dialog the window opens, open at once.
        for (const char* name : {"budgetAction", "libraryAction", "compareAction", "guideAction"}) {
            QVERIFY2(action(name)->isEnabled(), name);
            action(name)->trigger();
        }
        for (const char* name : {"severalDrawsButton", "drawStatsButton"}) {
            QTest::mouseClick(child<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
        }
        int dialogs = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible()) {
                widgetTexts(top, texts);
                dialogs += qobject_cast<QDialog*>(top) != nullptr;
            }
        }
        QCOMPARE(dialogs, 6);

        const QString guide = readSource();
        QStringList unknown;
        std::set<QString> named;
        for (const auto& [name, keys] : boldNames(guide)) {
            named.insert(name);
            if (name.contains(QStringLiteral(" > "))) {
                const auto found = paths.find(name);
                if (found == paths.end()) {
                    unknown << name;
                } else if (!keys.isEmpty() && found->second->shortcut() != QKeySequence(keys, QKeySequence::PortableText)) {
                    unknown << QStringLiteral("%1 (%2, not %3)")
                                   .arg(name, keys, found->second->shortcut().toString(QKeySequence::PortableText));
                }
            } else if (texts.count(name) == 0) {
                unknown << name;
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("not in the window: ") + unknown.join(QStringLiteral("; "))));

        // And the other way: nothing the player can press goes unexplained.
        QStringList unexplained;
        for (const auto& [path, command] : paths) {
            if (named.count(path) == 0) {
                unexplained << path;
            }
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const bool pressed = qobject_cast<QPushButton*>(button) != nullptr || qobject_cast<QCheckBox*>(button) != nullptr;
            if (pressed && named.count(shown(button->text())) == 0) {
                unexplained << shown(button->text());
            }
        }
        QVERIFY2(unexplained.isEmpty(), qPrintable(QStringLiteral("not in the guide: ") + unexplained.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(GuideTest)
#include "guide_test.moc"
