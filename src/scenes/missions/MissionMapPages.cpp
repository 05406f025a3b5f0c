/*
 * Builds the scrolling map from the layout tables, page by page from left to right. Each page gets
 * its ground, its moving scenery and then its mission buttons, while one mission counter runs on
 * through all the pages. Dragging works from both the ground and the buttons, since each has a
 * collider and a drag component. Taps on a button or an avatar end in the ItemMission on that
 * mission's root object. The component that controls the map's data is added last, when the pages
 * and buttons already exist.
 */
#include "scenes/missions/MissionMapPages.h"

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "missions/BackgroundMission.h"
#include "missions/DataMissionControlNew.h"
#include "missions/ItemMission.h"
#include "scenes/common/Look.h"
#include "scenes/missions/MissionMapLayout.h"
#include "ui/Button.h"
#include "ui/DragScrollView.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

#include <string>

namespace qm::scenes::missions {
namespace {

constexpr glm::vec2 kWindow{kPageWidth, kPageHeight};
constexpr glm::vec2 kDiscSize{96.0f, 84.0f};
constexpr glm::vec2 kDiscTap{96.0f, 84.0f};
constexpr glm::vec2 kRingSize{120.0f, 96.0f};
constexpr glm::vec2 kStarsAt{0.0f, -50.0f};
constexpr glm::vec2 kLevelBox{76.0f, 44.0f};
constexpr glm::vec2 kLevelAt{0.0f, 10.0f};
constexpr glm::vec2 kGridAt{0.0f, 36.0f};
constexpr glm::vec2 kAvatarSize{68.0f, 96.0f};
constexpr float kRingPulse = 1.12f;
constexpr float kRingSeconds = 0.7f;
// Depths inside the map's panel: ground, then scenery by nearness, then the buttons.
constexpr int kGroundDepth = 0;
// Scenery takes one depth per piece, counted anew on each page, so a page has room for 390 pieces
// (depths 10 to 399) before scenery reaches the buttons at 400.
constexpr int kSceneryDepth = 10;
constexpr int kButtonDepth = 400;
constexpr float kPx = 1.0f;

// The zero size is a placeholder: makePixelPerfect then sizes the sprite to its picture. The scale
// goes on the object, so children such as smoke and blades are scaled too.
Handle<UiSprite> sprite(Handle<Object> parent, std::string name, const std::string& path, glm::vec2 at,
                        int depth, float scale = 1.0f) {
    auto made = look::picture(parent, std::move(name), path, glm::vec2(0.0f), at, depth);
    made->makePixelPerfect();
    if (scale != 1.0f) made->object().setLocalScale(glm::vec3(scale, scale, 1.0f));
    return made;
}

// One mission button: the stone that shows while it is locked, the open and current plates over it, the
// number, the current mission's pulsing ring, the stars under it and the avatar stack above it.
void buildMissionButton(Handle<Object> items, int mission, glm::vec2 at) {
    auto root = look::node(items, std::to_string(mission), at);
    // The three pictures, one for each star count, share one place and depth, so two active at
    // once would cover each other. All start hidden.
    for (int stars = 1; stars <= 3; ++stars)
        sprite(root, "Star" + std::to_string(stars), "Map/Button/Stars" + std::to_string(stars), kStarsAt,
               kButtonDepth + 8)
            ->object()
            .setActive(false);
    auto grid = look::node(root, "Grid", kGridAt)->add<Grid>();
    grid->setArrangement(Grid::Arrangement::Columns);
    // The cell is as wide as an avatar, but its height comes from ItemMission, so the spacing of
    // the stack is set in one place.
    grid->setCellSize({kAvatarSize.x, ItemMission::kStackedCell});

    auto stone = look::picture(root, "Button", "Map/Button/Locked", kDiscSize, {}, kButtonDepth);
    Object& tap = stone->object();
    tap.add<BoxCollider>(kDiscTap);
    // The button's collider lies over the page's, so it needs its own drag component for a drag
    // that starts on a button to move the map.
    tap.add<DragScrollView>();
    auto button = tap.add<Button>();
    button->setTarget(stone);
    const glm::vec4 white(1.0f);
    button->setColors(white, white, glm::vec4(0.85f, 0.85f, 0.85f, 1.0f), white);
    // From back to front: stone 400, plates 401, ring 402, number 405, stars 408. Both plates are
    // left active here and share a depth.
    look::picture(tap.handle(), "BgBlue", "Map/Button/Open", kDiscSize, {}, kButtonDepth + 1);
    look::picture(tap.handle(), "BgRed", "Map/Button/Current", kDiscSize, {}, kButtonDepth + 1);
    auto ring =
        look::picture(tap.handle(), "BgCurrent", "Map/Button/Ring", kRingSize, {0, 4}, kButtonDepth + 2);
    // The ring swells from 1 to 1.12 in 0.7 s and shrinks back in the same time.
    Tween::scale(ring->objectHandle(), glm::vec3(kRingPulse, kRingPulse, 1.0f), kRingSeconds)
        .ease(Ease::InOutSine)
        .pingPong();
    ring->object().setActive(false);
    look::label(tap.handle(), "Level", look::Text::Counter, "", kLevelBox, kLevelAt)
        ->setDepth(kButtonDepth + 5);
    // ItemMission sits on the root, not on the tapped stone, so the listener passes the tap up to
    // it.
    auto item = root->add<ItemMission>();
    button->onClick.add([item] { item->ItemMissionButton(); });
}

// Starts the endless motion of a piece that is already placed and scaled, because bobbing and
// swimming start from its current position. The seed does not delay a motion but lengthens it by 0
// to 0.9 s, so that neighbours drift out of step: seed 10 gives 10 % 7 = 3, thus 0.45 s, and a bob
// then takes 1.25 s each way.
void addMotion(Handle<Object> thing, Motion motion, float scale, int seed) {
    const float phase = 0.15f * static_cast<float>(seed % 7);
    switch (motion) {
        case Motion::Sway:
            // Starting at one end of the swing makes the sway even, from -2.5 to 2.5 degrees about
            // the upright.
            thing->setLocalEuler({0, 0, -2.5f});
            Tween::rotateZ(thing, 2.5f, 2.2f + phase).ease(Ease::InOutSine).pingPong();
            break;
        case Motion::Bob:
            Tween::moveLocalY(thing, thing->localPosition().y + 4.0f, 0.8f + phase)
                .ease(Ease::InOutSine)
                .pingPong();
            break;
        case Motion::Swim:
            Tween::moveLocalX(thing, thing->localPosition().x + 40.0f, 4.0f + phase)
                .ease(Ease::InOutSine)
                .pingPong();
            break;
        case Motion::Twinkle:
            // This replaces the piece's own scale; the tween then grows it from 0.2 to that scale
            // and back.
            thing->setLocalScale(glm::vec3(0.2f));
            Tween::scale(thing, glm::vec3(scale), 0.9f + phase).ease(Ease::InOutSine).pingPong();
            break;
        case Motion::Wave:
            // Only the width changes, down to 80 % and back. No phase is added, so waves keep the
            // same beat.
            Tween::scale(thing, glm::vec3(scale * 0.8f, scale, 1.0f), 0.5f).ease(Ease::InOutSine).pingPong();
            break;
        // A smoking house itself stands still; addScenery gives it its puffs.
        case Motion::Smoke:
        case Motion::Still:
            break;
    }
}

// Puffs that rise from a chimney, grow and fade, one after the other.
void addSmoke(Handle<Object> house, glm::vec2 chimney) {
    // The second puff waits 1.1 s, half of the 2.2 s rise, so it sets off when the first is
    // halfway up. The three tweens of a puff must keep the same delay and length, or it would jump
    // back down before it has faded.
    for (int i = 0; i < 2; ++i) {
        auto puff = sprite(house, "Smoke", "Map/Prop/Smoke", chimney, 1);
        auto object = puff->objectHandle();
        const float delay = 1.1f * static_cast<float>(i);
        object->setLocalScale(glm::vec3(0.4f));
        Tween::moveLocalY(object, chimney.y + 70.0f, 2.2f).delay(delay).loops(Tween::kForever);
        Tween::scale(object, glm::vec3(1.2f), 2.2f).delay(delay).loops(Tween::kForever);
        Tween::alpha(puff, 0.0f, 2.2f).delay(delay).from(0.9f).loops(Tween::kForever);
    }
}

// Where the smoke leaves a house, above its ground point (px of the picture).
glm::vec2 chimneyOf(const std::string& sprite) {
    return sprite == "SnowHouseTall" ? glm::vec2(26.0f, 176.0f) : glm::vec2(26.0f, 126.0f);
}

void addScenery(Handle<Object> page, int number) {
    auto holder = look::node(page, "Scenery");
    int index = 0;
    for (const Scenery& thing : scenery()) {
        if (thing.page != number) continue;
        // From map px to px from this page's middle: on page 2, whose middle is at 1280, a piece
        // at x = 1500 lands at 220.
        const glm::vec2 at = thing.at - glm::vec2(pageMiddle(number), 0.0f);
        // Nearer things (lower on the screen) are drawn over farther ones.
        const int depth = kSceneryDepth + index++;
        auto made =
            sprite(holder, thing.sprite, std::string("Map/Prop/") + thing.sprite, at, depth, thing.scale);
        // The index has already moved on, so the first piece has depth 10 but seed 1.
        addMotion(made->objectHandle(), thing.motion, thing.scale, index);
        const std::string name = thing.sprite;
        if (thing.motion == Motion::Smoke) addSmoke(made->objectHandle(), chimneyOf(name));
        if (name == "Windmill") {
            auto blades =
                sprite(made->objectHandle(), "WindmillBlades", "Map/Prop/WindmillBlades", {0, 168}, 1);
            // One full clockwise turn ends where it began, so the endless loop shows no jump.
            Tween::rotateZ(blades->objectHandle(), -360.0f, 6.0f).loops(Tween::kForever);
        }
    }
}

// `mission` is the next button to build, shared by all pages and moved on here. The loop stops at
// the first mission that belongs to another page, so the missions of a page must be consecutive
// and the pages built in order; a mission whose page name matches no later page would hold back
// all those after it.
Handle<Object> buildPage(Handle<Object> map, int number, int& mission) {
    const float middle = pageMiddle(number);
    auto page = look::node(map, "Background" + std::to_string(number), {middle, 0.0f});
    auto ground = page->add<UiSprite>(Runtime::sprite("Map/Page/Ground" + std::to_string(number)));
    ground->setSize(kWindow);
    ground->setDepth(kGroundDepth);
    page->add<BoxCollider>(kWindow);
    page->add<DragScrollView>();
    page->add<BackgroundMission>();
    addScenery(page, number);
    // The buttons' places are written in map px, so their holder sits at the map's origin.
    auto items = look::node(page, "MissionItem", {-middle * kPx, 0.0f});
    // The size test comes first, so the page lookup and the array are not asked for a mission past
    // the last.
    while (mission <= static_cast<int>(kMissionSpots.size()) &&
           DataMissionControlNew::GetParentItemMission(mission) == page->name()) {
        buildMissionButton(items, mission, kMissionSpots[mission - 1]);
        ++mission;
    }
    return page;
}

void buildAvatar(Object& root) {
    auto self = root.add<UiSprite>(Runtime::sprite("Map/Avatar/Me"));
    self->setSize(kAvatarSize);
    // The pivot is almost at the bottom edge, so the avatar stands on its place and does not hang
    // centred over it. The collider is therefore raised by half the height, 48 px, to cover the
    // picture.
    self->setPivot({0.5f, 0.02f});
    auto border = look::node(root.handle(), "Border")->add<UiSprite>(Runtime::sprite("Map/Avatar/Border"));
    border->setSize(kAvatarSize);
    border->setPivot({0.5f, 0.02f});
    root.add<BoxCollider>(kAvatarSize, glm::vec2(0.0f, kAvatarSize.y / 2));
    auto tap = root.add<Button>();
    auto handle = root.handle();
    tap->onClick.add([handle] {
        // The mission is looked up at the tap, not when the template is built, because the avatar
        // has its parent only once it is placed. With no ItemMission above it, the tap does
        // nothing.
        if (auto item = handle->getInParent<ItemMission>()) item->AvatarMissionButton();
    });
}

}  // namespace

Handle<Object> buildMapView(Handle<Object> uiRoot) {
    auto view = look::node(uiRoot, "Scroll View");
    auto panel = view->add<Panel>();
    panel->setDepth(kMapDepth);
    panel->setClipping(Panel::Clipping::Hard);
    panel->setClipRegion({0, 0}, kWindow);
    auto scroll = view->add<ScrollView>();
    scroll->setMovement(ScrollView::Movement::Horizontal);
    auto map = look::node(view, "Map");
    int mission = 1;
    for (int page = 1; page <= kMapPages; ++page) buildPage(map, page, mission);
    map->add<DataMissionControlNew>()->Avatar = kAvatarTemplate;
    return view;
}

void registerMapTemplates() {
    if (!Templates::has(kAvatarTemplate)) Templates::add(kAvatarTemplate, buildAvatar);
}

}  // namespace qm::scenes::missions
