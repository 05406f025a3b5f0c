/*
 * Sends each line to the current writer, or to standard error while none is set or an empty one
 * was given.
 */
#include "platform/SdkLog.h"

#include <cstdio>
#include <string>

namespace qm {

namespace {
SdkLogWriter& writer() {
    static SdkLogWriter current;
    return current;
}
}  // namespace

void setSdkLogWriter(SdkLogWriter next) {
    writer() = std::move(next);
}

void sdkLog(std::string_view line) {
    if (writer()) {
        writer()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace qm
