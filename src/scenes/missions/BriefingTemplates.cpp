#include "scenes/missions/BriefingTemplates.h"

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "missions/DialogMission.h"
#include "missions/DialogShop.h"
#include "missions/ItemRequireMission.h"
#include "missions/ItemShop.h"
#include "scenes/common/Look.h"
#include "scenes/missions/BriefingParts.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::missions {
namespace {

using look::Text;

constexpr glm::vec2 kLineBox{440.0f, 29.0f};
// The text's box is a little taller than its strip, so that a line of Vietnamese tone marks keeps its size.
constexpr glm::vec2 kLineText{416.0f, 30.0f};
constexpr float kTileSize = 96.0f;
constexpr float kTileIcon = 0.8f;
constexpr float kFrameGrow = 1.12f;
constexpr float kTickSize = 40.0f;

// One requirement line: its text on a paper strip.
void buildLine(Object& root) {
    auto line = root.add<Label>("", 22.0f);
    line->setSize(kLineText);
    line->setAlign(Label::Align::Left);
    line->setColor({0.290f, 0.173f, 0.102f, 1.0f});
    look::picture(root.handle(), "Strip", "Common/Ui/Row", kLineBox, {0.0f, 0.0f}, 2);
    root.add<ItemRequireMission>();
}

// The diamonds a purchase spends, floating off.
void buildMarker(Object& root) {
    root.add<Panel>()->setDepth(kShopDepth + 5);
    look::picture(root.handle(), "Diamond", kDiamondIcon, {40, 40}, {-24, 0});
    auto count = look::label(root.handle(), "Count", Text::Counter, "", {80, 40}, {26, 0});
    count->setAlign(Label::Align::Left);
}

// A booster of the shop's grid: its picture, its price and its marks.
void buildBoosterCell(Object& root) {
    // The tile's picture sits on the object that takes the press, so that the press finds it drawn above the
    // shop's backdrop.
    const SpritePtr tile = Runtime::sprite("Common/Ui/ButtonTile");
    auto body = root.add<UiSprite>(tile, tile->sliced() ? UiSprite::Type::Sliced : UiSprite::Type::Simple);
    body->setSize(glm::vec2(kTileSize));
    body->setDepth(look::kDepthContent);
    look::picture(root.handle(), "Icon", ItemShop::pictureOf(1), glm::vec2(kTileSize * 0.72f), {0, 8}, 22);
    auto cost = look::picture(root.handle(), "Cost", "Common/Ui/Pill", {70, 34}, {0, -40}, 24);
    look::picture(cost->objectHandle(), "Diamond", kDiamondIcon, {24, 24}, {-17, 0}, 25);
    look::label(cost->objectHandle(), "Count", Text::Counter, "", {34, 34}, {12, 1})->setFontSize(22.0f);
    auto select = look::picture(root.handle(), "Select", kSelectFrame, glm::vec2(kTileSize * kFrameGrow));
    select->setDepth(26);
    select->object().setActive(false);
    auto tick = look::picture(root.handle(), "Bought", kTick, glm::vec2(kTickSize), {34, 34}, 27);
    tick->object().setActive(false);
    root.add<BoxCollider>(glm::vec2(kTileSize));
    auto button = root.add<Button>();
    button->setTarget(body);
    auto item = root.add<ItemShop>();
    button->onClick.add([item] { item->ButtonSelect(); });
}

}  // namespace

Handle<Button> tile(Handle<Object> parent, std::string name, const std::string& icon, float size,
                    glm::vec2 at) {
    // The tile's own picture is on the object that takes the press, so that the press finds it drawn above
    // the backdrop.
    auto body = look::picture(parent, std::move(name), "Common/Ui/ButtonTile", glm::vec2(size), at);
    auto root = body->objectHandle();
    look::picture(root, "Icon", icon, glm::vec2(size * kTileIcon), {0, 3}, 22);
    auto select = look::picture(root, "Select", kSelectFrame, glm::vec2(size * kFrameGrow), {0, 0}, 26);
    select->object().setActive(false);
    auto tick = look::picture(root, "Bought", kTick, glm::vec2(kTickSize), {size * 0.36f, size * 0.36f}, 27);
    tick->object().setActive(false);
    root->add<BoxCollider>(glm::vec2(size));
    auto button = root->add<Button>();
    button->setTarget(body);
    return button;
}

void priceOn(Handle<Object> button, float width) {
    look::picture(button, "Diamond", kDiamondIcon, {40, 40}, {-width * 0.22f, 3}, look::kDepthText);
    auto price = look::label(button, "Price", Text::Caption, "0", {width * 0.4f, 44}, {width * 0.12f, 3});
    price->setAlign(Label::Align::Left);
}

void registerBriefingTemplates() {
    if (Templates::has(ItemRequireMission::kTemplate)) return;
    Templates::add(ItemRequireMission::kTemplate, buildLine);
    Templates::add(DialogShop::kMarkerTemplate, buildMarker);
    Templates::add(DialogShop::kItemTemplate, buildBoosterCell);
}

void addBriefing(Handle<Object> dialogs) {
    registerBriefingTemplates();
    auto briefing = look::node(dialogs, "DialogMission");
    briefing->add<Panel>()->setDepth(kBriefingDepth);
    auto self = briefing->add<DialogMission>();
    auto black = look::backdrop(briefing, "BgBlack");
    // A tap on the dark cover closes the briefing; the cover stays black whatever the button's state.
    auto cover = black->add<Button>();
    const glm::vec4 dark{0.0f, 0.0f, 0.0f, 1.0f};
    cover->setColors(dark, dark, dark, dark);
    cover->setDip(1.0f);
    cover->onClick.add([self] { self->ButtonBlack(); });
    black->setActive(false);
    buildRankPanel(briefing);
    buildTargetPanel(briefing);
    buildPowerUpPanel(briefing);

    auto shop = look::node(dialogs, "DialogShop");
    shop->add<Panel>()->setDepth(kShopDepth);
    buildShop(shop);
}

}  // namespace qm::scenes::missions
