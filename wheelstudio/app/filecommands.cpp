// The window's Fisier menu: new, open, save, save as, the exports, past
// draws from a file and printing, each asking about unsaved work where it
// would drop it, and saying in the status bar what it did.

#include "studiowindow.h"

#include "historypanel.h"
#include "session.h"
#include "slips.h"
#include "studiocontroller.h"
#include "studiodocument.h"

#include "wheels/core/text.h"
#include "wheels/files/wheelread.h"

#include <QFileInfo>
#include <QStatusBar>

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
    document_->clear(firstNote());
    document_->forgetSetAside();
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
    // Read for the shown wheel's game (the choices' but for a wheel made for an earlier choice).
    historyGame_ = gameKey(document_->hasWheel() ? *document_->wheel().game : *document_->choices().game);
    StudioSession::setHistoryGame(historyGame_);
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
