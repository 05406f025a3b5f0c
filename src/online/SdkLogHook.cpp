/*
 * Passes each SDK line as a formatting argument, so braces in it stay literal.
 */
#include "online/SdkLogHook.h"

#include <string>

#include "engine/Log.h"
#include "platform/SdkLog.h"

void SdkLogHook::install() {
    qm::setSdkLogWriter([](std::string_view line) { qm::log::info("{}", line); });
}
