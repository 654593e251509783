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
    if (!written) {
        std::cerr << "wheeltool: nu pot scrie la iesirea standard\n";
    }
    if (const int signal = endingSignal()) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return written ? code : exitUsage;
}
