#include "wheeltool.h"

#include <csignal>
#include <iostream>

#include <unistd.h>

int main(int argc, char** argv) {
    // Output piped into a reader that stops early (| head) is a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const int code = runWheelTool({argv + 1, argv + argc}, std::cout, std::cerr,
                                   ToolTerminal{::isatty(STDERR_FILENO) == 1, STDOUT_FILENO, &std::cin});
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "wheeltool: nu pot scrie la iesirea standard\n";
        return exitUsage;
    }
    return code;
}
