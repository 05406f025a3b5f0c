// The briefing's side panels: the friends' ranking on the left, the six power-ups and the way to the
// booster shop on the right.

#include "engine/Object.h"
#include "missions/DialogMission.h"
#include "missions/DialogMissionLeft.h"
#include "missions/DialogMissionRight.h"
#include "missions/ItemPowerUp.h"
#include "missions/MissionPowerUp.h"
#include "online/Avatar.h"
#include "scenes/common/Look.h"
#include "scenes/missions/BriefingParts.h"
#include "scenes/online/OnlineLook.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::scenes::missions {
namespace {

using look::ButtonKind;
using look::Text;

constexpr glm::vec2 kSideSize{320.0f, 580.0f};
// A side panel spans 262 to 582 from the middle, or the mirror of that on the left. The middle
// panel's half width is 250, which leaves a gap of 12.
constexpr float kSideX = 422.0f;
constexpr float kSideY = -30.0f;
constexpr float kSideTop = kSideSize.y / 2.0f;
constexpr float kHeadingY = kSideTop - 54.0f;
constexpr float kRankRowsTop = kSideTop - 140.0f;
// Rows are 72 high, so a step of 84 keeps 12 between them.
constexpr float kRankRowStep = 84.0f;
constexpr float kCellSize = 88.0f;
constexpr float kCellStep = 98.0f;
constexpr int kCellsPerRow = 3;

// The heading band with its icon; the title label `name` goes under `holder`.
void heading(Handle<Object> panel, const std::string& icon, Handle<Object> holder, std::string name) {
    look::picture(panel, "Band", "Common/Ui/Tag", {kSideSize.x - 50, 58}, {0, kHeadingY}, 12);
    look::picture(panel, "HeadIcon", icon, {44, 44}, {-kSideSize.x / 2 + 50, kHeadingY + 2});
    // The title lands on the same spot either way. Directly under the panel it needs the offset
    // itself; any other holder is expected to stand there already, as the "Logo" node of the
    // power-up panel does, so the label goes at its origin.
    const glm::vec2 at = holder == panel ? glm::vec2(18, kHeadingY + 1) : glm::vec2(0.0f);
    look::label(holder, std::move(name), Text::Heading, "", {200, 44}, at)->setFontSize(26.0f);
}

// Numbers start at 1: row 1 lies at y = 150, row 2 at 66. The number is also part of the object's
// name, "ItemRank1" and so on.
void rankRow(Handle<Object> panel, int number) {
    const float y = kRankRowsTop - (number - 1) * kRankRowStep;
    auto row = look::picture(panel, "ItemRank" + std::to_string(number), "Common/Ui/Row",
                             {kSideSize.x - 50, 72}, {0, y}, 12)
                   ->objectHandle();
    online::avatar(row, {-100, 0}, 60.0f);
    // The Avatar component goes on the row itself, after online::avatar has added the picture's
    // parts to it.
    row->add<Avatar>();
    auto name = look::label(row, "Name", Text::Small, "", {170, 28}, {30, 14});
    name->setAlign(Label::Align::Left);
    auto money = look::label(row, "Money", Text::Body, "", {170, 28}, {30, -14});
    money->setAlign(Label::Align::Left);
    // Rows start hidden, as they share their space with the friends picture and the hint.
    row->setActive(false);
}

}  // namespace

void buildRankPanel(Handle<Object> briefing) {
    auto left = look::node(briefing, "DialogLeft", {-kSideX, kSideY});
    left->add<DialogMissionLeft>();
    // The briefing must already carry its DialogMission, since the login handler captures the
    // handle found here. addBriefing adds it before it builds the panels.
    auto dialog = briefing->get<DialogMission>();
    look::panel(left, "Frame", kSideSize);
    heading(left, "Briefing/Trophy", left, "Rank");
    // The picture covers y = -30 to 90 and the second row 30 to 102 at the same depth, so showing
    // both at once would make them overlap.
    look::picture(left, "Friends", "Briefing/Friends", {200, 120}, {0, 30}, 12);
    look::label(left, "Hint", Text::Small, "", {kSideSize.x - 70, 110}, {0, -100});
    for (int number = 1; number <= DialogMissionLeft::kRows; ++number) rankRow(left, number);
    auto login = look::button(left, "ButtonLogin", ButtonKind::Go, {220, 72}, {0, -kSideTop + 58}, "");
    login->onClick.add([dialog] { dialog->LoginButton(); });
}

void buildPowerUpPanel(Handle<Object> briefing) {
    auto right = look::node(briefing, "DialogRight", {kSideX, kSideY});
    auto self = right->add<DialogMissionRight>();
    auto dialog = briefing->get<DialogMission>();
    look::panel(right, "Frame", kSideSize);
    heading(right, "Briefing/Bolt", look::node(right, "Logo", {18, kHeadingY + 1}), "Title");

    // The table starts one step left of the middle, so the three columns are centred at -98, 0 and
    // 98.
    auto table = look::node(right, "Table", {-kCellStep, kSideTop - 150});
    auto grid = table->add<Grid>();
    grid->setCellSize(glm::vec2(kCellStep));
    grid->setPerLine(kCellsPerRow);
    // Ids run from 1, and the id gives the tile's name, its picture path and ItemPowerUp's Id, so
    // the three have to stay in step.
    for (int id = 1; id <= MissionPowerUp::kCount; ++id) {
        auto cell = tile(table, "Item" + std::to_string(id), "Briefing/PowerUp/Item" + std::to_string(id),
                         kCellSize, {0, 0});
        auto item = cell->object().add<ItemPowerUp>();
        item->Id = id;
        cell->onClick.add([item] { item->ButtonSelect(); });
    }
    // Every tile was made at {0, 0}; the grid spreads them out only now that all of them are in
    // the table.
    grid->reposition();

    look::picture(right, "DescriptionCard", "Common/Ui/Card", {kSideSize.x - 50, 104}, {0, -62}, 12);
    look::label(right, "Description", Text::Small, "", {kSideSize.x - 80, 92}, {0, -62});
    auto buy = look::button(right, "Buy", ButtonKind::Go, {190, 68}, {0, -157}, {}, {});
    // The width passed is the button's own, as the diamond and the price are placed at fractions
    // of it: about -42 and 23 for 190.
    priceOn(buy->objectHandle(), 190.0f);
    buy->onClick.add([self] { self->BuyButton(); });
    // Buy starts hidden, though its handler is already bound.
    buy->object().setActive(false);

    auto shop = look::button(right, "Shop", ButtonKind::Back, {250, 70}, {22, -kSideTop + 58}, "");
    look::picture(shop->objectHandle(), "Bag", "Briefing/Bag", {52, 52}, {-92, 4}, look::kDepthText + 1);
    // The caption moves 26 to the right to make room for the bag, which takes up the button's left
    // end. A button without a "Label" child is left as it is.
    if (auto caption = shop->object().child("Label")) caption->setLocalPosition({26, 3, 0});
    shop->onClick.add([dialog] { dialog->ShopButton(); });
}

}  // namespace qm::scenes::missions
