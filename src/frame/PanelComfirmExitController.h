#pragma once
// The question whether to quit the mission for the map, opened from the pause menu. OK clears the power-ups
// and boosters, saves the achievement progress and loads the map (the heart spent is not returned); Cancel,
// the back key, the end of the mission, the finish-now question and the return from the background bring
// the pause menu back.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <array>
#include <cstdint>

class AudioControl;
namespace qm {
class Label;
}

class PanelComfirmExitController : public qm::Component {
  public:
    // 0 title, 1 question, 2 Cancel caption, 3 OK caption.
    std::array<qm::Handle<qm::Label>, 4> arrayLabel;
    qm::Handle<AudioControl> audioControl;

    void StopTime();
    void BtnOK_Click();
    void BtnCancel_Click();
    void Invisible();

    void onEnable() override;
    void start() override;
    void update() override;
    void onApplicationResume() override;

  private:
    bool closing_ = false;
    std::int64_t openedFrame_ = -1;
};
