#include "wheelstudio/panels/sidewaysarea.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

SidewaysArea::SidewaysArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int SidewaysArea::neededHeight() const {
    const auto* label = qobject_cast<const QLabel*>(widget());
    if (widget() == nullptr || widget()->isHidden() || (label != nullptr && label->text().isEmpty())) {
        return 0;
    }
    // The content is laid out as wide as the view, or as its least width
    // when that is more (and then scrolled).
    const int least = widget()->minimumSizeHint().width();
    const int width = std::max(viewport()->width(), least);
    const int height =
        std::max(0, widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : widget()->sizeHint().height());
    const bool sideways = least > viewport()->width();
    return height + (sideways ? horizontalScrollBar()->sizeHint().height() : 0);
}

QSize SidewaysArea::sizeHint() const { return {100, neededHeight()}; }

QSize SidewaysArea::minimumSizeHint() const { return {50, neededHeight()}; }

void SidewaysArea::contentChanged() {
    setFixedHeight(neededHeight());
    updateGeometry();
}

void SidewaysArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Wider or narrower, the scroll bar may come or go.
    if (height() != neededHeight()) {
        setFixedHeight(neededHeight());
    }
}
