#pragma once
// The social network's SDK as the game uses it: is it initialised, initialise it, announce the app's
// activation and report app events. The SDK itself does not ship with this game; a stand-in takes its place.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qm {

class SocialSdk {
  public:
    using Parameters = std::map<std::string, int>;
    virtual ~SocialSdk() = default;

    virtual bool isInitialized() const = 0;
    virtual void init(std::function<void()> onInitialized) = 0;
    virtual void activateApp() = 0;
    virtual void logAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Parameters* parameters) = 0;

    // The SDK the game talks to; the stand-in until another one is set.
    static SocialSdk& current();
    static void set(std::shared_ptr<SocialSdk> sdk);
};

}  // namespace qm
