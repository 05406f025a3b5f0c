// The scene "Farm": the frame's cameras and HUD, the farm simulation (kept from an earlier scene of the
// mission when there is one), and the farm screen under "UI Root": the grass, the scenery, the 22 cells, the
// menus, the effects layer and the unlock popup. The farm's camera is "UI Root/Camera".

#include <fmt/format.h>

#include <memory>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/PolygonCollider.h"
#include "engine/Scenes.h"
#include "farm/CameracontrollerScript.h"
#include "farm/FarmCenterScript.h"
#include "farm/FarmDepth.h"
#include "farm/PlantControlScript.h"
#include "scenes/farm/FarmScenes.h"
#include "scenes/frame/FrameScenes.h"
#include "scenes/frame/GuideBuilder.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"

namespace qm::scenes::farm {
namespace {

// Assembles the farm scene from top to bottom in buildFarm, which registerFarmScenes hands to the
// engine together with the templates. The order matters: the mission frame supplies the cameras
// and the UI root, the UI camera is then swapped for one that can be steered, and the screen
// script must exist before the grass, cells and menus are wired to it. Taps on a cell or on the
// grass go back to that one script, which also holds the cells in numeric order.
constexpr const char* kScene = "Farm";
constexpr int kPanelDepth = -1;  // below the HUD's panels
// Half extents of the tap diamonds, kept below the grid steps so that neighbours do not overlap.
// Two diamonds meet when dx / half.x + dy / half.y is 2; fields one step apart give 100 / 92 + 50
// / 46 = 2.17, and ponds give 92 / 84 + 46 / 42 = 2.19.
constexpr glm::vec2 kTileHalf{92.0f, 46.0f};
constexpr glm::vec2 kPondHalf{84.0f, 42.0f};

// Puts a camera with a CameracontrollerScript in place of the frame's UI camera. `cameras` is
// changed for the caller, since buildFarm later fetches the controller from cameras.ui.
void replaceUiCamera(SceneCameras& cameras) {
    auto camera = Object::create("Camera", cameras.uiRoot);
    auto view = camera->add<Camera>();
    view->setHalfHeight(Camera::kUiHalfHeight);
    view->setCullingMask(1u << Camera::kUiLayer);
    view->setDepth(1.0f);
    camera->add<CameracontrollerScript>();
    if (cameras.ui) cameras.ui->destroy();
    cameras.ui = camera;
}

void ensureSimulation() {
    // A copy made here gives way to the one already running for this mission.
    auto holder = Object::create("FarmCenter");
    // The tag is set before the script is added, so whatever runs on adding it already sees a
    // tagged object.
    holder->setTag(FarmCenterScript::kTag);
    holder->add<FarmCenterScript>();
}

void addReadyBounce(Handle<Object> ready);

// Builds one cell with all its optional parts, the ready marker and the cage fences, switched off,
// so that showing them later needs no building.
Handle<Object> buildCell(Handle<Object> cells, int cell, PlantControlScript& screen) {
    const glm::vec2 at = cellPosition(cell);
    const int group = FarmCenterScript::groupOfCell(cell);
    // Group 1 is the fields (cells 0 to 11), group 2 the cages (12 to 17), and the rest are ponds.
    const char* ground = group == 1   ? "Farm/Ground/dat0"
                         : group == 2 ? "Farm/Ground/chuong0"
                                      : "Farm/Ground/chuongca0";
    auto tile = sprite(cells, fmt::format("Cell{}", cell), ground, at, ::farm::kGroundDepth);
    Handle<Object> object = tile->objectHandle();
    const glm::vec2 half = group == 3 ? kPondHalf : kTileHalf;
    // A diamond given as top, right, bottom, left. A box would also catch taps in the corners,
    // which belong to the neighbouring cells.
    object->add<PolygonCollider>(
        std::vector<glm::vec2>{{0, half.y}, {half.x, 0}, {0, -half.y}, {-half.x, 0}});
    auto button = object->add<Button>();
    button->setColors(glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(0.85f, 0.85f, 0.8f, 1.0f), glm::vec4(1.0f));
    button->setDip(0.97f);
    Handle<PlantControlScript> handle = screen.handleAs<PlantControlScript>();
    button->onClick.add([handle, object] {
        if (handle && object) handle->Cell_Click(*object);
    });
    // Starts at height 20, the first key of the bounce, so it does not jump when it is switched
    // on.
    auto ready = sprite(object, "Ready", "Farm/Ready", {0, 20}, ::farm::kMarkerDepth);
    sprite(ready->objectHandle(), "Icon", "Factory/Button/Images/Material/1.wheat", {0, 44},
           ::farm::kMarkerDepth + 1)
        ->setSize({48, 48});
    addReadyBounce(ready->objectHandle());
    ready->object().setActive(false);
    if (group == 2) {
        // The two halves of the fence take depths from points behind and in front of the cell's
        // centre, so an animal can sort between them. Cell 12 lies at y = 190, so they use 234 and
        // 140.
        sprite(object, "wattle", "Farm/Ground/chuong1-1", {0, 0}, ::farm::depthAt(at.y + 44))
            ->object()
            .setActive(false);
        sprite(object, "wattleFront", "Farm/Ground/chuong1-2", {0, 0}, ::farm::depthAt(at.y - 50))
            ->object()
            .setActive(false);
    }
    return object;
}

void addReadyBounce(Handle<Object> ready) {
    auto clip = std::make_shared<AnimationClip>(true);
    clip->positionY(
            "", {Keyframe(0.0f, 20.0f, Interpolation::Smooth), Keyframe(0.45f, 32.0f, Interpolation::Smooth),
                 Keyframe(0.9f, 20.0f, Interpolation::Smooth)})
        .scaleY("", {Keyframe(0.0f, 0.92f), Keyframe(0.12f, 1.0f), Keyframe(0.9f, 0.96f)});
    // Static, so the controller from the first call serves every cell; the clip must therefore not
    // depend on `ready`.
    static const ControllerPtr bounce = AnimatorController::single("Bounce", clip);
    ready->add<Animator>(bounce);
}

void buildBackground(Handle<Object> panel, PlantControlScript& screen) {
    auto grass = sprite(panel, "Background", "Farm/Background/Grass", {0, 0}, ::farm::kBackdropDepth);
    grass->objectHandle()->add<BoxCollider>(grass->size());
    auto tap = grass->objectHandle()->add<Button>();
    // Four equal colours and a dip of 1 keep the grass from reacting visibly to a tap.
    tap->setColors(glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f));
    tap->setDip(1.0f);
    Handle<PlantControlScript> handle = screen.handleAs<PlantControlScript>();
    tap->onClick.add([handle] {
        if (handle) handle->BG_Click();
    });
}

void buildFarm() {
    SceneCameras cameras = frame::buildMissionFrame(kScene);
    replaceUiCamera(cameras);
    ensureSimulation();
    auto panel = Object::create(PlantControlScript::kName, cameras.uiRoot);
    panel->add<Panel>()->setDepth(kPanelDepth);
    auto screen = panel->add<PlantControlScript>();
    buildBackground(panel, *screen);
    buildScenery(panel);
    auto cells = Object::create("Cells", panel);
    // Cells are appended from 0 upwards, so the index in listObjects is the cell number.
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell)
        screen->listObjects.push_back(buildCell(cells, cell, *screen));
    // The panel is both the parent of the menus and the object that carries the screen script.
    buildMenus(panel, panel);
    frame::buildFarmGuide(cameras.uiRoot);
    // Works only after replaceUiCamera, as the controller sits on the new camera.
    screen->camera = cameras.ui->get<CameracontrollerScript>();
}

}  // namespace

void registerFarmScenes() {
    frame::registerFrameTemplates();
    registerFarmTemplates();
    Scenes::add(kScene, buildFarm);
}

}  // namespace qm::scenes::farm
