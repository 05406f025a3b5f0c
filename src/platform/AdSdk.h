#pragma once
// The ad-mediation SDK as the game uses it: the SDK key, initialisation, and for interstitial and rewarded
// ads load, is-ready and show, with their events. It does not ship with this game; a stand-in takes its
// place.

#include <functional>
#include <memory>
#include <string>

namespace qm {

// Handlers the SDK calls on the main thread; an empty one is not called.
struct AdEvents {
    using Unit = std::function<void(const std::string& adUnit)>;
    using Failure = std::function<void(const std::string& adUnit, int errorCode)>;
    std::function<void()> initialized;
    Unit interstitialLoaded;
    Failure interstitialLoadFailed;
    Failure interstitialDisplayFailed;
    Unit interstitialHidden;
    Unit rewardedLoaded;
    Failure rewardedLoadFailed;
    Failure rewardedDisplayFailed;
    Unit rewardedDisplayed;
    Unit rewardedClicked;
    Unit rewardedHidden;
    std::function<void(const std::string& adUnit, const std::string& reward)> rewardedReward;
};

class AdSdk {
  public:
    enum class Kind { Interstitial, Rewarded };
    virtual ~AdSdk() = default;

    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initialize() = 0;
    // The handlers replace the earlier ones; a kind's handlers are given as one set.
    virtual AdEvents& events() = 0;
    virtual void load(Kind kind, const std::string& adUnit) = 0;
    virtual bool isReady(Kind kind, const std::string& adUnit) const = 0;
    virtual void show(Kind kind, const std::string& adUnit) = 0;

    static AdSdk& current();
    static void set(std::shared_ptr<AdSdk> sdk);
};

}  // namespace qm
