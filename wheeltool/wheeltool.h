#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// wheeltool's exit codes.
inline constexpr int exitSuccess = 0;        // done; for verify, the guarantee holds
inline constexpr int exitGuaranteeFails = 1; // verify: some target is not covered
inline constexpr int exitUsage = 2;          // bad arguments, an unreadable or malformed file, an unwritable output

// What the program knows of where it runs.
struct ToolTerminal {
    bool showProgress = false;  // progress on standard error: when it is a terminal
    int outputDescriptor = -1;  // the descriptor behind `out`, looked at before a long search; -1 for none
    std::istream* input = nullptr; // standard input, read for a file named "-"; none: "-" cannot be read
};

// Runs one wheeltool command line (without the program name). Results go to
// `out`, errors (one line each) and progress to `err`. Returns the exit code.
int runWheelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const ToolTerminal& terminal);

// A stop signal (SIGINT, SIGTERM, SIGHUP) that came a second time while
// improve finished: the program ends by it once the wheel is written and
// the output flushed, as a shell expects of an interrupted program; 0 for none.
int endingSignal();

// The same with no output descriptor to look at.
int runWheelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 bool showProgress);
