#include "wheelstudio/app/prompts.h"

#include "wheelstudio/model/folders.h"
#include "wheelstudio/model/texts.h"
#include "wheelstudio/output/printing.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString remembered(const QString& path) {
    rememberFolderOf(path);
    return path;
}

} // namespace

QString DialogStudioPrompts::openFileName(QWidget* parent, const QString& title, const QString& filter) {
    return openFileNameIn(parent, title, filter, proposedFolder());
}

QString DialogStudioPrompts::openFileNameIn(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& folder) {
    return remembered(QFileDialog::getOpenFileName(parent, title, folder, filter));
}

QString DialogStudioPrompts::saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                          const QString& filter) {
    // A proposal in a folder gone since starts in one that exists, with its name.
    const QFileInfo file(proposed);
    const QString start = file.isAbsolute() && file.dir().exists() ? proposed : proposedFolder() + u'/' + file.fileName();
    return remembered(QFileDialog::getSaveFileName(parent, title, start, filter));
}

void DialogStudioPrompts::message(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, programTitle, text);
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

OverwriteChoice DialogStudioPrompts::askToOverwrite(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, programTitle, text, QMessageBox::NoButton, parent);
    QPushButton* overwrite = box.addButton(QStringLiteral("&Suprascrie"), QMessageBox::DestructiveRole);
    QPushButton* saveAs = box.addButton(QStringLiteral("Salveaza &ca..."), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Inapoi"), QMessageBox::RejectRole);
    box.setDefaultButton(saveAs); // a slip of Enter loses nothing
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite) {
        return OverwriteChoice::overwrite;
    }
    return box.clickedButton() == saveAs ? OverwriteChoice::saveAs : OverwriteChoice::cancel;
}

bool DialogStudioPrompts::confirm(QWidget* parent, const QString& text, const QString& yes) {
    QMessageBox box(QMessageBox::Warning, programTitle, text, QMessageBox::NoButton, parent);
    QPushButton* go = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* back = box.addButton(QStringLiteral("&Inapoi"), QMessageBox::RejectRole);
    box.setDefaultButton(back); // a slip of Enter costs nothing
    box.setEscapeButton(back);
    box.exec();
    return box.clickedButton() == go;
}

PrintResult DialogStudioPrompts::print(QWidget* parent, const QString& name,
                                       const std::function<bool(QPagedPaintDevice&)>& paint) {
    return printWithDialog(parent, name, paint);
}
