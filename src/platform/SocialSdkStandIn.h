#pragma once
// Takes the social network SDK's place: writes every call to the log and reports itself initialised once
// its initialisation has been asked for.

#include "platform/SocialSdk.h"

namespace qm {

class SocialSdkStandIn : public SocialSdk {
  public:
    bool isInitialized() const override { return initialized_; }
    void init(std::function<void()> onInitialized) override;
    void activateApp() override;
    void logAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Parameters* parameters) override;

  private:
    bool initialized_ = false;
};

}  // namespace qm
