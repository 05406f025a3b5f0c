// The staff house popup of the town: the four kind icons down the left, the chosen kind's portrait in the
// middle, its name, level, three stat bars with the next course's gains and its price on the right, and the
// Hire or Train button; and the training badge, a root of its own over the staff house building.

#include <string>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "scenes/common/Look.h"
#include "scenes/store/StoreScenes.h"
#include "scenes/town/TownLook.h"
#include "store/Staff.h"
#include "store/StaffHouseControllScript.h"
#include "store/StaffTimerScript.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::store {
namespace {

using Labels = StaffHouseControllScript::LabelIndex;
// Turns px into the root's units. A root's own position is not affected by its own scale, so
// kTimerAt has to be multiplied by hand: 54 px becomes 0.15 and -92 px about -0.256.
constexpr float kUiScale = 1.0f / 360.0f;
// Over the staff house building of the town map.
constexpr glm::vec3 kTimerAt{54.0f * kUiScale, -92.0f * kUiScale, 0.0f};
constexpr glm::vec2 kPopupSize{900.0f, 560.0f};
// The popup's own pictures go up to kDepthContent + 2, so the texts, the padlocks and the coin at
// + 4 are drawn over them.
constexpr int kText = look::kDepthContent + 4;

// Makes a label with no text and moves it from the depth look::label gave it to kText. The callers
// store the handle in the script, through which the text can be set later.
Handle<Label> text(Handle<Object> parent, const std::string& name, look::Text style, glm::vec2 box,
                   glm::vec2 at) {
    auto made = look::label(parent, name, style, "", box, at);
    made->setDepth(kText);
    return made;
}

void icons(Handle<Object> body, Handle<StaffHouseControllScript> self) {
    // Kinds count from 1 but iconStaffs from 0, hence the kind - 1 in both the position and the
    // index. Four kinds land at y 168, 56, -56 and -168, a column centred on the body.
    for (int kind = 1; kind <= StaffHouseControllScript::kKinds; ++kind) {
        const glm::vec2 at{-355.0f, 168.0f - 112.0f * static_cast<float>(kind - 1)};
        auto tile = look::picture(body, "Staff" + std::to_string(kind), "Common/Ui/Card", {104, 104}, at,
                                  look::kDepthContent);
        tile->object().add<BoxCollider>(glm::vec2(104, 104));
        // The portrait's path is the kind's name followed by 1, so a kind named sakura shows
        // "Store/Portrait/sakura1".
        look::picture(tile->objectHandle(), "Face", "Store/Portrait/" + Staff::nameOf(kind) + "1", {80, 96},
                      {0, 0}, look::kDepthContent + 1);
        look::picture(tile->objectHandle(), "Lock", "Common/Icon/Lock", {40, 40}, {32, -32}, kText);
        auto button = tile->object().add<Button>();
        button->setTarget(tile);
        button->setDip(0.95f);
        // The kind is captured by value because the loop variable is gone by the time of the
        // click, and the handle is tested because the script may be gone by then too.
        button->onClick.add([self, kind] {
            if (self) self->Icon_Click(kind);
        });
        self->iconStaffs[static_cast<std::size_t>(kind - 1)] = button;
    }
}

// Builds one stat line and files its three labels under the enum values passed in, and its bar
// under the row number. Row 0 is centred at y 58, row 1 at -4 and row 2 at -66; the texts sit 14
// px above that line and the bar 14 px below it.
void statRow(Handle<Object> details, StaffHouseControllScript& self, int row, Labels caption, Labels value,
             Labels gain) {
    const float y = 58.0f - 62.0f * static_cast<float>(row);
    self.labelsInPopup[caption] =
        text(details, "Caption" + std::to_string(row), look::Text::Body, {170, 36}, {-10, y + 14});
    self.labelsInPopup[caption]->setAlign(Label::Align::Left);
    self.labelsInPopup[value] =
        text(details, "Value" + std::to_string(row), look::Text::Small, {110, 30}, {150, y + 14});
    self.labelsInPopup[gain] =
        text(details, "Gain" + std::to_string(row), look::Text::Small, {70, 30}, {235, y + 14});
    self.labelsInPopup[gain]->setColor(glm::vec4(0.24f, 0.52f, 0.15f, 1.0f));
    auto bar = look::picture(details, "Bar" + std::to_string(row), "Common/Ui/ProgressFrame", {260, 20},
                             {90, y - 14}, look::kDepthContent);
    auto fill = look::picture(bar->objectHandle(), "Fill", "Common/Ui/ProgressFillGold", {250, 12}, {-125, 0},
                              look::kDepthContent + 1);
    // With the pivot on the left edge, x -125 is where the fill begins. Its 250 px then run to 125
    // inside a frame that spans -130 to 130, which leaves 5 px of border at each end. The bar
    // starts empty until the script sets an amount.
    fill->setPivot({0.0f, 0.5f});
    fill->setType(UiSprite::Type::Filled);
    fill->setFillAmount(0.0f);
    self.KhungValues[static_cast<std::size_t>(row)] = fill;
}

// Everything that describes the chosen kind hangs under one node, kept in self.details, so the
// whole column can be switched with a single call.
void details(Handle<Object> body, StaffHouseControllScript& self) {
    auto group = look::node(body, "Details", {130, 0});
    self.details = group;
    look::picture(group, "Paper", "Common/Ui/Row", {430, 400}, {90, 10}, look::kDepthPanel + 2);
    self.labelsInPopup[Labels::kNameCaption] =
        text(group, "NameCaption", look::Text::Body, {170, 40}, {-10, 170});
    self.labelsInPopup[Labels::kName] = text(group, "Name", look::Text::Heading, {200, 44}, {170, 170});
    self.labelsInPopup[Labels::kLevelCaption] =
        text(group, "LevelCaption", look::Text::Body, {170, 40}, {-10, 124});
    self.labelsInPopup[Labels::kLevel] = text(group, "Level", look::Text::Heading, {200, 44}, {170, 124});
    // The captions share a 170 px box centred at x -10, so once left-aligned they all begin at
    // -95, in one column with the stat captions. The two values beside them begin together at 70.
    for (Labels left : {Labels::kNameCaption, Labels::kName, Labels::kLevelCaption, Labels::kLevel})
        self.labelsInPopup[left]->setAlign(Label::Align::Left);
    statRow(group, self, 0, Labels::kFocusCaption, Labels::kFocus, Labels::kFocusGain);
    statRow(group, self, 1, Labels::kHealthCaption, Labels::kHealth, Labels::kHealthGain);
    statRow(group, self, 2, Labels::kMentalCaption, Labels::kMental, Labels::kMentalGain);
    self.labelsInPopup[Labels::kCostCaption] =
        text(group, "CostCaption", look::Text::Body, {170, 40}, {-10, -140});
    self.labelsInPopup[Labels::kCostCaption]->setAlign(Label::Align::Left);
    // The coin covers x 78 to 114. The price's box is 140 px wide around 190 and begins at 120, so
    // the left-aligned number follows the coin directly, however long it is.
    look::picture(group, "Coin", "Common/Icon/Coin", {36, 36}, {96, -140}, kText);
    self.labelsInPopup[Labels::kCost] = text(group, "Cost", look::Text::Heading, {140, 44}, {190, -140});
    self.labelsInPopup[Labels::kCost]->setAlign(Label::Align::Left);
}

// The script comes first because the frame's two callbacks and all the later steps need its
// handle. The frame then supplies the title label and the body under which the rest of the popup
// is built.
void staffHouse(Object& root) {
    auto self = root.add<StaffHouseControllScript>();
    town::PopupFrame frame = town::popupFrame(
        root, kPopupSize, "InVisible",
        [self] {
            if (self) self->Exit_Click();
        },
        [self] {
            if (self) self->Destroy();
        });
    self->labelsInPopup[Labels::kTitle] = frame.title;
    icons(frame.body, self);
    // Slots 0 to 2 of KhungValues hold the stat bars set by statRow, and slot 3 is the portrait.
    // Adding a fourth stat row would overwrite this handle.
    self->KhungValues[3] = look::picture(frame.body, "Portrait", "Store/Portrait/sakura1", {200, 240},
                                         {-170, 30}, look::kDepthContent + 2);
    for (std::size_t star = 0; star < self->levelStars.size(); ++star)
        self->levelStars[star] =
            look::picture(frame.body, "Star" + std::to_string(star + 1), "Store/Bubble/StarOn", {40, 40},
                          {-236.0f + 44.0f * static_cast<float>(star), -125.0f}, look::kDepthContent + 2);
    details(frame.body, *self);
    auto button = look::button(frame.body, "BtnHire", look::ButtonKind::Go, {230, 80}, {210, -212}, "");
    self->BtnInPopup = button;
    // The button is made without a caption, and its label is fetched by the child name "Label",
    // which has to match the name look::button gives it. Through this handle the one button can
    // read either Hire or Train.
    self->labelsInPopup[Labels::kButton] = button->object().child("Label")->get<Label>();
    button->onClick.add([self] {
        if (self) self->HireOrTrain_Click();
    });
    // This label hangs under the body and not under the details node, so it can stay visible while
    // the details are switched off.
    self->labelsInPopup[Labels::kUnlock] =
        text(frame.body, "Unlock", look::Text::Heading, {560, 60}, {80, 0});
    self->messages = look::node(frame.body, "Messages", {-110, -200});
    self->note =
        text(self->messages, StaffHouseControllScript::kMessage, look::Text::Body, {400, 44}, {0, -10});
    self->note->setColor(glm::vec4(0.71f, 0.2f, 0.14f, 1.0f));
    self->note->object().setActive(false);
    // Each popup makes a badge of its own and links the two scripts both ways. The badge is not
    // part of the popup's tree, so these handles are how one reaches the other.
    auto timer = Templates::instantiate(kStaffTimerTemplate);
    if (auto script = timer->get<StaffTimerScript>()) {
        self->staffTimer = script;
        script->popupStaff = self;
    }
}

// Builds the badge's root with its own layer, scale and position, since it has no popup above it
// to take them from. The badge, the time label and the fill made by timerBadge are handed to the
// script, and the speed-up button calls back into it.
void staffTimer(Object& root) {
    root.setLayer(Camera::kUiLayer);
    root.setLocalScale(glm::vec3(kUiScale));
    root.setLocalPosition(kTimerAt);
    root.add<Panel>()->setDepth(town::kTimerDepth);
    auto self = root.add<StaffTimerScript>();
    const town::TimerBadge parts = town::timerBadge(root, "BtnFaster");
    self->frameTimer = parts.badge;
    self->valueText = parts.timeLeft;
    self->valueImg = parts.fill;
    parts.faster->onClick.add([self] {
        if (self) self->BtnFaster_Click();
    });
}

}  // namespace

// The popup looks the timer's template up only when it is itself built, so the order of these two
// calls does not matter, but both have to come before the popup is first opened.
void registerStaffHouseTemplates() {
    Templates::add(kStaffTimerTemplate, staffTimer);
    Templates::add(kStaffHouseTemplate, staffHouse);
}

}  // namespace qm::scenes::store
