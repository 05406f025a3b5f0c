// The briefing's middle panel: title, the three stars and what each asks, days, funds, best score, the
// requirement lines and Start.

#include "engine/Object.h"
#include "missions/DialogMission.h"
#include "missions/DialogMissionMid.h"
#include "scenes/common/Look.h"
#include "scenes/missions/BriefingParts.h"
#include "scenes/missions/BriefingTemplates.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

namespace qm::scenes::missions {
namespace {

using look::ButtonKind;
using look::Text;

constexpr glm::vec2 kPanelSize{500.0f, 672.0f};
constexpr glm::vec2 kPanelAt{0.0f, -18.0f};
constexpr float kTop = kPanelSize.y / 2.0f;
constexpr float kStarSpacing = 150.0f;
// Rows from the top edge down: stars, what they ask, days and funds, score, heading, lines, Start.
constexpr float kStarsY = kTop - 88.0f;
constexpr float kConditionsY = kTop - 136.0f;
constexpr float kFactsY = kTop - 196.0f;
constexpr float kScoreY = kTop - 248.0f;
constexpr float kHeadingY = kTop - 279.0f;
constexpr float kListTop = kTop - 298.0f;
constexpr float kStartY = kTop - 618.0f;
// Nine lines, the most a mission asks for, fit without scrolling; more would scroll.
constexpr int kShownLines = 9;
constexpr glm::vec2 kLineCell{450.0f, 31.0f};

void starColumn(Handle<Object> panel, int number) {
    const float x = (number - 2) * kStarSpacing;
    const float size = number == 2 ? 64.0f : 54.0f;
    const std::string n = std::to_string(number);
    look::picture(panel, "Slot" + n, "Briefing/StarSlot", glm::vec2(size), {x, kStarsY});
    look::picture(panel, "Star" + n, "Common/Icon/Star", glm::vec2(size * 0.94f), {x, kStarsY + 1}, 22);
    // What a star asks may take two lines (Vietnamese is longer).
    look::label(panel, "LbStar" + n, Text::Small, "", {150, 46}, {x, kConditionsY})->setFontSize(21.0f);
}

// Days and funds side by side on two paper cards.
void factCard(Handle<Object> background, Handle<Object> panel, float x, const std::string& icon,
              const std::string& caption, const std::string& value) {
    const float y = kFactsY;
    look::picture(panel, caption + "Card", "Common/Ui/Card", {214, 66}, {x, y}, 12);
    look::picture(panel, caption + "Icon", icon, {40, 40}, {x - 78, y});
    auto title = look::label(background, caption, Text::Small, "", {150, 26}, {x + 18, y + 15});
    title->setFontSize(20.0f);
    title->setAlign(Label::Align::Left);
    auto amount = look::label(panel, value, Text::Body, "", {150, 30}, {x + 18, y - 12});
    amount->setAlign(Label::Align::Left);
}

void targetList(Handle<Object> panel) {
    const float height = kLineCell.y * kShownLines;
    auto list = look::node(panel, "List", {0.0f, kListTop - height / 2.0f});
    auto window = list->add<Panel>();
    window->setDepth(kBriefingDepth + 1);
    window->setClipping(Panel::Clipping::Hard);
    window->setClipRegion({0, 0}, {kLineCell.x + 10.0f, height + 2.0f});
    auto scroll = list->add<ScrollView>();
    scroll->setDisableDragIfFits(true);
    auto table = look::node(list, "TableRequire", {0.0f, height / 2.0f - kLineCell.y / 2.0f});
    auto grid = table->add<Grid>();
    grid->setArrangement(Grid::Arrangement::Columns);
    grid->setCellSize(kLineCell);
}

}  // namespace

void buildTargetPanel(Handle<Object> briefing) {
    auto mid = look::node(briefing, "DialogMid", kPanelAt);
    mid->add<DialogMissionMid>();
    auto dialog = briefing->get<DialogMission>();
    auto background = look::panel(mid, "BackGround", kPanelSize)->objectHandle();
    auto title = look::ribbon(background, "Logo", "", 380.0f, {0.0f, kTop - 6.0f});
    title->object().setName("name");
    auto close = look::button(mid, "Close", ButtonKind::Close, {64, 64}, {kPanelSize.x / 2 - 14, kTop - 30});
    close->onClick.add([dialog] { dialog->ButtonBlack(); });

    for (int number = 1; number <= DialogMissionMid::kStars; ++number) starColumn(mid, number);
    factCard(background, mid, -110.0f, "Briefing/Clock", "lbTimeLimit", "Day");
    factCard(background, mid, 110.0f, "Common/Icon/Coin", "lbMoney", "Money");

    // "Your score: " ends just left of the middle, the score begins just right of it.
    look::picture(mid, "ScoreIcon", "Briefing/Trophy", {34, 34}, {-196, kScoreY});
    auto score = look::label(mid, "Score", Text::Small, "", {200, 30}, {-70, kScoreY});
    score->setAlign(Label::Align::Right);
    auto best = look::label(score->objectHandle(), "Label", Text::Body, "", {170, 30}, {193, 0});
    best->setAlign(Label::Align::Left);

    auto heading = look::label(background, "lbRequired", Text::Heading, "", {300, 36}, {0, kHeadingY});
    heading->setFontSize(28.0f);
    targetList(mid);

    auto start = look::button(mid, "Start", ButtonKind::Go, {240, 76}, {0, kStartY}, "");
    start->onClick.add([dialog] { dialog->StartButton(); });
}

}  // namespace qm::scenes::missions
