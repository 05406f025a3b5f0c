// The frame's own stand-ins for the mission scenes, so that the HUD can be played and looked at before the
// areas exist: a coloured ground and the frame. Each area replaces its stand-in with its real scene.

#include "engine/Object.h"
#include "engine/Scenes.h"
#include "scenes/common/Look.h"
#include "scenes/frame/FrameScenes.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::scenes::frame {
namespace {

constexpr glm::vec2 kCover{1400.0f, 800.0f};

struct Stand {
    const char* scene;
    glm::vec4 ground;
};

constexpr Stand kStands[] = {
    {"Farm", {0.47f, 0.73f, 0.27f, 1.0f}},           {"Factory", {0.55f, 0.50f, 0.46f, 1.0f}},
    {"Store", {0.95f, 0.85f, 0.66f, 1.0f}},          {"Town", {0.40f, 0.62f, 0.80f, 1.0f}},
    {"VilageResearch", {0.66f, 0.80f, 0.45f, 1.0f}},
};

void buildStand(const Stand& stand) {
    SceneCameras cameras = buildMissionFrame(stand.scene);
    auto ground =
        look::picture(cameras.uiRoot, "Ground", "Common/Ui/Square", kCover, {0, 0}, look::kDepthBackdrop);
    ground->setColor(stand.ground);
    auto name =
        look::label(cameras.uiRoot, "SceneName", look::Text::Caption, stand.scene, {600, 60}, {60, -20});
    name->setFontSize(44.0f);
    name->setAlpha(0.6f);
}

}  // namespace

void registerFrameScenes() {
    registerFrameTemplates();
    for (const Stand& stand : kStands)
        if (!Scenes::has(stand.scene)) Scenes::add(stand.scene, [&stand] { buildStand(stand); });
}

void replaceWithStandIns() {
    registerFrameTemplates();
    for (const Stand& stand : kStands) Scenes::add(stand.scene, [&stand] { buildStand(stand); });
}

}  // namespace qm::scenes::frame
