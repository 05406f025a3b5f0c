#pragma once
// The platform layer's own log, on standard error: standard output belongs to the tools that answer on it
// (the drive tool prints only its answers there), so not a line of the game's chatter may land on it.

#include <spdlog/logger.h>

namespace qm {

spdlog::logger& platformLog();

}  // namespace qm
