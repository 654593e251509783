// The window's Fisier menu: new, open, save, save as, the exports, past
// draws from a file and printing, each asking about unsaved work where it
// would drop it, and saying in the status bar what it did.

#include "wheelstudio/app/studiowindow.h"

#include "wheelstudio/model/folders.h"
#include "wheelstudio/model/studiocontroller.h"
#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/output/exports.h"
#include "wheelstudio/output/slips.h"
#include "wheelstudio/panels/historypanel.h"

#include <QFileInfo>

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

// A failure said in a message, a success in the status bar; true when done.
bool StudioWindow::reportOutcome(bool done, const QString& status, const QString& failure) {
    if (done) {
        say(status);
    } else {
        prompts_.message(this, failure);
    }
    return done;
}

// A save over the document's own file writes only over what the window
// read or wrote there: a file changed since (another program, another
// window, or another folder's file of that name in an older session) is
// somebody's work, and is asked about first.
bool StudioWindow::saveDocument(const QString& path) {
    const bool unchanged = document_->isSavedIn(path);
    if (!unchanged && !document_->filePath().isEmpty() && ::documentPath(path) == document_->filePath()) {
        QString question;
        switch (document_->fileState()) {
        case FileState::same: break;
        case FileState::changed:
            question = QStringLiteral("Fisierul %1 s-a schimbat de cand desfasurata a fost deschisa sau salvata in el: "
                                      "acum tine altceva, poate munca altcuiva. Il suprascrii cu desfasurata de acum?");
            break;
        case FileState::missing:
            question = QStringLiteral("Fisierul %1 nu mai este acolo: a fost mutat sau sters de cand desfasurata a fost "
                                      "deschisa sau salvata in el. O scrii din nou acolo?");
            break;
        case FileState::unknown:
            question = QStringLiteral("Nu stiu daca fisierul %1 mai tine desfasurata deschisa (sesiunea unei versiuni "
                                      "mai vechi nu o spune). Il suprascrii cu desfasurata de acum?");
            break;
        }
        if (!question.isEmpty()) {
            switch (prompts_.askToOverwrite(this, question.arg(document_->filePath()))) {
            case OverwriteChoice::overwrite: break;
            case OverwriteChoice::saveAs: return saveAsFromDialog();
            case OverwriteChoice::cancel: return false;
            }
        }
    }
    return reportOutcome(document_->save(path),
                         unchanged ? QStringLiteral("Nicio schimbare de salvat in %1").arg(path)
                                   : QStringLiteral("Salvata in %1").arg(path),
                         document_->errorString());
}

bool StudioWindow::exportWheelFile(const QString& path) {
    QString failure;
    return reportOutcome(::exportWheelFile(document_->wheel(), path, failure),
                         QStringLiteral("Desfasurata pentru calculator scrisa in %1").arg(path), failure);
}

bool StudioWindow::exportCsv(const QString& path) {
    QString failure;
    return reportOutcome(::exportCsv(document_->wheel(), path, failure), QStringLiteral("CSV scris in %1").arg(path), failure);
}

bool StudioWindow::exportPdf(const QString& path) {
    QString failure;
    return reportOutcome(::exportPdf(document_->wheel(), path, failure), QStringLiteral("PDF scris in %1").arg(path), failure);
}

// The file becomes the chosen game's draws: the history shows those.
void StudioWindow::loadHistory(const QString& path) { historyPanel_->load(path); }

bool StudioWindow::readingDraws() const { return controller_->countingDraws(); }

void StudioWindow::historyFromDialog() {
    const QString path = prompts_.openFileName(this, QStringLiteral("Extrageri din trecut"),
                                               QStringLiteral("Extrageri (*.csv *.txt);;Toate fisierele (*)"));
    if (!path.isEmpty()) {
        loadHistory(path);
    }
}

void StudioWindow::openFromDialog() {
    const QString path = prompts_.openFileNameIn(
        this, QStringLiteral("Deschide o desfasurata"),
        QStringLiteral("Desfasurate (*.roata *.txt);;Documente (*.roata);;Ale calculatorului (*.txt);;Toate fisierele (*)"),
        documentFolder(documentPath()));
    if (!path.isEmpty()) {
        openWheel(path);
    }
}

// Asks for a file name for the wheel and hands it to `write`; says so, once,
// when there is no wheel yet.
void StudioWindow::writeFromDialog(const QString& title, const QString& proposed, const QString& filter,
                                   const std::function<bool(const QString&)>& write) {
    if (!document_->hasWheel()) {
        prompts_.message(this, noWheelYetText());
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
                            name += qText(wheel::documentExtension);
                        }
                        saved = saveDocument(name);
                        return saved;
                    });
    return saved;
}

void StudioWindow::printWheel() {
    if (!document_->hasWheel()) {
        prompts_.message(this, noWheelYetText());
        return;
    }
    const PrintResult result = prompts_.print(this, document_->baseName(), [this](QPagedPaintDevice& device) {
        return paintSlips(device, document_->wheel());
    });
    if (!result.failure.isEmpty()) {
        prompts_.message(this, result.failure);
    } else if (result.printed) {
        say(QStringLiteral("Tiparita: %1").arg(result.where));
    }
}
