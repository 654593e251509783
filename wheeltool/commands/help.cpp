// wheeltool help: the whole help, or one command's.

#include "commands.h"

#include <ostream>

namespace wheeltool {

// Prints the help of the whole table when no command is named, or of the one named; more than one
// name, or an unknown one, is refused as a usage error.
int runHelp(Tool& tool, const Arguments& arguments) {
    if (arguments.operands.empty()) {
        tool.out << helpText();
        return exitSuccess;
    }
    if (arguments.operands.size() > 1) {
        throw UsageError("help ia o singura COMANDA");
    }
    const std::string& name = arguments.operands.front();
    const Command* command = findCommand(name);
    if (command == nullptr) {
        throw UsageError("comanda necunoscuta: " + shown(name) + " (" + commandNames() + ")");
    }
    tool.out << commandHelp(*command);
    return exitSuccess;
}

} // namespace wheeltool
