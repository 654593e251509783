#include "wheelstudio/dialogs/guidedialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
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
    // A page of reading on any screen the window opens on, never past it.
    const QSize room = screen() != nullptr ? screen()->availableSize() : QSize(800, 600);
    resize(QSize(760, 900).boundedTo(room * 9 / 10));
}
