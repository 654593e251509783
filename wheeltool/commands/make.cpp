// wheeltool make: the greedy's wheel for a guarantee, with keys and further
// guarantees, written as the writer says.

#include "commands.h"

#include "wheels/search/keysearch.h"

#include <chrono>
#include <ostream>

namespace wheeltool {

// Builds a wheel with the greedy and hands it to the writer, whose result becomes the exit code.
// The parameters, further guarantees and keys are settled and the writer prepared before the
// build, so a request refused there costs no computation.
int runMake(Tool& tool, const Arguments& arguments) {
    if (arguments.operands.size() != 4) {
        throw UsageError("make cere EXTRASE JUCATE CONDITIE CASTIG, de exemplu: wheeltool make 6 12 5 4");
    }
    wheel::CoverParameters p = parametersOf(arguments.operands);
    addFurtherGuarantees(arguments, p);
    const wheel::TicketMask keys = arguments.has("--key") ? keysOf(*arguments.value("--key"), p) : 0;
    tool.writer.prepare(arguments, p);
    const auto started = std::chrono::steady_clock::now();
    auto lastShown = started;
    const auto tickets = wheel::makeKeyWheel(p, keys, [&](std::int64_t covered, std::int64_t total) {
        const auto now = std::chrono::steady_clock::now();
        // More than 100 ms must pass between updates, so a short build prints none.
        if (tool.terminal.showProgress && now - lastShown > std::chrono::milliseconds(100)) {
            lastShown = now;
            tool.err << "\rcalculez: " << covered * 100 / total << "% din combinari acoperite" << std::flush;
        }
    });
    // `lastShown` still equals `started` if no progress was printed, and then there is nothing to
    // erase.
    if (tool.terminal.showProgress && lastShown != started) {
        tool.err << "\r\033[K" << std::flush;
    }
    return tool.writer.write(p, tickets, keys, {}, arguments, false);
}

} // namespace wheeltool
