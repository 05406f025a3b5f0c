#pragma once
// The pause menu of a mission: resume, quit (through the quit confirmation), replay (through a confirm box),
// help, the sound and music switches and a promotional picture. The game stands still from the end of its
// opening; every button that closes it first lets time run so that its closing plays. The back key, the end
// of the mission and the finish-now question resume.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <array>
#include <cstdint>
#include <string>

class AudioControl;
namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class PanelPauseController : public qm::Component {
  public:
    enum Closer : int { kQuit = 1, kResume = 2, kHelp = 3, kReplay = 4 };
    static constexpr int kPictureDraw = 1000;

    int IDButtonInPause = 0;
    qm::Handle<qm::Object> PanelComfirmExitMenu;
    qm::Handle<qm::Label> label;
    std::string DialogConfirm = "Common/DialogConfirm";
    qm::Handle<qm::UiSprite> btn_Mussic;
    qm::Handle<qm::UiSprite> btn_Sound;
    // 0 sound on, 1 sound off, 2 music on, 3 music off.
    std::array<qm::SpritePtr, 4> texture;
    std::array<qm::Handle<qm::Object>, 2> textureFuture;
    qm::Handle<AudioControl> audioControl;

    void StopTime();
    void Play_Click();
    void Menu_Click();
    void Help_Click();
    void RePlay_Click();
    void Sound_Click();
    void Music_Click();
    void QC_Click();
    void InVisible();
    // The menu comes back after the quit confirmation's Cancel.
    void Visible();

    void onEnable() override;
    void start() override;
    void update() override;

  private:
    void close(int closer);
    void showSwitches();

    bool closing_ = false;
    std::int64_t openedFrame_ = -1;
};
