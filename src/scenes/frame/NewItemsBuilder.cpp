/*
 * Builds the popup that announces unlocked things: a dark backdrop and a Main node that holds a
 * panel, a ribbon, a row of item seats and a close button. PanelNewItemScript joins the root
 * before those widgets exist, so the builder can store each label, picture and seat in the
 * script's lists by index and bind the close button to OK_Click. The script's two path lists are
 * filled here as well.
 */
#include "engine/Camera.h"
#include "engine/Object.h"
#include "frame/PanelNewItemScript.h"
#include "scenes/common/Look.h"
#include "scenes/frame/FrameScenes.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::frame {
namespace {

using look::Text;

constexpr int kNewItemsDepth = 280;
// The pictures of the advertising media and of the market-research forms, in the order of their ids.
constexpr const char* kMedia[] = {"Flyer", "Magazine", "Internet", "Radio", "TV"};
constexpr int kResearchForms = 4;

}  // namespace

// The new-items popup, placed under the HUD; its English texts are its own, the popup swaps in Vietnamese.
void buildNewItems(Object& root) {
    root.add<Panel>()->setDepth(kNewItemsDepth);
    look::backdrop(root.handle(), "Black");
    auto main = look::node(root.handle(), "Main");
    // Main starts at zero scale, so nothing under it can be seen until its scale is raised. The
    // backdrop hangs on the root and is not affected.
    main->setLocalScale(glm::vec3(0.0f));
    auto self = root.add<PanelNewItemScript>();
    // The position in the list follows kMedia, so index 0 gives "Town/Media/Flyer"; reordering the
    // array would shift every path after the change.
    for (const char* medium : kMedia) self->methodMultimedia.push_back(std::string("Town/Media/") + medium);
    for (int form = 0; form < kResearchForms; ++form)
        self->methodResearchs.push_back("Town/ImageMaketReseachForm/" + std::to_string(form));
    look::panel(main, "Panel", {700, 560}, {0, -45});
    // The seats fill listLabels from 0 up, while 6, 7 and 8 belong to the ribbon, the subtitle and
    // the close caption. kSeats must therefore stay at 6 or less, or a seat's "NEW!" label would
    // take the ribbon's slot.
    self->listLabels[6] = look::ribbon(main, "Ribbon", "CONGRATULATIONS!", 520, {0, 220});
    self->listLabels[7] =
        look::label(main, "Subtitle", Text::Heading, "You have unlocked:", {560, 44}, {0, 120});
    for (int i = 0; i < PanelNewItemScript::kSeats; ++i) {
        auto seat = look::node(main, "Item" + std::to_string(i));
        look::picture(seat, "Card", "Common/Ui/Card", {164, 150}, {0, 0}, look::kDepthPanel + 1);
        // Texture and Sprite lie on the same spot at the same size, both with the star until
        // another picture is set.
        self->listTextures[i] = look::picture(seat, "Texture", "Common/Icon/Star", {120, 120}, {0, 0});
        self->listSprites[i] = look::picture(seat, "Sprite", "Common/Icon/Star", {120, 120}, {0, 0});
        auto badge =
            look::picture(seat, "Badge", "Frame/Hud/NewBadge", {112, 46}, {40, 66}, look::kDepthText - 1);
        self->listLabels[i] =
            look::label(badge->objectHandle(), "Label", Text::Counter, "NEW!", {92, 36}, {0, 1});
        self->listLabels[i]->setFontSize(22.0f);
        self->listItems[i] = seat;
    }
    auto close = look::button(main, "Close", look::ButtonKind::Go, {220, 80}, {0, -268}, "Close");
    self->listLabels[8] = close->object().child("Label")->get<Label>();
    close->onClick.add([self] { self->OK_Click(); });
}

}  // namespace qm::scenes::frame
