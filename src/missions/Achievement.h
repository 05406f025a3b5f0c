#pragma once
// One level of an achievement group, as the level table lists it: its texts, its target and its reward.

#include <cstdint>
#include <string>

class Achievement {
  public:
    std::int32_t GroupId = 0;  // group number - 1
    std::int32_t LevelId = 0;  // level number - 1
    std::string Title;         // English title; also the name the analytics hit carries
    std::string Detail;        // English description
    std::string Detail_Vi;     // Vietnamese description
    std::int32_t Reward = 0;   // diamonds paid when the level is claimed
    std::int32_t Target = 0;   // the counter value at which the level is reached
    std::string Title_Vi;      // Vietnamese title; empty in a table without one, which then shows Title

    Achievement() = default;
    Achievement(std::int32_t groupId, std::int32_t levelId, std::string title, std::string detail,
                std::string detailVi, std::int32_t reward, std::int32_t target)
        : GroupId(groupId),
          LevelId(levelId),
          Title(std::move(title)),
          Detail(std::move(detail)),
          Detail_Vi(std::move(detailVi)),
          Reward(reward),
          Target(target) {}

    // The texts the player reads, in the player's language.
    const std::string& title(bool vietnamese) const {
        return vietnamese && !Title_Vi.empty() ? Title_Vi : Title;
    }
    const std::string& detail(bool vietnamese) const { return vietnamese ? Detail_Vi : Detail; }
};
