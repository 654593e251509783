#include "studiowindow.h"

#include "checkspanel.h"
#include "choicespanel.h"
#include "historypanel.h"
#include "searchpanel.h"
#include "session.h"
#include "slips.h"
#include "studiocontroller.h"
#include "studiodocument.h"
#include "wheelpanel.h"

#include "wheels/core/text.h"
#include "wheels/player/players.h"

#include <QAction>
#include <QApplication>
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
#include <QVBoxLayout>

namespace {

const QString firstNote = QStringLiteral("Alege numerele, apoi Genereaza.");

QString ticketsText(std::size_t count) {
    return QString::fromStdString(wheel::quantityText(static_cast<std::int64_t>(count), "varianta", "variante"));
}

} // namespace

StudioWindow::StudioWindow(StudioPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), document_(new StudioDocument(this)), session_(new StudioSession(this)),
      controller_(new StudioController(*document_, this)) {
    createActions();
    buildMenus();
    auto* splitter = new QSplitter(this);
    splitter->addWidget(buildChoicesColumn());
    splitter->addWidget(buildWheelColumn());
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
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
    saveAction_ = make(QStringLiteral("&Salveaza"), QKeySequence::Save, [this] { save(); });
    saveAsAction_ = make(QStringLiteral("Salveaza &ca..."), QKeySequence::SaveAs, [this] { saveAsFromDialog(); });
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
    aboutAction_ = make(QStringLiteral("&Despre"), QKeySequence(), [this] {
        QMessageBox::about(this, programTitle,
                           QStringLiteral("<b>%1</b><p>Desfasurate cu garantie adevarata, mai mici, verificate, "
                                          "cu numerele tale.</p><p>lotosuite, licenta MIT</p>")
                               .arg(programTitle));
    });
}

void StudioWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fisier"));
    file->addActions({newAction_, openAction_, saveAction_, saveAsAction_});
    file->addSeparator();
    file->addActions({exportWheelAction_, exportCsvAction_, exportPdfAction_, printAction_});
    file->addSeparator();
    file->addAction(quitAction_);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Ajutor"));
    help->addAction(aboutAction_);
}

// The choices and the buttons that use them. They scroll when the screen
// is small or the scale large, so that every control stays reachable; the
// ticket list takes what is left.
QWidget* StudioWindow::buildChoicesColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    choicesPanel_ = new ChoicesPanel(*document_, column);
    searchPanel_ = new SearchPanel(column);
    layout->addWidget(choicesPanel_);
    layout->addWidget(searchPanel_);
    layout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setObjectName(QStringLiteral("choicesArea"));
    return scroll;
}

// Above, the wheel (the part that grows); below, its checks, which scroll
// when there is little room. The player can move the border.
QWidget* StudioWindow::buildWheelColumn() {
    auto* split = new QSplitter(Qt::Vertical, this);
    wheelPanel_ = new WheelPanel(*document_, split);
    auto* checks = new QWidget;
    auto* checksLayout = new QVBoxLayout(checks);
    checksLayout->setContentsMargins(0, 0, 0, 0);
    checksPanel_ = new ChecksPanel(*document_, checks);
    historyPanel_ = new HistoryPanel(*document_, checks);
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
    return split;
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

    connect(controller_, &StudioController::busyChanged, this, &StudioWindow::setBusy);
    connect(controller_, &StudioController::jobText, searchPanel_, &SearchPanel::showJobText);
    connect(controller_, &StudioController::optimizing, searchPanel_, &SearchPanel::startProgress);
    connect(controller_, &StudioController::progressed, searchPanel_, &SearchPanel::showProgress);
    connect(controller_, &StudioController::statusMessage, this, [this](const QString& text) {
        statusBar()->showMessage(text);
    });
    connect(controller_, &StudioController::problem, this, [this](const QString& text) { prompts_.message(this, text); });
    connect(controller_, &StudioController::verified, checksPanel_, &ChecksPanel::showVerified);
    connect(controller_, &StudioController::jobDone, this, &StudioWindow::jobDone);

    connect(choicesPanel_, &ChoicesPanel::statusMessage, this, [this](const QString& text) {
        statusBar()->showMessage(text);
    });
    connect(searchPanel_, &SearchPanel::generateRequested, this, &StudioWindow::generate);
    connect(searchPanel_, &SearchPanel::optimizeRequested, this, &StudioWindow::optimize);
    connect(searchPanel_, &SearchPanel::stopRequested, this, &StudioWindow::stopOptimizing);
    connect(searchPanel_, &SearchPanel::stopAtKnownToggled, this, &StudioSession::setStopAtKnown);
    connect(checksPanel_, &ChecksPanel::verifyRequested, this, &StudioWindow::verify);
    connect(checksPanel_, &ChecksPanel::priceChanged, this, &StudioSession::setPrice);
    connect(checksPanel_, &ChecksPanel::drawChecked, wheelPanel_, &WheelPanel::showDraw);
    connect(checksPanel_, &ChecksPanel::drawCleared, wheelPanel_, &WheelPanel::clearDraw);
    connect(historyPanel_, &HistoryPanel::openRequested, this, &StudioWindow::historyFromDialog);
    connect(historyPanel_, &HistoryPanel::problem, this, [this](const QString& text) { prompts_.message(this, text); });
    connect(historyPanel_, &HistoryPanel::countRequested, controller_, &StudioController::countDraws);
    connect(controller_, &StudioController::drawsProgressed, historyPanel_, &HistoryPanel::showProgress);
    connect(controller_, &StudioController::drawsShown, historyPanel_, &HistoryPanel::showCount);
    connect(checksPanel_, &ChecksPanel::priceChanged, historyPanel_, &HistoryPanel::setPrice);
}

