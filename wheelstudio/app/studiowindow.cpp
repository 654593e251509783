#include "wheelstudio/app/studiowindow.h"

#include "wheelstudio/app/session.h"
#include "wheelstudio/dialogs/drawstatsdialog.h"
#include "wheelstudio/dialogs/guidedialog.h"
#include "wheelstudio/model/studiocontroller.h"
#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/panels/amountspanel.h"
#include "wheelstudio/panels/checkspanel.h"
#include "wheelstudio/panels/choicespanel.h"
#include "wheelstudio/panels/historypanel.h"
#include "wheelstudio/panels/scrollguard.h"
#include "wheelstudio/panels/searchpanel.h"
#include "wheelstudio/panels/wheelpanel.h"

#include "wheels/core/numbertext.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/sources/library.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// What the library's look-ups met since it was last said (no library, a
// damaged cell), each once, as sentences to end a line with.
QString libraryProblemsText() {
    QString text;
    for (const std::string& problem : wheel::takeLibraryProblems()) {
        text += QStringLiteral(" ") + sentenceText(problem) + QLatin1Char('.');
    }
    return text;
}

} // namespace

QString StudioWindow::firstNote() { return QStringLiteral("Alege numerele, apoi Genereaza."); }

StudioWindow::StudioWindow(StudioPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), document_(new StudioDocument(this)), session_(new StudioSession(this)),
      controller_(new StudioController(*document_, this)) {
    createActions();
    buildMenus();
    auto* splitter = new QSplitter(this);
    splitter->addWidget(buildChoicesColumn());
    splitter->addWidget(buildWheelColumn());
    splitter->setStretchFactor(1, 1);
    // Neither side can be dragged out of sight: there would be no handle to bring it back.
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);
    scrollPagesNotValues(this);
    connectParts();
    restore();
    setBusy(false);
}

StudioWindow::~StudioWindow() {
    delete controller_; // stops its job and waits for it, before anything it fills goes
    session_->finish();
}

