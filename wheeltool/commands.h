#pragma once

// What wheeltool offers, as data: every command with its help text and its
// options. The help (whole or one command's), the option parser and the
// shell completion all follow this table.

#include "arguments.h"

#include <string>
#include <string_view>
#include <vector>

namespace wheeltool {

struct CommandSpec {
    std::string_view name;
    std::string_view help; // the command's block of the help text, lines indented
    std::vector<OptionSpec> options;
};

// Every command, in the order the help shows them.
const std::vector<CommandSpec>& commandSpecs();

// The command called `name`, or none.
const CommandSpec* findCommand(std::string_view name);

// "make, best, verify, ... sau check".
std::string commandNames();

// The whole help: every command, then what holds for all.
std::string helpText();

// One command's help, then what holds for all.
std::string commandHelp(const CommandSpec& command);

} // namespace wheeltool
