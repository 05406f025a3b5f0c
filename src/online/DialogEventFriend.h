#pragma once
// The friend milestones: diamonds paid once for each of five thresholds of a friend count kept in the
// preference store, and a count badge on the map's event button while a reached milestone is unclaimed.

#include <array>
#include <string>

#include "engine/Object.h"
#include "shell/DialogAbs.h"

class DialogEventFriend : public DialogAbs {
  public:
    static constexpr const char* key_data_total_friend = "key_data_total_friend";
    static constexpr int kMilestones = 5;
    // More friends than this reach the milestone.
    static constexpr std::array<int, kMilestones> kThresholds{1, 30, 50, 100, 150};
    static constexpr std::array<int, kMilestones> kRewards{1, 5, 15, 25, 50};
    static constexpr float kSeconds = 0.3f;
    static inline bool hasEvent = false;

    qm::Handle<qm::Object> main;
    qm::Handle<qm::Object> black;
    std::string DiamondEffect = "Frame/DiamondLabel";

    // "EventFriend1" .. "EventFriend5": missing = ahead, 0 = reached, 1 = claimed.
    static std::string keyOf(int milestone);

    void awake() override;
    void update() override;
    void CheckEvent();
    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;
    // Claims milestone 1 .. 5.
    void ButtonBuy(int milestone);
    void AddDiamond(int amount, qm::Handle<qm::Object> row);

  private:
    void findParts();
    qm::Handle<qm::Object> row(int milestone) const;
};