void StudioWindow::createActions() {
    const auto make = [this](const QString& text, QKeySequence keys, auto slot) {
        auto* action = new QAction(text, this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    newAction_ = make(QStringLiteral("&Nou"), QKeySequence::New, [this] { startNew(); });
    openAction_ = make(QStringLiteral("&Deschide..."), QKeySequence::Open, [this] { openFromDialog(); });
    openAction_->setObjectName(QStringLiteral("openAction"));
    saveAction_ = make(QStringLiteral("&Salveaza"), QKeySequence::Save, [this] { save(); });
    // Ctrl+Shift+S on every desktop: the standard key is empty on some.
    saveAsAction_ = make(QStringLiteral("Salveaza &ca..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                         [this] { saveAsFromDialog(); });
    saveAsAction_->setObjectName(QStringLiteral("saveAsAction"));
    exportWheelAction_ = make(QStringLiteral("Exporta pentru ca&lculator (.txt)..."), QKeySequence(), [this] {
        writeFromDialog(QStringLiteral("Exporta pentru calculator"), document_->exportName(QStringLiteral(".txt")),
                        QStringLiteral("Desfasurate (*.txt);;Toate fisierele (*)"),
                        [this](const QString& path) { return exportWheelFile(path); });
    });
    exportCsvAction_ = make(QStringLiteral("&Exporta CSV..."), QKeySequence(), [this] {
        writeFromDialog(QStringLiteral("Exporta CSV"), document_->exportName(QStringLiteral(".csv")), QStringLiteral("CSV (*.csv)"),
                        [this](const QString& path) { return exportCsv(path); });
    });
    exportPdfAction_ = make(QStringLiteral("Exporta &PDF..."), QKeySequence(), [this] {
        writeFromDialog(QStringLiteral("Exporta PDF"), document_->exportName(QStringLiteral(".pdf")), QStringLiteral("PDF (*.pdf)"),
                        [this](const QString& path) { return exportPdf(path); });
    });
    printAction_ = make(QStringLiteral("&Tipareste..."), QKeySequence::Print, [this] { printWheel(); });
    quitAction_ = make(QStringLiteral("&Iesire"), QKeySequence::Quit, [this] { close(); });
    undoStack_ = new QUndoStack(this);
    undoAction_ = make(QStringLiteral("&Anuleaza"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
        if (!busy() && undoStack_->canUndo()) {
            const QString what = undoStack_->undoText();
            undoStack_->undo();
            say(QStringLiteral("Anulata %1: alegerile si desfasurata sunt cele de dinainte").arg(what));
        }
    });
    undoAction_->setObjectName(QStringLiteral("undoAction"));
    // Ctrl+Y on every desktop, and Ctrl+Shift+Z where that is the habit.
    redoAction_ = make(QStringLiteral("&Refa"), QKeySequence(Qt::CTRL | Qt::Key_Y), [this] {
        if (!busy() && undoStack_->canRedo()) {
            const QString what = undoStack_->redoText();
            undoStack_->redo();
            say(QStringLiteral("Refacuta %1").arg(what));
        }
    });
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redoAction_->setObjectName(QStringLiteral("redoAction"));
    connect(undoStack_, &QUndoStack::indexChanged, this, &StudioWindow::updateUndo);
    updateUndo();
    // One guide a window, left open beside it while the player reads and works.
    guideAction_ = make(QStringLiteral("&Ghid"), QKeySequence::HelpContents, [this] {
        auto* guide = findChild<GuideDialog*>(QStringLiteral("guideDialog"), Qt::FindDirectChildrenOnly);
        if (guide == nullptr) {
            guide = new GuideDialog(this);
            guide->setObjectName(QStringLiteral("guideDialog"));
        }
        guide->show();
        guide->raise();
        guide->activateWindow();
    });
    guideAction_->setObjectName(QStringLiteral("guideAction"));
    aboutAction_ = make(QStringLiteral("&Despre"), QKeySequence(), [this] {
        QMessageBox::about(this, programTitle,
                           QStringLiteral("<b>%1</b><p>Desfasurate cu garantie adevarata, mai mici, verificate, "
                                          "cu numerele tale.</p><p>lotosuite, licenta MIT</p>")
                               .arg(programTitle));
    });
    aboutAction_->setObjectName(QStringLiteral("aboutAction"));
}

void StudioWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fisier"));
    file->addActions({newAction_, openAction_, saveAction_, saveAsAction_});
    file->addSeparator();
    file->addActions({exportWheelAction_, exportCsvAction_, exportPdfAction_, printAction_});
    addWeeklyCommands(file);
    file->addSeparator();
    file->addAction(quitAction_);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("E&ditare"));
    edit->addActions({undoAction_, redoAction_});
    buildToolsMenu();
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Ajutor"));
    help->addActions({guideAction_, aboutAction_});
}

// The choices and the buttons that use them. They scroll when the screen
// is small or the scale large, so that every control stays reachable; the
// ticket list takes what is left.
QWidget* StudioWindow::buildChoicesColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    choicesPanel_ = new ChoicesPanel(*document_, column);
    layout->addWidget(choicesPanel_);
    layout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setObjectName(QStringLiteral("choicesArea"));
    column->installEventFilter(this); // its layout's requests: fitChoicesWidth
    return scroll;
}

// On top, Genereaza and Optimizeaza with the search's progress and result,
// always in view; below, the wheel (the part that grows) and its checks,
// which scroll when there is little room. The player can move the border.
QWidget* StudioWindow::buildWheelColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    searchPanel_ = new SearchPanel(column);
    layout->addWidget(searchPanel_);
    auto* split = new QSplitter(Qt::Vertical, column);
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);
    wheelPanel_ = new WheelPanel(*document_, split);
    auto* checks = new QWidget;
    auto* checksLayout = new QVBoxLayout(checks);
    checksLayout->setContentsMargins(0, 0, 0, 0);
    // The amounts first: the results they change (the chances, the history)
    // are below them and grow there, never moving a field the player is
    // about to click. Made in the order shown, so that Tab goes down.
    amountsPanel_ = new AmountsPanel(*document_, checks);
    checksPanel_ = new ChecksPanel(*document_, checks);
    historyPanel_ = new HistoryPanel(*document_, checks);
    checksLayout->addWidget(amountsPanel_);
    checksLayout->addWidget(checksPanel_);
    checksLayout->addWidget(historyPanel_);
    checksLayout->addStretch(1);
    auto* scroll = new QScrollArea(split);
    scroll->setWidget(checks);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    split->addWidget(wheelPanel_);
    split->addWidget(scroll);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    return column;
}

