#pragma once

class QApplication;

// Starting a Qt Widgets program the way a Linux desktop user expects:
// SIGPIPE ignored (a pipe whose reader went away is a failed write, not the
// end of the program), SIGXFSZ too (a save past the file-size limit is a
// failed write, EFBIG); on the session's own display unless QT_QPA_PLATFORM
// chooses one: natively on Wayland in a Wayland session (WAYLAND_DISPLAY or
// XDG_SESSION_TYPE=wayland, with Qt's Wayland plugin installed), through X11
// where there is only DISPLAY; and no platform at all (no display, one that
// does not answer) ending in one line on standard error, in Romanian, and
// exit code 1 instead of Qt's abort with a core dump; so does an X server or
// a Wayland compositor that goes away later. Messages Qt gives while starting are held back and shown once it has
// started. `program` names the program in that line.
// Qt's own dialogs, buttons and menus (file and print dialogs, message-box
// buttons, the edit fields' context menu) are then in Romanian, whatever
// the desktop's language: the programs' own texts are.
QApplication* startApplication(int& argc, char** argv, const char* program);

// Puts Qt's own texts in Romanian (done by startApplication), the file
// dialogs' sizes and dates too (filedetails.h); false when the built-in
// translation cannot be loaded.
bool installRomanianTranslation(QApplication& application);
