#include "online/GoogleAnalytics.h"

namespace {
GoogleAnalytics shared;
}

GoogleAnalytics* GoogleAnalytics::instance = &shared;

// The game ships with no collection endpoint, so a screen view goes nowhere.
void GoogleAnalytics::LogScreen(const std::string& title) {
    (void)title;
}
