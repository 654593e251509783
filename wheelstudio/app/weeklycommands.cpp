// What players do every week: the one-page summary to keep (a PDF or a
// printed page, summary.h), the shown wheel compared with the library's or
// another document (comparisondialog.h), and the last few draws checked at
// once (drawscheckdialog.h, from the checks' panel). Each needs a wheel.

#include "wheelstudio/app/studiowindow.h"

#include "wheelstudio/dialogs/comparisondialog.h"
#include "wheelstudio/dialogs/drawscheckdialog.h"
#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/output/exports.h"
#include "wheelstudio/output/summary.h"
#include "wheelstudio/panels/checkspanel.h"

#include <QAction>
#include <QMenu>

void StudioWindow::addWeeklyCommands(QMenu* file) {
    QAction* summaryPdf = file->addAction(QStringLiteral("&Rezumat PDF..."));
    summaryPdf->setObjectName(QStringLiteral("summaryPdfAction"));
    summaryPdf->setToolTip(QStringLiteral("O pagina de pastrat: jocul, numerele, garantia, costul, sansele"));
    connect(summaryPdf, &QAction::triggered, this, [this] {
        writeFromDialog(QStringLiteral("Rezumat PDF"), document_->exportName(QStringLiteral("-rezumat.pdf")),
                        QStringLiteral("PDF (*.pdf)"), [this](const QString& path) {
                            QString failure;
                            return reportOutcome(writePdf(::summaryPdf(document_->wheel()), path, failure),
                                                 QStringLiteral("Rezumatul scris in %1").arg(path), failure);
                        });
    });
    QAction* summaryPrint = file->addAction(QStringLiteral("Tipareste re&zumatul..."));
    summaryPrint->setObjectName(QStringLiteral("summaryPrintAction"));
    connect(summaryPrint, &QAction::triggered, this, [this] {
        if (!document_->hasWheel()) {
            prompts_.message(this, noWheelYetText());
            return;
        }
        const PrintResult result = prompts_.print(this, document_->baseName() + QStringLiteral("-rezumat"),
                                                  [this](QPagedPaintDevice& device) {
                                                      return paintSummaryPage(device, document_->wheel());
                                                  });
        if (!result.failure.isEmpty()) {
            prompts_.message(this, result.failure);
        } else if (result.printed) {
            say(QStringLiteral("Rezumatul tiparit: %1").arg(result.where));
        }
    });
    file->addSeparator();
    QAction* compare = file->addAction(QStringLiteral("Co&mpara cu..."));
    compare->setObjectName(QStringLiteral("compareAction"));
    compare->setToolTip(QStringLiteral("Desfasurata ta langa cea din biblioteca sau langa alt document"));
    connect(compare, &QAction::triggered, this, [this] {
        if (!document_->hasWheel()) {
            prompts_.message(this, noWheelYetText());
            return;
        }
        auto* dialog = new ComparisonDialog(*document_, prompts_, this);
        dialog->setObjectName(QStringLiteral("comparisonDialog"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::finished, this, [this] { showStatus({}); }); // what the library's look-up met
        dialog->open();
    });
    const auto enable = [=, this] {
        for (QAction* action : {summaryPdf, summaryPrint, compare}) {
            action->setEnabled(document_->hasWheel());
        }
    };
    connect(document_, &StudioDocument::wheelChanged, this, enable);
    enable();

}

// One dialog a window, kept with what was typed in it; it follows the
// document while it stays open beside the window.
void StudioWindow::checkSeveralDraws() {
    auto* dialog = findChild<DrawsCheckDialog*>(QStringLiteral("drawsCheckDialog"));
    if (dialog == nullptr) {
        dialog = new DrawsCheckDialog(*document_, this);
        dialog->setObjectName(QStringLiteral("drawsCheckDialog"));
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
