#pragma once
// The village research's worker, kept across scenes for the mission: it talks to the chosen houses one
// after another, four seconds of play each, and each talk finds one product the villagers want, drawn from
// the mission's supermarket list. It ends when the mission map loads.

#include "engine/Component.h"

class VilageResearchController : public qm::Component {
  public:
    static constexpr float kTalkSeconds = 4.0f;
    static constexpr int kDraws = 10000;

    static inline bool isCreate = false;
    float timeTalk = kTalkSeconds;
    float countTimeTalk = 0;
    bool isRead = false;

    // A new research starts: the village forgets its houses and finds, and a running talk starts over.
    static void ResetVilage();
    static int RandomProduct();

    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    static inline VilageResearchController* running_ = nullptr;
};
