/*
 * Starts one score request and polls it once a frame until it is done or the summed frame time
 * reaches the limit, then logs the outcome and drops its reference.
 */
#include "devscripts/TestServerPing.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "online/DHS.h"
#include "online/OnlineNet.h"
#include "platform/Http.h"

qm::Routine TestServerPing::PingToServer() {
    qm::log::info("Begin connect....");
    const std::string base = DHS::highscoreURL();
    // An empty base stays an empty URL instead of becoming a query without a host.
    const std::string url = base.empty()
                                ? base
                                : base + "mission=" + std::to_string(kMission) +
                                      "&fb_ids=" + qm::Http::escape(qm::Settings::get("pingFriendIds"));
    std::shared_ptr<const qm::HttpRequest> request = OnlineNet::get(url, OnlineNet::kMaxReplyBytes);
    float waited = 0.0f;
    // A null request skips the wait and is logged as a failure below.
    while (request && !request->done() && waited < static_cast<float>(kTimeOut)) {
        waited += qm::Time::delta();
        qm::log::info("tempTime....{}", waited);
        co_await qm::wait::nextFrame();
    }
    // The time is tested again, so a reply that arrives on the frame that reaches the limit still
    // counts as too late.
    if (!request || !request->ok() || waited >= static_cast<float>(kTimeOut))
        qm::log::error("LOI ROI");
    else
        qm::log::info("Text respone : {}", request->body());
    qm::log::info("Dispose");
    request.reset();
}
