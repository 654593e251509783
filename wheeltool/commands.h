#pragma once

// What wheeltool offers, as one table: every command with its help text,
// its options and the function that runs it (one file each, commands/*.cpp).
// Dispatch, the help (whole or one command's), the option parser and the
// shell completion's test all follow it.

#include "arguments.h"
#include "tool.h"

#include <string>
#include <string_view>
#include <vector>

namespace wheeltool {

struct Command {
    std::string_view name;
    std::string_view help; // the command's block of the help text, lines indented
    std::vector<OptionSpec> options;
    CommandRun run;
};

// Every command, in the order the help shows them; help last.
const std::vector<Command>& commandTable();

// The command called `name`, or none.
const Command* findCommand(std::string_view name);

// "make, best, verify, ... sau help".
std::string commandNames();

// The whole help: every command, then what holds for all.
std::string helpText();

// One command's help, then what holds for all.
std::string commandHelp(const Command& command);

// The runs of the table, one file each under commands/.
int runMake(Tool& tool, const Arguments& arguments);
int runBest(Tool& tool, const Arguments& arguments);
int runImprove(Tool& tool, const Arguments& arguments);
int runVerify(Tool& tool, const Arguments& arguments);
int runFill(Tool& tool, const Arguments& arguments);
int runHistory(Tool& tool, const Arguments& arguments);
int runCheck(Tool& tool, const Arguments& arguments);
int runStats(Tool& tool, const Arguments& arguments);
int runWins(Tool& tool, const Arguments& arguments);
int runBudget(Tool& tool, const Arguments& arguments);
int runLibrary(Tool& tool, const Arguments& arguments);
int runHelp(Tool& tool, const Arguments& arguments);

} // namespace wheeltool
