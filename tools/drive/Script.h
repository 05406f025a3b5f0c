#pragma once
// The drive tool's scripts: one command a line, words split at blanks, a word with blanks in double quotes
// (\" and \\ inside quotes stand for " and \). Blank lines and lines starting with # are skipped. Each
// command is checked for its name and its arguments before it runs.

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ToolError.h"

namespace qm::drive {

// A line that cannot be read or a command that cannot run; the message says why, without the line number.
using ScriptError = tools::ToolError;

struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

// The words of one line; throws ScriptError for an unclosed quote.
std::vector<std::string> splitWords(std::string_view line);

// A number of the whole argument, or ScriptError naming `what`.
double number(const std::string& text, std::string_view what);
int wholeNumber(const std::string& text, std::string_view what);

// Throws ScriptError when the command's name is unknown or its arguments do not fit it.
void check(const Command& command);

// Reads commands one line at a time, so that standard input runs as it is typed.
class ScriptReader {
  public:
    explicit ScriptReader(std::istream& in) : in_(in) {}
    // The next command, or nothing at the end. Throws ScriptError (with `line()` set) for a bad line.
    std::optional<Command> next();
    int line() const { return line_; }

  private:
    std::istream& in_;
    int line_ = 0;
};

}  // namespace qm::drive
