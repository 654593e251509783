#include "wheeltool.h"

#include <csignal>
#include <iostream>

#include <unistd.h>

int main(int argc, char** argv) {
    // Output piped into a reader that stops early (| head) is a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    // So is a write past the file-size limit (ulimit -f): EFBIG, reported
    // like a full disk, with a found wheel rescued, instead of the end of
    // the program with nothing said and the wheel lost.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const int code = runWheelTool({argv + 1, argv + argc}, std::cout, std::cerr,
                                   ToolTerminal{::isatty(STDERR_FILENO) == 1, STDOUT_FILENO, &std::cin});
    std::cout.flush();
    const bool written = static_cast<bool>(std::cout);
    // A failed command has said what failed (improve's rescue of its wheel too).
    if (!written && code != exitUsage) {
        std::cerr << "wheeltool: nu pot scrie la iesirea standard\n";
    }
    // Under the disposition the program was started with: a signal its
    // parent had ignored (a background job's SIGINT) stays ignored.
    if (const int signal = endingSignal()) {
        std::raise(signal);
    }
    return written ? code : exitUsage;
}
