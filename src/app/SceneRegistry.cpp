#include "app/SceneRegistry.h"

#include "scenes/factory/FactoryScenes.h"
#include "scenes/farm/FarmScenes.h"
#include "scenes/frame/FrameScenes.h"
#include "scenes/missions/MissionMapScene.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/store/StoreScenes.h"
#include "scenes/town/TownScenes.h"

namespace qm::app {

void registerScenes() {
    scenes::shell::registerAll();
    scenes::missions::registerMissionScenes();
    // The areas first: the frame registers its plain stand-in only for a mission scene that is missing.
    scenes::farm::registerFarmScenes();
    scenes::factory::registerFactoryScenes();
    scenes::town::registerTownScenes();
    scenes::store::registerStoreScenes();
    scenes::frame::registerFrameScenes();
}

}  // namespace qm::app
