#pragma once
// Runs one of the external sound programs (score compiler, synthesiser, effect renderer, encoder) as a child
// process with an argument vector, never through a shell, so clip names with blanks or quotes pass unharmed.

#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

// A tool that could not be started or that reported failure. The message holds what it printed.
struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs argv[0] (looked up on PATH) with the arguments, waits for it, and returns what it printed on standard
// output and standard error together. Throws ToolError when it cannot start or exits other than with 0.
std::string runTool(const std::vector<std::string>& argv);

// The first line that `argv` prints, or "absent" when the tool cannot be run; used to notice a tool upgrade.
std::string toolVersion(const std::vector<std::string>& argv);

}  // namespace bake
