#pragma once
// The controller of the title scene "Menu", on the play button's object: reads the sound switches, builds the
// text tables, plays the menu music, moves the pig that trots and jumps, and goes on to the mission map. The
// back key asks the platform plugin whether to quit.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class MenuControll : public qm::Component {
  public:
    static constexpr float kPigTurnX = -2.5f;  // world units: the far end of the pig's walk
    static constexpr float kPigWalkSeconds = 5.0f;
    static constexpr float kButtonWait =
        5.0f;                               // the play button wakes within this many seconds at the latest
    static constexpr int kJumpChoices = 3;  // the pig jumps on one draw in three
    static constexpr int kFirstDiamonds = 8;

    std::string DialogConfirm = "Common/DialogConfirm";
    // Vietnamese pictures at 0 and 2, English at 1 and 3, for the two buttons of `textureBt`.
    std::array<qm::SpritePtr, 4> textureButtons;
    std::array<qm::Handle<qm::UiSprite>, 2> textureBt;
    qm::Handle<qm::Object> dialogLogin;
    qm::Handle<qm::Object> pig;
    qm::Handle<qm::Label> lbTouchStart;
    float time = 0.0f;

    void awake() override;
    void start() override;
    void update() override;

    void PlayButton();
    void BackgroundMoveFinish();
    void CallbackLogoScaleFinish();
    void ShowLoginDialog();
    void HideLoginDialog() {}
    void LoginButton() {}
    void NothankButton();
    void ShowCofirm();
    void Btn_Moregame_Click();
    void Btn_Feedback_Click();

  private:
    void pigStep();
    void wipeSavedData();
    void setButtonEnabled(bool enabled);
    bool buttonEnabled() const;
};
