#include "wheelstudio/dialogs/guidedialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

QString guideMarkdown() {
    QFile file(QStringLiteral(":/ghid/ghid.md"));
    // Built in with the program: a missing resource is a build mistake.
    const bool opened = file.open(QIODevice::ReadOnly);
    Q_ASSERT(opened);
    return opened ? QString::fromUtf8(file.readAll()) : QString();
}

GuideDialog::GuideDialog(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Ghid"));
    browser_->setObjectName(QStringLiteral("guideBrowser"));
    // The guide names no file to follow: a link would lead nowhere inside the program.
    browser_->setOpenLinks(false);
    browser_->setMarkdown(guideMarkdown());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Inchide"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addWidget(buttons);
    // A page of reading; on a smaller screen the program fits it to the
    // screen as it does every window (wheelstudio/app/screenfit.h).
    resize(760, 900);
}
