#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Runs one wheeltool command line (without the program name). Results go to
// `out`, errors (one line each) and progress to `err`; progress only when
// `showProgress`, that is when standard error is a terminal.
// Returns the exit code: 0 success, 1 the guarantee does not hold, 2 bad
// arguments or an unreadable or malformed file.
int runWheelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 bool showProgress);
