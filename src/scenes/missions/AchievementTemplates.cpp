/*
 * Lays out the achievement objects as trees of named children, attaches the script that runs each
 * one, and registers the builders under template names. Most labels are created empty and the
 * dialog starts hidden, so the builders supply only structure and click bindings. Registration has
 * to come before placeAchievementDialog, which makes the dialog by its template name. Rows,
 * notices and the reward effect are registered under names owned by the script classes, so builder
 * and script meet through those constants.
 */
#include "scenes/missions/AchievementTemplates.h"

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "missions/AchievementInGameControl.h"
#include "missions/DialogAchievement.h"
#include "missions/ItemAchievement.h"
#include "missions/PopupAchievement.h"
#include "missions/RewardPop.h"
#include "scenes/common/Look.h"
#include "scenes/missions/MissionLook.h"
#include "shell/AudioControl.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

namespace qm::scenes::missions {
namespace {

using scenes::look::ButtonKind;
using scenes::look::Text;
namespace common = scenes::look;

constexpr glm::vec2 kDialogSize{1000.0f, 640.0f};
constexpr glm::vec2 kWindow{920.0f, 500.0f};
// A cell is 10 taller than the card in it, which leaves a gap of 10 between rows. The window of
// 500 shows four whole rows (4 * 122 = 488) and a sliver of the fifth.
constexpr glm::vec2 kRowCell{880.0f, 122.0f};
constexpr glm::vec2 kRowSize{880.0f, 112.0f};
constexpr glm::vec2 kClaimSize{170.0f, 66.0f};
// The text column runs from -315 to 125, between the medal, which ends at -336, and the diamond,
// which begins at 165.
constexpr float kTextX = -95.0f, kTextWidth = 440.0f;

// The bar sits on the frame's object and drives the fill as its foreground. The fill is 8 smaller
// than the frame both ways, so a rim of 4 stays visible around it.
void rowProgress(Handle<Object> body) {
    auto frame =
        common::picture(body, "ProgressBar", "Common/Ui/ProgressFrame", {kTextWidth, 36}, {kTextX, -32});
    auto fill = common::picture(frame->objectHandle(), "Fill", "Common/Ui/ProgressFillGold",
                                {kTextWidth - 8, 28}, {0, 0}, common::kDepthContent + 1);
    auto bar = frame->object().add<ProgressBar>();
    bar->setForeground(fill);
    common::label(frame->objectHandle(), "lbProgress", Text::Counter, "", {kTextWidth - 20, 42}, {0, 1})
        ->setFontSize(22.0f);
}

}  // namespace

// The script is added first because the claim button's handler captures its handle.
void buildAchievementRow(Object& root) {
    auto self = root.add<ItemAchievement>();
    auto body = common::node(root.handle(), "ItemAchievement");
    common::picture(body, "Back", "Common/Ui/Card", kRowSize, {0, 0}, common::kDepthPanel + 2);
    common::picture(body, "Medal", "Achievement/Medal", {88, 100}, {-380, 2});
    common::label(body, "Title", Text::Heading, "", {kTextWidth, 40}, {kTextX, 32})
        ->setAlign(Label::Align::Left);
    common::label(body, "Detail", Text::Small, "", {kTextWidth, 30}, {kTextX, 3})
        ->setAlign(Label::Align::Left);
    rowProgress(body);
    common::picture(body, "Diamond", "Common/Icon/Diamond", {46, 46}, {188, 2});
    common::label(body, "lbDiamond", Text::Heading, "", {70, 44}, {250, 2})->setAlign(Label::Align::Left);
    auto claim = common::button(body, "ButtonGet", ButtonKind::Go, kClaimSize, {345, 0}, "");
    claim->onClick.add([self] { self->ButtonGet(); });
    // The waiting picture has exactly the place and size of the claim button, so the two are
    // alternatives for one spot. Both are left active here; change their size through kClaimSize
    // to keep them matched.
    auto waiting = common::picture(body, "Incomplete", "Achievement/Waiting", kClaimSize, {345, 0});
    common::label(waiting->objectHandle(), "Label", Text::Small, "", {kClaimSize.x - 24, 50}, {0, 0})
        ->setLineSpacing(-4.0f);
}

void buildAchievementDialog(Object& root) {
    root.add<Panel>()->setDepth(kAchievementDepth);
    // The cover starts inactive, and so do Main and the grid further down, so a new dialog shows
    // nothing until they are switched on.
    common::backdrop(root.handle(), "BgBlack")->setActive(false);
    auto main = common::node(root.handle(), "Main");
    auto paper = common::panel(main, "Bg1", kDialogSize)->objectHandle();
    common::ribbon(paper, "Texture", "", 560.0f, {0, kDialogSize.y / 2 - 6});
    auto list = common::node(main, "Scroll View", {0, -30});
    // The list has a panel of its own, one depth above the dialog's, so that rows draw over the
    // paper and are cut at the window's edges. The softness of {0, 10} fades them at the top and
    // bottom only.
    auto window = list->add<Panel>();
    window->setDepth(kAchievementDepth + 1);
    window->setClipping(Panel::Clipping::Soft);
    window->setClipRegion({0, 0}, kWindow);
    window->setClipSoftness({0, 10});
    // The collider covers the whole window, so the list also has an area to press in the gaps
    // between rows.
    list->add<BoxCollider>(kWindow);
    list->add<ScrollView>();
    // The first cell's centre goes at 250 - 61 - 6 = 183, which puts its top edge at 244, 6 below
    // the top of the window.
    auto grid = common::node(list, "Grid", {0, kWindow.y / 2 - kRowCell.y / 2 - 6});
    grid->add<Grid>()->setArrangement(Grid::Arrangement::Columns);
    grid->get<Grid>()->setCellSize(kRowCell);
    grid->setActive(false);
    auto self = root.add<DialogAchievement>();
    auto close = missions::look::closeButton(main, {kDialogSize.x / 2 - 30, kDialogSize.y / 2 - 30});
    close->get<Button>()->onClick.add([self] {
        AudioControl::DPlaySound("Click 1");
        self->HideDialog();
    });
    // Main is both shrunk to nothing and inactive, so showing the dialog takes activating it as
    // well as scaling it up.
    main->setLocalScale(glm::vec3(0.0f));
    main->setActive(false);
}

// The holder carries no sign of its own: the notice is a separate template, registered under the
// control's kPopupTemplate.
void buildNoticeHolder(Object& root) {
    missions::look::uiRoot(root, kNoticeDepth);
    root.add<AchievementInGameControl>();
}

// The sign hangs below the notice's origin: shown, it lies under the top row of the HUD and of the map (their
// money, day plate and buttons end 96 px down) and right of the weather picture; where it is made and where
// it goes, only its lower frame shows at the screen's top edge.
constexpr glm::vec2 kNoticeBoard{580.0f, 108.0f};
// With the centre at -52 and a half height of 54, the board reaches from 2 above the origin to 106
// below it.
constexpr glm::vec2 kNoticeAt{130.0f, -52.0f};

void buildNotice(Object& root) {
    auto board = common::node(root.handle(), "Sign", kNoticeAt);
    common::picture(board, "Board", "Common/Ui/Plate", kNoticeBoard, {0, 0}, common::kDepthPanel);
    common::picture(board, "Medal", "Achievement/Medal", {60, 70}, {-kNoticeBoard.x / 2 + 48, 0});
    constexpr float textX = 34.0f;
    // This leaves 444 for the text, from -188 to 256 on a board that spans -290 to 290. It clears
    // the medal, which ends at -212.
    constexpr float textWidth = kNoticeBoard.x - 136.0f;
    common::label(board, "Title", Text::Heading, "", {textWidth, 38}, {textX, 17})
        ->setAlign(Label::Align::Left);
    common::label(board, "Detail", Text::Small, "", {textWidth, 32}, {textX, -20})
        ->setAlign(Label::Align::Left);
    root.add<PopupAchievement>();
}

void buildRewardPop(Object& root) {
    // Depth 315 lies above both the dialog (310) and its list (311), so the effect is not hidden
    // by the rows.
    root.add<Panel>()->setDepth(kAchievementDepth + 5);
    common::picture(root.handle(), "Diamond", "Common/Icon/Diamond", {48, 48}, {-34, 0});
    common::label(root.handle(), "Label", Text::Counter, "", {90, 44}, {30, 0})->setAlign(Label::Align::Left);
    root.add<RewardPop>();
}

void registerAchievementTemplates() {
    // The dialog's template stands for all five: they are added together, so a repeated call ends
    // here. A new template belongs below this check with the others.
    if (Templates::has(kAchievementDialogTemplate)) return;
    Templates::add(kAchievementDialogTemplate, buildAchievementDialog);
    Templates::add(DialogAchievement::kRowTemplate, buildAchievementRow);
    Templates::add(kNoticeTemplate, buildNoticeHolder);
    Templates::add(AchievementInGameControl::kPopupTemplate, buildNotice);
    Templates::add(ItemAchievement::kRewardEffectTemplate, buildRewardPop);
}

// Does not register anything itself, so registerAchievementTemplates must have run before.
Handle<Object> placeAchievementDialog(Handle<Object> dialogHolder) {
    return Templates::instantiate(kAchievementDialogTemplate, dialogHolder);
}

Handle<Button> achievementButton(Handle<Object> buttons, glm::vec2 at) {
    auto made = common::iconButton(buttons, "ButtonAchievement", "Achievement/Medal", at, 92.0f);
    auto badge = common::picture(made->objectHandle(), "Count", "Achievement/Badge", {44, 44}, {32, 32},
                                 common::kDepthContent + 4);
    common::label(badge->objectHandle(), "Label", Text::Counter, "0", {36, 32}, {0, 1})->setFontSize(22.0f);
    // Only the badge is hidden; the button stays visible. Its label is a child of the badge and so
    // appears and disappears with it.
    badge->object().setActive(false);
    return made;
}

}  // namespace qm::scenes::missions
