// The market-research popup: the four forms on the left, the description, the five items with their
// precision, time and price, Apply, and the warning that asks before an earlier result is replaced.

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "scenes/common/Look.h"
#include "scenes/town/TownLook.h"
#include "scenes/town/TownScenes.h"
#include "town/MaketResearchController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::town {
namespace {

// Makes a clickable card: the collider has the picture's full size, so the whole card takes the
// tap, and the picture is the button's target. The caller adds the click handler.
Handle<Button> card(Handle<Object> parent, const std::string& name, glm::vec2 size, glm::vec2 at) {
    auto picture = look::picture(parent, name, "Town/Media/Card", size, at, look::kDepthContent);
    picture->object().add<BoxCollider>(size);
    auto button = picture->object().add<Button>();
    button->setTarget(picture);
    return button;
}

void forms(Handle<Object> body, Handle<MaketResearchController> self) {
    using Handler = void (MaketResearchController::*)();
    // The position in this table is the form's number, which also selects the picture and the
    // slots in the script's arrays. Reordering the entries would put a form's handler under
    // another form's picture, and there must be an entry for each of the kForms forms.
    const Handler handlers[] = {
        &MaketResearchController::Specialist_Click, &MaketResearchController::City_Click,
        &MaketResearchController::ParticalTrip_Click, &MaketResearchController::Testing_Click};
    for (int form = 0; form < MaketResearchController::kForms; ++form) {
        const auto at = static_cast<std::size_t>(form);
        // The cards are 100 px high and 112 apart, which leaves a gap of 12: form 0 lies at y 150,
        // form 1 at 38, form 2 at -74 and form 3 at -186.
        auto button =
            card(body, "Form" + std::to_string(form), {210, 100}, {-330.0f, 150.0f - 112.0f * form});
        look::picture(button->objectHandle(), "Picture", "Town/ImageMaketReseachForm/" + std::to_string(form),
                      {60, 60}, {-68, 0}, look::kDepthContent + 1);
        // Two lines of room, so that a two-word name wraps rather than shrinks.
        self->labelButtonForms[at] =
            look::label(button->objectHandle(), "Label", look::Text::Caption, "", {132, 88}, {32, 0});
        self->labelButtonForms[at]->setFontSize(27.0f);
        // The lock hangs on the picture's corner, clear of the name, which may fill its box.
        self->texttureLockForms[at] = look::picture(button->objectHandle(), "Lock", "Common/Icon/Lock",
                                                    {40, 40}, {-56, -20}, look::kDepthText + 2)
                                          ->objectHandle();
        // The table is local to this function, so the handler's pointer is copied into the lambda
        // to be still valid when the click comes.
        const Handler handler = handlers[form];
        button->onClick.add([self, handler] {
            if (self) ((*self).*handler)();
        });
        self->buttonForms[at] = button;
    }
}

// Builds the row of items and, below it, the panel with the chosen item's three values. Each group
// has its own node, stored in the script, so that it can be switched as a whole.
void items(Handle<Object> body, Handle<MaketResearchController> self) {
    auto list = look::node(body, "Items", {110, 40});
    self->itemList = list;
    for (int slot = 0; slot < MaketResearchController::kItems; ++slot) {
        // Five slots lie at x -224, -112, 0, 112 and 224 and so are centred on the list's node.
        auto button = card(list, "Item" + std::to_string(slot), {104, 104}, {-224.0f + 112.0f * slot, 0.0f});
        // Each slot starts with picture 0 as a filler. Only the button's handle is stored, so the
        // picture has to be reached as the button's child "Picture".
        look::picture(button->objectHandle(), "Picture", "Town/ImageMaketReseach/0", {80, 80}, {0, 0},
                      look::kDepthContent + 1);
        button->onClick.add([self, slot] {
            if (self) self->Item_Click(slot);
        });
        self->buttonItem[static_cast<std::size_t>(slot)] = button;
    }
    auto panel = look::node(body, "PanelLabelInfor", {110, -120});
    self->panelLabelInfor = panel;
    look::picture(panel, "Paper", "Common/Ui/Row", {560, 170}, {0, 0}, look::kDepthContent);
    for (int row = 0; row < 3; ++row) {
        const float y = 52.0f - 52.0f * row;
        // The captions take labelOther from 1 to 3 because 0 is the popup's title and 4 the Apply
        // button's text, both set in buildMaketResearch. The values have an array of their own
        // that starts at 0.
        self->labelOther[static_cast<std::size_t>(row + 1)] =
            look::label(panel, "Caption" + std::to_string(row), look::Text::Body, "", {240, 40}, {-140, y});
        self->arrayInforItemLabel[static_cast<std::size_t>(row)] =
            look::label(panel, "Value" + std::to_string(row), look::Text::Body, "", {200, 40}, {120, y});
    }
    // The icon stands at y -52, the height of the last of the three rows (52, 0, -52), so that row
    // is the one for the price.
    self->textureCost =
        look::picture(panel, "CostIcon", "Common/Icon/Coin", {36, 36}, {240, -52}, look::kDepthText);
    // Index 0 is the diamond and index 1 the coin, an order that the code choosing the price's
    // icon has to follow. The icon itself starts as the coin.
    self->imageCost = {Runtime::sprite("Common/Icon/Diamond"), Runtime::sprite("Common/Icon/Coin")};
}

void warning(Handle<Object> root, Handle<MaketResearchController> self) {
    auto panel = look::node(root, "PanelComfirmApply");
    // Drawn as a whole above the popup it asks over.
    panel->add<Panel>()->setDepth(kPopupDepth + 1);
    self->panelCofirmApply = panel;
    look::backdrop(panel, "Backdrop");
    look::panel(panel, "Panel", {560, 330});
    // Unlike the forms, the items and Apply, whose labels start empty, the warning gets its texts
    // while it is built. The labels are still kept in order: 0 the title, 1 the message, 2 the
    // agree button, 3 the cancel button.
    self->labelComfirm[0] =
        look::ribbon(panel, "Ribbon", TownScenesController::text("WARNING"), 420, {0, 160});
    self->labelComfirm[1] = look::label(panel, "Text", look::Text::Body,
                                        TownScenesController::text("NoteWarning"), {480, 120}, {0, 20});
    auto ok = look::button(panel, "Ok", look::ButtonKind::Go, {200, 72}, {110, -100},
                           TownPopups::factoryText("AGREE"));
    self->labelComfirm[2] = ok->object().child("Label")->get<Label>();
    ok->onClick.add([self] {
        if (self) self->OKComfirm_ClickComfirm();
    });
    auto cancel = look::button(panel, "Cancel", look::ButtonKind::Back, {200, 72}, {-110, -100},
                               TownPopups::factoryText("CANCEL"));
    self->labelComfirm[3] = cancel->object().child("Label")->get<Label>();
    cancel->onClick.add([self] {
        if (self) self->CancelComfirm_Click();
    });
    panel->setActive(false);
}

}  // namespace

