#include "streams.h"
#include "wheeltool.h"

#include <csignal>
#include <iostream>

#include <unistd.h>

int main(int argc, char** argv) {
    // A reader that stops early (| head) makes writes fail with EPIPE
    // rather than end the program at once: improve then still has its wheel
    // to rescue, and a listing ends quietly below.
    std::signal(SIGPIPE, SIG_IGN);
    // So is a write past the file-size limit (ulimit -f): EFBIG, reported
    // like a full disk, with a found wheel rescued, instead of the end of
    // the program with nothing said and the wheel lost.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const int code = runWheelTool({argv + 1, argv + argc}, std::cout, std::cerr,
                                   ToolTerminal{::isatty(STDERR_FILENO) == 1, STDOUT_FILENO, &std::cin});
    std::cout.flush();
    bool written = static_cast<bool>(std::cout);
    // A reader that has read what it wanted and gone is no failure: the
    // command's own result stands and nothing is said, as seq or cat end
    // under "| head" (improve, which holds a found wheel, has kept it in a
    // file of its own and said where, and fails).
    if (!written && wheeltool::readerHasGone(STDOUT_FILENO)) {
        written = true;
    } else if (!written && code != exitUsage) {
        // A failed command has said what failed (improve's rescue of its wheel too).
        std::cerr << "wheeltool: nu pot scrie la iesirea standard\n";
    }
    // Under the disposition the program was started with: a signal its
    // parent had ignored (a background job's SIGINT) stays ignored.
    if (const int signal = endingSignal()) {
        std::raise(signal);
    }
    return written ? code : exitUsage;
}
