// The technology popup: a row of upgradable objects above the selected one's details and its upgrade.

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "scenes/common/Look.h"
#include "scenes/town/TownLook.h"
#include "scenes/town/TownScenes.h"
#include "town/TechnogyController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::scenes::town {
namespace {

// Seven cards at a step of 124 run from x = -372 to 372, so the row is centred. The start, the
// step and this count have to change together.
constexpr int kIcons = 7;
constexpr glm::vec2 kIcon{116, 130};

// Fills self->icon in slot order, so icon[slot] is the card whose press calls BtnItem_Click(slot).
// The card captions start empty and the pictures are placeholders.
void icons(Handle<Object> body, Handle<TechnogyController> self) {
    for (int slot = 0; slot < kIcons; ++slot) {
        auto card = look::picture(body, "Icon" + std::to_string(slot), "Town/Media/Card", kIcon,
                                  {-372.0f + 124.0f * slot, 150.0f}, look::kDepthContent);
        card->object().add<BoxCollider>(kIcon);
        look::picture(card->objectHandle(), "IconObject", "Town/TechnogyItemResult/01_1", {84, 84}, {0, 14},
                      look::kDepthContent + 1);
        look::label(card->objectHandle(), "Label", look::Text::Small, "", {108, 30}, {0, -46});
        auto button = card->object().add<Button>();
        button->setTarget(card);
        // Both captures are copies, because the callback outlives this loop. The handle is tested
        // at each press, so an empty one makes the press do nothing.
        button->onClick.add([self, slot] {
            if (self) self->BtnItem_Click(slot);
        });
        self->icon.push_back(card->objectHandle());
    }
}

// In place of the upgrade, when the selected object cannot go higher: why, its level out of the four, and
// what it does.
void maxPanel(Handle<Object> body, Handle<TechnogyController> self) {
    auto card =
        look::picture(body, "PanelMax", "Common/Ui/Row", {500, 290}, {180, -110}, look::kDepthContent);
    auto panel = card->objectHandle();
    self->panelMax = panel;
    self->maxLevel = look::label(panel, "MaxLevel", look::Text::Heading, "", {460, 44}, {0, 104});
    // Stars stand 54 apart from x = -81, so four of them end at 81 and are centred on the panel.
    // They are pushed from left to right, which makes the index in levelStars the star's place in
    // the row.
    for (int star = 0; star < TechnogyController::kLevels; ++star)
        self->levelStars.push_back(look::picture(panel, "Star" + std::to_string(star), "Common/Icon/Star",
                                                 {44, 44}, {-81.0f + 54.0f * star, 52}, look::kDepthText));
    self->maxAbout = look::label(panel, "About", look::Text::Small, "", {450, 100}, {0, -30});
    self->maxLater = look::label(panel, "Later", look::Text::Small, "", {450, 34}, {0, -112});
}

// Fills labelInfor by fixed index, not in order of creation: 0 to 3 are the two caption and value
// rows, 4 to 6 the product and cost, 7 and 8 the selected object's name and level, and 9 the
// button's caption. Index 10 is left for buildTechnogy. A label moved to another index would
// receive another label's text.
void details(Handle<Object> body, Handle<TechnogyController> self) {
    auto left =
        look::picture(body, "Selected", "Common/Ui/Row", {300, 290}, {-250, -110}, look::kDepthContent);
    self->iconObject = look::picture(left->objectHandle(), "Picture", "Town/TechnogyItemResult/01_1",
                                     {150, 150}, {0, 30}, look::kDepthContent + 1);
    self->labelInfor[7] =
        look::label(left->objectHandle(), "Name", look::Text::Heading, "", {280, 40}, {0, -76});
    self->labelInfor[8] =
        look::label(left->objectHandle(), "Level", look::Text::Body, "", {280, 36}, {0, -114});
    // This panel and PanelInfor cover nearly the same area, and both are left active here.
    maxPanel(body, self);
    auto panel = look::node(body, "PanelInfor", {150, -110});
    self->panelInfor = panel;
    const char* names[] = {"NextCaption", "Next", "GainCaption", "Gain"};
    // Row 0 fills labels 0 and 1 at y = 110, row 1 fills 2 and 3 at y = 62. The product and cost
    // lines below keep the same step of 48, at 14 and -34.
    for (int row = 0; row < 2; ++row) {
        const float y = 110.0f - 48.0f * row;
        self->labelInfor[static_cast<std::size_t>(row * 2)] =
            look::label(panel, names[row * 2], look::Text::Body, "", {230, 40}, {-110, y});
        self->labelInfor[static_cast<std::size_t>(row * 2 + 1)] =
            look::label(panel, names[row * 2 + 1], look::Text::Body, "", {180, 40}, {120, y});
    }
    self->labelInfor[4] = look::label(panel, "NewProduct", look::Text::Body, "+", {60, 40}, {60, 14});
    // The picture is a child of the "+" label, so its place is relative to that label and it moves
    // along with it.
    self->iconProduct =
        look::picture(self->labelInfor[4]->objectHandle(), "Product", "Factory/Button/Images/Product/00",
                      {56, 56}, {60, 0}, look::kDepthText + 1);
    self->labelInfor[5] = look::label(panel, "CostCaption", look::Text::Body, "", {230, 40}, {-110, -34});
    look::picture(panel, "Coin", "Common/Icon/Coin", {36, 36}, {60, -34}, look::kDepthText);
    self->labelInfor[6] = look::label(panel, "Cost", look::Text::Body, "", {130, 40}, {140, -34});
    auto upgrade = look::button(panel, "Upgrade", look::ButtonKind::Go, {240, 76}, {0, -110}, "");
    // The button is made with an empty caption, and its own label is kept so that the text can be
    // set later. This relies on look::button naming that child "Label".
    self->labelInfor[9] = upgrade->object().child("Label")->get<Label>();
    self->buttonUpgrade = upgrade->objectHandle();
    upgrade->onClick.add([self] {
        if (self) self->Upgrade_Click();
    });
}

}  // namespace

Handle<Object> buildTechnogy(Handle<Object> parent) {
    auto root = look::node(parent, "PopupTechnogy");
    auto self = root->add<TechnogyController>();
    // The corner button calls Close_Click, while Ivisible runs only at the end of the "Invisible"
    // motion. That state name is specific to this popup; others in the town spell it "InVisible".
    PopupFrame frame = popupFrame(
        *root, {940, 600}, "Invisible",
        [self] {
            if (self) self->Close_Click();
        },
        [self] {
            if (self) self->Ivisible();
        });
    self->labelInfor[10] = frame.title;
    icons(frame.body, self);
    details(frame.body, self);
    // Switched off last, once the controller's handles are filled, so the popup starts hidden.
    root->setActive(false);
    return root;
}

}  // namespace qm::scenes::town
