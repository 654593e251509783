// The window's "Buget si biblioteca" menu: what a budget buys (budgetdialog.h) and the
// library of ready-made wheels (librarydialog.h). Each dialog works on a
// copy of the choices; what the player takes comes back through the
// document, as a click on the grid would, after asking about unsaved work
// where it replaces the wheel and about the player's numbers it leaves out;
// Editare > Anuleaza puts back what a take replaced.

#include "wheelstudio/app/studiowindow.h"

#include "wheelstudio/dialogs/budgetdialog.h"
#include "wheelstudio/dialogs/librarydialog.h"
#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"

#include "wheels/player/games/numbers.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <optional>
#include <utility>

namespace {

// A take, done already when pushed: undo puts back the state before it,
// redo the state the undo found (the take and whatever followed it), so
// that going back and forth loses nothing.
class TakeCommand final : public QUndoCommand {
public:
    TakeCommand(StudioDocument& document, StudioDocument::State before, const QString& text)
        : QUndoCommand(text), document_(document), before_(std::move(before)) {}

    void undo() override {
        after_ = document_.state();
        document_.restore(before_, QStringLiteral("Inapoi la ce era inainte de %1.").arg(text()));
    }
    void redo() override {
        if (after_) {
            document_.restore(*after_, QStringLiteral("Refacuta %1.").arg(text()));
        }
    }

private:
    StudioDocument& document_;
    StudioDocument::State before_;
    std::optional<StudioDocument::State> after_; // none until undone
};

} // namespace

bool StudioWindow::takeChoices(const studio::Choices& choices, const wheel::WheelDocument* wheel, const QString& what) {
    // The numbers a take keeps are the lowest, as wheeltool's budget keeps
    // them; those over another game's highest are set aside by the switch,
    // and said too.
    QString left = sentenceText(wheel::leftOutText(document_->choices().numbers, choices.numbers));
    if (!left.isEmpty()) {
        if (!prompts_.confirm(this, QStringLiteral("%1. Le poti aduce inapoi cu Editare > Anuleaza. Iei desfasurata?").arg(left),
                              QStringLiteral("&Ia-o"))) {
            return false;
        }
        left = QStringLiteral(" %1 (Editare > Anuleaza le aduce inapoi).").arg(left);
    }
    StudioDocument::State before = document_->state();
    document_->setChoices(choices);
    if (wheel != nullptr) {
        document_->setWheel(*wheel, {}, true, QStringLiteral("Luata din biblioteca."));
        say(QStringLiteral("Luata din biblioteca.") + left);
    } else {
        takenNote_ = left; // said with the wheel made for it
    }
    undoStack_->push(new TakeCommand(*document_, std::move(before), what));
    return true;
}

void StudioWindow::updateUndo() {
    const bool idle = !busy();
    undoAction_->setEnabled(idle && undoStack_->canUndo());
    redoAction_->setEnabled(idle && undoStack_->canRedo());
    undoAction_->setText(undoStack_->canUndo() ? QStringLiteral("&Anuleaza %1").arg(undoStack_->undoText())
                                               : QStringLiteral("&Anuleaza"));
    redoAction_->setText(undoStack_->canRedo() ? QStringLiteral("&Refa %1").arg(undoStack_->redoText())
                                               : QStringLiteral("&Refa"));
}

void StudioWindow::buildToolsMenu() {
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Buget si biblioteca"));
    QAction* budget = tools->addAction(QStringLiteral("Ce cumpara &bugetul..."));
    budget->setObjectName(QStringLiteral("budgetAction"));
    connect(budget, &QAction::triggered, this, [this] {
        auto* dialog = new BudgetDialog(document_->choices(), document_->price(*document_->choices().game), this);
        dialog->setObjectName(QStringLiteral("budgetDialog"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &BudgetDialog::chosen, this, [this](const studio::Choices& choices) {
            if (!busy() && takeChoices(choices, nullptr, QStringLiteral("luarea din buget"))) {
                generate(); // asks about unsaved work and a costly wheel itself
                if (!busy() && !takenNote_.isEmpty()) { // no wheel made: said now
                    say(std::exchange(takenNote_, QString()).trimmed());
                }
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
            takeChoices(taken.choices, &taken.wheel, QStringLiteral("luarea din biblioteca"));
        });
        connect(dialog, &QDialog::finished, this, [this] { showStatus({}); });
        dialog->open();
    });
}
