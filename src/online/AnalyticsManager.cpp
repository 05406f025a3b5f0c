/*
 * Brings up the social and analytics SDKs when the component wakes, then fans each event out to
 * them. The two log methods keep nothing in the manager: they go straight to the SDKs' current
 * objects. An event therefore makes three calls, two on the analytics SDK and one on the social
 * SDK.
 */
#include "online/AnalyticsManager.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "online/SdkManager.h"
#include "platform/AnalyticsSdk.h"
#include "platform/SocialSdk.h"

// A second manager ends its own object but still starts the SDKs once more, as the first one did.
void AnalyticsManager::awake() {
    SdkManager::settle(Instance, *this);

    qm::SocialSdk& social = qm::SocialSdk::current();
    if (social.isInitialized()) {
        social.activateApp();
    } else {
        // Activation has to follow initialization, so on a first start it moves into the
        // completion callback.
        social.init([] { qm::SocialSdk::current().activateApp(); });
    }
    qm::AnalyticsSdk::current().checkAndFixDependencies([](const std::string& status) {
        if (status == qm::AnalyticsSdk::kAvailable) {
            qm::AnalyticsSdk::current().fetchDefaultApp();
        } else {
            qm::log::error("Could not resolve all Firebase dependencies: {}", status);
        }
    });
}

void AnalyticsManager::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (Instance == this) Instance = nullptr;
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    qm::log::info("Event was logged: {}", eventName);
    qm::AnalyticsSdk::current().logEvent(eventName);
    qm::SocialSdk::current().logAppEvent(eventName, std::nullopt, nullptr);
    qm::AnalyticsSdk::current().reportEvent(eventName);
}

void AnalyticsManager::LogEventWithPropertyInt(const std::string& eventName, const std::string& eventKey,
                                               int eventValue) {
    const qm::SocialSdk::Parameters parameters{{eventKey, eventValue}};
    qm::AnalyticsSdk::current().logEvent(eventName, eventKey, eventValue);
    qm::SocialSdk::current().logAppEvent(eventName, std::nullopt, &parameters);
    qm::AnalyticsSdk::current().reportEvent(eventName, parameters);
}