void StudioWindow::connectParts() {
    connect(document_, &StudioDocument::choicesChanged, this, &StudioWindow::choicesChanged);
    connect(document_, &StudioDocument::wheelChanged, this, &StudioWindow::wheelChanged);
    const auto keep = [this] {
        updateTitle();
        session_->keep(*document_);
    };
    connect(document_, &StudioDocument::filePathChanged, this, keep);
    connect(document_, &StudioDocument::modificationChanged, this, keep);
    // What the player says of each game is kept for the next start; the
    // wheel keeps its game's, and may have been unsaved already.
    connect(document_, &StudioDocument::amountsChanged, this, [this](const wheel::Game& game) {
        session_->setAmounts(game, document_->amounts(game));
        session_->keep(*document_);
    });
    connect(document_, &StudioDocument::priceChanged, this, [this](const wheel::Game& game) {
        StudioSession::setPrice(game, document_->price(game));
        session_->keep(*document_);
    });
    connect(document_, &StudioDocument::drawsFileChanged, this, [this](const wheel::Game& game) {
        StudioSession::setDrawsFile(game, document_->drawsFile(game));
        refreshNote();
    });
    connect(document_, &StudioDocument::gameSwitched, this, [this] {
        const QString note = document_->setAsideNote();
        if (!note.isEmpty()) {
            say(note, note);
        } else {
            refreshNote();
        }
    });

    connect(controller_, &StudioController::busyChanged, this, &StudioWindow::setBusy);
    connect(controller_, &StudioController::jobText, searchPanel_, &SearchPanel::showJobText);
    connect(controller_, &StudioController::optimizing, searchPanel_, &SearchPanel::startProgress);
    connect(controller_, &StudioController::progressed, searchPanel_, &SearchPanel::showProgress);
    connect(controller_, &StudioController::statusMessage, this, [this](const QString& text) {
        const QString note = document_->setAsideNote();
        const QString problems = libraryProblemsText() + std::exchange(takenNote_, QString());
        say(text + problems, problems.isEmpty() && !note.isEmpty() && text.endsWith(note) ? note : QString());
    });
    connect(controller_, &StudioController::problem, this, [this](const QString& text) { prompts_.message(this, text); });
    connect(controller_, &StudioController::verified, checksPanel_, &ChecksPanel::showVerified);
    connect(controller_, &StudioController::jobDone, this, &StudioWindow::jobDone);

    connect(searchPanel_, &SearchPanel::generateRequested, this, &StudioWindow::generate);
    connect(searchPanel_, &SearchPanel::optimizeRequested, this, &StudioWindow::optimize);
    connect(searchPanel_, &SearchPanel::stopRequested, this, &StudioWindow::stopOptimizing);
    connect(searchPanel_, &SearchPanel::stopAtKnownToggled, this, &StudioSession::setStopAtKnown);
    connect(checksPanel_, &ChecksPanel::verifyRequested, this, &StudioWindow::verify);
    connect(checksPanel_, &ChecksPanel::drawChecked, wheelPanel_, &WheelPanel::showDraw);
    connect(checksPanel_, &ChecksPanel::drawCleared, wheelPanel_, &WheelPanel::clearDraw);
    connect(checksPanel_, &ChecksPanel::severalDrawsRequested, this, &StudioWindow::checkSeveralDraws);
    connect(historyPanel_, &HistoryPanel::openRequested, this, &StudioWindow::historyFromDialog);
    connect(historyPanel_, &HistoryPanel::statsRequested, this, [this] {
        showDrawStats(this, prompts_, document_->drawsFile(), *document_->choices().game);
    });
    connect(historyPanel_, &HistoryPanel::problem, this, [this](const QString& text) { prompts_.message(this, text); });
    connect(historyPanel_, &HistoryPanel::countRequested, controller_, &StudioController::countDraws);
    connect(controller_, &StudioController::drawsProgressed, historyPanel_, &HistoryPanel::showProgress);
    connect(controller_, &StudioController::drawsShown, historyPanel_, &HistoryPanel::showCount);
}

