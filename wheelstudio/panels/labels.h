#pragma once

// The texts a panel or a dialog shows in a label of its own: named for the
// tests, wrapped within the pane; a result the player may select and copy;
// a mistake in red and a warning in orange, as the window marks them.

class QLabel;
class QWidget;

enum class LabelRole {
    words,   // wrapped
    result,  // wrapped, selectable
    error,   // wrapped, red
    warning, // wrapped, orange
};

// `parent` may be null for a label another widget takes (SidewaysArea).
QLabel* textLabel(const char* name, LabelRole role, QWidget* parent);
