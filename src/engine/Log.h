#pragma once
// The log: information and errors as free text, to standard error. Tests can watch it to fail on any error
// that they did not expect.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace qm::log {

enum class Level { Info, Error };

void write(Level level, std::string_view text);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Every line also goes to the watcher while one is set; setting an empty function removes it.
using Watcher = std::function<void(Level, std::string_view)>;
void setWatcher(Watcher watcher);

// Errors written since the start of the process.
int errorCount();

}  // namespace qm::log
