#include "studiowindow.h"

#include "coveragechart.h"
#include "historyview.h"
#include "ticketmodel.h"

#include "wheels/player/library.h"
#include "wheels/cover/bestknown.h"
#include "wheels/player/chances.h"
#include "wheels/player/document.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/history.h"
#include "wheels/search/improve.h"
#include "wheels/cover/keys.h"
#include "wheels/player/players.h"
#include "wheels/core/text.h"
#include "wheels/files/wheelfile.h"
#include "wheels/files/wheelread.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <bit>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

// Where Genereaza's wheel came from, after its size in the status bar.
QString sourceText(wheel::WheelSource source) {
    switch (source) {
    case wheel::WheelSource::library:
        return QStringLiteral(", gata facuta din biblioteca programului (mai mica decat cea calculata pe loc)");
    case wheel::WheelSource::player:
        return QStringLiteral(", cea mai mica gasita de tine pana acum");
    case wheel::WheelSource::greedy:
        break;
    }
    return {};
}

const QString programTitle = QStringLiteral("Atelier desfasurate LOTO");

QString numbersText(const std::vector<int>& numbers) {
    return QString::fromStdString(wheel::joinNumbers(numbers, " "));
}

// A message of the library, which starts in lower case, as a sentence.
QString sentence(const std::string& text) {
    QString result = QString::fromStdString(text);
    if (!result.isEmpty()) {
        result[0] = result[0].toUpper();
    }
    return result;
}

// Why a file written through Qt failed, in the player's words.
QString fileDeviceError(const QFileDevice& file) {
    switch (file.error()) {
    case QFileDevice::OpenError: return QStringLiteral("nu pot crea fisierul (dosar lipsa sau fara drept de scriere)");
    case QFileDevice::WriteError: return QStringLiteral("nu pot scrie in el (disc plin sau fara drept de scriere)");
    case QFileDevice::RenameError: return QStringLiteral("nu pot inlocui fisierul vechi");
    case QFileDevice::PermissionsError: return QStringLiteral("nu ai drept de scriere");
    default: return QStringLiteral("eroare de scriere");
    }
}

// Writes through a QSaveFile: the old file stays whole until the new one is
// complete, and any failure is reported. Unbuffered, and written in a loop
// until every byte is taken: buffered, a write cut short by a full disk is
// not reported and commit() succeeds with a truncated file (Qt 6.4).
bool writeSafely(const QString& path, const QByteArray& bytes, QString& failure) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true); // a writable file in a folder that is not, as the wheel writer does
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failure = fileDeviceError(file);
        return false;
    }
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0) {
            failure = fileDeviceError(file);
            file.cancelWriting();
            return false;
        }
        written += now;
    }
    if (!file.commit()) {
        failure = fileDeviceError(file);
        return false;
    }
    return true;
}

// The PDF of the play slips, in memory, or nothing when painting failed.
std::optional<QByteArray> renderPdf(const QPageLayout& layout, int resolution,
                                    const std::function<bool(QPagedPaintDevice&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(resolution);
        writer.setTitle(programTitle);
        if (!paint(writer)) {
            return std::nullopt;
        }
    }
    return buffer.data();
}

} // namespace

namespace {

// Where the file dialogs start: the folder last used, else the player's documents.
QString& lastFolder() {
    static QString folder = [] {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QDir(documents).exists() ? documents : QDir::homePath();
    }();
    return folder;
}

QString remembered(const QString& path) {
    if (!path.isEmpty()) {
        lastFolder() = QFileInfo(path).absolutePath();
    }
    return path;
}

} // namespace

QString DialogStudioPrompts::openFileName(QWidget* parent, const QString& title, const QString& filter) {
    return remembered(QFileDialog::getOpenFileName(parent, title, lastFolder(), filter));
}

QString DialogStudioPrompts::saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                          const QString& filter) {
    const QString start = QFileInfo(proposed).isAbsolute() ? proposed : lastFolder() + u'/' + proposed;
    return remembered(QFileDialog::getSaveFileName(parent, title, start, filter));
}

void DialogStudioPrompts::message(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, programTitle, text);
}

PrintResult DialogStudioPrompts::print(QWidget* parent, const std::function<bool(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a file proposes the player's documents folder, not the
    // folder the program happened to start in.
    printer.setDocName(QStringLiteral("desfasurata"));
    printer.setOutputFileName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                              QStringLiteral("/desfasurata.pdf"));
    printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing to a file is a PDF written as the export writes it.
        const QString path = printer.outputFileName();
        const auto pdf = renderPdf(printer.pageLayout(), printer.resolution(), paint);
        QString failure = QStringLiteral("nu am putut desena paginile");
        if (!pdf || !writeSafely(path, *pdf, failure)) {
            return {false, QStringLiteral("Nu am putut scrie %1: %2").arg(path, failure), {}};
        }
        return {true, {}, path};
    }
    if (!paint(printer) || printer.printerState() == QPrinter::Error) {
        return {false, QStringLiteral("Tiparirea nu a reusit."), {}};
    }
    return {true, {}, QStringLiteral("imprimanta %1").arg(printer.printerName())};
}
SaveChoice DialogStudioPrompts::askToSave(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, programTitle, text, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QStringLiteral("&Salveaza"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Renunta la ea"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Inapoi"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return SaveChoice::save;
    }
    return box.clickedButton() == discard ? SaveChoice::discard : SaveChoice::cancel;
}

StudioWindow::StudioWindow(StudioPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), worker_(new WheelWorker(this)), ticketModel_(new TicketModel(this)),
      historyModel_(new HistoryModel(this)) {
    worker_->setObjectName(QStringLiteral("worker"));
    createActions();
    buildMenus();
    // The choices scroll when the screen is small or the scale large, so that
    // every control stays reachable; the ticket list takes what is left.
    auto* choices = new QScrollArea(this);
    choices->setWidget(buildChoices());
    choices->setWidgetResizable(true);
    choices->setFrameShape(QFrame::NoFrame);
    choices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    choices->setObjectName(QStringLiteral("choicesArea"));
    auto* splitter = new QSplitter(this);
    splitter->addWidget(choices);
    splitter->addWidget(buildWheel());
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    connect(worker_, &WheelWorker::progressed, this, &StudioWindow::showProgress);
    connect(worker_, &WheelWorker::finished, this, &StudioWindow::jobFinished);
    loadSettings();
    showChoices();
    loadSession();
    setBusy(false);
}

StudioWindow::~StudioWindow() {
    delete worker_; // stops its job and waits for it, before any widget goes
    if (sessionWriter_.joinable()) {
        sessionWriter_.join();
    }
}

bool StudioWindow::busy() const { return worker_->busy(); }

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
    exportWheelAction_ = make(QStringLiteral("Exporta pentru ca&lculator (.txt)..."), QKeySequence(),
                              [this] { exportWheelFileFromDialog(); });
    exportCsvAction_ = make(QStringLiteral("&Exporta CSV..."), QKeySequence(), [this] { exportCsvFromDialog(); });
    exportPdfAction_ = make(QStringLiteral("Exporta &PDF..."), QKeySequence(), [this] { exportPdfFromDialog(); });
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

QWidget* StudioWindow::buildChoices() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(buildNumbers(panel));
    layout->addWidget(buildGuarantee(panel));
    layout->addWidget(buildActions(panel));
    layout->addStretch(1);
    connectChoices();
    return panel;
}

