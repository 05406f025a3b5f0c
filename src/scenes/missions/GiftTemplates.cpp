/*
 * Describes two map dialogs as builder functions, which the map later asks for by template name.
 * Each builder hangs a panel, an inactive backdrop and a "Main" box on the root it is given, fills
 * the box, and ties the buttons to the dialog component through a captured handle. Registration
 * has to come before placing, because placing names the templates and does not add them. Both
 * dialogs are left closed, with the box inactive and at scale zero.
 */
#include "scenes/missions/GiftTemplates.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "missions/DialogDailyGift.h"
#include "missions/DialogSpecialGift.h"
#include "missions/ItemDailyGift.h"
#include "scenes/common/Look.h"
#include "scenes/missions/MissionLook.h"
#include "shell/AudioControl.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::missions {
namespace {

using scenes::look::ButtonKind;
using scenes::look::Text;
namespace common = scenes::look;

constexpr glm::vec2 kCalendarSize{1010.0f, 630.0f};
constexpr glm::vec2 kTileCell{156.0f, 222.0f};
constexpr glm::vec2 kTileSize{144.0f, 210.0f};
// Six cells of 156 px make a row of 936 px, which fits the 1010 px box. A tile is 12 px smaller
// than its cell each way, and that is the gap between neighbours.
constexpr int kTilesARow = 6;
// Days not yet opened keep the template's look: a greyed tile.
constexpr glm::vec4 kClosedTint{0.62f, 0.62f, 0.62f, 1.0f};
constexpr glm::vec2 kWeekendSize{720.0f, 520.0f};

void click() {
    AudioControl::DPlaySound("Click 1");
}

void dayTile(Handle<Object> grid, int day) {
    auto tile = common::picture(grid, std::to_string(day), "Gift/DayBox", kTileSize);
    tile->setColor(kClosedTint);
    auto self = tile->object().add<ItemDailyGift>();
    Handle<Object> at = tile->objectHandle();
    // The glow is 44 px larger than the tile, so it stands out as a rim of 22 px on each side.
    auto glow = common::picture(at, "Glow", "Gift/DayGlow", kTileSize + glm::vec2(44.0f), {0, 0},
                                common::kDepthContent - 12);
    glow->object().setActive(false);
    common::label(at, "Day", Text::Caption, "", {kTileSize.x - 16, 36}, {0, 78})->setFontSize(24.0f);
    auto reward = common::node(at, "Reward", {0, 8});
    common::picture(reward, "Picture", ItemDailyGift::pictureOf(day), {84, 84}, {0, 6});
    common::label(reward, "Label", Text::Counter, "", {56, 36}, {34, -36})->setAlign(Label::Align::Right);
    auto finish =
        common::picture(at, "Finish", "Gift/Collected", {112, 112}, {0, 4}, common::kDepthContent + 6);
    finish->object().setActive(false);
    auto get = common::button(at, "ButtonGet", ButtonKind::Go, {128, 58}, {0, -72}, "");
    get->object().child("Label")->get<Label>()->setFontSize(24.0f);
    get->onClick.add([self] { self->ButtonGet(); });
    get->object().setActive(false);
}

}  // namespace

void buildDailyGift(Object& root) {
    root.add<Panel>()->setDepth(kDailyGiftDepth);
    common::backdrop(root.handle(), "Black")->setActive(false);
    auto main = common::panel(root.handle(), "Main", kCalendarSize)->objectHandle();
    common::ribbon(main, "Logo", "", 520.0f, {0, kCalendarSize.y / 2 - 8});
    auto view = common::node(main, "Scroll View", {0, -24});
    // Six columns have five steps between them, so starting 2.5 cells left of the middle puts
    // their centres at x = -390 to 390. Half a cell up does the same for two rows, at y = 111 and
    // -111. Another kTilesARow needs another factor here.
    auto grid = common::node(view, "Grid", {-kTileCell.x * 2.5f, kTileCell.y / 2});
    grid->add<Grid>()->setCellSize(kTileCell);
    grid->get<Grid>()->setPerLine(kTilesARow);
    for (int day = 1; day <= DialogDailyGift::kDays; ++day) dayTile(grid, day);
    auto self = root.add<DialogDailyGift>();
    auto close = missions::look::closeButton(main, {kCalendarSize.x / 2 - 30, kCalendarSize.y / 2 - 30});
    close->get<Button>()->onClick.add([self] {
        click();
        self->HideDialog();
    });
    // Activating the box is not enough to show it: at scale zero it stays invisible until
    // something also scales it up.
    main->setLocalScale(glm::vec3(0.0f));
    main->setActive(false);
}

void buildSpecialGift(Object& root) {
    root.add<Panel>()->setDepth(kSpecialGiftDepth);
    common::backdrop(root.handle(), "Black")->setActive(false);
    auto main = common::panel(root.handle(), "Main", kWeekendSize, {0, -10})->objectHandle();
    common::picture(main, "Bg1", "Gift/SpecialGiftWeeken/event-eng", {640, 330}, {0, 75});
    // The number sits on the picture's gold plate with its diamond before it; the two move as one.
    auto diamonds = common::label(main, "Diamond", Text::Counter, "", {90, 64}, {0, 80});
    diamonds->setFontSize(48.0f);
    common::picture(diamonds->objectHandle(), "Icon", "Common/Icon/Diamond", {52, 52}, {-62, 0});
    auto info = common::label(main, "Info", Text::Small, "", {620, 64}, {0, -125});
    info->setLineSpacing(-2.0f);
    auto self = root.add<DialogSpecialGift>();
    auto get = common::button(main, "ButtonGet", ButtonKind::Go, {250, 84}, {0, -190}, "");
    // The listener does not hide the dialog after the claim; what follows is left to getGift.
    get->onClick.add([self] {
        click();
        self->getGift();
    });
    auto close = missions::look::closeButton(main, {kWeekendSize.x / 2 - 30, kWeekendSize.y / 2 - 30});
    close->get<Button>()->onClick.add([self] {
        click();
        self->HideDialog();
    });
    main->setLocalScale(glm::vec3(0.0f));
    main->setActive(false);
}

void registerGiftTemplates() {
    // One test stands for both templates, because the two are added together below. It makes
    // repeated calls harmless.
    if (Templates::has(kDailyGiftTemplate)) return;
    Templates::add(kDailyGiftTemplate, buildDailyGift);
    Templates::add(kSpecialGiftTemplate, buildSpecialGift);
}

void placeGiftDialogs(Handle<Object> dialogHolder) {
    Templates::instantiate(kDailyGiftTemplate, dialogHolder);
    Templates::instantiate(kSpecialGiftTemplate, dialogHolder);
}

}  // namespace qm::scenes::missions
