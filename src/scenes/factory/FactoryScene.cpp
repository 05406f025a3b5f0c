/*
 * Registers the "Factory" scene and its templates, and gives the other builders two helpers for
 * placing pictures and labels. Registration hands buildFactory to Scenes under the scene's name;
 * the work of building happens in that function. It extends the sorting layers, builds the mission
 * frame, and then hangs the hall and the confirmations on the camera and UI root the frame
 * returns.
 */
#include <algorithm>
#include <vector>

#include "bitmaptext/Label.h"
#include "bitmaptext/New1FontRead.h"
#include "bitmaptext/New2FontRead.h"
#include "bitmaptext/New3FontRead.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "factory/CameraController.h"
#include "factory/FactoryScenesController.h"
#include "scenes/factory/FactoryScenes.h"
#include "scenes/frame/FrameScenes.h"

namespace qm::scenes::factory {
namespace {

// The factory floor's drawing order, back to front: the hall, the belts, the machines of slots 1 to 6 ("4"
// to "9", repairs one above), products of the back row ("7") and the front row ("10"), the hatch ("11"),
// then popups.
const std::vector<std::string> kLayers = {"Hall", "Belt", "Slot", "4",  "5",         "6",         "7",
                                          "8",    "9",    "10",   "11", "ButtonBG1", "ButtonBG2", "12"};

void addLayers() {
    std::vector<std::string> names = SortingLayers::names();
    // Only missing names are appended, so building the scene again adds no duplicates: {"Default"}
    // grows to {"Default", "Hall", ... "12"}, and a second run leaves it unchanged. A name already
    // in the list keeps its old place.
    for (const std::string& name : kLayers)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    SortingLayers::set(names);
}

void buildFactory() {
    addLayers();
    SceneCameras cameras = frame::buildMissionFrame("Factory");
    cameras.world->setPosition({0.0f, 0.0f, CameraController::kDepth});
    cameras.world->add<CameraController>();
    buildHall(cameras.world);
    buildConfirmations(cameras.uiRoot);
    FactoryScenesController::SetLaguage();
}

}  // namespace

Handle<Object> sprite(Handle<Object> parent, const std::string& name, const std::string& path, glm::vec2 at,
                      const std::string& layer, int order) {
    auto made = Object::create(name, parent);
    // The position is relative to the parent, and z stays 0: what covers what is set by layer and
    // order.
    made->setLocalPosition({at.x, at.y, 0.0f});
    auto picture = made->add<SpriteRenderer>(Runtime::sprite(path));
    picture->setSortingLayer(layer);
    picture->setOrder(order);
    return made;
}

Handle<Object> bitmapLabel(Handle<Object> parent, const std::string& name, const std::string& font,
                           glm::vec2 at, float scale) {
    auto made = Object::create(name, parent);
    made->setLocalPosition({at.x, at.y, 0.0f});
    made->setLocalScale({scale, scale, 1.0f});
    made->add<Tolvan::Label>();
    // Any name other than "New1" or "New2", even a misspelt one, gets the New3 reader.
    if (font == "New1")
        made->add<Tolvan::New1FontRead>();
    else if (font == "New2")
        made->add<Tolvan::New2FontRead>();
    else
        made->add<Tolvan::New3FontRead>();
    return made;
}

void registerFactoryScenes() {
    frame::registerFrameTemplates();
    // This one name stands for the whole group: once it is registered, the machine, ring, queue
    // and effect templates are skipped too.
    if (!Templates::has(FactoryScenesController::kTemplate)) {
        Templates::add(FactoryScenesController::kTemplate,
                       [](Object& root) { root.add<FactoryScenesController>(); });
        registerMachineTemplates();
        registerRingTemplates();
        registerQueueTemplates();
        registerEffectTemplates();
    }
    // Always, so that the real scene replaces any stand-in registered before it.
    Scenes::add("Factory", buildFactory);
}

}  // namespace qm::scenes::factory