QWidget* StudioWindow::buildNumbers(QWidget* parent) {
    auto* group = new QGroupBox(QStringLiteral("Jocul si numerele tale"), parent);
    // A chosen number stands out like a marked square on a play slip.
    group->setStyleSheet(QStringLiteral(
        "QToolButton:checked { background: #2e7d32; color: white; font-weight: bold; border: 1px solid #1b5e20;"
        " border-radius: 3px; }"
        // A key number, on every ticket, in orange.
        "QToolButton[key=\"true\"] { background: #ef6c00; color: white; font-weight: bold;"
        " border: 2px solid #bf360c; border-radius: 3px; }"));
    auto* layout = new QVBoxLayout(group);
    gameBox_ = new QComboBox(group);
    gameBox_->setObjectName(QStringLiteral("gameBox"));
    for (const wheel::Game& game : wheel::games()) {
        gameBox_->addItem(QString::fromUtf8(game.name.data(), static_cast<qsizetype>(game.name.size())));
    }
    gameBox_->setToolTip(QStringLiteral("Jocul: cate numere se extrag si din cate"));
    layout->addWidget(gameBox_);
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (int number = 1; number <= 49; ++number) {
        auto* button = new QToolButton(group);
        button->setObjectName(QStringLiteral("number%1").arg(number));
        button->setText(QString::number(number));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(30, 26);
        button->setToolTip(QStringLiteral("Alege sau renunta la numarul %1; clic dreapta: cheie (pe fiecare varianta)")
                               .arg(number));
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QToolButton::customContextMenuRequested, this, [this, number] {
            if (updating_ || busy()) {
                return;
            }
            if (!studio::toggleKey(choices_, number)) {
                choicesErrorLabel_->setText(
                    std::binary_search(choices_.numbers.begin(), choices_.numbers.end(), number)
                        ? QStringLiteral("Cheile trebuie sa fie mai putine decat conditia si numerele de pe o varianta")
                        : QStringLiteral("Alege intai numarul %1, apoi fa-l cheie cu clic dreapta").arg(number));
                return;
            }
            choicesChanged();
        });
        grid->addWidget(button, (number - 1) / 7, (number - 1) % 7);
        connect(button, &QToolButton::clicked, this, [this, number, button] {
            if (updating_) {
                return;
            }
            if (!studio::toggleNumber(choices_, number)) {
                button->setChecked(false);
                choicesErrorLabel_->setText(QStringLiteral("Poti alege cel mult 30 de numere"));
                return;
            }
            choicesChanged();
        });
        numberButtons_.push_back(button);
    }
    layout->addLayout(grid);
    auto* countRow = new QHBoxLayout;
    countLabel_ = new QLabel(group);
    countLabel_->setObjectName(QStringLiteral("countLabel"));
    clearButton_ = new QPushButton(QStringLiteral("&Sterge numerele"), group);
    clearButton_->setObjectName(QStringLiteral("clearButton"));
    clearButton_->setToolTip(QStringLiteral("Renunta la toate numerele alese"));
    countRow->addWidget(countLabel_, 1);
    countRow->addWidget(clearButton_);
    layout->addLayout(countRow);
    return group;
}

QWidget* StudioWindow::buildGuarantee(QWidget* parent) {
    auto* group = new QGroupBox(QStringLiteral("Garantia"), parent);
    auto* form = new QFormLayout(group);
    conditionBox_ = new QSpinBox(group);
    conditionBox_->setObjectName(QStringLiteral("conditionBox"));
    conditionBox_->setToolTip(QStringLiteral("Cate din numerele extrase trebuie sa fie printre ale tale"));
    prizeBox_ = new QSpinBox(group);
    prizeBox_->setObjectName(QStringLiteral("prizeBox"));
    prizeBox_->setToolTip(QStringLiteral("Cate numere castigatoare garanteaza desfasurata pe o varianta"));
    form->addRow(QStringLiteral("&Conditie:"), conditionBox_);
    form->addRow(QStringLiteral("Cas&tig:"), prizeBox_);
    // Further guarantees the same wheel meets, such as "3 daca 4" beside "4 daca 6".
    alsoList_ = new QListWidget(group);
    alsoList_->setObjectName(QStringLiteral("alsoList"));
    alsoList_->setToolTip(QStringLiteral("Garantiile pe care desfasurata le respecta in plus"));
    alsoList_->setMaximumHeight(4 * alsoList_->fontMetrics().height() + 8);
    form->addRow(QStringLiteral("Si garantiile:"), alsoList_);
    alsoBox_ = new QComboBox(group);
    alsoBox_->setObjectName(QStringLiteral("alsoBox"));
    alsoBox_->setToolTip(QStringLiteral("Castig daca conditie: inca o garantie pentru aceeasi desfasurata"));
    addGuaranteeButton_ = new QPushButton(QStringLiteral("&Mai adauga"), group);
    addGuaranteeButton_->setObjectName(QStringLiteral("addGuaranteeButton"));
    removeGuaranteeButton_ = new QPushButton(QStringLiteral("Sterge"), group);
    removeGuaranteeButton_->setObjectName(QStringLiteral("removeGuaranteeButton"));
    auto* alsoRow = new QHBoxLayout;
    alsoRow->addWidget(alsoBox_, 1);
    alsoRow->addWidget(addGuaranteeButton_);
    alsoRow->addWidget(removeGuaranteeButton_);
    form->addRow(alsoRow);
    guaranteeLabel_ = new QLabel(group);
    guaranteeLabel_->setObjectName(QStringLiteral("guaranteeLabel"));
    guaranteeLabel_->setWordWrap(true);
    form->addRow(guaranteeLabel_);
    choicesErrorLabel_ = new QLabel(group);
    choicesErrorLabel_->setObjectName(QStringLiteral("choicesErrorLabel"));
    choicesErrorLabel_->setWordWrap(true);
    choicesErrorLabel_->setStyleSheet(QStringLiteral("color: #c62828"));
    form->addRow(choicesErrorLabel_);
    return group;
}

QWidget* StudioWindow::buildActions(QWidget* parent) {
    auto* group = new QGroupBox(QStringLiteral("Desfasurata"), parent);
    auto* actions = new QGridLayout(group);
    generateButton_ = new QPushButton(QStringLiteral("&Genereaza"), group);
    generateButton_->setObjectName(QStringLiteral("generateButton"));
    generateButton_->setToolTip(QStringLiteral("Face desfasurata cu garantia aleasa (metoda lacoma)"));
    optimizeButton_ = new QPushButton(QStringLiteral("&Optimizeaza"), group);
    optimizeButton_->setObjectName(QStringLiteral("optimizeButton"));
    optimizeButton_->setToolTip(QStringLiteral("Cauta o desfasurata mai mica, cu aceeasi garantie"));
    stopButton_ = new QPushButton(QStringLiteral("O&preste"), group);
    stopButton_->setObjectName(QStringLiteral("stopButton"));
    stopButton_->setToolTip(QStringLiteral("Opreste cautarea si pastreaza cea mai buna desfasurata gasita"));
    secondsBox_ = new QSpinBox(group);
    secondsBox_->setObjectName(QStringLiteral("secondsBox"));
    secondsBox_->setRange(5, 3600);
    secondsBox_->setValue(60);
    secondsBox_->setSuffix(QStringLiteral(" s"));
    secondsBox_->setToolTip(QStringLiteral("Cat timp cauta Optimizeaza"));
    improveLabel_ = new QLabel(group);
    improveLabel_->setObjectName(QStringLiteral("improveLabel"));
    improveLabel_->setWordWrap(true);
    optimizeProgress_ = new QProgressBar(group);
    optimizeProgress_->setObjectName(QStringLiteral("optimizeProgress"));
    optimizeProgress_->setTextVisible(true);
    optimizeProgress_->setVisible(false);
    stopAtKnownBox_ = new QCheckBox(QStringLiteral("Opreste la cea mai mica c&unoscuta"), group);
    stopAtKnownBox_->setObjectName(QStringLiteral("stopAtKnownBox"));
    stopAtKnownBox_->setChecked(true);
    stopAtKnownBox_->setToolTip(QStringLiteral("Cand optimizarea ajunge la marimea celei mai mici desfasurate publicate, "
                                               "se opreste singura"));
    actions->addWidget(generateButton_, 0, 0);
    actions->addWidget(optimizeButton_, 0, 1);
    actions->addWidget(secondsBox_, 1, 0);
    actions->addWidget(stopButton_, 1, 1);
    actions->addWidget(stopAtKnownBox_, 2, 0, 1, 2);
    actions->addWidget(optimizeProgress_, 3, 0, 1, 2);
    actions->addWidget(improveLabel_, 4, 0, 1, 2);
    return group;
}

