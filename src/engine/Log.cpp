/*
 * Writes each line to a coloured stderr logger, made on first use, and counts errors before
 * handing the line to the watcher.
 */
#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace qm::log {
namespace {

spdlog::logger& logger() {
    static auto instance = [] {
        auto made = spdlog::stderr_color_st("quillmoor");
        made->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
        return made;
    }();
    return *instance;
}

Watcher& watcher() {
    static Watcher instance;
    return instance;
}

int errors = 0;

}  // namespace

void write(Level level, std::string_view text) {
    if (level == Level::Error) {
        ++errors;
        // Passed as an argument, not as the format, so braces in the text print as they are.
        logger().error("{}", text);
    } else {
        logger().info("{}", text);
    }
    if (watcher()) watcher()(level, text);
}

void setWatcher(Watcher next) {
    watcher() = std::move(next);
}

int errorCount() {
    return errors;
}

}  // namespace qm::log