// The last run's choices, preferences and session come back.
void StudioWindow::restore() {
    searchPanel_->setStopAtKnown(StudioSession::stopAtKnown());
    checksPanel_->setPrice(StudioSession::price());
    historyPanel_->setFile(StudioSession::historyFile());
    historyPanel_->setPrice(StudioSession::price());
    if (!restoreGeometry(StudioSession::geometry())) {
        // A first start: most of the screen, and never more than it.
        const QSize available = screen() ? screen()->availableSize() : QSize(980, 700);
        resize(QSize(980, 700).expandedTo(available * 0.75).boundedTo(available));
    }
    {
        const QSignalBlocker asTheyWere(document_); // nothing to write back
        document_->setChoices(StudioSession::loadChoices());
    }
    choicesPanel_->showChoices();
    searchPanel_->setReady(studio::choicesError(document_->choices()).empty());
    std::optional<SessionWheel> last = StudioSession::loadWheel();
    if (last) {
        document_->setWheel(std::move(last->wheel), last->filePath, last->modified, firstNote);
        statusBar()->showMessage(QStringLiteral("Desfasurata de data trecuta: %1%2")
                                     .arg(ticketsText(document_->wheel().tickets.size()),
                                          document_->isModified() ? QStringLiteral(", nesalvata") : QString()));
    } else {
        document_->clear(firstNote);
        statusBar()->showMessage(QStringLiteral("Alege numerele, apoi Genereaza"));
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
}

void StudioWindow::wheelChanged(const QString& note) {
    wheelPanel_->showTickets();
    wheelPanel_->describe(note);
    checksPanel_->clearResults();
    historyPanel_->refresh(true);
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
        choicesPanel_->showError(QString::fromStdString(error));
        return;
    }
    if (maybeSave(QStringLiteral("Genereaza inlocuieste desfasurata de acum, care nu este salvata. O salvezi?"))) {
        controller_->generate();
    }
}

void StudioWindow::optimize() {
    if (busy() || !studio::choicesError(document_->choices()).empty()) {
        return;
    }
    if (controller_->optimizeKeepsWheel() ||
        maybeSave(QStringLiteral("Optimizeaza inlocuieste desfasurata de acum, care nu este salvata. O salvezi?"))) {
        controller_->optimize(searchPanel_->seconds(), searchPanel_->stopAtKnown());
    }
}

void StudioWindow::stopOptimizing() { controller_->stop(); }
void StudioWindow::verify() { controller_->verify(); }
void StudioWindow::checkDraw() { checksPanel_->checkDraw(); }

// While a job runs, nothing that would change its parameters can be touched.
void StudioWindow::setBusy(bool busy) {
    choicesPanel_->setBusy(busy);
    searchPanel_->setBusy(busy);
    checksPanel_->setBusy(busy);
    newAction_->setEnabled(!busy);
    openAction_->setEnabled(!busy);
}

void StudioWindow::jobDone() {
    if (closeWhenDone_) {
        closeWhenDone_ = false;
        close();
    }
}

bool StudioWindow::openWheel(const QString& path) {
    if (busy() || !maybeSave(QStringLiteral("Desfasurata de acum nu este salvata. O salvezi inainte sa deschizi alta?"))) {
        return false;
    }
    controller_->open(path);
    return true;
}

bool StudioWindow::startNew() {
    if (busy() || !maybeSave(QStringLiteral("Desfasurata de acum nu este salvata. O salvezi inainte sa incepi alta?"))) {
        return false;
    }
    document_->clear(firstNote);
    return true;
}

// Unsaved work is saved, dropped or kept as the player answers; true when
// the caller may go on.
bool StudioWindow::maybeSave(const QString& what) {
    if (!document_->isModified() || !document_->hasWheel()) {
        return true;
    }
    switch (prompts_.askToSave(this, what)) {
    case SaveChoice::save: return save();
    case SaveChoice::discard: return true;
    case SaveChoice::cancel: return false;
    }
    return false;
}