void StudioWindow::connectChoices() {
    connect(gameBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (updating_ || index < 0 || &wheel::games()[static_cast<std::size_t>(index)] == choices_.game) {
            return;
        }
        const wheel::Game& game = wheel::games()[static_cast<std::size_t>(index)];
        const std::vector<int> leftOut = studio::selectGame(choices_, game);
        choicesChanged();
        if (!leftOut.empty()) {
            // Said, and kept: switching back brings them back.
            statusBar()->showMessage(QStringLiteral("%1 nu %2 in %3; revin daca alegi din nou jocul de dinainte.")
                                         .arg(QString::fromStdString(wheel::joinNumbers(leftOut, ", ")),
                                              leftOut.size() == 1 ? QStringLiteral("este") : QStringLiteral("sunt"),
                                              gameBox_->currentText()));
        }
    });
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        choices_.numbers.clear();
        choicesChanged();
    });
    // Enter in a spin box reports its value again: only a real change counts.
    connect(conditionBox_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!updating_ && value != choices_.condition) {
            choices_.condition = value;
            choices_.prize = std::min({choices_.prize, value, choices_.game->ticketSize});
            choicesChanged();
        }
    });
    connect(prizeBox_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!updating_ && value != choices_.prize) {
            choices_.prize = value;
            choicesChanged();
        }
    });
    connect(addGuaranteeButton_, &QPushButton::clicked, this, [this] {
        const int code = alsoBox_->currentData().toInt();
        if (studio::addGuarantee(choices_, {code / 10, code % 10})) {
            choicesChanged();
        } else {
            choicesErrorLabel_->setText(QStringLiteral("Garantia %1 este deja aleasa").arg(alsoBox_->currentText()));
        }
    });
    connect(removeGuaranteeButton_, &QPushButton::clicked, this, [this] {
        const int row = alsoList_->currentRow();
        if (row >= 0 && static_cast<std::size_t>(row) < choices_.also.size()) {
            studio::removeGuarantee(choices_, static_cast<std::size_t>(row));
            choicesChanged();
        }
    });
    connect(stopAtKnownBox_, &QCheckBox::toggled, this, [this] { saveSettings(); });
    connect(generateButton_, &QPushButton::clicked, this, &StudioWindow::generate);
    connect(optimizeButton_, &QPushButton::clicked, this, &StudioWindow::optimize);
    connect(stopButton_, &QPushButton::clicked, this, &StudioWindow::stopOptimizing);
}

QWidget* StudioWindow::buildWheel() {
    // Above, the wheel (the part that grows); below, its checks, which
    // scroll when there is little room. The player can move the border.
    auto* split = new QSplitter(Qt::Vertical, this);
    auto* panel = new QWidget(split);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* checks = new QWidget;
    auto* checksLayout = new QVBoxLayout(checks);
    checksLayout->setContentsMargins(0, 0, 0, 0);
    wheelLabel_ = new QLabel(panel);
    wheelLabel_->setObjectName(QStringLiteral("wheelLabel"));
    wheelLabel_->setWordWrap(true);
    layout->addWidget(wheelLabel_);
    ticketTable_ = new QTableView(panel);
    ticketTable_->setObjectName(QStringLiteral("ticketTable"));
    ticketTable_->setModel(ticketModel_);
    ticketTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ticketTable_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Fixed rows: a wheel of 593,775 tickets costs what a small one costs.
    ticketTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ticketTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ticketTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ticketTable_->setToolTip(QStringLiteral("Variantele desfasuratei, cu numerele tale"));
    layout->addWidget(ticketTable_, 1);

    auto* verifyGroup = new QGroupBox(QStringLiteral("Verificarea garantiei"), checks);
    auto* verifyLayout = new QVBoxLayout(verifyGroup);
    verifyButton_ = new QPushButton(QStringLiteral("&Verifica"), verifyGroup);
    verifyButton_->setObjectName(QStringLiteral("verifyButton"));
    verifyButton_->setToolTip(QStringLiteral("Verifica fiecare combinatie posibila de numere extrase"));
    verifyLabel_ = new QLabel(verifyGroup);
    verifyLabel_->setObjectName(QStringLiteral("verifyLabel"));
    verifyLabel_->setWordWrap(true);
    verifyLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    chart_ = new CoverageChart(verifyGroup);
    chart_->setObjectName(QStringLiteral("chart"));
    chancesLabel_ = new QLabel(verifyGroup);
    chancesLabel_->setObjectName(QStringLiteral("chancesLabel"));
    chancesLabel_->setWordWrap(true);
    chancesLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    priceBox_ = new QDoubleSpinBox(verifyGroup);
    priceBox_->setObjectName(QStringLiteral("priceBox"));
    priceBox_->setRange(0, 1000);
    priceBox_->setDecimals(2);
    priceBox_->setSuffix(QStringLiteral(" lei"));
    priceBox_->setToolTip(QStringLiteral("Cat costa o varianta simpla: din el se face costul desfasuratei la o extragere"));
    auto* priceRow = new QHBoxLayout;
    auto* priceTitle = new QLabel(QStringLiteral("P&retul unei variante:"), verifyGroup);
    priceTitle->setBuddy(priceBox_);
    priceRow->addWidget(priceTitle);
    priceRow->addWidget(priceBox_);
    priceRow->addStretch(1);
    verifyLayout->addWidget(verifyButton_);
    verifyLayout->addWidget(verifyLabel_);
    verifyLayout->addWidget(chart_);
    verifyLayout->addLayout(priceRow);
    verifyLayout->addWidget(chancesLabel_);
    checksLayout->addWidget(verifyGroup);

    auto* drawGroup = new QGroupBox(QStringLiteral("Verifica o extragere"), checks);
    auto* drawLayout = new QGridLayout(drawGroup);
    drawEdit_ = new QLineEdit(drawGroup);
    drawEdit_->setObjectName(QStringLiteral("drawEdit"));
    drawEdit_->setPlaceholderText(QStringLiteral("de exemplu 3 8 17 30 33 44"));
    drawEdit_->setToolTip(QStringLiteral("Numerele extrase, in ordinea extragerii, despartite prin spatii sau virgule"));
    drawButton_ = new QPushButton(QStringLiteral("Verifica e&xtragerea"), drawGroup);
    drawButton_->setObjectName(QStringLiteral("drawButton"));
    drawLabel_ = new QLabel(drawGroup);
    drawLabel_->setObjectName(QStringLiteral("drawLabel"));
    drawLabel_->setWordWrap(true);
    drawErrorLabel_ = new QLabel(drawGroup);
    drawErrorLabel_->setObjectName(QStringLiteral("drawErrorLabel"));
    drawErrorLabel_->setStyleSheet(QStringLiteral("color: #c62828"));
    auto* drawTitle = new QLabel(QStringLiteral("&Numerele extrase, in ordinea extragerii:"), drawGroup);
    drawTitle->setBuddy(drawEdit_);
    drawLayout->addWidget(drawTitle, 0, 0, 1, 2);
    drawLayout->addWidget(drawEdit_, 1, 0);
    drawLayout->addWidget(drawButton_, 1, 1);
    drawLayout->addWidget(drawErrorLabel_, 2, 0, 1, 2);
    drawLayout->addWidget(drawLabel_, 3, 0, 1, 2);
    checksLayout->addWidget(drawGroup);

    auto* historyGroup = new QGroupBox(QStringLiteral("Istoricul extragerilor"), checks);
    auto* historyLayout = new QVBoxLayout(historyGroup);
    historyButton_ = new QPushButton(QStringLiteral("&Istoric din fisier..."), historyGroup);
    historyButton_->setObjectName(QStringLiteral("historyButton"));
    historyButton_->setToolTip(QStringLiteral("Cum ar fi castigat desfasurata la extragerile dintr-un fisier text sau CSV"));
    historyLabel_ = new QLabel(historyGroup);
    historyLabel_->setObjectName(QStringLiteral("historyLabel"));
    historyLabel_->setWordWrap(true);
    historyChart_ = new HistoryChart(*historyModel_, historyGroup);
    historyChart_->setObjectName(QStringLiteral("historyChart"));
    historyTable_ = new QTableView(historyGroup);
    historyTable_->setObjectName(QStringLiteral("historyTable"));
    historyTable_->setModel(historyModel_);
    historyTable_->verticalHeader()->setVisible(false);
    historyTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    historyTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    historyTable_->horizontalHeader()->setStretchLastSection(true);
    historyTable_->setMinimumHeight(160);
    historyLayout->addWidget(historyButton_);
    historyLayout->addWidget(historyLabel_);
    historyLayout->addWidget(historyChart_);
    historyLayout->addWidget(historyTable_);
    historyChart_->setVisible(false);
    historyTable_->setVisible(false);
    checksLayout->addWidget(historyGroup);
    connect(historyButton_, &QPushButton::clicked, this, &StudioWindow::historyFromDialog);
    checksLayout->addStretch(1);
    auto* scroll = new QScrollArea(split);
    scroll->setWidget(checks);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    split->addWidget(panel);
    split->addWidget(scroll);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    connect(verifyButton_, &QPushButton::clicked, this, &StudioWindow::verify);
    connect(priceBox_, &QDoubleSpinBox::valueChanged, this, [this] {
        QSettings().setValue(QStringLiteral("price"), priceBox_->value());
        if (!chancesLabel_->text().isEmpty()) {
            showChances();
        }
    });
    connect(drawButton_, &QPushButton::clicked, this, &StudioWindow::checkDraw);
    connect(drawEdit_, &QLineEdit::returnPressed, this, &StudioWindow::checkDraw);
    return split;
}

