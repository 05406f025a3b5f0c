#include "platform/AnalyticsSdkStandIn.h"

#include <fmt/format.h>

#include "platform/SdkLog.h"

namespace qm {

namespace {
std::shared_ptr<AnalyticsSdk>& slot() {
    static std::shared_ptr<AnalyticsSdk> sdk = std::make_shared<AnalyticsSdkStandIn>();
    return sdk;
}
}  // namespace

AnalyticsSdk& AnalyticsSdk::current() {
    return *slot();
}

void AnalyticsSdk::set(std::shared_ptr<AnalyticsSdk> sdk) {
    // The slot is refilled even for null, so current has an object to return.
    slot() = sdk ? std::move(sdk) : std::make_shared<AnalyticsSdkStandIn>();
}

void AnalyticsSdkStandIn::checkAndFixDependencies(std::function<void(const std::string& status)> done) {
    sdkLog("analytics: dependency check");
    // done runs before this call returns, so the caller's state must be ready for the answer
    // beforehand.
    if (done) done(kAvailable);
}

void AnalyticsSdkStandIn::fetchDefaultApp() {
    sdkLog("analytics: default app");
}

void AnalyticsSdkStandIn::logEvent(const std::string& name) {
    sdkLog("analytics: event " + name);
}

void AnalyticsSdkStandIn::logEvent(const std::string& name, const std::string& key, int value) {
    sdkLog(fmt::format("analytics: event {} {}={}", name, key, value));
}

void AnalyticsSdkStandIn::reportEvent(const std::string& name) {
    sdkLog("mobile analytics: event " + name);
}

void AnalyticsSdkStandIn::reportEvent(const std::string& name, const Parameters& parameters) {
    std::string line = "mobile analytics: event " + name;
    // The map is sorted by name, so b=2 added before a=1 is still logged as a=1 b=2.
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    sdkLog(line);
}

}  // namespace qm
