#pragma once
// The game's client of its score server: one operation per request, each returning a routine that the
// caller starts on a component of its choice. Started, a routine sends one GET below the server's base
// address (the setting "scoreServer"; empty, as shipped, sends nothing and calls nothing), waits at most
// `TimeOut` seconds of scaled frame time and hands the request to the success or the error callback.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"

namespace qm {
class HttpRequest;
}

class DHS {
  public:
    using WebCallback = std::function<void(const qm::HttpRequest&)>;
    using Text = std::optional<std::string_view>;  // nothing is sent as an empty value

    static constexpr int TimeOut = 5;
    static constexpr const char* kHostSetting = "scoreServer";
    // The debug switch of the error and update logging; off in the game.
    static inline bool test = false;

    // The base address, with a "/" at its end, or empty when no server is set.
    static std::string hostName();
    static std::string addMeURL() { return prefix("add_user.php?"); }
    static std::string addScoreURL() { return prefix("post_score_mission.php?"); }
    static std::string highscoreURL() { return prefix("get_score_mission.php?"); }
    static std::string getLevelURL() { return prefix("get_current_mission.php?"); }
    static std::string postLevelURL() { return prefix("post_current_mission.php?"); }
    static std::string getMeInfoURL() { return prefix("get_user_info.php?"); }

    static qm::Routine PostMeInfo(Text fb_id, Text name, Text locate, Text last_name,
                                  WebCallback callbackSuccess = {}, WebCallback callbackError = {});
    static qm::Routine PostMeInfoUpdate(Text fb_id, Text diamond, Text achievement, Text daily_gift,
                                        WebCallback callbackSuccess = {}, WebCallback callbackError = {});
    static qm::Routine PostMeInfoMissionUpdate(Text fb_id, Text mission_data,
                                               WebCallback callbackSuccess = {},
                                               WebCallback callbackError = {});
    static qm::Routine GetRankingMission(std::int32_t mission, Text fb_ids, WebCallback callbackSuccess = {},
                                         WebCallback callbackError = {});
    static qm::Routine GetAllCurrentMission(Text fb_ids, WebCallback callbackSuccess = {},
                                            WebCallback callbackError = {});
    static qm::Routine GetMeInfo(Text fb_id, WebCallback callbackSuccess = {},
                                 WebCallback callbackError = {});
    // Sends nothing: waits one frame and ends without calling either callback.
    static qm::Routine PostMeCurrentMission(std::int32_t mission, WebCallback callbackSuccess = {},
                                            WebCallback callbackError = {});

    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);

  private:
    static std::string prefix(std::string_view path);
    static std::string value(Text text);
    // The request task; `logSuccess` says whether a success without a callback writes the reply to the log.
    static qm::Routine run(std::string url, WebCallback onSuccess, WebCallback onError, bool logSuccess);
};
