/*
 * Builds the HUD of the mission scenes: the top bar with day, weather and counters, the column of
 * buttons on the left, the warning ticker and the hidden popups. The root carries one
 * CommonObjectScript, and the buttons made here pass their clicks to it through a captured handle.
 * It is therefore added before the parts that need it, while the popups it refers to are looked up
 * by name after they are built. Positions are in HUD units around the root's origin, and the
 * root's scale turns them into world units.
 */
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "frame/CommonObjectScript.h"
#include "frame/IconWeatherController.h"
#include "frame/PanelChangeDolarController.h"
#include "frame/WarningTextView.h"
#include "scenes/common/Look.h"
#include "scenes/frame/FrameScenes.h"
#include "scenes/shell/ShellDialogs.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"

namespace qm::scenes::frame {
namespace {

using look::Text;

// 360 HUD units make one world unit, so the top bar's y of 330 lies about 0.92 above the root.
constexpr float kUiRootScale = 1.0f / 360.0f;
// Lower than the depths of the storage, exchange and pause popups, which start at 200, so these
// cover the HUD when open.
constexpr int kHudDepth = 100;
constexpr float kColumnX = -585.0f;
constexpr glm::vec2 kTile{72.0f, 72.0f};
constexpr float kPlaceIcon = 54.0f;
// The sky card with the clock bar under it sits in the top bar's band, clear of the farm's ponds and the
// factory's first slot below it; the weather's walk is shrunk to fit the card.
constexpr float kWeatherScale = 0.36f;
// The card spans y 270 to 354 and the 18 high clock frame 252 to 270, so they meet edge to edge.
// Moving or resizing one means adjusting the other.
constexpr glm::vec2 kSkyCard{124.0f, 84.0f};
constexpr glm::vec2 kSkyAt{-232.0f, 312.0f};
constexpr glm::vec2 kClockAt{-232.0f, 261.0f};
constexpr glm::vec2 kWeatherAt{-228.0f, 308.0f};

// The badge of a scene button: hidden in "Nomal", bobbing in "Active".
ControllerPtr badgeMotion() {
    // One controller is shared by all buttons with a badge. Its tracks address a child named
    // "Badge" of the animator's object, and "Nomal" has to be spelled this way wherever the state
    // is asked for. That state needs only one key, which hides what "Active" had shown.
    static ControllerPtr made = [] {
        auto normal = std::make_shared<AnimationClip>();
        normal->active("Badge", {{0.0f, false}});
        auto active = std::make_shared<AnimationClip>(true);
        active->active("Badge", {{0.0f, true}})
            .scale("Badge",
                   {{0.0f, 1.0f}, {0.3f, 1.25f, Interpolation::Smooth}, {0.6f, 1.0f, Interpolation::Smooth}});
        auto controller = std::make_shared<AnimatorController>();
        controller->state("Nomal", normal).state("Active", active);
        return ControllerPtr(controller);
    }();
    return made;
}

// Returns the button without a click handler, which the caller adds. The icon is a child of the
// tile, 54 in 72 units, and so leaves a rim of 9 at the sides.
Handle<Button> tileButton(Handle<Object> hud, const char* name, const std::string& icon, glm::vec2 at) {
    auto tile = look::picture(hud, name, "Common/Ui/ButtonTile", kTile, at);
    tile->object().add<BoxCollider>(kTile);
    look::picture(tile->objectHandle(), "Icon", icon, glm::vec2(kPlaceIcon), {0.0f, 3.0f},
                  look::kDepthContent + 1);
    auto button = tile->object().add<Button>();
    button->setTarget(tile);
    return button;
}

// `place` only picks the picture, and `action` decides what a click does: "Btn_Shop" shows "Store"
// but calls Shop_Click. The badge's centre is 28 from the tile's centre both ways, so it sticks
// out 7 units past the corner.
void sceneButton(Handle<Object> hud, Handle<CommonObjectScript> self, const char* name, const char* place,
                 glm::vec2 at, void (CommonObjectScript::*action)()) {
    auto button = tileButton(hud, name, std::string("Frame/Places/") + place, at);
    look::picture(button->objectHandle(), "Badge", "Frame/Hud/Badge", {30, 30}, {28, 28},
                  look::kDepthText + 1)
        ->object()
        .setActive(false);
    button->object().add<Animator>(badgeMotion());
    // The handle is dereferenced first, because a pointer to member is applied to the script
    // object itself.
    button->onClick.add([self, action] { ((*self).*action)(); });
}

void days(Handle<Object> frame) {
    auto group = look::node(frame, "Fr_days");
    auto pill = look::picture(group, "Pill", "Common/Ui/Tag", {332, 52}, {-468, 325}, look::kDepthPanel);
    // The dot keeps clear of both texts, also of the longer Vietnamese ones ("Thứ 2", "Còn lại 100 ngày!").
    // Both texts lean on the dot, so that a short English weekday leaves no gap beside it.
    look::label(pill->objectHandle(), "Weekday", Text::Body, "", {74, 40}, {-120, 1})
        ->setAlign(Label::Align::Right);
    // Set at the middle of the small letters, not of the line box, so it reads as a separator.
    look::picture(pill->objectHandle(), "Dot", "Common/Ui/DotOff", {11, 11}, {-73, -3}, look::kDepthText);
    // Measured from the pill's middle, the weekday box ends at -83, the dot covers -78.5 to -67.5
    // and this box begins at -62. Widening either text box pushes it into the dot.
    look::label(pill->objectHandle(), "DaysLeft", Text::Body, "", {216, 40}, {46, 1})
        ->setAlign(Label::Align::Left);
    look::picture(group, "Sky", "Frame/Hud/SkyCard", kSkyCard, kSkyAt, look::kDepthPanel);
    auto frameBar = look::picture(group, "ClockFrame", "Common/Ui/ProgressFrame", {124, 18}, kClockAt,
                                  look::kDepthContent);
    auto fill = look::picture(frameBar->objectHandle(), "Fill", "Common/Ui/ProgressFillGold", {108, 10},
                              {0, 0}, look::kDepthContent + 1);
    // With its pivot on the left edge the fill grows to the right. The edge is then put at -54,
    // half of the 108 width, which centres the full bar in its 124 wide frame.
    fill->setPivot({0.0f, 0.5f});
    fill->object().setLocalPosition({-54, 0, 0});
    // The bar component sits on a node of its own and drives the fill through this reference, so
    // the two need not be parent and child.
    auto bar = look::node(group, "thanh_clock")->add<ProgressBar>();
    bar->setForeground(fill);
}

// The weather icon walks its legs in the parent's space; the parent is shrunk so that the walk fits the card.
void weather(Handle<Object> frame) {
    // The scale applies to the icon's place as well: its start of (-75, -50) becomes (-27, -18)
    // from the group, and its 112 units shrink to about 40.
    auto group = look::node(frame, "Fr_weather", kWeatherAt);
    group->setLocalScale(glm::vec3(kWeatherScale));
    auto icon =
        look::picture(group, "icon_weather", "Frame/Weather/may", {112, 112}, {-75, -50}, look::kDepthText);
    icon->object().add<IconWeatherController>();
}

void counters(Handle<Object> frame) {
    auto star = look::node(frame, "Fr_star");
    auto barFrame =
        look::picture(star, "Bar", "Common/Ui/ProgressFrame", {190, 34}, {118, 330}, look::kDepthPanel);
    // Starts at -88, half of the 176 width, and is pivoted on its left edge for the same reason as
    // the clock's fill.
    auto fill = look::picture(barFrame->objectHandle(), "Fill", "Common/Ui/ProgressFillGold", {176, 22},
                              {-88, 0}, look::kDepthContent);
    fill->setPivot({0.0f, 0.5f});
    look::node(star, "thanh_star")->add<ProgressBar>()->setForeground(fill);
    look::picture(star, "icon_star", "Common/Icon/Star", {62, 62}, {10, 330}, look::kDepthText);
    auto dollar = look::node(frame, "Fr_dollar");
    look::counterPill(dollar, "Pill", 196, {348, 330});
    look::picture(dollar, "icon_dollar", "Common/Icon/Coin", {62, 62}, {240, 330}, look::kDepthText);
}

void diamondButton(Handle<Object> hud, Handle<Object> frame, Handle<CommonObjectScript> self) {
    auto group = look::node(frame, "Fr_diamond");
    auto number = look::counterPill(group, "Pill", 112, {516, 330});
    look::picture(group, "icon_diamond", "Common/Icon/Diamond", {56, 56}, {470, 330}, look::kDepthText);
    // The tap area is an invisible node directly under the HUD, 430 to 580 across, so it takes in
    // both the icon and the pill.
    auto button = look::node(hud, "Btn_Diamond", {505, 330});
    button->add<BoxCollider>(glm::vec2(150, 60));
    auto tap = button->add<Button>();
    // The node has no picture to react to a press, so the pill is the target. It is reached as the
    // parent of the number, which holds only while counterPill() puts the label directly under the
    // pill.
    tap->setTarget(number->object().parent()->get<UiSprite>());
    tap->onClick.add([self] { self->Diamond_Click(); });
}

void ticker(Handle<Object> hud) {
    auto view = look::node(hud, "Ticker", {150, 268});
    auto strip = look::picture(view, "Strip", "Frame/Hud/Ticker", {560, 46}, {0, 0}, look::kDepthPanel);
    look::picture(strip->objectHandle(), "Sign", "Frame/Hud/Warning", {36, 32}, {-252, 1},
                  look::kDepthContent);
    auto text = look::label(strip->objectHandle(), "Text", Text::Counter, "", {480, 36}, {16, 1});
    text->setFontSize(24.0f);
    // The component lives on the outer node, which stays active; only the strip is switched off
    // below. Hiding the whole view would switch off the object that holds the script too.
    auto self = view->add<WarningTextView>();
    self->LBWarningText = text;
    self->anchorControl = strip->objectHandle();
    strip->object().setActive(false);
}

// The four scene buttons stand 77 units apart, which leaves 5 between the 72 high tiles. Result
// and task are plain tiles with handlers of their own, as sceneButton() would take their pictures
// from the places folder.
void leftColumn(Handle<Object> hud, Handle<CommonObjectScript> self) {
    sceneButton(hud, self, "Btn_Farm", "Farm", {kColumnX, 250}, &CommonObjectScript::Farm_Click);
    sceneButton(hud, self, "Btn_Factory", "Factory", {kColumnX, 173}, &CommonObjectScript::Factory_Click);
    sceneButton(hud, self, "Btn_Shop", "Store", {kColumnX, 96}, &CommonObjectScript::Shop_Click);
    sceneButton(hud, self, "Btn_City", "Town", {kColumnX, 19}, &CommonObjectScript::City_Click);
    auto result = tileButton(hud, "Btn_Result", "Frame/Hud/Research", {kColumnX, -56});
    result->onClick.add([self] { self->Result_Click(); });
    result->object().add<Animator>(badgeMotion());
    look::picture(result->objectHandle(), "Badge", "Frame/Hud/Badge", {30, 30}, {28, 28},
                  look::kDepthText + 1)
        ->object()
        .setActive(false);
    // Hidden at the start, with its badge and animator already in place for when it is shown.
    result->object().setActive(false);
    auto task = tileButton(hud, "Btn_Task", "Frame/Hud/Task", {kColumnX, -150});
    task->onClick.add([self] { self->Task_Click(); });
    auto storage = look::picture(hud, "Btn_Storage", "Frame/Hud/Storage", {118, 120}, {-570, -300});
    storage->object().add<BoxCollider>(glm::vec2(118, 120));
    auto open = storage->object().add<Button>();
    open->onClick.add([self] { self->Storage_Click(); });
    auto pause = look::iconButton(hud, "Btn_Pause", "Common/Icon/Pause", {606, 326}, 64.0f);
    pause->onClick.add([self] { self->Pause_Click(); });
}

}  // namespace

void buildHud(Object& root) {
    root.setName("CommonObject");
    // buildMissionFrame() searches for this tag and makes no second HUD while an object with it
    // exists.
    root.setTag(CommonObjectScript::kTag);
    root.setLayer(Camera::kUiLayer);
    root.setLocalScale(glm::vec3(kUiRootScale));
    root.add<Panel>()->setDepth(kHudDepth);
    auto hud = root.handle();
    // Comes before the helpers below, since their click handlers capture this handle.
    auto self = root.add<CommonObjectScript>();
    auto frame = look::node(hud, "FrameObject");
    days(frame);
    weather(frame);
    counters(frame);
    diamondButton(hud, frame, self);
    leftColumn(hud, self);
    ticker(hud);
    buildStoragePanel(hud);
    buildExchangePanel(hud);
    buildPausePanel(hud);
    shell::placeHelpDialog(hud);
    // Both lookups go by the names the popup builders gave, so they must follow those calls. The
    // panels are already inactive at this point.
    self->panelPause = root.child("PanelPause");
    self->panelChangeDolar = root.child("PanelChangeDolar")->get<PanelChangeDolarController>();
}

}  // namespace qm::scenes::frame
