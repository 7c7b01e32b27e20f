#pragma once
// Programs run side by side, for tests of what several processes do to one
// folder: one file per system.

#include <string>
#include <vector>

namespace tarvel::testing {

// Starts every command (a program and its arguments) at once, then waits for
// all of them; their exit codes in order, -1 for one that did not start.
std::vector<int> runSideBySide(const std::vector<std::vector<std::string>>& commands);

} // namespace tarvel::testing
