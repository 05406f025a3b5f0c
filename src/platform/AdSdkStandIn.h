#pragma once
// Takes the ad SDK's place: logs every call (the SDK key only by its length) and never has an ad ready.
// Tests script it: they can make an ad ready and raise the SDK's events.

#include <string>

#include "platform/AdSdk.h"

namespace qm {

class AdSdkStandIn : public AdSdk {
  public:
    void setSdkKey(const std::string& key) override;
    void initialize() override;
    AdEvents& events() override { return events_; }
    void load(Kind kind, const std::string& adUnit) override;
    bool isReady(Kind kind, const std::string& adUnit) const override;
    void show(Kind kind, const std::string& adUnit) override;

    // Scripting for tests.
    void setReady(Kind kind, bool ready) {
        (kind == Kind::Interstitial ? interstitialReady_ : rewardedReady_) = ready;
    }
    int loads(Kind kind) const { return kind == Kind::Interstitial ? interstitialLoads_ : rewardedLoads_; }
    int shows(Kind kind) const { return kind == Kind::Interstitial ? interstitialShows_ : rewardedShows_; }
    bool hasKey() const { return !key_.empty(); }

  private:
    AdEvents events_;
    std::string key_;
    bool interstitialReady_ = false;
    bool rewardedReady_ = false;
    int interstitialLoads_ = 0;
    int rewardedLoads_ = 0;
    int interstitialShows_ = 0;
    int rewardedShows_ = 0;
};

}  // namespace qm
