#include "platform/AdSdkStandIn.h"

#include <fmt/format.h>

#include "platform/SdkLog.h"

namespace qm {

namespace {
std::shared_ptr<AdSdk>& slot() {
    static std::shared_ptr<AdSdk> sdk = std::make_shared<AdSdkStandIn>();
    return sdk;
}

const char* nameOf(AdSdk::Kind kind) {
    return kind == AdSdk::Kind::Interstitial ? "interstitial" : "rewarded";
}
}  // namespace

AdSdk& AdSdk::current() {
    return *slot();
}

void AdSdk::set(std::shared_ptr<AdSdk> sdk) {
    slot() = sdk ? std::move(sdk) : std::make_shared<AdSdkStandIn>();
}

// The key is a secret of the publisher's account: only its length reaches the log.
void AdSdkStandIn::setSdkKey(const std::string& key) {
    key_ = key;
    sdkLog(fmt::format("ads: sdk key set ({} characters)", key.size()));
}

void AdSdkStandIn::initialize() {
    sdkLog("ads: initialise");
    if (events_.initialized) events_.initialized();
}

void AdSdkStandIn::load(Kind kind, const std::string& adUnit) {
    ++(kind == Kind::Interstitial ? interstitialLoads_ : rewardedLoads_);
    sdkLog(fmt::format("ads: load {} '{}'", nameOf(kind), adUnit));
}

bool AdSdkStandIn::isReady(Kind kind, const std::string& adUnit) const {
    (void)adUnit;
    return kind == Kind::Interstitial ? interstitialReady_ : rewardedReady_;
}

void AdSdkStandIn::show(Kind kind, const std::string& adUnit) {
    ++(kind == Kind::Interstitial ? interstitialShows_ : rewardedShows_);
    // Showing uses the ad up: isReady is false for this kind until setReady is called again.
    setReady(kind, false);
    sdkLog(fmt::format("ads: show {} '{}'", nameOf(kind), adUnit));
}

}  // namespace qm
