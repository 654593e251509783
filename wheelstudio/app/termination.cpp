/*
 * Carries a signal from its handler to the Qt event loop through a socket pair, made and watched
 * before the handlers are installed.
 */
#include "wheelstudio/app/termination.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalSockets[2] = {-1, -1}; // [0] written by the handler, [1] read by the event loop

void signalled(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1); // full: one is pending already
}

} // namespace

bool onTerminationSignals(QObject* context, std::function<void()> end) {
    // Non-blocking, so that neither a full socket stalls the handler nor an empty one the read
    // loop below.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0) {
        return false;
    }
    auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [end = std::move(end)] {
        char bytes[16];
        // Drained first: three signals already waiting leave three bytes but make one call.
        while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
        }
        end();
    });
    struct sigaction action {};
    action.sa_handler = signalled;
    sigemptyset(&action.sa_mask);
    // Many system calls a signal interrupts then resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(signal, &action, nullptr);
    }
    return true;
}
