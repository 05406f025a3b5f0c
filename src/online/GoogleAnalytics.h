#pragma once
// The screen-view logger: one hit per screen title to the web-analytics collection endpoint. With the
// endpoint setting empty, as shipped, nothing is sent.

#include <string>

class GoogleAnalytics {
  public:
    static GoogleAnalytics* instance;

    void LogScreen(const std::string& title);
};
