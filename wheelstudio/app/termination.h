#pragma once

// The signals that ask a program to end (SIGTERM from a logout or `kill`,
// SIGHUP from a closed terminal, SIGINT from Ctrl-C) turned into a call on
// the Qt thread, where the program can end as it ends when asked from its
// menu. A signal handler may do next to nothing; it writes one byte to a
// socket the event loop watches.

#include <functional>

class QObject;

// Calls `end` in `context`'s thread for each of those signals from now on.
// False, and the signals keep their default action, when the socket cannot
// be made.
bool onTerminationSignals(QObject* context, std::function<void()> end);