void StudioWindow::showChoices() {
    updating_ = true;
    const auto& games = wheel::games();
    gameBox_->setCurrentIndex(static_cast<int>(choices_.game - games.data()));
    for (int number = 1; number <= 49; ++number) {
        QToolButton* button = numberButtons_[static_cast<std::size_t>(number - 1)];
        button->setVisible(number <= choices_.game->highest);
        button->setChecked(std::binary_search(choices_.numbers.begin(), choices_.numbers.end(), number));
        const bool key = std::binary_search(choices_.keys.begin(), choices_.keys.end(), number);
        if (button->property("key").toBool() != key) {
            button->setProperty("key", key);
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
    }
    conditionBox_->setRange(1, choices_.game->drawn);
    conditionBox_->setValue(choices_.condition);
    prizeBox_->setRange(1, std::min(choices_.condition, choices_.game->ticketSize));
    prizeBox_->setValue(choices_.prize);
    // The game's guarantees; the one picked stays picked ("3 daca 4", the one asked most, at first).
    const QVariant picked = alsoBox_->count() > 0 ? alsoBox_->currentData() : QVariant(4 * 10 + 3);
    alsoBox_->clear();
    for (const wheel::Guarantee g : studio::possibleGuarantees(*choices_.game)) {
        alsoBox_->addItem(QString::fromStdString(studio::shortGuaranteeText(g)), g.condition * 10 + g.prize);
    }
    alsoBox_->setCurrentIndex(std::max(0, alsoBox_->findData(picked)));
    const int row = alsoList_->currentRow();
    alsoList_->clear();
    for (const wheel::Guarantee g : choices_.also) {
        alsoList_->addItem(QString::fromStdString(studio::shortGuaranteeText(g)));
    }
    alsoList_->setCurrentRow(std::min(row, alsoList_->count() - 1));
    removeGuaranteeButton_->setEnabled(!choices_.also.empty() && !busy());
    updating_ = false;
    countLabel_->setText(choices_.keys.empty()
                             ? QStringLiteral("Numere alese: %1 (cel mult 30)").arg(choices_.numbers.size())
                             : QStringLiteral("Numere alese: %1, din care %2 (cel mult 30)")
                                   .arg(choices_.numbers.size())
                                   .arg(QString::fromStdString(wheel::quantityText(
                                       static_cast<std::int64_t>(choices_.keys.size()), "cheie", "chei"))));
    QString guarantee = QString::fromStdString(
        wheel::guaranteesText(studio::parametersOf(choices_), wheel::GuaranteeWords::playersNumbers));
    if (!choices_.keys.empty()) {
        guarantee += QStringLiteral(", cand se extrag toate cheile (%1); altfel nicio garantie")
                         .arg(QString::fromStdString(wheel::joinNumbers(choices_.keys, ", ")));
    }
    guaranteeLabel_->setText(guarantee);
    choicesErrorLabel_->setText(QString::fromStdString(studio::choicesError(choices_)));
    const bool ready = studio::choicesError(choices_).empty();
    generateButton_->setEnabled(ready && !busy());
    optimizeButton_->setEnabled(ready && !busy());
}

// The wheel stays: it takes the new numbers when it can (a wheel stands for
// any numbers of its count), and is otherwise shown as made for the earlier
// choice until Genereaza or Optimizeaza replace it.
void StudioWindow::choicesChanged() {
    showChoices();
    saveSettings();
    if (studio::relabel(wheel_, choices_)) {
        setModified(true);
        clearResults();
        saveSession();
    }
    showWheel();
}

void StudioWindow::setWheel(wheel::WheelDocument wheel, bool modified, const QString& note) {
    wheel_ = std::move(wheel);
    studio::relabel(wheel_, choices_);
    clearResults();
    setModified(modified);
    saveSession();
    showWheel(note);
}

void StudioWindow::clearResults() {
    ticketModel_->setWheel(wheel_.tickets, wheel_.numbers, *wheel_.game, wheel_.keys);
    verifyLabel_->clear();
    chancesLabel_->clear();
    chart_->setCounts({}, 0);
    showHistory(true);
    drawLabel_->clear();
    drawErrorLabel_->clear();
}

void StudioWindow::showWheel(const QString& note) {
    const studio::WheelFit fit = studio::fitOf(wheel_, choices_);
    QString text;
    QString guarantee = QString::fromStdString(
        wheel::guaranteesText(wheel_.parameters, wheel::GuaranteeWords::playersNumbers));
    if (wheel_.keys != 0) {
        QStringList keys;
        for (wheel::TicketMask rest = wheel_.keys; rest != 0; rest &= rest - 1) {
            const auto position = static_cast<std::size_t>(std::countr_zero(rest));
            keys << QString::number(wheel_.numbers.empty() ? static_cast<int>(position) + 1 : wheel_.numbers[position]);
        }
        guarantee += QStringLiteral(", cand se extrag toate cheile (%1)").arg(keys.join(QStringLiteral(", ")));
    }
    const QString size = QString::fromStdString(wheel::quantityText(static_cast<std::int64_t>(wheel_.tickets.size()),
                                                                     "varianta", "variante"));
    switch (fit) {
    case studio::WheelFit::none:
        text = note;
        break;
    case studio::WheelFit::current:
        text = QStringLiteral("Desfasurata: %1, %2.").arg(size, guarantee);
        break;
    case studio::WheelFit::needsNumbers:
        text = QStringLiteral("Desfasurata: %1, %2. Pozitiile 1..%3 asteapta numerele tale: alege %3 numere si "
                              "desfasurata le ia in ordine crescatoare.")
                   .arg(size, guarantee)
                   .arg(wheel_.parameters.played);
        break;
    case studio::WheelFit::earlierChoice:
        text = QStringLiteral("Desfasurata de mai jos (%1, %2, %3, %4) este facuta pentru alegerea de dinainte; "
                              "apasa Genereaza sau Optimizeaza pentru una noua.")
                   .arg(size, QString::fromUtf8(wheel_.game->name.data(), static_cast<qsizetype>(wheel_.game->name.size())),
                        QString::fromStdString(wheel::quantityText(wheel_.parameters.played, "numar", "numere")), guarantee);
        break;
    }
    if (fit != studio::WheelFit::none && !note.isEmpty()) {
        text += u' ' + note;
    }
    wheelLabel_->setText(text);
    const bool hasWheel = !wheel_.tickets.empty();
    verifyButton_->setEnabled(hasWheel && !busy());
    drawButton_->setEnabled(hasWheel);
    for (QAction* action : {saveAction_, saveAsAction_, exportWheelAction_, exportCsvAction_, exportPdfAction_,
                            printAction_}) {
        action->setEnabled(hasWheel);
    }
}

void StudioWindow::setModified(bool modified) {
    modified_ = modified;
    updateTitle();
}

void StudioWindow::updateTitle() {
    const QString name = documentPath_.isEmpty() ? QStringLiteral("fara nume") : QFileInfo(documentPath_).fileName();
    setWindowTitle(wheel_.tickets.empty() ? programTitle : QStringLiteral("%1[*] - %2").arg(name, programTitle));
    setWindowModified(modified_);
}

void StudioWindow::generate() {
    if (busy()) {
        return;
    }
    if (const std::string error = studio::choicesError(choices_); !error.empty()) {
        choicesErrorLabel_->setText(QString::fromStdString(error));
        return;
    }
    if (!maybeSave(QStringLiteral("Genereaza inlocuieste desfasurata de acum, care nu este salvata. O salvezi?"))) {
        return;
    }
    setBusy(true);
    improveLabel_->setText(QStringLiteral("Fac desfasurata..."));
    worker_->generate(studio::parametersOf(choices_), studio::keyMask(choices_));
}

void StudioWindow::setOptimizeSeconds(int seconds) { secondsBox_->setValue(seconds); }

void StudioWindow::optimize() {
    if (busy() || !studio::choicesError(choices_).empty()) {
        return;
    }
    const wheel::CoverParameters parameters = studio::parametersOf(choices_);
    // The shown wheel is the start when it was made for these choices; the
    // search then improves it, so nothing is lost.
    const bool current = studio::fitOf(wheel_, choices_) == studio::WheelFit::current;
    if (!current && !maybeSave(QStringLiteral("Optimizeaza inlocuieste desfasurata de acum, care nu este salvata. "
                                              "O salvezi?"))) {
        return;
    }
    wheel::ImproveOptions options;
    options.seconds = secondsBox_->value();
    options.readyWheels = [](const wheel::CoverParameters& cell) { return wheel::libraryWheel(cell); };
    // Every core: the searches run below the window's priority (see
    // WheelWorker), so it still answers at once.
    options.threads = wheel::maxUsefulThreads();
    options.seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    if (const auto known = wheel::bestKnownSize(parameters); known && stopAtKnownBox_->isChecked()) {
        options.enough = static_cast<std::size_t>(*known);
    }
    optimizeProgress_->setRange(0, secondsBox_->value());
    optimizeProgress_->setValue(0);
    optimizeProgress_->setFormat(QStringLiteral("%v din %m s"));
    optimizeProgress_->setVisible(true);
    setBusy(true);
    if (current) {
        showProgress({wheel_.tickets.size(), wheel_.tickets.size(), 0});
    } else {
        improveLabel_->setText(QStringLiteral("Fac desfasurata de start..."));
    }
    worker_->optimize(parameters, studio::keyMask(choices_), current ? wheel_.tickets : std::vector<wheel::TicketMask>{},
                      options);
}

void StudioWindow::showProgress(const wheel::ImproveProgress& now) {
    QString text = QStringLiteral("Acum: %1 · la start: %2")
                       .arg(QString::fromStdString(wheel::quantityText(static_cast<std::int64_t>(now.best), "varianta", "variante")))
                       .arg(now.start);
    // The choices are locked while the search runs: they are its parameters.
    if (const auto known = wheel::bestKnownSize(studio::parametersOf(choices_))) {
        text += QStringLiteral(" · cea mai mica cunoscuta: %1").arg(*known);
    }
    const int elapsed = static_cast<int>(now.seconds);
    optimizeProgress_->setValue(std::min(elapsed, optimizeProgress_->maximum()));
    improveLabel_->setText(text + QStringLiteral(" · mai sunt %1 s").arg(std::max(0, optimizeProgress_->maximum() - elapsed)));
}

// A job's result. A wheel is checked against the parameters the job was
// started with (the choices are locked meanwhile, so they are the same).
void StudioWindow::jobFinished(const WheelWorker::Result& result) {
    setBusy(false);
    improveLabel_->clear();
    optimizeProgress_->setVisible(false);
    wheel::WheelDocument made;
    made.game = choices_.game;
    made.numbers = choices_.numbers;
    made.parameters = result.parameters;
    made.keys = result.keys;
    switch (result.job) {
    case WheelWorker::Job::open:
        opened(result);
        break;
    case WheelWorker::Job::generate:
        made.tickets = result.tickets;
        setWheel(std::move(made), true, {});
        statusBar()->showMessage(QStringLiteral("Desfasurata facuta: %1%2")
                                     .arg(QString::fromStdString(wheel::quantityText(
                                              static_cast<std::int64_t>(wheel_.tickets.size()), "varianta", "variante")),
                                          sourceText(result.source)));
        break;
    case WheelWorker::Job::optimize:
        if (!wheel::meetsKeyGuarantees(result.parameters, result.keys, result.tickets)) {
            made.tickets = result.start;
            setWheel(std::move(made), true, {});
            prompts_.message(this, QStringLiteral("Desfasurata gasita de optimizare nu respecta garantia, asa ca "
                                                  "am pastrat-o pe cea de la start (%1 variante).")
                                       .arg(result.start.size()));
            break;
        }
        made.tickets = result.tickets;
        setWheel(std::move(made), true, QStringLiteral("Optimizata de la %1 variante.").arg(result.start.size()));
        if (wheel::wheelLowerBound(result.parameters) >= static_cast<std::int64_t>(wheel_.tickets.size())) {
            improveLabel_->setText(QStringLiteral("Nu exista o desfasurata mai mica cu aceasta garantie: m-am oprit."));
        } else if (const auto known = wheel::bestKnownSize(result.parameters);
                   known && static_cast<std::size_t>(*known) >= wheel_.tickets.size()) {
            improveLabel_->setText(QStringLiteral("Am ajuns la marimea celei mai mici desfasurate publicate (%1).").arg(*known));
        }
        statusBar()->showMessage(
            QStringLiteral("Optimizare gata: %1")
                .arg(QString::fromStdString(
                    wheel::quantityText(static_cast<std::int64_t>(wheel_.tickets.size()), "varianta", "variante"))) +
            (result.built == 0 ? QString()
                               : (result.builtFromCircles
                                      ? QStringLiteral(", pornind de la una construita din cercurile unui plan inversiv (%1 variante)")
                                      : QStringLiteral(", pornind de la una construita din desfasurate mai mici (%1 variante)"))
                                     .arg(result.built)));
        break;
    }
    if (closeWhenDone_) {
        closeWhenDone_ = false;
        close();
    }
}

void StudioWindow::stopOptimizing() { worker_->stop(); }

// While a job runs, nothing that would change its parameters can be touched.
void StudioWindow::setBusy(bool busy) {
    for (QWidget* widget :
         std::initializer_list<QWidget*>{gameBox_, conditionBox_, prizeBox_, secondsBox_, clearButton_, alsoList_,
                                         alsoBox_, addGuaranteeButton_, removeGuaranteeButton_}) {
        widget->setEnabled(!busy);
    }
    for (QToolButton* button : numberButtons_) {
        button->setEnabled(!busy);
    }
    removeGuaranteeButton_->setEnabled(!busy && !choices_.also.empty());
    stopButton_->setEnabled(busy);
    verifyButton_->setEnabled(!busy && !wheel_.tickets.empty());
    const bool ready = studio::choicesError(choices_).empty();
    generateButton_->setEnabled(!busy && ready);
    optimizeButton_->setEnabled(!busy && ready);
    newAction_->setEnabled(!busy);
    openAction_->setEnabled(!busy);
}

void StudioWindow::verify() {
    if (wheel_.tickets.empty()) {
        return;
    }
    // Each guarantee in turn; the chart shows the main one.
    const std::vector<wheel::Guarantee> guarantees = wheel::guaranteesOf(wheel_.parameters);
    QStringList texts;
    wheel::GuaranteeReport main;
    for (const wheel::Guarantee g : guarantees) {
        const wheel::CoverParameters p = wheel::withOnly(wheel_.parameters, g);
        const auto report = wheel::checkKeyGuarantee(p, wheel_.keys, wheel_.tickets, 5);
        QString text = guarantees.size() > 1
                           ? QStringLiteral("%1: ").arg(QString::fromStdString(studio::shortGuaranteeText(g)))
                           : QString();
        text += QStringLiteral("Am verificat toate cele %1 combinatii de %2 dintre ale tale%3. ")
                    .arg(report.targets)
                    .arg(QString::fromStdString(wheel::quantityText(p.condition, "numar", "numere")),
                         wheel_.keys != 0 ? QStringLiteral(" care au toate cheile") : QString());
        if (report.holes == 0) {
            text += QStringLiteral("Niciun gol: garantia se respecta.");
        } else {
            QStringList holes;
            for (const wheel::TicketMask hole : report.firstHoles) {
                holes << (wheel_.numbers.empty() ? QString::fromStdString(wheel::ticketText(hole)).trimmed()
                                                 : numbersText(wheel::ticketNumbers(hole, wheel_.numbers)));
            }
            text += QStringLiteral("%1 (combinatii fara %2 pe nicio varianta), primele: %3.")
                        .arg(QString::fromStdString(wheel::quantityText(report.holes, "gol", "goluri")),
                             QString::fromStdString(wheel::quantityText(p.prize, "numar", "numere")),
                             holes.join(QStringLiteral("; ")));
        }
        texts << text;
        if (texts.size() == 1) {
            main = report;
        }
    }
    verifyLabel_->setText(texts.join(u'\n'));
    const wheel::CoverParameters& p = wheel_.parameters;
    showChances();
    chart_->setCounts({main.bestMatch.begin(), main.bestMatch.begin() + std::min(p.condition, p.drawn) + 1}, p.prize);
}

namespace {

// A chance as players say it: "1 la 13983816" when small, a share otherwise.
QString chanceText(double chance) {
    if (chance <= 0) {
        return QStringLiteral("0");
    }
    if (chance < 0.01) {
        return QStringLiteral("1 la %1").arg(static_cast<qint64>(std::llround(1 / chance)));
    }
    return QStringLiteral("%1%").arg(100 * chance, 0, 'f', chance < 0.1 ? 1 : 0);
}

} // namespace

// What the wheel wins, exactly: for each count of the player's numbers
// drawn, and at one draw of the game, with what a draw costs.
void StudioWindow::showChances() {
    if (wheel_.tickets.empty()) {
        return;
    }
    const wheel::Game& game = *wheel_.game;
    const wheel::WinChances chances = wheel::winChances(game, wheel_.parameters.played, wheel_.tickets);
    QString html = QStringLiteral("<p>Cea mai buna varianta castiga, dupa cate din numerele tale se extrag:</p>"
                                  "<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr><th>extrase dintre ale "
                                  "tale</th><th>sansa la o extragere</th>");
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        html += QStringLiteral("<th>%1</th>").arg(QString::fromStdString(wheel::categoryText(game, static_cast<int>(c))));
    }
    html += QStringLiteral("<th>fara castig</th></tr>");
    for (std::size_t k = 0; k < chances.byHits.size(); ++k) {
        html += QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"center\">%2</td>")
                    .arg(k)
                    .arg(chanceText(chances.hitChance[k]));
        for (const double chance : chances.byHits[k]) {
            html += QStringLiteral("<td align=\"center\">%1</td>").arg(chance > 0 ? QStringLiteral("%1%").arg(100 * chance, 0, 'f', 1) : QStringLiteral("-"));
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>La o extragere oarecare: ");
    QStringList perDraw;
    double any = 0;
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        perDraw << QStringLiteral("%1: %2").arg(QString::fromStdString(wheel::categoryText(game, static_cast<int>(c))),
                                                chanceText(chances.perDraw[c]));
        any += chances.perDraw[c];
    }
    const double cost = static_cast<double>(wheel_.tickets.size()) * priceBox_->value();
    html += perDraw.join(QStringLiteral("; ")) +
            QStringLiteral("; un castig oarecare: %1.</p><p>Costul la o extragere: %2 x %3 lei = <b>%4 lei</b>.</p>")
                .arg(chanceText(any))
                .arg(QString::fromStdString(wheel::quantityText(static_cast<std::int64_t>(wheel_.tickets.size()), "varianta", "variante")))
                .arg(priceBox_->value(), 0, 'f', 2)
                .arg(cost, 0, 'f', 2);
    chancesLabel_->setText(html);
}