void StudioWindow::say(const QString& text, const QString& note) {
    statusBar()->showMessage(text);
    shownNote_ = note;
}

// A line that is no longer true is never left shown: after a switch back,
// "Sterge numerele" or Nou, the note the status bar ends with is what the
// document now sets aside, or goes.
void StudioWindow::refreshNote() {
    if (shownNote_.isEmpty()) {
        return;
    }
    const QString shown = statusBar()->currentMessage();
    if (!shown.endsWith(shownNote_)) {
        shownNote_.clear(); // another message replaced it
        return;
    }
    const QString note = document_->setAsideNote();
    if (note == shownNote_) {
        return;
    }
    QString text = shown.left(shown.size() - shownNote_.size()).trimmed();
    if (!note.isEmpty()) {
        text = text.isEmpty() ? note : text + u' ' + note;
    } else if (text.endsWith(u'.')) {
        text.chop(1); // "Deschisa din X." as it reads alone
    }
    say(text, note);
}

// The last run's choices, preferences and session come back.
void StudioWindow::restore() {
    searchPanel_->setStopAtKnown(StudioSession::stopAtKnown());
    const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 980, 700);
    if (!restoreGeometry(StudioSession::geometry())) {
        // A first start: most of the screen, and never more than it.
        resize(QSize(980, 700).expandedTo(available.size() * 0.75).boundedTo(available.size()));
    }
    // A place kept on a larger screen comes back within this one, frame and
    // status bar included, as every window does when shown (screenfit.h).
    {
        const QSignalBlocker asTheyWere(document_); // nothing to write back
        for (const wheel::Game& game : wheel::games()) {
            document_->setAmounts(game, session_->amounts(game));
            document_->setPrice(game, StudioSession::price(game));
            document_->setDrawsFile(game, StudioSession::drawsFile(game));
        }
        document_->setChoices(StudioSession::loadChoices());
    }
    // What the document holds now, as its signals would have shown it.
    amountsPanel_->showAmounts();
    choicesPanel_->showChoices();
    checksPanel_->showPrice();
    searchPanel_->setReady(studio::choicesError(document_->choices()).empty());
    std::optional<SessionWheel> last = session_->loadWheel();
    if (last) {
        document_->setWheel(std::move(last->wheel), last->filePath, last->modified,
                            QStringLiteral("Adusa din sesiunea trecuta."), last->stamp);
        say(QStringLiteral("Desfasurata de data trecuta: %1%2")
                .arg(quantity(static_cast<std::int64_t>(document_->wheel().tickets.size()), "varianta", "variante"),
                     document_->isModified() ? QStringLiteral(", nesalvata") : QString()));
    } else {
        document_->clear(firstNote());
        say(QStringLiteral("Alege numerele, apoi Genereaza"));
    }
}

