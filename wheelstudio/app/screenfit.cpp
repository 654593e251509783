#include "wheelstudio/app/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QMargins>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The frame round a top-level widget as Qt knows it now: none before the
// desktop has said.
QMargins ownFrame(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Its own frame once known; until then the widest of the program's other
// shown windows, which the same desktop decorates alike.
QMargins frameOf(const QWidget& window) {
    QMargins frame = ownFrame(window);
    if (!frame.isNull()) {
        return frame;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible()) {
            const QMargins theirs = ownFrame(*other);
            frame = QMargins(std::max(frame.left(), theirs.left()), std::max(frame.top(), theirs.top()),
                             std::max(frame.right(), theirs.right()), std::max(frame.bottom(), theirs.bottom()));
        }
    }
    return frame;
}

// Windows the program places itself: not menus, tool tips or splashes.
bool placedByUs(const QWidget& widget) {
    if (!widget.isWindow()) {
        return false;
    }
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

// A message box sizes itself to its text (on its show and every layout
// request), never to the screen: a text that would make it taller than
// `room` goes into a scrolled pane, so that the box, its buttons under the
// text, fits. Its label keeps its width and wraps as before.
void scrollLongText(QMessageBox& box, int room) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int index = label != nullptr && grid != nullptr ? grid->indexOf(label) : -1;
    if (index < 0) {
        return; // a box laid out otherwise, or scrolled already
    }
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    const int others = box.height() - label->height(); // the buttons, the margins
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("messageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int width = label->width() + scroll->verticalScrollBar()->sizeHint().width();
    grid->removeWidget(label);
    scroll->setWidget(label);
    scroll->setFixedSize(width, std::max(4 * label->fontMetrics().height(), room - others));
    grid->addWidget(scroll, row, column, rows, columns);
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&box, &request); // the box takes its size from its layout now
}

class ScreenFit final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            // The window's show event comes after the widget's, which has
            // settled the widget's size (a message box's to its text), and
            // before the desktop maps it.
            if (watched->isWindowType() && !event->spontaneous()) {
                if (QWidget* widget = widgetOf(static_cast<QWindow*>(watched)); widget != nullptr && placedByUs(*widget)) {
                    fit(*widget);
                }
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // A window manager decorates a window once it is mapped: fitted
            // with the frame it has now, unless the player has placed it
            // since (the frame is the same then).
            if (auto it = fitted_.find(watched); it != fitted_.end()) {
                auto* widget = static_cast<QWidget*>(watched);
                if (ownFrame(*widget) != *it) {
                    QTimer::singleShot(0, widget, [this, widget] { fit(*widget); });
                }
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static QWidget* widgetOf(const QWindow* window) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window) {
                return widget;
            }
        }
        return nullptr;
    }

    void fit(QWidget& widget) {
        if (!widget.isVisible()) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(&widget); box != nullptr && widget.screen() != nullptr) {
            const int room = widget.screen()->availableGeometry().height() - frameOf(widget).top() - frameOf(widget).bottom();
            if (widget.height() > room) {
                scrollLongText(*box, room);
            }
        }
        fitToScreen(widget);
        if (!fitted_.contains(&widget)) {
            connect(&widget, &QObject::destroyed, this, [this](QObject* gone) { fitted_.remove(gone); });
        }
        fitted_.insert(&widget, ownFrame(widget));
    }

    QHash<const QObject*, QMargins> fitted_; // each window fitted, with the frame it had then
};

} // namespace

void fitToScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (!window.isWindow() || screen == nullptr || window.isMaximized() || window.isFullScreen() || window.isMinimized()) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize size = window.size().boundedTo(available.marginsRemoved(frame).size()).expandedTo(window.minimumSize());
    // The frame's place, inside the available geometry; at its top left
    // when even the smallest window is larger.
    QRect outer(window.geometry().topLeft() - QPoint(frame.left(), frame.top()), size.grownBy(frame));
    outer.moveLeft(std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width())));
    outer.moveTop(std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height())));
    const QRect inner = outer.marginsRemoved(frame);
    if (inner != window.geometry()) {
        window.setGeometry(inner);
    }
}

void fitWindowsToTheirScreens(QApplication& application) {
    // By name: a class without a meta-object of its own would match any child.
    const QString name = QStringLiteral("screenFit");
    if (application.findChild<QObject*>(name, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* fit = new ScreenFit(&application);
        fit->setObjectName(name);
        application.installEventFilter(fit);
    }
}
