#pragma once
// The two analytics SDKs as the game uses them: the first with its dependency check at start, its default
// instance and events with at most one integer parameter; the second with events by name and with a
// parameter map. Neither ships with this game; a stand-in takes their place.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qm {

class AnalyticsSdk {
  public:
    using Parameters = std::map<std::string, int>;
    static constexpr const char* kAvailable = "Available";
    virtual ~AnalyticsSdk() = default;

    // Reports "Available" or the name of a failure status when done.
    virtual void checkAndFixDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void fetchDefaultApp() = 0;
    virtual void logEvent(const std::string& name) = 0;
    virtual void logEvent(const std::string& name, const std::string& key, int value) = 0;
    // The second service's shared instance.
    virtual void reportEvent(const std::string& name) = 0;
    virtual void reportEvent(const std::string& name, const Parameters& parameters) = 0;

    static AnalyticsSdk& current();
    static void set(std::shared_ptr<AnalyticsSdk> sdk);
};

}  // namespace qm
