#include "online/GoogleAnalytics.h"

#include <fmt/format.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "online/OnlineNet.h"
#include "platform/Http.h"

GoogleAnalytics* GoogleAnalytics::instance = &GoogleAnalytics::fallback();

GoogleAnalytics& GoogleAnalytics::fallback() {
    static GoogleAnalytics unowned;
    return unowned;
}

namespace {
// Hits on their way: a request is cancelled when its last holder lets go, so they are held until done.
constexpr std::size_t kMaxHitsInFlight = 32;
std::vector<std::shared_ptr<const qm::HttpRequest>>& hitsInFlight() {
    static std::vector<std::shared_ptr<const qm::HttpRequest>> hits;
    return hits;
}
}  // namespace

GoogleAnalytics::GoogleAnalytics() = default;

void GoogleAnalytics::loadSettings() {
    propertyID = qm::Settings::get("analyticsPropertyId");
    bundleID = qm::Settings::get("analyticsBundleId");
    appName = qm::Settings::get("analyticsAppName");
    appVersion = qm::Settings::get("analyticsAppVersion");
}

void GoogleAnalytics::fillDevice() {
    screenRes = fmt::format("{}x{}", static_cast<int>(qm::Camera::kScreenSize.x),
                            static_cast<int>(qm::Camera::kScreenSize.y));
    clientID = deviceId();
}

void GoogleAnalytics::awake() {
    if (instance != &fallback() && instance != this) {
        object().destroy();
        return;
    }
    object().keepAcrossLoads();
    loadSettings();
    instance = this;
}

void GoogleAnalytics::start() {
    if (instance == this) fillDevice();
}

void GoogleAnalytics::onDestroy() {
    if (instance == this) instance = &fallback();
}

std::string GoogleAnalytics::deviceId() {
    if (!qm::Runtime::isOpen()) return {};
    qm::Preferences& store = qm::Runtime::preferences();
    std::string id = store.getText(kClientIdKey);
    if (!id.empty()) return id;
    std::random_device source;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id += kHex[digit(source)];
    store.setText(kClientIdKey, id);
    return id;
}

std::string GoogleAnalytics::hitUrl(const std::string& title) const {
    std::string endpoint = qm::Settings::get("analyticsEndpoint");
    if (endpoint.empty()) return {};
    if (endpoint.find("://") == std::string::npos) endpoint = "http://" + endpoint;
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    using qm::Http;
    return endpoint + "/collect?v=1&ul=en-us&t=appview&sr=" + screenRes + "&an=" + Http::escape(appName) +
           "&a=448166238&tid=" + propertyID + "&aid=" + bundleID + "&cid=" + Http::escape(clientID) +
           "&_u=.sB&av=" + appVersion + "&_v=ma1b3&cd=" + Http::escape(title) + "&qt=2500&z=185";
}

// Nobody waits for the hit: the request is kept only until it ends, and its reply is dropped.
// The logger of no object stands in for a component's set-up at each use: the settings may change
// between tests and runs, and its first frame never comes.
void GoogleAnalytics::LogScreen(const std::string& title) {
    if (this == &fallback()) {
        loadSettings();
        if (clientID.empty()) fillDevice();
    }
    const std::string url = hitUrl(title);
    if (url.empty()) return;
    auto& hits = hitsInFlight();
    std::erase_if(hits, [](const auto& hit) { return hit->done(); });
    if (hits.size() >= kMaxHitsInFlight) {
        qm::log::info("screen view dropped, {} still on their way: {}", hits.size(), title);
        return;
    }
    if (auto hit = OnlineNet::get(url, OnlineNet::kMaxReplyBytes)) hits.push_back(std::move(hit));
}
