#pragma once

// What every command runs with: the standard streams, what is known of the
// terminal, the files it reads and the writer of a wheel. A command is a
// function of this and of its arguments (commands.h).

#include "arguments.h"
#include "streams.h"
#include "wheeltool.h"
#include "writer.h"

#include <iosfwd>

namespace wheeltool {

struct Tool {
    Tool(std::ostream& out, std::ostream& err, const ToolTerminal& terminal)
        : out(out), err(err), terminal(terminal), input(terminal.input), writer(out, err) {}
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    std::ostream& out; // results
    std::ostream& err; // one line per error, notes and progress
    const ToolTerminal terminal;
    Input input;        // the files read, "-" for standard input
    WheelWriter writer; // make's, best's and improve's wheel
};

// Runs a command on its arguments; the exit code. Mistakes are UsageError
// (or WheelReadError for a file), reported by runWheelTool.
using CommandRun = int (*)(Tool& tool, const Arguments& arguments);

// The ready-made wheels missing or damaged, each said once ("wheeltool: "
// and the problem), as the library's look-ups met them: after every command
// (runWheelTool), and by improve before its search of minutes.
void sayLibraryProblems(std::ostream& err);

} // namespace wheeltool
