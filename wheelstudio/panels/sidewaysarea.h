#pragma once

// A wide table (rich text that cannot wrap below its columns) scrolled
// sideways on its own: the pane around it then keeps the width of its view
// and every text beside the table wraps there, instead of the whole pane
// running off to the right for one table.

#include <QScrollArea>

class QLabel;

class SidewaysArea final : public QScrollArea {
public:
    // Takes `content` (usually a QLabel with a table) as its widget.
    explicit SidewaysArea(QWidget* content, QWidget* parent = nullptr);

    // As tall as the content, plus the scroll bar when the content is wider
    // than the view; as narrow as anything.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // To call after the content changed: the height follows it.
    void contentChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int neededHeight() const;
};