bool StudioWindow::loadHistory(const QString& path) {
    historyFile_ = path;
    QSettings().setValue(QStringLiteral("historyFile"), path);
    return showHistory(false);
}

void StudioWindow::historyFromDialog() {
    const QString path = prompts_.openFileName(this, QStringLiteral("Extrageri din trecut"),
                                               QStringLiteral("Extrageri (*.csv *.txt);;Toate fisierele (*)"));
    if (!path.isEmpty()) {
        loadHistory(path);
    }
}

// The remembered draws against the shown wheel; `quiet` when it is only
// brought up to date (a file gone since is then just not shown).
bool StudioWindow::showHistory(bool quiet) {
    historyModel_->clear();
    historyChart_->setVisible(false);
    historyTable_->setVisible(false);
    historyLabel_->clear();
    if (historyFile_.isEmpty() || wheel_.tickets.empty()) {
        return false;
    }
    if (wheel_.numbers.empty()) {
        historyLabel_->setText(QStringLiteral("Alege intai cele %1 numere pe care le joci.").arg(wheel_.parameters.played));
        return false;
    }
    wheel::PastDraws draws;
    try {
        wheel::DrawReading reading;
        reading.strict = true;
        draws = wheel::readPastDraws(QFile::encodeName(historyFile_).toStdString(), *wheel_.game, reading,
                                     wheel::FileKinds::regularOnly);
    } catch (const wheel::WheelReadError& error) {
        if (!quiet) {
            prompts_.message(this, QStringLiteral("Nu am putut citi extragerile: %1").arg(QString::fromStdString(error.what())));
        }
        historyLabel_->setText(QStringLiteral("Extragerile din %1 nu pot fi citite.").arg(historyFile_));
        return false;
    }
    wheel::HistoryTally tally = wheel::tallyHistory(*wheel_.game, wheel_.tickets, wheel_.numbers, draws);
    QStringList totals;
    for (std::size_t c = 0; c < wheel_.game->categories.size(); ++c) {
        totals << QStringLiteral("%1: %2").arg(QString::fromStdString(wheel::categoryText(*wheel_.game, static_cast<int>(c))),
                                               QString::fromStdString(wheel::quantityText(tally.totals[c], "varianta", "variante")));
    }
    historyLabel_->setText(QStringLiteral("%1 din %2 (%3). In total: %4.")
                               .arg(QString::fromStdString(wheel::quantityText(static_cast<std::int64_t>(draws.size()),
                                                                               "extragere", "extrageri")),
                                    QFileInfo(historyFile_).fileName(),
                                    QString::fromStdString(wheel::quantityText(draws.skipped, "linie sarita", "linii sarite")),
                                    totals.join(QStringLiteral("; "))));
    historyModel_->setHistory(wheel_.game, std::move(draws), std::move(tally));
    historyChart_->setVisible(true);
    historyTable_->setVisible(true);
    historyChart_->update();
    return true;
}

