#pragma once
// Where the SDK stand-ins write what they were asked. The platform layer has no log of its own, so the
// engine hands it a writer at start; without one the lines go to standard error.

#include <functional>
#include <string_view>

namespace qm {

using SdkLogWriter = std::function<void(std::string_view)>;
void setSdkLogWriter(SdkLogWriter writer);
void sdkLog(std::string_view line);

}  // namespace qm
