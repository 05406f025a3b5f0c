#pragma once
// One mission button of the map, named by its mission number. It starts locked (its number shown, no
// background, no tap); the saved progress opens it with its star picture, and the player's reached mission is
// marked current. An open button reads its mission's file and opens the briefing. Its "Grid" holds the
// avatars of the players who stand on this mission.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <string>
#include <string_view>

class MissionDataSave;

class ItemMission : public qm::Component {
  public:
    // The avatar stack's cell height, collapsed and spread out; a tap on the stack switches between them.
    static constexpr float kStackedCell = 15.0f;
    static constexpr float kSpreadCell = 64.0f;
    static constexpr float kAvatarScale = 0.8f;

    std::int32_t Level = 1;
    std::int32_t Star = 1;
    bool IsOpen = true;
    bool IsCurrentLevel = false;
    qm::Handle<qm::Object> gridAvatar;
    std::int64_t score = 0;

    // Locks the button and shows its number.
    void awake() override;

    // Opens the button with the saved record's stars.
    void SetData(const MissionDataSave& data);
    // Marks the button as the player's reached mission.
    void SetCurrentMission();
    // The tap on an open button.
    void ItemMissionButton();
    // The tap on the avatar stack.
    void AvatarMissionButton();
    // A copy of the avatar template `avatarTemplate` for player `mUserId`, on top of the stack.
    void AddAvatar(std::string_view avatarTemplate, const std::string& mUserId);
    void RemoveAllAvatar();

  private:
    void setPart(std::string_view path, bool active) const;
    void setTappable(bool tappable) const;
    void showStar() const;
};
