#pragma once

// Every window and dialog of the program fits the screen it opens on: its
// frame (the desktop's title bar and borders) within the screen's available
// geometry (less the desktop's panels), at any size and scale, so that no
// button is out of reach and no status line below the screen.
//
// One mechanism for every top-level widget, those written later included:
// an application-wide event filter fits each one as it is shown, after its
// own show event has settled its size and before the desktop maps it, and
// again when the desktop gives it a frame other than the one it was fitted
// with (a window manager decorates a window only once it is mapped). Until a
// window's own frame is known, the widest frame of the program's other
// windows stands for it. A message box whose text is taller than the screen
// shows its text in a scrolled pane. Menus, tool tips and other pop-ups are
// Qt's to place; a maximized or full-screen window is the desktop's.

class QApplication;
class QWidget;

// Fits the top-level `window` now: no larger than its screen's available
// geometry less its frame (never below its minimum size), and moved so that
// its frame is inside that geometry. Nothing changes for a window that fits.
void fitToScreen(QWidget& window);

// From now on every window and dialog of `application` is fitted as it is
// shown, and when the desktop gives it its frame. Installed once; later
// calls do nothing.
void fitWindowsToTheirScreens(QApplication& application);
