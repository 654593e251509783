// runWheelTool: a command line dispatched through the table of commands
// (commands.h), with the help, the version, and every error reported once.

#include "wheeltool.h"

#include "commands.h"
#include "tool.h"

#include "wheels/files/wheelread.h"
#include "wheels/player/sources/library.h"

#include <new>
#include <ostream>

using namespace wheeltool;

void wheeltool::sayLibraryProblems(std::ostream& err) {
    for (const std::string& problem : wheel::takeLibraryProblems()) {
        err << "wheeltool: " << problem << '\n';
    }
}

int runWheelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const ToolTerminal& terminal) {
    if (arguments.empty()) {
        err << "wheeltool: lipseste comanda (" << commandNames() << "); vezi wheeltool --help\n";
        return exitUsage;
    }
    const std::string& name = arguments.front();
    if (name == "--version") {
        out << "wheeltool " WHEELTOOL_VERSION "\n";
        return exitSuccess;
    }
    if (name == "--help" || name == "-h") {
        out << helpText(); // whatever follows
        return exitSuccess;
    }
    const Command* command = findCommand(name);
    if (command == nullptr) {
        err << "wheeltool: comanda necunoscuta: " << shown(name) << " (" << commandNames() << ")\n";
        return exitUsage;
    }
    const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
    // "COMMAND --help" wherever --help stands before a "--": that command's part.
    if (asksForHelp(words)) {
        out << commandHelp(*command);
        return exitSuccess;
    }
    Tool tool(out, err, terminal);
    int code = exitUsage;
    try {
        code = command->run(tool, splitArguments(words, command->options));
    } catch (const UsageError& error) {
        err << "wheeltool: " << error.what() << '\n';
    } catch (const wheel::WheelReadError& error) {
        err << "wheeltool: " << error.what() << '\n';
    } catch (const std::bad_alloc&) {
        // Under a memory limit (ulimit -v) or on a machine short of it: said
        // without allocating, and the program ends as for any other failure.
        err << "wheeltool: nu am destula memorie pentru " << command->name << '\n';
    }
    sayLibraryProblems(err);
    return code;
}

int runWheelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 bool showProgress) {
    return runWheelTool(arguments, out, err, ToolTerminal{showProgress, -1});
}
