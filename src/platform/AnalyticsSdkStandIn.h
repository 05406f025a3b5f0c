#pragma once
// Takes the analytics SDKs' place: writes every call to the log; its dependency check reports "Available"
// at once.

#include "platform/AnalyticsSdk.h"

namespace qm {

class AnalyticsSdkStandIn : public AnalyticsSdk {
  public:
    void checkAndFixDependencies(std::function<void(const std::string& status)> done) override;
    void fetchDefaultApp() override;
    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const std::string& key, int value) override;
    void reportEvent(const std::string& name) override;
    void reportEvent(const std::string& name, const Parameters& parameters) override;
};

}  // namespace qm