bool StudioWindow::save() {
    if (!document_->hasWheel()) {
        return false;
    }
    if (document_->filePath().isEmpty()) {
        return saveAsFromDialog();
    }
    return saveDocument(document_->filePath());
}

// A failure said in a message, a success in the status bar.
void StudioWindow::reportOutcome(bool done, const QString& status) {
    if (done) {
        statusBar()->showMessage(status);
    } else {
        prompts_.message(this, document_->errorString());
    }
}

bool StudioWindow::saveDocument(const QString& path) {
    const bool unchanged = document_->isSavedIn(path);
    const bool saved = document_->save(path);
    reportOutcome(saved, unchanged ? QStringLiteral("Nicio schimbare de salvat in %1").arg(path)
                                   : QStringLiteral("Salvata in %1").arg(path));
    return saved;
}

bool StudioWindow::exportWheelFile(const QString& path) {
    const bool written = document_->exportWheelFile(path);
    reportOutcome(written, QStringLiteral("Desfasurata pentru calculator scrisa in %1").arg(path));
    return written;
}

bool StudioWindow::exportCsv(const QString& path) {
    const bool written = document_->exportCsv(path);
    reportOutcome(written, QStringLiteral("CSV scris in %1").arg(path));
    return written;
}

bool StudioWindow::exportPdf(const QString& path) {
    const bool written = document_->exportPdf(path);
    reportOutcome(written, QStringLiteral("PDF scris in %1").arg(path));
    return written;
}

void StudioWindow::loadHistory(const QString& path) {
    StudioSession::setHistoryFile(path);
    historyPanel_->load(path);
}

bool StudioWindow::readingDraws() const { return controller_->countingDraws(); }

void StudioWindow::historyFromDialog() {
    const QString path = prompts_.openFileName(this, QStringLiteral("Extrageri din trecut"),
                                               QStringLiteral("Extrageri (*.csv *.txt);;Toate fisierele (*)"));
    if (!path.isEmpty()) {
        loadHistory(path);
    }
}

void StudioWindow::openFromDialog() {
    const QString path = prompts_.openFileName(
        this, QStringLiteral("Deschide o desfasurata"),
        QStringLiteral("Desfasurate (*.roata *.txt);;Documente (*.roata);;Ale calculatorului (*.txt);;Toate fisierele (*)"));
    if (!path.isEmpty()) {
        openWheel(path);
    }
}

// Asks for a file name for the wheel and hands it to `write`; says so, once,
// when there is no wheel yet.
void StudioWindow::writeFromDialog(const QString& title, const QString& proposed, const QString& filter,
                                   const std::function<bool(const QString&)>& write) {
    if (!document_->hasWheel()) {
        prompts_.message(this, QStringLiteral("Nu exista inca o desfasurata: apasa Genereaza."));
        return;
    }
    const QString path = prompts_.saveFileName(this, title, proposed, filter);
    if (!path.isEmpty()) {
        write(path);
    }
}

bool StudioWindow::saveAsFromDialog() {
    bool saved = false;
    const QString& current = document_->filePath();
    writeFromDialog(QStringLiteral("Salveaza desfasurata"), current.isEmpty() ? QStringLiteral("desfasurata.roata") : current,
                    QStringLiteral("Documente (*.roata)"), [&](const QString& path) {
                        QString name = path;
                        if (QFileInfo(name).suffix().isEmpty()) {
                            name += QString::fromUtf8(wheel::documentExtension.data(),
                                                      static_cast<qsizetype>(wheel::documentExtension.size()));
                        }
                        saved = saveDocument(name);
                        return saved;
                    });
    return saved;
}

void StudioWindow::printWheel() {
    if (!document_->hasWheel()) {
        prompts_.message(this, QStringLiteral("Nu exista inca o desfasurata: apasa Genereaza."));
        return;
    }
    const PrintResult result = prompts_.print(this, document_->baseName(), [this](QPagedPaintDevice& device) {
        return paintSlips(device, document_->wheel());
    });
    if (!result.failure.isEmpty()) {
        prompts_.message(this, result.failure);
    } else if (result.printed) {
        statusBar()->showMessage(QStringLiteral("Tiparita: %1").arg(result.where));
    }
}

// Once polished and laid out, the choices know how wide they must be: the
// splitter then never squeezes them.
void StudioWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    auto* choices = findChild<QScrollArea*>(QStringLiteral("choicesArea"));
    const int needed = choices->widget()->minimumSizeHint().width() + choices->verticalScrollBar()->sizeHint().width() +
                       2 * choices->frameWidth();
    if (choices->minimumWidth() < needed) {
        choices->setMinimumWidth(needed);
    }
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
            document_->clear(); // discarded: the next start begins without it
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