void StudioWindow::checkDraw() {
    if (wheel_.tickets.empty()) {
        return;
    }
    const wheel::Game& game = *wheel_.game;
    // A rejected draw leaves no earlier result on screen.
    drawLabel_->clear();
    ticketModel_->clearDraw();
    std::string error;
    const auto draw = wheel::parseNumbers(drawEdit_->text().toStdString(), {game.drawn, game.highest}, error);
    if (!draw) {
        drawErrorLabel_->setText(sentence(error));
        return;
    }
    if (wheel_.numbers.empty()) {
        drawErrorLabel_->setText(QStringLiteral("Alege intai cele %1 numere pe care le joci.").arg(wheel_.parameters.played));
        return;
    }
    drawErrorLabel_->clear();
    const wheel::DrawResult result = wheel::checkDraw(game, wheel_.tickets, wheel_.numbers, *draw);
    QStringList wins;
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        wins << QStringLiteral("%1: %2").arg(QString::fromStdString(wheel::categoryText(game, static_cast<int>(c))))
                    .arg(result.byCategory[c]);
    }
    QStringList parts;
    for (int j = wheel_.parameters.drawn; j >= 0; --j) {
        parts << QStringLiteral("%1: %2")
                     .arg(QString::fromStdString(wheel::quantityText(j, "numar", "numere")))
                     .arg(result.byMatches[static_cast<std::size_t>(j)]);
    }
    drawLabel_->setText(QStringLiteral("Extragerea %1%2. Variante castigatoare: %3. Dupa numerele prinse: %4.")
                            .arg(numbersText(*draw),
                                 wheel::drawOrderMatters(game) ? QStringLiteral(" (in ordinea extragerii)") : QString(),
                                 wins.join(QStringLiteral(" · ")), parts.join(QStringLiteral(" · "))));
    ticketModel_->setDraw(result.matches, result.categories);
    ticketTable_->scrollToTop();
}

