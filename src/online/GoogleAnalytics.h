#pragma once
// The screen-view logger: one "appview" hit per screen title to the web-analytics collection endpoint (the
// setting "analyticsEndpoint"). With the endpoint empty, as shipped, nothing is sent. Until a logger
// component exists, `instance` is a logger that belongs to no object, so callers never find it missing.

#include <string>

#include "engine/Component.h"

class GoogleAnalytics : public qm::Component {
  public:
    static GoogleAnalytics* instance;
    static constexpr const char* kClientIdKey = "analytics_client_id";

    std::string propertyID;
    std::string bundleID;
    std::string appName;
    std::string appVersion;
    std::string screenRes;
    std::string clientID;

    GoogleAnalytics();
    void awake() override;
    void start() override;
    void onDestroy() override;

    void LogScreen(const std::string& title);
    // The hit's address for this title, or empty when no endpoint is set.
    std::string hitUrl(const std::string& title) const;

    // The device's id: random, made once and kept in the preference store.
    static std::string deviceId();

  private:
    static GoogleAnalytics& fallback();
    void loadSettings();
    void fillDevice();
};
