#pragma once
// One timed job of the town (advertising, market research or a technology upgrade), a root of its own in the
// UI camera's space that survives scene loads, so the job runs on in every mission scene; its badge (time
// left, a fill bar, a speed-up button) shows only in the town. One diamond ends it 1.1 s later. When the time
// is up it applies its effect or hands its numbers on, makes its result popup and queues it for the town.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class TimerController : public qm::Component {
  public:
    static constexpr const char* kTemplate = "Town/PrefabsConmon/Timer";
    static constexpr const char* kMultimedia = "TimerMutilMedia";
    static constexpr const char* kMaketResearch = "TimerMaketResearch";
    static constexpr const char* kTechnogy = "TimerTechnogy";
    static constexpr const char* kMultimediaResult = "Town/PrefabsConmon/MultimediaResult";
    static constexpr const char* kMaketResearchResult = "MaketResearchResult";
    static constexpr const char* kTechnogyResult = "Town/PrefabsConmon/TechnogyResult";
    static constexpr float kSpeedUpDelay = 1.1f;
    static constexpr int kHoursADay = 24;
    static constexpr int kFirstMachineId = 4;

    // Makes a job of `kind` (one of the three names) of `hours`, with its two numbers.
    static qm::Handle<TimerController> Create(const std::string& kind, float hours, int minRation,
                                              int maxRation);

    float time = 0;
    float timeLeft = 0;
    float timeCount = 0;
    qm::Handle<qm::Label> labelTimeLeft;
    qm::Handle<qm::UiSprite> valTime;
    qm::Handle<qm::Object> panel;
    bool isEfect = false;
    float timeDelay = kSpeedUpDelay;
    float countTimeDelay = 0;
    std::string textTimeProductHour;
    std::string textTimeProductDay;
    int dayLeft = 0;
    int hourLeft = 0;
    int minRation = 0;
    int maxRation = 0;
    int levelNext = 0;

    void awake() override;
    void start() override;
    void update() override;

    void SetVisible();
    std::string ChangeTimeToText(float timeLeftClone);
    // The speed-up button.
    void UseDiamond();
    static void AddCommonObject(int dollar, int diamond);
    void CreatResult();
    void UpdateLevelForMachine(int index);

  private:
    void raiseLevel();
    bool ended_ = false;
};
