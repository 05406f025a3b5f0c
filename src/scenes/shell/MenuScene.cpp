/*
 * Assembles the title scene: cameras, a screen-wide play button with its caption, optional link
 * buttons, the logo, the login prompt and the farm backdrop. MenuControll sits on the "Menu"
 * object and receives every event, both the clicks and the ends of the two opening animations. The
 * logo and the backdrop lie outside "Menu", so their callbacks test the controller's handle before
 * using it.
 */
#include "scenes/shell/MenuScene.h"

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Settings.h"
#include "engine/Tween.h"
#include "scenes/common/Cameras.h"
#include "scenes/common/Look.h"
#include "scenes/online/OnlineDialogs.h"
#include "scenes/shell/MenuBackdrop.h"
#include "shell/MenuControll.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::scenes::shell {
namespace {

constexpr glm::vec2 kScreen{1280.0f, 720.0f};
constexpr glm::vec2 kLogoSize{752.0f, 220.0f};
constexpr glm::vec2 kLogoAt{0.0f, 210.0f};
// The logo ends at 0.35 + 0.7 = 1.05 s, just before the backdrop's foreground at 1.1 s. The two
// ends are reported separately, so a change to either time can swap their order.
constexpr float kLogoDelay = 0.35f;
constexpr float kLogoSeconds = 0.7f;
constexpr glm::vec2 kTouchAt{0.0f, -318.0f};

// The corner buttons for the maker's other games and for feedback, shown only when their address is set.
void addLinkButtons(Handle<Object> menu, Handle<MenuControll> controller) {
    // Without the setting the button is not created at all, so code that looks it up by name must
    // cope with its absence.
    if (!Settings::get("developerPage").empty()) {
        auto more = look::iconButton(menu, "MoreGames", "Common/Icon/Plus", {-575, -300});
        more->onClick.add([controller] { controller->Btn_Moregame_Click(); });
    }
    if (!Settings::get("feedbackMail").empty()) {
        auto feedback = look::iconButton(menu, "Feedback", "Common/Icon/Info", {575, -300});
        feedback->onClick.add([controller] { controller->Btn_Feedback_Click(); });
    }
}

void addLogo(Handle<Object> uiRoot, Handle<MenuControll> controller) {
    auto logo = look::picture(uiRoot, "Logo", "Menu/Logo", kLogoSize, kLogoAt)->objectHandle();
    // Set before the tween, or the logo would stand at full size during the delay.
    logo->setLocalScale(glm::vec3(0.0f));
    Tween::scale(logo, glm::vec3(1.0f), kLogoSeconds)
        .delay(kLogoDelay)
        .ease(Ease::OutBack)
        .onComplete([controller] {
            if (controller) controller->CallbackLogoScaleFinish();
        });
}

}  // namespace

void buildMenu() {
    auto cameras = makeCameras();
    auto menu = look::node(cameras.uiRoot, "Menu");
    // The button shares the object with this collider, so a press anywhere on the screen that no
    // other control takes starts play.
    menu->add<BoxCollider>(kScreen);
    auto play = menu->add<Button>();
    auto touch = look::label(menu, "Label", look::Text::Title, "", {900, 60}, kTouchAt);
    Tween::scale(touch->objectHandle(), glm::vec3(1.08f), 0.7f).ease(Ease::InOutSine).pingPong();
    auto controller = menu->add<MenuControll>();
    play->onClick.add([controller] { controller->PlayButton(); });
    addLinkButtons(menu, controller);
    addLogo(cameras.uiRoot, controller);
    // The menu finds its login prompt as its sibling.
    online::placeLoginPrompt(cameras.uiRoot);
    buildMenuBackdrop([controller] {
        if (controller) controller->BackgroundMoveFinish();
    });
}

}  // namespace qm::scenes::shell
