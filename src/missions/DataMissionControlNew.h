#pragma once
// The map's content inside its scroll view: the background pages with the mission buttons. On the first frame
// it opens the buttons of the saved progress with their stars, counts the stars and scores into two
// achievement groups, places the players' avatars, marks the player's reached mission and scrolls the view to
// the mission last chosen in this run, else to the reached one.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

class ItemMission;

class DataMissionControlNew : public qm::Component {
  public:
    // Missions shown on the map.
    static constexpr std::int32_t MAX_MISSION = 50;
    static inline bool debug = false;
    // The friends' progress is synchronised with the score server once this is raised; nothing raises it.
    static inline bool getFriendlistFinish = false;
    static constexpr const char* key_update_mission_data_from_server = "key_update_mission_data_from_server";
    static constexpr const char* key_update_achievement_data_from_server =
        "key_update_achievement_data_from_server";

    // The confirm-box template and the avatar template.
    std::string DialogConfirm = "Common/DialogConfirm";
    std::string Avatar = "Mission/Avatar";
    std::int32_t currentMissionServer = 0;
    std::int32_t currentMissionClient = 1;

    void start() override;
    // Starts the friends' sync once its trigger is raised.
    void update() override;

    // The friends' sync with the score server: asks for the friends' current missions (which are read and not
    // kept) and sends the player's own up when the server's is behind; a failure offers a retry.
    void CheckDataMissionServer();
    void UpdateClientToServer();
    // Opens every mission up to the server's; nothing calls it.
    void UpdateServerToClient();
    void ShowRetryLoad(std::function<void()> okAction, std::function<void()> cancelAction);

    // The star pass: opens the saved missions' buttons and sets the star and score achievements.
    void ShowStarMission();
    // The current-mission pass: avatars, the current mark and the starting scroll position.
    void ShowCurrentMission();
    void RemoveAllAvatar();
    // The page that holds mission `mission`: "Background1" to "Background8".
    static std::string GetParentItemMission(std::int32_t mission);
    // The button of mission `mission`; throws when the map has none.
    ItemMission& itemOf(std::int32_t mission) const;

  private:
    void scrollTo(float x);
};
