#pragma once
// The ad manager: starts the ad SDK, keeps one interstitial and one rewarded ad loading, waits longer after
// each failed load, and shows an interstitial on request, never two within 30 seconds of game time. One a
// run, kept across scene loads; `Instance` is the first one made.

#include <string>

#include "engine/Component.h"

class Applovin : public qm::Component {
  public:
    static inline Applovin* Instance = nullptr;
    static constexpr float kShowGap = 30.0f;
    static constexpr int kLongestBackOffPower = 6;  // 2^6 = 64 seconds

    std::string interstitialId;
    int interstitialRetryAttempt = 0;
    std::string rewardedId;
    int rewardedRetryAttempt = 0;
    float _adShowTime = 0.0f;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void ShowInterstitial();
    void ShowRewarded(const std::string& parameter);
    void LoadInterstitial();
    void LoadRewardedAd();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    // Seconds before the next load after `attempts` failures in a row.
    static float backOff(int attempts);

    void OnInterstitialLoadedEvent(const std::string& adUnit);
    void OnInterstitialFailedEvent(const std::string& adUnit, int errorCode);
    void InterstitialFailedToDisplayEvent(const std::string& adUnit, int errorCode);
    void OnInterstitialDismissedEvent(const std::string& adUnit);
    void OnRewardedAdLoadedEvent(const std::string& adUnit);
    void OnRewardedAdFailedEvent(const std::string& adUnit, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnit, int errorCode);
    void OnRewardedAdDismissedEvent(const std::string& adUnit);
};
