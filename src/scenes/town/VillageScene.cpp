// The scene "VilageResearch": the village with its houses (the first five under the field trip's tutorial
// pointers), a talk frame over each, and the way back.

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "scenes/common/Look.h"
#include "scenes/frame/FrameScenes.h"
#include "scenes/town/TownScenes.h"
#include "town/FrameController.h"
#include "town/OnClickHouse.h"
#include "town/PanelFrameController.h"
#include "town/PanelHouseController.h"
#include "town/VilageResearchController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::scenes::town {
namespace {

constexpr glm::vec2 kHouse{174, 162};
// Every house lies clear of the scene buttons down the left edge (they end 91 px in) and of the HUD's top
// row.
constexpr glm::vec2 kHouses[] = {{-442, -170}, {-327, -267}, {-250, 100}, {-299, -74},
                                 {-173, -175}, {120, 140},   {330, -60},  {470, 170}};
constexpr float kBubbleLeftmost = -478.0f;
constexpr float kBubbleRightmost = 488.0f;

}  // namespace

void buildVillage() {
    SceneCameras cameras = frame::buildMissionFrame("VilageResearch");
    auto map = look::node(cameras.uiRoot, "Village");
    look::picture(map, "Ground", "VilageResearch/Ground", {1280, 720}, {0, 0}, look::kDepthBackdrop);
    auto houses = look::node(map, "PanelHouse");
    auto panel = houses->add<PanelHouseController>();
    auto frames = look::node(map, "PanelFrame");
    auto results = frames->add<PanelFrameController>();
    for (std::size_t at = 0; at < std::size(kHouses); ++at) {
        const std::string name = "House" + std::to_string(at);
        auto picture =
            look::picture(houses, "House" + std::to_string(at), "VilageResearch/Houses/" + name, kHouse,
                          kHouses[at], look::kDepthContent + static_cast<int>(std::size(kHouses) - at));
        picture->object().add<BoxCollider>(kHouse);
        auto house = picture->object().add<OnClickHouse>();
        house->iDHouse = static_cast<int>(at);
        auto button = picture->object().add<Button>();
        button->setTarget(picture);
        button->onClick.add([house] {
            if (house) house->OnClick();
        });
        panel->arrayHouse.push_back(picture);
        // Above the house, kept clear of the scene buttons down the left edge and of the close button.
        const glm::vec2 over{std::clamp(kHouses[at].x + 30.0f, kBubbleLeftmost, kBubbleRightmost),
                             kHouses[at].y + 112.0f};
        auto bubble = look::picture(frames, "Frame" + std::to_string(at), "Common/Ui/Bubble", {110, 80}, over,
                                    look::kDepthText + 2);
        auto frame = bubble->object().add<FrameController>();
        frame->label =
            look::label(bubble->objectHandle(), "Label", look::Text::Heading, "", {90, 66}, {0, 16});
        // The talk's dots sit on the baseline: big, and raised to the bubble's middle.
        frame->label->setFontSize(48.0f);
        frame->label->setDepth(look::kDepthText + 3);
        frame->imageProduct =
            look::picture(bubble->objectHandle(), "Texture", "Factory/Button/Images/Product/00", {56, 56},
                          {0, 6}, look::kDepthText + 3);
        results->arrayFrameResult.push_back(frame);
    }
    auto close = look::button(map, "Close", look::ButtonKind::Close, {72, 72}, {590, 250});
    close->onClick.add([panel] {
        if (panel) panel->Close_Click();
    });
}

void registerVillage() {
    Templates::add(PanelHouseController::kWorkerTemplate,
                   [](Object& root) { root.add<VilageResearchController>(); });
    Scenes::add("VilageResearch", [] { buildVillage(); });
}

}  // namespace qm::scenes::town
