#pragma once
// One row of the achievements dialog: a group's current level with its title, description, reward and a
// progress bar, and a claim button once the level is reached. Claiming pays the level's diamonds, moves the
// group to its next level and stores the progress in the same frame as the diamonds. Rows far outside the
// screen keep their children inactive.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "missions/Achievement.h"

#include <cstdint>
#include <vector>

namespace qm {
class Label;
class ProgressBar;
}  // namespace qm

class ItemAchievement : public qm::Component {
  public:
    static constexpr const char* kRewardEffectTemplate = "Achievement/RewardPop";
    // Rows are shown while their world height lies inside this band (UI camera units).
    static constexpr float kVisibleBand = 1.0f;

    qm::Handle<qm::Label> lbTitle;
    qm::Handle<qm::Label> lbDetail;
    qm::Handle<qm::Label> lbDiamond;
    qm::Handle<qm::Label> lbProgress;
    qm::Handle<qm::Object> incomplete;
    qm::Handle<qm::ProgressBar> progressBar;
    bool finish = false;
    std::vector<Achievement> achievementGroup;
    std::int32_t currentLevelAchievement = 1;
    std::int32_t currentValue = 0;
    std::int32_t groupAchievement = 0;
    std::int32_t targetValue = 0;
    bool isVisible = true;
    bool objVisible = true;

    void SetData(std::int32_t group, const std::vector<Achievement>& levels, std::int32_t level,
                 std::int32_t value);
    void UpdateData(std::int32_t level, std::int32_t value);
    void ButtonGet();

    void awake() override;
    void update() override;

  private:
    void findParts();
    // The level shown for `level`: the last one once every level is claimed.
    const Achievement& shownLevel(std::int32_t level) const;
    void showProgress(std::int32_t level, std::int32_t value);
    qm::Handle<qm::Object> buttonGet() const;
};
