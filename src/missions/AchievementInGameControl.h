#pragma once
// The notice that slides in over the current scene when an achievement level is reached. Here: the pending
// notice that the achievement raises fill in.

#include "engine/Component.h"
#include "missions/AchiFinish.h"

class AchievementInGameControl : public qm::Component {
  public:
    static inline AchiFinish achiFinish;
};
