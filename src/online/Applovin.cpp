/*
 * Keeps two independent ad cycles running through SDK callbacks. Waking reads the ad unit ids and
 * starts the SDK; the start step then installs the handlers and requests the first ads, so it
 * relies on those ids being set. A loaded ad resets its failure counter and waits to be shown, a
 * failed load schedules a delayed retry, and a dismissed or undisplayable ad leads straight to the
 * next load. The show methods never load anything themselves.
 */
#include "online/Applovin.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "online/AnalyticsManager.h"
#include "online/SdkManager.h"
#include "platform/AdSdk.h"

namespace {
using Kind = qm::AdSdk::Kind;
}

// A second manager ends its own object but still starts the SDK once more.
void Applovin::awake() {
    SdkManager::settle(Instance, *this);
    interstitialId = qm::Settings::get("adInterstitialId");
    rewardedId = qm::Settings::get("adRewardedId");
    qm::AdSdk& sdk = qm::AdSdk::current();
    sdk.events().initialized = [] {};
    sdk.setSdkKey(qm::Settings::get("adSdkKey"));
    sdk.initialize();
}

void Applovin::start() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void Applovin::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

float Applovin::backOff(int attempts) {
    // The power is capped before the exponent is taken: 1 failure gives 2 seconds, 3 give 8, and 6
    // or more give 64.
    return std::pow(2.0f, static_cast<float>(std::min(kLongestBackOffPower, attempts)));
}

// The SDK calls back on the main thread; a handler reaches this manager through its handle, so a
// manager gone by then is left alone.
void Applovin::InitializeInterstitialAds() {
    qm::AdEvents& events = qm::AdSdk::current().events();
    const auto self = handleAs<Applovin>();
    events.interstitialLoaded = [self](const std::string& unit) {
        if (self) self->OnInterstitialLoadedEvent(unit);
    };
    events.interstitialLoadFailed = [self](const std::string& unit, int code) {
        if (self) self->OnInterstitialFailedEvent(unit, code);
    };
    events.interstitialDisplayFailed = [self](const std::string& unit, int code) {
        if (self) self->InterstitialFailedToDisplayEvent(unit, code);
    };
    events.interstitialHidden = [self](const std::string& unit) {
        if (self) self->OnInterstitialDismissedEvent(unit);
    };
    // The first load comes after the handlers are in place, so its result cannot arrive unheard.
    LoadInterstitial();
}

void Applovin::InitializeRewardedAds() {
    qm::AdEvents& events = qm::AdSdk::current().events();
    const auto self = handleAs<Applovin>();
    events.rewardedLoaded = [self](const std::string& unit) {
        if (self) self->OnRewardedAdLoadedEvent(unit);
    };
    events.rewardedLoadFailed = [self](const std::string& unit, int code) {
        if (self) self->OnRewardedAdFailedEvent(unit, code);
    };
    events.rewardedDisplayFailed = [self](const std::string& unit, int code) {
        if (self) self->OnRewardedAdFailedToDisplayEvent(unit, code);
    };
    events.rewardedDisplayed = [](const std::string&) {};
    events.rewardedClicked = [](const std::string&) {};
    events.rewardedHidden = [self](const std::string& unit) {
        if (self) self->OnRewardedAdDismissedEvent(unit);
    };
    events.rewardedReward = [](const std::string&, const std::string&) {};  // no reward is given
    LoadRewardedAd();
}

void Applovin::ShowInterstitial() {
    qm::AdSdk& sdk = qm::AdSdk::current();
    const auto now = static_cast<float>(qm::Time::time());
    // The gap must be exceeded, not just met: after a show at 100 seconds, a request at 130 is
    // still refused. Because the last show time starts at 0, the first interstitial also waits
    // until game time has passed 30 seconds.
    if (!sdk.isReady(Kind::Interstitial, interstitialId) || !(now - _adShowTime > kShowGap)) return;
    sdk.show(Kind::Interstitial, interstitialId);
    // Stamped only when an ad was really requested, so a call that found none ready does not
    // restart the gap.
    _adShowTime = now;
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEvent("Interstitial");
}

void Applovin::ShowRewarded(const std::string& parameter) {
    (void)parameter;
    qm::AdSdk& sdk = qm::AdSdk::current();
    // Rewarded ads neither obey the interstitial gap nor restart it.
    if (sdk.isReady(Kind::Rewarded, rewardedId)) sdk.show(Kind::Rewarded, rewardedId);
}

void Applovin::LoadInterstitial() {
    qm::AdSdk::current().load(Kind::Interstitial, interstitialId);
}

void Applovin::LoadRewardedAd() {
    qm::AdSdk::current().load(Kind::Rewarded, rewardedId);
}

void Applovin::OnInterstitialLoadedEvent(const std::string&) {
    interstitialRetryAttempt = 0;
}

void Applovin::OnInterstitialFailedEvent(const std::string&, int) {
    // Counted before the delay is computed, so the first failure waits 2 seconds rather than 1.
    ++interstitialRetryAttempt;
    invoke([this] { LoadInterstitial(); }, backOff(interstitialRetryAttempt));
}

void Applovin::InterstitialFailedToDisplayEvent(const std::string&, int) {
    // A display failure reloads at once and leaves the counter alone, since that counts failed
    // loads only.
    LoadInterstitial();
}

void Applovin::OnInterstitialDismissedEvent(const std::string&) {
    LoadInterstitial();
}

void Applovin::OnRewardedAdLoadedEvent(const std::string&) {
    rewardedRetryAttempt = 0;
}

void Applovin::OnRewardedAdFailedEvent(const std::string&, int) {
    // Rewarded failures have their own counter, so trouble with one kind of ad does not slow the
    // other.
    ++rewardedRetryAttempt;
    invoke([this] { LoadRewardedAd(); }, backOff(rewardedRetryAttempt));
}

void Applovin::OnRewardedAdFailedToDisplayEvent(const std::string&, int) {
    LoadRewardedAd();
}

void Applovin::OnRewardedAdDismissedEvent(const std::string&) {
    LoadRewardedAd();
}
