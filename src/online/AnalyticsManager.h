#pragma once
// Starts the analytics and social SDKs when the game starts and passes each game event to the three
// services at once. One manager a run, kept across scene loads; `Instance` is the first one made.

#include <string>

#include "engine/Component.h"

class AnalyticsManager : public qm::Component {
  public:
    static inline AnalyticsManager* Instance = nullptr;

    void awake() override;
    void onDestroy() override;

    void LogEvent(const std::string& eventName);
    void LogEventWithPropertyInt(const std::string& eventName, const std::string& eventKey, int eventValue);
};
