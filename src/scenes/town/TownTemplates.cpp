// The town's templates: the data loader, the job timer badge, the floating price, and the three result
// popups of the jobs. Timers and results are roots of their own in the UI camera's space.

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "scenes/common/Look.h"
#include "scenes/town/TownLook.h"
#include "scenes/town/TownScenes.h"
#include "town/CoinEfectController.h"
#include "town/MaketResearchResultController.h"
#include "town/MultimediaResultController.h"
#include "town/ProductEfectController.h"
#include "town/TechnogyResultController.h"
#include "town/TimerController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

#include <algorithm>

namespace qm::scenes::town {
namespace {

// Widgets are laid out in units of which 360 make one unit of the root's own space, so the
// 600-unit research panel comes out about 1.67 tall.
constexpr float kUiScale = 1.0f / 360.0f;
constexpr int kResultTiles = 18;
// Must divide kResultTiles evenly: 18 / 3 gives 6 rows, while a remainder would be dropped by the
// integer division and those tiles never built.
constexpr int kTilesARow = 3;
// Both the height the research popup is built at and the tallest it may become when it is fitted
// to its rows.
constexpr float kResultHeight = 600.0f;
constexpr float kResultRowHeight = 64.0f;
// From the panel's top edge: the line of text, the middle of the first row; and the room the rows leave
// below them for the button.
constexpr float kResultText = 75.0f;
constexpr float kResultFirstRow = 135.0f;
constexpr float kResultBelowRows = 150.0f;
// Floor for the fitted height. One to three rows need at most 135 + 64 * 2 + 150 = 413, so they
// all get this height.
constexpr float kResultLeast = 420.0f;

// Shared by the timer and the results, which stand as roots of their own and so set the UI layer,
// scale and panel depth themselves.
void uiRoot(Object& root, int depth) {
    root.setLayer(Camera::kUiLayer);
    root.setLocalScale(glm::vec3(kUiScale));
    root.add<Panel>()->setDepth(depth);
}

// Wires the badge's parts into the controller. The fill starts at zero, so the bar is empty until
// something sets `valTime`.
void timer(Object& root) {
    uiRoot(root, kTimerDepth);
    auto self = root.add<TimerController>();
    const TimerBadge parts = timerBadge(root, "SpeedUp");
    self->panel = parts.badge;
    self->labelTimeLeft = parts.timeLeft;
    parts.fill->setFillAmount(0.0f);
    self->valTime = parts.fill;
    // The handle is tested at click time, because the button's callback can outlive the controller
    // it was made for.
    parts.faster->onClick.add([self] {
        if (self) self->UseDiamond();
    });
}

// Unlike the timer and the results, this root gets no layer, scale or panel here. Coin and diamond
// share one place, size and depth, so they cover each other if both are shown.
void coinLabel(Object& root) {
    auto self = root.add<CoinEfectController>();
    self->coin =
        look::picture(root.handle(), "Coin", "Common/Icon/Coin", {40, 40}, {-40, 0}, look::kDepthText + 5);
    self->diamond = look::picture(root.handle(), "Diamond", "Common/Icon/Diamond", {40, 40}, {-40, 0},
                                  look::kDepthText + 5);
    // Starts empty; the text sits to the right of the icons and is drawn one depth step above
    // them.
    self->labelCost = look::label(root.handle(), "Label", look::Text::Counter, "", {120, 40}, {30, 0});
    self->labelCost->setDepth(look::kDepthText + 6);
}

// Common shell of the three results. It is a template because the callbacks call Close_Click and
// Destroy on the concrete controller, so each `Result` type must have both. The caller adds the
// controller first and passes its handle in.
template <class Result>
PopupFrame resultFrame(Object& root, Handle<Result> self, glm::vec2 size) {
    uiRoot(root, kResultDepth);
    PopupFrame frame = popupFrame(
        root, size, "InVisible",
        [self] {
            if (self) self->Close_Click();
        },
        [self] {
            if (self) self->Destroy();
        },
        kResultDepth);
    // Worded when the result is made, in the player's language of the moment.
    auto ok = look::button(frame.body, "Ok", look::ButtonKind::Go, {200, 72}, {0, -size.y / 2.0f + 64.0f},
                           TownPopups::factoryText("AGREE"));
    // The Ok button takes the same path as the frame's first callback, so both ways of closing end
    // in Close_Click; Destroy is reached only through the second callback.
    ok->onClick.add([self] {
        if (self) self->Close_Click();
    });
    return frame;
}

// The controller addresses its labels by index: 0 is the frame's title, 1 the body text. Both are
// left for it to word.
void multimediaResult(Object& root) {
    auto self = root.add<MultimediaResultController>();
    PopupFrame frame = resultFrame(root, self, {620, 400});
    self->label[0] = frame.title;
    look::picture(frame.body, "Picture", "Town/Result/Customers", {200, 130}, {0, 40}, look::kDepthContent);
    self->label[1] = look::label(frame.body, "Text", look::Text::Body, "", {540, 70}, {0, -60});
}

void technogyResult(Object& root) {
    auto self = root.add<TechnogyResultController>();
    PopupFrame frame = resultFrame(root, self, {560, 420});
    frame.title->setText(TownScenesController::text("TECHNOGY"));
    self->icon = look::picture(frame.body, "Icon", "Town/TechnogyItemResult/01_2", {180, 180}, {0, 50},
                               look::kDepthContent);
    self->lbInfor = look::label(frame.body, "Infor", look::Text::Heading, "", {480, 50}, {0, -70});
    // The label is looked up by path because resultFrame keeps the button to itself. Renaming "Ok"
    // there would leave this handle empty.
    self->lbButton =
        frame.body->child("Ok/Label") ? frame.body->child("Ok/Label")->get<Label>() : Handle<Label>();
}

// Builds the popup at full height with all 18 tiles, then leaves `laidOut` to shrink it once the
// number of rows is known.
void researchResult(Object& root) {
    auto self = root.add<MaketResearchResultController>();
    PopupFrame frame = resultFrame(root, self, {720, kResultHeight});
    self->labelOther[0] = frame.title;
    self->labelOther[1] = look::label(frame.body, "Text", look::Text::Body, "", {620, 44}, {0, 225});
    // Row centres start at 300 - 135 = 165 and step down by 64, so the sixth lies at -155. Columns
    // lie at -200, 0 and 200.
    for (int row = 0; row < kResultTiles / kTilesARow; ++row) {
        auto line = look::node(frame.body, "Row" + std::to_string(row),
                               {0.0f, kResultHeight / 2.0f - kResultFirstRow - kResultRowHeight * row});
        self->gridItem.push_back(line);
        for (int column = 0; column < kTilesARow; ++column) {
            auto tile = look::picture(line, "Tile" + std::to_string(column), "Common/Ui/Row", {190, 58},
                                      {-200.0f + 200.0f * column, 0}, look::kDepthContent);
            auto icon = look::picture(tile->objectHandle(), "Icon", "Factory/Button/Images/Product/00",
                                      {48, 48}, {-55, 0}, look::kDepthContent + 1);
            // Icons and labels are appended in the same pass, so one index serves both lists: tile
            // 7 is row 2, column 1, counting from zero.
            self->listProductView.push_back(icon);
            self->listLabelProductView.push_back(
                look::label(tile->objectHandle(), "Label", look::Text::Body, "", {90, 40}, {35, 0}));
            (void)icon;
        }
    }
    // The panel is as tall as the rows shown, so that a short store leaves no empty paper.
    self->laidOut = [self, body = frame.body](int rows) {
        if (!self) return;
        // Four rows give 135 + 64 * 3 + 150 = 477. Six would give 605 and are held to 600; zero
        // gives 221 and is raised to 420.
        const float height =
            std::clamp(kResultFirstRow + kResultRowHeight * static_cast<float>(rows - 1) + kResultBelowRows,
                       kResultLeast, kResultHeight);
        fitPopupHeight(body, height);
        if (self->labelOther[1]) {
            // Positions are measured from the panel's centre, so a new height moves everything
            // tied to an edge. Only y changes; x and z are kept.
            const glm::vec3 at = self->labelOther[1]->object().localPosition();
            self->labelOther[1]->object().setLocalPosition({at.x, height / 2.0f - kResultText, at.z});
        }
        // All rows are moved, including those beyond `rows`; nothing is hidden here. At height 477
        // the first centre is 238.5 - 135 = 103.5, still 135 below the top edge.
        for (std::size_t row = 0; row < self->gridItem.size(); ++row) {
            if (!self->gridItem[row]) continue;
            const glm::vec3 at = self->gridItem[row]->localPosition();
            self->gridItem[row]->setLocalPosition(
                {at.x, height / 2.0f - kResultFirstRow - kResultRowHeight * static_cast<float>(row), at.z});
        }
        // Repeats the 64-unit distance from the bottom edge used in resultFrame; the two must
        // change together.
        if (auto ok = body->child("Ok")) {
            const glm::vec3 at = ok->localPosition();
            ok->setLocalPosition({at.x, -height / 2.0f + 64.0f, at.z});
        }
    };
}

}  // namespace

// The names come from the controllers' constants, so registration and creation share one spelling.
// The result names belong to TimerController rather than to the result classes.
void registerTownTemplates() {
    Templates::add(TownScenesController::kTemplate, [](Object& root) { root.add<TownScenesController>(); });
    Templates::add(TimerController::kTemplate, timer);
    Templates::add(CoinEfectController::kTemplate, coinLabel);
    Templates::add(ProductEfectController::kTemplate, [](Object& root) {
        auto self = root.add<ProductEfectController>();
        self->picture = look::picture(root.handle(), "Picture", "Factory/Button/Images/Product/00", {72, 72},
                                      {0, 0}, look::kDepthText + 8);
    });
    Templates::add(TimerController::kMultimediaResult, multimediaResult);
    Templates::add(TimerController::kMaketResearchResult, researchResult);
    Templates::add(TimerController::kTechnogyResult, technogyResult);
}

}  // namespace qm::scenes::town
