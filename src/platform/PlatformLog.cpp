/*
 * Builds one coloured stderr logger on the first call and returns that same logger ever after.
 */
#include "platform/PlatformLog.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace qm {

spdlog::logger& platformLog() {
    static auto instance = [] {
        auto made = spdlog::stderr_color_st("quillmoor-platform");
        made->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
        return made;
    }();
    return *instance;
}

}  // namespace qm
