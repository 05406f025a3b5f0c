/*
 * Builds the object trees for the end of a mission: the checklist, the finish-now question, the
 * result dialog, their rows and the rockets. registerResultTemplates hands the builders to
 * Templates, and the two place functions then instantiate from there, so registration has to come
 * first. The builders lay out named children, mostly with empty texts, and add the dialog
 * component to the root; the buttons wired here only play a click and call that component. Both
 * kinds of row share one layout function, and the result dialog instantiates the rocket template
 * while it is itself being built.
 */
#include "scenes/missions/ResultTemplates.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "missions/DialogAskResult.h"
#include "missions/DialogResult.h"
#include "missions/DialogTask.h"
#include "missions/ItemTask.h"
#include "missions/PartcileResult.h"
#include "scenes/common/Look.h"
#include "scenes/missions/AchievementTemplates.h"
#include "scenes/missions/MissionLook.h"
#include "shell/AudioControl.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

namespace qm::scenes::missions {
namespace {

using scenes::look::ButtonKind;
using scenes::look::Text;
namespace common = scenes::look;

constexpr const char* kRocketTemplate = "Result/Rocket";
constexpr glm::vec2 kButtonSize{250.0f, 84.0f};
constexpr glm::vec4 kInk{0.290f, 0.173f, 0.102f, 1.0f};
// The checklist's met colour is a bright green that needs an ink edge to read on paper.
constexpr float kBrightGreenOutline = 1.2f;

// The checklist: a paper drawer over the left half of the screen, as wide as the half so that the longest
// target's text keeps a readable size, and a little off the screen's edge.
constexpr float kSideX = -308.0f;
constexpr glm::vec2 kSideSize{640.0f, 665.0f};
// The rows run from under the stars' money down; the paper is built for the longest checklist of the missions
// (nine targets) and the checklist takes its foot and the tip up to its own last row.
constexpr float kTaskRowsTop = 98.0f;
// Nine rows at this pitch of 40 put the last centre at 98 - 8 * 40 = -222, still above the tip,
// whose top edge is at -294 + 30 = -264.
constexpr glm::vec2 kTaskCell{578.0f, 40.0f};
constexpr float kTaskRowGap = 4.0f;
constexpr float kTickBox = 36.0f;
// A row from the left: the tick, the target's text, its progress such as "(4400/4450)", and a margin.
constexpr float kRowTickRoom = 50.0f;
constexpr float kTaskResult = 146.0f;  // the checklist draws its progress with an ink edge
constexpr float kResultResult = 130.0f;
constexpr float kRowEnd = 10.0f;
constexpr float kRowTextHeight = 32.0f;  // a line of small print with its ink edge
constexpr glm::vec2 kTipBack{578.0f, 60.0f};
constexpr float kTipY = -294.0f;

// The result dialog.
constexpr glm::vec2 kResultSize{960.0f, 660.0f};
constexpr float kResultY = -20.0f;
constexpr glm::vec2 kResultCell{512.0f, 52.0f};
constexpr glm::vec2 kListWindow{522.0f, 236.0f};
// The targets on the left and the score card on the right stay inside the paper's frame.
constexpr float kListX = -195.0f;
// The card is 368 wide and so spans 78 to 446, while the list window spans -456 to 66. That leaves
// 12 units between them inside a paper that reaches 480 to each side; widening either one eats
// that gap.
constexpr float kCardX = 262.0f;
// The paper's lower edge is at -20 - 330 = -350, so the rockets start 70 units below it.
constexpr float kRocketStartY = -420.0f;
constexpr float kRocketX[] = {-520.0f, -260.0f, 20.0f, 280.0f, 540.0f};
// A whole turn ends on the angle it began with, so the endless loop shows no jump; the pace is 9
// degrees a second.
constexpr float kRaysSpin = 360.0f, kRaysSeconds = 40.0f;

void click() {
    AudioControl::DPlaySound("Click 1");
}

// A row's picture, its tick, its text on the left and its progress on the right.
void taskRow(Object& root, glm::vec2 size, float resultWidth, float outline) {
    common::picture(root.handle(), "Back", "Common/Ui/Row", size, {0, 0}, common::kDepthPanel + 2);
    missions::look::tickBox(root.handle(), "Checkbox", {-size.x / 2 + kRowTickRoom / 2 + 1, 0},
                            std::min(kTickBox, size.y - 6.0f));
    // The text gets what the tick, the progress and the margin leave over. For a checklist row
    // that is 578 - 50 - 146 - 10 = 372, so the text runs from -239 to 133, exactly where the
    // progress box begins.
    const float width = size.x - kRowTickRoom - resultWidth - kRowEnd;
    // A row 36 high would leave 30 for the text, so the minimum of 32 wins there; a result row of
    // 46 gets 40.
    const float textHeight = std::max(size.y - 6.0f, kRowTextHeight);
    auto content = common::label(root.handle(), "Content", Text::Small, "", {width, textHeight},
                                 {-size.x / 2 + kRowTickRoom + width / 2, 0});
    content->setAlign(Label::Align::Left);
    auto result = common::label(root.handle(), "Result", Text::Small, "", {resultWidth, textHeight},
                                {size.x / 2 - kRowEnd - resultWidth / 2, 0});
    result->setAlign(Label::Align::Right);
    // Zero means that the label keeps the style it was made with, as the result rows do.
    if (outline > 0.0f) result->setOutline(kInk, outline);
    root.add<ItemTask>();
}

// The money of star `n` under its socket.
void threshold(Handle<Object> parent, const char* name, glm::vec2 at, float width) {
    auto made = common::label(parent, name, Text::Small, "", {width, 44}, at);
    made->setLineSpacing(-4.0f);
}

}  // namespace

void buildTaskRow(Object& root) {
    // The gap comes off the row's height instead of being added to the cell: the row is 36 high
    // while the grid keeps its pitch of 40.
    taskRow(root, {kTaskCell.x, kTaskCell.y - kTaskRowGap}, kTaskResult, kBrightGreenOutline);
}

void buildResultRow(Object& root) {
    taskRow(root, {kResultCell.x, kResultCell.y - 6}, kResultResult, 0.0f);
}

void buildChecklist(Object& root) {
    missions::look::uiRoot(root, kChecklistDepth);
    auto catcher = common::node(root.handle(), "BgColider");
    catcher->add<BoxCollider>(missions::look::kScreen);
    common::backdrop(root.handle(), "Spriterblack", 0.45f);
    // The drawer is built at the offset that DialogTask calls hidden. Everything that slides hangs
    // under this node, with positions relative to it, while the collider and the backdrop stay on
    // the root and do not move along.
    auto panel = common::node(root.handle(), "Panel", {DialogTask::kHiddenX * 360.0f, 0});
    common::panel(panel, "Paper", kSideSize, {kSideX, -12})->object().add<BoxCollider>(kSideSize);
    common::ribbon(panel, "Logo", "", 420.0f, {kSideX, 308});
    // The stars stand 175 apart and the money texts under them are 170 wide, so neighbouring texts
    // keep 5 units between them.
    const float starX[] = {kSideX - 175, kSideX, kSideX + 175};
    const float starSize[] = {80, 98, 80};
    const char* starName[] = {"Star1", "Star2", "Star3"};
    const char* starLabel[] = {"LbStar1", "LbStar2", "LbStar3"};
    for (int i = 0; i < 3; ++i) {
        missions::look::starInSocket(panel, starName[i], {starX[i], i == 1 ? 212.0f : 202.0f}, starSize[i]);
        threshold(panel, starLabel[i], {starX[i], 140}, 170);
    }
    // The grid is built empty; its rows are a template of their own, DialogTask::kRowTemplate. The
    // node marks the centre of the first row.
    auto grid = common::node(panel, "Grid", {kSideX, kTaskRowsTop});
    grid->add<Grid>()->setArrangement(Grid::Arrangement::Columns);
    grid->get<Grid>()->setCellSize(kTaskCell);
    common::picture(panel, "TipBack", "Common/Ui/Row", kTipBack, {kSideX, kTipY}, common::kDepthPanel + 2);
    auto tip = common::label(panel, "Tip", Text::Small, "", kTipBack - glm::vec2(26, 6), {kSideX, kTipY});
    tip->setAlign(Label::Align::Left);
    // Added when the tree is complete, so that the parts exist under their names by the time the
    // component looks for them.
    root.add<DialogTask>();
}

void buildAskResult(Object& root) {
    missions::look::uiRoot(root, kAskResultDepth);
    common::backdrop(root.handle(), "Black")->setActive(false);
    constexpr glm::vec2 size{720, 460};
    auto main = common::panel(root.handle(), "Main", size)->objectHandle();
    common::ribbon(main, "Logo", "", 480.0f, {0, size.y / 2 - 8});
    common::picture(main, "Badge", "Result/Complete", {104, 104}, {-262, 62});
    common::label(main, "TextShow", Text::Body, "", {470, 110}, {50, 70})->setAlign(Label::Align::Left);
    common::picture(main, "Row", "Common/Ui/Row", {600, 64}, {0, -40}, common::kDepthPanel + 2);
    common::label(main, "TextShow1", Text::Body, "", {400, 50}, {-95, -40})->setAlign(Label::Align::Right);
    common::picture(main, "Coin", "Common/Icon/Coin", {44, 44}, {134, -40});
    common::label(main, "TextShow2", Text::Heading, "", {130, 50}, {226, -40})->setAlign(Label::Align::Left);
    // Added before the buttons because their handlers capture it.
    auto self = root.add<DialogAskResult>();
    auto ok = common::button(main, "Ok", ButtonKind::Go, kButtonSize, {150, -140}, "", "LabelOK");
    auto cancel =
        common::button(main, "Cancel", ButtonKind::Back, kButtonSize, {-150, -140}, "", "LabelCancel");
    ok->onClick.add([self] {
        click();
        self->ButtonOk();
    });
    cancel->onClick.add([self] {
        click();
        self->HideDialog();
    });
    // The dialog starts closed in two ways, with its panel switched off and scaled to nothing.
    // Opening it takes both switching it on and scaling it up; the backdrop has a switch of its
    // own.
    main->setLocalScale(glm::vec3(0.0f));
    main->setActive(false);
}

void buildRocket(Object& root) {
    // None of the pictures exists yet at this moment, so the component cannot look them up while
    // it is being added.
    root.add<PartcileResult>();
    common::picture(root.handle(), "PhaoBay", "Result/Rocket", {34, 96}, {0, 0}, common::kDepthText + 10);
    const char* bursts[] = {"Phao01", "Phao02", "Phao03"};
    const char* pictures[] = {"Result/BurstGold", "Result/BurstRed", "Result/BurstBlue"};
    const glm::vec2 offsets[] = {{0, 40}, {-70, 10}, {70, 0}};
    const float sizes[] = {260, 190, 170};
    // Each burst lies one depth above the one before, and all three lie over the rocket at
    // kDepthText + 10.
    for (int i = 0; i < 3; ++i)
        common::picture(root.handle(), bursts[i], pictures[i], glm::vec2(sizes[i]), offsets[i],
                        common::kDepthText + 11 + i);
}

namespace {

void resultStars(Handle<Object> main) {
    const float x[] = {-200, 0, 200};
    const float y[] = {172, 192, 172};
    const float size[] = {104, 128, 104};
    const char* names[] = {"Star1", "Star2", "Star3"};
    const char* labels[] = {"LbStar1", "LbStar2", "LbStar3"};
    for (int i = 0; i < 3; ++i) {
        missions::look::starInSocket(main, names[i], {x[i], y[i]}, size[i]);
        // The texts are 190 wide under stars 200 apart, which keeps 10 units between neighbours.
        threshold(main, labels[i], {x[i], 98}, 190);
    }
    auto fail = common::picture(main, "MissionFail", "Result/FailBanner", {520, 130}, {0, 188},
                                common::kDepthText + 4);
    // With a panel of its own at 451 the banner lies over the dialog at 450, stars included, and
    // still under the list at 452. Its label is a child, so both show and hide together.
    fail->object().add<Panel>()->setDepth(kResultDepth + 1);
    common::label(fail->objectHandle(), "Label", Text::Title, "", {400, 60}, {0, 10});
}

// The score and the two diamond rewards on a card at the right.
void resultCard(Handle<Object> main) {
    common::picture(main, "Card", "Common/Ui/Card", {368, 256}, {kCardX, -76}, common::kDepthPanel + 2);
    auto score = common::label(main, "Score", Text::Small, "", {330, 32}, {kCardX, 34});
    // The amount and the coin hang under the caption, so their positions count from it: the amount
    // sits at 34 - 40 = -6 on the paper, above the dividing line at -34.
    auto value = common::label(score->objectHandle(), "Label", Text::Heading, "", {210, 44}, {24, -40});
    common::picture(score->objectHandle(), "Coin", "Common/Icon/Coin", {44, 44}, {-108, -40});
    (void)value;
    common::picture(main, "Line", "Common/Ui/Row", {330, 6}, {kCardX, -34}, common::kDepthPanel + 3);
    const char* names[] = {"Reward", "RewardCustomer"};
    // The captions are 172 wide and their centres 180 apart, so the columns span 86 to 258 and 266
    // to 438, within the card.
    const float x[] = {kCardX - 90, kCardX + 90};
    for (int i = 0; i < 2; ++i) {
        auto caption = common::label(main, names[i], Text::Small, "", {172, 52}, {x[i], -78});
        caption->setLineSpacing(-4.0f);
        common::picture(caption->objectHandle(), "Diamond", "Common/Icon/Diamond", {50, 50}, {-34, -64});
        common::label(caption->objectHandle(), "Label", Text::Heading, "0", {80, 46}, {38, -64})
            ->setAlign(Label::Align::Left);
    }
}

void resultList(Handle<Object> main) {
    common::label(main, "Target", Text::Heading, "", {480, 40}, {kListX - 6, 52})
        ->setAlign(Label::Align::Left);
    auto list = common::node(main, "Scroll View", {kListX, -88});
    auto window = list->add<Panel>();
    window->setDepth(kResultDepth + 2);
    window->setClipping(Panel::Clipping::Soft);
    window->setClipRegion({0, 0}, kListWindow);
    // Only the upper and lower edges fade; the sides are cut straight.
    window->setClipSoftness({0, 8});
    list->add<BoxCollider>(kListWindow);
    auto scroll = list->add<ScrollView>();
    // Four rows take 4 * 52 = 208 of the window's 236 and stay put; a fifth makes the list
    // draggable.
    scroll->setDisableDragIfFits(true);
    // The first row's centre is at 118 - 26 - 4 = 88, which puts its cell 4 units below the
    // window's upper edge. A new cell height or window height moves it along.
    auto grid = common::node(list, "Grid", {0, kListWindow.y / 2 - kResultCell.y / 2 - 4});
    grid->add<Grid>()->setArrangement(Grid::Arrangement::Columns);
    grid->get<Grid>()->setCellSize(kResultCell);
}

}  // namespace

void buildResult(Object& root) {
    missions::look::uiRoot(root, kResultDepth);
    common::backdrop(root.handle(), "Black", 0.65f);
    auto rays = common::picture(root.handle(), "SpriteBlack", "Result/Rays", {900, 900}, {0, 150}, 2);
    rays->setAlpha(0.55f);
    // Unscaled, so the rays keep turning when the game's time is slowed or stopped.
    Tween::rotateZ(rays->objectHandle(), kRaysSpin, kRaysSeconds).loops(Tween::kForever).unscaled();
    auto fireworks = common::node(root.handle(), "Particle");
    fireworks->add<Panel>()->setDepth(kResultDepth + 10);  // over the list's own clipped panel
    // The rockets are instantiated during the build, so kRocketTemplate must be registered before
    // this builder runs. It may be registered after kResultTemplate, since the builder is called
    // only later.
    for (float x : kRocketX)
        Templates::instantiate(kRocketTemplate, fireworks)->setLocalPosition({x, kRocketStartY, 0});

    auto main = common::panel(root.handle(), "Main", kResultSize, {0, kResultY})->objectHandle();
    common::ribbon(main, "Ribbon", "", 560.0f, {0, kResultSize.y / 2 - 4});
    resultStars(main);
    resultList(main);
    resultCard(main);
    auto self = root.add<DialogResult>();
    // The buttons' upper edge is at -258 + 42 = -216, 10 units below the list window's lower edge
    // at -206.
    auto ok = common::button(main, "Ok", ButtonKind::Go, kButtonSize, {150, -258}, "");
    auto again = common::button(main, "TryAgain", ButtonKind::Back, kButtonSize, {-150, -258}, "");
    ok->onClick.add([self] {
        click();
        self->OkButton();
    });
    again->onClick.add([self] {
        click();
        self->TryAgainButton();
    });
}

void registerResultTemplates() {
    // One name stands for the whole group: once the result dialog is known, none of the others is
    // added again. A new template belongs below this line, and kResultTemplate must not be
    // registered elsewhere first.
    if (Templates::has(kResultTemplate)) return;
    Templates::add(kChecklistTemplate, buildChecklist);
    Templates::add(DialogTask::kRowTemplate, buildTaskRow);
    Templates::add(kAskResultTemplate, buildAskResult);
    Templates::add(kResultTemplate, buildResult);
    Templates::add(DialogResult::kRowTemplate, buildResultRow);
    Templates::add(kRocketTemplate, buildRocket);
    registerAchievementTemplates();
}

void placeRunDialogs() {
    // Nothing is registered here, so registerResultTemplates has to have run before.
    Templates::instantiate(kChecklistTemplate);
    Templates::instantiate(kNoticeTemplate);
}

void placeMissionEndDialogs(Handle<Object> uiRoot) {
    auto question = Templates::instantiate(kAskResultTemplate, uiRoot);
    // The question hangs under the scene's own UI root, so it takes a scale of one relative to
    // that root and its layer, whatever its builder had set.
    question->setLocalScale(glm::vec3(1.0f));
    question->setLayer(uiRoot->layer());
    // Placed without a parent, unlike the question, so the result dialog does not depend on the
    // scene's UI root.
    Templates::instantiate(kResultTemplate);
}

}  // namespace qm::scenes::missions
