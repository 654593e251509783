#include "wheelstudio/panels/scrollguard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class ScrollGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    // Ignored and kept from the box: Qt then hands the wheel to its parents,
    // up to the scroll area.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel && watched->isWidgetType() && !static_cast<QWidget*>(watched)->hasFocus()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void scrollPagesNotValues(QWidget* root) {
    auto* guard = new ScrollGuard(root);
    const auto protect = [guard](QWidget* box) {
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(guard);
    };
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>()) {
        protect(box);
    }
    for (QComboBox* box : root->findChildren<QComboBox*>()) {
        protect(box);
    }
}