void StudioWindow::choicesChanged() {
    if (!StudioSession::saveChoices(document_->choices()) && !settingsWarned_) {
        settingsWarned_ = true;
        prompts_.message(this, QStringLiteral("Nu pot scrie setarile in %1: alegerile tale nu vor fi tinute minte "
                                              "pana la pornirea urmatoare.")
                                   .arg(QSettings().fileName()));
    }
    searchPanel_->setReady(studio::choicesError(document_->choices()).empty());
    wheelPanel_->describe();
    refreshNote();
}

void StudioWindow::wheelChanged(const QString& note) {
    wheelPanel_->showTickets();
    wheelPanel_->describe(note);
    checksPanel_->clearResults();
    for (QAction* action : {saveAction_, saveAsAction_, exportWheelAction_, exportCsvAction_, exportPdfAction_,
                            printAction_}) {
        action->setEnabled(document_->hasWheel());
    }
    updateTitle();
    session_->keep(*document_);
}

// With a wheel, the title is its file ("fara nume" while none holds it),
// marked while unsaved, and the desktop adds the program's name; without
// one, the program's name alone.
void StudioWindow::updateTitle() {
    const QString& path = document_->filePath();
    setWindowTitle(document_->hasWheel() ? QString() : programTitle);
    setWindowFilePath(!document_->hasWheel() ? QString() : path.isEmpty() ? QStringLiteral("fara nume") : path);
    setWindowModified(document_->isModified());
}

const studio::Choices& StudioWindow::choices() const { return document_->choices(); }
const std::vector<wheel::TicketMask>& StudioWindow::tickets() const { return document_->wheel().tickets; }
const wheel::WheelDocument& StudioWindow::wheelDocument() const { return document_->wheel(); }
bool StudioWindow::unsaved() const { return document_->isModified(); }
const QString& StudioWindow::documentPath() const { return document_->filePath(); }
bool StudioWindow::busy() const { return controller_->busy(); }
void StudioWindow::setOptimizeSeconds(int seconds) { searchPanel_->setSeconds(seconds); }

void StudioWindow::generate() {
    if (busy()) {
        return;
    }
    if (const std::string error = studio::choicesError(document_->choices()); !error.empty()) {
        choicesPanel_->showError(qText(error));
        return;
    }
    if (costAccepted() &&
        maybeSave(QStringLiteral("Genereaza inlocuieste desfasurata de acum, care nu este salvata. O salvezi?"))) {
        controller_->generate();
    }
}

// A wheel that costs a fortune at every draw is asked about before it is
// made (its making can take long, too). Its size is not known before, only
// how small it can be at best: that is what is said.
bool StudioWindow::costAccepted() {
    const std::int64_t least = studio::leastTickets(document_->choices());
    const wheel::Bani price = document_->price(*document_->choices().game);
    const wheel::Bani cost = wheel::costOf(least, price);
    if (cost <= studio::costToAskAbout) {
        return true;
    }
    return prompts_.confirm(
        this,
        QStringLiteral("Desfasurata pentru aceste alegeri are cel putin %1: cel putin %2 la fiecare extragere "
                       "(%3 varianta), peste %4. O fac totusi?")
            .arg(qText(wheel::groupedQuantityText(least, "varianta", "variante")), moneyText(cost), moneyText(price),
                 moneyText(studio::costToAskAbout)),
        QStringLiteral("&Fa-o totusi"));
}

void StudioWindow::optimize() {
    if (busy() || !studio::choicesError(document_->choices()).empty()) {
        return;
    }
    if (controller_->optimizeKeepsWheel() ||
        (costAccepted() &&
         maybeSave(QStringLiteral("Optimizeaza inlocuieste desfasurata de acum, care nu este salvata. O salvezi?")))) {
        controller_->optimize(searchPanel_->seconds(), searchPanel_->stopAtKnown());
    }
}

void StudioWindow::stopOptimizing() { controller_->stop(); }
void StudioWindow::verify() { controller_->verify(); }
void StudioWindow::checkDraw() { checksPanel_->checkDraw(); }

