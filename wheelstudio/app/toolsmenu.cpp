// The window's "Buget si biblioteca" menu: what a budget buys (budgetdialog.h) and the
// library of ready-made wheels (librarydialog.h). Each dialog works on a
// copy of the choices; what the player takes comes back through the
// document, as a click on the grid would, after asking about unsaved work
// where it replaces the wheel.

#include "wheelstudio/app/studiowindow.h"

#include "wheelstudio/dialogs/budgetdialog.h"
#include "wheelstudio/dialogs/librarydialog.h"
#include "wheelstudio/model/studiodocument.h"

#include <QMenu>
#include <QMenuBar>

void StudioWindow::buildToolsMenu() {
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Buget si biblioteca"));
    QAction* budget = tools->addAction(QStringLiteral("Ce cumpara &bugetul..."));
    budget->setObjectName(QStringLiteral("budgetAction"));
    connect(budget, &QAction::triggered, this, [this] {
        auto* dialog = new BudgetDialog(document_->choices(), document_->price(*document_->choices().game), this);
        dialog->setObjectName(QStringLiteral("budgetDialog"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &BudgetDialog::chosen, this, [this](const studio::Choices& choices) {
            if (!busy()) {
                document_->setChoices(choices);
                generate(); // asks about unsaved work and a costly wheel itself
            }
        });
        connect(dialog, &QDialog::finished, this, [this] { showStatus({}); }); // what its look-ups met
        dialog->open();
    });
    QAction* library = tools->addAction(QStringLiteral("Biblioteca de &desfasurate..."));
    library->setObjectName(QStringLiteral("libraryAction"));
    connect(library, &QAction::triggered, this, [this] {
        auto* dialog = new LibraryDialog(document_->choices(), document_->prices(), this);
        dialog->setObjectName(QStringLiteral("libraryDialog"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &LibraryDialog::taken, this, [this](const TakenWheel& taken) {
            if (busy() || !maybeSave(QStringLiteral("Desfasurata de acum nu este salvata. O salvezi inainte sa iei "
                                                    "una din biblioteca?"))) {
                return;
            }
            document_->setChoices(taken.choices);
            document_->setWheel(taken.wheel, {}, true, QStringLiteral("Luata din biblioteca."));
        });
        connect(dialog, &QDialog::finished, this, [this] { showStatus({}); });
        dialog->open();
    });
}