bool StudioWindow::saveDocument(const QString& path) {
    try {
        wheel::writeDocumentFile(wheel_, QFile::encodeName(path).toStdString());
    } catch (const wheel::WheelFileError& error) {
        prompts_.message(this, QStringLiteral("Nu am putut salva desfasurata: %1")
                                   .arg(QString::fromStdString(wheel::fileErrorText(error))));
        return false;
    }
    documentPath_ = path;
    setModified(false);
    saveSession();
    statusBar()->showMessage(QStringLiteral("Salvata in %1").arg(path));
    return true;
}

bool StudioWindow::exportWheelFile(const QString& path) {
    try {
        wheel::writeWheelFile(*wheel::wheelStateOf(wheel_.parameters, wheel_.tickets), QFile::encodeName(path).toStdString());
    } catch (const wheel::WheelFileError& error) {
        prompts_.message(this, QStringLiteral("Nu am putut scrie desfasurata: %1")
                                   .arg(QString::fromStdString(wheel::fileErrorText(error))));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Desfasurata pentru calculator scrisa in %1").arg(path));
    return true;
}

bool StudioWindow::openWheel(const QString& path) {
    if (busy() || !maybeSave(QStringLiteral("Desfasurata de acum nu este salvata. O salvezi inainte sa deschizi alta?"))) {
        return false;
    }
    setBusy(true);
    improveLabel_->setText(QStringLiteral("Citesc %1...").arg(QFileInfo(path).fileName()));
    worker_->open(path);
    return true;
}

// A file read: its wheel replaces the shown one; its game, guarantee and
// numbers become the choices. A calculator's file has no numbers: the
// player's stay, and become the wheel's if they are as many.
void StudioWindow::opened(const WheelWorker::Result& result) {
    if (!result.failure.isEmpty()) {
        prompts_.message(this, QStringLiteral("Nu am putut deschide desfasurata: %1").arg(result.failure));
        return;
    }
    const wheel::WheelDocument& document = result.document;
    const std::vector<int> leftOut = studio::selectGame(choices_, *document.game);
    if (!document.numbers.empty()) {
        choices_.numbers = document.numbers;
        choices_.keys.clear();
        for (std::size_t i = 0; i < document.numbers.size(); ++i) {
            if ((document.keys >> i) & 1u) {
                choices_.keys.push_back(document.numbers[i]);
            }
        }
    }
    choices_.condition = document.parameters.condition;
    choices_.prize = document.parameters.prize;
    choices_.also = document.parameters.also;
    showChoices();
    saveSettings();
    const bool ownDocument = wheel::isDocumentName(QFile::encodeName(result.path).toStdString()) ||
                             !document.numbers.empty();
    documentPath_ = ownDocument ? result.path : QString();
    setWheel(document, !ownDocument, QStringLiteral("Deschisa din %1.").arg(result.path));
    statusBar()->showMessage(
        leftOut.empty() || !document.numbers.empty()
            ? QStringLiteral("Deschisa din %1").arg(result.path)
            : QStringLiteral("Deschisa din %1; %2 nu %3 in %4 si revin daca alegi din nou jocul de dinainte.")
                  .arg(result.path, QString::fromStdString(wheel::joinNumbers(leftOut, ", ")),
                       leftOut.size() == 1 ? QStringLiteral("este") : QStringLiteral("sunt"),
                       QString::fromUtf8(document.game->name.data(), static_cast<qsizetype>(document.game->name.size()))));
}

bool StudioWindow::startNew() {
    if (busy() || !maybeSave(QStringLiteral("Desfasurata de acum nu este salvata. O salvezi inainte sa incepi alta?"))) {
        return false;
    }
    documentPath_.clear();
    setWheel({}, false, QStringLiteral("Alege numerele, apoi Genereaza."));
    return true;
}

// Unsaved work is saved, dropped or kept as the player answers; true when
// the caller may go on.
bool StudioWindow::maybeSave(const QString& what) {
    if (!modified_ || wheel_.tickets.empty()) {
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
    if (wheel_.tickets.empty()) {
        return false;
    }
    if (documentPath_.isEmpty()) {
        return saveAsFromDialog();
    }
    return saveDocument(documentPath_);
}

bool StudioWindow::exportCsv(const QString& path) {
    if (wheel_.numbers.empty()) {
        prompts_.message(this, QStringLiteral("Alege intai cele %1 numere pe care le joci.").arg(wheel_.parameters.played));
        return false;
    }
    const QByteArray text = QByteArray::fromStdString(wheel::wheelInNumbers(wheel_.tickets, wheel_.numbers, ","));
    QString failure;
    if (!writeSafely(path, text, failure)) {
        prompts_.message(this, QStringLiteral("Nu am putut scrie %1: %2").arg(path, failure));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("CSV scris in %1").arg(path));
    return true;
}

// Draws every page; false when the painter could not finish (a full disk, a
// printer that failed).
bool StudioWindow::paintSlips(QPagedPaintDevice& device) const {
    QPainter painter(&device);
    if (!painter.isActive()) {
        return false;
    }
    const QRect page = painter.viewport();
    const int margin = page.width() / 20;
    const QRect area = page.adjusted(margin, margin, -margin, -margin);
    QFont titleFont = painter.font();
    titleFont.setPixelSize(std::max(10, area.width() / 45));
    QFont font = titleFont;
    font.setPixelSize(std::max(8, area.width() / 55));
    QFont numbersFont = font;
    numbersFont.setBold(true);
    numbersFont.setPixelSize(font.pixelSize() * 5 / 4);
    const int columns = 3;
    const int gap = font.pixelSize();          // between boxes
    const int padding = font.pixelSize() / 2;  // inside a box
    const int boxWidth = area.width() / columns;
    const int boxHeight = font.pixelSize() * 4 + gap;
    const int titleHeight = titleFont.pixelSize() * 3;
    const int rows = std::max(1, (area.height() - titleHeight) / boxHeight);
    const std::size_t perPage = static_cast<std::size_t>(rows * columns);
    for (std::size_t first = 0; first < wheel_.tickets.size(); first += perPage) {
        if (first > 0) {
            device.newPage();
        }
        painter.setFont(titleFont);
        painter.drawText(QRect(area.left(), area.top(), area.width(), titleHeight), Qt::AlignLeft | Qt::TextWordWrap,
                         QStringLiteral("%1 variante · %2 · pagina %3")
                             .arg(wheel_.tickets.size())
                             .arg(QString::fromStdString(
                                 wheel::guaranteesText(wheel_.parameters, wheel::GuaranteeWords::playersNumbers)))
                             .arg(first / perPage + 1));
        for (std::size_t i = first; i < std::min(wheel_.tickets.size(), first + perPage); ++i) {
            const int slot = static_cast<int>(i - first);
            const QRect box(area.left() + (slot % columns) * boxWidth,
                            area.top() + titleHeight + (slot / columns) * boxHeight, boxWidth - gap, boxHeight - gap);
            painter.drawRect(box);
            const QRect inside = box.adjusted(padding, padding, -padding, -padding);
            painter.setFont(font);
            painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Varianta %1").arg(i + 1));
            painter.setFont(numbersFont);
            painter.drawText(inside, Qt::AlignLeft | Qt::AlignBottom,
                             (wheel_.numbers.empty() ? QString::fromStdString(wheel::ticketText(wheel_.tickets[i])).trimmed()
                                                    : numbersText(wheel::ticketNumbers(wheel_.tickets[i], wheel_.numbers))));
        }
    }
    return painter.end();
}

bool StudioWindow::exportPdf(const QString& path) {
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const auto pdf = renderPdf(a4, 1200, [this](QPagedPaintDevice& device) { return paintSlips(device); });
    QString failure = QStringLiteral("nu am putut desena paginile");
    if (!pdf || !writeSafely(path, *pdf, failure)) {
        prompts_.message(this, QStringLiteral("Nu am putut scrie %1: %2").arg(path, failure));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("PDF scris in %1").arg(path));
    return true;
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
    if (wheel_.tickets.empty()) {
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
    const QString proposed = documentPath_.isEmpty() ? QStringLiteral("desfasurata.roata") : documentPath_;
    writeFromDialog(QStringLiteral("Salveaza desfasurata"), proposed, QStringLiteral("Documente (*.roata)"),
                    [&](const QString& path) {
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

void StudioWindow::exportWheelFileFromDialog() {
    writeFromDialog(QStringLiteral("Exporta pentru calculator"), QStringLiteral("desfasurata.txt"),
                    QStringLiteral("Desfasurate (*.txt);;Toate fisierele (*)"),
                    [this](const QString& path) { return exportWheelFile(path); });
}

void StudioWindow::exportCsvFromDialog() {
    writeFromDialog(QStringLiteral("Exporta CSV"), QStringLiteral("desfasurata.csv"), QStringLiteral("CSV (*.csv)"),
                    [this](const QString& path) { return exportCsv(path); });
}

void StudioWindow::exportPdfFromDialog() {
    writeFromDialog(QStringLiteral("Exporta PDF"), QStringLiteral("desfasurata.pdf"), QStringLiteral("PDF (*.pdf)"),
                    [this](const QString& path) { return exportPdf(path); });
}

void StudioWindow::printWheel() {
    if (wheel_.tickets.empty()) {
        prompts_.message(this, QStringLiteral("Nu exista inca o desfasurata: apasa Genereaza."));
        return;
    }
    const PrintResult result = prompts_.print(this, [this](QPagedPaintDevice& device) { return paintSlips(device); });
    if (!result.failure.isEmpty()) {
        prompts_.message(this, result.failure);
    } else if (result.printed) {
        statusBar()->showMessage(QStringLiteral("Tiparita: %1").arg(result.where));
    }
}

void StudioWindow::loadSettings() {
    QSettings settings;
    const auto& games = wheel::games();
    const wheel::Game* game = wheel::gameByKey(settings.value(QStringLiteral("game")).toString().toStdString());
    if (game == nullptr) { // older settings: the game's index
        game = &games[settings.value(QStringLiteral("game"), 0).toInt() == 1 ? 1 : 0];
    }
    studio::selectGame(choices_, *game);
    choices_.numbers.clear();
    for (const QString& part : settings.value(QStringLiteral("numbers")).toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = part.toInt(&ok);
        if (ok) {
            studio::addNumber(choices_, number); // out of range left out; a repeat is one number
        }
    }
    choices_.condition = std::clamp(settings.value(QStringLiteral("condition"), choices_.game->drawn).toInt(), 1,
                                    choices_.game->drawn);
    choices_.prize = std::clamp(settings.value(QStringLiteral("prize"), 4).toInt(), 1,
                                std::min(choices_.condition, choices_.game->ticketSize));
    choices_.also.clear();
    for (const QString& part : settings.value(QStringLiteral("also")).toString().split(u',', Qt::SkipEmptyParts)) {
        const QStringList pair = part.split(u':');
        if (pair.size() == 2) {
            studio::addGuarantee(choices_, {pair[0].toInt(), pair[1].toInt()}); // one the game does not allow: left out
        }
    }
    for (const QString& part : settings.value(QStringLiteral("keys")).toString().split(u',', Qt::SkipEmptyParts)) {
        if (const int key = part.toInt(); !std::binary_search(choices_.keys.begin(), choices_.keys.end(), key)) {
            studio::toggleKey(choices_, key); // not chosen, or too many: left out
        }
    }
    stopAtKnownBox_->setChecked(settings.value(QStringLiteral("stopAtKnown"), true).toBool());
    priceBox_->setValue(settings.value(QStringLiteral("price"), 7.0).toDouble());
    historyFile_ = settings.value(QStringLiteral("historyFile")).toString();
    if (!restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray())) {
        // A first start: most of the screen, and never more than it.
        const QSize available = screen() ? screen()->availableSize() : QSize(980, 700);
        resize(QSize(980, 700).expandedTo(available * 0.75).boundedTo(available));
    }
}

void StudioWindow::saveSettings() {
    QSettings settings;
    settings.setValue(QStringLiteral("game"), QString::fromUtf8(choices_.game->key.data(),
                                                                static_cast<qsizetype>(choices_.game->key.size())));
    QStringList numbers;
    for (const int number : choices_.numbers) {
        numbers << QString::number(number);
    }
    settings.setValue(QStringLiteral("numbers"), numbers.join(u','));
    settings.setValue(QStringLiteral("condition"), choices_.condition);
    settings.setValue(QStringLiteral("prize"), choices_.prize);
    settings.setValue(QStringLiteral("keys"), QString::fromStdString(wheel::joinNumbers(choices_.keys, ",")));
    QStringList also;
    for (const wheel::Guarantee g : choices_.also) {
        also << QStringLiteral("%1:%2").arg(g.condition).arg(g.prize);
    }
    settings.setValue(QStringLiteral("also"), also.join(u','));
    settings.setValue(QStringLiteral("stopAtKnown"), stopAtKnownBox_->isChecked());
    settings.sync();
    // QSettings reports an access error now and then while the file is
    // fine (another QSettings of this program wrote it); what counts is
    // whether the file or its folder can be written at all.
    const QFileInfo file(settings.fileName());
    const bool writable = file.exists() ? file.isWritable() : QFileInfo(file.path()).isWritable();
    if (settings.status() == QSettings::AccessError && !writable && !settingsWarned_) {
        settingsWarned_ = true;
        prompts_.message(this, QStringLiteral("Nu pot scrie setarile in %1: alegerile tale nu vor fi tinute minte "
                                              "pana la pornirea urmatoare.")
                                   .arg(settings.fileName()));
    }
}

namespace {

// The wheel of the last session, kept in the player's data folder.
QString sessionFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/sesiune.roata");
}

} // namespace

// The wheel, its document and whether it was saved come back as they were.
void StudioWindow::loadSession() {
    QSettings settings;
    const QString path = sessionFile();
    wheel::WheelDocument last;
    if (settings.value(QStringLiteral("session/wheel"), false).toBool() && QFileInfo::exists(path)) {
        try {
            last = wheel::readWheelDocument(QFile::encodeName(path).toStdString(), wheel::FileKinds::regularOnly);
        } catch (const wheel::WheelReadError&) {
            last = {}; // a damaged session file: start without a wheel
        }
    }
    documentPath_ = last.tickets.empty() ? QString() : settings.value(QStringLiteral("session/document")).toString();
    const bool modified = !last.tickets.empty() && settings.value(QStringLiteral("session/unsaved"), false).toBool();
    setWheel(std::move(last), modified, QStringLiteral("Alege numerele, apoi Genereaza."));
    if (wheel_.tickets.empty()) {
        statusBar()->showMessage(QStringLiteral("Alege numerele, apoi Genereaza"));
    } else {
        statusBar()->showMessage(QStringLiteral("Desfasurata de data trecuta: %1%2")
                                     .arg(QString::fromStdString(wheel::quantityText(
                                              static_cast<std::int64_t>(wheel_.tickets.size()), "varianta", "variante")),
                                          modified_ ? QStringLiteral(", nesalvata") : QString()));
    }
}

void StudioWindow::saveSession() const {
    QSettings settings;
    settings.setValue(QStringLiteral("session/wheel"), !wheel_.tickets.empty());
    settings.setValue(QStringLiteral("session/document"), documentPath_);
    settings.setValue(QStringLiteral("session/unsaved"), modified_);
    if (wheel_.tickets.empty()) {
        if (sessionWriter_.joinable()) {
            sessionWriter_.join();
        }
        QFile::remove(sessionFile());
        return;
    }
    // A large wheel takes a while to write: off the window's thread, one
    // write at a time, the last one waited for when the window goes.
    if (sessionWriter_.joinable()) {
        sessionWriter_.join();
    }
    QDir().mkpath(QFileInfo(sessionFile()).path());
    sessionWriter_ = std::thread([wheel = wheel_, path = QFile::encodeName(sessionFile()).toStdString()] {
        try {
            wheel::writeDocumentFile(wheel, path);
        } catch (const wheel::WheelFileError&) {
            // The player's files are untouched; only the session is not kept.
            QSettings().setValue(QStringLiteral("session/wheel"), false);
        }
    });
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

void StudioWindow::closeEvent(QCloseEvent* event) {
    if (busy()) {
        // A search ends with its best wheel, which is then asked about.
        closeWhenDone_ = true;
        worker_->stop();
        event->ignore();
        return;
    }
    if (!maybeSave(QStringLiteral("Desfasurata nu este salvata. O salvezi inainte de iesire?"))) {
        event->ignore();
        return;
    }
    if (modified_) {
        // Discarded: the next start begins without it.
        wheel_ = {};
        modified_ = false;
        saveSession();
    }
    QSettings().setValue(QStringLiteral("geometry"), saveGeometry());
    event->accept();
}