// While a job runs, nothing that would change its parameters can be touched;
// what the status bar said about the last job is stale once a new one starts.
void StudioWindow::setBusy(bool busy) {
    if (busy) {
        say({});
        focusBeforeJob_ = QApplication::focusWidget();
    }
    choicesPanel_->setBusy(busy);
    searchPanel_->setBusy(busy);
    checksPanel_->setBusy(busy);
    newAction_->setEnabled(!busy);
    openAction_->setEnabled(!busy);
    if (!busy) {
        // Locking the choices moved the focus on from the button pressed
        // (to "60 s", its text selected, once the job ended): it goes back
        // to that button, or to the wheel. Where the player put it meanwhile
        // (the tickets, a draw) it stays.
        QWidget* now = QApplication::focusWidget();
        const bool moved = now == nullptr || choicesPanel_->isAncestorOf(now) || searchPanel_->isAncestorOf(now);
        if (moved && now != focusBeforeJob_) {
            QWidget* back = focusBeforeJob_ != nullptr && focusBeforeJob_->isEnabled() && focusBeforeJob_->isVisible()
                                ? focusBeforeJob_.data()
                                : findChild<QWidget*>(QStringLiteral("ticketTable"));
            if (back != nullptr && isActiveWindow()) {
                back->setFocus(Qt::OtherFocusReason);
            }
        }
        focusBeforeJob_ = nullptr;
    }
    updateUndo();
}

void StudioWindow::showStatus(const QString& text) {
    const QString shown = (text + libraryProblemsText()).trimmed();
    if (!shown.isEmpty()) {
        say(shown, {});
    }
}

void StudioWindow::jobDone() {
    if (closeWhenDone_) {
        closeWhenDone_ = false;
        close();
    }
}

// Once polished and laid out, the choices know how wide they must be: the
// splitter then never squeezes them, and nothing in them is cut off at the
// right (their texts wrap, so only a wider control could ask for more).
void StudioWindow::fitChoicesWidth() {
    auto* choices = findChild<QScrollArea*>(QStringLiteral("choicesArea"));
    const int needed = choices->widget()->minimumSizeHint().width() + choices->verticalScrollBar()->sizeHint().width() +
                       2 * choices->frameWidth();
    if (choices->minimumWidth() < needed) {
        choices->setMinimumWidth(needed);
    }
}

void StudioWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fitChoicesWidth();
}

bool StudioWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        fitChoicesWidth();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The changes are dropped: the document comes back as its file holds it,
// with its choices; a wheel no file holds goes.
void StudioWindow::revertToSaved() {
    const QString path = document_->filePath();
    if (!path.isEmpty()) {
        try {
            document_->revert(readStampedDocument(path));
            return;
        } catch (const wheel::WheelReadError&) {
            // Gone or damaged since: nothing saved to go back to.
        }
    }
    document_->clear();
}

void StudioWindow::keepSession() {
    StudioSession::setGeometry(saveGeometry());
    session_->finish();
}

void StudioWindow::endUnattended() {
    unattended_ = true;
    keepSession();
}

void StudioWindow::closeUnattended() {
    unattended_ = true;
    close();
}

// Fisier > Iesire, the window's close button, and the end of the desktop's
// session or a signal to end (unattended: no question, the session kept).
void StudioWindow::closeEvent(QCloseEvent* event) {
    if (busy()) {
        // A search ends with its best wheel, which is then asked about.
        closeWhenDone_ = true;
        controller_->stop();
        event->ignore();
        return;
    }
    if (!unattended_) {
        if (!maybeSave(QStringLiteral("Desfasurata nu este salvata. O salvezi inainte de iesire?"))) {
            event->ignore();
            return;
        }
        if (document_->isModified()) {
            revertToSaved(); // discarded: the next start begins with the document as saved
        }
    }
    keepSession();
    event->accept();
    if (unattended_ && QApplication::activeModalWidget() != nullptr) {
        // A dialog left open (a question, a file dialog) would keep the
        // program; it ends as if cancelled.
        QCoreApplication::exit(0);
    }
}
