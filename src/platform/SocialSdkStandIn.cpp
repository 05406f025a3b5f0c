#include "platform/SocialSdkStandIn.h"

#include <fmt/format.h>

#include <cstdio>

#include "platform/SdkLog.h"

namespace qm {

namespace {
std::shared_ptr<SocialSdk>& slot() {
    static std::shared_ptr<SocialSdk> sdk = std::make_shared<SocialSdkStandIn>();
    return sdk;
}
}  // namespace

SocialSdk& SocialSdk::current() {
    return *slot();
}

void SocialSdk::set(std::shared_ptr<SocialSdk> sdk) {
    slot() = sdk ? std::move(sdk) : std::make_shared<SocialSdkStandIn>();
}

void SocialSdkStandIn::init(std::function<void()> onInitialized) {
    sdkLog("social: init");
    // Set before the callback runs, so that isInitialized() is already true inside it.
    initialized_ = true;
    if (onInitialized) onInitialized();
}

void SocialSdkStandIn::activateApp() {
    sdkLog("social: activate app");
}

void SocialSdkStandIn::logAppEvent(const std::string& name, std::optional<float> valueToSum,
                                   const Parameters* parameters) {
    std::string line = "social: app event " + name;
    if (valueToSum) line += fmt::format(" value {}", *valueToSum);
    if (parameters)
        for (const auto& [key, value] : *parameters) line += fmt::format(" {}={}", key, value);
    sdkLog(line);
}

}  // namespace qm
