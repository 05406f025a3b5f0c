/*
 * Puts the mission map scene together: cameras, the scrolling map, then a "Mission" object that
 * carries the control and holds the buttons and dialogs. The control is made before the buttons
 * because each button's listener captures its handle. A tap runs through that listener into one
 * method of the control, which decides what happens. The dialogs are placed from templates, so
 * registerMissionScenes has to run before the scene is built.
 */
#include "scenes/missions/MissionMapScene.h"

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Tween.h"
#include "missions/MissionControl.h"
#include "online/InterstitialCtrl.h"
#include "scenes/common/Cameras.h"
#include "scenes/common/Look.h"
#include "scenes/missions/AchievementTemplates.h"
#include "scenes/missions/BriefingTemplates.h"
#include "scenes/missions/GiftTemplates.h"
#include "scenes/missions/MissionMapPages.h"
#include "scenes/missions/ResultTemplates.h"
#include "scenes/online/OnlineDialogs.h"
#include "scenes/shell/ShellDialogs.h"
#include "shell/DialogLoading.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

#include <functional>

namespace qm::scenes::missions {
namespace {

using look::Text;

// The map's own buttons and counters lie over the map, under every dialog.
constexpr int kButtonsDepth = 100;
// Above the briefing (240) and the shop (260), below the gift dialogs (330 and 335), so the
// backdrop darkens the former and leaves the latter clear.
constexpr int kBackdropDepth = 290;
constexpr float kTopRow = 312.0f;
constexpr float kCornerButton = 76.0f;
constexpr float kPlusButton = 58.0f;
constexpr glm::vec2 kLifePill{300.0f, 50.0f};
// The two pills share the top row without touching: life covers x = -325 to -25, diamonds 50 to
// 250.
constexpr glm::vec2 kLifeAt{-175.0f, kTopRow};
constexpr glm::vec2 kDiamondPill{200.0f, 50.0f};
constexpr glm::vec2 kDiamondAt{150.0f, kTopRow};
constexpr float kSpinnerSeconds = 1.0f;

using Action = std::function<void(MissionControl&)>;

// The listener keeps a handle and tests it at each tap, so a button that outlives the control does
// nothing instead of reaching a dead object.
void bind(Handle<Button> button, Handle<MissionControl> control, Action action) {
    button->onClick.add([control, action = std::move(action)] {
        if (control) action(*control);
    });
}

// The button is returned so that callers can hang a badge on it or switch it off.
Handle<Button> roundButton(Handle<Object> parent, const char* name, const std::string& icon, glm::vec2 at,
                           float size, Handle<MissionControl> control, Action action) {
    auto made = look::iconButton(parent, name, icon, at, size);
    bind(made, control, std::move(action));
    return made;
}

// The heart counter: the heart with the count on it, the countdown to the next heart, and "+" to refill.
void buildLife(Handle<Object> buttons, Handle<MissionControl> control) {
    auto life = look::picture(buttons, "Life", "Common/Ui/Pill", kLifePill, kLifeAt)->objectHandle();
    // The counter itself offers the heart refill.
    life->add<BoxCollider>(kLifePill);
    // The whole pill is one button and the "+" on its right end another, and they call different
    // methods of the control.
    bind(life->add<Button>(), control, [](MissionControl& map) { map.ShowRefillDialog(); });
    auto heart = look::picture(life, "Icon", "Common/Icon/Heart", glm::vec2(76.0f),
                               {-kLifePill.x / 2 + 14, 2}, look::kDepthContent + 2);
    Tween::scale(heart->objectHandle(), glm::vec3(1.08f, 1.08f, 1.0f), 0.6f).ease(Ease::InOutSine).pingPong();
    // Placed as the heart's child so that its position can be given from the heart's middle. Once
    // moved to the pill below, it no longer swells with the heart's pulse, and the number stays
    // steady.
    look::label(heart->objectHandle(), "Count", Text::Counter, "", {44, 36}, {0, 3});
    // "Count" is found as "Life/Count": the heart's count label moves beside the heart picture's holder.
    heart->object().child("Count")->setParent(life, true);
    look::label(life, "Time", Text::Counter, "", {130, 40}, {-8, -3});
    roundButton(life, "AddHeart", "Common/Icon/Plus", {kLifePill.x / 2 - 22, 0}, kPlusButton, control,
                [](MissionControl& map) { map.AddHeartButton(); });
}

void buildDiamond(Handle<Object> buttons, Handle<MissionControl> control) {
    auto diamond =
        look::picture(buttons, "Diamond", "Common/Ui/Pill", kDiamondPill, kDiamondAt)->objectHandle();
    look::picture(diamond, "Icon", "Common/Icon/Diamond", glm::vec2(64.0f), {-kDiamondPill.x / 2 + 8, 2},
                  look::kDepthContent + 2);
    look::label(diamond, "Count", Text::Counter, "", {90, 40}, {-6, -3});
    auto gems = roundButton(diamond, "ButtonFreeGem", "Common/Icon/Plus", {kDiamondPill.x / 2 - 22, 0},
                            kPlusButton, control, [](MissionControl& map) { map.ButtonFreeGem(); });
    // Asked once, while the map is being built; a later change of the offer does not reach the
    // button from here.
    look::setUsable(*gems, MissionControl::freeGemsOffered());
}

// The friends' buttons: the inbox with its unread badge, inviting and sending hearts in the lower left, the
// friend milestones with their badge in the lower right, and the connect prompt between them.
void buildSocialButtons(Handle<Object> buttons, Handle<MissionControl> control) {
    auto message = roundButton(buttons, "ButtonShowMessage", "Online/Icon/Mail", {-590, -300}, kCornerButton,
                               control, [](MissionControl& map) { map.ShowMessageDialogButton(); });
    // The badge is switched through this holder, which hides the count with it. It starts hidden,
    // with "0" as its text.
    auto texture = look::node(message->objectHandle(), "Texture", {28, 28});
    look::label(texture, "CountMessage", Text::Counter, "0", {40, 36});
    texture->setActive(false);
    auto login = look::button(buttons, "ButtonLogin", look::ButtonKind::Go, {220, 76}, {0, -300}, "");
    bind(login, control, [](MissionControl& map) { map.ShowLoginDialog(); });
    roundButton(buttons, "ButtonInviteFriend", "Online/Icon/Invite", {-500, -300}, kCornerButton, control,
                [](MissionControl& map) { map.ShowInviteFriends(); });
    roundButton(buttons, "ButtonHelpFriend", "Online/Icon/SendHeart", {-410, -300}, kCornerButton, control,
                [](MissionControl& map) { map.ShowHelpFriends(); });
    auto event = roundButton(buttons, "ButtonEvent", "Online/Icon/Friends", {590, -300}, kCornerButton,
                             control, [](MissionControl& map) { map.ButtonEvent(); });
    // The milestones dialog shows this badge while a reached milestone is unclaimed.
    auto badge = look::picture(event->objectHandle(), "Count", "Common/Icon/Star", glm::vec2(34.0f), {26, 26},
                               look::kDepthText + 1);
    // Hidden at the start, so a new map shows no badge until something turns it on.
    badge->object().setActive(false);
}

void buildButtons(Handle<Object> mission, Handle<MissionControl> control) {
    auto buttons = look::node(mission, "Button");
    // One panel carries all the buttons and counters, so this single depth keeps them over the map
    // (0) and under the briefing (240).
    buttons->add<Panel>()->setDepth(kButtonsDepth);
    roundButton(buttons, "ButtonHome", "Common/Icon/Home", {-590, kTopRow}, kCornerButton, control,
                [](MissionControl& map) { map.HomeButton(); });
    roundButton(buttons, "ButtonSetting", "Common/Icon/Settings", {-500, kTopRow}, kCornerButton, control,
                [](MissionControl& map) { map.SettingButton(); });
    buildLife(buttons, control);
    buildDiamond(buttons, control);
    roundButton(buttons, "ButtonDailyGift", "Map/Hud/Gift", {500, kTopRow}, kCornerButton, control,
                [](MissionControl& map) { map.ButtonDailyGift(); });
    // The achievements dialog keeps the badge of this button.
    bind(achievementButton(buttons, {590, kTopRow}), control,
         [](MissionControl& map) { map.ButtonAchievement(); });
    buildSocialButtons(buttons, control);
}

// The dark backdrop behind some dialogs, with its spinner.
void buildBackdrop(Handle<Object> dialogs) {
    // Here the holder itself is switched off, while the "Black" inside stays active, so activating
    // the holder brings up backdrop and spinner together.
    auto holder = look::node(dialogs, "DialogLoading");
    holder->add<Panel>()->setDepth(kBackdropDepth);
    look::backdrop(holder, "Black");
    auto spinner = look::picture(holder, "Loading", "Common/Icon/Spinner", glm::vec2(96.0f));
    // Unscaled time keeps the spinner turning even when game time is slowed or stopped. A full
    // turn takes one second.
    Tween::rotateZ(spinner->objectHandle(), -360.0f, kSpinnerSeconds).loops(Tween::kForever).unscaled();
    holder->add<DialogLoading>();
    holder->setActive(false);
}

// The holder must be a direct child of the object with MissionControl, as addBriefing requires.
// What covers what is set by the panels' depths, such as 290 for the backdrop and 330 for the
// daily gift.
void buildDialogs(Handle<Object> mission) {
    auto dialogs = look::node(mission, "Dialog");
    buildBackdrop(dialogs);
    shell::placeGeneralDialogs(dialogs);
    addBriefing(dialogs);
    placeAchievementDialog(dialogs);
    placeGiftDialogs(dialogs);
    online::placeOnlineDialogs(dialogs);
}

}  // namespace

void buildMissionMap() {
    auto cameras = makeCameras();
    buildMapView(cameras.uiRoot);
    auto mission = look::node(cameras.uiRoot, "Mission");
    // The control has to be on "Mission" before the next two calls: the buttons capture its
    // handle, and the briefing expects it on the parent of the dialog holder.
    auto control = mission->add<MissionControl>();
    mission->add<InterstitialCtrl>();
    buildButtons(mission, control);
    buildDialogs(mission);
    // Takes no holder, unlike the dialogs above, which go under "Dialog".
    placeRunDialogs();
}

// Call this before the map scene is loaded. The templates come first and the scene last, so by the
// time the scene can be asked for by name, the templates its builder places are known.
void registerMissionScenes() {
    registerMapTemplates();
    registerBriefingTemplates();
    registerAchievementTemplates();
    registerGiftTemplates();
    registerResultTemplates();
    Scenes::add(kMissionScene, buildMissionMap);
}

}  // namespace qm::scenes::missions
