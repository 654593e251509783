#include "wheelstudio/output/printing.h"

#include "wheelstudio/model/folders.h"
#include "wheelstudio/output/exports.h"
#include "wheelstudio/output/slips.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

QString printFileProposal(const QString& name) {
    return QDir(proposedFolder()).filePath(name + QStringLiteral(".pdf"));
}

PrintResult printWithDialog(QWidget* parent, const QString& name, const std::function<bool(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a file proposes the document's name in a folder that
    // exists: Qt's dialog refuses a file in a missing folder, so a default
    // there would be a dialog that fails as it is offered.
    printer.setDocName(name);
    printer.setOutputFileName(printFileProposal(name));
    printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing to a file is a PDF written as the export writes it.
        const QString path = printer.outputFileName();
        rememberFolderOf(path);
        QString failure;
        if (!writePdf(renderPdf(printer.pageLayout(), printer.resolution(), paint), path, failure)) {
            return {false, failure, {}};
        }
        return {true, {}, path};
    }
    if (!paint(printer) || printer.printerState() == QPrinter::Error) {
        return {false, QStringLiteral("Tiparirea nu a reusit."), {}};
    }
    return {true, {}, QStringLiteral("imprimanta %1").arg(printer.printerName())};
}
