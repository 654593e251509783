#pragma once

// Spin boxes and combo boxes inside scrolled panels take the mouse wheel
// only once the player has clicked or tabbed into them: scrolling the page
// over one scrolls the page and never changes a price or a guarantee behind
// the player's back.

class QWidget;

// Every spin box and combo box under `root` (as it is now) gets the focus
// only from a click or Tab, and passes the mouse wheel on to what holds it
// (the scrolled panel) while it has no focus.
void scrollPagesNotValues(QWidget* root);