// Builds the popup under the given parent and returns its root switched off, so the caller has to
// activate it to show it. The supermarket object is only passed on to the script.
Handle<Object> buildMaketResearch(Handle<Object> parent, Handle<Object> supermarket) {
    auto root = look::node(parent, "PopupMaketResearch");
    auto self = root->add<MaketResearchController>();
    self->maketPopup = supermarket;
    // The script already exists at this point because both callbacks capture its handle: the first
    // forwards to Colse_Click, the second to EndEvenAnimation.
    PopupFrame frame = popupFrame(
        *root, {980, 600}, "Invisible",
        [self] {
            if (self) self->Colse_Click();
        },
        [self] {
            if (self) self->EndEvenAnimation();
        });
    self->labelOther[0] = frame.title;
    forms(frame.body, self);
    self->labelInfor = look::label(frame.body, "Infor", look::Text::Body, "", {560, 90}, {110, 160});
    items(frame.body, self);
    self->formScene = look::picture(frame.body, "FormScene", "Town/FormScene/2", {300, 220}, {110, -40},
                                    look::kDepthContent);
    // This picture covers y 70 to -150 and so overlaps both the item row and the value panel. It
    // starts hidden so that it does not lie over them.
    self->formScene->object().setActive(false);
    auto apply = look::button(frame.body, "Apply", look::ButtonKind::Go, {220, 76}, {110, -245}, "");
    self->labelOther[4] = apply->object().child("Label")->get<Label>();
    self->buttonApply = apply;
    apply->onClick.add([self] {
        if (self) self->Apply_Click();
    });
    warning(frame.body, self);
    // The root is switched off last, once all the parts are built and linked to the script.
    root->setActive(false);
    return root;
}

}  // namespace qm::scenes::town
