/*
 * Builds query addresses for the score server and runs them through one shared request routine.
 * Each sending operation takes an endpoint address, appends its escaped values and passes the
 * finished text to that routine, which polls once a frame until the reply, an error or the
 * timeout. With no host set the address stays empty all the way through, which is how the routine
 * learns to send nothing. No state is kept between requests, so several can run side by side.
 */
#include "online/DHS.h"

#include <md5.h>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "online/OnlineNet.h"
#include "online/ReplyJson.h"
#include "platform/Http.h"

std::string DHS::hostName() {
    std::string host = qm::Settings::get(kHostSetting);
    if (!host.empty() && host.back() != '/') host += '/';
    return host;
}

std::string DHS::prefix(std::string_view path) {
    const std::string host = hostName();
    // Without a host the path alone must not come back, since callers test for an empty base
    // before adding their query.
    return host.empty() ? std::string() : host + std::string(path);
}

std::string DHS::value(Text text) {
    // Escaping keeps a "&" or "=" inside a name from being read as the start of another field.
    return text ? qm::Http::escape(*text) : std::string();
}

qm::Routine DHS::PostMeInfo(Text fb_id, Text name, Text locate, Text last_name, WebCallback callbackSuccess,
                            WebCallback callbackError) {
    const std::string base = addMeURL();
    // Built during the call itself, not when the routine first runs: the arguments are only views,
    // and the caller's text may be gone by then. The routine owns the finished string.
    std::string url = base.empty() ? base
                                   : base + "fb_id=" + value(fb_id) + "&name=" + value(name) +
                                         "&locate=" + value(locate) + "&last_name=" + value(last_name);
    return run(std::move(url), std::move(callbackSuccess), std::move(callbackError), true);
}

qm::Routine DHS::PostMeInfoUpdate(Text fb_id, Text diamond, Text achievement, Text daily_gift,
                                  WebCallback callbackSuccess, WebCallback callbackError) {
    (void)daily_gift;  // accepted, not sent
    const std::string base = addMeURL();
    std::string url = base.empty() ? base
                                   : base + "fb_id=" + value(fb_id) + "&diamond=" + value(diamond) +
                                         "&achievement=" + value(achievement) + "&tag=update1";
    // Passing the debug switch keeps a successful update out of the log in normal play; the
    // queries pass true and log their reply when no callback is given.
    return run(std::move(url), std::move(callbackSuccess), std::move(callbackError), test);
}

qm::Routine DHS::PostMeInfoMissionUpdate(Text fb_id, Text mission_data, WebCallback callbackSuccess,
                                         WebCallback callbackError) {
    const std::string base = addMeURL();
    std::string url = base.empty() ? base
                                   : base + "fb_id=" + value(fb_id) + "&mission_data=" + value(mission_data) +
                                         "&tag=update2";
    return run(std::move(url), std::move(callbackSuccess), std::move(callbackError), test);
}

qm::Routine DHS::GetRankingMission(std::int32_t mission, Text fb_ids, WebCallback callbackSuccess,
                                   WebCallback callbackError) {
    const std::string base = highscoreURL();
    // The digits get a named string because the escaping helper takes only a view.
    const std::string number = std::to_string(mission);
    std::string url = base.empty() ? base : base + "mission=" + value(number) + "&fb_ids=" + value(fb_ids);
    return run(std::move(url), std::move(callbackSuccess), std::move(callbackError), true);
}

qm::Routine DHS::GetAllCurrentMission(Text fb_ids, WebCallback callbackSuccess, WebCallback callbackError) {
    const std::string base = getLevelURL();
    std::string url = base.empty() ? base : base + "fb_ids=" + value(fb_ids);
    return run(std::move(url), std::move(callbackSuccess), std::move(callbackError), true);
}

qm::Routine DHS::GetMeInfo(Text fb_id, WebCallback callbackSuccess, WebCallback callbackError) {
    const std::string base = getMeInfoURL();
    std::string url = base.empty() ? base : base + "fb_id=" + value(fb_id);
    return run(std::move(url), std::move(callbackSuccess), std::move(callbackError), true);
}

qm::Routine DHS::PostMeCurrentMission(std::int32_t mission, WebCallback callbackSuccess,
                                      WebCallback callbackError) {
    (void)mission;
    (void)callbackSuccess;
    (void)callbackError;
    co_await qm::wait::nextFrame();
}

qm::Routine DHS::run(std::string url, WebCallback onSuccess, WebCallback onError, bool logSuccess) {
    const auto request = OnlineNet::get(url, OnlineNet::kMaxReplyBytes);
    if (!request) co_return;  // no server set: nothing is sent and nobody is called
    float waited = 0.0f;
    // The wait adds up frame times, so it ends on the first frame that brings the sum to 5 seconds
    // or more. A frame with a zero delta brings the timeout no closer.
    while (!request->done() && waited < static_cast<float>(TimeOut)) {
        waited += qm::Time::delta();
        co_await qm::wait::nextFrame();
    }
    // The clock is tested first: a reply found complete after the wait ran out still counts as late.
    const bool late = waited >= static_cast<float>(TimeOut);
    // A timeout takes the same path as a failed request. The error callback may then receive a
    // request that is still running and has an empty error text, so it cannot rely on that text to
    // tell the cause.
    if (late || !request->error().empty()) {
        if (onError) {
            onError(*request);
        } else if (test) {
            qm::log::info("---ERROR RESPONE---: {}", late ? std::string("Timeout") : request->error());
        }
        co_return;
    }
    if (onSuccess) {
        onSuccess(*request);
    } else if (logSuccess) {
        qm::log::info("{}", ReplyJson::printable(request->body()));
    }
}

std::string DHS::Md5Sum(std::string_view text) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    // The length is passed explicitly, so the view needs no terminator and embedded zero bytes are
    // hashed too. The buffer has room for the 32 digits and the closing zero that ends the
    // returned string.
    MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest);
    return std::string(digest);
}
